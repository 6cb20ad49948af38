/*
 * Keeps the chosen values in m_arrValues and shows value k in grid row k + 1, below the header.
 * ExchangeData(0) rewrites all cells from the array, while ExchangeData(1) brings back only the
 * names, the one column the user can edit. Names typed since the last read exist only in the
 * cells, so they must be read before a refill.
 */
#include "CImportValGrid.h"

#include "CDlgImportVal.h"

#include <sarnik.h>

namespace {

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "ImportValGrid", pszText); }

// Compares the address exactly, case included; -1 if it is not there.
int IndexOf(const CArray<ImpVal, const ImpVal&>& values, const CString& strVarPath)
{
  for (int i = 0; i < values.GetSize(); ++i)
    if (values[i].varPath == strVarPath)
      return i;
  return -1;
}

}  // namespace

void CImportValGrid::BuildGrid()
{
  SetupGrid(1, 3, 1, 0);
  const char* const headers[3] = {"Beschreibung", "Variable", "Wert/Einheit"};
  const int weights[3] = {60, 20, 20};
  for (int c = 0; c < 3; ++c) {
    SetCenteredText(0, c, Tr(headers[c]));
    SetColumnWidth(c, weights[c]);
  }
  RecalcLayout();
}

void CImportValGrid::ShowRow(int nRow)
{
  for (int c = 0; c < 3; ++c)
    SetCellType(nRow, c, typeText);
  SetCellEnabled(nRow, 0, false);
  SetCellEnabled(nRow, 1, true);
  SetCellEnabled(nRow, 2, false);
}

void CImportValGrid::CheckCell(int nRow, int nCol, int nType)
{
  (void)nRow, (void)nCol, (void)nType;
}

int CImportValGrid::ExchangeData(int bSave)
{
  const int n = static_cast<int>(m_arrValues.GetSize());
  if (bSave) {
    // The second bound covers a grid that has fewer rows than the array has values.
    for (int k = 0; k < n && k + 1 < GetRowCount(); ++k)
      m_arrValues[k].varName = GetPlainCellText(k + 1, 1);
    return 1;
  }
  SetGridRowCount(n + 1);
  for (int k = 0; k < n; ++k) {
    const ImpVal& v = m_arrValues[k];
    ShowRow(k + 1);
    SetCellText(k + 1, 0, v.varPath);
    SetCellText(k + 1, 1, v.varName);
    CString text;
    // 3.5 with unit kN is shown as "3.50 kN".
    text.Format("%.2lf %s", v.value, (LPCTSTR)v.unit);
    SetCellText(k + 1, 2, text);
  }
  // The menu is rebuilt with each fill, as its row range depends on n; an empty grid gets none.
  ClearMenuItems();
  if (n > 0)
    AddMenuItem(1, 0, n, 3, Tr("Wert löschen"), 1, 0);
  Redraw();
  return 1;
}

void CImportValGrid::OnRowCommand(int nRow, int nCol, UINT nId)
{
  (void)nCol;
  // Row 0 is the header, so only rows 1 to the number of values can be deleted.
  if (nId != 1 || nRow < 1 || nRow > m_arrValues.GetSize())
    return;
  // names edited in other rows survive the removal
  ExchangeData(1);
  m_arrValues.RemoveAt(nRow - 1);
  ExchangeData(0);
  if (m_pDlg) {
    // The dialog takes over the shortened list first, so that OnPositionChanged already works
    // without the deleted value.
    m_pDlg->ExchangeData(1);
    m_pDlg->OnPositionChanged();
  }
}

void CImportValGrid::AddOrReplaceValue(const ImpVal& value)
{
  const int at = IndexOf(m_arrValues, value.varPath);
  if (at >= 0) {
    // The cells are not refilled: a typed name stays visible and the next ExchangeData(1) stores
    // it again.
    m_arrValues[at] = value;
    return;
  }
  m_arrValues.Add(value);
  ExchangeData(0);
}

void CImportValGrid::RemoveValue(const ImpVal& value)
{
  const int at = IndexOf(m_arrValues, value.varPath);
  if (at >= 0)
    m_arrValues.RemoveAt(at);
  ExchangeData(0);
}

void CImportValGrid::CopyValuesTo(CArray<ImpVal, const ImpVal&>& arrValues)
{
  // Reads typed names first. The target must not be m_arrValues itself, since it is emptied next.
  ExchangeData(1);
  arrValues.RemoveAll();
  for (int i = 0; i < m_arrValues.GetSize(); ++i)
    arrValues.Add(m_arrValues[i]);
}
