/*
 * Tests of the tab, progress and up-down controls as children of a dialog whose template is
 * registered in code. Each test creates its own CControlsDlg, works the controls through their
 * wrapper objects or simulated clicks, and checks both the control's state and what the dialog's
 * handlers recorded. DoDataExchange binds the wrappers while the dialog is being created, so
 * m_tab, m_bar and m_spin are usable only after Create has succeeded.
 */
#include "afxcmn.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
enum : UINT {
  IDD_CTRLS = 31100,
  IDC_TAB = 1101,
  IDC_BAR = 1102,
  IDC_EDIT = 1103,
  IDC_SPIN = 1104,
};

void RegisterControlsTemplate() {
  DialogTemplate t;
  t.id = IDD_CTRLS;
  t.caption = "Steuerelemente";
  t.cx = 300;
  t.cy = 200;
  // Order matters: UDS_AUTOBUDDY takes the window just before the up-down control as its buddy, so
  // the edit has to stay directly ahead of it.
  t.items = {
      {WC_TABCONTROLA, "", IDC_TAB, WS_TABSTOP, 5, 5, 290, 100},
      {PROGRESS_CLASSA, "", IDC_BAR, 0, 5, 110, 200, 10},
      {"EDIT", "", IDC_EDIT, WS_TABSTOP | WS_BORDER, 5, 130, 50, 12},
      {UPDOWN_CLASSA, "", IDC_SPIN, UDS_SETBUDDYINT | UDS_AUTOBUDDY | UDS_ALIGNRIGHT, 55, 130, 10, 12},
  };
  RegisterDialogTemplate(t);
}

class CControlsDlg : public CDialog {
 public:
  // The base class gets just the id; the template is registered in the body, before a test calls
  // Create.
  CControlsDlg() : CDialog(IDD_CTRLS) { RegisterControlsTemplate(); }
  CTabCtrl m_tab;
  CProgressCtrl m_bar;
  CSpinButtonCtrl m_spin;
  std::vector<int> selChanges;  // the selection each TCN_SELCHANGE found
  int changing = 0;
  BOOL refuseChange = FALSE;
  std::vector<int> deltas;
  int scrolls = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, IDC_TAB, m_tab);
    DDX_Control(pDX, IDC_BAR, m_bar);
    DDX_Control(pDX, IDC_SPIN, m_spin);
  }
  afx_msg void OnSelChange(NMHDR*, LRESULT* pResult) {
    // Asks the control during the notification, which shows that the new selection is already in
    // place by then.
    selChanges.push_back(m_tab.GetCurSel());
    *pResult = 0;
  }
  afx_msg void OnSelChanging(NMHDR*, LRESULT* pResult) {
    // Counts refused changes too. A refuseChange of TRUE becomes the answer that makes the control
    // keep its old tab.
    ++changing;
    *pResult = refuseChange;
  }
  afx_msg void OnDeltaPos(NMHDR* hdr, LRESULT* pResult) {
    // The cast works because NMHDR is the first member of NMUPDOWN.
    deltas.push_back(reinterpret_cast<NMUPDOWN*>(hdr)->iDelta);
    *pResult = 0;
  }
  // The template gives the control no UDS_HORZ, so its steps arrive as WM_VSCROLL.
  afx_msg void OnVScroll(UINT, UINT, CScrollBar*) { ++scrolls; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CControlsDlg, CDialog)
  ON_NOTIFY(TCN_SELCHANGE, IDC_TAB, OnSelChange)
  ON_NOTIFY(TCN_SELCHANGING, IDC_TAB, OnSelChanging)
  ON_NOTIFY(UDN_DELTAPOS, IDC_SPIN, OnDeltaPos)
  ON_WM_VSCROLL()
END_MESSAGE_MAP()

CString ItemText(CTabCtrl& tab, int i) {
  char buffer[64] = "";
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = buffer;
  item.cchTextMax = sizeof buffer;
  return tab.GetItem(i, &item) ? CString(buffer) : CString("<none>");
}

CPoint CentreOf(const CRect& rc) { return CPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2); }
}  // namespace

TEST(TabCtrlTest, ItemsAreInsertedAtTheirPositionOrAppendedAndTheSelectionFollowsItsItem) {
  CControlsDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_CTRLS));
  EXPECT_EQ(dlg.m_tab.GetCurSel(), -1);
  EXPECT_EQ(dlg.m_tab.InsertItem(0, "System"), 0);
  EXPECT_EQ(dlg.m_tab.InsertItem(7, "Belastung"), 1);  // beyond the end: appended
  dlg.m_tab.SetCurSel(1);
  EXPECT_EQ(dlg.m_tab.InsertItem(0, "Steuerwerte"), 0);
  EXPECT_EQ(dlg.m_tab.GetItemCount(), 3);
  EXPECT_EQ(ItemText(dlg.m_tab, 0), "Steuerwerte");
  EXPECT_EQ(ItemText(dlg.m_tab, 2), "Belastung");
  EXPECT_EQ(dlg.m_tab.GetCurSel(), 2);  // still "Belastung"
  // -1 takes the selection away; an index beyond the items changes nothing.
  EXPECT_EQ(dlg.m_tab.SetCurSel(5), -1);
  EXPECT_EQ(dlg.m_tab.GetCurSel(), 2);
  // Returns the selection it replaced, 2.
  EXPECT_EQ(dlg.m_tab.SetCurSel(-1), 2);
  EXPECT_EQ(dlg.m_tab.GetCurSel(), -1);
  // Selects "System" and then deletes it, which leaves nothing selected although another tab
  // remains.
  dlg.m_tab.SetCurSel(1);
  EXPECT_TRUE(dlg.m_tab.DeleteItem(1));
  EXPECT_EQ(dlg.m_tab.GetCurSel(), -1);
  EXPECT_TRUE(dlg.m_tab.DeleteAllItems());
  EXPECT_EQ(dlg.m_tab.GetItemCount(), 0);
  EXPECT_TRUE(dlg.selChanges.empty());  // selections by the program are not reported
}

