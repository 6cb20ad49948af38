// The beam support sketch on recorded calls: the frame (members, caller sections, dispatch and
// closing), the end support in a formed part with its dimensions, loads by the part's force set
// and chart, and the bar sets of the chart-only codes.
#include "beamsupport_test_support.h"

#include <gtest/gtest.h>

namespace {

using BeamSupportSketch = SupportSketchTest;

TEST_F(BeamSupportSketch, FormedPartDefaults)
{
  SketchDocument doc("TIRSK", "H7");
  Hanger(doc, "BS Test", "BST 60/100");
  Draw(doc, 1, 0, 0, 0);

  // b0 16, h0 20, b1 20, h1 30: L = 5*16 = 80, Lb = 5*20 = 100, xe = 20 + 100 = 120, xB = 240,
  // yt = 30 - 0 = 30, yb = 30 - 20 = 10; the beam in view B from 240 + (80 - 16)/2 = 272 to 288.
  std::vector<std::vector<double>> rects;
  for (const RecordedCall& c : m_controls.Calls2D())
    if (c.id == kP2DrawRectangle)
      rects.push_back(c.numbers);
  const std::vector<std::vector<double>> want = {{0, 0, 20, 30},   {20, 10, 120, 30}, {0, 0, 20, 30},
                                                 {20, 10, 120, 30}, {240, 0, 320, 30}, {240, 0, 320, 30},
                                                 {272, 10, 288, 30}, {272, 10, 288, 30}};
  EXPECT_EQ(rects, want);
  const RecordedCalls& c3 = m_controls.Calls3D();
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawBox, 0), kP3DrawBox, {0, 0, 0, 20, 80, 30, 1, 1}));
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawBox, 1), kP3DrawBox, {20, 32, 10, 120, 48, 30, 1, 1}));

  // No sizes given: the symbols; no depth below the main beam's top: no 405.
  std::vector<std::string> texts;
  for (const RecordedCall& c : m_controls.Calls2D())
    if (c.id == kP2DrawDimension)
      texts.push_back(c.texts[0]);
  EXPECT_EQ(texts, (std::vector<std::string>{"b", "h", "h", "b", "h", "h"}));
  EXPECT_TRUE(InGroup2D(m_controls.Calls2D(), 405).empty());
  EXPECT_TRUE(ExpectCall(Nth(InGroup3D(c3, 403), kP3DrawAlignedText, 0), kP3DrawAlignedText,
                         {120, 32, 10, 120, 48, 10, 135, 48, 10, 0, 1, 0}, {"b"}));
  EXPECT_EQ(Count(c3, kP3SetLineStyle), 1);
}

TEST_F(BeamSupportSketch, BeamAboveTheMainBeam)
{
  SketchDocument doc("TIRSK", "H7");
  Hanger(doc, "BS Test", "BST 60/100");
  doc.Double("input", "Zapfen_dh", -5);
  Draw(doc, 1, 0, 0, 0);
  // yt = 30 + 5 = 35, yb = 15; the side view's chains step out one place further.
  const RecordedCalls& c2 = m_controls.Calls2D();
  const RecordedCalls d402 = InGroup2D(c2, 402), d404 = InGroup2D(c2, 404), d405 = InGroup2D(c2, 405);
  EXPECT_TRUE(ExpectCall(Nth(d402, kP2DrawDimension, 1), kP2DrawDimension, {240, 0, 240, 30, -45, 0, 9, 4, 0, 0, 0},
                         {"h"}));
  EXPECT_TRUE(ExpectCall(Nth(d404, kP2DrawDimension, 0), kP2DrawDimension, {240, 15, 240, 35, -30, 0, 9, 4, 0, 0, 0},
                         {"h"}));
  EXPECT_TRUE(ExpectCall(Nth(d404, kP2DrawDimension, 1), kP2DrawDimension, {120, 15, 120, 35, 30, 0, 9, 4, 0, 0, 0},
                         {"h"}));
  // The given depth: an empty text, the control writes the measured 5.
  EXPECT_TRUE(ExpectCall(Nth(d405, kP2DrawDimension, 0), kP2DrawDimension, {240, 35, 240, 30, -15, 0, 9, 4, 0, 0, 0},
                         {""}));
  EXPECT_EQ(Count(d405, kP2DrawDimension), 2);
  EXPECT_EQ(Count(InGroup3D(m_controls.Calls3D(), 405), kP3DrawAlignedText), 1);
}

