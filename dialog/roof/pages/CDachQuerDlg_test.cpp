// The cross-section tab with its three grids and the main dialog's cross-section controls.
#include "CDachQuerDlg.h"

#include "CMateHandler.h"
#include "roof_pages_test_support.h"

#include <gtest/gtest.h>

#include <string>

using namespace roofdlg;

namespace {

// The refresh's one question to the preview: each call is one redraw.
struct RecordingPreview : CDachPreviewDialog
{
  // Does nothing, so a page change asked of the preview leaves the redraw count alone.
  void SelectPage(int, int) override {}
  int GetCurrentPage() override
  {
    ++redraws;
    return 1;
  }
  int redraws = 0;
};

// Every left value differs from its right counterpart, and beam 1's from beam 2's, so a copy or a
// store that hits the wrong side shows up as a wrong number.
class QuerPage : public ::testing::Test
{
protected:
  void SetUp() override
  {
    MakeRafterRoof(data);
    data.m_Steu.grafik.berart = 1;
    DACH_QuerType& q = data.m_Quer;
    q.lb.SetValue(10.0), q.ld.SetValue(22.0), q.lbK.SetValue(8.0), q.ldK.SetValue(18.0);
    q.rb.SetValue(6.0), q.rd.SetValue(16.0), q.rbK.SetValue(6.0), q.rdK.SetValue(14.0);
    q.k1b.SetValue(8.0), q.k1d.SetValue(16.0), q.k1skz.SetValue(2.5), q.k1nt = 1;
    q.k2b.SetValue(6.0), q.k2d.SetValue(12.0), q.k2skz.SetValue(1.5), q.k2nt = 2;
    q.e.SetValue(0.8), q.t.SetValue(2.0);
    q.material = "C24";
    // The page is built once the records are filled; the load that follows is what brings their
    // values into the three grids.
    page = std::make_unique<PageOnHost<CDachQuerDlg>>(data);
    Page().UpdateData(FALSE);
  }
  CDachQuerDlg& Page() { return **page; }
  // The roof type goes in first because loading only reads it. The page object stays the same, so
  // whatever the previous type hid has to be brought back by this load.
  void Reload(int nRoofType)
  {
    data.m_Steu.dachtyp = nRoofType;
    Page().UpdateData(FALSE);
  }
  // Puts all nine edit marks on one known value. A test that starts from 1 can then tell exactly
  // which connections were marked, since those read 2 afterwards.
  void SetEdits(int value)
  {
    DACH_EipuType& e = data.m_Eipu;
    for (int* f : {&e.first.first_edit, &e.kehlbalken[0].edit_l, &e.kehlbalken[0].edit_r, &e.kehlbalken[1].edit_l,
                   &e.kehlbalken[1].edit_r, &e.zwischen.zwischen_edit_l, &e.zwischen.zwischen_edit_r,
                   &e.fuss.fuss_edit0, &e.fuss.fuss_edit1})
      *f = value;
  }

  // Declared before the page, which is built on it: members are destroyed in reverse order, so the
  // data outlives the page.
  CDachData data;
  std::unique_ptr<PageOnHost<CDachQuerDlg>> page;
};

// Reads the grid's own style bit. IsWindowVisible would also depend on the parent windows being
// shown.
bool GridShown(CWnd& grid) { return (grid.GetStyle() & WS_VISIBLE) != 0; }

}  // namespace

// Goes from mode 0 to mode 1 on one page, so the rows hidden by the first load have to come back
// with the second.
TEST_F(QuerPage, DesignModeShowsOnlyTheWidths)
{
  data.m_Steu.grafik.berart = 0;
  Page().UpdateData(FALSE);
  CDachQuerGrid01& rafters = Page().m_Grid01;
  EXPECT_TRUE(rafters.IsRowVisible(1));
  EXPECT_EQ(rafters.GetItemText(1, 0), "Breite");
  for (int r : {2, 3, 4})
    EXPECT_FALSE(rafters.IsRowVisible(r)) << r;
  EXPECT_FALSE(Page().m_Grid02.IsRowVisible(2));
  EXPECT_FALSE(Enabled(Page(), CDachQuerDlg::IDC_REINFORCEMENT));

  data.m_Steu.grafik.berart = 1;
  Page().UpdateData(FALSE);
  for (int r : {2, 3, 4})
    EXPECT_TRUE(rafters.IsRowVisible(r)) << r;
  EXPECT_TRUE(Page().m_Grid02.IsRowVisible(2));
  EXPECT_TRUE(Enabled(Page(), CDachQuerDlg::IDC_REINFORCEMENT));
  // Row 2 is the depth in the span: ld = 22.0 in column 2 and rd = 16.0 in column 3, shown with
  // one decimal and the unit.
  EXPECT_EQ(rafters.GetItemText(2, 2), "22.0 cm");
  EXPECT_EQ(rafters.GetItemText(2, 3), "16.0 cm");
}

