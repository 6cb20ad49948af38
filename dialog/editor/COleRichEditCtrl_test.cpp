// The editor's text control without a screen: streams, template, tables, find and replace,
// formats, keys, the OLE callback and the formula control's markup.
#include "COleRichEditCtrl.h"

#include "COstrelParser.h"
#include "CPelagonRichEditCtrl.h"
#include "CPelagonSubData.h"
#include "editor_test_support.h"
#include "formula_text.h"

#include <tom.h>
#include <vospa.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace editor_test;
namespace fs = std::filesystem;

// The dialog the control sits in; it records the wheel messages the control reports.
class CHostWnd : public CWnd
{
public:
  std::vector<std::pair<WPARAM, LPARAM>> wheels;

protected:
  // The message is noted first and then handled as usual by the base class.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
  {
    if (message == WM_MOUSEWHEEL)
      wheels.emplace_back(wParam, lParam);
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Fixture with a visible host window and the formula control inside it. The control class is the
// derived one, so a stream in also runs its handling of markers. The helpers load RTF, read the
// text or RTF back, and type characters.
class OleRichEditCtrl : public EditorTest
{
protected:
  // The host comes first because the control is created as its child; a failed step ends the test
  // before it can use a missing window.
  void SetUp() override
  {
    ASSERT_TRUE(m_host.CreateEx(0, AfxRegisterWndClass(0), "Editor", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 800, 600),
                                nullptr, 0));
    ASSERT_TRUE(m_ctrl.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 700, 500), &m_host, 100));
  }
  void TearDown() override
  {
    // The child goes before its parent, while both C++ objects still exist.
    m_ctrl.DestroyWindow();
    m_host.DestroyWindow();
  }

  // Replaces the whole text by one buffer, the way a page of the editor reaches the control.
  void Load(const std::string& rtf)
  {
    RtfBufferList list;
    SetPageText(list, rtf);
    m_ctrl.StreamIn(list, FALSE);
  }
  // Checks in passing that the control hands out exactly one buffer.
  std::string Out(BOOL bSelection = FALSE)
  {
    RtfBufferList list;
    m_ctrl.StreamOut(list, bSelection);
    EXPECT_EQ(list.GetSize(), 1);
    return PageText(list);
  }
  // Plain text with "\r\n" between paragraphs. In selection positions a paragraph end counts as
  // one character, so offsets in this string run ahead of positions from the second paragraph on.
  std::string Text()
  {
    CString s;
    m_ctrl.GetWindowText(s);
    return s.str();
  }
  // Selects the one character at pos and leaves it selected. A test that needs its selection
  // afterwards has to set it again.
  CHARFORMAT2 FormatAt(long pos)
  {
    m_ctrl.SetSel(pos, pos + 1);
    CHARFORMAT2 cf{};
    m_ctrl.GetSelectionCharFormat(cf);
    return cf;
  }
  // Sends only WM_CHAR, without key messages. The cast keeps bytes from 0x80 up from turning into
  // negative character codes.
  void Type(const char* text)
  {
    for (const char* p = text; *p; ++p)
      m_ctrl.SendMessage(WM_CHAR, static_cast<unsigned char>(*p), 0);
  }

  CHostWnd m_host;
  CPelagonRichEditCtrl m_ctrl;
};

// ---- Streams and template

TEST_F(OleRichEditCtrl, APageStreamsInWithTheCaretAtTheStartAndOutAsOneBuffer)
{
  Load(Fixture("formeln.rtf"));
  long s = -1, e = -1;
  // FALSE stands for an empty selection; the positions are written all the same, which the start
  // value of -1 makes visible.
  EXPECT_FALSE(m_ctrl.GetSelection(s, e));
  EXPECT_EQ(s, 0);
  const std::string out = Out();
  EXPECT_TRUE(Has(out, "\\cf2 a = 1\\cf1\\par\r\n")) << out;
  EXPECT_TRUE(Has(out, "\\red7\\green13\\blue255;"));
  // What goes out comes in again unchanged.
  Load(out);
  // Compares the second output with the first, not with the fixture, since the control may write
  // the same page in different words.
  EXPECT_EQ(Out(), out);
}

TEST_F(OleRichEditCtrl, TheEngineReadsTheSameFormulasFromTheControlsOutput)
{
  // The page calculated by the engine, streamed through the control.
  RtfBufferList pages;
  SetPageText(pages, Fixture("formeln.rtf"));
  const int session = VOSPA_StartSession();
  COstrelParser table;
  CFormulaList before;
  // Evaluates the page in place, so pages holds the results before it is streamed in.
  CPelagonRichEditCtrl::EvaluatePageFormulas(pages, kFormulaColour, before, session, nullptr, &table);
  m_ctrl.StreamIn(pages, FALSE);
  RtfBufferList back;
  m_ctrl.StreamOut(back, FALSE);
  CFormulaList after;
  CPelagonRichEditCtrl::ParseFormulas(back, after, kFormulaColour);
  CFormulaList again;
  // The same page read without the detour through the control; both lists have to agree in number,
  // text and kind of formula.
  CPelagonRichEditCtrl::ParseFormulas(pages, again, kFormulaColour);
  ASSERT_EQ(after.size(), again.size());
  ASSERT_EQ(after.size(), 5u);
  for (std::size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].plainText, again[i].plainText) << i;
    EXPECT_EQ(CPelagonRichEditCtrl::ClassifyFormula(after[i]), CPelagonRichEditCtrl::ClassifyFormula(again[i]));
  }
  // The fixture's values are a = 1 and b = 2, hence 3.00.
  EXPECT_EQ(after[2].plainText, "a + b = 3.00");
  VOSPA_EndSession(session);
}

