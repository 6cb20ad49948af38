// C1Dach: the state lines of every component and action, the utilisation lines and the support
// reactions per action and action group, as the report and the result nodes read them.
#include "C1Dach.h"

#include "C1BemessungDIN1052_1.h"
#include "C1BemessungEC5.h"
#include "C1DrovikXX.h"
#include "C1Exception.h"
#include "numeric_helpers.h"
#include "wind_actions.h"

#include <algorithm>
#include <cmath>

// Walks the result locations the analysis left on each member chain and copies forces, deflection
// and utilisation into line arrays, then answers queries for one support or one place straight
// from the analysis object. CalcZustandsLinien needs finished results and the reinforcement
// numbers SetQuerschnitte stored in m_QuerZusVonQuer. GetAuflExtrem sits on top of
// GetAuflExtremEinw for the groups of single actions and calls the analysis itself for the other
// kinds, and FormatAuflWert turns its numbers into report text. Both reaction queries turn the
// horizontal sign on the right rafter, so that the two rafters share one direction.
void C1Dach::CalcZustandsLinien()
{
  C1DrovikX& d = *m_pDrovik;
  C1Komb& komb = d.m_Komb;
  if (komb.mEinwAnz < 0)
    return;
  const int nZus = std::min(m_pInput->m_nQuerZus, 10);
  // Index 0 is the envelope and real actions start at 1. The limit respects both the line slots
  // and the action list: with 12 entries in m_Einw, i ends at 11 at the latest.
  const int iMax = std::min(kZustandsEinw - 1, static_cast<int>(komb.m_Einw.size()) - 1);
  for (int i = 0; i <= iMax; ++i) {
    if (i > 0) {
      SEinwirkung e;
      if (!komb.GetEinwirkung(i, e) || !e.use)
        continue;
    }
    for (int j = 1; j <= m_nBauteile && j < DROVIKX_MAXSTABZUG; ++j) {
      if (!IsBauteilVorhanden(j))
        continue;
      SOrt o;
      int k = 0;
      // k goes up in the loop header, so a location skipped below still uses up its number. The
      // same k therefore means the same location in the lines of all actions.
      for (int r = d.GetOrt(j, "Begin", o); r > 0; r = d.GetOrt(j, "Next", o), ++k) {
        int m = 0;
        double xl = 0.0;
        if (!d.Stabzug2Stab(j, o.x, m, xl))
          continue;
        const SOrtErgebnis& E = o.Ergebnis;
        double vmax[4], vmin[4];
        // The envelope is already stored with the location, whereas a single action has to be
        // evaluated at member m and its local position xl.
        if (i == 0) {
          vmax[0] = E.ZustandEMax.N;
          vmax[1] = E.ZustandEMax.Qz;
          vmax[2] = E.ZustandEMax.My;
          vmax[3] = E.VerformungMax.dz;
          vmin[0] = E.ZustandEMin.N;
          vmin[1] = E.ZustandEMin.Qz;
          vmin[2] = E.ZustandEMin.My;
          vmin[3] = E.VerformungMin.dz;
        } else {
          double r1[12], r2[12];
          d.CalcXEinw(i, "max", "stab", m, xl, 1, 1, r1);
          d.CalcXEinw(i, "min", "stab", m, xl, 1, 1, r2);
          const int idx[4] = {6, 8, 10, 2};  // N, Qz, My, uz
          for (int c = 0; c < 4; ++c) {
            vmax[c] = r1[idx[c]];
            vmin[c] = r2[idx[c]];
          }
        }
        vmax[3] *= 1000.0;  // mm
        vmin[3] *= 1000.0;
        for (int c = 0; c < 4; ++c) {
          // Quantities 0 to 3 hold the maxima and 4 to 7 the minima in the same order, so the
          // smallest My is quantity 4 + 2 = 6.
          m_ZustandsLinien[ZustandsLinienIndex(c, j, i)].SetPunkt(k, o.x, vmax[c]);
          m_ZustandsLinien[ZustandsLinienIndex(4 + c, j, i)].SetPunkt(k, o.x, vmin[c]);
        }
        if (i != 0)
          continue;
        m_ZustandsLinienA[j].SetPunkt(
            k, o.x, MaxOf(3, E.Span1.AusnGx, E.Span1.AusnStabi, E.Span1.AusnTau));
        m_ZustandsLinienB[j].SetPunkt(k, o.x, E.Span1.AusnF);
        for (int l = 0; l < nZus; ++l)
          m_ZustandsLinienC[10 * j + l].SetPunkt(k, o.x, 0.001);
        // the reinforcement sections at the location: the first one's utilisations stand in
        // the second part of the result, the next one's in the third
        C1Quer q[3];
        int n[3] = {};
        d.GetQuerStabzug(j, o.x, q[0], q[1], q[2], n[0], n[1], n[2]);
        const SAusnutzung* part[2] = {&E.Span2, &E.Span3};
        int used = 0;
        for (int s = 0; s < 3 && used < 2; ++s) {
          if (n[s] <= 0 || n[s] >= static_cast<int>(m_QuerZusVonQuer.size()))
            continue;
          // SetQuerschnitte numbers the reinforcements after the sections of all components: with
          // 12 of those, the first reinforcement is number 13 and maps back to l = 0. A number
          // that maps to no reinforcement is passed over without using up a result part.
          const int l = m_QuerZusVonQuer[n[s]];
          if (l < 0 || l >= nZus)
            continue;
          const SAusnutzung& a = *part[used++];
          if (m_pInput->m_QuerZus[l].bauteil == j)
            m_ZustandsLinienC[10 * j + l].SetPunkt(k, o.x, std::max(a.AusnGx, a.AusnTau));
        }
      }
    }
  }
}

