// Time utilities of the toolbox: elapsed time since a StopWatch stamp with its report, and
// today's date and time as texts. All times are the system's UTC time.
#pragma once

#include "toolbox_shell.h"

#include <afx.h>
#include <windows.h>

// Milliseconds from the start stamp to now (or to the given stamp).
int ElapsedMilliseconds(const StopWatch& start);
int ElapsedMilliseconds(const StopWatch& start, const StopWatch& now);

// "## ::StopWatch::   Total days: 0, hours: 00, mins: 00, secs: 00, milli: 200": the time from
// the start stamp to now, shown in a message box when bShow is set.
void StopWatchReport(const StopWatch& start, bool bShow);
CString StopWatchReportText(const StopWatch& start, const StopWatch& now);

// Day, month and year joined by "." (05.03.2025 padded, else 5.3.2025); year first
// (2025.03.05); hour, minute and second joined by ":" (08:04:09, else 8:4:9). The forms with a
// SYSTEMTIME format that time instead of now.
CString DateText(bool bPadded);
CString DateTextYearFirst(bool bPadded);
CString TimeText(bool bPadded);
CString DateText(const SYSTEMTIME& st, bool bPadded);
CString DateTextYearFirst(const SYSTEMTIME& st, bool bPadded);
CString TimeText(const SYSTEMTIME& st, bool bPadded);
