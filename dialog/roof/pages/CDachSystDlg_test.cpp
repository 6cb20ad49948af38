// The system tab with its six grids and the springs dialog, and the main dialog's roof pages.
#include "CDachSystDlg.h"

#include "CDachSystFederDlg.h"
#include "CPlavox2D.h"
#include "PlavoxControl.h"
#include "roof_pages_test_support.h"
#include "sketch_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace roofdlg;

namespace {

// Each test gets a fresh rafter roof in data and a page already loaded from it. Tests act through
// the grids, then check data, or change data and reload the page.
class SystPage : public ::testing::Test
{
protected:
  void SetUp() override
  {
    MakeRafterRoof(data);
    page = std::make_unique<PageOnHost<CDachSystDlg>>(data);
    (*page)->UpdateData(FALSE);
  }
  CDachSystDlg& Page() { return **page; }
  // Changes the roof type behind the page's back and redraws from data. It does not run
  // UpdateData(TRUE), so a test that wants the page's state collected first must call that itself.
  void Reload(int nRoofType)
  {
    data.m_Steu.dachtyp = nRoofType;
    Page().UpdateData(FALSE);
  }
  // Puts all nine edit marks on one value. Tests use 1 as the baseline, so a 2 afterwards can only
  // come from the action under test.
  void SetEdits(int value)
  {
    DACH_EipuType& e = data.m_Eipu;
    for (int* f : {&e.first.first_edit, &e.kehlbalken[0].edit_l, &e.kehlbalken[0].edit_r, &e.kehlbalken[1].edit_l,
                   &e.kehlbalken[1].edit_r, &e.zwischen.zwischen_edit_l, &e.zwischen.zwischen_edit_r,
                   &e.fuss.fuss_edit0, &e.fuss.fuss_edit1})
      *f = value;
  }

  // Must stay declared before page: members are destroyed in reverse order, so the page goes
  // before the data it was built on.
  CDachData data;
  std::unique_ptr<PageOnHost<CDachSystDlg>> page;
};

// Reads the grid's own style bit. IsWindowVisible would also depend on whether the parent windows
// are shown.
bool GridShown(CWnd& grid) { return (grid.GetStyle() & WS_VISIBLE) != 0; }

}  // namespace

// l = 10, h = 2.5: α = atan(2.5 / 10) = 14.036°; then α = 30°: h = 10 · tan 30° = 5.7735 m.
TEST_F(SystPage, SpanHeightAndPitchOfASideStayConsistent)
{
  SetEdits(1);
  CDachSystGrid01& grid = Page().m_Grid01;
  // Rows 1, 4 and 5 hold span, height and pitch, and column 2 is the left side. Height goes in
  // first, so the pitch checked below is the one recalculated after the span edit.
  EditCell(grid, 4, 2, "2.5");
  EditCell(grid, 1, 2, "10");
  EXPECT_NEAR(data.m_Syst.bauteil[0].alpha.GetValue(), 14.0362, 1e-4);
  EXPECT_EQ(grid.GetItemText(5, 2), "14.04 °");
  // Editing the pitch keeps the span of 10 and recalculates the height, the reverse of the two
  // edits above.
  EditCell(grid, 5, 2, "30");
  EXPECT_NEAR(data.m_Syst.bauteil[0].h.GetValue(), 5.7735, 1e-4);
  EXPECT_EQ(grid.GetItemText(4, 2), "5.77 m");
  // the left side's points are marked, the right side's are not
  EXPECT_EQ(data.m_Eipu.fuss.fuss_edit0, 2);
  EXPECT_EQ(data.m_Eipu.fuss.fuss_edit1, 1);
  EXPECT_EQ(data.m_Eipu.first.first_edit, 2);
  // The right side keeps its 5 m span, so edits in column 2 do not spill over to the other rafter.
  EXPECT_DOUBLE_EQ(data.m_Syst.bauteil[1].l.GetValue(), 5.0);
}

