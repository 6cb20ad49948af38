// The ridge detail's annotations: 3D and 2D dimensions with the size labels, fastener labels,
// pitch marks, force arrows and the utilisation charts of the plate and purlin joints.
#include "ridge_test_support.h"

#include <gtest/gtest.h>

namespace
{
using RidgeAnnotations = SketchTest;
constexpr double kBlue = 0xC04040;
constexpr double kRed = 0x4040C0;

// The branch's 2D calls after its views (from the refresh that closes them).
RecordedCalls Annotations2D(const RecordedCalls& calls)
{
  return From(From(calls, kP2SetObjectId, {21, 0}), kP2Refresh, {});
}

// The 2D dimensions with their texts.
RecordedCalls Dimensions(const RecordedCalls& calls) { return OfKind(calls, kP2DrawDimension); }

// The utilisation charts drawn: position, bar count, value and bar texts and title.
struct Chart
{
  double x = 0, y = 0;
  int bars = 0;
  std::vector<std::string> values, labels;
  std::string title;
};
std::vector<Chart> Charts(const RecordedCalls& calls)
{
  std::vector<Chart> out;
  bool open = false;
  std::vector<std::string> small;
  for (std::size_t i = 0; i < calls.size(); ++i)
  {
    const RecordedCall& c = calls[i];
    if (c.id == kP2DrawLine && i + 1 < calls.size() && calls[i + 1].id == kP2DrawLine && c.numbers[1] == c.numbers[3] &&
        calls[i + 1].numbers[0] == c.numbers[0] && std::fabs(calls[i + 1].numbers[1] - (c.numbers[1] - 15)) < 1e-9)
    {
      out.push_back(Chart{c.numbers[0], c.numbers[1], 0, {}, {}, ""});
      open = true;
      small.clear();
      ++i;
      continue;
    }
    if (!open)
      continue;
    if (c.id == kP2DrawRectangle)
      ++out.back().bars;
    if (c.id == kP2DrawText && c.numbers[3] == 6)
      small.push_back(c.texts[0]);
    if (c.id == kP2DrawText && c.numbers[3] == 7.5)
    {
      // Texts of height 6: "1" and "0" of the scale, then value and label of each bar.
      for (std::size_t k = 2; k + 1 < small.size(); k += 2)
      {
        out.back().values.push_back(small[k]);
        out.back().labels.push_back(small[k + 1]);
      }
      out.back().title = c.texts[0];
      open = false;
    }
  }
  return out;
}

TEST_F(RidgeAnnotations, SizeLabelsIn3DAndTheir2DForm)
{
  // Left depth given (20): 3D gets the format, 2D an empty text; the missing right depth is
  // "h" in both. 45°: the left depth from P0 to P3 = (14.142, -14.142), offset -10·(c, s).
  OwnRidge r;
  r.doc.Double(OwnRidge::Path("Sparren_links"), "h", 20.0);
  r.Draw(1, 0, 0);
  const RecordedCalls& c3 = r.controls.Calls3D();
  const RecordedCalls dims = From(c3, kP3SetLineStyle, {0, 0, 1, 1});
  std::vector<double> tags;
  for (const RecordedCall& c : dims)
    if (c.id == kP3SetGroup && c.numbers[0] != 1)
      tags.push_back(c.numbers[0]);
  EXPECT_EQ(tags, (std::vector<double>{22, 25, 23, 25, 26, 24, 26, 24})) << Dump(dims);
  const RecordedCalls texts3D = OfKind(dims, kP3DrawAlignedText);
  ASSERT_GE(texts3D.size(), 3u);
  EXPECT_EQ(texts3D[0].texts[0], "%.0f");
  EXPECT_EQ(texts3D[2].texts[0], "h");
  const RecordedCalls d2 = Dimensions(Annotations2D(r.controls.Calls2D()));
  ASSERT_GE(d2.size(), 2u);
  EXPECT_TRUE(ExpectCall(d2[0], kP2DrawDimension, {0, 0, 14.142136, -14.142136, -7.071068, -7.071068, 5, 5, 0, 0, 0}, {""}));
  EXPECT_TRUE(ExpectCall(d2[1], kP2DrawDimension, {85.857864, -14.142136, 100, 0, 7.071068, -7.071068, 5, 5, 0, 0, 0}, {"h"}));
}

TEST_F(RidgeAnnotations, AGivenSizeStaysEmptyForEvery2DUse)
{
  // The roof's board takes the right rafter's depth label: given (20), both 2D uses are empty
  // after the 3D dimensions had the format.
  SketchDocument roof("DOZA", "");
  roof.Int("input", "calc", 1).Int("input", "norm", 2).Int("input/Firstlasche", "Exist", 1);
  roof.Double("input", "h_SpR", 20.0);
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, true);
  draw.DrawConnection(roof.Input(), roof.Input(), roof.Result(), 0, 1, 0, 0, 99, 0);
  const RecordedCalls d3 = OfKind(controls.Calls3D(), kP3DrawAlignedText);
  ASSERT_GE(d3.size(), 3u);
  EXPECT_EQ(d3[2].texts[0], "%.0f");   // right depth
  const RecordedCalls d2 = Dimensions(Annotations2D(controls.Calls2D()));
  // Right depth, then after the section and plate: the board's height from (50, 50) to
  // (50, 19.216), offset -(50 + 10).
  ASSERT_GE(d2.size(), 2u);
  EXPECT_EQ(d2[1].texts[0], "");
  bool board = false;
  for (const RecordedCall& d : d2)
    if (ExpectCall(d, kP2DrawDimension, {50, 50, 50, 19.215729, -60, 0, 5, 5, 1, 0, 0}, {""}))
      board = true;
  EXPECT_TRUE(board) << Dump(d2);
}

