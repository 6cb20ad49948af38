// Governing combinations: the extreme of a result component over combinations with the pattern
// of partial factors that produces it, the enumeration of every combination state, the filter of
// states already designed, and the shear force of a combination at a point and at a span end.
#include "C1DrovikX.h"

#include "C1BemessungHolz.h"
#include "C1Exception.h"
#include "numeric_helpers.h"

#include <cmath>
#include <cstring>

// Values up to 0.01 count as absent: 0.005 and 3.0 give 3.0, and two absent values give 0.0.
double MinPositive(double a, double b)
{
  const bool hasA = a > 0.01, hasB = b > 0.01;
  if (hasA && hasB)
    return a < b ? a : b;
  if (hasA)
    return a;
  if (hasB)
    return b;
  return 0.0;
}

bool C1DrovikX::IsKombGewaehlt(int w, int iKombArt)
{
  return IsKombGewaehlt(w, m_Komb.GetKombination(w), iKombArt);
}

// Takes the unfactored result of one load case and passes it through the hook of its component.
// Components 7 to 9 have separate hooks for members and nodes; 4 to 6 pass unchanged.
double C1DrovikX::LastfallRohwert(int lf, bool bStab, int iStab, double x, int iKomp, int s1,
                                  int s2)
{
  double v = bStab ? CalcStab(iStab, lf, x, iKomp, s1, s2) : CalcKnot(iStab, lf, iKomp, s1, s2);
  switch (iKomp) {
    case 1: v = ErgWertUx(v, iStab, x, s1, s2); break;
    case 2: v = ErgWertUy(v, iStab, x, s1, s2); break;
    case 3: v = ErgWertUz(v, iStab, x, s1, s2); break;
    case 7: v = bStab ? ErgWertN(v, iStab, x, s1, s2) : KnotWertFx(v, iStab, x, s1, s2); break;
    case 8: v = bStab ? ErgWertQy(v, iStab, x, s1, s2) : KnotWertFy(v, iStab, x, s1, s2); break;
    case 9: v = bStab ? ErgWertQz(v, iStab, x, s1, s2) : KnotWertFz(v, iStab, x, s1, s2); break;
    case 10: v = ErgWertMx(v, iStab, x, s1, s2); break;
    case 11: v = ErgWertMy(v, iStab, x, s1, s2); break;
    case 12: v = ErgWertMz(v, iStab, x, s1, s2); break;
    default: break;
  }
  // From the limit m_dGrenzwert upwards the load case contributes nothing.
  if (v >= m_dGrenzwert)
    v = 0.0;
  return v;
}

