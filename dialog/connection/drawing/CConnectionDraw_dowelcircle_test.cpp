// The dowel circle sketch on recorded calls: the frame corner's geometry by beam angle, the 3D
// faces, the dowel label and where it points, the least overhang, the views by flags and the
// internal forces.
#include "spliceplates_test_support.h"

#include "ColourScheme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using DowelCircleSketch = SketchTest;

struct Circle
{
  double w = 30, bS = 10, hS = 40, bR = 20, hR = 40, r = 30;
  int n = 8;
  int check = 1, task = 0;
  const char* size = "12 mm";
};

// An own dowel circle position: column "Stuetze" and beam "Riegel" of C24, the dowels on a circle.
void CirclePosition(const SketchDocument& doc, const Circle& c)
{
  doc.Int("input/anschluss", "Nachweis", c.check).Int("input/anschluss", "BemAuf", c.task);
  hanger_test::Member(doc.Input(), "Stuetze", c.bS, c.hS);
  hanger_test::Member(doc.Input(), "Riegel", c.bR, c.hR, 2, c.w);
  CVerbind v;
  hanger_test::SelectFastener(v, 2, 20, 30, "Stabdübel", c.size, c.bS, c.hS, "C24", c.bR, c.hR, "C24");
  v.AnzF = c.n;
  v.AnzS = 1;
  v.Layout = 1;
  v.Radius.SetValue(c.r);
  v.UpdateFastenerCount();
  v.WriteToDocument(doc.Input(), 30);
}

struct Drawn
{
  RecordedCalls c2, c3;
};

Drawn Draw(const SketchDocument& doc, BYTE f1, BYTE f2, BYTE f3, long index = 1)
{
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, true);
  draw.DrawConnection(doc.Input(), doc.Input(), doc.Result(), index, f1, f2, f3, 0, 0);
  return {controls.Calls2D(), controls.Calls3D()};
}

