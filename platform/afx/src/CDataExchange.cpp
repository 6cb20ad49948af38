// Data exchange between a dialog's controls and its members, with the checks the dialogs use.
// A text that does not read as the member's type, or a value out of its range, is told to the user
// in a message box and the exchange fails with the control focused.
#include "afxwin.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

// Finds the control and remembers it as the last one, which Fail and the DDV checks rely on. A
// missing control is logged and ends the exchange with an exception, so callers never get a null
// handle.
HWND CDataExchange::PrepareCtrl(int nIDC) {
  const HWND h = ::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
  if (!h) {
    WriteMessageLog("DDX", (std::string("the dialog has no control ") + std::to_string(nIDC)).c_str());
    AfxThrowUserException();
  }
  m_idLastControl = h;
  m_bEditLastControl = FALSE;
  return h;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
  const HWND h = PrepareCtrl(nIDC);
  // Set after PrepareCtrl, which resets the flag for each control.
  m_bEditLastControl = TRUE;
  return h;
}

// Does not return: it throws after moving the focus. For an edit control the whole text is
// selected, so that typing replaces the rejected entry.
void CDataExchange::Fail() {
  if (m_idLastControl && ::IsWindow(m_idLastControl)) {
    ::SetFocus(m_idLastControl);
    if (m_bEditLastControl) ::SendMessageA(m_idLastControl, EM_SETSEL, 0, -1);
  }
  AfxThrowUserException();
}

namespace {
CString TextOf(HWND h) {
  CString s;
  // The length leaves out the closing zero, so the call below is given n + 1.
  const int n = ::GetWindowTextLengthA(h);
  ::GetWindowTextA(h, s.GetBufferSetLength(n), n + 1);
  s.ReleaseBuffer(n);
  return s;
}

// The message comes first because Fail throws. Code after a call to this function is therefore not
// reached, which is why callers need no return.
void FailWith(CDataExchange* pDX, const CString& text) {
  AfxMessageBox(text, MB_ICONEXCLAMATION);
  pDX->Fail();
}

// A whole number between the bounds: blanks around it allowed, nothing else.
bool ParseWhole(const CString& text, long long lo, long long hi, long long& out) {
  std::string s = text.str();
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  s = s.substr(first, s.find_last_not_of(" \t") - first + 1);
  // strtoll sets errno on overflow but does not clear it on success, so an old error would
  // otherwise reject a good number.
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(s.c_str(), &end, 10);
  // The end check refuses trailing text: "12a" and "12.5" both stop before the end of the string.
  // On any refusal the output stays untouched.
  if (errno != 0 || end == s.c_str() || *end != 0 || v < lo || v > hi) return false;
  out = v;
  return true;
}

// A number with a decimal point or comma.
bool ParseReal(const CString& text, double& out) {
  std::string s = text.str();
  // Every comma becomes a point, so "3,5" reads as 3.5, while "1.234,5" becomes "1.234.5" and is
  // refused at the second point.
  for (char& c : s)
    if (c == ',') c = '.';
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  s = s.substr(first, s.find_last_not_of(" \t") - first + 1);
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  // Besides trailing text and values out of range such as "1e400", this refuses words that strtod
  // itself accepts, such as "inf" and "nan".
  if (errno == ERANGE || end == s.c_str() || *end != 0 || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// Shared by the whole-number versions of DDX_Text. Each passes the limits of its own type as
// bounds, so the cast back to T cannot change the value. A refused text leaves the member as it
// was.
template <class T>
void ExchangeWhole(CDataExchange* pDX, int nIDC, T& value, long long lo, long long hi, const char* message) {
  const HWND h = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    long long v = 0;
    if (!ParseWhole(TextOf(h), lo, hi, v)) FailWith(pDX, message);
    value = static_cast<T>(v);
  } else {
    CString s;
    s.Format("%lld", static_cast<long long>(value));
    ::SetWindowTextA(h, s);
  }
}

CString ShortReal(double v) {
  CString s;
  // Fifteen significant digits keep 0.1 as "0.1", where seventeen would show 0.10000000000000001.
  s.Format("%.15g", v);
  return s;
}
}  // namespace

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
  // Later exchanges, in either direction, find the control already attached and do nothing.
  if (rControl.m_hWnd) return;
  const HWND h = pDX->PrepareCtrl(nIDC);
  if (!rControl.SubclassWindow(h)) {
    WriteMessageLog("DDX", (std::string("the control ") + std::to_string(nIDC) + " belongs to another object").c_str());
    AfxThrowUserException();
  }
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
  ExchangeWhole(pDX, nIDC, value, INT_MIN, INT_MAX, "Bitte geben Sie eine ganze Zahl ein.");
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
  ExchangeWhole(pDX, nIDC, value, 0, UINT_MAX, "Bitte geben Sie eine positive ganze Zahl ein.");
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value) {
  ExchangeWhole(pDX, nIDC, value, LONG_MIN, LONG_MAX, "Bitte geben Sie eine ganze Zahl ein.");
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value) {
  ExchangeWhole(pDX, nIDC, value, SHRT_MIN, SHRT_MAX, "Bitte geben Sie eine ganze Zahl zwischen -32768 und 32767 ein.");
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) {
  ExchangeWhole(pDX, nIDC, value, 0, 255, "Bitte geben Sie eine ganze Zahl zwischen 0 und 255 ein.");
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value) {
  const HWND h = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    double v = 0;
    if (!ParseReal(TextOf(h), v)) FailWith(pDX, "Bitte geben Sie eine Zahl ein.");
    value = v;
  } else {
    ::SetWindowTextA(h, ShortReal(value));
  }
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value) {
  double d = value;
  // The double version does the reading, the writing and the error message; in the saving
  // direction it replaces d with the number entered.
  DDX_Text(pDX, nIDC, d);
  if (pDX->m_bSaveAndValidate) {
    // A number may fit a double but not a float, such as 1e39, and is refused before the cast.
    if (std::fabs(d) > FLT_MAX) FailWith(pDX, "Bitte geben Sie eine Zahl ein.");
    value = static_cast<float>(d);
  }
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  const HWND h = pDX->PrepareEditCtrl(nIDC);
  if (pDX->m_bSaveAndValidate)
    value = TextOf(h);
  else
    ::SetWindowTextA(h, value);
}

