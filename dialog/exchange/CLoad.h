// CLoad: one load on a member of a position (action number, kind, place, direction and up to six
// values), with NamedIntList, the load-case list it carries for the combination generator.
#pragma once

#include "CDouble.h"

#include <afx.h>
#include <afxtempl.h>

class COstrelParser;

// A list of ints kept as its stored text (the numbers separated by commas) and as the list
// derived from it.
class NamedIntList
{
public:
  NamedIntList() = default;
  NamedIntList(const NamedIntList& other) { *this = other; }
  NamedIntList& operator=(const NamedIntList& other);
  virtual ~NamedIntList();

  // Rebuilds the list from the text: parts between commas, each read as the integer it begins
  // with (blanks skipped, no digits give 0).
  void Parse();
  // Rebuilds the text from the list: "3,7,12"; an empty list gives the empty text.
  void Format();

  CString m_strText;
  CArray<int, int> m_arrValues;
};

// The integer a text begins with: leading blanks skipped, read up to the first character that
// is not part of it; no digits give 0, values beyond the int range are clamped.
int TextToInt(LPCTSTR pszText);

class CLoad
{
public:
  CLoad() = default;
  CLoad(const CLoad& other) = default;
  CLoad& operator=(const CLoad& other) = default;
  virtual ~CLoad();

  // ---- Document form: the attributes of one element, in the stored order
  void Read(int hElement);
  void Write(int hElement);

  // ---- Queries
  // Start and end of the load along the member, from the coordinate of its node (m). False, and
  // nothing written, for a kind above 13 or a node outside the coordinates.
  bool GetExtent(const CArray<double, double>& nodeCoords, double& start, double& end) const;
  // A copy restricted to the stretch from a to b (m); loads acting at a point cannot be split
  // (message, unchanged copy).
  CLoad Split(const CArray<double, double>& nodeCoords, double a, double b) const;
  double GetMaxAbsValue() const;
  CDouble& Value(int i);             // val0 .. val5 by index 0 .. 5
  const CDouble& Value(int i) const;

  // ---- Formulas
  void SetVariableTable(COstrelParser* pParser);

  int lc = 0;        // action number of the position's load-combination data
  int ltype = 0;     // load kind 0 .. 13
  int node = 0;      // member node that offset is measured from
  int direction = 0; // 0 x, 1 y, 2 z
  int bHasDirection = 0;
  CDouble offset;    // m
  CDouble length;    // m; 0 for point loads
  CDouble ey, ez;    // eccentricities, m
  // For the kinds 10 and 13 forces in x, y, z (kN or kN/m) and moments about x, y, z.
  CDouble val0, val1, val2, val3, val4, val5;
  NamedIntList LCGen;
  CString desc;
};

typedef CArray<CLoad, const CLoad&> CLoadArray;

// The translated names of a load kind (0 .. 13) and a direction (0 .. 2); empty outside.
CString GetLoadTypeName(int nKind);
CString GetLoadDirectionName(int nDirection);

// Order of loads by action number: negative, zero or positive.
int CompareLoadsByCase(const CLoad& a, const CLoad& b);
// Sorts by action number; loads of one action keep their order.
void SortLoadsByCase(CLoadArray& loads);
// Copies val0 .. val5 of one load into another; nothing when either is missing.
void CopySixNumbers(CLoad* pTarget, const CLoad* pSource);
