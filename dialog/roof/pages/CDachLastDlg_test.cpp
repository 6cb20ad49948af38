// The loads tab: its two load grids by roof type, the copy buttons, storing only what changed, the
// information dialog, the sketch highlights, and the main dialog's way to the page.
#include "CDachLastDlg.h"

#include "CDachLastEinzugDlg.h"
#include "CDachLastSchneeDlg.h"
#include "CPlavox2D.h"
#include "PlavoxControl.h"
#include "roof_pages_test_support.h"
#include "sketch_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace roofdlg;

namespace {

// The preview as the roof data sees it: every redraw asks it for its current page once.
class RecordingPreview : public CDachPreviewDialog
{
public:
  // Storing the page doesn't count as a redraw; only the query in GetCurrentPage does.
  void SelectPage(int nPage, int) override { page = nPage; }
  // The counter sits in this getter, so redraws counts how often the page was asked for, whatever
  // is drawn afterwards.
  int GetCurrentPage() override
  {
    ++redraws;
    return page;
  }
  int redraws = 0;
  int page = -1;
};

// Runs the loads page alone on a small host window, without the main dialog. The tests change data
// directly and then load the page, or edit cells and look at what arrives in data.
class LoadsPage : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The roof must be filled before the page is created on it; the load that follows brings its
    // values into both grids.
    MakeRafterRoof(data);
    page = std::make_unique<PageOnHost<CDachLastDlg>>(data);
    (*page)->UpdateData(FALSE);
  }
  CDachLastDlg& Page() { return **page; }
  CDachLastGrid01& Roof() { return Page().m_Grid01; }
  CDachLastGrid02& Collar() { return Page().m_Grid02; }
  // Changes the roof type and loads the page without storing first, so whatever the grids held
  // unsaved is replaced by the values in data.
  void Reload(int nRoofType)
  {
    data.m_Steu.dachtyp = nRoofType;
    Page().UpdateData(FALSE);
  }

  // Declared before page and therefore destroyed after it, because the page works on this object
  // until its own end.
  CDachData data;
  std::unique_ptr<PageOnHost<CDachLastDlg>> page;
};

// True only for a weight of exactly 700, the Windows value for bold. A control that doesn't exist
// or has no font of its own counts as not bold.
bool Bold(CWnd& dlg, int nId)
{
  LOGFONT lf{};
  CWnd* w = dlg.GetDlgItem(nId);
  if (!w || !w->GetFont())
    return false;
  w->GetFont()->GetLogFont(&lf);
  return lf.lfWeight == 700;
}

}  // namespace

// Roof type 0 is the only one for which row 3, the upper cantilever, is shown. With one side there
// is nothing to copy, so the copy row goes together with the right column.
TEST_F(LoadsPage, ASingleRafterShowsOneSideWithItsUpperCantilever)
{
  Reload(0);
  EXPECT_FALSE(Roof().IsColumnVisible(CDachLastGrid01::colRight));
  EXPECT_FALSE(Roof().IsRowVisible(CDachLastGrid01::rowCopy));
  EXPECT_TRUE(Roof().IsRowVisible(3));
  EXPECT_EQ(Roof().GetItemText(3, 1), "Kragarm oben");
  EXPECT_FALSE(Visible(Page(), CDachLastDlg::IDC_COLLARLOADS));
  EXPECT_FALSE(Visible(Page(), CDachLastDlg::IDC_INFO));
  EXPECT_TRUE(Visible(Page(), CDachLastDlg::IDC_WIDTHS));
  EXPECT_TRUE(Visible(Page(), CDachLastDlg::IDC_BOX_WIDTHS));
  EXPECT_TRUE(Visible(Page(), CDachLastDlg::IDC_SNOWWIND));
}

// Types 5 and 6 share the one-sided grid with type 0 but lose row 3 and the load widths button
// with its box; the snow and wind and additional loads buttons stay.
TEST_F(LoadsPage, HipAndValleyRaftersAlsoHaveNoLoadWidthsNorInformation)
{
  for (int type : {5, 6}) {
    Reload(type);
    EXPECT_FALSE(Roof().IsColumnVisible(CDachLastGrid01::colRight)) << type;
    EXPECT_FALSE(Roof().IsRowVisible(CDachLastGrid01::rowCopy)) << type;
    EXPECT_FALSE(Roof().IsRowVisible(3)) << type;
    EXPECT_FALSE(Visible(Page(), CDachLastDlg::IDC_COLLARLOADS)) << type;
    EXPECT_FALSE(Visible(Page(), CDachLastDlg::IDC_INFO)) << type;
    EXPECT_FALSE(Visible(Page(), CDachLastDlg::IDC_WIDTHS)) << type;
    EXPECT_FALSE(Visible(Page(), CDachLastDlg::IDC_BOX_WIDTHS)) << type;
    EXPECT_TRUE(Visible(Page(), CDachLastDlg::IDC_SNOWWIND)) << type;
    EXPECT_TRUE(Visible(Page(), CDachLastDlg::IDC_ADDITIONAL)) << type;
  }
}

