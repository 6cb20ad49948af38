// The lap joint sketch on recorded calls: drawing sizes and positions by lap code, the joint lines,
// the views by flags and detail code, the placeholder of an open count, the member program's
// placement and the reinforcement.
#include "lapjoint_test_support.h"

#include "ColourScheme.h"

#include <gtest/gtest.h>

namespace {

using LapJointSketch = SketchTest;

RecordedCalls Draw3D(const SketchDocument& doc, SketchControls& controls, BYTE f1, BYTE f2, BYTE f3, long detail,
                     CConnectionDraw& draw)
{
  controls.Attach(draw, true, true);
  draw.DrawConnection(doc.Input(), doc.Input(), doc.Result(), 1, f1, f2, f3, detail, 0);
  return controls.Calls3D();
}

// The first point of the first joint polyline.
std::vector<double> FirstJointPoint(const RecordedCalls& c3)
{
  const RecordedCall line = Nth(c3, kP3DrawPolyline, 0);
  if (line.numbers.size() < 4)
    return {};
  return {line.numbers[1], line.numbers[2], line.numbers[3]};
}

// Sizes by hand: bw, hw whole cm (20 for 0); q = (nF - 1) aup / 2 or 30 for nF 0; L1 = 2 (arp + q)
// (+ a with two patterns, a = 50 for "Abstand" 0, 0 for lying laps); xL = 3 bw + s, xB = 3 bw +
// L1 + 2 s, xE = xB + 3 bw; the joint lines eps = 0.1 outside the faces.
TEST_F(LapJointSketch, SizesAndPositionsByLapCode)
{
  struct Case
  {
    const char* name;
    Lap lap;
    double xE, bw, hw;
    std::vector<double> joint;
  };
  auto lap = [](auto change) {
    Lap l;
    change(l);
    return l;
  };
  const Case cases[] = {
      // q 8, L1 36, xL 60, xB 96, xE 156; code 10 starts at (xL, -eps, -eps)
      {"straight standing", Lap(), 156, 20, 20, {60, -0.1, -0.1}},
      // s = hw/2 = 10: xL 70, xB 60 + 36 + 20 = 116, xE 176; starts at (3 bw + s, -eps, hw + eps)
      {"oblique standing", lap([](Lap& l) { l.S = 11; }), 176, 20, 20, {70, -0.1, 20.1}},
      // s = hw/3: xB = 60 + 36 + 40/3
      {"ridge cut standing", lap([](Lap& l) { l.S = 12; }), 60 + 36 + 40.0 / 3 + 60, 20, 20, {60 + 20.0 / 3, -0.1, 20.1}},
      // 0 counts as 10
      {"code 0", lap([](Lap& l) { l.S = 0; }), 156, 20, 20, {60, -0.1, -0.1}},
      // bw 12: xL 36, xB 72, xE 108
      {"B 12.7", lap([](Lap& l) { l.B = 12.7; }), 108, 12, 20, {36, -0.1, -0.1}},
      {"H 0", lap([](Lap& l) { l.H = 0; }), 156, 20, 20, {60, -0.1, -0.1}},
      // nF 5: q 16, L1 52; with check off, f3 off, task 1: 2 (aup + arp) = 36
      {"count known", lap([](Lap& l) { l.nF = 5; }), 172, 20, 20, {60, -0.1, -0.1}},
      {"count open", lap([](Lap& l) { l.nF = 5, l.check = 0, l.task = 1; }), 156, 20, 20, {60, -0.1, -0.1}},
      // two patterns 50 apart: L1 = 36 + 50, xE 206; lying laps have a = 0
      {"two standing patterns", lap([](Lap& l) { l.G = 1; }), 206, 20, 20, {60, -0.1, -0.1}},
      {"two lying patterns", lap([](Lap& l) { l.G = 1, l.S = 20; }), 156, 20, 20, {60, 20.1, -0.1}},
      // 15 and 30 draw members and lap as code 20: (xL, bw + eps, -eps)
      {"code 15", lap([](Lap& l) { l.S = 15; }), 156, 20, 20, {60, 20.1, -0.1}},
      {"code 30", lap([](Lap& l) { l.S = 30; }), 156, 20, 20, {60, 20.1, -0.1}},
      // s = bw/2 = 10 across: (3 bw + s, bw + eps, -eps)
      {"oblique lying", lap([](Lap& l) { l.S = 21; }), 176, 20, 20, {70, 20.1, -0.1}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    SketchDocument doc("TIRSK", "H2");
    LapPosition(doc, c.lap);
    SketchControls controls;
    CConnectionDraw draw;
    const RecordedCalls c3 = Draw3D(doc, controls, 0, 0, 0, 0, draw);
    RecordedCall box;
    for (const RecordedCall& call : c3)
      if (call.id == kP3DrawBox && call.numbers.at(0) == 0 && call.numbers.at(1) == 0 && call.numbers.at(2) == 0)
        box = call;
    EXPECT_TRUE(ExpectCall(box, kP3DrawBox, {0, 0, 0, c.xE, c.bw, c.hw, 1, 1}));
    const std::vector<double> p = FirstJointPoint(c3);
    ASSERT_EQ(p.size(), 3u);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(p[i], c.joint[i], 1e-5) << i;
  }
}

// A designed count of 0 along the grain (the document keeps at least one): q 30, L1 = 60 + 2 arp
// = 80, xE = 60 + 80 + 60 = 200.
TEST_F(LapJointSketch, NoFastenersAlongTheGrain)
{
  SketchDocument doc("TIRSK", "H2");
  Lap l;
  l.check = 0;
  l.task = 1;
  LapPosition(doc, l);
  doc.Int("result/LF_1/Erg_0", "AnzF", 0).Int("result/LF_1/Erg_0", "AnzS", 1);
  SketchControls controls;
  CConnectionDraw draw;
  const RecordedCalls c3 = Draw3D(doc, controls, 0, 0, 1, 0, draw);
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawBox, 0), kP3DrawBox, {0, 0, 0, 200, 20, 20, 1, 1}));
}

