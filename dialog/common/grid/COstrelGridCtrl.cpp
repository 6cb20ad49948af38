// COstrelGridCtrl: construction, typed cells, enabling, focus and marking, keyboard and Tab
// navigation across the dialog, and the editing of typed cells.
#include "COstrelGridCtrl.h"

#include "CDouble.h"
#include "CGridCellButton.h"
#include "COstrelGridCellRadio.h"
#include "COstrelGridCellRich.h"
#include "GridCellCheck.h"
#include "GridCellCombo.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

IMPLEMENT_DYNCREATE(COstrelGridCtrl, CGridCtrl)

BEGIN_MESSAGE_MAP(COstrelGridCtrl, CGridCtrl)
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_RBUTTONDOWN()
  ON_WM_SHOWWINDOW()
  ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {
// One guard for all grids: resizing one grid may resize others.
bool g_bInSize = false;
}  // namespace

// ---- Construction ------------------------------------------------------------------------------------

COstrelGridCtrl::COstrelGridCtrl() : m_mapCellInfo(10) {
  // The hash table can only be sized while the map is empty, so this comes before the first cell
  // gets a type.
  m_mapCellInfo.InitHashTable(1023);
  // OnSetFocus and OnTabLeave both test this setting: with it off, the grid neither picks a cell
  // on entry nor passes the focus on to the next control.
  SetHandleTabKey(TRUE);
  SetOneClickEdit(TRUE);
}

COstrelGridCtrl::~COstrelGridCtrl() {
  // The map holds bare pointers and the grid owns both the descriptions and the CDouble in each,
  // so they are freed one by one before RemoveAll drops the entries.
  POSITION pos = m_mapCellInfo.GetStartPosition();
  while (pos) {
    UINT key = 0;
    cellInfo* info = nullptr;
    m_mapCellInfo.GetNextAssoc(pos, key, info);
    if (info) {
      delete info->pValue;
      delete info;
    }
  }
  m_mapCellInfo.RemoveAll();
  // The header strip is a sibling window: it goes with this grid.
  if (m_HeaderStrip.m_hWnd) m_HeaderStrip.DestroyWindow();
}

COstrelGridCtrl::cellInfo* COstrelGridCtrl::Info(int nRow, int nCol) const {
  // Key packs row and column into 16 bits each, so both must stay within 0 to 65535. Without the
  // check, row 0 with column 65536 would give the same key as row 1 with column 0.
  if (nRow < 0 || nCol < 0 || nRow > 65535 || nCol > 65535) return nullptr;
  cellInfo* info = nullptr;
  return m_mapCellInfo.Lookup(Key(nRow, nCol), info) ? info : nullptr;
}

const COstrelGridCtrl::cellInfo* COstrelGridCtrl::GetCellInfo(int nRow, int nCol) const { return Info(nRow, nCol); }

// Frees the description together with its number. Pointers obtained earlier from GetCellInfo for
// this cell are invalid afterwards.
void COstrelGridCtrl::DeleteCellInfo(int nRow, int nCol) {
  if (cellInfo* info = Info(nRow, nCol)) {
    delete info->pValue;
    delete info;
    m_mapCellInfo.RemoveKey(Key(nRow, nCol));
  }
}

CWnd* COstrelGridCtrl::Dialog() const { return GetParent(); }

// ---- Cell types ----------------------------------------------------------------------------------------

