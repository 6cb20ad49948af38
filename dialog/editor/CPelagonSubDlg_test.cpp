/*
 * Drives the editor dialog the way a user does, with simulated keys, clicks, menu choices and
 * dialog answers, and checks the outcome in the rich edit control, the toolbar state and the
 * position's data. The EditorDialog fixture builds a position, a host window and the dialog anew
 * for each test. ExchangeDocument carries the page between the two sides: 1 stores the window's
 * page into m_PelagonData, 0 loads it from there. Menus and modal dialogs would wait for a user,
 * so scoped objects must supply their answers before the action that opens them. Registry
 * settings, resource strings and the auto-text catalogue lie outside the fixture's members, so
 * tests set or restore them themselves.
 */
#include "CPelagonSubDlg.h"

#include "CPelagonDlgSymbol.h"

#include "CBaseData.h"
#include "CRegSettings.h"
#include "dialog_test_support.h"
#include "editor_test_support.h"
#include "import_values.h"
#include "toolbox_folders.h"
#include "toolbox_numeric.h"

#include <trelm.h>
#include <afxdlgs.h>
#include <winapi_layer.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using namespace editor_test;

class CPagePos : public CBaseData
{
public:
  // Accepts everything and leaves the string array untouched.
  bool CheckPlausibilityClassic(CStringArray&, int) override { return true; }
};

// The pop-up menus shown while it lives are answered by the chooser.
class MenuAnswer
{
public:
  // SetPopupMenuChooser hands back the chooser it replaces, which is kept for the destructor.
  // Answers can therefore nest, provided they are destroyed in reverse order, as block scopes
  // ensure.
  explicit MenuAnswer(PopupMenuChooser chooser) : m_old(SetPopupMenuChooser(std::move(chooser))) {}
  ~MenuAnswer() { SetPopupMenuChooser(std::move(m_old)); }

private:
  PopupMenuChooser m_old;
};

// Chooses the entry of a path.
class MenuChoice : public MenuAnswer
{
public:
  // The lambda owns a copy of the path, since it runs only when a menu opens. The command is
  // looked up in that menu at that moment, so the path must match the menu as it is then built,
  // including variable and auto-text entries.
  explicit MenuChoice(std::string path)
    : MenuAnswer([path](HMENU menu, HWND) { return FindMenuCommand(menu, path.c_str()); })
  {
  }
};

// The editor dialog as the tab shows it: a child of a visible host window, with the editor data
// of a position whose folder is the current folder.
class EditorDialog : public EditorTest
{
protected:
  // The order matters: the folder becomes current and the editor data is set before the dialog is
  // created, and the host must exist to be its parent. The focus goes to the edit control last,
  // because Type() names no target window.
  EditorDialog()
  {
    std::filesystem::current_path(m_dir.Path());
    m_host.CreateEx(0, AfxRegisterWndClass(0), "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1000, 700, 0, 0);
    m_dlg.SetEditorData(&m_pos.m_PelagonData);
    m_dlg.CreateChild(&m_host);
    m_dlg.MoveWindow(0, 0, 900, 600);
    m_dlg.ShowWindow(SW_SHOW);
    m_dlg.m_Edit.SetFocus();
  }
  // The child goes before its host. The old current folder is restored here because m_dir belongs
  // to the base class, whose destructor runs only after this one.
  ~EditorDialog() override
  {
    m_dlg.DestroyWindow();
    m_host.DestroyWindow();
    std::filesystem::current_path(m_old);
  }

  // The page's text without its markup.
  std::string Text()
  {
    CString text;
    m_dlg.m_Edit.GetWindowText(text);
    return std::string(text);
  }
  void Type(const char* text) { AfxSimulateText(text); }
  void SelectAll() { m_dlg.m_Edit.SetSel(0, -1); }
  // Finds the button's rectangle through its command id and clicks its centre, so the command
  // takes the same way as a mouse click. The id must belong to the given bar, otherwise there is
  // no valid index to ask for.
  bool Button(CToolBar& bar, UINT id)
  {
    CRect rc;
    bar.GetItemRect(bar.CommandToIndex(id), &rc);
    return AfxSimulateClick(&bar, rc.CenterPoint());
  }
  // Reads the paragraph format at the current selection. cbSize has to be set first, because the
  // control tells the structure's version by it.
  PARAFORMAT2 Para()
  {
    PARAFORMAT2 pf{};
    pf.cbSize = sizeof(pf);
    m_dlg.m_Edit.GetParaFormat(pf);
    return pf;
  }
  // Reads the character format of the selection, so a test selects the text in question before
  // calling it.
  CHARFORMAT2 Chars()
  {
    CHARFORMAT2 cf{};
    cf.cbSize = sizeof(cf);
    m_dlg.m_Edit.GetSelectionCharFormat(cf);
    return cf;
  }

  // Initialised before the constructor's body runs, and so still holds the folder that was current
  // before the switch.
  std::filesystem::path m_old = std::filesystem::current_path();
  CPagePos m_pos;
  CWnd m_host;
  CPelagonSubDlg m_dlg;
};

}  // namespace

