// The grid control's mouse and keyboard handling, in-place editing, clipboard and title tips.
#include "GridCtrl.h"

#include <algorithm>

// ---- Mouse -------------------------------------------------------------------------------------

void CGridCtrl::OnFixedRowClick(CCellID& cell) { SendMessageToParent(cell.row, cell.col, GVN_COLUMNCLICK); }

// A click on a row head sends the parent nothing, whereas a column head reports GVN_COLUMNCLICK
// through OnFixedRowClick.
void CGridCtrl::OnFixedColumnClick(CCellID& cell) { UNUSED_ALWAYS(cell); }

// Leaves in m_MouseMode what the later move or release should do: a press on the editable focus
// cell prepares an edit, other presses on data cells start a drag selection, and a press on a
// header leaves MOUSE_NOTHING.
void CGridCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  UNUSED_ALWAYS(nFlags);
  if (::GetFocus() != m_hWnd) SetFocus();
  m_TitleTip.Hide();
  const CCellID cell = GetCellFromPt(point);
  m_MouseMode = MOUSE_NOTHING;
  // Stored before the validity check, so a press outside the cells also replaces the old start
  // cell and OnLButtonUp cannot pair its release with an earlier press.
  m_LeftClickDownCell = cell;
  m_LeftClickDownPoint = point;
  if (!IsValid(cell)) return;
  EndEditing();
  SetCapture();
  if (IsCellFixed(cell.row, cell.col)) {
    const bool rowHead = cell.row < m_nFixedRows, colHead = cell.col < m_nFixedCols;
    if ((rowHead && m_bFixedRowSelection) || (colHead && m_bFixedColumnSelection)) {
      // A header stands for its nearest data cell. With one fixed row and one fixed column, a
      // click on (0, 2) gives target (1, 2) and selects column 2 from row 1 down. The corner (0,
      // 0) gives (1, 1), which is reported through OnCellClicked but selects no range.
      const CCellID target(std::max(cell.row, m_nFixedRows), std::max(cell.col, m_nFixedCols));
      if (IsValid(target)) {
        OnCellClicked(target.row, target.col);
        if (m_bEnableSelection) {
          if (rowHead && !colHead)
            SetSelectedRange(m_nFixedRows, cell.col, GetRowCount() - 1, cell.col, TRUE);
          else if (colHead && !rowHead)
            SetSelectedRange(cell.row, m_nFixedCols, cell.row, GetColumnCount() - 1, TRUE);
        }
      }
    }
    CCellID clicked = cell;
    // The corner cell is both a row and a column head; it counts as a column header here and
    // reaches the parent.
    if (rowHead)
      OnFixedRowClick(clicked);
    else
      OnFixedColumnClick(clicked);
    return;
  }
  // Must be read before SetFocusCell below moves the focus cell, or a first click on a cell would
  // look like a click on the focused one.
  const bool wasFocus = cell == m_idCurrentCell;
  SendMessageToParent(cell.row, cell.col, GVN_SELCHANGING);
  SelectAt(cell);
  SetFocusCell(cell);
  SendMessageToParent(cell.row, cell.col, GVN_SELCHANGED);
  // The editor opens on release, not here, and only if the release hits the same cell. The early
  // return also means the cell gets no OnClickDown for this press.
  if (wasFocus && IsCellEditable(cell)) {
    m_MouseMode = MOUSE_PREPARE_EDIT;
    return;
  }
  CRect rect;
  GetCellRect(cell, &rect);
  if (CGridCellBase* c = GetCell(cell.row, cell.col)) c->OnClickDown(point - rect.TopLeft());
  m_MouseMode = MOUSE_SELECT_CELLS;
}

void CGridCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  // Read after the capture is released: OnCaptureChanged may already have turned
  // MOUSE_SELECT_CELLS into MOUSE_NOTHING, but it leaves MOUSE_PREPARE_EDIT alone, which is the
  // mode tested below.
  const MouseMode mode = m_MouseMode;
  m_MouseMode = MOUSE_NOTHING;
  const CCellID cell = GetCellFromPt(point);
  if (!IsValid(cell) || cell != m_LeftClickDownCell) return;
  if (mode == MOUSE_PREPARE_EDIT) {
    OnBeginEdit(cell.row, cell.col, point, VK_LBUTTON);
    return;
  }
  if (IsCellFixed(cell.row, cell.col)) return;
  CRect rect;
  GetCellRect(cell, &rect);
  if (CGridCellBase* c = GetCell(cell.row, cell.col)) c->OnClick(point - rect.TopLeft());
  // One click opens the editor: the press and release come once more on the cell, now focused.
  if (m_bOneClickEdit && !m_bRepeatingClick && ::IsWindow(m_hWnd) && IsValid(cell) && IsCellEditable(cell) &&
      !IsValid(m_idEditCell)) {
    // The flag keeps the nested OnLButtonUp from repeating the click again. In the nested press
    // the cell is already the focus cell, so OnLButtonDown sets MOUSE_PREPARE_EDIT and the nested
    // release calls OnBeginEdit.
    m_bRepeatingClick = TRUE;
    OnLButtonDown(nFlags, point);
    OnLButtonUp(nFlags, point);
    m_bRepeatingClick = FALSE;
  }
}

void CGridCtrl::OnLButtonDblClk(UINT nFlags, CPoint point) {
  UNUSED_ALWAYS(nFlags);
  const CCellID cell = GetCellFromPt(point);
  m_LeftClickDownCell = cell;
  // With this mode and the start cell set above, the release that ends the double-click takes the
  // ordinary click path in OnLButtonUp and not the prepared-edit path.
  m_MouseMode = MOUSE_NOTHING;
  if (!IsValid(cell)) return;
  SendMessageToParent(cell.row, cell.col, NM_DBLCLK);
  CRect rect;
  GetCellRect(cell, &rect);
  if (CGridCellBase* c = GetCell(cell.row, cell.col)) c->OnDblClick(point - rect.TopLeft());
  if (IsCellEditable(cell) && !IsValid(m_idEditCell)) OnBeginEdit(cell.row, cell.col, point, VK_LBUTTON);
}

void CGridCtrl::OnRButtonDown(UINT nFlags, CPoint point) {
  UNUSED_ALWAYS(nFlags);
  UNUSED_ALWAYS(point);
  // Only the focus moves on the press; selection and notices wait for the release. If an in-place
  // editor had the focus, losing it ends that edit.
  if (::GetFocus() != m_hWnd) SetFocus();
}

void CGridCtrl::OnRButtonUp(UINT nFlags, CPoint point) { OnRightClick(nFlags, point); }

// Selects the cell before NM_RCLICK goes out, so the parent finds the clicked cell current when it
// handles the notice. In-place editors forward their right-button release here too.
void CGridCtrl::OnRightClick(UINT nFlags, CPoint point) {
  UNUSED_ALWAYS(nFlags);
  EndEditing();
  CCellID cell = GetCellFromPt(point);
  if (!IsValid(cell)) return;
  // A click on a header acts on the nearest data cell: with one fixed row, (0, 2) becomes (1, 2).
  // In a grid without data rows or columns the result is invalid and nothing is sent.
  cell.row = std::max(cell.row, m_nFixedRows);
  cell.col = std::max(cell.col, m_nFixedCols);
  if (!IsValid(cell)) return;
  SendMessageToParent(cell.row, cell.col, GVN_SELCHANGING);
  SelectAt(cell);
  SetFocusCell(cell);
  SendMessageToParent(cell.row, cell.col, GVN_SELCHANGED);
  SendMessageToParent(cell.row, cell.col, NM_RCLICK);
}

