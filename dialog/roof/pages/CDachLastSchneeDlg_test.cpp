// The snow and wind page: s_k and q through the page's inputs, its layout by standard and roof type,
// the zone pickers, the Eurocode pop-ups and the working copy.
#include "CDachLastSchneeDlg.h"

#include "CCommonZonenDlg.h"
#include "CDachLastSchneeECPopupDlg.h"
#include "CDachLastSchnee_WINDKAT.h"
#include "roof_pages_test_support.h"
#include "toolbox_folders.h"

#include <winsys_layer.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace roofdlg;

namespace {

using Grid = CDachLastSchneeGrid01;
// At namespace scope this constant needs no capture, so the lambdas handed to Run can use it as it
// stands. Together with a row name it addresses one value cell, such as (rowSk, V).
const int V = Grid::kValueColumn;

// Rows of the grid.
enum { rowStandard = 1, rowNational, rowSnowZone, rowAltitude, rowSk, rowCe, rowCt, rowBuildUpHL, rowBuildUpHR,
       // Counting runs on from 1, so rowWindZone is 19 and rowTerrain 20, the numbers the grid
       // class gives for its combo rows. Rows 23 to 27 have no name here, hence the explicit 28. A
       // name inserted in the middle would shift the rows after it up to rowQ.
       rowGuardL, rowGuardR, rowEaves, rowExtra, rowCest, rowHeight, rowLength, rowWidth, rowEavesOffset,
       rowWindZone, rowTerrain, rowCo, rowQ, rowUpliftLU = 28, rowUpliftRU, rowUpliftLO };

// Asks for the length first and sizes the buffer from it. An index the combo does not have yields
// CB_ERR, which is negative, and so an empty string instead of a huge allocation.
CString ComboItemText(const CWnd* combo, int index)
{
  const int length = static_cast<int>(combo->SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
  if (length < 0)
    return CString();
  // CB_GETLBTEXTLEN does not count the terminating null that CB_GETLBTEXT writes, hence the extra
  // character. Returning through c_str() drops it again.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  combo->SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  return CString(text.c_str());
}

// Reads the choice from the control itself, not from the dialog's data, so it shows what the user
// would see. With nothing selected CB_GETCURSEL gives -1 and the result is empty.
CString ComboSelection(CDialog& d, UINT nID)
{
  const CWnd* combo = d.GetDlgItem(static_cast<int>(nID));
  const int selected = static_cast<int>(combo->SendMessage(CB_GETCURSEL));
  return selected >= 0 ? ComboItemText(combo, selected) : CString();
}

// Selects by text and hands the index to ChooseComboItem. It returns void because the ASSERT
// macros need that; a missing text ends this helper alone, and the calling lambda runs on to close
// its dialog.
void ChooseText(CDialog& d, UINT nID, const char* pszText)
{
  const CWnd* combo = d.GetDlgItem(static_cast<int>(nID));
  // Start index -1 searches the list from its first item. The match covers the whole string
  // without regard to case, so "Zone 2" would not find "Zone 2a".
  const int index = static_cast<int>(
      combo->SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(pszText)));
  ASSERT_GE(index, 0) << pszText;
  ASSERT_TRUE(ChooseComboItem(combo->m_hWnd, index));
}

// The items are copied into a std::vector because CStringArray has no equality operator; the tests
// can then compare a whole list in one EXPECT_EQ, order included.
std::vector<CString> CellItems(Grid& grid, int nRow)
{
  CStringArray list;
  grid.GetComboItems(nRow, V, list);
  std::vector<CString> out;
  for (int i = 0; i < list.GetSize(); ++i)
    out.push_back(list[i]);
  return out;
}

CString Text(CWnd& w, UINT nId)
{
  CString s;
  w.GetDlgItemText(static_cast<int>(nId), s);
  return s;
}

// Ends a nested modal dialog with a button.
INT_PTR Press(CDialog& d, UINT nId)
{
  // The click is what ends the dialog, so its own OK or Cancel handling runs. IDABORT only answers
  // the hook: DoModal still returns the button's code, as the tests that compare it with IDOK or
  // IDCANCEL show.
  EXPECT_TRUE(ClickControl(d, nId));
  return IDABORT;
}

// Each test gets a fresh fixture and with it a fresh roof. Within one test the roof lives on
// across several Run calls, so a later Run opens on what an earlier one stored with OK.
class SnowWindPage : public ::testing::Test
{
protected:
  using Work = std::function<void(CDachLastSchneeDlg&, Grid&)>;
  // Answers a dialog the page opens.
  using Nested = std::function<INT_PTR(CDialog&)>;

  // Several expected values rest on these settings. A height of 3 m keeps the DIN gust pressure in
  // its lowest step, 1.7·q_ref up to 4 m, and region 5 is Central West in the Eurocode snow
  // formula. They are set after MakeRafterRoof so that they hold whatever it filled in.
  void SetUp() override
  {
    MakeRafterRoof(data);
    data.m_Last.windBauH.SetValue(3.0);
    data.m_Last.windCo.SetValue(1.0);
    data.m_Last.schneeKlima = 5;
  }

