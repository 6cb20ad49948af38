/*
 * Compares the wind pressure coefficients from C1LastTool with values worked by hand from the DIN
 * and EN tables. It starts with the two building blocks, interpolation over a grid and the rule
 * for the loaded area, and goes on to duo-pitch, flat, mono-pitch and hipped roofs and walls. Each
 * of these shapes has a table of cases whose rows carry the inputs, the expected coefficient and a
 * reason printed on failure. Refused inputs are mostly checked through one helper that turns the
 * exception into a string, so the wording of the messages is fixed here too.
 */
#include "C1LastTool.h"

#include "C1Exception.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Absorbs rounding in interpolated values; where a table value must come back unchanged, the first
// two tests use EXPECT_DOUBLE_EQ instead.
const double kTol = 1e-6;
// Share of the way from c_pe,1 to c_pe,10 at A = 5, because log10 runs from 0 at A = 1 to 1 at A =
// 10.
const double kLog5 = std::log10(5.0);  // 0.698970

// Joins text and place of the exception with a bar, so one comparison covers both. An expected
// string that ends in the bar means the place is empty. The parameter is a plain function pointer,
// so the lambdas passed in must not capture anything.
std::string ThrownText(double (*f)())
{
  try {
    // The coefficient is dropped, as only the exception matters. Another exception type is not
    // caught here and fails the test by itself.
    f();
  } catch (const C1Exception& e) {
    return std::string(e.m_sText + "|" + e.m_sPlace);
  }
  // Reached when f returns normally. It equals none of the expected texts, so a missing exception
  // fails the comparison and is readable in the output.
  return "no exception";
}
}  // namespace

TEST(C1LastToolInterpolier, OppositeSignsCountTheOtherAsZero)
{
  // One interval with a change of sign: its midpoint separates the three modes of the last
  // argument, 0 plain, 1 pressure and 2 suction.
  const double xs[2] = {0.0, 1.0};
  const double ys[2] = {-1.0, 1.0};
  EXPECT_NEAR(C1LastTool::Interpolier(0.5, xs, ys, 2, 0), 0.0, kTol);   // plain: (-1 + 1)/2
  EXPECT_NEAR(C1LastTool::Interpolier(0.5, xs, ys, 2, 1), 0.5, kTol);   // pressure: 0 → 1
  EXPECT_NEAR(C1LastTool::Interpolier(0.5, xs, ys, 2, 2), -0.5, kTol);  // suction: -1 → 0
  // at the grid points and beyond the ends the table values themselves
  EXPECT_DOUBLE_EQ(C1LastTool::Interpolier(0.0, xs, ys, 2, 1), -1.0);
  // Suction counts the +1 as zero inside the interval, yet at x = 1 it comes back whole: the sign
  // rule holds only strictly between grid points.
  EXPECT_DOUBLE_EQ(C1LastTool::Interpolier(1.0, xs, ys, 2, 2), 1.0);
  EXPECT_DOUBLE_EQ(C1LastTool::Interpolier(-7.0, xs, ys, 2, 1), -1.0);
  EXPECT_DOUBLE_EQ(C1LastTool::Interpolier(7.0, xs, ys, 2, 2), 1.0);
  // grid points equal within 0.1 % give the first value
  const double xs3[3] = {1.0, 1.0005, 2.0};
  const double ys3[3] = {3.0, 5.0, 7.0};
  // Plain interpolation would give 3 + 2·0.0002/0.0005 = 3.8; as 1.0 and 1.0005 differ by only
  // 0.05 %, the first value 3 stands.
  EXPECT_DOUBLE_EQ(C1LastTool::Interpolier(1.0002, xs3, ys3, 3, 0), 3.0);
  // The interval used here starts at the second of the close points: 1.5 - 1.0005 = 0.4995 of a
  // width of 0.9995, which gives about 5.9995.
  EXPECT_NEAR(C1LastTool::Interpolier(1.5, xs3, ys3, 3, 0), 5.0 + 2.0 * 0.4995 / 0.9995, kTol);
  // With a count of 0 there is no value to return, so the call has to throw even though the arrays
  // are filled.
  EXPECT_THROW(C1LastTool::Interpolier(0.5, xs, ys, 0, 0), C1Exception);
}

