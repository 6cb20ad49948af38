// The foot-purlin detail's dimensions, fastener label, forces and charts.
#include "CConnectionDraw_foot.h"

#include "CConnectionDraw_foot_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace detail_calls;

using FootPurlinAnnotations = SketchTest;

// A roof point of the foot purlin drawn for load case 1 with the given flags.
struct RoofFoot
{
  RoofFoot() : doc("DOZA", "") { doc.Int("input", "calc", 4); }
  void Draw(SketchControls& controls, BYTE bDim, BYTE bForces, BYTE bResults, bool b3D = true)
  {
    CConnectionDraw draw;
    controls.Attach(draw, true, b3D);
    draw.DrawConnection(doc.Input(), doc.Input(), doc.Result(), 1, bDim, bForces, bResults, 99, 0);
  }
  SketchDocument doc;
};

}  // namespace

// Both flags clear, all values 0 at 45° (points in FootGeometry_test): u = (0.70711, 0.70711).
// 51 R1 → R2 offset −10·(c, s) = (−7.071, −7.071); 54 R3 → O offset (7.071, 7.071), k −1;
// 55 P3 → P3 + 10u = (−14.142, −14.142) offset (14 + 55)·(s, −c) = (48.790, −48.790);
// 56 → P3 + 20u = (−7.071, −7.071); 57 P3 → O offset 34·0.70711 = 24.042; 58 A → P1; 59 A → P3.
TEST_F(FootPurlinAnnotations, RoofDimensionsCarryTheSymbols)
{
  RoofFoot roof;
  SketchControls controls;
  roof.Draw(controls, 1, 0, 0, false);
  const RecordedCalls& calls = controls.Calls2D();
  // Pitch 45°: u = (0.7071, 0.7071) up the rafter, n = (-0.7071, 0.7071) above it. The rafter
  // depth stands 10 beyond the rafter's upper end (+10 u = (7.071, 7.071)), as in 3D; the
  // distances along the rafter stand below the purlin (bPf = 14), as in 3D: the cleat length the
  // nearer, (bPf + 20) (-n) = 34 (0.7071, -0.7071) = (24.042, -24.042), the chain purlin | a1 | a2
  // 35 further out, (bPf + 55) (-n) = (48.790, -48.790).
  const struct { long id; std::initializer_list<double> numbers; short k; const char* label; } cases[] = {
    {51, {9.192, 33.234, 23.335, 19.092, 7.071, 7.071}, 0, "h"},
    {54, {2.121, -2.121, 0.0, 0.0, 7.071, 7.071}, -1, "e"},
    {55, {-21.213, -21.213, -14.142, -14.142, 48.790, -48.790}, 0, "a1"},
    {56, {-14.142, -14.142, -7.071, -7.071, 48.790, -48.790}, 0, "a2"},
    {57, {-21.213, -21.213, 0.0, 0.0, 24.042, -24.042}, 0, "l"},
    {58, {-31.113, -31.113, -21.213, -41.012, -7.071, -7.071}, 0, "b"},
    {59, {-31.113, -31.113, -21.213, -21.213, 48.790, -48.790}, 0, "h"},
  };
  for (const auto& c : cases)
  {
    const RecordedCall dim = Nth(OfId(calls, c.id), kP2DrawDimension, 0);
    ASSERT_EQ(dim.id, kP2DrawDimension) << c.id << '\n' << Dump(calls);
    ExpectNumbers(dim.numbers, c.numbers, std::to_string(c.id));
    EXPECT_EQ(dim.numbers.back(), c.k) << c.id;
    ASSERT_EQ(dim.texts.size(), 1u);
    EXPECT_EQ(dim.texts[0], c.label) << c.id;
  }
  EXPECT_EQ(Count(OfId(calls, 82), kP2DrawDimension), 0);
  EXPECT_EQ(Count(OfId(calls, 53), kP2DrawLine), 0);   // no pitch angle on a roof point
  // the fastener label along the rafter (45°) above its top face (t = hSp − tv = 17): its leader
  // from the upper bolt (s = −l + a1 + a2 = −10) where it leaves the face, s·u + t·n =
  // (−10·0.70711 − 17·0.70711, −10·0.70711 + 17·0.70711) = (−19.092, 4.950), to the text 4 up the
  // rafter and 6 above the face, (−6, 23): (−20.506, 12.021); height 5
  const RecordedCall text = Nth(calls, kP2DrawLeaderText, 0);
  ExpectNumbers(text.numbers, {-19.092, 4.950, -20.506, 12.021, 45.0, 5.0}, "label");
  ASSERT_EQ(text.texts.size(), 1u);
  EXPECT_EQ(text.texts[0], "\xC3\x98 = ?");
}