TEST_F(RidgeAnnotations, FastenerLabelsByDesignState)
{
  struct Case
  {
    const char* name;
    bool check;
    BYTE f3;
    int task;
    int kind;                // the group's "Typ": 7 is in no list, so the size list stays empty
    int designedSize;        // "Durchm" of the calculation
    const char* prefix;      // nullptr: no text
    bool size;               // the size text follows
  };
  const Case cases[] = {
      {"open size", false, FALSE, 2, 0, 0, "?", false},
      {"open count", false, FALSE, 1, 0, 0, "?*", true},
      {"checked", true, FALSE, 1, 0, 0, "", true},
      {"no size list", true, FALSE, 1, 7, 0, nullptr, false},
      {"designed size in no entry", false, TRUE, 2, 0, -1, nullptr, false},
      {"designed size in the report's picture", false, kRoofDesign, 2, 0, 0, "", true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OwnRidge r;
    r.Check(c.check);
    r.doc.Int(OwnRidge::kIn, "BemAuf", c.task);
    r.doc.Double(OwnRidge::Path("Sparren_links"), "b", 10.0).Double(OwnRidge::Path("Firstlasche"), "b", 10.0);
    r.Group("AnzF", 2);
    r.Group("AnzS", 2);
    r.Group("Typ", c.kind);
    r.doc.Int(std::string(OwnRidge::kCase) + "/VG_0", "Durchm", c.designedSize);
    CConnectionDraw reader;
    r.Read(reader, c.f3);
    const std::string first = c.size ? std::string(reader.m_Groups[0].SizeText(0)) : std::string();
    r.Draw(1, 0, c.f3);
    const RecordedCalls leaders = OfKind(Annotations2D(r.controls.Calls2D()), kP2DrawLeaderText);
    const RecordedCalls& c3 = r.controls.Calls3D();
    // The leader lines stay in 3D whether there is a text or not.
    EXPECT_EQ(Count(c3, kP3DrawPolyline), 2);
    if (!c.prefix)
    {
      EXPECT_TRUE(leaders.empty());
      EXPECT_EQ(Count(c3, kP3DrawText), 0);
      continue;
    }
    const std::string text = c.prefix + first;
    if (c.size)
    {
      EXPECT_FALSE(first.empty());
    }
    // 2D leaders from the middle of each rafter's part of the plate: ((6.716 + 21.716)/2 +
    // 14.142, 14.216) = (28.358, 14.216) to 10 left and up to yTop + 10 = 31.716; mirrored.
    ASSERT_EQ(leaders.size(), 2u);
    EXPECT_TRUE(ExpectCall(leaders[0], kP2DrawLeaderText, {28.357864, 14.215729, 18.357864, 31.715729, 0, 5}, {text}));
    EXPECT_TRUE(ExpectCall(leaders[1], kP2DrawLeaderText, {71.642136, 14.215729, 81.642136, 31.715729, 0, 5}, {text}));
    ASSERT_EQ(Count(c3, kP3DrawText), 2);
    EXPECT_EQ(Nth(c3, kP3DrawText, 0).texts[0], text);
  }
}

TEST_F(RidgeAnnotations, ThePlatesEdgesInTwoChainsARowOfTextApart)
{
  // Both rafters 20 deep at 45°, plates 20 high: c = 10 + 20 = 30, L = 2·30/sin 45° = 84.853,
  // the ridge at (60, 60), the rafters' plumb depth 20/cos 45° = 28.284; the plates' upper edge
  // at y = 60 - 28.284 = 31.716 from x 31.716 to 88.284, the lower at 11.716 from 11.716 to
  // 108.284. The lower, longer edge's chain next to the drawing at y = -10 (offset -21.716), the
  // upper's 25 further down at y = -35 (offset -66.716), so that a text stands between the lines.
  OwnRidge r;
  for (const char* m : {"Sparren_links", "Sparren_rechts"})
    r.doc.Double(OwnRidge::Path(m), "h", 20.0).Double(OwnRidge::Path(m), "WinkG", 45.0);
  r.doc.Double(OwnRidge::Path("Firstlasche"), "h", 20.0);
  r.Draw(1, 0, 0);
  const RecordedCalls d2 = Dimensions(Annotations2D(r.controls.Calls2D()));
  bool upper = false, lower = false;
  for (const RecordedCall& d : d2)
  {
    upper = upper || ExpectCall(d, kP2DrawDimension, {31.715729, 31.715729, 88.284271, 31.715729, 0, -66.715729, 5, 5, 0, 0, 0}, {""});
    lower = lower || ExpectCall(d, kP2DrawDimension, {11.715729, 11.715729, 108.284271, 11.715729, 0, -21.715729, 5, 5, 0, 0, 0}, {""});
  }
  EXPECT_TRUE(upper) << Dump(d2);
  EXPECT_TRUE(lower) << Dump(d2);
}

TEST_F(RidgeAnnotations, PitchMarksAtTheEndCuts)
{
  // P3 = (14.142, -14.142): a 20 long base line and the arc to P3 + 20·(c, s) = (28.284, 0);
  // Q3 = (85.858, -14.142): the arc from Q3 + 20·(-c, s) = (71.716, 0) to (65.858, -14.142).
  OwnRidge r;
  r.Draw(1, 0, 0);
  const RecordedCalls marks = From(Annotations2D(r.controls.Calls2D()), kP2SetObjectId, {27, 2});
  ASSERT_GE(marks.size(), 7u);
  EXPECT_TRUE(ExpectCall(marks[1], kP2DrawLine, {14.142136, -14.142136, 34.142136, -14.142136}));
  EXPECT_TRUE(ExpectCall(marks[2], kP2SetStyle, {0, 0, 3, 1}));
  EXPECT_TRUE(ExpectCall(marks[3], kP2DrawArc, {14.142136, -14.142136, 34.142136, -14.142136, 28.284271, 0}));
  EXPECT_TRUE(ExpectCall(marks[4], kP2SetObjectId, {30, 2}));
  EXPECT_TRUE(ExpectCall(marks[5], kP2DrawLine, {85.857864, -14.142136, 65.857864, -14.142136}));
  EXPECT_TRUE(ExpectCall(marks[6], kP2DrawArc, {85.857864, -14.142136, 71.715729, 0, 65.857864, -14.142136}));
}

TEST_F(RidgeAnnotations, PurlinDimensionsAndNotchTexts)
{
  // Width at yA = 50 with the chain below the purlin: -(50 + 9.456 + 10) = -69.456; depth at
  // xA = 50 from 14.544 down to -9.456, offset xA + 20 = 70. Notch depth 2: from (40, 14.544)
  // to (40 + 1.414, 14.544 - 1.414).
  struct Case
  {
    bool check;
    BYTE f3;
    const char* notch;
  };
  for (const Case c : {Case{false, FALSE, "?"}, Case{true, FALSE, "tv"}, Case{false, TRUE, "tv"}})
  {
    SCOPED_TRACE(c.notch);
    OwnRidge r;
    r.Purlin();
    r.Check(c.check);
    r.Draw(1, 0, c.f3);
    const RecordedCalls a = Annotations2D(r.controls.Calls2D());
    const RecordedCalls width = From(a, kP2SetObjectId, {103, 2});
    ASSERT_GE(width.size(), 2u);
    EXPECT_TRUE(ExpectCall(width[1], kP2DrawDimension, {40, 50, 60, 50, 0, -69.455844, 5, 5, 0, 0, 0}, {"b"}));
    const RecordedCalls depth = From(a, kP2SetObjectId, {102, 2});
    EXPECT_TRUE(ExpectCall(depth[1], kP2DrawDimension, {50, 14.544156, 50, -9.455844, 70, 0, 5, 5, 1, 0, 0}, {"h"}));
    const RecordedCalls left = From(a, kP2SetObjectId, {104, 2});
    EXPECT_TRUE(ExpectCall(left[1], kP2DrawDimension,
                           {40, 14.544156, 41.414214, 13.129942, -7.071068, -7.071068, 5, 5, 1, 0, 0}, {c.notch}));
    const RecordedCalls right = From(a, kP2SetObjectId, {105, 2});
    EXPECT_TRUE(ExpectCall(right[1], kP2DrawDimension,
                           {60, 14.544156, 58.585786, 13.129942, 7.071068, -7.071068, 5, 5, 1, 0, 0}, {c.notch}));
    // 3D: the same texts at tags 104.
    const RecordedCalls n3 = From(r.controls.Calls3D(), kP3SetGroup, {104, 0});
    ASSERT_GE(n3.size(), 2u);
    EXPECT_EQ(n3[1].texts[0], c.notch);
  }
}

TEST_F(RidgeAnnotations, LeftSideViewDrawsOnlyTheSpacingChain)
{
  // Code 16 with every flag: four dimensions of sizes 3 and 5 with empty texts; the chain along
  // the plate's bottom edge (6.716, 6.716) starts at the first fastener column.
  OwnRidge r;
  r.Group("AnzF", 2);
  r.Group("AnzS", 2);
  const std::string vg = std::string(OwnRidge::kCase) + "/VG_0";
  r.doc.Int(vg, "AnzF", 2).Int(vg, "AnzS", 2);
  r.doc.Double(std::string(OwnRidge::kIn) + "/lasten_0", "N_Fi", 5.0);
  r.Draw(1, 1, 1, 16);
  const RecordedCalls& c2 = r.controls.Calls2D();
  const RecordedCalls dims = Dimensions(c2);
  ASSERT_EQ(dims.size(), 4u) << Dump(dims);
  for (const RecordedCall& d : dims)
  {
    EXPECT_EQ(d.numbers[6], 3);
    EXPECT_EQ(d.numbers[7], 5);
    EXPECT_EQ(d.texts[0], "");
  }
  EXPECT_NEAR(dims[0].numbers[0], 6.715729, 1e-5);
  EXPECT_NEAR(dims[0].numbers[1], 6.715729, 1e-5);
  EXPECT_EQ(dims[1].numbers[10], -1);   // the second row's end mark of a pair
  // The fasteners' centres of the left field: the chain's x0 is the smallest.
  double xMin = 1e9;
  for (const RecordedCall& a : OfKind(From(c2, kP2SetObjectId, {21, 0}), kP2DrawArc))
    xMin = std::min(xMin, a.numbers[0]);
  EXPECT_NEAR(dims[2].numbers[2], xMin, 1e-6);
  EXPECT_NEAR(dims[3].numbers[0], xMin, 1e-6);
  EXPECT_EQ(Count(c2, kP2DrawArrow), 0);
  EXPECT_TRUE(Charts(c2).empty());
  EXPECT_EQ(Count(r.controls.Calls3D(), kP3DrawAlignedText), 0);
  EXPECT_EQ(Count(r.controls.Calls3D(), kP3DrawArrow), 0);
}

TEST_F(RidgeAnnotations, ForceArrowsBySign)
{
  // 45°, defaults: P0 = (0, 0), P3 = (14.142, -14.142), M = (7.071, -7.071); c = s = 0.70711.
  struct Case
  {
    const char* key;
    double v;
    bool purlin;
    double tag, colour, x, y, dx, dy;
    const char* label;
    double length3D;   // 15·s, s = 1 for v < 0 else -1
  };
  const Case cases[] = {
      // N -5.26: a compression ending on the end face's middle M, towards the rafter 2·(c, s).
      {"N_Fi", -5.26, false, 28, kBlue, 7.071068, -7.071068, 1.414214, 1.414214, "5.3", 15},
      // N 3: a tension leaving M, its head M - 15·(c, s) = (-3.536, -17.678), its tail on M.
      {"N_Fi", 3.0, false, 28, kRed, -3.535534, -17.677670, -1.414214, -1.414214, "3.0", -15},
      // Q 2: along the face, -2·(s, -c) = (-1.414, 1.414) points from P3 towards P0: its head on
      // P3 = (14.142, -14.142), its shaft beyond it on the face's line.
      {"Q_Fi", 2.0, false, 29, kBlue, 14.142136, -14.142136, -1.414214, 1.414214, "2.0", -15},
      // Q -1.5: (1.414, -1.414) points from P0 towards P3: its head on P0, red as a negative shear.
      {"Q_Fi", -1.5, false, 29, kRed, 0, 0, 1.414214, -1.414214, "1.5", 15},
      // Purlin: right rafter, M = (92.929, -7.071): Nr -2 ends on M.
      {"Nr_Fi", -2.0, true, 102, kBlue, 92.928932, -7.071068, -1.414214, 1.414214, "2.0", 15},
      // Qr 1: -2s·(s, c) = (1.414, 1.414) points from Q3 = (85.858, -14.142) towards Q0 = (100, 0):
      // its head on Q3.
      {"Qr_Fi", 1.0, true, 101, kBlue, 85.857864, -14.142136, 1.414214, 1.414214, "1.0", -15},
      // Avl -3 under the left seat: (40 + 0.5·2.828, -9.456 - 40) = (41.414, -49.456), down.
      {"Avl_Fi", -3.0, true, 97, kRed, 41.414214, -49.455844, 0, -2, "3.0", 15},
      // Ahl 2 beside the left notch: (40 - 28.284 - 5, 14.544 - 0.5·2.828) = (6.716, 13.130).
      {"Ahl_Fi", 2.0, true, 99, kBlue, 6.715729, 13.129942, 2, 0, "2.0", -15},
  };
  // Each arrow points in its force's direction and reads its magnitude; a force of zero (N 0) is
  // not drawn at all, in neither view.
  {
    OwnRidge r;
    r.doc.Double(std::string(OwnRidge::kIn) + "/lasten_0", "N_Fi", 0.0);
    r.Draw(0, 1, 0, 1, 1);
    EXPECT_EQ(Count(From(Annotations2D(r.controls.Calls2D()), kP2SetObjectId, {28, 2}), kP2DrawArrow), 0);
  }
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.key << " " << c.v);
    OwnRidge r;
    if (c.purlin)
      r.Purlin();
    r.doc.Double(std::string(OwnRidge::kIn) + "/lasten_0", c.key, c.v);
    r.Draw(0, 1, 0, 1, 1);
    const RecordedCalls arrow = From(Annotations2D(r.controls.Calls2D()), kP2SetObjectId, {c.tag, 2});
    ASSERT_GE(arrow.size(), 3u) << Dump(r.controls.Calls2D());
    EXPECT_TRUE(ExpectCall(arrow[1], kP2SetStyle, {c.colour, 0, 0, 1}));
    EXPECT_TRUE(ExpectCall(arrow[2], kP2DrawArrow, {c.x, c.y, c.dx, c.dy, 15}, {c.label}));
    const RecordedCalls a3 = From(r.controls.Calls3D(), kP3SetGroup, {c.tag, 0});
    ASSERT_GE(a3.size(), 2u);
    EXPECT_TRUE(ExpectCall(a3[1], kP3DrawArrow, {c.x, 5, c.y, c.dx, 0, c.dy, 3, c.length3D}, {c.label}));
  }
}

