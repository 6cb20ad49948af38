// The timber-connection exports of the dialog library and the runs behind them, which take the
// calculation object they work with (the exports build one per call).
#pragma once

#include <trelm.h>
#include <windows.h>

#include <functional>

class CConnectionCalc;

// Calculates one connection: nonzero when it was calculated.
BYTE RunCalculatePosition1(CConnectionCalc& calc, TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult);
// Calculates one connection and writes its report, or on failure the messages into the report
// the caller holds open (bAppend); nonzero on success.
BYTE RunCalculatePosition2(CConnectionCalc& calc, TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult,
                           BYTE bAppend, int nReport);

// The guard of every export: an exception leaving the run becomes a message box with its text and
// the result 0; nothing leaves the export.
int RunGuarded(const std::function<int()>& run);

extern "C" {
__attribute__((visibility("default"))) BYTE CalculatePosition1(TRELM_HANDLE hInput, TRELM_HANDLE hData,
                                                               TRELM_HANDLE hResult);
__attribute__((visibility("default"))) BYTE CalculatePosition2(TRELM_HANDLE hInput, TRELM_HANDLE hData,
                                                               TRELM_HANDLE hResult, BYTE bAppend, int nReport);
// The one 2D graph of the image generator that the reports draw into (600 x 400).
__attribute__((visibility("default"))) int CreateWimbra();
__attribute__((visibility("default"))) int DestroyWimbra();
}
