// The standard controls without a screen: button (push, check, radio, group box), static, edit,
// list box, combo box and scroll bar. Each keeps its state beside the window and answers the
// messages and user input the system uses, with the notifications a user's action sends to the
// parent window.
#include "winapi_window_internal.h"
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace winlayer;

namespace
{

// Gives the window's state as a T, creating it when there is none and replacing a state of another
// type. The window owns the result; null means the handle names no window.
template <class T>
T* MakeState(HWND h)
{
  Window* w = Find(h);
  if (!w)
    return nullptr;
  if (!dynamic_cast<T*>(w->control.get()))
    w->control = std::make_unique<T>();
  return static_cast<T*>(w->control.get());
}

// A handle without a window reads as style 0, so callers can test flags without checking the
// window first.
DWORD StyleOf(HWND h)
{
  const Window* w = Find(h);
  return w ? w->style : 0;
}

std::string TextOf(HWND h)
{
  const Window* w = Find(h);
  return w ? w->text : std::string();
}

// Case-insensitive comparison over ASCII letters, as the controls compare item texts.
int CompareNoCase(const std::string& a, const std::string& b)
{
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i)
  {
    // Taken as unsigned so that the bytes of UTF-8 characters above ASCII sort after the ASCII
    // ones instead of becoming negative.
    int x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z')
      x += 'a' - 'A';
    if (y >= 'A' && y <= 'Z')
      y += 'a' - 'A';
    if (x != y)
      return x < y ? -1 : 1;
  }
  // With equal beginnings the shorter text comes first: "ab" sorts before "abc".
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// An empty prefix matches any text.
bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
  return text.size() >= prefix.size() && CompareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

// UTF-8 helpers: edit positions count characters, the text holds bytes.
int CharCount(const std::string& s)
{
  int n = 0;
  // Bytes of the form 10xxxxxx continue a character and are skipped, so the two bytes C3 A9 count
  // as one.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80)
      ++n;
  return n;
}

// Turns a character position into the byte offset where that character starts. Positions at or
// below 0 give 0, those past the end give the size. In "a", C3 A9, "b", position 2 gives offset 3,
// so a multi-byte character is not split.
std::size_t ByteOffset(const std::string& s, int chars)
{
  if (chars <= 0)
    return 0;
  int n = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
    {
      if (n == chars)
        return i;
      ++n;
    }
  return s.size();
}

// Encodes one code point in one to four bytes. 0xE9 takes the second branch: 0xC0 | 3 is C3 and
// 0x80 | 0x29 is A9.
std::string Utf8Of(unsigned cp)
{
  std::string r;
  if (cp < 0x80)
    r += static_cast<char>(cp);
  else if (cp < 0x800)
  {
    r += static_cast<char>(0xC0 | (cp >> 6));
    r += static_cast<char>(0x80 | (cp & 0x3F));
  }
  else if (cp < 0x10000)
  {
    r += static_cast<char>(0xE0 | (cp >> 12));
    r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    r += static_cast<char>(0x80 | (cp & 0x3F));
  }
  else
  {
    r += static_cast<char>(0xF0 | (cp >> 18));
    r += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    r += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return r;
}

// The font set on the control, or the default GUI font when none is set, its data can't be read in
// full or its face name is empty.
LOGFONTA FontOf(HWND h)
{
  LOGFONTA lf{};
  const HFONT font = static_cast<HFONT>(SendMessageA(h, WM_GETFONT, 0, 0));
  if (!font || GetObjectA(font, sizeof lf, &lf) != static_cast<int>(sizeof lf) || !lf.lfFaceName[0])
    StockFontLogFont(GetStockObject(DEFAULT_GUI_FONT), &lf);
  return lf;
}

int LineHeightOf(HWND h)
{
  return FontTableMetrics(FontOf(h)).tmHeight;
}

// The parent is asked first through the WM_CTLCOLOR message and may return its own brush; zero, or
// no parent, falls back to the default procedure. The control does not delete the brush.
HBRUSH ControlColour(HWND h, HDC dc, UINT message)
{
  const HWND parent = GetParent(h);
  const LRESULT r = parent ? SendMessageA(parent, message, dc, static_cast<LPARAM>(h)) : 0;
  if (r)
    return static_cast<HBRUSH>(r);
  return static_cast<HBRUSH>(DefWindowProcA(h, message, dc, static_cast<LPARAM>(h)));
}

// ---- Button ----------------------------------------------------------------------------------------

struct ButtonState : ControlState
{
  // 0 is off and 1 is on; 2 is the third state of the three-state types.
  int check = 0;
  // Set by a mouse press or the space key and cleared on release. A release without it does not
  // click.
  bool pushed = false;
  bool focused = false;
  // Kept for BM_SETIMAGE and BM_GETIMAGE; PaintButton does not draw it.
  HANDLE image = 0;
};

// The type is one number in the low style bits, not a set of flags, so it has to be compared as a
// whole.
UINT ButtonType(HWND h)
{
  return StyleOf(h) & BS_TYPEMASK;
}

bool IsCheckType(UINT t)
{
  return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE;
}

bool IsRadioType(UINT t)
{
  return t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON;
}

// Carries out a completed click from mouse or keyboard. The automatic types change their check
// first and the parent hears BN_CLICKED last, so its handler already reads the new state. The
// other types keep their check, and the parent sets it if it wants to.
void ButtonClicked(HWND h)
{
  ButtonState* s = StateOf<ButtonState>(h);
  if (!s)
    return;
  const UINT type = ButtonType(h);
  // An automatic check box flips between 0 and 1, while the three-state one goes 0, 1, 2 and back
  // to 0.
  if (type == BS_AUTOCHECKBOX)
    s->check = s->check ? 0 : 1;
  else if (type == BS_AUTO3STATE)
    s->check = (s->check + 1) % 3;
  else if (type == BS_AUTORADIOBUTTON)
  {
    s->check = 1;
    // The other automatic radio buttons of the group go off.
    const HWND parent = GetParent(h);
    // A group runs from the nearest sibling with WS_GROUP, at or before h, up to the next one with
    // WS_GROUP after it. With A (WS_GROUP), B, C and D (WS_GROUP), a click on C spans A to C and
    // leaves D alone.
    if (const Window* p = Find(parent))
    {
      const std::vector<HWND>& list = p->children;
      auto at = std::find(list.begin(), list.end(), h);
      auto first = at;
      while (first != list.begin() && !(StyleOf(*first) & WS_GROUP))
        --first;
      auto last = std::next(at);
      while (last != list.end() && !(StyleOf(*last) & WS_GROUP))
        ++last;
      for (auto it = first; it != last; ++it)
        if (*it != h && ButtonType(*it) == BS_AUTORADIOBUTTON)
          if (ButtonState* o = StateOf<ButtonState>(*it); o && o->check)
          {
            // The siblings go off silently: the parent gets one BN_CLICKED, from the button that
            // was clicked.
            o->check = 0;
            InvalidateRect(*it, nullptr, TRUE);
          }
    }
  }
  InvalidateRect(h, nullptr, TRUE);
  // Comes last because the parent's handler may destroy the button; s is not touched afterwards.
  NotifyParentCommand(h, BN_CLICKED);
}

void PaintButton(HWND h)
{
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  const ButtonState* s = StateOf<ButtonState>(h);
  RECT rc;
  GetClientRect(h, &rc);
  const UINT type = ButtonType(h);
  const bool enabled = IsWindowEnabled(h);
  const std::string text = TextOf(h);
  // The parent may also set text colours on dc while it handles this message, so it runs before
  // any text is drawn.
  HBRUSH bg = ControlColour(h, dc, WM_CTLCOLORBTN);
  if (type == BS_GROUPBOX)
  {
    // The frame starts half a line down, which makes the caption drawn below straddle its upper
    // edge.
    RECT frame = rc;
    frame.top += LineHeightOf(h) / 2;
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    RECT t{rc.left + 8, rc.top, rc.right - 8, rc.top + LineHeightOf(h)};
    DrawControlText(dc, h, text, t, DT_LEFT | DT_SINGLELINE | DT_TOP, enabled);
  }
  else if (IsCheckType(type) || IsRadioType(type))
  {
    FillRect(dc, &rc, bg);
    const int box = 13;
    // Centres the box vertically: a height of 20 puts it from 3 to 16.
    RECT b{rc.left, rc.top + (rc.bottom - rc.top - box) / 2, rc.left + box, 0};
    b.bottom = b.top + box;
    UINT state = IsRadioType(type) ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
    if (s && s->check == 1)
      state |= DFCS_CHECKED;
    if (!enabled)
      state |= DFCS_INACTIVE;
    DrawFrameControl(dc, &b, DFC_BUTTON, state);
    RECT t{rc.left + box + 4, rc.top, rc.right, rc.bottom};
    DrawControlText(dc, h, text, t, DT_LEFT | DT_SINGLELINE | DT_VCENTER, enabled);
  }
  else
  {
    RECT b = rc;
    DrawFrameControl(dc, &b, DFC_BUTTON, DFCS_BUTTONPUSH | (s && s->pushed ? DFCS_PUSHED : 0));
    if (type == BS_DEFPUSHBUTTON)
      FrameRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    DrawControlText(dc, h, text, rc, DT_CENTER | DT_SINGLELINE | DT_VCENTER, enabled);
  }
  EndPaint(h, &ps);
}

LRESULT CALLBACK ButtonProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
  switch (msg)
  {
  case WM_CREATE:
    MakeState<ButtonState>(h);
    return 0;
  case BM_GETCHECK:
    if (const ButtonState* s = StateOf<ButtonState>(h))
      return s->check;
    return 0;
  case BM_SETCHECK:
    if (ButtonState* s = StateOf<ButtonState>(h))
    {
      const UINT type = ButtonType(h);
      if (IsCheckType(type) || IsRadioType(type))
      {
        // Types with two states take no value above 1, so 2 sent to a plain check box becomes 1.
        // Push buttons and group boxes ignore the message.
        int v = static_cast<int>(wParam) & 3;
        if (type != BS_3STATE && type != BS_AUTO3STATE && v > 1)
          v = 1;
        // A check set by the program sends no notification and repaints only on a real change.
        if (s->check != v)
        {
          s->check = v;
          InvalidateRect(h, nullptr, TRUE);
        }
      }
    }
    return 0;
  case BM_GETSTATE:
    // The check value uses the lowest two bits and BST_PUSHED and BST_FOCUS lie above them, so the
    // three can be combined.
    if (const ButtonState* s = StateOf<ButtonState>(h))
      return s->check | (s->pushed ? BST_PUSHED : 0) | (s->focused ? BST_FOCUS : 0);
    return 0;
  case BM_SETSTATE:
    if (ButtonState* s = StateOf<ButtonState>(h))
    {
      s->pushed = wParam != 0;
      InvalidateRect(h, nullptr, TRUE);
    }
    return 0;
  case BM_SETSTYLE:
    if (Window* w = Find(h))
    {
      // Replaces the type bits alone, which leaves flags such as WS_GROUP or BS_NOTIFY as they
      // were.
      w->style = (w->style & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
      if (LOWORD(lParam))
        InvalidateRect(h, nullptr, TRUE);
    }
    return 0;
  case BM_CLICK:
    if (IsWindowEnabled(h))
    {
      // A programmed click takes the path of a real one. Position 0 is the top left corner, which
      // PtInRect counts as inside, so the release leads to ButtonClicked.
      SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, 0);
      SendMessageA(h, WM_LBUTTONUP, 0, 0);
    }
    return 0;
  case BM_SETIMAGE:
    if (ButtonState* s = StateOf<ButtonState>(h))
    {
      // The former image goes back to the caller; the control frees neither the old nor the new
      // one.
      const HANDLE old = s->image;
      s->image = static_cast<HANDLE>(lParam);
      return static_cast<LRESULT>(old);
    }
    return 0;
  case BM_GETIMAGE:
    if (const ButtonState* s = StateOf<ButtonState>(h))
      return static_cast<LRESULT>(s->image);
    return 0;
  case WM_LBUTTONDOWN:
  case WM_LBUTTONDBLCLK:
    if (ButtonType(h) == BS_GROUPBOX)
      return 0;
    // Focus moves before the state is looked up, because focus handlers run inside this call and
    // may change or destroy the window.
    if (GetFocus() != h)
      SetFocus(h);
    if (ButtonState* s = StateOf<ButtonState>(h))
    {
      s->pushed = true;
      // With the capture the release arrives here even when the mouse has left the button.
      SetCapture(h);
      InvalidateRect(h, nullptr, TRUE);
    }
    return 0;
  case WM_LBUTTONUP:
    if (ButtonState* s = StateOf<ButtonState>(h); s && s->pushed)
    {
      // Cleared before the capture is released and the parent is called, so messages sent during
      // those calls don't find the button still pressed.
      s->pushed = false;
      if (GetCapture() == h)
        ReleaseCapture();
      RECT rc;
      GetClientRect(h, &rc);
      const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // Letting go outside the button cancels the press and only repaints.
      if (PtInRect(&rc, p))
        ButtonClicked(h);
      else
        InvalidateRect(h, nullptr, TRUE);
    }
    return 0;
  case WM_KEYDOWN:
    // Space clicks in two steps like the mouse: this key press arms the button and WM_KEYUP fires
    // it.
    if (wParam == VK_SPACE)
      if (ButtonState* s = StateOf<ButtonState>(h))
        s->pushed = true;
    return 0;
  case WM_KEYUP:
    if (wParam == VK_SPACE)
      if (ButtonState* s = StateOf<ButtonState>(h); s && s->pushed)
      {
        s->pushed = false;
        ButtonClicked(h);
      }
    return 0;
  case WM_CHAR:
    return 0;
  case WM_GETDLGCODE:
  {
    const UINT type = ButtonType(h);
    if (type == BS_GROUPBOX)
      return DLGC_STATIC;
    if (IsRadioType(type))
      return DLGC_BUTTON | DLGC_RADIOBUTTON;
    if (IsCheckType(type))
      return DLGC_BUTTON;
    // Dialog code uses the last two values to tell which push button is the default one and to
    // move that mark.
    return DLGC_BUTTON | (type == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
  }
  case WM_SETFOCUS:
  case WM_KILLFOCUS:
    if (ButtonState* s = StateOf<ButtonState>(h))
    {
      s->focused = msg == WM_SETFOCUS;
      // Losing the focus drops a press in progress, so a space key released later does not click.
      if (msg == WM_KILLFOCUS && s->pushed)
        s->pushed = false;
      InvalidateRect(h, nullptr, TRUE);
    }
    // BN_CLICKED goes out for any button, but focus changes are reported only when the style asks
    // for them.
    if (StyleOf(h) & BS_NOTIFY)
      NotifyParentCommand(h, msg == WM_SETFOCUS ? BN_SETFOCUS : BN_KILLFOCUS);
    return 0;
  case WM_SETTEXT:
  {
    // The default procedure stores the new text, so it has to run before the repaint is requested.
    const LRESULT r = DefWindowProcA(h, msg, wParam, lParam);
    InvalidateRect(h, nullptr, TRUE);
    return r;
  }
  case WM_PAINT:
    PaintButton(h);
    return 0;
  case WM_ERASEBKGND:
    return 1;
  default:
    return DefWindowProcA(h, msg, wParam, lParam);
  }
}

// ---- Static ----------------------------------------------------------------------------------------

struct StaticState : ControlState
{
  HANDLE image = 0;
};

LRESULT CALLBACK StaticProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
  switch (msg)
  {
  case WM_CREATE:
    MakeState<StaticState>(h);
    return 0;
  case STM_SETIMAGE:
  case STM_SETICON:
    if (StaticState* s = StateOf<StaticState>(h))
    {
      const HANDLE old = s->image;
      // STM_SETICON carries the handle in wParam, STM_SETIMAGE in lParam. The previous handle is
      // returned and stays the caller's to free.
      s->image = static_cast<HANDLE>(msg == STM_SETICON ? wParam : static_cast<WPARAM>(lParam));
      InvalidateRect(h, nullptr, TRUE);
      return static_cast<LRESULT>(old);
    }
    return 0;
  case STM_GETIMAGE:
  case STM_GETICON:
    if (const StaticState* s = StateOf<StaticState>(h))
      return static_cast<LRESULT>(s->image);
    return 0;
  case WM_GETDLGCODE:
    return DLGC_STATIC;
  case WM_LBUTTONDOWN:
    // Without SS_NOTIFY a static control swallows clicks silently.
    if (StyleOf(h) & SS_NOTIFY)
      NotifyParentCommand(h, STN_CLICKED);
    return 0;
  case WM_LBUTTONDBLCLK:
    if (StyleOf(h) & SS_NOTIFY)
      NotifyParentCommand(h, STN_DBLCLK);
    return 0;
  case WM_SETTEXT:
  {
    const LRESULT r = DefWindowProcA(h, msg, wParam, lParam);
    InvalidateRect(h, nullptr, TRUE);
    return r;
  }
  case WM_PAINT:
  {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT rc;
    GetClientRect(h, &rc);
    // The low bits hold one type number, so the cases below exclude each other; modifiers such as
    // SS_CENTERIMAGE are tested separately.
    const DWORD type = StyleOf(h) & SS_TYPEMASK;
    if (type == SS_ETCHEDHORZ)
      DrawEdge(dc, &rc, EDGE_ETCHED, BF_TOP);
    else if (type == SS_ETCHEDVERT)
      DrawEdge(dc, &rc, EDGE_ETCHED, BF_LEFT);
    else if (type == SS_ETCHEDFRAME)
      DrawEdge(dc, &rc, EDGE_ETCHED, BF_RECT);
    else if (type == SS_BLACKRECT || type == SS_GRAYRECT || type == SS_WHITERECT)
      FillRect(dc, &rc, GetSysColorBrush(type == SS_BLACKRECT ? COLOR_WINDOWFRAME
                                          : type == SS_GRAYRECT ? COLOR_BTNSHADOW
                                                                : COLOR_WINDOW));
    else
    {
      FillRect(dc, &rc, ControlColour(h, dc, WM_CTLCOLORSTATIC));
      UINT format = DT_LEFT | DT_WORDBREAK;
      if (type == SS_CENTER)
        format = DT_CENTER | DT_WORDBREAK;
      else if (type == SS_RIGHT)
        format = DT_RIGHT | DT_WORDBREAK;
      else if (type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE)
        format = DT_LEFT | DT_SINGLELINE;
      // Vertical centring works only for single-line text in DrawText, so word wrapping has to go
      // when it is asked for.
      if (StyleOf(h) & SS_CENTERIMAGE)
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
      if (StyleOf(h) & SS_NOPREFIX)
        format |= DT_NOPREFIX;
      DrawControlText(dc, h, TextOf(h), rc, format, IsWindowEnabled(h));
    }
    EndPaint(h, &ps);
    return 0;
  }
  case WM_ERASEBKGND:
    return 1;
  default:
    return DefWindowProcA(h, msg, wParam, lParam);
  }
}
}

