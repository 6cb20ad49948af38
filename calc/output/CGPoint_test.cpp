/*
 * Checks the plane geometry on small shapes whose results can be worked out by hand: points, lines
 * and circles first, then the polygons and contours built on them. Several inputs sit just inside
 * or outside a tolerance, so moving a threshold in the geometry code fails a test here. Results
 * that pass through trigonometry are compared within a small margin, the others exactly or to the
 * last few bits. Each test builds its own objects, so their order is free.
 */
#include "CGBaseSeg.h"
#include "CGPoint.h"
#include "CGPolygon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const double kPi = std::acos(-1.0);
}

TEST(CGPoint, KindsLengthsAndDistances)
{
  const CGPoint a(1, 2), b(4, 6);
  EXPECT_EQ((b - a).m_iKind, CGPoint::kVector);
  EXPECT_EQ((a * 2.0).m_iKind, CGPoint::kPoint);
  // A sum takes the kind of its left operand, so vector plus point stays a vector; a + (b - a)
  // would be a point.
  EXPECT_EQ(((b - a) + a).m_iKind, CGPoint::kVector);
  EXPECT_DOUBLE_EQ((b - a).Length(), 5.0);
  EXPECT_DOUBLE_EQ(CGDistance(a, b), 5.0);
  // Along an axis exactly the coordinate difference.
  EXPECT_EQ(CGDistance(CGPoint(0.1, 7), CGPoint(0.1, 7.3)), std::fabs(7.3 - 7.0));
  EXPECT_EQ(CGMax(1, 2), 2);
  EXPECT_EQ(CGMinAbs(-1, 2), -1);
  EXPECT_EQ(CGMinAbs(2, -2), -2); // the second on a tie
}

TEST(CGPoint, AnglesRunFromZeroToTwoPi)
{
  struct Case
  {
    double x, y, angle;
  };
  // The entries with -1e-7 need the cut-off at 1e-6: without it (1, -1e-7) would give nearly 2π
  // instead of 0.
  const Case cases[] = {{1, 0, 0.0},          {0, 1, kPi / 2},       {-1, 0, kPi},
                        {0, -1, 3 * kPi / 2}, {1, -1e-7, 0.0},       {1, 1, kPi / 4},
                        {-1e-7, -1, 3 * kPi / 2}};
  for (const Case& c : cases)
    EXPECT_NEAR(CGPoint(c.x, c.y).Angle(), c.angle, 1e-9) << c.x << ", " << c.y;
  // From one vector to another, counter-clockwise.
  EXPECT_NEAR(CGAngleBetween(CGPoint(0, 1), CGPoint(1, 0)), 3 * kPi / 2, 1e-9);
  // Swapping the vectors gives the rest of the full turn: 3π/2 + π/2 = 2π.
  EXPECT_NEAR(CGAngleBetween(CGPoint(1, 0), CGPoint(0, 1)), kPi / 2, 1e-9);
  EXPECT_EQ(CGSide(CGPoint(1, 0), CGPoint(0, 1)), 0);
  EXPECT_EQ(CGSide(CGPoint(1, 0), CGPoint(0, -1)), 1);
  const CGPoint r = CGPoint(2, 0).Rotated(kPi / 2);
  EXPECT_NEAR(r.x, 0, 1e-12);
  EXPECT_NEAR(r.y, 2, 1e-12);
}

