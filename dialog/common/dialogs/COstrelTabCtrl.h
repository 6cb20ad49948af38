// COstrelTabCtrl: the tab control of a module's main dialog. Its pages keep a stable page id and
// caption while they are hidden and shown again, so callers address them by page id.
#pragma once

#include <afxcmn.h>

#include <vector>

class COstrelTabCtrl : public CTabCtrl
{
  DECLARE_DYNCREATE(COstrelTabCtrl)

public:
  struct TabPage
  {
    int nTabIndex;      // position of the page's tab item, -1 while the page is hidden
    int nPageId;
    CString strCaption;
    bool bVisible;
  };

  COstrelTabCtrl() = default;

  // Inserts a tab item at the position page id (appended when that lies beyond the last item)
  // and appends the page; returns the page id.
  int AddPage(int nPageId, LPCTSTR pszCaption);
  // Hiding and showing rebuild the tabs in the order the pages were added; an unknown page id
  // changes nothing. The selected page stays selected while it has a tab.
  void HidePage(int nPageId);
  void ShowPage(int nPageId);
  bool IsPageVisible(int nPageId) const;

  // The page id of the selected tab, -1 when none.
  int GetCurrentPageId() const;
  int GetSelectedPageId() const { return GetCurrentPageId(); }
  // Selects the page's tab (no tab for a hidden page) and returns the page id that was selected
  // before; -1 when that is unknown or the page id is unknown (then nothing changes).
  int SetCurrentPage(int nPageId);
  int GetCurrentTab() const { return GetCurSel(); }

  // Positions in the page list, -1 when none.
  int FindPageByTabIndex(int nTabIndex) const;
  int FindPageById(int nPageId) const;
  const std::vector<TabPage>& GetPages() const { return m_arrPages; }

private:
  // Inserts the item and returns its actual position; the pages after it move along.
  int InsertTab(int nPageId, const CString& strCaption);
  void RebuildTabs();

  std::vector<TabPage> m_arrPages;  // in the order added
};
