/*
 * Implements the text cell of the grid: its attributes, drawing, measuring and in-place editing.
 * An attribute the cell has not set itself is looked up in the default cell that the grid keeps
 * for its region, and a built-in value serves when there is no such cell. Drawing and measuring
 * both use these resolved values, so a change to the default cell shows in the cells that follow
 * it. An edit starts in Edit, which keeps a pointer to the editor window; OnEndEdit clears that
 * pointer, and a cell destroyed earlier cuts the editor loose.
 */
#include "GridCell.h"

#include "GridCellCombo.h"
#include "GridCtrl.h"
#include "InPlaceEdit.h"

#include <cstring>
#include <memory>

IMPLEMENT_DYNAMIC(CGridCellBase, CObject)
IMPLEMENT_DYNCREATE(CGridCell, CGridCellBase)
IMPLEMENT_DYNCREATE(CGridDefaultCell, CGridCell)

// ---- CGridCellBase ------------------------------------------------------------------------------

void CGridCellBase::operator=(const CGridCellBase& cell) {
  if (this == &cell) return;
  SetText(cell.GetText());
  SetImage(cell.GetImage());
  SetData(cell.GetData());
  SetState(cell.GetState());
  SetFormat(cell.GetFormat());
  SetTextClr(cell.GetTextClr());
  SetBackClr(cell.GetBackClr());
  // A source on the default font hands over null, not the font it resolves to, so that the copy
  // doesn't get a font of its own.
  SetFont(cell.IsDefaultFont() ? nullptr : cell.GetFont());
  SetMargin(cell.GetMargin());
}

// The cell's own row and column decide which default applies: being in a fixed row, a fixed column
// or both gives different defaults. A negative index counts as not fixed. Without a grid the
// result is null, so callers need a fallback.
CGridCellBase* CGridCellBase::GetDefaultCell() const {
  CGridCtrl* grid = GetGrid();
  if (!grid) return nullptr;
  return grid->GetDefaultCell(m_nRow >= 0 && m_nRow < grid->GetFixedRowCount(),
                              m_nCol >= 0 && m_nCol < grid->GetFixedColumnCount());
}

// The margin narrows the left and right sides only. A cell too narrow for it ends up with zero
// width, never a negative one: with margin 2, 10 to 13 becomes 12 to 11, and the right edge is
// then set back to 12.
BOOL CGridCellBase::GetTextRect(LPRECT pRect) {
  const int m = static_cast<int>(GetMargin());
  pRect->left += m;
  pRect->right -= m;
  if (pRect->right < pRect->left) pRect->right = pRect->left;
  return TRUE;
}

BOOL CGridCellBase::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd) {
  CGridCtrl* grid = GetGrid();
  if (!grid || !pDC) return FALSE;
  if (rect.Width() <= 0 || rect.Height() <= 0) return TRUE;
  const CGridCellBase* def = GetDefaultCell();
  const bool fixed = nRow < grid->GetFixedRowCount() || nCol < grid->GetFixedColumnCount() || IsFixed();

  // Each colour is resolved in three steps: the cell's own, the default cell's, then the system's.
  // CLR_DEFAULT means "not set" at either of the first two.
  COLORREF back = GetBackClr();
  if (back == CLR_DEFAULT && def) back = def->GetBackClr();
  if (back == CLR_DEFAULT) back = ::GetSysColor(fixed ? COLOR_BTNFACE : COLOR_WINDOW);
  COLORREF text = GetTextClr();
  if (text == CLR_DEFAULT && def) text = def->GetTextClr();
  if (text == CLR_DEFAULT) text = ::GetSysColor(COLOR_WINDOWTEXT);
  // The focus cell keeps its normal colours even when selected, which sets it apart from the rest
  // of the selection.
  if (!fixed && IsSelected() && !IsFocused()) {
    back = ::GetSysColor(COLOR_HIGHLIGHT);
    text = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
  }

  // Restoring this state at the end also takes the cell's font out of the DC, so the font object
  // can be deleted later without still being selected.
  const int saved = pDC->SaveDC();
  // The last pixel column and row belong to the grid lines.
  CRect fill = rect;
  fill.right -= 1;
  fill.bottom -= 1;
  if (bEraseBkgnd) pDC->FillSolidRect(&fill, back);
  if (fixed) {
    // The headings of the focus cell are drawn sunken. With the focus at row 5, column 3, these
    // are the fixed-row cells in column 3 and the fixed-column cells in row 5.
    const CCellID focus = grid->GetFocusCell();
    const bool tracked = grid->GetTrackFocusCell() && grid->IsValid(focus) &&
                         ((nRow < grid->GetFixedRowCount() && nCol == focus.col) ||
                          (nCol < grid->GetFixedColumnCount() && nRow == focus.row));
    CRect edge = fill;
    pDC->DrawEdge(&edge, tracked ? BDR_SUNKENINNER : BDR_RAISEDINNER, BF_RECT);
  } else if (IsFocused() && grid->GetFrameFocusCell()) {
    CBrush frame(::GetSysColor(COLOR_WINDOWTEXT));
    pDC->FrameRect(&fill, &frame);
  }
  if (IsDropHighlighted()) {
    CBrush frame(::GetSysColor(COLOR_HIGHLIGHT));
    pDC->FrameRect(&fill, &frame);
  }

  pDC->SetTextColor(text);
  pDC->SetBkMode(TRANSPARENT);
  if (CFont* font = GetFontObject()) pDC->SelectObject(font);
  CRect textRect = fill;
  GetTextRect(&textRect);
  pDC->DrawText(GetText(), -1, &textRect, GetFormat());
  pDC->RestoreDC(saved);
  return TRUE;
}