TEST_F(LoadsPage, RafterRoofsShowBothSidesAndTitleTheSecondGridByRoofType)
{
  const struct
  {
    int type;
    const char* title;
  } cases[] = {{1, "Holzbalkendecke"}, {2, "Holzbalkendecke"}, {3, "Kehlbalken"}, {4, "Kehlbalken"}};
  // The same page is reloaded for each type, so the title also has to change back and forth on a
  // grid that already exists, not just on a fresh one.
  for (const auto& c : cases) {
    Reload(c.type);
    EXPECT_EQ(Collar().GetHeaderStrip().GetItemText(0, 0), c.title) << c.type;
    EXPECT_TRUE(Visible(Page(), CDachLastDlg::IDC_COLLARLOADS)) << c.type;
    EXPECT_TRUE(Visible(Page(), CDachLastDlg::IDC_INFO)) << c.type;
    EXPECT_TRUE(Roof().IsColumnVisible(CDachLastGrid01::colRight)) << c.type;
    EXPECT_TRUE(Roof().IsRowVisible(CDachLastGrid01::rowCopy)) << c.type;
    EXPECT_FALSE(Roof().IsRowVisible(3)) << c.type;
  }
  EXPECT_EQ(Roof().GetHeaderStrip().GetItemText(0, 0), "Ständige Lasten");
  EXPECT_EQ(Collar().GetRichText(2, 1), "q \\sub k");
  EXPECT_TRUE(Enabled(Page(), CDachLastDlg::IDC_ADDITIONAL));
  EXPECT_TRUE(Enabled(Page(), CDachLastDlg::IDC_TAKEOVER));
  EXPECT_TRUE(Enabled(Page(), CDachLastDlg::IDC_SNOWWIND));
}

TEST_F(LoadsPage, AMissingCollarBeamKeepsItsLoadsOutOfReach)
{
  // Collar beam 1 is bauteil[2] with its loads in column 2, collar beam 2 is bauteil[3] with its
  // loads in column 3.
  data.m_Syst.bauteil[2].exist = true;
  data.m_Syst.bauteil[3].exist = false;
  data.m_Last.g_K2.SetValue(0.7);
  data.m_Last.q_K2.SetValue(2.0);
  Reload(3);
  EXPECT_TRUE(Collar().IsCellEnabled(1, 2));
  EXPECT_FALSE(Collar().IsCellEnabled(1, 3));
  EXPECT_FALSE(Collar().IsCellEnabled(2, 3));
  EXPECT_EQ(Collar().GetItemText(2, 3), "");
  // The edit reaches data at once, without a store of the whole page.
  EditCell(Collar(), 2, 2, "1.5");
  EXPECT_DOUBLE_EQ(data.m_Last.q_K1.GetValue(), 1.5);
  // The cells of the missing beam are empty now. A store that read them like the others would
  // replace 0.7 and 2.0 by the value of an empty cell.
  Page().UpdateData(TRUE);
  EXPECT_DOUBLE_EQ(data.m_Last.g_K2.GetValue(), 0.7);
  EXPECT_DOUBLE_EQ(data.m_Last.q_K2.GetValue(), 2.0);
  // the beam built again, its loads are there as they were
  data.m_Syst.bauteil[3].exist = true;
  Page().UpdateData(FALSE);
  EXPECT_EQ(Collar().GetItemText(2, 3), "2.00 kN/m²");
}

