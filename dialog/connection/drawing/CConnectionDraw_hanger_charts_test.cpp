// The hanger's bearing-plate diagram and utilisation charts on recorded calls: the plate on its
// two rods with the loads and chains of both arrangements, and the bars by detail code with their
// governing load cases.
#include "CConnectionDraw_hanger.h"
#include "connection_drawing_test_support.h"

#include "ColourScheme.h"

#include <gtest/gtest.h>

namespace {

using HangerCharts = SketchTest;

// Bearing plate 320 x 30 mm, side plates 15 mm, hanger 20 deep, beam 20 wide, M 24; the
// calculation's span between the bolts l = 20 + 2 · 1.5 + 2.4 = 25.4 cm and load length c = 20 cm
// (the beam's width; with the bolt through the beam c is the cantilever (32 - 25.4) / 2 = 3.3).
void PlatePosition(const SketchDocument& doc, int bore)
{
  doc.Double("result/LF_1", "l", 25.4).Double("result/LF_1", "c", bore == 1 ? 3.3 : 20.0);
  doc.Int("input/anschluss", "Bohrung", bore).Text("input/anschluss", "Bolzen", "M 24");
  doc.Double("input/blech_1", "l", 320).Double("input/blech_1", "h", 30).Double("input/blech_1", "b", 150);
  doc.Double("input/blech_0", "h", 15).Double("input/blech_0", "b", 60);
  doc.Double("input/balken_1", "h", 20).Double("input/balken_1", "b", 12);
  doc.Double("input/balken_0", "b", 20).Double("input/balken_0", "h", 30);
  doc.Double("input/lasten_0", "Ab", 10);
  doc.Double("result/LF_1", "relSigma3", 0.4);
}

RecordedCalls DrawDiagram(SketchControls& controls, const SketchDocument& doc)
{
  CConnectionDraw draw;
  controls.Attach(draw, true, true);
  draw.DrawConnection(doc.Input(), doc.Input(), doc.Result(), 1, 0, 0, 0, -1, 0);
  EXPECT_TRUE(controls.Calls3D().empty());
  return controls.Calls2D();
}

RecordedCall Dimension(double x1, double x2, double offset)
{
  // sizes T1/30 = 1 and T1/40 = 0.75, the empty text, short 1, FALSE, 0
  return {kP2DrawDimension, {x1, 0, x2, 0, 0, offset, 1, 0.75, 1, 0, 0}, {""}};
}

void ExpectCalls(const RecordedCalls& got, long id, const std::vector<RecordedCall>& want)
{
  ASSERT_EQ(Count(got, id), int(want.size())) << Dump(got);
  for (std::size_t i = 0; i < want.size(); ++i)
  {
    const RecordedCall c = Nth(got, id, int(i));
    EXPECT_EQ(c.numbers.size(), want[i].numbers.size()) << i;
    for (std::size_t k = 0; k < std::min(c.numbers.size(), want[i].numbers.size()); ++k)
      EXPECT_NEAR(c.numbers[k], want[i].numbers[k], 1e-5) << "call " << i << " number " << k;
    EXPECT_EQ(c.texts, want[i].texts) << i;
  }
}

// With bore holes: the span w = "l" 25.4, a = (32 - 25.4)/2 = 3.3, the rods at 3.3 and 28.7, the
// load over the whole plate; t = 3.
TEST_F(HangerCharts, PlateDiagramWithBoreHoles)
{
  SketchDocument doc("TIRSK", "H1", 0, 0);
  PlatePosition(doc, 1);
  SketchControls controls;
  const RecordedCalls c2 = DrawDiagram(controls, doc);
  const std::vector<long> opening = {kP2Clear, kP2SetViewOption, kP2SetObjectId, kP2SetStyle, kP2SetOption28};
  const std::vector<long> ids = Ids(c2);
  ASSERT_GE(ids.size(), opening.size());
  EXPECT_EQ(std::vector<long>(ids.begin(), ids.begin() + 5), opening);
  EXPECT_TRUE(ExpectCall(c2[1], kP2SetViewOption, {0}));
  EXPECT_TRUE(ExpectCall(c2[3], kP2SetStyle, {double(SketchColourTable[1]), 0, 0, 0}));
  EXPECT_TRUE(ExpectCall(Nth(c2, kP2DrawRectangle, 0), kP2DrawRectangle, {0, 0, 32, 3}));
  ExpectCalls(c2, kP2DrawSupportSymbol,
              {{kP2DrawSupportSymbol, {3.3, 0, 0, 1, -1, -1, 0, 0}, {}},
               {kP2DrawSupportSymbol, {28.7, 0, 0, 1, -1, 0, 0, 0}, {}}});
  ExpectCalls(c2, kP2DrawLineLoad, {{kP2DrawLineLoad, {0, 3, 32, 3, 0, -1, 3, 3}, {"q", "q"}}});
  ExpectCalls(c2, kP2DrawDimension,
              {Dimension(0, 3.3, -3), Dimension(28.7, 32, -3), Dimension(3.3, 28.7, -3), Dimension(0, 32, -6)});
  EXPECT_EQ(std::vector<long>(ids.end() - 2, ids.end()), (std::vector<long>{kP2Refresh, kP2SetViewWindow}));

  // Eurocode: design values.
  SketchDocument ec("TIRSK", "H1", 2, 1);
  PlatePosition(ec, 1);
  SketchControls more;
  const RecordedCalls e2 = DrawDiagram(more, ec);
  EXPECT_EQ(Nth(e2, kP2DrawLineLoad, 0).texts, (std::vector<std::string>{"qd", "qd"}));
}

// Without bore holes the rods stand beside the beam at the span "l" 25.4 again, the pressure
// over the load length "c" 20 from (32 - 20)/2 = 6 to 26 at 2 t = 6, the plate's own load with
// the ordinates T1/50 = 0.6.
TEST_F(HangerCharts, PlateDiagramWithoutBoreHoles)
{
  SketchDocument doc("TIRSK", "H1", 0, 0);
  PlatePosition(doc, 0);
  SketchControls controls;
  const RecordedCalls c2 = DrawDiagram(controls, doc);
  ExpectCalls(c2, kP2DrawSupportSymbol,
              {{kP2DrawSupportSymbol, {3.3, 0, 0, 1, -1, -1, 0, 0}, {}},
               {kP2DrawSupportSymbol, {28.7, 0, 0, 1, -1, 0, 0, 0}, {}}});
  ExpectCalls(c2, kP2DrawLineLoad,
              {{kP2DrawLineLoad, {6, 6, 26, 6, 0, -1, 3, 3}, {"q", "q"}},
               {kP2DrawLineLoad, {0, 3, 32, 3, 0, -1, 0.6, 0.6}, {"g", "g"}}});
  ExpectCalls(c2, kP2DrawDimension,
              {Dimension(0, 6, -3), Dimension(26, 32, -3), Dimension(6, 26, -3), Dimension(0, 3.3, -6),
               Dimension(28.7, 32, -6), Dimension(3.3, 28.7, -6), Dimension(0, 32, -9)});

  // A load length of 12 cm: the pressure from 10 to 22 and its chain with it.
  doc.Double("result/LF_1", "c", 12.0);
  SketchControls narrow;
  const RecordedCalls n2 = DrawDiagram(narrow, doc);
  EXPECT_TRUE(ExpectCall(Nth(n2, kP2DrawLineLoad, 0), kP2DrawLineLoad, {10, 6, 22, 6, 0, -1, 3, 3}, {"q", "q"}));
  EXPECT_TRUE(ExpectCall(Nth(n2, kP2DrawDimension, 2), kP2DrawDimension, {10, 0, 22, 0, 0, -3, 1, 0.75, 1, 0, 0}, {""}));
}

// Without the load element or the load case's results the diagram stops after its opening.
TEST_F(HangerCharts, PlateDiagramWithoutLoadsOrResults)
{
  for (const char* missing : {"loads", "results"})
  {
    SCOPED_TRACE(missing);
    SketchDocument doc("TIRSK", "H1", 0, 0);
    PlatePosition(doc, 1);
    SketchControls controls;
    CConnectionDraw draw;
    controls.Attach(draw, true, true);
    const long lc = std::string(missing) == "loads" ? 2 : 1;
    if (lc == 2)
      doc.Double("result/LF_2", "relSigma3", 0.4);
    else
      doc.Double("input/lasten_0", "Ab", 1);
    TRELM_HANDLE hResult = std::string(missing) == "results" ? doc.Element("input/leer") : doc.Result();
    draw.DrawConnection(doc.Input(), doc.Input(), hResult, lc, 0, 0, 0, -1, 0);
    EXPECT_EQ(Ids(controls.Calls2D()),
              (std::vector<long>{kP2Clear, kP2SetViewOption, kP2SetObjectId, kP2SetStyle, kP2SetOption28}));
  }
}

}  // namespace

