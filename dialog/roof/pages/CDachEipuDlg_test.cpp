// The single-points tab: what it shows by design code, roof type and mode, its checks, and the
// opening of the connection detail dialog with its Cancel and OK.
#include "CDachEipuDlg.h"
#include "CPlavox2D.h"
#include "PlavoxControl.h"

#include "CDachEipuDlg2.h"
#include "RoofDialogHost.h"
#include "roof_pages_test_support.h"

#include <trelm.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <functional>
#include <string>
#include <vector>

using namespace roofdlg;

namespace
{
using Page = PageOnHost<CDachEipuDlg>;

// nRows includes the header, so 11 tests rows 1 to 10. Rows missing from the list must be hidden,
// which makes a surplus row fail as well.
void RowsVisible(COstrelGridCtrl& grid, std::initializer_list<int> shown, int nRows)
{
  for (int r = 1; r < nRows; ++r) {
    const bool expected = std::find(shown.begin(), shown.end(), r) != shown.end();
    EXPECT_EQ(grid.IsRowVisible(r), expected) << "row " << r;
  }
}

// A button cell is greyed when disabled.
bool ButtonEnabled(COstrelGridCtrl& grid, int nRow, int nCol)
{
  return grid.GetItemFgColour(nRow, nCol) != OSTREL_GRID_GREYTEXT;
}

// The single-point section as the document writer writes it.
std::array<unsigned char, TRELM_FINGERPRINT_SIZE> WrittenSinglePoints(CDachData& d)
{
  // Condenses the written section into a fingerprint, so two states can be compared without naming
  // every field. Values the writer leaves out are not covered, which is why the design bases are
  // compared separately.
  std::array<unsigned char, TRELM_FINGERPRINT_SIZE> f{};
  const int doc = TRELM_CreateDoc("root");
  EXPECT_TRUE(d.WriteDocument(doc));
  TRELM_GetFingerPrint(TRELM_GetHandleByPath(doc, "input\\eipu"), f.data());
  TRELM_CloseDoc(doc);
  return f;
}

std::array<int, 9> DesignBases(const DACH_SteuType& s)
{
  // The same nine values OpenConnectionDetail saves and restores, gathered into an array so that
  // one comparison covers them.
  return {s.bemauff, s.bemaufs10, s.bemaufs11, s.bemaufs20, s.bemaufs21,
          s.bemaufk10, s.bemaufk11, s.bemaufk20, s.bemaufk21};
}

// The shipped rafter roof in the connection-detail mode, check mode, no point chosen.
struct DetailMode : ::testing::Test
{
  void SetUp() override
  {
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on an open
    // host with the tab selected.
    ASSERT_TRUE(host.Open());
    host.PrepareConnectionDetailMode();
    CDachData& d = host.Data();
    ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_EIPU));
    // False here means the connection-detail mode, in which grid 07 takes the place of grid 01.
    ASSERT_FALSE(d.m_Steu.eipu);
  }
  CDachEipuGrid07& Grid() { return host.Eipu().m_Grid07; }

  // The fixture is built anew for each test, so changes to the roof do not carry over from one
  // test to the next.
  RoofDialogHost host{"sparrendach.vkx"};
};
}  // namespace

