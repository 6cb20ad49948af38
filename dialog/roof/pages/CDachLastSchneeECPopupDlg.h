// CDachLastSchneeECPopupDlg: the chooser of the European climate region of the snow load (the
// Eurocode without German annex), with the pop-ups of each region's snow map and of the wind zones.
#pragma once

#include <afxwin.h>

class CDachLastSchneeECPopupDlg : public CDialog
{
public:
  enum { IDD = 7039 };
  enum : UINT { IDC_FIRST_REGION = 24164, IDC_SHOW_REGION = 24163, IDC_PICTURE = 24173 };
  // The radio buttons in dialog order, which is the region index (not the order of the ids).
  static const UINT kRegionButtons[9];

  explicit CDachLastSchneeECPopupDlg(CWnd* pParent = NULL);
  ~CDachLastSchneeECPopupDlg() override;

  // Opens the map of the region selected now; other indexes open nothing.
  afx_msg void OnShowRegion();

  int m_nRegion = 0;  // climate region 0 to 8, the stored "schneeKlima"

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  DECLARE_MESSAGE_MAP()
};

// The pop-up of one climate region's snow map (resource, caption and figure by region).
class CDachLastSchneeECRegionDlg : public CDialog
{
public:
  enum : UINT { IDC_PICTURE = 24165 };

  // The resource, caption and figure of a region index 0 to 8.
  static UINT TemplateOf(int nRegion);
  static CString CaptionOf(int nRegion);
  static CString FigureOf(int nRegion);

  ~CDachLastSchneeECRegionDlg() override;

protected:
  explicit CDachLastSchneeECRegionDlg(int nRegion);
  BOOL OnInitDialog() override;
};

#define DACH_SNOW_REGION_POPUP(N)                                                                     \
  class CDachLastSchneeECPopup##N##Dlg : public CDachLastSchneeECRegionDlg                               \
  {                                                                                                      \
  public:                                                                                                \
    CDachLastSchneeECPopup##N##Dlg() : CDachLastSchneeECRegionDlg(N - 1) {}                              \
  };
DACH_SNOW_REGION_POPUP(1)
DACH_SNOW_REGION_POPUP(2)
DACH_SNOW_REGION_POPUP(3)
DACH_SNOW_REGION_POPUP(4)
DACH_SNOW_REGION_POPUP(5)
DACH_SNOW_REGION_POPUP(6)
DACH_SNOW_REGION_POPUP(7)
DACH_SNOW_REGION_POPUP(8)
DACH_SNOW_REGION_POPUP(9)
#undef DACH_SNOW_REGION_POPUP

// The picture of the wind zones of the German annex.
class CDachLastWINDECPopup1Dlg : public CDialog
{
public:
  enum { IDD = 7063 };
  enum : UINT { IDC_PICTURE = 24166 };

  explicit CDachLastWINDECPopup1Dlg(CWnd* pParent = NULL);
  ~CDachLastWINDECPopup1Dlg() override;

protected:
  BOOL OnInitDialog() override;
};