TEST_F(LapJointSketch, JointLinesOfTheStraightStandingLap)
{
  SketchDocument doc("TIRSK", "H2");
  LapPosition(doc, Lap());
  SketchControls controls;
  CConnectionDraw draw;
  const RecordedCalls c3 = Draw3D(doc, controls, 0, 0, 0, 0, draw);
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawPolyline, 0), kP3DrawPolyline,
                         {6, 60, -0.1, -0.1, 60, -0.1, 20.1, 60, 10, 20.1, 96, 10, 20.1, 96, 20.1, 20.1, 96, 20.1, -0.1}));
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawPolyline, 1), kP3DrawPolyline,
                         {4, 96, 20.1, -0.1, 96, 10, -0.1, 60, 10, -0.1, 60, -0.1, -0.1}));
  // black lines, then the timber style again
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3SetFont, 1), kP3SetFont, {0, 0, 14, 5}, {"Arial"}));
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3SetFont, 2), kP3SetFont, {double(SketchColourTable[8]), 0, 14, 5}, {"Arial"}));
}

// The outlines drawn before the titles: front [0, xE] x [0, hw], plan [0, xE] x [yl, yl + bw],
// cross-section from xS; and the titles.
TEST_F(LapJointSketch, ViewsByFlags)
{
  const struct
  {
    const char* name;
    int S;
    BYTE f2, f3;
    std::vector<double> firstYs;   // the first corner's y of each outline
    std::vector<std::string> titles;
  } cases[] = {
      {"standing", 10, 0, 0, {0, -60, 0}, {"Ansicht", "Grundriss", "Querschnitt"}},
      {"standing with loads", 10, 1, 0, {0}, {"Ansicht"}},
      {"standing with results", 10, 0, 1, {0}, {"Ansicht"}},
      {"lying", 20, 0, 0, {0, -60, 0}, {"Ansicht", "Grundriss", "Querschnitt"}},
      {"lying with results", 20, 0, 1, {-60}, {"Grundriss"}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    SketchDocument doc("TIRSK", "H2");
    Lap l;
    l.S = c.S;
    LapPosition(doc, l);
    SketchControls controls;
    CConnectionDraw draw;
    Draw3D(doc, controls, 0, c.f2, c.f3, 0, draw);
    std::vector<double> ys;
    std::vector<std::string> titles;
    bool titled = false;
    for (const RecordedCall& call : controls.Calls2D())
    {
      if (call.id == kP2DrawText && call.numbers.at(3) == 9.0)
      {
        titled = true;
        titles.push_back(call.texts.at(0));
      }
      if (!titled && call.id == kP2DrawPolygon)
        ys.push_back(call.numbers.at(5));   // count, 4 xs, then the first y
    }
    EXPECT_EQ(ys, c.firstYs);
    EXPECT_EQ(titles, c.titles);
  }
}

TEST_F(LapJointSketch, DetailCodesOtherThanZero)
{
  // detail 5 without results: the frame alone
  SketchDocument doc("TIRSK", "H2");
  LapPosition(doc, Lap());
  SketchControls controls;
  CConnectionDraw draw;
  const RecordedCalls c3 = Draw3D(doc, controls, 1, 1, 0, 5, draw);
  EXPECT_EQ(Ids(controls.Calls2D()), (std::vector<long>{kP2Clear, kP2SetViewOption, kP2SetObjectId, kP2SetStyle,
                                                       kP2SetOption28, kP2Refresh, kP2SetViewWindow}));
  EXPECT_EQ(Count(c3, kP3DrawBox), 0);

  // detail -1: the chart alone, xE taken as 0: standing 3 bars at (-55, -100), 4 * 20 + 2 * 10 =
  // 100 wide; lying 3 bars at -50, or under EC 5 with the German annex 4 bars at -65, 130 wide.
  const struct
  {
    int S, NAD;
    double x, width;
  } cases[] = {{10, 1, -55, 100}, {20, 0, -50, 100}, {20, 1, -65, 130}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.S * 10 + c.NAD);
    SketchDocument d("TIRSK", "H2", 2, c.NAD);
    Lap l;
    l.S = c.S;
    LapPosition(d, l);
    SketchControls ctl;
    CConnectionDraw dr;
    Draw3D(d, ctl, 0, 0, 0, -1, dr);
    EXPECT_TRUE(ExpectCall(Nth(ctl.Calls2D(), kP2DrawLine, 0), kP2DrawLine, {c.x, -100, c.x + c.width, -100}));
    EXPECT_EQ(Count(ctl.Calls2D(), kP2DrawPolygon), 0);
  }
}

