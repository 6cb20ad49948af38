// The table dialog: its drawing of a table, the changes by mouse, buttons and menu, templates and
// the editor's two table commands.
#include "CPelagonGridDlg.h"

#include "CPelagonSubData.h"
#include "PlavoxControl.h"
#include "PlavoxEvents.h"
#include "PlavoxRender.h"
#include "editor_dialog_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace editor_dialog_test;
using Row = COleRichEditCtrl::CRtfTableRow;

// A row of the borders given, each cell holding its text ("a", "b", …) unless blank.
Row MakeRow(const std::vector<int>& borders, const std::string& prefix = "")
{
  Row row;
  row.m_nCells = static_cast<int>(borders.size());
  for (std::size_t j = 0; j < borders.size(); ++j)
  {
    row.m_arrBorders.Add(borders[j]);
    row.m_arrCells.Add((" " + prefix + std::string(1, static_cast<char>('a' + j))).c_str());
  }
  row.m_strProperties = "\\trgaph28";
  return row;
}

void SetRows(CPelagonGridDlg& dlg, const std::vector<int>& borders, int nRows)
{
  dlg.m_arrRows.RemoveAll();
  for (int r = 0; r < nRows; ++r)
    dlg.m_arrRows.Add(MakeRow(borders, std::to_string(r)));
  dlg.m_nColumns = static_cast<int>(borders.size());
  dlg.m_nRows = nRows;
}

std::vector<int> Borders(const CPelagonGridDlg& dlg, int row = 0)
{
  std::vector<int> v;
  for (int j = 0; j < dlg.m_arrRows[row].m_arrBorders.GetSize(); ++j)
    v.push_back(dlg.m_arrRows[row].m_arrBorders[j]);
  return v;
}


}  // namespace

