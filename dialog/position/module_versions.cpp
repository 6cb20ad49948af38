/*
 * Answers questions about modules by searching the module register, and builds template paths and
 * the developer check from the environment. The version lookups first normalise the program name,
 * then walk the register through one shared search, and turn a miss into -1.0 or an empty text.
 * The overloads without a register argument use the one from GetProgDB.
 */
#include "module_versions.h"

#include "CProgDB.h"
#include "toolbox_folders.h"

#include <cstdlib>
#include <cstring>

namespace {

// The developer identifier; the same one the platform layer's developer mode uses.
constexpr const char* kDeveloper = "developer";
constexpr const char* kDeveloperCaps = "DEVELOPER";

// Both names must match exactly, including case, and the first match wins. A null module name is
// treated as empty, so it finds the record without a sub-module name.
const ProgDBEntry* Find(const CProgDB& db, const CString& prog, LPCTSTR pszModuleName)
{
  CString module = pszModuleName ? pszModuleName : "";
  POSITION pos = db.GetStartPosition();
  while (pos) {
    ProgDBEntry* e = nullptr;
    db.GetNextModule(pos, e);
    if (e && e->m_strShortProgName == prog && e->m_strShortModuleName == module)
      return e;
  }
  return nullptr;
}

}  // namespace

double GetModuleVersion(const CProgDB& db, LPCTSTR pszProgName, LPCTSTR pszModuleName)
{
  CString prog = pszProgName ? pszProgName : "";
  if (prog.CompareNoCase("Halvorn") != 0)
    prog.Replace("Velk-", "");
  const ProgDBEntry* e = Find(db, prog, pszModuleName);
  return e ? e->m_dProgVersion : -1.0;
}

double GetModuleVersion(LPCTSTR pszProgName, LPCTSTR pszModuleName)
{
  return GetModuleVersion(GetProgDB(), pszProgName, pszModuleName);
}

CString GetModuleVersionDoc(const CProgDB& db, LPCTSTR pszProgName, LPCTSTR pszModuleName)
{
  CString prog = pszProgName ? pszProgName : "";
  prog.Replace("Velk-", "");
  const ProgDBEntry* e = Find(db, prog, pszModuleName);
  return e ? e->m_strVersionDoc : CString();
}

CString GetModuleVersionDoc(LPCTSTR pszProgName, LPCTSTR pszModuleName)
{
  return GetModuleVersionDoc(GetProgDB(), pszProgName, pszModuleName);
}

CString GetTemplatePath(LPCTSTR pszModule, LPCTSTR pszSubModule)
{
  // "Tirsk" with "H1" ends in "Velk-Tirsk_H1 Vorbelegung.vkx"; a null or empty sub-module drops
  // the underscore too.
  CString path = GetCommonDataDir() + "/Vorlagen/Velk-" + (pszModule ? pszModule : "");
  if (pszSubModule && *pszSubModule)
    path += CString("_") + pszSubModule;
  path += " Vorbelegung.vkx";
  return path;
}

bool IsDeveloperUser()
{
  const char* value = std::getenv("OSTRELUSER");
  if (!value)
    return false;
  return std::strcmp(value, kDeveloper) == 0 || std::strcmp(value, kDeveloperCaps) == 0;
}
