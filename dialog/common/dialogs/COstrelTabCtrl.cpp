/*
 * Keeps a list of pages beside the control's own tab items, so that a page can lose its tab and
 * get it back under the same id. Calls by page id go through the list to a tab index, and the
 * selected tab goes the other way. Both sides must therefore change together: tabs are inserted
 * through InsertTab, which renumbers the pages behind them, and a change of visibility rebuilds
 * all items from the list.
 */
#include "COstrelTabCtrl.h"

IMPLEMENT_DYNCREATE(COstrelTabCtrl, CTabCtrl)

int COstrelTabCtrl::InsertTab(int nPageId, const CString& strCaption)
{
  const int nPos = InsertItem(nPageId < 0 ? GetItemCount() : nPageId, strCaption);
  // An item inserted before others moves them on; their pages follow so that every page names
  // the tab it really has.
  if (nPos >= 0)
    for (TabPage& page : m_arrPages)
      if (page.bVisible && page.nTabIndex >= nPos)
        ++page.nTabIndex;
  return nPos;
}

int COstrelTabCtrl::AddPage(int nPageId, LPCTSTR pszCaption)
{
  const CString strCaption = pszCaption ? pszCaption : "";
  const int nPos = InsertTab(nPageId, strCaption);
  // Joins the list after the others were moved, so its own index is not shifted. If page 5 has tab
  // 0 and page 0 is then inserted at 0, page 5 moves to tab 1.
  m_arrPages.push_back(TabPage{nPos, nPageId, strCaption, true});
  return nPageId;
}

void COstrelTabCtrl::RebuildTabs()
{
  // Read before the items go, as the page id is found through the selected tab.
  const int nSelected = GetCurrentPageId();
  DeleteAllItems();
  const std::vector<TabPage> copy = m_arrPages;
  // Emptied so that InsertTab shifts just the pages already placed again, not old indices.
  m_arrPages.clear();
  for (const TabPage& page : copy)
  {
    if (page.bVisible)
    {
      const int nPos = InsertTab(page.nPageId, page.strCaption);
      m_arrPages.push_back(TabPage{nPos, page.nPageId, page.strCaption, true});
    }
    else
      m_arrPages.push_back(TabPage{-1, page.nPageId, page.strCaption, false});
  }
  const int nPos = nSelected >= 0 ? FindPageById(nSelected) : -1;
  if (nPos >= 0 && m_arrPages[static_cast<std::size_t>(nPos)].bVisible)
    SetCurSel(m_arrPages[static_cast<std::size_t>(nPos)].nTabIndex);
}

void COstrelTabCtrl::HidePage(int nPageId)
{
  const int nPos = FindPageById(nPageId);
  if (nPos < 0)
    return;
  m_arrPages[static_cast<std::size_t>(nPos)].bVisible = false;
  RebuildTabs();
}

void COstrelTabCtrl::ShowPage(int nPageId)
{
  const int nPos = FindPageById(nPageId);
  if (nPos < 0)
    return;
  m_arrPages[static_cast<std::size_t>(nPos)].bVisible = true;
  RebuildTabs();
}

bool COstrelTabCtrl::IsPageVisible(int nPageId) const
{
  const int nPos = FindPageById(nPageId);
  return nPos >= 0 && m_arrPages[static_cast<std::size_t>(nPos)].bVisible;
}

int COstrelTabCtrl::GetCurrentPageId() const
{
  const int nTab = GetCurSel();
  // Hidden pages carry index −1, so looking up "no selection" would find one of them.
  const int nPos = nTab >= 0 ? FindPageByTabIndex(nTab) : -1;
  return nPos >= 0 ? m_arrPages[static_cast<std::size_t>(nPos)].nPageId : -1;
}

int COstrelTabCtrl::SetCurrentPage(int nPageId)
{
  const int nPos = FindPageById(nPageId);
  if (nPos < 0)
    return -1;
  const int nPrevTab = SetCurSel(m_arrPages[static_cast<std::size_t>(nPos)].nTabIndex);
  const int nPrev = nPrevTab >= 0 ? FindPageByTabIndex(nPrevTab) : -1;
  return nPrev >= 0 ? m_arrPages[static_cast<std::size_t>(nPrev)].nPageId : -1;
}

int COstrelTabCtrl::FindPageByTabIndex(int nTabIndex) const
{
  for (std::size_t i = 0; i < m_arrPages.size(); ++i)
    if (m_arrPages[i].nTabIndex == nTabIndex)
      return static_cast<int>(i);
  return -1;
}

int COstrelTabCtrl::FindPageById(int nPageId) const
{
  for (std::size_t i = 0; i < m_arrPages.size(); ++i)
    if (m_arrPages[i].nPageId == nPageId)
      return static_cast<int>(i);
  return -1;
}