TEST_F(QuerPage, OneMemberRoofsHideTheRightSideAndTheCollarBeams)
{
  for (int type : {0, 5, 6}) {
    SCOPED_TRACE(type);
    Reload(type);
    EXPECT_FALSE(Page().m_Grid01.IsColumnVisible(3));
    EXPECT_FALSE(Page().m_Grid01.IsRowVisible(5));
    EXPECT_FALSE(GridShown(Page().m_Grid02));
    // the spacing is the hip's and valley's own
    EXPECT_EQ(Page().m_Grid03.IsRowVisible(1), type == 0);
  }
  // Type 3 comes last on purpose: after three types that hide the column, the copy row and the
  // grid, a reload must show them again.
  Reload(3);
  EXPECT_TRUE(Page().m_Grid01.IsColumnVisible(3));
  EXPECT_TRUE(Page().m_Grid01.IsRowVisible(5));
  EXPECT_TRUE(GridShown(Page().m_Grid02));
  EXPECT_TRUE(Page().m_Grid03.IsRowVisible(1));
}

// The button in column 2 copies left to right, so only the right side's marks go to 2. The ridge
// has one mark for both sides and is set as well.
TEST_F(QuerPage, CopyingTheLeftRafterMarksTheRightSide)
{
  SetEdits(1);
  ASSERT_TRUE(ClickCell(Page().m_Grid01, 5, 2));
  const DACH_QuerType& q = data.m_Quer;
  EXPECT_DOUBLE_EQ(q.rb.GetValue(), 10.0);
  EXPECT_DOUBLE_EQ(q.rd.GetValue(), 22.0);
  EXPECT_DOUBLE_EQ(q.rbK.GetValue(), 8.0);
  EXPECT_DOUBLE_EQ(q.rdK.GetValue(), 18.0);
  const DACH_EipuType& e = data.m_Eipu;
  EXPECT_EQ(e.kehlbalken[0].edit_r, 2);
  EXPECT_EQ(e.first.first_edit, 2);
  EXPECT_EQ(e.zwischen.zwischen_edit_r, 2);
  EXPECT_EQ(e.fuss.fuss_edit1, 2);
  // The left side was only read, so its marks keep the 1 from SetEdits.
  EXPECT_EQ(e.kehlbalken[0].edit_l, 1);
  EXPECT_EQ(e.fuss.fuss_edit0, 1);

  // "<<" the other way, marking the left side
  SetEdits(1);
  // After the first copy both sides hold the same numbers, so one value has to differ: with rb at
  // 12.0, lb going from 10.0 to 12.0 proves the copy back.
  data.m_Quer.rb.SetValue(12.0);
  Page().UpdateData(FALSE);
  ASSERT_TRUE(ClickCell(Page().m_Grid01, 5, 3));
  EXPECT_DOUBLE_EQ(q.lb.GetValue(), 12.0);
  EXPECT_EQ(e.fuss.fuss_edit0, 2);
  EXPECT_EQ(e.fuss.fuss_edit1, 1);
}

// Row 2, column 2 is the left depth: ld goes from 22 to 24, the left foot is marked and the right
// one keeps its 1.
TEST_F(QuerPage, EditingARafterStoresItAndMarksItsSide)
{
  SetEdits(1);
  EditCell(Page().m_Grid01, 2, 2, "24");
  EXPECT_DOUBLE_EQ(data.m_Quer.ld.GetValue(), 24.0);
  EXPECT_EQ(data.m_Eipu.fuss.fuss_edit0, 2);
  EXPECT_EQ(data.m_Eipu.fuss.fuss_edit1, 1);
}

// Members 2 and 3 of the system stand for collar beams 1 and 2; both must exist before the reload
// for the copy between them to work.
TEST_F(QuerPage, CollarBeamsStoreMarkAndCopyOnlyExistingOnes)
{
  data.m_Syst.bauteil[2].exist = true;
  data.m_Syst.bauteil[3].exist = true;
  Reload(4);
  CDachQuerGrid02& beams = Page().m_Grid02;
  EXPECT_EQ(beams.GetComboText(4, 2), "1");
  EXPECT_EQ(beams.GetComboText(4, 3), "2");
  SetEdits(1);
  EditCell(beams, 1, 3, "7");
  EXPECT_DOUBLE_EQ(data.m_Quer.k2b.GetValue(), 7.0);
  // A collar beam has a connection at each end, so one edit marks both, while beam 1 stays
  // unmarked.
  EXPECT_EQ(data.m_Eipu.kehlbalken[1].edit_l, 2);
  EXPECT_EQ(data.m_Eipu.kehlbalken[1].edit_r, 2);
  EXPECT_EQ(data.m_Eipu.kehlbalken[0].edit_l, 1);

  // collar beam 2 gets beam 1's values, the number of parts included
  SetEdits(1);
  // The width of beam 2 has gone from 6 to 7 by the edit above; the copy must replace it with beam
  // 1's 8.
  ASSERT_TRUE(ClickCell(beams, 5, 2));
  EXPECT_DOUBLE_EQ(data.m_Quer.k2b.GetValue(), 8.0);
  EXPECT_DOUBLE_EQ(data.m_Quer.k2d.GetValue(), 16.0);
  EXPECT_DOUBLE_EQ(data.m_Quer.k2skz.GetValue(), 2.5);
  EXPECT_EQ(data.m_Quer.k2nt, 1);
  EXPECT_EQ(data.m_Eipu.kehlbalken[1].edit_r, 2);
  EXPECT_EQ(data.m_Eipu.kehlbalken[0].edit_r, 1);

  // without collar beam 2 its copy button does nothing
  data.m_Syst.bauteil[3].exist = false;
  // Makes the two widths differ, 5.0 against 8.0; with equal values a copy that did run would go
  // unnoticed.
  data.m_Quer.k1b.SetValue(5.0);
  Page().UpdateData(FALSE);
  SetEdits(1);
  ASSERT_TRUE(ClickCell(beams, 5, 3));
  EXPECT_DOUBLE_EQ(data.m_Quer.k1b.GetValue(), 5.0);
  EXPECT_EQ(data.m_Eipu.kehlbalken[0].edit_l, 1);
}