// ---- Page exchange

TEST_F(EditorDialog, TheEmptyFlagFollowsThePage)
{
  // Starts from the wrong value, so the expected 1 can only come from the exchange.
  m_pos.m_PelagonData.isEmpty = 0;
  m_dlg.ExchangeDocument(1);
  EXPECT_EQ(m_pos.m_PelagonData.isEmpty, 1);
  Type("x");
  m_dlg.ExchangeDocument(1);
  EXPECT_EQ(m_pos.m_PelagonData.isEmpty, 0) << Text();
  ASSERT_EQ(m_pos.m_PelagonData.m_Pages.GetSize(), 1);
  EXPECT_NE(PageText(m_pos.m_PelagonData.m_Pages).find('x'), std::string::npos);
}

TEST_F(EditorDialog, APageListWithoutExactlyOneBufferLoadsTheTemplate)
{
  // One buffer is the valid case; 0 and 2 are its neighbours on either side. "alt" is typed anew
  // in each round to show that the old page is replaced even when the list is unusable.
  for (int buffers : {0, 2}) {
    Type("alt");
    RtfBufferList& pages = m_pos.m_PelagonData.m_Pages;
    pages.RemoveAll();
    // The length 17 counts the characters of the RTF text without its terminating zero.
    for (int i = 0; i < buffers; ++i)
      pages.AddCopy("{\\rtf1 fremd\\par}", 17);
    m_dlg.ExchangeDocument(0);
    EXPECT_EQ(Text().find("alt"), std::string::npos) << buffers;
    EXPECT_EQ(Text().find("fremd"), std::string::npos) << buffers;
  }
}

// 2 * 3 = 6: the pending recalculation of a loaded page gives the result and leaves the user's
// clipboard alone.
TEST_F(EditorDialog, APendingRecalculationRunsOnLoadAndKeepsTheClipboard)
{
  // A known text in the clipboard reveals a calculation that overwrites it and does not put it
  // back.
  SetClipboardText("meine Zwischenablage");
  SetPage(m_pos.m_PelagonData.m_Pages, FormulaPage({"a = 2", "a * 3 = #.##"}));
  m_pos.m_PelagonData.m_bRecalcPending = 1;
  m_dlg.ExchangeDocument(0);
  EXPECT_EQ(m_pos.m_PelagonData.m_bRecalcPending, 0);
  EXPECT_EQ(GetClipboardText(), "meine Zwischenablage");
  EXPECT_NE(Text().find("a * 3 = 6.00"), std::string::npos) << Text();
  // The result must reach the stored buffers too, not just the window, or the data would keep the
  // uncalculated page.
  EXPECT_NE(PageText(m_pos.m_PelagonData.m_Pages).find("6.00"), std::string::npos);
}

// F5 calculates; the take-over command of the page becomes an imported value refreshed from its
// source position in the folder (A = 12.5 kN there).
TEST_F(EditorDialog, F5CalculatesThePageAndRegistersItsTakeOvers)
{
  // Builds the source position: the folder's and the value's "desc" together with the file name
  // give the path Pos1\Auflager\A that the command names.
  const int src = TRELM_CreateDoc((m_dir / "Pos1.vkx").c_str());
  const int exports = TRELM_AddChildElement(TRELM_GetRootElement(src), "exports");
  const int folder = TRELM_AddChildElement(exports, "folder");
  TRELM_SetString(folder, "desc", "Auflager");
  const int value = TRELM_AddChildElement(folder, "value");
  TRELM_SetString(value, "desc", "A");
  TRELM_SetDouble(value, "val", 12.5);
  TRELM_SetString(value, "unit", "kN");
  ASSERT_TRUE(TRELM_SaveDoc(src));
  TRELM_CloseDoc(src);

  // Each path backslash is written four times: the C++ literal halves them to two, and RTF reads
  // those two as one.
  SetPage(m_pos.m_PelagonData.m_Pages,
          std::string(kHeader) + "$C_LT(\"Pos1\\\\Auflager\\\\A\",\"A\")\\par\r\n" + FormulaLine("b = 4") +
            FormulaLine("b * 2 = #.##") + "}\r\n");
  // Streams the page in directly instead of through ExchangeDocument, so F5 alone is responsible
  // for the calculation.
  m_dlg.m_Edit.StreamIn(m_pos.m_PelagonData.m_Pages, FALSE);
  const int windows = CountWindows();
  AfxSimulateKey(VK_F5);
  EXPECT_EQ(CountWindows(), windows);  // the progress window came and went
  EXPECT_NE(Text().find("b * 2 = 8.00"), std::string::npos) << Text();
  CArray<ImpVal, const ImpVal&> values;
  m_pos.m_VarDef.GetImportedValues(values);
  ASSERT_EQ(values.GetSize(), 1);
  EXPECT_EQ(values[0].varPath, "Pos1\\Auflager\\A");
  EXPECT_EQ(values[0].varName, "A");
  EXPECT_DOUBLE_EQ(values[0].value, 12.5);
  EXPECT_EQ(values[0].unit, "kN");
}