TEST(SinglePointsTab, CodesWithoutSinglePointChecksShowOnlyTheHint)
{
  // Both codes must lead to the same picture: the hint and the additional-forces control remain,
  // while the material editor and all grids are gone.
  for (int code : {5, 14}) {
    CDachData d;
    MakeRafterRoof(d);
    d.m_nNorm = code;
    Page page(d);
    page->UpdateData(FALSE);
    EXPECT_TRUE(Visible(*page, CDachEipuDlg::IDC_HINT_DIN1988)) << code;
    EXPECT_FALSE(Visible(*page, CDachEipuDlg::IDC_HINT_EC5));
    EXPECT_FALSE(Visible(*page, CDachEipuDlg::IDC_MATERIALEDITOR));
    EXPECT_TRUE(Visible(*page, CDachEipuDlg::IDC_ADDFORCES));
    for (UINT id : {CDachEipuDlg::IDC_GRID01, CDachEipuDlg::IDC_GRID02, CDachEipuDlg::IDC_GRID03,
                    CDachEipuDlg::IDC_GRID05, CDachEipuDlg::IDC_GRID06, CDachEipuDlg::IDC_GRID07})
      EXPECT_FALSE(Visible(*page, id)) << code << " " << id;
  }
  // The counterpart with the code left as MakeRafterRoof sets it: the hint disappears and the
  // detail mode brings up grid 07 instead of grid 01.
  CDachData d;
  MakeRafterRoof(d);
  d.m_Steu.eipu = false;
  Page page(d);
  page->UpdateData(FALSE);
  EXPECT_FALSE(Visible(*page, CDachEipuDlg::IDC_HINT_DIN1988));
  EXPECT_TRUE(Visible(*page, CDachEipuDlg::IDC_MATERIALEDITOR));
  EXPECT_TRUE(Visible(*page, CDachEipuDlg::IDC_GRID07));
  EXPECT_FALSE(Visible(*page, CDachEipuDlg::IDC_GRID01));
}

TEST(SinglePointsTab, RidgeRowByRoofType)
{
  struct Case
  {
    int type;
    bool verticalRidge;
    // The cases cover the rule from both sides: types 0, 5 and 6 stay without a ridge row even
    // with a support, type 1 depends on the support, and type 2 shows the row without one.
    bool shown;
  } cases[] = {{0, true, false}, {5, true, false}, {6, true, false}, {1, false, false}, {1, true, true}, {2, false, true}};
  for (const Case& c : cases) {
    CDachData d;
    MakeRafterRoof(d, c.type);
    d.m_Steu.eipu = true;
    if (c.verticalRidge) {
      DACH_LagerType ridge;
      // The vertical support that HasVerticalRidgeSupport looks for. In this test it makes a
      // difference for type 1 alone.
      ridge.bauteil = 1, ridge.art = 2, ridge.vertikal = 1;
      d.m_Syst.SupportList.push_back(ridge);
    }
    // Chosen beforehand so that clearing can be seen: a hidden row must set the check to 0, and a
    // shown row must leave it at 1.
    d.m_Eipu.first.first_chk = 1;
    Page page(d);
    page->UpdateData(FALSE);
    EXPECT_EQ(page->m_Grid01.IsRowVisible(1), c.shown) << c.type;
    EXPECT_EQ(d.m_Eipu.first.first_chk, c.shown ? 1 : 0) << c.type;
    // The visibility follows from the roof and not from the check, so grid 07 must agree with grid
    // 01 even after the check was cleared.
    EXPECT_EQ(page->m_Grid07.IsRowVisible(1), c.shown) << c.type;
  }
}

TEST(SinglePointsTab, PurlinRoofRidgeShowsOnlyTheAnchorRow)
{
  CDachData d;
  MakeRafterRoof(d, 1);
  d.m_strModuleName = "H2";
  d.m_Steu.eipu = true;
  DACH_LagerType ridge;
  ridge.bauteil = 1, ridge.art = 2, ridge.vertikal = 1;
  d.m_Syst.SupportList.push_back(ridge);
  d.m_Eipu.first.first_chk = 1;
  // Only the right flag is set, because that is the one the grid displays. The click below then
  // has to clear both.
  d.m_Eipu.first.first_VerExist_r = 1;
  Page page(d);
  page->UpdateData(FALSE);
  EXPECT_TRUE(Visible(*page, CDachEipuDlg::IDC_GRID02));
  RowsVisible(page->m_Grid02, {2}, 3);
  EXPECT_EQ(page->m_Grid02.GetColumnWeight(0), 56);
  EXPECT_EQ(page->m_Grid02.GetColumnWeight(1), 8);
  EXPECT_EQ(page->m_Grid02.GetColumnWeight(2), 26);
  EXPECT_EQ(page->m_Grid02.GetCheck(2, 2), 1);
  // the anchor switch stands for both rafters
  ASSERT_TRUE(ClickCell(page->m_Grid02, 2, 2));
  EXPECT_EQ(d.m_Eipu.first.first_VerExist_l, 0);
  EXPECT_EQ(d.m_Eipu.first.first_VerExist_r, 0);
}

