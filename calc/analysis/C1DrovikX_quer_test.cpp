#include "C1DrovikX.h"

#include "C1BemessungEC5.h"
#include "C1Exception.h"
#include "drovik.h"
#include "drovik_analysis.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// One straight chain 0 of length 5 m; design object 1 timber with E0 = 11000, design object 2
// timber with E0 = 13200 (modulus ratio 1.2), both with unit weight 5 kN/m³.
class QuerTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    drovik_messages_off();
    a = std::make_unique<C1DrovikX>();
    a->Init("test", 1);
    MateHolz m2;
    m2.E0 = 13200.0;
    b2.SetMate(m2);
    a->SetMate(1, &b1);
    a->SetMate(2, &b2);
    a->SetKnot(1, 0.0, 0.0, 0.0, 0, nullptr);
    a->SetKnot(2, 5.0, 0.0, 0.0, 0, nullptr);
    a->SetStab(1, 1, 2, 0, 0, 1);
    a->SetStabzug(0, 1, 1, 0, "Kehlbalken");
  }
  // a timber rectangle b/h (cm) over [xa, xe] of chain 0, completed by its design object
  C1Quer Rechteck(int nr, double b, double h, double xa, double xe, int mate = 1,
                  double hz = 0.0, int teile = 1)
  {
    C1Quer q;
    q.Bemetyp = 3;
    q.iQuer = 1;
    q.SetW(1, b);
    q.SetW(2, h);
    q.xa = xa;
    q.xe = xe;
    q.iMate = mate;
    q.hz = hz;
    q.nTeile = teile;
    a->m_pBemessung[mate]->InitQuer(q);
    a->SetQuerStabzug(0, nr, &q);
    return q;
  }
  int Get(double x, C1Quer q[3], int nr[3])
  {
    return a->GetQuerStabzug(0, x, q[0], q[1], q[2], nr[0], nr[1], nr[2]);
  }
  struct Split
  {
    double t[6][3];
    double V[5] = {-7, -7, -7, -7, -7};
  };
  Split Teil(double x)
  {
    Split s;
    a->CalcTeilSchnittgr(0, x, s.t[0], s.t[1], s.t[2], s.t[3], s.t[4], s.t[5], &s.V[0],
                         &s.V[1], &s.V[2], &s.V[3], &s.V[4]);
    return s;
  }
  static void ExpectUnit(const double t[3], const char* what)
  {
    EXPECT_DOUBLE_EQ(t[0], 1.0) << what;
    EXPECT_DOUBLE_EQ(t[1], 0.0) << what;
    EXPECT_DOUBLE_EQ(t[2], 0.0) << what;
  }
  C1BemessungEC5 b1, b2;
  std::unique_ptr<C1DrovikX> a;
};

} // namespace