TEST_F(RidgeAnnotations, PlatesDrawTheLeftRafterForcesOnly)
{
  OwnRidge r;
  r.Draw(0, 1, 0, 1, 1);
  std::vector<double> tags;
  for (const RecordedCall& c : OfKind(Annotations2D(r.controls.Calls2D()), kP2SetObjectId))
    if (c.numbers[1] == 2)
      tags.push_back(c.numbers[0]);
  EXPECT_EQ(tags, (std::vector<double>{28, 29}));
  OwnRidge p;
  p.Purlin();
  p.Draw(0, 1, 0, 1, 1);
  tags.clear();
  for (const RecordedCall& c : OfKind(Annotations2D(p.controls.Calls2D()), kP2SetObjectId))
    if (c.numbers[1] == 2)
      tags.push_back(c.numbers[0]);
  EXPECT_EQ(tags, (std::vector<double>{28, 29, 102, 101, 97, 98, 99, 100}));
}

TEST_F(RidgeAnnotations, RoofForcesFromTheCallerData)
{
  // The roof keeps the detail's load cases in its caller data: load case 1 reads "lasten_0".
  SketchDocument roof("DOZA", "");
  roof.Int("input", "calc", 1).Int("input/Firstlasche", "Exist", 1);
  roof.Double("data/lasten_0", "N", -4.0).Double("input/lasten_0", "N", 9.0);
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, false);
  draw.DrawConnection(roof.Input(), roof.Element("data"), roof.Result(), 1, 0, 1, 0, 99, 0);
  // N -4.0 read from the caller data, drawn onto the rafter as "4.0"; its V of zero is not drawn
  const RecordedCalls arrows = OfKind(Annotations2D(controls.Calls2D()), kP2DrawArrow);
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_EQ(arrows[0].texts[0], "4.0");
}