bool Has(const std::vector<std::string>& texts, const std::string& text)
{
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Worked by hand from c = cos w, t = tan w, e = hR / (2c), T = hS t / 2, zb = -e - T - 30,
// Ytop = e + t (hS/2 + 30):
//  w 30°, hS 40, hR 40: c 0.8660254, s 0.5, t 0.5773503, e 23.0940108, T 11.5470054,
//   zb -64.6410162, Ytop = 23.0940 + 28.8675 = 51.9615242.
//   column (-20, e - T + 10 = 21.5470), (20, e + T + 10 = 44.6410), (20, zb), (-20, zb);
//   beam from x -30 to 50: tops 23.0940 - 17.3205 = 5.7735 and Ytop, bottoms 28.8675 - 23.0940 =
//   5.7735 and -23.0940 - 17.3205 = -40.4145;
//   dashes int(40/10 + 2) = 6: the first segment of the hidden top edge from (-20, e - T) to
//   (20, e + T) ends at (-20 + 40/6, 11.5470 + 2T/6 = 15.3960);
//   true depth at x 50: from (50 - 0.5·40, 5.7735 + 0.8660·40) = (30, 40.4145) to (50, 5.7735),
//   offset (75c, 75s) = (64.9519, 37.5);
//   3D hR line through (hS/2 + 60, bR/2, t (20 - 60) + e) = (80, 10, -0.0000);
//   chart at (hS + 110, -Ytop) = (150, -51.9615), height hR/2 + Ytop = 71.9615, so the zero line at
//   -123.9230, 3 bars of 20 with gaps of 20: 4·20 + 2·20 = 120 wide.
//  w 0, hS 30, hR 40: e 20, T 0, zb -50, Ytop 20; the beam from -25 to 45 at ±20; 5 dashes (first
//   ends at -15 + 30/5 = -9); 3D hR line through x hS/2 + 40 = 55, z e = 20; chart at (140, -20),
//   height 40, bars of 15: 4·15 + 2·15 = 90 wide.
// The hidden edges are dashed in proportion to the column's depth; a depth of no building's size
// (a hand-edited 100 km) draws no more dashes than a picture can show, instead of millions.
TEST_F(DowelCircleSketch, AnAbsurdColumnDepthDrawsABoundedSketch)
{
  const auto lines = [](double hS) {
    SketchDocument doc("TIRSK", "H3");
    Circle circle;
    circle.hS = hS;
    CirclePosition(doc, circle);
    return OnlyCalls(Draw(doc, 1, 0, 0).c2, kP2DrawLine).size();
  };
  const std::size_t usual = lines(40);
  EXPECT_LT(usual, 100u);
  EXPECT_LT(lines(1e7), usual + 2 * 101);
}

TEST_F(DowelCircleSketch, FrameCornerGeometryByBeamAngle)
{
  struct Case
  {
    const char* name;
    double w, hS;
    std::vector<double> column, beam;
    double dashEnd, dashY;
    std::vector<double> trueDepth;
    std::vector<double> hR3D;
    double chartX, chartY, chartZero, chartWidth;
  } cases[] = {
      {"30 degrees",
       30,
       40,
       {-20, 20, 20, -20, 21.5470054, 44.6410162, -64.6410162, -64.6410162},
       {-30, 50, 50, -30, 5.7735027, 51.9615242, 5.7735027, -40.4145188},
       -20 + 40.0 / 6,
       11.5470054 + 23.0940108 / 6,
       {30, 40.4145188, 50, 5.7735027, 64.9519053, 37.5, 15, 8},
       {80, 10, 0},
       150,
       -51.9615242,
       -123.9230485,
       120},
      {"horizontal",
       0,
       30,
       {-15, 15, 15, -15, 30, 30, -50, -50},
       {-25, 45, 45, -25, 20, 20, -20, -20},
       -9,
       20,
       {45, 20, 45, -20, 75, 0, 15, 8},
       {55, 10, 20},
       140,
       -20,
       -60,
       90},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    SketchDocument doc("TIRSK", "H3");
    Circle circle;
    circle.w = c.w;
    circle.hS = c.hS;
    CirclePosition(doc, circle);
    const Drawn d = Draw(doc, 1, 0, 0);
    EXPECT_TRUE(ExpectCall(Nth(d.c2, kP2DrawPolygon, 0), kP2DrawPolygon, {4, c.column[0], c.column[1], c.column[2],
                                                                          c.column[3], c.column[4], c.column[5],
                                                                          c.column[6], c.column[7]}));
    // column, two plan rectangles, then the beam
    EXPECT_TRUE(ExpectCall(Nth(d.c2, kP2DrawPolygon, 3), kP2DrawPolygon,
                           {4, c.beam[0], c.beam[1], c.beam[2], c.beam[3], c.beam[4], c.beam[5], c.beam[6], c.beam[7]}));
    // the first dash of the hidden top edge follows the wide style
    std::size_t i = 0;
    while (i < d.c2.size() && !(d.c2[i].id == kP2SetStyle && d.c2[i].numbers == std::vector<double>{0, 0, 3, 0}))
      ++i;
    ASSERT_LT(i + 2, d.c2.size());
    const RecordedCall dash = d.c2[i + 2];
    ASSERT_EQ(dash.id, kP2DrawLine);
    EXPECT_NEAR(dash.numbers[2], c.dashEnd, 1e-6);
    EXPECT_NEAR(dash.numbers[3], c.dashY, 1e-6);

    const RecordedCalls depth = OnlyCalls(InGroup2D(d.c2, 5), kP2DrawDimension);
    ASSERT_EQ(depth.size(), 2u);
    EXPECT_TRUE(ExpectCall(depth[1], kP2DrawDimension,
                           {c.trueDepth[0], c.trueDepth[1], c.trueDepth[2], c.trueDepth[3], c.trueDepth[4],
                            c.trueDepth[5], 15, 8, 1, 0, 0},
                           {""}));
    const RecordedCall hR3 = Nth(InGroup3D(d.c3, 5), kP3DrawAlignedText, 0);
    ASSERT_EQ(hR3.numbers.size(), 12u);
    for (int k = 0; k < 3; ++k)
      EXPECT_NEAR(hR3.numbers[6 + k], c.hR3D[k], 1e-4) << k;
    EXPECT_EQ(hR3.texts, std::vector<std::string>{"%.0f"});

    const Drawn r = Draw(doc, 0, 0, 1);
    const RecordedCalls lines = OnlyCalls(r.c2, kP2DrawLine);
    // the chart's line for 1 and its zero line are the last black lines before the bars
    bool found = false;
    for (std::size_t k = 0; k + 1 < lines.size(); ++k)
      if (std::fabs(lines[k].numbers[0] - c.chartX) < 1e-6 && std::fabs(lines[k].numbers[1] - c.chartY) < 1e-5)
      {
        found = true;
        EXPECT_TRUE(ExpectCall(lines[k], kP2DrawLine, {c.chartX, c.chartY, c.chartX + c.chartWidth, c.chartY}));
        EXPECT_TRUE(ExpectCall(lines[k + 1], kP2DrawLine, {c.chartX, c.chartZero, c.chartX + c.chartWidth, c.chartZero}));
      }
    EXPECT_TRUE(found);
  }
}

// Far timber outer face at y = bR/2 + bS = 20 first; the beam's end at x = hS/2 + 30 = 50 last.
TEST_F(DowelCircleSketch, EighteenFacesThenTheAxis)
{
  SketchDocument doc("TIRSK", "H3");
  CirclePosition(doc, Circle());
  const Drawn d = Draw(doc, 0, 0, 0);
  ASSERT_EQ(Count(d.c3, kP3DrawPolygon), 18);
  const RecordedCall first = Nth(d.c3, kP3DrawPolygon, 0), last = Nth(d.c3, kP3DrawPolygon, 17);
  ASSERT_EQ(first.numbers.size(), 14u);
  for (int k = 0; k < 4; ++k)
  {
    EXPECT_NEAR(first.numbers[1 + 3 * k + 1], 20, 1e-6) << k;
    EXPECT_NEAR(last.numbers[1 + 3 * k], 50, 1e-6) << k;
  }
  std::size_t i = 0;
  while (d.c3[i].id != kP3DrawPolygon || Nth(d.c3, kP3DrawPolygon, 17).numbers != d.c3[i].numbers)
    ++i;
  ASSERT_LT(i + 2, d.c3.size());
  EXPECT_TRUE(ExpectCall(d.c3[i + 1], kP3SetFont, {0, 0, 14, 5}, {"Arial"}));
  EXPECT_TRUE(ExpectCall(d.c3[i + 2], kP3DrawPolyline, {2, 0, -50, 0, 0, 50, 0}));
}

// A document that stored the dowels as a grid (spacings 0) still gets them on the circle: the
// 2D dowels are circles about points at the distance r = 30 from the centre.
TEST_F(DowelCircleSketch, DowelsOnTheCircleWhateverTheStoredLayout)
{
  SketchDocument doc("TIRSK", "H3");
  Circle c;
  c.n = 6;
  CirclePosition(doc, c);
  doc.Int("input/Gruppe", "Layout", 0);
  const Drawn d = Draw(doc, 0, 0, 0);
  const RecordedCalls arcs = OnlyCalls(d.c2, kP2DrawArc);
  ASSERT_EQ(arcs.size(), 6u);
  for (const RecordedCall& a : arcs)
    EXPECT_NEAR(std::hypot(a.numbers[0], a.numbers[1]), 30, 1e-6) << Dump(a);
}

// The dowels at their true size, Ø 12 mm: circles of radius 0.6 cm; the circle's centre no disc
// but a thin black cross of arms 0.3 (a quarter of the diameter) each way, (-0.3, 0)-(0.3, 0) and
// (0, -0.3)-(0, 0.3): half a dowel across. Dowels Ø 16 mm: arms of 0.4.
TEST_F(DowelCircleSketch, DowelsAtTheirSizeAboutAThinCentreCross)
{
  const auto crossArms = [](const RecordedCalls& c2) {
    std::vector<double> arms;
    for (const RecordedCall& c : OnlyCalls(c2, kP2DrawLine))
      if (c.numbers.size() == 4 && std::fabs(c.numbers[0] + c.numbers[2]) < 1e-9 &&
          std::fabs(c.numbers[1] + c.numbers[3]) < 1e-9 && std::hypot(c.numbers[2], c.numbers[3]) < 2)
        arms.push_back(std::hypot(c.numbers[2], c.numbers[3]));
    return arms;
  };
  SketchDocument doc("TIRSK", "H3");
  Circle c;
  c.n = 6;
  CirclePosition(doc, c);
  const Drawn d = Draw(doc, 0, 0, 0);
  EXPECT_EQ(Count(d.c2, kP2DrawCircle), 0);
  const RecordedCalls arcs = OnlyCalls(d.c2, kP2DrawArc);
  ASSERT_EQ(arcs.size(), 6u);
  for (const RecordedCall& a : arcs)
    EXPECT_NEAR(a.numbers[2] - a.numbers[0], 0.6, 1e-9) << Dump(a);
  EXPECT_EQ(crossArms(d.c2), (std::vector<double>{0.3, 0.3}));
  int across = 0, upright = 0;
  for (const RecordedCall& l : OnlyCalls(d.c2, kP2DrawLine))
  {
    across += ExpectCall(l, kP2DrawLine, {-0.3, 0, 0.3, 0}) ? 1 : 0;
    upright += ExpectCall(l, kP2DrawLine, {0, -0.3, 0, 0.3}) ? 1 : 0;
  }
  EXPECT_EQ(across, 1);
  EXPECT_EQ(upright, 1);

  SketchDocument larger("TIRSK", "H3");
  Circle o;
  o.size = "16 mm";
  CirclePosition(larger, o);
  const Drawn l = Draw(larger, 0, 0, 0);
  EXPECT_NEAR(Nth(l.c2, kP2DrawArc, 0).numbers[2] - Nth(l.c2, kP2DrawArc, 0).numbers[0], 0.8, 1e-9);
  EXPECT_EQ(crossArms(l.c2), (std::vector<double>{0.4, 0.4}));
}

// Two circles 12 cm apart (the count across 2, its spacing 12, stored with the rectangular layout
// that keeps the count across): 6 dowels on r 30 and 6 on r 18; where the count is still to be
// designed both circles are drawn as plain circles.
TEST_F(DowelCircleSketch, ConcentricCirclesTheSpacingAcrossApart)
{
  SketchDocument doc("TIRSK", "H3");
  Circle c;
  c.n = 6;
  CirclePosition(doc, c);
  doc.Int("input/Gruppe", "AnzS", 2).Int("input/Gruppe", "Layout", 0);
  doc.Double("input/Gruppe", "aus", 12.0);
  const Drawn d = Draw(doc, 0, 0, 0);
  const RecordedCalls arcs = OnlyCalls(d.c2, kP2DrawArc);
  ASSERT_EQ(arcs.size(), 12u);
  for (std::size_t i = 0; i < arcs.size(); ++i)
    EXPECT_NEAR(std::hypot(arcs[i].numbers[0], arcs[i].numbers[1]), i < 6 ? 30 : 18, 1e-6) << Dump(arcs[i]);

  Circle open;
  open.n = 0;
  open.check = 0;
  open.task = 1;
  SketchDocument designed("TIRSK", "H3");
  CirclePosition(designed, open);
  designed.Int("input/Gruppe", "AnzS", 2).Int("input/Gruppe", "Layout", 0);
  designed.Double("input/Gruppe", "aus", 12.0);
  const RecordedCalls plain = OnlyCalls(Draw(designed, 0, 0, 0).c2, kP2DrawArc);
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_NEAR(plain[0].numbers[2], 30, 1e-9) << Dump(plain[0]);
  EXPECT_NEAR(plain[1].numbers[2], 18, 1e-9) << Dump(plain[1]);
}

// The leader points at a dowel of the circle as drawn: dowel i at (-r cos 2πi/n, -r sin 2πi/n);
// for an odd n the one at φ = (n + 1)π/n: n 5, r 30: φ 216°, (-30 cos 216°, -30 sin 216°) =
// (24.2705, 17.6336). The text at (hS/2 + 35, -20) = (55, -20).
TEST_F(DowelCircleSketch, DowelLabelAndWhereItPoints)
{
  struct Case
  {
    const char* name;
    Circle circle;
    BYTE f3;
    double erfn;
    double px, py;
    std::string label;
    int radiusDimensions;
    int chosen = 0;   // "gewn": the count chosen on the circle
  };
  auto circle = [](auto change) {
    Circle c;
    change(c);
    return c;
  };
  const Case cases[] = {
      {"odd count", circle([](Circle& c) { c.n = 5; }), 0, 0, 24.2705098, 17.6335576, "Ø12 mm", 2},
      {"even count", circle([](Circle& c) { c.n = 4; }), 0, 0, 30, 0, "Ø12 mm", 2},
      {"no radius", circle([](Circle& c) { c.n = 5, c.r = 0; }), 0, 0, 0, 0, "Ø12 mm", 0},
      // the designed count 5 is drawn; the input count 0 would give no direction at all
      {"designed count", circle([](Circle& c) { c.n = 0, c.check = 0, c.task = 1; }), 1, 5.7, 24.2705098,
       17.6335576, "Ø12 mm", 2},
      // the chosen count 5 is drawn, not the required 4.1 cut to 4
      {"chosen count", circle([](Circle& c) { c.n = 0, c.check = 0, c.task = 1; }), 1, 4.1, 24.2705098,
       17.6335576, "Ø12 mm", 2, 5},
      {"count to design", circle([](Circle& c) { c.check = 0, c.task = 1; }), 0, 0, 30, 0, "n * Ø12 mm", 2},
      {"diameter to design", circle([](Circle& c) { c.check = 0, c.task = 2; }), 0, 0, 30, 0, "Ø?", 2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    SketchDocument doc("TIRSK", "H3");
    CirclePosition(doc, c.circle);
    doc.Double("result/LF_1/Erg_0", "erfn", c.erfn);
    if (c.chosen)
      doc.Int("result/LF_1/Erg_0", "gewn", c.chosen);
    const Drawn d = Draw(doc, 1, 0, c.f3);
    if (c.f3)
    {
      EXPECT_EQ(Count(d.c2, kP2DrawArc), c.chosen ? c.chosen : 5);
    }
    // The 2D leader ends on the dowel's edge, its radius 12 mm / 2 = 0.6 cm from the centre towards
    // the text: even count from (30, 0) along (25, -20) / 32.0156 to (30.4685, -0.3748); odd count
    // from (24.2705, 17.6336) along (30.7295, -37.6336) / 48.5852 to (24.6500, 17.1688); no radius
    // from (0, 0) along (55, -20) / 58.5235 to (0.5639, -0.2050). The plain circle of a count to
    // design is met at (30, 0) on it, a diameter to design at the dowel's centre.
    const bool drawnDowel = c.label == "Ø12 mm";
    const double dx = 55 - c.px, dy = -20 - c.py, l = std::hypot(dx, dy);
    const double ex = drawnDowel ? c.px + 0.6 * dx / l : c.px, ey = drawnDowel ? c.py + 0.6 * dy / l : c.py;
    EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 7), kP2DrawLeaderText, 0), kP2DrawLeaderText,
                           {ex, ey, 55, -20, 0, 15}, {c.label}));
    // the 3D leader from (-px, yF - 0.1, py), yF = -20
    EXPECT_TRUE(ExpectCall(Nth(InGroup3D(d.c3, 7), kP3DrawPolyline, 0), kP3DrawPolyline,
                           {2, -c.px, -20.1, c.py, 10 - c.px, -35.1, c.py + 20}));
    EXPECT_EQ(Count(InGroup2D(d.c2, 6), kP2DrawDimension), c.radiusDimensions);
    const bool open = c.circle.check == 0 && c.circle.task == 1 && c.f3 == 0;
    if (open)
    {
      // the plain circle in place of the dowels
      EXPECT_EQ(Count(d.c2, kP2DrawArc), 1);
      EXPECT_TRUE(ExpectCall(Nth(d.c2, kP2DrawArc, 0), kP2DrawArc, {0, 0, 30, 0, 30, 0}));
      // through both column timbers and the beam: 2·10 + 20 + 0.2 from yF - 0.1
      EXPECT_TRUE(ExpectCall(Nth(d.c3, kP3DrawCylinder, 0), kP3DrawCylinder, {0, -20.1, 0, 0, 40.2, 0, 30, 30}));
    }
  }
}