void CGridCtrl::OnMouseMove(UINT nFlags, CPoint point) {
  const CCellID cell = GetCellFromPt(point);
  if (m_MouseMode == MOUSE_SELECT_CELLS && (nFlags & MK_LBUTTON)) {
    // Dragging over cells selects them.
    if (IsValid(cell) && !IsCellFixed(cell.row, cell.col) && cell != m_idCurrentCell) {
      OnCellClicked(cell.row, cell.col);
      // The range is rebuilt from the press cell on each new cell, with the corners put in order:
      // a drag from (3, 2) up to (1, 1) selects rows 1 to 3 and columns 1 to 2.
      if (m_bEnableSelection && IsValid(m_LeftClickDownCell))
        SetSelectedRange(std::min(cell.row, m_LeftClickDownCell.row), std::min(cell.col, m_LeftClickDownCell.col),
                         std::max(cell.row, m_LeftClickDownCell.row), std::max(cell.col, m_LeftClickDownCell.col), TRUE);
    }
    return;
  }
  if (!m_bTitleTips || IsValid(m_idEditCell) || !IsValid(cell)) {
    m_TitleTip.Hide();
    return;
  }
  CGridCellBase* c = GetCell(cell.row, cell.col);
  CRect rect;
  GetCellRect(cell, &rect);
  CRect textRect = rect;
  c->GetTipTextRect(&textRect);
  // A text supplied by the grid wins over the cell's own tip text; the last argument of Show tells
  // the tip which of the two it got.
  const CString own = GetTitleTipText(cell.row, cell.col);
  // The tip's window is created on the first hover that needs it.
  if (!m_TitleTip.m_hWnd) m_TitleTip.Create(this);
  m_TitleTip.Show(textRect, own.IsEmpty() ? CString(c->GetTipText()) : own, 0, &rect, c->GetFont(), !own.IsEmpty());
}

void CGridCtrl::OnCaptureChanged(CWnd* pWnd) {
  UNUSED_ALWAYS(pWnd);
  // Only a drag is dropped. OnLButtonUp releases the capture before it reads the mode, so clearing
  // MOUSE_PREPARE_EDIT here would keep the second click on a cell from opening its editor.
  if (m_MouseMode == MOUSE_SELECT_CELLS) m_MouseMode = MOUSE_NOTHING;
}

// ---- Focus ---------------------------------------------------------------------------------------------

void CGridCtrl::OnSetFocus(CWnd* pOldWnd) {
  CWnd::OnSetFocus(pOldWnd);
  if (IsValid(m_idCurrentCell)) RedrawCell(m_idCurrentCell);
}

void CGridCtrl::OnKillFocus(CWnd* pNewWnd) {
  CWnd::OnKillFocus(pNewWnd);
  // The tip stays up when it is itself the window that takes the focus.
  if (!pNewWnd || pNewWnd->m_hWnd != m_TitleTip.m_hWnd) m_TitleTip.Hide();
  if (IsValid(m_idCurrentCell)) RedrawCell(m_idCurrentCell);
}

UINT CGridCtrl::OnGetDlgCode() {
  // DLGC_WANTALLKEYS makes a dialog pass Tab, Enter and Escape on to the grid; the other set
  // leaves those to the dialog.
  return m_bHandleTabKey ? DLGC_WANTALLKEYS : (DLGC_WANTARROWS | DLGC_WANTCHARS);
}

// ---- Keyboard --------------------------------------------------------------------------------------------

