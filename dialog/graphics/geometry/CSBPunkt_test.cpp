/*
 * Checks points, points with a value and vectors of the geometry kernel against hand-computed
 * numbers. The tests move from kind codes and tolerant comparison through arithmetic and vector
 * algebra to angles, turns and rotations in a plane, then to segment tests, projection and
 * sorting. Vectors go through the same coordinate check as points, since they are points by
 * inheritance. The plane tests take their reference planes from SBCoordinatePlane, where 0 is XY,
 * 1 is ZX and 2 is YZ.
 */
#include "CSBGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Much tighter than the kernel's own 1e-6, so an error that operator== would accept still fails
// here.
constexpr double kEps = 1e-12;

void ExpectPoint(const CSBPunkt& p, double x, double y, double z, double eps = kEps)
{
    EXPECT_NEAR(p.m_dX, x, eps);
    EXPECT_NEAR(p.m_dY, y, eps);
    EXPECT_NEAR(p.m_dZ, z, eps);
}
}

TEST(CSBPunkt, KindCodesOfEveryClass)
{
    EXPECT_EQ(CSBGeoObjekt().GetType(), 0);
    EXPECT_EQ(CSBPunkt().GetType(), 1);
    EXPECT_EQ(CSBDPunkt().GetType(), 2);
    EXPECT_EQ(CSBVektor().GetType(), 4);
    EXPECT_EQ(CSBGerade().GetType(), 5);
    EXPECT_EQ(CSBEbene().GetType(), 6);
    EXPECT_EQ(CSBPolygon().GetType(), 7);
    EXPECT_EQ(CSBFlaeche().GetType(), 8);
    EXPECT_EQ(CSBKreisbogen().GetType(), 9);
    EXPECT_EQ(CSBVieleck().GetType(), 11);
    // A point made from a vector is a point; assignment keeps each object's own kind.
    CSBPunkt p(CSBVektor(1, 2, 3));
    EXPECT_EQ(p.GetType(), 1);
    CSBVektor v;
    v = p;
    EXPECT_EQ(v.GetType(), 4);
}

TEST(CSBPunkt, EqualityIsPerComponentWithin1e6)
{
    const CSBPunkt a(1, 2, 3);
    // Two components are off by 0.9e-6, a distance of about 1.27e-6. Only a test per component
    // accepts this; a distance test against 1e-6 would not.
    EXPECT_TRUE(a == CSBPunkt(1 + 0.9e-6, 2 - 0.9e-6, 3));
    EXPECT_EQ(a.IsEqual(CSBPunkt(1, 2, 3 + 0.9e-6)), 1);
    EXPECT_FALSE(a == CSBPunkt(1, 2, 3 + 2e-6));
    EXPECT_TRUE(a != CSBPunkt(1 + 2e-6, 2, 3));
}

TEST(CSBPunkt, ArithmeticAndConversions)
{
    const CSBPunkt a(1, 2, 3), b(4, 5, 6);
    ExpectPoint(a + b, 5, 7, 9);
    ExpectPoint(b - a, 3, 3, 3);
    ExpectPoint(a * 2.0, 2, 4, 6);
    ExpectPoint(a * b, 4, 10, 18);
    const CSBVektor sum = a.Add(b);
    EXPECT_EQ(sum.GetType(), SB_VEKTOR);
    ExpectPoint(sum, 5, 7, 9);
    ExpectPoint(a.Scaled(-1), -1, -2, -3);
    CSBPunkt c(a);
    // Step by step: (5, 7, 9), then (4, 6, 8), then half of that.
    c += b;
    c -= CSBPunkt(1, 1, 1);
    c *= 0.5;
    ExpectPoint(c, 2, 3, 4);
    double xyz[3];
    c.GetCoordinates(xyz);
    EXPECT_EQ(xyz[1], 3.0);
    EXPECT_DOUBLE_EQ(CSBPunkt(3, 4, 12).Length(), 13.0);
    // The difference is (3, 3, 3), so the squares add up to 27.
    EXPECT_DOUBLE_EQ(a.Distance(b), std::sqrt(27.0));
}

