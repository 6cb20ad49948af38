/*
 * Turns pairs of StopWatch stamps into elapsed times and SYSTEMTIME values into date and time
 * texts. The forms without a second stamp or a time read the clock and pass on to the forms that
 * take one, which depend on their arguments alone and can be tested with fixed values.
 */
#include "toolbox_time.h"

#include "toolbox_numeric.h"

namespace {

CString Field(int value, int width, bool bPadded)
{
  const CString text = IntToString(value, 10);
  return bPadded ? PadText(text, width, 1, '0', false, false) : text;
}

SYSTEMTIME Now()
{
  SYSTEMTIME st;
  GetSystemTime(&st);
  return st;
}

}  // namespace

// From 10 s 900 ms to 11 s 100 ms: 1 * 1000 + (100 - 900) = 200. A start later than now gives a
// negative result.
int ElapsedMilliseconds(const StopWatch& start, const StopWatch& now)
{
  return static_cast<int>((now.seconds - start.seconds) * 1000 + (now.milliseconds - start.milliseconds));
}

int ElapsedMilliseconds(const StopWatch& start) { return ElapsedMilliseconds(start, StopWatch()); }

CString StopWatchReportText(const StopWatch& start, const StopWatch& now)
{
  std::int64_t seconds = now.seconds - start.seconds;
  int milliseconds = now.milliseconds - start.milliseconds;
  // Borrows a second when the milliseconds run backwards: 1 s and -800 ms become 0 s and 200 ms.
  if (milliseconds < 0)
  {
    milliseconds += 1000;
    seconds -= 1;
  }
  CString text = CTimeSpan(static_cast<time_t>(seconds)).Format("## ::StopWatch::   Total days: %D, hours: %H, mins: %M, secs: %S");
  text += ", milli: " + IntToString(milliseconds, 10);
  return text;
}

void StopWatchReport(const StopWatch& start, bool bShow)
{
  const CString text = StopWatchReportText(start, StopWatch());
  if (bShow)
    AfxMessageBox(text);
}

CString DateText(const SYSTEMTIME& st, bool bPadded)
{
  return Field(st.wDay, 2, bPadded) + "." + Field(st.wMonth, 2, bPadded) + "." + Field(st.wYear, 4, bPadded);
}

CString DateTextYearFirst(const SYSTEMTIME& st, bool bPadded)
{
  return Field(st.wYear, 4, bPadded) + "." + Field(st.wMonth, 2, bPadded) + "." + Field(st.wDay, 2, bPadded);
}

CString TimeText(const SYSTEMTIME& st, bool bPadded)
{
  return Field(st.wHour, 2, bPadded) + ":" + Field(st.wMinute, 2, bPadded) + ":" + Field(st.wSecond, 2, bPadded);
}

// Each of these reads the clock anew. For a date and time of the same instant, format one
// SYSTEMTIME with both functions.
CString DateText(bool bPadded) { return DateText(Now(), bPadded); }
CString DateTextYearFirst(bool bPadded) { return DateTextYearFirst(Now(), bPadded); }
CString TimeText(bool bPadded) { return TimeText(Now(), bPadded); }
