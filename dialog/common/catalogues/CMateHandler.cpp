/*
 * Finds materials in a standard and a user database, each a tree of Kategorie, Unterkategorie,
 * Norm and Objekt elements whose Eigenschaft children hold the values. CMateHandler keeps both
 * roots, walks the levels by name and returns a CMateObj, which gathers the properties of the
 * object and its ancestors and evaluates their formulas. The last lookup is cached under its four
 * names, so code that closes, reopens or extends a database has to empty the key. The list methods
 * merge both databases into one array ordered by priority, with empty strings for unused slots.
 * One shared handler is created at library load.
 */
#include "CMateHandler.h"

#include "CDouble.h"
#include "CExecProg.h"
#include "CFileSystem.h"
#include "COstrelParser.h"
#include "StartupLog.h"
#include "toolbox_numeric.h"

#include <file_save.h>
#include <kindra.h>
#include <sarnik.h>
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

CString Tr(LPCTSTR pszText)
{
  return CString(SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "MateHandler", pszText));
}

CString Text(TRELM_HANDLE h, LPCTSTR pszName)
{
  return CString(TRELM_GetString(h, pszName));
}


// Children of one level with the given name, in order.
template <typename F>
void ForEachNamed(TRELM_HANDLE hParent, LPCTSTR pszElement, LPCTSTR pszName, F f)
{
  // A null pszName accepts every child. The next sibling is looked up from h after f has run, so f
  // must not remove h. The walk cannot be stopped early; a caller wanting one hit has to ignore
  // the others.
  for (TRELM_HANDLE h = TRELM_FindFirstChild(hParent, pszElement); h; h = TRELM_FindNextChild(h, pszElement))
    if (!pszName || Text(h, "Name") == pszName)
      f(h);
}

void PriorityMismatch()
{
  AfxMessageBox(Tr("mateHandler: priority mismatch!"), MB_OK | MB_ICONEXCLAMATION);
}

// Priorities are list slots from 0 to 9999; any other value counts as no priority, like a
// negative one, so that a damaged or planted entry cannot make a list of millions of slots.
constexpr int kLargestPriority = 9999;

int SanePriority(int nPrio)
{
  // 12 stays 12, while -3 and 10000 both become -1.
  return nPrio >= 0 && nPrio <= kLargestPriority ? nPrio : -1;
}

int PriorityOf(TRELM_HANDLE h)
{
  return SanePriority(TRELM_GetInt(h, "Prioritaet"));
}

// The list of names by priority slots: the first priority seen for a name counts; a name whose
// slot is taken (or whose priority is negative) is appended at the end.
int SlotList(const std::vector<std::pair<CString, int>>& seen, CStringArray& arrNames)
{
  // Worked example: A with 2, B with 0, C with 2 and D with -1 give B, "", A, C, D. C finds slot 2
  // taken and D has no slot, which also shows the mismatch message. The returned count includes
  // the empty entries, so callers have to skip them.
  arrNames.RemoveAll();
  std::vector<std::pair<CString, int>> names;
  int largest = -1;
  std::set<std::string> known;
  for (const auto& [name, prio] : seen)
  {
    largest = std::max(largest, prio);
    if (known.insert(std::string(name)).second)
      names.push_back({name, prio});
  }
  std::map<int, CString> slots;
  std::vector<CString> appended;
  for (const auto& [name, prio] : names)
  {
    if (prio < 0)
      PriorityMismatch();
    if (prio >= 0 && !slots.count(prio))
      slots[prio] = name;
    else
      appended.push_back(name);
  }
  // The slots up to the largest taken one, empty where no name has that priority.
  for (int i = 0; i <= largest; ++i)
  {
    const auto it = slots.find(i);
    arrNames.Add(it != slots.end() ? it->second : CString());
  }
  for (const CString& s : appended)
    arrNames.Add(s);
  return static_cast<int>(arrNames.GetSize());
}

// Whether an element carries an attribute "Prioritaet" with a text; its value then.
bool Priority(TRELM_HANDLE h, int& nPrio)
{
  // When the attribute is missing or empty, nPrio keeps the caller's value; ListObjects relies on
  // this for its running slot.
  if (Text(h, "Prioritaet").IsEmpty())
    return false;
  nPrio = PriorityOf(h);
  return true;
}

} // namespace

// ---- CMateObj --------------------------------------------------------------------------------

CMateObj::CMateObj() : m_bFromUserDb(0), m_hObject(0), m_nPriority(1) {}

