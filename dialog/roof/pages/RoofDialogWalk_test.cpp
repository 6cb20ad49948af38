// The roof dialog walked as a user walks it, through to the calculated report.
#include "CDachAusgDlg.h"
#include "CDachLastSchneeDlg.h"
#include "CDachEipuDlg2.h"
#include "CDachLastDlg.h"
#include "CDachLastZusatzDlg.h"
#include "CDachPreviewDlg.h"
#include "CDachNormDlg.h"
#include "CDachQuerDlg.h"
#include "CDachQuerZusDlg.h"
#include "CDachQuerZusHolzDlg.h"
#include "CDachPreviewStandIn.h"
#include "CDlgImportVal.h"
#include "CPelagonSubData.h"
#include "CPlauCtrlV2.h"
#include "CStdProfile.h"
#include "CVarDefGrid.h"
#include "DachSketchCamera.h"
#include "RoofDialogHost.h"
#include "formula_text.h"
#include "toolbox_folders.h"

#include <afxdlgs.h>
#include <trelm.h>
#include <winuser_layer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "PlavoxControl.h"

using namespace roofdlg;

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

bool HasObject(CPlavox2D& control, long nId)
{
  for (const PlavoxItem2D& it : control.Model().Items())
    if (it.objectId == nId)
      return true;
  return false;
}

// A value of the member "art" of the document's system section; -1 without that member.
double SystemValue(int hDoc, int nMember, const char* pszKey)
{
  const int syst = TRELM_GetHandleByPath(hDoc, "input\\syst");
  for (int h = syst ? TRELM_FindFirstChild(syst, "bauteil") : 0; h; h = TRELM_FindNextChild(h, "bauteil"))
    if (TRELM_GetInt(h, "art") == nMember)
      return TRELM_GetDouble(h, pszKey);
  return -1.0;
}

// A number of the document's load section as the roof data model reads it.
double LoadValue(int hDoc, const char* pszKey)
{
  CDouble value;
  value.ReadFromStore(TRELM_GetHandleByPath(hDoc, "input\\last"), pszKey);
  return value.GetValue();
}

}  // namespace

// The shipped rafter roof (each rafter l = 5 m, rise h = 2.88675 m, α = 30°, g = 0.75 kN/m² of
// roof surface, s_k = 0.85 kN/m²) with the service class chosen in the standard settings, the
// output preset "maximal" and the left span typed as 6 m and copied to the right rafter.
//
// By hand, three-hinged frame with each rafter l = 6 m and the rise unchanged:
//   α = atan(2.88675 / 6) = 25.693°, s = √(6² + 2.88675²) = √(36 + 8.3333) = 6.6583 m
//   dead load per horizontal metre w = 0.75 / cos α = 0.75 / 0.90113 = 0.83229 kN/m²
//   per metre of roof: Av = w·l = 4.99375 kN/m, H = w·l² / (2h) = 0.83229·36 / 5.7735 = 5.18965 kN/m
//   snow below 30°: μ1 = 0.8, s = 0.8·0.85 = 0.68 kN/m² on plan, on one side only for the
//   unbalanced case: Av = 0.68·6 = 4.08 kN/m, H = 0.68·36 / (2·2.88675) = 4.24004 kN/m
TEST(RoofDialogWalk, ControlValuesAndSystemReachTheReport)
{
  RoofDialogHost host("sparrendach.vkx");
  ASSERT_TRUE(host.Open());
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_STEU));

  {
    auto scope = host.Answer([](CDialog& d) -> INT_PTR {
      auto& norm = dynamic_cast<CDachNormDlg&>(d);
      EXPECT_TRUE(ChooseCellCombo(norm.Grid(), 1, 1, 0));
      EXPECT_EQ(norm.Grid().GetComboText(1, 1), "Nutzklasse 1 - Holzfeuchte 5-15%");
      EXPECT_TRUE(ClickControl(d, IDOK));
      return IDCANCEL;
    });
    ASSERT_TRUE(ClickControl(host.Steu(), CDachSteuDlg::IDC_NORMSTEUERWERTE));
  }
  EXPECT_EQ(host.Data().m_Steu.norm.nutzKlasse, 0);
  {
    auto scope = host.Answer([](CDialog& d) -> INT_PTR {
      EXPECT_TRUE(ChooseCombo(d, CDachAusgDlg::IDC_PRESET, 3));
      EXPECT_TRUE(ClickControl(d, IDOK));
      return IDCANCEL;
    });
    ASSERT_TRUE(ClickControl(host.Steu(), CDachSteuDlg::IDC_AUSGABE));
  }
  EXPECT_EQ(host.Data().m_Ausg.vorgabe, 3);
  EXPECT_EQ(host.Data().m_Ausg.protSyst, 1);

  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_SYST));
  CDachSystGrid01& rafters = host.Syst().m_Grid01;
  EditCell(rafters, 1, 2, "6");
  ASSERT_TRUE(ClickCell(rafters, 6, 2));
  EXPECT_EQ(rafters.GetItemText(5, 3), "25.69 °");

  // The position calculates, and the shipped 10/22 rafters no longer pass at 6 m in deflection:
  // w_inst, 0.83 of l_s/300 at 5 m, grows with the cube of the sloped length at the rise kept,
  // l_s = √(6² + 2.88675²) = 6.65833 m against 5.77350 m, (6.65833/5.77350)³ = 1.53: 1.27, and a
  // little more with the flatter pitch's larger share of the load across the rafter; the verdict
  // names the deflection (1.31), brevanix says so with its status 3. Nor does the
  // foot purlin under the birdsmouth's plumb face: dead load and snow on both sides push it out
  // with A_h = (1.35 · 5.18965 + 1.5 · 4.24004) · 0.8 m = 10.693 kN on (10 + 2 · 3) · 3 / cos α
  // = 16 · 3.3291 = 53.266 cm²: 2.0074 N/mm² against f_c,90,d = 0.9 · 2.5 / 1.3 = 1.7308 N/mm²
  // (k_c,90 = 1.0), 1.160.
  ASSERT_EQ(host.SaveAndCalculate(), 3) << host.CalculationErrors();
  const int saved = host.SavedDocument();
  ASSERT_NE(saved, 0);
  EXPECT_STREQ(TRELM_GetString(TRELM_FindFirstChild(TRELM_GetRootElement(saved), "result"), "nicht_erfuellt"),
               "Nachweis nicht erfüllt: Sparren links Verformung 1.31\n"
               "Nachweis nicht erfüllt: Sparren rechts Verformung 1.31\n"
               "Nachweis nicht erfüllt: Fußpunkt links 1.16\nNachweis nicht erfüllt: Fußpunkt rechts 1.16\n");
  const std::string report = host.ReportText();
  for (const char* line : {"l1 = | 6.00 m", "s1 = | 6.66 m", "a = | 25.7 Grad", "Nutzklasse  1",
                           "ständige Lasten | -5.19 | -5.19 | 4.99 | 4.99", "Schneelasten | -4.24 | - | - | 4.08"})
    EXPECT_TRUE(Contains(report, line)) << line;

  EXPECT_DOUBLE_EQ(SystemValue(saved, 1, "l"), 6.0);
  EXPECT_NEAR(SystemValue(saved, 1, "alpha"), 25.693, 5e-4);
  EXPECT_DOUBLE_EQ(SystemValue(saved, 2, "l"), 6.0);
  EXPECT_NEAR(SystemValue(saved, 2, "alpha"), 25.693, 5e-4);
  EXPECT_EQ(TRELM_GetIntByPath(saved, "input\\ausg", "vorgabe", -1), 3);
}