// ---- Edit ----------------------------------------------------------------------------------------------

namespace
{

// Reports a change of the text to the parent and requests a repaint. Code that changes the text
// calls this after text, selection and undo are final, because the parent's handler may read or
// alter them at once.
void EditChanged(HWND h, bool byUser)
{
  if (EditState* s = StateOf<EditState>(h))
  {
    if (byUser)
      s->modified = true;
    // A parent that sets the text from its EN_CHANGE handler comes back here; the nested call
    // stops, or the two would call each other without end. The outer call still repaints.
    if (s->notifying)
      return;
    s->notifying = true;
    NotifyParentCommand(h, EN_UPDATE);
    NotifyParentCommand(h, EN_CHANGE);
    // Looked up again, since the parent may have destroyed the control while handling the
    // notifications.
    if ((s = StateOf<EditState>(h)))
      s->notifying = false;
  }
  InvalidateRect(h, nullptr, TRUE);
}

// Brings start, end and caret into 0 to the character count and puts start before end. Run it
// before turning the selection into byte offsets; the text may have become shorter since the
// selection was set.
void NormalizeSelection(EditState& s, const std::string& text)
{
  const int n = CharCount(text);
  s.selStart = std::clamp(s.selStart, 0, n);
  s.selEnd = std::clamp(s.selEnd, 0, n);
  if (s.selStart > s.selEnd)
    std::swap(s.selStart, s.selEnd);
  s.caret = std::clamp(s.caret, 0, n);
}

// Replaces the selection by text as the user would; false when the limit leaves no room.
bool ReplaceSelection(HWND h, const std::string& insert, bool byUser)
{
  Window* w = Find(h);
  EditState* s = StateOf<EditState>(h);
  if (!w || !s)
    return false;
  NormalizeSelection(*s, w->text);
  // The selection counts characters while substr needs bytes, hence the conversion.
  const std::size_t a = ByteOffset(w->text, s->selStart), b = ByteOffset(w->text, s->selEnd);
  std::string next = w->text.substr(0, a) + insert + w->text.substr(b);
  // An empty insert is let through even above the limit, so deleting still works after the limit
  // was lowered below the text's length.
  if (CharCount(next) > s->limit && CharCount(insert) > 0)
  {
    // Room is the limit less what stays. With a limit of 10, 9 characters and 2 of them selected,
    // 7 stay and 3 fit, so "abcde" goes in as "abc" and EN_MAXTEXT follows.
    const int room = s->limit - (CharCount(w->text) - (s->selEnd - s->selStart));
    if (room <= 0)
    {
      MessageBeep(0);
      NotifyParentCommand(h, EN_MAXTEXT);
      return false;
    }
    // Cut at a character boundary, so the limit can't leave half a UTF-8 sequence in the text.
    const std::string cut = insert.substr(0, ByteOffset(insert, room));
    next = w->text.substr(0, a) + cut + w->text.substr(b);
    s->undo = w->text;
    w->text = next;
    s->selStart = s->selEnd = s->caret = s->selStart + CharCount(cut);
    EditChanged(h, byUser);
    NotifyParentCommand(h, EN_MAXTEXT);
    return true;
  }
  // One level of undo: the whole text before this change, replacing whatever was kept before.
  s->undo = w->text;
  w->text = next;
  // The right side is evaluated with the old start, so the caret ends up just behind the inserted
  // characters with nothing selected.
  s->selStart = s->selEnd = s->caret = s->selStart + CharCount(insert);
  EditChanged(h, byUser);
  return true;
}

bool IsReadOnly(HWND h)
{
  return (StyleOf(h) & ES_READONLY) != 0;
}

// The character position under a client x coordinate on a single line.
int CharFromX(HWND h, int x)
{
  const std::string text = TextOf(h);
  const LOGFONTA lf = FontOf(h);
  const int n = CharCount(text);
  for (int i = 0; i < n; ++i)
  {
    const std::size_t a = ByteOffset(text, i), b = ByteOffset(text, i + 1);
    const int left = FontTableTextWidth(lf, text.data(), static_cast<int>(a));
    const int right = FontTableTextWidth(lf, text.data(), static_cast<int>(b));
    // The middle of a character decides. If it reaches from 10 to 18, the border is 15: x 14 gives
    // the position before it, x 15 goes on to the next. Past the last character the result is n.
    if (x < (left + right) / 2 + 1)
      return i;
  }
  return n;
}

void PaintEdit(HWND h)
{
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  RECT rc;
  GetClientRect(h, &rc);
  // A read-only or disabled field asks for the static colour, which is how it gets its different
  // background.
  HBRUSH bg = (IsReadOnly(h) || !IsWindowEnabled(h)) ? ControlColour(h, dc, WM_CTLCOLORSTATIC)
                                                      : ControlColour(h, dc, WM_CTLCOLOREDIT);
  FillRect(dc, &rc, bg);
  std::string text = TextOf(h);
  // One mask character for each character, not each byte, so the shown length matches the caret
  // positions.
  if (const EditState* s = StateOf<EditState>(h); s && s->passwordChar)
    text = std::string(static_cast<std::size_t>(CharCount(text)), s->passwordChar);
  RECT t{rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1};
  const DWORD style = StyleOf(h);
  UINT format = DT_NOPREFIX | DT_EXPANDTABS;
  format |= (style & ES_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
  if (style & ES_CENTER)
    format |= DT_CENTER;
  else if (style & ES_RIGHT)
    format |= DT_RIGHT;
  DrawControlText(dc, h, text, t, format, IsWindowEnabled(h));
  EndPaint(h, &ps);
}
}

namespace winlayer
{
// Window procedure of the edit control, also used by the edit field of a combo box through
// ComboEditProc. Text lives in the Window, while selection, limit and undo live in EditState;
// selection and caret are character positions. User edits pass through ReplaceSelection, which
// applies the limit and notifies the parent.
LRESULT CALLBACK EditProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
  switch (msg)
  {
  case WM_CREATE:
    if (EditState* s = MakeState<EditState>(h))
      if (StyleOf(h) & ES_PASSWORD)
        s->passwordChar = '*';
    return 0;
  case WM_SETTEXT:
  {
    Window* w = Find(h);
    EditState* s = StateOf<EditState>(h);
    if (!w || !s)
      return FALSE;
    std::string text = lParam ? reinterpret_cast<const char*>(lParam) : "";
    // Text set by the program is cut to the limit without EN_MAXTEXT.
    if (CharCount(text) > s->limit)
      text = text.substr(0, ByteOffset(text, s->limit));
    w->text = text;
    // Positions in the old text mean nothing in the new one, so caret and selection return to the
    // start; the modified mark and the undo text go as well.
    s->selStart = s->selEnd = s->caret = 0;
    s->modified = false;
    s->undo.clear();
    EditChanged(h, false);
    return TRUE;
  }
  case EM_GETSEL:
  {
    const EditState* s = StateOf<EditState>(h);
    if (!s)
      return 0;
    if (wParam)
      *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(s->selStart);
    if (lParam)
      *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(s->selEnd);
    // The return value has 16 bits for each position. Longer texts need the two pointers, which
    // receive the full values.
    return MAKELRESULT(s->selStart, s->selEnd);
  }
  case EM_SETSEL:
  {
    EditState* s = StateOf<EditState>(h);
    if (!s)
      return 0;
    const int n = CharCount(TextOf(h));
    int a = static_cast<int>(static_cast<std::intptr_t>(wParam));
    int b = static_cast<int>(lParam);
    // A start of -1 removes the selection and leaves the caret where it is.
    if (a == -1)
    {
      s->selStart = s->selEnd = s->caret;
      return 0;
    }
    // An end of -1 means the end of the text: 0 and -1 select all of it.
    if (b == -1 || b > n)
      b = n;
    if (a < 0 || a > n)
      a = n;
    // The ends may come in reverse. Start 4 and end 1 select 1 to 4 with the caret at 1, the end
    // the caller named last.
    s->selStart = std::min(a, b);
    s->selEnd = std::max(a, b);
    s->caret = b;
    return 0;
  }
  case EM_REPLACESEL:
    // Counts as a user's change and sets the modified mark. ES_READONLY is not checked here; it
    // holds back the keyboard, clipboard and undo paths.
    ReplaceSelection(h, lParam ? reinterpret_cast<const char*>(lParam) : "", true);
    return 0;
  case EM_LIMITTEXT:
    // 0 asks for no practical limit. Text already longer than the new limit stays.
    if (EditState* s = StateOf<EditState>(h))
      s->limit = wParam ? static_cast<int>(wParam) : 0x7FFFFFFE;
    return 0;
  case EM_GETLIMITTEXT:
    if (const EditState* s = StateOf<EditState>(h))
      return s->limit;
    return 0;
  case EM_SETREADONLY:
    if (Window* w = Find(h))
    {
      if (wParam)
        w->style |= ES_READONLY;
      else
        w->style &= ~ES_READONLY;
      InvalidateRect(h, nullptr, TRUE);
    }
    return TRUE;
  case EM_GETMODIFY:
    if (const EditState* s = StateOf<EditState>(h))
      return s->modified;
    return 0;
  case EM_SETMODIFY:
    if (EditState* s = StateOf<EditState>(h))
      s->modified = wParam != 0;
    return 0;
  case EM_SETPASSWORDCHAR:
    // A zero character turns masking off, and with it the block on copying and cutting.
    if (EditState* s = StateOf<EditState>(h))
      s->passwordChar = static_cast<char>(wParam);
    InvalidateRect(h, nullptr, TRUE);
    return 0;
  case EM_GETPASSWORDCHAR:
    if (const EditState* s = StateOf<EditState>(h))
      return static_cast<unsigned char>(s->passwordChar);
    return 0;
  case EM_CANUNDO:
    // After typing into an empty field the undo text is empty although there is something to take
    // back; the modified mark covers that case.
    if (const EditState* s = StateOf<EditState>(h))
      return !s->undo.empty() || s->modified;
    return 0;
  case EM_UNDO:
  case WM_UNDO:
    if (EditState* s = StateOf<EditState>(h); s && !IsReadOnly(h))
      if (Window* w = Find(h))
      {
        // Swapping keeps the undone text as the new undo text, so a second undo brings it back.
        std::swap(w->text, s->undo);
        s->selStart = s->selEnd = s->caret = CharCount(w->text);
        EditChanged(h, true);
        return TRUE;
      }
    return FALSE;
  case EM_EMPTYUNDOBUFFER:
    if (EditState* s = StateOf<EditState>(h))
      s->undo.clear();
    return 0;
  case EM_GETLINECOUNT:
  {
    const std::string text = TextOf(h);
    // Counts line breaks in the text itself, so empty text has one line and lines wrapped on
    // display add none.
    return 1 + static_cast<LRESULT>(std::count(text.begin(), text.end(), '\n'));
  }
  case EM_LINEINDEX:
  {
    const std::string text = TextOf(h);
    int line = static_cast<int>(static_cast<std::intptr_t>(wParam));
    // A negative line number asks for the line holding the caret, found by counting the line
    // breaks before it.
    if (line < 0)
    {
      const EditState* s = StateOf<EditState>(h);
      const std::string before = text.substr(0, ByteOffset(text, s ? s->caret : 0));
      line = static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    }
    std::size_t at = 0;
    for (int i = 0; i < line; ++i)
    {
      at = text.find('\n', at);
      if (at == std::string::npos)
        return -1;
      ++at;
    }
    return CharCount(text.substr(0, at));
  }
  case EM_LINELENGTH:
  {
    const std::string text = TextOf(h);
    // wParam is a character position inside the line wanted, not a line number.
    const std::size_t a = ByteOffset(text, static_cast<int>(static_cast<std::intptr_t>(wParam)));
    // The line starts behind the last line break before the position. Position 0 is handled apart,
    // as a - 1 would wrap around. In "ab\r\ncd", position 5 finds the break at 3 and starts at 4,
    // giving length 2.
    const std::size_t start = text.rfind('\n', a == 0 ? 0 : a - 1) == std::string::npos || a == 0
                                  ? 0
                                  : text.rfind('\n', a - 1) + 1;
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos)
      end = text.size();
    // The '\r' of a "\r\n" pair belongs to the break and is not counted.
    if (end > start && text[end - 1] == '\r')
      --end;
    return CharCount(text.substr(start, end - start));
  }
  case EM_GETLINE:
  {
    const std::string text = TextOf(h);
    char* buffer = reinterpret_cast<char*>(lParam);
    if (!buffer)
      return 0;
    // The caller puts the buffer size into its first word, which must be read before the text
    // overwrites it.
    const WORD room = *reinterpret_cast<WORD*>(buffer);
    std::size_t start = 0;
    for (WPARAM i = 0; i < wParam; ++i)
    {
      start = text.find('\n', start);
      if (start == std::string::npos)
        return 0;
      ++start;
    }
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos)
      end = text.size();
    if (end > start && text[end - 1] == '\r')
      --end;
    const std::size_t n = std::min<std::size_t>(end - start, room);
    // No terminator is written; the caller relies on the returned byte count.
    std::memcpy(buffer, text.data() + start, n);
    return static_cast<LRESULT>(n);
  }
  case EM_SCROLLCARET:
  case EM_SETMARGINS:
  case EM_SETRECT:
  case EM_SETRECTNP:
  case EM_SETTABSTOPS:
    return TRUE;
  case EM_GETMARGINS:
  case EM_POSFROMCHAR:
  case EM_GETFIRSTVISIBLELINE:
    return 0;
  case EM_CHARFROMPOS:
    return CharFromX(h, GET_X_LPARAM(lParam));
  case WM_CHAR:
  {
    const unsigned ch = static_cast<unsigned>(wParam);
    const DWORD style = StyleOf(h);
    EditState* s = StateOf<EditState>(h);
    if (!s)
      return 0;
    if (ch == 1) // Ctrl+A
    {
      s->selStart = 0;
      s->selEnd = s->caret = CharCount(TextOf(h));
      return 0;
    }
    // Copy, paste, cut and undo are handled ahead of the read-only check, so copying works in a
    // read-only field; the other three check the style themselves.
    if (ch == 3)
      return SendMessageA(h, WM_COPY, 0, 0);
    if (ch == 22)
      return SendMessageA(h, WM_PASTE, 0, 0);
    if (ch == 24)
      return SendMessageA(h, WM_CUT, 0, 0);
    if (ch == 26)
      return SendMessageA(h, EM_UNDO, 0, 0);
    if (IsReadOnly(h))
    {
      MessageBeep(0);
      return 0;
    }
    if (ch == '\b')
    {
      // Without a selection, backspace selects the character before the caret and then deletes it
      // like any selection, all its bytes at once. At position 0 there is nothing to do.
      NormalizeSelection(*s, TextOf(h));
      if (s->selStart == s->selEnd)
      {
        if (s->selStart == 0)
          return 0;
        s->selStart -= 1;
      }
      ReplaceSelection(h, "", true);
      return 0;
    }
    if (ch == '\r')
    {
      // Enter makes a new line only when both styles are set; otherwise it is dropped, and no
      // control character lands in the text.
      if ((style & ES_MULTILINE) && (style & ES_WANTRETURN))
        ReplaceSelection(h, "\r\n", true);
      return 0;
    }
    if (ch == '\t')
    {
      if (style & ES_MULTILINE)
        ReplaceSelection(h, "\t", true);
      return 0;
    }
    if (ch < 32 || ch == 127)
      return 0;
    // This filter sees typed characters only; pasted text does not pass through it.
    if ((style & ES_NUMBER) && (ch < '0' || ch > '9'))
    {
      MessageBeep(0);
      return 0;
    }
    unsigned c = ch;
    if ((style & ES_UPPERCASE) && c >= 'a' && c <= 'z')
      c -= 'a' - 'A';
    if ((style & ES_LOWERCASE) && c >= 'A' && c <= 'Z')
      c += 'a' - 'A';
    // The character arrives as one code point and is stored as UTF-8.
    ReplaceSelection(h, Utf8Of(c), true);
    return 0;
  }
  case WM_KEYDOWN:
  {
    EditState* s = StateOf<EditState>(h);
    if (!s)
      return 0;
    const int n = CharCount(TextOf(h));
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    int caret = s->caret;
    switch (wParam)
    {
    // With a selection and no Shift, the arrows go to its edge instead of moving on: from 2 to 5,
    // Left gives 2 and Right gives 5.
    case VK_LEFT: caret = std::max(0, (s->selStart != s->selEnd && !shift) ? s->selStart : caret - 1); break;
    case VK_RIGHT: caret = std::min(n, (s->selStart != s->selEnd && !shift) ? s->selEnd : caret + 1); break;
    case VK_HOME: caret = 0; break;
    case VK_END: caret = n; break;
    case VK_DELETE:
      if (IsReadOnly(h))
        return 0;
      NormalizeSelection(*s, TextOf(h));
      // Mirrors backspace: without a selection the character after the caret is selected first,
      // and at the end of the text nothing happens.
      if (s->selStart == s->selEnd)
      {
        if (s->selEnd >= n)
          return 0;
        s->selEnd += 1;
      }
      if (shift)
        SendMessageA(h, WM_CUT, 0, 0);
      else
        ReplaceSelection(h, "", true);
      return 0;
    case VK_INSERT:
      if (shift)
        SendMessageA(h, WM_PASTE, 0, 0);
      else if (GetKeyState(VK_CONTROL) < 0)
        SendMessageA(h, WM_COPY, 0, 0);
      return 0;
    default:
      return 0;
    }
    if (shift)
    {
      // With Shift the end away from the caret stays put. With 2 to 5 selected and the caret at 5,
      // Left moves the caret to 4, the anchor is 2, and 2 to 4 remain selected.
      const int anchor = s->caret == s->selStart ? s->selEnd : s->selStart;
      s->selStart = std::min(anchor, caret);
      s->selEnd = std::max(anchor, caret);
    }
    else
      s->selStart = s->selEnd = caret;
    s->caret = caret;
    return 0;
  }
  case WM_COPY:
  case WM_CUT:
  {
    EditState* s = StateOf<EditState>(h);
    // A masked field does not give its text to the clipboard; cutting from it does nothing either.
    if (!s || s->passwordChar)
      return 0;
    const std::string text = TextOf(h);
    NormalizeSelection(*s, text);
    const std::size_t a = ByteOffset(text, s->selStart), b = ByteOffset(text, s->selEnd);
    // With an empty selection the clipboard keeps what it holds.
    if (a < b)
      SetClipboardText(text.substr(a, b - a));
    // Cutting from a read-only field copies and leaves the text as it is.
    if (msg == WM_CUT && a < b && !IsReadOnly(h))
      ReplaceSelection(h, "", true);
    return 0;
  }
  case WM_PASTE:
    if (!IsReadOnly(h))
    {
      std::string text = GetClipboardText();
      // A single-line field takes the first line only: "a\r\nb" pastes as "a". Without a line
      // break the whole text remains.
      if (!(StyleOf(h) & ES_MULTILINE))
        text = text.substr(0, text.find_first_of("\r\n"));
      // Replaces the selection even when the clipboard has no text, in which case the selected
      // characters are deleted.
      ReplaceSelection(h, text, true);
    }
    return 0;
  case WM_CLEAR:
    if (!IsReadOnly(h))
      ReplaceSelection(h, "", true);
    return 0;
  case WM_LBUTTONDOWN:
    // The focus handlers may run code of the parent, so the state is looked up after this call.
    if (GetFocus() != h)
      SetFocus(h);
    if (EditState* s = StateOf<EditState>(h))
      s->selStart = s->selEnd = s->caret = CharFromX(h, GET_X_LPARAM(lParam));
    return 0;
  case WM_LBUTTONDBLCLK:
    if (EditState* s = StateOf<EditState>(h))
    {
      s->selStart = 0;
      s->selEnd = s->caret = CharCount(TextOf(h));
    }
    return 0;
  case WM_GETDLGCODE:
  {
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    const MSG* m = reinterpret_cast<const MSG*>(lParam);
    // Enter is claimed only by a multi-line field that wants it, and only when asked about that
    // key, so in other fields it still reaches the dialog's default button.
    if ((StyleOf(h) & ES_MULTILINE) && (StyleOf(h) & ES_WANTRETURN) && m && m->message == WM_KEYDOWN &&
        m->wParam == VK_RETURN)
      code |= DLGC_WANTALLKEYS;
    return code;
  }
  case WM_SETFOCUS:
    NotifyParentCommand(h, EN_SETFOCUS);
    return 0;
  case WM_KILLFOCUS:
    NotifyParentCommand(h, EN_KILLFOCUS);
    return 0;
  case WM_ENABLE:
    InvalidateRect(h, nullptr, TRUE);
    return 0;
  case WM_PAINT:
    PaintEdit(h);
    return 0;
  // PaintEdit fills the whole client area, so erasing beforehand would be wasted work.
  case WM_ERASEBKGND:
    return 1;
  default:
    return DefWindowProcA(h, msg, wParam, lParam);
  }
}
}

