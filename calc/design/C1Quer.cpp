/*
 * Copies, measures, turns and combines cross-sections whose dimensions sit in one array of
 * numbered values. What an index means depends on the material group of Bemetyp and then on the
 * shape code, so the queries for width, depth and centroid branch on the group first. The
 * composite calculation lets the design objects complete the sections, then builds on those
 * queries and stores the common centroid in the section.
 */
#include "C1Quer.h"

#include "C1Bemessung.h"
#include "C1Exception.h"

#include <algorithm>
#include <cmath>

C1Quer::C1Quer() : C1Quer(81) {}

C1Quer::C1Quer(int n)
{
  nWerte = n;
  m_Werte.SetSize(n > 0 ? n : 0);
}

// Delegating sizes the array first; the assignment copies the rest, including the merge for
// profile family 81.
C1Quer::C1Quer(const C1Quer& other) : C1Quer(other.nWerte)
{
  *this = other;
}

C1Quer::~C1Quer() = default;

void C1Quer::Reset()
{
  const int n = nWerte;
  *this = C1Quer(n);
}

// Copy construction and Reset both go through this list. A field added to the class but not here
// would start at its default in copies and keep its old value after Reset.
C1Quer& C1Quer::operator=(const C1Quer& o)
{
  if (this == &o)
    return *this;
  nWerte = o.nWerte;
  Name = o.Name;
  Gruppe = o.Gruppe;
  DBPath = o.DBPath;
  xa = o.xa;
  xe = o.xe;
  e = o.e;
  al = o.al;
  dIter1 = o.dIter1;
  dIter2 = o.dIter2;
  iQuer = o.iQuer;
  // a source with fewer values than it claims is an invalid argument
  if (o.m_Werte.GetSize() < nWerte)
    AfxThrowInvalidArgException();
  m_Werte.SetSize(nWerte > 0 ? nWerte : 0);
  for (int i = 0; i < nWerte; ++i)
    m_Werte[i] = o.m_Werte[i];
  cFlag1 = o.cFlag1;
  iStuetzenTyp = o.iStuetzenTyp;
  bDruckglied = o.bDruckglied;
  iQuerBeton1 = o.iQuerBeton1;
  iQuerBeton2 = o.iQuerBeton2;
  dQuerBeton1 = o.dQuerBeton1;
  dQuerBeton2 = o.dQuerBeton2;
  hz = o.hz;
  hz2 = o.hz2;
  d1 = o.d1;
  d2 = o.d2;
  d1T = o.d1T;
  d2T = o.d2T;
  tKerbe = o.tKerbe;
  A = o.A;
  A2 = o.A2;
  Iy = o.Iy;
  Iz = o.Iz;
  Ix = o.Ix;
  Wy = o.Wy;
  Wz = o.Wz;
  Wt = o.Wt;
  gLaenge = o.gLaenge;
  zVerbund = o.zVerbund;
  yVerbund = o.yVerbund;
  IyVerbund = o.IyVerbund;
  iProf = o.iProf;
  Nachweis = o.Nachweis;
  ProfAchse = o.ProfAchse;
  ProfNr = o.ProfNr;
  Bemetyp = o.Bemetyp;
  iMate = o.iMate;
  iBemDim = o.iBemDim;
  bMin = o.bMin;
  hMin = o.hMin;
  hProfData = o.hProfData;
  iFrei1 = o.iFrei1;
  iFrei2 = o.iFrei2;
  nTeile = o.nTeile;
  iSeite = o.iSeite;
  dFrei = o.dFrei;
  aTeile = o.aTeile;
  iFrei3 = o.iFrei3;
  bUebergang = o.bUebergang;
  bFirst = o.bFirst;
  bVerH = o.bVerH;
  bGekruemmt = o.bGekruemmt;
  bSattel = o.bSattel;
  delta = o.delta;
  beta = o.beta;
  hap = o.hap;
  c = o.c;
  r = o.r;
  tLamelle = o.tLamelle;
  // welded profiles of family 81 are merged into one flange and one web value
  if ((Bemetyp == 2 || Bemetyp == 5) && iProf == 81) {
    // The maxima must be taken before their sources are cleared. With 20, 15 and 1 in values 10,
    // 11 and 15, value 15 becomes 20; copying the copy gives 20 again, because the cleared values
    // are 0.
    m_Werte[15] = std::max({m_Werte[10], m_Werte[11], m_Werte[15]});
    m_Werte[12] = std::max({m_Werte[12], m_Werte[13], m_Werte[14]});
    m_Werte[10] = m_Werte[11] = m_Werte[13] = m_Werte[14] = 0.0;
  }
  return *this;
}

