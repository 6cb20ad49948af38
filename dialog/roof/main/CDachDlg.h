// CDachDlg: the main roof dialog the host embeds for a roof position: the roof data model and its
// pages on one tab control, the calculation when the results page opens, tips, help and layout.
#pragma once

#include "CCommonResultsDlg.h"
#include "CDachData.h"
#include "CDachLastDlg.h"
#include "CDachQuerDlg.h"
#include "CDachEipuDlg.h"
#include "CDachSteuDlg.h"
#include "CDachSystDlg.h"
#include "CMainDlgBase.h"
#include "COstrelTabCtrl.h"
#include "CResizeCtrl.h"
#include "CVarDefGrid.h"
#include "DachInputLinks.h"

#include <afxwin.h>

class CDachDlg : public CMainDlgBase, public CDachInputDialog
{
  DECLARE_DYNCREATE(CDachDlg)

public:
  enum
  {
    IDD = 7001,
    IDC_TAB = 24001,
    IDC_FRAME = 24002
  };
  // Page ids on the tab control, in tab order.
  enum
  {
    PAGE_VARDEF = 0,
    PAGE_STEU = 1,
    PAGE_SYST = 2,
    PAGE_LAST = 3,
    PAGE_QUER = 4,
    PAGE_EIPU = 5,
    PAGE_RESULTS = 6,
    PAGE_COUNT = 7
  };

  explicit CDachDlg(CWnd* pParent = nullptr);
  ~CDachDlg() override;

  // ---- Data exchange of the dialog and every page (1: controls into the model); the dialog's
  // own exchange result.
  BOOL UpdateAllTabs(BOOL bSaveAndValidate) override;
  void ExchangeTabPage(int nPage, BOOL bSave) override { ExchangePage(nPage, bSave); }

  // ---- Page change, layout, help
  // What follows every tab selection: pages shown and exchanged, the calculation when the
  // results page has just become current.
  virtual void OnTabChanged();
  void OnTabPageSelected() override { OnTabChanged(); }
  virtual void RepositionControls();
  BOOL OnHelpInfo(HELPINFO* pHelpInfo);
  // The help document of a page for a roof type; empty when there is none.
  static CString GetHelpFile(int nPageId, int nRoofType);
  // The connection position file of the position: the final ".vkx" replaced.
  static CString ConnectionFile(const CString& strPosition, LPCTSTR pszExtension);
  // The results page's tables made from the model's results of the last calculation: the code of
  // each table is its id (what the result drawing shows), its path its place in the tree.
  void TakeResultTables();
  // The host gave the dialog another position: the results page shows none of the last one's
  // tables, and when it is the page the new position starts on it takes the new one's results as
  // if it had just been opened.
  void ForgetShownResults();

  // ---- CDachInputDialog (the roof pages' grids come with the pages)
  using CMainDlgBase::SelectTabPage;
  int SelectTabPage(int nPage) override;
  int SetFocusCell(DachInputGrid grid, int nRow, int nColumn) override;
  int OpenSnowWindDialog(int nGrid, int nRow, int nColumn) override;
  int OpenAdditionalLoadsDialog(int nGrid, int nRow, int nColumn) override;
  void ExchangeVariablePage(BOOL bSave) override;
  CMainDlgBase* GetMainDialog() override { return this; }
  COstrelTabCtrl* GetTabControl() override { return &m_TabCtrl; }
  COstrelGridCtrl* GetGridControl(int nControlId) override;
  CWnd* GetButtonControl(int nControlId) override;
  void ForgetResultControl(CWnd* pControl) override
  {
    if (m_ResultsDlg.GetResultControl() == pControl)
      m_ResultsDlg.SetResultControl(nullptr);
  }

  // ---- Members, in construction order
  COstrelTabCtrl m_TabCtrl;
  CDlgVarDef m_VarDefDlg;
  // The five roof pages (control values, system, loads, cross-sections, single points); a
  // slot stays empty while its page is not part of the library, and every step skips it.
  CDachSteuDlg m_SteuDlg;
  CDachSystDlg m_SystDlg;
  CDachLastDlg m_LastDlg;
  CDachQuerDlg m_QuerDlg;
  CDachEipuDlg m_EipuDlg;
  CCommonResultsDlg m_ResultsDlg;
  CResizeCtrl m_ResizeCtrl;
  CDachData m_Data;
  // The result tables the results page shows, filled from the model's results.
  ResultTableList m_ResultTables;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnTabSelChange(NMHDR* pNMHDR, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

  // The roof page of a page id 1 to 5, null while absent.
  CDialog* RoofPage(int nPageId);
  // The data exchange of a roof page by its own class (the framework's is not virtual); nothing
  // for an absent page.
  void ExchangePage(int nPageId, BOOL bSave);
  // The window of a control the plausibility messages name, on the page that holds it.
  CWnd* PageControl(int nControlId);

  bool m_bResizeRegistered = false;
  // Set by ForgetShownResults until the next page change has read the new position's results.
  bool m_bResultsOfOtherPosition = false;
};

// The translated caption or file name of the roof dialog.
CString DachDlgText(LPCTSTR pszText);
