// Results of the solved member-chain analysis: actions and combinations at points against an
// independent plane-frame calculation, node values and support shares worked out by hand, the
// deformation factor, the state count, the curve sets, the result caches and the line store.
#include "C1DrovikX.h"
#include "C1DrovikXX.h"

#include "C1DachInput.h"
#include "C1Exception.h"
#include "PlaneFrameRef.h"
#include "drovik.h"
#include "drovik_analysis.h"
#include "framework_throw_test.h"
#include "numeric_helpers.h"
#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Sections of the models: E = 10000 N/mm² = 1e7 kN/m²; rafters A = 100 cm², Iy = 80000 cm⁴
// (EA = 1e5 kN, EI = 8000 kNm²), tie A = 50 cm², Iy = 100 cm⁴.
constexpr double kE = 1.0e7;  // kN/m²
constexpr double kA1 = 0.01, kI1 = 8.0e-4, kA2 = 0.005, kI2 = 1.0e-6;  // m², m⁴

KombBeiwerteDef DachBeiwerte()
{
  KombBeiwerteDef b;
  b.SetKategorie(7, "Windlasten", 0.6, 0.2, 0.0);
  b.SetKategorie(8, "Schneelasten bis NN +1000 m", 0.5, 0.2, 0.0);
  b.SetKategorie(9, "Schneelasten über NN +1000 m", 0.7, 0.5, 0.2);
  return b;
}

// Sign conventions between the kernel and the reference: the kernel's z points up and a
// member's local z is (-s, c) for a member along (c, s); the reference's Z points down with its
// local z turned the other way, and its moment is positive when its local z load sags. So N is
// the same, the kernel's My and Qz are the reference's M and Q negated; a kernel reaction is
// the force on the support: its z the reference's on-structure Z, its x the negated X.
struct Ref
{
  PlaneFrameRef f;
  double N(int m, double x) const { return f.At(m, x).N; }
  double Qz(int m, double x) const { return -f.At(m, x).Q; }
  double My(int m, double x) const { return -f.At(m, x).M; }
  double Rz(int n) const { return f.Reaction(n).Z; }
  double Rx(int n) const { return -f.Reaction(n).X; }
  double ux(int n) const { return f.Displacement(n).X; }
  double uz(int n) const { return -f.Displacement(n).Z; }
};

double Tol(double v) { return 1e-4 * (1.0 + std::fabs(v)); }

class AnalysisResults : public ::testing::Test
{
protected:
  void SetUp() override { Prepare(std::make_unique<C1DrovikX>()); }
  void TearDown() override { drovik_set_steps(nullptr); }
  void Prepare(std::unique_ptr<C1DrovikX> obj)
  {
    drovik_messages_off();
    a.reset();
    a = std::move(obj);
    a->Init("test", 1);
    a->m_Komb.m_Beiwerte = DachBeiwerte();
    drovik_mate m;
    InitMateRec(m);
    m.E = 10000.0;
    m.G = 500.0;
    a->RecMate(&m, 1, 1);
    Quer(1, 100.0, 80000.0);
    Quer(2, 50.0, 100.0);
    a->PutGele(1, -1.0, -1.0, 0.0);  // pinned
    a->PutGele(2, 0.0, -1.0, 0.0);   // held vertically
  }
  void Quer(int nr, double A, double Iy)
  {
    C1Quer q;
    q.Name = "Test";
    q.A = A;
    q.Iy = Iy;
    q.Iz = Iy / 4;
    q.Ix = 300.0;
    q.iMate = 1;
    a->SetQuer(nr, &q);
  }
  // One rafter from the pinned eaves node 1 (0, 0) to node 2 (4, 3), held vertically there;
  // chain 0, length 5.
  void Sparren()
  {
    a->SetKnot(1, 0.0, 0.0, 0.0, 1, nullptr);
    a->SetKnot(2, 4.0, 0.0, 3.0, 2, nullptr);
    a->SetStab(1, 1, 2, 0, 0, 1);
    a->SetStabzug(0, 1, 1, 1, "Sparren");
  }
  Ref SparrenRef() const
  {
    Ref r;
    r.f.AddNode(1, 0.0, 0.0);
    r.f.AddNode(2, 4.0, -3.0);
    r.f.SetSupportKind(1, 1);
    r.f.SetSupportKind(2, 2);
    r.f.AddMember(1, 1, 2, kE, kA1, kI1);
    return r;
  }
  // Rafter pair with tie: eaves nodes 1 (pinned) and 3 (held vertically) at z = 0, apex node 2
  // at (4, 3). chain0 holds both rafters (members 1, 2; length 10), chain1 the tie (member 3).
  void Sparrenpaar(int chain0 = 0, int chain1 = 1)
  {
    a->SetKnot(1, 0.0, 0.0, 0.0, 1, nullptr);
    a->SetKnot(2, 4.0, 0.0, 3.0, 0, nullptr);
    a->SetKnot(3, 8.0, 0.0, 0.0, 2, nullptr);
    a->SetStab(1, 1, 2, 0, 0, 1);
    a->SetStab(2, 2, 3, 0, 0, 1);
    a->SetStab(3, 1, 3, 0, 0, 2);
    a->SetStabzug(chain0, 1, 2, 1, "Sparren");
    a->SetStabzug(chain1, 3, 3, 2, "Zugband");
  }
  Ref SparrenpaarRef() const
  {
    Ref r;
    r.f.AddNode(1, 0.0, 0.0);
    r.f.AddNode(2, 4.0, -3.0);
    r.f.AddNode(3, 8.0, 0.0);
    r.f.SetSupportKind(1, 1);
    r.f.SetSupportKind(3, 2);
    r.f.AddMember(1, 1, 2, kE, kA1, kI1);
    r.f.AddMember(2, 2, 3, kE, kA1, kI1);
    r.f.AddMember(3, 1, 3, kE, kA2, kI2);
    return r;
  }
  int Lf(int iEinw) const
  {
    SEinwirkung e;
    a->m_Komb.GetEinwirkung(iEinw, e);
    return e.AnzLf >= 1 ? e.Lf[1] : 0;
  }
  // a combination written by hand: rule and (load case, ga_o, ga_u, ksi) per position
  SKombination& Komb(int nr, int rule, const std::vector<std::array<double, 4>>& pos)
  {
    a->m_Komb.mKombAnz = std::max(a->m_Komb.mKombAnz, nr);
    SKombination& k = *a->m_Komb.GetKombination(nr);
    k.Clear();
    k.Art = rule;
    k.Anz = static_cast<int>(pos.size());
    for (size_t i = 0; i < pos.size(); ++i) {
      k.Lf[i + 1] = static_cast<int>(pos[i][0]);
      k.ga_o[i + 1] = pos[i][1];
      k.ga_u[i + 1] = pos[i][2];
      k.ksi[i + 1] = pos[i][3];
    }
    return k;
  }
  std::unique_ptr<C1DrovikX> a;
};

// G on the whole length, snow on the left rafter, wind across the right rafter of the pair (or
// the whole rafter when there is one).
void ActionsGSW(C1DrovikX& a, double xWind, int chain = 0)
{
  a.SetEinwirkung(1, 'G', 0, KLED_STAENDIG, "Eigengewicht", 0, false, false);
  a.SetEinwirkung(2, 'S', 8, KLED_KURZ, "Schnee", 0, false, false);
  a.SetEinwirkung(3, 'S', 7, KLED_KURZ, "Wind", 0, false, false);
  a.SetLastStrecke(1, chain, 0.0, -2000.0, -1.5, -1.5, "SGZ");  // kN/m of length, global z
  a.SetLastStrecke(2, chain, 0.0, 5.0, -2.0, -2.0, "SGZ");
  a.SetLastStrecke(3, chain, xWind, 5.0, 0.8, 0.8, "SLZ");  // across the member, local z
}

}  // namespace

// ---- Actions at points -------------------------------------------------------------------------

