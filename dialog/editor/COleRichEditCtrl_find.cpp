// Find and replace in the editor's text through the Text Object Model of the control, with match
// case, whole words and the direction.
#include "COleRichEditCtrl.h"

#include <sarnik.h>
#include <tom.h>

#include <string>

namespace {

const char* const kCaption = "Velk-Pelagon";

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "statik_i_Pelagon", "OleRichEditCtrl", pszText); }

BSTR BstrOf(const CString& text)
{
  std::u16string wide;
  const std::string s = text.str();
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1Fu) : len == 3 ? (c & 0x0Fu) : (c & 0x07u);
    for (std::size_t k = 1; k < len && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
    if (cp > 0xFFFF) {
      wide += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      wide += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      wide += static_cast<char16_t>(cp);
    }
    i += len;
  }
  return SysAllocString(wide.c_str());
}

}  // namespace

BOOL COleRichEditCtrl::FindOnce(const CSearchParams& params)
{
  ITextDocument* doc = GetTextDocument();
  if (!doc)
    return FALSE;
  long nStart = 0;
  long nEnd = 0;
  GetSel(nStart, nEnd);
  BOOL found = FALSE;
  ITextRange* range = nullptr;
  if (SUCCEEDED(doc->Range(nStart, nEnd, &range)) && range) {
    const long flags = (params.bMatchCase ? tomMatchCase : 0) | (params.bWholeWord ? tomMatchWord : 0);
    BSTR text = BstrOf(params.strFind);
    long length = 0;
    if (range->FindText(text, params.nDirection == 0 ? tomBackward : tomForward, flags, &length) == S_OK &&
        length > 0) {
      long a = 0;
      long b = 0;
      range->GetStart(&a);
      range->GetEnd(&b);
      SetSel(a, b);
      found = TRUE;
    }
    SysFreeString(text);
    range->Release();
  }
  doc->Release();
  return found;
}

BOOL COleRichEditCtrl::FindText(const CSearchParams& params)
{
  ITextDocument* doc = GetTextDocument();
  if (!doc)
    return FALSE;  // without the text model nothing happens
  doc->Release();
  const BOOL found = FindOnce(params);
  if (!found && !params.bSilent)
    ::MessageBoxA(m_hWnd, Tr("Suchtext nicht gefunden!"), kCaption, MB_OK | MB_ICONINFORMATION);
  SetFocus();
  return found;
}

void COleRichEditCtrl::ReplaceText(const CSearchParams& params)
{
  ITextDocument* doc = GetTextDocument();
  if (!doc)
    return;
  doc->Release();
  for (;;) {
    if (!FindOnce(params)) {
      if (!(params.bReplaceAll && !params.bConfirm))
        ::MessageBoxA(m_hWnd, Tr("Suchtext nicht gefunden!"), kCaption, MB_OK | MB_ICONINFORMATION);
      break;
    }
    bool replace = true;
    if (params.bConfirm) {
      const int answer =
        ::MessageBoxA(m_hWnd, Tr("Diesen Text ersetzen?"), kCaption, MB_YESNOCANCEL | MB_ICONQUESTION);
      if (answer == IDCANCEL)
        break;
      replace = answer != IDNO;
    }
    if (replace) {
      long nStart = 0;
      long nEnd = 0;
      GetSel(nStart, nEnd);
      ReplaceSelection(params.strReplace);
      // Backwards the search goes on before the new text, so that it never finds itself again.
      if (params.nDirection == 0)
        SetSel(nStart, nStart);
    }
    if (!params.bReplaceAll)
      break;
  }
  SetFocus();
}
