// CGridCellBase: one cell of the grid kit: its text, state, text format, colours, font and margin,
// how it draws itself, starts and ends its in-place editor and reacts to clicks and keys.
#pragma once

#include <afxwin.h>
#include <commctrl.h>

class CGridCtrl;

// Cell states.
#define GVIS_FOCUSED 0x0001
#define GVIS_SELECTED 0x0002
#define GVIS_DROPHILITED 0x0004
#define GVIS_READONLY 0x0008
#define GVIS_FIXED 0x0010
#define GVIS_FIXEDROW 0x0020
#define GVIS_FIXEDCOL 0x0040
#define GVIS_MODIFIED 0x0080

// Parts of a GV_ITEM.
#define GVIF_TEXT LVIF_TEXT
#define GVIF_IMAGE LVIF_IMAGE
#define GVIF_PARAM LVIF_PARAM
#define GVIF_STATE LVIF_STATE
#define GVIF_BKCLR (GVIF_STATE << 1)
#define GVIF_FGCLR (GVIF_STATE << 2)
#define GVIF_FORMAT (GVIF_STATE << 3)
#define GVIF_FONT (GVIF_STATE << 4)
#define GVIF_MARGIN (GVIF_STATE << 5)
#define GVIF_ALL (GVIF_TEXT | GVIF_IMAGE | GVIF_PARAM | GVIF_STATE | GVIF_BKCLR | GVIF_FGCLR | GVIF_FORMAT | GVIF_FONT | GVIF_MARGIN)
#ifndef LVIF_TEXT
#define LVIF_TEXT 0x0001
#define LVIF_IMAGE 0x0002
#define LVIF_PARAM 0x0004
#define LVIF_STATE 0x0008
#endif

// The id of the in-place editor window.
#define IDC_INPLACE_CONTROL 8

struct GV_ITEM {
  UINT mask = 0;
  int row = 0;
  int col = 0;
  UINT nState = 0;
  DWORD nFormat = 0;
  int iImage = -1;
  COLORREF crBkClr = CLR_DEFAULT;
  COLORREF crFgClr = CLR_DEFAULT;
  LPARAM lParam = 0;
  LOGFONT lfFont{};
  UINT nMargin = 0;
  CString strText;
};

class CGridCellBase : public CObject {
  DECLARE_DYNAMIC(CGridCellBase)
 public:
  CGridCellBase() = default;
  ~CGridCellBase() override = default;

  // Copies what a cell shows (text, image, data, state, format, colours, font, margin).
  virtual void operator=(const CGridCellBase& cell);

  // attributes
  virtual void SetText(LPCTSTR szText) = 0;
  virtual void SetImage(int nImage) = 0;
  virtual void SetData(LPARAM lParam) = 0;
  virtual void SetState(DWORD nState) { m_nState = nState; }
  virtual void SetFormat(DWORD nFormat) = 0;
  virtual void SetTextClr(COLORREF clr) = 0;
  virtual void SetBackClr(COLORREF clr) = 0;
  virtual void SetFont(const LOGFONT* plf) = 0;
  virtual void SetMargin(UINT nMargin) = 0;
  virtual void SetGrid(CGridCtrl* pGrid) = 0;
  virtual void SetCoords(int nRow, int nCol) {
    m_nRow = nRow;
    m_nCol = nCol;
  }

  virtual LPCTSTR GetText() const = 0;
  virtual LPCTSTR GetTipText() const { return GetText(); }
  virtual int GetImage() const = 0;
  virtual LPARAM GetData() const = 0;
  virtual DWORD GetState() const { return m_nState; }
  virtual DWORD GetFormat() const = 0;
  virtual COLORREF GetTextClr() const = 0;
  virtual COLORREF GetBackClr() const = 0;
  virtual LOGFONT* GetFont() const = 0;
  virtual CFont* GetFontObject() const = 0;
  virtual UINT GetMargin() const = 0;
  virtual CGridCtrl* GetGrid() const = 0;
  virtual CWnd* GetEditWnd() const = 0;
  // The default cell whose values stand for this cell's CLR_DEFAULT colours and missing font.
  virtual CGridCellBase* GetDefaultCell() const;
  int GetRow() const { return m_nRow; }
  int GetColumn() const { return m_nCol; }

  // state queries
  virtual BOOL IsDefaultFont() const = 0;
  virtual BOOL IsEditing() const = 0;
  virtual BOOL IsFocused() const { return (m_nState & GVIS_FOCUSED) != 0; }
  virtual BOOL IsFixed() const { return (m_nState & GVIS_FIXED) != 0; }
  virtual BOOL IsFixedCol() const { return (m_nState & GVIS_FIXEDCOL) != 0; }
  virtual BOOL IsFixedRow() const { return (m_nState & GVIS_FIXEDROW) != 0; }
  virtual BOOL IsSelected() const { return (m_nState & GVIS_SELECTED) != 0; }
  virtual BOOL IsReadOnly() const { return (m_nState & GVIS_READONLY) != 0; }
  virtual BOOL IsModified() const { return (m_nState & GVIS_MODIFIED) != 0; }
  virtual BOOL IsDropHighlighted() const { return (m_nState & GVIS_DROPHILITED) != 0; }
  // This system's additions: whether keyboard navigation may stop at the cell (not when read-only
  // by default), and the Space key on the focus cell (TRUE when the cell used it).
  virtual bool CanTakeFocus() { return !IsReadOnly(); }
  virtual bool OnSpaceKey() { return false; }

  // drawing and measuring
  virtual BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE);
  virtual BOOL GetTextRect(LPRECT pRect);
  virtual BOOL GetTipTextRect(LPRECT pRect) { return GetTextRect(pRect); }
  virtual CSize GetTextExtent(LPCTSTR str, CDC* pDC = nullptr);
  virtual CSize GetCellExtent(CDC* pDC);

  // editing
  virtual BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) {
    UNUSED_ALWAYS(nRow), UNUSED_ALWAYS(nCol), UNUSED_ALWAYS(rect), UNUSED_ALWAYS(point), UNUSED_ALWAYS(nID),
        UNUSED_ALWAYS(nChar);
    return FALSE;
  }
  virtual BOOL ValidateEdit(LPCTSTR str) {
    UNUSED_ALWAYS(str);
    return TRUE;
  }
  virtual void EndEdit() {}
  // Called by the grid when the in-place editor reported its end.
  virtual void OnEndEdit() {}

  // mouse
  virtual void OnClick(CPoint PointCellRelative) { UNUSED_ALWAYS(PointCellRelative); }
  virtual void OnClickDown(CPoint PointCellRelative) { UNUSED_ALWAYS(PointCellRelative); }
  virtual void OnRClick(CPoint PointCellRelative) { UNUSED_ALWAYS(PointCellRelative); }
  virtual void OnDblClick(CPoint PointCellRelative) { UNUSED_ALWAYS(PointCellRelative); }
  virtual BOOL OnSetCursor() { return FALSE; }

 protected:
  DWORD m_nState = 0;
  int m_nRow = -1;
  int m_nCol = -1;
};
