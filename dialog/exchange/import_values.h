// Taking over values that other positions export: the enumeration of a source's exports, the
// variable name a taken-over value gets, and its merge into a position's variable definitions.
#pragma once

#include "CVarDef.h"
#include "ImpVal.h"

#include <afxcoll.h>

class CBaseData;

// Appends one display text "<path>\<desc> [<unit>] = <value>" and one record for every value
// below the element: its own values first, then those of its folders, depth first.
void CollectExportValues(int hElement, const CString& strPrefix, CStringArray& arrTexts,
                         CArray<ImpVal, const ImpVal&>& arrValues);

// The variable name of a value taken from the shown position file: the file's name without
// ".vkx", "P_" in front when it starts with a digit, "_" and the source's variable name, every
// character other than a letter, digit or "_" replaced by "_".
CString FormImportVariableName(const CString& strShownFile, const CString& strVarName);

// Every imported entry of the same source address (case ignored) takes the record; when there is
// none, the record is appended as a new imported entry, after a heading "Lastübernahmen" when the
// list starts with something other than a heading and holds no imported entry yet.
void AddImportedValueToVarDef(CBaseData* pPosition, const ImpVal& value);

// The heading in front of the first take-over of a list, translated.
CString TakeOverHeading();
// Whether an entry of the definitions is a taken-over value of this address (case ignored).
bool IsImportedEntryOf(const CVarDef::CVarDefEntry* pEntry, const CString& strVarPath);
