// The reinforcement list of the cross-section tab with its timber and steel dialogs: the growing
// list on its working copy, the rows and their entries, the descriptions and the fastener rows.
#include "CDachQuerZusDlg.h"

#include "CDachQuerDlg.h"
#include "CDachQuerZusHolzDlg.h"
#include "CDachQuerZusStahlDlg.h"
#include "roof_pages_test_support.h"

#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace roofdlg;

namespace {

using Grid = CDachQuerZusGrid01;

// Sets only member, kind, start and length; all other fields keep the record's defaults, on which
// several tests rely (timber "NH C 24", grade "S235"). Kind 1 leads to the steel dialog, 2 to the
// timber dialog and 0 to none.
DACH_SubZusatzQuerType Entry(int nMember, int nKind, double xa, double xl)
{
  DACH_SubZusatzQuerType z;
  z.bauteil = nMember;
  z.art = nKind;
  z.xa.SetValue(xa);
  z.xl.SetValue(xl);
  return z;
}

// Gives the position of the first match, which is also the index a combo choice takes, or -1 when
// the text is missing. Callers check the result before they choose with it.
int IndexOf(const CStringArray& list, const char* pszText)
{
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] == pszText)
      return static_cast<int>(i);
  return -1;
}

// One roof record serves all runs of a test: a second Run opens a new list dialog on what the
// first one stored, and the two counters add up over the runs.
class Reinforcements : public ::testing::Test
{
protected:
  void SetUp() override
  {
    MakeRafterRoof(data);
    // Set after MakeRafterRoof so that these values hold whatever the helper filled in. The detail
    // grids hand m_Quer.material to the fastener group as the material of the roof member.
    data.m_Steu.grafik.berart = 1;
    data.m_Quer.lb.SetValue(10.0), data.m_Quer.ld.SetValue(22.0);
    data.m_Quer.rb.SetValue(10.0), data.m_Quer.rd.SetValue(22.0);
    data.m_Quer.material = "C24";
  }

  using ListWork = std::function<void(CDachQuerZusDlg&, Grid&)>;
  using TimberWork = std::function<UINT(CDachQuerZusHolzDlg&, CDachQuerZusHolzGrid01&)>;
  using SteelWork = std::function<UINT(CDachQuerZusStahlDlg&, CDachQuerZusStahlGrid01&)>;

  // Opens the list on the roof data; the work of each dialog that opens, which ends it with the
  // button it gives (the list with nEndWith).
  void Run(const ListWork& list, UINT nEndWith = IDOK, const TimberWork& timber = {}, const SteelWork& steel = {})
  {
    // The answerer is re-entered: a cell clicked inside the list's work opens a detail dialog,
    // which comes back here while the outer call is still running. The detail types are tried by
    // pointer; whatever is left must be the list, since the reference cast throws for another
    // type.
    DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
      if (auto* t = dynamic_cast<CDachQuerZusHolzDlg*>(&d)) {
        ++timberDialogs;
        // A test that passes no work for a detail dialog has it cancelled, so merely opening one
        // leaves the entry as it was.
        EXPECT_TRUE(ClickControl(d, timber ? timber(*t, t->Grid()) : IDCANCEL));
      } else if (auto* s = dynamic_cast<CDachQuerZusStahlDlg*>(&d)) {
        ++steelDialogs;
        EXPECT_TRUE(ClickControl(d, steel ? steel(*s, s->Grid()) : IDCANCEL));
      } else {
        auto& dlg = dynamic_cast<CDachQuerZusDlg&>(d);
        list(dlg, dlg.Grid());
        EXPECT_TRUE(ClickControl(d, nEndWith));
      }
      return IDABORT;
    });
    CDachQuerZusDlg dlg;
    // The dialog gets the roof by pointer but edits its own working copy, so the record may be
    // compared with the old values until OK has stored the copy.
    dlg.SetData(&data);
    dlg.DoModal();
  }

  CDachData data;
  int timberDialogs = 0, steelDialogs = 0;
};

}  // namespace