// The shipped rafter roof (l = 5 m, α = 30°, h = 2.88675 m; snow zone 2 of the German annex at 200 m,
// s_k = 0.85 kN/m²) with the dead load typed as 1 kN/m² on the left and copied to the right, and the
// altitude raised to 400 m on the snow and wind page.
//
// By hand:
//   dead load per horizontal metre w = 1.0 / cos 30° = 1.0 / 0.866025 = 1.15470 kN/m²
//   Av = w·l = 5 · 1.15470 = 5.77350 kN/m, H = w·l² / (2h) = 1.15470 · 25 / 5.77350 = 5.00000 kN/m
//   snow load zone 2: s_k = 0.25 + 1.91·((400 + 140) / 760)² = 0.25 + 1.91 · 0.504848 = 1.21426 kN/m²
//   (≥ 0.85), μ1 = 0.8 at 30°: s = 0.8 · 1.21426 = 0.97141 kN/m² on plan, one side for the
//   unbalanced case: Av = 0.97141 · 5 = 4.85704 kN/m, H = 0.97141 · 25 / 5.77350 = 4.20632 kN/m
TEST(RoofDialogWalk, LoadsAndSnowReachTheReport)
{
  RoofDialogHost host("sparrendach.vkx");
  ASSERT_TRUE(host.Open());
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_LAST));
  CDachLastDlg& page = host.Dialog().m_LastDlg;
  CDachLastGrid01& loads = page.m_Grid01;
  EditCell(loads, 1, 3, "1");
  ASSERT_TRUE(ClickCell(loads, 11, 3));
  EXPECT_EQ(loads.GetItemText(1, 4), "1.00 kN/m²");

  int runs = 0;
  {
    auto scope = host.Answer([&](CDialog& d) -> INT_PTR {
      ++runs;
      auto& snow = dynamic_cast<CDachLastSchneeDlg&>(d);
      EXPECT_EQ(snow.Grid().GetItemText(5, 3), "0.85 kN/m²");
      EditCell(snow.Grid(), 4, 3, "400");
      // Enter went on to edit s_k; Escape leaves it as shown
      AfxSimulateKey(VK_ESCAPE);
      EXPECT_EQ(snow.Grid().GetItemText(5, 1), "Charakteristische Schneelast");
      EXPECT_EQ(snow.Grid().GetItemText(5, 3), "1.21 kN/m²");
      EXPECT_TRUE(ClickControl(d, IDOK));
      return IDCANCEL;
    });
    ASSERT_TRUE(ClickControl(page, CDachLastDlg::IDC_SNOWWIND));
  }
  ASSERT_EQ(runs, 1);
  EXPECT_NEAR(host.Data().m_Last.sk.GetValue(), 1.21426, 5e-6);

  // The heavier loads are more than the shipped 10/22 rafters carry in deflection: w_inst, 0.83 of
  // l_s/300 under the shipped loads, grows with the characteristic loads on plan, from
  // 0.86603 + 0.68 = 1.54603 to 1.15470 + 0.97141 = 2.12611 kN/m² (× 1.375), less the share of the
  // wind, which stays as it was: about 1.09; the verdict names the deflection, and brevanix says
  // so with its status 3. The stresses pass (1.35·G + 1.5·S grows by 1.378 from 0.48).
  ASSERT_EQ(host.SaveAndCalculate(), 3) << host.CalculationErrors();
  const int saved = host.SavedDocument();
  ASSERT_NE(saved, 0);
  const std::string failed = TRELM_GetString(TRELM_FindFirstChild(TRELM_GetRootElement(saved), "result"), "nicht_erfuellt");
  for (const char* member : {"Sparren links Verformung ", "Sparren rechts Verformung "}) {
    const size_t at = failed.find(member);
    ASSERT_NE(at, std::string::npos) << failed;
    EXPECT_NEAR(std::stod(failed.substr(at + std::string(member).size())), 1.09, 0.03) << failed;
  }
  EXPECT_EQ(failed.find("Spannungen"), std::string::npos) << failed;
  const std::string report = host.ReportText();
  for (const char* line : {"ständige Lasten | -5.00 | -5.00 | 5.77 | 5.77", "Schneelasten | -4.21 | - | - | 4.86"})
    EXPECT_TRUE(Contains(report, line)) << line;
  EXPECT_DOUBLE_EQ(LoadValue(saved, "g_l"), 1.0);
  EXPECT_DOUBLE_EQ(LoadValue(saved, "g_r"), 1.0);
  EXPECT_DOUBLE_EQ(LoadValue(saved, "schneeGelaendeH"), 400.0);
  EXPECT_NEAR(LoadValue(saved, "sk"), 1.21426, 5e-6);
}

// The shipped rafter roof (check mode, rafters 10/22, e = 0.80 m, "C24") with both rafters made
// 10/24 on the cross-section tab, the spacing 0.90 m and a timber reinforcement 10/10 under the
// left rafter's top edge at z = 24 cm from x = 1 m over 2 m.
//
// By hand, rafter 10/24: A = 10·24 = 240 cm², W_y = 10·24²/6 = 960 cm³, I_y = 10·24³/12 = 11520 cm⁴.
TEST(RoofDialogWalk, CrossSectionsAndReinforcementReachTheReport)
{
  RoofDialogHost host("sparrendach.vkx");
  ASSERT_TRUE(host.Open());
  ASSERT_EQ(host.Data().m_Steu.grafik.berart, 1);
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_QUER));
  CDachQuerDlg& page = host.Dialog().m_QuerDlg;
  EXPECT_EQ(page.m_Grid01.GetItemText(2, 2), "22.0 cm");
  EditCell(page.m_Grid01, 2, 2, "24");
  ASSERT_TRUE(ClickCell(page.m_Grid01, 5, 2));
  EditCell(page.m_Grid03, 1, 2, "0.9");

  // the roof's check points at the page's controls
  EXPECT_EQ(host.Dialog().GetGridControl(CDachQuerDlg::IDC_RAFTERS), &page.m_Grid01);
  EXPECT_EQ(host.Dialog().GetGridControl(CDachQuerDlg::IDC_COLLARBEAMS), &page.m_Grid02);
  EXPECT_EQ(host.Dialog().GetGridControl(CDachQuerDlg::IDC_SPACING), &page.m_Grid03);
  EXPECT_EQ(host.Dialog().GetButtonControl(CDachQuerDlg::IDC_REINFORCEMENT),
            page.GetDlgItem(CDachQuerDlg::IDC_REINFORCEMENT));

  using Grid = CDachQuerZusGrid01;
  int dialogs = 0;
  {
    auto scope = host.Answer([&](CDialog& d) -> INT_PTR {
      ++dialogs;
      if (auto* timber = dynamic_cast<CDachQuerZusHolzDlg*>(&d)) {
        CDachQuerZusHolzGrid01& grid = timber->Grid();
        EditCell(grid, 1, 1, "10");
        EditCell(grid, 2, 1, "10");
        EditCell(grid, 3, 1, "24");
        int c24 = -1;
        for (INT_PTR i = 0; i < grid.m_Materials.GetSize(); ++i)
          if (grid.m_Materials[i] == "C24")
            c24 = static_cast<int>(i);
        EXPECT_GE(c24, 0);
        EXPECT_TRUE(ChooseCellCombo(grid, 4, 1, c24));
        EXPECT_TRUE(ClickControl(d, IDOK));
        return IDCANCEL;
      }
      auto& list = dynamic_cast<CDachQuerZusDlg&>(d);
      Grid& grid = list.Grid();
      EXPECT_TRUE(ChooseCellCombo(grid, 1, Grid::colMember, 0));
      EXPECT_EQ(grid.GetComboText(1, Grid::colMember), "Sparren links");
      EditCell(grid, 1, Grid::colStart, "1");
      EditCell(grid, 1, Grid::colLength, "2");
      EXPECT_TRUE(ChooseCellCombo(grid, 1, Grid::colKind, 2));
      EXPECT_TRUE(ClickCell(grid, 1, Grid::colEdit));
      EXPECT_EQ(grid.GetItemText(1, Grid::colDescription), "z=24.00cm, b=10.00, d=10.00, Holz=C24");
      EXPECT_TRUE(ClickControl(d, IDOK));
      return IDCANCEL;
    });
    ASSERT_TRUE(ClickControl(page, CDachQuerDlg::IDC_REINFORCEMENT));
  }
  EXPECT_EQ(dialogs, 2);
  ASSERT_EQ(host.Data().m_Quer.zusatz.size(), 1u);

  ASSERT_EQ(host.SaveAndCalculate(), 0) << host.CalculationErrors();
  const std::string report = host.ReportText();
  for (const char* line : {"Der Sparrenabstand beträgt  0.90 m", "b/d=10/24 | 240 | 960 | 11520", "Querschnittsverstärkungen",
                           "z=24.00cm, b=10.00, d=10.00, Holz=C24"})
    EXPECT_TRUE(Contains(report, line)) << line;
  // both rafters carry the new section
  const size_t first = report.find("b/d=10/24 | 240 | 960 | 11520");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(report.find("b/d=10/24 | 240 | 960 | 11520", first + 1), std::string::npos);

  const int saved = host.SavedDocument();
  ASSERT_NE(saved, 0);
  const int quer = TRELM_GetHandleByPath(saved, "input\\quer");
  ASSERT_NE(quer, 0);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(quer, "ld"), 24.0);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(quer, "rd"), 24.0);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(quer, "e"), 0.9);
  const int zus = TRELM_FindFirstChild(quer, "querZus");
  ASSERT_NE(zus, 0);
  EXPECT_EQ(TRELM_FindNextChild(zus, "querZus"), 0);
  EXPECT_EQ(TRELM_GetInt(zus, "art"), 2);
  EXPECT_STREQ(TRELM_GetString(zus, "fazit"), "z=24.00cm, b=10.00, d=10.00, Holz=C24");
}