int COstrelGridCtrl::SetCellType(int nRow, int nCol, int nType) {
  // A position outside the grid changes nothing. The return value is the type in force after the
  // call, so a caller can tell a refused type from an accepted one.
  if (!IsValid(nRow, nCol)) return GetCellType(nRow, nCol);
  CRuntimeClass* required = nullptr;
  switch (nType) {
    case typeText:
    case typeInt:
    case typeDouble:
    case typeValue: required = RUNTIME_CLASS(CGridCell); break;
    case typeCheck: required = RUNTIME_CLASS(CGridCellCheck); break;
    case typeCombo:
    case typeDropList: required = RUNTIME_CLASS(CGridCellCombo); break;
    case typeButton: required = RUNTIME_CLASS(CGridCellButton); break;
    case typeRadio: required = RUNTIME_CLASS(COstrelGridCellRadio); break;
    case typeRich: required = RUNTIME_CLASS(COstrelGridCellRich); break;
    default: return GetCellType(nRow, nCol);  // a heading and unknown types leave the cell as it is
  }
  bool replaced = false;
  // The classes are compared exactly, so a cell of a derived class is replaced too. A cell that
  // already has the right class is kept, and its colours and read-only state are then not reset
  // further down.
  if (GetCell(nRow, nCol)->GetRuntimeClass() != required) {
    CGridCtrl::SetCellType(nRow, nCol, required);
    replaced = true;
  }
  // Plain text is expressed by having no description at all, which is why GetCellType reports
  // typeText for a failed lookup.
  if (nType == typeText) {
    DeleteCellInfo(nRow, nCol);
    return typeText;
  }
  cellInfo* info = Info(nRow, nCol);
  if (!info) {
    info = new cellInfo;
    info->row = nRow;
    info->column = nCol;
    m_mapCellInfo.SetAt(Key(nRow, nCol), info);
  }
  info->type = static_cast<preDefCellType>(nType);
  // Only typeValue may own a number. Setting typeValue again on such a cell keeps the existing
  // number and its formula.
  if (nType != typeValue && info->pValue) {
    delete info->pValue;
    info->pValue = nullptr;
  }
  switch (nType) {
    case typeInt:
      info->strScanFormat = "%ld";
      info->strDisplayFormat = "%ld";
      break;
    case typeDouble:
    case typeValue:
      // Formats are filled in only when empty, so one set earlier survives a repeated call;
      // typeInt above overwrites both each time.
      if (info->strDisplayFormat.IsEmpty()) info->strDisplayFormat = "%lg";
      if (info->strScanFormat.IsEmpty()) info->strScanFormat = "%lf";
      if (nType == typeValue && !info->pValue) info->pValue = new CDouble(0.0);
      break;
    case typeCheck:
    case typeRadio:
      // Grey and read-only are the normal look of these cells, not a sign of being disabled; the
      // cell object keeps a disabled flag of its own.
      if (replaced) {
        SetItemState(nRow, nCol, GetItemState(nRow, nCol) | GVIS_READONLY);
        SetItemBkColour(nRow, nCol, OSTREL_GRID_LIGHTGREY);
      }
      break;
    case typeCombo:
    case typeDropList:
      // Both combo types use the same cell class, so switching between them keeps the cell and
      // changes only its style.
      if (CGridCellCombo* combo = dynamic_cast<CGridCellCombo*>(GetCell(nRow, nCol)))
        combo->SetStyle(nType == typeCombo ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
      break;
    case typeButton:
      if (replaced) {
        SetItemState(nRow, nCol, GetItemState(nRow, nCol) | GVIS_READONLY);
        SetItemFormat(nRow, nCol, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        SetItemBkColour(nRow, nCol, CLR_DEFAULT);
      }
      break;
    default: break;
  }
  return nType;
}

int COstrelGridCtrl::GetCellType(int nRow, int nCol) const {
  const cellInfo* info = Info(nRow, nCol);
  return info ? info->type : typeText;
}

void COstrelGridCtrl::DefineCell(int nRow, int nCol, int nType, LPCTSTR lpszDisplayFormat) {
  SetCellType(nRow, nCol, nType);
  // A null or empty format leaves the one chosen by SetCellType. The scan format passed here reads
  // a floating-point number, so a format is meant for typeDouble and typeValue cells.
  if (lpszDisplayFormat && *lpszDisplayFormat) SetCellFormat(nRow, nCol, "%lf", lpszDisplayFormat, 1.0);
  const bool left = nType == typeText || nType == typeCombo || nType == typeDropList || nType == typeRich;
  SetCellAlignment(nRow, nCol, left ? 0 : 1);
}

// ---- Enabling --------------------------------------------------------------------------------------------

bool COstrelGridCtrl::IsCellEnabled(int nRow, int nCol) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return false;
  // Check and radio cells are asked for their own flag because SetCellType makes them read-only
  // even when they can be used; the read-only bit would report them as disabled.
  if (CGridCellCheck* check = dynamic_cast<CGridCellCheck*>(cell)) return !check->IsDisabled();
  if (COstrelGridCellRadio* radio = dynamic_cast<COstrelGridCellRadio*>(cell)) return !radio->IsDisabled();
  return !cell->IsReadOnly();
}

void COstrelGridCtrl::SetCellEnabled(int nRow, int nCol, bool bEnabled) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return;
  // These three kinds do not show their state through the read-only bit, so the work goes to
  // SetCellDisabled with the flag inverted.
  if (dynamic_cast<CGridCellCheck*>(cell) || dynamic_cast<CGridCellButton*>(cell) ||
      dynamic_cast<COstrelGridCellRadio*>(cell)) {
    SetCellDisabled(nRow, nCol, !bEnabled);
    return;
  }
  SetItemBkColour(nRow, nCol, bEnabled ? OSTREL_GRID_WHITE : OSTREL_GRID_LIGHTGREY);
  SetItemFgColour(nRow, nCol, bEnabled ? RGB(0, 0, 0) : OSTREL_GRID_GREYTEXT);
  // The state is read first and only the read-only bit changed, so selection, focus and the other
  // state bits are kept.
  const UINT state = GetItemState(nRow, nCol);
  SetItemState(nRow, nCol, bEnabled ? (state & ~GVIS_READONLY) : (state | GVIS_READONLY));
  RedrawCell(nRow, nCol);
}

