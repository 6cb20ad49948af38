// The grid control: rows, columns and cells, their attributes and geometry, focus and selection,
// scrolling and drawing. Mouse, keyboard, editing and clipboard are in GridCtrl_input.cpp.
#include "GridCtrl.h"

#include <algorithm>

// Runs a scrolling MFC grid window that owns its cells as raw pointers in a vector of rows, beside
// parallel vectors of row heights and column widths. Adding or removing rows or columns ends any
// edit, changes these vectors together, then renumbers the cells and, once a window exists, resets
// the scroll bars. Scroll positions are pixel offsets that shift only the non-fixed rows and
// columns, and painting, hit testing and redrawing share that geometry through RowTop and
// ColumnLeft. Focus and selection are held both as grid members and as state bits on the cells, so
// change them through SetFocusCell and SetSelectedRange.
IMPLEMENT_DYNCREATE(CGridCtrl, CWnd)

BEGIN_MESSAGE_MAP(CGridCtrl, CWnd)
  ON_WM_PAINT()
  ON_WM_ERASEBKGND()
  ON_WM_SIZE()
  ON_WM_VSCROLL()
  ON_WM_HSCROLL()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_LBUTTONDBLCLK()
  ON_WM_RBUTTONDOWN()
  ON_WM_RBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_MOUSEWHEEL()
  ON_WM_KEYDOWN()
  ON_WM_CHAR()
  ON_WM_GETDLGCODE()
  ON_WM_SETFOCUS()
  ON_WM_KILLFOCUS()
  ON_WM_CAPTURECHANGED()
  ON_MESSAGE(WM_SETFONT, OnSetFont)
  ON_MESSAGE(WM_GETFONT, OnGetFont)
END_MESSAGE_MAP()

namespace {
// The static instance registers the window class during program start-up, so a dialog template can
// name the class before any grid object exists.
struct GridClassRegistration {
  GridClassRegistration() { CGridCtrl::RegisterWindowClass(); }
} g_gridClass;
}  // namespace

// Returns TRUE at once when the class is already known, so repeated calls do no harm.
BOOL CGridCtrl::RegisterWindowClass() {
  WNDCLASS wc{};
  if (::GetClassInfoA(0, GRIDCTRL_CLASSNAME, &wc)) return TRUE;
  // Without CS_DBLCLKS Windows sends no double-click messages, and the handler in the message map
  // would never run.
  wc.style = CS_DBLCLKS;
  // A plain default procedure is enough here, because MFC subclasses the window when it creates or
  // attaches it and then routes messages through the map.
  wc.lpfnWndProc = ::DefWindowProcA;
  wc.hCursor = ::LoadCursorA(0, IDC_ARROW);
  wc.lpszClassName = GRIDCTRL_CLASSNAME;
  return AfxRegisterClass(&wc);
}

