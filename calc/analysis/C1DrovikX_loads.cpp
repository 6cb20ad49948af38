/*
 * Breaks loads given along a chain of members down into loads on single members and nodes.
 * SetLastStrecke cuts a distributed load with TrapezAufStabzug, SetLastEinzel uses KnotAufStabzug
 * to decide between member and node, and SetLastEG builds stretches from the cross-section records
 * and hands them to SetLastStrecke. A negative chain number in the two setters addresses one
 * member directly. Stab and Stabzug must be filled beforehand, and the load case is asked from
 * m_Komb for each member concerned.
 */
#include "C1DrovikX.h"

#include "C1Exception.h"
#include "drovik.h"
#include "numeric_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Kernel load type of a distributed-load code; 0 for an unknown code.
int StreckenTyp(const CString& c)
{
  // The order is part of the mapping: the index plus 13 is the kernel type, from SLX = 13 to TMP =
  // 25. SetLastStrecke tests for 25 directly.
  static const char* codes[] = {"SLX", "SLY", "SLZ", "SGX", "SGY", "SGZ", "SPX",
                                "SPY", "SPZ", "MLX", "MLY", "MLZ", "TMP"};
  for (int i = 0; i < 13; ++i)
    if (c.CompareNoCase(codes[i]) == 0)
      return 13 + i;
  return 0;
}

// Kernel load type of a point load inside a member; 0 for an unknown code.
int PunktTyp(const CString& c)
{
  if (c.CompareNoCase("FLS") == 0)
    return 9;
  if (c.CompareNoCase("MLS") == 0)
    return 10;
  if (c.CompareNoCase("FGS") == 0)
    return 11;
  if (c.CompareNoCase("MGS") == 0)
    return 12;
  return 0;
}

} // namespace

int C1DrovikX::SetEinwirkung(int iEinw, char cArt, int Art, int KLED, const char* desc,
                             int AltGrp, bool bBrand, bool bNichtBemessen)
{
  m_Komb.SetEinwirkung(iEinw, cArt, Art, KLED, desc, AltGrp, bBrand, bNichtBemessen, false);
  return 1;
}

int C1DrovikX::SetEinwUse(int iEinw, int use)
{
  m_Komb.SetEinwUse(iEinw, use);
  return 1;
}

// Cuts a trapezoid, given in chain coordinates from c over the length l, to the part above one
// member and returns it in member coordinates. Member 4 to 8 under a load from 2 to 6 rising from
// 0 to 4 gets xLoc = 0, lLoc = 2 and values from 2 to 4. A return of 0 means no part falls on the
// member.
int C1DrovikX::TrapezAufStabzug(int iStabzug, int iFeld, double c, double l, double qa,
                                double qe, double& xLoc, double& lLoc, double& qaLoc,
                                double& qeLoc) const
{
  CheckStabzug(iStabzug, "C1DrovikX::TrapezAufStabzug");
  if (iFeld < 0 || iFeld >= DROVIKX_MAXSTAB)
    ThrowText("C1DrovikX::TrapezAufStabzug, unzul. Parameter iFeld");
  xLoc = lLoc = qaLoc = qeLoc = 0.0;
  const SStabzug& z = Stabzug[iStabzug];
  if (!z.use || !Stab[iFeld].use || !z.bStab[iFeld])
    return 0;
  const double a = z.xa[iFeld], e = z.xe[iFeld];
  // Two special lengths are resolved before the end of the load is computed: -1000 runs to the end
  // of the member and is refused where that member begins after c, -2000 runs to the end of the
  // chain.
  if (IsEqualTol(l, -1000.0)) {
    if (a > c)
      return 0;
    l = e - c;
  } else if (IsEqualTol(l, -2000.0)) {
    l = z.TL - c;
  }
  const double g = c + l;
  if (c > e || g < a)
    return 0;
  xLoc = c >= a ? c - a : 0.0;
  lLoc = (std::min(g, e) - a) - xLoc;
  // At a joint the load touches the neighbouring member with length 0, and such slivers are
  // dropped. The test also keeps a load of length 0 away from the divisions by l below.
  if (lLoc <= 0.001) {
    xLoc = lLoc = 0.0;
    return 0;
  }
  qaLoc = c < a ? qa + (qe - qa) * (a - c) / l : qa;
  qeLoc = g > e ? qa + (qe - qa) * (e - c) / l : qe;
  return 1;
}

