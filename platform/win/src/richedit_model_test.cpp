/*
 * Drives a rich edit control from outside: text, RTF and formats go in and out through window
 * messages, while searching, styles and the OLE callback use COM interfaces. The fixture gives
 * each test a parent window with one control, and round-trip tests stream one control's RTF into a
 * second and compare. ParentProc records what the control reports in globals, which SetUp empties
 * before a test body runs. Positions count a paragraph break as one, while the text read back
 * shows it as "\r\n", so offsets into the two differ.
 */
#include <ole2.h>
#include <richedit.h>
#include <richole.h>
#include <tom.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
std::vector<UINT> g_notes;
std::vector<CHARRANGE> g_selections;
// ParentProc's answer to EN_MSGFILTER: 0 lets the control process the message, anything else makes
// it drop the message.
LRESULT g_filterAnswer = 0;

// A WM_NOTIFY lParam points at a structure that begins with an NMHDR, so the code is read first
// and decides whether the pointer may be cast to SELCHANGE. The range is copied out because the
// structure belongs to the sender and need not outlive the call.
LRESULT CALLBACK ParentProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
  if (msg == WM_NOTIFY)
  {
    const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
    g_notes.push_back(hdr->code);
    if (hdr->code == EN_SELCHANGE)
      g_selections.push_back(reinterpret_cast<const SELCHANGE*>(lParam)->chrg);
    if (hdr->code == EN_MSGFILTER)
      return g_filterAnswer;
  }
  return DefWindowProcA(h, msg, wParam, lParam);
}

// One end of a stream: ReadBuffer consumes data from at onwards, WriteBuffer only appends to data
// and leaves at alone.
struct Buffer
{
  std::string data;
  std::size_t at = 0;
};

DWORD CALLBACK ReadBuffer(std::uintptr_t cookie, LPBYTE buffer, LONG cb, LONG* pcb)
{
  Buffer* b = reinterpret_cast<Buffer*>(cookie);
  // The smaller of the request and the rest keeps the copy inside both buffers. With 10 bytes left
  // and cb = 4 the calls deliver 4, 4, 2 and then 0, and that zero count is what ends the stream.
  const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(cb), b->data.size() - b->at);
  std::memcpy(buffer, b->data.data() + b->at, n);
  b->at += n;
  *pcb = static_cast<LONG>(n);
  // Zero means "carry on"; a non-zero return would abort the transfer and be reported as an error.
  return 0;
}

DWORD CALLBACK WriteBuffer(std::uintptr_t cookie, LPBYTE buffer, LONG cb, LONG* pcb)
{
  reinterpret_cast<Buffer*>(cookie)->data.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(cb));
  *pcb = cb;
  return 0;
}

// A page with a bold word, a formula-coloured run, a Symbol-font s, a hidden part and a table of two rows.
const char* const kPage =
  "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}"
  "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}"
  "{\\*\\generator Other 1.0;}\\viewkind4\\uc1\\pard\\f0\\fs20 Die \\b Last\\b0  ist \\cf2 q = 2,5\\cf0 . "
  "Spannung \\f1 s\\f0  und {\\v verborgen}\\v0 !\\par\r\n"
  "\\trowd\\trgaph28\\cellx1000\\cellx3000\\pard\\intbl a1\\cell b1\\cell\\row\r\n"
  "\\trowd\\trgaph28\\cellx1000\\cellx3000\\pard\\intbl a2\\cell b2\\cell\\row\r\n"
  "\\pard Ende\\par\r\n}";

class RichEditModel : public ::testing::Test
{
protected:
  void SetUp() override
  {
    static bool registered = false;
    // A class name can be registered only once per process, but SetUp runs again for each test.
    if (!registered)
    {
      WNDCLASSA wc{};
      wc.lpfnWndProc = ParentProc;
      wc.lpszClassName = "OstrelRichParent";
      RegisterClassA(&wc);
      registered = true;
    }
    parent = CreateWindowExA(0, "OstrelRichParent", "", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 600, 400, 0, 0, 0, nullptr);
    rich = Make();
    // Emptied after Make, so that notifications sent while the control is being created do not
    // count towards a test.
    g_notes.clear();
    g_selections.clear();
    g_filterAnswer = 0;
  }
  // Destroying the parent destroys its remaining children too, so controls a test adds with Make
  // need no clean-up of their own.
  void TearDown() override { DestroyWindow(parent); }