CCellID CGridCtrl::NextCell(CCellID from, UINT nChar) const {
  const int lastRow = GetRowCount() - 1, lastCol = GetColumnCount() - 1;
  // With no data cells, or no valid start, there is nowhere to go and the start comes back
  // unchanged; callers read that as no move.
  if (lastRow < m_nFixedRows || lastCol < m_nFixedCols || !IsValid(from)) return from;
  // Moves one place within the data cells. Left and Right carry into the neighbouring row and wrap
  // at the grid's ends; Up and Down stay in their column. In a grid of 4 rows and 3 columns with
  // one fixed of each, Right from (1, 2) gives (2, 1), and Right from (3, 2) gives (1, 1).
  auto step = [&](CCellID c) {
    switch (nChar) {
      case VK_RIGHT:
        if (++c.col > lastCol) {
          c.col = m_nFixedCols;
          if (++c.row > lastRow) c.row = m_nFixedRows;
        }
        break;
      case VK_LEFT:
        if (--c.col < m_nFixedCols) {
          c.col = lastCol;
          if (--c.row < m_nFixedRows) c.row = lastRow;
        }
        break;
      case VK_DOWN:
        if (++c.row > lastRow) c.row = m_nFixedRows;
        break;
      case VK_UP:
        if (--c.row < m_nFixedRows) c.row = lastRow;
        break;
      default: break;
    }
    return c;
  };
  // First the cells that can take the focus; when there is none, any cell that shows.
  for (int pass = 0; pass < 2; ++pass) {
    CCellID c = from;
    // A walk that starts on a fixed cell may never meet its start again, because steps wrap to
    // data cells. The limit ends it: 4 rows by 3 columns allow 13 steps, more than there are
    // cells.
    const int limit = (lastRow + 1) * (lastCol + 1) + 1;
    for (int n = 0; n < limit; ++n) {
      c = step(c);
      if (c == from) break;
      // Rows and columns of size 0 are hidden and are skipped in both passes.
      if (m_arRowHeights[c.row] == 0 || m_arColWidths[c.col] == 0) continue;
      if (pass == 0) {
        CGridCellBase* cell = GetCell(c.row, c.col);
        if (!cell || !cell->CanTakeFocus()) continue;
      }
      return c;
    }
  }
  return from;
}

void CGridCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (!IsValid(m_idCurrentCell)) {
    CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
    return;
  }
  HandleKey(nChar);
}

// Serves keys pressed in the grid as well as those that ended an in-place edit, which
// OnEndInPlaceEdit passes on. Cases that return early skip the move and the OnKeyNavigated call at
// the end.
void CGridCtrl::HandleKey(UINT nChar) {
  const CCellID cur = m_idCurrentCell;
  if (!IsValid(cur)) return;
  const bool ctrl = ::GetKeyState(VK_CONTROL) < 0, shift = ::GetKeyState(VK_SHIFT) < 0;
  if (ctrl && (nChar == 'C' || nChar == VK_INSERT || nChar == 'A' || nChar == 'V' || nChar == 'X')) {
    if (nChar == 'C' || nChar == VK_INSERT)
      OnEditCopy();
    else if (nChar == 'A')
      OnEditSelectAll();
    else if (nChar == 'V')
      OnEditPaste();
    else
      OnEditCut();
    Default();
    return;
  }
  if (shift && nChar == VK_INSERT) {
    OnEditPaste();
    Default();
    return;
  }
  CCellID next = cur;
  const int lastRow = GetRowCount() - 1, lastCol = GetColumnCount() - 1;
  switch (nChar) {
    case VK_TAB:
      // While m_bHandleTabKey is set, a TRUE from OnTabLeave ends the key here with no move.
      // Otherwise Tab walks right and Shift+Tab left.
      if (m_bHandleTabKey && OnTabLeave(cur.row, cur.col, shift)) return;
      next = NextCell(cur, shift ? VK_LEFT : VK_RIGHT);
      break;
    case VK_SPACE:
      if (CGridCellBase* cell = GetCell(cur.row, cur.col)) cell->OnSpaceKey();
      Default();
      return;
    case VK_RIGHT:
    case VK_LEFT:
    case VK_UP:
    case VK_DOWN:
      next = NextCell(cur, nChar);
      break;
    case VK_NEXT:
    case VK_PRIOR: {
      CRect client;
      GetClientRect(&client);
      // The inner max avoids division by zero and the outer one makes a page at least one row. A
      // client height of 300 with fixed rows of 19 and a cell height of 19 gives 281 / 19 = 14
      // rows.
      const int page = std::max(1, (client.Height() - GetFixedRowHeight()) / std::max(1, m_cellDefault.GetHeight()));
      const int row = nChar == VK_NEXT ? std::min(lastRow, cur.row + page) : std::max(m_nFixedRows, cur.row - page);
      next = CCellID(row, cur.col);
      break;
    }
    case VK_HOME:
      next = ctrl ? CCellID(m_nFixedRows, cur.col) : CCellID(cur.row, m_nFixedCols);
      break;
    case VK_END:
      next = ctrl ? CCellID(lastRow, cur.col) : CCellID(cur.row, lastCol);
      break;
    case VK_DELETE:
      // Only editable cells are emptied; others inside the range keep their text.
      if (m_bEditable && m_SelectedRange.IsValid()) {
        for (int r = m_SelectedRange.GetMinRow(); r <= m_SelectedRange.GetMaxRow(); ++r)
          for (int c = m_SelectedRange.GetMinCol(); c <= m_SelectedRange.GetMaxCol(); ++c)
            if (IsCellEditable(r, c)) {
              SetItemText(r, c, "");
              SetItemState(r, c, GetItemState(r, c) | GVIS_MODIFIED);
              RedrawCell(r, c);
            }
      }
      break;
    case VK_F2:
      // VK_LBUTTON makes a CInPlaceEdit put the caret behind the text instead of selecting it all.
      OnBeginEdit(cur.row, cur.col, CPoint(-1, -1), VK_LBUTTON);
      break;
    default:
      Default();
      return;
  }
  // The hooks and parent notices called above can destroy the grid's window.
  if (!::IsWindow(m_hWnd)) return;
  if (next != cur && IsValid(next)) {
    SendMessageToParent(next.row, next.col, GVN_SELCHANGING);
    SelectAt(next);
    SetFocusCell(next);
    SendMessageToParent(next.row, next.col, GVN_SELCHANGED);
    EnsureVisible(next);
  }
  // Runs even if the focus did not move, for instance after Delete or F2, and reports the cell
  // that is current now, which need not be next.
  OnKeyNavigated(m_idCurrentCell.row, m_idCurrentCell.col, nChar);
}

