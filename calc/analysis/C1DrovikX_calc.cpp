#include "C1DrovikX.h"

#include "C1Exception.h"
#include "debug_streams.h"
#include "drovik.h"

#include <cmath>
#include <cstring>

int C1DrovikX::CalcSystem(int iArtKomb, bool bStatus, bool bDump)
{
  if (iArtKomb != 0) {
    m_Komb.Calc(iArtKomb);
    if (g_pDebug2)
      m_Komb.DumpEinwirkungen(g_pDebug2);
  }
  for (int i = 1; i <= m_Komb.mLfAnz; ++i) {
    if (i == 1)
      PutLastfall(i, 1, 1, 1, 1, "");
    else
      PutLastfall(i, 1, 2, 2, 2, "");
  }
  for (int a = 1; a <= m_Komb.mEinwAnz; ++a) {
    const SEinwirkung* e = m_Komb.GetEinwirkungPtr(a);
    if (!e)
      continue;
    for (int k = 1; k <= e->AnzLf; ++k)
      PutLastfall(e->Lf[k], 1, 1, 1, 1, "");
  }
  ClearMaps();
  int r = Calc(bDump);
  if (r == 0)
    r = 1;
  if (bStatus) {
    drovik_ctrl c{};
    RecDrovik(&c, 2);
    if (c.lin_outcome > 0)
      r = 0;
  }
  return r;
}

void C1DrovikX::ClearMaps()
{
  if (g_pDebug) {
    std::fprintf(g_pDebug, "ClearMaps: Anzahl Elemente map m_StabErg   = %d\n",
                 static_cast<int>(m_StabErg.size()));
  }
  m_StabErg.clear();
}

double C1DrovikX::CalcKnotX(int iKnot, int iLf, int iKomp, int s1, int s2)
{
  if (iKnot < 1 || iLf < 1 || iKomp < 1 || iKomp > 12)
    ThrowText("C1DrovikX::CalcKnot, unzulässiger Parameter");
  return CalcKnot(iKnot, iLf, iKomp, s1, s2);
}

double C1DrovikX::CalcStabX(int iStab, int iLf, double x, int iKomp, int s1, int s2)
{
  if (iStab < 1 || iLf < 1 || iKomp < 1 || iKomp > 12)
    ThrowText("C1DrovikX::CalcStab, unzulässiger Parameter");
  return CalcStab(iStab, iLf, x, iKomp, s1, s2);
}

void C1DrovikX::LastfallSchritt(int lf, bool bStab, int iStab, double x, int s1, int s2,
                                double v[12])
{
  if (bStab) {
    CalcStabX(iStab, lf, x, 1, s1, s2);
    std::memcpy(v, m_dLetztesStabErg, 12 * sizeof(double));
    v[0] = ErgWertUx(v[0], iStab, x, s1, s2);
    v[1] = ErgWertUy(v[1], iStab, x, s1, s2);
    v[2] = ErgWertUz(v[2], iStab, x, s1, s2);
    v[6] = ErgWertN(v[6], iStab, x, s1, s2);
    v[7] = ErgWertQy(v[7], iStab, x, s1, s2);
    v[8] = ErgWertQz(v[8], iStab, x, s1, s2);
  } else {
    for (int c = 1; c <= 12; ++c)
      v[c - 1] = CalcKnotX(iStab, lf, c, s1, s2);
    v[0] = ErgWertUx(v[0], iStab, x, s1, s2);
    v[1] = ErgWertUy(v[1], iStab, x, s1, s2);
    v[2] = ErgWertUz(v[2], iStab, x, s1, s2);
    v[6] = KnotWertFx(v[6], iStab, x, s1, s2);
    v[7] = KnotWertFy(v[7], iStab, x, s1, s2);
    v[8] = KnotWertFz(v[8], iStab, x, s1, s2);
  }
  v[9] = ErgWertMx(v[9], iStab, x, s1, s2);
  v[10] = ErgWertMy(v[10], iStab, x, s1, s2);
  v[11] = ErgWertMz(v[11], iStab, x, s1, s2);
  for (int c = 0; c < 12; ++c)
    if (v[c] >= m_dGrenzwert)
      v[c] = 0.0;
}

