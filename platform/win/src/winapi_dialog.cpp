// The dialog manager without a screen: dialogs built from templates declared in code, the dialog
// window procedure, modal dialogs answered by a test's stand-in (or ended as Cancel), keyboard
// navigation between the controls (Tab, arrows in groups, Enter and Escape) and dialog units.
#include "winapi_window_internal.h"
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

using namespace winlayer;

namespace
{
// Created on first use and never deleted, so it stays usable while other static objects are built
// or destroyed.
DialogAnswerer& Answerer()
{
  static auto* answerer = new DialogAnswerer;
  return *answerer;
}

// A registered template with copies of the texts it points to, so that a template built on the fly
// can go.
struct KeptTemplate
{
  DialogTemplate t;
  // Holds the caption, the font face, then class name and text of each item in turn. The pointers
  // in t refer to these strings, so a plain copy of the struct would still point into the
  // original.
  std::vector<std::string> texts;
};

// Map nodes do not move, so a pointer to one template stays valid while others are registered.
std::map<UINT, KeptTemplate>& Kept()
{
  static auto* kept = new std::map<UINT, KeptTemplate>;
  return *kept;
}

// Looks at the control's own style bits, not at its parents, so it gives a useful answer while the
// dialog is still hidden. WS_TABSTOP is not asked for here, because arrow keys may reach controls
// without it.
bool IsTabCandidate(HWND h)
{
  const Window* w = Find(h);
  return w && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
}

// The controls of a dialog in tab order; child dialogs that hold controls of their own
// (WS_EX_CONTROLPARENT) are walked into.
void CollectControls(HWND parent, std::vector<HWND>& out)
{
  const Window* w = Find(parent);
  if (!w)
    return;
  for (HWND c : w->children)
  {
    const Window* cw = Find(c);
    if (!cw)
      continue;
    // The container itself is never listed, only what it holds. If it is hidden or disabled, its
    // whole subtree is left out.
    if (cw->exStyle & WS_EX_CONTROLPARENT)
    {
      if (IsTabCandidate(c))
        CollectControls(c, out);
    }
    else
      out.push_back(c);
  }
}

// The width is the average over the 52 letters, rounded to the nearest pixel: a total of 338 gives
// 338 / 26 = 13 and (13 + 1) / 2 = 7. The height is that of the font.
SIZE BaseUnitsOfFont(const LOGFONTA& lf)
{
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  const int width = FontTableTextWidth(lf, alphabet, 52);
  const TEXTMETRICA tm = FontTableMetrics(lf);
  return SIZE{(width / 26 + 1) / 2, tm.tmHeight};
}

LOGFONTA DialogLogFont(const char* face, int pointSize)
{
  LOGFONTA lf{};
  // Converts points to pixels at 96 dpi, with 36 added to round: 8 points give (768 + 36) / 72 =
  // 11. The negative sign asks for character height rather than cell height.
  lf.lfHeight = -((pointSize * 96 + 36) / 72);
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  // Copies one byte less than the field holds; the zeroed struct supplies the terminator for long
  // names.
  std::strncpy(lf.lfFaceName, face && *face ? face : "MS Shell Dlg", LF_FACESIZE - 1);
  return lf;
}

// Horizontal units are a quarter of the base width, vertical ones an eighth of the base height.
// Right and bottom are scaled from the sum, so neighbouring items share an edge: with base width
// 6, x = 1 and cx = 1 give left 1 and right 3, although one unit alone would give 1.
RECT ToPixels(SIZE base, int x, int y, int cx, int cy)
{
  return RECT{x * base.cx / 4, y * base.cy / 8, (x + cx) * base.cx / 4, (y + cy) * base.cy / 8};
}

void LogDialog(HWND hDlg, const char* what)
{
  char caption[256] = {};
  GetWindowTextA(hDlg, caption, sizeof caption);
  WriteMessageLog("Dialog", (std::string(caption) + ": " + what).c_str());
}
}