// Finds the governing combination without trying its 2^n patterns: the sign of each load case
// decides which factor goes into the maximum and which into the minimum. With G = -2.25 (1.35/1.0)
// and W = 1.8 (1.5/0), MAXS is -2.25 + 2.7 = 0.45 and MINS is -3.0375. This relies on the
// unfavourable factor being the larger one.
double C1DrovikX::SucheXZ(int iModus, int iKombArt, bool bKLED, int iKLED, const CString& sArt,
                          int iStab, double x, int iKomponente, int iSchalter1, int iSchalter2,
                          int* piKomb, CString* psKombStr)
{
  *piKomb = 0;
  if (m_Komb.mKombAnz < 1)
    return 0.0;
  // Class 6 is looked up as class 4, but the wind exclusion below tests iKLED itself and so
  // applies to 4 only.
  const int kled = iKLED == 6 ? 4 : iKLED;
  bool bHolz = false, bWind = false;
  if (bKLED) {
    const int t = m_iBemetyp[1];
    bHolz = t == 9 || t == 3 || t == 23;
    if (t == 3) {
      auto* h = dynamic_cast<C1BemessungHolz*>(m_pBemessung[1]);
      bWind = h && h->GetLaendercode() == 1 && iKLED == 4;
    }
  }
  // Mode 0 starts at zero and compares with >=, so a combination whose sums are both zero is still
  // accepted.
  double best = iModus == 1 ? -9999999.0 : iModus == 2 ? 9999999.0 : 0.0;
  // A load case's value is the same in every combination: it is taken once per search, its
  // deformation factor per combination. A query served so counts as a query all the same.
  const bool bStab = sArt.CompareNoCase("STAB") == 0;
  LastfallWerte werte;
  // whether a load case is wind, asked once per search: -1 not yet known
  signed char wind[80];
  std::memset(wind, -1, sizeof wind);
  for (int w = 1; w <= m_Komb.mKombAnz && w < C1KOMB_KOMB; ++w) {
    const SKombination* pk = m_Komb.GetKombination(w);
    if (!IsKombGewaehlt(w, pk, iKombArt))
      continue;
    const SKombination& k = *pk;
    double MAXS = 0.0, MINS = 0.0;
    char PMAX[81], PMIN[81];
    std::memset(PMAX, '0', 80);
    std::memset(PMIN, '0', 80);
    PMAX[80] = PMIN[80] = '\0';
    for (int p = 1; p <= k.Anz && k.Art != 0; ++p) {
      const int lf = k.Lf[p];
      if (lf < 0 || lf >= 80)
        continue;
      const double fo = k.ksi[p] * k.ga_o[p], fu = k.ksi[p] * k.ga_u[p];
      const bool inKlasse = !bHolz || m_Komb.IsLfInKLED(lf, kled);
      // The order of the positions matters here: if a load case outside the class with a
      // favourable factor above 0 comes first, nothing is summed and both sums stay 0. With a
      // favourable factor of 0 it is merely skipped further down.
      if (!inKlasse && fu > 0.0)
        break;  // the combination is judged on the positions before
      if (!werte.bekannt[lf]) {
        werte.wert[lf] = LastfallRohwert(lf, bStab, iStab, x, iKomponente, iSchalter1, iSchalter2);
        werte.stabAbfrage[lf] = bStab && KurvenSatzVonLf(lf) < 0;
        werte.bekannt[lf] = true;
      } else if (werte.stabAbfrage[lf]) {
        ++m_nCalcStabAufrufe;
      }
      // The stored value stays free of the deformation factor, which depends on the combination k.
      double v = werte.wert[lf];
      if (iKomponente >= 1 && iKomponente <= 6)
        v *= GetVerformungsfaktor(lf, k);
      if (bWind && wind[lf] < 0)
        wind[lf] = m_Komb.IsLfWind(lf) ? 1 : 0;
      // Excluded load cases keep '0' in both patterns, which later selects their favourable
      // factor.
      if (!inKlasse || (bWind && wind[lf] == 1)) {
        PMAX[lf] = '0';
        PMIN[lf] = '0';
        continue;
      }
      if (v > 0.0) {
        MAXS += fo * v;
        MINS += fu * v;
        PMAX[lf] = '1';
        PMIN[lf] = '0';
      } else if (v < 0.0) {
        MAXS += fu * v;
        MINS += fo * v;
        PMIN[lf] = '1';
        PMAX[lf] = '0';
      } else {
        // A load case without effect is marked unfavourable in both patterns; the sums do not
        // change.
        PMIN[lf] = '1';
        PMAX[lf] = '1';
      }
    }
    if (iModus == 0) {
      // The larger magnitude governs and keeps its sign. On a tie within the combination MINS
      // wins, value and pattern alike: 2.25 and -2.25 give -2.25 with PMIN. Between combinations
      // the later one wins, as in the other modes.
      if (std::fabs(MAXS) >= std::fabs(best) || std::fabs(MINS) >= std::fabs(best)) {
        *piKomb = w;
        best = std::fabs(MAXS) > std::fabs(MINS) ? MAXS : MINS;
        if (std::fabs(MAXS) >= std::fabs(MINS))
          *psKombStr = PMAX;
        if (std::fabs(MINS) >= std::fabs(MAXS))
          *psKombStr = PMIN;
      }
    } else if (iModus == 1) {
      if (MAXS >= best) {
        *piKomb = w;
        best = MAXS;
        *psKombStr = PMAX;
      }
    } else if (iModus == 2) {
      if (MINS <= best) {
        *piKomb = w;
        best = MINS;
        *psKombStr = PMIN;
      }
    }
  }
  // The start value must not escape as a result, so a search without a match gives 0.0; *psKombStr
  // is then left as it was.
  return *piKomb == 0 ? 0.0 : best;
}

// Cached form of the search. The key holds nothing about loads or combinations, so an entry is
// valid only while these stay unchanged. IndexDubi belongs to the key because the same question is
// asked under different situations.
double C1DrovikX::CalcXZ(int iModus, int iKombArt, CString sArt, int iStab, double x,
                         int iKomponente, int iSchalter1, int iSchalter2, int* piKomb,
                         CString* psKombStr)
{
  // The cast turns a negative number into a huge one, so a single comparison covers both bounds.
  if (static_cast<unsigned>(iStab) > 1000u)
    ThrowText("C1DrovikX::CalcXZ, unzul. Parameter iStab");
  ++m_nAufrufeCalcXZ;
  CalcXZKey key;
  key.iModus = iModus;
  key.iKombArt = iKombArt;
  key.iStab = iStab;
  // Positions are told apart to 0.0001: 1.5 and 1.50004 share the key 15000 and thus the value
  // computed first.
  key.xKey = RoundInt(x * 10000.0);
  key.iKomponente = iKomponente;
  key.iSchalter1 = iSchalter1;
  key.iSchalter2 = iSchalter2;
  key.IndexDubi = IndexDubi;
  key.sArt = sArt;
  CalcXZData d;
  if (m_CalcXZ.Lookup(key, d)) {
    *piKomb = d.iKomb;
    *psKombStr = d.KombStr;
    return d.dWert;
  }
  ++m_nBerechnungenCalcXZ;
  *piKomb = 0;
  // This exit stores nothing, so the question is computed once combinations exist.
  if (m_Komb.mKombAnz < 1)
    return 0.0;
  const double v = SucheXZ(iModus, iKombArt, false, 0, sArt, iStab, x, iKomponente, iSchalter1,
                           iSchalter2, piKomb, psKombStr);
  CalcXZData& e = m_CalcXZ[key];
  e.dWert = v;
  e.iKomb = *piKomb;
  e.KombStr = *psKombStr;
  return v;
}

