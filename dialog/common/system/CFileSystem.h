// CFileSystem: the file and folder operations of the library (existence tests, file lists by
// pattern, copying, comparing, moving and deleting files and folder trees, times, sizes and
// attributes, drives and free space, path splitting), with the free path helpers beside it.
#pragma once

#include <afx.h>
#include <afxcoll.h>
#include <windows.h>

// A relic of 16-bit Windows in the headers would rewrite the member of that name.
#ifdef GetFreeSpace
#undef GetFreeSpace
#endif

// Paths may use '\' or '/'; both are separators. Texts the class builds join with '/'. No
// operation shows a message: failures give FALSE, an empty text, -1 or an empty list. Lists
// returned are allocated by the class and owned (deleted) by the caller.
//
// This machine has no drive letters: its one drive is the root "/", and the drive operations
// that have no meaning here (changing the current drive) fail. Sizes and free space are 64-bit.
class CFileSystem : public CObject
{
  DECLARE_DYNAMIC(CFileSystem)

public:
  // Attribute masks: an entry passes a mask when its attribute word is 0, when the mask is 0, or
  // when they share a bit.
  enum : DWORD
  {
    FileMask = 167,   // read-only, hidden, system, archive, normal
    FolderMask = 16   // directory
  };
  static BOOL PassesMask(DWORD dwAttributes, DWORD dwMask);

  CFileSystem();
  ~CFileSystem() override;
  CFileSystem(const CFileSystem&) = delete;
  CFileSystem& operator=(const CFileSystem&) = delete;

  // ---- Searching and listing
  // A non-empty pattern starts a new search, an empty one continues the running one. FALSE and
  // an empty name at the end; an entry that fails the mask gives TRUE and an empty name.
  BOOL FindEntry(CString& strName, LPCTSTR pszPattern, DWORD dwMask);
  // As FindEntry, skipping entries that fail the mask; a new text, or NULL at the end.
  CString* FindNextName(LPCTSTR pszPattern, DWORD dwMask);
  // Every entry matching the pattern and mask except "." and "..", as the pattern's folder part
  // followed by the name.
  CStringList* FindFiles(LPCTSTR pszPattern, DWORD dwMask = FileMask);
  // FindFiles into the list (a new one when none is given); with recurse, the same for the
  // pattern's file part in every subfolder, depth first. A folder reached twice through links is
  // searched once.
  CStringList* FindFilesRecursive(LPCTSTR pszPattern, DWORD dwMask, BOOL bRecurse, CStringList* pList = NULL);
  // The subfolders of a folder ("." and ".." skipped), as full paths or as bare names.
  CStringList* ListFolders(LPCTSTR pszFolder, BOOL bFullPaths);
  // The drives of this machine: "/".
  CStringList* ListDrives();
  BOOL IsDriveRoot(LPCTSTR pszText);

  // Appends each text of the list to a combo box or list box (anything with AddString).
  template <class TBox>
  static void FillComboBox(TBox* pBox, const CStringList* pList) { FillBox(pBox, pList); }
  template <class TBox>
  static void FillListBox(TBox* pBox, const CStringList* pList) { FillBox(pBox, pList); }

  // ---- Existence and properties (FALSE when the file's status cannot be read)
  BOOL FileExists(LPCTSTR pszPath);     // a folder exists as a file too
  BOOL PathExists(LPCTSTR pszPath);
  BOOL FolderExists(LPCTSTR pszFolder);
  BOOL GetStatus(LPCTSTR pszPath, CFileStatus& status);
  BOOL GetModifiedTime(LPCTSTR pszPath, CTime& time);
  BOOL GetCreationTime(LPCTSTR pszPath, CTime& time);
  BOOL GetLastAccessTime(LPCTSTR pszPath, CTime& time);
  BOOL GetFileSize(LPCTSTR pszPath, ULONGLONG& nSize);   // bytes
  BOOL GetAttributes(LPCTSTR pszPath, BYTE& nAttributes);
  BOOL SetModifiedTime(LPCTSTR pszPath, const CTime& time);
  // Bytes of every file matching folder and pattern with the file mask (with recurse, in every
  // subfolder too).
  ULONGLONG GetFolderSize(LPCTSTR pszFolder, LPCTSTR pszPattern, BOOL bRecurse);
  // Whether no file can be made in the folder (tried with a test file of its own, removed again).
  BOOL IsWriteProtected(LPCTSTR pszFolder);