// Gives the extreme horizontal (7) and vertical (9) reaction of one action at a support node. A
// node that is no support returns 0 with all four values zero; an action number out of range
// throws.
int C1Dach::GetAuflExtremEinw(int iKnot, int iEinw, double& max7, double& min7, double& max9,
                              double& min9)
{
  // every action that exists, the man loads included
  if (iEinw < 0 || iEinw >= C1KOMB_EINW)
    throw C1Exception("Parameter iEinw", "C1Dach::GetAuflExtremEinw");
  max7 = min7 = max9 = min9 = 0.0;
  C1DrovikX& d = *m_pDrovik;
  if (!d.IsAufl(iKnot))
    return 0;
  // Action 0 stands for the envelope, which the analysis addresses as -1 for the maximum and -2
  // for the minimum.
  const int eMax = iEinw == 0 ? -1 : iEinw, eMin = iEinw == 0 ? -2 : iEinw;
  max7 = d.CalcKnotEinw(eMax, "max", iKnot, 1, 1, 7);
  min7 = d.CalcKnotEinw(eMin, "min", iKnot, 1, 1, 7);
  max9 = d.CalcKnotEinw(eMax, "max", iKnot, 1, 1, 9);
  min9 = d.CalcKnotEinw(eMin, "min", iKnot, 1, 1, 9);
  // Turning the sign also swaps the extremes: a maximum of 3 and a minimum of -5 become 5 and -3.
  // The old maximum has to be kept in a, since max7 is overwritten first.
  if (GetBauteilVonAuflager(iKnot) == 2) {
    const double a = max7;
    max7 = -min7;
    min7 = -a;
  }
  return 1;
}

