#include "CProgressDlg.h"

#include "dialog_test_support.h"

#include <gtest/gtest.h>

namespace
{
CString Shown(CProgressDlg& dlg, int id)
{
  CString text;
  dlg.GetDlgItemText(id, text);
  return text;
}

struct ProgressFixture : ::testing::Test
{
  void SetUp() override { ASSERT_TRUE(owner.Open()); }
  void TearDown() override { owner.DestroyWindow(); }
  CTestHostDlg owner;
};
}

TEST_F(ProgressFixture, StepsShowTheirPercentage)
{
  CProgressDlg dlg;
  ASSERT_TRUE(dlg.Create(&owner));
  EXPECT_EQ(Shown(dlg, 11001), " 0 %");
  CString caption;
  dlg.GetWindowText(caption);
  EXPECT_EQ(caption, "Fortschritt");
  dlg.SetStep(1);
  dlg.SetRange(0, 4);
  // 1/4, 2/4, 3/4, 4/4 of the range.
  for (const char* expected : {"25%", "50%", "75%", "100%"})
  {
    dlg.StepIt();
    EXPECT_EQ(Shown(dlg, 11001), expected);
  }
  // Position 5 of 0 to 4 is 125 %: the end of the range is shown.
  EXPECT_EQ(dlg.SetProgressPos(5), 4);
  EXPECT_EQ(Shown(dlg, 11001), "100%");
  dlg.SetProgressPos(1);
  EXPECT_EQ(Shown(dlg, 11001), "25%");
  EXPECT_EQ(dlg.OffsetProgressPos(2), 1);
  EXPECT_EQ(Shown(dlg, 11001), "75%");
  EXPECT_EQ(dlg.OffsetProgressPos(-9), 3);
  EXPECT_EQ(Shown(dlg, 11001), "0%");
  dlg.SetStatusText("Lastfall 3");
  EXPECT_EQ(Shown(dlg, 11002), "Lastfall 3");
  dlg.DestroyWindow();
}

TEST_F(ProgressFixture, PercentagesOfOtherRanges)
{
  CProgressDlg dlg;
  dlg.SetRange(10, 40);
  // (p - 10) × 100 / 30 in whole numbers: 10 → 0, 20 → 33, 39 → 96, 40 → 100, 100 → 100, 0 → 0.
  EXPECT_EQ(dlg.PercentText(10), "0%");
  EXPECT_EQ(dlg.PercentText(20), "33%");
  EXPECT_EQ(dlg.PercentText(39), "96%");
  EXPECT_EQ(dlg.PercentText(40), "100%");
  EXPECT_EQ(dlg.PercentText(100), "100%");
  EXPECT_EQ(dlg.PercentText(0), "0%");
  dlg.SetRange(5, 5);
  EXPECT_EQ(dlg.PercentText(4), "0%");
  EXPECT_EQ(dlg.PercentText(5), "100%");
}

TEST_F(ProgressFixture, CancelKeepsTheWindowOpenAndIsReportedOnce)
{
  CProgressDlg dlg;
  ASSERT_TRUE(dlg.Create(&owner));
  EXPECT_FALSE(dlg.CheckCancelButton());
  // The user presses "Abbrechen"; the click waits in the queue until the next progress call.
  CWnd* cancel = dlg.GetDlgItem(IDCANCEL);
  ASSERT_NE(cancel, nullptr);
  cancel->PostMessage(BM_CLICK);
  dlg.StepIt();
  EXPECT_TRUE(::IsWindow(dlg.m_hWnd));
  EXPECT_TRUE(dlg.IsWindowVisible());
  EXPECT_TRUE(dlg.CheckCancelButton());
  EXPECT_FALSE(dlg.CheckCancelButton());
  // Escape is the cancel button too, and Enter does nothing.
  cancel->SetFocus();
  cancel->PostMessage(WM_KEYDOWN, VK_RETURN, 1);
  cancel->PostMessage(WM_KEYDOWN, VK_ESCAPE, 1);
  EXPECT_TRUE(dlg.CheckCancelButton());
  EXPECT_TRUE(::IsWindow(dlg.m_hWnd));
  dlg.DestroyWindow();
}

TEST_F(ProgressFixture, TheOwnerIsDisabledWhileTheDialogIsOpen)
{
  {
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(owner.GetDlgItem(CTestHostDlg::IDC_EDIT1)));  // the owner is the top-level window
    EXPECT_FALSE(owner.IsWindowEnabled());
    EXPECT_TRUE(dlg.IsWindowEnabled());
    dlg.DestroyWindow();
    EXPECT_TRUE(owner.IsWindowEnabled());
  }
  {
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(&owner));
    EXPECT_FALSE(owner.IsWindowEnabled());
  }  // destroyed with its window
  EXPECT_TRUE(owner.IsWindowEnabled());
  // An owner disabled before stays disabled.
  owner.EnableWindow(FALSE);
  {
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Create(&owner));
    dlg.DestroyWindow();
  }
  EXPECT_FALSE(owner.IsWindowEnabled());
  owner.EnableWindow(TRUE);
}

TEST_F(ProgressFixture, MessagesForOtherWindowsAreHandledDuringTheWork)
{
  CProgressDlg dlg;
  ASSERT_TRUE(dlg.Create(&owner));
  owner.GetDlgItem(CTestHostDlg::IDC_EDIT2)->PostMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("bereit"));
  dlg.SetProgressPos(50);
  CString text;
  owner.GetDlgItemText(CTestHostDlg::IDC_EDIT2, text);
  EXPECT_EQ(text, "bereit");
  // An application's request to end is left in the queue for its own loop.
  ::PostQuitMessage(3);
  dlg.StepIt();
  MSG msg;
  ASSERT_TRUE(::PeekMessageA(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  dlg.DestroyWindow();
}