void CGridCtrl::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const bool ctrl = ::GetKeyState(VK_CONTROL) < 0;
  if (IsValid(m_idCurrentCell) && !IsValid(m_idEditCell) && nChar >= 32 && nChar != 127 && !ctrl &&
      IsCellEditable(m_idCurrentCell)) {
    // Character codes and key codes overlap, so the flag tells the new editor that nChar is text
    // to insert. It is set only during this call; an edit begun by a key must not see it.
    m_bEditStartedByChar = TRUE;
    OnBeginEdit(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), nChar);
    m_bEditStartedByChar = FALSE;
    return;
  }
  CWnd::OnChar(nChar, nRepCnt, nFlags);
}

// HandleKey drops the Tab when this returns TRUE; an override that returns FALSE lets it move to
// the next cell.
BOOL CGridCtrl::OnTabLeave(int nRow, int nCol, BOOL bBackwards) {
  UNUSED_ALWAYS(nRow), UNUSED_ALWAYS(nCol), UNUSED_ALWAYS(bBackwards);
  return TRUE;
}

// ---- Editing ----------------------------------------------------------------------------------------------

void CGridCtrl::OnBeginEdit(int nRow, int nCol, CPoint point, UINT nChar) {
  if (!m_hWnd || !IsCellEditable(nRow, nCol)) return;
  if (IsValid(m_idEditCell)) {
    if (m_idEditCell == CCellID(nRow, nCol)) return;
    EndEditing();
  }
  // Scrolling comes before GetCellRect, since it can change where the cell lies and the editor is
  // placed by that rectangle.
  EnsureVisible(nRow, nCol);
  CRect rect;
  if (!GetCellRect(nRow, nCol, &rect)) return;
  if (SendMessageToParent(nRow, nCol, GVN_BEGINLABELEDIT) < 0) return;
  // Fetched after the notice, because its handler may have replaced the cell. A negative answer
  // from the parent has already stopped the edit.
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return;
  m_TitleTip.Hide();
  // Set before Edit runs, so the grid counts the cell as being edited while its editor is created;
  // taken back if Edit fails.
  m_idEditCell = CCellID(nRow, nCol);
  if (!cell->Edit(nRow, nCol, rect, point, IDC_INPLACE_CONTROL, nChar)) m_idEditCell = CCellID();
}