TEST_F(Reinforcements, AStartInTheEntryRowMakesAnEntryFromTheRecordsDefaults)
{
  // The existing entry differs from the defaults in timber, fastener type and gamma_m, so a new
  // entry copied from the row above would be noticed.
  DACH_SubZusatzQuerType chosen = Entry(1, 2, 0.5, 1.0);
  chosen.holz = "C30";
  chosen.verbMittel.Typ = 2;
  chosen.gamma_m = 1.3;
  data.m_Quer.zusatz = {chosen};
  Run([](CDachQuerZusDlg& dlg, Grid& grid) {
    // Header, one entry and the entry row make 3. Typing a start into row 2 turns it into the
    // second entry, and a new empty row 3 follows, which makes 4.
    ASSERT_EQ(grid.GetRowCount(), 3);
    EditCell(grid, 2, Grid::colStart, "1.5");
    EXPECT_EQ(grid.GetRowCount(), 4);
    ASSERT_EQ(dlg.WorkingCopy().m_Quer.zusatz.size(), 2u);
    // the entry row stays empty and is never stored
    EXPECT_EQ(grid.GetItemText(3, Grid::colStart), "");
    // Row 3 is now the entry row, so it has no index in the list although it lies directly below
    // the last entry.
    EXPECT_EQ(grid.EntryOfRow(3), -1);
  });
  ASSERT_EQ(data.m_Quer.zusatz.size(), 2u);
  const DACH_SubZusatzQuerType& fresh = data.m_Quer.zusatz[1];
  EXPECT_DOUBLE_EQ(fresh.xa.GetValue(), 1.5);
  EXPECT_EQ(fresh.holz, "NH C 24");
  EXPECT_EQ(fresh.profilSerie, "U");
  EXPECT_EQ(fresh.profilName, "U 100");
  EXPECT_EQ(fresh.stahlguete, "S235");
  EXPECT_DOUBLE_EQ(fresh.gamma_m, 1.1);
  EXPECT_DOUBLE_EQ(fresh.R, 0.0);
  EXPECT_EQ(fresh.verbMittel.Typ, 0);
  EXPECT_EQ(data.m_Quer.zusatz[0].holz, "C30");
}

TEST_F(Reinforcements, EveryEntryKeepsItsValuesWithItsRow)
{
  // The two entries differ in kind, member and fastener type. Only a length in row 1 is edited, so
  // fields without a column of their own must survive the store, and none may move to the other
  // entry.
  DACH_SubZusatzQuerType timber = Entry(1, 2, 0.5, 1.0), steel = Entry(2, 1, 1.0, 2.0);
  timber.holz = "C30";
  timber.verbMittel.Typ = 2;
  steel.profilSerie = "UPN", steel.profilName = "UPN 100", steel.stahlguete = "S355";
  steel.verbMittel.Typ = 1;
  data.m_Quer.zusatz = {timber, steel};
  Run([](CDachQuerZusDlg&, Grid& grid) {
    EXPECT_TRUE(grid.IsColumnVisible(Grid::colMember));
    EXPECT_EQ(grid.GetComboText(2, Grid::colMember), "Sparren rechts");
    EditCell(grid, 1, Grid::colLength, "3");
  });
  ASSERT_EQ(data.m_Quer.zusatz.size(), 2u);
  const DACH_SubZusatzQuerType &a = data.m_Quer.zusatz[0], &b = data.m_Quer.zusatz[1];
  EXPECT_DOUBLE_EQ(a.xl.GetValue(), 3.0);
  EXPECT_EQ(a.holz, "C30");
  EXPECT_EQ(a.verbMittel.Typ, 2);
  EXPECT_EQ(b.bauteil, 2);
  EXPECT_EQ(b.profilName, "UPN 100");
  EXPECT_EQ(b.stahlguete, "S355");
  EXPECT_EQ(b.verbMittel.Typ, 1);
}

TEST_F(Reinforcements, OneMemberRoofsStoreTheirOwnMember)
{
  // Roof type 0 has a single member, so the member column is hidden and the store itself must
  // supply member 1.
  data.m_Steu.dachtyp = 0;
  Run([](CDachQuerZusDlg& dlg, Grid& grid) {
    EXPECT_FALSE(grid.IsColumnVisible(Grid::colMember));
    EXPECT_FALSE(Visible(dlg, CDachQuerZusDlg::IDC_NOTE));
    EditCell(grid, 1, Grid::colStart, "1");
  });
  ASSERT_EQ(data.m_Quer.zusatz.size(), 1u);
  EXPECT_EQ(data.m_Quer.zusatz[0].bauteil, 1);

  data.m_Steu.dachtyp = 5;
  Run([](CDachQuerZusDlg& dlg, Grid& grid) {
    EXPECT_TRUE(Visible(dlg, CDachQuerZusDlg::IDC_NOTE));
    // The entry stored with member 1 is still shown under roof type 5: header, that entry and the
    // entry row make 3. Storing then gives it member 5, as it does the new one, unlike the member
    // 2 entry of a single rafter, which is dropped.
    EXPECT_EQ(grid.GetRowCount(), 3);
    EditCell(grid, 2, Grid::colStart, "2");
  });
  ASSERT_EQ(data.m_Quer.zusatz.size(), 2u);
  EXPECT_EQ(data.m_Quer.zusatz[0].bauteil, 5);
  EXPECT_EQ(data.m_Quer.zusatz[1].bauteil, 5);
}

