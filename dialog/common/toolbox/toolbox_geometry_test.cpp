#include "toolbox_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
const double kPi = 3.141592653589793;
}

TEST(Angles, ConstantsAreTheStoredOnes)
{
  EXPECT_EQ(kRightAngle, 1.5707963093416042);
  EXPECT_LT(kRightAngle, kPi / 2);
  EXPECT_NEAR(kPi / 2 - kRightAngle, 1.745e-8, 1e-10);
  EXPECT_EQ(DegToRad(1), 0.017453292519943295);
  EXPECT_EQ(RadToDeg(1), 57.29577951308232);
}

TEST(Angles, TenDecimalZero)
{
  struct Case { double v; bool zero; } cases[] = {
      {0, true}, {4e-11, true}, {-5e-11, true}, {4.9e-11, true},
      {5e-11, false}, {-5.1e-11, false}, {1e-9, false},
  };
  for (const Case& t : cases)
    EXPECT_EQ(IsZeroAtTenDecimals(t.v), t.zero) << t.v;
}

TEST(Angles, RatiosOnTheirDegenerateCases)
{
  EXPECT_EQ(ArcCosRatio(0, 5), kRightAngle);
  EXPECT_EQ(ArcCosRatio(0, 0), kRightAngle);
  EXPECT_NEAR(ArcCosRatio(1, 2), kPi / 3, 1e-15);  // cos 60° = 1/2
  EXPECT_TRUE(std::isnan(ArcCosRatio(3, 2)));

  EXPECT_EQ(ArcSinRatio(2, 2), kRightAngle);
  EXPECT_EQ(ArcSinRatio(-2, 2), kRightAngle);  // positive also for a negative ratio
  EXPECT_NEAR(ArcSinRatio(1, 2), kPi / 6, 1e-15);  // sin 30° = 1/2
  EXPECT_TRUE(std::isnan(ArcSinRatio(3, 2)));

  EXPECT_EQ(AtanRatio(4e-11, 1), kRightAngle);
  EXPECT_EQ(AtanRatio(1e-9, 1), std::atan(1e9));
  EXPECT_EQ(AtanRatio(-3e-11, -1), kRightAngle);
  EXPECT_NEAR(AtanRatio(2, 2), kPi / 4, 1e-15);

  EXPECT_TRUE(std::isnan(LegFromHypotenuse(3, 2)));
  EXPECT_EQ(LegFromHypotenuse(3, 5), 4.0);
  EXPECT_EQ(Hypot(3, 4), 5.0);
  EXPECT_NEAR(Atan2(1, -1), 3 * kPi / 4, 1e-15);
}

TEST(Angles, RightTriangles)
{
  const double a30 = kPi / 6;
  EXPECT_NEAR(SinTimes(a30, 4), 2.0, 1e-15);
  EXPECT_NEAR(CosTimes(a30, 2), std::sqrt(3.0), 1e-15);
  EXPECT_NEAR(TanTimes(kPi / 4, 3), 3.0, 1e-15);
  EXPECT_NEAR(CotTimes(kPi / 4, 3), 3.0, 1e-15);
  // adjacent 3 at 30°: opposite 3 tan 30° = sqrt 3, hypotenuse sqrt(9 + 3)
  EXPECT_NEAR(HypotenuseFromAdjacent(a30, 3), std::sqrt(12.0), 1e-14);
  // opposite 1 at 30°: adjacent cot 30° = sqrt 3, hypotenuse 2
  EXPECT_NEAR(HypotenuseFromOpposite(a30, 1), 2.0, 1e-14);
  EXPECT_TRUE(std::isinf(CotTimes(0, 1)));
  EXPECT_TRUE(std::isinf(HypotenuseFromOpposite(0, 1)));
  // tan of the true right angle is finite but huge: sin/cos of a double near pi/2
  EXPECT_GT(std::fabs(TanTimes(kPi / 2, 1)), 1e15);
}