// The shipped rafter roof (rafters 10/22, symmetric) in the connection-detail mode with the check
// of entered connections, no point chosen and no notch: the foot points are chosen on the
// single-points tab and detailed with a notch of 3 cm, which the section of both rafters takes.
//
// By hand, the notched rafter: residual depth 22 - 3 = 19 cm,
//   A = 10 · 19 = 190 cm², W_y = 10 · 19² / 6 = 601.7 cm³, I_y = 10 · 19³ / 12 = 5715.8 cm⁴,
// printed cut to whole numbers like the other rows of the section table.
TEST(RoofDialogWalk, FootPointDetailReachesTheReport)
{
  RoofDialogHost host("sparrendach.vkx");
  ASSERT_TRUE(host.Open());
  host.PrepareConnectionDetailMode();
  CDachData& d = host.Data();
  ASSERT_EQ(d.GetSymmetry(), 1);
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_EIPU));

  CDachEipuGrid07& points = host.Eipu().m_Grid07;
  ASSERT_TRUE(points.IsRowVisible(6));
  ASSERT_TRUE(ClickCell(points, 6, 1));
  EXPECT_EQ(d.m_Eipu.fuss.fuss_chk, 1);
  {
    int opened = 0;
    auto scope = host.Answer([&opened](CDialog& dlg) -> INT_PTR {
      auto& detail = dynamic_cast<CDachEipuDlg2&>(dlg);
      ++opened;
      CDachEipuGrid1& members = detail.MemberGrid();
      const int notch = members.RowOf(4);
      EXPECT_EQ(members.GetItemText(notch, 0), "Ausklinkung");
      EditCell(members, notch, 1, "3");
      EXPECT_TRUE(ClickControl(dlg, IDOK));
      return IDABORT;
    });
    ASSERT_TRUE(ClickCell(points, 6, 2));
    EXPECT_EQ(opened, 1);
  }

  ASSERT_EQ(host.SaveAndCalculate(), 0) << host.CalculationErrors();
  const int saved = host.SavedDocument();
  ASSERT_NE(saved, 0);
  const int eipu = TRELM_GetHandleByPath(saved, "input\\eipu");
  ASSERT_NE(eipu, 0);
  EXPECT_EQ(TRELM_GetInt(eipu, "fuss_chk"), 1);
  EXPECT_EQ(TRELM_GetInt(eipu, "fuss_edit0"), 1);
  EXPECT_EQ(TRELM_GetInt(eipu, "fuss_edit1"), 1);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(eipu, "fuss_tv0"), 3.0);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(eipu, "fuss_tv1"), 3.0);
  for (const char* purlin : {"fuss_PfetteL", "fuss_PfetteR"}) {
    const int h = TRELM_FindFirstChild(eipu, purlin);
    ASSERT_NE(h, 0) << purlin;
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(h, "b"), 14.0) << purlin;
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(h, "h"), 14.0) << purlin;
  }
  EXPECT_DOUBLE_EQ(TRELM_GetDoubleByPath(saved, "input\\quer", "t", -1.0), 3.0);
  const std::string report = host.ReportText();
  std::size_t n = 0;
  for (std::size_t at = report.find("b/d=10/22,  Aufklauung= 3.0 | 190 | 601 | 5715"); at != std::string::npos;
       at = report.find("b/d=10/22,  Aufklauung= 3.0 | 190 | 601 | 5715", at + 1))
    ++n;
  EXPECT_EQ(n, 2u) << report;
}

// The shipped rafter roof (l = 5 m, h = 2.88675 m, α = 30°, e = 0.80 m, g = 0.75 kN/m² of roof
// surface) with its preview beside it: a point load P = 2.0 kN on the left rafter at x = 2.5 m,
// entered in the additional-loads dialog on the member itself, permanent.
//
// By hand, three-hinged frame of span 2 × 5 m and rise 2.88675 m, the point load alone:
//   vertical reactions: left 2.0·7.5/10 = 1.5 kN, right 2.0·2.5/10 = 0.5 kN
//   thrust from the right half about the ridge: H = 0.5·5 / 2.88675 = 0.86603 kN
//   per metre of roof (÷ e = 0.8): 1.875, 0.625 and 1.08253 kN/m
// the dead load alone: Av = (0.75 / cos 30°)·5 = 4.33013 kN/m, H = 0.86603·5² / (2·2.88675) = 3.75 kN/m
// together: left Av = 4.33013 + 1.875 = 6.20513 ("6.21"), right 4.33013 + 0.625 = 4.95513 ("4.96"),
// H = 3.75 + 1.08253 = 4.83253 kN/m ("-4.83" pointing inwards) at both feet.
TEST(RoofDialogWalk, PreviewAndAdditionalLoadReachTheReport)
{
  RoofDialogHost host("sparrendach.vkx");
  // the report page calculates in the current folder: this walk's own
  struct Cwd
  {
    std::filesystem::path previous = std::filesystem::current_path();
    ~Cwd() { std::filesystem::current_path(previous); }
  } cwd;
  std::filesystem::current_path(host.Folder().Path());
  ASSERT_TRUE(host.Open());
  CDachPreviewDlg* preview = host.OpenPreview();
  ASSERT_NE(preview, nullptr);
  CPlavox2D& sketch = preview->m_Page2D.m_Control;
  ASSERT_EQ(preview->GetCurrentPage(), CDachPreviewDlg::PAGE_2D);
  ASSERT_TRUE(HasObject(sketch, 0x1000));

  // the dead load in the preview leads to its cell on the loads tab
  ASSERT_TRUE(ClickSketchObject(sketch, 0x1000));
  COstrelTabCtrl& tabs = host.Dialog().m_TabCtrl;
  EXPECT_EQ(tabs.FindPageByTabIndex(tabs.GetCurSel()), CDachDlg::PAGE_LAST);
  CDachLastGrid01& roofLoads = host.Dialog().m_LastDlg.m_Grid01;
  EXPECT_EQ(roofLoads.GetFocusRow(), 1);
  EXPECT_EQ(roofLoads.GetFocusColumn(), 3);

  {
    auto scope = host.Answer([](CDialog& d) -> INT_PTR {
      auto& dlg = dynamic_cast<CDachLastZusatzDlg&>(d);
      using G = CDachLastZusatzGrid01;
      G& grid = dlg.Grid();
      const int row = grid.GetRowCount() - 1;
      EXPECT_TRUE(ChooseCellCombo(grid, row, G::colMember, 0));  // "Sparren links"
      EXPECT_TRUE(ChooseCellCombo(grid, row, G::colKind, 2));    // "Einzellast"
      EXPECT_TRUE(ChooseCellCombo(grid, row, G::colDirection, 0));  // "vertikal"
      EXPECT_TRUE(ChooseCellCombo(grid, row, G::colReference, 1));  // "bezug auf Bauteil"
      EXPECT_TRUE(ChooseCellCombo(grid, row, G::colAction, 0));     // "ständige Last"
      EditCell(grid, row, G::colXa, "2.5");
      EditCell(grid, row, G::colQa, "2");
      EXPECT_EQ(grid.GetComboText(row, G::colKind), "Einzellast");
      EXPECT_TRUE(ClickControl(d, IDOK));
      return IDABORT;
    });
    ASSERT_TRUE(ClickControl(host.Dialog().m_LastDlg, CDachLastDlg::IDC_ADDITIONAL));
  }
  ASSERT_EQ(host.Data().m_Last.zusatz.size(), 1u);
  EXPECT_TRUE(HasObject(sketch, 0x2001));

  // the report page shows the calculated report
  CRect rc;
  preview->m_TabCtrl.GetItemRect(CDachPreviewDlg::PAGE_REPORT, &rc);
  ASSERT_TRUE(AfxSimulateClick(&preview->m_TabCtrl, rc.CenterPoint()));
  EXPECT_EQ(preview->GetCurrentPage(), CDachPreviewDlg::PAGE_REPORT);
  const std::string shown = PlainRtf(GetRichEditRtf(preview->m_PageRTF.m_Control.m_hWnd));
  EXPECT_TRUE(Contains(shown, "6.21")) << shown.substr(0, 2000);

  // Calculated; with the point load on its own the left rafter no longer keeps its deflection
  // limit, so brevanix says so with status 3 (calculated, a check not met).
  const int status = host.SaveAndCalculate();
  const std::string report = host.ReportText();
  EXPECT_EQ(status, 3) << host.CalculationErrors();
  EXPECT_TRUE(Contains(report, "nicht erfüllt: Ausnutzung > 1"));
  EXPECT_TRUE(Contains(report, "System"));
  EXPECT_TRUE(Contains(report, "ständige Lasten | -4.83 | -4.83 | 6.21 | 6.21"));
  EXPECT_TRUE(Contains(report, "ständige Lasten | -4.83 | -4.83 | 4.96 | 4.96"));
  const int last = TRELM_GetHandleByPath(host.SavedDocument(), "input\\last");
  int count = 0;
  for (int h = last ? TRELM_FindFirstChild(last, "zusatzLast") : 0; h; h = TRELM_FindNextChild(h, "zusatzLast")) {
    ++count;
    EXPECT_EQ(TRELM_GetInt(h, "art"), 2);
    EXPECT_EQ(TRELM_GetInt(h, "richtg"), 0);
    EXPECT_EQ(TRELM_GetInt(h, "lastbreite"), 1);
    EXPECT_EQ(TRELM_GetInt(h, "einwArt"), 0);
    CDouble xa, qa;
    xa.ReadFromStore(h, "xa");
    qa.ReadFromStore(h, "qa");
    EXPECT_DOUBLE_EQ(xa.GetValue(), 2.5);
    EXPECT_DOUBLE_EQ(qa.GetValue(), 2.0);
  }
  EXPECT_EQ(count, 1);
}

