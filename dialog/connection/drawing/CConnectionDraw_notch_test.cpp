// The rafter's notch at the middle purlin: outline, purlin, forces and charts.
#include "CConnectionDraw_foot_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace detail_calls;

using NotchDetail = SketchTest;

}  // namespace

// A roof point with all sizes 0: 10 × 20 at 45° on a 14 × 14 purlin, "t" 0 so y0 = 0.
// P0 = (−42, 20/0.70711 − 42) = (−42, −13.716); P1 = (56 − 14.142, 28.284 + 41.858) = (41.858,
// 70.142); P2 = (56, 56); P3 = (−27.858, −27.858); purlin Q0 … Q3 (0, 0), (14, 0), (14, −14),
// (0, −14) with four black lines; depth label "?" with both flags clear.
TEST_F(NotchDetail, RoofPointWithDefaultSizes)
{
  SketchDocument roof("DOZA", "");
  roof.Int("input", "calc", 3);
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, true);
  draw.DrawConnection(roof.Input(), roof.Input(), roof.Result(), 1, 1, 0, 0, 99, 0);
  const RecordedCalls& calls = controls.Calls2D();
  ExpectNumbers(Nth(calls, kP2DrawPolygon, 0).numbers,
                {4, -42, 41.858, 56, -27.858, -13.716, 70.142, 56, -27.858}, "rafter");
  ExpectNumbers(Nth(calls, kP2DrawPolygon, 1).numbers, {4, 0, 14, 14, 0, 0, 0, -14, -14}, "purlin");
  EXPECT_EQ(Count(calls, kP2DrawLine), 4);
  const RecordedCall depth = Nth(OfId(calls, 74), kP2DrawDimension, 0);
  ASSERT_EQ(depth.texts.size(), 1u) << Dump(calls);
  EXPECT_EQ(depth.texts[0], "?");
  const RecordedCall height = Nth(OfId(calls, 71), kP2DrawDimension, 0);
  EXPECT_EQ(height.texts.at(0), "h");
  // 3D: two seven-point sides, five bands, the purlin's six faces
  EXPECT_EQ(Count(controls.Calls3D(), kP3DrawPolygon), 13);
}