// The nine values are the dead load, the lower cantilever and the seven fields.
TEST_F(LoadsPage, CopyingTheLeftSideTakesNineValuesButNotTheUpperCantilever)
{
  DACH_LastType& l = data.m_Last;
  l.g_l.SetValue(1.1);
  l.ga_krag_lu.SetValue(0.2);
  l.ga_krag_lo.SetValue(0.3);
  for (int i = 0; i < 7; ++i)
    l.ga_l[i].SetValue(0.1 * (i + 1));
  // The formula yields 0.2, the same as the loop gave index 1, so the comparison of all seven
  // values below still holds.
  l.ga_l[1].SetText("2*0.1");
  // Values that differ from the left side beforehand, so a load left out by the copy would still
  // read 9.0.
  l.g_r.SetValue(9.0);
  l.ga_krag_ru.SetValue(9.0);
  Page().UpdateData(FALSE);
  ASSERT_TRUE(ClickCell(Roof(), CDachLastGrid01::rowCopy, CDachLastGrid01::colLeft));
  EXPECT_DOUBLE_EQ(l.g_r.GetValue(), 1.1);
  EXPECT_DOUBLE_EQ(l.ga_krag_ru.GetValue(), 0.2);
  for (int i = 0; i < 7; ++i)
    EXPECT_DOUBLE_EQ(l.ga_r[i].GetValue(), 0.1 * (i + 1)) << i;
  // the formula goes with its value; "Feld 7" is copied although its row is hidden
  EXPECT_EQ(l.ga_r[1].GetText(), "2*0.1");
  EXPECT_DOUBLE_EQ(l.ga_krag_lo.GetValue(), 0.3);
  // The copy must also refresh the right column, since no load of the page comes between the click
  // and this check.
  EXPECT_EQ(Roof().GetItemText(1, CDachLastGrid01::colRight), "1.10 kN/m²");

  // and back: the right side's new dead load goes to the left
  EditCell(Roof(), 1, CDachLastGrid01::colRight, "0.5");
  ASSERT_TRUE(ClickCell(Roof(), CDachLastGrid01::rowCopy, CDachLastGrid01::colRight));
  EXPECT_DOUBLE_EQ(l.g_l.GetValue(), 0.5);
  // Copying from right to left is the direction that could overwrite the left upper cantilever; it
  // must keep its 0.3.
  EXPECT_DOUBLE_EQ(l.ga_krag_lo.GetValue(), 0.3);
}

// Each store runs through every cell, so redrawing must depend on a changed value and not on the
// store itself. The first half stores without an edit, the second counts one redraw per real
// change.
TEST_F(LoadsPage, StoringUnchangedGridsDoesNotRedrawThePreview)
{
  RecordingPreview preview;
  CPlavox2D control;  // windowless: it records what is drawn on it
  data.SetPreviewDialog(&preview);
  data.m_p2DControl = &control;
  control.Model().ClearTrace();
  Reload(3);
  // Both collar beams must exist before the load, otherwise the cell in column 3 of the second
  // grid, edited further down, would be disabled.
  data.m_Syst.bauteil[2].exist = data.m_Syst.bauteil[3].exist = true;
  Page().UpdateData(FALSE);
  // Repeated on purpose: a store that altered a value slightly, for instance by rounding, would
  // show up as a redraw here.
  for (int i = 0; i < 3; ++i)
    Page().UpdateData(TRUE);
  EXPECT_EQ(preview.redraws, 0);
  EXPECT_TRUE(control.Model().Trace().empty());

  EditCell(Roof(), 4, CDachLastGrid01::colLeft, "0.25");
  EXPECT_EQ(preview.redraws, 1);
  EditCell(Collar(), 1, 3, "0.4");
  EXPECT_EQ(preview.redraws, 2);
  // the same value typed again changes nothing
  EditCell(Roof(), 4, CDachLastGrid01::colLeft, "0.25");
  EXPECT_EQ(preview.redraws, 2);
  // The fields start at row 4, so the array index is the row minus 4: row 4 is ga_l[0], and the
  // hidden row 10 is ga_l[6].
  EXPECT_DOUBLE_EQ(data.m_Last.ga_l[0].GetValue(), 0.25);
  EXPECT_DOUBLE_EQ(data.m_Last.g_K2.GetValue(), 0.4);
  // The control and the preview are locals of this test, while data belongs to the fixture and
  // lives longer. Both pointers must be taken back before the locals go.
  data.m_p2DControl = nullptr;
  data.SetPreviewDialog(nullptr);
}

TEST_F(LoadsPage, EnterAfterAnEditMovesDownTheColumn)
{
  EditCell(Roof(), 1, CDachLastGrid01::colLeft, "1");
  EXPECT_DOUBLE_EQ(data.m_Last.g_l.GetValue(), 1.0);
  EXPECT_EQ(Roof().GetFocusRow(), 2);
  EXPECT_EQ(Roof().GetFocusColumn(), CDachLastGrid01::colLeft);
}

