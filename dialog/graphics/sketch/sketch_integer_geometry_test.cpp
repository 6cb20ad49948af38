#include "sketch_integer_geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>

namespace
{
constexpr double kPi = std::numbers::pi;

bool Same(const POINT& p, long x, long y) { return p.x == x && p.y == y; }
bool Same(const RECT& r, long left, long top, long right, long bottom)
{
  return r.left == left && r.top == top && r.right == right && r.bottom == bottom;
}
} // namespace

TEST(SketchIntegerGeometry, AnglesAndDistances)
{
  // y grows downward: (0, 0) -> (0, 10) points down, -pi/2.
  EXPECT_DOUBLE_EQ(PointAngle(0, 0, 10, 0), 0.0);
  EXPECT_DOUBLE_EQ(PointAngle(0, 0, 0, 10), -kPi / 2);
  EXPECT_DOUBLE_EQ(PointAngle(0, 0, -10, 0), kPi);
  // 90 degrees with pi taken as 3.14159: 90 x pi / 3.14159, a little above 90.
  EXPECT_DOUBLE_EQ(PointAngleDegrees(0, 10, 0, 0), 90 * kPi / 3.14159);
  EXPECT_GT(PointAngleDegrees(0, 10, 0, 0), 90.0);
  EXPECT_DOUBLE_EQ(PointDistance(0, 0, 3, -4), 5.0);
  EXPECT_DOUBLE_EQ(AngleAtPoint(0, 0, 10, 0, 0, 10), kPi / 2);
  EXPECT_DOUBLE_EQ(AngleAtPoint(0, 0, 10, 0, -5, 0), kPi);
  // Parallel legs whose cosine rounds past 1 still give 0, not a failed arc cosine.
  // ((1, 6) . (3, 18)) / (|(1, 6)| |(3, 18)|) rounds to 1.0000000000000002.
  EXPECT_EQ(AngleAtPoint(0, 0, 1, 6, 3, 18), 0.0);
}

TEST(SketchIntegerGeometry, ConstructedPoints)
{
  POINT a{-1, -1}, b{-1, -1};
  // Along (0, 0) -> (10, 0) by 5, then across by 3: the across direction (sin a, cos a) with the
  // quarter turn 1.570795 gives 3 x 0.99999999999965, truncated to 2.
  PointAlongAndAcross(a, 0, 0, 10, 0, 5, 3);
  EXPECT_TRUE(Same(a, 5, 2));
  // Along (0, 0) -> (0, -10), a = pi/2: (0, -7), then across by 4: (4 cos(1.570795 - pi/2), ...)
  PointAlongAndAcross(a, 0, 0, 0, -10, 7, 4);
  EXPECT_TRUE(Same(a, 3, -7)); // 4 x 0.99999999999965 truncated
  PointAlongAndAcrossAtAngle(a, 100, 100, 0.0, 20, 0);
  EXPECT_TRUE(Same(a, 120, 100));
  EXPECT_EQ(TwoPointsAlongAndAcross(0, 0, 10, 0, 1, 0, -1, a, b), 0);
  EXPECT_TRUE(Same(a, 120, 100));
  EXPECT_TRUE(Same(b, -1, -1));
  EXPECT_EQ(TwoPointsAlongAndAcross(0, 0, 10, 0, 1, 0, 6, a, b), 1);
  EXPECT_TRUE(Same(a, 1, 0));
  EXPECT_TRUE(Same(b, 7, 0));
  // 3.5 and -3.5 truncate toward zero.
  InterpolatePoint(a, 0, 0, 10, -10, 0.35);
  EXPECT_TRUE(Same(a, 3, -3));
  // Clockwise with y up: (10, 0) about (0, 0) by a quarter turn is (0, -10); (15, 5) about
  // (5, 5) likewise (5, -5).
  RotatePointAbout(a, 0, 0, kPi / 2, 10, 0);
  EXPECT_TRUE(Same(a, 0, -10));
  POINT pts[2] = {{15, 5}, {5, 15}};
  EXPECT_EQ(RotatePointsAbout(5, 5, kPi / 2, pts, 2), 1);
  EXPECT_TRUE(Same(pts[0], 5, -5));
  EXPECT_TRUE(Same(pts[1], 15, 5));
  EXPECT_EQ(RotatePointsAbout(5, 5, kPi / 2, pts, 0), 0);
  // A factor within 0.1 % of 1 changes nothing; 2.5 rounds 7.5 and -7.5 toward zero.
  ScalePointRounded(a, 3, -3, 1.0005);
  EXPECT_TRUE(Same(a, 3, -3));
  ScalePointRounded(a, 3, -3, 2.5);
  EXPECT_TRUE(Same(a, 7, -7));
  ScalePointRounded(a, 3, -3, 2.6);
  EXPECT_TRUE(Same(a, 8, -8));
}

