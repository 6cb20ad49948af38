/*
 * Wraps the Windows registry calls in an object that holds one root handle and at most one open
 * subkey. Connect has to come first. Open and Create then replace the open subkey with one
 * addressed by a path from the root, and the value methods work on that subkey. Calls report
 * success as a BOOL and leave the system's code in m_lErrorCode for GetErrorCode. The typed
 * setters all end in the raw SetValue, while the binary and multi-string getters share
 * QueryIntoBuffer. The Read and Write helpers store numbers and structures as the plain bytes of a
 * binary value.
 */
#include "CRegistry.h"

#include <cstring>
#include <new>
#include <vector>

namespace
{
// Name length limit of keys, values and classes read by the wrapper (without the zero).
constexpr DWORD kNameBuffer = 2048;

// Gives an empty string when the system cannot supply the name, so a connection does not fail for
// want of it.
CString ThisComputerName()
{
  char szName[256] = {};
  DWORD dwSize = sizeof(szName);
  if (!::GetComputerNameA(szName, &dwSize))
    return CString();
  return CString(szName);
}

// The predefined roots are fixed handle numbers, so the handle is compared as a 32-bit value; any
// other handle gives "Unknown".
const char* RootName(HKEY hKey)
{
  switch (static_cast<unsigned int>(hKey))
  {
  case 0x80000000u: return "HKEY_CLASSES_ROOT";
  case 0x80000001u: return "HKEY_CURRENT_USER";
  case 0x80000002u: return "HKEY_LOCAL_MACHINE";
  case 0x80000003u: return "HKEY_USERS";
  case 0x80000004u: return "HKEY_PERFORMANCE_DATA";
  case 0x80000005u: return "HKEY_CURRENT_CONFIG";
  case 0x80000006u: return "HKEY_DYN_DATA";
  default: return "Unknown";
  }
}
} // namespace

// ---------------------------------------------------------------------------------------------

CRegistryException::CRegistryException() : m_strErrorString("Registry operation failure!")
{
}

// A null message becomes an empty one, for which GetErrorMessage returns FALSE.
CRegistryException::CRegistryException(LPCTSTR pszMessage) : m_strErrorString(pszMessage ? pszMessage : "")
{
}

CRegistryException::~CRegistryException() = default;

BOOL CRegistryException::GetErrorMessage(LPTSTR pszError, UINT nMaxError, PUINT) const
{
  // The test for a size of 0 must come before the subtraction below: nMaxError is unsigned, so
  // nMaxError - 1 would wrap to a huge limit.
  if (m_strErrorString.IsEmpty() || !pszError || nMaxError == 0)
    return FALSE;
  // One place is kept for the terminating zero. The default message has 27 characters, so a buffer
  // of 10 receives 9 of them, "Registry ", and the zero.
  size_t nCopy = static_cast<size_t>(m_strErrorString.GetLength());
  if (nCopy > nMaxError - 1)
    nCopy = nMaxError - 1;
  std::memcpy(pszError, static_cast<LPCTSTR>(m_strErrorString), nCopy);
  pszError[nCopy] = 0;
  return TRUE;
}

// ---------------------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CRegistry, CObject)

CRegistry::CRegistry()
{
  // Reset leaves the root handle alone, so the handle needs its own start value; Close tests it
  // and would otherwise act on garbage.
  Reset();
  m_hRootKey = 0;
}

CRegistry::~CRegistry()
{
  Close();
}

// Forgets the subkey handle without closing it, so an open subkey has to be closed before this is
// called. Close does so in that order.
void CRegistry::Reset()
{
  m_strClassName.Empty();
  m_strComputerName.Empty();
  m_strKeyName.Empty();
  m_strRegistryName.Empty();
  m_hKey = 0;
  m_lErrorCode = 0;
  m_dwNumberOfSubkeys = 0;
  m_dwNumberOfValues = 0;
  m_dwLongestSubkeyNameLength = 0;
  m_dwLongestClassNameLength = 0;
  m_dwLongestValueNameLength = 0;
  m_dwLongestValueDataLength = 0;
  m_dwSecurityDescriptorLength = 0;
  m_LastWriteTime.dwLowDateTime = 0;
  m_LastWriteTime.dwHighDateTime = 0;
}