// Keeps a deep copy under the template's id, replacing an earlier one with the same id. Missing
// texts get defaults: an empty caption or item text, "MS Shell Dlg" as face and STATIC as class.
void RegisterDialogTemplate(const DialogTemplate& dialogTemplate)
{
  KeptTemplate k;
  k.t = dialogTemplate;
  k.texts.reserve(2 + 2 * dialogTemplate.items.size());
  k.texts.emplace_back(dialogTemplate.caption ? dialogTemplate.caption : "");
  k.texts.emplace_back(dialogTemplate.fontFace ? dialogTemplate.fontFace : "MS Shell Dlg");
  for (const DialogItemTemplate& item : dialogTemplate.items)
  {
    k.texts.emplace_back(item.className ? item.className : "STATIC");
    k.texts.emplace_back(item.text ? item.text : "");
  }
  KeptTemplate& stored = Kept()[dialogTemplate.id] = std::move(k);
  // The pointers are set only now, from the strings in their final place. Until here they still
  // refer to the caller's texts, which may vanish after the call.
  stored.t.caption = stored.texts[0].c_str();
  stored.t.fontFace = stored.texts[1].c_str();
  for (std::size_t i = 0; i < stored.t.items.size(); ++i)
  {
    // Item 0 uses texts 2 and 3, item 1 uses 4 and 5, matching the order in which they were added.
    stored.t.items[i].className = stored.texts[2 + 2 * i].c_str();
    stored.t.items[i].text = stored.texts[3 + 2 * i].c_str();
  }
}

// The result belongs to the registry and is null for an unknown id. Registering the same id again
// changes what it points to.
const DialogTemplate* FindDialogTemplate(UINT id)
{
  auto it = Kept().find(id);
  return it == Kept().end() ? nullptr : &it->second.t;
}

SIZE DialogBaseUnitsOf(const char* fontFace, int pointSize)
{
  return BaseUnitsOfFont(DialogLogFont(fontFace, pointSize));
}

HWND winlayer::CreateControl(const char* className, const char* text, DWORD style, DWORD exStyle, int x, int y,
                             int cx, int cy, HWND parent, int id)
{
  return CreateWindowExA(exStyle, className, text, style | WS_CHILD, x, y, cx, cy, parent,
                         static_cast<HMENU>(static_cast<UINT>(id)), 0, nullptr);
}