TEST_F(OleRichEditCtrl, AListWithoutExactlyOneBufferGivesTheTemplatePage)
{
  // No buffer and two buffers stand for the two ways to miss the one buffer StreamIn expects.
  for (int buffers : {0, 2}) {
    Load("{\\rtf1 alt\\par}");
    RtfBufferList list;
    // The 9 is the length of the RTF without the terminating zero.
    for (int i = 0; i < buffers; ++i)
      list.AddCopy("{\\rtf1 x}", 9);
    m_ctrl.StreamIn(list, FALSE);
    EXPECT_EQ(Text(), "") << buffers;
    CHARFORMAT2 cf{};
    m_ctrl.GetDefaultCharFormat(cf);
    EXPECT_STREQ(cf.szFaceName, "Arial");
    // Heights are in twips, 20 to a point: 200 is 10 points, the "\fs20" in half points checked
    // below.
    EXPECT_EQ(cf.yHeight, 200);
    EXPECT_EQ(m_ctrl.SendMessage(EM_GETEVENTMASK), static_cast<LRESULT>(ENM_SELCHANGE | ENM_KEYEVENTS));
    CRect r;
    m_ctrl.GetRect(&r);
    EXPECT_EQ(r.left, 20);
    EXPECT_EQ(r.top, 5);
    const std::string out = Out();
    EXPECT_TRUE(Has(out, "{\\f0\\fnil\\fcharset0 Arial;}")) << out;
    EXPECT_TRUE(Has(out, "\\pard\\f0\\fs20\\par\r\n}")) << out;
  }
}

TEST_F(OleRichEditCtrl, AMissingTemplateLeavesAnEmptyUsablePage)
{
  // A common data folder of its own without the template.
  fs::create_directories(m_dir / "share/ostrel");
  ScopedEnv dataDirs("XDG_DATA_DIRS", (m_dir / "share").c_str());
  // Bold Times New Roman of 16 points, so that any format left over from the old page would show
  // in the checks below.
  Load("{\\rtf1{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs32\\b alt\\par}");
  m_ctrl.ResetToTemplate();
  EXPECT_EQ(Text(), "");
  // Typing shows both that the control still takes input and which format new text gets.
  Type("neu");
  EXPECT_EQ(Text(), "neu");
  const CHARFORMAT2 cf = FormatAt(1);
  EXPECT_STREQ(cf.szFaceName, "Arial");
  EXPECT_EQ(cf.yHeight, 200);
  EXPECT_FALSE(cf.dwEffects & CFE_BOLD);
}

TEST_F(OleRichEditCtrl, ResourcesStreamInWhenRegistered)
{
  COleRichEditCtrl::RegisterRtfResource(4711, "RTF", "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 Hilfe\\par}");
  // The registered id gives a positive number of bytes; the neighbouring id 4712 was never
  // registered and gives 0.
  EXPECT_GT(m_ctrl.StreamInResource(4711, "RTF"), 0);
  EXPECT_EQ(Text(), "Hilfe");
  EXPECT_EQ(m_ctrl.StreamInResource(4712, "RTF"), 0);
}

// ---- Callback

TEST_F(OleRichEditCtrl, TheCallbackMakesNumberedStoragesAndAnswersItsInterfaces)
{
  auto* cb = new COleRichEditCtrl::IExRichEditOleCallback;
  // m_dwRef starts at 0, so the first reference has to be taken by hand before the object is used.
  cb->AddRef();
  IStorage* first = nullptr;
  IStorage* second = nullptr;
  EXPECT_EQ(cb->GetNewStorage(&first), S_OK);
  EXPECT_EQ(cb->GetNewStorage(&second), S_OK);
  EXPECT_EQ(cb->m_iNumStorages, 2);
  EXPECT_EQ(StorageElementCount(cb->pStorage), 2);
  IStorage* opened = nullptr;
  // Opening the second storage by name proves that the numbers start at 1 and not at 0.
  EXPECT_EQ(cb->pStorage->OpenStorage(u"REOLEStorage2", nullptr, STGM_READWRITE, nullptr, 0, &opened), S_OK);
  opened->Release();
  void* p = nullptr;
  EXPECT_EQ(cb->QueryInterface(IID_IRichEditOleCallback, &p), S_OK);
  EXPECT_EQ(p, static_cast<void*>(cb));
  EXPECT_EQ(cb->QueryInterface(IID_ITextDocument, &p), static_cast<HRESULT>(E_NOINTERFACE));
  EXPECT_EQ(cb->GetClipboardData(nullptr, 0, nullptr), static_cast<HRESULT>(E_NOTIMPL));
  // One reference from AddRef and one from the successful QueryInterface; the refused interface
  // added none.
  EXPECT_EQ(cb->m_dwRef, 2u);
  // Gives back the reference of the QueryInterface. The last one is given up after both storages
  // are released.
  cb->Release();
  first->Release();
  second->Release();
  cb->Release();
}

TEST_F(OleRichEditCtrl, OleFailuresAreRaisedAsOleExceptions)
{
  try {
    AfxThrowOleException(E_OUTOFMEMORY);
  } catch (COleException* e) {
    EXPECT_EQ(e->m_sc, static_cast<LONG>(E_OUTOFMEMORY));
    TCHAR text[64];
    EXPECT_TRUE(e->GetErrorMessage(text, sizeof text));
    // MFC exceptions are caught by pointer, and the catcher that ends the handling frees them with
    // Delete.
    e->Delete();
  }
}

// ---- Tables

CStringArray Texts(std::initializer_list<const char*> texts)
{
  CStringArray a;
  for (const char* t : texts)
    a.Add(t);
  return a;
}

CArray<int, int> Ints(std::initializer_list<int> values)
{
  CArray<int, int> a;
  for (int v : values)
    a.Add(v);
  return a;
}

// Has to match the constant of the same name in COleRichEditCtrl_tables.cpp, which is local to
// that file. A change to the row properties there needs the same change here.
const char* const kRowHead = "\\trowd\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3";