// ---- List box --------------------------------------------------------------------------------------------

namespace
{
// One entry of a list box or combo box, which share the helper functions below. The data value is
// the caller's and is just stored; selected matters in multiple-selection list boxes only.
struct ListItem
{
  std::string text;
  LPARAM data = 0;
  bool selected = false;
};

struct ListState : ControlState
{
  std::vector<ListItem> items;
  int current = -1; // the selection of a single-selection box, the caret of a multiple one
  // Index of the item drawn in the first row.
  int top = 0;
  // 0 means no height was set; ItemHeightOf then uses the line height of the font.
  int itemHeight = 0;
};

// Removes item index of a list or combo box and moves the current item with it (none when it was
// the one removed); false for an index beyond the items.
bool EraseListItem(std::vector<ListItem>& items, int& current, WPARAM index)
{
  // The index is unsigned, so a -1 from the caller becomes a huge number and is refused here too.
  if (index >= items.size())
    return false;
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
  if (current == static_cast<int>(index))
    current = -1;
  else if (current > static_cast<int>(index))
    --current;
  return true;
}

// True for both multiple-selection styles. In such a box the items' own flags are the selection,
// and current is just the caret.
bool IsMultiList(HWND h)
{
  return (StyleOf(h) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

int ItemHeightOf(HWND h, int stored)
{
  return stored > 0 ? stored : LineHeightOf(h);
}

// Inserts the text and returns the index it got. A sorted insert ignores at and goes behind equal
// texts: "b" into "a", "B", "c" lands at 2. Otherwise a negative or too large position appends.
int InsertItem(std::vector<ListItem>& items, int at, const std::string& text, bool sorted)
{
  if (sorted)
  {
    at = 0;
    while (at < static_cast<int>(items.size()) && CompareNoCase(items[at].text, text) <= 0)
      ++at;
  }
  if (at < 0 || at > static_cast<int>(items.size()))
    at = static_cast<int>(items.size());
  ListItem item;
  item.text = text;
  items.insert(items.begin() + at, item);
  return at;
}

// Searches the items after start, wraps around and tries start itself last: with 3 items and start
// 1 the order is 2, 0, 1. Passing the last hit as start therefore steps through all matches. A
// start outside the list begins at item 0; -1 means no match.
int FindItem(const std::vector<ListItem>& items, int start, const std::string& text, bool exact)
{
  const int n = static_cast<int>(items.size());
  if (n == 0)
    return -1;
  if (start < -1 || start >= n)
    start = -1;
  for (int step = 1; step <= n; ++step)
  {
    const int i = (start + step) % n;
    if (exact ? CompareNoCase(items[i].text, text) == 0 : StartsWithNoCase(items[i].text, text))
      return i;
  }
  return -1;
}

// Serves list and combo boxes, as LB_ERR and CB_ERR are the same value. A null buffer just asks
// for the length; the returned length leaves out the terminator, which is written as well.
LRESULT CopyItemText(const std::vector<ListItem>& items, WPARAM index, LPARAM buffer)
{
  if (index >= items.size())
    return LB_ERR;
  if (buffer)
  {
    char* out = reinterpret_cast<char*>(buffer);
    std::memcpy(out, items[index].text.c_str(), items[index].text.size() + 1);
  }
  return static_cast<LRESULT>(items[index].text.size());
}

// List boxes report to the parent only with LBS_NOTIFY, so list notifications go through here.
void ListNotify(HWND h, UINT code)
{
  if (StyleOf(h) & LBS_NOTIFY)
    NotifyParentCommand(h, code);
}

void PaintList(HWND h)
{
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  RECT rc;
  GetClientRect(h, &rc);
  FillRect(dc, &rc, ControlColour(h, dc, WM_CTLCOLORLISTBOX));
  if (const ListState* s = StateOf<ListState>(h))
  {
    const int ih = ItemHeightOf(h, s->itemHeight);
    for (int i = s->top; i < static_cast<int>(s->items.size()); ++i)
    {
      RECT r{rc.left, rc.top + (i - s->top) * ih, rc.right, rc.top + (i - s->top + 1) * ih};
      // Rows that start below the client area, and those after them, need no drawing.
      if (r.top >= rc.bottom)
        break;
      const bool selected = IsMultiList(h) ? s->items[i].selected : i == s->current;
      if (selected)
        FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
      RECT t{r.left + 2, r.top, r.right, r.bottom};
      DrawControlText(dc, h, s->items[i].text, t, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX,
                      IsWindowEnabled(h));
    }
  }
  EndPaint(h, &ps);
}

// Window procedure of the list box. Messages from the program change the state and request a
// repaint without telling the parent; mouse and keyboard input does the same and then sends
// LBN_SELCHANGE.
LRESULT CALLBACK ListBoxProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
  ListState* s = StateOf<ListState>(h);
  if (!s && msg != WM_CREATE && msg != WM_NCCREATE)
    return DefWindowProcA(h, msg, wParam, lParam);
  // Taken before the message is handled, so the cases that remove an item return count - 1 as the
  // new number.
  const int count = s ? static_cast<int>(s->items.size()) : 0;
  switch (msg)
  {
  case WM_CREATE:
    MakeState<ListState>(h);
    return 0;
  case LB_ADDSTRING:
  case LB_INSERTSTRING:
  {
    const std::string text = lParam ? reinterpret_cast<const char*>(lParam) : "";
    // LB_ADDSTRING appends or, with LBS_SORT, finds the sorted place; LB_INSERTSTRING uses the
    // given position even in a sorted box.
    const int at = InsertItem(s->items, msg == LB_ADDSTRING ? count : static_cast<int>(static_cast<std::intptr_t>(wParam)),
                              text, msg == LB_ADDSTRING && (StyleOf(h) & LBS_SORT));
    // Keeps the same item selected: with current 2, an insert at 1 moves it to 3. No selection
    // (-1) stays so, because at is not negative.
    if (!IsMultiList(h) && s->current >= at)
      ++s->current;
    InvalidateRect(h, nullptr, TRUE);
    return at;
  }
  case LB_DELETESTRING:
    if (!EraseListItem(s->items, s->current, wParam))
      return LB_ERR;
    InvalidateRect(h, nullptr, TRUE);
    return count - 1;
  case LB_RESETCONTENT:
    s->items.clear();
    s->current = -1;
    s->top = 0;
    InvalidateRect(h, nullptr, TRUE);
    return 0;
  case LB_GETCOUNT:
    return count;
  case LB_GETCURSEL:
    return s->current;
  case LB_SETCURSEL:
    if (IsMultiList(h))
      return LB_ERR;
    // Any index outside the list clears the selection. For -1 that is the request itself and gives
    // 0; other values report LB_ERR.
    if (static_cast<int>(static_cast<std::intptr_t>(wParam)) < 0 || wParam >= static_cast<WPARAM>(count))
    {
      s->current = -1;
      InvalidateRect(h, nullptr, TRUE);
      return static_cast<std::intptr_t>(wParam) == -1 ? 0 : LB_ERR;
    }
    s->current = static_cast<int>(wParam);
    InvalidateRect(h, nullptr, TRUE);
    return s->current;
  case LB_GETTEXT:
    return CopyItemText(s->items, wParam, lParam);
  case LB_GETTEXTLEN:
    return wParam < static_cast<WPARAM>(count) ? static_cast<LRESULT>(s->items[wParam].text.size()) : LB_ERR;
  case LB_FINDSTRING:
  case LB_FINDSTRINGEXACT:
  case LB_SELECTSTRING:
  {
    const int found = FindItem(s->items, static_cast<int>(static_cast<std::intptr_t>(wParam)),
                               lParam ? reinterpret_cast<const char*>(lParam) : "", msg == LB_FINDSTRINGEXACT);
    // Only LB_SELECTSTRING selects what it finds; the two find messages leave the selection alone.
    if (found >= 0 && msg == LB_SELECTSTRING && !IsMultiList(h))
    {
      s->current = found;
      InvalidateRect(h, nullptr, TRUE);
    }
    return found;
  }
  case LB_SETITEMDATA:
    if (wParam >= static_cast<WPARAM>(count))
      return LB_ERR;
    s->items[wParam].data = lParam;
    return 0;
  case LB_GETITEMDATA:
    return wParam < static_cast<WPARAM>(count) ? s->items[wParam].data : LB_ERR;
  case LB_GETSEL:
    if (wParam >= static_cast<WPARAM>(count))
      return LB_ERR;
    return IsMultiList(h) ? s->items[wParam].selected : static_cast<int>(wParam) == s->current;
  case LB_SETSEL:
  {
    if (!IsMultiList(h))
      return LB_ERR;
    // The index is in lParam and the new flag in wParam; -1 addresses all items and leaves the
    // caret where it was.
    const int index = static_cast<int>(lParam);
    if (index == -1)
      for (auto& item : s->items)
        item.selected = wParam != 0;
    else if (index >= 0 && index < count)
    {
      s->items[index].selected = wParam != 0;
      s->current = index;
    }
    else
      return LB_ERR;
    InvalidateRect(h, nullptr, TRUE);
    return 0;
  }
  case LB_GETSELCOUNT:
    if (!IsMultiList(h))
      return LB_ERR;
    return std::count_if(s->items.begin(), s->items.end(), [](const ListItem& i) { return i.selected; });
  case LB_GETSELITEMS:
  {
    if (!IsMultiList(h))
      return LB_ERR;
    int* out = reinterpret_cast<int*>(lParam);
    int n = 0;
    // wParam is the room in the caller's array, so writing stops there even if more items are
    // selected.
    for (int i = 0; i < count && n < static_cast<int>(wParam); ++i)
      if (s->items[i].selected)
        out[n++] = i;
    return n;
  }
  case LB_GETCARETINDEX:
    return s->current;
  case LB_SETCARETINDEX:
    if (wParam >= static_cast<WPARAM>(count))
      return LB_ERR;
    s->current = static_cast<int>(wParam);
    return 0;
  case LB_SETTOPINDEX:
    if (wParam >= static_cast<WPARAM>(count) && count > 0)
      return LB_ERR;
    s->top = static_cast<int>(wParam);
    InvalidateRect(h, nullptr, TRUE);
    return 0;
  case LB_GETTOPINDEX:
    return s->top;
  case LB_GETITEMHEIGHT:
    return ItemHeightOf(h, s->itemHeight);
  case LB_SETITEMHEIGHT:
    s->itemHeight = LOWORD(lParam);
    return 0;
  case LB_GETITEMRECT:
  {
    if (wParam >= static_cast<WPARAM>(count) || !lParam)
      return LB_ERR;
    RECT rc;
    GetClientRect(h, &rc);
    const int ih = ItemHeightOf(h, s->itemHeight);
    // Rows count from the first visible item. With top 2 and height 16, item 5 is in row 3, from
    // 48 to 64; items above the top get negative coordinates.
    const int row = static_cast<int>(wParam) - s->top;
    *reinterpret_cast<RECT*>(lParam) = RECT{rc.left, row * ih, rc.right, (row + 1) * ih};
    return 0;
  }
  case LB_ITEMFROMPOINT:
  {
    const int ih = ItemHeightOf(h, s->itemHeight);
    const int y = GET_Y_LPARAM(lParam);
    // A point above the client area gives the row before the first one.
    int index = s->top + (y >= 0 ? y / ih : -1);
    RECT rc;
    GetClientRect(h, &rc);
    const bool outside = index < 0 || index >= count || y >= rc.bottom || GET_X_LPARAM(lParam) < 0 ||
                         GET_X_LPARAM(lParam) >= rc.right;
    // The index is clamped even for a miss, and the high word tells hit from miss. With 3 items 16
    // high and top 0, y 100 gives row 6, returned as index 2 marked outside. An empty list gives
    // 0, also outside.
    index = std::clamp(index, 0, std::max(count - 1, 0));
    return MAKELRESULT(index, outside ? 1 : 0);
  }
  case LB_SETHORIZONTALEXTENT:
  case LB_SETCOLUMNWIDTH:
  case LB_INITSTORAGE:
    return 0;
  case LB_GETHORIZONTALEXTENT:
    return 0;
  case WM_SETTEXT:
    return DefWindowProcA(h, msg, wParam, lParam);
  case WM_LBUTTONDOWN:
  case WM_LBUTTONDBLCLK:
  {
    if (GetFocus() != h)
      SetFocus(h);
    // Uses the same hit test as LB_ITEMFROMPOINT; both messages carry the point in lParam in the
    // same form.
    const LRESULT hit = ListBoxProc(h, LB_ITEMFROMPOINT, 0, lParam);
    if (HIWORD(hit))
      return 0;
    const int index = LOWORD(hit);
    // The first press of the double click has already selected the item, so only the notification
    // is left.
    if (msg == WM_LBUTTONDBLCLK)
    {
      ListNotify(h, LBN_DBLCLK);
      return 0;
    }
    // LBS_MULTIPLESEL toggles the clicked item. LBS_EXTENDEDSEL does so with Ctrl and otherwise
    // selects it alone. A single-selection box needs just the new current below.
    if (StyleOf(h) & LBS_MULTIPLESEL)
      s->items[index].selected = !s->items[index].selected;
    else if (StyleOf(h) & LBS_EXTENDEDSEL)
    {
      if (GetKeyState(VK_CONTROL) < 0)
        s->items[index].selected = !s->items[index].selected;
      else
        for (int i = 0; i < count; ++i)
          s->items[i].selected = i == index;
    }
    s->current = index;
    InvalidateRect(h, nullptr, TRUE);
    ListNotify(h, LBN_SELCHANGE);
    return 0;
  }
  case WM_KEYDOWN:
  {
    if (count == 0)
      return 0;
    // With nothing selected this is -1, so Down goes to item 0 and Up is held at 0. Page keys move
    // by ten items.
    int next = s->current;
    switch (wParam)
    {
    case VK_UP: next = std::max(0, next - 1); break;
    case VK_DOWN: next = std::min(count - 1, next + 1); break;
    case VK_HOME: next = 0; break;
    case VK_END: next = count - 1; break;
    case VK_PRIOR: next = std::max(0, next - 10); break;
    case VK_NEXT: next = std::min(count - 1, next + 10); break;
    case VK_SPACE:
      // In a box with LBS_MULTIPLESEL the arrows move the caret alone, and Space toggles the item
      // under it.
      if ((StyleOf(h) & LBS_MULTIPLESEL) && next >= 0)
      {
        s->items[next].selected = !s->items[next].selected;
        ListNotify(h, LBN_SELCHANGE);
      }
      return 0;
    default: return 0;
    }
    if (next != s->current)
    {
      s->current = next;
      // In an extended box the selection follows the caret and shrinks to that one item.
      if (StyleOf(h) & LBS_EXTENDEDSEL)
        for (int i = 0; i < count; ++i)
          s->items[i].selected = i == next;
      InvalidateRect(h, nullptr, TRUE);
      ListNotify(h, LBN_SELCHANGE);
    }
    return 0;
  }
  case WM_CHAR:
  {
    if (wParam < 32)
      return 0;
    // Starts behind the current item, so typing the same letter again steps through the items that
    // begin with it.
    const int found = FindItem(s->items, s->current, std::string(1, static_cast<char>(wParam)), false);
    if (found >= 0 && found != s->current && !IsMultiList(h))
    {
      s->current = found;
      InvalidateRect(h, nullptr, TRUE);
      ListNotify(h, LBN_SELCHANGE);
    }
    return 0;
  }
  case WM_GETDLGCODE:
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
  case WM_SETFOCUS:
    ListNotify(h, LBN_SETFOCUS);
    return 0;
  case WM_KILLFOCUS:
    ListNotify(h, LBN_KILLFOCUS);
    return 0;
  case WM_PAINT:
    PaintList(h);
    return 0;
  case WM_ERASEBKGND:
    return 1;
  default:
    return DefWindowProcA(h, msg, wParam, lParam);
  }
}

// ---- Combo box ---------------------------------------------------------------------------------------------

constexpr int kComboEditId = 1001;

// State of a combo box. The drop-down list is no window of its own: dropped says whether it counts
// as open. Types with an edit field keep their text in that child window.
struct ComboState : ControlState
{
  std::vector<ListItem> items;
  int current = -1;
  bool dropped = false;
  // Total height with the list open, taken from the height given at creation.
  int droppedHeight = 100;
  int droppedWidth = 0;
  int itemHeight = 0;
  // The child edit field, or 0 for CBS_DROPDOWNLIST, which shows the selected item instead.
  HWND edit = 0;
  // True while the combo box itself writes to the edit field, so that WM_COMMAND can tell this
  // from typing.
  bool settingText = false;
  bool extendedUI = false;
  int top = 0;
};

// The low two bits hold the type as a number: simple, drop-down or drop-down list.
UINT ComboType(HWND h)
{
  return StyleOf(h) & 3;
}

// Declared early because ComboBoxProc installs it, while its body needs the combo helpers defined
// before it.
LRESULT CALLBACK ComboEditProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam);

// Writes to the edit field without the parent hearing of an edit. The field sends EN_CHANGE while
// WM_SETTEXT is still running, so the flag has to be up around the call. Without an edit field it
// does nothing.
void SetComboEditText(HWND combo, const std::string& text)
{
  ComboState* s = StateOf<ComboState>(combo);
  if (!s || !s->edit)
    return;
  s->settingText = true;
  SendMessageA(s->edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  if ((s = StateOf<ComboState>(combo)))
    s->settingText = false;
}

// The text the box shows: that of the edit field or, without one, the selected item's; empty when
// nothing is selected.
std::string ComboText(HWND combo)
{
  const ComboState* s = StateOf<ComboState>(combo);
  if (!s)
    return {};
  if (s->edit)
    return TextOf(s->edit);
  return s->current >= 0 && s->current < static_cast<int>(s->items.size()) ? s->items[s->current].text : "";
}

// Makes index the selection and shows its text; -1 clears both. It sends no CBN_SELCHANGE: callers
// acting for the user send that afterwards, those answering a program's message do not.
void ComboSelect(HWND combo, int index)
{
  ComboState* s = StateOf<ComboState>(combo);
  if (!s)
    return;
  s->current = index;
  SetComboEditText(combo, index >= 0 && index < static_cast<int>(s->items.size()) ? s->items[index].text : "");
  InvalidateRect(combo, nullptr, TRUE);
}

// Opens or closes the list and tells the parent. A request for the state it already has is
// ignored, so open and close notifications come in pairs.
void ComboDrop(HWND combo, bool drop, bool accepted)
{
  ComboState* s = StateOf<ComboState>(combo);
  if (!s || s->dropped == drop)
    return;
  if (drop)
  {
    // Sent while the list still counts as closed, so the parent can fill it just before it opens.
    // The handler may destroy the box, hence the new lookup.
    NotifyParentCommand(combo, CBN_DROPDOWN);
    if ((s = StateOf<ComboState>(combo)))
      s->dropped = true;
  }
  else
  {
    // Cleared before the parent is told, so a handler that asks finds the list closed. CBN_CLOSEUP
    // goes first, then the message saying whether the choice stands.
    s->dropped = false;
    NotifyParentCommand(combo, CBN_CLOSEUP);
    if (StateOf<ComboState>(combo))
      NotifyParentCommand(combo, accepted ? CBN_SELENDOK : CBN_SELENDCANCEL);
  }
  InvalidateRect(combo, nullptr, TRUE);
}

int ComboClosedHeight(HWND combo)
{
  return LineHeightOf(combo) + 8;
}

void ComboLayout(HWND combo)
{
  Window* w = Find(combo);
  ComboState* s = StateOf<ComboState>(combo);
  if (!w || !s)
    return;
  // A drop-down type shrinks to one line, since the height it was created with is that of the open
  // list. A simple box keeps its full height.
  if (ComboType(combo) != CBS_SIMPLE)
    w->rect.bottom = w->rect.top + ComboClosedHeight(combo);
  if (s->edit)
  {
    RECT rc;
    GetClientRect(combo, &rc);
    const int button = ComboType(combo) == CBS_SIMPLE ? 0 : GetSystemMetrics(SM_CXVSCROLL);
    // The field leaves 3 pixels on each side and the width of the button: a client width of 120
    // with a button of 17 gives 97. Very narrow boxes stop at 0.
    MoveWindow(s->edit, 3, 3, std::max<int>(rc.right - button - 6, 0), std::max<int>(LineHeightOf(combo), 0), FALSE);
  }
}

// A key the user pressed in the combo box or its edit field; true when the combo box used it.
bool ComboKey(HWND combo, WPARAM key)
{
  ComboState* s = StateOf<ComboState>(combo);
  if (!s)
    return false;
  const int count = static_cast<int>(s->items.size());
  const bool alt = GetKeyState(VK_MENU) < 0;
  // F4 and Alt with an arrow toggle the list. Closing it this way accepts the selection.
  if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP)))
  {
    ComboDrop(combo, !s->dropped, true);
    return true;
  }
  // Enter keeps the choice and Escape reports a cancel; with the list closed these keys are not
  // used here.
  if (s->dropped && (key == VK_RETURN || key == VK_ESCAPE))
  {
    ComboDrop(combo, false, key == VK_RETURN);
    return true;
  }
  int next = s->current;
  switch (key)
  {
  case VK_UP: next = std::max(0, next - 1); break;
  case VK_DOWN: next = std::min(count - 1, next + 1); break;
  case VK_PRIOR: next = std::max(0, next - 10); break;
  case VK_NEXT: next = std::min(count - 1, next + 10); break;
  case VK_HOME:
  case VK_END:
    // With an edit field Home and End belong to its caret, so they are refused here.
    if (s->edit)
      return false;
    next = key == VK_HOME ? 0 : count - 1;
    break;
  default: return false;
  }
  // In an empty box next can be -1 or 0 without an item behind it, so the count is checked before
  // selecting.
  if (count > 0 && next != s->current)
  {
    ComboSelect(combo, next);
    NotifyParentCommand(combo, CBN_SELCHANGE);
  }
  // True even when the selection could not move any further: the key was still the combo box's.
  return true;
}

