#include "StartupLog.h"

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include <sys/stat.h>

#include "toolbox_folders.h"

namespace
{
constexpr int kAttempts = 10;
constexpr DWORD kRetryPause = 20; // ms

// Moves a full trace aside (rename replaces an older ".1" at once); a failure leaves the file to
// grow until the next line tries again.
void RotateWhenFull(const CString& path)
{
  struct stat st{};
  if (::stat(path, &st) == 0 && st.st_size >= StartupLog::kMaxBytes)
    std::rename(path, path + ".1");
}
}

StartupLog::StartupLog() : m_strPath(DefaultPath()), m_bMakeFolder(true)
{
}

StartupLog::StartupLog(LPCTSTR pszPath) : m_strPath(pszPath)
{
}

CString StartupLog::DefaultPath()
{
  const CString folder = GetAppDataDir();
  return folder.IsEmpty() ? CString() : folder + "/ostrel/startup.log";
}

CString StartupLog::Stamp(const SYSTEMTIME& st)
{
  CString s;
  s.Format("[%02d.%02d.%04d / %02d:%02d:%02d:%04d]", st.wDay, st.wMonth, st.wYear, st.wHour, st.wMinute, st.wSecond,
           st.wMilliseconds);
  return s;
}

void StartupLog::Write(LPCTSTR pszText)
{
  CString path = m_strPath;
  if (path.IsEmpty())
    return;
  path.Replace('\\', '/');
  if (m_bMakeFolder) {
    // the settings folder of a user who has none yet, private as the settings are
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(static_cast<LPCTSTR>(path)).parent_path();
    if (!folder.empty() && !std::filesystem::exists(folder, ec) && std::filesystem::create_directories(folder, ec))
      std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
  }
  RotateWhenFull(path);
  for (int i = 0; i < kAttempts; ++i)
  {
    // Append mode: every line lands at the end even with other writers of the same file.
    if (FILE* f = std::fopen(path, "a"))
    {
      SYSTEMTIME st;
      GetSystemTime(&st);
      std::fprintf(f, "%s %s\n", static_cast<LPCTSTR>(Stamp(st)), pszText ? pszText : "");
      std::fclose(f);
      return;
    }
    Sleep(kRetryPause);
  }
}