// ---- Zoom

// Page width: a formatting rectangle of 650 pixels is 650 / 650 x 100 = 100 %.
TEST_F(EditorDialog, PageWidthZoomAndTheStoredEntry)
{
  CComboBox& zoom = m_dlg.m_wndToolBar2.m_cbZoom;
  ASSERT_EQ(zoom.GetCount(), 19);
  EXPECT_EQ(zoom.GetCurSel(), 9);  // "100 %" unless stored otherwise
  // Any value other than 100 will do here; without it the check below could pass although the
  // choice had no effect.
  m_dlg.m_Edit.SetZoomPercent(80);
  m_dlg.m_Edit.SetRect(CRect(0, 0, 650, 400));
  ASSERT_TRUE(ChooseComboItem(zoom.m_hWnd, 0));
  EXPECT_EQ(m_dlg.m_Edit.GetZoomPercent(), 100);
  // An entry below 11 % changes nothing.
  ChooseComboItem(zoom.m_hWnd, 1);
  EXPECT_EQ(m_dlg.m_Edit.GetZoomPercent(), 50);
  // SetCurSel sends no selection-change notification, so ApplyZoom is called by hand. AddString
  // returns the index of the new entry, which is selected at once.
  zoom.SetCurSel(zoom.AddString("10 %"));
  m_dlg.ApplyZoom();
  EXPECT_EQ(m_dlg.m_Edit.GetZoomPercent(), 50);
  // The entry's index is stored, not its percentage, and storing happens with the page exchange.
  // Index 4 differs from the default 9 passed to GetIntValue, so a missing entry would be noticed.
  ChooseComboItem(zoom.m_hWnd, 4);
  m_dlg.ExchangeDocument(1);
  EXPECT_EQ(GetRegSettings().GetIntValue("Pelagon", "iZoom", 9), 4);
}

// ---- Formats through keys, buttons and menus

TEST_F(EditorDialog, AltDigitsSetTheParagraphStyle)
{
  Type("Titel");
  SelectAll();
  AfxSimulateKey('3', FALSE, FALSE, TRUE);
  // The built-in heading styles count downwards from -2 for heading 1, so heading n is -(n + 1)
  // and heading 3 gives -4.
  EXPECT_EQ(Para().sStyle, -4);  // heading 3
  SelectAll();
  EXPECT_TRUE(Chars().dwEffects & CFE_BOLD);
  EXPECT_EQ(m_dlg.m_nStyle, 3);
  EXPECT_EQ(m_dlg.m_wndToolBar2.m_cbStyle.GetCurSel(), 3);
  AfxSimulateKey('0', FALSE, FALSE, TRUE);
  SelectAll();
  EXPECT_EQ(m_dlg.m_nStyle, 0);
  EXPECT_FALSE(Chars().dwEffects & CFE_BOLD);
}

TEST_F(EditorDialog, BulletsTwiceEndWithoutNumbering)
{
  Type("Punkt");
  ASSERT_TRUE(Button(m_dlg.m_wndToolBar2, 11532));
  // 1 is PFN_BULLET. The hanging offset of 227 twips is about 0.4 cm and must go back to 0 with
  // the bullet, or the text would stay indented.
  EXPECT_EQ(Para().wNumbering, 1);
  EXPECT_EQ(Para().dxOffset, 227);
  Button(m_dlg.m_wndToolBar2, 11532);
  EXPECT_EQ(Para().wNumbering, 0);
  EXPECT_EQ(Para().dxOffset, 0);
  EXPECT_EQ(m_dlg.m_nNumbering, 0);
}

// Indent steps are 567 twips (1 cm); 300 - 567 stops at 0.
TEST_F(EditorDialog, OutdentStopsAtTheLeftEdge)
{
  Type("Absatz");
  m_dlg.m_Edit.SetIndents(300, 0);
  Button(m_dlg.m_wndToolBar2, 11534);
  EXPECT_EQ(Para().dxStartIndent, 0);
  Button(m_dlg.m_wndToolBar2, 11533);
  EXPECT_EQ(Para().dxStartIndent, 567);
}

