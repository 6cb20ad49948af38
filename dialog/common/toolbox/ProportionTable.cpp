/*
 * Keeps rows of name, reference and value and works out an unknown value by scaling its reference
 * with a base row. GetValue does the work: it seeds one row if no value is known yet, returns a
 * known value, or else finds a base row and scales. Queries are not read-only: they can store a
 * base row or fill in a value, so the order of calls can change later results.
 */
#include "ProportionTable.h"

#include <stdexcept>

ProportionTable::ProportionTable() : m_nBase(-1), m_bAllUnknown(1), m_dMissing(0.0) {}

void ProportionTable::Clear()
{
  m_rows.clear();
  m_nBase = -1;
  m_bAllUnknown = 1;
  m_dMissing = 0.0;
}

void ProportionTable::AddRow(const CString& name, double reference, double value)
{
  m_rows.push_back(Row{name, reference, value});
  // Compared with the marker in force now, so set the marker before adding rows.
  if (value != m_dMissing)
    m_bAllUnknown = 0;
}

int ProportionTable::IndexOfName(const CString& name) const
{
  for (size_t i = 0; i < m_rows.size(); ++i)
    if (m_rows[i].name == name)
      return static_cast<int>(i);
  return -1;
}

int ProportionTable::CheckedIndex(const CString& name) const
{
  const int index = IndexOfName(name);
  if (index < 0)
    throw std::out_of_range("invalid vector subscript");
  return index;
}

int ProportionTable::SelectBaseRow(const CString& name)
{
  const int index = CheckedIndex(name);
  if (IsKnown(m_rows[static_cast<size_t>(index)].value))
    m_nBase = index;
  return m_nBase;
}

int ProportionTable::FindBase(int excluded)
{
  for (size_t i = 0; i < m_rows.size(); ++i)
  {
    if (static_cast<int>(i) != excluded && IsKnown(m_rows[i].reference) && IsKnown(m_rows[i].value))
      return static_cast<int>(i);
  }
  if (m_rows.empty())
    return -1;
  // Overwrites row 0 even if it is the excluded row: with reference 2 and value 10 it becomes 2.
  m_rows[0].value = m_rows[0].reference;
  return 0;
}

double ProportionTable::GetValue(const CString& name, bool bRecompute)
{
  // Runs before the name is looked up, so even a query for an absent name seeds the table.
  if (m_bAllUnknown)
    SeedFromReference();
  const int index = IndexOfName(name);
  if (index < 0)
    return -1.0;
  const Row& row = m_rows[static_cast<size_t>(index)];
  if (!bRecompute && IsKnown(row.value))
    return row.value;
  int base = m_nBase;
  if (base < 0)
  {
    base = FindBase(index);
    m_nBase = base;
  }
  else if (base == index)
  {
    // Scaling a row by itself would just return its present value.
    base = FindBase(index);  // for this call only
  }
  if (base < 0)
    return -1.0;
  const Row& b = m_rows[static_cast<size_t>(base)];
  // Reads the rows again, because FindBase may have changed row 0.
  return m_rows[static_cast<size_t>(index)].reference / b.reference * b.value;
}

double ProportionTable::GetValueUsingBase(const CString& name, const CString& baseName, bool bRecompute)
{
  const int previous = m_nBase;
  SelectBaseRow(baseName);
  const double value = GetValue(name, bRecompute);
  // With no previous base, the one used here stays.
  if (previous >= 0 && IsKnown(m_rows[static_cast<size_t>(previous)].value))
    m_nBase = previous;
  return value;
}

double ProportionTable::GetLargerValue(const CString& name, const CString& baseName1, const CString& baseName2)
{
  const double v1 = GetValueUsingBase(name, baseName1, false);
  const double v2 = GetValueUsingBase(name, baseName2, false);
  // Through b 6 / 4 * 8 = 12, through a 6 / 2 * 10 = 30: a is used.
  return GetValueUsingBase(name, v1 > v2 ? baseName1 : baseName2, false);
}

CString ProportionTable::NameOfRowOrBase(int index)
{
  if (index < 0 || index >= static_cast<int>(m_rows.size()))
    return CString();
  if (IsKnown(m_rows[static_cast<size_t>(index)].value))
  {
    m_nBase = index;
    return m_rows[static_cast<size_t>(index)].name;
  }
  if (m_nBase < 0)
    throw std::out_of_range("invalid vector subscript");
  return m_rows[static_cast<size_t>(m_nBase)].name;
}

int ProportionTable::SeedFromReference()
{
  // Cleared even if no row can be seeded, so GetValue tries this once.
  m_bAllUnknown = 0;
  for (size_t i = 0; i < m_rows.size(); ++i)
  {
    if (IsKnown(m_rows[i].reference) && !IsKnown(m_rows[i].value))
    {
      m_rows[i].value = m_rows[i].reference;
      return static_cast<int>(i);
    }
  }
  return -1;
}
