// CMateHandler: the material catalogue of the dialog library over the standard and the user
// material database; CMateObj: one material with its properties and formulas.
#pragma once

#include <afx.h>
#include <afxcoll.h>
#include <afxtempl.h>

#include <trelm.h>

typedef CMap<CString, LPCTSTR, CString, LPCTSTR> CMapStringToText;

class CMateObj
{
public:
  // construction
  CMateObj();
  // A material from its "Objekt" element (0 gives an empty material with priority -1): the
  // properties of the element and of every level above it, a higher level's entry replacing
  // one of the same short name met lower down; then the formulas are evaluated.
  CMateObj(TRELM_HANDLE hObject, int bFromUserDb);
  CMateObj(const CMateObj& other);
  CMateObj& operator=(const CMateObj& other);
  virtual ~CMateObj();

  // queries
  CString GetProperty(LPCTSTR pszShortName) const;   // empty when absent
  void SetProperty(LPCTSTR pszShortName, LPCTSTR pszValue);
  // "Kurzname" and "Wert01" of every property element, in order; their number.
  int GetPropertyLists(CStringArray& arrShortNames, CStringArray& arrValues) const;
  // Found in a database: the material has values.
  BOOL IsFound() const { return !m_mapValues.IsEmpty(); }

  // document form
  // Adds one "Eigenschaft" per property element under the target, a copy of the element.
  void WritePropertyElements(TRELM_HANDLE hTarget) const;
  // "Wert01" and "Formel" of every property element from the maps; the number of elements.
  int WriteBackProperties();

  // calculation
  // Evaluates the formulas twice over (so that formulas using other formula properties see
  // their new values) with the external variables and the plain values as variables; a
  // changed value is written back into the property elements (in memory only).
  void EvaluateFormulas();
  void RecalcWithExternalVars(const CStringArray& arrNames, const CArray<double, double>& arrValues);

  CMapStringToText m_mapValues;     // short name -> value text
  CMapStringToText m_mapFormulas;   // short name -> formula text, only non-empty formulas
  int m_bFromUserDb;
  TRELM_HANDLE m_hObject;           // the "Objekt" element, 0 when not found
  CArray<TRELM_HANDLE, TRELM_HANDLE> m_arrPropertyElements;
  int m_nPriority;
  CStringArray m_arrExternalNames;
  CArray<double, double> m_arrExternalValues;

private:
  void CopyFrom(const CMateObj& other);
};

class CMateHandler
{
public:
  // construction: opens both databases (the user one in mode 0) and traces to "startup.log"
  CMateHandler();
  virtual ~CMateHandler();
  CMateHandler(const CMateHandler&) = delete;
  CMateHandler& operator=(const CMateHandler&) = delete;

  // databases: flag 1 opens (unless open), 0 closes; each open or close clears the cache
  void OpenStandardDb(int nFlag);
  void OpenUserDb(int nFlag);
  void SetUserMode(int nFlag);

  // queries (texts: category, subcategory, standard, object)
  // The material, empty when neither database holds it. The reinforcing-steel rule may rewrite
  // the object text the caller passes in.
  CMateObj GetMaterial(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm, CString& strObject);
  CMateObj GetMaterial(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm, LPCTSTR pszObject);
  void GetMaterial(CMateObj& mate, LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm,
                   CString& strObject);
  // Names ordered by their priority slots; the returned length counts empty slots.
  int ListCategories(CStringArray& arrNames);
  int ListSubcategories(LPCTSTR pszCategory, CStringArray& arrNames);
  int ListNorms(LPCTSTR pszCategory, LPCTSTR pszSubcategory, CStringArray& arrNames);
  int ListObjects(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm, CStringArray& arrNames);
  CString GetDefaultObject(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm);
  int IndexOfDefaultObject(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm);
  TRELM_HANDLE FindCategory(LPCTSTR pszCategory, BOOL bUserDb);
  TRELM_HANDLE FindSubcategory(LPCTSTR pszCategory, LPCTSTR pszSubcategory, BOOL bUserDb);
  TRELM_HANDLE FindNorm(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm, BOOL bUserDb);
  // Creates whatever of the path is missing; the "Norm" element, 0 when the database is closed.
  TRELM_HANDLE EnsureNorm(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm, BOOL bUserDb);
  CString GetPropertyValue(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm, LPCTSTR pszObject,
                           LPCTSTR pszShortName);
  bool HasZeroValue(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm, LPCTSTR pszObject);

  // changes
  // Reconciles a material stored in a position document with the databases: one the databases
  // lack is offered for the user database, one the user database holds with other values is
  // offered as a copy. Only an answer Yes changes the user database (and saves it). Returns 1
  // when the user database took the material.
  int CopyToUserDb(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm, TRELM_HANDLE hStored,
                   int bSilent);
  // Runs the material editor (program "mateEdit", started from an argument vector) for the
  // material and waits for it; the databases are closed meanwhile and reopened as they were.
  // The editor's exit code, 0 when it cannot be started.
  int OpenMaterialEditor(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm, LPCTSTR pszObject,
                         int nEditorMode);
  // A text listing of the catalogue; false when the file cannot be written.
  BOOL DumpStandardDb(LPCTSTR pszPath);

  TRELM_HANDLE GetStandardRoot() const { return m_hStandardRoot; }
  TRELM_HANDLE GetUserRoot() const { return m_hUserRoot; }

private:
  TRELM_HANDLE FindLevel(TRELM_HANDLE hParent, LPCTSTR pszElement, LPCTSTR pszName) const;
  void CollectNorms(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm, TRELM_HANDLE hRoot,
                    CArray<TRELM_HANDLE, TRELM_HANDLE>& arrNorms) const;

  CMateObj m_cachedMaterial;
  CString m_strCacheKey;
  TRELM_HANDLE m_hStandardRoot;
  TRELM_HANDLE m_hUserRoot;
  bool m_bUserMode;
};

// The one material catalogue of the library, built when the library is loaded.
CMateHandler& GetMateHandler();

// "DIN 1045-I" is read as "DIN 1045-1": the tenth character becomes "1".
void PatchNormName(CString& strNorm);
// Under "Stahl"/"Betonstahl"/"EC2" or "EC2 NA (DE)": "BSt 500 SA"/"BSt 500 MA" become "B500A",
// "BSt 500 SB"/"BSt 500 MB" become "B500B", in the caller's text.
void TranslateReinforcingSteelName(LPCTSTR pszCategory, LPCTSTR pszSubcategory, LPCTSTR pszNorm,
                                   CString& strObject);
// Saves the document that holds an element (its folder is made when missing); false on failure.
BOOL SaveElementDocument(TRELM_HANDLE hElement);
