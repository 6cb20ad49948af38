// The window classes of the framework, without a screen: command targets with message maps,
// CWnd, CDialog with data exchange, the application object, device contexts and drawing objects,
// menus and the standard controls. Windows keep their state in the win layer; messages reach the
// handlers of a class's message map synchronously.
#pragma once

#include <windows.h>

#include <functional>

#include "afx.h"
#include "afxcoll.h"

// winuser.h makes GetNextWindow a name for GetWindow, which would clash with CWnd's two.
#ifdef GetNextWindow
#undef GetNextWindow
// A real function obeys scope where a macro does not: CWnd can declare a member of the same name,
// and code outside the class that writes GetNextWindow(hWnd, wCmd) still compiles. With the macro
// left in place, the member would be renamed to GetWindow and declare CWnd::GetWindow(UINT) a
// second time.
inline HWND GetNextWindow(HWND hWnd, UINT wCmd) { return ::GetWindow(hWnd, wCmd); }
#endif

// The classes below name one another through pointers before they are defined, which these
// declarations allow. An inline body that looks inside a class still has to come after its
// definition, so the order drawing objects, CDC, CMenu, CWnd matters: CDC::GetCurrentFont needs a
// complete CFont, and CWnd::GetMenu a complete CMenu.
class CWnd;
class CDC;
class CMenu;
class CFont;
class CScrollBar;
class CDataExchange;
class CCmdUI;
class CDialog;

// ---- Message maps ----------------------------------------------------------------------------------
// An entry says which message it takes (a message, or WM_COMMAND / WM_NOTIFY with a notification
// code and a range of control ids) and calls the handler with the cracked parameters; it answers
// whether the message was handled and the message's result.
class CCmdTarget;
// The return value says whether the entry took the message, and *pResult is what the sender gets
// back. Entries such as ON_WM_ERASEBKGND write through pResult without testing it, so the caller
// must pass valid storage. Entries for handlers without a result, such as ON_WM_SIZE, leave it
// alone, so it should hold a default beforehand.
typedef BOOL (*AFX_MSGMAP_CALL)(CCmdTarget* target, UINT nID, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

// The macros fill the fields by position, so their order here must match AFX_MSG_ENTRY. For
// example ON_COMMAND_RANGE(100, 105, OnPick) becomes nMessage WM_COMMAND, nCode 0, nID 100,
// nLastID 105 and a function that calls OnPick with the id that arrived.
struct AFX_MSGMAP_ENTRY {
  UINT nMessage;
  // The notification code for WM_COMMAND, WM_NOTIFY and their reflected forms, and 0 for window
  // messages. A code of (UINT)-1 with WM_COMMAND marks an entry that updates a menu item rather
  // than running the command.
  UINT nCode;
  UINT nID;
  // The end of the id range, itself included. Entries for a single control repeat nID here, and
  // entries for window messages have 0 in both.
  UINT nLastID;
  AFX_MSGMAP_CALL pfnCall;
};

// The link to the base class is a function and not a pointer to its map. The maps are static
// objects inside functions, built on the first call, so the chain does not depend on the order in
// which source files are initialised.
struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Reflected notifications, which a control handles itself (ON_CONTROL_REFLECT, ON_NOTIFY_REFLECT).
#define OCM__BASE (WM_USER + 0x1c00)
// Reflected messages have numbers of their own so that a control can tell a notification about
// itself from one sent by its own children. WM_USER is 0x400, so the base is 0x2000, OCM_COMMAND
// is 0x2111 and OCM_NOTIFY is 0x204E.
#define OCM_COMMAND (OCM__BASE + WM_COMMAND)
#define OCM_NOTIFY (OCM__BASE + WM_NOTIFY)
// The one entry of all WM_CTLCOLOR… messages.
#ifndef WM_CTLCOLOR
#define WM_CTLCOLOR 0x0019
#endif
// These codes follow the order of the separate colour messages, so a code is the message minus
// WM_CTLCOLORMSGBOX: WM_CTLCOLORDLG gives 0x0136 - 0x0132 = 4. ON_WM_CTLCOLOR hands the code to
// the handler as its nCtlColor.
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6

#define afx_msg

// Declares two ways to the map. The static function names the map of this very class and needs no
// object, which is what a derived map links to; the virtual one finds the map of the object's
// actual class. The macro leaves the access at protected, so members written after it need their
// own access label.
#define DECLARE_MESSAGE_MAP()                     \
 protected:                                       \
  static const AFX_MSGMAP* GetThisMessageMap();   \
  const AFX_MSGMAP* GetMessageMap() const override;

// Opens a function and the array inside it, so nothing but entry macros may stand before
// END_MESSAGE_MAP closes them. ThisClass is the name the entries cast to. As the entries are
// lambdas inside a member function, they may call protected and private handlers of the class.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                 \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                            \
    typedef theClass ThisClass;                                                \
    typedef baseClass TheBaseClass;                                            \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {

// The entry of zeros marks the end of the array, which carries no count, and it keeps the array
// valid when a class has no entries at all. The map then points to the map function of the base
// class, so a search can go on from the derived class to its base.
#define END_MESSAGE_MAP()                                                       \
    {0, 0, 0, 0, nullptr}};                                                     \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap;                                                         \
  }

// The lambda captures nothing, so it converts to a plain AFX_MSGMAP_CALL pointer. The cast to
// ThisClass is unchecked: a map must be used with an object of its class or of one derived from
// it, as happens when the search starts from the object's own GetMessageMap. The body must return
// a BOOL on every path, and a comma outside parentheses would split it into two macro arguments.
// The void casts quiet warnings about parameters a body does not use.
#define AFX_MSG_ENTRY(msg, code, id, last, body)                                                  \
  {msg, code, id, last,                                                                           \
   [](CCmdTarget* pTarget, UINT nID, WPARAM wParam, LPARAM lParam, LRESULT* pResult) -> BOOL {     \
     ThisClass* pThis = static_cast<ThisClass*>(pTarget);                                          \
     (void)pThis, (void)nID, (void)wParam, (void)lParam, (void)pResult;                             \
     body                                                                                          \
   }},

// The coordinates are taken as signed 16-bit values, since a mouse captured by a window can be
// left of it or above it. An lParam of 0xFFF6000A gives x = 10 and y = -10, where plain HIWORD
// would give 65526.
#define AFX_POINT_OF(lParam) CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))