TEST(TabCtrlTest, AClickOnATabSelectsItAndTellsTheParentUnlessItRefuses) {
  CControlsDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_CTRLS));
  dlg.ShowWindow(SW_SHOW);
  dlg.m_tab.InsertItem(0, "Steuerwerte");
  dlg.m_tab.InsertItem(1, "System");
  dlg.m_tab.SetCurSel(0);
  CRect second;
  ASSERT_TRUE(dlg.m_tab.GetItemRect(1, &second));
  TCHITTESTINFO hit{CentreOf(second), 0};
  EXPECT_EQ(dlg.m_tab.HitTest(&hit), 1);
  dlg.refuseChange = TRUE;
  // The click itself is delivered, so the call succeeds even though the parent refuses the change.
  EXPECT_TRUE(AfxSimulateClick(&dlg.m_tab, CentreOf(second)));
  EXPECT_EQ(dlg.m_tab.GetCurSel(), 0);
  EXPECT_EQ(dlg.changing, 1);
  dlg.refuseChange = FALSE;
  EXPECT_TRUE(AfxSimulateClick(&dlg.m_tab, CentreOf(second)));
  EXPECT_EQ(dlg.m_tab.GetCurSel(), 1);
  ASSERT_EQ(dlg.selChanges.size(), 1u);
  EXPECT_EQ(dlg.selChanges[0], 1);
  // The display area lies inside the control, below the row of tabs.
  CRect area(0, 0, 200, 100);
  // The area becomes (4, 24, 196, 96); the second call must restore it exactly.
  dlg.m_tab.AdjustRect(FALSE, &area);
  EXPECT_GT(area.top, 0);
  EXPECT_LT(area.bottom, 100);
  dlg.m_tab.AdjustRect(TRUE, &area);
  EXPECT_EQ(area, CRect(0, 0, 200, 100));
}

TEST(ProgressCtrlTest, PositionsStayInTheRangeAndAStepPastTheEndStartsOver) {
  CControlsDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_CTRLS));
  int lower = -1, upper = -1;
  dlg.m_bar.GetRange(lower, upper);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, 100);
  dlg.m_bar.SetRange(0, 4);
  EXPECT_EQ(dlg.m_bar.SetStep(1), 10);
  // StepIt returns the position before the step, so two steps give 0 and 1 and leave the bar at 2.
  EXPECT_EQ(dlg.m_bar.StepIt(), 0);
  EXPECT_EQ(dlg.m_bar.StepIt(), 1);
  EXPECT_EQ(dlg.m_bar.GetPos(), 2);
  EXPECT_EQ(dlg.m_bar.SetPos(9), 2);
  EXPECT_EQ(dlg.m_bar.GetPos(), 4);
  // From 4 the next step would be 5, past the end, so the bar starts again at 0.
  EXPECT_EQ(dlg.m_bar.StepIt(), 4);
  EXPECT_EQ(dlg.m_bar.GetPos(), 0);
  // OffsetPos stops at the lower end, where a negative step would wrap to 4.
  EXPECT_EQ(dlg.m_bar.OffsetPos(-3), 0);
  EXPECT_EQ(dlg.m_bar.GetPos(), 0);
}

TEST(SpinButtonCtrlTest, TheArrowsMoveTheBuddysNumberWithinTheRange) {
  CControlsDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_CTRLS));
  dlg.ShowWindow(SW_SHOW);
  ASSERT_NE(dlg.m_spin.GetBuddy(), nullptr);
  EXPECT_EQ(dlg.m_spin.GetBuddy()->GetDlgCtrlID(), static_cast<int>(IDC_EDIT));
  dlg.m_spin.SetRange32(0, 16960);
  dlg.m_spin.SetPos(16959);
  CString text;
  dlg.GetDlgItemText(IDC_EDIT, text);
  EXPECT_EQ(text, "16959");
  CRect rc;
  dlg.m_spin.GetClientRect(&rc);
  // One point lies near the top edge and one near the bottom, inside the halves that count as up
  // and down.
  const CPoint up(rc.Width() / 2, 1), down(rc.Width() / 2, rc.Height() - 2);
  AfxSimulateClick(&dlg.m_spin, up);
  AfxSimulateClick(&dlg.m_spin, up);
  dlg.GetDlgItemText(IDC_EDIT, text);
  EXPECT_EQ(text, "16960");
  // The first click moves 16959 to 16960. The second finds the end of the range and is still
  // reported, with a delta of 0.
  EXPECT_EQ(dlg.deltas, (std::vector<int>{1, 0}));
  // A number typed beyond the range is taken back into it by the next arrow.
  dlg.SetDlgItemText(IDC_EDIT, "20000");
  BOOL error = FALSE;
  // 20000 lies outside the range, so the last valid position comes back with the error flag set.
  EXPECT_EQ(static_cast<int>(dlg.m_spin.SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error))), 16960);
  EXPECT_TRUE(error);
  // The step first clamps 20000 to 16960 and then takes one off.
  AfxSimulateClick(&dlg.m_spin, down);
  dlg.GetDlgItemText(IDC_EDIT, text);
  EXPECT_EQ(text, "16959");
  dlg.m_spin.SetPos(0);
  AfxSimulateClick(&dlg.m_spin, down);
  EXPECT_EQ(dlg.m_spin.GetPos(), 0);
  // Two clicks up and two down; those that could not move the number sent their scroll message
  // too.
  EXPECT_EQ(dlg.scrolls, 4);
}
