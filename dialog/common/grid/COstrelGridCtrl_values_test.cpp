/*
 * Exercises typed reading and writing of grid cells on the grid that GridFixture provides. The
 * tests give cells a type, write through the typed functions or as raw text, and then compare both
 * the shown text and the value read back, since the two can differ by factor, rounding or unit.
 * Further cases cover disabled cells, an open editor and cells of a type other than the one asked
 * for.
 */
#include "COstrelGridCtrl.h"

#include "CDouble.h"
#include "grid_test_support.h"

#include <gtest/gtest.h>

using namespace gridtest;

namespace
{
// Keeps the order of the given texts, because the tests refer to items by their position.
CStringArray Items(std::initializer_list<const char*> texts)
{
  CStringArray items;
  for (const char* t : texts)
    items.Add(t);
  return items;
}
}

// Writing gives 0.25 * 100 = 25, shown as "25.0 cm"; reading scans 25 and divides by 100 again.
// The scan format is plain "%lf", without the unit.
TEST_F(GridFixture, ANumberCellWithAFactorShowsTheScaledNumberAndReadsTheValueBack)
{
  grid.DefineCell(1, 1, COstrelGridCtrl::typeDouble, "%.1lf cm");
  grid.SetCellFormat(1, 1, "%lf", "%.1lf cm", 100.0);
  grid.SetCellDouble(1, 1, 0.25);
  EXPECT_EQ(grid.GetItemText(1, 1), "25.0 cm");
  EXPECT_DOUBLE_EQ(grid.GetCellDouble(1, 1), 0.25); // the unit after the number is not read
}

// The double reader turns the comma into a point before scanning, while the integer reader does
// not and gets only the 2 in front of it.
TEST_F(GridFixture, ADecimalCommaIsReadInNumberCellsButNotInIntegerCells)
{
  grid.DefineCell(1, 1, COstrelGridCtrl::typeDouble, "%lg");
  grid.SetItemText(1, 1, "2,75");
  EXPECT_DOUBLE_EQ(grid.GetCellDouble(1, 1), 2.75);
  grid.SetCellType(1, 2, COstrelGridCtrl::typeInt); // "%ld" both ways
  grid.SetItemText(1, 2, "2,75");
  EXPECT_EQ(grid.GetCellInt(1, 2), 2);
  grid.SetCellInt(1, 2, 17);
  EXPECT_EQ(grid.GetItemText(1, 2), "17");
  EXPECT_EQ(grid.GetCellInt(1, 2), 17);
}

TEST_F(GridFixture, AComboIndexOutsideTheListChangesNothingAndMinusOneEmptiesTheCell)
{
  grid.SetCellType(1, 1, COstrelGridCtrl::typeDropList);
  grid.SetComboItems(1, 1, Items({"C24", "C30", "GL24h"}));
  // The setters return the state before the call: the new cell is empty, which matches no item,
  // hence -1.
  EXPECT_EQ(grid.SetComboIndex(1, 1, 1), -1);
  EXPECT_EQ(grid.GetComboText(1, 1), "C30");
  EXPECT_EQ(grid.SetComboIndex(1, 1, 3), 1); // as many as there are items: nothing changes
  EXPECT_EQ(grid.GetComboText(1, 1), "C30");
  // The returned 1 also confirms that the refused index 3 left the selection on "C30".
  EXPECT_EQ(grid.SetComboIndex(1, 1, -1), 1);
  EXPECT_EQ(grid.GetItemText(1, 1), "");
  EXPECT_EQ(grid.GetComboIndex(1, 1), -1);
  CStringArray items;
  EXPECT_EQ(grid.GetComboItems(1, 1, items), 3);
  EXPECT_EQ(items[2], "GL24h");
}