TEST_F(LoadsPage, TheHiddenSeventhFieldKeepsItsValuesThroughExchangesAndRoofTypes)
{
  data.m_Last.ga_l[6].SetValue(0.45);
  data.m_Last.ga_r[6].SetText("0.5+0.05");
  // Types 0 and 5 also hide the right column, so ga_r[6] then lies behind a hidden row and a
  // hidden column. The double store shows that the first one left nothing behind that the second
  // would read wrongly.
  for (int type : {2, 0, 5, 3}) {
    Reload(type);
    EXPECT_FALSE(Roof().IsRowVisible(10));
    Page().UpdateData(TRUE);
    Page().UpdateData(TRUE);
  }
  EXPECT_DOUBLE_EQ(data.m_Last.ga_l[6].GetValue(), 0.45);
  EXPECT_DOUBLE_EQ(data.m_Last.ga_r[6].GetValue(), 0.55);
  // The text has to survive too: a store that wrote back only the number would leave 0.55 and lose
  // the formula.
  EXPECT_EQ(data.m_Last.ga_r[6].GetText(), "0.5+0.05");
}

TEST_F(LoadsPage, TheInformationButtonShowsTheImposedLoadCategories)
{
  Reload(3);
  // The checks inside the answerer run only if a dialog opens, so the count is what proves that it
  // did, and just once.
  int runs = 0;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    ++runs;
    EXPECT_NE(dynamic_cast<CDachLastPopup01Dlg*>(&d), nullptr);
    CString caption;
    d.GetWindowText(caption);
    EXPECT_EQ(caption, "Nutzlasten");
    const char* const titles[] = {"Kategorie A1  -  qk = 1,0 kN/m²", "Kategorie A2  -  qk = 1,5 kN/m²",
                                  "Kategorie A3  -  qk = 2,0 kN/m²", "Kategorie B1  -  qk = 2,0 kN/m²",
                                  "Kategorie B2  -  qk = 3,0 kN/m²", "Kategorie B3  -  qk = 5,0 kN/m²"};
    for (int i = 0; i < 6; ++i) {
      CString text;
      // The titles have consecutive control ids: with i up to 5 this reads 24130 to 24135, the
      // range from IDC_FIRST_TITLE to IDC_LAST_TITLE.
      d.GetDlgItemText(24130 + i, text);
      EXPECT_EQ(text, titles[i]);
      EXPECT_TRUE(Bold(d, 24130 + i)) << i;
    }
    CString close;
    d.GetDlgItemText(IDOK, close);
    EXPECT_EQ(close, "Schließen");
    // Shows that the bold font is given to the titles and not to the dialog as a whole.
    EXPECT_FALSE(Bold(d, IDOK));
    EXPECT_TRUE(ClickControl(d, IDOK));
    return IDABORT;
  });
  ASSERT_TRUE(ClickControl(Page(), CDachLastDlg::IDC_INFO));
  EXPECT_EQ(runs, 1);
}

TEST_F(LoadsPage, TheLoadWidthsButtonOpensTheLoadWidthsOnThePagesRoof)
{
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    // The cast to a reference throws if another dialog opens, so the steps below can't run on the
    // wrong one.
    auto& dlg = dynamic_cast<CDachLastEinzugDlg&>(d);
    EXPECT_TRUE(ChooseCellCombo(dlg.Grid(), 1, CDachLastEinzugGrid01::colWidth, 1));
    EXPECT_TRUE(ClickControl(d, IDOK));
    return IDABORT;
  });
  ASSERT_TRUE(ClickControl(Page(), CDachLastDlg::IDC_WIDTHS));
  // One record is expected because the store leaves out the last grid row, the blank one for the
  // next entry.
  ASSERT_EQ(data.m_Last.einzug.size(), 1u);
  EXPECT_EQ(data.m_Last.einzug[0].iBreite, 1);
}