TEST(SinglePointsTab, TwoPartCollarBeamGreysTheCollarBeamFastener)
{
  CDachData d;
  MakeRafterRoof(d, 3);
  d.m_Steu.eipu = true;
  d.m_Syst.bauteil[2].exist = true;
  // The value 2 makes collar beam 1 a two-part one, and the width given next is that of both parts
  // together.
  d.m_Quer.k1nt = 2;
  d.m_Quer.k1b.SetValue(2 * 4.0);
  d.m_Eipu.kehlbalken[0].chk = 1;
  // A name the list cannot contain, used to show that a showing followed by a store does not lose
  // it.
  d.m_Eipu.kehlbalken[0].as_verb = "no such fastener";
  Page page(d);
  page->UpdateData(FALSE);
  CDachEipuGrid03& g = page->m_Grid03;
  EXPECT_TRUE(Visible(*page, CDachEipuDlg::IDC_GRID03));
  EXPECT_TRUE(g.IsRowVisible(1));
  EXPECT_FALSE(g.IsRowVisible(2));
  EXPECT_FALSE(g.IsCellEnabled(1, 3));
  EXPECT_TRUE(g.IsCellEnabled(1, 2));
  EXPECT_EQ(g.GetItemText(1, 0), "Verbindungsmittel KB1");
  // a stored fastener the list lacks shows no choice and is kept
  EXPECT_EQ(g.GetComboIndex(1, 2), -1);
  // The store must skip the cell, since its index is -1. Otherwise the text would be replaced by
  // an empty or wrong choice.
  page->UpdateData(TRUE);
  EXPECT_EQ(d.m_Eipu.kehlbalken[0].as_verb, "no such fastener");
  // Back to a one-part beam: the same cell has to become available again on the next showing.
  d.m_Quer.k1nt = 1;
  page->UpdateData(FALSE);
  EXPECT_TRUE(g.IsCellEnabled(1, 3));
}

TEST(SinglePointsTab, SymmetricRoofShowsTheLeftPointsOnly)
{
  CDachData d;
  MakeRafterRoof(d, 3);
  d.m_Steu.eipu = false;
  d.m_Syst.bauteil[2].exist = true;
  d.m_Syst.bauteil[3].exist = true;
  DACH_LagerType mid;
  // An intermediate support with art 3 and vertikal 1 is what makes row 8 appear.
  mid.bauteil = 1, mid.art = 3, mid.vertikal = 1;
  d.m_Syst.SupportList.push_back(mid);
  // Equal rafter depths are needed for symmetry 1. Raising the right one to 22 further down is
  // enough to make the roof unsymmetric.
  d.m_Quer.ld.SetValue(20.0);
  d.m_Quer.rd.SetValue(20.0);
  ASSERT_EQ(d.GetSymmetry(), 1);
  Page page(d);
  page->UpdateData(FALSE);
  CDachEipuGrid07& g = page->m_Grid07;
  RowsVisible(g, {1, 2, 4, 6, 8, 10}, 11);
  EXPECT_EQ(g.GetItemText(6, 0), "Fußpunkte");
  EXPECT_EQ(g.GetItemText(2, 0), "Kehlbalkenanschluss 1");
  // unsymmetric: both sides of every point
  d.m_Quer.rd.SetValue(22.0);
  page->UpdateData(FALSE);
  RowsVisible(g, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11);
  EXPECT_EQ(g.GetItemText(7, 0), "Fußpunkt rechts");
  // The right row is visible but locked, as the check of the left row serves both sides.
  EXPECT_FALSE(g.IsCellEnabled(7, 1));
}

