/*
 * Fills and serves the table of combination factors and the partial safety factors. The
 * constructor and SetNorm share two helpers, one for the six preset categories and one for the
 * thirteen gammas. Categories count from 1 and row 0 is no category, so the accessors accept 1 to
 * 49 only.
 */
#include "KombBeiwerteRecord.h"

namespace
{
struct Kategorie
{
  const char* name;
  double psi0, psi1, psi2;
};
// Row i becomes category i + 1, so the order of the rows fixes the category numbers.
const Kategorie kKategorien[6] = {{"Wohnhaus", 0.7, 0.5, 0.3},
                                  {"Versammlungsraum", 0.8, 0.8, 0.5},
                                  {"Verkaufsraum", 0.8, 0.8, 0.8},
                                  {"Windlasten", 0.6, 0.5, 0.0},
                                  {"Schneelasten", 0.7, 0.2, 0.0},
                                  {"alle anderen Lasten", 0.8, 0.7, 0.5}};

void SetKategorien(KombBeiwerteDef& k, bool names)
{
  for (int j = 0; j < 4; ++j)
    k.Werte[0][j] = 0.0;
  for (int i = 0; i < 6; ++i) {
    k.Werte[i + 1][0] = 0.0;
    k.Werte[i + 1][1] = kKategorien[i].psi0;
    k.Werte[i + 1][2] = kKategorien[i].psi1;
    k.Werte[i + 1][3] = kKategorien[i].psi2;
    // Only the constructor writes names; SetNorm keeps those set through SetKategorie.
    if (names)
      k.Namen[i + 1] = kKategorien[i].name;
  }
}

void SetGamma(KombBeiwerteDef& k, const double (&g)[13])
{
  // The order here is the order of the values in SetNorm's two lists; change them together.
  double* f[13] = {&k.gamma_g_unguenstig, &k.gamma_g_guenstig, &k.gamma_q_unguenstig,
                   &k.gamma_q_guenstig,   &k.gamma_res1,       &k.gamma_res2,
                   &k.gamma_a,            &k.gamma_g_sup_equ,  &k.gamma_g_inf_equ,
                   &k.gamma_g_o_qs,       &k.gamma_g_u_qs,     &k.gamma_q_o_qs,
                   &k.gamma_q_u_qs};
  for (int i = 0; i < 13; ++i)
    *f[i] = g[i];
}
}  // namespace

KombBeiwerteDef::KombBeiwerteDef()
{
  SetKategorien(*this, true);
}

// Kind 1 sets the whole table to 1.0, kind 2 rewrites rows 0 to 6, and another kind changes
// nothing but still returns 1.
int KombBeiwerteDef::SetNorm(int kind)
{
  if (kind == 1) {
    iArt = 0;
    for (auto& w : Werte)
      for (double& v : w)
        v = 1.0;
    SetGamma(*this, {1.0, 1.0, 1.0, 0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0});
  } else if (kind == 2) {
    iArt = 3;
    SetKategorien(*this, false);
    SetGamma(*this, {1.35, 1.0, 1.5, 0.0, 1.0, 1.0, 1.0, 1.1, 0.9, 0.0, 0.0, 0.0, 0.0});
  }
  return 1;
}

double KombBeiwerteDef::GetPsi(int category, int j) const
{
  if (category < 1 || category > 49 || j < 0 || j > 3)
    return 0.0;
  return Werte[category][j];
}

CString KombBeiwerteDef::GetName(int category) const
{
  if (category < 1 || category > 49)
    return CString();
  return Namen[category];
}

void KombBeiwerteDef::SetKategorie(int category, const char* name, double psi0, double psi1,
                                   double psi2)
{
  if (category < 1 || category > 49)
    return;
  // A null name is stored as an empty one.
  Namen[category] = name ? name : "";
  Werte[category][1] = psi0;
  Werte[category][2] = psi1;
  Werte[category][3] = psi2;
}