TEST(CSBDPunkt, ValueTakesPartInEqualityAndSurvivesArithmetic)
{
    const CSBDPunkt a(1, 2, 3, 0.5);
    EXPECT_TRUE(a == CSBDPunkt(1, 2, 3, 0.5 + 0.5e-6));
    EXPECT_FALSE(a == CSBDPunkt(1, 2, 3, 0.6));
    // The right operand is a plain point without a value, so the sum keeps the 0.5 of the left
    // one.
    const CSBDPunkt b = a + CSBPunkt(1, 1, 1);
    ExpectPoint(b, 2, 3, 4);
    EXPECT_EQ(b.m_dValue, 0.5);
    CSBDPunkt c(a);
    c -= CSBPunkt(1, 2, 3);
    EXPECT_EQ(c.m_dValue, 0.5);
    ExpectPoint(c, 0, 0, 0);
}

TEST(CSBVektor, AlgebraAndLength)
{
    const CSBVektor x(1, 0, 0), y(0, 1, 0);
    ExpectPoint(x.Cross(y), 0, 0, 1);
    EXPECT_EQ(CSBVektor(1, 2, 3).Dot(CSBPunkt(4, 5, 6)), 32.0);
    // The argument scales the components before the length is taken: 0.5 · 5 = 2.5.
    EXPECT_DOUBLE_EQ(CSBVektor(3, 4, 0).Length(0.5), 2.5);
    EXPECT_DOUBLE_EQ(TripleProduct(x, y, CSBPunkt(0, 0, 1)), 1.0);

    CSBVektor v(3, 4, 0);
    // The old length is 5, so the factor is 2 / 5 = 0.4, which turns 3 into 1.2 and 4 into 1.6.
    EXPECT_EQ(v.SetLength(2.0), 1);
    ExpectPoint(v, 1.2, 1.6, 0);
    CSBVektor w(3, 4, 0);
    EXPECT_EQ(w.SetLength(1e-7), 0);  // too short a length: unchanged
    ExpectPoint(w, 3, 4, 0);
    // A length of 1e-7 lies below the tolerance, so the vector counts as zero and cannot be
    // stretched.
    CSBVektor z(1e-7, 0, 0);
    EXPECT_TRUE(z.IsZero());
    EXPECT_EQ(z.SetLength(1.0), 0);
}

TEST(CSBVektor, AxisParallelAndParallel)
{
    // The zero vector passes because the rule only asks for at least two negligible components.
    EXPECT_TRUE(CSBVektor().IsAxisParallel());
    EXPECT_TRUE(CSBVektor(0, 0, 5).IsAxisParallel());
    EXPECT_FALSE(CSBVektor(1, 1, 0).IsAxisParallel());

    double t = 0;
    EXPECT_EQ(CSBVektor(1, 2, 3).IsParallel(CSBPunkt(-2, -4, -6), t), 1);
    // t is the factor on the object itself: (-2, -4, -6) = -2 · (1, 2, 3).
    EXPECT_DOUBLE_EQ(t, -2.0);
    EXPECT_EQ(CSBVektor(0, 0, 2).IsParallel(CSBPunkt(0, 0, 3), t), 1);  // t from z
    EXPECT_DOUBLE_EQ(t, 1.5);
    // x gives t = 2, which predicts z = 6. The miss of 0.01 is too large for the fixed tolerance
    // but within the 0.1 of the next call.
    EXPECT_EQ(CSBVektor(1, 2, 3).IsParallel(CSBPunkt(2, 4, 6.01), t), 0);
    EXPECT_EQ(CSBVektor(1, 2, 3).IsParallelWithin(CSBPunkt(2, 4, 6.01), t, 0.1), 1);
    EXPECT_EQ(CSBVektor().IsParallel(CSBPunkt(1, 0, 0), t), 0);
}

