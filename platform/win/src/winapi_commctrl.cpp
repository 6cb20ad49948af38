// The tool-tip control and the rich edit control without a screen. A tool tip keeps its tools and
// answers which text it would show; a rich edit control keeps the rich text streamed into it and
// its plain text, and edits like an edit control.
#include "winapi_window_internal.h"
#include <commctrl.h>
#include <richedit.h>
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
  UINT flags = 0;
  HWND owner = 0;
  UINT_PTR id = 0;
  RECT rect{};
  std::string text;
  bool callback = false;
  LPARAM lParam = 0;
};

struct ToolTipState : ControlState
{
  std::vector<Tool> tools;
  bool active = true;
  int maxWidth = -1;
  int delays[4] = {500, 100, 5000, 500};
  COLORREF back = 0xE1FFFF;
  COLORREF fore = 0;
  int current = -1;
};

std::vector<Tool>::iterator FindTool(ToolTipState& s, HWND owner, UINT_PTR id)
{
  return std::find_if(s.tools.begin(), s.tools.end(), [&](const Tool& t) { return t.owner == owner && t.id == id; });
}

void SetToolText(Tool& t, LPSTR text)
{
  t.callback = text == LPSTR_TEXTCALLBACKA;
  t.text = (!t.callback && text && !IS_INTRESOURCE(text)) ? text : "";
}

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
  nm.lpszText = nm.szText;
  nm.uFlags = t.flags;
  nm.lParam = t.lParam;
  SendMessageA(t.owner, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
  if (!nm.lpszText || IS_INTRESOURCE(nm.lpszText) || nm.lpszText == LPSTR_TEXTCALLBACKA)
    return {};
  return nm.lpszText;
}

// The tool under a mouse message relayed to the tip, -1 for none.
int HitTool(const ToolTipState& s, const MSG& m)
{
  for (std::size_t i = 0; i < s.tools.size(); ++i)
  {
    const Tool& t = s.tools[i];
    if (t.flags & TTF_IDISHWND)
    {
      if (static_cast<HWND>(t.id) == m.hwnd)
        return static_cast<int>(i);
      continue;
    }
    if (t.owner != m.hwnd)
      continue;
    const POINT p{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)};
    if (PtInRect(&t.rect, p))
      return static_cast<int>(i);
  }
  return -1;
}

LRESULT CALLBACK ToolTipProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
  ToolTipState* s = StateOf<ToolTipState>(h);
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

// ---- Rich edit --------------------------------------------------------------------------------------------

struct RichState : EditState
{
  std::string rtf;
  COLORREF back = 0xFFFFFF;
  bool systemBack = true;
  DWORD eventMask = 0;
};