// Windows messages.
#define ON_WM_CREATE() AFX_MSG_ENTRY(WM_CREATE, 0, 0, 0, *pResult = pThis->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam)); return TRUE;)
// The entry returns TRUE whatever the handler does, so the message counts as handled. A handler
// that wants the standard processing as well has to ask for it, usually by calling the same
// function of its base class.
#define ON_WM_DESTROY() AFX_MSG_ENTRY(WM_DESTROY, 0, 0, 0, pThis->OnDestroy(); return TRUE;)
#define ON_WM_NCDESTROY() AFX_MSG_ENTRY(WM_NCDESTROY, 0, 0, 0, pThis->OnNcDestroy(); return TRUE;)
#define ON_WM_CLOSE() AFX_MSG_ENTRY(WM_CLOSE, 0, 0, 0, pThis->OnClose(); return TRUE;)
#define ON_WM_PAINT() AFX_MSG_ENTRY(WM_PAINT, 0, 0, 0, pThis->OnPaint(); return TRUE;)
// The handler's answer becomes the result of the message: nonzero tells the system that the
// background is done, zero leaves it marked for erasing when painting begins.
#define ON_WM_ERASEBKGND() AFX_MSG_ENTRY(WM_ERASEBKGND, 0, 0, 0, *pResult = pThis->OnEraseBkgnd(CDC::FromHandle(static_cast<HDC>(wParam))); return TRUE;)
#define ON_WM_SIZE() AFX_MSG_ENTRY(WM_SIZE, 0, 0, 0, pThis->OnSize(static_cast<UINT>(wParam), static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))); return TRUE;)
// The casts to short keep the sign, because a window can lie left of or above its origin: a low
// word of 0xFFFB arrives as x = -5.
#define ON_WM_MOVE() AFX_MSG_ENTRY(WM_MOVE, 0, 0, 0, pThis->OnMove(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))); return TRUE;)
#define ON_WM_SHOWWINDOW() AFX_MSG_ENTRY(WM_SHOWWINDOW, 0, 0, 0, pThis->OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); return TRUE;)
#define ON_WM_SETFOCUS() AFX_MSG_ENTRY(WM_SETFOCUS, 0, 0, 0, pThis->OnSetFocus(CWnd::FromHandle(static_cast<HWND>(wParam))); return TRUE;)
#define ON_WM_KILLFOCUS() AFX_MSG_ENTRY(WM_KILLFOCUS, 0, 0, 0, pThis->OnKillFocus(CWnd::FromHandle(static_cast<HWND>(wParam))); return TRUE;)
#define ON_WM_ENABLE() AFX_MSG_ENTRY(WM_ENABLE, 0, 0, 0, pThis->OnEnable(static_cast<BOOL>(wParam)); return TRUE;)
#define ON_WM_TIMER() AFX_MSG_ENTRY(WM_TIMER, 0, 0, 0, pThis->OnTimer(static_cast<UINT_PTR>(wParam)); return TRUE;)
// Shared by the button and move messages, whose wParam holds the key and button flags and whose
// lParam holds a client-area point. The wheel message packs its parameters differently and so has
// its own entry.
#define AFX_MOUSE_ENTRY(msg, fn) AFX_MSG_ENTRY(msg, 0, 0, 0, pThis->fn(static_cast<UINT>(wParam), AFX_POINT_OF(lParam)); return TRUE;)
#define ON_WM_LBUTTONDOWN() AFX_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_MOUSE_ENTRY(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() AFX_MOUSE_ENTRY(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() AFX_MOUSE_ENTRY(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() AFX_MOUSE_ENTRY(WM_MBUTTONUP, OnMButtonUp)
#define ON_WM_MOUSEMOVE() AFX_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
// The low word of wParam holds the key flags and the high word the signed turn, 120 for a notch:
// 0xFF880000 means one notch towards the user, -120. Unlike the other mouse messages, the point is
// in screen coordinates, so convert it with ScreenToClient before comparing it with client
// positions.
#define ON_WM_MOUSEWHEEL() AFX_MSG_ENTRY(WM_MOUSEWHEEL, 0, 0, 0, *pResult = pThis->OnMouseWheel(LOWORD(wParam), GET_WHEEL_DELTA_WPARAM(wParam), AFX_POINT_OF(lParam)); return TRUE;)
// Splits lParam into the repeat count (low word) and the key flags (high word). The release of a
// key typically brings 0xC0000001, which becomes nRepCnt 1 and nFlags 0xC000. The bits therefore
// sit 16 places lower than in lParam: the extended-key bit is 0x0100 in nFlags.
#define AFX_KEY_ENTRY(msg, fn) AFX_MSG_ENTRY(msg, 0, 0, 0, pThis->fn(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); return TRUE;)
#define ON_WM_KEYDOWN() AFX_KEY_ENTRY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() AFX_KEY_ENTRY(WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() AFX_KEY_ENTRY(WM_CHAR, OnChar)
#define ON_WM_SYSKEYDOWN() AFX_KEY_ENTRY(WM_SYSKEYDOWN, OnSysKeyDown)
#define ON_WM_SYSKEYUP() AFX_KEY_ENTRY(WM_SYSKEYUP, OnSysKeyUp)
#define ON_WM_SYSCHAR() AFX_KEY_ENTRY(WM_SYSCHAR, OnSysChar)
#define ON_WM_GETDLGCODE() AFX_MSG_ENTRY(WM_GETDLGCODE, 0, 0, 0, *pResult = pThis->OnGetDlgCode(); return TRUE;)
// The message carries 16 bits of position, and they have a meaning just for the thumb codes
// SB_THUMBPOSITION and SB_THUMBTRACK. For ranges beyond that, a handler should ask GetScrollInfo
// for the position. lParam is 0 when the bar belongs to the window itself and is no separate
// control.
#define ON_WM_HSCROLL() AFX_MSG_ENTRY(WM_HSCROLL, 0, 0, 0, pThis->OnHScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<CScrollBar*>(CWnd::FromHandle(static_cast<HWND>(lParam)))); return TRUE;)
#define ON_WM_VSCROLL() AFX_MSG_ENTRY(WM_VSCROLL, 0, 0, 0, pThis->OnVScroll(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<CScrollBar*>(CWnd::FromHandle(static_cast<HWND>(lParam)))); return TRUE;)
// The low word of lParam is the hit-test code and the high word the mouse message that led here. A
// result of TRUE says the cursor has been set and stops further processing.
#define ON_WM_SETCURSOR() AFX_MSG_ENTRY(WM_SETCURSOR, 0, 0, 0, *pResult = pThis->OnSetCursor(CWnd::FromHandle(static_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam)); return TRUE;)
// The point is in screen coordinates. When the menu is asked for by the keyboard, lParam is -1 and
// the handler sees the point (-1, -1), so it has to choose a place itself.
#define ON_WM_CONTEXTMENU() AFX_MSG_ENTRY(WM_CONTEXTMENU, 0, 0, 0, pThis->OnContextMenu(CWnd::FromHandle(static_cast<HWND>(wParam)), AFX_POINT_OF(lParam)); return TRUE;)
#define ON_WM_CAPTURECHANGED() AFX_MSG_ENTRY(WM_CAPTURECHANGED, 0, 0, 0, pThis->OnCaptureChanged(CWnd::FromHandle(static_cast<HWND>(lParam))); return TRUE;)
// Here nID is no control id: it carries the CTLCOLOR_ code, which the dispatching code must
// supply. The brush handle the handler returns is the message's result and is used after the
// handler has ended, so the brush must live longer than the call.
#define ON_WM_CTLCOLOR() AFX_MSG_ENTRY(WM_CTLCOLOR, 0, 0, 0, *pResult = static_cast<LRESULT>(pThis->OnCtlColor(CDC::FromHandle(static_cast<HDC>(wParam)), CWnd::FromHandle(static_cast<HWND>(lParam)), nID)); return TRUE;)
#define ON_WM_WINDOWPOSCHANGED() AFX_MSG_ENTRY(WM_WINDOWPOSCHANGED, 0, 0, 0, pThis->OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(lParam)); return TRUE;)
#define ON_WM_WINDOWPOSCHANGING() AFX_MSG_ENTRY(WM_WINDOWPOSCHANGING, 0, 0, 0, pThis->OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam)); return TRUE;)
#define ON_WM_GETMINMAXINFO() AFX_MSG_ENTRY(WM_GETMINMAXINFO, 0, 0, 0, pThis->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam)); return TRUE;)
// The low word of lParam is the position of the submenu in its parent, and the high word is
// nonzero for the system menu. The message comes before the menu is shown, which makes it the
// moment to bring item states up to date.
#define ON_WM_INITMENUPOPUP() AFX_MSG_ENTRY(WM_INITMENUPOPUP, 0, 0, 0, pThis->OnInitMenuPopup(CMenu::FromHandle(static_cast<HMENU>(wParam)), LOWORD(lParam), HIWORD(lParam)); return TRUE;)
#define ON_WM_MOUSEACTIVATE() AFX_MSG_ENTRY(WM_MOUSEACTIVATE, 0, 0, 0, *pResult = pThis->OnMouseActivate(CWnd::FromHandle(static_cast<HWND>(wParam)), LOWORD(lParam), HIWORD(lParam)); return TRUE;)
#define ON_WM_NCHITTEST() AFX_MSG_ENTRY(WM_NCHITTEST, 0, 0, 0, *pResult = pThis->OnNcHitTest(AFX_POINT_OF(lParam)); return TRUE;)
#define ON_WM_CANCELMODE() AFX_MSG_ENTRY(WM_CANCELMODE, 0, 0, 0, pThis->OnCancelMode(); return TRUE;)
#define ON_WM_SYSCOLORCHANGE() AFX_MSG_ENTRY(WM_SYSCOLORCHANGE, 0, 0, 0, pThis->OnSysColorChange(); return TRUE;)
#define ON_WM_SETTINGCHANGE() AFX_MSG_ENTRY(WM_SETTINGCHANGE, 0, 0, 0, pThis->OnSettingChange(static_cast<UINT>(wParam), reinterpret_cast<LPCTSTR>(lParam)); return TRUE;)
// The handler returns nothing, so the entry itself reports TRUE, the result that says the item was
// drawn. It is set after the call. The wParam passed on is the control's id, or 0 when the item
// belongs to a menu.
#define ON_WM_DRAWITEM() AFX_MSG_ENTRY(WM_DRAWITEM, 0, 0, 0, pThis->OnDrawItem(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)); *pResult = TRUE; return TRUE;)
#define ON_WM_MEASUREITEM() AFX_MSG_ENTRY(WM_MEASUREITEM, 0, 0, 0, pThis->OnMeasureItem(static_cast<int>(wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam)); *pResult = TRUE; return TRUE;)

// Any message with its raw parameters: LRESULT Handler(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) AFX_MSG_ENTRY(message, 0, 0, 0, *pResult = pThis->memberFxn(wParam, lParam); return TRUE;)

// Commands and control notifications (WM_COMMAND).
#define ON_COMMAND(id, memberFxn) AFX_MSG_ENTRY(WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(id), pThis->memberFxn(); return TRUE;)
// One handler serves all ids from id to idLast inclusive, so it is given the id that arrived. The
// single-id form calls its handler without arguments.
#define ON_COMMAND_RANGE(id, idLast, memberFxn) AFX_MSG_ENTRY(WM_COMMAND, 0, static_cast<UINT>(id), static_cast<UINT>(idLast), pThis->memberFxn(nID); return TRUE;)
// The handler learns neither the id nor the code, as both are fixed by the entry. Use
// ON_CONTROL_RANGE when one function has to tell several controls apart.
#define ON_CONTROL(code, id, memberFxn) AFX_MSG_ENTRY(WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), pThis->memberFxn(); return TRUE;)
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn) AFX_MSG_ENTRY(WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(idLast), pThis->memberFxn(nID); return TRUE;)
// BN_CLICKED is 0, the same code ON_COMMAND uses, so ON_BN_CLICKED(id, f) and ON_COMMAND(id, f)
// build equal entries. A button and a menu item with the same id therefore reach the same handler,
// and a second entry for that id in the same map has nothing of its own to match.
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
// Codes are unique just within one kind of control: LBN_SELCHANGE and CBN_SELCHANGE are both 1.
// The id is what separates a list box from a combo box, so ids should not repeat within one
// parent.
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)

