// The load-widths pop-up: its growing list, the members by roof type, the row commands and the
// working copy.
#include "CDachLastEinzugDlg.h"

#include "roof_pages_test_support.h"
#include "toolbox_folders.h"

#include <winsys_layer.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace roofdlg;

namespace {

using Grid = CDachLastEinzugGrid01;

// Sets just the four fields the tests compare. iBreiteDesc stays as DACH_EinzugType constructs it.
DACH_EinzugType Width(int nMember, double xa, double xl, int nWidth)
{
  DACH_EinzugType e;
  e.bauteil = nMember;
  e.xa.SetValue(xa);
  e.xl.SetValue(xl);
  e.iBreite = nWidth;
  return e;
}

// gtest builds a new fixture for each test, so the roof data and its list of records never carry
// over from one test to the next.
class LoadWidths : public ::testing::Test
{
protected:
  // Runs before the test body, so a dachtyp or einzug list set in a test replaces what this filled
  // in.
  void SetUp() override { MakeRafterRoof(data); }

  // Opens the dialog on the roof data, lets the user work with it and ends it with OK or Cancel.
  INT_PTR Run(const std::function<void(CDachLastEinzugDlg&, Grid&)>& work, UINT nEndWith = IDOK)
  {
    // The answerer must be in place before DoModal runs. It does the test's work on the open
    // dialog and then clicks the end button. IDABORT differs from IDOK and IDCANCEL, so a test
    // that compares Run's result can tell the click's result from this return value.
    DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
      auto& dlg = dynamic_cast<CDachLastEinzugDlg&>(d);
      work(dlg, dlg.Grid());
      EXPECT_TRUE(ClickControl(d, nEndWith));
      return IDABORT;
    });
    CDachLastEinzugDlg dlg;
    // The dialog gets a pointer to the fixture's data, so after Run the tests read from it what OK
    // handed back or Cancel left alone.
    dlg.SetData(&data);
    return dlg.DoModal();
  }

  CDachData data;
};

}  // namespace

TEST_F(LoadWidths, ChoosingAWidthInTheEntryRowOfAnEmptyListMakesTheFirstRecord)
{
  data.m_Steu.dachtyp = 0;
  EXPECT_EQ(Run([](CDachLastEinzugDlg& dlg, Grid& grid) {
              // Two rows are the header and the entry row; the list itself is still empty.
              EXPECT_EQ(grid.GetRowCount(), 2);
              EXPECT_FALSE(grid.IsColumnVisible(Grid::colMember));
              // A failing ASSERT returns from this lambda alone. Run still clicks the end button,
              // so the dialog does not stay open.
              ASSERT_TRUE(ChooseCellCombo(grid, 1, Grid::colWidth, 2));
              // the record stands in the working copy, a new entry row below it
              ASSERT_EQ(dlg.WorkingCopy().m_Last.einzug.size(), 1u);
              EXPECT_EQ(grid.GetRowCount(), 3);
              EXPECT_EQ(grid.GetItemText(1, Grid::colNumber), "1");
              EXPECT_EQ(grid.GetComboText(1, Grid::colWidth), "voller Sparrenabstand");
              EXPECT_EQ(grid.GetComboText(2, Grid::colWidth), "");
            }),
            IDOK);
  ASSERT_EQ(data.m_Last.einzug.size(), 1u);
  // With the member column hidden nobody chose a member; the single rafter's record gets member 1
  // by itself.
  EXPECT_EQ(data.m_Last.einzug[0].bauteil, 1);
  EXPECT_EQ(data.m_Last.einzug[0].iBreite, 2);
  EXPECT_TRUE(data.m_Last.einzug[0].iBreiteDesc.IsEmpty());
}