// Closes the subkey first and then the root. The names and counts are cleared only when a root was
// connected and its closing succeeded; without a root just the error code is set. Calling it twice
// does no harm, because both handles are zero after a successful first call.
BOOL CRegistry::Close()
{
  if (m_hKey)
  {
    ::RegCloseKey(m_hKey);
    m_hKey = 0;
  }
  if (m_hRootKey)
  {
    LONG rc = ::RegCloseKey(m_hRootKey);
    // On failure the root handle stays in place, so a later Close can try again.
    if (rc != ERROR_SUCCESS)
    {
      m_lErrorCode = rc;
      return FALSE;
    }
    m_hRootKey = 0;
    Reset();
  }
  m_lErrorCode = ERROR_SUCCESS;
  return TRUE;
}

// Connects to a root in one of two ways: the classes and current-user roots are taken as
// predefined handles, while the others go through the system's connect call, which can also reach
// another computer. The earlier connection is closed before the arguments are checked, so a
// refused call does not bring it back. No subkey is open afterwards; Open or Create must follow.
BOOL CRegistry::Connect(HKEY hKeyToOpen, LPCTSTR pszComputerName)
{
  try
  {
    // A second connection releases the first instead of leaking its keys.
    if (m_hKey || m_hRootKey)
      Close();
    // An empty computer name counts the same as null: both mean this computer.
    bool bComputerGiven = pszComputerName && *pszComputerName;
    if (hKeyToOpen == HKEY_CLASSES_ROOT || hKeyToOpen == HKEY_CURRENT_USER)
    {
      // These two roots can be had on this computer only, so a computer name is refused here with
      // code 6 before any system call.
      if (bComputerGiven)
      {
        m_lErrorCode = ErrorInvalidHandle;
        return FALSE;
      }
      m_hRootKey = hKeyToOpen;
      m_lErrorCode = ERROR_SUCCESS;
      m_strComputerName = ThisComputerName();
    }
    else
    {
      // The handle goes into a local first, so m_hRootKey changes only when the connection
      // succeeded.
      HKEY hRoot = 0;
      LONG rc = ::RegConnectRegistryA(bComputerGiven ? pszComputerName : NULL, hKeyToOpen, &hRoot);
      if (rc != ERROR_SUCCESS)
      {
        m_lErrorCode = rc;
        return FALSE;
      }
      m_hRootKey = hRoot;
      m_lErrorCode = ERROR_SUCCESS;
      m_strComputerName = bComputerGiven ? CString(pszComputerName) : ThisComputerName();
    }
    // The name comes from the root that was asked for, since the handle returned by the connect
    // call need not be one of the predefined numbers RootName knows.
    m_strRegistryName = RootName(hKeyToOpen);
    return TRUE;
  }
  catch (...)
  {
    m_lErrorCode = ErrorException;
    return FALSE;
  }
}

// Creates the key, or opens it if it exists, and makes it the open subkey. The path starts at the
// root, not at the subkey open so far. Unlike Open it does not call QueryInfo, so the counts and
// longest lengths stay as they were; QueryIntoBuffer allows for that with its second try.
BOOL CRegistry::Create(LPCTSTR pszSubkey, LPTSTR pszClass, DWORD dwOptions, REGSAM samAccess,
                       LPSECURITY_ATTRIBUTES pSecurity, LPDWORD pdwDisposition)
{
  if (!pszSubkey)
  {
    m_lErrorCode = ErrorInvalidParameter;
    return FALSE;
  }
  try
  {
    // The old subkey is closed before the new one is tried, so after a failure no subkey is open.
    if (m_hKey)
    {
      ::RegCloseKey(m_hKey);
      m_hKey = 0;
    }
    // The system call takes the class as a pointer to writable characters, so a string literal
    // could not be passed for "no class".
    char szEmpty[1] = {0};
    HKEY hKey = 0;
    // The caller's pointer is optional, and its target is written only on success.
    DWORD dwDisposition = 0;
    m_lErrorCode = ::RegCreateKeyExA(m_hRootKey, pszSubkey, 0, pszClass ? pszClass : szEmpty, dwOptions,
                                     samAccess, pSecurity, &hKey, &dwDisposition);
    if (m_lErrorCode != ERROR_SUCCESS)
      return FALSE;
    m_hKey = hKey;
    if (pdwDisposition)
      *pdwDisposition = dwDisposition;
    m_strKeyName = pszSubkey;
    return TRUE;
  }
  catch (...)
  {
    m_lErrorCode = ErrorException;
    return FALSE;
  }
}

