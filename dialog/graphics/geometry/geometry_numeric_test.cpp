/*
 * Pins down the numeric helpers with hand-computed values, mostly in small tables of input and
 * expected result. Many rows sit on a boundary or just beside it, such as a full turn, a half
 * digit or a coefficient within the tolerance, because that is where a change of comparison or
 * rounding would show first.
 */
#include "CSBGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

struct AngleRow
{
    double in, expected;
};

TEST(GeometryNumeric, NormalizeAngle)
{
    // Near comparisons are needed since the angle goes through cosine and sine. The value 7 is
    // just past a full turn and comes back as about 0.717.
    const AngleRow rows[] = {
        {0, 0},
        {SB_PI / 2, SB_PI / 2},
        {-SB_PI / 2, 3 * SB_PI / 2},
        {7, 7 - SB_2PI},
        {5 * SB_PI, SB_PI},
        {SB_2PI, SB_2PI},      // its sine computes slightly negative
        {2 * SB_2PI, SB_2PI},
    };
    for (const auto& r : rows)
        EXPECT_NEAR(NormalizeAngle(r.in), r.expected, 1e-14) << r.in;
    // The sine of the stored -2π computes slightly above 0, so the result stays at the start of
    // the range instead of at 2π.
    const double minus2Pi = NormalizeAngle(-SB_2PI);
    EXPECT_GT(minus2Pi, 0.0);  // a tiny positive value
    EXPECT_LT(minus2Pi, 1e-15);
}

TEST(GeometryNumeric, QuadrantsAndReadableAngles)
{
    EXPECT_EQ(GetQuadrant(0.1), 0);
    EXPECT_EQ(GetQuadrant(SB_PI / 2), 1);
    EXPECT_EQ(GetQuadrant(-0.1), 3);
    EXPECT_EQ(GetQuadrant(SB_PI + 0.1), 2);

    EXPECT_FALSE(IsReadableAngle(-SB_PI / 3 - 0.01));
    EXPECT_TRUE(IsReadableAngle(-SB_PI / 3 + 0.01));
    EXPECT_FALSE(IsReadableAngle(SB_PI));
    // The upper limit itself is readable; test and function compute it by the same expression, so
    // the comparison is exact.
    EXPECT_TRUE(IsReadableAngle(5 * SB_PI / 3));
    EXPECT_NEAR(ReadableAngle(SB_PI), 0.0, 1e-15);
    // -π/2 lies below -π/3 and is turned by -π to -3π/2, which normalizes to π/2.
    EXPECT_NEAR(ReadableAngle(-SB_PI / 2), SB_PI / 2, 1e-15);
    EXPECT_NEAR(ReadableAngle(SB_PI / 4), SB_PI / 4, 1e-15);
}

TEST(GeometryNumeric, IsRightAngleMultiple)
{
    double rest = -1;
    // Three quarter turns and a little more: the excess of 1e-7 is within the tolerance and comes
    // back as rest.
    EXPECT_TRUE(IsRightAngleMultiple(SB_PI / 2 * 3 + 1e-7, rest));
    EXPECT_NEAR(rest, 1e-7, 1e-12);
    EXPECT_FALSE(IsRightAngleMultiple(SB_PI / 2 * 3 - 1e-7, rest));  // the fraction is near 1
    EXPECT_TRUE(IsRightAngleMultiple(-SB_PI, rest));
    EXPECT_FALSE(IsRightAngleMultiple(0.3, rest));
    EXPECT_NEAR(rest, 0.3, 1e-15);
}

struct ChordRow
{
    double sweep;
    int n, expected;
};

TEST(GeometryNumeric, ChordCount)
{
    // A quarter circle is exactly 2 steps at 8 per circle and 1.75 at 7, and both need 2 chords. A
    // sweep of 0.1 is about 0.13 of a step and still gets one. With n at -5 or 0 the sweep plays
    // no part.
    const ChordRow rows[] = {
        {SB_PI / 2, 8, 2}, {SB_PI / 2, 7, 2}, {SB_2PI, 8, 8}, {1.0, -5, 5}, {1.0, 0, 0}, {0.1, 8, 1},
    };
    for (const auto& r : rows)
        EXPECT_EQ(ChordCount(r.sweep, r.n), r.expected) << r.sweep << " " << r.n;
}

TEST(GeometryNumeric, SolveCubicThreeRoots)
{
    // (x − 1)(x − 2)(x − 3): q = 0, p = −1, Δ = −1/27 < 0, φ = π/2, ρ = 1/√3; the
    // trigonometric formula gives 2 + 2ρ·cos(π/6) = 3, 2 − 2ρ·cos(−π/6) = 1, 2 − 2ρ·cos(π/2) = 2.
    double r[3];
    ASSERT_EQ(SolveCubic(1, -6, 11, -6, r), 3);
    EXPECT_NEAR(r[0], 3.0, 1e-12);
    EXPECT_NEAR(r[1], 1.0, 1e-12);
    EXPECT_NEAR(r[2], 2.0, 1e-12);
    // Scaled by a leading factor the roots stay.
    ASSERT_EQ(SolveCubic(2, -12, 22, -12, r), 3);
    EXPECT_NEAR(r[1], 1.0, 1e-12);
}

