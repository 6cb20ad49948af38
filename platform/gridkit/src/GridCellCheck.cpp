/*
 * Adds a check box to the text cell. Drawing and hit testing take the box from the same helper, so
 * clicks match what is seen, and Draw remembers the cell's rectangle for later repaints. User
 * input by mouse or space bar goes through Toggle, which notifies the grid, while SetCheck changes
 * the state silently.
 */
#include "GridCellCheck.h"

#include "GridCtrl.h"

IMPLEMENT_DYNCREATE(CGridCellCheck, CGridCell)

CRect CGridCellCheck::CheckBoxRect(const CRect& cellRect, UINT nMargin) {
  // The box is centred across the cell, but stays at the top. With a box size of 17, margin 2 and
  // a cell from 0 to 60, it moves from 1 to 1 + 21 = 22 and ends at 39.
  const int b = ::GetSystemMetrics(SM_CXHSCROLL);
  const int m = static_cast<int>(nMargin);
  CRect box(cellRect.left + m - 1, cellRect.top + m - 1, cellRect.left + m - 1 + b, cellRect.top + m - 1 + b);
  if (cellRect.Width() > b) box.OffsetRect((cellRect.Width() - b) / 2, 0);
  return box;
}

BOOL CGridCellCheck::SetCheck(BOOL bChecked) {
  const BOOL old = m_bChecked;
  m_bChecked = bChecked ? TRUE : FALSE;
  // The rectangle is the one last drawn; while it is empty there is nothing to repaint.
  if (!m_Rect.IsRectEmpty() && GetGrid()) GetGrid()->InvalidateRect(&m_Rect);
  return old;
}

BOOL CGridCellCheck::SetDisabled(BOOL bDisabled) {
  const BOOL old = m_bDisabled;
  m_bDisabled = bDisabled ? TRUE : FALSE;
  if (!m_Rect.IsRectEmpty() && GetGrid()) GetGrid()->InvalidateRect(&m_Rect);
  return old;
}

void CGridCellCheck::Toggle() {
  // The state changes before the redraw and the notification, so both see the new value.
  m_bChecked = !m_bChecked;
  if (CGridCtrl* grid = GetGrid()) {
    grid->RedrawCell(m_nRow, m_nCol);
    grid->OnCheckChanged(m_nRow, m_nCol);
  }
}

// Returns true for a disabled box too, though the key then changes nothing.
bool CGridCellCheck::OnSpaceKey() {
  if (!m_bDisabled) Toggle();
  return true;
}

void CGridCellCheck::OnClick(CPoint PointCellRelative) {
  if (m_bDisabled || !GetGrid()) return;
  CRect cell;
  if (!GetGrid()->GetCellRect(m_nRow, m_nCol, &cell)) return;
  // The point is relative to the cell, so the box is worked out for a cell placed at the origin.
  const CRect box = CheckBoxRect(CRect(0, 0, cell.Width(), cell.Height()), GetMargin());
  if (box.PtInRect(PointCellRelative)) Toggle();
}

BOOL CGridCellCheck::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd) {
  // The text cell is drawn first, because its background fill would cover the box.
  const BOOL ok = CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
  m_Rect = rect;
  CRect box = CheckBoxRect(rect, GetMargin());
  box.right -= 1;
  box.bottom -= 1;
  pDC->DrawFrameControl(&box, DFC_BUTTON,
                        DFCS_BUTTONCHECK | (m_bChecked ? DFCS_CHECKED : 0) | (m_bDisabled ? DFCS_INACTIVE : 0));
  return ok;
}

BOOL CGridCellCheck::GetTextRect(LPRECT pRect) {
  const BOOL ok = CGridCell::GetTextRect(pRect);
  const int b = ::GetSystemMetrics(SM_CXHSCROLL), m = static_cast<int>(GetMargin());
  // The text starts right of the space kept for the box, but never beyond the right edge. With
  // left 2 after the base margin, a box of 17 and margin 2, it starts at 23.
  pRect->left = pRect->left + b + 2 * m > pRect->right ? pRect->right : pRect->left + b + 2 * m;
  return ok;
}

CSize CGridCellCheck::GetCellExtent(CDC* pDC) {
  const CSize s = CGridCell::GetCellExtent(pDC);
  const int extra = ::GetSystemMetrics(SM_CXHSCROLL) + 2 * static_cast<int>(GetMargin());
  return CSize(s.cx + extra, s.cy + extra);
}
