// The standard row commands of the roof's list grids, whose data rows stand for the entries of
// one list in order, with the grid's own one-entry copy buffer.
#pragma once

#include "COstrelGridCtrlDach.h"

#include <initializer_list>
#include <vector>

// Only the roofs of two members on a side (types 1 to 4) offer a choice of member.
inline bool DachHasMemberChoice(int nRoofType) { return nRoofType >= 1 && nRoofType <= 4; }

// The member an entry belongs to on a roof type without a choice: the left rafter of a single
// rafter (0), the hip or valley rafter itself (5, 6); nMember, the one chosen, otherwise.
inline int DachMemberOfRoofType(int nRoofType, int nMember)
{
  if (nRoofType == 0)
    return 1;
  if (nRoofType == 5 || nRoofType == 6)
    return nRoofType;
  return nMember;
}

// Empty length cells ("%.2lf m") in the columns cols of row nRow, their formulas read against
// pParser (none when null).
inline void DachShowEmptyLengthCells(COstrelGridCtrl& grid, int nRow, std::initializer_list<int> cols,
                                     COstrelParser* pParser)
{
  for (int c : cols) {
    grid.DefineCell(nRow, c, COstrelGridCtrl::typeValue, "%.2lf m");
    CDouble empty;
    if (pParser)
      empty.m_pParser = pParser;
    grid.SetCellCDouble(nRow, c, empty);
    grid.SetCellText(nRow, c, "");
  }
}

// Delete, copy, insert the copy before, or duplicate the entry nIndex (the row's); a row past the
// entries (the entry row) is deleted and copied as nothing. Whether the list changed, so that the
// grid is to be loaded again.
template <class T> bool DachApplyRowCommand(std::vector<T>& list, int nIndex, UINT nId, T& copied, bool& bHasCopy)
{
  const bool isEntry = nIndex >= 0 && nIndex < static_cast<int>(list.size());
  auto insertCopy = [&] {
    if (!bHasCopy || nIndex < 0 || nIndex > static_cast<int>(list.size()))
      return false;
    list.insert(list.begin() + nIndex, copied);
    return true;
  };
  switch (nId) {
    case rowDelete:
      if (!isEntry)
        return false;
      list.erase(list.begin() + nIndex);
      return true;
    case rowCopy:
    case rowDuplicate:
      if (!isEntry)
        return false;
      copied = list[static_cast<std::size_t>(nIndex)];
      bHasCopy = true;
      return nId == rowDuplicate && insertCopy();
    case rowInsert: return insertCopy();
    default: return false;  // "Leerzeile einfügen" is offered by the shared row menu only
  }
}

// An edit of a list grid, stored; one that put content into the entry row (the last) makes it an
// entry: a new entry row below it, the list stored and loaded again, the edited cell focused.
inline void DachStoreListEdit(COstrelGridCtrlDach& grid, int nRow, int nCol, int nType)
{
  const bool content = nRow == grid.GetRowCount() - 1 && grid.EditGaveContent(nRow, nCol, nType);
  grid.ExchangeData(true);
  if (!content)
    return;
  grid.AppendRow();
  grid.MarkRow(nRow);
  grid.ExchangeData(true);
  grid.ExchangeData(false);
  grid.FocusCell(nRow, nCol);
}

// A row command of a list grid on list: the grid stored first, so that its rows stand for the
// list's entries in order, loaded again when the list changed, and after a delete the cell
// (nRow, nFocusCol) focused (a negative nFocusCol leaves the focus).
template <class T>
void DachListRowCommand(COstrelGridCtrlDach& grid, std::vector<T>& list, int nRow, UINT nId, T& copied,
                        bool& bHasCopy, int nFocusCol)
{
  grid.ExchangeData(true);
  if (!DachApplyRowCommand(list, nRow - 1, nId, copied, bHasCopy))
    return;
  grid.ExchangeData(false);
  if (nId == rowDelete && nFocusCol >= 0)
    grid.FocusCell(nRow, nFocusCol);
}