TEST(CSBVektor, AngleBetween)
{
    double a = -1;
    EXPECT_EQ(CSBVektor(1, 0, 0).AngleBetween(CSBPunkt(0, 3, 0), a), 1);
    EXPECT_DOUBLE_EQ(a, SB_PI / 2);
    EXPECT_EQ(CSBVektor(1, 1, 0).AngleBetween(CSBPunkt(-2, -2, 0), a), 1);
    // Near -1 an error of 1e-16 in the cosine moves the angle by about 1.5e-8, hence the wider
    // tolerance.
    EXPECT_NEAR(a, SB_PI, 1e-7);  // acos is steep at −1
    EXPECT_EQ(CSBVektor(1, 1, 1).AngleBetween(CSBPunkt(3, 3, 3), a), 1);
    EXPECT_EQ(a, 0.0);  // a cosine rounded above 1 still gives an angle
    EXPECT_EQ(CSBVektor().AngleBetween(CSBPunkt(1, 0, 0), a), 0);
}

struct AngleCase
{
    double u, w, expected;
};

TEST(CSBVektor, AngleInPlaneFollowsTheDirectionTable)
{
    // The eight directions in steps of 45° reach each branch of SBDirectionAngle: three with w <
    // 0, three with w > 0 and both results for w = 0.
    const AngleCase cases[] = {
        {1, 0, 0},
        {1, 1, SB_PI / 4},
        {0, 1, SB_PI / 2},
        {-1, 1, 3 * SB_PI / 4},
        {-1, 0, SB_PI},
        {-1, -1, 5 * SB_PI / 4},
        {0, -1, 3 * SB_PI / 2},
        {1, -1, 7 * SB_PI / 4},
    };
    const CSBEbene& xy = SBCoordinatePlane(0);
    for (const auto& c : cases)
    {
        double a = -1;
        // The 7 lies along the plane's normal and must not influence the angle.
        ASSERT_EQ(CSBVektor(c.u, c.w, 7).AngleInPlane(a, xy), 1) << c.u << "," << c.w;
        EXPECT_NEAR(a, c.expected, 1e-15) << c.u << "," << c.w;
    }
    double a;
    EXPECT_EQ(CSBVektor(0, 0, 1).AngleInPlane(a, xy), 0);  // normal to the plane
    EXPECT_EQ(CSBVektor(1, 0, 0).AngleInPlane(a, SBNullPlane()), 0);

    // In the ZX plane the first axis is z and the second x.
    ASSERT_EQ(CSBVektor(1, 0, 0).AngleInPlane(a, SBCoordinatePlane(1)), 1);
    EXPECT_NEAR(a, SB_PI / 2, 1e-15);
}

TEST(CSBVektor, TurnSide)
{
    const CSBEbene& xy = SBCoordinatePlane(0);
    int side = -1;
    EXPECT_EQ(CSBVektor(1, 0, 0).TurnSide(CSBVektor(2, 0, 0), side, xy), 1);
    // Equal directions give δ = 0, which is reported like a left turn.
    EXPECT_EQ(side, 0);
    EXPECT_EQ(CSBVektor(1, 0, 0).TurnSide(CSBVektor(-1, 0, 0), side, xy), 1);
    EXPECT_EQ(side, 0);  // δ = π counts as left
    EXPECT_EQ(CSBVektor(1, 0, 0).TurnSide(CSBVektor(0, -1, 0), side, xy), 1);
    // Here δ = 3π/2 is greater than π, so the turn is to the right.
    EXPECT_EQ(side, 2);
    EXPECT_EQ(CSBVektor(0, -1, 0).TurnSide(CSBVektor(1, 0, 0), side, xy), 1);
    EXPECT_EQ(side, 0);  // δ = 0 − 3π/2 brought into [0, 2π) is π/2
}