TEST_F(BeamSupportSketch, LoadArrowsByThePartsForces)
{
  {
    SketchDocument doc("TIRSK", "H7");
    Hanger(doc, "BS Test", "BST 60/100");
    doc.Double("input/lasten_0", "Az", 12.5);
    Draw(doc, 0, 1, 0, 0);
    EXPECT_EQ(ArrowGroups3D(m_controls.Calls3D()), (std::vector<long>{406, 407, 408}));
    const RecordedCalls loads = InGroup2D(m_controls.Calls2D(), 406);
    ASSERT_EQ(Count(loads, kP2DrawArrow), 4);
    EXPECT_TRUE(ExpectCall(Nth(loads, kP2DrawArrow, 0), kP2DrawArrow, {23, 35, 0, -5, 20}, {"12.5"}));
    EXPECT_TRUE(ExpectCall(Nth(loads, kP2DrawArrow, 1), kP2DrawArrow, {150, 20, 5, 0, 20}, {"Ax"}));
    EXPECT_TRUE(ExpectCall(Nth(loads, kP2DrawArrow, 3), kP2DrawArrow, {235, 20, 5, 0, 20}, {"Ay"}));
  }
  m_controls.Clear();
  {
    // The shipped hanger takes the vertical force alone ("forces" 1).
    SketchDocument doc("TIRSK", "H7");
    Hanger(doc, "BS au\xC3\x9F" "en", "BSA 80/120");
    Draw(doc, 0, 1, 0, 0, 1, true, true, true);
    EXPECT_EQ(ArrowGroups3D(m_controls.Calls3D()), std::vector<long>{406});
    EXPECT_EQ(Count(InGroup2D(m_controls.Calls2D(), 406), kP2DrawArrow), 2);
  }
}

TEST_F(BeamSupportSketch, TypeNameWithoutLoads)
{
  SketchDocument doc("TIRSK", "H7");
  Hanger(doc, "BS Test", "BST 60/100");
  Draw(doc, 0, 0, 0, 0);
  EXPECT_TRUE(ExpectCall(Nth(m_controls.Calls2D(), kP2DrawText, 0), kP2DrawText, {10, 35, 0, 7}, {"BST 60/100"}));
  EXPECT_TRUE(ExpectCall(Nth(m_controls.Calls3D(), kP3DrawText, 0), kP3DrawText, {10, 40, 35}, {"BST 60/100"}));
  m_controls.Clear();

  SketchDocument other("STAB", "H1");
  TRELM_SetInt(other.Input(), "calc", 71);
  Hanger(other, "BS Test", "BST 60/100");
  Draw(other, 0, 0, 0, 99);
  EXPECT_EQ(Count(m_controls.Calls2D(), kP2DrawText), 0);
  // other programs: the grey title alone
  ASSERT_EQ(Count(m_controls.Calls3D(), kP3DrawText), 1);
  EXPECT_EQ(Nth(m_controls.Calls3D(), kP3DrawText, 0).texts[0], "Endauflager mit Stahlformteil");
}

TEST_F(BeamSupportSketch, FormedPartChart)
{
  SketchDocument doc("TIRSK", "H7");
  Hanger(doc, "BS Test", "BST 60/100");
  doc.Double("input/balken_1", "h", 24).Double("input/balken_1", "b", 20);
  doc.Double("result/Formteil", "rRdv", 0.3).Double("result/Formteil", "rRd4", 0.55);
  doc.Double("result/LF_0/Querzug", "rel_R90d_H", 0.25).Double("result/LF_0/Querzug", "rel_R90d_N", 0.125);
  Draw(doc, 0, 0, 1, 0, 0);
  // Three bars, x = (240 + 80)/2 - 20*3 = 100, y = min(-3*24, -20) = -72, zero line 24 below.
  Chart chart = FindChart(m_controls.Calls2D());
  ASSERT_TRUE(chart.found);
  EXPECT_EQ(chart.x, 100);
  EXPECT_EQ(chart.y, -72);
  EXPECT_EQ(chart.zeroY, -96);
  EXPECT_EQ(Labels(chart), (std::vector<std::string>{"Anschl.", "Querz. HT", "Querz. NT"}));
  EXPECT_EQ(Values(chart), (std::vector<std::string>{"0.550", "0.250", "0.125"}));
  m_controls.Clear();

  // Another load case without cross-tension checks: no chart.
  doc.Int("result/LF_1/Querzug", "kein_H", 1).Int("result/LF_1/Querzug", "kein_N", 1);
  Draw(doc, 0, 0, 1, 0, 1);
  EXPECT_FALSE(FindChart(m_controls.Calls2D()).found);
  m_controls.Clear();

  // Main beam height not stored: the chart has no height and lies at -20.
  SketchDocument bare("TIRSK", "H7");
  Hanger(bare, "BS Test", "BST 60/100");
  bare.Element("result/LF_1/Querzug");
  Draw(bare, 0, 0, 1, 0, 1);
  chart = FindChart(m_controls.Calls2D());
  ASSERT_TRUE(chart.found);
  EXPECT_EQ(chart.y, -20);
  EXPECT_EQ(chart.zeroY, -20);
  EXPECT_EQ(chart.x, (240 + 80) / 2 - 40);
}

