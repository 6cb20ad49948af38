// The additional-loads pop-up: cell states and units by kind and reference, the forced members
// and directions, the sketch beside the grid with its clicks and menu, and the working copy.
#include "CDachLastZusatzDlg.h"

#include "CDachLastDlg.h"
#include "PlavoxControl.h"
#include "RoofDialogHost.h"
#include "roof_pages_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace roofdlg;

namespace {

using Grid = CDachLastZusatzGrid01;

// The kind sets the defaults: kind 2 gets a length of 0, any other kind 1.0, and only kind 1 gets
// an end value, twice its start value. Load(1, 1, 0.5, 1.0) therefore ends at 2.0, the number the
// trapezoid test looks for in the grid.
DACH_ZusatzLastType Load(int nMember, int nKind, double xa, double qa, int nDirection = 0, int nReference = 0)
{
  DACH_ZusatzLastType z;
  z.bauteil = nMember;
  z.art = nKind;
  z.richtg = nDirection;
  z.lastbreite = nReference;
  z.xa.SetValue(xa);
  z.xl.SetValue(nKind == 2 ? 0.0 : 1.0);
  z.qa.SetValue(qa);
  z.qe.SetValue(nKind == 1 ? qa * 2 : 0.0);
  return z;
}

std::string Format(Grid& grid, int nRow, int nCol)
{
  // A cell without info gives an empty string, so a wrong row or column fails the comparison in
  // the test instead of dereferencing null. The format is read rather than the text because it
  // carries the unit even while the cell is empty.
  const COstrelGridCtrl::cellInfo* info = grid.GetCellInfo(nRow, nCol);
  return info ? std::string(info->strDisplayFormat) : std::string();
}

std::vector<std::string> Captions(Grid& grid)
{
  // The loop counts through the column enum, so the position columns and the load columns must
  // stay adjacent and in the order xa, xl, qa, qe. The tests compare with exactly four captions.
  std::vector<std::string> out;
  for (int c = Grid::colXa; c <= Grid::colQe; ++c)
    out.push_back(std::string(grid.GetRichText(0, c)));
  return out;
}

// Every value of the load data, in a fixed order: what a draw must leave as it was.
std::vector<std::string> Snapshot(DACH_LastType last)
{
  // The parameter is taken by value: ForEachDouble and the loops below hand out non-const
  // references, and these then point into the copy and not into the data under test.
  std::vector<std::string> out;
  // std::to_string writes six decimals, so a change smaller than that does not show in the
  // comparison.
  last.ForEachDouble([&out](CDouble& v) { out.push_back(std::to_string(v.GetValue())); });
  for (int v : {last.NormEC, last.NormNAD, last.schneeKlima, last.schneeZone, last.iWindZone, last.windGelKat})
    out.push_back(std::to_string(v));
  out.push_back(std::string(last.txtbundesland) + "|" + std::string(last.txtlandkreis) + "|" +
                std::string(last.txtgemeinde));
  for (DACH_ZusatzLastType& z : last.zusatz)
    out.push_back(std::to_string(z.bauteil) + " " + std::to_string(z.art) + " " + std::to_string(z.richtg) + " " +
                  std::to_string(z.lastbreite) + " " + std::to_string(z.einwArt) + " " +
                  std::to_string(z.xa.GetValue()) + " " + std::to_string(z.xl.GetValue()) + " " +
                  std::to_string(z.qa.GetValue()) + " " + std::to_string(z.qe.GetValue()));
  for (DACH_EinzugType& e : last.einzug)
    out.push_back(std::to_string(e.bauteil) + " " + std::to_string(e.iBreite) + " " +
                  std::to_string(e.xa.GetValue()) + " " + std::to_string(e.xl.GetValue()));
  return out;
}

bool HasObject(CPlavox2D& control, long nId)
{
  // Loads are drawn under the id 0x2000 plus their grid row, so the load of row 3 is looked up as
  // 0x2003.
  const auto& items = control.Model().Items();
  return std::any_of(items.begin(), items.end(), [nId](const PlavoxItem2D& it) { return it.objectId == nId; });
}

// The data outlives each run of the dialog. A test can fill it first, open the dialog more than
// once on it and read afterwards what OK or Cancel left there.
class AdditionalLoads : public ::testing::Test
{
protected:
  void SetUp() override
  {
    MakeRafterRoof(data);
    EXPECT_TRUE(host.Open());
  }
  void TearDown() override { host.DestroyWindow(); }