// The order matters: the default cells need their format and sizes before any row or column is
// added, because SetRowCount and SetColumnCount copy heights and widths from them. Asking for 3
// rows and 2 columns first makes three rows, then gives each its two cells. No window exists yet,
// so scroll bars and repainting are left alone.
CGridCtrl::CGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols) : m_pRtcDefault(RUNTIME_CLASS(CGridCell)) {
  m_cellFixedRowDef.SetFormat(DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  m_cellFixedColDef.SetFormat(DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  m_cellFixedRowColDef.SetFormat(DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  for (CGridDefaultCell* d : {&m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef})
    d->SetGrid(this);
  ResetDefaultSizes();
  SetRowCount(nRows);
  SetColumnCount(nCols);
  SetFixedRowCount(nFixedRows);
  SetFixedColumnCount(nFixedCols);
}

CGridCtrl::~CGridCtrl() {
  // An open editor goes quietly; the window goes while this object is still whole.
  if (IsValid(m_idEditCell))
    if (CGridCellBase* cell = GetCell(m_idEditCell.row, m_idEditCell.col)) {
      // The cell is told directly to close its editor, and the id is then cleared so that no cell
      // counts as being edited during the rest of the teardown.
      cell->OnEndEdit();
      m_idEditCell = CCellID();
    }
  // The window is destroyed only if its handle still maps to this object. This comes before the
  // cells are deleted, since destruction can send messages to handlers that read them.
  if (m_hWnd && FromHandlePermanent(m_hWnd) == this) DestroyWindow();
  // The row vectors hold raw pointers and would not free the cells themselves. Deleting an empty
  // slot is harmless.
  for (int r = 0; r < GetRowCount(); ++r)
    for (int c = 0; c < GetColumnCount(); ++c) delete m_RowData[r][c];
}

BOOL CGridCtrl::Create(const RECT& rect, CWnd* pParentWnd, UINT nID, DWORD dwStyle) {
  if (!CWnd::Create(GRIDCTRL_CLASSNAME, nullptr, dwStyle, rect, pParentWnd, nID)) return FALSE;
  // Rows and columns set before the window existed skipped the scroll bars, so they are worked out
  // here for the first time.
  ResetScrollBars();
  return TRUE;
}

// Takes over the font the window already has, as with a control made from a dialog template. Only
// the default cells change, so rows and columns already present keep their stored sizes.
void CGridCtrl::PreSubclassWindow() {
  CWnd::PreSubclassWindow();
  const HFONT font = static_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0));
  if (font) {
    LOGFONT lf{};
    // GetObject returns the number of bytes written, so only a full-size result means that lf is
    // completely filled.
    if (::GetObjectA(font, sizeof lf, &lf) == static_cast<int>(sizeof lf))
      for (CGridDefaultCell* d : {&m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef})
        d->SetFont(&lf);
    ResetDefaultSizes();
  }
}

// Sizes all four default cells from the font and margin of the ordinary one, so headers and data
// start out equal. These sizes serve rows and columns added later and leave existing ones alone.
void CGridCtrl::ResetDefaultSizes() {
  const TEXTMETRICA tm = FontTableMetrics(*m_cellDefault.GetFont());
  const int m = static_cast<int>(m_cellDefault.GetMargin());
  for (CGridDefaultCell* d : {&m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef}) {
    // With a text height of 16 and a margin of 3 this gives 16 + 6 + 2 = 24 pixels.
    d->SetHeight(tm.tmHeight + 2 * m + 2);
    // Room for ten average characters: at 7 pixels each and a margin of 3, that is 70 + 6 = 76.
    d->SetWidth(10 * tm.tmAveCharWidth + 2 * m);
  }
}

// Recomputes the default height and width as well, so it overwrites values set by SetDefCellHeight
// or SetDefCellWidth. Call it before those.
void CGridCtrl::SetDefCellMargin(int nMargin) {
  for (CGridDefaultCell* d : {&m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef})
    d->SetMargin(static_cast<UINT>(nMargin));
  ResetDefaultSizes();
}

// Existing rows keep their heights; the new value is for rows added later. It also takes effect at
// once as the vertical scroll step for one line.
void CGridCtrl::SetDefCellHeight(int nHeight) {
  for (CGridDefaultCell* d : {&m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef})
    d->SetHeight(nHeight);
}

// Applies to columns added later, and changes the horizontal line step at once.
void CGridCtrl::SetDefCellWidth(int nWidth) {
  for (CGridDefaultCell* d : {&m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef})
    d->SetWidth(nWidth);
}

// ---- Rows and columns --------------------------------------------------------------------------------

CGridCellBase* CGridCtrl::CreateCell(int nRow, int nCol) {
  // Builds the cell from the class chosen with SetDefaultCellType. The caller takes ownership and
  // must put the pointer into m_RowData.
  CObject* o = m_pRtcDefault ? m_pRtcDefault->CreateObject() : nullptr;
  CGridCellBase* cell = dynamic_cast<CGridCellBase*>(o);
  // When no object comes back, or one that is not a grid cell, a plain CGridCell takes its place,
  // so callers need no null check.
  if (!cell) {
    delete o;
    cell = new CGridCell;
  }
  cell->SetGrid(this);
  cell->SetCoords(nRow, nCol);
  return cell;
}

// Frees the cell but leaves a null in its slot. The caller must then erase or resize the slot
// away, or the grid keeps a position for which GetCell returns null.
void CGridCtrl::DestroyCell(int nRow, int nCol) {
  if (nRow < 0 || nRow >= static_cast<int>(m_RowData.size())) return;
  if (nCol < 0 || nCol >= static_cast<int>(m_RowData[nRow].size())) return;
  delete m_RowData[nRow][nCol];
  m_RowData[nRow][nCol] = nullptr;
}

// Rewrites the fixed flags and the coordinates of every cell. It must run after any insertion,
// deletion or change of the fixed counts, because cells remember their own position. Each call
// walks the whole grid, so adding many rows with one SetRowCount costs far less than repeated
// InsertRow calls.
void CGridCtrl::SetupCellFlags() {
  for (int r = 0; r < GetRowCount(); ++r)
    for (int c = 0; c < GetColumnCount(); ++c) {
      CGridCellBase* cell = m_RowData[r][c];
      if (!cell) continue;
      // The old fixed bits are removed first so that a cell which has left the fixed area loses
      // them; other bits, such as focus and selection, survive.
      DWORD state = cell->GetState() & ~(GVIS_FIXED | GVIS_FIXEDROW | GVIS_FIXEDCOL);
      if (r < m_nFixedRows) state |= GVIS_FIXED | GVIS_FIXEDROW;
      // A corner cell passes both tests and carries both the row and the column flag. With one
      // fixed row and one fixed column, cell (0, 3) gets only the row flag and (0, 0) gets both.
      if (c < m_nFixedCols) state |= GVIS_FIXED | GVIS_FIXEDCOL;
      cell->SetState(state);
      cell->SetCoords(r, c);
    }
}

// Grows or shrinks the grid at the bottom. A negative count fails, and the current count succeeds
// without ending an edit or repainting.
BOOL CGridCtrl::SetRowCount(int nRows) {
  if (nRows < 0) return FALSE;
  if (nRows == GetRowCount()) return TRUE;
  EndEditing();
  const int old = GetRowCount();
  if (nRows < old) {
    // Cells are deleted before the resize, because shrinking the vector would only drop the
    // pointers and leak them.
    for (int r = nRows; r < old; ++r)
      for (int c = 0; c < GetColumnCount(); ++c) DestroyCell(r, c);
    m_RowData.resize(static_cast<std::size_t>(nRows));
    m_arRowHeights.resize(static_cast<std::size_t>(nRows));
  } else {
    for (int r = old; r < nRows; ++r) {
      m_arRowHeights.push_back(r < m_nFixedRows ? m_cellFixedRowDef.GetHeight() : m_cellDefault.GetHeight());
      m_RowData.emplace_back();
      for (int c = 0; c < GetColumnCount(); ++c) m_RowData.back().push_back(CreateCell(r, c));
    }
  }
  if (m_nFixedRows > nRows) m_nFixedRows = nRows;
  // The focus cell has gone with its row, so only the id is reset; there is no state bit left to
  // clear.
  if (m_idCurrentCell.row >= nRows) m_idCurrentCell = CCellID();
  // A selection reaching into the removed rows is cleared as a whole. If rows 2 to 6 were selected
  // and 5 rows remain, SetSelectedRange stops at the new count and takes the selected bit off rows
  // 2 to 4.
  if (m_SelectedRange.IsValid() && m_SelectedRange.GetMaxRow() >= nRows) SetSelectedRange(-1, -1, -1, -1);
  SetupCellFlags();
  if (m_hWnd) {
    ResetScrollBars();
    Invalidate();
  }
  return TRUE;
}

// The column counterpart of SetRowCount, with every row vector cut or extended to the same length.
// Widths are stored even when there are no rows.
BOOL CGridCtrl::SetColumnCount(int nCols) {
  if (nCols < 0) return FALSE;
  if (nCols == GetColumnCount()) return TRUE;
  EndEditing();
  const int old = GetColumnCount();
  if (nCols < old) {
    for (int r = 0; r < GetRowCount(); ++r) {
      for (int c = nCols; c < old; ++c) DestroyCell(r, c);
      // The row is cut only after its surplus cells are freed, as the vector does not own what the
      // pointers refer to.
      m_RowData[r].resize(static_cast<std::size_t>(nCols));
    }
    m_arColWidths.resize(static_cast<std::size_t>(nCols));
  } else {
    for (int c = old; c < nCols; ++c)
      m_arColWidths.push_back(c < m_nFixedCols ? m_cellFixedColDef.GetWidth() : m_cellDefault.GetWidth());
    for (int r = 0; r < GetRowCount(); ++r)
      for (int c = old; c < nCols; ++c) m_RowData[r].push_back(CreateCell(r, c));
  }
  if (m_nFixedCols > nCols) m_nFixedCols = nCols;
  if (m_idCurrentCell.col >= nCols) m_idCurrentCell = CCellID();
  if (m_SelectedRange.IsValid() && m_SelectedRange.GetMaxCol() >= nCols) SetSelectedRange(-1, -1, -1, -1);
  SetupCellFlags();
  if (m_hWnd) {
    ResetScrollBars();
    Invalidate();
  }
  return TRUE;
}

// Marks the first rows as fixed, adding rows if the grid has too few. Existing rows keep their
// heights and only their flags change.
BOOL CGridCtrl::SetFixedRowCount(int nFixedRows) {
  if (nFixedRows < 0) return FALSE;
  if (nFixedRows > GetRowCount()) SetRowCount(nFixedRows);
  m_nFixedRows = nFixedRows;
  // Focus may not stay in the fixed area, so it is dropped when the boundary moves past it.
  if (IsValid(m_idCurrentCell) && m_idCurrentCell.row < m_nFixedRows) SetFocusCell(-1, -1);
  SetupCellFlags();
  if (m_hWnd) Invalidate();
  return TRUE;
}

// Works as SetFixedRowCount does, for columns: it widens the grid if needed and drops a focus that
// would end up in the fixed part.
BOOL CGridCtrl::SetFixedColumnCount(int nFixedCols) {
  if (nFixedCols < 0) return FALSE;
  if (nFixedCols > GetColumnCount()) SetColumnCount(nFixedCols);
  m_nFixedCols = nFixedCols;
  if (IsValid(m_idCurrentCell) && m_idCurrentCell.col < m_nFixedCols) SetFocusCell(-1, -1);
  SetupCellFlags();
  if (m_hWnd) Invalidate();
  return TRUE;
}

// Inserts before nRow and returns the index really used. A negative or too large nRow means
// append, so callers should use the result and not their own argument.
int CGridCtrl::InsertRow(LPCTSTR strHeading, int nRow) {
  EndEditing();
  if (nRow < 0 || nRow > GetRowCount()) nRow = GetRowCount();
  std::vector<CGridCellBase*> cells;
  for (int c = 0; c < GetColumnCount(); ++c) cells.push_back(CreateCell(nRow, c));
  m_RowData.insert(m_RowData.begin() + nRow, cells);
  m_arRowHeights.insert(m_arRowHeights.begin() + nRow, m_cellDefault.GetHeight());
  // The focus follows its cell: with focus on row 4, inserting at row 2 moves it to row 5. Without
  // a focus the row is -1 and stays so.
  if (m_idCurrentCell.row >= nRow) ++m_idCurrentCell.row;
  // The rows below have moved down by one, so their stored coordinates are stale until this call.
  SetupCellFlags();
  if (GetColumnCount() > 0 && strHeading) SetItemText(nRow, 0, strHeading);
  if (m_hWnd) {
    ResetScrollBars();
    Invalidate();
  }
  return nRow;
}

BOOL CGridCtrl::DeleteRow(int nRow) {
  if (nRow < 0 || nRow >= GetRowCount()) return FALSE;
  EndEditing();
  // The cells must be freed while the row still exists; erasing the vector alone would leak them.
  for (int c = 0; c < GetColumnCount(); ++c) DestroyCell(nRow, c);
  m_RowData.erase(m_RowData.begin() + nRow);
  m_arRowHeights.erase(m_arRowHeights.begin() + nRow);
  // Removing a fixed row lowers the fixed count too, otherwise the first data row would slide up
  // and become a header.
  if (nRow < m_nFixedRows) --m_nFixedRows;
  // The focus is lost when its own row goes, and moves up by one when a row above it goes.
  if (m_idCurrentCell.row == nRow)
    m_idCurrentCell = CCellID();
  else if (m_idCurrentCell.row > nRow)
    --m_idCurrentCell.row;
  SetSelectedRange(-1, -1, -1, -1);
  SetupCellFlags();
  if (m_hWnd) {
    ResetScrollBars();
    Invalidate();
  }
  return TRUE;
}

// Shrinking to the fixed count leaves the header rows, and all columns, in place.
BOOL CGridCtrl::DeleteNonFixedRows() { return SetRowCount(m_nFixedRows); }

BOOL CGridCtrl::DeleteAllItems() {
  // With the rows gone first, SetColumnCount has no cells left to visit and only empties the
  // widths.
  SetRowCount(0);
  SetColumnCount(0);
  m_nFixedRows = m_nFixedCols = 0;
  m_idCurrentCell = CCellID();
  return TRUE;
}

// ---- Sizes -------------------------------------------------------------------------------------------------

int CGridCtrl::GetRowHeight(int nRow) const {
  // An invalid row gives -1, which callers can tell apart from the legal height 0 of a hidden row.
  return nRow >= 0 && nRow < GetRowCount() ? m_arRowHeights[nRow] : -1;
}

// Height 0 is allowed and hides the row, since hit testing and drawing skip it. There is no
// repaint request here, so callers that need the change shown at once should call Refresh.
BOOL CGridCtrl::SetRowHeight(int row, int height) {
  if (row < 0 || row >= GetRowCount() || height < 0) return FALSE;
  m_arRowHeights[row] = height;
  if (m_hWnd) ResetScrollBars();
  return TRUE;
}

int CGridCtrl::GetColumnWidth(int nCol) const {
  return nCol >= 0 && nCol < GetColumnCount() ? m_arColWidths[nCol] : -1;
}

// Follows the same rules as SetRowHeight: 0 hides the column, a negative width is refused, and
// repainting is left to the caller.
BOOL CGridCtrl::SetColumnWidth(int col, int width) {
  if (col < 0 || col >= GetColumnCount() || width < 0) return FALSE;
  m_arColWidths[col] = width;
  if (m_hWnd) ResetScrollBars();
  return TRUE;
}

// The result is also the y position at which the scrolling area starts, since fixed rows are never
// shifted.
int CGridCtrl::GetFixedRowHeight() const {
  int h = 0;
  for (int r = 0; r < m_nFixedRows; ++r) h += m_arRowHeights[r];
  return h;
}

int CGridCtrl::GetFixedColumnWidth() const {
  int w = 0;
  for (int c = 0; c < m_nFixedCols; ++c) w += m_arColWidths[c];
  return w;
}

// Includes the fixed columns, so scrolling code must subtract their width to get the scrollable
// range.
long CGridCtrl::GetVirtualWidth() const {
  long w = 0;
  for (int v : m_arColWidths) w += v;
  return w;
}

long CGridCtrl::GetVirtualHeight() const {
  long h = 0;
  for (int v : m_arRowHeights) h += v;
  return h;
}

BOOL CGridCtrl::AutoSizeRow(int nRow) {
  if (nRow < 0 || nRow >= GetRowCount()) return FALSE;
  int h = 0;
  // The tallest cell decides, fixed cells included. With no columns the height becomes 0, which
  // hides the row.
  for (int c = 0; c < GetColumnCount(); ++c)
    if (CGridCellBase* cell = GetCell(nRow, c)) h = std::max<int>(h, cell->GetCellExtent(nullptr).cy);
  m_arRowHeights[nRow] = h;
  if (m_hWnd) ResetScrollBars();
  return TRUE;
}

BOOL CGridCtrl::AutoSizeColumn(int nCol) {
  if (nCol < 0 || nCol >= GetColumnCount()) return FALSE;
  int w = 0;
  // The widest cell decides, header cells included, so a long heading can set the width of the
  // column.
  for (int r = 0; r < GetRowCount(); ++r)
    if (CGridCellBase* cell = GetCell(r, nCol)) w = std::max<int>(w, cell->GetCellExtent(nullptr).cx);
  m_arColWidths[nCol] = w;
  if (m_hWnd) ResetScrollBars();
  return TRUE;
}

// With a window present, the scroll bars are recalculated after each single column and row, which
// adds up on large grids.
void CGridCtrl::AutoSize() {
  for (int c = 0; c < GetColumnCount(); ++c) AutoSizeColumn(c);
  for (int r = 0; r < GetRowCount(); ++r) AutoSizeRow(r);
}

void CGridCtrl::ExpandLastColumn() {
  if (!m_hWnd) return;
  int last = -1;
  // Searches from the right for a column that is not hidden, because widening a hidden one would
  // bring it back.
  for (int c = GetColumnCount() - 1; c >= 0; --c)
    if (m_arColWidths[c] > 0) {
      last = c;
      break;
    }
  // Nothing is stretched when no column is showing or when column 0 is the only one.
  if (last <= 0) return;
  CRect client;
  GetClientRect(&client);
  const long free = client.Width() - GetVirtualWidth();
  // Only spare room is handed out: in a client area 500 wide with columns totalling 420, a last
  // column of 100 grows to 180. If the columns already overflow, the width stays.
  if (free > 0) m_arColWidths[last] += static_cast<int>(free);
  ResetScrollBars();
}

// ---- Cells --------------------------------------------------------------------------------------------------

CGridCellBase* CGridCtrl::GetCell(int nRow, int nCol) const {
  // Null means a position outside the grid or an empty slot, so callers test the pointer and need
  // no range check of their own.
  if (!IsValid(nRow, nCol)) return nullptr;
  return m_RowData[nRow][nCol];
}

// Swaps the cell object for one of another class while keeping its content. Failure leaves the old
// cell in place.
BOOL CGridCtrl::SetCellType(int nRow, int nCol, CRuntimeClass* pRuntimeClass) {
  if (!IsValid(nRow, nCol) || !pRuntimeClass || !pRuntimeClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase)))
    return FALSE;
  // The old cell is about to be deleted, so its editor must be closed first.
  if (m_idEditCell == CCellID(nRow, nCol)) EndEditing();
  CObject* o = pRuntimeClass->CreateObject();
  CGridCellBase* cell = dynamic_cast<CGridCellBase*>(o);
  if (!cell) {
    delete o;
    return FALSE;
  }
  CGridCellBase* old = m_RowData[nRow][nCol];
  cell->SetGrid(this);
  cell->SetCoords(nRow, nCol);
  if (old) *cell = *old;
  // Set again after the assignment, so that nothing copied from the old cell can leave wrong
  // coordinates behind.
  cell->SetCoords(nRow, nCol);
  m_RowData[nRow][nCol] = cell;
  // Deleted last, when the grid slot already points to the new cell and the content has been
  // copied.
  delete old;
  return TRUE;
}

