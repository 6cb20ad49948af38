/*
 * Checks the numeric helpers against fixed numbers, with no state shared between the tests, so
 * they can run in any order. Tolerances are pinned by pairs of values just inside and just outside
 * the limit, on both sides of zero. Empty lists, equal magnitudes, NaN and negative zero have
 * their own checks, because callers see those results directly. Where the exact bits matter the
 * comparison is EXPECT_EQ, elsewhere EXPECT_DOUBLE_EQ.
 */
#include "numeric_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(NumericHelpers, EqualWithinTenthOfAPercent)
{
  struct C
  {
    double a, b;
    int eq;
  };
  // The tolerance scales with the value: 0.1 % of 1000 is 1, so 1000.9 passes and 1001.1 fails.
  // Against 0 it shrinks to nothing, so even 0.0001 differs from 0, and opposite signs never match
  // here.
  const C cases[] = {
    {1000.9, 1000.0, 1}, {1001.1, 1000.0, 0}, {-1000.9, -1000.0, 1}, {-1001.1, -1000.0, 0},
    {999.1, 1000.0, 1},  {998.9, 1000.0, 0},  {0.0, 0.0, 1},          {0.0001, 0.0, 0},
    {0.0, 5.0, 0},       {1.0, -1.0, 0},      {-1.0, 1.0, 0},
  };
  for (const C& c : cases)
    EXPECT_EQ(IsEqualTol(c.a, c.b), c.eq) << c.a << " " << c.b;
}

TEST(NumericHelpers, BandAndRelativeEquality)
{
  // The edge belongs to the band: 5 % of 100 is 5, so 95.0 is inside and 94.9 outside. A negative
  // centre must give the same width, not an inverted band.
  EXPECT_EQ(IsInBand(95.0, 100.0, 0.05), 1);
  EXPECT_EQ(IsInBand(94.9, 100.0, 0.05), 0);
  EXPECT_EQ(IsInBand(-105.0, -100.0, 0.05), 1);
  EXPECT_EQ(IsInBand(-105.1, -100.0, 0.05), 0);
  EXPECT_EQ(IsEqualRel(100.0, 101.0, 0.01), 1);  // 1 ≤ 0.01·101
  // The difference 2 exceeds 0.01·102 = 1.02.
  EXPECT_EQ(IsEqualRel(100.0, 102.0, 0.01), 0);
  // With two zeros both sides are 0, which passes only because the limit is inclusive.
  EXPECT_EQ(IsEqualRel(0.0, 0.0, 0.01), 1);
}

TEST(NumericHelpers, RoundingAndNearInteger)
{
  // 2.5 and 2.51 lie on either side of the rule for halves; the negative pair shows that rounding
  // follows the magnitude.
  const double x[] = {2.5, 2.51, -2.5, -2.51, 0.4, -0.4, 3.0, -7.9};
  const int r[] = {2, 3, -2, -3, 0, 0, 3, -8};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(RoundInt(x[i]), r[i]) << x[i];
  // 2.9995 is 0.0005 below 3, so its fractional part is near 1 and not near 0.
  EXPECT_EQ(IsNearInteger(2.9995, 0.001), 1);
  EXPECT_EQ(IsNearInteger(-3.0004, 0.001), 1);
  EXPECT_EQ(IsNearInteger(4.0, 0.001), 1);
  EXPECT_EQ(IsNearInteger(2.5, 0.001), 0);
  EXPECT_EQ(IsNearInteger(-2.5, 0.001), 0);
}

