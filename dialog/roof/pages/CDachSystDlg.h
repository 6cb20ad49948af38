// CDachSystDlg: the system tab of the roof dialog: the rafter geometry, the supports, the collar
// beams or joist floors, the tie and the plan of a hip or valley rafter, each in its own grid.
#pragma once

#include "CDlgBaseDach.h"
#include "COstrelGridCtrlDach.h"
#include "ChoiceList.h"
#include "DACH_Records.h"

#include <vector>

class CDachSystDlg;

// The grids of the page know it, so that one grid's edit can refill another.
class CDachSystGridBase : public COstrelGridCtrlDach
{
public:
  CDachSystDlg* m_pPage = nullptr;

protected:
  int RoofType() const;
  void RefreshPreview();
};

// Span, cantilevers, height and pitch of the left (column 2) and right (column 3) rafter.
class CDachSystGrid01 : public CDachSystGridBase
{
public:
  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void OnButtonClicked(int nRow, int nCol) override;
  void OnCellClicked(int nRow, int nCol) override;

private:
  static CDouble DACH_BauteilType::*const kFields[5];
};

// The supports of the shown members and one empty entry row.
class CDachSystGrid02 : public CDachSystGridBase
{
public:
  enum { colNumber, colMember, colKind, colX, colDesign, colCv, colCh, colSprings, colCount };

  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void OnComboSelected(int nRow, int nCol, int nIndex) override;
  void OnCheckChanged(int nRow, int nCol) override;
  void OnButtonClicked(int nRow, int nCol) override;
  void OnRowCommand(int nRow, int nCol, UINT nId) override;
  void OnCellClicked(int nRow, int nCol) override;

  // The index in the support list of a row's support, -1 for the entry row or outside.
  int SupportOfRow(int nRow) const;
  void UpdateSpringColumn();

  ChoiceList m_Members, m_Kinds, m_Designs;

private:
  void FillChoices();
  bool IsShownMember(int nMember) const;

  std::vector<int> m_arRowSupport;  // support index of each data row (row 1 first)
  DACH_LagerType m_Copied;
  bool m_bHasCopy = false;
  // One flag for every supports grid: storing and loading one must not start another.
  static bool s_bBusy;
};

// Collar beams 1 and 2, or the joist floors of purlin and rafter roofs.
class CDachSystGrid03 : public CDachSystGridBase
{
public:
  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void OnCheckChanged(int nRow, int nCol) override;
  void OnCellClicked(int nRow, int nCol) override;
};

// Area and modulus of the tie of a rafter roof.
class CDachSystGrid04 : public CDachSystGridBase
{
public:
  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
  void CheckCell(int nRow, int nCol, int nType) override;
};

// The plan of the hip rafter.
class CDachSystGrid05 : public CDachSystGridBase
{
public:
  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void OnCellClicked(int nRow, int nCol) override;
};

// The plan of the valley rafter.
class CDachSystGrid06 : public CDachSystGridBase
{
public:
  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void OnCheckChanged(int nRow, int nCol) override;
  void OnCellClicked(int nRow, int nCol) override;
};

class CDachSystDlg : public CDlgBaseDach
{
  DECLARE_DYNAMIC(CDachSystDlg)

public:
  enum { IDD = 7003 };
  enum : UINT
  {
    IDC_RAFTERS = 13119,
    IDC_HIP = 13120,
    IDC_COLLARBEAMS = 13121,
    IDC_SUPPORTS = 13122,
    IDC_TIE = 13123,
    IDC_VALLEY = 13124,
    IDC_SORT = 24120,
  };

  explicit CDachSystDlg(CWnd* pParent = NULL);
  ~CDachSystDlg() override;

  // The page's data exchange: grids shown by roof type, then each grid, then the page's controls.
  BOOL UpdateData(BOOL bSave);

  CDachSystGrid01 m_Grid01;
  CDachSystGrid02 m_Grid02;
  CDachSystGrid03 m_Grid03;
  CDachSystGrid04 m_Grid04;
  CDachSystGrid05 m_Grid05;
  CDachSystGrid06 m_Grid06;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override {}
  void OnCancel() override {}
  afx_msg void OnSortSupports();
  DECLARE_MESSAGE_MAP()
};

// The translated caption or message of the system tab.
CString DachSystText(LPCTSTR pszText);
