/*
 * Checks the in-place transforms, the polygon comparisons and the conversions with the geometry
 * kernel on points whose results can be worked out by hand. Small helpers build points with a
 * default tolerance and compare coordinates within a narrow margin; plain equality is kept for
 * values that must come out exactly. Several tests pass one list through a chain of calls, so an
 * expected value often depends on the calls before it, and inserting a call in between changes
 * what follows.
 */
#include "toolbox_pointlist.h"

#include "CSBGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// XYZ takes its tolerance first; here it comes last with a default, so a test names it only where
// it matters.
XYZ P(double x, double y, double z, double tol = 0.0001) { return XYZ{tol, x, y, z}; }

// The margin takes up the rounding of sine and cosine: cos(π/2) comes out near 6e-17 and not as 0.
void ExpectXY(const XY& p, double x, double y, double eps = 1e-12)
{
    EXPECT_NEAR(p.x, x, eps);
    EXPECT_NEAR(p.y, y, eps);
}

void ExpectXYZ(const XYZ& p, double x, double y, double z, double eps = 1e-12)
{
    EXPECT_NEAR(p.x, x, eps);
    EXPECT_NEAR(p.y, y, eps);
    EXPECT_NEAR(p.z, z, eps);
}

// The unit square in the plane z = 0, counter-clockwise from the origin.
const XYZVector kSquare = {P(0, 0, 0), P(1, 0, 0), P(1, 1, 0), P(0, 1, 0)};
}

TEST(PointList, Translate)
{
    XYVector pts = {{1, 2}, {3, 4}};
    TranslatePoints2D(pts, 0.0, 0.0);
    // A negative zero is no movement either.
    TranslatePoints2D(pts, -0.0, 0.0);
    ExpectXY(pts[0], 1, 2);
    TranslatePoints2D(pts, 1, -1);
    ExpectXY(pts[1], 4, 3);

    XY arr[2] = {{0, 0}, {1, 1}};
    TranslatePointArray(arr, 2, 2, 3);
    ExpectXY(arr[1], 3, 4);

    XYZVector p3 = {P(1, 1, 1, 0.5)};
    TranslatePoints(p3, 1, 2, 3);
    ExpectXYZ(p3[0], 2, 3, 4);
    EXPECT_EQ(p3[0].tol, 0.5);  // the tolerance stays
    // Starts from the (2, 3, 4) of the call before, so the opposite offset ends at the origin.
    TranslatePoints(p3, P(-2, -3, -4));
    ExpectXYZ(p3[0], 0, 0, 0);
    XYZ a3[1] = {P(1, 2, 3)};
    TranslatePointArray3D(a3, 1, 0, 0, 1);
    ExpectXYZ(a3[0], 1, 2, 4);
}

TEST(PointList, RotateInThePlane)
{
    XYVector pts = {{2, 0}};
    // Seen from the centre (1, 0) the point lies at (1, 0); it turns to (0, 1) and ends at (1, 1).
    RotatePoints(pts, 1, 0, SB_PI / 2);
    ExpectXY(pts[0], 1, 1);
    XYVector same = {{2, 0}};
    RotatePoints(same, 1, 0, 0.0);
    EXPECT_EQ(same[0].x, 2.0);

    XY arr[1] = {{1, 0}};
    RotatePointArray(arr, 1, 0, 0, SB_PI);
    ExpectXY(arr[0], -1, 0);

    // About the origin by π/2, then moved by (10, 0): (1, 0) → (0, 1) → (10, 1).
    XYVector moved = {{1, 0}};
    RotateAndMovePoints(moved, SB_PI / 2, 10, 0);
    ExpectXY(moved[0], 10, 1);
    XY marr[1] = {{0, 2}};
    // (0, 2) turned clockwise by π/2 gives (2, 0), and the move by (0, 1) then gives (2, 1).
    RotateAndMovePointArray(marr, 1, -SB_PI / 2, 0, 1);
    ExpectXY(marr[0], 2, 1);
}