TEST(SinglePointsTab, ToggledFootPointForgetsItsDetails)
{
  CDachData d;
  MakeRafterRoof(d);
  d.m_Steu.eipu = false;
  d.m_Eipu.fuss.fuss_chk = 1;
  // Both sides start as already detailed. The support flag in the next step is the control value,
  // which must survive a click on another point.
  d.m_Eipu.fuss.fuss_edit0 = d.m_Eipu.fuss.fuss_edit1 = 1;
  d.m_Eipu.zwischen.zwischen_edit_l = 1;
  Page page(d);
  page->UpdateData(FALSE);
  CDachEipuGrid07& g = page->m_Grid07;
  EXPECT_TRUE(ButtonEnabled(g, 6, 2));
  // The click unticks the foot point, which was chosen before. It runs the storing exchange and
  // then the reset of both edit flags.
  ASSERT_TRUE(ClickCell(g, 6, 1));
  EXPECT_EQ(d.m_Eipu.fuss.fuss_chk, 0);
  EXPECT_EQ(d.m_Eipu.fuss.fuss_edit0, 0);
  EXPECT_EQ(d.m_Eipu.fuss.fuss_edit1, 0);
  EXPECT_EQ(d.m_Eipu.zwischen.zwischen_edit_l, 1);
  EXPECT_FALSE(ButtonEnabled(g, 6, 2));
}

TEST_F(DetailMode, MissingSectionsStopTheDetailWithTheirMessage)
{
  CDachData& d = host.Data();
  d.m_Eipu.first.first_chk = 1;
  // One missing width is enough for the ridge, because its test covers both rafters.
  d.m_Quer.lb.SetValue(0.0);
  bool opened = false;
  {
    // Any dialog that opens would set the flag. The message must therefore come before the detail
    // dialog is created, not in addition to it.
    auto scope = host.Answer([&opened](CDialog&) -> INT_PTR { opened = true; return IDCANCEL; });
    MessageBoxRecorder boxes;
    Grid().OpenConnectionDetail(1);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Bitte geben Sie zuerst die Querschnittswerte der Sparren ein.");
    // The mask picks the icon bits out of the message box type, so the button bits do not affect
    // the comparison.
    EXPECT_EQ(boxes.Calls()[0].type & 0xF0u, static_cast<unsigned>(MB_ICONINFORMATION));
  }
  EXPECT_FALSE(opened);
  // The rafters have to be complete first, or the rafter message would come before the one for the
  // collar beam.
  d.m_Quer.lb.SetValue(10.0);
  d.m_Eipu.kehlbalken[0].chk = 1;
  d.m_Quer.k1b.SetValue(0.0);
  MessageBoxRecorder boxes;
  // Row 3 is the right side of collar beam 1. It passes the right rafter's test and then stops at
  // the missing beam width.
  Grid().OpenConnectionDetail(3);
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], "Bitte geben Sie zuerst die Querschnittswerte des Kehlbalkens 1 ein.");
}

TEST_F(DetailMode, CancelLeavesTheSinglePointsAsTheyWere)
{
  CDachData& d = host.Data();
  d.m_Eipu.fuss.fuss_chk = 1;
  // An undefined point is the harder case: PreparePoint may fill in defaults, and these have to
  // vanish on Cancel together with the edit.
  d.m_Eipu.fuss.fuss_edit0 = 0;
  const int edited = 0;
  const auto before = WrittenSinglePoints(d);
  const auto bases = DesignBases(d.m_Steu);
  int opened = 0;
  {
    auto scope = host.Answer([&opened](CDialog& dlg) -> INT_PTR {
      auto& detail = dynamic_cast<CDachEipuDlg2&>(dlg);
      ++opened;
      // Row 6, the left foot, has to arrive as kind 4 from the row table.
      EXPECT_EQ(detail.GetKind(), 4);
      CDachEipuGrid1& members = detail.MemberGrid();
      EditCell(members, members.RowOf(4), 1, "3");
      // The dialog edits the document directly, so the 3 is already stored while it is open.
      // Cancel therefore needs a real restore and cannot just drop a working copy.
      EXPECT_DOUBLE_EQ(detail.GetData()->m_Eipu.fuss.fuss_tv0.GetValue(), 3.0);
      EXPECT_TRUE(ClickControl(dlg, IDCANCEL));
      return IDABORT;
    });
    Grid().OpenConnectionDetail(6);
  }
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(d.m_Eipu.fuss.fuss_edit0, edited);
  EXPECT_EQ(WrittenSinglePoints(d), before);
  // Compared separately because these values are not part of the single-point section the
  // fingerprint covers.
  EXPECT_EQ(DesignBases(d.m_Steu), bases);
  EXPECT_DOUBLE_EQ(d.m_Quer.t.GetValue(), 0.0);
}

