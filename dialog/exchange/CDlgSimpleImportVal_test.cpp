/*
 * Runs the single-value dialog with scripted input and checks the listed rows, the chosen record
 * and what the next dialog remembers. A callback that returns IDCANCEL after clicking OK makes the
 * result telling: IDCANCEL means that OK did not close the dialog. The last tests go further, to a
 * formula using the imported name and to a module registered just for the test.
 */
#include "CDlgSimpleImportVal.h"

#include "CProgDB.h"

#include "dialog_test_support.h"
#include "impval_test_support.h"

#include <gtest/gtest.h>

namespace {

class SimpleImportValTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The remembered strings are static and outlive each dialog, so without this a test would
    // start with the selection of the one before.
    CDlgSimpleImportVal::LastPosition().Empty();
    CDlgSimpleImportVal::LastTreePath().Empty();
    WriteProject();
  }
  ProjectFolder folder;
};

}  // namespace

TEST_F(SimpleImportValTest, KnownPositionsAreListedSortedWithTheirProgram)
{
  std::vector<std::string> rows;
  CString message;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    auto& dlg = static_cast<CDlgSimpleImportVal&>(d);
    rows = ListTexts(dlg);
    ChoosePosition(dlg, "Decke");
    // The file has no exports, so the root item is the message itself.
    message = dlg.m_Tree.GetItemText(dlg.m_Tree.GetRootItem());
    ChooseTreeItem(dlg, message);
    ClickButton(dlg, IDOK);  // the message line cannot be chosen
    return IDCANCEL;
  });
  CDlgSimpleImportVal dlg;
  // The click on OK had no effect, so the callback's IDCANCEL ends the dialog.
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // "fremd" belongs to no known module
  EXPECT_EQ(rows, (std::vector<std::string>{"Decke|Velk-DOZA/H3", "pos1|Velk-DOZA/H3"}));
  EXPECT_EQ(message, "Die Datei 'Decke.vkx' exportiert keine Ergebnisse!");
}

TEST_F(SimpleImportValTest, OkOnAFolderKeepsTheDialogOpenAndADoubleClickOnAValueChoosesIt)
{
  DialogAnswererScope first([&](CDialog& d) -> INT_PTR {
    auto& dlg = static_cast<CDlgSimpleImportVal&>(d);
    ChoosePosition(dlg, "pos1");
    EXPECT_TRUE(ChooseTreeItem(dlg, "Auflager"));
    // A folder has no value record, so OnOK returns early and the dialog goes on.
    ClickButton(dlg, IDOK);
    return IDCANCEL;
  });
  {
    CDlgSimpleImportVal dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  }
  // Created while the first scope still exists; this one has to answer the next dialog.
  DialogAnswererScope second([&](CDialog& d) -> INT_PTR {
    auto& dlg = static_cast<CDlgSimpleImportVal&>(d);
    ChoosePosition(dlg, "pos1");
    EXPECT_TRUE(ChooseTreeItem(dlg, "Auflager\\Ax [kN] =   3.50"));
    // No click on OK follows: IDOK can only come from the double click.
    DoubleClickTree(dlg);
    return IDCANCEL;
  });
  CDlgSimpleImportVal dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_ImpVal.varPath, "pos1\\Auflager\\Ax");
  EXPECT_EQ(dlg.m_ImpVal.varName, "pos1_Ax");
  EXPECT_DOUBLE_EQ(dlg.m_ImpVal.value, 3.5);
  EXPECT_EQ(dlg.m_ImpVal.unit, "kN");
}

// The block destroys the first dialog and its callback, so only the static strings can carry the
// choice over. The second run clicks OK without choosing anything, which succeeds only if the
// value itself is selected again, not just its position.
TEST_F(SimpleImportValTest, ASecondRunPreselectsThePositionAndValueOfTheFirst)
{
  {
    DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
      auto& dlg = static_cast<CDlgSimpleImportVal&>(d);
      ChoosePosition(dlg, "pos1");
      ChooseTreeItem(dlg, "Auflager\\Az [kN] =   7.25");
      ClickButton(dlg, IDOK);
      return IDCANCEL;
    });
    CDlgSimpleImportVal dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);
  }
  CString selectedPosition, selectedPath;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    auto& dlg = static_cast<CDlgSimpleImportVal&>(d);
    const int at = dlg.GetSelectedPosition();
    // An index of -1 gives an empty text, so a missing preselection fails the comparison below.
    selectedPosition = at >= 0 ? dlg.m_List.GetItemText(at, 0) : CString();
    GetTreeItemPath(selectedPath, dlg.m_Tree.GetSelectedItem(), &dlg.m_Tree);
    ClickButton(dlg, IDOK);
    return IDCANCEL;
  });
  CDlgSimpleImportVal dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(selectedPosition, "pos1");
  EXPECT_EQ(selectedPath, "Auflager\\Az [kN] =   7.25");
  EXPECT_EQ(dlg.m_ImpVal.varName, "pos1_Az");
}

TEST_F(SimpleImportValTest, AppliedValuesAreKnownToThePositionsFormulas)
{
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    auto& dlg = static_cast<CDlgSimpleImportVal&>(d);
    ChoosePosition(dlg, "pos1");
    ChooseTreeItem(dlg, "Auflager\\Ax [kN] =   3.50");
    ClickButton(dlg, IDOK);
    return IDCANCEL;
  });
  CDlgSimpleImportVal dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  // Starts without definitions, so the single entry counted below is the applied value.
  TakeOverPos pos;
  dlg.ApplyToPosition(&pos);
  ASSERT_EQ(pos.m_VarDef.GetEntryCount(), 1);
  CDouble load;
  load.SetText("2*pos1_Ax");
  // The formula finds pos1_Ax through the position's parser, so this must be set before GetValue.
  load.m_pParser = &pos.m_Parser;
  EXPECT_DOUBLE_EQ(load.GetValue(), 7.0);  // 2 × 3.5 kN
}

TEST_F(SimpleImportValTest, TheVariableSectionProgramIsShownUnderTheGeneralName)
{
  ProgDBEntry templ;
  templ.m_strShortProgName = "Lodra";
  // Registered before the dialog fills its list, because files of unknown modules are left out.
  GetProgDB().AddModule("Lodra", "", templ);
  WriteSourcePosition("Variablen", [](int) {}, true, "Lodra", "");
  std::vector<std::string> rows;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    rows = ListTexts(static_cast<CDlgSimpleImportVal&>(d));
    return IDCANCEL;
  });
  CDlgSimpleImportVal dlg;
  dlg.DoModal();
  // "Variablen" comes after "pos1", so the sorting ignores case: by character code the capital V
  // would come first. The empty module name leaves no slash after the program.
  EXPECT_EQ(rows, (std::vector<std::string>{"Decke|Velk-DOZA/H3", "pos1|Velk-DOZA/H3", "Variablen|Velk-STATIK"}));
}
