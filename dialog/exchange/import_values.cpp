/*
 * Turns a source's export tree into display lines and records, forms identifiers for taken-over
 * values and merges a record into a position's definitions. The path put together while collecting
 * is the key of the merge, and ImpVal::Refresh later splits it again to find the value.
 */
#include "import_values.h"

#include "CBaseData.h"

#include <sarnik.h>
#include <trelm.h>

// Each value adds to both arrays, so a text and its record share an index if the arrays started
// with equal lengths. The prefix gains one description per folder level: "Pos" becomes
// "Pos\Auflager".
void CollectExportValues(int hElement, const CString& strPrefix, CStringArray& arrTexts,
                         CArray<ImpVal, const ImpVal&>& arrValues)
{
  if (!hElement)
    return;
  for (int v = TRELM_FindFirstChild(hElement, "value"); v; v = TRELM_FindNextChild(v, "value")) {
    ImpVal rec;
    rec.desc = TRELM_GetString(v, "desc");
    rec.varPath = strPrefix + "\\" + rec.desc;
    rec.varName = TRELM_GetString(v, "varName");
    rec.unit = TRELM_GetString(v, "unit");
    rec.value = TRELM_GetDouble(v, "val");
    CString text;
    text.Format("%s\\%s [%s] = %6.2lf", (LPCTSTR)strPrefix, (LPCTSTR)rec.desc, (LPCTSTR)rec.unit, rec.value);
    arrTexts.Add(text);
    arrValues.Add(rec);
  }
  for (int f = TRELM_FindFirstChild(hElement, "folder"); f; f = TRELM_FindNextChild(f, "folder"))
    CollectExportValues(f, strPrefix + "\\" + TRELM_GetString(f, "desc"), arrTexts, arrValues);
}

CString FormImportVariableName(const CString& strShownFile, const CString& strVarName)
{
  CString name = strShownFile;
  const int at = name.ReverseFind('\\');
  if (at >= 0)
    name = name.Mid(at + 1);
  name.Replace(".vkx", "");
  name.Replace(".VKX", "");
  // Tested after the folders are cut off, so the file name's own first character counts: "12
  // Decke" becomes "P_12 Decke", and the loop below turns the space into "_".
  if (!name.IsEmpty() && name[0] >= '0' && name[0] <= '9')
    name = "P_" + name;
  name += "_" + strVarName;
  // one "_" for every character that is not a plain letter, digit or "_" (UTF-8: the bytes
  // after the first of a character add nothing)
  CString out;
  // In UTF-8 "ä" is C3 A4: C3 gives the "_", while A4, a continuation byte, gives nothing.
  for (int i = 0; i < name.GetLength(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_')
      out += static_cast<char>(c);
    else if ((c & 0xC0) != 0x80)
      out += '_';
  }
  return out;
}

CString TakeOverHeading()
{
  return SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "DlgSimpleImportVal", "Lastübernahmen");
}

bool IsImportedEntryOf(const CVarDef::CVarDefEntry* pEntry, const CString& strVarPath)
{
  // The type has to be tested before the cast, which checks nothing itself.
  return pEntry && pEntry->type == CVarDef::TypeImpVal &&
         static_cast<const CVarDef::CVarDefImpVal*>(pEntry)->impVal.varPath.CompareNoCase(strVarPath) == 0;
}

void AddImportedValueToVarDef(CBaseData* pPosition, const ImpVal& value)
{
  if (!pPosition)
    return;
  CVarDef& defs = pPosition->m_VarDef;
  bool found = false;
  bool anyImported = false;
  for (int i = 0; i < defs.GetEntryCount(); ++i) {
    CVarDef::CVarDefEntry* e = defs.GetEntry(i);
    if (e && e->type == CVarDef::TypeImpVal)
      anyImported = true;
    // The loop goes on after a hit, as several entries may carry the address. The whole record is
    // assigned, so the variable name and the path's spelling change too.
    if (IsImportedEntryOf(e, value.varPath)) {
      static_cast<CVarDef::CVarDefImpVal*>(e)->impVal = value;
      found = true;
    }
  }
  if (found)
    return;
  const CVarDef::CVarDefEntry* first = defs.GetEntry(0);
  if (!anyImported && defs.HasEntries() && !(first && first->type == CVarDef::TypeHeader)) {
    auto heading = std::make_unique<CVarDef::CVarDefHeader>();
    heading->title = TakeOverHeading();
    defs.SetEntry(defs.GetEntryCount(), std::move(heading));
  }
  // Added after the heading with the count read anew, so the entry lands behind it.
  auto entry = std::make_unique<CVarDef::CVarDefImpVal>();
  entry->impVal = value;
  defs.SetEntry(defs.GetEntryCount(), std::move(entry));
}