TEST_F(DetailMode, OkOnTheLeftFootOfASymmetricRoofDetailsBothFeet)
{
  CDachData& d = host.Data();
  // The copying to the right side happens only for symmetry 1, so the test would mean nothing on
  // another roof.
  ASSERT_EQ(d.GetSymmetry(), 1);
  d.m_Eipu.fuss.fuss_chk = 1;
  d.m_Eipu.fuss.fuss_edit0 = d.m_Eipu.fuss.fuss_edit1 = 0;
  {
    auto scope = host.Answer([](CDialog& dlg) -> INT_PTR {
      auto& detail = dynamic_cast<CDachEipuDlg2&>(dlg);
      CDachEipuGrid1& members = detail.MemberGrid();
      // Member row 4 holds the notch depth of the foot. The value has a fraction on purpose, to
      // show the cut to whole centimetres at the end.
      EditCell(members, members.RowOf(4), 1, "3.6");
      EXPECT_TRUE(ClickControl(dlg, IDOK));
      return IDABORT;
    });
    Grid().OpenConnectionDetail(6);
  }
  const DACH_EipuFussType& f = d.m_Eipu.fuss;
  EXPECT_EQ(f.fuss_edit0, 1);
  // The right foot was never opened. Its flag, notch and anchorage must come from the symmetrizing
  // step after OK.
  EXPECT_EQ(f.fuss_edit1, 1);
  EXPECT_DOUBLE_EQ(f.fuss_tv0.GetValue(), 3.6);
  EXPECT_DOUBLE_EQ(f.fuss_tv1.GetValue(), 3.6);
  EXPECT_TRUE(f.fuss_versatz0);
  EXPECT_TRUE(f.fuss_versatz1);
  EXPECT_EQ(f.verankerung[1].GetPositionIndex(), 6);
  EXPECT_DOUBLE_EQ(f.bauteil[DACH_PFETTE_R].b.GetValue(), 14.0);
  // the notch depth of the section: 3.6 cut to whole centimetres
  EXPECT_DOUBLE_EQ(d.m_Quer.t.GetValue(), 3.0);
}

namespace
{
// Runs the detail dialog of a point on the host's roof data with the user's work in it.
void RunDetail(RoofDialogHost& host, int nPoint, int nKind, const std::function<void(CDachEipuDlg2&)>& work)
{
  // Opens the dialog directly and not through the grid, so there is no snapshot, no check of the
  // sections and no edit flag. What the work changes stays in the host's data.
  auto scope = host.Answer([&work](CDialog& dlg) -> INT_PTR {
    work(dynamic_cast<CDachEipuDlg2&>(dlg));
    EXPECT_TRUE(ClickControl(dlg, IDOK));
    // DoModal is expected to give IDOK below, so the result has to come from the click and not
    // from this return value.
    return IDABORT;
  });
  CDachEipuDlg2 dlg;
  dlg.SetData(&host.Data());
  dlg.SetKind(nKind);
  // The point is prepared between setting the kind and opening the dialog, in the same order as
  // OpenConnectionDetail. nPoint and nKind must match the row table there, such as 6 with 4.
  host.Data().PreparePoint(nPoint);
  EXPECT_EQ(dlg.DoModal(), IDOK);
}
}  // namespace

TEST_F(DetailMode, RidgeShowsThePurlinOfAPurlinRoofElseThePlates)
{
  host.Data().m_Eipu.first.first_chk = 1;
  RunDetail(host, 1, 1, [](CDachEipuDlg2& dlg) {
    CDachEipuGrid1& g = dlg.MemberGrid();
    EXPECT_EQ(g.m_strTitle, "Laschen");
    // RowOf gives -1 for a row the grid does not have. Row 6 belongs to the purlin and must be
    // absent among the plates.
    EXPECT_EQ(g.RowOf(6), -1);
    ASSERT_GE(g.RowOf(1), 0);
    EXPECT_EQ(g.GetItemText(g.RowOf(1), 0), "Breite der Laschen");
    EXPECT_EQ(g.GetItemText(g.RowOf(2), 0), "Höhe der Laschen");
    EXPECT_EQ(g.GetRowCount(), 2);
  });
  // The module name alone switches the same roof from plates to a purlin.
  host.Data().m_strModuleName = "H2";
  RunDetail(host, 1, 1, [](CDachEipuDlg2& dlg) {
    CDachEipuGrid1& g = dlg.MemberGrid();
    EXPECT_EQ(g.m_strTitle, "Pfette");
    // RowOf finds hidden rows as well, so this loop only proves that they exist. Their visibility
    // is tested separately below.
    for (int id : {6, 1, 2, 7, 8, 3, 4, 5})
      EXPECT_GE(g.RowOf(id), 0) << id;
    // a timber purlin: no profile rows; the notches shown in the check mode
    EXPECT_FALSE(g.IsRowVisible(g.RowOf(7)));
    EXPECT_TRUE(g.IsRowVisible(g.RowOf(1)));
    EXPECT_TRUE(g.IsRowVisible(g.RowOf(4)));
  });
}

