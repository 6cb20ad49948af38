/*
 * Drives a real grid window with simulated keys, text and clicks, then checks cell contents, focus
 * and the callbacks that arrive. Each test gets a fresh parent window and a grid of 4 rows by 3
 * columns, whose first row and column are fixed, so data cells run from (1, 1) to (3, 2). The grid
 * subclass logs its callbacks as strings, and the parent can turn finished edits down. Several
 * tests build on the focus cell and cell states left by their earlier steps, so the order of the
 * steps matters.
 */
#include "GridCellCheck.h"
#include "GridCellCombo.h"
#include "GridCtrl.h"
#include "GridDropTarget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class CHookGrid : public CGridCtrl {
 public:
  // Callbacks in the order they came, as text such as "combo 2,2 2" for cell (2, 2) and index 2.
  // Tests clear it just before the step they want to check.
  std::vector<std::string> hooks;

  void OnCheckChanged(int r, int c) override { hooks.push_back("check " + Cell(r, c)); }
  void OnComboSelected(int r, int c, int i) override { hooks.push_back("combo " + Cell(r, c) + " " + std::to_string(i)); }
  void OnCellClicked(int r, int c) override { hooks.push_back("clicked " + Cell(r, c)); }
  void OnKeyNavigated(int r, int c, UINT vk) override {
    hooks.push_back("key " + Cell(r, c) + " " + std::to_string(vk));
  }

 private:
  static std::string Cell(int r, int c) { return std::to_string(r) + "," + std::to_string(c); }
};

// A parent that may refuse finished edits.
class CGridParent : public CWnd {
 public:
  BOOL refuse = FALSE;

 protected:
  // A result of -1 makes the grid's OnEndEdit restore the old text; 0 accepts the new one.
  afx_msg void OnEndLabelEdit(NMHDR*, LRESULT* result) { *result = refuse ? -1 : 0; }
  DECLARE_MESSAGE_MAP()
};

// The 50 must match the control id that SetUp gives the grid, or the notice never reaches the
// handler.
BEGIN_MESSAGE_MAP(CGridParent, CWnd)
  ON_NOTIFY(GVN_ENDLABELEDIT, 50, OnEndLabelEdit)
END_MESSAGE_MAP()

class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0));
    ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 300), &parent, 50));
    grid.SetRowCount(4);
    grid.SetColumnCount(3);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    // Fixed widths keep the pixel positions in the tests predictable: the columns start at 0, 80
    // and 160.
    for (int c = 0; c < 3; ++c) grid.SetColumnWidth(c, 80);
  }

  CPoint CentreOf(int r, int c) {
    CRect rc;
    grid.GetCellRect(r, c, &rc);
    return rc.CenterPoint();
  }

  CGridParent parent;
  CHookGrid grid;
};
}  // namespace

TEST_F(GridTest, CellsKnowTheirPlace) {
  // Rows are the default height: text 13 + 2 × margin 2 + 2 = 19 pixels.
  EXPECT_EQ(grid.GetRowHeight(1), 19);
  CRect rc;
  ASSERT_TRUE(grid.GetCellRect(2, 1, &rc));
  // Column 1 spans 80 to 160, and row 2 starts below two rows of 19 pixels, so it spans 38 to 57.
  EXPECT_EQ(rc, CRect(80, 38, 160, 57));
  EXPECT_EQ(grid.GetCellFromPt(CPoint(85, 40)), CCellID(2, 1));
  // The cells cover only 240 by 76 pixels, so this point is inside the window but on no cell.
  EXPECT_FALSE(grid.GetCellFromPt(CPoint(390, 290)).IsValid());
  EXPECT_TRUE(grid.GetCell(0, 1)->IsFixedRow());
  EXPECT_FALSE(grid.GetCell(1, 1)->IsFixed());
  EXPECT_EQ(grid.GetFixedRowHeight(), 19);
}