TEST(C1LastToolInterpolier, AreaRule)
{
  // c_pe = c_pe,1 for A ≤ 1, c_pe,1 + (c_pe,10 - c_pe,1)·log10 A up to 10, c_pe,10 above
  const double xs[1] = {0.0};
  const double c1[1] = {-2.5};
  const double c10[1] = {-1.8};
  EXPECT_DOUBLE_EQ(C1LastTool::CalcWindCP(0.0, 1.0, c1, c10, xs, 1, 2), -2.5);
  EXPECT_DOUBLE_EQ(C1LastTool::CalcWindCP(0.0, 0.5, c1, c10, xs, 1, 2), -2.5);
  // The difference -1.8 - (-2.5) = 0.7 is weighted with 0.698970, giving about -2.010721.
  EXPECT_NEAR(C1LastTool::CalcWindCP(0.0, 5.0, c1, c10, xs, 1, 2), -2.5 + 0.7 * kLog5, kTol);
  // The upper limit belongs to the constant branch, as A = 1 does at the lower end, so the table
  // value is expected without rounding.
  EXPECT_DOUBLE_EQ(C1LastTool::CalcWindCP(0.0, 10.0, c1, c10, xs, 1, 2), -1.8);
  EXPECT_DOUBLE_EQ(C1LastTool::CalcWindCP(0.0, 50.0, c1, c10, xs, 1, 2), -1.8);
  EXPECT_THROW(C1LastTool::CalcWindCP(0.0, 5.0, c1, c10, xs, 0, 2), C1Exception);
}

