/*
 * Lets a cell be edited by choosing from a list, with a combo box placed over it. The cell holds
 * the options and creates the combo box, which fills itself, takes the focus and drops its list at
 * once. A key, a choice or the loss of the focus leads to EndEdit, which reports to the grid once
 * and then posts the window's closing. The window object deletes itself when its window is
 * destroyed.
 */
#include "GridCellCombo.h"

#include "GridCtrl.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CGridCellCombo, CGridCell)
IMPLEMENT_DYNAMIC(CInPlaceList, CComboBox)

// ---- The cell -------------------------------------------------------------------------------------

void CGridCellCombo::SetOptions(const CStringArray& ar) {
  // A list that is already open keeps the items it was filled with.
  m_Strings.RemoveAll();
  for (INT_PTR i = 0; i < ar.GetSize(); ++i) m_Strings.Add(ar[i]);
}

void CGridCellCombo::operator=(const CGridCellBase& cell) {
  CGridCell::operator=(cell);
  // From any other kind of cell only the common part is copied, and this cell keeps its options
  // and style.
  if (const CGridCellCombo* c = dynamic_cast<const CGridCellCombo*>(&cell)) {
    SetOptions(c->m_Strings);
    m_dwStyle = c->m_dwStyle;
  }
}

BOOL CGridCellCombo::Edit(int nRow, int nCol, CRect rect, CPoint point, UINT nID, UINT nChar) {
  UNUSED_ALWAYS(point);
  if (m_bEditing && m_pEditWnd) return TRUE;
  m_bEditing = TRUE;
  CInPlaceList* list = new CInPlaceList(GetGrid(), rect, m_dwStyle, nID, nRow, nCol, m_Strings, GetText(), nChar);
  if (!list->m_hWnd) {
    delete list;
    m_bEditing = FALSE;
    return FALSE;
  }
  m_pEditWnd = list;
  return TRUE;
}

BOOL CGridCellCombo::Draw(CDC* pDC, int nRow, int nCol, CRect rect, BOOL bEraseBkgnd) {
  const BOOL ok = CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd);
  // The focus cell shows the button that opens its list.
  if (IsFocused() && !IsReadOnly() && !IsEditing()) {
    const int b = ::GetSystemMetrics(SM_CXVSCROLL);
    // The button leaves out the last pixel column and row, which belong to the grid lines: in a
    // cell from 0 to 80 with a button width of 17 it spans 62 to 79.
    CRect button(rect.right - 1 - b, rect.top, rect.right - 1, rect.bottom - 1);
    if (button.left < rect.left) button.left = rect.left;
    pDC->DrawFrameControl(&button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX);
  }
  return ok;
}

CSize CGridCellCombo::GetCellExtent(CDC* pDC) {
  CSize s = CGridCell::GetCellExtent(pDC);
  // The widest option counts as well as the current text, so a column sized by this fits whatever
  // is chosen.
  for (INT_PTR i = 0; i < m_Strings.GetSize(); ++i) s.cx = std::max(s.cx, GetTextExtent(m_Strings[i], pDC).cx);
  s.cx += ::GetSystemMetrics(SM_CXVSCROLL);
  return s;
}

// ---- The in-place combo box ---------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CInPlaceList, CComboBox)
  ON_WM_KEYDOWN()
  ON_WM_GETDLGCODE()
  ON_CONTROL_REFLECT(CBN_SELENDOK, OnSelEndOk)
  ON_CONTROL_REFLECT(CBN_KILLFOCUS, OnEditKillFocus)
END_MESSAGE_MAP()

CInPlaceList::CInPlaceList(CGridCtrl* pGrid, CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nColumn,
                           const CStringArray& items, CString sInitText, UINT nFirstChar)
    : m_pGrid(pGrid), m_nRow(nRow), m_nColumn(nColumn), m_sInitText(sInitText) {
  // The list drops below the cell, as high as its items (at most 10).
  const int shown = std::clamp(static_cast<int>(items.GetSize()), 1, 10);
  CRect r = rect;
  r.right -= 1;
  // The height given to a combo box includes its dropped list: a cell 20 high with 3 items gives
  // 20 + 60 = 80.
  r.bottom = r.top + rect.Height() + shown * rect.Height();
  if (!Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | dwStyle, r, pGrid, nID)) return;
  if (CGridCellBase* cell = pGrid->GetCell(nRow, nColumn))
    if (CFont* font = cell->GetFontObject()) SetFont(font, FALSE);
  for (INT_PTR i = 0; i < items.GetSize(); ++i) AddString(items[i]);
  // A text that is not among the items can only be shown if the style has an edit field; a plain
  // drop-down list then starts without a selection.
  const int at = FindStringExact(-1, sInitText);
  if (at >= 0)
    SetCurSel(at);
  else if ((dwStyle & 3) != CBS_DROPDOWNLIST)
    SetWindowText(sInitText);
  SetFocus();
  if (pGrid->IsEditStartedByChar() && (dwStyle & 3) != CBS_DROPDOWNLIST) {
    // After SetFocus the focus is in the combo box's edit field. Its text is selected first, so
    // that the typed character replaces it.
    if (CWnd* edit = CWnd::GetFocus()) {
      edit->SendMessage(EM_SETSEL, 0, -1);
      edit->SendMessage(WM_CHAR, nFirstChar);
    }
  } else if (pGrid->IsEditStartedByChar()) {
    SendMessage(WM_CHAR, nFirstChar);
  }
  ShowDropDown(TRUE);
}