void PaintCombo(HWND h)
{
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  RECT rc;
  GetClientRect(h, &rc);
  FillRect(dc, &rc, ControlColour(h, dc, WM_CTLCOLOREDIT));
  DrawEdge(dc, &rc, EDGE_SUNKEN, BF_RECT);
  if (ComboType(h) != CBS_SIMPLE)
  {
    const int bw = GetSystemMetrics(SM_CXVSCROLL);
    RECT b{rc.right - bw - 2, rc.top + 2, rc.right - 2, rc.bottom - 2};
    DrawFrameControl(dc, &b, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | (IsWindowEnabled(h) ? 0 : DFCS_INACTIVE));
  }
  // The other types show their text in the child edit field, which paints itself.
  if (ComboType(h) == CBS_DROPDOWNLIST)
  {
    RECT t{rc.left + 3, rc.top, rc.right - GetSystemMetrics(SM_CXVSCROLL) - 3, rc.bottom};
    DrawControlText(dc, h, ComboText(h), t, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, IsWindowEnabled(h));
  }
  EndPaint(h, &ps);
}

// Window procedure of the combo box. It owns the items and the selection and forwards text, font,
// focus and enabling to the edit field when there is one. Changes made by the program stay silent;
// user actions reach the parent as CBN_ notifications.
LRESULT CALLBACK ComboBoxProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
  ComboState* s = StateOf<ComboState>(h);
  if (!s && msg != WM_CREATE)
    return DefWindowProcA(h, msg, wParam, lParam);
  const int count = s ? static_cast<int>(s->items.size()) : 0;
  switch (msg)
  {
  case WM_CREATE:
  {
    s = MakeState<ComboState>(h);
    const CREATESTRUCTA* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    // Has to be saved before ComboLayout below cuts the window down to its closed height.
    if (cs)
      s->droppedHeight = cs->cy;
    if (ComboType(h) == CBS_DROPDOWN || ComboType(h) == CBS_SIMPLE)
    {
      DWORD es = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
      if (StyleOf(h) & CBS_UPPERCASE)
        es |= ES_UPPERCASE;
      if (StyleOf(h) & CBS_LOWERCASE)
        es |= ES_LOWERCASE;
      const HWND edit = CreateWindowExA(0, "EDIT", "", es, 0, 0, 10, 10, h,
                                        static_cast<HMENU>(static_cast<UINT>(kComboEditId)), 0, nullptr);
      // The field is created as a normal edit control, so EditProc has made its state by now;
      // later messages go through ComboEditProc first.
      if (Window* ew = Find(edit))
        ew->proc = ComboEditProc;
      // Creating the child sends messages, so the state is looked up again before it is written
      // to.
      if ((s = StateOf<ComboState>(h)))
        s->edit = edit;
    }
    ComboLayout(h);
    return 0;
  }
  case WM_SETFONT:
    // Stores the font first, because the layout derives the closed height from it.
    DefWindowProcA(h, msg, wParam, lParam);
    if (s->edit)
      SendMessageA(s->edit, WM_SETFONT, wParam, lParam);
    ComboLayout(h);
    return 0;
  case WM_SIZE:
    ComboLayout(h);
    return 0;
  case WM_SETTEXT:
  {
    const std::string text = lParam ? reinterpret_cast<const char*>(lParam) : "";
    if (s->edit)
    {
      SetComboEditText(h, text);
      return TRUE;
    }
    // Without an edit field the box can only show one of its items, so the text must match one in
    // full, apart from ASCII case.
    const int found = FindItem(s->items, -1, text, true);
    if (found < 0)
      return CB_ERR;
    ComboSelect(h, found);
    return TRUE;
  }
  case WM_GETTEXT:
  {
    // The shown text comes from the edit field or the selected item, so the default answer from
    // the window's own text would not do.
    const std::string text = ComboText(h);
    char* buffer = reinterpret_cast<char*>(lParam);
    if (!buffer || wParam == 0)
      return 0;
    const std::size_t n = std::min<std::size_t>(text.size(), wParam - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return static_cast<LRESULT>(n);
  }
  case WM_GETTEXTLENGTH:
    return static_cast<LRESULT>(ComboText(h).size());
  case CB_ADDSTRING:
  case CB_INSERTSTRING:
  {
    const std::string text = lParam ? reinterpret_cast<const char*>(lParam) : "";
    const int at = InsertItem(s->items, msg == CB_ADDSTRING ? count : static_cast<int>(static_cast<std::intptr_t>(wParam)),
                              text, msg == CB_ADDSTRING && (StyleOf(h) & CBS_SORT));
    // Keeps the selection on the same item when the new one goes in before or at its place.
    if (s->current >= at)
      ++s->current;
    return at;
  }
  case CB_DELETESTRING:
    if (!EraseListItem(s->items, s->current, wParam))
      return CB_ERR;
    InvalidateRect(h, nullptr, TRUE);
    return count - 1;
  case CB_RESETCONTENT:
    s->items.clear();
    s->current = -1;
    // The edit field would otherwise go on showing the text of an item that is gone.
    SetComboEditText(h, "");
    InvalidateRect(h, nullptr, TRUE);
    return CB_OKAY;
  case CB_GETCOUNT:
    return count;
  case CB_GETCURSEL:
    return s->current;
  case CB_SETCURSEL:
  {
    const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    // Clears the selection and the shown text. CB_ERR comes back for -1 as well, although clearing
    // was then what the caller wanted.
    if (index < 0 || index >= count)
    {
      ComboSelect(h, -1);
      return CB_ERR;
    }
    ComboSelect(h, index);
    return index;
  }
  case CB_GETLBTEXT:
    return CopyItemText(s->items, wParam, lParam);
  case CB_GETLBTEXTLEN:
    return wParam < static_cast<WPARAM>(count) ? static_cast<LRESULT>(s->items[wParam].text.size()) : CB_ERR;
  case CB_FINDSTRING:
  case CB_FINDSTRINGEXACT:
  case CB_SELECTSTRING:
  {
    const int found = FindItem(s->items, static_cast<int>(static_cast<std::intptr_t>(wParam)),
                               lParam ? reinterpret_cast<const char*>(lParam) : "", msg == CB_FINDSTRINGEXACT);
    if (msg == CB_SELECTSTRING && found >= 0)
      ComboSelect(h, found);
    return found;
  }
  case CB_SETITEMDATA:
    if (wParam >= static_cast<WPARAM>(count))
      return CB_ERR;
    s->items[wParam].data = lParam;
    return CB_OKAY;
  case CB_GETITEMDATA:
    return wParam < static_cast<WPARAM>(count) ? s->items[wParam].data : CB_ERR;
  case CB_SHOWDROPDOWN:
    // A simple box has its list open all the time, so it has no drop state to change.
    if (ComboType(h) != CBS_SIMPLE)
      ComboDrop(h, wParam != 0, true);
    return TRUE;
  case CB_GETDROPPEDSTATE:
    return s->dropped;
  case CB_LIMITTEXT:
    if (s->edit)
      SendMessageA(s->edit, EM_LIMITTEXT, wParam, 0);
    return TRUE;
  case CB_GETEDITSEL:
    if (s->edit)
      return SendMessageA(s->edit, EM_GETSEL, wParam, lParam);
    return CB_ERR;
  case CB_SETEDITSEL:
    if (s->edit)
    {
      // Both ends come packed in 16 bits. Going through short turns 0xFFFF back into -1, which
      // EM_SETSEL takes as the end of the text or as no selection.
      SendMessageA(s->edit, EM_SETSEL, static_cast<WPARAM>(static_cast<short>(LOWORD(lParam))),
                   static_cast<short>(HIWORD(lParam)));
      return TRUE;
    }
    return CB_ERR;
  case CB_SETDROPPEDWIDTH:
    s->droppedWidth = static_cast<int>(wParam);
    return s->droppedWidth;
  case CB_GETDROPPEDWIDTH:
  {
    RECT rc;
    GetWindowRect(h, &rc);
    // The list is not reported narrower than the box itself, whatever width was set.
    return std::max<LRESULT>(s->droppedWidth, rc.right - rc.left);
  }
  case CB_SETITEMHEIGHT:
    // A negative index means the selection field, whose height is not stored; other indexes set
    // one height for all items.
    if (static_cast<int>(static_cast<std::intptr_t>(wParam)) >= 0)
      s->itemHeight = static_cast<int>(lParam);
    return 0;
  case CB_GETITEMHEIGHT:
    return ItemHeightOf(h, s->itemHeight);
  case CB_SETEXTENDEDUI:
    s->extendedUI = wParam != 0;
    return CB_OKAY;
  case CB_GETEXTENDEDUI:
    return s->extendedUI;
  case CB_GETDROPPEDCONTROLRECT:
    if (lParam)
    {
      RECT rc;
      GetWindowRect(h, &rc);
      // The window itself stays at its closed height, so the open size is worked out from the
      // height saved at creation.
      rc.bottom = rc.top + std::max(s->droppedHeight, ComboClosedHeight(h));
      *reinterpret_cast<RECT*>(lParam) = rc;
    }
    return CB_OKAY;
  case CB_SETTOPINDEX:
    s->top = static_cast<int>(wParam);
    return 0;
  case CB_GETTOPINDEX:
    return s->top;
  case CB_INITSTORAGE:
  case CB_SETMINVISIBLE:
    return TRUE;
  case WM_COMMAND:
    if (s->edit && static_cast<HWND>(lParam) == s->edit)
    {
      const UINT code = HIWORD(wParam);
      // Only a change by the user is passed on. The field sends EN_CHANGE after the text has
      // changed, so both notifications find the new text.
      if (code == EN_CHANGE && !s->settingText)
      {
        NotifyParentCommand(h, CBN_EDITUPDATE);
        NotifyParentCommand(h, CBN_EDITCHANGE);
      }
    }
    return 0;
  case WM_LBUTTONDOWN:
    if (s->edit)
      SetFocus(s->edit);
    else if (GetFocus() != h)
      SetFocus(h);
    if (ComboType(h) != CBS_SIMPLE)
      ComboDrop(h, !StateOf<ComboState>(h)->dropped, true);
    return 0;
  case WM_KEYDOWN:
    ComboKey(h, wParam);
    return 0;
  case WM_CHAR:
    if (s->edit)
      return SendMessageA(s->edit, msg, wParam, lParam);
    if (wParam >= 32)
    {
      // Starting behind the current item lets a repeated letter walk through the items beginning
      // with it.
      const int found = FindItem(s->items, s->current, std::string(1, static_cast<char>(wParam)), false);
      if (found >= 0 && found != s->current)
      {
        ComboSelect(h, found);
        NotifyParentCommand(h, CBN_SELCHANGE);
      }
    }
    return 0;
  case WM_GETDLGCODE:
  {
    LRESULT code = DLGC_WANTCHARS | DLGC_WANTARROWS;
    const MSG* m = reinterpret_cast<const MSG*>(lParam);
    // While the list is open, Enter and Escape close it, so they must not go to the dialog, where
    // they would press its default or cancel button.
    if (s->dropped && m && m->message == WM_KEYDOWN && (m->wParam == VK_RETURN || m->wParam == VK_ESCAPE))
      code |= DLGC_WANTALLKEYS;
    return code;
  }
  case WM_SETFOCUS:
    if (s->edit)
    {
      // The box does not keep the focus when it has a field: the field gets it, with its whole
      // text selected.
      SetFocus(s->edit);
      SendMessageA(s->edit, EM_SETSEL, 0, -1);
      return 0;
    }
    NotifyParentCommand(h, CBN_SETFOCUS);
    return 0;
  case WM_KILLFOCUS:
  {
    const HWND to = static_cast<HWND>(wParam);
    // Moving into its own field is no loss of focus, so neither a close nor a notification
    // follows.
    if (s->edit && to == s->edit)
      return 0;
    // Leaving the box closes an open list as cancelled, ahead of CBN_KILLFOCUS.
    if (s->dropped)
      ComboDrop(h, false, false);
    NotifyParentCommand(h, CBN_KILLFOCUS);
    return 0;
  }
  case WM_ENABLE:
    if (s->edit)
      EnableWindow(s->edit, wParam != 0);
    InvalidateRect(h, nullptr, TRUE);
    return 0;
  case WM_PAINT:
    PaintCombo(h);
    return 0;
  case WM_ERASEBKGND:
    return 1;
  default:
    return DefWindowProcA(h, msg, wParam, lParam);
  }
}

