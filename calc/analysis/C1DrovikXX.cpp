/*
 * Supplies the roof-specific overrides for the chain analysis: net deflections, the combination
 * flag, support springs and kmod. Both deflection overrides share one helper, which finds the
 * member at the chain position and subtracts its dead-load deflection. Everything else is read
 * from the roof input, and without it each override falls back to a neutral or inherited answer.
 */
#include "C1DrovikXX.h"

#include "C1BemessungDIN1052_1.h"
#include "C1BemessungEC5.h"
#include "C1BemessungHolz.h"
#include "C1DachInput.h"
#include "C1Exception.h"
#include "wind_actions.h"

#include <algorithm>
#include <cmath>

int C1DrovikXX::GetiStabzugFromStab(int iStab) const
{
  // An index outside 0 to 1000 throws, while an unused or unassigned member yields -1.
  if (iStab < 0 || iStab > 1000)
    ThrowText("C1DrovikXX::GetiStabzugFromStab; Parameter iStab");
  if (!Stab[iStab].use)
    return -1;
  for (int z = 0; z <= m_nMaxStabzug; ++z)
    if (Stabzug[z].bStab[iStab])
      return z;
  return -1;
}

double C1DrovikXX::NettoWert(double v, int iKomb, const SOrtErgebnis& o, int iKomp)
{
  if (iKomb < 1 || iKomb > m_Komb.mKombAnz)
    return v;
  const SKombination* k = m_Komb.GetKombination(iKomb);
  if (!k || k->Art == 5)
    return v;
  int iStab;
  double xl;
  if (o.Stabzug < 0 || o.Stabzug > 9 || !Stabzug2Stab(o.Stabzug, o.xgl, iStab, xl))
    return v;
  double d = C1Drovik::CalcStab(iStab, 1, xl, iKomp, 1, 1);
  // ErgWertUz flips the sign on chain 2, so the dead-load value is flipped too before the signs
  // are compared.
  if (iKomp == 3 && o.Stabzug == 2)
    d = -d;
  // With opposite signs, subtracting would enlarge the deflection, so the gross value stays.
  if ((v < 0.0 && d > 0.0) || (v > 0.0 && d < 0.0))
    return v;
  if (iKomp == 3 && m_pInput && m_pInput->m_iBemetyp == 3)
    return v;
  // Never crosses zero: v = -12 with d = -5 gives -7, v = 3 with d = 5 gives 0.
  return std::fabs(d) > std::fabs(v) ? 0.0 : v - d;
}

double C1DrovikXX::BemWertUx(double v, int iKomb, CString, const SOrtErgebnis& o)
{
  return NettoWert(v, iKomb, o, 1);
}

double C1DrovikXX::BemWertUz(double v, int iKomb, CString, const SOrtErgebnis& o)
{
  return NettoWert(v, iKomb, o, 3);
}

bool C1DrovikXX::KombFlag(int iKomb, CString P)
{
  if (!m_pInput || m_pInput->m_iBemetyp != 6 || iKomb <= 0)
    return m_bKombFlag;
  const C1DachInput& in = *m_pInput;
  bool c = false, w = false, b = false;
  for (int i = 1; i <= in.m_nZusLasten && i < in.m_ZusLasten.GetSize(); ++i) {
    const C1DachInput::ZusLastDef& z = in.m_ZusLasten[i];
    if (std::max(std::fabs(z.qa), std::fabs(z.qe)) <= 0.01)
      continue;
    c = c || z.einwArt == 1;
    w = w || z.einwArt == 2;
    b = b || (z.einwArt >= 3 && z.einwArt <= 5);
  }
  const auto& t = in.m_Texte;
  bool g = t.q > 0.01 ? true : b;
  // Wind counts as absent once all five exclusions are set, whatever the loads say.
  if (t.windLNicht && t.windRNicht && t.windGNicht && t.windRandNicht && t.windMitteNicht)
    g = false;
  bool f2 = false, f3 = false, f4 = false;
  const SKombination* k = iKomb < C1KOMB_KOMB ? m_Komb.GetKombination(iKomb) : nullptr;
  // Without a combination record the loop is skipped, f2 stays false and so does the result.
  for (int p = 1; k && p <= k->Anz; ++p) {
    const int L = k->Lf[p];
    // The pattern is indexed by load case number, not by position in the combination.
    const bool on = L >= 0 && L < P.GetLength() && P[L] == '1';
    const int A = m_Komb.GetLfEinw(L);
    f4 = f4 || (A == 2 && on);
    f3 = f3 || (A <= 5 && on);
    f2 = f2 || (IsWindEinw(A) && on);
  }
  const bool h1 = (w || t.sk > 0.01) && f3;
  const bool h2 = (std::max(std::fabs(t.q_K1), std::fabs(t.q_K2)) > 0.1 || c) && f4;
  return g && f2 && (h1 || h2);
}

bool C1DrovikXX::IsAuflFeder(int n, int d)
{
  if (d != 2 || n < 1 || !m_pInput)
    return false;
  const auto& bt = m_pInput->m_Bauteile;
  for (int i = 1; i < bt.GetSize(); ++i) {
    if (bt[i].art == 0)
      continue;
    // The first support at the node decides; a node without one counts as sprung.
    for (int j = 0; j < bt[i].Auflager.GetSize(); ++j)
      if (bt[i].Auflager[j].iKnoten == n)
        return !(bt[i].Auflager[j].art == 1 || bt[i].Auflager[j].art == 4);
  }
  return true;
}

double C1DrovikXX::GetKmod(int k, int)
{
  if (!m_pInput || k < 1 || k > 5 || m_pInput->nutzKlasse < 1 || m_pInput->nutzKlasse > 3)
    return 1.0;
  const int t = m_pInput->m_iBemetyp;
  // An empty slot or a non-timber design object gives a null cast and timber kind 0.
  auto* b = dynamic_cast<C1BemessungHolz*>(m_pBemessung[1]);
  const int art = b ? b->GetHolzArt() : 0;
  if (t == 3 || t == 23)
    return C1BemessungEC5::Calc_kMod(m_pInput->nutzKlasse, k, art, 0);
  if (t == 9)
    return C1BemessungDIN1052_1::Calc_kMod(m_pInput->nutzKlasse, k, art);
  return 1.0;
}