  // Each control gets the same child id, and ParentProc does not look at the sender, so
  // notifications from a second control would land in the same lists.
  HWND Make()
  {
    return CreateWindowExA(0, MSFTEDIT_CLASS, "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 500, 300, parent,
                           static_cast<HMENU>(7u), 0, nullptr);
  }

  static LRESULT StreamIn(HWND h, const std::string& rtf, int flags = SF_RTF)
  {
    // A local buffer is enough: SendMessage returns only when the stream is finished, so the
    // cookie's pointer stays valid for each callback.
    Buffer b{rtf};
    EDITSTREAM es{reinterpret_cast<std::uintptr_t>(&b), 0, ReadBuffer};
    return SendMessageA(h, EM_STREAMIN, static_cast<WPARAM>(flags), reinterpret_cast<LPARAM>(&es));
  }
  static std::string StreamOut(HWND h, int flags = SF_RTF)
  {
    Buffer b;
    EDITSTREAM es{reinterpret_cast<std::uintptr_t>(&b), 0, WriteBuffer};
    SendMessageA(h, EM_STREAMOUT, static_cast<WPARAM>(flags), reinterpret_cast<LPARAM>(&es));
    return b.data;
  }
  static std::string Text(HWND h)
  {
    // Text longer than 4095 bytes would be cut off by GetWindowText, which keeps the last byte for
    // the terminator.
    char buffer[4096] = {};
    GetWindowTextA(h, buffer, sizeof buffer);
    return buffer;
  }
  static void Sel(HWND h, LONG a, LONG b)
  {
    CHARRANGE cr{a, b};
    SendMessageA(h, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&cr));
  }
  // The control recognises the structure by cbSize, so it has to be set before the message. In the
  // result dwMask tells which attributes are uniform over the range; the others carry no usable
  // value.
  static CHARFORMAT2 CharFormat(HWND h, WPARAM which = SCF_SELECTION)
  {
    CHARFORMAT2 cf{};
    cf.cbSize = sizeof cf;
    SendMessageA(h, EM_GETCHARFORMAT, which, reinterpret_cast<LPARAM>(&cf));
    return cf;
  }
  // Selects the one character at pos and leaves it selected. A test that needs its old selection
  // or caret afterwards must set it again.
  static CHARFORMAT2 FormatAt(HWND h, LONG pos)
  {
    Sel(h, pos, pos + 1);
    return CharFormat(h);
  }
  // Only attributes named in mask change; a bit in mask that is missing from effects switches that
  // effect off.
  static void SetCharFormat(HWND h, DWORD mask, DWORD effects, WPARAM which = SCF_SELECTION)
  {
    CHARFORMAT2 cf{};
    cf.cbSize = sizeof cf;
    cf.dwMask = mask;
    cf.dwEffects = effects;
    SendMessageA(h, EM_SETCHARFORMAT, which, reinterpret_cast<LPARAM>(&cf));
  }
  static void Type(HWND h, const std::string& text)
  {
    // The cast keeps bytes above 127 from being sign-extended into a huge WPARAM.
    for (char c : text)
      SendMessageA(h, WM_CHAR, static_cast<unsigned char>(c), 0);
  }

  HWND parent = 0;
  HWND rich = 0;
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(RichEditModel, APageStreamsOutInTheEditorsDialectAndBackToTheSameTextAndFormats)
{
  StreamIn(rich, kPage);
  // Cell ends read as tabs, the row end adds nothing of its own, and the break of the last
  // paragraph is not part of the text.
  EXPECT_EQ(Text(rich), "Die Last ist q = 2,5. Spannung s und verborgen!\r\na1\tb1\ta2\tb2\tEnde");
  const std::string out = StreamOut(rich);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test; a mismatch yields npos instead of 0.
  EXPECT_EQ(out.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1031{\\fonttbl"
                      "{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
                      "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\r\n"
                      "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1 \r\n\\pard\\f0\\fs20 Die \\b Last\\b0  ist "
                      "\\cf2 q = 2,5\\cf0 . Spannung \\f1 s\\f0  und \\v verborgen\\v0 !\\par\r\n",
                      0),
            0u)
    << out;
  EXPECT_TRUE(Has(out, "\\trowd\\trgaph28\\cellx1000\\cellx3000\\pard\\intbl a1\\cell\\pard\\intbl b1\\cell\\row\r\n"))
    << out;
  // Either ending is accepted: with an empty paragraph after "Ende" or without one.
  EXPECT_TRUE(Has(out, "\\row\r\n\\pard Ende\\par\r\n\\pard\\par\r\n}\r\n") ||
              Has(out, "\\row\r\n\\pard Ende\\par\r\n}\r\n"))
    << out;

  // Read back by another control: the same text, formats and RTF.
  const HWND other = Make();
  StreamIn(other, out);
  EXPECT_EQ(Text(other), Text(rich));
  // Writing what was read must give the same bytes again, so a second round trip cannot drift.
  EXPECT_EQ(StreamOut(other), out);
  struct Case
  {
    LONG pos;
    DWORD effect;
    bool on;
  } cases[] = {{4, CFE_BOLD, true}, {0, CFE_BOLD, false}, {37, CFE_HIDDEN, true}, {13, CFE_AUTOCOLOR, false},
               {9, CFE_AUTOCOLOR, true}};
  // Counted in the text above: 4 is the L of the bold word, 9 the i of "ist", 13 the coloured q,
  // 31 the Symbol s and 37 the start of the hidden part.
  for (const Case& c : cases)
  {
    const CHARFORMAT2 cf = FormatAt(other, c.pos);
    EXPECT_EQ((cf.dwEffects & c.effect) != 0, c.on) << c.pos;
  }
  EXPECT_EQ(FormatAt(other, 13).crTextColor, RGB(7, 13, 255));
  const CHARFORMAT2 symbol = FormatAt(other, 31);
  EXPECT_STREQ(symbol.szFaceName, "Symbol");
  EXPECT_EQ(symbol.bCharSet, 2);
  // \fs counts half points and yHeight twips: \fs20 is 10 points, hence 200.
  EXPECT_EQ(symbol.yHeight, 200);
}