// Check off, f3 off, task 1: the count is open; a dashed field of two spacings by two row
// spacings marks the pattern: x 60 + 10 = 70 to 70 + 2 * 8 = 86, z 10 -+ 4, on both faces.
TEST_F(LapJointSketch, OpenCountPlaceholder)
{
  SketchDocument doc("TIRSK", "H2");
  Lap l;
  l.check = 0;
  l.task = 1;
  LapPosition(doc, l);
  SketchControls controls;
  CConnectionDraw draw;
  const RecordedCalls c3 = Draw3D(doc, controls, 0, 0, 0, 0, draw);
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawBox, 1), kP3DrawBox, {70, 0, 6, 86, -0.1, 14, 1, 1}));
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawBox, 2), kP3DrawBox, {70, 20, 6, 86, 20.1, 14, 1, 1}));
  EXPECT_EQ(Count(c3, kP3DrawBox), 3);
  // The first side of the field in five parts: pieces 0, 2 and 4 of 3.2 each.
  bool first = false;
  for (const RecordedCall& c : controls.Calls2D())
    first = first || ExpectCall(c, kP2DrawLine, {70, 6, 73.2, 6});
  EXPECT_TRUE(first);
}

// A member-program position: the sketch in metres at the connection, z down; no member box; white
// fasteners. origin x = globalX - L1/200 - 0.03 bw = 3 - 0.18 - 0.6 = 2.22, y = -bw/200 = -0.1,
// z = (hw + hz) * 0.01 = (20 + 30) * 0.01 = 0.5.
TEST_F(LapJointSketch, MemberProgramPlacement)
{
  SketchDocument doc("STAB", "H2");
  LapPosition(doc, Lap());
  doc.Int("input", "calc", 22).Double("input", "globalX", 3).Double("input", "hz", 30).Double("input", "TL", 500);
  SketchControls controls;
  CConnectionDraw draw;
  const RecordedCalls c3 = Draw3D(doc, controls, 0, 0, 0, 0, draw);
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3SetCoordinateSystem, 0), kP3SetCoordinateSystem,
                         {2.22, -0.1, 0.5, 0.01, 0, 0, 0, 0.01, 0, 0, 0, -0.01, 0}));
  for (const RecordedCall& c : c3)
  {
    if (c.id == kP3DrawBox)
    {
      EXPECT_FALSE(c.numbers.at(0) == 0 && c.numbers.at(3) == 156);
    }
  }
  EXPECT_EQ(draw.m_Groups[0].m_nColour3D, 0xFFFFFF);
  // the standing lap's title at ((xL + xR)/2, 0, -hw - 50) = (78, 0, -70), height 500/50 = 10
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawText, 0), kP3DrawText, {78, 0, -70}, {"Stehendes Blatt"}));
}