TEST(SketchIntegerGeometry, PerpendicularFoot)
{
  struct Case
  {
    int x1, y1, x2, y2, px, py;
    long fx, fy;
  } cases[] = {
      {0, 0, 100, 0, 30, 50, 30, 0},
      {0, 20, 100, 20, 70, -40, 70, 20},
      {0, 0, 100, -100, 100, 0, 50, -50},
      {0, 0, 866, -500, 0, -1000, 433, -250},
      {0, 0, 0, 100, 40, 30, 0, 30}, // vertical: no slope needed
      {5, 5, 5, 5, 40, 30, 0, 0},    // no line
  };
  for (const Case& k : cases)
  {
    POINT f{-1, -1};
    PerpendicularFoot(f, k.x1, k.y1, k.x2, k.y2, k.px, k.py);
    EXPECT_TRUE(Same(f, k.fx, k.fy)) << k.x2 << " " << k.y2 << ": " << f.x << " " << f.y;
  }
}

TEST(SketchIntegerGeometry, SortPointsByAngle)
{
  // Against the ray to the right: Q (5, 0) 0, R (5, 5) pi/4, P (0, 5) pi/2.
  POINT p{0, 5}, q{5, 0}, r{5, 5};
  EXPECT_EQ(SortPointsByAngle(POINT{0, 0}, p, q, r), 1);
  EXPECT_TRUE(Same(p, 5, 0));
  EXPECT_TRUE(Same(q, 5, 5));
  EXPECT_TRUE(Same(r, 0, 5));
  // Three equal angles: the last ordering that applies, R, Q, P.
  p = POINT{1, 1};
  q = POINT{2, 2};
  r = POINT{3, 3};
  SortPointsByAngle(POINT{0, 0}, p, q, r);
  EXPECT_TRUE(Same(p, 3, 3));
  EXPECT_TRUE(Same(q, 2, 2));
  EXPECT_TRUE(Same(r, 1, 1));
  // P and R equal and smallest: R first (the later ordering), then P, then Q.
  p = POINT{4, 0};
  q = POINT{0, 4};
  r = POINT{8, 0};
  SortPointsByAngle(POINT{0, 0}, p, q, r);
  EXPECT_TRUE(Same(p, 8, 0));
  EXPECT_TRUE(Same(q, 4, 0));
  EXPECT_TRUE(Same(r, 0, 4));
}

TEST(SketchIntegerGeometry, Rectangles)
{
  EXPECT_EQ(RectanglesOverlap(RECT{0, 0, 10, 10}, RECT{10, 0, 20, 10}), 0);
  EXPECT_EQ(RectanglesOverlap(RECT{0, 0, 10, 10}, RECT{20, 10, 10, 0}), 0);
  EXPECT_EQ(RectanglesOverlap(RECT{0, 0, 10, 10}, RECT{9, 9, 20, 20}), 1);
  EXPECT_EQ(RectanglesOverlap(RECT{10, 10, 0, 0}, RECT{20, 20, 9, 9}), 1);
  // 100 x 50 (aspect 2): to 4 : 1 the height becomes 25 under the kept bottom edge; to 1 : 1 the
  // width becomes 50 right of the kept left edge.
  EXPECT_TRUE(Same(FitRectToAspect(RECT{0, 0, 100, 50}, 4, 1), 0, 25, 100, 50));
  EXPECT_TRUE(Same(FitRectToAspect(RECT{0, 0, 100, 50}, 1, 1), 0, 0, 50, 50));
  EXPECT_TRUE(Same(FitRectToAspect(RECT{0, 0, 100, 50}, 2, 1), 0, 0, 100, 50));
  EXPECT_TRUE(Same(FitRectToAspect(RECT{0, 0, 0, 50}, 1, 1), 0, 0, 0, 50));
  EXPECT_TRUE(Same(FitRectToAspect(RECT{0, 0, 100, 50}, 1, 0), 0, 0, 100, 50));
}