namespace {

// An own hanger with every size and plate given, members 12 x 24; cross timber by flag.
void ChartPosition(const SketchDocument& doc, int cross)
{
  doc.Int("input/anschluss", "Bohrung", 1).Int("input/anschluss", "Querholz", cross);
  for (const char* m : {"input/balken_0", "input/balken_1", "input/balken_2"})
    doc.Double(m, "b", 12).Double(m, "h", 24);
  doc.Double("input/blech_0", "b", 60).Double("input/blech_0", "h", 8);
  doc.Double("input/blech_1", "b", 120).Double("input/blech_1", "h", 15);
}

// The texts of the chart in drawing order: axis texts, value and label of each bar, title.
std::vector<std::string> ChartTexts(const RecordedCalls& calls)
{
  std::vector<std::string> texts;
  bool inChart = false;
  for (const RecordedCall& c : calls)
  {
    if (c.id == kP2DrawText && c.texts.at(0) == "1")
      inChart = true;
    if (inChart && c.id == kP2DrawText)
      texts.push_back(c.texts.at(0));
  }
  return texts;
}

RecordedCalls DrawChart(const SketchDocument& doc, long lc, long detail, long extra)
{
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, true);
  draw.DrawConnection(doc.Input(), doc.Input(), doc.Result(), lc, 0, 0, 0, detail, extra);
  return controls.Calls2D();
}

