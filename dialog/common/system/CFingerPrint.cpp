/*
 * Keeps 16 bytes in m_data and moves them between the TRELM store and the class. The free
 * functions turn the store's integer results into BOOL and pass m_data directly as the buffer.
 */
#include "CFingerPrint.h"

#include <cstring>

CFingerPrint::CFingerPrint()
{
  std::memset(m_data, 0, sizeof m_data);
}

CFingerPrint::~CFingerPrint() = default;

bool CFingerPrint::operator==(const CFingerPrint& other) const
{
  return std::memcmp(m_data, other.m_data, sizeof m_data) == 0;
}

// The first differing byte decides, which gives a strict order that agrees with operator==, so
// fingerprints can serve as keys of a sorted container.
bool CFingerPrint::operator<(const CFingerPrint& other) const
{
  return std::memcmp(m_data, other.m_data, sizeof m_data) < 0; // memcmp compares unsigned bytes
}

BOOL GetElementFingerPrint(TRELM_HANDLE element, CFingerPrint& print)
{
  return TRELM_GetFingerPrint(element, print.m_data) != 0;
}

BOOL GetFileFingerPrint(LPCTSTR pszPath, CFingerPrint& print)
{
  return TRELM_GetFingerPrintOfFile(pszPath, print.m_data) != 0;
}

BOOL StoreFingerPrint(TRELM_HANDLE element, LPCTSTR pszName, const CFingerPrint& print)
{
  return TRELM_SetBinData(element, pszName, sizeof print.m_data, print.m_data, 0) != 0;
}

BOOL ReadFingerPrint(TRELM_HANDLE element, LPCTSTR pszName, CFingerPrint& print)
{
  // Cleared before the length check, so the early return hands back zeros, not the caller's
  // previous bytes.
  std::memset(print.m_data, 0, sizeof print.m_data);
  if (TRELM_GetBinDataLength(element, pszName) != static_cast<int>(sizeof print.m_data))
    return FALSE;
  return TRELM_GetBinDataEx(element, pszName, print.m_data, sizeof print.m_data) ==
         static_cast<int>(sizeof print.m_data);
}