// ---- The detail dialog keeps what it does not know

namespace {

// Opens the single point of a grid row with "bearbeiten" and lets the work run on the dialog
// before OK; how often the dialog opened.
int EditPoint(RoofDialogHost& host, int nRow, const std::function<void(CDachEipuDlg2&)>& work)
{
  int opened = 0;
  auto scope = host.Answer([&](CDialog& dlg) -> INT_PTR {
    ++opened;
    work(dynamic_cast<CDachEipuDlg2&>(dlg));
    EXPECT_TRUE(ClickControl(dlg, IDOK));
    return IDABORT;
  });
  EXPECT_TRUE(ClickCell(host.Eipu().m_Grid07, nRow, 2));
  return opened;
}

std::vector<std::string> ComboItems(COstrelGridCtrl& grid, int nRow)
{
  CStringArray items;
  grid.GetComboItems(nRow, 1, items);
  std::vector<std::string> out;
  for (INT_PTR i = 0; i < items.GetSize(); ++i)
    out.emplace_back(static_cast<LPCTSTR>(items[i]));
  return out;
}

std::vector<std::string> PlausibilityTexts(CDachData& d)
{
  CPlauCtrlV2 plau;
  d.CheckPlausibility(plau, 0);
  std::vector<std::string> out;
  for (int i = 0; i < plau.GetMessageCount(); ++i)
    out.emplace_back(static_cast<LPCTSTR>(plau.GetMessage(i).strText));
  return out;
}

bool HasText(const std::vector<std::string>& texts, const std::string& text)
{
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

}  // namespace

// The shipped purlin roof (timber "C24") in the connection-detail mode: the ridge chosen anew and
// opened with "bearbeiten", OK with no change. The never-edited ridge takes the purlin of its
// defaults (20/24) in the roof's own timber, which the dialog shows and keeps.
TEST(RoofDialogWalk, RidgePurlinKeepsItsMaterialThroughTheDetailDialog)
{
  RoofDialogHost host("pfettendach.vkx");
  ASSERT_TRUE(host.Open());
  host.PrepareConnectionDetailMode();
  CDachData& d = host.Data();
  ASSERT_EQ(d.m_strModuleName, "H2");
  ASSERT_EQ(d.m_Quer.material, "C24");
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_EIPU));
  CDachEipuGrid07& points = host.Eipu().m_Grid07;
  ASSERT_TRUE(ClickCell(points, 1, 1));  // "Firstpunkt"
  ASSERT_EQ(d.m_Eipu.first.first_chk, 1);
  CBauteil& purlin = d.m_Eipu.first.bauteil[DACH_FIRST_PFETTE];

  std::string shown;
  EXPECT_EQ(EditPoint(host, 1, [&](CDachEipuDlg2& dlg) {
              CDachEipuGrid1& g = dlg.MemberGrid();
              shown = static_cast<LPCTSTR>(g.GetComboText(g.RowOf(3), 1));
            }),
            1);
  EXPECT_EQ(shown, "C24");
  EXPECT_EQ(purlin.Mat, "C24");
  EXPECT_DOUBLE_EQ(purlin.b.GetValue(), 20.0);
  EXPECT_EQ(d.m_Eipu.first.first_edit, 1);

  // A name the catalogue lacks (a hand-edited document) with its stored values: the dialog shows
  // it as one more entry and keeps it, the strengths stay, and the roof's check names it.
  purlin.Mat = "XY 99";
  purlin.ZulBieg = 24.0;
  purlin.rho = 350.0;
  std::vector<std::string> items;
  EXPECT_EQ(EditPoint(host, 1, [&](CDachEipuDlg2& dlg) {
              CDachEipuGrid1& g = dlg.MemberGrid();
              items = ComboItems(g, g.RowOf(3));
              shown = static_cast<LPCTSTR>(g.GetComboText(g.RowOf(3), 1));
            }),
            1);
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.back(), "XY 99");
  EXPECT_TRUE(HasText(items, "C24"));
  EXPECT_EQ(shown, "XY 99");
  EXPECT_EQ(purlin.Mat, "XY 99");
  EXPECT_DOUBLE_EQ(purlin.ZulBieg, 24.0);
  EXPECT_DOUBLE_EQ(purlin.rho, 350.0);
  const std::vector<std::string> texts = PlausibilityTexts(d);
  EXPECT_TRUE(HasText(texts, "Firstpunkt: Das Material 'XY 99' der Pfette ist im Materialkatalog nicht vorhanden."))
      << ::testing::PrintToString(texts);
}

