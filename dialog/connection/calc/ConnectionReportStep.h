// The report step of a successful connection calculation: where CalculatePosition2 writes the
// connection's report (into the report the caller holds open when bAppend is set).
#pragma once

#include <trelm.h>
#include <windows.h>

// Its result does not change the calculation's; nothing is written yet.
BOOL WriteConnectionReport(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult, BYTE bAppend, int nReport);