void COstrelGridCtrl::SetCellEnabledBlank(int nRow, int nCol, bool bEnabled, bool bBlank) {
  SetCellEnabled(nRow, nCol, bEnabled);
  // Blanking happens only while disabling, and it clears just the shown text: the description
  // stays, so enabling the cell again does not bring the text back.
  if (!bEnabled && bBlank && IsValid(nRow, nCol)) {
    SetItemText(nRow, nCol, "");
    RedrawCell(nRow, nCol);
  }
}

void COstrelGridCtrl::SetCellDisabled(int nRow, int nCol, bool bDisabled) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return;
  if (CGridCellCheck* check = dynamic_cast<CGridCellCheck*>(cell)) {
    check->SetDisabled(bDisabled);
  } else if (COstrelGridCellRadio* radio = dynamic_cast<COstrelGridCellRadio*>(cell)) {
    radio->SetDisabled(bDisabled);
  } else if (dynamic_cast<CGridCellButton*>(cell)) {
    // A button stays read-only in both states; only its text colour shows whether it is disabled.
    SetItemBkColour(nRow, nCol, CLR_DEFAULT);
    SetItemFgColour(nRow, nCol, bDisabled ? OSTREL_GRID_GREYTEXT : RGB(0, 0, 0));
    SetItemState(nRow, nCol, GetItemState(nRow, nCol) | GVIS_READONLY);
  } else {
    SetItemBkColour(nRow, nCol, bDisabled ? OSTREL_GRID_LIGHTGREY : OSTREL_GRID_WHITE);
    const UINT state = GetItemState(nRow, nCol);
    SetItemState(nRow, nCol, bDisabled ? (state | GVIS_READONLY) : (state & ~GVIS_READONLY));
  }
  RedrawCell(nRow, nCol);
}

// Touches only cells with a description, so plain text cells in the column keep their state.
// SetColumnDisabled has no such filter and changes every data row of the column.
void COstrelGridCtrl::SetColumnEnabled(int nCol, bool bEnabled) {
  for (int r = GetFixedRowCount(); r < GetRowCount(); ++r)
    if (Info(r, nCol)) SetCellEnabled(r, nCol, bEnabled);
  Redraw();
}

void COstrelGridCtrl::SetColumnDisabled(int nCol, bool bDisabled) {
  for (int r = GetFixedRowCount(); r < GetRowCount(); ++r) SetCellDisabled(r, nCol, bDisabled);
}

void COstrelGridCtrl::SetRowEnabled(int nRow, bool bEnabled) {
  for (int c = GetFixedColumnCount(); c < GetColumnCount(); ++c)
    if (Info(nRow, c)) SetCellEnabled(nRow, c, bEnabled);
  Redraw();
}

// Enables or disables typed cells and the leading columns, then locks the leading columns again
// when enabling. The count starts at column 0 and includes fixed columns: with one fixed column
// and a value of 2, only column 1 is locked.
void COstrelGridCtrl::EnableGridExceptLeading(int nLeadingColumns, bool bEnabled) {
  const COLORREF text = bEnabled ? RGB(0, 0, 0) : OSTREL_GRID_GREYTEXT;
  for (BOOL fr : {TRUE, FALSE})
    for (BOOL fc : {TRUE, FALSE})
      if (fr || fc) {
        // Runs for the three defaults that belong to fixed cells (row, column, corner); the
        // default of the data cells is left out.
        GetDefaultCell(fr, fc)->SetTextClr(text);
        if (m_bUseHeaderStrip) m_HeaderStrip.GetDefaultCell(fr, fc)->SetTextClr(text);
      }
  for (int r = GetFixedRowCount(); r < GetRowCount(); ++r)
    for (int c = GetFixedColumnCount(); c < GetColumnCount(); ++c)
      if (Info(r, c) || c < nLeadingColumns) SetCellEnabled(r, c, bEnabled);
  // The window may not exist yet, so the cells can be prepared before the grid is created.
  if (m_hWnd) EnableWindow(bEnabled);
  // This must follow the loop above, which has just enabled the leading columns along with the
  // rest.
  if (bEnabled)
    for (int c = GetFixedColumnCount(); c < nLeadingColumns && c < GetColumnCount(); ++c) SetColumnDisabled(c, true);
  Redraw();
}

