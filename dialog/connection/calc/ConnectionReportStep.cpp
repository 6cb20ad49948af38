/*
 * Passes a calculation's report to one installed callback, and derives or deletes the .rtf path
 * beside a position's document.
 */
#include "ConnectionReportStep.h"

#include <working_files.h>

#include <cstdio>

namespace {

ConnectionReportWriter& ReportWriter()
{
  // Null before any dynamic initialisation runs, so a writer installed while the library loads is
  // kept.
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

CString ConnectionReportPath(int hInputDoc)
{
  const CString doc = hInputDoc ? TRELM_GetCompleteFileName(hInputDoc) : "";
  // Cuts the last four characters, whatever they are: "a.vkx" becomes "a.rtf", ".vkx" alone yields
  // empty.
  return doc.GetLength() <= 4 ? CString() : doc.Left(doc.GetLength() - 4) + ".rtf";
}

void RemoveConnectionReport(TRELM_HANDLE hInput)
{
  const CString path = hInput ? ConnectionReportPath(TRELM_GetDocument(hInput)) : CString();
  // The path is empty for a null handle too.
  if (!path.IsEmpty() && !OstrelNoFileReason(path))
    std::remove(path);
}
