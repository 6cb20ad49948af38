// CConnectionCalc: the dowel circle (H3): a post and a beam joined at a frame corner by dowels on
// one or more concentric circles (the group's count across, its spacing across between them).
#include "CConnectionCalc.h"
#include "connection_store.h"

#include <haskel.h>

#include <algorithm>

BYTE CConnectionCalc::CalcDowelCircle()
{
  FrameSpec spec;
  spec.nKind = 3;
  // Its plausibility messages (Table 8.5 spacings among them) are written for the user to see;
  // an own position is calculated in spite of them.
  spec.bPlausibility = true;
  spec.bResultElementAlways = true;
  spec.eKcr = KcrPassing::OwnOnly;
  TRELM_HANDLE hAnschluss = 0;
  const int nSession = BeginSession(spec, hAnschluss);
  if (!nSession)
    return FALSE;

  // Members: 0 the post, 1 the beam; group 0 between them on the circle.
  SetupMember(m_hInput, 0, "Stuetze", 0);
  SetupMember(m_hInput, 1, "Riegel", 0);
  SetGroupMembers(0, 0, 1);
  SetupJointPart(0, 30, false, false, 0, "");
  CVerbind& g = m_Groups[0];
  DefineSystem(nSession, 20, 1, g.Radius.GetValue());
  TransferMember(nSession, 0, 0);
  TransferMember(nSession, 1, 1);
  SetDowelValues(nSession, 0, 0, 0, SizeFixed());
  SetDowelValues(nSession, 1, 0, 1, SizeFixed());
  SetFastenerDesign(nSession, 0, -1, true);
  HASKEL_CIRCLE_SetCheck(nSession, m_bCheckMode ? 1 : 0, m_nDesignTask1);

  const int nCases = TransferLoads(nSession, m_hInput, 0);
  PassPermanentShare(nSession, hAnschluss);
  if (!RunCalculation(nSession))
    return FALSE;

  WriteCaseCount(nCases);
  // One record for each circle (0 the outermost) with its dowel of the largest utilisation;
  // every load case carries the largest dowel utilisation of the governing case.
  double dGoverning = 0.0;
  for (int lf = 0; lf <= nCases; ++lf)
  {
    const TRELM_HANDLE hCase = LoadCaseNode(lf);
    const char* pszMessage = nullptr;
    int nCircles = 0;
    double f[7] = {};
    HASKEL_CIRCLE_GetResultsForces(nSession, lf, &nCircles, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6],
                                   &pszMessage);
    TRELM_SetInt(hCase, "Anzahl", nCircles);
    static const LPCTSTR kForces[7] = {"H", "V", "DH", "DV", "DM", "Qv", "Qh"};
    for (int k = 0; k < 7; ++k)
      TRELM_SetDouble(hCase, kForces[k], f[k]);
    for (int i = 0; i < nCircles; ++i)
    {
      const TRELM_HANDLE hCircle = FastenerNode(hCase, i);
      double radius = 0.0, d = 0.0, erfn = 0.0;
      const char* pszSize = nullptr;
      int nCount = 0;
      HASKEL_CIRCLE_GetResultsDiameterValues(nSession, lf, i, &radius, &d, &pszSize, &erfn, &nCount, &pszMessage);
      TRELM_SetDouble(hCircle, "Radius", radius);
      CString db;
      db.Format("M %.0lf", d);
      TRELM_SetString(hCircle, "db", db);
      TRELM_SetInt(hCircle, "Durchm", SizeIndexOf(0, pszSize ? pszSize : ""));
      TRELM_SetDouble(hCircle, "erfn", erfn);
      TRELM_SetInt(hCircle, "gewn", nCount);

      double v[6] = {};
      HASKEL_CIRCLE_GetResultsDiameterForces(nSession, lf, i, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], nCount,
                                             &pszMessage);
      static const LPCTSTR kDowel[6] = {"Rd", "relF", "resP", "relVE", "WinkelR", "Richtung"};
      for (int k = 0; k < 6; ++k)
        TRELM_SetDouble(hCircle, kDowel[k], v[k]);
      if (lf == 0)
        dGoverning = std::max(dGoverning, v[3]);

      double t[4] = {};
      HASKEL_CIRCLE_GetResultsDiameterStresses(nSession, lf, i, &t[0], &t[1], &t[2], &t[3], &pszMessage);
      static const LPCTSTR kStresses[4] = {"Schub1", "Schub0", "rel_Schub1", "rel_Schub0"};
      for (int k = 0; k < 4; ++k)
        TRELM_SetDouble(hCircle, kStresses[k], t[k]);
    }
    // splitting of the post (one part) and of the beam by their shear beside the circle, 8.1.4;
    // "mrF" stays the dowels' utilisation, the verdict reads "rel_Spalt" of these nodes
    static const LPCTSTR kSplitNodes[2] = {"Spalt_Stuetze", "Spalt_Riegel"};
    for (int m = 0; m < 2; ++m)
    {
      double v[connection_store::kSplitValues] = {};
      HASKEL_CIRCLE_GetResultsSplitting(nSession, lf, m, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                                        &pszMessage);
      connection_store::WriteSplitting(FindOrAddChild(hCase, kSplitNodes[m]), v);
    }
    TRELM_SetDouble(hCase, "mrF", dGoverning);
  }
  return CloseSession(nSession);
}
