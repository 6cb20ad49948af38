// The step joint's forces and chart on recorded calls: arrows by sign at the beam's far end and
// along the struts, the chart of a check and of a design with the permitted notch depth, and the
// decisive load cases of the summary load case.
#include "stepjoint_test_support.h"

#include <gtest/gtest.h>

namespace {

using StepJointLoadsChart = SketchTest;

// The standard one-sided front notch (l 20, t 3, h 18, 40 deg) has L = 70 + 18 / sin 40 = 98.003029.
constexpr double kL = 98.003029;

RecordedCall Arrow2D(const StepDrawn& d, long group) { return Nth(InGroup2D(d.c2, group), kP2DrawArrow, 0); }

// Nb -12.5: onto the beam's far end face, its head at (L, H/2) = (98.003029, 12), blue, labelled
// with its magnitude "12.5". Qz 0: not drawn. My 2: s -1, two heads at -B/2 - 12 and -B/2 - 18
// along -y, blue. N1 10 along the strut from the middle of its far end away: P4 = (88.277512,
// 58.710535), P5 = (76.707335, 72.499334), Pm = (82.492424, 65.604935), u = (0.766044, 0.642788);
// 2D its head at Pm + 20 u = (97.813313, 78.460691), red, its label beside the steep shaft: 3
// right of the head, at the shaft's middle Pm + 10 u = (90.152868, 72.032813) less half its
// height 2.2: (100.813313, 69.832813); 3D at Pm + 50 u = (120.794646, -10, 97.744315) along u,
// length -30.
TEST_F(StepJointLoadsChart, Forces)
{
  SketchDocument doc("TIRSK", "H6");
  StepPosition(doc, Step());
  doc.Double("input/lasten_0", "Nb", -12.5).Double("input/lasten_0", "My", 2).Double("input/lasten_0", "N1", 10);
  const StepDrawn d = DrawStep(doc, 0, 1, 0);
  EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 13), kP2SetStyle, 0), kP2SetStyle, {0xC04040, 0, 0, 0}));
  EXPECT_TRUE(ExpectCall(Arrow2D(d, 13), kP2DrawArrow, {kL, 12, -1, 0, 20}, {"12.5"}));
  EXPECT_TRUE(ExpectCall(Nth(InGroup3D(d.c3, 13), kP3DrawArrow, 0), kP3DrawArrow,
                         {kL + 20, -10, 12, -1, 0, 0, 3, 30}, {"12.5"}));
  EXPECT_EQ(Count(InGroup2D(d.c2, 14), kP2DrawArrow), 0);
  EXPECT_EQ(Count(InGroup3D(d.c3, 14), kP3DrawArrow), 0);
  const RecordedCalls m3 = InGroup3D(d.c3, 15);
  EXPECT_TRUE(ExpectCall(Nth(m3, kP3DrawArrow, 0), kP3DrawArrow, {kL + 10, -22, 12, 0, -1, 0, 3, 30}, {"2.0"}));
  EXPECT_TRUE(ExpectCall(Nth(m3, kP3DrawArrow, 1), kP3DrawArrow, {kL + 10, -28, 12, 0, -1, 0, 3, 30}, {""}));
  EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 15), kP2DrawScaledArrow, 0), kP2DrawScaledArrow,
                         {kL + 50, 12, -5, 0, -10}, {"2.0"}));
  EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 16), kP2SetStyle, 0), kP2SetStyle, {0x4040C0, 0, 0, 0}));
  EXPECT_TRUE(ExpectCall(Arrow2D(d, 16), kP2DrawArrow, {97.813313, 78.460691, 0.766044, 0.642788, 20}, {""}));
  EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 16), kP2DrawText, 0), kP2DrawText, {100.813313, 69.832813, 0, 4.4},
                         {"10.0"}));
  EXPECT_TRUE(ExpectCall(Nth(InGroup3D(d.c3, 16), kP3DrawArrow, 0), kP3DrawArrow,
                         {120.794646, -10, 97.744315, 0.766044, 0, 0.642788, 3, -30}, {"10.0"}));
  // one-sided: no second strut force
  EXPECT_EQ(Count(InGroup2D(d.c2, 17), kP2DrawArrow), 0);
}

