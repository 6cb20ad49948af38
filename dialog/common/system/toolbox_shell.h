// Shell, message and timing helpers: opening a file of the installation with the program this
// machine associates with it, a message box without owner, a self-closing info box, and time
// stamps for elapsed times.
#pragma once

#include <afx.h>

#include <cstdint>
#include <ctime>

// Opens the install root (or program folder) followed by "/" and the name with the shell verb
// "open" (see ShellExecuteA); the result is not checked, as the shell reports what it can't do.
void OpenDataFile(LPCTSTR name);
void OpenProgramFile(LPCTSTR name);

// A message box without owner window; returns the button chosen.
int ShowMessage(LPCTSTR caption, LPCTSTR text, UINT style);

// A time stamp: whole seconds since 1970-01-01 00:00 UTC and the milliseconds of that second.
// Both fields come from one reading of the clock, so they always belong to the same instant.
struct StopWatch
{
  // A stamp of the current time (CLOCK_REALTIME).
  StopWatch();
  StopWatch(std::int64_t nSeconds, std::int32_t nMilliseconds);
  // The stamp of one clock reading.
  explicit StopWatch(const struct timespec& reading);

  std::int64_t seconds;       // s
  std::int32_t milliseconds;  // ms, 0 to 999
};
