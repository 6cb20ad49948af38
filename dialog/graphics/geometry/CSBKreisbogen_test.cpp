#include "CSBGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
void ExpectPoint(const CSBPunkt& p, double x, double y, double z, double eps = 1e-12)
{
    EXPECT_NEAR(p.m_dX, x, eps);
    EXPECT_NEAR(p.m_dY, y, eps);
    EXPECT_NEAR(p.m_dZ, z, eps);
}

CSBGerade Segment(double x1, double y1, double z1, double x2, double y2, double z2)
{
    return CSBGerade(CSBPunkt(x1, y1, z1), CSBPunkt(x2, y2, z2));
}

// Unit circle about the origin in the XY plane, from start over sweep.
CSBKreisbogen UnitArc(double start, double sweep, double radius = 1.0)
{
    return CSBKreisbogen(SBCoordinatePlane(0), radius, start, sweep);
}
}

TEST(CSBKreisbogen, SetParametersNormalizes)
{
    CSBKreisbogen arc;
    EXPECT_TRUE(arc.IsEmpty());
    arc.Set(SBCoordinatePlane(0), -2, 7, 0);
    EXPECT_EQ(arc.m_dRadius, 2.0);
    EXPECT_NEAR(arc.m_dStart, 7 - SB_2PI, 1e-14);
    EXPECT_EQ(arc.m_dSweep, SB_2PI);
    EXPECT_TRUE(arc.IsFullCircle());
    EXPECT_FALSE(arc.IsEmpty());

    arc.SetParameters(1, 0, -SB_PI / 2);
    EXPECT_NEAR(arc.m_dSweep, 3 * SB_PI / 2, 1e-14);
    EXPECT_FALSE(arc.IsFullCircle());
    ExpectPoint(arc.PointAt(arc.m_dSweep), 0, -1, 0);

    const CSBKreisbogen copy(arc);
    EXPECT_EQ(copy.GetType(), SB_KREISBOGEN);
    EXPECT_EQ(copy.m_dSweep, arc.m_dSweep);
}

TEST(CSBKreisbogen, BoundaryWithAndWithoutTheSweep)
{
    const CSBKreisbogen arc = UnitArc(SB_PI / 2, SB_PI / 2);  // from (0,1) to (-1,0)
    double a = -1;
    const double justBehind = SB_PI / 2 - 0.5e-6;
    EXPECT_EQ(arc.IsOnBoundary(CSBPunkt(std::cos(justBehind), std::sin(justBehind), 0), a, true), 1);
    EXPECT_GT(a, SB_2PI - 1e-6);
    const double beyond = SB_PI + 2e-6;
    EXPECT_EQ(arc.IsOnBoundary(CSBPunkt(std::cos(beyond), std::sin(beyond), 0), a, true), 0);
    EXPECT_NEAR(a, SB_PI / 2 + 2e-6, 1e-12);  // written all the same
    EXPECT_EQ(arc.IsOnBoundary(CSBPunkt(std::cos(beyond), std::sin(beyond), 0), a, false), 1);
    EXPECT_EQ(arc.IsOnBoundary(CSBPunkt(0, -1, 0)), 1);  // the virtual form: no restriction
    EXPECT_EQ(arc.IsOnBoundary(CSBPunkt(0, 0.5, 0), a, false), 0);
    EXPECT_EQ(arc.IsOnBoundary(CSBPunkt(0, 1, 0.1), a, false), 0);  // off the plane

    EXPECT_EQ(arc.Contains(CSBPunkt(0.3, -0.3, 0)), 1);  // the whole disc counts
    EXPECT_EQ(arc.Contains(CSBPunkt(1, 1, 0)), 0);
    ExpectPoint(arc.GetCentroid(), 0, 0, 0);
}

TEST(CSBKreisbogen, ArcThroughThreePoints)
{
    CSBKreisbogen arc(SBNullPlane(), CSBPunkt(3, 0, 0), CSBPunkt(1, 2, 0), CSBPunkt(-1, 0, 0));
    ASSERT_FALSE(arc.IsEmpty());
    ExpectPoint(arc.m_Origin, 1, 0, 0);
    EXPECT_NEAR(arc.m_dRadius, 2.0, 1e-12);
    EXPECT_NEAR(arc.m_dSweep, SB_PI, 1e-12);
    ExpectPoint(arc.GetStartPoint(), 3, 0, 0);
    ExpectPoint(arc.PointAt(arc.m_dSweep / 2), 1, 2, 0);
    ExpectPoint(arc.PointAt(arc.m_dSweep), -1, 0, 0);

    // With a given plane the points are projected into it first, and the arc runs
    // counter-clockwise about its normal from p1 to p3 (the long way here).
    CSBKreisbogen big(SBCoordinatePlane(0), CSBPunkt(0, 1, 5), CSBPunkt(-1, 0, 5), CSBPunkt(1, 0, 5));
    ASSERT_FALSE(big.IsEmpty());
    ExpectPoint(big.m_Origin, 0, 0, 0);
    EXPECT_NEAR(big.m_dStart, SB_PI / 2, 1e-12);
    EXPECT_NEAR(big.m_dSweep, 3 * SB_PI / 2, 1e-12);

    // Collinear points give no circle.
    CSBKreisbogen none(SBNullPlane(), CSBPunkt(0, 0, 0), CSBPunkt(1, 1, 1), CSBPunkt(2, 2, 2));
    EXPECT_TRUE(none.IsEmpty());
    CSBKreisbogen flat(SBCoordinatePlane(0), CSBPunkt(0, 0, 0), CSBPunkt(1, 0, 0), CSBPunkt(2, 0, 0));
    EXPECT_TRUE(flat.IsEmpty());
}

