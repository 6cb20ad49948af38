/*
 * Implements the file class on POSIX descriptors, with the descriptor number stored in the handle.
 * Open gets a descriptor from OpenDescriptor and owns it until Close, Abort or the destructor
 * gives it up. Reads, writes and positioning on a closed object throw, and system errors are
 * translated from errno into a file cause and a Windows error code. The static functions work on
 * paths instead, converting each with ToPosixPath first.
 */
#include "afx.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "afx_path.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace {

int Fd(HANDLE h) { return static_cast<int>(h); }

[[noreturn]] void ThrowErrno(int err, const CString& name) {
  AfxThrowFileException(afx_detail::FileCauseFromErrno(err), afx_detail::WindowsErrorFromErrno(err), name);
}

BOOL FillStatus(const struct stat& st, const std::string& posixPath, CFileStatus& rStatus) {
  rStatus.m_ctime = CTime(st.st_ctime);
  rStatus.m_mtime = CTime(st.st_mtime);
  rStatus.m_atime = CTime(st.st_atime);
  rStatus.m_size = static_cast<ULONGLONG>(st.st_size);
  BYTE attr = 0;
  if (S_ISDIR(st.st_mode)) attr |= CFile::directory;
  // Looks at the owner's write bit alone, not at whether the current process may write.
  if (!(st.st_mode & S_IWUSR)) attr |= CFile::readOnly;
  std::string full = afx_detail::FullPath(posixPath);
  CString name = afx_detail::PathFileName(full.c_str());
  // A leading dot marks a hidden file, as in ".profile"; the names "." and ".." themselves do not
  // count.
  if (name.GetLength() > 1 && name[0] == '.' && name != "..") attr |= CFile::hidden;
  rStatus.m_attribute = attr;
  // A path too long for the fixed array is cut, keeping one byte for the terminating zero.
  size_t n = full.size() < sizeof rStatus.m_szFullName - 1 ? full.size() : sizeof rStatus.m_szFullName - 1;
  std::memcpy(rStatus.m_szFullName, full.data(), n);
  rStatus.m_szFullName[n] = '\0';
  return TRUE;
}

}  // namespace

