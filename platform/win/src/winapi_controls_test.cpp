/*
 * Exercises the edit, button, combo box, list box, tooltip and rich edit controls by sending them
 * messages and checking what they answer. The fixture gives each test a fresh parent window, in
 * which the test creates its controls. Notifications travel from a control to the parent's window
 * procedure, which records commands in a global list; the tests search that list, and it is
 * emptied before each test body runs. The same procedure answers the tooltip's request for a text.
 * Rich edit content arrives through a stream callback that reads from a string in memory.
 */
#include <commctrl.h>
#include <richedit.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
struct Notification
{
  int id;
  UINT code;
};

std::vector<Notification> g_commands;
// ParentProc hands out a pointer into this string, so it must stay unchanged while a tooltip may
// still read it.
std::string g_tipText = "Hilfe";

LRESULT CALLBACK ParentProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
  // The low word of wParam is the control id and the high word the notification code.
  if (msg == WM_COMMAND)
    g_commands.push_back(Notification{LOWORD(wParam), HIWORD(wParam)});
  if (msg == WM_NOTIFY)
  {
    NMHDR* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (hdr->code == TTN_GETDISPINFOA)
    {
      auto* info = reinterpret_cast<NMTTDISPINFOA*>(lParam);
      info->lpszText = const_cast<char*>(g_tipText.c_str());
    }
  }
  return DefWindowProcA(h, msg, wParam, lParam);
}

class Controls : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Every test gets a new fixture object, but a class name can be registered only once per
    // process, hence the static flag.
    static bool registered = false;
    if (!registered)
    {
      WNDCLASSA wc{};
      wc.lpfnWndProc = ParentProc;
      wc.lpszClassName = "OstrelControlParent";
      RegisterClassA(&wc);
      registered = true;
    }
    parent = CreateWindowExA(0, "OstrelControlParent", "", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 400, 300, 0, 0, 0, nullptr);
    // Drops entries left by the previous test, so that Got cannot match a stale notification.
    g_commands.clear();
  }
  // Destroying the parent also destroys its child controls and the tooltip it owns, so tests need
  // no cleanup of their own.
  void TearDown() override { DestroyWindow(parent); }

  // For a child window the menu argument carries the control id, the same number that Got later
  // looks for.
  HWND Make(const char* cls, DWORD style, int id, const char* text = "")
  {
    return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, 10, 10, 120, 24, parent,
                           static_cast<HMENU>(static_cast<UINT>(id)), 0, nullptr);
  }

  bool Got(int id, UINT code) const
  {
    for (const Notification& n : g_commands)
      if (n.id == id && n.code == code)
        return true;
    return false;
  }

  static std::string Text(HWND h)
  {
    char buffer[256] = {};
    GetWindowTextA(h, buffer, sizeof buffer);
    return buffer;
  }

  // Sends straight to the window procedure, so neither focus nor a message loop is needed. The
  // cast keeps bytes above 0x7F from being sign-extended in wParam.
  static void Type(HWND h, const std::string& text)
  {
    for (char c : text)
      SendMessageA(h, WM_CHAR, static_cast<unsigned char>(c), 0);
  }

  HWND parent = 0;
};
}

TEST_F(Controls, EditTakesTypedTextAndReportsTheChange)
{
  const HWND edit = Make("EDIT", ES_AUTOHSCROLL, 7);
  Type(edit, "2,5");
  EXPECT_EQ(Text(edit), "2,5");
  EXPECT_TRUE(Got(7, EN_CHANGE));
  EXPECT_TRUE(SendMessageA(edit, EM_GETMODIFY, 0, 0));
  SendMessageA(edit, WM_CHAR, '\b', 0);
  EXPECT_EQ(Text(edit), "2,");
  // 0 to -1 selects the whole text, so the next typed character replaces "2," instead of being
  // appended.
  SendMessageA(edit, EM_SETSEL, 0, -1);
  Type(edit, "x");
  EXPECT_EQ(Text(edit), "x");
  // The limit counts the whole text: after "x" there is room for "y" and "z", and "w" is dropped.
  SendMessageA(edit, EM_LIMITTEXT, 3, 0);
  Type(edit, "yzw");
  EXPECT_EQ(Text(edit), "xyz");
  SendMessageA(edit, EM_SETREADONLY, TRUE, 0);
  Type(edit, "q");
  EXPECT_EQ(Text(edit), "xyz");
}

TEST_F(Controls, EditPositionsCountCharactersNotBytes)
{
  const HWND edit = Make("EDIT", 0, 8, "Höhe");
  // Selects just the "ö". Were positions bytes, a multi-byte "ö" would be cut apart and the result
  // would not be "Hoehe".
  SendMessageA(edit, EM_SETSEL, 1, 2);
  SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("oe"));
  EXPECT_EQ(Text(edit), "Hoehe");
}