// A name without a backslash is deleted below the open subkey. A path is taken from the root: its
// parent is opened first, replaces the open subkey and stays open after the call.
BOOL CRegistry::DeleteKey(LPCTSTR pszSubkey)
{
  if (!pszSubkey)
  {
    m_lErrorCode = ErrorInvalidParameter;
    return FALSE;
  }
  try
  {
    CString strSubkey(pszSubkey);
    // For "A\B" the backslash is at index 1, so Left(1) gives the parent "A" and Mid(2) the key
    // "B" to delete.
    int nSlash = strSubkey.ReverseFind('\\');
    if (nSlash < 0)
    {
      m_lErrorCode = ::RegDeleteKeyA(m_hKey, strSubkey);
      return m_lErrorCode == ERROR_SUCCESS;
    }
    CString strSavedName = m_strKeyName;
    if (!Open(strSubkey.Left(nSlash), KEY_ALL_ACCESS))
    {
      // Only the name is kept. Open had closed the earlier subkey before it tried the parent, so
      // value calls need a new Open or Create.
      m_strKeyName = strSavedName;
      return FALSE;
    }
    m_lErrorCode = ::RegDeleteKeyA(m_hKey, strSubkey.Mid(nSlash + 1));
    return m_lErrorCode == ERROR_SUCCESS;
  }
  catch (...)
  {
    m_lErrorCode = ErrorException;
    return FALSE;
  }
}

BOOL CRegistry::DeleteValue(LPCTSTR pszValueName)
{
  m_lErrorCode = ::RegDeleteValueA(m_hKey, pszValueName);
  return m_lErrorCode == ERROR_SUCCESS;
}

// Meant to be called with dwIndex counting up from 0 until it returns FALSE; code 259 then means
// the end of the list and not a fault. Both strings are left alone on failure.
BOOL CRegistry::EnumerateKeys(DWORD dwIndex, CString& strSubkeyName, CString& strClassName)
{
  char szName[kNameBuffer] = {};
  char szClass[kNameBuffer] = {};
  // Each size goes in as the capacity of its buffer and comes back as the length found.
  DWORD dwName = kNameBuffer, dwClass = kNameBuffer;
  m_lErrorCode = ::RegEnumKeyExA(m_hKey, dwIndex, szName, &dwName, NULL, szClass, &dwClass, &m_LastWriteTime);
  if (m_lErrorCode != ERROR_SUCCESS)
    return FALSE;
  strSubkeyName = szName;
  strClassName = szClass;
  return TRUE;
}

// Type, data and size are optional. With a null pData and a pdwSize only the size is reported, so
// a caller can learn how much room the data needs before fetching it.
BOOL CRegistry::EnumerateValues(DWORD dwIndex, CString& strValueName, LPDWORD pdwType, LPBYTE pData,
                                LPDWORD pdwSize)
{
  try
  {
    char szName[kNameBuffer] = {};
    DWORD dwName = kNameBuffer;
    m_lErrorCode = ::RegEnumValueA(m_hKey, dwIndex, szName, &dwName, NULL, pdwType, pData, pdwSize);
    if (m_lErrorCode != ERROR_SUCCESS)
      return FALSE;
    strValueName = szName;
    return TRUE;
  }
  catch (...)
  {
    m_lErrorCode = ErrorException;
    return FALSE;
  }
}

BOOL CRegistry::Flush()
{
  m_lErrorCode = ::RegFlushKey(m_hKey);
  return m_lErrorCode == ERROR_SUCCESS;
}

