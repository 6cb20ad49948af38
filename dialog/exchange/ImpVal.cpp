/*
 * Loads and saves taken-over values as attributes of a document element, and brings a value up to
 * date by walking its backslash path into the exports of the source position. Refresh reports
 * through its result code and the message, which Read and Write leave alone. A list is stored as
 * numbered children, and each record reads and writes its own fields.
 */
#include "ImpVal.h"

#include "module_kinds.h"

#include <afxcoll.h>

#include <sarnik.h>
#include <cmath>
#include <trelm.h>

namespace {

// The result serves as a format string in Refresh, so a translation has to keep the placeholders'
// order and types.
CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "ImportData", pszText); }

}  // namespace

// The copy constructor runs through here too, so a new stored field belongs in this list as well
// as in Read and Write.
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
  message.Empty();
  if (varPath.IsEmpty())
    return 0;
  // A path that is not empty yields at least one part, so parts[0] exists below; "Pos" and "Pos\"
  // both give exactly one.
  CStringArray parts;
  CString rest = varPath;
  for (int at; (at = rest.Find('\\')) >= 0; rest = rest.Mid(at + 1))
    parts.Add(rest.Left(at));
  if (!rest.IsEmpty())
    parts.Add(rest);
  const CString file = parts[0] + ".vkx";
  // a source outside the project folder is not opened
  const int doc = IsPlainPositionName(parts[0]) ? TRELM_OpenDoc(file) : 0;
  if (!doc) {
    message.Format(Tr("Datei '%s' nicht gefunden (alter Wert %s=%.2lf %s)."), (LPCTSTR)file, (LPCTSTR)varName, value,
                   (LPCTSTR)unit);
    return 1;
  }
  const int root = TRELM_GetRootElement(doc);
  int element = root ? TRELM_FindFirstChild(root, "exports") : 0;
  // Part 0 named the file, so the steps start at 1. Each takes the first child with a matching
  // description and does not go back to try a later one.
  for (int i = 1; element && i < parts.GetSize(); ++i)
    element = TRELM_FindFirstChildWithAttr(element, "desc", parts[i]);
  int result = 0;
  if (!element) {
    // without a description step the variable's own name stands for the missing value
    const CString missing = parts.GetSize() > 1 ? parts[parts.GetSize() - 1] : varName;
    message.Format(Tr("Datei '%s': Variable '%s' nicht gefunden (alter Wert:%.2lf %s)."), (LPCTSTR)file,
                   (LPCTSTR)missing, value, (LPCTSTR)unit);
    result = 2;
  } else {
    // Held in a local first, so that NaN or infinity cannot overwrite the old value the message
    // quotes.
    const double read = TRELM_GetDouble(element, "val");
    if (std::isfinite(read)) {
      value = read;
      unit = TRELM_GetString(element, "unit");
    } else {
      // a source that exports a number that is none gives nothing to take over: the old value
      // stays, as for a missing one
      const CString name = parts.GetSize() > 1 ? parts[parts.GetSize() - 1] : varName;
      message.Format(Tr("Datei '%s': Variable '%s' ist keine Zahl (alter Wert:%.2lf %s)."), (LPCTSTR)file,
                     (LPCTSTR)name, value, (LPCTSTR)unit);
      result = 3;
    }
  }
  TRELM_CloseDoc(doc);
  return result;
}

void CImportData::Read(int hElement)
{
  if (!hElement)
    return;
  // a damaged count must not make the list without bound
  constexpr int kMaxValues = 65536;
  int n = TRELM_GetInt(hElement, "numOfValues");
  n = n < 0 ? 0 : (n > kMaxValues ? kMaxValues : n);
  // SetSize alone would keep records of an earlier read; emptied first, a slot that no child fills
  // holds default values.
  m_arrValues.RemoveAll();
  m_arrValues.SetSize(n);
  for (int child = TRELM_FindFirstChild(hElement, "value"); child; child = TRELM_FindNextChild(child, "value")) {
    const int idx = TRELM_GetInt(child, "idx");
    if (idx >= 0 && idx < n)
      m_arrValues[idx].Read(child);
  }
}

void CImportData::Write(int hElement) const
{
  if (!hElement)
    return;
  // Children of an earlier write would otherwise stay beside the new ones.
  TRELM_DeleteAllElements(hElement, "value");
  TRELM_SetInt(hElement, "numOfValues", static_cast<int>(m_arrValues.GetSize()));
  for (int i = 0; i < m_arrValues.GetSize(); ++i) {
    const int child = TRELM_AddChildElement(hElement, "value");
    TRELM_SetInt(child, "idx", i);
    m_arrValues[i].Write(child);
  }
}
