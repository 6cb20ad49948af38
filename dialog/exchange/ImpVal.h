// ImpVal: one value taken over from the exported values of another position, with the message
// of its last refresh.
#pragma once

#include <afx.h>
#include <afxtempl.h>

class ImpVal
{
public:
  ImpVal() = default;
  ImpVal(const ImpVal& other) { *this = other; }
  ImpVal& operator=(const ImpVal& other);  // the message is not copied

  void Read(int hElement);
  void Write(int hElement) const;
  // Re-reads the value from its source: 0 found (or an empty path), 1 source not opened, 2 the
  // exports or a step of the path missing, 3 the source's value is no number (NaN, ±infinity);
  // on failure the old value stays and the message says
  // why. The source is "<first part>.vkx" in the current folder; a first part that would reach
  // another folder counts as a source that cannot be opened.
  int Refresh();

  CString varPath;  // source position, export groups, description, separated by backslashes
  CString desc;
  CString varName;
  double value = 0.0;
  CString unit;
  CString message;  // of the last refresh, not stored
};

// CImportData: a list of taken-over values in its own document form ("numOfValues" and one
// "value" child per record, numbered by "idx").
class CImportData
{
public:
  void Read(int hElement);
  void Write(int hElement) const;

  CArray<ImpVal, const ImpVal&> m_arrValues;
};