TEST_F(GridTest, TypingEditsTheFocusCellAndEnterMovesOn) {
  grid.SetEnterKeyAction(VK_DOWN);
  grid.SetFocus();
  grid.SetFocusCell(1, 1);
  // "(" is also the code of the Down key: as the first typed character it is text all the same.
  AfxSimulateText("(a+1)");
  ASSERT_NE(grid.GetInPlaceEditor(), nullptr);
  AfxSimulateKey(VK_RETURN);
  EXPECT_EQ(grid.GetItemText(1, 1), "(a+1)");
  EXPECT_TRUE(grid.GetItemState(1, 1) & GVIS_MODIFIED);
  // Enter stands for Down here: the cell below is the focus cell and is edited.
  EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1));
  EXPECT_EQ(grid.GetEditingCell(), CCellID(2, 1));
  // Escape closes the second editor without a move, unlike the Enter before it.
  AfxSimulateKey(VK_ESCAPE);
  EXPECT_FALSE(grid.GetEditingCell().IsValid());
  EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1));
}

TEST_F(GridTest, EscapePutsTheOldTextBackAndTheParentMayRefuse) {
  grid.SetItemText(1, 1, "alt");
  grid.SetFocus();
  grid.SetFocusCell(1, 1);
  AfxSimulateText("neu");
  AfxSimulateKey(VK_ESCAPE);
  EXPECT_EQ(grid.GetItemText(1, 1), "alt");
  // From here the parent answers -1, so "neu" is stored for a moment and then replaced by "alt".
  parent.refuse = TRUE;
  AfxSimulateText("neu");
  grid.EndEditing();
  EXPECT_EQ(grid.GetItemText(1, 1), "alt");
  EXPECT_EQ(CWnd::GetFocus(), &grid);
}

TEST_F(GridTest, ArrowsWrapAndSkipCellsThatCannotTakeTheFocus) {
  grid.SetFocus();
  grid.SetFocusCell(1, 2);
  AfxSimulateKey(VK_RIGHT);  // past the last column: first data column of the next row
  EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1));
  grid.SetFocusCell(3, 1);
  AfxSimulateKey(VK_DOWN);  // past the last row: first data row
  EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 1));
  // Down from (1, 1) must now pass over (2, 1) and stop at (3, 1).
  grid.SetItemState(2, 1, GVIS_READONLY);
  AfxSimulateKey(VK_DOWN);
  EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 1));
  grid.SetRowHeight(1, 0);  // a hidden row is skipped as well
  // The column's only other shown cell cannot take the focus: the second walk takes it anyway.
  AfxSimulateKey(VK_DOWN);
  EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1));
  // 40 is the value of VK_DOWN.
  EXPECT_EQ(grid.hooks.back(), "key 2,1 40");
}

TEST_F(GridTest, WhenNoCellCanTakeTheFocusTheArrowsMoveAllTheSame) {
  for (int r = 1; r < 4; ++r)
    for (int c = 1; c < 3; ++c) grid.SetItemState(r, c, GVIS_READONLY);
  grid.SetFocus();
  grid.SetFocusCell(1, 1);
  // The first walk in NextCell finds no cell to stop at; the second asks only that the cell is
  // shown and takes (1, 2).
  AfxSimulateKey(VK_RIGHT);
  EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 2));
}

TEST_F(GridTest, CheckCellsToggleByClickAndSpaceUnlessDisabled) {
  ASSERT_TRUE(grid.SetCellType(1, 1, RUNTIME_CLASS(CGridCellCheck)));
  auto* check = dynamic_cast<CGridCellCheck*>(grid.GetCell(1, 1));
  ASSERT_NE(check, nullptr);
  CRect rc;
  grid.GetCellRect(1, 1, &rc);
  const CRect box = CGridCellCheck::CheckBoxRect(rc, check->GetMargin());
  grid.hooks.clear();
  ASSERT_TRUE(AfxSimulateClick(&grid, box.CenterPoint()));
  EXPECT_TRUE(check->GetCheck());
  EXPECT_EQ(grid.hooks.back(), "check 1,1");
  // This click hits the same cell but not the box, so the check must stay as it is.
  AfxSimulateClick(&grid, CPoint(rc.left + 1, rc.bottom - 2));  // outside the box
  EXPECT_TRUE(check->GetCheck());
  AfxSimulateKey(VK_SPACE);
  EXPECT_FALSE(check->GetCheck());
  // The cell keeps the focus when it is disabled, so the space key still reaches it and has to be
  // ignored there.
  check->SetDisabled(TRUE);
  grid.hooks.clear();
  AfxSimulateKey(VK_SPACE);
  AfxSimulateClick(&grid, box.CenterPoint());
  EXPECT_FALSE(check->GetCheck());
  EXPECT_TRUE(std::find(grid.hooks.begin(), grid.hooks.end(), "check 1,1") == grid.hooks.end());
  EXPECT_FALSE(check->CanTakeFocus());
}

