// The collar-beam connection dialog: what it shows for one- and two-part collar beams and by mode,
// the limits it keeps counts and spacings in, the depths it asks of the members, its drawing and
// its opening from the single-points tab.
#include "CDachEipuKBDlg.h"
#include "CPlavox2D.h"
#include "PlavoxControl.h"

#include "CDachEipuDlg.h"
#include "DachDetailSketch.h"
#include "RoofDialogHost.h"
#include "roof_pages_test_support.h"

#include <trelm.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace roofdlg;

namespace
{
// A drawer is installed as a plain function, so what it records has to live in globals. The value
// -1 means nothing recorded yet; a test that counts calls resets g_calls itself before it opens
// the dialog.
int g_calls = 0, g_code = -1, g_index = -1;
// Takes the place of the detail drawer: it draws nothing, counts the call, keeps the detail code
// and reads "Index" from the TRELM input handle while the call still runs.
void RecordingDrawer(CPlavox2D*, int hInput, int, int, int, BYTE, BYTE, BYTE, int nDetailCode, int)
{
  ++g_calls;
  g_code = nDetailCode;
  g_index = TRELM_GetInt(hInput, "Index");
}

// The shipped rafter roof in the connection-detail mode with both collar beams, one-piece.
struct CollarBeamDialog : ::testing::Test
{
  void SetUp() override
  {
    // The roof has to be open before its data can be changed. Every test then starts from two
    // one-piece beams of 8 × 16 with both points checked, and alters only what it is about.
    ASSERT_TRUE(host.Open());
    host.PrepareConnectionDetailMode();
    CDachData& d = host.Data();
    d.m_Quer.k1b.SetValue(8.0), d.m_Quer.k1d.SetValue(16.0), d.m_Quer.k1nt = 1;
    d.m_Quer.k2b.SetValue(8.0), d.m_Quer.k2d.SetValue(16.0), d.m_Quer.k2nt = 1;
    d.m_Eipu.kehlbalken[0].chk = d.m_Eipu.kehlbalken[1].chk = 1;
  }
  // The drawer is set for the whole process, so it is reset after each test; otherwise the
  // recorder would stay installed for the tests that follow.
  void TearDown() override { SetDachDetailDrawer(nullptr); }

  // Runs the dialog of a point with the user's work in it; OK at the end.
  void Run(int nPoint, const std::function<void(CDachEipuKBDlg&)>& work)
  {
    // The answer has to be in place before DoModal, which returns only when the dialog closes. The
    // handler does the work, then clicks OK. It returns IDABORT itself, so the IDOK expected below
    // has to come from the click.
    auto scope = host.Answer([&work](CDialog& dlg) -> INT_PTR {
      // The cast to a reference throws when some other dialog comes up, so the work can't run on
      // the wrong one.
      work(dynamic_cast<CDachEipuKBDlg&>(dlg));
      EXPECT_TRUE(ClickControl(dlg, IDOK));
      return IDABORT;
    });
    CDachEipuKBDlg dlg;
    dlg.SetData(&host.Data());
    dlg.SetPoint(nPoint);
    host.Data().PreparePoint(nPoint);
    EXPECT_EQ(dlg.DoModal(), IDOK);
  }

  RoofDialogHost host{"sparrendach.vkx"};
};

bool Shown(CDachEipuKbGrid& g, int nEntry) { return g.IsEntryVisible(nEntry); }
}  // namespace