// Unlike EnableGridExceptLeading, this changes only cells without a description. Typed cells keep
// their own pattern of enabled and disabled, and disabling the window stops input to them as well.
void COstrelGridCtrl::EnableGrid(bool bEnabled) {
  const COLORREF text = bEnabled ? RGB(0, 0, 0) : OSTREL_GRID_GREYTEXT;
  for (BOOL fr : {TRUE, FALSE})
    for (BOOL fc : {TRUE, FALSE})
      if (fr || fc) {
        GetDefaultCell(fr, fc)->SetTextClr(text);
        if (m_bUseHeaderStrip) m_HeaderStrip.GetDefaultCell(fr, fc)->SetTextClr(text);
      }
  for (int r = GetFixedRowCount(); r < GetRowCount(); ++r)
    for (int c = GetFixedColumnCount(); c < GetColumnCount(); ++c)
      if (!Info(r, c)) SetCellEnabled(r, c, bEnabled);
  if (m_hWnd) EnableWindow(bEnabled);
  Redraw();
}

// ---- Focus and marking -----------------------------------------------------------------------------------

void COstrelGridCtrl::SetFocusCell(int nRow, int nCol) {
  // SetFocus runs OnSetFocus before it returns, and that may pick a cell and come back here. The
  // inner call finds the focus already in place and does not recurse, and the outer call then sets
  // the requested cell, so the caller's choice wins.
  if (m_hWnd && ::GetFocus() != m_hWnd) SetFocus();
  if (nRow != -1 && nCol != -1) EnsureVisible(nRow, nCol);
  CGridCtrl::SetFocusCell(nRow, nCol);
  // Moving the focus cell from code counts as a click, so row marking and the clearing of linked
  // grids follow here too.
  OnCellClicked(nRow, nCol);
  RedrawCell(nRow, nCol);
}

// Both outputs are written even when the result is false; they then hold the kit's invalid
// position.
bool COstrelGridCtrl::GetFocusCell(int& nRow, int& nCol) const {
  const CCellID cell = CGridCtrl::GetFocusCell();
  nRow = cell.row;
  nCol = cell.col;
  return IsValid(cell) != FALSE;
}

int COstrelGridCtrl::GetFocusRow() const {
  const CCellID cell = CGridCtrl::GetFocusCell();
  return IsValid(cell) ? cell.row : -1;
}

int COstrelGridCtrl::GetFocusColumn() const {
  const CCellID cell = CGridCtrl::GetFocusCell();
  return IsValid(cell) ? cell.col : -1;
}

void COstrelGridCtrl::MarkRow(int nRow) {
  // Takes the old mark away first. Earlier colours are not stored but derived again from the cell
  // kind and its read-only bit, so a background colour set by hand in a marked row is lost. The
  // range test also covers a row that has since been removed.
  if (IsDataRow(m_nMarkedRow))
    for (int c = GetFixedColumnCount(); c < GetColumnCount(); ++c) {
      CGridCellBase* cell = GetCell(m_nMarkedRow, c);
      if (!cell || dynamic_cast<CGridCellButton*>(cell)) continue;
      if (dynamic_cast<CGridCellCheck*>(cell) || dynamic_cast<COstrelGridCellRadio*>(cell))
        SetItemBkColour(m_nMarkedRow, c, OSTREL_GRID_LIGHTGREY);
      else
        SetItemBkColour(m_nMarkedRow, c, cell->IsReadOnly() ? OSTREL_GRID_LIGHTGREY : OSTREL_GRID_WHITE);
    }
  // Any row outside the data rows, usually -1, only removes the mark.
  if (IsDataRow(nRow))
    for (int c = GetFixedColumnCount(); c < GetColumnCount(); ++c) {
      CGridCellBase* cell = GetCell(nRow, c);
      if (!cell || dynamic_cast<CGridCellButton*>(cell)) continue;
      SetItemBkColour(nRow, c, cell->IsReadOnly() ? OSTREL_GRID_MARK_READONLY : OSTREL_GRID_MARK);
    }
  m_nMarkedRow = nRow;
  Redraw();
}