namespace
{
// One call of the duo-pitch function. The rows below are filled by position, so a change in the
// order of the fields silently shifts their values.
struct SattelCase
{
  // For sog, 1 asks for pressure and 2 for suction. Directions 1 to 3 have tables; another value
  // in either field is expected to give 0, not an exception.
  int dir, sog;
  char zone;
  // The pitch is in degrees and may be negative. Outside the grid the nearest end value holds, as
  // the rows at -60° and 80° show.
  double alpha, A;
  // 0 selects the DIN tables, 1 the EN tables. The choice matters between grid points: at 10° in
  // direction 2 DIN has its own value -2.2, while EN interpolates to -2.25.
  int ec;
  double expected;
  const char* why;
};

// Rows at grid points pin single table values, and rows between them pin the interpolation and the
// sign rule. For example, zone G in direction 3 at 20° lies 5/15 of the way from -1.3 to -1.4,
// hence -1.3 - 0.1/3. The last rows hold combinations without a table, which give 0.
const SattelCase kSattel[] = {
  {1, 1, 'F', 12.5, 10.0, 0, 0.1, "DIN 0° pressure: -1.3 (10°) counts as 0, half of 0.2"},
  {1, 2, 'F', 12.5, 1.0, 0, -2.1, "DIN 0° suction: between -2.2 (10°) and -2.0 (15°)"},
  {2, 2, 'F', 10.0, 1.0, 0, -2.2, "DIN grid has its 10° point"},
  {2, 2, 'F', 10.0, 1.0, 1, -2.25, "EN grid without 10°: (-2.5 - 2.0)/2"},
  {1, 2, 'F', 20.0, 10.0, 1, -0.9 + 0.4 / 3.0, "EN suction: -0.9 + 0.4·5/15"},
  {1, 2, 'F', 40.0, 1.0, 1, -0.5, "EN suction: +0.7 at 45° counts as 0: -1.5·5/15"},
  {1, 2, 'F', 15.0, 5.0, 1, -2.0 + 1.1 * kLog5, "area rule: -2.0 + 1.1·log10 5"},
  {1, 1, 'I', -5.0, 10.0, 1, 0.2, "EN pressure I: +0.2 at -5°"},
  {1, 2, 'J', -60.0, 1.0, 1, -1.5, "below -45° the -45° values"},
  {1, 1, 'H', 80.0, 10.0, 0, 0.8, "above 75° the 75° values"},
  // EN 1991-1-4 Table 7.4a: +0.0 for G and H at 5°, -0.0 for F, G and H at 45°.
  {1, 1, 'G', 5.0, 1.0, 1, 0.0, "EN pressure G +0.0 at 5°"},
  {1, 1, 'H', 5.0, 10.0, 1, 0.0, "EN pressure H +0.0 at 5°"},
  {1, 1, 'G', 10.0, 10.0, 1, 0.1, "EN pressure G: 0.0 (5°) to 0.2 (15°)"},
  {1, 2, 'F', 45.0, 1.0, 1, 0.0, "EN suction F -0.0 at 45°"},
  {1, 2, 'H', 45.0, 10.0, 0, 0.0, "DIN suction H -0.0 at 45°"},
  {1, 2, 'G', 50.0, 10.0, 1, 0.7 / 3.0, "EN suction G: -0.0 (45°) to +0.7 (60°)"},
  {1, 2, 'G', 30.0, 1.0, 0, -1.5, "DIN suction G c_pe,1 -1.5 at 30°"},
  // EN 1991-1-4 Table 7.4a, zones I and J: I has +0.2/-0.6 at -5° and -0.6 alone at +5°, J the
  // pair +0.2/-0.6 at ±5°; both the upper +0.0 from 15° to 45°; one value at 60° and 75°.
  // Between values of opposite sign the table is not interpolated (7.2.5): the upper value of I
  // between -0.6 (5°) and +0.0 (15°) is +0.0, its lower value runs from -0.6 to -0.4.
  {1, 1, 'I', 5.0, 10.0, 1, -0.6, "EN I at 5°: -0.6 alone, also as upper value"},
  {1, 2, 'I', 5.0, 10.0, 1, -0.6, "EN I lower -0.6 at 5°"},
  {1, 1, 'I', 5.0, 1.0, 1, -0.6, "EN I c_pe,1 -0.6 at 5°"},
  {1, 2, 'I', 10.0, 10.0, 1, -0.5, "EN I lower: -0.6 + (-0.4 + 0.6)·5/10"},
  {1, 1, 'I', 15.0, 10.0, 1, 0.0, "EN I upper +0.0 at 15°"},
  {1, 2, 'I', 15.0, 10.0, 1, -0.4, "EN I lower -0.4 at 15°"},
  {1, 1, 'J', 5.0, 10.0, 1, 0.2, "EN J upper +0.2 at 5°"},
  {1, 2, 'J', 5.0, 10.0, 1, -0.6, "EN J lower -0.6 at 5°"},
  {1, 1, 'I', 30.0, 10.0, 1, 0.0, "EN I upper +0.0 at 30°"},
  {1, 2, 'I', 30.0, 10.0, 1, -0.4, "EN I lower -0.4 at 30°"},
  {1, 1, 'J', 30.0, 10.0, 1, 0.0, "EN J upper +0.0 at 30°"},
  {1, 2, 'J', 30.0, 10.0, 1, -0.5, "EN J lower -0.5 at 30°"},
  {1, 1, 'I', 10.0, 10.0, 1, 0.0, "EN I upper: -0.6 (5°) and +0.0 (15°) differ in sign: +0.0"},
  {1, 1, 'J', 10.0, 1.0, 1, 0.1, "EN J upper c_pe,1: +0.2 (5°) to +0.0 (15°)"},
  {1, 1, 'J', 15.0, 1.0, 1, 0.0, "EN J upper c_pe,1 +0.0 at 15° (lower -1.5)"},
  {1, 1, 'I', 45.0, 1.0, 1, 0.0, "EN I upper c_pe,1 +0.0 at 45°"},
  {1, 1, 'J', 52.5, 10.0, 1, 0.0, "EN J upper: +0.0 (45°) and -0.3 (60°) differ in sign: +0.0"},
  {1, 2, 'J', 52.5, 10.0, 1, -0.3, "EN J lower: -0.3 (45°) and -0.3 (60°)"},
  {1, 1, 'I', 60.0, 10.0, 1, -0.2, "EN I: one value -0.2 at 60°"},
  {1, 2, 'G', 22.5, 1.0, 0, -1.5, "DIN suction G c_pe,1: -1.5 (15°) and -1.5 (30°)"},
  // θ = 90°, EN 1991-1-4 Table 7.4b
  {3, 2, 'G', 30.0, 10.0, 1, -1.4, "EN 90° G c_pe,10 at 30°"},
  {3, 2, 'G', 60.0, 10.0, 1, -1.2, "EN 90° G c_pe,10 at 60°"},
  {3, 2, 'G', 20.0, 10.0, 1, -1.3 - 0.1 / 3.0, "EN 90° G: -1.3 (15°) to -1.4 (30°)"},
  {3, 2, 'G', 5.0, 1.0, 1, -2.0, "EN 90° G c_pe,1"},
  {3, 2, 'I', 15.0, 1.0, 1, -0.5, "EN 90° I c_pe,1 at 15°"},
  {3, 2, 'I', 15.0, 10.0, 1, -0.5, "EN 90° I c_pe,10 at 15°"},
  {3, 2, 'I', 10.0, 10.0, 1, -0.55, "EN 90° I: -0.6 (5°) to -0.5 (15°)"},
  {3, 2, 'I', -30.0, 10.0, 1, -0.9, "EN 90° I c_pe,10 at -30°"},
  {3, 2, 'F', 15.0, 10.0, 1, -1.3, "EN 90° F c_pe,10 at 15°"},
  {3, 2, 'H', 30.0, 1.0, 1, -1.2, "EN 90° H c_pe,1 at 30°"},
  {3, 2, 'G', 30.0, 10.0, 0, -1.4, "DIN 90° G at 30°"},
  {3, 2, 'F', 75.0, 10.0, 0, -1.1, "DIN 90° tables end at 60°"},
  {3, 2, 'H', 75.0, 10.0, 0, -0.8, "DIN 90° tables end at 60°"},
  {3, 1, 'F', 30.0, 10.0, 1, 0.0, "θ = 90° has no pressure"},
  {3, 2, 'J', 30.0, 10.0, 1, 0.0, "θ = 90° has no zone J"},
  {4, 2, 'F', 30.0, 10.0, 1, 0.0, "unknown direction"},
  {1, 3, 'F', 30.0, 10.0, 1, 0.0, "unknown pressure/suction value"},
  {1, 2, 'K', 30.0, 10.0, 1, 0.0, "unknown zone"},
};
}  // namespace