// A single rafter whose list still holds a right rafter's entry from an earlier roof type: the
// rows show the left rafter's entries and each writes into the entry it shows.
TEST_F(Reinforcements, ASingleRafterShowsAndStoresItsOwnEntries)
{
  data.m_Steu.dachtyp = 0;
  DACH_SubZusatzQuerType right = Entry(2, 2, 0.0, 9.0), first = Entry(1, 2, 1.0, 1.0), second = Entry(1, 2, 2.0, 1.0);
  // The timber classes act as labels, so that after the store each record can be told apart
  // whatever its position in the list.
  right.holz = "GL24h", first.holz = "C30", second.holz = "C35";
  data.m_Quer.zusatz = {right, first, second};
  Run([](CDachQuerZusDlg& dlg, Grid& grid) {
    EXPECT_EQ(grid.GetRowCount(), 4);  // header, two entries, entry row
    // Rows and list positions differ here: the hidden entry holds index 0, so row 1 maps to entry
    // 1 and row 2 to entry 2. Writing by row number minus one would hit the wrong record.
    EXPECT_EQ(grid.EntryOfRow(1), 1);
    EXPECT_EQ(grid.EntryOfRow(2), 2);
    // The edit stores the rows, and this drops the hidden entry. The list shrinks from 3 to 2, and
    // the "C30" record moves from index 1 to index 0 with its new length.
    EditCell(grid, 1, Grid::colLength, "5");
    const std::vector<DACH_SubZusatzQuerType>& list = dlg.WorkingCopy().m_Quer.zusatz;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].holz, "C30");
    EXPECT_DOUBLE_EQ(list[0].xl.GetValue(), 5.0);
  });
  ASSERT_EQ(data.m_Quer.zusatz.size(), 2u);
  EXPECT_EQ(data.m_Quer.zusatz[0].holz, "C30");
  EXPECT_DOUBLE_EQ(data.m_Quer.zusatz[0].xl.GetValue(), 5.0);
  EXPECT_EQ(data.m_Quer.zusatz[1].holz, "C35");
  EXPECT_DOUBLE_EQ(data.m_Quer.zusatz[1].xl.GetValue(), 1.0);
}

TEST_F(Reinforcements, DescriptionsOfTimberAndSteel)
{
  DACH_SubZusatzQuerType timber = Entry(1, 2, 0.0, 1.0), steel = Entry(1, 1, 0.0, 1.0), none = Entry(1, 0, 0, 1);
  timber.z.SetValue(5.0), timber.b.SetValue(10.0), timber.d.SetValue(20.0);
  steel.z.SetValue(3.0), steel.profilSerie = "UPN", steel.profilName = "UPN 100";
  // A leftover text on an entry of kind 0 must be cleared, not kept, since no description is built
  // for that kind.
  none.fazit = "old";
  data.m_Quer.zusatz = {timber, steel, none};
  // No cell is edited: opening the list is enough to build the descriptions, and OK carries them
  // into fazit. The timber and the steel grade in the expected texts are record defaults.
  Run([](CDachQuerZusDlg&, Grid& grid) {
    EXPECT_EQ(grid.GetItemText(1, Grid::colDescription), "z=5.00cm, b=10.00, d=20.00, Holz=NH C 24");
    EXPECT_EQ(grid.GetItemText(2, Grid::colDescription), "z=3.00cm, Profil=UPN 100, Stahlgüte=S235");
    EXPECT_EQ(grid.GetItemText(3, Grid::colDescription), "");
  });
  EXPECT_EQ(data.m_Quer.zusatz[0].fazit, "z=5.00cm, b=10.00, d=20.00, Holz=NH C 24");
  EXPECT_EQ(data.m_Quer.zusatz[1].fazit, "z=3.00cm, Profil=UPN 100, Stahlgüte=S235");
  EXPECT_EQ(data.m_Quer.zusatz[2].fazit, "");
}