TEST_F(SystPage, CopyingASideTakesAllButTheUpperCantilever)
{
  SetEdits(1);
  CDachSystGrid01& grid = Page().m_Grid01;
  EditCell(grid, 1, 2, "6");
  EditCell(grid, 2, 2, "0.8");
  // The two upper cantilevers are made different on purpose; with equal values, a wrongly copied
  // lko would go unnoticed.
  data.m_Syst.bauteil[0].lko.SetValue(0.4);
  data.m_Syst.bauteil[1].lko.SetValue(0.0);
  // The edits above have already set marks to 2, so they are reset to let the copy alone account
  // for what is checked below.
  SetEdits(1);
  ASSERT_TRUE(ClickCell(grid, 6, 2));
  const DACH_BauteilType &l = data.m_Syst.bauteil[0], &r = data.m_Syst.bauteil[1];
  for (CDouble DACH_BauteilType::*f : {&DACH_BauteilType::l, &DACH_BauteilType::lku, &DACH_BauteilType::h,
                                       &DACH_BauteilType::alpha})
    EXPECT_DOUBLE_EQ((r.*f).GetValue(), (l.*f).GetValue());
  EXPECT_DOUBLE_EQ(r.lko.GetValue(), 0.0);
  EXPECT_EQ(data.m_Eipu.fuss.fuss_edit1, 2);
  // Copying marks only the side that receives the values; the source side's foot stays at 1.
  EXPECT_EQ(data.m_Eipu.fuss.fuss_edit0, 1);
}

TEST_F(SystPage, ASingleRafterShowsItsOwnLayout)
{
  Reload(0);
  CDachSystGrid01& rafters = Page().m_Grid01;
  EXPECT_TRUE(rafters.IsRowVisible(3));
  EXPECT_EQ(rafters.GetItemText(3, 0), "Kragarm oben");
  EXPECT_FALSE(rafters.IsColumnVisible(3));
  CDachSystGrid02& supports = Page().m_Grid02;
  EXPECT_FALSE(supports.IsColumnVisible(CDachSystGrid02::colMember));
  // only the left rafter's foot and the entry row
  EXPECT_EQ(supports.GetRowCount(), 3);
  // SupportOfRow turns a grid row into an index in SupportList; row 0 is the header, so row 1 is
  // support 0.
  EXPECT_EQ(supports.SupportOfRow(1), 0);
  EXPECT_FALSE(GridShown(Page().m_Grid03));
  // the right rafter's support is still in the list for a later roof type
  Page().UpdateData(TRUE);
  EXPECT_EQ(data.m_Syst.SupportList.size(), 2u);
}

TEST_F(SystPage, ARoofTypeChangeAndBackKeepsWhatWasTyped)
{
  Reload(0);
  EditCell(Page().m_Grid01, 1, 2, "4.5");
  EditCell(Page().m_Grid01, 3, 2, "1.2");
  // Collects the page's state before the roof type changes, as Reload only writes from data to the
  // page.
  Page().UpdateData(TRUE);
  Reload(5);
  EXPECT_TRUE(GridShown(Page().m_Grid05));
  EXPECT_FALSE(GridShown(Page().m_Grid01));
  EditCell(Page().m_Grid05, 1, 2, "7");
  Page().UpdateData(TRUE);
  Reload(0);
  EXPECT_TRUE(GridShown(Page().m_Grid01));
  EXPECT_FALSE(GridShown(Page().m_Grid05));
  EXPECT_EQ(Page().m_Grid01.GetItemText(1, 2), "4.50 m");
  EXPECT_EQ(Page().m_Grid01.GetItemText(3, 2), "1.20 m");
  EXPECT_DOUBLE_EQ(data.m_Syst.grat.lh.GetValue(), 7.0);
}