// Every argument after the count must be passed as a COstrelGridCtrl pointer, and their number
// must equal nCount, since the compiler checks neither. Null entries are skipped. Linking A, B and
// C gives each a list of the other two. The lists hold bare pointers and do not own the grids.
void LinkGrids(int nCount, ...) {
  std::vector<COstrelGridCtrl*> grids;
  va_list ap;
  va_start(ap, nCount);
  for (int i = 0; i < nCount; ++i) grids.push_back(va_arg(ap, COstrelGridCtrl*));
  va_end(ap);
  for (COstrelGridCtrl* g : grids) {
    if (!g) continue;
    for (COstrelGridCtrl* other : grids)
      if (other && other != g) g->m_listLinkedGrids.AddTail(other);
  }
}

namespace {
// Hidden rows and columns have size 0, so this keeps the focus search from landing on a cell the
// user cannot see.
bool Shows(const CGridCtrl& g, int r, int c) { return g.GetRowHeight(r) > 0 && g.GetColumnWidth(c) > 0; }
}  // namespace

// Searches row by row from the top left. With bFocusableOnly off, the first shown cell is enough.
bool COstrelGridCtrl::GetFirstFocusableCell(CCellID& cell, bool bFocusableOnly) {
  CCellID firstShown(-1, -1);
  for (int r = GetFixedRowCount(); r < GetRowCount(); ++r)
    for (int c = GetFixedColumnCount(); c < GetColumnCount(); ++c) {
      if (!Shows(*this, r, c)) continue;
      if (!firstShown.IsValid()) firstShown = CCellID(r, c);
      CGridCellBase* p = GetCell(r, c);
      if (!bFocusableOnly || (p && p->CanTakeFocus())) {
        cell = CCellID(r, c);
        return true;
      }
    }
  // Even on failure the caller gets a position: the first shown cell, or (0, 0) when none is
  // shown. The return value alone tells whether it can take the focus.
  cell = firstShown.IsValid() ? firstShown : CCellID(0, 0);
  return false;
}

// Mirror image of GetFirstFocusableCell, from the bottom right backwards, with the same fallback
// and return value.
bool COstrelGridCtrl::GetLastFocusableCell(CCellID& cell, bool bFocusableOnly) {
  CCellID lastShown(-1, -1);
  for (int r = GetRowCount() - 1; r >= GetFixedRowCount(); --r)
    for (int c = GetColumnCount() - 1; c >= GetFixedColumnCount(); --c) {
      if (!Shows(*this, r, c)) continue;
      if (!lastShown.IsValid()) lastShown = CCellID(r, c);
      CGridCellBase* p = GetCell(r, c);
      if (!bFocusableOnly || (p && p->CanTakeFocus())) {
        cell = CCellID(r, c);
        return true;
      }
    }
  cell = lastShown.IsValid() ? lastShown : CCellID(0, 0);
  return false;
}

void COstrelGridCtrl::OnCellClicked(int nRow, int nCol) {
  UNUSED_ALWAYS(nCol);
  if (m_bMarkRowOnClick) MarkRow(nRow);
  if (m_nMarkRowOnClick) MarkRow(nRow);
  POSITION pos = m_listLinkedGrids.GetHeadPosition();
  while (pos) {
    COstrelGridCtrl* other = m_listLinkedGrids.GetNext(pos);
    if (!other) continue;
    other->MarkRow(-1);
    // The kit's version is called on purpose: the one of this class would take the keyboard focus
    // and run OnCellClicked in the other grid, which would in turn clear this one.
    other->CGridCtrl::SetFocusCell(-1, -1);
  }
}

// ---- Window events -----------------------------------------------------------------------------------------