void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  const HWND h = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate)
    value = static_cast<int>(::SendMessageA(h, BM_GETCHECK, 0, 0));
  else
    ::SendMessageA(h, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

// nIDC must name the first button of the group. The member holds the position among the radio
// buttons alone, so other controls in between do not count. When saving, -1 means none is checked;
// when loading, -1 unchecks them all.
void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
  const HWND first = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) value = -1;
  int index = 0;
  for (HWND h = first; h; h = ::GetWindow(h, GW_HWNDNEXT)) {
    // The next control with WS_GROUP starts another group. The first button usually carries that
    // style itself, so it is exempt.
    if (h != first && (::GetWindowLongA(h, GWL_STYLE) & WS_GROUP)) break;
    if (!(::SendMessageA(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)) continue;
    if (pDX->m_bSaveAndValidate) {
      if (::SendMessageA(h, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
    } else {
      ::SendMessageA(h, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    ++index;
  }
}

void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
  const HWND h = pDX->PrepareCtrl(nIDC);
  // Without a selection the member becomes CB_ERR, which is -1; loading -1 clears the selection
  // again.
  if (pDX->m_bSaveAndValidate)
    index = static_cast<int>(::SendMessageA(h, CB_GETCURSEL, 0, 0));
  else
    ::SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

namespace {
// Saving takes the text shown. Loading selects a matching entry if the list has one. Otherwise the
// text goes into the edit field, or the selection is cleared for a drop-down list, which has no
// such field.
void ComboString(CDataExchange* pDX, int nIDC, CString& value, UINT findMessage) {
  const HWND h = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    value = TextOf(h);
    return;
  }
  // Starting at -1 searches from the first entry. CB_FINDSTRING matches beginnings, so "Da" can
  // select "Dach", while CB_FINDSTRINGEXACT needs the whole text.
  const LRESULT found = ::SendMessageA(h, findMessage, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(value)));
  if (found != CB_ERR)
    ::SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
  else if ((::GetWindowLongA(h, GWL_STYLE) & 3) != CBS_DROPDOWNLIST)
    ::SetWindowTextA(h, value);
  else
    ::SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void ListString(CDataExchange* pDX, int nIDC, CString& value, UINT findMessage) {
  const HWND h = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate) {
    const LRESULT sel = ::SendMessageA(h, LB_GETCURSEL, 0, 0);
    // Emptied before the check, so a list without a selection yields an empty string and not the
    // old value.
    value.Empty();
    if (sel >= 0) {
      const LRESULT n = ::SendMessageA(h, LB_GETTEXTLEN, static_cast<WPARAM>(sel), 0);
      ::SendMessageA(h, LB_GETTEXT, static_cast<WPARAM>(sel), reinterpret_cast<LPARAM>(value.GetBufferSetLength(static_cast<int>(n))));
      value.ReleaseBuffer(static_cast<int>(n));
    }
    return;
  }
  // If nothing matches, the search returns LB_ERR, which is -1, and passing that on as the index
  // clears the selection.
  const LRESULT found = ::SendMessageA(h, findMessage, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(value)));
  ::SendMessageA(h, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
}
}  // namespace

void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) { ComboString(pDX, nIDC, value, CB_FINDSTRING); }
void AFXAPI DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
  ComboString(pDX, nIDC, value, CB_FINDSTRINGEXACT);
}