TEST_F(SystPage, APositionInTheEntryRowMakesAnIntermediateSupport)
{
  CDachSystGrid02& grid = Page().m_Grid02;
  // Header, two foot supports and the entry row make four rows, so the entry row is row 3.
  ASSERT_EQ(grid.GetRowCount(), 4);
  EditCell(grid, 3, CDachSystGrid02::colX, "2.5");
  ASSERT_EQ(data.m_Syst.SupportList.size(), 3u);
  const DACH_LagerType& s = data.m_Syst.SupportList[2];
  EXPECT_EQ(s.art, 3);
  EXPECT_EQ(s.vertikal, 1);
  // A stiffness of -1 stands for a rigid support, 0 for a free one, and a positive value for a
  // real spring.
  EXPECT_DOUBLE_EQ(s.feder_cv.GetValue(), -1.0);
  EXPECT_DOUBLE_EQ(s.x.GetValue(), 2.5);
  // The new support takes over row 3 and a fresh entry row follows as row 4.
  EXPECT_EQ(grid.GetRowCount(), 5);
  EXPECT_EQ(grid.GetItemText(3, CDachSystGrid02::colKind), "Zwischenlager");
  // the focus stays in the new support's row (Enter then moves on to its next cell)
  EXPECT_EQ(grid.GetFocusRow(), 3);

  // duplicated, it is there twice
  EXPECT_TRUE(ChooseMenu(grid, 3, 2, "Zeile duplizieren"));
  ASSERT_EQ(data.m_Syst.SupportList.size(), 4u);
  EXPECT_DOUBLE_EQ(data.m_Syst.SupportList[3].x.GetValue(), 2.5);
  EXPECT_EQ(data.m_Syst.SupportList[3].art, 3);
}

TEST_F(SystPage, FootSupportsCannotBeDeletedAndTheEntryRowHasNothingToDelete)
{
  CDachSystGrid02& grid = Page().m_Grid02;
  {
    // The inner scope ends this recorder before the second one starts, so the later check for no
    // message boxes begins from nothing.
    MessageBoxRecorder boxes;
    EXPECT_TRUE(ChooseMenu(grid, 1, 2, "Zeile löschen"));
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "Fußlager können nicht gelöscht werden!");
    // The mask keeps just the icon bits, so the box's button flags do not affect the comparison.
    EXPECT_EQ(boxes.Calls()[0].type & MB_ICONMASK, static_cast<unsigned>(MB_ICONSTOP));
  }
  EXPECT_EQ(data.m_Syst.SupportList.size(), 2u);
  MessageBoxRecorder boxes;
  // The menu result is left unchecked; what counts is that no box appears and no support or row is
  // lost.
  ChooseMenu(grid, grid.GetRowCount() - 1, 2, "Zeile löschen");
  EXPECT_TRUE(boxes.Calls().empty());
  EXPECT_EQ(data.m_Syst.SupportList.size(), 2u);
  EXPECT_EQ(grid.GetRowCount(), 4);
}

TEST_F(SystPage, ASpringShowsOnTheButtonAndTakesTheCheck)
{
  CDachSystGrid02& grid = Page().m_Grid02;
  // The answerer must be in place before the click, because the click opens the modal springs
  // dialog and the callback fills it in. The reference cast throws if some other dialog opens.
  auto setSpring = [&](const char* value) {
    DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
      EditCell(dynamic_cast<CDachSystFederDlg&>(d).Grid(), 1, 1, value);
      EXPECT_TRUE(ClickControl(d, IDOK));
      return IDCANCEL;
    });
    EXPECT_TRUE(ClickCell(grid, 1, CDachSystGrid02::colSprings));
  };
  setSpring("500");
  EXPECT_DOUBLE_EQ(data.m_Syst.SupportList[0].feder_cv.GetValue(), 500.0);
  // The arrows show that a spring is set. With 500 the support is neither free nor rigid, so the
  // "Cv" check is disabled until the value returns to 0.
  EXPECT_EQ(grid.GetButtonText(1, CDachSystGrid02::colSprings), "->Federwerte<-");
  EXPECT_FALSE(grid.IsCellEnabled(1, CDachSystGrid02::colCv));
  EXPECT_EQ(grid.GetButtonText(2, CDachSystGrid02::colSprings), "Federwerte");
  setSpring("0");
  EXPECT_EQ(data.m_Syst.SupportList[0].vertikal, 0);
  EXPECT_EQ(grid.GetButtonText(1, CDachSystGrid02::colSprings), "Federwerte");
  EXPECT_TRUE(grid.IsCellEnabled(1, CDachSystGrid02::colCv));
}

