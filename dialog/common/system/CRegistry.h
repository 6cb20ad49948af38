// CRegistry: the wrapper that every registry access of the library goes through; one root key
// and at most one open subkey, with the system's error code of the last call.
#pragma once

#include <afx.h>
#include <afxcoll.h>
#include <windows.h>
#include <winreg_layer.h>

// The exception class of the registry wrapper; nothing in the system throws it.
class CRegistryException : public CException
{
public:
  CRegistryException();
  explicit CRegistryException(LPCTSTR pszMessage);
  ~CRegistryException() override;

  // Copies at most nMaxError - 1 characters and a terminating zero; false for an empty message.
  BOOL GetErrorMessage(LPTSTR pszError, UINT nMaxError, PUINT pnHelpContext = NULL) const override;

  CString m_strErrorString;
};

class CRegistry : public CObject
{
  DECLARE_DYNAMIC(CRegistry)

public:
  // Error codes set by the class itself.
  enum
  {
    ErrorInvalidHandle = 6,
    ErrorInvalidParameter = 87,
    ErrorException = 1064
  };

  CRegistry();
  ~CRegistry() override;
  CRegistry(const CRegistry&) = delete;
  CRegistry& operator=(const CRegistry&) = delete;

  // keys
  virtual BOOL Close();
  virtual BOOL Connect(HKEY hKeyToOpen = HKEY_CURRENT_USER, LPCTSTR pszComputerName = NULL);
  virtual BOOL Create(LPCTSTR pszSubkey, LPTSTR pszClass = NULL, DWORD dwOptions = REG_OPTION_NON_VOLATILE,
                      REGSAM samAccess = KEY_ALL_ACCESS, LPSECURITY_ATTRIBUTES pSecurity = NULL,
                      LPDWORD pdwDisposition = NULL);
  virtual BOOL DeleteKey(LPCTSTR pszSubkey);
  virtual BOOL DeleteValue(LPCTSTR pszValueName);
  virtual BOOL EnumerateKeys(DWORD dwIndex, CString& strSubkeyName, CString& strClassName);
  virtual BOOL EnumerateValues(DWORD dwIndex, CString& strValueName, LPDWORD pdwType = NULL, LPBYTE pData = NULL,
                               LPDWORD pdwSize = NULL);
  virtual BOOL Flush();

  // reading
  virtual BOOL GetBinaryValue(LPCTSTR pszName, CByteArray& arrBytes);
  virtual void GetClassName(CString& strClassName) const;
  virtual void GetComputerName(CString& strComputerName) const;
  virtual BOOL GetDoubleWordValue(LPCTSTR pszName, DWORD& dwValue);
  virtual LONG GetErrorCode() const;
  virtual void GetKeyName(CString& strKeyName) const;
  virtual DWORD GetNumberOfSubkeys() const;
  virtual DWORD GetNumberOfValues() const;
  virtual void GetRegistryName(CString& strRegistryName) const;
  virtual BOOL GetSecurity(SECURITY_INFORMATION info, PSECURITY_DESCRIPTOR pDescriptor, LPDWORD pdwSize);
  virtual BOOL GetStringValue(LPCTSTR pszName, CString& strValue);
  virtual BOOL GetStringArrayValue(LPCTSTR pszName, CStringArray& arrValues);
  virtual BOOL GetValue(LPCTSTR pszName, CStringArray& arrValues);
  virtual BOOL GetValue(LPCTSTR pszName, CString& strValue);
  virtual BOOL GetValue(LPCTSTR pszName, DWORD& dwValue);
  virtual BOOL GetValue(LPCTSTR pszName, CByteArray& arrBytes);

