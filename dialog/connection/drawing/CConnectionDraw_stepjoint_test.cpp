// The step joint sketch: the notch profiles of the eight kinds and their mirror, and on recorded
// calls the members in 2D and 3D, the two-sided joint, the notch values by mode, the dimension
// chains, the chart picture and the strut angles that cannot be drawn.
#include "stepjoint_test_support.h"

#include <gtest/gtest.h>

namespace {

using StepJointSketch = SketchTest;

// The groups of the dimensions in call order: the group selected last before each dimension call.
std::vector<double> DimensionGroups(const RecordedCalls& calls, long groupId, long dimensionId)
{
  std::vector<double> groups;
  double group = 0;
  for (const RecordedCall& c : calls)
  {
    if (c.id == groupId)
      group = c.numbers.at(0);
    if (c.id == dimensionId)
      groups.push_back(group);
  }
  return groups;
}

// The 2D dimension of a group (the first).
RecordedCall Dim2D(const RecordedCalls& c2, long group) { return Nth(InGroup2D(c2, group), kP2DrawDimension, 0); }

// Hand-worked for l 20, t 3, t2 2, h 18, a 40 deg, H 24: tan 20 = 0.363970, tan 40 = 0.839100,
// sin 40 = 0.642788, h/sin a = 28.003029.
//   kind 0: S.x = 20 - 3 * 0.363970 = 18.908090, R.x = S.x + 28.003029 = 46.911118, w = 28.003029
//   kind 1: S.x = 20 - 3 * 0.839100 = 17.482700, R.x = 20 + 3 / 0.839100 = 23.575256,
//           F.x = R.x - 28.003029 = -4.427773, w = R.x - S.x = 6.092556
//   kind 2: R.x = 20 + 3 / 0.363970 = 28.242432, G = (20 + 9 / 0.363970, 24 - 3 + 9) = (44.727296, 30),
//           F = (18.908090 - 9 * 0.363970, 33) = (15.632360, 33), w = 28.242432 - 18.908090 = 9.334342
//   kind 3: G = (20 + 7.5 / 0.363970, 28.5) = (40.606094, 28.5), F.x = 28.242432 + (1.5 - 18) / 0.642788
//           = 2.573006
//   kind 4: M.x = 18.908090 + 14.001514 = 32.909604, T2 = (32.909604 + 2 * 0.363970, 22) = (33.637544, 22)
//   kind 5: R1.x = 23.575256, T2.x = 23.575256 + 1.678200 = 25.253456, R2.x = 25.253456 + 2.383504 =
//           27.636960, F.x = 27.636960 - 28.003029 = -0.366069, w = 27.636960 - 17.482700 = 10.154260
//   kind 6: T2.x = 46.911118 - 2.383504 = 44.527614, Q.x = 44.527614 - 1.678200 = 42.849414
//   kind 7: R1.x = 28.242432, T2.x = 29.920632, R2.x = 32.304136, F = (20 - 9 * 0.363970, 21 + 9) =
//           (16.724270, 30), w = 32.304136 - 18.908090 = 13.396046
TEST_F(StepJointSketch, ProfilesOfTheKinds)
{
  struct Case
  {
    int kind;
    std::vector<std::pair<const char*, V2>> points;
    double w;
  };
  const Case cases[] = {
      {0, {{"S", {18.9081, 24}}, {"T", {20, 21}}, {"R", {46.9111, 24}}}, 28.0030},
      {1, {{"S", {17.4827, 24}}, {"R", {23.5753, 24}}, {"F", {-4.4278, 24}}}, 6.0926},
      {2, {{"R", {28.2424, 24}}, {"G", {44.7273, 30}}, {"F", {15.6324, 33}}}, 9.3343},
      {3, {{"R", {28.2424, 24}}, {"G", {40.6061, 28.5}}, {"F", {2.5730, 24}}}, 9.3343},
      {4, {{"M", {32.9096, 24}}, {"T2", {33.6375, 22}}, {"R", {46.9111, 24}}}, 28.0030},
      {5, {{"R1", {23.5753, 24}}, {"T2", {25.2535, 22}}, {"R2", {27.6370, 24}}, {"F", {-0.3661, 24}}}, 10.1543},
      {6, {{"Q", {42.8494, 24}}, {"T2", {44.5276, 22}}, {"R", {46.9111, 24}}}, 28.0030},
      {7, {{"R1", {28.2424, 24}}, {"T2", {29.9206, 22}}, {"R2", {32.3041, 24}}, {"F", {16.7243, 30}}}, 13.3960},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.kind);
    const StepJointProfile p = BuildStepProfile(c.kind, 20, 3, 2, 18, 40 * kDeg, 24);
    const auto point = [&](const std::string& n) {
      if (n == "S") return p.S;
      if (n == "T") return p.T;
      if (n == "R") return p.R;
      if (n == "F") return p.F;
      if (n == "G") return p.G;
      if (n == "M") return p.M;
      if (n == "T2") return p.T2;
      if (n == "Q") return p.Q;
      if (n == "R1") return p.R1;
      return p.R2;
    };
    for (const auto& [n, want] : c.points)
    {
      EXPECT_NEAR(point(n).x, want.x, 1e-4) << n;
      EXPECT_NEAR(point(n).y, want.y, 1e-4) << n;
    }
    EXPECT_NEAR(p.w, c.w, 1e-4);
  }
  // the far corners of kind 0: P4 = R + 54 (0.766044, 0.642788), P5 = P4 + 18 (-0.642788, 0.766044)
  const StepJointProfile p = BuildStepProfile(0, 20, 3, 2, 18, 40 * kDeg, 24);
  EXPECT_NEAR(p.P4.x, 88.2775, 1e-4);
  EXPECT_NEAR(p.P4.y, 58.7105, 1e-4);
  EXPECT_NEAR(p.P5.x, 76.7073, 1e-4);
  EXPECT_NEAR(p.P5.y, 72.4993, 1e-4);
}