TEST_F(SystPage, SortingAndTheChecksOfASupport)
{
  DACH_LagerType mid;
  mid.bauteil = 1, mid.art = 3, mid.vertikal = 1;
  mid.x.SetValue(2.0), mid.feder_cv.SetValue(-1.0), mid.feder_ch.SetValue(0.0);
  // Appended after the right foot, at index 2, so the sort has to move it to index 1.
  data.m_Syst.SupportList.push_back(mid);
  // The support was added directly to the list, so the page has to be reloaded before its sort
  // button is used.
  Page().UpdateData(FALSE);
  ASSERT_TRUE(ClickControl(Page(), CDachSystDlg::IDC_SORT));
  // left rafter first, by position: foot at 0, the intermediate support at 2 m, then the right foot
  ASSERT_EQ(data.m_Syst.SupportList.size(), 3u);
  EXPECT_EQ(data.m_Syst.SupportList[1].art, 3);
  EXPECT_EQ(data.m_Syst.SupportList[2].bauteil, 2);
  CDachSystGrid02& grid = Page().m_Grid02;
  EXPECT_EQ(grid.GetItemText(2, CDachSystGrid02::colKind), "Zwischenlager");
  // clearing "Cv" frees the support vertically, setting "Ch" holds it rigidly
  ASSERT_TRUE(ClickCell(grid, 2, CDachSystGrid02::colCv));
  EXPECT_EQ(data.m_Syst.SupportList[1].vertikal, 0);
  EXPECT_DOUBLE_EQ(data.m_Syst.SupportList[1].feder_cv.GetValue(), 0.0);
  ASSERT_TRUE(ClickCell(grid, 2, CDachSystGrid02::colCh));
  EXPECT_EQ(data.m_Syst.SupportList[1].horizontal, 1);
  EXPECT_DOUBLE_EQ(data.m_Syst.SupportList[1].feder_ch.GetValue(), -1.0);
}

// l = h·cot α1 + h·cot α2 = 2/tan 45° + 2/tan 45° = 4.000 m; a flat side has no length.
TEST_F(SystPage, CollarBeamLengthsFollowTheRafters)
{
  Reload(3);
  for (int i = 0; i < 2; ++i)
    data.m_Syst.bauteil[i].alpha.SetValue(45.0);
  Page().UpdateData(FALSE);
  CDachSystGrid03& grid = Page().m_Grid03;
  // This click switches the first collar beam on, which sets exist on bauteil[2]; its height of 2
  // m follows in column 2.
  ASSERT_TRUE(ClickCell(grid, 1, 1));
  EditCell(grid, 1, 2, "2.0");
  EXPECT_TRUE(data.m_Syst.bauteil[2].exist);
  EXPECT_NEAR(data.m_Syst.bauteil[2].l.GetValue(), 4.0, 1e-12);
  EXPECT_EQ(grid.GetItemText(1, 3), "4.000 m");
  // With a pitch of 0 the tangent is 0 and the cotangent has no finite value, so the expected
  // length is exactly 0.
  data.m_Syst.bauteil[1].alpha.SetValue(0.0);
  Page().UpdateData(FALSE);
  EXPECT_DOUBLE_EQ(data.m_Syst.bauteil[2].l.GetValue(), 0.0);
}

TEST_F(SystPage, ARafterRoofShowsItsTieAndJoistFloors)
{
  Reload(2);
  EXPECT_TRUE(GridShown(Page().m_Grid04));
  // Roof types 2 and 3 share this grid, and its row and header texts change with the type.
  EXPECT_EQ(Page().m_Grid03.GetItemText(1, 0), "Holzbalkendecke 1");
  EXPECT_EQ(Page().m_Grid03.GetHeaderStrip().GetItemText(0, 0), "Holzbalkendecke");
  Reload(3);
  EXPECT_FALSE(GridShown(Page().m_Grid04));
  EXPECT_EQ(Page().m_Grid03.GetItemText(1, 0), "Kehlbalken 1");
}

