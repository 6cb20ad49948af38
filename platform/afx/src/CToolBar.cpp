/*
 * Implements a toolbar whose buttons are plain records in m_buttons, plus the layout of bars
 * inside a parent window. Resources are registered by id first; LoadToolBar then looks one up,
 * sets the button size and fills the records through SetButtons. Messages and direct calls work on
 * the same records, usually found by command through CommandToIndex, and clicks and tooltip
 * requests are sent to the owner window. RepositionBars uses the height each bar reports to stack
 * the bars and give the remaining area to one other child.
 */
#include <afxext.h>

#include <map>

namespace {
struct ToolBarResource {
  int cx = 16, cy = 15;
  std::vector<UINT> commands;
};

// A function-local static exists from the first call on, so registration also works from static
// initialisers in other source files.
std::map<UINT, ToolBarResource>& ToolBarResources() {
  static std::map<UINT, ToolBarResource> resources;
  return resources;
}

constexpr int kSeparatorWidth = 8;
constexpr int kTopMargin = 2;
}  // namespace

// Registering the same id again replaces the earlier entry.
void AFXAPI AfxRegisterToolBarResource(UINT nIDResource, int cxButton, int cyButton, const std::vector<UINT>& commands) {
  ToolBarResources()[nIDResource] = ToolBarResource{cxButton, cyButton, commands};
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  return CreateEx(pParentWnd, TBSTYLE_FLAT, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID) {
  (void)rcBorders;
  if (!pParentWnd || !::IsWindow(pParentWnd->m_hWnd)) return FALSE;
  // The bar styles live in the object; the window gets the window styles and the control styles.
  m_dwStyle = dwStyle & (CBRS_ALIGN_ANY | CBRS_BORDER_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_GRIPPER);
  // The high half carries the window styles, but the gripper flag also lies there and has to be
  // masked out before it is read as one. The low half comes from the control styles alone.
  const DWORD wndStyle = (dwStyle & 0xFFFF0000u & ~static_cast<DWORD>(CBRS_GRIPPER)) | WS_CHILD | (dwCtrlStyle & 0xFFFF);
  CRect rc;
  pParentWnd->GetClientRect(&rc);
  rc.bottom = rc.top + GetBarHeight();
  if (!CWnd::CreateEx(0, AfxRegisterWndClass(0), "", wndStyle, rc, pParentWnd, nID)) return FALSE;
  SetOwner(pParentWnd);
  return TRUE;
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
  auto it = ToolBarResources().find(nIDResource);
  if (it == ToolBarResources().end()) return FALSE;
  // The button is larger than its picture: the default 16 by 15 gives 23 by 22.
  m_cxButton = it->second.cx + 7;
  m_cyButton = it->second.cy + 7;
  return SetButtons(it->second.commands.data(), static_cast<int>(it->second.commands.size()));
}

// Replaces all buttons. For a separator the image field holds its width in pixels, which
// GetItemRect relies on. A null array leaves the bar empty.
BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
  m_buttons.clear();
  for (int i = 0; lpIDArray && i < nIDCount; ++i) {
    Button b;
    b.id = lpIDArray[i];
    b.style = b.id == ID_SEPARATOR ? TBBS_SEPARATOR : TBBS_BUTTON;
    b.image = b.id == ID_SEPARATOR ? kSeparatorWidth : i;
    m_buttons.push_back(b);
  }
  // Buttons may be set before the window exists; then there is nothing to repaint.
  if (m_hWnd) Invalidate();
  return TRUE;
}

// Real buttons win over separators with the same id, hence two passes. Plain separators share
// ID_SEPARATOR, so the second pass refuses to look for it.
int CToolBar::CommandToIndex(UINT nIDFind) const {
  for (std::size_t i = 0; i < m_buttons.size(); ++i)
    if (m_buttons[i].id == nIDFind && !(m_buttons[i].style & TBBS_SEPARATOR)) return static_cast<int>(i);
  // A button turned into a separator (to hold a control) keeps its command.
  for (std::size_t i = 0; i < m_buttons.size(); ++i)
    if (m_buttons[i].id == nIDFind && nIDFind != ID_SEPARATOR) return static_cast<int>(i);
  return -1;
}

UINT CToolBar::GetItemID(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<std::size_t>(nIndex)].id : 0;
}

