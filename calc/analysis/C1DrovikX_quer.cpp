// Cross-sections acting at a position of a member chain and the split of the internal forces
// onto the partial sections of a composite.
#include "C1DrovikX.h"

#include "C1Bemessung.h"
#include "C1Exception.h"
#include "drovik.h"
#include "numeric_helpers.h"

#include <cmath>

namespace {

// Linear interpolation of every interpolated value of a section: dimension values, the five
// values after hz, A, Iy and Iz; iQuer stays that of the target.
void InterpolateWerte(C1Quer& out, const C1Quer& lo, const C1Quer& hi, double o)
{
  // o is 0 at lo and 1 at hi; it is not clamped here, so a value outside that range would
  // extrapolate.
  auto lin = [o](double a, double b) { return a + (b - a) * o; };
  const int n = lo.GetWerteSize();
  for (int i = 1; i < n; ++i)
    out.SetW(i, lin(lo.W(i), hi.W(i)));  // an index beyond a value array throws
  out.hz2 = lin(lo.hz2, hi.hz2);
  out.d1 = lin(lo.d1, hi.d1);
  out.d2 = lin(lo.d2, hi.d2);
  out.d1T = lin(lo.d1T, hi.d1T);
  out.d2T = lin(lo.d2T, hi.d2T);
  out.A = lin(lo.A, hi.A);
  out.Iy = lin(lo.Iy, hi.Iy);
  out.Iz = lin(lo.Iz, hi.Iz);
}

// The glued-laminated values go from `from` towards `to` by o.
void InterpolateBSH(C1Quer& out, const C1Quer& from, const C1Quer& to, double o)
{
  auto lin = [o](double a, double b) { return a + (b - a) * o; };
  out.delta = lin(from.delta, to.delta);
  out.beta = lin(from.beta, to.beta);
  out.hap = lin(from.hap, to.hap);
  out.c = lin(from.c, to.c);
  out.r = lin(from.r, to.r);
  out.tLamelle = lin(from.tLamelle, to.tLamelle);
}

} // namespace

const C1Quer& C1DrovikX::QuerAt(int iStabzug, int iNr) const
{
  // All chains share one flat array with 100 places each and sections numbered from 1: section 3
  // of chain 2 is at index 203. Neither index is checked here.
  return m_Quer[iStabzug * DROVIKX_MAXQUER + iNr];
}