TEST_F(GridTest, OneClickOpensTheListOfAComboCellAndTheChoiceIsReported) {
  grid.SetOneClickEdit(TRUE);
  ASSERT_TRUE(grid.SetCellType(2, 2, RUNTIME_CLASS(CGridCellCombo)));
  auto* combo = dynamic_cast<CGridCellCombo*>(grid.GetCell(2, 2));
  CStringArray items;
  items.Add("C24");
  items.Add("GL24h");
  items.Add("GL28h");
  combo->SetOptions(items);
  combo->SetStyle(CBS_DROPDOWNLIST);
  // The first press only focuses the cell; the release then repeats the click, and that one opens
  // the editor.
  AfxSimulateClick(&grid, CentreOf(2, 2));
  CWnd* editor = grid.GetInPlaceEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(static_cast<CComboBox*>(editor)->GetDroppedState());
  grid.hooks.clear();
  ASSERT_TRUE(ChooseComboItem(editor->m_hWnd, 2));
  EXPECT_EQ(grid.GetItemText(2, 2), "GL28h");
  ASSERT_FALSE(grid.hooks.empty());
  // Index 2 is "GL28h", the third item. The log was cleared after the list opened, so this must be
  // the first callback caused by the choice.
  EXPECT_EQ(grid.hooks.front(), "combo 2,2 2");
  EXPECT_EQ(grid.GetInPlaceEditor(), nullptr);
  AfxPumpMessages();  // the editor's window goes
}

TEST_F(GridTest, ReplacingACellKeepsWhatItShows) {
  grid.SetItemText(3, 2, "Sparren");
  grid.SetItemBkColour(3, 2, RGB(224, 224, 224));
  grid.SetItemState(3, 2, GVIS_READONLY);
  ASSERT_TRUE(grid.SetCellType(3, 2, RUNTIME_CLASS(CGridCellCheck)));
  EXPECT_TRUE(grid.GetCell(3, 2)->IsKindOf(RUNTIME_CLASS(CGridCellCheck)));
  EXPECT_EQ(grid.GetItemText(3, 2), "Sparren");
  EXPECT_EQ(grid.GetItemBkColour(3, 2), RGB(224, 224, 224));
  EXPECT_TRUE(grid.GetItemState(3, 2) & GVIS_READONLY);
  // Row 9 and column 9 lie outside the grid, so the call must fail.
  EXPECT_FALSE(grid.SetCellType(9, 9, RUNTIME_CLASS(CGridCell)));
}

TEST_F(GridTest, CopyAndPasteGoThroughTheClipboard) {
  grid.SetItemText(1, 1, "1");
  grid.SetItemText(1, 2, "2");
  grid.SetSelectedRange(1, 1, 1, 2);
  grid.SetFocus();
  grid.SetFocusCell(1, 1);
  AfxSimulateKey('C', FALSE, TRUE);
  EXPECT_EQ(GetClipboardText(), "1\t2");
  // The paste starts at the focus cell, so its two fields land in (3, 1) and (3, 2), although the
  // selection was made in row 1.
  grid.SetFocusCell(3, 1);
  AfxSimulateKey('V', FALSE, TRUE);
  EXPECT_EQ(grid.GetItemText(3, 1), "1");
  EXPECT_EQ(grid.GetItemText(3, 2), "2");
  CGridDropTarget drop;
  drop.Register(&grid);
  // The drop starts at the cell under the point, not at the focus cell, so "y" lands one column to
  // the right in (2, 2).
  EXPECT_TRUE(drop.OnDrop("x\ty", CentreOf(2, 1)));
  EXPECT_EQ(grid.GetItemText(2, 2), "y");
  // A header cell is not editable and therefore offers no drop.
  EXPECT_EQ(drop.OnDragOver(CentreOf(0, 1)), static_cast<DWORD>(DROPEFFECT_NONE));
}
