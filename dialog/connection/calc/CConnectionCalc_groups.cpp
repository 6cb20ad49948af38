// CConnectionCalc: the result block of one fastener group of the connection types with groups
// (lap joint, splice plates, slotted-in plates): its forces, spacings, fastener design and the net
// section of the side members, from the design library's group getters.
#include "CConnectionCalc.h"

#include <haskel.h>

#include <cmath>

namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

}  // namespace

double CConnectionCalc::WriteJointGroup(TRELM_HANDLE hForces, TRELM_HANDLE hNode, int nSession, int nCase, int nGroup)
{
  const char* pszMessage = nullptr;
  double effQ = 0.0, kfw = 0.0, vorhF = 0.0;
  HASKEL_GetResultsFastenerForcesWithIndex(nSession, nCase, nGroup, &effQ, &kfw, &vorhF, &pszMessage);
  TRELM_SetDouble(hForces, "effQ", effQ);
  TRELM_SetDouble(hForces, "KFW", kfw);
  TRELM_SetDouble(hForces, "KFW2", kfw * kDegreesPerRadian);
  TRELM_SetDouble(hForces, "vorhF", vorhF);

  double a[4] = {};
  HASKEL_GetResultsDiameterDistancesWithIndex(nSession, nCase, nGroup, &a[0], &a[1], &a[2], &a[3], &pszMessage);
  static const LPCTSTR kDistances[4] = {"aup", "arp", "aus", "ars"};
  for (int k = 0; k < 4; ++k)
    TRELM_SetDouble(hNode, kDistances[k], a[k]);

  double d = 0.0, nefF = 0.0, nefS = 0.0, erfn = 0.0, relF = 0.0, Rd = 0.0;
  const char* pszSize = nullptr;
  int nF = 0, nS = 0;
  HASKEL_GetResultsDiameterGroupWithIndex(nSession, nCase, nGroup, &d, &pszSize, &nF, &nS, &nefF, &nefS, &erfn, &relF,
                                          &Rd, &pszMessage);
  TRELM_SetInt(hNode, "AnzF", nF);
  TRELM_SetInt(hNode, "AnzS", nS);
  TRELM_SetDouble(hNode, "AnzEffF", nefF);
  TRELM_SetDouble(hNode, "AnzEffS", nefS);
  TRELM_SetDouble(hNode, "erfn", erfn);
  TRELM_SetDouble(hNode, "relF", relF);
  TRELM_SetDouble(hNode, "Rd", Rd);
  // Each group's size in its own list.
  TRELM_SetInt(hNode, "Durchm", SizeIndexOf(nGroup, pszSize ? pszSize : ""));
  CString db;
  db.Format("M %.0lf", d);
  TRELM_SetString(hNode, "db", db);

  double A = 0.0, I = 0.0, W = 0.0;
  HASKEL_GetResultsDiameterSectionWithIndex(nSession, nCase, nGroup, 1, &A, &I, &W, &pszMessage);
  TRELM_SetDouble(hNode, "A_Seite", A);
  TRELM_SetDouble(hNode, "I_Seite", I);
  TRELM_SetDouble(hNode, "W_Seite", W);
  return relF;
}
