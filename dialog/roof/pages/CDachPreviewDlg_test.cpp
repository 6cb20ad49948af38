// The roof preview beside the main dialog: its rafter count, the controls by page and roof type,
// the report and results pages, the 3D view, and the events of its sketches.
#include "CDachPreviewDlg.h"

#include "PlavoxControl.h"
#include "RoofDialogHost.h"

#include <winuser_layer.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace roofdlg;

namespace {

// Reads the control's own WS_VISIBLE bit. IsWindowVisible would also depend on the parent windows
// being visible.
bool Shown(CWnd& dlg, UINT nId)
{
  CWnd* w = dlg.GetDlgItem(static_cast<int>(nId));
  return w && (w->GetStyle() & WS_VISIBLE) != 0;
}

// Goes through the mouse, so TCN_SELCHANGE and OnTabSelChange run; SelectPage would bypass both.
bool ClickTab(CDachPreviewDlg& preview, int nPage)
{
  CRect rc;
  preview.m_TabCtrl.GetItemRect(nPage, &rc);
  return AfxSimulateClick(&preview.m_TabCtrl, rc.CenterPoint()) != FALSE;
}

// The selected tab's index is translated to a page number, which can be compared with the PAGE_
// constants of CDachDlg.
int MainPage(RoofDialogHost& host)
{
  COstrelTabCtrl& tabs = host.Dialog().m_TabCtrl;
  return tabs.FindPageByTabIndex(tabs.GetCurSel());
}

class Preview : public ::testing::Test
{
protected:
  // The report page calculates in the current folder: each test in its own.
  void SetUp() override
  {
    // Saved before the first assertion, because TearDown also runs after a failed SetUp and needs
    // a folder to return to.
    m_previous = std::filesystem::current_path();
    std::filesystem::current_path(host.Folder().Path());
    ASSERT_TRUE(host.Open());
    preview = host.OpenPreview();
    ASSERT_NE(preview, nullptr);
  }
  // The test leaves the host's folder here, before the host is destroyed.
  void TearDown() override { std::filesystem::current_path(m_previous); }
  std::filesystem::path m_previous;
  RoofDialogHost host{"sparrendach.vkx"};
  CDachPreviewDlg* preview = nullptr;
};

}  // namespace

TEST_F(Preview, TheRafterCountTakesDigitsOnlyWithinOneToTwenty)
{
  struct Case
  {
    const char* text;
    int expected;
  } cases[] = {{"25", 20}, {"0", 1}, {"3a", 0}, {"", 0}, {"12", 12}};
  for (const Case& c : cases) {
    // 4 is none of the expected results, so a value left alone can be told from one that was
    // stored.
    host.Data().m_Steu.anzsparren3d = 4;
    preview->SetDlgItemText(CDachPreviewDlg::IDC_RAFTERS, c.text);
    preview->UpdateData(TRUE);
    // 0: the value stays
    EXPECT_EQ(host.Data().m_Steu.anzsparren3d, c.expected ? c.expected : 4) << c.text;
  }
}

TEST_F(Preview, RafterCountAndSupportsShowOnTheThreeDPageOfRafterRoofsOnly)
{
  for (int type : {2, 5, 6}) {
    // The type must be set before the page changes, since ShowPage reads it at that moment to show
    // or hide the controls.
    host.Data().m_Steu.dachtyp = type;
    for (int page : {CDachPreviewDlg::PAGE_3D, CDachPreviewDlg::PAGE_2D, CDachPreviewDlg::PAGE_RESULTS}) {
      preview->SelectPage(page, 0);
      const bool expected = page == CDachPreviewDlg::PAGE_3D && type == 2;
      for (UINT id : {CDachPreviewDlg::IDC_RAFTERS_LABEL, CDachPreviewDlg::IDC_RAFTERS,
                      CDachPreviewDlg::IDC_SUPPORTS_LABEL, CDachPreviewDlg::IDC_SUPPORTS})
        EXPECT_EQ(Shown(*preview, id), expected) << type << " " << page << " " << id;
      EXPECT_FALSE(Shown(*preview, CDachPreviewDlg::IDC_EDIT));
    }
    preview->SelectPage(CDachPreviewDlg::PAGE_2D, 0);
  }
}

TEST_F(Preview, TheReportPageStoresEveryInputTabFirstAndShowsTheCalculatedReport)
{
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_LAST));
  // a value in the loads grid that nothing has stored yet
  CDachLastGrid01& loads = host.Dialog().m_LastDlg.m_Grid01;
  CDouble g;
  g.SetValue(1.25);
  loads.SetCellCDouble(1, 3, g);
  // The old 0.75 proves that typing into the cell has stored nothing, so the 1.25 below can only
  // come from opening the report page.
  ASSERT_DOUBLE_EQ(host.Data().m_Last.g_l.GetValue(), 0.75);
  ASSERT_TRUE(ClickTab(*preview, CDachPreviewDlg::PAGE_REPORT));
  EXPECT_DOUBLE_EQ(host.Data().m_Last.g_l.GetValue(), 1.25);
  EXPECT_TRUE(Shown(*preview, CDachPreviewDlg::IDC_EDIT));
  EXPECT_TRUE(Shown(*preview, CDachPreviewDlg::IDC_PRINT));
  EXPECT_FALSE(Shown(*preview, CDachPreviewDlg::IDC_RAFTERS));
  // The text is read back from the rich edit itself, which shows that the report reached the page
  // and not just a file.
  const std::string shown = PlainRtf(GetRichEditRtf(preview->m_PageRTF.m_Control.m_hWnd));
  EXPECT_NE(shown.find("System"), std::string::npos) << shown.substr(0, 1000);
}

