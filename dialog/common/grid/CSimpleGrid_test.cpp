/*
 * Exercises the entry grid inside an open dialog. The tests add entries bound to local variables,
 * let BuildGrid turn them into cells, and then call ExchangeData(FALSE) to show the variables or
 * ExchangeData(TRUE) to store the cells. Entries hold bare pointers, so the bound locals have to
 * live until the last exchange. The index returned by an adder is also the row of the entry in the
 * default layout, which is why cells are addressed by plain row numbers.
 */
#include "CSimpleGrid.h"

#include "CDouble.h"
#include "ChoiceList.h"
#include "GridCellCheck.h"
#include "grid_test_support.h"

#include <gtest/gtest.h>

using namespace gridtest;

namespace
{
class SimpleGridFixture : public ::testing::Test
{
protected:
  SimpleGridFixture() : dlg(grid) {}
  // A fatal assertion here keeps the test body from running on a grid without a window.
  void SetUp() override { ASSERT_TRUE(dlg.Open()); }

  // Members are built in declaration order, so the grid has to stand before the dialog whose
  // constructor receives it. On teardown the dialog goes first.
  CSimpleGrid grid;
  CGridDlg dlg;
};

// AddTextItem makes index, id and value equal to the position, so "Pultdach" has index 1.
ChoiceList Roofs()
{
  ChoiceList list;
  list.AddTextItem("Satteldach");
  list.AddTextItem("Pultdach");
  list.AddTextItem("Walmdach");
  return list;
}
}

TEST_F(SimpleGridFixture, AHeadingANumberAndACheckMakeThreeRows)
{
  double width = 0.25;
  int braced = 1;
  EXPECT_EQ(grid.AddHeading("Sparren"), 0);
  // The factor applies to the shown number only: 0.25 times 100 gives "25.0 cm", while the
  // variable keeps 0.25.
  EXPECT_EQ(grid.AddDouble("Breite", &width, "%.1lf cm", 100.0), 1);
  EXPECT_EQ(grid.AddCheck("Ausgesteift", &braced), 2);
  grid.BuildGrid();
  EXPECT_EQ(grid.GetRowCount(), 3);
  EXPECT_EQ(grid.GetColumnCount(), 2);
  // The heading: bold Arial caption, a grey empty value.
  EXPECT_STREQ(grid.GetItemFont(0, 0)->lfFaceName, "Arial");
  EXPECT_EQ(grid.GetItemFont(0, 0)->lfWeight, FW_BOLD);
  EXPECT_EQ(grid.GetItemText(0, 0), "Sparren");
  EXPECT_EQ(grid.GetItemText(0, 1), "");
  EXPECT_EQ(grid.GetItemBkColour(0, 1), OSTREL_GRID_LIGHTGREY);
  EXPECT_TRUE(grid.IsCellReadOnly(0, 1));
  // Captions are grey and read-only.
  EXPECT_EQ(grid.GetItemBkColour(1, 0), OSTREL_GRID_LIGHTGREY);
  EXPECT_TRUE(grid.IsCellReadOnly(1, 0));
  EXPECT_EQ(grid.GetCellType(1, 1), COstrelGridCtrl::typeDouble);
  EXPECT_EQ(grid.GetCellType(2, 1), COstrelGridCtrl::typeCheck);
  EXPECT_TRUE(grid.ExchangeData(FALSE));
  EXPECT_EQ(grid.GetItemText(1, 1), "25.0 cm");
  EXPECT_EQ(grid.GetCheck(2, 1), 1);
  // The two columns share the width.
  CRect client;
  grid.GetClientRect(&client);
  // The integer form of rounding half up: a client width of 301 gives 151, a width of 300 gives
  // 150.
  EXPECT_EQ(grid.GetColumnWidth(0), (client.Width() + 1) / 2); // rounded
}

TEST_F(SimpleGridFixture, InTheColumnLayoutTheValueOfAnEntryIsBelowItsCaption)
{
  int a = 0, b = 0, c = 3;
  grid.m_nLayout = 1;
  grid.AddInt("a", &a);
  grid.AddInt("b", &b);
  grid.AddInt("c", &c);
  // The start values of -1 are no cell, so an output left unwritten would show up.
  int cr = -1, cc = -1, vr = -1, vc = -1;
  // Asked before BuildGrid, so the answer rests on the index and the layout alone: entry 2 has its
  // caption at (0, 2) and its value at (1, 2).
  grid.GetEntryCells(2, cr, cc, vr, vc);
  EXPECT_EQ(cr, 0);
  EXPECT_EQ(cc, 2);
  EXPECT_EQ(vr, 1);
  EXPECT_EQ(vc, 2);
  grid.BuildGrid();
  EXPECT_EQ(grid.GetRowCount(), 2);
  EXPECT_EQ(grid.GetColumnCount(), 3);
  grid.ExchangeData(FALSE);
  EXPECT_EQ(grid.GetItemText(1, 2), "3");
  EXPECT_EQ(grid.GetItemText(0, 2), "c");
}

