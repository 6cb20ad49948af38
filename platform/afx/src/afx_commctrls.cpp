// The tab control, progress bar and up-down control without a screen: window classes whose
// procedures keep each control's state beside its window, answer the control's messages and send
// the notifications a user's click or key sends to the parent.
#include "afxcmn.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

namespace {

// One state table per control kind; an entry lives from WM_NCCREATE to WM_NCDESTROY.
template <class T>
std::map<HWND, T>& Table() {
  // Allocated once per T and never deleted, so a window destroyed while static objects are being
  // torn down still finds its table.
  static auto* table = new std::map<HWND, T>;
  return *table;
}

// Gives null for a window without an entry. The pointer stays valid while other windows come and
// go, because map nodes do not move, but WM_NCDESTROY erases the entry. Fetch it again after a
// call that may have destroyed the window, such as a notification.
template <class T>
T* StateOf(HWND h) {
  auto& t = Table<T>();
  const auto it = t.find(h);
  return it == t.end() ? nullptr : &it->second;
}

// Fills in the header and sends it synchronously, so hdr may live on the caller's stack. The
// result is the parent's answer; without a parent it is 0, which the callers that ask for
// permission read as consent. For a larger structure pass its leading NMHDR member, as UpDownStep
// does.
LRESULT NotifyParent(HWND h, UINT code, NMHDR* hdr) {
  const HWND parent = ::GetParent(h);
  if (!parent) return 0;
  hdr->hwndFrom = h;
  hdr->idFrom = static_cast<UINT>(::GetDlgCtrlID(h));
  hdr->code = code;
  return ::SendMessageA(parent, WM_NOTIFY, hdr->idFrom, reinterpret_cast<LPARAM>(hdr));
}

// ---- Tab control ------------------------------------------------------------------------------------

struct TabItem {
  std::string text;
  LPARAM param = 0;
  DWORD state = 0;
  int image = -1;
};

// selected and focus are indexes into items, or -1 for none. Code that inserts or removes items
// has to shift both, or they would point at a different tab.
struct TabState {
  std::vector<TabItem> items;
  int selected = -1;
  int focus = -1;
};

constexpr int kTabRowHeight = 20;   // px, the height of the row of tab items
constexpr int kTabPadding = 12;     // px, added to the width of an item's caption
constexpr int kTabMinWidth = 40;    // px

// Measures the caption in the control's own font. A text 50 px wide gives 62, one 20 px wide gives
// the minimum of 40, and so does a failure to get a device context, because size stays 0.
int CaptionWidth(HWND h, const std::string& text) {
  SIZE size{0, 0};
  const HDC dc = ::GetDC(h);
  if (dc) {
    const HGDIOBJ font = static_cast<HGDIOBJ>(::SendMessageA(h, WM_GETFONT, 0, 0));
    const HGDIOBJ old = font ? ::SelectObject(dc, font) : 0;
    ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    // The previous font goes back in before the device context is released, so the control's font
    // is not left selected there.
    if (old) ::SelectObject(dc, old);
    ::ReleaseDC(h, dc);
  }
  return std::max(kTabMinWidth, static_cast<int>(size.cx) + kTabPadding);
}

// Items lie in one row from the left edge; the selected one stands out by two pixels.
bool TabItemRect(HWND h, const TabState& s, int index, RECT* rc) {
  // On a bad index rc is left untouched, so callers must check the result before using it.
  if (index < 0 || index >= static_cast<int>(s.items.size())) return false;
  // Adds up the widths of all items before this one. With widths 40 and 62 the third item starts
  // at 2 + 40 + 62 = 104. Nothing is cached, so a changed caption or font takes effect at the next
  // call.
  int left = 2;
  for (int i = 0; i < index; ++i) left += CaptionWidth(h, s.items[i].text);
  rc->left = left;
  rc->top = 2;
  rc->right = left + CaptionWidth(h, s.items[index].text);
  rc->bottom = kTabRowHeight;
  return true;
}

// Neighbouring rectangles share an edge, but PtInRect leaves out the right and bottom sides. With
// a first item from 2 to 42, x = 42 belongs to the second item. A point beside the tabs gives -1.
int TabHitTest(HWND h, const TabState& s, POINT pt) {
  for (int i = 0; i < static_cast<int>(s.items.size()); ++i) {
    RECT rc;
    if (TabItemRect(h, s, i, &rc) && ::PtInRect(&rc, pt)) return i;
  }
  return -1;
}

// A user's change of the selection: the parent may refuse it (TCN_SELCHANGING answers TRUE).
void TabUserSelect(HWND h, int index) {
  TabState* s = StateOf<TabState>(h);
  // A click beside the tabs arrives here as -1 and ends without a notification, as does a click on
  // the tab already selected.
  if (!s || index < 0 || index >= static_cast<int>(s->items.size()) || index == s->selected) return;
  NMHDR hdr{};
  if (NotifyParent(h, TCN_SELCHANGING, &hdr)) return;
  // The parent's handler may have destroyed the control, which erases the state, so the old
  // pointer must not be used again.
  s = StateOf<TabState>(h);
  if (!s) return;
  // Stored before TCN_SELCHANGE goes out, so a handler that asks for the current selection gets
  // the new tab.
  s->selected = s->focus = index;
  ::InvalidateRect(h, nullptr, TRUE);
  NotifyParent(h, TCN_SELCHANGE, &hdr);
}

void CopyItemOut(const TabItem& item, TCITEMA* out) {
  if (out->mask & TCIF_TEXT) {
    if (out->pszText && out->cchTextMax > 0) {
      // One character is kept back for the terminator: with cchTextMax 5, "System" is returned as
      // "Syst".
      const std::size_t n = std::min(item.text.size(), static_cast<std::size_t>(out->cchTextMax - 1));
      item.text.copy(out->pszText, n);
      out->pszText[n] = 0;
    }
  }
  if (out->mask & TCIF_PARAM) out->lParam = item.param;
  if (out->mask & TCIF_IMAGE) out->iImage = item.image;
  if (out->mask & TCIF_STATE) out->dwState = item.state & out->dwStateMask;
}

// Fields whose mask bit is missing keep their value. A null text or the callback marker leaves the
// caption as it was.
void CopyItemIn(TabItem& item, const TCITEMA* in) {
  if ((in->mask & TCIF_TEXT) && in->pszText && in->pszText != LPSTR_TEXTCALLBACKA) item.text = in->pszText;
  if (in->mask & TCIF_PARAM) item.param = in->lParam;
  if (in->mask & TCIF_IMAGE) item.image = in->iImage;
  // Changes just the bits named in dwStateMask. State 0101 with mask 0011 and new bits 0010
  // becomes 0110.
  if (in->mask & TCIF_STATE) item.state = (item.state & ~in->dwStateMask) | (in->dwState & in->dwStateMask);
}

void PaintTabs(HWND h, const TabState& s) {
  PAINTSTRUCT ps;
  const HDC dc = ::BeginPaint(h, &ps);
  RECT client;
  ::GetClientRect(h, &client);
  ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
  RECT page = client;
  page.top = kTabRowHeight;
  ::DrawEdge(dc, &page, EDGE_RAISED, BF_RECT);
  const HGDIOBJ font = static_cast<HGDIOBJ>(::SendMessageA(h, WM_GETFONT, 0, 0));
  const HGDIOBJ old = font ? ::SelectObject(dc, font) : 0;
  ::SetBkMode(dc, TRANSPARENT);
  for (int i = 0; i < static_cast<int>(s.items.size()); ++i) {
    RECT rc;
    if (!TabItemRect(h, s, i, &rc)) continue;
    if (i == s.selected) {
      // The selected tab runs from 0 to 21 instead of 2 to 20, so it rises above its neighbours
      // and reaches one pixel into the page frame, which starts at 20.
      rc.top -= 2;
      rc.bottom += 1;
    }
    ::DrawEdge(dc, &rc, EDGE_RAISED, BF_LEFT | BF_TOP | BF_RIGHT);
    ::DrawTextA(dc, s.items[i].text.c_str(), static_cast<int>(s.items[i].text.size()), &rc,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  if (old) ::SelectObject(dc, old);
  ::EndPaint(h, &ps);
}

LRESULT CALLBACK TabProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    Table<TabState>()[h] = TabState{};
    return ::DefWindowProcA(h, msg, wParam, lParam);
  }
  if (msg == WM_NCDESTROY) {
    Table<TabState>().erase(h);
    return ::DefWindowProcA(h, msg, wParam, lParam);
  }
  TabState* s = StateOf<TabState>(h);
  // Outside the time between WM_NCCREATE and WM_NCDESTROY there is no state, so the message gets
  // default handling.
  if (!s) return ::DefWindowProcA(h, msg, wParam, lParam);
  // Taken before the switch, so within a case it is the number of items before that message
  // changed them.
  const int count = static_cast<int>(s->items.size());
  switch (msg) {
    case TCM_GETITEMCOUNT:
      return count;
    case TCM_INSERTITEMA: {
      const TCITEMA* in = reinterpret_cast<const TCITEMA*>(lParam);
      const int at = static_cast<int>(wParam);
      if (!in || at < 0) return -1;
      // A position past the end appends: index 7 with one item present becomes 1, and that is what
      // the caller gets back.
      const int pos = std::min(at, count);
      TabItem item;
      CopyItemIn(item, in);
      s->items.insert(s->items.begin() + pos, item);
      // The selection stays on the item it was on.
      if (s->selected >= pos) ++s->selected;
      // No focus stays no focus, because -1 is below any insert position.
      if (s->focus >= pos) ++s->focus;
      ::InvalidateRect(h, nullptr, TRUE);
      return pos;
    }
    case TCM_DELETEITEM: {
      const int at = static_cast<int>(wParam);
      if (at < 0 || at >= count) return FALSE;
      s->items.erase(s->items.begin() + at);
      // Deleting the selected tab leaves nothing selected; no neighbour takes over and the parent
      // is not told. A selection further right moves down by one to stay on its item.
      if (s->selected == at) s->selected = -1;
      else if (s->selected > at) --s->selected;
      if (s->focus == at) s->focus = -1;
      else if (s->focus > at) --s->focus;
      ::InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case TCM_DELETEALLITEMS:
      s->items.clear();
      s->selected = s->focus = -1;
      ::InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    case TCM_GETITEMA: {
      const int at = static_cast<int>(wParam);
      TCITEMA* out = reinterpret_cast<TCITEMA*>(lParam);
      if (!out || at < 0 || at >= count) return FALSE;
      CopyItemOut(s->items[static_cast<std::size_t>(at)], out);
      return TRUE;
    }
    case TCM_SETITEMA: {
      const int at = static_cast<int>(wParam);
      const TCITEMA* in = reinterpret_cast<const TCITEMA*>(lParam);
      if (!in || at < 0 || at >= count) return FALSE;
      CopyItemIn(s->items[static_cast<std::size_t>(at)], in);
      ::InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    }
    case TCM_GETCURSEL:
      return s->selected;
    case TCM_SETCURSEL: {
      // -1 takes the selection away; an index outside the items changes nothing.
      const int at = static_cast<int>(static_cast<std::intptr_t>(wParam));
      // -1 is also the regular answer when nothing was selected before, so it does not prove that
      // the index was refused.
      if (at < -1 || at >= count) return -1;
      const int previous = s->selected;
      // A selection set by message sends no TCN_SELCHANGING or TCN_SELCHANGE; those come from
      // TabUserSelect alone.
      s->selected = s->focus = at;
      ::InvalidateRect(h, nullptr, TRUE);
      return previous;
    }
    case TCM_GETCURFOCUS:
      return s->focus;
    case TCM_SETCURFOCUS: {
      const int at = static_cast<int>(static_cast<std::intptr_t>(wParam));
      // Moves the focus index without touching the selection.
      if (at >= -1 && at < count) s->focus = at;
      return 0;
    }
    case TCM_GETROWCOUNT:
      return 1;
    case TCM_GETITEMRECT: {
      RECT* rc = reinterpret_cast<RECT*>(lParam);
      return rc && TabItemRect(h, *s, static_cast<int>(wParam), rc);
    }
    case TCM_HITTEST: {
      TCHITTESTINFO* info = reinterpret_cast<TCHITTESTINFO*>(lParam);
      if (!info) return -1;
      const int at = TabHitTest(h, *s, info->pt);
      info->flags = at < 0 ? TCHT_NOWHERE : TCHT_ONITEMLABEL;
      return at;
    }
    case TCM_ADJUSTRECT: {
      RECT* rc = reinterpret_cast<RECT*>(lParam);
      if (!rc) return 0;
      // With wParam 0 a window rectangle shrinks to its display area: (0, 0, 200, 100) becomes (4,
      // 24, 196, 96). A nonzero wParam flips each sign and computes the way back.
      const int sign = wParam ? -1 : 1;
      rc->left += sign * 4;
      rc->right -= sign * 4;
      rc->top += sign * (kTabRowHeight + 4);
      rc->bottom -= sign * 4;
      return 0;
    }
    case WM_LBUTTONDOWN: {
      const POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (!(::GetWindowLongA(h, GWL_STYLE) & TCS_FOCUSNEVER)) ::SetFocus(h);
      TabUserSelect(h, TabHitTest(h, *s, pt));
      return 0;
    }
    case WM_GETDLGCODE:
      // Tells the dialog code to leave the arrow keys to this control instead of moving the focus
      // with them.
      return DLGC_WANTARROWS;
    case WM_KEYDOWN: {
      NMHDR hdr{};
      NotifyParent(h, TCN_KEYDOWN, &hdr);
      // The parent's TCN_KEYDOWN handler may have destroyed the control.
      s = StateOf<TabState>(h);
      if (!s) return 0;
      // At either end the key does nothing. With no selection, right picks the first tab, since -1
      // + 1 is 0, while left does nothing.
      if (wParam == VK_LEFT && s->selected > 0) TabUserSelect(h, s->selected - 1);
      else if (wParam == VK_RIGHT && s->selected + 1 < static_cast<int>(s->items.size())) TabUserSelect(h, s->selected + 1);
      return 0;
    }
    case WM_PAINT:
      PaintTabs(h, *s);
      return 0;
    case WM_ERASEBKGND:
      // Claims the background as erased; PaintTabs fills the whole client area itself, which
      // avoids flicker.
      return 1;
    default:
      return ::DefWindowProcA(h, msg, wParam, lParam);
  }
}

// ---- Progress bar -----------------------------------------------------------------------------------

struct ProgressState {
  // lower may be greater than upper. Clamp and PBM_STEPIT accept either order, but PaintProgress
  // draws no bar then.
  int lower = 0;
  int upper = 100;
  int pos = 0;
  int step = 10;
};

// Takes the bounds in either order: Clamp(120, 100, 0) gives 100.
int Clamp(int value, int a, int b) {
  return std::min(std::max(value, std::min(a, b)), std::max(a, b));
}

void PaintProgress(HWND h, const ProgressState& s) {
  PAINTSTRUCT ps;
  const HDC dc = ::BeginPaint(h, &ps);
  RECT rc;
  ::GetClientRect(h, &rc);
  ::FillRect(dc, &rc, ::GetSysColorBrush(COLOR_BTNFACE));
  ::DrawEdge(dc, &rc, BDR_SUNKENOUTER, BF_RECT);
  if (s.upper > s.lower) {
    RECT bar = rc;
    ::InflateRect(&bar, -1, -1);
    // Multiplied in 64 bits, because width times position can exceed an int in a large range. A
    // bar 198 px wide at 30 of 0 to 100 gives 5940 / 100 = 59 px.
    const long long span = static_cast<long long>(bar.right - bar.left) * (s.pos - s.lower);
    bar.right = bar.left + static_cast<LONG>(span / (s.upper - s.lower));
    ::FillRect(dc, &bar, ::GetSysColorBrush(COLOR_HIGHLIGHT));
  }
  ::EndPaint(h, &ps);
}

LRESULT CALLBACK ProgressProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    Table<ProgressState>()[h] = ProgressState{};
    return ::DefWindowProcA(h, msg, wParam, lParam);
  }
  if (msg == WM_NCDESTROY) {
    Table<ProgressState>().erase(h);
    return ::DefWindowProcA(h, msg, wParam, lParam);
  }
  ProgressState* s = StateOf<ProgressState>(h);
  if (!s) return ::DefWindowProcA(h, msg, wParam, lParam);
  // Read before the switch changes it, because the messages that move the bar answer with the
  // position it had before.
  const int previous = s->pos;
  switch (msg) {
    case PBM_SETRANGE:
    case PBM_SETRANGE32: {
      // Packed before the limits are overwritten, lower in the low word. Limits that need more
      // than 16 bits are cut to their low words here; PBM_GETRANGE gives them in full.
      const LRESULT old = MAKELONG(static_cast<WORD>(s->lower), static_cast<WORD>(s->upper));
      if (msg == PBM_SETRANGE) {
        // Read as unsigned words, 0 to 65535; negative limits need PBM_SETRANGE32.
        s->lower = static_cast<WORD>(LOWORD(lParam));
        s->upper = static_cast<WORD>(HIWORD(lParam));
      } else {
        s->lower = static_cast<int>(static_cast<std::intptr_t>(wParam));
        s->upper = static_cast<int>(lParam);
      }
      // Keeps the position inside the new range: 80 becomes 50 when the range shrinks to 0 to 50.
      s->pos = Clamp(s->pos, s->lower, s->upper);
      ::InvalidateRect(h, nullptr, TRUE);
      return old;
    }
    case PBM_GETRANGE: {
      if (PBRANGE* range = reinterpret_cast<PBRANGE*>(lParam)) {
        range->iLow = s->lower;
        range->iHigh = s->upper;
      }
      return wParam ? s->lower : s->upper;
    }
    case PBM_SETPOS:
      s->pos = Clamp(static_cast<int>(static_cast<std::intptr_t>(wParam)), s->lower, s->upper);
      ::InvalidateRect(h, nullptr, TRUE);
      return previous;
    case PBM_DELTAPOS:
      // Stops at the ends, unlike PBM_STEPIT: from 95 a delta of 10 gives 100.
      s->pos = Clamp(s->pos + static_cast<int>(static_cast<std::intptr_t>(wParam)), s->lower, s->upper);
      ::InvalidateRect(h, nullptr, TRUE);
      return previous;
    case PBM_SETSTEP: {
      const int old = s->step;
      s->step = static_cast<int>(static_cast<std::intptr_t>(wParam));
      return old;
    }
    case PBM_STEPIT:
      // A step past the end starts the bar over from the other end.
      s->pos += s->step;
      // The overshoot is dropped. In 0 to 100 with step 10, 95 goes to 0, while 90 goes to 100 and
      // stays there until the next step.
      if (s->pos > std::max(s->lower, s->upper)) s->pos = std::min(s->lower, s->upper);
      else if (s->pos < std::min(s->lower, s->upper)) s->pos = std::max(s->lower, s->upper);
      ::InvalidateRect(h, nullptr, TRUE);
      return previous;
    case PBM_GETPOS:
      return s->pos;
    case WM_PAINT:
      PaintProgress(h, *s);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    default:
      return ::DefWindowProcA(h, msg, wParam, lParam);
  }
}

