/*
 * Checks the choice list first as a plain model and then against real controls. The model tests
 * build small lists and compare the translations between index, id, value and text, including the
 * defaults for keys that are absent. The grid tests share one drop-down cell that SetUp fills
 * without a selection, and they show or pick through it while enabling and disabling it. The last
 * test fills a real combo box.
 */
#include "ChoiceList.h"

#include "CDouble.h"
#include "COstrelGridCtrl.h"
#include "grid_test_support.h"

#include <afxwin_controls.h>

#include <gtest/gtest.h>

using namespace gridtest;

namespace
{
// Ids start at 1 and indices at 0, so a mix-up of the two gives a wrong answer in the tests.
ChoiceList Rafters()
{
  ChoiceList list;
  list.AddItem(1, "Sparren links");
  list.AddItem(2, "Sparren rechts");
  return list;
}

// Id, index and value differ for each wood: "Laubholz" has id 20, index 1 and value 6.5.
ChoiceList Woods()
{
  ChoiceList list;
  list.AddItemWithValue(10, 4.2, "Nadelholz");
  list.AddItemWithValue(20, 6.5, "Laubholz");
  list.AddItemWithValue(30, 5.0, "Brettschichtholz");
  return list;
}

// A grid with a drop-down list cell at (1, 1) filled from a list.
class ChoiceGrid : public GridFixture
{
protected:
  void SetUp() override
  {
    GridFixture::SetUp();
    // The cell needs its drop-down type before it gets choices. The -1 below leaves it without a
    // selection, which the picking test starts from.
    grid.SetCellType(1, 1, COstrelGridCtrl::typeDropList);
    woods.FillGridCombo(&grid, 1, 1, -1);
  }
  ChoiceList woods = Woods();
};
}

TEST(ChoiceList, IdsIndicesAndTextsMapToEachOther)
{
  const ChoiceList list = Rafters();
  EXPECT_EQ(list.IndexOfId(2, -1), 1);
  EXPECT_EQ(list.IdAtIndex(1, -1), 2);
  EXPECT_EQ(list.TextAtIndex(0, "keiner"), "Sparren links");
  // The text leads to index 1 and that to id 2; the default 0 is no id of this list, so it can't
  // be mistaken for a hit.
  EXPECT_EQ(list.IdOfText("Sparren rechts", 0), 2);
  EXPECT_EQ(list.IndexOfId(7, -1), -1); // an id not in the list
  EXPECT_EQ(list.IdAtIndex(-1, 99), 99);
  EXPECT_EQ(list.IdAtIndex(5, 99), 99);
  EXPECT_EQ(list.TextAtIndex(2, "keiner"), "keiner");
  EXPECT_EQ(list.IdOfText("sparren rechts", 0), 0); // case-sensitive
  EXPECT_DOUBLE_EQ(list.ValueAtIndex(1, -1), 1.0);  // the value is the position
  EXPECT_EQ(ChoiceList().IdAtIndex(0, 5), 5);
}

TEST(ChoiceList, TheAddersFillTheFourKeys)
{
  ChoiceList list;
  // Index 5 sits at position 0. The adders below count positions, so the indices go on with 1
  // rather than 6.
  list.AddItemFull(5, 50, 0.5, "fünf");
  list.AddValueItem(2.5, "Wert");
  list.AddTextItem("Text");
  CStringArray more;
  more.Add("mehr");
  list.AppendItems(more);
  list.AppendTexts({CString("noch mehr")});
  EXPECT_EQ(list.GetIndices(), (std::vector<int>{5, 1, 2, 3, 4}));
  EXPECT_EQ(list.GetIds(), (std::vector<int>{50, 1, 2, 3, 4}));
  // Items added by text alone carry their position as value, hence 2, 3 and 4 after the two given
  // numbers.
  EXPECT_EQ(list.GetValues(), (std::vector<double>{0.5, 2.5, 2, 3, 4}));
  EXPECT_EQ(list.PositionOfIndex(5), 0);
  EXPECT_EQ(list.IndexOfValue(2.5, -1), 1);
  EXPECT_EQ(list.IndexOfText("Text", -1), 2);
  EXPECT_EQ(list.TextAtIndex(5, ""), "fünf");
  CStringArray texts;
  list.GetTexts(texts);
  ASSERT_EQ(texts.GetSize(), 5);
  EXPECT_EQ(texts[4], "noch mehr");
}

