#include "C1DrovikX.h"
#include "C1DrovikXX.h"

#include "C1Exception.h"
#include "drovik.h"
#include "drovik_analysis.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// ---- An independent plane-frame calculation (direct stiffness) -------------------------------
// Nodes in the x-z plane with three degrees of freedom (ux, uz, θ with θ = dw/dx in the member's
// own x-w frame); members rigidly joined; uniform loads per member length, either in global z
// (qz) or perpendicular to the member (qp, along the member's local z = (-s, c)).
struct DsmStab
{
  int a, b;
  double EA, EI;
  double qz = 0.0, qp = 0.0;
};

struct Dsm
{
  std::vector<std::array<double, 2>> xz;
  std::vector<std::array<bool, 3>> fix;
  std::vector<DsmStab> stab;
  std::vector<std::array<double, 6>> f;  // member end forces in local axes (on the member)

  void Solve()
  {
    const int n = 3 * static_cast<int>(xz.size());
    std::vector<double> K(n * n, 0.0), F(n, 0.0);
    std::vector<std::array<double, 36>> kl(stab.size());
    std::vector<std::array<double, 6>> f0(stab.size());
    for (size_t e = 0; e < stab.size(); ++e) {
      const DsmStab& m = stab[e];
      double c, s, L;
      Geo(m, c, s, L);
      const double k1 = m.EA / L, k2 = 12 * m.EI / (L * L * L), k3 = 6 * m.EI / (L * L),
                   k4 = 4 * m.EI / L, k5 = 2 * m.EI / L;
      const double k[36] = {k1, 0, 0, -k1, 0, 0,    0, k2, k3, 0, -k2, k3,
                            0, k3, k4, 0, -k3, k5,  -k1, 0, 0, k1, 0, 0,
                            0, -k2, -k3, 0, k2, -k3, 0, k3, k5, 0, -k3, k4};
      std::copy(k, k + 36, kl[e].begin());
      const double qa = m.qz * s, qt = m.qz * c + m.qp;
      f0[e] = {-qa * L / 2, -qt * L / 2, -qt * L * L / 12, -qa * L / 2, -qt * L / 2,
               qt * L * L / 12};
      const double T[36] = {c, s, 0, 0, 0, 0,  -s, c, 0, 0, 0, 0,  0, 0, 1, 0, 0, 0,
                            0, 0, 0, c, s, 0,  0, 0, 0, -s, c, 0,  0, 0, 0, 0, 0, 1};
      const int dof[6] = {3 * m.a, 3 * m.a + 1, 3 * m.a + 2, 3 * m.b, 3 * m.b + 1, 3 * m.b + 2};
      for (int i = 0; i < 6; ++i) {
        double fe = 0.0;
        for (int r = 0; r < 6; ++r)
          fe += T[6 * r + i] * f0[e][r];
        F[dof[i]] -= fe;
        for (int j = 0; j < 6; ++j) {
          double v = 0.0;
          for (int r = 0; r < 6; ++r)
            for (int t = 0; t < 6; ++t)
              v += T[6 * r + i] * k[6 * r + t] * T[6 * t + j];
          K[dof[i] * n + dof[j]] += v;
        }
      }
    }
    for (size_t p = 0; p < fix.size(); ++p)
      for (int d = 0; d < 3; ++d)
        if (fix[p][d]) {
          const int i = 3 * static_cast<int>(p) + d;
          for (int j = 0; j < n; ++j)
            K[i * n + j] = K[j * n + i] = 0.0;
          K[i * n + i] = 1.0;
          F[i] = 0.0;
        }
    // Gauss elimination
    for (int i = 0; i < n; ++i)
      for (int r = i + 1; r < n; ++r) {
        const double m = K[r * n + i] / K[i * n + i];
        for (int j = i; j < n; ++j)
          K[r * n + j] -= m * K[i * n + j];
        F[r] -= m * F[i];
      }
    std::vector<double> u(n);
    for (int i = n - 1; i >= 0; --i) {
      double s = F[i];
      for (int j = i + 1; j < n; ++j)
        s -= K[i * n + j] * u[j];
      u[i] = s / K[i * n + i];
    }
    f.assign(stab.size(), {});
    for (size_t e = 0; e < stab.size(); ++e) {
      const DsmStab& m = stab[e];
      double c, s, L;
      Geo(m, c, s, L);
      const int dof[6] = {3 * m.a, 3 * m.a + 1, 3 * m.a + 2, 3 * m.b, 3 * m.b + 1, 3 * m.b + 2};
      const double ug[6] = {u[dof[0]], u[dof[1]], u[dof[2]], u[dof[3]], u[dof[4]], u[dof[5]]};
      const double ul[6] = {c * ug[0] + s * ug[1], -s * ug[0] + c * ug[1], ug[2],
                            c * ug[3] + s * ug[4], -s * ug[3] + c * ug[4], ug[5]};
      for (int i = 0; i < 6; ++i) {
        double v = f0[e][i];
        for (int j = 0; j < 6; ++j)
          v += kl[e][6 * i + j] * ul[j];
        f[e][i] = v;
      }
    }
  }
  void Geo(const DsmStab& m, double& c, double& s, double& L) const
  {
    const double dx = xz[m.b][0] - xz[m.a][0], dz = xz[m.b][1] - xz[m.a][1];
    L = std::hypot(dx, dz);
    c = dx / L;
    s = dz / L;
  }
  // N (tension positive), Qz and My (positive where a load along local +z gives a positive
  // span moment) at local x of member e
  void At(size_t e, double x, double& N, double& Q, double& M) const
  {
    double c, s, L;
    Geo(stab[e], c, s, L);
    const double qa = stab[e].qz * s, qt = stab[e].qz * c + stab[e].qp;
    N = -f[e][0] - qa * x;
    Q = -f[e][1] - qt * x;
    M = f[e][2] - x * f[e][1] - qt * x * x / 2;
  }
};