// The choice between the cleat end height (82) and the step depth (54) by the flags and the
// stored "tv" (T) and "ho" (H).
TEST(FootStepDimension, ChoiceByFlagsAndStoredHeights)
{
  const struct { bool check, results, step; double T, H; long n3D, n2DOwn, n2DRoof; } cases[] = {
    {true, false, false, 0.0, 2.0, 82, 82, 82},
    {true, false, false, 2.0, 0.0, 54, 54, 54},
    {true, false, true, 0.0, 0.0, 54, 54, 54},
    {true, false, false, 0.0, 0.0, 82, 82, 82},
    {false, false, false, 0.0, 2.0, 54, 54, 54},
    {false, true, false, 0.0, 2.0, 82, 82, 54},
    {false, true, true, 1.0, 1.0, 0, 0, 54},
    {true, true, true, 1.0, 1.0, 0, 0, 0},
  };
  for (const auto& c : cases)
  {
    FootGeometry g;
    g.step = c.step;
    g.T = c.T;
    g.H = c.H;
    EXPECT_EQ(FootStepDimension(g, c.check, c.results, true, true), c.n3D) << c.check << c.results << c.T << c.H;
    EXPECT_EQ(FootStepDimension(g, c.check, c.results, false, true), c.n2DOwn) << c.check << c.results << c.T << c.H;
    EXPECT_EQ(FootStepDimension(g, c.check, c.results, false, false), c.n2DRoof) << c.check << c.results << c.T;
  }
}

// The fastener label: open without either flag; the listed size; a designed size the list spells
// otherwise keeps its own text.
TEST(FootFastenerLabel, OpenListedAndDesignedSizes)
{
  CVerbind group;
  group.m_arrSizes.Add("M 12");
  group.m_arrSizes.Add("M 16");
  FootGeometry g;
  EXPECT_STREQ(FootFastenerLabel(g, group, false, false), "\xC3\x98 = ?");
  group.Durchm = -1;
  EXPECT_STREQ(FootFastenerLabel(g, group, true, false), "2 x M 12");
  group.Durchm = 1;
  EXPECT_STREQ(FootFastenerLabel(g, group, false, true), "2 x M 16");
  g.strDesignedSize = "M16";
  g.bDesignedSizeListed = false;
  group.Durchm = -1;
  EXPECT_STREQ(FootFastenerLabel(g, group, false, true), "2 x M16");
}