CFile::CFile() : m_hFile(hFileNull), m_bCloseOnDelete(FALSE) {}

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) : CFile() {
  // Open fills this local object, and the throw function then makes the heap object that the
  // catcher receives.
  CFileException e;
  if (!Open(lpszFileName, nOpenFlags, &e)) AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CFile::~CFile() {
  // An error from close is dropped here, since a destructor must not throw. Callers who need to
  // know about it call Close themselves.
  if (m_hFile != hFileNull && m_bCloseOnDelete) ::close(Fd(m_hFile));
  m_hFile = hFileNull;
}

// Returns the descriptor, or -1 with the reason in pError if one was given. It leaves m_hFile
// alone and sets m_strFileName only on success; storing the handle is up to Open.
int CFile::OpenDescriptor(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  auto fail = [&](int err) {
    if (pError) {
      pError->m_cause = afx_detail::FileCauseFromErrno(err);
      pError->m_lOsError = afx_detail::WindowsErrorFromErrno(err);
      pError->m_strFileName = lpszFileName;
    }
    return -1;
  };
  if (pError) {
    pError->m_cause = CFileException::none;
    pError->m_lOsError = -1;
    pError->m_strFileName = lpszFileName;
  }
  if (!lpszFileName || !*lpszFileName) return fail(ENOENT);
  const std::string path = afx_detail::ToPosixPath(lpszFileName);

  int oflags = O_CLOEXEC;
  // The low two bits hold the access mode; the value 3 names none of the modes and is refused.
  switch (nOpenFlags & 3) {
    case modeRead: oflags |= O_RDONLY; break;
    case modeWrite: oflags |= O_WRONLY; break;
    case modeReadWrite: oflags |= O_RDWR; break;
    default: return fail(EINVAL);
  }
  if (nOpenFlags & modeCreate) {
    oflags |= O_CREAT;
    // Creating empties an existing file unless modeNoTruncate is given as well.
    if (!(nOpenFlags & modeNoTruncate)) oflags |= O_TRUNC;
  }
  // A folder is not a file: refuse it before O_TRUNC or O_CREAT could act on the path.
  struct stat st;
  if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return fail(EISDIR);

  int fd;
  do {
    fd = ::open(path.c_str(), oflags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return fail(errno);
  // The path may have changed since the check above, so the object actually opened is checked
  // again.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return fail(EISDIR);
  }
  m_strFileName = afx_detail::FullPath(path).c_str();
  return fd;
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  // The file held so far is given up first, so it is closed even if the new open fails.
  if (m_hFile != hFileNull) Abort();
  int fd = OpenDescriptor(lpszFileName, nOpenFlags, pError);
  if (fd < 0) return FALSE;
  m_hFile = static_cast<HANDLE>(fd);
  m_bCloseOnDelete = TRUE;
  return TRUE;
}

void CFile::Close() {
  if (m_hFile == hFileNull) return;
  int rc = ::close(Fd(m_hFile));
  // Saved at once, because the calls below may change errno.
  int err = errno;
  // The object is reset before any throw, so it counts as closed even when close reports an error,
  // and the descriptor is not closed twice. The name is copied before it is emptied because the
  // exception needs it.
  m_hFile = hFileNull;
  m_bCloseOnDelete = FALSE;
  CString name = m_strFileName;
  m_strFileName.Empty();
  // On Linux the descriptor is already released when close reports EINTR, so this is not treated
  // as a failure.
  if (rc != 0 && err != EINTR) ThrowErrno(err, name);
}

void CFile::Abort() {
  if (m_hFile != hFileNull) ::close(Fd(m_hFile));
  m_hFile = hFileNull;
  m_bCloseOnDelete = FALSE;
  m_strFileName.Empty();
}

// Repeats short reads until nCount bytes have arrived or the file ends. A result below nCount
// therefore means end of file, and 0 means that nothing was left or asked for.
UINT CFile::Read(void* lpBuf, UINT nCount) {
  if (m_hFile == hFileNull) ThrowErrno(EBADF, m_strFileName);
  char* p = static_cast<char*>(lpBuf);
  UINT done = 0;
  while (done < nCount) {
    ssize_t n = ::read(Fd(m_hFile), p + done, nCount - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno, m_strFileName);
    }
    if (n == 0) break;
    done += static_cast<UINT>(n);
  }
  return done;
}

// Returns only when every byte has been handed to the system; otherwise it throws, possibly after
// part of the data was written.
void CFile::Write(const void* lpBuf, UINT nCount) {
  if (m_hFile == hFileNull) ThrowErrno(EBADF, m_strFileName);
  const char* p = static_cast<const char*>(lpBuf);
  UINT done = 0;
  while (done < nCount) {
    ssize_t n = ::write(Fd(m_hFile), p + done, nCount - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno, m_strFileName);
    }
    // No progress without an error is reported as a full disk, which also keeps the loop from
    // running forever.
    if (n == 0) ThrowErrno(ENOSPC, m_strFileName);
    done += static_cast<UINT>(n);
  }
}