// The editor's table defaults: 7 columns of 2835, 850, 283, 2948, 397, 964, 737 twips, so the
// borders run 2835, 3685, 3968, 6916, 7313, 8277, 9014.
TEST_F(EditorDialog, BorderCasesOfCountsWidthsDragsAndColumns)
{
  const std::vector<int> defaults = {2835, 3685, 3968, 6916, 7313, 8277, 9014};
  struct Case
  {
    const char* what;
    std::vector<int> borders;
    std::function<void(CPelagonGridDlg&)> change;
    std::vector<int> expected;   // the first row's borders after the change
    const char* message;         // the one message box, or none
  };
  const Case cases[] = {
    // two more columns, 1 cm each: 1 / 2.54 * 1440 + 0.5 = 567.4 -> 567, 2 cm -> 1134.4 -> 1134
    {"2 columns added", defaults, [](CPelagonGridDlg& d) { d.m_nColumns = 9; d.ApplyCounts(); },
     {2835, 3685, 3968, 6916, 7313, 8277, 9014, 9581, 10148}, nullptr},
    // 16 cm = 16 / 2.54 * 1440 + 0.5 = 9071.4 -> 9071 twips; every border b * 9071 / 9014, cut:
    // 2835 * 9071 / 9014 = 2852.93, 3685 -> 3708.30, 3968 -> 3993.09, 6916 -> 6959.73,
    // 7313 -> 7359.24, 8277 -> 8329.34, 9014 -> 9071
    {"mode 0 to 16 cm", defaults, [](CPelagonGridDlg& d) { d.m_dTotalWidth = 16.0; d.m_nWidthMode = 0; d.ChangeTotalWidth(); },
     {2852, 3708, 3993, 6959, 7359, 8329, 9071}, nullptr},
    // 10 cm = 5669.8 -> 5669 twips; the difference 5669 - 6620 = -951 leaves the first column
    // 1000 - 951 = 49 twips: refused; from 1001 it leaves 50: every border moves by -951
    {"mode 1 leaving 49 twips", {1000, 6620}, [](CPelagonGridDlg& d) { d.m_dTotalWidth = 10.0; d.m_nWidthMode = 1; d.ChangeTotalWidth(); },
     {1000, 6620}, "Die erste Spalte ist zu schmal für die gewünschte Änderung"},
    {"mode 1 leaving 50 twips", {1001, 6620}, [](CPelagonGridDlg& d) { d.m_dTotalWidth = 10.0; d.m_nWidthMode = 1; d.ChangeTotalWidth(); },
     {50, 5669}, nullptr},
    // mode 2: only the last border moves, to 5669, which keeps 5669 - 5620 = 49 (refused) or 50
    {"mode 2 leaving 49 twips", {1000, 5620, 6620}, [](CPelagonGridDlg& d) { d.m_dTotalWidth = 10.0; d.m_nWidthMode = 2; d.ChangeTotalWidth(); },
     {1000, 5620, 6620}, "Die letzte Spalte ist zu schmal für die gewünschte Änderung"},
    {"mode 2 leaving 50 twips", {1000, 5619, 6620}, [](CPelagonGridDlg& d) { d.m_dTotalWidth = 10.0; d.m_nWidthMode = 2; d.ChangeTotalWidth(); },
     {1000, 5619, 5669}, nullptr},
    // one column, compared with the left edge: 0.1 cm = 57.2 -> 57 twips, at least 50: taken;
    // 0.09 cm = 51.5 -> 51 twips is 0.0899 cm, not above 0.1 cm: nothing changes
    {"one column mode 2 to 0.1 cm", {3000}, [](CPelagonGridDlg& d) { d.m_dTotalWidth = 0.1; d.m_nWidthMode = 2; d.ChangeTotalWidth(); },
     {57}, nullptr},
    {"one column mode 2 to 0.09 cm", {3000}, [](CPelagonGridDlg& d) { d.m_dTotalWidth = 0.09; d.m_nWidthMode = 2; d.ChangeTotalWidth(); },
     {3000}, nullptr},
    // drags of inner borders (objects n + 1 … 2n - 1, here 4 and 5 for 3 columns); dx in cm is
    // converted as dx / 2.54 * 1440 + 0.5, cut towards zero:
    // -1.8 cm -> -1019.97 -> -1019: border 0 at -19, left of 0: ignored
    {"first border left of 0", {1000, 3000, 5000}, [](CPelagonGridDlg& d) { d.m_nSelected = 4; EXPECT_FALSE(d.MoveSelectedBorder(-1.8)); },
     {1000, 3000, 5000}, nullptr},
    // 2000 twips = 3.52778 cm -> 2000.5 -> 2000: exactly onto border 1: accepted
    {"first border onto the second", {1000, 3000, 5000}, [](CPelagonGridDlg& d) { d.m_nSelected = 4; EXPECT_TRUE(d.MoveSelectedBorder(2000 * 2.54 / 1440)); },
     {3000, 3000, 5000}, nullptr},
    // 2001 twips: 3001 > 3000: ignored
    {"first border past the second", {1000, 3000, 5000}, [](CPelagonGridDlg& d) { d.m_nSelected = 4; EXPECT_FALSE(d.MoveSelectedBorder(2001 * 2.54 / 1440)); },
     {1000, 3000, 5000}, nullptr},
    // -3.6 cm -> -2040.4 -> -2040: border 1 at 960, left of border 0: ignored
    {"second border past the first", {1000, 3000, 5000}, [](CPelagonGridDlg& d) { d.m_nSelected = 5; EXPECT_FALSE(d.MoveSelectedBorder(-3.6)); },
     {1000, 3000, 5000}, nullptr},
    // a column (object 2) does not move
    {"a column is not dragged", {1000, 3000, 5000}, [](CPelagonGridDlg& d) { d.m_nSelected = 2; EXPECT_FALSE(d.MoveSelectedBorder(1.0)); },
     {1000, 3000, 5000}, nullptr},
    // column 1 of 3 deleted: its border goes, the next column reaches from 0 to 3000
    {"delete column 1 of 3", {1000, 3000, 5000}, [](CPelagonGridDlg& d) { d.m_nSelected = 1; d.OnGraphCommand(1001); },
     {3000, 5000}, nullptr},
    // the last column deleted narrows the table
    {"delete the last column", {1000, 3000, 5000}, [](CPelagonGridDlg& d) { d.m_nSelected = 3; d.OnGraphCommand(1003); },
     {1000, 3000}, nullptr},
    // column 2 is 3000 - 2000 = 1000 wide: a new border at 3000 - 1000 / 2 = 2500
    {"insert left", {2000, 3000, 5000}, [](CPelagonGridDlg& d) { d.m_nSelected = 2; d.OnGraphCommand(2002); },
     {2000, 2500, 3000, 5000}, nullptr},
    {"insert right", {2000, 3000, 5000}, [](CPelagonGridDlg& d) { d.m_nSelected = 2; d.OnGraphCommand(3002); },
     {2000, 2500, 3000, 5000}, nullptr},
    // column 1 is as wide as its border: 2000 / 2 = 1000
    {"insert left of the first", {2000, 3000}, [](CPelagonGridDlg& d) { d.m_nSelected = 1; d.OnGraphCommand(2001); },
     {1000, 2000, 3000}, nullptr},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    MessageBoxRecorder boxes;
    CPelagonGridDlg dlg;
    SetRows(dlg, c.borders, 2);
    c.change(dlg);
    EXPECT_EQ(Borders(dlg, 0), c.expected);
    EXPECT_EQ(Borders(dlg, 1), c.expected);  // every row changes alike
    EXPECT_EQ(dlg.m_arrRows[0].m_nCells, static_cast<int>(c.expected.size()));
    EXPECT_EQ(dlg.m_arrRows[0].m_arrCells.GetSize(), static_cast<INT_PTR>(c.expected.size()));
    if (c.message)
    {
      ASSERT_EQ(boxes.Texts().size(), 1u);
      EXPECT_EQ(boxes.Texts()[0], c.message);
    }
    else
      EXPECT_TRUE(boxes.Texts().empty());
  }
}

