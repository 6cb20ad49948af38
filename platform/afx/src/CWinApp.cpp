// The application object, the message loop and the input of a user who is not there.
#include <commctrl.h>

#include "afxwin.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {
CWinApp* g_pApp = nullptr;
}  // namespace

void AfxDropTemporaryGdiObjects();

CWinApp::CWinApp(LPCTSTR lpszAppName) : m_strAppName(lpszAppName ? lpszAppName : AfxGetAppName()) {
  m_pszAppName = m_strAppName;
  m_pszExeName = m_pszAppName;
  // The application object constructed last is the one AfxGetApp returns.
  g_pApp = this;
}

CWinApp::~CWinApp() {
  // Clears the pointer only if it is still this object, so a newer application object stays
  // registered.
  if (g_pApp == this) g_pApp = nullptr;
}

CWinApp* AFXAPI AfxGetApp() { return g_pApp; }

CWnd* AFXAPI AfxGetMainWnd() { return g_pApp ? g_pApp->GetMainWnd() : nullptr; }

HINSTANCE AFXAPI AfxGetInstanceHandle() { return g_pApp ? g_pApp->m_hInstance : 0; }

HINSTANCE AFXAPI AfxGetResourceHandle() { return AfxGetInstanceHandle(); }

BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
  UNUSED_ALWAYS(pMsg);
  return FALSE;
}

BOOL CWinThread::OnIdle(LONG lCount) {
  UNUSED_ALWAYS(lCount);
  AfxDropTemporaryGdiObjects();
  return FALSE;
}

