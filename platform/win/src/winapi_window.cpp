// Windows without a screen: the window table, window classes, creation and destruction, messages
// and the message queue, focus, capture, geometry, texts, timers, hooks and painting.
#include "winapi_window_internal.h"
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <deque>
#include <functional>
#include <map>

namespace winlayer
{
namespace
{
// Handles count up from here and are not reused, so a stale handle finds nothing instead of a
// newer window.
constexpr HWND kFirstWindow = 0x10000;
// Stands for the desktop. It lies below kFirstWindow, so no window gets it and Find returns null
// for it; functions that accept it must compare with it before they look it up.
constexpr HWND kDesktop = 0xFFF0;

struct Timer
{
  UINT interval = 0;
  TIMERPROC proc = nullptr;
  std::chrono::steady_clock::time_point due;
};

struct Hook
{
  HHOOK handle;
  INT id;
  HOOKPROC proc;
};

// All the data that windows share. Relations, focus and queue hold handles rather than pointers,
// so a window that goes away leaves values that Find can refuse.
struct State
{
  // Owns the windows. The address of a Window stays the same until DestroyTree erases it, but a
  // message handler may cause just that: after SendMessageA or a hook, a Window pointer must be
  // fetched again with Find before it is used.
  std::map<HWND, std::unique_ptr<Window>> windows;
  std::vector<HWND> topLevel; // z-order from top to bottom
  std::map<std::string, WindowClassEntry> classes; // by lower-case name
  ATOM nextAtom = 0xC000;
  HWND nextWindow = kFirstWindow;
  HWND focus = 0;
  HWND active = 0;
  HWND capture = 0;
  std::deque<MSG> queue;
  // Keyed by window and id, so two windows can use the same id. Window 0 holds the timers that
  // belong to no window.
  std::map<std::pair<HWND, UINT_PTR>, Timer> timers;
  UINT_PTR nextTimerId = 0x7000;
  std::vector<Hook> hooks; // most recent last
  HHOOK nextHook = 0x100;
  bool keys[256] = {};
  POINT cursor{};
};

// Created on first use, so that static constructors in other source files can register their
// classes before main.
State& S()
{
  static State* state = new State; // outlives every static window object of the process
  return *state;
}

// Changes ASCII letters alone and so does not depend on the locale; null gives an empty string.
// Class names are stored and sought in this form, which makes them case-insensitive.
std::string Lower(const char* s)
{
  std::string r = s ? s : "";
  for (char& c : r)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return r;
}

// Picks the list by the window's present style and parent. A window must therefore leave its list
// before either changes and join the new one afterwards, as SetParent does; otherwise it would be
// sought in the wrong list.
std::vector<HWND>& SiblingList(const Window& w)
{
  if ((w.style & WS_CHILD) && w.parent)
    if (Window* p = Find(w.parent))
      return p->children;
  return S().topLevel;
}

void RemoveFromList(std::vector<HWND>& list, HWND h)
{
  list.erase(std::remove(list.begin(), list.end(), h), list.end());
}

// Milliseconds since the first call, which itself gives 0. As a DWORD the value wraps after about
// 49 days, so times should be compared by difference.
DWORD Now()
{
  using namespace std::chrono;
  static const steady_clock::time_point start = steady_clock::now();
  return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now() - start).count());
}

// Calls the most recent hook of this kind; older ones run if that one passes the call on. The
// result is returned at once, so the iterator is not touched again after a hook that adds or
// removes hooks. Without a hook the answer is 0, which creation and SetFocus take as consent.
LRESULT CallHooks(INT id, INT code, WPARAM wParam, LPARAM lParam)
{
  for (auto it = S().hooks.rbegin(); it != S().hooks.rend(); ++it)
    if (it->id == id)
      return it->proc(code, wParam, lParam); // each hook calls CallNextHookEx itself
  return 0;
}

// What remains of the window rectangle inside the frame, caption and scroll bars. A window smaller
// than its frame gets 0, never a negative size.
SIZE ClientSize(const Window& w)
{
  const RECT in = NonClientInsets(w);
  SIZE s{(w.rect.right - w.rect.left) - in.left - in.right, (w.rect.bottom - w.rect.top) - in.top - in.bottom};
  s.cx = std::max<LONG>(s.cx, 0);
  s.cy = std::max<LONG>(s.cy, 0);
  return s;
}

void DestroyTree(HWND h);
}

// Null for 0, for the desktop and for destroyed windows. A window being destroyed is still found,
// since its last messages have to reach it.
Window* Find(HWND hWnd)
{
  auto it = S().windows.find(hWnd);
  return it == S().windows.end() ? nullptr : it->second.get();
}

WindowClassEntry* FindClass(const char* name)
{
  if (!name)
    return nullptr;
  // A class may also be named by its atom, which arrives as a small integer in the pointer. The
  // map is not keyed by atoms, so they take a linear search.
  if (IS_INTRESOURCE(name))
  {
    const ATOM atom = static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(name));
    for (auto& [key, entry] : S().classes)
      if (entry.atom == atom)
        return &entry;
    return nullptr;
  }
  auto it = S().classes.find(Lower(name));
  return it == S().classes.end() ? nullptr : &it->second;
}

// Sets up a class of the layer itself. Unlike RegisterClassExA it replaces an entry of the same
// name without an error.
void RegisterBuiltinClass(const char* name, WNDPROC proc, UINT style, HBRUSH background)
{
  WindowClassEntry e;
  e.name = name;
  e.proc = proc;
  e.style = style;
  e.background = background;
  e.atom = S().nextAtom++;
  S().classes[Lower(name)] = e;
}

// The widths that the styles take from each side of the window. ClientSize, ClientOrigin and
// AdjustWindowRectEx all use it, so client areas, coordinates and adjusted rectangles agree.
RECT NonClientInsets(const Window& w)
{
  RECT r{0, 0, 0, 0};
  int frame = 0;
  // One frame kind counts, the sizing frame before the dialog frame before the thin border; the
  // edge styles below are added to it.
  if (w.style & WS_THICKFRAME)
    frame = GetSystemMetrics(SM_CXSIZEFRAME);
  else if ((w.style & WS_DLGFRAME) || (w.exStyle & WS_EX_DLGMODALFRAME))
    frame = GetSystemMetrics(SM_CXDLGFRAME);
  else if (w.style & WS_BORDER)
    frame = GetSystemMetrics(SM_CXBORDER);
  if (w.exStyle & WS_EX_CLIENTEDGE)
    frame += GetSystemMetrics(SM_CXEDGE);
  if (w.exStyle & WS_EX_STATICEDGE)
    frame += GetSystemMetrics(SM_CXBORDER);
  r.left = r.top = r.right = r.bottom = frame;
  // WS_CAPTION consists of WS_BORDER and WS_DLGFRAME, so both bits must be compared; a plain test
  // would give every bordered window a caption.
  if ((w.style & WS_CAPTION) == WS_CAPTION)
    r.top += (w.exStyle & WS_EX_TOOLWINDOW) ? GetSystemMetrics(SM_CYSMCAPTION) : GetSystemMetrics(SM_CYCAPTION);
  if (w.style & WS_VSCROLL)
    r.right += GetSystemMetrics(SM_CXVSCROLL);
  if (w.style & WS_HSCROLL)
    r.bottom += GetSystemMetrics(SM_CYHSCROLL);
  return r;
}

// The screen position of the client area. A child's rectangle is relative to its parent's client
// area, so the origins add up along the parents. Example: a frameless child at (10, 20), in a
// window at (100, 100) with insets of 4 left and 23 top, has its origin at (114, 143).
POINT ClientOrigin(HWND hWnd)
{
  POINT p{0, 0};
  const Window* w = Find(hWnd);
  if (!w)
    return p;
  const RECT in = NonClientInsets(*w);
  p.x = w->rect.left + in.left;
  p.y = w->rect.top + in.top;
  if ((w->style & WS_CHILD) && w->parent)
  {
    const POINT o = ClientOrigin(w->parent);
    p.x += o.x;
    p.y += o.y;
  }
  return p;
}

// Tells the parent of an event in a control, with the id in the low word and the code in the high
// word of wParam. Without a parent nothing is sent.
LRESULT NotifyParentCommand(HWND hCtrl, UINT code)
{
  const Window* w = Find(hCtrl);
  if (!w || !w->parent)
    return 0;
  return SendMessageA(w->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(w->id), code), static_cast<LPARAM>(hCtrl));
}

// The header must be the first member of the notification struct, because the receiver casts
// lParam to the larger struct. The call is synchronous, so the struct can live on the sender's
// stack.
LRESULT SendNotify(HWND hTo, NMHDR* header)
{
  return SendMessageA(hTo, WM_NOTIFY, header->idFrom, reinterpret_cast<LPARAM>(header));
}