TEST_F(AnalysisResults, SingleRafterActionsAgainstThePlaneFrame)
{
  Sparren();
  ActionsGSW(*a, 0.0);
  ASSERT_EQ(a->CalcSystem(0), 1);
  Ref g = SparrenRef(), s = SparrenRef(), w = SparrenRef();
  g.f.AddMemberLoad(1, PlaneFrameRef::VerticalPerLength, 1.5, 1.5);
  s.f.AddMemberLoad(1, PlaneFrameRef::VerticalPerLength, 2.0, 2.0);
  w.f.AddMemberLoad(1, PlaneFrameRef::Perpendicular, -0.8, -0.8);
  g.f.Solve();
  s.f.Solve();
  w.f.Solve();
  const Ref* ref[3] = {&g, &s, &w};
  for (int e = 1; e <= 3; ++e) {
    for (double x : {0.25, 1.7, 2.5, 4.6}) {
      double mx[12], mn[12];
      ASSERT_EQ(a->CalcXEinw(e, "max", "STAB", 1, x, 1, 1, mx), 1);
      ASSERT_EQ(a->CalcXEinw(e, "min", "STAB", 1, x, 1, 1, mn), 1);
      // one load case per action: a permanent one gives it to both, another one to the side
      // of its sign, the other side 0
      auto value = [&](int c) { return e == 1 ? mx[c] : mx[c] + mn[c]; };
      if (e == 1)
        EXPECT_EQ(mx[10], mn[10]);
      else
        EXPECT_TRUE(mx[10] == 0.0 || mn[10] == 0.0);
      EXPECT_NEAR(value(6), ref[e - 1]->N(1, x), Tol(ref[e - 1]->N(1, x))) << e << " " << x;
      EXPECT_NEAR(value(8), ref[e - 1]->Qz(1, x), Tol(ref[e - 1]->Qz(1, x))) << e << " " << x;
      EXPECT_NEAR(value(10), ref[e - 1]->My(1, x), Tol(ref[e - 1]->My(1, x))) << e << " " << x;
    }
    // reactions and the displacement of the upper node
    for (int n = 1; n <= 2; ++n) {
      double mx[12], mn[12];
      a->CalcXEinw(e, "max", "KNOT", n, 0.0, 1, 1, mx);
      a->CalcXEinw(e, "min", "KNOT", n, 0.0, 1, 1, mn);
      auto value = [&](int c) { return e == 1 ? mx[c] : mx[c] + mn[c]; };
      EXPECT_NEAR(value(8), ref[e - 1]->Rz(n), Tol(ref[e - 1]->Rz(n))) << e << " " << n;
      EXPECT_NEAR(value(6), ref[e - 1]->Rx(n), Tol(ref[e - 1]->Rx(n))) << e << " " << n;
      EXPECT_NEAR(a->CalcKnotEinw(e, "extrem", n, 1, 1, 9), ref[e - 1]->Rz(n),
                  Tol(ref[e - 1]->Rz(n)));
    }
    double r[12];
    a->CalcXEinw(e, "extrem", "KNOT", 2, 0.0, 1, 1, r);
    EXPECT_NEAR(r[0], ref[e - 1]->ux(2), 1e-4 * std::fabs(ref[e - 1]->ux(2)) + 1e-9);
  }
  // by hand, G: 7.5 kN vertical at mid-rafter, vertical reactions 3.75 each (moments about
  // node 1: 4·R2 = 2·7.5), no horizontal reaction
  EXPECT_NEAR(a->CalcKnotEinw(1, "max", 1, 1, 1, 9), -3.75, 1e-6);
  EXPECT_NEAR(a->CalcKnotEinw(1, "max", 2, 1, 1, 9), -3.75, 1e-6);
  EXPECT_NEAR(a->CalcKnotEinw(1, "max", 1, 1, 1, 7), 0.0, 1e-6);
}

TEST_F(AnalysisResults, PatternOfAnActionReadsItsLoadCasePositions)
{
  // two load cases of one action: positions 1 and 2 of its list; position 0 is never read
  Sparren();
  a->SetEinwirkung(1, 'Q', 6, KLED_KURZ, "Nutzlast", 0, false, false);
  a->SetLastStrecke(1, 0, 0.0, 5.0, -2.0, -2.0, "SGZ");
  const int lf2 = a->m_Komb.GetLastfall(1, 2);
  a->PutLastStabStrecke(18, lf2, 1, 0.0, 5.0, 1.0, 1.0);  // SGZ +1.0 on the member
  ASSERT_EQ(a->CalcSystem(0), 1);
  SEinwirkung e;
  a->m_Komb.GetEinwirkung(1, e);
  ASSERT_EQ(e.AnzLf, 2);
  const double M1 = a->CalcStab(1, e.Lf[1], 2.5, 11, 1, 1);
  const double M2 = a->CalcStab(1, e.Lf[2], 2.5, 11, 1, 1);
  ASSERT_NEAR(M2, -0.5 * M1, 1e-6 * std::fabs(M1));
  ASSERT_GT(std::fabs(M1), 1.0);
  struct Fall
  {
    const char* s;
    double M;
  } const faelle[] = {{"01", M1}, {"011", M1 + M2}, {"001", M2}, {"00", 0.0}, {"1", 0.0},
                      {"max", std::max(M1, 0.0) + std::max(M2, 0.0)},
                      {"min", std::min(M1, 0.0) + std::min(M2, 0.0)},
                      {"extrem", std::fabs(M1) >= std::fabs(M2) ? M1 : M2}};
  for (const Fall& f : faelle) {
    double r[12];
    ASSERT_EQ(a->CalcXEinw(1, f.s, "STAB", 1, 2.5, 1, 1, r), 1);
    EXPECT_NEAR(r[10], f.M, 1e-9) << f.s;
  }
  double r[12] = {7.0};
  EXPECT_EQ(a->CalcXEinw(1, "", "STAB", 1, 2.5, 1, 1, r), 0);
  EXPECT_EQ(r[0], 7.0);  // untouched
  EXPECT_EQ(a->CalcXEinw(0, "max", "STAB", 1, 2.5, 1, 1, r), 0);
  // an action beyond the table has no load cases: zeros
  EXPECT_EQ(a->CalcXEinw(60, "max", "STAB", 1, 2.5, 1, 1, r), 1);
  EXPECT_EQ(r[10], 0.0);
  EXPECT_THROW(a->CalcXEinw(1, "max", "STAB", -1, 2.5, 1, 1, r), C1Exception);
  EXPECT_THROW(a->CalcXEinw(1, "max", "STAB", 1001, 2.5, 1, 1, r), C1Exception);
  // the twelve-output form gives the same
  double p[12];
  a->CalcXEinw(1, "011", "STAB", 1, 2.5, 1, 1, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5],
               &p[6], &p[7], &p[8], &p[9], &p[10], &p[11]);
  EXPECT_NEAR(p[10], M1 + M2, 1e-9);
}

// ---- Combinations ------------------------------------------------------------------------------

TEST_F(AnalysisResults, GeneratedCombinationsAreTheFactoredSumsOfTheirLoadCases)
{
  Sparrenpaar();
  ActionsGSW(*a, 5.0);
  a->m_Komb.mRegelFlags[1] = 1;
  ASSERT_EQ(a->CalcSystem(2), 1);
  ASSERT_GE(a->m_Komb.mKombAnz, 3);
  Ref g = SparrenpaarRef(), s = SparrenpaarRef(), w = SparrenpaarRef();
  g.f.AddMemberLoad(1, PlaneFrameRef::VerticalPerLength, 1.5, 1.5);
  g.f.AddMemberLoad(2, PlaneFrameRef::VerticalPerLength, 1.5, 1.5);
  s.f.AddMemberLoad(1, PlaneFrameRef::VerticalPerLength, 2.0, 2.0);
  w.f.AddMemberLoad(2, PlaneFrameRef::Perpendicular, -0.8, -0.8);
  g.f.Solve();
  s.f.Solve();
  w.f.Solve();
  auto ref = [&](int lf) -> const Ref& {
    if (lf == Lf(1))
      return g;
    if (lf == Lf(2))
      return s;
    EXPECT_EQ(lf, Lf(3));
    return w;
  };
  const double pts[][2] = {{1, 1.0}, {1, 4.0}, {2, 2.5}, {3, 4.0}};
  for (int k = 1; k <= a->m_Komb.mKombAnz; ++k) {
    const SKombination& c = *a->m_Komb.GetKombination(k);
    if (c.Art == 0)
      continue;
    for (const auto& p : pts) {
      const int m = static_cast<int>(p[0]);
      const double x = p[1];
      // every pattern: position lf "1" takes ksi·ga_o, "0" takes ksi·ga_u
      double mx = -1e300, mn = 1e300;
      for (int bits = 0; bits < (1 << c.Anz); ++bits) {
        CString pattern('0', 80);
        double M = 0.0, N = 0.0;
        for (int j = 1; j <= c.Anz; ++j) {
          const bool on = (bits >> (j - 1)) & 1;
          pattern.SetAt(c.Lf[j], on ? '1' : '0');
          const double f = c.ksi[j] * (on ? c.ga_o[j] : c.ga_u[j]);
          M += f * ref(c.Lf[j]).My(m, x);
          N += f * ref(c.Lf[j]).N(m, x);
        }
        mx = std::max(mx, M);
        mn = std::min(mn, M);
        double r[12];
        ASSERT_EQ(a->CalcXKomb(k, pattern, "STAB", m, x, 1, 1, r), 1);
        EXPECT_NEAR(r[10], M, Tol(M)) << k << " " << pattern.GetString();
        EXPECT_NEAR(r[6], N, Tol(N)) << k << " " << pattern.GetString();
      }
      // "max" and "min" are the design extremes: the permanent action (one load case here)
      // with its unfavourable or favourable factor, each variable one where it is unfavourable,
      // so the largest and smallest over every pattern; the pattern of each gives it again
      double r[12];
      a->CalcXKomb(k, "max", "STAB", m, x, 1, 1, r);
      EXPECT_NEAR(r[10], mx, Tol(mx));
      a->CalcXKomb(k, a->CalcXKombMuster(k, "max", "STAB", m, x, 1, 1, 11), "STAB", m, x, 1, 1, r);
      EXPECT_NEAR(r[10], mx, Tol(mx));
      a->CalcXKomb(k, "MIN", "STAB", m, x, 1, 1, r);
      EXPECT_NEAR(r[10], mn, Tol(mn));
      a->CalcXKomb(k, a->CalcXKombMuster(k, "min", "STAB", m, x, 1, 1, 11), "STAB", m, x, 1, 1, r);
      EXPECT_NEAR(r[10], mn, Tol(mn));
      a->CalcXKomb(k, "extrem", "STAB", m, x, 1, 1, r);
      EXPECT_NEAR(r[10], std::fabs(mn) >= std::fabs(mx) ? mn : mx, Tol(mx) + Tol(mn));
    }
  }
  // numbers outside the table give zeros
  double r[12];
  for (int k : {0, a->m_Komb.mKombAnz + 1, 2500}) {
    for (double& v : r)
      v = 5.0;
    a->CalcXKomb(k, "max", "STAB", 1, 1.0, 1, 1, r);
    for (double v : r)
      EXPECT_EQ(v, 0.0) << k;
  }
  EXPECT_THROW(a->CalcXKomb(1, "max", "STAB", 1001, 1.0, 1, 1, r), C1Exception);
}