CString C1Dach::FormatAuflWert(const CString& sKomb, double v, bool bKLED, int iKomb)
{
  // Values that count as zero print as a centred dash and carry no load duration class.
  if (std::fabs(v) <= 0.001)
    return CString("\\qc - ");
  CString s;
  if (!bKLED) {
    s.Format("%10.2lf", v);
    return s;
  }
  const C1Komb& komb = m_pDrovik->m_Komb;
  int kled = komb.GetKombKLED(iKomb, sKomb);
  // The printed classes leave room for short wind: class 4 with such wind prints as 5, so the
  // plain class 5 moves up to 6. The else keeps a value from being shifted twice.
  if (kled == 5)
    kled = 6;
  else if (kled == 4 && komb.IsWindKurz(iKomb, sKomb) && m_pInput->m_iLaendercode == 1)
    kled = 5;
  s.Format("%10.2lf (%d)", v, kled);
  return s;
}

// Fills the extremes and their texts for one kind: 1 to 7 are groups of single actions, 8 to 11
// characteristic extremes for a choice of snow and wind zone, and 12 the design combinations. It
// returns 0 with empty texts if the node is no support.
int C1Dach::GetAuflExtrem(int iKnot, int iEinwArt, double dTeiler, double& max7, double& min7,
                          double& max9, double& min9, CString& sMin7, CString& sMax7,
                          CString& sMin9, CString& sMax9)
{
  if (iEinwArt < 0 || iEinwArt > 12)
    throw C1Exception("Parameter iEinwArt", "C1Dach::GetAuflExtrem");
  max7 = min7 = max9 = min9 = 0.0;
  sMin7 = sMax7 = sMin9 = sMax9 = CString();
  C1DrovikX& d = *m_pDrovik;
  if (!d.IsAufl(iKnot))
    return 0;
  const bool rechts = GetBauteilVonAuflager(iKnot) == 2;
  CString kMin7, kMax7, kMin9, kMax9;  // governing action names or combination texts
  int cMin7 = 0, cMax7 = 0, cMin9 = 0, cMax9 = 0;
  bool klasse = false;

  auto inGroup = [](int g, int e) {
    const WindEinwDef* w = FindWindEinw(e);
    switch (g) {
    case 1: return e == 1;
    case 2: return e == 2 || (e >= 21 && e <= 26);
    case 3: return e >= 3 && e <= 5;
    case 4: return e >= 18 && e <= 20;
    case 5: return w != nullptr;
    case 6: return w && w->iZone == 2;
    case 7: return w && w->iZone == 1;
    default: return false;
    }
  };
  if (iEinwArt >= 1 && iEinwArt <= 7) {
    // The group result is the worst single action and not a sum: reactions of 3.0 and 4.5 give
    // 4.5. The start values lie far outside so that the first action replaces them, and any keeps
    // them from being returned when no action of the group is in use.
    double a7 = -99999.0, i7 = 99999.0, a9 = -99999.0, i9 = 99999.0;
    bool any = false;
    for (int e = 1; e < C1KOMB_EINW; ++e) {
      SEinwirkung ew;
      if (!inGroup(iEinwArt, e) || !d.m_Komb.GetEinwirkung(e, ew) || !ew.use)
        continue;
      double x7, n7, x9, n9;
      // The values come back with the right rafter's sign already turned, so this branch must not
      // turn it again.
      GetAuflExtremEinw(iKnot, e, x7, n7, x9, n9);
      any = true;
      if (x7 > a7) { a7 = x7; kMax7 = ew.desc; }
      if (n7 < i7) { i7 = n7; kMin7 = ew.desc; }
      if (x9 > a9) { a9 = x9; kMax9 = ew.desc; }
      if (n9 < i9) { i9 = n9; kMin9 = ew.desc; }
    }
    if (any) {
      max7 = a7;
      min7 = i7;
      max9 = a9;
      min9 = i9;
    }
  } else if (iEinwArt >= 8 && iEinwArt <= 11) {
    // the characteristic extreme over all actions, the other zone's wind and the other snow
    // left out; the analysis lets each exclusion group (the snow distributions, the wind
    // directions and zones, the man loads) act once with its governing action
    CArray<int, int> aus;
    aus.SetSize(C1KOMB_EINW);
    for (int e = 0; e < C1KOMB_EINW; ++e) {
      const WindEinwDef* w = FindWindEinw(e);
      const bool edge = w && w->iZone == 1, middle = w && w->iZone == 2;
      bool x = false;
      switch (iEinwArt) {
      case 8: x = (e >= 18 && e <= 20) || edge; break;
      case 9: x = (e >= 18 && e <= 20) || middle; break;
      case 10: x = (e >= 3 && e <= 5) || edge; break;
      default: x = (e >= 3 && e <= 5) || middle; break;
      }
      // A 1 leaves the action out. Kind 8, for example, drops actions 18 to 20 and the wind of
      // zone 1, and so keeps 3 to 5 and the wind of zone 2.
      aus[e] = x ? 1 : 0;
    }
    max7 = d.CalcKnotEinw(-1, "max", iKnot, 1, 1, 7, &aus);
    min7 = d.CalcKnotEinw(-2, "min", iKnot, 1, 1, 7, &aus);
    max9 = d.CalcKnotEinw(-1, "max", iKnot, 1, 1, 9, &aus);
    min9 = d.CalcKnotEinw(-2, "min", iKnot, 1, 1, 9, &aus);
    if (rechts) {
      const double a = max7;
      max7 = -min7;
      min7 = -a;
    }
  } else if (iEinwArt == 12) {
    // the design combinations: each value labelled with the class of the load cases that act
    // in it, from the pattern of its governing combination
    C1Komb& k = d.m_Komb;
    double a7 = -99999.0, i7 = 99999.0, a9 = -99999.0, i9 = 99999.0;
    bool any = false;
    for (int c = 1; c <= k.mKombAnz; ++c) {
      if (k.IsBrandKomb(c))
        continue;
      double r1[12], r2[12];
      if (!d.CalcXKomb(c, "max", "KNOT", iKnot, 0.0, 1, 1, r1) ||
          !d.CalcXKomb(c, "min", "KNOT", iKnot, 0.0, 1, 1, r2))
        continue;
      // The result array counts from 0, so r[6] and r[8] are the reactions that CalcXKombMuster
      // calls 7 and 9.
      double x7 = r1[6], n7 = r2[6];
      if (rechts) {
        x7 = -r2[6];
        n7 = -r1[6];
      }
      any = true;
      // The strict comparison keeps the first of several equal combinations as the governing one.
      if (x7 > a7) { a7 = x7; cMax7 = c; }
      if (n7 < i7) { i7 = n7; cMin7 = c; }
      if (r1[8] > a9) { a9 = r1[8]; cMax9 = c; }
      if (r2[8] < i9) { i9 = r2[8]; cMin9 = c; }
    }
    if (any) {
      max7 = a7;
      min7 = i7;
      max9 = a9;
      min9 = i9;
    }
    // on the right rafter the local horizontal direction turns the sign over
    kMax7 = d.CalcXKombMuster(cMax7, rechts ? "min" : "max", "KNOT", iKnot, 0.0, 1, 1, 7);
    // On the right rafter min7 came from the "max" run with its sign turned, so its pattern has to
    // come from that run too; otherwise the class would describe the load cases of the other
    // extreme.
    kMin7 = d.CalcXKombMuster(cMin7, rechts ? "max" : "min", "KNOT", iKnot, 0.0, 1, 1, 7);
    kMax9 = d.CalcXKombMuster(cMax9, "max", "KNOT", iKnot, 0.0, 1, 1, 9);
    kMin9 = d.CalcXKombMuster(cMin9, "min", "KNOT", iKnot, 0.0, 1, 1, 9);
    klasse = true;
  }
  // Dividing before formatting makes the texts show the divided values and applies the zero limit
  // to them: 12 with a divisor of 0.8 prints 15.00. A divisor of 0.001 or less leaves the values
  // as they are.
  if (dTeiler > 0.001) {
    max7 /= dTeiler;
    min7 /= dTeiler;
    max9 /= dTeiler;
    min9 /= dTeiler;
  }
  sMin7 = FormatAuflWert(kMin7, min7, klasse, cMin7);
  sMax7 = FormatAuflWert(kMax7, max7, klasse, cMax7);
  sMin9 = FormatAuflWert(kMin9, min9, klasse, cMin9);
  sMax9 = FormatAuflWert(kMax9, max9, klasse, cMax9);
  return 1;
}

