// The tool-tip control without a screen: it keeps its tools and answers which text it would show.
#include "winapi_window_internal.h"
#include <commctrl.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace winlayer;

namespace
{

// ---- Tool tips ---------------------------------------------------------------------------------------

struct Tool
{
  // TTF_ flags as the caller gave them. HitTool reads TTF_IDISHWND, the flag that changes the
  // meaning of id.
  UINT flags = 0;
  HWND owner = 0;
  // A number chosen by the owner or, with TTF_IDISHWND, the handle of the window the tool covers.
  UINT_PTR id = 0;
  RECT rect{};
  std::string text;
  // True when the text was given as LPSTR_TEXTCALLBACKA; text is then empty and ResolveText asks
  // the owner at each query.
  bool callback = false;
  LPARAM lParam = 0;
};

// Everything one tip window knows. The Window object owns it through its control pointer, from
// WM_CREATE on.
struct ToolTipState : ControlState
{
  std::vector<Tool> tools;
  bool active = true;
  int maxWidth = -1;
  // Milliseconds, indexed by the TTDT_ constants. The defaults keep the ratio that TTDT_AUTOMATIC
  // applies: 500 initial, a fifth of it to reshow, ten times it to pop.
  int delays[4] = {500, 100, 5000, 500};
  COLORREF back = 0xE1FFFF;
  COLORREF fore = 0;
  // Index into tools of the tool hit by the last relayed mouse message, -1 for none.
  int current = -1;
};

// Owner and id together are the key of a tool. The iterator is good only until tools grows or
// shrinks.
std::vector<Tool>::iterator FindTool(ToolTipState& s, HWND owner, UINT_PTR id)
{
  return std::find_if(s.tools.begin(), s.tools.end(), [&](const Tool& t) { return t.owner == owner && t.id == id; });
}

// The pointer may be the callback mark, a resource number or a real string, and only the last may
// be read as characters. A null pointer or a resource number leaves the text empty.
void SetToolText(Tool& t, LPSTR text)
{
  t.callback = text == LPSTR_TEXTCALLBACKA;
  t.text = (!t.callback && text && !IS_INTRESOURCE(text)) ? text : "";
}

// The text is copied only into a real buffer of the caller; hit tests pass withText as false and
// leave lpszText alone.
void FillInfo(const Tool& t, TOOLINFOA* info, bool withText)
{
  info->uFlags = t.flags;
  info->hwnd = t.owner;
  info->uId = t.id;
  info->rect = t.rect;
  info->lParam = t.lParam;
  if (withText && info->lpszText && !IS_INTRESOURCE(info->lpszText) && info->lpszText != LPSTR_TEXTCALLBACKA)
    std::strcpy(info->lpszText, t.text.c_str());
}

std::string ResolveText(HWND tip, const Tool& t)
{
  if (!t.callback)
    return t.text;
  NMTTDISPINFOA nm{};
  nm.hdr.hwndFrom = tip;
  nm.hdr.idFrom = static_cast<UINT>(t.id);
  nm.hdr.code = TTN_GETDISPINFOA;
  // Points at the built-in buffer beforehand, so an owner may either fill szText or put its own
  // pointer here.
  nm.lpszText = nm.szText;
  nm.uFlags = t.flags;
  nm.lParam = t.lParam;
  SendMessageA(t.owner, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
  if (!nm.lpszText || IS_INTRESOURCE(nm.lpszText) || nm.lpszText == LPSTR_TEXTCALLBACKA)
    return {};
  // Returned as a string copy, because the pointer may lead into nm, which ends with this call.
  return nm.lpszText;
}

// The tool under a mouse message relayed to the tip, -1 for none.
int HitTool(const ToolTipState& s, const MSG& m)
{
  // Tools are tried in the order they were added, so the first of two overlapping tools wins.
  for (std::size_t i = 0; i < s.tools.size(); ++i)
  {
    const Tool& t = s.tools[i];
    if (t.flags & TTF_IDISHWND)
    {
      // Such a tool covers its whole window; its rectangle is not looked at.
      if (static_cast<HWND>(t.id) == m.hwnd)
        return static_cast<int>(i);
      continue;
    }
    if (t.owner != m.hwnd)
      continue;
    // The message carries client coordinates of m.hwnd, so they fit the tool's rectangle only
    // after the owner was matched.
    const POINT p{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)};
    if (PtInRect(&t.rect, p))
      return static_cast<int>(i);
  }
  return -1;
}

LRESULT CALLBACK ToolTipProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
  ToolTipState* s = StateOf<ToolTipState>(h);
  // Without a state only WM_CREATE can be handled; the cases below use s unchecked.
  if (!s && msg != WM_CREATE)
    return DefWindowProcA(h, msg, wParam, lParam);
  TOOLINFOA* info = reinterpret_cast<TOOLINFOA*>(lParam);
  switch (msg)
  {
  case WM_CREATE:
    if (Window* w = Find(h))
      w->control = std::make_unique<ToolTipState>();
    return 0;
  case TTM_ADDTOOLA:
  {
    if (!info)
      return FALSE;
    Tool t;
    t.flags = info->uFlags;
    t.owner = info->hwnd;
    t.id = info->uId;
    t.rect = info->rect;
    t.lParam = info->lParam;
    SetToolText(t, info->lpszText);
    // Adding a tool with a known owner and id overwrites it in place, so a key occurs once and
    // keeps its rank in HitTool.
    auto it = FindTool(*s, t.owner, t.id);
    if (it != s->tools.end())
      *it = t;
    else
      s->tools.push_back(t);
    return TRUE;
  }
  case TTM_DELTOOLA:
    if (info)
    {
      auto it = FindTool(*s, info->hwnd, info->uId);
      if (it != s->tools.end())
        s->tools.erase(it);
    }
    return 0;
  case TTM_NEWTOOLRECTA:
    if (info)
    {
      auto it = FindTool(*s, info->hwnd, info->uId);
      if (it != s->tools.end())
        it->rect = info->rect;
    }
    return 0;
  case TTM_UPDATETIPTEXTA:
    if (info)
    {
      auto it = FindTool(*s, info->hwnd, info->uId);
      if (it != s->tools.end())
        SetToolText(*it, info->lpszText);
    }
    return 0;
  case TTM_GETTOOLINFOA:
  case TTM_GETTEXTA:
  {
    if (!info)
      return FALSE;
    auto it = FindTool(*s, info->hwnd, info->uId);
    if (it == s->tools.end())
      return FALSE;
    if (msg == TTM_GETTEXTA)
    {
      if (info->lpszText)
      {
        const std::string text = ResolveText(h, *it);
        // wParam counts the terminator too. With wParam 0 the room is 80, so a text of 100 bytes
        // is cut to 79 and a zero.
        const std::size_t room = wParam ? wParam : 80;
        const std::size_t n = std::min(text.size(), room - 1);
        std::memcpy(info->lpszText, text.data(), n);
        info->lpszText[n] = 0;
      }
      return TRUE;
    }
    FillInfo(*it, info, true);
    return TRUE;
  }
  case TTM_SETTOOLINFOA:
    if (info)
    {
      auto it = FindTool(*s, info->hwnd, info->uId);
      if (it != s->tools.end())
      {
        it->flags = info->uFlags;
        it->rect = info->rect;
        it->lParam = info->lParam;
        SetToolText(*it, info->lpszText);
      }
    }
    return 0;
  case TTM_GETTOOLCOUNT:
    return static_cast<LRESULT>(s->tools.size());
  case TTM_ENUMTOOLSA:
    if (!info || wParam >= s->tools.size())
      return FALSE;
    FillInfo(s->tools[wParam], info, true);
    return TRUE;
  case TTM_GETCURRENTTOOLA:
    if (s->current < 0 || s->current >= static_cast<int>(s->tools.size()))
      return FALSE;
    if (info)
      FillInfo(s->tools[s->current], info, true);
    return TRUE;
  case TTM_HITTESTA:
  {
    TTHITTESTINFOA* hit = reinterpret_cast<TTHITTESTINFOA*>(lParam);
    if (!hit)
      return FALSE;
    // Wraps the point in a mouse message so that hit tests and relayed events share HitTool.
    MSG m{hit->hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(hit->pt.x, hit->pt.y), 0, {0, 0}};
    const int i = HitTool(*s, m);
    if (i < 0)
      return FALSE;
    FillInfo(s->tools[i], &hit->ti, false);
    return TRUE;
  }
  case TTM_RELAYEVENT:
  {
    const MSG* m = reinterpret_cast<const MSG*>(lParam);
    // Other messages leave the current tool as it is; an inactive tip has none.
    if (m && m->message >= WM_MOUSEFIRST && m->message <= WM_MOUSELAST)
      s->current = s->active ? HitTool(*s, *m) : -1;
    return 0;
  }
  case TTM_ACTIVATE:
    s->active = wParam != 0;
    if (!s->active)
      s->current = -1;
    return 0;
  case TTM_POP:
    s->current = -1;
    return 0;
  case TTM_SETMAXTIPWIDTH:
  {
    const int old = s->maxWidth;
    s->maxWidth = static_cast<int>(lParam);
    return old;
  }
  case TTM_GETMAXTIPWIDTH:
    return s->maxWidth;
  case TTM_SETDELAYTIME:
    // One value sets all three delays: 1000 gives 1000 initial, 200 to reshow and 10000 to pop.
    if (wParam == TTDT_AUTOMATIC)
    {
      const int t = LOWORD(lParam);
      s->delays[TTDT_INITIAL] = t;
      s->delays[TTDT_RESHOW] = t / 5;
      s->delays[TTDT_AUTOPOP] = t * 10;
    }
    else if (wParam <= TTDT_INITIAL)
      s->delays[wParam] = static_cast<short>(LOWORD(lParam));
    return 0;
  case TTM_GETDELAYTIME:
    return wParam <= TTDT_INITIAL ? s->delays[wParam] : 0;
  case TTM_SETTIPBKCOLOR:
    s->back = static_cast<COLORREF>(wParam);
    return 0;
  case TTM_SETTIPTEXTCOLOR:
    s->fore = static_cast<COLORREF>(wParam);
    return 0;
  case TTM_TRACKACTIVATE:
  case TTM_TRACKPOSITION:
  case TTM_UPDATE:
  case TTM_WINDOWFROMPOINT:
    return 0;
  default:
    return DefWindowProcA(h, msg, wParam, lParam);
  }
}

// Its constructor runs during static initialization and registers the class, so tip windows need
// no earlier call to InitCommonControls.
struct CommonClassRegistration
{
  CommonClassRegistration()
  {
    RegisterBuiltinClass(TOOLTIPS_CLASSA, ToolTipProc, 0, 0);
  }
} g_commonClasses;
}

// Nothing is left to do here, since g_commonClasses has registered the class already.
extern "C" void WINAPI InitCommonControls(void) {}

extern "C" BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* icc)
{
  (void)icc;
  return TRUE;
}

// Gives the text the tip would show for one tool, asking the owner for callback texts; empty when
// the tip or the tool is unknown.
std::string GetToolTipText(HWND hTip, HWND toolOwner, UINT_PTR toolId)
{
  ToolTipState* s = StateOf<ToolTipState>(hTip);
  if (!s)
    return {};
  auto it = FindTool(*s, toolOwner, toolId);
  if (it == s->tools.end())
    return {};
  // A copy, because the owner is called while the text is resolved and may add or remove tools,
  // which would invalidate the iterator.
  const Tool tool = *it;
  return ResolveText(hTip, tool);
}