// Dowels 12 mm: the least overhang min(hR, hS)/2 - 6 d = 15 - 7.2 = 7.8; a radius of 10 exceeds it
// by 2.2, a radius of 7 does not.
TEST_F(DowelCircleSketch, LeastOverhangMarks)
{
  for (double radius : {10.0, 7.0})
  {
    SCOPED_TRACE(radius);
    SketchDocument doc("TIRSK", "H3");
    Circle c;
    c.hS = 30;
    c.r = radius;
    CirclePosition(doc, c);
    const Drawn d = Draw(doc, 1, 0, 0);
    const RecordedCalls marks = OnlyCalls(InGroup2D(d.c2, 7), kP2DrawDimension);
    if (radius == 7.0)
    {
      EXPECT_TRUE(marks.empty());
      continue;
    }
    // e 20, T 0 (w 30 has T = 30·0.57735/2 = 8.6603, e 23.0940, zb = -61.7543)
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_TRUE(ExpectCall(marks[0], kP2DrawDimension, {-15, -61.7543, -25, -61.7543, 0, -17, 15, 8, 1, 0, -1},
                           {">= 2.2"}));
    EXPECT_TRUE(ExpectCall(marks[1], kP2DrawDimension,
                           {-15, 23.0940108 - 8.6602540 + 10, -15, 23.0940108 - 8.6602540, -30, 0, 15, 8, 1, 0, 1},
                           {">= 2.2"}));
  }
}