TEST_F(RichEditModel, NonAsciiTextIsWrittenAsCodePageEscapesOrUnicodeAndReadBack)
{
  SetWindowTextA(rich, "Länge € Ω");
  const std::string out = StreamOut(rich);
  EXPECT_TRUE(Has(out, "L\\'e4nge \\'80 \\u937?\\par")) << out;
  const HWND other = Make();
  StreamIn(other, out);
  EXPECT_EQ(Text(other), "Länge € Ω");
}

TEST_F(RichEditModel, ASelectionStreamsOutAsADocumentOfItsOwn)
{
  SetWindowTextA(rich, "ab\r\ncd");
  // a is 0, b is 1, the break is 2, so "cd" spans 3 to 5.
  Sel(rich, 3, 5);
  const std::string out = StreamOut(rich, SF_RTF | SFF_SELECTION);
  EXPECT_TRUE(Has(out, "\\pard\\f0\\fs20 cd\\par\r\n")) << out;
  EXPECT_FALSE(Has(out, "ab"));
  EXPECT_EQ(StreamOut(rich, SF_TEXT | SFF_SELECTION), "cd");
  EXPECT_EQ(out.back(), '\n');
}

TEST_F(RichEditModel, StreamingInOverTheSelectionReplacesOnlyIt)
{
  SetWindowTextA(rich, "ab\r\ncd\r\nef");
  Sel(rich, 3, 5);
  // The inserted RTF ends in \par, yet the next assertion expects no extra break between XY and
  // ef: that closing paragraph end merges with the one already there.
  StreamIn(rich, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\b XY\\b0\\par}", SF_RTF | SFF_SELECTION);
  EXPECT_EQ(Text(rich), "ab\r\nXY\r\nef");
  EXPECT_TRUE(FormatAt(rich, 3).dwEffects & CFE_BOLD);
  EXPECT_FALSE(FormatAt(rich, 0).dwEffects & CFE_BOLD);
}

TEST_F(RichEditModel, AFormatThatDiffersWithinTheSelectionIsLeftOutOfTheMask)
{
  SetWindowTextA(rich, "abcd");
  Sel(rich, 0, 2);
  SetCharFormat(rich, CFM_BOLD, CFE_BOLD);
  // This covers b, which is bold, and c, which is not, so bold has no single value here while
  // italic and face still have one.
  Sel(rich, 1, 3);
  const CHARFORMAT2 cf = CharFormat(rich);
  EXPECT_FALSE(cf.dwMask & CFM_BOLD);
  EXPECT_TRUE(cf.dwMask & CFM_ITALIC);
  EXPECT_TRUE(cf.dwMask & CFM_FACE);
  // The paragraph formats follow the same rule.
  const HWND para = Make();
  SetWindowTextA(para, "a\r\nb");
  Sel(para, 0, 1);
  PARAFORMAT2 pf{};
  pf.cbSize = sizeof pf;
  pf.dwMask = PFM_ALIGNMENT;
  pf.wAlignment = PFA_RIGHT;
  SendMessageA(para, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf));
  // 0 to 3 takes in a, the break and b, and thus a right-aligned and a left-aligned paragraph. The
  // message returns the mask of the formats they share.
  Sel(para, 0, 3);
  EXPECT_FALSE(SendMessageA(para, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf)) & PFM_ALIGNMENT);
  Sel(para, 0, 0);
  SendMessageA(para, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf));
  EXPECT_EQ(pf.wAlignment, PFA_RIGHT);
  // The second paragraph starts over with \pard, which drops \qr, but the font words are not
  // repeated because the character format has not changed.
  EXPECT_TRUE(Has(StreamOut(para), "\\pard\\qr\\f0\\fs20 a\\par\r\n\\pard b\\par")) << StreamOut(para);
}