// Only cells created afterwards use the new class; existing ones change through SetCellType.
BOOL CGridCtrl::SetDefaultCellType(CRuntimeClass* pRuntimeClass) {
  if (!pRuntimeClass || !pRuntimeClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase))) return FALSE;
  m_pRtcDefault = pRuntimeClass;
  return TRUE;
}

// Hands out a modifiable pointer to a member of this grid, even from a const grid. The caller must
// not delete it. With both flags set it returns the corner default.
CGridDefaultCell* CGridCtrl::GetDefaultCell(BOOL bFixedRow, BOOL bFixedCol) const {
  CGridCtrl* self = const_cast<CGridCtrl*>(this);
  if (bFixedRow && bFixedCol) return &self->m_cellFixedRowColDef;
  if (bFixedRow) return &self->m_cellFixedRowDef;
  if (bFixedCol) return &self->m_cellFixedColDef;
  return &self->m_cellDefault;
}

// Only the fields named in the mask are read; the others may stay uninitialised. No redraw is
// requested here.
BOOL CGridCtrl::SetItem(const GV_ITEM* pItem) {
  CGridCellBase* cell = pItem ? GetCell(pItem->row, pItem->col) : nullptr;
  if (!cell) return FALSE;
  if (pItem->mask & GVIF_TEXT) cell->SetText(pItem->strText);
  if (pItem->mask & GVIF_PARAM) cell->SetData(pItem->lParam);
  if (pItem->mask & GVIF_IMAGE) cell->SetImage(pItem->iImage);
  // State goes through SetItemState and not straight to the cell, so the rule that ties the focus
  // bit to the focus cell holds here too.
  if (pItem->mask & GVIF_STATE) SetItemState(pItem->row, pItem->col, pItem->nState);
  if (pItem->mask & GVIF_FORMAT) cell->SetFormat(pItem->nFormat);
  if (pItem->mask & GVIF_BKCLR) cell->SetBackClr(pItem->crBkClr);
  if (pItem->mask & GVIF_FGCLR) cell->SetTextClr(pItem->crFgClr);
  if (pItem->mask & GVIF_FONT) cell->SetFont(&pItem->lfFont);
  if (pItem->mask & GVIF_MARGIN) cell->SetMargin(pItem->nMargin);
  return TRUE;
}