// A shown utilisation rounds up at its last decimal: 0.474 is 0.48 at two decimals (as the summary
// prints it), a multiple stays (0.8, 1.0 within rounding noise), the sign is kept, 0 has none.
TEST(NumericHelpers, RoundUpAtTheLastDecimal)
{
  const struct
  {
    double x;
    int n;
    double up;
  } cases[] = {{0.474, 2, 0.48},   {0.4741, 3, 0.475}, {0.8, 2, 0.8},  {1.0 + 1e-12, 2, 1.0},
               {1.0004, 3, 1.001}, {12.301, 1, 12.4},  {-0.474, 2, -0.48}, {0.0, 2, 0.0}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(RoundUp(c.x, c.n), c.up) << c.x;
  // -0.0 equals 0.0 in a comparison, so only the sign bit can show a lost plus.
  EXPECT_FALSE(std::signbit(RoundUp(-0.0, 2)));
  EXPECT_TRUE(std::isnan(RoundUp(std::nan(""), 2)));
}

TEST(NumericHelpers, ListExtremesAndSentinels)
{
  EXPECT_DOUBLE_EQ(MaxOf(0), -99999999.9);
  EXPECT_DOUBLE_EQ(MinOf(0), 99999999.9);
  EXPECT_DOUBLE_EQ(AbsMaxOf(0), 0.0);
  EXPECT_EQ(MaxOfInt(0), -99999999);
  EXPECT_EQ(MinOfInt(0), 99999999);
  EXPECT_EQ(AbsMaxOfInt(0), 0);
  // The list values need a decimal point: a variadic call does not convert an int to double, and
  // the callee would read the wrong type.
  EXPECT_DOUBLE_EQ(MaxOf(3, 1.0, 7.5, -2.0), 7.5);
  EXPECT_DOUBLE_EQ(MinOf(3, 1.0, 7.5, -2.0), -2.0);
  EXPECT_DOUBLE_EQ(AbsMaxOf(3, 4.0, -6.0, 6.0), 6.0);   // the later of equal magnitudes
  // With the signs swapped the later value still wins, so position decides and not sign.
  EXPECT_DOUBLE_EQ(AbsMaxOf(2, 5.0, -5.0), -5.0);
  EXPECT_EQ(MaxOfInt(3, 4, 9, -12), 9);
  EXPECT_EQ(MinOfInt(3, 4, 9, -12), -12);
  EXPECT_EQ(AbsMaxOfInt(3, 4, 9, -9), -9);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_DOUBLE_EQ(MaxOf(3, 1.0, nan, 2.0), 2.0);  // a NaN never replaces the current value
  EXPECT_DOUBLE_EQ(AbsMax(3.0, -4.0), -4.0);
  EXPECT_DOUBLE_EQ(AbsMax(-4.0, 4.0), 4.0);         // equal magnitudes: the second
}

TEST(NumericHelpers, AnglesUseTheStoredConstant)
{
  EXPECT_EQ(Grad2Rad(180.0), 3.141592654);
  EXPECT_EQ(Rad2Grad(3.141592654), 180.0);
  // The stored constant is rounded at the ninth decimal and so differs from M_PI.
  EXPECT_NE(Grad2Rad(180.0), M_PI);
  EXPECT_DOUBLE_EQ(Grad2Rad(90.0), 3.141592654 / 2.0);
}

TEST(NumericHelpers, Sorting)
{
  double d[] = {3.0, -1.0, 2.0, 2.0, 0.5};
  SortDoubles(d, 5);
  const double dExp[] = {-1.0, 0.5, 2.0, 2.0, 3.0};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(d[i], dExp[i]);
  int v[] = {5, -3, 9, 0};
  SortInts(v, 4);
  EXPECT_EQ(v[0], -3);
  EXPECT_EQ(v[3], 9);
  const double vals[] = {3.0, 1.0, 2.0};
  // The start values are no valid indices, so the sort has to fill in 0 to n-1 itself.
  int idx[3] = {-1, -1, -1};
  SortIndexByValue(vals, idx, 3);
  // idx[k] is the position of the k-th smallest value: 1.0 stands at 1, 2.0 at 2, 3.0 at 0.
  EXPECT_EQ(idx[0], 1);
  EXPECT_EQ(idx[1], 2);
  EXPECT_EQ(idx[2], 0);
  EXPECT_EQ(vals[0], 3.0);  // values stay in place
  const double a = 1.0, b = 2.0;
  EXPECT_EQ(CompareDoubles(&a, &b), -1);
  EXPECT_EQ(CompareDoubles(&b, &a), 1);
  EXPECT_EQ(CompareDoubles(&a, &a), 0);
}