TEST_F(RichEditModel, TypedTextTakesTheInsertionFormatOfAnEmptySelection)
{
  SetWindowTextA(rich, "ab");
  Sel(rich, 2, 2);
  // With nothing selected the format is kept for the next typed character. CFM_COLOR without
  // CFE_AUTOCOLOR asks for an explicit colour, and the message below then supplies it.
  SetCharFormat(rich, CFM_BOLD | CFM_COLOR, CFE_BOLD);
  CHARFORMAT2 colour{};
  colour.cbSize = sizeof colour;
  colour.dwMask = CFM_COLOR;
  colour.crTextColor = RGB(7, 13, 255);
  SendMessageA(rich, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&colour));
  // The carriage return starts a paragraph, so d lands at 4 (a 0, b 1, c 2, break 3). Checking d
  // shows that the insertion format outlasts the new paragraph.
  Type(rich, "c\rd");
  EXPECT_EQ(Text(rich), "abc\r\nd");
  EXPECT_FALSE(FormatAt(rich, 1).dwEffects & CFE_BOLD);
  const CHARFORMAT2 typed = FormatAt(rich, 4);
  EXPECT_TRUE(typed.dwEffects & CFE_BOLD);
  EXPECT_EQ(typed.crTextColor, RGB(7, 13, 255));
}

TEST_F(RichEditModel, UndoAndRedoRestoreTextAndFormats)
{
  SetWindowTextA(rich, "abc");
  Sel(rich, 0, 3);
  SetCharFormat(rich, CFM_ITALIC, CFE_ITALIC);
  Sel(rich, 3, 3);
  Type(rich, "de");
  EXPECT_EQ(Text(rich), "abcde");
  ASSERT_TRUE(SendMessageA(rich, EM_CANUNDO, 0, 0));
  SendMessageA(rich, EM_UNDO, 0, 0); // the typing, one step
  EXPECT_EQ(Text(rich), "abc");
  SendMessageA(rich, EM_UNDO, 0, 0); // the italics
  // FormatAt moves the selection between undo and redo; the EM_CANREDO check below needs that such
  // a move does not discard the redo steps.
  EXPECT_FALSE(FormatAt(rich, 1).dwEffects & CFE_ITALIC);
  // Two undos use up the history, so SetWindowText itself left no step to undo.
  EXPECT_FALSE(SendMessageA(rich, EM_CANUNDO, 0, 0));
  ASSERT_TRUE(SendMessageA(rich, EM_CANREDO, 0, 0));
  SendMessageA(rich, EM_REDO, 0, 0);
  EXPECT_TRUE(FormatAt(rich, 1).dwEffects & CFE_ITALIC);
  SendMessageA(rich, EM_REDO, 0, 0);
  EXPECT_EQ(Text(rich), "abcde");
  EXPECT_FALSE(SendMessageA(rich, EM_CANREDO, 0, 0));
}