// Inner glued rods (a kind other than the group's first) as cylinders through the full depth, 3 d
// outside each shoulder: M 6, d = 0.6, pitch 4 d = 2.4, the two rods of a row centred across
// the width: y0 = (20 - 2.4)/2 = 8.8; x = 96 + 3 d = 97.8 and 60 - 1.8 = 58.2; from z = -0.1
// along hw + 0.2 = 20.2 with radius d/2.
// Outer plates: lb 10 and tb 2 for zeros, on both faces at both shoulders.
TEST_F(LapJointSketch, Reinforcement)
{
  {
    SCOPED_TRACE("inner glued rods");
    SketchDocument doc("TIRSK", "H2");
    LapPosition(doc, Lap());
    doc.Int("input/Verstaerkung", "brac", 1).Int("input/Verstaerkung", "out", 0).Int("input/Verstaerkung", "version", 1);
    doc.Int("input/Verstaerkung/Gruppe", "Version", 1).Int("input/Verstaerkung/Gruppe", "Typ", 2);
    doc.Int("input/Verstaerkung/Gruppe", "Art", 0).Int("input/Verstaerkung/Gruppe", "AnzF", 2);
    doc.Int("input/Verstaerkung/Gruppe", "Durchm", 0);
    SketchControls controls;
    CConnectionDraw draw;
    const RecordedCalls c3 = Draw3D(doc, controls, 0, 0, 0, 0, draw);
    ASSERT_EQ(Count(c3, kP3DrawCylinder), 4) << Dump(c3);
    EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawCylinder, 0), kP3DrawCylinder, {97.8, 8.8, -0.1, 0, 0, 20.2, 0.3, 0.3}));
    EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawCylinder, 1), kP3DrawCylinder, {58.2, 8.8, -0.1, 0, 0, 20.2, 0.3, 0.3}));
    EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawCylinder, 2), kP3DrawCylinder, {97.8, 11.2, -0.1, 0, 0, 20.2, 0.3, 0.3}));
  }
  {
    SCOPED_TRACE("outer plates");
    SketchDocument doc("TIRSK", "H2");
    LapPosition(doc, Lap());
    doc.Int("input/Verstaerkung", "brac", 1).Int("input/Verstaerkung", "out", 1);
    SketchControls controls;
    CConnectionDraw draw;
    const RecordedCalls c3 = Draw3D(doc, controls, 0, 0, 0, 0, draw);
    // xR 96, xL 60
    bool right = false, left = false;
    for (const RecordedCall& c : c3)
    {
      right = right || ExpectCall(c, kP3DrawBox, {96, 0, 0, 106, -2, 20, 1, 1});
      left = left || ExpectCall(c, kP3DrawBox, {60, 20, 0, 50, 22, 20, 1, 1});
    }
    EXPECT_TRUE(right);
    EXPECT_TRUE(left);
    EXPECT_TRUE(ExpectCall(Nth(controls.Calls2D(), kP2DrawRectangle, 0), kP2DrawRectangle, {96, 0, 106, 20}));
  }
}

}  // namespace