// Notifications (WM_NOTIFY): void Handler(NMHDR*, LRESULT*); the _EX forms answer whether they
// handled it: BOOL Handler(UINT id, NMHDR*, LRESULT*).
#define ON_NOTIFY(code, id, memberFxn) AFX_MSG_ENTRY(WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), pThis->memberFxn(reinterpret_cast<NMHDR*>(lParam), pResult); return TRUE;)
// The cast turns the negative codes of the common controls into the unsigned form stored in the
// entry: NM_CLICK, which is -2, becomes 0xFFFFFFFE. The code being matched has to be converted in
// the same way.
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn) AFX_MSG_ENTRY(WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(idLast), pThis->memberFxn(nID, reinterpret_cast<NMHDR*>(lParam), pResult); return TRUE;)
// Returns the handler's own BOOL, so a handler can look at a notification and answer FALSE to have
// it count as not handled. The plain form reports TRUE whatever happened.
#define ON_NOTIFY_EX(code, id, memberFxn) AFX_MSG_ENTRY(WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(id), return pThis->memberFxn(nID, reinterpret_cast<NMHDR*>(lParam), pResult);)
#define ON_NOTIFY_EX_RANGE(code, id, idLast, memberFxn) AFX_MSG_ENTRY(WM_NOTIFY, static_cast<UINT>(code), static_cast<UINT>(id), static_cast<UINT>(idLast), return pThis->memberFxn(nID, reinterpret_cast<NMHDR*>(lParam), pResult);)
// Notifications a control handles itself before its parent sees them.
#define ON_NOTIFY_REFLECT(code, memberFxn) AFX_MSG_ENTRY(OCM_NOTIFY, static_cast<UINT>(code), 0, 0, pThis->memberFxn(reinterpret_cast<NMHDR*>(lParam), pResult); return TRUE;)
// The id range is 0 to 0, since the control handles a notification about itself and needs no id to
// find the sender. Code that dispatches a reflected message must pass 0 as the id to match.
#define ON_CONTROL_REFLECT(code, memberFxn) AFX_MSG_ENTRY(OCM_COMMAND, static_cast<UINT>(code), 0, 0, pThis->memberFxn(); return TRUE;)
// The state of a command's menu item: void Handler(CCmdUI*).
#define ON_UPDATE_COMMAND_UI(id, memberFxn) AFX_MSG_ENTRY(WM_COMMAND, static_cast<UINT>(-1), static_cast<UINT>(id), static_cast<UINT>(id), pThis->memberFxn(reinterpret_cast<CCmdUI*>(lParam)); return TRUE;)

// ---- Command targets --------------------------------------------------------------------------------
class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)
 public:
  CCmdTarget() = default;
  ~CCmdTarget() override = default;

  // The first entry of the map chain that takes a command or notification; TRUE when handled.
  // nCode is the notification code (0 for a command, (UINT)-1 for an update of its menu item).
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, LRESULT* pResult);

 protected:
  // Written out by hand where derived classes use DECLARE_MESSAGE_MAP: that macro marks
  // GetMessageMap as an override, and this class is the one that introduces it.
  static const AFX_MSGMAP* GetThisMessageMap();
  // Virtual so that a search started in this base class begins with the map of the object's actual
  // class.
  virtual const AFX_MSGMAP* GetMessageMap() const;
  // Calls the first entry of the map chain that takes the message.
  BOOL DispatchToMap(UINT nMessage, UINT nCode, UINT nID, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
};

// The state of a menu item of a command, set by its ON_UPDATE_COMMAND_UI handler.
class CCmdUI {
 public:
  // The item the handler is asked about. A handler that serves several commands can tell them
  // apart by m_nID.
  UINT m_nID = 0;
  UINT m_nIndex = 0;
  CMenu* m_pMenu = nullptr;
  BOOL m_bEnableChanged = FALSE;
  // The handler receives the object as a CCmdUI pointer in lParam, so a derived class can stand
  // behind it; its Enable, SetCheck and SetText are then the ones that run.
  virtual ~CCmdUI() = default;
  virtual void Enable(BOOL bOn = TRUE);
  virtual void SetCheck(int nCheck = 1);
  virtual void SetText(LPCTSTR lpszText);
  // Goes through the virtual SetCheck, so a derived class that changes SetCheck covers radio items
  // too. It passes 1 for on, the same value as for an ordinary check mark.
  void SetRadio(BOOL bOn = TRUE) { SetCheck(bOn ? 1 : 0); }
};

// The exception of data exchange that has already told the user (UpdateData returns FALSE).
class CUserException : public CException {
  // The run-time class information lets code that catches a CException recognise this kind and
  // stay silent, since a message has already been shown.
  DECLARE_DYNAMIC(CUserException)
};
// Control does not come back from this call. Statements after it are unreachable, and a function
// that ends in it needs no return value on that path.
[[noreturn]] void AFXAPI AfxThrowUserException();

// ---- Device contexts and drawing objects ---------------------------------------------------------
class CGdiObject : public CObject {
  DECLARE_DYNAMIC(CGdiObject)
 public:
  CGdiObject() = default;
  ~CGdiObject() override;
  // Copying is ruled out because two objects would then hold the same handle, with no rule for
  // which of them answers for it. To move a handle to another object, Detach it from the first and
  // Attach it to the second.
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  // Handles are integers in this layer, not pointers, which is why they pass through static_cast
  // to and from message parameters. 0 means that the object stands for nothing.
  HGDIOBJ m_hObject = 0;
  operator HGDIOBJ() const { return m_hObject; }
  HGDIOBJ GetSafeHandle() const { return m_hObject; }

  // The create functions of the derived classes pass the drawing call's result straight in, so a
  // failed creation arrives here as handle 0 and the BOOL is how their callers learn of it.
  BOOL Attach(HGDIOBJ hObject);
  HGDIOBJ Detach();
  BOOL DeleteObject();
  int GetObject(int nCount, LPVOID lpObject) const;
  BOOL CreateStockObject(int nIndex);
  // Changes nothing: it just tells whether there is a handle, for callers that expect the function
  // to exist.
  BOOL UnrealizeObject() { return m_hObject != 0; }
  // A temporary object for a handle (kept until the next idle time of the message loop).
  static CGdiObject* PASCAL FromHandle(HGDIOBJ hObject);
};

class CPen : public CGdiObject {
  DECLARE_DYNAMIC(CPen)
 public:
  CPen() = default;
  // A constructor cannot report failure. Code that needs to know whether the pen exists should
  // construct it empty and look at the result of CreatePen, or check GetSafeHandle afterwards.
  CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
  BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor) { return Attach(::CreatePen(nPenStyle, nWidth, crColor)); }
  BOOL CreatePenIndirect(LPLOGPEN lpLogPen) { return Attach(::CreatePenIndirect(lpLogPen)); }
  int GetLogPen(LOGPEN* pLogPen) { return GetObject(sizeof(LOGPEN), pLogPen); }
  operator HPEN() const { return static_cast<HPEN>(m_hObject); }
  static CPen* PASCAL FromHandle(HPEN hPen) { return static_cast<CPen*>(CGdiObject::FromHandle(hPen)); }
};

class CBrush : public CGdiObject {
  DECLARE_DYNAMIC(CBrush)
 public:
  CBrush() = default;
  // Explicit because a COLORREF is a plain number: without it, a colour or a stray integer passed
  // where a CBrush is expected would silently create a brush.
  explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
  BOOL CreateSolidBrush(COLORREF crColor) { return Attach(::CreateSolidBrush(crColor)); }
  BOOL CreateSysColorBrush(int nIndex);
  BOOL CreateBrushIndirect(const LOGBRUSH* lpLogBrush) { return Attach(::CreateBrushIndirect(lpLogBrush)); }
  int GetLogBrush(LOGBRUSH* pLogBrush) { return GetObject(sizeof(LOGBRUSH), pLogBrush); }
  operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
  static CBrush* PASCAL FromHandle(HBRUSH hBrush) { return static_cast<CBrush*>(CGdiObject::FromHandle(hBrush)); }
};

class CFont : public CGdiObject {
  DECLARE_DYNAMIC(CFont)
 public:
  // Uses the ANSI form of the call, in line with the text functions of CDC, which all end in the A
  // variants. The face name is therefore a char string.
  BOOL CreateFontIndirect(const LOGFONT* lpLogFont) { return Attach(::CreateFontIndirectA(lpLogFont)); }
  BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                  BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                  BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename);
  // A font of nPointSize tenths of a point (at 96 pixels per inch unless a device context says).
  BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC = nullptr);
  // On the scale described for CreatePointFont a size of 120 is 12 points, and at 96 pixels per
  // inch that is 12 * 96 / 72 = 16 pixels. A device context with another resolution gives another
  // pixel height for the same size.
  BOOL CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC = nullptr);
  int GetLogFont(LOGFONT* pLogFont) { return GetObject(sizeof(LOGFONT), pLogFont); }
  operator HFONT() const { return static_cast<HFONT>(m_hObject); }
  static CFont* PASCAL FromHandle(HFONT hFont) { return static_cast<CFont*>(CGdiObject::FromHandle(hFont)); }
};

class CBitmap : public CGdiObject {
  DECLARE_DYNAMIC(CBitmap)
 public:
  BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits) {
    return Attach(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
  }
  // Has no body here because CDC is not yet defined at this point. The context passed should be
  // the one of the screen or window: a fresh memory context holds a one-bit bitmap, and a bitmap
  // made to match it would be monochrome.
  BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
  // There are no bitmap resources here: FALSE.
  BOOL LoadBitmap(UINT nIDResource) { UNUSED_ALWAYS(nIDResource); return FALSE; }
  int GetBitmap(BITMAP* pBitMap) { return GetObject(sizeof(BITMAP), pBitMap); }
  CSize GetBitmapDimension() const;
  operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
  static CBitmap* PASCAL FromHandle(HBITMAP hBitmap) { return static_cast<CBitmap*>(CGdiObject::FromHandle(hBitmap)); }
};

