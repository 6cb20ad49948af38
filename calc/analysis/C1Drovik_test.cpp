#include "C1Drovik.h"

#include "C1Exception.h"
#include "drovik.h"
#include "drovik_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// Simply supported beam of span L between node 1 (pinned) and node 2 (roller in x), written
// through the builders. EI = 8000 kNm² (E = 10000 N/mm², Iy = 80000 cm⁴), EA = 100000 kN.
class C1DrovikTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    drovik_messages_off();
    d.Init("test", 1);
  }
  void Beam(double L, bool mechanism = false)
  {
    drovik_mate m;
    InitMateRec(m);
    m.E = 10000.0;
    m.G = 500.0;
    d.RecMate(&m, 1, 1);
    drovik_quer q;
    InitQuerRec(q);
    q.mat = 1;
    q.A = 100.0;
    q.Iy = 80000.0;
    q.Iz = 20000.0;
    q.It = 300.0;
    q.Ay = q.Az = 0.0;
    d.RecQuer(&q, 1, 1);
    d.PutGele(1, -1.0, -1.0, 0.0);
    d.PutGele(2, 0.0, -1.0, 0.0);
    d.PutKnot(1, 0.0, 0.0, 0.0, mechanism ? 2 : 1, 0);
    d.PutKnot(2, L, 0.0, 0.0, 2, 0);
    d.PutStab(1, 1, 2, 0, 0, 1, 0.0);
    d.PutLastfall(1, 1, 1, 1, 1, "G");
  }
  C1Drovik d;
};

} // namespace

TEST_F(C1DrovikTest, InitRefusesUnknownSystemType)
{
  for (int t : {0, 4}) {
    try {
      d.Init("x", t);
      FAIL() << t;
    } catch (const C1Exception& e) {
      EXPECT_STREQ(e.m_sText, "falscher Systemtyp");
      EXPECT_STREQ(e.m_sPlace, "C1Drovik::Init");
    }
  }
  // the database of the first Init is still there, with the kernel's 21 chapters
  ASSERT_NE(dbm_chapter(21), nullptr);
  EXPECT_GT(dbm_chapter(21)->lrec, 0);
  EXPECT_STREQ(dbm_chapter(8)->name, "STAB");
}

TEST_F(C1DrovikTest, BuildersWriteTheKernelRecords)
{
  Beam(4.0);
  EXPECT_EQ(d.PutLastStabStrecke(15, 1, 1, 0.0, 4.0, 0.0005, -0.001), 0);
  EXPECT_EQ(dbm_count(DROVIK_CH_LAST), 0);
  EXPECT_GT(d.PutLastKnoten(5, 1, 2, 0.002, 0.0, 0.0), 0);
  EXPECT_EQ(dbm_count(DROVIK_CH_LAST), 1);
  drovik_last l;
  ASSERT_TRUE(dbm_get(DROVIK_CH_LAST, 1, &l));
  EXPECT_EQ(l.target, 1);
  EXPECT_EQ(l.nr, 2);
  EXPECT_EQ(l.kind, 5);

  drovik_quer q;
  InitQuerRec(q);
  q.It = 0.005;
  d.RecQuer(&q, 7, 1);
  EXPECT_EQ(q.It, 0.005);  // the caller's buffer stays
  drovik_quer r;
  d.RecQuer(&r, 7, 2);
  EXPECT_EQ(r.It, 10.0);
  EXPECT_EQ(r.nr, 7);
  q.It = 0.02;
  d.RecQuer(&q, 8, 1);
  d.RecQuer(&r, 8, 2);
  EXPECT_EQ(r.It, 0.02);

  d.PutStab(3, 1, 2, 0, 0, 1, 0.9);
  drovik_stab s;
  d.RecStab(&s, 3, 2);
  EXPECT_EQ(s.angle[0], 0.0);
  d.PutStab(3, 1, 2, 0, 0, 1, 90.0);
  d.RecStab(&s, 3, 2);
  EXPECT_DOUBLE_EQ(s.angle[0], 90.0 * 3.1415 / 180.0);
  EXPECT_EQ(s.nseg, 0);

  const int nrs[2] = {1, 7};
  const double len[2] = {1.5, 2.5};
  d.PutStabQuer(4, 1, 2, 0, 0, 2, nrs, len, 0.0);
  d.RecStab(&s, 4, 2);
  EXPECT_EQ(s.nseg, 2);
  EXPECT_EQ(s.quer[1], 7);
  EXPECT_FLOAT_EQ(s.len[1], 2.5f);
}

TEST_F(C1DrovikTest, SingleSpanAgainstTheClosedForm)
{
  const double L = 4.0, q = 10.0, EI = 8000.0;
  Beam(L);
  d.PutLastStabStrecke(15, 1, 1, 0.0, L, q, q);  // local z
  EXPECT_EQ(d.Plausi(nullptr), 0);
  EXPECT_EQ(d.Calc(false), 0);
  // M = qL²/8 at mid-span, V = qL/2 at the start, w = 5qL⁴/(384EI)
  EXPECT_NEAR(d.CalcStab(1, 1, L / 2, 11, 1, 1), q * L * L / 8.0, 1e-6);
  EXPECT_NEAR(d.CalcStab(1, 1, 0.0, 9, 1, 1), q * L / 2.0 - q * 0.0001, 1e-6);
  EXPECT_NEAR(d.CalcStab(1, 1, L / 2, 3, 1, 1), 5.0 * q * std::pow(L, 4) / (384.0 * EI), 1e-8);
  // support reactions carry the load: qL in total
  const double r1 = d.CalcKnot(1, 1, 9, 1, 0), r2 = d.CalcKnot(2, 1, 9, 1, 0);
  EXPECT_NEAR(std::fabs(r1 + r2), q * L, 1e-6);
  EXPECT_NEAR(r1, r2, 1e-6);
}