BOOL CRegistry::QueryIntoBuffer(LPCTSTR pszName, DWORD dwType, CByteArray& arrData)
{
  // The buffer starts at the longest value size of the last QueryInfo; a value written since
  // then may be longer, so a "more data" answer is asked again with the size it reports.
  DWORD dwSize = m_dwLongestValueDataLength;
  // Two tries at most. After Create the known size can be 0; a list holding one text of 19
  // characters takes 21 bytes, so the first query answers "more data" with 21 and the second one
  // fetches it.
  for (int nTry = 0; nTry < 2; ++nTry)
  {
    std::vector<BYTE> buffer;
    try
    {
      // At least one byte is allocated so that data() is not null. With a null data pointer the
      // query would report success and a size without copying anything.
      buffer.resize(dwSize ? dwSize : 1);
    }
    catch (const std::bad_alloc&)
    {
      m_lErrorCode = ERROR_NOT_ENOUGH_MEMORY;
      return FALSE;
    }
    // The query overwrites this with the stored type. It is not compared with dwType, so a value
    // of another type comes back as its bytes.
    DWORD dwFound = dwType;
    DWORD dwGot = dwSize;
    m_lErrorCode = ::RegQueryValueExA(m_hKey, pszName, NULL, &dwFound, buffer.data(), &dwGot);
    // A value that has grown again before the second query is reported as an error instead of
    // being chased further.
    if (m_lErrorCode == ERROR_MORE_DATA && nTry == 0)
    {
      dwSize = dwGot;
      continue;
    }
    if (m_lErrorCode != ERROR_SUCCESS)
      return FALSE;
    arrData.SetSize(static_cast<INT_PTR>(dwGot));
    // An empty value is valid and gives an empty array; memcpy is skipped because the array may
    // then have no storage to point to.
    if (dwGot)
      std::memcpy(arrData.GetData(), buffer.data(), dwGot);
    return TRUE;
  }
  return FALSE;
}

BOOL CRegistry::GetBinaryValue(LPCTSTR pszName, CByteArray& arrBytes)
{
  if (!pszName)
  {
    m_lErrorCode = ErrorInvalidParameter;
    return FALSE;
  }
  // Reading into a local array leaves the caller's bytes unchanged when the query fails.
  CByteArray arrData;
  if (!QueryIntoBuffer(pszName, REG_BINARY, arrData))
    return FALSE;
  arrBytes.RemoveAll();
  arrBytes.Append(arrData);
  return TRUE;
}

void CRegistry::GetClassName(CString& strClassName) const
{
  strClassName = m_strClassName;
}

void CRegistry::GetComputerName(CString& strComputerName) const
{
  strComputerName = m_strComputerName;
}

BOOL CRegistry::GetDoubleWordValue(LPCTSTR pszName, DWORD& dwValue)
{
  if (!pszName)
  {
    m_lErrorCode = ErrorInvalidParameter;
    return FALSE;
  }
  DWORD dwType = REG_DWORD;
  // The size limits the write to the caller's four bytes; longer data makes the query fail instead
  // of overrunning dwValue.
  DWORD dwSize = sizeof(DWORD);
  m_lErrorCode = ::RegQueryValueExA(m_hKey, pszName, NULL, &dwType, reinterpret_cast<LPBYTE>(&dwValue), &dwSize);
  return m_lErrorCode == ERROR_SUCCESS;
}

LONG CRegistry::GetErrorCode() const
{
  return m_lErrorCode;
}

// The path as it was passed to the last successful Open or Create, without the name of the root.
void CRegistry::GetKeyName(CString& strKeyName) const
{
  strKeyName = m_strKeyName;
}

// A snapshot from the last successful QueryInfo, which Open runs; subkeys added since then are not
// counted.
DWORD CRegistry::GetNumberOfSubkeys() const
{
  return m_dwNumberOfSubkeys;
}

DWORD CRegistry::GetNumberOfValues() const
{
  return m_dwNumberOfValues;
}

void CRegistry::GetRegistryName(CString& strRegistryName) const
{
  strRegistryName = m_strRegistryName;
}

// pdwSize goes in as the room at pDescriptor, so both pointers are required.
BOOL CRegistry::GetSecurity(SECURITY_INFORMATION info, PSECURITY_DESCRIPTOR pDescriptor, LPDWORD pdwSize)
{
  if (!pDescriptor || !pdwSize)
  {
    m_lErrorCode = ErrorInvalidParameter;
    return FALSE;
  }
  m_lErrorCode = ::RegGetKeySecurity(m_hKey, info, pDescriptor, pdwSize);
  return m_lErrorCode == ERROR_SUCCESS;
}