TEST_F(AnalysisResults, ClassRestrictedCombinationLeavesOutTheShorterLoads)
{
  Sparrenpaar();
  ActionsGSW(*a, 5.0);
  ASSERT_EQ(a->CalcSystem(0), 1);
  a->m_Komb.FillKLEDTabelle();
  const int g = Lf(1), s = Lf(2), w = Lf(3);
  Komb(1, 1, {{double(g), 1.35, 1.0, 1.0}, {double(s), 1.5, 0.0, 1.0}, {double(w), 1.5, 0.0, 0.6}});
  CString pattern('1', 80);
  const double MG = a->CalcStab(1, g, 2.5, 11, 1, 1), MS = a->CalcStab(1, s, 2.5, 11, 1, 1),
               MW = a->CalcStab(1, w, 2.5, 11, 1, 1);
  double r[12];
  // no timber design: the class does not restrict
  a->CalcXKomb(1, pattern, 1, "STAB", 1, 2.5, 1, 1, r);
  EXPECT_NEAR(r[10], 1.35 * MG + 1.5 * MS + 0.9 * MW, 1e-9);
  // DIN 1052 (2004): class 1 "ständig" keeps only the permanent load case; class 4 and 6
  // ("kurz") all
  a->m_iBemetyp[1] = 9;
  a->CalcXKomb(1, pattern, 1, "STAB", 1, 2.5, 1, 1, r);
  EXPECT_NEAR(r[10], 1.35 * MG, 1e-9);
  for (int kled : {4, 6}) {
    a->CalcXKomb(1, pattern, kled, "STAB", 1, 2.5, 1, 1, r);
    EXPECT_NEAR(r[10], 1.35 * MG + 1.5 * MS + 0.9 * MW, 1e-9) << kled;
  }
  const int before = a->m_nBerechnungenCalcXKomb;
  a->CalcXKomb(1, pattern, 4, "STAB", 1, 2.5, 1, 1, r);
  EXPECT_EQ(a->m_nBerechnungenCalcXKomb, before + 1);
}

TEST_F(AnalysisResults, GroupExtremesOverTheActionsOfAnExclusionGroup)
{
  // wind across the right and across the left rafter, one exclusion group: the vertical
  // reaction at node 1 by hand (statically determinate: moments about node 1, lever 8 m):
  // right rafter: 4 kN along (0.6, 0.8) at (6, 1.5): 8·R3 = 6·3.2 − 1.5·2.4, R3 = 1.95,
  // R1 = 3.2 − 1.95 = 1.25; left rafter: 4 kN along (−0.6, 0.8) at (2, 1.5):
  // 8·R3 = 2·3.2 + 1.5·2.4, R3 = 1.25, R1 = 1.95 (forces on the supports, upward)
  Sparrenpaar();
  a->SetEinwirkung(1, 'S', 7, KLED_KURZ, "Wind rechts", 3, false, false);
  a->SetEinwirkung(2, 'S', 7, KLED_KURZ, "Wind links", 3, false, false);
  a->SetLastStrecke(1, 0, 5.0, 5.0, 0.8, 0.8, "SLZ");
  a->SetLastStrecke(2, 0, 0.0, 5.0, 0.8, 0.8, "SLZ");
  ASSERT_EQ(a->CalcSystem(0), 1);
  double r[12];
  ASSERT_EQ(a->CalcXGrpExtremale(3, "max", "KNOT", 1, 0.0, 1, 1, r), 1);
  EXPECT_NEAR(r[8], 1.95, 1e-6);
  a->CalcXGrpExtremale(3, "min", "KNOT", 1, 0.0, 1, 1, r);
  EXPECT_NEAR(r[8], 1.25, 1e-6);
  a->CalcXGrpExtremale(3, "Max", "KNOT", 3, 0.0, 1, 1, r);
  EXPECT_NEAR(r[8], 1.95, 1e-6);
  // a group without actions gives zeros; another text keeps the start value
  a->CalcXGrpExtremale(4, "max", "KNOT", 1, 0.0, 1, 1, r);
  EXPECT_EQ(r[8], 0.0);
  a->CalcXGrpExtremale(3, "beide", "KNOT", 1, 0.0, 1, 1, r);
  EXPECT_EQ(r[8], 99999.0);
  EXPECT_EQ(a->CalcXGrpExtremale(0, "max", "KNOT", 1, 0.0, 1, 1, r), 0);
  EXPECT_THROW(a->CalcXGrpExtremale(3, "max", "KNOT", 1001, 0.0, 1, 1, r), C1Exception);
}

// ---- Node values over actions and support shares -----------------------------------------------

TEST_F(AnalysisResults, NodeValuesOverAllActionsWithGroupsAndFire)
{
  // forces on the supports in z at node 1 (node 3), by hand as in the group test: G −1.5 kN/m
  // on both rafters: −7.5 (−7.5); wind right +1.25 (+1.95), wind left +1.95 (+1.25), both in
  // group 1; snow −2 kN/m on the left rafter, 10 kN at x = 2: 8·R3 = 20, R3 = −2.5, R1 = −7.5;
  // a fire action −1 kN/m on both rafters never counts.
  Sparrenpaar();
  a->SetEinwirkung(1, 'G', 0, KLED_STAENDIG, "Eigengewicht", 0, false, false);
  a->SetEinwirkung(2, 'S', 7, KLED_KURZ, "Wind rechts", 1, false, false);
  a->SetEinwirkung(3, 'S', 7, KLED_KURZ, "Wind links", 1, false, false);
  a->SetEinwirkung(4, 'S', 8, KLED_KURZ, "Schnee", 0, false, false);
  a->SetEinwirkung(5, 'A', 0, KLED_KURZ, "Brand", 0, true, false);
  a->SetLastStrecke(1, 0, 0.0, -2000.0, -1.5, -1.5, "SGZ");
  a->SetLastStrecke(2, 0, 5.0, 5.0, 0.8, 0.8, "SLZ");
  a->SetLastStrecke(3, 0, 0.0, 5.0, 0.8, 0.8, "SLZ");
  a->SetLastStrecke(4, 0, 0.0, 5.0, -2.0, -2.0, "SGZ");
  a->SetLastStrecke(5, 0, 0.0, -2000.0, -1.0, -1.0, "SGZ");
  ASSERT_EQ(a->CalcSystem(0), 1);
  ASSERT_NEAR(a->CalcKnotEinw(5, "max", 1, 1, 1, 9) + a->CalcKnotEinw(5, "min", 1, 1, 1, 9),
              -5.0, 1e-6);
  // one action: the same as the action query at the node
  double r[12];
  a->CalcXEinw(4, "min", "KNOT", 1, 0.0, 1, 1, r);
  EXPECT_EQ(a->CalcKnotEinw(4, "min", 1, 1, 1, 9), r[8]);
  EXPECT_NEAR(r[8], -7.5, 1e-6);
  EXPECT_EQ(a->CalcKnotEinw(4, "min", 1, 1, 1, 13), 0.0);

  struct Fall
  {
    bool bGruppen;
    int modus, knot;
    double erwartet;
  } const faelle[] = {
      // without exclusion groups every action adds by sign
      {false, -1, 1, -7.5 + 1.25 + 1.95},
      {false, -2, 1, -7.5 - 7.5},
      {false, -3, 1, -15.0},
      {false, -4, 1, -7.5},
      {false, 0, 1, 0.0},
      {false, -5, 1, 0.0},
      {false, -1, 3, -7.5 + 1.95 + 1.25},
      // a group acts once, with its governing action
      {true, -1, 1, -7.5 + 1.95},
      {true, -1, 3, -7.5 + 1.95},
      {true, -2, 1, -15.0},
      {true, -2, 3, -7.5 - 2.5},
      {true, -3, 1, -15.0},
      {true, -4, 1, -7.5},
  };
  for (const Fall& f : faelle) {
    a->m_Komb.VorhandeneAusschlussEinwirkungen = f.bGruppen ? 2 : 0;
    EXPECT_NEAR(a->CalcKnotEinw(f.modus, "max", f.knot, 1, 1, 9), f.erwartet, 1e-6)
        << f.bGruppen << " " << f.modus << " " << f.knot;
  }
  a->m_Komb.VorhandeneAusschlussEinwirkungen = 0;
  // the exclusion array leaves actions out: without snow the minimum is G alone
  CArray<int, int> aus;
  aus.SetSize(6);
  aus[4] = 1;
  EXPECT_NEAR(a->CalcKnotEinw(-2, "max", 1, 1, 1, 9, &aus), -7.5, 1e-6);
  aus[4] = 0;
  aus[2] = aus[3] = 1;
  EXPECT_NEAR(a->CalcKnotEinw(-1, "max", 1, 1, 1, 9, &aus), -7.5, 1e-6);
  a->m_Komb.VorhandeneAusschlussEinwirkungen = 2;
  EXPECT_NEAR(a->CalcKnotEinw(-1, "max", 1, 1, 1, 9, &aus), -7.5, 1e-6);
  // an array too short for the actions in use is refused by the framework
  CArray<int, int> kurz;
  kurz.SetSize(2);
  EXPECT_THROWS_FRAMEWORK(a->CalcKnotEinw(-1, "max", 1, 1, 1, 9, &kurz), CInvalidArgException);
}

