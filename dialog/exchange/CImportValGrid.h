// CImportValGrid: the grid of the values chosen in the value-import dialog, one row each with its
// source address, its (editable) variable name and its value with unit.
#pragma once

#include "COstrelGridCtrl.h"
#include "ImpVal.h"

#include <afxtempl.h>

class CDlgImportVal;

class CImportValGrid : public COstrelGridCtrl
{
public:
  // ---- The grid family's hooks
  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void OnRowCommand(int nRow, int nCol, UINT nId) override;

  // 0: the values into the cells (and the context menu); 1: the variable names from the cells.
  virtual int ExchangeData(int bSave);

  // A value of the same address (case kept) is overwritten; else the value is appended.
  void AddOrReplaceValue(const ImpVal& value);
  void RemoveValue(const ImpVal& value);
  // The values with the names read from the cells.
  void CopyValuesTo(CArray<ImpVal, const ImpVal&>& arrValues);

  CArray<ImpVal, const ImpVal&> m_arrValues;
  CDlgImportVal* m_pDlg = nullptr;
};