TEST(OleRichEditCtrlTables, BuildTableRtfSumsTheWidthsAndWritesEveryCell)
{
  CString rtf;
  // The widths 1000, 500 and 500 must come out as the borders 1000, 1500 and 2000. The empty
  // second text must give a bare "\cell" without the leading space.
  COleRichEditCtrl::BuildTableRtf(2, 3, Ints({1000, 500, 500}), Texts({"t1", "", "t3", "t4", "t5", "t6"}), rtf);
  const std::string s = rtf.str();
  // rfind from position 0 can match only at the start, so this tests the beginning of the text.
  EXPECT_EQ(s.rfind("{\\rtf1\\ansi\\ansicpg1252{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}", 0), 0u);
  const std::string row1 = std::string(kRowHead) + "\\cellx1000\\cellx1500\\cellx2000\\pard\\intbl t1\\cell\\cell t3\\cell\\row";
  const std::string row2 = std::string(kRowHead) + "\\cellx1000\\cellx1500\\cellx2000\\pard\\intbl t4\\cell t5\\cell t6\\cell\\row";
  // Looks for both rows in one piece, which also proves that nothing stands between them or before
  // the closing "\par".
  EXPECT_TRUE(Has(s, "\\viewkind4\\uc1\\f1\\fs20" + row1 + row2 + "\\par}")) << s;
  // Fewer texts than cells leave the rest empty; no columns leave the row without cells.
  COleRichEditCtrl::BuildTableRtf(1, 2, Ints({700, 300}), Texts({"a"}), rtf);
  EXPECT_TRUE(Has(rtf.str(), "\\cellx700\\cellx1000\\pard\\intbl a\\cell\\cell\\row\\par}"));
  COleRichEditCtrl::BuildTableRtf(1, 0, Ints({}), Texts({}), rtf);
  EXPECT_TRUE(Has(rtf.str(), std::string(kRowHead) + "\\pard\\intbl\\row\\par}"));
}

TEST(OleRichEditCtrlTables, ParseTableRowsFindsTheRowsThatBuildTableRtfWrote)
{
  CString rtf;
  COleRichEditCtrl::BuildTableRtf(2, 3, Ints({1000, 500, 500}), Texts({"t1", "", "t3", "t4", "t5", "t6"}), rtf);
  COleRichEditCtrl::CRtfTableRowArray rows;
  // An assertion, because the loop below reads both rows.
  ASSERT_EQ(COleRichEditCtrl::ParseTableRows(rtf, rows), 2);
  const std::string s = rtf.str();
  for (int r = 0; r < 2; ++r) {
    const auto& row = rows[r];
    EXPECT_EQ(row.m_nCells, 3);
    ASSERT_EQ(row.m_arrBorders.GetSize(), 3);
    EXPECT_EQ(row.m_arrBorders[0], 1000);
    EXPECT_EQ(row.m_arrBorders[1], 1500);
    EXPECT_EQ(row.m_arrBorders[2], 2000);
    EXPECT_EQ(row.m_strProperties, "\\trgaph28\\trpaddl28\\trpaddr28\\trpaddfl3\\trpaddfr3");
    EXPECT_EQ(s.compare(static_cast<std::size_t>(row.m_nStart), 6, "\\trowd"), 0);
    // m_nEnd is the position behind the row, so the four characters before it must be "\row".
    EXPECT_EQ(s.substr(static_cast<std::size_t>(row.m_nEnd) - 4, 4), "\\row");
    EXPECT_EQ(row.m_bDeleted, 0);
    // The row written back is the row's text.
    CString again;
    row.ToRtf(again);
    EXPECT_EQ(again.str(), s.substr(static_cast<std::size_t>(row.m_nStart),
                                    static_cast<std::size_t>(row.m_nEnd - row.m_nStart)));
  }
  ASSERT_EQ(rows[0].m_arrCells.GetSize(), 3);
  // The space BuildTableRtf put before the text belongs to the cell; without it the row written
  // back would differ.
  EXPECT_EQ(rows[0].m_arrCells[0], " t1");
  EXPECT_EQ(rows[0].m_arrCells[1], "");
  EXPECT_EQ(rows[0].m_arrCells[2], " t3");
  // A copy is a copy member by member.
  COleRichEditCtrl::CRtfTableRow copy = rows[1];
  EXPECT_EQ(copy.m_arrCells[2], " t6");
  EXPECT_EQ(copy.m_nEnd, rows[1].m_nEnd);
}

TEST(OleRichEditCtrlTables, NestedTablesMissingRowsAndCutRows)
{
  struct Case {
    const char* rtf;
    int rows;
  } cases[] = {
    {"{\\rtf1 \\trowd\\cellx100\\pard\\intbl a\\nestcell\\cell\\row}", -1},
    {"{\\rtf1 kein Tisch\\par}", 0},
    {"{\\rtf1 \\trowd\\cellx100\\pard\\intbl a\\cell\\row\\trowd\\cellx100\\pard\\intbl b\\cell}", 1},  // cut
    {"{\\rtf1 \\trowd\\cellx100\\cellx200\\pard\\intbl a\\cell}", 0},
  };
  // The nested table is refused as a whole. In the third text the second row has its cell but no
  // "\row", so just the first one counts. In the last text two borders meet a single cell end.
  for (const Case& c : cases) {
    COleRichEditCtrl::CRtfTableRowArray rows;
    EXPECT_EQ(COleRichEditCtrl::ParseTableRows(c.rtf, rows), c.rows) << c.rtf;
    // The -1 of a nested table goes with an empty array, hence the lower limit of 0.
    EXPECT_EQ(rows.GetSize(), std::max(0, c.rows));
  }
}

TEST(OleRichEditCtrlTables, ReplaceColumnWidthsReplacesEachBorderOnceByItsWholeNumber)
{
  struct Case {
    const char* rtf;
    std::initializer_list<int> oldBorders;
    std::initializer_list<int> newBorders;
    const char* expected;
  } cases[] = {
    // One after the other, the first border would become 2000 and then 3000.
    {"\\cellx1000\\cellx2000\\pard", {1000, 2000}, {2000, 3000}, "\\cellx2000\\cellx3000\\pard"},
    // "cellx100" is not the start of "cellx1000".
    {"\\cellx1000\\cellx100", {100}, {150}, "\\cellx1000\\cellx150"},
    {"\\cellx500 \\cellx500", {500, 500}, {600, 700}, "\\cellx600 \\cellx600"},
    {"\\cellx\\cellx7", {7}, {8}, "\\cellx\\cellx8"},
  };
  // Further cases: of two equal old borders the first index wins, so both 500s become 600 and 700
  // is never used. A "\cellx" without digits is left alone, while the 7 behind it is still found.
  for (const Case& c : cases) {
    CArray<int, int> a = Ints(c.oldBorders);
    CArray<int, int> b = Ints(c.newBorders);
    EXPECT_EQ(COleRichEditCtrl::ReplaceColumnWidths(c.rtf, a, b), c.expected) << c.rtf;
  }
}

