// Test support of the lap joint (H2): its input as an own position or another program holds it:
// a member of C24 and the fastener group between its halves.
#pragma once

#include "hanger_test_support.h"

#include <trelm.h>

namespace lapjoint_test {

// The input of a lap joint: "anschluss" with the cut, the groups and their distance, member
// "balken" b/h of C24 and nAlong × nAcross fasteners of the kind and size (code 20) at a1 = a3
// 8.4, a2 4.8 cm.
inline void WriteLapJoint(TRELM_HANDLE hInput, TRELM_HANDLE hAnschluss, double b, double h, int nCut, int nGroups,
                          double dDistance, const char* kind = "Stabdübel", const char* size = "12 mm", int nAlong = 2,
                          int nAcross = 2, int nNorm = 2)
{
  TRELM_SetString(hAnschluss, "Feuchte", "Nutzungsklasse 1");
  TRELM_SetInt(hAnschluss, "Nachweis", 1);
  TRELM_SetInt(hAnschluss, "Schnitt", nCut);
  TRELM_SetInt(hAnschluss, "Gruppen", nGroups);
  TRELM_SetDouble(hAnschluss, "Abstand", dDistance);
  hanger_test::Member(hInput, "balken", b, h, nNorm);

  CVerbind v;
  // The halves: halved in width, or in height for the lying blade.
  const bool bLying = nCut > 19;
  const double t = bLying ? h / 2.0 : b / 2.0, across = bLying ? b : h;
  hanger_test::SelectFastener(v, nNorm, 10, 20, kind, size, t, across, "C24", t, across, "C24");
  v.AnzF = nAlong;
  v.AnzS = nAcross;
  v.aup.SetValue(8.4);
  v.arp.SetValue(8.4);
  v.aus.SetValue(4.8);
  v.ars.SetValue(6.0);
  v.UpdateFastenerCount();
  v.WriteToDocument(hInput, 20);
}

}  // namespace lapjoint_test