CMateObj::CMateObj(TRELM_HANDLE hObject, int bFromUserDb) : m_bFromUserDb(0), m_hObject(0), m_nPriority(-1)
{
  // Climbs from the object to the root and collects the properties of every level, so an object
  // also has those of its standard and category. The maps hold one value per short name, and a
  // later SetAt replaces an earlier one: a name present on several levels ends with the value
  // nearest the root. With a handle of 0 nothing is collected.
  for (TRELM_HANDLE h = hObject; h; h = TRELM_GetParentElement(h))
  {
    for (TRELM_HANDLE p = TRELM_FindFirstChild(h, "Eigenschaft"); p; p = TRELM_FindNextChild(p, "Eigenschaft"))
    {
      const CString strShort = Text(p, "Kurzname");
      m_mapValues.SetAt(strShort, Text(p, "Wert01"));
      const CString strFormula = Text(p, "Formel");
      if (!strFormula.IsEmpty())
        m_mapFormulas.SetAt(strShort, strFormula);
      m_arrPropertyElements.Add(p);
    }
  }
  // Without a priority text the -1 of the initialiser stays.
  if (hObject && !Text(hObject, "Prioritaet").IsEmpty())
    m_nPriority = PriorityOf(hObject);
  m_bFromUserDb = bFromUserDb;
  m_hObject = hObject;
  // Comes last because it needs both maps and the element list. It can write changed results into
  // the elements, so merely constructing an object may alter the tree in memory.
  EvaluateFormulas();
}

CMateObj::CMateObj(const CMateObj& other) : m_bFromUserDb(0), m_hObject(0), m_nPriority(1)
{
  CopyFrom(other);
}

CMateObj& CMateObj::operator=(const CMateObj& other)
{
  if (this != &other)
    CopyFrom(other);
  return *this;
}

CMateObj::~CMateObj() = default;

// Element handles are copied, not elements: the copy refers to the same database entries, and
// WriteBackProperties on either one changes them for both.
void CMateObj::CopyFrom(const CMateObj& other)
{
  m_mapValues = other.m_mapValues;
  m_mapFormulas = other.m_mapFormulas;
  m_bFromUserDb = other.m_bFromUserDb;
  m_hObject = other.m_hObject;
  m_nPriority = other.m_nPriority;
  m_arrPropertyElements.Copy(other.m_arrPropertyElements);
  m_arrExternalNames.Copy(other.m_arrExternalNames);
  m_arrExternalValues.Copy(other.m_arrExternalValues);
}

// An unknown short name gives an empty string, the same as a property whose value is empty.
CString CMateObj::GetProperty(LPCTSTR pszShortName) const
{
  CString strValue;
  if (!m_mapValues.Lookup(pszShortName, strValue))
    return CString();
  return strValue;
}

// Changes only the map. The elements, and with them GetPropertyLists, show the new value after
// WriteBackProperties; for a property with a formula the next evaluation replaces it.
void CMateObj::SetProperty(LPCTSTR pszShortName, LPCTSTR pszValue)
{
  m_mapValues.SetAt(pszShortName, pszValue);
}

// Reads the elements, not the map, in the order they were collected: the object's own first, then
// those of its ancestors. A short name found on two levels is listed twice.
int CMateObj::GetPropertyLists(CStringArray& arrShortNames, CStringArray& arrValues) const
{
  arrShortNames.RemoveAll();
  arrValues.RemoveAll();
  for (INT_PTR i = 0; i < m_arrPropertyElements.GetSize(); ++i)
  {
    arrShortNames.Add(Text(m_arrPropertyElements[i], "Kurzname"));
    arrValues.Add(Text(m_arrPropertyElements[i], "Wert01"));
  }
  return static_cast<int>(arrShortNames.GetSize());
}

// Flattens the levels: inherited properties become direct children of hTarget beside the object's
// own.
void CMateObj::WritePropertyElements(TRELM_HANDLE hTarget) const
{
  for (INT_PTR i = 0; i < m_arrPropertyElements.GetSize(); ++i)
    TRELM_CloneElementTree(m_arrPropertyElements[i], TRELM_AddChildElement(hTarget, "Eigenschaft"));
}

// Alters the elements in memory only; writing the document to disk is a separate step,
// SaveElementDocument. The return value counts the elements, not the changes.
int CMateObj::WriteBackProperties()
{
  for (INT_PTR i = 0; i < m_arrPropertyElements.GetSize(); ++i)
  {
    const TRELM_HANDLE p = m_arrPropertyElements[i];
    const CString strShort = Text(p, "Kurzname");
    CString strText;
    if (m_mapValues.Lookup(strShort, strText))
      TRELM_SetString(p, "Wert01", strText);
    if (m_mapFormulas.Lookup(strShort, strText))
      TRELM_SetString(p, "Formel", strText);
  }
  return static_cast<int>(m_arrPropertyElements.GetSize());
}