TEST_F(OleRichEditCtrl, InsertTablePutsRowsAtTheSelectionThatStreamOutAsRows)
{
  Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 vor nach\\par}");
  // Position 4 lies behind "vor " and thus inside a paragraph.
  m_ctrl.SetSel(4, 4);
  m_ctrl.InsertTable(2, 2, Ints({1000, 1000}), Texts({"a", "b", "c", "d"}));
  // The table starts a paragraph of its own, and each cell end shows as a tab in the plain text.
  EXPECT_EQ(Text(), "vor \r\na\tb\tc\td\tnach");
  const std::string out = Out();
  COleRichEditCtrl::CRtfTableRowArray rows;
  ASSERT_EQ(COleRichEditCtrl::ParseTableRows(out.c_str(), rows), 2) << out;
  // The widths of 1000 each add up to 2000 at the second border.
  EXPECT_EQ(rows[1].m_arrBorders[1], 2000);
  EXPECT_TRUE(Has(rows[1].m_arrCells[0].str(), " c"));
  EXPECT_TRUE(Has(out, "\\row\r\n\\pard nach\\par")) << out;
  // New column borders for the selected rows.
  m_ctrl.SetSel(0, -1);
  // Takes borders, not widths: the old ones are 1000 and 2000 as streamed out, though the table
  // was made from 1000 and 1000.
  m_ctrl.ReplaceColumnWidths(Ints({1000, 2000}), Ints({1500, 3000}));
  ASSERT_EQ(COleRichEditCtrl::ParseTableRows(Out().c_str(), rows), 2);
  EXPECT_EQ(rows[0].m_arrBorders[0], 1500);
  EXPECT_EQ(rows[0].m_arrBorders[1], 3000);
  EXPECT_EQ(Text(), "vor \r\na\tb\tc\td\tnach");
  long s = 0, e = 0;
  m_ctrl.GetSelection(s, e);
  EXPECT_EQ(s, 0);
  // A row rebuilt from its parts is the same row.
  m_ctrl.SetSel(0, -1);
  const std::string before = Out();
  // RebuildSelectedTableRows reads its RTF from the selection, so the whole text is selected
  // first. Unchanged rows must survive the way through ParseTableRows and ToRtf.
  m_ctrl.SetSel(0, -1);
  m_ctrl.RebuildSelectedTableRows();
  EXPECT_EQ(Out(), before);
}

// ---- Find and replace

struct FindCase {
  const char* id;
  long selStart, selEnd;
  const char* what;
  BOOL matchCase, wholeWord;
  int direction;
  long found;  // -1 none
};

TEST_F(OleRichEditCtrl, FindSelectsWhatTheOptionsSay)
{
  // 0    5    10   15   20   25
  // Last last, Lastfall last
  Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 Last last, Lastfall last\\par}");
  // The words start at 0, 5, 11 and 20. From 6 the whole word search passes "Lastfall" and stops
  // at 20. From 1 no separate "Last" in this spelling follows, so the search fails. Backwards from
  // 20, matching case rejects the "Last" at 11 and gives 5.
  const FindCase cases[] = {
    {"anOccurrenceFindsTheNext", 0, 4, "last", FALSE, FALSE, 1, 5},
    {"matchCase", 0, 0, "last", TRUE, FALSE, 1, 5},
    {"wholeWords", 6, 6, "last", FALSE, TRUE, 1, 20},
    {"caseAndWords", 1, 1, "Last", TRUE, TRUE, 1, -1},
    {"backwards", 20, 24, "last", FALSE, FALSE, 0, 11},
    {"backwardsWithCase", 20, 20, "last", TRUE, FALSE, 0, 5},
  };
  for (const FindCase& c : cases) {
    // A recorder for each case, so that the count below covers this search alone.
    MessageBoxRecorder boxes;
    m_ctrl.SetSel(c.selStart, c.selEnd);
    COleRichEditCtrl::CSearchParams p;
    p.strFind = c.what;
    p.bMatchCase = c.matchCase;
    p.bWholeWord = c.wholeWord;
    p.nDirection = c.direction;
    EXPECT_EQ(m_ctrl.FindText(p), c.found >= 0) << c.id;
    long s = 0, e = 0;
    m_ctrl.GetSelection(s, e);
    // A failed search must leave the selection as it was; a hit selects the 4 characters of
    // "last".
    EXPECT_EQ(s, c.found >= 0 ? c.found : c.selStart) << c.id;
    EXPECT_EQ(e, c.found >= 0 ? c.found + 4 : c.selEnd) << c.id;
    EXPECT_EQ(boxes.Calls().size(), c.found >= 0 ? 0u : 1u) << c.id;
    // The focus returns to the control whether or not a box was shown.
    EXPECT_EQ(::GetFocus(), m_ctrl.m_hWnd);
  }
}

TEST_F(OleRichEditCtrl, NothingFoundIsToldUnlessSilent)
{
  Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 eins zwei\\par}");
  // Selects the only "zwei". A search forwards starts behind it and does not wrap around, so it
  // finds nothing.
  m_ctrl.SetSel(5, 9);
  COleRichEditCtrl::CSearchParams p;
  p.strFind = "zwei";
  {
    MessageBoxRecorder boxes;
    EXPECT_FALSE(m_ctrl.FindText(p));
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "Suchtext nicht gefunden!");
    EXPECT_EQ(boxes.Calls()[0].caption, "Velk-Pelagon");
    EXPECT_EQ(boxes.Calls()[0].type & MB_ICONMASK, static_cast<unsigned>(MB_ICONINFORMATION));
  }
  long s = 0, e = 0;
  m_ctrl.GetSelection(s, e);
  EXPECT_EQ(s, 5);
  EXPECT_EQ(e, 9);
  MessageBoxRecorder boxes;
  p.bSilent = TRUE;
  EXPECT_FALSE(m_ctrl.FindText(p));
  EXPECT_TRUE(boxes.Calls().empty());
}