// ---- The analysis under test ------------------------------------------------------------------

constexpr double kE = 10000.0;  // N/mm²

class C1DrovikXTest : public ::testing::Test {
protected:
  void SetUp() override { Prepare(std::make_unique<C1DrovikX>()); }
  void Prepare(std::unique_ptr<C1DrovikX> obj)
  {
    drovik_messages_off();
    a.reset();
    a = std::move(obj);
    a->Init("test", 1);
    drovik_mate m;
    InitMateRec(m);
    m.E = kE;
    m.G = 500.0;
    a->RecMate(&m, 1, 1);
    Quer(1, 100.0, 80000.0);  // rafters: EA = 1e5 kN, EI = 8000 kNm²
    Quer(2, 50.0, 100.0);     // tie: EA = 5e4 kN, EI = 10 kNm²
    a->PutGele(1, -1.0, -1.0, 0.0);  // pinned
    a->PutGele(2, 0.0, -1.0, 0.0);   // roller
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
  // Rafter pair with tie: eaves nodes 1 (pinned) and 3 (roller) at z = 0, apex node 2 at
  // (4, 3); chain 0 is both rafters (members 1, 2; TL = 10), chain 1 the tie (member 3).
  void Sparrenpaar()
  {
    a->SetKnot(1, 0.0, 0.0, 0.0, 1, nullptr);
    a->SetKnot(2, 4.0, 0.0, 3.0, 0, nullptr);
    a->SetKnot(3, 8.0, 0.0, 0.0, 2, nullptr);
    a->SetStab(1, 1, 2, 0, 0, 1);
    a->SetStab(2, 2, 3, 0, 0, 1);
    a->SetStab(3, 1, 3, 0, 0, 2);
    a->SetStabzug(0, 1, 2, 1, "Sparren");
    a->SetStabzug(1, 3, 3, 2, "Zugband");
  }
  Dsm Reference() const
  {
    Dsm d;
    d.xz = {{0, 0}, {0, 0}, {4, 3}, {8, 0}};  // index 0 unused
    d.fix = {{true, true, true}, {true, true, false}, {false, false, false}, {false, true, false}};
    d.stab = {{1, 2, 1e5, 8000.0}, {2, 3, 1e5, 8000.0}, {1, 3, 5e4, 10.0}};
    return d;
  }
  std::unique_ptr<C1DrovikX> a;
};

} // namespace

TEST_F(C1DrovikXTest, FreshObject)
{
  EXPECT_EQ(a->m_nMaxKnot, 0);
  EXPECT_EQ(a->m_nMaxStab, 0);
  EXPECT_EQ(a->m_nMaxStabzug, 0);
  EXPECT_EQ(a->m_nDubi, 1);
  EXPECT_EQ(a->m_iQuerModus, 1);
  EXPECT_EQ(a->m_iNutzungsklasse, 1);
  SOrtErgebnis r;
  EXPECT_EQ(r.CalcSpannP, 1);
  EXPECT_EQ(r.CalcSpann, 0);
  EXPECT_EQ(r.CalcNetto, 0);
  EXPECT_EQ(r.CalcBT, 1);
  SStabzug z;
  EXPECT_EQ(z.iRichtung, 1);
  SLastEG eg;
  EXPECT_EQ(eg.iEinw, 1);
  CString s;
  EXPECT_EQ(a->BemWertMy(3.5, 1, s, r), 3.5);
  EXPECT_FALSE(a->IsAuflFeder(1, 2));
  EXPECT_EQ(a->GetKmod(1, 1), 1.0);
}