  INT_PTR Run(const std::function<void(CDachLastZusatzDlg&, Grid&)>& work, UINT nEndWith = IDOK)
  {
    // The scope has to exist before DoModal, which returns only after the dialog has closed; the
    // work on the open dialog is done from inside this callback.
    DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
      auto& dlg = dynamic_cast<CDachLastZusatzDlg&>(d);
      // An ASSERT that fails in the work only leaves that lambda. The button below is still
      // clicked, so the modal loop ends and the test goes on after Run.
      work(dlg, dlg.Grid());
      EXPECT_TRUE(ClickControl(d, nEndWith));
      // IDABORT differs from the OK and Cancel results of the buttons, so it would stand out as
      // the answerer's own result.
      return IDABORT;
    });
    CDachLastZusatzDlg dlg(&host);
    dlg.SetData(&data);
    return dlg.DoModal();
  }

  CTestHostDlg host;
  CDachData data;
};

}  // namespace

TEST_F(AdditionalLoads, APointLoadGreysItsLengthAndEndValueAndTakesItsUnitFromTheReference)
{
  Run([](CDachLastZusatzDlg& dlg, Grid& grid) {
    // Without loads the grid has its header and one empty entry row. Choosing a kind in that entry
    // row is what creates the load in the working copy.
    ASSERT_EQ(grid.GetRowCount(), 2);
    ASSERT_TRUE(ChooseCellCombo(grid, 1, Grid::colKind, 2));
    ASSERT_EQ(dlg.WorkingCopy().m_Last.zusatz.size(), 1u);
    EXPECT_EQ(dlg.WorkingCopy().m_Last.zusatz[0].art, 2);
    EXPECT_FALSE(grid.IsCellEnabled(1, Grid::colXl));
    EXPECT_FALSE(grid.IsCellEnabled(1, Grid::colQe));
    EXPECT_TRUE(grid.IsCellEnabled(1, Grid::colXa));
    EXPECT_TRUE(grid.IsCellEnabled(1, Grid::colQa));
    // The two greyed columns get a single space as caption here, while a uniform load has an empty
    // string for its missing end value.
    EXPECT_EQ(Captions(grid), (std::vector<std::string>{"x\\sub A", " ", "P", " "}));
    // per running metre of roof a point load is a line load across the roof
    EXPECT_EQ(Format(grid, 1, Grid::colQa), "%.2lf kN/m");
    // Relating the load to the member drops the "per metre" from its unit: kN/m becomes kN.
    ASSERT_TRUE(ChooseCellCombo(grid, 1, Grid::colReference, 1));
    EXPECT_EQ(grid.GetComboText(1, Grid::colReference), "bezug auf Bauteil");
    EXPECT_EQ(Format(grid, 1, Grid::colQa), "%.2lf kN");
  });
  ASSERT_EQ(data.m_Last.zusatz.size(), 1u);
  EXPECT_EQ(data.m_Last.zusatz[0].lastbreite, 1);
}

TEST_F(AdditionalLoads, ATrapezoidalLoadPerRunningMetreIsAnAreaLoadAndOnTheMemberALineLoad)
{
  // The helper sets the end value to 2 * 1.0, which is the "2.00" expected below.
  data.m_Last.zusatz = {Load(1, 1, 0.5, 1.0)};
  Run([](CDachLastZusatzDlg&, Grid& grid) {
    EXPECT_TRUE(grid.IsCellEnabled(1, Grid::colXl));
    EXPECT_TRUE(grid.IsCellEnabled(1, Grid::colQe));
    EXPECT_EQ(Format(grid, 1, Grid::colQa), "%.2lf kN/m²");
    EXPECT_EQ(Format(grid, 1, Grid::colQe), "%.2lf kN/m²");
    EXPECT_EQ(grid.GetItemText(1, Grid::colQe), "2.00 kN/m²");
    // Only the unit follows the reference. The number stays 2.00 and is not converted.
    ASSERT_TRUE(ChooseCellCombo(grid, 1, Grid::colReference, 1));
    EXPECT_EQ(Format(grid, 1, Grid::colQa), "%.2lf kN/m");
    EXPECT_EQ(grid.GetItemText(1, Grid::colQe), "2.00 kN/m");
    EXPECT_EQ(Captions(grid), (std::vector<std::string>{"x\\sub A", "x\\sub L", "q\\sub A", "q\\sub E"}));
    // a uniform load has one value
    ASSERT_TRUE(ChooseCellCombo(grid, 1, Grid::colKind, 0));
    EXPECT_EQ(Captions(grid), (std::vector<std::string>{"x\\sub A", "x\\sub L", "q", ""}));
    EXPECT_FALSE(grid.IsCellEnabled(1, Grid::colQe));
    EXPECT_EQ(grid.GetItemText(1, Grid::colQe), "");
  });
}

