// Tests of a lower overhang too short for the static system (0.01 or less): the member chain
// starts at the foot point, and the sections and loads of the rafter follow that chain, so the
// roof calculates as if the overhang were not there.
#include "C1Dach.h"

#include "C1DrovikXX.h"
#include "C1Exception.h"
#include "C1Ostrel.h"
#include "RoofInputBuilder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace
{
const double kRad = M_PI / 180.0;

class ShortOverhangTest : public testing::Test
{
protected:
  void SetUp() override
  {
    m_dir = fs::temp_directory_path() /
            ("roofoverhang_" + std::to_string(::getpid()) + "_" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    m_oldCwd = fs::current_path();
    fs::current_path(m_dir);
    ::setenv("PLOVEN_SETTINGS", (m_dir / "ploven.ini").c_str(), 1);
    ::unsetenv("OSTRELUSER");
    ::unsetenv("SARNIK_CATALOGUE");
  }
  void TearDown() override
  {
    Reset();
    fs::current_path(m_oldCwd);
    fs::remove_all(m_dir);
  }
  void Reset()
  {
    m_dach.reset();
    m_drovik.reset();
    m_input.reset();
    m_ostrel.reset();
    m_b.reset();
  }
  // purlin roof (document code 1), both rafters l = 4.0 at 30° with the lower overhang lku,
  // feet held both ways, ridge points held vertically; dead load 0.5 kN/m², spacing 0.8 m;
  // the document and its input read
  void Read(double lku, double ga1 = 0.0)
  {
    Reset();
    m_b = std::make_unique<RoofInputBuilder>((m_dir / "Dach.vkx").string(), 1);
    const double h = 4.0 * std::tan(30.0 * kRad);
    for (int k = 1; k <= 2; ++k) {
      const int r = m_b->Bauteil(k, 4.0, h, 30.0, lku);
      m_b->Lager(r, 1, 0.0, 1, 1, k == 1 ? "A" : "B");
      m_b->Lager(r, 2, 4.0, 1, 0, k == 1 ? "C" : "D");
    }
    m_b->SetDouble(m_b->Last(), "g_l", 0.5);
    m_b->SetDouble(m_b->Last(), "g_r", 0.5);
    if (ga1 != 0.0) {
      m_b->SetDouble(m_b->Last(), "ga_1_l", ga1);
      m_b->SetDouble(m_b->Last(), "ga_1_r", ga1);
    }
    m_b->Querschnitte(8.0, 20.0, 0.8);
    m_ostrel = std::make_unique<C1Ostrel>("", "", m_b->Doc(), 0, 0, 0);
    m_input = std::make_unique<C1DachInput>(m_ostrel.get());
    m_input->ReadAll();
  }
  // the model of that roof built and solved
  void Solve(double lku, double ga1 = 0.0)
  {
    Read(lku, ga1);
    auto xx = std::make_unique<C1DrovikXX>();
    xx->m_pInput = m_input.get();
    m_drovik = std::move(xx);
    m_dach = std::make_unique<C1Dach>(m_ostrel.get(), m_drovik.get(), nullptr);
    m_dach->m_pInput = m_input.get();
    m_dach->CreateBemessung();
    bool b = false;
    m_dach->BuildModel(b);
    m_drovik->CalcSystem(m_input->m_iArtKomb, false, false);
  }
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
  // the forces compared between two roofs: foot and ridge reactions of the left rafter, and the
  // moment and axial force of both rafters at five chain positions
  struct Forces
  {
    double footV = 0, footH = 0, ridgeV = 0, M[2][5] = {}, N[2][5] = {};
  };
  Forces Collect()
  {
    Forces f;
    f.footV = Knot(m_dach->FindAuflager(1, 1)->iKnoten, 9);
    f.footH = Knot(m_dach->FindAuflager(1, 1)->iKnoten, 7);
    f.ridgeV = Knot(m_dach->FindAuflager(1, 2)->iKnoten, 9);
    for (int k = 1; k <= 2; ++k)
      for (int i = 0; i < 5; ++i) {
        const double x = 0.05 + i * (kS - 0.1) / 4.0;
        f.M[k - 1][i] = StabX(k, x, 10);
        f.N[k - 1][i] = StabX(k, x, 8);
      }
    return f;
  }
  static constexpr double kS = 4.0 / 0.866025;  // foot to ridge along the rafter, l / cos 30°

  fs::path m_dir, m_oldCwd;
  std::unique_ptr<RoofInputBuilder> m_b;
  std::unique_ptr<C1Ostrel> m_ostrel;
  std::unique_ptr<C1DachInput> m_input;
  std::unique_ptr<C1DrovikX> m_drovik;
  std::unique_ptr<C1Dach> m_dach;
};
}  // namespace

// With lku 0.005 the chain starts at the foot support; its sections must start there too, and
// the start of the chain has a section.
TEST_F(ShortOverhangTest, SectionsCoverTheChainFromItsStart)
{
  ASSERT_NO_THROW(Solve(0.005));
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(m_input->m_Bauteile[k].Auflager.GetSize(), 2);  // no overhang point
    for (double x : {0.0, 0.002, 0.05, 2.0, kS - 0.05}) {
      C1Quer q1, q2;
      int n1 = 0, n2 = 0;
      EXPECT_GT(m_drovik->GetQuerStabzugAt(k, x, q1, q2, n1, n2), 0) << x;
      EXPECT_GT(n1, 0) << x;
    }
    // notched zone 0 .. 0.1 from the foot, then the span section
    C1Quer q1, q2;
    int n1 = 0, n2 = 0;
    m_drovik->GetQuerStabzugAt(k, 0.05, q1, q2, n1, n2);
    EXPECT_EQ(n1, 1);
    m_drovik->GetQuerStabzugAt(k, 0.5, q1, q2, n1, n2);
    EXPECT_EQ(n1, 2);
  }
}