BOOL CGridCtrl::GetItem(GV_ITEM* pItem) {
  CGridCellBase* cell = pItem ? GetCell(pItem->row, pItem->col) : nullptr;
  if (!cell) return FALSE;
  if (pItem->mask & GVIF_TEXT) pItem->strText = cell->GetText();
  if (pItem->mask & GVIF_PARAM) pItem->lParam = cell->GetData();
  if (pItem->mask & GVIF_IMAGE) pItem->iImage = cell->GetImage();
  if (pItem->mask & GVIF_STATE) pItem->nState = cell->GetState();
  if (pItem->mask & GVIF_FORMAT) pItem->nFormat = cell->GetFormat();
  if (pItem->mask & GVIF_BKCLR) pItem->crBkClr = cell->GetBackClr();
  if (pItem->mask & GVIF_FGCLR) pItem->crFgClr = cell->GetTextClr();
  // If the cell has no font, lfFont keeps whatever the caller had in it.
  if ((pItem->mask & GVIF_FONT) && cell->GetFont()) pItem->lfFont = *cell->GetFont();
  if (pItem->mask & GVIF_MARGIN) pItem->nMargin = cell->GetMargin();
  return TRUE;
}

BOOL CGridCtrl::SetItemText(int nRow, int nCol, LPCTSTR str) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  // A null pointer is treated as empty text and so clears the cell.
  cell->SetText(str ? str : "");
  return TRUE;
}

CString CGridCtrl::GetItemText(int nRow, int nCol) const {
  const CGridCellBase* cell = GetCell(nRow, nCol);
  // A position outside the grid gives an empty string, just like an empty cell.
  return cell ? CString(cell->GetText()) : CString();
}

BOOL CGridCtrl::SetItemData(int nRow, int nCol, LPARAM lParam) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  cell->SetData(lParam);
  return TRUE;
}

LPARAM CGridCtrl::GetItemData(int nRow, int nCol) const {
  const CGridCellBase* cell = GetCell(nRow, nCol);
  return cell ? cell->GetData() : 0;
}

// Replaces the whole state and does not add to it. To set one bit, pass the value from
// GetItemState combined with that bit, or selection and fixed flags are lost.
BOOL CGridCtrl::SetItemState(int nRow, int nCol, UINT state) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  // The focus belongs to the focus cell only.
  if (!(state & GVIS_FOCUSED) && m_idCurrentCell == CCellID(nRow, nCol)) state |= GVIS_FOCUSED;
  // Asking for the focus bit on any other cell has no effect; moving the focus is the job of
  // SetFocusCell.
  if ((state & GVIS_FOCUSED) && m_idCurrentCell != CCellID(nRow, nCol)) state &= ~GVIS_FOCUSED;
  cell->SetState(state);
  return TRUE;
}

UINT CGridCtrl::GetItemState(int nRow, int nCol) const {
  const CGridCellBase* cell = GetCell(nRow, nCol);
  return cell ? cell->GetState() : 0;
}

BOOL CGridCtrl::SetItemFormat(int nRow, int nCol, UINT nFormat) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  cell->SetFormat(nFormat);
  return TRUE;
}

UINT CGridCtrl::GetItemFormat(int nRow, int nCol) const {
  const CGridCellBase* cell = GetCell(nRow, nCol);
  return cell ? cell->GetFormat() : 0;
}

BOOL CGridCtrl::SetItemBkColour(int nRow, int nCol, COLORREF cr) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  cell->SetBackClr(cr);
  return TRUE;
}

COLORREF CGridCtrl::GetItemBkColour(int nRow, int nCol) const {
  const CGridCellBase* cell = GetCell(nRow, nCol);
  // CLR_DEFAULT for a missing cell reads the same as a cell without a colour of its own.
  return cell ? cell->GetBackClr() : CLR_DEFAULT;
}