// In mode 1 the result is a status, 1 even when no section was found, so callers must look at n1
// as well. In mode 2 it is the number of sections acting at x. Outputs whose number stays 0 are
// left untouched.
int C1DrovikX::GetQuerStabzug(int iStabzug, double x, C1Quer& q1, C1Quer& q2, C1Quer& q3,
                              int& n1, int& n2, int& n3)
{
  n1 = n2 = n3 = 0;
  if (iStabzug < 0 || iStabzug > 9)
    ThrowText("C1DrovikX::GetQuerStabzug, unzul. Parameter iStabzug");
  const int n = m_nMaxQuer[iStabzug];
  const double TL = Stabzug[iStabzug].TL;

  if (m_iQuerModus == 1) {
    int lo = 0, hi = 0;
    // The first match wins, so a boundary shared by two stretches belongs to the lower number.
    // Gaps are only seen between consecutive numbers, which therefore have to follow the chain.
    for (int i = 1; i <= n && lo == 0; ++i) {
      const C1Quer& q = QuerAt(iStabzug, i);
      if ((q.xa <= x && x < q.xe) || IsEqualTol(x, q.xa) || IsEqualTol(x, q.xe)) {
        lo = hi = i;
      } else if (i + 1 <= n && q.xe < x && x < QuerAt(iStabzug, i + 1).xa) {
        lo = i;
        hi = i + 1;
      }
    }
    if (lo == 0 && n >= 1) {
      if (IsEqualTol(x, TL))
        lo = hi = n;
      else if (x == 0.0)
        lo = hi = 1;
    }
    if (lo == 0)
      return 1;  // no section here: the caller sees the number 0
    n1 = lo;
    const C1Quer& a = QuerAt(iStabzug, lo);
    const C1Quer& b = QuerAt(iStabzug, hi);
    // Different shapes cannot be interpolated; the result is 0 although n1 already names the
    // section before the gap.
    if (a.iQuer != b.iQuer)
      return 0;
    q1 = a;
    const double gap = b.xa - a.xe;
    // Inside a stretch a and b are the same section, the gap is not positive and o = 1 returns its
    // own values. In a gap from 2 m to 3 m, x = 2.25 gives o = 0.25, and depths 20 and 30 become
    // 22.5.
    const double o = gap > 1e-5 ? (x - a.xe) / gap : 1.0;
    InterpolateWerte(q1, a, b, o);
    q1.iQuer = a.iQuer;
    q1.bFirst = (o < 0.05 && a.bFirst) || (o > 0.95 && b.bFirst);
    q1.bVerH = a.bVerH || b.bVerH;
    q1.bGekruemmt = a.bGekruemmt || b.bGekruemmt;
    q1.bSattel = a.bSattel || b.bSattel;
    InterpolateBSH(q1, a, b, o);
    // The design object completes the section from its interpolated dimensions. Halfway between
    // 10/20 and 10/30 the linear Iy would be 14583, while the timber section 10/25 has 13021.
    if (m_pBemessung[1])
      m_pBemessung[1]->InitQuer(q1);
    return 1;
  }

  if (m_iQuerModus != 2)
    return 0;

  // A single section acts along the whole chain, whatever its xa and xe say.
  if (n == 1) {
    q1 = QuerAt(iStabzug, 1);
    n1 = 1;
    return 1;
  }
  int nr[4] = {0, 0, 0, 0};
  // A section ending at the chain end is lengthened by 1 mm, because the test x < xe below would
  // otherwise leave x = TL without a section.
  auto xe = [TL](const C1Quer& q) { return std::fabs(q.xe - TL) < 1e-6 ? TL + 0.001 : q.xe; };
  auto overlap = [&](int i, int j) { return xe(QuerAt(iStabzug, i)) - QuerAt(iStabzug, j).xa; };
  bool fourth = false;
  for (int i = 1; i <= n; ++i) {
    const C1Quer& q = QuerAt(iStabzug, i);
    if (xe(q) - q.xa < 1e-5 || !(q.xa - 0.001 <= x && x < xe(q)))
      continue;
    // A further section counts only if it overlaps the one accepted before it by more than 0.1 m.
    // With stretches 0 to 2.05 and 2 to 5, the 0.05 m at x = 2.01 is too little and only the first
    // is taken.
    if (nr[1] == 0)
      nr[1] = i;
    else if (nr[2] == 0 && overlap(nr[1], i) > 0.1)
      nr[2] = i;
    else if (nr[2] != 0 && nr[3] == 0 && overlap(nr[2], i) > 0.1)
      nr[3] = i;
    else if (nr[3] != 0 && overlap(nr[3], i) > 0.1)
      fourth = true;
  }
  C1Quer* out[4] = {nullptr, &q1, &q2, &q3};
  int* outNr[4] = {nullptr, &n1, &n2, &n3};
  int count = 0;
  for (int k = 1; k <= 3; ++k) {
    if (nr[k] == 0)
      continue;
    *out[k] = QuerAt(iStabzug, nr[k]);
    if (out[k]->bUebergang)
      Uebergang(iStabzug, nr[k], x, *out[k]);
    *outNr[k] = nr[k];
    ++count;
  }
  // A fourth section is only counted, not handed out, so a result of 4 comes with three filled
  // places.
  return count + (fourth ? 1 : 0);
}

// Replaces a transition section by a blend of the sections numbered just before and after it.
// Without both neighbours, with different shapes, or with neither design object 2 nor 3 set, q
// keeps its own values.
void C1DrovikX::Uebergang(int iStabzug, int k, double x, C1Quer& q)
{
  const int n = m_nMaxQuer[iStabzug];
  if (!(m_pBemessung[2] || m_pBemessung[3]) || k < 2 || k + 1 > n)
    return;
  const C1Quer& prev = QuerAt(iStabzug, k - 1);
  const C1Quer& self = QuerAt(iStabzug, k);
  const C1Quer& next = QuerAt(iStabzug, k + 1);
  if (prev.iQuer != next.iQuer)
    return;
  const double len = self.xe - self.xa;
  // For a transition from 2 m to 3 m, x = 2.5 gives e = 0.5; neighbours of depth 20 and 30 yield
  // 25, and the transition's own depth plays no part.
  const double e = len > 1e-5 ? (x - self.xa) / len : 1.0;
  InterpolateWerte(q, prev, next, e);
  q.iQuer = prev.iQuer;
  q.bFirst = (e < 0.02 && q.bFirst) || (e > 0.98 && next.bFirst);
  q.bVerH = q.bVerH || next.bVerH;
  q.bGekruemmt = q.bGekruemmt || next.bGekruemmt;
  q.bSattel = q.bSattel || next.bSattel;
  const C1Quer from(q);
  InterpolateBSH(q, from, next, e);
  if (m_pBemessung[1])
    m_pBemessung[1]->InitQuer(q);
}