TEST_F(EditorDialog, NumberingMenuSetsLettersWithATabOf567)
{
  Type("Liste");
  // Must be alive before the click, because the button opens the menu and the chooser answers it
  // during that click.
  MenuChoice choice("(a, b, c, d, ...)");
  Button(m_dlg.m_wndToolBar2, 11531);
  // 3 is PFN_LCLETTER, lower-case letters. Tab and offset are both 567 twips, so the first line's
  // text starts where the following lines do.
  EXPECT_EQ(Para().wNumbering, 3);
  EXPECT_EQ(Para().wNumberingTab, 567);
  EXPECT_EQ(Para().wNumberingStyle, PFNS_PERIOD);
  EXPECT_EQ(Para().dxOffset, 567);
  EXPECT_EQ(m_dlg.m_nNumbering, 3);
}

// Entry 7 of the height list is 14 pt = 14 x 20 = 280 twips.
TEST_F(EditorDialog, HeightComboSetsTheSelectionHeight)
{
  Type("groß");
  SelectAll();
  ASSERT_TRUE(ChooseComboItem(m_dlg.m_wndToolBar2.m_cbHeight.m_hWnd, 7));
  EXPECT_EQ(Chars().yHeight, 280);
  // Fills the combo from the selection: 280 twips / 20 = 14, shown without a unit.
  m_dlg.UpdateFormatState();
  CString text;
  m_dlg.m_wndToolBar2.m_cbHeight.GetWindowText(text);
  EXPECT_EQ(text, "14");
}

TEST_F(EditorDialog, F9TogglesTheFormulaButtonAndColour)
{
  Type("a = 2");
  SelectAll();
  AfxSimulateKey(VK_F9);
  EXPECT_TRUE(m_dlg.m_wndToolBar1.IsButtonChecked(11525));
  // Formulas are marked by their text colour, so the button, m_bFormula and the colour have to
  // change together.
  EXPECT_EQ(Chars().crTextColor, m_dlg.m_Edit.m_crFormula);
  EXPECT_EQ(m_dlg.m_bFormula, 1);
  AfxSimulateKey(VK_F9);
  EXPECT_FALSE(m_dlg.m_wndToolBar1.IsButtonChecked(11525));
  EXPECT_NE(Chars().crTextColor, m_dlg.m_Edit.m_crFormula);
}

TEST_F(EditorDialog, CheckButtonsFollowTheSelection)
{
  Type("fett");
  SelectAll();
  ASSERT_TRUE(Button(m_dlg.m_wndToolBar1, 11503));
  EXPECT_TRUE(Chars().dwEffects & CFE_BOLD);
  // Moves the selection away and replaces nothing, so the text stays as it is. Selecting all again
  // makes the button's state come from the text's format and not from the click.
  m_dlg.m_Edit.SetSel(0, 0);
  m_dlg.m_Edit.ReplaceSelection("");
  SelectAll();
  EXPECT_TRUE(m_dlg.m_wndToolBar1.IsButtonChecked(11503));
  Button(m_dlg.m_wndToolBar2, 11507);
  EXPECT_EQ(Para().wAlignment, PFA_CENTER);
  EXPECT_TRUE(m_dlg.m_wndToolBar2.IsButtonChecked(11507));
  EXPECT_FALSE(m_dlg.m_wndToolBar2.IsButtonChecked(11506));
}

// ---- Tool tips, embedding

TEST_F(EditorDialog, ToolTipsAreTheCommandTextsCutTo79Characters)
{
  EXPECT_EQ(std::string(m_dlg.m_wndToolBar1.GetButtonToolTip(11544)), "[F5] Dokument berechnen");
  EXPECT_EQ(std::string(AfxToolTipTextFor(&m_dlg, &m_dlg.m_wndToolBar2.m_cbZoom)), "Ansicht zoomen");
  // The string table outlives the test, so the text is kept and put back at the end.
  const CString old = LoadResourceString(11538);
  SetResourceString(11538, CString(std::string(100, 'x').c_str()));
  EXPECT_EQ(std::string(m_dlg.m_wndToolBar1.GetButtonToolTip(11538)), std::string(79, 'x'));
  // The notification's wide form has a buffer of 80 characters: 79 of text at indexes 0 to 78, and
  // the terminating zero at index 79.
  NMTTDISPINFOW wide{};
  wide.hdr.code = TTN_NEEDTEXTW;
  wide.hdr.idFrom = 11538;
  m_dlg.SendMessage(WM_NOTIFY, 11538, reinterpret_cast<LPARAM>(&wide));
  EXPECT_EQ(wide.szText[78], 'x');
  EXPECT_EQ(wide.szText[79], 0);
  SetResourceString(11538, old);
}

