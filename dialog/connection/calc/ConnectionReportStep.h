// The report step of a successful connection calculation: where CalculatePosition2 writes the
// connection's report (into the report the caller holds open when bAppend is set).
#pragma once

#include <afxstr.h>
#include <trelm.h>
#include <windows.h>

// Its result does not change the calculation's. Every caller's report goes to the installed report
// writer (the roof program's details into the report it holds open); without one nothing is written.
BOOL WriteConnectionReport(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult, BYTE bAppend, int nReport);

// The report beside a connection position's document: its name with ".rtf" for ".vkx"; empty for
// a document without a file name.
CString ConnectionReportPath(int hInputDoc);

// Removes the report beside the position whose calculation was refused, so that no report of an
// earlier input stands beside it as if it were this one's. A link or folder of that name is left.
void RemoveConnectionReport(TRELM_HANDLE hInput);

// The connection report writer lives above the calculation (it reads the calculation's and the
// checks' headers); the report folder installs it when the library is loaded. nullptr removes it.
using ConnectionReportWriter = BOOL (*)(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult, BYTE bAppend,
                                        int nReport);
void SetConnectionReportWriter(ConnectionReportWriter pWriter);
ConnectionReportWriter GetConnectionReportWriter();