// Index 0 writes the text "Schnee", and the search from the end of the list finds it at 2. Setting
// an index and reading it back therefore agree only for items that are listed once.
TEST_F(GridFixture, AComboTextListedTwiceReportsTheLaterPosition)
{
  grid.SetCellType(1, 1, COstrelGridCtrl::typeCombo);
  grid.SetComboItems(1, 1, Items({"Schnee", "Wind", "Schnee"}));
  grid.SetComboText(1, 1, "Schnee");
  EXPECT_EQ(grid.GetComboIndex(1, 1), 2);
  grid.SetComboIndex(1, 1, 0);
  EXPECT_EQ(grid.GetComboIndex(1, 1), 2);
}

TEST_F(GridFixture, StoringSkipsDisabledCellsOnlyWhenAsked)
{
  grid.SetCellType(1, 1, COstrelGridCtrl::typeCheck);
  grid.ExchangeCheck(1, 1, 1);
  grid.SetCellEnabled(1, 1, false);
  // The 7 can come neither from a ticked nor from an unticked cell, so it proves that the skipped
  // store did not write.
  int value = 7;
  EXPECT_EQ(grid.StoreCellCheck(1, 1, &value, true), 7);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(grid.StoreCellCheck(1, 1, &value, false), 1);
  EXPECT_EQ(value, 1);
  bool on = false;
  EXPECT_TRUE(grid.StoreCellCheckBool(1, 1, &on, false));
  // A choice through the cell's type: a check cell is read as a check.
  int choice = 0;
  EXPECT_TRUE(grid.StoreCellChoice(1, 1, &choice, false));
  EXPECT_EQ(choice, 1);
  // The second store finds 1 in both the target and the cell, so no change is reported.
  EXPECT_FALSE(grid.StoreCellChoice(1, 1, &choice, false));
}

TEST_F(GridFixture, ShowingWithBlankEmptiesADisabledCellWithoutWritingTheNumber)
{
  grid.DefineCell(2, 1, COstrelGridCtrl::typeDouble, "%.2lf m");
  grid.SetCellDouble(2, 1, 1.5);
  grid.SetCellEnabled(2, 1, false);
  // The return value is the number from before the blanking; the 9.0 must not appear anywhere.
  EXPECT_DOUBLE_EQ(grid.ShowCellDouble(2, 1, 9.0, true), 1.5);
  EXPECT_EQ(grid.GetItemText(2, 1), "");
  // Being disabled does not block writing by itself; without the blank flag the number is
  // formatted and shown.
  grid.ShowCellDouble(2, 1, 9.0, false);
  EXPECT_EQ(grid.GetItemText(2, 1), "9.00 m");
  // Skipping in the check show: a disabled cell keeps its state.
  grid.SetCellType(2, 2, COstrelGridCtrl::typeCheck);
  grid.SetCellEnabled(2, 2, false);
  grid.ShowCellCheck(2, 2, 1, true);
  EXPECT_EQ(grid.GetCheck(2, 2), 0);
  grid.ShowCellCheckBool(2, 2, true, false);
  EXPECT_EQ(grid.GetCheck(2, 2), 1);
}

// The typed characters open an editor, and the read closes it before scanning. The cell then shows
// the input in its own format, with point and unit, instead of the raw "7,5".
TEST_F(GridFixture, ReadingACellWhileItsEditorIsOpenGivesTheEditedValue)
{
  grid.DefineCell(1, 1, COstrelGridCtrl::typeDouble, "%.1lf cm");
  grid.SetCellDouble(1, 1, 1.0);
  grid.SetFocusCell(1, 1);
  AfxSimulateText("7,5");
  ASSERT_NE(grid.GetInPlaceEditor(), nullptr);
  EXPECT_DOUBLE_EQ(grid.GetCellDouble(1, 1), 7.5);
  EXPECT_EQ(grid.GetInPlaceEditor(), nullptr);
  EXPECT_EQ(grid.GetItemText(1, 1), "7.5 cm");
}