// An own position with "Ausklink" 0: depth 3, y0 = 3/0.70711 = 4.243. Forces from the load
// element, E = (P1 + P2)/2 = (48.929, 63.071):
// Each on the rafter: N 1.5 (a tension) leaves the end face's middle, its head at E + 15·(c, s)
// = (59.536, 73.678) along (1.414, 1.414), red; 3D at E + 55·(c, s). Q 1 points along −n =
// (1.414, −1.414) onto the end face's upper corner P1 = (41.858, 70.142), blue. Av 0 is not
// drawn; Av −1 lifts the rafter from its top face over the seat: at x = 3/(2·0.70711) = 2.121 the
// face stands at 20/0.70711 + 2.121 = 30.405, the head 15 above it at (2.121, 45.405) along
// (0, 2), red. Ah 1 → from (−52, 4.243 − 2.121) along (2, 0).
TEST_F(NotchDetail, OwnPositionForces)
{
  SketchDocument own("TIRSK", "H8");
  own.Int("input", "AnzAuskl", 1).Int("input", "IAk", 0);
  own.Double("input/Auskl_0/lasten_0", "N_A", 1.5).Double("input/Auskl_0/lasten_0", "Q_A", 1.0);
  own.Double("input/Auskl_0/lasten_0", "A_Ah", 1.0);
  SketchControls controls;
  {
    CConnectionDraw draw;
    controls.Attach(draw, true, true);
    draw.DrawConnection(own.Input(), own.Input(), own.Result(), 1, 0, 1, 0, 8, 0);
  }
  const RecordedCalls& calls = controls.Calls2D();
  ExpectNumbers(Nth(OfId(calls, 77), kP2SetStyle, 0).numbers, {double(0x4040C0)}, "N colour");
  ExpectNumbers(Nth(OfId(calls, 77), kP2DrawArrow, 0).numbers, {59.536, 73.678, 1.414, 1.414, 15}, "N");
  ExpectNumbers(Nth(controls.Calls3D(), kP3DrawArrow, 0).numbers, {87.820, 5, 101.962, 1.414, 0, 1.414, 3, -15},
                "N 3D");
  ExpectNumbers(Nth(OfId(calls, 78), kP2SetStyle, 0).numbers, {double(0xC04040)}, "Q colour");
  ExpectNumbers(Nth(OfId(calls, 78), kP2DrawArrow, 0).numbers, {41.858, 70.142, 1.414, -1.414, 15}, "Q");
  // a force of zero (Av, M) is not drawn
  EXPECT_EQ(Count(OfId(calls, 80), kP2DrawArrow), 0);
  EXPECT_EQ(Count(OfId(calls, 79), kP2DrawScaledArrow), 0);
  ExpectNumbers(Nth(OfId(calls, 81), kP2DrawArrow, 0).numbers, {-52, 2.121, 2, 0, 15}, "Ah");
  // the section beside the rafter from S0 = (8.75·14, 4·14) = (122.5, 56)
  ExpectNumbers(Nth(calls, kP2DrawPolygon, 2).numbers, {4, 122.5, 132.5, 132.5, 122.5}, "section");

  own.Double("input/Auskl_0/lasten_0", "A_A", -1.0);
  controls.Clear();
  {
    CConnectionDraw draw;
    controls.Attach(draw, true, false);
    draw.DrawConnection(own.Input(), own.Input(), own.Result(), 1, 0, 1, 0, 8, 0);
  }
  ExpectNumbers(Nth(OfId(controls.Calls2D(), 80), kP2SetStyle, 0).numbers, {double(0x4040C0)}, "Av colour");
  ExpectNumbers(Nth(OfId(controls.Calls2D(), 80), kP2DrawArrow, 0).numbers, {2.121, 45.405, 0, 2, 15}, "Av −1");

  // "AnzAuskl" 0: no forces
  own.Int("input", "AnzAuskl", 0);
  controls.Clear();
  {
    CConnectionDraw draw;
    controls.Attach(draw, true, false);
    draw.DrawConnection(own.Input(), own.Input(), own.Result(), 1, 1, 1, 0, 8, 0);
  }
  EXPECT_EQ(Count(controls.Calls2D(), kP2DrawArrow), 0);
  EXPECT_EQ(Count(controls.Calls2D(), kP2DrawDimension), 0);
}

// Charts of a roof point: yMin = min(−14, −27.858, 56, −13.716) = −27.858; the white line at
// yMin − 95 = −122.858, the one above the rafter's upper end 25 above P1 = (56 − 14.142,
// 28.284 + 56 − 14.142) = (41.858, 70.142): y 95.142; the bearing charts only with the check flag.
TEST_F(NotchDetail, RoofChartsByTheCheckFlag)
{
  for (int check : {0, 1})
  {
    SketchDocument roof("DOZA", "");
    roof.Int("input", "calc", 3).Int("input", "Nachweis", check);
    SketchControls controls;
    CConnectionDraw draw;
    controls.Attach(draw, true, false);
    draw.DrawConnection(roof.Input(), roof.Input(), roof.Result(), 1, 0, 0, 1, 99, 0);
    const RecordedCalls& calls = controls.Calls2D();
    EXPECT_TRUE(HasText(calls, "Sparren"));
    EXPECT_EQ(HasText(calls, "Pressg. Sp."), check == 1);
    EXPECT_EQ(HasText(calls, "Pressg. Pf."), check == 1);
    EXPECT_FALSE(HasText(calls, "Flansch"));
    const RecordedCall last = Nth(calls, kP2DrawLine, Count(calls, kP2DrawLine) - 1);
    ExpectNumbers(last.numbers, {0, -122.858, 10, -122.858}, "white line");
    const RecordedCall top = Nth(calls, kP2DrawLine, Count(calls, kP2DrawLine) - 2);
    ExpectNumbers(top.numbers, {41.858, 95.142, 51.858, 95.142}, "white line above");
  }
}