TEST(C1LastToolCp, DuoPitchRoof)
{
  // EXPECT_NEAR lets the loop go on after a failure, so one run reports every wrong row.
  for (const SattelCase& c : kSattel)
    EXPECT_NEAR(C1LastTool::CalcWindCPSatteldach(c.dir, c.sog, c.zone, c.alpha, c.A, c.ec, 0),
                c.expected, kTol)
        << c.why;
  EXPECT_EQ(ThrownText([] { return C1LastTool::CalcWindCPSatteldach(1, 1, 'F', 30, 0.0, 0, 0); }),
            "C1LastTool::CalcWindCPSatteldach; parameter A < 0|");
}

TEST(C1LastToolCp, FlatRoof)
{
  struct F
  {
    // Only 1 and 2 are valid; the function returns 0 for other values, but only after it has
    // checked the area.
    int sog;
    char zone;
    // Each of hp, r and am switches on its kind of eaves only above 0.01, and the order parapet,
    // curved, mansard decides: a later one replaces the result of an earlier one. h is used only
    // as the divisor in hp/h and r/h.
    double A, h, hp, r, am;
    int ec, nad;
    double expected;
    const char* why;
  };
  // The row with hp and r both 0.5 proves the precedence: the parapet alone would give -1.4, the
  // curved eaves give -1.0. At 50° the mansard row is 5/15 of the way from -0.4 to -0.5; its area
  // of 5 has no effect because zone H has the same c_pe,1 and c_pe,10 there.
  const F cases[] = {
    {2, 'F', 10.0, 10.0, 0.0, 0.0, 0.0, 0, 0, -1.8, "sharp eaves F c_pe,10"},
    {2, 'F', 5.0, 10.0, 0.0, 0.0, 0.0, 1, 0, -2.5 + 0.7 * kLog5, "sharp eaves, area rule"},
    {2, 'F', 10.0, 10.0, 0.5, 0.0, 0.0, 0, 0, -1.4, "parapet hp/h = 0.05"},
    {2, 'G', 1.0, 10.0, 0.75, 0.0, 0.0, 1, 0, -1.5, "parapet hp/h = 0.075: (-1.6 - 1.4)/2"},
    {2, 'F', 10.0, 10.0, 0.1, 0.0, 0.0, 0, 0, -1.6, "hp/h = 0.01 below the grid: 0.025 values"},
    {2, 'F', 10.0, 10.0, 0.5, 0.5, 0.0, 0, 0, -1.0, "parapet and curved: curved r/h = 0.05"},
    {2, 'G', 1.0, 10.0, 0.0, 1.5, 0.0, 0, 0, -1.1, "curved r/h = 0.15: (-1.4 - 0.8)/2"},
    {2, 'H', 5.0, 10.0, 0.0, 0.0, 50.0, 0, 0, -0.4 - 0.1 / 3.0, "mansard 50°"},
    {2, 'I', 10.0, 10.0, 0.0, 0.0, 0.0, 1, 0, -0.2, "zone I suction, EN"},
    {2, 'I', 10.0, 10.0, 0.0, 0.0, 0.0, 1, 1, -0.6, "zone I suction, EN with German annex"},
    {2, 'I', 10.0, 10.0, 0.0, 0.0, 0.0, 0, 0, -0.6, "zone I suction, DIN"},
    {1, 'I', 10.0, 10.0, 0.0, 0.0, 0.0, 0, 0, 0.2, "zone I pressure"},
    {2, 'I', 10.0, 10.0, 0.0, 1.0, 0.0, 0, 0, -0.2, "zone I suction, curved eaves"},
    {2, 'F', 10.0, 10.0, 0.005, 0.0, 0.0, 0, 0, -1.8, "a 5 mm parapet counts as sharp eaves"},
    {2, 'J', 10.0, 10.0, 0.0, 0.0, 0.0, 0, 0, 0.0, "unknown zone"},
  };
  // Direction and pitch are fixed at 1 and 0.0 because the function ignores both.
  for (const F& c : cases)
    EXPECT_NEAR(C1LastTool::CalcWindCPFlachdach(1, c.sog, c.zone, 0.0, c.A, c.h, c.hp, c.r, c.am,
                                                c.ec, c.nad),
                c.expected, kTol)
        << c.why;

  EXPECT_EQ(ThrownText([] {
              return C1LastTool::CalcWindCPFlachdach(1, 2, 'F', 0, 0.0, 10, 0, 0, 0, 0, 0);
            }),
            "parameter A < 0|C1LastTool::CalcWindCPultdach");
  // The height is checked before hp/h is formed. Sharp and mansard eaves never divide by it, which
  // lets the mono-pitch function pass a height of 0 for pitches below 5°.
  EXPECT_EQ(ThrownText([] {
              return C1LastTool::CalcWindCPFlachdach(1, 2, 'F', 0, 10.0, 0.0, 0.5, 0, 0, 0, 0);
            }),
            "parameter Gebauedehoehe < 0|C1LastTool::CalcWindCPultdach");
  // The same input with NormEC 1 takes the other branch of the height check and its different
  // text.
  EXPECT_EQ(ThrownText([] {
              return C1LastTool::CalcWindCPFlachdach(1, 2, 'F', 0, 10.0, 0.0, 0.5, 0, 0, 1, 0);
            }),
            "Gebauedehoehe>0.00|C1LastTool::CalcWindCPultdach");
  // Here the radius triggers the height check; under EN its exception carries a longer place than
  // that of the parapet.
  EXPECT_EQ(ThrownText([] {
              return C1LastTool::CalcWindCPFlachdach(1, 2, 'F', 0, 10.0, 0.0, 0, 0.5, 0, 1, 0);
            }),
            "Gebauedehoehe>0.00|C1LastTool::CalcWindCPultdach; parameter Gebauedehoehe < 0");
}

