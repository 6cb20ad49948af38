// Path and error helpers shared by the framework's file classes (not part of the public headers).
#pragma once

#include "afx.h"

#include <string>

namespace afx_detail {

// The path as the file system sees it: every '\' turned into '/'. A drive letter stays.
std::string ToPosixPath(LPCTSTR path);

// The absolute, lexically normalised form of a path (current folder for a relative one).
std::string FullPath(const std::string& posixPath);

// The last part of a path, and that part without its extension.
CString PathFileName(const CString& path);
CString PathFileTitle(const CString& path);

// The CFileException cause and the Windows error code for an errno value.
int FileCauseFromErrno(int err);
LONG WindowsErrorFromErrno(int err);

}  // namespace afx_detail
