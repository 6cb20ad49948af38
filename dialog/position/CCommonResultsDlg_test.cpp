/*
 * Runs the results page as a child of a test host dialog and checks what reaches the tree, the
 * list, the edit fields and the data model. The fixture links a counting data model and a table
 * list, which a test fills before calling FillTree. From there the selection passes through
 * FillList to the visible contents, the tip routine and m_nSelResult. Redraws and calculations
 * show up in counters, tips in a recorded list of file names. The last test uses a page without
 * window or links.
 */
#include "CCommonResultsDlg.h"

#include "CBaseData.h"
#include "CProgDB.h"
#include "dialog_test_support.h"
#include "host_tip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Data model that counts the page's requests instead of drawing or calculating, so a test can tell
// exactly how often each one was made.
class CCountingPos : public CBaseData
{
public:
  bool CheckPlausibilityClassic(CStringArray&, int) override { return true; }
  void RefreshPreview(CWnd*) override { ++previews; }
  void RefreshSketch2D(CWnd*) override { ++sketches2D; }
  void RefreshSketch3D(CWnd*) override { ++sketches3D; }
  void PrepareResultDocument() override { ++prepared; }
  void CalculateAndShow() override
  {
    ++shown;
    m_nSelResult = 99;  // what a calculation may leave behind
  }
  int previews = 0, sketches2D = 0, sketches3D = 0, prepared = 0, shown = 0;
};

std::vector<std::string> g_tips;
void RecordTip(LPCTSTR file) { g_tips.push_back(file); }

class ResultsPage : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(host.Open());
    page.SetData(&pos);
    page.SetResultTables(&list);
    ASSERT_TRUE(page.Create(CCommonResultsDlg::IDD, &host));
    g_tips.clear();
    SetShowRtfTipRoutine(&RecordTip);
  }
  void TearDown() override
  {
    // The tip routine is set outside the page, so it is taken back here; otherwise later tests
    // would go on recording into g_tips.
    SetShowRtfTipRoutine(nullptr);
    page.DestroyWindow();
    host.DestroyWindow();
  }
  CString EditText(int id)
  {
    CString text;
    page.GetDlgItemText(id, text);
    return text;
  }
  // Reads the control's own style bit. Unlike IsWindowVisible, this does not depend on whether the
  // parent windows are shown.
  bool Visible(int id) { return (page.GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }

  CTestHostDlg host;
  CCountingPos pos;
  ResultTableList list;
  // Declared last and so destroyed first, while the data model and the table list it points to
  // still exist.
  CCommonResultsDlg page;
};

TEST_F(ResultsPage, EntriesArePlacedByTheirPathAndTheFirstFillsTheList)
{
  list.tables = {{1, "A", "a.rtf", 163, 0, {{"Az", "4,33", "kN/m"}, {"Ax", "3,75", "kN/m"}}},
                 {2, "A\\B", "b.rtf", 163, 1, {}}};
  page.FillTree(1);
  ASSERT_EQ(page.m_Tree.GetCount(), 2);
  // The path "A\B" hangs the second table under item 0 and leaves only its last part as the text.
  EXPECT_EQ(page.m_Tree.GetItem(1).parent, 0);
  EXPECT_EQ(page.m_Tree.GetItem(1).text, "B");
  EXPECT_TRUE(page.m_Tree.GetState(0).bBold);
  EXPECT_TRUE(page.m_Tree.GetState(0).bExpanded);
  // Expansion and bold type go to top-level entries; the child is visible because its own bVisible
  // is 1.
  EXPECT_FALSE(page.m_Tree.GetState(1).bBold);
  EXPECT_TRUE(page.m_Tree.GetState(1).bVisible);
  EXPECT_EQ(page.m_Tree.GetItem(0).image, GetProgDB().GetModuleIconIndex(163));

  EXPECT_EQ(page.m_Tree.GetSelectedItem(), 0);
  // The first row has three cells, hence three columns, the third with a blank header.
  ASSERT_EQ(page.m_List.columns.size(), 3u);
  EXPECT_EQ(page.m_List.columns[0].strHeader, "Größe");
  EXPECT_EQ(page.m_List.columns[1].strHeader, "Wert");
  EXPECT_EQ(page.m_List.columns[2].strHeader, " ");
  EXPECT_EQ(page.m_List.columns[0].nWidth, 170);
  EXPECT_EQ(page.m_List.columns[2].nWidth, 150);
  ASSERT_EQ(page.m_List.rows.size(), 2u);
  EXPECT_EQ(page.m_List.rows[1].cells[1], "3,75");
  EXPECT_EQ(page.m_List.rows[0].nImage, GetProgDB().GetModuleIconIndex(519));
  EXPECT_EQ(EditText(CCommonResultsDlg::IDC_NAME), "A");
  EXPECT_EQ(g_tips, std::vector<std::string>{"a.rtf"});
  EXPECT_EQ(pos.m_nSelResult, 1);

  page.SelectTreeItem(1);  // an entry without rows
  // The columns of table 1 must go as well, since a table without rows defines none.
  EXPECT_TRUE(page.m_List.columns.empty());
  EXPECT_TRUE(page.m_List.rows.empty());
  EXPECT_EQ(EditText(CCommonResultsDlg::IDC_NAME), "A\\B");
}

