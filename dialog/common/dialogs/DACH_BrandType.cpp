/*
 * Gives a fire-resistance record its starting values; SetDefaults can later reset part of them.
 */
#include "DACH_BrandType.h"

DACH_BrandType::DACH_BrandType()
    : nNorm(3), nLaendercode(0), brandKlasse(0), brandSeiten(0), geschuetzt(0), modus(1), beta(0.0), tch(0.0),
      tf(0.0), k2(1.0), k3(2.0), typ(0), typGips(0), tp0(30.0), beta0(0.65), nL(1), tp1(30.0), tp2(30.0), rho(26.0)
{
  SetDefaults();
}

void DACH_BrandType::SetDefaults()
{
  nNorm = 3;
  nLaendercode = 0;
  brandKlasse = 0;
  brandSeiten = 0;
  geschuetzt = 0;
  modus = 1;
  k2 = 1.0;
  k3 = 2.0;
  // In the constructor tf is already 0.0, so tch starts at 0.0 too.
  tch = tf;
}