TEST_F(DetailMode, ClickedDrawingObjectsFocusTheirRows)
{
  host.Data().m_Eipu.fuss.fuss_chk = 1;
  RunDetail(host, 6, 4, [](CDachEipuDlg2& dlg) {
    CDachEipuGrid1& members = dlg.MemberGrid();
    CDachEipuGrid2& fasteners = dlg.FastenerGrid();
    // a click in the sketch reaches the dialog through the control's sink
    ASSERT_TRUE(dlg.Sketch()->HasEventSink());
    // The first object goes through the event sink to prove the wiring. The later ones call the
    // handler directly and test only the mapping from object to row.
    dlg.Sketch()->FireEvent(3, PlavoxArgs().Long(74).Double(0).Double(0).Long(FALSE).Long(FALSE));
    EXPECT_EQ(members.GetFocusRow(), members.RowOf(4));
    dlg.OnSketchObjectClicked(57, 0, 0, FALSE, FALSE);
    EXPECT_EQ(fasteners.GetFocusRow(), fasteners.RowOf(13));
    const int row = fasteners.GetFocusRow();
    // An object without a row must leave the focus where the previous click put it.
    dlg.OnSketchObjectClicked(99, 0, 0, FALSE, FALSE);
    EXPECT_EQ(fasteners.GetFocusRow(), row);
  });
}

TEST_F(DetailMode, CleatNotchOfMoreThanHalfTheRafterIsCut)
{
  CDachData& d = host.Data();
  d.m_Eipu.fuss.fuss_chk = 1;
  // The cleat execution brings the notch into the fastener grid as row 14, while the plain foot is
  // edited in the members grid.
  d.m_Eipu.fuss.FusspktTyp = 1;
  // Fixes the limit the test uses: half of 22 is 11, so 11 has to pass and 11.1 has to be refused.
  ASSERT_DOUBLE_EQ(d.m_Quer.ld.GetValue(), 22.0);
  RunDetail(host, 6, 4, [&d](CDachEipuDlg2& dlg) {
    CDachEipuGrid2& g = dlg.FastenerGrid();
    const int row = g.RowOf(14);
    ASSERT_GE(row, 0);
    {
      // half of 22 cm is allowed
      MessageBoxRecorder boxes;
      EditCell(g, row, 1, "11");
      EXPECT_TRUE(boxes.Texts().empty());
      EXPECT_DOUBLE_EQ(d.m_Eipu.fuss.fuss_tv0.GetValue(), 11.0);
    }
    MessageBoxRecorder boxes;
    EditCell(g, row, 1, "11.1");
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Eine Ausklinkung von mehr als der halben Sparrenhöhe ist nicht erlaubt!");
    // The refused entry leaves the last accepted value in the data.
    EXPECT_DOUBLE_EQ(d.m_Eipu.fuss.fuss_tv0.GetValue(), 11.0);
  });
}

