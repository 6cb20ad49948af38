/*
 * Checks the plane class on small cases whose results can be worked out by hand. The tests go from
 * the local frame and the oblique parameters through degenerate planes, lines, merging and
 * sections to angles and transformations. They look at the return code as well as the output,
 * because 0 is how a plane reports that there is no result. Several use the shared XY plane, where
 * the height is simply z.
 */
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
}

TEST(CSBEbene, LocalFrameOfTheXYPlane)
{
    // With unit axes at right angles the oblique parameters equal local x and y, so both paths
    // must give 2 and 3.
    const CSBEbene e(CSBPunkt(0, 0, 0), CSBPunkt(1, 0, 0), CSBPunkt(0, 1, 0));
    CSBPunkt local;
    ASSERT_EQ(e.GlobalToLocal(CSBPunkt(2, 3, 5), local), 1);
    ExpectPoint(local, 2, 3, 5);
    double u = 0, v = 0;
    EXPECT_EQ(e.GetAxisParameters(CSBPunkt(2, 3, 0), u, v), 1);
    EXPECT_DOUBLE_EQ(u, 2.0);
    EXPECT_DOUBLE_EQ(v, 3.0);
    EXPECT_EQ(e.GetAxisParameters(CSBPunkt(2, 3, 5), u, v), 0);  // off the plane
}

TEST(CSBEbene, ObliqueAxesAgainstTheOrthonormalFrame)
{
    // The vector overload is meant here: (1,1,0) is the second axis, not a third point. PointAt(1,
    // 1) is thus (1,0,0) + (1,1,0) = (2,1,0).
    const CSBEbene e(CSBVektor(0, 0, 0), CSBVektor(1, 0, 0), CSBVektor(1, 1, 0));
    ExpectPoint(e.PointAt(1, 1), 2, 1, 0);
    // The local y axis is (0, 1, 0), not the second axis.
    EXPECT_NEAR(e.m_ToGlobal.m_dM[0][1], 0.0, 1e-15);
    EXPECT_NEAR(e.m_ToGlobal.m_dM[1][1], 1.0, 1e-15);
    double u = 0, v = 0;
    EXPECT_EQ(e.GetAxisParameters(CSBPunkt(2, 1, 0), u, v), 1);
    EXPECT_NEAR(u, 1.0, 1e-12);
    EXPECT_NEAR(v, 1.0, 1e-12);
}

TEST(CSBEbene, TiltedPlaneRoundTrip)
{
    // The point overload gives the axes (1,1,0) and (0,0,2), neither along a single horizontal
    // coordinate direction nor both of unit length, so a missing normalisation would show up.
    const CSBEbene e(CSBPunkt(1, 2, 3), CSBPunkt(2, 3, 3), CSBPunkt(1, 2, 5));
    const CSBPunkt g(4, -1, 7);
    CSBPunkt local, back;
    ASSERT_EQ(e.GlobalToLocal(g, local), 1);
    ASSERT_EQ(e.LocalToGlobal(local, back), 1);
    ExpectPoint(back, 4, -1, 7);
    // Local x lies along axis 1: (1, 1, 0)/√2; the signed distance is along (1,1,0)×(0,0,2).
    EXPECT_NEAR(local.m_dX, ((4 - 1) + (-1 - 2)) / std::sqrt(2.0), 1e-12);
    double h = 0;
    ASSERT_EQ(e.Distance(g, h), 1);
    EXPECT_NEAR(h, local.m_dZ, 1e-15);
    // The unit normal is (1,-1,0)/√2 and g lies (3,-3,4) from the origin, so h = 6/√2 ≈ 4.243.
    EXPECT_NEAR(h, ((4 - 1) - (-1 - 2)) / std::sqrt(2.0), 1e-12);
}