// Builds the window, then its controls in template order, then runs WM_INITDIALOG, sets the focus
// and finally shows the dialog. Any message sent on the way may destroy the dialog, so it is
// looked up again instead of keeping the Window pointer; 0 is returned if it is gone.
HWND CreateDialogFromTemplate(const DialogTemplate& t, HWND parent, DLGPROC proc, LPARAM init)
{
  const LOGFONTA lf = DialogLogFont(t.fontFace, t.pointSize);
  const SIZE base = BaseUnitsOfFont(lf);
  RECT rc = ToPixels(base, t.x, t.y, t.cx, t.cy);
  // Kept hidden until the controls exist and WM_INITDIALOG has run; the template's own flag is
  // consulted again at the end.
  const DWORD style = t.style & ~WS_VISIBLE;
  DWORD exStyle = t.exStyle;
  // Lets CollectControls walk into this dialog when it sits inside another one.
  if (t.style & DS_CONTROL)
    exStyle |= WS_EX_CONTROLPARENT;
  // The template size describes the client area, so the frame and caption are added around it.
  RECT frame{0, 0, rc.right - rc.left, rc.bottom - rc.top};
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  const HWND hDlg = CreateWindowExA(exStyle, OSTREL_DIALOG_CLASS, t.caption, style, rc.left, rc.top,
                                    frame.right - frame.left, frame.bottom - frame.top, parent, 0, 0, nullptr);
  Window* d = Find(hDlg);
  if (!d)
  {
    WriteMessageLog("Dialog", (std::string("the dialog could not be created: ") + (t.caption ? t.caption : "")).c_str());
    return 0;
  }
  d->isDialog = true;
  // Set only after the window exists, so messages sent during its creation do not reach the dialog
  // procedure.
  d->dlgProc = proc;
  d->baseUnits = base;
  d->dialogFont = CreateFontIndirectA(&lf);
  SendMessageA(hDlg, WM_SETFONT, d->dialogFont, FALSE);
  for (const DialogItemTemplate& item : t.items)
  {
    const RECT r = ToPixels(base, item.x, item.y, item.cx, item.cy);
    DWORD itemStyle = item.style | WS_CHILD;
    if (!item.hidden)
      itemStyle |= WS_VISIBLE;
    const HWND c = CreateControl(item.className, item.text, itemStyle, item.exStyle, r.left, r.top, r.right - r.left,
                                 r.bottom - r.top, hDlg, item.id);
    if (!c)
    {
      WriteMessageLog("Dialog", (std::string("the control ") + std::to_string(item.id) + " of class " +
                                 (item.className ? item.className : "") + " could not be created")
                                    .c_str());
      // One failed control fails the whole dialog; the controls made so far go with it.
      DestroyWindow(hDlg);
      return 0;
    }
    if (const Window* dw = Find(hDlg))
      SendMessageA(c, WM_SETFONT, dw->dialogFont, FALSE);
    // The low four bits hold the button type. Other classes use the same bits for other styles, so
    // the class has to be checked too. If several items qualify, the last one wins.
    if ((item.style & 0x0F) == BS_DEFPUSHBUTTON && std::string(item.className ? item.className : "") == "BUTTON")
      if (Window* dw = Find(hDlg))
        dw->defaultId = static_cast<UINT>(item.id);
  }
  if (!Find(hDlg))
    return 0;
  if (proc)
  {
    const HWND first = GetNextDlgTabItem(hDlg, 0, FALSE);
    const LRESULT setFocus = SendMessageA(hDlg, WM_INITDIALOG, first, init);
    if (!Find(hDlg))
      return 0;
    // A nonzero answer leaves the focus to the dialog manager; zero means the procedure has set it
    // itself. Child dialogs do not take the focus.
    if (setFocus && !(t.style & WS_CHILD))
    {
      // Searched again, because WM_INITDIALOG may have enabled, disabled or hidden controls.
      const HWND target = GetNextDlgTabItem(hDlg, 0, FALSE);
      if (target)
      {
        SetFocus(target);
        if (SendMessageA(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
          SendMessageA(target, EM_SETSEL, 0, -1);
      }
    }
  }
  if (t.style & WS_VISIBLE)
    ShowWindow(hDlg, SW_SHOW);
  return Find(hDlg) ? hDlg : 0;
}

// A destroyed window counts as not ended, and result is then left untouched.
bool IsDialogEnded(HWND hDlg, INT_PTR* result)
{
  const Window* w = Find(hDlg);
  if (!w || !w->dialogEnded)
    return false;
  if (result)
    *result = w->dialogResult;
  return true;
}

// Returns the previous answerer, so that a caller can put it back afterwards.
DialogAnswerer SetDialogAnswerer(DialogAnswerer answerer)
{
  DialogAnswerer old = std::move(Answerer());
  Answerer() = std::move(answerer);
  return old;
}

// Settles a dialog whose message loop has run dry. A result already set by EndDialog comes first,
// then the answerer, and without one the dialog ends as Cancel.
INT_PTR AnswerModalDialog(HWND hDlg)
{
  INT_PTR result = IDCANCEL;
  if (IsDialogEnded(hDlg, &result))
    return result;
  if (Answerer())
  {
    const DialogAnswerer answerer = Answerer(); // it may replace itself while it runs
    const INT_PTR answer = answerer(hDlg);
    // If the answerer ended the dialog itself, for instance by clicking a button, that result
    // outranks its return value.
    if (IsDialogEnded(hDlg, &result))
      return result;
    if (IsWindow(hDlg))
      EndDialog(hDlg, answer);
    return answer;
  }
  LogDialog(hDlg, "nobody to answer, ended as Cancel");
  EndDialog(hDlg, IDCANCEL);
  return IDCANCEL;
}

// Only marks the dialog and stores the result; the window stays until DialogBoxParamA destroys it.
// A second call overwrites the first result.
extern "C" BOOL WINAPI EndDialog(HWND hDlg, INT_PTR result)
{
  Window* w = Find(hDlg);
  if (!w)
    return FALSE;
  w->dialogEnded = true;
  w->dialogResult = result;
  return TRUE;
}

extern "C" HWND WINAPI CreateDialogParamA(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc, LPARAM init)
{
  (void)instance;
  // Templates are found by number only; a string name fails with ERROR_RESOURCE_NAME_NOT_FOUND.
  const DialogTemplate* t =
      IS_INTRESOURCE(name) ? FindDialogTemplate(static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name))) : nullptr;
  if (!t)
  {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return 0;
  }
  return CreateDialogFromTemplate(*t, parent, proc, init);
}

