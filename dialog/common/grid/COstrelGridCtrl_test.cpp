/*
 * Plays a user working in the grid: typing, tabbing, clicking and drawing, with the grid in a
 * dialog among other controls. Each test prepares its cells, sends keys or clicks through the
 * simulated input, and then compares the cell's text, value, focus or colours with what is
 * expected. Calls of the grid's handlers are read from its log. In the shared fixture the cells
 * that can be focused lie in rows 1 to 4 and columns 1 to 3, which explains the corners used for
 * wrapping and tabbing.
 */
#include "COstrelGridCtrl.h"

#include "CDouble.h"
#include "CGridCellButton.h"
#include "COstrelGridCellRadio.h"
#include "COstrelParser.h"
#include "GridCellCheck.h"
#include "grid_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>
#include <unistd.h>

using namespace gridtest;

namespace
{
// Exposes the key of the cell map.
class CKeyGrid : public COstrelGridCtrl
{
public:
  // Makes the key function callable from the test without an object.
  static UINT KeyOf(int r, int c) { return Key(r, c); }
};
}

TEST(COstrelGridKey, RowInTheUpperAndColumnInTheLowerSixteenBits)
{
  // 3 × 65536 + 2 = 196610
  EXPECT_EQ(CKeyGrid::KeyOf(3, 2), 196610u);
  // From row 32768 on the key passes INT_MAX; unsigned, it stays exact.
  EXPECT_EQ(CKeyGrid::KeyOf(32768, 1), 2147483649u);
  // 65535 × 65536 + 65535 is the largest 32-bit unsigned number, so the highest row and column
  // still fit.
  EXPECT_EQ(CKeyGrid::KeyOf(65535, 65535), 4294967295u);
  // Each pair is the end of one row and the start of the next, where keys would clash first:
  // 2147483648 and 2147483647 here, 65535 and 65536 in the next line.
  EXPECT_NE(CKeyGrid::KeyOf(32768, 0), CKeyGrid::KeyOf(32767, 65535));
  EXPECT_NE(CKeyGrid::KeyOf(0, 65535), CKeyGrid::KeyOf(1, 0));
  EXPECT_NE(CKeyGrid::KeyOf(65535, 0), CKeyGrid::KeyOf(65534, 65535));
}

TEST_F(GridFixture, ANumberTypedWithADecimalCommaIsShownWithItsUnitAndReadBack)
{
  grid.DefineCell(1, 1, COstrelGridCtrl::typeDouble, "%.1lf cm");
  grid.SetCellDouble(1, 1, 1.0);
  EXPECT_EQ(grid.GetItemText(1, 1), "1.0 cm");
  grid.SetFocusCell(1, 1);
  // The comma must be read as a decimal point; the cell then shows the number with a point and its
  // unit.
  AfxSimulateText("2,5");
  AfxSimulateKey(VK_RETURN);
  EXPECT_EQ(grid.GetItemText(1, 1), "2.5 cm");
  EXPECT_DOUBLE_EQ(grid.GetCellDouble(1, 1), 2.5);
  // The 2 is the number of typeDouble, passed to CheckCell when the entry is taken over.
  EXPECT_TRUE(grid.Logged("checkcell 1,1 2"));
  // Enter stands for Tab after set-up: the next cell is edited now.
  EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 2));
}

TEST_F(GridFixture, EditingANumberShowsItWithoutItsUnit)
{
  grid.DefineCell(1, 1, COstrelGridCtrl::typeDouble, "%.1lf cm");
  // 1.25 is exact in binary and lies halfway between 1.2 and 1.3; the format rounds it to the even
  // digit, 1.2. The editor starts from that shown text, so it does not bring back the second
  // decimal.
  grid.SetCellDouble(1, 1, 1.25);
  grid.SetFocusCell(1, 1);
  AfxSimulateKey(VK_F2);
  CWnd* editor = grid.GetInPlaceEditor();
  ASSERT_NE(editor, nullptr);
  CString text;
  editor->GetWindowText(text);
  EXPECT_EQ(text, "1.2"); // the cell showed "1.2 cm"; %lg of 1.2 is "1.2"
}

