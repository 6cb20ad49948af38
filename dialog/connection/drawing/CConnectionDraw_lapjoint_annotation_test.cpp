// The lap joint's dimensions, labels, loads and charts on recorded calls.
#include "lapjoint_test_support.h"

#include <gtest/gtest.h>

namespace {

using LapJointAnnotation = SketchTest;

struct Drawn
{
  RecordedCalls c2, c3;
};

Drawn DrawLap(const SketchDocument& doc, BYTE f1, BYTE f2, BYTE f3)
{
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, true);
  draw.DrawConnection(doc.Input(), doc.Input(), doc.Result(), 1, f1, f2, f3, 0, 0);
  return {controls.Calls2D(), controls.Calls3D()};
}

std::string LeaderText(const RecordedCalls& c2, long group)
{
  const RecordedCall c = Nth(InGroup2D(c2, group), kP2DrawLeaderText, 0);
  return c.texts.empty() ? "(none)" : c.texts[0];
}

// The fastener label: lying laps count nS * nF; a size beginning with "M" drops the diameter sign.
TEST_F(LapJointAnnotation, FastenerLabel)
{
  const struct
  {
    const char* name;
    int S, kind, size, nS, check, task;
    std::string label;
  } cases[] = {
      {"lying bolts", 20, 0, 0, 2, 1, 0, "6 M 12"},
      {"standing bolts", 10, 0, 0, 1, 1, 0, "M 12"},
      {"standing dowels", 10, 2, 2, 1, 1, 0, "Ø12 mm"},
      {"lying dowels", 20, 2, 2, 2, 1, 0, "6 Ø 12 mm"},
      {"open count, bolts", 10, 0, 0, 1, 0, 1, "? * M 12"},
      {"open count, lying dowels", 20, 2, 2, 1, 0, 1, "? * Ø 12 mm"},
      {"open diameter", 10, 0, 0, 1, 0, 2, "?"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    SketchDocument doc("TIRSK", "H2");
    Lap l;
    l.S = c.S, l.kind = c.kind, l.size = c.size, l.nS = c.nS, l.check = c.check, l.task = c.task;
    LapPosition(doc, l);
    const Drawn d = DrawLap(doc, 1, 0, 0);
    EXPECT_EQ(LeaderText(d.c2, 13), c.label);
    const RecordedCall text3 = Nth(InGroup3D(d.c3, 13), kP3DrawText, 0);
    ASSERT_FALSE(text3.texts.empty());
    EXPECT_EQ(text3.texts[0], c.label);
  }
}

// Open count with aup 6: the spacing spans two spacings, 12, labelled with the drawn spacing:
// standing, x from xL + arp = 70 to 82.
TEST_F(LapJointAnnotation, OpenCountSpacing)
{
  SketchDocument doc("TIRSK", "H2");
  Lap l;
  l.check = 0, l.task = 1, l.aup = 6;
  LapPosition(doc, l);
  const Drawn d = DrawLap(doc, 1, 0, 0);
  // L1 = 2 (6 + 10) = 32, xL 60
  EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 6), kP2DrawDimension, 0), kP2DrawDimension,
                         {70, 0, 82, 0, 0, -10, 7, 4, 1, 0, 1}, {"?*6.0"}));
}

// The end distance carries al -1 up to 14 cm, 0 above; the lying lap's lower half depth -1 below
// hw 30.
TEST_F(LapJointAnnotation, DimensionTextPlaceBySize)
{
  const struct
  {
    const char* name;
    int S;
    double arp, H;
    long group;
    int n;
    double al;
  } cases[] = {
      {"arp 14", 10, 14, 20, 5, 0, -1},
      {"arp 14.5", 10, 14.5, 20, 5, 0, 0},
      {"lying hw 29", 20, 10, 29, 4, 0, -1},
      {"lying hw 30", 20, 10, 30, 4, 0, 0},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    SketchDocument doc("TIRSK", "H2");
    Lap l;
    l.S = c.S, l.arp = c.arp, l.H = c.H;
    LapPosition(doc, l);
    const Drawn d = DrawLap(doc, 1, 0, 0);
    const RecordedCall dim = Nth(InGroup2D(d.c2, c.group), kP2DrawDimension, c.n);
    ASSERT_EQ(dim.numbers.size(), 11u);
    EXPECT_EQ(dim.numbers[10], c.al);
  }
}

// A standing lap's edge-distance and row dimensions stand 20 right of xR with one pattern of more
// than one fastener along, 10 with two patterns. xR = 96 with one pattern; with two 50 apart
// L1 = 36 + 50, xR = 146.
TEST_F(LapJointAnnotation, EdgeDimensionsBesideTheShoulder)
{
  for (int G : {0, 1})
  {
    SCOPED_TRACE(G);
    SketchDocument doc("TIRSK", "H2");
    Lap l;
    l.G = G;
    LapPosition(doc, l);
    const Drawn d = DrawLap(doc, 1, 0, 0);
    const double xR = G == 0 ? 96 : 146, dq = G == 0 ? 20 : 10;
    EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 1), kP2DrawDimension, 0), kP2DrawDimension,
                           {xR, 0, xR, 5, dq, 0, 7, 4, 1, 0, -1}, {""}));
  }
}

