/*
 * Keeps an on/off state for a grid cell, draws it as a radio button and flips it on a click in the
 * box or the Space key. User input goes through Flip, which reports to the grid; SetCheck only
 * stores and repaints, so a handler of that report can switch other cells off without causing
 * further reports.
 */
#include "COstrelGridCellRadio.h"

#include "GridCellCheck.h"
#include "GridCtrl.h"

IMPLEMENT_DYNCREATE(COstrelGridCellRadio, CGridCell)

int COstrelGridCellRadio::SetCheck(int nState) {
  const int old = m_nState01;
  m_nState01 = nState ? 1 : 0;
  if (!m_Rect.IsRectEmpty() && GetGrid()) GetGrid()->InvalidateRect(&m_Rect);
  return old;
}

BOOL COstrelGridCellRadio::SetDisabled(BOOL bDisabled) {
  const BOOL old = m_bDisabled;
  m_bDisabled = bDisabled ? TRUE : FALSE;
  if (!m_Rect.IsRectEmpty() && GetGrid()) GetGrid()->InvalidateRect(&m_Rect);
  return old;
}

void COstrelGridCellRadio::Flip() {
  // The state changes before the report, so a handler calling GetCheck sees the new value.
  m_nState01 = m_nState01 ? 0 : 1;
  if (CGridCtrl* grid = GetGrid()) {
    grid->RedrawCell(m_nRow, m_nCol);
    grid->OnCheckChanged(m_nRow, m_nCol);
  }
}

BOOL COstrelGridCellRadio::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd) {
  const BOOL ok = CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
  m_Rect = rect;
  CRect box = CGridCellCheck::CheckBoxRect(rect, GetMargin());
  box.right -= 1;
  box.bottom -= 1;
  pDC->DrawFrameControl(&box, DFC_BUTTON,
                        DFCS_BUTTONRADIO | (m_nState01 == 1 ? DFCS_CHECKED : 0) | (m_bDisabled ? DFCS_INACTIVE : 0));
  return ok;
}

CSize COstrelGridCellRadio::GetCellExtent(CDC* pDC) {
  const CSize s = CGridCell::GetCellExtent(pDC);
  const int extra = ::GetSystemMetrics(SM_CXHSCROLL) + 2 * static_cast<int>(GetMargin());
  return CSize(s.cx + extra, s.cy + extra);
}

BOOL COstrelGridCellRadio::GetTextRect(LPRECT pRect) {
  const BOOL ok = CGridCell::GetTextRect(pRect);
  const int shift = ::GetSystemMetrics(SM_CXHSCROLL) + 2 * static_cast<int>(GetMargin());
  // The text starts to the right of the button; a cell narrower than the shift gets an empty
  // rectangle, not a negative width.
  pRect->left = pRect->left + shift > pRect->right ? pRect->right : pRect->left + shift;
  return ok;
}

void COstrelGridCellRadio::OnClick(CPoint PointCellRelative) {
  if (m_bDisabled || !GetGrid()) return;
  CRect cell;
  if (!GetGrid()->GetCellRect(m_nRow, m_nCol, &cell)) return;
  // The click is relative to the cell, so the box is computed for a cell placed at the origin.
  const CRect box = CGridCellCheck::CheckBoxRect(CRect(0, 0, cell.Width(), cell.Height()), GetMargin());
  if (box.PtInRect(PointCellRelative)) Flip();
}

bool COstrelGridCellRadio::OnSpaceKey() {
  if (!m_bDisabled) Flip();
  return true;
}