BOOL CRegistry::GetStringValue(LPCTSTR pszName, CString& strValue)
{
  if (!pszName)
  {
    m_lErrorCode = ErrorInvalidParameter;
    return FALSE;
  }
  // 2047 characters and the zero; one more zero byte so that a value stored without its own
  // terminating zero still ends inside the buffer.
  BYTE buffer[kNameBuffer + 1] = {};
  DWORD dwType = REG_SZ;
  // The limit includes the stored zero: 2047 characters take 2048 bytes and fit, 2048 characters
  // take 2049 and fail with "more data".
  DWORD dwSize = kNameBuffer;
  m_lErrorCode = ::RegQueryValueExA(m_hKey, pszName, NULL, &dwType, buffer, &dwSize);
  if (m_lErrorCode != ERROR_SUCCESS)
  {
    // A failed query empties the string, while a null name, refused above, leaves it as it was.
    strValue.Empty();
    return FALSE;
  }
  strValue = reinterpret_cast<const char*>(buffer);
  return TRUE;
}

BOOL CRegistry::GetStringArrayValue(LPCTSTR pszName, CStringArray& arrValues)
{
  if (!pszName)
  {
    m_lErrorCode = ErrorInvalidParameter;
    return FALSE;
  }
  CByteArray arrData;
  if (!QueryIntoBuffer(pszName, REG_MULTI_SZ, arrData))
    return FALSE;
  arrValues.RemoveAll();
  const char* p = reinterpret_cast<const char*>(arrData.GetData());
  size_t nSize = static_cast<size_t>(arrData.GetSize());
  size_t i = 0;
  // Each pass takes one text up to its zero. With the bytes a 0 b c 0 0, "a" is found at 0 to 1,
  // "bc" at 2 to 4, and the zero at index 5 ends the list. An entry without characters therefore
  // ends it too. The checks against nSize stop the scan when the final zeros were not stored.
  while (i < nSize && p[i] != 0)
  {
    size_t j = i;
    while (j < nSize && p[j] != 0)
      ++j;
    // The copy through std::string supplies a terminating zero, which the data lacks if the last
    // text runs to the end of the value.
    arrValues.Add(CString(std::string(p + i, p + j).c_str()));
    i = j + 1;
  }
  return TRUE;
}

// The type of the second argument selects the kind of value read in this and the next three
// overloads.
BOOL CRegistry::GetValue(LPCTSTR pszName, CStringArray& arrValues)
{
  return GetStringArrayValue(pszName, arrValues);
}

BOOL CRegistry::GetValue(LPCTSTR pszName, CString& strValue)
{
  return GetStringValue(pszName, strValue);
}

BOOL CRegistry::GetValue(LPCTSTR pszName, DWORD& dwValue)
{
  return GetDoubleWordValue(pszName, dwValue);
}

BOOL CRegistry::GetValue(LPCTSTR pszName, CByteArray& arrBytes)
{
  return GetBinaryValue(pszName, arrBytes);
}

BOOL CRegistry::Load(LPCTSTR pszSubkey, LPCTSTR pszFile)
{
  if (!pszSubkey || !pszFile)
  {
    m_lErrorCode = ErrorInvalidParameter;
    return FALSE;
  }
  m_lErrorCode = ::RegLoadKeyA(m_hRootKey, pszSubkey, pszFile);
  return m_lErrorCode == ERROR_SUCCESS;
}

// The system call takes these arguments in another order: subtree flag, filter, event,
// asynchronous flag.
BOOL CRegistry::NotifyChange(HANDLE hEvent, DWORD dwFilter, BOOL bWatchSubtree, BOOL bAsynchronous)
{
  m_lErrorCode = ::RegNotifyChangeKeyValue(m_hKey, bWatchSubtree, dwFilter, hEvent, bAsynchronous);
  return m_lErrorCode == ERROR_SUCCESS;
}

