/*
 * Ties window handles to C++ objects and routes window messages to their handlers. A creation hook
 * attaches the pending object to its new window and installs AfxWndProc, which looks the object up
 * by handle and calls WindowProc. From there OnWndMsg searches the message maps, and what no
 * handler takes goes to the window's previous procedure or the system default. The handle maps,
 * the pending object and the stack of current messages are shared by these steps. After
 * WM_NCDESTROY the object is detached, and PostNcDestroy is called last.
 */
#include "afxwin.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)
IMPLEMENT_DYNAMIC(CUserException, CException)

// ---- Message maps ------------------------------------------------------------------------------

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  // An entry without a function ends the table, and a map without a base ends the walk in
  // DispatchToMap.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

namespace {
bool TakesId(UINT message) { return message == WM_COMMAND || message == WM_NOTIFY; }
}  // namespace

// Searches the most derived map first, then its bases. A handler that returns FALSE does not stop
// the search, so a later entry or a base class can still take the message. Callers may pass no
// result pointer.
BOOL CCmdTarget::DispatchToMap(UINT nMessage, UINT nCode, UINT nID, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT dummy = 0;
  if (!pResult) pResult = &dummy;
  for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e->pfnCall; ++e) {
      if (e->nMessage != nMessage || e->nCode != nCode) continue;
      // The id range is inclusive: an entry for 100 to 105 takes 103 but not 106. Other messages
      // ignore the range and merely hand nID to the handler.
      if (TakesId(nMessage) && (nID < e->nID || nID > e->nLastID)) continue;
      if (e->pfnCall(this, nID, wParam, lParam, pResult)) return TRUE;
    }
  }
  return FALSE;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, LRESULT* pResult) {
  return DispatchToMap(WM_COMMAND, static_cast<UINT>(nCode), nID, 0, reinterpret_cast<LPARAM>(pExtra), pResult);
}

void AFXAPI AfxThrowUserException() { throw new CUserException; }

// ---- Handle maps, creation hook ----------------------------------------------------------------------

namespace {
// Permanent entries point to objects owned elsewhere; temporary wrappers are owned by the map and
// die when they are erased.
struct HandleMaps {
  std::unordered_map<HWND, CWnd*> permanent;
  std::unordered_map<HWND, std::unique_ptr<CWnd>> temporary;
};

HandleMaps& Maps() {
  static auto* maps = new HandleMaps;  // lives past the static window objects of the process
  return *maps;
}

// The object whose window is being created by this thread (taken over by the hook below).
thread_local CWnd* t_pWndInit = nullptr;
// A stack, because a handler can send further messages before it returns. The top entry is the
// message Default() passes on.
std::vector<MSG>& CurrentMessages() {
  thread_local std::vector<MSG> stack;
  return stack;
}
}  // namespace

struct AfxWindowCreation {
  // Attaches the object before installing AfxWndProc, which finds its object through the handle
  // map.
  static void TakeOver(CWnd* pWnd, HWND hWnd) {
    pWnd->Attach(hWnd);
    const WNDPROC old = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LPARAM>(AfxWndProc)));
    // If AfxWndProc were kept as its own predecessor, DefWindowProc would call it again without
    // end.
    pWnd->m_pfnSuper = old == AfxWndProc ? ::DefWindowProcA : old;
  }
};

