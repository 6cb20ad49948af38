#include "CLUData.h"

#include "CBaseData.h"

#include <trelm.h>

CLUData::CLUData() = default;

CLUData::~CLUData() = default;

void CLUData::Reset()
{
  m_arrLU.RemoveAll();
  m_pOwner = nullptr;
}

void CLUData::Read(int hInput)
{
  if (!hInput)
    return;
  m_arrLU.RemoveAll();
  const int list = TRELM_FindFirstChild(hInput, "lastUebernahme");
  if (!list)
    return;
  int hLast = 0;
  for (bool bFirst = true;; bFirst = false) {
    CLUDataObj obj;
    obj.m_hLastLu = hLast;
    if (!obj.Read(list, bFirst))
      break;
    hLast = obj.m_hLastLu;
    m_arrLU.Add(obj);
  }
}

void CLUData::Write(int hInput)
{
  if (!hInput)
    return;
  // A list emptied since the document was read takes its element with it; otherwise the
  // removed take-overs would come back at the next reading.
  TRELM_DeleteAllElements(hInput, "lastUebernahme");
  if (m_arrLU.IsEmpty())
    return;
  const int list = TRELM_AddChildElement(hInput, "lastUebernahme");
  for (int i = 0; i < m_arrLU.GetSize(); ++i)
    m_arrLU[i].Write(list);
  if (m_pOwner)
    m_pOwner->m_LKData.Write(hInput);
}
