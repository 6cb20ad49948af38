/*
 * Checks the layout, row, menu and formatting functions of the grid inside a dialog, with
 * simulated clicks and keys. The layout tests bring the client area to a round width, so that the
 * expected pixels follow from the weights by hand. The menu tests put a chooser in place of the
 * popup menu for as long as an object lives, and read the grid's log to see which handlers were
 * called.
 */
#include "COstrelGridCtrl.h"

#include "CDouble.h"
#include "COstrelParser.h"
#include "grid_test_support.h"

#include <gtest/gtest.h>

using namespace gridtest;

namespace
{
// A grid dialog whose grid is resized to a client area of a given width.
class LayoutFixture : public GridFixture
{
protected:
  // MoveWindow takes the outer size, so the frame is measured first and added. If the window is
  // 404 wide and its client area 400, the frame is 4. The assertion at the end ends this helper
  // only, not the test that called it.
  void SetWidth(int width)
  {
    CRect rc;
    grid.GetWindowRect(&rc);
    dlg.ScreenToClient(&rc);
    CRect client;
    grid.GetClientRect(&client);
    const int frame = rc.Width() - client.Width();
    grid.MoveWindow(rc.left, rc.top, width + frame, rc.Height());
    grid.GetClientRect(&client);
    ASSERT_EQ(client.Width(), width);
  }
};

// Chooses the menu item whose text begins with a given text.
class MenuItemStartingWith
{
public:
  // A menu line of a variable holds more than its description, so the item is found by its
  // beginning. The chooser keeps a pointer to this object, which must therefore stay in place
  // until its destructor puts the former chooser back.
  explicit MenuItemStartingWith(std::string start) : m_start(std::move(start))
  {
    m_old = SetPopupMenuChooser([this](HMENU menu, HWND) -> UINT {
      for (const std::string& item : ListMenuItems(menu))
        if (item.compare(0, m_start.size(), m_start) == 0)
          return FindMenuCommand(menu, item.c_str());
      // OnRightClick takes 0 as a menu closed without a choice.
      return 0;
    });
  }
  ~MenuItemStartingWith() { SetPopupMenuChooser(std::move(m_old)); }

private:
  std::string m_start;
  PopupMenuChooser m_old;
};
}

// The weights add up to 4, so over 400 pixels column 0 gets 100 and column 1 gets 200; the
// remaining 100 fall to column 2, which is stretched rather than computed.
TEST_F(LayoutFixture, ColumnsShareTheWidthByTheirWeightsAndTheLastTakesTheRest)
{
  grid.SetupGrid(5, 3, 1, 0);
  grid.SetColumnWidth(0, 1);
  grid.SetColumnWidth(1, 2);
  grid.SetColumnWidth(2, 1);
  SetWidth(400);
  grid.RecalcLayout();
  EXPECT_EQ(grid.GetColumnWidth(0), 100);
  EXPECT_EQ(grid.GetColumnWidth(1), 200);
  EXPECT_EQ(grid.GetColumnWidth(2), 100);
  EXPECT_EQ(grid.GetColumnWeight(1), 2);
}

// Without column 1 the sum is 1 + 1 = 2, so column 0 gets half of 400 and the last one the other
// half.
TEST_F(LayoutFixture, AHiddenColumnGetsNoWidthAndCountsNotInTheSum)
{
  grid.SetupGrid(5, 3, 1, 0);
  grid.SetColumnWidth(0, 1);
  grid.SetColumnWidth(1, 2);
  grid.SetColumnWidth(2, 1);
  SetWidth(400);
  grid.SetColumnVisible(1, false, true);
  EXPECT_FALSE(grid.IsColumnVisible(1));
  EXPECT_EQ(grid.GetColumnWidth(0), 200);
  EXPECT_EQ(grid.GetColumnWidth(1), 0);
  EXPECT_EQ(grid.GetColumnWidth(2), 200);
  // Hiding the last column makes the one before it the stretched one.
  grid.SetColumnVisible(1, true, false);
  // The call before this one left the layout alone, so both changes are worked out here: 400 / 3
  // is rounded to 133, and column 1 is stretched to 267.
  grid.SetColumnVisible(2, false, true);
  EXPECT_EQ(grid.GetColumnWidth(0), 133);
  EXPECT_EQ(grid.GetColumnWidth(1), 267);
  EXPECT_EQ(grid.GetColumnWidth(2), 0);
}