void AFXAPI DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
  const HWND h = pDX->PrepareCtrl(nIDC);
  if (pDX->m_bSaveAndValidate)
    index = static_cast<int>(::SendMessageA(h, LB_GETCURSEL, 0, 0));
  else
    ::SendMessageA(h, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void AFXAPI DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) { ListString(pDX, nIDC, value, LB_FINDSTRING); }
void AFXAPI DDX_LBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
  ListString(pDX, nIDC, value, LB_FINDSTRINGEXACT);
}

void AFXAPI DDX_Scroll(CDataExchange* pDX, int nIDC, int& value) {
  const HWND h = pDX->PrepareCtrl(nIDC);
  // Only the position is exchanged; the range of the scroll bar is not set here.
  if (pDX->m_bSaveAndValidate)
    value = ::GetScrollPos(h, SB_CTL);
  else
    ::SetScrollPos(h, SB_CTL, value, TRUE);
}

// Checks only while saving, with both bounds allowed. It has to follow the DDX call for the same
// control, because Fail focuses the control prepared last. The member already holds the refused
// value by then.
void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
  if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  CString s;
  s.Format("Bitte geben Sie eine ganze Zahl zwischen %d und %d ein.", minVal, maxVal);
  FailWith(pDX, s);
}

void AFXAPI DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
  if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  CString s;
  s.Format("Bitte geben Sie eine ganze Zahl zwischen %u und %u ein.", minVal, maxVal);
  FailWith(pDX, s);
}

void AFXAPI DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
  if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  CString s;
  // Widened to long long so that the format fits whatever size long has on the platform.
  s.Format("Bitte geben Sie eine ganze Zahl zwischen %lld und %lld ein.", static_cast<long long>(minVal),
           static_cast<long long>(maxVal));
  FailWith(pDX, s);
}

void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal) {
  if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
  // The bounds appear in the same short form as the fields, for example 0.5 and 12.
  FailWith(pDX, "Bitte geben Sie eine Zahl zwischen " + ShortReal(minVal) + " und " + ShortReal(maxVal) + " ein.");
}

void AFXAPI DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal) {
  // Widening a float to double is exact, so the comparison with the bounds gives the same answer
  // as it would in float.
  const double v = value;
  DDV_MinMaxDouble(pDX, v, minVal, maxVal);
}

void AFXAPI DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
  if (!pDX->m_bSaveAndValidate) {
    // While loading, the limit is set on the control prepared last, so this call too belongs right
    // after its DDX_Text.
    if (pDX->m_idLastControl) ::SendMessageA(pDX->m_idLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
    return;
  }
  // Characters, not bytes: the text is UTF-8.
  int count = 0;
  // Bytes of the form 10xxxxxx continue a character and are skipped: "Höhe" has 5 bytes but counts
  // as 4.
  for (int i = 0; i < value.GetLength(); ++i)
    if ((static_cast<unsigned char>(value[i]) & 0xC0) != 0x80) ++count;
  if (count <= nChars) return;
  CString s;
  s.Format("Bitte geben Sie nicht mehr als %d Zeichen ein.", nChars);
  FailWith(pDX, s);
}