struct ReplaceCase {
  const char* id;
  BOOL confirm, replaceAll;
  // Answers to the boxes in the order they appear, including the IDOK for the closing message that
  // nothing more was found.
  std::vector<int> answers;
  const char* text;
  std::size_t boxes;
};

TEST_F(OleRichEditCtrl, ReplaceChangesWhatTheAnswersAndOptionsSelect)
{
  // Each case starts behind the "a" of "a b b b". In the third one the answers yes, no, yes change
  // the first and last "b", and the fourth box reports the end. In the last case Cancel at the
  // second question leaves two occurrences alone.
  const ReplaceCase cases[] = {
    {"allWithoutConfirm", FALSE, TRUE, {}, "a x x x", 0},
    {"one", FALSE, FALSE, {}, "a x b b", 0},
    {"noSkipsAndGoesOnWithAll", TRUE, TRUE, {IDYES, IDNO, IDYES, IDOK}, "a x b x", 4},
    {"noEndsWithoutAll", TRUE, FALSE, {IDNO}, "a b b b", 1},
    {"cancelStopsAtOnce", TRUE, TRUE, {IDYES, IDCANCEL}, "a x b b", 2},
  };
  for (const ReplaceCase& c : cases) {
    Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 a b b b\\par}");
    m_ctrl.SetSel(1, 1);
    MessageBoxRecorder boxes(c.answers);
    COleRichEditCtrl::CSearchParams p;
    p.strFind = "b";
    p.strReplace = "x";
    p.bConfirm = c.confirm;
    p.bReplaceAll = c.replaceAll;
    m_ctrl.ReplaceText(p);
    EXPECT_EQ(Text(), c.text) << c.id;
    EXPECT_EQ(boxes.Calls().size(), c.boxes) << c.id;
    // Each box is either the closing message or the question; the low four bits of the type hold
    // the set of buttons.
    for (const auto& call : boxes.Calls())
      if (call.text != "Suchtext nicht gefunden!") {
        EXPECT_EQ(call.text, "Diesen Text ersetzen?");
        EXPECT_EQ(call.type & 0x0F, static_cast<unsigned>(MB_YESNOCANCEL));
      }
  }
  // Backwards with a replacement that holds the search text: each occurrence once.
  Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 b b\\par}");
  // From the end of "b b" the last "b" becomes "bb", which gives "b bb". The search must then
  // continue before position 2 and find the "b" at 0. If it met the new text again, the loop would
  // not end.
  m_ctrl.SetSel(3, 3);
  COleRichEditCtrl::CSearchParams p;
  p.strFind = "b";
  p.strReplace = "bb";
  p.bReplaceAll = TRUE;
  p.nDirection = 0;
  m_ctrl.ReplaceText(p);
  EXPECT_EQ(Text(), "bb bb");
}

// ---- Keys and the wheel

TEST_F(OleRichEditCtrl, CtrlFKAndUToggleTheEffectAndAreConsumed)
{
  Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 \\b fett\\b0  normal\\par}");
  m_ctrl.SetFocus();
  // Keys 6, 11 and 21 are the control characters of the letters F, K and U by their place in the
  // alphabet. The cases build on each other: the first two swap the bold part from "fett" to
  // "normal". The last then covers characters with and without bold, and such a mixture becomes
  // bold throughout.
  struct Case {
    long a, b;
    UINT key;
    DWORD effect;
    bool after;
  } cases[] = {{0, 4, 6, CFE_BOLD, false}, {5, 11, 6, CFE_BOLD, true}, {0, 4, 11, CFE_ITALIC, true},
               {0, 11, 21, CFE_UNDERLINE, true}, {2, 7, 6, CFE_BOLD, true}};
  for (const Case& c : cases) {
    m_ctrl.SetSel(c.a, c.b);
    m_ctrl.SendMessage(WM_CHAR, c.key, 0);
    // Unchanged text shows that the control character was consumed and not inserted.
    EXPECT_EQ(Text(), "fett normal");
    CHARFORMAT2 cf{};
    m_ctrl.GetSelectionCharFormat(cf);
    // A set mask bit means that the effect is the same over the whole selection.
    EXPECT_TRUE(cf.dwMask & c.effect);
    EXPECT_EQ((cf.dwEffects & c.effect) != 0, c.after) << c.key << " " << c.a;
    EXPECT_EQ(::GetFocus(), m_ctrl.m_hWnd);
  }
}

TEST_F(OleRichEditCtrl, TabInsertsATabAndTheFocusStays)
{
  // A second tab stop in the host, so that dialog navigation would have somewhere to move the
  // focus.
  CEdit next;
  ASSERT_TRUE(next.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 520, 100, 540), &m_host, 101));
  Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 ab\\par}");
  m_ctrl.SetFocus();
  m_ctrl.SetSel(1, 1);
  MSG msg{m_ctrl.m_hWnd, WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
  // Follows the order of a message loop with dialog handling: pre-translation, dialog keys, then
  // dispatch. Tab has to reach the text by one of these steps without moving the focus.
  if (!AfxPreTranslateMessage(&msg) && !::IsDialogMessageA(m_host.m_hWnd, &msg))
    ::DispatchMessageA(&msg);
  EXPECT_EQ(Text(), "a\tb");
  EXPECT_EQ(::GetFocus(), m_ctrl.m_hWnd);
  m_ctrl.SendMessage(WM_CHAR, '\t', 0);  // the character that follows the key adds nothing
  EXPECT_EQ(Text(), "a\tb");
}