TEST_F(AnalysisResults, SupportShareOfTheFirstAction)
{
  // forces on the supports in z as in the node test: action 1 (G) gives −7.5 at nodes 1 and
  // 3, the wind +1.25 and +1.95: A = −15, B = (−7.5 + 1.25) + (−7.5 + 1.95) = −11.8
  Sparrenpaar();
  a->SetEinwirkung(1, 'G', 0, KLED_STAENDIG, "Eigengewicht", 0, false, false);
  a->SetEinwirkung(2, 'S', 7, KLED_KURZ, "Wind rechts", 0, false, false);
  a->SetLastStrecke(1, 0, 0.0, -2000.0, -1.5, -1.5, "SGZ");
  a->SetLastStrecke(2, 0, 5.0, 5.0, 0.8, 0.8, "SLZ");
  ASSERT_EQ(a->CalcSystem(0), 1);
  EXPECT_NEAR(a->GetAuflFeder('z'), 15.0 / 11.8, 1e-6);
  // kept once computed, whatever the letter
  EXPECT_NEAR(a->GetAuflFeder('x'), 15.0 / 11.8, 1e-6);
  // spring values of a node's support: rigid negative, free 0; the plane frame has none in
  // directions 1, 3, 5
  EXPECT_LT(a->GetAuflFeder(1, 0), -0.9);
  EXPECT_LT(a->GetAuflFeder(3, 2), -0.9);
  EXPECT_EQ(a->GetAuflFeder(3, 0), 0.0);
  EXPECT_EQ(a->GetAuflFeder(1, 1), 0.0);
  EXPECT_EQ(a->GetAuflFeder(2, 2), 0.0);    // no support
  EXPECT_EQ(a->GetAuflFeder(500, 2), 0.0);  // not in use
  EXPECT_THROW(a->GetAuflFeder(1, 6), C1Exception);
  EXPECT_THROW(a->GetAuflFeder(1000, 0), C1Exception);
  EXPECT_THROW(a->CalcKnot(0, 1, 7, 1, 1), C1Exception);
  EXPECT_THROW(a->CalcStab(1, 1, 1.0, 13, 1, 1), C1Exception);
}

TEST_F(AnalysisResults, SupportShareWithoutReactionsStaysUncached)
{
  // loads along x only at the pinned node: no vertical reaction at all, B = 0
  Sparrenpaar();
  a->SetEinwirkung(1, 'G', 0, KLED_STAENDIG, "Eigengewicht", 0, false, false);
  a->PutLastKnoten(5, a->m_Komb.GetLastfall(1, 1), 1, 5.0, 0.0, 0.0);
  ASSERT_EQ(a->CalcSystem(0), 1);
  EXPECT_EQ(a->GetAuflFeder('z'), 0.0);
  EXPECT_EQ(a->m_dAuflFeder, 0.0);
}

// ---- The roof subclass -------------------------------------------------------------------------

TEST_F(AnalysisResults, RoofSubclassMirrorsChainTwoAndNetsTheDeadLoadDeflection)
{
  Prepare(std::make_unique<C1DrovikXX>());
  auto* xx = static_cast<C1DrovikXX*>(a.get());
  C1DachInput input(nullptr);
  xx->m_pInput = &input;
  Sparrenpaar(2, 3);  // both rafters on chain 2
  ActionsGSW(*a, 5.0, 2);
  ASSERT_EQ(a->CalcSystem(0), 1);
  Ref g = SparrenpaarRef();
  g.f.AddMemberLoad(1, PlaneFrameRef::VerticalPerLength, 1.5, 1.5);
  g.f.AddMemberLoad(2, PlaneFrameRef::VerticalPerLength, 1.5, 1.5);
  g.f.Solve();
  for (const auto& p : std::vector<std::array<double, 2>>{{1, 1.0}, {2, 3.5}}) {
    const int m = static_cast<int>(p[0]);
    double r[12];
    a->CalcXEinw(1, "max", "STAB", m, p[1], 1, 1, r);
    EXPECT_NEAR(r[10], -g.My(m, p[1]), Tol(g.My(m, p[1])));  // My mirrored
    EXPECT_NEAR(r[8], -g.Qz(m, p[1]), Tol(g.Qz(m, p[1])));   // Qz mirrored
    EXPECT_NEAR(r[6], g.N(m, p[1]), Tol(g.N(m, p[1])));      // N never
  }
  double r[12];
  a->CalcXEinw(1, "max", "STAB", 3, 4.0, 1, 1, r);  // the tie on chain 3
  EXPECT_NEAR(r[6], g.N(3, 4.0), Tol(g.N(3, 4.0)));
  EXPECT_NEAR(r[10], g.My(3, 4.0), Tol(g.My(3, 4.0)));

  // design deflections net of the dead-load deflection d of load case 1 (mirrored on chain 2)
  Komb(1, 3, {{double(Lf(1)), 1.0, 1.0, 1.0}});
  Komb(2, 5, {{double(Lf(1)), 1.0, 1.0, 1.0}});
  SOrtErgebnis o;
  o.Stabzug = 2;
  o.xgl = 2.5;
  const double d = -a->C1Drovik::CalcStab(1, 1, 2.5, 3, 1, 1);
  ASSERT_GT(std::fabs(d), 1e-6);
  struct Fall
  {
    int code, komb;
    double v, erwartet;
  } const faelle[] = {
      {6, 1, 3.0 * d, 2.0 * d},  // same sign, larger: v − d
      {6, 1, 0.5 * d, 0.0},      // the dead load alone is larger: 0
      {6, 1, -2.0 * d, -2.0 * d},  // opposite sign: unchanged
      {3, 1, 3.0 * d, 3.0 * d},  // EC 5: uz unchanged
      {6, 2, 3.0 * d, 3.0 * d},  // quasi-permanent combination: unchanged
      {6, 7, 3.0 * d, 3.0 * d},  // no such combination
  };
  for (const Fall& f : faelle) {
    input.m_iBemetyp = f.code;
    EXPECT_NEAR(xx->BemWertUz(f.v, f.komb, "", o), f.erwartet, 1e-12) << f.code << " " << f.v;
  }
  // ux is netted under every code, never mirrored
  input.m_iBemetyp = 3;
  const double dx = a->C1Drovik::CalcStab(1, 1, 2.5, 1, 1, 1);
  EXPECT_NEAR(xx->BemWertUx(3.0 * dx, 1, "", o), 2.0 * dx, 1e-12);
  o.xgl = 11.0;  // beyond the chain
  EXPECT_EQ(xx->BemWertUz(3.0 * d, 1, "", o), 3.0 * d);
}

// ---- Deformation factor and state count --------------------------------------------------------

