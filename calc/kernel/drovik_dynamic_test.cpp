#include "drovik_analysis.h"
#include "drovik_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fx = drovik_fixture;

namespace {

constexpr double k_pi = 3.14159265358979323846;
constexpr double EI = 8000.0; // E = 10000 N/mm², Iy = 80000 cm⁴

#define EXPECT_REL(actual, expected, rel)                                                        \
  EXPECT_NEAR((actual), (expected), (rel) * std::fmax(std::fabs(expected), 1e-3))

class DynamicTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    drovik_messages_off();
    drovik_create(1);
    fx::mate(1, 10000.0, 500.0);
    // A large area keeps the axial modes far above the bending modes looked at.
    fx::quer(1, 1, 10000.0, 80000.0, 20000.0, 300.0);
    fx::gele(1, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid); // clamped
    fx::gele(2, fx::rigid, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid);       // pinned
    fx::gele(3, 0.0, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid);             // roller
    fx::load_case(1);
    // The first combination weights the loads that are masses.
    fx::combination(0, 1.0, {{1, 1.0}}, false);
  }
  void TearDown() override { dbm_free(); }
  // Simply supported beam of n members over L, q kN/m downward in load case 1.
  static void beam(int n, double L, double q)
  {
    for (int i = 0; i <= n; ++i)
      fx::knot(i + 1, L * i / n, 0.0, i == 0 ? 2 : (i == n ? 3 : 0));
    for (int i = 1; i <= n; ++i) {
      fx::stab(i, i, i + 1, 1);
      fx::load(2, i, 1, 18, 0.0, 0.0, q, q, 0.0);
    }
  }
  static std::vector<drovik_dyna> modes()
  {
    std::vector<drovik_dyna> v;
    for (int i = 1; i <= dbm_count(DROVIK_CH_DYNA); ++i)
      v.push_back(fx::record<drovik_dyna>(DROVIK_CH_DYNA, i));
    return v;
  }
};

TEST_F(DynamicTest, SimplySupportedBeamFrequencies)
{
  // L = 6 m in n = 12 members (h = 0.5), q = 10 kN/m as mass: m = q/10 = 1 t/m, lumped as
  // m·h = 0.5 t at the inner nodes (the support nodes' vertical masses are held by the
  // supports). For lumped masses on exact beam elements the modes are sampled sines and
  //   ω_j² = 12·EI·(1 − cos θ)² / (m·h⁴·(2 + cos θ)), θ = jπ/n
  // (three-moment relation for nodal loads P·sin(iθ)). Continuous beam:
  //   f_j = (jπ/L)²·√(EI/m)/(2π); for j = 1: (π/6)² · √8000 / (2π) = 3.9015 Hz, which the
  // lumped model meets within 1e-4.
  const int n = 12;
  const double L = 6.0, h = L / n, m = 1.0;
  beam(n, L, 10.0);
  fx::control([](drovik_ctrl& c) { c.dyn_modes = 3; });
  ASSERT_EQ(drovik_run(13), 0);
  EXPECT_EQ(fx::stored_control().dyn_outcome, 0);
  const std::vector<drovik_dyna> d = modes();
  ASSERT_EQ(d.size(), 3u);
  for (int j = 1; j <= 3; ++j) {
    const double t = j * k_pi / n;
    const double w2 = 12.0 * EI * std::pow(1.0 - std::cos(t), 2) / (m * std::pow(h, 4) * (2.0 + std::cos(t)));
    EXPECT_REL(d[j - 1].omega2, w2, 1e-6) << j;
    EXPECT_REL(d[j - 1].f, std::sqrt(w2) / (2.0 * k_pi), 1e-6) << j;
    EXPECT_REL(d[j - 1].gmass, 1.0, 1e-9) << j; // mass-normalised
  }
  const double f1 = std::pow(k_pi / L, 2) * std::sqrt(EI / m) / (2.0 * k_pi);
  EXPECT_REL(d[0].f, f1, 1e-4);
  // Mode 1 is symmetric: with φ_i = sin(iπ/n) on the n − 1 equal inner masses its effective
  // mass ratio is (Σφ)²/((n − 1)·Σφ²) = cot²(π/2n)/((n − 1)·n/2) = 0.87418 (8/π² = 0.81 for the
  // continuous beam); mode 2 is antisymmetric and has none.
  const double c = 1.0 / std::tan(k_pi / (2.0 * n));
  EXPECT_REL(d[0].eff[2], c * c / ((n - 1) * n / 2.0), 1e-6);
  EXPECT_NEAR(d[1].eff[2], 0.0, 1e-9);
  EXPECT_NEAR(d[0].eff[0], 0.0, 1e-9);
  // Mode shapes: sampled sines; node 4 at L/4, node 7 at L/2: sin(π/4).
  const std::vector<double> a = fx::node_values(3, 0, 4, 1);
  const std::vector<double> b = fx::node_values(3, 0, 7, 1);
  ASSERT_EQ(a.size(), 6u);
  EXPECT_NEAR(a[2] / b[2], std::sin(k_pi / 4.0), 1e-9);
  EXPECT_NEAR(std::fabs(b[2]), d[0].maxtrans, 1e-12);
  // The static record after the modes: the mass loads as loads, w(L/2) = 5qL⁴/(384EI) and
  // M(L/2) = qL²/8 = 45 kNm.
  EXPECT_REL(fx::node_values(3, 0, 7, 4)[2], 5.0 * 10.0 * 1296.0 / (384.0 * EI), 1e-6);
  EXPECT_REL(fx::member_values(3, 3, 7, 4, 0.0)[4], 45.0 - 5e-8, 1e-6);
  EXPECT_REL(fx::node_values(3, 2, 1, 4)[2], 30.0, 1e-6);
}