// The edit field of a combo box hands the list keys to the combo box and reports its focus as the
// combo box's.
LRESULT CALLBACK ComboEditProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
  const HWND combo = GetParent(h);
  switch (msg)
  {
  case WM_KEYDOWN:
    // The moving keys and F4 go to the combo box at any time, Enter and Escape only while its list
    // is open. Home and End are left to the field.
    if (wParam == VK_UP || wParam == VK_DOWN || wParam == VK_PRIOR || wParam == VK_NEXT || wParam == VK_F4 ||
        ((wParam == VK_RETURN || wParam == VK_ESCAPE) && SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0)))
    {
      ComboKey(combo, wParam);
      return 0;
    }
    break;
  case WM_CHAR:
    // The key press was dealt with in WM_KEYDOWN; the character that follows it must not reach the
    // field.
    if (wParam == '\r' || wParam == 0x1B)
      return 0;
    break;
  case WM_GETDLGCODE:
    // Combines both answers, so the dialog leaves the field's keys and, with an open list, Enter
    // and Escape to this window.
    return EditProc(h, msg, wParam, lParam) | SendMessageA(combo, WM_GETDLGCODE, wParam, lParam);
  case WM_SETFOCUS:
    EditProc(h, msg, wParam, lParam);
    if (static_cast<HWND>(wParam) != combo)
      NotifyParentCommand(combo, CBN_SETFOCUS);
    return 0;
  case WM_KILLFOCUS:
  {
    EditProc(h, msg, wParam, lParam);
    const HWND to = static_cast<HWND>(wParam);
    // Focus going to the combo box stays within the control; anywhere else closes the list and
    // reports the loss in the combo box's name.
    if (to != combo)
    {
      if (SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0))
        ComboDrop(combo, false, false);
      NotifyParentCommand(combo, CBN_KILLFOCUS);
    }
    return 0;
  }
  default:
    break;
  }
  return EditProc(h, msg, wParam, lParam);
}

