// The framework core every part of the system is written on: CObject with run-time classes, CString,
// the framework exceptions, CFile/CStdioFile/CFileFind, CTime, CPoint/CSize/CRect and the debug macros.
// Paths given to the file classes may use '\' or '/'; the file system sees '/', and paths the
// classes return use '/'.
#pragma once

#include <windows.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "afxstr.h"
#include "atltime.h"
#include "atltypes.h"

#ifndef AFX_EXT_CLASS
#define AFX_EXT_CLASS
#endif
#ifndef AFX_INLINE
#define AFX_INLINE inline
#endif
#ifndef _MAX_PATH
#define _MAX_PATH 260
#endif

// ---- Debug macros ------------------------------------------------------------------------------
// ASSERT does not evaluate its argument (as in a release build); VERIFY evaluates it. TRACE writes
// to stderr in developer mode only.
#define ASSERT(f) ((void)sizeof(!(f)))
#define VERIFY(f) ((void)(f))
#define ASSERT_VALID(pOb) ((void)0)
#define ASSERT_KINDOF(class_name, object) ((void)0)
#define DEBUG_NEW new
#define UNUSED(x) ((void)(x))
#define UNUSED_ALWAYS(x) ((void)(x))
void AfxTrace(LPCTSTR lpszFormat, ...);
#define TRACE AfxTrace
#define TRACE0(sz) AfxTrace("%s", sz)
#define TRACE1(sz, p1) AfxTrace(sz, p1)
#define TRACE2(sz, p1, p2) AfxTrace(sz, p1, p2)
#define TRACE3(sz, p1, p2, p3) AfxTrace(sz, p1, p2, p3)

// ---- Positions in lists and maps ---------------------------------------------------------------
struct AfxPositionTag {};
typedef AfxPositionTag* POSITION;
#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(static_cast<intptr_t>(-1)))

// ---- Run-time classes --------------------------------------------------------------------------
class CObject;

struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;                       // 0xFFFF for classes that are not serialised
  CObject* (*m_pfnCreateObject)();      // null unless the class is dynamically creatable
  CRuntimeClass* m_pBaseClass;          // null for CObject

  // A new object of the class, or null when the class is not creatable.
  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
  // The registered class with exactly this name, or null.
  static CRuntimeClass* FromName(LPCSTR lpszClassName);
};

// Registers a run-time class for FromName while its library is loaded.
struct AFX_CLASSINIT {
  explicit AFX_CLASSINIT(const CRuntimeClass* pNewClass);
  ~AFX_CLASSINIT();
  AFX_CLASSINIT(const AFX_CLASSINIT&) = delete;
  AFX_CLASSINIT& operator=(const AFX_CLASSINIT&) = delete;
  const CRuntimeClass* m_pClass;
};

#define RUNTIME_CLASS(class_name) (const_cast<CRuntimeClass*>(&class_name::class##class_name))

#define DECLARE_DYNAMIC(class_name)                      \
 public:                                                 \
  static const CRuntimeClass class##class_name;          \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                       \
  const CRuntimeClass class_name::class##class_name = {#class_name, sizeof(class class_name),     \
                                                       wSchema, pfnNew,                            \
                                                       RUNTIME_CLASS(base_class_name)};            \
  static AFX_CLASSINIT afx_init_##class_name(RUNTIME_CLASS(class_name));                          \
  CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                \
  CObject* class_name::CreateObject() { return new class_name; }        \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

// The root of the framework's classes: a virtual destructor and the run-time class.
class CObject {
 public:
  virtual ~CObject() = default;
  virtual CRuntimeClass* GetRuntimeClass() const;
  // True when the object's class is pClass or derives from it.
  BOOL IsKindOf(const CRuntimeClass* pClass) const;
  virtual void AssertValid() const {}

  static const CRuntimeClass classCObject;

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

// ---- Exceptions --------------------------------------------------------------------------------
// The framework throws exceptions as pointers (throw new …); the handler calls Delete().
class CException : public CObject {
  DECLARE_DYNAMIC(CException)
 public:
  CException() = default;
  explicit CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete) {}
  ~CException() override = default;

  // Frees an exception made with new; one made on the stack (auto-delete off) stays.
  void Delete();
  // Copies the message (at most nMaxError - 1 bytes and a zero); FALSE when there is none.
  virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const;
  // Shows the message in a message box and returns the button.
  virtual int ReportError(UINT nType = MB_OK, UINT nMessageID = 0);