  // Opens the page on the roof data, lets the user work with it and ends it with OK or Cancel;
  // the dialogs the page opens meanwhile go to nested.
  INT_PTR Run(const Work& work, UINT nEndWith = IDOK, const Nested& nested = {})
  {
    // The hook must be in place before DoModal, which does not return until the page closes. It is
    // entered for the page and again for each dialog the page opens, and the dynamic_cast tells
    // the two apart.
    DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
      if (auto* page = dynamic_cast<CDachLastSchneeDlg*>(&d)) {
        work(*page, page->Grid());
        // A failed ASSERT inside work leaves only that lambda, so this click is still reached and
        // the modal loop ends instead of hanging.
        EXPECT_TRUE(ClickControl(d, nEndWith));
        return IDABORT;
      }
      // Calling an empty std::function would throw. A dialog that the test did not announce is
      // reported as a failure and cancelled, so that the run can go on.
      if (!nested) {
        ADD_FAILURE() << "unexpected dialog";
        return IDCANCEL;
      }
      return nested(d);
    });
    // A new dialog for each Run, so nothing but the roof data carries over from one opening to the
    // next.
    CDachLastSchneeDlg dlg;
    dlg.SetData(&data);
    return dlg.DoModal();
  }

  CDachData data;
};

}  // namespace

// ---- s_k and q

TEST_F(SnowWindPage, SnowLoadFollowsStandardZoneAndAltitude)
{
  // The zone is an index into the list of the chosen standard, and its meaning changes with it: 2
  // is "Zone 2" in the DIN list (1, 1a, 2, 2a, 3), while the Eurocode list (1 to 5) has "Zone 2"
  // at index 1.
  const struct
  {
    int standard, national, zone;
    const char* altitude;
    double expected;  // kN/m²
  } cases[] = {
      // DIN EN 1991-1-3/NA zone 2: s_k = 0.25 + 1.91·((A + 140)/760)² ≥ 0.85;
      // A = 400: 0.25 + 1.91·(540/760)² = 0.25 + 1.91·0.504848 = 1.21426
      {0, 0, 2, "400", 1.21426},
      // A = 0: 0.25 + 1.91·(140/760)² = 0.3148 < 0.85, so the minimum 0.85 (not 0)
      {0, 0, 2, "0", 0.85},
      // EN 1991-1-3 Annex C, Central West (region 5): s_k = 0.164·Z − 0.082 + A/966;
      // "Zone 2", A = 500: 0.328 − 0.082 + 0.517598 = 0.76360
      {1, 0, 1, "500", 0.76360},
  };
  for (const auto& c : cases) {
    // 9.0 is far from each expected result, so the check can pass only if the page really computed
    // a new s_k.
    data.m_Last.sk.SetValue(9.0);
    Run([&](CDachLastSchneeDlg&, Grid& grid) {
      ASSERT_TRUE(ChooseCellCombo(grid, rowStandard, V, c.standard));
      // The row of the national document is hidden under DIN, so it is operated for the Eurocode
      // alone.
      if (c.standard == 1) {
        ASSERT_TRUE(ChooseCellCombo(grid, rowNational, V, c.national));
      }
      // The zone comes after the standard, because a change of standard refills the zone list and
      // gives the same index another meaning.
      ASSERT_TRUE(ChooseCellCombo(grid, rowSnowZone, V, c.zone));
      EditCell(grid, rowAltitude, V, c.altitude);
    });
    EXPECT_EQ(data.m_Last.NormEC, c.standard);
    EXPECT_EQ(data.m_Last.schneeZone, c.zone);
    EXPECT_NEAR(data.m_Last.sk.GetValue(), c.expected, 5e-6) << c.altitude;
    // The result has to be stored as a number, not as a formula text.
    EXPECT_TRUE(data.m_Last.sk.IsPlain());
  }
}

TEST_F(SnowWindPage, GustPressureFollowsStandardZoneTerrainAndHeight)
{
  const struct
  {
    int standard;
    const char* height;
    double expected;  // kN/m²
  } cases[] = {
      // DIN EN 1991-1-4/NA Table NA.B.2, wind zone 2 (q_ref 0.39), terrain II: 1.7·q_ref up to 4 m
      {0, "3", 1.7 * 0.39},
      // above 4 m: 2.1·q_ref·(z/10)^0.24 = 2.1·0.39·0.8^0.24 = 0.819·0.947855 = 0.77629
      {0, "8", 0.77629},
      // EN 1991-1-4 §4, v_b 25 m/s, terrain II (z0 0.05 m, k_r 0.19), c0 1, z 8 m:
      // c_r = 0.19·ln 160 = 0.96428, v_m = 24.1071 m/s, I_v = 1/ln 160 = 0.197037,
      // q_p = (1 + 7·0.1970374)·0.5·1.25·24.10708²/1000 = 2.379262·363.2195/1000 = 0.864194
      {1, "8", 0.864194},
  };
  for (const auto& c : cases) {
    Run([&](CDachLastSchneeDlg&, Grid& grid) {
      ASSERT_TRUE(ChooseCellCombo(grid, rowStandard, V, c.standard));
      if (c.standard == 1) {
        ASSERT_TRUE(ChooseCellCombo(grid, rowNational, V, 0));
      }
      // The stored wind zone counts from 0, so index 1 is wind zone 2.
      ASSERT_TRUE(ChooseCellCombo(grid, rowWindZone, V, 1));
      ASSERT_TRUE(ChooseCellCombo(grid, rowTerrain, V, 2));
      EXPECT_EQ(grid.GetComboText(rowTerrain, V), "Geländekategorie II");
      EditCell(grid, rowHeight, V, c.height);
    });
    EXPECT_NEAR(data.m_Last.q.GetValue(), c.expected, 5e-6) << c.standard << " " << c.height;
  }
}

