// Helpers of the dialog bases: a radio group exchanged as a value, and the template-defaults
// document of a module.
#pragma once

#include <afxwin.h>

// Exchanges a radio group whose buttons 0 to 3 stand for the values value0 to value3. Saving
// reads the dialog's controls, then sets the value for the radio index (unchanged for an index
// outside 0 to 3) and returns the data exchange's result. Loading sets the radio index to the
// last of 1, 2, 3 whose value equals the value (0 when none does) and writes the controls.
bool ExchangeRadioGroup(CDialog* pDlg, BOOL bSave, int& nValue, int& nRadioIndex, int nValue0, int nValue1,
                        int nValue2, int nValue3);

// The template-defaults document of a module: "Velk-<module>[_<variant>] Vorbelegung.vkx" in the
// folder of the registry value "VorlagenDir" (key "software\Ostrel\INI\start" of the current
// user), else in "Vorlagen" below the common data folder. The path uses '/'.
CString GetTemplateDefaultsPath(LPCTSTR pszModule, LPCTSTR pszVariant);

// Copies the module's template-defaults document to the target path (its times kept, the
// read-only attribute cleared) and opens the copy; the document handle, 0 when the template
// cannot be copied (a file already at the target is then left alone and not opened) or the copy
// cannot be opened.
int OpenTemplateDefaults(LPCTSTR pszModule, LPCTSTR pszVariant, LPCTSTR pszTargetPath);