// Outer plates' thickness text: "t=?" for 0 (drawn as 2), else in mm.
TEST_F(LapJointAnnotation, ReinforcementThickness)
{
  for (double tb : {0.0, 1.5})
  {
    SCOPED_TRACE(tb);
    SketchDocument doc("TIRSK", "H2");
    Lap l;
    l.S = 20;
    LapPosition(doc, l);
    doc.Int("input/Verstaerkung", "brac", 1).Int("input/Verstaerkung", "out", 1);
    doc.Double("input/Verstaerkung", "tb", tb);
    const Drawn d = DrawLap(doc, 1, 0, 0);
    EXPECT_EQ(LeaderText(d.c2, 17), tb == 0 ? "t=?" : "t = 15.0 mm");
    // xR 96, lb 10: xl = 101; yl = -60, tb' = 2 or 1.5: y = -60 + 20 + tb'/2
    const RecordedCall leader = Nth(InGroup2D(d.c2, 17), kP2DrawLeaderText, 0);
    ASSERT_GE(leader.numbers.size(), 2u);
    EXPECT_DOUBLE_EQ(leader.numbers[1], -40 + (tb == 0 ? 1.0 : 0.75));
  }
}

// No member width: the labels are symbols and the shoulder extension group is not selected.
TEST_F(LapJointAnnotation, NoWidthNoExtensionGroup)
{
  SketchDocument doc("TIRSK", "H2");
  Lap l;
  l.S = 11, l.B = 0;
  LapPosition(doc, l);
  const Drawn d = DrawLap(doc, 1, 0, 0);
  EXPECT_TRUE(InGroup2D(d.c2, 8).empty());
  for (const RecordedCall& c : d.c2)
    EXPECT_FALSE(c.id == kP2SetObjectId && c.numbers.at(0) == 8);
  for (const RecordedCall& c : d.c3)
    EXPECT_FALSE(c.id == kP3SetGroup && c.numbers.at(0) == 8);
  // the width's label is the symbol in both controls
  EXPECT_EQ(Nth(InGroup2D(d.c2, 2), kP2DrawDimension, 0).texts, (std::vector<std::string>{"b"}));
}

// Forces of zero are not drawn. N 6 ≥ 0: from the end faces away, red; N -6: onto them, blue;
// both "6.0". xE 156, the axis at 10: the tension's 2D arrows from (156, 10) to their heads at
// 176 and from (0, 10) to -20, their labels 0.15 * 20 = 3 over the shaft, ending at the right
// head, starting at the left one; the compression's heads on the faces, labelled behind their
// tails. In 3D the arrows stand 50 (20) off the ends as before.
TEST_F(LapJointAnnotation, NormalForceArrows)
{
  {
    SketchDocument doc("TIRSK", "H2");
    LapPosition(doc, Lap());
    const Drawn d = DrawLap(doc, 0, 1, 0);
    EXPECT_EQ(Count(d.c2, kP2DrawArrow), 0);
    EXPECT_EQ(Count(d.c2, kP2DrawScaledArrow), 0);
    EXPECT_EQ(Count(d.c3, kP3DrawArrow), 0);
  }
  struct Case
  {
    double N;
    long colour;
    double xRight, xLeft, dx, x3;
  };
  for (const Case& k : {Case{6, 0x4040C0, 176, -20, 1, -50}, Case{-6, 0xC04040, 156, 0, -1, -20}})
  {
    SCOPED_TRACE(k.N);
    SketchDocument doc("TIRSK", "H2");
    LapPosition(doc, Lap());
    doc.Double("input/lasten_0", "Nb", k.N);
    const Drawn d = DrawLap(doc, 0, 1, 0);
    const RecordedCalls g9 = InGroup2D(d.c2, 9);
    const std::string label = k.N > 0 ? "" : "6.0";
    EXPECT_TRUE(ExpectCall(Nth(g9, kP2SetStyle, 0), kP2SetStyle, {double(k.colour), 0, 0, 0}));
    EXPECT_TRUE(ExpectCall(Nth(g9, kP2DrawArrow, 0), kP2DrawArrow, {k.xRight, 10, k.dx, 0, 20}, {label}));
    EXPECT_TRUE(ExpectCall(Nth(g9, kP2DrawArrow, 1), kP2DrawArrow, {k.xLeft, 10, -k.dx, 0, 20}, {label}));
    if (k.N > 0)
    {
      EXPECT_TRUE(ExpectCall(Nth(g9, kP2DrawText, 0), kP2DrawText,
                             {176 - CPlavoxModel2D::TextWidth(4.4, "6.0"), 13, 0, 4.4}, {"6.0"}));
      EXPECT_TRUE(ExpectCall(Nth(g9, kP2DrawText, 1), kP2DrawText, {-20, 13, 0, 4.4}, {"6.0"}));
    }
    else
      EXPECT_EQ(Count(g9, kP2DrawText), 0);
    const RecordedCalls g3 = InGroup3D(d.c3, 9);
    EXPECT_TRUE(ExpectCall(Nth(g3, kP3DrawArrow, 0), kP3DrawArrow,
                           {k.x3, 10, 10, -k.dx, 0, 0, 3, -30 * k.dx}, {"6.0"}));
    // the moment and shear of zero: only the two normal force arrows
    EXPECT_EQ(Count(d.c3, kP3DrawArrow), 2);
    EXPECT_EQ(Count(d.c3, kP3DrawPolyline), 2);
  }
}