// The third section is dropped but still counted, so the result can exceed the two places
// returned.
int C1DrovikX::GetQuerStabzugAt(int iStabzug, double x, C1Quer& q1, C1Quer& q2, int& n1,
                                int& n2)
{
  C1Quer q3;
  int n3 = 0;
  return GetQuerStabzug(iStabzug, x, q1, q2, q3, n1, n2, n3);
}

C1Quer C1DrovikX::GetQuer(int iStabzug, double x, int iQuerNr)
{
  if (iStabzug < 0 || iStabzug > 9)
    ThrowText("C1DrovikX::GetQuer, unzul. Parameter iStabzug");
  if (iQuerNr > 3)
    ThrowText("C1DrovikX::GetQuer, unzul. Parameter iQuerNr");
  // A number below 1 gives a default section, as does a place that holds no section at x; only
  // numbers above 3 throw.
  if (iQuerNr < 1)
    return C1Quer();
  C1Quer q[3];
  int nr[3];
  GetQuerStabzug(iStabzug, x, q[0], q[1], q[2], nr[0], nr[1], nr[2]);
  return q[iQuerNr - 1];
}

double C1DrovikX::GetQuerA(int z, double x, int nr) { return GetQuer(z, x, nr).A; }
double C1DrovikX::GetQuerIy(int z, double x, int nr) { return GetQuer(z, x, nr).Iy; }
double C1DrovikX::GetQuerIz(int z, double x, int nr) { return GetQuer(z, x, nr).Iz; }
double C1DrovikX::GetQuerH(int z, double x, int nr) { return GetQuer(z, x, nr).GetH(); }
double C1DrovikX::GetQuerB(int z, double x, int nr) { return GetQuer(z, x, nr).GetB(); }

double C1DrovikX::GetUeberlappung(int iStabzug, int b, int c) const
{
  CheckStabzug(iStabzug, "C1DrovikX::GetUeberlappung");
  if (b <= 0 || c <= 0 || b >= DROVIKX_MAXQUER || c >= DROVIKX_MAXQUER || b == c)
    return 0.0;
  // The lower number is taken as the one lying first, so the order of b and c does not matter. A
  // negative result is the length of a gap.
  if (b < c)
    return QuerAt(iStabzug, b).xe - QuerAt(iStabzug, c).xa;
  return QuerAt(iStabzug, c).xe - QuerAt(iStabzug, b).xa;
}