// ---- Up-down control --------------------------------------------------------------------------------

struct UpDownState {
  int lower = 100;  // the control's range runs from 100 down to 0 until it is set
  int upper = 0;
  int pos = 0;
  int base = 10;
  // The window whose text shows the number, or 0 for none. The control does not own it.
  HWND buddy = 0;
};

// Does nothing without a buddy or without UDS_SETBUDDYINT. In base 16 the position is printed as
// unsigned, so -1 appears as 0xFFFFFFFF.
void WriteBuddy(HWND h, const UpDownState& s) {
  if (!s.buddy || !(::GetWindowLongA(h, GWL_STYLE) & UDS_SETBUDDYINT)) return;
  char text[40];
  if (s.base == 16) std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(s.pos));
  else std::snprintf(text, sizeof text, "%d", s.pos);
  ::SetWindowTextA(s.buddy, text);
}

// The number the buddy shows, when it shows one.
bool ReadBuddy(HWND h, const UpDownState& s, int& value) {
  if (!s.buddy || !(::GetWindowLongA(h, GWL_STYLE) & UDS_SETBUDDYINT)) return false;
  char text[64] = "";
  ::GetWindowTextA(s.buddy, text, sizeof text);
  char* end = nullptr;
  // Base 16 also accepts the 0x prefix that WriteBuddy puts in front.
  const long v = std::strtol(text, &end, s.base == 16 ? 16 : 10);
  // No digits means no number. Trailing blanks are allowed, other trailing text is not, so "12 "
  // reads as 12 and "12 kN" fails. value is written on success alone.
  if (end == text) return false;
  while (*end == ' ') ++end;
  if (*end) return false;
  value = static_cast<int>(v);
  return true;
}