// With a sum of 0, each column counts as weight 1 of 4, which also avoids a division by zero.
TEST_F(LayoutFixture, WeightsThatAddUpToNothingShareTheWidthEqually)
{
  grid.SetupGrid(3, 4, 1, 0); // all weights 0
  SetWidth(400);
  grid.RecalcLayout();
  EXPECT_EQ(grid.GetColumnWidth(0), 100);
  EXPECT_EQ(grid.GetColumnWidth(1), 100);
  EXPECT_EQ(grid.GetColumnWidth(2), 100);
  EXPECT_EQ(grid.GetColumnWidth(3), 100);
}

TEST_F(LayoutFixture, TheHeaderStripGroupsColumnsUnderTheirCaptions)
{
  // This must precede SetupGrid, which creates the strip only if it is wanted.
  grid.UseHeaderStrip(true);
  grid.SetupGrid(5, 3, 1, 0);
  grid.SetColumnWidth(0, 1);
  grid.SetColumnWidth(1, 2);
  grid.SetColumnWidth(2, 1);
  grid.SetColumnCaption(0, "A");
  // An empty caption adds column 1 to the group of "A", so three columns make two groups.
  grid.SetColumnCaption(1, "");
  grid.SetColumnCaption(2, "B");
  SetWidth(400);
  grid.RecalcLayout();
  CGridCtrl& strip = grid.GetHeaderStrip();
  ASSERT_NE(strip.m_hWnd, 0u);
  ASSERT_EQ(strip.GetColumnCount(), 2);
  EXPECT_EQ(strip.GetItemText(0, 0), "A");
  EXPECT_EQ(strip.GetItemText(0, 1), "B");
  // Columns 0 and 1 together: 100 + 200.
  EXPECT_EQ(strip.GetColumnWidth(0), 300);
  CRect client;
  strip.GetClientRect(&client);
  // The last group is stretched to the edge of the strip, so the sum is compared with the client
  // width and not with a fixed number.
  EXPECT_EQ(strip.GetColumnWidth(0) + strip.GetColumnWidth(1), client.Width());
  // The strip lies right above the grid.
  CRect stripRect, gridRect;
  strip.GetWindowRect(&stripRect);
  grid.GetWindowRect(&gridRect);
  // The strip starts h + 1 above the grid and is h + 1 high, so the two edges meet.
  EXPECT_EQ(stripRect.bottom, gridRect.top);
  EXPECT_EQ(grid.GetHeaderStripHeight(), grid.GetFixedRowHeight());
}

// Whether the call throws the framework's invalid-argument exception, which is deleted as its
// handler must.
template <class F>
bool ThrowsInvalidArgument(F f)
{
  try
  {
    f();
  }
  catch (CInvalidArgException* e)
  {
    e->Delete();
    return true;
  }
  // Reached when the call returns normally; an exception of another type is not caught here and
  // fails the test.
  return false;
}

TEST_F(LayoutFixture, ACaptionOfAColumnThatIsNotThereIsRefused)
{
  // Captions exist for the grid's columns alone, so an index past the end and a negative one are
  // both refused.
  EXPECT_TRUE(ThrowsInvalidArgument([&] { grid.SetColumnCaption(9, "X"); }));
  EXPECT_TRUE(ThrowsInvalidArgument([&] { grid.SetColumnCaption(-1, "X"); }));
}

