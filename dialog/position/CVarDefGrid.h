// CVarDefGrid: the grid that edits a position's variable definitions, one row per entry and an
// empty row for a new one; CDlgVarDef: the tab that holds it.
#pragma once

#include "COstrelGridCtrl.h"

#include <afxwin.h>

class CBaseData;

class CVarDefGrid : public COstrelGridCtrl
{
public:
  void SetPosition(CBaseData* pPosition) { m_pPosition = pPosition; }

  // ---- The grid family's hooks
  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void OnCellClicked(int nRow, int nCol) override;
  void OnComboSelected(int nRow, int nCol, int nIndex) override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void OnRowCommand(int nRow, int nCol, UINT nId) override;

  // 1: cells into the block; 0: the block into the cells.
  virtual void ExchangeData(int bSave);
  virtual void RefreshValues();
  void FillTypeAndUnitLists(int nRow);
  void SetColumnHeaders(int nEntry);
  void ShowContextMenu();
  // The kind chosen in a row's first column; -1 none.
  int RowType(int nRow);

  CBaseData* m_pPosition = nullptr;
};

class CDlgVarDef : public CDialog
{
public:
  enum
  {
    IDD = 509,
    IDC_GRID = 11050
  };
  explicit CDlgVarDef(CWnd* pParent = nullptr);
  void SetPosition(CBaseData* pPosition);
  BOOL ExchangeData(int bSave);

  CVarDefGrid m_Grid;
  CBaseData* m_pPosition = nullptr;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override {}
  void OnCancel() override {}
};