TEST(C1LastToolCp, MonoPitchRoof)
{
  struct M
  {
    // Directions 2 and 3 have tables for suction only, so sog = 1 finds no row there and yields 0.
    int dir, sog;
    char zone;
    // Below 4.99° the call goes to the flat roof with NormEC set to 0, so ec no longer has any
    // influence.
    double alpha, A;
    // fteil matters only for zone F in direction 3: 1 takes the row of the lower eave, 2 that of
    // the higher one, and another value finds no row.
    int fteil, ec;
    double expected;
    const char* why;
  };
  // At 52° the EN suction rows lie 7/15 of the way from 0 at 45° to 0.7 at 60°, about 0.3267. The
  // DIN row at 20° lies 5/15 of the way from -2.5 to -1.1, about -2.0333.
  const M cases[] = {
    {1, 2, 'I', 3.0, 10.0, 0, 1, -0.6, "below 5°: flat roof, German zone I even under EN"},
    {1, 2, 'F', 3.0, 10.0, 0, 1, -1.8, "below 5°: flat roof, sharp eaves"},
    {2, 1, 'F', 30.0, 10.0, 0, 0, 0.0, "θ = 180° has no pressure"},
    {3, 1, 'F', 30.0, 10.0, 1, 0, 0.0, "θ = 90° has no pressure"},
    {1, 2, 'G', 30.0, 1.0, 0, 0, -1.5, "DIN θ = 0° suction G c_pe,1"},
    {1, 2, 'G', 30.0, 1.0, 0, 1, -1.5, "EN θ = 0° suction G c_pe,1"},
    {1, 2, 'H', 7.5, 1.0, 0, 0, -0.6, "DIN suction H: -1.2 (5°) to 0 (10°)"},
    {1, 1, 'H', 7.5, 10.0, 0, 0, 0.1, "DIN pressure H: 0 (5°) to 0.2 (10°)"},
    {1, 1, 'F', 75.0, 10.0, 0, 1, 0.8, "EN 1991-1-4 Table 7.3a: F +0.8 at 75°"},
    {1, 1, 'G', 5.0, 1.0, 0, 1, 0.0, "EN Table 7.3a: G pressure +0.0 at 5°"},
    {1, 2, 'F', 45.0, 10.0, 0, 1, 0.0, "EN Table 7.3a: F suction -0.0 at 45°"},
    // Table 7.3a has one value at 60° and 75° for F, G and H alike: +0.7 and +0.8.
    {1, 2, 'G', 60.0, 1.0, 0, 1, 0.7, "EN Table 7.3a: G suction +0.7 at 60°"},
    {1, 2, 'H', 75.0, 10.0, 0, 1, 0.8, "EN Table 7.3a: H suction +0.8 at 75°"},
    {1, 2, 'H', 52.0, 10.0, 0, 1, 0.7 * 7.0 / 15.0, "EN H suction: -0.0 (45°) to +0.7 (60°)"},
    {1, 2, 'G', 52.0, 1.0, 0, 1, 0.7 * 7.0 / 15.0, "EN G suction: -0.0 (45°) to +0.7 (60°)"},
    {2, 2, 'F', 20.0, 10.0, 0, 0, -2.5 + 1.4 / 3.0, "DIN θ = 180°: -2.5 (15°) to -1.1 (30°)"},
    {3, 2, 'F', 15.0, 10.0, 2, 1, -2.4, "EN θ = 90° F at the higher eave"},
    {3, 2, 'F', 15.0, 10.0, 1, 1, -1.6, "EN θ = 90° F at the lower eave"},
    {3, 2, 'F', 15.0, 10.0, 0, 1, 0.0, "zone F at θ = 90° needs its part"},
    {3, 2, 'I', 45.0, 10.0, 0, 1, -0.9, "EN θ = 90° I"},
    {1, 2, 'I', 30.0, 10.0, 0, 1, 0.0, "no zone I at θ = 0°"},
  };
  for (const M& c : cases)
    EXPECT_NEAR(C1LastTool::CalcWindCPultdach(c.dir, c.sog, c.zone, c.alpha, c.A, c.fteil, c.ec, 0),
                c.expected, kTol)
        << c.why;
  // The area is checked before the branch to the flat roof, so this message comes at any pitch.
  // The comparison is exact and includes the run of blanks before the "<".
  EXPECT_EQ(ThrownText([] { return C1LastTool::CalcWindCPultdach(1, 2, 'F', 30, 0.0, 0, 0, 0); }),
            "C1LastTool::CalcWindCPultdach; parameter A     < 0|");
}