TEST_F(Controls, AutomaticRadioButtonsOfAGroupTurnEachOtherOff)
{
  const HWND a = Make("BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, 11, "a");
  const HWND b = Make("BUTTON", BS_AUTORADIOBUTTON, 12, "b");
  const HWND c = Make("BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, 13, "c"); // starts the next group
  // Checked beforehand, so that the clicks on a and b can be seen to leave the next group alone.
  SendMessageA(c, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(a, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageA(a, BM_GETCHECK, 0, 0), BST_CHECKED);
  SendMessageA(b, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageA(a, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageA(b, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(c, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_TRUE(Got(12, BN_CLICKED));

  const HWND check = Make("BUTTON", BS_AUTOCHECKBOX, 14, "c");
  SendMessageA(check, WM_KEYDOWN, VK_SPACE, 0);
  SendMessageA(check, WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);
  // An enabled box would be toggled off by the click; staying checked shows that the disabled one
  // ignores it.
  EnableWindow(check, FALSE);
  SendMessageA(check, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(Controls, DropDownListSelectsOnlyItsItems)
{
  const HWND combo = Make("COMBOBOX", CBS_DROPDOWNLIST, 21);
  for (const char* s : {"Nadelholz", "Laubholz", "Brettschichtholz"})
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR);
  // This style has no edit field, so a text cannot be set freely.
  EXPECT_EQ(SendMessageA(combo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Stahl")), CB_ERR);
  EXPECT_EQ(Text(combo), "");
  EXPECT_TRUE(ChooseComboItem(combo, 1));
  EXPECT_EQ(Text(combo), "Laubholz");
  EXPECT_TRUE(Got(21, CBN_SELCHANGE));
  EXPECT_TRUE(Got(21, CBN_SELENDOK));
  EXPECT_TRUE(Got(21, CBN_CLOSEUP));
  // -1 starts the search at the first item; the match ignores case but needs the whole string.
  EXPECT_EQ(SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("laubholz")), 1);
  // Index 5 is past the three items, which yields CB_ERR and also clears the selection made above.
  EXPECT_EQ(SendMessageA(combo, CB_SETCURSEL, 5, 0), CB_ERR);
  EXPECT_EQ(Text(combo), "");
}

TEST_F(Controls, DropDownComboTakesTypedTextInItsEditField)
{
  const HWND combo = Make("COMBOBOX", CBS_DROPDOWN, 22);
  SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("C24"));
  // The combo box passes the focus on to its inner edit field, which is how the test gets hold of
  // that window.
  SetFocus(combo);
  const HWND edit = GetFocus();
  ASSERT_NE(edit, combo);
  EXPECT_EQ(GetParent(edit), combo);
  Type(edit, "GL28h");
  EXPECT_EQ(Text(combo), "GL28h");
  EXPECT_TRUE(Got(22, CBN_EDITCHANGE));
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
  EXPECT_EQ(Text(combo), "C24");
  SendMessageA(edit, WM_KEYDOWN, VK_F4, 0);
  EXPECT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
}

TEST_F(Controls, ListBoxKeepsItemsSortedAndSelects)
{
  const HWND list = Make("LISTBOX", LBS_SORT | LBS_NOTIFY, 31);
  // Sorted without regard to case this gives a, b, C. Plain byte order would put "C" first and "a"
  // at index 1.
  for (const char* s : {"b", "C", "a"})
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  char text[8] = {};
  SendMessageA(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "b");
  // The first item is 13 pixels high in the default font; y = 15 hits the second.
  SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 15));
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1);
  EXPECT_TRUE(Got(31, LBN_SELCHANGE));
  SendMessageA(list, WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 2);
}

TEST_F(Controls, ToolTipAsksItsOwnerForACallbackText)
{
  const HWND tip = CreateWindowExA(0, TOOLTIPS_CLASSA, "", WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0, parent, 0, 0, nullptr);
  const HWND button = Make("BUTTON", 0, 41, "?");
  TOOLINFOA ti{};
  ti.cbSize = sizeof ti;
  ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  ti.hwnd = parent;
  ti.uId = button;
  // Makes the control ask the parent with TTN_GETDISPINFOA each time, which ParentProc answers
  // from g_tipText.
  ti.lpszText = LPSTR_TEXTCALLBACKA;
  EXPECT_TRUE(SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti)));
  EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
  EXPECT_EQ(GetToolTipText(tip, parent, button), "Hilfe");
  ti.lpszText = const_cast<char*>("Fester Text");
  SendMessageA(tip, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&ti));
  EXPECT_EQ(GetToolTipText(tip, parent, button), "Fester Text");
  EXPECT_EQ(GetToolTipText(tip, parent, 999), "");
}

namespace
{
struct Source
{
  std::string data;
  std::size_t at = 0;
};

// Hands over at most cb bytes per call and advances the position. Once the data is used up it
// reports 0 bytes, which ends the stream.
DWORD CALLBACK ReadSource(std::uintptr_t cookie, LPBYTE buffer, LONG cb, LONG* pcb)
{
  Source* s = reinterpret_cast<Source*>(cookie);
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(cb), s->data.size() - s->at);
  std::memcpy(buffer, s->data.data() + s->at, n);
  s->at += n;
  *pcb = static_cast<LONG>(n);
  return 0;
}
}

TEST_F(Controls, RichEditReadsTheStreamedRtfIntoItsTextAndFormats)
{
  const HWND rich = Make(RICHEDIT_CLASSA, ES_MULTILINE | ES_READONLY, 51);
  Source src{"{\\rtf1\\ansi{\\fonttbl{\\f0 Tahoma;}}{\\colortbl;\\red0\\green0\\blue0;}\\plain\\f0\\fs16 a\\sub "
             "\\fs20 i\\nosupersub\\fs16  x\\'e4\\par }"};
  // The cookie is the address of src, which must live until EM_STREAMIN returns.
  EDITSTREAM es{reinterpret_cast<std::uintptr_t>(&src), 0, ReadSource};
  SendMessageA(rich, EM_STREAMIN, SF_RTF | SFF_SELECTION, reinterpret_cast<LPARAM>(&es));
  // Of the two spaces before the x, the first only ends the control word and the second is text.
  EXPECT_EQ(Text(rich), "ai xä");
  // The control writes what it read in its own words.
  const std::string rtf = GetRichEditRtf(rich);
  EXPECT_NE(rtf.find("{\\f0\\fnil\\fcharset0 Tahoma;}"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\f0\\fs16 a\\fs20\\sub i\\fs16\\nosupersub  x\\'e4\\par\r\n"), std::string::npos) << rtf;
}