TEST_F(SystPage, TheValleysCarryingRidgePurlinDisablesTheOtherSidesWidth)
{
  Reload(6);
  CDachSystGrid06& grid = Page().m_Grid06;
  // Checked before the click so that the disabled cell afterwards is clearly the click's doing.
  EXPECT_TRUE(grid.IsCellEnabled(8, 2));
  ASSERT_TRUE(ClickCell(grid, 7, 2));
  EXPECT_TRUE(data.m_Syst.kehl.FirstpfetteTragend);
  EXPECT_FALSE(grid.IsCellEnabled(8, 2));
}

TEST_F(SystPage, HipEditsMarkEveryPointButForTheCantilever)
{
  Reload(5);
  CDachSystGrid05& grid = Page().m_Grid05;
  SetEdits(1);
  // Row 5 is the cantilever; editing it leaves the ridge mark at 1, unlike rows 1 to 4 below.
  EditCell(grid, 5, 2, "0.5");
  EXPECT_EQ(data.m_Eipu.first.first_edit, 1);
  for (int row = 1; row <= 4; ++row) {
    // Reset on every pass, otherwise a 2 left by the previous row would hide a row that marks
    // nothing.
    SetEdits(1);
    EditCell(grid, row, 2, "3");
    EXPECT_EQ(data.m_Eipu.first.first_edit, 2) << row;
    EXPECT_EQ(data.m_Eipu.fuss.fuss_edit1, 2) << row;
  }
}

TEST_F(SystPage, ClickedCellsHighlightTheirSketchObject)
{
  CPlavox2D control;
  data.m_p2DControl = &control;
  ASSERT_TRUE(ClickCell(Page().m_Grid01, 4, 3));
  // 10 = height of the right rafter, highlighted in 0x4040C0 = 4210880
  EXPECT_EQ(Recolourings(control), (std::vector<std::string>{"10 4210880 1 3"}));
  // the support of row 2 is object 255 + 2; the height gets its colour back first
  ASSERT_TRUE(ClickCell(Page().m_Grid02, 2, 2));
  // The list holds only what happened since the previous query: object 10 returns to colour 0,
  // then 255 + 2 = 257 is highlighted.
  EXPECT_EQ(Recolourings(control), (std::vector<std::string>{"10 0 0 3", "257 4210880 1 3"}));
  // The control is local to this test while data belongs to the fixture and outlives it, so the
  // pointer is cleared before the control is destroyed.
  data.m_p2DControl = nullptr;
  // without a registered control nothing happens
  EXPECT_TRUE(ClickCell(Page().m_Grid01, 1, 2));
}

// ---- The main dialog's roof pages

TEST(DachDlgPages, TheControlValuesAndSystemPagesComeWithTheDialog)
{
  RoofDialogHost host("sparrendach.vkx");
  ASSERT_TRUE(host.Open());
  CDachDlg& dlg = host.Dialog();
  EXPECT_EQ(dlg.m_TabCtrl.GetItemCount(), 7);
  // Both pages must already have windows here, before any tab has been selected.
  ASSERT_TRUE(host.Steu().m_hWnd);
  ASSERT_TRUE(host.Syst().m_hWnd);
  EXPECT_EQ(host.Steu().GetParent(), &dlg);
  EXPECT_TRUE(host.Syst().m_Grid01.IsSetUp());
  // The dialog finds controls by ID across its pages: this grid sits on the system page, the
  // button below on the control values page. An unknown ID gives a null pointer.
  EXPECT_EQ(dlg.GetGridControl(13121), &host.Syst().m_Grid03);
  EXPECT_EQ(dlg.GetButtonControl(24092), host.Steu().GetDlgItem(24092));
  EXPECT_EQ(dlg.GetGridControl(4711), nullptr);

  // Starts on another page so that the switch to the system page can only come from selecting the
  // sketch object. Code 3 then puts the focus on row 3, column 2.
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_STEU));
  host.Data().SelectSketchObjectCode(3);
  EXPECT_EQ(dlg.m_TabCtrl.GetCurrentPageId(), CDachDlg::PAGE_SYST);
  EXPECT_EQ(host.Syst().m_Grid01.GetFocusRow(), 3);
  EXPECT_EQ(host.Syst().m_Grid01.GetFocusColumn(), 2);
}
