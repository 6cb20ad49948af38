/*
 * Checks CSBMatrix against values worked out by hand: the direction of rotations, the order in
 * which factors combine, the limits below which angles and results are ignored, and inversion with
 * its refusal of singular input. Comparisons allow a tolerance where trigonometry or inversion
 * rounds and are exact where a value must come out exactly. Each test builds its own matrices, so
 * the tests share no state and can run in any order.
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

bool IsIdentity(const CSBMatrix& m, double eps)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (std::fabs(m.m_dM[i][j] - (i == j ? 1.0 : 0.0)) > eps)
                return false;
    return true;
}
}

TEST(CSBMatrix, RotationsAreRightHanded)
{
    const double A = 0.3, B = 0.7;
    CSBMatrix rx, ry, rz;
    rx.SetRotationX(A);
    ry.SetRotationY(B);
    rz.SetRotationZ(SB_PI / 2);
    ExpectPoint(rx.TransformPoint(CSBPunkt(0, 0, -1)), 0, std::sin(A), -std::cos(A));
    ExpectPoint(ry.TransformPoint(CSBPunkt(1, 0, 0)), std::cos(B), 0, -std::sin(B));
    // cos(π/2) computes to 6e-17 and is snapped to exactly 0.
    const CSBPunkt p = rz.TransformPoint(CSBPunkt(1, 0, 0));
    EXPECT_EQ(p.m_dX, 0.0);
    EXPECT_EQ(p.m_dY, 1.0);
}

TEST(CSBMatrix, SetRotationComposesXThenYThenZ)
{
    CSBMatrix m;
    m.SetRotation(0.1, 0.2, 0.3);
    CSBMatrix rx, ry, rz;
    rx.SetRotationX(0.1);
    ry.SetRotationY(0.2);
    rz.SetRotationZ(0.3);
    // With column vectors the rightmost factor meets a point first, so this product turns a point
    // about Z, then Y, then X.
    const CSBMatrix expected = rx * ry * rz;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(m.m_dM[i][j], expected.m_dM[i][j], 1e-15);

    // Angles of 1e-6 or less are no rotation: the matrix stays as it was.
    CSBMatrix t;
    t.SetTranslation(1, 2, 3);
    CSBMatrix same(t);
    // 1e-6 and -1e-6 sit right on the limit, which pins that the limit itself counts as no
    // rotation and that the sign does not matter.
    same.SetRotation(0, 1e-6, -1e-6);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(same.m_dM[i][j], t.m_dM[i][j]);
}

TEST(CSBMatrix, ScalingTranslationAndSnapping)
{
    CSBMatrix s;
    s.SetScaling(0, 2, 3);
    EXPECT_EQ(s.m_dM[0][0], 1.0);  // a factor of 0 leaves 1
    EXPECT_EQ(s.m_dM[1][1], 2.0);
    EXPECT_EQ(s.m_dM[2][2], 3.0);

    CSBMatrix m;
    m.Translate(1, 0, 0);
    m.Scale(2, 2, 2);  // this·S: scaling applies first
    // (1,1,1) is doubled to (2,2,2) and then shifted to (3,2,2); with the factors the other way
    // round x would be 4.
    ExpectPoint(m.TransformPoint(CSBPunkt(1, 1, 1)), 3, 2, 2);

    CSBMatrix tiny;
    // -1e-15 lies on the snapping limit and must vanish, while 2e-15 lies beyond it and must
    // survive unchanged.
    tiny.SetTranslation(1e-16, -1e-15, 2e-15);
    const CSBPunkt p = tiny.TransformPoint(CSBPunkt());
    EXPECT_EQ(p.m_dX, 0.0);
    EXPECT_EQ(p.m_dY, 0.0);
    EXPECT_EQ(p.m_dZ, 2e-15);
}

TEST(CSBMatrix, InverseWithPivoting)
{
    // Zeros on the diagonal force row and column swaps.
    CSBMatrix m;
    const double v[4][4] = {{0, 2, 0, 1}, {3, 0, 0, 2}, {0, 0, 4, 3}, {0, 0, 0, 1}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            m.m_dM[i][j] = v[i][j];
    CSBMatrix inv;
    ASSERT_EQ(m.Invert(inv), 1);
    EXPECT_TRUE(IsIdentity(m * inv, 1e-14));
    EXPECT_TRUE(IsIdentity(inv * m, 1e-14));

    CSBMatrix general;
    // The last row is not 0 0 0 1, so an inverse written only for affine transforms would fail
    // here.
    const double g[4][4] = {{1, 7, 3, 2}, {9, 2, 5, 4}, {6, 8, 0, 1}, {3, 1, 4, 10}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            general.m_dM[i][j] = g[i][j];
    ASSERT_EQ(general.Invert(inv), 1);
    EXPECT_TRUE(IsIdentity(general * inv, 1e-13));
}

TEST(CSBMatrix, SingularMatrixIsRefused)
{
    CSBMatrix m;
    m.m_dM[2][0] = 1;
    m.m_dM[2][1] = 1;
    m.m_dM[2][2] = 0;  // row 2 = row 0 + row 1 in the upper block
    m.m_dM[2][0] = 1;
    m.m_dM[0][0] = 1;
    m.m_dM[1][1] = 1;
    // Row 2 ends up as (1,1,0,0), the sum of (1,0,0,0) and (0,1,0,0), which makes the determinant
    // 0.
    for (int j = 0; j < 4; ++j)
        m.m_dM[2][j] = m.m_dM[0][j] + m.m_dM[1][j];
    CSBMatrix inv;
    EXPECT_EQ(m.Invert(inv), 0);
    CSBMatrix zero;
    for (auto& row : zero.m_dM)
        for (double& x : row)
            x = 0;
    EXPECT_EQ(zero.Invert(inv), 0);
}