TEST_F(QuerTest, VaryingSectionIsInterpolatedBetweenStretches)
{
  Rechteck(1, 10.0, 20.0, 0.0, 2.0);
  Rechteck(2, 10.0, 30.0, 3.0, 5.0);
  C1Quer q[3];
  int nr[3];
  // inside a stretch and at its end: that stretch's section
  ASSERT_EQ(Get(1.0, q, nr), 1);
  EXPECT_EQ(nr[0], 1);
  EXPECT_DOUBLE_EQ(q[0].GetH(), 20.0);
  EXPECT_DOUBLE_EQ(q[0].A, 200.0);
  ASSERT_EQ(Get(2.0, q, nr), 1);
  EXPECT_EQ(nr[0], 1);
  EXPECT_DOUBLE_EQ(q[0].GetH(), 20.0);
  ASSERT_EQ(Get(5.0, q, nr), 1);
  EXPECT_EQ(nr[0], 2);
  // halfway through the gap the depth is (20 + 30) / 2 = 25; completed by the design object:
  // A = 10 * 25 = 250 cm², Iy = 10 * 25³ / 12 = 13020.83 cm⁴
  ASSERT_EQ(Get(2.5, q, nr), 1);
  EXPECT_EQ(nr[0], 1);
  EXPECT_EQ(nr[1], 0);
  EXPECT_DOUBLE_EQ(q[0].GetH(), 25.0);
  EXPECT_NEAR(q[0].A, 250.0, 1e-9);
  EXPECT_NEAR(q[0].Iy, 10.0 * 25.0 * 25.0 * 25.0 / 12.0, 1e-6);
  // a quarter into the gap: 22.5
  Get(2.25, q, nr);
  EXPECT_DOUBLE_EQ(q[0].GetH(), 22.5);
  EXPECT_DOUBLE_EQ(a->GetQuerH(0, 2.25, 1), 22.5);
  EXPECT_DOUBLE_EQ(a->GetQuerB(0, 2.25, 1), 10.0);
  EXPECT_NEAR(a->GetQuerA(0, 2.25, 1), 225.0, 1e-9);
  EXPECT_NEAR(a->GetQuerIz(0, 2.25, 1), 22.5 * 1000.0 / 12.0, 1e-9);
  // only one section in mode 1: places 2 and 3 stay empty
  EXPECT_DOUBLE_EQ(a->GetQuerA(0, 2.25, 2), 0.0);
  EXPECT_DOUBLE_EQ(a->GetQuerA(0, 2.25, 0), 0.0);

  // a gap between sections of different shapes holds no section
  C1Quer kreis;
  kreis.Bemetyp = 3;
  kreis.iQuer = 2;
  kreis.SetW(1, 20.0);
  kreis.xa = 3.0;
  kreis.xe = 5.0;
  a->SetQuerStabzug(0, 2, &kreis);
  EXPECT_EQ(Get(2.5, q, nr), 0);
  try {
    Teil(2.5);
    FAIL();
  } catch (const C1Exception& e) {
    EXPECT_STREQ(e.m_sText, "iQuerAnz=0");
    EXPECT_STREQ(e.m_sPlace, "C1DrovikX::CalcTeilSchnittgr");
  }
}

TEST_F(QuerTest, VaryingSectionOutsideEveryStretch)
{
  Rechteck(1, 10.0, 20.0, 1.0, 2.0);
  Rechteck(2, 10.0, 30.0, 3.0, 4.0);
  C1Quer q[3];
  q[0].Name = "unberuehrt";
  int nr[3];
  EXPECT_EQ(Get(0.5, q, nr), 1);
  EXPECT_EQ(nr[0], 0);
  EXPECT_STREQ(q[0].Name, "unberuehrt");
  EXPECT_EQ(Get(4.5, q, nr), 1);
  EXPECT_EQ(nr[0], 0);
  // the chain ends take the first and the last section
  Get(0.0, q, nr);
  EXPECT_EQ(nr[0], 1);
  Get(5.0, q, nr);
  EXPECT_EQ(nr[0], 2);
  EXPECT_DOUBLE_EQ(q[0].GetH(), 30.0);
  try {
    Teil(0.5);
    FAIL();
  } catch (const C1Exception& e) {
    EXPECT_STREQ(e.m_sText, "iq1=0");
  }
  // mode 1 never splits
  Split s = Teil(1.5);
  for (const auto& t : s.t)
    ExpectUnit(t, "modus 1");
  EXPECT_EQ(s.V[0], 0.0);
  EXPECT_EQ(s.V[1], 0.0);
  EXPECT_EQ(s.V[2], -7.0);
}