TEST_F(RidgeAnnotations, PlateJointCharts)
{
  // No "links": fasteners, rafter and plates on the row yc = P3.y - 55 = -69.142; the first
  // chart titled with the fastener kind of the group ("Nägel" at "Typ" 0 of the ridge's kinds).
  OwnRidge r;
  r.Group("AnzF", 2);
  r.doc.Double(std::string(OwnRidge::kCase) + "/VG_0", "relF", 0.25).Double(std::string(OwnRidge::kCase) + "/VG_0", "rel_Schub0", 1.5);
  r.doc.Int("input", "AnzFirst", 0);   // the results do not depend on it
  r.Draw(0, 0, 1);
  const std::vector<Chart> charts = Charts(r.controls.Calls2D());
  ASSERT_EQ(charts.size(), 3u);
  const double xs[3] = {0, 50, 125};
  const char* titles[3] = {"Nägel", "Sparren", "Laschen"};
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_NEAR(charts[i].x, xs[i], 1e-9);
    EXPECT_NEAR(charts[i].y, -69.142136, 1e-5);
    EXPECT_EQ(charts[i].title, titles[i]);
  }
  EXPECT_EQ(charts[0].labels, (std::vector<std::string>{"rel.F"}));
  EXPECT_EQ(charts[0].values, (std::vector<std::string>{"0.250"}));
  EXPECT_EQ(charts[2].labels, (std::vector<std::string>{"Sigma", "Tau"}));
  EXPECT_EQ(charts[2].values, (std::vector<std::string>{"0.000", "1.500"}));
}