 protected:
  BOOL m_bAutoDelete = TRUE;
};

class CMemoryException : public CException {
  DECLARE_DYNAMIC(CMemoryException)
 public:
  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;
};

class CInvalidArgException : public CException {
  DECLARE_DYNAMIC(CInvalidArgException)
 public:
  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;
};

class CNotSupportedException : public CException {
  DECLARE_DYNAMIC(CNotSupportedException)
 public:
  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;
};

class CFileException : public CException {
  DECLARE_DYNAMIC(CFileException)
 public:
  enum {
    none,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile
  };

  explicit CFileException(int cause = CFileException::none, LONG lOsError = -1, LPCTSTR lpszArchiveName = nullptr)
      : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName) {}

  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;

  int m_cause;
  LONG m_lOsError;         // the Windows error code (2 file not found, 3 path not found, 5 access denied …)
  CString m_strFileName;
};

// An OLE failure with its result code.
class COleException : public CException {
  DECLARE_DYNAMIC(COleException)
 public:
  explicit COleException(LONG sc = 0) : m_sc(sc) {}
  BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, PUINT pnHelpContext = nullptr) const override;
  LONG m_sc;
};

[[noreturn]] void AFXAPI AfxThrowMemoryException();
[[noreturn]] void AFXAPI AfxThrowOleException(LONG sc);
[[noreturn]] void AFXAPI AfxThrowInvalidArgException();
[[noreturn]] void AFXAPI AfxThrowNotSupportedException();
[[noreturn]] void AFXAPI AfxThrowFileException(int cause, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr);

// ---- Files -------------------------------------------------------------------------------------
struct CFileStatus {
  CTime m_ctime;             // creation (here: the last status change)
  CTime m_mtime;             // last modification
  CTime m_atime;             // last access
  ULONGLONG m_size = 0;      // bytes
  BYTE m_attribute = 0;      // CFile::Attribute bits
  TCHAR m_szFullName[4096] = {};
};

class CFile : public CObject {
  DECLARE_DYNAMIC(CFile)
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
    osNoBuffer = 0x10000,
    osWriteThrough = 0x20000,
    osRandomAccess = 0x40000,
    osSequentialScan = 0x80000
  };
  enum Attribute : BYTE {
    normal = 0x00,
    readOnly = 0x01,
    hidden = 0x02,
    system = 0x04,
    volume = 0x08,
    directory = 0x10,
    archive = 0x20
  };
  enum SeekPosition : UINT { begin = 0x0, current = 0x1, end = 0x2 };

  static const HANDLE hFileNull;

  // Construction: closed, or opened at once (a failure throws CFileException*).
  CFile();
  CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
  ~CFile() override;
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // Opens a file; without modeCreate it must exist, with it it is made or (without
  // modeNoTruncate) emptied. Folders cannot be opened. Share modes are accepted and not enforced.
  // A failure returns FALSE and fills *pError when given.
  virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
  virtual void Close();   // a failure throws CFileException*
  virtual void Abort();   // closes without reporting errors

  // Reading and writing; failures throw CFileException*. Read returns the bytes read (0 at end).
  virtual UINT Read(void* lpBuf, UINT nCount);
  virtual void Write(const void* lpBuf, UINT nCount);
  virtual void Flush();

  // Position and length
  virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG GetLength() const;
  virtual void SetLength(ULONGLONG dwNewLen);

  // Names: the full path with '/', its last part, and that part without its extension.
  virtual CString GetFilePath() const { return m_strFileName; }
  virtual CString GetFileName() const;
  virtual CString GetFileTitle() const;
  virtual void SetFilePath(LPCTSTR lpszNewName);

  BOOL GetStatus(CFileStatus& rStatus) const;
  static BOOL PASCAL GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus);
  // Sets the modification and access times (when not zero) and the read-only attribute.
  static void PASCAL SetStatus(LPCTSTR lpszFileName, const CFileStatus& status);
  // Renames a file; an existing target is not replaced. Failures throw CFileException*.
  static void PASCAL Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName);
  // Deletes a file (not a folder). A failure throws CFileException*.
  static void PASCAL Remove(LPCTSTR lpszFileName);

  operator HANDLE() const { return m_hFile; }

  HANDLE m_hFile;          // the POSIX file descriptor, hFileNull when closed
  BOOL m_bCloseOnDelete;

 protected:
  // Opens the descriptor for the flags; on failure fills pError and returns -1.
  int OpenDescriptor(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError);
  CString m_strFileName;
};

