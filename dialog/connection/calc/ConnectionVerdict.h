// The verdict of a calculated own connection position: the checks whose utilisation is above 1.0,
// one line each, kept on the result element as "nicht_erfuellt" as the roof keeps its verdict.
#pragma once

#include <trelm.h>

#include <string>

// The failing checks of the result element: a summary ("result") whose value is above 1.0 and
// every utilisation ("rel…"/"Rel…" of a load case "LF_n"/"LK_n" and its records, also of the own
// roof details' load cases; with bCrossPressure the cross-pressure results' numbered
// utilisations "v09" to "v12") above 1.0, one line each.
std::string FailingConnectionChecks(TRELM_HANDLE hResult, bool bCrossPressure = false);
// The largest of those utilisations (absolute values; NaN when one is no number or there is
// none: a type that keeps its utilisations under keys of its own).
double LargestConnectionUtilisation(TRELM_HANDLE hResult, bool bCrossPressure = false);
// Writes the lines as "nicht_erfuellt" (empty when every check passes) and the largest
// utilisation as "max_ausnutzung" (left out when one is no number).
void WriteConnectionVerdict(TRELM_HANDLE hResult, bool bCrossPressure = false);