// Finds the kmod of the section at place iQuer (1 to 3) at x from its material's design object.
// Without such a section, or with a design code that is not one of the three handled, the result
// is the neutral factor 1.0.
double C1Dach::GetKmodOrt(int iStabzug, double x, int iQuer, int iKomb, const CString& sKomb)
{
  C1DrovikX& d = *m_pDrovik;
  C1Quer q[3];
  int n[3] = {};
  if (iQuer < 1 || iQuer > 3 || d.GetQuerStabzug(iStabzug, x, q[0], q[1], q[2], n[0], n[1], n[2]) < iQuer)
    return 1.0;
  const int mate = std::clamp(q[iQuer - 1].iMate, 1, 3);
  C1Bemessung* b = d.m_pBemessung[mate];
  if (!b)
    return 1.0;
  auto* h = dynamic_cast<C1BemessungHolz*>(b);
  const int art = h ? h->GetHolzArt() : 1;
  const int code = b->Bemetyp;
  if (code != 9 && code != 3 && code != 23)
    return 1.0;
  const int nkl = m_pInput->nutzKlasse;
  // This is the class as the combination object counts it; the shift to 5 and 6 in FormatAuflWert
  // is for printing only.
  const int kled = d.m_Komb.GetKombKLED(iKomb, sKomb);
  switch (code) {
  case 9:
    return C1BemessungDIN1052_1::Calc_kMod(nkl, kled, art);
  case 3: {
    const bool wind = m_pInput->m_iBemetyp == 3 && m_pInput->m_iLaendercode == 1 &&
                      d.m_Komb.IsWindKurz(iKomb, sKomb);
    return C1BemessungEC5::Calc_kMod(nkl, kled, art, wind ? 1 : 0);
  }
  case 23:
    return C1BemessungEC5::Calc_kMod(nkl, kled, art, 0);
  default:
    return 1.0;
  }
}