TEST_F(Preview, TheResultsPageSelectsTheMainResultsTabAndRemembersThePageBefore)
{
  ASSERT_EQ(preview->GetCurrentPage(), CDachPreviewDlg::PAGE_2D);
  // With 0 as second argument the preview changes its page alone; the main dialog stays where it
  // is.
  preview->SelectPage(CDachPreviewDlg::PAGE_RESULTS, 0);
  EXPECT_EQ(preview->PreviousPage(), CDachPreviewDlg::PAGE_2D);
  EXPECT_NE(MainPage(host), CDachDlg::PAGE_RESULTS);
  // the user's tab: the main dialog follows to its results (and calculates)
  preview->SelectPage(CDachPreviewDlg::PAGE_2D, 0);
  ASSERT_TRUE(ClickTab(*preview, CDachPreviewDlg::PAGE_RESULTS));
  EXPECT_EQ(MainPage(host), CDachDlg::PAGE_RESULTS);
}

TEST_F(Preview, AStoredThreeDViewIsPutBackAndNoneLeavesTheCameraAlone)
{
  preview->SelectPage(CDachPreviewDlg::PAGE_3D, 0);
  CPlavox3D& control = preview->m_Page3D.m_Control;
  host.Data().m_Steu.grafik.perspektive3d.clear();
  PlavoxCamera own;
  own.azimuth = 12.0, own.elevation = 34.0, own.up = 2;
  control.Model().SetCamera(own);
  // No view is stored, so RestorePerspective sets none, and the angles given just above must
  // survive the call.
  preview->Restore3DPerspective();
  EXPECT_DOUBLE_EQ(control.Model().Camera().azimuth, 12.0);
  EXPECT_DOUBLE_EQ(control.Model().Camera().elevation, 34.0);
  // "Perspektive merken" keeps the three view values, "wiederherstellen" takes them back
  control.FireEvent(1, PlavoxArgs().Long(10));
  ASSERT_EQ(host.Data().m_Steu.grafik.perspektive3d.size(), 3u);
  PlavoxCamera other = own;
  // Moved away from 12, so the last checks can pass only if the stored view is really put back.
  other.azimuth = -80.0;
  control.Model().SetCamera(other);
  control.FireEvent(1, PlavoxArgs().Long(20));
  EXPECT_DOUBLE_EQ(control.Model().Camera().azimuth, 12.0);
  EXPECT_DOUBLE_EQ(control.Model().Camera().elevation, 34.0);
}

TEST_F(Preview, AClickOnARafterInTheTwoDPageOpensItsCellOnTheSystemTab)
{
  CPlavox2D& sketch = preview->m_Page2D.m_Control;
  // The click passes through OnObjectClicked to SelectSketchObject, which is expected to bring up
  // the system tab with the focus in row 1, column 2.
  ASSERT_TRUE(ClickSketchObject(sketch, 1));
  EXPECT_EQ(MainPage(host), CDachDlg::PAGE_SYST);
  EXPECT_EQ(host.Syst().m_Grid01.GetFocusRow(), 1);
  EXPECT_EQ(host.Syst().m_Grid01.GetFocusColumn(), 2);
}

TEST_F(Preview, SketchMenusToggleTheirOptionAndRedraw)
{
  CDachData& d = host.Data();
  CPlavox2D& sketch = preview->m_Page2D.m_Control;
  const int loads = d.m_Steu.grafik.lasten2d;
  auto clears = [&sketch] {
    int n = 0;
    // rfind with position 0 tests for a prefix: trace lines that begin with Clear(1) are counted.
    for (const std::string& line : sketch.Model().Trace())
      n += line.rfind("Clear(1)", 0) == 0 ? 1 : 0;
    return n;
  };
  // what one redraw of the page clears
  sketch.Model().ClearTrace();
  d.RefreshPreview(nullptr);
  // One refresh may clear more than once, so its count is measured and not assumed. The menu
  // command must then give the same number, meaning exactly one redraw.
  const int once = clears();
  ASSERT_GT(once, 0);
  sketch.Model().ClearTrace();
  sketch.FireEvent(7, PlavoxArgs().Long(100));
  // The option is 0 or 1, so 1 - loads is its opposite.
  EXPECT_EQ(d.m_Steu.grafik.lasten2d, 1 - loads);
  EXPECT_EQ(clears(), once);
  // the results page: the text 0.1 larger, the drawing drawn anew
  const double scale = d.m_Steu.grafik.schriftgrad2d;
  // Any number other than -1 would do; it makes the reset by the menu command visible.
  d.m_nShownDrawing = 5;
  preview->m_PageResu.m_Control.FireEvent(7, PlavoxArgs().Long(40));
  // Adding 0.1 in floating point is not exact, hence the small tolerance.
  EXPECT_NEAR(d.m_Steu.grafik.schriftgrad2d, scale + 0.1, 1e-12);
  EXPECT_EQ(d.m_nShownDrawing, -1);
}
