#include "ConnectionReportFiles.h"

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

ConnectionReportFiles::~ConnectionReportFiles()
{
  if (m_strFolder.IsEmpty())
    return;
  std::error_code ec;
  std::filesystem::remove_all(m_strFolder.GetString(), ec);
}

CString ConnectionReportFiles::Path(LPCTSTR pszName)
{
  if (m_strFolder.IsEmpty())
  {
    std::error_code ec;
    const char* env = std::getenv("TMPDIR");
    std::filesystem::path base = env && *env ? std::filesystem::path(env) : std::filesystem::temp_directory_path(ec);
    if (base.empty())
      base = "/tmp";
    std::string templ = (base / "ostrel-tirsk-XXXXXX").string();
    // mkdtemp makes the folder with mode 0700 under a name no other process holds
    if (!mkdtemp(templ.data()))
    {
      OutputDebugStringA(CString("Berichtsordner nicht angelegt: ") + templ.c_str());
      return CString();
    }
    m_strFolder = templ.c_str();
  }
  return CString((std::filesystem::path(m_strFolder.GetString()) / (pszName ? pszName : "")).string().c_str());
}