TEST(SketchIntegerGeometry, RoundingAndTolerances)
{
  // The same cases as the calculation library's helpers of these names.
  const struct
  {
    double x;
    int r;
  } rounding[] = {{0.5, 0}, {0.51, 1}, {-0.51, -1}, {2.5, 2}, {2.6, 3}, {-2.5, -2}, {-2.6, -3}, {0.0, 0}};
  for (const auto& k : rounding)
    EXPECT_EQ(RoundInt(k.x), k.r) << k.x;
  // Values beyond the range of int stop at its ends.
  EXPECT_EQ(RoundInt(1e300), INT_MAX);
  EXPECT_EQ(RoundInt(-1e300), INT_MIN);
  EXPECT_EQ(RoundInt(std::nan("")), 0);
  EXPECT_TRUE(IsNearInteger(2.9995, 0.001));
  EXPECT_TRUE(IsNearInteger(-3.0004, 0.001));
  EXPECT_TRUE(IsNearInteger(4.0, 0.001));
  EXPECT_FALSE(IsNearInteger(2.5, 0.001));
  EXPECT_FALSE(IsNearInteger(-2.5, 0.001));
  const struct
  {
    double a, b;
    bool eq;
  } tol[] = {{1.0005, 1.0, true}, {1.002, 1.0, false}, {-1.0005, -1.0, true}, {-1.002, -1.0, false},
             {0.0, 0.0, true},    {1.0, -1.0, false},  {0.999, 1.0, true}};
  for (const auto& k : tol)
    EXPECT_EQ(IsEqualTol(k.a, k.b) != 0, k.eq) << k.a << " " << k.b;
  EXPECT_TRUE(PointsNear(0, 0, 3, -3, 3));
  EXPECT_FALSE(PointsNear(0, 0, 4, 0, 3));
  EXPECT_DOUBLE_EQ(AbsMaxOf(0), 0.0);
  EXPECT_DOUBLE_EQ(AbsMaxOf(3, 4.0, -6.0, 6.0), 6.0);
  EXPECT_DOUBLE_EQ(AbsMaxOf(2, 5.0, -5.0), -5.0);
  EXPECT_DOUBLE_EQ(AbsMaxOf(3, 1.0, -7.5, 2.0), -7.5);
}

TEST(SketchIntegerGeometry, LabelFormats)
{
  const struct
  {
    double x;
    int decimals;
    BOOL whole;
    const char* text;
  } trimmed[] = {{2.0004, 2, TRUE, "2"},   {2.5, 2, TRUE, "2.50"},      {0.000001, 2, TRUE, ""},
                 {2.0004, 2, FALSE, "2.00"}, {-3.0004, 1, TRUE, "-3"}, {-3.14159, 3, FALSE, "-3.142"},
                 {-0.00001, 2, FALSE, ""}};
  for (const auto& k : trimmed)
    EXPECT_STREQ(FormatNumberTrimmed(k.x, k.decimals, k.whole), k.text) << k.x;
  const struct
  {
    double x;
    const char* text;
  } magnitude[] = {{12345.678, "12345.68"}, {1234.5, "1234"}, {123.4, "123"}, {12.34, "12.3"},
                   {1.234, "1.23"},         {-5, "-5.00"},    {-12345.6, "-12345.60"}};
  for (const auto& k : magnitude)
    EXPECT_STREQ(FormatMagnitude(k.x), k.text) << k.x;
}
