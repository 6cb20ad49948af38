// COstrelGridCellRich: a rich-text cell of the grids. Its text is caption markup (\super, \sub,
// \symbol, \cfred …) that is turned into rich text and shown in a read-only rich edit control
// laid over the cell, made anew at every drawing.
#pragma once

#include <afxcmn.h>

#include "GridCell.h"

// The rich edit control of a rich-text cell: clicks in it act on the grid under it.
class COstrelRichEditCtrl : public CRichEditCtrl {
  DECLARE_DYNAMIC(COstrelRichEditCtrl)
 public:
  // The control's painting; the default is the control's own.
  virtual void PaintRichText() { Default(); }

 protected:
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnPaint() { PaintRichText(); }
  void PassToGrid(UINT message, UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()
};

class COstrelGridCellRich : public CGridCell {
  DECLARE_DYNCREATE(COstrelGridCellRich)
 public:
  COstrelGridCellRich() = default;
  ~COstrelGridCellRich() override;

  BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
  // Destroys the cell's rich edit window (the grid does so before each redraw).
  void DestroyRichWindow();
  BOOL HasRichWindow() const { return m_bRichCreated; }
  COstrelRichEditCtrl& GetRichEdit() { return m_RichEdit; }
  // The rich text the cell shows for its markup text.
  CString BuildRtf() const;

  // An object the cell owns; nothing sets it yet (deleted with the cell).
  CObject* m_pOwnedObject = nullptr;

 protected:
  COstrelRichEditCtrl m_RichEdit;
  BOOL m_bRichCreated = FALSE;
};

// The caption markup turned into rich-text control words, replacement after replacement.
CString ConvertCaptionMarkup(const CString& markup);
