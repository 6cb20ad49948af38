// CGridCellButton: a push-button cell of the grids; a click inside the button or the Space key
// reports OnButtonClicked to the grid.
#pragma once

#include "GridCell.h"

class CGridCellButton : public CGridCell {
  DECLARE_DYNCREATE(CGridCellButton)
 public:
  BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
  CSize GetCellExtent(CDC* pDC) override;
  BOOL GetTextRect(LPRECT pRect) override;
  void OnClick(CPoint PointCellRelative) override;
  bool CanTakeFocus() override { return true; }
  bool OnSpaceKey() override;
  // A button is pressed, never edited in place.
  BOOL Edit(int, int, CRect, CPoint, UINT, UINT) override { return FALSE; }

  // The rectangle the cell was drawn in last (empty before the first drawing).
  CRect GetLastRect() const { return m_Rect; }

 protected:
  CRect m_Rect;
};