void CMateObj::EvaluateFormulas()
{
  COstrelParser parser;
  CDouble number(0.0, &parser);
  // The parser is new in every call, so the external variables have to be set again before any
  // formula is read.
  for (INT_PTR i = 0; i < m_arrExternalNames.GetSize() && i < m_arrExternalValues.GetSize(); ++i)
    parser.SetVariable(m_arrExternalNames[i], m_arrExternalNames[i], "", m_arrExternalValues[i]);
  POSITION pos = m_mapValues.GetStartPosition();
  while (pos)
  {
    CString strShort, strValue, strFormula;
    m_mapValues.GetNextAssoc(pos, strShort, strValue);
    // Only plain values become variables here. A property with a formula gets its variable once
    // the formula has been evaluated, so its stored, perhaps outdated text is not used.
    if (!m_mapFormulas.Lookup(strShort, strFormula))
      parser.SetVariable(strShort, strShort, "", StringToDouble(strValue));
  }
  bool bChanged = false;
  // The map returns the formulas in no dependable order, so one may be evaluated before another it
  // uses. With a = 2, b = c + 1 and c = a * 3, visiting b first, c becomes 6 in the first pass and
  // b becomes 7 in the second.
  for (int pass = 0; pass < 2; ++pass)
  {
    POSITION f = m_mapFormulas.GetStartPosition();
    while (f)
    {
      CString strShort, strFormula;
      m_mapFormulas.GetNextAssoc(f, strShort, strFormula);
      if (strFormula.IsEmpty())
        continue;
      number = static_cast<LPCTSTR>(strFormula);
      const double dValue = number.GetValue();
      CString strNew;
      // The stored text has six significant digits, 11666.6667 becoming "11666.7", while the
      // parser gets the full dValue, so dependent formulas do not work with the rounded number.
      strNew.Format("%lg", dValue);
      CString strOld;
      if (!m_mapValues.Lookup(strShort, strOld) || strOld != strNew)
        bChanged = true;
      m_mapValues.SetAt(strShort, strNew);
      parser.SetVariable(strShort, strShort, "", dValue);
    }
  }
  // The elements are touched only if some result differs, as text, from the value held before.
  if (bChanged)
    WriteBackProperties();
}

// Names and values belong together by index, so lists of unequal length are refused and the
// earlier external variables stay in force. Accepted ones are kept in the object and travel with
// its copies.
void CMateObj::RecalcWithExternalVars(const CStringArray& arrNames, const CArray<double, double>& arrValues)
{
  if (arrNames.GetSize() != arrValues.GetSize())
  {
    AfxMessageBox(Tr("CMateObj::RecalcWithExternalVars Anzahl Namen ungleich Anzahl Werte!!"), MB_OK);
    return;
  }
  m_arrExternalNames.Copy(arrNames);
  m_arrExternalValues.Copy(arrValues);
  EvaluateFormulas();
}

// ---- free functions --------------------------------------------------------------------------

void PatchNormName(CString& strNorm)
{
  if (strNorm == "DIN 1045-I")
    strNorm.SetAt(9, '1');
}

void TranslateReinforcingSteelName(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm,
                                   CString& strObject)
{
  // Applies only to reinforcing steel under the two EC2 names. SA and MA become B500A, SB and MB
  // become B500B; the change is made in the caller's variable.
  const CString strNorm(pszNorm);
  if (CString(pszCategory) != "Stahl" || CString(pszSubcategory) != "Betonstahl" ||
      (strNorm != "EC2" && strNorm != "EC2 NA (DE)"))
    return;
  if (strObject == "BSt 500 SA" || strObject == "BSt 500 MA")
    strObject = "B500A";
  else if (strObject == "BSt 500 SB" || strObject == "BSt 500 MB")
    strObject = "B500B";
}

