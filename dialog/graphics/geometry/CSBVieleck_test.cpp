/*
 * Checks the polygon area through its public interface: what validation keeps, reorders or
 * rejects, then point containment, then the global queries on a plane away from the origin, and
 * finally copying. Most outlines are given as local corner pairs through a helper, so the expected
 * values can be read directly in the plane's own coordinates.
 */
#include "CSBGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
void ExpectPoint(const CSBPunkt& p, double x, double y, double z, double eps = 1e-12)
{
    EXPECT_NEAR(p.m_dX, x, eps);
    EXPECT_NEAR(p.m_dY, y, eps);
    EXPECT_NEAR(p.m_dZ, z, eps);
}

CSBVieleck LocalArea(const std::vector<std::pair<double, double>>& corners, const CSBEbene& plane = SBCoordinatePlane(0))
{
    std::vector<double> u, v;
    for (const auto& c : corners)
    {
        u.push_back(c.first);
        v.push_back(c.second);
    }
    return CSBVieleck(plane, u.data(), v.data(), static_cast<int>(corners.size()));
}
}

TEST(CSBVieleck, ClockwiseSquareIsStoredCounterClockwise)
{
    // The corners come in clockwise with area -4. Reversal makes the last one, (2, 0), corner 0
    // and the first one corner 3.
    const CSBVieleck sq = LocalArea({{0, 0}, {0, 2}, {2, 2}, {2, 0}});
    ASSERT_FALSE(sq.IsEmpty());
    EXPECT_EQ(sq.m_bValid, 1);
    EXPECT_DOUBLE_EQ(sq.GetSignedArea(), 4.0);
    ExpectPoint(sq.GetLocalPoint(0), 2, 0, 0);
    ExpectPoint(sq.GetLocalPoint(3), 0, 0, 0);
    ExpectPoint(sq.GetLocalPoint(4), 2, 0, 0);  // the count wraps to corner 0
    ExpectPoint(sq.GetCentroid(), 1, 1, 0);
}

TEST(CSBVieleck, RepeatedCornersAreDropped)
{
    // Six corners become four: the doubled (2, 0) goes, and so does the last (0, 0), which equals
    // corner 0.
    const CSBVieleck sq = LocalArea({{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}});
    EXPECT_FALSE(sq.IsEmpty());
    EXPECT_EQ(sq.GetPointCount(), 4);
    // Dropping the repeats leaves two corners, which have no area, so the centroid falls back to
    // the default point.
    const CSBVieleck two = LocalArea({{0, 0}, {1, 1}, {1, 1}, {0, 0}});
    EXPECT_TRUE(two.IsEmpty());
    ExpectPoint(two.GetCentroid(), 0, 0, 0);
}

struct InvalidCase
{
    const char* name;
    std::vector<std::pair<double, double>> corners;
};

