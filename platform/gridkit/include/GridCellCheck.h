// CGridCellCheck: the kit's check-box cell. A click inside its box or the Space key toggles it
// and reports to the grid (OnCheckChanged); a disabled check cell ignores both and is drawn
// inactive.
#pragma once

#include "GridCell.h"

class CGridCellCheck : public CGridCell {
  DECLARE_DYNCREATE(CGridCellCheck)
 public:
  CGridCellCheck() = default;

  // Each returns the previous value and redraws the cell.
  BOOL SetCheck(BOOL bChecked = TRUE);
  BOOL GetCheck() const { return m_bChecked; }
  BOOL SetDisabled(BOOL bDisabled = TRUE);
  BOOL IsDisabled() const { return m_bDisabled; }

  bool CanTakeFocus() override { return !m_bDisabled; }
  bool OnSpaceKey() override;

  BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
  BOOL GetTextRect(LPRECT pRect) override;
  CSize GetCellExtent(CDC* pDC) override;
  void OnClick(CPoint PointCellRelative) override;
  // Check cells are changed by clicks, never edited in place.
  BOOL Edit(int, int, CRect, CPoint, UINT, UINT) override { return FALSE; }

  // The box of a cell rectangle: a square of the scroll-bar arrow width, centred in wide cells.
  static CRect CheckBoxRect(const CRect& cellRect, UINT nMargin);

 protected:
  void Toggle();
  BOOL m_bChecked = FALSE;
  BOOL m_bDisabled = FALSE;
  CRect m_Rect; // where the cell was drawn last
};
