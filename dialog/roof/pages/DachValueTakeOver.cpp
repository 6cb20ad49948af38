/*
 * Lets the user pick a value exported by another position, enters it in the roof data and names it
 * in the grid cell. When the grid edits a working copy, the main data gets the entry at once,
 * without waiting for the pop-up's OK.
 */
#include "DachValueTakeOver.h"

#include "CDachData.h"
#include "CDlgSimpleImportVal.h"
#include "COstrelGridCtrlDach.h"
#include "DachInputLinks.h"

bool DachTakeOverValue(COstrelGridCtrlDach& grid, int nRow, int nCol, CDachData* pMainData)
{
  CDachData* data = grid.m_pData;
  if (!data)
    return false;
  CDlgSimpleImportVal dlg(&grid);
  if (dlg.DoModal() != IDOK)
    return false;
  grid.ExchangeData(true);
  dlg.ApplyToPosition(data);
  // The comparison keeps the value from being entered twice when the grid edits the main data
  // directly.
  if (pMainData && pMainData != data) {
    dlg.ApplyToPosition(pMainData);
    if (CDachInputDialog* input = pMainData->GetInputDialog())
      input->ExchangeVariablePage(FALSE);
  }
  // A choice cell (the snow zone) keeps its text: the value is only registered.
  if (grid.GetCellType(nRow, nCol) == COstrelGridCtrl::typeValue) {
    CDouble value = grid.GetCellCDouble(nRow, nCol);
    // The parser is set before the text, because the text is a variable name that needs this
    // roof's variables to be evaluated.
    value.m_pParser = &data->m_Parser;
    value.SetText(dlg.m_ImpVal.varName);
    grid.SetCellCDouble(nRow, nCol, value);
  }
  grid.FocusCell(nRow, nCol);
  data->RefreshPreview(nullptr);
  return true;
}
