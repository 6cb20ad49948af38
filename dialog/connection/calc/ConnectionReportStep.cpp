#include "ConnectionReportStep.h"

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
  if (const ConnectionReportWriter pWriter = ReportWriter())
    pWriter(hInput, hData, hResult, bAppend, nReport);
  return TRUE;
}
