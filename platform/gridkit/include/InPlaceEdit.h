// CInPlaceEdit: the edit field the kit opens over a text cell. It ends on Enter, Tab, Escape
// (which puts the old text back), the vertical arrows, Page Up/Down, Ctrl with a horizontal arrow
// and the loss of the focus, and reports its text and the key that ended it to the grid.
#pragma once

#include <afxwin.h>

class CGridCtrl;

class CInPlaceEdit : public CEdit {
  DECLARE_DYNAMIC(CInPlaceEdit)
 public:
  CInPlaceEdit(CGridCtrl* pGrid, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn, CString sInitText,
               UINT nFirstChar);
  ~CInPlaceEdit() override;

  // Ends the edit with the text as it is (once; later calls do nothing). With bTakeFocus the grid
  // gets the focus back first (not when the focus is going elsewhere).
  void EndEdit(BOOL bTakeFocus = TRUE);
  UINT GetLastKey() const { return m_nLastChar; }
  // Goes without reporting (its cell is going).
  void Abandon();

 protected:
  void PostNcDestroy() override;
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
  DECLARE_MESSAGE_MAP()

  CGridCtrl* m_pGrid;
  int m_nRow;
  int m_nColumn;
  CString m_sInitText;
  UINT m_nLastChar = 0;
  BOOL m_bExitOnEnd = FALSE;
};
