// CDachQuerZusHolzDlg: the detail dialog of a timber reinforcement: its section, distance from
// the member's top, timber class and the fasteners joining it to the member.
#pragma once

#include "CDachQuerZusDetailGrid.h"

#include <afxcoll.h>

class CDachQuerZusHolzGrid01 : public CDachQuerZusDetailGrid
{
public:
  CDachQuerZusHolzGrid01();

  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void OnComboSelected(int nRow, int nCol, int nIndex) override;
  void OnButtonClicked(int nRow, int nCol) override;

  // The timber standard of the design code and annex; an unlisted one keeps the last name.
  void UpdateStandardName();

  CStringArray m_Materials;
  CString m_strStandard;

private:
  void FillMaterials();
};

class CDachQuerZusHolzDlg : public CDachQuerZusDetailDlg
{
public:
  enum { IDD = 3016 };
  enum : UINT { IDC_GRID = 16054, IDC_PICTURE = 16056 };

  explicit CDachQuerZusHolzDlg(CWnd* pParent = NULL);
  ~CDachQuerZusHolzDlg() override;

  CDachQuerZusHolzGrid01& Grid() { return m_Grid; }

private:
  CDachQuerZusHolzGrid01 m_Grid;
};