TEST_F(BeamSupportSketch, ChartOnlyCodesAndUnknownCodes)
{
  SketchDocument doc("TIRSK", "H7");
  doc.Element("result/LF_1/Querzug");
  for (long code : {-1L, -2L, -3L, -4L})
  {
    m_controls.Clear();
    Draw(doc, 1, 1, 1, code, 1, true, true);
    const RecordedCalls& c2 = m_controls.Calls2D();
    const Chart chart = FindChart(c2);
    ASSERT_TRUE(chart.found) << code;
    EXPECT_EQ(chart.x, 0);
    EXPECT_EQ(chart.y, 0);
    EXPECT_EQ(chart.zeroY, -30);
    // the closing after the chart
    ASSERT_GE(c2.size(), 2u);
    EXPECT_EQ(c2[c2.size() - 2].id, kP2Refresh) << code;
    EXPECT_EQ(c2.back().id, kP2SetViewWindow) << code;
    // 3D: nothing but the opening and the closing
    EXPECT_EQ(Count(m_controls.Calls3D(), kP3DrawBox), 0);
    EXPECT_EQ(m_controls.Calls3D().back().id, kP3Refresh);
  }
  // Without the 2D control the chart codes draw nothing.
  m_controls.Clear();
  Draw(doc, 0, 0, 1, -2, 1, false, true);
  EXPECT_TRUE(m_controls.Calls2D().empty());

  for (long code : {5L, -5L})
  {
    m_controls.Clear();
    Draw(doc, 1, 1, 1, code);
    // 2D opening: Clear, option, group, style, option 28; closing: refresh and view window.
    EXPECT_EQ(Ids(m_controls.Calls2D()), (std::vector<long>{kP2Clear, kP2SetViewOption, kP2SetObjectId, kP2SetStyle,
                                                            kP2SetOption28, kP2Refresh, kP2SetViewWindow}))
        << code;
    EXPECT_EQ(Count(m_controls.Calls3D(), kP3DrawBox) + Count(m_controls.Calls3D(), kP3DrawText), 0);
  }
}

