// The slotted-in plate sketch on recorded calls: geometry of the worked example, the systems, the
// plates and their slot, the outlined fields of an open count, the loads, the member-program
// position and the chart picture.
#include "slottedplate_test_support.h"

#include "ColourScheme.h"

#include <gtest/gtest.h>

namespace {

using SlottedPlateSketch = SketchTest;

// The 3D boxes in call order.
RecordedCalls Boxes(const RecordedCalls& c3)
{
  RecordedCalls out;
  for (const RecordedCall& c : c3)
    if (c.id == kP3DrawBox)
      out.push_back(c);
  return out;
}

// The n-th 2D polygon.
RecordedCall Polygon(const RecordedCalls& c2, int n) { return Nth(c2, kP2DrawPolygon, n); }

// Worked example: BW 20, BH 30, plate 10 x 200 mm, one centred plate, group 0 abr 8, arp 8, aup 6,
// nF 3, A 50. h0 = 6 (nF - 1) / 2 = 6, L0 = 12; PL = 2 (8 + 8 + 12 + 50) + 2 = 158, x0 = -79,
// x1 = 79; XL = -79 - 1.5 * 20 = -109, XR = 109; with f1 xC = XL - 80 - BW/2 = -199. Plate across
// the width at 10 -/+ PT/20 = 9.5 ... 10.5; plate bottom zp = (30 - 20) / 2 = 5, slot bottom
// zs = (30 - 20.2) / 2 = 4.9, slot top 4.9 + 20.2 = 25.1.
TEST_F(SlottedPlateSketch, WorkedExampleGeometry)
{
  SketchDocument doc("TIRSK", "H5");
  SlotPosition(doc, Slot());
  const SlotDrawn d = DrawSlot(doc, 1, 0, 0);
  EXPECT_TRUE(ExpectCall(Polygon(d.c2, 0), kP2DrawPolygon, {4, -109, -1, -1, -109, 0, 0, 30, 30}));
  EXPECT_TRUE(ExpectCall(Polygon(d.c2, 1), kP2DrawPolygon, {4, 1, 109, 109, 1, 0, 0, 30, 30}));
  // cross-section centred on xC = -199, 20 wide
  EXPECT_TRUE(ExpectCall(Polygon(d.c2, 2), kP2DrawPolygon, {4, -209, -189, -189, -209, 0, 0, 30, 30}));
  // plate in the joint, in the cross-section (xC -/+ 0.5), hidden inside both members
  EXPECT_TRUE(ExpectCall(Polygon(d.c2, 3), kP2DrawPolygon, {4, -1, 1, 1, -1, 5, 5, 25, 25}));
  EXPECT_TRUE(ExpectCall(Polygon(d.c2, 4), kP2DrawPolygon, {4, -199.5, -198.5, -198.5, -199.5, 5, 5, 25, 25}));
  EXPECT_TRUE(ExpectCall(Polygon(d.c2, 5), kP2DrawPolygon, {4, -79, -1, -1, -79, 5, 5, 25, 25}));
  EXPECT_TRUE(ExpectCall(Polygon(d.c2, 6), kP2DrawPolygon, {4, 1, 79, 79, 1, 5, 5, 25, 25}));
  const RecordedCalls boxes = Boxes(d.c3);
  ASSERT_GE(boxes.size(), 3u);
  EXPECT_TRUE(ExpectCall(boxes[0], kP3DrawBox, {-109, 0, 0, -1, 20, 30, 0, 1}));
  EXPECT_TRUE(ExpectCall(boxes[1], kP3DrawBox, {1, 0, 0, 109, 20, 30, 0, 1}));
  EXPECT_TRUE(ExpectCall(boxes[2], kP3DrawBox, {-79, 9.5, 4.9, 79, 10.5, 25.1, 1, 1}));
  // timber thickness beside one plate of 1 cm: (20 - 1) / 2 = 9.5
  EXPECT_DOUBLE_EQ(d.timber[0], 9.5);
  EXPECT_DOUBLE_EQ(d.timber[1], 9.5);
  // the fasteners go through the width: 4 fields of 3 x 2 dowels
  EXPECT_EQ(Count(d.c3, kP3DrawBar), 24);
}

// The member section in whole cm: 25.9 draws as 25, 0 as 20 with the translated symbol as label.
TEST_F(SlottedPlateSketch, MemberSectionTruncatedOrDefault)
{
  SketchDocument doc("TIRSK", "H5");
  Slot s;
  s.B = 0;
  s.H = 25.9;
  SlotPosition(doc, s);
  const SlotDrawn d = DrawSlot(doc, 1, 0, 0);
  EXPECT_TRUE(ExpectCall(Polygon(d.c2, 0), kP2DrawPolygon, {4, -109, -1, -1, -109, 0, 0, 25, 25}));
  // the width dimension of the cross-section reads "b"
  const RecordedCall width = Nth(InGroup2D(d.c2, 5), kP2DrawDimension, 0);
  ASSERT_EQ(width.texts.size(), 1u);
  EXPECT_EQ(width.texts[0], "b");
}

// Group 1: abr 7, arp 7, aup 5, nF 3 -> L1 = 10; PA = 5 for "a" 0.
//   system 0 hinged: A 0, PL = 2 (8 + 8 + 12) + 2 = 58, x0 = -29
//   system 1 stiff: PL = 8 + 8 + 12 + 50 + 5 = 83, x0 = 1 - 5 = -4, x1 = 79; xC = -5 - 60 - 10 = -75
//   system 1 hinged: PL = 33, x0 = -4
//   system 2 stiff: PL = 8 + 8 + 12 + 2 + 10 + 7 + 7 + 50 = 104, x0 = -1 - 12 - 8 - 8 = -29, x1 = 75
//   system 2 hinged: PL = 54
// Chart base b: 30, 100, 80, 50, 20; charts at b - 200, b - 100, b (, b + 70), y = -75 - 30.
TEST_F(SlottedPlateSketch, Systems)
{
  struct Case
  {
    const char* name;
    int system;
    bool hinged;
    double x0, x1, xC, base;
    bool leftMember;
    int charts;
  };
  const Case cases[] = {
      {"splice, stiff", 0, false, -79, 79, -199, 30, true, 3},
      {"splice, hinged", 0, true, -29, 29, -29 - 30 - 90, 30, true, 3},
      {"end anchorage, stiff", 1, false, -4, 79, -75, 100, false, 3},
      {"end anchorage, hinged", 1, true, -4, 29, -75, 80, false, 3},
      {"hinge, stiff", 2, false, -29, 75, -29 - 30 - 90, 50, true, 4},
      {"hinge, hinged", 2, true, -29, 25, -29 - 30 - 90, 20, true, 4},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    SketchDocument doc("TIRSK", "H5");
    Slot s;
    s.system = c.system;
    s.art = c.hinged ? "Gelenkiger Anschluss" : "";
    SlotPosition(doc, s);
    doc.Double("input/lasten_0", "Nb", 10).Double("input/lasten_0", "My", 2);
    doc.Double("result/LF_1/Erg_0", "relF", 0.5);
    const SlotDrawn d = DrawSlot(doc, 1, 1, 1);
    const double XL = c.x0 - 30, XR = c.x1 + 30;
    // the plate's slot from x0 to x1 is the first box in the plate colour
    RecordedCall plate;
    for (const RecordedCall& b : Boxes(d.c3))
      if (b.numbers.at(1) == 9.5)
      {
        plate = b;
        break;
      }
    EXPECT_TRUE(ExpectCall(plate, kP3DrawBox, {c.x0, 9.5, 4.9, c.x1, 10.5, 25.1, 1, 1}));
    if (c.leftMember)
      EXPECT_TRUE(ExpectCall(Polygon(d.c2, 0), kP2DrawPolygon, {4, XL, -1, -1, XL, 0, 0, 30, 30}));
    else
    {
      EXPECT_TRUE(ExpectCall(Polygon(d.c2, 0), kP2DrawPolygon, {4, 1, XR, XR, 1, 0, 0, 30, 30}));
      // end plate 1.5 thick before the plate start
      EXPECT_TRUE(ExpectCall(Boxes(d.c3).at(2), kP3DrawBox, {-4, 0, 0, -5.5, 20, 30, 1, 1}));
    }
    // the cross-section's outline
    const RecordedCall section = Polygon(d.c2, c.leftMember ? 2 : 1);
    EXPECT_TRUE(ExpectCall(section, kP2DrawPolygon, {4, c.xC - 10, c.xC + 10, c.xC + 10, c.xC - 10, 0, 0, 30, 30}));
    // normal force arrows: one per member end
    EXPECT_EQ(Count(InGroup2D(d.c2, 10), kP2DrawArrow), c.leftMember ? 2 : 1);
    // moment: none at the hinge, two scaled arrows for the splice, one for the end anchorage
    EXPECT_EQ(Count(InGroup2D(d.c2, 12), kP2DrawScaledArrow), c.system == 2 ? 0 : (c.system == 0 ? 2 : 1));
    const auto charts = ChartPlaces(d.c2, 30);
    ASSERT_EQ(static_cast<int>(charts.size()), c.charts);
    const double xs[4] = {c.base - 200, c.base - 100, c.base, c.base + 70};
    for (int i = 0; i < c.charts; ++i)
    {
      EXPECT_DOUBLE_EQ(charts[i].first, xs[i]) << i;
      EXPECT_DOUBLE_EQ(charts[i].second, -105) << i;
    }
  }
}

// Plate bottom zp and slot bottom zs by "Mittig"; two plates at a third and two thirds of the width.
TEST_F(SlottedPlateSketch, PlatesAndSlot)
{
  struct Case
  {
    const char* name;
    int mittig, plates;
    std::vector<double> box;   // first plate box
    std::vector<double> section; // first plate in the cross-section
    double timber;
  };
  const Case cases[] = {
      // lower edge: zp 0, zs -0.1, slot top -0.1 + 20.2 = 20.1
      {"lower edge", 1, 0, {-79, 9.5, -0.1, 79, 10.5, 20.1, 1, 1}, {4, -199.5, -198.5, -198.5, -199.5, 0, 0, 20, 20}, 9.5},
      // upper edge: zp = 30 - 20 = 10, zs = 30 - 20.1 = 9.9, slot top 30.1
      {"upper edge", 2, 0, {-79, 9.5, 9.9, 79, 10.5, 30.1, 1, 1}, {4, -199.5, -198.5, -198.5, -199.5, 10, 10, 30, 30}, 9.5},
      // two plates: y = 20/3 -/+ 0.5; in the section at xC - 20/6 -/+ 0.5; timber (20 - 2) / 3 = 6
      {"two plates", 0, 1, {-79, 20.0 / 3 - 0.5, 4.9, 79, 20.0 / 3 + 0.5, 25.1, 1, 1},
       {4, -199 - 20.0 / 6 - 0.5, -199 - 20.0 / 6 + 0.5, -199 - 20.0 / 6 + 0.5, -199 - 20.0 / 6 - 0.5, 5, 5, 25, 25}, 6},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    SketchDocument doc("TIRSK", "H5");
    Slot s;
    s.mittig = c.mittig;
    s.plates = c.plates;
    SlotPosition(doc, s);
    const SlotDrawn d = DrawSlot(doc, 1, 0, 0);
    const RecordedCalls boxes = Boxes(d.c3);
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_TRUE(ExpectNumbers(boxes[2], kP3DrawBox, c.box));
    EXPECT_TRUE(ExpectNumbers(Polygon(d.c2, 4), kP2DrawPolygon, c.section));
    EXPECT_NEAR(d.timber[0], c.timber, 1e-12);
    if (c.plates)
    {
      EXPECT_TRUE(ExpectCall(boxes[3], kP3DrawBox, {-79, 40.0 / 3 - 0.5, 4.9, 79, 40.0 / 3 + 0.5, 25.1, 1, 1}));
      EXPECT_TRUE(ExpectCall(Polygon(d.c2, 5), kP2DrawPolygon,
                             {4, -199 + 20.0 / 6 - 0.5, -199 + 20.0 / 6 + 0.5, -199 + 20.0 / 6 + 0.5,
                              -199 + 20.0 / 6 - 0.5, 5, 5, 25, 25}));
    }
  }
}

// An open count (check off, no results, task 1) outlines each field: four dashed lines of 5
// segments (3 drawn) in 2D, two thin panels in the boxes' colour in 3D; the sketch's counts are 2,
// so h = aup = 6, L0 = 12 as before; no fastener is drawn.
TEST_F(SlottedPlateSketch, OpenCountOutlinesTheFields)
{
  SketchDocument doc("TIRSK", "H5");
  Slot s;
  s.check = 0;
  s.task = 1;
  SlotPosition(doc, s);
  const SlotDrawn d = DrawSlot(doc, 0, 0, 0);
  EXPECT_EQ(Count(d.c3, kP3DrawBar), 0);
  EXPECT_EQ(Count(d.c2, kP2DrawLine), 4 * 4 * 3);
  // first field near the joint on the right: x 9 ... 21, aus 10 about the middle 15
  const RecordedCalls boxes = Boxes(d.c3);
  ASSERT_EQ(boxes.size(), 3u + 8u);
  EXPECT_TRUE(ExpectCall(boxes[3], kP3DrawBox, {9, 0, 5, 21, -0.1, 25, 1, 1}));
  EXPECT_TRUE(ExpectCall(boxes[4], kP3DrawBox, {9, 20, 5, 21, 20.1, 25, 1, 1}));
  // each field's panels in entry 7, then black again
  int panels = 0;
  for (std::size_t i = 0; i + 3 < d.c3.size(); ++i)
    if (d.c3[i].id == kP3SetFont && d.c3[i].numbers.at(0) == SketchColourTable[7] && d.c3[i + 1].id == kP3DrawBox &&
        d.c3[i + 2].id == kP3DrawBox && d.c3[i + 3].id == kP3SetFont && d.c3[i + 3].numbers.at(0) == 0)
      ++panels;
  EXPECT_EQ(panels, 4);
  EXPECT_DOUBLE_EQ(Nth(d.c2, kP2DrawLine, 0).numbers.at(0), 9);
  EXPECT_DOUBLE_EQ(Nth(d.c2, kP2DrawLine, 0).numbers.at(1), 5);
}

// An open diameter draws with the first size of each group's list.
TEST_F(SlottedPlateSketch, OpenDiameterDrawsTheFirstSize)
{
  SketchDocument doc("TIRSK", "H5");
  Slot s;
  s.check = 0;
  s.task = 2;
  SlotPosition(doc, s);
  const SlotDrawn d = DrawSlot(doc, 0, 0, 0);
  EXPECT_EQ(d.durchm[0], 0);
  EXPECT_EQ(d.durchm[1], 0);
  EXPECT_GT(Count(d.c3, kP3DrawBar), 0);
}

// Loads of the worked example (members -109 … -1 and 1 … 109, 30 high): N 10 (tension) red, in
// 3D 50 outside the member ends pointing away from the joint, (-159, 10, 15) along -x and
// (159, 10, 15) along +x, length -30; in the view from the end faces away, the tails on them:
// heads at 109 + 20 = 129 with (5, 0) and -129 with (-5, 0), on the axis 15. Q -4 red, sQ -1:
// 3D at (XL - 15, 10, 15 - 15) along (0, 0, -1), length -30; in the view 4 inside each end, onto
// the right member's bottom face (105, 0) upwards and onto the left member's top face (-105, 30)
// downwards. Each label is the force's magnitude, its arrow shows the sign. A missing load
// element draws no force.
TEST_F(SlottedPlateSketch, Loads)
{
  {
    SketchDocument doc("TIRSK", "H5");
    SlotPosition(doc, Slot());
    doc.Double("input/lasten_0", "Nb", 10).Double("input/lasten_0", "Qz", -4).Double("input/lasten_0", "My", -2);
    const SlotDrawn d = DrawSlot(doc, 0, 1, 0);
    const RecordedCalls n3 = InGroup3D(d.c3, 10), n2 = InGroup2D(d.c2, 10);
    EXPECT_TRUE(ExpectCall(Nth(n3, kP3DrawArrow, 0), kP3DrawArrow, {-159, 10, 15, -1, 0, 0, 3, -30}, {"10.0"}));
    EXPECT_TRUE(ExpectCall(Nth(n3, kP3DrawArrow, 1), kP3DrawArrow, {159, 10, 15, 1, 0, 0, 3, -30}, {"10.0"}));
    EXPECT_TRUE(ExpectCall(Nth(n2, kP2SetStyle, 0), kP2SetStyle, {0x4040C0, 0, 0, 0}));
    EXPECT_TRUE(ExpectCall(Nth(n2, kP2DrawArrow, 0), kP2DrawArrow, {129, 15, 5, 0, 20}, {"10.0"}));
    EXPECT_TRUE(ExpectCall(Nth(n2, kP2DrawArrow, 1), kP2DrawArrow, {-129, 15, -5, 0, 20}, {"10.0"}));
    const RecordedCalls q3 = InGroup3D(d.c3, 11), q2 = InGroup2D(d.c2, 11);
    EXPECT_TRUE(ExpectCall(Nth(q3, kP3DrawArrow, 0), kP3DrawArrow, {-124, 10, 0, 0, 0, -1, 3, -30}, {"4.0"}));
    EXPECT_TRUE(ExpectCall(Nth(q3, kP3DrawArrow, 1), kP3DrawArrow, {124, 10, 30, 0, 0, 1, 3, -30}, {"4.0"}));
    EXPECT_TRUE(ExpectCall(Nth(q2, kP2SetStyle, 0), kP2SetStyle, {0x4040C0, 0, 0, 0}));
    EXPECT_TRUE(ExpectCall(Nth(q2, kP2DrawArrow, 0), kP2DrawArrow, {105, 0, 0, 5, 20}, {"4.0"}));
    EXPECT_TRUE(ExpectCall(Nth(q2, kP2DrawArrow, 1), kP2DrawArrow, {-105, 30, 0, -5, 20}, {"4.0"}));
    // M -2: sM -1, right arrow at (119, 10 + 12, 15) along +y, the second 6 further out
    const RecordedCalls m3 = InGroup3D(d.c3, 12), m2 = InGroup2D(d.c2, 12);
    EXPECT_EQ(Count(m3, kP3DrawArrow), 4);
    EXPECT_TRUE(ExpectCall(Nth(m3, kP3DrawArrow, 2), kP3DrawArrow, {119, 22, 15, 0, 1, 0, 3, -30}, {"2.0"}));
    EXPECT_TRUE(ExpectCall(Nth(m3, kP3DrawArrow, 3), kP3DrawArrow, {119, 28, 15, 0, 1, 0, 3, -30}, {""}));
    EXPECT_TRUE(ExpectCall(Nth(m2, kP2DrawScaledArrow, 0), kP2DrawScaledArrow, {159, 15, -5, 0, 13}, {"2.0"}));
  }
  {
    SketchDocument doc("TIRSK", "H5");
    SlotPosition(doc, Slot());
    const SlotDrawn d = DrawSlot(doc, 0, 1, 0);
    // forces of zero are drawn as nothing: no arrow, no symbol, in either view
    EXPECT_EQ(Count(InGroup2D(d.c2, 10), kP2DrawArrow), 0);
    EXPECT_EQ(Count(InGroup2D(d.c2, 11), kP2DrawArrow), 0);
    EXPECT_EQ(Count(InGroup2D(d.c2, 12), kP2DrawScaledArrow), 0);
    EXPECT_EQ(Count(d.c3, kP3DrawArrow), 0);
  }
}

// Charts of the chart picture: in a row at 0, 100, 200 on y 0, each bar the largest value of both
// result blocks over every load case; the beam's chart from the timber's keys (ending in 1), the
// plate's from the plate's (ending in 0), as the report's table prints them; the fastener chart
// titled by the kind name.
TEST_F(SlottedPlateSketch, ChartPicture)
{
  SketchDocument doc("TIRSK", "H5");
  SlotPosition(doc, Slot());
  doc.Int("result", "maxLF", 2);
  doc.Double("result/LF_1/Erg_0", "rel_Sigma1", 0.4).Double("result/LF_1/Erg_1", "rel_Sigma1", 0.7);
  doc.Double("result/LF_1/Erg_0", "rel_Sigma0", 0.2).Double("result/LF_2/Erg_0", "rel_Sigma0", 0.6);
  doc.Double("result/LF_1/Erg_0", "relF", 0.9);
  const SlotDrawn d = DrawSlot(doc, 0, 0, 0, -1);
  const auto charts = ChartPlaces(d.c2, 30);
  ASSERT_EQ(charts.size(), 3u);
  EXPECT_DOUBLE_EQ(charts[0].first, 0);
  EXPECT_DOUBLE_EQ(charts[1].first, 100);
  EXPECT_DOUBLE_EQ(charts[2].first, 200);
  EXPECT_DOUBLE_EQ(charts[0].second, 0);
  // nothing but the charts: no polygon, no 3D box
  EXPECT_EQ(Count(d.c2, kP2DrawPolygon), 0);
  EXPECT_EQ(Count(d.c3, kP3DrawBox), 0);
  // the member bar: 0.7 of the chart height 30 above the zero line -30, at x 0 + 10; the plate's
  // 0.6 of load case 2, at x 100 + 10
  const auto bar = [&](double x, double top) {
    for (const RecordedCall& c : d.c2)
      if (c.id == kP2DrawRectangle && std::fabs(c.numbers.at(0) - x) < 1e-9 && std::fabs(c.numbers.at(3) - top) < 1e-9)
        return true;
    return false;
  };
  EXPECT_TRUE(bar(10, -30 + 21));
  EXPECT_TRUE(bar(110, -30 + 18));
  bool titled = false;
  for (const RecordedCall& c : d.c2)
    if (c.id == kP2DrawText && !c.texts.empty() && c.texts[0] == "Stabdübel")
      titled = true;
  EXPECT_TRUE(titled);
}

// A member-program position: no member boxes, the section of the caller's data with results,
// loads "N", "Q", "M" (N -8: a compression onto the right end face at 109), results under "all"
// and a grey title of height TL/50 = 5.
TEST_F(SlottedPlateSketch, MemberProgramPosition)
{
  SketchDocument doc("STAB", "H1");
  SlotPosition(doc, Slot());
  doc.Int("input", "calc", 51).Int("input/anschluss", "Art", 1).Double("input", "TL", 250);
  doc.Double("input", "b", 20).Double("input", "h", 30);
  doc.Double("input/lasten_0", "N", -8);
  doc.Double("result/all/LF_1/Erg_0", "relF", 0.5);
  const SlotDrawn d = DrawSlot(doc, 0, 1, 1);
  for (const RecordedCall& b : Boxes(d.c3))
    EXPECT_NE(b.numbers.at(1), 0) << "member box drawn: " << Dump(b);
  EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 10), kP2DrawArrow, 0), kP2DrawArrow, {109, 15, -5, 0, 20}, {"8.0"}));
  bool title = false;
  for (std::size_t i = 0; i + 1 < d.c3.size(); ++i)
    if (d.c3[i].id == kP3SetFont && d.c3[i].numbers.at(0) == 0x808080 && d.c3[i].numbers.back() == 5 &&
        d.c3[i + 1].id == kP3DrawText)
      title = d.c3[i + 1].texts == std::vector<std::string>{"Stoß mit Schlitzblech"};
  EXPECT_TRUE(title);
  EXPECT_EQ(ChartPlaces(d.c2, 30).size(), 3u);
}

}  // namespace