TEST_F(RichEditModel, SetTextExTakesUtf8Utf16AndRtfOverTheSelectionOrTheWhole)
{
  SETTEXTEX st{ST_DEFAULT, CP_ACP};
  SendMessageA(rich, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&st), reinterpret_cast<LPARAM>("Maß\r\nx"));
  EXPECT_EQ(Text(rich), "Maß\r\nx");
  // M, a and x take one byte each, ß two and "\r\n" two.
  EXPECT_EQ(SendMessageA(rich, WM_GETTEXTLENGTH, 0, 0), 7); // bytes of UTF-8
  EXPECT_FALSE(SendMessageA(rich, EM_CANUNDO, 0, 0));
  Sel(rich, 4, 5);
  // 1200 is the code page number for UTF-16, so lParam points at char16_t here. ST_SELECTION
  // replaces only the x at 4, and ST_KEEPUNDO keeps the step undoable, unlike ST_DEFAULT above.
  st = SETTEXTEX{ST_KEEPUNDO | ST_SELECTION, 1200};
  const char16_t tab[] = u"\tä";
  SendMessageA(rich, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&st), reinterpret_cast<LPARAM>(tab));
  EXPECT_EQ(Text(rich), "Maß\r\n\tä");
  EXPECT_TRUE(SendMessageA(rich, EM_CANUNDO, 0, 0));
  st = SETTEXTEX{ST_KEEPUNDO | ST_SELECTION, CP_ACP};
  Sel(rich, 0, 0);
  // No flag announces RTF; the control recognises it by the leading "{\rtf". The empty selection
  // at 0 makes this an insertion.
  SendMessageA(rich, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&st),
               reinterpret_cast<LPARAM>("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\b fett\\b0 }"));
  EXPECT_EQ(Text(rich), "fettMaß\r\n\tä");
  EXPECT_TRUE(FormatAt(rich, 0).dwEffects & CFE_BOLD);
  char range[16] = {};
  TEXTRANGEA tr{{3, 9}, range};
  // Positions 3 to 9 hold six characters: t, M, a, ß, the break and the tab. The result counts
  // bytes without the terminator, so ß makes it 7, and a break comes out as a bare "\r" here.
  EXPECT_EQ(SendMessageA(rich, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&tr)), 7);
  EXPECT_STREQ(range, "tMaß\r\t");
}

TEST_F(RichEditModel, SelectionChangesAndKeysReachTheParentWhenAsked)
{
  SetWindowTextA(rich, "abc\r\ndef");
  // Without these mask bits the control would send neither EN_SELCHANGE nor EN_MSGFILTER.
  SendMessageA(rich, EM_SETEVENTMASK, 0, ENM_SELCHANGE | ENM_KEYEVENTS);
  Sel(rich, 1, 2);
  Sel(rich, 1, 2); // unchanged: no second notification
  ASSERT_EQ(g_selections.size(), 1u);
  EXPECT_EQ(g_selections[0].cpMin, 1);
  EXPECT_EQ(g_selections[0].cpMax, 2);
  // Moves the caret to the end of the first line, position 3, just before the break.
  SendMessageA(rich, WM_KEYDOWN, VK_END, 0);
  LONG a = -1, b = -1;
  CHARRANGE cr{};
  SendMessageA(rich, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&cr));
  EXPECT_EQ(cr.cpMin, 3);
  EXPECT_EQ(g_selections.back().cpMin, 3);
  g_filterAnswer = 1; // the parent consumes the key
  SendMessageA(rich, WM_CHAR, 'x', 0);
  EXPECT_EQ(Text(rich), "abc\r\ndef");
  g_filterAnswer = 0;
  // From 3 the caret goes to the same column of the second line, 7. Backspace takes the f, Home
  // goes to 4 and Delete takes the d, which leaves "e" with the caret at 4.
  SendMessageA(rich, WM_KEYDOWN, VK_DOWN, 0);
  SendMessageA(rich, WM_KEYDOWN, VK_BACK, 0);
  SendMessageA(rich, WM_KEYDOWN, VK_HOME, 0);
  SendMessageA(rich, WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(Text(rich), "abc\r\ne");
  SendMessageA(rich, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
  EXPECT_EQ(a, 4);
  EXPECT_NE(std::find(g_notes.begin(), g_notes.end(), static_cast<UINT>(EN_MSGFILTER)), g_notes.end());
}

TEST_F(RichEditModel, ZoomTakesRatiosBetweenOneSixtyFourthAndSixtyFour)
{
  // 0/0 is accepted because it switches zooming off. 1/64 and 64/1 are the allowed extremes, 1/65
  // and 65/1 lie just outside.
  struct Case
  {
    int num, den;
    BOOL ok;
  } cases[] = {{0, 0, TRUE}, {3, 2, TRUE}, {1, 64, TRUE}, {64, 1, TRUE}, {1, 65, FALSE}, {65, 1, FALSE},
               {0, 5, FALSE}, {-1, 2, FALSE}};
  for (const Case& c : cases)
  {
    EXPECT_EQ(SendMessageA(rich, EM_SETZOOM, static_cast<WPARAM>(c.num), c.den), c.ok) << c.num << "/" << c.den;
    int num = -1, den = -1;
    SendMessageA(rich, EM_GETZOOM, reinterpret_cast<WPARAM>(&num), reinterpret_cast<LPARAM>(&den));
    if (c.ok)
    {
      EXPECT_EQ(num, c.num);
      EXPECT_EQ(den, c.den);
    }
  }
  RECT r{};
  SendMessageA(rich, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&r));
  // The control is created 500 wide, and the formatting rectangle starts out reaching its right
  // edge.
  EXPECT_EQ(r.right, 500);
  r.left = 20;
  SendMessageA(rich, EM_SETRECT, 0, reinterpret_cast<LPARAM>(&r));
  RECT back{};
  SendMessageA(rich, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&back));
  EXPECT_EQ(back.left, 20);
}

