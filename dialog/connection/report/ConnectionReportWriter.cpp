// The connection report as the calculation's report step: installed when the library loads.
#include "CConnectionReport.h"
#include "ConnectionReportStep.h"

namespace {

BOOL WriteReportOfConnection(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult, BYTE bAppend, int nReport)
{
  CConnectionReport report;
  return report.WriteReport(hInput, hData, hResult, bAppend, nReport) ? TRUE : FALSE;
}

const bool kInstalled = [] {
  SetConnectionReportWriter(&WriteReportOfConnection);
  return true;
}();

}  // namespace
