// The common-control part of the Windows API subset: colour and notification codes, and the
// tool-tip control of this layer (class "tooltips_class32").
#pragma once

#include <windows.h>

#include <cstdint>

#ifndef CLR_NONE
// The top byte is set in both special values, while an RGB colour leaves it zero, so neither can
// equal a real colour.
#define CLR_NONE 0xFFFFFFFFL
#endif
#ifndef CLR_DEFAULT
#define CLR_DEFAULT 0xFF000000L
#endif

// Notification codes of WM_NOTIFY (NMHDR::code).
#define NM_FIRST (0U - 0U)
// The codes count down from unsigned zero and wrap: NM_CLICK is 0xFFFFFFFE and TTN_FIRST is
// 0xFFFFFDF8. Compare them as UINT; widened to a signed 64-bit type they are large positive
// numbers, not -2 or -520.
#define NM_OUTOFMEMORY (NM_FIRST - 1)
#define NM_CLICK (NM_FIRST - 2)
#define NM_DBLCLK (NM_FIRST - 3)
#define NM_RETURN (NM_FIRST - 4)
#define NM_RCLICK (NM_FIRST - 5)
#define NM_RDBLCLK (NM_FIRST - 6)
#define NM_SETFOCUS (NM_FIRST - 7)
#define NM_KILLFOCUS (NM_FIRST - 8)
#define NM_CUSTOMDRAW (NM_FIRST - 12)
#define LVN_FIRST (0U - 100U)
#define TTN_FIRST (0U - 520U)
#define TCN_FIRST (0U - 550U)

// Tool tips.
#define TOOLTIPS_CLASSA "tooltips_class32"
// Names without a suffix stand for the narrow (A) form unconditionally; no UNICODE switch chooses
// here.
#define TOOLTIPS_CLASS TOOLTIPS_CLASSA
#define TTS_ALWAYSTIP 0x01
#define TTS_NOPREFIX 0x02
#define TTS_BALLOON 0x40

// Changes what TOOLINFOA::uId means: a window handle cast to an integer instead of a number chosen
// by the owner.
#define TTF_IDISHWND 0x0001
#define TTF_CENTERTIP 0x0002
#define TTF_RTLREADING 0x0004
#define TTF_SUBCLASS 0x0010
#define TTF_TRACK 0x0020
#define TTF_ABSOLUTE 0x0080
#define TTF_TRANSPARENT 0x0100
#define TTF_DI_SETITEM 0x8000

// These select which delay TTM_SETDELAYTIME changes and go in its wParam; the time in milliseconds
// goes in lParam.
#define TTDT_AUTOMATIC 0
#define TTDT_RESHOW 1
#define TTDT_AUTOPOP 2
#define TTDT_INITIAL 3

// A marker, not an address: all bits are set at pointer width. Compare lpszText with it before
// reading any text, since dereferencing it would fault.
#define LPSTR_TEXTCALLBACKA ((LPSTR)(std::intptr_t)-1)
#define LPSTR_TEXTCALLBACK LPSTR_TEXTCALLBACKA

