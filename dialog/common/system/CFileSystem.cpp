/*
 * Finds, compares, copies, moves and deletes files and folders, and takes paths apart, accepting
 * both backslash and slash in names. Searches run through FindEntry, which keeps one search handle
 * and one find record per object; the list functions finish a search before they start the next,
 * and the recursive walks depend on that. Lists are handed out as new objects that the caller
 * deletes. Copies meet in CopyOneFile and moves in MoveEntry, which work on slash-only paths made
 * by Posix. Failures come back as FALSE, an empty string or -1, and exceptions of CFile are caught
 * and deleted here.
 */
#include "CFileSystem.h"
#include "toolbox_utilities.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
constexpr std::size_t kCopyBlock = 65536; // bytes
constexpr int kCompareBlock = 10240;      // bytes per block when file sets are compared

// Null becomes the empty string, and "proj\pos.vkx" becomes "proj/pos.vkx". The system calls below
// need this form, since a backslash is an ordinary character in a POSIX file name.
std::string Posix(LPCTSTR path)
{
  std::string s = path ? path : "";
  for (char& c : s)
    if (c == '\\')
      c = '/';
  return s;
}

bool IsSeparator(char c)
{
  return c == '\\' || c == '/';
}


// Looks at a link itself, where Stat looks at what the link points to. Both give false for an
// empty path.
bool LStat(const std::string& path, struct stat& st)
{
  return !path.empty() && ::lstat(path.c_str(), &st) == 0;
}

bool Stat(const std::string& path, struct stat& st)
{
  return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool IsLink(const std::string& path)
{
  struct stat st;
  return LStat(path, st) && S_ISLNK(st.st_mode);
}

// The canonical form of an existing folder, to recognise a folder reached twice through links.
std::string Canonical(const std::string& folder)
{
  // An empty folder means the current one; an empty result means that the folder could not be
  // resolved.
  std::error_code ec;
  const fs::path p = fs::canonical(folder.empty() ? "." : folder, ec);
  return ec ? std::string() : p.string();
}

bool WriteAll(int fd, const char* data, std::size_t n)
{
  // write may take fewer bytes than offered, so the rest is offered again until nothing is left;
  // an interrupted call is simply repeated.
  while (n > 0)
  {
    const ssize_t w = ::write(fd, data, n);
    if (w < 0 && errno == EINTR)
      continue;
    if (w <= 0)
      return false;
    data += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

// Copies a regular file to a temporary file beside the destination, gives it the source's
// permissions and times, and renames it over the destination. A read-only destination or a
// folder in its place is refused; on any failure the destination stays as it was.
bool CopyOneFile(const std::string& source, const std::string& destination)
{
  struct stat src, dst;
  // Stat follows links, so a link to a regular file is copied as the file's contents.
  if (!Stat(source, src) || !S_ISREG(src.st_mode) || destination.empty())
    return false;
  if (Stat(destination, dst))
  {
    // Tests the owner's write bit itself. The rename below needs permission on the folder only and
    // would replace a read-only file without complaint.
    if (S_ISDIR(dst.st_mode) || !(dst.st_mode & S_IWUSR))
      return false;
    // Device and inode identify the file, so this also catches a second name or a link leading to
    // the same file.
    if (dst.st_dev == src.st_dev && dst.st_ino == src.st_ino)
      return true; // the file onto itself
  }
  const std::size_t slash = destination.rfind('/');
  // "a/b.txt" gives "a", "/b.txt" gives "/" and "b.txt" gives ".". The temporary file has to lie
  // in the destination's own folder, because rename works only within one file system.
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : destination.substr(0, slash));
  const std::string name = slash == std::string::npos ? destination : destination.substr(slash + 1);
  std::string temp = folder + "/." + name + ".XXXXXX";
  // mkstemp writes the name it chose over the XXXXXX in temp, which the rename and the clean-up
  // below then use.
  const int out = ::mkstemp(temp.data());
  if (out < 0)
    return false;
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  // A failed open does not return here: the temporary file exists already and has to pass through
  // the close and unlink below.
  bool ok = in >= 0;
  std::vector<char> buffer(kCopyBlock);
  while (ok)
  {
    const ssize_t r = ::read(in, buffer.data(), buffer.size());
    if (r < 0 && errno == EINTR)
      continue;
    if (r <= 0)
    {
      // Zero bytes is the end of the file and counts as success, a negative count as failure.
      ok = r == 0;
      break;
    }
    ok = WriteAll(out, buffer.data(), static_cast<std::size_t>(r));
  }
  if (in >= 0)
    ::close(in);
  if (ok)
  {
    // Set after the last write, which would otherwise change the modification time again. The
    // access time comes from the stat before the reading.
    const struct timespec times[2] = {src.st_atim, src.st_mtim};
    ok = ::fchmod(out, src.st_mode & 07777) == 0 && ::futimens(out, times) == 0;
  }
  // close stands first so that it runs even when an earlier step failed; its own error counts too,
  // since a delayed write error can show up there.
  ok = ::close(out) == 0 && ok;
  if (ok)
    ok = ::rename(temp.c_str(), destination.c_str()) == 0;
  if (!ok)
    ::unlink(temp.c_str());
  return ok;
}

// A rename within one file system, or for a file on another one a copy and the removal of the
// source; the destination must not exist. Nothing is lost when a step fails.
bool MoveEntry(const std::string& source, const std::string& destination)
{
  try
  {
    CFile::Rename(source.c_str(), destination.c_str());
    return true;
  }
  catch (CFileException* e)
  {
    e->Delete();
  }
  // The copy is tried only for a regular file whose destination folder is on another device. On
  // the same device the rename failed for a different reason, and copying would hide it.
  struct stat src, dstFolder;
  const std::size_t slash = destination.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : destination.substr(0, slash));
  if (!LStat(source, src) || !S_ISREG(src.st_mode) || !Stat(folder, dstFolder) || dstFolder.st_dev == src.st_dev)
    return false;
  // Asked with LStat, so that even a link pointing nowhere counts as an existing destination.
  struct stat existing;
  if (LStat(destination, existing) || !CopyOneFile(source, destination))
    return false;
  if (::unlink(source.c_str()) != 0)
  {
    ::unlink(destination.c_str()); // the source stays; take the copy back
    return false;
  }
  return true;
}

// Takes over pFrom: its strings are added to pTo and the list is deleted, so the caller must not
// use it again.
void AppendList(CStringList* pTo, CStringList* pFrom)
{
  if (!pFrom)
    return;
  pTo->AddTail(pFrom);
  delete pFrom;
}
}

