// Tests of the purlin roof (rafters resting on a ridge purlin): its static system with a support
// at the ridge of either rafter and the solved rafters against a hand calculation.
#include "C1Dach.h"

#include "RoofTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const double kRad = M_PI / 180.0;

class PurlinRoofTest : public RoofTest
{
protected:
  PurlinRoofTest() : RoofTest("roofpurlin") {}
  // purlin roof (document code 1), both rafters l = 4.0 at 30° with the lower overhang 0.5,
  // feet held both ways; the ridge point of each rafter held vertically or left free
  // (leftRidge -1: the left rafter's ridge point is not given at all)
  void PurlinRoof(int leftRidge, int rightRidge)
  {
    New(1);
    const double h = 4.0 * std::tan(30.0 * kRad);
    const int r1 = m_b->Bauteil(1, 4.0, h, 30.0, 0.5);
    m_b->Lager(r1, 1, 0.0, 1, 1, "A");
    if (leftRidge >= 0)
      m_b->Lager(r1, 2, 4.0, leftRidge, 0, "C");
    const int r2 = m_b->Bauteil(2, 4.0, h, 30.0, 0.5);
    m_b->Lager(r2, 1, 0.0, 1, 1, "B");
    if (rightRidge >= 0)
      m_b->Lager(r2, 2, 4.0, rightRidge, 0, "D");
    m_b->SetDouble(m_b->Last(), "g_l", 0.5);
    m_b->SetDouble(m_b->Last(), "g_r", 0.5);
  }
  C1Dach& Build()
  {
    m_b->Querschnitte(8.0, 20.0, 0.8);
    ReadInput();
    NewDach(NewDrovikXX());
    return BuildModel();
  }
  void Solve() { m_drovik->CalcSystem(m_input->m_iArtKomb, false, false); }
  // the value of the dead load (action 1) at a node or a chain position
  double Knot(int node, int comp)
  {
    const double a = m_drovik->CalcKnotEinw(1, "max", node, 1, 1, comp);
    const double b = m_drovik->CalcKnotEinw(1, "min", node, 1, 1, comp);
    return std::fabs(a) >= std::fabs(b) ? a : b;
  }
  double StabX(int k, double x, int comp)
  {
    int m = 0;
    double xl = 0.0;
    EXPECT_TRUE(m_drovik->Stabzug2Stab(k, x, m, xl));
    double r[12], q[12];
    m_drovik->CalcXEinw(1, "max", "stab", m, xl, 1, 1, r);
    m_drovik->CalcXEinw(1, "min", "stab", m, xl, 1, 1, q);
    return std::fabs(r[comp]) >= std::fabs(q[comp]) ? r[comp] : q[comp];
  }
  int NodesAt(double X, double Z) const
  {
    int n = 0;
    for (int i = 1; i < DROVIKX_MAXKNOT; ++i) {
      const SKnot& k = m_drovik->Knot[i];
      if (k.use && std::fabs(k.x - X) < 1e-6 && std::fabs(k.z - Z) < 1e-6)
        ++n;
    }
    return n;
  }
};
}  // namespace

// The right rafter's ridge support and the ridge point that ends every right rafter are one
// point: the rafter ends in the left rafter's ridge node, with no second node at the ridge.
// Wherever the ridge support is given, the shared ridge node is held vertically.
TEST_F(PurlinRoofTest, OneRidgeNodeWhereverTheRidgeSupportIsGiven)
{
  struct Case
  {
    int left, right;
  };
  for (const Case c : {Case{1, 1}, Case{1, -1}, Case{0, 1}}) {
    SCOPED_TRACE(testing::Message() << "left " << c.left << " right " << c.right);
    PurlinRoof(c.left, c.right);
    C1Dach& d = Build();
    const auto& A = m_input->m_Bauteile[2].Auflager;
    ASSERT_EQ(A.GetSize(), 3);  // overhang end, foot, ridge
    const int ridge = m_input->m_Bauteile[1].Auflager[2].iKnoten;
    EXPECT_EQ(A[2].iKnoten, ridge);
    EXPECT_NEAR(A[2].x, 4.0, 1e-12);
    const double X = 4.0, Z = -4.0 * std::tan(30.0 * kRad);
    EXPECT_EQ(NodesAt(X, Z), 1);
    EXPECT_EQ(m_drovik->Knot[ridge].iGele, d.m_iLagerVertikal);
    // the right rafter: overhang and field, the field ending in the ridge node
    EXPECT_EQ(d.m_iLetzterStab2, 12);
    EXPECT_EQ(m_drovik->Stab[12].ike, ridge);
    // the left rafter is hinged at its supported ridge
    EXPECT_EQ(m_drovik->Stab[d.m_iLetzterStab1].iCodeE, d.m_iGelenk);
  }
}

