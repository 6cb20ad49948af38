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

// Bulge of a counter-clockwise quarter circle: sagitta / half chord = (1 − cos 45°)/sin 45°
// = tan(π/8) = 0.41421356…
const double kQuarter = std::tan(SB_PI / 8);

// In the XY plane (local = global): (0,0) straight to (1,0), then a counter-clockwise quarter
// circle about (1,1) to (2,1).
CSBPolygon LineThenQuarterArc()
{
    CSBPolygon poly(SBCoordinatePlane(0));
    poly.m_Vertices.Add(CSBDPunkt(0, 0, 0, 0));
    poly.m_Vertices.Add(CSBDPunkt(1, 0, 0, kQuarter));
    poly.m_Vertices.Add(CSBDPunkt(2, 1, 0, 0));
    return poly;
}
}

TEST(CSBPolygon, EdgeTypesAndLengths)
{
    const CSBPolygon poly = LineThenQuarterArc();
    EXPECT_EQ(poly.GetEdgeCount(), 2);
    EXPECT_EQ(poly.GetEdgeType(0), SB_GERADE);
    EXPECT_EQ(poly.GetEdgeType(1), SB_KREISBOGEN);
    EXPECT_EQ(poly.GetEdgeType(2), 0);  // count − 1: no such edge
    EXPECT_EQ(poly.GetEdgeType(-1), 0);
    EXPECT_DOUBLE_EQ(poly.GetEdgeLength(0), 1.0);
    EXPECT_NEAR(poly.GetEdgeLength(1), SB_PI / 2, 1e-12);  // radius 1 × sweep π/2
    EXPECT_EQ(poly.GetEdgeLength(5), 0.0);

    CSBPolygon zero(SBCoordinatePlane(0));
    zero.m_Vertices.Add(CSBDPunkt(1, 1, 0, 0.5));
    zero.m_Vertices.Add(CSBDPunkt(1, 1, 0, 0));
    EXPECT_EQ(zero.GetEdgeType(0), 0);  // a chord of zero length
}

TEST(CSBPolygon, ArcOfAnEdgeStartsAtItsEndVertex)
{
    const CSBPolygon poly = LineThenQuarterArc();
    CSBKreisbogen arc;
    ASSERT_EQ(poly.GetArc(1, arc), 1);
    ExpectPoint(arc.m_Origin, 1, 1, 0);
    EXPECT_NEAR(arc.m_dRadius, 1.0, 1e-12);
    EXPECT_NEAR(arc.m_dSweep, SB_PI / 2, 1e-12);
    ExpectPoint(arc.PointAt(0), 2, 1, 0);
    ExpectPoint(arc.PointAt(arc.m_dSweep), 1, 0, 0);
    EXPECT_EQ(poly.GetArc(0, arc), 0);  // straight
    EXPECT_EQ(poly.GetArc(2, arc), 0);

    CSBPunkt p;
    ASSERT_EQ(poly.PointOnEdge(1, 0.5, p), 1);
    ExpectPoint(p, 1 + std::sqrt(0.5), 1 - std::sqrt(0.5), 0);  // the arc's tip
    ASSERT_EQ(poly.PointOnEdge(1, 0.0, p), 1);
    ExpectPoint(p, 1, 0, 0);
    ASSERT_EQ(poly.PointOnEdge(0, 0.25, p), 1);
    ExpectPoint(p, 0.25, 0, 0);
    EXPECT_EQ(poly.PointOnEdge(2, 0.5, p), 0);
}

TEST(CSBPolygon, NegativeBulgeTurnsClockwise)
{
    CSBPolygon poly(SBCoordinatePlane(0));
    poly.m_Vertices.Add(CSBDPunkt(1, 0, 0, -kQuarter));
    poly.m_Vertices.Add(CSBDPunkt(2, 1, 0, 0));
    CSBPunkt tip;
    ASSERT_EQ(poly.PointOnEdge(0, 0.5, tip), 1);
    // Clockwise from (1,0) to (2,1) about (2,0): the tip lies left of the chord.
    ExpectPoint(tip, 2 - std::sqrt(0.5), std::sqrt(0.5), 0);
}

TEST(CSBPolygon, SetArcRadius)
{
    CSBPolygon poly = LineThenQuarterArc();
    ASSERT_EQ(poly.SetArcRadius(1, -1.0), 1);  // negative: counter-clockwise
    EXPECT_NEAR(poly.m_Vertices[1].m_dValue, kQuarter, 1e-12);
    ASSERT_EQ(poly.SetArcRadius(1, 1.0), 1);
    EXPECT_NEAR(poly.m_Vertices[1].m_dValue, -kQuarter, 1e-12);
    // A radius below half the chord (h = 1/2 here, r = 0.25): bulge r/h = 0.5.
    ASSERT_EQ(poly.SetArcRadius(0, 0.25), 1);
    EXPECT_NEAR(poly.m_Vertices[0].m_dValue, -0.5, 1e-12);
    EXPECT_EQ(poly.SetArcRadius(0, 1e-7), 0);
    EXPECT_EQ(poly.SetArcRadius(2, 1.0), 0);
}