// One Windows-1252 byte as UTF-8 (the code page of the rich text the system writes).
std::string FromCp1252(unsigned char c)
{
  static const unsigned short high[32] = {0x20AC, 0x81, 0x201A, 0x192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x2C6, 0x2030, 0x160, 0x2039, 0x152, 0x8D, 0x17D, 0x8F,
                                          0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x2DC, 0x2122, 0x161, 0x203A, 0x153, 0x9D, 0x17E, 0x178};
  unsigned cp = c;
  if (c >= 0x80 && c < 0xA0)
    cp = high[c - 0x80];
  std::string r;
  if (cp < 0x80)
    r += static_cast<char>(cp);
  else if (cp < 0x800)
  {
    r += static_cast<char>(0xC0 | (cp >> 6));
    r += static_cast<char>(0x80 | (cp & 0x3F));
  }
  else
  {
    r += static_cast<char>(0xE0 | (cp >> 12));
    r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    r += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return r;
}

// The plain text of a rich text: groups of destinations (font and colour tables, pictures,
// "\*" groups) are skipped, paragraph marks become line feeds, escapes their characters.
std::string PlainTextOfRtf(const std::string& rtf)
{
  std::string out;
  std::vector<bool> skipping{false};
  int skipChars = 0;
  std::size_t i = 0;
  const std::size_t n = rtf.size();
  while (i < n)
  {
    const char c = rtf[i];
    if (c == '{')
    {
      skipping.push_back(skipping.back());
      ++i;
      if (i + 1 < n && rtf[i] == '\\' && rtf[i + 1] == '*')
        skipping.back() = true;
      continue;
    }
    if (c == '}')
    {
      if (skipping.size() > 1)
        skipping.pop_back();
      ++i;
      continue;
    }
    if (c == '\\')
    {
      ++i;
      if (i >= n)
        break;
      const char e = rtf[i];
      if (e == '\\' || e == '{' || e == '}')
      {
        if (!skipping.back())
          out += e;
        ++i;
        continue;
      }
      if (e == '\'')
      {
        if (i + 2 < n)
        {
          const std::string hex = rtf.substr(i + 1, 2);
          char* end = nullptr;
          const long v = std::strtol(hex.c_str(), &end, 16);
          if (!skipping.back() && end && *end == 0)
          {
            if (skipChars > 0)
              --skipChars;
            else
              out += FromCp1252(static_cast<unsigned char>(v));
          }
        }
        i += 3;
        continue;
      }
      if (e == '~' || e == '-' || e == '_')
      {
        if (!skipping.back() && e == '~')
          out += ' ';
        ++i;
        continue;
      }
      std::size_t j = i;
      while (j < n && ((rtf[j] >= 'a' && rtf[j] <= 'z') || (rtf[j] >= 'A' && rtf[j] <= 'Z')))
        ++j;
      const std::string word = rtf.substr(i, j - i);
      std::size_t k = j;
      if (k < n && (rtf[k] == '-' || (rtf[k] >= '0' && rtf[k] <= '9')))
      {
        ++k;
        while (k < n && rtf[k] >= '0' && rtf[k] <= '9')
          ++k;
      }
      const std::string number = rtf.substr(j, k - j);
      if (k < n && rtf[k] == ' ')
        ++k;
      i = k;
      if (word.empty())
      {
        ++i; // a control symbol we do not know
        continue;
      }
      if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" || word == "pict" ||
          word == "object" || word == "header" || word == "footer")
        skipping.back() = true;
      if (skipping.back())
        continue;
      if (word == "par" || word == "line")
        out += '\n';
      else if (word == "tab")
        out += '\t';
      else if (word == "u" && !number.empty())
      {
        long cp = std::strtol(number.c_str(), nullptr, 10);
        if (cp < 0)
          cp += 65536;
        std::string r;
        const unsigned u = static_cast<unsigned>(cp);
        if (u < 0x80)
          r += static_cast<char>(u);
        else if (u < 0x800)
        {
          r += static_cast<char>(0xC0 | (u >> 6));
          r += static_cast<char>(0x80 | (u & 0x3F));
        }
        else
        {
          r += static_cast<char>(0xE0 | (u >> 12));
          r += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
          r += static_cast<char>(0x80 | (u & 0x3F));
        }
        out += r;
        skipChars = 1;
      }
      continue;
    }
    if (c == '\r' || c == '\n')
    {
      ++i;
      continue;
    }
    if (!skipping.back())
    {
      if (skipChars > 0)
        --skipChars;
      else
        out += c;
    }
    ++i;
  }
  // The last paragraph mark of a document is not part of its text.
  if (!out.empty() && out.back() == '\n')
    out.pop_back();
  return out;
}

std::string RtfOfPlainText(const std::string& text)
{
  std::string r = "{\\rtf1\\ansi ";
  for (char c : text)
  {
    if (c == '\\' || c == '{' || c == '}')
      r += '\\';
    if (c == '\n')
    {
      r += "\\par ";
      continue;
    }
    r += c;
  }
  return r + "}";
}