TEST_F(QuerTest, PartialSectionsThatOverlap)
{
  a->m_iQuerModus = 2;
  Rechteck(1, 10.0, 20.0, 0.0, 2.05);
  Rechteck(2, 10.0, 20.0, 2.0, 5.0);
  C1Quer q[3];
  int nr[3];
  // 5 cm of overlap are not enough for a partial section
  EXPECT_EQ(Get(2.01, q, nr), 1);
  EXPECT_EQ(nr[0], 1);
  EXPECT_EQ(nr[1], 0);
  EXPECT_NEAR(a->GetUeberlappung(0, 1, 2), 0.05, 1e-12);
  EXPECT_NEAR(a->GetUeberlappung(0, 2, 1), 0.05, 1e-12);
  EXPECT_EQ(a->GetUeberlappung(0, 0, 2), 0.0);
  EXPECT_EQ(a->GetUeberlappung(0, 2, 2), 0.0);
  // the section ending at the chain end covers the end itself
  EXPECT_EQ(Get(5.0, q, nr), 1);
  EXPECT_EQ(nr[0], 2);

  // four sections over the whole chain: three are handed out, the count says 4
  Rechteck(1, 10.0, 20.0, 0.0, 5.0);
  Rechteck(3, 4.0, 10.0, 0.0, 5.0, 2);
  Rechteck(4, 4.0, 10.0, 0.0, 5.0, 2);
  EXPECT_EQ(Get(2.5, q, nr), 4);
  EXPECT_EQ(nr[0], 1);
  EXPECT_EQ(nr[1], 2);
  EXPECT_EQ(nr[2], 3);

  // a single section acts everywhere
  auto b = std::make_unique<C1DrovikX>();
  b->m_iQuerModus = 2;
  C1Quer only = Rechteck(1, 8.0, 16.0, 1.0, 2.0);
  b->SetQuerStabzug(0, 1, &only);
  EXPECT_EQ(b->GetQuerStabzug(0, 4.0, q[0], q[1], q[2], nr[0], nr[1], nr[2]), 1);
  EXPECT_EQ(nr[0], 1);
  EXPECT_DOUBLE_EQ(q[0].GetB(), 8.0);
}

TEST_F(QuerTest, CollarBeamOfTwoPartsSplitsByStiffness)
{
  a->m_iQuerModus = 2;
  // collar beam of two boards 6/20 (nTeile 2): A = 240 cm², Iy = 8000, Iz = 720, Ix = 2880;
  // a reinforcing board 4/10 of the stiffer timber (ratio 1.2) 15 cm lower over [1, 4] m:
  // A = 40, Iy = 333.33, Iz = 53.33, Ix = 213.33
  Rechteck(1, 6.0, 20.0, 0.0, 5.0, 1, 0.0, 2);
  Rechteck(2, 4.0, 10.0, 1.0, 4.0, 2, 15.0);

  // Composite about y (centroid by areas, the unit weights being equal):
  //   z1 = 20 - 10 = 10, z2 = 10 - 5 + 15 = 20, zs = (240·10 + 40·20) / 280 = 80/7
  //   o1 = 240·(10/7)² + 8000 = 416000/49 = 8489.796
  //   o2 = 1.2·(40·(60/7)² + 1000/3) = 577200/147 = 3926.531
  //   Iy = o1 + o2 = 1825200/147, shares 1248000/1825200 = 0.683761 and 0.316239
  Split s = Teil(2.5);
  EXPECT_NEAR(s.t[2][0], 1248000.0 / 1825200.0, 1e-9);
  EXPECT_NEAR(s.t[2][1], 577200.0 / 1825200.0, 1e-9);
  EXPECT_DOUBLE_EQ(s.t[2][2], 0.0);
  for (int k = 0; k < 3; ++k)
    EXPECT_DOUBLE_EQ(s.t[4][k], s.t[2][k]);
  ExpectUnit(s.t[0], "N");
  ExpectUnit(s.t[1], "Qy");
  ExpectUnit(s.t[3], "Mx");
  ExpectUnit(s.t[5], "Mz");
  EXPECT_NEAR(s.V[0], 80.0 / 7.0, 1e-9);     // centroid of the composite
  EXPECT_EQ(s.V[1], -7.0);                    // split switch 6 off: left as it was
  EXPECT_NEAR(s.V[2], 416000.0 / 49.0, 1e-6);
  EXPECT_NEAR(s.V[3], 577200.0 / 147.0 / 1.2, 1e-6);
  EXPECT_NEAR(s.V[4], 0.0, 1e-12);

  // every split switch on: by area, Iz and Ix times the modulus ratio
  //   t1 = (240, 48) / 288, t2 = t6 = (720, 64) / 784, t4 = (2880, 256) / 3136
  for (bool& b : a->m_bTeilSchnitgr)
    b = true;
  s = Teil(2.5);
  EXPECT_NEAR(s.t[0][0], 240.0 / 288.0, 1e-9);
  EXPECT_NEAR(s.t[0][1], 48.0 / 288.0, 1e-9);
  EXPECT_NEAR(s.t[1][0], 720.0 / 784.0, 1e-9);
  EXPECT_NEAR(s.t[5][1], 64.0 / 784.0, 1e-9);
  EXPECT_NEAR(s.t[3][0], 2880.0 / 3136.0, 1e-9);
  EXPECT_NEAR(s.t[3][1], 256.0 / 3136.0, 1e-9);
  EXPECT_NEAR(s.V[1], 0.0, 1e-12);  // no composite about z was formed

  // outside the reinforcement the collar beam carries everything
  s = Teil(0.5);
  for (const auto& t : s.t)
    ExpectUnit(t, "allein");
  EXPECT_NEAR(s.V[2], 8000.0, 1e-9);
  EXPECT_EQ(s.V[3], 0.0);

  // the reinforcement switched off keeps only a token share
  for (bool& b : a->m_bTeilSchnitgr)
    b = false;
  a->m_bTeilSchnitgr[2] = a->m_bTeilSchnitgr[4] = true;
  a->m_bTeilQuer[1] = false;
  s = Teil(2.5);
  EXPECT_LT(s.t[2][1], 1e-6);
  EXPECT_GT(s.t[2][0], 0.999999);
}