TEST_F(ResultsPage, TheMessageShowsAsLinesAndAnEmptyOneIsHidden)
{
  list.tables = {{1, "A", "", 0, 0, {{"x", "1"}}}};
  list.strMessage = "x{\\par \\pard}y";
  page.FillTree(0);
  // The paragraph mark becomes a CR LF, so "x" and "y" stand on separate lines.
  EXPECT_EQ(EditText(CCommonResultsDlg::IDC_MESSAGE), "x\r\ny");
  EXPECT_TRUE(Visible(CCommonResultsDlg::IDC_MESSAGE));
  list.strMessage = "";
  page.FillTree(0);
  EXPECT_FALSE(Visible(CCommonResultsDlg::IDC_MESSAGE));
  EXPECT_EQ(NormaliseResultMessage("a\r\nb\nc"), "a\r\nb\r\nc");
}

TEST_F(ResultsPage, TheSelectionRedrawsThePreviewOnlyWhenAskedTo)
{
  list.tables = {{1, "A", "", 0, 0, {}}, {2, "B", "", 0, 0, {}}};
  page.FillTree(0);
  // FillTree has already selected table 1, but refreshing is still off, so the id was stored
  // without a redraw.
  EXPECT_EQ(pos.previews, 0);
  page.SetRefreshPreview(1);
  page.SelectTreeItem(1);
  EXPECT_EQ(pos.m_nSelResult, 2);
  EXPECT_EQ(pos.previews, 1);
  EXPECT_EQ(pos.sketches2D, 1);
  EXPECT_EQ(pos.sketches3D, 1);
  page.SelectTreeItem(1);  // the same result: nothing to redraw
  EXPECT_EQ(pos.previews, 1);
}

// Without a preview the page still drops the earlier tables: they belong to no calculation now.
TEST_F(ResultsPage, NoResultsLeaveNoEarlierTableWithOrWithoutTheResultControl)
{
  CStatic control;
  for (CWnd* resultControl : {static_cast<CWnd*>(nullptr), static_cast<CWnd*>(&control)}) {
    // Each pass fills the page anew, so the emptiness checked below comes from ShowNoResults and
    // not from the pass before.
    list.strMessage = "alt";
    list.tables = {{1, "A", "", 0, 0, {{"Az", "4,33"}}}};
    page.FillTree(0);
    ASSERT_EQ(page.m_List.rows.size(), 1u);
    page.SetResultControl(resultControl);
    page.ShowNoResults();
    ASSERT_EQ(page.m_Tree.GetCount(), 1);
    EXPECT_EQ(page.m_Tree.GetItem(0).text, "Keine Rechenergebnisse");
    EXPECT_TRUE(page.m_List.rows.empty());
    EXPECT_TRUE(page.m_List.columns.empty());
    EXPECT_EQ(EditText(CCommonResultsDlg::IDC_NAME), "");
    // The linked list still holds "alt"; ShowNoResults clears and hides the field without touching
    // the list.
    EXPECT_FALSE(Visible(CCommonResultsDlg::IDC_MESSAGE));
  }
}

TEST_F(ResultsPage, TheResultDocumentKeepsTheSelection)
{
  list.tables = {{1, "A", "", 0, 0, {}}, {2, "B", "", 0, 0, {}}};
  page.FillTree(0);
  page.SetRefreshPreview(1);
  page.SelectTreeItem(1);
  // The selection above has already caused a redraw, so the count is compared with this value.
  const int redraws = pos.previews;
  // Sent as the button's click notification, so the message map entry is tested along with the
  // handler.
  page.SendMessage(WM_COMMAND, MAKEWPARAM(CCommonResultsDlg::IDC_RESULTDOC, BN_CLICKED),
                   static_cast<LPARAM>(page.GetDlgItem(CCommonResultsDlg::IDC_RESULTDOC)->m_hWnd));
  EXPECT_EQ(pos.prepared, 1);
  EXPECT_EQ(pos.shown, 1);
  EXPECT_EQ(page.m_Tree.GetSelectedItem(), 1);
  // CalculateAndShow left 99 here; the handler has put back the id selected before, with a single
  // redraw.
  EXPECT_EQ(pos.m_nSelResult, 2);
  EXPECT_EQ(pos.m_nShownDrawing, -1);
  EXPECT_EQ(pos.previews, redraws + 1);
  EXPECT_EQ(EditText(CCommonResultsDlg::IDC_RESULTDOC), "Ergebnisdokument erzeugen");
}

TEST_F(ResultsPage, ConnectionFilesShowOrHideTheirButton)
{
  // The template creates this button hidden, before any call to SetConnectionFiles.
  EXPECT_FALSE(Visible(CCommonResultsDlg::IDC_CONNECTIONS));
  page.SetConnectionFiles(1, {"/p/a.TirskL.vkx", "/p/a.TirskR.vkx"});
  EXPECT_TRUE(Visible(CCommonResultsDlg::IDC_CONNECTIONS));
  EXPECT_EQ(page.GetConnectionFiles().size(), 2u);
  page.SetConnectionFiles(0, {});
  EXPECT_FALSE(Visible(CCommonResultsDlg::IDC_CONNECTIONS));
}

// With no table list linked, both calls return at their first check, so a page that was never
// created as a window can take them.
TEST(ResultsPageAlone, WithoutATableListNothingIsFilled)
{
  CCommonResultsDlg page;
  page.FillTree(1);
  page.FillList();
  EXPECT_EQ(page.m_Tree.GetCount(), 0);
}

}  // namespace