CSize CGridCellBase::GetTextExtent(LPCTSTR str, CDC* pDC) {
  std::unique_ptr<CClientDC> own;
  if (!pDC) own = std::make_unique<CClientDC>(GetGrid());
  CDC* dc = pDC ? pDC : own.get();
  const int saved = dc->SaveDC();
  if (CFont* font = GetFontObject()) dc->SelectObject(font);
  CRect r(0, 0, 10000, 0);
  const CString text = str ? str : "";
  const DWORD format = GetFormat();
  // A single line takes its height from "Ay", so an empty text still measures one line high. Other
  // formats are measured with word breaking off, so that only line breaks in the text split it and
  // the width is that of the longest line.
  if (format & DT_SINGLELINE)
    r.right = r.left + dc->GetTextExtent(text).cx, r.bottom = r.top + dc->GetTextExtent(CString("Ay")).cy;
  else
    dc->DrawText(text, -1, &r, (format & ~(DT_WORDBREAK)) | DT_CALCRECT);
  dc->RestoreDC(saved);
  // Unlike in GetTextRect, the margin counts on all four sides: a text of 40 by 13 with margin 2
  // gives 44 by 17.
  const int m = static_cast<int>(GetMargin());
  return CSize(r.Width() + 2 * m, r.Height() + 2 * m);
}

CSize CGridCellBase::GetCellExtent(CDC* pDC) { return GetTextExtent(GetText(), pDC); }

// ---- CGridCell ----------------------------------------------------------------------------------------

CGridCell::CGridCell() = default;

CGridCell::~CGridCell() {
  delete m_plfFont;
  delete m_pFont;
  // An editor still open goes without reporting to a cell that is no more.
  if (CInPlaceEdit* edit = dynamic_cast<CInPlaceEdit*>(m_pEditWnd))
    edit->Abandon();
  else if (CInPlaceList* list = dynamic_cast<CInPlaceList*>(m_pEditWnd))
    list->Abandon();
}

// Between two CGridCells the fields are copied together with their "set" flags, so a format or
// margin the source inherits stays inherited in the copy. The editing state is left out, as the
// editor belongs to the source cell.
void CGridCell::operator=(const CGridCellBase& cell) {
  if (this == &cell) return;
  const CGridCell* c = dynamic_cast<const CGridCell*>(&cell);
  if (!c) {
    CGridCellBase::operator=(cell);
    return;
  }
  m_strText = c->m_strText;
  m_lParam = c->m_lParam;
  m_nImage = c->m_nImage;
  m_nState = c->m_nState;
  m_nFormat = c->m_nFormat;
  m_bFormatSet = c->m_bFormatSet;
  m_crFgClr = c->m_crFgClr;
  m_crBkClr = c->m_crBkClr;
  // SetFont makes a separate LOGFONT; sharing the pointer would have both destructors delete it.
  SetFont(c->m_plfFont);
  m_nMargin = c->m_nMargin;
  m_bMarginSet = c->m_bMarginSet;
}

