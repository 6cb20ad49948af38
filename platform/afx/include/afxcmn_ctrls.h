// The tab control, progress bar and up-down (spin) control of the framework, with the window
// classes that stand for the common controls of the same names. Included by afxcmn.h.
#pragma once

#include <commctrl.h>

#include "afxwin.h"

// ---- Tab control ("SysTabControl32") ----------------------------------------------------------------
#ifndef WC_TABCONTROLA
#define WC_TABCONTROLA "SysTabControl32"
// The guard covers the whole block, constants and structures alike. If commctrl.h, included above,
// already defines WC_TABCONTROLA, nothing here is compiled and its definitions are used, so a
// change here has no effect in that case.
#define WC_TABCONTROL WC_TABCONTROLA

#define TCS_TABS 0x0000
#define TCS_MULTILINE 0x0200
#define TCS_FOCUSNEVER 0x8000

// Bits for TCITEMA.mask: they name the members that a get, set or insert message is to use.
#define TCIF_TEXT 0x0001
#define TCIF_IMAGE 0x0002
#define TCIF_RTLREADING 0x0004
#define TCIF_PARAM 0x0008
#define TCIF_STATE 0x0010

#define TCHT_NOWHERE 0x0001
#define TCHT_ONITEMICON 0x0002
#define TCHT_ONITEMLABEL 0x0004
// Both bits together, 0x0006. Test flags with & and not ==, because a hit sets just the icon bit
// or the label bit.
#define TCHT_ONITEM (TCHT_ONITEMICON | TCHT_ONITEMLABEL)

// Messages are numbered from this base, so TCM_INSERTITEMA is 0x1307. Sender and control have to
// agree on the numbers; renumbering one side breaks the other without a compile error.
#define TCM_FIRST 0x1300
#define TCM_GETITEMCOUNT (TCM_FIRST + 4)
#define TCM_GETITEMA (TCM_FIRST + 5)
#define TCM_SETITEMA (TCM_FIRST + 6)
#define TCM_INSERTITEMA (TCM_FIRST + 7)
#define TCM_DELETEITEM (TCM_FIRST + 8)
#define TCM_DELETEALLITEMS (TCM_FIRST + 9)
#define TCM_GETITEMRECT (TCM_FIRST + 10)
#define TCM_GETCURSEL (TCM_FIRST + 11)
#define TCM_SETCURSEL (TCM_FIRST + 12)
#define TCM_HITTEST (TCM_FIRST + 13)
#define TCM_ADJUSTRECT (TCM_FIRST + 40)
#define TCM_GETROWCOUNT (TCM_FIRST + 44)
#define TCM_GETCURFOCUS (TCM_FIRST + 47)
#define TCM_SETCURFOCUS (TCM_FIRST + 48)
// The names without a suffix stand for the byte-string messages, matching the LPSTR text in
// TCITEMA.
#define TCM_GETITEM TCM_GETITEMA
#define TCM_SETITEM TCM_SETITEMA
#define TCM_INSERTITEM TCM_INSERTITEMA

// Notification codes count down from TCN_FIRST. TCN_SELCHANGING comes before the selection moves
// and lets the parent refuse it; TCN_SELCHANGE comes after.
#define TCN_KEYDOWN (TCN_FIRST - 0)
#define TCN_SELCHANGE (TCN_FIRST - 1)
#define TCN_SELCHANGING (TCN_FIRST - 2)

typedef struct tagTCITEMA
{
  UINT mask;
  DWORD dwState;
  // Selects which bits of dwState count; the others are left alone.
  DWORD dwStateMask;
  LPSTR pszText;
  // Matters for reading: the caller points pszText at a buffer and gives its size here, including
  // the closing zero. It is ignored when text is set.
  int cchTextMax;
  int iImage;
  LPARAM lParam;
} TCITEMA, *LPTCITEMA, TCITEM, *LPTCITEM, TC_ITEM;

// The caller fills in pt, in the control's client coordinates, and the control answers in flags
// with TCHT_ bits.
typedef struct tagTCHITTESTINFO
{
  POINT pt;
  UINT flags;
} TCHITTESTINFO, *LPTCHITTESTINFO;
#endif

// ---- Progress bar ("msctls_progress32") ---------------------------------------------------------------
#ifndef PROGRESS_CLASSA
#define PROGRESS_CLASSA "msctls_progress32"
#define PROGRESS_CLASS PROGRESS_CLASSA

#define PBS_SMOOTH 0x01
#define PBS_VERTICAL 0x04