TEST_F(DynamicTest, TipMassOfACantilever)
{
  // A node force of 10 kN in the first combination is a mass of 1 t (node weight 10); a node
  // moment adds none. Cantilever of 4 m: k = 3EI/L³ = 375 kN/m, ω² = k/m = 375 exactly (the
  // rotation carries no mass and condenses out); the axial mode EA/(L·m) = 2.5e6 lies far
  // above. The member end forces of the mode follow from the stiffness: the mode's tip
  // deflection φ = 1 (mass-normalised, m = 1) gives the shear 375·φ at the root.
  fx::knot(1, 0.0, 0.0, 1);
  fx::knot(2, 4.0, 0.0);
  fx::stab(1, 1, 2, 1);
  fx::load(1, 2, 1, 5, 0.0, 0.0, 0.0, 0.0, 10.0);
  fx::load(1, 2, 1, 6, 0.0, 0.0, 0.0, 50.0, 0.0);
  fx::control([](drovik_ctrl& c) { c.dyn_modes = 1; });
  ASSERT_EQ(drovik_run(13), 0);
  EXPECT_REL(fx::record<drovik_knot>(DROVIK_CH_KNOT, 2).weight, 10.0, 1e-12);
  const std::vector<drovik_dyna> d = modes();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_REL(d[0].omega2, 375.0, 1e-9);
  EXPECT_REL(std::fabs(d[0].part[2]), 1.0, 1e-9);
  EXPECT_REL(d[0].eff[2], 1.0, 1e-9);
  const std::vector<double> phi = fx::node_values(3, 0, 2, 1);
  ASSERT_EQ(phi.size(), 6u);
  EXPECT_REL(std::fabs(phi[2]), 1.0, 1e-9);
  const std::vector<double> f = fx::member_values(3, 3, 1, 1, 0.0);
  ASSERT_EQ(f.size(), 6u);
  EXPECT_REL(std::fabs(f[2]), 375.0, 1e-6);
  EXPECT_REL(std::fabs(fx::node_values(3, 2, 1, 1)[2]), 375.0, 1e-6);
}

TEST_F(DynamicTest, ModesAreLimitedToTheMassDegreesOfFreedom)
{
  // Four members: three inner nodes with masses in x and z, the roller's mass in x: 7 mass
  // degrees of freedom, although 100 modes are asked for.
  beam(4, 6.0, 10.0);
  ASSERT_EQ(drovik_run(13), 0);
  EXPECT_EQ(fx::stored_control().dyn_outcome, 0);
  const std::vector<drovik_dyna> d = modes();
  ASSERT_EQ(d.size(), 7u);
  for (size_t i = 1; i < d.size(); ++i)
    EXPECT_GE(d[i].omega2, d[i - 1].omega2);
  EXPECT_EQ(dbm_count(DROVIK_CH_EVDB), 8 * (5 + 4)); // 7 modes and the static part per object
}

TEST_F(DynamicTest, WithoutMassThereIsNothingToSolve)
{
  fx::combination(0, 1.0, {{1, 0.0}}, false);
  beam(4, 6.0, 10.0);
  ASSERT_EQ(drovik_run(13), 0);
  EXPECT_EQ(fx::stored_control().dyn_outcome, 3);
  EXPECT_EQ(dbm_count(DROVIK_CH_DYNA), 0);
  EXPECT_EQ(dbm_count(DROVIK_CH_EVDB), 0);
}

TEST_F(DynamicTest, KinematicStaticSystem)
{
  // Two rollers: the static system fails with the code of a degree of freedom (ux, 1).
  fx::knot(1, 0.0, 0.0, 3);
  fx::knot(2, 6.0, 0.0, 3);
  fx::stab(1, 1, 2, 1);
  fx::load(2, 1, 1, 18, 0.0, 0.0, 10.0, 10.0, 0.0);
  ASSERT_EQ(drovik_run(13), 0);
  const int r = fx::stored_control().dyn_outcome;
  EXPECT_EQ(r % 10, 1);
  EXPECT_EQ((r / 10) % 10, 1);
  EXPECT_EQ(dbm_count(DROVIK_CH_DYNA), 0);
}

} // namespace
