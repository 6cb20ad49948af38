// The roof-details drawing frame: the controls' preparation and closing, the elements it finds
// for the branches, the dispatch by detail code and the pictogram index.
#include "connection_drawing_test_support.h"

#include <gtest/gtest.h>

namespace {

using RoofDetailsFrame = SketchTest;

// The frame's 2D calls with no branch drawing: the colour of entry 8 is 0x4521B4 = 4530612
// without colour settings.
void ExpectEmpty2DFrame(const RecordedCalls& calls)
{
  ASSERT_EQ(calls.size(), 7u) << Dump(calls);
  EXPECT_TRUE(ExpectCall(calls[0], kP2Clear, {}));
  EXPECT_TRUE(ExpectCall(calls[1], kP2SetViewOption, {1}));
  EXPECT_TRUE(ExpectCall(calls[2], kP2SetObjectId, {1, 0}));
  EXPECT_TRUE(ExpectCall(calls[3], kP2SetStyle, {4530612, 0, 0, 0}));
  EXPECT_TRUE(ExpectCall(calls[4], kP2SetOption28, {0}));
  EXPECT_TRUE(ExpectCall(calls[5], kP2Refresh, {}));
  EXPECT_TRUE(ExpectCall(calls[6], kP2SetViewWindow, {0, 0, 0, 0}));
}

TEST_F(RoofDetailsFrame, EmptyPictureOfAnUnknownStoredDetail)
{
  // A roof point whose "calc" names no detail: prepared and closed, nothing between.
  SketchDocument roof("DOZA", "");
  roof.Int("input", "calc", 5);
  SketchControls controls;
  {
    CConnectionDraw draw;
    controls.Attach(draw, true, false);
    draw.DrawConnection(roof.Input(), roof.Input(), roof.Result(), 0, 1, 0, 1, 99, 0);
    ExpectEmpty2DFrame(controls.Calls2D());
    EXPECT_TRUE(controls.Calls3D().empty());
  }
  controls.Clear();
  {
    CConnectionDraw draw;
    controls.Attach(draw, true, true);
    draw.DrawConnection(roof.Input(), roof.Input(), roof.Result(), 0, 1, 0, 1, 99, 0);
    ExpectEmpty2DFrame(controls.Calls2D());
    const RecordedCalls& c3 = controls.Calls3D();
    ASSERT_EQ(c3.size(), 8u) << Dump(c3);
    EXPECT_TRUE(ExpectCall(c3[0], kP3SetBackColour, {16777215}));
    EXPECT_TRUE(ExpectCall(c3[1], kP3BeginScene, {0, 1, 1}));
    EXPECT_TRUE(ExpectCall(c3[2], kP3SetFont, {4530612, 0, 14, 0}, {"Arial"}));
    EXPECT_TRUE(ExpectCall(c3[3], kP3AddMenuItem, {1, 1, 0}, {"Ansicht merken"}));
    EXPECT_TRUE(ExpectCall(c3[4], kP3AddMenuItem, {2, 1, 0}, {"Ansicht wieder herstellen"}));
    EXPECT_TRUE(ExpectCall(c3[5], kP3SetOption45, {5}));
    EXPECT_TRUE(ExpectCall(c3[6], kP3SetGroup, {1, 0}));
    EXPECT_TRUE(ExpectCall(c3[7], kP3Refresh, {}));
  }
  // Own positions draw the same empty picture for a code without a branch, 99 among them.
  SketchDocument own("TIRSK", "H8");
  for (long code : {99L, 3L, -3L, 5L})
  {
    SCOPED_TRACE(code);
    controls.Clear();
    CConnectionDraw draw;
    controls.Attach(draw, true, false);
    draw.DrawConnection(own.Input(), own.Input(), own.Result(), 0, 1, 0, 1, code, 0);
    ExpectEmpty2DFrame(controls.Calls2D());
  }
}

TEST_F(RoofDetailsFrame, ThreeDRefreshBetweenThe2DClosingCalls)
{
  // Both controls record into one sequence so that the order across them shows.
  SketchDocument roof("DOZA", "");
  std::vector<std::string> order;
  SketchControls controls;
  controls.Control2D().Model().SetCallSink([&](long id, const PlavoxArgs&) { order.push_back("2D " + std::to_string(id)); });
  controls.Control3D().Model().SetCallSink([&](long id, const PlavoxArgs&) { order.push_back("3D " + std::to_string(id)); });
  CConnectionDraw draw;
  controls.Attach(draw, true, true);
  draw.DrawConnection(roof.Input(), roof.Input(), roof.Result(), 0, 1, 0, 1, 7, 0);
  ASSERT_GE(order.size(), 3u);
  const std::vector<std::string> tail(order.end() - 3, order.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"2D 15", "3D 1", "2D 34"}));
}