TEST_F(EditorDialog, EmbeddedDialogDisablesCalculateAndShowAndHidesTheBitmapButton)
{
  // Creating the dialog with CreateChild makes it embedded; the disabled button and the hidden
  // bitmap button follow from that. 11547 shows that the rest of the bar is not disabled along
  // with them.
  EXPECT_EQ(m_dlg.m_bEmbedded, 1);
  EXPECT_FALSE(m_dlg.m_wndToolBar2.IsButtonEnabled(40044));
  EXPECT_FALSE(m_dlg.m_btnBitmap.IsWindowVisible());
  EXPECT_TRUE(m_dlg.m_wndToolBar2.IsButtonEnabled(11547));
}

// ---- Context menu and insertions

namespace {
// Fills just the path, name and unit; the numeric value is not needed by the protocol tests.
ImpVal Value(const char* path, const char* name, const char* unit)
{
  ImpVal v;
  v.varPath = path;
  v.varName = name;
  v.unit = unit;
  return v;
}

// Answers every modal dialog by cancelling it, and a file dialog by choosing the path.
AfxDialogAnswerer ChooseFileAnswer(std::string path)
{
  // The cast tells a file dialog from the others. If the dialog does not take the path, the answer
  // is a cancel, so the caller under test sees no chosen file.
  return [path](CDialog& dlg) -> INT_PTR {
    if (auto* file = dynamic_cast<CFileDialog*>(&dlg))
      return file->ChooseFile(path.c_str()) ? IDOK : IDCANCEL;
    return IDCANCEL;
  };
}
}  // namespace

TEST_F(EditorDialog, ContextMenuChecksTheFormatsAndListsTheVariables)
{
  SetPage(m_pos.m_PelagonData.m_Pages, FormulaPage({"a = 2", "b = a * 2"}));
  m_dlg.m_Edit.StreamIn(m_pos.m_PelagonData.m_Pages, FALSE);
  // The variables come from the parser, so the page must be calculated before they can be listed.
  m_dlg.CalculatePage();
  CStringArray lines, names;
  // The two arrays run in parallel: lines[k] is the menu text of a variable and names[k] the name
  // that is inserted for it.
  m_pos.m_Parser.ListVariables(lines, names);
  ASSERT_GE(lines.GetSize(), 1);

  m_dlg.m_Edit.SetSel(0, 1);
  Button(m_dlg.m_wndToolBar1, 11503);  // bold on
  std::vector<std::string> shown;
  {
    // Returning 0 chooses no command, so the menu can be looked at without changing the page.
    MenuAnswer look([&shown](HMENU menu, HWND) {
      shown = ListMenuItems(menu);
      return 0u;
    });
    m_dlg.ShowContextMenu(10, 10);
  }
  auto has = [&shown](const std::string& item) { return std::find(shown.begin(), shown.end(), item) != shown.end(); };
  EXPECT_TRUE(has("Kopieren"));
  EXPECT_TRUE(has("Einfügen \\Übernahmeprotokoll"));
  EXPECT_TRUE(has("Wertübernahme\\Einzelwert direkt übernehmen"));
  // One entry per variable, the first "/" of its line opening a sub-menu.
  for (int k = 0; k < lines.GetSize(); ++k) {
    std::string line(lines[k]);
    const auto slash = line.find('/');
    if (slash != std::string::npos)
      line[slash] = '\\';
    EXPECT_TRUE(has("Wertübernahme\\" + line)) << line;
  }
  // The chosen variable's name goes in at the selection.
  m_dlg.m_Edit.SetSel(0, 0);
  std::string first(lines[0]);
  if (first.find('/') != std::string::npos)
    first[first.find('/')] = '\\';
  {
    MenuChoice choice("Wertübernahme\\" + first);
    m_dlg.ShowContextMenu(10, 10);
  }
  // rfind with position 0 tests for a beginning: the name must stand directly before the unchanged
  // "a = 2".
  EXPECT_EQ(Text().rfind(std::string(names[0]) + "a = 2", 0), 0u) << Text();
  // The bold entry is checked from the selection's state.
  m_dlg.m_Edit.SetSel(0, 1);
  UINT checked = 0;
  {
    MenuAnswer look([&checked](HMENU menu, HWND) {
      const UINT id = FindMenuCommand(menu, "Formatierung\\Fett");
      HMENU sub = 0;
      // Finds the sub-menu holding the bold entry by comparing command ids, because the check mark
      // is read from the menu that contains the entry. If none is found, checked stays 0 and the
      // test fails.
      for (int i = 0; i < GetMenuItemCount(menu); ++i)
        if (GetSubMenu(menu, i) && FindMenuCommand(GetSubMenu(menu, i), "Fett") == id)
          sub = GetSubMenu(menu, i);
      checked = sub ? GetMenuState(sub, id, MF_BYCOMMAND) & MF_CHECKED : 0;
      return 0u;
    });
    m_dlg.ShowContextMenu(10, 10);
  }
  EXPECT_TRUE(checked);
}