IMPLEMENT_DYNAMIC(CFileSystem, CObject)

BOOL CFileSystem::PassesMask(DWORD dwAttributes, DWORD dwMask)
{
  // One common bit is enough. An entry without any attribute bits passes every mask, and a mask of
  // 0 lets every entry pass.
  return dwAttributes == 0 || dwMask == 0 || (dwAttributes & dwMask) != 0;
}

CFileSystem::CFileSystem() : m_hFind(INVALID_HANDLE_VALUE)
{
  std::memset(&m_findData, 0, sizeof m_findData);
}

CFileSystem::~CFileSystem()
{
  CloseSearch();
}

void CFileSystem::CloseSearch()
{
  // Resetting the handle makes a second call harmless and tells FindEntry that no search is
  // running.
  if (m_hFind != INVALID_HANDLE_VALUE)
    FindClose(m_hFind);
  m_hFind = INVALID_HANDLE_VALUE;
}

// ---- Searching and listing ------------------------------------------------------------------

BOOL CFileSystem::FindEntry(CString& strName, LPCTSTR pszPattern, DWORD dwMask)
{
  // A pattern starts a new search and drops a running one; a null or empty pattern goes on with
  // the running one. TRUE with an empty name means that an entry was found but the mask rejected
  // it, so callers must test the name as well as the result.
  strName.Empty();
  if (pszPattern && *pszPattern)
  {
    CloseSearch();
    m_hFind = FindFirstFileA(pszPattern, &m_findData);
    if (m_hFind == INVALID_HANDLE_VALUE)
      return FALSE;
  }
  else
  {
    if (m_hFind == INVALID_HANDLE_VALUE)
      return FALSE;
    if (!FindNextFileA(m_hFind, &m_findData))
    {
      CloseSearch();
      return FALSE;
    }
  }
  if (PassesMask(m_findData.dwFileAttributes, dwMask))
    strName = m_findData.cFileName;
  return TRUE;
}

// Skips entries that the mask rejects. The caller deletes the returned string; NULL means that the
// search is over.
CString* CFileSystem::FindNextName(LPCTSTR pszPattern, DWORD dwMask)
{
  CString name;
  LPCTSTR pattern = pszPattern;
  while (FindEntry(name, pattern, dwMask))
  {
    if (!name.IsEmpty())
      return new CString(name);
    // From here on the search must continue; passing the pattern again would start over at the
    // first entry.
    pattern = "";
  }
  return NULL;
}