// ---- Scroll bar ---------------------------------------------------------------------------------------------

struct ScrollState : ControlState
{
  // A new scroll bar runs from 0 to 100 with page 0 and position 0.
  SCROLLINFO info{sizeof(SCROLLINFO), 0, 0, 100, 0, 0, 0};
};

LRESULT CALLBACK ScrollBarProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
  ScrollState* s = StateOf<ScrollState>(h);
  if (!s && msg != WM_CREATE)
    return DefWindowProcA(h, msg, wParam, lParam);
  switch (msg)
  {
  case WM_CREATE:
    MakeState<ScrollState>(h);
    return 0;
  case SBM_SETSCROLLINFO:
  {
    const SCROLLINFO* in = reinterpret_cast<const SCROLLINFO*>(lParam);
    if (!in)
      return 0;
    // Only the parts named in the mask are taken over; the others keep their values.
    if (in->fMask & SIF_RANGE)
    {
      s->info.nMin = in->nMin;
      s->info.nMax = in->nMax;
    }
    if (in->fMask & SIF_PAGE)
      s->info.nPage = in->nPage;
    if (in->fMask & SIF_POS)
      s->info.nPos = in->nPos;
    // The last page must still fit: with range 0 to 100 and page 10 the highest position is 91.
    // Page 0 counts as 1 and allows 100.
    const int maxPos = s->info.nMax - std::max<int>(static_cast<int>(s->info.nPage) - 1, 0);
    // A page larger than the range would put the upper bound below nMin; the inner max keeps the
    // bounds in order, as std::clamp requires.
    s->info.nPos = std::clamp(s->info.nPos, s->info.nMin, std::max(s->info.nMin, maxPos));
    InvalidateRect(h, nullptr, TRUE);
    return s->info.nPos;
  }
  case SBM_GETSCROLLINFO:
  {
    SCROLLINFO* out = reinterpret_cast<SCROLLINFO*>(lParam);
    if (!out)
      return FALSE;
    if (out->fMask & SIF_RANGE)
    {
      out->nMin = s->info.nMin;
      out->nMax = s->info.nMax;
    }
    if (out->fMask & SIF_PAGE)
      out->nPage = s->info.nPage;
    if (out->fMask & SIF_POS)
      out->nPos = s->info.nPos;
    // There is no dragging here, so the tracking position equals the current one.
    if (out->fMask & SIF_TRACKPOS)
      out->nTrackPos = s->info.nPos;
    return TRUE;
  }
  case SBM_SETPOS:
  {
    const int old = s->info.nPos;
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, static_cast<int>(wParam), 0};
    // Goes through SBM_SETSCROLLINFO so that the position is clamped in one place; the caller gets
    // the previous position.
    ScrollBarProc(h, SBM_SETSCROLLINFO, lParam, reinterpret_cast<LPARAM>(&si));
    return old;
  }
  case SBM_GETPOS:
    return s->info.nPos;
  case SBM_SETRANGE:
  case SBM_SETRANGEREDRAW:
  {
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE, static_cast<int>(wParam), static_cast<int>(lParam), 0, 0, 0};
    // Setting the range this way also pulls the position back into it.
    ScrollBarProc(h, SBM_SETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&si));
    return s->info.nPos;
  }
  case SBM_GETRANGE:
    if (wParam)
      *reinterpret_cast<INT*>(wParam) = s->info.nMin;
    if (lParam)
      *reinterpret_cast<INT*>(lParam) = s->info.nMax;
    return 0;
  case SBM_ENABLE_ARROWS:
    return TRUE;
  case WM_PAINT:
  {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT rc;
    GetClientRect(h, &rc);
    FillRect(dc, &rc, GetSysColorBrush(COLOR_SCROLLBAR));
    EndPaint(h, &ps);
    return 0;
  }
  case WM_ERASEBKGND:
    return 1;
  default:
    return DefWindowProcA(h, msg, wParam, lParam);
  }
}