TEST(ChoiceList, RemovingAnItemNumbersTheRestFromZero)
{
  ChoiceList list = Woods();
  // Takes the front item, so both remaining items have to move: id 30 goes from index 2 to 1.
  list.RemoveItem(10);
  EXPECT_EQ(list.GetIndices(), (std::vector<int>{0, 1}));
  EXPECT_EQ(list.GetIds(), (std::vector<int>{20, 30}));
  EXPECT_EQ(list.IndexOfId(30, -1), 1);
  list.RemoveItem(99); // absent: the item at position 0 goes
  EXPECT_EQ(list.GetIds(), (std::vector<int>{30}));
}

// Every look-up of an empty list answers the caller's default, whatever the index (-1 too, which
// a combo cell without a selection gives), and removing from it leaves it empty.
TEST(ChoiceList, AnEmptyListAnswersTheDefault)
{
  ChoiceList empty;
  for (int index : {-1, 0, 1, -7}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(empty.TextAtIndex(index, "keiner"), "keiner");
    EXPECT_EQ(empty.IdAtIndex(index, 42), 42);
    EXPECT_DOUBLE_EQ(empty.ValueAtIndex(index, 2.5), 2.5);
    empty.RemoveItem(index);
    EXPECT_EQ(empty.GetCount(), 0);
  }
  EXPECT_EQ(empty.IdOfText("Sparren links", 7), 7);
  // the last item removed leaves an empty list that still answers
  ChoiceList one;
  one.AddItem(3, "Kehlbalken");
  one.RemoveItem(3);
  // The second removal finds no id and no position 0 either, and must leave the empty list as it
  // is.
  one.RemoveItem(3);
  EXPECT_EQ(one.GetCount(), 0);
  EXPECT_EQ(one.TextAtIndex(-1, "keiner"), "keiner");
}

TEST(ChoiceList, ChildListsAreCopiedDeeplyAndPointersAsPointers)
{
  ChoiceList list = Woods();
  ChoiceList child = Rafters();
  // Id 30 has index 2, so the array of child lists grows to three slots, two of them empty.
  list.SetChildList(30, child);
  list.SetChildPointer(20, &child);
  const ChoiceList copy = list;
  EXPECT_EQ(copy.GetChildList(30).GetCount(), 2);
  // The same address in both lists: the pointer is copied, not the list behind it.
  EXPECT_EQ(copy.GetChildPointer(20), &child);
  EXPECT_EQ(copy.GetChildList(10).GetCount(), 0);
  EXPECT_EQ(copy.GetChildPointer(30)->GetCount(), 0); // none there: an empty list
  CStringArray lines;
  copy.DebugListing(lines);
  ASSERT_EQ(lines.GetSize(), 3);
  // Index, id, value and text, then pointer and list. The pointer was set for id 20. The list
  // column says yes because the child of id 30 created a slot for index 1 too.
  EXPECT_EQ(lines[1], "1 20 6.50 Laubholz yes yes");
  list.ClearItems();
  EXPECT_EQ(list.GetCount(), 0);
  // The items of the copy are its own and survive the clearing of the source.
  EXPECT_EQ(copy.GetCount(), 3);
}

TEST_F(ChoiceGrid, AnIdIsShownInAnEnabledCellAndTheOtherTextInADisabledOne)
{
  woods.ShowInGridCell(&grid, 1, 1, 20, "—");
  EXPECT_EQ(grid.GetComboText(1, 1), "Laubholz");
  woods.ShowInGridCell(&grid, 1, 1, 77, "—"); // an id not in the list shows the first item
  EXPECT_EQ(grid.GetComboText(1, 1), "Nadelholz");
  woods.ShowTextInGridCell(&grid, 1, 1, "Brettschichtholz", "—");
  EXPECT_EQ(grid.GetComboIndex(1, 1), 2);
  woods.ShowValueInGridCell(&grid, 1, 1, 6.5, "—");
  EXPECT_EQ(grid.GetComboIndex(1, 1), 1);
  grid.SetCellEnabled(1, 1, false);
  woods.ShowInGridCell(&grid, 1, 1, 30, "nicht gewählt");
  EXPECT_EQ(grid.GetItemText(1, 1), "nicht gewählt");
  // The cell now holds a text that is none of its choices, so no index belongs to it.
  EXPECT_EQ(grid.GetComboIndex(1, 1), -1);
}