TEST_F(RidgeAnnotations, PurlinJointChartsWithTheCheck)
{
  // span 100, xc = 50, timber purlin: the rafters' charts at 50 - 57.5 = -7.5 and 62.5 on the
  // row P3.y - 55 = -69.142, the anchors' beside them at 132.5; the pressures in the row 60
  // below (-129.142) at 50 - 122.5 = -72.5, 2.5 (four bars) and 127.5. A check draws the same.
  OwnRidge r;
  r.Purlin();
  r.Check(true);
  r.doc.Int(std::string(OwnRidge::kCase) + "/links", "x", 0).Int(std::string(OwnRidge::kCase) + "/rechts", "x", 0);
  r.doc.Int(std::string(OwnRidge::kIn) + "/Verankerung_links", "nach", 1);
  r.doc.Int(std::string(OwnRidge::kIn) + "/Verankerung_rechts", "nach", 1);
  r.Draw(0, 0, 1);
  const std::vector<Chart> charts = Charts(r.controls.Calls2D());
  ASSERT_EQ(charts.size(), 6u);
  const double xs[6] = {-7.5, 62.5, -72.5, 2.5, 127.5, 132.5};
  const double ys[6] = {-69.142136, -69.142136, -129.142136, -129.142136, -129.142136, -69.142136};
  const char* titles[6] = {"li. Sparren", "re. Sparren", "Pressg. li. Sp.", "Pressungen Pfette", "Pressg. re. Sp.",
                           "Verank."};
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_NEAR(charts[i].x, xs[i], 1e-9) << i;
    EXPECT_NEAR(charts[i].y, ys[i], 1e-5) << i;
    EXPECT_EQ(charts[i].title, titles[i]);
  }
  EXPECT_EQ(charts[3].labels, (std::vector<std::string>{"li.v.", "li.h.", "re.v.", "re.h."}));
  EXPECT_EQ(charts[5].labels, (std::vector<std::string>{"li.", "re."}));
}