BOOL CGridCtrl::SetItemFgColour(int nRow, int nCol, COLORREF cr) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  cell->SetTextClr(cr);
  return TRUE;
}

COLORREF CGridCtrl::GetItemFgColour(int nRow, int nCol) const {
  const CGridCellBase* cell = GetCell(nRow, nCol);
  return cell ? cell->GetTextClr() : CLR_DEFAULT;
}

BOOL CGridCtrl::SetItemFont(int nRow, int nCol, const LOGFONT* lf) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  if (!cell) return FALSE;
  cell->SetFont(lf);
  return TRUE;
}

const LOGFONT* CGridCtrl::GetItemFont(int nRow, int nCol) {
  CGridCellBase* cell = GetCell(nRow, nCol);
  // A position outside the grid yields the font of the default cell instead of null.
  return cell ? cell->GetFont() : m_cellDefault.GetFont();
}

BOOL CGridCtrl::IsItemEditing(int nRow, int nCol) {
  const CGridCellBase* cell = GetCell(nRow, nCol);
  return cell && cell->IsEditing();
}

BOOL CGridCtrl::IsValid(int nRow, int nCol) const {
  return nRow >= 0 && nRow < GetRowCount() && nCol >= 0 && nCol < GetColumnCount();
}

BOOL CGridCtrl::IsValid(const CCellRange& range) const {
  // Cells form a full rectangle, so checking two opposite corners covers everything between them.
  return range.IsValid() && IsValid(range.GetMinRow(), range.GetMinCol()) && IsValid(range.GetMaxRow(), range.GetMaxCol());
}

// The grid-wide switch, the fixed area and the read-only mark of the cell each forbid editing on
// their own.
BOOL CGridCtrl::IsCellEditable(int nRow, int nCol) const {
  const CGridCellBase* cell = GetCell(nRow, nCol);
  return m_bEditable && cell && !IsCellFixed(nRow, nCol) && !cell->IsReadOnly();
}

BOOL CGridCtrl::IsCellSelected(int nRow, int nCol) const {
  const CGridCellBase* cell = GetCell(nRow, nCol);
  return cell && cell->IsSelected();
}

// ---- Geometry ------------------------------------------------------------------------------------------------

int CGridCtrl::RowTop(int nRow) const {
  // Adds up the heights above the row, so the cost grows with nRow. Passing the row count gives
  // the bottom edge of the last row.
  int y = 0;
  for (int r = 0; r < nRow && r < GetRowCount(); ++r) y += m_arRowHeights[r];
  // Only data rows scroll. With rows of 20, one fixed row and a scroll position of 30, row 3
  // starts at 60 - 30 = 30 while row 0 stays at 0. The result can be negative for rows scrolled
  // out at the top.
  return nRow >= m_nFixedRows ? y - m_nVScrollPos : y;
}

int CGridCtrl::ColumnLeft(int nCol) const {
  int x = 0;
  for (int c = 0; c < nCol && c < GetColumnCount(); ++c) x += m_arColWidths[c];
  return nCol >= m_nFixedCols ? x - m_nHScrollPos : x;
}

BOOL CGridCtrl::GetCellOrigin(int nRow, int nCol, LPPOINT p) const {
  if (!IsValid(nRow, nCol) || !p) return FALSE;
  p->x = ColumnLeft(nCol);
  p->y = RowTop(nRow);
  return TRUE;
}

// The rectangle is in client coordinates and is not clipped: it may lie outside the window or
// under the fixed cells. Right and bottom are exclusive, and a hidden row or column gives an empty
// rectangle.
BOOL CGridCtrl::GetCellRect(int nRow, int nCol, LPRECT pRect) const {
  POINT p;
  if (!pRect || !GetCellOrigin(nRow, nCol, &p)) return FALSE;
  *pRect = CRect(p.x, p.y, p.x + m_arColWidths[nCol], p.y + m_arRowHeights[nRow]);
  return TRUE;
}

CCellID CGridCtrl::GetCellFromPt(CPoint point, BOOL bAllowFixedCellCheck) const {
  CCellID cell;
  // Column and row are searched separately, and a point counts as a hit only when both are found.
  const int fixedW = GetFixedColumnWidth(), fixedH = GetFixedRowHeight();
  for (int c = 0; c < GetColumnCount(); ++c) {
    if (m_arColWidths[c] <= 0) continue;
    const int left = ColumnLeft(c);
    // Fixed columns cover every x from 0 to fixedW - 1, so this stops points with negative x, such
    // as those from a captured mouse. Otherwise they could match a column scrolled off to the
    // left.
    if (c >= m_nFixedCols && point.x < fixedW) break;  // under the fixed columns
    if (point.x >= left && point.x < left + m_arColWidths[c]) {
      cell.col = c;
      break;
    }
  }
  for (int r = 0; r < GetRowCount(); ++r) {
    if (m_arRowHeights[r] <= 0) continue;
    const int top = RowTop(r);
    if (r >= m_nFixedRows && point.y < fixedH) break;
    if (point.y >= top && point.y < top + m_arRowHeights[r]) {
      cell.row = r;
      break;
    }
  }
  if (!cell.IsValid()) return CCellID();
  // By default a hit on a header counts as no cell; callers interested in headers pass TRUE.
  if (!bAllowFixedCellCheck && IsCellFixed(cell.row, cell.col)) return CCellID();
  return cell;
}

BOOL CGridCtrl::IsCellVisible(int nRow, int nCol) const {
  CRect rect;
  if (!m_hWnd || !GetCellRect(nRow, nCol, &rect) || rect.Width() <= 0 || rect.Height() <= 0) return FALSE;
  CRect client;
  ::GetClientRect(m_hWnd, &client);
  // Data cells are tested only against the area beyond the fixed strips, since a part lying under
  // those is not seen. Any overlap is enough, so a partly visible cell counts as visible.
  CRect area = client;
  if (nRow >= m_nFixedRows) area.top = GetFixedRowHeight();
  if (nCol >= m_nFixedCols) area.left = GetFixedColumnWidth();
  CRect both;
  return both.IntersectRect(&rect, &area);
}

CCellID CGridCtrl::GetTopleftNonFixedCell() const {
  // Rows and columns are found independently, so one of them can stay -1, for example when every
  // row is fixed. Callers check IsValid on the result.
  CCellID cell(-1, -1);
  const int fixedH = GetFixedRowHeight(), fixedW = GetFixedColumnWidth();
  // Takes the first row whose bottom edge passes the fixed strip. With rows of 20, one of them
  // fixed, and a scroll of 30, row 1 ends at 10 and row 2 at 30, so row 2 is returned although it
  // is partly covered.
  for (int r = m_nFixedRows; r < GetRowCount(); ++r)
    if (RowTop(r) + m_arRowHeights[r] > fixedH) {
      cell.row = r;
      break;
    }
  for (int c = m_nFixedCols; c < GetColumnCount(); ++c)
    if (ColumnLeft(c) + m_arColWidths[c] > fixedW) {
      cell.col = c;
      break;
    }
  return cell;
}