BOOL SaveElementDocument(TRELM_HANDLE hElement)
{
  // Any element will do: the whole document it belongs to is saved.
  const TRELM_HANDLE hDoc = TRELM_GetDocument(hElement);
  if (!hDoc)
    return FALSE;
  const std::string path = TRELM_GetCompleteFileName(hDoc);
  if (!path.empty())
  {
    std::error_code ec;
    // Missing folders are created before the save. An error here goes into ec instead of being
    // thrown, and the result of the save itself decides.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  }
  return TRELM_SaveDoc(hDoc) ? TRUE : FALSE;
}

// ---- CMateHandler ----------------------------------------------------------------------------

CMateHandler::CMateHandler() : m_hStandardRoot(0), m_hUserRoot(0), m_bUserMode(false)
{
  StartupLog log;
  log.Write("CMateHandler():110");
  m_hStandardRoot = KINDRA_OpenStandard();
  log.Write("CMateHandler():115");
  if (m_bUserMode)
  {
    KINDRA_Close(m_hUserRoot);
    m_hUserRoot = KINDRA_OpenUser(1);
  }
  else
    m_hUserRoot = KINDRA_OpenUser(0);
  m_strCacheKey.Empty();
  log.Write("CMateHandler():117");
}

CMateHandler::~CMateHandler()
{
  if (m_hStandardRoot)
    KINDRA_Close(m_hStandardRoot);
  if (m_bUserMode || m_hUserRoot)
    KINDRA_Close(m_hUserRoot);
  m_hStandardRoot = m_hUserRoot = 0;
}

// A request for the state already in place does nothing. A real change empties the cache key,
// because the cached material holds handles into the tree being closed.
void CMateHandler::OpenStandardDb(int nFlag)
{
  if (nFlag == 1 && !m_hStandardRoot)
  {
    m_hStandardRoot = KINDRA_OpenStandard();
    m_strCacheKey.Empty();
  }
  else if (nFlag == 0 && m_hStandardRoot)
  {
    KINDRA_Close(m_hStandardRoot);
    m_hStandardRoot = 0;
    m_strCacheKey.Empty();
  }
}

void CMateHandler::OpenUserDb(int nFlag)
{
  // In user mode the root is closed in any case and, for 1, opened anew with mode 1, so even a
  // repeated request gives a fresh root. Otherwise the method acts as OpenStandardDb does.
  if (m_bUserMode)
  {
    KINDRA_Close(m_hUserRoot);
    m_hUserRoot = nFlag == 1 ? KINDRA_OpenUser(1) : 0;
    m_strCacheKey.Empty();
  }
  else if (nFlag == 1 && !m_hUserRoot)
  {
    m_hUserRoot = KINDRA_OpenUser(0);
    m_strCacheKey.Empty();
  }
  else if (nFlag == 0 && m_hUserRoot)
  {
    KINDRA_Close(m_hUserRoot);
    m_hUserRoot = 0;
    m_strCacheKey.Empty();
  }
}

void CMateHandler::SetUserMode(int nFlag)
{
  // Sets only the flag; the root stays as it was opened until the next OpenUserDb call.
  m_bUserMode = nFlag != 0;
}

// The first match in document order counts; 0 means there is none.
TRELM_HANDLE CMateHandler::FindLevel(TRELM_HANDLE hParent, LPCTSTR pszElement, LPCTSTR pszName) const
{
  TRELM_HANDLE found = 0;
  ForEachNamed(hParent, pszElement, pszName, [&](TRELM_HANDLE h) {
    if (!found)
      found = h;
  });
  return found;
}

void CMateHandler::CollectNorms(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm, TRELM_HANDLE hRoot,
                                CArray<TRELM_HANDLE, TRELM_HANDLE>& arrNorms) const
{
  CString strNorm(pszNorm);
  PatchNormName(strNorm);
  // Follows every category and subcategory of the given names, not just the first, so entries
  // spread over several elements of one name are all found. The norm name is patched here, and
  // hits are appended without clearing arrNorms.
  ForEachNamed(hRoot, "Kategorie", pszCategory, [&](TRELM_HANDLE c) {
    ForEachNamed(c, "Unterkategorie", pszSubcategory, [&](TRELM_HANDLE s) {
      ForEachNamed(s, "Norm", strNorm, [&](TRELM_HANDLE n) { arrNorms.Add(n); });
    });
  });
}

CMateObj CMateHandler::GetMaterial(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm, CString& strObject)
{
  // Has to come before the key is built: under EC2 "BSt 500 SA" and "B500A" then share one cache
  // entry, and the caller's strObject holds the name that was really searched.
  TranslateReinforcingSteelName(pszCategory, pszSubcategory, pszNorm, strObject);
  CString strKey;
  strKey.Format("%s\\%s\\%s\\%s", pszCategory, pszSubcategory, pszNorm, static_cast<LPCTSTR>(strObject));
  // A lookup that found nothing is cached as well, so whoever adds an object must empty the key,
  // or the object stays invisible to a repeated query.
  if (!m_strCacheKey.IsEmpty() && strKey == m_strCacheKey)
    return m_cachedMaterial;

  TRELM_HANDLE hFound = 0;
  int bUser = 0;
  // The user database is searched only when the standard one has no hit, so a standard material
  // takes precedence over a user material of the same name.
  for (int db = 0; db < 2 && !hFound; ++db)
  {
    CArray<TRELM_HANDLE, TRELM_HANDLE> arrNorms;
    CollectNorms(pszCategory, pszSubcategory, pszNorm, db == 0 ? m_hStandardRoot : m_hUserRoot, arrNorms);
    for (INT_PTR i = 0; i < arrNorms.GetSize(); ++i)
    {
      // Set as soon as the user database holds the standard, with or without the object, so the
      // flag says something only about a material that was found; CopyToUserDb checks IsFound
      // first.
      if (db == 1)
        bUser = 1;
      // A later standard of the same name that holds the object replaces an earlier hit; one
      // that lacks it does not lose the hit.
      if (const TRELM_HANDLE o = FindLevel(arrNorms[i], "Objekt", strObject))
        hFound = o;
    }
  }
  m_cachedMaterial = CMateObj(hFound, bUser);
  m_strCacheKey = strKey;
  // Returned by value, so SetProperty on the result leaves the cached object's map unchanged.
  return m_cachedMaterial;
}

CMateObj CMateHandler::GetMaterial(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm, LPCTSTR pszObject)
{
  // Works on a copy of the name, so a caller of this overload does not learn that it was
  // translated.
  CString strObject(pszObject);
  return GetMaterial(pszCategory, pszSubcategory, pszNorm, strObject);
}

void CMateHandler::GetMaterial(CMateObj& mate, LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm,
                               CString& strObject)
{
  mate = GetMaterial(pszCategory, pszSubcategory, pszNorm, strObject);
}

int CMateHandler::ListCategories(CStringArray& arrNames)
{
  std::vector<std::pair<CString, int>> seen;
  // The standard root comes first, and SlotList keeps the first priority seen, so the standard
  // database decides the position of a category both contain.
  for (TRELM_HANDLE root : {m_hStandardRoot, m_hUserRoot})
    ForEachNamed(root, "Kategorie", nullptr, [&](TRELM_HANDLE h) {
      seen.push_back({Text(h, "Name"), PriorityOf(h)});
    });
  return SlotList(seen, arrNames);
}

int CMateHandler::ListSubcategories(LPCTSTR pszCategory, CStringArray& arrNames)
{
  std::vector<std::pair<CString, int>> seen;
  for (TRELM_HANDLE root : {m_hStandardRoot, m_hUserRoot})
    ForEachNamed(root, "Kategorie", pszCategory, [&](TRELM_HANDLE c) {
      ForEachNamed(c, "Unterkategorie", nullptr, [&](TRELM_HANDLE h) {
        seen.push_back({Text(h, "Name"), PriorityOf(h)});
      });
    });
  return SlotList(seen, arrNames);
}

int CMateHandler::ListNorms(LPCTSTR pszCategory, LPCTSTR pszSubcategory, CStringArray& arrNames)
{
  std::vector<std::pair<CString, int>> seen;
  for (TRELM_HANDLE root : {m_hStandardRoot, m_hUserRoot})
    ForEachNamed(root, "Kategorie", pszCategory, [&](TRELM_HANDLE c) {
      ForEachNamed(c, "Unterkategorie", pszSubcategory, [&](TRELM_HANDLE s) {
        ForEachNamed(s, "Norm", nullptr, [&](TRELM_HANDLE h) {
          seen.push_back({Text(h, "Name"), PriorityOf(h)});
        });
      });
    });
  return SlotList(seen, arrNames);
}

int CMateHandler::ListObjects(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm, CStringArray& arrNames)
{
  arrNames.RemoveAll();
  // The last priority seen for a name counts; an object without one takes the running slot.
  std::vector<CString> order;
  std::map<std::string, int> slotOf;
  int largest = -1;
  for (TRELM_HANDLE root : {m_hStandardRoot, m_hUserRoot})
  {
    CArray<TRELM_HANDLE, TRELM_HANDLE> arrNorms;
    CollectNorms(pszCategory, pszSubcategory, pszNorm, root, arrNorms);
    for (INT_PTR i = 0; i < arrNorms.GetSize(); ++i)
      ForEachNamed(arrNorms[i], "Objekt", nullptr, [&](TRELM_HANDLE o) {
        const CString strName = Text(o, "Name");
        // The running slot lies behind everything placed so far. A without priority, B with 5, C
        // without, then A again with 1 take slots 0, 5, 6 and finally 1, so the list is "", A, "",
        // "", "", B, C.
        int nSlot = largest + 1;
        // A missing priority leaves nSlot alone; one that is present but out of range arrives as
        // -1, is reported and falls back to the running slot.
        if (Priority(o, nSlot) && nSlot < 0)
        {
          PriorityMismatch();
          nSlot = largest + 1;
        }
        const std::string key(strName);
        if (!slotOf.count(key))
          order.push_back(strName);
        slotOf[key] = nSlot;
        largest = std::max(largest, nSlot);
      });
  }
  std::map<int, CString> slots;
  for (const CString& name : order)
    slots[slotOf[std::string(name)]] = name;
  for (int i = 0; i <= largest; ++i)
  {
    const auto it = slots.find(i);
    arrNames.Add(it != slots.end() ? it->second : CString());
  }
  return static_cast<int>(arrNames.GetSize());
}

CString CMateHandler::GetDefaultObject(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm)
{
  CString strResult;
  for (TRELM_HANDLE root : {m_hStandardRoot, m_hUserRoot})
  {
    CArray<TRELM_HANDLE, TRELM_HANDLE> arrNorms;
    CollectNorms(pszCategory, pszSubcategory, pszNorm, root, arrNorms);
    for (INT_PTR i = 0; i < arrNorms.GetSize(); ++i)
      ForEachNamed(arrNorms[i], "Objekt", nullptr, [&](TRELM_HANDLE o) {
        // The first object serves until one marked as default appears, and each later marked one
        // replaces it. The user database is walked second, so its default overrides the standard
        // one.
        if (TRELM_GetInt(o, "default") != 0 || strResult.IsEmpty())
          strResult = Text(o, "Name");
      });
  }
  return strResult;
}

int CMateHandler::IndexOfDefaultObject(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm)
{
  const CString strDefault = GetDefaultObject(pszCategory, pszSubcategory, pszNorm);
  CStringArray arrNames;
  // The index fits the array of ListObjects, empty slots included. It is also 0 when the name is
  // not in the list, so 0 alone proves no match.
  ListObjects(pszCategory, pszSubcategory, pszNorm, arrNames);
  int nIndex = 0;
  for (INT_PTR i = 0; i < arrNames.GetSize(); ++i)
    if (arrNames[i] == strDefault)
      nIndex = static_cast<int>(i);
  return nIndex;
}

TRELM_HANDLE CMateHandler::FindCategory(LPCTSTR pszCategory, BOOL bUserDb)
{
  return FindLevel(bUserDb ? m_hUserRoot : m_hStandardRoot, "Kategorie", pszCategory);
}

TRELM_HANDLE CMateHandler::FindSubcategory(LPCTSTR pszCategory, LPCTSTR pszSubcategory, BOOL bUserDb)
{
  return FindLevel(FindCategory(pszCategory, bUserDb), "Unterkategorie", pszSubcategory);
}

// Looks into one database and follows only the first category and subcategory of the given names,
// whereas CollectNorms follows each of them.
TRELM_HANDLE CMateHandler::FindNorm(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm, BOOL bUserDb)
{
  CString strNorm(pszNorm);
  PatchNormName(strNorm);
  return FindLevel(FindSubcategory(pszCategory, pszSubcategory, bUserDb), "Norm", strNorm);
}

TRELM_HANDLE CMateHandler::EnsureNorm(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm, BOOL bUserDb)
{
  const TRELM_HANDLE root = bUserDb ? m_hUserRoot : m_hStandardRoot;
  if (!root)
    return 0;
  CString strNorm(pszNorm);
  PatchNormName(strNorm);
  // Returns the level if it exists and creates it otherwise. The nested call below works from the
  // inside out, so each parent exists before its child. New levels live in memory until the
  // document is saved.
  auto ensure = [&](TRELM_HANDLE parent, LPCTSTR pszElement, LPCTSTR pszName) {
    TRELM_HANDLE h = FindLevel(parent, pszElement, pszName);
    if (!h)
    {
      h = TRELM_AddChildElement(parent, pszElement);
      TRELM_SetString(h, "Name", pszName);
    }
    return h;
  };
  return ensure(ensure(ensure(root, "Kategorie", pszCategory), "Unterkategorie", pszSubcategory), "Norm", strNorm);
}

CString CMateHandler::GetPropertyValue(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm,
                                       LPCTSTR pszObject, LPCTSTR pszShortName)
{
  return GetMaterial(pszCategory, pszSubcategory, pszNorm, pszObject).GetProperty(pszShortName);
}

bool CMateHandler::HasZeroValue(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm, LPCTSTR pszObject)
{
  CStringArray arrNames, arrValues;
  // The list includes inherited properties, so a zero on a standard or category counts too. A
  // material that is not found has no properties and gives false.
  GetMaterial(pszCategory, pszSubcategory, pszNorm, pszObject).GetPropertyLists(arrNames, arrValues);
  for (INT_PTR i = 0; i < arrValues.GetSize(); ++i)
    if (StringToDouble(arrValues[i]) == 0.0)
      return true;
  return false;
}

int CMateHandler::CopyToUserDb(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm, TRELM_HANDLE hStored,
                               int bSilent)
{
  CString strNorm(pszNorm);
  PatchNormName(strNorm);
  CString strName = Text(hStored, "Name");
  // The lookup may translate strName, and the copy is then stored under the translated name. The
  // result splits the work: not found offers a new entry, found in the standard database ends
  // without a copy, found in the user database leads to a comparison. The method returns 1 only
  // when a copy was inserted.
  const CMateObj mate = GetMaterial(pszCategory, pszSubcategory, strNorm, strName);

  auto ask = [](const CString& strQuestion) {
    // No is the preselected button, and any answer other than Yes leaves the database unchanged.
    return AfxMessageBox(strQuestion, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
  };
  // Adds a copy of the stored element as a material of the user database, named as given.
  auto insert = [&](const CString& strObjectName) -> TRELM_HANDLE {
    const TRELM_HANDLE hNorm = EnsureNorm(pszCategory, pszSubcategory, strNorm, TRUE);
    if (!hNorm)
      return 0;
    const TRELM_HANDLE hObject = TRELM_AddChildElement(hNorm, "Objekt");
    TRELM_CloneElementTree(hStored, hObject);
    TRELM_SetString(hObject, "Name", strObjectName);
    // A foreign document decides no list position in the user database for good.
    TRELM_DeleteAttr(hObject, "Prioritaet");
    // The lookup above has cached its answer for these names, perhaps "not found"; without this
    // the next lookup would miss the new object.
    m_strCacheKey.Empty();
    return hObject;
  };
  auto save = [&](const CString& strObjectName) {
    // The user root stands for its whole document. After a failed save the object remains in
    // memory, and the callers below still return 1.
    if (!SaveElementDocument(m_hUserRoot))
    {
      AfxMessageBox(Tr("Die Benutzerdatenbank der Materialien konnte nicht gespeichert werden."), MB_OK | MB_ICONERROR);
      return;
    }
    CString strDone;
    strDone.Format(Tr("'%s / %s / %s /%s' übertragen."), pszCategory, pszSubcategory,
                   static_cast<LPCTSTR>(strNorm), static_cast<LPCTSTR>(strObjectName));
    AfxMessageBox(strDone, MB_OK | MB_ICONINFORMATION);
  };
  auto noUserDb = [&]() {
    AfxMessageBox(Tr("Die Benutzerdatenbank der Materialien ist nicht geöffnet; der Eintrag wurde nicht übertragen."),
                  MB_OK | MB_ICONERROR);
  };

  if (!mate.IsFound())
  {
    CString strQuestion;
    strQuestion.Format(Tr("Der Eintrag in der Materialdatei\n\n%s / %s / %s / %s\n\nwurde nicht gefunden! Soll dieser\n"
                          "in der Benutzerdatenbank angelegt werden?"),
                       pszCategory, pszSubcategory, static_cast<LPCTSTR>(strNorm), static_cast<LPCTSTR>(strName));
    if (bSilent)
      return insert(strName) ? 1 : 0;   // taken for this session, written by no save of its own
    // Only a Yes puts the material into the user database, so that a declined one can never be
    // written by a later save.
    if (!ask(strQuestion))
      return 0;
    if (!insert(strName))
    {
      noUserDb();
      return 0;
    }
    save(strName);
    return 1;
  }
  if (!mate.m_bFromUserDb)
    return 0;
  // Properties are paired by Kurzname and compared by fingerprint. The first one that differs or
  // is missing in hStored settles the matter, so at most one question is asked; if all agree,
  // nothing is copied.
  for (INT_PTR i = 0; i < mate.m_arrPropertyElements.GetSize(); ++i)
  {
    const TRELM_HANDLE p = mate.m_arrPropertyElements[i];
    const TRELM_HANDLE s = TRELM_FindFirstChildWithAttr(hStored, "Kurzname", TRELM_GetString(p, "Kurzname"));
    unsigned char a[TRELM_FINGERPRINT_SIZE], b[TRELM_FINGERPRINT_SIZE];
    TRELM_GetFingerPrint(p, a);
    TRELM_GetFingerPrint(s, b);
    if (s && memcmp(a, b, sizeof a) == 0)
      continue;
    CString strQuestion;
    strQuestion.Format(Tr("Der Eintrag in der Materialdatei\n\n%s / %s / %s / %s\n\nwurde mitunterschiedlichen Werten "
                          "gefunden.\nSoll eine Kopie in der Benutzerdatenbank angelegt werden?"),
                       pszCategory, pszSubcategory, static_cast<LPCTSTR>(strNorm), static_cast<LPCTSTR>(strName));
    if (bSilent || !ask(strQuestion))
      return 0;
    CString strNew;
    // The document's file title keeps the copy apart from the existing entry: "C24" from a
    // document titled "Pos1" becomes "C24(Pos1)".
    strNew.Format("%s(%s)", static_cast<LPCTSTR>(strName),
                  static_cast<LPCTSTR>(CFileSystem::GetFileTitle(TRELM_GetCompleteFileName(TRELM_GetDocument(hStored)))));
    if (!insert(strNew))
    {
      noUserDb();
      return 0;
    }
    // The document's own element takes the new name too, so its next lookup finds the copy and not
    // the entry with other values.
    TRELM_SetString(hStored, "Name", strNew);
    save(strNew);
    return 1;
  }
  return 0;
}

int CMateHandler::OpenMaterialEditor(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm, LPCTSTR pszObject,
                                     int nEditorMode)
{
  CString strNorm(pszNorm);
  PatchNormName(strNorm);
  CString strObject(pszObject);
  TranslateReinforcingSteelName(pszCategory, pszSubcategory, strNorm, strObject);
  // Noted before both databases are closed, so that only those open now are opened again
  // afterwards.
  const bool bStandardOpen = m_hStandardRoot != 0, bUserOpen = m_hUserRoot != 0;
  // The names go to the editor as arguments of their own: no character in them can change
  // what is started or what the editor is told.
  CStringArray arrArgs;
  arrArgs.Add("mateEdit");
  arrArgs.Add(CString("kat=") + pszCategory);
  arrArgs.Add(CString("ukat=") + pszSubcategory);
  arrArgs.Add(CString("norm=") + strNorm);
  arrArgs.Add(CString("objekt=") + strObject);
  if (nEditorMode != 0)
    arrArgs.Add("ostrelMode");
  // Both trees are closed while the editor runs, and reopening them after it has ended gives fresh
  // roots instead of handles from before the edit.
  OpenStandardDb(0);
  OpenUserDb(0);
  m_strCacheKey.Empty();
  const int nExit = RunProgramAndWait(arrArgs, 1);
  if (bStandardOpen)
    OpenStandardDb(1);
  OpenUserDb(bUserOpen ? 1 : 0);
  return nExit;
}

BOOL CMateHandler::DumpStandardDb(LPCTSTR pszPath)
{
  std::string text;
  auto print = [&](const char* pszFormat, auto... args) {
    // The first snprintf only measures; the second writes into a string with one extra place for
    // the terminating zero, which pop_back removes. The arguments pass through a C format list, so
    // a CString has to be cast to LPCTSTR at the call.
    const int n = std::snprintf(nullptr, 0, pszFormat, args...);
    if (n <= 0)
      return;
    std::string line(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(line.data(), line.size(), pszFormat, args...);
    line.pop_back();
    text += line;
  };
  auto tr = [](const CString& s) { return CString(SARNIK_Translate("Ostrel Eingabe", "mate", "MateEdit", s)); };
  auto props = [&](TRELM_HANDLE h, const char* indent) {
    for (TRELM_HANDLE p = TRELM_FindFirstChild(h, "Eigenschaft"); p; p = TRELM_FindNextChild(p, "Eigenschaft"))
      print("%s%-15s\t[%10s]\t= %-15s\t%s\n", indent, (LPCTSTR)Text(p, "Kurzname"), (LPCTSTR)Text(p, "Einheit"),
            (LPCTSTR)Text(p, "Wert01"), (LPCTSTR)tr(Text(p, "Name")));
  };
  // The first element of each name below a parent, gathered once per parent instead of a walk
  // over the siblings for every name listed.
  std::map<std::pair<TRELM_HANDLE, std::string>, std::map<std::string, TRELM_HANDLE>> index;
  auto find = [&](TRELM_HANDLE hParent, const char* pszElement, const CString& strName) -> TRELM_HANDLE {
    if (!hParent)
      return 0;
    auto [it, added] = index.try_emplace({hParent, pszElement});
    if (added)
      ForEachNamed(hParent, pszElement, nullptr, [&](TRELM_HANDLE h) { it->second.try_emplace(std::string(Text(h, "Name")), h); });
    const auto found = it->second.find(std::string(strName));
    return found != it->second.end() ? found->second : 0;
  };
  CStringArray arrCats;
  // The list methods merge both databases, so names known only to the user database are printed as
  // well; find, which starts at the standard root, returns 0 for them.
  ListCategories(arrCats);
  for (INT_PTR c = 0; c < arrCats.GetSize(); ++c)
  {
    // An empty name is an unused priority slot, not an entry; the same holds on the levels below.
    if (arrCats[c].IsEmpty())
      continue;
    print("\nKategorie: %s\n", (LPCTSTR)tr(arrCats[c]));
    const TRELM_HANDLE hCategory = find(m_hStandardRoot, "Kategorie", arrCats[c]);
    props(hCategory, "\t");
    CStringArray arrSubs;
    ListSubcategories(arrCats[c], arrSubs);
    for (INT_PTR s = 0; s < arrSubs.GetSize(); ++s)
    {
      if (arrSubs[s].IsEmpty())
        continue;
      print("\n\tUnterkategorie: %s\n", (LPCTSTR)tr(arrSubs[s]));
      const TRELM_HANDLE hSubcategory = find(hCategory, "Unterkategorie", arrSubs[s]);
      props(hSubcategory, "\t\t");
      CStringArray arrNorms;
      ListNorms(arrCats[c], arrSubs[s], arrNorms);
      for (INT_PTR n = 0; n < arrNorms.GetSize(); ++n)
      {
        if (arrNorms[n].IsEmpty())
          continue;
        print("\n\t\tNorm: %s\n", (LPCTSTR)tr(arrNorms[n]));
        CString strNorm = arrNorms[n];
        // find compares names as given, so the norm has to be patched here; ListObjects and
        // GetMaterial do it themselves.
        PatchNormName(strNorm);
        props(find(hSubcategory, "Norm", strNorm), "\t\t\t");
        CStringArray arrObjects;
        ListObjects(arrCats[c], arrSubs[s], arrNorms[n], arrObjects);
        for (INT_PTR o = 0; o < arrObjects.GetSize(); ++o)
        {
          if (arrObjects[o].IsEmpty())
            continue;
          print("\n\t\t\tObjekt: %s\n", (LPCTSTR)arrObjects[o]);
          // Only the object's own properties are printed, as those of the upper levels already
          // stand under their headings. GetMaterial has evaluated the formulas and written changed
          // results into the elements, so the dump shows the computed values.
          props(GetMaterial(arrCats[c], arrSubs[s], arrNorms[n], (LPCTSTR)arrObjects[o]).m_hObject, "\t\t\t\t");
        }
      }
    }
  }
  return OstrelSaveFile(pszPath, text, "MateHandler") ? TRUE : FALSE;
}

// ---- the library's material catalogue --------------------------------------------------------

CMateHandler& GetMateHandler()
{
  // Created by the first call, whoever makes it; later calls get the same object with its open
  // databases and cache.
  static CMateHandler theMateHandler;
  return theMateHandler;
}

namespace {
// Built when the library is loaded, after the formula tables.
struct MateHandlerAtLoad
{
  // The call is made for its effect alone: it opens both databases during loading. If another
  // static object has already asked for the handler, it is simply found ready.
  MateHandlerAtLoad() { GetMateHandler(); }
} g_MateHandlerAtLoad;
} // namespace