TEST_F(AdditionalLoads, ACollarBeamLoadIsStoredVerticalWithItsDirectionEmptyAndGreyed)
{
  // Roof type 3 offers member 3 as a collar beam. The load starts with direction 2, so that the
  // reset to 0 can be told from a value that was 0 before.
  data.m_Steu.dachtyp = 3;
  data.m_Last.zusatz = {Load(3, 0, 1.0, 2.0, 2)};
  Run([](CDachLastZusatzDlg& dlg, Grid& grid) {
    EXPECT_EQ(grid.GetComboText(1, Grid::colMember), "Kehlbalken 1");
    EXPECT_EQ(grid.GetComboText(1, Grid::colDirection), "");
    EXPECT_FALSE(grid.IsCellEnabled(1, Grid::colDirection));
    // stored at once when the dialog opens
    EXPECT_EQ(dlg.WorkingCopy().m_Last.zusatz[0].richtg, 0);
  });
  // Nobody edited the direction, yet OK hands the corrected value back to the caller.
  EXPECT_EQ(data.m_Last.zusatz[0].richtg, 0);
}

TEST_F(AdditionalLoads, AHipRafterTakesLoadsOnTheMemberOnlyAndShowsTheMainRoofNote)
{
  data.m_Steu.dachtyp = 5;
  // The load starts on member 1, which this roof type does not keep: opening the dialog moves it
  // to member 5, and the member column is hidden because there is nothing to choose.
  data.m_Last.zusatz = {Load(1, 0, 1.0, 2.0, 0, 1)};
  Run([](CDachLastZusatzDlg& dlg, Grid& grid) {
    CStringArray refs;
    ASSERT_EQ(grid.GetComboItems(1, Grid::colReference, refs), 1);
    EXPECT_EQ(refs[0], "bezug auf Bauteil");
    EXPECT_FALSE(grid.IsColumnVisible(Grid::colMember));
    EXPECT_EQ(dlg.WorkingCopy().m_Last.zusatz[0].bauteil, 5);
    EXPECT_TRUE(Visible(dlg, CDachLastZusatzDlg::IDC_NOTE));
  });
  EXPECT_EQ(data.m_Last.zusatz[0].bauteil, 5);
  // The second run uses the same data with only the roof type changed, so the note must go by the
  // roof type alone.
  data.m_Steu.dachtyp = 2;
  Run([](CDachLastZusatzDlg& dlg, Grid&) { EXPECT_FALSE(Visible(dlg, CDachLastZusatzDlg::IDC_NOTE)); });
}

TEST_F(AdditionalLoads, ALoadClickedInTheSketchFocusesItsRowAndARowClickedHighlightsItsLoad)
{
  data.m_Last.zusatz = {Load(1, 0, 1.0, 1.0), Load(1, 2, 2.5, 2.0), Load(2, 2, 2.0, 3.0)};
  Run([](CDachLastZusatzDlg& dlg, Grid& grid) {
    CPlavox2D& sketch = dlg.Sketch();
    ASSERT_TRUE(HasObject(sketch, 0x2003));
    // Opening the dialog has already drawn the sketch. Clearing the trace leaves only the calls
    // that the click causes.
    sketch.Model().ClearTrace();
    ASSERT_TRUE(ClickSketchObject(sketch, 0x2003));
    EXPECT_EQ(grid.GetFocusRow(), 3);
    EXPECT_EQ(grid.GetFocusColumn(), Grid::colKind);
    const std::vector<std::string>& trace = sketch.Model().Trace();
    // 0x2003 = 8195 in the highlight colour 0x4040C0 = 4210880, outline only (3)
    EXPECT_NE(std::find(trace.begin(), trace.end(), "RecolourObject(37) 8195 4210880 1 3"), trace.end());
    sketch.Model().ClearTrace();
    ASSERT_TRUE(ClickCell(grid, 2, Grid::colXa));
    // back to the load colour 0xC04040 = 12599360, then 0x2002 = 8194 highlighted
    const std::vector<std::string> expected = {"RecolourObject(37) 8195 12599360 0 3",
                                               "RecolourObject(37) 8194 4210880 1 3"};
    // The whole trace is compared, so the order counts, old load back first and new one
    // highlighted second, and a full redraw in between would fail the test.
    EXPECT_EQ(sketch.Model().Trace(), expected);
    // a click beside every load, or on another object, changes nothing of the grid
    grid.FocusCell(1, Grid::colXa);
    // The id 0x1000 belongs to none of the loads 0x2001 to 0x2003. Focus was put on row 1 just
    // before, so a jump to another row would show.
    sketch.FireEvent(3, PlavoxArgs().Long(0x1000).Double(0).Double(0).Long(0).Long(0));
    EXPECT_EQ(grid.GetFocusRow(), 1);
  });
}