// The second strut mirrored about mid-depth; a breast notch's front corner from its notch tip:
// 30 deg, h' 18, t' 3: T' = (20, 3), F' = (20 - 9 tan 15, 3 - 9) = (17.588457, -6) (mirroring
// the first strut's rule would give x = S'.x - 9 tan 15 = 16.784610 and y = 24 - 33 = -9).
TEST_F(StepJointSketch, MirroredProfile)
{
  const double a = 30 * kDeg;
  const StepJointProfile m = MirrorStepProfile(BuildStepProfile(2, 20, 3, 4, 18, a, 24), 20, 3, 18, a, 24);
  EXPECT_NEAR(m.T.y, 3, 1e-12);
  EXPECT_NEAR(m.F.x, 17.588457, 1e-5);
  EXPECT_NEAR(m.F.y, -6, 1e-12);
  EXPECT_NEAR(m.end.front().x, 17.588457, 1e-5);
  // the axis runs down and away: u' = (cos 30, -sin 30)
  EXPECT_NEAR(m.u.x, std::cos(a), 1e-12);
  EXPECT_NEAR(m.u.y, -std::sin(a), 1e-12);
  EXPECT_NEAR(m.n.y, -std::cos(a), 1e-12);
}

TEST_F(StepJointSketch, KindByExactName)
{
  EXPECT_EQ(StepJointKind("Stirnversatz"), 0);
  EXPECT_EQ(StepJointKind("Rückversatz"), 3);
  EXPECT_EQ(StepJointKind("Brust-Fersenversatz"), 7);
  EXPECT_EQ(StepJointKind("stirnversatz"), 0);
  EXPECT_EQ(StepJointKind("Doppelter Fersenversatz"), 5);
  EXPECT_EQ(StepJointKind("Fersenversatz "), 0);
  EXPECT_EQ(StepJointKind(""), 0);
}