TEST_F(EditorDialog, ColumnChangesKeepTheCellTexts)
{
  CPelagonGridDlg dlg;
  SetRows(dlg, {1000, 3000, 5000}, 1);
  dlg.m_nSelected = 1;
  dlg.OnGraphCommand(1001);  // " 0a" goes, " 0b" now spans 0 … 3000
  ASSERT_EQ(dlg.m_arrRows[0].m_arrCells.GetSize(), 2);
  EXPECT_EQ(dlg.m_arrRows[0].m_arrCells[0], " 0b");
  dlg.m_nSelected = 1;
  dlg.OnGraphCommand(2001);  // a blank cell left of " 0b"
  EXPECT_EQ(dlg.m_arrRows[0].m_arrCells[0], " ");
  EXPECT_EQ(dlg.m_arrRows[0].m_arrCells[1], " 0b");
  dlg.m_nSelected = 1;
  dlg.OnGraphCommand(3001);  // an empty cell right of it
  EXPECT_EQ(dlg.m_arrRows[0].m_arrCells[1], "");
  EXPECT_EQ(dlg.m_arrRows[0].m_arrCells[2], " 0b");
  // the one column of a row stays
  SetRows(dlg, {3000}, 1);
  dlg.m_nSelected = 1;
  dlg.OnGraphCommand(1001);
  EXPECT_EQ(Borders(dlg), std::vector<int>({3000}));
}

TEST_F(EditorDialog, NowChangeAppendsBlankRowsAndBringsRemovedRowsBack)
{
  CPelagonGridDlg dlg;
  SetRows(dlg, {1000, 2000}, 2);
  dlg.m_arrRows[0].m_nStart = 10;
  dlg.m_arrRows[0].m_nEnd = 20;
  dlg.m_nRows = 4;
  dlg.ApplyCounts();
  ASSERT_EQ(dlg.m_arrRows.GetSize(), 4);
  for (int r = 2; r < 4; ++r)
  {
    EXPECT_EQ(dlg.m_arrRows[r].m_arrCells[0], " ");
    EXPECT_EQ(dlg.m_arrRows[r].m_arrCells[1], " ");
    EXPECT_EQ(dlg.m_arrRows[r].m_nStart, -1);
    EXPECT_EQ(Borders(dlg, r), std::vector<int>({1000, 2000}));
  }
  EXPECT_EQ(dlg.m_nRows, 4);

  SetRows(dlg, {1000, 2000}, 2);
  dlg.m_nRows = 1;
  dlg.ApplyCounts();
  EXPECT_EQ(dlg.m_arrRows.GetSize(), 2);
  EXPECT_TRUE(dlg.m_arrRows[1].m_bDeleted);
  EXPECT_EQ(dlg.m_nRows, 1);  // the drawing counts the leading rows that stay
  dlg.m_nRows = 3;
  dlg.ApplyCounts();
  ASSERT_EQ(dlg.m_arrRows.GetSize(), 3);
  EXPECT_FALSE(dlg.m_arrRows[1].m_bDeleted);
  EXPECT_EQ(dlg.m_arrRows[1].m_arrCells[0], " 1a");  // the removed row comes back with its text
  EXPECT_EQ(dlg.m_arrRows[2].m_arrCells[0], " ");
}