// The foot point of the shipped rafter roof: toggling "Ausführung mit Bolzen" keeps the timber
// purlin's material, a name of the catalogue or not.
TEST(RoofDialogWalk, CleatToggleKeepsTheFootPurlinsMaterial)
{
  RoofDialogHost host("sparrendach.vkx");
  ASSERT_TRUE(host.Open());
  host.PrepareConnectionDetailMode();
  CDachData& d = host.Data();
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_EIPU));
  ASSERT_TRUE(ClickCell(host.Eipu().m_Grid07, 6, 1));
  CBauteil& purlin = d.m_Eipu.fuss.bauteil[DACH_PFETTE_L];
  for (const char* material : {"C30", "XY 99"}) {
    SCOPED_TRACE(material);
    purlin.Kat = 0;
    purlin.Mat = material;
    d.m_Eipu.fuss.fuss_edit0 = 1;  // edited before: no defaults
    d.m_Eipu.fuss.FusspktTyp = 0;
    EXPECT_EQ(EditPoint(host, 6, [](CDachEipuDlg2& dlg) {
                CDachEipuGrid1& g = dlg.MemberGrid();
                ASSERT_GE(g.RowOf(0), 0);
                EXPECT_TRUE(ClickCell(g, g.RowOf(0), 1));  // "Ausführung mit Bolzen"
              }),
              1);
    EXPECT_EQ(d.m_Eipu.fuss.FusspktTyp, 1);
    EXPECT_EQ(purlin.Mat, material);
  }
}

// The shipped purlin roof in the extended single-point mode, chosen on the control-values tab: its
// ridge opened with "bearbeiten" and closed with OK, no change made, three times. The document
// after each OK is the document before the first opening, the notch depth of the cross-section tab
// (3 cm, the feet's birdsmouth) among it.
TEST(RoofDialogWalk, RidgeDialogOfThePurlinRoofClosedWithoutAChangeLeavesTheDocument)
{
  RoofDialogHost host("pfettendach.vkx");
  ASSERT_TRUE(host.Open());
  CDachData& d = host.Data();
  ASSERT_TRUE(d.m_Steu.eipu);
  ASSERT_DOUBLE_EQ(d.m_Quer.t.GetValue(), 3.0);
  ASSERT_DOUBLE_EQ(d.m_Eipu.zwischen.zwischen_tv_l.GetValue(), 2.0);
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_STEU));
  ASSERT_TRUE(ClickControl(host.Steu(), CDachSteuDlg::IDC_EIPU_EXTENDED));
  ASSERT_FALSE(d.m_Steu.eipu);
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_EIPU));
  const std::vector<std::string> before = host.DocumentState();
  ASSERT_FALSE(before.empty());
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE(opening);
    EXPECT_EQ(EditPoint(host, 1, [](CDachEipuDlg2&) {}), 1);
    EXPECT_DOUBLE_EQ(d.m_Quer.t.GetValue(), 3.0);
    EXPECT_EQ(host.Dialog().m_QuerDlg.m_Grid03.GetItemText(2, 2), "3.0 cm");
    const std::vector<std::string> changed = RoofDialogHost::StateDifferences(before, host.DocumentState());
    std::string listed;
    for (const std::string& line : changed)
      listed += line + "\n";
    EXPECT_TRUE(changed.empty()) << listed;
  }
  // a notch changed in the dialog still sets the cross-section's notch depth: the ridge purlin
  // notched 4 cm, deeper than the feet's 3 cm birdsmouth
  EXPECT_EQ(EditPoint(host, 1, [](CDachEipuDlg2& dlg) {
              CDachEipuGrid1& members = dlg.MemberGrid();
              EditCell(members, members.RowOf(4), 1, "4");
            }),
            1);
  EXPECT_DOUBLE_EQ(d.m_Eipu.first.first_tvl.GetValue(), 4.0);
  EXPECT_DOUBLE_EQ(d.m_Quer.t.GetValue(), 4.0);
}

// The shipped purlin roof, calculated with its single points in the simple mode: its ridge opened
// in the detail mode and closed with OK, then calculated again, gives the same report as before
// the dialog, twice over.
TEST(RoofDialogWalk, PurlinRoofReportIsTheSameAfterItsRidgeDialog)
{
  RoofDialogHost host("pfettendach.vkx");
  ASSERT_TRUE(host.Open());
  CDachData& d = host.Data();
  const bool simple = d.m_Steu.eipu;
  auto ridgeDialog = [&] {
    d.m_Steu.eipu = false;
    host.Dialog().UpdateAllTabs(FALSE);
    ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_EIPU));
    ASSERT_EQ(d.m_Eipu.first.first_chk, 1);
    EXPECT_EQ(EditPoint(host, 1, [](CDachEipuDlg2&) {}), 1);
    ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_STEU));
    d.m_Steu.eipu = simple;
    host.Dialog().UpdateAllTabs(FALSE);
  };
  int status = host.SaveAndCalculate();
  ASSERT_TRUE(status == 0 || status == 3) << status << " " << host.CalculationErrors();
  const std::string before = host.ReportText();
  ASSERT_FALSE(before.empty());
  const CString material = d.m_Eipu.first.bauteil[DACH_FIRST_PFETTE].Mat;
  EXPECT_EQ(material, "C24");

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ridgeDialog();
    // the notch depth the document holds, the feet's birdsmouth
    EXPECT_DOUBLE_EQ(d.m_Quer.t.GetValue(), 3.0);
    EXPECT_EQ(d.m_Eipu.first.bauteil[DACH_FIRST_PFETTE].Mat, material);
    status = host.SaveAndCalculate();
    ASSERT_TRUE(status == 0 || status == 3) << status << " " << host.CalculationErrors();
    const std::string after = host.ReportText();
    const std::size_t at = static_cast<std::size_t>(
        std::mismatch(after.begin(), after.end(), before.begin(), before.end()).first - after.begin());
    EXPECT_TRUE(after == before) << "the reports differ from character " << at << ": "
                                 << after.substr(at > 200 ? at - 200 : 0, 400);
  }
}

// The detail dialog of a steel ridge purlin opens and closes when the profile catalogue gives no
// series: empty profile lists, nothing read beyond them.
TEST(RoofDialogWalk, DetailDialogOpensWithAnEmptyProfileCatalogue)
{
  RoofDialogHost host("pfettendach.vkx");
  ASSERT_TRUE(host.Open());
  host.PrepareConnectionDetailMode();
  CDachData& d = host.Data();
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_EIPU));
  ASSERT_TRUE(ClickCell(host.Eipu().m_Grid07, 1, 1));
  CStdProfile& profiles = GetProfileCatalogue();
  struct Catalogues
  {
    CStdProfile& p;
    CString standard = p.GetStandardCataloguePath(), user = p.GetUserCataloguePath();
    ~Catalogues() { p.UseCatalogueFiles(standard, user); }
  } kept{profiles};
  const std::string none = (std::filesystem::path(host.Folder().Path()) / "keine").string();
  profiles.UseCatalogueFiles((none + "/profil.qzw").c_str(), (none + "/userProfil.qzw").c_str());
  CStringArray series;
  ASSERT_EQ(profiles.GetSeriesNamesOfType(series, 0, FALSE), 0);
  d.m_Eipu.first.bauteil[DACH_FIRST_PFETTE].Kat = 1;
  d.m_Eipu.first.first_edit = 1;
  std::vector<std::string> shown;
  EXPECT_EQ(EditPoint(host, 1, [&](CDachEipuDlg2& dlg) {
              CDachEipuGrid1& g = dlg.MemberGrid();
              ASSERT_GE(g.RowOf(7), 0);
              EXPECT_TRUE(g.IsRowVisible(g.RowOf(7)));
              shown = ComboItems(g, g.RowOf(7));
            }),
            1);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(d.m_Eipu.first.bauteil[DACH_FIRST_PFETTE].Pfami, "");
}

