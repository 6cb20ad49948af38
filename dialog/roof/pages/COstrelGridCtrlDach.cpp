/*
 * Supplies the default cell focusing and the test for entered content that the roof grids share.
 */
#include "COstrelGridCtrlDach.h"

#include "CDouble.h"

COstrelGridCtrlDach::COstrelGridCtrlDach() = default;
COstrelGridCtrlDach::~COstrelGridCtrlDach() = default;

void COstrelGridCtrlDach::FocusCell(int nRow, int nCol)
{
  if (nRow < 0 || nCol < 0 || nRow >= GetRowCount() || nCol >= GetColumnCount())
    return;
  // The window takes the keyboard focus first, then the cell is selected within it.
  SetFocus();
  SetFocusCell(nRow, nCol);
}

void COstrelGridCtrlDach::OnCellClicked(int nRow, int nCol) { COstrelGridCtrl::OnCellClicked(nRow, nCol); }

bool COstrelGridCtrlDach::EditGaveContent(int nRow, int nCol, int nCellType)
{
  switch (nCellType) {
    case typeCombo:
    case typeDropList: return !GetComboText(nRow, nCol).IsEmpty();
    // The computed value counts, not the text: a formula that yields 0 is no content.
    case typeValue: return GetCellCDouble(nRow, nCol).GetValue() != 0.0;
    case typeCheck: return GetCheck(nRow, nCol) != 0;
    default: return false;
  }
}