void CFile::Flush() {
  if (m_hFile == hFileNull) return;
  // EINVAL and EROFS mean that the descriptor cannot be synchronised, as with a pipe, not that
  // data was lost.
  if (::fsync(Fd(m_hFile)) != 0 && errno != EINVAL && errno != EROFS) ThrowErrno(errno, m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
  if (m_hFile == hFileNull) ThrowErrno(EBADF, m_strFileName);
  int whence = nFrom == begin ? SEEK_SET : (nFrom == current ? SEEK_CUR : SEEK_END);
  // Origins above end are refused before lseek runs, so SEEK_END is used for end alone.
  if (nFrom > end) ThrowErrno(EINVAL, m_strFileName);
  off_t pos = ::lseek(Fd(m_hFile), static_cast<off_t>(lOff), whence);
  // Whatever errno says, a failed seek is reported as badSeek.
  if (pos < 0) AfxThrowFileException(CFileException::badSeek, 131, m_strFileName);
  return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetPosition() const {
  if (m_hFile == hFileNull) ThrowErrno(EBADF, m_strFileName);
  off_t pos = ::lseek(Fd(m_hFile), 0, SEEK_CUR);
  if (pos < 0) ThrowErrno(errno, m_strFileName);
  return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetLength() const {
  if (m_hFile == hFileNull) ThrowErrno(EBADF, m_strFileName);
  struct stat st;
  if (::fstat(Fd(m_hFile), &st) != 0) ThrowErrno(errno, m_strFileName);
  return static_cast<ULONGLONG>(st.st_size);
}

// Cuts the file or extends it with zero bytes; the file position stays where it was, even if that
// is now beyond the end.
void CFile::SetLength(ULONGLONG dwNewLen) {
  if (m_hFile == hFileNull) ThrowErrno(EBADF, m_strFileName);
  if (::ftruncate(Fd(m_hFile), static_cast<off_t>(dwNewLen)) != 0) ThrowErrno(errno, m_strFileName);
}

CString CFile::GetFileName() const { return afx_detail::PathFileName(m_strFileName); }

CString CFile::GetFileTitle() const { return afx_detail::PathFileTitle(m_strFileName); }

// Changes only the stored name; neither the open descriptor nor the file on disk is touched.
void CFile::SetFilePath(LPCTSTR lpszNewName) {
  m_strFileName = afx_detail::FullPath(afx_detail::ToPosixPath(lpszNewName)).c_str();
}

BOOL CFile::GetStatus(CFileStatus& rStatus) const {
  if (m_hFile == hFileNull) return FALSE;
  struct stat st;
  if (::fstat(Fd(m_hFile), &st) != 0) return FALSE;
  return FillStatus(st, m_strFileName.str(), rStatus);
}

// Reports a missing file or an empty name by returning FALSE rather than by throwing, so it can
// serve as a test for existence.
BOOL PASCAL CFile::GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus) {
  if (!lpszFileName || !*lpszFileName) return FALSE;
  const std::string path = afx_detail::ToPosixPath(lpszFileName);
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return FALSE;
  return FillStatus(st, path, rStatus);
}

void PASCAL CFile::SetStatus(LPCTSTR lpszFileName, const CFileStatus& status) {
  const std::string path = afx_detail::ToPosixPath(lpszFileName);
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) ThrowErrno(errno, lpszFileName);
  struct timespec times[2];
  times[0].tv_sec = status.m_atime.GetTime();
  // A time of 0 counts as not set, and UTIME_OMIT leaves that timestamp of the file unchanged.
  times[0].tv_nsec = status.m_atime.GetTime() ? 0 : UTIME_OMIT;
  times[1].tv_sec = status.m_mtime.GetTime();
  times[1].tv_nsec = status.m_mtime.GetTime() ? 0 : UTIME_OMIT;
  if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) ThrowErrno(errno, lpszFileName);
  const bool wantReadOnly = (status.m_attribute & readOnly) != 0;
  const bool isReadOnly = !(st.st_mode & S_IWUSR);
  if (wantReadOnly != isReadOnly) {
    mode_t mode = st.st_mode & 07777;
    // Read-only takes the write bit from everyone, but lifting it returns the bit to the owner
    // alone: 0664 becomes 0444 and then 0644.
    mode = wantReadOnly ? (mode & ~static_cast<mode_t>(0222)) : (mode | S_IWUSR);
    if (::chmod(path.c_str(), mode) != 0) ThrowErrno(errno, lpszFileName);
  }
}

void PASCAL CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName) {
  const std::string from = afx_detail::ToPosixPath(lpszOldName);
  const std::string to = afx_detail::ToPosixPath(lpszNewName);
  if (from.empty() || to.empty()) ThrowErrno(ENOENT, lpszOldName);
  // As on Windows, a rename never replaces an existing file.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  int err = errno;
  if (err == EINVAL || err == ENOSYS) {  // a file system without the no-replace flag
    struct stat st;
    // lstat does not follow links, so even a link that points nowhere counts as an existing
    // target.
    if (::lstat(to.c_str(), &st) == 0) ThrowErrno(EEXIST, lpszOldName);
    if (::rename(from.c_str(), to.c_str()) == 0) return;
    err = errno;
  }
  ThrowErrno(err, lpszOldName);
}

void PASCAL CFile::Remove(LPCTSTR lpszFileName) {
  const std::string path = afx_detail::ToPosixPath(lpszFileName);
  if (path.empty()) ThrowErrno(ENOENT, lpszFileName);
  struct stat st;
  // Because lstat looks at the link itself, a link to a folder can be removed while a real folder
  // is refused. If lstat fails, unlink below fails too and supplies the error.
  if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ThrowErrno(EISDIR, lpszFileName);
  if (::unlink(path.c_str()) != 0) ThrowErrno(errno, lpszFileName);
}