// Numbers from WM_USER up have a meaning per window class only. TTM_ACTIVATE and TB_ENABLEBUTTON
// are both WM_USER + 1, so the receiving window decides which one is meant.
#define TTM_ACTIVATE (WM_USER + 1)
#define TTM_SETDELAYTIME (WM_USER + 3)
#define TTM_ADDTOOLA (WM_USER + 4)
#define TTM_DELTOOLA (WM_USER + 5)
#define TTM_NEWTOOLRECTA (WM_USER + 6)
#define TTM_RELAYEVENT (WM_USER + 7)
#define TTM_GETTOOLINFOA (WM_USER + 8)
#define TTM_SETTOOLINFOA (WM_USER + 9)
#define TTM_HITTESTA (WM_USER + 10)
#define TTM_GETTEXTA (WM_USER + 11)
#define TTM_UPDATETIPTEXTA (WM_USER + 12)
#define TTM_GETTOOLCOUNT (WM_USER + 13)
#define TTM_ENUMTOOLSA (WM_USER + 14)
#define TTM_GETCURRENTTOOLA (WM_USER + 15)
#define TTM_WINDOWFROMPOINT (WM_USER + 16)
#define TTM_TRACKACTIVATE (WM_USER + 17)
#define TTM_TRACKPOSITION (WM_USER + 18)
#define TTM_SETTIPBKCOLOR (WM_USER + 19)
#define TTM_SETTIPTEXTCOLOR (WM_USER + 20)
#define TTM_GETDELAYTIME (WM_USER + 21)
#define TTM_SETMAXTIPWIDTH (WM_USER + 24)
#define TTM_GETMAXTIPWIDTH (WM_USER + 25)
#define TTM_POP (WM_USER + 28)
#define TTM_UPDATE (WM_USER + 29)
#define TTM_ADDTOOL TTM_ADDTOOLA
#define TTM_DELTOOL TTM_DELTOOLA
#define TTM_NEWTOOLRECT TTM_NEWTOOLRECTA
#define TTM_GETTOOLINFO TTM_GETTOOLINFOA
#define TTM_SETTOOLINFO TTM_SETTOOLINFOA
#define TTM_GETTEXT TTM_GETTEXTA
#define TTM_UPDATETIPTEXT TTM_UPDATETIPTEXTA

#define TTN_GETDISPINFOA (TTN_FIRST - 0)
#define TTN_SHOW (TTN_FIRST - 1)
#define TTN_POP (TTN_FIRST - 2)
#define TTN_NEEDTEXTA TTN_GETDISPINFOA
#define TTN_GETDISPINFO TTN_GETDISPINFOA
#define TTN_NEEDTEXT TTN_NEEDTEXTA

// hwnd and uId together identify a tool, so later messages about it must carry the same pair, and
// the same id may be used under different owners.
typedef struct tagTOOLINFOA
{
  // The sender sets this to the size of the structure before sending it.
  UINT cbSize;
  UINT uFlags;
  HWND hwnd;     // the window that owns the tool and gets its notifications
  UINT_PTR uId;  // the tool's id, or its window with TTF_IDISHWND
  // In client coordinates of hwnd; it has no role when TTF_IDISHWND makes a whole window the tool.
  RECT rect;
  HINSTANCE hinst;
  LPSTR lpszText; // the text, or LPSTR_TEXTCALLBACK
  LPARAM lParam;
  void* lpReserved;
} TTTOOLINFOA, *LPTTTOOLINFOA, TOOLINFOA, *LPTOOLINFOA, TOOLINFO, *LPTOOLINFO;

typedef struct tagTTHITTESTINFOA
{
  HWND hwnd;
  POINT pt;
  TOOLINFOA ti;
} TTHITTESTINFOA, *LPTTHITTESTINFOA;

// hdr comes first, so the NMHDR pointer that arrives with WM_NOTIFY can be cast to this type once
// the code has been checked. The handler answers by filling szText or by pointing lpszText at a
// text of its own, which must outlive the handler's return.
typedef struct tagNMTTDISPINFOA
{
  NMHDR hdr; // idFrom: the tool's id (its window with TTF_IDISHWND)
  LPSTR lpszText;
  // Room for 79 characters and the ending zero; longer texts have to go through lpszText.
  char szText[80];
  HINSTANCE hinst;
  UINT uFlags;
  LPARAM lParam;
} NMTTDISPINFOA, *LPNMTTDISPINFOA, NMTTDISPINFO, *LPNMTTDISPINFO, TOOLTIPTEXTA, *LPTOOLTIPTEXTA;

typedef struct tagINITCOMMONCONTROLSEX
{
  DWORD dwSize;
  DWORD dwICC;
} INITCOMMONCONTROLSEX, *LPINITCOMMONCONTROLSEX;
#define ICC_WIN95_CLASSES 0x000000FF
#define ICC_STANDARD_CLASSES 0x00004000

