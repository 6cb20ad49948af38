// CGridCellCombo: the kit's combo-box cell with its list of choices, edited in place with a combo
// box (CInPlaceList) that opens with its list shown; CBS_DROPDOWN takes typed text too,
// CBS_DROPDOWNLIST only the listed items. When the list closes with an item chosen, the item's
// text goes into the cell and the grid hears of it (OnComboSelected).
#pragma once

#include "GridCell.h"

class CGridCtrl;

class CGridCellCombo : public CGridCell {
  DECLARE_DYNCREATE(CGridCellCombo)
 public:
  CGridCellCombo() = default;

  void SetOptions(const CStringArray& ar);
  const CStringArray& GetOptions() const { return m_Strings; }
  void SetStyle(DWORD dwStyle) { m_dwStyle = dwStyle; }
  DWORD GetStyle() const { return m_dwStyle; }

  BOOL Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) override;
  BOOL Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd = TRUE) override;
  CSize GetCellExtent(CDC* pDC) override;
  void operator=(const CGridCellBase& cell) override;

 protected:
  CStringArray m_Strings;
  DWORD m_dwStyle = CBS_DROPDOWN;
};

class CInPlaceList : public CComboBox {
  DECLARE_DYNAMIC(CInPlaceList)
 public:
  CInPlaceList(CGridCtrl* pGrid, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn, const CStringArray& items,
               CString sInitText, UINT nFirstChar);
  ~CInPlaceList() override;

  // Ends the edit with the text as it is (once); a chosen item is then reported to the grid. With
  // bTakeFocus the grid gets the focus back first.
  void EndEdit(BOOL bTakeFocus = TRUE);
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // Goes without reporting (its cell is going).
  void Abandon();

 protected:
  void PostNcDestroy() override;
  void EndWithKey(UINT nKey);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnSelEndOk();
  afx_msg void OnEditKillFocus();
  DECLARE_MESSAGE_MAP()

  CGridCtrl* m_pGrid;
  int m_nRow;
  int m_nColumn;
  CString m_sInitText;
  UINT m_nLastChar = 0;
  BOOL m_bExitOnEnd = FALSE;
  int m_nChosen = -1; // the item chosen when the list closed, -1 for none
};