CCellRange CGridCtrl::GetVisibleNonFixedCellRange(LPRECT pRect) const {
  CRect client(0, 0, 0, 0);
  if (m_hWnd) ::GetClientRect(m_hWnd, &client);
  const CCellID tl = GetTopleftNonFixedCell();
  if (!tl.IsValid()) return CCellRange();
  int lastRow = tl.row, lastCol = tl.col;
  // Stops at the first row starting at or below the client edge, so a row cut off at the bottom is
  // still included.
  for (int r = tl.row; r < GetRowCount() && RowTop(r) < client.bottom; ++r) lastRow = r;
  for (int c = tl.col; c < GetColumnCount() && ColumnLeft(c) < client.right; ++c) lastCol = c;
  if (pRect) {
    CRect r;
    // The right and bottom edges come from the last cell and can lie beyond the client area.
    GetCellRect(lastRow, lastCol, &r);
    *pRect = CRect(GetFixedColumnWidth(), GetFixedRowHeight(), r.right, r.bottom);
  }
  return CCellRange(tl.row, tl.col, lastRow, lastCol);
}

// Covers the fixed cells as well. In an empty grid the upper bounds become -1.
CCellRange CGridCtrl::GetCellRange() const { return CCellRange(0, 0, GetRowCount() - 1, GetColumnCount() - 1); }

// ---- Focus and selection ---------------------------------------------------------------------------------------

CCellID CGridCtrl::SetFocusCell(CCellID cell) {
  // Moves the focus and returns the previous focus cell. It neither scrolls nor notifies the
  // owner.
  const CCellID old = m_idCurrentCell;
  if (cell == old) return old;
  // The bit must leave the old cell before the id changes, or two cells would carry the focus bit.
  if (CGridCellBase* c = GetCell(old.row, old.col)) c->SetState(c->GetState() & ~GVIS_FOCUSED);
  // An invalid target, such as (-1, -1), means no focus at all.
  m_idCurrentCell = IsValid(cell) ? cell : CCellID();
  if (CGridCellBase* c = GetCell(m_idCurrentCell.row, m_idCurrentCell.col)) c->SetState(c->GetState() | GVIS_FOCUSED);
  if (m_hWnd) {
    if (IsValid(old)) {
      RedrawCell(old);
      // With tracking on, the headers belonging to the old position are redrawn too; the same is
      // done below for the new position.
      if (m_bTrackFocusCell) {
        for (int r = 0; r < m_nFixedRows; ++r) RedrawCell(r, old.col);
        for (int c = 0; c < m_nFixedCols; ++c) RedrawCell(old.row, c);
      }
    }
    if (IsValid(m_idCurrentCell)) {
      RedrawCell(m_idCurrentCell);
      if (m_bTrackFocusCell) {
        for (int r = 0; r < m_nFixedRows; ++r) RedrawCell(r, m_idCurrentCell.col);
        for (int c = 0; c < m_nFixedCols; ++c) RedrawCell(m_idCurrentCell.row, c);
      }
    }
  }
  return old;
}

void CGridCtrl::SetSelectedRange(const CCellRange& Range, BOOL bForceRepaint, BOOL bSelectCells) {
  CCellRange range = Range;
  // Any invalid range, or disabled selection, turns the call into a plain clear; callers rely on
  // this when they pass -1 four times.
  if (!m_bEnableSelection || !IsValid(range)) range = CCellRange();
  // The old range is checked against the current counts because SetRowCount and SetColumnCount
  // call this after the grid has shrunk.
  if (m_SelectedRange.IsValid())
    for (int r = m_SelectedRange.GetMinRow(); r <= m_SelectedRange.GetMaxRow() && r < GetRowCount(); ++r)
      for (int c = m_SelectedRange.GetMinCol(); c <= m_SelectedRange.GetMaxCol() && c < GetColumnCount(); ++c)
        if (CGridCellBase* cell = GetCell(r, c)) {
          cell->SetState(cell->GetState() & ~GVIS_SELECTED);
          if (bForceRepaint) RedrawCell(r, c);
        }
  m_SelectedRange = range;
  // With bSelectCells off the range is remembered but no cell is marked.
  if (bSelectCells && range.IsValid())
    for (int r = range.GetMinRow(); r <= range.GetMaxRow(); ++r)
      for (int c = range.GetMinCol(); c <= range.GetMaxCol(); ++c)
        if (CGridCellBase* cell = GetCell(r, c)) {
          cell->SetState(cell->GetState() | GVIS_SELECTED);
          if (bForceRepaint) RedrawCell(r, c);
        }
}

void CGridCtrl::SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, BOOL bForceRepaint,
                                 BOOL bSelectCells) {
  SetSelectedRange(CCellRange(nMinRow, nMinCol, nMaxRow, nMaxCol), bForceRepaint, bSelectCells);
}

// Counts the cells of the stored range, not the selected bits on the cells.
int CGridCtrl::GetSelectedCount() const { return m_SelectedRange.Count(); }

void CGridCtrl::SelectAllCells() {
  if (!m_bEnableSelection) return;
  SetSelectedRange(m_nFixedRows, m_nFixedCols, GetRowCount() - 1, GetColumnCount() - 1, TRUE);
}

void CGridCtrl::EnableSelection(BOOL bEnable) {
  // Turning selection off also takes the selected bit from the cells of the current range.
  if (!bEnable) SetSelectedRange(-1, -1, -1, -1);
  m_bEnableSelection = bEnable;
}

void CGridCtrl::SelectAt(CCellID cell) {
  if (!IsValid(cell)) return;
  // The click hook runs even when selection is disabled, and before the selection changes.
  OnCellClicked(cell.row, cell.col);
  if (!m_bEnableSelection) return;
  // In list mode a click selects the whole data row; the fixed columns are left out.
  if (m_bListMode)
    SetSelectedRange(cell.row, m_nFixedCols, cell.row, GetColumnCount() - 1, TRUE);
  else
    SetSelectedRange(cell.row, cell.col, cell.row, cell.col, TRUE);
}

// Scrolls by the least amount that brings the cell fully into view. TRUE means that the position
// is valid, not that anything moved.
BOOL CGridCtrl::EnsureVisible(int nRow, int nCol) {
  if (!m_hWnd || !IsValid(nRow, nCol)) return FALSE;
  CRect client;
  GetClientRect(&client);
  bool moved = false;
  if (nRow >= m_nFixedRows) {
    int top = 0;
    // Measured from the first data row, because scroll position 0 means that this row sits right
    // below the fixed ones.
    for (int r = m_nFixedRows; r < nRow; ++r) top += m_arRowHeights[r];
    const int visible = client.Height() - GetFixedRowHeight();
    int pos = m_nVScrollPos;
    // A row above the view is aligned to its top, one below to its bottom. With rows of 20, one
    // fixed row, 100 visible pixels and position 0, row 7 starts at 120 and ends at 140, so the
    // position becomes 40.
    if (top < pos)
      pos = top;
    else if (top + m_arRowHeights[nRow] > pos + visible)
      pos = std::max(0, top + m_arRowHeights[nRow] - visible);
    if (pos != m_nVScrollPos) {
      m_nVScrollPos = pos;
      moved = true;
    }
  }
  if (nCol >= m_nFixedCols) {
    int left = 0;
    for (int c = m_nFixedCols; c < nCol; ++c) left += m_arColWidths[c];
    const int visible = client.Width() - GetFixedColumnWidth();
    int pos = m_nHScrollPos;
    if (left < pos)
      pos = left;
    else if (left + m_arColWidths[nCol] > pos + visible)
      pos = std::max(0, left + m_arColWidths[nCol] - visible);
    if (pos != m_nHScrollPos) {
      m_nHScrollPos = pos;
      moved = true;
    }
  }
  if (moved) {
    ::SetScrollPos(m_hWnd, SB_VERT, m_nVScrollPos, TRUE);
    ::SetScrollPos(m_hWnd, SB_HORZ, m_nHScrollPos, TRUE);
    Invalidate();
  }
  return TRUE;
}

