// Tests of the roof's characteristic extreme support reactions (the "Extremal" rows of the
// support-reaction table): the permanent reaction plus the unfavourable variable ones, where
// the alternatives of one exclusion group (the three snow distributions, the wind cases) act
// once with the governing one, not all at once.
#include "C1Dach.h"

#include "C1DrovikXX.h"
#include "RoofInputBuilder.h"
#include "RoofTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace
{
class RoofReactionsTest : public RoofTest
{
protected:
  RoofReactionsTest() : RoofTest("roofreactions") {}

  // single rafter (type 1), horizontal run 4 m at 30°: foot held both ways, top held
  // vertically; no loads of its own, the test sets them in the analysis
  C1Dach& SingleRafter()
  {
    New(0);
    const int r1 = m_b->Bauteil(1, 4.0, 4.0 * std::tan(30.0 * M_PI / 180.0), 30.0);
    m_b->Lager(r1, 1, 0.0, 1, 1, "A");
    m_b->Lager(r1, 3, 4.0, 1, 0, "B");
    m_b->Querschnitte(8.0, 20.0, 0.8);
    m_b->Kombinationsbeiwerte();
    ReadInput();
    NewDach(NewDrovikXX());
    return BuildModel();
  }
  // a uniform vertical load q (kN/m of horizontal run) over the whole rafter as action iEinw
  void Last(int iEinw, double q)
  {
    m_drovik->SetLastStrecke(iEinw, 1, 0.0, -2000.0, q, q, "SPZ");
    m_drovik->SetEinwUse(iEinw, 1);
  }
  // the loads of the tests below, calculated: dead load 1.0 (1), snow distributions a, b, c
  // 0.8, 0.6, 0.4 (3 to 5), wind middle zone -0.5 and -0.3 (7, 9), edge zone -1.5 (6)
  void Lasten()
  {
    for (const auto& [e, q] : {std::pair<int, double>{1, 1.0}, {3, 0.8}, {4, 0.6}, {5, 0.4},
                               {7, -0.5}, {9, -0.3}, {6, -1.5}})
      Last(e, q);
    m_drovik->CalcSystem(m_input->m_iArtKomb, false, false);
  }
};
}  // namespace

TEST_F(RoofReactionsTest, ExtremeRowsTakeOneSnowDistributionAndOneWindCase)
{
  // Simply supported on the horizontal run l = 4 m under vertical line loads q: each support
  // takes V = q·l/2 = 2·q, no horizontal reaction.
  //   dead load (1)                 q = 1.0  -> V =  2.0
  //   snow distributions a, b, c    q = 0.8, 0.6, 0.4 -> 1.6, 1.2, 0.8 (alternatives)
  //   wind middle zone (7, 9)       q = -0.5, -0.3 -> -1.0, -0.6 (alternatives)
  //   wind edge zone (6)            q = -1.5 -> -3.0
  // Extremal (Mittelzone), group 8 (edge wind and 2.3-fold snow left out):
  //   max Av = 2.0 + 1.6 = 3.6; min Av = 2.0 - 1.0 = 1.0
  // Extremal (Randzone), group 9 (middle wind left out):
  //   max Av = 3.6; min Av = 2.0 - 3.0 = -1.0
  // Adding every alternative would give max 2.0 + 3.6 = 5.6, min 2.0 - 1.6 = 0.4 (group 8).
  C1Dach& d = SingleRafter();
  Lasten();

  const int foot = d.FindAuflager(1, 1)->iKnoten, top = d.FindAuflager(1, 7)->iKnoten;
  struct Row { int group; double maxAv, minAv; };
  const Row rows[] = {{8, 3.6, 1.0}, {9, 3.6, -1.0}};
  const double tol = 1e-3;
  for (int node : {foot, top}) {
    for (const Row& r : rows) {
      SCOPED_TRACE(testing::Message() << "node " << node << " group " << r.group);
      double x7, n7, x9, n9;
      CString s[4];
      ASSERT_EQ(d.GetAuflExtrem(node, r.group, 0.0, x7, n7, x9, n9, s[0], s[1], s[2], s[3]), 1);
      EXPECT_NEAR(x9, r.maxAv, tol);
      EXPECT_NEAR(n9, r.minAv, tol);
      EXPECT_NEAR(x7, 0.0, tol);
      EXPECT_NEAR(n7, 0.0, tol);
    }
  }

  // per metre of the rafter spacing e = 0.8: 3.6 / 0.8 = 4.5 and 1.0 / 0.8 = 1.25, as texts
  double x7, n7, x9, n9;
  CString s[4];
  d.GetAuflExtrem(foot, 8, 0.8, x7, n7, x9, n9, s[0], s[1], s[2], s[3]);
  EXPECT_EQ(s[3], CString("      4.50"));
  EXPECT_EQ(s[2], CString("      1.25"));

  // the rows of the single groups stay below the extreme row: dead 2.0, snow 1.6, wind -1.0
  d.GetAuflExtrem(foot, 3, 0.0, x7, n7, x9, n9, s[0], s[1], s[2], s[3]);
  EXPECT_NEAR(x9, 1.6, tol);
  d.GetAuflExtrem(foot, 6, 0.0, x7, n7, x9, n9, s[0], s[1], s[2], s[3]);
  EXPECT_NEAR(n9, -1.0, tol);
}