CInPlaceList::~CInPlaceList() = default;

void CInPlaceList::PostNcDestroy() {
  // This applies when the window goes without EndEdit or Abandon, for example along with its
  // parent. The cell is only told if it still refers to this editor.
  if (!m_bExitOnEnd && m_pGrid) {
    if (CGridCellBase* cell = m_pGrid->GetCell(m_nRow, m_nColumn))
      if (cell->GetEditWnd() == this) cell->OnEndEdit();
    m_pGrid->ForgetEditor(m_nRow, m_nColumn);
  }
  delete this;
}

void CInPlaceList::Abandon() {
  // With the flag set, a later loss of focus can't report any more. The close is posted, so the
  // object outlives this call.
  m_bExitOnEnd = TRUE;
  m_pGrid = nullptr;
  if (m_hWnd) PostMessage(WM_CLOSE);
}

void CInPlaceList::EndEdit(BOOL bTakeFocus) {
  if (m_bExitOnEnd || !m_hWnd) return;
  // Set before the focus moves, because SetFocus below brings CBN_KILLFOCUS and with it a second
  // call to EndEdit.
  m_bExitOnEnd = TRUE;
  CString text;
  GetWindowText(text);
  CGridCtrl* grid = m_pGrid;
  const HWND focus = ::GetFocus();
  // The focus is only handed back if the combo box or its edit field has it, so it isn't taken
  // from another window.
  if (bTakeFocus && grid && (focus == m_hWnd || ::IsChild(m_hWnd, focus))) grid->SetFocus();
  ShowWindow(SW_HIDE);
  if (grid && ::IsWindow(grid->m_hWnd)) grid->OnEndInPlaceEdit(m_nRow, m_nColumn, text, m_nLastChar, m_nChosen);
  if (m_hWnd) PostMessage(WM_CLOSE);
}

void CInPlaceList::EndWithKey(UINT nKey) {
  m_nLastChar = nKey;
  if (nKey == VK_ESCAPE) {
    // The old text comes back; nothing was chosen.
    const int at = FindStringExact(-1, m_sInitText);
    if (at >= 0)
      SetCurSel(at);
    else
      SetWindowText(m_sInitText);
    m_nChosen = -1;
  } else if (nKey == VK_RETURN && GetCurSel() >= 0) {
    CString text, item;
    GetWindowText(text);
    GetLBText(GetCurSel(), item);
    // The selection can outlast typing in the edit field, so the index counts only if the text is
    // still that item's.
    if (text == item) m_nChosen = GetCurSel();
  }
  EndEdit(TRUE);
}

// MFC offers a message to the parents of its target window too, which is how keys for the edit
// field arrive here. Keys sent to the combo box itself are left to OnKeyDown.
BOOL CInPlaceList::PreTranslateMessage(MSG* pMsg) {
  // Keys typed into the combo box's edit field end the edit as they would in the combo box.
  if (pMsg->message == WM_KEYDOWN && pMsg->hwnd != m_hWnd && ::IsChild(m_hWnd, pMsg->hwnd) &&
      (pMsg->wParam == VK_TAB || pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)) {
    EndWithKey(static_cast<UINT>(pMsg->wParam));
    return TRUE;
  }
  return CComboBox::PreTranslateMessage(pMsg);
}

void CInPlaceList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  if (nChar == VK_TAB || nChar == VK_RETURN || nChar == VK_ESCAPE) {
    EndWithKey(nChar);
    return;
  }
  CComboBox::OnKeyDown(nChar, nRepCnt, nFlags);
}

// Without this a dialog would take Tab, Enter and Escape for itself.
UINT CInPlaceList::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

void CInPlaceList::OnSelEndOk() {
  // The list closed with an item chosen: its text goes into the cell.
  if (m_bExitOnEnd) return;
  m_nChosen = GetCurSel();
  if (m_nChosen < 0) return;
  // Zero stands for an edit that no key ended.
  m_nLastChar = 0;
  EndEdit(TRUE);
}

void CInPlaceList::OnEditKillFocus() {
  if (GetDroppedState()) ShowDropDown(FALSE);
  // The focus is already going elsewhere, so it is not handed to the grid. After an earlier
  // EndEdit this call does nothing.
  EndEdit(FALSE);
}
