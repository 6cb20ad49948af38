/*
 * Runs the real dialog modally on a small project and plays the user's part from a callback. The
 * callback copies grid names and bold marks into variables of the test, since the controls exist
 * only while the dialog is open. After DoModal the tests compare the position's definitions in
 * their exact order, which covers where new values go, when a heading is added and which entries
 * stay.
 */
#include "CDlgImportVal.h"

#include "dialog_test_support.h"
#include "impval_test_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The item's label contains unit and value, so the path must match it down to the number of
// blanks.
const char* const kAx = "Auflager\\Ax [kN] =   3.50";
const char* const kAz = "Auflager\\Az [kN] =   7.25";

// Also false when the path is not in the tree being shown.
bool IsBold(CDlgImportVal& d, const char* path)
{
  HTREEITEM h = nullptr;
  return FindTreeItemByPath(h, TVI_ROOT, path, &d.m_Tree, false) && (d.m_Tree.GetItemState(h, TVIS_BOLD) & TVIS_BOLD);
}

std::vector<std::string> GridNames(CDlgImportVal& d)
{
  std::vector<std::string> out;
  // Row 0 holds the headers; column 1 is the variable name.
  for (int r = 1; r < d.m_Grid.GetRowCount(); ++r)
    out.push_back(std::string(d.m_Grid.GetPlainCellText(r, 1)));
  return out;
}

class ImportValTest : public ::testing::Test
{
protected:
  void SetUp() override { WriteProject(); }
  // Runs the dialog on the position with the user's work; the dialog's result.
  INT_PTR Run(std::function<void(CDlgImportVal&)> work)
  {
    // The scope must still exist while DoModal runs. If the work clicks OK, DoModal returns IDOK
    // even though the callback goes on to return IDCANCEL.
    DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
      work(static_cast<CDlgImportVal&>(d));
      return IDCANCEL;
    });
    CDlgImportVal dlg;
    // Set before DoModal, because the dialog shows the position's imported entries right at the
    // start.
    dlg.m_pPosition = &pos;
    return dlg.DoModal();
  }
  // Chooses the two support values of pos1 with the add button.
  static void ChooseBoth(CDlgImportVal& d)
  {
    // The order matters to the tests: Ax lands in grid row 1 and Az in row 2.
    ChoosePosition(d, "pos1");
    ChooseTreeItem(d, kAx);
    ClickButton(d, CDlgImportVal::IDC_ADD);
    ChooseTreeItem(d, kAz);
    ClickButton(d, CDlgImportVal::IDC_ADD);
  }
  ProjectFolder folder;
  TakeOverPos pos;
};

}  // namespace

// The second add finds the address already in the grid and replaces the record without rewriting
// the cell, so the typed name stays.
TEST_F(ImportValTest, AddingAChosenValueAgainChangesNothing)
{
  std::vector<std::string> once, twice;
  bool bold = false;
  EXPECT_EQ(Run([&](CDlgImportVal& d) {
              ChoosePosition(d, "pos1");
              ChooseTreeItem(d, kAx);
              ClickButton(d, CDlgImportVal::IDC_ADD);
              once = GridNames(d);
              d.m_Grid.SetCellText(1, 1, "edited");
              ClickButton(d, CDlgImportVal::IDC_ADD);
              twice = GridNames(d);
              bold = IsBold(d, kAx);
            }),
            IDCANCEL);
  EXPECT_EQ(once, (std::vector<std::string>{"pos1_Ax"}));
  EXPECT_EQ(twice, (std::vector<std::string>{"edited"}));
  EXPECT_TRUE(bold);
  EXPECT_EQ(pos.m_VarDef.GetEntryCount(), 0);  // Cancel changes nothing
}

// Unlike the add button, a double click discards the typed name: "edited" becomes "pos1_Ax" again,
// still in a single row.
TEST_F(ImportValTest, ADoubleClickOnAChosenValueFormsItsNameAgain)
{
  std::vector<std::string> names;
  Run([&](CDlgImportVal& d) {
    ChoosePosition(d, "pos1");
    ChooseTreeItem(d, kAx);
    DoubleClickTree(d);
    d.m_Grid.SetCellText(1, 1, "edited");
    DoubleClickTree(d);
    names = GridNames(d);
  });
  EXPECT_EQ(names, (std::vector<std::string>{"pos1_Ax"}));
}

TEST_F(ImportValTest, AFolderChoosesEveryValueBelowItAndAnEditedNameReachesTheEntryOnOk)
{
  AddTestVariable(pos.m_VarDef, "b");
  ASSERT_EQ(Run([&](CDlgImportVal& d) {
              ChoosePosition(d, "pos1");
              ChooseTreeItem(d, "Auflager");
              ClickButton(d, CDlgImportVal::IDC_ADD);
              // The folder brings Ax into row 1 and Az into row 2, so this renames Az.
              d.m_Grid.SetCellText(2, 1, "Az_mein");
              ClickButton(d, IDOK);
            }),
            IDOK);
  // a list starting with a variable gets the heading before the first new value
  EXPECT_EQ(DefinitionListing(pos.m_VarDef), (std::vector<std::string>{"V:b", "H:Lastübernahmen", "I:pos1_Ax", "I:Az_mein"}));
  // Entries count from 0: b, the heading, Ax, Az. The cast relies on entry 3 being an imported
  // one, as the listing shows.
  const auto* az = static_cast<const CVarDef::CVarDefImpVal*>(pos.m_VarDef.GetEntry(3));
  // Only the variable name was edited; the source address stays as exported.
  EXPECT_EQ(az->impVal.varPath, "pos1\\Auflager\\Az");
  EXPECT_DOUBLE_EQ(az->impVal.value, 7.25);
}