TEST_F(ChoiceGrid, PickingFromACellWithoutASelectionLeavesTheId)
{
  int id = 20;
  // Without a selection the index is -1, for which the list has no id, so nothing is stored.
  EXPECT_FALSE(woods.PickFromGridCell(&grid, 1, 1, id));
  EXPECT_EQ(id, 20);
  grid.SetComboIndex(1, 1, 2);
  EXPECT_TRUE(woods.PickFromGridCell(&grid, 1, 1, id));
  EXPECT_EQ(id, 30);
  // The cell still shows id 30, but the variable has it already, so no change is reported.
  EXPECT_FALSE(woods.PickFromGridCell(&grid, 1, 1, id));
  EXPECT_FALSE(woods.PickFromGridCell(&grid, -1, 1, id));
  double value = 0;
  EXPECT_TRUE(woods.PickValueFromGridCell(&grid, 1, 1, value));
  EXPECT_DOUBLE_EQ(value, 5.0);
  CDouble cvalue(1.0);
  EXPECT_TRUE(woods.PickCDoubleFromGridCell(&grid, 1, 1, cvalue));
  EXPECT_DOUBLE_EQ(cvalue.GetValue(), 5.0);
  CString text;
  EXPECT_TRUE(woods.PickTextFromGridCell(&grid, 1, 1, text));
  EXPECT_EQ(text, "Brettschichtholz");
  int index = 0;
  EXPECT_TRUE(PickGridComboIndex(&grid, 1, 1, index));
  EXPECT_EQ(index, 2);
  grid.SetCellEnabled(1, 1, false);
  // Set to something other than the 30 selected in the cell, so that a pick from the disabled cell
  // would be noticed.
  id = 10;
  EXPECT_FALSE(woods.PickFromGridCell(&grid, 1, 1, id));
  EXPECT_EQ(id, 10);
}

TEST_F(ChoiceGrid, SelectingAnIndexTheListLacksSelectsTheFirstItem)
{
  SelectGridComboItem(&grid, 1, 1, 2, "—");
  EXPECT_EQ(grid.GetComboIndex(1, 1), 2);
  SelectGridComboItem(&grid, 1, 1, 7, "—"); // unchanged, so the selection stays
  EXPECT_EQ(grid.GetComboIndex(1, 1), 2);
  SelectGridComboItem(&grid, 1, 1, -1, "—"); // emptied: the first item
  EXPECT_EQ(grid.GetComboIndex(1, 1), 0);
  // Sets the choices anew and finds the index by text, moving the selection from 0 to 1.
  woods.FillGridComboByText(&grid, 1, 1, "Laubholz");
  EXPECT_EQ(grid.GetComboIndex(1, 1), 1);
  grid.SetCellDisabled(1, 1, true);
  SelectGridComboItem(&grid, 1, 1, 2, "aus");
  EXPECT_EQ(grid.GetItemText(1, 1), "aus");
}

TEST_F(GridFixture, AComboBoxIsFilledWithTheTextsAndSelectsOnlyAGivenIndex)
{
  CComboBox box;
  ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 200, 100), &dlg, 3000));
  // Has to disappear when the box is filled: the count below is 3, not 4.
  box.AddString("alt");
  const ChoiceList woods = Woods();
  woods.FillComboBox(&box, -1);
  EXPECT_EQ(box.GetCount(), 3);
  // Filling alone selects nothing; CB_ERR is the answer of a box without a selection.
  EXPECT_EQ(box.GetCurSel(), CB_ERR);
  CString text;
  box.GetLBText(2, text);
  EXPECT_EQ(text, "Brettschichtholz");
  woods.FillComboBox(&box, 1);
  EXPECT_EQ(box.GetCurSel(), 1);
  woods.FillComboBox(nullptr, 1); // nothing happens
}
