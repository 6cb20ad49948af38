// The exports of the calculation library, bound by name at run time (extern "C"): the roof
// calculation and its plausibility check on a position document, and two load tools on plain
// numbers. No exception leaves them.
#pragma once

#define KORVEL_EXPORT extern "C" __attribute__((visibility("default")))

// out = characteristic ground snow load s_k in kN/m², or 0.0 on bad input.
KORVEL_EXPORT void LAST_CalcSchneelastSK(int iZone, double A, int iNormEC, int iLand, int iRegion,
                                         double* out);
// out = velocity pressure in kN/m² of a building of height z, or 0.0 on bad input. f 0, or f and
// iProfil both 1, take the German rules (the simplified value of a mixed profile up to 25 m,
// else the gust profile at z); otherwise the Eurocode's peak velocity pressure with c0 and
// iProfil. The roof calculation takes the same value (C1LastTool::CalcWindlastQGebaeude).
KORVEL_EXPORT void LAST_CalcWindlastQ(int iZone, int iGelanedeKategorie, double z, double c0, int f,
                                      int iProfil, double* out);

// The whole roof calculation of the position document: results in the document, the report
// file beside it. The second argument has no effect. A failure shows its message and leaves
// no "result" in the document.
KORVEL_EXPORT void DACH_Calc(int hDoc, int iUnused);
// *pResult = 0 when the roof's generated system is not sound, else 1 (also when the input is
// incomplete or the check fails). The document's "result" stays.
KORVEL_EXPORT void DACH_Plausi(int hDoc, int* pResult);
// The same check, and what the calculation's reading of the input would refuse: *pResult is 2
// and the refusal's text, as the calculation would show it, goes to pszText (nSize bytes, cut
// at a character's border and ended by 0) when the calculation would not start on the input;
// else pszText is empty and *pResult as DACH_Plausi gives it.
KORVEL_EXPORT void DACH_PlausiText(int hDoc, int* pResult, char* pszText, int nSize);