// The shear force 4 inside both ends (x = 4 and 152 of xE = 156), onto the face it comes from: Q 2
// upwards at the left end onto the bottom face 0 and downwards at the right end onto the top face
// hw = 20; Q -2 the other way round.
TEST_F(LapJointAnnotation, ShearForceArrowsOnTheFaces)
{
  const struct
  {
    double Q;
    double yRight, yLeft, dy;
  } cases[] = {{2, 20, 0, -5}, {-2, 0, 20, 5}};
  for (const auto& k : cases)
  {
    SCOPED_TRACE(k.Q);
    SketchDocument doc("TIRSK", "H2");
    LapPosition(doc, Lap());
    doc.Double("input/lasten_0", "Qz", k.Q);
    const RecordedCalls g10 = InGroup2D(DrawLap(doc, 0, 1, 0).c2, 10);
    EXPECT_TRUE(ExpectCall(Nth(g10, kP2DrawArrow, 0), kP2DrawArrow, {152, k.yRight, 0, k.dy, 20}, {"2.0"}));
    EXPECT_TRUE(ExpectCall(Nth(g10, kP2DrawArrow, 1), kP2DrawArrow, {4, k.yLeft, 0, -k.dy, 20}, {"2.0"}));
  }
}

// The lying lap's chart with results: three bars under EC 5 without the German annex, four with;
// bar 1 the largest of the connection's checks.
TEST_F(LapJointAnnotation, LyingChartBars)
{
  for (int nad : {0, 1})
  {
    SCOPED_TRACE(nad);
    SketchDocument doc("TIRSK", "H2", 2, nad);
    Lap l;
    l.S = 20;
    LapPosition(doc, l);
    doc.Double("result/LF_1/Erg_0", "relF", 0.2).Double("result/LF_1/Erg_0", "relKomb", 0.45);
    doc.Double("result/LF_1/Erg_0", "rel_Sigma1", 0.3).Double("result/LF_1/Erg_0", "relQ_A", 0.1);
    doc.Double("result/LF_1", "relTd", 0.6);
    const Drawn d = DrawLap(doc, 0, 0, 1);
    std::vector<std::string> values;
    for (const RecordedCall& c : d.c2)
      if (c.id == kP2DrawText && c.texts.at(0).find('.') == 1 && c.texts[0].size() == 5)
        values.push_back(c.texts[0]);
    if (nad == 1)
      EXPECT_EQ(values, (std::vector<std::string>{"0.450", "0.300", "0.100", "0.600"}));
    else
      EXPECT_EQ(values, (std::vector<std::string>{"0.450", "0.300", "0.100"}));
  }
}

// A reinforced lying lap (glued boards): the unreinforced notch's checks ("relZug", "relQ_A") are
// no checks of it, so its bars show the connection, the residual section's shear "relTd_v" and the
// boards.
TEST_F(LapJointAnnotation, ReinforcedLyingChartShowsWhatCounts)
{
  SketchDocument doc("TIRSK", "H2", 2, 1);
  Lap l;
  l.S = 20;
  LapPosition(doc, l);
  doc.Int("input/Verstaerkung", "brac", 1).Int("input/Verstaerkung", "out", 1);
  doc.Double("result/LF_1/Erg_0", "relF", 0.2).Double("result/LF_1/Erg_0", "relKomb", 0.45);
  doc.Double("result/LF_1/Erg_0", "relZug", 1.589).Double("result/LF_1/Erg_0", "relQ_A", 1.589);
  doc.Double("result/LF_1/Erg_0", "rel_Sigma1", 0.3);
  doc.Double("result/LF_1", "relTd", 1.589).Double("result/LF_1", "relTd_v", 0.433);
  doc.Double("result/LF_1", "rel_tefd", 0.25).Double("result/LF_1", "rel_st0d", 0.1);
  const Drawn d = DrawLap(doc, 0, 0, 1);
  std::vector<std::string> values;
  for (const RecordedCall& c : d.c2)
    if (c.id == kP2DrawText && c.texts.at(0).find('.') == 1 && c.texts[0].size() == 5)
      values.push_back(c.texts[0]);
  EXPECT_EQ(values, (std::vector<std::string>{"0.450", "0.300", "0.433", "0.250"}));
}

}  // namespace
