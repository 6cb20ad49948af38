// Number formats of the picture labels.
#pragma once

#include <afx.h>

// Empty for |x| <= 1e-5; a whole number when bInteger is set and x is within 0.001 of one;
// otherwise x with n decimals. Trimmed.
CString PlotFormatNumber(double x, int n, int bInteger);
// A load value with fewer decimals the larger it is ("%8.2f", "%7d", "%6d", "%5.1f", "%4.2f").
CString PlotFormatLoadValue(double x);