// Forces at the upper end, E = (16.263, 26.163), each on the rafter:
// N 2 (a tension) leaves the end face's middle: its head at E + 15u = (26.870, 36.770) along
//      2u = (1.414, 1.414), red 0x4040C0, "2.0"; 3D from E + 55u = (55.154, 5, 65.054), length −15.
// V 1 along −2n = (1.414, −1.414), from above onto the end face's upper corner R1 = (9.192,
//      33.234), blue 0xC04040.
// M 0.5: 3D at E + 20u = (30.406, 0, 40.305) along (0, −1, 0), length 15, then at depth 6;
//      the scaled arrow at C = E + 35u along −2u, length −10, blue.
TEST_F(FootPurlinAnnotations, ForceArrowsAtTheUpperEnd)
{
  RoofFoot roof;
  roof.doc.Double("input/lasten_0", "N", 2.0).Double("input/lasten_0", "Q", 1.0).Double("input/lasten_0", "M", 0.5);
  SketchControls controls;
  roof.Draw(controls, 0, 1, 0);
  const RecordedCalls& calls = controls.Calls2D();
  const RecordedCalls n = OfId(calls, 60);
  ExpectNumbers(Nth(n, kP2SetStyle, 0).numbers, {double(0x4040C0)}, "N colour");
  const RecordedCall nArrow = Nth(n, kP2DrawArrow, 0);
  ExpectNumbers(nArrow.numbers, {26.870, 36.770, 1.414, 1.414, 15.0}, "N");
  ASSERT_EQ(nArrow.texts.size(), 1u);
  EXPECT_EQ(nArrow.texts[0], "2.0");
  const RecordedCall n3D = Nth(controls.Calls3D(), kP3DrawArrow, 0);
  ExpectNumbers(n3D.numbers, {55.154, 5.0, 65.054, 1.414, 0.0, 1.414, 3.0, -15.0}, "N 3D");

  const RecordedCalls v = OfId(calls, 61);
  ExpectNumbers(Nth(v, kP2SetStyle, 0).numbers, {double(0xC04040)}, "V colour");
  ExpectNumbers(Nth(v, kP2DrawArrow, 0).numbers, {9.192, 33.234, 1.414, -1.414, 15.0}, "V");

  // the moment paints no white arc over what stands beside it (the rafter's side view)
  const RecordedCalls m = OfId(calls, 62);
  EXPECT_EQ(Count(m, kP2DrawArc), 0);
  const RecordedCall scaled = Nth(m, kP2DrawScaledArrow, 0);
  ExpectNumbers(scaled.numbers, {41.012, 50.912, -1.414, -1.414, -10.0}, "M");
  EXPECT_EQ(scaled.texts.at(0), "0.5");
  ExpectNumbers(Nth(m, kP2SetStyle, 0).numbers, {double(0xC04040)}, "M colour");
  ExpectNumbers(Nth(controls.Calls3D(), kP3DrawArrow, 2).numbers, {30.406, 0.0, 40.305, 0.0, -1.0, 0.0, 3.0, 15.0},
                "M 3D");
  ExpectNumbers(Nth(controls.Calls3D(), kP3DrawArrow, 3).numbers, {30.406, 6.0, 40.305}, "M 3D second");

  // a compression ends on the end face's middle E = (16.263, 26.163), blue
  roof.doc.Double("input/lasten_0", "N", -1.0);
  controls.Clear();
  roof.Draw(controls, 0, 1, 0);
  const RecordedCalls n2 = OfId(controls.Calls2D(), 60);
  ExpectNumbers(Nth(n2, kP2SetStyle, 0).numbers, {double(0xC04040)}, "compression colour");
  ExpectNumbers(Nth(n2, kP2DrawArrow, 0).numbers, {16.263, 26.163, -1.414, -1.414, 15.0}, "compression");
  ExpectNumbers(Nth(controls.Calls3D(), kP3DrawArrow, 0).numbers, {41.012, 5.0, 50.912, -1.414, 0.0, -1.414, 3.0, 15.0},
                "compression 3D");

  // N_d = −15.0 with V and M of zero: the arrow points at the rafter and reads its magnitude
  // "15.0" (the direction shows the compression); the zero forces are drawn as nothing, neither
  // arrow nor symbol, in both views.
  roof.doc.Double("input/lasten_0", "N", -15.0).Double("input/lasten_0", "Q", 0.0).Double("input/lasten_0", "M", 0.0);
  controls.Clear();
  roof.Draw(controls, 0, 1, 0);
  const RecordedCall n3 = Nth(OfId(controls.Calls2D(), 60), kP2DrawArrow, 0);
  ExpectNumbers(n3.numbers, {16.263, 26.163, -1.414, -1.414, 15.0}, "compression of 15");
  EXPECT_EQ(n3.texts.at(0), "15.0");
  EXPECT_EQ(Count(OfId(controls.Calls2D(), 61), kP2DrawArrow), 0);
  EXPECT_EQ(Count(OfId(controls.Calls2D(), 62), kP2DrawScaledArrow), 0);
  EXPECT_EQ(Count(controls.Calls3D(), kP3DrawArrow), 1);
}