TEST_F(Reinforcements, RowCommandsDeleteCopyAndInsert)
{
  DACH_SubZusatzQuerType a = Entry(1, 2, 1.0, 1.0), b = Entry(2, 2, 2.0, 1.0);
  a.holz = "C30", b.holz = "C35";
  data.m_Quer.zusatz = {a, b};
  Run([](CDachQuerZusDlg& dlg, Grid& grid) {
    // This refers to the vector itself, so it follows the inserts and deletes below; a reference
    // to one of its elements could dangle after them.
    const std::vector<DACH_SubZusatzQuerType>& list = dlg.WorkingCopy().m_Quer.zusatz;
    grid.OnRowCommand(1, 0, rowInsert);  // nothing copied yet
    EXPECT_EQ(list.size(), 2u);
    grid.OnRowCommand(2, 0, rowCopy);
    // The copy goes in before the row of the command: C30, C35 becomes C35, C30, C35.
    grid.OnRowCommand(1, 0, rowInsert);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].holz, "C35");
    grid.OnRowCommand(4, 0, rowDelete);  // the entry row
    EXPECT_EQ(list.size(), 3u);
    // Row 2 holds C30, so C35, C35 remain. With header and entry row that gives 4 rows.
    grid.OnRowCommand(2, 0, rowDelete);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].holz, "C35");
    EXPECT_EQ(grid.GetRowCount(), 4);
  });
  ASSERT_EQ(data.m_Quer.zusatz.size(), 2u);
  EXPECT_EQ(data.m_Quer.zusatz[0].holz, "C35");
}

TEST_F(Reinforcements, EnterOpensTheDialogOfTheKind)
{
  data.m_Quer.zusatz = {Entry(1, 0, 0, 1), Entry(1, 1, 0, 1), Entry(1, 2, 0, 1)};
  // The kind 0 entry gets a run of its own, so the counters can be seen at zero before the other
  // two kinds raise them.
  Run([](CDachQuerZusDlg&, Grid& grid) { ASSERT_TRUE(ClickCell(grid, 1, Grid::colEdit)); });
  EXPECT_EQ(timberDialogs + steelDialogs, 0);
  Run([](CDachQuerZusDlg&, Grid& grid) {
    ASSERT_TRUE(ClickCell(grid, 2, Grid::colEdit));
    ASSERT_TRUE(ClickCell(grid, 3, Grid::colEdit));
  });
  EXPECT_EQ(steelDialogs, 1);
  EXPECT_EQ(timberDialogs, 1);
}

TEST_F(Reinforcements, CancelLeavesTheCopyItWasGiven)
{
  DACH_SubZusatzQuerType timber = Entry(1, 2, 0, 1);
  timber.b.SetValue(10.0), timber.d.SetValue(20.0);
  data.m_Quer.zusatz = {timber};
  // Makes the work for a timber dialog: it types 12 into the width (row 1, column 1) and ends with
  // the given button. The button is captured by value because the inner lambda outlives this call.
  auto widen = [](UINT nEnd) {
    return [nEnd](CDachQuerZusHolzDlg&, CDachQuerZusHolzGrid01& grid) -> UINT {
      EditCell(grid, 1, 1, "12");
      return nEnd;
    };
  };
  // Cancel in the timber dialog: the list's working copy as it was
  Run(
      [](CDachQuerZusDlg& dlg, Grid& grid) {
        // The detail dialog is modal, so it has already closed when the click returns, and the
        // working copy can be checked on the next line.
        ASSERT_TRUE(ClickCell(grid, 1, Grid::colEdit));
        EXPECT_DOUBLE_EQ(dlg.WorkingCopy().m_Quer.zusatz[0].b.GetValue(), 10.0);
      },
      IDOK, widen(IDCANCEL));
  EXPECT_DOUBLE_EQ(data.m_Quer.zusatz[0].b.GetValue(), 10.0);
  // OK in the timber dialog, Cancel in the list: the roof as it was
  Run(
      [](CDachQuerZusDlg& dlg, Grid& grid) {
        ASSERT_TRUE(ClickCell(grid, 1, Grid::colEdit));
        // OK in the detail dialog reaches the list's working copy at once and renews the
        // description, yet the roof keeps 10 until the list itself ends with OK.
        EXPECT_DOUBLE_EQ(dlg.WorkingCopy().m_Quer.zusatz[0].b.GetValue(), 12.0);
        EXPECT_EQ(grid.GetItemText(1, Grid::colDescription), "z=0.00cm, b=12.00, d=20.00, Holz=NH C 24");
      },
      IDCANCEL, widen(IDOK));
  EXPECT_DOUBLE_EQ(data.m_Quer.zusatz[0].b.GetValue(), 10.0);
  // both OK
  Run([](CDachQuerZusDlg&, Grid& grid) { ASSERT_TRUE(ClickCell(grid, 1, Grid::colEdit)); }, IDOK, widen(IDOK));
  EXPECT_DOUBLE_EQ(data.m_Quer.zusatz[0].b.GetValue(), 12.0);
}