TEST(CSBKreisbogen, LineAgainstCircle)
{
    const CSBKreisbogen circle = UnitArc(0, SB_2PI);
    CSBPunkt p[2];
    // Secant in the plane: two points, the first at the smaller line parameter.
    ASSERT_EQ(circle.IntersectLineCircle(Segment(-2, 0, 0, 2, 0, 0), p), 2);
    ExpectPoint(p[0], -1, 0, 0);
    ExpectPoint(p[1], 1, 0, 0);
    // Tangent in the plane: one point.
    ASSERT_EQ(circle.IntersectLineCircle(Segment(-2, 1, 0, 2, 1, 0), p), 1);
    ExpectPoint(p[0], 0, 1, 0, 1e-9);
    EXPECT_EQ(circle.IntersectLineCircle(Segment(-2, 1.5, 0, 2, 1.5, 0), p), 0);
    // Through the plane at a point of the circle: one; elsewhere: none.
    ASSERT_EQ(circle.IntersectLineCircle(Segment(0.6, 0.8, -1, 0.6, 0.8, 1), p), 1);
    ExpectPoint(p[0], 0.6, 0.8, 0);
    EXPECT_EQ(circle.IntersectLineCircle(Segment(0.2, 0.2, -1, 0.2, 0.2, 1), p), 0);
    // Parallel to the plane but above it.
    EXPECT_EQ(circle.IntersectLineCircle(Segment(-2, 0, 1, 2, 0, 1), p), 0);

    CSBPunktArray pts;
    pts.Add(CSBPunkt(9, 9, 9));
    EXPECT_EQ(circle.IntersectLine(Segment(0, -3, 0, 0, 3, 0), pts), 2);
    ASSERT_EQ(pts.GetSize(), 2);
    ExpectPoint(pts[0], 0, -1, 0);
}

TEST(CSBKreisbogen, CircleAgainstCircle)
{
    const CSBKreisbogen a = UnitArc(0, SB_2PI);
    CSBKreisbogen b(CSBEbene(0, CSBPunkt(1, 0, 0)), 1, 0, SB_2PI);
    CSBPunkt p[2];
    // Radical line x = 1/2; y = ±√3/2.
    ASSERT_EQ(a.IntersectCircle(b, p), 2);
    ExpectPoint(p[0], 0.5, -std::sqrt(3.0) / 2, 0);
    ExpectPoint(p[1], 0.5, std::sqrt(3.0) / 2, 0);
    EXPECT_EQ(a.IntersectCircle(UnitArc(1, 2, 3), p), 0);  // equal centres
    CSBKreisbogen tilted(CSBEbene(CSBVektor(1, 0, 0), CSBVektor(1, 0, 0), CSBVektor(0, 0, 1)), 1, 0, SB_2PI);
    EXPECT_EQ(a.IntersectCircle(tilted, p), 0);  // not in this plane
}

TEST(CSBKreisbogen, NearestIntersectionToEitherEnd)
{
    // Quarter arc from (1,0) to (0,1); the line y = x·tan… crossings of a chord line.
    const CSBKreisbogen arc = UnitArc(0, SB_PI / 2);
    const double c = std::cos(0.2), s = std::sin(0.2);
    CSBPunkt pts[2] = {CSBPunkt(c, s, 0), CSBPunkt(s, c, 0)};  // at 0.2 and π/2 − 0.2
    CSBPunkt q;
    ASSERT_EQ(arc.ChooseNearest(pts, 2, true, q), 1);
    ExpectPoint(q, c, s, 0);
    ASSERT_EQ(arc.ChooseNearest(pts, 2, false, q), 1);
    ExpectPoint(q, s, c, 0);
    // A single point nearer to the end is no candidate for the start.
    EXPECT_EQ(arc.ChooseNearest(pts + 1, 1, true, q), 0);

    EXPECT_TRUE(arc.IsNearerToEnd(CSBPunkt(s, c, 0)));
    EXPECT_FALSE(arc.IsNearerToEnd(CSBPunkt(c, s, 0)));
    EXPECT_FALSE(arc.IsNearerToEnd(CSBPunkt(0.5, 0.5, 0)));

    ASSERT_EQ(arc.IntersectNearest(Segment(0.5, -2, 0, 0.5, 2, 0), true, q), 1);
    ExpectPoint(q, 0.5, -std::sqrt(0.75), 0);  // 5π/3 lies nearer to the start than to the end
}