TEST_F(AdditionalLoads, CancelDropsTheLoadsButAToggledSketchOptionStays)
{
  data.m_Last.zusatz = {Load(1, 2, 2.5, 2.0)};
  // The options are 0 or 1, so 1 minus the old value is the toggled state whichever state the data
  // starts with.
  const int dimensions = data.m_Steu.grafik.bemassung2d;
  const int supports = data.m_Steu.grafik.auflager2d;
  Run(
      [](CDachLastZusatzDlg& dlg, Grid& grid) {
        EditCell(grid, 1, Grid::colQa, "7");
        ASSERT_DOUBLE_EQ(dlg.WorkingCopy().m_Last.zusatz[0].qa.GetValue(), 7.0);
        EXPECT_TRUE(ChooseSketchMenu(dlg.Sketch(), "Bemaßung zeichnen"));
        // The menu entry above flips the dimensions; this event with command 140 flips the
        // supports, so two separate options are followed through Cancel.
        dlg.Sketch().FireEvent(7, PlavoxArgs().Long(140));
      },
      IDCANCEL);
  ASSERT_EQ(data.m_Last.zusatz.size(), 1u);
  EXPECT_DOUBLE_EQ(data.m_Last.zusatz[0].qa.GetValue(), 2.0);
  EXPECT_EQ(data.m_Steu.grafik.bemassung2d, 1 - dimensions);
  EXPECT_EQ(data.m_Steu.grafik.auflager2d, 1 - supports);
  // and OK keeps them too
  Run([](CDachLastZusatzDlg& dlg, Grid&) { EXPECT_TRUE(ChooseSketchMenu(dlg.Sketch(), "Bemaßung zeichnen")); });
  // The second toggle brings the dimensions back to their first state, for instance 1 to 0 to 1,
  // while the supports keep the state from the cancelled run.
  EXPECT_EQ(data.m_Steu.grafik.bemassung2d, dimensions);
  EXPECT_EQ(data.m_Steu.grafik.auflager2d, 1 - supports);
}

TEST_F(AdditionalLoads, EveryDrawLeavesTheCallersLoadsAsTheyWereAndShowsTheWorkingCopys)
{
  // A load, an einzug entry and a changed g_l give the snapshot something to lose in several parts
  // of the data, so a draw that cleared or replaced one of them would be noticed.
  data.m_Last.zusatz = {Load(2, 0, 1.0, 1.0)};
  data.m_Last.einzug.resize(1);
  data.m_Last.einzug[0].xa.SetValue(0.5);
  data.m_Last.g_l.SetValue(0.75);
  const std::vector<std::string> before = Snapshot(data.m_Last);
  const int loads2d = data.m_Steu.grafik.lasten2d, reinforcement = data.m_Steu.grafik.querschnittsverst2d;
  Run(
      [&](CDachLastZusatzDlg& dlg, Grid& grid) {
        // The dialog is already open and the sketch drawn at this point, so this checks the first
        // draw; the check further down covers the draws after the edits.
        EXPECT_EQ(Snapshot(data.m_Last), before);
        // a new point load in the entry row, drawn as the object of its row
        ASSERT_TRUE(ChooseCellCombo(grid, 2, Grid::colKind, 2));
        EditCell(grid, 2, Grid::colXa, "2.5");
        EditCell(grid, 2, Grid::colQa, "2");
        EXPECT_EQ(Snapshot(data.m_Last), before);
        EXPECT_EQ(data.m_Steu.grafik.lasten2d, loads2d);
        EXPECT_EQ(data.m_Steu.grafik.querschnittsverst2d, reinforcement);
        EXPECT_TRUE(HasObject(dlg.Sketch(), 0x2002));
      },
      IDCANCEL);
  EXPECT_EQ(Snapshot(data.m_Last), before);
}

TEST_F(AdditionalLoads, TheLoadsTabOpensTheDialogWithTheLoadsSortedByMemberAndPosition)
{
  // The loads are given out of order on purpose. Member 1 has to come before member 2, and within
  // member 1 the position 0.50 before 3.00.
  data.m_Last.zusatz = {Load(2, 0, 1.0, 1.0), Load(1, 0, 3.0, 1.0), Load(1, 0, 0.5, 2.0)};
  PageOnHost<CDachLastDlg> page(data);
  page->UpdateData(FALSE);
  std::vector<std::string> shown;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    Grid& grid = dynamic_cast<CDachLastZusatzDlg&>(d).Grid();
    // The header and the empty entry row at the end are left out: three loads make five rows, and
    // rows 1 to 3 are read.
    for (int r = 1; r < grid.GetRowCount() - 1; ++r)
      shown.push_back(std::string(grid.GetComboText(r, Grid::colMember)) + " " +
                      std::string(grid.GetItemText(r, Grid::colXa)));
    return IDCANCEL;
  });
  ASSERT_TRUE(ClickControl(*page, CDachLastDlg::IDC_ADDITIONAL));
  EXPECT_EQ(shown, (std::vector<std::string>{"Sparren links 0.50 m", "Sparren links 3.00 m", "Sparren rechts 1.00 m"}));
}