#ifdef __cplusplus
extern "C" {
#endif
// The controls of this layer exist from the start; these only answer success.
void WINAPI InitCommonControls(void);
BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* icc);
#ifdef __cplusplus
}
#endif

// ---- Image lists: the controls keep the handle they are given ----------------------------------------
struct _IMAGELIST;
// Points to a type that is only declared, so code using this header can pass the handle on but not
// look inside, and the compiler rejects mixing it with HTREEITEM.
typedef struct _IMAGELIST* HIMAGELIST;
#define ILC_MASK 0x0001
#define ILC_COLOR32 0x0020

// ---- Tree view ("SysTreeView32") ---------------------------------------------------------------------
#define WC_TREEVIEWA "SysTreeView32"
#define WC_TREEVIEW WC_TREEVIEWA

#define TVS_HASBUTTONS 0x0001
#define TVS_HASLINES 0x0002
#define TVS_LINESATROOT 0x0004
#define TVS_SHOWSELALWAYS 0x0020

struct _TREEITEM;
typedef struct _TREEITEM* HTREEITEM;
// Markers in place of real items. The negative number is sign-extended to pointer width, so in 64
// bits TVI_ROOT is 0xFFFFFFFFFFFF0000 and the next three end in 0001, 0002 and 0003. TVI_ROOT
// serves as a parent, the others as hInsertAfter.
#define TVI_ROOT ((HTREEITEM)(ULONG_PTR)-0x10000)
#define TVI_FIRST ((HTREEITEM)(ULONG_PTR)-0x0FFFF)
#define TVI_LAST ((HTREEITEM)(ULONG_PTR)-0x0FFFE)
#define TVI_SORT ((HTREEITEM)(ULONG_PTR)-0x0FFFD)

// Bits of TVITEMA::mask, naming the fields that take part in a call; a field whose bit is missing
// is not to be relied on.
#define TVIF_TEXT 0x0001
#define TVIF_IMAGE 0x0002
#define TVIF_PARAM 0x0004
#define TVIF_STATE 0x0008
#define TVIF_HANDLE 0x0010
#define TVIF_SELECTEDIMAGE 0x0020
#define TVIF_CHILDREN 0x0040

#define TVIS_SELECTED 0x0002
#define TVIS_BOLD 0x0010
#define TVIS_EXPANDED 0x0020

#define TVE_COLLAPSE 0x0001
#define TVE_EXPAND 0x0002
// Equals TVE_COLLAPSE | TVE_EXPAND, so compare the whole value; testing the expand bit alone would
// also match a toggle.
#define TVE_TOGGLE 0x0003

#define TVGN_ROOT 0x0000
#define TVGN_NEXT 0x0001
#define TVGN_PREVIOUS 0x0002
#define TVGN_PARENT 0x0003
#define TVGN_CHILD 0x0004
#define TVGN_FIRSTVISIBLE 0x0005
#define TVGN_CARET 0x0009

#define TVSIL_NORMAL 0
#define TVSIL_STATE 2

// Tree messages start 0x100 above the list view's. The highest list message defined here is
// 0x1037, so the two sets do not overlap.
#define TV_FIRST 0x1100
#define TVM_INSERTITEMA (TV_FIRST + 0)
#define TVM_DELETEITEM (TV_FIRST + 1)
#define TVM_EXPAND (TV_FIRST + 2)
#define TVM_GETCOUNT (TV_FIRST + 5)
#define TVM_SETIMAGELIST (TV_FIRST + 9)
#define TVM_GETNEXTITEM (TV_FIRST + 10)
#define TVM_SELECTITEM (TV_FIRST + 11)
#define TVM_GETITEMA (TV_FIRST + 12)
#define TVM_SETITEMA (TV_FIRST + 13)
#define TVM_ENSUREVISIBLE (TV_FIRST + 20)
#define TVM_INSERTITEM TVM_INSERTITEMA
#define TVM_GETITEM TVM_GETITEMA
#define TVM_SETITEM TVM_SETITEMA

