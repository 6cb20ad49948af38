// COstrelGridCtrl: the base of every grid of the dialog library, on the kit's CGridCtrl: typed cells
// (numbers, numbers with formulas, checks, combos, buttons, radios, rich text) with formats and
// units, the hooks derived grids react to, keyboard and Tab navigation across the dialog, marking
// and enabling of cells, set-up and proportional layout with a header strip, and context menus.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include "GridCtrl.h"

class CDouble;

// Colours of the grids (red in the low byte).
#define OSTREL_GRID_LIGHTGREY RGB(224, 224, 224)
#define OSTREL_GRID_GREYTEXT RGB(128, 128, 128)
#define OSTREL_GRID_WHITE RGB(255, 255, 255)
#define OSTREL_GRID_MARK RGB(128, 192, 255)
#define OSTREL_GRID_MARK_READONLY RGB(120, 160, 200)

// The standard row commands of the context menu.
enum RowCommand {
  rowDelete = 1,     // "Zeile löschen"
  rowCopy = 2,       // "Zeile kopieren"
  rowInsert = 3,     // "Zeile einfügen"
  rowDuplicate = 4,  // "Zeile duplizieren"
  rowInsertBlank = 5 // "Leerzeile einfügen"
};

class COstrelGridCtrl : public CGridCtrl {
  DECLARE_DYNCREATE(COstrelGridCtrl)
 public:
  enum preDefCellType {
    typeText = 0,      // plain text, no description
    typeInt = 1,       // integer
    typeDouble = 2,    // number with a conversion factor
    typeCheck = 3,     // check box
    typeCombo = 4,     // combo box with edit field: free text allowed
    typeDropList = 5,  // drop-down list: only the listed items
    typeButton = 6,    // push button
    typeValue = 7,     // number with formula, bound to a CDouble
    typeHeading = 8,   // a heading of CSimpleGrid; SetCellType leaves the cell as it is
    typeRadio = 9,     // radio button
    typeRich = 10,     // rich text with caption markup
  };

  // The description of a typed cell.
  struct cellInfo {
    int row = -1;
    int column = -1;
    preDefCellType type = typeDouble;
    CString strScanFormat;     // reads the text back into a number
    CString strDisplayFormat;  // writes a value into the cell, with the unit ("%.1lf cm")
    double dFactor = 1.0;      // type 2: the shown number is the value times the factor
    CDouble* pValue = nullptr; // type 7: the number with formula shown; owned
  };

  // One entry of the context menu, offered in a range of cells.
  struct menuItem {
    int nFirstRow = 0, nFirstColumn = 0, nLastRow = 0, nLastColumn = 0; // inclusive
    CString strText;  // a path; '\' makes a sub-menu, a text with "Separator" a separator line
    UINT nId = 0;     // for OnRowCommand
    UINT nFlags = 0;  // non-zero: shown with a check mark
  };

  static constexpr int kAllCells = 0x40000000;

  // construction
  COstrelGridCtrl();
  ~COstrelGridCtrl() override;

  // ---- the kit's hooks
  void OnCellClicked(int nRow, int nCol) override;
  // ---- the kit's editing operations
  void OnBeginEdit(int nRow, int nCol, CPoint point, UINT nChar) override;
  void OnEndEdit(int nRow, int nCol, CString str) override;
  BOOL OnTabLeave(int nRow, int nCol, BOOL bBackwards) override;
  void DrawCells(CDC* pDC) override;
  void OnRightClick(UINT nFlags, CPoint point) override;

  // ---- operations of the grid family
  // Creates rows, columns, captions and cell types (derived grids).
  virtual void BuildGrid() {}
  // Checks and corrects a cell after an edit (with a message where needed).
  virtual void CheckCell(int nRow, int nCol, int nType);
  // An in-place edit started: the cell becomes the focus cell and the grid holds its focus.
  virtual void OnCellEditStarted(int nRow, int nCol, int nType);
  virtual void OnCellMouseUp(int nRow, int nCol);
  // Writes a data row's values into its cells (derived grids).
  virtual void ShowRow(int nRow);
  // A context-menu command that is not a variable insertion.
  virtual void OnRowCommand(int nRow, int nCol, UINT nId);

