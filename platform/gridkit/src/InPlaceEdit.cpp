#include "InPlaceEdit.h"

#include "GridCtrl.h"

IMPLEMENT_DYNAMIC(CInPlaceEdit, CEdit)

BEGIN_MESSAGE_MAP(CInPlaceEdit, CEdit)
  ON_WM_KILLFOCUS()
  ON_WM_KEYDOWN()
  ON_WM_CHAR()
  ON_WM_GETDLGCODE()
  ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

CInPlaceEdit::CInPlaceEdit(CGridCtrl* pGrid, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                           CString sInitText, UINT nFirstChar)
    : m_pGrid(pGrid), m_nRow(nRow), m_nColumn(nColumn), m_sInitText(sInitText) {
  CRect r = rect;
  r.right -= 1;
  r.bottom -= 1;
  if (!Create(WS_CHILD | WS_VISIBLE | dwStyle, r, pGrid, nID)) return;
  if (CGridCellBase* cell = pGrid->GetCell(nRow, nColumn))
    if (CFont* font = cell->GetFontObject()) SetFont(font, FALSE);
  SetWindowText(sInitText);
  SetFocus();
  if (pGrid->IsEditStartedByChar()) {
    // The typed character replaces the text.
    SetSel(0, -1);
    SendMessage(WM_CHAR, nFirstChar);
    return;
  }
  if (nFirstChar == VK_LBUTTON || nFirstChar == VK_RETURN)
    SetSel(sInitText.GetLength(), sInitText.GetLength());
  else
    SetSel(0, -1);
}

CInPlaceEdit::~CInPlaceEdit() = default;

void CInPlaceEdit::PostNcDestroy() {
  // A window that goes before its edit ended (its grid's window is going) leaves its cell free.
  if (!m_bExitOnEnd && m_pGrid) {
    if (CGridCellBase* cell = m_pGrid->GetCell(m_nRow, m_nColumn))
      if (cell->GetEditWnd() == this) cell->OnEndEdit();
    m_pGrid->ForgetEditor(m_nRow, m_nColumn);
  }
  delete this;
}

void CInPlaceEdit::Abandon() {
  m_bExitOnEnd = TRUE;
  m_pGrid = nullptr;
  if (m_hWnd) PostMessage(WM_CLOSE);
}

void CInPlaceEdit::EndEdit(BOOL bTakeFocus) {
  if (m_bExitOnEnd || !m_hWnd) return;
  m_bExitOnEnd = TRUE;
  CString text;
  GetWindowText(text);
  CGridCtrl* grid = m_pGrid;
  if (bTakeFocus && grid && (::GetFocus() == m_hWnd)) grid->SetFocus();
  ShowWindow(SW_HIDE);
  if (grid && ::IsWindow(grid->m_hWnd)) grid->OnEndInPlaceEdit(m_nRow, m_nColumn, text, m_nLastChar);
  // The window goes with the next turn of the message loop (or with the grid).
  if (m_hWnd) PostMessage(WM_CLOSE);
}

void CInPlaceEdit::OnKillFocus(CWnd* pNewWnd) {
  CEdit::OnKillFocus(pNewWnd);
  EndEdit(FALSE);
}

void CInPlaceEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const bool ctrl = ::GetKeyState(VK_CONTROL) < 0;
  if (nChar == VK_TAB || nChar == VK_RETURN || nChar == VK_ESCAPE || nChar == VK_UP || nChar == VK_DOWN ||
      nChar == VK_PRIOR || nChar == VK_NEXT || ((nChar == VK_LEFT || nChar == VK_RIGHT) && ctrl)) {
    m_nLastChar = nChar;
    if (nChar == VK_ESCAPE) SetWindowText(m_sInitText);
    EndEdit(TRUE);
    return;
  }
  CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CInPlaceEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) {
  // The keys that end the edit have done so on their key-down.
  if (nChar == '\t' || nChar == '\r' || nChar == 0x1B) return;
  CEdit::OnChar(nChar, nRepCnt, nFlags);
}

UINT CInPlaceEdit::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

void CInPlaceEdit::OnRButtonUp(UINT nFlags, CPoint point) {
  // The grid shows its context menu for the cell.
  if (!m_pGrid) return;
  MapWindowPoints(m_pGrid, &point, 1);
  m_pGrid->SendMessage(WM_RBUTTONUP, nFlags, MAKELPARAM(point.x, point.y));
}
