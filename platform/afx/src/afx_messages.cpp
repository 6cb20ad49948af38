/*
 * Provides the program name, the message box that uses it as caption, and a trace to stderr that
 * is silent outside developer mode.
 */
#include "afx.h"

#include <cstdio>
#include <cstring>
#include <string>

LPCTSTR AFXAPI AfxGetAppName() {
  static const std::string name = [] {
    char path[4096] = {};
    DWORD n = GetModuleFileNameA(0, path, sizeof path);
    // A result that fills the whole buffer may be cut off, so it counts as no name.
    std::string p(path, n < sizeof path ? n : 0);
    size_t slash = p.find_last_of("/\\");
    if (slash != std::string::npos) p.erase(0, slash + 1);
    size_t dot = p.rfind('.');
    // A dot in first place is kept, since cutting there would leave nothing.
    if (dot != std::string::npos && dot > 0) p.erase(dot);
    return p;
  }();
  return name.c_str();
}

int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp) {
  UNUSED_ALWAYS(nIDHelp);
  return MessageBoxA(0, lpszText ? lpszText : "", AfxGetAppName(), nType);
}

void AfxTrace(LPCTSTR lpszFormat, ...) {
  if (!OstrelDeveloperMode() || !lpszFormat) return;
  va_list ap;
  va_start(ap, lpszFormat);
  CString text;
  text.FormatV(lpszFormat, ap);
  va_end(ap);
  std::fputs(text, stderr);
  std::fflush(stderr);
}