// Each t array receives the shares of the three partial sections in one internal force, the
// modulus ratio to the first section weighting the stiffnesses.
void C1DrovikX::CalcTeilSchnittgr(int iStabzug, double x, double t1[3], double t2[3],
                                  double t3[3], double t4[3], double t5[3], double t6[3],
                                  double* V1, double* V2, double* V3, double* V4, double* V5)
{
  const char* place = "C1DrovikX::CalcTeilSchnittgr";
  C1Quer q[3];
  int nr[3];
  const int anz = GetQuerStabzug(iStabzug, x, q[0], q[1], q[2], nr[0], nr[1], nr[2]);
  ThrowIf(anz == 0, "iQuerAnz=0", place);
  ThrowIf(nr[0] == 0, "iq1=0", place);
  bool any = m_bTeilQuer[0];
  for (bool b : m_bTeilSchnitgr)
    any = any || b;
  ThrowIf(!any, "Teilquershnitt1 deaktiv-->m_bTeilSchnitgr..>0", place);

  double* t[6] = {t1, t2, t3, t4, t5, t6};
  auto unit = [](double* v) {
    v[0] = 1.0;
    v[1] = v[2] = 0.0;
  };
  // Without partial sections the first one carries everything; V3 to V5 keep the caller's values.
  if (m_iQuerModus != 2) {
    for (double* v : t)
      unit(v);
    *V1 = 0.0;
    *V2 = 0.0;
    return;
  }

  const bool has[3] = {true, nr[1] != 0, nr[2] != 0};
  double E[3] = {0.0, 0.0, 0.0};
  for (int k = 0; k < 3; ++k) {
    if (!has[k])
      continue;
    drovik_mate m;
    InitMateRec(m);
    if (RecMate(&m, q[k].iMate, 2))
      E[k] = m.E;
  }
  // Moduli 11000 and 13200 give a ratio of 1.2. An unknown material leaves 0, which also avoids
  // dividing by a zero first modulus.
  const double r[3] = {1.0, E[0] != 0.0 && has[1] ? E[1] / E[0] : 0.0,
                       E[0] != 0.0 && has[2] ? E[2] / E[0] : 0.0};
  auto bem = [this](const C1Quer& c) -> C1Bemessung* {
    return c.iMate >= 1 && c.iMate <= 3 ? m_pBemessung[c.iMate] : nullptr;
  };

  C1Quer comp(q[0]);
  double o[3] = {0.0, 0.0, 0.0};
  if (has[1] || has[2]) {
    // o receives each section's part of the composite Iy, with the modulus ratio already included;
    // that is why V4 and V5 divide by it again.
    comp.Iy = comp.CalcVerbund(has[1] ? &q[1] : nullptr, has[2] ? &q[2] : nullptr, bem(q[0]),
                               has[1] ? bem(q[1]) : nullptr, has[2] ? bem(q[2]) : nullptr, &o[0],
                               &o[1], &o[2], m_bTeilQuer[0], m_bTeilQuer[1], m_bTeilQuer[2]);
  } else {
    o[0] = comp.Iy;
  }
  // a partial section switched off carries practically nothing
  double A[3], Iz[3], Ix[3];
  for (int k = 0; k < 3; ++k) {
    const C1Quer& c = k == 0 ? comp : q[k];
    A[k] = c.A;
    Iz[k] = c.Iz;
    Ix[k] = c.Ix;
    // The token value instead of 0 keeps the sums below from vanishing when sections are switched
    // off.
    if (has[k] && !m_bTeilQuer[k])
      A[k] = Iz[k] = Ix[k] = o[k] = 0.001;
  }

  auto triple = [&](double* out, const double v[3], bool partners) {
    double w[3] = {v[0], 0.0, 0.0};
    for (int k = 1; k < 3; ++k)
      if (has[k])
        w[k] = v[k] * r[k];
    // Areas 240 and 40 with ratio 1.2 weigh 240 and 48, so the shares are 240/288 and 48/288.
    const double sum = w[0] + (partners ? w[1] + w[2] : 0.0);
    if (sum == 0.0) {  // no stiffness at all: everything on the first section
      unit(out);
      return;
    }
    for (int k = 0; k < 3; ++k)
      out[k] = w[k] / sum;
  };
  triple(t1, A, m_bTeilSchnitgr[0]);
  triple(t2, Iz, m_bTeilSchnitgr[5]);
  triple(t6, Iz, m_bTeilSchnitgr[5]);
  triple(t4, Ix, m_bTeilSchnitgr[3]);
  if (comp.Iy != 0.0) {
    for (int k = 0; k < 3; ++k)
      t3[k] = t5[k] = o[k] / comp.Iy;
  } else {
    unit(t3);
    unit(t5);
  }

  // V1 and V2 are written only when their switch is on; otherwise the caller's value stays.
  if (m_bTeilSchnitgr[4])
    *V1 = comp.zVerbund;
  if (m_bTeilSchnitgr[5])
    *V2 = comp.yVerbund;
  *V3 = o[0];
  *V4 = has[1] && r[1] != 0.0 ? o[1] / r[1] : 0.0;
  *V5 = has[2] && r[2] != 0.0 ? o[2] / r[2] : 0.0;

  // This has to come last: it overrides the shares computed above for each force whose split is
  // switched off.
  for (int i = 0; i < 6; ++i)
    if (!m_bTeilSchnitgr[i])
      unit(t[i]);
}