// One search: count gives the direction, and selStart and selEnd are the range the search starts
// from.
struct FindCase
{
  const char16_t* what;
  long count;
  long flags;
  LONG selStart, selEnd;
  long found; // -1 none
};

TEST_F(RichEditModel, TheTextRangeFindsForwardsAndBackwardsWithCaseAndWholeWords)
{
  // Occurrences start at 0 (Last), 5 (last), 11 (in Lastfall) and 20 (last); 11 is never a whole
  // word.
  SetWindowTextA(rich, "Last last, Lastfall last");
  IRichEditOle* ole = nullptr;
  ASSERT_TRUE(SendMessageA(rich, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole)));
  ITextDocument* doc = nullptr;
  ASSERT_EQ(ole->QueryInterface(IID_ITextDocument, reinterpret_cast<void**>(&doc)), S_OK);
  const FindCase cases[] = {
    {u"last", tomForward, 0, 0, 0, 0},                       // a caret at an occurrence finds it
    {u"last", tomForward, 0, 0, 4, 5},                       // a selection that is one finds the next
    {u"last", tomForward, tomMatchCase, 0, 0, 5},
    {u"Last", tomForward, tomMatchCase | tomMatchWord, 1, 1, -1},
    {u"last", tomForward, tomMatchWord, 6, 6, 20},
    {u"last", tomBackward, 0, 20, 24, 11},                   // before the selection
    {u"last", tomBackward, tomMatchCase, 20, 20, 5},
    {u"nichts", tomForward, 0, 0, 0, -1},
  };
  for (const FindCase& c : cases)
  {
    ITextRange* range = nullptr;
    ASSERT_EQ(doc->Range(c.selStart, c.selEnd, &range), S_OK);
    // The BSTR stays the caller's: FindText only reads it, so it is freed here on a hit and a miss
    // alike.
    BSTR what = SysAllocString(c.what);
    long length = -1;
    const HRESULT hr = range->FindText(what, c.count, c.flags, &length);
    SysFreeString(what);
    long start = -1, end = -1;
    range->GetStart(&start);
    range->GetEnd(&end);
    if (c.found < 0)
    {
      // A miss is S_FALSE, which is still a success code, so SUCCEEDED would not tell it from a
      // hit; the range stays where it was.
      EXPECT_EQ(hr, S_FALSE) << c.selStart;
      EXPECT_EQ(length, 0);
      EXPECT_EQ(start, c.selStart);
    }
    else
    {
      EXPECT_EQ(hr, S_OK) << c.selStart << " " << c.flags;
      EXPECT_EQ(start, c.found) << c.selStart << " " << c.flags;
      // The words the table expects to find are four characters long, so a hit ends at found + 4.
      EXPECT_EQ(end, c.found + 4);
    }
    range->Release();
  }
  doc->Release();
  ole->Release();
}

TEST_F(RichEditModel, TheSelectionObjectSetsStylesAndBoldOfWholeParagraphs)
{
  SetWindowTextA(rich, "eins\r\nzwei\r\ndrei");
  // Only the w of "zwei" is selected; the paragraph format still reaches the whole paragraph.
  Sel(rich, 6, 7);
  IRichEditOle* ole = nullptr;
  SendMessageA(rich, EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole));
  ITextDocument* doc = nullptr;
  ole->QueryInterface(IID_ITextDocument, reinterpret_cast<void**>(&doc));
  ITextSelection* sel = nullptr;
  ASSERT_EQ(doc->GetSelection(&sel), S_OK);
  ITextPara* para = nullptr;
  sel->GetPara(&para);
  // Built-in heading styles have negative numbers: -4 is heading 3, which the RTF below names \s3.
  EXPECT_EQ(para->SetStyle(-4), S_OK);
  long style = 0;
  para->GetStyle(&style);
  EXPECT_EQ(style, -4);
  long delta = 0;
  sel->Expand(tomParagraph, &delta);
  long start = 0, end = 0;
  sel->GetStart(&start);
  sel->GetEnd(&end);
  EXPECT_EQ(start, 5);
  EXPECT_EQ(end, 10);
  // The selection grows from 6..7 to 5..10, break included, so one character becomes five and
  // delta is the difference.
  EXPECT_EQ(delta, 4);
  ITextFont* font = nullptr;
  sel->GetFont(&font);
  font->SetBold(tomTrue);
  long bold = 0;
  font->GetBold(&bold);
  EXPECT_EQ(bold, tomTrue);
  const std::string out = StreamOut(rich);
  EXPECT_TRUE(Has(out, "{\\stylesheet{ Normal;}{\\s1 heading 1;}")) << out;
  EXPECT_TRUE(Has(out, "\\pard\\s3\\b zwei\\par\r\n")) << out;
  EXPECT_FALSE(Has(out, "\\pard\\s3 eins"));
  font->Release();
  para->Release();
  sel->Release();
  doc->Release();
  ole->Release();
}