// Handles at most one message and does not wait. FALSE means either an empty queue or WM_QUIT,
// which is consumed here, unlike in AfxPumpMessages.
BOOL CWinThread::PumpMessage() {
  MSG msg;
  if (!::PeekMessageA(&msg, 0, 0, 0, PM_REMOVE) || msg.message == WM_QUIT) return FALSE;
  if (!AfxPreTranslateMessage(&msg)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  return TRUE;
}

// Offers the message to the windows from its target up to the root, then to the application. TRUE
// means it was consumed and must not be translated or dispatched. A message without a window goes
// straight to the application.
BOOL AFXAPI AfxPreTranslateMessage(MSG* pMsg) {
  if (pMsg->hwnd && CWnd::WalkPreTranslateTree(::GetAncestor(pMsg->hwnd, GA_ROOT), pMsg)) return TRUE;
  return g_pApp && g_pApp->PreTranslateMessage(pMsg);
}

int AFXAPI AfxPumpMessages() {
  // A window that invalidates itself while it paints must not keep the loop going for ever.
  constexpr int kMaxMessages = 10000;
  int count = 0;
  MSG msg;
  while (count < kMaxMessages && ::PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
    // The quit message has been taken off the queue, so it is posted again for the outer loop to
    // find. It is not counted.
    if (msg.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<INT>(msg.wParam));
      break;
    }
    ++count;
    if (!AfxPreTranslateMessage(&msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
  }
  // Runs once per call, after the loop, and not after each message.
  AfxDropTemporaryGdiObjects();
  return count;
}

namespace {
// Holds the modifier keys down for the lifetime of the object. The destructor sets all three to
// released, whatever their state was before.
struct Modifiers {
  Modifiers(BOOL shift, BOOL ctrl, BOOL alt) : m_shift(shift), m_ctrl(ctrl), m_alt(alt) {
    SetSimulatedKeyState(VK_SHIFT, shift);
    SetSimulatedKeyState(VK_CONTROL, ctrl);
    SetSimulatedKeyState(VK_MENU, alt);
  }
  ~Modifiers() {
    SetSimulatedKeyState(VK_SHIFT, false);
    SetSimulatedKeyState(VK_CONTROL, false);
    SetSimulatedKeyState(VK_MENU, false);
  }
  BOOL m_shift, m_ctrl, m_alt;
};

HWND KeyTarget() {
  const HWND focus = ::GetFocus();
  return focus ? focus : ::GetActiveWindow();
}
}  // namespace

void AFXAPI AfxSimulateKey(UINT nVirtKey, BOOL bShift, BOOL bCtrl, BOOL bAlt) {
  Modifiers held(bShift, bCtrl, bAlt);
  const UINT down = bAlt ? WM_SYSKEYDOWN : WM_KEYDOWN;
  const UINT up = bAlt ? WM_SYSKEYUP : WM_KEYUP;
  // Returning here still releases the modifiers, through the destructor of held.
  HWND target = KeyTarget();
  if (!target) return;
  SetSimulatedKeyState(static_cast<int>(nVirtKey), true);
  ::PostMessageA(target, down, nVirtKey, 1 | (bAlt ? (1 << 29) : 0));
  AfxPumpMessages();
  SetSimulatedKeyState(static_cast<int>(nVirtKey), false);
  // Asked again because handling the key-down may have moved the focus or closed the window.
  target = KeyTarget();
  if (target) {
    ::PostMessageA(target, up, nVirtKey, static_cast<LPARAM>(0xC0000001u) | (bAlt ? (1 << 29) : 0));
    AfxPumpMessages();
  }
}

// Decodes UTF-8 and posts one WM_CHAR per code point. The bytes C3 BC give 3 from the lead byte,
// then (3 << 6) | 0x3C = 0xFC.
void AFXAPI AfxSimulateText(LPCTSTR lpszText) {
  const unsigned char* s = reinterpret_cast<const unsigned char*>(lpszText ? lpszText : "");
  const std::size_t n = std::strlen(reinterpret_cast<const char*>(s));
  for (std::size_t i = 0; i < n;) {
    unsigned cp = s[i];
    int extra = cp >= 0xF0 ? 3 : cp >= 0xE0 ? 2 : cp >= 0xC0 ? 1 : 0;
    // A sequence cut off by the end of the text is sent byte by byte.
    if (i + static_cast<std::size_t>(extra) >= n) extra = 0;
    if (extra) {
      cp &= 0x3Fu >> extra;
      for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (s[i + k] & 0x3Fu);
    }
    i += static_cast<std::size_t>(extra) + 1;
    // Looked up for every character, so text follows a focus change made by an earlier one.
    const HWND target = KeyTarget();
    if (!target) return;
    ::PostMessageA(target, WM_CHAR, cp, 1);
    AfxPumpMessages();
  }
}

// The point is in client coordinates of pWnd. It is converted to the screen once, because each
// message may go to a different window. FALSE means that nothing was sent.
BOOL AFXAPI AfxSimulateClick(CWnd* pWnd, CPoint point, BOOL bRight, BOOL bDouble) {
  if (!pWnd || !::IsWindow(pWnd->m_hWnd) || !pWnd->IsWindowVisible() || !pWnd->IsWindowEnabled()) return FALSE;
  const HWND h = pWnd->m_hWnd;
  CPoint screen = point;
  ::ClientToScreen(h, &screen);
  SetSimulatedCursorPos(screen);
  // While a window holds the mouse, the messages go to it.
  auto send = [&](UINT message, WPARAM keys) {
    HWND target = ::GetCapture();
    if (!target || !::IsWindow(target)) target = h;
    // A handler of an earlier message may have destroyed the window; the remaining messages are
    // then dropped.
    if (!::IsWindow(target)) return;
    CPoint p = screen;
    ::ScreenToClient(target, &p);
    ::PostMessageA(target, message, keys, MAKELPARAM(p.x, p.y));
    AfxPumpMessages();
  };
  send(WM_MOUSEMOVE, 0);
  const UINT downMsg = bRight ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
  const UINT upMsg = bRight ? WM_RBUTTONUP : WM_LBUTTONUP;
  const UINT dblMsg = bRight ? WM_RBUTTONDBLCLK : WM_LBUTTONDBLCLK;
  const WPARAM key = bRight ? MK_RBUTTON : MK_LBUTTON;
  send(downMsg, key);
  send(upMsg, 0);
  if (bDouble) {
    WNDCLASSA wc{};
    char name[128] = {};
    ::GetClassNameA(h, name, sizeof name);
    // Only classes with CS_DBLCLKS get a double-click message; others see a second plain
    // button-down, as with real input.
    const bool classTakesDouble = ::GetClassInfoA(0, name, &wc) && (wc.style & CS_DBLCLKS);
    send(classTakesDouble ? dblMsg : downMsg, key);
    send(upMsg, 0);
  }
  return TRUE;
}

CString AFXAPI AfxToolTipTextFor(CWnd* pOwner, CWnd* pControl) {
  if (!pOwner || !pControl || !pOwner->ToolTipsEnabled()) return CString();
  NMTTDISPINFOA nm{};
  // With no sender handle, CWnd::OnNotify skips the child and goes directly to the owner's message
  // map.
  nm.hdr.hwndFrom = 0;
  nm.hdr.idFrom = static_cast<UINT>(pControl->m_hWnd);
  nm.hdr.code = TTN_NEEDTEXTA;
  nm.uFlags = TTF_IDISHWND;
  // A handler can fill szText or point lpszText at its own text. If none answers, the zeroed
  // buffer yields an empty string.
  nm.lpszText = nm.szText;
  pOwner->SendMessage(WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm));
  // A resource id or the callback marker is not a readable pointer, so it must not reach the
  // CString constructor.
  if (!nm.lpszText || IS_INTRESOURCE(nm.lpszText) || nm.lpszText == LPSTR_TEXTCALLBACKA) return CString();
  return CString(nm.lpszText);
}
