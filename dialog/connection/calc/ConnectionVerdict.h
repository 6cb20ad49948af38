// The verdict of a calculated own connection position: the checks whose utilisation is above 1.0
// or could not be computed, one line each, kept on the result element as "nicht_erfuellt" as the
// roof keeps its verdict.
#pragma once

#include <trelm.h>

#include <string>

// The kind of connection a result belongs to: its module ("H1" … "H10") and, for the modules of
// several kinds, "Art" of "anschluss" (the beam support H7, the post on a sill H9) or "System"
// (the slotted plates H5); "HOLZ" the timber member program's jointed section (modules "Q1",
// "Q2"). An empty module reads every "rel…"/"Rel…" utilisation of the load cases
// and of the own roof details. A roof's detail (program "DOZA") is the module "DOZA" with its
// "calc" (1 ridge, 2 collar beam, 3 notch, 4 foot purlin): its one detail under "all".
struct ConnectionKind
{
  std::string module;
  int art = 0;
};

// The kind of the own position, or of the roof's detail, whose input element this is.
ConnectionKind ConnectionKindOf(TRELM_HANDLE hInput);

// The failing checks of the result element, one line each: a summary ("result") whose value is
// above 1.0 and every utilisation the kind keeps (see ConnectionVerdict.cpp: per kind the keys of
// its load cases "LF_n"/"LK_n" and their records, of the own roof details' load cases, and the
// formed part's directions) above 1.0 ("Lastfall 2: relN_Verb = 1.670 > 1.00") or not computed (no
// number, or the design library's 1e9 of a check without resistance: "… nicht nachgewiesen").
std::string FailingConnectionChecks(TRELM_HANDLE hResult, const ConnectionKind& kind = {});
// The largest of those utilisations (absolute values; NaN when one was not computed or there is
// none).
double LargestConnectionUtilisation(TRELM_HANDLE hResult, const ConnectionKind& kind = {});
// Writes the lines as "nicht_erfuellt" (empty when every check passes) and the largest
// utilisation as "max_ausnutzung" (left out when one was not computed or there is none).
void WriteConnectionVerdict(TRELM_HANDLE hResult, const ConnectionKind& kind = {});