TEST(Directions, DirectionAngleOfEveryQuadrantAndTheZeroVector)
{
  struct Case { double x2, y2, angle; } cases[] = {
      {0, 0, kPi + kRightAngle},       // the zero vector falls into the 180° case
      {1, 0, 0},
      {0, 1, kRightAngle},             // straight up: the stored right angle, not pi/2
      {-1, 0, kPi},
      {0, -1, kPi + kRightAngle},
      {1, 1, kPi / 4},
      {-1, 1, kPi / 2 + kPi / 4},
      {-1, -1, kPi + kPi / 4},
      {1, -1, 7 * kPi / 4},
      {2, -1e-12, 3 * kPi / 2 + kRightAngle},   // dy a ten-decimal zero below the axis
  };
  for (const Case& t : cases)
  {
    EXPECT_NEAR(DirectionAngle(0, 0, t.x2, t.y2), t.angle, 1e-15) << t.x2 << " " << t.y2;
    EXPECT_EQ(VectorAngle(0, 0, t.x2, t.y2), DirectionAngle(0, 0, t.x2, t.y2));
  }
  EXPECT_EQ(DirectionAngle(0, 0, 0, 1), 1.5707963093416042);
  EXPECT_EQ(DirectionAngle(0, 0, -1, 0), kPi);
  EXPECT_EQ(DirectionAngle(3, 4, 3, 4), kPi + kRightAngle);
}

TEST(Directions, PointsAndUnitVectors)
{
  const XY p = PointAtAngle(1, 2, kPi / 2, 3);
  EXPECT_NEAR(p.x, 1, 1e-15);
  EXPECT_NEAR(p.y, 5, 1e-15);

  const XYZ u0 = UnitVectorFromAngle(0);
  EXPECT_EQ(u0.tol, 0.0001);
  EXPECT_EQ(u0.x, 0.0);
  EXPECT_EQ(u0.y, -1.0);
  EXPECT_EQ(u0.z, 0.0);
  const XYZ u90 = UnitVectorFromAngle(90);
  EXPECT_EQ(u90.x, 1.0);
  EXPECT_NEAR(u90.y, -6.1e-17, 1e-18);
  const XY v = UnitVectorFromAngle2D(180);
  EXPECT_NEAR(v.x, 0, 1e-15);
  EXPECT_EQ(v.y, 1.0);
}

TEST(Distances, PairsAndMidpoints)
{
  EXPECT_EQ(Distance2D(1, 1, 4, 5), 5.0);
  EXPECT_EQ(SegmentLength2D(1, 1, 4, 5), 5.0);
  EXPECT_EQ(Distance2D(2, 2, 2, 2), 0.0);
  EXPECT_EQ(Distance3D(XYZ{0.5, 1, 2, 3}, XYZ{0.0001, 3, 5, 9}), 7.0);  // tolerances ignored

  struct Case { double a, b, d; } diffs[] = {{-3, 5, 8}, {-3, -5, 2}, {3, 5, 2}, {0, -4, 4}, {0, 0, 0}};
  for (const Case& t : diffs)
    EXPECT_EQ(AbsDifference(t.a, t.b), t.d) << t.a << " " << t.b;

  EXPECT_EQ(MidValue(4, -2), 1.0);
  const XY mid = MidPoint(0, 10, 4, -2);
  EXPECT_EQ(mid.x, 2.0);
  EXPECT_EQ(mid.y, 4.0);
  const XY hi = MaxPoint(0, 10, 4, -2);
  const XY lo = MinPoint(0, 10, 4, -2);
  EXPECT_EQ(hi.x, 4.0);
  EXPECT_EQ(hi.y, 10.0);
  EXPECT_EQ(lo.x, 0.0);
  EXPECT_EQ(lo.y, -2.0);

  const XYZ q = PointOnSegmentPercent(XYZ{0.5, 0, 0, 0}, XYZ{0.5, 2, 4, 6}, 25);
  EXPECT_EQ(q.tol, 0.0001);
  EXPECT_EQ(q.x, 0.5);
  EXPECT_EQ(q.y, 1.0);
  EXPECT_EQ(q.z, 1.5);
}