namespace {
HHOOK g_cbtHook = 0;

// The create notification arrives before the window gets its first message, so the object sees
// WM_NCCREATE and WM_CREATE too.
LRESULT CALLBACK AfxCbtHook(INT code, WPARAM wParam, LPARAM lParam) {
  const HWND hWnd = static_cast<HWND>(wParam);
  if (code == HCBT_CREATEWND && t_pWndInit) {
    CWnd* pWnd = t_pWndInit;
    // Cleared first, so that a child window created from one of this window's handlers is not
    // given to the same object.
    t_pWndInit = nullptr;
    AfxWindowCreation::TakeOver(pWnd, hWnd);
  } else if (code == HCBT_DESTROYWND) {
    // The system can reuse a handle value, so the wrapper must not outlive its window.
    auto it = Maps().temporary.find(hWnd);
    if (it != Maps().temporary.end()) {
      it->second->m_hWnd = 0;
      Maps().temporary.erase(it);
    }
  }
  return CallNextHookEx(g_cbtHook, code, wParam, lParam);
}

// Its constructor installs the hook during static initialisation, before main creates windows.
struct HookInstaller {
  HookInstaller() { g_cbtHook = SetWindowsHookExA(WH_CBT, AfxCbtHook, 0, 0); }
} g_hookInstaller;

const char* const kDefaultClass = "AfxWnd";

void RegisterDefaultClass() {
  static bool done = false;
  if (done) return;
  WNDCLASSA wc{};
  wc.style = CS_DBLCLKS;
  // The class needs no procedure of its own, since the creation hook puts AfxWndProc in front of
  // it.
  wc.lpfnWndProc = ::DefWindowProcA;
  wc.lpszClassName = kDefaultClass;
  wc.hCursor = ::LoadCursorA(0, IDC_ARROW);
  ::RegisterClassA(&wc);
  done = true;
}
}  // namespace

// For windows created by a call other than CWnd::CreateEx: hook first, create the window, then
// unhook. The next window created on this thread takes the object.
void AFXAPI AfxHookWindowCreate(CWnd* pWnd) { t_pWndInit = pWnd; }

BOOL AFXAPI AfxUnhookWindowCreate() {
  // The hook clears the pointer when it attaches the object, so null means that a window was
  // created and taken over.
  const BOOL taken = t_pWndInit == nullptr;
  t_pWndInit = nullptr;
  return taken;
}

// Builds the class name from the arguments in hex, so equal arguments share one class. Style 8
// with cursor 0, brush 6 and icon 0 gives "Afx:8:0:6:0".
LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
  static std::set<std::string> names;
  char name[64];
  std::snprintf(name, sizeof name, "Afx:%x:%x:%x:%x", nClassStyle, static_cast<unsigned>(hCursor),
                static_cast<unsigned>(hbrBackground), static_cast<unsigned>(hIcon));
  // Set elements do not move when others are inserted, so the returned pointer stays valid for
  // later calls.
  const std::string& kept = *names.insert(name).first;
  WNDCLASSA existing;
  if (!::GetClassInfoA(0, kept.c_str(), &existing)) {
    WNDCLASSA wc{};
    wc.style = nClassStyle;
    wc.lpfnWndProc = ::DefWindowProcA;
    wc.hCursor = hCursor;
    wc.hbrBackground = hbrBackground;
    wc.hIcon = hIcon;
    wc.lpszClassName = kept.c_str();
    ::RegisterClassA(&wc);
  }
  return kept.c_str();
}

BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass) {
  WNDCLASSA existing;
  if (!lpWndClass) return FALSE;
  // A name that is already registered counts as success, even if the other fields differ.
  if (::GetClassInfoA(0, lpWndClass->lpszClassName, &existing)) return TRUE;
  return ::RegisterClassA(lpWndClass) != 0;
}

// Keeps the listed exceptions from passing through the system's calling code. A message whose
// handler threw one of them returns 0.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
  CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
  // Reached when the object was detached but the window still has this procedure.
  if (!pWnd) return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
  CurrentMessages().push_back(MSG{hWnd, nMsg, wParam, lParam, 0, {0, 0}});
  LRESULT result = 0;
  try {
    result = pWnd->WindowProc(nMsg, wParam, lParam);
  } catch (CException* e) {
    e->ReportError();
    e->Delete();
  } catch (const std::exception& e) {
    WriteMessageLog("afx", (std::string("a window handler failed: ") + e.what()).c_str());
  }
  CurrentMessages().pop_back();
  // Looks the handle up again before touching pWnd, as a handler may have detached or deleted the
  // object.
  if (nMsg == WM_NCDESTROY && CWnd::FromHandlePermanent(hWnd) == pWnd) {
    pWnd->Detach();
    pWnd->m_pfnSuper = nullptr;
    // Must stay the last use of pWnd, since an override commonly deletes the object here.
    pWnd->PostNcDestroy();
  }
  return result;
}

// ---- CWnd --------------------------------------------------------------------------------------------

const AFX_MSGMAP* CWnd::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {&CCmdTarget::GetThisMessageMap, &entries[0]};
  return &map;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