TEST_F(SimpleGridFixture, ADropDownListEntryWhoseTextIsNotListedSavesMinusOne)
{
  int roof = 1;
  CString name = "Pultdach";
  // Roofs() is a temporary that is gone after this statement, so BuildGrid relies on the entry's
  // own copy. This adder binds an index, the next one a text.
  grid.AddEditCombo("Dachform", &roof, Roofs());
  grid.AddCombo("Name", &name, Roofs());
  grid.BuildGrid();
  grid.ExchangeData(FALSE);
  EXPECT_EQ(grid.GetComboText(0, 1), "Pultdach");
  EXPECT_EQ(grid.GetComboText(1, 1), "Pultdach");
  CStringArray items;
  EXPECT_EQ(grid.GetComboItems(0, 1, items), 3);
  // "Zeltdach" is in neither list: the index entry has no number to store for it, the text entry
  // can store it as it is.
  grid.SetItemText(0, 1, "Zeltdach");
  grid.SetItemText(1, 1, "Zeltdach");
  grid.ExchangeData(TRUE);
  EXPECT_EQ(roof, -1);
  EXPECT_EQ(name, "Zeltdach"); // a combo with edit field keeps the typed text
}

// The CDouble entry is given no factor and ends up with 1.0. The entry after it must still get its
// own: 0.2 times 1000 shows "200 mm".
TEST_F(SimpleGridFixture, ANumberEntryAfterAFormulaEntryKeepsItsOwnFactor)
{
  CDouble slope(30.0);
  double depth = 0.2;
  grid.AddValue("Neigung", &slope, "%.1lf°");
  grid.AddDouble("Höhe", &depth, "%.0lf mm", 1000.0);
  grid.BuildGrid();
  grid.ExchangeData(FALSE);
  EXPECT_EQ(grid.GetItemText(0, 1), "30.0°");
  EXPECT_EQ(grid.GetItemText(1, 1), "200 mm");
  EXPECT_DOUBLE_EQ(grid.GetCellInfo(1, 1)->dFactor, 1000.0);
  EXPECT_DOUBLE_EQ(grid.GetCellInfo(0, 1)->dFactor, 1.0);
}

TEST_F(SimpleGridFixture, ValuesAreExchangedBothWays)
{
  CString text = "Pfette";
  int count = 4;
  double length = 2.5;
  CDouble load(1.2);
  int on = 0;
  CString button = "...";
  grid.AddText("Bezeichnung", &text);
  grid.AddInt("Anzahl", &count);
  grid.AddDouble("Länge", &length, "%.2lf m", 1.0);
  grid.AddValue("Last", &load, "%.2lf kN");
  grid.AddCheck("Durchlaufend", &on);
  grid.AddButton("Querschnitt", &button);
  grid.BuildGrid();
  grid.ExchangeData(FALSE);
  EXPECT_EQ(grid.GetItemText(0, 1), "Pfette");
  EXPECT_EQ(grid.GetItemText(1, 1), "4");
  EXPECT_EQ(grid.GetItemText(2, 1), "2.50 m");
  EXPECT_EQ(grid.GetItemText(3, 1), "1.20 kN");
  EXPECT_EQ(grid.GetItemText(5, 1), "...");
  // A changed variable is shown.
  count = 6;
  grid.ExchangeData(FALSE);
  EXPECT_EQ(grid.GetItemText(1, 1), "6");
  // Edited cells are stored, as the user types them.
  grid.SetFocusCell(2, 1);
  // Typed with a decimal comma and ended with Return, which must arrive in the variable as 3.75.
  AfxSimulateText("3,75");
  AfxSimulateKey(VK_RETURN);
  grid.SetFocusCell(1, 1);
  AfxSimulateText("8");
  AfxSimulateKey(VK_RETURN);
  grid.SetItemText(0, 1, "Sparren");
  grid.ExchangeCheck(4, 1, 1);
  grid.SetCellCDouble(3, 1, CDouble(2.0));
  // Changed after the last showing, so the cell still holds "..." and a save that copied it back
  // would be noticed.
  button = "geändert";
  EXPECT_TRUE(grid.ExchangeData(TRUE));
  EXPECT_EQ(text, "Sparren");
  EXPECT_EQ(count, 8);
  EXPECT_DOUBLE_EQ(length, 3.75);
  EXPECT_DOUBLE_EQ(load.GetValue(), 2.0);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(button, "geändert"); // a button's caption is only shown
}

TEST_F(SimpleGridFixture, EntriesAreReplacedAndClearedAndTheTitleCaptionsColumnZero)
{
  int a = 1, b = 2;
  grid.AddInt("a", &a);
  grid.AddEditCombo("Form", &a, Roofs());
  grid.SetEntry(0, "b", &b);
  grid.SetEntry(5, "x", &b); // beyond the last: nothing
  ChoiceList two;
  two.AddTextItem("eins");
  two.AddTextItem("zwei");
  // Variable and choices change together: b is 2, but the new list has only the indices 0 and 1,
  // so the cell shows no text.
  grid.SetEntry(1, "Form", &b, two);
  // The title takes no row of its own: entry 0 is still found in row 0 below.
  grid.m_strTitle = "Werte";
  grid.BuildGrid();
  EXPECT_EQ(grid.GetEntryCount(), 2);
  grid.ExchangeData(FALSE);
  EXPECT_EQ(grid.GetItemText(0, 0), "b");
  EXPECT_EQ(grid.GetItemText(0, 1), "2");
  CStringArray items;
  EXPECT_EQ(grid.GetComboItems(1, 1, items), 2);
  EXPECT_EQ(grid.GetComboText(1, 1), ""); // index 2 is not in the new list
  grid.ClearEntries();
  EXPECT_EQ(grid.GetEntryCount(), 0);
}
