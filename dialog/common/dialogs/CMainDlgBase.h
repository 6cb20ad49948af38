// CMainDlgBase: the base of a module's main dialog, which lives as a child window in the host's
// frame: Enter and Escape do not close it, it remembers its initial size and switches tab pages.
#pragma once

#include <afxcmn.h>

class CMainDlgBase : public CDialog
{
  DECLARE_DYNCREATE(CMainDlgBase)

public:
  CMainDlgBase();
  explicit CMainDlgBase(UINT nIDTemplate, CWnd* pParent = NULL);

  // Called after a tab page was selected through SelectTabPage; the main dialog shows the page.
  virtual void OnTabPageSelected() {}

  // The window's size when the dialog started (px).
  void GetInitialSize(int& nWidth, int& nHeight) const;
  // Selects a page: by page id on a COstrelTabCtrl, else by tab index. Nothing happens when it
  // is already selected, except for page 0, which is selected and reported again.
  void SelectTabPage(int nPageId, CTabCtrl* pTabCtrl);

protected:
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}

  int m_nInitialWidth = 0;   // px
  int m_nInitialHeight = 0;  // px
};