TEST_F(AnalysisResults, DeformationFactorCarriesTheCreepOfTimber)
{
  Sparrenpaar();
  a->SetEinwirkung(1, 'G', 0, KLED_STAENDIG, "Eigengewicht", 0, false, false);
  a->SetEinwirkung(2, 'S', 9, KLED_MITTEL, "Schnee", 0, false, false);
  a->SetEinwirkung(3, 'S', 7, KLED_KURZ, "Wind rechts", 0, false, false);
  a->SetLastStrecke(1, 0, 0.0, -2000.0, -1.5, -1.5, "SGZ");
  a->SetLastStrecke(2, 0, 0.0, 5.0, -2.0, -2.0, "SGZ");
  a->SetLastStrecke(3, 0, 5.0, 5.0, 0.8, 0.8, "SLZ");
  ASSERT_EQ(a->CalcSystem(0), 1);
  a->m_Komb.ArtKomb = 2;
  const int g = Lf(1), s = Lf(2), w = Lf(3);
  const SKombination& k1 = Komb(1, 1, {{double(g), 1.35, 1.0, 1.0}, {double(s), 1.5, 0.0, 1.0}});
  const SKombination& k4 = Komb(2, 4, {{double(g), 1.0, 1.0, 1.0}, {double(s), 1.0, 0.0, 0.2}});
  const SKombination& k5 = Komb(3, 5, {{double(g), 1.0, 1.0, 1.0}, {double(s), 1.0, 0.0, 0.2}});
  const SKombination& k3 = Komb(4, 3, {{double(g), 1.0, 1.0, 1.0}, {double(s), 1.0, 0.0, 1.0}});

  // EC 5, solid timber: kdef 0.6 in service class 1, 0.8 in class 2; a variable load creeps
  // with psi2 (snow above 1000 m: 0.2): 1 + 0.6·0.2 = 1.12; the permanent load 1 + 0.6
  a->m_iBemetyp[1] = 3;
  struct Fall
  {
    int nkl;
    const SKombination* k;
    int lf;
    double f;
  } const faelle[] = {
      {1, &k1, g, 1.0},  {1, &k1, s, 1.0},  {1, &k4, g, 1.6},   {1, &k4, s, 1.12},
      {1, &k5, s, 1.6},  {1, &k3, s, 1.12}, {2, &k4, g, 1.8},   {2, &k4, s, 1.16},
      {1, &k4, w, 1.0},  // wind: psi2 = 0
  };
  for (const Fall& f : faelle) {
    a->m_iNutzungsklasse = f.nkl;
    EXPECT_NEAR(a->GetVerformungsfaktor(f.lf, *f.k), f.f, 1e-12)
        << f.nkl << " " << f.k->Art << " " << f.lf;
  }
  // a deflection situation without creep takes the displacements as they are
  a->m_iNutzungsklasse = 1;
  a->IndexDubi = 0;
  a->m_bDubiKriech[0] = false;
  EXPECT_EQ(a->GetVerformungsfaktor(g, k4), 1.0);
  a->m_bDubiKriech[0] = true;
  EXPECT_NEAR(a->GetVerformungsfaktor(g, k4), 1.6, 1e-12);

  // displacements of the combination are scaled, forces not
  CString pattern('1', 80);
  double r[12];
  a->CalcXKomb(2, pattern, "STAB", 1, 2.5, 1, 1, r);
  const double uzG = a->CalcStab(1, g, 2.5, 3, 1, 1), uzS = a->CalcStab(1, s, 2.5, 3, 1, 1);
  ASSERT_GT(std::fabs(uzG), 1e-6);
  EXPECT_NEAR(r[2], 1.6 * uzG + 0.2 * 1.12 * uzS, 1e-12);
  const double MG = a->CalcStab(1, g, 2.5, 11, 1, 1), MS = a->CalcStab(1, s, 2.5, 11, 1, 1);
  EXPECT_NEAR(r[10], MG + 0.2 * MS, 1e-9);

  // DIN 1052:1988: permanent loads creep by their share e in the support reactions (forces on
  // the supports in z): action 1 gives −7.5 at both eaves nodes, A = −15; the largest reactions
  // over all actions add the wind's +1.25 and +1.95 (snow only lowers them), B = −11.8;
  // e = 15/11.8 is taken as 1: phi = 1/(1.5 − 1) − 1 = 1 in service class 1,
  // 1/(1.67 − 1.33) − 1 in the others; the factor is 1 + phi
  a->m_iBemetyp[1] = 6;
  a->m_dAuflFeder = 0.0;
  const double e = 15.0 / 11.8;
  ASSERT_NEAR(a->GetAuflFeder('z'), e, 1e-6);
  a->m_iNutzungsklasse = 1;
  EXPECT_NEAR(a->GetVerformungsfaktor(g, k4), 1.0 / (1.5 - 1.0), 1e-9);  // e taken as 1
  a->m_iNutzungsklasse = 2;
  EXPECT_NEAR(a->GetVerformungsfaktor(g, k4), 1.0 / (1.67 - 1.33), 1e-9);
  EXPECT_EQ(a->GetVerformungsfaktor(s, k4), 1.0);  // variable loads do not creep here
  a->m_dAuflFeder = 0.4;                           // a small share: no creep
  EXPECT_EQ(a->GetVerformungsfaktor(g, k4), 1.0);
}

TEST_F(AnalysisResults, StateCountOverCombinationsPatternsAndSituations)
{
  a->m_nDubi = 2;
  a->m_iDubi[0] = 4;
  a->m_iDubi[1] = 4;
  Komb(1, 4, {{1, 1, 1, 1}, {2, 1, 0, 1}, {3, 1, 0, 1}});  // 2³ · 2 situations
  Komb(2, 1, {{1, 1, 1, 1}, {2, 1, 0, 1}});                // 2²
  Komb(3, 0, {});                                          // deleted
  Komb(4, 3, {{1, 1, 1, 1}});                              // no situation of kind 3
  EXPECT_EQ(a->AnzZustaende(), 16 + 4);
  a->m_iDubi[1] = 3;
  EXPECT_EQ(a->AnzZustaende(), 8 + 4 + 2);
}

// ---- Curve sets --------------------------------------------------------------------------------

TEST_F(AnalysisResults, CurveSetsGetTheirActionsOnceAndAnswerFromTheirLines)
{
  Sparrenpaar();
  a->SetEinwirkung(1, 'G', 0, KLED_STAENDIG, "Eigengewicht", 2, false, false);
  a->SetLastStrecke(1, 0, 0.0, -2000.0, -1.5, -1.5, "SGZ");
  ZustandsLinie snowMy, snowUz, windN, windMinN, leer, knotRz;
  snowMy.AddPunkt(0.0, 0.0);
  snowMy.AddPunkt(10.0, 20.0);  // My = 2·x on the chain
  snowUz.AddPunkt(0.0, 0.5);
  snowUz.AddPunkt(10.0, 0.5);
  windN.AddPunkt(0.0, -4.0);
  windMinN.AddPunkt(0.0, 0.005);  // negligible: no action
  knotRz.AddPunkt(1.0, 3.0);
  knotRz.AddPunkt(3.0, 7.0);
  a->m_pKurvenStab[0][4] = &snowMy;
  a->m_pKurvenStab[0][7] = &snowUz;
  a->m_pKurvenStab[2][0] = &windN;
  a->m_pKurvenStab[3][0] = &windMinN;
  a->m_pKurvenStab[1][2] = &leer;  // no points
  a->m_pKurvenKnot[0][2] = &knotRz;
  a->m_dHoehe = 1200.0;
  a->m_Komb.mRegelFlags[1] = 1;
  ASSERT_EQ(a->CalcSystem(2), 1);
  // the actions after the highest one in use, in the order of the line slots: wind max gets
  // its action at slot 0, snow max at slot 4
  EXPECT_EQ(a->m_iKurvenEinw[2], 2);
  EXPECT_EQ(a->m_iKurvenEinw[0], 3);
  EXPECT_EQ(a->m_iKurvenEinw[1], 0);
  EXPECT_EQ(a->m_iKurvenEinw[3], 0);
  EXPECT_EQ(a->GetKurvenSatz(3), 1);
  EXPECT_EQ(a->GetKurvenSatz(2), 3);
  EXPECT_EQ(a->GetKurvenSatz(1), 0);
  EXPECT_EQ(a->GetKurvenSatz(0), 0);
  SEinwirkung e;
  a->m_Komb.GetEinwirkung(3, e);
  EXPECT_STREQ(e.desc.GetString(), "Schnee max");
  EXPECT_EQ(e.cArt, 'S');
  EXPECT_EQ(e.Art, 9);  // above 1000 m
  EXPECT_EQ(e.KLED, KLED_MITTEL);
  EXPECT_EQ(e.AltGrp, 4);  // the wind sets opened group 3 first
  EXPECT_EQ(e.AnzLf, 1);
  a->m_Komb.GetEinwirkung(2, e);
  EXPECT_STREQ(e.desc.GetString(), "Wind max");
  EXPECT_EQ(e.Art, 7);
  EXPECT_EQ(e.KLED, KLED_KURZ);
  EXPECT_EQ(e.AltGrp, 3);  // a new group after the highest one in use (2)
  const int lfS = Lf(3), lfW = Lf(2);
  // member 2 starts at 5 on the chain: My = 2·(5 + 1.5)
  EXPECT_NEAR(a->CalcStab(2, lfS, 1.5, 11, 1, 1), 13.0, 1e-12);
  EXPECT_NEAR(a->m_dLetztesStabErg[2], 0.5, 1e-12);  // uz line, no scaling without design
  EXPECT_EQ(a->m_dLetztesStabErg[6], 0.0);
  EXPECT_EQ(a->m_dLetztesStabErg[0], 0.0);  // ux has no line
  EXPECT_NEAR(a->CalcStab(1, lfW, 2.0, 7, 1, 1), -4.0, 1e-12);
  EXPECT_NEAR(a->CalcKnot(3, lfS, 9, 1, 1), 7.0, 1e-12);
  EXPECT_NEAR(a->CalcKnot(2, lfS, 9, 1, 1), 5.0, 1e-12);
  EXPECT_EQ(a->CalcKnot(2, lfS, 7, 1, 1), 0.0);  // no line
  // a second run keeps the numbers and adds nothing
  const int nEinw = a->m_Komb.mEinwAnz;
  ASSERT_EQ(a->CalcSystem(2), 1);
  EXPECT_EQ(a->m_Komb.mEinwAnz, nEinw);
  EXPECT_EQ(a->m_iKurvenEinw[0], 3);
  EXPECT_NEAR(a->CalcStab(2, lfS, 1.5, 11, 1, 1), 13.0, 1e-12);
}

