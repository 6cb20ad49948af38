#include "ConnectionReportStep.h"

#include "CConnectionBase.h"

namespace {

ConnectionReportWriter& ReportWriter()
{
  static ConnectionReportWriter pWriter = nullptr;
  return pWriter;
}

}  // namespace

void SetConnectionReportWriter(ConnectionReportWriter pWriter) { ReportWriter() = pWriter; }

ConnectionReportWriter GetConnectionReportWriter() { return ReportWriter(); }

BOOL WriteConnectionReport(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult, BYTE bAppend, int nReport)
{
  if (!hInput || !hResult)
    return TRUE;
  if (TRELM_GetString(hInput, "progname") != CString("DOZA"))
  {
    if (const ConnectionReportWriter pWriter = ReportWriter())
      pWriter(hInput, hData, hResult, bAppend, nReport);
    return TRUE;
  }
  if (!bAppend)
    return TRUE;
  CConnectionBase report;
  report.WriteParagraph(-2, TRELM_GetString(hInput, "extName"));
  for (TRELM_HANDLE h = TRELM_FindFirstChild(hResult, "result"); h; h = TRELM_FindNextChild(h, "result"))
  {
    CString line;
    line.Format("%s: %.2f", static_cast<LPCTSTR>(TRELM_GetString(h, "Long")), TRELM_GetDouble(h, "Value"));
    report.WriteParagraph(0, line);
  }
  return TRUE;
}
