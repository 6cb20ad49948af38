// The messages of the rich edit control: text, streams, selection, character and paragraph
// formats, notifications, undo, zoom, the clipboard and the keys, all on the text model.
#include "richedit_state.h"

#include <richedit.h>
#include <richole.h>
#include <text_utf8.h>
#include <windows.h>

#include <algorithm>
#include <cstring>

using namespace winlayer;
using namespace winlayer::rich;

namespace
{
// Each step holds a copy of the whole document, so this bounds the memory the history takes.
constexpr std::size_t kUndoDepth = 100;

const char* const kRtfFormat = "Rich Text Format";

// Searching backwards from position 0 tests the prefix alone. Text with even a space before the
// brace counts as plain.
bool IsRtf(const std::string& text) { return text.rfind("{\\rtf", 0) == 0; }

// ---- Character formats ----------------------------------------------------------------------------------

DWORD SameCf(const CharFormat& a, const CharFormat& b)
{
  DWORD m = 0;
  if (a.bold == b.bold)
    m |= CFM_BOLD;
  if (a.italic == b.italic)
    m |= CFM_ITALIC;
  // Being underlined and the kind of underline are compared apart: a plain line (1) and a wave (2)
  // agree in CFM_UNDERLINE but not in CFM_UNDERLINETYPE.
  if ((a.underline != 0) == (b.underline != 0))
    m |= CFM_UNDERLINE;
  if (a.underline == b.underline)
    m |= CFM_UNDERLINETYPE;
  if (a.strike == b.strike)
    m |= CFM_STRIKEOUT;
  if (a.hidden == b.hidden)
    m |= CFM_HIDDEN;
  if (a.sub == b.sub && a.super == b.super)
    m |= CFM_SUBSCRIPT;
  // When both colours are automatic, the stored colour values do not matter.
  if (a.autoColor == b.autoColor && (a.autoColor || a.color == b.color))
    m |= CFM_COLOR;
  if (a.autoBack == b.autoBack && (a.autoBack || a.back == b.back))
    m |= CFM_BACKCOLOR;
  if (a.face == b.face)
    m |= CFM_FACE;
  if (a.charset == b.charset)
    m |= CFM_CHARSET;
  if (a.height == b.height)
    m |= CFM_SIZE;
  return m;
}

// Writes all properties, also those missing from the mask, so a reader has to consult dwMask
// before using a field.
void FillCf(CHARFORMAT2& cf, const CharFormat& f, DWORD mask)
{
  // The size was set by the caller and must survive the clearing.
  const UINT size = cf.cbSize;
  std::memset(&cf, 0, sizeof cf);
  cf.cbSize = size;
  cf.dwMask = mask;
  cf.dwEffects = (f.bold ? CFE_BOLD : 0) | (f.italic ? CFE_ITALIC : 0) | (f.underline ? CFE_UNDERLINE : 0) |
                 (f.strike ? CFE_STRIKEOUT : 0) | (f.hidden ? CFE_HIDDEN : 0) | (f.sub ? CFE_SUBSCRIPT : 0) |
                 (f.super ? CFE_SUPERSCRIPT : 0) | (f.autoColor ? CFE_AUTOCOLOR : 0) |
                 (f.autoBack ? CFE_AUTOBACKCOLOR : 0);
  cf.yHeight = f.height;
  cf.crTextColor = f.color;
  cf.crBackColor = f.back;
  cf.bCharSet = static_cast<BYTE>(f.charset);
  cf.wWeight = f.bold ? 700 : 400;
  cf.bUnderlineType = f.underline == 2 ? CFU_UNDERLINEWAVE : f.underline ? CFU_UNDERLINE : CFU_UNDERLINENONE;
  // The structure was zeroed above and the last byte is left alone, so a face name that is too
  // long is cut but still ends in a zero.
  std::strncpy(cf.szFaceName, f.face.c_str(), sizeof cf.szFaceName - 1);
}

// The reverse of FillCf: only the properties named in the mask change. This lets one message make
// a mixed selection bold without levelling its fonts and sizes.
void ApplyCf(CharFormat& f, const CHARFORMAT2& cf)
{
  const DWORD m = cf.dwMask;
  const DWORD e = cf.dwEffects;
  if (m & CFM_BOLD)
    f.bold = e & CFE_BOLD;
  if (m & CFM_ITALIC)
    f.italic = e & CFE_ITALIC;
  // If both underline bits are in the mask, the type below has the last word: CFE_UNDERLINE with
  // CFU_UNDERLINENONE first gives 1 and then 0.
  if (m & CFM_UNDERLINE)
    f.underline = (e & CFE_UNDERLINE) ? (cf.bUnderlineType == CFU_UNDERLINEWAVE ? 2 : 1) : 0;
  if (m & CFM_UNDERLINETYPE)
    f.underline = cf.bUnderlineType == CFU_UNDERLINENONE ? 0 : cf.bUnderlineType == CFU_UNDERLINEWAVE ? 2 : 1;
  if (m & CFM_STRIKEOUT)
    f.strike = e & CFE_STRIKEOUT;
  if (m & CFM_HIDDEN)
    f.hidden = e & CFE_HIDDEN;
  if (m & CFM_SUBSCRIPT)
  {
    // Subscript and superscript exclude each other; if both effects are set, subscript wins.
    f.sub = e & CFE_SUBSCRIPT;
    f.super = !f.sub && (e & CFE_SUPERSCRIPT);
  }
  if (m & CFM_COLOR)
  {
    f.autoColor = e & CFE_AUTOCOLOR;
    // An automatic colour drops the explicit one, so no earlier value lingers in the format: black
    // for the text here, white for the background below.
    f.color = f.autoColor ? 0 : cf.crTextColor;
  }
  if (m & CFM_BACKCOLOR)
  {
    f.autoBack = e & CFE_AUTOBACKCOLOR;
    f.back = f.autoBack ? 0xFFFFFF : cf.crBackColor;
  }
  if (m & CFM_FACE)
  {
    // The name may fill the array without a zero, so the search for its end stops at the array's
    // size.
    f.face.assign(cf.szFaceName, strnlen(cf.szFaceName, sizeof cf.szFaceName));
    // A face without its character set: the symbol font has its own, every other one the Western.
    if (!(m & CFM_CHARSET))
      f.charset = f.face == "Symbol" ? 2 : 0;
  }
  if (m & CFM_CHARSET)
    f.charset = cf.bCharSet;
  // A height of zero or less is ignored and the old one stays.
  if ((m & CFM_SIZE) && cf.yHeight > 0)
    f.height = cf.yHeight;
}

// ---- Paragraph formats ----------------------------------------------------------------------------------

DWORD SamePf(const ParaFormat& a, const ParaFormat& b)
{
  DWORD m = 0;
  auto same = [&](bool eq, DWORD bit) {
    if (eq)
      m |= bit;
  };
  same(a.startIndent == b.startIndent, PFM_STARTINDENT);
  same(a.rightIndent == b.rightIndent, PFM_RIGHTINDENT);
  same(a.offset == b.offset, PFM_OFFSET);
  same(a.alignment == b.alignment, PFM_ALIGNMENT);
  same(a.tabs == b.tabs, PFM_TABSTOPS);
  same(a.numbering == b.numbering, PFM_NUMBERING);
  same(a.spaceBefore == b.spaceBefore, PFM_SPACEBEFORE);
  same(a.spaceAfter == b.spaceAfter, PFM_SPACEAFTER);
  // The rule decides how the spacing amount is read, so the two count as one property.
  same(a.lineRule == b.lineRule && a.lineSpacing == b.lineSpacing, PFM_LINESPACING);
  same(a.style == b.style, PFM_STYLE);
  same(a.numberingStyle == b.numberingStyle, PFM_NUMBERINGSTYLE);
  same(a.numberingTab == b.numberingTab, PFM_NUMBERINGTAB);
  same(a.numberingStart == b.numberingStart, PFM_NUMBERINGSTART);
  return m;
}

void FillPf(PARAFORMAT2& pf, const ParaFormat& f, DWORD mask)
{
  const UINT size = pf.cbSize;
  std::memset(&pf, 0, sizeof pf);
  pf.cbSize = size;
  pf.dwMask = mask;
  pf.wNumbering = static_cast<WORD>(f.numbering);
  pf.dxStartIndent = f.startIndent;
  pf.dxRightIndent = f.rightIndent;
  pf.dxOffset = f.offset;
  pf.wAlignment = static_cast<WORD>(f.alignment);
  // The structure has room for MAX_TAB_STOPS tabs; further ones are not reported.
  pf.cTabCount = static_cast<SHORT>(std::min<std::size_t>(f.tabs.size(), MAX_TAB_STOPS));
  for (int i = 0; i < pf.cTabCount; ++i)
    pf.rgxTabs[i] = f.tabs[static_cast<std::size_t>(i)];
  pf.dySpaceBefore = f.spaceBefore;
  pf.dySpaceAfter = f.spaceAfter;
  pf.dyLineSpacing = f.lineSpacing;
  pf.bLineSpacingRule = static_cast<BYTE>(f.lineRule);
  pf.sStyle = static_cast<SHORT>(f.style);
  pf.wNumberingStart = static_cast<WORD>(f.numberingStart);
  pf.wNumberingStyle = static_cast<WORD>(f.numberingStyle);
  pf.wNumberingTab = static_cast<WORD>(f.numberingTab);
}

// Changes only the masked properties. An alignment, numbering or style outside its range is
// skipped and the present value stays, while the tab count and line rule are clamped.
void ApplyPf(ParaFormat& f, const PARAFORMAT2& pf)
{
  const DWORD m = pf.dwMask;
  if (m & PFM_STARTINDENT)
    f.startIndent = pf.dxStartIndent;
  if (m & PFM_RIGHTINDENT)
    f.rightIndent = pf.dxRightIndent;
  if (m & PFM_OFFSET)
    f.offset = pf.dxOffset;
  if ((m & PFM_ALIGNMENT) && pf.wAlignment >= PFA_LEFT && pf.wAlignment <= PFA_JUSTIFY)
    f.alignment = pf.wAlignment;
  // A negative count becomes 0 and clears the tabs; a count that is too large stops at the end of
  // the array.
  if (m & PFM_TABSTOPS)
    f.tabs.assign(pf.rgxTabs, pf.rgxTabs + std::clamp<int>(pf.cTabCount, 0, MAX_TAB_STOPS));
  if ((m & PFM_NUMBERING) && pf.wNumbering <= PFN_UCROMAN)
    f.numbering = pf.wNumbering;
  if (m & PFM_SPACEBEFORE)
    f.spaceBefore = pf.dySpaceBefore;
  if (m & PFM_SPACEAFTER)
    f.spaceAfter = pf.dySpaceAfter;
  if (m & PFM_LINESPACING)
  {
    f.lineRule = std::min<int>(pf.bLineSpacingRule, 5);
    f.lineSpacing = pf.dyLineSpacing;
  }
  if ((m & PFM_STYLE) && pf.sStyle <= -1 && pf.sStyle >= -10)
    f.style = pf.sStyle;
  if (m & PFM_NUMBERINGSTYLE)
    f.numberingStyle = pf.wNumberingStyle;
  if (m & PFM_NUMBERINGTAB)
    f.numberingTab = pf.wNumberingTab;
  if (m & PFM_NUMBERINGSTART)
    f.numberingStart = pf.wNumberingStart;
}

// The marks of the paragraphs the selection touches.
std::vector<int> SelectedMarks(const RichState& s)
{
  std::vector<int> marks;
  const Document& d = s.doc;
  // A selection that ends just behind a mark does not touch the next paragraph. In "ab", mark,
  // "cd" the selection 0 to 3 looks up position 2 and yields the first paragraph alone. For a
  // caret, the maximum falls back to selStart.
  const int last = d.ParaMark(std::max(s.selStart, s.selEnd - 1));
  for (int m = d.ParaMark(s.selStart);; m = d.ParaMark(m + 1))
  {
    marks.push_back(m);
    // The last paragraph has no item as its mark; its position is the document length, so the walk
    // must stop there. At least one mark is always returned, which EM_GETPARAFORMAT relies on.
    if (m >= last || m >= d.Length())
      break;
  }
  return marks;
}

// ---- Notifications -----------------------------------------------------------------------------------------

void NotifySelection(HWND h, RichState& s)
{
  if (!(s.eventMask & ENM_SELCHANGE) || (s.notified.cpMin == s.selStart && s.notified.cpMax == s.selEnd))
    return;
  // Recorded before the parent is told, so a handler that sets the same selection again does not
  // cause another notification.
  s.notified = CHARRANGE{s.selStart, s.selEnd};
  const Window* w = Find(h);
  if (!w || !w->parent)
    return;
  SELCHANGE sc{};
  sc.nmhdr.hwndFrom = h;
  sc.nmhdr.idFrom = static_cast<UINT>(w->id);
  sc.nmhdr.code = EN_SELCHANGE;
  sc.chrg = s.notified;
  // A caret gives SEL_EMPTY, the range 3 to 4 gives SEL_TEXT, and 3 to 6 adds SEL_MULTICHAR.
  sc.seltyp = s.selStart == s.selEnd ? SEL_EMPTY : (SEL_TEXT | (s.selEnd - s.selStart > 1 ? SEL_MULTICHAR : 0));
  SendNotify(w->parent, &sc.nmhdr);
}

// EN_MSGFILTER before a key; true when the parent consumed it.
bool Filtered(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
  // Asks the parent only if it requested key events and exists; otherwise the key counts as not
  // consumed.
  const RichState* s = RichOf(h);
  const Window* w = Find(h);
  if (!s || !(s->eventMask & ENM_KEYEVENTS) || !w || !w->parent)
    return false;
  MSGFILTER mf{};
  mf.nmhdr.hwndFrom = h;
  mf.nmhdr.idFrom = static_cast<UINT>(w->id);
  mf.nmhdr.code = EN_MSGFILTER;
  mf.msg = msg;
  mf.wParam = wParam;
  mf.lParam = lParam;
  return SendNotify(w->parent, &mf.nmhdr) != 0;
}

// ---- Streams and texts ----------------------------------------------------------------------------------

Document FragmentOf(const RichState& s, const std::string& data, bool rtf)
{
  // RTF brings its own formats. Plain text takes the typing format and the format of the paragraph
  // where the selection starts.
  Document d = rtf ? ReadRtf(data) : DocumentOfText(data, s.insertCf, s.doc.ParaAt(s.doc.ParaMark(s.selStart)));
  d.DropFinalMark();
  return d;
}

// Replaces the document without a way back: the history is emptied, and the caret goes to the
// start. TextChanged has to follow the new document because it copies the text into the window.
void SetWhole(HWND h, RichState& s, Document d)
{
  s.doc = std::move(d);
  s.undo.clear();
  s.redo.clear();
  s.typing = false;
  TextChanged(h, s);
  Select(h, s, 0, 0);
}

// A text put into the control: over the selection or the whole text.
LRESULT PutText(HWND h, RichState& s, const std::string& text, bool selection, bool keepUndo)
{
  const bool rtf = IsRtf(text);
  if (!selection)
  {
    // A whole new text starts from a default paragraph format, not from the paragraph the caret
    // was in.
    Document d = rtf ? ReadRtf(text) : DocumentOfText(text, s.insertCf, ParaFormat{});
    d.DropFinalMark();
    // The document's end takes the typing format too, so that even an empty text keeps it.
    if (!rtf)
      d.endCf = d.Intern(s.insertCf);
    if (keepUndo)
    {
      // ReplaceRange takes the undo snapshot but leaves the caret behind the text, hence the
      // Select that follows.
      ReplaceRange(h, s, 0, s.doc.Length(), d, true);
      Select(h, s, 0, 0);
    }
    else
      SetWhole(h, s, std::move(d));
    return 1;
  }
  ReplaceRange(h, s, s.selStart, s.selEnd, FragmentOf(s, text, rtf), keepUndo);
  return 1;
}

// The caller picks the paragraph end: "\r\n" for the clipboard and streams, "\r" where a paragraph
// end must count as one character.
std::string SelectionText(const RichState& s, const char* paraEnd)
{
  return s.doc.Text(s.selStart, s.selEnd, paraEnd, "\t");
}

void Copy(const RichState& s)
{
  // Without a selection the clipboard keeps what it holds.
  if (s.selStart == s.selEnd)
    return;
  const std::string rtf = StreamOutRtf(s, true);
  OpenClipboard(0);
  EmptyClipboard();
  SetClipboardText(SelectionText(s, "\r\n"));
  // One byte more for the zero, because Paste reads the block as a C string.
  HGLOBAL block = GlobalAlloc(0, static_cast<DWORD>(rtf.size() + 1));
  std::memcpy(GlobalLock(block), rtf.c_str(), rtf.size() + 1);
  GlobalUnlock(block);
  // With this call the block passes to the clipboard, so it is not freed here.
  SetClipboardData(RegisterClipboardFormatA(kRtfFormat), block);
  CloseClipboard();
}

void Paste(HWND h, RichState& s)
{
  // RTF is preferred because it carries the formats; plain text is used only when no RTF is
  // offered.
  const UINT rtfFormat = RegisterClipboardFormatA(kRtfFormat);
  if (IsClipboardFormatAvailable(rtfFormat))
  {
    HANDLE block = GetClipboardData(rtfFormat);
    const std::string rtf = block ? static_cast<const char*>(GlobalLock(block)) : "";
    ReplaceRange(h, s, s.selStart, s.selEnd, FragmentOf(s, rtf, true), true);
    return;
  }
  const std::string text = GetClipboardText();
  // An empty clipboard must not delete the selection.
  if (!text.empty())
    ReplaceRange(h, s, s.selStart, s.selEnd, FragmentOf(s, text, false), true);
}

// Guards what the user does: keys, typing, cut, paste and clear. Messages such as WM_SETTEXT and
// EM_REPLACESEL change the text regardless of it.
bool ReadOnly(HWND h)
{
  const Window* w = Find(h);
  return w && (w->style & ES_READONLY);
}

// One typed character (a paragraph end for CR) at the selection.
void Type(HWND h, RichState& s, char32_t ch)
{
  // Counts the length after the selection is replaced. With limit 5 and five characters, typing at
  // a caret gives 6 and is dropped, but over two selected characters it gives 4 and passes. A
  // negative limit means none.
  if (s.limit >= 0 && s.doc.Length() - (s.selEnd - s.selStart) + 1 > s.limit)
    return;
  // A run of typed characters shares the snapshot taken at its first one, so a single undo removes
  // the whole run.
  const bool merge = s.typing && s.selStart == s.selEnd && !s.undo.empty();
  if (!merge)
    PushUndo(h, s);
  Document d;
  // The fragment has one character format, and its item refers to it by index 0.
  d.cfs = {s.insertCf};
  if (ch == U'\r')
  {
    // The new paragraph inherits the format of the current one, except for the table row's end,
    // borders and properties, which must not be repeated.
    ParaFormat pf = s.doc.ParaAt(s.doc.ParaMark(s.selEnd));
    pf.rowEnd = false;
    pf.borders.clear();
    pf.rowProps.clear();
    d.items.push_back(Item{kParaChar, Kind::Para, 0, d.Intern(pf)});
  }
  else
    d.items.push_back(Item{ch, Kind::Char, 0, 0});
  // ReplaceRange moves the caret, and Select then derives the typing format from the text around
  // it. Restoring it keeps a format chosen at the caret, such as bold, for the next character.
  const CharFormat typed = s.insertCf;
  ReplaceRange(h, s, s.selStart, s.selEnd, d, false);
  s.insertCf = typed;
  // Set last, because PushUndo and ReplaceRange both clear it.
  s.typing = true;
}

void Delete(HWND h, RichState& s, bool backwards)
{
  // A selection is removed whole in either direction; a caret widens to one position before or
  // after it.
  int a = s.selStart;
  int b = s.selEnd;
  if (a == b)
  {
    if (backwards && a > 0)
      --a;
    else if (!backwards && b < s.doc.Length())
      ++b;
  }
  // At the edge of the document nothing is left to delete, and no empty undo step may be recorded.
  if (a == b)
    return;
  PushUndo(h, s);
  s.doc.Erase(a, b);
  TextChanged(h, s);
  // An impossible selection makes Select see a move and renew the typing format, even if the caret
  // stays at the same position.
  s.selStart = s.selEnd = -1;
  Select(h, s, a, a);
}

// Editing keys respect read-only, while the others work out a caret and collapse the selection to
// it.
void Key(HWND h, RichState& s, WPARAM key)
{
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const Document& d = s.doc;
  int caret = s.selEnd;
  switch (key)
  {
  case VK_DELETE:
    if (!ReadOnly(h))
      Delete(h, s, false);
    return;
  case VK_BACK:
    if (!ReadOnly(h))
      Delete(h, s, true);
    return;
  case VK_LEFT:
    // With a selection, Left goes to its start and Right to its end, without a further step.
    caret = s.selStart == s.selEnd ? std::max(0, caret - 1) : s.selStart;
    break;
  case VK_RIGHT:
    caret = s.selStart == s.selEnd ? std::min(d.Length(), caret + 1) : s.selEnd;
    break;
  case VK_HOME:
    caret = control ? 0 : d.ParaStart(caret);
    break;
  case VK_END:
    caret = control ? d.Length() : d.ParaMark(caret);
    break;
  case VK_UP:
  {
    // Paragraphs stand for lines: the same column in the paragraph before.
    const int start = d.ParaStart(caret);
    if (start == 0)
      caret = 0;
    else
    {
      const int prev = d.ParaStart(start - 1);
      // A shorter paragraph holds the caret at its mark: in "ab", mark, "cdef" the caret at 6 has
      // column 3, and min(0 + 3, 2) gives 2.
      caret = std::min(prev + (caret - start), start - 1);
    }
    break;
  }
  case VK_DOWN:
  {
    const int start = d.ParaStart(caret);
    const int mark = d.ParaMark(caret);
    if (mark >= d.Length())
      caret = d.Length();
    else
      caret = std::min(mark + 1 + (caret - start), d.ParaMark(mark + 1));
    break;
  }
  // Keys not handled here leave the typing run alone. This matters because a letter also arrives
  // as WM_KEYDOWN before its WM_CHAR.
  default:
    return;
  }
  // Moving the caret ends the run, so the next character starts a new undo step.
  s.typing = false;
  Select(h, s, caret, caret);
}

LRESULT CALLBACK RichEditProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
  RichState* s = RichOf(h);
  // State exists from WM_CREATE on; past this test the other messages may use s freely.
  if (!s && msg != WM_CREATE)
    return DefWindowProcA(h, msg, wParam, lParam);
  switch (msg)
  {
  case WM_CREATE:
    if (Window* w = Find(h))
    {
      auto state = std::make_unique<RichState>();
      state->insertCf = state->defaultCf;
      state->doc.endCf = state->doc.Intern(state->defaultCf);
      w->control = std::move(state);
      const CREATESTRUCTA* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      // The variable s was null on entry, so the state just attached is looked up before the
      // window's initial text goes in.
      if (cs && cs->lpszName && *cs->lpszName && (s = RichOf(h)))
        PutText(h, *s, cs->lpszName, false, false);
    }
    return 0;
  case WM_SETTEXT:
    return PutText(h, *s, lParam ? reinterpret_cast<const char*>(lParam) : "", false, false);
  case EM_SETTEXTEX:
  {
    const SETTEXTEX* st = reinterpret_cast<const SETTEXTEX*>(wParam);
    const DWORD flags = st ? st->flags : ST_DEFAULT;
    std::string text;
    // Code page 1200 is UTF-16 and is converted; text under other code pages is taken as the bytes
    // it is.
    if (st && st->codepage == 1200)
      text = Utf8OfUtf16(reinterpret_cast<const char16_t*>(lParam));
    else if (lParam)
      text = reinterpret_cast<const char*>(lParam);
    return PutText(h, *s, text, flags & ST_SELECTION, flags & ST_KEEPUNDO);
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
      // An error or an empty read ends the input, and what arrived before it is still loaded.
      es->dwError = es->pfnCallback(es->dwCookie, buffer, sizeof buffer, &got);
      if (es->dwError != 0 || got <= 0)
        break;
      data.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(got));
    }
    // The callback is foreign code that may have destroyed the window, so the state is fetched
    // again before it is touched.
    if (!(s = RichOf(h)))
      return 0;
    // The low two bits hold the stream format. Data announced as RTF but lacking the RTF header is
    // loaded as plain text.
    const bool rtf = (wParam & 3) != SF_TEXT && IsRtf(data);
    if (wParam & SFF_SELECTION)
      ReplaceRange(h, *s, s->selStart, s->selEnd, FragmentOf(*s, data, rtf), true);
    else
    {
      Document d = FragmentOf(*s, data, rtf);
      if (!rtf)
        d.endCf = d.Intern(s->insertCf);
      SetWhole(h, *s, std::move(d));
    }
    // Counts the bytes read, not the characters in the document.
    return static_cast<LRESULT>(data.size());
  }
  case EM_STREAMOUT:
  {
    EDITSTREAM* es = reinterpret_cast<EDITSTREAM*>(lParam);
    if (!es || !es->pfnCallback)
      return 0;
    const bool selection = wParam & SFF_SELECTION;
    std::string data = (wParam & 3) == SF_TEXT
                         ? (selection ? SelectionText(*s, "\r\n") : s->doc.Text(0, s->doc.Length(), "\r\n", "\t"))
                         : StreamOutRtf(*s, selection);
    std::size_t at = 0;
    while (at < data.size())
    {
      LONG done = 0;
      // The callback may take less than offered, and the next piece starts where it stopped. If it
      // takes everything, 10000 bytes go out as 4096, 4096 and 1808.
      const LONG chunk = static_cast<LONG>(std::min<std::size_t>(data.size() - at, 4096));
      es->dwError = es->pfnCallback(es->dwCookie, reinterpret_cast<LPBYTE>(data.data() + at), chunk, &done);
      if (es->dwError != 0 || done <= 0)
        break;
      at += static_cast<std::size_t>(done);
    }
    return static_cast<LRESULT>(at);
  }
  case EM_EXGETSEL:
    if (CHARRANGE* r = reinterpret_cast<CHARRANGE*>(lParam))
      *r = CHARRANGE{s->selStart, s->selEnd};
    return 0;
  case EM_GETSEL:
    if (wParam)
      *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(s->selStart);
    if (lParam)
      *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(s->selEnd);
    // The packed result has 16 bits for each end, so longer texts need the two pointers.
    return MAKELONG(s->selStart, s->selEnd);
  case EM_EXSETSEL:
  case EM_SETSEL:
  {
    LONG a = static_cast<LONG>(wParam);
    LONG b = static_cast<LONG>(lParam);
    if (msg == EM_EXSETSEL)
    {
      const CHARRANGE* r = reinterpret_cast<const CHARRANGE*>(lParam);
      if (!r)
        return s->selEnd;
      a = r->cpMin;
      b = r->cpMax;
    }
    if (a < 0)
      a = b = s->selEnd; // no selection: the caret stays where the selection ended
    else if (b < 0)
      b = s->doc.Length();
    s->typing = false;
    Select(h, *s, a, b);
    return s->selEnd;
  }
  case EM_REPLACESEL:
  {
    // The text goes in as plain even if it starts like RTF, and it can be undone only if wParam is
    // not zero.
    const std::string text = lParam ? reinterpret_cast<const char*>(lParam) : "";
    ReplaceRange(h, *s, s->selStart, s->selEnd, FragmentOf(*s, text, false), wParam != 0);
    return 0;
  }
  case EM_GETSELTEXT:
  {
    // The one-character paragraph end keeps the text in step with the selection's positions. A
    // null pointer asks for the length alone.
    const std::string text = SelectionText(*s, "\r");
    if (char* out = reinterpret_cast<char*>(lParam))
      std::memcpy(out, text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
  }
  case EM_GETTEXTRANGE:
  {
    TEXTRANGEA* tr = reinterpret_cast<TEXTRANGEA*>(lParam);
    if (!tr || !tr->lpstrText)
      return 0;
    const int e = tr->chrg.cpMax < 0 ? s->doc.Length() : tr->chrg.cpMax;
    const std::string text = s->doc.Text(tr->chrg.cpMin, e, "\r", "\t");
    std::memcpy(tr->lpstrText, text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
  }
  case EM_GETCHARFORMAT:
  {
    CHARFORMAT2* cf = reinterpret_cast<CHARFORMAT2*>(lParam);
    if (!cf)
      return 0;
    // A caret has no characters to compare, so the format the next typed one would get is reported
    // with a full mask.
    if (wParam == SCF_DEFAULT || s->selStart == s->selEnd)
    {
      FillCf(*cf, wParam == SCF_DEFAULT ? s->defaultCf : s->insertCf, CFM_ALL2);
      return static_cast<LRESULT>(cf->dwMask);
    }
    // A property that differs within the selection is left out of the mask.
    const Document& d = s->doc;
    const CharFormat* first = nullptr;
    DWORD mask = CFM_ALL2;
    for (int i = s->selStart; i < s->selEnd; ++i)
    {
      // Paragraph marks and other items do not count, or an unformatted mark would make the
      // selection look mixed.
      if (d.items[i].kind != Kind::Char)
        continue;
      const CharFormat& f = d.cfs[d.items[i].cf];
      if (!first)
        first = &f;
      else
        mask &= SameCf(*first, f);
    }
    // If the selection holds no characters at all, the format of its first item stands in.
    FillCf(*cf, first ? *first : d.cfs[d.items[s->selStart].cf], mask);
    return static_cast<LRESULT>(mask);
  }
  case EM_SETCHARFORMAT:
  {
    const CHARFORMAT2* cf = reinterpret_cast<const CHARFORMAT2*>(lParam);
    if (!cf)
      return 0;
    const bool all = wParam & SCF_ALL;
    // Without a target flag the default format changes. Existing text keeps its look; only an
    // empty document follows, at its end and for typing.
    if (!(wParam & (SCF_SELECTION | SCF_ALL)))
    {
      ApplyCf(s->defaultCf, *cf);
      if (s->doc.Length() == 0)
      {
        CharFormat f = s->doc.cfs[s->doc.endCf];
        ApplyCf(f, *cf);
        s->doc.endCf = s->doc.Intern(f);
        ApplyCf(s->insertCf, *cf);
      }
      return 1;
    }
    const int a = all ? 0 : s->selStart;
    const int b = all ? s->doc.Length() : s->selEnd;
    // At a caret only the typing format changes, with no undo step and no change to the modified
    // flag.
    if (a < b)
    {
      PushUndo(h, *s);
      for (int i = a; i < b; ++i)
      {
        // Works on a copy, because items share the entries of the format table: changing one in
        // place would restyle the other text that uses it.
        CharFormat f = s->doc.cfs[s->doc.items[i].cf];
        ApplyCf(f, *cf);
        s->doc.items[i].cf = s->doc.Intern(f);
      }
      s->modified = true;
    }
    ApplyCf(s->insertCf, *cf);
    // Formatting everything includes the document's end, which is no item and so was missed by the
    // loop.
    if (all)
    {
      CharFormat f = s->doc.cfs[s->doc.endCf];
      ApplyCf(f, *cf);
      s->doc.endCf = s->doc.Intern(f);
    }
    return 1;
  }
  case EM_GETPARAFORMAT:
  {
    PARAFORMAT2* pf = reinterpret_cast<PARAFORMAT2*>(lParam);
    if (!pf)
      return 0;
    const std::vector<int> marks = SelectedMarks(*s);
    const ParaFormat& first = s->doc.ParaAt(marks.front());
    DWORD mask = PFM_ALL2;
    for (int m : marks)
      mask &= SamePf(first, s->doc.ParaAt(m));
    FillPf(*pf, first, mask);
    return static_cast<LRESULT>(mask);
  }
  case EM_SETPARAFORMAT:
  {
    const PARAFORMAT2* pf = reinterpret_cast<const PARAFORMAT2*>(lParam);
    if (!pf)
      return 0;
    // One snapshot before the loop makes the change to all touched paragraphs a single undo step.
    PushUndo(h, *s);
    for (int m : SelectedMarks(*s))
    {
      ParaFormat f = s->doc.ParaAt(m);
      ApplyPf(f, *pf);
      s->doc.SetParaAt(m, f);
    }
    s->modified = true;
    return 1;
  }
  case EM_SETEVENTMASK:
  {
    const DWORD old = s->eventMask;
    s->eventMask = static_cast<DWORD>(lParam);
    return static_cast<LRESULT>(old);
  }
  case EM_GETEVENTMASK:
    return static_cast<LRESULT>(s->eventMask);
  case EM_LIMITTEXT:
  case EM_EXLIMITTEXT:
  {
    const long n = static_cast<long>(msg == EM_LIMITTEXT ? static_cast<LONG>(wParam) : static_cast<LONG>(lParam));
    // A negative number lifts the limit and 0 stands for 65536. EM_GETLIMITTEXT reports a lifted
    // limit as 0x7FFFFFFF.
    s->limit = n < 0 ? -1 : n == 0 ? 65536 : n;
    return 0;
  }
  case EM_GETLIMITTEXT:
    return s->limit < 0 ? 0x7FFFFFFF : s->limit;
  case EM_SETTARGETDEVICE:
    s->lineWidth = static_cast<int>(lParam);
    return TRUE;
  case EM_GETRECT:
    if (RECT* r = reinterpret_cast<RECT*>(lParam))
    {
      // Until EM_SETRECT supplies a rectangle, and again after it is sent with null, the client
      // area is used.
      if (s->formatRectSet)
        *r = s->formatRect;
      else
        GetClientRect(h, r);
    }
    return 0;
  case EM_SETRECT:
    if (const RECT* r = reinterpret_cast<const RECT*>(lParam))
    {
      s->formatRect = *r;
      s->formatRectSet = true;
    }
    else
      s->formatRectSet = false;
    return 0;
  case EM_GETZOOM:
    if (wParam)
      *reinterpret_cast<int*>(wParam) = s->zoomNum;
    if (lParam)
      *reinterpret_cast<int*>(lParam) = s->zoomDen;
    return TRUE;
  case EM_SETZOOM:
  {
    const int num = static_cast<int>(wParam);
    const int den = static_cast<int>(lParam);
    // 0/0 switches the zoom off; other ratios lie between 1/64 and 64.
    const bool off = num == 0 && den == 0;
    // Multiplying avoids the rounding of an integer division: 1/64 passes since 64 < 64 is false,
    // while 1/65 is refused.
    if (!off && (num <= 0 || den <= 0 || num * 64 < den || num > den * 64))
      return FALSE;
    s->zoomNum = num;
    s->zoomDen = den;
    return TRUE;
  }
  case WM_MOUSEWHEEL:
    if (LOWORD(wParam) & MK_CONTROL)
    {
      // Ctrl with the wheel zooms in steps of a tenth.
      int percent = s->zoomDen > 0 ? s->zoomNum * 100 / s->zoomDen : 100;
      percent += GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? 10 : -10;
      percent = std::clamp(percent, 10, 500);
      s->zoomNum = percent;
      s->zoomDen = 100;
    }
    return 0;
  case EM_UNDO:
  case WM_UNDO:
  case EM_REDO:
  {
    // Undo and redo are the same exchange with the stacks swapped: the present state goes onto one
    // and the newest of the other becomes current. PushUndo cannot serve here because it clears
    // the redo stack.
    auto& from = msg == EM_REDO ? s->redo : s->undo;
    auto& to = msg == EM_REDO ? s->undo : s->redo;
    if (from.empty())
      return FALSE;
    to.push_back(Snapshot{s->doc, s->selStart, s->selEnd});
    Snapshot back = std::move(from.back());
    from.pop_back();
    s->doc = std::move(back.doc);
    s->typing = false;
    TextChanged(h, *s);
    Select(h, *s, back.selStart, back.selEnd);
    return TRUE;
  }
  case EM_CANUNDO:
    return !s->undo.empty();
  case EM_CANREDO:
    return !s->redo.empty();
  case EM_EMPTYUNDOBUFFER:
    s->undo.clear();
    s->redo.clear();
    return 0;
  case EM_SETREADONLY:
    // The flag lives in the window style, where ReadOnly looks it up.
    if (Window* w = Find(h))
      w->style = wParam ? (w->style | ES_READONLY) : (w->style & ~static_cast<DWORD>(ES_READONLY));
    return TRUE;
  case EM_GETMODIFY:
    return s->modified;
  case EM_SETMODIFY:
    s->modified = wParam != 0;
    return 0;
  case EM_SETOLECALLBACK:
  {
    IRichEditOleCallback* cb = reinterpret_cast<IRichEditOleCallback*>(lParam);
    // The new reference is taken before the old one is dropped, so setting the same object again
    // cannot destroy it in between.
    if (cb)
      cb->AddRef();
    if (s->callback)
      s->callback->Release();
    s->callback = cb;
    return cb != nullptr;
  }
  case EM_GETOLEINTERFACE:
  {
    void** out = reinterpret_cast<void**>(lParam);
    if (!out)
      return FALSE;
    // Created on the first request and kept until the state is destroyed. QueryInterface gives the
    // caller a reference of its own to release.
    if (!s->ole)
      s->ole = NewRichEditOle(h);
    IRichEditOle* re = nullptr;
    s->ole->QueryInterface(IID_IRichEditOle, reinterpret_cast<void**>(&re));
    *out = re;
    return re != nullptr;
  }
  case EM_SETBKGNDCOLOR:
  {
    // The answer is the colour in effect so far, which is the system's while that setting is on.
    const COLORREF old = s->systemBack ? GetSysColor(COLOR_WINDOW) : s->back;
    s->systemBack = wParam != 0;
    s->back = static_cast<COLORREF>(lParam);
    InvalidateRect(h, nullptr, TRUE);
    return static_cast<LRESULT>(old);
  }
  case EM_CANPASTE:
    return IsClipboardFormatAvailable(RegisterClipboardFormatA(kRtfFormat)) || !GetClipboardText().empty();
  case EM_GETLINECOUNT:
  {
    // Counts paragraphs, as the arrow keys do. It starts at 1 for the last paragraph, which has no
    // mark among the items.
    int lines = 1;
    for (const Item& it : s->doc.items)
      lines += it.kind != Kind::Char;
    return lines;
  }
  case WM_COPY:
    Copy(*s);
    return 0;
  case WM_CUT:
    if (ReadOnly(h))
      return 0;
    Copy(*s);
    // Without this test Delete would remove the character behind the caret when nothing is
    // selected.
    if (s->selStart != s->selEnd)
      Delete(h, *s, false);
    return 0;
  case WM_PASTE:
    if (!ReadOnly(h))
      Paste(h, *s);
    return 0;
  case WM_CLEAR:
    if (!ReadOnly(h) && s->selStart != s->selEnd)
      Delete(h, *s, false);
    return 0;
  case WM_CHAR:
    // The parent's handler may have destroyed the control, so the state is looked up again after
    // Filtered and before anything else uses it.
    if (Filtered(h, msg, wParam, lParam) || !(s = RichOf(h)) || ReadOnly(h))
      return 0;
    // Other control characters are dropped. Backspace, for one, also arrives here as 8 but has
    // already done its work in WM_KEYDOWN.
    if (wParam == '\r' || wParam == '\t' || wParam >= 0x20)
      Type(h, *s, static_cast<char32_t>(wParam));
    return 0;
  case WM_KEYDOWN:
    if (Filtered(h, msg, wParam, lParam) || !(s = RichOf(h)))
      return 0;
    Key(h, *s, wParam);
    return 0;
  case WM_GETDLGCODE:
  {
    LRESULT code = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
    // A multi-line control claims all keys, so that Enter reaches it and not the dialog's default
    // button.
    if (const Window* w = Find(h); w && (w->style & ES_MULTILINE))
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
    // Draws the plain text that TextChanged keeps in the window; the character and paragraph
    // formats are not shown.
    if (const Window* w = Find(h))
      DrawControlText(dc, h, w->text, rc, DT_LEFT | DT_TOP | DT_NOPREFIX | DT_WORDBREAK, true);
    EndPaint(h, &ps);
    return 0;
  }
  default:
    return DefWindowProcA(h, msg, wParam, lParam);
  }
}