TEST_F(OleRichEditCtrl, CtrlWheelZoomsAndReachesTheParentWithTheKeyFlags)
{
  // The low word carries the key flags and the high word the rotation, here one notch. The mouse
  // position 50, 60 is not passed on: the parent receives 0 in its place.
  m_ctrl.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WHEEL_DELTA), MAKELPARAM(50, 60));
  ASSERT_EQ(m_host.wheels.size(), 1u);
  EXPECT_EQ(LOWORD(m_host.wheels[0].first), MK_CONTROL);
  EXPECT_EQ(m_host.wheels[0].second, 0);
  EXPECT_EQ(m_ctrl.GetZoomPercent(), 110);
  // Without the Ctrl key the parent gets no further report, so the count stays at 1.
  m_ctrl.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
  EXPECT_EQ(m_host.wheels.size(), 1u);
}

// ---- Formats

TEST_F(OleRichEditCtrl, ParagraphStylesGoToWholeParagraphsAndTheSelectionStays)
{
  Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 eins\\par zwei\\par drei\\par}");
  // "zwei" takes the positions 5 to 8, so this selects just its "w"; the style must still reach
  // the whole paragraph.
  m_ctrl.SetSel(6, 7);
  m_ctrl.SetParagraphStyle(4);
  long s = 0, e = 0;
  m_ctrl.GetSelection(s, e);
  EXPECT_EQ(s, 6);
  EXPECT_EQ(e, 7);
  PARAFORMAT2 pf{};
  m_ctrl.CRichEditCtrl::GetParaFormat(pf);
  // Style 4 is heading 3: the format holds it as -4, and the RTF below names it "\s3".
  EXPECT_EQ(pf.sStyle, -4);
  EXPECT_TRUE(FormatAt(5).dwEffects & CFE_BOLD);
  EXPECT_TRUE(FormatAt(8).dwEffects & CFE_BOLD);
  EXPECT_FALSE(FormatAt(0).dwEffects & CFE_BOLD);
  EXPECT_TRUE(Has(Out(), "\\pard\\s3\\b zwei\\par\r\n")) << Out();
  // FormatAt has moved the selection, so the caret goes back into "zwei" before the standard style
  // is set.
  m_ctrl.SetSel(6, 6);
  m_ctrl.SetParagraphStyle(1);
  m_ctrl.CRichEditCtrl::GetParaFormat(pf);
  EXPECT_EQ(pf.sStyle, -1);
  EXPECT_FALSE(FormatAt(8).dwEffects & CFE_BOLD);
}

TEST_F(OleRichEditCtrl, LineSpacingNumberingIndentsAndTabs)
{
  Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 eins\\par}");
  m_ctrl.SetSel(0, 0);
  m_ctrl.SetLineSpacing(1);
  m_ctrl.SetNumbering(PFN_ARABIC, PFNS_PERIOD, 300);
  m_ctrl.SetIndents(100, 200);
  m_ctrl.SetAlignment(PFA_CENTER);
  const LONG tabs[2] = {720, 1440};
  m_ctrl.SetTabs(2, tabs);
  WORD alignment = 0, numbering = 0, numberingStyle = 0, numberingTab = 0;
  SHORT tabCount = 0, style = 0;
  // 32 positions are the most tab stops a paragraph format can hold.
  LONG positions[32] = {}, start = 0, offset = 0, right = 0, before = 0, spacing = 0, after = 0;
  BYTE rule = 0;
  const DWORD mask = m_ctrl.GetParaFormat(alignment, tabCount, positions, numbering, numberingStyle, numberingTab, start,
                                          offset, right, before, rule, spacing, after, style);
  EXPECT_TRUE(mask & PFM_LINESPACING);
  // Reads all the settings back in one call, which also shows that a later setter did not undo an
  // earlier one.
  EXPECT_EQ(rule, 1);
  EXPECT_EQ(spacing, 30);
  EXPECT_EQ(numbering, PFN_ARABIC);
  EXPECT_EQ(numberingStyle, PFNS_PERIOD);
  EXPECT_EQ(numberingTab, 300);
  EXPECT_EQ(start, 100);
  EXPECT_EQ(offset, 200);
  EXPECT_EQ(alignment, PFA_CENTER);
  EXPECT_EQ(tabCount, 2);
  EXPECT_EQ(positions[1], 1440);
  PARAFORMAT2 pf{};
  m_ctrl.CRichEditCtrl::GetParaFormat(pf);
  // SetNumbering takes no start value, so it has to set the 1 itself.
  EXPECT_EQ(pf.wNumberingStart, 1);
}

TEST_F(OleRichEditCtrl, ZoomPercentOfTheControlsZoomFactor)
{
  // 0/0 is the control's state without a zoom and counts as 100. One third gives 33 and two thirds
  // 67, so the percentage is rounded and not cut off.
  struct Case {
    int num, den, percent;
  } cases[] = {{0, 0, 100}, {3, 2, 150}, {1, 3, 33}, {2, 3, 67}};
  for (const Case& c : cases) {
    m_ctrl.SendMessage(EM_SETZOOM, static_cast<WPARAM>(c.num), c.den);
    EXPECT_EQ(m_ctrl.GetZoomPercent(), c.percent) << c.num << "/" << c.den;
  }
  // A percentage is stored as a fraction of 100, which the control's own message confirms.
  m_ctrl.SetZoomPercent(80);
  int num = 0, den = 0;
  m_ctrl.SendMessage(EM_GETZOOM, reinterpret_cast<WPARAM>(&num), reinterpret_cast<LPARAM>(&den));
  EXPECT_EQ(num, 80);
  EXPECT_EQ(den, 100);
  EXPECT_EQ(::GetFocus(), m_ctrl.m_hWnd);
}