// Two values with the command shown hidden: two rows of five cells, widths 4422 + 2268 + 397 +
// 1134 + 850 = 9071 twips (16 cm); backslashes of the command doubled for the RTF text.
TEST_F(EditorDialog, TakeOverProtocolRowsAndTheirHiddenCommands)
{
  CArray<ImpVal, const ImpVal&> values;
  values.Add(Value("Pos1\\Auflager\\A", "Pos1_A", "kN"));
  values.Add(Value("Pos2\\B", "Pos2_B", "kN/m"));
  CArray<int, int> widths;
  CStringArray texts;
  // The last two inputs say whether the whole protocol is hidden and whether the command is
  // included. Here the protocol is visible with its command.
  CPelagonSubDlg::BuildTakeOverProtocol(values, 0, 1, widths, texts);
  ASSERT_EQ(widths.GetSize(), 5);
  const int expectedWidths[5] = {4422, 2268, 397, 1134, 850};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(widths[i], expectedWidths[i]);
  ASSERT_EQ(texts.GetSize(), 10);
  // Only the command stands between \v and \v0, so the readable path stays visible in the same
  // cell.
  EXPECT_EQ(texts[0], "Pos1 - Auflager - A\\v $C_LT(\"Pos1\\\\Auflager\\\\A\",\"Pos1_A\")\\v0 ");
  // The colour opened here is closed by \cf0 in the row's fifth cell; the cells of a row therefore
  // depend on each other and on their order.
  EXPECT_EQ(texts[1], "\\cf2 Pos1_A");
  EXPECT_EQ(texts[2], "==");
  EXPECT_EQ(texts[3], "\\qr #.##");
  EXPECT_EQ(texts[4], "\\qr [kN]\\cf0 ");
  EXPECT_EQ(texts[5], "Pos2 - B\\v $C_LT(\"Pos2\\\\B\",\"Pos2_B\")\\v0 ");
  EXPECT_EQ(texts[9], "\\qr [kN/m]\\cf0 ");
  // Hidden as a whole: the command is not hidden on its own; without the command, none.
  CPelagonSubDlg::BuildTakeOverProtocol(values, 1, 1, widths, texts);
  // A \v0 after the command would end the hiding of the whole table at its first row, so the
  // command carries no switches of its own here. The arrays are refilled by each call, so index 0
  // is again the first cell.
  EXPECT_EQ(texts[0], "Pos1 - Auflager - A$C_LT(\"Pos1\\\\Auflager\\\\A\",\"Pos1_A\")");
  CPelagonSubDlg::BuildTakeOverProtocol(values, 0, 0, widths, texts);
  EXPECT_EQ(texts[0], "Pos1 - Auflager - A");
}

TEST_F(EditorDialog, TakeOverProtocolInThePage)
{
  MessageBoxRecorder boxes;
  // Without imported values the user gets a message and the page stays empty.
  m_dlg.InsertTakeOverProtocol();
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Es sind keine Lastübernahmen in der aktuellen Position vorhanden!"});
  EXPECT_EQ(Text(), "");

  AddImportedValueToVarDef(&m_pos, Value("Pos1\\Auflager\\A", "Pos1_A", "kN"));
  AddImportedValueToVarDef(&m_pos, Value("Pos1\\Auflager\\B", "Pos1_B", "kN"));
  // The protocol options come from the registry, so they are set before the insertion.
  GetRegSettings().SetIntValue("Pelagon", "ltHide", 1);
  GetRegSettings().SetIntValue("Pelagon", "ltCmd", 1);
  m_dlg.InsertTakeOverProtocol();
  const std::string text = Text();
  EXPECT_EQ(text.rfind("/*", 0), 0u) << text;
  EXPECT_NE(text.find("*/"), std::string::npos) << text;
  EXPECT_NE(text.find("Pos1_A"), std::string::npos);
  EXPECT_NE(text.find("Pos1_B"), std::string::npos);
  // The page text has single backslashes again, since reading the RTF undoes the doubling.
  EXPECT_NE(text.find("$C_LT(\"Pos1\\Auflager\\B\",\"Pos1_B\")"), std::string::npos) << text;
}