TEST_F(AnalysisResults, WithoutCurveSetsNoActionIsAdded)
{
  Sparrenpaar();
  ActionsGSW(*a, 5.0);
  a->m_Komb.mRegelFlags[1] = 1;
  ASSERT_EQ(a->CalcSystem(2), 1);
  EXPECT_EQ(a->m_Komb.mEinwAnz, 3);
  for (int s = 0; s < 4; ++s)
    EXPECT_EQ(a->m_iKurvenEinw[s], 0);
}

// ---- A failed kernel run -----------------------------------------------------------------------

namespace
{
void FaultingLinear() { drovik_fault(DROVIK_FAULT_OTHER); }
void AbortingLinear()
{
  drovik_status(-1, 0, 0, nullptr);
  drovik_status(21, 1, 4, nullptr);
}
}  // namespace

TEST_F(AnalysisResults, AFaultOrAnAbortOfTheKernelIsNoSolvedSystem)
{
  for (auto step : {FaultingLinear, AbortingLinear}) {
    Prepare(std::make_unique<C1DrovikX>());
    Sparrenpaar();
    ActionsGSW(*a, 5.0);
    drovik_steps s = {nullptr, step, nullptr, nullptr};
    drovik_set_steps(&s);
    int r = 1;
    bool thrown = false;
    try {
      r = a->CalcSystem(0, true);
    } catch (const C1Exception&) {
      thrown = true;
    }
    EXPECT_TRUE(thrown || r == 0);
    drovik_set_steps(nullptr);
  }
}

// ---- Result caches -----------------------------------------------------------------------------

TEST(ResultCaches, HashesAndKeys)
{
  EXPECT_EQ(KombStrSumme("0101"), 14u);  // 0 + 3·1 + 2 + 3·3
  EXPECT_EQ(KombStrSumme(""), 0u);

  CalcXZKey k1;
  k1.iModus = 1;
  k1.iKombArt = 2;
  k1.iStab = 3;
  k1.xKey = RoundInt(1.0 * 10000.0);
  k1.iKomponente = 11;
  k1.iSchalter1 = 1;
  k1.iSchalter2 = 1;
  k1.IndexDubi = 0;
  k1.sArt = "STAB";
  EXPECT_EQ(HashKey<const CalcXZKey&>(k1), 10000u + 1 + 2 + 0 + 110 + 100 + 3000);
  CalcXZKey k2 = k1;
  k2.iKombArt = 5;  // same hash, another entry
  EXPECT_EQ(HashKey<const CalcXZKey&>(k1), HashKey<const CalcXZKey&>(k2));
  CalcXZMap m;
  m.InitHashTable(10813);
  m[k1].dWert = 1.0;
  m[k2].dWert = 2.0;
  EXPECT_EQ(m.GetCount(), 2);
  CalcXZKey k3 = k1;
  k3.xKey = RoundInt(1.00004 * 10000.0);  // the same 0.1 mm
  CalcXZData d;
  ASSERT_TRUE(m.Lookup(k3, d));
  EXPECT_EQ(d.dWert, 1.0);
  k3.xKey = RoundInt(1.0001 * 10000.0);
  EXPECT_FALSE(m.Lookup(k3, d));
  k3 = k1;
  k3.sArt = "Stab";  // texts compare with case
  EXPECT_FALSE(m.Lookup(k3, d));

  CalcXKombKey x;
  x.iKomb = 2;
  x.KombStr = "0101";
  x.iStab = 3;
  x.xKey = 25000;
  x.iSchalter1 = 1;
  x.iSchalter2 = 1;
  x.sArt = "stab";
  EXPECT_EQ(HashKey<const CalcXKombKey&>(x), 14u + 25000 + 1 + 2 + 200 + 3000 + 10);
  x.sArt = "KNOT";
  EXPECT_EQ(HashKey<const CalcXKombKey&>(x), 14u + 25000 + 1 + 2 + 200 + 3000 + 11);

  const ZustandsLKey z(1, 7, "101", 2);
  EXPECT_EQ(z.KombStr.GetLength(), 99);
  EXPECT_STREQ(z.KombStr.Left(5).GetString(), "10100");
  // T = 0 + 1 + 2·3 + (3 + 4 + … + 98) = 7 + 4848; plus set 2, 10 · chain 1, 100 · combination 7
  EXPECT_EQ(HashKey<const ZustandsLKey&>(z), 4855u + 2 + 10 + 700);
  const ZustandsLKey lang(1, 7, CString('1', 120), 2);
  EXPECT_EQ(lang.KombStr, CString('1', 99));

  CalcKombKey c;
  c.iStab = 2;
  c.xKey = 100;
  c.Art = 1;
  c.Anz = 2;
  c.IndexDubi = 1;
  c.f[0] = 5;  // the first Anz entries by load-case number
  c.f[1] = 1350;
  c.f[3] = 1500;  // not summed
  EXPECT_EQ(HashKey<const CalcKombKey&>(c), 100u + 1 + 6 + 10 + 100 * (20 + 1355));
  CalcFeldLKey f{4, 20000, 2};
  EXPECT_EQ(HashKey<const CalcFeldLKey&>(f), 4u + 20000 + 20);
  CalcXGKey gk{3, 12345};
  EXPECT_EQ(HashKey<const CalcXGKey&>(gk), 15345u);
}

TEST_F(AnalysisResults, ClearMapsEmptiesThreeCachesAndWritesTheirCounts)
{
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  std::FILE* old = a->m_pDebug;
  a->m_pDebug = f;
  a->ClearMaps();
  CalcXGKey gk{1, 5};
  a->m_CalcXG[gk].d[0] = 3.5;
  CalcXZKey zk;
  a->m_CalcXZ[zk].dWert = 1.0;
  CalcXZKey zk2;
  zk2.iModus = 1;
  a->m_CalcXZ[zk2].dWert = 2.0;
  ZustandsLData lines;
  a->PutZustandsL(0, 1, 1, "1", &lines, true);
  a->ClearMaps();
  a->m_pDebug = old;
  std::rewind(f);
  std::string text;
  char buf[256];
  while (std::fgets(buf, sizeof buf, f))
    text += buf;
  std::fclose(f);
  EXPECT_EQ(text,
            "ClearMaps: Anzahl Elemente map m_StabErg   = 0\n"
            "ClearMaps: Anzahl Elemente map m_CalcXZ    = 0\n"
            "ClearMaps: Anzahl Elemente map m_CalcXKomb = 0\n"
            "ClearMaps: Anzahl Elemente map m_StabErg   = 0\n"
            "ClearMaps: Anzahl Elemente map m_CalcXZ    = 2\n"
            "ClearMaps: Anzahl Elemente map m_CalcXKomb = 0\n");
  EXPECT_TRUE(a->m_CalcXZ.IsEmpty());
  // the unit stresses and the line store survive
  CalcXGData d;
  ASSERT_TRUE(a->m_CalcXG.Lookup(gk, d));
  EXPECT_EQ(d.d[0], 3.5);
  EXPECT_TRUE(a->GetZustandsL(0, 1, 1, "1", nullptr));
  // and the cleared maps are usable again
  a->m_CalcXZ[zk].dWert = 4.0;
  EXPECT_EQ(a->m_CalcXZ.GetCount(), 1);
}

