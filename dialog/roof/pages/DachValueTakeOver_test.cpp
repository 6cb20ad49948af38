// The value take-over of the load pages: a value another position exports taken into a load cell
// through the cell's context menu, and the take-over button of the loads tab.
#include "DachValueTakeOver.h"

#include "CDachLastDlg.h"
#include "CDachLastSchneeDlg.h"
#include "CDachLastZusatzDlg.h"
#include "CDlgImportVal.h"
#include "CDlgSimpleImportVal.h"
#include "RoofDialogHost.h"
#include "impval_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace roofdlg;

namespace {

// The full caption of the tree item, including the spaces before the number, as ChooseTreeItem
// receives it.
const char* const kAx = "Auflager\\Ax [kN] =   3.50";

// Chooses pos1's value "Ax" in the single-value dialog (or cancels it).
INT_PTR AnswerSimple(CDlgSimpleImportVal& d, bool bChoose)
{
  if (!bChoose)
    return IDCANCEL;
  ChoosePosition(d, "pos1");
  ChooseTreeItem(d, kAx);
  ClickButton(d, IDOK);
  // The click on OK has already settled the dialog: the tests that choose a value find it taken
  // over despite the IDCANCEL returned here.
  return IDCANCEL;
}

// Looks for an import entry with this variable name. The type is tested before the downcast, since
// entries of other types are not CVarDefImpVal objects.
bool HasImported(const CVarDef& defs, const char* varName)
{
  for (int i = 0; i < defs.GetEntryCount(); ++i) {
    const CVarDef::CVarDefEntry* e = defs.GetEntry(i);
    if (e && e->type == CVarDef::TypeImpVal &&
        static_cast<const CVarDef::CVarDefImpVal*>(e)->impVal.varName == varName)
      return true;
  }
  return false;
}

// Whether any cell of the grid shows the text.
bool GridShows(COstrelGridCtrl& grid, const char* text)
{
  // The whole cell text has to be equal; a cell that merely contains the text does not count.
  for (int r = 0; r < grid.GetRowCount(); ++r)
    for (int c = 0; c < grid.GetColumnCount(); ++c)
      if (grid.GetItemText(r, c) == text)
        return true;
  return false;
}

// Opens a roof in the host, makes the host's folder the current directory, writes the project
// there and selects the loads tab. The tests then work on the grids of that tab.
class LoadTakeOver : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(host.Open());
    m_old = std::filesystem::current_path();
    std::filesystem::current_path(host.Folder().Path());
    // The last position and tree path are static and outlive a dialog, so they are emptied to keep
    // one test's choice from leading into the next.
    CDlgSimpleImportVal::LastPosition().Empty();
    CDlgSimpleImportVal::LastTreePath().Empty();
    WriteProject();
    ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_LAST));
  }
  // The current directory belongs to the whole process. It is restored here, before the host
  // member is destroyed after TearDown.
  void TearDown() override { std::filesystem::current_path(m_old); }
  CDachLastDlg& Loads() { return host.Dialog().m_LastDlg; }

  RoofDialogHost host{"sparrendach.vkx"};
  std::filesystem::path m_old;
};

}  // namespace

TEST_F(LoadTakeOver, ALoadCellGetsTheChosenVariableAsItsFormula)
{
  CDachLastGrid01& grid = Loads().m_Grid01;
  // The answer is set up before the menu command, because the import dialog runs modally inside
  // ChooseMenu.
  auto scope = host.Answer([](CDialog& d) { return AnswerSimple(static_cast<CDlgSimpleImportVal&>(d), true); });
  ASSERT_TRUE(ChooseMenu(grid, 1, CDachLastGrid01::colLeft, "Lastübernahme"));
  // The variable name joins position and value with an underscore: "Ax" of pos1 becomes pos1_Ax.
  EXPECT_EQ(grid.GetCellCDouble(1, CDachLastGrid01::colLeft).GetText(), "pos1_Ax");
  EXPECT_TRUE(HasImported(host.Data().m_VarDef, "pos1_Ax"));
  // the next store puts the value into the load field: 3.5 as exported by pos1
  grid.ExchangeData(true);
  EXPECT_EQ(host.Data().m_Last.g_l.GetText(), "pos1_Ax");
  // The field holds the formula text and also its evaluated result, the 3.50 shown in the tree
  // item.
  EXPECT_DOUBLE_EQ(host.Data().m_Last.g_l.GetValue(), 3.5);
}