// The three groups share no code, so at most one of these tests is true; 0 belongs to none and is
// handled separately.
bool C1Quer::IsBeton(int b)
{
  return b == 1 || b == 4 || b == 7 || b == 11 || b == 21;
}

bool C1Quer::IsStahl(int b)
{
  return b == 2 || b == 5 || b == 8 || b == 12 || b == 22;
}

bool C1Quer::IsHolz(int b)
{
  return b == 3 || b == 6 || b == 9 || b == 13 || b == 23;
}

namespace
{
enum class Query { B, H, Bmin };

double ConcreteDim(const C1Quer& q, Query k, bool noMaterial)
{
  auto w = [&](int i) { return q.W(i); };
  switch (q.iQuer) {
    case 0:
      return 0.0;
    case 1:
    case 11:
      return k == Query::B ? w(1) : w(2);
    case 2:
      // Values 1 to 5 of 30, 40, 60, 10 and 20 give a width of 60, a depth of 40 + 10 + 20 = 70
      // and a minimum width of 30.
      if (k == Query::B)
        return std::max(w(1), w(3));
      if (k == Query::H)
        return w(2) + w(4) + w(5);
      return std::min(w(1), w(3));
    case 3:
      if (k == Query::B)
        return w(1) + w(4) + w(6);
      return k == Query::H ? w(2) : w(1);
    case 4:
      if (k == Query::B)
        return std::max(w(1), w(6));
      if (k == Query::H)
        return w(2) + w(3) + w(5) + w(7) + w(8);
      return w(4);
    case 5:
      if (k == Query::B)
        return std::max(w(1) + w(2), w(3) + w(4));
      if (k == Query::H)
        return w(5);
      return std::min(w(1) + w(2), w(3) + w(4));
    case 6:
      // Regular hexagon with side W(1), 0.866 being √3/2: a side of 20 gives 40 by 34.64.
      if (k == Query::B)
        return 2.0 * w(1);
      if (k == Query::H)
        return 2.0 * w(1) * 0.866;
      return noMaterial ? 0.0 : w(1);
    case 7:
      return w(1);
    default:
      return 0.0;
  }
}

double Dim(const C1Quer& q, Query k)
{
  const int b = q.Bemetyp;
  if (b == 0 || C1Quer::IsBeton(b))
    return ConcreteDim(q, k, b == 0);
  if (C1Quer::IsStahl(b)) {
    // A round tube has no flange width to read, so the diameter in value 12 answers all three
    // questions.
    if (q.iProf == 51)
      return q.W(12);
    if (k == Query::B)
      return std::max(q.W(10), q.W(11));
    return k == Query::H ? q.W(12) : q.W(15);
  }
  if (C1Quer::IsHolz(b)) {
    if (q.iQuer == 1)
      return k == Query::H ? q.W(2) : q.W(1);
    if (q.iQuer == 2)
      return q.W(1);
  }
  return 0.0;
}
}  // namespace

// A turned section (ProfAchse 2) answers the turned question.
double C1Quer::GetB() const
{
  return Dim(*this, ProfAchse == 2 ? Query::H : Query::B);
}

double C1Quer::GetH() const
{
  return Dim(*this, ProfAchse == 2 ? Query::B : Query::H);
}

double C1Quer::GetBmin() const
{
  return Dim(*this, ProfAchse == 2 ? Query::H : Query::Bmin);
}

double C1Quer::GetEy() const
{
  const int b = Bemetyp;
  if (b == 0)
    return 0.0;
  if (IsBeton(b)) {
    if (iQuer == 1 || iQuer == 11)
      return W(1) / 2.0;
    if (iQuer == 2)
      return std::max(W(1), W(3)) / 2.0;
    throw C1Exception("C1Quer::GetEy;  muss noch für Stahlbeton implementiert werden");
  }
  if (IsStahl(b))
    return W(18);
  if (IsHolz(b)) {
    if (iQuer == 1 || iQuer == 2)
      return W(1) / 2.0;
  }
  return 0.0;
}

