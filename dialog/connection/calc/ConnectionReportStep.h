// The report step of a successful connection calculation: where CalculatePosition2 writes the
// connection's report (into the report the caller holds open when bAppend is set).
#pragma once

#include <trelm.h>
#include <windows.h>

// Its result does not change the calculation's. For the roof program's details, with bAppend set,
// it writes an interim report: the detail's name ("extName") as a chapter heading and one line
// per summary "result" ("Max. Ausnutzung: 0.36"). Other callers get nothing written yet.
BOOL WriteConnectionReport(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult, BYTE bAppend, int nReport);
