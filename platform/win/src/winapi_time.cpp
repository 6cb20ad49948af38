// System time, sleeping and the tick count.
#include "winsys_layer.h"

#include <cerrno>
#include <ctime>

namespace
{
// Serves the Windows time calls from POSIX clocks. GetSystemTime and GetLocalTime read the
// realtime clock, split it as UTC or local time and share this conversion, which shifts the year
// and month bases and cuts nanoseconds to milliseconds. Sleep and GetTickCount work with plain
// millisecond counts.
void FillSystemTime(const struct tm& t, long nanoseconds, LPSYSTEMTIME st)
{
  st->wYear = static_cast<WORD>(t.tm_year + 1900);
  st->wMonth = static_cast<WORD>(t.tm_mon + 1);
  st->wDayOfWeek = static_cast<WORD>(t.tm_wday);
  st->wDay = static_cast<WORD>(t.tm_mday);
  st->wHour = static_cast<WORD>(t.tm_hour);
  st->wMinute = static_cast<WORD>(t.tm_min);
  st->wSecond = static_cast<WORD>(t.tm_sec > 59 ? 59 : t.tm_sec); // a leap second reads as :59
  st->wMilliseconds = static_cast<WORD>(nanoseconds / 1000000);
}
}

extern "C" VOID WINAPI GetSystemTime(LPSYSTEMTIME st)
{
  if (!st)
    return;
  struct timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  struct tm t;
  ::gmtime_r(&now.tv_sec, &t);
  FillSystemTime(t, now.tv_nsec, st);
}

extern "C" VOID WINAPI GetLocalTime(LPSYSTEMTIME st)
{
  if (!st)
    return;
  struct timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  struct tm t;
  ::localtime_r(&now.tv_sec, &t);
  FillSystemTime(t, now.tv_nsec, st);
}

extern "C" VOID WINAPI Sleep(DWORD milliseconds)
{
  struct timespec left;
  left.tv_sec = static_cast<time_t>(milliseconds / 1000);
  left.tv_nsec = static_cast<long>(milliseconds % 1000) * 1000000L;
  // A signal ends nanosleep early with the remaining time in left, so the loop sleeps only the
  // rest: 2500 ms starts as 2 s and 500000000 ns.
  while (::nanosleep(&left, &left) != 0 && errno == EINTR)
  {
  }
}

extern "C" DWORD WINAPI GetTickCount(void)
{
  // The monotonic clock does not jump when the wall clock is set.
  struct timespec now;
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  const unsigned long long ms =
      static_cast<unsigned long long>(now.tv_sec) * 1000ULL + static_cast<unsigned long long>(now.tv_nsec / 1000000);
  return static_cast<DWORD>(ms); // wraps after 49.7 days, as on Windows
}