  // ---- focus and marking
  void SetFocusCell(int nRow, int nCol);
  bool GetFocusCell(int& nRow, int& nCol) const;
  CCellID GetFocusCell() const { return CGridCtrl::GetFocusCell(); }
  int GetFocusRow() const;
  int GetFocusColumn() const;
  void MarkRow(int nRow);
  int GetMarkedRow() const { return m_nMarkedRow; }
  bool GetFirstFocusableCell(CCellID& cell, bool bFocusableOnly);
  bool GetLastFocusableCell(CCellID& cell, bool bFocusableOnly);
  void SetMarkRowOnClick(bool bOn) { m_bMarkRowOnClick = bOn ? 1 : 0; }
  void SetMarkRowOnClickAlso(bool bOn) { m_nMarkRowOnClick = bOn ? 1 : 0; }

  // ---- cell types and enabling
  int SetCellType(int nRow, int nCol, int nType);
  int GetCellType(int nRow, int nCol) const;
  void DefineCell(int nRow, int nCol, int nType, LPCTSTR lpszDisplayFormat);
  bool IsCellEnabled(int nRow, int nCol);
  bool IsCellReadOnly(int nRow, int nCol) { return !IsCellEnabled(nRow, nCol); }
  void SetCellEnabled(int nRow, int nCol, bool bEnabled);
  void SetCellEnabledBlank(int nRow, int nCol, bool bEnabled, bool bBlank);
  void SetCellDisabled(int nRow, int nCol, bool bDisabled);
  void SetColumnEnabled(int nCol, bool bEnabled);
  void SetColumnDisabled(int nCol, bool bDisabled);
  void SetRowEnabled(int nRow, bool bEnabled);
  void EnableGridExceptLeading(int nLeadingColumns, bool bEnabled);
  void EnableGrid(bool bEnabled);
  void SetTabKeyHandling(bool bOn) { SetHandleTabKey(bOn); }
  const cellInfo* GetCellInfo(int nRow, int nCol) const;

  // ---- values (COstrelGridCtrl_values.cpp)
  int GetCellInt(int nRow, int nCol);
  double GetCellDouble(int nRow, int nCol);
  CDouble GetCellCDouble(int nRow, int nCol);
  int GetCheck(int nRow, int nCol);
  int GetRadio(int nRow, int nCol);
  CString GetComboText(int nRow, int nCol);
  int GetComboIndex(int nRow, int nCol);
  int GetComboItems(int nRow, int nCol, CStringArray& list);
  CString GetButtonText(int nRow, int nCol);
  CString GetRichText(int nRow, int nCol);
  CString GetPlainCellText(int nRow, int nCol);

  int StoreCellInt(int nRow, int nCol, int* pValue, bool bSkip);
  double StoreCellDouble(int nRow, int nCol, double* pValue, bool bSkip);
  CDouble StoreCellCDouble(int nRow, int nCol, CDouble* pValue, bool bSkip);
  int StoreCellCheck(int nRow, int nCol, int* pValue, bool bSkip);
  bool StoreCellCheckBool(int nRow, int nCol, bool* pValue, bool bSkip);
  int StoreCellRadio(int nRow, int nCol, int* pValue, bool bSkip);
  bool StoreCellRadioBool(int nRow, int nCol, bool* pValue, bool bSkip);
  int StoreComboIndex(int nRow, int nCol, int* pValue, bool bSkip);
  CString StoreComboText(int nRow, int nCol, CString* pValue, bool bSkip);
  CString StorePlainCellText(int nRow, int nCol, CString* pValue, bool bSkip);
  bool StoreCellChoice(int nRow, int nCol, int* pValue, bool bSkip);
  // Whether the cell's value differs from the given one (flag, number and formula text).
  bool IsCellCDoubleChanged(int nRow, int nCol, const CDouble* pValue, bool bSkip);
  bool IsCellCDoubleChanged(int nRow, int nCol, CDouble value, bool bSkip);
  bool IsCellTextChanged(int nRow, int nCol, const CString& text, bool bSkip);
  CDouble GetEnabledCellCDouble(int nRow, int nCol, const CDouble& defaultValue);