// WM_USER numbers are private to a window class: WM_USER + 2 is a new position here and may mean
// something else to another control, so send these to progress bars only.
#define PBM_SETRANGE (WM_USER + 1)
#define PBM_SETPOS (WM_USER + 2)
#define PBM_DELTAPOS (WM_USER + 3)
#define PBM_SETSTEP (WM_USER + 4)
#define PBM_STEPIT (WM_USER + 5)
#define PBM_SETRANGE32 (WM_USER + 6)
#define PBM_GETRANGE (WM_USER + 7)
#define PBM_GETPOS (WM_USER + 8)

typedef struct
{
  int iLow;
  int iHigh;
} PBRANGE, *PPBRANGE;
#endif

// ---- Up-down control ("msctls_updown32") ----------------------------------------------------------------
#ifndef UPDOWN_CLASSA
#define UPDOWN_CLASSA "msctls_updown32"
#define UPDOWN_CLASS UPDOWN_CLASSA

#define UDS_WRAP 0x0001
#define UDS_SETBUDDYINT 0x0002
#define UDS_ALIGNRIGHT 0x0004
#define UDS_ALIGNLEFT 0x0008
#define UDS_AUTOBUDDY 0x0010
#define UDS_ARROWKEYS 0x0020
#define UDS_HORZ 0x0040
#define UDS_NOTHOUSANDS 0x0080

// The 16-bit messages carry positions from -32767 to 32767; wider ranges need the messages ending
// in 32.
#define UD_MAXVAL 0x7fff
#define UD_MINVAL (-UD_MAXVAL)

#define UDM_SETRANGE (WM_USER + 101)
#define UDM_GETRANGE (WM_USER + 102)
#define UDM_SETPOS (WM_USER + 103)
#define UDM_GETPOS (WM_USER + 104)
#define UDM_SETBUDDY (WM_USER + 105)
#define UDM_GETBUDDY (WM_USER + 106)
#define UDM_SETACCEL (WM_USER + 107)
#define UDM_GETACCEL (WM_USER + 108)
#define UDM_SETBASE (WM_USER + 109)
#define UDM_GETBASE (WM_USER + 110)
#define UDM_SETRANGE32 (WM_USER + 111)
#define UDM_GETRANGE32 (WM_USER + 112)
#define UDM_SETPOS32 (WM_USER + 113)
#define UDM_GETPOS32 (WM_USER + 114)

// Unsigned arithmetic wraps on purpose: 0U - 721U is 4294966575, which fits the unsigned code
// member of NMHDR. UDN_DELTAPOS is one below it.
#define UDN_FIRST (0U - 721U)
#define UDN_DELTAPOS (UDN_FIRST - 1)

typedef struct _NM_UPDOWN
{
  // Has to stay first: the handler gets a pointer to an NMHDR and casts it to NMUPDOWN once the
  // code is known.
  NMHDR hdr;
  int iPos;
  // The change about to be made to iPos. The notification comes before the move, so the parent can
  // alter this value or refuse the step by returning nonzero.
  int iDelta;
} NMUPDOWN, *LPNMUPDOWN;

// One acceleration stage: after an arrow has been held for nSec seconds, the position moves by
// nInc. The stages are given in rising order of nSec.
typedef struct _UDACCEL
{
  UINT nSec;
  UINT nInc;
} UDACCEL, *LPUDACCEL;
#endif

// ---- The framework's classes over them ------------------------------------------------------------------

class CTabCtrl : public CWnd {
  DECLARE_DYNAMIC(CTabCtrl)
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_TABCONTROLA, nullptr, dwStyle, rect, pParentWnd, nID);
  }
  int GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
  // An item with the caption at the position (the control appends it when the position lies beyond
  // the last item); its actual position, -1 on failure.
  LONG InsertItem(int nItem, LPCTSTR lpszItem) {
    // The empty braces zero the other members, and the mask announces the text alone, so the tab
    // gets no image and no lParam. The const_cast is needed because the same structure also serves
    // for reading, where pszText is a buffer to write to.
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPSTR>(lpszItem ? lpszItem : "");
    return InsertItem(nItem, &item);
  }
  LONG InsertItem(int nItem, TCITEMA* pTabCtrlItem) {
    return static_cast<LONG>(SendMessage(TCM_INSERTITEMA, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem)));
  }
  BOOL DeleteItem(int nItem) { return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(nItem))); }
  BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS)); }
  // The caller sets mask, and for text also pszText and cchTextMax, before the call; the method is
  // const but the structure is written to.
  BOOL GetItem(int nItem, TCITEMA* pTabCtrlItem) const {
    return static_cast<BOOL>(SendMessage(TCM_GETITEMA, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem)));
  }
  BOOL SetItem(int nItem, TCITEMA* pTabCtrlItem) {
    return static_cast<BOOL>(SendMessage(TCM_SETITEMA, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(pTabCtrlItem)));
  }
  // Selects a tab without notifying the parent; the previous selection, -1 for none or failure.
  int SetCurSel(int nItem) { return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(nItem))); }
  int GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
  int GetCurFocus() const { return static_cast<int>(SendMessage(TCM_GETCURFOCUS)); }
  void SetCurFocus(int nItem) { SendMessage(TCM_SETCURFOCUS, static_cast<WPARAM>(nItem)); }
  BOOL GetItemRect(int nItem, LPRECT lpRect) const {
    return static_cast<BOOL>(SendMessage(TCM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(lpRect)));
  }
  // bLarger: the window rectangle of a display area; else the display area of a window rectangle.
  void AdjustRect(BOOL bLarger, LPRECT lpRect) { SendMessage(TCM_ADJUSTRECT, bLarger, reinterpret_cast<LPARAM>(lpRect)); }
  // Returns the index of the tab at the point, or -1 when there is none.
  int HitTest(TCHITTESTINFO* pHitTestInfo) const {
    return static_cast<int>(SendMessage(TCM_HITTEST, 0, reinterpret_cast<LPARAM>(pHitTestInfo)));
  }
  int GetRowCount() const { return static_cast<int>(SendMessage(TCM_GETROWCOUNT)); }
};

