#include "COstrelTabCtrl.h"

#include "dialog_test_support.h"

#include <gtest/gtest.h>

namespace
{
// A host with a COstrelTabCtrl on its tab control and the pages 0 to 4 added in order.
struct TabFixture : ::testing::Test
{
  void SetUp() override
  {
    ASSERT_TRUE(host.Open());
    ASSERT_TRUE(tab.SubclassDlgItem(CTestHostDlg::IDC_TAB, &host));
    const char* captions[] = {"Steuerwerte", "System", "Belastung", "Querschnitte", "Einzelpunkte"};
    for (int id = 0; id < 5; ++id)
      EXPECT_EQ(tab.AddPage(id, captions[id]), id);
  }
  void TearDown() override
  {
    tab.UnsubclassWindow();
    host.DestroyWindow();
  }

  // The captions of the tab items in their order.
  std::vector<std::string> Tabs()
  {
    std::vector<std::string> out;
    for (int i = 0; i < tab.GetItemCount(); ++i)
    {
      char buffer[64] = "";
      TCITEMA item{};
      item.mask = TCIF_TEXT;
      item.pszText = buffer;
      item.cchTextMax = sizeof buffer;
      tab.GetItem(i, &item);
      out.push_back(buffer);
    }
    return out;
  }

  CTestHostDlg host;
  COstrelTabCtrl tab;
};
}

TEST_F(TabFixture, HiddenPagesKeepTheirIdsAndComeBackInTheirPlace)
{
  tab.HidePage(2);
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"Steuerwerte", "System", "Querschnitte", "Einzelpunkte"}));
  const int nPage3 = tab.FindPageById(3);
  ASSERT_GE(nPage3, 0);
  EXPECT_EQ(tab.GetPages()[static_cast<std::size_t>(nPage3)].nTabIndex, 2);
  EXPECT_EQ(tab.GetPages()[static_cast<std::size_t>(tab.FindPageById(2))].nTabIndex, -1);
  EXPECT_FALSE(tab.IsPageVisible(2));
  EXPECT_TRUE(tab.IsPageVisible(3));
  EXPECT_EQ(tab.FindPageByTabIndex(3), tab.FindPageById(4));
  tab.ShowPage(2);
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"Steuerwerte", "System", "Belastung", "Querschnitte", "Einzelpunkte"}));
  for (int id = 0; id < 5; ++id)
    EXPECT_EQ(tab.GetPages()[static_cast<std::size_t>(tab.FindPageById(id))].nTabIndex, id);
  // Unknown pages change nothing.
  tab.HidePage(9);
  tab.ShowPage(-3);
  EXPECT_EQ(tab.GetItemCount(), 5);
  EXPECT_FALSE(tab.IsPageVisible(9));
}

TEST_F(TabFixture, TheCurrentPageIsFoundByItsIdAfterOthersWereHidden)
{
  tab.HidePage(2);
  EXPECT_EQ(tab.SetCurrentPage(3), -1);  // nothing was selected before
  EXPECT_EQ(tab.GetCurrentTab(), 2);
  EXPECT_EQ(tab.GetCurrentPageId(), 3);
  EXPECT_EQ(tab.GetSelectedPageId(), 3);
  // Hiding another page moves the tab, the selection stays on the page.
  tab.HidePage(0);
  EXPECT_EQ(tab.GetCurrentTab(), 1);
  EXPECT_EQ(tab.GetCurrentPageId(), 3);
  EXPECT_EQ(tab.SetCurrentPage(99), -1);
  EXPECT_EQ(tab.GetCurrentPageId(), 3);
}

TEST_F(TabFixture, SelectingAHiddenPageLeavesNoTabSelected)
{
  tab.SetCurrentPage(1);
  tab.HidePage(4);
  EXPECT_EQ(tab.SetCurrentPage(4), 1);
  EXPECT_EQ(tab.GetCurrentTab(), -1);
  EXPECT_EQ(tab.GetCurrentPageId(), -1);
  EXPECT_EQ(tab.SetCurrentPage(0), -1);  // no tab was selected
}

TEST(COstrelTabCtrlTest, PagesAddedOutOfOrderNameTheTabsTheyHave)
{
  CTestHostDlg host;
  ASSERT_TRUE(host.Open());
  COstrelTabCtrl tab;
  ASSERT_TRUE(tab.SubclassDlgItem(CTestHostDlg::IDC_TAB, &host));
  tab.AddPage(5, "Ergebnisse");  // beyond the end: the first tab
  tab.AddPage(0, "Steuerwerte"); // inserted before it
  EXPECT_EQ(tab.GetPages()[0].nTabIndex, 1);
  EXPECT_EQ(tab.GetPages()[1].nTabIndex, 0);
  tab.SetCurSel(1);
  EXPECT_EQ(tab.GetCurrentPageId(), 5);
  // The control is made by its run-time class, as the main dialog's template binding does.
  CObject* pMade = RUNTIME_CLASS(COstrelTabCtrl)->CreateObject();
  EXPECT_NE(dynamic_cast<COstrelTabCtrl*>(pMade), nullptr);
  delete pMade;
  tab.UnsubclassWindow();
}
