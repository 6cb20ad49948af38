// Test support of the dowel circle (H3): its input as an own position holds it: post "Stuetze"
// and beam "Riegel" of C24 and the dowels 12 mm on a circle (code 30), or on nCircles concentric
// circles dSpacing apart (the group's count and spacing across).
#pragma once

#include "hanger_test_support.h"

#include <trelm.h>

namespace dowelcircle_test {

inline void WriteDowelCircle(TRELM_HANDLE hInput, TRELM_HANDLE hAnschluss, double postB, double postH, double beamB,
                             double beamH, int nCount, double dRadius, const char* kind = "Stabdübel",
                             const char* size = "12 mm", int nNorm = 2, int nCircles = 1, double dSpacing = 0.0)
{
  TRELM_SetString(hAnschluss, "Feuchte", "Nutzungsklasse 1");
  TRELM_SetInt(hAnschluss, "Nachweis", 1);
  hanger_test::Member(hInput, "Stuetze", postB, postH, nNorm);
  hanger_test::Member(hInput, "Riegel", beamB, beamH, nNorm);

  CVerbind v;
  hanger_test::SelectFastener(v, nNorm, 20, 30, kind, size, postB, postH, "C24", beamB, beamH, "C24");
  v.AnzF = nCount;
  v.AnzS = nCircles;
  v.aus.SetValue(dSpacing);
  v.Radius.SetValue(dRadius);
  v.UpdateFastenerCount();
  v.WriteToDocument(hInput, 30);
}

}  // namespace dowelcircle_test