class CProgressCtrl : public CWnd {
  DECLARE_DYNAMIC(CProgressCtrl)
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(PROGRESS_CLASSA, nullptr, dwStyle, rect, pParentWnd, nID);
  }
  void SetRange(short nLower, short nUpper) {
    // The limits share one lParam, lower in the low word and upper in the high word: 0 and 100
    // become 0x00640000. The casts to WORD keep the bits of a negative limit, so -1 travels as
    // 0xFFFF.
    SendMessage(PBM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(nLower), static_cast<WORD>(nUpper)));
  }
  // Each limit has a parameter to itself here, so the full int range gets through.
  void SetRange32(int nLower, int nUpper) { SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper); }
  void GetRange(int& nLower, int& nUpper) const {
    // The message result cannot carry two limits, so the control fills this structure; the zeros
    // are what the caller gets if it does not.
    PBRANGE range{0, 0};
    SendMessage(PBM_GETRANGE, 0, reinterpret_cast<LPARAM>(&range));
    nLower = range.iLow;
    nUpper = range.iHigh;
  }
  // Each of these returns the previous position.
  int SetPos(int nPos) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(nPos))); }
  // Moves by the amount given, while StepIt moves by the step last set with SetStep.
  int OffsetPos(int nPos) { return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(nPos))); }
  int StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }
  int GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
  // Returns the previous step.
  int SetStep(int nStep) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(nStep))); }
};

class CSpinButtonCtrl : public CWnd {
  DECLARE_DYNAMIC(CSpinButtonCtrl)
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(UPDOWN_CLASSA, nullptr, dwStyle, rect, pParentWnd, nID);
  }
  void SetRange(short nLower, short nUpper) {
    // The words are the other way round from the progress bar: upper limit low, lower limit high,
    // so 0 and 100 give 0x00000064. Swapping them reverses the range. An upper limit below the
    // lower one is allowed and turns the direction of the arrows round.
    SendMessage(UDM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(nUpper), static_cast<WORD>(nLower)));
  }
  void SetRange32(int nLower, int nUpper) { SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper); }
  void GetRange32(int& nLower, int& nUpper) const {
    // Both parameters carry addresses and the control writes straight into the caller's variables;
    // nothing is preset, so they keep their old values if it does not answer.
    SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLower), reinterpret_cast<LPARAM>(&nUpper));
  }
  // Uses the 32-bit message, so positions beyond 16 bits survive and SetPos32 can simply forward
  // to it. Returns the previous position.
  int SetPos(int nPos) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, nPos)); }
  int GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS32)); }
  int SetPos32(int nPos) { return SetPos(nPos); }
  int GetPos32() const { return GetPos(); }
  // Returns the previous buddy, not the new one.
  CWnd* SetBuddy(CWnd* pWndBuddy) {
    return CWnd::FromHandle(static_cast<HWND>(SendMessage(UDM_SETBUDDY, static_cast<WPARAM>(HwndOf(pWndBuddy)))));
  }
  CWnd* GetBuddy() const { return CWnd::FromHandle(static_cast<HWND>(SendMessage(UDM_GETBUDDY))); }
  // The base is 10 or 16 and governs how the number is shown in the buddy; the result is the
  // previous base.
  int SetBase(int nBase) { return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(nBase))); }
  UINT GetBase() const { return static_cast<UINT>(SendMessage(UDM_GETBASE)); }
};
