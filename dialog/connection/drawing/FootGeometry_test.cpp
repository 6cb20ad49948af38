// Tests of the foot-purlin detail's working values and outlines against hand-worked geometry.
#include "FootGeometry.h"

#include "CBauteil.h"

#include <gtest/gtest.h>

namespace {

constexpr double kTol = 1e-3;

FootGeometry Computed(const FootInput& in, double bPf = 0.0, double pitch = 0.0)
{
  CBauteil rafter, purlin;
  rafter.WinkG.SetValue(pitch);
  purlin.b.SetValue(bPf);
  FootGeometry g;
  g.SetMembers(rafter, purlin);
  g.SetWorkingValues(in);
  g.Compute();
  return g;
}

void ExpectPoint(const FootPoint& p, double x, double y, const char* what)
{
  EXPECT_NEAR(p.x, x, kTol) << what;
  EXPECT_NEAR(p.y, y, kTol) << what;
}

}  // namespace

// All values 0, flags clear: rafter 10 × 20, purlin 14 × 14, 45°, tv 3, ho 0, l 30, a1 = a2 = 10.
// [s, t] → x = 0.70711·(s − t), y = 0.70711·(s + t).
// R0 = [−74, 17] → (−64.347, −40.305); R1 = [30, 17] → (9.192, 33.234); R2 = [30, −3] → (23.335,
// 19.092); R3 = [0, −3] → (2.121, −2.121); R5 = [−74, 0] → (−52.326, −52.326); A = [−44, 0] →
// (−31.113, −31.113); P1 = [−44, −14] → (−21.213, −41.012); P2 = [−30, −14] → (−11.314, −31.113);
// P3 = [−30, 0] → (−21.213, −21.213); K2 = [0, −6] → (4.243, −4.243).
// Wall: sin·14 = 9.899 < 24 → 24; W3 = (−21.213 − 24, −41.012 − 20) = (−45.213, −61.012);
// W4.y = −31.113 − (24 − 9.899)·1 = −45.213, above W3 → five corners.
// S0 = (23.335 + 1.5·30·0.70711, 19.092) = (55.154, 19.092); E = (16.263, 26.163).
TEST(FootGeometry, DefaultsGiveTheHandWorkedOutline)
{
  const FootGeometry g = Computed(FootInput{});
  EXPECT_DOUBLE_EQ(g.bSp, 10.0);
  EXPECT_DOUBLE_EQ(g.hSp, 20.0);
  EXPECT_DOUBLE_EQ(g.bPf, 14.0);
  EXPECT_DOUBLE_EQ(g.hPf, 14.0);
  EXPECT_DOUBLE_EQ(g.tv, 3.0);
  EXPECT_DOUBLE_EQ(g.ho, 0.0);
  EXPECT_DOUBLE_EQ(g.l, 30.0);
  EXPECT_DOUBLE_EQ(g.a1, 10.0);
  EXPECT_DOUBLE_EQ(g.a2, 10.0);
  EXPECT_DOUBLE_EQ(g.wWall, 24.0);
  const struct { const FootPoint& p; double x, y; const char* what; } cases[] = {
    {g.R[0], -64.347, -40.305, "R0"}, {g.R[1], 9.192, 33.234, "R1"},
    {g.R[2], 23.335, 19.092, "R2"},   {g.R[3], 2.121, -2.121, "R3"},
    {g.R[4], 0.0, 0.0, "R4"},         {g.R[5], -52.326, -52.326, "R5"},
    {g.A, -31.113, -31.113, "A"},     {g.P[0], -31.113, -31.113, "P0"},
    {g.P[1], -21.213, -41.012, "P1"}, {g.P[2], -11.314, -31.113, "P2"},
    {g.P[3], -21.213, -21.213, "P3"}, {g.K[0], -21.213, -21.213, "K0"},
    {g.K[1], 0.0, 0.0, "K1"},         {g.K[2], 4.243, -4.243, "K2"},
    {g.K[3], -11.314, -31.113, "K3"}, {g.W[1], -21.213, -41.012, "W1"},
    {g.W[2], -21.213, -61.012, "W2"}, {g.W[3], -45.213, -61.012, "W3"},
    {g.W[4], -45.213, -45.213, "W4"}, {g.S0, 55.154, 19.092, "S0"},
    {g.E, 16.263, 26.163, "E"},
  };
  for (const auto& c : cases)
    ExpectPoint(c.p, c.x, c.y, c.what);
  EXPECT_FALSE(g.bWallFourCorners);
}