TEST_F(RidgeAnnotations, RoofSteelPurlinWithTheLeftAnchorOnly)
{
  // No check, steel: d = 57.5 + 110 = 167.5: -117.5, the flanges at -57.5, 62.5, the one-bar
  // anchor chart at 50 + 82.5 = 132.5; the notches' pressures in the row below at 50 - 67.5 =
  // -17.5 and 72.5; the white line 20 below that row: y = -69.142 - 60 - 20 = -149.142.
  SketchDocument roof("DOZA", "");
  roof.Int("input", "calc", 1).Int("input", "eipu", 1).Int("input", "rechneAnker_li", 1);
  roof.Int("input/Firstpfette", "Exist", 1).Int("input/Firstpfette", "Kat", 1);
  roof.Text("input/Firstpfette", "Mat", "S235").Text("input/Firstpfette", "Pfami", "IPE").Text("input/Firstpfette", "PName", "ipe 200");
  roof.Int("result/all/LF_0/links", "x", 0).Int("result/all/LF_0/rechts", "x", 0);
  roof.Double("result/all/Anker_links", "rRdv", 0.4);
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, false);
  draw.DrawConnection(roof.Input(), roof.Input(), roof.Result(), 0, 0, 0, 1, 99, 0);
  const std::vector<Chart> charts = Charts(controls.Calls2D());
  ASSERT_EQ(charts.size(), 6u) << Dump(controls.Calls2D());
  const double xs[6] = {-117.5, -57.5, 62.5, -17.5, 72.5, 132.5};
  const char* titles[6] = {"li. Sparren", "Flansche Pfette", "re. Sparren", "Pressg. li. Sp.", "Pressg. re. Sp.",
                           "Verank."};
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_NEAR(charts[i].x, xs[i], 1e-9) << i;
    EXPECT_EQ(charts[i].title, titles[i]);
  }
  EXPECT_EQ(charts[5].labels, (std::vector<std::string>{"li."}));
  EXPECT_EQ(charts[5].values, (std::vector<std::string>{"0.400"}));
  const RecordedCalls& c = controls.Calls2D();
  ASSERT_GE(c.size(), 4u);
  EXPECT_TRUE(ExpectCall(c[c.size() - 5], kP2SetObjectId, {0, 0}));
  EXPECT_TRUE(ExpectCall(c[c.size() - 4], kP2SetStyle, {0xFFFFFF, 0, 0, 0}));
  EXPECT_TRUE(ExpectCall(c[c.size() - 3], kP2DrawLine, {0, -149.142136, 10, -149.142136}));
}

