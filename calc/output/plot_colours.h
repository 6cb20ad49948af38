// The colour and line-width table of the report pictures (ini file "ostrel.ini") and the
// developer switch of the plot functions.
#pragma once

#include <windows.h>

// The 16 default colours of the pictures (GDI colour values, red in the low byte).
void DefaultPlotFarben(COLORREF colours[16]);
// Fills the tables from the keys "Farbe1" to "Farbe16" of section "start" of "ostrel.ini" over the
// defaults: a width wherever a fourth number is read (the default text gives 0), a colour only
// when it is not black. Returns 1. The table is read once for all pictures of a calculation,
// until PlotForgetFarben.
int PlotReadFarben(int widths[16], COLORREF colours[16]);
// Makes the next PlotReadFarben read the ini file again (the end of a calculation's pictures).
void PlotForgetFarben();
// The same from the given ini file (a name without folder: the program folder).
int PlotReadFarbenFrom(const char* iniFile, int widths[16], COLORREF colours[16]);
// True in developer mode, the run context's test.
bool PlotIsDebugUser();
