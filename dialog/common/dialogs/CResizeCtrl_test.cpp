/*
 * Checks the layout arithmetic on real controls of a host dialog. Each test registers controls,
 * calls Resize with a made-up client rectangle and reads the resulting positions back relative to
 * the host. The host itself is not resized, because Resize works only from the rectangle it is
 * given.
 */
#include "CResizeCtrl.h"

#include "dialog_test_support.h"

#include <gtest/gtest.h>

namespace
{
struct ResizeFixture : ::testing::Test
{
  void SetUp() override
  {
    // The host must be open first: its controls need window handles before AddControl accepts
    // them.
    ASSERT_TRUE(host.Open());
    edit = host.GetDlgItem(CTestHostDlg::IDC_EDIT1);
    button = host.GetDlgItem(CTestHostDlg::IDC_BUTTON);
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(button, nullptr);
  }
  void TearDown() override { host.DestroyWindow(); }

  CRect RectOf(CWnd* pWnd)
  {
    CRect rc;
    // EXPECT rather than ASSERT, since a fatal check cannot return from a function that yields a
    // value.
    EXPECT_EQ(RelativeWindowRect(&host, pWnd, rc), 1);
    return rc;
  }

  CTestHostDlg host;
  CWnd* edit = nullptr;
  CWnd* button = nullptr;
};
}

TEST_F(ResizeFixture, EdgesFollowTheirPercentagesAndOffsets)
{
  CResizeCtrl resize;
  resize.AddControl(edit, 0, 0, 100, 100, 7, 7, -7, -7);
  resize.AddControl(button, 50, 0, 100, 100);
  for (const CRect& client : {CRect(0, 0, 400, 300), CRect(0, 0, 123, 77)})
  {
    resize.Resize(client);
    // 7 px inside every edge of the client area.
    EXPECT_EQ(RectOf(edit), CRect(7, 7, client.right - 7, client.bottom - 7));
    // The left edge at half the width: 400 / 2 = 200, 123 × 50 / 100 = 61.5 → 61.
    EXPECT_EQ(RectOf(button), CRect(client.right / 2, 0, client.right, client.bottom));
  }
  // A client rectangle with an origin moves everything along with it.
  resize.Resize(CRect(10, 20, 210, 120));
  // Left 10 + 7 = 17, top 20 + 7 = 27, right 10 + 200 - 7 = 203, bottom 20 + 100 - 7 = 113.
  EXPECT_EQ(RectOf(edit), CRect(17, 27, 203, 113));
}

TEST_F(ResizeFixture, SharesAreTruncatedTowardZero)
{
  CResizeCtrl resize;
  // 33 % of 301 = 99.33 → 99; -10 % of 55 = -5.5 → -5; 67 % of 301 = 201.67 → 201.
  resize.AddControl(edit, 33, -10, 67, 100, 0, 0, 0, 0);
  resize.Resize(CRect(0, 0, 301, 55));
  EXPECT_EQ(RectOf(edit), CRect(99, -5, 201, 55));
}

TEST_F(ResizeFixture, AnEmptyClientAreaMovesNothing)
{
  CResizeCtrl resize;
  resize.AddControl(edit, 0, 0, 100, 100, 7, 7, -7, -7);
  const CRect before = RectOf(edit);
  resize.Resize(CRect(0, 0, 0, 300));
  // One side is 0 in each call, so either side alone must be enough to stop the layout.
  resize.Resize(CRect(0, 0, 300, 0));
  EXPECT_EQ(RectOf(edit), before);
}

TEST_F(ResizeFixture, AnchorsOfAWindowRegisteredTwice)
{
  CResizeCtrl resize;
  int values[8] = {};
  EXPECT_EQ(resize.GetAnchors(edit, values), 0);
  resize.AddControl(edit, 0, 0, 100, 100, 1, 2, 3, 4);
  resize.AddControl(edit, 10, 20, 30, 40, 5, 6, 7, 8);
  EXPECT_EQ(resize.GetCount(), 2);
  // Both entries are counted, and the values are those of the second.
  EXPECT_EQ(resize.GetAnchors(edit, values), 2);
  EXPECT_EQ(std::vector<int>(values, values + 8), (std::vector<int>{10, 20, 30, 40, 5, 6, 7, 8}));
  const int replaced[8] = {0, 0, 50, 50, 0, 0, 0, 0};
  resize.SetAnchors(edit, replaced);
  resize.Resize(CRect(0, 0, 200, 100));
  // 50 percent of 200 and of 100. Resize places the window once per entry in order, so a second
  // entry left with its old values would win and put the left edge at 200 × 10 / 100 + 5 = 25.
  EXPECT_EQ(RectOf(edit), CRect(0, 0, 100, 50));
}

TEST_F(ResizeFixture, RelativeHelpersNeedBothWindows)
{
  // MoveWindow takes a child's position in the parent's client coordinates, so the helpers must
  // return these same numbers.
  edit->MoveWindow(12, 34, 56, 20);
  int x = -1, y = -1;
  EXPECT_EQ(RelativeWindowPos(&host, edit, x, y), 1);
  EXPECT_EQ(x, 12);
  EXPECT_EQ(y, 34);
  EXPECT_EQ(RelativeWindowWidth(&host, edit), 56);
  EXPECT_EQ(RelativeWindowHeight(&host, edit), 20);
  CRect untouched(1, 2, 3, 4);
  EXPECT_EQ(RelativeWindowRect(nullptr, edit, untouched), 0);
  EXPECT_EQ(untouched, CRect(1, 2, 3, 4));
  EXPECT_EQ(RelativeWindowPos(&host, nullptr, x, y), 0);
  EXPECT_EQ(RelativeWindowWidth(&host, nullptr), 0);
}
