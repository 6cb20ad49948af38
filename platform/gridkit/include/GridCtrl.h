// CGridCtrl: the grid control of the kit: rows and columns of cells (fixed header rows and columns
// first), their sizes, focus cell and selection, keyboard and mouse handling, in-place editing,
// title tips, clipboard and drawing. It carries this system's hooks (check, combo, button, click,
// key navigation, title-tip text, Tab leaving), the Tab-handling switch, the Enter-key action,
// one-click editing and navigation that skips cells which cannot take the focus.
#pragma once

#include <afxwin.h>
#include <commctrl.h>

#include <vector>

#include "CellRange.h"
#include "GridCell.h"
#include "GridCellBase.h"
#include "TitleTip.h"

// The window class of grids, for dialog templates.
#define GRIDCTRL_CLASSNAME "MFCGridCtrl"

// Notifications to the grid's parent (WM_NOTIFY with NM_GRIDVIEW).
#define GVN_BEGINDRAG (LVN_FIRST - 9)
#define GVN_BEGINLABELEDIT (LVN_FIRST - 5)
#define GVN_BEGINRDRAG (LVN_FIRST - 11)
#define GVN_COLUMNCLICK (LVN_FIRST - 8)
#define GVN_DELETEITEM (LVN_FIRST - 3)
#define GVN_ENDLABELEDIT (LVN_FIRST - 6)
#define GVN_SELCHANGING (LVN_FIRST - 20)
#define GVN_SELCHANGED (LVN_FIRST - 21)

// Grid lines.
#define GVL_NONE 0
#define GVL_HORZ 1
#define GVL_VERT 2
#define GVL_BOTH 3

struct NM_GRIDVIEW {
  NMHDR hdr;
  int iRow;
  int iColumn;
};

struct GV_DISPINFO {
  NMHDR hdr;
  GV_ITEM item;
};

class CGridCtrl : public CWnd {
  DECLARE_DYNCREATE(CGridCtrl)
 public:
  CGridCtrl(int nRows = 0, int nCols = 0, int nFixedRows = 0, int nFixedCols = 0);
  ~CGridCtrl() override;

  BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle = WS_CHILD | WS_BORDER | WS_TABSTOP | WS_VISIBLE);
  // Registers the grid's window class (done when the library loads).
  static BOOL RegisterWindowClass();

  // ---- rows and columns
  int GetRowCount() const { return static_cast<int>(m_arRowHeights.size()); }
  int GetColumnCount() const { return static_cast<int>(m_arColWidths.size()); }
  int GetFixedRowCount() const { return m_nFixedRows; }
  int GetFixedColumnCount() const { return m_nFixedCols; }
  BOOL SetRowCount(int nRows = 10);
  BOOL SetColumnCount(int nCols = 10);
  BOOL SetFixedRowCount(int nFixedRows = 1);
  BOOL SetFixedColumnCount(int nFixedCols = 1);
  int InsertRow(LPCTSTR strHeading, int nRow = -1);
  BOOL DeleteRow(int nRow);
  BOOL DeleteNonFixedRows();
  BOOL DeleteAllItems();

  // ---- sizes (pixels)
  int GetRowHeight(int nRow) const;
  BOOL SetRowHeight(int row, int height);
  int GetColumnWidth(int nCol) const;
  BOOL SetColumnWidth(int col, int width);
  int GetFixedRowHeight() const;
  int GetFixedColumnWidth() const;
  long GetVirtualWidth() const;
  long GetVirtualHeight() const;
  BOOL AutoSizeRow(int nRow);
  BOOL AutoSizeColumn(int nCol);
  void AutoSize();
  // Widens the last column whose width is not 0 by what the client width leaves free, unless that
  // column is column 0.
  void ExpandLastColumn();

  // ---- cells
  CGridCellBase* GetCell(int nRow, int nCol) const;
  // Replaces a cell by a new one of the class, keeping its text, state, format, colours and font.
  BOOL SetCellType(int nRow, int nCol, CRuntimeClass* pRuntimeClass);
  BOOL SetDefaultCellType(CRuntimeClass* pRuntimeClass);
  CGridDefaultCell* GetDefaultCell(BOOL bFixedRow, BOOL bFixedCol) const;
  BOOL SetItem(const GV_ITEM* pItem);
  BOOL GetItem(GV_ITEM* pItem);
  BOOL SetItemText(int nRow, int nCol, LPCTSTR str);
  CString GetItemText(int nRow, int nCol) const;
  BOOL SetItemData(int nRow, int nCol, LPARAM lParam);
  LPARAM GetItemData(int nRow, int nCol) const;
  BOOL SetItemState(int nRow, int nCol, UINT state);
  UINT GetItemState(int nRow, int nCol) const;
  BOOL SetItemFormat(int nRow, int nCol, UINT nFormat);
  UINT GetItemFormat(int nRow, int nCol) const;
  BOOL SetItemBkColour(int nRow, int nCol, COLORREF cr = CLR_DEFAULT);
  COLORREF GetItemBkColour(int nRow, int nCol) const;
  BOOL SetItemFgColour(int nRow, int nCol, COLORREF cr = CLR_DEFAULT);
  COLORREF GetItemFgColour(int nRow, int nCol) const;
  BOOL SetItemFont(int nRow, int nCol, const LOGFONT* lf);
  const LOGFONT* GetItemFont(int nRow, int nCol);
  BOOL IsItemEditing(int nRow, int nCol);

  BOOL IsValid(int nRow, int nCol) const;
  BOOL IsValid(const CCellID& cell) const { return IsValid(cell.row, cell.col); }
  BOOL IsValid(const CCellRange& range) const;
  BOOL IsCellEditable(int nRow, int nCol) const;
  BOOL IsCellEditable(const CCellID& cell) const { return IsCellEditable(cell.row, cell.col); }
  BOOL IsCellFixed(int nRow, int nCol) const { return nRow < m_nFixedRows || nCol < m_nFixedCols; }
  BOOL IsCellSelected(int nRow, int nCol) const;
  // Inside the visible area of the client (fixed cells count as visible when their row and
  // column show).
  BOOL IsCellVisible(int nRow, int nCol) const;

  BOOL GetCellRect(int nRow, int nCol, LPRECT pRect) const;
  BOOL GetCellRect(const CCellID& cell, LPRECT pRect) const { return GetCellRect(cell.row, cell.col, pRect); }
  BOOL GetCellOrigin(int nRow, int nCol, LPPOINT p) const;
  CCellID GetCellFromPt(CPoint point, BOOL bAllowFixedCellCheck = TRUE) const;
  CCellID GetTopleftNonFixedCell() const;
  CCellRange GetVisibleNonFixedCellRange(LPRECT pRect = nullptr) const;
  CCellRange GetCellRange() const;

  // ---- focus and selection
  CCellID GetFocusCell() const { return m_idCurrentCell; }
  CCellID SetFocusCell(CCellID cell);
  CCellID SetFocusCell(int nRow, int nCol) { return SetFocusCell(CCellID(nRow, nCol)); }
  void SetSelectedRange(const CCellRange& Range, BOOL bForceRepaint = FALSE, BOOL bSelectCells = TRUE);
  void SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRepaint = FALSE,
                        BOOL bSelectCells = TRUE);
  CCellRange GetSelectedCellRange() const { return m_SelectedRange; }
  int GetSelectedCount() const;
  void SelectAllCells();
  void EnableSelection(BOOL bEnable = TRUE);
  BOOL IsSelectable() const { return m_bEnableSelection; }
  void SetFixedRowSelection(BOOL bSelect) { m_bFixedRowSelection = bSelect; }
  BOOL GetFixedRowSelection() const { return m_bFixedRowSelection; }
  void SetFixedColumnSelection(BOOL bSelect) { m_bFixedColumnSelection = bSelect; }
  BOOL GetFixedColumnSelection() const { return m_bFixedColumnSelection; }
  void SetSingleRowSelection(BOOL bSing = TRUE) { m_bSingleRowSelection = bSing; }
  void SetListMode(BOOL bEnableListMode = TRUE) { m_bListMode = bEnableListMode; }
  BOOL GetListMode() const { return m_bListMode; }
  // Highlighting of the fixed cells of the focus cell's row and column.
  void SetTrackFocusCell(BOOL bTrack) { m_bTrackFocusCell = bTrack; }
  BOOL GetTrackFocusCell() const { return m_bTrackFocusCell; }
  void SetFrameFocusCell(BOOL bFrame) { m_bFrameFocus = bFrame; }
  BOOL GetFrameFocusCell() const { return m_bFrameFocus; }
  void SetRowResize(BOOL bResize = TRUE) { m_bAllowRowResize = bResize; }
  BOOL GetRowResize() const { return m_bAllowRowResize; }
  void SetColumnResize(BOOL bResize = TRUE) { m_bAllowColumnResize = bResize; }
  BOOL GetColumnResize() const { return m_bAllowColumnResize; }
  BOOL EnsureVisible(CCellID& cell) { return EnsureVisible(cell.row, cell.col); }
  BOOL EnsureVisible(int nRow, int nCol);

  // ---- editing
  void SetEditable(BOOL bEditable = TRUE) { m_bEditable = bEditable; }
  BOOL IsEditable() const { return m_bEditable; }
  // One click opens the in-place editor of an editable cell (off in the kit).
  void SetOneClickEdit(BOOL bOneClick) { m_bOneClickEdit = bOneClick; }
  BOOL GetOneClickEdit() const { return m_bOneClickEdit; }
  // Tab is handled by the grid (OnTabLeave first) rather than by the dialog (on).
  void SetHandleTabKey(BOOL bHandle = TRUE) { m_bHandleTabKey = bHandle; }
  BOOL GetHandleTabKey() const { return m_bHandleTabKey; }
  // The key that Enter stands for when it ends an in-place edit (VK_TAB unless set).
  void SetEnterKeyAction(UINT nVirtKey) { m_nEnterKeyAction = nVirtKey; }
  UINT GetEnterKeyAction() const { return m_nEnterKeyAction; }
  // The in-place editor that is open, or null.
  CWnd* GetInPlaceEditor() const;
  CCellID GetEditingCell() const { return m_idEditCell; }

  // ---- appearance
  void SetGridLines(int nWhichLines = GVL_BOTH) { m_nGridLines = nWhichLines; }
  int GetGridLines() const { return m_nGridLines; }
  void SetGridLineColor(COLORREF clr) { m_crGridLineColour = clr; }
  COLORREF GetGridLineColor() const { return m_crGridLineColour; }
  void SetGridBkColor(COLORREF clr) { m_crGridBkColour = clr; }
  COLORREF GetGridBkColor() const { return m_crGridBkColour; }
  void EnableTitleTips(BOOL bEnable = TRUE) { m_bTitleTips = bEnable; }
  BOOL GetTitleTips() const { return m_bTitleTips; }
  CTitleTip& GetTitleTip() { return m_TitleTip; }
  void SetDoubleBuffering(BOOL bBuffer = TRUE) { UNUSED_ALWAYS(bBuffer); }
  void SetDefCellMargin(int nMargin);
  void SetDefCellHeight(int nHeight);
  void SetDefCellWidth(int nWidth);

  // ---- clipboard (the layer's clipboard, tab-separated rows)
  CString CopyTextFromGrid() const;
  BOOL PasteTextToGrid(CCellID cell, LPCTSTR text);
  void OnEditCopy();
  void OnEditCut();
  void OnEditPaste();
  void OnEditSelectAll();

  // ---- drawing
  BOOL RedrawCell(int nRow, int nCol, CDC* pDC = nullptr);
  BOOL RedrawCell(const CCellID& cell, CDC* pDC = nullptr) { return RedrawCell(cell.row, cell.col, pDC); }
  BOOL RedrawRow(int row);
  BOOL RedrawColumn(int col);
  void Refresh();
  void ResetScrollBars();
  int GetScrollPos32(int nBar) const { return nBar == SB_HORZ ? m_nHScrollPos : m_nVScrollPos; }
  BOOL SetScrollPos32(int nBar, int nPos, BOOL bRedraw = TRUE);

  // A WM_NOTIFY with NM_GRIDVIEW to the owner; its answer.
  LRESULT SendMessageToParent(int nRow, int nCol, int nMessage) const;

  // ---- hooks of this system (default: nothing)
  virtual void OnFixedRowClick(CCellID& cell);
  virtual void OnFixedColumnClick(CCellID& cell);
  // A check or radio cell was toggled by a click in its box or by Space (state already set).
  virtual void OnCheckChanged(int nRow, int nCol) { UNUSED_ALWAYS(nRow), UNUSED_ALWAYS(nCol); }
  // The list of a combo cell closed with an item chosen (its text already in the cell).
  virtual void OnComboSelected(int nRow, int nCol, int nIndex) { UNUSED_ALWAYS(nRow), UNUSED_ALWAYS(nCol), UNUSED_ALWAYS(nIndex); }
  // A button cell was clicked inside its button, or Space was pressed on it.
  virtual void OnButtonClicked(int nRow, int nCol) { UNUSED_ALWAYS(nRow), UNUSED_ALWAYS(nCol); }
  // The first step of every selection at a cell.
  virtual void OnCellClicked(int nRow, int nCol) { UNUSED_ALWAYS(nRow), UNUSED_ALWAYS(nCol); }
  // The end of a handled key, with the focus cell after it (not after a Tab that left the grid).
  virtual void OnKeyNavigated(int nRow, int nCol, UINT nVirtKey) {
    UNUSED_ALWAYS(nRow), UNUSED_ALWAYS(nCol), UNUSED_ALWAYS(nVirtKey);
  }
  // The title tip of a cell; empty means the cell's own text.
  virtual CString GetTitleTipText(int nRow, int nCol) {
    UNUSED_ALWAYS(nRow), UNUSED_ALWAYS(nCol);
    return CString();
  }

  // ---- editing operations
  // Starts the in-place editor of a cell (point (-1, -1) for the keyboard; nChar the key or
  // character that started it).
  virtual void OnBeginEdit(int nRow, int nCol, CPoint point, UINT nChar);
  // Takes the text of a finished edit into the cell (validation and the parent's notification
  // may refuse it).
  virtual void OnEndEdit(int nRow, int nCol, CString str);
  virtual BOOL ValidateEdit(int nRow, int nCol, LPCTSTR str);
  // Ends a running in-place edit (its text is taken over).
  virtual void EndEditing();
  // Tab or Shift+Tab on the focus cell while Tab handling is on; TRUE when the key is used up.
  virtual BOOL OnTabLeave(int nRow, int nCol, BOOL bBackwards);
  // Draws the visible cells and the grid lines.
  virtual void DrawCells(CDC* pDC);
  virtual CGridCellBase* CreateCell(int nRow, int nCol);
  virtual void DestroyCell(int nRow, int nCol);
  // The right mouse button came up over the grid (also forwarded by the in-place editors).
  virtual void OnRightClick(UINT nFlags, CPoint point);

  // Called by the in-place editors when they end: the text, the key that ended them and the list
  // item chosen (-1 for none).
  void OnEndInPlaceEdit(int nRow, int nCol, const CString& text, UINT nLastKey, int nChosen = -1);
  // Whether the edit being started was started by a typed character (which the editor takes as
  // its first character) rather than by a key or a click.
  BOOL IsEditStartedByChar() const { return m_bEditStartedByChar; }
  // An editor that went without ending (its window was destroyed) is no longer the open one.
  void ForgetEditor(int nRow, int nCol);

 protected:
  void PreSubclassWindow() override;
  // The key handler: Ctrl keys, Tab, Space, arrows with wrap-around, paging, Delete, F2.
  virtual void HandleKey(UINT nChar);
  // One step of the arrows: the next cell in the key's direction that can be stopped at.
  CCellID NextCell(CCellID from, UINT nChar) const;
  // Selection of a cell as a user makes it: OnCellClicked, then the kit's selection.
  void SelectAt(CCellID cell);
  void SetupCellFlags();
  void ResetDefaultSizes();
  int RowTop(int nRow) const;
  int ColumnLeft(int nCol) const;

  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnCaptureChanged(CWnd* pWnd);
  afx_msg LRESULT OnSetFont(WPARAM hFont, LPARAM lParam);
  afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  enum MouseMode { MOUSE_NOTHING, MOUSE_SELECT_CELLS, MOUSE_PREPARE_EDIT };

  // cells, row heights and column widths
  std::vector<std::vector<CGridCellBase*>> m_RowData;
  std::vector<int> m_arRowHeights;
  std::vector<int> m_arColWidths;
  int m_nFixedRows = 0;
  int m_nFixedCols = 0;
  CRuntimeClass* m_pRtcDefault;
  CGridDefaultCell m_cellDefault, m_cellFixedColDef, m_cellFixedRowDef, m_cellFixedRowColDef;
  CFont m_Font;

  // focus, selection, editing
  CCellID m_idCurrentCell;
  CCellID m_idEditCell;
  CCellRange m_SelectedRange;
  CCellID m_LeftClickDownCell;
  CPoint m_LeftClickDownPoint;
  MouseMode m_MouseMode = MOUSE_NOTHING;
  BOOL m_bEditable = TRUE;
  BOOL m_bEnableSelection = TRUE;
  BOOL m_bFixedRowSelection = FALSE;
  BOOL m_bFixedColumnSelection = FALSE;
  BOOL m_bSingleRowSelection = FALSE;
  BOOL m_bListMode = FALSE;
  BOOL m_bTrackFocusCell = TRUE;
  BOOL m_bFrameFocus = TRUE;
  BOOL m_bAllowRowResize = TRUE;
  BOOL m_bAllowColumnResize = TRUE;
  BOOL m_bOneClickEdit = FALSE;
  BOOL m_bHandleTabKey = TRUE;
  UINT m_nEnterKeyAction = VK_TAB;
  BOOL m_bRepeatingClick = FALSE;
  BOOL m_bEditStartedByChar = FALSE;
  BOOL m_bResettingScrollBars = FALSE;

  // appearance
  int m_nGridLines = GVL_BOTH;
  COLORREF m_crGridLineColour = RGB(192, 192, 192);
  COLORREF m_crGridBkColour = CLR_DEFAULT;
  BOOL m_bTitleTips = TRUE;
  CTitleTip m_TitleTip;

  // scrolling (pixels of the non-fixed area)
  int m_nVScrollPos = 0;
  int m_nHScrollPos = 0;

  friend class CGridCell;
};