TEST_F(C1DrovikTest, EveryLoadCaseAtAPointAndAfterANewAnalysis)
{
  // Load case 1: q = 10 kN/m over the span; load case 2: q = 4 kN/m over the span.
  const double L = 4.0;
  Beam(L);
  d.PutLastfall(2, 1, 1, 1, 1, "S");
  d.PutLastStabStrecke(15, 1, 1, 0.0, L, 10.0, 10.0);
  d.PutLastStabStrecke(15, 2, 1, 0.0, L, 4.0, 4.0);
  ASSERT_EQ(d.Calc(false), 0);
  // M(1) = qLx/2 − qx²/2 = q (2 − 0.5) = 1.5 q: 15 and 6 kNm
  EXPECT_NEAR(d.CalcStab(1, 1, 1.0, 11, 1, 1), 15.0, 1e-6);
  EXPECT_NEAR(d.CalcStab(1, 2, 1.0, 11, 1, 1), 6.0, 1e-6);
  // V(1) = qL/2 − qx = q: 10 and 4 kN, the forces and displacements of one point together
  EXPECT_NEAR(d.CalcStab(1, 2, 1.0, 9, 1, 1), 4.0, 1e-6);
  EXPECT_EQ(d.m_nCalcStabBerechnungen, 2);
  // M(2) = qL²/8 = 2 q: 20 kNm for load case 1
  EXPECT_NEAR(d.CalcStab(1, 1, 2.0, 11, 1, 1), 20.0, 1e-6);
  // support reactions qL/2 = 2 q: 20 and 8 kN
  EXPECT_NEAR(std::fabs(d.CalcKnot(1, 1, 9, 1, 0)), 20.0, 1e-6);
  EXPECT_NEAR(std::fabs(d.CalcKnot(2, 2, 9, 1, 0)), 8.0, 1e-6);
  // Load case 2 doubled and the model analysed again: its value at that point, not asked for
  // before, comes from the new analysis: 2 · 8 = 16 kNm (not the 8 of the first).
  d.ClearLast();
  d.PutLastStabStrecke(15, 1, 1, 0.0, L, 10.0, 10.0);
  d.PutLastStabStrecke(15, 2, 1, 0.0, L, 8.0, 8.0);
  ASSERT_EQ(d.Calc(false), 0);
  EXPECT_NEAR(d.CalcStab(1, 2, 2.0, 11, 1, 1), 16.0, 1e-6);
  EXPECT_NEAR(std::fabs(d.CalcKnot(1, 2, 9, 1, 0)), 16.0, 1e-6);
}

TEST_F(C1DrovikTest, MemberResultsAreCachedByPositionKey)
{
  Beam(4.0);
  d.PutLastStabStrecke(15, 1, 1, 0.0, 4.0, 10.0, 10.0);
  d.Calc(false);
  const double a = d.CalcStab(1, 1, 1.0, 11, 1, 1);
  const double b = d.CalcStab(1, 1, 1.00001, 11, 1, 1);
  EXPECT_EQ(a, b);
  EXPECT_EQ(d.m_nCalcStabAufrufe, 2);
  EXPECT_EQ(d.m_nCalcStabBerechnungen, 1);
  // M(1) = qLx/2 − qx²/2 = 20 − 5
  EXPECT_NEAR(a, 15.0, 1e-6);
  EXPECT_NEAR(d.m_dLetztesStabErg[10], 15.0, 1e-6);
  EXPECT_THROW(d.CalcStab(0, 1, 1.0, 11, 1, 1), C1Exception);
  EXPECT_THROW(d.CalcKnot(1, 0, 7, 1, 0), C1Exception);
  EXPECT_THROW(d.CalcKnot(1, 1, 13, 1, 0), C1Exception);
}

TEST_F(C1DrovikTest, MechanismIsReported)
{
  Beam(4.0, true);  // no node holds the beam in x
  d.PutLastStabStrecke(15, 1, 1, 0.0, 4.0, 10.0, 10.0);
  try {
    d.Calc(false);
    FAIL();
  } catch (const C1Exception& e) {
    EXPECT_STREQ(e.m_sText, "System ist verschieblich oder zu weich");
    EXPECT_STREQ(e.m_sPlace, "DROVIK");
  }
}

TEST_F(C1DrovikTest, PlausiCountsMissingRecords)
{
  Beam(4.0);
  drovik_quer q;
  InitQuerRec(q);
  q.Iz = 0.0;
  q.mat = 9;
  d.RecQuer(&q, 2, 1);
  d.PutStab(2, 1, 2, 0, 0, 2, 0.0);
  EXPECT_EQ(d.Plausi(nullptr), 2);
  d.PutStab(3, 1, 5, 0, 0, 1, 0.0);
  EXPECT_EQ(d.Plausi(nullptr), 3);
}