TEST(PointList, RotateInSpaceXThenYThenZ)
{
    // (0,1,0) about x by π/2 → (0,0,1); about y by π/2 → (1,0,0); about z by π/2 → (0,1,0).
    // Taken the other way round (z first) the point would end at (0,−1,0).
    XYZ pts[2] = {P(0, 1, 0, 0.5), P(1, 0, 0, 0.5)};
    RotatePoints3D(pts, 2, SB_PI / 2, SB_PI / 2, SB_PI / 2);
    EXPECT_EQ(pts[0].x, 0.0);  // snapped exactly
    EXPECT_EQ(pts[0].y, 1.0);
    EXPECT_EQ(pts[0].z, 0.0);
    EXPECT_EQ(pts[0].tol, 0.0001);
    // (1,0,0): x keeps it; y by π/2 → (0,0,−1); z keeps it.
    ExpectXYZ(pts[1], 0, 0, -1);
}

TEST(PointList, ScaleAndMirror)
{
    XYVector pts = {{3, 1}};
    ScalePoints(pts, 1, 1, 2);
    ExpectXY(pts[0], 5, 1);
    ScalePoints(pts, 1, 1, -1);  // reflected through the centre
    ExpectXY(pts[0], -3, 1);
    ScalePointsXY(pts, 0, 0, 2, 3);
    ExpectXY(pts[0], -6, 3);

    XYZVector p3 = {P(2, 3, 4, 0.25)};
    // Each coordinate scales from the centre by its own factor: 1 + 1·2 = 3, 1 + 2·3 = 7, 1 + 3·4
    // = 13.
    ScalePoints3D(p3, 1, 1, 1, 2, 3, 4);
    ExpectXYZ(p3[0], 3, 7, 13);
    EXPECT_EQ(p3[0].tol, 0.25);
    ScalePoints3D(p3, P(0, 0, 0), P(1, 1, 0.5));
    ExpectXYZ(p3[0], 3, 7, 6.5);

    XYVector m = {{3, 2}};
    MirrorPoints(m, 10, 4, false, true);  // about x = a/2: 3 → 7
    ExpectXY(m[0], 7, 2);
    // About y = 4/2 = 2, where the point already lies, so it stays.
    MirrorPoints(m, 10, 4, true, false);
    ExpectXY(m[0], 7, 2);
    XY arr[1] = {{1, 1}};
    MirrorPointArray(arr, 1, 0, 0, true, true);
    ExpectXY(arr[0], -1, -1);
}

TEST(PointList, IsSamePolygon)
{
    // The same square from another corner in the opposite direction.
    const XYZVector other = {P(1, 1, 0), P(1, 0, 0), P(0, 0, 0), P(0, 1, 0)};
    // Read backwards from its third point, the other list gives the corners of kSquare in order.
    EXPECT_TRUE(IsSamePolygon(kSquare, other));
    EXPECT_TRUE(IsSamePolygon(kSquare, {P(1, 0, 0), P(1, 1, 0), P(0, 1, 0), P(0, 0, 0)}));
    EXPECT_FALSE(IsSamePolygon(kSquare, {P(0, 0, 0), P(1, 1, 0), P(1, 0, 0), P(0, 1, 0)}));  // bow-tie order
    EXPECT_FALSE(IsSamePolygon(kSquare, {P(0, 0, 0), P(1, 0, 0), P(1, 1, 0)}));
    // Two points make no polygon, even when both lists are identical.
    EXPECT_FALSE(IsSamePolygon({P(0, 0, 0), P(1, 0, 0)}, {P(0, 0, 0), P(1, 0, 0)}));
    // Within the tolerance of the first list; exactly the tolerance does not match.
    const XYZVector close = {P(0.00005, 0, 0), P(1, 0, 0), P(1, 1, 0), P(0, 1, 0)};
    EXPECT_TRUE(IsSamePolygon(kSquare, close));
    const XYZVector a = {P(0, 0, 0, 0.5), P(1, 0, 0, 0.5), P(1, 1, 0, 0.5)};
    const XYZVector b = {P(0.5, 0, 0), P(1, 0, 0), P(1, 1, 0)};
    // 0.5 has an exact binary value, so the distance equals the tolerance and the strict
    // comparison fails.
    EXPECT_FALSE(IsSamePolygon(a, b));
    const XYZVector c = {P(0.25, 0, 0), P(1, 0, 0), P(1, 1, 0)};
    // The points of c carry 0.0001, so a match at a distance of 0.25 shows that the first list's
    // tolerance decides.
    EXPECT_TRUE(IsSamePolygon(a, c));
}