namespace
{
// Takes a window down in a fixed order: owned pop-ups, WM_DESTROY, children, WM_NCDESTROY, then
// the traces in lists, timers and queue, and the Window itself last. So a parent gets WM_DESTROY
// while its children still exist, and WM_NCDESTROY when they are gone.
void DestroyTree(HWND h)
{
  Window* w = Find(h);
  // The flag stops the recursion when a handler calls DestroyWindow on the window that is already
  // going.
  if (!w || w->destroying)
    return;
  w->destroying = true;
  CallHooks(WH_CBT, HCBT_DESTROYWND, h, 0);
  // Owned pop-ups go first.
  std::vector<HWND> owned;
  // The handles are collected first, because destroying a window erases it from the map this loop
  // walks.
  for (auto& [handle, win] : S().windows)
    if (win->owner == h && !(win->style & WS_CHILD))
      owned.push_back(handle);
  for (HWND o : owned)
    DestroyTree(o);
  if (S().capture == h)
  {
    // Cleared before the message, so that a handler asking GetCapture no longer sees this window.
    S().capture = 0;
    SendMessageA(h, WM_CAPTURECHANGED, 0, 0);
  }
  SendMessageA(h, WM_DESTROY, 0, 0);
  w = Find(h);
  if (w)
  {
    // A copy, because each destroyed child removes itself from the parent's own list.
    const std::vector<HWND> children = w->children;
    for (HWND c : children)
      DestroyTree(c);
  }
  if (S().focus == h)
    S().focus = 0;
  if (S().active == h)
    S().active = 0;
  SendMessageA(h, WM_NCDESTROY, 0, 0);
  w = Find(h);
  if (!w)
    return;
  // The children came first, so the parent is still in the table here and SiblingList finds the
  // right list.
  RemoveFromList(SiblingList(*w), h);
  for (auto it = S().timers.begin(); it != S().timers.end();)
    it = it->first.first == h ? S().timers.erase(it) : std::next(it);
  auto& q = S().queue;
  // Messages still queued for the window go too, otherwise a message loop would receive them for a
  // handle that no longer exists.
  q.erase(std::remove_if(q.begin(), q.end(), [h](const MSG& m) { return m.hwnd == h; }), q.end());
  OnWindowDestroyed(h);
  S().windows.erase(h);
}
}
}

using namespace winlayer;

// ---- Classes --------------------------------------------------------------------------------------