LRESULT CALLBACK RichEditProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
  RichState* s = StateOf<RichState>(h);
  if (!s && msg != WM_CREATE)
    return DefWindowProcA(h, msg, wParam, lParam);
  switch (msg)
  {
  case WM_CREATE:
    if (Window* w = Find(h))
      w->control = std::make_unique<RichState>();
    if ((s = StateOf<RichState>(h)))
      s->limit = 32767;
    return 0;
  case WM_SETTEXT:
  {
    const std::string text = lParam ? reinterpret_cast<const char*>(lParam) : "";
    if (text.rfind("{\\rtf", 0) == 0)
    {
      s->rtf = text;
      const std::string plain = PlainTextOfRtf(text);
      EditProc(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(plain.c_str()));
      if ((s = StateOf<RichState>(h)))
        s->rtf = text;
      return TRUE;
    }
    const LRESULT r = EditProc(h, msg, wParam, lParam);
    if ((s = StateOf<RichState>(h)))
      s->rtf.clear();
    return r;
  }
  case EM_STREAMIN:
  {
    EDITSTREAM* es = reinterpret_cast<EDITSTREAM*>(lParam);
    if (!es || !es->pfnCallback)
      return 0;
    std::string data;
    BYTE buffer[4096];
    for (;;)
    {
      LONG got = 0;
      es->dwError = es->pfnCallback(es->dwCookie, buffer, sizeof buffer, &got);
      if (es->dwError != 0 || got <= 0)
        break;
      data.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(got));
    }
    const bool rich = (wParam & 3) == SF_RTF || (wParam & 3) == SF_RTFNOOBJS;
    const std::string plain = rich ? PlainTextOfRtf(data) : data;
    if (wParam & SFF_SELECTION)
    {
      const std::string before = Find(h) ? Find(h)->text : std::string();
      EditProc(h, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(plain.c_str()));
      s = StateOf<RichState>(h);
      if (s)
        s->rtf = before.empty() && rich ? data : RtfOfPlainText(Find(h)->text);
    }
    else
    {
      EditProc(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(plain.c_str()));
      if ((s = StateOf<RichState>(h)))
        s->rtf = rich ? data : std::string();
    }
    return static_cast<LRESULT>(data.size());
  }
  case EM_STREAMOUT:
  {
    EDITSTREAM* es = reinterpret_cast<EDITSTREAM*>(lParam);
    if (!es || !es->pfnCallback)
      return 0;
    const Window* w = Find(h);
    std::string data = (wParam & SF_RTF) ? (s->rtf.empty() ? RtfOfPlainText(w->text) : s->rtf) : w->text;
    std::size_t at = 0;
    while (at < data.size())
    {
      LONG done = 0;
      const LONG chunk = static_cast<LONG>(std::min<std::size_t>(data.size() - at, 4096));
      es->dwError = es->pfnCallback(es->dwCookie, reinterpret_cast<LPBYTE>(data.data() + at), chunk, &done);
      if (es->dwError != 0 || done <= 0)
        break;
      at += static_cast<std::size_t>(done);
    }
    return static_cast<LRESULT>(at);
  }
  case EM_SETBKGNDCOLOR:
  {
    const COLORREF old = s->systemBack ? GetSysColor(COLOR_WINDOW) : s->back;
    s->systemBack = wParam != 0;
    s->back = static_cast<COLORREF>(lParam);
    InvalidateRect(h, nullptr, TRUE);
    return static_cast<LRESULT>(old);
  }
  case EM_SETEVENTMASK:
  {
    const DWORD old = s->eventMask;
    s->eventMask = static_cast<DWORD>(lParam);
    return old;
  }
  case EM_GETEVENTMASK:
    return s->eventMask;
  case EM_EXLIMITTEXT:
    s->limit = lParam ? static_cast<int>(lParam) : 65536;
    return 0;
  case EM_EXGETSEL:
    if (CHARRANGE* r = reinterpret_cast<CHARRANGE*>(lParam))
    {
      r->cpMin = s->selStart;
      r->cpMax = s->selEnd;
    }
    return 0;
  case EM_EXSETSEL:
    if (const CHARRANGE* r = reinterpret_cast<const CHARRANGE*>(lParam))
      EditProc(h, EM_SETSEL, static_cast<WPARAM>(static_cast<std::intptr_t>(r->cpMin)), r->cpMax);
    return s->selEnd;
  case EM_SETCHARFORMAT:
  case EM_SETPARAFORMAT:
  case EM_SETTARGETDEVICE:
    return TRUE;
  case EM_GETCHARFORMAT:
  case EM_GETPARAFORMAT:
    return 0;
  case EM_CANPASTE:
    return !GetClipboardText().empty();
  case WM_CHAR:
  case EM_REPLACESEL:
  case WM_PASTE:
  case WM_CUT:
  case WM_CLEAR:
  {
    const LRESULT r = EditProc(h, msg, wParam, lParam);
    if ((s = StateOf<RichState>(h)))
      s->rtf.clear(); // typed text has no rich form of its own here
    return r;
  }
  case WM_GETDLGCODE:
  {
    LRESULT code = EditProc(h, msg, wParam, lParam);
    if (Find(h) && (Find(h)->style & ES_MULTILINE))
      code |= DLGC_WANTALLKEYS;
    return code;
  }
  case WM_PAINT:
  {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT rc;
    GetClientRect(h, &rc);
    HBRUSH brush = CreateSolidBrush(s->systemBack ? GetSysColor(COLOR_WINDOW) : s->back);
    FillRect(dc, &rc, brush);
    DeleteObject(brush);
    if (const Window* w = Find(h))
      DrawControlText(dc, h, w->text, rc, DT_LEFT | DT_TOP | DT_NOPREFIX | DT_WORDBREAK, true);
    EndPaint(h, &ps);
    return 0;
  }
  default:
    return EditProc(h, msg, wParam, lParam);
  }
}

struct CommonClassRegistration
{
  CommonClassRegistration()
  {
    RegisterBuiltinClass(TOOLTIPS_CLASSA, ToolTipProc, 0, 0);
    RegisterBuiltinClass(RICHEDIT_CLASSA, RichEditProc, CS_DBLCLKS, 0);
    RegisterBuiltinClass(MSFTEDIT_CLASS, RichEditProc, CS_DBLCLKS, 0);
    RegisterBuiltinClass("RichEdit", RichEditProc, CS_DBLCLKS, 0);
  }
} g_commonClasses;
}

extern "C" void WINAPI InitCommonControls(void) {}

extern "C" BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* icc)
{
  (void)icc;
  return TRUE;
}

std::string GetRichEditRtf(HWND hWnd)
{
  const RichState* s = StateOf<RichState>(hWnd);
  return s ? s->rtf : std::string();
}

std::string GetToolTipText(HWND hTip, HWND toolOwner, UINT_PTR toolId)
{
  ToolTipState* s = StateOf<ToolTipState>(hTip);
  if (!s)
    return {};
  auto it = FindTool(*s, toolOwner, toolId);
  if (it == s->tools.end())
    return {};
  const Tool tool = *it;
  return ResolveText(hTip, tool);
}