// Serves only to count references. It lives on the test's stack, so Release must not delete it,
// and refs starts at 1 for the test's own hold.
class CountingCallback : public IRichEditOleCallback
{
public:
  HRESULT QueryInterface(REFIID, void** ppv) override
  {
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return static_cast<ULONG>(++refs); }
  ULONG Release() override { return static_cast<ULONG>(--refs); }
  HRESULT GetNewStorage(LPSTORAGE*) override { return E_NOTIMPL; }
  HRESULT GetInPlaceContext(LPOLEINPLACEFRAME*, LPOLEINPLACEUIWINDOW*, LPOLEINPLACEFRAMEINFO) override { return S_OK; }
  HRESULT ShowContainerUI(BOOL) override { return S_OK; }
  HRESULT QueryInsertObject(LPCLSID, LPSTORAGE, LONG) override { return S_OK; }
  HRESULT DeleteObject(LPOLEOBJECT) override { return S_OK; }
  HRESULT QueryAcceptData(LPDATAOBJECT, CLIPFORMAT*, DWORD, BOOL, HGLOBAL) override { return S_OK; }
  HRESULT ContextSensitiveHelp(BOOL) override { return S_OK; }
  HRESULT GetClipboardData(CHARRANGE*, DWORD, LPDATAOBJECT*) override { return E_NOTIMPL; }
  HRESULT GetDragDropEffect(BOOL, DWORD, LPDWORD) override { return S_OK; }
  HRESULT GetContextMenu(WORD, LPOLEOBJECT, CHARRANGE*, HMENU*) override { return S_OK; }
  int refs = 1;
};

TEST_F(RichEditModel, TheOleCallbackIsHeldUntilTheWindowGoesAndStoragesKeepSubStorages)
{
  CountingCallback cb;
  EXPECT_TRUE(SendMessageA(rich, EM_SETOLECALLBACK, 0, reinterpret_cast<LPARAM>(&cb)));
  EXPECT_EQ(cb.refs, 2);
  // Destroying the window must give back the reference taken by EM_SETOLECALLBACK; cb has to
  // outlive the control until then.
  DestroyWindow(rich);
  EXPECT_EQ(cb.refs, 1);

  IStorage* root = nullptr;
  ASSERT_EQ(StgCreateDocfile(nullptr, STGM_TRANSACTED | STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_CREATE, 0, &root),
            S_OK);
  IStorage* sub = nullptr;
  EXPECT_EQ(root->CreateStorage(u"REOLEStorage1", STGM_TRANSACTED | STGM_READWRITE, 0, 0, &sub), S_OK);
  IStorage* again = nullptr;
  // Without STGM_CREATE an existing name is an error rather than a replacement, and the count
  // below shows that the failed call added nothing.
  EXPECT_EQ(root->CreateStorage(u"REOLEStorage1", STGM_READWRITE, 0, 0, &again), static_cast<HRESULT>(STG_E_FILEALREADYEXISTS));
  EXPECT_EQ(StorageElementCount(root), 1);
  sub->Release();
  root->Release();
  BSTR s = SysAllocString(u"Wort");
  EXPECT_EQ(SysStringLen(s), 4u);
  SysFreeString(s);
}