TEST(C1LastToolCp, HippedRoof)
{
  struct H
  {
    // Directions 1 to 3 read the same rows, so the cases vary the direction without expecting
    // other values; 4 returns 0.
    int dir, sog;
    char zone;
    double alpha, A;
    int ec;
    double expected;
    const char* why;
  };
  // The DIN and EN pressure rows for F at 10° both expect 0.1: DIN has -2.5 at 5°, which pressure
  // counts as 0, and EN has 0.0 there. Suction at 35° has covered 5/15 of the way from -0.5 to 0,
  // hence -0.5 + 0.5/3.
  const H cases[] = {
    {1, 2, 'F', 10.0, 1.0, 0, -2.25, "suction below 15°: -2.5 (5°) to -2.0 (15°)"},
    {3, 2, 'F', 10.0, 10.0, 1, -1.3, "suction below 15°: -1.7 (5°) to -0.9 (15°)"},
    {2, 2, 'H', 5.0, 1.0, 0, -1.2, "suction at 5°"},
    {1, 2, 'F', 20.0, 10.0, 0, -0.9 + 0.4 / 3.0, "suction: -0.9 + 0.4·5/15"},
    {1, 2, 'F', 35.0, 10.0, 1, -0.5 + 0.5 / 3.0, "suction above 30°: -0.5 (30°) to -0.0 (45°)"},
    {1, 2, 'G', 50.0, 10.0, 0, 0.7 / 3.0, "suction: -0.0 (45°) to +0.7 (60°)"},
    {1, 1, 'F', 10.0, 1.0, 0, 0.1, "pressure: -2.5 (5°) counts as 0, half of 0.2"},
    {1, 1, 'G', 50.0, 1.0, 0, 0.7, "pressure G at 50°"},
    {1, 2, 'J', 15.0, 10.0, 0, -1.0, "J c_pe,10 at 15°, DIN"},
    {1, 2, 'J', 15.0, 10.0, 1, -1.0, "EN 1991-1-4 Table 7.5: J c_pe,10 -1.0 at 15°"},
    {1, 2, 'G', 15.0, 1.0, 1, -1.5, "EN Table 7.5: G suction c_pe,1 -1.5 at 15°"},
    {1, 2, 'G', 30.0, 1.0, 1, -1.5, "EN Table 7.5: G suction c_pe,1 -1.5 at 30°"},
    {1, 1, 'F', 5.0, 1.0, 1, 0.0, "EN Table 7.5: F pressure +0.0 at 5°"},
    {1, 1, 'F', 10.0, 1.0, 1, 0.1, "EN pressure: 0.0 (5°) to 0.2 (15°)"},
    {1, 2, 'L', 30.0, 0.0, 0, -2.0, "the area is not checked: c_pe,1"},
    {1, 1, 'N', 60.0, 5.0, 0, -0.2, "N"},
    {4, 2, 'J', 15.0, 10.0, 0, 0.0, "direction 4"},
    {1, 3, 'J', 15.0, 10.0, 0, 0.0, "unknown pressure/suction value"},
    {1, 2, 'O', 15.0, 10.0, 0, 0.0, "unknown zone"},
  };
  for (const H& c : cases)
    EXPECT_NEAR(C1LastTool::CalcWindCPWalmdach(c.dir, c.sog, c.zone, c.alpha, c.A, c.ec, 0),
                c.expected, kTol)
        << c.why;
}