TEST_F(OleRichEditCtrl, CharacterFormatsOfTheSelectionAndTheDefault)
{
  Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 abc\\par}");
  // Formats "ab" and leaves "c" as loaded, so that a selection over both kinds of text can be made
  // below.
  m_ctrl.SetSel(0, 2);
  m_ctrl.SetCharEffects(CFM_ITALIC, CFE_ITALIC, FALSE);
  m_ctrl.SetFaceName("Courier New", FALSE);
  m_ctrl.SetCharHeight(300, FALSE);
  m_ctrl.SetTextColour(RGB(255, 0, 0), FALSE);
  m_ctrl.SetBackColour(RGB(0, 255, 0), FALSE);
  DWORD mask = 0, effects = 0;
  COLORREF colour = 1, back = 1;
  CString face;
  LONG height = 0;
  m_ctrl.GetCharFormat(mask, effects, colour, back, face, height, FALSE);
  EXPECT_TRUE(effects & CFE_ITALIC);
  EXPECT_EQ(colour, RGB(255, 0, 0));
  EXPECT_EQ(back, RGB(0, 255, 0));
  EXPECT_EQ(face, "Courier New");
  EXPECT_EQ(height, 300);
  // Over text of two formats the differing parts are not written.
  m_ctrl.SetSel(1, 3);
  // Recognisable values: if they survive the call, GetCharFormat has left the parts that differ
  // alone.
  colour = 1;
  face = "unverändert";
  m_ctrl.GetCharFormat(mask, effects, colour, back, face, height, FALSE);
  EXPECT_FALSE(mask & CFM_COLOR);
  EXPECT_EQ(colour, 1u);
  EXPECT_EQ(face, "unverändert");
  // The default format is set and read with the last argument TRUE, apart from the formats of the
  // selection.
  m_ctrl.SetFaceName("Times New Roman", TRUE);
  m_ctrl.GetCharFormat(mask, effects, colour, back, face, height, TRUE);
  EXPECT_EQ(face, "Times New Roman");
}

// ---- Markup of the formula control

TEST_F(OleRichEditCtrl, MarkSumRangeAndHideSelectionEncloseTheSelection)
{
  // The end is the position behind the closing marker. From 2, the sum has 6 + 2 + 6 characters
  // and ends at 16; the hidden text has 2 + 2 + 2 and ends at 8.
  struct Case {
    bool sum;
    const char* text;
    long end;
  } cases[] = {{true, "a /*S+*/bc/*S-*/ d", 16}, {false, "a /*bc*/ d", 8}};
  for (const Case& c : cases) {
    Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red7\\green13\\blue255;}\\f0 a \\cf1 bc\\cf0  d\\par}");
    m_ctrl.SetSel(2, 4);
    MessageBoxRecorder boxes;
    c.sum ? m_ctrl.MarkSumRange() : m_ctrl.HideSelection();
    EXPECT_EQ(Text(), c.text);
    long s = 0, e = 0;
    m_ctrl.GetSelection(s, e);
    EXPECT_EQ(s, 2);
    EXPECT_EQ(e, c.end);
    EXPECT_TRUE(boxes.Calls().empty());
    // The markers never join the formula around them.
    EXPECT_NE(FormatAt(e - 1).crTextColor, kFormulaColour);
    // Counts back over the closing marker to the "c": 16 - 7 = 9 and 8 - 3 = 5. The enclosed text
    // keeps its formula colour.
    EXPECT_EQ(FormatAt(e - (c.sum ? 7 : 3)).crTextColor, kFormulaColour);
  }
}

TEST_F(OleRichEditCtrl, MarkupOfAnEmptySelectionIsRefused)
{
  struct Case {
    bool sum;
    const char* message;
  } cases[] = {{true, "Bitte markieren Sie zunächst den Bereich, der aufsummiert werden soll"},
               {false, "Bitte markieren Sie zunächst den zu verbergenden Text"}};
  for (const Case& c : cases) {
    Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 abc\\par}");
    // A caret without a selection: the command has to name what is missing and leave the text
    // alone.
    m_ctrl.SetSel(1, 1);
    MessageBoxRecorder boxes;
    c.sum ? m_ctrl.MarkSumRange() : m_ctrl.HideSelection();
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, c.message);
    EXPECT_EQ(Text(), "abc");
  }
}

TEST_F(OleRichEditCtrl, EscapeMarkersBecomeSymbolsColoursAndAlignmentsAfterAStreamIn)
{
  Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 d = $SYMBOL_D$ 12\\par $FC2$a = 1$FC0$ Text\\par "
       "rechts$R$\\par $C_LT(\"Pos1\\\\Auflager\\\\A\",\"A\") Ende\\par}");
  // The diameter sign is two bytes in this UTF-8 string but one position in the control. The
  // "$C_LT" command stays visible in the text, while the other markers vanish.
  EXPECT_EQ(Text(), "d = \xC3\x86 12\r\na = 1 Text\r\nrechts\r\n$C_LT(\"Pos1\\Auflager\\A\",\"A\") Ende");
  const CHARFORMAT2 diameter = FormatAt(4);
  EXPECT_STREQ(diameter.szFaceName, "Symbol");
  EXPECT_STREQ(FormatAt(6).szFaceName, "Arial");
  // "a = 1" takes the positions 9 to 13, so the checks at 13 and 14 enclose the end of the formula
  // colour.
  EXPECT_EQ(FormatAt(9).crTextColor, kFormulaColour);
  EXPECT_EQ(FormatAt(13).crTextColor, kFormulaColour);
  EXPECT_NE(FormatAt(14).crTextColor, kFormulaColour);
  // Position 21 lies inside "rechts"; the first paragraph, checked next, must not have been
  // aligned with it.
  m_ctrl.SetSel(21, 21);
  PARAFORMAT2 pf{};
  m_ctrl.CRichEditCtrl::GetParaFormat(pf);
  EXPECT_EQ(pf.wAlignment, PFA_RIGHT);
  m_ctrl.SetSel(0, 0);
  m_ctrl.CRichEditCtrl::GetParaFormat(pf);
  EXPECT_EQ(pf.wAlignment, PFA_LEFT);
  ASSERT_EQ(m_ctrl.m_arrTakeOverCommands.GetSize(), 1);
  // The command's name, path and last argument are joined by bars, and each doubled backslash of
  // the RTF has become a single one.
  EXPECT_EQ(m_ctrl.m_arrTakeOverCommands[0], "LT|Pos1\\Auflager\\A|A");
  const std::string out = Out();
  EXPECT_TRUE(Has(out, "\\f1\\'c6\\f0  12")) << out;
  EXPECT_TRUE(Has(out, "\\cf2 a = 1\\cf0  Text")) << out;
  // The formula colour of the markers is the one the engine reads.
  CFormulaList list;
  RtfBufferList pages;
  SetPageText(pages, out);
  CPelagonRichEditCtrl::ParseFormulas(pages, list, kFormulaColour);
  // One formula, although the page has other text with an equals sign: "d = " is not in the
  // formula colour.
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].plainText, "a = 1");
}