// Opens an existing key by its path from the root and refreshes the counts. The subkey open before
// is closed first, so a failed call leaves none open, though GetKeyName still gives the old name.
BOOL CRegistry::Open(LPCTSTR pszSubkey, REGSAM samAccess)
{
  try
  {
    if (m_hKey)
    {
      ::RegCloseKey(m_hKey);
      m_hKey = 0;
    }
    HKEY hKey = 0;
    m_lErrorCode = ::RegOpenKeyExA(m_hRootKey, pszSubkey, 0, samAccess, &hKey);
    if (m_lErrorCode != ERROR_SUCCESS)
      return FALSE;
    m_hKey = hKey;
    // A key opened without the right to query keeps the old counts; the open itself stands.
    QueryInfo();
    // QueryInfo may have left its own error code, which would otherwise make a successful open
    // look failed.
    m_lErrorCode = ERROR_SUCCESS;
    m_strKeyName = pszSubkey ? pszSubkey : "";
    return TRUE;
  }
  catch (...)
  {
    m_lErrorCode = ErrorException;
    return FALSE;
  }
}

// Collects the answers in locals and copies them only on success, so the members stay a consistent
// set from one query. QueryIntoBuffer relies on the longest data length for its first buffer.
BOOL CRegistry::QueryInfo()
{
  char szClass[kNameBuffer] = {};
  DWORD dwClass = kNameBuffer;
  DWORD dwSubkeys = 0, dwMaxSubkey = 0, dwMaxClass = 0, dwValues = 0, dwMaxValueName = 0, dwMaxValueData = 0,
        dwSecurity = 0;
  FILETIME ftWrite = {0, 0};
  m_lErrorCode = ::RegQueryInfoKeyA(m_hKey, szClass, &dwClass, NULL, &dwSubkeys, &dwMaxSubkey, &dwMaxClass,
                                    &dwValues, &dwMaxValueName, &dwMaxValueData, &dwSecurity, &ftWrite);
  if (m_lErrorCode != ERROR_SUCCESS)
    return FALSE;
  m_strClassName = szClass;
  m_dwNumberOfSubkeys = dwSubkeys;
  m_dwLongestSubkeyNameLength = dwMaxSubkey;
  m_dwLongestClassNameLength = dwMaxClass;
  m_dwNumberOfValues = dwValues;
  m_dwLongestValueNameLength = dwMaxValueName;
  m_dwLongestValueDataLength = dwMaxValueData;
  m_dwSecurityDescriptorLength = dwSecurity;
  m_LastWriteTime = ftWrite;
  return TRUE;
}

// Raw access with no check of the type. dwSize must hold the capacity of pData on entry and
// returns the stored size; since pData is required, a pure size query has to use EnumerateValues.
BOOL CRegistry::QueryValue(LPCTSTR pszName, DWORD& dwType, LPBYTE pData, DWORD& dwSize)
{
  if (!pszName || !pData)
  {
    m_lErrorCode = ErrorInvalidParameter;
    return FALSE;
  }
  m_lErrorCode = ::RegQueryValueExA(m_hKey, pszName, NULL, &dwType, pData, &dwSize);
  return m_lErrorCode == ERROR_SUCCESS;
}

BOOL CRegistry::Replace(LPCTSTR pszSubkey, LPCTSTR pszNewFile, LPCTSTR pszBackupFile)
{
  if (!pszSubkey || !pszNewFile || !pszBackupFile)
  {
    m_lErrorCode = ErrorInvalidParameter;
    return FALSE;
  }
  m_lErrorCode = ::RegReplaceKeyA(m_hKey, pszSubkey, pszNewFile, pszBackupFile);
  return m_lErrorCode == ERROR_SUCCESS;
}

BOOL CRegistry::Restore(LPCTSTR pszFile, DWORD dwFlags)
{
  if (!pszFile)
  {
    m_lErrorCode = ErrorInvalidParameter;
    return FALSE;
  }
  m_lErrorCode = ::RegRestoreKeyA(m_hKey, pszFile, dwFlags);
  return m_lErrorCode == ERROR_SUCCESS;
}

BOOL CRegistry::Save(LPCTSTR pszFile, LPSECURITY_ATTRIBUTES pSecurity)
{
  if (!pszFile)
  {
    m_lErrorCode = ErrorInvalidParameter;
    return FALSE;
  }
  m_lErrorCode = ::RegSaveKeyA(m_hKey, pszFile, pSecurity);
  return m_lErrorCode == ERROR_SUCCESS;
}

// An empty array may give a null pointer with size 0, which the raw SetValue accepts.
BOOL CRegistry::SetBinaryValue(LPCTSTR pszName, const CByteArray& arrBytes)
{
  return SetValue(pszName, REG_BINARY, arrBytes.GetData(), static_cast<DWORD>(arrBytes.GetSize()));
}

