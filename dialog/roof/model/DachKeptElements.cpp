/*
 * Keeps copies of elements in a private document and later appends them to another parent. Copies
 * of the object share that document, which closes with its last owner, while each has its own list
 * of handles.
 */
#include "DachKeptElements.h"

#include <trelm.h>

struct DachKeptElements::Store
{
  Store() : hDoc(TRELM_CreateDoc("kept")) {}
  ~Store() { TRELM_CloseDoc(hDoc); }
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  int hDoc;
};

bool DachKeptElements::Keep(int hElement)
{
  if (!hElement)
    return false;
  if (!m_pDoc) {
    m_pDoc = std::make_shared<const Store>();
    m_elements.clear();
  }
  // the copies are never changed after they were made, so copies of this object may share them
  const int hCopy = TRELM_AddChildElement(TRELM_GetRootElement(m_pDoc->hDoc), TRELM_GetElementName(hElement));
  // A copy that fails partway is removed and never listed, so WriteInto cannot write half an
  // element.
  if (!hCopy || !TRELM_CloneElementTree(hElement, hCopy)) {
    TRELM_DeleteElement(hCopy);
    return false;
  }
  m_elements.push_back(hCopy);
  return true;
}

std::size_t DachKeptElements::Count() const
{
  // Clear drops only the document; the old handles stay listed until the next Keep, so the list's
  // size counts only while a document exists.
  return m_pDoc ? m_elements.size() : 0;
}

int DachKeptElements::GetInt(std::size_t i, const char* pszName) const
{
  return i < Count() ? TRELM_GetInt(m_elements[i], pszName) : 0;
}

void DachKeptElements::WriteInto(int hParent) const
{
  for (std::size_t i = 0; i < Count(); ++i)
    if (const int h = TRELM_AddChildElement(hParent, TRELM_GetElementName(m_elements[i])))
      TRELM_CloneElementTree(m_elements[i], h);
}
