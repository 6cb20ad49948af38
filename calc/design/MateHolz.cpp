/*
 * Looks up timber material values by number in a table built from the current fields; slot 0 is
 * filler, so numbering starts at 1.
 */
#include "MateHolz.h"

double MateHolz::Wert(int i) const
{
  const double v[] = {0.0,  fmk,  ft0k, ft90k, fc0k,  fc90k,    fvk,      E0,       E0_05,
                      G,    G_05, rhok, gamma, gamma_mg, gamma_ma, dReserve, kv};
  return (i >= 1 && i <= 16) ? v[i] : 0.0;
}

double MateHolz1052::Wert(int i) const
{
  // Number i + 7 is the HZ counterpart of stress i, for i from 1 to 7.
  const double v[] = {0.0,       sigma_b,    sigma_zp,   sigma_zs,   sigma_dp, sigma_ds, tau_q,
                      tau_7,     sigma_bHZ,  sigma_zpHZ, sigma_zsHZ, sigma_dpHZ, sigma_dsHZ,
                      tau_qHZ,   tau_7HZ,    Ep,         Es,         G,        gamma,    f19,
                      f20};
  return (i >= 1 && i <= 20) ? v[i] : 0.0;
}