CStringList* CFileSystem::FindFiles(LPCTSTR pszPattern, DWORD dwMask)
{
  CStringList* pList = new CStringList;
  // Has to be caught here, because FindEntry would take an empty pattern as a request to continue
  // whatever search is open.
  if (!pszPattern || !*pszPattern)
    return pList;
  const CString folder = GetFolder(pszPattern, TRUE);
  LPCTSTR pattern = pszPattern;
  while (CString* pName = FindNextName(pattern, dwMask))
  {
    pattern = "";
    if (*pName != "." && *pName != "..")
      pList->AddTail(folder + *pName);
    delete pName;
  }
  CloseSearch();
  return pList;
}

namespace
{
void FindFilesBelow(CFileSystem& fsys, const CString& pattern, DWORD dwMask, CStringList* pList,
                    std::set<std::string>& visited)
{
  const CString folder = CFileSystem::GetFolder(pattern, TRUE);
  const CString filePart = CFileSystem::GetNameOnly(pattern);
  if (!visited.insert(Canonical(Posix(folder))).second)
    return; // a folder reached again through a link
  AppendList(pList, fsys.FindFiles(pattern, dwMask));
  // The subfolders are collected completely before going down, because the calls below reuse the
  // object's single search handle.
  CStringList* pFolders = fsys.ListFolders(folder, TRUE);
  for (POSITION pos = pFolders->GetHeadPosition(); pos;)
  {
    const CString& sub = pFolders->GetNext(pos);
    FindFilesBelow(fsys, CFileSystem::AppendPath(sub, filePart), dwMask, pList, visited);
  }
  delete pFolders;
}
}

CStringList* CFileSystem::FindFilesRecursive(LPCTSTR pszPattern, DWORD dwMask, BOOL bRecurse, CStringList* pList)
{
  // A list passed in is added to and returned; without one a new list is made. Either way the
  // result is the list to go on with.
  if (!pList)
    pList = new CStringList;
  if (!bRecurse)
  {
    AppendList(pList, FindFiles(pszPattern, dwMask));
    return pList;
  }
  std::set<std::string> visited;
  FindFilesBelow(*this, pszPattern ? pszPattern : "", dwMask, pList, visited);
  return pList;
}

