// COstrelGridCellRadio: a radio-button cell of the grids. A click inside its box or the Space key
// flips it and reports OnCheckChanged; the grid's hook turns the other radios of a group off.
#pragma once

#include "GridCell.h"

class COstrelGridCellRadio : public CGridCell {
  DECLARE_DYNCREATE(COstrelGridCellRadio)
 public:
  // Each returns the previous value and redraws the cell where it was drawn.
  int SetCheck(int nState);
  int GetCheck() const { return m_nState01; }
  BOOL SetDisabled(BOOL bDisabled);
  BOOL IsDisabled() const { return m_bDisabled; }

  BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
  CSize GetCellExtent(CDC* pDC) override;
  BOOL GetTextRect(LPRECT pRect) override;
  void OnClick(CPoint PointCellRelative) override;
  bool CanTakeFocus() override { return !m_bDisabled; }
  bool OnSpaceKey() override;
  BOOL Edit(int, int, CRect, CPoint, UINT, UINT) override { return FALSE; }

 protected:
  void Flip();
  int m_nState01 = 0;
  BOOL m_bDisabled = FALSE;
  CRect m_Rect;
};