extern "C" ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* wc)
{
  if (!wc || !wc->lpszClassName || !wc->lpfnWndProc)
  {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  // FindClass ignores case, so "Edit" is refused when "EDIT" is registered.
  if (FindClass(wc->lpszClassName))
  {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  WindowClassEntry e;
  e.name = wc->lpszClassName;
  e.proc = wc->lpfnWndProc;
  e.style = wc->style;
  e.background = wc->hbrBackground;
  e.cursor = wc->hCursor;
  e.wndExtra = wc->cbWndExtra;
  e.atom = S().nextAtom++;
  S().classes[Lower(wc->lpszClassName)] = e;
  return e.atom;
}

// Widens the struct and lets RegisterClassExA do the checks. The small icon has no counterpart and
// stays zero.
extern "C" ATOM WINAPI RegisterClassA(const WNDCLASSA* wc)
{
  if (!wc)
  {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  WNDCLASSEXA ex{};
  ex.cbSize = sizeof ex;
  ex.style = wc->style;
  ex.lpfnWndProc = wc->lpfnWndProc;
  ex.cbClsExtra = wc->cbClsExtra;
  ex.cbWndExtra = wc->cbWndExtra;
  ex.hInstance = wc->hInstance;
  ex.hIcon = wc->hIcon;
  ex.hCursor = wc->hCursor;
  ex.hbrBackground = wc->hbrBackground;
  ex.lpszMenuName = wc->lpszMenuName;
  ex.lpszClassName = wc->lpszClassName;
  return RegisterClassExA(&ex);
}

extern "C" BOOL WINAPI GetClassInfoExA(HINSTANCE instance, LPCSTR className, WNDCLASSEXA* wc)
{
  (void)instance;
  const WindowClassEntry* e = FindClass(className);
  if (!e || !wc)
  {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  std::memset(wc, 0, sizeof *wc);
  wc->cbSize = sizeof *wc;
  wc->style = e->style;
  wc->lpfnWndProc = e->proc;
  wc->cbWndExtra = e->wndExtra;
  wc->hCursor = e->cursor;
  wc->hbrBackground = e->background;
  // Points into the class entry, so the name is valid as long as the class stays registered.
  wc->lpszClassName = e->name.c_str();
  // The atom serves as the true result.
  return e->atom;
}

extern "C" BOOL WINAPI GetClassInfoA(HINSTANCE instance, LPCSTR className, WNDCLASSA* wc)
{
  WNDCLASSEXA ex{};
  if (!wc || !GetClassInfoExA(instance, className, &ex))
    return FALSE;
  std::memset(wc, 0, sizeof *wc);
  wc->style = ex.style;
  wc->lpfnWndProc = ex.lpfnWndProc;
  wc->cbWndExtra = ex.cbWndExtra;
  wc->hCursor = ex.hCursor;
  wc->hbrBackground = ex.hbrBackground;
  wc->lpszClassName = ex.lpszClassName;
  return TRUE;
}

extern "C" BOOL WINAPI UnregisterClassA(LPCSTR className, HINSTANCE instance)
{
  (void)instance;
  const WindowClassEntry* e = FindClass(className);
  if (!e)
    return FALSE;
  // Windows keep the name and not a pointer to the entry, so use is found by comparing names.
  // Removing a class in use would leave its windows without the background brush that
  // WM_ERASEBKGND looks up by name.
  for (auto& [h, w] : S().windows)
    if (Lower(w->className.c_str()) == Lower(e->name.c_str()))
      return FALSE; // still in use
  S().classes.erase(Lower(e->name.c_str()));
  return TRUE;
}

extern "C" INT WINAPI GetClassNameA(HWND hWnd, LPSTR buffer, INT count)
{
  const Window* w = Find(hWnd);
  if (!w || !buffer || count <= 0)
    return 0;
  // One byte is kept for the terminator: "Button" with count 4 gives "But" and the result 3.
  const int n = std::min<int>(static_cast<int>(w->className.size()), count - 1);
  std::memcpy(buffer, w->className.data(), n);
  buffer[n] = 0;
  return n;
}

// ---- Creation and destruction ------------------------------------------------------------------------

extern "C" HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, INT x, INT y,
                                       INT width, INT height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param)
{
  // The window copies name and procedure from the class before any message is sent, so a handler
  // that changes the classes cannot pull the entry away underneath.
  const WindowClassEntry* cls = FindClass(className);
  if (!cls)
  {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return 0;
  }
  // A child needs a real window as parent, so the desktop is refused here; the next check lets it
  // through for top-level windows.
  if ((style & WS_CHILD) && !Find(parent))
  {
    SetLastError(ERROR_TLW_WITH_WSCHILD);
    return 0;
  }
  if (parent && !Find(parent) && parent != kDesktop)
  {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // The default applies to pairs: CW_USEDEFAULT in x also sets y to 0, and in width also the
  // height, whatever the caller gave there.
  if (x == static_cast<INT>(CW_USEDEFAULT))
    x = y = 0;
  if (width == static_cast<INT>(CW_USEDEFAULT))
    width = height = 0;

  auto win = std::make_unique<Window>();
  const HWND h = S().nextWindow++;
  win->hwnd = h;
  win->className = cls->name;
  win->proc = cls->proc;
  win->text = windowName && !IS_INTRESOURCE(windowName) ? windowName : "";
  win->style = style;
  win->exStyle = exStyle;
  if (style & WS_CHILD)
  {
    win->parent = parent;
    // For a child the menu argument carries the control id, by which GetDlgItem finds it later.
    win->id = static_cast<LPARAM>(menu);
  }
  else
  {
    win->owner = parent == kDesktop ? 0 : parent;
    win->id = static_cast<LPARAM>(menu);
  }
  win->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
  // A scroll bar starts with the range 0 to 100 until SetScrollInfo says otherwise.
  for (auto& s : win->scroll)
  {
    s.cbSize = sizeof(SCROLLINFO);
    s.nMax = 100;
  }
  Window* w = win.get();
  // The window enters the table before its first message, because SendMessageA and the handlers
  // reach it through Find. Adding it to the siblings at the end puts it at the bottom of the
  // z-order.
  S().windows[h] = std::move(win);
  SiblingList(*w).push_back(h);

  CREATESTRUCTA cs{};
  cs.lpCreateParams = param;
  cs.hInstance = instance;
  cs.hMenu = menu;
  cs.hwndParent = parent;
  cs.cx = width;
  cs.cy = height;
  cs.x = x;
  cs.y = y;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;
  CBT_CREATEWNDA cbt{&cs, 0};
  // Three parties can refuse in turn: the CBT hook with a nonzero result, WM_NCCREATE with 0,
  // WM_CREATE with -1. A refusal stops the later steps, but DestroyTree still sends its messages,
  // so a window may get WM_DESTROY without having seen WM_CREATE.
  if (CallHooks(WH_CBT, HCBT_CREATEWND, h, reinterpret_cast<LPARAM>(&cbt)) != 0 ||
      !SendMessageA(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) ||
      SendMessageA(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1)
  {
    DestroyTree(h);
    SetLastError(ERROR_INVALID_PARAMETER); // the window refused its creation
    return 0;
  }
  // A handler may have destroyed the window during its own creation; hence this check and the
  // fresh lookups after each message below.
  if (!Find(h))
    return 0;
  SendMessageA(h, WM_MOVE, 0, 0);
  if (const Window* now = Find(h))
  {
    const SIZE s = ClientSize(*now);
    // Even a window of size 0 gets this first WM_SIZE, so a handler can rely on it to lay out its
    // children.
    SendMessageA(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(s.cx, s.cy));
  }
  if (Window* now = Find(h); now && (now->style & WS_VISIBLE))
  {
    SendMessageA(h, WM_SHOWWINDOW, TRUE, 0);
    InvalidateRect(h, nullptr, TRUE);
  }
  return Find(h) ? h : 0;
}

extern "C" BOOL WINAPI DestroyWindow(HWND hWnd)
{
  if (!Find(hWnd))
  {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  DestroyTree(hWnd);
  return TRUE;
}

// A window on its way out no longer counts, although Find still returns it.
extern "C" BOOL WINAPI IsWindow(HWND hWnd)
{
  const Window* w = Find(hWnd);
  return w && !w->destroying;
}

// ---- Messages -------------------------------------------------------------------------------------------

extern "C" LRESULT WINAPI SendMessageA(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
  const Window* w = Find(hWnd);
  if (!w || !w->proc)
  {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return w->proc(hWnd, msg, wParam, lParam);
}

extern "C" BOOL WINAPI SendNotifyMessageA(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
  if (!Find(hWnd))
    return FALSE;
  SendMessageA(hWnd, msg, wParam, lParam);
  return TRUE;
}

// A subclass procedure passes messages on to the former one with this. The window is not looked
// up, so the procedure is called even for a handle that is no longer known.
extern "C" LRESULT WINAPI CallWindowProcA(WNDPROC proc, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
  return proc ? proc(hWnd, msg, wParam, lParam) : 0;
}

extern "C" LRESULT WINAPI SendDlgItemMessageA(HWND hDlg, INT id, UINT msg, WPARAM wParam, LPARAM lParam)
{
  const HWND h = GetDlgItem(hDlg, id);
  return h ? SendMessageA(h, msg, wParam, lParam) : 0;
}

extern "C" BOOL WINAPI PostMessageA(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
  // Window 0 is allowed and marks a message for the thread itself; WM_QUIT and PostThreadMessageA
  // travel that way.
  if (hWnd && !Find(hWnd))
  {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // Time and cursor position are those of posting, so a handler sees where the pointer was then.
  MSG m{hWnd, msg, wParam, lParam, Now(), S().cursor};
  S().queue.push_back(m);
  return TRUE;
}

extern "C" BOOL WINAPI PostThreadMessageA(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam)
{
  (void)threadId;
  return PostMessageA(0, msg, wParam, lParam);
}

extern "C" VOID WINAPI PostQuitMessage(INT exitCode)
{
  PostMessageA(0, WM_QUIT, static_cast<WPARAM>(exitCode), 0);
}

namespace
{
// Decides whether a queued message fits the filter: window 0 takes everything, -1 takes thread
// messages alone, and another handle takes that window and its descendants. A range of 0 to 0
// stands for all messages.
bool Matches(const MSG& m, HWND hWnd, UINT first, UINT last)
{
  if (hWnd && hWnd != static_cast<HWND>(-1) && m.hwnd != hWnd && !IsChild(hWnd, m.hwnd))
    return false;
  if (hWnd == static_cast<HWND>(-1) && m.hwnd != 0)
    return false;
  if (first == 0 && last == 0)
    return true;
  return m.message >= first && m.message <= last;
}

// A window counts as visible when it and its parents up to the top level have WS_VISIBLE; an owner
// does not matter. An unknown handle gives true, so callers must know that the window exists.
bool IsVisibleTree(HWND h)
{
  for (const Window* w = Find(h); w; w = (w->style & WS_CHILD) ? Find(w->parent) : nullptr)
    if (!(w->style & WS_VISIBLE))
      return false;
  return true;
}

// The map is ordered by handle, so of several invalid windows the one created first is named
// first. Hidden windows keep their update area and turn up here once they are shown.
HWND FirstInvalidWindow(HWND filter)
{
  for (auto& [h, w] : S().windows)
    if (w->hasUpdate && !w->destroying && IsVisibleTree(h) && (!filter || h == filter || IsChild(filter, h)))
      return h;
  return 0;
}
}

// Looks through the queue in order and makes up a WM_PAINT when nothing there fits. Painting thus
// has the lowest priority, and many invalidations lead to one message.
extern "C" BOOL WINAPI PeekMessageA(LPMSG msg, HWND hWnd, UINT first, UINT last, UINT remove)
{
  auto& q = S().queue;
  for (auto it = q.begin(); it != q.end(); ++it)
  {
    if (!Matches(*it, hWnd, first, last))
      continue;
    if (msg)
      *msg = *it;
    if (remove & PM_REMOVE)
      q.erase(it);
    return TRUE;
  }
  // No WM_PAINT for a caller who wants thread messages alone or whose range leaves it out, such as
  // the range of the key messages.
  if (hWnd == static_cast<HWND>(-1) || ((first || last) && (WM_PAINT < first || WM_PAINT > last)))
    return FALSE;
  if (const HWND p = FirstInvalidWindow(hWnd))
  {
    if (msg)
      *msg = MSG{p, WM_PAINT, 0, 0, Now(), S().cursor};
    // PM_REMOVE has no effect here: the message returns until the window has been painted or
    // validated, which DispatchMessageA takes care of.
    return TRUE;
  }
  return FALSE;
}

// Nothing arrives from outside, so a message loop that has taken every message would wait for
// ever: GetMessage answers as if WM_QUIT had come.
extern "C" BOOL WINAPI GetMessageA(LPMSG msg, HWND hWnd, UINT first, UINT last)
{
  MSG m{};
  if (!PeekMessageA(&m, hWnd, first, last, PM_REMOVE))
    m = MSG{0, WM_QUIT, 0, 0, Now(), S().cursor};
  if (msg)
    *msg = m;
  return m.message != WM_QUIT;
}

extern "C" LRESULT WINAPI DispatchMessageA(const MSG* msg)
{
  if (!msg || !msg->hwnd)
    return 0;
  // A WM_TIMER with an lParam carries the address of a callback, which is called in place of the
  // window procedure.
  if (msg->message == WM_TIMER && msg->lParam)
  {
    reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, static_cast<UINT>(msg->wParam), Now());
    return 0;
  }
  const LRESULT r = SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
  // A window that painted nothing must not be asked again and again.
  if (msg->message == WM_PAINT)
    if (Window* w = Find(msg->hwnd))
      w->hasUpdate = w->erase = false;
  return r;
}

namespace
{
// The character a key gives on a US keyboard, 0 when it gives none.
unsigned CharOfKey(UINT vk, bool shift, bool ctrl)
{
  // Control with a letter gives its place in the alphabet, so Ctrl+C gives 3. Otherwise shift
  // chooses between the key code, which equals the capital, and the small letter.
  if (vk >= 'A' && vk <= 'Z')
    return ctrl ? vk - 'A' + 1 : (shift ? vk : vk - 'A' + 'a');
  if (ctrl)
    return 0;
  // The string lists the signs above the digits 0 to 9 in order, so shift with '2' picks index 2,
  // the '@'.
  if (vk >= '0' && vk <= '9')
    return shift ? static_cast<unsigned char>(")!@#$%^&*("[vk - '0']) : vk;
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
    return '0' + (vk - VK_NUMPAD0);
  switch (vk)
  {
  case VK_SPACE: return ' ';
  case VK_RETURN: return '\r';
  case VK_TAB: return '\t';
  case VK_BACK: return '\b';
  case VK_ESCAPE: return 0x1B;
  case VK_MULTIPLY: return '*';
  case VK_ADD: return '+';
  case VK_SUBTRACT: return '-';
  case VK_DIVIDE: return '/';
  case VK_DECIMAL: return '.';
  case 0xBC: return shift ? '<' : ','; // VK_OEM_COMMA
  case 0xBE: return shift ? '>' : '.'; // VK_OEM_PERIOD
  case 0xBD: return shift ? '_' : '-'; // VK_OEM_MINUS
  case 0xBB: return shift ? '+' : '='; // VK_OEM_PLUS
  default: return 0;
  }
}
}

// Makes a character message out of a key-down message. A key without a character, such as an
// arrow, adds nothing and gives FALSE.
extern "C" BOOL WINAPI TranslateMessage(const MSG* msg)
{
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN))
    return FALSE;
  const unsigned ch = CharOfKey(static_cast<UINT>(msg->wParam), S().keys[VK_SHIFT], S().keys[VK_CONTROL]);
  if (!ch)
    return FALSE;
  // The copy keeps the window, lParam, time and position of the key message.
  MSG c = *msg;
  c.message = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
  c.wParam = ch;
  // At the front, so that the character is read before key messages that were already waiting; at
  // the end, fast typing would arrive out of order.
  S().queue.push_front(c);
  return TRUE;
}

extern "C" LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
  Window* w = Find(hWnd);
  if (!w)
    return 0;
  switch (msg)
  {
  case WM_NCCREATE:
    // A zero here would make CreateWindowExA give up the window.
    return TRUE;
  case WM_SETTEXT:
    w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
    return TRUE;
  case WM_GETTEXT:
  {
    char* buffer = reinterpret_cast<char*>(lParam);
    if (!buffer || wParam == 0)
      return 0;
    // wParam counts the terminator: "hello" with wParam 3 copies "he" and returns 2. The
    // subtraction cannot wrap, because 0 has been turned away above.
    const std::size_t n = std::min<std::size_t>(w->text.size(), wParam - 1);
    std::memcpy(buffer, w->text.data(), n);
    buffer[n] = 0;
    return static_cast<LRESULT>(n);
  }
  case WM_GETTEXTLENGTH:
    return static_cast<LRESULT>(w->text.size());
  case WM_SETFONT:
    w->font = static_cast<HFONT>(wParam);
    if (LOWORD(lParam))
      InvalidateRect(hWnd, nullptr, TRUE);
    return 0;
  case WM_GETFONT:
    return static_cast<LRESULT>(w->font);
  case WM_CLOSE:
    // w dangles after this call, so nothing but the return may follow.
    DestroyWindow(hWnd);
    return 0;
  case WM_PAINT:
  {
    PAINTSTRUCT ps;
    BeginPaint(hWnd, &ps);
    EndPaint(hWnd, &ps);
    return 0;
  }
  case WM_ERASEBKGND:
  {
    const WindowClassEntry* cls = FindClass(w->className.c_str());
    // A result of 0 tells the sender that the background has not been erased.
    if (!cls || !cls->background)
      return 0;
    RECT rc;
    GetClientRect(hWnd, &rc);
    FillRect(static_cast<HDC>(wParam), &rc, cls->background);
    return 1;
  }
  case WM_NCHITTEST:
    return HTCLIENT;
  case WM_MOUSEACTIVATE:
    return MA_ACTIVATE;
  case WM_CONTEXTMENU:
    // Climbs from child to parent until a window handles it; a top-level window ends the search
    // with 0.
    if ((w->style & WS_CHILD) && w->parent)
      return SendMessageA(w->parent, WM_CONTEXTMENU, wParam, lParam);
    return 0;
  // Fields with editable or listed content take the window colour and the other controls the
  // button face. The result is the brush for the background, and the text colours are set in the
  // device context to match it.
  case WM_CTLCOLORMSGBOX:
  case WM_CTLCOLOREDIT:
  case WM_CTLCOLORLISTBOX:
    SetTextColor(static_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(static_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
    return static_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
  case WM_CTLCOLORBTN:
  case WM_CTLCOLORDLG:
  case WM_CTLCOLORSCROLLBAR:
  case WM_CTLCOLORSTATIC:
    SetTextColor(static_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(static_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
    return static_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
  case WM_NOTIFYFORMAT:
    return NFR_ANSI;
  default:
    return 0;
  }
}

// ---- Hooks ---------------------------------------------------------------------------------------------

extern "C" HHOOK WINAPI SetWindowsHookExA(INT idHook, HOOKPROC proc, HINSTANCE instance, DWORD threadId)
{
  (void)instance;
  (void)threadId;
  if (!proc)
    return 0;
  const HHOOK h = S().nextHook++;
  S().hooks.push_back(Hook{h, idHook, proc});
  return h;
}

extern "C" BOOL WINAPI UnhookWindowsHookEx(HHOOK hook)
{
  auto& hooks = S().hooks;
  auto it = std::find_if(hooks.begin(), hooks.end(), [hook](const Hook& k) { return k.handle == hook; });
  if (it == hooks.end())
    return FALSE;
  hooks.erase(it);
  return TRUE;
}

// Continues from the given hook towards older ones and calls the nearest of the same kind. A hook
// that has removed itself is not found and gets 0, so it must pass the call on before it unhooks.
extern "C" LRESULT WINAPI CallNextHookEx(HHOOK hook, INT code, WPARAM wParam, LPARAM lParam)
{
  auto& hooks = S().hooks;
  auto it = std::find_if(hooks.begin(), hooks.end(), [hook](const Hook& k) { return k.handle == hook; });
  if (it == hooks.end())
    return 0;
  const INT id = it->id;
  while (it != hooks.begin())
  {
    --it;
    if (it->id == id)
      return it->proc(code, wParam, lParam);
  }
  return 0;
}

// ---- Relations ---------------------------------------------------------------------------------------

extern "C" HWND WINAPI GetParent(HWND hWnd)
{
  const Window* w = Find(hWnd);
  if (!w)
    return 0;
  // One function for two relations: a child gives its parent, another window its owner.
  return (w->style & WS_CHILD) ? w->parent : w->owner;
}

extern "C" HWND WINAPI SetParent(HWND hWnd, HWND newParent)
{
  Window* w = Find(hWnd);
  if (!w || (newParent && !Find(newParent)))
    return 0;
  const HWND old = (w->style & WS_CHILD) ? w->parent : 0;
  // Has to happen before style and parent change, because SiblingList picks the list by them.
  RemoveFromList(SiblingList(*w), hWnd);
  if (newParent)
  {
    // The child style follows the parent here, so that GetParent, IsChild and SiblingList treat
    // the window consistently.
    w->style |= WS_CHILD;
    w->parent = newParent;
  }
  else
  {
    w->style &= ~WS_CHILD;
    w->parent = 0;
  }
  // The window joins at the end, behind its new siblings.
  SiblingList(*w).push_back(hWnd);
  return old;
}

extern "C" HWND WINAPI GetAncestor(HWND hWnd, UINT flags)
{
  const Window* w = Find(hWnd);
  if (!w)
    return 0;
  switch (flags)
  {
  // A top-level window has the desktop as its parent in this sense, even when it has an owner.
  case GA_PARENT: return (w->style & WS_CHILD) ? w->parent : kDesktop;
  case GA_ROOTOWNER:
  {
    // Alternates between climbing to the top-level window and stepping to its owner, until a
    // window without an owner is reached. A dialog opened from a dialog thus leads back to the
    // main window.
    HWND h = GetAncestor(hWnd, GA_ROOT);
    while (const Window* r = Find(h))
    {
      if (!r->owner)
        break;
      h = GetAncestor(r->owner, GA_ROOT);
    }
    return h;
  }
  default:
  {
    HWND h = hWnd;
    // Follows child links alone, so an owner is not crossed.
    for (const Window* c = w; c && (c->style & WS_CHILD) && c->parent; c = Find(c->parent))
      h = c->parent;
    return h;
  }
  }
}

// Descendants at any depth count, but the window itself and owned pop-ups do not.
extern "C" BOOL WINAPI IsChild(HWND parent, HWND hWnd)
{
  for (const Window* w = Find(hWnd); w && (w->style & WS_CHILD); w = Find(w->parent))
    if (w->parent == parent)
      return TRUE;
  return FALSE;
}

extern "C" HWND WINAPI GetWindow(HWND hWnd, UINT cmd)
{
  const Window* w = Find(hWnd);
  if (!w)
    return 0;
  if (cmd == GW_CHILD)
    return w->children.empty() ? 0 : w->children.front();
  if (cmd == GW_OWNER)
    return (w->style & WS_CHILD) ? 0 : w->owner;
  // The remaining commands work on the siblings, which for a top-level window are all the
  // top-level windows in z-order.
  const std::vector<HWND>& list = SiblingList(*w);
  auto it = std::find(list.begin(), list.end(), hWnd);
  if (it == list.end())
    return 0;
  switch (cmd)
  {
  case GW_HWNDFIRST: return list.front();
  case GW_HWNDLAST: return list.back();
  case GW_HWNDNEXT: return std::next(it) == list.end() ? 0 : *std::next(it);
  case GW_HWNDPREV: return it == list.begin() ? 0 : *std::prev(it);
  default: return 0;
  }
}

extern "C" HWND WINAPI GetTopWindow(HWND hWnd)
{
  if (!hWnd)
    return S().topLevel.empty() ? 0 : S().topLevel.front();
  return GetWindow(hWnd, GW_CHILD);
}

extern "C" HWND WINAPI GetDlgItem(HWND hDlg, INT id)
{
  const Window* w = Find(hDlg);
  if (!w)
    return 0;
  // Direct children alone are searched, and the first with the id wins, so duplicate ids hide the
  // later ones.
  for (HWND c : w->children)
    if (const Window* cw = Find(c); cw && static_cast<INT>(cw->id) == id)
      return c;
  return 0;
}

extern "C" INT WINAPI GetDlgCtrlID(HWND hWnd)
{
  const Window* w = Find(hWnd);
  return w && (w->style & WS_CHILD) ? static_cast<INT>(w->id) : 0;
}

extern "C" BOOL WINAPI EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam)
{
  const Window* w = Find(parent);
  if (!w || !proc)
    return FALSE;
  // A copy, because the callback may create or destroy windows; the ones that are gone are skipped
  // below.
  const std::vector<HWND> children = w->children;
  for (HWND c : children)
  {
    if (!Find(c))
      continue;
    if (!proc(c, lParam))
      return FALSE;
    // A callback that destroys c also makes the nested call return FALSE. That must not end the
    // walk, so FALSE counts as a stop only while c still exists and has children.
    if (!EnumChildWindows(c, proc, lParam) && Find(c) && !Find(c)->children.empty())
      return FALSE;
  }
  return TRUE;
}

extern "C" BOOL WINAPI EnumWindows(WNDENUMPROC proc, LPARAM lParam)
{
  // As with the children, the walk uses a snapshot: windows opened by the callback are not
  // visited.
  const std::vector<HWND> top = S().topLevel;
  for (HWND h : top)
    if (Find(h) && !proc(h, lParam))
      return FALSE;
  return TRUE;
}

extern "C" HWND WINAPI OstrelGetDesktopWindow(void)
{
  return kDesktop;
}

// ---- Window values -------------------------------------------------------------------------------------

extern "C" LPARAM WINAPI GetWindowLongPtrA(HWND hWnd, INT index)
{
  const Window* w = Find(hWnd);
  if (!w)
  {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  switch (index)
  {
  case GWL_STYLE: return static_cast<LPARAM>(w->style);
  case GWL_EXSTYLE: return static_cast<LPARAM>(w->exStyle);
  case GWLP_ID: return w->id;
  case GWLP_USERDATA: return w->userData;
  case GWLP_WNDPROC: return reinterpret_cast<LPARAM>(w->proc);
  case GWLP_HWNDPARENT: return static_cast<LPARAM>(GetParent(hWnd));
  case GWLP_HINSTANCE: return 0;
  default:
  {
    if (w->isDialog && index == DWLP_DLGPROC)
      return reinterpret_cast<LPARAM>(w->dlgProc);
    // Other indexes are kept in a map and not in a block of cbWndExtra bytes, so a value never set
    // reads as 0.
    auto it = w->longs.find(index);
    return it == w->longs.end() ? 0 : it->second;
  }
  }
}

extern "C" LPARAM WINAPI SetWindowLongPtrA(HWND hWnd, INT index, LPARAM value)
{
  Window* w = Find(hWnd);
  if (!w)
  {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // Read first, through the same index rules, so that the previous value can be returned after the
  // change.
  const LPARAM old = GetWindowLongPtrA(hWnd, index);
  switch (index)
  {
  case GWL_STYLE:
  {
    STYLESTRUCT ss{static_cast<DWORD>(old), static_cast<DWORD>(value)};
    // The style is in place before WM_STYLECHANGED is sent, so the handler can read the new value
    // from the window or from the struct.
    w->style = static_cast<DWORD>(value);
    SendMessageA(hWnd, WM_STYLECHANGED, static_cast<WPARAM>(GWL_STYLE), reinterpret_cast<LPARAM>(&ss));
    break;
  }
  case GWL_EXSTYLE:
  {
    STYLESTRUCT ss{static_cast<DWORD>(old), static_cast<DWORD>(value)};
    w->exStyle = static_cast<DWORD>(value);
    SendMessageA(hWnd, WM_STYLECHANGED, static_cast<WPARAM>(GWL_EXSTYLE), reinterpret_cast<LPARAM>(&ss));
    break;
  }
  case GWLP_ID: w->id = value; break;
  case GWLP_USERDATA: w->userData = value; break;
  case GWLP_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); break;
  case GWLP_HWNDPARENT:
    // A child has no owner; its parent is changed with SetParent, which also moves it between the
    // lists.
    if (!(w->style & WS_CHILD))
      w->owner = static_cast<HWND>(value);
    break;
  default:
    if (w->isDialog && index == DWLP_DLGPROC)
      w->dlgProc = reinterpret_cast<DLGPROC>(value);
    else
      w->longs[index] = value;
  }
  return old;
}

extern "C" LONG WINAPI GetWindowLongA(HWND hWnd, INT index)
{
  // Cuts the value to 32 bits, so pointers need GetWindowLongPtrA.
  return static_cast<LONG>(GetWindowLongPtrA(hWnd, index));
}

extern "C" LONG WINAPI SetWindowLongA(HWND hWnd, INT index, LONG value)
{
  if (index == GWLP_WNDPROC)
    return 0; // an address does not fit; SetWindowLongPtrA takes it
  return static_cast<LONG>(SetWindowLongPtrA(hWnd, index, value));
}

extern "C" BOOL WINAPI SetPropA(HWND hWnd, LPCSTR name, HANDLE data)
{
  Window* w = Find(hWnd);
  if (!w || !name)
    return FALSE;
  // An atom instead of a name is kept under "#" and its number, so atom 123 becomes the key
  // "#123". GetPropA and RemovePropA must build the same key to find it.
  w->props[IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<std::uintptr_t>(name)) : name] = data;
  return TRUE;
}

extern "C" HANDLE WINAPI GetPropA(HWND hWnd, LPCSTR name)
{
  Window* w = Find(hWnd);
  if (!w || !name)
    return 0;
  auto it = w->props.find(IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<std::uintptr_t>(name)) : name);
  return it == w->props.end() ? 0 : it->second;
}

extern "C" HANDLE WINAPI RemovePropA(HWND hWnd, LPCSTR name)
{
  Window* w = Find(hWnd);
  if (!w || !name)
    return 0;
  const std::string key = IS_INTRESOURCE(name) ? "#" + std::to_string(reinterpret_cast<std::uintptr_t>(name)) : name;
  auto it = w->props.find(key);
  if (it == w->props.end())
    return 0;
  // Taken out before the erase, which ends the entry. The property holds just the handle; what it
  // refers to stays with the caller.
  const HANDLE data = it->second;
  w->props.erase(it);
  return data;
}

// ---- Text ------------------------------------------------------------------------------------------------

extern "C" BOOL WINAPI SetWindowTextA(HWND hWnd, LPCSTR text)
{
  if (!Find(hWnd))
    return FALSE;
  // Goes through WM_SETTEXT rather than to the stored text, so a control that keeps its text
  // itself gets the chance to react.
  return SendMessageA(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) != 0;
}

extern "C" INT WINAPI GetWindowTextA(HWND hWnd, LPSTR buffer, INT count)
{
  if (!buffer || count <= 0)
    return 0;
  // The buffer holds a valid empty string even when the window is unknown or its procedure does
  // not answer.
  buffer[0] = 0;
  if (!Find(hWnd))
    return 0;
  return static_cast<INT>(SendMessageA(hWnd, WM_GETTEXT, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(buffer)));
}

extern "C" INT WINAPI GetWindowTextLengthA(HWND hWnd)
{
  return Find(hWnd) ? static_cast<INT>(SendMessageA(hWnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

extern "C" BOOL WINAPI SetDlgItemTextA(HWND hDlg, INT id, LPCSTR text)
{
  return SetWindowTextA(GetDlgItem(hDlg, id), text);
}

extern "C" INT WINAPI GetDlgItemTextA(HWND hDlg, INT id, LPSTR buffer, UINT count)
{
  return GetWindowTextA(GetDlgItem(hDlg, id), buffer, static_cast<INT>(count));
}

extern "C" BOOL WINAPI SetDlgItemInt(HWND hDlg, INT id, UINT value, BOOL isSigned)
{
  const std::string text = isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(value);
  return SetDlgItemTextA(hDlg, id, text.c_str());
}

// Reads a whole number with blanks allowed around it. A result of 0 is ambiguous, so translated
// tells success from failure: "0" gives 0 with TRUE, "12x" gives 0 with FALSE.
extern "C" UINT WINAPI GetDlgItemInt(HWND hDlg, INT id, BOOL* translated, BOOL isSigned)
{
  if (translated)
    *translated = FALSE;
  const HWND h = GetDlgItem(hDlg, id);
  if (!h)
    return 0;
  const int n = GetWindowTextLengthA(h);
  // GetWindowTextA writes a terminator, so the string needs room for one character more and is cut
  // back afterwards.
  std::string text(static_cast<std::size_t>(n) + 1, '\0');
  GetWindowTextA(h, text.data(), n + 1);
  text.resize(static_cast<std::size_t>(n));
  std::size_t at = text.find_first_not_of(" \t");
  if (at == std::string::npos)
    return 0;
  bool negative = false;
  if (text[at] == '-' || text[at] == '+')
  {
    // A minus sign fails for an unsigned number, while a plus sign is accepted in both cases.
    if (text[at] == '-' && !isSigned)
      return 0;
    negative = text[at] == '-';
    ++at;
  }
  if (at >= text.size() || text[at] < '0' || text[at] > '9')
    return 0;
  long long v = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
  {
    v = v * 10 + (text[at] - '0');
    // Checked after each digit, so v stays far below the limit of long long however many digits
    // follow.
    if (v > 0xFFFFFFFFLL)
      return 0;
  }
  if (text.find_first_not_of(" \t", at) != std::string::npos)
    return 0;
  // The two signs have different limits: "-2147483648" is accepted, "2147483648" is not.
  if (isSigned && (negative ? -v < -2147483648LL : v > 2147483647LL))
    return 0;
  if (translated)
    *translated = TRUE;
  // A negative number comes back in its unsigned form, so -5 is 4294967291 until the caller casts
  // it to int.
  return static_cast<UINT>(negative ? -v : v);
}

extern "C" BOOL WINAPI CheckDlgButton(HWND hDlg, INT id, UINT check)
{
  const HWND h = GetDlgItem(hDlg, id);
  if (!h)
    return FALSE;
  SendMessageA(h, BM_SETCHECK, check, 0);
  return TRUE;
}

extern "C" UINT WINAPI IsDlgButtonChecked(HWND hDlg, UINT id)
{
  const HWND h = GetDlgItem(hDlg, static_cast<INT>(id));
  return h ? static_cast<UINT>(SendMessageA(h, BM_GETCHECK, 0, 0)) : 0;
}

// Clears each existing button from first to last except check, which it sets. Gaps in the ids are
// skipped, and the result is FALSE when there was no button at all.
extern "C" BOOL WINAPI CheckRadioButton(HWND hDlg, UINT first, UINT last, UINT check)
{
  bool any = false;
  for (UINT id = first; id <= last; ++id)
    if (const HWND h = GetDlgItem(hDlg, static_cast<INT>(id)))
    {
      SendMessageA(h, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
      any = true;
    }
  return any;
}

// ---- State: enabled, visible -------------------------------------------------------------------------------

extern "C" BOOL WINAPI EnableWindow(HWND hWnd, BOOL enable)
{
  Window* w = Find(hWnd);
  if (!w)
    return FALSE;
  const BOOL wasDisabled = (w->style & WS_DISABLED) != 0;
  if (enable && wasDisabled)
    w->style &= ~WS_DISABLED;
  else if (!enable && !wasDisabled)
    w->style |= WS_DISABLED;
  else
    return wasDisabled;
  // A disabled window must not keep the mouse, so the capture goes before WM_ENABLE is sent.
  if (!enable && S().capture == hWnd)
    ReleaseCapture();
  SendMessageA(hWnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  InvalidateRect(hWnd, nullptr, TRUE);
  return wasDisabled;
}

extern "C" BOOL WINAPI IsWindowEnabled(HWND hWnd)
{
  const Window* w = Find(hWnd);
  return w && !(w->style & WS_DISABLED);
}

extern "C" BOOL WINAPI ShowWindow(HWND hWnd, INT cmd)
{
  Window* w = Find(hWnd);
  if (!w)
    return FALSE;
  const BOOL wasVisible = (w->style & WS_VISIBLE) != 0;
  const bool show = cmd != SW_HIDE;
  // Of the command it matters just whether it is SW_HIDE. If the visibility is already right,
  // neither a message nor a repaint follows.
  if (show == static_cast<bool>(wasVisible))
    return wasVisible;
  // WM_SHOWWINDOW comes before the style changes, so a handler still sees the old visibility. It
  // may also destroy the window, hence the new lookup.
  SendMessageA(hWnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
  w = Find(hWnd);
  if (!w)
    return wasVisible;
  if (show)
    w->style |= WS_VISIBLE;
  else
    w->style &= ~WS_VISIBLE;
  // A window that appears has to paint itself, while a child that disappears uncovers its parent,
  // which then has to paint that area.
  if (show)
    InvalidateRect(hWnd, nullptr, TRUE);
  else if ((w->style & WS_CHILD) && w->parent)
    InvalidateRect(w->parent, nullptr, TRUE);
  return wasVisible;
}

extern "C" BOOL WINAPI IsWindowVisible(HWND hWnd)
{
  // The lookup is needed because IsVisibleTree gives true for an unknown handle.
  return Find(hWnd) && IsVisibleTree(hWnd);
}

extern "C" BOOL WINAPI IsIconic(HWND hWnd)
{
  const Window* w = Find(hWnd);
  return w && (w->style & WS_MINIMIZE);
}

extern "C" BOOL WINAPI IsZoomed(HWND hWnd)
{
  const Window* w = Find(hWnd);
  return w && (w->style & WS_MAXIMIZE);
}

// ---- Geometry ----------------------------------------------------------------------------------------------

extern "C" BOOL WINAPI SetWindowPos(HWND hWnd, HWND insertAfter, INT x, INT y, INT cx, INT cy, UINT flags)
{
  Window* w = Find(hWnd);
  if (!w)
    return FALSE;
  WINDOWPOS wp{hWnd, insertAfter, x, y, cx, cy, flags};
  // The unused arguments are replaced by the present values, so the handler of
  // WM_WINDOWPOSCHANGING and the code below always find a full rectangle.
  if (flags & SWP_NOMOVE)
  {
    wp.x = w->rect.left;
    wp.y = w->rect.top;
  }
  if (flags & SWP_NOSIZE)
  {
    wp.cx = w->rect.right - w->rect.left;
    wp.cy = w->rect.bottom - w->rect.top;
  }
  // The window may change the values in wp here, for instance to enforce a smallest size; the
  // rectangle is then built from them.
  SendMessageA(hWnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
  w = Find(hWnd);
  if (!w)
    return FALSE;
  // Kept for the comparisons below, which decide about WM_MOVE, WM_SIZE and repainting.
  const RECT old = w->rect;
  const SIZE oldClient = ClientSize(*w);
  w->rect = RECT{wp.x, wp.y, wp.x + std::max(wp.cx, 0), wp.y + std::max(wp.cy, 0)};
  if (!(flags & SWP_NOZORDER))
  {
    std::vector<HWND>& list = SiblingList(*w);
    // Removed before the new place is sought, because its own entry would shift the positions.
    RemoveFromList(list, hWnd);
    if (insertAfter == HWND_BOTTOM)
      list.push_back(hWnd);
    else if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST)
      list.insert(list.begin(), hWnd);
    else
    {
      // The window goes directly behind insertAfter; one that is not a sibling sends it to the
      // bottom.
      auto it = std::find(list.begin(), list.end(), insertAfter);
      list.insert(it == list.end() ? list.end() : std::next(it), hWnd);
    }
  }
  if (flags & SWP_SHOWWINDOW)
    ShowWindow(hWnd, SW_SHOWNA);
  if (flags & SWP_HIDEWINDOW)
    ShowWindow(hWnd, SW_HIDE);
  SendMessageA(hWnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
  w = Find(hWnd);
  if (!w)
    return TRUE;
  if (old.left != w->rect.left || old.top != w->rect.top)
  {
    const POINT o = ClientOrigin(hWnd);
    // WM_MOVE reports the client origin relative to the parent's client area, so the parent's
    // origin is taken off; for a top-level window these are screen coordinates.
    const POINT po = (w->style & WS_CHILD) ? ClientOrigin(w->parent) : POINT{0, 0};
    SendMessageA(hWnd, WM_MOVE, 0, MAKELPARAM(o.x - po.x, o.y - po.y));
  }
  w = Find(hWnd);
  if (!w)
    return TRUE;
  const SIZE nowClient = ClientSize(*w);
  // The client size decides, not the outer size. SWP_FRAMECHANGED forces the message so that a
  // window can recompute its layout after a style change.
  if (nowClient.cx != oldClient.cx || nowClient.cy != oldClient.cy || (flags & SWP_FRAMECHANGED))
    SendMessageA(hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(nowClient.cx, nowClient.cy));
  if (!(flags & SWP_NOREDRAW) && (old.left != wp.x || old.top != wp.y || old.right - old.left != wp.cx ||
                                  old.bottom - old.top != wp.cy))
  {
    InvalidateRect(hWnd, nullptr, TRUE);
    // The old rectangle is in the parent's client coordinates, so it can be handed over as it is;
    // the parent has to paint what the child uncovered.
    if (const Window* now = Find(hWnd); now && (now->style & WS_CHILD))
      InvalidateRect(now->parent, &old, TRUE);
  }
  return TRUE;
}

extern "C" BOOL WINAPI MoveWindow(HWND hWnd, INT x, INT y, INT cx, INT cy, BOOL repaint)
{
  // The z-order flag makes the 0 passed as insertAfter meaningless; without it the window would
  // come to the top.
  return SetWindowPos(hWnd, 0, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

extern "C" BOOL WINAPI BringWindowToTop(HWND hWnd)
{
  return SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

extern "C" BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT rect)
{
  const Window* w = Find(hWnd);
  if (!w || !rect)
    return FALSE;
  *rect = w->rect;
  // A child is stored relative to its parent, but the result is in screen coordinates, so the
  // parent's client origin is added.
  if ((w->style & WS_CHILD) && w->parent)
  {
    const POINT o = ClientOrigin(w->parent);
    OffsetRect(rect, o.x, o.y);
  }
  return TRUE;
}

extern "C" BOOL WINAPI GetClientRect(HWND hWnd, LPRECT rect)
{
  const Window* w = Find(hWnd);
  if (!w || !rect)
    return FALSE;
  const SIZE s = ClientSize(*w);
  *rect = RECT{0, 0, s.cx, s.cy};
  return TRUE;
}

extern "C" BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle)
{
  (void)menu;
  if (!rect)
    return FALSE;
  // A temporary window that carries nothing but the styles, so that the insets follow the same
  // rules as for a real one.
  Window w;
  // By its contract this function leaves scroll bars out, although NonClientInsets would count
  // them.
  w.style = style & ~(WS_VSCROLL | WS_HSCROLL);
  w.exStyle = exStyle;
  const RECT in = NonClientInsets(w);
  rect->left -= in.left;
  rect->top -= in.top;
  rect->right += in.right;
  rect->bottom += in.bottom;
  return TRUE;
}

extern "C" BOOL WINAPI AdjustWindowRect(LPRECT rect, DWORD style, BOOL menu)
{
  return AdjustWindowRectEx(rect, style, menu, 0);
}

extern "C" BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT point)
{
  if (!Find(hWnd) || !point)
    return FALSE;
  const POINT o = ClientOrigin(hWnd);
  point->x += o.x;
  point->y += o.y;
  return TRUE;
}

extern "C" BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT point)
{
  if (!Find(hWnd) || !point)
    return FALSE;
  const POINT o = ClientOrigin(hWnd);
  point->x -= o.x;
  point->y -= o.y;
  return TRUE;
}

extern "C" INT WINAPI MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count)
{
  const POINT a = from && from != kDesktop ? ClientOrigin(from) : POINT{0, 0};
  const POINT b = to && to != kDesktop ? ClientOrigin(to) : POINT{0, 0};
  // Both origins are screen positions, so their difference is the shift: from (114, 143) to (100,
  // 100) each point moves by (14, 43). A null window or the desktop counts as (0, 0).
  const LONG dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; points && i < count; ++i)
  {
    points[i].x += dx;
    points[i].y += dy;
  }
  // The shift is returned as two signed 16-bit halves, x in the low one.
  return MAKELONG(static_cast<WORD>(static_cast<SHORT>(dx)), static_cast<WORD>(static_cast<SHORT>(dy)));
}

namespace
{
HWND ChildAt(HWND parent, POINT client, bool skipHidden, bool skipDisabled)
{
  const Window* w = Find(parent);
  if (!w)
    return 0;
  // The list runs from top to bottom, so the first hit is the uppermost child. The right and
  // bottom edges do not belong to it, so neighbours that touch do not both match.
  for (HWND c : w->children)
  {
    const Window* cw = Find(c);
    if (!cw || (skipHidden && !(cw->style & WS_VISIBLE)) || (skipDisabled && (cw->style & WS_DISABLED)))
      continue;
    if (client.x >= cw->rect.left && client.x < cw->rect.right && client.y >= cw->rect.top &&
        client.y < cw->rect.bottom)
      return c;
  }
  return 0;
}
}

extern "C" HWND WINAPI ChildWindowFromPointEx(HWND parent, POINT point, UINT flags)
{
  RECT rc;
  // Outside the client area the answer is 0, inside it is at least the parent itself.
  // Grandchildren are not searched.
  if (!GetClientRect(parent, &rc) || !PtInRect(&rc, point))
    return 0;
  const HWND c = ChildAt(parent, point, flags & CWP_SKIPINVISIBLE, flags & CWP_SKIPDISABLED);
  return c ? c : parent;
}

extern "C" HWND WINAPI ChildWindowFromPoint(HWND parent, POINT point)
{
  return ChildWindowFromPointEx(parent, point, CWP_ALL);
}

extern "C" HWND WINAPI WindowFromPoint(POINT point)
{
  for (HWND top : S().topLevel)
  {
    const Window* w = Find(top);
    if (!w || !(w->style & WS_VISIBLE))
      continue;
    if (point.x < w->rect.left || point.x >= w->rect.right || point.y < w->rect.top || point.y >= w->rect.bottom)
      continue;
    HWND h = top;
    // Goes down one level at a time until no child lies under the point. Hidden and disabled
    // children are passed over, so a click on a disabled control goes to its parent.
    for (;;)
    {
      // Starts again from the screen point at each level, because every window has its own client
      // origin.
      POINT p = point;
      ScreenToClient(h, &p);
      const HWND c = ChildAt(h, p, true, true);
      if (!c)
        return h;
      h = c;
    }
  }
  return 0;
}

// ---- Focus, activation, capture, keyboard -------------------------------------------------------------------

extern "C" HWND WINAPI GetFocus(void)
{
  return S().focus;
}

extern "C" HWND WINAPI SetFocus(HWND hWnd)
{
  if (hWnd && !Find(hWnd))
    return 0;
  const HWND old = S().focus;
  // No messages when the focus stays where it is.
  if (old == hWnd)
    return old;
  // The hook is asked before anything changes, so a refusal leaves the old window with its focus.
  if (hWnd && CallHooks(WH_CBT, HCBT_SETFOCUS, hWnd, static_cast<LPARAM>(old)) != 0)
    return 0;
  if (old && Find(old))
    SendMessageA(old, WM_KILLFOCUS, hWnd, 0);
  // A handler of the kill-focus message may have moved the focus itself.
  const HWND between = S().focus;
  if (between != old && between && between != hWnd && Find(between))
    SendMessageA(between, WM_KILLFOCUS, hWnd, 0);
  // The target may have been destroyed by a kill-focus handler; the focus then belongs to no
  // window.
  if (hWnd && !Find(hWnd))
  {
    S().focus = 0;
    return old;
  }
  S().focus = hWnd;
  if (hWnd)
  {
    // Focus and active window are set before WM_SETFOCUS, so the handler finds both up to date.
    // The active window is always the top-level one around the focus.
    S().active = GetAncestor(hWnd, GA_ROOT);
    SendMessageA(hWnd, WM_SETFOCUS, old, 0);
  }
  return old;
}

extern "C" HWND WINAPI GetActiveWindow(void)
{
  return S().active;
}

extern "C" HWND WINAPI SetActiveWindow(HWND hWnd)
{
  const HWND old = S().active;
  // An unknown handle leaves the active window unchanged. No activation message is sent and the
  // focus stays.
  if (Find(hWnd))
    S().active = hWnd;
  return old;
}

extern "C" HWND WINAPI GetForegroundWindow(void)
{
  return S().active;
}

extern "C" BOOL WINAPI SetForegroundWindow(HWND hWnd)
{
  return SetActiveWindow(hWnd) || Find(hWnd);
}

extern "C" HWND WINAPI GetCapture(void)
{
  return S().capture;
}

extern "C" HWND WINAPI SetCapture(HWND hWnd)
{
  const HWND old = S().capture;
  if (old == hWnd || !Find(hWnd))
    return old;
  S().capture = hWnd;
  // The loser is told who has the capture now. It is recorded before, so GetCapture already gives
  // the new window in the handler.
  if (old && Find(old))
    SendMessageA(old, WM_CAPTURECHANGED, 0, static_cast<LPARAM>(hWnd));
  return old;
}

extern "C" BOOL WINAPI ReleaseCapture(void)
{
  const HWND old = S().capture;
  // Cleared first: a handler that calls ReleaseCapture again then finds nothing to release and the
  // messages cannot go round in circles.
  S().capture = 0;
  if (old && Find(old))
    SendMessageA(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

extern "C" SHORT WINAPI GetKeyState(INT vk)
{
  if (vk < 0 || vk > 255)
    return 0;
  // The general shift and control keys also count as down when one of their left or right keys is
  // set.
  bool down = S().keys[vk];
  if (vk == VK_SHIFT)
    down = down || S().keys[VK_LSHIFT] || S().keys[VK_RSHIFT];
  if (vk == VK_CONTROL)
    down = down || S().keys[VK_LCONTROL] || S().keys[VK_RCONTROL];
  // The high bit makes the SHORT negative, so both a test for less than zero and a mask with
  // 0x8000 work. The toggle bit in the lowest place is never set.
  return down ? static_cast<SHORT>(0x8000) : 0;
}

extern "C" SHORT WINAPI GetAsyncKeyState(INT vk)
{
  return GetKeyState(vk);
}

extern "C" BOOL WINAPI GetCursorPos(LPPOINT point)
{
  if (!point)
    return FALSE;
  *point = S().cursor;
  return TRUE;
}

extern "C" BOOL WINAPI SetCursorPos(INT x, INT y)
{
  S().cursor = POINT{x, y};
  return TRUE;
}

extern "C" HCURSOR WINAPI SetCursor(HCURSOR cursor)
{
  // Nothing is drawn; the value is kept just so that the caller gets the previous cursor back and
  // can restore it.
  static HCURSOR current = 0;
  const HCURSOR old = current;
  current = cursor;
  return old;
}

extern "C" HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name)
{
  (void)instance;
  // A cursor given by number uses the number as its handle, so different system cursors can be
  // told apart. Those given by name all share the handle 1.
  return IS_INTRESOURCE(name) ? static_cast<HCURSOR>(reinterpret_cast<std::uintptr_t>(name)) : 1;
}

extern "C" HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name)
{
  (void)instance;
  return IS_INTRESOURCE(name) ? static_cast<HICON>(reinterpret_cast<std::uintptr_t>(name)) : 1;
}

extern "C" INT WINAPI ShowCursor(BOOL show)
{
  // No counter is kept: the answer depends on the argument alone, so a loop that calls until the
  // cursor is shown or hidden ends at once.
  return show ? 0 : -1;
}

extern "C" UINT WINAPI GetDoubleClickTime(void)
{
  return 500;
}

extern "C" BOOL WINAPI MessageBeep(UINT type)
{
  (void)type;
  return TRUE;
}

// No caret is drawn, so the caret functions just report success, here on condition that the window
// exists.
extern "C" BOOL WINAPI CreateCaret(HWND hWnd, HBITMAP bitmap, INT width, INT height)
{
  (void)bitmap;
  (void)width;
  (void)height;
  return Find(hWnd) != nullptr;
}

extern "C" BOOL WINAPI DestroyCaret(void)
{
  return TRUE;
}

extern "C" BOOL WINAPI ShowCaret(HWND hWnd)
{
  (void)hWnd;
  return TRUE;
}

extern "C" BOOL WINAPI HideCaret(HWND hWnd)
{
  (void)hWnd;
  return TRUE;
}

extern "C" BOOL WINAPI SetCaretPos(INT x, INT y)
{
  (void)x;
  (void)y;
  return TRUE;
}

// ---- Scroll bars of a window ------------------------------------------------------------------------------------

namespace
{
// Index 0 is the horizontal bar and 1 the vertical one. Other values, SB_CTL among them, give null
// and are handled by the callers.
SCROLLINFO* ScrollInfoOf(HWND hWnd, INT bar)
{
  Window* w = Find(hWnd);
  if (!w)
    return nullptr;
  return bar == SB_HORZ ? &w->scroll[0] : bar == SB_VERT ? &w->scroll[1] : nullptr;
}

// The last position is the one at which the last page ends on nMax: a range of 0 to 100 with a
// page of 10 allows positions up to 91. The lower limit is applied last, so a page larger than the
// range gives nMin.
void ClampScrollPos(SCROLLINFO& s)
{
  const int maxPos = s.nMax - std::max<int>(static_cast<int>(s.nPage) - 1, 0);
  if (s.nPos > maxPos)
    s.nPos = maxPos;
  if (s.nPos < s.nMin)
    s.nPos = s.nMin;
}
}

extern "C" INT WINAPI SetScrollInfo(HWND hWnd, INT bar, const SCROLLINFO* info, BOOL redraw)
{
  (void)redraw;
  if (!info)
    return 0;
  // A scroll bar control keeps its own values, so the request goes to it as a message.
  if (bar == SB_CTL)
    return static_cast<INT>(SendMessageA(hWnd, SBM_SETSCROLLINFO, redraw, reinterpret_cast<LPARAM>(info)));
  SCROLLINFO* s = ScrollInfoOf(hWnd, bar);
  if (!s)
    return 0;
  if (info->fMask & SIF_RANGE)
  {
    s->nMin = info->nMin;
    s->nMax = info->nMax;
  }
  if (info->fMask & SIF_PAGE)
    s->nPage = info->nPage;
  if (info->fMask & SIF_POS)
    s->nPos = info->nPos;
  // After all fields are stored, so that a new position is checked against the new range and page;
  // a smaller range alone can move the position too. The result is the position that really holds.
  ClampScrollPos(*s);
  return s->nPos;
}

extern "C" BOOL WINAPI GetScrollInfo(HWND hWnd, INT bar, LPSCROLLINFO info)
{
  if (!info)
    return FALSE;
  if (bar == SB_CTL)
    return SendMessageA(hWnd, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)) != 0;
  const SCROLLINFO* s = ScrollInfoOf(hWnd, bar);
  if (!s)
    return FALSE;
  if (info->fMask & SIF_RANGE)
  {
    info->nMin = s->nMin;
    info->nMax = s->nMax;
  }
  if (info->fMask & SIF_PAGE)
    info->nPage = s->nPage;
  if (info->fMask & SIF_POS)
    info->nPos = s->nPos;
  // Nobody drags a thumb here, so the tracking position is the position itself.
  if (info->fMask & SIF_TRACKPOS)
    info->nTrackPos = s->nPos;
  return TRUE;
}

extern "C" INT WINAPI SetScrollPos(HWND hWnd, INT bar, INT pos, BOOL redraw)
{
  SCROLLINFO old{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
  // Read before the change. If the bar cannot be read, old keeps the zero it was given and 0 is
  // returned.
  GetScrollInfo(hWnd, bar, &old);
  SCROLLINFO si{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
  SetScrollInfo(hWnd, bar, &si, redraw);
  return old.nPos;
}

extern "C" INT WINAPI GetScrollPos(HWND hWnd, INT bar)
{
  SCROLLINFO si{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
  return GetScrollInfo(hWnd, bar, &si) ? si.nPos : 0;
}

extern "C" BOOL WINAPI SetScrollRange(HWND hWnd, INT bar, INT minPos, INT maxPos, BOOL redraw)
{
  SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE, minPos, maxPos, 0, 0, 0};
  SetScrollInfo(hWnd, bar, &si, redraw);
  return TRUE;
}

extern "C" BOOL WINAPI GetScrollRange(HWND hWnd, INT bar, LPINT minPos, LPINT maxPos)
{
  SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE, 0, 0, 0, 0, 0};
  if (!GetScrollInfo(hWnd, bar, &si))
    return FALSE;
  if (minPos)
    *minPos = si.nMin;
  if (maxPos)
    *maxPos = si.nMax;
  return TRUE;
}

// A window's own scroll bars take room from its client area when shown.
extern "C" BOOL WINAPI ShowScrollBar(HWND hWnd, INT bar, BOOL show)
{
  Window* w = Find(hWnd);
  if (!w)
    return FALSE;
  // For a scroll bar control hWnd is the control itself, which is shown or hidden as a window.
  if (bar == SB_CTL)
    return ShowWindow(hWnd, show ? SW_SHOW : SW_HIDE), TRUE;
  DWORD style = w->style;
  const DWORD bits = bar == SB_HORZ ? WS_HSCROLL : bar == SB_VERT ? WS_VSCROLL : (WS_HSCROLL | WS_VSCROLL);
  style = show ? (style | bits) : (style & ~bits);
  if (style != w->style)
  {
    // The style bits feed into NonClientInsets, so the size has to be measured on both sides of
    // the change. WM_SIZE follows just when the client area has really changed.
    const SIZE before = ClientSize(*w);
    w->style = style;
    const SIZE after = ClientSize(*w);
    if (before.cx != after.cx || before.cy != after.cy)
      SendMessageA(hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(after.cx, after.cy));
    InvalidateRect(hWnd, nullptr, TRUE);
  }
  return TRUE;
}

extern "C" BOOL WINAPI EnableScrollBar(HWND hWnd, INT bar, UINT arrows)
{
  (void)bar;
  (void)arrows;
  return Find(hWnd) != nullptr;
}

extern "C" BOOL WINAPI ScrollWindow(HWND hWnd, INT dx, INT dy, const RECT* scroll, const RECT* clip)
{
  (void)dx;
  (void)dy;
  (void)scroll;
  (void)clip;
  // No pixels are moved; the whole client area is painted again at its new scroll position.
  return InvalidateRect(hWnd, nullptr, TRUE);
}

extern "C" INT WINAPI ScrollWindowEx(HWND hWnd, INT dx, INT dy, const RECT* scroll, const RECT* clip, HRGN update,
                                     LPRECT updateRect, UINT flags)
{
  (void)scroll;
  (void)clip;
  (void)update;
  if (flags & SW_SCROLLCHILDREN)
    if (const Window* w = Find(hWnd))
      for (HWND c : std::vector<HWND>(w->children))
        if (Window* cw = Find(c))
          OffsetRect(&cw->rect, dx, dy);
  if (updateRect)
    GetClientRect(hWnd, updateRect);
  InvalidateRect(hWnd, nullptr, (flags & SW_ERASE) != 0);
  return SIMPLEREGION;
}

// ---- Timers ---------------------------------------------------------------------------------------------------------

extern "C" UINT WINAPI SetTimer(HWND hWnd, UINT id, UINT elapse, TIMERPROC proc)
{
  if (hWnd && !Find(hWnd))
    return 0;
  UINT_PTR key = id;
  // A timer without a window gets its id from the layer, and the id passed in is ignored; the
  // caller needs the result to stop it.
  if (!hWnd)
    key = S().nextTimerId++;
  Timer t;
  // Shorter intervals are raised to 10 milliseconds.
  t.interval = std::max<UINT>(elapse, 10);
  t.proc = proc;
  t.due = std::chrono::steady_clock::now() + std::chrono::milliseconds(t.interval);
  // Setting a timer with the same window and id replaces its interval and callback.
  S().timers[{hWnd, key}] = t;
  return static_cast<UINT>(hWnd ? (id ? id : 1) : key);
}

extern "C" BOOL WINAPI KillTimer(HWND hWnd, UINT id)
{
  return S().timers.erase({hWnd, id}) != 0;
}

// ---- Painting ----------------------------------------------------------------------------------------------------------

extern "C" BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* rect, BOOL erase)
{
  Window* w = Find(hWnd);
  // Window 0 is accepted without effect, while an unknown handle fails.
  if (!w)
    return hWnd == 0;
  RECT client;
  GetClientRect(hWnd, &client);
  RECT r = rect ? *rect : client;
  // A rectangle outside the client area leaves the window as it was. For the same reason an empty
  // client area never becomes invalid.
  if (!IntersectRect(&r, &r, &client))
    return TRUE;
  // One bounding rectangle is kept: (0, 0, 10, 10) and (50, 50, 60, 60) join to (0, 0, 60, 60), so
  // more than was asked for may be painted.
  if (w->hasUpdate)
    UnionRect(&w->update, &w->update, &r);
  else
    w->update = r;
  w->hasUpdate = true;
  // Once erasing has been asked for it stays wanted until painting, even if a later call does not
  // need it.
  w->erase = w->erase || erase;
  return TRUE;
}

extern "C" BOOL WINAPI ValidateRect(HWND hWnd, const RECT* rect)
{
  Window* w = Find(hWnd);
  if (!w)
    return FALSE;
  if (!rect)
  {
    w->hasUpdate = w->erase = false;
    return TRUE;
  }
  RECT both;
  // The update area is a single rectangle from which no part can be cut out, so it is cleared just
  // when rect covers it whole; otherwise it stays as it is.
  if (w->hasUpdate && IntersectRect(&both, rect, &w->update) && EqualRect(&both, &w->update))
    w->hasUpdate = w->erase = false;
  return TRUE;
}

extern "C" BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT rect, BOOL erase)
{
  (void)erase;
  const Window* w = Find(hWnd);
  if (!w)
    return FALSE;
  if (rect)
    *rect = w->hasUpdate ? w->update : RECT{0, 0, 0, 0};
  return w->hasUpdate;
}

extern "C" BOOL WINAPI UpdateWindow(HWND hWnd)
{
  const Window* w = Find(hWnd);
  if (!w)
    return FALSE;
  // Paints at once by a direct message, past the queue. A hidden window is left invalid until it
  // is shown.
  if (w->hasUpdate && IsVisibleTree(hWnd))
  {
    SendMessageA(hWnd, WM_PAINT, 0, 0);
    // Cleared even if the handler validated nothing, so the window does not ask again. An area
    // that the window invalidates in itself while painting is dropped as well.
    if (Window* now = Find(hWnd))
      now->hasUpdate = now->erase = false;
  }
  return TRUE;
}

extern "C" BOOL WINAPI RedrawWindow(HWND hWnd, const RECT* rect, HRGN region, UINT flags)
{
  (void)region;
  const Window* w = Find(hWnd);
  if (!w)
    return FALSE;
  if (flags & RDW_INVALIDATE)
    InvalidateRect(hWnd, rect, (flags & RDW_ERASE) != 0);
  if (flags & RDW_VALIDATE)
    ValidateRect(hWnd, rect);
  // The children get no rectangle, since rect is in the parent's coordinates, and so are treated
  // whole. The list is copied because painting them may change it.
  if (flags & RDW_ALLCHILDREN)
    for (HWND c : std::vector<HWND>(w->children))
      RedrawWindow(c, nullptr, 0, flags);
  // Comes after the recursion, so with RDW_UPDATENOW the children are painted before their parent.
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW))
    UpdateWindow(hWnd);
  return TRUE;
}

extern "C" BOOL WINAPI LockWindowUpdate(HWND hWnd)
{
  (void)hWnd;
  return TRUE;
}

// ---- Layer services --------------------------------------------------------------------------------------------------

void SetSimulatedKeyState(int virtualKey, bool down)
{
  // Sets exactly the given key and sends no message; the key functions and TranslateMessage read
  // it from here.
  if (virtualKey >= 0 && virtualKey < 256)
    S().keys[virtualKey] = down;
}

void SetSimulatedCursorPos(POINT screenPoint)
{
  S().cursor = screenPoint;
}

// Runs a timer on request, regardless of how much of its interval has passed. This is how timers
// go off here, as PeekMessageA makes no WM_TIMER of its own.
bool FireTimer(HWND hWnd, UINT_PTR id)
{
  auto it = S().timers.find({hWnd, id});
  if (it == S().timers.end())
    return false;
  // Callback and due time are dealt with before the call, because the handler may stop the timer
  // and so erase the entry.
  const TIMERPROC proc = it->second.proc;
  it->second.due = std::chrono::steady_clock::now() + std::chrono::milliseconds(it->second.interval);
  if (proc)
    proc(hWnd, WM_TIMER, static_cast<UINT>(id), Now());
  else
    SendMessageA(hWnd, WM_TIMER, id, 0);
  return true;
}

UINT TimerInterval(HWND hWnd, UINT_PTR id)
{
  auto it = S().timers.find({hWnd, id});
  return it == S().timers.end() ? 0 : it->second.interval;
}

void PaintInvalidWindows()
{
  // Painting may invalidate other windows; each window is painted at most once a round.
  std::vector<HWND> painted;
  // Windows that keep invalidating each other would never finish, so the work stops after four
  // rounds.
  for (int round = 0; round < 4; ++round)
  {
    bool any = false;
    for (;;)
    {
      HWND next = 0;
      // The search starts anew after each painted window, because painting can create or destroy
      // windows and would leave an iterator in the map invalid.
      for (auto& [h, w] : S().windows)
        if (w->hasUpdate && !w->destroying && IsVisibleTree(h) &&
            std::find(painted.begin(), painted.end(), h) == painted.end())
        {
          next = h;
          break;
        }
      if (!next)
        break;
      painted.push_back(next);
      UpdateWindow(next);
      any = true;
    }
    // A round that found nothing to paint ends the work early.
    if (!any)
      break;
    // Windows that became invalid again after their turn get another one in the next round.
    painted.clear();
  }
}

// Includes windows whose destruction has begun but not finished.
int CountWindows()
{
  return static_cast<int>(S().windows.size());
}