TEST_F(C1DrovikXTest, SettersRefuseOutOfRangeNumbers)
{
  EXPECT_THROW(a->SetKnot(-1, 0, 0, 0, 0, nullptr), C1Exception);
  EXPECT_THROW(a->SetKnot(1000, 0, 0, 0, 0, nullptr), C1Exception);
  a->SetKnot(1, 0, 0, 0, 0, nullptr);
  try {
    a->SetStab(1, 1, 2, 0, 0, 1);
    FAIL();
  } catch (const C1Exception& e) {
    EXPECT_STREQ(e.m_sText, "Knot[ike].use=false");
    EXPECT_STREQ(e.m_sPlace, "C1DrovikX::SetStab");
  }
  EXPECT_THROW(a->SetStab(1001, 1, 1, 0, 0, 1), C1Exception);
  EXPECT_THROW(a->SetStabzug(10, 1, 1, 0, ""), C1Exception);
  EXPECT_THROW(a->GetTL(10), C1Exception);
}

TEST_F(C1DrovikXTest, RafterPairRecordsAndChainMapping)
{
  Sparrenpaar();
  drovik_knot k;
  ASSERT_TRUE(a->RecKnot(&k, 2, 2));
  EXPECT_EQ(k.x, 4.0);
  EXPECT_EQ(k.z, 3.0);
  drovik_stab s;
  ASSERT_TRUE(a->RecStab(&s, 3, 2));
  EXPECT_EQ(s.a, 1);
  EXPECT_EQ(s.b, 3);
  EXPECT_EQ(s.quer[0], 2);
  EXPECT_DOUBLE_EQ(a->GetTL(0), 10.0);
  EXPECT_DOUBLE_EQ(a->GetTL(1), 8.0);

  struct Case { double x; int ok, stab; double xl; };
  const Case cases[] = {{0.0, 1, 1, 0.0},  {5.0, 1, 1, 5.0},  {5.0001, 1, 2, 0.0001},
                        {7.5, 1, 2, 2.5},  {10.0, 1, 2, 5.0}, {10.1, 0, 0, 0.0},
                        {-0.1, 0, 0, 0.0}};
  for (const Case& c : cases) {
    int iStab = -7;
    double xl = -7;
    EXPECT_EQ(a->Stabzug2Stab(0, c.x, iStab, xl), c.ok) << c.x;
    EXPECT_EQ(iStab, c.stab) << c.x;
    EXPECT_NEAR(xl, c.xl, 1e-9) << c.x;
  }
  EXPECT_EQ(a->GetiKnotVonX(0, 5.0, 0.001), 2);
  EXPECT_EQ(a->GetiKnotVonX(0, 10.0, 0.001), 3);
  EXPECT_EQ(a->GetiKnotVonX(0, 2.0, 0.001), 0);
  EXPECT_EQ(a->NextKnotInStabzug(0, 2, 1), 3);
  EXPECT_EQ(a->NextKnotInStabzug(0, 2, 2), 1);
  EXPECT_EQ(a->NextKnotInStabzug(0, 1, 2), -1);
  EXPECT_DOUBLE_EQ(a->GetxGlobal(0, 2, 1.0), 6.0);
  EXPECT_TRUE(a->IsFeldInStabzug(0, 2));
  EXPECT_FALSE(a->IsFeldInStabzug(0, 3));
  EXPECT_EQ(a->AnzStabAnKnot(1), 2);
  double al, be, ga;
  a->GetStabzugWinkelXZ(0, al, be, ga);
  EXPECT_DOUBLE_EQ(be, -std::atan2(3.0, 4.0));
  // supports: pinned node 1 holds x (0) and z (2); the plane frame has no direction 1
  EXPECT_EQ(a->GetAuflArt(1, 0), 1);
  EXPECT_EQ(a->GetAuflArt(1, 2), 1);
  EXPECT_EQ(a->GetAuflArt(1, 1), 0);
  EXPECT_EQ(a->GetAuflArt(3, 0), 0);
  EXPECT_EQ(a->GetAuflArt(2, 2), 0);
  EXPECT_TRUE(a->IsAufl(3));
  EXPECT_FALSE(a->IsAufl(2));
}