TEST_F(LoadsPage, ClickedLoadsAreHighlightedInTheSketch)
{
  Reload(3);
  CPlavox2D control;
  data.m_p2DControl = &control;
  control.Model().ClearTrace();
  // 0x1005 = 4101: "Feld 5" of the left rafter, highlighted in 0x4040C0 = 4210880
  ASSERT_TRUE(ClickCell(Roof(), 8, CDachLastGrid01::colLeft));
  // Each entry gives the object, its colour, then 1 for a highlight set or 0 for a colour given
  // back. Each check lists only what was recoloured since the previous one.
  EXPECT_EQ(Recolourings(control), (std::vector<std::string>{"4101 4210880 1 3"}));
  // 0x1030 = 4144: the right lower cantilever; the field's load gets its colour 0 back first
  ASSERT_TRUE(ClickCell(Roof(), 2, CDachLastGrid01::colRight));
  EXPECT_EQ(Recolourings(control), (std::vector<std::string>{"4101 0 0 3", "4144 4210880 1 3"}));
  // 0x1034 = 4148: imposed load of collar beam 2, given back in 0xC04040 = 12599360 when left
  ASSERT_TRUE(ClickCell(Collar(), 2, 3));
  ASSERT_TRUE(ClickCell(Roof(), 1, CDachLastGrid01::colRight));
  // Two clicks are checked together. The first moves the highlight from the roof grid to the
  // collar grid, the second moves it back, so the two grids must share one highlight: 4144 is
  // released by a click in the other grid.
  EXPECT_EQ(Recolourings(control), (std::vector<std::string>{"4144 0 0 3", "4148 4210880 1 3", "4148 12599360 0 3",
                                                             "4114 4210880 1 3"}));
  // a caption cell has no object: only the highlight goes
  ASSERT_TRUE(ClickCell(Roof(), 1, 0));
  EXPECT_EQ(Recolourings(control), (std::vector<std::string>{"4114 0 0 3"}));
  data.m_p2DControl = nullptr;
}

// ---- The main dialog's loads page

TEST(DachDlgLoadsPage, SketchObjectsAndPlausibilityControlsLeadToTheLoadsPage)
{
  RoofDialogHost host("sparrendach.vkx");
  ASSERT_TRUE(host.Open());
  CDachDlg& dlg = host.Dialog();
  // The page window and its grid must exist although the test hasn't selected the tab yet, because
  // ids and sketch objects are resolved to controls on it.
  ASSERT_TRUE(dlg.m_LastDlg.m_hWnd);
  EXPECT_TRUE(dlg.m_LastDlg.m_Grid01.IsSetUp());
  // 24114 is also a roof-type radio of the control values: the plausibility means the loads button
  EXPECT_EQ(dlg.GetButtonControl(24114), dlg.m_LastDlg.GetDlgItem(24114));
  EXPECT_NE(dlg.GetButtonControl(24114), host.Steu().GetDlgItem(24114));
  EXPECT_EQ(dlg.GetButtonControl(24112), dlg.m_LastDlg.GetDlgItem(24112));
  EXPECT_EQ(dlg.GetButtonControl(24113), dlg.m_LastDlg.GetDlgItem(24113));
  EXPECT_EQ(dlg.GetGridControl(24026), &dlg.m_LastDlg.m_Grid01);
  EXPECT_EQ(dlg.GetGridControl(24027), &dlg.m_LastDlg.m_Grid02);
  // Grid ids are answered by GetGridControl only; asked for as a button, the same id gives null.
  EXPECT_EQ(dlg.GetButtonControl(24026), nullptr);

  // 0x1022 = 4130: "Feld 3" of the right rafter
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_STEU));
  host.Data().SelectSketchObjectCode(4130);
  EXPECT_EQ(dlg.m_TabCtrl.GetCurrentPageId(), CDachDlg::PAGE_LAST);
  // Fields start at row 4, so "Feld 3" is in row 6; column 4 is the right rafter.
  EXPECT_EQ(dlg.m_LastDlg.m_Grid01.GetFocusRow(), 6);
  EXPECT_EQ(dlg.m_LastDlg.m_Grid01.GetFocusColumn(), 4);
  // 4147 = 0x1033: dead load of collar beam 2
  host.Data().SelectSketchObjectCode(4147);
  EXPECT_EQ(dlg.m_LastDlg.m_Grid02.GetFocusRow(), 1);
  EXPECT_EQ(dlg.m_LastDlg.m_Grid02.GetFocusColumn(), 3);
}

TEST(DachDlgLoadsPage, TheLoadsTabEditsTheDialogsRoof)
{
  RoofDialogHost host("sparrendach.vkx");
  ASSERT_TRUE(host.Open());
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_LAST));
  CDachLastGrid01& grid = host.Dialog().m_LastDlg.m_Grid01;
  // the shipped rafter roof's dead load of 0.75 kN/m² on both sides
  EXPECT_EQ(grid.GetItemText(1, 3), "0.75 kN/m²");
  EXPECT_EQ(grid.GetItemText(1, 4), "0.75 kN/m²");
  EditCell(grid, 1, 3, "1");
  ASSERT_TRUE(ClickCell(grid, 11, 3));
  // Changing the tab leaves the loads page; the edited value and its copy must both be in the roof
  // data afterwards.
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_SYST));
  EXPECT_DOUBLE_EQ(host.Data().m_Last.g_l.GetValue(), 1.0);
  EXPECT_DOUBLE_EQ(host.Data().m_Last.g_r.GetValue(), 1.0);
}

