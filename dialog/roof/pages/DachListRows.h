// The standard row commands of the roof's list grids, whose data rows stand for the entries of
// one list in order, with the grid's own one-entry copy buffer.
#pragma once

#include "COstrelGridCtrlDach.h"

#include <vector>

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
