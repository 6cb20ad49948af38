// The extra internal-force places: the growing list, the members offered, deleting and writing.
#include "CDachAddForcesDlg.h"

#include "roof_pages_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <functional>

using namespace roofdlg;

namespace
{
using Grid = CDachDetailForcesGrid;

// Runs the real dialog on a rafter roof whose place lists start empty, so the first row for a
// place has to come from the grid itself.
class AddForces : public ::testing::Test
{
protected:
  void SetUp() override
  {
    MakeRafterRoof(data);
    data.m_Detail.bauteil.clear();
    data.m_Detail.wert.clear();
  }

  // Fills both parallel lists, as the grid cuts them to the shorter length when it exchanges data.
  void AddPlace(int nMember, double x)
  {
    data.m_Detail.bauteil.push_back(nMember);
    data.m_Detail.wert.emplace_back(x);
  }

  // Opens the dialog modally and lets work act on its grid before the button nEndWith is clicked.
  // A failed ASSERT inside work leaves only that lambda; the click and the checks after Run still
  // take place.
  INT_PTR Run(const std::function<void(Grid&)>& work, UINT nEndWith = IDOK)
  {
    DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
      auto& dlg = dynamic_cast<CDachAddForcesDlg&>(d);
      work(dlg.Grid());
      EXPECT_TRUE(ClickControl(d, nEndWith));
      return IDABORT;
    });
    CDachAddForcesDlg dlg;
    dlg.SetData(&data);
    return dlg.DoModal();
  }

  CDachData data;
};
}  // namespace

// Follows the row count, which is the number of places plus two: one place gives 3 rows, the
// member choice 4 and the position 2.5 gives 5. The position 0 in between must leave it at 4.
TEST_F(AddForces, ChoosingAMemberInTheEntryRowAddsARowAZeroPositionNone)
{
  EXPECT_EQ(Run([this](Grid& grid) {
              // an empty list still has its entry row below "alle Auflager"
              ASSERT_EQ(grid.GetRowCount(), 3);
              EXPECT_EQ(grid.GetItemText(1, Grid::colMember), "alle Auflager");
              EXPECT_FALSE(grid.IsCellEnabled(1, Grid::colMember));
              ASSERT_TRUE(ChooseCellCombo(grid, 2, Grid::colMember, 1));
              EXPECT_EQ(grid.GetRowCount(), 4);
              EXPECT_EQ(grid.GetComboText(2, Grid::colMember), "Sparren rechts");
              EXPECT_EQ(grid.GetComboText(3, Grid::colMember), "");
              EditCell(grid, 3, Grid::colPosition, "0");
              EXPECT_EQ(grid.GetRowCount(), 4);
              EditCell(grid, 3, Grid::colPosition, "2.5");
              EXPECT_EQ(grid.GetRowCount(), 5);
              EXPECT_EQ(grid.GetItemText(3, Grid::colPosition), "2.50 m");
              // a position in a row above the entry row adds nothing
              EditCell(grid, 2, Grid::colPosition, "1.25");
              EXPECT_EQ(grid.GetRowCount(), 5);
              EXPECT_EQ(data.m_Detail.bauteil.size(), 3u);
            }),
            IDOK);
  ASSERT_EQ(data.m_Detail.bauteil.size(), 3u);
  EXPECT_EQ(data.m_Detail.bauteil[0], 1);
  EXPECT_DOUBLE_EQ(data.m_Detail.wert[0].GetValue(), 1.25);
  // The place got a position but no member, so it stays in the data with -1.
  EXPECT_EQ(data.m_Detail.bauteil[1], -1);
  EXPECT_DOUBLE_EQ(data.m_Detail.wert[1].GetValue(), 2.5);
  EXPECT_EQ(data.m_Detail.bauteil[2], -1);
}