TEST(CSBEbene, DegeneratePlaneRefusesEveryConversion)
{
    // Both axes have a length but the same direction, so they span no plane.
    const CSBEbene e(CSBVektor(0, 0, 0), CSBVektor(1, 0, 0), CSBVektor(2, 0, 0));
    EXPECT_TRUE(e.IsDegenerate());
    CSBPunkt p(1, 1, 1);
    double u, v, h;
    EXPECT_EQ(e.GlobalToLocal(p), 0);
    EXPECT_EQ(e.LocalToGlobal(p), 0);
    // The refused in-place conversions must not have touched the point.
    ExpectPoint(p, 1, 1, 1);
    EXPECT_EQ(e.GetAxisParameters(p, u, v), 0);
    EXPECT_EQ(e.Distance(p, h), 0);
    CSBPunkt s;
    // This segment passes through the plane's origin, so the refusal comes from the degenerate
    // axes and not from a miss.
    EXPECT_EQ(e.Intersect(Segment(0, 0, -1, 0, 0, 1), s), 0);
    EXPECT_TRUE(SBNullPlane().IsDegenerate());
    EXPECT_TRUE(CSBEbene(CSBVektor(), CSBVektor(1, 0, 0), CSBVektor()).IsDegenerate());
}

TEST(CSBEbene, LinesAgainstThePlane)
{
    const CSBEbene& xy = SBCoordinatePlane(0);
    CSBPunkt s;
    EXPECT_EQ(xy.Intersect(Segment(1, 2, 3, 2, 3, 1), s), 1);  // z = 3 − 2t = 0 at t = 1.5
    ExpectPoint(s, 2.5, 3.5, 0);
    // Parallel to the plane: no intersection, the distance is the signed one of its point.
    const CSBGerade above = Segment(0, 0, -2, 1, 1, -2);
    EXPECT_EQ(xy.Intersect(above, s), 0);
    double d = 0;
    EXPECT_EQ(xy.Distance(above, d), 1);
    EXPECT_DOUBLE_EQ(d, -2.0);
    // z runs from -2 to 1 and is zero at t = 2/3; a line that meets the plane has distance 0,
    // whatever the height of its start.
    EXPECT_EQ(xy.Distance(Segment(0, 0, -2, 1, 1, 1), d), 1);
    EXPECT_EQ(d, 0.0);

    CSBGerade perp;
    EXPECT_EQ(xy.Perpendicular(CSBPunkt(1, 2, 5), perp), 1);
    // The perpendicular starts at the given point and ends at its foot in the plane.
    ExpectPoint(perp.GetEndPoint(), 1, 2, 0);
    EXPECT_EQ(xy.NormalAt(2, 3, perp), 1);
    ExpectPoint(perp.GetStartPoint(), 2, 3, 0);
    ExpectPoint(perp.m_Direction, 0, 0, 1);

    CSBGerade flat;
    EXPECT_EQ(xy.ProjectLine(Segment(1, 1, 4, 3, 1, -4), flat), 1);
    ExpectPoint(flat.GetStartPoint(), 1, 1, 0);
    ExpectPoint(flat.GetEndPoint(), 3, 1, 0);
    EXPECT_EQ(xy.ProjectLine(Segment(1, 1, 4, 1, 1, -4), flat), 0);  // vertical: projects to a point

    double angle = 0;
    // The direction has length √(3 + 1) = 2 and rises by 1, so the angle is asin(1/2) = π/6.
    EXPECT_EQ(xy.AngleTo(Segment(0, 0, 0, std::sqrt(3.0), 0, 1), angle), 1);
    EXPECT_NEAR(angle, SB_PI / 6, 1e-12);
    EXPECT_EQ(xy.AngleTo(above, angle), 1);
    EXPECT_EQ(angle, 0.0);
}

struct SideCase
{
    CSBPunkt p1, p2;
    int expected;
};

TEST(CSBEbene, IsSameSide)
{
    const CSBEbene& xy = SBCoordinatePlane(0);
    const SideCase cases[] = {
        {{0, 0, 1}, {1, 1, -1}, 0},  // opposite sides
        {{0, 0, 0}, {1, 1, 2}, 0},   // an end in the plane
        {{0, 0, 1}, {1, 1, 2}, 1},   // one side
        {{0, 0, 1}, {5, 1, 1}, 1},   // parallel to the plane
        {{0, 0, 1}, {0, 0, 1}, 1},   // no segment at all
    };
    // In the last two cases Intersect finds no point, once because the line is parallel and once
    // because two equal points give no line; both count as the same side.
    for (const auto& c : cases)
        EXPECT_EQ(xy.IsSameSide(c.p1, c.p2), c.expected);
}

