// The numbers of a position document's input that no calculation can take: not finite ("nan",
// "inf" from a hand-edited document or a formula gone wrong) or of a magnitude no building has.
#pragma once

#include <afx.h>
#include <trelm.h>

#include <functional>
#include <vector>

// Largest magnitude an input number may have (lengths, loads, moduli and strengths in any of the
// units the positions use stay far below it).
constexpr double kLargestInputNumber = 1e9;

// One message for each number attribute (double or whole) below hElement (itself included) that is not finite or
// larger than kLargestInputNumber: "<path>\<name>: Zahl zu groß" or "<path>\<name>: keine Zahl",
// with the path from pszPath down, and "<path>\<name>: '<text>' ist keine Zahl" for a number of
// the file whose text is none, at most nMost messages. The walk keeps its own stack (no
// recursion) and goes no deeper than nDepth levels. tr translates the two texts.
std::vector<CString> ImpossibleInputNumbers(TRELM_HANDLE hElement, LPCTSTR pszPath, int nMost,
                                            const std::function<CString(LPCTSTR)>& tr, int nDepth = 256);