TEST(GeometryNumeric, SolveCubicOneAndDoubleRoots)
{
    double r[3];
    // x³ − 8: Δ = 16 > 0, one root ∛8 = 2.
    ASSERT_EQ(SolveCubic(1, 0, 0, -8, r), 1);
    EXPECT_NEAR(r[0], 2.0, 1e-12);
    // x³ + x + 10 = (x + 2)(x² − 2x + 5): one real root −2.
    ASSERT_EQ(SolveCubic(1, 0, 1, 10, r), 1);
    EXPECT_NEAR(r[0], -2.0, 1e-12);
    // (x − 1)²(x + 2) = x³ − 3x + 2: q = 2, p = −3, Δ = 1 − 1 = 0 exactly: −2, 1, 1.
    ASSERT_EQ(SolveCubic(1, 0, -3, 2, r), 3);
    EXPECT_NEAR(r[0], -2.0, 1e-12);
    EXPECT_NEAR(r[1], 1.0, 1e-12);
    EXPECT_NEAR(r[2], 1.0, 1e-12);
}

TEST(GeometryNumeric, SolveCubicLowerDegrees)
{
    double r[3];
    // x² − 5x + 6: D = 25/4 − 6 = 1/4, roots 2.5 ± 0.5.
    ASSERT_EQ(SolveCubic(0, 1, -5, 6, r), 2);
    EXPECT_DOUBLE_EQ(r[0], 3.0);
    EXPECT_DOUBLE_EQ(r[1], 2.0);
    // The leading 1e-7 counts as zero, so the quadratic branch runs and finds D = -1.
    EXPECT_EQ(SolveCubic(1e-7, 1, 0, 1, r), 0);  // x² + 1
    ASSERT_EQ(SolveCubic(0, 0, 4, -2, r), 1);
    EXPECT_DOUBLE_EQ(r[0], 0.5);
    // Without any x there is nothing to solve, whatever the constant.
    EXPECT_EQ(SolveCubic(0, 0, 0, 3, r), 0);
}

struct RoundRow
{
    double x;
    int n;
    double expected;
};

TEST(GeometryNumeric, RoundToDecimals)
{
    const RoundRow rows[] = {
        {1.2349, 2, 1.24},  // 0.49 of the last digit rounds up
        {1.2348, 2, 1.23},
        {2.5, 0, 3.0},
        {-1.2349, 2, -1.23},  // floor(−23.49 + 0.51) = −23
        {7.0, 3, 7.0},
    };
    for (const auto& r : rows)
        EXPECT_NEAR(CSBNumeric::RoundToDecimals(r.x, r.n), r.expected, 1e-12) << r.x;
    // The count is taken as unsigned 16-bit: 65538 rounds to 2 decimals.
    EXPECT_NEAR(CSBNumeric::RoundToDecimals(1.2349, 65538), 1.24, 1e-12);
    // fmod(7.26, 2.00) = 1.26
    EXPECT_NEAR(RoundedFmod(7.256, 2.001, 2), 1.26, 1e-12);
}

TEST(GeometryNumeric, RoundToFraction)
{
    double x = 0.25;
    // 0.25 is already a multiple of a quarter, but the result is then cut to one decimal: 2.5 +
    // 0.51 floors to 3, giving 0.3.
    EXPECT_EQ(RoundToFraction(4, x), 1);  // one decimal for quarters
    EXPECT_NEAR(x, 0.3, 1e-12);
    x = -1.38;
    EXPECT_EQ(RoundToFraction(4, x), 1);  // 1.25 + 0.13 ≥ 0.125 → 1.5
    EXPECT_NEAR(x, -1.5, 1e-12);
    x = 3.14159;
    // The multiple below is 3.14, and the remaining 0.00159 is under half a step of 0.005.
    EXPECT_EQ(RoundToFraction(100, x), 2);
    EXPECT_NEAR(x, 3.14, 1e-12);
    x = 2.7;
    // With n = 1 the step is 1 and no decimals are kept; 0.7 is over half a step, so 2.7 goes up
    // to 3.
    EXPECT_EQ(RoundToFraction(1, x), 0);
    EXPECT_NEAR(x, 3.0, 1e-12);
    x = 2.7;
    // A fraction count below 1 returns early, so x must be untouched and is compared exactly.
    EXPECT_EQ(RoundToFraction(0, x), 0);
    EXPECT_EQ(x, 2.7);
}

TEST(GeometryNumeric, SortsAndOrders)
{
    // Negative values, zero and a repeated 3 in an odd count, sorted with the gaps 3 and 1.
    int iv[] = {5, -1, 3, 3, 9, 0, 2};
    ShellSort(iv, 7, true);
    EXPECT_TRUE(std::is_sorted(iv, iv + 7));
    double dv[] = {0.5, 2.5, -1.0, 7.0, 2.5};
    SortDescending(dv, 5);
    // The strict comparison accepts the two equal values of 2.5 next to each other.
    EXPECT_TRUE(std::is_sorted(dv, dv + 5, [](double a, double b) { return a > b; }));
    int a = 1, b = 2;
    OrderDescending(a, b);
    EXPECT_EQ(a, 2);
    // a and b are now 2 and 1, so this call has to swap them back.
    OrderAscending(a, b);
    EXPECT_EQ(a, 1);
    double c = 3, d = -3;
    OrderAscending(c, d);
    EXPECT_EQ(c, -3.0);
    char e = 'a', f = 'b';
    Swap(e, f);
    EXPECT_EQ(e, 'b');
}