TEST_F(LoadWidths, AStartOfZeroInTheEntryRowMakesNothingAndAPositiveOneARecord)
{
  Run([](CDachLastEinzugDlg& dlg, Grid& grid) {
    EXPECT_TRUE(grid.IsColumnVisible(Grid::colMember));
    CStringArray members;
    ASSERT_EQ(grid.GetComboItems(1, Grid::colMember, members), 4);
    EXPECT_EQ(members[1], "Sparren rechts");
    EXPECT_EQ(members[3], "Holzbalkendecke 2");
    // Zero counts as no input here: the list stays empty and no further entry row appears.
    EditCell(grid, 1, Grid::colStart, "0");
    EXPECT_TRUE(dlg.WorkingCopy().m_Last.einzug.empty());
    EXPECT_EQ(grid.GetRowCount(), 2);
    EditCell(grid, 1, Grid::colStart, "2.5");
    EXPECT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetItemText(1, Grid::colStart), "2.50 m");
    // The edit turned the entry row into a record and refilled the grid, yet the focus has to stay
    // on the row the user was typing in.
    EXPECT_EQ(grid.GetFocusRow(), 1);
    // the member then chosen for it
    ASSERT_TRUE(ChooseCellCombo(grid, 1, Grid::colMember, 3));
    // a width alone in the entry row: the member is the one of the row above
    ASSERT_TRUE(ChooseCellCombo(grid, 2, Grid::colWidth, 1));
    EXPECT_EQ(grid.GetRowCount(), 4);
  });
  ASSERT_EQ(data.m_Last.einzug.size(), 2u);
  EXPECT_DOUBLE_EQ(data.m_Last.einzug[0].xa.GetValue(), 2.5);
  // Item index 3 of the combo is stored as bauteil 4, because the member codes count from 1 and
  // the items from 0.
  EXPECT_EQ(data.m_Last.einzug[0].bauteil, 4);
  // A record made by its start alone keeps width code 0 until a width is chosen.
  EXPECT_EQ(data.m_Last.einzug[0].iBreite, 0);
  EXPECT_EQ(data.m_Last.einzug[1].bauteil, 4);
  EXPECT_EQ(data.m_Last.einzug[1].iBreite, 1);
}

TEST_F(LoadWidths, ASingleRafterDropsTheRecordsOfOtherMembers)
{
  data.m_Steu.dachtyp = 0;
  // The middle record belongs to member 2, which a single rafter does not have. Four rows then
  // remain: header, two records and entry row.
  data.m_Last.einzug = {Width(1, 0.0, 1.0, 1), Width(2, 1.0, 2.0, 3), Width(1, 2.0, 0.5, 4)};
  Run([](CDachLastEinzugDlg&, Grid& grid) {
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetItemText(2, Grid::colStart), "2.00 m");
    EXPECT_EQ(grid.GetComboText(2, Grid::colWidth), "2.0x Sparrenabstand");
  });
  ASSERT_EQ(data.m_Last.einzug.size(), 2u);
  EXPECT_EQ(data.m_Last.einzug[0].iBreite, 1);
  EXPECT_EQ(data.m_Last.einzug[1].iBreite, 4);
  EXPECT_DOUBLE_EQ(data.m_Last.einzug[1].xl.GetValue(), 0.5);
}

TEST_F(LoadWidths, HipAndValleyRaftersTakeEveryRecordForTheirMember)
{
  for (int type : {5, 6}) {
    data.m_Steu.dachtyp = type;
    // The list is set anew for both types, since the run before has already rewritten the members
    // in it.
    data.m_Last.einzug = {Width(1, 0.0, 1.0, 1), Width(2, 1.0, 2.0, 3)};
    Run([](CDachLastEinzugDlg&, Grid& grid) { EXPECT_FALSE(grid.IsColumnVisible(Grid::colMember)); });
    ASSERT_EQ(data.m_Last.einzug.size(), 2u) << type;
    // The member code equals the roof type here: both records become 5 on the first pass and 6 on
    // the second, whatever they held before.
    for (const DACH_EinzugType& e : data.m_Last.einzug)
      EXPECT_EQ(e.bauteil, type);
    EXPECT_EQ(data.m_Last.einzug[1].iBreite, 3) << type;
  }
}

TEST_F(LoadWidths, DuplicatingARowPutsTheCopyBeforeIt)
{
  for (int i = 0; i < 5; ++i)
    data.m_Last.einzug.push_back(Width(1 + i % 2, i, 1.0, i));
  Run([](CDachLastEinzugDlg&, Grid& grid) {
    // Row 0 is the header, so row 3 is record index 2, with start 2.0 and member 1 + 2 % 2 = 1.
    // Six records, the header and the entry row make the eight rows.
    EXPECT_TRUE(ChooseMenu(grid, 3, Grid::colStart, "Zeile duplizieren"));
    EXPECT_EQ(grid.GetRowCount(), 8);
  });
  ASSERT_EQ(data.m_Last.einzug.size(), 6u);
  const std::vector<int> widths = {0, 1, 2, 2, 3, 4};
  for (std::size_t i = 0; i < widths.size(); ++i)
    EXPECT_EQ(data.m_Last.einzug[i].iBreite, widths[i]) << i;
  EXPECT_DOUBLE_EQ(data.m_Last.einzug[3].xa.GetValue(), 2.0);
  EXPECT_EQ(data.m_Last.einzug[3].bauteil, 1);
}