// Searches within a load duration class and then evaluates the combination found afresh, so the
// result can differ from the sum that won the search. It bypasses the cache, whose key has no
// field for the class; each call therefore counts as a computation too.
double C1DrovikX::CalcXZ(int iModus, int iKombArt, int iKLED, CString sArt, int iStab, double x,
                         int iKomponente, int iSchalter1, int iSchalter2, int* piKomb,
                         CString* psKombStr)
{
  if (static_cast<unsigned>(iStab) > 1000u)
    ThrowText("C1DrovikX::CalcXZ, unzul. Parameter iStab");
  ++m_nAufrufeCalcXZ;
  ++m_nBerechnungenCalcXZ;
  SucheXZ(iModus, iKombArt, true, iKLED, sArt, iStab, x, iKomponente, iSchalter1, iSchalter2,
          piKomb, psKombStr);
  if (*piKomb == 0)
    return 0.0;
  // load cases outside the class count here with their factor by the pattern
  double r[12];
  CalcXKomb(*piKomb, *psKombStr, sArt, iStab, x, iSchalter1, iSchalter2, r);
  return iKomponente >= 1 && iKomponente <= 12 ? r[iKomponente - 1] : 0.0;
}

// Translates a running number, starting at 1, into a combination, a situation and a pattern. A
// return of 1 means the numbers are used up. A return of 0 with *piKomb = 0 means that this number
// gives no state and the caller should go on to the next; r is then not filled.
int C1DrovikX::NextSchnittgrKomb(int iNr, int iStab, double x, int iSchalter1, int iSchalter2,
                                 int* piKomb, CString* psKombStr, double r[12])
{
  if (static_cast<unsigned>(iStab) > 1000u)
    ThrowText("C1DrovikX::NextSchnittgrKomb, unzul. Parameter iStab");
  *piKomb = 0;
  psKombStr->Empty();
  // 64 bits for the state numbers: 2^n patterns per combination overflow 32 bits early
  long long vor = 0;
  int w = 0;
  long long rr = 0;
  int n = 0;
  for (int i = 1; i <= m_Komb.mKombAnz && i < C1KOMB_KOMB; ++i) {
    const SKombination& k = *m_Komb.GetKombination(i);
    if (k.Art == 0)
      continue;
    // The shift stops at 62, the highest power of two that a signed 64-bit number can hold.
    const long long p = k.Anz >= 62 ? (1LL << 62) : (1LL << (k.Anz > 0 ? k.Anz : 0));
    // Kinds 3 to 5 take one set of patterns per situation: two load cases and m_nDubi = 2 occupy 2
    // * 4 = 8 numbers.
    const long long block = (k.Art >= 3 && k.Art <= 5) ? p * m_nDubi : p;
    if (iNr > vor && iNr <= vor + block) {
      w = i;
      rr = iNr - vor;
      n = k.Anz;
      break;
    }
    vor += block;
  }
  if (w == 0)
    return 1;
  const SKombination& k = *m_Komb.GetKombination(w);
  if (k.Art >= 3 && k.Art <= 5) {
    const long long p = 1LL << (n < 62 ? n : 62);
    // Splits the rest into situation and pattern number: rr = 5 with p = 4 gives IndexDubi 1 and
    // pattern 1. IndexDubi is a member and stays set after the return, so later CalcXZ calls see
    // it.
    IndexDubi = static_cast<int>((rr - 1) / p);
    rr -= IndexDubi * p;
    // The range test has to come first, as it guards the access to m_iDubi.
    if (IndexDubi >= 5 || k.Art != m_iDubi[IndexDubi])
      return 0;
  } else {
    IndexDubi = 0;
  }
  int muster[C1KOMB_LF + 1] = {};
  if (!GetKombMuster(n, static_cast<int>(rr), muster))
    return 0;  // more load cases than a pattern holds
  // The pattern is indexed by load case number, whereas muster follows the position within the
  // combination.
  CString pattern('0', 80);
  for (int j = 1; j <= n; ++j)
    if (k.Lf[j] >= 0 && k.Lf[j] < 80)
      pattern.SetAt(k.Lf[j], muster[j] ? '1' : '0');
  // With the filter on, this query also registers the state, so asking for the same number again
  // yields *piKomb = 0.
  if (IsKombBekannt(w, pattern, iStab, x))
    return 0;
  CalcXKomb(w, pattern, "Stab", iStab, x, iSchalter1, iSchalter2, r);
  *piKomb = w;
  *psKombStr = pattern;
  return 0;
}

