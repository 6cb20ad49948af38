// Module lookups tied to the environment: a module's version and version-document text in the
// module register, the path of its input-default template, and the developer switch.
#pragma once

#include <afx.h>

class CProgDB;

// -1.0 when the register has no such module. "Velk-" is removed from the program name
// (case-sensitive) unless the name is "Halvorn" (any case).
double GetModuleVersion(LPCTSTR pszProgName, LPCTSTR pszModuleName);
double GetModuleVersion(const CProgDB& db, LPCTSTR pszProgName, LPCTSTR pszModuleName);
// Empty when the register has no such module; "Velk-" is always removed.
CString GetModuleVersionDoc(LPCTSTR pszProgName, LPCTSTR pszModuleName);
CString GetModuleVersionDoc(const CProgDB& db, LPCTSTR pszProgName, LPCTSTR pszModuleName);
// Common data folder + "/Vorlagen/Velk-" + module [+ "_" + sub-module] + " Vorbelegung.vkx".
CString GetTemplatePath(LPCTSTR pszModule, LPCTSTR pszSubModule);
// Whether OSTRELUSER holds the developer identifier, in capitals or in its ordinary form.
bool IsDeveloperUser();
