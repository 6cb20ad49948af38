/*
 * Carries a radio group's choice between a dialog and a caller's value, and locates, copies and
 * opens a module's template-defaults document. Only the copy is opened, never the template itself.
 */
#include "toolbox_dialogs.h"

#include "CFileSystem.h"
#include "CRegistry.h"
#include "toolbox_folders.h"

#include <trelm.h>

bool ExchangeRadioGroup(CDialog* pDlg, BOOL bSave, int& nValue, int& nRadioIndex, int nValue0, int nValue1,
                        int nValue2, int nValue3)
{
  if (!pDlg)
    return false;
  if (bSave)
  {
    // This has to run before the switch, since the data exchange is what brings nRadioIndex up to
    // date. The value is assigned even when the exchange reports failure.
    const bool bResult = pDlg->UpdateData(TRUE) != FALSE;
    switch (nRadioIndex)
    {
    case 0: nValue = nValue0; break;
    case 1: nValue = nValue1; break;
    case 2: nValue = nValue2; break;
    case 3: nValue = nValue3; break;
    default: break;
    }
    return bResult;
  }
  nRadioIndex = 0;
  // The tests are independent, so a later match wins: for the values 5, 7, 7, 9 and nValue 7 the
  // index ends at 2.
  if (nValue == nValue1)
    nRadioIndex = 1;
  if (nValue == nValue2)
    nRadioIndex = 2;
  if (nValue == nValue3)
    nRadioIndex = 3;
  return pDlg->UpdateData(FALSE) != FALSE;
}

CString GetTemplateDefaultsPath(LPCTSTR pszModule, LPCTSTR pszVariant)
{
  CString strPath = GetCommonDataDir() + "/Vorlagen/Velk-";
  CString strFolder;
  {
    CRegistry reg;
    if (reg.Connect(HKEY_CURRENT_USER) && reg.Open("software\\Ostrel\\INI\\start", KEY_READ))
      strFolder = reg.GetStringValueOr("VorlagenDir", "");
  }
  if (!strFolder.IsEmpty())
    strPath = strFolder + "/Velk-";
  strPath += pszModule ? pszModule : "";
  if (pszVariant && *pszVariant)
    strPath += CString("_") + pszVariant;
  strPath += " Vorbelegung.vkx";
  strPath.Replace('\\', '/');
  return strPath;
}

int OpenTemplateDefaults(LPCTSTR pszModule, LPCTSTR pszVariant, LPCTSTR pszTargetPath)
{
  if (!pszTargetPath || !*pszTargetPath)
    return 0;
  const CString strSource = GetTemplateDefaultsPath(pszModule, pszVariant);
  if (!CopyFileWithStatus(pszTargetPath, strSource))
    return 0;
  // A copy can inherit the template's read-only attribute, so it is cleared before the document is
  // opened.
  SetFileReadOnly(pszTargetPath, FALSE);
  return TRELM_OpenDoc(pszTargetPath);
}
