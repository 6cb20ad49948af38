/*
 * Drives a toolbar inside a dialog and checks its layout, commands, check states, tooltips and
 * docking. The dialog template and the toolbar resource are registered in memory by the host's
 * constructor, so both exist before the fixture creates the windows. Tests then click through
 * simulated input or send toolbar messages, and read the outcome from the bar or from the host,
 * which records each command id.
 */
#include "afxext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
enum : UINT { IDD_BARHOST = 31120, IDR_BAR = 31121, IDC_BODY = 1201 };

class CBarHost : public CDialog {
 public:
  CBarHost() : CDialog(IDD_BARHOST) {
    DialogTemplate t;
    t.id = IDD_BARHOST;
    t.style = WS_POPUP | WS_VISIBLE | DS_SETFONT;
    t.cx = 300;
    t.cy = 200;
    t.items = {{"EDIT", "", IDC_BODY, WS_BORDER, 5, 50, 100, 40}};
    RegisterDialogTemplate(t);
    AfxRegisterToolBarResource(IDR_BAR, 16, 15, {ID_SEPARATOR, 101, 102, ID_SEPARATOR, 103});
  }
  std::vector<UINT> commands;
  CString tipText = "Fett";

 protected:
  // Records the id before the base class routes it, so a command without a handler is still seen.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    commands.push_back(LOWORD(wParam));
    return CDialog::OnCommand(wParam, lParam);
  }
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override {
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    // Only button 102 gets an answer here; other requests go on to the base class.
    if (hdr->code == TTN_NEEDTEXTA && hdr->idFrom == 102) {
      strcpy(reinterpret_cast<NMTTDISPINFOA*>(lParam)->szText, tipText);
      return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
  }
};

class ToolBar : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.Create(IDD_BARHOST));
    ASSERT_TRUE(bar.CreateEx(&host, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP));
    ASSERT_TRUE(bar.LoadToolBar(IDR_BAR));
    bar.SetBarStyle(bar.GetBarStyle() | CBRS_TOOLTIPS);
  }
  void TearDown() override { host.DestroyWindow(); }
  // AfxSimulateClick pumps the queue, so a command caused by the click is already in host.commands
  // on return.
  BOOL ClickButton(UINT id) {
    CRect rc;
    bar.GetItemRect(bar.CommandToIndex(id), &rc);
    return AfxSimulateClick(&bar, rc.CenterPoint());
  }
  CBarHost host;
  CToolBar bar;
};
}  // namespace

// Buttons of 16 x 15 images are 23 x 22 pixels, separators 8 wide, left to right.
TEST_F(ToolBar, ButtonsOfTheResourceAreLaidOutLeftToRight) {
  ASSERT_EQ(bar.GetCount(), 5);
  EXPECT_EQ(bar.CommandToIndex(103), 4);
  EXPECT_EQ(bar.CommandToIndex(999), -1);
  CRect rc;
  bar.GetItemRect(4, &rc);
  // Separators count as items: index 4 starts after 8 + 23 + 23 + 8 = 62 pixels.
  EXPECT_EQ(rc.left, 8 + 23 + 23 + 8);
  EXPECT_EQ(rc.Width(), 23);
  EXPECT_EQ(rc.Height(), 22);
  // The bar has items 0 to 4, so index 7 must give an empty rectangle.
  bar.GetItemRect(7, &rc);
  EXPECT_TRUE(rc.IsRectNull());
}

TEST_F(ToolBar, CheckButtonsToggleAndAnswerTheirMessages) {
  bar.SetButtonStyle(bar.CommandToIndex(101), TBBS_CHECKBOX);
  ASSERT_TRUE(ClickButton(101));
  EXPECT_EQ(host.commands, std::vector<UINT>{101});
  EXPECT_TRUE(bar.SendMessage(TB_ISBUTTONCHECKED, 101));
  ClickButton(101);
  EXPECT_FALSE(bar.SendMessage(TB_ISBUTTONCHECKED, 101));
  // Sets the state without a click, so no command is sent; the list checked at the end proves it.
  bar.SendMessage(TB_CHECKBUTTON, 101, MAKELONG(TRUE, 0));
  EXPECT_TRUE(bar.IsButtonChecked(101));
  // A plain button sends its command and stays unchecked; a disabled one sends nothing.
  ClickButton(103);
  EXPECT_FALSE(bar.IsButtonChecked(103));
  bar.SendMessage(TB_ENABLEBUTTON, 103, MAKELONG(FALSE, 0));
  EXPECT_FALSE(bar.IsButtonEnabled(103));
  ClickButton(103);
  // Two clicks on 101 and the first one on 103; the click on the disabled button adds nothing.
  EXPECT_EQ(host.commands, (std::vector<UINT>{101, 101, 103}));
}

// A button turned into a separator of a width holds a control: the buttons behind it move.
TEST_F(ToolBar, ButtonBecomesSeparatorOfAWidth) {
  const int i = bar.CommandToIndex(102);
  bar.SetButtonInfo(i, 102, TBBS_SEPARATOR, 90);
  CRect rc;
  bar.GetItemRect(i, &rc);
  EXPECT_EQ(rc.Width(), 90);
  bar.GetItemRect(4, &rc);
  // The left edge is now 129 instead of 62, because item 2 grew from 23 to 90 pixels.
  EXPECT_EQ(rc.left, 8 + 23 + 90 + 8);
  // The separator keeps its command id, so it can still be found by it.
  EXPECT_EQ(bar.CommandToIndex(102), i);
}

TEST_F(ToolBar, ToolTipsComeFromTheOwner) {
  EXPECT_EQ(std::string(bar.GetButtonToolTip(102)), "Fett");
  EXPECT_EQ(std::string(bar.GetButtonToolTip(101)), "");
  // Replaces the whole style, which drops CBRS_TOOLTIPS and so silences the tip for 102.
  bar.SetBarStyle(CBRS_ALIGN_TOP);
  EXPECT_EQ(std::string(bar.GetButtonToolTip(102)), "");
}

// Top bars stack from the top over the full width; the left-over child gets the rest.
TEST_F(ToolBar, RepositionBarsStacksTheBars) {
  CToolBar second;
  ASSERT_TRUE(second.CreateEx(&host));
  second.LoadToolBar(IDR_BAR);
  host.RepositionBars(AFX_IDW_CONTROLBAR_FIRST, AFX_IDW_CONTROLBAR_LAST, IDC_BODY);
  CRect client, first, next, body;
  host.GetClientRect(&client);
  bar.GetWindowRect(&first);
  second.GetWindowRect(&next);
  host.ScreenToClient(&first);
  host.ScreenToClient(&next);
  EXPECT_EQ(first.top, 0);
  EXPECT_EQ(first.Width(), client.Width());
  EXPECT_EQ(next.top, first.bottom);
  host.GetDlgItem(IDC_BODY)->GetWindowRect(&body);
  host.ScreenToClient(&body);
  EXPECT_EQ(body.top, next.bottom);
  EXPECT_EQ(body.bottom, client.bottom);
}

// Needs no host window, as both calls must fail before a bar exists.
TEST(ToolBarResource, UnknownResourceIsRefused) {
  CToolBar bar;
  EXPECT_FALSE(bar.LoadToolBar(31999));
  EXPECT_FALSE(bar.CreateEx(nullptr));
}