TEST_F(RoofDetailsFrame, OwnPositionElementsByIndexKeys)
{
  SketchDocument own("TIRSK", "H8");
  own.Int("input", "IFi", 2).Int("input", "IKb", 1).Int("input", "IAk", 0).Int("input", "IFu", 3);
  const TRELM_HANDLE ridgeIn = own.Element("input/First_2"), ridgeOut = own.Element("result/First_2");
  own.Element("input/First_1");
  const TRELM_HANDLE collarIn = own.Element("input/Kehlb_1"), collarOut = own.Element("result/Kehlb_1");
  const TRELM_HANDLE notchIn = own.Element("input/Auskl_0");
  const TRELM_HANDLE footOut = own.Element("result/Fuss_3");
  const TRELM_HANDLE load = own.Element("input/First_2/lasten_0");
  const TRELM_HANDLE caseResult = own.Element("result/First_2/LF_1");
  own.Element("result/First_2/LF_0");
  const TRELM_HANDLE collarLoad = own.Element("input/Kehlb_1/lasten_0");
  const TRELM_HANDLE collarCase = own.Element("result/Kehlb_1/LF_1");
  const TRELM_HANDLE connection = own.Element("input/anschluss");
  own.Int("input/anschluss", "Nachweis", 1).Int("input", "Nachweis", 0);

  CConnectionDraw draw;
  draw.m_bOwnProgram = true;
  draw.m_hInput = own.Input();
  draw.m_hData = own.Input();
  draw.m_hResult = own.Result();

  const RoofDetailElements ridge = draw.FindRoofDetailElements(1, 1);
  EXPECT_EQ(ridge.hRidgeInput, ridgeIn);
  EXPECT_EQ(ridge.hRidgeResult, ridgeOut);
  EXPECT_EQ(ridge.hCollarInput, collarIn);
  EXPECT_EQ(ridge.hCollarResult, collarOut);
  EXPECT_EQ(ridge.hNotchInput, notchIn);
  EXPECT_EQ(ridge.hNotchResult, 0);
  EXPECT_EQ(ridge.hFootInput, 0);
  EXPECT_EQ(ridge.hFootResult, footOut);
  EXPECT_EQ(ridge.hDetailInput, ridgeIn);
  EXPECT_EQ(ridge.hDetailResult, ridgeOut);
  EXPECT_EQ(ridge.hResultRoot, own.Result());
  EXPECT_EQ(ridge.hLoad, load);
  EXPECT_EQ(ridge.hLoadCaseResult, caseResult);
  EXPECT_EQ(ridge.hConnection, connection);
  EXPECT_TRUE(ridge.bCheck);
  EXPECT_EQ(ridge.nCode, 1);

  // A code without a kind finds the kinds but no load elements.
  const RoofDetailElements other = draw.FindRoofDetailElements(1, 5);
  EXPECT_EQ(other.hRidgeInput, ridgeIn);
  EXPECT_EQ(other.hLoad, 0);
  EXPECT_EQ(other.hLoadCaseResult, 0);
  EXPECT_EQ(other.nCode, 5);

  // Every collar-beam code, negative ones too, finds the collar beam's and is made positive.
  for (long code : {2L, -2L, 32L, -32L, 64L, -64L})
  {
    SCOPED_TRACE(code);
    const RoofDetailElements c = draw.FindRoofDetailElements(1, code);
    EXPECT_EQ(c.hDetailInput, collarIn);
    EXPECT_EQ(c.hLoad, collarLoad);
    EXPECT_EQ(c.hLoadCaseResult, collarCase);
    EXPECT_EQ(c.nCode, code < 0 ? -code : code);
  }
  // The check flag is the connection element's, not the input's.
  own.Int("input/anschluss", "Nachweis", 0).Int("input", "Nachweis", 1);
  EXPECT_FALSE(draw.FindRoofDetailElements(1, 4).bCheck);
}

TEST_F(RoofDetailsFrame, RoofPositionElements)
{
  // A roof connection point: input, caller data and result as the roof keeps them.
  SketchDocument roof("DOZA", "");
  const TRELM_HANDLE data = roof.Element("details/detail_input_0");
  const TRELM_HANDLE all = roof.Element("result/all");
  const TRELM_HANDLE caseResult = roof.Element("result/all/LF_2");
  const TRELM_HANDLE dataLoad = roof.Element("details/detail_input_0/lasten_1");
  const TRELM_HANDLE inputLoad = roof.Element("input/lasten_1");
  roof.Int("input", "Nachweis", 1).Int("input", "calc", 3);

  CConnectionDraw draw;
  draw.m_bOwnProgram = false;
  draw.m_hInput = roof.Input();
  draw.m_hData = data;
  draw.m_hResult = roof.Result();
  const RoofDetailElements e = draw.FindRoofDetailElements(2, 99);
  EXPECT_EQ(e.hDetailInput, roof.Input());
  EXPECT_EQ(e.hResultRoot, all);
  EXPECT_EQ(e.hDetailResult, all);
  EXPECT_EQ(e.hLoadCaseResult, caseResult);
  EXPECT_EQ(e.hLoad, dataLoad);
  EXPECT_EQ(e.hRidgeInput, 0);
  EXPECT_EQ(e.hConnection, 0);
  EXPECT_TRUE(e.bCheck);
  EXPECT_EQ(e.nCode, 8);  // "calc" 3, the notch

  // Caller data without the load case: the input's; the same detail passed twice: the input's.
  draw.m_hData = roof.Element("details");
  EXPECT_EQ(draw.FindRoofDetailElements(2, 1).hLoad, inputLoad);
  draw.m_hData = roof.Input();
  EXPECT_EQ(draw.FindRoofDetailElements(2, 1).hLoad, inputLoad);
  // Another "calc" is the code itself; a code other than 99 is kept.
  roof.Int("input", "calc", 4);
  EXPECT_EQ(draw.FindRoofDetailElements(0, 99).nCode, 4);
  EXPECT_EQ(draw.FindRoofDetailElements(0, 1).nCode, 1);
}