  CString SetCellText(int nRow, int nCol, LPCTSTR lpszText);
  int SetCellInt(int nRow, int nCol, int nValue);
  double SetCellDouble(int nRow, int nCol, double dValue);
  CDouble SetCellCDouble(int nRow, int nCol, const CDouble& value);
  int ExchangeCheck(int nRow, int nCol, int nState);
  int SetRadio(int nRow, int nCol, int nState);
  CString SetComboText(int nRow, int nCol, LPCTSTR lpszText);
  int SetComboIndex(int nRow, int nCol, int nIndex);
  void SetComboItems(int nRow, int nCol, const CStringArray& list);
  CString SetButtonText(int nRow, int nCol, LPCTSTR lpszText);
  CString SetRichText(int nRow, int nCol, LPCTSTR lpszText);

  void SetCellFormat(int nRow, int nCol, LPCTSTR lpszScanFormat, LPCTSTR lpszDisplayFormat, double dFactor);
  void SetCenteredText(int nRow, int nCol, LPCTSTR lpszText);
  void SetSymbolText(int nRow, int nCol, LPCTSTR lpszText, bool bSymbol);
  CString ExchangeSymbolText(int nRow, int nCol, LPCTSTR lpszText, bool bSymbol);

  int ShowCellCheck(int nRow, int nCol, int nValue, bool bSkip);
  int ShowCellCheckBool(int nRow, int nCol, bool bValue, bool bSkip);
  int ShowCellRadio(int nRow, int nCol, int nValue, bool bSkip);
  int ShowCellRadioBool(int nRow, int nCol, bool bValue, bool bSkip);
  int ShowCellComboIndex(int nRow, int nCol, int nIndex, bool bSkip);
  CString ShowCellText(int nRow, int nCol, const CString& text, bool bBlank);
  int ShowCellInt(int nRow, int nCol, int nValue, bool bBlank);
  double ShowCellDouble(int nRow, int nCol, double dValue, bool bBlank);
  CString ShowCellComboText(int nRow, int nCol, const CString& text, bool bBlank);
  CDouble ShowCellCDouble(int nRow, int nCol, const CDouble& value, bool bBlank);
  CDouble SetCellCDoubleIfEnabled(int nRow, int nCol, const CDouble& value, bool bBlank);

  // ---- set-up and layout (COstrelGridCtrl_layout.cpp)
  void SetupGrid(int nRows, int nColumns, int nFixedRows, int nFixedColumns);
  bool IsSetUp() const { return m_bSetUp != 0; }
  void SetDataRowCount(int nRows);
  void AppendRow() { SetDataRowCount(m_nRows + 1); }
  void RemoveLastRow() { SetDataRowCount(m_nRows - 1); }
  void SetGridRowCount(int nRows) { SetRowCount(nRows); }
  void SetRowVisible(int nRow, bool bVisible);
  bool IsRowVisible(int nRow) const { return GetRowHeight(nRow) != 0; }
  bool IsCellOnScreen(int nRow, int nCol) const { return IsCellVisible(nRow, nCol) && IsRowVisible(nRow); }
  int GetTotalRowHeight() const { return static_cast<int>(GetVirtualHeight()); }
  int GetHeaderStripHeight() const;
  // The width weight of a column (the kit's pixel width is CGridCtrl::SetColumnWidth).
  void SetColumnWidth(int nCol, int nWeight);
  int GetColumnWeight(int nCol) const;
  void SetColumnVisible(int nCol, bool bVisible, bool bRecalc);
  bool IsColumnVisible(int nCol) const;
  void RecalcLayout();
  void SetColumnCaption(int nCol, LPCTSTR lpszText);
  void SetHeaderText(int nCol, LPCTSTR lpszText);
  void SetRichHeaderCell(int nRow, int nCol, LPCTSTR lpszText);
  void Redraw(bool bErase = true);
  void UseHeaderStrip(bool bUse) { m_bUseHeaderStrip = bUse ? 1 : 0; }
  CGridCtrl& GetHeaderStrip() { return m_HeaderStrip; }