TEST(CSBKreisbogen, RadialDistanceProjectAndTangent)
{
    const CSBKreisbogen arc = UnitArc(0, SB_PI, 2.0);
    double d = 0;
    int side = -1;
    EXPECT_EQ(arc.RadialDistance(CSBPunkt(0, 0, 0), d, &side), 1);
    EXPECT_EQ(d, 2.0);
    EXPECT_EQ(side, 0);
    EXPECT_EQ(arc.RadialDistance(CSBPunkt(3, 4, 0), d, &side), 1);
    EXPECT_DOUBLE_EQ(d, 3.0);
    EXPECT_EQ(side, 2);

    double angle = 0, dist = 0;
    EXPECT_EQ(arc.Project(CSBPunkt(0, 5, 0), angle, &dist), 1);
    EXPECT_NEAR(angle, SB_PI / 2, 1e-12);
    EXPECT_DOUBLE_EQ(dist, 3.0);
    EXPECT_EQ(arc.Project(CSBPunkt(0, 0, 0), angle), 0);  // the centre has no direction
    EXPECT_EQ(arc.Project(CSBPunkt(0, 5, 1), angle), 0);  // off the plane
    CSBPunkt nearest;
    EXPECT_EQ(arc.NearestPoint(CSBPunkt(-4, 0, 0), nearest), 1);
    ExpectPoint(nearest, -2, 0, 0);
    bool second = false;
    EXPECT_EQ(arc.IsInSecondHalf(CSBPunkt(-1, 1, 0), second), 1);
    EXPECT_TRUE(second);

    CSBGerade tangent;
    EXPECT_EQ(arc.TangentAt(0, 2, tangent), 1);
    ExpectPoint(tangent.GetStartPoint(), 2, -1, 0);
    ExpectPoint(tangent.GetEndPoint(), 2, 1, 0);
    EXPECT_EQ(arc.TangentAt(0, 1e-7, tangent), 0);

    EXPECT_EQ(arc.ChordAngle(2.0, angle), 1);  // chord = radius: 60°
    EXPECT_NEAR(angle, SB_PI / 3, 1e-12);
}

TEST(CSBKreisbogen, ChordsOfAnArc)
{
    const CSBKreisbogen quarter = UnitArc(0, SB_PI / 2);
    CSBPunktArray pts;
    EXPECT_EQ(quarter.AppendChords(pts, 8), 3);
    ASSERT_EQ(pts.GetSize(), 3);
    ExpectPoint(pts[0], 1, 0, 0);
    ExpectPoint(pts[1], std::sqrt(0.5), std::sqrt(0.5), 0);
    ExpectPoint(pts[2], 0, 1, 0);
    EXPECT_EQ(quarter.AppendChords(pts, 0), 0);
    EXPECT_EQ(quarter.AppendChords(pts, -4), 5);
    EXPECT_EQ(pts.GetSize(), 8);

    CSBGeradeArray chords;
    EXPECT_EQ(quarter.GetChords(chords, 7), 2);
    ASSERT_EQ(chords.GetSize(), 2);
    ExpectPoint(chords[1].GetEndPoint(), 0, 1, 0);
    EXPECT_EQ(CSBKreisbogen().AppendChords(pts, 8), 0);
}

TEST(CSBKreisbogen, ExtendLineUpToTheArc)
{
    const CSBKreisbogen arc = UnitArc(0, SB_PI / 2);
    CSBGerade out;
    // From (0, 0.5) to (0.2, 0.5): the arc lies ahead at x = √0.75.
    ASSERT_EQ(arc.ExtendLine(Segment(0, 0.5, 0, 0.2, 0.5, 0), true, out), 1);
    ExpectPoint(out.GetStartPoint(), 0.2, 0.5, 0);
    ExpectPoint(out.GetEndPoint(), std::sqrt(0.75), 0.5, 0);
    // Backwards the circle is met at x = −√0.75, which is not on the quarter arc.
    EXPECT_EQ(arc.ExtendLine(Segment(0, 0.5, 0, 0.2, 0.5, 0), false, out), 0);
    ASSERT_EQ(arc.ExtendLine(Segment(0.2, 0.5, 0, 0, 0.5, 0), false, out), 1);
    ExpectPoint(out.GetStartPoint(), 0.2, 0.5, 0);
    ExpectPoint(out.GetEndPoint(), std::sqrt(0.75), 0.5, 0);
}