TEST_F(RidgeAnnotations, AnchorUtilisationAndItsCrossTension)
{
  struct Case
  {
    const char* name;
    double rRdv, rRd5, rRd2, qzH;
    const char* value;
  };
  const Case cases[] = {
      {"largest result", 0.3, 0.8, 0.0, 0.0, "0.800"},
      {"cross tension above it", 0.3, 0.8, 0.0, 0.9, "0.900"},
      {"anchor beyond 1 ignores the cross tension", 0.3, 0.8, 1.2, 1.5, "1.200"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OwnRidge r;
    r.Purlin();
    const std::string lf = OwnRidge::kCase;
    r.doc.Int(lf + "/rechts", "x", 0).Double(lf + "/links/QZ", "rel_R90d_H", c.qzH);
    r.doc.Int(std::string(OwnRidge::kIn) + "/Verankerung_links", "nach", 1);
    const std::string anchor = "result/First_0/Anker_links";
    r.doc.Double(anchor, "rRdv", c.rRdv).Double(anchor, "rRd5", c.rRd5).Double(anchor, "rRd2", c.rRd2);
    r.Draw(0, 0, 1);
    const std::vector<Chart> charts = Charts(r.controls.Calls2D());
    ASSERT_FALSE(charts.empty());
    EXPECT_EQ(charts.back().title, "Verank.");
    EXPECT_EQ(charts.back().values, (std::vector<std::string>{c.value}));
  }
  // Another load case than the first has no anchor chart: the rafters' and the pressures' five.
  OwnRidge r;
  r.Purlin();
  r.doc.Int("result/First_0/LF_1/links", "x", 0);
  r.doc.Int(std::string(OwnRidge::kIn) + "/Verankerung_links", "nach", 1);
  r.Draw(0, 0, 1, 1, 1);
  const std::vector<Chart> charts = Charts(r.controls.Calls2D());
  ASSERT_EQ(charts.size(), 5u);
  EXPECT_EQ(charts.back().title, "Pressg. re. Sp.");
}
TEST_F(RidgeAnnotations, AnAnchorageNotCheckedHasNoPassingBar)
{
  // Both sides are to be anchored. The left anchorage is only constructive (the report says the
  // rafters are to be secured constructively, it makes no check): no bar. The right one: a
  // checked anchor of 0.35 gives its bar; with the reason no anchor could be designed the bar
  // reads "--", never a passing 0.000.
  struct Case
  {
    const char* name;
    const char* reason;
    std::vector<std::string> labels, values;
  };
  const Case cases[] = {
      {"checked", "", {"re."}, {"0.350"}},
      {"not designed", "keine passende Lösung", {"re."}, {"--"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OwnRidge r;
    r.Purlin();
    r.doc.Int(std::string(OwnRidge::kCase) + "/links", "x", 0).Int(std::string(OwnRidge::kCase) + "/rechts", "x", 0);
    r.doc.Int(std::string(OwnRidge::kIn) + "/Verankerung_links", "nach", 1);
    r.doc.Int(std::string(OwnRidge::kIn) + "/Verankerung_rechts", "nach", 1);
    r.doc.Int("result/First_0/Anker_links", "konst", 1);
    r.doc.Double("result/First_0/Anker_rechts", "rRdv", 0.35).Text("result/First_0/Anker_rechts", "Grund", c.reason);
    r.Draw(0, 0, 1);
    const std::vector<Chart> charts = Charts(r.controls.Calls2D());
    ASSERT_FALSE(charts.empty());
    EXPECT_EQ(charts.back().title, "Verank.");
    EXPECT_EQ(charts.back().labels, c.labels);
    EXPECT_EQ(charts.back().values, c.values);
  }
  // Both sides constructive: no anchor chart at all (the last the right notch's pressures).
  OwnRidge r;
  r.Purlin();
  r.doc.Int(std::string(OwnRidge::kCase) + "/links", "x", 0).Int(std::string(OwnRidge::kCase) + "/rechts", "x", 0);
  r.doc.Int(std::string(OwnRidge::kIn) + "/Verankerung_links", "nach", 1);
  r.doc.Int(std::string(OwnRidge::kIn) + "/Verankerung_rechts", "nach", 1);
  r.doc.Int("result/First_0/Anker_links", "konst", 1).Int("result/First_0/Anker_rechts", "konst", 1);
  r.Draw(0, 0, 1);
  const std::vector<Chart> charts = Charts(r.controls.Calls2D());
  ASSERT_FALSE(charts.empty());
  EXPECT_EQ(charts.back().title, "Pressg. re. Sp.");
}

} // namespace