int C1DrovikX::CalcXEinw(int iEinw, const CString& sKomb, const CString& sArt, int iStab,
                         double x, int s1, int s2, double r[12])
{
  if (iStab < 0 || iStab > 1000)
    ThrowText("C1DrovikX::CalcXEinw, unzul. Parameter iStab");
  if (iEinw < 1 || sKomb.IsEmpty())
    return 0;
  SEinwirkung e;
  e.AnzLf = 0;
  if (iEinw <= 49)
    m_Komb.GetEinwirkung(iEinw, e);
  const bool bStab = sArt.CompareNoCase("STAB") == 0;
  const bool bMax = sKomb.CompareNoCase("max") == 0, bMin = sKomb.CompareNoCase("min") == 0,
             bExtrem = sKomb.CompareNoCase("extrem") == 0;
  const bool bG = e.cArt == 'G' || e.cArt == 'g';
  double MAX[12] = {}, MIN[12] = {}, P[12] = {};
  for (int i = 1; i <= e.AnzLf; ++i) {
    double v[12];
    LastfallSchritt(e.Lf[i], bStab, iStab, x, s1, s2, v);
    for (int c = 0; c < 12; ++c) {
      if (bMax || bMin || bExtrem) {
        if (bG) {
          MAX[c] += v[c];
          MIN[c] += v[c];
        } else {
          if (v[c] >= 0.0)
            MAX[c] += v[c];
          if (v[c] <= 0.0)
            MIN[c] += v[c];
        }
      } else if (i < sKomb.GetLength() && sKomb[i] == '1') {
        P[c] += v[c];
      }
    }
  }
  for (int c = 0; c < 12; ++c) {
    if (bMax)
      r[c] = MAX[c];
    else if (bMin)
      r[c] = MIN[c];
    else if (bExtrem)
      r[c] = std::fabs(MIN[c]) >= std::fabs(MAX[c]) ? MIN[c] : MAX[c];
    else
      r[c] = P[c];
  }
  return 1;
}

int C1DrovikX::CalcXKomb(int iKomb, const CString& sKomb, const CString& sArt, int iStab,
                         double x, int s1, int s2, double r[12])
{
  if (iStab < 0 || iStab > 1000)
    ThrowText("C1DrovikX::CalcXKomb, unzul. Parameter iStab");
  for (int c = 0; c < 12; ++c)
    r[c] = 0.0;
  if (iKomb < 1 || sKomb.IsEmpty())
    return 0;
  ++m_nBerechnungenCalcXKomb;
  const SKombination* k =
      iKomb < 2500 && iKomb <= m_Komb.mKombAnz ? m_Komb.GetKombination(iKomb) : nullptr;
  if (!k)
    return 1;
  const bool bStab = sArt.CompareNoCase("STAB") == 0;
  const bool bMax = sKomb.CompareNoCase("max") == 0, bMin = sKomb.CompareNoCase("min") == 0,
             bExtrem = sKomb.CompareNoCase("extrem") == 0;
  double MAX[12] = {}, MIN[12] = {};
  for (int p = 1; p <= k->Anz; ++p) {
    const int lf = k->Lf[p];
    const double fo = k->ksi[p] * k->ga_o[p], fu = k->ksi[p] * k->ga_u[p];
    const double d = GetVerformungsfaktor(lf, *k);
    double v[12];
    LastfallSchritt(lf, bStab, iStab, x, s1, s2, v);
    for (int c = 0; c < 6; ++c)
      v[c] *= d;
    for (int c = 0; c < 12; ++c) {
      if (bMax) {
        if (v[c] >= 0.0)
          r[c] += fo * v[c];
      } else if (bMin) {
        if (v[c] <= 0.0)
          r[c] += fo * v[c];
      } else if (bExtrem) {
        if (v[c] >= 0.0)
          MAX[c] += fo * v[c];
        if (v[c] <= 0.0)
          MIN[c] += fo * v[c];
      } else if (lf < sKomb.GetLength()) {
        if (sKomb[lf] == '1')
          r[c] += fo * v[c];
        else if (sKomb[lf] == '0')
          r[c] += fu * v[c];
      }
    }
  }
  if (bExtrem)
    for (int c = 0; c < 12; ++c)
      r[c] = std::fabs(MIN[c]) >= std::fabs(MAX[c]) ? MIN[c] : MAX[c];
  return 1;
}

double C1DrovikX::GetVerformungsfaktor(int, const SKombination& k)
{
  // creep of timber in serviceability combinations comes with the deflection design; without a
  // timber design object the displacements are taken unscaled
  if (k.Art < 3 || k.Art > 5)
    return 1.0;
  return 1.0;
}

double C1DrovikX::CalcKnotEinw(int iEinw, const CString& sKomb, int iKnot, int s1, int s2,
                               int iKomp)
{
  if (iEinw >= 1) {
    double r[12];
    if (!CalcXEinw(iEinw, sKomb, "KNOT", iKnot, 0.0, s1, s2, r))
      return 0.0;
    return r[iKomp - 1];
  }
  double T = 0.0, MAX = 0.0, MIN = 0.0;
  for (int lf = 1; lf <= m_Komb.mLfAnz; ++lf) {
    const int a = m_Komb.GetLfEinw(lf);
    const SEinwirkung* e = m_Komb.GetEinwirkungPtr(a);
    if (!e || e->Brandlast || !m_Komb.IsLfBelegt(lf))
      continue;
    const double v = CalcKnotX(iKnot, lf, iKomp, s1, s2);
    const char art = m_Komb.GetLfArt(lf);
    if (art == 'G' || art == 'g') {
      T += v;
      MAX += v;
      MIN += v;
    } else {
      if (v > 0.0)
        MAX += v;
      if (v < 0.0)
        MIN += v;
    }
  }
  if (iEinw == -1)
    return MAX;
  if (iEinw == -2)
    return MIN;
  return T;
}