TEST(C1LastToolCp, Walls)
{
  struct W
  {
    char zone;
    // hd is the ratio h/d itself, not a length; beyond the grid from 0.25 to 5 the end values
    // hold.
    double A, hd;
    // The EN rows apply only with ec set and nad other than 1, so the third row expects the DIN
    // value -1.55 despite ec = 1.
    int ec, nad;
    double expected;
    const char* why;
  };
  // Zone B at A = 5 goes from -1.1 towards -0.8, so 0.3·0.698970 is added, giving about -0.8903.
  const W cases[] = {
    {'A', 1.0, 3.0, 0, 0, -1.55, "DIN A: -1.4 + (-0.3)·2/4"},
    {'A', 1.0, 3.0, 1, 0, -1.4, "EN A"},
    {'A', 1.0, 3.0, 1, 1, -1.55, "EN with German annex: DIN values"},
    {'D', 10.0, 0.5, 0, 0, 0.7 + 0.1 / 3.0, "D: 0.7 + 0.1·0.25/0.75"},
    {'E', 10.0, 0.1, 1, 0, -0.3, "below h/d = 0.25"},
    {'E', 10.0, 10.0, 1, 0, -0.7, "above h/d = 5"},
    {'B', 5.0, 1.0, 0, 0, -1.1 + 0.3 * kLog5, "area rule"},
    {'C', 1.0, 5.0, 0, 0, -0.7, "DIN C at h/d = 5"},
    {'F', 1.0, 1.0, 0, 0, 0.0, "unknown zone"},
  };
  for (const W& c : cases)
    EXPECT_NEAR(C1LastTool::CalcWindCPWand(c.zone, c.A, c.hd, c.ec, c.nad), c.expected, kTol)
        << c.why;
  // The limit itself is refused: walls need an area above 0.0001, whereas the flat and mono-pitch
  // roofs accept anything above 0.
  EXPECT_EQ(ThrownText([] { return C1LastTool::CalcWindCPWand('A', 0.0001, 1.0, 0, 0); }),
            "A > 0.0001|C1LastTool::CalcWindCPSatteldach; parameter A < 0");
}