// The anchorage of the left foot point of the shipped rafter roof (timber purlin), one case a
// row: what is stored before the dialog opens, and what the grid shows and stores after OK.
TEST_F(DetailMode, FootAnchorageFallsBackAndShowsItsRowsByMode)
{
  struct Case
  {
    const char* name;
    // before spoils the prepared anchorage, shown looks at the open dialog, and stored examines
    // the data after OK.
    std::function<void(CDachData&, CVerankerung&)> before;
    std::function<void(CDachEipuGrid2&, CVerankerung&)> shown;
    std::function<void(CVerankerung&)> stored;
  };
  // the first kind, series and type the anchorage lists for the purlin
  auto firsts = [](CVerankerung& a, CString& kind, CString& series, CString& type) {
    CStringArray k, s, t;
    a.ListKinds(k, false);
    ASSERT_GT(k.GetSize(), 0);
    kind = k[0];
    a.ListSeries(kind, s);
    ASSERT_GT(s.GetSize(), 0);
    series = s[0];
    a.ListTypes(kind, series, t);
    type = t.GetSize() ? t[0] : CString();
  };
  const Case cases[] = {
      {"a kind the list lacks falls back to the first",
       [](CDachData&, CVerankerung& a) { a.SetProductName("Unbekannt"); },
       [&](CDachEipuGrid2& g, CVerankerung& a) {
         CString kind, series, type;
         firsts(a, kind, series, type);
         EXPECT_EQ(g.GetComboText(g.RowOf(6), 1), kind);
       },
       [&](CVerankerung& a) {
         CString kind, series, type;
         firsts(a, kind, series, type);
         EXPECT_EQ(a.GetProductName(), kind);
         EXPECT_EQ(a.GetTypeText(), series);
       }},
      {"a series the list lacks falls back to the first",
       [](CDachData&, CVerankerung& a) { a.SetTypeText("Unbekannt"); },
       [&](CDachEipuGrid2& g, CVerankerung& a) {
         CString kind, series, type;
         firsts(a, kind, series, type);
         EXPECT_EQ(g.GetComboText(g.RowOf(8), 1), series);
       },
       [&](CVerankerung& a) {
         CString kind, series, type;
         firsts(a, kind, series, type);
         EXPECT_EQ(a.GetTypeText(), series);
       }},
      {"a type the list lacks falls back to the first",
       [](CDachData&, CVerankerung& a) { a.SetSizeText("Unbekannt"); },
       [&](CDachEipuGrid2& g, CVerankerung& a) {
         CString kind, series, type;
         firsts(a, kind, series, type);
         EXPECT_EQ(g.GetComboText(g.RowOf(9), 1), type);
       },
       [&](CVerankerung& a) {
         CString kind, series, type;
         firsts(a, kind, series, type);
         EXPECT_EQ(a.GetSizeText(), type);
       }},
      {"a maximum of 0 is shown and stored as 3",
       [](CDachData&, CVerankerung& a) { a.SetMaxMode(0); },
       [](CDachEipuGrid2& g, CVerankerung&) { EXPECT_EQ(g.GetItemText(g.RowOf(26), 1), "3"); },
       [](CVerankerung& a) { EXPECT_EQ(a.GetMaxMode(), 3); }},
      {"the check mode shows the type",
       [](CDachData& d, CVerankerung&) { d.m_Eipu.Nachweis = 1; },
       [](CDachEipuGrid2& g, CVerankerung&) {
         for (int id : {10, 6, 8, 9})
           EXPECT_TRUE(g.IsRowVisible(g.RowOf(id))) << id;
       },
       [](CVerankerung& a) { EXPECT_TRUE(a.GetCalculateFlag()); }},
      {"the design mode hides the type",
       [](CDachData& d, CVerankerung&) { d.m_Eipu.Nachweis = 0; },
       [](CDachEipuGrid2& g, CVerankerung&) {
         for (int id : {10, 6, 8})
           EXPECT_TRUE(g.IsRowVisible(g.RowOf(id))) << id;
         EXPECT_FALSE(g.IsRowVisible(g.RowOf(9)));
       },
       [](CVerankerung& a) { EXPECT_TRUE(a.GetCalculateFlag()); }},
      {"no anchorage calculated shows only its switch and keeps the choices",
       [](CDachData&, CVerankerung& a) {
         // Switching the calculation off must hide all rows below the switch, and OK must not turn
         // it on again.
         a.SetCalculate(false);
         a.SetProductName("Unbekannt");
       },
       [](CDachEipuGrid2& g, CVerankerung&) {
         EXPECT_TRUE(g.IsRowVisible(g.RowOf(10)));
         for (int id : {6, 8, 9, 26, 7})
           EXPECT_FALSE(g.IsRowVisible(g.RowOf(id))) << id;
       },
       [](CVerankerung& a) { EXPECT_FALSE(a.GetCalculateFlag()); }},
  };
  CDachData& d = host.Data();
  d.m_Eipu.fuss.fuss_chk = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one document, so everything an earlier case may have changed is reset here
    // before the point is prepared.
    d.m_Eipu.fuss.fuss_edit0 = 1;
    d.m_Eipu.fuss.FusspktTyp = 0;
    d.m_Eipu.Nachweis = 1;
    d.PreparePoint(6);
    // A reference into the document, so it also sees what the dialog changes, both while it is
    // open and after OK.
    CVerankerung& a = d.m_Eipu.fuss.verankerung[0];
    a.SetCalculate(true);
    {
      CString kind, series, type;
      firsts(a, kind, series, type);
      // Starts from a valid choice so that each case spoils a single thing and the fallback seen
      // belongs to it.
      a.SetProductName(kind);
      a.SetTypeText(series);
      a.SetSizeText(type);
      a.SetMaxMode(4);
    }
    c.before(d, a);
    MessageBoxRecorder boxes;
    auto scope = host.Answer([&](CDialog& dlg) -> INT_PTR {
      c.shown(dynamic_cast<CDachEipuDlg2&>(dlg).FastenerGrid(), a);
      EXPECT_TRUE(ClickControl(dlg, IDOK));
      return IDABORT;
    });
    CDachEipuDlg2 dlg;
    dlg.SetData(&d);
    dlg.SetKind(4);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The streamed text is evaluated only if the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front();
    c.stored(a);
  }
}