TEST_F(GridFixture, NewDataRowsAreShownAndRemovedRowsLoseTheirCellDescriptions)
{
  // Row 4 is the last row at first, so the cut to 4 rows below removes it together with this
  // description.
  grid.DefineCell(4, 1, COstrelGridCtrl::typeDouble, "%lg");
  grid.SetDataRowCount(7);
  EXPECT_EQ(grid.GetRowCount(), 7);
  EXPECT_TRUE(grid.Logged("showrow 5"));
  EXPECT_TRUE(grid.Logged("showrow 6"));
  // Row 4 was there before; just the rows added by the call are passed to ShowRow.
  EXPECT_FALSE(grid.Logged("showrow 4"));
  grid.SetDataRowCount(4);
  EXPECT_EQ(grid.GetRowCount(), 4);
  // The new row gets the number 4 again and must begin as plain text, without the old number
  // format.
  grid.AppendRow();
  EXPECT_EQ(grid.GetCellInfo(4, 1), nullptr);
  EXPECT_EQ(grid.GetCellType(4, 1), COstrelGridCtrl::typeText);
}

TEST_F(GridFixture, AHiddenRowGetsItsHeightBackWhenShown)
{
  const int height = grid.GetRowHeight(2);
  ASSERT_GT(height, 0);
  const int total = grid.GetTotalRowHeight();
  grid.SetRowVisible(2, false);
  EXPECT_FALSE(grid.IsRowVisible(2));
  // A hidden row has the height 0, so the total shrinks by exactly its former height.
  EXPECT_EQ(grid.GetTotalRowHeight(), total - height);
  EXPECT_FALSE(grid.IsCellOnScreen(2, 1));
  grid.SetRowVisible(2, true);
  EXPECT_EQ(grid.GetRowHeight(2), height);
}

TEST_F(GridFixture, TheRowMenuIsOfferedOnDataRowsAndReportsTheCommandChosen)
{
  grid.AddRowMenuWithBlankRow();
  ASSERT_EQ(grid.GetMenuItems().GetSize(), 5);
  {
    // The row commands start at row 1, so a click on the heading row 0 opens no menu. The block
    // ends this choice before the next one is set up.
    MenuChoice choice("Zeile kopieren");
    ClickCell(grid, 0, 2, true);
    EXPECT_FALSE(choice.shown);
  }
  EXPECT_TRUE(grid.log.empty());
  MenuChoice choice("Zeile kopieren");
  ASSERT_TRUE(ClickCell(grid, 4, 2, true));
  ASSERT_TRUE(choice.shown);
  const std::vector<std::string> expected{"Zeile löschen", "Zeile kopieren", "Zeile einfügen", "Zeile duplizieren",
                                          "Leerzeile einfügen"};
  EXPECT_EQ(choice.items, expected);
  // The 2 is the id of the second command text.
  EXPECT_TRUE(grid.Logged("command 4,2 2"));
  EXPECT_EQ(grid.GetMarkedRow(), 4);
}

TEST_F(GridFixture, MenuEntriesAreOfferedInTheirRangeWithSubMenusAndChecks)
{
  // The range runs from cell (1, 1) to cell (2, 1), both included. The backslash puts the entry
  // into a sub-menu.
  grid.AddMenuItem(1, 1, 2, 1, "Lasten\\Schnee", 11, 0);
  grid.AddMenuItem(1, 1, 2, 1, "Lasten\\Wind", 12, MF_CHECKED);
  grid.AddMenuItemAllCells("Alles", 13, 0);
  MenuChoice choice("Lasten\\Wind");
  ASSERT_TRUE(ClickCell(grid, 2, 1, true));
  EXPECT_TRUE(grid.Logged("command 2,1 12"));
  ASSERT_GE(choice.items.size(), 2u);
  grid.log.clear();
  MenuChoice other("Lasten\\Wind");
  // The wanted entry is not in this menu, so nothing is chosen and no command is logged.
  ASSERT_TRUE(ClickCell(grid, 3, 1, true)); // outside the range: only "Alles"
  EXPECT_TRUE(other.shown);
  EXPECT_EQ(other.items, std::vector<std::string>{"Alles"});
  EXPECT_TRUE(grid.log.empty());
}