TEST_F(CollarBeamDialog, TwoPartBeamHasNoPlatesAndNoCollarSideFasteners)
{
  // The part count is set before the dialog opens. Point 2 is the left end of collar beam 1, so
  // k1nt is the count that matters here.
  host.Data().m_Quer.k1nt = 2;
  Run(2, [](CDachEipuKBDlg& dlg) {
    EXPECT_FALSE(Shown(dlg.Plates(), CDachEipuKbLaGrid::WIDTH));
    EXPECT_FALSE(Shown(dlg.Plates(), CDachEipuKbLaGrid::HEIGHT));
    EXPECT_EQ(dlg.Plates().m_strTitle, "");
    CDachEipuKbVMKGrid& k = dlg.BeamFasteners();
    EXPECT_EQ(k.m_strTitle, "Kehlbalken zweiteilig");
    // Walks the enum from TYP (0) to DSB (8) and so relies on consecutive enumerators; an entry
    // added after DSB would not be covered.
    for (int e = CDachEipuKbVMGrid::TYP; e <= CDachEipuKbVMGrid::DSB; ++e)
      EXPECT_FALSE(Shown(k, e)) << e;
    // The range ends with MINIMA, so the button has to vanish together with the four value rows.
    for (int e = CDachEipuKbAbstGrid::AUP; e <= CDachEipuKbAbstGrid::MINIMA; ++e)
      EXPECT_FALSE(Shown(dlg.BeamSpacings(), e)) << e;
    EXPECT_FALSE(Shown(dlg.Basis(), CDachEipuKbEinGrid::AT_BEAM));
    // the rafter side stays
    EXPECT_TRUE(Shown(dlg.RafterFasteners(), CDachEipuKbVMGrid::TYP));
  });
  // a one-piece beam shows its plates and the collar side
  host.Data().m_Quer.k1nt = 1;
  Run(2, [](CDachEipuKBDlg& dlg) {
    EXPECT_TRUE(Shown(dlg.Plates(), CDachEipuKbLaGrid::WIDTH));
    EXPECT_EQ(dlg.Plates().m_strTitle, "Laschen");
    EXPECT_EQ(dlg.BeamFasteners().m_strTitle, "Verbindungsmittel am Kehlbalken");
    EXPECT_TRUE(Shown(dlg.BeamSpacings(), CDachEipuKbAbstGrid::AUP));
    EXPECT_FALSE(Shown(dlg.BeamSpacings(), CDachEipuKbAbstGrid::ARS));
  });
}

TEST_F(CollarBeamDialog, DesignByDistancesHidesTheRafterSpacings)
{
  // With Nachweis 0 the basis decides what the rafter side shows. At bemaufs10 0 the spacings are
  // the result of the design, so their rows and the button go and the title says why.
  CDachData& d = host.Data();
  d.m_Eipu.Nachweis = 0;
  d.m_Steu.bemaufs10 = 0;
  Run(2, [](CDachEipuKBDlg& dlg) {
    CDachEipuKbAbstSGrid& s = dlg.RafterSpacings();
    EXPECT_EQ(s.m_strTitle, "Bemessung auf Abstände");
    EXPECT_FALSE(s.AnyValueShown());
    EXPECT_FALSE(Shown(s, CDachEipuKbAbstGrid::MINIMA));
  });
  // At basis 1 the count is designed instead, so the spacings become input again while the count
  // row goes.
  d.m_Steu.bemaufs10 = 1;
  Run(2, [](CDachEipuKBDlg& dlg) {
    CDachEipuKbAbstSGrid& s = dlg.RafterSpacings();
    EXPECT_EQ(s.m_strTitle, "Abstände Verbindungsmittel am Sparren");
    EXPECT_TRUE(Shown(s, CDachEipuKbAbstGrid::AUP));
    EXPECT_TRUE(Shown(s, CDachEipuKbAbstGrid::AUS));
    EXPECT_FALSE(Shown(s, CDachEipuKbAbstGrid::ARP));
    // "Anzahl" as basis hides the counts of the rafter fasteners
    EXPECT_FALSE(Shown(dlg.RafterFasteners(), CDachEipuKbVMGrid::ANZS));
    EXPECT_TRUE(Shown(dlg.RafterFasteners(), CDachEipuKbVMGrid::DURCHM));
  });
}

TEST_F(CollarBeamDialog, MoreFastenersAcrossThanFitAreCutToTheMaximum)
{
  Run(2, [](CDachEipuKBDlg& dlg) {
    CVerbind& v = dlg.RafterGroup();
    CDachEipuKbVMSGrid& g = dlg.RafterFasteners();
    // the rows across: n = whole part of (16 − 2 ars_min) / aus + 1, with the group's distances
    dlg.GetData()->MaxFastenersPerRow(1, 1);
    // With an edge minimum of 2 and a spacing of 4 this gives (16 − 4) / 4 + 1 = 4 rows. The 1e-4
    // keeps an exact fit that floating point puts just under a whole number, such as 3.99999, from
    // losing a row.
    const int fit = static_cast<int>(std::floor((16.0 - 2.0 * v.min_ars.GetValue()) / v.aus.GetValue() + 1.0 + 1e-4));
    // A failed ASSERT_ leaves only this lambda; Run still clicks OK afterwards, so the modal loop
    // ends in any case.
    ASSERT_GE(fit, 1);
    // The recorder has to exist before the edit, for the message comes up while the cell is being
    // checked.
    MessageBoxRecorder boxes;
    // Three above the limit is too many whatever the fastener, and the group must end at the limit
    // itself, not at its former count.
    EditCell(g, g.RowOfEntry(CDachEipuKbVMGrid::ANZS), 1, std::to_string(fit + 3).c_str());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Die Anzahl kann nicht untergebracht werden!");
    EXPECT_EQ(v.AnzS, fit);
  });
}

