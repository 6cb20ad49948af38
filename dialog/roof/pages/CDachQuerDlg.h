// CDachQuerDlg: the cross-section tab of the roof dialog: the rafter sections, the collar beams or
// joist floors, the spacing, notch depth and timber, and the way to the reinforcement list.
#pragma once

#include "CDlgBaseDach.h"
#include "COstrelGridCtrlDach.h"
#include "ChoiceList.h"

// Width and depth of the left (column 2) and right (column 3) rafter, in the span and on the
// cantilever, with the copy buttons in row 5.
class CDachQuerGrid01 : public COstrelGridCtrlDach
{
public:
  void OnButtonClicked(int nRow, int nCol) override;
  void OnCellClicked(int nRow, int nCol) override;
  void BuildGrid() override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
};

// Width, depth, buckling length and number of parts of collar beam 1 (column 2) and 2 (column 3).
class CDachQuerGrid02 : public COstrelGridCtrlDach
{
public:
  void OnComboSelected(int nRow, int nCol, int nIndex) override;
  void OnButtonClicked(int nRow, int nCol) override;
  void OnCellClicked(int nRow, int nCol) override;
  void BuildGrid() override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;

  ChoiceList m_Parts;  // ids 1 and 2
};

// Rafter spacing, notch depth at the supports and the timber of every member.
class CDachQuerGrid03 : public COstrelGridCtrlDach
{
public:
  void OnButtonClicked(int nRow, int nCol) override;
  void OnCellClicked(int nRow, int nCol) override;
  void BuildGrid() override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;

  CStringArray m_Materials;

private:
  void FillMaterials();
};

class CDachQuerDlg : public CDlgBaseDach
{
  DECLARE_DYNAMIC(CDachQuerDlg)

public:
  enum { IDD = 7005 };
  enum : UINT
  {
    IDC_RAFTERS = 24046,
    IDC_COLLARBEAMS = 24080,
    IDC_SPACING = 24081,
    IDC_REINFORCEMENT = 24118,
  };

  explicit CDachQuerDlg(CWnd* pParent = NULL);
  ~CDachQuerDlg() override;

  // The collar-beam grid shown by roof type, the reinforcement button by calculation mode, then
  // the three grids and the page's controls.
  BOOL UpdateData(BOOL bSave);

  CDachQuerGrid01 m_Grid01;
  CDachQuerGrid02 m_Grid02;
  CDachQuerGrid03 m_Grid03;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override {}
  void OnCancel() override {}
  afx_msg void OnReinforcement();
  DECLARE_MESSAGE_MAP()
};

// The translated caption of the cross-section tab.
CString DachQuerText(LPCTSTR pszText);