BOOL CRegistry::SetDoubleWordValue(LPCTSTR pszName, DWORD dwValue)
{
  return SetValue(pszName, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue), sizeof(DWORD));
}

BOOL CRegistry::SetSecurity(SECURITY_INFORMATION info, PSECURITY_DESCRIPTOR pDescriptor)
{
  if (!pDescriptor)
  {
    m_lErrorCode = ErrorInvalidParameter;
    return FALSE;
  }
  m_lErrorCode = ::RegSetKeySecurity(m_hKey, info, pDescriptor);
  return m_lErrorCode == ERROR_SUCCESS;
}

BOOL CRegistry::SetStringValue(LPCTSTR pszName, LPCTSTR pszValue)
{
  if (!pszName || !pszValue)
  {
    m_lErrorCode = ErrorInvalidParameter;
    return FALSE;
  }
  // The terminating zero is stored with the text, so "w" takes 2 bytes.
  return SetValue(pszName, REG_SZ, reinterpret_cast<const BYTE*>(pszValue),
                  static_cast<DWORD>(std::strlen(pszValue) + 1));
}

BOOL CRegistry::SetStringArrayValue(LPCTSTR pszName, const CStringArray& arrValues)
{
  if (!pszName)
  {
    m_lErrorCode = ErrorInvalidParameter;
    return FALSE;
  }
  // Counts each text with its zero. "a" and "bc" give 2 + 3 = 5, and the zero that closes the list
  // makes 6 bytes; an empty array is stored as that single zero.
  size_t nTotal = 0;
  for (INT_PTR i = 0; i < arrValues.GetSize(); ++i)
    nTotal += static_cast<size_t>(arrValues[i].GetLength()) + 1;
  // Filled with zeros, so the loop below copies only characters and the skipped bytes already are
  // the terminators.
  std::vector<BYTE> buffer(nTotal + 1, 0);
  size_t nPos = 0;
  for (INT_PTR i = 0; i < arrValues.GetSize(); ++i)
  {
    size_t nLen = static_cast<size_t>(arrValues[i].GetLength());
    std::memcpy(buffer.data() + nPos, static_cast<LPCTSTR>(arrValues[i]), nLen);
    nPos += nLen + 1;
  }
  return SetValue(pszName, REG_MULTI_SZ, buffer.data(), static_cast<DWORD>(nTotal + 1));
}

BOOL CRegistry::SetValue(LPCTSTR pszName, DWORD dwType, const BYTE* pData, DWORD dwSize)
{
  // Null data is accepted only for a size of 0, which stores an empty value.
  if (!pszName || (!pData && dwSize))
  {
    m_lErrorCode = ErrorInvalidParameter;
    return FALSE;
  }
  m_lErrorCode = ::RegSetValueExA(m_hKey, pszName, 0, dwType, pData, dwSize);
  return m_lErrorCode == ERROR_SUCCESS;
}

// As with GetValue, the argument's type selects the kind of value. A literal 0 fits both the text
// and the number overload, so it needs a cast to DWORD.
BOOL CRegistry::SetValue(LPCTSTR pszName, LPCTSTR pszValue)
{
  return SetStringValue(pszName, pszValue);
}

BOOL CRegistry::SetValue(LPCTSTR pszName, const CStringArray& arrValues)
{
  return SetStringArrayValue(pszName, arrValues);
}

BOOL CRegistry::SetValue(LPCTSTR pszName, DWORD dwValue)
{
  return SetDoubleWordValue(pszName, dwValue);
}

BOOL CRegistry::SetValue(LPCTSTR pszName, const CByteArray& arrBytes)
{
  return SetBinaryValue(pszName, arrBytes);
}

BOOL CRegistry::UnLoad(LPCTSTR pszSubkey)
{
  if (!pszSubkey)
  {
    m_lErrorCode = ErrorInvalidParameter;
    return FALSE;
  }
  m_lErrorCode = ::RegUnLoadKeyA(m_hKey, pszSubkey);
  return m_lErrorCode == ERROR_SUCCESS;
}

// ---------------------------------------------------------------------------------------------