TEST(CSBPolygon, PolygonizeWithArcEdges)
{
    const CSBPolygon poly = LineThenQuarterArc();
    CSBPunktArray pts;
    // Straight edge: 2 points; quarter arc at 8 chords per circle: 2 chords, 3 points, the first
    // of which repeats (1,0) and is dropped.
    ASSERT_EQ(poly.Polygonize(pts, 8), 4);
    ASSERT_EQ(pts.GetSize(), 4);
    ExpectPoint(pts[0], 0, 0, 0);
    ExpectPoint(pts[1], 1, 0, 0);
    ExpectPoint(pts[2], 1 + std::sqrt(0.5), 1 - std::sqrt(0.5), 0);
    ExpectPoint(pts[3], 2, 1, 0);

    CSBPolygon arcOnly(SBCoordinatePlane(0));
    arcOnly.m_Vertices.Add(CSBDPunkt(1, 0, 0, kQuarter));
    arcOnly.m_Vertices.Add(CSBDPunkt(2, 1, 0, 0));
    CSBPunktArray arcPts;
    ASSERT_EQ(arcOnly.Polygonize(arcPts, 8), 3);
    ExpectPoint(arcPts[0], 1, 0, 0);  // turned to run from the first vertex
    ExpectPoint(arcPts[2], 2, 1, 0);

    CSBPunktArray one;
    ASSERT_EQ(poly.Polygonize(one, -1), 3);  // one chord for each arc
}

TEST(CSBPolygon, PolygonizeOfTiltedPlaneGivesGlobalPoints)
{
    CSBPolygon poly(CSBEbene(CSBVektor(0, 0, 5), CSBVektor(0, 1, 0), CSBVektor(0, 0, 1)));
    poly.m_Vertices.Add(CSBDPunkt(0, 0, 0, 0));
    poly.m_Vertices.Add(CSBDPunkt(2, 3, 0, 0));
    CSBPunktArray pts;
    ASSERT_EQ(poly.Polygonize(pts, 8), 2);
    ExpectPoint(pts[1], 0, 2, 8);
}

TEST(CSBPolygon, DegeneratePolygonsGiveNothing)
{
    CSBPunktArray pts;
    CSBPolygon single(SBCoordinatePlane(0));
    single.m_Vertices.Add(CSBDPunkt(1, 1, 0, 0));
    EXPECT_EQ(single.Polygonize(pts, 8), 0);
    CSBPolygon noPlane;
    noPlane.m_Vertices.Add(CSBDPunkt(0, 0, 0, 0));
    noPlane.m_Vertices.Add(CSBDPunkt(1, 0, 0, 0));
    EXPECT_EQ(noPlane.Polygonize(pts, 8), 0);
    EXPECT_EQ(pts.GetSize(), 0);
    CSBGerade out;
    EXPECT_EQ(noPlane.NearestEdge(CSBPunkt(), out), 0);
    EXPECT_EQ(single.ExtendLine(CSBGerade(CSBPunkt(), CSBPunkt(1, 0, 0)), true, out), 0);
}

TEST(CSBPolygon, NearestEdge)
{
    CSBPolygon poly(SBCoordinatePlane(0));
    poly.m_Vertices.Add(CSBDPunkt(0, 0, 0, 0));
    poly.m_Vertices.Add(CSBDPunkt(4, 0, 0, 0));
    poly.m_Vertices.Add(CSBDPunkt(4, 3, 0, 0));
    CSBGerade out;
    ASSERT_EQ(poly.NearestEdge(CSBPunkt(3, 1, 0), out), 1);  // 1 from both: the first wins
    ExpectPoint(out.GetEndPoint(), 4, 0, 0);
    ASSERT_EQ(poly.NearestEdge(CSBPunkt(3.5, 2, 0), out), 1);
    ExpectPoint(out.GetStartPoint(), 4, 0, 0);
    // Feet outside every segment: no edge.
    EXPECT_EQ(poly.NearestEdge(CSBPunkt(-1, -1, 0), out), 0);
    // Arc edges are skipped.
    poly.m_Vertices[0].m_dValue = 0.3;
    ASSERT_EQ(poly.NearestEdge(CSBPunkt(1, 0.5, 0), out), 1);
    ExpectPoint(out.GetStartPoint(), 4, 0, 0);
}

TEST(CSBPolygon, ExtendLineToTheNearestEdge)
{
    // A chain around the segment: a wall at x = 5, one at x = 3, and an arc edge.
    CSBPolygon poly(SBCoordinatePlane(0));
    poly.m_Vertices.Add(CSBDPunkt(5, -2, 0, 0));
    poly.m_Vertices.Add(CSBDPunkt(5, 2, 0, 0));
    poly.m_Vertices.Add(CSBDPunkt(3, 2, 0, 0));
    poly.m_Vertices.Add(CSBDPunkt(3, 0.5, 0, 0));
    const CSBGerade l(CSBPunkt(0, 0, 0), CSBPunkt(1, 0, 0));
    CSBGerade out;
    ASSERT_EQ(poly.ExtendLine(l, true, out), 1);
    ExpectPoint(out.GetEndPoint(), 5, 0, 0);  // the x = 3 piece ends above y = 0
    poly.m_Vertices.Add(CSBDPunkt(3, -0.5, 0, 0));
    ASSERT_EQ(poly.ExtendLine(l, true, out), 1);
    ExpectPoint(out.GetEndPoint(), 3, 0, 0);
    EXPECT_EQ(poly.ExtendLine(l, false, out), 0);
}

TEST(CSBPolygon, CopyKeepsPlaneAndVertices)
{
    const CSBPolygon poly = LineThenQuarterArc();
    CSBPolygon copy(poly);
    EXPECT_EQ(copy.GetType(), SB_POLYGON);
    ASSERT_EQ(copy.m_Vertices.GetSize(), 3);
    EXPECT_EQ(copy.m_Vertices[1].m_dValue, kQuarter);
    CSBPolygon assigned;
    assigned = poly;
    EXPECT_FALSE(assigned.IsDegenerate());
    EXPECT_EQ(assigned.m_Vertices.GetSize(), 3);
}