// Dead load g = 0.5 kN/m² of roof, rafter spacing e = 0.8: q = 0.4 kN/m along the rafter,
// acting downwards. Per rafter, α = 30°, l = 4.0, overhang lku = 0.5:
//   s = l/cos α = 4.61880 (foot to ridge), a = lku/cos α = 0.57735 (overhang).
// The roof and its load are symmetric, so the ridge node held vertically does not move at all:
// each rafter is a beam held both ways at foot and ridge with an overhang.
//   across the rafter, q·cos α = 0.34641 kN/m:
//     T_A = q·(l + lku)²/(2l) = 0.4·20.25/8 = 1.0125 kN, T_B = q·(l² − lku²)/(2l) = 0.7875 kN;
//   along the rafter, q·sin α = 0.2 kN/m: the overhang's share goes to the foot, the field's
//     splits equally between its two held ends: N_A = 0.2·(a + s/2) = 0.57735 kN,
//     N_B = 0.2·s/2 = 0.46188 kN.
//   foot, vertical V_A = T_A·cos α + N_A·sin α = 0.87685 + 0.28868 = 1.16553 kN,
//         horizontal H_A = −T_A·sin α + N_A·cos α = −0.50625 + 0.50000 = −0.00625 kN;
//   ridge, from each rafter V_B = T_B·cos α + N_B·sin α = 0.68197 + 0.23094 = 0.91291 kN,
//         the ridge purlin carries 2·V_B = 1.82583 kN (its horizontal shares cancel);
//   check: V_A + V_B = q·(a + s) = 0.4·5.19615 = 2.07846 kN.
//   moments: over the foot M_A = −q·cos α·a²/2 = −0.34641·0.33333/2 = −0.057735 kNm;
//     in the field the shear is zero T_B/(q·cos α) = 2.27332 from the ridge, that is at
//     a + s − 2.27332 = 2.92283 along the chain, where M = T_B²/(2·q·cos α) = 0.89512 kNm.
TEST_F(PurlinRoofTest, SolvedRaftersOnTheRidgePurlin)
{
  PurlinRoof(1, 1);
  C1Dach& d = Build();
  Solve();
  const double tol = 2e-4;
  const int ridge = d.FindAuflager(1, 2)->iKnoten;
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    const int foot = d.FindAuflager(k, 1)->iKnoten;
    EXPECT_NEAR(std::fabs(Knot(foot, 9)), 1.16553, tol);
    EXPECT_NEAR(std::fabs(Knot(foot, 7)), 0.00625, tol);
    const double a = 0.5 / std::cos(30.0 * M_PI / 180.0);
    const double Ma = StabX(k, a, 10), Mf = StabX(k, 2.92283, 10);
    EXPECT_NEAR(std::fabs(Ma), 0.057735, tol);
    EXPECT_NEAR(std::fabs(Mf), 0.89512, tol);
    EXPECT_LT(Ma * Mf, 0.0);  // hogging over the foot, sagging in the field
  }
  EXPECT_NEAR(std::fabs(Knot(ridge, 9)), 1.82583, tol);
  EXPECT_NEAR(Knot(ridge, 7), 0.0, tol);
}