TEST_F(RoofDetailsFrame, PictogramOfTheFourKinds)
{
  SketchDocument own("TIRSK", "H8");
  own.Int("input", "AnzFirst", 2).Int("input", "AnzKehlb", 0).Int("input", "AnzAuskl", 0).Int("input", "AnzFuss", 0);
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, false);
  draw.DrawConnection(own.Input(), own.Input(), own.Result(), 0, 1, 0, 1, -1, 0);
  const RecordedCalls& calls = controls.Calls2D();

  // Each kind's first polygon follows the highlight style: width 0 for the ridge (two details),
  // width 3 for the kinds without one.
  const RecordedCalls ridge = InGroup2D(calls, 11);
  ASSERT_GE(ridge.size(), 5u) << Dump(ridge);
  EXPECT_TRUE(ExpectCall(ridge[0], kP2SetStyle, {16777215, 0, 0, 0}));
  EXPECT_TRUE(ExpectCall(ridge[1], kP2DrawRectangle, {0, 0, 200, 100}));
  EXPECT_TRUE(ExpectCall(ridge[2], kP2SetStyle, {4530612, 0, 0, 0}));
  EXPECT_TRUE(ExpectCall(ridge[3], kP2DrawPolygon, {4, 0, 100, 100, 14.14, 0, 100, 71.72, -14.14}));
  EXPECT_TRUE(ExpectCall(ridge[4], kP2DrawPolygon, {4, 200, 100, 100, 185.86, 0, 100, 71.72, -14.14}));
  // The centre line of 7 parts: parts 0, 2, 4, 6 of (100, 71.72)-(100, 86.72), 15/7 long each.
  const double d = 15.0 / 7;
  const RecordedCalls lines(ridge.end() - 4, ridge.end());
  for (int k = 0; k < 4; ++k)
    EXPECT_TRUE(ExpectCall(lines[k], kP2DrawLine, {100, 71.72 + 2 * k * d, 100, 71.72 + (2 * k + 1) * d}));
  EXPECT_TRUE(ExpectCall(ridge[ridge.size() - 5], kP2SetStyle, {0, 0, 0, 0}));

  for (long id : {12L, 13L, 14L})
  {
    SCOPED_TRACE(id);
    const RecordedCalls kind = InGroup2D(calls, id);
    bool bSeen = false;
    for (std::size_t i = 0; i + 1 < kind.size() && !bSeen; ++i)
      if (kind[i + 1].id == kP2DrawPolygon)
      {
        EXPECT_TRUE(ExpectCall(kind[i], kP2SetStyle, {4530612, 0, 3, 0}));
        bSeen = true;
      }
    EXPECT_TRUE(bSeen);
  }
  // The foot's wall in entry 5 (0x808080 = 8421504).
  const RecordedCalls foot = InGroup2D(calls, 14);
  EXPECT_EQ(Count(foot, kP2DrawPolygon), 4);
  EXPECT_TRUE(ExpectCall(Nth(foot, kP2DrawPolygon, 3), kP2DrawPolygon,
                         {5, 345.28, 345.28, 357.78, 370.28, 370.28, -200, -180, -167.5, -180, -200}));

  // The labels, after the end of the groups, black, height 20.
  const RecordedCalls labels = InGroup2D(calls, 1);
  std::vector<RecordedCall> texts;
  for (const RecordedCall& c : labels)
    if (c.id == kP2DrawText)
      texts.push_back(c);
  ASSERT_EQ(texts.size(), 4u) << Dump(labels);
  EXPECT_TRUE(ExpectCall(texts[0], kP2DrawText, {66, 120, 0, 20}, {"Firstpunkt (2)"}));
  EXPECT_TRUE(ExpectCall(texts[1], kP2DrawText, {310, 120, 0, 20}, {"Kehlbalkenanschluss (0)"}));
  EXPECT_TRUE(ExpectCall(texts[2], kP2DrawText, {50, -80, 0, 20}, {"Ausklinkung (0)"}));
  EXPECT_TRUE(ExpectCall(texts[3], kP2DrawText, {330, -80, 0, 20}, {"Fu\xc3\x9fpunkt (0)"}));
  EXPECT_EQ(calls.back().id, kP2SetViewWindow);
}

}  // namespace