CWnd::CWnd() = default;

// Destroys the window only if this object is its permanent owner; a temporary wrapper leaves it
// alone. Derived parts are already gone, so messages sent meanwhile reach CWnd's own versions of
// virtual methods. Classes that need their handlers during destruction must destroy the window
// earlier.
CWnd::~CWnd() {
  if (m_hWnd && FromHandlePermanent(m_hWnd) == this) {
    if (::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
    // WM_NCDESTROY normally detaches the object; this covers a window that never delivered it.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this) Detach();
  }
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd) {
  auto it = Maps().permanent.find(hWnd);
  return it == Maps().permanent.end() ? nullptr : it->second;
}

// Returns the permanent object if there is one, otherwise a temporary wrapper. Repeated calls give
// the same wrapper, but it is deleted with its window, so callers should not keep the pointer.
CWnd* PASCAL CWnd::FromHandle(HWND hWnd) {
  if (!hWnd) return nullptr;
  if (CWnd* p = FromHandlePermanent(hWnd)) return p;
  if (!::IsWindow(hWnd)) return nullptr;
  auto& temp = Maps().temporary[hWnd];
  if (!temp) {
    temp = std::make_unique<CWnd>();
    temp->m_hWnd = hWnd;
  }
  return temp.get();
}

BOOL CWnd::Attach(HWND hWndNew) {
  // A window has at most one permanent object; a second one is refused.
  if (!hWndNew || FromHandlePermanent(hWndNew)) return FALSE;
  m_hWnd = hWndNew;
  Maps().permanent[hWndNew] = this;
  return TRUE;
}

// Separates the object from the window without destroying it. The window procedure is left as it
// is; UnsubclassWindow also restores that.
HWND CWnd::Detach() {
  const HWND h = m_hWnd;
  if (h) {
    auto it = Maps().permanent.find(h);
    // Erases only its own entry, so a temporary wrapper cannot remove the permanent object.
    if (it != Maps().permanent.end() && it->second == this) Maps().permanent.erase(it);
  }
  m_hWnd = 0;
  return h;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
  if (!::IsWindow(hWnd) || !Attach(hWnd)) return FALSE;
  // Called with m_hWnd already set but before AfxWndProc is installed, so messages sent from here
  // still go to the old procedure.
  PreSubclassWindow();
  const WNDPROC old = reinterpret_cast<WNDPROC>(::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LPARAM>(AfxWndProc)));
  m_pfnSuper = old == AfxWndProc ? ::DefWindowProcA : old;
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
  if (!pParent) return FALSE;
  const HWND h = ::GetDlgItem(pParent->m_hWnd, static_cast<INT>(nID));
  return h && SubclassWindow(h);
}

HWND CWnd::UnsubclassWindow() {
  // Needs the handle, so it must come before Detach clears it.
  if (m_pfnSuper && m_hWnd) ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LPARAM>(m_pfnSuper));
  m_pfnSuper = nullptr;
  return Detach();
}

// Overrides may change any field, as CreateEx passes on what cs holds afterwards. Returning FALSE
// cancels the creation before a window exists.
BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!cs.lpszClass) {
    RegisterDefaultClass();
    cs.lpszClass = kDefaultClass;
  }
  return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
  if (m_hWnd) return FALSE;
  CREATESTRUCT cs{};
  cs.dwExStyle = dwExStyle;
  cs.lpszClass = lpszClassName;
  cs.lpszName = lpszWindowName;
  cs.style = static_cast<LONG>(dwStyle);
  cs.x = x;
  cs.y = y;
  cs.cx = nWidth;
  cs.cy = nHeight;
  cs.hwndParent = hWndParent;
  cs.hMenu = nIDorHMenu;
  cs.lpCreateParams = lpParam;
  if (!PreCreateWindow(cs)) return FALSE;
  // Set directly before the call, so the hook picks up this window. Handlers for WM_CREATE run
  // inside the call, with m_hWnd already valid.
  t_pWndInit = this;
  const HWND h = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                                   cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  // Creation can fail before the hook runs. The pointer must not remain, or the next unrelated
  // window would take this object.
  t_pWndInit = nullptr;
  if (!h) {
    // Creation can also fail after the hook attached the object, for example when WM_CREATE
    // returns -1. Detaching makes the object usable again.
    if (m_hWnd) Detach();
    return FALSE;
  }
  return m_hWnd == h;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
  // The rectangle becomes a position and a size: (10, 20, 110, 60) creates a window 100 wide and
  // 40 high.
  return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, HwndOf(pParentWnd), static_cast<HMENU>(nID), lpParam);
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, void* pContext) {
  return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  // WM_NCDESTROY clears m_hWnd during the call, so the handle is kept for the check afterwards.
  const HWND h = m_hWnd;
  const BOOL ok = ::DestroyWindow(h);
  // A window that is not ours any more (or went without its last message) leaves the object free.
  if (m_hWnd == h && !::IsWindow(h)) Detach();
  return ok;
}