TEST_F(SnowWindPage, ChangingTheStandardRecomputesSnowLoadAndGustPressure)
{
  // The roof starts with s_k and q that already fit its DIN inputs, so any later difference comes
  // from the change of standard.
  data.m_Last.schneeZone = 2;
  data.m_Last.schneeGelaendeH.SetValue(400.0);
  data.m_Last.sk.SetValue(1.21426);
  data.m_Last.iWindZone = 1;
  data.m_Last.windGelKat = 2;
  data.m_Last.windBauH.SetValue(8.0);
  data.m_Last.q.SetValue(0.77629);
  Run([&](CDachLastSchneeDlg& dlg, Grid& grid) {
    EXPECT_EQ(grid.GetComboText(rowSnowZone, V), "Zone 2");
    // choosing the standard already shown changes nothing
    ASSERT_TRUE(ChooseCellCombo(grid, rowStandard, V, 0));
    // The stored 1.21426 is rounded; a fresh calculation gives about 1.214259. EXPECT_DOUBLE_EQ
    // allows a few units in the last place, so even a recomputation from the same inputs would be
    // noticed here.
    EXPECT_DOUBLE_EQ(dlg.WorkingCopy().m_Last.sk.GetValue(), 1.21426);
    ASSERT_TRUE(ChooseCellCombo(grid, rowStandard, V, 1));
    EXPECT_TRUE(grid.IsRowVisible(rowNational));
    EXPECT_EQ(grid.GetComboText(rowNational, V), "global");
    EXPECT_EQ(CellItems(grid, rowSnowZone),
              (std::vector<CString>{"Zone 1", "Zone 2", "Zone 3", "Zone 4", "Zone 5"}));
    // the stored code 2 now means the third zone of the Eurocode
    EXPECT_EQ(grid.GetComboText(rowSnowZone, V), "Zone 3");
  });
  EXPECT_EQ(data.m_Last.NormEC, 1);
  EXPECT_EQ(data.m_Last.NormNAD, 0);
  EXPECT_EQ(data.m_Last.schneeZone, 2);
  // Central West, Z = 3, A = 400: 0.164·3 − 0.082 + 400/966 = 0.492 − 0.082 + 0.414079 = 0.82408
  EXPECT_NEAR(data.m_Last.sk.GetValue(), 0.82408, 5e-6);
  // q of the Eurocode for wind zone 2, terrain II at 8 m (worked in the test above): 0.864194
  EXPECT_NEAR(data.m_Last.q.GetValue(), 0.864194, 5e-6);
}

TEST_F(SnowWindPage, AnAltitudeFormulaIsEvaluatedOnOpeningAPlainOneIsNot)
{
  data.m_Last.schneeZone = 2;
  // The formula would give 1.21426 for this zone and altitude, so a surviving 0.5 proves that
  // opening and OK did not recompute.
  data.m_Last.schneeGelaendeH.SetValue(400.0);
  data.m_Last.sk.SetValue(0.5);  // typed by the user: stays
  Run([](CDachLastSchneeDlg& dlg, Grid&) { EXPECT_DOUBLE_EQ(dlg.WorkingCopy().m_Last.sk.GetValue(), 0.5); });
  EXPECT_DOUBLE_EQ(data.m_Last.sk.GetValue(), 0.5);

  data.m_Parser.SetVariable("\\h0", "h0", "", 200.0);
  // h0 is 200, so the text evaluates to 400 m. The value of a formula can change with its
  // variables while the page is closed, which a plain number cannot; s_k still holds 0.5 here and
  // must be replaced on opening.
  data.m_Last.schneeGelaendeH.SetText("h0+200");
  Run([](CDachLastSchneeDlg&, Grid& grid) { EXPECT_EQ(grid.GetItemText(rowSk, V), "1.21 kN/m²"); });
  // A = 400 m in zone 2: 1.21426 kN/m² (worked above)
  EXPECT_NEAR(data.m_Last.sk.GetValue(), 1.21426, 5e-6);
}