TEST_F(AnalysisResults, CachedCombinationEqualsTheUncachedOneUntilTheModelChanges)
{
  Sparrenpaar();
  ActionsGSW(*a, 5.0);
  ASSERT_EQ(a->CalcSystem(0), 1);
  Komb(1, 1, {{double(Lf(1)), 1.35, 1.0, 1.0}, {double(Lf(2)), 1.5, 0.0, 1.0}});
  double r1[12], r2[12], r3[12];
  a->CalcXKomb(1, "max", "STAB", 2, 1.0, 1, 1, r1);
  const int n = a->m_nBerechnungenCalcXKomb;
  a->CalcXKombCache(1, "max", "STAB", 2, 1.0, 1, 1, r2);
  a->CalcXKombCache(1, "max", "STAB", 2, 1.00004, 1, 1, r3);  // the same 0.1 mm
  EXPECT_EQ(a->m_nBerechnungenCalcXKomb, n + 1);
  for (int c = 0; c < 12; ++c) {
    EXPECT_EQ(r1[c], r2[c]);
    EXPECT_EQ(r2[c], r3[c]);
  }
  // the member results are cached as well; both are emptied for a changed model
  EXPECT_GT(a->m_StabErg.size(), 0u);
  a->ClearLast();  // twice the dead load
  a->SetLastStrecke(1, 0, 0.0, -2000.0, -3.0, -3.0, "SGZ");
  a->SetLastStrecke(2, 0, 0.0, 5.0, -2.0, -2.0, "SGZ");
  a->SetLastStrecke(3, 0, 5.0, 5.0, 0.8, 0.8, "SLZ");
  ASSERT_EQ(a->CalcSystem(0), 1);
  EXPECT_TRUE(a->m_CalcXKomb.IsEmpty());
  a->CalcXKombCache(1, "max", "STAB", 2, 1.0, 1, 1, r3);
  const double MG = a->CalcStab(2, Lf(1), 1.0, 11, 1, 1), MS = a->CalcStab(2, Lf(2), 1.0, 11, 1, 1);
  // the permanent load always acts, with 1.35 where it raises the value and 1.0 where not
  const double expected = std::max(1.35 * MG, 1.0 * MG) + 1.5 * std::max(MS, 0.0);
  EXPECT_NEAR(r3[10], expected, 1e-9);
  Ref g = SparrenpaarRef();
  g.f.AddMemberLoad(1, PlaneFrameRef::VerticalPerLength, 3.0, 3.0);
  g.f.AddMemberLoad(2, PlaneFrameRef::VerticalPerLength, 3.0, 3.0);
  g.f.Solve();
  EXPECT_NEAR(MG, g.My(2, 1.0), Tol(g.My(2, 1.0)));
}

// ---- Line store ---------------------------------------------------------------------------------

TEST_F(AnalysisResults, LineStoreKeepsOnePointPerPositionAndMillimetres)
{
  Komb(1, 1, {{1, 1.35, 1.0, 1.0}});
  Komb(2, 3, {{1, 1.0, 1.0, 1.0}});
  SOrtErgebnis o;
  o.xgl = 2.0;
  o.ZustandT.N = -10.0;
  o.ZustandT.My = 4.0;
  o.ZustandT.Qy = 0.25;
  o.ZustandGZG.My = 3.0;
  o.Bewe.AsT = 1.5;
  o.Span1.AusnF = 0.7;
  // no lines yet and no new key wanted: nothing is stored
  a->AddZustandsL(0, 1, 1, "1", &o, 0.001, 0.0, -0.012, false);
  EXPECT_FALSE(a->GetZustandsL(0, 1, 1, "1", nullptr));
  a->AddZustandsL(0, 1, 1, " 1 ", &o, 0.001, 0.0, -0.012, true);
  o.ZustandT.My = 5.0;
  a->AddZustandsL(0, 1, 1, "1", &o, 0.001, 0.0, -0.010, false);  // same position: replaced
  o.xgl = 3.0;
  o.ZustandT.My = 6.0;
  a->AddZustandsL(0, 1, 1, "1", &o, 0.0, 0.0, -0.008, false);
  ZustandsLData d;
  ASSERT_TRUE(a->GetZustandsL(0, 1, 1, "10", &d));  // the pattern is padded with "0"
  EXPECT_EQ(d.L[1].GetAnz(), 2);
  EXPECT_EQ(d.L[1].GetZ(0), 5.0);
  EXPECT_EQ(d.L[1].GetZ(1), 6.0);
  EXPECT_EQ(d.L[0].GetZ(0), -10.0);
  EXPECT_EQ(d.L[5].GetZ(0), 0.25);
  EXPECT_NEAR(d.L[8].GetZ(0), -10.0, 1e-12);  // mm
  EXPECT_NEAR(d.L[6].GetZ(0), 1.0, 1e-12);
  EXPECT_EQ(d.L[13].GetZ(0), 1.5);
  EXPECT_EQ(d.L[18].GetZ(0), 0.7);
  EXPECT_FALSE(a->GetZustandsL(0, 1, 2, "1", nullptr));  // another set
  EXPECT_FALSE(a->GetZustandsL(1, 1, 1, "1", nullptr));  // another chain
  // a rule-3 combination takes the serviceability state
  a->AddZustandsL(0, 2, 1, "1", &o, 0.0, 0.0, 0.0, true);
  ASSERT_TRUE(a->GetZustandsL(0, 2, 1, "1", &d));
  EXPECT_EQ(d.L[1].GetZ(0), 3.0);
  // put: only an existing key or a new one wanted
  ZustandsLData p;
  p.L[0].AddPunkt(1.0, 9.0);
  a->PutZustandsL(0, 9, 1, "1", &p, false);
  EXPECT_FALSE(a->GetZustandsL(0, 9, 1, "1", nullptr));
  a->PutZustandsL(0, 1, 1, "1", &p, false);
  ASSERT_TRUE(a->GetZustandsL(0, 1, 1, "1", &d));
  EXPECT_EQ(d.L[0].GetAnz(), 1);
  EXPECT_EQ(d.L[1].GetAnz(), 0);
}

// ---- Extreme along a member ---------------------------------------------------------------------

TEST(SucheExtrem, FindsTheHighestPeakAndItsState)
{
  // sin(πx)·(1 + x/10) on [0, 3]: maxima near x = 0.5 (1.05) and 2.5 (1.25), a minimum near
  // x = 1.5 (−1.15); the search keeps the better peak with the state of f there
  auto f = [](double x, int& k, CString& s) {
    k = static_cast<int>(std::lround(x * 100.0));
    s = x > 2.0 ? "rechts" : "links";
    return std::sin(M_PI * x) * (1.0 + x / 10.0);
  };
  double x = 0.0, w = 0.0;
  int k = 0;
  CString s;
  const int n = C1DrovikX::SucheExtrem(1, 3.0, f, x, w, k, s);
  EXPECT_GE(n, 2);
  // the peaks of sin(πx)(1 + x/10) lie where tan(πx) = −π(10 + x); near x = 2.5 + d that is
  // cot(πd) = π(12.5 + d), d = 1/(12.5 π²) = 0.0081, value cos(0.0081 π)·1.25081 = 1.2504;
  // near 1.5: d = 1/(11.5 π²) = 0.0088, value −cos(0.0088 π)·1.15088 = −1.1504. The finest
  // step is 0.3 · 2/10 · 2/10 = 0.012, so a position is found within 0.006.
  EXPECT_NEAR(x, 2.5081, 0.006);
  EXPECT_NEAR(w, 1.2504, 2e-4);
  EXPECT_EQ(k, std::lround(x * 100.0));
  EXPECT_STREQ(s.GetString(), "rechts");
  C1DrovikX::SucheExtrem(2, 3.0, f, x, w, k, s);
  EXPECT_NEAR(x, 1.5088, 0.006);
  EXPECT_NEAR(w, -1.1504, 2e-4);
  EXPECT_STREQ(s.GetString(), "links");
}

TEST(SucheExtrem, RefinesAnOffGridPeak)
{
  // 3 − (x − 1.234)² on [0, 4]: steps 0.4, 0.08, 0.016 find x = 1.232
  auto f = [](double x, int& k, CString&) {
    k = 1;
    return 3.0 - (x - 1.234) * (x - 1.234);
  };
  double x, w;
  int k = 0;
  CString s;
  C1DrovikX::SucheExtrem(1, 4.0, f, x, w, k, s);
  EXPECT_NEAR(x, 1.232, 1e-9);
  EXPECT_NEAR(w, 3.0 - 0.002 * 0.002, 1e-12);
  EXPECT_EQ(k, 1);
}

TEST(SucheExtrem, NoInteriorPeakOrNoLength)
{
  auto f = [](double x, int&, CString&) { return x; };
  double x, w;
  int k = 0;
  CString s;
  EXPECT_EQ(C1DrovikX::SucheExtrem(1, 2.0, f, x, w, k, s), 1);
  EXPECT_EQ(x, -1.0);
  EXPECT_EQ(w, -9999999.0);
  EXPECT_EQ(C1DrovikX::SucheExtrem(2, 0.001, f, x, w, k, s), 0);
  EXPECT_EQ(w, 9999999.0);
}