// The beam's forces at its far end x = L = 98.003029 (H 24): a tension Nb 7 from the end face at
// (L, 12) away, its head at L + 20, its label 3 over the shaft ending at the head; the shear 4
// inside the end, at 94.003029: Qz 3 downwards onto the top face 24, Qz -3 upwards onto the
// bottom face 0.
TEST_F(StepJointLoadsChart, BeamForcesOnItsFarEnd)
{
  for (double q : {3.0, -3.0})
  {
    SCOPED_TRACE(q);
    SketchDocument doc("TIRSK", "H6");
    StepPosition(doc, Step());
    doc.Double("input/lasten_0", "Nb", 7).Double("input/lasten_0", "Qz", q);
    const StepDrawn d = DrawStep(doc, 0, 1, 0);
    EXPECT_TRUE(ExpectCall(Arrow2D(d, 13), kP2DrawArrow, {kL + 20, 12, 1, 0, 20}, {""}));
    EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 13), kP2DrawText, 0), kP2DrawText,
                           {kL + 20 - CPlavoxModel2D::TextWidth(4.4, "7.0"), 15, 0, 4.4}, {"7.0"}));
    EXPECT_TRUE(ExpectCall(Arrow2D(d, 14), kP2DrawArrow, {kL - 4, q > 0 ? 24.0 : 0.0, 0, q > 0 ? -5.0 : 5.0, 20},
                           {"3.0"}));
  }
}

// Forces of zero (or no load element at all) are not drawn; the second strut of a two-sided joint
// gets its own arrow along u' = (cos 30, -sin 30): N2 = -4 is a compression, so it points back at
// the joint, along (-cos 30, sin 30), its head on the middle of the strut's far end, labelled
// "4.0".
TEST_F(StepJointLoadsChart, ZeroForcesAndSecondStrut)
{
  Step s;
  s.oneSided = 0;
  {
    SketchDocument doc("TIRSK", "H6");
    StepPosition(doc, s);
    const StepDrawn d = DrawStep(doc, 0, 1, 0);
    for (long group : {13L, 14L, 16L, 17L})
      EXPECT_EQ(Count(InGroup2D(d.c2, group), kP2DrawArrow), 0) << group;
    EXPECT_EQ(Count(InGroup2D(d.c2, 15), kP2DrawScaledArrow), 0);
    EXPECT_EQ(Count(d.c3, kP3DrawArrow), 0);
  }
  SketchDocument doc("TIRSK", "H6");
  StepPosition(doc, s);
  doc.Double("input/lasten_0", "N2", -4);
  const StepDrawn d = DrawStep(doc, 0, 1, 0);
  for (long group : {13L, 14L, 16L})
    EXPECT_EQ(Count(InGroup2D(d.c2, group), kP2DrawArrow), 0) << group;
  EXPECT_EQ(Count(InGroup2D(d.c2, 15), kP2DrawScaledArrow), 0);
  const RecordedCall n2 = Arrow2D(d, 17);
  ASSERT_EQ(n2.numbers.size(), 5u);
  EXPECT_EQ(n2.texts, std::vector<std::string>{"4.0"});
  EXPECT_NEAR(n2.numbers[2], -std::cos(30 * kDeg), 1e-5);
  EXPECT_NEAR(n2.numbers[3], std::sin(30 * kDeg), 1e-5);
}

// Check mode: three bars at (L + 50, 0), height 50, for one strut; four at (L + 50, -50), height
// 100, for two (L = 70 + 36 = 106 with the 30 deg second strut). With results the notch is drawn
// with the result values, here those of the input.
TEST_F(StepJointLoadsChart, CheckChart)
{
  {
    SketchDocument doc("TIRSK", "H6");
    StepPosition(doc, Step());
    doc.Double("result/LF_1", "lv1v", 20).Double("result/LF_1", "tv1v", 3);
    doc.Double("result/LF_1", "relN1", 0.72).Double("result/LF_1", "relSigmaNM", 0.41);
    doc.Double("result/LF_1", "relTau", 0.18);
    const StepDrawn d = DrawStep(doc, 0, 0, 1);
    const std::vector<double> bars = BarValues(d.c2, kL + 50, 0, 50, 30, 3);
    EXPECT_NEAR(bars[0], 0.72, 1e-9);
    EXPECT_NEAR(bars[1], 0.41, 1e-9);
    EXPECT_NEAR(bars[2], 0.18, 1e-9);
  }
  {
    SketchDocument doc("TIRSK", "H6");
    Step s;
    s.oneSided = 0;
    StepPosition(doc, s);
    doc.Double("result/LF_1", "lv1v", 20).Double("result/LF_1", "tv1v", 3).Double("result/LF_1", "tv2v", 3);
    doc.Double("result/LF_1", "relN1", 0.5).Double("result/LF_1", "relN2", 0.6);
    doc.Double("result/LF_1", "relSigmaNM", 0.3).Double("result/LF_1", "relTau", 0.2);
    const StepDrawn d = DrawStep(doc, 0, 0, 1);
    const std::vector<double> bars = BarValues(d.c2, 156, -50, 100, 30, 4);
    EXPECT_NEAR(bars[0], 0.5, 1e-9);
    EXPECT_NEAR(bars[1], 0.6, 1e-9);
    EXPECT_NEAR(bars[2], 0.3, 1e-9);
    EXPECT_NEAR(bars[3], 0.2, 1e-9);
  }
}