void CGridCell::SetFont(const LOGFONT* plf) {
  // The cached font object was built from the old LOGFONT, so it goes first; GetFontObject builds
  // a new one when next asked.
  delete m_pFont;
  m_pFont = nullptr;
  if (!plf) {
    delete m_plfFont;
    m_plfFont = nullptr;
    return;
  }
  if (!m_plfFont) m_plfFont = new LOGFONT;
  // The caller may pass this cell's own LOGFONT, as GetFont returns it, and memcpy must not copy a
  // block onto itself.
  if (m_plfFont != plf) std::memcpy(m_plfFont, plf, sizeof(LOGFONT));
}

// A CGridDefaultCell marks its format as set in its constructor, so a lookup that reaches one ends
// there.
DWORD CGridCell::GetFormat() const {
  if (m_bFormatSet) return m_nFormat;
  const CGridCellBase* def = GetDefaultCell();
  return def ? def->GetFormat() : (DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

LOGFONT* CGridCell::GetFont() const {
  if (m_plfFont) return m_plfFont;
  const CGridCellBase* def = GetDefaultCell();
  return def ? def->GetFont() : nullptr;
}

// The font object is created on first use and stays owned by the cell, so callers must not delete
// it or keep it beyond the next SetFont.
CFont* CGridCell::GetFontObject() const {
  if (m_plfFont) {
    if (!m_pFont) {
      m_pFont = new CFont;
      m_pFont->CreateFontIndirect(m_plfFont);
    }
    return m_pFont;
  }
  const CGridCellBase* def = GetDefaultCell();
  return def ? def->GetFontObject() : nullptr;
}

UINT CGridCell::GetMargin() const {
  if (m_bMarginSet) return m_nMargin;
  const CGridCellBase* def = GetDefaultCell();
  return def ? def->GetMargin() : 2;
}

BOOL CGridCell::Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) {
  UNUSED_ALWAYS(point);
  if (m_bEditing && m_pEditWnd) return TRUE;
  // The alignment comes from the resolved format, so a cell that inherits right alignment is also
  // edited right-aligned.
  const DWORD format = GetFormat();
  DWORD style = ES_AUTOHSCROLL;
  if (format & DT_RIGHT)
    style |= ES_RIGHT;
  else if (format & DT_CENTER)
    style |= ES_CENTER;
  m_bEditing = TRUE;
  CInPlaceEdit* edit = new CInPlaceEdit(GetGrid(), rect, style, nID, nRow, nCol, GetText(), nChar);
  if (!edit->m_hWnd) {
    delete edit;
    m_bEditing = FALSE;
    return FALSE;
  }
  m_pEditWnd = edit;
  return TRUE;
}

// Does nothing when no editor is open, since the casts then give null. The cell's editing state is
// cleared in OnEndEdit, not here.
void CGridCell::EndEdit() {
  if (CInPlaceEdit* edit = dynamic_cast<CInPlaceEdit*>(m_pEditWnd))
    edit->EndEdit();
  else if (CInPlaceList* list = dynamic_cast<CInPlaceList*>(m_pEditWnd))
    list->EndEdit();
}

void CGridCell::OnEndEdit() {
  m_bEditing = FALSE;
  m_pEditWnd = nullptr;
}

// ---- CGridDefaultCell ----------------------------------------------------------------------------------

CGridDefaultCell::CGridDefaultCell() {
  m_nFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
  m_bFormatSet = TRUE;
  m_nMargin = 2;
  m_bMarginSet = TRUE;
  LOGFONT lf{};
  ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
  SetFont(&lf);
}

CGridDefaultCell::~CGridDefaultCell() = default;

// Null is ignored, so the default cell keeps a font for the others to fall back on. The old font
// handle must be deleted before the same CFont object can take a new one.
void CGridDefaultCell::SetFont(const LOGFONT* plf) {
  if (!plf) return;
  m_lfFont = *plf;
  m_Font.DeleteObject();
  m_Font.CreateFontIndirect(&m_lfFont);
}