// A value typed into s_k or q is the user's own ("skEigen", "qEigen" 1): the calculation keeps it.
// It stays until a site input it depends on recomputes it, which makes it follow the site again.
TEST_F(SnowWindPage, ATypedValueIsTheUsersOwnUntilASiteInputRecomputesIt)
{
  data.m_Last.schneeZone = 2;
  data.m_Last.schneeGelaendeH.SetValue(400.0);
  // Both flags start at 0, so the 1 expected afterwards can come only from the two edits.
  data.m_Last.skEigen = data.m_Last.qEigen = 0;
  Run([](CDachLastSchneeDlg&, Grid& grid) {
    EditCell(grid, rowSk, V, "1.5");
    EditCell(grid, rowQ, V, "0.7");
  });
  EXPECT_DOUBLE_EQ(data.m_Last.sk.GetValue(), 1.5);
  EXPECT_EQ(data.m_Last.skEigen, 1);
  EXPECT_DOUBLE_EQ(data.m_Last.q.GetValue(), 0.7);
  EXPECT_EQ(data.m_Last.qEigen, 1);

  // the altitude edited: zone 2 at 450 m, 0.25 + 1.91 (590 / 760)² = 0.25 + 1.91 · 0.602666 =
  // 1.401093 kN/m², following the site
  Run([](CDachLastSchneeDlg&, Grid& grid) { EditCell(grid, rowAltitude, V, "450"); });
  EXPECT_NEAR(data.m_Last.sk.GetValue(), 1.401093, 5e-6);
  EXPECT_EQ(data.m_Last.skEigen, 0);
  // The altitude feeds s_k but not q, so the own gust pressure keeps its flag. Each load is
  // released by its own inputs alone.
  EXPECT_EQ(data.m_Last.qEigen, 1);
  // the wind zone chosen: zone 2, terrain II at 3 m, 0.39 · 1.7 = 0.663
  Run([](CDachLastSchneeDlg&, Grid& grid) {
    // The terrain is set first so that category II is in place when the wind zone is chosen; the
    // final q then rests on both, with the 3 m height from SetUp.
    ASSERT_TRUE(ChooseCellCombo(grid, rowTerrain, V, 2));
    ASSERT_TRUE(ChooseCellCombo(grid, rowWindZone, V, 1));
  });
  EXPECT_NEAR(data.m_Last.q.GetValue(), 0.663, 5e-6);
  EXPECT_EQ(data.m_Last.qEigen, 0);

  // an altitude formula does not replace an own value on opening
  data.m_Last.sk.SetValue(1.5);
  // The flag makes the difference to the test before: there the same formula replaced 0.5 on
  // opening, here the value is marked as the user's own and must stay.
  data.m_Last.skEigen = 1;
  data.m_Parser.SetVariable("\\h0", "h0", "", 200.0);
  data.m_Last.schneeGelaendeH.SetText("h0+200");
  // No edit at all: what is checked is the effect of opening the page and pressing OK.
  Run([](CDachLastSchneeDlg&, Grid&) {});
  EXPECT_DOUBLE_EQ(data.m_Last.sk.GetValue(), 1.5);
  EXPECT_EQ(data.m_Last.skEigen, 1);
}

// ---- Layout

TEST_F(SnowWindPage, DinHidesTheEurocodeRowsAndTheEurocodeMovesTheSideControls)
{
  Run([](CDachLastSchneeDlg& dlg, Grid& grid) {
    for (int r : {rowNational, rowCe, rowCt, rowCo})
      EXPECT_FALSE(grid.IsRowVisible(r)) << r;
    EXPECT_EQ(CellItems(grid, rowSnowZone),
              (std::vector<CString>{"Zone 1", "Zone 1a", "Zone 2", "Zone 2a", "Zone 3"}));
    EXPECT_EQ(CellItems(grid, rowTerrain)[0], "Geländekategorie I");
    EXPECT_EQ(grid.GetItemText(rowCe, V).Right(1), " ");  // "%.2lf " keeps its blank

    CRect gridRect, snowBefore, windBefore, snowAfter, windAfter, terrainAfter;
    grid.GetWindowRect(&gridRect);
    dlg.GetDlgItem(CDachLastSchneeDlg::IDC_SNOW_ZONE)->GetWindowRect(&snowBefore);
    dlg.GetDlgItem(24129)->GetWindowRect(&windBefore);
    // The expected shifts are multiples of the row height read from the grid, so the test does not
    // depend on font or screen resolution. Screen coordinates will do, since only differences are
    // compared.
    const int h = grid.GetRowHeight(1);
    ASSERT_GT(h, 0);
    // beside the grid's right edge (the dialog's frame aside)
    EXPECT_GE(snowBefore.left, gridRect.right);
    EXPECT_LT(snowBefore.left, gridRect.right + 8);

    ASSERT_TRUE(ChooseCellCombo(grid, rowStandard, V, 1));
    for (int r : {rowNational, rowCe, rowCt, rowCo})
      EXPECT_TRUE(grid.IsRowVisible(r)) << r;
    EXPECT_EQ(CellItems(grid, rowTerrain)[0], "Geländekategorie 0");
    dlg.GetDlgItem(CDachLastSchneeDlg::IDC_SNOW_ZONE)->GetWindowRect(&snowAfter);
    dlg.GetDlgItem(24129)->GetWindowRect(&windAfter);
    dlg.GetDlgItem(24136)->GetWindowRect(&terrainAfter);
    // slot 1 → 3 and 14 → 17: two and three row heights lower, the size kept
    EXPECT_EQ(snowAfter.top - snowBefore.top, 2 * h);
    EXPECT_EQ(windAfter.top - windBefore.top, 3 * h);
    // Wind zone and terrain are neighbouring rows, so their buttons must stay exactly one row
    // apart after the move.
    EXPECT_EQ(terrainAfter.top - windAfter.top, h);
    EXPECT_EQ(snowAfter.Height(), snowBefore.Height());
    EXPECT_EQ(windAfter.left, snowBefore.left);
  });
}