// The wall at a steep pitch, bPf 14.
// 67°: s = 0.920505, c = 0.390731, tan 2.355852. A = [−44, 0] → (−17.192, −40.502);
// P1 = [−44, −14] → (−17.192 + 12.887, −40.502 − 5.470) = (−4.305, −45.972); W3.y = −65.972;
// W4.y = −40.502 − (24 − 12.887)·2.355852 = −66.683: W3 above W4 → four corners, W3 moved to the
// rafter line: x = −17.192 + (−65.972 + 40.502)/2.355852 = −28.003; the plain W3.x = −28.305.
// 66°: s = 0.913545, c = 0.406737, tan 2.246037. A = (−17.896, −40.196), P1.y = −45.890,
// W3.y = −65.890; W4.y = −40.196 − (24 − 12.790)·2.246037 = −65.374: five corners.
TEST(FootGeometry, SteepPitchCutsTheWallsFifthCorner)
{
  const FootGeometry g67 = Computed(FootInput{}, 14.0, 67.0);
  EXPECT_TRUE(g67.bWallFourCorners);
  ExpectPoint(g67.W[3], -28.003, -65.972, "W3 moved");
  ExpectPoint(g67.W3Plain, -28.305, -65.972, "W3 plain");
  EXPECT_NEAR(g67.W[4].y, -66.683, kTol);
  const FootGeometry g66 = Computed(FootInput{}, 14.0, 66.0);
  EXPECT_FALSE(g66.bWallFourCorners);
  EXPECT_NEAR(g66.W[3].y, -65.890, kTol);
  EXPECT_NEAR(g66.W[4].y, -65.374, kTol);
}

// bPf 40 at 45°: sin·40 = 28.284 > 24 → the wall is that wide.
TEST(FootGeometry, WideMemberWidensTheWall)
{
  EXPECT_NEAR(Computed(FootInput{}, 40.0).wWall, 28.284, kTol);
}

// The step depth and the cleat end height by the flags.
TEST(FootGeometry, StepDepthAndCleatEndByTheFlags)
{
  // check flag, no step: tv 0, ho 3 (default); R3 = R4 = O; K2 = [0, −3] → (2.121, −2.121)
  FootInput cleat;
  cleat.bCheck = true;
  const FootGeometry g = Computed(cleat);
  EXPECT_DOUBLE_EQ(g.tv, 0.0);
  EXPECT_DOUBLE_EQ(g.ho, 3.0);
  ExpectPoint(g.R[3], 0.0, 0.0, "R3");
  ExpectPoint(g.K[2], 2.121, -2.121, "K2");

  const struct { bool check, step; double tv, ho, expectTv, expectHo; } cases[] = {
    {false, true, 4.0, 2.0, 4.0, 0.0},     // designed: the step as built, not the depth required
    {true, true, 4.0, 2.0, 4.0, 0.0},      // check flag: the given step depth
    {true, false, 4.0, 2.0, 0.0, 2.0},     // check flag, no step: the given end height
    {false, false, 0.0, 5.0, 3.0, 0.0},    // no check: stepped with the default depth
  };
  for (const auto& c : cases)
  {
    FootInput in;
    in.bCheck = c.check;
    in.bStep = c.step;
    in.tv = c.tv;
    in.ho = c.ho;
    const FootGeometry gc = Computed(in);
    EXPECT_DOUBLE_EQ(gc.tv, c.expectTv) << c.check << c.step;
    EXPECT_DOUBLE_EQ(gc.ho, c.expectHo) << c.check << c.step;
  }
}

// Fasteners at k = 10 and 20 with the defaults (tv 3, ho 0):
// d = 14 − (14 − 6)·k/30 → 11.333 and 8.667; t = (20 − 3 − d)/2 → 2.833 and 4.167;
// [−20, 2.833] → (−16.146, −12.139); [−10, 4.167] → (−10.017, −4.125).
TEST(FootGeometry, FastenerPointsInTheMiddleOfRafterAndCleat)
{
  const FootGeometry g = Computed(FootInput{});
  EXPECT_NEAR(g.CleatDepthAt(10.0), 11.333, kTol);
  EXPECT_NEAR(g.FastenerDepthAt(10.0), 2.833, kTol);
  ExpectPoint(g.FastenerPoint(10.0), -16.146, -12.139, "first");
  ExpectPoint(g.FastenerPoint(20.0), -10.017, -4.125, "second");
}

// Labels: a given value is formatted, a missing one is its symbol; a roof position labels the
// cleat length only when both distances are given.
TEST(FootGeometry, LabelsAreFormatsOrSymbols)
{
  CBauteil rafter, purlin;
  rafter.b.SetValue(8.0);
  FootInput stored;
  stored.tv = 2.0;
  stored.a1 = 12.0;
  stored.l = 40.0;
  FootGeometry g;
  g.SetLabels(rafter, purlin, true, stored);
  EXPECT_STREQ(g.textBSp, "%.0f");
  EXPECT_STREQ(g.textHSp, "h");
  EXPECT_STREQ(g.textL, "%.0f");
  EXPECT_STREQ(g.textE, "%.0f");
  EXPECT_STREQ(g.textH, "h");
  EXPECT_STREQ(g.textA1, "%.0f");
  EXPECT_STREQ(g.textA2, "a2");
  g.SetLabels(rafter, purlin, false, stored);
  EXPECT_STREQ(g.textL, "l");
  stored.a2 = 10.0;
  g.SetLabels(rafter, purlin, false, stored);
  EXPECT_STREQ(g.textL, "%.0f");
}