TEST_F(DowelCircleSketch, ViewsByFlags)
{
  SketchDocument doc("TIRSK", "H3");
  CirclePosition(doc, Circle());
  doc.Double("input/lasten_0", "Nb", 12).Double("input/lasten_0", "Qz", 3).Double("input/lasten_0", "My", 1.5);
  doc.Double("result/LF_1/Erg_0", "relF", 0.41).Double("result/LF_1/Erg_0", "rel_Schub0", 0.52);
  doc.Double("result/LF_1/Erg_0", "rel_Schub1", 0.63).Double("result/LF_0", "mrF", 0.73);
  const struct
  {
    const char* name;
    BYTE f1, f2, f3;
    long index;
    int polygons;
    bool forces;
    std::vector<std::string> texts;
    std::vector<std::string> absent;
  } cases[] = {
      {"geometry", 1, 0, 0, 1, 5, false, {"Ansicht", "Stützenquerschnitt", "Riegelquerschnitt"}, {"Auslastungen"}},
      {"loads", 1, 1, 0, 1, 3, true, {"1.5"}, {"Ansicht", "Auslastungen"}},
      {"loads and results", 0, 1, 1, 1, 3, true, {"Auslastungen", "0.410", "0.520", "0.630"}, {"Ansicht"}},
      {"results of index 0", 0, 0, 1, 0, 2, false, {"Auslastungen", "0.730"}, {"Ansicht", "0.410"}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const Drawn d = Draw(doc, c.f1, c.f2, c.f3, c.index);
    // the forces: arrows for Nb and Qz, the moment an arc with its head (a polygon) and label
    EXPECT_EQ(Count(d.c2, kP2DrawPolygon), c.polygons);
    EXPECT_EQ(Count(d.c2, kP2DrawArrow), c.forces ? 2 : 0);
    EXPECT_EQ(Count(InGroup2D(d.c2, 10), kP2DrawArc), c.forces ? 1 : 0);
    EXPECT_EQ(Count(d.c2, kP2DrawScaledArrow), 0);
    const std::vector<std::string> texts = TextsOf(d.c2, kP2DrawText);
    for (const std::string& t : c.texts)
      EXPECT_TRUE(Has(texts, t)) << t;
    for (const std::string& t : c.absent)
      EXPECT_FALSE(Has(texts, t)) << t;
  }
}

// w 30°, hS 40: k = 40/18 = 2.2222, t = 0.57735, the arrows 15 long (labels 0.22·15 = 3.3).
//  In the view the forces act on the beam's end face: xe = 20 + 30 = 50, E = (50, 50 t) =
//  (50, 28.8675), along the axis (cos 30, sin 30) = (0.86603, 0.5).
//  Nb ≥ 0: L 80: 3D at (100, 0, 57.7350) along (1, 0, t), length -30; 2D from E away, its head at
//   E + 15 (0.86603, 0.5) = (62.9904, 36.3675), along the axis; red; its label over the shaft.
//  Nb < 0: L 50: 3D at (70, 0, 40.4145) along (-1, 0, -t), length 30; 2D onto E, its head at
//   (50, 28.8675), along (-0.86603, -0.5); blue.
//  My ≥ 0: sM -1, blue: 3D at (60, -12, 34.6410) along (0, -1, 0), length 30; 2D three quarters
//   of a circle of radius 8 about E + 27 (0.86603, 0.5) = (73.3827, 42.3675) from −135° to 135°:
//   (73.3827 − 5.6569, 42.3675 ∓ 5.6569); counter-clockwise the head's tip at 135°, (67.7258,
//   48.0244), along (−sin 135°, cos 135°) = (−0.70711, −0.70711), 3.75 long, 1.3125 to each
//   side: base (70.3775, 50.6761), corners (71.3056, 49.7480) and (69.4494, 51.6042).
//   My < 0 turns clockwise: the tip at −135°, (67.7258, 36.7106), along (−0.70711, 0.70711),
//   base (70.3775, 34.0589), corners (69.4494, 33.1308) and (71.3056, 34.9870). The label at
//   (73.3827 + 8 + 2, 42.3675 + 4) = (83.3827, 46.3675), 3.3 high.
//  Qz ≥ 0: xq 10: 3D at xa = 10 + 65 = 75, (75, 0, 43.3013 - 15) along (t, 0, -1), length 30; 2D
//   onto the top face 4 before the end: e = 40 / (2 cos 30) = 23.0940, (46, 46 t + e) = (46,
//   49.6521), along (k t, -k) = (1.2830, -2.2222). Qz < 0: onto the bottom face, (46, 46 t - e)
//   = (46, 3.4641), along (-1.2830, 2.2222); 3D at xa = -10 / 2 + 65 = 60, (60, 0, 34.6410 + 15)
//   along (-t, 0, 1), length -30.
//  Every label is the force's magnitude ("12.0", "1.5" for -12, -1.5). A force of zero, or a
//  missing load element, is not drawn.
TEST_F(DowelCircleSketch, InternalForces)
{
  const double t = 0.5773503, k = 40.0 / 18, size = 15;
  const std::vector<double> arc{73.3827, 42.3675, 67.7258, 36.7106, 67.7258, 48.0244};
  const std::vector<double> ccw{3, 67.7258, 71.3056, 69.4494, 48.0244, 49.7480, 51.6042};
  const std::vector<double> cw{3, 67.7258, 69.4494, 71.3056, 36.7106, 33.1308, 34.9870};
  struct Case
  {
    const char* name;
    bool loads;
    double N, Q, M;
    std::vector<double> n3, n2, m3, m2, q3, q2;
    long nColour, mColour;
    std::string LN, LV, LM;
  } cases[] = {
      {"positive",
       true,
       12,
       3,
       1.5,
       {100, 0, 57.7350269, 1, 0, t, 3, -30},
       {62.9903811, 36.3675135, 0.8660254, 0.5, size},
       {60, -12, 34.6410162, 0, -1, 0, 3, 30},
       ccw,
       {75, 0, 28.3012702, t, 0, -1, 3, 30},
       {46, 49.6521248, k * t, -k, size},
       0x4040C0,
       0xC04040,
       "12.0",
       "3.0",
       "1.5"},
      {"negative",
       true,
       -12,
       -3,
       -1.5,
       {70, 0, 40.4145188, -1, 0, -t, 3, 30},
       {50, 28.8675135, -0.8660254, -0.5, size},
       {60, 12, 34.6410162, 0, 1, 0, 3, -30},
       cw,
       {60, 0, 49.6410162, -t, 0, 1, 3, -30},
       {46, 3.4641016, -k * t, k, size},
       0xC04040,
       0x4040C0,
       "12.0",
       "3.0",
       "1.5"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    SketchDocument doc("TIRSK", "H3");
    CirclePosition(doc, Circle());
    if (c.loads)
      doc.Double("input/lasten_0", "Nb", c.N).Double("input/lasten_0", "Qz", c.Q).Double("input/lasten_0", "My", c.M);
    const Drawn d = Draw(doc, 0, 1, 0);
    EXPECT_TRUE(ExpectCall(Nth(InGroup3D(d.c3, 8), kP3DrawArrow, 0), kP3DrawArrow,
                           {c.n3[0], c.n3[1], c.n3[2], c.n3[3], c.n3[4], c.n3[5], c.n3[6], c.n3[7]}, {c.LN}));
    const bool pull = c.N > 0;
    EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 8), kP2DrawArrow, 0), kP2DrawArrow,
                           {c.n2[0], c.n2[1], c.n2[2], c.n2[3], c.n2[4]}, {pull ? "" : c.LN}));
    if (pull)
    {
      // over the 30° shaft, 0.15 * 15 = 2.25 above its head, ending at the head, 0.22 * 15 high
      EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 8), kP2DrawText, 0), kP2DrawText,
                             {62.9903811 - CPlavoxModel2D::TextWidth(3.3, c.LN), 38.6175135, 0, 3.3}, {c.LN}));
    }
    EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 8), kP2SetStyle, 0), kP2SetStyle, {double(c.nColour), 0, 0, 0}));
    EXPECT_TRUE(ExpectCall(Nth(InGroup3D(d.c3, 10), kP3DrawArrow, 0), kP3DrawArrow,
                           {c.m3[0], c.m3[1], c.m3[2], c.m3[3], c.m3[4], c.m3[5], c.m3[6], c.m3[7]}, {c.LM}));
    const RecordedCalls moment = InGroup2D(d.c2, 10);
    const auto expectNear = [](const RecordedCall& call, const std::vector<double>& want, const char* what) {
      ASSERT_EQ(call.numbers.size(), want.size()) << what << ": " << Dump(call);
      for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(call.numbers[i], want[i], 1e-3) << what << " " << i;
    };
    expectNear(Nth(moment, kP2DrawArc, 0), arc, "moment arc");
    expectNear(Nth(moment, kP2DrawPolygon, 0), c.m2, "moment head");
    const RecordedCall label = Nth(moment, kP2DrawText, 0);
    expectNear(label, {83.3827, 46.3675, 0, 3.3}, "moment label");
    EXPECT_EQ(label.texts, std::vector<std::string>{c.LM});
    EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 10), kP2SetStyle, 0), kP2SetStyle, {double(c.mColour), 0, 0, 0}));
    EXPECT_TRUE(ExpectCall(Nth(InGroup3D(d.c3, 9), kP3DrawArrow, 0), kP3DrawArrow,
                           {c.q3[0], c.q3[1], c.q3[2], c.q3[3], c.q3[4], c.q3[5], c.q3[6], c.q3[7]}, {c.LV}));
    const RecordedCall shear = Nth(InGroup2D(d.c2, 9), kP2DrawArrow, 0);
    expectNear(shear, c.q2, "shear arrow");
    EXPECT_EQ(shear.texts, std::vector<std::string>{c.LV});
  }
  for (bool loads : {false, true})
  {
    SCOPED_TRACE(loads ? "forces of zero" : "no load element");
    SketchDocument doc("TIRSK", "H3");
    CirclePosition(doc, Circle());
    if (loads)
      doc.Double("input/lasten_0", "Nb", 0).Double("input/lasten_0", "Qz", 0).Double("input/lasten_0", "My", 0);
    const Drawn d = Draw(doc, 0, 1, 0);
    EXPECT_EQ(Count(d.c3, kP3DrawArrow), 0);
    for (long group : {8L, 9L, 10L})
    {
      EXPECT_EQ(Count(InGroup2D(d.c2, group), kP2DrawArrow), 0) << group;
      EXPECT_EQ(Count(InGroup2D(d.c2, group), kP2DrawArc), 0) << group;
    }
  }
}

}  // namespace