bool InRange(const UpDownState& s, int value) {
  return value >= std::min(s.lower, s.upper) && value <= std::max(s.lower, s.upper);
}

// One press of an arrow: towards the upper end of the range (up) or the lower end.
void UpDownStep(HWND h, bool up) {
  UpDownState* s = StateOf<UpDownState>(h);
  if (!s) return;
  int current = s->pos;
  // A number typed into the buddy since the last step takes the place of the stored position.
  if (int shown = 0; ReadBuddy(h, *s, shown)) current = shown;
  current = Clamp(current, s->lower, s->upper);
  // In the initial range, 100 down to 0, the upper end is the smaller number, so the up arrow goes
  // from 50 to 49.
  const int direction = s->upper >= s->lower ? 1 : -1;
  int next = current + (up ? direction : -direction);
  if (!InRange(*s, next)) {
    // At the end of the range UDS_WRAP jumps to the other end. Otherwise the position stays, but
    // the parent still gets the notification, with a delta of 0, and the scroll message.
    if (::GetWindowLongA(h, GWL_STYLE) & UDS_WRAP) next = up ? s->lower : s->upper;
    else next = current;
  }
  NMUPDOWN nm{};
  nm.iPos = current;
  nm.iDelta = next - current;
  // The parent is asked before anything changes; a nonzero answer drops the step.
  if (NotifyParent(h, UDN_DELTAPOS, &nm.hdr)) return;
  s = StateOf<UpDownState>(h);
  if (!s) return;
  // Position and buddy are updated before the scroll message, so the parent's scroll handler
  // already finds the new number.
  s->pos = next;
  WriteBuddy(h, *s);
  const HWND parent = ::GetParent(h);
  // The scroll message has room for the low 16 bits of the position; a parent with a larger range
  // has to ask with UDM_GETPOS32.
  const UINT scroll = (::GetWindowLongA(h, GWL_STYLE) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
  if (parent)
    ::SendMessageA(parent, scroll, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(next)), static_cast<LPARAM>(h));
}

