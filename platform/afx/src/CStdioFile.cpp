/*
 * Implements a file class on top of a C stdio stream, for line-wise text as well as raw bytes.
 * Open gets a descriptor from OpenDescriptor and wraps it with fdopen; from then on m_pStream does
 * the work and m_hFile mirrors its descriptor. Most operations throw invalidFile when there is no
 * stream, and failures go out as CFileException, often through ThrowStreamError, which reads
 * errno. m_bCloseOnDelete decides whether the destructor and Abort close the stream or just let go
 * of it.
 */
#include "afx.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "afx_path.h"

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile() : m_pStream(nullptr) {}

CStdioFile::CStdioFile(FILE* pOpenStream) : m_pStream(pOpenStream) {
  if (pOpenStream) m_hFile = static_cast<HANDLE>(::fileno(pOpenStream));
  // Applies to the destructor and Abort; an explicit Close still closes the caller's stream.
  m_bCloseOnDelete = FALSE;  // the stream stays the caller's
}

CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags) : CStdioFile() {
  CFileException e;
  // The delegated constructor has already finished here, so a throw runs the destructor, which
  // finds a null stream.
  if (!Open(lpszFileName, nOpenFlags, &e)) AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
}

CStdioFile::~CStdioFile() {
  if (m_pStream && m_bCloseOnDelete) std::fclose(m_pStream);
  m_pStream = nullptr;
  // fclose has already closed the descriptor, so the handle is cleared before the CFile destructor
  // runs.
  m_hFile = hFileNull;
}

void CStdioFile::ThrowStreamError(int cause) const {
  // errno is read first, before another call can change it. A generic cause is replaced by the one
  // errno maps to; a specific cause from the caller is kept, and errno then supplies just the
  // system code, or -1 when it is 0.
  int err = errno;
  if (cause == CFileException::genericException && err) cause = afx_detail::FileCauseFromErrno(err);
  AfxThrowFileException(cause, err ? afx_detail::WindowsErrorFromErrno(err) : -1, m_strFileName);
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
  // An object that is already open is dropped without reporting errors, then reused.
  if (m_pStream) Abort();
  int fd = OpenDescriptor(lpszFileName, nOpenFlags, pError);
  if (fd < 0) return FALSE;
  // The framework's stream modes: a file made without truncating, or written without being
  // made, is appended to; "+" where reading and writing are both allowed.
  const bool create = (nOpenFlags & modeCreate) != 0;
  const UINT access = nOpenFlags & 3;
  std::string mode;
  // modeCreate with modeReadWrite gives "w" and then "w+"; modeReadWrite alone gives "r+", which
  // the later test leaves as it is because it starts with 'r'. With fdopen "w" does not truncate,
  // so that has to happen when the descriptor is opened.
  if (create) mode = (nOpenFlags & modeNoTruncate) ? "a" : "w";
  else mode = access == modeWrite ? "a" : (access == modeReadWrite ? "r+" : "r");
  if (access == modeRead) mode = "r";  // the descriptor is read-only whatever else was asked
  else if (mode[0] != 'r' && access == modeReadWrite) mode += '+';
  FILE* f = ::fdopen(fd, mode.c_str());
  if (!f) {
    // A failed fdopen leaves the descriptor open, so it is closed here; errno is saved first
    // because close may overwrite it.
    int err = errno;
    ::close(fd);
    if (pError) {
      pError->m_cause = afx_detail::FileCauseFromErrno(err);
      pError->m_lOsError = afx_detail::WindowsErrorFromErrno(err);
      pError->m_strFileName = lpszFileName;
    }
    return FALSE;
  }
  m_pStream = f;
  m_hFile = static_cast<HANDLE>(fd);
  m_bCloseOnDelete = TRUE;
  return TRUE;
}

void CStdioFile::Close() {
  if (!m_pStream) {
    CFile::Close();
    return;
  }
  errno = 0;
  // The stream is gone after fclose even when it reports an error, so the members are reset before
  // the throw and the object counts as closed either way.
  int rc = std::fclose(m_pStream);
  m_pStream = nullptr;
  m_hFile = hFileNull;
  m_bCloseOnDelete = FALSE;
  if (rc != 0) {
    // The name is copied before it is emptied, so that the exception can still carry it.
    CString name = m_strFileName;
    m_strFileName.Empty();
    int err = errno;
    AfxThrowFileException(afx_detail::FileCauseFromErrno(err), afx_detail::WindowsErrorFromErrno(err), name);
  }
  m_strFileName.Empty();
}

void CStdioFile::Abort() {
  // The result of fclose is dropped: unlike Close, this reports no failed write.
  if (m_pStream && m_bCloseOnDelete) std::fclose(m_pStream);
  m_pStream = nullptr;
  m_hFile = hFileNull;
  m_bCloseOnDelete = FALSE;
  m_strFileName.Empty();
}

