/*
 * Solves the frame model for its load cases and superposes their results into actions,
 * combinations and exclusion groups. CalcSystem first turns snow and wind curves into actions,
 * then forms the combinations, empties the caches and calls the kernel, so results may be read
 * only after it has returned nonzero. LastfallSchritt is the common source for the superposition:
 * it delivers twelve components of one load case, either from the kernel or from the stored
 * curves, and CalcXEinw, KombSumme and CalcXGrpExtremale add these up by their own rules. Support
 * shares, creep factors for displacements and the store of internal-force lines build on the same
 * data.
 */
#include "C1DrovikX.h"

#include "C1Bemessung.h"
#include "C1BemessungDIN1052_1.h"
#include "C1BemessungEC5.h"
#include "C1BemessungHolz.h"
#include "C1Exception.h"
#include "debug_streams.h"
#include "drovik.h"
#include "numeric_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace
{
// kdef of the SIA 265 timber design: solid-timber values by service class.
double SiaKDef(int nkl)
{
  static const double v[3] = {0.6, 0.8, 2.0};
  if (nkl >= 1 && nkl <= 3)
    return v[nkl - 1];
  // Classes outside 1 to 3 raise an exception instead of falling back to a default, so a missing
  // service class stops the calculation of displacements.
  throw C1Exception("C1BemessungSCHolz::Calc_kDef:  kDef kann nicht ermittelt werden");
}

// Curve-set line of a result component: N, Qy, Qz, Mx, My, Mz, uy, uz; -1 for none.
int KurvenLinie(int iKomp)
{
  if (iKomp >= 7 && iKomp <= 12)
    return iKomp - 7;
  if (iKomp == 2)
    return 6;
  if (iKomp == 3)
    return 7;
  return -1;
}

// These three words select an extreme value, in upper or lower case. The superposition methods
// that accept a pattern treat any other text as one character per load case.
bool IsMax(const CString& s) { return s.CompareNoCase("max") == 0; }
bool IsMin(const CString& s) { return s.CompareNoCase("min") == 0; }
bool IsExtrem(const CString& s) { return s.CompareNoCase("extrem") == 0; }
}  // namespace

// ---------------------------------------------------------------------------------------------
// Analysis run

void C1DrovikX::KurvenSaetzeEinwirkungen()
{
  // One assigned set is enough to leave at once. Repeated runs therefore keep the actions made the
  // first time instead of appending them again.
  for (int s = 0; s < 4; ++s)
    if (m_iKurvenEinw[s] != 0)
      return;
  // New actions and groups are numbered after the highest existing ones, so they cannot collide
  // with those already entered.
  int n = m_Komb.mEinwAnz;
  int g = 0;
  for (int a = 1; a <= n && a < C1KOMB_EINW; ++a)
    g = std::max(g, m_Komb.m_Einw[a].AltGrp);
  int grpSchnee = 0, grpWind = 0;
  for (int l = 0; l < 8; ++l)
    for (int s = 0; s < 4; ++s) {
      const ZustandsLinie* p = m_pKurvenStab[s][l];
      if (!p || m_iKurvenEinw[s] != 0 || !p->HasPoints())
        continue;
      // A line whose extremes both stay within 0.01 counts as empty, so a curve of zeros creates
      // no action.
      if (std::fabs(p->Zmax) <= 0.01 && std::fabs(p->Zmin) <= 0.01)
        continue;
      m_iKurvenEinw[s] = ++n;
      // Both snow sets share one exclusion group and both wind sets another, so the max and min
      // curves of the same load are alternatives and are not added together.
      int& grp = s < 2 ? grpSchnee : grpWind;
      if (grp == 0)
        grp = ++g;
    }
  static const char* const name[4] = {"Schnee max", "Schnee min", "Wind max", "Wind min"};
  for (int s = 0; s < 4; ++s) {
    const int a = m_iKurvenEinw[s];
    if (a == 0)
      continue;
    int kat = 7, kled = KLED_KURZ;
    // Above 1000 m altitude snow takes category 9 and the medium load duration; at exactly 1000 m
    // it still takes category 8 and the short one. Wind keeps the defaults set above.
    if (s < 2) {
      kat = m_dHoehe > 1000.0 ? 9 : 8;
      kled = m_dHoehe > 1000.0 ? KLED_MITTEL : KLED_KURZ;
    }
    m_Komb.SetEinwirkung(a, 'S', kat, kled, name[s], s < 2 ? grpSchnee : grpWind, false, false,
                         false);
    m_Komb.GetLastfall(a, 1);
  }
}