extern "C" INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc, LPARAM init)
{
  const DialogTemplate* t =
      IS_INTRESOURCE(name) ? FindDialogTemplate(static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name))) : nullptr;
  if (!t)
  {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return -1;
  }
  (void)instance;
  // A copy, so that forcing WS_VISIBLE does not alter the registered template. Its text pointers
  // still refer to the kept strings.
  DialogTemplate modal = *t;
  modal.style |= WS_VISIBLE;
  const HWND owner = parent ? GetAncestor(parent, GA_ROOT) : 0;
  // Remembers the state, so that an owner already disabled, such as by an outer modal dialog, is
  // not enabled too early.
  const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled)
    EnableWindow(owner, FALSE);
  const HWND hDlg = CreateDialogFromTemplate(modal, parent, proc, init);
  INT_PTR result = -1;
  if (hDlg)
  {
    MSG msg;
    // Does not wait for input: the loop stops when the dialog has ended or the queue is empty, and
    // AnswerModalDialog then supplies the result.
    while (!IsDialogEnded(hDlg) && PeekMessageA(&msg, 0, 0, 0, PM_REMOVE))
      if (!IsDialogMessageA(hDlg, &msg))
      {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
    result = AnswerModalDialog(hDlg);
    DestroyWindow(hDlg);
  }
  // Also reached when creation failed, so the owner never stays disabled; the result is then -1.
  if (ownerWasEnabled)
    EnableWindow(owner, TRUE);
  return result;
}

// Offers each message to the dialog procedure first and handles it here only if that one declines.
extern "C" LRESULT WINAPI DefDlgProcA(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
  Window* d = Find(hDlg);
  if (!d)
    return 0;
  if (d->dlgProc)
  {
    // Cleared before the call, so that a procedure which returns TRUE without setting a result
    // yields 0 and not an older value.
    d->longs[DWLP_MSGRESULT] = 0;
    const INT_PTR handled = d->dlgProc(hDlg, msg, wParam, lParam);
    d = Find(hDlg);
    if (!d)
      return 0;
    switch (msg)
    {
    case WM_INITDIALOG:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
      // For these messages the procedure's return value is itself the answer, not a flag that
      // points to DWLP_MSGRESULT. WM_INITDIALOG passes even a zero on, since that decides about
      // the focus.
      if (handled || msg == WM_INITDIALOG)
        return handled;
      break;
    default:
      if (handled)
        return d->longs[DWLP_MSGRESULT];
    }
  }
  switch (msg)
  {
  case WM_CLOSE:
    // Closing is only a request: it arrives as a click on Cancel, even without such a button, and
    // the dialog procedure decides what happens.
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), static_cast<LPARAM>(GetDlgItem(hDlg, IDCANCEL)));
    return 0;
  case DM_GETDEFID:
    return MAKELRESULT(d->defaultId, DC_HASDEFID);
  case DM_SETDEFID:
    d->defaultId = static_cast<UINT>(wParam);
    return TRUE;
  case WM_NEXTDLGCTL:
  {
    // With a nonzero low word in lParam, wParam is the window to focus. Otherwise wParam gives the
    // direction, nonzero meaning backwards.
    HWND target = LOWORD(lParam) ? static_cast<HWND>(wParam) : GetNextDlgTabItem(hDlg, GetFocus(), wParam != 0);
    if (target)
    {
      SetFocus(target);
      if (SendMessageA(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageA(target, EM_SETSEL, 0, -1);
    }
    return 0;
  }
  case WM_SETFOCUS:
    // The dialog does not keep the focus itself but hands it to its first tab stop.
    if (const HWND first = GetNextDlgTabItem(hDlg, 0, FALSE))
      SetFocus(first);
    return 0;
  case WM_ERASEBKGND:
  {
    RECT rc;
    GetClientRect(hDlg, &rc);
    FillRect(static_cast<HDC>(wParam), &rc, GetSysColorBrush(COLOR_BTNFACE));
    return 1;
  }
  case WM_GETDLGCODE:
    return 0;
  case WM_NCDESTROY:
    // The controls share this font, so it is freed only here, after the child windows are gone.
    if (d->dialogFont)
    {
      DeleteObject(d->dialogFont);
      d->dialogFont = 0;
    }
    return DefWindowProcA(hDlg, msg, wParam, lParam);
  default:
    return DefWindowProcA(hDlg, msg, wParam, lParam);
  }
}

