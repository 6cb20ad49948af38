/*
 * Hands files of the installation to the shell, shows message boxes and fills time stamps from the
 * real-time clock.
 */
#include "toolbox_shell.h"

#include <windows.h>

#include <ctime>

#include "toolbox_folders.h"

namespace
{
void OpenBelow(const CString& folder, LPCTSTR name)
{
  CString path;
  // A null name becomes an empty text, since "%s" needs a valid pointer.
  path.Format("%s/%s", static_cast<LPCTSTR>(folder), name ? name : "");
  ShellExecuteA(0, "open", path, NULL, NULL, SW_SHOWNORMAL);
}
}

void OpenDataFile(LPCTSTR name)
{
  OpenBelow(GetInstallRootDir(), name);
}

void OpenProgramFile(LPCTSTR name)
{
  OpenBelow(GetProgramDir(), name);
}

int ShowMessage(LPCTSTR caption, LPCTSTR text, UINT style)
{
  return MessageBoxA(0, text, caption, style);
}

namespace
{
struct timespec ReadClock()
{
  struct timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now;
}
}  // namespace

StopWatch::StopWatch() : StopWatch(ReadClock())
{
}

// Integer division cuts the nanoseconds: 999999999 gives 999, so the milliseconds don't reach
// 1000.
StopWatch::StopWatch(const struct timespec& reading)
    : seconds(static_cast<std::int64_t>(reading.tv_sec)),
      milliseconds(static_cast<std::int32_t>(reading.tv_nsec / 1000000))
{
}

StopWatch::StopWatch(std::int64_t nSeconds, std::int32_t nMilliseconds) : seconds(nSeconds), milliseconds(nMilliseconds)
{
}