  void SetCellAlignment(int nRow, int nCol, int nAlignment);
  void SetCellFont(int nRow, int nCol, LPCTSTR lpszFace, bool bItalic, bool bUnderline, int nHeight, int nWeight);
  void SetCellFontStyle(int nRow, int nCol, bool bItalic, bool bUnderline, bool bBold);
  void SetCellColours(int nRow, int nCol, COLORREF crText, COLORREF crBack);
  void SetCellTextColour(int nRow, int nCol, COLORREF crText);

  void AddMenuItem(int nFirstRow, int nFirstColumn, int nLastRow, int nLastColumn, LPCTSTR lpszText, UINT nId,
                   UINT nFlags);
  void AddMenuItemAllCells(LPCTSTR lpszText, UINT nId, UINT nFlags);
  void ClearMenuItems() { m_arMenuItems.RemoveAll(); }
  void AddRowMenuWithBlankRow();
  void AddRowMenu(int nLastColumn);
  const CArray<menuItem, const menuItem&>& GetMenuItems() const { return m_arMenuItems; }

  // The grids listed are linked: a click in one clears the focus and mark of the others.
  friend void LinkGrids(int nCount, ...);

 protected:
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()

  cellInfo* Info(int nRow, int nCol) const;
  // Unsigned, so that rows from 32768 on cannot overflow the key.
  static UINT Key(int nRow, int nCol) { return static_cast<UINT>(nRow) * 65536u + static_cast<UINT>(nCol); }
  void DeleteCellInfo(int nRow, int nCol);
  void SetUnderline(int nRow, int nCol, bool bUnderline);
  bool IsDataRow(int nRow) const { return nRow >= GetFixedRowCount() && nRow < GetRowCount(); }
  CWnd* Dialog() const;
  void CreateHeaderStrip();
  void LayoutHeaderStrip();

  // counts given at set-up
  int m_nRows = -1;
  int m_nColumns = -1;
  int m_nFixedRowsSet = -1;
  int m_nFixedColumnsSet = -1;
  int m_nMarkedRow = -1;

  CMap<UINT, UINT, cellInfo*, cellInfo*> m_mapCellInfo;
  CArray<int, int> m_arColumnWeights;
  CArray<int, int> m_arColumnVisible;
  CArray<int, int> m_arRowHeightsStored;

  // the header strip: a second kit grid above this one
  CGridCtrl m_HeaderStrip;
  int m_bUseHeaderStrip = 0;
  CRect m_rectGrid;
  CStringArray m_arCaptions;

  int m_bSetUp = 0;
  BYTE m_bMarkRowOnClick = 0;
  int m_nMarkRowOnClick = 0;
  int m_bInEndEdit = 0;
  CList<COstrelGridCtrl*, COstrelGridCtrl*> m_listLinkedGrids;
  int m_bFocusActive = 0;     // the grid placed its focus cell itself
  int m_bEnteredBackwards = 0; // the previous grid was left with Shift+Tab
  int m_bMouse = 0;            // a mouse button handler is running
  CArray<menuItem, const menuItem&> m_arMenuItems;
};

void LinkGrids(int nCount, ...);

// Reads one number from a cell text with a scan format ("%lf", "%ld" …) into the variable its
// conversion needs; true when exactly one number was read.
bool ScanCellNumber(const CString& text, const CString& format, double& value);