CWnd* CWnd::GetOwner() const {
  // Without an explicit owner the parent takes the role.
  return m_hWndOwner ? FromHandle(m_hWndOwner) : GetParent();
}

CWnd* CWnd::GetTopLevelParent() const {
  return FromHandle(::GetAncestor(m_hWnd, GA_ROOT));
}

// Searches depth first: a child's id, then its whole subtree, then the next sibling. With
// bOnlyPerm a matching window without a permanent object is passed over and the search goes on.
CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const {
  for (HWND c = ::GetWindow(m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) {
    if (::GetDlgCtrlID(c) == nID) {
      CWnd* p = bOnlyPerm ? FromHandlePermanent(c) : FromHandle(c);
      if (p) return p;
    }
    if (CWnd* child = FromHandle(c)) {
      if (CWnd* found = child->GetDescendantWindow(nID, bOnlyPerm)) return found;
    }
  }
  return nullptr;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm) {
  // The handles are collected first, because a handler may create, destroy or reorder children
  // while the messages are sent.
  std::vector<HWND> children;
  for (HWND c = ::GetWindow(m_hWnd, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
  for (HWND c : children) {
    if (!::IsWindow(c)) continue;
    // bOnlyPerm limits who receives the message, not the descent: children of a skipped window are
    // still visited.
    if (!bOnlyPerm || FromHandlePermanent(c)) ::SendMessageA(c, message, wParam, lParam);
    if (bDeep)
      if (CWnd* child = FromHandle(c)) child->SendMessageToDescendants(message, wParam, lParam, bDeep, bOnlyPerm);
  }
}

void CWnd::GetWindowText(CString& rString) const {
  const int n = ::GetWindowTextLengthA(m_hWnd);
  ::GetWindowTextA(m_hWnd, rString.GetBufferSetLength(n), n + 1);
  rString.ReleaseBuffer(n);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const {
  // A missing control therefore gives an empty string and 0, the same as a control without text.
  rString.Empty();
  if (CWnd* item = GetDlgItem(nID)) item->GetWindowText(rString);
  return rString.GetLength();
}

// Both ends of the range are included. The first checked button wins, and 0 means that none is
// checked.
int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const {
  for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
    if (IsDlgButtonChecked(id)) return id;
  return 0;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
  const DWORD style = GetStyle();
  // Removal comes before addition, so a bit named in both ends up set.
  const DWORD next = (style & ~dwRemove) | dwAdd;
  // FALSE reports that nothing changed; no SetWindowPos call is made then.
  if (next == style) return FALSE;
  ::SetWindowLongPtrA(m_hWnd, GWL_STYLE, static_cast<LPARAM>(next));
  // Position and size are passed as zeros because the fixed flags make the call ignore them. It
  // serves to apply the caller's flags, such as SWP_FRAMECHANGED.
  if (nFlags) ::SetWindowPos(m_hWnd, 0, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
  return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
  const DWORD style = GetExStyle();
  const DWORD next = (style & ~dwRemove) | dwAdd;
  if (next == style) return FALSE;
  ::SetWindowLongPtrA(m_hWnd, GWL_EXSTYLE, static_cast<LPARAM>(next));
  if (nFlags) ::SetWindowPos(m_hWnd, 0, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
  return TRUE;
}

CFont* CWnd::GetFont() const {
  const HFONT h = static_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0));
  // A window that was never given a font answers 0, which becomes null here.
  return h ? CFont::FromHandle(h) : nullptr;
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
  return ::SetWindowPos(m_hWnd, HwndOf(pWndInsertAfter), x, y, cx, cy, nFlags);
}

// A RECT is laid out as two points, so the top-left and bottom-right corners are converted one
// after the other.
void CWnd::ClientToScreen(LPRECT lpRect) const {
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
  ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
}

void CWnd::ScreenToClient(LPRECT lpRect) const {
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
  ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
  CRect me, area;
  GetWindowRect(&me);
  const HWND over = pAlternateOwner ? pAlternateOwner->m_hWnd : ::GetParent(m_hWnd);
  if (over)
    ::GetWindowRect(over, &area);
  else
    area = CRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
  // Half the difference in size goes to each side: an area from 100 with width 400 puts a 200 wide
  // window at 100 + 100 = 200. A window larger than the area starts before it.
  CPoint at(area.left + (area.Width() - me.Width()) / 2, area.top + (area.Height() - me.Height()) / 2);
  // The position so far is in screen coordinates, but a child is placed relative to its parent's
  // client area.
  if (GetStyle() & WS_CHILD) {
    const HWND parent = ::GetParent(m_hWnd);
    ::ScreenToClient(parent, &at);
  }
  ::SetWindowPos(m_hWnd, 0, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CDC* CWnd::GetDC() {
  const HDC dc = ::GetDC(m_hWnd);
  return dc ? CDC::FromHandle(dc) : nullptr;
}

int CWnd::ReleaseDC(CDC* pDC) {
  if (!pDC) return 0;
  // Takes the handle away from the CDC before it is released, so the object is not left with a
  // dead one.
  const HDC dc = pDC->Detach();
  return ::ReleaseDC(m_hWnd, dc);
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask) {
  // The size and mask in the caller's structure are overwritten; only nMask selects what is filled
  // in.
  lpScrollInfo->cbSize = sizeof(SCROLLINFO);
  lpScrollInfo->fMask = nMask;
  return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

int CWnd::GetScrollLimit(int nBar) {
  SCROLLINFO si{};
  if (!GetScrollInfo(nBar, &si, SIF_RANGE | SIF_PAGE)) return 0;
  // The last reachable position leaves a full page visible: a maximum of 99 with a page of 10
  // gives 99 - 9 = 90. Without a page the maximum itself is the limit.
  const int page = si.nPage > 0 ? static_cast<int>(si.nPage) - 1 : 0;
  return si.nMax - page;
}

BOOL CWnd::EnableToolTips(BOOL bEnable) {
  m_bToolTips = bEnable;
  return TRUE;
}

// DoDataExchange reports invalid input by throwing CUserException, which becomes FALSE here.
// Values transferred before the throw are not rolled back. Other exceptions pass on to the caller.
BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  try {
    DoDataExchange(&dx);
    return TRUE;
  } catch (CUserException* e) {
    e->Delete();
    return FALSE;
  }
}

void CWnd::DoDataExchange(CDataExchange* pDX) { UNUSED_ALWAYS(pDX); }

BOOL CWnd::PreTranslateMessage(MSG* pMsg) {
  UNUSED_ALWAYS(pMsg);
  return FALSE;
}

// Asks only permanent objects, beginning with the target itself. TRUE from one of them ends the
// walk.
BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
  for (HWND h = pMsg->hwnd; h; h = ::GetParent(h)) {
    if (CWnd* p = FromHandlePermanent(h))
      if (p->PreTranslateMessage(pMsg)) return TRUE;
    // Checked after the window was asked, so the stop window takes part too. GetParent returns the
    // owner of a popup, so without this the walk would continue into the owner's window.
    if (h == hWndStop) break;
  }
  return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // For a subclassed control this is its original procedure, which gives it its normal behaviour.
  if (m_pfnSuper) return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  switch (message) {
    case WM_COMMAND:
      // FALSE makes WindowProc hand the message to the default procedure; the same holds for
      // WM_NOTIFY below.
      if (!OnCommand(wParam, lParam)) return FALSE;
      *pResult = 0;
      return TRUE;
    case WM_NOTIFY: {
      LRESULT r = 0;
      if (!OnNotify(wParam, lParam, &r)) return FALSE;
      *pResult = r;
      return TRUE;
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      // The seven colour messages have consecutive numbers, so the difference is the control type:
      // WM_CTLCOLOREDIT gives 1 and WM_CTLCOLORSTATIC gives 6. One WM_CTLCOLOR entry serves them
      // all.
      return DispatchToMap(WM_CTLCOLOR, 0, message - WM_CTLCOLORMSGBOX, wParam, lParam, pResult);
    default:
      return DispatchToMap(message, 0, 0, wParam, lParam, pResult);
  }
}

// A control gets the first chance at its own notification through OnChildNotify. If it declines,
// the command goes through OnCmdMsg of this window.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT nID = LOWORD(wParam);
  const HWND hCtl = static_cast<HWND>(lParam);
  UINT nCode = HIWORD(wParam);
  if (hCtl) {
    CWnd* child = FromHandlePermanent(hCtl);
    LRESULT r = 0;
    if (child && child != this && child->OnChildNotify(WM_COMMAND, wParam, lParam, &r)) return TRUE;
  } else {
    // An accelerator carries 1 in the high word and a menu 0; clearing it lets one map entry match
    // both.
    nCode = 0;  // a menu command or an accelerator
  }
  return OnCmdMsg(nID, static_cast<int>(nCode), nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
  if (!hdr) return FALSE;
  // A notification without a sender handle goes directly to this window's map.
  if (hdr->hwndFrom) {
    CWnd* child = FromHandlePermanent(hdr->hwndFrom);
    if (child && child != this && child->OnChildNotify(WM_NOTIFY, wParam, lParam, pResult)) return TRUE;
  }
  return DispatchToMap(WM_NOTIFY, hdr->code, hdr->idFrom, wParam, lParam, pResult);
}

// Uses the separate OCM_ messages, so a control's handlers for its own notifications are not
// confused with those for notifications from its children. The id is 0, as these messages are not
// matched by id.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_COMMAND) return DispatchToMap(OCM_COMMAND, HIWORD(wParam), 0, wParam, lParam, pResult);
  if (message == WM_NOTIFY) {
    const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
    return hdr && DispatchToMap(OCM_NOTIFY, hdr->code, 0, wParam, lParam, pResult);
  }
  return FALSE;
}

// The pointer refers into the stack, so it may become invalid as soon as another message is sent.
// Outside a handler it refers to an empty message instead of being null.
const MSG* PASCAL CWnd::GetCurrentMessage() {
  static const MSG none{};
  return CurrentMessages().empty() ? &none : &CurrentMessages().back();
}

// Passes on the message as it arrived. The three fields are read before the call, during which
// nested messages may move the stack.
LRESULT CWnd::Default() {
  const MSG* m = GetCurrentMessage();
  return DefWindowProc(m->message, m->wParam, m->lParam);
}

// ---- Default handlers: what the window would do without them -------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
// These handlers ignore their parameters, so a derived handler that calls the base with changed
// values has no influence on the default processing.
void CWnd::OnDestroy() { Default(); }
// The object is still attached here; AfxWndProc detaches it once the message has been handled.
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
// The default procedure's result is the background brush, so it has to be returned and not
// dropped.
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return static_cast<HBRUSH>(Default()); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnCancelMode() { Default(); }
void CWnd::OnSysColorChange() { Default(); }
void CWnd::OnSettingChange(UINT, LPCTSTR) { Default(); }
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT) { Default(); }
void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT) { Default(); }

// ---- Command states --------------------------------------------------------------------------------------

void CCmdUI::Enable(BOOL bOn) {
  if (m_pMenu) m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
  // Set for enabling and disabling alike, and also without a menu.
  m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck) {
  // A menu item has two states, so any nonzero value, including 2, shows as checked.
  if (m_pMenu) m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck ? MF_CHECKED : MF_UNCHECKED));
}

void CCmdUI::SetText(LPCTSTR lpszText) {
  if (m_pMenu) {
    const UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
    // ModifyMenu replaces the item's flags, so the current state is read first and passed back in;
    // otherwise a grey or checked item would lose that state. MF_POPUP is removed because it would
    // make m_nID count as a menu handle.
    m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING | (state & ~MF_POPUP), m_nID, lpszText);
  }
}
