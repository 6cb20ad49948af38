/*
 * Builds the texts for the exception classes and throws them. The AfxThrow functions throw
 * pointers to heap objects, so whoever catches one and does not pass it on has to release it with
 * Delete. ReportError asks the virtual GetErrorMessage for a text and shows it in a message box.
 * The overrides here hand their text to CopyMessage, which fits it into the caller's buffer.
 */
#include "afx.h"

#include <cstdio>
#include <cstring>
#include <new>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(COleException, CException)

namespace {

// Copies text into the caller's buffer: at most nMax - 1 bytes, cut at a character boundary so
// that the UTF-8 stays whole, and a terminating zero.
BOOL CopyMessage(const char* text, LPTSTR lpszError, UINT nMaxError) {
  // Without room for even the terminating zero nothing is written.
  if (!lpszError || nMaxError == 0) return FALSE;
  size_t n = std::strlen(text);
  if (n > nMaxError - 1) {
    // text[n] is the first byte dropped. If it continues a character, n moves back to that
    // character's lead byte. With "Ungültiges Argument." and a buffer of 5, n starts at 4, the
    // second byte of "ü", and drops to 3, leaving "Ung".
    n = nMaxError - 1;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  }
  std::memcpy(lpszError, text, n);
  lpszError[n] = '\0';
  return TRUE;
}

}  // namespace

void CException::Delete() {
  // An object whose flag is off, such as one on the stack, must survive this call.
  if (m_bAutoDelete) delete this;
}

// The base class has no text of its own: it empties the buffer and returns FALSE, which makes
// ReportError use its general message.
BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  if (pnHelpContext) *pnHelpContext = 0;
  if (lpszError && nMaxError > 0) *lpszError = '\0';
  return FALSE;
}

int CException::ReportError(UINT nType, UINT nMessageID) {
  UNUSED_ALWAYS(nMessageID);
  char text[1024];
  if (!GetErrorMessage(text, sizeof text)) std::strcpy(text, "Es ist ein unbekannter Fehler aufgetreten.");
  return AfxMessageBox(text, nType);
}

BOOL CMemoryException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  if (pnHelpContext) *pnHelpContext = 0;
  return CopyMessage("Nicht genügend Arbeitsspeicher.", lpszError, nMaxError);
}

BOOL CInvalidArgException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  if (pnHelpContext) *pnHelpContext = 0;
  return CopyMessage("Ungültiges Argument.", lpszError, nMaxError);
}

BOOL CNotSupportedException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  if (pnHelpContext) *pnHelpContext = 0;
  return CopyMessage("Der Vorgang wird nicht unterstützt.", lpszError, nMaxError);
}

BOOL COleException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  if (pnHelpContext) *pnHelpContext = 0;
  char text[64];
  // The step through ULONG keeps a negative code from being sign-extended where unsigned long is
  // wider, so the number keeps its eight digits.
  std::snprintf(text, sizeof text, "OLE-Fehler 0x%08lX.", static_cast<unsigned long>(static_cast<ULONG>(m_sc)));
  return CopyMessage(text, lpszError, nMaxError);
}

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const {
  if (pnHelpContext) *pnHelpContext = 0;
  // Indexed by m_cause, so the order has to match the cause values. Every entry holds exactly one
  // %s, because Format below passes exactly one argument.
  static const char* const texts[] = {
      "Kein Fehler bei %s.",
      "Bei %s ist ein unbekannter Fehler aufgetreten.",
      "%s wurde nicht gefunden.",
      "%s enthält einen ungültigen Pfad.",
      "%s konnte nicht geöffnet werden, da zu viele Dateien geöffnet sind.",
      "Der Zugriff auf %s wurde verweigert.",
      "%s ist keine gültige Datei.",
      "%s konnte nicht entfernt werden, da es der aktuelle Ordner ist.",
      "%s konnte nicht angelegt werden, da der Ordner voll ist.",
      "Das Positionieren in %s ist fehlgeschlagen.",
      "Beim Zugriff auf %s ist ein Ein-/Ausgabefehler aufgetreten.",
      "Beim Zugriff auf %s ist eine Freigabeverletzung aufgetreten.",
      "Beim Zugriff auf %s ist eine Sperrverletzung aufgetreten.",
      "Beim Schreiben von %s ist der Datenträger voll.",
      "Beim Lesen von %s wurde das Dateiende überschritten.",
  };
  int cause = m_cause;
  // A cause outside the table gets the general text instead of reading past the array.
  if (cause < 0 || cause >= static_cast<int>(sizeof texts / sizeof texts[0])) cause = genericException;
  CString text;
  text.Format(texts[cause], m_strFileName.IsEmpty() ? "Eine unbenannte Datei" : m_strFileName.GetString());
  return CopyMessage(text, lpszError, nMaxError);
}

void AFXAPI AfxThrowMemoryException() { throw new CMemoryException; }

void AFXAPI AfxThrowInvalidArgException() { throw new CInvalidArgException; }

void AFXAPI AfxThrowNotSupportedException() { throw new CNotSupportedException; }

void AFXAPI AfxThrowOleException(LONG sc) { throw new COleException(sc); }

void AFXAPI AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName) {
  throw new CFileException(cause, lOsError, lpszFileName);
}