CStringList* CFileSystem::ListFolders(LPCTSTR pszFolder, BOOL bFullPaths)
{
  CStringList* pList = new CStringList;
  const CString pattern = AppendPath(pszFolder, "*.*");
  LPCTSTR p = pattern;
  while (CString* pName = FindNextName(p, FolderMask))
  {
    p = "";
    // m_findData still describes the entry just returned. The directory bit is tested again
    // because PassesMask also lets entries without attributes through.
    if (*pName != "." && *pName != ".." && (m_findData.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
      pList->AddTail(bFullPaths ? AppendPath(pszFolder, *pName) : *pName);
    delete pName;
  }
  CloseSearch();
  return pList;
}

CStringList* CFileSystem::ListDrives()
{
  CStringList* pList = new CStringList;
  pList->AddTail("/");
  return pList;
}

// Compares with the one root that ListDrives gives: "\" becomes "/" and is found, while "C:\"
// becomes "c:/" and is not.
BOOL CFileSystem::IsDriveRoot(LPCTSTR pszText)
{
  CString text = pszText ? pszText : "";
  text.Replace('\\', '/');
  text.MakeLower();
  CStringList* pDrives = ListDrives();
  BOOL bFound = pDrives->Find(text) != NULL;
  delete pDrives;
  return bFound;
}

// ---- Existence and properties ---------------------------------------------------------------

BOOL CFileSystem::FileExists(LPCTSTR pszPath)
{
  CFileStatus status;
  return GetStatus(pszPath, status);
}

BOOL CFileSystem::PathExists(LPCTSTR pszPath)
{
  return GetFileAttributesA(pszPath) != INVALID_FILE_ATTRIBUTES;
}

BOOL CFileSystem::FolderExists(LPCTSTR pszFolder)
{
  CString pattern = pszFolder ? pszFolder : "";
  if (pattern.IsEmpty())
    return FALSE;
  if (!IsSeparator(pattern[pattern.GetLength() - 1]))
    pattern += '/';
  pattern += "*.*";
  WIN32_FIND_DATAA data;
  const HANDLE h = FindFirstFileA(pattern, &data);
  if (h == INVALID_HANDLE_VALUE)
    return FALSE;
  FindClose(h);
  return TRUE;
}

BOOL CFileSystem::GetStatus(LPCTSTR pszPath, CFileStatus& status)
{
  // Null and empty paths are turned away before CFile sees them; the getters below rely on this
  // and leave their output argument untouched on failure.
  return pszPath && *pszPath && CFile::GetStatus(pszPath, status);
}

BOOL CFileSystem::GetModifiedTime(LPCTSTR pszPath, CTime& time)
{
  CFileStatus status;
  if (!GetStatus(pszPath, status))
    return FALSE;
  time = status.m_mtime;
  return TRUE;
}

BOOL CFileSystem::GetCreationTime(LPCTSTR pszPath, CTime& time)
{
  CFileStatus status;
  if (!GetStatus(pszPath, status))
    return FALSE;
  time = status.m_ctime;
  return TRUE;
}

BOOL CFileSystem::GetLastAccessTime(LPCTSTR pszPath, CTime& time)
{
  CFileStatus status;
  if (!GetStatus(pszPath, status))
    return FALSE;
  time = status.m_atime;
  return TRUE;
}

BOOL CFileSystem::GetFileSize(LPCTSTR pszPath, ULONGLONG& nSize)
{
  CFileStatus status;
  if (!GetStatus(pszPath, status))
    return FALSE;
  nSize = status.m_size;
  return TRUE;
}

BOOL CFileSystem::GetAttributes(LPCTSTR pszPath, BYTE& nAttributes)
{
  CFileStatus status;
  if (!GetStatus(pszPath, status))
    return FALSE;
  nAttributes = status.m_attribute;
  return TRUE;
}

BOOL CFileSystem::SetModifiedTime(LPCTSTR pszPath, const CTime& time)
{
  CFileStatus status;
  if (!GetStatus(pszPath, status))
    return FALSE;
  // SetStatus takes a whole status record, so the present one is read first and only the
  // modification time is replaced.
  status.m_mtime = time;
  try
  {
    CFile::SetStatus(pszPath, status);
    return TRUE;
  }
  catch (CFileException* e)
  {
    e->Delete();
    return FALSE;
  }
}

ULONGLONG CFileSystem::GetFolderSize(LPCTSTR pszFolder, LPCTSTR pszPattern, BOOL bRecurse)
{
  CStringList* pFiles = FindFilesRecursive(AppendPath(pszFolder, pszPattern), FileMask, bRecurse);
  ULONGLONG total = 0;
  for (POSITION pos = pFiles->GetHeadPosition(); pos;)
  {
    // GetFileSize leaves its argument alone on failure; a file that cannot be read, or has
    // vanished since the listing, adds nothing to the sum.
    ULONGLONG size = 0;
    if (GetFileSize(pFiles->GetNext(pos), size))
      total += size;
  }
  delete pFiles;
  return total;
}

// Finds out by making a file and removing it again, which covers permissions and read-only file
// systems alike. A folder that does not exist also counts as write protected, and an empty name
// means the current folder.
BOOL CFileSystem::IsWriteProtected(LPCTSTR pszFolder)
{
  const std::string folder = Posix(pszFolder);
  std::string test = folder.empty() ? std::string("xxxxtest.999") : folder + "/xxxxtest.999";
  // Made exclusively, so that a file of that name which is not ours is never removed.
  int fd = ::open(test.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0 && errno == EEXIST)
  {
    // The name is taken, so mkstemp picks a free one beginning with "xxxxtest.999." instead.
    test += ".XXXXXX";
    fd = ::mkstemp(test.data());
  }
  if (fd < 0)
    return TRUE;
  ::close(fd);
  return ::unlink(test.c_str()) != 0;
}

// ---- Copying, moving, deleting --------------------------------------------------------------

BOOL CFileSystem::CopyFile(LPCTSTR pszSource, LPCTSTR pszDestination)
{
  CFileStatus status;
  return GetStatus(pszSource, status) && CopyOneFile(Posix(pszSource), Posix(pszDestination));
}

// The list is complete before the first copy, so files created by the copying are not picked up.
// With bGoOn the remaining files are still tried after a failure, but the result stays FALSE. A
// pattern that matches nothing gives TRUE.
BOOL CFileSystem::CopyFiles(LPCTSTR pszPattern, LPCTSTR pszDestFolder, BOOL bGoOn, DWORD dwMask)
{
  BOOL bResult = TRUE;
  CStringList* pFiles = FindFiles(pszPattern, dwMask);
  for (POSITION pos = pFiles->GetHeadPosition(); pos;)
  {
    const CString& file = pFiles->GetNext(pos);
    const CString target = AppendPath(pszDestFolder, GetNameOnly(file));
    if (!CopyFile(file, target))
    {
      bResult = FALSE;
      if (!bGoOn)
        break;
    }
  }
  delete pFiles;
  return bResult;
}

namespace
{
// Copies the files of one folder, then goes down into its subfolders. A failure is remembered
// while the rest is still copied, so FALSE can mean a partly copied tree.
BOOL CopyTreeBelow(CFileSystem& fsys, const CString& dest, const CString& source, std::set<std::string>& visited)
{
  if (!visited.insert(Canonical(Posix(source))).second)
    return TRUE; // reached again through a link: copied already
  BOOL bResult = fsys.CopyFiles(CFileSystem::AppendPath(source, "*.*"), dest, TRUE, CFileSystem::FileMask);
  CStringList* pFolders = fsys.ListFolders(source, FALSE);
  for (POSITION pos = pFolders->GetHeadPosition(); pos;)
  {
    const CString& name = pFolders->GetNext(pos);
    const CString target = CFileSystem::AppendPath(dest, name);
    std::error_code ec;
    fs::create_directory(Posix(target), ec);
    // create_directory also reports false for a folder that is already there, so the check that
    // follows decides. The folder is made before the visited test, which means a second way to the
    // same source folder leaves an empty folder here.
    if (!fs::is_directory(Posix(target), ec))
    {
      bResult = FALSE;
      continue;
    }
    if (!CopyTreeBelow(fsys, target, CFileSystem::AppendPath(source, name), visited))
      bResult = FALSE;
  }
  delete pFolders;
  return bResult;
}
}

// The contents of the source go directly into the destination, without a folder of the source's
// name. Both folders must exist.
BOOL CFileSystem::CopyTree(LPCTSTR pszDestFolder, LPCTSTR pszSourceFolder)
{
  const std::string source = Canonical(Posix(pszSourceFolder));
  const std::string dest = Canonical(Posix(pszDestFolder));
  if (source.empty() || dest.empty() || !fs::is_directory(source) || !fs::is_directory(dest))
    return FALSE;
  // A destination inside the source would be copied into itself without end.
  if (dest == source || dest.compare(0, source.size() + 1, source + "/") == 0)
    return FALSE;
  std::set<std::string> visited;
  return CopyTreeBelow(*this, pszDestFolder, pszSourceFolder, visited);
}

BOOL CFileSystem::CompareFiles(LPCTSTR pszPath1, LPCTSTR pszPath2, int nBlockSize)
{
  if (nBlockSize <= 0)
    return FALSE;
  std::ifstream a(Posix(pszPath1), std::ios::binary), b(Posix(pszPath2), std::ios::binary);
  if (!a || !b)
    return FALSE;
  a.seekg(0, std::ios::end);
  b.seekg(0, std::ios::end);
  // Different sizes settle the matter without reading any contents.
  if (a.tellg() != b.tellg())
    return FALSE;
  a.seekg(0);
  b.seekg(0);
  std::vector<char> ba(static_cast<std::size_t>(nBlockSize)), bb(static_cast<std::size_t>(nBlockSize));
  for (;;)
  {
    a.read(ba.data(), nBlockSize);
    b.read(bb.data(), nBlockSize);
    const std::streamsize na = a.gcount(), nb = b.gcount();
    if (na != nb || std::memcmp(ba.data(), bb.data(), static_cast<std::size_t>(na)) != 0)
      return FALSE;
    // A short block is the last one. With blocks of 10240, a file of 25000 bytes ends at the third
    // read with 4520 bytes, and one of 20480 at the third with 0. The bad bits tell a read error
    // from the end of the file.
    if (na < nBlockSize)
      return !a.bad() && !b.bad();
  }
}

// Two sets are equal when they hold the same relative names and, if asked for, the same contents.
// Identical patterns give TRUE without looking at the disk.
BOOL CFileSystem::CompareFileSets(LPCTSTR pszPatternA, LPCTSTR pszPatternB, BOOL bRecurse, BOOL bCompareContents,
                                  DWORD dwMask)
{
  const CString patternA = pszPatternA ? pszPatternA : "", patternB = pszPatternB ? pszPatternB : "";
  if (patternA == patternB)
    return TRUE;
  // Each set as names relative to its folder.
  auto relative = [&](const CString& pattern, CString& folder) -> CStringList* {
    folder = GetFolder(pattern, TRUE);
    // NULL marks a missing folder, so that it does not compare equal to an empty one.
    if (!folder.IsEmpty() && !FolderExists(folder))
      return NULL;
    CStringList* pList = FindFilesRecursive(pattern, dwMask, bRecurse);
    for (POSITION pos = pList->GetHeadPosition(); pos;)
    {
      CString& entry = pList->GetNext(pos);
      // "proj/a/x.vkx" with the folder "proj/" becomes "a/x.vkx", which makes entries from
      // different folders comparable.
      entry = entry.Mid(folder.GetLength());
    }
    return pList;
  };
  CString folderA, folderB;
  CStringList* pA = relative(patternA, folderA);
  CStringList* pB = relative(patternB, folderB);
  BOOL bResult = pA && pB && pA->GetCount() == pB->GetCount();
  if (bResult)
  {
    // The search promises no order, and the lists are compared pair by pair below.
    SortStringList(*pA, TRUE);
    SortStringList(*pB, TRUE);
    for (POSITION pa = pA->GetHeadPosition(), pb = pB->GetHeadPosition(); pa && pb && bResult;)
    {
      const CString& a = pA->GetNext(pa);
      const CString& b = pB->GetNext(pb);
      // Contents are read only when the names agree, and the first difference ends the loop.
      bResult = a == b && (!bCompareContents || CompareFiles(folderA + a, folderB + b, kCompareBlock));
    }
  }
  delete pA;
  delete pB;
  return bResult;
}

// Unlike CopyFile, this refuses an existing destination. Equal names succeed at once, whether or
// not the source exists.
BOOL CFileSystem::RenameFile(LPCTSTR pszSource, LPCTSTR pszDestination)
{
  if (CString(pszSource) == pszDestination)
    return TRUE;
  if (!PathExists(pszSource) || PathExists(pszDestination))
    return FALSE;
  return MoveEntry(Posix(pszSource), Posix(pszDestination));
}

BOOL CFileSystem::MoveFile(LPCTSTR pszSource, LPCTSTR pszDestination)
{
  if (CString(pszSource) == pszDestination)
    return TRUE;
  if (!FileExists(pszSource) || PathExists(pszDestination))
    return FALSE;
  return MoveEntry(Posix(pszSource), Posix(pszDestination));
}

BOOL CFileSystem::DeleteFile(LPCTSTR pszPath)
{
  const DWORD attributes = GetFileAttributesA(pszPath);
  // On POSIX, removing a file needs write permission on its folder, not on the file, so a
  // read-only file is kept only because of this test.
  if (attributes == INVALID_FILE_ATTRIBUTES ||
      (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) != 0)
    return FALSE;
  try
  {
    CFile::Remove(pszPath);
    return TRUE;
  }
  catch (CFileException* e)
  {
    e->Delete();
    return FALSE;
  }
}

// Goes on after a failure, so FALSE means that at least one matching file is still there; no match
// gives TRUE.
BOOL CFileSystem::DeleteFiles(LPCTSTR pszPattern, DWORD dwMask)
{
  BOOL bResult = TRUE;
  CStringList* pFiles = FindFiles(pszPattern, dwMask);
  for (POSITION pos = pFiles->GetHeadPosition(); pos;)
    if (!DeleteFile(pFiles->GetNext(pos)))
      bResult = FALSE;
  delete pFiles;
  return bResult;
}

// A link is removed itself and what it points to is left alone. Without bWithContents only an
// empty folder can be removed.
BOOL CFileSystem::DeleteTree(LPCTSTR pszFolder, BOOL bWithContents)
{
  const std::string folder = Posix(pszFolder);
  if (IsLink(folder))
    return ::unlink(folder.c_str()) == 0;
  if (bWithContents)
  {
    CStringList* pFolders = ListFolders(pszFolder, TRUE);
    for (POSITION pos = pFolders->GetHeadPosition(); pos;)
    {
      const CString& sub = pFolders->GetNext(pos);
      if (IsLink(Posix(sub)))
        ::unlink(Posix(sub).c_str());
      else
        DeleteTree(sub, TRUE);
    }
    delete pFolders;
    DeleteFiles(AppendPath(pszFolder, "*.*"), FileMask);
  }
  // rmdir refuses a folder that still holds something, so failures ignored above, such as a
  // read-only file, show up in this result.
  return !folder.empty() && ::rmdir(folder.c_str()) == 0;
}

BOOL CFileSystem::CreateFolder(LPCTSTR pszFolder)
{
  std::error_code ec;
  const std::string folder = Posix(pszFolder);
  // create_directory makes one level only and gives false when the folder exists already, so TRUE
  // means that it was newly made.
  return !folder.empty() && fs::create_directory(folder, ec);
}

BOOL CFileSystem::CreateFolderPath(LPCTSTR pszPath)
{
  CString path = pszPath ? pszPath : "";
  if (path.IsEmpty())
    return FALSE;
  // The loop creates a folder at each separator, so the last part needs one behind it too.
  if (!IsSeparator(path[path.GetLength() - 1]))
    path += '/';
  BOOL bResult = FALSE;
  for (int i = 0; i < path.GetLength(); ++i)
  {
    if (!IsSeparator(path[i]))
      continue;
    const CString prefix = path.Left(i);
    // Skips the empty text before a leading separator and a bare drive such as "C:", which are not
    // folders to create.
    if (prefix.IsEmpty() || prefix[prefix.GetLength() - 1] == ':')
      continue;
    // "a/b/c" creates "a", "a/b" and "a/b/c" in turn. Parents that exist already report FALSE, so
    // only the last result counts; it is FALSE as well when the whole path was there before.
    bResult = CreateFolder(prefix);
  }
  return bResult;
}

// ---- Folders, drives and paths ----------------------------------------------------------------

CString CFileSystem::AppendPath(LPCTSTR pszFolder, LPCTSTR pszName)
{
  const CString folder = pszFolder ? pszFolder : "";
  const CString name = pszName ? pszName : "";
  // An empty folder must not add a separator, or the relative name would turn into one below the
  // root.
  if (folder.IsEmpty())
    return name;
  if (IsSeparator(folder[folder.GetLength() - 1]))
    return folder + name;
  return folder + "/" + name;
}

// The separator at the end is kept, so folder and name can be joined again by simple addition. For
// "C:\proj\pos.vkx" the result is "C:\proj\", or "\proj\" without the drive.
CString CFileSystem::GetFolder(LPCTSTR pszPath, BOOL bKeepDrive)
{
  const CString path = pszPath ? pszPath : "";
  const int cut = FindLastPathSeparator(path);
  CString folder = cut >= 0 ? path.Left(cut + 1) : CString();
  if (!bKeepDrive)
  {
    const int colon = folder.Find(':');
    if (colon >= 0)
      folder = folder.Mid(colon + 1);
  }
  return folder;
}

CString CFileSystem::GetNameOnly(LPCTSTR pszPath)
{
  const CString path = pszPath ? pszPath : "";
  // Without a separator the search gives -1, and Mid(0) returns the whole path.
  return path.Mid(FindLastPathSeparator(path) + 1);
}

CString CFileSystem::GetFileTitle(LPCTSTR pszPath)
{
  const CString name = GetNameOnly(pszPath);
  // Only the last extension goes: "pos.1.vkx" gives "pos.1".
  const int dot = name.ReverseFind('.');
  return dot >= 0 ? name.Left(dot) : name;
}

// "C:\proj" gives "C:\" and "C:proj" gives "C:". Without a colon strText keeps what the caller had
// in it, and that is also returned.
CString CFileSystem::GetDrive(CString& strText, LPCTSTR pszPath)
{
  const CString path = pszPath ? pszPath : "";
  int root = path.Find(":\\");
  if (root < 0)
    root = path.Find(":/");
  if (root >= 0)
    strText = path.Left(root + 2);
  else if (path.Find(':') >= 0)
    strText = path.Left(path.Find(':') + 1);
  return strText;
}

CString CFileSystem::GetFullPath(LPCTSTR pszPath)
{
  const std::string path = Posix(pszPath);
  if (path.empty())
    return CString();
  std::error_code ec;
  const fs::path full = fs::absolute(path, ec);
  // The path is normalised as text only: ".." removes the part before it without looking at links,
  // and the file need not exist.
  return ec ? CString() : CString(full.lexically_normal().string().c_str());
}

CString CFileSystem::GetCurrentDirectory()
{
  char buffer[4096] = "";
  const UINT n = ::GetCurrentDirectoryA(sizeof buffer, buffer);
  // A count of at least the buffer size is the length that would be needed, not a path, so it is
  // treated like a failure.
  return n > 0 && n < sizeof buffer ? CString(buffer) : CString();
}

CString CFileSystem::GetCurrentDriveRoot()
{
  return "/";
}

BOOL CFileSystem::ChangeDirectory(LPCTSTR pszFolder)
{
  CString folder = pszFolder ? pszFolder : "";
  // Takes off one separator at the end, but leaves a lone "/" as it is, since that is the root.
  if (folder.GetLength() > 1 && IsSeparator(folder[folder.GetLength() - 1]))
    folder = folder.Left(folder.GetLength() - 1);
  return SetCurrentDirectoryA(folder);
}

BOOL CFileSystem::SetDirectory(LPCTSTR pszFolder)
{
  return SetCurrentDirectoryA(pszFolder);
}

// There are no drive letters to change to, in line with ListDrives, whose only root is "/".
BOOL CFileSystem::ChangeDrive(char chLetter)
{
  (void)chLetter;
  return FALSE;
}

int CFileSystem::GetDriveType(LPCTSTR pszRoot)
{
  return static_cast<int>(::GetDriveTypeA(pszRoot));
}

LONGLONG CFileSystem::GetFreeSpace(LPCTSTR pszRoot)
{
  ULARGE_INTEGER freeToCaller, total, totalFree;
  if (!GetDiskFreeSpaceExA(pszRoot, &freeToCaller, &total, &totalFree))
    return -1;
  // The space open to this caller, which can be less than all the free space when quotas apply. -1
  // tells failure from a full disk, which gives 0.
  return static_cast<LONGLONG>(freeToCaller.QuadPart);
}

LONGLONG CFileSystem::GetTotalSpace(LPCTSTR pszRoot)
{
  ULARGE_INTEGER freeToCaller, total, totalFree;
  if (!GetDiskFreeSpaceExA(pszRoot, &freeToCaller, &total, &totalFree))
    return -1;
  return static_cast<LONGLONG>(total.QuadPart);
}

CString CFileSystem::GetVolumeLabel(LPCTSTR pszRoot)
{
  char name[256] = "";
  if (!GetVolumeInformationA(pszRoot, name, sizeof name, NULL, NULL, NULL, NULL, 0))
    return CString();
  return name;
}

// Close can throw, for example when the last data cannot be written; callers get FALSE instead.
BOOL CFileSystem::CloseFile(CFile& file)
{
  try
  {
    file.Close();
    return TRUE;
  }
  catch (CFileException* e)
  {
    e->Delete();
    return FALSE;
  }
}

// ---- Free functions ---------------------------------------------------------------------------

namespace
{
// The position of the dot that starts the extension of the path's file name, or -1. A dot in a
// folder name never counts: "proj.2024/pos" has no extension.
int ExtensionDot(const CString& path)
{
  const int nameStart = FindLastPathSeparator(path) + 1;
  const int dot = path.ReverseFind('.');
  // For "proj.2024/pos" the name starts at 10 and the last dot is at 4, so there is none. A dot
  // that begins the name, as in ".profile", or ends it, as in "pos.", does not count either.
  if (dot <= nameStart || dot == path.GetLength() - 1)
    return -1;
  return dot;
}
}

// Given in lower case and without the dot, so "Pos.VKX" yields "vkx" and callers can compare
// directly.
CString GetFileExtension(LPCTSTR pszPath)
{
  const CString path = pszPath ? pszPath : "";
  const int dot = ExtensionDot(path);
  if (dot < 0)
    return CString();
  CString ext = path.Mid(dot + 1);
  ext.MakeLower();
  return ext;
}

CString ChangeFileExtension(LPCTSTR pszPath, LPCTSTR pszExtension)
{
  const CString path = pszPath ? pszPath : "";
  CString ext = pszExtension ? pszExtension : "";
  // The extension may be given with or without its dot: "pos.vkx" becomes "pos.bak" for both "bak"
  // and ".bak", and so does "pos", which has none.
  if (!ext.IsEmpty() && ext[0] == '.')
    ext = ext.Mid(1);
  const int dot = ExtensionDot(path);
  if (dot >= 0)
    return path.Left(dot + 1) + ext;
  return path + "." + ext;
}

// Sorts a copy by exchanging and writes the strings back into the same list nodes. The time grows
// with the square of the count. Without case, equal strings may change places: "b", "B", "a"
// becomes "a", "B", "b".
void SortStringList(CStringList& list, BOOL bCaseSensitive)
{
  std::vector<CString> items;
  for (POSITION pos = list.GetHeadPosition(); pos;)
    items.push_back(list.GetNext(pos));
  // Written as i + 1 < size because size - 1 would wrap around for an empty list.
  for (std::size_t i = 0; i + 1 < items.size(); ++i)
    for (std::size_t j = i + 1; j < items.size(); ++j)
    {
      const int order = bCaseSensitive ? items[i].Compare(items[j]) : items[i].CompareNoCase(items[j]);
      if (order > 0)
        std::swap(items[i], items[j]);
    }
  POSITION pos = list.GetHeadPosition();
  for (const CString& s : items)
  {
    // SetAt comes first, because GetNext moves pos on to the following node.
    list.SetAt(pos, s);
    list.GetNext(pos);
  }
}

// Takes the destination first, the reverse of CFileSystem::CopyFile. Permissions and times come
// along through CopyOneFile.
BOOL CopyFileWithStatus(LPCTSTR pszDestination, LPCTSTR pszSource)
{
  WIN32_FIND_DATAA data;
  const HANDLE h = FindFirstFileA(pszSource, &data);
  if (h == INVALID_HANDLE_VALUE)
    return FALSE;
  FindClose(h);
  return CopyOneFile(Posix(pszSource), Posix(pszDestination));
}

int SetFileReadOnly(LPCTSTR pszPath, BOOL bReadOnly)
{
  const std::string path = Posix(pszPath);
  struct stat st;
  if (!Stat(path, st))
    return 0;
  mode_t mode = st.st_mode & 07777;
  // Setting takes the write bit from owner, group and others, while clearing gives it back to the
  // owner only: 0664 becomes 0444 and then 0644. The owner's bit is the one CopyOneFile tests.
  mode = bReadOnly ? (mode & ~static_cast<mode_t>(0222)) : (mode | S_IWUSR);
  return ::chmod(path.c_str(), mode) == 0 ? 1 : 0;
}