int C1DrovikX::CalcSystem(int iArtKomb, bool bStatus, bool bDump)
{
  // The curve actions must exist before m_Komb.Calc, otherwise the combinations would be formed
  // without them.
  if (iArtKomb != 0) {
    KurvenSaetzeEinwirkungen();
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
  // Load cases that belong to an action are written a second time and replace the record from the
  // loop above. Those without an action keep the 2, 2, 2 values, except load case 1.
  for (int a = 1; a <= m_Komb.mEinwAnz; ++a) {
    const SEinwirkung* e = m_Komb.GetEinwirkungPtr(a);
    if (!e)
      continue;
    for (int k = 1; k <= e->AnzLf; ++k)
      PutLastfall(e->Lf[k], 1, 1, 1, 1, "");
  }
  // Cached results belong to the previous solution and must be gone before anyone reads the new
  // one.
  LeereCaches(g_pDebug);
  int r = Calc(bDump);
  // a fault (-1) or an abort (-2) of the kernel leaves no results to read
  if (r < 0)
    return 0;
  // The return value is reversed in meaning against the kernel's 0: here nonzero means that
  // results exist. With bStatus set, a positive lin_outcome also turns the result into 0.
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

int C1DrovikX::GetKurvenSatz(int iEinw) const
{
  // Unassigned sets hold 0, so an action number of 0 would match them without this check. The
  // result counts the sets from 1, leaving 0 for "no curve set".
  if (iEinw < 1)
    return 0;
  for (int s = 0; s < 4; ++s)
    if (m_iKurvenEinw[s] == iEinw)
      return s + 1;
  return 0;
}

double C1DrovikX::GetVerformungsfaktor(int iLf, const SKombination& k)
{
  // Only the combinations with Art 3 to 5 creep. The factor multiplies displacements, never
  // forces, see the loop over the first six components in KombSumme.
  if (k.Art < 3 || k.Art > 5)
    return 1.0;
  // A negative IndexDubi means creep is on; 0 to 4 look up their own switch, and anything above
  // has no creep.
  const bool bKriech = IndexDubi < 0 || (IndexDubi < 5 && m_bDubiKriech[IndexDubi]);
  if (!bKriech)
    return 1.0;
  const char art = m_Komb.GetLfArt(iLf);
  const bool bG = art == 'g' || art == 'G';
  // the quasi-permanent part of a variable load creeps: psi2, the combination factor of rule 5
  double psi = 1.0;
  double ksi = 0.0, ga_o = 0.0, ga_u = 0.0;
  if (m_Komb.GetKsiGamma(5, m_Komb.GetLfEinw(iLf), 0, ksi, ga_o, ga_u))
    psi = ksi;
  // A permanent load creeps with its full value. For Art 5 the reduction is left out here because
  // KombSumme already multiplies each load by the combination's own ksi. With kdef 0.6 a permanent
  // load gets 1.6, and a variable one with psi2 = 0.3 in Art 3 gets 1 + 0.6 x 0.3 = 1.18.
  if (bG || k.Art == 5)
    psi = 1.0;

  // The cast gives null when the first design object is not a timber one; the timber kind is then
  // 0.
  auto* holz = dynamic_cast<C1BemessungHolz*>(m_pBemessung[1]);
  const int holzArt = holz ? holz->GetHolzArt() : 0;
  const int kled = m_Komb.GetLfKLED(iLf);
  // Types 3 and 9 count in either of the first two design slots, type 23 only in the first. When
  // several are present, the order of the branches decides.
  auto code = [this](int t) { return m_iBemetyp[1] == t || m_iBemetyp[2] == t; };
  double f = 1.0;
  if (code(3))
    f = 1.0 + C1BemessungEC5::Calc_kDef(m_iNutzungsklasse, kled, holzArt) * psi;
  else if (code(9))
    f = 1.0 + C1BemessungDIN1052_1::Calc_kDef(m_iNutzungsklasse, kled, holzArt) * psi;
  else if (m_iBemetyp[1] == 23)
    f = 1.0 + SiaKDef(m_iNutzungsklasse) * psi;

  if (code(6) && bG) {
    // DIN 1052:1988: creep of permanent loads by their share in the support reactions
    const double e = std::min(GetAuflFeder('z'), 1.0);
    // With less than half of the reaction from permanent load there is no creep. The cap at 1.0
    // above keeps both denominators below positive.
    if (e < 0.5)
      return 1.0;
    // For e = 0.8, class 1 gives 1 / 0.7 - 1 = 0.43 and so a factor of 1.43; the other classes
    // give 1 / 0.606 - 1 = 0.65 and a factor of 1.65. At e = 0.5 the second formula is slightly
    // negative (1 / 1.005 - 1), which is why phi is tested before use.
    const double phi =
        m_iNutzungsklasse == 1 ? 1.0 / (1.5 - e) - 1.0 : 1.0 / (1.67 - 1.33 * e) - 1.0;
    if (phi > 0.0)
      return std::max(1.0, 1.0 + phi);
  }
  return std::max(1.0, f);
}

int C1DrovikX::AnzZustaende() const
{
  long long n = 0;
  for (int i = 1; i <= m_Komb.mKombAnz && i < C1KOMB_KOMB; ++i) {
    const SKombination* k = m_Komb.GetKombination(i);
    if (!k || k->Art == 0)
      continue;
    const long long p = k->Anz >= 62 ? (1LL << 62) : (1LL << std::max(0, k->Anz));
    // Each load case is on or off, so a combination of 3 load cases has 8 states. For Art 3 to 5
    // these are repeated for each matching entry of m_iDubi: two matches give 16 states, no match
    // gives none.
    if (k->Art >= 3 && k->Art <= 5) {
      int d = 0;
      for (int j = 0; j < m_nDubi && j < 5; ++j)
        if (m_iDubi[j] == k->Art)
          ++d;
      n += p * d;
    } else {
      n += p;
    }
    if (n > 0x7fffffffLL)
      return 0x7fffffff;
  }
  return static_cast<int>(n);
}

void C1DrovikX::LeereCaches(std::FILE* f)
{
  // The sizes are printed before the maps are emptied; a null stream only suppresses the output.
  // The stored internal-force lines in m_ZustandsL are not touched here.
  if (f) {
    std::fprintf(f, "ClearMaps: Anzahl Elemente map m_StabErg   = %d\n",
                 static_cast<int>(m_StabErg.size()));
    std::fprintf(f, "ClearMaps: Anzahl Elemente map m_CalcXZ    = %d\n",
                 static_cast<int>(m_CalcXZ.GetCount()));
    std::fprintf(f, "ClearMaps: Anzahl Elemente map m_CalcXKomb = %d\n",
                 static_cast<int>(m_CalcXKomb.GetCount()));
  }
  m_StabErg.clear();
  m_CalcXZ.RemoveAll();
  m_CalcXKomb.RemoveAll();
  // the support share belongs to the solved model as well
  m_dAuflFeder = 0.0;
}

void C1DrovikX::ClearMaps() { LeereCaches(m_pDebug); }

void C1DrovikX::ResetLastEG()
{
  m_nLastEG = 0;
  // Only iStabzug is cleared, so the other fields of the entries keep their old values.
  for (int i = 0; i < 200; ++i)
    m_LastEG[i].iStabzug = 0;
}

// ---------------------------------------------------------------------------------------------
// Results of one load case

int C1DrovikX::KurvenSatzVonLf(int iLf) const
{
  const int a = m_Komb.GetLfEinw(iLf);
  for (int s = 0; s < 4; ++s)
    if (m_iKurvenEinw[s] == a)
      return s;
  return -1;
}

double C1DrovikX::CalcKnot(int iKnot, int iLf, int iKomp, int s1, int s2)
{
  if (iKnot < 1 || iLf < 1 || iKomp < 1 || iKomp > 12)
    ThrowText("C1DrovikX::CalcKnot, unzulässiger Parameter");
  const int s = KurvenSatzVonLf(iLf);
  if (s < 0)
    return C1Drovik::CalcKnot(iKnot, iLf, iKomp, s1, s2);
  // For a curve load case the node number itself is the abscissa of the curve. A component without
  // a line, or a set without that curve, yields 0.
  const int l = KurvenLinie(iKomp);
  ZustandsLinie* p = l >= 0 ? m_pKurvenKnot[s][l] : nullptr;
  return p ? p->GetZAt(static_cast<double>(iKnot)) : 0.0;
}

double C1DrovikX::CalcStab(int iStab, int iLf, double x, int iKomp, int s1, int s2)
{
  if (iStab < 1 || iLf < 1 || iKomp < 1 || iKomp > 12)
    ThrowText("C1DrovikX::CalcStab, unzulässiger Parameter");
  const int s = KurvenSatzVonLf(iLf);
  if (s < 0)
    return C1Drovik::CalcStab(iStab, iLf, x, iKomp, s1, s2);
  // The curves run along the whole chain while x counts from the member start, so the member's
  // start in the first chain containing it is added. For a member at 3.0 m, x = 1.5 reads the
  // curve at 4.5. A member in no chain keeps the offset 0.
  double xa = 0.0;
  if (iStab < DROVIKX_MAXSTAB)
    for (int z = 0; z <= m_nMaxStabzug; ++z)
      if (Stabzug[z].bStab[iStab]) {
        xa = Stabzug[z].xa[iStab];
        break;
      }
  // Curve deflections uy and uz are scaled by 1000 / Iy of the first design object's section. A
  // stored 12 with Iy = 8000 becomes 1.5. Without a section, or with Iy = 0, the stored value is
  // returned unscaled, which also avoids a division by zero.
  const C1Bemessung* b = m_pBemessung[1];
  const double Iy = b && b->m_Quer.Nachweis > 1 ? b->m_Quer.Iy : 0.0;
  // All twelve components are filled although one is returned, because LastfallSchritt calls once
  // and then copies the whole of m_dLetztesStabErg.
  for (int c = 1; c <= 12; ++c) {
    const int l = KurvenLinie(c);
    ZustandsLinie* p = l >= 0 ? m_pKurvenStab[s][l] : nullptr;
    double v = p ? p->GetZAt(xa + x) : 0.0;
    if ((l == 6 || l == 7) && Iy != 0.0)
      v = v * 1000.0 / Iy;
    m_dLetztesStabErg[c - 1] = v;
  }
  return m_dLetztesStabErg[iKomp - 1];
}

void C1DrovikX::LastfallSchritt(int lf, bool bStab, int iStab, double x, int s1, int s2,
                                double v[12])
{
  // Component 1 is requested only to fill m_dLetztesStabErg, so the copy must follow before
  // another CalcStab overwrites it. The ErgWert calls then adjust each value by member, position
  // and switches.
  if (bStab) {
    CalcStab(iStab, lf, x, 1, s1, s2);
    std::memcpy(v, m_dLetztesStabErg, 12 * sizeof(double));
    v[0] = ErgWertUx(v[0], iStab, x, s1, s2);
    v[1] = ErgWertUy(v[1], iStab, x, s1, s2);
    v[2] = ErgWertUz(v[2], iStab, x, s1, s2);
    v[6] = ErgWertN(v[6], iStab, x, s1, s2);
    v[7] = ErgWertQy(v[7], iStab, x, s1, s2);
    v[8] = ErgWertQz(v[8], iStab, x, s1, s2);
  } else {
    // Here iStab is a node number. The check repeats the one in CalcKnot because the kernel branch
    // below does not pass through that method.
    if (iStab < 1 || lf < 1)
      ThrowText("C1DrovikX::CalcKnot, unzulässiger Parameter");
    if (KurvenSatzVonLf(lf) < 0)
      C1Drovik::CalcKnotAlle(iStab, lf, s2, v);  // the kernel's results, two queries
    else
      for (int c = 1; c <= 12; ++c)
        v[c - 1] = CalcKnot(iStab, lf, c, s1, s2);
    v[0] = ErgWertUx(v[0], iStab, x, s1, s2);
    v[1] = ErgWertUy(v[1], iStab, x, s1, s2);
    v[2] = ErgWertUz(v[2], iStab, x, s1, s2);
    v[6] = KnotWertFx(v[6], iStab, x, s1, s2);
    v[7] = KnotWertFy(v[7], iStab, x, s1, s2);
    v[8] = KnotWertFz(v[8], iStab, x, s1, s2);
  }
  // Moments go through the same adjustment for members and nodes; only the forces differ, with the
  // KnotWert calls at nodes.
  v[9] = ErgWertMx(v[9], iStab, x, s1, s2);
  v[10] = ErgWertMy(v[10], iStab, x, s1, s2);
  v[11] = ErgWertMz(v[11], iStab, x, s1, s2);
  for (int c = 0; c < 12; ++c)
    if (v[c] >= m_dGrenzwert)
      v[c] = 0.0;
}

// ---------------------------------------------------------------------------------------------
// Results of an action, a combination or an exclusion group

int C1DrovikX::CalcXEinw(int iEinw, const CString& sKomb, const CString& sArt, int iStab,
                         double x, int s1, int s2, double r[12])
{
  if (iStab < 0 || iStab > 1000)
    ThrowText("C1DrovikX::CalcXEinw, unzul. Parameter iStab");
  // This return leaves r unwritten, so a caller has to test the result before reading it.
  if (iEinw < 1 || sKomb.IsEmpty())
    return 0;
  // Action numbers above 49 are not looked up. They keep zero load cases, giving twelve zeros and
  // the return value 1.
  SEinwirkung e;
  e.AnzLf = 0;
  if (iEinw <= 49)
    m_Komb.GetEinwirkung(iEinw, e);
  const bool bStab = sArt.CompareNoCase("STAB") == 0;
  const bool bMax = IsMax(sKomb), bMin = IsMin(sKomb), bExtrem = IsExtrem(sKomb);
  const bool bG = e.cArt == 'G' || e.cArt == 'g';
  double MAX[12] = {}, MIN[12] = {}, P[12] = {};
  for (int i = 1; i <= e.AnzLf; ++i) {
    double v[12];
    LastfallSchritt(e.Lf[i], bStab, iStab, x, s1, s2, v);
    for (int c = 0; c < 12; ++c) {
      if (bMax || bMin || bExtrem) {
        // A permanent action acts as a whole, so its load cases go into both sums whatever their
        // sign. Variable load cases are sorted by sign: values 5 and -2 give max 5, min -2 and
        // extrem 5, while as a permanent action they give 3 in all three cases. No partial factors
        // are applied.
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
  return KombSumme(iKomb, sKomb, false, 0, sArt, iStab, x, s1, s2, r,
                   "C1DrovikX::CalcXKomb, unzul. Parameter iStab");
}

int C1DrovikX::CalcXKomb(int iKomb, const CString& sKomb, int iKLED, const CString& sArt,
                         int iStab, double x, int s1, int s2, double r[12])
{
  // Unlike the overload above, this one restricts timber designs to the load cases of the duration
  // class iKLED.
  return KombSumme(iKomb, sKomb, true, iKLED, sArt, iStab, x, s1, s2, r,
                   "C1DrovikX::CalcXKomb, unzul. Parameter iStab");
}

int C1DrovikX::KombSumme(int iKomb, const CString& sKomb, bool bKLED, int iKLED,
                         const CString& sArt, int iStab, double x, int s1, int s2, double r[12],
                         const char* text, int iMusterKomp, CString* pMuster)
{
  if (iStab < 0 || iStab > 1000)
    ThrowText(text);
  // Clearing first means that every return below leaves defined zeros in r, which the pointer
  // overloads rely on when they write without testing the result.
  for (int c = 0; c < 12; ++c)
    r[c] = 0.0;
  if (pMuster)
    *pMuster = CString('0', C1KOMB_LF);
  if (iKomb < 1 || sKomb.IsEmpty())
    return 0;
  ++m_nBerechnungenCalcXKomb;
  const SKombination* k =
      iKomb < C1KOMB_KOMB && iKomb <= m_Komb.mKombAnz ? m_Komb.GetKombination(iKomb) : nullptr;
  // An unknown combination number counts as handled with zero results, whereas a number below 1 or
  // an empty text returns 0.
  if (!k)
    return 1;
  // timber design: only the load cases of the class count; under the German annex of EC 5
  // wind does not act in the class "kurz"
  bool bHolz = false, bWind = false;
  // Class 6 selects the same load cases as class 4, but the exclusion of wind tests the class as
  // given, so wind stays in for class 6.
  const int kled = iKLED == 6 ? 4 : iKLED;
  if (bKLED) {
    const int t = m_iBemetyp[1];
    bHolz = t == 9 || t == 3 || t == 23;
    if (t == 3) {
      auto* h = dynamic_cast<C1BemessungHolz*>(m_pBemessung[1]);
      bWind = h && h->GetLaendercode() == 1 && iKLED == 4;
    }
  }
  const bool bStab = sArt.CompareNoCase("STAB") == 0;
  const bool bMax = IsMax(sKomb), bMin = IsMin(sKomb), bExtrem = IsExtrem(sKomb);
  const bool bGrenz = bMax || bMin || bExtrem;
  // The largest and smallest design value of the combination (EN 1990 6.4.3.2 with table
  // A1.2(B), note 3): a permanent action always acts, with its unfavourable factor where its
  // whole effect is unfavourable and its favourable one otherwise; a variable load case acts
  // with its unfavourable factor where its effect is unfavourable, else with its favourable one
  // (γQ,inf = 0). MAX and MIN per component; the permanent actions summed apart, per action.
  double MAX[12] = {}, MIN[12] = {};
  struct Staendig
  {
    int iEinw;
    double o[12], u[12];
  };
  std::vector<Staendig> staendig;
  // per load case of the pattern's component: its permanent action (0: variable) and whether
  // its unfavourable factor gives the larger value
  struct Wahl
  {
    int lf, iEinw;
    bool oGroesser;
  };
  std::vector<Wahl> wahl;
  const int mk = iMusterKomp - 1;
  for (int p = 1; p <= k->Anz; ++p) {
    const int lf = k->Lf[p];
    if (bHolz && (!m_Komb.IsLfInKLED(lf, kled) || (bWind && m_Komb.IsLfWind(lf))))
      continue;
    const double fo = k->ksi[p] * k->ga_o[p], fu = k->ksi[p] * k->ga_u[p];
    const double d = GetVerformungsfaktor(lf, *k);
    double v[12];
    LastfallSchritt(lf, bStab, iStab, x, s1, s2, v);
    // Creep enlarges only the first six components, the displacements. Forces and moments stay as
    // the kernel or the curves delivered them.
    for (int c = 0; c < 6; ++c)
      v[c] *= d;
    // With a pattern, '1' takes the unfavourable and '0' the favourable factor of the load case
    // with that number. Any other character, or a pattern too short to reach the number, leaves
    // the load case out.
    if (!bGrenz) {
      for (int c = 0; c < 12; ++c) {
        if (lf < sKomb.GetLength()) {
          if (sKomb[lf] == '1')
            r[c] += fo * v[c];
          else if (sKomb[lf] == '0')
            r[c] += fu * v[c];
        }
      }
      continue;
    }
    const char art = m_Komb.GetLfArt(lf);
    if (art == 'G' || art == 'g') {
      const int e = m_Komb.GetLfEinw(lf);
      // The load cases of a permanent action are summed before the factor is chosen. Values 10 and
      // -4 with factors 1.35 and 1.0 give sums 8.1 and 6.0, so the maximum is 8.1; choosing per
      // load case would give 13.5 - 4.0 = 9.5.
      auto it = std::find_if(staendig.begin(), staendig.end(),
                             [e](const Staendig& g) { return g.iEinw == e; });
      if (it == staendig.end()) {
        staendig.push_back(Staendig{e, {}, {}});
        // The iterator is taken anew because push_back may move the vector's storage.
        it = staendig.end() - 1;
      }
      for (int c = 0; c < 12; ++c) {
        it->o[c] += fo * v[c];
        it->u[c] += fu * v[c];
      }
      // The false is provisional: which factor governs is known only once the action's sums are
      // complete, and it is set in the pattern step below.
      wahl.push_back({lf, e, false});
      continue;
    }
    // With factors 1.5 and 0, a value of -8 adds 0 to the maximum and -12 to the minimum, so a
    // variable load drops out where it relieves.
    for (int c = 0; c < 12; ++c) {
      MAX[c] += std::max(fo * v[c], fu * v[c]);
      MIN[c] += std::min(fo * v[c], fu * v[c]);
    }
    if (mk >= 0 && mk < 12)
      wahl.push_back({lf, 0, fo * v[mk] >= fu * v[mk]});
  }
  if (!bGrenz)
    return 1;
  // This has to wait until the loop over the load cases is done, as one permanent action may have
  // several of them.
  for (const Staendig& g : staendig)
    for (int c = 0; c < 12; ++c) {
      MAX[c] += std::max(g.o[c], g.u[c]);
      MIN[c] += std::min(g.o[c], g.u[c]);
    }
  for (int c = 0; c < 12; ++c)
    r[c] = bMax ? MAX[c] : bMin ? MIN[c] : std::fabs(MIN[c]) >= std::fabs(MAX[c]) ? MIN[c] : MAX[c];
  // the pattern of the value of component iMusterKomp: '1' where the load case acts with its
  // unfavourable factor ("extrem" takes the side of the larger magnitude, a tie the minimum)
  if (pMuster && mk >= 0 && mk < 12) {
    // The choice for "extrem" must match the one made for r above, including the tie, or the
    // pattern would describe the other side.
    const bool minSeite = bMin || (bExtrem && std::fabs(MIN[mk]) >= std::fabs(MAX[mk]));
    for (Wahl& w : wahl) {
      if (w.iEinw > 0) {
        const auto g = std::find_if(staendig.begin(), staendig.end(),
                                    [&w](const Staendig& s) { return s.iEinw == w.iEinw; });
        w.oGroesser = g->o[mk] >= g->u[mk];
      }
      // On the maximum side a load case gets '1' if its unfavourable factor gives the larger
      // value, on the minimum side if it gives the smaller. A variable load of -8 with factors 1.5
      // and 0 is thus '0' for max and '1' for min. Used as sKomb for the same combination, the
      // pattern reproduces the value of this component.
      if (w.lf >= 0 && w.lf < C1KOMB_LF)
        pMuster->SetAt(w.lf, w.oGroesser != minSeite ? '1' : '0');
    }
  }
  return 1;
}

CString C1DrovikX::CalcXKombMuster(int iKomb, const CString& sKomb, const CString& sArt,
                                   int iStab, double x, int s1, int s2, int iKomponente)
{
  double r[12];
  CString muster;
  // The twelve values are discarded. If sKomb is itself a pattern, or iKomponente lies outside 1
  // to 12, the returned text consists of '0' only.
  KombSumme(iKomb, sKomb, false, 0, sArt, iStab, x, s1, s2, r,
            "C1DrovikX::CalcXKombMuster, unzul. Parameter iStab", iKomponente, &muster);
  return muster;
}

int C1DrovikX::CalcXGrpExtremale(int iAltGrp, const CString& sKomb, const CString& sArt,
                                 int iStab, double x, int s1, int s2, double r[12])
{
  if (iStab < 0 || iStab > 1000)
    ThrowText("C1DrovikX::CalcXGrpExtremale, unzul. Parameter iStab");
  for (int c = 0; c < 12; ++c)
    r[c] = 0.0;
  if (iAltGrp < 1 || sKomb.IsEmpty())
    return 0;
  const bool bMax = IsMax(sKomb), bMin = IsMin(sKomb);
  const bool bStab = sArt.CompareNoCase("STAB") == 0;
  double ext[12];
  for (int c = 0; c < 12; ++c)
    ext[c] = bMax ? -99999.0 : 99999.0;
  bool any = false;
  for (int a = 1; a <= m_Komb.mEinwAnz && a < C1KOMB_EINW; ++a) {
    const SEinwirkung& e = m_Komb.m_Einw[a];
    // Actions without load cases are skipped, since their sum of zero would otherwise compete as a
    // result.
    if (e.AltGrp != iAltGrp || e.AnzLf < 1)
      continue;
    any = true;
    double S[12] = {};
    for (int i = 1; i <= e.AnzLf; ++i) {
      double v[12];
      LastfallSchritt(e.Lf[i], bStab, iStab, x, s1, s2, v);
      for (int c = 0; c < 12; ++c)
        S[c] += v[c];
    }
    // The actions of a group exclude each other, so one whole action governs, separately for each
    // component. Sums of 12 and 7 give max 12 and min 7, not 0: one of the actions is taken to
    // act.
    for (int c = 0; c < 12; ++c) {
      if (bMax)
        ext[c] = std::max(ext[c], S[c]);
      else if (bMin)
        ext[c] = std::min(ext[c], S[c]);
    }
  }
  // If the group has no action with load cases, r keeps its zeros instead of receiving the start
  // values of ±99999.
  if (any)
    std::copy(ext, ext + 12, r);
  return 1;
}

namespace
{
// Spreads a result array over twelve separate pointers. A null pointer is skipped, so callers can
// pass null for components they do not need.
struct Ausgabe12
{
  double* p[12];
  void Write(const double r[12]) const
  {
    for (int c = 0; c < 12; ++c)
      if (p[c])
        *p[c] = r[c];
  }
};
}  // namespace

int C1DrovikX::CalcXEinw(int iEinw, const CString& sKomb, const CString& sArt, int iStab,
                         double x, int s1, int s2, double* r1, double* r2, double* r3,
                         double* r4, double* r5, double* r6, double* r7, double* r8, double* r9,
                         double* r10, double* r11, double* r12)
{
  double r[12];
  const int ok = CalcXEinw(iEinw, sKomb, sArt, iStab, x, s1, s2, r);
  // Written only on success, because the array version leaves r uninitialised when it returns 0.
  // The outputs then keep the caller's values.
  if (ok)
    Ausgabe12{{r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12}}.Write(r);
  return ok;
}

int C1DrovikX::CalcXKomb(int iKomb, const CString& sKomb, const CString& sArt, int iStab,
                         double x, int s1, int s2, double* r1, double* r2, double* r3,
                         double* r4, double* r5, double* r6, double* r7, double* r8, double* r9,
                         double* r10, double* r11, double* r12)
{
  double r[12];
  const int ok = CalcXKomb(iKomb, sKomb, sArt, iStab, x, s1, s2, r);
  // No test is needed here: KombSumme clears r before its first return, so a result of 0 writes
  // zeros.
  Ausgabe12{{r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12}}.Write(r);
  return ok;
}

int C1DrovikX::CalcXKomb(int iKomb, const CString& sKomb, int iKLED, const CString& sArt,
                         int iStab, double x, int s1, int s2, double* r1, double* r2,
                         double* r3, double* r4, double* r5, double* r6, double* r7, double* r8,
                         double* r9, double* r10, double* r11, double* r12)
{
  double r[12];
  const int ok = CalcXKomb(iKomb, sKomb, iKLED, sArt, iStab, x, s1, s2, r);
  Ausgabe12{{r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12}}.Write(r);
  return ok;
}

int C1DrovikX::CalcXGrpExtremale(int iAltGrp, const CString& sKomb, const CString& sArt,
                                 int iStab, double x, int s1, int s2, double* r1, double* r2,
                                 double* r3, double* r4, double* r5, double* r6, double* r7,
                                 double* r8, double* r9, double* r10, double* r11, double* r12)
{
  double r[12];
  const int ok = CalcXGrpExtremale(iAltGrp, sKomb, sArt, iStab, x, s1, s2, r);
  Ausgabe12{{r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12}}.Write(r);
  return ok;
}

// ---------------------------------------------------------------------------------------------
// Node values over actions and support shares

double C1DrovikX::CalcKnotEinw(int iEinw, const CString& sKomb, int iKnot, int s1, int s2,
                               int iKomp, CArray<int, int>* pAusschluss)
{
  // A positive number asks for one action. The negative codes sum over all actions without partial
  // factors: -1 maximum, -2 minimum, -3 the one of larger magnitude, -4 permanent loads alone. For
  // these sKomb is not read.
  if (iEinw >= 1) {
    double r[12];
    if (!CalcXEinw(iEinw, sKomb, "KNOT", iKnot, 0.0, s1, s2, r))
      return 0.0;
    return iKomp >= 1 && iKomp <= 12 ? r[iKomp - 1] : 0.0;
  }
  // The array is indexed by action number and an entry of 1 excludes that action, so it must be
  // long enough for the action numbers in use. A null pointer excludes nothing.
  auto ausgeschlossen = [pAusschluss](int a) {
    return pAusschluss && pAusschluss->GetAt(a) == 1;
  };
  // a group acts with its governing action once: its largest positive and negative sums
  const bool bGruppen = m_Komb.HasAusschlussgruppen();
  double GMAX[C1KOMB_LF] = {}, GMIN[C1KOMB_LF] = {};
  bool belegt[C1KOMB_LF] = {}, gesehen[C1KOMB_LF] = {};
  if (bGruppen) {
    for (int g = 1; g < C1KOMB_LF; ++g) {
      if (!m_Komb.IsAusschlussgruppeBelegt(g))
        continue;
      belegt[g] = true;
      for (int a = 1; a < C1KOMB_EINW; ++a) {
        const SEinwirkung& e = m_Komb.m_Einw[a];
        if (e.AltGrp != g || ausgeschlossen(a))
          continue;
        double P = 0.0, N = 0.0;
        for (int i = 1; i <= e.AnzLf; ++i) {
          const double v = CalcKnot(iKnot, e.Lf[i], iKomp, s1, s2);
          if (v > 0.0)
            P += v;
          else
            N += v;
        }
        // Both extremes start from 0, so a group never worsens the opposite side. Actions with the
        // sums (5, -2) and (8, -1) give GMAX 8 and GMIN -2.
        GMAX[g] = std::max(GMAX[g], P);
        GMIN[g] = std::min(GMIN[g], N);
      }
    }
  }
  double T = 0.0, MAX = 0.0, MIN = 0.0;
  for (int lf = 1; lf <= m_Komb.mLfAnz && lf < C1KOMB_LF; ++lf) {
    const int a = m_Komb.GetLfEinw(lf);
    const SEinwirkung* e = m_Komb.GetEinwirkungPtr(a);
    if (!e || a < 1 || e->Brandlast || ausgeschlossen(a))
      continue;
    double v = CalcKnot(iKnot, lf, iKomp, s1, s2);
    const int g = e->AltGrp;
    // For codes -1 and -2 the first load case met carries the value of its whole group and later
    // ones add zero, which counts the group once.
    if (bGruppen && g >= 1 && g < C1KOMB_LF && belegt[g]) {
      if (gesehen[g])
        v = 0.0;
      else if (iEinw == -1)
        v = GMAX[g];
      else if (iEinw == -2)
        v = GMIN[g];
      gesehen[g] = true;
    }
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
  switch (iEinw) {
    case -1:
      return MAX;
    case -2:
      return MIN;
    case -3:
      return std::fabs(MAX) > std::fabs(MIN) ? MAX : MIN;
    case -4:
      return T;
    default:
      return 0.0;
  }
}

double C1DrovikX::GetAuflFeder(char c)
{
  // The share is kept until LeereCaches resets it. A share of 0.001 or less is not recognised as
  // stored and is computed again at each call.
  if (m_dAuflFeder > 0.001)
    return m_dAuflFeder;
  const int komp = c == 'x' || c == 'X' ? 7 : c == 'y' || c == 'Y' ? 8 : 9;
  double A = 0.0, B = 0.0;
  for (int n = 0; n < DROVIKX_MAXKNOT; ++n) {
    if (!Knot[n].use || Knot[n].iGele == 0)
      continue;
    // A node counts once, at its first direction with a support coefficient of at least 0.9;
    // without the break its reaction would be added for each held direction.
    for (int d = 0; d <= 2; ++d) {
      if (std::fabs(GetAuflFeder(n, d)) < 0.9)
        continue;
      IsAuflFeder(n, d);
      A += CalcKnotEinw(1, "max", n, 1, 1, komp);
      B += CalcKnotEinw(-1, "max", n, 1, 1, komp);
      break;
    }
  }
  // The share is action 1 against the maximum over all actions: reactions of 60 and 100 give 0.6.
  // A total near zero yields 0 instead of a division.
  m_dAuflFeder = std::fabs(B) > 0.001 ? std::fabs(A) / std::fabs(B) : 0.0;
  return m_dAuflFeder;
}

double C1DrovikX::GetAuflFeder(int iKnot, int iAuflRichtg)
{
  if (iAuflRichtg < 0 || iAuflRichtg > 5)
    ThrowText("C1DrovikX::GetAuflFeder, unzul. Parameter iAuflRichtg");
  if (iKnot < 0 || iKnot > 999)
    ThrowText("C1DrovikX::GetAuflFeder, unzul. Parameter iKnot");
  // In system type 1 these three directions report no support, whatever the node's record holds. A
  // node without a support record, or one that cannot be read, also gives 0.
  if (m_iSystemTyp == 1 && (iAuflRichtg == 1 || iAuflRichtg == 3 || iAuflRichtg == 5))
    return 0.0;
  if (!Knot[iKnot].use || Knot[iKnot].iGele == 0)
    return 0.0;
  drovik_gele g;
  if (!RecGele(&g, Knot[iKnot].iGele, 2))
    return 0.0;
  return g.c[iAuflRichtg];
}

int C1DrovikX::CalcXKombCache(int iKomb, const CString& sKomb, const CString& sArt, int iStab,
                              double x, int s1, int s2, double r[12])
{
  CalcXKombKey key;
  key.iKomb = iKomb;
  key.KombStr = sKomb;
  key.iStab = iStab;
  // Positions are compared as integers of 1/10000, so 2.0 and 2.00004 share the key 20000 and thus
  // one result.
  key.xKey = RoundInt(x * 10000.0);
  key.iSchalter1 = s1;
  key.iSchalter2 = s2;
  key.sArt = sArt;
  CalcXKombData d;
  if (m_CalcXKomb.Lookup(key, d)) {
    std::copy(d.r, d.r + 12, r);
    return 1;
  }
  const int ok = CalcXKomb(iKomb, sKomb, sArt, iStab, x, s1, s2, r);
  // Only successful sums are stored, so a rejected request is tried again next time. An unknown
  // combination number does count as a success and is stored as zeros.
  if (ok) {
    std::copy(r, r + 12, d.r);
    m_CalcXKomb.SetAt(key, d);
  }
  return ok;
}

// ---------------------------------------------------------------------------------------------
// Store of internal-force lines

void C1DrovikX::ZustandsL2Linien(int iKomb, const CString&, const SOrtErgebnis* pOrt,
                                 ZustandsLData& linien, double ux, double uy, double uz)
{
  if (!pOrt)
    return;
  const SKombination* k =
      iKomb >= 1 && iKomb < C1KOMB_KOMB && iKomb <= m_Komb.mKombAnz ? m_Komb.GetKombination(iKomb)
                                                                     : nullptr;
  const int R = k ? k->Art : 0;
  if (R <= 0)
    return;
  const SOrtErgebnis& o = *pOrt;
  // The Art of the combination picks the state: 1 fundamental, 2 accidental, anything higher
  // serviceability. The reinforcement and utilisation values below come from the same location
  // whatever the state.
  const SZustand& z = R == 1 ? o.ZustandT : R == 2 ? o.ZustandA : o.ZustandGZG;
  // The order must follow the line numbers of ZustandsLData, as the loop below pairs them by
  // index. Displacements are converted from m to mm, so 0.012 is stored as 12.
  const double w[ZustandsLData::ANZ] = {z.N,
                                        z.My,
                                        z.Mz,
                                        z.Mx,
                                        z.Qz,
                                        z.Qy,
                                        ux * 1000.0,
                                        uy * 1000.0,
                                        uz * 1000.0,
                                        o.Bewe.Asu,
                                        o.Bewe.Aso,
                                        o.Bewe.aswz,
                                        o.Bewe.aswy,
                                        o.Bewe.AsT,
                                        o.Span1.AusnGx,
                                        o.Span1.AusnTau,
                                        o.Span1.AusnGv,
                                        o.Span1.AusnStabi,
                                        o.Span1.AusnF};
  for (int i = 0; i < ZustandsLData::ANZ; ++i)
    linien.L[i].AddPunkt(o.xgl, w[i], true, 0.001);
}

namespace
{
ZustandsLKey LinienKey(int iStabzug, int iKomb, int iSatz, const CString& KombStr)
{
  // Trimming a copy lets patterns with outer blanks match. As the key then pads with zeros, "011"
  // and "0110" address the same lines.
  CString s(KombStr);
  s.Trim();
  return ZustandsLKey(iStabzug, iKomb, s, iSatz);
}
}  // namespace

void C1DrovikX::AddZustandsL(int iStabzug, int iKomb, int iSatz, const CString& KombStr,
                             const SOrtErgebnis* pOrt, double ux, double uy, double uz,
                             bool bNeu)
{
  const ZustandsLKey key = LinienKey(iStabzug, iKomb, iSatz, KombStr);
  // With bNeu an existing entry is continued, not cleared. The key is created even if the location
  // adds no point, for example with a null pOrt.
  if (bNeu) {
    // an absent key gets nineteen empty lines
    ZustandsL2Linien(iKomb, KombStr, pOrt, m_ZustandsL[key], ux, uy, uz);
    return;
  }
  // Without bNeu an absent key is left absent and the point is dropped. Otherwise the lines are
  // copied, extended and written back.
  ZustandsLData d;
  if (!m_ZustandsL.Lookup(key, d))
    return;
  ZustandsL2Linien(iKomb, KombStr, pOrt, d, ux, uy, uz);
  m_ZustandsL.SetAt(key, d);
}

bool C1DrovikX::GetZustandsL(int iStabzug, int iKomb, int iSatz, const CString& KombStr,
                             ZustandsLData* pLinien) const
{
  ZustandsLData d;
  if (!m_ZustandsL.Lookup(LinienKey(iStabzug, iKomb, iSatz, KombStr), d))
    return false;
  // A null pLinien turns the call into a test whether lines exist for the key.
  if (pLinien)
    *pLinien = d;
  return true;
}

void C1DrovikX::PutZustandsL(int iStabzug, int iKomb, int iSatz, const CString& KombStr,
                             const ZustandsLData* pLinien, bool bNeu)
{
  if (!pLinien)
    return;
  const ZustandsLKey key = LinienKey(iStabzug, iKomb, iSatz, KombStr);
  ZustandsLData d;
  // Without bNeu only lines already stored are replaced; the lookup serves just as this test, and
  // its copy is not used.
  if (bNeu || m_ZustandsL.Lookup(key, d))
    m_ZustandsL.SetAt(key, *pLinien);
}
