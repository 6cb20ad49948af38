/*
 * Turns typed calls on the common controls into window messages and converts the replies back. The
 * text getters size a buffer first, let the control fill it and then build a CString. The tooltip
 * members share one helper that fills in the TOOLINFO identity, so a tool can be found again only
 * with the same window and id it was added with.
 */
#include "afxcmn.h"
#include "afxwin.h"

#include <algorithm>
#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)
IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)

int CRichEditCtrl::GetTextRange(int nFirst, int nLast, CString& refString) const {
  // Four bytes of UTF-8 at most per position.
  const int n = std::max(0, nLast - nFirst);
  // A range from 2 to 5 has 3 positions and gets 13 bytes, 12 for text and one for the terminating
  // zero. A reversed range counts as 0 positions and still leaves room for the zero.
  std::string buffer(static_cast<std::size_t>(n) * 4 + 1, '\0');
  TEXTRANGEA tr{{nFirst, nLast}, buffer.data()};
  const int len = static_cast<int>(SendMessage(EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&tr)));
  refString = CString(buffer.c_str());
  // This is the control's own count, which need not equal the length of refString.
  return len;
}

CString CRichEditCtrl::GetSelText() const {
  CHARRANGE cr{0, 0};
  GetSel(cr);
  std::string buffer(static_cast<std::size_t>(std::max(0L, static_cast<long>(cr.cpMax - cr.cpMin))) * 4 + 1, '\0');
  SendMessage(EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(buffer.data()));
  return CString(buffer.c_str());
}

void CListBox::GetText(int nIndex, CString& rString) const {
  const int n = GetTextLen(nIndex);
  // A negative length is the list box's error answer, for example for an index out of range. It
  // must not reach GetBufferSetLength.
  if (n < 0) {
    rString.Empty();
    return;
  }
  GetText(nIndex, rString.GetBufferSetLength(n));
  rString.ReleaseBuffer(n);
}

void CComboBox::GetLBText(int nIndex, CString& rString) const {
  const int n = GetLBTextLen(nIndex);
  if (n < 0) {
    rString.Empty();
    return;
  }
  GetLBText(nIndex, rString.GetBufferSetLength(n));
  // The length is passed explicitly, so the string ends up with the n characters that were
  // reserved for the item.
  rString.ReleaseBuffer(n);
}

int CScrollBar::GetScrollLimit() {
  SCROLLINFO si{};
  if (!GetScrollInfo(&si, SIF_RANGE | SIF_PAGE)) return 0;
  // The last reachable position leaves a full page visible: with nMax 100 and a page of 10 the
  // limit is 100 - 9 = 91. Without a page size it is nMax itself.
  return si.nMax - (si.nPage > 0 ? static_cast<int>(si.nPage) - 1 : 0);
}

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
  return CreateEx(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | dwStyle, 0, 0, 0, 0, HwndOf(pParentWnd), 0, nullptr);
}

// Builds the key that identifies a tool: owner window plus id. An id of 0 means that the window is
// the tool, and its handle then serves as the id. The structure is cleared first, so callers must
// set the text, rectangle and extra flags afterwards.
void CToolTipCtrl::FillInTool(TOOLINFO& ti, CWnd* pWnd, UINT_PTR nIDTool) const {
  std::memset(&ti, 0, sizeof ti);
  ti.cbSize = sizeof ti;
  if (nIDTool == 0) {
    // The tool is the window itself, owned by its parent.
    ti.hwnd = ::GetParent(HwndOf(pWnd));
    ti.uFlags = TTF_IDISHWND;
    ti.uId = HwndOf(pWnd);
  } else {
    ti.hwnd = HwndOf(pWnd);
    ti.uId = nIDTool;
  }
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
  if (!pWnd) return FALSE;
  TOOLINFO ti;
  FillInTool(ti, pWnd, nIDTool);
  if (lpRectTool) ti.rect = *lpRectTool;
  // The flag is added with |= because TTF_IDISHWND may already be set. It lets the tooltip watch
  // the tool window's mouse messages itself, without the owner relaying them.
  ti.uFlags |= TTF_SUBCLASS;
  ti.lpszText = const_cast<LPSTR>(lpszText);
  return static_cast<BOOL>(SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti)));
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool) {
  TOOLINFO ti;
  FillInTool(ti, pWnd, nIDTool);
  SendMessage(TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool) {
  TOOLINFO ti;
  FillInTool(ti, pWnd, nIDTool);
  ti.lpszText = const_cast<LPSTR>(lpszText);
  SendMessage(TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect) {
  TOOLINFO ti;
  FillInTool(ti, pWnd, nIDTool);
  if (lpRect) ti.rect = *lpRect;
  SendMessage(TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const {
  TOOLINFO ti;
  FillInTool(ti, pWnd, nIDTool);
  // The zeroed buffer gives an empty string if the control writes nothing.
  char buffer[1024] = {};
  ti.lpszText = buffer;
  SendMessage(TTM_GETTEXTA, sizeof buffer, reinterpret_cast<LPARAM>(&ti));
  str = buffer;
}

BOOL CToolTipCtrl::GetToolInfo(TOOLINFO& toolInfo, CWnd* pWnd, UINT_PTR nIDTool) const {
  // Whatever the caller had stored in toolInfo is cleared here; only the identity goes into the
  // query.
  FillInTool(toolInfo, pWnd, nIDTool);
  toolInfo.lpszText = nullptr;
  return static_cast<BOOL>(SendMessage(TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&toolInfo)));
}