void CGridCtrl::OnEndEdit(int nRow, int nCol, CString str) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return;
  const CString old = cell->GetText();
  if (old == str) return;
  // The new text is stored before it is checked, so a GVN_ENDLABELEDIT handler that reads the cell
  // sees it. If "alt" was changed to "neu" and the parent answers -1, "alt" goes back and the cell
  // is not marked modified.
  cell->SetText(str);
  if (!ValidateEdit(nRow, nCol, str) || SendMessageToParent(nRow, nCol, GVN_ENDLABELEDIT) < 0) {
    if (CGridCellBase* again = GetCell(nRow, nCol)) again->SetText(old);
  } else if (CGridCellBase* again = GetCell(nRow, nCol)) {
    again->SetState(again->GetState() | GVIS_MODIFIED);
  }
  RedrawCell(nRow, nCol);
}

BOOL CGridCtrl::ValidateEdit(int nRow, int nCol, LPCTSTR str) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  return cell ? cell->ValidateEdit(str) : TRUE;
}

// A CInPlaceEdit that ends comes back through OnEndInPlaceEdit, which clears m_idEditCell; it is
// cleared here only when the cell no longer exists.
void CGridCtrl::EndEditing() {
  if (!IsValid(m_idEditCell)) return;
  if (CGridCellBase* cell = GetCell(m_idEditCell.row, m_idEditCell.col))
    cell->EndEdit();
  else
    m_idEditCell = CCellID();
}

CWnd* CGridCtrl::GetInPlaceEditor() const {
  const CGridCellBase* cell = IsValid(m_idEditCell) ? GetCell(m_idEditCell.row, m_idEditCell.col) : nullptr;
  return cell ? cell->GetEditWnd() : nullptr;
}

void CGridCtrl::ForgetEditor(int nRow, int nCol) {
  // The comparison keeps a late call for an old editor from clearing the mark of an edit since
  // begun in another cell.
  if (m_idEditCell == CCellID(nRow, nCol)) m_idEditCell = CCellID();
}

void CGridCtrl::OnEndInPlaceEdit(int nRow, int nCol, const CString& text, UINT nLastKey, int nChosen) {
  if (CGridCellBase* cell = GetCell(nRow, nCol)) cell->OnEndEdit();
  // The edit mark goes first, so handlers run by OnEndEdit find no edit open and HandleKey can
  // later start a new one.
  ForgetEditor(nRow, nCol);
  OnEndEdit(nRow, nCol, text);
  if (!::IsWindow(m_hWnd)) return;
  if (nChosen >= 0) OnComboSelected(nRow, nCol, nChosen);
  // Enter is replaced by the configured key: with VK_DOWN, Enter in (1, 1) moves to (2, 1) and
  // opens the editor there. Keys not listed below, such as Escape, end the edit without a move.
  UINT key = nLastKey == VK_RETURN ? m_nEnterKeyAction : nLastKey;
  switch (key) {
    case VK_TAB:
    case VK_DOWN:
    case VK_UP:
    case VK_RIGHT:
    case VK_LEFT:
    case VK_NEXT:
    case VK_PRIOR:
    case VK_HOME:
    case VK_END:
      if (!::IsWindow(m_hWnd)) return;
      HandleKey(key);
      // Editing goes on at the new focus cell, unless the key took the focus out of the grid.
      if (::IsWindow(m_hWnd) && ::GetFocus() == m_hWnd && IsValid(m_idCurrentCell))
        OnBeginEdit(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), key);
      break;
    default:
      break;
  }
}