TEST_F(LoadWidths, DeletingARowKeepsWhatWasTypedInAnother)
{
  data.m_Last.einzug = {Width(1, 0.0, 1.0, 1), Width(2, 1.0, 2.0, 3), Width(3, 0.5, 1.5, 5)};
  Run([](CDachLastEinzugDlg&, Grid& grid) {
    // This edit exists in the working copy alone when the next row is deleted; the refill after
    // the deletion must not bring back the old 0.0.
    EditCell(grid, 1, Grid::colStart, "0.75");
    EXPECT_TRUE(ChooseMenu(grid, 2, Grid::colStart, "Zeile löschen"));
    EXPECT_EQ(grid.GetRowCount(), 4);
    // The focus keeps its row number, so it now stands on the former third record, which moved up
    // to row 2.
    EXPECT_EQ(grid.GetFocusRow(), 2);
  });
  ASSERT_EQ(data.m_Last.einzug.size(), 2u);
  EXPECT_DOUBLE_EQ(data.m_Last.einzug[0].xa.GetValue(), 0.75);
  EXPECT_EQ(data.m_Last.einzug[1].bauteil, 3);
}

TEST_F(LoadWidths, CopyAndInsertAndWhatTheyLeaveAlone)
{
  data.m_Last.einzug = {Width(1, 0.0, 1.0, 1), Width(2, 1.0, 2.0, 3)};
  Run([](CDachLastEinzugDlg& dlg, Grid& grid) {
    // A reference into the working copy, so the sizes read below follow each command without
    // fetching the list again.
    const auto& list = dlg.WorkingCopy().m_Last.einzug;
    // an empty clipboard, the entry row and the blank row insert change nothing
    EXPECT_TRUE(ChooseMenu(grid, 1, Grid::colStart, "Zeile einfügen"));
    EXPECT_TRUE(ChooseMenu(grid, 3, Grid::colStart, "Zeile löschen"));
    // Copying the entry row must leave the clipboard empty, otherwise the insert two commands
    // further on would add a record.
    EXPECT_TRUE(ChooseMenu(grid, 3, Grid::colStart, "Zeile kopieren"));
    EXPECT_TRUE(ChooseMenu(grid, 1, Grid::colStart, "Leerzeile einfügen"));
    EXPECT_TRUE(ChooseMenu(grid, 3, Grid::colStart, "Zeile einfügen"));
    EXPECT_EQ(list.size(), 2u);
    // the second record copied and inserted at the entry row goes to the end
    EXPECT_TRUE(ChooseMenu(grid, 2, Grid::colStart, "Zeile kopieren"));
    EXPECT_TRUE(ChooseMenu(grid, 3, Grid::colStart, "Zeile einfügen"));
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(grid.GetRowCount(), 5);
  });
  ASSERT_EQ(data.m_Last.einzug.size(), 3u);
  EXPECT_EQ(data.m_Last.einzug[2].bauteil, 2);
  EXPECT_EQ(data.m_Last.einzug[2].iBreite, 3);
}

TEST_F(LoadWidths, CancelLeavesTheRoofsListAsItWas)
{
  data.m_Last.einzug = {Width(2, 1.0, 2.0, 3)};
  EXPECT_EQ(Run(
                [](CDachLastEinzugDlg& dlg, Grid& grid) {
                  ASSERT_TRUE(ChooseCellCombo(grid, 2, Grid::colWidth, 5));
                  EditCell(grid, 1, Grid::colLength, "4");
                  // Both changes did reach the working copy, so the unchanged roof below shows
                  // that Cancel discards them and not that nothing was edited.
                  EXPECT_EQ(dlg.WorkingCopy().m_Last.einzug.size(), 2u);
                },
                IDCANCEL),
            IDCANCEL);
  ASSERT_EQ(data.m_Last.einzug.size(), 1u);
  EXPECT_DOUBLE_EQ(data.m_Last.einzug[0].xl.GetValue(), 2.0);
}

TEST_F(LoadWidths, HelpFollowsTheRoofType)
{
  const struct
  {
    int type;
    const char* file;
  } cases[] = {
      {0, "help\\Velk-DOZA Belastung Einzelsparren.pdf"},
      {2, "help\\Velk-DOZA Belastung Sparren- und Pfettendach.pdf"},
      {4, "help\\Velk-DOZA Belastung Kehlbalkendächer.pdf"},
      {6, "help\\Velk-DOZA Belastung Einzelsparren.pdf"},
  };
  for (const auto& c : cases) {
    data.m_Steu.dachtyp = c.type;
    // A new recorder for each case, so that the count of one request belongs to this roof type
    // alone.
    ShellRequestRecorder shell;
    Run([](CDachLastEinzugDlg& dlg, Grid&) { dlg.SendMessage(WM_HELP, 0, 0); }, IDCANCEL);
    ASSERT_EQ(shell.Requests().size(), 1u) << c.type;
    EXPECT_EQ(shell.Requests()[0].file, (GetInstallRootDir() + "/" + c.file).GetString()) << c.type;
  }
}