// Positions are not stored but summed from the left. With 23-pixel buttons and an 8-pixel
// separator between them, the third item spans x 31 to 54. A bad index leaves an empty rectangle.
void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const {
  if (!lpRect) return;
  *lpRect = RECT{0, 0, 0, 0};
  if (nIndex < 0 || nIndex >= GetCount()) return;
  int x = 0;
  for (int i = 0; i <= nIndex; ++i) {
    const Button& b = m_buttons[static_cast<std::size_t>(i)];
    const int w = (b.style & TBBS_SEPARATOR) ? b.image : m_cxButton;
    if (i == nIndex) *lpRect = RECT{x, kTopMargin, x + w, kTopMargin + m_cyButton};
    x += w;
  }
}

// Checked and disabled are kept in state, not in style, and are merged in here. Disabled is the
// absence of TBSTATE_ENABLED.
UINT CToolBar::GetButtonStyle(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount()) return 0;
  const Button& b = m_buttons[static_cast<std::size_t>(nIndex)];
  return b.style | ((b.state & TBSTATE_CHECKED) ? TBBS_CHECKED : 0) | ((b.state & TBSTATE_ENABLED) ? 0 : TBBS_DISABLED);
}

// The reverse of GetButtonStyle: the checked and disabled flags go into state, and style keeps
// just the separator and checkbox bits. A style without TBBS_DISABLED therefore enables the
// button.
void CToolBar::SetButtonStyle(int nIndex, UINT nStyle) {
  if (nIndex < 0 || nIndex >= GetCount()) return;
  Button& b = m_buttons[static_cast<std::size_t>(nIndex)];
  b.style = nStyle & (TBBS_SEPARATOR | TBBS_CHECKBOX);
  b.state = (b.state & ~static_cast<UINT>(TBSTATE_CHECKED | TBSTATE_ENABLED)) | ((nStyle & TBBS_CHECKED) ? TBSTATE_CHECKED : 0) |
            ((nStyle & TBBS_DISABLED) ? 0 : TBSTATE_ENABLED);
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage) {
  if (nIndex < 0 || nIndex >= GetCount()) return;
  // Has to come first, because the image rule below reads the new style. A negative separator
  // width becomes 0, so later items are not pulled to the left.
  SetButtonStyle(nIndex, nStyle);
  Button& b = m_buttons[static_cast<std::size_t>(nIndex)];
  b.id = nID;
  b.image = (b.style & TBBS_SEPARATOR) && iImage < 0 ? 0 : iImage;
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const {
  nID = GetItemID(nIndex);
  nStyle = GetButtonStyle(nIndex);
  iImage = nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<std::size_t>(nIndex)].image : 0;
}

BOOL CToolBar::EnableButton(UINT nID, BOOL bEnable) {
  const int i = CommandToIndex(nID);
  if (i < 0) return FALSE;
  UINT& state = m_buttons[static_cast<std::size_t>(i)].state;
  state = bEnable ? (state | TBSTATE_ENABLED) : (state & ~static_cast<UINT>(TBSTATE_ENABLED));
  return TRUE;
}

BOOL CToolBar::IsButtonEnabled(UINT nID) const {
  const int i = CommandToIndex(nID);
  return i >= 0 && (m_buttons[static_cast<std::size_t>(i)].state & TBSTATE_ENABLED) ? TRUE : FALSE;
}

BOOL CToolBar::IsButtonChecked(UINT nID) const {
  const int i = CommandToIndex(nID);
  return i >= 0 && (m_buttons[static_cast<std::size_t>(i)].state & TBSTATE_CHECKED) ? TRUE : FALSE;
}

// With 22-pixel buttons this is 22 + 4 + 2 = 28.
int CToolBar::GetBarHeight() const { return m_cyButton + 2 * kTopMargin + 2; }

// PtInRect excludes the right and bottom edges, so a point on a shared border belongs to the
// right-hand item. Separators are hit as well; Click ignores them.
int CToolBar::IndexAt(CPoint point) const {
  for (int i = 0; i < GetCount(); ++i) {
    CRect rc;
    GetItemRect(i, &rc);
    if (rc.PtInRect(point)) return i;
  }
  return -1;
}

void CToolBar::Click(int nIndex) {
  if (nIndex < 0 || nIndex >= GetCount()) return;
  Button& b = m_buttons[static_cast<std::size_t>(nIndex)];
  if ((b.style & TBBS_SEPARATOR) || !(b.state & TBSTATE_ENABLED)) return;
  // The check changes before the command is sent, so the owner's handler already sees the new
  // state. The button is not touched after the send, when the handler may have rebuilt the list.
  if (b.style & TBBS_CHECKBOX) b.state ^= TBSTATE_CHECKED;
  if (CWnd* owner = GetOwner()) owner->SendMessage(WM_COMMAND, MAKEWPARAM(b.id, BN_CLICKED), static_cast<LPARAM>(m_hWnd));
}

