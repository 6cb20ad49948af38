// The texts of the editor's sub-dialogs: translation in the editor's library context with one
// class context per dialog, and the message boxes they show.
#pragma once

#include <afxwin.h>

#include <sarnik.h>

inline CString TranslateEditorText(LPCTSTR pszClass, LPCTSTR pszText)
{
  return SARNIK_Translate("Ostrel Eingabe", "statik_i_Pelagon", pszClass, pszText);
}

inline void TranslateEditorDialog(CWnd& dlg, LPCTSTR pszClass)
{
  SARNIK_HWNDTranslate("Ostrel Eingabe", "statik_i_Pelagon", pszClass, dlg.GetSafeHwnd());
}
