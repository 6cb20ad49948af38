/*
 * Converts paths and errno values for the file classes. The path functions work on the text alone,
 * apart from looking up the current folder for a relative path. The two error tables take the same
 * errno values but group them differently, so a new value usually needs an entry in both.
 */
#include "afx_path.h"

#include <cerrno>
#include <filesystem>

namespace afx_detail {

std::string ToPosixPath(LPCTSTR path) {
  std::string p(path ? path : "");
  for (char& c : p)
    if (c == '\\') c = '/';
  return p;
}

std::string FullPath(const std::string& posixPath) {
  // The early return also protects the call of back() further down, which needs at least one
  // character.
  if (posixPath.empty()) return posixPath;
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(posixPath, ec);
  // If the current folder cannot be determined, the path is normalised as it was given.
  if (ec) p = posixPath;
  // Normalising removes "." and ".." without asking the disk, so symbolic links are not resolved.
  // "/a/b/." becomes "/a/b/" and then loses its slash, while "/a/b/" keeps it.
  std::string r = p.lexically_normal().string();
  // lexically_normal keeps a trailing separator of a folder path; a file path has none.
  if (r.size() > 1 && r.back() == '/' && posixPath.back() != '/') r.pop_back();
  return r;
}

CString PathFileName(const CString& path) {
  int slash = path.ReverseFind('/');
  int back = path.ReverseFind('\\');
  if (back > slash) slash = back;
  // Without a separator slash is -1, so Mid starts at 0 and returns the whole name.
  return path.Mid(slash + 1);
}

CString PathFileTitle(const CString& path) {
  CString name = PathFileName(path);
  int dot = name.ReverseFind('.');
  // Only the last extension goes: "a.tar.gz" gives "a.tar". The dot is searched in the name alone,
  // so one in a folder name does no harm.
  return dot < 0 ? name : name.Left(dot);
}

int FileCauseFromErrno(int err) {
  switch (err) {
    case ENOENT: return CFileException::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return CFileException::badPath;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST: return CFileException::accessDenied;
    case EMFILE:
    case ENFILE: return CFileException::tooManyOpenFiles;
    case EBADF: return CFileException::invalidFile;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return CFileException::diskFull;
    case EIO: return CFileException::hardIO;
    case EBUSY:
    case ETXTBSY: return CFileException::sharingViolation;
    case EINVAL:
    case ESPIPE: return CFileException::badSeek;
    // An err of 0 also ends here, so call this only after a failure.
    default: return CFileException::genericException;
  }
}

// This table is finer than the one for causes: EEXIST, EINVAL and ESPIPE have codes of their own
// here, whereas the other folds EEXIST into accessDenied and the other two into badSeek.
LONG WindowsErrorFromErrno(int err) {
  switch (err) {
    case ENOENT: return 2;        // ERROR_FILE_NOT_FOUND
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return 3;         // ERROR_PATH_NOT_FOUND
    case EMFILE:
    case ENFILE: return 4;        // ERROR_TOO_MANY_OPEN_FILES
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return 5;        // ERROR_ACCESS_DENIED
    case EBADF: return 6;         // ERROR_INVALID_HANDLE
    case EBUSY:
    case ETXTBSY: return 32;      // ERROR_SHARING_VIOLATION
    case EEXIST: return 183;      // ERROR_ALREADY_EXISTS
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return 112;       // ERROR_DISK_FULL
    case EINVAL: return 87;       // ERROR_INVALID_PARAMETER
    case ESPIPE: return 131;      // ERROR_NEGATIVE_SEEK
    case EIO: return 1117;        // ERROR_IO_DEVICE
    default: return 31;           // ERROR_GEN_FAILURE
  }
}

}  // namespace afx_detail