CString CToolBar::GetButtonToolTip(UINT nID) {
  CWnd* owner = GetOwner();
  if (!owner || !(m_dwStyle & CBRS_TOOLTIPS)) return CString();
  // Zeroed so that an owner that does not answer yields an empty text.
  NMTTDISPINFOA info{};
  info.hdr.hwndFrom = m_hWnd;
  info.hdr.idFrom = nID;
  info.hdr.code = TTN_NEEDTEXTA;
  owner->SendMessage(WM_NOTIFY, nID, reinterpret_cast<LPARAM>(&info));
  // The owner may answer with a pointer or fill szText. The callback constant is a marker, not an
  // address, and must not be read as text.
  if (info.lpszText && info.lpszText != LPSTR_TEXTCALLBACKA) return CString(info.lpszText);
  info.szText[sizeof(info.szText) - 1] = 0;
  return CString(info.szText);
}

LRESULT CToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  const UINT id = static_cast<UINT>(wParam);
  switch (message) {
    case TB_CHECKBUTTON: {
      const int i = CommandToIndex(id);
      if (i < 0) return FALSE;
      UINT& state = m_buttons[static_cast<std::size_t>(i)].state;
      state = LOWORD(lParam) ? (state | TBSTATE_CHECKED) : (state & ~static_cast<UINT>(TBSTATE_CHECKED));
      return TRUE;
    }
    case TB_ISBUTTONCHECKED: return IsButtonChecked(id);
    case TB_ENABLEBUTTON: return EnableButton(id, LOWORD(lParam) != 0);
    case TB_ISBUTTONENABLED: return IsButtonEnabled(id);
    case TB_BUTTONCOUNT: return GetCount();
    case TB_COMMANDTOINDEX: return CommandToIndex(id);
    case TB_GETITEMRECT:
      GetItemRect(static_cast<int>(wParam), reinterpret_cast<LPRECT>(lParam));
      return static_cast<int>(wParam) >= 0 && static_cast<int>(wParam) < GetCount();
    case WM_LBUTTONUP:
      // The casts to short keep the sign, since coordinates can be negative when the mouse is left
      // of or above the window.
      Click(IndexAt(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)))));
      return 0;
    case WM_COMMAND:
    case WM_NOTIFY:
      // The commands of the bar's own controls (combo boxes in separators) go to the owner.
      if (CWnd* owner = GetOwner()) return owner->SendMessage(message, wParam, lParam);
      return 0;
    default: return CControlBar::WindowProc(message, wParam, lParam);
  }
}

// Each visible bar in the id range takes a strip off the remaining rectangle, in child window
// order. From a height of 600, a 28-pixel top bar and a 20-pixel bottom bar leave 28 to 580.
void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag, LPRECT lpRectParam,
                          LPCRECT lpRectClient, BOOL bStretch) {
  (void)nFlag;
  (void)bStretch;
  if (!m_hWnd) return;
  CRect rc;
  if (lpRectClient)
    rc = *lpRectClient;
  else
    GetClientRect(&rc);
  HWND leftOver = 0;
  for (HWND c = ::GetWindow(m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    const UINT id = static_cast<UINT>(::GetDlgCtrlID(c));
    // Recorded before the range check, because this id may lie outside the range of the bars. The
    // window is moved after the loop, once the remaining area is final.
    if (id == nIDLeftOver && nIDLeftOver) leftOver = c;
    if (id < nIDFirst || id > nIDLast) continue;
    // Children without a permanent CControlBar object give null here and keep their place.
    auto* bar = dynamic_cast<CControlBar*>(FromHandlePermanent(c));
    if (!bar || !::IsWindowVisible(c)) continue;
    const int h = bar->GetBarHeight();
    // Any bar without the bottom flag is stacked at the top.
    if (bar->GetBarStyle() & CBRS_ALIGN_BOTTOM) {
      ::MoveWindow(c, rc.left, rc.bottom - h, rc.Width(), h, TRUE);
      rc.bottom -= h;
    } else {
      ::MoveWindow(c, rc.left, rc.top, rc.Width(), h, TRUE);
      rc.top += h;
    }
  }
  if (lpRectParam) *lpRectParam = rc;
  if (leftOver) ::MoveWindow(leftOver, rc.left, rc.top, rc.Width(), rc.Height(), TRUE);
}
