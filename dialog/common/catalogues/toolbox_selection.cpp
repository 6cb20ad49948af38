/*
 * Stores the choice of a material or a catalogue profile in document elements, reads it back, and
 * replaces material names that a standard does not offer. Writing looks the choice up in the
 * shared material handler or profile catalogue and stores the found record beside the plain names.
 * Reading returns the stored names without a lookup, but a material read with copying can also
 * update the document. The two repair functions change only the caller's string.
 */
#include "toolbox_selection.h"

#include "CMateHandler.h"
#include "CStdProfile.h"
#include "StandardTables.h"

namespace {

// The first entry of a list that names something (lists by priority may hold empty slots).
CString FirstOf(const CStringArray& arr)
{
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    if (!arr[i].IsEmpty())
      return arr[i];
  return CString();
}

} // namespace

void WriteMaterialSelection(TRELM_HANDLE hElement, LPCTSTR pszKey, LPCTSTR pszCategory, LPCTSTR pszSubcategory,
                            LPCTSTR pszObject, int nStandard, LPCTSTR pszStandardName)
{
  CMateHandler& mate = GetMateHandler();
  const CString strNorm = nStandard == -1 ? CString(pszStandardName) : GetStandardNameText(nStandard, FALSE);
  CString strCategory(pszCategory), strSubcategory(pszSubcategory), strObject(pszObject);
  CStringArray arr;
  // The order matters: each list is asked for with the parts settled before it, so a category
  // filled in here decides which subcategories and objects follow.
  if (strCategory.IsEmpty())
  {
    mate.ListCategories(arr);
    strCategory = FirstOf(arr);
  }
  if (strSubcategory.IsEmpty())
  {
    mate.ListSubcategories(strCategory, arr);
    strSubcategory = FirstOf(arr);
  }
  if (strObject.IsEmpty())
  {
    mate.ListObjects(strCategory, strSubcategory, strNorm, arr);
    strObject = FirstOf(arr);
  }
  TRELM_HANDLE hKey = TRELM_FindFirstChild(hElement, pszKey);
  if (!hKey)
    hKey = TRELM_AddChildElement(hElement, pszKey);
  TRELM_SetString(hKey, "kategorie", strCategory);
  TRELM_SetString(hKey, "gruppe", strSubcategory);
  TRELM_SetString(hKey, "spez", strObject);
  TRELM_SetString(hKey, "din", strNorm);
  // Old records go before the lookup, so an unknown material leaves no properties of the previous
  // choice behind.
  TRELM_DeleteAllElements(hKey, "objekt");
  CString strLookup = strObject;
  const CMateObj m = mate.GetMaterial(strCategory, strSubcategory, strNorm, strLookup);
  if (m.IsFound())
  {
    const TRELM_HANDLE hObject = TRELM_AddChildElement(hKey, "objekt");
    m.WritePropertyElements(hObject);
    TRELM_SetString(hObject, "Name", strLookup);
  }
}

void ReadMaterialSelection(TRELM_HANDLE hElement, LPCTSTR pszKey, CString* pCategory, CString* pSubcategory,
                           CString* pObject, CString* pStandardName, BOOL bCopy)
{
  const TRELM_HANDLE hKey = TRELM_FindFirstChild(hElement, pszKey);
  if (!hKey)
    return;
  const CString strCategory = TRELM_GetString(hKey, "kategorie");
  const CString strSubcategory = TRELM_GetString(hKey, "gruppe");
  CString strObject = TRELM_GetString(hKey, "spez");
  const CString strNorm = TRELM_GetString(hKey, "din");
  const TRELM_HANDLE hObject = TRELM_FindFirstChild(hKey, "objekt");
  if (hObject && bCopy)
  {
    // The name is read before the copy because copying can rename the object in place. If
    // "Eigenholz" becomes "Eigenholz(Pos 12)", the new name goes into both "spez" and the returned
    // object, keeping document and caller in agreement.
    const CString strBefore = TRELM_GetString(hObject, "Name");
    if (GetMateHandler().CopyToUserDb(strCategory, strSubcategory, strNorm, hObject, 0))
    {
      // A copy under a new name: the member now uses the copy.
      const CString strAfter = TRELM_GetString(hObject, "Name");
      if (strAfter != strBefore)
      {
        strObject = strAfter;
        TRELM_SetString(hKey, "spez", strObject);
      }
    }
  }
  if (pCategory)
    *pCategory = strCategory;
  if (pSubcategory)
    *pSubcategory = strSubcategory;
  if (pObject)
    *pObject = strObject;
  if (pStandardName)
    *pStandardName = strNorm;
}

