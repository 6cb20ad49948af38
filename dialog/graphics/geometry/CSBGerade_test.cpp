/*
 * Checks the line operations against results worked out by hand on small, mostly axis-aligned
 * segments. Beyond the plain results, the cases pin down what callers rely on at the edges:
 * outputs left unchanged after a miss, tolerance limits, degenerate lines and the sign of
 * distances and offsets. The two helpers build segments from end points and compare points
 * coordinate by coordinate.
 */
#include "CSBGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// eps is an absolute limit for each coordinate separately, not for the distance between the
// points. Directions can be passed as well as points.
void ExpectPoint(const CSBPunkt& p, double x, double y, double z, double eps = 1e-12)
{
    EXPECT_NEAR(p.m_dX, x, eps);
    EXPECT_NEAR(p.m_dY, y, eps);
    EXPECT_NEAR(p.m_dZ, z, eps);
}

// Passing points selects the overload through both ends, so the second triple is the end point and
// not a direction.
CSBGerade Segment(double x1, double y1, double z1, double x2, double y2, double z2)
{
    return CSBGerade(CSBPunkt(x1, y1, z1), CSBPunkt(x2, y2, z2));
}
}

TEST(CSBGerade, ConstructionAndEnds)
{
    const CSBGerade l = Segment(1, 2, 3, 4, 6, 3);
    ExpectPoint(l.m_Direction, 3, 4, 0);
    ExpectPoint(l.PointAt(0.5), 2.5, 4, 3);
    ExpectPoint(l.GetEndPoint(), 4, 6, 3);
    // The direction (3,4,0) gives the exact length 5.
    EXPECT_DOUBLE_EQ(l.Length(), 5.0);
    const CSBGerade r = l.Reversed();
    ExpectPoint(r.GetStartPoint(), 4, 6, 3);
    ExpectPoint(r.GetEndPoint(), 1, 2, 3);
    // Vectors give point and direction.
    const CSBGerade v(CSBVektor(1, 0, 0), CSBVektor(0, 2, 0));
    ExpectPoint(v.GetEndPoint(), 1, 2, 0);
    EXPECT_TRUE(CSBGerade().IsDegenerate());
}

TEST(CSBGerade, IntersectionOfParallelSkewAndCrossingLines)
{
    const CSBGerade xAxis = Segment(0, 0, 0, 1, 0, 0);
    double t = -9;
    CSBPunkt p(7, 7, 7);

    // Parallel: no parameter.
    EXPECT_EQ(xAxis.IntersectionParameter(Segment(0, 1, 0, 2, 1, 0), t), 0);
    EXPECT_EQ(xAxis.Intersect(Segment(0, 1, 0, 2, 1, 0), p), 0);

    // Skew: a parameter, but the lines do not meet; p is left alone.
    const CSBGerade skew = Segment(0, 0, 1, 0, 1, 1);
    EXPECT_EQ(xAxis.IntersectionParameter(skew, t), 1);
    EXPECT_EQ(t, 0.0);
    EXPECT_EQ(xAxis.Intersect(skew, p), 0);
    ExpectPoint(p, 7, 7, 7);

    // Crossing in space: (0,0,0)+t(1,0,0) and (2,-1,0)+s(0,1,0) meet at (2,0,0).
    EXPECT_EQ(xAxis.Intersect(Segment(2, -1, 0, 2, 1, 0), p), 1);
    ExpectPoint(p, 2, 0, 0);
    // A pair that needs the second elimination case (e.x = 0).
    EXPECT_EQ(Segment(0, 0, 0, 1, 1, 1).Intersect(Segment(1, 2, 3, 1, 3, 4), p), 0);
    // Only e.z is non-zero here, so the third elimination case decides: D = -1 and t = 1.
    EXPECT_EQ(Segment(0, 0, 0, 1, 1, 1).Intersect(Segment(1, 1, 0, 1, 1, 2), p), 1);
    ExpectPoint(p, 1, 1, 1);

    // Within a coarser tolerance a near miss counts.
    const CSBGerade nearMiss = Segment(2, -1, 0.00005, 2, 1, 0.00005);
    // The lines pass 0.00005 apart, which is above the default 1e-6 but below the 1e-4 used
    // further down.
    EXPECT_EQ(xAxis.Intersect(nearMiss, p), 0);
    CSBPunkt untouched(7, 7, 7);
    EXPECT_EQ(xAxis.IntersectWithin(Segment(2, -1, 0.001, 2, 1, 0.001), untouched, 1e-4), 0);
    ExpectPoint(untouched, 7, 7, 7);  // a failed cut leaves no point at the origin
    EXPECT_EQ(xAxis.IntersectWithin(nearMiss, p, 1e-4), 1);

    EXPECT_TRUE(Segment(0, 0, 0, 4, 0, 0).CrossesSegment(Segment(2, -1, 0, 2, 1, 0)));
    // The infinite lines do meet at (2,0,0), but that is s = -0.5 on the second segment and so
    // outside it.
    EXPECT_FALSE(Segment(0, 0, 0, 4, 0, 0).CrossesSegment(Segment(2, 1, 0, 2, 3, 0)));
}

