// The common controls of the framework: the tool-tip control and the rich edit control, over the
// controls of the win layer.
#pragma once

#include <commctrl.h>
#include <richedit.h>
#include <richole.h>

#include "afxwin.h"

// Each tool is known by a pair, its window and its id. The pWnd and nIDTool given to AddTool
// therefore have to be given again to change, read or delete that tool; a tool added with nIDTool
// left at 0 is reached by leaving it at 0 again.
class CToolTipCtrl : public CWnd {
  DECLARE_DYNAMIC(CToolTipCtrl)
 public:
  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);
  // A tool for a window (its id is the window unless nIDTool is given with a rectangle); the text
  // LPSTR_TEXTCALLBACK asks the parent with TTN_NEEDTEXT.
  BOOL AddTool(CWnd* pWnd, LPCTSTR lpszText = LPSTR_TEXTCALLBACK, LPCRECT lpRectTool = nullptr, UINT_PTR nIDTool = 0);
  void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
  void UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
  void SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, LPCRECT lpRect);
  void GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
  BOOL GetToolInfo(TOOLINFO& toolInfo, CWnd* pWnd, UINT_PTR nIDTool = 0) const;
  int GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }
  void Activate(BOOL bActivate) { SendMessage(TTM_ACTIVATE, bActivate); }
  // The message goes by pointer and SendMessage returns after it has been handled, so a message
  // structure on the caller's stack is enough.
  void RelayEvent(LPMSG lpMsg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(lpMsg)); }
  int SetMaxTipWidth(int iWidth) { return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, iWidth)); }
  // TTDT_AUTOMATIC asks the control to work out its initial, reshow and display times from this
  // one number, so a call replaces delays set one by one before it.
  void SetDelayTime(UINT nDelay) { SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, static_cast<LPARAM>(nDelay)); }
  // In spite of its name, dwDuration selects which delay is set (a TTDT_ value) and iTime is the
  // time in milliseconds. The time travels in the low word, so it has to fit 16 bits: 70000 would
  // arrive as 4464.
  void SetDelayTime(DWORD dwDuration, int iTime) { SendMessage(TTM_SETDELAYTIME, dwDuration, MAKELPARAM(iTime, 0)); }
  int GetDelayTime(DWORD dwDuration) const { return static_cast<int>(SendMessage(TTM_GETDELAYTIME, dwDuration)); }
  void SetTipBkColor(COLORREF clr) { SendMessage(TTM_SETTIPBKCOLOR, clr); }
  void SetTipTextColor(COLORREF clr) { SendMessage(TTM_SETTIPTEXTCOLOR, clr); }
  void Pop() { SendMessage(TTM_POP); }
  void Update() { SendMessage(TTM_UPDATE); }

 private:
  void FillInTool(TOOLINFO& ti, CWnd* pWnd, UINT_PTR nIDTool) const;
};