// Three places give five rows, of which 4 is the entry row and 1 the switch; the menu command must
// leave both in place.
TEST_F(AddForces, DeletingKeepsTheSwitchAndTheEntryRow)
{
  AddPlace(0, 1.0);
  AddPlace(1, 2.0);
  AddPlace(-1, 0.0);
  Run([this](Grid& grid) {
    ASSERT_EQ(grid.GetRowCount(), 5);
    for (int row : {4, 1}) {
      // The focus is moved away first, so that finding it at row 1 afterwards shows that the
      // command set it.
      grid.SetFocusCell(3, Grid::colPosition);
      EXPECT_TRUE(ChooseMenu(grid, row, Grid::colPosition, "Stelle löschen"));
      EXPECT_EQ(grid.GetRowCount(), 5) << row;
      EXPECT_EQ(grid.GetFocusRow(), 1);
      EXPECT_EQ(grid.GetFocusColumn(), 1);
    }
    // Deleting place 0 moves the second place up: member 1 with 2.00 m then stands in row 2.
    EXPECT_TRUE(ChooseMenu(grid, 2, Grid::colMember, "Stelle löschen"));
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetComboText(2, Grid::colMember), "Sparren rechts");
    EXPECT_EQ(grid.GetItemText(2, Grid::colPosition), "2.00 m");
    EXPECT_EQ(grid.GetFocusRow(), 1);
  });
  ASSERT_EQ(data.m_Detail.bauteil.size(), 2u);
  EXPECT_EQ(data.m_Detail.bauteil[0], 1);
  EXPECT_DOUBLE_EQ(data.m_Detail.wert[0].GetValue(), 2.0);
}

// Checks names and order, since a place stores its member as an index into this list. Type 2 names
// the horizontal members as joist floors and type 3 as collar beams; a hip or valley takes the
// left rafter's slot.
TEST_F(AddForces, MembersOfferedAreThoseThatExist)
{
  struct Case
  {
    int type;
    bool hip, valley, collar1, collar2;
    std::vector<CString> members;
  } cases[] = {
      {2, false, false, false, false, {"Sparren links", "Sparren rechts"}},
      {2, false, false, true, false, {"Sparren links", "Sparren rechts", "Holzbalkendecke 1"}},
      {3, false, false, true, true, {"Sparren links", "Sparren rechts", "Kehlbalken 1", "Kehlbalken 2"}},
      {5, true, false, false, false, {"Gratsparren", "Sparren rechts"}},
      {6, false, true, false, false, {"Kehlsparren", "Sparren rechts"}},
  };
  // The data is shared by all cases, so each one sets the roof type and all four flags. The entry
  // place added in the first run stays, and row 2 is present in every run.
  for (const Case& c : cases) {
    data.m_Steu.dachtyp = c.type;
    data.m_Syst.grat.exist = c.hip;
    data.m_Syst.kehl.exist = c.valley;
    data.m_Syst.bauteil[2].exist = c.collar1;
    data.m_Syst.bauteil[3].exist = c.collar2;
    Run([&c](Grid& grid) {
      CStringArray list;
      ASSERT_EQ(grid.GetComboItems(2, Grid::colMember, list), static_cast<int>(c.members.size())) << c.type;
      for (int i = 0; i < list.GetSize(); ++i)
        EXPECT_EQ(list[i], c.members[static_cast<std::size_t>(i)]) << c.type;
    });
  }
}

// Checks the path from the grid to the written document. The member choice changes place 0 from
// member 0 to 1 and adds an empty place, so the data holds two places but the document only one.
TEST_F(AddForces, SwitchStoredAndPlacesWithoutMemberNotWritten)
{
  AddPlace(0, 1.5);
  Run([](Grid& grid) {
    ASSERT_TRUE(ClickCell(grid, 1, Grid::colPosition));
    EXPECT_EQ(grid.GetCheck(1, Grid::colPosition), 1);
    ASSERT_TRUE(ChooseCellCombo(grid, 2, Grid::colMember, 1));  // grows an entry row without member
  });
  EXPECT_TRUE(data.m_Detail.fuerAuflager);
  ASSERT_EQ(data.m_Detail.bauteil.size(), 2u);
  const int doc = TRELM_CreateDoc("root");
  ASSERT_TRUE(data.WriteDocument(doc));
  const int h = TRELM_GetHandleByPath(doc, "input\\Detailschnittgroessen");
  ASSERT_NE(h, 0);
  int n = 0;
  // Counting the elements shows that the empty place was left out, and the member check that the
  // changed choice was stored.
  for (int s = TRELM_FindFirstChild(h, "Stelle"); s; s = TRELM_FindNextChild(s, "Stelle")) {
    ++n;
    EXPECT_EQ(TRELM_GetInt(s, "Bauteil"), 1);
  }
  EXPECT_EQ(n, 1);
  TRELM_CloseDoc(doc);
}