TEST(CGLine, IntersectionAndParameter)
{
  CGPoint p;
  const CGLine a{CGPoint(0, 0), CGPoint(1, 1)}, b{CGPoint(4, 0), CGPoint(0, 1)};
  ASSERT_EQ(CGIntersect(a, b, p), 1);
  EXPECT_DOUBLE_EQ(p.x, 4);
  EXPECT_DOUBLE_EQ(p.y, 4);
  // Directions whose cross product is within 1e-5 of 0 are parallel: no intersection.
  p = CGPoint(9, 9);
  // The cross product is 1 * (1 + 5e-6) - 1 * 1 = 5e-6, under the limit; the 9 set beforehand
  // shows that the result is left untouched.
  EXPECT_EQ(CGIntersect(a, CGLine{CGPoint(0, 1), CGPoint(1, 1 + 5e-6)}, p), 0);
  EXPECT_EQ(p.x, 9);
  EXPECT_DOUBLE_EQ(CGLineParameter(CGLine{CGPoint(1, 1), CGPoint(2, 1)}, CGPoint(7, 4)), 3.0);
  // The larger component is chosen by magnitude, here y: (-7 - 1) / -4 = 2.
  EXPECT_DOUBLE_EQ(CGLineParameter(CGLine{CGPoint(1, 1), CGPoint(1, -4)}, CGPoint(3, -7)), 2.0);
  EXPECT_EQ(CGLineParameter(CGLine{CGPoint(1, 1), CGPoint(5e-5, 0)}, CGPoint(3, 1)), 1e10);
}

TEST(CGLine, CircleCutTouchAndMiss)
{
  double t1 = 0, t2 = 0;
  const CGPoint centre(0, 0);
  // From x = -2 with a unit direction the line meets the circle at x = -1 and x = 1, so t is 1 and
  // 3, the smaller first.
  EXPECT_EQ(CGLineCircle(CGLine{CGPoint(-2, 0), CGPoint(1, 0)}, centre, 1.0, t1, t2), 2);
  EXPECT_DOUBLE_EQ(t1, 1.0);
  EXPECT_DOUBLE_EQ(t2, 3.0);
  // y = 1.0001: the discriminant -4 * 0.00020001 lies within 0.001 of 0, so the line touches.
  EXPECT_EQ(CGLineCircle(CGLine{CGPoint(-2, 1.0001), CGPoint(1, 0)}, centre, 1.0, t1, t2), 1);
  EXPECT_DOUBLE_EQ(t1, 2.0);
  EXPECT_DOUBLE_EQ(t2, 2.0);
  // At y = 1.01 the discriminant is -4 * 0.0201 = -0.0804, well past the touching tolerance.
  EXPECT_EQ(CGLineCircle(CGLine{CGPoint(-2, 1.01), CGPoint(1, 0)}, centre, 1.0, t1, t2), 0);
  EXPECT_EQ(t1, 1e10);
  EXPECT_EQ(t2, 1e10);
}

TEST(CGLine, StretchSearch)
{
  const double starts[] = {0, 2, 5}, ends[] = {1, 4, 6};
  EXPECT_EQ(CGFindStretch(3, starts, ends, 3.0), 1);
  // A stretch includes its end, so 6.0 still belongs to the last one, while 4.5 falls in the gap
  // between 4 and 5.
  EXPECT_EQ(CGFindStretch(3, starts, ends, 6.0), 2);
  EXPECT_EQ(CGFindStretch(3, starts, ends, 4.5), -1);
  EXPECT_EQ(CGFindStretch(3, nullptr, ends, 0.5), -1);
}

TEST(CGPolygon, ShoelaceSumAndNormalisation)
{
  CGPolygon ccw({CGPoint(0, 0), CGPoint(1, 0), CGPoint(1, 1), CGPoint(0, 1)});
  EXPECT_DOUBLE_EQ(ccw.ShoelaceSum(), 2.0);
  EXPECT_DOUBLE_EQ(ccw.Area(), 1.0);
  EXPECT_FALSE(ccw.IsClockwise());
  // Closed by appending the first point, kept in its order.
  EXPECT_EQ(ccw.Normalise(), 0);
  // Must stop the test on failure, since GetAt does not check its index.
  ASSERT_EQ(ccw.GetCount(), 5);
  EXPECT_EQ(ccw.GetAt(4).x, 0);
  EXPECT_EQ(ccw.GetAt(1).x, 1);
  EXPECT_DOUBLE_EQ(ccw.ShoelaceSum(), 2.0);
  EXPECT_EQ(ccw.EdgeCount(), 4);
  EXPECT_DOUBLE_EQ(ccw.Edge(3).Length(), 1.0);

  CGPolygon cw({CGPoint(0, 0), CGPoint(0, 1), CGPoint(1, 1), CGPoint(1, 0)});
  EXPECT_DOUBLE_EQ(cw.ShoelaceSum(), -2.0);
  EXPECT_TRUE(cw.IsClockwise());
  EXPECT_EQ(cw.Normalise(), 1);
  EXPECT_DOUBLE_EQ(cw.ShoelaceSum(), 2.0);
  EXPECT_EQ(cw.GetCount(), 5);
  // A closing point within 1e-4 is not appended again.
  CGPolygon closed({CGPoint(0, 0), CGPoint(2, 0), CGPoint(2, 2), CGPoint(0.00005, 0)});
  closed.Normalise();
  EXPECT_EQ(closed.GetCount(), 4);
}