TEST_F(EditorDialog, TheDrawingNamesColumnsBordersAndFrame)
{
  CPelagonGridDlg dlg;
  SetRows(dlg, {1000, 3000, 9071}, 2);
  dlg.DrawTable();
  const CPlavoxModel2D& model = dlg.m_Graph.Model();
  std::set<long> ids;
  for (const PlavoxItem2D& item : model.Items())
    ids.insert(item.objectId);
  // 3 columns: 1 … 3 the columns, 4 and 5 the inner borders, 6 … 9 the frame, 10 the row lines
  EXPECT_EQ(ids, std::set<long>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  for (long id : ids)
    EXPECT_EQ(PlavoxIsMovable2D(model, id), id == 4 || id == 5) << id;
  // 9071 twips = 9071 / 1440 * 2.54 = 16.0005 cm
  EXPECT_EQ(dlg.m_strLabel, "Aktuell: 16.0 cm ändern auf:");
  // a selected column is marked and offers its menu
  dlg.SelectObject(2);
  ASSERT_EQ(model.MenuItems().size(), 3u);
  EXPECT_EQ(model.MenuItems()[0].command, 1002);
  EXPECT_EQ(model.MenuItems()[1].command, 2002);
  EXPECT_EQ(model.MenuItems()[2].command, 3002);
  // without rows nothing is drawn
  dlg.m_arrRows.RemoveAll();
  dlg.DrawTable();
  EXPECT_TRUE(model.Items().empty());
}

TEST_F(EditorDialog, TheMouseSelectsAndDragsABorderInTheModalDialog)
{
  std::vector<int> after;
  Answer<CPelagonGridDlg> answer([&](CPelagonGridDlg& d) -> INT_PTR {
    CPlavox2D& g = d.m_Graph;
    PlavoxPoint at;
    EXPECT_TRUE(PlavoxObjectPixel2D(g.Model(), 4, at));
    const PlavoxView2D view = PlavoxViewOf2D(g.Model());
    // to the right by 1 cm of the drawing
    const PlavoxPoint to = view.ToDevice({view.ToDrawing(at).x + 1.0, view.ToDrawing(at).y});
    g.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(static_cast<int>(at.x), static_cast<int>(at.y)));
    EXPECT_EQ(d.m_nSelected, 4);
    g.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(static_cast<int>(to.x), static_cast<int>(to.y)));
    after = Borders(d);
    return IDCANCEL;
  });
  CPelagonGridDlg dlg;
  SetRows(dlg, {1000, 3000, 5000}, 2);
  dlg.DoModal();
  ASSERT_EQ(after.size(), 3u);
  // 1 cm is 567 twips; whole pixels make it a few twips more or less
  EXPECT_NEAR(after[0], 1000 + 567, 30);
  EXPECT_EQ(after[1], 3000);
}

