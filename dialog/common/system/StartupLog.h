// StartupLog: appends time-stamped lines to a text file, the start-up trace "startup.log" of the
// settings object and the catalogues beside the user's settings, and the line writer of debug dumps.
#pragma once

#include <afx.h>

class StartupLog
{
public:
  // The start-up trace (DefaultPath, its folder made when it is missing), or the file given.
  StartupLog();
  explicit StartupLog(LPCTSTR pszPath);

  // "startup.log" in the user's settings folder ("ostrel" below the user's application data,
  // $XDG_CONFIG_HOME or ~/.config), never in the installation, which may be read-only and is
  // shared by its users; empty (nothing is written) for a user without that folder.
  static CString DefaultPath();

  // Appends "[dd.mm.yyyy / hh:mm:ss:mmmm] text" (UTC) in one write. A file that cannot be
  // opened is tried ten times, 20 ms apart; then the line is dropped without a message. A file
  // that has reached kMaxBytes is first moved to the same name with ".1" appended (replacing an
  // older one), so that the trace never grows without bound. The file stays open for the
  // process's further lines while the path names it (another process may move it aside).
  void Write(LPCTSTR pszText);

  static constexpr long kMaxBytes = 1L << 20;  // 1 MB

  // The stamp of a system time as Write puts it in front of a line.
  static CString Stamp(const SYSTEMTIME& st);

  const CString& GetPath() const { return m_strPath; }

private:
  CString m_strPath;
  bool m_bMakeFolder = false;
};