TEST_F(LoadTakeOver, CancelLeavesCellAndDataAsTheyWere)
{
  CDachLastGrid02& grid = Loads().m_Grid02;
  const double before = host.Data().m_Last.g_K1.GetValue();
  const int entries = host.Data().m_VarDef.GetEntryCount();
  auto scope = host.Answer([](CDialog& d) { return AnswerSimple(static_cast<CDlgSimpleImportVal&>(d), false); });
  // the collar-beam grid offers the entry on its value cells
  ChooseMenu(grid, 1, 2, "Lastübernahme");
  // Storing the grid would carry a changed cell into g_K1, so the checks below cover the cell as
  // well as the data.
  grid.ExchangeData(true);
  EXPECT_TRUE(host.Data().m_Last.g_K1.IsPlain());
  EXPECT_DOUBLE_EQ(host.Data().m_Last.g_K1.GetValue(), before);
  EXPECT_EQ(host.Data().m_VarDef.GetEntryCount(), entries);
}

TEST_F(LoadTakeOver, TheSnowPageEntersTheValueInTheMainDialogsDataAsWell)
{
  CString cell;
  bool inCopy = false;
  // The handler serves two nested dialogs. The snow page arrives first; the menu command inside it
  // opens the import dialog, which enters the same handler again and is recognised by the
  // dynamic_cast.
  auto scope = host.Answer([&](CDialog& d) -> INT_PTR {
    if (auto* simple = dynamic_cast<CDlgSimpleImportVal*>(&d))
      return AnswerSimple(*simple, true);
    auto& snow = static_cast<CDachLastSchneeDlg&>(d);
    ChooseMenu(snow.Grid(), 14, CDachLastSchneeGrid01::kValueColumn, "Lastübernahme");
    // Cell and working copy are read while the snow page is still open, since both belong to that
    // dialog.
    cell = snow.Grid().GetCellCDouble(14, CDachLastSchneeGrid01::kValueColumn).GetText();
    inCopy = HasImported(snow.WorkingCopy().m_VarDef, "pos1_Ax");
    // OK gives the working copy back, which is how the formula reaches schneeCest in the host's
    // data.
    ClickButton(d, IDOK);
    return IDCANCEL;
  });
  Loads().OpenSnowWindDialog(-1, -1, -1);
  EXPECT_EQ(cell, "pos1_Ax");
  EXPECT_TRUE(inCopy);
  EXPECT_TRUE(HasImported(host.Data().m_VarDef, "pos1_Ax"));
  EXPECT_EQ(host.Data().m_Last.schneeCest.GetText(), "pos1_Ax");
  EXPECT_DOUBLE_EQ(host.Data().m_Last.schneeCest.GetValue(), 3.5);
  // The main dialog's variable page shows the name because the take-over refills it.
  EXPECT_TRUE(GridShows(host.Dialog().m_VarDefDlg.m_Grid, "pos1_Ax"));
}

TEST_F(LoadTakeOver, AnAdditionalLoadValueCellTakesOverAValue)
{
  CString cell;
  auto scope = host.Answer([&](CDialog& d) -> INT_PTR {
    if (auto* simple = dynamic_cast<CDlgSimpleImportVal*>(&d))
      return AnswerSimple(*simple, true);
    auto& loads = static_cast<CDachLastZusatzDlg&>(d);
    ChooseMenu(loads.Grid(), 1, CDachLastZusatzGrid01::colQa, "Lastübernahme");
    cell = loads.Grid().GetCellCDouble(1, CDachLastZusatzGrid01::colQa).GetText();
    // The page is cancelled, so its load cell is dropped. The variable is still expected in the
    // host's data and on the variable page, because the take-over enters it there immediately and
    // not on OK.
    ClickButton(d, IDCANCEL);
    return IDCANCEL;
  });
  Loads().OpenAdditionalLoadsDialog(-1, -1, -1);
  EXPECT_EQ(cell, "pos1_Ax");
  EXPECT_TRUE(HasImported(host.Data().m_VarDef, "pos1_Ax"));
  EXPECT_TRUE(GridShows(host.Dialog().m_VarDefDlg.m_Grid, "pos1_Ax"));
}

TEST_F(LoadTakeOver, TheTakeOverButtonMergesTheChosenValuesAndRefillsTheTabs)
{
  // Only one dialog opens here, the one for several values, so a plain static_cast is enough. The
  // chosen value is first added with IDC_ADD, and OK then takes over what was added.
  auto scope = host.Answer([&](CDialog& d) -> INT_PTR {
    auto& dlg = static_cast<CDlgImportVal&>(d);
    ChoosePosition(dlg, "pos1");
    ChooseTreeItem(dlg, kAx);
    ClickButton(dlg, CDlgImportVal::IDC_ADD);
    ClickButton(dlg, IDOK);
    return IDCANCEL;
  });
  // The button must be enabled before the click, so a disabled one fails here and not in the later
  // checks.
  ASSERT_TRUE(Loads().GetDlgItem(CDachLastDlg::IDC_TAKEOVER)->IsWindowEnabled());
  ASSERT_TRUE(ClickControl(Loads(), CDachLastDlg::IDC_TAKEOVER));
  EXPECT_TRUE(HasImported(host.Data().m_VarDef, "pos1_Ax"));
  EXPECT_TRUE(GridShows(host.Dialog().m_VarDefDlg.m_Grid, "pos1_Ax"));
}