int C1DrovikX::NextSchnittgrKomb(int iNr, int iStab, double x, int iSchalter1, int iSchalter2,
                                 int* piKomb, CString* psKombStr, double* r1, double* r2,
                                 double* r3, double* r4, double* r5, double* r6, double* r7,
                                 double* r8, double* r9, double* r10, double* r11, double* r12)
{
  double r[12] = {};
  const int ret = NextSchnittgrKomb(iNr, iStab, x, iSchalter1, iSchalter2, piKomb, psKombStr, r);
  double* out[12] = {r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12};
  // Without a state the targets keep their old values; null pointers mark components the caller
  // does not want.
  if (*piKomb != 0)
    for (int c = 0; c < 12; ++c)
      if (out[c])
        *out[c] = r[c];
  return ret;
}

// Tells whether an equivalent state was met before at this position, and remembers it if not.
// States are compared by their effective factors, not by combination number, so two combinations
// with equal factors, kind, count and class count as one.
bool C1DrovikX::IsKombBekannt(int iKomb, CString KombStr, int iStab, double x)
{
  if (!m_bKombBekannt)
    return false;
  const SKombination* k = m_Komb.GetKombination(iKomb);
  if (!k)
    return false;
  CalcKombKey key;
  key.iStab = iStab;
  key.xKey = RoundInt(x * 10000.0);
  key.Art = k->Art;
  key.Anz = k->Anz;
  key.KLED = m_Komb.GetKombKLED(iKomb, KombStr);
  key.IndexDubi = IndexDubi;
  CString text;
  for (int p = 1; p <= k->Anz; ++p) {
    const int lf = k->Lf[p];
    const bool unguenstig = lf >= 0 && lf < KombStr.GetLength() && KombStr[lf] == '1';
    const double f = k->ksi[p] * (unguenstig ? k->ga_o[p] : k->ga_u[p]);
    CString s;
    s.Format("%4.2lf*%d + ", f, lf);
    text += s;
    // Factors are compared in thousandths: 0.6 * 1.5 becomes 900.
    if (lf >= 0 && lf < 80)
      key.f[lf] = RoundInt(f * 1000.0);
  }
  CalcKombData d;
  const bool bekannt = m_CalcKomb.Lookup(key, d);
  if (!bekannt)
    m_CalcKomb[key].Text = text;
  if (m_pDebug)
    std::fprintf(m_pDebug,
                 "%s: iKomb=%2d, KombStr=%15s, KombArt=%d,  iStab=%2d,  xl=%9d,  KLED=%d,  "
                 "indexDubi=%d : %s\n",
                 bekannt ? "Alt" : "Neu", iKomb, KombStr.Left(15).GetString(), k->Art, iStab,
                 key.xKey, key.KLED, IndexDubi, (bekannt ? d.Text : text).GetString());
  return bekannt;
}

double C1DrovikX::CalcQStelle(int iStabzug, double x, int iKomb, CString KombStr, int iTyp)
{
  int iStab;
  double xl;
  if (!Stabzug2Stab(iStabzug, x, iStab, xl))
    return 0.0;
  double r[12];
  CalcXKomb(iKomb, KombStr, "Stab", iStab, xl, 1, 1, r);
  // r starts at component 1, so r[8] is component 9 (Qz) and r[7] component 8 (Qy). A position off
  // the chain also gives 0.0.
  return iTyp == 1 ? r[8] : r[7];
}

double C1DrovikX::CalcQFeldrand(int iStabzug, double x, int iKomb, CString KombStr, int iTyp)
{
  int iStab;
  double xl;
  if (!Stabzug2Stab(iStabzug, x, iStab, xl))
    return 0.0;
  const double a = GetStabGrenze(iStabzug, iStab, 1), b = GetStabGrenze(iStabzug, iStab, 0);
  // Strictly between the two bounds there is no span end and the result is 0.0; a position exactly
  // on a bound goes on.
  if (a < x && x < b)
    return 0.0;
  const double L = CalcFeldL(iStabzug, x, iTyp);
  const double xr = 0.5 * L > xl ? 0.0 : L;
  // This second lookup replaces iStab and xl, so the shear force may come from a different member
  // than the one containing x.
  if (!Stabzug2Stab(iStabzug, xr, iStab, xl))
    return 0.0;
  double r[12];
  CalcXKomb(iKomb, KombStr, "Stab", iStab, xl, 1, 1, r);
  return iTyp == 1 ? r[8] : r[7];
}