TEST_F(C1DrovikXTest, ChainInReverseAndItsLength)
{
  for (int i = 1; i <= 4; ++i)
    a->SetKnot(i, i == 1 ? 0.0 : i == 2 ? 2.0 : i == 3 ? 5.0 : 6.5, 0, 0, i == 1 ? 1 : 2,
               nullptr);
  a->SetStab(3, 1, 2, 0, 0, 1);
  a->SetStab(4, 2, 3, 0, 0, 1);
  a->SetStab(5, 3, 4, 0, 0, 1);
  a->SetStabzug(2, 3, 5, 0, "vor");
  a->SetStabzug(3, 5, 3, 0, "rueck");
  EXPECT_DOUBLE_EQ(a->GetTL(2), 6.5);
  int s;
  double xl;
  a->Stabzug2Stab(2, 5.0, s, xl);
  EXPECT_EQ(s, 4);
  EXPECT_DOUBLE_EQ(xl, 3.0);
  a->Stabzug2Stab(2, 2.0, s, xl);
  EXPECT_EQ(s, 3);
  EXPECT_DOUBLE_EQ(xl, 2.0);
  EXPECT_EQ(a->Stabzug2Stab(2, 6.6, s, xl), 0);
  EXPECT_EQ(a->Stabzug[3].iRichtung, -1);
  EXPECT_DOUBLE_EQ(a->Stabzug[3].xa[5], 0.0);
  EXPECT_DOUBLE_EQ(a->Stabzug[3].xa[4], 1.5);
  EXPECT_DOUBLE_EQ(a->Stabzug[3].xa[3], 4.5);
}

namespace {
struct LastRec { int target, nr, kind; double a, l, p1, p2, p3; };
std::vector<LastRec> Lasten()
{
  std::vector<LastRec> v;
  for (int i = 1; i <= dbm_count(DROVIK_CH_LAST); ++i) {
    drovik_last l;
    if (dbm_get(DROVIK_CH_LAST, i, &l))
      v.push_back({l.target, l.nr, l.kind, l.a, l.l, l.P[0], l.P[1], l.P[2]});
  }
  return v;
}
} // namespace