// Design support reactions (group 12) after EN 1990 6.10 with the German annex: the permanent
// load always acts, with γG,sup = 1.35 where unfavourable and γG,inf = 1.0 where favourable;
// a variable action only where unfavourable (γQ = 1.5, ψ0 = 0.5 snow, 0.6 wind).
// Single rafter as above: dead load V = 2.0, snow a 1.6 (b, c smaller), wind edge zone −3.0,
// middle zone −1.0 (or −0.6) at each support.
//   max Av = 1.35 · 2.0 + 1.5 · 1.6 = 5.10, snow leading, wind does not act: class "kurz" (4)
//   min Av = 1.0 · 2.0 + 1.5 · (−3.0) = −2.50, wind leading: "kurz/sehr kurz" (5)
// (keeping the contributions of one sign only would give max 5.10 and min −4.50).
TEST_F(RoofReactionsTest, DesignRowTakesThePermanentLoadOnBothSides)
{
  C1Dach& d = SingleRafter();
  Lasten();
  m_drovik->m_Komb.SetKLED("kurz");
  const int foot = d.FindAuflager(1, 1)->iKnoten;
  double x7, n7, x9, n9;
  CString s[4];
  ASSERT_EQ(d.GetAuflExtrem(foot, 12, 0.0, x7, n7, x9, n9, s[0], s[1], s[2], s[3]), 1);
  EXPECT_NEAR(x9, 5.10, 1e-3);
  EXPECT_NEAR(n9, -2.50, 1e-3);
  EXPECT_EQ(s[3], CString("      5.10 (4)"));
  EXPECT_EQ(s[2], CString("     -2.50 (5)"));
}

// The rafter roof of the shipped example: two rafters of 5 m run at 30° (ridge
// h = 5·tan 30° = 2.88675 m), hinged at the feet and the ridge, e = 0.8, g = 0.75 kN/m² of roof,
// sk = 0.85 kN/m², wind q = 0.65 kN/m² with the EN tables (building 12 m long, 10 m wide),
// per metre of roof; x right, reactions as the table prints them (Ah positive outwards):
//   dead load, 0.75/cos 30° = 0.86603 kN/m² of plan: V = 0.86603·5 = 4.33013,
//     H = 0.86603·10²/(8·2.88675) = 3.75000 (Ah −3.750)
//   snow μ1 = 0.8: 0.68 kN/m² of plan: V = 3.40
//   wind on the ridge, case (max, I/J max): Av +1.08195 (the load tests work it)
//   wind on the gable, edge rafter: F −1.1 over the run 0 .. e/4 = 2.5, G −1.4 over 2.5 .. 5
//     on both rafters, symmetric: Av = −0.65·(1.1·2.5 + 1.4·2.5) = −4.06250; the left half's
//     moments about the ridge with the suction normal to the roof (per metre of run p upwards
//     and p·tan 30° outwards at height x·tan 30°): 5·Av − h·Ah = 0.65·(1 + tan² 30°)·
//     ∫(x − 5)·c dx = 0.65·(4/3)·(−14.6875) → Ah = +2.62694 (outwards, 2.63 printed)
// Design values (EN 1990 6.10, γG 1.35/1.0, γQ 1.5, ψ0 0.5 snow, 0.6 wind):
//   min Av = 1.0·4.33013 − 1.5·4.06250 = −1.76362, wind leading (5)
//   max Ah = 1.0·(−3.75) + 1.5·2.62694 = 0.19041, wind leading (5)
//   max Av = 1.35·4.33013 + 1.5·3.40 + 0.6·1.5·1.08195 = 11.91943, snow leading with wind (5)
//   (before the wind cases on the ridge were four, the largest wind Av was 0.603: 11.488)
TEST_F(RoofReactionsTest, RafterRoofDesignReactionsWithTheirClasses)
{
  New(2).Sparrenpaar(5.0, 30.0);
  m_b->Querschnitte(10.0, 22.0, 0.8);
  m_b->Kombinationsbeiwerte();
  const int last = m_b->Last();
  for (const auto& [key, v] : {std::pair<const char*, double>{"g_l", 0.75}, {"g_r", 0.75},
                               {"sk", 0.85}, {"q", 0.65}, {"windBauH", 8.0},
                               {"windHausL", 12.0}, {"windHausB", 10.0}})
    m_b->SetDouble(last, key, v);
  m_b->SetInt(last, "NormEC", 1);
  m_b->SetInt(last, "NormNAD", 1);
  Run& run = Calc();
  ASSERT_EQ(run.result, 1);
  const int foot = run.dach.FindAuflager(1, 1)->iKnoten;
  double x7, n7, x9, n9;
  CString s[4];
  // divided by the spacing: per metre of roof
  ASSERT_EQ(run.dach.GetAuflExtrem(foot, 12, 0.8, x7, n7, x9, n9, s[0], s[1], s[2], s[3]), 1);
  EXPECT_NEAR(n9, -1.76362, 1e-3);
  EXPECT_NEAR(x7, 0.19041, 1e-3);
  EXPECT_NEAR(x9, 11.91943, 1e-3);
  EXPECT_EQ(s[1], CString("      0.19 (5)"));
  EXPECT_EQ(s[2], CString("     -1.76 (5)"));
  EXPECT_EQ(s[3], CString("     11.92 (5)"));
}