// Concrete centroids of the symmetric shapes are taken from the geometry; the other shapes
// need the concrete section library, which this installation does not have.
double C1Quer::GetEz() const
{
  // The result counts up from the lowest fibre, which is why Composite subtracts it from the
  // depth.
  const int b = Bemetyp;
  if (b == 0)
    return 0.0;
  if (IsBeton(b)) {
    switch (iQuer) {
      case 1:
      case 11:
        return W(2) / 2.0;
      case 6:
        return W(1) * 0.866;
      case 7:
        return W(1) / 2.0;
      default:
        throw C1Exception("C1Quer::GetEz; Schwerpunkt dieses Betonquerschnitts nicht verfügbar");
    }
  }
  if (IsStahl(b))
    return W(17);
  if (IsHolz(b)) {
    if (iQuer == 1)
      return W(2) / 2.0;
    if (iQuer == 2)
      return W(1) / 2.0;
  }
  return 0.0;
}

// Steel only flips its axis flag, whereas concrete and timber rectangles exchange width and depth.
// The section constants are not touched, so Iy and Iz of a swapped rectangle stay those of the old
// position until InitQuer runs again.
void C1Quer::Rotate()
{
  const int b = Bemetyp;
  auto swap12 = [this] {
    const double t = W(1);
    SetW(1, W(2));
    SetW(2, t);
  };
  if (b == 0 || IsBeton(b)) {
    if (iQuer == 0 || iQuer == 6 || iQuer == 7)
      return;
    if (iQuer == 1) {
      swap12();
      return;
    }
  } else if (IsStahl(b)) {
    ProfAchse = ProfAchse == 1 ? 2 : 1;
    return;
  } else if (IsHolz(b)) {
    if (iQuer == 7)
      return;
    if (iQuer == 1) {
      swap12();
      return;
    }
  }
  throw C1Exception("C1Quer::Rotate; unzulässig bei akt. Querschnitt");
}

double C1Quer::GetWt() const
{
  const double s = std::min(W(1), W(2));
  const double l = std::max(W(1), W(2));
  if (iQuer == 1) {
    if (s <= 0.0)
      return 0.0;
    // With s as the shorter side n is at least 1. A 10 × 10 square gives 0.333 · 0.422 / 0.675 ·
    // 1000 = 208 cm³.
    const double n = l / s;
    return 0.333 * (1.0 - 0.63 / n + 0.052 / std::pow(n, 5)) / (1.0 - 0.65 / (n * n * n + 1.0)) *
           l * s * s;
  }
  if (iQuer == 2)
    return 1.570796327 * s * s * s;
  return 0.0;
}

namespace
{
struct Part
{
  // Area, second moment about the part's own centroid, and distance of that centroid from the
  // common reference edge.
  double a = 0.0, i = 0.0, z = 0.0;
};

// Shared body of the two composite operations; about y (bZ) or about z.
double Composite(C1Quer& self, C1Quer* p1, C1Quer* p2, C1Bemessung* b0, C1Bemessung* b1,
                 C1Bemessung* b2, double* o0, double* o1, double* o2, bool use0, bool use1,
                 bool use2, bool bY)
{
  const double e0 = b0 ? b0->GetE() : 0.0;
  const double g0 = b0 ? b0->GetWichte() : 0.0;
  // Scales a partner to the material of b0. Without b0 the reference is 0, the ratios become 0 and
  // partners add nothing.
  auto ratio = [](C1Bemessung* b, double ref, bool wichte) {
    if (!b || ref == 0.0)
      return 0.0;
    return (wichte ? b->GetWichte() : b->GetE()) / ref;
  };
  const double nE1 = ratio(b1, e0, false), nE2 = ratio(b2, e0, false);
  const double nG1 = ratio(b1, g0, true), nG2 = ratio(b2, g0, true);
  if (b0) {
    if (bY)
      b0->SetQuerschnitt();
    else
      b0->InitQuer(self);
  }
  Part p[3];
  p[0].a = self.A;
  p[0].i = bY ? self.Iy : self.Iz;
  p[0].z = bY ? self.GetH() - self.GetEz() : self.GetB() - self.GetEy();
  C1Quer* q[3] = {&self, p1, p2};
  C1Bemessung* b[3] = {b0, b1, b2};
  for (int k = 1; k < 3; ++k) {
    // A partner counts only together with its design object; otherwise its entries stay 0.
    if (!q[k] || !b[k])
      continue;
    b[k]->InitQuer(*q[k]);
    p[k].a = q[k]->A;
    p[k].i = bY ? q[k]->Iy : q[k]->Iz;
    // Here hz moves a partner away from the top edge of this section, and only for bending about
    // y.
    p[k].z = bY ? q[k]->GetH() - q[k]->GetEz() + q[k]->hz : q[k]->GetB() - q[k]->GetEy();
  }
  // Switched-off parts drop out of the centroid and report 0, but the ratios still refer to b0
  // even when use0 is false.
  const bool use[3] = {use0, use1, use2};
  for (int k = 0; k < 3; ++k)
    if (!use[k])
      p[k].a = p[k].i = 0.0;
  const double den = p[0].a + p[1].a * nG1 + p[2].a * nG2;
  // Without any area left the section keeps its own centroid, which avoids a division by zero.
  const double w = den != 0.0 ? (p[0].a * p[0].z + p[1].a * p[1].z * nG1 + p[2].a * p[2].z * nG2) / den
                              : p[0].z;
  if (bY)
    self.zVerbund = w;
  else
    self.yVerbund = w;
  auto sq = [](double x) { return x * x; };
  // Parallel axis theorem. Two 10 × 20 rectangles of one material, the partner with hz 20, have
  // centroids at 10 and 30 and w = 20; each gives 200 · 10² + 6666.7 = 26666.7, together 53333.3,
  // the value of one 10 × 40 rectangle.
  const double s0 = p[0].a * sq(w - p[0].z) + p[0].i;
  const double s1 = (p[1].a * sq(w - p[1].z) + p[1].i) * nE1;
  const double s2 = (p[2].a * sq(w - p[2].z) + p[2].i) * nE2;
  if (o0)
    *o0 = s0;
  if (o1)
    *o1 = s1;
  if (o2)
    *o2 = s2;
  return s0 + s1 + s2;
}
}  // namespace