class CRgn : public CGdiObject {
  DECLARE_DYNAMIC(CRgn)
 public:
  // The right and bottom edges are outside the region: (0, 0, 10, 10) contains the point (9, 9)
  // but not (10, 10).
  BOOL CreateRectRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateRectRgn(x1, y1, x2, y2)); }
  BOOL CreateRectRgnIndirect(LPCRECT lpRect) { return Attach(::CreateRectRgnIndirect(lpRect)); }
  BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2) { return Attach(::CreateEllipticRgn(x1, y1, x2, y2)); }
  BOOL CreateEllipticRgnIndirect(LPCRECT lpRect) { return Attach(::CreateEllipticRgnIndirect(lpRect)); }
  // nMode decides what counts as inside when edges cross: ALTERNATE leaves the centre of a
  // five-pointed star out, WINDING fills it. The figure is closed by itself, so the first point
  // need not be repeated.
  BOOL CreatePolygonRgn(LPPOINT lpPoints, int nCount, int nMode) {
    return Attach(::CreatePolygonRgn(lpPoints, nCount, nMode));
  }
  BOOL CreatePolyPolygonRgn(LPPOINT lpPoints, LPINT lpPolyCounts, int nCount, int nPolyFillMode) {
    return Attach(::CreatePolyPolygonRgn(lpPoints, lpPolyCounts, nCount, nPolyFillMode));
  }
  BOOL CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3) {
    return Attach(::CreateRoundRectRgn(x1, y1, x2, y2, x3, y3));
  }
  // Rebuilds a region from the data GetRegionData delivered. nCount is the size of that data in
  // bytes, not the number of rectangles, and a null lpXForm means no transformation.
  BOOL CreateFromData(const XFORM* lpXForm, int nCount, const RGNDATA* pRgnData) {
    return Attach(::ExtCreateRegion(lpXForm, static_cast<DWORD>(nCount), pRgnData));
  }
  // Reshapes the region the object already holds and creates none, so one of the Create functions
  // must have succeeded first.
  void SetRectRgn(int x1, int y1, int x2, int y2) { ::SetRectRgn(*this, x1, y1, x2, y2); }
  void SetRectRgn(LPCRECT lpRect) { ::SetRectRgn(*this, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
  // The result is written into the region this object already holds, so the object must have been
  // created before, for instance by CreateRectRgn(0, 0, 0, 0). The answer is a kind of region, not
  // a BOOL: ERROR is 0, while an empty result is NULLREGION, which is 1. Null arguments turn into
  // handle 0, as suits modes that use a single source.
  int CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode) {
    return ::CombineRgn(*this, pRgn1 ? static_cast<HRGN>(pRgn1->m_hObject) : 0,
                        pRgn2 ? static_cast<HRGN>(pRgn2->m_hObject) : 0, nCombineMode);
  }
  // RGN_COPY reads just the first source, hence the null second one. The rule of CombineRgn holds
  // here too: the target must already have a region.
  int CopyRgn(const CRgn* pRgnSrc) { return CombineRgn(pRgnSrc, nullptr, RGN_COPY); }
  // Unlike CombineRgn this dereferences its argument, so pRgn must not be null.
  BOOL EqualRgn(const CRgn* pRgn) const { return ::EqualRgn(*this, *pRgn); }
  int OffsetRgn(int x, int y) { return ::OffsetRgn(*this, x, y); }
  int OffsetRgn(POINT point) { return ::OffsetRgn(*this, point.x, point.y); }
  int GetRgnBox(LPRECT lpRect) const { return ::GetRgnBox(*this, lpRect); }
  BOOL PtInRegion(int x, int y) const { return ::PtInRegion(*this, x, y); }
  BOOL PtInRegion(POINT point) const { return ::PtInRegion(*this, point.x, point.y); }
  BOOL RectInRegion(LPCRECT lpRect) const { return ::RectInRegion(*this, lpRect); }
  // Call it first with a null buffer and a count of 0 to get the number of bytes needed, then
  // again with a buffer of that size. A result of 0 means failure. Note that the argument order
  // differs from the system call, which takes the count before the buffer.
  int GetRegionData(LPRGNDATA lpRgnData, int nCount) const {
    return static_cast<int>(::GetRegionData(*this, static_cast<DWORD>(nCount), lpRgnData));
  }
  operator HRGN() const { return static_cast<HRGN>(m_hObject); }
  static CRgn* PASCAL FromHandle(HRGN hRgn) { return static_cast<CRgn*>(CGdiObject::FromHandle(hRgn)); }
};

// A thin cover over a device context: most members pass m_hDC and their arguments on to the
// drawing function of the same name. Text goes to the ANSI forms. Coordinates are logical ones
// unless a comment says otherwise, so the map mode, origins and extents set here affect all later
// drawing. The map mode is also kept in the object.
class CDC : public CObject {
  DECLARE_DYNAMIC(CDC)
 public:
  CDC() = default;
  ~CDC() override;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC m_hDC = 0;
  HDC m_hAttribDC = 0;
  operator HDC() const { return m_hDC; }
  HDC GetSafeHdc() const { return m_hDC; }

  BOOL Attach(HDC hDC);
  HDC Detach();
  BOOL CreateCompatibleDC(CDC* pDC);
  BOOL DeleteDC();
  static CDC* PASCAL FromHandle(HDC hDC);

