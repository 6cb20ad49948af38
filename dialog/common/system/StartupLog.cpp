#include "StartupLog.h"

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "toolbox_folders.h"

namespace
{
constexpr int kAttempts = 10;
constexpr DWORD kRetryPause = 20; // ms
constexpr std::size_t kMaxOpenTraces = 16;

// The traces a process writes stay open from their first line on: a line is then one stat of
// the path and one write, where opening and closing the file for every line cost five calls.
// The stat notices a trace that another process moved aside or removed (the path no longer
// names the open file), so that the next line goes to the file the path names.
struct OpenTrace
{
  int fd = -1;
  dev_t dev = 0;
  ino_t ino = 0;
};

struct OpenTraces
{
  std::mutex mutex;
  std::map<std::string, OpenTrace> byPath;
};

// Never destroyed: a line written while the process ends still finds its handle.
OpenTraces& Traces()
{
  static OpenTraces* const traces = new OpenTraces;
  return *traces;
}

void Close(OpenTrace& t)
{
  if (t.fd >= 0)
    ::close(t.fd);
  t.fd = -1;
}

// Opens the trace for appending: every line lands at the end even with other writers of the
// same file. A file that cannot be opened is tried again kAttempts times.
bool Open(const std::string& path, OpenTrace& t)
{
  for (int i = 0; i < kAttempts; ++i)
  {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd >= 0)
    {
      struct stat st{};
      if (::fstat(fd, &st) != 0)
      {
        ::close(fd);
        return false;
      }
      t.fd = fd;
      t.dev = st.st_dev;
      t.ino = st.st_ino;
      return true;
    }
    Sleep(kRetryPause);
  }
  return false;
}

// The settings folder of a user who has none yet, private as the settings are.
void MakeFolderOf(const std::string& path)
{
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty() && !std::filesystem::exists(folder, ec) && std::filesystem::create_directories(folder, ec))
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
}

// The open handle of the trace at the path, a full trace moved aside first; null when the trace
// cannot be opened.
OpenTrace* TraceAt(std::map<std::string, OpenTrace>& traces, const std::string& path, bool bMakeFolder)
{
  struct stat st{};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  const bool full = exists && st.st_size >= StartupLog::kMaxBytes;
  if (full)
    std::rename(path.c_str(), (path + ".1").c_str());   // replaces an older ".1" at once
  auto it = traces.find(path);
  if (it != traces.end())
  {
    if (exists && !full && st.st_dev == it->second.dev && st.st_ino == it->second.ino)
      return &it->second;
    Close(it->second);
    traces.erase(it);
  }
  if (traces.size() >= kMaxOpenTraces)
  {
    for (auto& entry : traces)
      Close(entry.second);
    traces.clear();
  }
  if (bMakeFolder && !exists)
    MakeFolderOf(path);
  OpenTrace t;
  if (!Open(path, t))
    return nullptr;
  return &traces.emplace(path, t).first->second;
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
  CString strPath = m_strPath;
  if (strPath.IsEmpty())
    return;
  strPath.Replace('\\', '/');
  const std::string path(static_cast<LPCTSTR>(strPath));
  OpenTraces& traces = Traces();
  std::lock_guard<std::mutex> lock(traces.mutex);
  OpenTrace* t = TraceAt(traces.byPath, path, m_bMakeFolder);
  if (!t)
    return;
  SYSTEMTIME st;
  GetSystemTime(&st);
  // One write a line, so that the lines of several writers never mix.
  std::string line(static_cast<LPCTSTR>(Stamp(st)));
  line += ' ';
  line += pszText ? pszText : "";
  line += '\n';
  if (::write(t->fd, line.data(), line.size()) < 0)
  {
    // a handle that no longer writes is opened anew for the next line
    Close(*t);
    traces.byPath.erase(path);
  }
}