// One-sided front notch: L = 3.5 * 20 + 28.0030 = 98.0030; the beam outline runs round from the
// bottom left through the notch; 16 faces in 3D (9 of the beam, 7 of the strut); cross-sections at
// X0 = L + 100 = 198.0030 (beam) and above at 2.5 H = 60 (strut).
TEST_F(StepJointSketch, OneSidedFrontNotch)
{
  SketchDocument doc("TIRSK", "H6");
  StepPosition(doc, Step());
  const StepDrawn d = DrawStep(doc, 0, 0, 0);
  EXPECT_TRUE(ExpectCall(Nth(d.c2, kP2DrawPolygon, 0), kP2DrawPolygon,
                         {5, 18.9081, 20, 46.9111, 88.2775, 76.7073, 24, 21, 24, 58.7105, 72.4993}));
  EXPECT_TRUE(ExpectCall(Nth(d.c2, kP2DrawPolygon, 1), kP2DrawPolygon,
                         {7, 0, 98.0030, 98.0030, 46.9111, 20, 18.9081, 0, 0, 0, 24, 24, 21, 24, 24}));
  EXPECT_TRUE(ExpectCall(Nth(d.c2, kP2DrawPolygon, 2), kP2DrawPolygon,
                         {4, 198.0030, 218.0030, 218.0030, 198.0030, 0, 0, 24, 24}));
  EXPECT_TRUE(ExpectCall(Nth(d.c2, kP2DrawPolygon, 3), kP2DrawPolygon,
                         {4, 198.0030, 218.0030, 218.0030, 198.0030, 60, 60, 78, 78}));
  EXPECT_EQ(Count(d.c3, kP3DrawPolygon), 16);
  // notch lines S-T and T-R in black outside any group
  const RecordedCalls lines = InGroup2D(d.c2, 0);
  EXPECT_EQ(Count(lines, kP2DrawLine), 2);
  EXPECT_TRUE(ExpectCall(Nth(lines, kP2DrawLine, 0), kP2DrawLine, {18.9081, 24, 20, 21}));
  // the first 3D face is the beam end at x 0, the strut's side face at y1 = 0 (b = B)
  EXPECT_TRUE(ExpectCall(Nth(d.c3, kP3DrawPolygon, 0), kP3DrawPolygon, {4, 0, 0, 0, 0, 0, 24, 0, -20, 24, 0, -20, 0, 1}));
}

// Two-sided: second strut 30 deg, h' 18, t' 3: S' = (20 - 3 tan 15, 0) = (19.1962, 0), T' = (20, 3),
// R' = S' + 18 / sin 30 = (55.1962, 0), w' = 36 > w = 28.0030, L = 70 + 36 = 106; the second
// strut's cross-section 1.5 H = 36 under the beam at X0 = 206, 18 deep downwards.
TEST_F(StepJointSketch, TwoSided)
{
  SketchDocument doc("TIRSK", "H6");
  Step s;
  s.oneSided = 0;
  StepPosition(doc, s);
  const StepDrawn d = DrawStep(doc, 0, 0, 0);
  EXPECT_TRUE(ExpectCall(Nth(d.c2, kP2DrawPolygon, 1), kP2DrawPolygon,
                         {10, 0, 19.196152, 20, 55.196152, 106, 106, 46.911118, 20, 18.908089, 0,
                          0, 0, 3, 0, 0, 24, 24, 21, 24, 24}));
  EXPECT_TRUE(ExpectCall(Nth(d.c2, kP2DrawPolygon, 5), kP2DrawPolygon, {4, 206, 226, 226, 206, -36, -36, -54, -54}));
  // both struts' notch lines: 2 + 2
  EXPECT_EQ(Count(InGroup2D(d.c2, 0), kP2DrawLine), 4);
  // the second strut's profile lines outside any group in 3D
  EXPECT_EQ(Count(InGroup3D(d.c3, 0), kP3DrawPolyline), 2);
}