TEST_F(CollarBeamDialog, SpacingWithinTheToleranceIsKeptFurtherBelowCorrected)
{
  Run(2, [](CDachEipuKBDlg& dlg) {
    CVerbind& v = dlg.BeamGroup();
    CDachEipuKbAbstKGrid& g = dlg.BeamSpacings();
    // The minimum is brought up to date before it is read, so that the typed values below lie
    // relative to the figure the check uses.
    if (v.HasSelection())
      v.UpdateMinimumDistances(0);
    const double minimum = v.min_aup.GetValue();
    // Keeps the second typed value, the minimum less 0.01, above zero, so that it fails for being
    // too small and for no other reason.
    ASSERT_GT(minimum, 0.01);
    const int row = g.RowOfEntry(CDachEipuKbAbstGrid::AUP);
    {
      // The inner block ends this recorder before the next one starts, so each counts the boxes of
      // its own edit.
      MessageBoxRecorder boxes;
      // std::to_string writes six decimals: the 0.0005 survives, and the rounding of at most
      // 0.0000005 stays inside the 1e-6 allowed below.
      EditCell(g, row, 1, std::to_string(minimum - 0.0005).c_str());
      EXPECT_TRUE(boxes.Texts().empty());
      EXPECT_NEAR(v.aup.GetValue(), minimum - 0.0005, 1e-6);
    }
    MessageBoxRecorder boxes;
    // At 0.01 below, twenty times the first shortfall, the value is no longer tolerated. It is
    // replaced by the minimum itself, hence the exact comparison.
    EditCell(g, row, 1, std::to_string(minimum - 0.01).c_str());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0],
              "Der gewählte Abstand ist kleiner als der erforderliche Mindestabstand!\nDer Wert wird korrigiert.");
    EXPECT_DOUBLE_EQ(v.aup.GetValue(), minimum);
  });
}

TEST_F(CollarBeamDialog, OneRowAcrossGreysTheEdgeCellAndKeepsItsSpacingFinite)
{
  // a 2 cm collar beam: one row centred gives 1 cm to the edge, less than any fastener's minimum
  host.Data().m_Quer.k1d.SetValue(2.0);
  Run(2, [](CDachEipuKBDlg& dlg) {
    CVerbind& v = dlg.RafterGroup();
    // The count is written past the grid, so ExchangeAll(false) has to show the data again before
    // the cells reflect one row.
    v.AnzS = 1;
    dlg.ExchangeAll(false);
    CDachEipuKbAbstSGrid& g = dlg.RafterSpacings();
    // With a single row the edge distance follows from the member's depth, so it can't be typed.
    EXPECT_FALSE(g.IsCellEnabled(g.RowOfEntry(CDachEipuKbAbstGrid::ARS), 1));
    if (v.HasSelection())
      v.UpdateMinimumDistances(0);
    // One above its own minimum, the spacing gives no cause for a message; the one box expected
    // can only be about the edge distance.
    const double aus = v.min_aus.GetValue() + 1.0;
    ASSERT_GT(v.min_ars.GetValue(), 1.0);
    MessageBoxRecorder boxes;
    EditCell(g, g.RowOfEntry(CDachEipuKbAbstGrid::AUS), 1, std::to_string(aus).c_str());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0],
              "Der resultierende Randabstand ist kleiner als der erforderliche Mindestabstand!\nDer Wert wird korrigiert.");
    // One row leaves AnzS − 1 = 0 gaps. A spacing worked out again by dividing through the gaps
    // would become infinite, so the typed one has to survive while only the edge distance is
    // raised.
    EXPECT_TRUE(std::isfinite(v.aus.GetValue()));
    EXPECT_NEAR(v.aus.GetValue(), aus, 1e-6);
    EXPECT_DOUBLE_EQ(v.ars.GetValue(), v.min_ars.GetValue());
  });
}