void COstrelGridCtrl::OnSetFocus(CWnd* pOldWnd) {
  CGridCtrl::OnSetFocus(pOldWnd);
  if (!GetHandleTabKey()) return;
  // During a mouse click the cell comes from the click, so the first or last cell must not be
  // chosen here; the current one is only announced again.
  if (m_bMouse) {
    const CCellID cur = CGridCtrl::GetFocusCell();
    SetFocusCell(cur.row, cur.col);
    return;
  }
  // The grid still has its cell, for example when the focus returns from an in-place editor, so
  // the position is kept.
  if (m_bFocusActive && IsValid(CGridCtrl::GetFocusCell())) return;
  CWnd* dialog = Dialog();
  if (dialog) {
    CWnd* next = dialog->GetNextDlgTabItem(this, FALSE);
    // With a single tab stop in the dialog, the search returns this grid itself.
    if (next == this) next = nullptr;
    // Focus arriving from the control that follows in the tab order means the user went backwards,
    // so the last cell is chosen. If that control is a grid, this guess is not used: its
    // OnTabLeave states the direction through m_bEnteredBackwards.
    const bool fromNext = next && pOldWnd && (pOldWnd == next || next->IsChild(pOldWnd));
    const bool last = (fromNext && !dynamic_cast<COstrelGridCtrl*>(next)) || m_bEnteredBackwards;
    CCellID chosen;
    if (last)
      GetLastFocusableCell(chosen, true);
    else
      GetFirstFocusableCell(chosen, true);
    // The direction holds for one entry only; left set, it would send the next forward entry to
    // the last cell.
    m_bEnteredBackwards = 0;
    if (IsValid(chosen)) SetFocusCell(chosen.row, chosen.col);
  }
  m_bFocusActive = 1;
}

void COstrelGridCtrl::OnKillFocus(CWnd* pNewWnd) {
  CGridCtrl::OnKillFocus(pNewWnd);
  CWnd* dialog = Dialog();
  // When the focus leaves the dialog altogether, such as to another application, cell and mark are
  // kept and the user returns to the same place.
  if (!pNewWnd || !dialog || !dialog->IsChild(pNewWnd) || !m_bFocusActive) return;
  // The grid's own in-place editors do not take the grid's focus cell away.
  if (pNewWnd->m_hWnd == m_hWnd || IsChild(pNewWnd)) return;
  // Clearing this makes the next OnSetFocus choose a cell anew.
  m_bFocusActive = 0;
  MarkRow(-1);
  CGridCtrl::SetFocusCell(-1, -1);
  Redraw();
}

void COstrelGridCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  // The kit's handler can take the focus while it runs, and OnSetFocus reads this flag to tell a
  // click from a Tab.
  m_bMouse = 1;
  CGridCtrl::OnLButtonDown(nFlags, point);
  m_bMouse = 0;
}

void COstrelGridCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
  m_bMouse = 1;
  CGridCtrl::OnRButtonDown(nFlags, point);
  m_bMouse = 0;
}

void COstrelGridCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
  m_bMouse = 1;
  CGridCtrl::OnLButtonUp(nFlags, point);
  m_bMouse = 0;
  // Code reacting to the click may have destroyed the window, and the hit test below needs it.
  if (!::IsWindow(m_hWnd)) return;
  const CCellID cell = GetCellFromPt(point);
  if (IsValid(cell)) OnCellMouseUp(cell.row, cell.col);
}