// Returns the largest horizontal reaction where a collar beam meets the left or right rafter. The
// connection is found by the index i1 and node number that BuildRoofSystem writes into the
// rafters' support lists, so the system has to be built first.
double C1DrovikX::CalcKehlbalkenLagerung(int iKehlbalken, char cOrt, int iEinw)
{
  const char* place = "C1DrovikX::CalcKehlbalkenLagerung";
  if (iKehlbalken != 1 && iKehlbalken != 2)
    throw C1Exception("C1DrovikX::CalcKehlbalkenLagerung; Parameter iBauteil", place);
  if (cOrt != 'L' && cOrt != 'R')
    throw C1Exception("C1DrovikX::CalcKehlbalkenLagerung; Parameter Ort", place);
  // the roof input comes with the roof's analysis only
  auto* roof = dynamic_cast<C1DrovikXX*>(this);
  const C1DachInput* in = roof ? roof->m_pInput : nullptr;
  if (!in || in->m_iDachtyp != 5)
    throw C1Exception("C1DrovikX::CalcKehlbalkenLagerung; falscher Dachtyp", place);
  const int k = cOrt == 'L' ? 1 : 2;
  const auto& A = in->m_Bauteile[k].Auflager;
  for (int i = 0; i < A.GetSize(); ++i)
    if (A[i].i1 == iKehlbalken)
      return CalcKnotEinw(iEinw, "max", A[i].iKnoten, 1, 1, 7);
  throw C1Exception("C1DrovikX::CalcKehlbalkenLagerung; Kehlbalkenauflager nicht gefunden",
                    place);
}