// Dead load g = 0.5 kN/m² of roof, spacing e = 0.8: q = 0.4 kN/m along the rafter. The roof is
// symmetric, so each rafter is a beam of s = 4.0/cos 30° = 4.61880 between foot and ridge:
//   across the rafter q·cos α = 0.34641 kN/m, midspan moment M = 0.34641·4.61880²/8 = 0.92376 kNm
//   at s/2 = 2.30940; foot reaction V_A = q·s/2 = 0.4·2.30940 = 0.92376 kN (the axial share
//   q·sin α·s/2 goes to each end: vertical T·cos α + N·sin α = q·s/2·(cos² α + sin² α)).
// A 5 mm overhang, dropped by the static system, changes nothing beyond 1 %.
TEST_F(ShortOverhangTest, TinyOverhangGivesTheForcesOfNone)
{
  ASSERT_NO_THROW(Solve(0.0));
  EXPECT_NEAR(std::fabs(StabX(1, kS / 2.0, 10)), 0.92376, 2e-4);
  EXPECT_NEAR(std::fabs(Knot(m_dach->FindAuflager(1, 1)->iKnoten, 9)), 0.92376, 2e-4);
  const Forces none = Collect();

  ASSERT_NO_THROW(Solve(0.005));
  EXPECT_NEAR(std::fabs(StabX(1, kS / 2.0, 10)), 0.92376, 0.01);
  const Forces tiny = Collect();
  auto same = [](double a, double b) { EXPECT_NEAR(a, b, 0.01 * std::max(std::fabs(b), 0.1)); };
  same(tiny.footV, none.footV);
  same(tiny.footH, none.footH);
  same(tiny.ridgeV, none.ridgeV);
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(testing::Message() << "rafter " << k + 1 << " point " << i);
      same(tiny.M[k][i], none.M[k][i]);
      same(tiny.N[k][i], none.N[k][i]);
    }
}

// The whole roof calculation (model, analysis, design) runs through with the tiny overhang.
TEST_F(ShortOverhangTest, CalculationRunsWithTinyOverhang)
{
  for (double lku : {0.005, 0.01}) {
    SCOPED_TRACE(lku);
    Read(lku);
    C1DrovikXX drovik;
    drovik.m_pInput = m_input.get();
    C1Dach dach(m_ostrel.get(), &drovik, nullptr);
    int r = 0;
    try {
      r = dach.Calc(m_input.get());
    } catch (const C1Exception& e) {
      ADD_FAILURE() << e.m_sText;
    }
    EXPECT_EQ(r, 1);
  }
}

// The finishing load of span 1 lies on the span foot to ridge whether or not a tiny overhang is
// given: with g = 0.5 and ga = 0.5 kN/m² the rafter carries q = (0.5 + 0.5)·0.8 = 0.8 kN/m
// (less the 0.01 the span load starts after the foot support), midspan moment
// 0.8·cos 30°·4.61880²/8 = 1.84752 kNm.
TEST_F(ShortOverhangTest, FinishingLoadStaysOnItsSpan)
{
  for (double lku : {0.0, 0.005}) {
    SCOPED_TRACE(lku);
    Solve(lku, 0.5);
    EXPECT_NEAR(std::fabs(StabX(1, kS / 2.0, 10)), 1.84752, 0.01);
    EXPECT_NEAR(std::fabs(StabX(2, kS / 2.0, 10)), 1.84752, 0.01);
  }
}
