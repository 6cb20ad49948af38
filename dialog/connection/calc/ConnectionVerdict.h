// The verdict of a calculated own connection position: the checks whose utilisation is above 1.0,
// one line each, kept on the result element as "nicht_erfuellt" as the roof keeps its verdict.
#pragma once

#include <trelm.h>

#include <string>

// The failing checks of the result element: a summary ("result") whose value is above 1.0 and
// every utilisation ("rel…" of a load case and its fastener records) above 1.0, one line each.
std::string FailingConnectionChecks(TRELM_HANDLE hResult);
// The largest of those utilisations (absolute values; NaN when one is no number).
double LargestConnectionUtilisation(TRELM_HANDLE hResult);
// Writes the lines as "nicht_erfuellt" (empty when every check passes) and the largest
// utilisation as "max_ausnutzung" (left out when one is no number).
void WriteConnectionVerdict(TRELM_HANDLE hResult);
