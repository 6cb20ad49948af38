// CGridDropTarget: what the kit does with text dragged over a grid and dropped on it. There is no
// drag and drop between programs here; the layer that delivers a drop calls these.
#pragma once

#include <afxwin.h>

class CGridCtrl;

class CGridDropTarget {
 public:
  BOOL Register(CGridCtrl* pGridCtrl);
  void Revoke() { m_pGridCtrl = nullptr; }
  BOOL IsRegistered() const { return m_pGridCtrl != nullptr; }

  // The drop effect (DROPEFFECT_COPY or DROPEFFECT_NONE) for text at a client point.
  DWORD OnDragEnter(CPoint point);
  DWORD OnDragOver(CPoint point);
  void OnDragLeave();
  // Pastes the tab- and line-separated text at the cell under the point; FALSE when nothing took it.
  BOOL OnDrop(LPCTSTR lpszText, CPoint point);

 protected:
  CGridCtrl* m_pGridCtrl = nullptr;
};

#ifndef DROPEFFECT_NONE
#define DROPEFFECT_NONE 0
#define DROPEFFECT_COPY 1
#endif