// ---- Scrolling -------------------------------------------------------------------------------------------------

void CGridCtrl::ResetScrollBars() {
  // Showing or hiding a bar changes the client size, and Windows then sends WM_SIZE, whose handler
  // calls this method again. The flag stops that recursion.
  if (!m_hWnd || m_bResettingScrollBars) return;
  m_bResettingScrollBars = TRUE;
  CRect client;
  GetClientRect(&client);
  const DWORD style = GetStyle();
  const int sbw = ::GetSystemMetrics(SM_CXVSCROLL), sbh = ::GetSystemMetrics(SM_CYHSCROLL);
  // The client area without any scroll bar.
  const int fullW = client.Width() + ((style & WS_VSCROLL) ? sbw : 0);
  const int fullH = client.Height() + ((style & WS_HSCROLL) ? sbh : 0);
  const long vw = GetVirtualWidth(), vh = GetVirtualHeight();
  bool needV = vh > fullH;
  const bool needH = vw > fullW - (needV ? sbw : 0);
  // A horizontal bar takes height away and can make the vertical one necessary. In a 300 by 200
  // area with 17-pixel bars, content of 310 by 190 needs the horizontal bar, and then 190 exceeds
  // 183.
  if (needH && !needV) needV = vh > fullH - sbh;
  ::ShowScrollBar(m_hWnd, SB_VERT, needV);
  ::ShowScrollBar(m_hWnd, SB_HORZ, needH);
  // Read again, because the bars just shown or hidden have changed the client area.
  GetClientRect(&client);
  const int pageV = std::max(0, client.Height() - GetFixedRowHeight());
  const int pageH = std::max(0, client.Width() - GetFixedColumnWidth());
  const int rangeV = static_cast<int>(vh) - GetFixedRowHeight();
  const int rangeH = static_cast<int>(vw) - GetFixedColumnWidth();
  // Pulls the position back when the content has shrunk or the window has grown, so the view does
  // not stay past the end; without a bar it returns to 0.
  m_nVScrollPos = needV ? std::clamp(m_nVScrollPos, 0, std::max(0, rangeV - pageV)) : 0;
  m_nHScrollPos = needH ? std::clamp(m_nHScrollPos, 0, std::max(0, rangeH - pageH)) : 0;
  // The upper limit is inclusive, hence the minus 1. For a range of 500 and a page of 200, nMax is
  // 499 and the highest reachable position is 499 - 199 = 300.
  SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL, 0, std::max(0, rangeV - 1), static_cast<UINT>(pageV), m_nVScrollPos, 0};
  ::SetScrollInfo(m_hWnd, SB_VERT, &si, TRUE);
  si = SCROLLINFO{sizeof(SCROLLINFO), SIF_ALL, 0, std::max(0, rangeH - 1), static_cast<UINT>(pageH), m_nHScrollPos, 0};
  ::SetScrollInfo(m_hWnd, SB_HORZ, &si, TRUE);
  m_bResettingScrollBars = FALSE;
}

// The common end point for scroll messages and the wheel. It clamps nPos to what the bar allows,
// so callers may pass values beyond either end.
BOOL CGridCtrl::SetScrollPos32(int nBar, int nPos, BOOL bRedraw) {
  if (!m_hWnd) return FALSE;
  SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
  ::GetScrollInfo(m_hWnd, nBar, &si);
  // Mirrors the limits set in ResetScrollBars, so those must be current. The inner maximum keeps a
  // page of 0 from raising the limit above nMax.
  const int maxPos = std::max(0, si.nMax - std::max(static_cast<int>(si.nPage) - 1, 0));
  nPos = std::clamp(nPos, 0, maxPos);
  if (nBar == SB_VERT)
    m_nVScrollPos = nPos;
  else
    m_nHScrollPos = nPos;
  ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw);
  if (bRedraw) Invalidate();
  return TRUE;
}

void CGridCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  UNUSED_ALWAYS(pScrollBar);
  // The editor is closed before the cells move beneath it.
  EndEditing();
  CRect client;
  GetClientRect(&client);
  const int line = m_cellDefault.GetHeight();
  const int page = client.Height() - GetFixedRowHeight();
  int pos = m_nVScrollPos;
  switch (nSBCode) {
    case SB_LINEDOWN: pos += line; break;
    case SB_LINEUP: pos -= line; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: pos = static_cast<int>(nPos); break;
    case SB_TOP: pos = 0; break;
    // The full height lies beyond the last position on purpose; SetScrollPos32 cuts it down to the
    // last page.
    case SB_BOTTOM: pos = static_cast<int>(GetVirtualHeight()); break;
    // Other codes, such as the end-of-scroll notice, leave the position untouched.
    default: return;
  }
  SetScrollPos32(SB_VERT, pos);
}

void CGridCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
  UNUSED_ALWAYS(pScrollBar);
  EndEditing();
  CRect client;
  GetClientRect(&client);
  // A quarter of the default width per step; the added 1 keeps the step above zero for very narrow
  // defaults. A width of 76 gives 20 pixels.
  const int line = m_cellDefault.GetWidth() / 4 + 1;
  const int page = client.Width() - GetFixedColumnWidth();
  int pos = m_nHScrollPos;
  switch (nSBCode) {
    case SB_LINERIGHT: pos += line; break;
    case SB_LINELEFT: pos -= line; break;
    case SB_PAGERIGHT: pos += page; break;
    case SB_PAGELEFT: pos -= page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: pos = static_cast<int>(nPos); break;
    case SB_LEFT: pos = 0; break;
    case SB_RIGHT: pos = static_cast<int>(GetVirtualWidth()); break;
    default: return;
  }
  SetScrollPos32(SB_HORZ, pos);
}

BOOL CGridCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
  UNUSED_ALWAYS(nFlags);
  UNUSED_ALWAYS(pt);
  // One notch towards the user is -120 and gives 3 rows down; one notch away gives -3.
  const int rows = -zDelta / WHEEL_DELTA * 3;
  SetScrollPos32(SB_VERT, m_nVScrollPos + rows * m_cellDefault.GetHeight());
  return TRUE;
}

void CGridCtrl::OnSize(UINT nType, int cx, int cy) {
  EndEditing();
  CWnd::OnSize(nType, cx, cy);
  // The page sizes depend on the client area, so they are recomputed after each resize, including
  // those caused by the bars themselves, which the flag filters out.
  ResetScrollBars();
}

// ---- Drawing ------------------------------------------------------------------------------------------------------

BOOL CGridCtrl::RedrawCell(int nRow, int nCol, CDC* pDC) {
  if (!m_hWnd || !IsValid(nRow, nCol)) return FALSE;
  CRect rect;
  if (!GetCellRect(nRow, nCol, &rect)) return FALSE;
  // A cell that cannot be seen is only invalidated and left to the next WM_PAINT; a visible one is
  // drawn immediately.
  if (!IsWindowVisible() || !IsCellVisible(nRow, nCol)) {
    InvalidateRect(&rect, TRUE);
    return TRUE;
  }
  CGridCellBase* cell = GetCell(nRow, nCol);
  // Uses the caller's device context when there is one, otherwise a temporary one for the client
  // area.
  if (pDC) return cell->Draw(pDC, nRow, nCol, rect, TRUE);
  CClientDC dc(this);
  return cell->Draw(&dc, nRow, nCol, rect, TRUE);
}