TEST_F(SnowWindPage, ASingleRafterShowsItsRowsAndOneButtonOfEachKind)
{
  data.m_Steu.dachtyp = 0;
  Run([](CDachLastSchneeDlg& dlg, Grid& grid) {
    for (int r : {rowWidth, rowEavesOffset, rowUpliftLO})
      EXPECT_TRUE(grid.IsRowVisible(r)) << r;
    for (int r : {rowBuildUpHR, rowGuardR, rowUpliftRU})
      EXPECT_FALSE(grid.IsRowVisible(r)) << r;
    EXPECT_EQ(grid.GetItemText(rowBuildUpHL, 1), "Höhe des Aufbaus bei Schneesack");
    EXPECT_EQ(grid.GetItemText(rowUpliftLU, 1), "unten (xA)");
    EXPECT_FALSE(Visible(dlg, CDachLastSchneeDlg::IDC_BUILDUP_RIGHT));
    EXPECT_TRUE(Visible(dlg, CDachLastSchneeDlg::IDC_BUILDUP_LEFT));
    EXPECT_TRUE(Visible(dlg, CDachLastSchneeDlg::IDC_SNOW_ZONE));
    // The comparison with one ID is itself the expected value, so the loop demands that this
    // button shows and that the other five are hidden. A leftover button of another roof type
    // would fail it.
    for (UINT id : {24124u, 24129u, 24130u, 24131u, 24134u, 24135u})
      EXPECT_EQ(Visible(dlg, id), id == 24131u) << id;
    for (UINT id : {24125u, 24136u, 24137u, 24138u, 24139u, 24140u})
      EXPECT_EQ(Visible(dlg, id), id == 24138u) << id;
  });
  // With two roof sides the right-hand rows and combo appear, the label of the left row gains
  // "links", and another wind button takes over.
  data.m_Steu.dachtyp = 2;
  Run([](CDachLastSchneeDlg& dlg, Grid& grid) {
    EXPECT_FALSE(grid.IsRowVisible(rowUpliftLO));
    EXPECT_TRUE(grid.IsRowVisible(rowUpliftRU));
    EXPECT_EQ(grid.GetItemText(rowBuildUpHL, 1), "Höhe des Aufbaus bei Schneesack links");
    EXPECT_TRUE(Visible(dlg, CDachLastSchneeDlg::IDC_BUILDUP_RIGHT));
    EXPECT_TRUE(Visible(dlg, 24130));
    EXPECT_FALSE(Visible(dlg, 24131));
  });
}

TEST_F(SnowWindPage, CancelLeavesTheRoofAsItWas)
{
  data.m_Last.schneeZone = 2;
  data.m_Last.sk.SetValue(0.85);
  EXPECT_EQ(Run(
                [](CDachLastSchneeDlg& dlg, Grid& grid) {
                  ASSERT_TRUE(ChooseCellCombo(grid, rowStandard, V, 1));
                  EditCell(grid, rowAltitude, V, "800");
                  // Shows that the edits did reach the working copy; without it the test would
                  // also pass if they had been ignored from the start.
                  EXPECT_EQ(dlg.WorkingCopy().m_Last.NormEC, 1);
                },
                IDCANCEL),
            IDCANCEL);
  EXPECT_EQ(data.m_Last.NormEC, 0);
  EXPECT_EQ(data.m_Last.NormNAD, 0);
  EXPECT_DOUBLE_EQ(data.m_Last.schneeGelaendeH.GetValue(), 0.0);
  EXPECT_DOUBLE_EQ(data.m_Last.sk.GetValue(), 0.85);
}

TEST_F(SnowWindPage, BuildUpSidesAndTheFocusRequest)
{
  data.m_Last.schneeAnsammSL = 1;
  data.m_Last.schneeAnsammSR = 0;
  // Run is not used here because the focus request has to be made between creating the page and
  // DoModal.
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    auto& page = dynamic_cast<CDachLastSchneeDlg&>(d);
    EXPECT_EQ(ComboSelection(page, CDachLastSchneeDlg::IDC_BUILDUP_LEFT), "Aufbau firstseitig");
    EXPECT_EQ(ComboSelection(page, CDachLastSchneeDlg::IDC_BUILDUP_RIGHT), "Aufbau traufseitig");
    EXPECT_EQ(page.Grid().GetFocusRow(), 5);
    EXPECT_EQ(page.Grid().GetFocusColumn(), 3);
    EXPECT_TRUE(ChooseCombo(page, CDachLastSchneeDlg::IDC_BUILDUP_RIGHT, 1));
    // The choice is in the working copy as soon as it is made, before OK; the roof itself is
    // compared after DoModal.
    EXPECT_EQ(page.WorkingCopy().m_Last.schneeAnsammSR, 1);
    return Press(d, IDOK);
  });
  CDachLastSchneeDlg dlg;
  dlg.SetData(&data);
  dlg.SetFocusRequest(5, 3);
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(data.m_Last.schneeAnsammSL, 1);
  EXPECT_EQ(data.m_Last.schneeAnsammSR, 1);
}

