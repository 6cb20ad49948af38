#include "ConnectionReportStep.h"

#include "CConnectionBase.h"

BOOL WriteConnectionReport(TRELM_HANDLE hInput, TRELM_HANDLE, TRELM_HANDLE hResult, BYTE bAppend, int)
{
  if (!bAppend || !hInput || !hResult || TRELM_GetString(hInput, "progname") != CString("DOZA"))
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