// Bars from their governing load cases: with extra the numbers stored under "mass6" and "mass7".
// The plain chart at x 0 of two bars 3 wide, 10 apart: 3 * 3 + 10 = 19 wide, the line for 1 at
// y 0, the zero line 10 below.
TEST_F(HangerCharts, BarsFromTheGoverningLoadCases)
{
  SketchDocument doc("TIRSK", "H1");
  ChartPosition(doc, 0);
  doc.Int("result", "mass6", 2).Int("result", "mass7", 5);
  doc.Double("result/LF_2", "relSigma0", 0.25).Double("result/LF_5", "relSchub0", 0.75);
  doc.Double("result/LF_1", "relSigma0", 0.9).Double("result/LF_1", "relSchub0", 0.9);
  const RecordedCalls c2 = DrawChart(doc, 1, 0, 1);
  EXPECT_EQ(ChartTexts(c2), (std::vector<std::string>{"1", "0", "0.250", "Biegung", "0.750", "Schub", "Auslastung"}));
  EXPECT_TRUE(ExpectCall(Nth(c2, kP2DrawLine, 0), kP2DrawLine, {0, 0, 19, 0}));
  EXPECT_TRUE(ExpectCall(Nth(c2, kP2DrawLine, 1), kP2DrawLine, {0, -10, 19, -10}));
  // the own picture's opening before the chart
  const std::vector<long> ids = Ids(c2);
  EXPECT_EQ(std::vector<long>(ids.begin(), ids.begin() + 6),
            (std::vector<long>{kP2Clear, kP2SetViewOption, kP2SetObjectId, kP2SetStyle, kP2SetOption28,
                               kP2ShowInfoText}));
  EXPECT_TRUE(ExpectCall(c2[3], kP2SetStyle, {0, 0, 3, 0}));
  EXPECT_EQ(std::vector<long>(ids.end() - 2, ids.end()), (std::vector<long>{kP2Refresh, kP2SetViewWindow}));

  // Without extra every bar reads the load case, a negative one negated.
  doc.Double("result/LF_3", "relSigma2", 0.1).Double("result/LF_3", "relSchub2", 0.2);
  EXPECT_EQ(ChartTexts(DrawChart(doc, -3, 1, 0)),
            (std::vector<std::string>{"1", "0", "0.100", "Biegung", "0.200", "Schub", "Auslastung"}));
}