// The shipped purlin roof in the extended single-point mode with its ridge purlin made of steel
// and no profile chosen (a document of an older version or one written by hand), the left anchor
// designed and the right one not: the ridge dialog says once what is missing, and OK leaves the
// anchors' design as the user set it. With a profile chosen in the dialog the anchors' types are
// there to choose, and OK keeps the profile with the anchors' design.
TEST(RoofDialogWalk, SteelRidgePurlinWithoutAProfileSaysSoOnceAndKeepsTheAnchorsDesign)
{
  RoofDialogHost host("pfettendach.vkx");
  ASSERT_TRUE(host.Open());
  CDachData& d = host.Data();
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_STEU));
  ASSERT_TRUE(ClickControl(host.Steu(), CDachSteuDlg::IDC_EIPU_EXTENDED));
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_EIPU));
  DACH_EipuFirstType& ridge = d.m_Eipu.first;
  CBauteil& purlin = ridge.bauteil[DACH_FIRST_PFETTE];
  // the purlin made of steel in the dialog, as a user makes it; then its profile taken away, as a
  // document read without one gives it
  EXPECT_EQ(EditPoint(host, 1, [](CDachEipuDlg2& dlg) {
              CDachEipuGrid1& members = dlg.MemberGrid();
              const std::vector<std::string> made = ComboItems(members, members.RowOf(6));
              const auto steel = std::find(made.begin(), made.end(), "Stahl");
              ASSERT_NE(steel, made.end());
              EXPECT_TRUE(ChooseCellCombo(members, members.RowOf(6), 1, static_cast<int>(steel - made.begin())));
            }),
            1);
  ASSERT_EQ(purlin.Kat, 1);
  ASSERT_FALSE(purlin.PName.IsEmpty());
  purlin.Pfami.Empty();
  purlin.PName.Empty();
  purlin.LoadSteelSection();
  ridge.verankerung[0].SetCalculate(true);
  ridge.verankerung[1].SetCalculate(false);
  const std::vector<std::string> before = host.DocumentState();
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    std::vector<std::string> texts;
    {
      MessageBoxRecorder boxes;
      EXPECT_EQ(EditPoint(host, 1, [](CDachEipuDlg2&) {}), 1);
      texts = boxes.Texts();
    }
    EXPECT_EQ(texts, std::vector<std::string>{"Für die Stahlpfette ist kein Profil gewählt: ohne Profil kann kein "
                                              "Verbinder der Verankerung gewählt werden."});
    EXPECT_TRUE(ridge.verankerung[0].GetCalculateFlag());
    EXPECT_FALSE(ridge.verankerung[1].GetCalculateFlag());
    EXPECT_EQ(RoofDialogHost::StateDifferences(before, host.DocumentState()), std::vector<std::string>{});
  }

  // a profile chosen in the dialog: the purlin takes it with its section, IPE 600 of
  // h = 600 mm and b = 220 mm, and nothing more is said of a missing profile
  std::vector<std::string> texts;
  {
    MessageBoxRecorder boxes;
    EXPECT_EQ(EditPoint(host, 1, [](CDachEipuDlg2& dlg) {
                CDachEipuGrid1& members = dlg.MemberGrid();
                ASSERT_TRUE(members.IsRowVisible(members.RowOf(8)));
                EXPECT_EQ(members.GetItemText(members.RowOf(8), 1), "");
                const std::vector<std::string> profiles = ComboItems(members, members.RowOf(8));
                const auto ipe = std::find(profiles.begin(), profiles.end(), "IPE 600");
                ASSERT_NE(ipe, profiles.end());
                EXPECT_TRUE(ChooseCellCombo(members, members.RowOf(8), 1, static_cast<int>(ipe - profiles.begin())));
              }),
              1);
    texts = boxes.Texts();
  }
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(std::count(texts.begin(), texts.end(), texts.front()), 1) << ::testing::PrintToString(texts);
  EXPECT_EQ(purlin.PName, "IPE 600");
  EXPECT_DOUBLE_EQ(purlin.h.GetValue(), 60.0);
  EXPECT_DOUBLE_EQ(purlin.b.GetValue(), 22.0);
  EXPECT_FALSE(ridge.verankerung[1].GetCalculateFlag());
}

// ---- The results page

// The shipped rafter roof: the results tab calculates, and the page shows the results tree the
// model read back, each table under its path and code.
TEST(RoofDialogWalk, ResultsPageShowsTheCalculatedResultsTree)
{
  RoofDialogHost host("sparrendach.vkx");
  struct Cwd
  {
    std::filesystem::path previous = std::filesystem::current_path();
    ~Cwd() { std::filesystem::current_path(previous); }
  } cwd;
  std::filesystem::current_path(host.Folder().Path());
  ASSERT_TRUE(host.Open());
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_RESULTS));
  const CDachData& d = host.Data();
  const ResultTableList& shown = host.Dialog().m_ResultTables;
  ASSERT_EQ(d.m_Result.tables.size(), 413u);
  ASSERT_EQ(shown.tables.size(), d.m_Result.tables.size());
  for (std::size_t i = 0; i < shown.tables.size(); ++i) {
    EXPECT_EQ(shown.tables[i].nId, d.m_Result.tables[i].nCode);
    EXPECT_EQ(shown.tables[i].strName, d.m_Result.tables[i].strPath);
  }
  CResultsTree& tree = host.Dialog().m_ResultsDlg.m_Tree;
  EXPECT_GE(tree.GetCount(), 3);
  bool stateLines = false;
  for (int i = 0; i < tree.GetCount(); ++i)
    stateLines = stateLines || tree.GetItem(i).text == "Zustandslinien";
  EXPECT_TRUE(stateLines);
}

// The host switches between two positions whose remembered page is the results page: the shipped
// rafter roof (413 result tables) and the single rafter (151). After every switch the page shows
// the tables of the position in hand, never those of the one before.
TEST(RoofDialogWalk, ResultsPageShowsThePositionInHandWhenTheHostSwitches)
{
  RoofDialogHost host("sparrendach.vkx");
  struct Cwd
  {
    std::filesystem::path previous = std::filesystem::current_path();
    ~Cwd() { std::filesystem::current_path(previous); }
  } cwd;
  std::filesystem::current_path(host.Folder().Path());
  ASSERT_TRUE(host.Open());
  const std::filesystem::path second = std::filesystem::path(host.Folder().Path()) / "einzelsparren.vkx";
  std::filesystem::copy_file(std::filesystem::path(OSTREL_SOURCE_ROOT) / "examples" / "einzelsparren.vkx", second);
  struct Doc
  {
    int h;
    ~Doc() { TRELM_CloseDoc(h); }
  } single{TRELM_OpenDoc(second.c_str())};
  ASSERT_NE(single.h, 0);

  CDachDlg& dlg = host.Dialog();
  const CDachData& d = host.Data();
  auto setData = [&](int hDoc) { return SendCall("SetData", {{"CWnd*", AddressOf(&dlg)}, {"int", hDoc}}); };
  auto getData = [&](int hDoc) { return SendCall("GetData", {{"CWnd*", AddressOf(&dlg)}, {"int", hDoc}}); };
  struct Shown
  {
    std::vector<int> codes;
    int treeItems;
    std::size_t rows;
  };
  // what the page shows: the codes of its tables, its tree and the rows of the selected table
  auto shown = [&] {
    Shown s{{}, dlg.m_ResultsDlg.m_Tree.GetCount(), dlg.m_ResultsDlg.m_List.rows.size()};
    for (const ResultTable& t : dlg.m_ResultTables.tables)
      s.codes.push_back(t.nId);
    return s;
  };
  auto modelCodes = [&] {
    std::vector<int> codes;
    for (const DACH_ResultType::ResultTable& t : d.m_Result.tables)
      codes.push_back(t.nCode);
    return codes;
  };

  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_RESULTS));
  ASSERT_EQ(d.m_Result.tables.size(), 413u);
  const Shown roof = shown();
  ASSERT_EQ(roof.codes, modelCodes());
  ASSERT_GT(roof.treeItems, 3);
  ASSERT_EQ(getData(host.Document()), 1);

  // the single rafter starts on the system page; its results tab calculates it
  ASSERT_EQ(setData(single.h), 1);
  EXPECT_EQ(dlg.m_TabCtrl.GetCurrentPageId(), CDachDlg::PAGE_SYST);
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_RESULTS));
  ASSERT_EQ(d.m_Result.tables.size(), 151u);
  const Shown rafter = shown();
  ASSERT_EQ(rafter.codes, modelCodes());
  ASSERT_NE(rafter.treeItems, roof.treeItems);
  ASSERT_EQ(getData(single.h), 1);

  // back and forth with the results page open: each position's own tables
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(setData(host.Document()), 1);
    EXPECT_EQ(dlg.m_TabCtrl.GetCurrentPageId(), CDachDlg::PAGE_RESULTS);
    EXPECT_EQ(d.m_Result.tables.size(), 413u);
    Shown now = shown();
    EXPECT_EQ(now.codes, roof.codes);
    EXPECT_EQ(now.treeItems, roof.treeItems);
    EXPECT_EQ(now.rows, roof.rows);
    ASSERT_EQ(getData(host.Document()), 1);

    ASSERT_EQ(setData(single.h), 1);
    EXPECT_EQ(dlg.m_TabCtrl.GetCurrentPageId(), CDachDlg::PAGE_RESULTS);
    EXPECT_EQ(d.m_Result.tables.size(), 151u);
    now = shown();
    EXPECT_EQ(now.codes, rafter.codes);
    EXPECT_EQ(now.treeItems, rafter.treeItems);
    EXPECT_EQ(now.rows, rafter.rows);
    ASSERT_EQ(getData(single.h), 1);
  }
  ASSERT_EQ(setData(host.Document()), 1);
}

