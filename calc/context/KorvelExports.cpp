/*
 * Wraps two load calculations of C1LastTool for callers that bind by name: every exception is
 * caught at this border and becomes 0.0, and a null out pointer is skipped after the calculation.
 */
#include "KorvelExports.h"

#include "C1Exception.h"
#include "C1LastTool.h"

void LAST_CalcSchneelastSK(int iZone, double A, int iNormEC, int iLand, int iRegion, double* out)
{
  double v = 0.0;
  try {
    v = C1LastTool::CalcSchneelastSK(iZone, A, iNormEC, iLand, iRegion);
  } catch (...) {
    v = 0.0;  // the caller sees 0.0, no message
  }
  if (out)
    *out = v;
}

void LAST_CalcWindlastQ(int iZone, int iGelanedeKategorie, double z, double c0, int f,
                        int iProfil, double* out)
{
  double v = 0.0;
  try {
    v = C1LastTool::CalcWindlastQGebaeude(iZone, iGelanedeKategorie, z, c0, f, iProfil);
  } catch (...) {
    v = 0.0;
  }
  if (out)
    *out = v;
}
