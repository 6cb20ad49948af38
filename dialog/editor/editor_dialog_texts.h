// The texts of the editor's sub-dialogs: translation in the editor's library context with one
// class context per dialog, and the message boxes they show.
#pragma once

#include <afxwin.h>

#include <sarnik.h>

#include "toolbox_folders.h"

inline CString TranslateEditorText(LPCTSTR pszClass, LPCTSTR pszText)
{
  return SARNIK_Translate("Ostrel Eingabe", "statik_i_Pelagon", pszClass, pszText);
}

inline void TranslateEditorDialog(CWnd& dlg, LPCTSTR pszClass)
{
  SARNIK_HWNDTranslate("Ostrel Eingabe", "statik_i_Pelagon", pszClass, dlg.GetSafeHwnd());
}

// Opens a help file of the program folder at a topic.
inline void OpenEditorHelp(LPCTSTR pszFile, LPCTSTR pszTopic)
{
  const CString path = GetProgramDir() + "/" + pszFile;
  ::ShellExecuteA(0, "open", path, pszTopic, nullptr, SW_SHOWNORMAL);
}