// Notch values by mode: design without results draws t 3, t2 4, l 25 and labels "?"; a check
// with "tvh" 0 draws t2 3; results replace the input.
TEST_F(StepJointSketch, NotchValuesByMode)
{
  {
    SketchDocument doc("TIRSK", "H6");
    Step s;
    s.check = 0;
    s.art = "Doppelter Stirnversatz";
    StepPosition(doc, s);
    const StepDrawn d = DrawStep(doc, 1, 0, 0);
    // T = (25, 21): the strut outline S, T, M, T2, R
    const RecordedCall strut = Nth(d.c2, kP2DrawPolygon, 0);
    EXPECT_NEAR(strut.numbers.at(2), 25, 1e-9);
    EXPECT_NEAR(strut.numbers.at(9), 21, 1e-9);
    EXPECT_NEAR(strut.numbers.at(11), 24 - 4, 1e-9);   // T2.y
    EXPECT_EQ(Dim2D(d.c2, 4).texts, std::vector<std::string>{"?"});
    EXPECT_EQ(Dim2D(d.c2, 12).texts, std::vector<std::string>{"?"});
    EXPECT_EQ(Dim2D(d.c2, 6).texts, std::vector<std::string>{"?"});
  }
  {
    SketchDocument doc("TIRSK", "H6");
    Step s;
    s.art = "Doppelter Stirnversatz";
    StepPosition(doc, s);
    const StepDrawn d = DrawStep(doc, 1, 0, 0);
    EXPECT_NEAR(Nth(d.c2, kP2DrawPolygon, 0).numbers.at(11), 24 - 3, 1e-9);
    EXPECT_EQ(Dim2D(d.c2, 4).texts, std::vector<std::string>{""});
    EXPECT_EQ(Dim2D(d.c2, 12).texts, std::vector<std::string>{"tvh"});
  }
  {
    SketchDocument doc("TIRSK", "H6");
    Step s;
    s.check = 0;
    s.art = "Doppelter Stirnversatz";
    StepPosition(doc, s);
    doc.Double("result/LF_1", "tv1v", 2.5).Double("result/LF_1", "tv1h", 1.5).Double("result/LF_1", "lv1v", 30);
    const StepDrawn d = DrawStep(doc, 1, 0, 1);
    const RecordedCall strut = Nth(d.c2, kP2DrawPolygon, 0);
    EXPECT_NEAR(strut.numbers.at(2), 30, 1e-9);
    EXPECT_NEAR(strut.numbers.at(9), 24 - 2.5, 1e-9);
    EXPECT_NEAR(strut.numbers.at(11), 24 - 1.5, 1e-9);
    // with results the dimension groups are of kind 0 and the cross-sections' 2D ones left out
    bool kind0 = false;
    for (const RecordedCall& c : d.c2)
      if (c.id == kP2SetObjectId && c.numbers.at(0) == 4)
        kind0 = c.numbers.at(1) == 0;
    EXPECT_TRUE(kind0);
    EXPECT_EQ(Count(InGroup2D(d.c2, 7), kP2DrawDimension), 0);
    EXPECT_EQ(Count(InGroup3D(d.c3, 7), kP3DrawAlignedText), 1);
  }
}

// Dimension order of a front notch: 3D 2, 3, 4, 7, 8, 2D 2, 3, 7, 8, 4, then 6 in both; the
// black 3D style and line style come first. Without f1 no dimension, the style still black.
TEST_F(StepJointSketch, DimensionOrder)
{
  SketchDocument doc("TIRSK", "H6");
  StepPosition(doc, Step());
  const StepDrawn d = DrawStep(doc, 1, 0, 0);
  EXPECT_EQ(DimensionGroups(d.c3, kP3SetGroup, kP3DrawAlignedText), (std::vector<double>{2, 3, 4, 7, 8, 6}));
  EXPECT_EQ(DimensionGroups(d.c2, kP2SetObjectId, kP2DrawDimension), (std::vector<double>{2, 3, 7, 8, 4, 6}));
  EXPECT_TRUE(ExpectCall(Nth(d.c3, kP3SetLineStyle, 0), kP3SetLineStyle, {0, 0, 1, 1}));
  // l from the notch tip back to the beam end, 10 below; t at the beam end, a notch depth
  EXPECT_TRUE(ExpectCall(Dim2D(d.c2, 6), kP2DrawDimension, {20, 0, 0, 0, 0, -10, 10, 5, 0, 0, 0}, {""}));
  EXPECT_TRUE(ExpectCall(Dim2D(d.c2, 4), kP2DrawDimension, {0, 24, 0, 21, -10, 0, 10, 5, 1, 0, 0}, {""}));
  // the line point of the depth takes the first point's z along the measuring direction
  EXPECT_TRUE(ExpectCall(Nth(InGroup3D(d.c3, 4), kP3DrawAlignedText, 0), kP3DrawAlignedText,
                         {0, -20, 21, 0, -20, 24, -10, -20, 21, 0, 0, 1}, {"%.1f"}));

  const StepDrawn plain = DrawStep(doc, 0, 0, 0);
  EXPECT_EQ(Count(plain.c3, kP3DrawAlignedText), 0);
  EXPECT_EQ(Count(plain.c2, kP2DrawDimension), 0);
  RecordedCall last;
  for (const RecordedCall& c : plain.c3)
    if (c.id == kP3SetFont)
      last = c;
  EXPECT_TRUE(ExpectCall(last, kP3SetFont, {0, 0, 14, 5}, {"Arial"}));
}