void PaintUpDown(HWND h) {
  PAINTSTRUCT ps;
  const HDC dc = ::BeginPaint(h, &ps);
  RECT rc;
  ::GetClientRect(h, &rc);
  RECT upper = rc, lower = rc;
  upper.bottom = lower.top = (rc.top + rc.bottom) / 2;
  ::DrawFrameControl(dc, &upper, DFC_SCROLL, DFCS_SCROLLUP);
  ::DrawFrameControl(dc, &lower, DFC_SCROLL, DFCS_SCROLLDOWN);
  ::EndPaint(h, &ps);
}

LRESULT CALLBACK UpDownProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    UpDownState state;
    // An automatic buddy is the window before the control in the parent's order.
    if (const CREATESTRUCTA* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam); cs && (cs->style & UDS_AUTOBUDDY))
      state.buddy = ::GetWindow(h, GW_HWNDPREV);
    Table<UpDownState>()[h] = state;
    return ::DefWindowProcA(h, msg, wParam, lParam);
  }
  if (msg == WM_NCDESTROY) {
    Table<UpDownState>().erase(h);
    return ::DefWindowProcA(h, msg, wParam, lParam);
  }
  UpDownState* s = StateOf<UpDownState>(h);
  if (!s) return ::DefWindowProcA(h, msg, wParam, lParam);
  switch (msg) {
    case UDM_SETRANGE:
      // The upper limit sits in the low word, the reverse of PBM_SETRANGE, and both are signed, so
      // -5 to 5 works. The position is not clamped here; UDM_SETPOS and UpDownStep do that.
      s->upper = static_cast<short>(LOWORD(lParam));
      s->lower = static_cast<short>(HIWORD(lParam));
      return 0;
    case UDM_SETRANGE32:
      s->lower = static_cast<int>(static_cast<std::intptr_t>(wParam));
      s->upper = static_cast<int>(lParam);
      return 0;
    case UDM_GETRANGE:
      return MAKELONG(static_cast<WORD>(s->upper), static_cast<WORD>(s->lower));
    case UDM_GETRANGE32:
      if (int* lo = reinterpret_cast<int*>(wParam)) *lo = s->lower;
      if (int* hi = reinterpret_cast<int*>(lParam)) *hi = s->upper;
      return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
      const int previous = s->pos;
      // UDM_SETPOS carries a signed 16-bit number, UDM_SETPOS32 a full int.
      const int value = msg == UDM_SETPOS ? static_cast<short>(LOWORD(lParam)) : static_cast<int>(lParam);
      s->pos = Clamp(value, s->lower, s->upper);
      WriteBuddy(h, *s);
      return previous;
    }
    case UDM_GETPOS:
    case UDM_GETPOS32: {
      // The buddy's number counts when it lies in the range; otherwise the last position, with
      // the error flag set.
      bool error = false;
      // Asking also stores a valid shown number as the position. A control that does not manage
      // its buddy's text just reports its position, without an error.
      if (s->buddy && (::GetWindowLongA(h, GWL_STYLE) & UDS_SETBUDDYINT)) {
        int shown = 0;
        if (ReadBuddy(h, *s, shown) && InRange(*s, shown)) s->pos = shown;
        else error = true;
      }
      if (msg == UDM_GETPOS32) {
        if (BOOL* flag = reinterpret_cast<BOOL*>(lParam)) *flag = error;
        return s->pos;
      }
      // The low word holds the position and the high word is 1 on an error, so larger positions
      // need UDM_GETPOS32.
      return MAKELONG(static_cast<WORD>(s->pos), error ? 1 : 0);
    }
    case UDM_SETBUDDY: {
      const HWND previous = s->buddy;
      s->buddy = static_cast<HWND>(wParam);
      return static_cast<LRESULT>(previous);
    }
    case UDM_GETBUDDY:
      return static_cast<LRESULT>(s->buddy);
    case UDM_SETBASE: {
      // Other bases are refused with 0, which keeps base at 10 or 16, the two that WriteBuddy and
      // ReadBuddy distinguish.
      if (wParam != 10 && wParam != 16) return 0;
      const int previous = s->base;
      s->base = static_cast<int>(wParam);
      return previous;
    }
    case UDM_GETBASE:
      return s->base;
    case UDM_SETACCEL:
    case UDM_GETACCEL:
      return 0;
    case WM_LBUTTONDOWN: {
      RECT rc;
      ::GetClientRect(h, &rc);
      const bool horizontal = (::GetWindowLongA(h, GWL_STYLE) & UDS_HORZ) != 0;
      // A horizontal control counts up in its right half, a vertical one in its top half. At a
      // width of 20, x = 10 is already up.
      const bool up = horizontal ? GET_X_LPARAM(lParam) >= (rc.left + rc.right) / 2
                                 : GET_Y_LPARAM(lParam) < (rc.top + rc.bottom) / 2;
      UpDownStep(h, up);
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam == VK_UP || wParam == VK_RIGHT) UpDownStep(h, true);
      else if (wParam == VK_DOWN || wParam == VK_LEFT) UpDownStep(h, false);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_PAINT:
      PaintUpDown(h);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    default:
      return ::DefWindowProcA(h, msg, wParam, lParam);
  }
}

// The constructor of the global object below registers the three window classes during static
// initialisation, so no explicit call is needed before windows of these classes are created.
struct CommonControlClasses {
  CommonControlClasses() {
    WNDCLASSA wc{};
    wc.style = CS_GLOBALCLASS | CS_DBLCLKS;
    wc.lpfnWndProc = TabProc;
    wc.lpszClassName = WC_TABCONTROLA;
    ::RegisterClassA(&wc);
    // Without CS_DBLCLKS a quick second press arrives as another WM_LBUTTONDOWN, so the up-down
    // control steps once for each press.
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = ProgressProc;
    wc.lpszClassName = PROGRESS_CLASSA;
    ::RegisterClassA(&wc);
    wc.lpfnWndProc = UpDownProc;
    wc.lpszClassName = UPDOWN_CLASSA;
    ::RegisterClassA(&wc);
  }
} g_commonControlClasses;

}  // namespace