  // what has no counterpart here (hive files, change notification) fails with code 50
  virtual BOOL Load(LPCTSTR pszSubkey, LPCTSTR pszFile);
  virtual BOOL NotifyChange(HANDLE hEvent, DWORD dwFilter = REG_NOTIFY_CHANGE_LAST_SET, BOOL bWatchSubtree = TRUE,
                            BOOL bAsynchronous = TRUE);
  virtual BOOL Open(LPCTSTR pszSubkey, REGSAM samAccess = KEY_ALL_ACCESS);
  virtual BOOL QueryInfo();
  virtual BOOL QueryValue(LPCTSTR pszName, DWORD& dwType, LPBYTE pData, DWORD& dwSize);
  virtual BOOL Replace(LPCTSTR pszSubkey, LPCTSTR pszNewFile, LPCTSTR pszBackupFile);
  virtual BOOL Restore(LPCTSTR pszFile, DWORD dwFlags = 0);
  virtual BOOL Save(LPCTSTR pszFile, LPSECURITY_ATTRIBUTES pSecurity = NULL);

  // writing
  virtual BOOL SetBinaryValue(LPCTSTR pszName, const CByteArray& arrBytes);
  virtual BOOL SetDoubleWordValue(LPCTSTR pszName, DWORD dwValue);
  virtual BOOL SetSecurity(SECURITY_INFORMATION info, PSECURITY_DESCRIPTOR pDescriptor);
  virtual BOOL SetStringValue(LPCTSTR pszName, LPCTSTR pszValue);
  virtual BOOL SetStringArrayValue(LPCTSTR pszName, const CStringArray& arrValues);
  virtual BOOL SetValue(LPCTSTR pszName, DWORD dwType, const BYTE* pData, DWORD dwSize);
  virtual BOOL SetValue(LPCTSTR pszName, LPCTSTR pszValue);
  virtual BOOL SetValue(LPCTSTR pszName, const CStringArray& arrValues);
  virtual BOOL SetValue(LPCTSTR pszName, DWORD dwValue);
  virtual BOOL SetValue(LPCTSTR pszName, const CByteArray& arrBytes);
  virtual BOOL UnLoad(LPCTSTR pszSubkey);

  // typed values kept as binary values; a value shorter than asked for counts as unreadable
  CString GetStringValueOr(LPCTSTR pszName, LPCTSTR pszDefault);
  DWORD ReadDWord(LPCTSTR pszName, DWORD dwDefault);
  int ReadInt(LPCTSTR pszName, int nDefault);
  double ReadDouble(LPCTSTR pszName, double dDefault);
  void ReadRect(LPCTSTR pszName, RECT& rect);                         // 16 bytes
  void ReadWindowPlacement(LPCTSTR pszName, WINDOWPLACEMENT& place);  // 44 bytes
  BOOL ReadBytes(LPCTSTR pszName, void* pBuffer, int nCount);
  BOOL WriteDWord(LPCTSTR pszName, DWORD dwValue);
  BOOL WriteInt(LPCTSTR pszName, int nValue);
  BOOL WriteDouble(LPCTSTR pszName, double dValue);
  BOOL WriteRect(LPCTSTR pszName, const RECT& rect);
  BOOL WriteWindowPlacement(LPCTSTR pszName, const WINDOWPLACEMENT& place);
  BOOL WriteBytes(LPCTSTR pszName, const void* pBuffer, int nCount);

protected:
  void Reset();
  // Queries a value into a buffer of the longest value size known, larger when the value is.
  BOOL QueryIntoBuffer(LPCTSTR pszName, DWORD dwType, CByteArray& arrData);

  HKEY m_hKey;
  HKEY m_hRootKey;
  LONG m_lErrorCode;
  CString m_strClassName;
  CString m_strComputerName;
  CString m_strKeyName;
  CString m_strRegistryName;
  DWORD m_dwNumberOfSubkeys;
  DWORD m_dwNumberOfValues;
  DWORD m_dwLongestSubkeyNameLength;
  DWORD m_dwLongestClassNameLength;
  DWORD m_dwLongestValueNameLength;
  DWORD m_dwLongestValueDataLength;
  DWORD m_dwSecurityDescriptorLength;
  FILETIME m_LastWriteTime;
};
