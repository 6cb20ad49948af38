// The window part of the Windows API subset: windows, window classes, messages, focus, timers,
// dialogs, standard controls and menus, all without a screen. Windows are objects of this layer
// that keep their state; messages are delivered synchronously to the window procedure; posted
// messages wait in one queue until a message loop takes them.
#pragma once

#include <windows.h>

#include <cstdint>

// ---- Types with pointer-sized message parameters --------------------------------------------------
typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);
typedef LRESULT(CALLBACK* HOOKPROC)(INT, WPARAM, LPARAM);
typedef BOOL(CALLBACK* WNDENUMPROC)(HWND, LPARAM);
typedef VOID(CALLBACK* TIMERPROC)(HWND, UINT, UINT, DWORD);

typedef struct tagOstrelMSG
{
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
} MSG, *PMSG, *LPMSG;

typedef struct tagOstrelWNDCLASSA
{
  UINT style;
  WNDPROC lpfnWndProc;
  INT cbClsExtra;
  INT cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
} WNDCLASSA, *PWNDCLASSA, *LPWNDCLASSA, WNDCLASS, *PWNDCLASS, *LPWNDCLASS;

typedef struct tagOstrelWNDCLASSEXA
{
  UINT cbSize;
  UINT style;
  WNDPROC lpfnWndProc;
  INT cbClsExtra;
  INT cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
  HICON hIconSm;
} WNDCLASSEXA, *PWNDCLASSEXA, *LPWNDCLASSEXA, WNDCLASSEX, *PWNDCLASSEX, *LPWNDCLASSEX;

// ---- Constants the 32-bit headers lack ------------------------------------------------------------
#ifndef GWLP_WNDPROC
#define GWLP_WNDPROC (-4)
#define GWLP_HINSTANCE (-6)
#define GWLP_HWNDPARENT (-8)
#define GWLP_USERDATA (-21)
#define GWLP_ID (-12)
#endif
#ifndef DWLP_MSGRESULT
#define DWLP_MSGRESULT 0
#define DWLP_DLGPROC 8
#define DWLP_USER 16
#endif
#ifndef WM_UPDATEUISTATE
#define WM_UPDATEUISTATE 0x0128
#endif
#ifndef WM_CHANGEUISTATE
#define WM_CHANGEUISTATE 0x0127
#endif
#ifndef WM_QUERYUISTATE
#define WM_QUERYUISTATE 0x0129
#endif
#ifndef WM_MOUSEHWHEEL
#define WM_MOUSEHWHEEL 0x020E
#endif
#ifndef WM_THEMECHANGED
#define WM_THEMECHANGED 0x031A
#endif
#ifndef WHEEL_DELTA
#define WHEEL_DELTA 120
#endif
#ifndef GET_WHEEL_DELTA_WPARAM
#define GET_WHEEL_DELTA_WPARAM(wParam) ((short)HIWORD(wParam))
#endif
#ifndef GET_X_LPARAM
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
#endif

#ifndef BS_TYPEMASK
#define BS_TYPEMASK 0x0000000FL
#endif
#ifndef BN_SETFOCUS
#define BN_SETFOCUS 6
#define BN_KILLFOCUS 7
#endif
#ifndef CB_SETMINVISIBLE
#define CB_SETMINVISIBLE 0x1701
#endif

// The class name of dialogs.
#define OSTREL_DIALOG_CLASS "#32770"
// The rich edit class of this layer (also registered as "RichEdit20A", "RICHEDIT50W" and "RichEdit").
#define OSTREL_RICHEDIT_CLASS "RichEdit20A"

