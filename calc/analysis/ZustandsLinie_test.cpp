/*
 * Builds short lines by hand and checks the stored state, lookups, cleaning, integrals and
 * extremum search against values that can be worked out on paper. Each test uses its own lines, so
 * none depends on another's order. Results are mostly compared exactly, with a tolerance where
 * thirds occur.
 */
#include "ZustandsLinie.h"

#include <gtest/gtest.h>

TEST(ZustandsLinie, NewLineAndSortOfEmptyLine)
{
  ZustandsLinie l;
  EXPECT_EQ(l.m_nAnz, 0);
  EXPECT_EQ(l.Zmax, -999999.0);
  EXPECT_EQ(l.Zmin, 999999.0);
  EXPECT_FALSE(l.HasPoints());
  l.Sort();
  EXPECT_EQ(l.Zmax, -9999999.0);
  EXPECT_EQ(l.Zmin, 9999999.0);
}

TEST(ZustandsLinie, SetPunktGrowsAndRefusesNegativeIndex)
{
  ZustandsLinie l;
  // The refusal comes before anything is stored, so the line still counts as unused.
  EXPECT_EQ(l.SetPunkt(-1, 1.0, 2.0), 0);
  EXPECT_FALSE(l.m_bUsed);
  EXPECT_EQ(l.SetPunkt(50, 1.0, 2.0), 1);
  EXPECT_EQ(l.m_nCapacity, 60);
  EXPECT_EQ(l.m_nAnz, 51);
  EXPECT_TRUE(l.m_bUsed);
  EXPECT_EQ(l.GetZ(50), 2.0);
  EXPECT_EQ(l.GetZ(51), 0.0);
}

TEST(ZustandsLinie, TiesGoToTheLaterPoint)
{
  ZustandsLinie l;
  l.AddPunkt(0.0, 3.0);
  l.AddPunkt(1.0, 3.0);
  l.AddPunkt(2.0, -1.0);
  EXPECT_EQ(l.iZmax, 1);
  EXPECT_EQ(l.iZmin, 2);
  EXPECT_EQ(l.xZmax, 1.0);
}

TEST(ZustandsLinie, GetZAtInterpolatesAndHoldsEnds)
{
  ZustandsLinie one;
  one.AddPunkt(2.0, 7.0);
  EXPECT_EQ(one.GetZAt(1.0), 7.0);
  EXPECT_EQ(one.GetZAt(3.0), 7.0);
  EXPECT_EQ(one.GetZAt(2.0), 0.0);

  // Points are added out of order to show that the lookup sorts: 3.5 lies between (2, 10) and (4,
  // 0), giving 10 - 10 · 1.5 / 2 = 2.5.
  ZustandsLinie l;
  l.AddPunkt(4.0, 0.0);
  l.AddPunkt(0.0, 0.0);
  l.AddPunkt(2.0, 10.0);
  EXPECT_DOUBLE_EQ(l.GetZAt(1.0), 5.0);
  EXPECT_DOUBLE_EQ(l.GetZAt(3.5), 2.5);
  EXPECT_DOUBLE_EQ(l.GetZAt(-1.0), 0.0);
}

TEST(ZustandsLinie, CompactRemovesRepeatsAndZeroJumpEnds)
{
  ZustandsLinie l;
  const double pts[6][2] = {{0, 0}, {0, 5}, {2, 5}, {2, 5}, {4, 0}, {4, 0.0005}};
  for (auto& p : pts)
    l.AddPunkt(p[0], p[1]);
  // The second (2, 5) and (4, 0.0005) go as repeats, then (0, 0) as the zero end of the jump at x
  // = 0, leaving three points.
  EXPECT_EQ(l.Compact(), 3);
  EXPECT_EQ(l.GetX(0), 0.0);
  EXPECT_EQ(l.GetZ(0), 5.0);
  EXPECT_EQ(l.GetX(1), 2.0);
  EXPECT_EQ(l.GetZ(1), 5.0);
  EXPECT_EQ(l.GetX(2), 4.0);
  EXPECT_EQ(l.GetZ(2), 0.0);
  // Z is 5 at positions 0 and 1, and the later one wins the tie.
  EXPECT_EQ(l.iZmax, 1);
}

TEST(ZustandsLinie, IntegralsOfLinearPieces)
{
  ZustandsLinie a, b;
  a.AddPunkt(0, 1);
  a.AddPunkt(1, 1);
  b.AddPunkt(0, 0);
  b.AddPunkt(1, 2);
  EXPECT_DOUBLE_EQ(a.ProductIntegral(b), 1.0);

  // triangle M (0 -> 4 at x=2 -> 0 at x=4) with itself: ∫M² = L·M²/3 = 4·16/3
  ZustandsLinie m;
  m.AddPunkt(0, 0);
  m.AddPunkt(2, 4);
  m.AddPunkt(4, 0);
  ZustandsLinie m2 = m;
  EXPECT_NEAR(m.ProductIntegral(m2), 64.0 / 3.0, 1e-12);
  EXPECT_DOUBLE_EQ(m.Integral(false), 8.0);

  ZustandsLinie s;
  s.AddPunkt(0, -2);
  s.AddPunkt(2, 2);
  EXPECT_DOUBLE_EQ(s.Integral(false), 0.0);
  // the absolute form takes |Z| at the points: (2 + 2) / 2 · 2
  EXPECT_DOUBLE_EQ(s.Integral(true), 4.0);
}

TEST(ZustandsLinie, IsEqualAgainstEmptyAndOwnCopy)
{
  ZustandsLinie l, empty;
  l.AddPunkt(0, 1);
  l.AddPunkt(1, 2);
  // An empty line has no points to compare, whereas in the next check the empty line reads as 0
  // against 1.
  EXPECT_TRUE(empty.IsEqual(l));
  EXPECT_FALSE(l.IsEqual(empty));
  ZustandsLinie c = l;
  EXPECT_TRUE(l.IsEqual(c));
}

TEST(ZustandsLinie, ExtremaOfAMomentLine)
{
  // two-span moment line: field maxima at 1 and 5, support minimum at 3
  ZustandsLinie l;
  const double pts[7][2] = {{0, 0}, {1, 4}, {2, 1}, {3, -6}, {4, 1}, {5, 4.5}, {6, 0}};
  for (auto& p : pts)
    l.AddPunkt(p[0], p[1]);
  int i = l.FindNextExtremum(-1, 1, 1, 2);
  EXPECT_EQ(i, 1);
  i = l.FindNextExtremum(i, 1, 1, 2);
  EXPECT_EQ(i, 5);
  // Only the end point (6, 0) is left, and it is lower than 4.5. The fallback to the overall
  // maximum applies to start -1 alone.
  EXPECT_EQ(l.FindNextExtremum(i, 1, 1, 2), -1);
  EXPECT_EQ(l.FindNextExtremum(-1, 2, 1, 2), 3);
}

TEST(ZustandsLinie, ResetKeepsUsedFlag)
{
  ZustandsLinie l;
  l.AddPunkt(1, 1);
  l.Reset();
  EXPECT_EQ(l.m_nAnz, 0);
  EXPECT_TRUE(l.m_bUsed);
  EXPECT_EQ(l.xMax, -999999.9);
}