TEST_F(Reinforcements, TimberTooSmallForAnyFastenerFallsBackToTheFirstEntries)
{
  DACH_SubZusatzQuerType timber = Entry(1, 2, 0, 1);
  timber.b.SetValue(10.0), timber.d.SetValue(1.0);
  timber.holz = "C24";
  timber.verbMittel.Typ = 4;  // the nails of the timber reinforcements' kinds
  timber.verbMittel.Durchm = 3;
  data.m_Quer.zusatz = {timber};
  // Must exist before the dialogs open, so that the message raised by the edit is caught.
  MessageBoxRecorder boxes;
  Run([](CDachQuerZusDlg&, Grid& grid) { ASSERT_TRUE(ClickCell(grid, 1, Grid::colEdit)); }, IDOK,
      [](CDachQuerZusHolzDlg&, CDachQuerZusHolzGrid01& grid) -> UINT {
        // Shows that the stored type 4 was taken over on opening, so the fallback checked below
        // comes from the edit and not from loading.
        EXPECT_EQ(grid.GetComboText(CDachQuerZusDetailGrid::rowType, 1), "Nägel");
        // Width 1 with the thickness 1 already stored gives the fastener group a member of 1 by 1,
        // for which no diameter is found.
        EditCell(grid, 1, 1, "1");
        const CVerbind& v = grid.Entry()->verbMittel;
        EXPECT_DOUBLE_EQ(v.Breite1, 1.0);
        EXPECT_DOUBLE_EQ(v.Hoehe1, 1.0);
        return IDOK;
      });
  // Comparing the whole list also proves that the message appeared exactly once, although the list
  // stores the entry again after the timber dialog has closed.
  EXPECT_EQ(boxes.Texts(),
            (std::vector<std::string>{"Es wurden keine zu der vorhandenen Geometrie passenden Durchmesser gefunden!"}));
  const CVerbind& v = data.m_Quer.zusatz[0].verbMittel;
  EXPECT_EQ(v.Typ, 0);
  EXPECT_EQ(v.Art, 0);
  EXPECT_EQ(v.Durchm, 0);
}

TEST_F(Reinforcements, PredrilledOnlyForNailsAndScrews)
{
  data.m_Quer.zusatz = {Entry(1, 2, 0, 1)};
  data.m_Quer.zusatz[0].b.SetValue(10.0), data.m_Quer.zusatz[0].d.SetValue(20.0);
  Run([](CDachQuerZusDlg&, Grid& grid) { ASSERT_TRUE(ClickCell(grid, 1, Grid::colEdit)); }, IDOK,
      [](CDachQuerZusHolzDlg&, CDachQuerZusHolzGrid01& grid) -> UINT {
        const CVerbind& v = grid.Entry()->verbMittel;
        // Looked up by name, so the test does not depend on the order of the fastener types.
        const int bolt = IndexOf(v.m_arrKinds, "Bolzen"), nail = IndexOf(v.m_arrKinds, "Nägel");
        // EXPECT and not ASSERT, because ASSERT returns without a value and so does not compile in
        // a lambda that returns UINT.
        EXPECT_GE(bolt, 0);
        EXPECT_GE(nail, 0);
        // Bolts first, then nails: the row has to disappear and then come back, so both directions
        // of the switch are covered.
        EXPECT_TRUE(ChooseCellCombo(grid, CDachQuerZusDetailGrid::rowType, 1, bolt));
        EXPECT_FALSE(grid.IsRowVisible(CDachQuerZusDetailGrid::rowPredrilled));
        EXPECT_TRUE(ChooseCellCombo(grid, CDachQuerZusDetailGrid::rowType, 1, nail));
        EXPECT_TRUE(grid.IsRowVisible(CDachQuerZusDetailGrid::rowPredrilled));
        return IDOK;
      });
}

