// CDachEipuDlg: the single-points tab "Einzelpunkte" of the roof dialog: which timber connections of
// the roof the calculation covers, in the single-points mode by five small grids, in the
// connection-detail mode by one grid of the nine points with their detail dialogs.
#pragma once

#include "CDlgBaseDach.h"
#include "COstrelGridCtrlDach.h"
#include "ChoiceList.h"

class CDachEipuDlg;

// The grids of the tab know it, so that a check can change what the page shows.
class CDachEipuGridBase : public COstrelGridCtrlDach
{
public:
  CDachEipuDlg* m_pPage = nullptr;

protected:
  int RoofType() const;
  bool CollarBeamShown(int nBeam) const;  // 0 or 1: it exists on a roof type that has collar beams
  void RefreshPreview();
};

// The choice of points (single-points mode).
class CDachEipuGrid01 : public CDachEipuGridBase
{
public:
  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
  void OnCheckChanged(int nRow, int nCol) override;

private:
  void UpdateRows();
};

// The ridge point's fastener and anchor switch.
class CDachEipuGrid02 : public CDachEipuGridBase
{
public:
  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
  void OnCheckChanged(int nRow, int nCol) override;
  // The fasteners offered: the nail sizes of a temporary ridge group, then unless nails only the
  // dowels of the catalogue (collar beam 0 the ridge, 1 or 2 a collar beam as side member).
  void FillFastenerChoices(bool bNailsOnly, int nCollarBeam);

  ChoiceList m_Fasteners;
};

// The fasteners of the collar-beam connections at the rafter and at the collar beam.
class CDachEipuGrid03 : public CDachEipuGrid02
{
public:
  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;

  ChoiceList m_AtRafter, m_AtCollarBeam;
};

// The foot points' cleat and anchor switches.
class CDachEipuGrid05 : public CDachEipuGridBase
{
public:
  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
  void OnCheckChanged(int nRow, int nCol) override;

private:
  void EnableAnchorRows();
};

// The intermediate supports' anchor switches.
class CDachEipuGrid06 : public CDachEipuGridBase
{
public:
  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
  void OnCheckChanged(int nRow, int nCol) override;
};

// The nine connection points with their "bearbeiten" buttons (connection-detail mode).
class CDachEipuGrid07 : public CDachEipuGridBase
{
public:
  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
  void OnCheckChanged(int nRow, int nCol) override;
  void OnButtonClicked(int nRow, int nCol) override;
  // Opens the detail dialog of a point (row 1 to 9) on the roof data; Cancel restores the single
  // points and the design bases as they were.
  void OpenConnectionDetail(int nRow);
  int GetMaxNotchDepth() const;

private:
  void UpdateRows();
};

class CDachEipuDlg : public CDlgBaseDach
{
  DECLARE_DYNAMIC(CDachEipuDlg)

public:
  enum { IDD = 7006 };
  enum : UINT
  {
    IDC_GRID01 = 24135,
    IDC_GRID02 = 24136,
    IDC_GRID03 = 24137,
    IDC_MATERIALEDITOR = 24139,
    IDC_GRID07 = 24140,
    IDC_ADDFORCES = 24141,
    IDC_GRID05 = 24142,
    IDC_HINT_EC5 = 24143,
    IDC_HINT_DIN1988 = 24144,
    IDC_GRID06 = 24145,
  };

  explicit CDachEipuDlg(CWnd* pParent = NULL);
  ~CDachEipuDlg() override;

  // The page's data exchange: controls shown, then the grids of the mode.
  BOOL UpdateData(BOOL bSave);
  void ShowControls();
  // Whether the design code has single-point checks (EC5, EC5 with annex, DIN 1052:2004).
  bool IsCodeAccepted() const;

  CDachEipuGrid01 m_Grid01;
  CDachEipuGrid02 m_Grid02;
  CDachEipuGrid03 m_Grid03;
  CDachEipuGrid05 m_Grid05;
  CDachEipuGrid06 m_Grid06;
  CDachEipuGrid07 m_Grid07;

  afx_msg void OnMaterialEditor();
  afx_msg void OnAddForces();

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override {}
  void OnCancel() override {}
  DECLARE_MESSAGE_MAP()
};

// The translated caption or message of the single-points tab.
CString DachEipuText(LPCTSTR pszText);