TEST_F(EditorDialog, MaterialTableOfOneActiveValueHasOneRow)
{
  CPelagonMatGrid::CImportItemArray items;
  CPelagonMatGrid::CImportItem e;
  e.name = "E-Modul";
  e.variable = "E";
  e.value = "1100.00";
  // The array holds its own copy, so the second item is made by changing name and variable; value
  // and unit stay those of the first.
  e.unit = "kN/cm²";
  items.Add(e);
  e.name = "Rohdichte";
  e.variable = "rho";
  items.Add(e);
  items[0].active = 1;
  // -1 is no possible row count, so the 1 below must have been written by the call.
  int rows = -1;
  CArray<int, int> widths;
  CStringArray texts;
  CPelagonSubDlg::BuildMaterialTable("C24", items, rows, widths, texts);
  EXPECT_EQ(rows, 1);
  ASSERT_EQ(texts.GetSize(), 5);
  // A single row has no title row above it, so the material's name is put in front of the
  // property.
  EXPECT_EQ(texts[0], "C24 - E-Modul");
  EXPECT_EQ(texts[1], "\\cf2 E");
  EXPECT_EQ(texts[2], "=");
  EXPECT_EQ(texts[3], "\\qr 1100.00");
  EXPECT_EQ(texts[4], "\\qr [kN/cm²]\\cf0 ");
  ASSERT_EQ(widths.GetSize(), 5);
  EXPECT_EQ(widths[0], 4535);
  EXPECT_EQ(widths[4], 1304);
  // Two active values: a title row in bold and a row each.
  items[1].active = 1;
  CPelagonSubDlg::BuildMaterialTable("C24", items, rows, widths, texts);
  // One title row and two value rows give 3. At five cells a row, the first value row starts at
  // index 5.
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(texts[0], "\\b C24\\b0");
  EXPECT_EQ(texts[5], "E-Modul");
  items[0].active = items[1].active = 0;
  CPelagonSubDlg::BuildMaterialTable("C24", items, rows, widths, texts);
  // With nothing active there is no title row either, and the cells of the previous call are
  // cleared.
  EXPECT_EQ(rows, 0);
  EXPECT_EQ(texts.GetSize(), 0);
}

TEST_F(EditorDialog, BuildingBlockGoesIntoACopyOfTheTemplate)
{
  MessageBoxRecorder boxes;
  // Nothing is selected yet, so the call ends with the message.
  m_dlg.SaveAsBuildingBlock();
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Bitte zunächst den gewünschten Bereich markieren!"});

  Type("Baustein vor Rest");
  // Characters 0 to 7 are "Baustein"; " vor Rest" stays outside and must not reach the saved
  // block.
  m_dlg.m_Edit.SetSel(0, 8);
  const std::string target = m_dir / "block.vkx";
  DialogAnswererScope answer(ChooseFileAnswer(target));
  m_dlg.SaveAsBuildingBlock();
  const int doc = TRELM_OpenDoc(target.c_str());
  ASSERT_NE(doc, 0);
  const int pelagon = TRELM_GetHandleByPath(doc, "input\\Pelagon");
  ASSERT_NE(pelagon, 0);
  const int n = TRELM_GetBinDataLength(pelagon, "rtfData");
  // The length is asked for first, because GetBinData fills a buffer the caller has to provide.
  std::string rtf(static_cast<size_t>(n), '\0');
  TRELM_GetBinData(pelagon, "rtfData", rtf.data());
  EXPECT_EQ(rtf.rfind("{\\rtf", 0), 0u);
  EXPECT_NE(rtf.find("Baustein"), std::string::npos);
  EXPECT_EQ(rtf.find("Rest"), std::string::npos);
  TRELM_CloseDoc(doc);
  // The page itself was saved first, whole.
  EXPECT_NE(PageText(m_pos.m_PelagonData.m_Pages).find("Rest"), std::string::npos);
}

TEST_F(EditorDialog, ImportOfAFileWithoutEditorPageInsertsNothing)
{
  const int doc = TRELM_CreateDoc((m_dir / "leer.vkx").c_str());
  // The file is readable and has an "input" element but no "Pelagon" below it, so the import gets
  // past opening and finds no page.
  TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
  ASSERT_TRUE(TRELM_SaveDoc(doc));
  TRELM_CloseDoc(doc);
  // An import that pasted without having found a page would bring this text into the editor.
  SetClipboardText("fremder Text");
  DialogAnswererScope answer(ChooseFileAnswer(m_dir / "leer.vkx"));
  m_dlg.ImportDocument(0);
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(GetClipboardText(), "fremder Text");
}