int C1DrovikX::SetLastStrecke(int iEinw, int iStabzug, double xa, double l, double qa,
                              double qe, const char* code)
{
  const CString c(code ? code : "");
  const int typ = StreckenTyp(c);
  if (iStabzug < 0) {
    // Member 0 cannot be reached this way, because 0 already means chain 0.
    const int m = -iStabzug;
    if (m < 1 || m > 1000)
      ThrowText("C1DrovikX::SetLastStrecke, unzul. iFeld");
    if (!Stab[m].use || typ == 0)
      return 0;
    const int lf = m_Komb.GetLastfall(iEinw, m);
    // Type 25 leaves the first value slot at 0.0 and passes qa and qe one slot later.
    if (typ == 25)
      return PutLastStabStrecke(typ, lf, m, xa, l, 0.0, qa, qe);
    return PutLastStabStrecke(typ, lf, m, xa, l, qa, qe);
  }
  if (iStabzug >= DROVIKX_MAXSTABZUG)
    ThrowText("C1DrovikX::SetLastStrecke, unzul. Parameter iStabzug");
  if (typ == 0)
    return 1;
  for (int m = 0; m <= m_nMaxStab; ++m) {
    double xl, ll, ql, qr;
    if (!TrapezAufStabzug(iStabzug, m, xa, l, qa, qe, xl, ll, ql, qr))
      continue;
    const int lf = m_Komb.GetLastfall(iEinw, m);
    // Here qa and qe go on unchanged, not interpolated to the cut piece as for the other types.
    if (typ == 25)
      PutLastStabStrecke(typ, lf, m, xl, ll, 0.0, qa, qe);
    else
      PutLastStabStrecke(typ, lf, m, xl, ll, ql, qr);
  }
  return 1;
}

// Gives the node of the member at chain position x. Whether there is one is told by found alone,
// since the returned number could itself be 0.
int C1DrovikX::KnotAufStabzug(int iStabzug, int iFeld, double x, bool& found) const
{
  found = false;
  const SStabzug& z = Stabzug[iStabzug];
  if (!z.use || iFeld < 0 || iFeld >= DROVIKX_MAXSTAB || !Stab[iFeld].use || !z.bStab[iFeld])
    return 0;
  if (IsEqualTol(x, z.xa[iFeld]) || std::fabs(x - z.xa[iFeld]) < 1e-9) {
    found = true;
    return Stab[iFeld].ika;
  }
  if (IsEqualTol(x, z.xe[iFeld]) || std::fabs(x - z.xe[iFeld]) < 1e-9) {
    found = true;
    return Stab[iFeld].ike;
  }
  return 0;
}

// Returns 1 for a position inside the member, the negated node number for one at its ends, and 0
// if the load does not meet the member. xLoc is then the distance from the member start, being 0
// or L at the ends.
int C1DrovikX::EinzelAufStabzug(int iStabzug, int iFeld, double x, double& xLoc) const
{
  CheckStabzug(iStabzug, "C1DrovikX::EinzelAufStabzug");
  if (iFeld < 0 || iFeld >= DROVIKX_MAXSTAB)
    ThrowText("C1DrovikX::EinzelAufStabzug, unzul. Parameter iFeld");
  xLoc = 0.0;
  const SStabzug& z = Stabzug[iStabzug];
  if (!z.use || !Stab[iFeld].use || !z.bStab[iFeld])
    return 0;
  bool found;
  const int k = KnotAufStabzug(iStabzug, iFeld, x, found);
  if (found) {
    xLoc = k == Stab[iFeld].ika && (IsEqualTol(x, z.xa[iFeld]) || std::fabs(x - z.xa[iFeld]) < 1e-9)
               ? 0.0
               : Stab[iFeld].L;
    return -k;
  }
  if (x < z.xa[iFeld] || x > z.xe[iFeld])
    return 0;
  xLoc = x - z.xa[iFeld];
  return 1;
}