// ---- Clipboard ------------------------------------------------------------------------------------------

CString CGridCtrl::CopyTextFromGrid() const {
  // Tabs part the columns and line ends part the rows, with none after the last: a 2 by 2 range
  // gives "a\tb\r\nc\td". Without a valid selection the focus cell alone is copied.
  CCellRange range = m_SelectedRange;
  if (!IsValid(range)) {
    if (!IsValid(m_idCurrentCell)) return CString();
    range = CCellRange(m_idCurrentCell.row, m_idCurrentCell.col, m_idCurrentCell.row, m_idCurrentCell.col);
  }
  CString text;
  for (int r = range.GetMinRow(); r <= range.GetMaxRow(); ++r) {
    for (int c = range.GetMinCol(); c <= range.GetMaxCol(); ++c) {
      text += GetItemText(r, c);
      if (c < range.GetMaxCol()) text += "\t";
    }
    if (r < range.GetMaxRow()) text += "\r\n";
  }
  return text;
}

// Lays the text out from the given cell to the right and down, and returns TRUE if at least one
// cell was written. "1\t2\r\n3" at (2, 1) fills (2, 1), (2, 2) and (3, 1).
BOOL CGridCtrl::PasteTextToGrid(CCellID cell, LPCTSTR lpszText) {
  if (!IsValid(cell) || !lpszText) return FALSE;
  const CString text = lpszText;
  int row = cell.row, start = 0;
  BOOL any = FALSE;
  while (start <= text.GetLength() && row < GetRowCount()) {
    int end = text.Find('\n', start);
    CString line = end < 0 ? text.Mid(start) : text.Mid(start, end - start);
    line.TrimRight("\r");
    int col = cell.col, from = 0;
    for (;;) {
      const int tab = line.Find('\t', from);
      const CString field = tab < 0 ? line.Mid(from) : line.Mid(from, tab - from);
      // A field that meets a read-only cell or lies past the last column is dropped, but still
      // uses up its column, so later fields keep their places.
      if (col < GetColumnCount() && IsCellEditable(row, col)) {
        SetItemText(row, col, field);
        SetItemState(row, col, GetItemState(row, col) | GVIS_MODIFIED);
        RedrawCell(row, col);
        any = TRUE;
      }
      ++col;
      if (tab < 0) break;
      from = tab + 1;
    }
    if (end < 0) break;
    start = end + 1;
    ++row;
  }
  return any;
}

void CGridCtrl::OnEditCopy() {
  const CString text = CopyTextFromGrid();
  // An empty result leaves the clipboard as it was.
  if (!text.IsEmpty()) SetClipboardText(text.str());
}

void CGridCtrl::OnEditCut() {
  // The copy must come before the clearing. It takes in read-only cells too, though the loop below
  // leaves those unchanged.
  OnEditCopy();
  CCellRange range = m_SelectedRange;
  if (!IsValid(range) && IsValid(m_idCurrentCell))
    range = CCellRange(m_idCurrentCell.row, m_idCurrentCell.col, m_idCurrentCell.row, m_idCurrentCell.col);
  if (!IsValid(range)) return;
  for (int r = range.GetMinRow(); r <= range.GetMaxRow(); ++r)
    for (int c = range.GetMinCol(); c <= range.GetMaxCol(); ++c)
      if (IsCellEditable(r, c)) {
        SetItemText(r, c, "");
        SetItemState(r, c, GetItemState(r, c) | GVIS_MODIFIED);
        RedrawCell(r, c);
      }
}

void CGridCtrl::OnEditPaste() {
  if (!IsValid(m_idCurrentCell)) return;
  const std::string text = GetClipboardText();
  // The focus cell, not the selection, is the top left corner of the paste.
  if (!text.empty()) PasteTextToGrid(m_idCurrentCell, text.c_str());
}

void CGridCtrl::OnEditSelectAll() { SelectAllCells(); }