void COstrelGridCtrl::OnShowWindow(BOOL bShow, UINT nStatus) {
  CGridCtrl::OnShowWindow(bShow, nStatus);
  if (m_bUseHeaderStrip && m_HeaderStrip.m_hWnd) m_HeaderStrip.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void COstrelGridCtrl::OnSize(UINT nType, int cx, int cy) {
  // A size message that arrives while any grid is still handling one is dropped whole, the kit's
  // own handling included.
  if (g_bInSize) return;
  g_bInSize = true;
  CGridCtrl::OnSize(nType, cx, cy);
  g_bInSize = false;
}

// ---- Tab leaving -------------------------------------------------------------------------------------------

BOOL COstrelGridCtrl::OnTabLeave(int nRow, int nCol, BOOL bBackwards) {
  if (!GetHandleTabKey()) return FALSE;
  CCellID first, last;
  const bool hasFirst = GetFirstFocusableCell(first, true);
  const bool hasLast = GetLastFocusableCell(last, true);
  const CCellID here(nRow, nCol);
  // Tab leaves the grid from the last focusable cell, Shift+Tab from the first, and either key
  // when no cell can take the focus. Otherwise FALSE leaves the move to the caller.
  const bool leave = !hasFirst || !hasLast || (here == first && bBackwards) || (here == last && !bBackwards);
  if (!leave) return FALSE;
  CWnd* dialog = Dialog();
  if (!dialog) return FALSE;
  // Walk the tab order to the next control that shows a text.
  CWnd* found = nullptr;
  CWnd* cur = this;
  // The walk may enter a circle that never comes back to this grid, so the number of steps is
  // limited.
  for (int guard = 0; guard < 1000; ++guard) {
    CWnd* next = dialog->GetNextDlgTabItem(cur, bBackwards);
    if (!next || next == this || next == cur) break;
    CString text;
    next->GetWindowText(text);
    // Controls without window text are passed over, so another grid is reached by Tab only if its
    // window has a text.
    if (!text.IsEmpty()) {
      found = next;
      break;
    }
    cur = next;
  }
  if (!found) return FALSE;
  MarkRow(-1);
  CGridCtrl::SetFocusCell(-1, -1);
  Redraw();
  // The flag must be set before SetFocus, because the target's OnSetFocus runs inside that call
  // and reads it. Going forward writes 0, which clears a leftover value.
  if (COstrelGridCtrl* grid = dynamic_cast<COstrelGridCtrl*>(found)) grid->m_bEnteredBackwards = bBackwards ? 1 : 0;
  found->SetFocus();
  return TRUE;
}

// ---- Editing ------------------------------------------------------------------------------------------------

bool ScanCellNumber(const CString& text, const CString& format, double& out) {
  // sscanf writes through an untyped pointer, so the variable must have exactly the size the
  // format names. The first real conversion is therefore parsed here, past any "%%", to choose it:
  // "%ld" leads to a long, "%lf" to a double, "%f" to a float.
  const char* f = format;
  const char* p = std::strchr(f, '%');
  while (p && p[1] == '%') p = std::strchr(p + 2, '%');
  if (!p) return false;
  // The end of the string is tested separately in the loop below because strchr also finds the
  // terminating zero; without that test a format ending in "%" would be read past its end.
  const char* conv = p + 1;
  while (*conv && std::strchr("0123456789.-+ #*", *conv)) ++conv;
  bool isLong = false, isLongLong = false;
  if (conv[0] == 'l' && conv[1] == 'l') {
    isLongLong = true;
    conv += 2;
  } else if (conv[0] == 'l') {
    isLong = true;
    ++conv;
  } else if (conv[0] == 'h') {
    ++conv;
    // Short conversions have no matching variable here and are refused, as are strings and
    // characters in the default case. On every failure the output keeps its old value.
    return false;
  }
  switch (*conv) {
    case 'd':
    case 'i':
    case 'u':
    case 'x': {
      if (isLongLong) {
        long long v = 0;
        if (std::sscanf(text, f, &v) != 1) return false;
        out = static_cast<double>(v);
      } else if (isLong) {
        long v = 0;
        if (std::sscanf(text, f, &v) != 1) return false;
        out = static_cast<double>(v);
      } else {
        int v = 0;
        if (std::sscanf(text, f, &v) != 1) return false;
        out = v;
      }
      return true;
    }
    case 'f':
    case 'g':
    case 'e':
    case 'G':
    case 'E': {
      if (isLong) {
        double v = 0;
        // Text after the number does not matter: "12.5 cm" read with "%lf" gives 12.5.
        if (std::sscanf(text, f, &v) != 1) return false;
        out = v;
      } else {
        float v = 0;
        if (std::sscanf(text, f, &v) != 1) return false;
        out = v;
      }
      return true;
    }
    default: return false;
  }
}

void COstrelGridCtrl::OnBeginEdit(int nRow, int nCol, CPoint point, UINT nChar) {
  const int type = GetCellType(nRow, nCol);
  cellInfo* info = Info(nRow, nCol);
  if (info && type == typeValue && info->pValue && info->pValue->IsPlain()) {
    // The value itself, not its display rounded to the format: passing through a cell with
    // Tab or Enter must not change it.
    CString plain;
    plain.Format("%.15lg", info->pValue->GetValue());
    SetItemText(nRow, nCol, plain);
  } else if (info && type == typeDouble) {
    double v = 0;
    // Replaces the formatted text by the bare number, so the unit is not in the editor; "12.5 cm"
    // becomes "12.5". Text that cannot be read stays as it is.
    if (ScanCellNumber(GetItemText(nRow, nCol), info->strScanFormat, v)) {
      CString plain;
      plain.Format("%lg", v);
      SetItemText(nRow, nCol, plain);
    }
  }
  // Reaching one of these cells with Tab opens no editor, and OnCellEditStarted is not called.
  if ((type == typeCombo || type == typeDropList || type == typeRich) && nChar == VK_TAB) return;
  // For a number with a formula the editor shows the formula, not the result displayed in the
  // cell. This has to happen before the kit opens the editor on the cell text.
  if (info && type == typeValue && info->pValue && !info->pValue->IsPlain())
    SetItemText(nRow, nCol, info->pValue->GetText());
  CGridCtrl::OnBeginEdit(nRow, nCol, point, nChar);
  OnCellEditStarted(nRow, nCol, type);
}

void COstrelGridCtrl::OnEndEdit(int nRow, int nCol, CString str) {
  // Storing the text or a message from CheckCell can end the edit a second time; the nested call
  // is ignored. The flag is cleared only on the last line, so an early return added in between
  // would block all later edits.
  if (m_bInEndEdit) return;
  m_bInEndEdit = 1;
  const int type = GetCellType(nRow, nCol);
  cellInfo* info = Info(nRow, nCol);
  if (info && type == typeDouble) {
    // Accepts a decimal comma: "2,5" becomes "2.5" and, with the display format "%.1lf cm", is
    // stored as "2.5 cm". Text that is not a number goes on unchanged, for CheckCell to deal with.
    str.Replace(",", ".");
    double v = 0;
    if (ScanCellNumber(str, "%lf", v)) str.Format(info->strDisplayFormat, v);
  } else if (info && type == typeValue) {
    // An emptied cell sets the number to 0 and drops any formula mark, yet the cell itself stays
    // blank because the text is not formatted.
    if (str.IsEmpty()) {
      if (info->pValue) info->pValue->SetValue(0.0);
      SetUnderline(nRow, nCol, false);
    } else if (info->pValue) {
      // The number takes over the input first; only then can it tell whether it is plain and what
      // value to display. A formula is marked by underlining, while the cell shows its result.
      info->pValue->SetText(str);
      SetUnderline(nRow, nCol, !info->pValue->IsPlain());
      str.Format(info->strDisplayFormat, info->pValue->GetValue());
    } else {
      CString s = str;
      s.Replace(",", ".");
      double v = 0;
      if (!ScanCellNumber(s, info->strScanFormat, v)) v = 0;
      str.Format(info->strDisplayFormat, v);
    }
  }
  CGridCtrl::OnEndEdit(nRow, nCol, str);
  // The check comes after storing, so an override sees the final, formatted cell text.
  CheckCell(nRow, nCol, type);
  m_bInEndEdit = 0;
}

void COstrelGridCtrl::SetUnderline(int nRow, int nCol, bool bUnderline) {
  const LOGFONT* current = GetItemFont(nRow, nCol);
  if (!current) return;
  // Works on a copy, because the font returned belongs to the grid or the cell.
  LOGFONT lf = *current;
  // Nothing to do only if the underline already matches and the cell has a font of its own; a cell
  // on the default font is always given its own.
  if ((lf.lfUnderline != 0) == bUnderline && !GetCell(nRow, nCol)->IsDefaultFont()) return;
  lf.lfUnderline = bUnderline ? TRUE : FALSE;
  SetItemFont(nRow, nCol, &lf);
}

// Called by OnEndEdit while its guard is still set, so an edit that ends during an override is not
// processed.
void COstrelGridCtrl::CheckCell(int nRow, int nCol, int nType) {
  UNUSED_ALWAYS(nRow), UNUSED_ALWAYS(nCol), UNUSED_ALWAYS(nType);
}

void COstrelGridCtrl::OnCellEditStarted(int nRow, int nCol, int nType) {
  UNUSED_ALWAYS(nType);
  // The kit's version moves the focus cell without marking the row or clearing linked grids. With
  // the flag below set, OnSetFocus keeps this cell when the editor closes; an override that leaves
  // this out loses that.
  CGridCtrl::SetFocusCell(nRow, nCol);
  m_bFocusActive = 1;
}

// Called after the kit has handled the release of the left button, and only for a valid cell.
void COstrelGridCtrl::OnCellMouseUp(int nRow, int nCol) { UNUSED_ALWAYS(nRow), UNUSED_ALWAYS(nCol); }

void COstrelGridCtrl::ShowRow(int nRow) { UNUSED_ALWAYS(nRow); }

void COstrelGridCtrl::OnRowCommand(int nRow, int nCol, UINT nId) {
  UNUSED_ALWAYS(nRow), UNUSED_ALWAYS(nCol), UNUSED_ALWAYS(nId);
}
