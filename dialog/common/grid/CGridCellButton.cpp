/*
 * Paints a grid cell as a push button and turns a click inside its frame, or the Space key, into a
 * report to the grid. Draw remembers the cell rectangle, and OnClick tests the mouse position
 * against it.
 */
#include "CGridCellButton.h"

#include "GridCtrl.h"

IMPLEMENT_DYNCREATE(CGridCellButton, CGridCell)

BOOL CGridCellButton::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd) {
  m_Rect = rect;
  // The background first, then the button, then the text on the button.
  const CString text = GetText();
  // The base class draws background and text in one call, so the text is taken out for the first
  // pass; otherwise it would be drawn twice.
  m_strText.Empty();
  CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
  m_strText = text;
  CRect button = rect;
  button.DeflateRect(1, 1);
  pDC->DrawFrameControl(&button, DFC_BUTTON, DFCS_BUTTONPUSH);
  return CGridCell::Draw(pDC, nRow, nCol, rect, FALSE);
}

CSize CGridCellButton::GetCellExtent(CDC* pDC) {
  const CSize s = CGridCell::GetCellExtent(pDC);
  const int extra = ::GetSystemMetrics(SM_CXHSCROLL) + 2 * static_cast<int>(GetMargin());
  return CSize(s.cx + extra, s.cy + extra);
}

BOOL CGridCellButton::GetTextRect(LPRECT pRect) {
  const BOOL ok = CGridCell::GetTextRect(pRect);
  const int m = static_cast<int>(GetMargin());
  pRect->left += m;
  pRect->right -= m;
  pRect->bottom -= m;
  // Margins wider than the cell must not turn the rectangle inside out: left 10, right 14 and
  // margin 3 give 13 and 11, so right becomes 13.
  if (pRect->right < pRect->left) pRect->right = pRect->left;
  return ok;
}

void CGridCellButton::OnClick(CPoint PointCellRelative) {
  CGridCtrl* grid = GetGrid();
  if (!grid) return;
  CRect cell;
  if (!grid->GetCellRect(m_nRow, m_nCol, &cell)) return;
  // The click in grid coordinates, against where the button was drawn.
  CRect button = m_Rect.IsRectEmpty() ? cell : m_Rect;
  button.DeflateRect(1, 1);
  const CPoint point = PointCellRelative + cell.TopLeft();
  if (!button.PtInRect(point)) return;
  grid->RedrawCell(m_nRow, m_nCol);
  grid->OnButtonClicked(m_nRow, m_nCol);
}

bool CGridCellButton::OnSpaceKey() {
  if (CGridCtrl* grid = GetGrid()) grid->OnButtonClicked(m_nRow, m_nCol);
  return true;
}