TEST_F(RichEditModel, CopyAndPasteCarryTheRichTextBesideThePlainText)
{
  StreamIn(rich, "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red7\\green13\\blue255;}\\f0\\fs20 a \\cf1 x = 1\\cf0  b\\par}");
  // The text is "a x = 1 b", so 2 to 7 is exactly the coloured part.
  Sel(rich, 2, 7);
  SendMessageA(rich, WM_COPY, 0, 0);
  EXPECT_EQ(GetClipboardText(), "x = 1");
  const HWND other = Make();
  SetWindowTextA(other, "[]");
  Sel(other, 1, 1);
  SendMessageA(other, WM_PASTE, 0, 0);
  EXPECT_EQ(Text(other), "[x = 1]");
  EXPECT_EQ(FormatAt(other, 2).crTextColor, RGB(7, 13, 255));
  // The source called this colour \cf1. Colour indexes belong to one document and are assigned
  // afresh on writing, so the test compares the RGB value as well.
  EXPECT_TRUE(Has(StreamOut(other), "[\\cf2 x = 1\\cf0 ]")) << StreamOut(other);
  // Text copied elsewhere replaces the rich form.
  SetClipboardText("plain");
  Sel(other, 0, 0);
  SendMessageA(other, WM_PASTE, 0, 0);
  EXPECT_EQ(Text(other), "plain[x = 1]");
  Sel(rich, 0, 2);
  SendMessageA(rich, WM_CUT, 0, 0);
  EXPECT_EQ(Text(rich), "x = 1 b");
}

TEST_F(RichEditModel, NumberingLineSpacingIndentsAndTabsSurviveTheRoundTrip)
{
  SetWindowTextA(rich, "a\r\nb");
  Sel(rich, 0, 3);
  PARAFORMAT2 pf{};
  pf.cbSize = sizeof pf;
  pf.dwMask = PFM_NUMBERING | PFM_NUMBERINGSTYLE | PFM_NUMBERINGTAB | PFM_NUMBERINGSTART | PFM_LINESPACING |
              PFM_STARTINDENT | PFM_OFFSET | PFM_TABSTOPS | PFM_SPACEAFTER;
  pf.wNumbering = PFN_UCROMAN;
  pf.wNumberingStyle = PFNS_PERIOD;
  pf.wNumberingTab = 360;
  pf.wNumberingStart = 1;
  pf.bLineSpacingRule = 1;
  // Rule 1 is one and a half lines, and 30 twentieths of a line say the same.
  pf.dyLineSpacing = 30;
  pf.dxStartIndent = 200;
  pf.dxOffset = 300;
  pf.cTabCount = 2;
  pf.rgxTabs[0] = 1000;
  pf.rgxTabs[1] = 2500;
  pf.dySpaceAfter = 120;
  SendMessageA(rich, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf));
  const HWND other = Make();
  // RTF stores left and first-line indent instead of start and offset: \li500 \fi-300 is what
  // reads back as start 200 and offset 300.
  StreamIn(other, StreamOut(rich));
  Sel(other, 0, 3);
  PARAFORMAT2 back{};
  back.cbSize = sizeof back;
  const DWORD mask = static_cast<DWORD>(SendMessageA(other, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&back)));
  EXPECT_TRUE(mask & PFM_NUMBERING);
  EXPECT_EQ(back.wNumbering, PFN_UCROMAN);
  EXPECT_EQ(back.wNumberingStyle, PFNS_PERIOD);
  EXPECT_EQ(back.wNumberingTab, 360);
  EXPECT_EQ(back.bLineSpacingRule, 1);
  EXPECT_EQ(back.dyLineSpacing, 30);
  EXPECT_EQ(back.dxStartIndent, 200);
  EXPECT_EQ(back.dxOffset, 300);
  EXPECT_EQ(back.cTabCount, 2);
  EXPECT_EQ(back.rgxTabs[1], 2500);
  EXPECT_EQ(back.dySpaceAfter, 120);
}

TEST_F(RichEditModel, ANestedTableIsReadAsTextOfItsOuterCell)
{
  // \nestcell gives a tab each, the outer \cell a third mark, and the \* group with the inner
  // row's properties is skipped whole.
  StreamIn(rich, "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\trowd\\cellx2000\\pard\\intbl x \\itap2 n1\\nestcell n2\\nestcell"
                 "{\\*\\nesttableprops\\trowd\\cellx500\\cellx900\\nestrow}\\itap1\\cell\\row\\pard\\par}");
  EXPECT_EQ(Text(rich), "x n1\tn2\t\t");
  const std::string out = StreamOut(rich);
  // No \fs was given, so the text has the default of 12 points, written as \fs24.
  EXPECT_TRUE(Has(out, "\\trowd\\cellx2000\\pard\\intbl\\f0\\fs24 x n1\\tab n2\\tab\\cell\\row\r\n")) << out;
  EXPECT_FALSE(Has(out, "nest"));
}
}
