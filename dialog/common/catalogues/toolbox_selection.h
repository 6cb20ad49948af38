// Selection keys: a member's material (category, subcategory, material, standard) and a
// reinforcement's catalogue profile (series, name) stored in and read from position documents,
// and the repair of a material name that a changed design standard does not know.
#pragma once

#include <afx.h>

#include <trelm.h>

// Writes the choice into the child "key" of the element (made when missing): "kategorie",
// "gruppe", "spez", "din", and exactly one child "objekt" with the material's properties when
// the material database knows the material (none otherwise). Empty parts are filled from the
// database's lists; nStandard -1 takes pszStandardName as the standard, any other number its
// name (GetStandardName, the national annex for 30 to 32).
void WriteMaterialSelection(TRELM_HANDLE hElement, LPCTSTR pszKey, LPCTSTR pszCategory, LPCTSTR pszSubcategory,
                            LPCTSTR pszObject, int nStandard, LPCTSTR pszStandardName);
// Reads a choice; outputs may be null. Without the child "key" the outputs keep their texts.
// With bCopy the stored material is offered for the user database; when a copy under a new
// name is taken, the choice refers to the copy from then on.
void ReadMaterialSelection(TRELM_HANDLE hElement, LPCTSTR pszKey, CString* pCategory, CString* pSubcategory,
                           CString* pObject, CString* pStandardName, BOOL bCopy);

// Writes "<prefix>_reihe", "<prefix>_name", "<prefix>_typ" (-1 for a profile the catalogue does
// not know) into the element and adds a new child "<prefix>" with the profile's record.
void WriteSectionProfileSelection(TRELM_HANDLE hElement, LPCTSTR pszPrefix, LPCTSTR pszSeries, LPCTSTR pszProfile);
// Puts the stored series and profile name in front of the two texts.
void ReadSectionProfileSelection(TRELM_HANDLE hElement, LPCTSTR pszPrefix, CString& strSeries, CString& strProfile);

// Replaces a material the database lacks under the standard by the first one it lists there
// (EnsureMaterialForStandard) or by its default one (EnsureMaterialForNorm); true when the
// name was replaced.
bool EnsureMaterialForStandard(int nStandard, LPCTSTR pszCategory, LPCTSTR pszSubcategory, CString& strObject);
bool EnsureMaterialForNorm(LPCTSTR pszStandardName, LPCTSTR pszCategory, LPCTSTR pszSubcategory, CString& strObject);