// The ridge plates of the shipped rafter roof in the check mode: a count across the plate beyond
// what fits is cut to the most that fit, with its message.
//   n_max = floor((h - 2·e) / s) + 1 with h the plate's depth, e = "min_ars", s = "aus"
TEST_F(DetailMode, RidgePlateCountIsHeldToWhatFits)
{
  CDachData& d = host.Data();
  d.m_Eipu.first.first_chk = 1;
  d.m_Eipu.Nachweis = 1;
  RunDetail(host, 1, 1, [&d](CDachEipuDlg2& dlg) {
    CDachEipuGrid2& g = dlg.FastenerGrid();
    const CVerbind& v = d.m_Eipu.first.verb;
    const double h = d.m_Eipu.first.bauteil[DACH_FIRST_LASCHE].h.GetValue();
    ASSERT_GT(v.aus.GetValue(), 0.0);
    // The small addition keeps a quotient that should be whole from being rounded down. With h =
    // 20, e = 4 and s = 4 the quotient is 3, giving 4 rows; a computed 2.9999999 would otherwise
    // give 3.
    const int most = static_cast<int>(std::floor((h - 2.0 * v.min_ars.GetValue()) / v.aus.GetValue() + 1e-4)) + 1;
    ASSERT_GT(most, 0);
    const int row = g.RowOf(5);
    ASSERT_GE(row, 0);
    EXPECT_EQ(g.GetItemText(row, 0), "Anz. par. Sparren");
    {
      MessageBoxRecorder boxes;
      // The largest count that fits must be taken without a message, which pins the limit from
      // below. The next entry, one higher, pins it from above.
      EditCell(g, row, 1, std::to_string(most).c_str());
      EXPECT_TRUE(boxes.Texts().empty());
      EXPECT_EQ(d.m_Eipu.first.verb.AnzS, most);
    }
    MessageBoxRecorder boxes;
    EditCell(g, row, 1, std::to_string(most + 1).c_str());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Die Anzahl kann nicht untergebracht werden!");
    EXPECT_EQ(d.m_Eipu.first.verb.AnzS, most);
    // the check mode shows both counts and the diameter, not the design choice
    for (int id : {1, 3, 4, 5})
      EXPECT_TRUE(g.IsRowVisible(g.RowOf(id))) << id;
    // Row 0 is the design choice. It exists in the grid but stays hidden while Nachweis is 1.
    EXPECT_FALSE(g.IsRowVisible(g.RowOf(0)));
  });
}
