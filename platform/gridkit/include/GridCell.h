// CGridCell: the kit's text cell, edited in place with an edit field; CGridDefaultCell: the values
// a grid's cells take when they have none of their own (one for each kind of fixed and data cell).
#pragma once

#include "GridCellBase.h"

// Holds a cell's own values and records which of them were really set, so that unset ones can be
// told from values that happen to be 0 or null. Format and margin use flags for this, the font a
// null pointer and the colours CLR_DEFAULT.
class CGridCell : public CGridCellBase {
  DECLARE_DYNCREATE(CGridCell)
 public:
  CGridCell();
  ~CGridCell() override;

  // Copies what the cell shows (not its editor), also whether format, font and margin are its own.
  void operator=(const CGridCellBase& cell) override;
  // Without this overload the compiler would generate a memberwise assignment, and both cells
  // would then hold the same font and editor pointers. The cast sends the copy through the virtual
  // operator above.
  CGridCell& operator=(const CGridCell& cell) {
    operator=(static_cast<const CGridCellBase&>(cell));
    return *this;
  }

  void SetText(LPCTSTR szText) override { m_strText = szText; }
  void SetImage(int nImage) override { m_nImage = nImage; }
  void SetData(LPARAM lParam) override { m_lParam = lParam; }
  // The flag marks the format as the cell's own even when the value is 0.
  void SetFormat(DWORD nFormat) override { m_nFormat = nFormat; m_bFormatSet = TRUE; }
  void SetTextClr(COLORREF clr) override { m_crFgClr = clr; }
  void SetBackClr(COLORREF clr) override { m_crBkClr = clr; }
  void SetFont(const LOGFONT* plf) override;
  void SetMargin(UINT nMargin) override { m_nMargin = nMargin; m_bMarginSet = TRUE; }
  void SetGrid(CGridCtrl* pGrid) override { m_pGrid = pGrid; }

  // Points into m_strText, so the pointer is good only until the text changes or the cell goes.
  LPCTSTR GetText() const override { return m_strText; }
  int GetImage() const override { return m_nImage; }
  LPARAM GetData() const override { return m_lParam; }
  DWORD GetFormat() const override;
  COLORREF GetTextClr() const override { return m_crFgClr; }
  COLORREF GetBackClr() const override { return m_crBkClr; }
  LOGFONT* GetFont() const override;
  CFont* GetFontObject() const override;
  UINT GetMargin() const override;
  CGridCtrl* GetGrid() const override { return m_pGrid; }
  CWnd* GetEditWnd() const override { return m_pEditWnd; }

  BOOL IsDefaultFont() const override { return m_plfFont == nullptr; }
  BOOL IsEditing() const override { return m_bEditing; }

  BOOL IsFormatSet() const { return m_bFormatSet; }
  BOOL IsMarginSet() const { return m_bMarginSet; }

  BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
  void EndEdit() override;
  void OnEndEdit() override;

 protected:
  CString m_strText;
  LPARAM m_lParam = 0;
  int m_nImage = -1;
  DWORD m_nFormat = 0;
  BOOL m_bFormatSet = FALSE;
  COLORREF m_crFgClr = CLR_DEFAULT;
  COLORREF m_crBkClr = CLR_DEFAULT;
  LOGFONT* m_plfFont = nullptr;
  // Mutable because the const GetFontObject may have to create it.
  mutable CFont* m_pFont = nullptr; // made from m_plfFont when first drawn
  UINT m_nMargin = 0;
  BOOL m_bMarginSet = FALSE;
  CGridCtrl* m_pGrid = nullptr;
  BOOL m_bEditing = FALSE;
  CWnd* m_pEditWnd = nullptr;
};

// The end of the fallback: it answers format, margin and font straight from its own members and
// names no further default cell. It also carries a width and height, which ordinary cells lack.
class CGridDefaultCell : public CGridCell {
  DECLARE_DYNCREATE(CGridDefaultCell)
 public:
  CGridDefaultCell();
  ~CGridDefaultCell() override;

  void SetFont(const LOGFONT* plf) override;
  // Returns the address of a member, so it is never null and callers must not delete it; the same
  // goes for GetFontObject.
  LOGFONT* GetFont() const override { return const_cast<LOGFONT*>(&m_lfFont); }
  CFont* GetFontObject() const override { return const_cast<CFont*>(&m_Font); }
  DWORD GetFormat() const override { return m_nFormat; }
  UINT GetMargin() const override { return m_nMargin; }
  // Always FALSE, since the font here is a real member and m_plfFont says nothing about it.
  BOOL IsDefaultFont() const override { return FALSE; }
  CGridCellBase* GetDefaultCell() const override { return nullptr; }

  int GetWidth() const { return m_Size.cx; }
  int GetHeight() const { return m_Size.cy; }
  void SetWidth(int nWidth) { m_Size.cx = nWidth; }
  void SetHeight(int nHeight) { m_Size.cy = nHeight; }

 protected:
  LOGFONT m_lfFont{};
  CFont m_Font;
  // Width first, then height, until SetWidth or SetHeight changes them.
  CSize m_Size{60, 19};
};
