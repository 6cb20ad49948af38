/*
 * Google Test cases that drive a CWnd-derived window with messages and check what its handlers
 * received. CLogWnd's message map sends each handled message to a handler, and most handlers
 * append a line to its log. The fixture creates a new window before each of its tests, so creation
 * messages are already logged when a test body starts; tests that compare the whole list clear it
 * first. Further tests cover reflected notifications, temporary and permanent objects for a
 * handle, destruction, simulated input and the choice from a popup menu.
 */
#include "afxcmn.h"
#include "afxwin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// A window whose handlers write down what reached them.
class CLogWnd : public CWnd {
 public:
  // Entries stand in the order the handlers ran, and most tests compare the whole list, so one
  // stray message makes them fail.
  std::vector<std::string> log;
  BOOL reflectClicks = FALSE;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs) {
    log.push_back("create");
    return CWnd::OnCreate(cs);
  }
  afx_msg void OnSize(UINT, int cx, int cy) { log.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy)); }
  afx_msg void OnLButtonDown(UINT, CPoint p) { log.push_back("down " + std::to_string(p.x) + "," + std::to_string(p.y)); }
  afx_msg void OnChar(UINT ch, UINT, UINT) { log.push_back(std::string("char ") + static_cast<char>(ch)); }
  afx_msg void OnApply() { log.push_back("apply"); }
  afx_msg void OnRange(UINT id) { log.push_back("range " + std::to_string(id)); }
  afx_msg void OnEditChange() { log.push_back("edit changed"); }
  // Returns the sum, so one check covers both parameters and the way back: 2 and 3 must give 5. It
  // logs nothing.
  afx_msg LRESULT OnUser(WPARAM w, LPARAM l) { return static_cast<LRESULT>(w + l); }
  afx_msg void OnClicked(NMHDR* hdr, LRESULT* result) {
    // The 7 stored in *result must come back from SendMessage; a notification that no entry
    // handles gives 0 instead.
    log.push_back("notify " + std::to_string(hdr->idFrom));
    *result = 7;
  }
  afx_msg HBRUSH OnCtlColor(CDC*, CWnd*, UINT nCtlColor) {
    log.push_back("ctlcolor " + std::to_string(nCtlColor));
    // A stock brush belongs to the system, so nobody has to delete it.
    return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
  }
  DECLARE_MESSAGE_MAP()
};

// ON_COMMAND_RANGE includes both ends, so ids 200 to 210 reach OnRange and 211 reaches no handler.
BEGIN_MESSAGE_MAP(CLogWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_LBUTTONDOWN()
  ON_WM_CHAR()
  ON_WM_CTLCOLOR()
  ON_COMMAND(100, OnApply)
  ON_COMMAND_RANGE(200, 210, OnRange)
  ON_EN_CHANGE(300, OnEditChange)
  ON_MESSAGE(WM_USER + 1, OnUser)
  ON_NOTIFY(NM_CLICK, 400, OnClicked)
END_MESSAGE_MAP()

// A button that handles its own click before its parent sees it.
class CSelfButton : public CButton {
 public:
  int clicks = 0;

 protected:
  afx_msg void OnClickedHere() { ++clicks; }
  DECLARE_MESSAGE_MAP()
};

// ON_CONTROL_REFLECT catches the BN_CLICKED that the parent hands back to the button which sent
// it.
BEGIN_MESSAGE_MAP(CSelfButton, CButton)
  ON_CONTROL_REFLECT(BN_CLICKED, OnClickedHere)
END_MESSAGE_MAP()

class CLogWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a valid
    // window. The 300 by 200 rectangle is the size the first test expects in the log.
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "Protokoll", WS_OVERLAPPED | WS_VISIBLE,
                             CRect(0, 0, 300, 200), nullptr, 0));
  }
  CLogWnd wnd;
};
}  // namespace

TEST_F(CLogWndTest, MessagesReachTheHandlersOfTheMap) {
  // Fatal, because the next lines index the log. Just the first and last entries are checked, so
  // others may lie between them.
  ASSERT_GE(wnd.log.size(), 2u);
  EXPECT_EQ(wnd.log[0], "create");
  EXPECT_EQ(wnd.log.back(), "size 300x200");
  EXPECT_EQ(CWnd::FromHandle(wnd.m_hWnd), &wnd);

  wnd.log.clear();
  wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 34));
  wnd.SendMessage(WM_COMMAND, 100);
  wnd.SendMessage(WM_COMMAND, 205);
  wnd.SendMessage(WM_COMMAND, 211);  // outside the range: nobody
  const std::vector<std::string> commands = {"down 12,34", "apply", "range 205"};
  EXPECT_EQ(wnd.log, commands);
  CEdit edit;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &wnd, 300));
  // Creating the child may have logged messages in the parent; they are dropped here.
  wnd.log.clear();
  edit.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 34));  // the edit's own, not the parent's
  // The typed character changes the edit's text, and the EN_CHANGE that follows gives the parent
  // its "edit changed" entry.
  edit.SendMessage(WM_CHAR, 'x');
  EXPECT_EQ(wnd.SendMessage(WM_USER + 1, 2, 3), 5);
  NMHDR hdr{0, 400, NM_CLICK};
  EXPECT_EQ(wnd.SendMessage(WM_NOTIFY, 400, reinterpret_cast<LPARAM>(&hdr)), 7);
  // Id 401 has no ON_NOTIFY entry, so the answer is 0 and the log gains nothing.
  hdr.idFrom = 401;
  EXPECT_EQ(wnd.SendMessage(WM_NOTIFY, 401, reinterpret_cast<LPARAM>(&hdr)), 0);
  // The handler gets the control type, not the message number; for WM_CTLCOLORSTATIC that is
  // CTLCOLOR_STATIC, 6.
  wnd.SendMessage(WM_CTLCOLORSTATIC, 0, 0);
  const std::vector<std::string> expected = {"edit changed", "notify 400", "ctlcolor 6"};
  EXPECT_EQ(wnd.log, expected);
}

