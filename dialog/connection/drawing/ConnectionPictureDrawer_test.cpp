// The drawers registered when the library loads: the connection reports', the roof result page's
// and the roof detail dialogs' pictures all go through DrawConnection.
#include "connection_drawing_test_support.h"

#include "CDachData.h"
#include "ConnectionPicture.h"
#include "DachDetailSketch.h"
#include "RoofDetailDrawer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using PictureDrawers = SketchTest;

void Unused(int, int, int, CPlavox2D*, CPlavox3D*) {}
void UnusedDialog(CPlavox2D*, int, int, int, int, BYTE, BYTE, BYTE, int, int) {}

// The roof-details frame's opening on the 2D control: the colour of entry 8 without settings is
// 0x4521B4 = 4530612.
void ExpectRoofFrameOpening(const RecordedCalls& calls, std::size_t at)
{
  ASSERT_GE(calls.size(), at + 5) << Dump(calls);
  EXPECT_TRUE(ExpectCall(calls[at], kP2Clear, {}));
  EXPECT_TRUE(ExpectCall(calls[at + 1], kP2SetViewOption, {1}));
  EXPECT_TRUE(ExpectCall(calls[at + 2], kP2SetObjectId, {1, 0}));
  EXPECT_TRUE(ExpectCall(calls[at + 3], kP2SetStyle, {4530612, 0, 0, 0}));
  EXPECT_TRUE(ExpectCall(calls[at + 4], kP2SetOption28, {0}));
}

TEST_F(PictureDrawers, AllThreeHooksAreSetWhenTheLibraryLoads)
{
  EXPECT_NE(GetConnectionDrawer(), nullptr);
  EXPECT_NE(GetRoofDetailDrawer(), nullptr);
  const RoofDetailDrawer page = SetRoofDetailDrawer(&Unused);
  EXPECT_NE(page, nullptr);
  SetRoofDetailDrawer(page);
  const DachDetailDrawer dialog = SetDachDetailDrawer(&UnusedDialog);
  EXPECT_NE(dialog, nullptr);
  SetDachDetailDrawer(dialog);
}

TEST_F(PictureDrawers, ReportPictureOfAnOwnSillOnTheReportsGraph)
{
  SketchDocument own("TIRSK", "H9");
  own.Int("input/anschluss", "Art", 1).Int("input/anschluss", "Eine", 1);
  SketchControls controls;
  controls.Control2D().MoveControl(0, 0, 600, 400);
  controls.Clear();
  const SConnectionPicture picture{own.Input(), own.Input(), own.Result(), 1, 1, 0, 0, -2, 0};
  GetConnectionDrawer()(controls.Control2D(), picture);
  const RecordedCalls& calls = controls.Calls2D();
  ASSERT_FALSE(calls.empty());
  // The sill's own picture: cleared, view option off, the sill 50 long from x 0.
  EXPECT_TRUE(ExpectCall(calls[0], kP2Clear, {}));
  EXPECT_TRUE(ExpectCall(calls[1], kP2SetViewOption, {0}));
  EXPECT_TRUE(ExpectCall(Nth(calls, kP2DrawPolygon, 0), kP2DrawPolygon, {4, 0, 50, 50, 0, 0, 0, 20, 20}));
  EXPECT_TRUE(controls.Calls3D().empty());
}

// A shipped roof example copied into the test's folder and calculated by the host stand-in.
class CalculatedRoof : public PictureDrawers
{
protected:
  void SetUp() override
  {
    const std::string name = "sparrendach.vkx";
    std::filesystem::copy_file(std::string(OSTREL_BUILD_ROOT) + "/examples/" + name, m_folder / name);
    const std::string command = "cd '" + m_folder.Path() + "' && OSTREL_REGISTRY='" + (m_folder / "registry.xml") +
                                "' '" + OSTREL_BUILD_ROOT + "/bin/brevanix' silentcalc '" + name +
                                "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    m_doc = TRELM_OpenDoc((m_folder / name).c_str());
    ASSERT_NE(m_doc, 0);
    m_data.m_hDoc = m_doc;
    m_data.ReadDocument(m_doc);
  }
  void TearDown() override
  {
    m_data.m_hDoc = 0;
    if (m_doc)
      TRELM_CloseDoc(m_doc);
  }
  CDachData m_data;
  TRELM_HANDLE m_doc = 0;
};

TEST_F(CalculatedRoof, ResultPageDrawsTheFirstDetailWithBothControls)
{
  ASSERT_FALSE(m_data.m_Result.connections.empty());
  SketchControls controls;
  m_data.m_pResultControl = &controls.Control2D();
  m_data.m_p3DControl = &controls.Control3D();
  m_data.ShowResultDrawing(0x03000001);
  m_data.m_pResultControl = nullptr;
  m_data.m_p3DControl = nullptr;

  // After the page's own clear: the frame of the roof details, closed, then the page's completion.
  const RecordedCalls& c2 = controls.Calls2D();
  std::size_t lastClear = 0;
  for (std::size_t i = 0; i < c2.size(); ++i)
    if (c2[i].id == kP2Clear)
      lastClear = i;
  ASSERT_GT(lastClear, 0u) << Dump(c2);
  EXPECT_EQ(c2[lastClear - 1].id, kP2Clear);  // the page clears, the frame clears again
  ExpectRoofFrameOpening(c2, lastClear);
  ASSERT_GE(c2.size(), 3u);
  EXPECT_TRUE(ExpectCall(c2[c2.size() - 2], kP2SetViewWindow, {0, 0, 0, 0}));
  EXPECT_TRUE(ExpectCall(c2.back(), kP2Refresh, {}));
  const RecordedCalls& c3 = controls.Calls3D();
  ASSERT_FALSE(c3.empty());
  EXPECT_TRUE(ExpectCall(c3.front(), kP3SetBackColour, {16777215}));
  EXPECT_EQ(c3.back().id, kP3Refresh);

  // The first entry is the ridge: the stored detail resolves to the ridge branch.
  const auto& entry = m_data.m_Result.connections.front();
  CConnectionDraw draw;
  draw.m_bOwnProgram = false;
  draw.m_hInput = TRELM_GetHandleByPath(m_doc, entry.hInput);
  draw.m_hData = TRELM_GetHandleByPath(m_doc, entry.hInputLoad);
  draw.m_hResult = TRELM_GetHandleByPath(m_doc, entry.hResult);
  EXPECT_EQ(draw.FindRoofDetailElements(0, 99).nCode, 1);
  EXPECT_NE(draw.FindRoofDetailElements(0, 99).hResultRoot, 0);
}

TEST_F(CalculatedRoof, SinglePointDialogDrawsTheFootIn2DOnly)
{
  SketchControls controls;
  EXPECT_TRUE(DrawRoofDetailSketch(m_data, &controls.Control2D(), [](int i) { return i == 6; }, 8));
  const RecordedCalls& c2 = controls.Calls2D();
  // The dialog's clear, then the frame (the notch code 8 draws its branch between).
  ASSERT_GE(c2.size(), 2u);
  EXPECT_EQ(c2[0].id, kP2Clear);
  ExpectRoofFrameOpening(c2, 1);
  EXPECT_TRUE(controls.Calls3D().empty());
}

}  // namespace