TEST_F(EditorDialog, ImportOfAnEditorPagePastesIt)
{
  const int doc = TRELM_CreateDoc((m_dir / "seite.vkx").c_str());
  const int input = TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
  const int pelagon = TRELM_AddChildElement(input, "Pelagon");
  const std::string page = FormulaPage({"Importiert = 1"});
  // The size includes the terminating zero, hence the + 1.
  TRELM_SetBinData(pelagon, "rtfData", static_cast<int>(page.size() + 1), page.c_str(), 1);
  ASSERT_TRUE(TRELM_SaveDoc(doc));
  TRELM_CloseDoc(doc);
  DialogAnswererScope answer(ChooseFileAnswer(m_dir / "seite.vkx"));
  m_dlg.ImportDocument(0);
  EXPECT_NE(Text().find("Importiert = 1"), std::string::npos) << Text();
}

// The palette follows the editor; once cancelled it stays away when the editor comes back.
TEST_F(EditorDialog, SymbolDialogIsShownAndHiddenWithTheEditor)
{
  AfxSimulateKey('S', FALSE, FALSE, TRUE);
  ASSERT_NE(m_dlg.m_pSymbolDlg, nullptr);
  CWnd& symbols = *m_dlg.m_pSymbolDlg;
  EXPECT_TRUE(symbols.IsWindowVisible());
  EXPECT_EQ(m_dlg.m_bSymbolDlgShown, 1);
  // Hiding through the editor is not a cancel: the palette must come back with the editor. After
  // the cancel below, m_bSymbolDlgShown is 0 and the same hide and show leaves it away.
  m_dlg.ShowWindow(SW_HIDE);
  EXPECT_FALSE(symbols.IsWindowVisible());
  m_dlg.ShowWindow(SW_SHOW);
  EXPECT_TRUE(symbols.IsWindowVisible());
  symbols.SendMessage(WM_COMMAND, IDCANCEL);
  EXPECT_EQ(m_dlg.m_bSymbolDlgShown, 0);
  m_dlg.ShowWindow(SW_HIDE);
  m_dlg.ShowWindow(SW_SHOW);
  EXPECT_FALSE(symbols.IsWindowVisible());
}

TEST_F(EditorDialog, AutoTextEntriesInsertTheirText)
{
  // There is no catalogue entry yet; an unknown path gives an empty text and no error.
  EXPECT_EQ(m_dlg.GetAutoText("Einfügen \\AutoText\\Gruß\\Ende"), "");
  // Never gets a window: listing the entries and looking up their texts work on the dialog object
  // alone.
  CPelagonSubDlg other;
  // The catalogue lies below the installation folder and not in the test's own folder, so it has
  // to be removed at the end or later tests would find the entry.
  const std::string path = std::string(GetInstallRootDir()) + "/Vorlagen/autoText.dat";
  const int doc = TRELM_CreateDoc(path.c_str());
  const int cat = TRELM_AddChildElement(TRELM_GetRootElement(doc), "cat");
  TRELM_SetString(cat, "sCat", "Gruß");
  const int item = TRELM_AddChildElement(cat, "item");
  TRELM_SetString(item, "title", "Ende");
  TRELM_SetString(item, "text", "Mit freundlichen Grüßen");
  ASSERT_TRUE(TRELM_SaveDoc(doc));
  TRELM_CloseDoc(doc);
  CStringArray entries;
  other.ListAutoTextEntries(entries);
  ASSERT_EQ(entries.GetSize(), 1);
  // The entry is the complete menu path, prefix, category and title, and the same string is the
  // key for GetAutoText.
  EXPECT_EQ(entries[0], "Einfügen \\AutoText\\Gruß\\Ende");
  EXPECT_EQ(other.GetAutoText(entries[0]), "Mit freundlichen Grüßen");
  EXPECT_EQ(other.GetAutoText("Einfügen \\AutoText\\Gruß\\Anfang"), "");
  {
    // The dialog on the page opens the catalogue on first use, so it sees the entry too.
    MenuChoice choice("Einfügen \\AutoText\\Gruß\\Ende");
    m_dlg.ShowContextMenu(10, 10);
  }
  std::filesystem::remove(path);
  EXPECT_EQ(Text(), "Mit freundlichen Grüßen");
}

// A right click on the page opens the context menu at the cursor; its page-break entry inserts
// the marker.
TEST_F(EditorDialog, RightClickOpensTheContextMenu)
{
  std::vector<std::string> shown;
  {
    MenuAnswer answer([&shown](HMENU menu, HWND) {
      shown = ListMenuItems(menu);
      // Returns the command found, so the one click both opens the menu and runs the entry.
      return FindMenuCommand(menu, "Einfügen \\Seitenumbruch");
    });
    ASSERT_TRUE(AfxSimulateClick(&m_dlg.m_Edit, CPoint(40, 40), TRUE));
  }
  EXPECT_FALSE(shown.empty());
  // The page was empty, so the marker is the whole text; the break is inserted as ordinary
  // characters.
  EXPECT_EQ(Text(), "[Seitenumbruch]");
}