TEST_F(EditorDialog, TheControlsChangeTheWidthAndATemplateLoadsBack)
{
  const std::string path = m_dir / "breit.ttp";
  {
    // through the controls: 16 cm in mode "Letzte Spalte ändern", then saved as a template
    Answer<CDialog> answer([&](CDialog& d) -> INT_PTR {
      if (auto* f = dynamic_cast<CFileDialog*>(&d))
        return Choose(path)(*f);
      d.SetDlgItemText(CPelagonGridDlg::IDC_TOTAL_WIDTH, "16");
      d.GetDlgItem(CPelagonGridDlg::IDC_WIDTH_MODE)->SendMessage(CB_SETCURSEL, 2);
      Click(d, CPelagonGridDlg::IDC_CHANGE_WIDTH);
      Click(d, CPelagonGridDlg::IDC_SAVE_TEMPLATE);
      return IDOK;
    });
    CPelagonGridDlg dlg;
    SetRows(dlg, {1000, 3000}, 3);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Borders(dlg), std::vector<int>({1000, 9071}));
  }
  const int doc = TRELM_OpenDoc(path.c_str());
  ASSERT_NE(doc, 0);
  const int table = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "table");
  ASSERT_NE(table, 0);
  CTableProp prop;
  prop.Read(table);
  TRELM_CloseDoc(doc);
  EXPECT_EQ(prop.nCol, 2);
  EXPECT_EQ(prop.nRow, 3);
  EXPECT_EQ(prop.nWidth, 9071);
  ASSERT_EQ(prop.colWidths.GetSize(), 2);
  EXPECT_EQ(prop.colWidths[0], 1000);
  EXPECT_EQ(prop.colWidths[1], 8071);

  {
    // loaded into a table of other counts: the same counts and widths, rows not added
    Answer<CDialog> answer([&](CDialog& d) -> INT_PTR {
      if (auto* f = dynamic_cast<CFileDialog*>(&d))
        return Choose(path)(*f);
      Click(d, CPelagonGridDlg::IDC_LOAD_TEMPLATE);
      return IDOK;
    });
    CPelagonGridDlg dlg;
    SetRows(dlg, {500, 1000, 1500, 2000}, 1);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Borders(dlg), std::vector<int>({1000, 9071}));
    EXPECT_EQ(dlg.m_nColumns, 2);
    EXPECT_EQ(dlg.m_nRows, 1);
    EXPECT_EQ(dlg.m_arrRows.GetSize(), 1);
  }
  {
    // saving over it asks, and "no" leaves it as it was
    MessageBoxRecorder boxes({IDNO});
    Answer<CDialog> answer([&](CDialog& d) -> INT_PTR {
      if (auto* f = dynamic_cast<CFileDialog*>(&d))
        return Choose(path)(*f);
      Click(d, CPelagonGridDlg::IDC_SAVE_TEMPLATE);
      return IDOK;
    });
    CPelagonGridDlg dlg;
    SetRows(dlg, {500}, 1);
    dlg.DoModal();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Die angegebene Datei existiert bereits. Überschreiben?");
    const int again = TRELM_OpenDoc(path.c_str());
    EXPECT_EQ(TRELM_GetInt(TRELM_FindFirstChild(TRELM_GetRootElement(again), "table"), "nCol"), 2);
    TRELM_CloseDoc(again);
  }
}

TEST_F(EditorDialog, TheEditorCommandsInsertAndChangeTables)
{
  Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 vor nach\\par}");
  m_ctrl.SetSel(4, 4);
  CTableProp defaults;
  defaults.nCol = 2;
  defaults.nRow = 1;
  defaults.colWidths.RemoveAll();
  defaults.colWidths.Add(1000);
  defaults.colWidths.Add(2000);
  {
    Answer<CPelagonGridDlg> answer([](CPelagonGridDlg& d) -> INT_PTR {
      d.SetDlgItemText(CPelagonGridDlg::IDC_ROWS, "3");
      d.SetDlgItemText(CPelagonGridDlg::IDC_COLUMNS, "3");
      Click(d, CPelagonGridDlg::IDC_APPLY_COUNTS);
      return IDOK;
    });
    ASSERT_TRUE(CPelagonGridDlg::InsertNewTable(m_ctrl, defaults, &m_host));
  }
  // the defaults take the counts and the widths 1000, 2000 and 1 cm = 567
  EXPECT_EQ(defaults.nCol, 3);
  EXPECT_EQ(defaults.nRow, 3);
  ASSERT_EQ(defaults.colWidths.GetSize(), 3);
  EXPECT_EQ(defaults.colWidths[2], 567);
  COleRichEditCtrl::CRtfTableRowArray rows;
  ASSERT_EQ(COleRichEditCtrl::ParseTableRows(Out().c_str(), rows), 3) << Out();
  EXPECT_EQ(rows[2].m_arrBorders[2], 3567);

  // the rows of the selection changed: the second row dropped
  m_ctrl.SetSel(0, -1);
  {
    Answer<CPelagonGridDlg> answer([](CPelagonGridDlg& d) -> INT_PTR {
      d.SetDlgItemText(CPelagonGridDlg::IDC_ROWS, "2");
      Click(d, CPelagonGridDlg::IDC_APPLY_COUNTS);
      return IDOK;
    });
    ASSERT_TRUE(CPelagonGridDlg::ChangeSelectedTable(m_ctrl, &m_host));
  }
  EXPECT_EQ(COleRichEditCtrl::ParseTableRows(Out().c_str(), rows), 2) << Out();
  EXPECT_NE(Text().find("vor"), std::string::npos);
  EXPECT_NE(Text().find("nach"), std::string::npos);

  // a cancelled dialog changes nothing
  const std::string before = Out();
  m_ctrl.SetSel(0, -1);
  {
    Answer<CPelagonGridDlg> answer([](CPelagonGridDlg&) -> INT_PTR { return IDCANCEL; });
    EXPECT_FALSE(CPelagonGridDlg::ChangeSelectedTable(m_ctrl, &m_host));
  }
  EXPECT_EQ(Out(), before);
}