TEST_F(QuerPage, JoistFloorsOfPurlinAndRafterRoofs)
{
  for (int type : {1, 2, 3, 4}) {
    Reload(type);
    EXPECT_EQ(Page().m_Grid02.GetHeaderStrip().GetItemText(0, 0),
              CString(type <= 2 ? "Holzbalkendecke" : "Kehlbalken"))
        << type;
  }
}

// The two loops together cover all nine marks, four that must change and five that must not, so a
// mark set too many fails as well as one missing.
TEST_F(QuerPage, NotchDepthMarksFeetAndIntermediateSupportsOnly)
{
  SetEdits(1);
  EditCell(Page().m_Grid03, 2, 2, "3");
  EXPECT_DOUBLE_EQ(data.m_Quer.t.GetValue(), 3.0);
  const DACH_EipuType& e = data.m_Eipu;
  for (int f : {e.zwischen.zwischen_edit_l, e.zwischen.zwischen_edit_r, e.fuss.fuss_edit0, e.fuss.fuss_edit1})
    EXPECT_EQ(f, 2);
  for (int f : {e.first.first_edit, e.kehlbalken[0].edit_l, e.kehlbalken[0].edit_r, e.kehlbalken[1].edit_l,
                e.kehlbalken[1].edit_r})
    EXPECT_EQ(f, 1);
}

TEST_F(QuerPage, StoringUnchangedGridsDoesNotRedraw)
{
  RecordingPreview preview;
  data.SetPreviewDialog(&preview);
  Page().UpdateData(TRUE);
  EXPECT_EQ(preview.redraws, 0);
  EditCell(Page().m_Grid03, 1, 2, "0.9");
  EXPECT_DOUBLE_EQ(data.m_Quer.e.GetValue(), 0.9);
  EXPECT_EQ(preview.redraws, 1);
  Page().UpdateData(TRUE);
  EXPECT_EQ(preview.redraws, 1);
  // The preview is a local object and the fixture's data lives longer, so the pointer is taken
  // back before it dangles. The checks above are EXPECTs, which lets a failing test still get
  // here.
  data.SetPreviewDialog(nullptr);
}

TEST_F(QuerPage, MaterialsOfTheGermanAnnexAndTheirChoice)
{
  data.m_nNorm = 32, data.m_nLaendercode = 0;
  Page().UpdateData(FALSE);
  CDachQuerGrid03& grid = Page().m_Grid03;
  CStringArray expected;
  GetMateHandler().ListObjects("Holz", "Natur- u. Brettschichtholz", "EC5 NA (DE)", expected);
  // Two empty lists would compare as equal, so the reference list must hold something first.
  ASSERT_GT(expected.GetSize(), 0);
  // Stops the test on a mismatch, because the loop below uses one index for both lists.
  ASSERT_EQ(grid.m_Materials.GetSize(), expected.GetSize());
  int c24 = -1, c30 = -1;
  for (INT_PTR i = 0; i < expected.GetSize(); ++i) {
    EXPECT_EQ(grid.m_Materials[i], expected[i]);
    if (expected[i] == "C24")
      c24 = static_cast<int>(i);
    if (expected[i] == "C30")
      c30 = static_cast<int>(i);
  }
  EXPECT_GE(c24, 0);
  EXPECT_EQ(grid.GetComboText(3, 2), "C24");
  ASSERT_GE(c30, 0);
  // The index found in the reference list is valid for the combo because the lists were just found
  // equal entry by entry.
  ASSERT_TRUE(ChooseCellCombo(grid, 3, 2, c30));
  Page().UpdateData(TRUE);
  EXPECT_EQ(data.m_Quer.material, "C30");
}

// Clicking row 4 without an editor to open must change neither the list, nor the choice shown, nor
// the stored material.
TEST_F(QuerPage, TheMaterialEditorThatIsNotThereLeavesTheListWhole)
{
  const INT_PTR before = Page().m_Grid03.m_Materials.GetSize();
  ASSERT_TRUE(ClickCell(Page().m_Grid03, 4, 2));
  EXPECT_EQ(Page().m_Grid03.m_Materials.GetSize(), before);
  EXPECT_EQ(Page().m_Grid03.GetComboText(3, 2), "C24");
  EXPECT_EQ(data.m_Quer.material, "C24");
}