TEST_F(SnowWindPage, HelpFollowsTheRoofType)
{
  const struct
  {
    int type;
    const char* file;  // empty: no help
  } cases[] = {
      {0, "help\\Velk-DOZA Belastung Einzelsparren.pdf"},
      {1, "help\\Velk-DOZA Belastung Sparren- und Pfettendach.pdf"},
      {3, "help\\Velk-DOZA Belastung Kehlbalkendächer.pdf"},
      {5, "help\\Velk-DOZA Belastung Einzelsparren.pdf"},
      {7, ""},
  };
  for (const auto& c : cases) {
    data.m_Steu.dachtyp = c.type;
    // A new recorder for each case, so the count of requests starts from none.
    ShellRequestRecorder shell;
    Run([](CDachLastSchneeDlg& dlg, Grid&) { dlg.SendMessage(WM_HELP, 0, 0); }, IDCANCEL);
    if (!*c.file) {
      EXPECT_TRUE(shell.Requests().empty()) << c.type;
      // Without a request there is no first element to compare, so the case ends here.
      continue;
    }
    ASSERT_EQ(shell.Requests().size(), 1u) << c.type;
    EXPECT_EQ(shell.Requests()[0].file, (GetInstallRootDir() + "/" + c.file).GetString()) << c.type;
  }
}

// ---- Zone pickers

TEST_F(SnowWindPage, TheSnowZonePickerSetsZoneAndLocationAndRecomputesSk)
{
  data.m_Last.txtbundesland = "Bayern";
  data.m_Last.txtlandkreis = "Beispielkreis Nord (Testdaten)";
  const struct
  {
    const char* altitude;
    double expected;  // kN/m²
  } cases[] = {
      // zone 2a: 1.25·(0.25 + 1.91·(340/760)²) = 1.25·0.632265 = 0.79033 < 1.06, so 1.06
      {"200", 1.06},
      // 1.25·1.21426 = 1.51782
      {"400", 1.517825},
  };
  for (const auto& c : cases) {
    CString file, title, label, preState, preMunicipality;
    // The previous pass stored "Beispielgemeinde Birke" and zone 3 in the roof. Both are put back,
    // or the second pass would start with the result it is meant to produce.
    data.m_Last.txtgemeinde = "Beispielgemeinde Ahorn";
    data.m_Last.schneeZone = 0;
    data.m_Last.schneeGelaendeH = c.altitude;
    Run(
        [](CDachLastSchneeDlg& dlg, Grid&) { EXPECT_TRUE(ClickControl(dlg, CDachLastSchneeDlg::IDC_SNOW_ZONE)); },
        IDOK,
        [&](CDialog& d) -> INT_PTR {
          auto& picker = dynamic_cast<CCommonZonenDlg&>(d);
          file = picker.GetDataFile();
          d.GetWindowText(title);
          label = Text(d, CCommonZonenDlg::IDC_LABEL_ZONE);
          // The preselection is read before the new municipality is chosen; it must show the
          // location stored in the roof.
          preState = ComboSelection(d, CCommonZonenDlg::IDC_STATE);
          preMunicipality = ComboSelection(d, CCommonZonenDlg::IDC_MUNICIPALITY);
          ChooseText(d, CCommonZonenDlg::IDC_MUNICIPALITY, "Beispielgemeinde Birke");
          return Press(d, IDOK);
        });
    EXPECT_EQ(file, GetInstallRootDir() + "\\schneelastzonen.dat");
    EXPECT_EQ(title, "Schneelastzonen nach Verwaltungsgrenzen");
    EXPECT_EQ(label, "Schneezone");
    EXPECT_EQ(preState, "Bayern");
    EXPECT_EQ(preMunicipality, "Beispielgemeinde Ahorn");
    // Code 3 is "Zone 2a" in the DIN list, the zone that raises the value of zone 2 by a quarter
    // and has the minimum 1.06.
    EXPECT_EQ(data.m_Last.schneeZone, 3);
    EXPECT_EQ(data.m_Last.txtgemeinde, "Beispielgemeinde Birke");
    EXPECT_NEAR(data.m_Last.sk.GetValue(), c.expected, 5e-6) << c.altitude;
  }
}

TEST_F(SnowWindPage, AZoneTextThePageDoesNotKnowKeepsTheZoneButTakesTheLocation)
{
  data.m_Last.schneeZone = 1;
  data.m_Last.sk.SetValue(0.65);
  Run([](CDachLastSchneeDlg& dlg, Grid&) { EXPECT_TRUE(ClickControl(dlg, CDachLastSchneeDlg::IDC_SNOW_ZONE)); }, IDOK,
      [&](CDialog& d) -> INT_PTR {
        auto& picker = dynamic_cast<CCommonZonenDlg&>(d);
        // The record is added to the open picker because the page must receive a zone text that is
        // in none of its lists; "4a" matches no entry, so there is no code to store.
        picker.AddZoneRecord("Bremen", "Kreis Testmark", "Testort", "4a");
        ChooseText(d, CCommonZonenDlg::IDC_STATE, "Bremen");
        ChooseText(d, CCommonZonenDlg::IDC_DISTRICT, "Kreis Testmark");
        ChooseText(d, CCommonZonenDlg::IDC_MUNICIPALITY, "Testort");
        return Press(d, IDOK);
      });
  EXPECT_EQ(data.m_Last.schneeZone, 1);
  EXPECT_EQ(data.m_Last.txtbundesland, "Bremen");
  EXPECT_EQ(data.m_Last.txtlandkreis, "Kreis Testmark");
  EXPECT_EQ(data.m_Last.txtgemeinde, "Testort");

  // Cancel in the picker changes nothing.
  Run([](CDachLastSchneeDlg& dlg, Grid&) { EXPECT_TRUE(ClickControl(dlg, CDachLastSchneeDlg::IDC_SNOW_ZONE)); }, IDOK,
      [&](CDialog& d) -> INT_PTR {
        // The first part left "Bremen" in the roof, so choosing "Bayern" before Cancel would show
        // up if the picker's choice were taken over.
        ChooseText(d, CCommonZonenDlg::IDC_STATE, "Bayern");
        return Press(d, IDCANCEL);
      });
  EXPECT_EQ(data.m_Last.txtbundesland, "Bremen");
  EXPECT_EQ(data.m_Last.schneeZone, 1);
}