// Design mode: the notch bar is the depth found over tzul = floor(10 hB / k) / 10 with k = 4 below
// 50 deg, 6 above 60, 4 + 0.2 (a - 50) between, 6 for two struts:
//   55 deg, hB 24: k 5, 10 * 24 / 5 = 48 -> 4.8; depth 2.4 -> 0.5
//   50 deg: k 4 -> 6.0; depth 3 -> 0.5        60 deg: k 6 -> 4.0; depth 2 -> 0.5
//   70 deg, hB 25: 250 / 6 = 41.67 -> 41 -> 4.1; depth 2.05 -> 0.5
//   two struts, 40 deg, hB 24: k 6 -> 4.0; depths 2 and 3 -> 0.5, 0.75
//   hB 0: tzul 0, the notch bar 0
// The chart picture (detail 1) has L 0: the chart at 50.
TEST_F(StepJointLoadsChart, DesignChartWithPermittedDepth)
{
  const struct
  {
    const char* name;
    double angle, hB;
    int oneSided;
    const char* art;
    double depth1, depth2;
    double bar1, bar2;
  } cases[] = {
      {"55 deg", 55, 24, 1, "Stirnversatz", 2.4, 0, 0.5, 0},
      {"50 deg", 50, 24, 1, "Stirnversatz", 3, 0, 0.5, 0},
      {"60 deg", 60, 24, 1, "Stirnversatz", 2, 0, 0.5, 0},
      {"70 deg, hB 25", 70, 25, 1, "Stirnversatz", 2.05, 0, 0.5, 0},
      {"two struts", 40, 24, 0, "Stirnversatz", 2, 3, 0.5, 0.75},
      {"rear depth of a double notch", 55, 24, 1, "Doppelter Stirnversatz", 2.4, 0, 0.5, 0},
      {"no beam depth", 55, 0, 1, "Stirnversatz", 2.4, 0, 0, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    SketchDocument doc("TIRSK", "H6");
    Step s;
    s.check = 0;
    s.angle = c.angle;
    s.H = c.hB;
    s.oneSided = c.oneSided;
    s.art = c.art;
    StepPosition(doc, s);
    const bool rear = std::string(c.art) != "Stirnversatz";
    doc.Double("result/LF_1", rear ? "tv1h" : "tv1v", c.depth1).Double("result/LF_1", "tv2v", c.depth2);
    // the other depth as a decoy
    doc.Double("result/LF_1", rear ? "tv1v" : "tv1h", 1.0);
    doc.Double("result/LF_1", "relSigmaNM", 0.3).Double("result/LF_1", "relTau", 0.2);
    const StepDrawn d = DrawStep(doc, 0, 0, 1, 1);
    const int n = c.oneSided ? 3 : 4;
    const std::vector<double> bars = BarValues(d.c2, 50, 0, 50, 30, n);
    EXPECT_NEAR(bars[0], c.bar1, 1e-9);
    if (!c.oneSided)
    {
      EXPECT_NEAR(bars[1], c.bar2, 1e-9);
    }
    EXPECT_NEAR(bars[n - 2], 0.3, 1e-9);
    EXPECT_NEAR(bars[n - 1], 0.2, 1e-9);
  }
}

// The summary load case 0 of a design: each bar from its decisive load case.
TEST_F(StepJointLoadsChart, DecisiveLoadCases)
{
  SketchDocument doc("TIRSK", "H6");
  Step s;
  s.check = 0;
  s.angle = 55;
  StepPosition(doc, s);
  doc.Int("result", "LFV1", 1).Int("result", "LFS", 2).Int("result", "LFT", 3);
  doc.Double("result/LF_0", "tv1v", 4.8).Double("result/LF_0", "relSigmaNM", 0.9).Double("result/LF_0", "relTau", 0.9);
  doc.Double("result/LF_1", "tv1v", 2.4).Double("result/LF_2", "relSigmaNM", 0.6).Double("result/LF_3", "relTau", 0.3);
  const StepDrawn d = DrawStep(doc, 0, 0, 1, 1, 0);
  const std::vector<double> bars = BarValues(d.c2, 50, 0, 50, 30, 3);
  EXPECT_NEAR(bars[0], 0.5, 1e-9);   // 2.4 / 4.8
  EXPECT_NEAR(bars[1], 0.6, 1e-9);
  EXPECT_NEAR(bars[2], 0.3, 1e-9);
}

}  // namespace