TEST_F(OleRichEditCtrl, FormulaColourOnAndOff)
{
  Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 x = 1\\par}");
  m_ctrl.SetSel(0, 5);
  m_ctrl.SetFormulaColor(TRUE);
  EXPECT_EQ(FormatAt(2).crTextColor, kFormulaColour);
  // FormatAt left one character selected, so the formula is selected again before the colour is
  // taken away.
  m_ctrl.SetSel(0, 5);
  m_ctrl.SetFormulaColor(FALSE);
  EXPECT_EQ(FormatAt(2).crTextColor, RGB(0, 0, 0));
}

TEST_F(OleRichEditCtrl, ASymbolButtonInsertsItsCaptionInSymbolAndLeavesTheCaretInArial)
{
  Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ab\\par}");
  CBtnInsertSymbol button;
  ASSERT_TRUE(button.Create("a", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(0, 540, 20, 560), &m_host, 102));
  const int offset = 2;
  button.Bind(&m_ctrl, nullptr, &offset);
  m_ctrl.SetSel(1, 1);
  // Sends the notification to the parent, as a real click does, so the way from the host back to
  // the button is tested as well.
  m_host.SendMessage(WM_COMMAND, MAKEWPARAM(102, BN_CLICKED), static_cast<LPARAM>(button.m_hWnd));
  EXPECT_EQ(Text(), "aab");
  long s = 0, e = 0;
  m_ctrl.GetSelection(s, e);
  EXPECT_EQ(s, 2);
  // Typing shows which format the caret is left with behind the symbol.
  Type("x");
  const CHARFORMAT2 symbol = FormatAt(1);
  EXPECT_STREQ(symbol.szFaceName, "Symbol");
  // The text has 12 points, that is 240 twips; the offset of 2 adds 2 points of 20 twips.
  EXPECT_EQ(symbol.yHeight, 240 + 40);
  const CHARFORMAT2 typed = FormatAt(2);
  EXPECT_STREQ(typed.szFaceName, "Arial");
  EXPECT_EQ(typed.yHeight, 240);
  // Unbound buttons and buttons without a palette insert at the selection's own height.
  CBtnInsertSymbol plain;
  ASSERT_TRUE(plain.Create("b", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(20, 540, 40, 560), &m_host, 103));
  // No control is bound yet, so this call must change nothing.
  plain.InsertSymbol();
  EXPECT_EQ(Text(), "aaxb");
  // Bound without an offset, so the symbol takes the 240 twips of the text around it.
  plain.Bind(&m_ctrl);
  m_ctrl.SetSel(0, 0);
  plain.InsertSymbol();
  EXPECT_EQ(FormatAt(0).yHeight, 240);
}

// ---- The whole way

TEST_F(OleRichEditCtrl, APageEditedInTheControlIsCalculatedByTheEngine)
{
  Load(Fixture("formeln.rtf"));
  // Typing a new formula at the end, in the formula colour.
  m_ctrl.SetSel(-1, -1);
  // Selecting everything and reading the selection gives e, the position at the end of the text.
  m_ctrl.SetSel(0, -1);
  long s = 0, e = 0;
  m_ctrl.GetSelection(s, e);
  m_ctrl.SetSel(e, e);
  m_ctrl.SetFormulaColor(TRUE);
  // The "#.#" stands where the result will be and asks for one decimal.
  Type("c = a * 4 = #.#");
  // The colour is switched off before Enter, so the paragraph end does not belong to the formula.
  m_ctrl.SetFormulaColor(FALSE);
  Type("\r");
  // A heading and a table, then a find and replace of a variable's value.
  m_ctrl.SetSel(0, 0);
  m_ctrl.SetParagraphStyle(2);
  // The heading changed formats and no characters, so e still marks the place where the typed
  // formula starts, and the table goes in front of it.
  m_ctrl.SetSel(e, e);
  m_ctrl.InsertTable(1, 2, Ints({2000, 2000}), Texts({"Spalte", "Wert"}));
  m_ctrl.SetSel(0, 0);
  COleRichEditCtrl::CSearchParams p;
  p.strFind = "a = 1";
  p.strReplace = "a = 5";
  // bReplaceAll is off by default, so one "a = 1" is replaced, searched from the start of the
  // page.
  m_ctrl.ReplaceText(p);
  RtfBufferList pages;
  m_ctrl.StreamOut(pages, FALSE);
  const std::string page = PageText(pages);
  EXPECT_TRUE(Has(page, "\\trowd")) << page;
  // The engine calculates the page.
  const int session = VOSPA_StartSession();
  COstrelParser table;
  CFormulaList list;
  CPelagonRichEditCtrl::EvaluatePageFormulas(pages, kFormulaColour, list, session, nullptr, &table);
  VOSPA_EndSession(session);
  // EvaluatePageFormulas writes its results into pages, so they are read here and streamed back
  // below.
  const std::string calculated = PageText(pages);
  // a = 5, b = 2: a + b = 7.00; c = a * 4 = 20.0.
  EXPECT_TRUE(Has(calculated, "a + b = 7.00")) << calculated;
  EXPECT_TRUE(Has(calculated, "c = a * 4 = 20.0")) << calculated;
  // Back in the control the labels' umlauts become escapes and the diameter marker the sign of
  // the font "Symbol", as the editor shows the calculated page.
  m_ctrl.StreamIn(pages, FALSE);
  const std::string shown = Out();
  EXPECT_TRUE(Has(shown, "gew\\'e4hlt: 5 \\f1\\'c6\\f0  12")) << shown;
  EXPECT_TRUE(Has(shown, "{\\f1\\fnil\\fcharset2 Symbol;}")) << shown;
  // With this variable set, the page is also written to the path it names; binary mode keeps the
  // line ends as they are.
  if (const char* keep = std::getenv("OSTREL_KEEP_PAGE"))
    std::ofstream(keep, std::ios::binary) << shown;
}

}  // namespace