  // objects
  CPen* SelectObject(CPen* pPen);
  // These overloads return the object that was selected before. Keep that pointer and select it
  // back before the new object is deleted or goes out of scope, because a drawing object must not
  // be deleted while a device context still uses it.
  CBrush* SelectObject(CBrush* pBrush);
  CFont* SelectObject(CFont* pFont);
  CBitmap* SelectObject(CBitmap* pBitmap);
  CGdiObject* SelectObject(CGdiObject* pObject);
  // Returns a kind of region and not a previous object: the context takes a copy of the region for
  // clipping, so there is nothing to select back and the CRgn may be deleted at once.
  int SelectObject(CRgn* pRgn) { return SelectClipRgn(pRgn); }
  CGdiObject* SelectStockObject(int nIndex);
  CFont* GetCurrentFont() const { return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT))); }
  CPen* GetCurrentPen() const { return CPen::FromHandle(static_cast<HPEN>(::GetCurrentObject(m_hDC, OBJ_PEN))); }
  CBrush* GetCurrentBrush() const { return CBrush::FromHandle(static_cast<HBRUSH>(::GetCurrentObject(m_hDC, OBJ_BRUSH))); }
  // Saves the state on a stack and returns its level, or 0 on failure. Pass that level to
  // RestoreDC, or -1 for the latest one; restoring an older level drops those saved after it.
  int SaveDC() { return ::SaveDC(m_hDC); }
  BOOL RestoreDC(int nSavedDC) { return ::RestoreDC(m_hDC, nSavedDC); }
  int GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hDC, nIndex); }

  // colours and modes
  COLORREF SetTextColor(COLORREF crColor) { return ::SetTextColor(m_hDC, crColor); }
  COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
  COLORREF SetBkColor(COLORREF crColor) { return ::SetBkColor(m_hDC, crColor); }
  COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
  int SetBkMode(int nBkMode) { return ::SetBkMode(m_hDC, nBkMode); }
  int GetBkMode() const { return ::GetBkMode(m_hDC); }
  UINT SetTextAlign(UINT nFlags) { return ::SetTextAlign(m_hDC, nFlags); }
  int SetPolyFillMode(int nPolyFillMode) { return ::SetPolyFillMode(m_hDC, nPolyFillMode); }
  int SetMapMode(int nMapMode);
  // Answers from the object's own field and does not ask the device context, so change the mode
  // through SetMapMode of this class rather than by a direct system call.
  int GetMapMode() const { return m_nMapMode; }

  // coordinates
  CPoint SetViewportOrg(int x, int y);
  CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
  CPoint GetViewportOrg() const;
  CPoint OffsetViewportOrg(int nWidth, int nHeight);
  CPoint SetWindowOrg(int x, int y);
  CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
  CPoint GetWindowOrg() const;
  CSize SetViewportExt(int cx, int cy);
  CSize SetWindowExt(int cx, int cy);
  void DPtoLP(LPPOINT lpPoints, int nCount = 1) const { ::DPtoLP(m_hDC, lpPoints, nCount); }
  // A RECT is four LONGs in the order left, top, right, bottom, which is the layout of two POINTs,
  // so it is converted as an array of 2. In a map mode where y grows upwards the result can have
  // top greater than bottom; normalise it before using it as an ordinary rectangle.
  void DPtoLP(LPRECT lpRect) const { ::DPtoLP(m_hDC, reinterpret_cast<LPPOINT>(lpRect), 2); }
  void LPtoDP(LPPOINT lpPoints, int nCount = 1) const { ::LPtoDP(m_hDC, lpPoints, nCount); }
  void LPtoDP(LPRECT lpRect) const { ::LPtoDP(m_hDC, reinterpret_cast<LPPOINT>(lpRect), 2); }

  // clipping
  int GetClipBox(LPRECT lpRect) const { return ::GetClipBox(m_hDC, lpRect); }
  // Clipping by rectangles can just shrink the visible area. To widen it again, bracket the work
  // with SaveDC and RestoreDC or call SelectClipRgn(nullptr). The right and bottom edges do not
  // belong to the rectangle.
  int IntersectClipRect(int x1, int y1, int x2, int y2) { return ::IntersectClipRect(m_hDC, x1, y1, x2, y2); }
  int IntersectClipRect(LPCRECT lpRect) {
    return ::IntersectClipRect(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
  }
  int ExcludeClipRect(int x1, int y1, int x2, int y2) { return ::ExcludeClipRect(m_hDC, x1, y1, x2, y2); }
  int ExcludeClipRect(LPCRECT lpRect) {
    return ::ExcludeClipRect(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
  }
  // A null region removes the clipping that was set. The region is taken in device units, not
  // logical ones, so it does not follow the map mode or the origins as IntersectClipRect does.
  int SelectClipRgn(CRgn* pRgn) { return ::SelectClipRgn(m_hDC, pRgn ? static_cast<HRGN>(pRgn->m_hObject) : 0); }
  BOOL PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }
  BOOL PtVisible(POINT point) const { return ::PtVisible(m_hDC, point.x, point.y); }
  BOOL RectVisible(LPCRECT lpRect) const { return ::RectVisible(m_hDC, lpRect); }

  // lines and shapes
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
  // Starts at the current position, which MoveTo or the previous LineTo left, and moves it to the
  // new point. The end point itself is not drawn: from (0, 0) to (5, 0) the pixels 0 to 4 are set.
  BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
  BOOL LineTo(POINT point) { return ::LineTo(m_hDC, point.x, point.y); }
  BOOL Polyline(const POINT* lpPoints, int nCount) { return ::Polyline(m_hDC, lpPoints, nCount); }
  BOOL Polygon(const POINT* lpPoints, int nCount) { return ::Polygon(m_hDC, lpPoints, nCount); }
  // lpPoints holds the points of all figures one after another, and lpPolyCounts has nCount
  // numbers that divide them: counts of 3 and 4 need 7 points. Being drawn together, overlapping
  // figures can cut holes in one another.
  BOOL PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount) {
    return ::PolyPolygon(m_hDC, lpPoints, lpPolyCounts, nCount);
  }
  // Draws the outline with the current pen and fills the inside with the current brush. The right
  // and bottom edges are excluded: with a one-pixel pen, (0, 0, 10, 10) covers the pixels 0 to 9.
  BOOL Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
  BOOL Rectangle(LPCRECT lpRect) { return ::Rectangle(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
  BOOL Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
  BOOL Ellipse(LPCRECT lpRect) { return ::Ellipse(m_hDC, lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
  // The first four numbers are the rectangle around the full ellipse. The last four are two points
  // whose rays from the centre mark the start and the end, so they need not lie on the curve.
  BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
  }
  // The first curve takes four points and a following one three more, as it starts where the last
  // ended. nCount must therefore be 3 * n + 1: two curves need 7 points.
  BOOL PolyBezier(const POINT* lpPoints, int nCount) { return ::PolyBezier(m_hDC, lpPoints, static_cast<DWORD>(nCount)); }
  COLORREF SetPixel(int x, int y, COLORREF crColor) { return ::SetPixel(m_hDC, x, y, crColor); }

  // filling
  void FillRect(LPCRECT lpRect, CBrush* pBrush) { ::FillRect(m_hDC, lpRect, pBrush ? static_cast<HBRUSH>(*pBrush) : 0); }
  void FillSolidRect(LPCRECT lpRect, COLORREF clr);
  // Takes a width and a height, where Rectangle and Ellipse take the right and bottom edges. The
  // same holds for the number form of Draw3dRect.
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
  void FrameRect(LPCRECT lpRect, CBrush* pBrush) { ::FrameRect(m_hDC, lpRect, pBrush ? static_cast<HBRUSH>(*pBrush) : 0); }
  void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
  void InvertRect(LPCRECT lpRect) { ::InvertRect(m_hDC, lpRect); }
  // Drawn by inverting pixels, so a second call with the same rectangle removes it. Calls must
  // come in pairs with unchanged coordinates, or traces stay behind.
  void DrawFocusRect(LPCRECT lpRect) { ::DrawFocusRect(m_hDC, lpRect); }
  // The rectangle is not const because the flag BF_ADJUST shrinks it to the area inside the edge,
  // ready for drawing the content.
  BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags) { return ::DrawEdge(m_hDC, lpRect, nEdge, nFlags); }
  BOOL DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState) {
    return ::DrawFrameControl(m_hDC, lpRect, nType, nState);
  }
  // Region and brush are both dereferenced and must not be null, unlike the brush of FillRect and
  // FrameRect, where null becomes handle 0.
  BOOL FillRgn(CRgn* pRgn, CBrush* pBrush) { return ::FillRgn(m_hDC, *pRgn, *pBrush); }
  BOOL FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight) {
    return ::FrameRgn(m_hDC, *pRgn, *pBrush, nWidth, nHeight);
  }
  BOOL PaintRgn(CRgn* pRgn) { return ::PaintRgn(m_hDC, *pRgn); }
  BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) { return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop); }
  // A null source is passed on as 0, which suits raster operations that read no source, such as
  // BLACKNESS. For SRCCOPY a source context with a bitmap selected is needed.
  BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop) {
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : 0, xSrc, ySrc, dwRop);
  }
  BOOL PlayMetaFile(HENHMETAFILE hEnhMF, LPCRECT lpBounds) { return ::PlayEnhMetaFile(m_hDC, hEnhMF, lpBounds); }

  // text
  int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    return ::DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat);
  }
  // Passes the string's own length, so no terminator is searched for. With DT_CALCRECT nothing is
  // drawn and lpRect is set to the size the text needs, which is why the rectangle is not const.
  int DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    return ::DrawTextA(m_hDC, str, str.GetLength(), lpRect, nFormat);
  }
  BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount) { return ::TextOutA(m_hDC, x, y, lpszString, nCount); }
  BOOL TextOut(int x, int y, const CString& str) { return ::TextOutA(m_hDC, x, y, str, str.GetLength()); }
  // nCount is a number of chars. With ETO_OPAQUE the rectangle is filled in the background colour
  // even when the text is empty. lpDxWidths, when not null, must have a distance for each of the
  // nCount characters.
  BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount, LPINT lpDxWidths) {
    return ::ExtTextOutA(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
  }
  BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths) {
    return ::ExtTextOutA(m_hDC, x, y, nOptions, lpRect, str, static_cast<UINT>(str.GetLength()), lpDxWidths);
  }
  CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
  CSize GetTextExtent(const CString& str) const { return GetTextExtent(str, str.GetLength()); }
  // The output forms give the same answers as the plain ones, because both measure with m_hDC.
  // They are here for callers that use either name.
  CSize GetOutputTextExtent(LPCTSTR lpszString, int nCount) const { return GetTextExtent(lpszString, nCount); }
  CSize GetOutputTextExtent(const CString& str) const { return GetTextExtent(str); }
  BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const { return ::GetTextMetricsA(m_hDC, lpMetrics); }
  BOOL GetOutputTextMetrics(LPTEXTMETRIC lpMetrics) const { return ::GetTextMetricsA(m_hDC, lpMetrics); }

 protected:
  // The mode reported by GetMapMode. It starts as MM_TEXT, the mode a new device context has.
  int m_nMapMode = MM_TEXT;
};

// The context of a window's painting (BeginPaint … EndPaint).
class CPaintDC : public CDC {
  DECLARE_DYNAMIC(CPaintDC)
 public:
  explicit CPaintDC(CWnd* pWnd);
  ~CPaintDC() override;
  // Its rcPaint is the area that needs painting, which lets a handler skip what lies outside. The
  // flag fErase tells whether the background still has to be erased.
  PAINTSTRUCT m_ps;

 protected:
  // The window is kept as a handle and not as the CWnd passed in, so the object holds no pointer
  // to a CWnd that may be a temporary one.
  HWND m_hWnd;
};

// A context of a window's client area (GetDC … ReleaseDC).
class CClientDC : public CDC {
  DECLARE_DYNAMIC(CClientDC)
 public:
  explicit CClientDC(CWnd* pWnd);
  ~CClientDC() override;

 protected:
  HWND m_hWnd;
};

// Adds nothing to CClientDC, so its origin and extent are those of the client area and not of the
// whole window with its frame. CWnd::GetWindowDC goes the same way by calling GetDC.
class CWindowDC : public CClientDC {
  DECLARE_DYNAMIC(CWindowDC)
 public:
  explicit CWindowDC(CWnd* pWnd) : CClientDC(pWnd) {}
};

// A context that draws into an enhanced metafile, as a file or in memory.
class CMetaFileDC : public CDC {
  DECLARE_DYNAMIC(CMetaFileDC)
 public:
  // Starts out empty. The order of use is CreateEnhanced, drawing, CloseEnhanced; the handle
  // returned then belongs to the caller, who frees it with DeleteEnhMetaFile. For the bounds, a
  // picture 10 cm wide has a width of 10000.
  CMetaFileDC() = default;
  ~CMetaFileDC() override;
  // lpBounds is the picture frame in hundredths of a millimetre.
  BOOL CreateEnhanced(CDC* pDCRef, LPCTSTR lpszFileName, LPCRECT lpBounds, LPCTSTR lpszDescription);
  // The finished metafile (0 when it could not be written); the context is then empty.
  HENHMETAFILE CloseEnhanced();
};

// ---- Menus -------------------------------------------------------------------------------------------
class CMenu : public CObject {
  DECLARE_DYNAMIC(CMenu)
 public:
  CMenu() = default;
  ~CMenu() override;
  // As with the drawing objects, a handle belongs to one object, so copying is ruled out; Detach
  // and Attach hand it over.
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  HMENU m_hMenu = 0;
  operator HMENU() const { return m_hMenu; }
  HMENU GetSafeHmenu() const { return m_hMenu; }

  BOOL CreateMenu() { return Attach(::CreateMenu()); }
  BOOL CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
  // There are no menu resources here: FALSE.
  BOOL LoadMenu(UINT nIDResource) { UNUSED_ALWAYS(nIDResource); return FALSE; }
  BOOL DestroyMenu();
  BOOL Attach(HMENU hMenu);
  HMENU Detach();
  static CMenu* PASCAL FromHandle(HMENU hMenu);