BOOL CStdioFile::ReadString(CString& rString) {
  rString.Empty();
  if (!m_pStream) AfxThrowFileException(CFileException::invalidFile, 6, m_strFileName);
  // Collects bytes up to the newline under one stream lock, which lets the loop use the cheaper
  // unlocked read. An empty line returns TRUE with an empty string, and FALSE means that the end
  // came before any byte.
  std::string line;
  bool any = false, newline = false;
  int c;
  ::flockfile(m_pStream);
  while ((c = ::getc_unlocked(m_pStream)) != EOF) {
    any = true;
    if (c == '\n') {
      newline = true;
      break;
    }
    line += static_cast<char>(c);
  }
  // Read while the lock is still held, but thrown after it is released, so an error does not leave
  // the stream locked.
  const bool failed = ::ferror_unlocked(m_pStream) != 0;
  ::funlockfile(m_pStream);
  if (failed) ThrowStreamError(CFileException::hardIO);
  if (!any) return FALSE;
  // The '\r' goes just when a newline followed it: "a\r\n" gives "a", while a last line "a\r"
  // without newline keeps it.
  if (newline && !line.empty() && line.back() == '\r') line.pop_back();
  rString = CString(line.data(), static_cast<int>(line.size()));
  return TRUE;
}

LPTSTR CStdioFile::ReadString(LPTSTR lpsz, UINT nMax) {
  if (!m_pStream) AfxThrowFileException(CFileException::invalidFile, 6, m_strFileName);
  if (!lpsz || nMax == 0) return nullptr;
  // nMax includes the terminator, and a longer line continues with the next call. Unlike the
  // CString overload this one keeps the newline.
  if (!std::fgets(lpsz, static_cast<int>(nMax), m_pStream)) {
    if (std::ferror(m_pStream)) ThrowStreamError(CFileException::hardIO);
    return nullptr;
  }
  size_t n = std::strlen(lpsz);
  // Turns a CRLF ending into a plain newline: "ab\r\n" has n = 4, so index 2 becomes '\n' and
  // index 3 ends the text.
  if (n >= 2 && lpsz[n - 2] == '\r' && lpsz[n - 1] == '\n') {
    lpsz[n - 2] = '\n';
    lpsz[n - 1] = '\0';
  }
  return lpsz;
}

void CStdioFile::WriteString(LPCTSTR lpsz) {
  if (!m_pStream) AfxThrowFileException(CFileException::invalidFile, 6, m_strFileName);
  if (!lpsz) AfxThrowInvalidArgException();
  errno = 0;
  // No newline is added. The stream may buffer the text, so a write error can also surface later,
  // in Flush or Close.
  if (std::fputs(lpsz, m_pStream) == EOF) ThrowStreamError(CFileException::diskFull);
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount) {
  if (!m_pStream) AfxThrowFileException(CFileException::invalidFile, 6, m_strFileName);
  if (nCount == 0) return 0;
  size_t n = std::fread(lpBuf, 1, nCount, m_pStream);
  // A short count at the end of the file is a normal result; it throws just when the stream
  // reports an error.
  if (n < nCount && std::ferror(m_pStream)) ThrowStreamError(CFileException::hardIO);
  return static_cast<UINT>(n);
}

void CStdioFile::Write(const void* lpBuf, UINT nCount) {
  if (!m_pStream) AfxThrowFileException(CFileException::invalidFile, 6, m_strFileName);
  errno = 0;
  if (std::fwrite(lpBuf, 1, nCount, m_pStream) != nCount) ThrowStreamError(CFileException::diskFull);
}

void CStdioFile::Flush() {
  if (m_pStream && std::fflush(m_pStream) != 0) ThrowStreamError();
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom) {
  if (!m_pStream) AfxThrowFileException(CFileException::invalidFile, 6, m_strFileName);
  int whence = nFrom == begin ? SEEK_SET : (nFrom == current ? SEEK_CUR : SEEK_END);
  // An nFrom beyond end is refused before fseeko is called.
  if (nFrom > end || ::fseeko(m_pStream, static_cast<off_t>(lOff), whence) != 0)
    AfxThrowFileException(CFileException::badSeek, 131, m_strFileName);
  off_t pos = ::ftello(m_pStream);
  if (pos < 0) ThrowStreamError(CFileException::badSeek);
  return static_cast<ULONGLONG>(pos);
}

ULONGLONG CStdioFile::GetPosition() const {
  if (!m_pStream) AfxThrowFileException(CFileException::invalidFile, 6, m_strFileName);
  off_t pos = ::ftello(m_pStream);
  if (pos < 0) ThrowStreamError(CFileException::badSeek);
  return static_cast<ULONGLONG>(pos);
}

ULONGLONG CStdioFile::GetLength() const {
  if (!m_pStream) AfxThrowFileException(CFileException::invalidFile, 6, m_strFileName);
  // Measures by seeking to the end and back. The position is restored before len is checked, so a
  // failed ftello does not leave the stream at the end.
  off_t here = ::ftello(m_pStream);
  if (here < 0 || ::fseeko(m_pStream, 0, SEEK_END) != 0) ThrowStreamError(CFileException::badSeek);
  off_t len = ::ftello(m_pStream);
  if (::fseeko(m_pStream, here, SEEK_SET) != 0 || len < 0) ThrowStreamError(CFileException::badSeek);
  return static_cast<ULONGLONG>(len);
}

void CStdioFile::SetLength(ULONGLONG dwNewLen) {
  if (!m_pStream) AfxThrowFileException(CFileException::invalidFile, 6, m_strFileName);
  // ftruncate works on the descriptor, below the stream's buffer. Bytes still buffered would
  // otherwise be written after the cut and could lengthen the file again.
  if (std::fflush(m_pStream) != 0) ThrowStreamError();
  if (::ftruncate(::fileno(m_pStream), static_cast<off_t>(dwNewLen)) != 0) ThrowStreamError();
}