// Looks for the member that has x strictly inside it. A position on a node gives 0 and leaves
// iStab and xLoc untouched.
int C1DrovikX::EinzelAufStabzug(int iStabzug, double x, int& iStab, double& xLoc) const
{
  CheckStabzug(iStabzug, "C1DrovikX::EinzelAufStabzug");
  const SStabzug& z = Stabzug[iStabzug];
  for (int i = 1; i <= m_nMaxStab; ++i) {
    if (!z.bStab[i] || !Stab[i].use)
      continue;
    bool found;
    KnotAufStabzug(iStabzug, i, x, found);
    if (!found && z.xa[i] < x && x < z.xe[i]) {
      iStab = i;
      xLoc = x - z.xa[i];
      return 1;
    }
  }
  return 0;
}

int C1DrovikX::SetLastEinzel(int iEinw, int iStabzug, double x, double P1, double P2, double P3,
                             const char* code)
{
  if (iStabzug >= DROVIKX_MAXSTABZUG)
    ThrowText("C1DrovikX::SetLastEinzel, unzul. Parameter iStabzug");
  // Entries are numbered from 1, so 499 point loads fit.
  if (m_nEinzelLast + 1 >= 500)
    ThrowIf(true, "Dimensionierung", "C1DrovikX::SetLastEinzel");
  ++m_nEinzelLast;
  // The load is recorded before its code and position are examined, so the list also holds loads
  // that end up on no member.
  SEinzelLast& r = m_EinzelLast[m_nEinzelLast];
  r.iStabzug = iStabzug;
  r.iEinw = iEinw;
  r.Code = code ? code : "";
  r.x = x;
  r.P1 = P1;
  r.P2 = P2;
  r.P3 = P3;
  const CString c(r.Code);
  const int typ = PunktTyp(c);
  if (iStabzug < 0) {
    const int m = -iStabzug;
    if (m < 1 || m > 1000)
      ThrowText("C1DrovikX::SetLastEinzel, unzul.iFeld");
    if (!Stab[m].use || typ == 0)
      return 0;
    const int lf = m_Komb.GetLastfall(iEinw, m);
    return PutLastStabPunkt(typ, lf, m, x, P1, P2, P3);
  }
  // The first member that contains or touches x takes the load and ends the loop; the neighbour at
  // a joint is not reached.
  for (int m = 0; m <= m_nMaxStab; ++m) {
    const SStabzug& z = Stabzug[iStabzug];
    if (!z.use || !z.bStab[m] || !Stab[m].use)
      continue;
    bool onNode;
    const int k = KnotAufStabzug(iStabzug, m, x, onNode);
    if (!onNode && (x <= z.xa[m] || x >= z.xe[m]))
      continue;
    if (typ == 0)
      return 0;
    const int lf = m_Komb.GetLastfall(iEinw, m);
    if (!onNode)
      return PutLastStabPunkt(typ, lf, m, x - z.xa[m], P1, P2, P3);
    // on a node: whatever its number, the load goes to that node once
    if (typ == 9 || typ == 10)
      return SetLastFLSMLSAufKnoten(lf, iStabzug, k, P1, P2, P3, code);
    // FGS and MGS go to the node with their components unrotated, unlike FLS and MLS above.
    return PutLastKnoten(typ == 11 ? 5 : 6, lf, k, P1, P2, P3);
  }
  return 1;
}

int C1DrovikX::SetLastFLSMLSAufKnoten(int iLf, int iStabzug, int iKnot, double P1, double P2,
                                      double P3, const char* code)
{
  const CString c(code ? code : "");
  int typ = 0;
  if (c.CompareNoCase("FLS") == 0)
    typ = 5;
  else if (c.CompareNoCase("MLS") == 0)
    typ = 6;
  else if (c.CompareNoCase("TLK") == 0)
    typ = 1;
  if (typ == 0)
    ThrowText("C1DrovikX::SetLastFLSMLSAufKnoten; nur für Code 'FLS' und 'MLS'");
  double alpha, beta, gamma;
  // The components refer to the axes of the chain and are turned before they go to the node. Only
  // beta and gamma enter the rotation; alpha is fetched but left out.
  GetStabzugWinkelXZ(iStabzug, alpha, beta, gamma);
  double R[3][3];
  DrehMatrix(0.0, beta, gamma, R);
  double v[3] = {P1, P2, P3};
  DrehVektor(v, R, 3, -1);
  return PutLastKnoten(typ, iLf, iKnot, v[0], v[1], v[2]);
}