extern "C" HWND WINAPI GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL previous)
{
  std::vector<HWND> all;
  CollectControls(hDlg, all);
  if (all.empty())
    return 0;
  // The control's own state counts, so that the walk works before the dialog is shown.
  auto isStop = [](HWND h) {
    const Window* w = Find(h);
    return w && (w->style & WS_TABSTOP) && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
  };
  const int n = static_cast<int>(all.size());
  int start = -1;
  if (hCtl)
  {
    // A control inside one of the controls (an editor in a grid) stands for its dialog control.
    HWND h = hCtl;
    // Climbs from the given window to the first ancestor that is in the list.
    while (h && std::find(all.begin(), all.end(), h) == all.end())
      h = GetParent(h);
    auto it = std::find(all.begin(), all.end(), h);
    if (it != all.end())
      start = static_cast<int>(it - all.begin());
  }
  // Without a known starting control the answer is the first stop, or the last one when going
  // backwards.
  if (start < 0)
  {
    if (previous)
    {
      for (int i = n - 1; i >= 0; --i)
        if (isStop(all[i]))
          return all[i];
    }
    else
      for (int i = 0; i < n; ++i)
        if (isStop(all[i]))
          return all[i];
    return 0;
  }
  for (int step = 1; step <= n; ++step)
  {
    // Adding n * 2 keeps the dividend positive: with four controls, start 0 and step 1 backwards,
    // (0 - 1 + 8) % 4 is 3. The last step, n, returns to the start itself.
    const int i = previous ? (start - step + n * 2) % n : (start + step) % n;
    if (isStop(all[i]))
      return all[i];
  }
  return all[start];
}

// A group runs from a control with WS_GROUP up to the next one that has it. For a (group), b, c
// (group) and b as the current control, first is 0, last is 2 and the next item wraps round to a.
extern "C" HWND WINAPI GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL previous)
{
  std::vector<HWND> all;
  CollectControls(hDlg, all);
  auto it = std::find(all.begin(), all.end(), hCtl);
  if (it == all.end())
    return 0;
  const int at = static_cast<int>(it - all.begin());
  auto hasGroup = [](HWND h) {
    const Window* w = Find(h);
    return w && (w->style & WS_GROUP);
  };
  int first = at;
  while (first > 0 && !hasGroup(all[first]))
    --first;
  int last = at + 1;
  while (last < static_cast<int>(all.size()) && !hasGroup(all[last]))
    ++last;
  const int count = last - first;
  // Leaves out the current control, which is returned at the end if no other one can be reached.
  for (int step = 1; step < count; ++step)
  {
    const int i = first + (previous ? (at - first - step + count * 2) % count : (at - first + step) % count);
    if (IsTabCandidate(all[i]))
      return all[i];
  }
  return hCtl;
}