TEST(CSBVektor, RotateAndNormalInPlane)
{
    CSBVektor v(1, 0, 0);
    EXPECT_EQ(v.RotateInPlane(SB_PI / 2, SBCoordinatePlane(0)), 1);
    ExpectPoint(v, 0, 1, 0);
    // The normal component stays.
    CSBVektor w(1, 0, 2);
    w.RotateInPlane(SB_PI, SBCoordinatePlane(0));
    ExpectPoint(w, -1, 0, 2);
    // YZ plane: axes y and z, normal x; y turns into z.
    CSBVektor y(0, 1, 0);
    y.RotateInPlane(SB_PI / 2, SBCoordinatePlane(2));
    ExpectPoint(y, 0, 0, 1);

    CSBVektor n;
    // The sign of the length picks the side, a quarter turn forward or back; the input's own
    // length of 3 drops out.
    EXPECT_EQ(CSBVektor(3, 0, 0).Normal(n, 2.0, SBCoordinatePlane(0)), 1);
    ExpectPoint(n, 0, 2, 0);
    EXPECT_EQ(CSBVektor(3, 0, 0).Normal(n, -2.0, SBCoordinatePlane(0)), 1);
    ExpectPoint(n, 0, -2, 0);

    CSBPunkt p(2, 1, 0);
    // The offset from the centre is (1, 0), turns into (0, 1) and is added to the centre again,
    // giving (1, 2).
    p.RotateAbout(CSBPunkt(1, 1, 0), SB_PI / 2, SBCoordinatePlane(0));
    ExpectPoint(p, 1, 2, 0);
}

TEST(CSBPunkt, IsOnSegment)
{
    const CSBPunkt a(0, 0, 0), b(2, 2, 0);
    EXPECT_TRUE(CSBPunkt(1, 1, 0).IsOnSegment(a, b));
    EXPECT_TRUE(CSBPunkt(0, 0, 0).IsOnSegment(a, b));
    EXPECT_TRUE(CSBPunkt(2, 2 + 0.5e-6, 0).IsOnSegment(a, b));  // equal to an end
    // This point is on the line but past the end; the next one is between the ends but off the
    // line.
    EXPECT_FALSE(CSBPunkt(3, 3, 0).IsOnSegment(a, b));
    EXPECT_FALSE(CSBPunkt(1, 1.1, 0).IsOnSegment(a, b));
    EXPECT_TRUE(CSBPunkt(1, 1, 0).IsOnSegment(CSBGerade(a, b)));
}

TEST(CSBPunkt, ProjectDimetric)
{
    // (x, y, z) → (x·cos 7° + 0.7·y·cos 42°, −x·sin 7° + 0.7·y·sin 42° + z, 0)
    const double d7 = 7 * SB_PI / 180, d42 = 42 * SB_PI / 180;
    CSBPunkt p(2, 3, 4);
    p.ProjectDimetric();
    ExpectPoint(p, 2 * std::cos(d7) + 0.7 * 3 * std::cos(d42), -2 * std::sin(d7) + 0.7 * 3 * std::sin(d42) + 4, 0);
}

TEST(CSBPunkt, SortHelpers)
{
    CSBPunkt a(3, 1, 5), b(1, 2, 4);
    // Components are exchanged one by one: x and z swap, y stays. The results are the corners of
    // the enclosing box, not the two original points.
    SortCorners(a, b);
    ExpectPoint(a, 1, 1, 4);
    ExpectPoint(b, 3, 2, 5);

    // The x values are a permutation of 1 to 5, so after sorting by x the point at index i must
    // have x = i + 1.
    CSBPunkt pts[5] = {{5, 0, 1}, {1, 4, 2}, {3, 3, 0}, {2, 1, 9}, {4, 2, 3}};
    SortPoints(pts, 5, 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pts[i].m_dX, i + 1.0);
    SortPoints(pts, 5, 1);
    for (int i = 0; i < 4; ++i)
        EXPECT_LE(pts[i].m_dY, pts[i + 1].m_dY);
    SortPoints(pts, 5, 7);  // any other axis: z
    EXPECT_EQ(pts[0].m_dZ, 0.0);
    EXPECT_EQ(pts[4].m_dZ, 9.0);
}