// Follows one cell from formula to plain number to empty text. The underline marks a value that is
// not plain, and the cell keeps the formula beside its result.
TEST_F(GridFixture, AFormulaCellEvaluatesAgainstItsTableAndIsUnderlined)
{
  COstrelParser table;
  table.SetVariable("a", "Sparrenabstand", "m", 2.0);
  grid.DefineCell(1, 2, COstrelGridCtrl::typeValue, "%.2lf");
  // The value carries the table with it; without it the name "a" typed below could not be looked
  // up.
  grid.SetCellCDouble(1, 2, CDouble(0.0, &table));
  grid.SetFocusCell(1, 2);
  AfxSimulateText("a+1");
  AfxSimulateKey(VK_RETURN);
  // a is 2.0, so "a+1" gives 3, shown with two decimals.
  EXPECT_EQ(grid.GetItemText(1, 2), "3.00");
  const CDouble value = grid.GetCellCDouble(1, 2);
  EXPECT_FALSE(value.IsPlain());
  EXPECT_DOUBLE_EQ(value.GetValue(), 3.0);
  EXPECT_TRUE(grid.GetItemFont(1, 2)->lfUnderline);
  // Editing it again shows the formula.
  grid.SetFocusCell(1, 2);
  AfxSimulateKey(VK_F2);
  CString text;
  grid.GetInPlaceEditor()->GetWindowText(text);
  EXPECT_EQ(text, "a+1");
  AfxSimulateKey(VK_ESCAPE);
  // A plain number takes the underline away; an empty text is a plain 0.
  grid.SetCellCDouble(1, 2, CDouble(4.5));
  EXPECT_FALSE(grid.GetItemFont(1, 2)->lfUnderline);
  grid.SetFocusCell(1, 2);
  AfxSimulateKey(VK_F2);
  // One press for each character of 4.5.
  AfxSimulateKey(VK_BACK);
  AfxSimulateKey(VK_BACK);
  AfxSimulateKey(VK_BACK);
  AfxSimulateKey(VK_RETURN);
  // The cell shows nothing rather than 0.00, though its value reads as 0.
  EXPECT_EQ(grid.GetItemText(1, 2), "");
  EXPECT_TRUE(grid.GetCellCDouble(1, 2).IsPlain());
  EXPECT_DOUBLE_EQ(grid.GetCellCDouble(1, 2).GetValue(), 0.0);
}

TEST_F(GridFixture, TabOnTheLastFocusableCellLeavesForTheNextControlWithAText)
{
  grid.SetCellEnabled(4, 3, false); // cannot take the focus: (4, 2) is the last that can
  CCellID last;
  // Tab leaves the grid from this cell, so it is checked before the keys are sent.
  ASSERT_TRUE(grid.GetLastFocusableCell(last, true));
  EXPECT_EQ(last, CCellID(4, 2));
  grid.SetFocusCell(4, 1);
  AfxSimulateKey(VK_TAB);
  EXPECT_EQ(Focus(), &grid); // not the last one yet
  EXPECT_EQ(grid.GetFocusCell(), CCellID(4, 2));
  AfxSimulateKey(VK_TAB);
  // The edit field without a text is passed over.
  ASSERT_NE(Focus(), nullptr);
  EXPECT_EQ(Focus()->GetDlgCtrlID(), IDOK);
  // Leaving by Tab also takes away the focus cell and the row mark.
  EXPECT_FALSE(grid.GetFocusCell().IsValid());
  EXPECT_EQ(grid.GetMarkedRow(), -1);
}

TEST_F(GridFixture, TabAndShiftTabIntoTheGridFocusItsFirstAndLastFocusableCells)
{
  grid.SetCellEnabled(1, 1, false);
  grid.SetCellEnabled(4, 3, false);
  // Tab from the control before the grid enters at the first cell that can take the focus, which
  // is (1, 2) as (1, 1) is disabled.
  dlg.GetDlgItem(IDC_BEFORE)->SetFocus();
  AfxSimulateKey(VK_TAB);
  EXPECT_EQ(Focus(), &grid);
  EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 2));
  dlg.GetDlgItem(IDC_EMPTY)->SetFocus();
  // With TRUE the key is sent as Shift+Tab, so the grid is entered from behind and starts at its
  // last focusable cell.
  AfxSimulateKey(VK_TAB, TRUE);
  EXPECT_EQ(Focus(), &grid);
  EXPECT_EQ(grid.GetFocusCell(), CCellID(4, 2));
  // Inside the grid Tab moves on, skipping the cell that cannot take the focus.
  grid.SetFocusCell(1, 3);
  AfxSimulateKey(VK_TAB);
  EXPECT_EQ(grid.GetFocusCell(), CCellID(2, 1));
}

TEST_F(GridWithoutOk, TabStaysInTheGridWhenNoOtherControlShowsAText)
{
  // Controls without a text are passed over by Tab. With this one emptied and no OK button there
  // is nowhere to go, so Tab wraps from the last cell to the first.
  dlg.SetDlgItemText(IDC_BEFORE, "");
  grid.SetFocusCell(4, 3);
  AfxSimulateKey(VK_TAB);
  EXPECT_EQ(Focus(), &grid);
  EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 1));
}

