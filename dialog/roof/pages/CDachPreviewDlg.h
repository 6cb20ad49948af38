// CDachPreviewDlg: the roof's preview window beside the input dialog: a tab control with the 3D
// sketch, the 2D sketch, the report and the result drawings, and above them the number of rafters
// drawn in 3D, the way supports are drawn and the report's "bearbeiten" and "drucken".
#pragma once

#include "CDlgBaseDach.h"
#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "DachInputLinks.h"

#include <afxcmn.h>

// A page of the preview: empty OK and Cancel, the preview's help, its control kept 2 dialog
// units inside its edges.
class CDachPreviewPage : public CDlgBaseDach
{
public:
  explicit CDachPreviewPage(UINT nIDTemplate) : CDlgBaseDach(nIDTemplate) {}

protected:
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  afx_msg void OnSize(UINT nType, int cx, int cy);
  // The page's control placed into the rectangle.
  virtual void PlaceControl(const CRect& rect) { (void)rect; }
  void PlaceControlInside();
  DECLARE_MESSAGE_MAP()
};

class CDachPreviewDlg3D : public CDachPreviewPage
{
public:
  enum { IDD = 7007 };
  enum : UINT { IDC_CONTROL = 24005 };
  CDachPreviewDlg3D();
  ~CDachPreviewDlg3D() override;
  // The view of the 3D control into "perspektive3d", and back (then redrawn on page 0).
  void SavePerspective() override;
  void RestorePerspective() override;
  void OnSketchMenu(long nCommand);
  // The preview the page belongs to (for the current page).
  CDachPreviewDialog* m_pPreview = nullptr;
  CPlavox3D m_Control;

protected:
  BOOL OnInitDialog() override;
  void PlaceControl(const CRect& rect) override;
};

class CDachPreviewDlg2D : public CDachPreviewPage
{
public:
  enum { IDD = 7008 };
  enum : UINT { IDC_CONTROL = 24006 };
  CDachPreviewDlg2D();
  ~CDachPreviewDlg2D() override;
  void OnSketchMenu(long nCommand);
  void OnObjectClicked(long nCode);
  CPlavox2D m_Control;

protected:
  BOOL OnInitDialog() override;
  void PlaceControl(const CRect& rect) override;
};

class CDachPreviewDlgRTF : public CDachPreviewPage
{
public:
  enum { IDD = 7015 };
  enum : UINT { IDC_CONTROL = 10002 };
  CDachPreviewDlgRTF();
  CRichEditCtrl m_Control;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void PlaceControl(const CRect& rect) override;
};

class CDachPreviewDlgResu : public CDachPreviewPage
{
public:
  enum { IDD = 7017 };
  enum : UINT { IDC_CONTROL = 13375 };
  CDachPreviewDlgResu();
  ~CDachPreviewDlgResu() override;
  void OnSketchMenu(long nCommand);
  CPlavox2D m_Control;

protected:
  BOOL OnInitDialog() override;
  void PlaceControl(const CRect& rect) override;
};

class CDachPreviewDlg : public CDlgBaseDach, public CDachPreviewDialog
{
  DECLARE_DYNAMIC(CDachPreviewDlg)

public:
  enum { IDD = 7009 };
  enum : UINT
  {
    IDC_TAB = 24003,
    IDC_FRAME = 24004,
    IDC_RAFTERS_LABEL = 24088,
    IDC_RAFTERS = 24089,
    IDC_SUPPORTS_LABEL = 24090,
    IDC_SUPPORTS = 24091,
    IDC_EDIT = 11051,
    IDC_PRINT = 11052,
  };
  enum { PAGE_3D = 0, PAGE_2D = 1, PAGE_REPORT = 2, PAGE_RESULTS = 3 };

  explicit CDachPreviewDlg(CWnd* pParent = nullptr);
  ~CDachPreviewDlg() override;

  // The roof data shown, given to the 3D, 2D and results pages; null: nothing is drawn.
  void SetData(CBaseData* pData) override;
  // The rafter count (digits only, 1 to 20) and the supports' drawing between the controls and
  // the control values.
  BOOL UpdateData(BOOL bSave);

  // ---- CDachPreviewDialog
  void SelectPage(int nPage, int nRedraw) override;
  int GetCurrentPage() override;
  void Restore3DPerspective() override;
  void ExchangePreview(BOOL bSave) override { UpdateData(bSave); }
  void ForgetData() override { SetData(nullptr); }

  // The page shown last before the current one, never the results page.
  int PreviousPage() const { return m_nPreviousPage; }
  // A preview the host owns goes with its window.
  void SetAutoDelete(bool bOn) { m_bAutoDelete = bOn; }

  CTabCtrl m_TabCtrl;
  CDachPreviewDlg3D m_Page3D;
  CDachPreviewDlg2D m_Page2D;
  CDachPreviewDlgRTF m_PageRTF;
  CDachPreviewDlgResu m_PageResu;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override {}
  void OnCancel() override {}
  BOOL OnHelpInfo(HELPINFO* pHelpInfo);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnDestroy();
  void PostNcDestroy() override;
  afx_msg void OnTabSelChange(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnRaftersChanged();
  afx_msg void OnSupportsChanged();
  afx_msg void OnEditReport();
  afx_msg void OnPrintReport();
  DECLARE_MESSAGE_MAP()

private:
  CDialog* Page(int nPage);
  // Shows page n: its tip, the pages shown and exchanged, the report or the results, the
  // controls above, and the drawing.
  void ShowPage(int nPage, int nRedraw);
  void LayoutPages();
  // The preview's links in the roof data let go (those that still point at it).
  void Unlink();

  int m_nPreviousPage = 0;
  int m_nShownPage = -1;
  bool m_bShowingReport = false;
  bool m_bLayoutAnchored = false;
  bool m_bLoading = false;
  bool m_bAutoDelete = false;
  CString m_strTips[4];
  // the margins of the tab control and of the frame in the resource: left, top, right, bottom
  CRect m_rcMargins;
  CRect m_rcFrameMargins;
};