TEST(CSBEbene, MergeLines)
{
    const CSBEbene& xy = SBCoordinatePlane(0);
    CSBGeradeArray lines;
    lines.Add(Segment(0, 0, 0, 1, 0, 0));
    lines.Add(Segment(1, 0, 0, 2, 0, 0));
    EXPECT_EQ(xy.MergeLines(lines), 1);
    ASSERT_EQ(lines.GetSize(), 1);
    ExpectPoint(lines[0].GetStartPoint(), 0, 0, 0);
    ExpectPoint(lines[0].GetEndPoint(), 2, 0, 0);

    // The gap from 1 to 2 keeps these apart: the joined line would be 3 long, more than 1 + 1.
    CSBGeradeArray apart;
    apart.Add(Segment(0, 0, 0, 1, 0, 0));
    apart.Add(Segment(2, 0, 0, 3, 0, 0));
    EXPECT_EQ(xy.MergeLines(apart), 1);
    EXPECT_EQ(apart.GetSize(), 2);

    // Lines off the plane are projected first; a chain of three touching pieces becomes one.
    CSBGeradeArray chain;
    // The order makes the merge start at the far end. The piece 0..1 is passed over twice, against
    // 2..3 and 1.5..3, and fits only once the line has grown to 1..3.
    chain.Add(Segment(2, 0, 5, 3, 0, 5));
    chain.Add(Segment(0, 0, 0, 1, 0, 0));
    chain.Add(Segment(1.5, 0, -1, 2, 0, -1));
    chain.Add(Segment(1, 0, 0, 1.5, 0, 0));
    EXPECT_EQ(xy.MergeLines(chain), 1);
    ASSERT_EQ(chain.GetSize(), 1);
    EXPECT_NEAR(chain[0].Length(), 3.0, 1e-12);
    // A degenerate plane refuses before it projects or joins anything.
    EXPECT_EQ(SBNullPlane().MergeLines(chain), 0);
}

TEST(CSBEbene, SectionLineCollectsOnlyEdgesThatMeetThePlane)
{
    // The parallelogram (0,0,0)…(2,2,0) cut by the plane x = 1.5, which is parallel to the two
    // edges along y: only the two edges along x give points, none falls back to the origin.
    const CSBEbene e(CSBVektor(0, 0, 0), CSBVektor(2, 0, 0), CSBVektor(0, 2, 0));
    const CSBEbene cut(2, CSBPunkt(1.5, 0, 0));
    CSBGerade out;
    ASSERT_EQ(e.GetSectionLine(cut, out), 1);
    ExpectPoint(out.GetStartPoint(), 1.5, 0, 0);
    ExpectPoint(out.GetEndPoint(), 1.5, 2, 0);

    // A plane parallel to the parallelogram meets none of its edges.
    const CSBEbene parallel(0, CSBPunkt(0, 0, 1));
    EXPECT_EQ(e.GetSectionLine(parallel, out), 0);

    // Four meeting points: the two on their own edges win.
    const CSBEbene diagonal(CSBVektor(0.5, 0, 0), CSBVektor(0, 0, 1), CSBVektor(1, 1, 0));
    // The cutting plane is x - y = 0.5. It meets the endless edge lines at (0.5,0), (0,-0.5),
    // (2,1.5) and (2.5,2); the second and the last lie beyond their edges and drop out.
    ASSERT_EQ(e.GetSectionLine(diagonal, out), 1);
    ExpectPoint(out.GetStartPoint(), 0.5, 0, 0);
    ExpectPoint(out.GetEndPoint(), 2, 1.5, 0);
}