// Registers the standard classes when its static object is constructed, before main, so windows of
// these classes can be created from the start. CS_DBLCLKS goes to the classes whose procedures act
// on WM_LBUTTONDBLCLK.
struct ControlClassRegistration
{
  ControlClassRegistration()
  {
    RegisterBuiltinClass("BUTTON", ButtonProc, CS_DBLCLKS, 0);
    RegisterBuiltinClass("STATIC", StaticProc, 0, 0);
    RegisterBuiltinClass("EDIT", EditProc, CS_DBLCLKS, 0);
    RegisterBuiltinClass("LISTBOX", ListBoxProc, CS_DBLCLKS, 0);
    RegisterBuiltinClass("COMBOBOX", ComboBoxProc, CS_DBLCLKS, 0);
    RegisterBuiltinClass("SCROLLBAR", ScrollBarProc, 0, 0);
  }
} g_controlClasses;
}

// Picks an item as a user would, with the same notifications in order: CBN_DROPDOWN,
// CBN_SELCHANGE, CBN_CLOSEUP, CBN_SELENDOK. A simple box sends only CBN_SELCHANGE. False means
// nothing was chosen: no combo box, a disabled one, or an index outside the list.
bool ChooseComboItem(HWND combo, int index)
{
  ComboState* s = StateOf<ComboState>(combo);
  if (!s || !IsWindowEnabled(combo) || index < 0 || index >= static_cast<int>(s->items.size()))
    return false;
  if (ComboType(combo) != CBS_SIMPLE && !s->dropped)
    ComboDrop(combo, true, true);
  // The parent's handler for CBN_DROPDOWN may have destroyed the box.
  if (!StateOf<ComboState>(combo))
    return false;
  ComboSelect(combo, index);
  NotifyParentCommand(combo, CBN_SELCHANGE);
  // The selection handler may do so too; the choice was made by then, so the result is still true.
  if (StateOf<ComboState>(combo))
    ComboDrop(combo, false, true);
  return true;
}

