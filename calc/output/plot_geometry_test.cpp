#include "plot_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(PlotGeometry, AngleGrowsUpwardsAsInternalYGrowsDownwards)
{
  EXPECT_DOUBLE_EQ(PlotAngle(0, 0, 10, -10), std::atan(1.0));
  EXPECT_DOUBLE_EQ(PlotAngle(0, 0, -10, 0), std::acos(-1.0));
  // Degrees with 3.14159 for π: a right angle is a little over 90.
  EXPECT_NEAR(PlotAngleDeg(0, 0, 0, -10), 90.0 * std::acos(-1.0) / 3.14159, 1e-12);
  EXPECT_DOUBLE_EQ(PlotDistance(0, 0, 3, 4), 5.0);
  EXPECT_DOUBLE_EQ(PlotDistanceD(1.5, 1.0, 1.5, -2.0), 3.0);
}

TEST(PlotGeometry, PointAlongAndAcrossIsTruncated)
{
  // 5 * sin(1.570795) = 4.99999... truncates to 4.
  EXPECT_EQ(PlotPointOnLine(0, 0, 100, 0, 10, 5), CPoint(10, 4));
  // On an upward segment "across" points to larger x.
  EXPECT_EQ(PlotPointOnLine(0, 0, 0, -100, 10, 5), CPoint(4, -10));
  EXPECT_EQ(PlotPointAtAngle(100, 100, 0.0, -20, 0), CPoint(80, 100));
  CPoint a, b;
  EXPECT_EQ(PlotOffsetSegment(0, 0, 100, 0, 10, 5, -1, a, b), 0);
  EXPECT_EQ(PlotOffsetSegment(0, 0, 100, 0, 10, 5, 20, a, b), 1);
  EXPECT_EQ(a, CPoint(10, 4));
  EXPECT_EQ(b, CPoint(30, 4));
}

TEST(PlotGeometry, FootOfThePerpendicularOnAHorizontalLine)
{
  EXPECT_EQ(PlotPerpendicularFoot(0, 0, 100, 0, 30, 50), CPoint(30, 0));
  EXPECT_EQ(PlotPerpendicularFoot(0, 20, 100, 20, 70, -40), CPoint(70, 20));
  // inclined members: 45 degrees upward, (100, 0) falls on (50, -50); 30 degrees: the foot of
  // (0, -1000) on the direction (866, -500) lies at t = 500 * 1000 / 1000000 = 0.5: (433, -250)
  EXPECT_EQ(PlotPerpendicularFoot(0, 0, 100, -100, 100, 0), CPoint(50, -50));
  EXPECT_EQ(PlotPerpendicularFoot(0, 0, 866, -500, 0, -1000), CPoint(433, -250));
  EXPECT_EQ(PlotPerpendicularFoot(0, 0, 0, 100, 40, 30), CPoint(0, 30));
}

TEST(PlotGeometry, RotationAboutACentre)
{
  POINT pts[2] = {{110, 0}, {100, 10}};
  EXPECT_EQ(PlotRotatePoints(100, 0, std::acos(-1.0) / 2, pts, 2), 1);
  // A quarter turn counter-clockwise on the page (y downwards).
  EXPECT_EQ(pts[0].x, 100);
  EXPECT_EQ(pts[0].y, -10);
  EXPECT_EQ(pts[1].x, 110);
  EXPECT_EQ(pts[1].y, 0);
  EXPECT_EQ(PlotRotatePoints(0, 0, 1.0, pts, 0), 0);
}

TEST(PlotGeometry, LoadBandCornersAcrossAndVertical)
{
  CPoint A, B, C, D;
  // Across a horizontal member: gap 100 and heights 300 / 500 above it (smaller y).
  PlotLoadBandCorners(0, 0, 1000, 0, 1, 1, 100, 300, 500, A, B, C, D);
  EXPECT_EQ(A, CPoint(0, -100));
  EXPECT_EQ(B, CPoint(0, -400));
  EXPECT_EQ(C, CPoint(1000, -100));
  EXPECT_EQ(D, CPoint(1000, -600));
  // The other side swaps A with B and C with D.
  PlotLoadBandCorners(0, 0, 1000, 0, 1, -1, 100, 300, 500, A, B, C, D);
  EXPECT_EQ(A, CPoint(0, 400));
  EXPECT_EQ(B, CPoint(0, 100));
  // Vertical over a member at 45°: offsets divided by cos 45°.
  PlotLoadBandCorners(0, 0, 1000, -1000, 2, 1, 100, 300, 300, A, B, C, D);
  EXPECT_EQ(A, CPoint(0, static_cast<int>(-100 / std::cos(std::atan(1.0)))));
  EXPECT_EQ(D, CPoint(1000, static_cast<int>(-1000 - 400 / std::cos(std::atan(1.0)))));
  // Horizontal on a flat member has no geometry: every corner on the start.
  PlotLoadBandCorners(5, 6, 1000, 6, 3, 1, 100, 300, 300, A, B, C, D);
  EXPECT_EQ(A, CPoint(5, 6));
  EXPECT_EQ(D, CPoint(5, 6));
}