TEST_F(C1DrovikXTest, LoadsOnAChainBecomeKernelRecords)
{
  // straight chain of members [0, 3] and [3, 7]; node 0 starts it
  a->SetKnot(0, 0.0, 0, 0, 1, nullptr);
  a->SetKnot(5, 3.0, 0, 0, 0, nullptr);
  a->SetKnot(6, 7.0, 0, 0, 2, nullptr);
  a->SetStab(1, 0, 5, 0, 0, 1);
  a->SetStab(2, 5, 6, 0, 0, 1);
  a->SetStabzug(0, 1, 2, 0, "");
  a->SetEinwirkung(1, 'G', 0, 1, "Eigengewicht", 0, false, false);

  double xl, ll, qa, qe;
  ASSERT_EQ(a->TrapezAufStabzug(0, 1, 1.0, 4.0, 2.0, 6.0, xl, ll, qa, qe), 1);
  EXPECT_DOUBLE_EQ(xl, 1.0);
  EXPECT_DOUBLE_EQ(ll, 2.0);
  EXPECT_DOUBLE_EQ(qa, 2.0);
  EXPECT_DOUBLE_EQ(qe, 4.0);
  ASSERT_EQ(a->TrapezAufStabzug(0, 2, 1.0, 4.0, 2.0, 6.0, xl, ll, qa, qe), 1);
  EXPECT_DOUBLE_EQ(xl, 0.0);
  EXPECT_DOUBLE_EQ(ll, 2.0);
  EXPECT_DOUBLE_EQ(qa, 4.0);
  EXPECT_DOUBLE_EQ(qe, 6.0);
  // to the end of the chain, to the end of the member, and a part too short to count
  ASSERT_EQ(a->TrapezAufStabzug(0, 2, 1.0, -2000.0, 1.0, 1.0, xl, ll, qa, qe), 1);
  EXPECT_DOUBLE_EQ(ll, 4.0);
  EXPECT_EQ(a->TrapezAufStabzug(0, 2, 1.0, -1000.0, 1.0, 1.0, xl, ll, qa, qe), 0);
  EXPECT_EQ(a->TrapezAufStabzug(0, 2, 2.0, 1.0005, 1.0, 1.0, xl, ll, qa, qe), 0);

  dbm_clear(DROVIK_CH_LAST);
  EXPECT_EQ(a->SetLastStrecke(1, 0, 1.0, 4.0, 2.0, 6.0, "SGZ"), 1);
  std::vector<LastRec> v = Lasten();
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].target, 2);
  EXPECT_EQ(v[0].nr, 1);
  EXPECT_EQ(v[0].kind, 18);
  EXPECT_DOUBLE_EQ(v[0].a, 1.0);
  EXPECT_DOUBLE_EQ(v[0].l, 2.0);  // a length from a, as the kernel takes it
  EXPECT_DOUBLE_EQ(v[0].p1, 2.0);
  EXPECT_DOUBLE_EQ(v[0].p2, 4.0);
  EXPECT_EQ(v[1].nr, 2);
  EXPECT_DOUBLE_EQ(v[1].p1, 4.0);
  EXPECT_DOUBLE_EQ(v[1].p2, 6.0);
  EXPECT_EQ(a->SetLastStrecke(1, 0, 1.0, 4.0, 2.0, 6.0, "XYZ"), 1);
  EXPECT_EQ(Lasten().size(), 2u);

  // point loads: inside a member, on the inner node, and on node 0 at the chain start
  dbm_clear(DROVIK_CH_LAST);
  a->SetLastEinzel(1, 0, 5.0, 0.0, 0.0, 7.0, "FGS");
  a->SetLastEinzel(1, 0, 3.0, 0.0, 0.0, 8.0, "FGS");
  a->SetLastEinzel(1, 0, 0.0, 0.0, 0.0, 9.0, "FGS");
  v = Lasten();
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].target, 2);
  EXPECT_EQ(v[0].nr, 2);
  EXPECT_EQ(v[0].kind, 11);
  EXPECT_DOUBLE_EQ(v[0].a, 2.0);
  EXPECT_EQ(v[1].target, 1);
  EXPECT_EQ(v[1].nr, 5);
  EXPECT_EQ(v[1].kind, 5);
  EXPECT_DOUBLE_EQ(v[1].p3, 8.0);
  EXPECT_EQ(v[2].target, 1);
  EXPECT_EQ(v[2].nr, 0);  // node 0 is a node like any other
  EXPECT_DOUBLE_EQ(v[2].p3, 9.0);
  EXPECT_EQ(a->m_nEinzelLast, 3);

  // a node load in the chain's local axes on a horizontal chain stays as given
  dbm_clear(DROVIK_CH_LAST);
  a->SetLastFLSMLSAufKnoten(1, 0, 5, 1.0, 0.0, 2.0, "TLK");
  v = Lasten();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].kind, 1);
  EXPECT_NEAR(v[0].p1, 1.0, 1e-12);
  EXPECT_NEAR(v[0].p3, 2.0, 1e-12);
  EXPECT_THROW(a->SetLastFLSMLSAufKnoten(1, 0, 5, 1.0, 0.0, 2.0, "FGS"), C1Exception);
}

TEST_F(C1DrovikXTest, PointLoadTableIsBounded)
{
  a->SetKnot(1, 0.0, 0, 0, 1, nullptr);
  a->SetKnot(2, 3.0, 0, 0, 2, nullptr);
  a->SetStab(1, 1, 2, 0, 0, 1);
  a->SetStabzug(0, 1, 1, 0, "");
  a->SetEinwirkung(1, 'G', 0, 1, "G", 0, false, false);
  for (int i = 1; i <= 498; ++i)
    a->SetLastEinzel(1, 0, 1.0, 0, 0, 0, "FGS");
  a->SetLastEinzel(1, 0, 1.0, 0, 0, 0, "FGS");
  EXPECT_EQ(a->m_nEinzelLast, 499);
  try {
    a->SetLastEinzel(1, 0, 1.0, 0, 0, 0, "FGS");
    FAIL();
  } catch (const C1Exception& e) {
    EXPECT_STREQ(e.m_sText, "Dimensionierung");
  }
  EXPECT_EQ(a->m_nEinzelLast, 499);
}

