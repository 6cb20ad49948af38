/*
 * Checks the drawing of connection details with a drawer that records its arguments and draws a
 * single line, so the control's item count shows whether it was cleared or drawn on. The record
 * and the registered drawer are global, so the fixture resets the one before each test and
 * unregisters the other after it. One test runs without a drawer, the other opens a roof file and
 * compares its document before and after drawing.
 */
#include "DachDetailSketch.h"

#include "CDachData.h"
#include "CPlavox2D.h"
#include "PlavoxControl.h"
#include "RoofDialogHost.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <array>
#include <cstring>

using namespace roofdlg;

namespace
{
// The numbers start at -1, a value no BYTE flag can take, so an argument passed as 0 differs from
// a drawer that never ran.
struct Drawn
{
  int calls = 0;
  int index = -1, code = -1, loadCase = -1, extra = -1;
  int f1 = -1, f2 = -1, f3 = -1;
  bool sameCallerData = false, hasResult = false;
  CPlavox2D* control = nullptr;
};
Drawn g_drawn;

void RecordingDrawer(CPlavox2D* pControl, int hInput, int hCallerData, int hResult, int nLoadCase, BYTE f1, BYTE f2,
                     BYTE f3, int nDetailCode, int nExtra)
{
  ++g_drawn.calls;
  g_drawn.control = pControl;
  g_drawn.index = TRELM_GetInt(hInput, "Index");
  g_drawn.sameCallerData = hCallerData == hInput;
  g_drawn.hasResult = hResult != 0 && std::strcmp(TRELM_GetElementName(hResult), "result") == 0;
  g_drawn.loadCase = nLoadCase, g_drawn.code = nDetailCode, g_drawn.extra = nExtra;
  g_drawn.f1 = f1, g_drawn.f2 = f2, g_drawn.f3 = f3;
  pControl->DrawLine(0, 0, 1, 1);
}

struct DetailSketch : ::testing::Test
{
  void SetUp() override { g_drawn = Drawn(); }
  void TearDown() override { SetDachDetailDrawer(nullptr); }
};

// Returns the fingerprint as an array so that two of them compare by content with ==.
std::array<unsigned char, TRELM_FINGERPRINT_SIZE> Fingerprint(int hElement)
{
  std::array<unsigned char, TRELM_FINGERPRINT_SIZE> f{};
  TRELM_GetFingerPrint(hElement, f.data());
  return f;
}
}  // namespace

TEST_F(DetailSketch, WithoutDrawerTheControlIsOnlyCleared)
{
  CPlavox2D control;
  // Gives the control an item, so that the empty list after the call proves the clearing.
  control.DrawLine(0, 0, 5, 5);
  ASSERT_FALSE(control.Model().Items().empty());
  DrawDachDetail(&control, 0, 0, 0, 0, 1, 0, 0, 8, 0);
  EXPECT_TRUE(control.Model().Items().empty());
  EXPECT_EQ(g_drawn.calls, 0);
  DrawDachDetail(nullptr, 0, 0, 0, 0, 1, 0, 0, 8, 0);  // no control: nothing at all
}

TEST_F(DetailSketch, FootDetailDrawnFromAScratchDocument)
{
  RoofDialogHost host("sparrendach.vkx");
  ASSERT_TRUE(host.Open());
  CDachData& d = host.Data();
  ASSERT_NE(d.m_hDoc, 0);
  const int hInput = TRELM_GetHandleByPath(d.m_hDoc, "input");
  ASSERT_NE(hInput, 0);
  // Both fingerprints are taken before the edit and the drawing, as the reference for the
  // comparisons after them.
  const auto before = Fingerprint(hInput);
  const auto rootBefore = Fingerprint(TRELM_GetRootElement(d.m_hDoc));
  // an edit that is not in the document yet: the drawing must show it, the document not take it
  d.m_Eipu.fuss.fuss_tv0.SetValue(2.0);

  SetDachDetailDrawer(&RecordingDrawer);
  CPlavox2D control;
  // The test function accepts only index 6, while 8 is the detail code that goes through to the
  // drawer unchanged.
  EXPECT_TRUE(DrawRoofDetailSketch(d, &control, [](int i) { return i == 6; }, 8));
  EXPECT_EQ(g_drawn.calls, 1);
  EXPECT_EQ(g_drawn.control, &control);
  EXPECT_EQ(g_drawn.index, 6);
  EXPECT_TRUE(g_drawn.sameCallerData);
  EXPECT_EQ(g_drawn.code, 8);
  EXPECT_EQ(g_drawn.loadCase, 0);
  EXPECT_EQ(g_drawn.extra, 0);
  EXPECT_EQ(g_drawn.f1, 1);
  EXPECT_EQ(g_drawn.f2, 0);
  EXPECT_EQ(g_drawn.f3, 0);
  // The single item is the line RecordingDrawer draws.
  EXPECT_EQ(control.Model().Items().size(), 1u);

  // The same handle shows that the input element was not replaced; the fingerprints then cover the
  // content.
  EXPECT_EQ(TRELM_GetHandleByPath(d.m_hDoc, "input"), hInput);
  EXPECT_EQ(Fingerprint(hInput), before);
  EXPECT_EQ(Fingerprint(TRELM_GetRootElement(d.m_hDoc)), rootBefore);

  // no detail with that index: the control cleared, the drawer not called
  EXPECT_FALSE(DrawRoofDetailSketch(d, &control, [](int i) { return i == 99; }, 8));
  // The count is still the 1 from the first drawing, and the line drawn then must be gone.
  EXPECT_EQ(g_drawn.calls, 1);
  EXPECT_TRUE(control.Model().Items().empty());
}