TEST_F(CollarBeamDialog, RightPointsEditTheRightGroupsAndPlates)
{
  CDachData& d = host.Data();
  struct Case
  {
    // The point number gives both beam and side: 3 is the right end of beam index 0, 5 the right
    // end of beam index 1.
    int point, beam;
  } cases[] = {{3, 0}, {5, 1}};
  for (const Case& c : cases) {
    DACH_EipuKehlbalkenType& k = d.m_Eipu.kehlbalken[c.beam];
    // The left plate width is remembered to show that an edit at the right end leaves it alone.
    const double left = k.la_l_b.GetValue();
    Run(c.point, [&](CDachEipuKBDlg& dlg) {
      // Addresses are compared, not contents: another group with equal values would otherwise
      // pass. At the right end the rafter uses verb[1] and the beam verb[3].
      EXPECT_EQ(dlg.RafterFasteners().Group(), &k.verb[1]);
      EXPECT_EQ(dlg.BeamFasteners().Group(), &k.verb[3]);
      CDachEipuKbLaGrid& g = dlg.Plates();
      EditCell(g, g.RowOfEntry(CDachEipuKbLaGrid::WIDTH), 1, "4.5");
    });
    EXPECT_DOUBLE_EQ(k.la_r_b.GetValue(), 4.5) << c.point;
    EXPECT_DOUBLE_EQ(k.la_l_b.GetValue(), left) << c.point;
    // The plate width is also carried into the rafter group's Breite1, so one edit has to reach
    // both places.
    EXPECT_DOUBLE_EQ(k.verb[1].Breite1, 4.5) << c.point;
  }
}

TEST_F(CollarBeamDialog, RequiredDepthsFromTheFastenerLayout)
{
  Run(2, [](CDachEipuKBDlg& dlg) {
    CDachData& d = *dlg.GetData();
    DACH_EipuKehlbalkenType& k = d.m_Eipu.kehlbalken[0];
    CVerbind& r = dlg.RafterGroup();
    CVerbind& c = dlg.BeamGroup();
    // The depths are built from the smallest edge distances but the entered spacings, so both
    // kinds are set here.
    r.AnzF = 3, r.aup.SetValue(5.0), r.min_arp.SetValue(3.0);
    r.AnzS = 2, r.min_ars.SetValue(2.0), r.aus.SetValue(4.0);
    c.AnzS = 2, c.min_ars.SetValue(3.0), c.aus.SetValue(5.0);
    // The plate height of 10 lies between the two fastener results, 9 and 12: it loses against the
    // collar side in the first call and decides the second, so both branches of the maximum are
    // seen.
    k.la_l_h.SetValue(10.0);
    // at 30°: rafter (3 − 1)·5·0.5 + 2·3·0.5 + 1 = 9; across the rafter side 2·2 + 1·4 + 1 = 9,
    // the collar side 2·3 + 1·5 + 1 = 12; the beam max(9, 12, plate 10) = 12
    dlg.ComputeRequiredDepths(0, false, 30.0);
    EXPECT_DOUBLE_EQ(k.min_ld, 9.0);
    EXPECT_DOUBLE_EQ(k.min_kld, 12.0);
    // a two-part beam has no collar-side group: max(9, 9, plate 10) = 10
    dlg.ComputeRequiredDepths(0, true, 30.0);
    EXPECT_DOUBLE_EQ(k.min_kld, 10.0);
  });
}

TEST_F(CollarBeamDialog, DrawsTheCollarBeamDetailAndFocusesClickedRows)
{
  // Installed before the dialog opens, because the first drawing is made without any user action.
  SetDachDetailDrawer(&RecordingDrawer);
  g_calls = 0;
  Run(4, [](CDachEipuKBDlg& dlg) {
    EXPECT_GE(g_calls, 1);
    // The detail code is 2, and the index handed to the drawer is the point number itself.
    EXPECT_EQ(g_code, 2);
    EXPECT_EQ(g_index, 4);
    ASSERT_TRUE(dlg.Sketch()->HasEventSink());
    // Fires the event through the control's sink, which also tests the wiring to the handler; the
    // next clicks call the handler directly. Code 34 leads to the plate height.
    dlg.Sketch()->FireEvent(3, PlavoxArgs().Long(34).Double(0).Double(0).Long(FALSE).Long(FALSE));
    EXPECT_EQ(dlg.Plates().GetFocusRow(), dlg.Plates().RowOfEntry(CDachEipuKbLaGrid::HEIGHT));
    dlg.OnSketchObjectClicked(95, 0, 0, FALSE, FALSE);
    EXPECT_EQ(dlg.BeamSpacings().GetFocusRow(), dlg.BeamSpacings().RowOfEntry(CDachEipuKbAbstGrid::ARP));
    const int row = dlg.BeamSpacings().GetFocusRow();
    // No row belongs to code 99, so the focus has to stay where the click before put it.
    dlg.OnSketchObjectClicked(99, 0, 0, FALSE, FALSE);
    EXPECT_EQ(dlg.BeamSpacings().GetFocusRow(), row);
  });
}