TEST_F(C1DrovikXTest, DesignLocationsAreKeyedAndWalkedInOrder)
{
  Sparrenpaar();
  EXPECT_EQ(a->SetOrtEinzelLastL(0, 1.23451, 0), 1);
  EXPECT_EQ(a->SetOrtQuerSprungR(0, 1.23454, 0), 1);
  EXPECT_EQ(a->SetOrtX(0, 1.23456, 0), 1);
  EXPECT_EQ(a->GetAnzOrt(0), 2);
  SOrt o;
  ASSERT_EQ(a->GetOrt(0, 1.2345, o), 1);
  EXPECT_EQ(o.bEinzelLastL, 1);
  EXPECT_EQ(o.bQuerSprungR, 1);
  EXPECT_EQ(o.iStab, 1);
  EXPECT_EQ(a->SetOrtAuflRand(0, 10.0, 0), 1);
  EXPECT_EQ(a->SetOrtAuflRand(0, 10.0001, 0), 0);
  a->SetOrtMaxFeldM(0, 7.5, 0);
  ASSERT_EQ(a->GetOrt(0, 7.5, o), 1);
  EXPECT_EQ(o.iStab, 2);

  EXPECT_EQ(a->GetOrt(0, "Next", o), 0);  // no walk begun
  std::vector<double> xs;
  for (int r = a->GetOrt(0, "Begin", o); r; r = a->GetOrt(0, "Next", o))
    xs.push_back(o.x);
  ASSERT_EQ(xs.size(), 4u);
  EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
  EXPECT_EQ(a->GetOrt(0, "Next", o), 0);
  std::vector<double> back;
  for (int r = a->GetOrt(0, "end", o); r; r = a->GetOrt(0, "PREV", o))
    back.push_back(o.x);
  EXPECT_EQ(back, std::vector<double>(xs.rbegin(), xs.rend()));

  // the search steps 1 mm outward, left before right
  a->SetOrtX(1, 3.001, 0);
  a->SetOrtX(1, 2.999, 0);
  ASSERT_EQ(a->GetOrt(1, 3.0, 1.0, o), 1);
  EXPECT_NEAR(o.x, 2.999, 1e-12);
  EXPECT_THROW(a->SetOrtX(10, 1.0, 0), C1Exception);

  // a second analysis object starts with its own walk
  auto b = std::make_unique<C1DrovikX>();
  EXPECT_EQ(b->GetOrt(0, "Next", o), 0);
}

TEST_F(C1DrovikXTest, RafterPairWithTieAgainstDirectStiffness)
{
  Sparrenpaar();
  a->SetEinwirkung(1, 'G', 0, 1, "Eigengewicht", 0, false, false);
  a->SetEinwirkung(2, 'S', 8, 4, "Schnee", 0, false, false);
  a->SetEinwirkung(3, 'S', 7, 4, "Wind", 0, false, false);
  a->SetLastStrecke(1, 0, 0.0, -2000.0, -1.5, -1.5, "SGZ");  // G in global z, both rafters
  a->SetLastStrecke(2, 0, 0.0, 5.0, -2.0, -2.0, "SGZ");      // snow on the left rafter
  a->SetLastStrecke(3, 0, 5.0, 5.0, 0.8, 0.8, "SLZ");        // wind across the right rafter
  EXPECT_EQ(a->Plausi(nullptr), 0);
  EXPECT_EQ(a->CalcSystem(0), 1);

  Dsm dG = Reference(), dS = Reference(), dW = Reference();
  dG.stab[0].qz = dG.stab[1].qz = -1.5;
  dS.stab[0].qz = -2.0;
  dW.stab[1].qp = 0.8;
  dG.Solve();
  dS.Solve();
  dW.Solve();
  const Dsm* ref[3] = {&dG, &dS, &dW};
  const double pts[][2] = {{1, 0.5}, {1, 2.5}, {1, 4.9}, {2, 0.3}, {2, 2.5}, {3, 4.0}};
  for (int e = 1; e <= 3; ++e)
    for (const auto& p : pts) {
      const int m = static_cast<int>(p[0]);
      double r[12];
      ASSERT_EQ(a->CalcXEinw(e, "max", "STAB", m, p[1], 1, 1, r), 1);
      double rmin[12];
      a->CalcXEinw(e, "min", "STAB", m, p[1], 1, 1, rmin);
      double N, Q, M;
      ref[e - 1]->At(m - 1, p[1], N, Q, M);
      // one load case per action here: its value is the max or the min, the other is 0
      // a permanent action adds its load case to both; another one to one of them
      const bool g = e == 1;
      const double kN = g ? r[6] : r[6] + rmin[6], kQ = g ? r[8] : r[8] + rmin[8],
                   kM = g ? r[10] : r[10] + rmin[10];
      EXPECT_NEAR(kN, N, 1e-4 * (1 + std::fabs(N))) << e << " " << m << " " << p[1];
      EXPECT_NEAR(kQ, Q, 1e-4 * (1 + std::fabs(Q))) << e << " " << m << " " << p[1];
      EXPECT_NEAR(kM, M, 1e-4 * (1 + std::fabs(M))) << e << " " << m << " " << p[1];
    }

  // a combination is the sum of its load cases times their factors
  SEinwirkung eG, eS, eW;
  a->m_Komb.GetEinwirkung(1, eG);
  a->m_Komb.GetEinwirkung(2, eS);
  a->m_Komb.GetEinwirkung(3, eW);
  ASSERT_EQ(eG.AnzLf, 1);
  a->m_Komb.mKombAnz = 1;
  SKombination* k = a->m_Komb.GetKombination(1);
  ASSERT_NE(k, nullptr);
  k->Art = 1;
  k->Anz = 3;
  const int lf[3] = {eG.Lf[1], eS.Lf[1], eW.Lf[1]};
  const double go[3] = {1.35, 1.5, 1.5}, gu[3] = {1.0, 0.0, 0.0}, ksi[3] = {1.0, 1.0, 0.6};
  for (int i = 0; i < 3; ++i) {
    k->Lf[i + 1] = lf[i];
    k->ga_o[i + 1] = go[i];
    k->ga_u[i + 1] = gu[i];
    k->ksi[i + 1] = ksi[i];
  }
  CString pattern('0', 80);
  pattern.SetAt(lf[0], '1');
  pattern.SetAt(lf[1], '1');  // snow unfavourable, wind favourable (factor 0)
  double r[12];
  ASSERT_EQ(a->CalcXKomb(1, pattern, "STAB", 1, 2.5, 1, 1, r), 1);
  double N, Q, MG, MS;
  dG.At(0, 2.5, N, Q, MG);
  dS.At(0, 2.5, N, Q, MS);
  EXPECT_NEAR(r[10], 1.35 * MG + 1.5 * MS, 1e-4 * (1 + std::fabs(MG)));
  pattern.SetAt(lf[2], '1');
  a->CalcXKomb(1, pattern, "STAB", 1, 2.5, 1, 1, r);
  double MW;
  dW.At(0, 2.5, N, Q, MW);
  EXPECT_NEAR(r[10], 1.35 * MG + 1.5 * MS + 0.9 * MW, 1e-4 * (1 + std::fabs(MG)));
  EXPECT_THROW(a->CalcXKomb(1, pattern, "STAB", 1001, 2.5, 1, 1, r), C1Exception);

  // vertical support reactions: the loads in z are carried, the wind's share by hand
  const double Rz = a->CalcKnotEinw(1, "max", 1, 1, 1, 9) + a->CalcKnotEinw(1, "max", 3, 1, 1, 9);
  EXPECT_NEAR(std::fabs(Rz), 1.5 * 10.0, 1e-6);
}