// Its one global object registers the procedure under three class names during static
// initialisation, so RegisterBuiltinClass has to work that early.
struct RichEditRegistration
{
  RichEditRegistration()
  {
    RegisterBuiltinClass(RICHEDIT_CLASSA, RichEditProc, CS_DBLCLKS, 0);
    RegisterBuiltinClass(MSFTEDIT_CLASS, RichEditProc, CS_DBLCLKS, 0);
    RegisterBuiltinClass("RichEdit", RichEditProc, CS_DBLCLKS, 0);
  }
} g_richEditClasses;
}

namespace winlayer::rich
{
// Gives back the references taken in EM_SETOLECALLBACK and EM_GETOLEINTERFACE.
RichState::~RichState()
{
  if (callback)
    callback->Release();
  if (ole)
    ole->Release();
}

RichState* RichOf(HWND h) { return StateOf<RichState>(h); }

// Has to run before the change, since it stores the document as it is now. The 101st step pushes
// out the oldest, and a new edit makes the redo steps meaningless.
void PushUndo(HWND h, RichState& s)
{
  (void)h;
  s.undo.push_back(Snapshot{s.doc, s.selStart, s.selEnd});
  if (s.undo.size() > kUndoDepth)
    s.undo.erase(s.undo.begin());
  s.redo.clear();
  s.typing = false;
}

// Has to follow each change of the text: the window holds its own plain copy, which painting uses
// and which would otherwise go stale.
void TextChanged(HWND h, RichState& s)
{
  s.modified = true;
  if (Window* w = Find(h))
    w->text = s.doc.Text(0, s.doc.Length(), "\r\n", "\t");
  InvalidateRect(h, nullptr, TRUE);
}

// The common path for replacing text: it erases, inserts, refreshes the window's copy and puts the
// caret behind the insertion. It returns the length inserted.
int ReplaceRange(HWND h, RichState& s, int start, int end, const Document& fragment, bool keepUndo)
{
  if (keepUndo)
    PushUndo(h, s);
  start = std::clamp(start, 0, s.doc.Length());
  // The end cannot lie before the start: in a text of 10, start 8 with end 3 becomes the empty
  // range at 8.
  end = std::clamp(end, start, s.doc.Length());
  // A fragment in place of the whole text brings the format of its last paragraph along.
  if (start == 0 && end == s.doc.Length())
  {
    // Format indexes count within their own document, so the fragment's formats are looked up
    // there and interned here.
    s.doc.endCf = s.doc.Intern(fragment.cfs[fragment.endCf]);
    s.doc.endPf = s.doc.Intern(fragment.pfs[fragment.endPf]);
  }
  s.doc.Erase(start, end);
  const int n = s.doc.Insert(start, fragment);
  s.typing = false;
  TextChanged(h, s);
  s.selStart = s.selEnd = -1; // the caret moves behind the new text, whatever the selection was
  Select(h, s, start + n, start + n);
  return n;
}

// Takes the ends in either order and limits them to the text, so selStart never exceeds selEnd
// afterwards.
void Select(HWND h, RichState& s, int start, int end)
{
  const int n = s.doc.Length();
  start = std::clamp(start, 0, n);
  end = std::clamp(end, 0, n);
  const bool moved = s.selStart != std::min(start, end) || s.selEnd != std::max(start, end);
  s.selStart = std::min(start, end);
  s.selEnd = std::max(start, end);
  // Setting the same selection again keeps a format chosen at the caret. After a real move, a
  // range takes the format of its first item and a caret asks the document.
  if (moved)
    s.insertCf = s.selStart < s.selEnd ? s.doc.cfs[s.doc.items[s.selStart].cf] : s.doc.InsertionFormat(s.selStart);
  NotifySelection(h, s);
}

std::string StreamOutRtf(const RichState& s, bool selection)
{
  return WriteRtf(selection ? s.doc.Slice(s.selStart, s.selEnd) : s.doc);
}
}

// A window without rich edit state gives an empty string.
std::string GetRichEditRtf(HWND hWnd)
{
  const RichState* s = RichOf(hWnd);
  return s ? StreamOutRtf(*s, false) : std::string();
}