TEST_F(CollarBeamDialog, SinglePointsTabOpensItForTheCollarBeamRows)
{
  CDachData& d = host.Data();
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_EIPU));
  d.m_Eipu.kehlbalken[0].chk = 1;
  int opened = 0, point = 0;
  // A full copy, taken before the opening, since the dialog edits the live data.
  const DACH_EipuType before = d.m_Eipu;
  {
    auto scope = host.Answer([&](CDialog& dlg) -> INT_PTR {
      auto& kb = dynamic_cast<CDachEipuKBDlg&>(dlg);
      // The expectations in the handler run only if a dialog opens, so the count is checked
      // afterwards.
      ++opened;
      point = kb.GetPoint();
      CDachEipuKbLaGrid& g = kb.Plates();
      EditCell(g, g.RowOfEntry(CDachEipuKbLaGrid::WIDTH), 1, "3.5");
      // The edit is in the roof data while the dialog is still open, which gives Cancel something
      // to undo.
      EXPECT_DOUBLE_EQ(d.m_Eipu.kehlbalken[0].la_r_b.GetValue(), 3.5);
      EXPECT_TRUE(ClickControl(dlg, IDCANCEL));
      return IDABORT;
    });
    host.Eipu().m_Grid07.OpenConnectionDetail(3);
  }
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(point, 3);
  // Cancel gives back the plate as it was
  EXPECT_DOUBLE_EQ(d.m_Eipu.kehlbalken[0].la_r_b.GetValue(), before.kehlbalken[0].la_r_b.GetValue());
  EXPECT_EQ(d.m_Eipu.kehlbalken[0].edit_r, before.kehlbalken[0].edit_r);
}

// The shipped collar-beam roof in the connection-detail mode: the left point of collar beam 1,
// defined before, chosen and opened from the single-points tab. OK with nothing changed leaves the
// document as it was before the first opening, twice; a plate width typed in is kept.
TEST(CollarBeamPoint, OkWithoutAChangeLeavesTheDocumentAndAChangeIsKept)
{
  RoofDialogHost host("kehlbalkendach_unverschieblich.vkx");
  ASSERT_TRUE(host.Open());
  host.PrepareConnectionDetailMode();
  CDachData& d = host.Data();
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_EIPU));
  CDachEipuGrid07& points = host.Eipu().m_Grid07;
  ASSERT_TRUE(points.IsRowVisible(2));
  // In the grid of points, column 1 chooses the point of a row and column 2 opens its dialog.
  ASSERT_TRUE(ClickCell(points, 2, 1));
  ASSERT_EQ(d.m_Eipu.kehlbalken[0].chk, 1);
  // Set before the state is taken, so the flag itself can't show up as a difference.
  d.m_Eipu.kehlbalken[0].edit_l = 1;
  int opened = 0;
  auto open = [&](const std::function<void(CDachEipuKBDlg&)>& work) {
    auto scope = host.Answer([&](CDialog& dlg) -> INT_PTR {
      ++opened;
      work(dynamic_cast<CDachEipuKBDlg&>(dlg));
      EXPECT_TRUE(ClickControl(dlg, IDOK));
      return IDABORT;
    });
    EXPECT_TRUE(ClickCell(points, 2, 2));
  };
  // Both rounds are compared with this one state, so a small change that adds up from opening to
  // opening would show as well.
  const std::vector<std::string> before = host.DocumentState();
  for (int i = 0; i < 2; ++i) {
    open([](CDachEipuKBDlg&) {});
    // Comparing the list of differences with an empty one makes a failure print which entries
    // changed.
    EXPECT_EQ(RoofDialogHost::StateDifferences(before, host.DocumentState()), std::vector<std::string>{});
  }
  ASSERT_EQ(opened, 2);
  open([](CDachEipuKBDlg& kb) {
    CDachEipuKbLaGrid& g = kb.Plates();
    EditCell(g, g.RowOfEntry(CDachEipuKbLaGrid::WIDTH), 1, "3.5");
  });
  EXPECT_EQ(opened, 3);
  EXPECT_DOUBLE_EQ(d.m_Eipu.kehlbalken[0].la_l_b.GetValue(), 3.5);
  EXPECT_EQ(d.m_Eipu.kehlbalken[0].edit_l, 1);
}