namespace {
// The three actions of the rafter pair: G on both rafters, snow on the left one, wind across the
// right one.
void ActionsGSW(C1DrovikX& a, int chain)
{
  a.SetEinwirkung(1, 'G', 0, 1, "Eigengewicht", 0, false, false);
  a.SetEinwirkung(2, 'S', 8, 4, "Schnee", 0, false, false);
  a.SetEinwirkung(3, 'S', 7, 4, "Wind", 0, false, false);
  a.SetLastStrecke(1, chain, 0.0, -2000.0, -1.5, -1.5, "SGZ");
  a.SetLastStrecke(2, chain, 0.0, 5.0, -2.0, -2.0, "SGZ");
  a.SetLastStrecke(3, chain, 5.0, 5.0, 0.8, 0.8, "SLZ");
}
} // namespace

TEST_F(C1DrovikXTest, SupportShareOfThePermanentAction)
{
  Sparrenpaar();
  ActionsGSW(*a, 0);
  a->CalcSystem(0);
  // Reactions are the support springs' forces, in the direction of the loads: G gives -7.5 at
  // each eaves node, snow only negative values (their maximum is 0); the wind's resultant 4 kN
  // along (0.6, 0.8) at (6, 1.5) gives +1.25 at node 1 and +1.95 at node 3 (moments about
  // node 1: 8·R3 = 6·3.2 − 1.5·2.4).
  EXPECT_NEAR(a->CalcKnotEinw(3, "max", 1, 1, 1, 9), 1.25, 1e-6);
  EXPECT_NEAR(a->CalcKnotEinw(3, "max", 3, 1, 1, 9), 1.95, 1e-6);
  EXPECT_NEAR(a->GetAuflFeder('z'), 15.0 / std::fabs(-15.0 + 0.0 + 3.2), 1e-6);
  EXPECT_NEAR(a->m_dAuflFeder, 15.0 / 11.8, 1e-6);
  // over all actions: the largest is G plus the positive wind part, the smallest G plus snow
  EXPECT_NEAR(a->CalcKnotEinw(-1, "max", 3, 1, 1, 9), -7.5 + 1.95, 1e-6);
  double Rs = a->CalcKnotEinw(2, "min", 1, 1, 1, 9);
  EXPECT_NEAR(a->CalcKnotEinw(-2, "max", 1, 1, 1, 9), -7.5 + Rs, 1e-6);
}