TEST_F(GridFixture, AFormulaValueIsComparedByFlagNumberAndText)
{
  grid.DefineCell(1, 3, COstrelGridCtrl::typeValue, "%.2lf");
  grid.SetCellCDouble(1, 3, CDouble(2.0));
  EXPECT_FALSE(grid.IsCellCDoubleChanged(1, 3, CDouble(2.0), false));
  EXPECT_TRUE(grid.IsCellCDoubleChanged(1, 3, CDouble(2.5), false));
  const CDouble other(3.0);
  // This call takes the pointer overload; the calls above pass the value itself.
  EXPECT_TRUE(grid.IsCellCDoubleChanged(1, 3, &other, false));
  grid.SetCellEnabled(1, 3, false);
  EXPECT_FALSE(grid.IsCellCDoubleChanged(1, 3, &other, true)); // skipped: unchanged
  // The cell still holds 2.0, but as it is disabled the default is returned.
  EXPECT_DOUBLE_EQ(grid.GetEnabledCellCDouble(1, 3, CDouble(8.0)).GetValue(), 8.0);
}

// Neutral means 0 for numbers and states, an empty string for texts, and -1 for the combo index,
// where 0 would be the first item.
TEST_F(GridFixture, TypedAccessOfACellOfAnotherTypeGivesTheNeutralValue)
{
  grid.SetItemText(3, 1, "frei");
  EXPECT_EQ(grid.GetCellInt(3, 1), 0);
  EXPECT_DOUBLE_EQ(grid.GetCellDouble(3, 1), 0.0);
  EXPECT_EQ(grid.GetCheck(3, 1), 0);
  EXPECT_EQ(grid.GetComboIndex(3, 1), -1);
  EXPECT_EQ(grid.GetComboText(3, 1), "");
  EXPECT_EQ(grid.GetPlainCellText(3, 1), "frei");
  grid.DefineCell(3, 2, COstrelGridCtrl::typeInt, "%ld");
  grid.SetItemText(3, 2, "4");
  EXPECT_EQ(grid.GetPlainCellText(3, 2), ""); // a typed cell has no plain text
  EXPECT_TRUE(grid.IsCellTextChanged(3, 1, "anders", false));
  EXPECT_FALSE(grid.IsCellTextChanged(3, 1, "frei", false));
}

TEST_F(GridFixture, RadioCellsAreReadAndWrittenAsStates)
{
  grid.SetCellType(4, 1, COstrelGridCtrl::typeRadio);
  grid.SetCellType(4, 2, COstrelGridCtrl::typeRadio);
  // The result is the state before the call, so a fresh radio cell gives 0.
  EXPECT_EQ(grid.SetRadio(4, 1, 1), 0);
  EXPECT_EQ(grid.GetRadio(4, 1), 1);
  bool on = false;
  EXPECT_TRUE(grid.StoreCellRadioBool(4, 1, &on, false));
  grid.ShowCellRadioBool(4, 2, true, false);
  int state = 0;
  EXPECT_EQ(grid.StoreCellRadio(4, 2, &state, false), 1);
}

// The text is rounded to "2.89 m", so reading it would give 2.89. The test requires 2.88675 back,
// which only the stored CDouble can supply, even after an editor was opened and closed on the
// cell.
TEST_F(GridFixture, PassingThroughAValueCellKeepsItsFullValue)
{
  grid.DefineCell(1, 1, COstrelGridCtrl::typeValue, "%.2lf m");
  CDouble h;
  h.SetValue(2.88675);
  grid.SetCellCDouble(1, 1, h);
  EXPECT_EQ(grid.GetItemText(1, 1), "2.89 m");
  // an edit opened and closed without typing, as Enter or Tab leave it
  grid.SetFocusCell(1, 1);
  grid.OnBeginEdit(1, 1, CPoint(-1, -1), VK_RETURN);
  grid.EndEditing();
  CDouble stored;
  grid.StoreCellCDouble(1, 1, &stored, false);
  EXPECT_DOUBLE_EQ(stored.GetValue(), 2.88675);
  EXPECT_EQ(grid.GetItemText(1, 1), "2.89 m");
}