#ifdef __cplusplus
extern "C" {
#endif

// ---- Declarations with pointer-sized parameters (libEMF's are moved aside) ------------------------
LRESULT WINAPI SendMessageA(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI PostMessageA(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI SendNotifyMessageA(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI PostThreadMessageA(DWORD threadId, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI CallWindowProcA(WNDPROC proc, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI SendDlgItemMessageA(HWND hDlg, INT id, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI DefDlgProcA(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI GetMessageA(LPMSG msg, HWND hWnd, UINT first, UINT last);
BOOL WINAPI PeekMessageA(LPMSG msg, HWND hWnd, UINT first, UINT last, UINT remove);
LRESULT WINAPI DispatchMessageA(const MSG* msg);
BOOL WINAPI TranslateMessage(const MSG* msg);
BOOL WINAPI IsDialogMessageA(HWND hDlg, LPMSG msg);
ATOM WINAPI RegisterClassA(const WNDCLASSA* wc);
ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* wc);
BOOL WINAPI GetClassInfoA(HINSTANCE instance, LPCSTR className, WNDCLASSA* wc);
BOOL WINAPI GetClassInfoExA(HINSTANCE instance, LPCSTR className, WNDCLASSEXA* wc);
BOOL WINAPI EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam);
BOOL WINAPI EnumWindows(WNDENUMPROC proc, LPARAM lParam);
HHOOK WINAPI SetWindowsHookExA(INT idHook, HOOKPROC proc, HINSTANCE instance, DWORD threadId);
LRESULT WINAPI CallNextHookEx(HHOOK hook, INT code, WPARAM wParam, LPARAM lParam);
// Dialogs from templates registered with RegisterDialogTemplate (below): the name is
// MAKEINTRESOURCE(id); the module handle is not looked at.
HWND WINAPI CreateDialogParamA(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc, LPARAM init);
INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR name, HWND parent, DLGPROC proc, LPARAM init);

// Window values that may hold an address (GWLP_WNDPROC, GWLP_USERDATA, DWLP_…). LONG_PTR is 32 bits
// wide in these headers, so these take and return the pointer-sized LPARAM.
UINT WINAPI SetTimer(HWND hWnd, UINT id, UINT elapse, TIMERPROC proc);
BOOL WINAPI UpdateWindow(HWND hWnd);
BOOL WINAPI ValidateRect(HWND hWnd, const RECT* rect);
SHORT WINAPI GetAsyncKeyState(INT vk);

LPARAM WINAPI GetWindowLongPtrA(HWND hWnd, INT index);
LPARAM WINAPI SetWindowLongPtrA(HWND hWnd, INT index, LPARAM value);

// libEMF exports its own GetDC, ReleaseDC and GetDesktopWindow for its reference device; callers
// reach this layer's window versions by these names.
HDC WINAPI OstrelGetDC(HWND hWnd);
INT WINAPI OstrelReleaseDC(HWND hWnd, HDC dc);
HWND WINAPI OstrelGetDesktopWindow(void);

#ifdef __cplusplus
}
#endif

#define GetDC OstrelGetDC
#define ReleaseDC OstrelReleaseDC
#define GetDesktopWindow OstrelGetDesktopWindow

// Names without the A, for code written against the generic names.
#ifndef SendMessage
#define SendMessage SendMessageA
#endif
#ifndef PostMessage
#define PostMessage PostMessageA
#endif
#ifndef DefWindowProc
#define DefWindowProc DefWindowProcA
#endif
#ifndef CallWindowProc
#define CallWindowProc CallWindowProcA
#endif
#ifndef SendDlgItemMessage
#define SendDlgItemMessage SendDlgItemMessageA
#endif
#ifndef DefDlgProc
#define DefDlgProc DefDlgProcA
#endif
#ifndef GetMessage
#define GetMessage GetMessageA
#endif
#ifndef PeekMessage
#define PeekMessage PeekMessageA
#endif
#ifndef DispatchMessage
#define DispatchMessage DispatchMessageA
#endif
#ifndef IsDialogMessage
#define IsDialogMessage IsDialogMessageA
#endif
#ifndef RegisterClass
#define RegisterClass RegisterClassA
#endif
#ifndef RegisterClassEx
#define RegisterClassEx RegisterClassExA
#endif
#ifndef GetClassInfo
#define GetClassInfo GetClassInfoA
#endif
#ifndef GetClassInfoEx
#define GetClassInfoEx GetClassInfoExA
#endif
#ifndef SetWindowsHookEx
#define SetWindowsHookEx SetWindowsHookExA
#endif
#ifndef CreateDialogParam
#define CreateDialogParam CreateDialogParamA
#endif
#ifndef DialogBoxParam
#define DialogBoxParam DialogBoxParamA
#endif
#ifndef GetWindowLongPtr
#define GetWindowLongPtr GetWindowLongPtrA
#endif
#ifndef SetWindowLongPtr
#define SetWindowLongPtr SetWindowLongPtrA
#endif
#ifndef GetWindowLong
#define GetWindowLong GetWindowLongA
#endif
#ifndef SetWindowLong
#define SetWindowLong SetWindowLongA
#endif
#ifndef CreateWindowEx
#define CreateWindowEx CreateWindowExA
#endif
#ifndef SetWindowText
#define SetWindowText SetWindowTextA
#endif
#ifndef GetWindowText
#define GetWindowText GetWindowTextA
#endif
#ifndef GetWindowTextLength
#define GetWindowTextLength GetWindowTextLengthA
#endif
#ifndef GetClassName
#define GetClassName GetClassNameA
#endif
#ifndef SetDlgItemText
#define SetDlgItemText SetDlgItemTextA
#endif
#ifndef GetDlgItemText
#define GetDlgItemText GetDlgItemTextA
#endif
#ifndef AppendMenu
#define AppendMenu AppendMenuA
#endif
#ifndef InsertMenu
#define InsertMenu InsertMenuA
#endif
#ifndef ModifyMenu
#define ModifyMenu ModifyMenuA
#endif
#ifndef GetMenuString
#define GetMenuString GetMenuStringA
#endif
#ifndef GetMenuItemInfo
#define GetMenuItemInfo GetMenuItemInfoA
#endif
#ifndef SetMenuItemInfo
#define SetMenuItemInfo SetMenuItemInfoA
#endif
#ifndef InsertMenuItem
#define InsertMenuItem InsertMenuItemA
#endif
#ifndef LoadCursor
#define LoadCursor LoadCursorA
#endif
#ifndef LoadIcon
#define LoadIcon LoadIconA
#endif
#ifndef SetProp
#define SetProp SetPropA
#endif
#ifndef GetProp
#define GetProp GetPropA
#endif
#ifndef RemoveProp
#define RemoveProp RemovePropA
#endif
#ifndef SystemParametersInfo
#define SystemParametersInfo SystemParametersInfoA
#endif
#ifndef UnregisterClass
#define UnregisterClass UnregisterClassA
#endif
#ifndef FindWindow
#define FindWindow FindWindowA
#endif
#ifndef MessageBox
#define MessageBox MessageBoxA
#endif

#ifdef __cplusplus

#include <functional>
#include <string>
#include <vector>

// ---- Dialog templates ------------------------------------------------------------------------------
// What a dialog resource holds, declared in code: the dialog's style, caption, font and client size
// and its controls in tab order, sizes in dialog units.
struct DialogItemTemplate
{
  const char* className; // "BUTTON", "EDIT", "STATIC", "COMBOBOX", "LISTBOX", "SCROLLBAR", a registered class
  const char* text;
  int id;
  DWORD style; // WS_CHILD is added, and WS_VISIBLE unless the control starts hidden
  int x, y, cx, cy;
  DWORD exStyle = 0;
  bool hidden = false;
};

struct DialogTemplate
{
  UINT id = 0;
  DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  const char* caption = "";
  int cx = 0, cy = 0; // client size in dialog units
  const char* fontFace = "MS Shell Dlg";
  int pointSize = 8;
  std::vector<DialogItemTemplate> items;
  int x = 0, y = 0;
  DWORD exStyle = 0;
};

// Registers (or replaces) the template of a dialog id; templates are process-wide.
void RegisterDialogTemplate(const DialogTemplate& dialogTemplate);
// The template of a dialog id, or null.
const DialogTemplate* FindDialogTemplate(UINT id);
// Builds a dialog window from a template (the dialog manager's creation, without WM_INITDIALOG
// when proc is null). Returns 0 when a control's class is unknown (with a line in the message log).
HWND CreateDialogFromTemplate(const DialogTemplate& dialogTemplate, HWND parent, DLGPROC proc, LPARAM init);
// True once EndDialog was called for the dialog; its result.
bool IsDialogEnded(HWND hDlg, INT_PTR* result = nullptr);
// Pixels of a size in the dialog units of a font (what MapDialogRect does for a dialog of it).
SIZE DialogBaseUnitsOf(const char* fontFace, int pointSize);

// A test's stand-in for the user in front of a modal dialog. It is called once the dialog is
// initialised and the messages posted so far are handled; it may work the controls and end the
// dialog. When it did not end the dialog, the dialog ends with the value it returns. Without an
// answerer a modal dialog ends as Cancel (IDCANCEL) and says so in the message log.
using DialogAnswerer = std::function<INT_PTR(HWND hDlg)>;
DialogAnswerer SetDialogAnswerer(DialogAnswerer answerer);
// Runs the answer of a modal dialog (the answerer, else Cancel); returns the dialog's result.
INT_PTR AnswerModalDialog(HWND hDlg);

// ---- Input of a user who is not there ---------------------------------------------------------------
// The modifier keys a simulated key press holds down; GetKeyState reports them.
void SetSimulatedKeyState(int virtualKey, bool down);
// The cursor position GetCursorPos reports (screen coordinates).
void SetSimulatedCursorPos(POINT screenPoint);

// A pop-up menu shown while no user is there returns what this chooser says (0: dismissed). It sees
// the menu and its owner. An empty function removes it. Returns the one it replaces.
using PopupMenuChooser = std::function<UINT(HMENU menu, HWND owner)>;
PopupMenuChooser SetPopupMenuChooser(PopupMenuChooser chooser);
// The command id of the item reached by a path of item texts separated by '\' (sub-menus on the
// way), 0 when there is none; and the texts of a menu's items (sub-menus as "text\…" lines).
UINT FindMenuCommand(HMENU menu, const char* path);
std::vector<std::string> ListMenuItems(HMENU menu);
// The menu last shown by TrackPopupMenu, as ListMenuItems gives it.
std::vector<std::string> LastPopupMenuItems();

// The user picks an item from the open list of a combo box (opening it first): the selection
// changes, the text follows, and the parent gets CBN_SELCHANGE, CBN_CLOSEUP and CBN_SELENDOK.
// False for a disabled combo box or an index outside the list.
bool ChooseComboItem(HWND combo, int index);
// The text of the layer's clipboard (what edit controls cut, copy and paste).
void SetClipboardText(const std::string& text);
std::string GetClipboardText();

// ---- Timers ------------------------------------------------------------------------------------------
// Sends WM_TIMER for a timer that is set (or calls its procedure); false when it is not set.
bool FireTimer(HWND hWnd, UINT_PTR id);
// The interval of a timer that is set, 0 when it is not.
UINT TimerInterval(HWND hWnd, UINT_PTR id);

// ---- Painting ----------------------------------------------------------------------------------------
// Paints a window and its visible children into a device context (WM_PAINT with BeginPaint handing
// out that context, each child offset to its place), as the screen would show them.
BOOL PaintWindowInto(HWND hWnd, HDC dc);
// Saves what a window paints as an enhanced metafile; FALSE when the file cannot be written.
BOOL SaveWindowAsMetafile(HWND hWnd, const char* path);
// Paints every visible window that has an update region (WM_PAINT); the message loop does this when
// no message is posted.
void PaintInvalidWindows();

// ---- Accelerator tables ---------------------------------------------------------------------------
// Tables of key to command registered in code under a resource id, loaded by that id. The layer's
// TranslateAccelerator (libEMF declares one with 32-bit message parameters, renamed away) sends
// WM_COMMAND with the command in the low word and 1 in the high word to the window, for a
// WM_KEYDOWN or WM_SYSKEYDOWN whose virtual key and Shift, Ctrl and Alt match an entry exactly.
extern "C" {
HACCEL WINAPI CreateAcceleratorTableA(LPACCEL entries, INT count);
BOOL WINAPI DestroyAcceleratorTable(HACCEL table);
INT WINAPI TranslateAcceleratorA(HWND hWnd, HACCEL table, LPMSG msg);
}
#ifndef TranslateAccelerator
#define TranslateAccelerator TranslateAcceleratorA
#endif
#ifndef CreateAcceleratorTable
#define CreateAcceleratorTable CreateAcceleratorTableA
#endif
// Registers (or replaces) the table of a resource id; LoadAccelerators(instance, MAKEINTRESOURCE(id))
// gives it, 0 for an id without a table.
void RegisterAcceleratorResource(UINT id, const std::vector<ACCEL>& entries);

// ---- Queries for tests ---------------------------------------------------------------------------------
// The number of windows that exist.
int CountWindows();
// The text of a rich edit control as RTF, as EM_STREAMOUT writes it (empty for another window).
std::string GetRichEditRtf(HWND hWnd);
// The text a tool tip shows for a tool (asking its owner with TTN_GETDISPINFO where the text is a
// callback); empty when there is no such tool.
std::string GetToolTipText(HWND hTip, HWND toolOwner, UINT_PTR toolId);

#endif
