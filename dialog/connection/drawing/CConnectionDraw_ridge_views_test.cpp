// The ridge detail's views: elevation, section and 3D model of plates, board and purlin, anchors,
// and the plate fastener fields or their placeholders.
#include "ridge_test_support.h"

#include <gtest/gtest.h>

namespace
{
using RidgeViews = SketchTest;
constexpr double kFill = 4530612;   // colour entry 8 without colour settings (0x4521B4)

// The views' 2D calls: from the branch's object id to the refresh that closes them; the
// elevation is their part up to the last extents update (the anchors update them too), the
// fastener fields the part after it.
RecordedCalls Views(const RecordedCalls& calls)
{
  RecordedCalls from = From(calls, kP2SetObjectId, {21, 0});
  for (std::size_t i = 0; i < from.size(); ++i)
    if (from[i].id == kP2Refresh)
      return RecordedCalls(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(i));
  return from;
}
std::size_t LastExtents(const RecordedCalls& views)
{
  std::size_t last = views.size();
  for (std::size_t i = 0; i < views.size(); ++i)
    if (views[i].id == kP2UpdateExtents)
      last = i;
  return last;
}
RecordedCalls Elevation(const RecordedCalls& calls)
{
  const RecordedCalls v = Views(calls);
  return RecordedCalls(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(LastExtents(v)));
}
bool Shows(const RecordedCalls& calls, const std::string& text)
{
  for (const RecordedCall& c : calls)
    for (const std::string& t : c.texts)
      if (t == text)
        return true;
  return false;
}
RecordedCalls Fields(const RecordedCalls& calls)
{
  const RecordedCalls v = Views(calls);
  const std::size_t last = LastExtents(v);
  return last < v.size() ? RecordedCalls(v.begin() + static_cast<std::ptrdiff_t>(last) + 1, v.end()) : RecordedCalls();
}

TEST_F(RidgeViews, PlatesInElevationAndSection)
{
  // Defaults at 45°: plate trapezoid (21.716, 21.716), (78.284, 21.716), (93.284, 6.716),
  // (6.716, 6.716); section at x 150: plates 10 thick beside the rafter of width 10, the rafter
  // from yA = 50 down to Q3.y = -14.142.
  OwnRidge r;
  r.Draw(0, 0, 1);
  const RecordedCalls e = Elevation(r.controls.Calls2D());
  ASSERT_GE(e.size(), 8u) << Dump(r.controls.Calls2D());
  EXPECT_TRUE(ExpectCall(e[1], kP2SetStyle, {kFill, 0, 0, 0}));
  EXPECT_TRUE(ExpectCall(e[2], kP2DrawPolygon, {4, 0, 50, 50, 14.142136, 0, 50, 21.715729, -14.142136}));
  EXPECT_TRUE(ExpectCall(e[3], kP2SetStyle, {0, 0, 3, 0}));
  EXPECT_TRUE(ExpectCall(e[4], kP2DrawPolygon, {4, 0, 50, 50, 14.142136, 0, 50, 21.715729, -14.142136}));
  const RecordedCalls polygons = OfKind(e, kP2DrawPolygon);
  ASSERT_EQ(polygons.size(), 6u);
  for (int i : {4, 5})
    EXPECT_TRUE(ExpectCall(polygons[i], kP2DrawPolygon,
                           {4, 21.715729, 78.284271, 93.284271, 6.715729, 21.715729, 21.715729, 6.715729, 6.715729}));
  const RecordedCalls rects = OfKind(e, kP2DrawRectangle);
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_TRUE(ExpectCall(rects[0], kP2DrawRectangle, {140, 21.715729, 150, 6.715729}));
  EXPECT_TRUE(ExpectCall(rects[1], kP2DrawRectangle, {160, 21.715729, 170, 6.715729}));
  EXPECT_TRUE(ExpectCall(rects[2], kP2DrawRectangle, {150, 50, 160, -14.142136}));
  // Hidden undersides (7 parts: 4 lines each), the ridge line (3 parts: 2), four section lines
  // and the dashed board level in the section (5 parts: 3).
  EXPECT_EQ(Count(e, kP2DrawLine), 4 + 4 + 2 + 4 + 3);
  // The left underside from (6.716 + 28.284, 6.716) = (35, 6.716) towards (50, 21.716), 1/7 of it.
  EXPECT_TRUE(ExpectCall(OfKind(e, kP2DrawLine)[0], kP2DrawLine, {35, 6.715729, 37.142857, 8.858586}));
}

TEST_F(RidgeViews, LeftSideViewDrawsThePlateOverTheLeftRafterOnly)
{
  // Code 16: no rafter outlines, the plate to x = xTopL + 28.284 = 50 at the top and
  // 6.716 + 28.284 = 35 at the bottom, one dashed underside, no section or board.
  OwnRidge r;
  r.Draw(0, 0, 1, 16);
  const RecordedCalls e = Elevation(r.controls.Calls2D());
  const RecordedCalls polygons = OfKind(e, kP2DrawPolygon);
  ASSERT_EQ(polygons.size(), 2u) << Dump(e);
  for (const RecordedCall& p : polygons)
    EXPECT_TRUE(ExpectCall(p, kP2DrawPolygon, {4, 21.715729, 50, 35, 6.715729, 21.715729, 21.715729, 6.715729, 6.715729}));
  EXPECT_EQ(Count(e, kP2DrawRectangle), 0);
  EXPECT_EQ(Count(e, kP2DrawLine), 4);
  // The 3D model is the full one: both rafter outlines, the full plates.
  const RecordedCalls faces = OfKind(r.controls.Calls3D(), kP3DrawPolygon);
  EXPECT_TRUE(ExpectCall(faces[10], kP3DrawPolygon,
                         {4, 21.715729, -10, 21.715729, 78.284271, -10, 21.715729, 93.284271, -10, 6.715729, 6.715729,
                          -10, 6.715729, 1}));
}

TEST_F(RidgeViews, RoofBoardBetweenTheRafterHeads)
{
  // The roof's plates have the 5 x 25 board: 2D from yBoard = 19.216 up to yA = 50, 5 wide about
  // xA = 50; in 3D a box from w = -20 to bL + 20 = 30.
  SketchDocument roof("DOZA", "");
  roof.Int("input", "calc", 1).Int("input/Firstlasche", "Exist", 1);
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, true);
  draw.DrawConnection(roof.Input(), roof.Input(), roof.Result(), 0, 0, 0, 1, 99, 0);
  const RecordedCalls rects = OfKind(Elevation(controls.Calls2D()), kP2DrawRectangle);
  ASSERT_GE(rects.size(), 2u);
  EXPECT_TRUE(ExpectCall(rects[0], kP2DrawRectangle, {47.5, 19.215729, 52.5, 50}));
  EXPECT_TRUE(ExpectCall(rects[1], kP2DrawRectangle, {47.5, 19.215729, 52.5, 50}));
  const RecordedCalls boxes = OfKind(controls.Calls3D(), kP3DrawBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(ExpectCall(boxes[0], kP3DrawBox, {47.5, -20, 50, 52.5, 30, 19.215729, 1, 1}));
}

TEST_F(RidgeViews, TimberPurlinWithNotchedRaftersIn3D)
{
  // Purlin 20 x 24 under notches 2 deep: (40, -9.456) to (60, 14.544), filled and outlined; in
  // 3D a box over w -20..30 and seven-cornered rafter outlines.
  OwnRidge r;
  r.Purlin();
  r.Draw(0, 0, 1);
  const RecordedCalls rects = OfKind(Elevation(r.controls.Calls2D()), kP2DrawRectangle);
  ASSERT_EQ(rects.size(), 2u);
  for (const RecordedCall& c : rects)
    EXPECT_TRUE(ExpectCall(c, kP2DrawRectangle, {40, -9.455844, 60, 14.544156}));
  const RecordedCalls boxes = OfKind(r.controls.Calls3D(), kP3DrawBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(ExpectCall(boxes[0], kP3DrawBox, {40, -20, 14.544156, 60, 30, -9.455844, 1, 1}));
  const RecordedCall left = OfKind(r.controls.Calls3D(), kP3DrawPolygon)[0];
  EXPECT_EQ(left.numbers[0], 7);
  // N1 = (42.828, 14.544) is the fourth corner.
  EXPECT_NEAR(left.numbers[1 + 9], 42.828427, 1e-5);
  EXPECT_NEAR(left.numbers[1 + 11], 14.544156, 1e-5);
  EXPECT_EQ(Count(r.controls.Calls3D(), kP3DefineProfile), 0);
}

TEST_F(RidgeViews, SteelPurlinOutlineMirroredAndExtruded)
{
  // IPE 200: b 10, h 20 from the profile catalogue. d = (10 - 2.828 - 2.828 + 2·28.284)/2 =
  // 30.456, yPurlin = 19.544, xTopL = 50 - 2.828 - (21.716 - 19.544) = 45, xTopR = 55. The
  // notches are blanked white: (45, 19.544)-(47.828, 16.716) and (55, 19.544)-(52.172, 16.716).
  // Under DIN 1052:1988, which has no rafter anchors, the outline's placement is the only one.
  OwnRidge r;
  r.Purlin();
  r.doc.Int("input", "Norm", 0);
  const std::string p = OwnRidge::Path("Firstpfette");
  r.doc.Int(p, "Kat", 1).Text(p, "Mat", "S235").Text(p, "Pfami", "IPE").Text(p, "PName", "ipe 200");
  CConnectionDraw reader;
  r.Read(reader, TRUE);
  const CBauteil& purlin = reader.m_Members[4];
  ASSERT_TRUE(reader.IsSteel(4));
  ASSERT_GT(purlin.OutlineX.GetSize(), 2);
  r.Draw(0, 0, 1);
  const RecordedCalls e = Elevation(r.controls.Calls2D());
  const RecordedCalls white = From(e, kP2SetStyle, {0xFFFFFF});
  ASSERT_GE(white.size(), 3u) << Dump(e);
  EXPECT_TRUE(ExpectCall(white[1], kP2DrawRectangle, {45, 19.544156, 47.828427, 16.715729}));
  EXPECT_TRUE(ExpectCall(white[2], kP2DrawRectangle, {55, 19.544156, 52.171573, 16.715729}));
  const RecordedCalls outline = From(e, kP2SetLocalSystem, {});
  ASSERT_GE(outline.size(), 5u);
  EXPECT_TRUE(ExpectCall(outline[0], kP2SetLocalSystem,
                         {45 + purlin.OutlineOffsetX, 19.544156 - purlin.OutlineOffsetY, 1, 0, 0, 1}));
  const RecordedCall poly = outline[1];
  ASSERT_EQ(poly.id, kP2DrawPolygon);
  const int n = static_cast<int>(purlin.OutlineX.GetSize());
  ASSERT_EQ(poly.numbers.size(), 1u + 2 * n);
  for (int i = 0; i < n; ++i)
  {
    EXPECT_DOUBLE_EQ(poly.numbers[1 + i], -purlin.OutlineX[i]);
    EXPECT_DOUBLE_EQ(poly.numbers[1 + n + i], purlin.OutlineY[i]);
  }
  EXPECT_TRUE(ExpectCall(outline[2], kP2SetStyle, {0, 0, 3, 0}));
  EXPECT_EQ(outline[3].id, kP2DrawPolygon);
  EXPECT_TRUE(ExpectCall(outline[4], kP2SetLocalSystem, {0, 0, 1, 0, 0, 1}));
  const RecordedCalls& c3 = r.controls.Calls3D();
  EXPECT_EQ(Count(c3, kP3DrawBox), 0);
  EXPECT_EQ(Count(c3, kP3DefineProfile), 1);
  ASSERT_EQ(Count(c3, kP3DrawBar), 1);
  const RecordedCall bar = Nth(c3, kP3DrawBar, 0);
  EXPECT_NEAR(bar.numbers[1], -20, 1e-5);
  EXPECT_NEAR(bar.numbers[4], 30, 1e-5);
  EXPECT_EQ(bar.numbers[6], bar.numbers[7]);   // the one profile at both ends
}

TEST_F(RidgeViews, RafterAnchorsOnlyUnderTheCodesThatHaveThem)
{
  struct Case
  {
    int norm, annex;
    int placements;   // one local system and its reset per anchor
  };
  for (const Case c : {Case{2, 1, 4}, Case{1, 0, 4}, Case{0, 0, 0}, Case{2, 2, 0}})
  {
    SCOPED_TRACE(testing::Message() << "norm " << c.norm << " annex " << c.annex);
    OwnRidge r;
    r.Purlin();
    r.doc.Int("input", "Norm", c.norm).Int("input", "NAD", c.annex);
    for (const char* side : {"Verankerung_links", "Verankerung_rechts"})
    {
      const std::string path = std::string(OwnRidge::kIn) + "/" + side;
      r.doc.Text(path, "Art", "Sparrenpfettenanker").Text(path, "Reihe", "SPA Standard").Text(path, "Typ", "SPA 170");
      r.doc.Int(path, "nach", 1);
    }
    r.Draw(0, 0, 1);
    EXPECT_EQ(Count(Elevation(r.controls.Calls2D()), kP2SetLocalSystem), c.placements);
  }
}

TEST_F(RidgeViews, PlaceholderFieldsWhileTheCountIsOpen)
{
  // No check, no results, "BemAuf" 1: t = 0.2·15 = 3, y1 = 9.716, y2 = 18.716, rafter width
  // 28.284 across: A1 = (6.716 + 3 + 5.657, 9.716) = (15.373, 9.716), A2 = (32.343, 9.716),
  // A3 = (21.716 - 3 + 22.627, 18.716) = (41.343, 18.716), A4 = (24.373, 18.716); the right field
  // mirrored about x = 50.
  OwnRidge r;
  r.Draw(0, 0, 0);
  const RecordedCalls lines = OfKind(Fields(r.controls.Calls2D()), kP2DrawLine);
  ASSERT_EQ(lines.size(), 24u);   // eight sides of 5 parts: 3 lines each
  const double corners[8][2] = {{15.373, 9.716},  {32.343, 9.716},  {41.343, 18.716}, {24.373, 18.716},
                                {84.627, 9.716},  {67.657, 9.716},  {58.657, 18.716}, {75.627, 18.716}};
  for (int i = 0; i < 8; ++i)
  {
    EXPECT_NEAR(lines[3 * i].numbers[0], corners[i][0], 1e-3) << i;
    EXPECT_NEAR(lines[3 * i].numbers[1], corners[i][1], 1e-3) << i;
  }
  // 3D: one face per field and plate, just outside the plates at w = -10.1 and 10 + 10 + 0.1.
  const RecordedCalls c3 = r.controls.Calls3D();
  const RecordedCalls field = From(c3, kP3SetFont, {kFill, 0, 14, 5});
  const double w[4] = {-10.1, 20.1, -10.1, 20.1};
  ASSERT_GE(field.size(), 8u) << Dump(c3);
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_TRUE(ExpectCall(field[2 * i], kP3SetFont, {kFill, 0, 14, 5}, {"Arial"}));
    ASSERT_EQ(field[2 * i + 1].id, kP3DrawPolygon);
    EXPECT_EQ(field[2 * i + 1].numbers[0], 4);
    EXPECT_NEAR(field[2 * i + 1].numbers[2], w[i], 1e-5);
  }
  EXPECT_NEAR(field[1].numbers[1], 15.373, 1e-3);
  EXPECT_NEAR(field[5].numbers[1], 84.627, 1e-3);
}

TEST_F(RidgeViews, NoFieldsWithoutRidgesAndNo3DWithoutItsControl)
{
  OwnRidge r;
  r.doc.Int("input", "AnzFirst", 0);
  r.Draw(0, 0, 0, 1, 0, false);
  EXPECT_TRUE(Fields(r.controls.Calls2D()).empty());
  EXPECT_TRUE(r.controls.Calls3D().empty());
  EXPECT_EQ(Count(From(r.controls.Calls2D(), kP2SetObjectId, {21, 0}), kP2UpdateExtents), 1);
}

TEST_F(RidgeViews, FastenersOnBothPlatesOrTheLeftOne)
{
  // Checked with a size list: the group is drawn for the left rafter and, for code 1, the right.
  struct Case
  {
    long code;
    bool right;
  };
  for (const Case c : {Case{1, true}, Case{16, false}})
  {
    SCOPED_TRACE(c.code);
    OwnRidge r;
    r.Check(true);
    r.Group("AnzF", 2);
    r.Group("AnzS", 2);
    r.Draw(0, 0, 0, c.code);
    const RecordedCalls arcs = OfKind(Fields(r.controls.Calls2D()), kP2DrawArc);
    ASSERT_FALSE(arcs.empty()) << Dump(Fields(r.controls.Calls2D()));
    bool left = false, right = false;
    for (const RecordedCall& a : arcs)
      (a.numbers[0] < 50 ? left : right) = true;
    EXPECT_TRUE(left);
    EXPECT_EQ(right, c.right);
  }
}
TEST_F(RidgeViews, TheReportsDesignPictureDrawsTheDesignedNails)
{
  // Designed by count: the input's group is 4 x 3, the calculation designed 1 x 5 per side.
  // The report's picture of load case 1 (flag 2) draws those five nails on each plate, labels
  // the size and shows no "?" and no chart; the input picture (flag 0) marks the open count.
  const auto sizes = [](OwnRidge& r) {
    r.doc.Double(OwnRidge::Path("Sparren_links"), "b", 10.0).Double(OwnRidge::Path("Firstlasche"), "b", 10.0);
  };
  const auto draw = [&](OwnRidge& r, BYTE f3) {
    sizes(r);
    r.Check(false);
    r.doc.Int(OwnRidge::kIn, "BemAuf", 1);
    r.Group("AnzF", 4);
    r.Group("AnzS", 3);
    r.doc.Int(std::string(OwnRidge::kCase) + "/VG_0", "AnzF", 1).Int(std::string(OwnRidge::kCase) + "/VG_0", "AnzS", 5);
    r.Draw(1, 0, f3, 1, 1);
  };
  OwnRidge checked;
  sizes(checked);
  checked.Check(true);
  checked.Group("AnzF", 1);
  checked.Group("AnzS", 1);
  checked.Draw(0, 0, 0, 1);
  // one nail as the check draws it, in arcs
  const int perNail = Count(Fields(checked.controls.Calls2D()), kP2DrawArc) / 2;
  ASSERT_GT(perNail, 0);

  OwnRidge r;
  draw(r, kRoofDesign);
  CConnectionDraw probe;
  r.Read(probe, kRoofDesign, 1);
  const std::string size = probe.m_Groups[0].SizeText(probe.m_Groups[0].Durchm).GetString();
  ASSERT_FALSE(size.empty());
  const RecordedCalls& calls = r.controls.Calls2D();
  EXPECT_EQ(Count(Fields(calls), kP2DrawArc), 2 * 5 * perNail);
  for (const RecordedCall& c : calls)
    for (const std::string& t : c.texts)
      EXPECT_EQ(t.find('?'), std::string::npos) << t;
  EXPECT_TRUE(Shows(calls, size));
  EXPECT_FALSE(Shows(calls, "N\xC3\xA4gel"));
  EXPECT_FALSE(Shows(calls, "rel.F"));

  OwnRidge open;
  draw(open, kRoofInput);
  EXPECT_TRUE(Shows(open.controls.Calls2D(), "?*" + size));
}

TEST_F(RidgeViews, DamagedDocumentsDrawWithoutFailing)
{
  // Negative category indices (the material look-ups refuse them), a plumb rafter, a negative
  // depth and fastener fields beyond every list: the picture is drawn, whatever it shows.
  {
    OwnRidge r;
    r.Purlin();
    r.doc.Int(OwnRidge::Path("Firstpfette"), "Kat", -1).Int(OwnRidge::Path("Sparren_links"), "Kat", -5);
    EXPECT_NO_THROW(r.Draw(1, 1, 1));
    EXPECT_FALSE(r.controls.Calls2D().empty());
  }
  {
    OwnRidge r;
    r.doc.Double(OwnRidge::Path("Sparren_links"), "WinkG", 90.0).Double(OwnRidge::Path("Sparren_rechts"), "h", -20.0);
    r.Group("AnzF", 100000);
    r.Group("AnzS", -4);
    r.Group("Typ", -3);
    r.Group("Durchm", 99);
    r.Check(true);
    EXPECT_NO_THROW(r.Draw(1, 1, 1));
  }
  SketchDocument roof("DOZA", "");
  roof.Int("input", "calc", 1).Int("input/Firstpfette", "Exist", 1).Int("input/Firstpfette", "Kat", -2);
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, true);
  EXPECT_NO_THROW(draw.DrawConnection(roof.Input(), roof.Input(), roof.Result(), 0, 1, 1, 1, 99, 0));
}
} // namespace