TEST_F(SnowWindPage, TheWindZonePickerSetsTheWindZoneAndRecomputesQ)
{
  // Starts away from the expected 0, so that the check proves the picker wrote the zone.
  data.m_Last.iWindZone = 3;
  data.m_Last.windGelKat = 2;
  CString file, title;
  Run([](CDachLastSchneeDlg& dlg, Grid&) { EXPECT_TRUE(ClickControl(dlg, 24130)); }, IDOK,
      [&](CDialog& d) -> INT_PTR {
        file = dynamic_cast<CCommonZonenDlg&>(d).GetDataFile();
        d.GetWindowText(title);
        ChooseText(d, CCommonZonenDlg::IDC_STATE, "Bayern");
        ChooseText(d, CCommonZonenDlg::IDC_DISTRICT, "Beispielkreis Nord (Testdaten)");
        ChooseText(d, CCommonZonenDlg::IDC_MUNICIPALITY, "Beispielgemeinde Ahorn");
        return Press(d, IDOK);
      });
  EXPECT_EQ(file, GetInstallRootDir() + "\\windzonen.dat");
  EXPECT_EQ(title, "Windzonen nach Verwaltungsgrenzen");
  EXPECT_EQ(data.m_Last.iWindZone, 0);
  // wind zone 1 (q_ref 0.32), terrain II, 3 m: 1.7·0.32 = 0.544 kN/m²
  EXPECT_NEAR(data.m_Last.q.GetValue(), 0.544, 1e-9);
}

TEST_F(SnowWindPage, TheTerrainButtonShowsTheCategoriesOfTheStandard)
{
  const struct
  {
    int standard, national;
    const char* heading;
    UINT id;
    const char* title;
    const char* description;
  } cases[] = {
      {0, 0, "Auszug aus der DIN1052-2004 (Teil 4):", 24124, "Geländekategorie II",
       "Gelände mitHecken, einzelnen Gehöften, Häusern oder Bäumen, z.B. landwirtschaftliches Gebiet."},
      {1, 1, "Auszug aus der DIN1052-2004 (Teil 4):", 24123, "Mischprofil Küste",
       "Übergangsbereich zwischen Geländekategorie I und II"},
      {1, 0, "Auszug aus der DIN EN 1991-1-4:2010-12", 24122, "Geländekategorie 0",
       "See, Küstengebiete, die der offenenen See ausgesetzt sind."},
  };
  for (const auto& c : cases) {
    data.m_Last.NormEC = c.standard;
    data.m_Last.NormNAD = c.national;
    CString caption, title, description;
    // Set inside the callback, so it stays false both when the wrong dialog opens and when none
    // opens at all.
    bool found = false;
    Run([](CDachLastSchneeDlg& dlg, Grid&) { EXPECT_TRUE(ClickControl(dlg, 24137)); }, IDOK, [&](CDialog& d) -> INT_PTR {
      // The choice needs both codes: only the Eurocode with national document 0 gets the Eurocode
      // categories. With national document 1 the DIN dialog appears although the standard is the
      // Eurocode.
      found = c.standard == 1 && c.national == 0 ? dynamic_cast<CDachLastSchnee_WINDKAT_EC*>(&d) != nullptr
                                                 : dynamic_cast<CDachLastSchnee_WINDKAT_DIN*>(&d) != nullptr;
      d.GetWindowText(caption);
      title = Text(d, c.id);
      description = Text(d, static_cast<UINT>(DachTerrainDescriptionId(static_cast<int>(c.id))));
      // The number 24121 is also the page's snow zone button. Control IDs count per dialog, and
      // here it is the heading of the categories dialog.
      EXPECT_EQ(Text(d, 24121), c.heading);
      return Press(d, IDCANCEL);
    });
    EXPECT_TRUE(found) << c.title;
    EXPECT_EQ(caption, "Geländekategorien");
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(description, c.description);
  }
}

// ---- Eurocode pop-ups

