// The report step of a successful connection calculation: where CalculatePosition2 writes the
// connection's report (into the report the caller holds open when bAppend is set).
#pragma once

#include <trelm.h>
#include <windows.h>

// Its result does not change the calculation's. For the roof program's details, with bAppend set,
// it writes an interim report: the detail's name ("extName") as a chapter heading and one line
// per summary "result" ("Max. Ausnutzung: 0.36"). The other callers' reports go to the installed
// report writer; without one nothing is written.
BOOL WriteConnectionReport(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult, BYTE bAppend, int nReport);

// The connection report writer lives above the calculation (it reads the calculation's and the
// checks' headers); the report folder installs it when the library is loaded. nullptr removes it.
using ConnectionReportWriter = BOOL (*)(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult, BYTE bAppend,
                                        int nReport);
void SetConnectionReportWriter(ConnectionReportWriter pWriter);
ConnectionReportWriter GetConnectionReportWriter();