TEST(CSBVieleck, InvalidOutlines)
{
    // The bow-tie's first and third edges cross at (1, 1). With three collinear corners the
    // closing edge runs back over the first one. In the touching case the corner (2, 0) lies in
    // the middle of the first edge.
    const InvalidCase cases[] = {
        {"bow-tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}},
        {"edge back over the previous one", {{0, 0}, {3, 0}, {1, 0}, {1, 2}}},
        {"three collinear corners", {{0, 0}, {1, 1}, {2, 2}}},
        {"corner touching an edge", {{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}},
        {"two corners", {{0, 0}, {1, 0}}},
    };
    for (const auto& c : cases)
    {
        const CSBVieleck area = LocalArea(c.corners);
        EXPECT_TRUE(area.IsEmpty()) << c.name;
        EXPECT_EQ(area.ContainsLocal(0.5, 0.1), 0) << c.name;
    }
    // A straight corner in the middle of a side is allowed.
    EXPECT_FALSE(LocalArea({{0, 0}, {1, 0}, {2, 0}, {2, 2}}).IsEmpty());
    // So is a degenerate plane not.
    EXPECT_TRUE(LocalArea({{0, 0}, {1, 0}, {1, 1}}, SBNullPlane()).IsEmpty());
}

struct InsideCase
{
    double u, v;
    int expected;
};

TEST(CSBVieleck, ContainsLocalByWinding)
{
    // An L shape: the square 0…4 without its upper right quarter 2…4 × 2…4.
    const CSBVieleck l = LocalArea({{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}});
    ASSERT_FALSE(l.IsEmpty());
    // Edge points and corners are expected to count as inside. For (4, 3) the corners with u = 4
    // fall into the lower left quadrant, so the quarter turns are one forward and one back, in sum
    // 0.
    const InsideCase cases[] = {
        {1, 1, 1},   {3, 1, 1},  {1, 3, 1},  // inside
        {3, 3, 0},                           // in the notch
        {2, 3, 1},   {3, 2, 1},              // on the edges of the notch
        {4, 0, 1},   {0, 4, 1},              // corners
        {5, 1, 0},   {-1, 2, 0}, {1, -0.5, 0}, {2, 5, 0},
        {4, 3, 0},                           // beside a corner, on the line of an edge
    };
    for (const auto& c : cases)
        EXPECT_EQ(l.ContainsLocal(c.u, c.v), c.expected) << c.u << "," << c.v;
}

TEST(CSBVieleck, GlobalQuestionsOnATiltedPlane)
{
    // The plane x = 1 with local axes y and z.
    const CSBEbene plane(CSBVektor(1, 0, 0), CSBVektor(0, 1, 0), CSBVektor(0, 0, 1));
    CSBPunktArray corners;
    corners.Add(CSBPunkt(1, 0, 0));
    corners.Add(CSBPunkt(1, 3, 0));
    corners.Add(CSBPunkt(1, 3, 3));
    corners.Add(CSBPunkt(7, 0, 3));  // off the plane: projected onto it
    const CSBVieleck area(plane, corners);
    ASSERT_FALSE(area.IsEmpty());
    ExpectPoint(area.GetPoint(3), 1, 0, 3);
    EXPECT_EQ(area.Contains(CSBPunkt(1, 1, 1)), 1);
    EXPECT_EQ(area.Contains(CSBPunkt(1.5, 1, 1)), 0);  // not in the plane
    EXPECT_TRUE(CSBPunkt(1, 2, 2).IsInside(area));
    ExpectPoint(area.GetCentroid(), 1, 1.5, 1.5);

    double t = -1;
    // The point lies halfway along the edge from (1, 3, 0) to (1, 3, 3), hence 0.5; the starting
    // value of -1 shows that the parameter was written.
    EXPECT_EQ(area.IsOnBoundary(CSBPunkt(1, 3, 1.5), &t), 1);
    EXPECT_NEAR(t, 0.5, 1e-12);
    EXPECT_EQ(area.IsOnBoundary(CSBPunkt(1, 1, 1)), 0);

    // A diagonal through two corners meets four edges there: two points remain.
    CSBPunktArray hits;
    // The line is given only from (1, 0, 0) to (1, 1, 1) but counts beyond its end points, so it
    // also reaches the corner (1, 3, 3).
    EXPECT_EQ(area.IntersectLine(CSBGerade(CSBPunkt(1, 0, 0), CSBPunkt(1, 1, 1)), hits), 2);
    // The line y = 5 meets only the extensions of two edges. The array still holds two points from
    // the call before, so the size check shows that it is emptied.
    EXPECT_EQ(area.IntersectLine(CSBGerade(CSBPunkt(1, 5, 0), CSBPunkt(1, 5, 1)), hits), 0);
    EXPECT_EQ(hits.GetSize(), 0);
}

TEST(CSBVieleck, CopiesAreValidatedAgain)
{
    // These corners run clockwise, so the source is already reversed when it is copied.
    CSBPunkt pts[4] = {CSBPunkt(0, 0, 0), CSBPunkt(0, 1, 0), CSBPunkt(1, 1, 0), CSBPunkt(1, 0, 0)};
    const CSBVieleck area(SBCoordinatePlane(0), pts, 4);
    const CSBVieleck copy(area);
    EXPECT_EQ(copy.GetType(), SB_VIELECK);
    EXPECT_FALSE(copy.IsEmpty());
    EXPECT_EQ(copy.GetPointCount(), 4);
    CSBVieleck assigned;
    EXPECT_TRUE(assigned.IsEmpty());
    assigned = area;
    EXPECT_EQ(assigned.ContainsLocal(0.5, 0.5), 1);
}