BOOL CGridCtrl::RedrawRow(int row) {
  if (!m_hWnd || row < 0 || row >= GetRowCount()) return FALSE;
  for (int c = 0; c < GetColumnCount(); ++c) RedrawCell(row, c);
  return TRUE;
}

BOOL CGridCtrl::RedrawColumn(int col) {
  if (!m_hWnd || col < 0 || col >= GetColumnCount()) return FALSE;
  for (int r = 0; r < GetRowCount(); ++r) RedrawCell(r, col);
  return TRUE;
}

void CGridCtrl::Refresh() {
  if (!m_hWnd) return;
  Invalidate();
  // Sends the pending paint at once instead of waiting for the message queue to run empty.
  UpdateWindow();
}

// Returning TRUE tells Windows the background is done, which avoids a flash, as DrawCells fills
// the client area itself.
BOOL CGridCtrl::OnEraseBkgnd(CDC* pDC) {
  UNUSED_ALWAYS(pDC);
  return TRUE;  // the cells paint everything
}

void CGridCtrl::OnPaint() {
  // Constructing CPaintDC also validates the update region; without it Windows would keep sending
  // WM_PAINT.
  CPaintDC dc(this);
  DrawCells(&dc);
}

void CGridCtrl::DrawCells(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  const COLORREF back = m_crGridBkColour == CLR_DEFAULT ? ::GetSysColor(COLOR_BTNFACE) : m_crGridBkColour;
  pDC->FillSolidRect(&client, back);
  const int fixedW = GetFixedColumnWidth(), fixedH = GetFixedRowHeight();
  const CCellRange visible = GetVisibleNonFixedCellRange();
  auto drawRange = [&](int r0, int r1, int c0, int c1, const CRect& area) {
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) {
        CRect rect;
        if (!GetCellRect(r, c, &rect) || rect.Width() <= 0 || rect.Height() <= 0) continue;
        CRect both;
        // The area only decides which cells are drawn and does not clip them. A partly scrolled
        // cell can paint into the fixed strips, which is why those are drawn later.
        if (!both.IntersectRect(&rect, &area)) continue;
        if (CGridCellBase* cell = GetCell(r, c)) cell->Draw(pDC, r, c, rect, TRUE);
      }
  };
  // With no visible data range the loops fall back to the whole grid, so headers still appear. A
  // grid with one fixed row, no data rows and five columns still draws its header row this way.
  const int lastRow = visible.IsValid() ? visible.GetMaxRow() : GetRowCount() - 1;
  const int lastCol = visible.IsValid() ? visible.GetMaxCol() : GetColumnCount() - 1;
  const int firstRow = visible.IsValid() ? visible.GetMinRow() : m_nFixedRows;
  const int firstCol = visible.IsValid() ? visible.GetMinCol() : m_nFixedCols;
  // Data cells first, then the fixed column and row strips and the corner over them.
  drawRange(firstRow, lastRow, firstCol, lastCol, CRect(fixedW, fixedH, client.right, client.bottom));
  drawRange(firstRow, lastRow, 0, m_nFixedCols - 1, CRect(0, fixedH, fixedW, client.bottom));
  drawRange(0, m_nFixedRows - 1, firstCol, lastCol, CRect(fixedW, 0, client.right, fixedH));
  drawRange(0, m_nFixedRows - 1, 0, m_nFixedCols - 1, CRect(0, 0, fixedW, fixedH));
  if (m_nGridLines == GVL_NONE || !visible.IsValid()) return;
  CPen pen(PS_SOLID, 1, m_crGridLineColour);
  CPen* old = pDC->SelectObject(&pen);
  CRect last;
  GetCellRect(lastRow, lastCol, &last);
  // Lines end at the last cell or at the window edge, whichever comes first, so none run into
  // empty background.
  const int right = std::min<int>(last.right, client.right), bottom = std::min<int>(last.bottom, client.bottom);
  if (m_nGridLines & GVL_VERT)
    for (int c = firstCol; c <= lastCol; ++c) {
      // A hidden column would put its line on the last pixel of its neighbour.
      if (m_arColWidths[c] <= 0) continue;
      // The line lies on the last pixel inside the column: left 50 and width 80 give x = 129.
      const int x = ColumnLeft(c) + m_arColWidths[c] - 1;
      pDC->MoveTo(x, fixedH);
      pDC->LineTo(x, bottom);
    }
  if (m_nGridLines & GVL_HORZ)
    for (int r = firstRow; r <= lastRow; ++r) {
      if (m_arRowHeights[r] <= 0) continue;
      const int y = RowTop(r) + m_arRowHeights[r] - 1;
      pDC->MoveTo(fixedW, y);
      pDC->LineTo(right, y);
    }
  // The old pen has to be selected back before the local pen is destroyed, since a pen still in
  // use by a device context cannot be deleted.
  pDC->SelectObject(old);
}

// Sends the owner a WM_NOTIFY and waits for its answer. The structure lives on the stack, so the
// receiver must not keep the pointer. Without a window or owner the result is 0, which callers
// cannot tell from an owner answering 0.
LRESULT CGridCtrl::SendMessageToParent(int nRow, int nCol, int nMessage) const {
  if (!m_hWnd) return 0;
  NM_GRIDVIEW nm{};
  nm.hdr.hwndFrom = m_hWnd;
  nm.hdr.idFrom = static_cast<UINT>(GetDlgCtrlID());
  nm.hdr.code = static_cast<UINT>(nMessage);
  nm.iRow = nRow;
  nm.iColumn = nCol;
  const CWnd* owner = GetOwner();
  if (!owner || !::IsWindow(owner->m_hWnd)) return 0;
  return owner->SendMessage(WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
}

LRESULT CGridCtrl::OnSetFont(WPARAM hFont, LPARAM lParam) {
  const LRESULT result = Default();
  LOGFONT lf{};
  // A null handle or one that cannot be read keeps the current fonts. As in PreSubclassWindow,
  // existing rows and columns keep their sizes.
  if (hFont && ::GetObjectA(static_cast<HFONT>(hFont), sizeof lf, &lf) == static_cast<int>(sizeof lf)) {
    for (CGridDefaultCell* d : {&m_cellDefault, &m_cellFixedRowDef, &m_cellFixedColDef, &m_cellFixedRowColDef})
      d->SetFont(&lf);
    ResetDefaultSizes();
  }
  // The low word of lParam is the redraw flag defined for WM_SETFONT.
  if (LOWORD(lParam)) Invalidate();
  return result;
}

// Reports the font of the ordinary default cell. As usual for WM_GETFONT, the caller must not
// delete the handle.
LRESULT CGridCtrl::OnGetFont(WPARAM wParam, LPARAM lParam) {
  UNUSED_ALWAYS(wParam);
  UNUSED_ALWAYS(lParam);
  return static_cast<LRESULT>(static_cast<HFONT>(*m_cellDefault.GetFontObject()));
}
