// COstrelGridCtrlDach: the base of every grid of the roof pages: the roof data it edits and the
// operations each roof grid implements (building, rows, data exchange, focus).
#pragma once

#include "COstrelGridCtrl.h"

class CDachData;

class COstrelGridCtrlDach : public COstrelGridCtrl
{
public:
  COstrelGridCtrlDach();
  ~COstrelGridCtrlDach() override;

  // ---- What every roof grid defines
  void BuildGrid() override = 0;
  void ShowRow(int nRow) override = 0;
  // true: the cells into the roof data; false: the roof data into the cells.
  virtual void ExchangeData(bool bSave) = 0;
  // Focuses a cell; nothing for a row or column outside the grid.
  virtual void FocusCell(int nRow, int nCol);

  void OnCellClicked(int nRow, int nCol) override;

  // Whether an edit put content into a cell: a combo with a text, a formula cell whose value is
  // not 0, a set check. A growing list grid turns its empty last row into a record on it.
  bool EditGaveContent(int nRow, int nCol, int nCellType);

  CDachData* m_pData = nullptr;  // not owned; set by CDlgBaseDach::AttachGrid
};