TEST_F(GridFixture, ARightClickWithoutEntriesOrOutsideTheCellsChangesNothing)
{
  MenuChoice choice("Zeile kopieren");
  // There are no entries yet, so the handler returns before it marks the row.
  ClickCell(grid, 2, 2, true);
  EXPECT_FALSE(choice.shown);
  grid.AddRowMenuWithBlankRow();
  CRect client;
  grid.GetClientRect(&client);
  // A point below the last row belongs to no cell; the click is made only if the client area
  // reaches that far.
  const int below = grid.GetTotalRowHeight() + 5;
  if (below < client.bottom)
    AfxSimulateClick(&grid, CPoint(20, below), TRUE);
  EXPECT_FALSE(choice.shown);
  EXPECT_TRUE(grid.log.empty());
  EXPECT_EQ(grid.GetMarkedRow(), -1);
}

TEST_F(GridFixture, AVariableChosenInTheMenuOfAFormulaCellIsAppendedAfterAnOperator)
{
  // The values hold a pointer to this table, so it has to live as long as they are used.
  COstrelParser table;
  table.SetVariable("a", "Sparrenabstand", "m", 2.0);
  table.SetVariable("b", "Dachneigung", "Grad", 5.0);
  grid.DefineCell(1, 1, COstrelGridCtrl::typeValue, "%.2lf");
  CDouble value(0.0, &table);
  value.SetText("b*");
  grid.SetCellCDouble(1, 1, value);
  {
    MenuItemStartingWith pick("Sparrenabstand"); // the line of the variable a
    ASSERT_TRUE(ClickCell(grid, 1, 1, true));
  }
  AfxSimulateKey(VK_ESCAPE); // the editor opened on the cell
  // Escape dropped the editor but not the choice, which was stored before the editor opened. "b*"
  // ends in an operator, so the name is appended.
  EXPECT_EQ(grid.GetCellCDouble(1, 1).GetText(), "b*a");
  // The 7 is the number of typeValue, which the menu handler passes to CheckCell.
  EXPECT_TRUE(grid.Logged("checkcell 1,1 7"));
  // "3" does not end in an operator, so the chosen name replaces it.
  value.SetText("3");
  grid.SetCellCDouble(1, 1, value);
  {
    MenuItemStartingWith pick("Sparrenabstand"); // the line of the variable a
    ASSERT_TRUE(ClickCell(grid, 1, 1, true));
  }
  AfxSimulateKey(VK_ESCAPE);
  EXPECT_EQ(grid.GetCellCDouble(1, 1).GetText(), "a");
  // The variable a is 2.0, shown with the cell's two decimals.
  EXPECT_EQ(grid.GetItemText(1, 1), "2.00");
}

TEST_F(GridFixture, CellsAreFormattedByAlignmentFontAndColours)
{
  // Alignment 2 is right; the other flags come with every alignment.
  grid.SetCellAlignment(1, 1, 2);
  EXPECT_EQ(grid.GetItemFormat(1, 1), static_cast<UINT>(DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX |
                                                        DT_END_ELLIPSIS));
  // The style call passes neither face nor height, so the cell keeps both.
  grid.SetCellFontStyle(1, 1, true, false, true);
  EXPECT_TRUE(grid.GetItemFont(1, 1)->lfItalic);
  EXPECT_EQ(grid.GetItemFont(1, 1)->lfWeight, FW_BOLD);
  grid.SetSymbolText(1, 2, "a", true);
  EXPECT_STREQ(grid.GetItemFont(1, 2)->lfFaceName, "Symbol");
  EXPECT_EQ(grid.GetItemText(1, 2), "a");
  grid.SetCellColours(1, 3, RGB(255, 0, 0), RGB(0, 0, 255));
  EXPECT_EQ(grid.GetItemFgColour(1, 3), RGB(255, 0, 0));
  EXPECT_EQ(grid.GetItemBkColour(1, 3), RGB(0, 0, 255));
}
