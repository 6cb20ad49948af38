// Find and replace in the editor's text through the Text Object Model of the control, with match
// case, whole words and the direction.
#include "COleRichEditCtrl.h"

#include <sarnik.h>
#include <text_utf8.h>
#include <tom.h>

#include <string>

namespace {

// Caption of the message boxes that FindText and ReplaceText show.
const char* const kCaption = "Velk-Pelagon";

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "statik_i_Pelagon", "OleRichEditCtrl", pszText); }

BSTR BstrOf(const CString& text) { return SysAllocString(Utf16OfUtf8(text.str()).c_str()); }

}  // namespace

// Starts from the current selection and moves it to the match, so calling it again continues from
// there. The document and range references taken here are both released before the return.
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
    // The text model answers S_FALSE, a success code, when nothing matches, so the result is
    // compared with S_OK.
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
  // Only tests for the text model; FindOnce fetches its own reference.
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
  // Each round searches from the selection the round before left. After a No the occurrence stays
  // selected, and the next search continues past it.
  for (;;) {
    if (!FindOnce(params)) {
      // Replacing all without questions runs until nothing more is found, so that end is not
      // reported.
      if (!(params.bReplaceAll && !params.bConfirm))
        ::MessageBoxA(m_hWnd, Tr("Suchtext nicht gefunden!"), kCaption, MB_OK | MB_ICONINFORMATION);
      break;
    }
    bool replace = true;
    if (params.bConfirm) {
      const int answer =
        ::MessageBoxA(m_hWnd, Tr("Diesen Text ersetzen?"), kCaption, MB_YESNOCANCEL | MB_ICONQUESTION);
      // Replacements made before Cancel stay, and the current occurrence stays selected.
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