TEST(DachDlgLoadsPage, TheSnowLoadInTheSketchOpensTheSnowPageAtItsCell)
{
  RoofDialogHost host("sparrendach.vkx");
  ASSERT_TRUE(host.Open());
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_SYST));
  CDachDlg& dlg = host.Dialog();
  int runs = 0;
  {
    // The answerer is kept in a block of its own, so it is gone before the final checks.
    auto scope = host.Answer([&](CDialog& d) -> INT_PTR {
      ++runs;
      auto* snow = dynamic_cast<CDachLastSchneeDlg*>(&d);
      EXPECT_NE(snow, nullptr);
      // EXPECT_NE lets the test go on after a failure, so the pointer needs this check before it
      // is used.
      if (snow) {
        EXPECT_EQ(snow->Grid().GetFocusRow(), 5);
        EXPECT_EQ(snow->Grid().GetFocusColumn(), 3);
      }
      // the page is current while the snow page is open over it
      EXPECT_EQ(dlg.m_TabCtrl.GetCurrentPageId(), CDachDlg::PAGE_LAST);
      EXPECT_TRUE(ClickControl(d, IDCANCEL));
      return IDABORT;
    });
    // 4150: s_k written in the 2D sketch
    EXPECT_EQ(host.Data().SelectSketchObjectCode(4150), 1);
  }
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(dlg.m_TabCtrl.GetCurrentPageId(), CDachDlg::PAGE_LAST);
}

TEST_F(LoadsPage, TheSnowAndWindButtonOpensTheSnowPageWithoutAFocusAndKeepsItsOk)
{
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    auto& snow = dynamic_cast<CDachLastSchneeDlg&>(d);
    CString caption;
    d.GetWindowText(caption);
    EXPECT_EQ(caption, "Schnee- & Windlast");
    // Row 5 is where the way through the sketch puts the focus; the button asks for no cell, so
    // the focus must not be there.
    EXPECT_NE(snow.Grid().GetFocusRow(), 5);
    EditCell(snow.Grid(), 4, 3, "350");
    EXPECT_TRUE(ClickControl(d, IDOK));
    return IDABORT;
  });
  ASSERT_TRUE(ClickControl(Page(), CDachLastDlg::IDC_SNOWWIND));
  EXPECT_DOUBLE_EQ(data.m_Last.schneeGelaendeH.GetValue(), 350.0);
}

TEST(DachDlgLoadsPage, TheVariablePageFollowsValuesEnteredInThePosition)
{
  RoofDialogHost host("sparrendach.vkx");
  ASSERT_TRUE(host.Open());
  CDachData& data = host.Data();
  // Entries count from 0, so the present count is the index of the first free place.
  const int first = data.m_VarDef.GetEntryCount();
  // a value taken over into the position's variables, as the take-over dialogs enter it
  auto v = std::make_unique<CVarDef::CVarDefVariable>();
  v->varName = "gDecke";
  v->desc = "Eigengewicht Decke";
  v->val = CDouble(1.25);
  data.m_VarDef.SetEntry(first, std::move(v));
  CDachInputDialog* input = data.GetInputDialog();
  ASSERT_EQ(input, static_cast<CDachInputDialog*>(&host.Dialog()));
  input->ExchangeVariablePage(FALSE);
  CVarDefGrid& grid = host.Dialog().m_VarDefDlg.m_Grid;
  // Row 0 is the header, which puts entry first in row first + 1.
  EXPECT_EQ(grid.GetPlainCellText(first + 1, 2), "gDecke");
  // and back: what the page holds goes into the position
  grid.SetCellCDouble(first + 1, 3, CDouble(1.5));
  input->ExchangeVariablePage(TRUE);
  // The entry is fetched again by its index: v gave up its object when it was moved in, and the
  // exchange may have changed the entry.
  auto* stored = dynamic_cast<CVarDef::CVarDefVariable*>(data.m_VarDef.GetEntry(first));
  ASSERT_NE(stored, nullptr);
  EXPECT_DOUBLE_EQ(stored->val.GetValue(), 1.5);
}