TEST_F(BeamSupportSketch, ChartBarSets)
{
  const struct
  {
    long code;
    int norm, annex;
    std::vector<std::pair<std::string, std::string>> ints;   // "element:key" = value
    std::vector<std::string> labels;
    std::string title;
    double barWidth;
    bool residual = false;   // the result holds a reinforced notch's residual section in shear
  } cases[] = {
      {-2, 2, 1, {{"input/anschluss:TypC", "4"}}, {"Querpr.", "Sigma", "Schub"}, "Auslastung Balken", 20},
      {-2, 2, 1, {{"input/anschluss:TypC", "1"}}, {"Schwelle", "Balken "}, "Querpressung", 20},
      // a sill over a span: its bending and shear checks stand beside the cross pressure
      {-2, 2, 1, {{"input/anschluss:TypC", "1"}, {"input/anschluss:SAbst", "120"}},
       {"Schwelle", "Balken ", "Sigma", "Schub"}, "Auslastungen", 20},
      {-3, 2, 1, {{"input/Ausklinkung:brac", "1"}}, {"Verst.", "Querpr.", "Faser", "unverstärkt"}, "Auslastungen", 30},
      {-3, 2, 1, {{"input/Ausklinkung:brac", "1"}, {"input/Ausklinkung:out", "1"}},
       {"Fuge", "Verst.", "Querpr.", "Faser"}, "Auslastungen", 20},
      // a result with the reinforced notch's residual section in shear shows it
      {-3, 2, 1, {{"input/Ausklinkung:brac", "1"}},
       {"Verst.", "Schub", "Querpr.", "Faser", "unverstärkt"}, "Auslastungen", 30, true},
      {-3, 2, 1, {{"input/Ausklinkung:brac", "1"}, {"input/Ausklinkung:out", "1"}},
       {"Fuge", "Verst.", "Schub", "Querpr.", "Faser"}, "Auslastungen", 20, true},
      {-3, 2, 1, {}, {"Schub", "Querpr.", "Faser"}, "Auslastungen", 20},
      {-4, 2, 1, {}, {"Sigma", "Tau", "Zapfen", "Querzug"}, "Auslastung", 20},
      {-4, 1, 0, {}, {"Sigma", "Tau", "Zapfen", "Querzug"}, "Auslastung", 20},
      {-4, 2, 0, {}, {"Sigma", "Tau", "Zapfen", "Z-loch"}, "Auslastung", 20},
  };
  for (const auto& k : cases)
  {
    SketchDocument doc("TIRSK", "H7", k.norm, k.annex);
    for (const auto& [where, value] : k.ints)
    {
      const std::size_t colon = where.find(':');
      doc.Int(where.substr(0, colon), where.substr(colon + 1).c_str(), std::stoi(value));
    }
    // values of every bar set; "rTd" 0.8 with "rRad" 1.2: the unreinforced beam would hold.
    const char* keys[] = {"v09", "v10", "v11", "v12", "rtefd", "rst0d", "rsc90d", "rel_RmAlphad", "rel_Sigma",
                          "rel_Schub", "rel_Zapfen", "rel_Loch"};
    for (const char* key : keys)
      doc.Double("result/LF_1", key, 0.5);
    doc.Double("result/LF_1", "rTd", 0.8).Double("result/LF_1", "rRad", 1.2);
    if (k.residual)
      doc.Double("result/LF_1", "rTd_v", 0.6);
    CConnectionDraw draw;
    m_controls.Attach(draw, true, false);
    draw.PrepareConnection(doc.Input(), doc.Input(), doc.Result(), 1, k.code);
    BeamSupportFrame f;
    f.hConnection = TRELM_FindFirstChild(doc.Input(), "anschluss");
    f.hCase = TRELM_FindFirstChild(doc.Result(), "LF_1");
    f.hOverall = doc.Result();
    f.index = 1;
    const SupportChart chart = SupportChartBars(draw, f, k.code);
    std::vector<std::string> labels;
    for (int i = 0; i < chart.n; ++i)
      labels.push_back(static_cast<LPCTSTR>(chart.labels[i]));
    EXPECT_EQ(labels, k.labels) << k.code;
    EXPECT_EQ(chart.title, k.title.c_str()) << k.code;
    EXPECT_EQ(chart.barWidth, k.barWidth) << k.code;
    EXPECT_EQ(chart.gap, k.code == -2 ? 20 : 10) << k.code;
  }
}

TEST_F(BeamSupportSketch, SillBarsFromTheirKeys)
{
  SketchDocument doc("TIRSK", "H7");
  doc.Int("input/anschluss", "TypC", 4);
  doc.Double("result/LF_1", "v09", 0.25).Double("result/LF_1", "v10", 0.5).Double("result/LF_1", "v11", 1.25);
  Draw(doc, 0, 0, 1, -2);
  EXPECT_EQ(Values(FindChart(m_controls.Calls2D())), (std::vector<std::string>{"1.250", "0.250", "0.500"}));
}

// The sill over a span (H7, kind 1): the chart holds the sill's shear, the check its summary names
// when it governs, beside the two cross pressures.
TEST_F(BeamSupportSketch, ASpanningSillsChartHoldsItsBendingAndShear)
{
  SketchDocument doc("TIRSK", "H7");
  doc.Int("input/anschluss", "TypC", 1).Int("input/anschluss", "SAbst", 120);
  doc.Double("result/LF_1", "v09", 0.25).Double("result/LF_1", "v10", 0.608);
  doc.Double("result/LF_1", "v11", 0.589).Double("result/LF_1", "v12", 0.471);
  Draw(doc, 0, 0, 1, -2);
  EXPECT_EQ(Values(FindChart(m_controls.Calls2D())), (std::vector<std::string>{"0.589", "0.471", "0.250", "0.608"}));
}

TEST_F(BeamSupportSketch, CallerSectionGoesIntoTheMemberOfTheKind)
{
  for (long kind : {0L, 2L})
  {
    SketchDocument doc("STAB", "H1");
    TRELM_SetInt(doc.Input(), "calc", 71 + kind);
    doc.Double("input/balken_0", "b", 10).Double("input/balken_0", "h", 12);
    doc.Double("input/balken_1", "b", 14).Double("input/balken_1", "h", 16);
    TRELM_SetDouble(doc.Input(), "b", 8);
    TRELM_SetDouble(doc.Input(), "h", 28);
    Draw(doc, 0, 0, 1, 99);
    if (kind == 2)
    {
      EXPECT_EQ(m_b, 10);
      EXPECT_EQ(m_b1, 8);
      EXPECT_EQ(m_h1, 28);
    }
    else
    {
      EXPECT_EQ(m_b, 8);
      EXPECT_EQ(m_h, 28);
      EXPECT_EQ(m_b1, 14);
    }
  }
}

}  // namespace
