// ConnectionReportFiles: the private folder of one connection report, where its pictures and the
// position's variable block live while the report is written; removed with the object.
#pragma once

#include <afx.h>

#include <working_files.h>

class ConnectionReportFiles
{
public:
  ConnectionReportFiles() = default;
  ConnectionReportFiles(const ConnectionReportFiles&) = delete;
  ConnectionReportFiles& operator=(const ConnectionReportFiles&) = delete;

  // The file of that name in the folder, which is made (mode 0700, "ostrel-tirsk-XXXXXX" below
  // $TMPDIR, else the system's temporary folder) on first use; the folders that killed runs left
  // there go then. Empty when it cannot be made.
  CString Path(LPCTSTR pszName);
  // The folder, empty while none has been made.
  CString Folder() const { return m_folder.Folder().c_str(); }

private:
  OstrelRunFolder m_folder{"ostrel-tirsk"};
};
