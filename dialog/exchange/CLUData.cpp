#include "CLUData.h"

#include <trelm.h>

CLUData::CLUData() = default;

CLUData::~CLUData()
{
  if (m_hCopy)
    TRELM_CloseDoc(m_hCopy);
}

void CLUData::Read(int hInput)
{
  if (!hInput)
    return;
  if (m_hCopy)
    TRELM_CloseDoc(m_hCopy);
  m_hCopy = 0;
  m_nCount = 0;
  int e = TRELM_FindFirstChild(hInput, "lastUebernahme");
  if (!e)
    return;
  m_hCopy = TRELM_CreateDoc("lastUebernahme");
  TRELM_CloneElementTree(e, TRELM_GetRootElement(m_hCopy));
  for (int c = TRELM_FindFirstChild(e, "lu"); c; c = TRELM_FindNextChild(c, "lu"))
    ++m_nCount;
}

void CLUData::Write(int hInput)
{
  // An empty list writes nothing, so an element already in the document stays.
  if (!hInput || !m_hCopy || m_nCount == 0)
    return;
  TRELM_DeleteAllElements(hInput, "lastUebernahme");
  int e = TRELM_AddChildElement(hInput, "lastUebernahme");
  TRELM_CloneElementTree(TRELM_GetRootElement(m_hCopy), e);
}