#define TVN_FIRST (0U - 400U)
#define TVN_SELCHANGEDA (TVN_FIRST - 2)
#define TVN_SELCHANGED TVN_SELCHANGEDA

#define TVC_UNKNOWN 0x0000
#define TVC_BYMOUSE 0x0001

typedef struct tagTVITEMA
{
  UINT mask;
  HTREEITEM hItem;
  UINT state;
  // Selects the bits of state that count. To make an item bold and leave its selection alone, set
  // both state and stateMask to TVIS_BOLD (0x0010).
  UINT stateMask;
  LPSTR pszText;
  // Size of the caller's buffer at pszText, ending zero included, when text is fetched; when text
  // is set, pszText is read up to its zero.
  int cchTextMax;
  int iImage;
  int iSelectedImage;
  int cChildren;
  LPARAM lParam;
} TVITEMA, *LPTVITEMA, TVITEM, *LPTVITEM;

typedef struct tagTVINSERTSTRUCTA
{
  HTREEITEM hParent;
  HTREEITEM hInsertAfter;
  TVITEMA item;
} TVINSERTSTRUCTA, *LPTVINSERTSTRUCTA, TVINSERTSTRUCT, *LPTVINSERTSTRUCT;

typedef struct tagNMTREEVIEWA
{
  NMHDR hdr;
  UINT action;
  TVITEMA itemOld;
  TVITEMA itemNew;
  POINT ptDrag;
} NMTREEVIEWA, *LPNMTREEVIEWA, NMTREEVIEW, *LPNMTREEVIEW;

// ---- List view ("SysListView32") in report mode ------------------------------------------------------
#define WC_LISTVIEWA "SysListView32"
#define WC_LISTVIEW WC_LISTVIEWA

#define LVS_REPORT 0x0001
#define LVS_SINGLESEL 0x0004
#define LVS_SHOWSELALWAYS 0x0008

#define LVS_EX_FULLROWSELECT 0x00000020

#define LVSIL_NORMAL 0
#define LVSIL_SMALL 1

// Column masks are numbered differently from item masks: LVCF_TEXT is 0x0004, which in an LVITEMA
// mask means LVIF_PARAM.
#define LVCF_FMT 0x0001
#define LVCF_WIDTH 0x0002
#define LVCF_TEXT 0x0004
#define LVCF_SUBITEM 0x0008
#define LVCFMT_LEFT 0x0000

#define LVIF_TEXT 0x0001
#define LVIF_IMAGE 0x0002
#define LVIF_PARAM 0x0004
#define LVIF_STATE 0x0008

#define LVIS_FOCUSED 0x0001
#define LVIS_SELECTED 0x0002

// Filters for LVM_GETNEXTITEM. The search begins after the index given, so a walk over the
// selected rows starts with -1, passes each answer back in and ends when -1 is returned.
#define LVNI_ALL 0x0000
#define LVNI_FOCUSED 0x0001
#define LVNI_SELECTED 0x0002

