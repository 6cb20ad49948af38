// C1Exception: the one exception type of the calculation library (message, place, code);
// raised by every layer, caught only by the exports, shown with ShowC1Exception.
#pragma once

#include <afx.h>

class C1Exception
{
public:
  // construction; a category containing "debug" (any case) marks an internal error (code -1)
  C1Exception();
  explicit C1Exception(const char* text);
  C1Exception(const char* text, const char* place);
  C1Exception(const char* text, const char* place, const char* category);
  C1Exception(const C1Exception& other) = default;
  C1Exception& operator=(const C1Exception& other) = default;

  void Set(const char* text, int code, const char* place, const char* category);

  // the text of the error box: message, then "im Modul: " and the place when there is one
  CString GetBoxText() const;

  CString m_sText;       // the message
  CString m_sPlace;      // class and method or a module word; may be empty
  CString m_sExtra;      // always empty
  int m_iCode;           // 1: shown to the user; -1: internal ("debug"), never shown
};

// Raising helpers.
[[noreturn]] void ThrowText(const char* text);
void ThrowIf(bool flag, const char* text, const char* place);
void ThrowUnless(bool flag, const char* text, const char* place);

// The error box (a message box: the message log, no screen) for code 1; other codes show
// nothing.
void ShowC1Exception(const C1Exception& e);
// The box of a calculation ended by any other exception: "Berechnung abgebrochen".
void ShowCalcAborted();
