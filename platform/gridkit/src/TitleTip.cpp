/*
 * Pops up a text over its cell when the cell is too narrow for it. Create makes a hidden,
 * zero-sized popup; Show measures the text in the parent's DC, then sizes and places the popup or
 * calls Hide.
 */
#include "TitleTip.h"

IMPLEMENT_DYNAMIC(CTitleTip, CWnd)

CTitleTip::~CTitleTip() {
  if (m_hWnd) DestroyWindow();
}

BOOL CTitleTip::Create(CWnd* pParentWnd) {
  // A repeated call keeps the existing window and its first parent.
  if (m_hWnd) return TRUE;
  m_pParentWnd = pParentWnd;
  const LPCTSTR cls = AfxRegisterWndClass(CS_SAVEBITS, 0, ::GetSysColorBrush(COLOR_INFOBK));
  return CreateEx(WS_EX_TOOLWINDOW, cls, nullptr, WS_POPUP | WS_BORDER, 0, 0, 0, 0, HwndOf(pParentWnd), 0);
}

void CTitleTip::Show(CRect rectTitle, LPCTSTR lpszTitleText, int xoffset, LPRECT lpHoverRect,
                     const LOGFONT* lpLogFont, BOOL bForce) {
  if (!m_pParentWnd || !lpszTitleText) return;
  const CString text = lpszTitleText;
  m_rectHover = lpHoverRect ? CRect(lpHoverRect) : rectTitle;
  CClientDC dc(m_pParentWnd);
  CFont font;
  if (lpLogFont) {
    font.CreateFontIndirect(lpLogFont);
    dc.SelectObject(&font);
  }
  const CSize extent = dc.GetTextExtent(text);
  // A text that fits its cell needs no tip.
  if (!bForce && extent.cx + xoffset <= rectTitle.Width()) {
    Hide();
    return;
  }
  m_strTitle = text;
  m_bShown = TRUE;
  if (m_hWnd) {
    // Text 100 wide with xoffset 3 gives a popup 110 wide, in parent client coordinates until
    // ClientToScreen.
    CRect r(rectTitle.TopLeft(), CSize(extent.cx + 2 * xoffset + 4, rectTitle.Height()));
    m_pParentWnd->ClientToScreen(&r);
    SetWindowText(text);
    // SWP_NOACTIVATE leaves activation where it was.
    SetWindowPos(nullptr, r.left, r.top, r.Width(), r.Height(), SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER);
  }
}

void CTitleTip::Hide() {
  m_bShown = FALSE;
  m_strTitle.Empty();
  if (m_hWnd) ShowWindow(SW_HIDE);
}