TEST(CSBGerade, ContainsWithSegmentTolerance)
{
    const CSBGerade l = Segment(0, 0, 0, 1, 0, 0);
    double t = 0;
    // The segment has length 1, so the excess in x equals the excess in t; exactly 1e-6 is still
    // accepted and twice that is not.
    EXPECT_EQ(l.Contains(CSBPunkt(1.0 + 1e-6, 0, 0), t, true), 1);
    EXPECT_EQ(l.Contains(CSBPunkt(1.0 + 2e-6, 0, 0), t, true), 0);
    EXPECT_DOUBLE_EQ(t, 1.0 + 2e-6);  // written all the same
    EXPECT_EQ(l.Contains(CSBPunkt(1.0 + 2e-6, 0, 0), t, false), 1);
    EXPECT_EQ(l.Contains(CSBPunkt(-1e-6, 0, 0), t, true), 1);
    EXPECT_EQ(l.Contains(CSBPunkt(-2e-6, 0, 0), t, true), 0);
    EXPECT_EQ(l.Contains(CSBPunkt(0.5, 0.1, 0), t, false), 0);
    // A degenerate line contains nothing, not even its own point.
    EXPECT_EQ(CSBGerade().Contains(CSBPunkt(), t, false), 0);
}

TEST(CSBGerade, PerpendicularProjectAndFootPoint)
{
    const CSBGerade l = Segment(0, 0, 0, 4, 0, 0);
    CSBGerade perp;
    EXPECT_EQ(l.Perpendicular(CSBPunkt(1, 3, 0), perp), 1);
    ExpectPoint(perp.GetStartPoint(), 1, 3, 0);
    ExpectPoint(perp.GetEndPoint(), 1, 0, 0);
    EXPECT_EQ(l.Perpendicular(CSBPunkt(2, 0, 0), perp), 0);  // on the line

    double t = 0, dist = -1;
    EXPECT_EQ(l.Project(CSBPunkt(3, 0, 4), t, &dist), 1);
    // The foot is (3,0,0) on a segment of length 4, hence 3/4.
    EXPECT_DOUBLE_EQ(t, 0.75);
    EXPECT_DOUBLE_EQ(dist, 4.0);
    EXPECT_EQ(l.Project(CSBPunkt(2, 0, 0), t, &dist), 1);
    EXPECT_EQ(dist, 0.0);

    CSBPunkt foot;
    // The foot lies at t = -0.5, before the start: projection is not limited to the segment.
    EXPECT_EQ(l.FootPoint(CSBPunkt(-2, 5, 0), foot), 1);
    ExpectPoint(foot, -2, 0, 0);

    bool bEnd = false;
    EXPECT_EQ(l.IsNearerToEnd(CSBPunkt(2, 1, 0), bEnd), 1);
    EXPECT_TRUE(bEnd);  // t = 0.5 counts as the end
    // 1.9 / 4 = 0.475, just under the halfway mark.
    EXPECT_EQ(l.IsNearerToEnd(CSBPunkt(1.9, 1, 0), bEnd), 1);
    EXPECT_FALSE(bEnd);
    EXPECT_EQ(CSBGerade().Project(CSBPunkt(), t), 0);
}