TEST(Lines, IntersectionWithASlopeForm)
{
  Line2D line;  // y = x
  const XY p = IntersectLines(line, -1, 4);  // y = -x + 4 meets y = x at (2, 2)
  EXPECT_NEAR(p.x, 2, 1e-15);
  EXPECT_NEAR(p.y, 2, 1e-15);
  const XY parallel = IntersectLines(line, line.GetSlope(), 1);
  EXPECT_TRUE(std::isinf(parallel.x));
}

TEST(Lines, IntersectionOfTwoLines)
{
  // y = 0.5 x + 1 through (0, 1) and (2, 2); y = -x + 4 through (0, 4) and (4, 0): x = 3 / 1.5 = 2, y = 2.
  Line2D a, b;
  a.SetThroughPoints(0, 1, 2, 2);
  b.SetThroughPoints(0, 4, 4, 0);
  const XY p = IntersectLines(a, b);
  EXPECT_NEAR(p.x, 2, 1e-12);
  EXPECT_NEAR(p.y, 2, 1e-12);
  EXPECT_FALSE(std::isfinite(IntersectLines(a, a).x));  // the same slope: no finite point
  // The vertical x = 3 has the slope tan(1.5707963093416042) = 6.4e7; y is taken on the first
  // line, so a second at x = 3 gives (3, 2.5) within 1e-6.
  Line2D vertical;
  vertical.SetThroughPoints(3, 0, 3, 5);
  const XY q = IntersectLines(a, vertical);
  EXPECT_NEAR(q.x, 3, 1e-6);
  EXPECT_NEAR(q.y, 2.5, 1e-6);
}

TEST(Parabolas, ThroughThreePoints)
{
  XYVector points;
  AppendParabolaPoints(0, 0, 1, 1, 2, 4, 2, points);  // y = x^2
  ASSERT_EQ(points.size(), 3u);
  EXPECT_NEAR(points[1].x, 1, 1e-15);
  EXPECT_NEAR(points[1].y, 1, 1e-15);
  EXPECT_NEAR(points[2].x, 2, 1e-15);
  EXPECT_NEAR(points[2].y, 4, 1e-15);

  points.assign(1, XY{9, 9});
  AppendParabolaPoints(0, 0, 1, 1, 2, 4, 0, points);  // appended after what the list holds
  ASSERT_EQ(points.size(), 2u);
  EXPECT_EQ(points[1].x, 0.0);
  EXPECT_EQ(points[1].y, 0.0);

  // Samples run towards larger x even when the third point lies to the left: with (4, 0),
  // (3, 1), (2, 0) the curve is y = -(t + 1)^2 + 1 ... in t = x - 4: y = -t^2 - 2t.
  points.clear();
  AppendParabolaPoints(4, 0, 3, 1, 2, 0, 2, points);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_NEAR(points[1].x, 5, 1e-12);
  EXPECT_NEAR(points[1].y, -3, 1e-12);  // -1 - 2
  EXPECT_NEAR(points[2].x, 6, 1e-12);
  EXPECT_NEAR(points[2].y, -8, 1e-12);  // -4 - 4

  const XY at = ParabolaPointAt(0, 0, 1, 1, 2, 4, 1.5);
  EXPECT_NEAR(at.x, 1.5, 1e-15);
  EXPECT_NEAR(at.y, 2.25, 1e-14);
}

TEST(Parabolas, CoincidentPointsAreMovedApart)
{
  // x1 == x0 moves the second point to x = 0.01: with (0, 0), (0.01, 1), (2, 4):
  // g = 0.01, h = 1, e = 2, k = 4; A = (0.04 - 2) / (0.04 - 0.0002) = -49.2462...
  const XY p = ParabolaPointAt(0, 0, 0, 1, 2, 4, 2);
  EXPECT_NEAR(p.y, 4, 1e-9);  // the curve still meets the third point
  const double A = (4 * 0.01 - 1 * 2.0) / (4 * 0.01 - 0.0001 * 2);
  const double B = 1 / 0.01 - 0.01 * A;
  const XY q = ParabolaPointAt(0, 0, 0, 1, 2, 4, 1);
  EXPECT_NEAR(q.y, A + B, 1e-9);
  // The third point on the first: not finite.
  EXPECT_FALSE(std::isfinite(ParabolaPointAt(1, 1, 2, 3, 1, 5, 0.5).y));
}
