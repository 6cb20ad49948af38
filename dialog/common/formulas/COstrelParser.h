// COstrelParser: a table of named formula variables chained to a parent table; it evaluates
// the formula texts of CDouble against every variable visible from it.
#pragma once

#include <afx.h>
#include <afxcoll.h>
#include <afxtempl.h>

#include <string>

class COstrelParser
{
public:
  // A message of the last evaluation, or a redefinition since then.
  class CParserWarning
  {
  public:
    CParserWarning() = default;
    CParserWarning(int nKind, const CString& strText) : m_nKind(nKind), m_strText(strText) {}

    int m_nKind = 0; // 1 redefinition, 4 failure without a message of its own, else the evaluator's code
    CString m_strText;
  };

  // One variable, owned by its table and keyed there by its short name.
  struct CVariable
  {
    CString m_strShortName;   // the part of the full name after its last backslash
    CString m_strFullName;    // group path, backslash, short name
    CString m_strDescription;
    CString m_strUnit;
    double m_dValue = 0.0;
  };

  // construction
  COstrelParser();
  COstrelParser(const COstrelParser& other);
  COstrelParser& operator=(const COstrelParser& other);
  virtual ~COstrelParser();

  // the table
  void Clear();
  void CopyFrom(const COstrelParser& other);
  void SetVariable(LPCTSTR pszFullName, LPCTSTR pszDescription, LPCTSTR pszUnit, double dValue);
  void SetParent(COstrelParser* pParent) { m_pParent = pParent; }
  COstrelParser* GetParent() const { return m_pParent; }

  // calculation: true and the result written when the text evaluates; false and the result
  // untouched when it fails. The messages are left in m_Warnings either way.
  bool Evaluate(LPCTSTR pszText, double& dResult);

  // listings of the variables visible from this table (its own and those of its parents)
  int CollectVariables(CStringArray& arrFullNames, CStringArray& arrDescriptions, CStringArray& arrUnits,
                       CArray<double, double>& arrValues) const;
  void ListVariables(CStringArray& arrLines, CStringArray& arrListedNames) const;
  void ListGroups(CStringArray& arrLines, CStringArray& arrKeys) const;
  void ListGroupMembers(LPCTSTR pszGroup, CStringArray& arrLines, CStringArray& arrKeys) const;

  // The variable that a formula sees under a short name, or none.
  const CVariable* FindVisible(const char* pszShortName) const;

  COstrelParser* m_pParent = nullptr; // not owned
  CMapStringToPtr m_mapVariables;     // short name -> CVariable*, owned
  CArray<CParserWarning, const CParserWarning&> m_Warnings;
};

// The library's global variable table: the parent of every position's table and the table of
// every CDouble unless told otherwise.
COstrelParser* GetGlobalParser();

// Rewrites a formula text before evaluation: dotted comparison and logic operators, decimal
// commas, blanks round the signs of operators, and a "0" before a leading decimal point.
void NormalizeFormulaText(CString& strText);
void NormalizeFormulaText(std::string& strText);

// Sorting helpers: byte order for texts (ascending when the flag is 1); doubles and ints
// descending when the flag is 1.
void SortStringArrayQsort(CStringArray& arr, int bAscending);
void SortDoubleArrayQsort(CArray<double, double>& arr, int bDescending);
void SortIntArrayQsort(CArray<int, int>& arr, int bDescending);
