// The hanger's bearing-plate diagram and utilisation charts on recorded calls: the plate on its
// two rods with the loads and chains of both arrangements, and the bars by detail code with their
// governing load cases.
#include "CConnectionDraw_hanger.h"
#include "connection_drawing_test_support.h"

#include "ColourScheme.h"

#include <gtest/gtest.h>

namespace {

using HangerCharts = SketchTest;

// Bearing plate 320 x 30 mm, side plates 15 mm, hanger 20 deep, beam 20 wide, M 24.
void PlatePosition(const SketchDocument& doc, int bore)
{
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

// With bore holes: w = h + 2 T0/10 + d/10 = 20 + 3 + 2.4 = 25.4, a = (32 - 25.4)/2 = 3.3, the
// rods at 3.3 and 28.7; t = 3.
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

// Without bore holes the rods stand beside the beam: w = b + 3 + 2.4 = 25.4 again (b 20), the
// pressure over the beam's width from c = (32 - 20)/2 = 6 to 26 at 2 t = 6, the plate's own load
// with the ordinates T1/50 = 0.6.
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