TEST_F(GridFixture, ArrowsWrapAroundTheDataCells)
{
  grid.SetFocusCell(4, 2);
  AfxSimulateKey(VK_DOWN);
  // Down from the last row stays in its column and goes to the first data row, not to the heading
  // row 0.
  EXPECT_EQ(grid.GetFocusCell(), CCellID(1, 2));
  grid.SetFocusCell(2, 3);
  AfxSimulateKey(VK_RIGHT);
  // Right from the last column goes on in the next row, at the first data column.
  EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 1));
}

// Four background colours are told apart: light grey for cells that cannot be edited, a greyer
// blue for such cells in the marked row, a brighter blue for editable cells in the marked row, and
// the default for buttons.
TEST_F(GridFixture, MarkedRowsAndDisabledCellsGetTheirColours)
{
  grid.SetCellType(2, 1, COstrelGridCtrl::typeCheck);
  grid.SetCellType(2, 3, COstrelGridCtrl::typeButton);
  grid.SetCellEnabled(2, 2, false);
  EXPECT_EQ(grid.GetItemBkColour(2, 2), RGB(224, 224, 224));
  EXPECT_EQ(grid.GetItemFgColour(2, 2), RGB(128, 128, 128));
  EXPECT_TRUE(grid.IsCellReadOnly(2, 2));
  EXPECT_FALSE(grid.IsCellReadOnly(2, 1)); // an enabled check cell
  grid.SetMarkRowOnClick(true);
  ASSERT_TRUE(ClickCell(grid, 2, 1));
  EXPECT_EQ(grid.GetMarkedRow(), 2);
  EXPECT_EQ(grid.GetItemBkColour(2, 1), RGB(120, 160, 200)); // a check cell is read-only
  EXPECT_EQ(grid.GetItemBkColour(2, 2), RGB(120, 160, 200));
  EXPECT_EQ(grid.GetItemBkColour(2, 3), static_cast<COLORREF>(CLR_DEFAULT)); // buttons keep theirs
  // Moving the focus cell moves the mark too, so row 2 must go back to its unmarked colours.
  grid.SetFocusCell(3, 1);
  EXPECT_EQ(grid.GetMarkedRow(), 3);
  EXPECT_EQ(grid.GetItemBkColour(3, 2), RGB(128, 192, 255));
  // An enabled check cell is not reported as read-only above, yet it is coloured like the cells
  // that cannot be edited.
  EXPECT_EQ(grid.GetItemBkColour(2, 1), RGB(224, 224, 224));
  EXPECT_EQ(grid.GetItemBkColour(2, 2), RGB(224, 224, 224));
  EXPECT_EQ(grid.GetCellType(2, 1), COstrelGridCtrl::typeCheck);
}

// A disabled check cell must keep its state and report nothing, for the key as well as for the
// mouse. The second half repeats the key on the enabled cell to show that it is the disabling that
// stopped it.
TEST_F(GridFixture, ADisabledCheckCellIgnoresSpaceAndClicks)
{
  grid.SetCellType(1, 1, COstrelGridCtrl::typeCheck);
  grid.ExchangeCheck(1, 1, 1);
  grid.SetCellDisabled(1, 1, true);
  grid.SetFocusCell(1, 1);
  AfxSimulateKey(VK_SPACE);
  ClickCell(grid, 1, 1);
  EXPECT_EQ(grid.GetCheck(1, 1), 1);
  EXPECT_FALSE(grid.Logged("check 1,1"));
  grid.SetCellDisabled(1, 1, false);
  grid.SetFocusCell(1, 1);
  AfxSimulateKey(VK_SPACE);
  // Space turns the 1 set at the start into 0.
  EXPECT_EQ(grid.GetCheck(1, 1), 0);
  EXPECT_TRUE(grid.Logged("check 1,1"));
}

TEST_F(GridFixture, ComboCellsTakeListItemsOrFreeText)
{
  CStringArray items;
  items.Add("Nadelholz");
  items.Add("Laubholz");
  grid.SetCellType(1, 1, COstrelGridCtrl::typeDropList);
  grid.SetComboItems(1, 1, items);
  grid.SetCellType(1, 2, COstrelGridCtrl::typeCombo);
  grid.SetComboItems(1, 2, items);
  ASSERT_TRUE(ClickCell(grid, 1, 1));
  CWnd* list = grid.GetInPlaceEditor();
  ASSERT_NE(list, nullptr);
  // A drop-down list takes no typed text.
  AfxSimulateText("xyz");
  ASSERT_TRUE(ChooseComboItem(list->m_hWnd, 1));
  EXPECT_EQ(grid.GetComboText(1, 1), "Laubholz");
  // The index counts from 0, so "Laubholz" is 1.
  EXPECT_EQ(grid.GetComboIndex(1, 1), 1);
  EXPECT_TRUE(grid.Logged("combo 1,1 1"));
  ASSERT_TRUE(ClickCell(grid, 1, 2));
  ASSERT_NE(grid.GetInPlaceEditor(), nullptr);
  AfxSimulateText("Stahl");
  AfxSimulateKey(VK_RETURN);
  EXPECT_EQ(grid.GetComboText(1, 2), "Stahl");
  // Free text that is not in the list has the index -1.
  EXPECT_EQ(grid.GetComboIndex(1, 2), -1);
  // A start by Tab opens no list.
  grid.SetFocusCell(1, 1);
  grid.OnBeginEdit(1, 1, CPoint(-1, -1), VK_TAB);
  EXPECT_EQ(grid.GetInPlaceEditor(), nullptr);
}