TEST_F(CLogWndTest, UnhandledMessagesGoToTheWindowsOwnProcedure) {
  wnd.SetWindowText("Neu");
  CString text;
  wnd.GetWindowText(text);
  EXPECT_EQ(text, "Neu");
  EXPECT_EQ(wnd.SendMessage(WM_GETTEXTLENGTH), 3);
}

TEST_F(CLogWndTest, AControlHandlesItsReflectedNotificationFirst) {
  CSelfButton button;
  // Id 100 is also the parent's ON_COMMAND id, so a click that was not reflected would log
  // "apply".
  ASSERT_TRUE(button.Create("OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(10, 10, 80, 30), &wnd, 100));
  button.Click();
  EXPECT_EQ(button.clicks, 1);
  // The parent's ON_COMMAND(100) did not run: the control took the notification.
  EXPECT_TRUE(std::find(wnd.log.begin(), wnd.log.end(), "apply") == wnd.log.end());
}

TEST_F(CLogWndTest, TemporaryObjectsStandForWindowsNobodyOwns) {
  // Created through the plain API, so no C++ object is attached to this handle yet.
  const HWND child = ::CreateWindowExA(0, "EDIT", "frei", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, wnd.m_hWnd,
                                       static_cast<HMENU>(5), 0, nullptr);
  CWnd* temp = wnd.GetDlgItem(5);
  ASSERT_NE(temp, nullptr);
  EXPECT_EQ(temp->m_hWnd, child);
  EXPECT_EQ(CWnd::FromHandlePermanent(child), nullptr);
  CEdit edit;
  // Subclassing attaches the edit object to the existing window; from then on FromHandle finds it
  // in place of the temporary one.
  ASSERT_TRUE(edit.SubclassDlgItem(5, &wnd));
  EXPECT_EQ(CWnd::FromHandle(child), &edit);
  edit.SetSel(0, -1);
  edit.ReplaceSel("gebunden");
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text, "gebunden");
}

TEST_F(CLogWndTest, DestroyingTheWindowFreesTheObject) {
  // Copied first, because DestroyWindow clears m_hWnd.
  const HWND h = wnd.m_hWnd;
  wnd.DestroyWindow();
  EXPECT_EQ(wnd.m_hWnd, 0u);
  EXPECT_FALSE(::IsWindow(h));
  EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
}

TEST_F(CLogWndTest, TypedKeysPassTheMessageLoopToTheFocusWindow) {
  wnd.SetFocus();
  wnd.log.clear();
  AfxSimulateText("ab");
  AfxSimulateKey('C', TRUE);
  const std::vector<std::string> expected = {"char a", "char b", "char C"};
  EXPECT_EQ(wnd.log, expected);
  wnd.log.clear();
  EXPECT_TRUE(AfxSimulateClick(&wnd, CPoint(5, 6)));
  // Fatal, because front() on an empty vector is undefined.
  ASSERT_FALSE(wnd.log.empty());
  EXPECT_EQ(wnd.log.front(), "down 5,6");
  wnd.EnableWindow(FALSE);
  wnd.log.clear();
  EXPECT_FALSE(AfxSimulateClick(&wnd, CPoint(5, 6)));
  EXPECT_TRUE(wnd.log.empty());
}

TEST(CMenuTest, TrackPopupMenuReturnsTheChosenCommand) {
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  menu.AppendMenu(MF_STRING, 1, "Zeile löschen");
  menu.AppendMenu(MF_STRING, 2, "Zeile kopieren");
  // The chooser stands in for the user's pick. The previous one is kept and put back below, so
  // later tests are not affected.
  PopupMenuChooser old = SetPopupMenuChooser([](HMENU m, HWND) { return FindMenuCommand(m, "Zeile kopieren"); });
  EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, 0, 0, nullptr), 2);
  SetPopupMenuChooser(old);
  CString text;
  menu.GetMenuString(1, text, MF_BYCOMMAND);
  EXPECT_EQ(text, "Zeile löschen");
  const HMENU h = menu.m_hMenu;
  menu.DestroyMenu();
  EXPECT_FALSE(::IsMenu(h));
}