// The cross-sections at X0 = L + 100 = 70 + 18 / sin 40° + 100 = 198.003029, the strut's (b 20, h 18) at 2.5 H = 60 over the
// beam's (B 20, H 24): the beam's width 10 below it, its text leaving the line to the left (-1),
// the beam's depth 10 right of it, its text below its lower end (-1); the strut's width 10 over
// its top face 78, its text to the left (-1), its depth 10 right of it, its text above its upper
// end (1): no text in the gap from 24 to 60.
TEST_F(StepJointSketch, EachSectionsTextsBesideItsOwnSection)
{
  SketchDocument doc("TIRSK", "H6");
  StepPosition(doc, Step());
  const StepDrawn d = DrawStep(doc, 1, 0, 0);
  const double x0 = 70 + 18 / std::sin(40 * kDeg) + 100;
  EXPECT_TRUE(ExpectCall(Dim2D(d.c2, 2), kP2DrawDimension, {x0, 0, x0 + 20, 0, 0, -10, 10, 5, 0, 0, -1}, {""}));
  EXPECT_TRUE(ExpectCall(Dim2D(d.c2, 3), kP2DrawDimension, {x0 + 20, 0, x0 + 20, 24, 10, 0, 10, 5, 0, 0, -1}, {""}));
  EXPECT_TRUE(ExpectCall(Dim2D(d.c2, 7), kP2DrawDimension, {x0, 78, x0 + 20, 78, 0, 10, 10, 5, 0, 0, -1}, {""}));
  EXPECT_TRUE(ExpectCall(Dim2D(d.c2, 8), kP2DrawDimension, {x0 + 20, 60, x0 + 20, 78, 10, 0, 10, 5, 0, 0, 1}, {""}));
}

// A detail code draws only the chart, at x0 = 0 + 50.
TEST_F(StepJointSketch, DetailDrawsOnlyTheChart)
{
  SketchDocument doc("TIRSK", "H6");
  StepPosition(doc, Step());
  doc.Double("result/LF_1", "relN1", 0.6);
  const StepDrawn d = DrawStep(doc, 1, 1, 0, 1);
  EXPECT_EQ(Count(d.c2, kP2DrawPolygon), 0);
  EXPECT_EQ(Count(d.c3, kP3DrawPolygon), 0);
  EXPECT_EQ(Count(d.c2, kP2DrawArrow), 0);
  EXPECT_NEAR(BarValues(d.c2, 50, 0, 50, 30, 1).at(0), 0.6, 1e-9);
}

// Strut angles the profile cannot take skip the members, dimensions and forces; the chart stays.
TEST_F(StepJointSketch, AnglesThatCannotBeDrawn)
{
  const struct
  {
    const char* art;
    double angle;
    bool drawn;
  } cases[] = {
      {"Stirnversatz", 180, false}, {"Stirnversatz", -30, false}, {"Fersenversatz", 90, false},
      {"Fersenversatz", 90.6, true}, {"Stirnversatz", 90, true},  {"Stirnversatz", 0, true},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::string(c.art) + " " + std::to_string(c.angle));
    SketchDocument doc("TIRSK", "H6");
    Step s;
    s.art = c.art;
    s.angle = c.angle;
    StepPosition(doc, s);
    doc.Double("result/LF_1", "relN1", 0.4);
    // a force to draw (a force of zero is not drawn)
    doc.Double("input/lasten_0", "Nb", 5);
    const StepDrawn d = DrawStep(doc, 1, 1, 1);
    EXPECT_EQ(Count(d.c2, kP2DrawPolygon) > 0, c.drawn);
    EXPECT_EQ(Count(d.c2, kP2DrawArrow) > 0, c.drawn);
    if (!c.drawn)
    {
      EXPECT_NEAR(BarValues(d.c2, 50, 0, 50, 30, 1).at(0), 0.4, 1e-9);
    }
  }
}

}  // namespace