int C1DrovikX::SetLastEG(int iStabzug, int iEinw, double alpha)
{
  if (iStabzug < 0 || iStabzug >= DROVIKX_MAXSTABZUG)
    ThrowText("C1DrovikX::SetLastEG, unzul. Parameter iStabzug");
  const SStabzug& z = Stabzug[iStabzug];
  // Marks where the entries of this call begin, so that its first segment opens a new entry and
  // does not lengthen one from an earlier call.
  const int first = m_nLastEG + 1;
  double pos = 0.0, last = -1e300;
  for (int m = 0; m <= m_nMaxStab; ++m) {
    if (!z.bStab[m])
      continue;
    drovik_stab s;
    if (!RecStab(&s, m, 2))
      continue;
    const double v = z.xa[m] + Stab[m].L;
    pos = z.xa[m];
    // At least one segment is processed even if nseg is 0.
    for (int j = 0; j < std::min(std::max(s.nseg, 1), 40); ++j) {
      double end = pos + s.len[j];
      // A segment without a length, or one reaching too far, ends at the member end: a 4 m member
      // with lengths 1.5 and 0 gives 0 to 1.5 and 1.5 to 4.
      if (s.len[j] <= 0.0 || end > v)
        end = v;
      drovik_quer q;
      const double u = RecQuer(&q, s.quer[j], 2) ? q.kept136[0] : 0.0;
      if (std::fabs(u - last) > 1e-5 || m_nLastEG < first) {
        if (m_nLastEG + 1 >= 200)
          ThrowIf(true, "Dimensionierung", "C1DrovikX::SetLastEG");
        SLastEG& e = m_LastEG[++m_nLastEG];
        e.iStabzug = iStabzug;
        e.iEinw = iEinw;
        e.xa = pos;
        e.xe = end;
        e.qa = e.qe = u;
        e.Code = "SGZ";
        last = u;
      } else {
        // Equal neighbours are merged by moving xe alone, which presumes that the members follow
        // one another along the chain in index order.
        m_LastEG[m_nLastEG].xe = end;
      }
      pos = end;
    }
  }
  // The angle splits each value into SGZ and SGY: 0.5 at 30 degrees gives 0.433 and 0.25. At 0
  // degrees the SGY part falls below the 1e-4 threshold and is not set.
  const double ca = std::cos(Grad2Rad(alpha)), sa = std::sin(Grad2Rad(alpha));
  for (int i = 1; i <= m_nLastEG; ++i) {
    const SLastEG& e = m_LastEG[i];
    // Segments beyond the member end leave entries of length zero, which are passed over here.
    if (e.iStabzug != iStabzug || e.xe <= e.xa)
      continue;
    if (std::max(std::fabs(e.qa * ca), std::fabs(e.qe * ca)) > 1e-4)
      SetLastStrecke(iEinw, iStabzug, e.xa, e.xe - e.xa, e.qa * ca, e.qe * ca, "SGZ");
    if (std::max(std::fabs(e.qa * sa), std::fabs(e.qe * sa)) > 1e-4)
      SetLastStrecke(iEinw, iStabzug, e.xa, e.xe - e.xa, e.qa * sa, e.qe * sa, "SGY");
  }
  if (m_pDebug) {
    std::fprintf(m_pDebug, "\nLasten EG\n");
    for (int i = 1; i <= m_nLastEG; ++i)
      std::fprintf(m_pDebug, "Last %2d:  xa=%6.2lf, xe=%6.2lf, qa=%6.2lf, qe=%6.2lf\n", i,
                   m_LastEG[i].xa, m_LastEG[i].xe, m_LastEG[i].qa, m_LastEG[i].qe);
  }
  return 1;
}
