// ProportionTable: named sizes of a sketch, some known and the others derived in proportion to
// fixed reference values through a known base row (value = reference / base reference * base
// value).
#pragma once

#include <afx.h>

#include <vector>

class ProportionTable
{
public:
  struct Row
  {
    CString name;
    double reference;
    double value;
  };

  // construction: an empty table, as after Clear
  ProportionTable();

  // filling
  // No rows, no base row, every value unknown, the missing-value marker 0.
  void Clear();
  // A value or reference equal to the marker counts as unknown.
  void SetMissingMarker(double marker) { m_dMissing = marker; }
  void AddRow(const CString& name, double reference, double value);

  // queries
  int IndexOfName(const CString& name) const;  // exact, -1 when absent
  int GetBaseRow() const { return m_nBase; }
  const std::vector<Row>& GetRows() const { return m_rows; }
  // Makes the named row the base row when its value is known; the base row index. A name that
  // is not in the table throws std::out_of_range ("invalid vector subscript").
  int SelectBaseRow(const CString& name);
  // The row's value: a known value as it stands unless bRecompute, else derived through the base
  // row (found and stored when there is none). Without any other known row, row 0 takes its
  // reference as value and becomes the base, which replaces a value row 0 had. -1 for a name
  // that is not in the table.
  double GetValue(const CString& name, bool bRecompute);
  // GetValue through the named base row (which must be in the table, else std::out_of_range);
  // the previous base row comes back afterwards when its value is known.
  double GetValueUsingBase(const CString& name, const CString& baseName, bool bRecompute);
  // The value of name through whichever of the two base rows gives the larger one (the second
  // when equal); a known value of name is returned as it stands.
  double GetLargerValue(const CString& name, const CString& baseName1, const CString& baseName2);
  // The row's name when its value is known (it becomes the base row), else the base row's name
  // (std::out_of_range without one); empty for an index outside the table.
  CString NameOfRowOrBase(int index);
  // The first row with a known reference and no value takes its reference as value; its index
  // or -1. Afterwards the table no longer counts as all unknown.
  int SeedFromReference();

private:
  bool IsKnown(double v) const { return v != m_dMissing; }
  int FindBase(int excluded);
  int CheckedIndex(const CString& name) const;

  std::vector<Row> m_rows;
  int m_nBase;          // -1 for none
  int m_bAllUnknown;    // set while no row has a known value
  double m_dMissing;    // the missing-value marker
};
