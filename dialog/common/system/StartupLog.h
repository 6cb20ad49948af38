// StartupLog: appends time-stamped lines to a text file, the start-up trace "startup.log" in the
// install root of the settings object and the catalogues, and the line writer of debug dumps.
#pragma once

#include <afx.h>

class StartupLog
{
public:
  // The install root's "startup.log", or the file given.
  StartupLog();
  explicit StartupLog(LPCTSTR pszPath);

  // Appends "[dd.mm.yyyy / hh:mm:ss:mmmm] text" (UTC). A file that cannot be opened is tried ten
  // times, 20 ms apart; then the line is dropped without a message. A file that has reached
  // kMaxBytes is first moved to the same name with ".1" appended (replacing an older one), so
  // that the trace never grows without bound.
  void Write(LPCTSTR pszText);

  static constexpr long kMaxBytes = 1L << 20;  // 1 MB

  // The stamp of a system time as Write puts it in front of a line.
  static CString Stamp(const SYSTEMTIME& st);

  const CString& GetPath() const { return m_strPath; }

private:
  CString m_strPath;
};