// ---- The variable-definition grid's buttons

// A picture row's "Datei wählen" opens the file dialog in the installation's picture folder and
// takes the chosen file; a sketch row's "Erstellen" runs the sketch program and takes its
// "xxxx.emf"; a taken-over value's "Auswahl" opens the value import.
TEST(RoofDialogWalk, VariableGridButtonsOpenTheirDialogs)
{
  RoofDialogHost host("sparrendach.vkx");
  ASSERT_TRUE(host.Open());
  CDachData& d = host.Data();
  d.m_VarDef.SetEntry(0, std::make_unique<CVarDef::CVarDefPicture>());
  d.m_VarDef.SetEntry(1, std::make_unique<CVarDef::CVarDefSkizze>());
  d.m_VarDef.SetEntry(2, std::make_unique<CVarDef::CVarDefImpVal>());
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_VARDEF));
  CVarDefGrid& grid = host.Dialog().m_VarDefDlg.m_Grid;
  grid.ExchangeData(0);
  ASSERT_EQ(grid.GetRowCount(), 5);

  const std::filesystem::path folder = host.Folder().Path();
  const std::filesystem::path picture = folder / "bild.emf";
  {
    std::ofstream out(picture, std::ios::binary);
    out << "EMF-Bild";
  }
  const std::filesystem::path start = std::filesystem::current_path();
  std::vector<std::string> dialogs;
  {
    auto scope = host.Answer([&](CDialog& dlg) -> INT_PTR {
      if (auto* files = dynamic_cast<CFileDialog*>(&dlg)) {
        dialogs.push_back("file " + std::string(static_cast<LPCTSTR>(files->GetInitialFolder())));
        EXPECT_EQ(files->GetDefaultExtension(), "*.emf");
        EXPECT_TRUE(files->ChooseFile(picture.c_str()));
        return IDOK;
      }
      if (dynamic_cast<CDlgImportVal*>(&dlg)) {
        dialogs.push_back("import");
        return IDCANCEL;
      }
      dialogs.push_back("other");
      return IDCANCEL;
    });
    ASSERT_TRUE(ClickCell(grid, 1, 2));
    // the sketch program: a stand-in on the path that writes its picture into the current folder
    const std::filesystem::path bin = folder / "bin";
    std::filesystem::create_directories(bin);
    {
      std::ofstream script(bin / "kantrop");
      script << "#!/bin/sh\nprintf 'Skizze' > xxxx.emf\nprintf '{}' > xxxx.rtf\n";
    }
    std::filesystem::permissions(bin / "kantrop", std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
    std::filesystem::current_path(folder);
    ASSERT_TRUE(ClickCell(grid, 2, 2));
    setenv("PATH", path.c_str(), 1);
    ASSERT_TRUE(ClickCell(grid, 3, 5));
  }
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0], "file " + std::string(static_cast<LPCTSTR>(GetInstallRootDir())) + "/Abbildungen");
  EXPECT_EQ(dialogs[1], "import");
  auto* p = dynamic_cast<CVarDef::CVarDefPicture*>(d.m_VarDef.GetEntry(0));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->fileName, "bild.emf");
  EXPECT_EQ(std::string(p->fileBuffer.begin(), p->fileBuffer.end()), "EMF-Bild");
  EXPECT_EQ(grid.GetPlainCellText(1, 1), "bild.emf");
  auto* s = dynamic_cast<CVarDef::CVarDefPicture*>(d.m_VarDef.GetEntry(1));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(std::string(s->fileBuffer.begin(), s->fileBuffer.end()), "Skizze");
  EXPECT_FALSE(std::filesystem::exists(folder / "xxxx.emf"));
  EXPECT_FALSE(std::filesystem::exists(folder / "xxxx.rtf"));
  // the next picture dialog starts where the last picture was chosen
  EXPECT_EQ(std::string(static_cast<LPCTSTR>(CVarDefGrid::PictureFolder())), folder.string());
  std::filesystem::current_path(start);
  CVarDefGrid::PictureFolder() = GetInstallRootDir() + "/Abbildungen";
}

// A sketch row's "Erstellen" in a folder where the user left an old "xxxx.emf" and "xxxx.rtf":
// with the sketch program missing it says so in German and takes nothing; a program that writes
// no sketch leaves the entry as it was; one that writes a sketch gives the entry that sketch. The
// user's two files stay as they were each time, and the current folder is the user's again.
TEST(RoofDialogWalk, SketchRowTakesOnlyTheSketchItsProgramWroteNow)
{
  RoofDialogHost host("sparrendach.vkx");
  ASSERT_TRUE(host.Open());
  CDachData& d = host.Data();
  d.m_VarDef.SetEntry(0, std::make_unique<CVarDef::CVarDefSkizze>());
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_VARDEF));
  CVarDefGrid& grid = host.Dialog().m_VarDefDlg.m_Grid;
  grid.ExchangeData(0);
  auto* entry = dynamic_cast<CVarDef::CVarDefPicture*>(d.m_VarDef.GetEntry(0));
  ASSERT_NE(entry, nullptr);

  const std::filesystem::path folder = host.Folder().Path();
  const std::filesystem::path bin = folder / "bin";
  std::filesystem::create_directories(bin);
  auto write = [](const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
  };
  auto read = [](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  write(folder / "xxxx.emf", "alte Skizze");
  write(folder / "xxxx.rtf", "{alt}");
  struct Kept
  {
    std::filesystem::path cwd = std::filesystem::current_path();
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ~Kept()
    {
      setenv("PATH", path.c_str(), 1);
      std::filesystem::current_path(cwd);
    }
  } kept;
  // only the test's own folder on the path, so that the program is where the test puts it
  setenv("PATH", bin.c_str(), 1);
  std::filesystem::current_path(folder);
  struct Case
  {
    const char* program;  // the stand-in's script, none: the program is missing
    std::vector<std::string> messages;
    std::string taken;
  } cases[] = {
      {nullptr, {"Das Skizzenprogramm 'kantrop.exe' wurde nicht gefunden."}, ""},
      {"#!/bin/sh\nexit 0\n", {}, ""},
      {"#!/bin/sh\nprintf 'neue Skizze' > xxxx.emf\nprintf '{}' > xxxx.rtf\n", {}, "neue Skizze"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program ? c.program : "missing");
    std::filesystem::remove(bin / "kantrop");
    if (c.program) {
      write(bin / "kantrop", c.program);
      std::filesystem::permissions(bin / "kantrop", std::filesystem::perms::owner_all);
    }
    std::vector<std::string> messages;
    {
      MessageBoxRecorder boxes;
      ASSERT_TRUE(ClickCell(grid, 1, 2));
      messages = boxes.Texts();
    }
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(std::string(entry->fileBuffer.begin(), entry->fileBuffer.end()), c.taken);
    EXPECT_EQ(read(folder / "xxxx.emf"), "alte Skizze");
    EXPECT_EQ(read(folder / "xxxx.rtf"), "{alt}");
    EXPECT_EQ(std::filesystem::current_path(), folder);
  }
}

