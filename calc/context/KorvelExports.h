// The load exports of the calculation library: plain-number entry points bound by name at
// run time (extern "C"); no exception leaves them, a failure gives 0.0.
#pragma once

#define KORVEL_EXPORT extern "C" __attribute__((visibility("default")))

// out = characteristic ground snow load s_k in kN/m², or 0.0 on bad input.
KORVEL_EXPORT void LAST_CalcSchneelastSK(int iZone, double A, int iNormEC, int iLand, int iRegion,
                                         double* out);
// out = velocity pressure in kN/m², or 0.0 on bad input. f 0, or f and iProfil both 1, take
// the German gust profiles (iZone, iGelanedeKategorie, z); otherwise the Eurocode's peak
// velocity pressure with c0 and iProfil.
KORVEL_EXPORT void LAST_CalcWindlastQ(int iZone, int iGelanedeKategorie, double z, double c0, int f,
                                      int iProfil, double* out);