// The class adds no data of its own: text, selection, formats and undo steps live in the control's
// window, and most methods turn their arguments into one message and cast its result back. They
// therefore need a window made by Create first.
class CRichEditCtrl : public CWnd {
  DECLARE_DYNAMIC(CRichEditCtrl)
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(RICHEDIT_CLASSA, nullptr, dwStyle, rect, pParentWnd, nID);
  }
  // The control pulls the text through the callback in es while this call runs, so es and whatever
  // its cookie points to need to live just until it returns. A callback error comes back in
  // es.dwError, which is why es is not const; check it as well as the result.
  long StreamIn(int nFormat, EDITSTREAM& es) {
    return static_cast<long>(SendMessage(EM_STREAMIN, static_cast<WPARAM>(nFormat), reinterpret_cast<LPARAM>(&es)));
  }
  // The reverse of StreamIn: the callback in es receives the text piece by piece, and es.dwError
  // again holds its error.
  long StreamOut(int nFormat, EDITSTREAM& es) {
    return static_cast<long>(SendMessage(EM_STREAMOUT, static_cast<WPARAM>(nFormat), reinterpret_cast<LPARAM>(&es)));
  }
  // A nonzero bSysColor selects the system's window colour and cr is then ignored. The result is
  // the previous colour.
  COLORREF SetBackgroundColor(BOOL bSysColor, COLORREF cr) {
    return static_cast<COLORREF>(SendMessage(EM_SETBKGNDCOLOR, bSysColor, cr));
  }
  BOOL SetReadOnly(BOOL bReadOnly = TRUE) { return static_cast<BOOL>(SendMessage(EM_SETREADONLY, bReadOnly)); }
  // The mask is replaced, not added to, and a notification whose bit is missing is not sent to the
  // parent. To add one, pass GetEventMask() | ENM_CHANGE; the result is the old mask, handy for
  // switching notifications off and restoring them later.
  DWORD SetEventMask(DWORD dwEventMask) { return static_cast<DWORD>(SendMessage(EM_SETEVENTMASK, 0, dwEventMask)); }
  DWORD GetEventMask() const { return static_cast<DWORD>(SendMessage(EM_GETEVENTMASK)); }
  // Zero asks for the control's default limit, not for an empty text.
  void LimitText(long nChars = 0) { SendMessage(EM_EXLIMITTEXT, 0, nChars); }
  void SetSel(long nStartChar, long nEndChar) {
    // The casts keep the braces free of a narrowing conversion where long is wider than LONG. The
    // range 0, -1 selects the whole text.
    CHARRANGE cr{static_cast<LONG>(nStartChar), static_cast<LONG>(nEndChar)};
    SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&cr));
  }
  void SetSel(CHARRANGE& cr) { SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&cr)); }
  void GetSel(CHARRANGE& cr) const { SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&cr)); }
  void GetSel(long& nStartChar, long& nEndChar) const {
    // Starting from 0, 0 gives the caller defined values even if the control writes nothing. Equal
    // ends mean a caret without a selection.
    CHARRANGE cr{0, 0};
    GetSel(cr);
    nStartChar = cr.cpMin;
    nEndChar = cr.cpMax;
  }
  // With an empty selection the text is inserted at the caret. By default the replacement cannot
  // be undone; pass TRUE for edits the user should be able to take back.
  void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE) {
    SendMessage(EM_REPLACESEL, bCanUndo, reinterpret_cast<LPARAM>(lpszNewText));
  }
  long GetTextLength() const { return GetWindowTextLength(); }
  int GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
  BOOL CanUndo() const { return static_cast<BOOL>(SendMessage(EM_CANUNDO)); }
  BOOL Undo() { return static_cast<BOOL>(SendMessage(EM_UNDO)); }
  void Clear() { SendMessage(WM_CLEAR); }
  void Copy() { SendMessage(WM_COPY); }
  void Cut() { SendMessage(WM_CUT); }
  void Paste() { SendMessage(WM_PASTE); }
  BOOL GetModify() const { return static_cast<BOOL>(SendMessage(EM_GETMODIFY)); }
  void SetModify(BOOL bModified = TRUE) { SendMessage(EM_SETMODIFY, bModified); }
  BOOL CanRedo() const { return static_cast<BOOL>(SendMessage(EM_CANREDO)); }
  BOOL Redo() { return static_cast<BOOL>(SendMessage(EM_REDO)); }

  // formats of the selection and the default (SCF_DEFAULT)
  DWORD GetSelectionCharFormat(CHARFORMAT2& cf) const {
    // The size tells the control which version of the structure it was given, so it has to be set
    // before the message; callers need not do it. On return cf.dwMask shows which attributes are
    // the same throughout the selection.
    cf.cbSize = sizeof cf;
    return static_cast<DWORD>(SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf)));
  }
  DWORD GetDefaultCharFormat(CHARFORMAT2& cf) const {
    cf.cbSize = sizeof cf;
    return static_cast<DWORD>(SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf)));
  }
  // The caller chooses through cf.dwMask which attributes change; members without their bit are
  // ignored. The reference is not const because cbSize is written here.
  BOOL SetSelectionCharFormat(CHARFORMAT2& cf) {
    cf.cbSize = sizeof cf;
    return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf)));
  }
  BOOL SetDefaultCharFormat(CHARFORMAT2& cf) {
    cf.cbSize = sizeof cf;
    return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf)));
  }
  BOOL SetWordCharFormat(CHARFORMAT2& cf) {
    cf.cbSize = sizeof cf;
    return static_cast<BOOL>(SendMessage(EM_SETCHARFORMAT, SCF_SELECTION | SCF_USEUIRULES, reinterpret_cast<LPARAM>(&cf)));
  }
  DWORD GetParaFormat(PARAFORMAT2& pf) const {
    pf.cbSize = sizeof pf;
    return static_cast<DWORD>(SendMessage(EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf)));
  }
  // As with the character formats, dwMask decides which paragraph attributes are applied.
  BOOL SetParaFormat(PARAFORMAT2& pf) {
    pf.cbSize = sizeof pf;
    return static_cast<BOOL>(SendMessage(EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&pf)));
  }
  // The line width in twips for the device (the headless control keeps only the width).
  BOOL SetTargetDevice(HDC hDC, long lLineWidth) {
    return static_cast<BOOL>(SendMessage(EM_SETTARGETDEVICE, reinterpret_cast<WPARAM>(static_cast<std::uintptr_t>(hDC)), lLineWidth));
  }
  void GetRect(LPRECT lpRect) const { SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(lpRect)); }
  void SetRect(LPCRECT lpRect) { SendMessage(EM_SETRECT, 0, reinterpret_cast<LPARAM>(lpRect)); }
  // The control's OLE interface; the reference is the caller's.
  IRichEditOle* GetIRichEditOle() const {
    // Stays null if the control hands out no interface, so test the result before using it, and
    // call Release on it when done.
    IRichEditOle* p = nullptr;
    SendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&p));
    return p;
  }
  BOOL SetOLECallback(IRichEditOleCallback* pCallback) {
    return static_cast<BOOL>(SendMessage(EM_SETOLECALLBACK, 0, reinterpret_cast<LPARAM>(pCallback)));
  }
  // The text of a range of character positions (UTF-8); returns its length in bytes.
  int GetTextRange(int nFirst, int nLast, CString& refString) const;
  CString GetSelText() const;
};

#include "afxcmn_ctrls.h"
#include "afxcmn_tree.h"