TEST(CSBGerade, Distances)
{
    const CSBGerade xAxis = Segment(0, 0, 0, 1, 0, 0);
    double d = -1;
    // The point is off the segment's end at x = 3, yet only the offset of 4 in y counts because
    // the line is infinite.
    EXPECT_EQ(xAxis.Distance(CSBPunkt(3, 4, 0), d), 1);
    EXPECT_DOUBLE_EQ(d, 4.0);
    EXPECT_EQ(xAxis.Distance(CSBPunkt(7, 0, 0), d), 1);
    EXPECT_EQ(d, 0.0);

    // Crossing lines are 0 apart.
    EXPECT_EQ(xAxis.Distance(Segment(2, -1, 0, 2, 1, 0), d), 1);
    EXPECT_NEAR(d, 0.0, 1e-15);
    // Skew lines: (d1 × d2)·(p1 − p2) / |d1 × d2| = (0,0,1)·(0,0,−1) = −1; reversing d2 flips it.
    EXPECT_EQ(xAxis.Distance(Segment(0, 0, 1, 0, 1, 1), d), 1);
    EXPECT_DOUBLE_EQ(d, -1.0);
    EXPECT_EQ(xAxis.Distance(Segment(0, 1, 1, 0, 0, 1), d), 1);
    EXPECT_DOUBLE_EQ(d, 1.0);
    // Parallel lines: the perpendicular from the other's point.
    EXPECT_EQ(xAxis.Distance(Segment(5, 3, 4, 6, 3, 4), d), 1);
    // The offset across the x axis is (3,4) in y and z, giving 5; the shift of 5 in x has no
    // effect.
    EXPECT_DOUBLE_EQ(d, 5.0);
    EXPECT_EQ(xAxis.Distance(CSBGerade(), d), 0);
}

TEST(CSBGerade, UnionOfCollinearSegments)
{
    const CSBGerade a = Segment(0, 0, 0, 1, 0, 0);
    CSBGerade u;
    // The second segment sits at t = 2 to 3, so the union runs from 0 to 3.
    EXPECT_EQ(a.Union(Segment(2, 0, 0, 3, 0, 0), &u), 1);  // with a gap
    ExpectPoint(u.GetStartPoint(), 0, 0, 0);
    ExpectPoint(u.GetEndPoint(), 3, 0, 0);
    // The second segment runs backwards from t = 0.5 to -2; the union still points the way a does.
    EXPECT_EQ(a.Union(Segment(0.5, 0, 0, -2, 0, 0), &u), 1);
    ExpectPoint(u.GetStartPoint(), -2, 0, 0);
    ExpectPoint(u.GetEndPoint(), 1, 0, 0);
    // A parallel segment off the line is refused.
    EXPECT_EQ(a.Union(Segment(0, 1, 0, 1, 1, 0), &u), 0);
    EXPECT_EQ(a.Union(Segment(2, 0, 0, 3, 0, 0), nullptr), 0);
}

TEST(CSBGerade, GetExtension)
{
    const CSBGerade wall = Segment(3, -5, 0, 3, 5, 0);
    const CSBGerade l = Segment(0, 0, 0, 1, 0, 0);
    CSBGerade out;
    // The wall meets the line at t = 3 on l, beyond its end at 1, so the extension runs from
    // (1,0,0) to (3,0,0).
    EXPECT_EQ(wall.GetExtension(l, true, out, true), 1);
    ExpectPoint(out.GetStartPoint(), 1, 0, 0);
    ExpectPoint(out.GetEndPoint(), 3, 0, 0);
    EXPECT_EQ(wall.GetExtension(l, false, out, false), 0);  // the wall lies beyond the end
    // This wall covers only y = 1 to 2 while the meeting point is at y = 0, so the result depends
    // on whether the wall is limited to its own ends.
    EXPECT_EQ(Segment(3, 1, 0, 3, 2, 0).GetExtension(l, true, out, true), 0);
    EXPECT_EQ(Segment(3, 1, 0, 3, 2, 0).GetExtension(l, true, out, false), 1);
    EXPECT_EQ(Segment(-2, -1, 0, -2, 1, 0).GetExtension(l, false, out, true), 1);
    ExpectPoint(out.GetStartPoint(), 0, 0, 0);
    ExpectPoint(out.GetEndPoint(), -2, 0, 0);
    // A wall that crosses the segment itself is no extension.
    EXPECT_EQ(Segment(0.5, -1, 0, 0.5, 1, 0).GetExtension(l, true, out, true), 0);
}

