// DachKeptElements: document elements the roof model cannot take (a member of a type it does not
// know), kept as they were so that writing the roof puts them back unchanged; copies share them.
#pragma once

#include <memory>
#include <vector>

class DachKeptElements
{
public:
  // A copy of the element and all below it; false when the store refuses the copy.
  bool Keep(int hElement);
  void Clear() { m_pDoc.reset(); }
  std::size_t Count() const;
  // The element's integer attribute of that name, read from the kept copy i.
  int GetInt(std::size_t i, const char* pszName) const;
  // Appends a copy of each kept element to the parent, in the order they were kept.
  void WriteInto(int hParent) const;

private:
  struct Store;
  std::shared_ptr<const Store> m_pDoc;   // the private document of the copies, shared by copies
  std::vector<int> m_elements;           // the copies' handles in it
};