void WriteSectionProfileSelection(TRELM_HANDLE hElement, LPCTSTR pszPrefix, LPCTSTR pszSeries, LPCTSTR pszProfile)
{
  CStdProfile& cat = GetProfileCatalogue();
  int nSeries = -1, nProfile = -1;
  cat.LocateProfile(pszSeries, pszProfile, nSeries, nProfile);
  const bool bKnown = nSeries >= 0 && nProfile >= 0;
  const int nType = bKnown ? cat.GetProfileDbPath(nSeries, nProfile, NULL) : -1;
  const CString strPrefix(pszPrefix);
  // The names are stored as given even when the catalogue lacks the profile; then the type is -1
  // and the child added below stays empty.
  TRELM_SetString(hElement, strPrefix + "_reihe", pszSeries);
  TRELM_SetString(hElement, strPrefix + "_name", pszProfile);
  TRELM_SetInt(hElement, strPrefix + "_typ", nType);
  const TRELM_HANDLE hChild = TRELM_AddChildElement(hElement, strPrefix);
  if (bKnown)
    cat.WriteProfileElement(nSeries, nProfile, hChild);
}

void ReadSectionProfileSelection(TRELM_HANDLE hElement, LPCTSTR pszPrefix, CString& strSeries, CString& strProfile)
{
  const CString strPrefix(pszPrefix);
  // The caller's text is kept as a suffix: stored "IPE 240" and "!" give "IPE 240!". Pass empty
  // strings to get the stored names alone.
  strSeries = CString(TRELM_GetString(hElement, strPrefix + "_reihe")) + strSeries;
  strProfile = CString(TRELM_GetString(hElement, strPrefix + "_name")) + strProfile;
}

bool EnsureMaterialForStandard(int nStandard, LPCTSTR pszCategory, LPCTSTR pszSubcategory, CString& strObject)
{
  CMateHandler& mate = GetMateHandler();
  const CString strNorm = GetStandardNameText(nStandard, FALSE);
  // False covers two cases, a name that is already known and a standard with nothing listed; both
  // leave strObject unchanged. For concrete under standard 30, "C24" is unknown and becomes the
  // first listed "C12/15".
  if (mate.GetMaterial(pszCategory, pszSubcategory, strNorm, static_cast<LPCTSTR>(strObject)).IsFound())
    return false;
  CStringArray arr;
  mate.ListObjects(pszCategory, pszSubcategory, strNorm, arr);
  const CString strFirst = FirstOf(arr);
  if (strFirst.IsEmpty())
    return false;
  strObject = strFirst;
  return true;
}

bool EnsureMaterialForNorm(LPCTSTR pszStandardName, LPCTSTR pszCategory, LPCTSTR pszSubcategory, CString& strObject)
{
  CMateHandler& mate = GetMateHandler();
  if (mate.GetMaterial(pszCategory, pszSubcategory, pszStandardName, static_cast<LPCTSTR>(strObject)).IsFound())
    return false;
  // Here the handler's default material is taken, not the first one listed: "Fichte" becomes "C24"
  // under "EC5 NA (DE)". Without a default the name stays as it is.
  const CString strDefault = mate.GetDefaultObject(pszCategory, pszSubcategory, pszStandardName);
  if (strDefault.IsEmpty())
    return false;
  strObject = strDefault;
  return true;
}