#define LVM_FIRST 0x1000
#define LVM_SETIMAGELIST (LVM_FIRST + 3)
#define LVM_GETITEMCOUNT (LVM_FIRST + 4)
#define LVM_GETITEMA (LVM_FIRST + 5)
#define LVM_SETITEMA (LVM_FIRST + 6)
#define LVM_INSERTITEMA (LVM_FIRST + 7)
#define LVM_DELETEITEM (LVM_FIRST + 8)
#define LVM_DELETEALLITEMS (LVM_FIRST + 9)
#define LVM_GETNEXTITEM (LVM_FIRST + 12)
#define LVM_ENSUREVISIBLE (LVM_FIRST + 19)
#define LVM_GETCOLUMNWIDTH (LVM_FIRST + 29)
#define LVM_SETCOLUMNWIDTH (LVM_FIRST + 30)
#define LVM_SETITEMSTATE (LVM_FIRST + 43)
#define LVM_GETITEMSTATE (LVM_FIRST + 44)
#define LVM_GETITEMTEXTA (LVM_FIRST + 45)
#define LVM_GETSELECTEDCOUNT (LVM_FIRST + 50)
// wParam is a mask of the style bits to change and lParam holds their values; a zero mask replaces
// all of them.
#define LVM_SETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 54)
#define LVM_GETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 55)
#define LVM_INSERTCOLUMNA (LVM_FIRST + 27)
#define LVM_GETITEM LVM_GETITEMA
#define LVM_SETITEM LVM_SETITEMA
#define LVM_INSERTITEM LVM_INSERTITEMA
#define LVM_INSERTCOLUMN LVM_INSERTCOLUMNA
#define LVM_GETITEMTEXT LVM_GETITEMTEXTA

#define LVN_ITEMCHANGED (LVN_FIRST - 1)

typedef struct tagLVCOLUMNA
{
  UINT mask;
  int fmt;
  int cx;
  LPSTR pszText;
  int cchTextMax;
  int iSubItem;
} LVCOLUMNA, *LPLVCOLUMNA, LVCOLUMN, *LPLVCOLUMN;

typedef struct tagLVITEMA
{
  UINT mask;
  int iItem;
  // Column 0 is the item itself; further columns count from 1.
  int iSubItem;
  UINT state;
  UINT stateMask;
  LPSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
} LVITEMA, *LPLVITEMA, LVITEM, *LPLVITEM;

typedef struct tagNMLISTVIEW
{
  NMHDR hdr;
  int iItem;
  int iSubItem;
  // Compare with uOldState to find what changed: a row has just become selected when LVIS_SELECTED
  // is set here and clear there.
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
} NMLISTVIEW, *LPNMLISTVIEW;

// ---- Toolbars (the framework's CToolBar answers these messages) -----------------------------------
#define TOOLBARCLASSNAMEA "ToolbarWindow32"
// Zero, so a plain button cannot be found with a bit test; it is one without TBSTYLE_SEP and
// TBSTYLE_CHECK.
#define TBSTYLE_BUTTON 0x0000
#define TBSTYLE_SEP 0x0001
#define TBSTYLE_CHECK 0x0002
#define TBSTYLE_TOOLTIPS 0x0100
#define TBSTYLE_FLAT 0x0800
#define TBSTATE_CHECKED 0x01
#define TBSTATE_ENABLED 0x04
#define TB_ENABLEBUTTON (WM_USER + 1)
#define TB_CHECKBUTTON (WM_USER + 2)
#define TB_ISBUTTONENABLED (WM_USER + 9)
#define TB_ISBUTTONCHECKED (WM_USER + 10)
#define TB_GETITEMRECT (WM_USER + 29)
#define TB_BUTTONCOUNT (WM_USER + 24)
// Turns a command id into a button's position. TB_GETITEMRECT expects the position, while
// TB_ENABLEBUTTON and TB_CHECKBUTTON take the command id.
#define TB_COMMANDTOINDEX (WM_USER + 25)

// The wide form of the tool-tip text request.
#define TTN_GETDISPINFOW (TTN_FIRST - 10)
#define TTN_NEEDTEXTW TTN_GETDISPINFOW
// Differs from NMTTDISPINFOA in its text types, so hdr.code must be checked before casting:
// TTN_NEEDTEXTW is 0xFFFFFDEE, TTN_NEEDTEXTA is 0xFFFFFDF8.
typedef struct tagNMTTDISPINFOW
{
  NMHDR hdr;
  LPWSTR lpszText;
  WCHAR szText[80];
  HINSTANCE hinst;
  UINT uFlags;
  LPARAM lParam;
} NMTTDISPINFOW, *LPNMTTDISPINFOW, TOOLTIPTEXTW, *LPTOOLTIPTEXTW;