TEST_F(ImportValTest, DeletingAGridRowDropsItsValueAndBoldMarkAndKeepsTheRest)
{
  std::vector<std::string> names;
  bool axBold = true, azBold = false;
  Run([&](CDlgImportVal& d) {
    ChooseBoth(d);
    d.m_Grid.SetCellText(2, 1, "Az_mein");
    // ASSERT_EQ returns from the function it stands in, which is possible here because the
    // callback returns nothing.
    ASSERT_EQ(d.m_Grid.GetMenuItems().GetSize(), 1);
    EXPECT_EQ(d.m_Grid.GetMenuItems()[0].strText, "Wert löschen");
    // Command 1 on row 1 deletes Ax. The name typed in row 2 exists only in its cell until then,
    // so the grid has to read the cells before it removes the row.
    d.m_Grid.OnRowCommand(1, 0, 1);
    names = GridNames(d);
    axBold = IsBold(d, kAx);
    azBold = IsBold(d, kAz);
  });
  EXPECT_EQ(names, (std::vector<std::string>{"Az_mein"}));
  EXPECT_FALSE(axBold);
  EXPECT_TRUE(azBold);
}

// The imported entries stand on both sides of variable c, so the test also shows that the order of
// the rest is kept. The heading stays although no imported value follows it any more.
TEST_F(ImportValTest, RemovingEveryValueRemovesEveryImportedEntryAndKeepsTheOthers)
{
  AddTestVariable(pos.m_VarDef, "b");
  AddTestHeading(pos.m_VarDef, "Lastübernahmen");
  AddTestImported(pos.m_VarDef, "pos1\\Auflager\\Ax", "pos1_Ax");
  AddTestVariable(pos.m_VarDef, "c");
  AddTestImported(pos.m_VarDef, "pos1\\Länge", "pos1_l");
  std::vector<std::string> before;
  ASSERT_EQ(Run([&](CDlgImportVal& d) {
              before = GridNames(d);
              ClickButton(d, CDlgImportVal::IDC_REMOVE_ALL);
              ClickButton(d, IDOK);
            }),
            IDOK);
  EXPECT_EQ(before, (std::vector<std::string>{"pos1_Ax", "pos1_l"}));  // the entries are shown at the start
  EXPECT_EQ(DefinitionListing(pos.m_VarDef), (std::vector<std::string>{"V:b", "H:Lastübernahmen", "V:c"}));
}

// The kept entry is at the front and c behind it, so appending at the end would give a different
// listing: the new values must go between the two.
TEST_F(ImportValTest, NewValuesFollowTheLastKeptImportedEntryWhoseAddressMatchesWithoutCase)
{
  AddTestImported(pos.m_VarDef, "POS1\\Länge", "lang");  // matches "pos1\Länge" without regard to case
  AddTestVariable(pos.m_VarDef, "c");
  ASSERT_EQ(Run([&](CDlgImportVal& d) {
              ChooseBoth(d);
              ClickButton(d, IDOK);
            }),
            IDOK);
  // a list that holds an imported entry gets no heading
  EXPECT_EQ(DefinitionListing(pos.m_VarDef), (std::vector<std::string>{"I:lang", "I:pos1_Ax", "I:pos1_Az", "V:c"}));
}

TEST_F(ImportValTest, NoHeadingForAnEmptyListOrOneStartingWithAHeading)
{
  ASSERT_EQ(Run([&](CDlgImportVal& d) {
              ChooseBoth(d);
              ClickButton(d, IDOK);
            }),
            IDOK);
  // With no entries at all the new values simply form the list.
  EXPECT_EQ(DefinitionListing(pos.m_VarDef), (std::vector<std::string>{"I:pos1_Ax", "I:pos1_Az"}));
  TakeOverPos headed;
  AddTestHeading(headed.m_VarDef, "Werte");
  AddTestVariable(headed.m_VarDef, "b");
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    ChooseBoth(static_cast<CDlgImportVal&>(d));
    ClickButton(d, IDOK);
    return IDCANCEL;
  });
  // Run works on the fixture's position, so the second case sets up its own dialog and callback
  // for the other one.
  CDlgImportVal dlg;
  dlg.m_pPosition = &headed;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  // No imported entry exists to follow, so the new values go to the end.
  EXPECT_EQ(DefinitionListing(headed.m_VarDef), (std::vector<std::string>{"H:Werte", "V:b", "I:pos1_Ax", "I:pos1_Az"}));
}

// Nobody selects a position here: the address of the one imported entry is enough to show
// pos1.vkx, mark Az and select it. Ax is in the same tree but was not chosen, so it must stay
// plain.
TEST_F(ImportValTest, TheChosenValuesPositionIsShownAtTheStartWithItsValuesBold)
{
  AddTestImported(pos.m_VarDef, "pos1\\Auflager\\Az", "pos1_Az");
  CString shown;
  bool azBold = false, axBold = true;
  CString selected;
  Run([&](CDlgImportVal& d) {
    shown = d.m_strShownFile;
    azBold = IsBold(d, kAz);
    axBold = IsBold(d, kAx);
    selected = d.m_Tree.GetItemText(d.m_Tree.GetSelectedItem());
  });
  EXPECT_EQ(shown, "pos1.vkx");
  EXPECT_TRUE(azBold);
  EXPECT_FALSE(axBold);
  // GetItemText gives the item's own label, without the folder "Auflager".
  EXPECT_EQ(selected, "Az [kN] =   7.25");
}
