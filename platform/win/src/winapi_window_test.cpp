/*
 * Tests the win layer's windows, messages, timers and dialogs through the calls a program would
 * make. Window tests share one class whose procedure appends what it receives to a common list,
 * cleared just before the step under test. Dialog tests register a template under a numeric id,
 * build the dialog from it and drive it with hand-made key messages or a callback. Timers are
 * fired by the test, so nothing waits for real time.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct Recorded
{
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};

// Shared by the windows of the recorder class and kept without a handle, so messages to a parent
// and its child mix in order of arrival.
std::vector<Recorded> g_seen;

LRESULT CALLBACK RecordingProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
  // Recorded before the default handling, so that anything it sends in turn lands behind the
  // message that caused it.
  g_seen.push_back(Recorded{msg, wParam, lParam});
  return DefWindowProcA(h, msg, wParam, lParam);
}

// The class outlives a test and its name can be registered once, hence the static flag. A failed
// ASSERT leaves only this helper, with the flag still false, so the calling test goes on.
void RegisterRecorder()
{
  static bool done = false;
  if (done)
    return;
  WNDCLASSA wc{};
  wc.lpfnWndProc = RecordingProc;
  wc.lpszClassName = "OstrelRecorder";
  ASSERT_NE(RegisterClassA(&wc), 0);
  done = true;
}

bool Saw(UINT msg)
{
  for (const Recorded& r : g_seen)
    if (r.msg == msg)
      return true;
  return false;
}

std::string Text(HWND h)
{
  char buffer[256] = {};
  GetWindowTextA(h, buffer, sizeof buffer);
  return buffer;
}
}

TEST(Window, CreationSendsTheCreateMessagesAndKeepsTheState)
{
  RegisterRecorder();
  g_seen.clear();
  const HWND top = CreateWindowExA(0, "OstrelRecorder", "Fenster", WS_OVERLAPPED | WS_VISIBLE, 10, 20, 300, 200, 0, 0,
                                   0, nullptr);
  ASSERT_TRUE(IsWindow(top));
  EXPECT_TRUE(Saw(WM_NCCREATE));
  EXPECT_TRUE(Saw(WM_CREATE));
  EXPECT_TRUE(Saw(WM_SIZE));
  EXPECT_EQ(Text(top), "Fenster");

  // For a child the menu argument carries the control id, which GetDlgItem looks up; 5, 6 count
  // from the parent's client area.
  const HWND child = CreateWindowExA(WS_EX_CLIENTEDGE, "OstrelRecorder", "Kind", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 5, 6,
                                     100, 50, top, static_cast<HMENU>(42), 0, nullptr);
  ASSERT_TRUE(IsWindow(child));
  EXPECT_EQ(GetParent(child), top);
  EXPECT_EQ(GetDlgItem(top, 42), child);
  EXPECT_EQ(GetDlgCtrlID(child), 42);
  RECT rc;
  GetClientRect(child, &rc);
  // The client edge takes 2 pixels on every side.
  EXPECT_EQ(rc.right, 96);
  EXPECT_EQ(rc.bottom, 46);
  POINT p{0, 0};
  ClientToScreen(child, &p);
  EXPECT_EQ(p.x, 10 + 5 + 2); // no frame on the plain top-level window
  EXPECT_EQ(p.y, 20 + 6 + 2);

  EnableWindow(child, FALSE);
  EXPECT_FALSE(IsWindowEnabled(child));
  // Only the parent is hidden: IsWindowVisible also asks the ancestors, so the child reports
  // hidden too.
  ShowWindow(top, SW_HIDE);
  EXPECT_FALSE(IsWindowVisible(child));

  g_seen.clear();
  DestroyWindow(top);
  EXPECT_FALSE(IsWindow(child));
  EXPECT_TRUE(Saw(WM_DESTROY));
  EXPECT_TRUE(Saw(WM_NCDESTROY));
}

TEST(Window, FocusMovesWithKillAndSetFocusMessages)
{
  RegisterRecorder();
  const HWND top = CreateWindowExA(0, "OstrelRecorder", "", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 100, 100, 0, 0, 0, nullptr);
  const HWND a = CreateWindowExA(0, "OstrelRecorder", "a", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, top, 0, 0, nullptr);
  const HWND b = CreateWindowExA(0, "OstrelRecorder", "b", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, top, 0, 0, nullptr);
  SetFocus(a);
  // Drops the creation messages and the first focus change, so that exactly the pair for a to b
  // remains: the loser hears first and is told the winner, then the reverse.
  g_seen.clear();
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(GetFocus(), b);
  ASSERT_EQ(g_seen.size(), 2u);
  EXPECT_EQ(g_seen[0].msg, static_cast<UINT>(WM_KILLFOCUS));
  EXPECT_EQ(g_seen[0].wParam, static_cast<WPARAM>(b));
  EXPECT_EQ(g_seen[1].msg, static_cast<UINT>(WM_SETFOCUS));
  EXPECT_EQ(g_seen[1].wParam, static_cast<WPARAM>(a));
  DestroyWindow(top);
  EXPECT_EQ(GetFocus(), 0u);
}

TEST(Window, PostedMessagesWaitForTheMessageLoop)
{
  RegisterRecorder();
  const HWND w = CreateWindowExA(0, "OstrelRecorder", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
  g_seen.clear();
  PostMessageA(w, WM_USER + 7, 1, 2);
  EXPECT_FALSE(Saw(WM_USER + 7));
  MSG msg;
  // PeekMessage ends the loop once the queue is empty.
  while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE))
    DispatchMessageA(&msg);
  ASSERT_TRUE(Saw(WM_USER + 7));
  // Nothing will ever arrive from outside: GetMessage answers as WM_QUIT would.
  EXPECT_FALSE(GetMessageA(&msg, 0, 0, 0));
  DestroyWindow(w);
}

TEST(Window, TimersFireWhenATestSaysSo)
{
  RegisterRecorder();
  const HWND w = CreateWindowExA(0, "OstrelRecorder", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
  EXPECT_EQ(SetTimer(w, 5, 250, nullptr), 5u);
  EXPECT_EQ(TimerInterval(w, 5), 250u);
  g_seen.clear();
  // FireTimer reaches the procedure without a message loop and without the 250 ms passing; for a
  // killed timer it reports FALSE.
  EXPECT_TRUE(FireTimer(w, 5));
  ASSERT_EQ(g_seen.size(), 1u);
  EXPECT_EQ(g_seen[0].msg, static_cast<UINT>(WM_TIMER));
  EXPECT_EQ(g_seen[0].wParam, 5u);
  KillTimer(w, 5);
  EXPECT_FALSE(FireTimer(w, 5));
  DestroyWindow(w);
}

namespace
{
// Must differ from 29002, which another test registers, and from 29999, which has to stay
// unregistered.
const UINT kTestDialog = 29001;

// The text set at WM_INITDIALOG shows that the message arrived, as the template leaves the edit
// empty. The id of the pressed button becomes the dialog's result.
INT_PTR CALLBACK TestDialogProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
  (void)lParam;
  if (msg == WM_INITDIALOG)
  {
    SetDlgItemTextA(h, 1001, "Anfang");
    return TRUE;
  }
  if (msg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL))
  {
    EndDialog(h, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

void RegisterTestDialog()
{
  DialogTemplate t;
  t.id = kTestDialog;
  t.caption = "Prüfdialog";
  t.cx = 200;
  t.cy = 100;
  // The order of the items is the tab order the tests expect; the STATIC has no WS_TABSTOP and is
  // passed over.
  t.items = {
      {"EDIT", "", 1001, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 10, 10, 100, 12},
      {"STATIC", "", 1002, 0, 10, 30, 100, 8},
      {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 40, 70, 50, 14},
      {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 100, 70, 50, 14},
  };
  RegisterDialogTemplate(t);
}
}

TEST(Dialog, TemplatesBuildTheControlsInDialogUnits)
{
  RegisterTestDialog();
  const HWND dlg = CreateDialogParamA(0, MAKEINTRESOURCEA(kTestDialog), 0, TestDialogProc, 0);
  ASSERT_TRUE(IsWindow(dlg));
  EXPECT_EQ(Text(dlg), "Prüfdialog");
  const HWND edit = GetDlgItem(dlg, 1001);
  EXPECT_EQ(Text(edit), "Anfang");
  // MS Shell Dlg 8 has base units 6 × 13 in the font table: 10 × 6 / 4 = 15, 10 × 13 / 8 = 16.
  RECT r;
  GetWindowRect(edit, &r);
  // GetWindowRect answers in screen coordinates, so the dialog's client origin is taken off before
  // comparing.
  POINT origin{0, 0};
  ClientToScreen(dlg, &origin);
  EXPECT_EQ(r.left - origin.x, 15);
  EXPECT_EQ(r.top - origin.y, 16);
  EXPECT_EQ(r.right - r.left, 150);
  RECT client;
  GetClientRect(dlg, &client);
  EXPECT_EQ(client.right, 300);
  // 100 × 13 / 8 is 162.5, cut to 162.
  EXPECT_EQ(client.bottom, 162);
  // WM_INITDIALOG answered TRUE: the first tab stop has the focus.
  EXPECT_EQ(GetFocus(), edit);
  DestroyWindow(dlg);
}

TEST(Dialog, TabWalksTheTabStopsAndEnterPressesTheDefaultButton)
{
  RegisterTestDialog();
  const HWND dlg = CreateDialogParamA(0, MAKEINTRESOURCEA(kTestDialog), 0, TestDialogProc, 0);
  const HWND edit = GetDlgItem(dlg, 1001), ok = GetDlgItem(dlg, IDOK), cancel = GetDlgItem(dlg, IDCANCEL);
  EXPECT_EQ(GetNextDlgTabItem(dlg, edit, FALSE), ok);
  // The walk wraps at both ends: forward from the last stop to the edit, backward from the edit to
  // the last.
  EXPECT_EQ(GetNextDlgTabItem(dlg, cancel, FALSE), edit);
  EXPECT_EQ(GetNextDlgTabItem(dlg, edit, TRUE), cancel);
  EnableWindow(ok, FALSE);
  EXPECT_EQ(GetNextDlgTabItem(dlg, edit, FALSE), cancel);
  EnableWindow(ok, TRUE);

  // Starts from the focus that WM_INITDIALOG left on the edit.
  MSG tab{edit, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
  EXPECT_TRUE(IsDialogMessageA(dlg, &tab));
  EXPECT_EQ(GetFocus(), ok);
  MSG enter{ok, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
  IsDialogMessageA(dlg, &enter);
  INT_PTR result = 0;
  // A modeless dialog has no call that returns its result, so it is asked for here, before the
  // window is destroyed.
  EXPECT_TRUE(IsDialogEnded(dlg, &result));
  EXPECT_EQ(result, IDOK);
  DestroyWindow(dlg);
}

TEST(Dialog, AModalDialogEndsAsTheAnswererSaysOrAsCancel)
{
  RegisterTestDialog();
  ClearMessageLog();
  // With no answerer set the modal call must not wait for a user: it returns IDCANCEL and logs a
  // line with the caption.
  EXPECT_EQ(DialogBoxParamA(0, MAKEINTRESOURCEA(kTestDialog), 0, TestDialogProc, 0), IDCANCEL);
  const auto log = GetMessageLogLines();
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.back().find("Prüfdialog"), std::string::npos);

  std::string seen;
  DialogAnswerer old = SetDialogAnswerer([&](HWND dlg) -> INT_PTR {
    seen = Text(GetDlgItem(dlg, 1001));
    SendMessageA(GetDlgItem(dlg, IDOK), BM_CLICK, 0, 0);
    // The click has already ended the dialog with IDOK, and that result stands over this 0.
    return 0;
  });
  EXPECT_EQ(DialogBoxParamA(0, MAKEINTRESOURCEA(kTestDialog), 0, TestDialogProc, 0), IDOK);
  EXPECT_EQ(seen, "Anfang");
  // The lambda refers to the local string, so it must be replaced before the test returns.
  SetDialogAnswerer(old);
  EXPECT_EQ(DialogBoxParamA(0, MAKEINTRESOURCEA(29999), 0, TestDialogProc, 0), -1);
}

TEST(Dialog, AControlOfAnUnknownClassFailsTheDialog)
{
  DialogTemplate t;
  t.id = 29002;
  t.items = {{"NoSuchClass", "", 1, 0, 0, 0, 10, 10}};
  RegisterDialogTemplate(t);
  // Compared with the count before, not with zero: the dialog window itself must not stay behind
  // when one of its controls fails.
  const int before = CountWindows();
  ClearMessageLog();
  EXPECT_EQ(CreateDialogParamA(0, MAKEINTRESOURCEA(29002), 0, TestDialogProc, 0), 0u);
  EXPECT_EQ(CountWindows(), before);
  EXPECT_FALSE(GetMessageLogLines().empty());
}
