#include "CPelagonSubDlg.h"

#include "CBaseData.h"
#include "CRegSettings.h"
#include "editor_test_support.h"
#include "toolbox_numeric.h"

#include <trelm.h>
#include <winapi_layer.h>

#include <memory>
#include <string>

namespace {

using namespace editor_test;

class CPagePos : public CBaseData
{
public:
  bool CheckPlausibilityClassic(CStringArray&, int) override { return true; }
};

class MenuChoice
{
public:
  explicit MenuChoice(std::string path)
    : m_old(SetPopupMenuChooser([path](HMENU menu, HWND) { return FindMenuCommand(menu, path.c_str()); }))
  {
  }
  ~MenuChoice() { SetPopupMenuChooser(std::move(m_old)); }

private:
  PopupMenuChooser m_old;
};

// The editor dialog as the tab shows it: a child of a visible host window, with the editor data
// of a position whose folder is the current folder.
class EditorDialog : public EditorTest
{
protected:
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
  bool Button(CToolBar& bar, UINT id)
  {
    CRect rc;
    bar.GetItemRect(bar.CommandToIndex(id), &rc);
    return AfxSimulateClick(&bar, rc.CenterPoint());
  }
  PARAFORMAT2 Para()
  {
    PARAFORMAT2 pf{};
    pf.cbSize = sizeof(pf);
    m_dlg.m_Edit.GetParaFormat(pf);
    return pf;
  }
  CHARFORMAT2 Chars()
  {
    CHARFORMAT2 cf{};
    cf.cbSize = sizeof(cf);
    m_dlg.m_Edit.GetSelectionCharFormat(cf);
    return cf;
  }

  std::filesystem::path m_old = std::filesystem::current_path();
  CPagePos m_pos;
  CWnd m_host;
  CPelagonSubDlg m_dlg;
};

}  // namespace

// ---- Page exchange

TEST_F(EditorDialog, TheEmptyFlagFollowsThePage)
{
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
  for (int buffers : {0, 2}) {
    Type("alt");
    RtfBufferList& pages = m_pos.m_PelagonData.m_Pages;
    pages.RemoveAll();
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
  SetClipboardText("meine Zwischenablage");
  SetPage(m_pos.m_PelagonData.m_Pages, FormulaPage({"a = 2", "a * 3 = #.##"}));
  m_pos.m_PelagonData.m_bRecalcPending = 1;
  m_dlg.ExchangeDocument(0);
  EXPECT_EQ(m_pos.m_PelagonData.m_bRecalcPending, 0);
  EXPECT_EQ(GetClipboardText(), "meine Zwischenablage");
  EXPECT_NE(Text().find("a * 3 = 6.00"), std::string::npos) << Text();
  EXPECT_NE(PageText(m_pos.m_PelagonData.m_Pages).find("6.00"), std::string::npos);
}

// F5 calculates; the take-over command of the page becomes an imported value refreshed from its
// source position in the folder (A = 12.5 kN there).
TEST_F(EditorDialog, F5CalculatesThePageAndRegistersItsTakeOvers)
{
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

  SetPage(m_pos.m_PelagonData.m_Pages,
          std::string(kHeader) + "$C_LT(\"Pos1\\\\Auflager\\\\A\",\"A\")\\par\r\n" + FormulaLine("b = 4") +
            FormulaLine("b * 2 = #.##") + "}\r\n");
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
  m_dlg.m_Edit.SetZoomPercent(80);
  m_dlg.m_Edit.SetRect(CRect(0, 0, 650, 400));
  ASSERT_TRUE(ChooseComboItem(zoom.m_hWnd, 0));
  EXPECT_EQ(m_dlg.m_Edit.GetZoomPercent(), 100);
  // An entry below 11 % changes nothing.
  ChooseComboItem(zoom.m_hWnd, 1);
  EXPECT_EQ(m_dlg.m_Edit.GetZoomPercent(), 50);
  zoom.SetCurSel(zoom.AddString("10 %"));
  m_dlg.ApplyZoom();
  EXPECT_EQ(m_dlg.m_Edit.GetZoomPercent(), 50);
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
  MenuChoice choice("(a, b, c, d, ...)");
  Button(m_dlg.m_wndToolBar2, 11531);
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
  const CString old = LoadResourceString(11538);
  SetResourceString(11538, CString(std::string(100, 'x').c_str()));
  EXPECT_EQ(std::string(m_dlg.m_wndToolBar1.GetButtonToolTip(11538)), std::string(79, 'x'));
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
  EXPECT_EQ(m_dlg.m_bEmbedded, 1);
  EXPECT_FALSE(m_dlg.m_wndToolBar2.IsButtonEnabled(40044));
  EXPECT_FALSE(m_dlg.m_btnBitmap.IsWindowVisible());
  EXPECT_TRUE(m_dlg.m_wndToolBar2.IsButtonEnabled(11547));
}
