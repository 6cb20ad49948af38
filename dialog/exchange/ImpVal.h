// ImpVal: one value taken over from the exported values of another position, with the message
// of its last refresh.
#pragma once

#include <afx.h>

class ImpVal
{
public:
  ImpVal() = default;
  ImpVal(const ImpVal& other) { *this = other; }
  ImpVal& operator=(const ImpVal& other);  // the message is not copied

  void Read(int hElement);
  void Write(int hElement) const;
  // Re-reads the value from its source: 0 found, 1 source not opened, 2 a part missing; on
  // failure the old value stays and the message says why.
  int Refresh();

  CString varPath;  // source position, export groups, description, separated by backslashes
  CString desc;
  CString varName;
  double value = 0.0;
  CString unit;
  CString message;  // of the last refresh, not stored
};