CString CRegistry::GetStringValueOr(LPCTSTR pszName, LPCTSTR pszDefault)
{
  // The default stands in for any failed read, including a text that is too long. A stored empty
  // text is returned as it is, and a null default gives an empty string.
  CString strValue;
  if (GetStringValue(pszName, strValue))
    return strValue;
  return CString(pszDefault ? pszDefault : "");
}

// Copies the first nCount bytes of a binary value. A longer value is accepted and its rest
// ignored; the buffer is written only on success.
BOOL CRegistry::ReadBytes(LPCTSTR pszName, void* pBuffer, int nCount)
{
  if (!pBuffer || nCount < 0)
  {
    m_lErrorCode = ErrorInvalidParameter;
    return FALSE;
  }
  CByteArray arrBytes;
  // For a value that is too short the query itself succeeded, so GetErrorCode reports no error;
  // callers have to go by the result.
  if (!GetValue(pszName, arrBytes) || arrBytes.GetSize() < nCount)
    return FALSE;
  if (nCount)
    std::memcpy(pBuffer, arrBytes.GetData(), static_cast<size_t>(nCount));
  return TRUE;
}

// Reads the same four bytes as ReadInt but unsigned, so a stored -5 gives 4294967291.
DWORD CRegistry::ReadDWord(LPCTSTR pszName, DWORD dwDefault)
{
  DWORD dwValue = 0;
  return ReadBytes(pszName, &dwValue, sizeof(dwValue)) ? dwValue : dwDefault;
}

int CRegistry::ReadInt(LPCTSTR pszName, int nDefault)
{
  int nValue = 0;
  return ReadBytes(pszName, &nValue, sizeof(nValue)) ? nValue : nDefault;
}

double CRegistry::ReadDouble(LPCTSTR pszName, double dDefault)
{
  double dValue = 0.0;
  return ReadBytes(pszName, &dValue, sizeof(dValue)) ? dValue : dDefault;
}

void CRegistry::ReadRect(LPCTSTR pszName, RECT& rect)
{
  RECT r;
  // The structure's bytes are the stored format. A build with another size must fail here, or it
  // could not read rectangles saved earlier.
  static_assert(sizeof(RECT) == 16, "a rectangle is stored as 16 bytes");
  if (ReadBytes(pszName, &r, sizeof(r)))
    rect = r;
}

void CRegistry::ReadWindowPlacement(LPCTSTR pszName, WINDOWPLACEMENT& place)
{
  WINDOWPLACEMENT p;
  // Three 4-byte fields, two points of 8 bytes and a rectangle of 16 make 12 + 16 + 16 = 44.
  static_assert(sizeof(WINDOWPLACEMENT) == 44, "a window placement is stored as 44 bytes");
  if (ReadBytes(pszName, &p, sizeof(p)))
    place = p;
}

// Stores the bytes as a binary value through the CByteArray overload. A count of 0 writes an empty
// value, but pBuffer must still not be null.
BOOL CRegistry::WriteBytes(LPCTSTR pszName, const void* pBuffer, int nCount)
{
  if (!pBuffer || nCount < 0)
  {
    m_lErrorCode = ErrorInvalidParameter;
    return FALSE;
  }
  CByteArray arrBytes;
  arrBytes.SetSize(nCount);
  if (nCount)
    std::memcpy(arrBytes.GetData(), pBuffer, static_cast<size_t>(nCount));
  return SetValue(pszName, arrBytes);
}

BOOL CRegistry::WriteDWord(LPCTSTR pszName, DWORD dwValue)
{
  return WriteBytes(pszName, &dwValue, sizeof(dwValue));
}

BOOL CRegistry::WriteInt(LPCTSTR pszName, int nValue)
{
  return WriteBytes(pszName, &nValue, sizeof(nValue));
}

// Keeps the 8 bytes of the number and not a decimal text, so ReadDouble returns exactly the same
// value.
BOOL CRegistry::WriteDouble(LPCTSTR pszName, double dValue)
{
  return WriteBytes(pszName, &dValue, sizeof(dValue));
}

BOOL CRegistry::WriteRect(LPCTSTR pszName, const RECT& rect)
{
  return WriteBytes(pszName, &rect, sizeof(rect));
}

BOOL CRegistry::WriteWindowPlacement(LPCTSTR pszName, const WINDOWPLACEMENT& place)
{
  return WriteBytes(pszName, &place, sizeof(place));
}