// A text or binary file read and written through a C stream. ReadString drops the line end
// ("\n" or "\r\n"); WriteString writes the text as it is.
class CStdioFile : public CFile {
  DECLARE_DYNAMIC(CStdioFile)
 public:
  CStdioFile();
  explicit CStdioFile(FILE* pOpenStream);
  CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags);
  ~CStdioFile() override;

  BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
  void Close() override;
  void Abort() override;

  // The next line without its line end; FALSE at the end of the file.
  virtual BOOL ReadString(CString& rString);
  // The next line with at most nMax - 1 bytes, keeping "\n"; null at the end of the file.
  virtual LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
  virtual void WriteString(LPCTSTR lpsz);

  UINT Read(void* lpBuf, UINT nCount) override;
  void Write(const void* lpBuf, UINT nCount) override;
  void Flush() override;
  ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
  ULONGLONG GetPosition() const override;
  ULONGLONG GetLength() const override;
  void SetLength(ULONGLONG dwNewLen) override;

  FILE* m_pStream;

 private:
  [[noreturn]] void ThrowStreamError(int cause = CFileException::genericException) const;
};

// Lists the entries of one folder that match a file pattern with '*' and '?' (compared without
// regard to case, as Windows does; "*.*" matches every name). The entries come sorted by name,
// "." and ".." first. Use: BOOL b = ff.FindFile(pattern); while (b) { b = ff.FindNextFile(); … }.
class CFileFind : public CObject {
  DECLARE_DYNAMIC(CFileFind)
 public:
  CFileFind();
  ~CFileFind() override;
  CFileFind(const CFileFind&) = delete;
  CFileFind& operator=(const CFileFind&) = delete;

  // Starts a search; FALSE when nothing matches or the folder cannot be read.
  virtual BOOL FindFile(LPCTSTR pstrName = nullptr, DWORD dwUnused = 0);
  // Moves to the next entry; FALSE when the entry moved to is the last one.
  virtual BOOL FindNextFile();
  void Close();

  // The current entry (after FindNextFile)
  virtual CString GetFileName() const;
  virtual CString GetFilePath() const;
  virtual CString GetFileTitle() const;
  virtual CString GetRoot() const;      // the folder searched, ending with '/'
  ULONGLONG GetLength() const;
  BOOL GetLastWriteTime(CTime& refTime) const;
  BOOL GetLastAccessTime(CTime& refTime) const;
  BOOL GetCreationTime(CTime& refTime) const;
  BOOL IsDots() const;
  BOOL IsDirectory() const { return MatchesMask(FILE_ATTRIBUTE_DIRECTORY); }
  BOOL IsReadOnly() const { return MatchesMask(FILE_ATTRIBUTE_READONLY); }
  BOOL IsHidden() const { return MatchesMask(FILE_ATTRIBUTE_HIDDEN); }
  BOOL IsSystem() const { return FALSE; }
  BOOL IsArchived() const { return FALSE; }
  BOOL IsCompressed() const { return FALSE; }
  BOOL IsTemporary() const { return FALSE; }
  BOOL IsNormal() const { return MatchesMask(FILE_ATTRIBUTE_NORMAL); }
  // True when the current entry has any of the FILE_ATTRIBUTE_ bits in dwMask.
  virtual BOOL MatchesMask(DWORD dwMask) const;

 private:
  struct Entry {
    CString name;
    DWORD attributes;
    ULONGLONG size;
    time_t mtime, atime, ctime;
  };
  const Entry* Current() const;

  std::vector<Entry> m_entries;
  CString m_strRoot;
  int m_nNext = -1;      // index of the entry FindNextFile moves to; -1 without a search
};

// ---- Messages ----------------------------------------------------------------------------------
// The program's name, the caption of framework message boxes.
LPCTSTR AFXAPI AfxGetAppName();
// The framework's message box: caption AfxGetAppName(), through MessageBoxA of the win layer
// (no screen: the text goes to the message log and the style's default button comes back).
int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