TEST_F(C1DrovikXTest, CacheAnswersAsUncachedAndEmptiesWithANewRun)
{
  Sparrenpaar();
  ActionsGSW(*a, 0);
  a->CalcSystem(0);
  SEinwirkung eG;
  a->m_Komb.GetEinwirkung(1, eG);
  a->m_Komb.mKombAnz = 1;
  SKombination* k = a->m_Komb.GetKombination(1);
  k->Art = 1;
  k->Anz = 1;
  k->Lf[1] = eG.Lf[1];
  k->ga_o[1] = 1.35;
  k->ga_u[1] = 1.0;
  k->ksi[1] = 1.0;
  double r1[12], r2[12], r3[12];
  a->CalcXKomb(1, "max", "STAB", 1, 2.5, 1, 1, r1);
  a->CalcXKombCache(1, "max", "STAB", 1, 2.5, 1, 1, r2);
  a->CalcXKombCache(1, "max", "STAB", 1, 2.5, 1, 1, r3);
  for (int c = 0; c < 12; ++c) {
    EXPECT_EQ(r1[c], r2[c]);
    EXPECT_EQ(r2[c], r3[c]);
  }
  EXPECT_EQ(a->m_CalcXKomb.GetCount(), 1);
  // twice the dead load, run again: the cache must not answer the old value
  a->SetLastStrecke(1, 0, 0.0, -2000.0, -1.5, -1.5, "SGZ");
  a->CalcSystem(0);
  EXPECT_TRUE(a->m_CalcXKomb.IsEmpty());
  a->CalcXKombCache(1, "max", "STAB", 1, 2.5, 1, 1, r3);
  EXPECT_NEAR(r3[10], 2.0 * r1[10], 1e-6 * (1 + std::fabs(r1[10])));
}

TEST_F(C1DrovikXTest, RoofSubclassMirrorsChainTwo)
{
  Prepare(std::make_unique<C1DrovikXX>());
  a->SetKnot(1, 0.0, 0.0, 0.0, 1, nullptr);
  a->SetKnot(2, 4.0, 0.0, 3.0, 0, nullptr);
  a->SetKnot(3, 8.0, 0.0, 0.0, 2, nullptr);
  a->SetStab(1, 1, 2, 0, 0, 1);
  a->SetStab(2, 2, 3, 0, 0, 1);
  a->SetStab(3, 1, 3, 0, 0, 2);
  a->SetStabzug(1, 1, 1, 1, "Sparren links");
  a->SetStabzug(2, 2, 2, 2, "Sparren rechts");
  a->SetStabzug(3, 3, 3, 7, "Zugband");
  a->SetEinwirkung(1, 'G', 0, 1, "Eigengewicht", 0, false, false);
  a->SetLastStrecke(1, 1, 0.0, -2000.0, -1.5, -1.5, "SGZ");
  a->SetLastStrecke(1, 2, 0.0, -2000.0, -1.5, -1.5, "SGZ");
  a->CalcSystem(0);
  Dsm d = Reference();
  d.stab[0].qz = d.stab[1].qz = -1.5;
  d.Solve();
  double r[12], N, Q, M;
  a->CalcXEinw(1, "max", "STAB", 1, 2.5, 1, 1, r);
  d.At(0, 2.5, N, Q, M);
  EXPECT_NEAR(r[10], M, 1e-4 * (1 + std::fabs(M)));
  EXPECT_NEAR(r[6], N, 1e-4 * (1 + std::fabs(N)));
  a->CalcXEinw(1, "max", "STAB", 2, 2.5, 1, 1, r);
  d.At(1, 2.5, N, Q, M);
  EXPECT_NEAR(r[10], -M, 1e-4 * (1 + std::fabs(M)));
  EXPECT_NEAR(r[8], -Q, 1e-4 * (1 + std::fabs(Q)));
  EXPECT_NEAR(r[6], N, 1e-4 * (1 + std::fabs(N)));  // N is never mirrored
  auto* xx = static_cast<C1DrovikXX*>(a.get());
  EXPECT_EQ(xx->GetiStabzugFromStab(2), 2);
  EXPECT_EQ(xx->GetiStabzugFromStab(4), -1);
  EXPECT_THROW(xx->GetiStabzugFromStab(1001), C1Exception);
  // without a roof input no support counts as a spring and kmod is 1
  EXPECT_FALSE(xx->IsAuflFeder(1, 2));
  EXPECT_EQ(xx->GetKmod(3, 0), 1.0);
}
