#include "ImpVal.h"

#include "module_kinds.h"

#include <afxcoll.h>

#include <sarnik.h>
#include <trelm.h>

namespace {

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "ImportData", pszText); }

}  // namespace

ImpVal& ImpVal::operator=(const ImpVal& other)
{
  if (this != &other) {
    varPath = other.varPath;
    desc = other.desc;
    varName = other.varName;
    value = other.value;
    unit = other.unit;
  }
  return *this;
}

void ImpVal::Read(int hElement)
{
  varPath = TRELM_GetString(hElement, "varPath");
  desc = TRELM_GetString(hElement, "desc");
  varName = TRELM_GetString(hElement, "varName");
  value = TRELM_GetDouble(hElement, "value");
  unit = TRELM_GetString(hElement, "unit");
}

void ImpVal::Write(int hElement) const
{
  TRELM_SetString(hElement, "varPath", varPath);
  TRELM_SetString(hElement, "desc", desc);
  TRELM_SetString(hElement, "varName", varName);
  TRELM_SetDouble(hElement, "value", value);
  TRELM_SetString(hElement, "unit", unit);
}

int ImpVal::Refresh()
{
  CStringArray parts;
  CString rest = varPath;
  for (int at; (at = rest.Find('\\')) >= 0; rest = rest.Mid(at + 1))
    parts.Add(rest.Left(at));
  parts.Add(rest);
  CString file = parts[0] + ".vkx";
  // a source outside the project folder is not opened
  int doc = IsPlainPositionName(parts[0]) ? TRELM_OpenDoc(file) : 0;
  if (!doc) {
    message.Format(Tr("Datei '%s' nicht gefunden (alter Wert %s=%.2lf %s)."), (LPCTSTR)file, (LPCTSTR)varName, value,
                   (LPCTSTR)unit);
    return 1;
  }
  int element = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "exports");
  int i = 1;
  for (; element && i < parts.GetSize(); ++i)
    element = TRELM_FindFirstChildWithAttr(element, "desc", parts[i]);
  int result = 0;
  if (!element || parts.GetSize() < 2) {
    message.Format(Tr("Datei '%s': Variable '%s' nicht gefunden (alter Wert:%.2lf %s)."), (LPCTSTR)file,
                   (LPCTSTR)parts[parts.GetSize() - 1], value, (LPCTSTR)unit);
    result = 2;
  } else {
    value = TRELM_GetDouble(element, "val");
    unit = TRELM_GetString(element, "unit");
    message.Empty();
  }
  TRELM_CloseDoc(doc);
  return result;
}