// A designed own notch in the report (flag 2, load case 1): the depth of the decisive case
// "LF_0" (4; the first case's own block says 9) with the anchor the calculation chose, no "?"
// and no chart. At 45°: y0 = 4/0.70711 = 5.657, the depth's end Q0 + 4·(s, −c) = (2.828, 2.828).
TEST_F(NotchDetail, TheReportsDesignPictureDrawsTheDesignedDepthAndAnchor)
{
  SketchDocument own("TIRSK", "H8");
  own.Int("input", "AnzAuskl", 1).Int("input", "IAk", 0);
  own.Int("input/Auskl_0/Verankerung", "nach", 1);
  own.Double("result/Auskl_0/LF_0", "v38", 4.0).Double("result/Auskl_0/LF_1", "v38", 9.0);
  own.Text("result/Auskl_0/Anker", "Typ", "SPA 170");
  const auto draw = [&](BYTE f3) {
    SketchControls controls;
    CConnectionDraw d;
    controls.Attach(d, true, false);
    d.DrawConnection(own.Input(), own.Input(), own.Result(), 1, 1, 0, f3, 8, 0);
    return controls.Calls2D();
  };
  const RecordedCalls calls = draw(kRoofDesign);
  const RecordedCall depth = Nth(OfId(calls, 74), kP2DrawDimension, 0);
  ExpectNumbers(depth.numbers, {0.0, 5.657, 2.828, 2.828}, "depth");
  for (const RecordedCall& c : calls)
    for (const std::string& t : c.texts)
      EXPECT_EQ(t.find('?'), std::string::npos) << t;
  EXPECT_TRUE(HasText(calls, "SPA 170"));
  EXPECT_FALSE(HasText(calls, "Sparren"));
  // the input picture leaves the depth open and names no anchor
  const RecordedCalls input = draw(kRoofInput);
  EXPECT_EQ(Nth(OfId(input, 74), kP2DrawDimension, 0).texts.at(0), "?");
  EXPECT_FALSE(HasText(input, "SPA 170"));
}

// A steel purlin (own position, depth 3): no timber box, the notch blanked white from (0, y0) to
// (tv/s, 0) = (0, 4.243)–(4.243, 0), one extrusion in 3D, "Flansch" in place of "Pressg. Pf.".
TEST_F(NotchDetail, SteelPurlinIsBlankedAndExtruded)
{
  SketchDocument own("TIRSK", "H8");
  own.Int("input", "AnzAuskl", 1).Int("input", "IAk", 0).Int("input/anschluss", "Nachweis", 1);
  const std::string p = "input/Auskl_0/Mittelpfette";
  own.Int(p, "Kat", 1).Text(p, "Mat", "S235").Text(p, "Pfami", "IPE").Text(p, "PName", "ipe 200");
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, true);
  draw.DrawConnection(own.Input(), own.Input(), own.Result(), 1, 0, 0, 1, 8, 0);
  ASSERT_TRUE(draw.IsSteel(1));
  const RecordedCalls& calls = controls.Calls2D();
  ExpectNumbers(Nth(calls, kP2DrawRectangle, 0).numbers, {0.0, 4.243, 4.243, 0.0}, "blank");
  EXPECT_EQ(Count(controls.Calls3D(), kP3DefineProfile), 1);
  EXPECT_TRUE(HasText(calls, "Flansch"));
  EXPECT_TRUE(HasText(calls, "Pressg. Sp."));
  EXPECT_FALSE(HasText(calls, "Pressg. Pf."));
}
