/*
 * Records the window size once at start and turns a page request into a tab selection followed by
 * the OnTabPageSelected hook.
 */
#include "CMainDlgBase.h"

#include "COstrelTabCtrl.h"

IMPLEMENT_DYNCREATE(CMainDlgBase, CDialog)

CMainDlgBase::CMainDlgBase() = default;

CMainDlgBase::CMainDlgBase(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

BOOL CMainDlgBase::OnInitDialog()
{
  const BOOL bResult = CDialog::OnInitDialog();
  CRect rc;
  GetWindowRect(&rc);
  // The outer size, with frame and caption, not the client area.
  m_nInitialWidth = rc.Width();
  m_nInitialHeight = rc.Height();
  return bResult;
}

void CMainDlgBase::GetInitialSize(int& nWidth, int& nHeight) const
{
  nWidth = m_nInitialWidth;
  nHeight = m_nInitialHeight;
}

void CMainDlgBase::SelectTabPage(int nPageId, CTabCtrl* pTabCtrl)
{
  if (!pTabCtrl)
    return;
  // A COstrelTabCtrl (or a class derived from it) is addressed by page id.
  if (COstrelTabCtrl* pPages = dynamic_cast<COstrelTabCtrl*>(pTabCtrl))
  {
    if (pPages->GetCurrentPageId() == nPageId && nPageId != 0)
      return;
    pPages->SetCurrentPage(nPageId);
  }
  else
  {
    if (pTabCtrl->GetCurSel() == nPageId && nPageId != 0)
      return;
    pTabCtrl->SetCurSel(nPageId);
  }
  // The control sends no selection notification when its tab is set by code, so the hook is called
  // here.
  OnTabPageSelected();
}