TEST_F(SnowWindPage, TheSeventhRegionButtonIsSwedenAndShowsItsMap)
{
  data.m_Last.NormEC = 1;
  data.m_Last.NormNAD = 0;
  data.m_Last.schneeZone = 1;
  data.m_Last.schneeGelaendeH.SetValue(500.0);
  data.m_Last.sk.SetValue(0.76360);
  std::vector<CString> maps;
  int regionAtOpen = -1;
  Run([](CDachLastSchneeDlg& dlg, Grid&) { EXPECT_TRUE(ClickControl(dlg, CDachLastSchneeDlg::IDC_SNOW_ZONE)); }, IDOK,
      [&](CDialog& d) -> INT_PTR {
        // The chooser and its map both arrive here. Clicking IDC_SHOW_REGION opens the map while
        // the chooser is still open, so this lambda is entered a second time before that click
        // returns.
        if (auto* chooser = dynamic_cast<CDachLastSchneeECPopupDlg*>(&d)) {
          regionAtOpen = -1;
          for (int i = 0; i < 9; ++i)
            if (Checked(d, CDachLastSchneeECPopupDlg::kRegionButtons[i]))
              regionAtOpen = i;
          // Button IDs do not follow the region order: 24164 is region 0, but 24169 is region 6
          // and 24170 region 5. A region therefore has to be looked up in kRegionButtons, not
          // computed from the ID.
          EXPECT_TRUE(ClickControl(d, 24169));
          EXPECT_TRUE(ClickControl(d, CDachLastSchneeECPopupDlg::IDC_SHOW_REGION));
          EXPECT_EQ(chooser->m_nRegion, 6);
          return Press(d, IDCANCEL);
        }
        EXPECT_NE(dynamic_cast<CDachLastSchneeECPopup7Dlg*>(&d), nullptr);
        CString caption;
        d.GetWindowText(caption);
        maps.push_back(caption);
        maps.push_back(Text(d, CDachLastSchneeECRegionDlg::IDC_PICTURE));
        return Press(d, IDOK);
      });
  EXPECT_EQ(regionAtOpen, 5);  // the stored region, "Zentral West"
  EXPECT_EQ(maps, (std::vector<CString>{"Schweden, Finnland", "EN 1991-1-3, Bild C.8: Schweden, Finnland"}));
  // the map shown, then "Abbrechen": region and s_k as they were
  EXPECT_EQ(data.m_Last.schneeKlima, 5);
  EXPECT_DOUBLE_EQ(data.m_Last.sk.GetValue(), 0.76360);
}

TEST_F(SnowWindPage, ANewClimateRegionRecomputesSkAndTheSameOneChangesNothing)
{
  data.m_Last.NormEC = 1;
  data.m_Last.NormNAD = 0;
  data.m_Last.schneeZone = 1;
  data.m_Last.schneeGelaendeH.SetValue(500.0);
  // Region 5 with "Zone 2" at 500 m would give 0.76360, so 0.5 tells a kept value from a
  // recomputed one.
  data.m_Last.sk.SetValue(0.5);  // typed by the user
  // Opens the page afresh for each choice and closes both dialogs with OK, so the second call
  // starts from the region the first one left in the roof.
  auto choose = [&](UINT nButton) {
    Run([](CDachLastSchneeDlg& dlg, Grid&) { EXPECT_TRUE(ClickControl(dlg, CDachLastSchneeDlg::IDC_SNOW_ZONE)); },
        IDOK, [&](CDialog& d) -> INT_PTR {
          EXPECT_TRUE(ClickControl(d, nButton));
          return Press(d, IDOK);
        });
  };
  choose(24170);  // "Zentral West", the stored region
  EXPECT_EQ(data.m_Last.schneeKlima, 5);
  EXPECT_DOUBLE_EQ(data.m_Last.sk.GetValue(), 0.5);
  choose(24164);  // "Alpine Region"
  EXPECT_EQ(data.m_Last.schneeKlima, 0);
  // EN 1991-1-3 Table C.2, Alpine region: s_k = (0.642·Z + 0.009)·(1 + (A/728)²);
  // Z = 2, A = 500: 1.293·(1 + 0.471713) = 1.90292
  EXPECT_NEAR(data.m_Last.sk.GetValue(), 1.90292, 5e-6);
  // the chooser opens on the region stored last
  int preselected = -1;
  Run([](CDachLastSchneeDlg& dlg, Grid&) { EXPECT_TRUE(ClickControl(dlg, CDachLastSchneeDlg::IDC_SNOW_ZONE)); }, IDOK,
      [&](CDialog& d) -> INT_PTR {
        for (int i = 0; i < 9; ++i)
          if (Checked(d, CDachLastSchneeECPopupDlg::kRegionButtons[i]))
            preselected = i;
        return Press(d, IDCANCEL);
      });
  EXPECT_EQ(preselected, 0);
}

// The button that opens the municipality picker under DIN leads to a mere picture here: closing it
// with OK must leave the stored wind zone alone.
TEST_F(SnowWindPage, TheEurocodeWindButtonShowsTheWindZoneMapOnly)
{
  data.m_Last.NormEC = 1;
  data.m_Last.NormNAD = 0;
  data.m_Last.iWindZone = 2;
  CString caption, picture;
  Run([](CDachLastSchneeDlg& dlg, Grid&) { EXPECT_TRUE(ClickControl(dlg, 24130)); }, IDOK, [&](CDialog& d) -> INT_PTR {
    EXPECT_NE(dynamic_cast<CDachLastWINDECPopup1Dlg*>(&d), nullptr);
    d.GetWindowText(caption);
    picture = Text(d, CDachLastWINDECPopup1Dlg::IDC_PICTURE);
    return Press(d, IDOK);
  });
  EXPECT_EQ(caption, "Windzonen nach NA Deutschland");
  EXPECT_NE(picture.Find("Windzonen"), -1);
  EXPECT_EQ(data.m_Last.iWindZone, 2);
}