  // The defaults allow AppendMenu(MF_SEPARATOR). With MF_POPUP, nIDNewItem is the handle of the
  // submenu and no command id; the submenu then belongs to this menu and is destroyed along with
  // it.
  BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr) {
    return ::AppendMenuA(m_hMenu, nFlags, static_cast<UINT>(nIDNewItem), lpszNewItem);
  }
  // nFlags decides what nPosition means: MF_BYCOMMAND, which is 0 and so the default, takes it as
  // a command id, and MF_BYPOSITION as an index from 0. The new item goes before the one named.
  BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr) {
    return ::InsertMenuA(m_hMenu, nPosition, nFlags, static_cast<UINT>(nIDNewItem), lpszNewItem);
  }
  BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr) {
    return ::ModifyMenuA(m_hMenu, nPosition, nFlags, static_cast<UINT>(nIDNewItem), lpszNewItem);
  }
  // Takes a submenu item out but leaves the submenu alive for reuse, where DeleteMenu destroys it
  // as well. After RemoveMenu somebody else has to destroy the submenu.
  BOOL RemoveMenu(UINT nPosition, UINT nFlags) { return ::RemoveMenu(m_hMenu, nPosition, nFlags); }
  BOOL DeleteMenu(UINT nPosition, UINT nFlags) { return ::DeleteMenu(m_hMenu, nPosition, nFlags); }
  // The system call answers -1 for an invalid menu, which the cast turns into 0xFFFFFFFF. Make
  // sure the menu exists before using the count as a loop limit.
  UINT GetMenuItemCount() const { return static_cast<UINT>(::GetMenuItemCount(m_hMenu)); }
  // For an item that opens a submenu the answer is (UINT)-1, as such an item has no command id. A
  // walk through a menu can use that to decide where to call GetSubMenu.
  UINT GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
  UINT GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }
  int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
  int GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const {
    return ::GetMenuStringA(m_hMenu, nIDItem, lpString, nMaxCount, nFlags);
  }
  CMenu* GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }
  // Returns the former state, or (UINT)-1 when there is no such item. The check flag and the way
  // of finding the item, by command or by position, are combined in nCheck. EnableMenuItem works
  // alike.
  UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck) { return ::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck); }
  UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable) { return ::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable); }
  // Marks nIDItem and clears the rest of the range from nIDFirst to nIDLast, so these items must
  // stand next to one another in the same menu.
  BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags) {
    return ::CheckMenuRadioItem(m_hMenu, nIDFirst, nIDLast, nIDItem, nFlags);
  }
  BOOL SetDefaultItem(UINT uItem, BOOL fByPos = FALSE) { return ::SetMenuDefaultItem(m_hMenu, uItem, fByPos); }
  // Shows the menu; with TPM_RETURNCMD the result is the command chosen (0 when dismissed).
  BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);
};

// ---- Windows -----------------------------------------------------------------------------------------
class CWnd : public CCmdTarget {
  DECLARE_DYNCREATE(CWnd)
 public:
  CWnd();
  ~CWnd() override;
  // A window maps back to a single permanent object, so a copy holding the same handle would have
  // no standing. CWnd objects are passed by pointer or reference.
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  HWND m_hWnd = 0;
  operator HWND() const { return m_hWnd; }
  // The window of an object that may be null.
  static HWND HwndOf(const CWnd* pWnd) { return pWnd ? pWnd->m_hWnd : 0; }
  // Reads the member directly and so needs an object. For a pointer that may be null use HwndOf,
  // as the members below do with their CWnd arguments.
  HWND GetSafeHwnd() const { return m_hWnd; }

  // handles: permanent objects stand for their window as long as it lives; FromHandle makes a
  // temporary object for a window no object stands for (it goes when the window goes).
  static CWnd* PASCAL FromHandle(HWND hWnd);
  static CWnd* PASCAL FromHandlePermanent(HWND hWnd);
  BOOL Attach(HWND hWndNew);
  HWND Detach();
  // Goes further than Attach: besides tying the object to the handle it takes over the window's
  // procedure, so messages reach this object's map. The former procedure is kept in m_pfnSuper for
  // the default handling, and UnsubclassWindow is the way back.
  BOOL SubclassWindow(HWND hWnd);
  BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
  HWND UnsubclassWindow();