TEST_F(EditorDialog, SelectionsWithoutATableOrWithANestedOneAreRefused)
{
  // through the control: a selection without rows
  Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 nur Text\\par}");
  m_ctrl.SetSel(0, -1);
  const std::string before = Out();
  {
    MessageBoxRecorder boxes;
    Answer<CPelagonGridDlg> answer([](CPelagonGridDlg&) -> INT_PTR { return IDOK; });
    EXPECT_FALSE(CPelagonGridDlg::ChangeSelectedTable(m_ctrl, &m_host));
    EXPECT_EQ(answer.calls, 0);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Bitte zunächst die zu ändernde Tabelle markieren.");
  }
  EXPECT_EQ(Out(), before);
  // the control reads a nested table as text of its outer cell, so a nested one reaches the
  // command only as a text
  CString nested = "{\\rtf1\\trowd\\cellx1000\\pard\\intbl a\\nestcell\\cell\\row\\par}";
  const CString kept = nested;
  MessageBoxRecorder boxes;
  Answer<CPelagonGridDlg> answer([](CPelagonGridDlg&) -> INT_PTR { return IDOK; });
  EXPECT_FALSE(CPelagonGridDlg::ChangeTableText(nested, &m_host));
  EXPECT_EQ(answer.calls, 0);
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], "Verschachtelte Tabellen bitte in MS-WORD bearbeiten.");
  EXPECT_EQ(nested, kept);
}

TEST_F(EditorDialog, WriteBackGoesFromTheLastRowToTheFirst)
{
  // two rows of a text; the first rebuilt wider, the second deleted, a new one appended
  const CString text = "{X\\trowd\\cellx100\\pard\\intbl a\\cell\\row Y\\trowd\\cellx100\\pard\\intbl b\\cell\\row\\par}";
  COleRichEditCtrl::CRtfTableRowArray rows;
  ASSERT_EQ(COleRichEditCtrl::ParseTableRows(text, rows), 2);
  rows[0].m_arrBorders[0] = 200;
  rows[1].m_bDeleted = 1;
  Row added = rows[0];
  added.m_nStart = added.m_nEnd = -1;
  added.m_arrCells[0] = " c";
  rows.Add(added);
  CString changed = text;
  CPelagonGridDlg::WriteBackRows(rows, changed, FALSE);
  EXPECT_EQ(changed, "{X\\trowd\\cellx200\\pard\\intbl a\\cell\\row Y\\par\\trowd\\cellx200\\pard\\intbl c\\cell\\row}");
  CString built = text;
  CPelagonGridDlg::WriteBackRows(rows, built, TRUE);
  EXPECT_EQ(built, "{X\\trowd\\cellx200\\pard\\intbl a\\cell\\row Y\\trowd\\cellx200\\pard\\intbl c\\cell\\row\\par}");
}