TEST(CSBEbene, ParallelTrace)
{
    const CSBEbene& xy = SBCoordinatePlane(0);
    // The roof's origin (5,5,5) plays no part. Its axes, set off from the XY origin, end at
    // (1,0,0) and (0,1,1), and the line through these meets z = 0 at (1,0,0).
    const CSBEbene roof(CSBVektor(5, 5, 5), CSBVektor(1, 0, 0), CSBVektor(0, 1, 1));
    CSBGerade out;
    ASSERT_EQ(xy.GetParallelTrace(roof, out), 1);
    ExpectPoint(out.GetStartPoint(), 0, 0, 0);
    ExpectPoint(out.GetEndPoint(), 1, 0, 0);  // the trace runs along the roof's horizontal
    // Both shifted axis ends lie in the XY plane, which marks the planes as parallel.
    EXPECT_EQ(xy.GetParallelTrace(CSBEbene(0, CSBPunkt(0, 0, 3)), out), 0);
}

struct AngleToCase
{
    CSBVektor a1, a2;
    double expected;
};

TEST(CSBEbene, AngleBetweenPlanes)
{
    const CSBEbene& xy = SBCoordinatePlane(0);
    // In the last case the normal is (1,0,0) × (0,1,1) = (0,-1,1), which is π/4 from z; the added
    // quarter turn makes 3π/4.
    const AngleToCase cases[] = {
        {{1, 0, 0}, {0, 1, 0}, -SB_PI / 2},  // parallel, normals the same way
        {{0, 1, 0}, {1, 0, 0}, SB_PI / 2},   // parallel, normals opposite
        {{1, 0, 0}, {0, 0, 1}, SB_PI},       // perpendicular: θ = π/2
        {{1, 0, 0}, {0, 1, 1}, 3 * SB_PI / 4},
    };
    for (const auto& c : cases)
    {
        double angle = 0;
        // The origin at height 4 must have no influence, since only the normals enter the angle.
        ASSERT_EQ(xy.AngleTo(CSBEbene(CSBVektor(0, 0, 4), c.a1, c.a2), angle), 1);
        EXPECT_NEAR(angle, c.expected, 1e-12);
    }
}

TEST(CSBEbene, CoordinatePlanesAndTransforms)
{
    CSBGerade n;
    CSBEbene zx(1, CSBPunkt(1, 2, 3));
    ASSERT_EQ(zx.NormalAt(0, 0, n), 1);
    // The ZX plane takes Z as its first axis, so its normal is Z × X = +Y.
    ExpectPoint(n.m_Direction, 0, 1, 0);
    CSBEbene yz(2, CSBPunkt());
    ASSERT_EQ(yz.NormalAt(0, 0, n), 1);
    ExpectPoint(n.m_Direction, 1, 0, 0);

    CSBEbene e(0, CSBPunkt());
    EXPECT_EQ(e.Translate(1, 2, 3), 1);
    ExpectPoint(e.m_Origin, 1, 2, 3);
    EXPECT_EQ(e.Rotate(0, 0, SB_PI / 2), 1);
    // The rotation is about the global origin, so the plane's origin moves as well: (1,2,3) turns
    // to (-2,1,3).
    ExpectPoint(e.m_Origin, -2, 1, 3);
    ExpectPoint(e.m_Axis1, 0, 1, 0);
    EXPECT_EQ(e.Scale(2, 1, 1), 1);
    ExpectPoint(e.m_Origin, -4, 1, 3);
    // After the quarter turn the second axis was (-1,0,0); doubling x stretches it to (-2,0,0), so
    // axes do not keep their length.
    ExpectPoint(e.m_Axis2, -2, 0, 0);

    CSBGeradeArray edges;
    // This leftover line must be gone afterwards, which the count of 4 shows.
    edges.Add(Segment(9, 9, 9, 8, 8, 8));
    EXPECT_EQ(CSBEbene(CSBVektor(), CSBVektor(1, 0, 0), CSBVektor(0, 2, 0)).GetEdges(edges), 1);
    ASSERT_EQ(edges.GetSize(), 4);
    // The last edge runs from the end of the second axis to the corner opposite the origin.
    ExpectPoint(edges[3].GetStartPoint(), 0, 2, 0);
    ExpectPoint(edges[3].GetEndPoint(), 1, 2, 0);
}