TEST_F(HangerCharts, BarsByDetailCode)
{
  const struct
  {
    int cross;
    long detail;
    std::vector<std::string> texts;
  } cases[] = {
      {0, 4, {"1", "0", "0.300", "unten", "Auslastung Querpressung"}},
      {1, 4, {"1", "0", "0.300", "unten", "0.400", "oben", "Auslastung Querpressung"}},
      {0, 9, {"1", "0", "0.200", "Zug", "1.000", "Querpr.", "Auslastungen"}},
      {0, 11, {"1", "0", "0.700", "Zug", "Auslastung"}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.detail);
    SketchDocument doc("TIRSK", "H1");
    ChartPosition(doc, c.cross);
    doc.Double("result/LF_1", "relSigmaQuer0", 0.3).Double("result/LF_1", "relSigmaQuer1", 0.4);
    doc.Double("result/LF_1", "relSigma1", 0.2).Double("result/LF_1", "rel_N_Blz", 0.7);
    EXPECT_EQ(ChartTexts(DrawChart(doc, 1, c.detail, 0)), c.texts);
  }
}

// The extreme value over all checks starts at 0; a missing governing load case stops the chart
// after the own picture's opening, without closing.
TEST_F(HangerCharts, ExtremeValue)
{
  const char* keys[] = {"relSigma0",     "relSchub0",     "relSigma2", "relSchub2", "relSigma3",
                        "relSchub3",     "relSigma4",     "relSigmaQuer0", "relSigmaQuer1",
                        "relSigmaQuer2", "relSigma5",     "relSigma1", "relN_Verb", "rel_N_Blz"};
  SketchDocument doc("TIRSK", "H1");
  ChartPosition(doc, 0);
  for (const char* k : keys)
    doc.Double("result/LF_1", k, -0.5);
  EXPECT_EQ(ChartTexts(DrawChart(doc, 1, 12, 0)), (std::vector<std::string>{"1", "0", "0.000", "Extremal", "Auslastung"}));
  doc.Double("result/LF_1", "relSigma5", 0.85).Double("result/LF_1", "relSchub3", 0.6);
  EXPECT_EQ(ChartTexts(DrawChart(doc, 1, 12, 0)), (std::vector<std::string>{"1", "0", "0.850", "Extremal", "Auslastung"}));

  doc.Int("result", "mass11", 4);   // "relSigma5" governed by a load case without results
  EXPECT_EQ(Ids(DrawChart(doc, 1, 12, 1)), (std::vector<long>{kP2Clear, kP2SetViewOption, kP2SetObjectId, kP2SetStyle,
                                                             kP2SetOption28, kP2ShowInfoText}));
}

// A plate or member size of 0 leaves the control untouched.
TEST_F(HangerCharts, UnsizedPositionDrawsNothing)
{
  SketchDocument doc("TIRSK", "H1");
  ChartPosition(doc, 0);
  doc.Double("result/LF_1", "relSigma0", 0.5);
  doc.Double("input/blech_1", "h", 0);
  EXPECT_TRUE(DrawChart(doc, 1, 0, 0).empty());
  SketchDocument cross("TIRSK", "H1");
  ChartPosition(cross, 1);
  cross.Double("input/balken_2", "h", 0);
  EXPECT_TRUE(DrawChart(cross, 1, 0, 0).empty());
}

// Beside another program's sketch: x = (h2 + h0) * 8 + h1 / 2 with the cross timber's depth
// defaulted, (20 + 30) * 8 + 25 / 2 = 412.5; the wide chart of one bar 20 wide: 2 * 20 = 40.
TEST_F(HangerCharts, ChartBesideAnotherProgramsSketch)
{
  SketchDocument doc("STAB", "H1");
  doc.Int("input", "calc", 10);
  ChartPosition(doc, 0);
  doc.Double("input/balken_0", "h", 30).Double("input/balken_1", "h", 25).Double("input/balken_2", "h", 0);
  doc.Double("result/all/LF_1", "relSigma0", 0.4);
  for (const char* k : {"relSchub0", "relSigma2", "relSchub2", "relSigma3", "relSchub3", "relSigma4", "relSigmaQuer0",
                        "relSigmaQuer2", "relSigma5", "relSigma1", "relN_Verb", "rel_N_Blz"})
    doc.Double("result/all/LF_1", k, 0.1);
  const RecordedCalls c2 = DrawChart(doc, 1, 99, 0);   // the dispatcher's 99 is detail 12 here
  EXPECT_EQ(ChartTexts(c2), (std::vector<std::string>{"1", "0", "0.400", "Extremal", "Auslastung"}));
  bool line = false;
  for (const RecordedCall& c : c2)
    line = line || ExpectCall(c, kP2DrawLine, {412.5, 0, 452.5, 0});
  EXPECT_TRUE(line);
}

}  // namespace
