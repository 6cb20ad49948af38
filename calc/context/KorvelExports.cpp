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
    if (f == 0 || (f == 1 && iProfil == 1))
      v = C1LastTool::CalcWindlastQ(iZone, iGelanedeKategorie, z);
    else
      v = C1LastTool::CalcWindlastQ(iZone, iGelanedeKategorie, z, c0, iProfil);
  } catch (...) {
    v = 0.0;
  }
  if (out)
    *out = v;
}
