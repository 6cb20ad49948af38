/*
 * Runs the info box with a callback that inspects it while it is open, then fires its timer or
 * clicks OK. The callback stores what it saw in captured locals, which are checked after the modal
 * call returns.
 */
#include "CShortInfoDlg.h"
#include "toolbox_shell.h"

#include "dialog_test_support.h"

#include <gtest/gtest.h>

TEST(CShortInfoDlgTest, ShowsItsTextAndClosesWhenItsTimeIsUp)
{
  CString shown;
  UINT interval = 0;
  bool timerEnds = false;
  DialogAnswererScope scope([&](CDialog& dlg) -> INT_PTR {
    dlg.GetDlgItemText(CShortInfoDlg::IDC_TEXT, shown);
    interval = TimerInterval(dlg.m_hWnd, CShortInfoDlg::TIMER_ID);
    FireTimer(dlg.m_hWnd, 99);  // another timer does not end it
    const bool before = IsDialogEnded(dlg.m_hWnd);
    FireTimer(dlg.m_hWnd, CShortInfoDlg::TIMER_ID);
    // True only if the dialog was still running after the foreign timer 99 and ended with its own.
    timerEnds = !before && IsDialogEnded(dlg.m_hWnd);
    return IDCANCEL;  // not used: the timer ended the dialog
  });
  CShortInfoDlg dlg(nullptr);
  dlg.SetText("Berechnung beendet", 1000);
  // IDOK comes from OnOK in the timer handler; the callback's IDCANCEL would show up here
  // otherwise.
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(shown, "Berechnung beendet");
  EXPECT_EQ(interval, 1000u);
  EXPECT_TRUE(timerEnds);
}

TEST(CShortInfoDlgTest, ShowShortInfoRunsTheBoxWithItsTime)
{
  CString shown;
  UINT interval = 0;
  DialogAnswererScope scope([&](CDialog& dlg) -> INT_PTR {
    dlg.GetDlgItemText(CShortInfoDlg::IDC_TEXT, shown);
    interval = TimerInterval(dlg.m_hWnd, CShortInfoDlg::TIMER_ID);
    dlg.GetDlgItem(IDOK)->SendMessage(BM_CLICK);  // OK ends it earlier
    return IDCANCEL;
  });
  ShowShortInfo("Gespeichert", 2500);
  EXPECT_EQ(shown, "Gespeichert");
  EXPECT_EQ(interval, 2500u);
}