  // creation
  virtual BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                      CWnd* pParentWnd, UINT nID, void* pContext = nullptr);
  // nIDorHMenu has two meanings, as in the system call: the control id for a child window, a menu
  // handle for others. The overload with a CWnd parent and an nID is meant for children. A derived
  // class that overrides one of the overloads hides the other unless it adds a using declaration.
  virtual BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                        int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                        LPVOID lpParam = nullptr);
  BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
  virtual BOOL DestroyWindow();
  // Receives the creation parameters by reference, so an override can change the style, class or
  // size before the window exists. Answering FALSE gives up the creation.
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

  // relations
  CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
  CWnd* SetParent(CWnd* pWndNewParent) { return FromHandle(::SetParent(m_hWnd, HwndOf(pWndNewParent))); }
  CWnd* GetOwner() const;
  // Keeps just the handle, and null clears it to 0. The owner set here is separate from the
  // parent: the system's own parent relation is not touched.
  void SetOwner(CWnd* pOwnerWnd) { m_hWndOwner = HwndOf(pOwnerWnd); }
  CWnd* GetTopLevelParent() const;
  BOOL IsChild(const CWnd* pWnd) const { return ::IsChild(m_hWnd, HwndOf(pWnd)); }
  CWnd* GetWindow(UINT nCmd) const { return FromHandle(::GetWindow(m_hWnd, nCmd)); }
  CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const { return FromHandle(::GetWindow(m_hWnd, nFlag)); }
  CWnd* GetTopWindow() const { return FromHandle(::GetTopWindow(m_hWnd)); }
  CWnd* GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
  // Writes the bare handle without going through FromHandle, so no temporary object is made. phWnd
  // must not be null; it receives 0 when there is no such child.
  void GetDlgItem(int nID, HWND* phWnd) const { *phWnd = ::GetDlgItem(m_hWnd, nID); }
  int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
  int SetDlgCtrlID(int nID) { return static_cast<int>(::SetWindowLongPtrA(m_hWnd, GWLP_ID, nID)); }
  CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;
  CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const {
    return FromHandle(::GetNextDlgTabItem(m_hWnd, HwndOf(pWndCtl), bPrevious));
  }
  CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const {
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, HwndOf(pWndCtl), bPrevious));
  }
  CWnd* ChildWindowFromPoint(POINT point) const { return FromHandle(::ChildWindowFromPoint(m_hWnd, point)); }
  // Takes screen coordinates, where ChildWindowFromPoint takes coordinates of this window's client
  // area.
  static CWnd* PASCAL WindowFromPoint(POINT point) { return FromHandle(::WindowFromPoint(point)); }

  // messages
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
  }
  // Returns before the message is handled; it waits in the queue until a message loop, such as
  // AfxPumpMessages, takes it out. Memory that wParam or lParam points to must still be valid
  // then, so do not pass the address of a local variable. SendMessage has no such limit, as it
  // returns after the handling.
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
  }
  LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return ::SendDlgItemMessageA(m_hWnd, nID, message, wParam, lParam);
  }
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE,
                                BOOL bOnlyPerm = FALSE);

  // text
  void SetWindowText(LPCTSTR lpszString) { ::SetWindowTextA(m_hWnd, lpszString); }
  // nMaxCount counts the terminating zero, so a buffer of 10 takes 9 characters and longer text is
  // cut. GetWindowTextLength leaves the zero out: allocate its result plus 1.
  int GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const { return ::GetWindowTextA(m_hWnd, lpszStringBuf, nMaxCount); }
  void GetWindowText(CString& rString) const;
  int GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }
  void SetDlgItemText(int nID, LPCTSTR lpszString) { ::SetDlgItemTextA(m_hWnd, nID, lpszString); }
  int GetDlgItemText(int nID, CString& rString) const;
  int GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const {
    return ::GetDlgItemTextA(m_hWnd, nID, lpStr, static_cast<UINT>(nMaxCount));
  }
  void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE) { ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned); }
  // Returns 0 both for the text "0" and for text that is no number; lpTrans is what tells them
  // apart. With bSigned a negative number comes back in the UINT, so "-5" is 0xFFFFFFFB and has to
  // be cast to int.
  UINT GetDlgItemInt(int nID, BOOL* lpTrans = nullptr, BOOL bSigned = TRUE) const {
    return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned);
  }
  void CheckDlgButton(int nIDButton, UINT nCheck) { ::CheckDlgButton(m_hWnd, nIDButton, nCheck); }
  UINT IsDlgButtonChecked(int nIDButton) const { return ::IsDlgButtonChecked(m_hWnd, static_cast<UINT>(nIDButton)); }
  // Checks nIDCheck and clears the others from nIDFirst to nIDLast, so the ids of a group have to
  // be consecutive and hold no foreign button.
  void CheckRadioButton(int nIDFirst, int nIDLast, int nIDCheck) {
    ::CheckRadioButton(m_hWnd, static_cast<UINT>(nIDFirst), static_cast<UINT>(nIDLast), static_cast<UINT>(nIDCheck));
  }
  int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const;

  // state
  DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE)); }
  DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE)); }
  BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
  // The result is the former state and not success: nonzero when the window was disabled before.
  // ShowWindow likewise tells whether the window was visible before.
  BOOL EnableWindow(BOOL bEnable = TRUE) { return ::EnableWindow(m_hWnd, bEnable); }
  BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
  BOOL ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
  BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
  BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
  BOOL IsZoomed() const { return ::IsZoomed(m_hWnd); }
  // Passes the handle along without giving up the font. The CFont must live as long as the window
  // uses it, so make it a member of the dialog or view and not a local variable. A null font
  // brings back the default one.
  void SetFont(CFont* pFont, BOOL bRedraw = TRUE) {
    ::SendMessageA(m_hWnd, WM_SETFONT, pFont ? static_cast<WPARAM>(pFont->m_hObject) : 0, bRedraw);
  }
  CFont* GetFont() const;

  // geometry
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE) {
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
  }
  // The system call wants a size, so the edges are subtracted: (10, 20, 110, 60) becomes position
  // (10, 20), width 100 and height 40. For a child window the rectangle is in the parent's client
  // coordinates, so a result of GetWindowRect has to be converted first.
  void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE) {
    ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
  }
  BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  void GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
  void GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
  void ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
  void ClientToScreen(LPRECT lpRect) const;
  void ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
  void ScreenToClient(LPRECT lpRect) const;
  // A null pwndTo becomes handle 0, which stands for the screen. Both windows must belong to this
  // layer's coordinate tree for the offsets to make sense.
  void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const {
    ::MapWindowPoints(m_hWnd, HwndOf(pwndTo), lpPoint, nCount);
  }
  // The rectangle is mapped as its two corner points, top left and bottom right, hence the count
  // of 2.
  void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const {
    ::MapWindowPoints(m_hWnd, HwndOf(pwndTo), reinterpret_cast<LPPOINT>(lpRect), 2);
  }
  void CenterWindow(CWnd* pAlternateOwner = nullptr);

  // focus, capture
  CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
  static CWnd* PASCAL GetFocus() { return FromHandle(::GetFocus()); }
  // Returns the window that had the capture before. While captured, the mouse reports to this
  // window even from outside it, so a button-down handler that sets the capture needs a matching
  // release.
  CWnd* SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
  static CWnd* PASCAL GetCapture() { return FromHandle(::GetCapture()); }
  CWnd* SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
  static CWnd* PASCAL GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
  BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }

  // painting
  void Invalidate(BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
  // Just marks the area; painting follows when the message loop gets to it or UpdateWindow is
  // called. Several calls add up to one area, and a null rectangle means the whole client area.
  void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
  void ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }
  void UpdateWindow() { ::UpdateWindow(m_hWnd); }
  // The defaults mark the whole client area, erase it and paint before the call returns, where
  // Invalidate leaves the painting for later.
  BOOL RedrawWindow(LPCRECT lpRectUpdate = nullptr, CRgn* prgnUpdate = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE) {
    return ::RedrawWindow(m_hWnd, lpRectUpdate, prgnUpdate ? static_cast<HRGN>(*prgnUpdate) : 0, flags);
  }
  BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE) { return ::GetUpdateRect(m_hWnd, lpRect, bErase); }
  // After SetRedraw(FALSE) a control takes changes without painting them, which helps when filling
  // a long list. It must be followed by SetRedraw(TRUE), and by Invalidate so that the changes
  // show.
  void SetRedraw(BOOL bRedraw = TRUE) { ::SendMessageA(m_hWnd, WM_SETREDRAW, bRedraw, 0); }
  // Pair it with ReleaseDC on the same window. CClientDC does both by its constructor and
  // destructor and so also covers early returns and exceptions.
  CDC* GetDC();
  CDC* GetWindowDC() { return GetDC(); }
  int ReleaseDC(CDC* pDC);
  // Paints the window and its visible children into an enhanced metafile file.
  BOOL SaveAsMetafile(LPCTSTR lpszPath) const { return ::SaveWindowAsMetafile(m_hWnd, lpszPath); }

  // scroll bars
  BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE) {
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    // The system call returns the thumb position, which is rightly 0 at the start of the range.
    // Returning it as a BOOL would look like failure there, so TRUE is returned instead.
    return TRUE;
  }
  BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
  // Returns the former position. It moves the thumb and nothing else: the content is scrolled by
  // the caller, for example with ScrollWindow.
  int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE) { return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw); }
  int GetScrollPos(int nBar) const { return ::GetScrollPos(m_hWnd, nBar); }
  void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE) {
    ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
  }
  void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const { ::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos); }
  int GetScrollLimit(int nBar);
  void ShowScrollBar(UINT nBar, BOOL bShow = TRUE) { ::ShowScrollBar(m_hWnd, static_cast<INT>(nBar), bShow); }
  // Here enabling means showing: a disabled bar is hidden and not greyed. EnableScrollBar is the
  // one that works on the arrows.
  void EnableScrollBarCtrl(int nBar, BOOL bEnable = TRUE) { ShowScrollBar(static_cast<UINT>(nBar), bEnable); }
  BOOL EnableScrollBar(int nSBFlags, UINT nArrowFlags = ESB_ENABLE_BOTH) {
    return ::EnableScrollBar(m_hWnd, nSBFlags, nArrowFlags);
  }
  void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = nullptr, LPCRECT lpClipRect = nullptr) {
    ::ScrollWindow(m_hWnd, xAmount, yAmount, lpRect, lpClipRect);
  }

  // timers, menus, boxes
  UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr) {
    return ::SetTimer(m_hWnd, static_cast<UINT>(nIDEvent), nElapse, lpfnTimer);
  }
  // The id passes through the same cast to UINT as in SetTimer, so both name the same timer
  // whatever the width of UINT_PTR. WM_TIMER messages already in the queue can still arrive
  // afterwards.
  BOOL KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, static_cast<UINT>(nIDEvent)); }
  CMenu* GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
  // A null pMenu takes the menu off the window. The menu replaced is not destroyed by this, so its
  // owner still has to do that.
  BOOL SetMenu(CMenu* pMenu) { return ::SetMenu(m_hWnd, pMenu ? pMenu->m_hMenu : 0); }
  // Without a caption the application's name is used, where the system's own default would be a
  // general error title.
  int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK) {
    return ::MessageBoxA(m_hWnd, lpszText, lpszCaption ? lpszCaption : AfxGetAppName(), nType);
  }
  // Switches the tool-tip text requests (TTN_NEEDTEXT to this window) on or off; see
  // AfxToolTipTextFor.
  BOOL EnableToolTips(BOOL bEnable = TRUE);
  BOOL ToolTipsEnabled() const { return m_bToolTips; }

  // data exchange
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
  // A derived class overrides this with a list of DDX_ and DDV_ calls and calls its base class
  // first. The same list serves both directions, as pDX->m_bSaveAndValidate says which way the
  // data goes. UpdateData is the way to run it; it supplies the CDataExchange and deals with a
  // failed exchange.
  virtual void DoDataExchange(CDataExchange* pDX);

  // message processing
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  // Climbs from the window of the message towards hWndStop, giving the objects on the way a chance
  // to take the message before it is translated and dispatched.
  static BOOL PASCAL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The two answers are separate: the BOOL says whether the message was taken, *pResult what to
  // return for it. A result of 0 therefore does not look like an unhandled message.
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // wParam holds the id in its low word and the notification code in its high word; lParam is the
  // control's handle, or 0 when the command comes from a menu. An override should call the base
  // class for commands it does not take, or the map entries for them will not run.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  // A notification sent to the parent, offered to this control first (message reflection).
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual void PreSubclassWindow() {}
  // The last call a window object gets for its window, after WM_NCDESTROY. An object made with new
  // for a modeless window can delete itself here; doing so in an earlier handler would leave the
  // rest of the processing with a dead object.
  virtual void PostNcDestroy() {}
  // The current message handled again by the window's original procedure.
  LRESULT Default();
  // Default works on this same message, so a handler that changes its own parameters and then
  // calls Default still passes on the original ones.
  static const MSG* PASCAL GetCurrentMessage();

  // handlers of the messages, each doing what the window would do without it
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  // These handlers are not virtual. A derived class declares a function of the same name, and it
  // is the entry in that class's message map, with its cast to the class, that makes it run. A
  // handler without a map entry compiles but is not called for the message.
  afx_msg void OnDestroy();
  afx_msg void OnNcDestroy();
  afx_msg void OnClose();
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnMove(int x, int y);
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnEnable(BOOL bEnable);
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnMButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnMButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
  afx_msg void OnCaptureChanged(CWnd* pWnd);
  // Called for a child that is about to be painted. Set the text and background colours on pDC,
  // and return a brush that stays alive, such as a member, because the child uses it after this
  // call.
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
  afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
  afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
  afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnCancelMode();
  afx_msg void OnSysColorChange();
  afx_msg void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
  afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  afx_msg void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
  // Places the control bars among the children with ids nIDFirst … nIDLast (top-aligned bars
  // stacked from the top, full width) and gives the child nIDLeftOver the rest (afxext.h).
  void RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag = 0, LPRECT lpRectParam = nullptr,
                      LPCRECT lpRectClient = nullptr, BOOL bStretch = TRUE);


 protected:
  DECLARE_MESSAGE_MAP()

  WNDPROC m_pfnSuper = nullptr; // the procedure the window had before this object took it over
  // A handle and not a pointer, so it does not refer to a CWnd object that might be a temporary
  // one. 0 means that no owner was set.
  HWND m_hWndOwner = 0;
  BOOL m_bToolTips = FALSE;

  // The window procedure and the creation code stand outside the class but need its protected
  // fields, such as m_pfnSuper.
  friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
  friend struct AfxWindowCreation;
};

// The system knows windows by handle and can call just a plain function, so one procedure serves
// the objects: it has to get from hWnd to the CWnd and hand the message to its virtual functions.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
// The next window this thread creates is taken over by the object (attached and subclassed
// before its first message); the unhook answers whether that happened.
void AFXAPI AfxHookWindowCreate(CWnd* pWnd);
// Call it after each creation that was hooked, also when the creation failed. A hook left in place
// would tie the object to the next, unrelated window of the thread.
BOOL AFXAPI AfxUnhookWindowCreate();
// Registers a window class with the framework's window procedure and returns its name; the name
// is made from the values, so the same values give the same class.
LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = 0, HBRUSH hbrBackground = 0, HICON hIcon = 0);
// Registers a class by name for windows that objects of this framework stand for.
BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass);

// ---- Data exchange ---------------------------------------------------------------------------------------
class CDataExchange {
 public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

  // TRUE moves data from the controls into the variables and checks it; FALSE moves it from the
  // variables into the controls.
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;