TEST_F(GridFixture, AButtonCellReportsItsClick)
{
  grid.SetCellType(3, 2, COstrelGridCtrl::typeButton);
  grid.SetButtonText(3, 2, "...");
  grid.UpdateWindow(); // drawn: the button knows its rectangle
  ASSERT_TRUE(ClickCell(grid, 3, 2));
  EXPECT_TRUE(grid.Logged("button 3,2"));
  // Emptying the log makes sure that the next entry comes from the Space key and not from the
  // click.
  grid.log.clear();
  grid.SetFocusCell(3, 2);
  AfxSimulateKey(VK_SPACE);
  EXPECT_TRUE(grid.Logged("button 3,2"));
}

TEST_F(GridFixture, LinkedGridsLoseTheirFocusCellWhenTheOtherIsClicked)
{
  CLogGrid other;
  CRect rc(10, 300, 200, 360);
  ASSERT_TRUE(other.Create(rc, &dlg, 2000));
  other.SetupGrid(3, 2, 1, 0);
  // The first argument is the number of grids that follow.
  LinkGrids(2, &grid, &other);
  other.SetFocusCell(1, 1);
  other.MarkRow(1);
  // A click in one linked grid clears both the focus cell and the row mark of the other.
  ClickCell(grid, 2, 2);
  EXPECT_FALSE(other.GetFocusCell().IsValid());
  EXPECT_EQ(other.GetMarkedRow(), -1);
}

// Fills cells of several types, so that saving has to draw numbers, check marks, radio buttons,
// buttons, rich text and an umlaut, and then checks the header of the saved file.
TEST_F(GridFixture, APaintedGridIsSavedAsAnEnhancedMetafile)
{
  grid.DefineCell(1, 1, COstrelGridCtrl::typeDouble, "%.1lf cm");
  grid.SetCellDouble(1, 1, 2.5);
  grid.SetCellType(1, 2, COstrelGridCtrl::typeCheck);
  grid.ExchangeCheck(1, 2, 1);
  grid.SetCellType(1, 3, COstrelGridCtrl::typeRadio);
  grid.SetCellType(2, 1, COstrelGridCtrl::typeButton);
  grid.SetButtonText(2, 1, "Auswahl");
  grid.SetRichText(2, 2, "a\\sub i\\sub0 ");
  grid.SetItemText(0, 1, "Länge");
  // The process id in the name keeps test runs at the same time from writing to one file.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("ostrel-grid-" + std::to_string(getpid()) + ".emf")).string();
  ASSERT_TRUE(dlg.SaveAsMetafile(path.c_str()));
  // The layer opens only complete metafiles: header record, signature, records up to EMR_EOF.
  const HENHMETAFILE mf = ::GetEnhMetaFileA(path.c_str());
  ASSERT_NE(mf, 0u);
  // Called without a buffer, the function returns the size needed.
  std::vector<BYTE> bytes(::GetEnhMetaFileBits(mf, 0, nullptr));
  ASSERT_EQ(::GetEnhMetaFileBits(mf, static_cast<UINT>(bytes.size()), bytes.data()), bytes.size());
  // Joins four bytes with the lowest first, so 1, 0, 0, 0 gives 1. The top byte is made unsigned
  // before the shift because a value from 128 on would not fit into a signed int.
  auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
  };
  // The offsets are those of the metafile header: the record type at 0, the signature at 40, the
  // file size in bytes at 48 and the number of records at 52.
  EXPECT_EQ(u32(0), static_cast<std::uint32_t>(EMR_HEADER));
  EXPECT_EQ(u32(40), static_cast<std::uint32_t>(ENHMETA_SIGNATURE));
  EXPECT_EQ(u32(48), bytes.size());
  EXPECT_GT(u32(52), 100u); // records: cells, lines, texts, the controls
  ::DeleteEnhMetaFile(mf);
  std::filesystem::remove(path);
}