TEST_F(CollarBeamDialog, ModeDecidesTheHintAndTheDesignBasis)
{
  CDachData& d = host.Data();
  d.m_Eipu.Nachweis = 0;
  d.m_Steu.grafik.berart = 0;
  d.m_Steu.bemaufs10 = 1;
  Run(2, [](CDachEipuKBDlg& dlg) {
    EXPECT_TRUE(Visible(dlg, CDachEipuKBDlg::IDC_HINT));
    EXPECT_TRUE(Visible(dlg, CDachEipuKBDlg::IDC_BASIS));
    EXPECT_TRUE(dlg.RafterSpacings().AnyValueShown());
    // "Abstände" at the rafter: the spacings there are designed, not entered
    CDachEipuKbEinGrid& g = dlg.Basis();
    // Index 0 is "Abstände". The choice has to act at once, without closing the dialog: the basis
    // is written and the spacing rows go.
    EXPECT_TRUE(ChooseCellCombo(g, g.RowOfEntry(CDachEipuKbEinGrid::AT_RAFTER), 1, 0));
    EXPECT_EQ(*dlg.RafterBasis(), 0);
    EXPECT_FALSE(dlg.RafterSpacings().AnyValueShown());
    EXPECT_EQ(dlg.RafterSpacings().m_strTitle, "Bemessung auf Abstände");
  });
  EXPECT_EQ(d.m_Steu.bemaufs10, 0);
  // The basis is still 0 from the first run, which alone would hide the spacings. That they show
  // now is due to the check mode.
  d.m_Eipu.Nachweis = 1;
  d.m_Steu.grafik.berart = 1;
  Run(2, [](CDachEipuKBDlg& dlg) {
    EXPECT_FALSE(Visible(dlg, CDachEipuKBDlg::IDC_HINT));
    EXPECT_FALSE(Visible(dlg, CDachEipuKBDlg::IDC_BASIS));
    // the check mode shows the entered spacings whatever the basis
    EXPECT_TRUE(dlg.RafterSpacings().AnyValueShown());
  });
}

TEST_F(CollarBeamDialog, OneFastenerAlongKeepsItsSpacingAndCentresOnTheRafter)
{
  CDachData& d = host.Data();
  // the design system asks for the fit after every edit along the rafter
  d.m_Steu.grafik.berart = 0;
  Run(2, [&d](CDachEipuKBDlg& dlg) {
    CVerbind& v = dlg.RafterGroup();
    v.AnzF = 1;
    dlg.ExchangeAll(false);
    if (v.HasSelection())
      v.UpdateMinimumDistances(0);
    // Two above the minimum keeps the minimum check quiet, so the single box has to come from the
    // fit along the rafter.
    const double aup = v.min_aup.GetValue() + 2.0;
    CDachEipuKbAbstSGrid& g = dlg.RafterSpacings();
    MessageBoxRecorder boxes;
    EditCell(g, g.RowOfEntry(CDachEipuKbAbstGrid::AUP), 1, std::to_string(aup).c_str());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Die gewählte Anzahl an Verbindungsmittel passt parallel zum Kehlbalken nicht in das "
                                "Bauteil!\nDer Wert wird korrigiert.");
    // The spacing stays as typed although a correction is announced; what gets corrected is the
    // edge distance.
    EXPECT_NEAR(v.aup.GetValue(), aup, 1e-6);
    // one fastener sits in the middle of the rafter's cut length L = d / sin α: arp = L / 2
    double aL = 0, aR = 0;
    d.GetRafterPitches(aL, aR);
    // Guards the division below against a nearly flat roof. For example, a depth of 16 at 30°
    // gives a cut length of 32 and an arp of 16.
    ASSERT_GT(std::sin(aL), 0.1);
    EXPECT_NEAR(v.arp.GetValue(), d.m_Quer.ld.GetValue() / std::sin(aL) / 2.0, 1e-9);
  });
}