// ---- Roof hooks that read the input ------------------------------------------------------------

namespace
{
struct RoofHooks : ::testing::Test
{
  RoofHooks() : input(nullptr)
  {
    xx.m_pInput = &input;
    input.m_iBemetyp = 6;
    // actions numbered as the roof driver does: 1 G, 2 imposed, 3 snow, 6 wind
    C1Komb& k = xx.m_Komb;
    k.SetEinwirkung(1, 'G', 0, 1, "G", 0, false, false, false);
    k.SetEinwirkung(2, 'Q', 6, 4, "Q", 0, false, false, false);
    k.SetEinwirkung(3, 'S', 8, 4, "S", 0, false, false, false);
    k.SetEinwirkung(6, 'S', 7, 4, "W", 0, false, false, false);
    for (int e : {1, 2, 3, 6})
      lf[e] = k.GetLastfall(e, 1);
    k.mKombAnz = 1;
    SKombination& c = *k.GetKombination(1);
    c.Art = 1;
    c.Anz = 4;
    int j = 0;
    for (int e : {1, 2, 3, 6}) {
      ++j;
      c.Lf[j] = lf[e];
      c.ga_o[j] = 1.0;
      c.ksi[j] = 1.0;
    }
  }
  CString Muster(std::initializer_list<int> on) const
  {
    CString p('0', 80);
    for (int e : on)
      p.SetAt(lf[e], '1');
    return p;
  }
  C1DrovikXX xx;
  C1DachInput input;
  int lf[7] = {};
};
}  // namespace

TEST_F(RoofHooks, CombinationWithAdditionalLoadsUnderDin1052_1988)
{
  auto& t = input.m_Texte;
  t.q = 0.5;
  t.sk = 0.8;
  EXPECT_TRUE(xx.KombFlag(1, Muster({1, 3, 6})));   // wind with snow
  EXPECT_FALSE(xx.KombFlag(1, Muster({1, 3})));     // no wind switched on
  EXPECT_TRUE(xx.KombFlag(1, Muster({1, 6})));      // any action up to 5 counts, G as well
  EXPECT_FALSE(xx.KombFlag(1, Muster({6})));
  // without snow load only an additional load of kind 2 stands in for it
  t.sk = 0.0;
  EXPECT_FALSE(xx.KombFlag(1, Muster({1, 3, 6})));
  input.m_ZusLasten.SetSize(2);
  input.m_nZusLasten = 1;
  input.m_ZusLasten[1].einwArt = 2;
  input.m_ZusLasten[1].qa = 1.0;
  EXPECT_TRUE(xx.KombFlag(1, Muster({1, 6})));
  input.m_ZusLasten[1].qa = 0.005;  // negligible
  EXPECT_FALSE(xx.KombFlag(1, Muster({1, 3, 6})));
  // the imposed load (action 2) with wind
  t.q_K1 = 0.5;
  EXPECT_TRUE(xx.KombFlag(1, Muster({2, 6})));
  // no wind pressure: only an additional load of kind 3..5 stands in for it
  t.q = 0.0;
  EXPECT_FALSE(xx.KombFlag(1, Muster({2, 6})));
  input.m_ZusLasten[1].einwArt = 4;
  input.m_ZusLasten[1].qe = 2.0;
  EXPECT_TRUE(xx.KombFlag(1, Muster({2, 6})));
  t.windLNicht = t.windRNicht = t.windGNicht = t.windRandNicht = t.windMitteNicht = true;
  EXPECT_FALSE(xx.KombFlag(1, Muster({2, 6})));
  // other codes and no combination: the base flag
  t.windMitteNicht = false;
  xx.m_bKombFlag = true;
  EXPECT_TRUE(xx.KombFlag(0, Muster({})));
  input.m_iBemetyp = 3;
  EXPECT_TRUE(xx.KombFlag(1, Muster({})));
  xx.m_bKombFlag = false;
  EXPECT_FALSE(xx.KombFlag(1, Muster({2, 6})));
}

TEST_F(RoofHooks, SupportSpringsAndKmodFromTheInput)
{
  input.m_Bauteile.SetSize(3);
  input.m_Bauteile[1].art = 1;
  input.m_Bauteile[2].art = 2;
  C1DachInput::AuflagerDef fuss, first, zwischen;
  fuss.iKnoten = 1;
  fuss.art = 1;
  first.iKnoten = 2;
  first.art = 2;
  zwischen.iKnoten = 3;
  zwischen.art = 4;
  input.m_Bauteile[1].Auflager.Add(fuss);
  input.m_Bauteile[1].Auflager.Add(first);
  input.m_Bauteile[2].Auflager.Add(zwischen);
  EXPECT_FALSE(xx.IsAuflFeder(1, 2));  // a foot support
  EXPECT_TRUE(xx.IsAuflFeder(2, 2));   // the ridge support is a spring
  EXPECT_FALSE(xx.IsAuflFeder(3, 2));  // kind 4
  EXPECT_TRUE(xx.IsAuflFeder(9, 2));   // no support refers to it
  EXPECT_FALSE(xx.IsAuflFeder(9, 1));
  EXPECT_FALSE(xx.IsAuflFeder(0, 2));
  input.m_Bauteile[1].art = 0;  // a free slot is not read
  EXPECT_TRUE(xx.IsAuflFeder(1, 2));

  // kmod of solid timber (EN 1995-1-1, table 3.1): service class 1 and 2: 0.6, 0.7, 0.8, 0.9,
  // 1.1; class 3: 0.5, 0.55, 0.65, 0.7, 0.9
  input.m_iBemetyp = 3;
  input.nutzKlasse = 1;
  EXPECT_DOUBLE_EQ(xx.GetKmod(1, 0), 0.6);
  EXPECT_DOUBLE_EQ(xx.GetKmod(4, 0), 0.9);
  input.nutzKlasse = 3;
  EXPECT_DOUBLE_EQ(xx.GetKmod(3, 0), 0.65);
  input.m_iBemetyp = 23;
  EXPECT_DOUBLE_EQ(xx.GetKmod(5, 0), 0.9);
  input.m_iBemetyp = 9;
  input.nutzKlasse = 2;
  EXPECT_DOUBLE_EQ(xx.GetKmod(2, 0), 0.7);
  for (int k : {0, 6})
    EXPECT_EQ(xx.GetKmod(k, 0), 1.0);
  input.nutzKlasse = 0;
  EXPECT_EQ(xx.GetKmod(2, 0), 1.0);
  input.nutzKlasse = 1;
  input.m_iBemetyp = 6;
  EXPECT_EQ(xx.GetKmod(2, 0), 1.0);
}

TEST_F(AnalysisResults, ExtremeAlongAMemberOfTheGoverningValue)
{
  // the rafter under G = 1.5 kN/m of length, 1.35-fold: as a simply supported beam of span 4
  // with 1.5·5/4 = 1.875 kN/m per horizontal length, M = 1.875·4²/8 = 3.75 kNm at mid-rafter;
  // the kernel's My is negative for it: the minimum −1.35·3.75 lies at x = 2.5
  Sparren();
  ActionsGSW(*a, 0.0);
  ASSERT_EQ(a->CalcSystem(0), 1);
  Komb(1, 1, {{double(Lf(1)), 1.35, 1.0, 1.0}});
  double x = 0.0, w = 0.0;
  int k = 0;
  CString s;
  EXPECT_EQ(a->SucheExtremStab(2, 11, 1, 0, 1, 1, x, w, k, s), 2);
  EXPECT_NEAR(x, 2.5, 1e-9);
  EXPECT_NEAR(w, -1.35 * 3.75, 1e-4);
  EXPECT_EQ(k, 1);
  EXPECT_EQ(s[Lf(1)], '1');
  // the largest My lies at the ends: no interior peak
  EXPECT_EQ(a->SucheExtremStab(1, 11, 1, 0, 1, 1, x, w, k, s), 1);
  EXPECT_EQ(x, -1.0);
  EXPECT_THROW(a->SucheExtremStab(1, 11, 1001, 0, 1, 1, x, w, k, s), C1Exception);
}

// The combination listing "x.xyz1" is written in developer mode only; otherwise there is no
// stream, and nothing is formatted for it.
TEST(AnalysisListing, WrittenInDeveloperModeOnly)
{
  for (const bool developer : {false, true}) {
    SCOPED_TRACE(developer ? "developer" : "user");
    ScopedCurrentFolder here;
    const ScopedEnv env("OSTRELUSER", developer ? "developer" : nullptr);
    {
      C1DrovikX analysis;
      EXPECT_EQ(analysis.m_pDebug != nullptr, developer);
    }
    EXPECT_EQ(std::filesystem::exists("x.xyz1"), developer);
  }
}