// The sum is expressed in the material of b0, so multiplying it by that modulus gives the bending
// stiffness.
double C1Quer::CalcVerbund(C1Quer* p1, C1Quer* p2, C1Bemessung* b0, C1Bemessung* b1,
                           C1Bemessung* b2, double* o0, double* o1, double* o2, bool use0,
                           bool use1, bool use2)
{
  return Composite(*this, p1, p2, b0, b1, b2, o0, o1, o2, use0, use1, use2, true);
}

double C1Quer::CalcVerbundIz(C1Quer* p1, C1Quer* p2, C1Bemessung* b0, C1Bemessung* b1,
                             C1Bemessung* b2, double* o0, double* o1, double* o2, bool use0,
                             bool use1, bool use2)
{
  return Composite(*this, p1, p2, b0, b1, b2, o0, o1, o2, use0, use1, use2, false);
}

int C1Quer::Dump(FILE* f) const
{
  if (!f)
    return 1;
  std::fprintf(f, "\nC1Quer\n------\n");
  std::fprintf(f, "Name=%s, Gruppe=%s, ProfAchse=%d, Nachweis=%d, iProf=%d, hz=%6.2lf \n",
               Name.GetString(), Gruppe.GetString(), ProfAchse, Nachweis, iProf, hz);
  std::fprintf(f, "xa=%8.2lf, xe=%8.2lf, e=%8.2lf, al=%8.2lf  \n", xa, xe, e, al);
  std::fprintf(f, "Bemetyp=%d, iQuer=%d, ProfNr=%d, ProfAchse=%d, Nachweis=%d  iProf=%d \n",
               Bemetyp, iQuer, ProfNr, ProfAchse, Nachweis, iProf);
  std::fprintf(f, "A=%8.2lf, Iy=%8.2lf, Iz=%8.2lf, Ix=%8.2lf  \n", A, Iy, Iz, Ix);
  std::fprintf(f,
               "Brettschichtholz   beta=%5.2lf, delta=%5.2lf, hap=%6.2lf, c=%.2lf m, r=%5.2lf m,  "
               "bFirst=%d, bVerH=%d, bGekrümmt=%d\n",
               beta, delta, hap, c, r, bFirst, bVerH, bGekruemmt);
  return 1;
}

int C1Quer::DumpStelle(FILE* f) const
{
  if (!f)
    return 1;
  // Cutting the name to 25 characters and padding it to the same width keeps the lines aligned.
  std::fprintf(f, "xa=%8.2lf, xe=%8.2lf, xl=%8.2lf, Name=%25s\n", xa, xe, xe - xa,
               Name.Left(25).GetString());
  return 1;
}

double CeilToInt(double x, int even)
{
  double r = std::trunc(x);
  // The tolerance absorbs rounding noise: 12.0005 stays 12, while 12.4 becomes 13.
  if (x - r > 0.001)
    r += 1.0;
  // Only the value 1 asks for an even result, turning 13 into 14; zero and negative results stay
  // as they are.
  if (even == 1 && r > 0.0 && std::fmod(r, 2.0) != 0.0)
    r += 1.0;
  return r;
}