  // The control of an id (failing the exchange when there is none), remembered for Fail.
  HWND PrepareCtrl(int nIDC);
  // To be used in place of PrepareCtrl for controls with text, so that Fail knows it may select
  // the text as well as set the focus.
  HWND PrepareEditCtrl(int nIDC);
  // Ends the exchange: the last control gets the focus (its text selected) and UpdateData fails.
  [[noreturn]] void Fail();

  // A window handle in spite of its name. It changes with each control prepared, so Fail points
  // the user to the control handled last.
  HWND m_idLastControl = 0;
  BOOL m_bEditLastControl = FALSE;
};

// Ties the member variable to the control, which takes place the first time the exchange runs.
// Until then rControl has no window, so its functions must not be used before the dialog's first
// UpdateData.
void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// The type of the variable picks the overload and with it the way the text is read. The variable
// is a reference and is written when data is saved, so its type must match exactly: an enum or a
// bool does not bind to int&.
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);
// Numbers are read with a decimal comma taken as a point and shown with 15 significant digits.
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// The value is the button state: 0 for cleared, 1 for checked and 2 for the third state of a
// three-state box. It is therefore an int and not a BOOL.
void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The index of the checked radio button of the group that starts at nIDC (-1 for none).
void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// The index is that of the selected entry, counted from 0, and -1 when nothing is selected. In a
// sorted box it changes as entries are added, so it is no lasting key.
void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
// Looks for an entry that equals the whole text, where DDX_CBString settles for one that begins
// with it: "Red" could pick "Reddish" there. The two list box functions differ in the same way.
void AFXAPI DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
void AFXAPI DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
void AFXAPI DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void AFXAPI DDX_Scroll(CDataExchange* pDX, int nIDC, int& value);
// Put the check directly after the DDX_ call of the same control. It gets the value but no id, so
// on failure it is the control prepared last that receives the focus. For example DDX_Text(pDX,
// IDC_N, m_n) is followed by DDV_MinMaxInt(pDX, m_n, 1, 10).
void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void AFXAPI DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal);
void AFXAPI DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal);
// Counts chars and not what the user sees as letters: in UTF-8 a letter with an accent can take
// two.
void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);

// ---- Dialogs ------------------------------------------------------------------------------------------------
class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)
 public:
  CDialog();
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // A modal dialog: built from its template, initialised, answered by the test's stand-in for the
  // user (or ended as Cancel) and destroyed; the result of EndDialog, -1 when it cannot be built.
  virtual INT_PTR DoModal();
  // A modeless dialog from its template (or from a template given here).
  virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  BOOL CreateIndirect(const DialogTemplate& dialogTemplate, CWnd* pParentWnd = nullptr);
  // Sets the result and asks a modal dialog to end; it does not delete the object. A modeless
  // dialog is closed with DestroyWindow instead.
  void EndDialog(int nResult);

  // Runs once the controls exist and before the user sees them. Return TRUE to let the dialog
  // choose the first focus, or FALSE after setting the focus to a control here. An override calls
  // the base class first, so that the exchange has filled the controls and tied the member
  // variables to them.
  virtual BOOL OnInitDialog();
  // Virtual, so a derived class overrides it without a map entry. A modeless dialog should
  // override this and OnCancel, as their usual ending by EndDialog fits a modal one.
  virtual void OnOK();
  virtual void OnCancel();

  // The answer packs two words: the low one is the id, the high one is DC_HASDEFID when there is a
  // default button. For IDOK that is 0x534B0001, so take LOWORD before comparing with an id.
  DWORD GetDefID() const { return static_cast<DWORD>(SendMessage(DM_GETDEFID)); }
  void SetDefID(UINT nID) { SendMessage(DM_SETDEFID, nID); }
  // With lParam 0 the wParam is a direction, 0 for the next control and 1 for the previous one.
  // With lParam 1, as in GotoDlgCtrl, it is the handle of the control to go to. Unlike a bare
  // SetFocus, the message also keeps the default button's border right.
  void NextDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 0, 0); }
  void PrevDlgCtrl() const { SendMessage(WM_NEXTDLGCTL, 1, 0); }
  void GotoDlgCtrl(CWnd* pWndCtrl) { SendMessage(WM_NEXTDLGCTL, static_cast<WPARAM>(HwndOf(pWndCtrl)), 1); }
  // Converts dialog units to pixels in place: a horizontal unit is a quarter of the average
  // character width of the dialog's font and a vertical one an eighth of its height. With a font
  // of 6 by 13, 40 units across are 40 * 6 / 4 = 60 pixels.
  void MapDialogRect(LPRECT lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }

  BOOL PreTranslateMessage(MSG* pMsg) override;

  UINT m_nIDHelp = 0;
  CWnd* m_pParentWnd = nullptr;

 protected:
  DECLARE_MESSAGE_MAP()
  BOOL CreateFrom(const DialogTemplate& dialogTemplate, CWnd* pParentWnd, bool modal);
  friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);

  UINT m_nIDTemplate = 0;
  // Separates the two ways a dialog can come about, which share CreateFrom: its last argument
  // tells a modal dialog from a modeless one.
  BOOL m_bModal = FALSE;
};

// Follows the rule for dialog procedures: it answers whether the message was taken, and leaves the
// default handling to the dialog manager. It is a friend of CDialog so that it can use the
// protected members.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// A test's stand-in for the user in front of a modal CDialog (see SetDialogAnswerer of the win
// layer: it may work the controls and end the dialog; its result ends the dialog otherwise).
using AfxDialogAnswerer = std::function<INT_PTR(CDialog& dialog)>;
AfxDialogAnswerer AFXAPI AfxSetDialogAnswerer(AfxDialogAnswerer answerer);

// ---- Application --------------------------------------------------------------------------------------------
class CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)
 public:
  CWnd* m_pMainWnd = nullptr;
  // The place for an application's start-up code. TRUE means go on, and FALSE tells the caller
  // that the start failed.
  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance() { return 0; }
  virtual BOOL PreTranslateMessage(MSG* pMsg);
  // Handles one message of the queue; FALSE when there was none or it was WM_QUIT.
  virtual BOOL PumpMessage();
  // A TRUE answer asks for another call with a higher lCount while the queue is still empty, which
  // allows long work to be done in small steps. An override should call the base class, since
  // temporary objects made by FromHandle last until idle time.
  virtual BOOL OnIdle(LONG lCount);
  // Virtual, so a derived class can name another window than the one stored in m_pMainWnd.
  virtual CWnd* GetMainWnd() { return m_pMainWnd; }
};

class CWinApp : public CWinThread {
  DECLARE_DYNAMIC(CWinApp)
 public:
  explicit CWinApp(LPCTSTR lpszAppName = nullptr);
  ~CWinApp() override;

  // A bare pointer that owns nothing. The text has to be kept alive elsewhere, for which the
  // object has m_strAppName; changing that string could leave this pointer dangling.
  LPCTSTR m_pszAppName = nullptr;
  LPCTSTR m_pszExeName = nullptr;
  HINSTANCE m_hInstance = 0;

  HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const { return ::LoadCursorA(0, lpszCursorName); }
  // Passes the number as a resource name by MAKEINTRESOURCEA. The module handle is 0, so the ids
  // are those of the system's predefined cursors and not of the application's own resources;
  // LoadIcon does the same for icons.
  HCURSOR LoadCursor(UINT nIDResource) const { return ::LoadCursorA(0, MAKEINTRESOURCEA(nIDResource)); }
  HICON LoadIcon(UINT nIDResource) const { return ::LoadIconA(0, MAKEINTRESOURCEA(nIDResource)); }
  // There is no screen and so no wait cursor to show. The three functions let code that brackets
  // long work with them run unchanged.
  void BeginWaitCursor() {}
  void EndWaitCursor() {}
  void DoWaitCursor(int nCode) { UNUSED_ALWAYS(nCode); }

 private:
  CString m_strAppName;
};

// The application object (null while there is none), its main window and module handles.
CWinApp* AFXAPI AfxGetApp();
CWnd* AFXAPI AfxGetMainWnd();
HINSTANCE AFXAPI AfxGetInstanceHandle();
HINSTANCE AFXAPI AfxGetResourceHandle();
// Gives a message to the PreTranslateMessage of its window and their parents, then of the
// application; TRUE when one of them took it.
BOOL AFXAPI AfxPreTranslateMessage(MSG* pMsg);

// ---- Input of a user who is not there -------------------------------------------------------------------
// The message loop run once: every posted message goes through AfxPreTranslateMessage and is then
// translated and dispatched, windows waiting to be painted are painted, and the objects made by
// FromHandle are dropped. Returns the number of messages handled.
int AFXAPI AfxPumpMessages();
// A key pressed and released on the window that has the focus (with Shift, Ctrl or Alt held),
// each message going through the message loop.
void AFXAPI AfxSimulateKey(UINT nVirtKey, BOOL bShift = FALSE, BOOL bCtrl = FALSE, BOOL bAlt = FALSE);
// Text typed on the keyboard: one WM_CHAR per character (UTF-8 in), to the window with the focus.
void AFXAPI AfxSimulateText(LPCTSTR lpszText);
// A click of the left (or right) mouse button at a point of a window's client area; FALSE for a
// disabled or hidden window, which a user cannot click. A double click sends the double-click
// message after the first click.
BOOL AFXAPI AfxSimulateClick(CWnd* pWnd, CPoint point, BOOL bRight = FALSE, BOOL bDouble = FALSE);
// The text a tool tip would show for a control: asks the owner (with tool tips on) by
// TTN_NEEDTEXT for the tool whose id is the control's window; empty when nobody answers.
CString AFXAPI AfxToolTipTextFor(CWnd* pOwner, CWnd* pControl);

#include "afxwin_controls.h"
