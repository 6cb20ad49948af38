/*
 * Accepts text dropped on a registered grid: the point is mapped to a cell, and PasteTextToGrid
 * spreads the text from there.
 */
#include "GridDropTarget.h"

#include "GridCtrl.h"

BOOL CGridDropTarget::Register(CGridCtrl* pGridCtrl) {
  m_pGridCtrl = pGridCtrl;
  return pGridCtrl != nullptr;
}

DWORD CGridDropTarget::OnDragEnter(CPoint point) { return OnDragOver(point); }

DWORD CGridDropTarget::OnDragOver(CPoint point) {
  if (!m_pGridCtrl) return DROPEFFECT_NONE;
  const CCellID cell = m_pGridCtrl->GetCellFromPt(point);
  return m_pGridCtrl->IsValid(cell) && m_pGridCtrl->IsCellEditable(cell) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

void CGridDropTarget::OnDragLeave() {}

BOOL CGridDropTarget::OnDrop(LPCTSTR lpszText, CPoint point) {
  if (!m_pGridCtrl || !lpszText) return FALSE;
  const CCellID cell = m_pGridCtrl->GetCellFromPt(point);
  // Tests the same conditions as OnDragOver, so a drop succeeds only where the copy effect was
  // offered.
  if (!m_pGridCtrl->IsValid(cell) || !m_pGridCtrl->IsCellEditable(cell)) return FALSE;
  return m_pGridCtrl->PasteTextToGrid(cell, lpszText);
}