// A designed roof point notched 3 deep ("tv" as built) whose calculation requires 1.97 ("v52"):
// the step is drawn and dimensioned 3 deep in the results and in the report's design picture,
// R3 = 3·(s, −c) = (2.121, −2.121) at 45°; the design picture has no chart.
TEST_F(FootPurlinAnnotations, TheStepIsDrawnAsBuiltNotAsRequired)
{
  for (const BYTE f3 : {BYTE(kRoofResults), BYTE(kRoofDesign)})
  {
    SCOPED_TRACE(int(f3));
    RoofFoot roof;
    roof.doc.Int("input", "ver", 1).Double("input", "tv", 3.0);
    roof.doc.Double("result/all/LF_0", "v52", 1.97).Double("result/all/LF_1", "v52", 1.97);
    SketchControls controls;
    roof.Draw(controls, 1, 0, f3, false);
    const RecordedCalls& calls = controls.Calls2D();
    const RecordedCall step = Nth(OfId(calls, 54), kP2DrawDimension, 0);
    ExpectNumbers(step.numbers, {2.121, -2.121, 0.0, 0.0}, "step");
    EXPECT_EQ(HasText(calls, "Auflager"), f3 == kRoofResults);
  }
}

// An own foot point designed: the report's picture names the bolt the decisive case chose.
TEST_F(FootPurlinAnnotations, TheReportsDesignPictureNamesTheDesignedBolt)
{
  SketchDocument own("TIRSK", "H8");
  own.Int("input", "AnzFuss", 1).Int("input", "IFu", 0).Double("input/Fuss_0", "tv", 4.5);
  own.Text("result/Fuss_0/LF_0", "v14", "M 12");
  for (const BYTE f3 : {BYTE(kRoofInput), BYTE(kRoofDesign)})
  {
    SketchControls controls;
    CConnectionDraw draw;
    controls.Attach(draw, true, false);
    draw.DrawConnection(own.Input(), own.Input(), own.Result(), 1, 1, 0, f3, 4, 0);
    const RecordedCalls& calls = controls.Calls2D();
    EXPECT_EQ(HasText(calls, "2 x M 12"), f3 == kRoofDesign);
    EXPECT_EQ(HasText(calls, "\xC3\x98 = ?"), f3 == kRoofInput);
    EXPECT_FALSE(HasText(calls, "Sparren"));
  }
}

// Charts by the check flag and the step; the seat's chart ("Auflager", with the purlin's side
// face "Pf.Seite") always; a cleat's chart for a cleat, the notch's ("Einschnitt": the notch
// face, the depth allowed and, with a stored depth, "rel.e") for a birdsmouth.
TEST_F(FootPurlinAnnotations, ChartsByCheckFlagAndStep)
{
  const struct { int check, ver; double tv; bool joint, bolt, rel, cleat; } cases[] = {
    {0, 0, 0.0, false, false, false, true},
    {0, 1, 3.0, false, false, true, false},
    {1, 0, 0.0, true, false, false, true},
    {1, 1, 3.0, false, true, true, false},
    {1, 1, 0.0, false, true, false, false},   // no stored depth: no "rel.e"
  };
  for (const auto& c : cases)
  {
    RoofFoot roof;
    roof.doc.Int("input", "Nachweis", c.check).Int("input", "ver", c.ver).Double("input", "tv", c.tv);
    roof.doc.Double("result/all/LF_1", "v52", 1.5);
    SketchControls controls;
    roof.Draw(controls, 0, 0, 1, false);
    const RecordedCalls& calls = controls.Calls2D();
    EXPECT_TRUE(HasText(calls, "Sparren"));
    EXPECT_EQ(HasText(calls, "Knagge"), c.cleat) << c.check << c.ver << c.tv;
    EXPECT_EQ(HasText(calls, "Einschnitt"), c.ver == 1) << c.check << c.ver << c.tv;
    EXPECT_EQ(HasText(calls, "Tiefe"), c.ver == 1) << c.check << c.ver << c.tv;
    EXPECT_TRUE(HasText(calls, "Auflager")) << c.check << c.ver << c.tv;
    EXPECT_TRUE(HasText(calls, "Pf.Seite")) << c.check << c.ver << c.tv;
    EXPECT_EQ(HasText(calls, "Verbindungsmittel"), c.joint) << c.check << c.ver << c.tv;
    EXPECT_EQ(HasText(calls, "Bolzen"), c.bolt) << c.check << c.ver << c.tv;
    EXPECT_EQ(HasText(calls, "rel.e"), c.rel) << c.check << c.ver << c.tv;
    // the roof's white stroke 35 below the charts' line for 1 at y = −170
    const RecordedCall last = Nth(calls, kP2DrawLine, Count(calls, kP2DrawLine) - 1);
    ExpectNumbers(last.numbers, {0.0, -205.0, 10.0, -205.0}, "stroke");
  }
}