TEST_F(QuerTest, RefusedArguments)
{
  Rechteck(1, 10.0, 20.0, 0.0, 5.0);
  C1Quer q[3];
  int nr[3];
  try {
    a->GetQuerStabzug(10, 1.0, q[0], q[1], q[2], nr[0], nr[1], nr[2]);
    FAIL();
  } catch (const C1Exception& e) {
    EXPECT_STREQ(e.m_sText, "C1DrovikX::GetQuerStabzug, unzul. Parameter iStabzug");
  }
  EXPECT_THROW(a->GetQuerStabzug(-1, 1.0, q[0], q[1], q[2], nr[0], nr[1], nr[2]), C1Exception);
  try {
    a->GetQuer(0, 1.0, 4);
    FAIL();
  } catch (const C1Exception& e) {
    EXPECT_STREQ(e.m_sText, "C1DrovikX::GetQuer, unzul. Parameter iQuerNr");
  }
  EXPECT_THROW(a->GetQuer(10, 1.0, 1), C1Exception);
  C1Quer leer = a->GetQuer(0, 1.0, 0);
  EXPECT_EQ(leer.A, 0.0);
  EXPECT_EQ(a->GetQuer(0, 1.0, 1).A, 200.0);
  for (bool& b : a->m_bTeilSchnitgr)
    b = false;
  a->m_bTeilQuer[0] = false;
  try {
    Teil(1.0);
    FAIL();
  } catch (const C1Exception& e) {
    EXPECT_STREQ(e.m_sText, "Teilquershnitt1 deaktiv-->m_bTeilSchnitgr..>0");
  }
}

TEST_F(QuerTest, TransitionRunsBetweenItsNeighbours)
{
  a->m_iQuerModus = 2;
  Rechteck(1, 10.0, 20.0, 0.0, 2.0);
  C1Quer u = Rechteck(2, 10.0, 99.0, 2.0, 3.0);
  u.bUebergang = 1;
  a->SetQuerStabzug(0, 2, &u);
  Rechteck(3, 10.0, 30.0, 3.0, 5.0);
  C1Quer q[3];
  int nr[3];
  // halfway along the transition: depth (20 + 30) / 2, completed to A = 250
  ASSERT_EQ(Get(2.5, q, nr), 1);
  EXPECT_EQ(nr[0], 2);
  EXPECT_DOUBLE_EQ(q[0].GetH(), 25.0);
  EXPECT_NEAR(q[0].A, 250.0, 1e-9);
  Get(2.8, q, nr);
  EXPECT_NEAR(q[0].GetH(), 28.0, 1e-9);
}