// ---- The 3D camera

// Every shipped roof type: the preview's 3D page looks at the roof from where the report's
// picture does (y up for the rafter and purlin roofs, z up for the hip and valley rafters).
TEST(RoofDialogWalk, PreviewCameraIsTheReportsForEveryRoofType)
{
  for (const char* example : {"sparrendach.vkx", "einzelsparren.vkx", "pfettendach.vkx", "kehlbalkendach_verschieblich.vkx",
                              "kehlbalkendach_unverschieblich.vkx", "gratsparren.vkx", "kehlsparren.vkx"}) {
    SCOPED_TRACE(example);
    RoofDialogHost host(example);
    ASSERT_TRUE(host.Open());
    CDachPreviewDlg* preview = host.OpenPreview();
    ASSERT_NE(preview, nullptr);
    preview->SelectPage(CDachPreviewDlg::PAGE_3D, 1);
    const PlavoxCamera shown = preview->m_Page3D.m_Control.Model().Camera();
    PlavoxCamera report;
    {
      CDachPreviewStandIn standIn(host.Data());
      standIn.SelectPage(CDachPreviewDlg::PAGE_3D, 1);
      report = standIn.Control3D().Model().Camera();
    }
    EXPECT_EQ(shown.up, report.up);
    EXPECT_DOUBLE_EQ(shown.azimuth, report.azimuth);
    EXPECT_DOUBLE_EQ(shown.elevation, report.elevation);
    EXPECT_EQ(shown.up, host.Data().m_Steu.dachtyp <= 4 ? 1 : 2);
    // the report's picture leaves the preview's camera as it was
    EXPECT_EQ(preview->m_Page3D.m_Control.Model().Camera().up, shown.up);
  }
}

// Every shipped roof type: the preview opened and closed four times (a new preview may take the
// place of the one before it) shows the roof type's camera on its 3D page each time.
TEST(RoofDialogWalk, PreviewOpenedAgainKeepsTheRoofTypesCamera)
{
  for (const char* example : {"sparrendach.vkx", "einzelsparren.vkx", "pfettendach.vkx", "kehlbalkendach_verschieblich.vkx",
                              "kehlbalkendach_unverschieblich.vkx", "gratsparren.vkx", "kehlsparren.vkx"}) {
    SCOPED_TRACE(example);
    RoofDialogHost host(example);
    ASSERT_TRUE(host.Open());
    const PlavoxCamera wanted = DachSketchCamera(host.Data().m_Steu.dachtyp);
    for (int opening = 1; opening <= 4; ++opening) {
      SCOPED_TRACE(opening);
      CDachPreviewDlg* preview = host.OpenPreview();
      ASSERT_NE(preview, nullptr);
      preview->SelectPage(CDachPreviewDlg::PAGE_3D, 1);
      const PlavoxCamera shown = preview->m_Page3D.m_Control.Model().Camera();
      EXPECT_EQ(shown.up, wanted.up);
      EXPECT_DOUBLE_EQ(shown.azimuth, wanted.azimuth);
      EXPECT_DOUBLE_EQ(shown.elevation, wanted.elevation);
      // as the host closes it: by the handle (the preview deletes itself with its window)
      ::DestroyWindow(preview->GetSafeHwnd());
      EXPECT_EQ(host.Data().m_p3DControl, nullptr);
    }
  }
}

// ---- The document editor's page of the roof position

// A page of the roof's document editor whose font table lacks Arial and Symbol, with one faulty
// formula (b is no variable): calculated three times, the page is the same after the second and
// third run with one error mark; the formula fixed, no mark is left; the printout shows the
// diameter sign of the reinforcement label in the Symbol font.
//   5 bars of 12 mm: A = 5 · π · (1.2 / 2)² = 5 · 3.1415927 · 0.36 = 5.65487 cm²
TEST(RoofDialogWalk, EditorPageCalculatesToTheSameTextAndPrintsTheDiameterSign)
{
  RoofDialogHost host("sparrendach.vkx");
  ASSERT_TRUE(host.Open());
  CPelagonSubData& data = host.Data().m_PelagonData;
  const std::string header = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}\r\n"
                             "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\r\n\\pard\\f0\\fs20 ";
  auto line = [](const std::string& formula) { return "\\cf2 " + formula + "\\cf1\\par\r\n"; };
  SetPageText(data.m_Pages, header + line("a = 1") + line("c = b + 1") + line("@druckeas(5;12) = #.####") + "}\r\n");
  auto marks = [](const std::string& text) {
    std::size_t n = 0;
    for (std::size_t at = text.find("\\ulwave"); at != std::string::npos; at = text.find("\\ulwave", at + 1))
      ++n;
    return n;
  };
  std::vector<std::string> runs;
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(CalculateDocument(data.m_Pages, kFormulaColour, &data), 1);
    runs.push_back(PageText(data.m_Pages));
  }
  EXPECT_EQ(runs[2], runs[1]);
  EXPECT_EQ(marks(runs[2]), 1u) << runs[2];
  EXPECT_NE(runs[2].find("5.6549[gew\\'e4hlt: 5 \\f"), std::string::npos) << runs[2];
  EXPECT_EQ(runs[2].find("$SYMBOL_D$"), std::string::npos) << runs[2];

  const std::string folder = host.Folder().Path();
  const std::string out = folder + "/Seite.rtf";
  ASSERT_TRUE(ExportDocumentRtf(out.c_str(), 0, 1, "1.0", data.m_Pages));
  std::ifstream in(out, std::ios::binary);
  const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(rtf.find("$SYMBOL_D$"), std::string::npos);
  const std::size_t sign = rtf.find("\\'c6");
  ASSERT_NE(sign, std::string::npos);
  // the font switched to just before the sign is the printout's Symbol
  const std::size_t font = rtf.rfind("\\f", sign);
  ASSERT_NE(font, std::string::npos);
  const std::string number = rtf.substr(font + 2, rtf.find_first_not_of("0123456789", font + 2) - font - 2);
  const std::size_t entry = rtf.find("{\\f" + number + "\\");
  ASSERT_NE(entry, std::string::npos) << number;
  EXPECT_NE(rtf.substr(entry, rtf.find('}', entry) - entry).find(" Symbol;"), std::string::npos)
      << rtf.substr(entry, 60);

  std::string fixed = runs[2];
  const std::size_t at = fixed.find("c = b + 1");
  ASSERT_NE(at, std::string::npos);
  fixed.replace(at, 9, "c = a + 1");
  SetPageText(data.m_Pages, fixed);
  ASSERT_EQ(CalculateDocument(data.m_Pages, kFormulaColour, &data), 1);
  EXPECT_EQ(marks(PageText(data.m_Pages)), 0u) << PageText(data.m_Pages);
}

// ---- Rows typed without their member

// The shipped rafter roof with a load-width row and an additional-load row typed without their
// member: the roof's check reports each as an error, the calculation does not run silently.
TEST(RoofDialogWalk, RowsWithoutAMemberAreErrorsOfTheCheck)
{
  RoofDialogHost host("sparrendach.vkx");
  ASSERT_TRUE(host.Open());
  CDachData& d = host.Data();
  DACH_EinzugType width;
  width.bauteil = 0;
  width.xl.SetValue(1.0);
  d.m_Last.einzug.push_back(width);
  DACH_ZusatzLastType load;
  load.bauteil = 0;
  load.art = 2;
  load.xa.SetValue(1.0);
  load.qa.SetValue(2.0);
  d.m_Last.zusatz.push_back(load);
  const std::vector<std::string> texts = PlausibilityTexts(d);
  EXPECT_TRUE(HasText(texts, "Lasteinzugsbreiten: Zeile 1: kein Bauteil gewählt")) << ::testing::PrintToString(texts);
  EXPECT_TRUE(HasText(texts, "Zusatzlasten: Zeile 1: kein Bauteil gewählt")) << ::testing::PrintToString(texts);
  CPlauCtrlV2 plau;
  EXPECT_FALSE(d.CheckPlausibility(plau, 0));
}