TEST(CSBGerade, IntersectCoordinatePlane)
{
    const CSBGerade l = Segment(1, 2, 3, 2, 4, 7);
    CSBPunkt p;
    EXPECT_EQ(l.IntersectCoordinatePlane(p, 0), 1);  // z = 0 at t = −3/4
    ExpectPoint(p, 0.25, 0.5, 0);
    EXPECT_EQ(l.IntersectCoordinatePlane(p, 1), 1);  // y = 0 at t = −1
    ExpectPoint(p, 0, 0, -1);
    EXPECT_EQ(l.IntersectCoordinatePlane(p, 2), 1);
    ExpectPoint(p, 0, 0, -1);
    // A line at constant z = 1 never reaches z = 0.
    EXPECT_EQ(Segment(0, 0, 1, 1, 0, 1).IntersectCoordinatePlane(p, 0), 0);
    // Selectors outside 0 to 2 are refused.
    EXPECT_EQ(l.IntersectCoordinatePlane(p, 3), 0);
}

TEST(CSBGerade, LinesInAPlane)
{
    const CSBEbene& xy = SBCoordinatePlane(0);
    const CSBGerade l = Segment(0, 0, 0, 2, 0, 0);
    CSBGerade out;
    EXPECT_EQ(l.Parallel(out, 1.5, xy), 1);  // positive distance: counter-clockwise side
    ExpectPoint(out.GetStartPoint(), 0, 1.5, 0);
    ExpectPoint(out.GetEndPoint(), 2, 1.5, 0);
    // The negative length puts the tip on the clockwise side of the line, at y = -1.
    EXPECT_EQ(l.PerpendicularAt(out, 0.5, -1.0, xy), 1);
    ExpectPoint(out.GetStartPoint(), 1, 0, 0);
    ExpectPoint(out.GetEndPoint(), 1, -1, 0);
    EXPECT_EQ(l.PerpendicularAt(out, 0.5, 0.0, xy), 0);  // degenerate result

    double a = 0;
    EXPECT_EQ(Segment(0, 0, 0, -1, -1, 0).AngleInPlane(a, xy), 1);
    // The direction (-1,-1) is reported as 225 degrees rather than -135.
    EXPECT_DOUBLE_EQ(a, 5 * SB_PI / 4);
    // The second line runs in the opposite direction and still counts as parallel.
    EXPECT_TRUE(l.IsParallel(Segment(5, 5, 0, 3, 5, 0), xy));
    EXPECT_FALSE(l.IsParallel(Segment(5, 5, 0, 3, 6, 0), xy));
    // The second line points along -y, a turn of 270 degrees, which is accepted like 90.
    EXPECT_TRUE(l.IsPerpendicular(Segment(5, 5, 0, 5, 1, 0), xy));

    CSBGerade r = l;
    EXPECT_EQ(r.RotateInPlane(0.5, SB_PI / 2, xy), 1);  // about the midpoint (1, 0)
    ExpectPoint(r.GetStartPoint(), 1, -1, 0);
    ExpectPoint(r.GetEndPoint(), 1, 1, 0);

    double between = 0;
    EXPECT_EQ(l.AngleBetween(Segment(0, 0, 0, 0, 0, 3), between), 1);
    EXPECT_DOUBLE_EQ(between, SB_PI / 2);
}
