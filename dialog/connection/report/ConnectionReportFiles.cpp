/*
 * Maps file names to paths in the report's folder.
 */
#include "ConnectionReportFiles.h"

#include <windows.h>

#include <string>

CString ConnectionReportFiles::Path(LPCTSTR pszName)
{
  const std::string path = m_folder.Path(pszName ? pszName : "");
  // Failure is only logged here, so callers must check for an empty path.
  if (path.empty())
    OutputDebugStringA("Berichtsordner nicht angelegt");
  return path.c_str();
}