TEST(PointList, Coplanarity)
{
    const XYZVector lifted = {P(2, 2, 0), P(3, 5, 0)};
    EXPECT_TRUE(ArePointListsCoplanar(kSquare, lifted));
    EXPECT_FALSE(ArePointListsCoplanar(kSquare, {P(2, 2, 0.01)}));
    EXPECT_TRUE(ArePointListsCoplanar(lifted, kSquare));  // the plane of the second list
    // Neither list has the three points a plane needs, so the answer is false although the four
    // points lie in z = 0.
    EXPECT_FALSE(ArePointListsCoplanar({P(0, 0, 0), P(1, 0, 0)}, {P(0, 1, 0), P(1, 1, 0)}));
    EXPECT_TRUE(IsPointListPlanar(kSquare));
    EXPECT_TRUE(IsPointListPlanar({P(0, 0, 0), P(1, 0, 0), P(5, 5, 5)}));
    EXPECT_FALSE(IsPointListPlanar({P(0, 0, 0), P(1, 0, 0)}));
    EXPECT_FALSE(IsPointListPlanar({P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), P(0, 0, 1)}));
    // Collinear first points give no plane for the rest.
    EXPECT_FALSE(IsPointListPlanar({P(0, 0, 0), P(1, 0, 0), P(2, 0, 0), P(0, 1, 0)}));
}

TEST(PointList, ConversionsWithTheGeometryKernel)
{
    const CSBVieleck area = MakePolygonAreaFromPoints({P(0, 0, 1), P(2, 0, 1), P(2, 2, 1), P(0, 2, 1)});
    ASSERT_FALSE(area.IsEmpty());
    EXPECT_EQ(area.GetPointCount(), 4);
    EXPECT_EQ(area.Contains(CSBPunkt(1, 1, 1)), 1);
    EXPECT_TRUE(MakePolygonAreaFromPoints({P(0, 0, 0), P(1, 0, 0)}).IsEmpty());

    // The points are the base point and the base point plus each direction: (1, 2, 3) + (0, 0, 2)
    // = (1, 2, 5).
    const CSBEbene plane(CSBVektor(1, 2, 3), CSBVektor(1, 0, 0), CSBVektor(0, 0, 2));
    const XYZVector pp = PlaneToPoints(plane);
    ASSERT_EQ(pp.size(), 3u);
    ExpectXYZ(pp[1], 2, 2, 3);
    ExpectXYZ(pp[2], 1, 2, 5);
    EXPECT_EQ(pp[2].tol, 0.0001);

    const XYZVector lp = LineToPoints(CSBGerade(CSBPunkt(1, 1, 1), CSBPunkt(4, 5, 6)));
    ASSERT_EQ(lp.size(), 2u);
    ExpectXYZ(lp[1], 4, 5, 6);

    // A straight edge and a quarter arc: the arc becomes one chord.
    CSBPolygon poly(SBCoordinatePlane(0));
    poly.m_Vertices.Add(CSBDPunkt(0, 0, 0, 0));
    // tan(π/8) is the tangent of a quarter of the arc's angle π/2. It stands at the vertex where
    // the arc begins, so the arc runs from (1, 0) to (2, 1).
    poly.m_Vertices.Add(CSBDPunkt(1, 0, 0, std::tan(SB_PI / 8)));
    poly.m_Vertices.Add(CSBDPunkt(2, 1, 0, 0));
    const XYZVector corners = PolygonToPoints(poly);
    ASSERT_EQ(corners.size(), 3u);
    ExpectXYZ(corners[2], 2, 1, 0);
    EXPECT_TRUE(PolygonToPoints(CSBPolygon()).empty());
}