// UPN 100 (h 100, tw 6, tf 8.5, r 8.5 mm): s = 0.6 cm, straight web = (100 - 2·8.5 - 2·8.5) / 10 = 6.6 cm.
TEST_F(Reinforcements, SteelProfileGivesTheFastenersTheStraightWeb)
{
  DACH_SubZusatzQuerType steel = Entry(1, 1, 0, 1);
  data.m_Quer.zusatz = {steel};
  Run([](CDachQuerZusDlg&, Grid& grid) { ASSERT_TRUE(ClickCell(grid, 1, Grid::colEdit)); }, IDOK, {},
      [](CDachQuerZusStahlDlg&, CDachQuerZusStahlGrid01& grid) -> UINT {
        // the defaults "U"/"U 100" are no series of the catalogue
        EXPECT_EQ(grid.GetComboText(1, 1), "");
        EXPECT_EQ(grid.GetComboText(2, 1), "");
        const int upn = IndexOf(grid.m_Series, "UPN");
        EXPECT_GE(upn, 0);
        EXPECT_TRUE(ChooseCellCombo(grid, 1, 1, upn));
        // Can be looked up only after the series has been chosen, since that choice refills
        // m_Profiles with the profiles of the new series.
        const int p100 = IndexOf(grid.m_Profiles, "UPN 100");
        EXPECT_GE(p100, 0);
        EXPECT_TRUE(ChooseCellCombo(grid, 2, 1, p100));
        const CVerbind& v = grid.Entry()->verbMittel;
        EXPECT_NEAR(v.Breite1, 0.6, 1e-9);
        EXPECT_NEAR(v.Hoehe1, 6.6, 1e-9);
        return IDOK;
      });
  ASSERT_EQ(data.m_Quer.zusatz.size(), 1u);
  const DACH_SubZusatzQuerType& z = data.m_Quer.zusatz[0];
  EXPECT_EQ(z.profilSerie, "UPN");
  EXPECT_EQ(z.profilName, "UPN 100");
  // the list's store sets up the group again, with the same member
  EXPECT_NEAR(z.verbMittel.Breite1, 0.6, 1e-9);
  EXPECT_NEAR(z.verbMittel.Hoehe1, 6.6, 1e-9);
}

TEST_F(Reinforcements, AStoredProfileTheCatalogueLacksIsKept)
{
  data.m_Quer.zusatz = {Entry(1, 1, 0, 1)};
  Run([](CDachQuerZusDlg&, Grid& grid) { ASSERT_TRUE(ClickCell(grid, 1, Grid::colEdit)); }, IDOK, {},
      [](CDachQuerZusStahlDlg&, CDachQuerZusStahlGrid01& grid) -> UINT {
        // The series and profile cells are empty because the catalogue lacks the defaults, while
        // the grade is shown as stored. OK without a choice must not write the empty texts back.
        EXPECT_EQ(grid.GetComboText(1, 1), "");
        EXPECT_EQ(grid.GetComboText(2, 1), "");
        EXPECT_EQ(grid.GetComboText(4, 1), "S235");
        return IDOK;
      });
  // Without this check the test would also pass if the steel dialog had not opened at all, as the
  // values below are simply the defaults.
  EXPECT_EQ(steelDialogs, 1);
  EXPECT_EQ(data.m_Quer.zusatz[0].profilSerie, "U");
  EXPECT_EQ(data.m_Quer.zusatz[0].profilName, "U 100");
  EXPECT_EQ(data.m_Quer.zusatz[0].stahlguete, "S235");
}

TEST_F(Reinforcements, TheTabOpensTheListOnItsRoofData)
{
  PageOnHost<CDachQuerDlg> page(data);
  // Loads the page from the roof data before its button is used.
  page->UpdateData(FALSE);
  bool opened = false;
  {
    // Run is not used here, because the page itself must create the list dialog and hand it the
    // data. The flag records that this really happened.
    DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
      auto& dlg = dynamic_cast<CDachQuerZusDlg&>(d);
      opened = true;
      EditCell(dlg.Grid(), 1, Grid::colStart, "0.5");
      EXPECT_TRUE(ClickControl(d, IDOK));
      return IDABORT;
    });
    EXPECT_TRUE(ClickControl(*page, CDachQuerDlg::IDC_REINFORCEMENT));
  }
  EXPECT_TRUE(opened);
  // The roof had no reinforcements, so the list opened with just the entry row, and the start
  // typed there became the first entry.
  ASSERT_EQ(data.m_Quer.zusatz.size(), 1u);
  EXPECT_DOUBLE_EQ(data.m_Quer.zusatz[0].xa.GetValue(), 0.5);
}
