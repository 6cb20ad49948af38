/*
 * Checks the cross-section class through its public values: defaults, copying, derived dimensions,
 * turning, torsion and the composite calculation, plus the rounding helper CeilToInt. A test sets
 * Bemetyp and, where needed, iQuer, enters dimensions with SetW, then reads derived values,
 * because the same entries give different results per design type and shape.
 */
#include "C1Quer.h"

#include "C1BemessungEC5.h"
#include "C1Exception.h"

#include <gtest/gtest.h>

TEST(C1Quer, DefaultSection)
{
  C1Quer q;
  EXPECT_EQ(q.nWerte, 81);
  EXPECT_EQ(q.GetWerteSize(), 81);
  for (int i = 0; i < 81; ++i)
    EXPECT_EQ(q.W(i), 0.0);
  EXPECT_EQ(q.iQuer, 1);
  EXPECT_EQ(q.Bemetyp, 0);
  EXPECT_EQ(q.Ix, 1.0);
  EXPECT_EQ(q.bMin, 8.0);
  EXPECT_EQ(q.hMin, 8.0);
  EXPECT_EQ(q.ProfAchse, 1);
  EXPECT_EQ(q.Nachweis, 1);
  EXPECT_EQ(q.iProf, 2);
  EXPECT_EQ(q.iMate, 1);
  EXPECT_EQ(q.nTeile, 1);
  EXPECT_EQ(q.GetB(), 0.0);
  EXPECT_EQ(q.GetH(), 0.0);
  bool raised = false;
  try {
    // Valid indices run from 0 to 80, so 81 is the first rejected; the exception arrives as a
    // pointer and is released with Delete.
    q.W(81);
  } catch (CInvalidArgException* e) {
    raised = true;
    e->Delete();
  }
  EXPECT_TRUE(raised);
}

TEST(C1Quer, AssignmentMergesWeldedSteelProfiles)
{
  C1Quer s;
  s.Bemetyp = 2;
  s.iProf = 81;
  s.SetW(10, 20);
  s.SetW(11, 30);
  s.SetW(13, 5);
  s.SetW(14, 6);
  s.SetW(15, 25);
  s.SetW(12, 4);
  s.Name = "Blech";
  C1Quer t;
  // Assignment merges the entries: W(15) becomes 30, the largest of 20, 30 and 25, W(12) becomes
  // 6, the largest of 5, 6 and 4, and the other four are cleared.
  t = s;
  EXPECT_EQ(t.W(15), 30.0);
  EXPECT_EQ(t.W(12), 6.0);
  EXPECT_EQ(t.W(10), 0.0);
  EXPECT_EQ(t.W(11), 0.0);
  EXPECT_EQ(t.W(13), 0.0);
  EXPECT_EQ(t.W(14), 0.0);
  EXPECT_EQ(t.Name, "Blech");

  // With Bemetyp 8, copy construction must leave the entries unmerged.
  s.Bemetyp = 8;
  C1Quer u(s);
  EXPECT_EQ(u.W(10), 20.0);
  EXPECT_EQ(u.W(15), 25.0);
  EXPECT_EQ(u.W(12), 4.0);
}

TEST(C1Quer, TurnedTimberRectangle)
{
  C1Quer q;
  q.Bemetyp = 3;
  q.SetW(1, 8);
  q.SetW(2, 20);
  // Axis 2 swaps the dimensions on reading: 8 by 20 reads as width 20 and height 8, so GetEy gives
  // 8 / 2 = 4.
  q.ProfAchse = 2;
  EXPECT_EQ(q.GetB(), 20.0);
  EXPECT_EQ(q.GetH(), 8.0);
  EXPECT_EQ(q.GetEy(), 4.0);
  EXPECT_EQ(q.ProfAchse, 2);
}

TEST(C1Quer, ConcreteShapes)
{
  C1Quer hex;
  hex.Bemetyp = 1;
  hex.iQuer = 6;
  hex.SetW(1, 10);
  // The height uses 1.732 for the root of 3; the exact root would give 17.3205 and miss this
  // tolerance.
  EXPECT_NEAR(hex.GetH(), 17.32, 1e-9);
  EXPECT_EQ(hex.GetB(), 20.0);

  C1Quer circle;
  circle.Bemetyp = 1;
  circle.iQuer = 7;
  circle.SetW(1, 30);
  EXPECT_THROW(circle.GetEy(), C1Exception);
  circle.Rotate();  // nothing to turn
  EXPECT_EQ(circle.W(1), 30.0);

  C1Quer timberCircle;
  timberCircle.Bemetyp = 3;
  // Shape numbers depend on Bemetyp: 2 is a circle here but the T-beam under Bemetyp 1.
  timberCircle.iQuer = 2;
  timberCircle.SetW(1, 30);
  EXPECT_EQ(timberCircle.GetEy(), 15.0);

  C1Quer tBeam;
  tBeam.Bemetyp = 1;
  tBeam.iQuer = 2;
  try {
    tBeam.Rotate();
    FAIL() << "a T-beam cannot be turned";
  } catch (const C1Exception& e) {
    EXPECT_STREQ(e.m_sText, "C1Quer::Rotate; unzulässig bei akt. Querschnitt");
  }

  C1Quer rect;
  rect.Bemetyp = 1;
  rect.SetW(1, 30);
  rect.SetW(2, 50);
  rect.Rotate();
  EXPECT_EQ(rect.W(1), 50.0);
  EXPECT_EQ(rect.W(2), 30.0);
}

// Torsional section modulus of a rectangle (b = 8, h = 20, n = 2.5) after the series formula.
TEST(C1Quer, TorsionalModulus)
{
  C1Quer q;
  q.SetW(1, 8);
  q.SetW(2, 20);
  const double n = 2.5;
  const double expected = 0.333 * (1 - 0.63 / n + 0.052 / (n * n * n * n * n)) /
                          (1 - 0.65 / (n * n * n + 1)) * 20 * 64;
  EXPECT_NEAR(q.GetWt(), expected, 1e-9);
  // Saint-Venant's table gives Wt = 0.258 · h · b² for h / b = 2.5
  EXPECT_NEAR(q.GetWt(), 0.258 * 20 * 64, 3.0);
}

TEST(C1Quer, CompositeWithoutPartnersIsTheSectionItself)
{
  C1BemessungEC5 bem;
  C1Quer q;
  q.Bemetyp = 3;
  q.SetW(1, 8);
  q.SetW(2, 20);
  bem.InitQuer(q);
  bem.m_Quer = q;
  double o0 = 0, o1 = 0, o2 = 0;
  const double I = bem.m_Quer.CalcVerbund(nullptr, nullptr, &bem, nullptr, nullptr, &o0, &o1,
                                          &o2, true, false, false);
  // b h³ / 12 with h³ = 8000, about 5333.3; the centroid lies at 20 / 2 = 10.
  EXPECT_NEAR(I, 8.0 * 8000.0 / 12.0, 1e-6);
  EXPECT_NEAR(bem.m_Quer.zVerbund, 10.0, 1e-12);
  EXPECT_EQ(o1, 0.0);
}

TEST(C1Quer, CeilToInt)
{
  // An excess of 0.0005 does not round up.
  EXPECT_EQ(CeilToInt(3.0005, 0), 3.0);
  EXPECT_EQ(CeilToInt(3.2, 0), 4.0);
  EXPECT_EQ(CeilToInt(3.2, 1), 4.0);
  // With second argument 1 the result is the next even number, so 4.2 skips 5.
  EXPECT_EQ(CeilToInt(4.2, 1), 6.0);
}