TEST(CGPolygon, MeanPointSkipsTheClosingPoint)
{
  CGPolygon open({CGPoint(0, 0), CGPoint(4, 0), CGPoint(4, 2)});
  CGPoint m = open.MeanPoint();
  EXPECT_DOUBLE_EQ(m.x, 8.0 / 3);
  EXPECT_DOUBLE_EQ(m.y, 2.0 / 3);
  CGPolygon closed({CGPoint(0, 0), CGPoint(4, 0), CGPoint(4, 2), CGPoint(0, 0.00005)});
  // Had the near-repeat of the first corner been counted, x would be 8 / 4 = 2.
  m = closed.MeanPoint();
  EXPECT_DOUBLE_EQ(m.x, 8.0 / 3);
  EXPECT_DOUBLE_EQ(m.y, 2.0 / 3);
  EXPECT_DOUBLE_EQ(closed.ShoelaceSum(), 8.0);
  EXPECT_EQ(CGPolygon().MeanPoint().x, 0);
}

TEST(CGBaseSeg, LinesArcsAndContours)
{
  const CGBaseSeg line = CGBaseSeg::Line(CGPoint(0, 0), CGPoint(3, 4));
  EXPECT_DOUBLE_EQ(line.Length(), 5.0);
  EXPECT_DOUBLE_EQ(line.PointAt(0.5).y, 2.0);
  // A quarter circle of radius 2 counter-clockwise from (2, 0) to (0, 2).
  const CGBaseSeg arc = CGBaseSeg::Arc(CGPoint(0, 0), CGPoint(2, 0), CGPoint(0, 2), true);
  EXPECT_NEAR(arc.Length(), kPi, 1e-9);
  // The direction is the tangent of travel: up at (2, 0), left at (0, 2).
  EXPECT_NEAR(arc.StartDirection(), kPi / 2, 1e-9);
  EXPECT_NEAR(arc.EndDirection(), kPi, 1e-9);
  const CGPoint mid = arc.PointAt(0.5);
  EXPECT_NEAR(mid.x, std::sqrt(2.0), 1e-9);
  EXPECT_NEAR(mid.y, std::sqrt(2.0), 1e-9);
  // Clockwise the same two points take three quarters.
  EXPECT_NEAR(CGBaseSeg::Arc(CGPoint(0, 0), CGPoint(2, 0), CGPoint(0, 2), false).Length(), 3 * kPi, 1e-9);

  CGKontur k(CGPoint(0, 0), 0.0, CGBaseSeg::Line(CGPoint(0, 0), CGPoint(2, 0)));
  k.Add(arc);
  EXPECT_EQ(k.IsClosed(), 0);
  k.Add(CGBaseSeg::Line(CGPoint(0, 2), CGPoint(0, 0)));
  EXPECT_EQ(k.GetCount(), 3);
  EXPECT_EQ(k.IsClosed(), 1);
  // Two straight pieces of 2 and the quarter circle of length π.
  EXPECT_NEAR(k.Length(), 4 + kPi, 1e-9);
}