extern "C" BOOL WINAPI IsDialogMessageA(HWND hDlg, LPMSG msg)
{
  // Messages for windows outside this dialog are refused, and the caller has to dispatch them.
  if (!msg || !Find(hDlg) || (msg->hwnd != hDlg && !IsChild(hDlg, msg->hwnd)))
    return FALSE;
  if (msg->message == WM_KEYDOWN)
  {
    // The focused control says which keys it wants for itself. Those leave the switch by break and
    // are dispatched as ordinary input.
    const LRESULT code =
        SendMessageA(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
    const bool wantsAll = (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (msg->wParam)
    {
    case VK_TAB:
      if (wantsAll || (code & DLGC_WANTTAB))
        break;
      SendMessageA(hDlg, WM_NEXTDLGCTL, shift ? 1 : 0, 0);
      return TRUE;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    {
      if (wantsAll || (code & DLGC_WANTARROWS))
        break;
      const bool back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
      const HWND next = GetNextDlgGroupItem(hDlg, msg->hwnd, back);
      if (next && next != msg->hwnd)
      {
        SetFocus(next);
        // In a radio group the selection follows the focus, so the newly focused button is clicked
        // as well.
        if (SendMessageA(next, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
          SendMessageA(next, BM_CLICK, 0, 0);
      }
      return TRUE;
    }
    case VK_RETURN:
    {
      if (wantsAll)
        break;
      HWND button = 0;
      UINT id = 0;
      // A focused default button answers for itself; otherwise the dialog is asked for its default
      // id.
      if (code & DLGC_DEFPUSHBUTTON)
      {
        button = msg->hwnd;
        id = static_cast<UINT>(GetDlgCtrlID(button));
      }
      else
      {
        const LRESULT def = SendMessageA(hDlg, DM_GETDEFID, 0, 0);
        id = HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK;
        button = GetDlgItem(hDlg, static_cast<INT>(id));
      }
      // A disabled default button swallows Enter, so the dialog cannot be confirmed past it.
      if (button && !IsWindowEnabled(button))
        return TRUE;
      SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), static_cast<LPARAM>(button));
      return TRUE;
    }
    case VK_ESCAPE:
      if (wantsAll)
        break;
      SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), static_cast<LPARAM>(GetDlgItem(hDlg, IDCANCEL)));
      return TRUE;
    default:
      break;
    }
  }
  // Everything not used for navigation is dispatched here, so the caller must not dispatch it
  // again after TRUE.
  TranslateMessage(msg);
  DispatchMessageA(msg);
  return TRUE;
}

extern "C" BOOL WINAPI MapDialogRect(HWND hDlg, LPRECT rect)
{
  const Window* d = Find(hDlg);
  if (!d || !rect)
    return FALSE;
  SIZE base = d->baseUnits;
  // Covers windows whose base units were never set because they did not come from a template.
  if (base.cx == 0)
    base = DialogBaseUnitsOf("MS Shell Dlg", 8);
  *rect = ToPixels(base, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
  return TRUE;
}

// Uses the system font, so the values need not fit a dialog with another font; MapDialogRect uses
// the dialog's own units.
extern "C" DWORD WINAPI GetDialogBaseUnits(void)
{
  LOGFONTA lf{};
  StockFontLogFont(GetStockObject(SYSTEM_FONT), &lf);
  const SIZE base = BaseUnitsOfFont(lf);
  return static_cast<DWORD>(MAKELONG(base.cx, base.cy));
}

namespace
{
struct DialogClassRegistration
{
  // Runs during static initialisation, so the dialog class is registered without an explicit call.
  DialogClassRegistration()
  {
    RegisterBuiltinClass(OSTREL_DIALOG_CLASS, DefDlgProcA, CS_DBLCLKS | CS_SAVEBITS, 0);
  }
} g_dialogClass;
}