  // ---- Copying, moving, deleting
  // A copy lands in a temporary file beside the destination and replaces it only when complete,
  // so a failed copy leaves the old destination as it was. A read-only destination is never
  // replaced. The copy keeps the source's permissions and times.
  BOOL CopyFile(LPCTSTR pszSource, LPCTSTR pszDestination);
  // Copies every file of the pattern into the folder; without go-on the first failure ends it.
  BOOL CopyFiles(LPCTSTR pszPattern, LPCTSTR pszDestFolder, BOOL bGoOn, DWORD dwMask = FileMask);
  // Copies a folder tree into an existing folder; FALSE when anything in it was not copied, or
  // when the destination lies inside the source.
  BOOL CopyTree(LPCTSTR pszDestFolder, LPCTSTR pszSourceFolder);
  BOOL CompareFiles(LPCTSTR pszPath1, LPCTSTR pszPath2, int nBlockSize);
  // Same relative names (and with compare contents, same bytes) in the two sets.
  BOOL CompareFileSets(LPCTSTR pszPatternA, LPCTSTR pszPatternB, BOOL bRecurse, BOOL bCompareContents,
                       DWORD dwMask = FileMask);
  // TRUE at once for equal texts; FALSE when the source is missing or the destination exists.
  // A move to another file system copies and then removes the source.
  BOOL RenameFile(LPCTSTR pszSource, LPCTSTR pszDestination);
  BOOL MoveFile(LPCTSTR pszSource, LPCTSTR pszDestination);
  // Removes a file; a read-only file or a folder is refused.
  BOOL DeleteFile(LPCTSTR pszPath);
  BOOL DeleteFiles(LPCTSTR pszPattern, DWORD dwMask = FileMask);
  // Removes a folder, with its contents when asked. A link to a folder is removed as a link:
  // what it points to is never touched.
  BOOL DeleteTree(LPCTSTR pszFolder, BOOL bWithContents);
  BOOL CreateFolder(LPCTSTR pszFolder);        // FALSE when it exists
  // Creates every folder of the path from the left; the result is that of the last creation,
  // FALSE when the deepest folder existed already.
  BOOL CreateFolderPath(LPCTSTR pszPath);

  // ---- Folders, drives and paths
  static CString AppendPath(LPCTSTR pszFolder, LPCTSTR pszName);
  static CString GetFolder(LPCTSTR pszPath, BOOL bKeepDrive);   // up to and including the last separator
  static CString GetNameOnly(LPCTSTR pszPath);
  static CString GetFileTitle(LPCTSTR pszPath);
  static CString GetDrive(CString& strText, LPCTSTR pszPath);
  CString GetFullPath(LPCTSTR pszPath);
  CString GetCurrentDirectory();
  CString GetCurrentDriveRoot();                // "/"
  BOOL ChangeDirectory(LPCTSTR pszFolder);      // one trailing separator removed (the root stays)
  BOOL SetDirectory(LPCTSTR pszFolder);
  BOOL ChangeDrive(char chLetter);              // no drive letters here: FALSE
  int GetDriveType(LPCTSTR pszRoot);
  LONGLONG GetFreeSpace(LPCTSTR pszRoot);       // bytes, -1 when the drive cannot be asked
  LONGLONG GetTotalSpace(LPCTSTR pszRoot);
  CString GetVolumeLabel(LPCTSTR pszRoot);
  BOOL CloseFile(CFile& file);                  // FALSE when closing raises a file error

protected:
  template <class TBox>
  static void FillBox(TBox* pBox, const CStringList* pList)
  {
    if (!pBox || !pList)
      return;
    for (POSITION pos = pList->GetHeadPosition(); pos;)
      pBox->AddString(pList->GetNext(pos));
  }
  void CloseSearch();

  WIN32_FIND_DATAA m_findData;  // the entry found last
  HANDLE m_hFind;               // the running search, or INVALID_HANDLE_VALUE
};

// The text after the last dot of the file name, in lower case, when that dot is neither the first
// nor the last character of the name; else empty. Dots in folder names do not count.
CString GetFileExtension(LPCTSTR pszPath);
// Replaces the extension's text (its dot stays), or appends a dot and the new extension.
CString ChangeFileExtension(LPCTSTR pszPath, LPCTSTR pszExtension);
// Sorts in place, ascending, without regard to case unless case-sensitive is set.
void SortStringList(CStringList& list, BOOL bCaseSensitive);
// Copies a file with its times and attributes (through a temporary file beside the destination).
BOOL CopyFileWithStatus(LPCTSTR pszDestination, LPCTSTR pszSource);
// Sets or clears the read-only attribute, the times untouched; 1 on success, 0 on failure.
int SetFileReadOnly(LPCTSTR pszPath, BOOL bReadOnly);
