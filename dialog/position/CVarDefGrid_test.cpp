/*
 * Drives the variable grid without a user: the fixture puts a heading and a variable into a
 * position's block and loads them into the cells, and the tests then change cells or call the
 * handlers directly. They check that block, cells and row count agree afterwards. Row 0 is the
 * grid's header, so row n shows entry n - 1, and the row after the last entry is the empty one.
 */
#include "CVarDefGrid.h"

#include "CBaseData.h"
#include "grid_test_support.h"

#include <gtest/gtest.h>

namespace {

class CGridPos : public CBaseData
{
public:
  bool CheckPlausibilityClassic(CStringArray&, int) override { return true; }
};

// The members are built in the order they are declared, so the grid exists before the dialog is
// given it.
class VarDefGrid : public ::testing::Test
{
protected:
  VarDefGrid() : dlg(grid) {}
  // The entries are set after BuildGrid, so only the closing ExchangeData(0) brings them into the
  // cells.
  void SetUp() override
  {
    ASSERT_TRUE(dlg.Open());
    grid.SetPosition(&pos);
    grid.BuildGrid();
    auto h = std::make_unique<CVarDef::CVarDefHeader>();
    h->title = "Lasten";
    pos.m_VarDef.SetEntry(0, std::move(h));
    auto v = std::make_unique<CVarDef::CVarDefVariable>();
    v->varName = "g";
    v->desc = "Eigengewicht";
    v->val = CDouble("0.5*2");
    v->unit = "kN/m²";
    v->format = 1;
    v->bExported = 1;
    pos.m_VarDef.SetEntry(1, std::move(v));
    grid.ExchangeData(0);
  }
  // Null when the entry is of another kind, which lets a test ask what stands at a place. Fetch it
  // anew after a row command, as entries may have moved.
  CVarDef::CVarDefVariable* Var(int i) { return dynamic_cast<CVarDef::CVarDefVariable*>(pos.m_VarDef.GetEntry(i)); }

  CGridPos pos;
  CVarDefGrid grid;
  gridtest::CGridDlg dlg;
};

TEST_F(VarDefGrid, BlockIntoCellsAndBack)
{
  EXPECT_EQ(grid.GetRowCount(), 4);  // header, two entries, the empty row
  EXPECT_EQ(grid.GetComboText(1, 0), "Überschrift");
  EXPECT_EQ(grid.GetPlainCellText(1, 1), "Lasten");
  EXPECT_FALSE(grid.IsCellEnabled(1, 3));
  EXPECT_EQ(grid.GetComboText(2, 0), "Variable");
  EXPECT_EQ(grid.GetPlainCellText(2, 2), "g");
  EXPECT_EQ(grid.GetComboText(2, 4), "kN/m²");
  EXPECT_EQ(grid.GetCheck(2, 5), 1);

  grid.SetCellText(2, 2, "gk");
  grid.SetCellCDouble(2, 3, CDouble("3*2"));
  grid.ExchangeData(1);
  ASSERT_NE(Var(1), nullptr);
  EXPECT_EQ(Var(1)->varName, "gk");
  EXPECT_DOUBLE_EQ(Var(1)->val.GetValue(), 6.0);
  EXPECT_EQ(pos.m_VarDef.GetEntryCount(), 2);

  grid.RefreshValues();
  const COstrelParser::CVariable* var = pos.m_Parser.FindVisible("gk");
  ASSERT_NE(var, nullptr);
  EXPECT_DOUBLE_EQ(var->m_dValue, 6.0);
}

TEST_F(VarDefGrid, RowCommands)
{
  grid.OnRowCommand(1, 1, 3);  // up on the first entry: nothing
  EXPECT_EQ(pos.m_VarDef.GetEntry(0)->type, CVarDef::TypeHeader);
  grid.OnRowCommand(2, 1, 4);  // down on the last: nothing
  EXPECT_NE(Var(1), nullptr);
  grid.OnRowCommand(2, 1, 2);  // copy: an unformatted copy below
  ASSERT_EQ(pos.m_VarDef.GetEntryCount(), 3);
  ASSERT_NE(Var(2), nullptr);
  EXPECT_EQ(Var(2)->varName, "g");
  EXPECT_EQ(Var(2)->format, 0);
  EXPECT_EQ(Var(1)->format, 1);
  grid.OnRowCommand(3, 1, 5);  // to the top
  EXPECT_NE(Var(0), nullptr);
  grid.OnRowCommand(1, 1, 8);  // italic
  // The copy began with format 0, so italic alone gives 2; the original, with its bold bit, would
  // have given 3.
  EXPECT_EQ(Var(0)->format, 2);
  grid.OnRowCommand(1, 1, 25);  // 12 pt
  EXPECT_EQ(Var(0)->textHeight, 12);
  grid.OnRowCommand(1, 3, 53);  // three decimals
  EXPECT_EQ(Var(0)->digits, 3);
  grid.OnRowCommand(1, 1, 1);  // delete
  // Three entries less one leave two, and with the header and the empty row four rows, so row 3
  // below is the empty one.
  EXPECT_EQ(pos.m_VarDef.GetEntryCount(), 2);
  EXPECT_EQ(grid.GetRowCount(), 4);
  grid.OnRowCommand(3, 1, 1);  // the empty row: ignored
  EXPECT_EQ(pos.m_VarDef.GetEntryCount(), 2);
}

TEST_F(VarDefGrid, ChoosingAKindInTheEmptyRowAddsAnEntry)
{
  // The handler is called by hand, so the cell is first given the choice a user's pick would have
  // left there.
  grid.SetComboIndex(3, 0, CVarDef::TypeHeader);
  grid.OnComboSelected(3, 0, CVarDef::TypeHeader);
  EXPECT_EQ(pos.m_VarDef.GetEntryCount(), 3);
  EXPECT_EQ(pos.m_VarDef.GetEntry(2)->type, CVarDef::TypeHeader);
  EXPECT_EQ(grid.GetRowCount(), 5);
  EXPECT_FALSE(grid.IsCellEnabled(3, 2));
}

}  // namespace
