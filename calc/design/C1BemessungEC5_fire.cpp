// Fire design of the EN 1995 timber design after EN 1995-1-2: charring, residual section and
// the fire factors of the strengths and stiffnesses.
#include "C1BemessungEC5.h"

#include "numeric_helpers.h"

#include <algorithm>
#include <cmath>

// EN 1995-1-2 3.4: charring depth over n faces, cm; the reduced-dimensions method adds
// k0 · d0 with d0 = 7 mm per face (4.2.2).
double C1BemessungEC5::GetDef(int n)
{
  const BrandschutzDef& f = m_Brand;
  const double b1 = 0.1 * f.beta;  // cm/min
  const double k0 = f.t < 20.0 ? f.t / 20.0 : 1.0;
  double d = 0.0;
  if (!f.geschuetzt || f.tch <= 0.0) {
    d = n * b1 * f.t;
  } else {
    const double tf = std::max(f.tf, f.tch);
    double ta = 0.0;
    if (IsEqualTol(f.tch, tf))
      ta = std::min(2.0 * tf, 25.0 / (f.k3 * f.beta) + tf);
    else
      ta = (25.0 - (tf - f.tch) * f.k2 * f.beta) / (f.k3 * f.beta) + tf;
    double sum = 0.0;
    if (f.t > f.tch)
      sum += (std::min(f.t, tf) - f.tch) * f.k2 * b1;
    if (f.t > tf)
      sum += (std::min(f.t, ta) - tf) * f.k3 * b1;
    if (f.t > ta)
      sum += (f.t - ta) * b1;
    d = n * sum;
    m_Brand.ta = ta;
  }
  if (f.modus == 0)
    d += n * 0.7 * k0;
  return d;
}

double C1BemessungEC5::GetPdurchAr()
{
  const double b = GetBNachweis(true), h = GetHNachweis(true);
  if (m_Quer.iQuer == 2)
    return b > 0.0 ? 0.01 * 3.14 * b / (1e-4 * 0.7853981635 * b * b) : 0.0;
  return (b > 0.0 && h > 0.0) ? 0.01 * 2.0 * (h + b) / (1e-4 * h * b) : 0.0;
}

// EN 1995-1-2 Table 2.1: solid timber 1.25, glulam and wood-based panels 1.15, LVL 1.1.
double C1BemessungEC5::GetKfi(bool bBrand)
{
  if (!bBrand)
    return 1.0;
  switch (GetHolzArt()) {
    case 2:
    case 5:
    case 6:
    case 7:
      return 1.15;
    case 4:
      return 1.1;
    default:
      return 1.25;
  }
}

// Stiffness (E and G alike): kfi · kmod,fi with kmod,fi = 1 - p/Ar / 330 (EN 1995-1-2 eq. 4.9).
double C1BemessungEC5::GetKmodFiZug(bool bBrand)
{
  if (!bBrand)
    return 1.0;
  if (m_Brand.modus == 0)
    return GetKfi(true);
  return GetKfi(true) * (1.0 - GetPdurchAr() / 330.0);
}

double C1BemessungEC5::GetKmodFiSchubmodul(bool bBrand)
{
  return GetKmodFiZug(bBrand);
}

double C1BemessungEC5::GetKmodFiBiegung(bool bBrand)
{
  if (!bBrand)
    return 1.0;
  if (m_Brand.modus == 0)
    return GetKfi(true);
  return GetKfi(true) * (1.0 - 0.005 * GetPdurchAr());
}

double C1BemessungEC5::GetKmodFiDruck(bool bBrand)
{
  if (!bBrand)
    return 1.0;
  if (m_Brand.modus == 0)
    return GetKfi(true);
  return GetKfi(true) * (1.0 - 0.008 * GetPdurchAr());
}

double C1BemessungEC5::GetKmodFiZugfest(bool bBrand)
{
  return GetKmodFiZug(bBrand);
}

double C1BemessungEC5::GetKmodFiSchub(bool bBrand)
{
  return GetKmodFiBiegung(bBrand);
}
