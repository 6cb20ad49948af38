// CConnectionCalc: the slotted-in steel plate (H5): one or two steel plates slotted into a member
// and fastened by dowels or bolts in one or two groups, hinged or bending-stiff, with the welds of
// an end plate.
#include "CConnectionCalc.h"

#include <haskel.h>

#include <algorithm>

namespace {

const LPCTSTR kWeldForces[9] = {"N", "Q", "M", "SR", "SM", "T", "SVM", "rSR", "rSM"};
const LPCTSTR kWeldGeometry[8] = {"al", "aw", "aA", "aI", "edp", "mdp", "ged", "gmd"};

}  // namespace

BYTE CConnectionCalc::CalcSlottedPlate()
{
  FrameSpec spec;
  spec.nKind = 5;
  spec.required = {"blech"};
  spec.bSecondTask = true;
  TRELM_HANDLE hAnschluss = 0;
  const int nSession = BeginSession(spec, hAnschluss);
  if (!nSession)
    return FALSE;
  const bool bTwoPlates = TRELM_GetInt(hAnschluss, "Anz_Bleche") != 0;
  const int nSystem = bTwoPlates ? 23 : 22;
  DefineSystem(nSession, nSystem, 0, 0.0);

  const TRELM_HANDLE hPlate = TRELM_FindFirstChild(m_hInput, "blech");
  CString grade = TRELM_GetString(hPlate, "Mat");
  const double t = TRELM_GetDouble(hPlate, "b"), hp = TRELM_GetDouble(hPlate, "h");   // mm
  SetupCallerMember(0, "balken", 0);
  SelectMaterialCategory(grade, 1, "H5");
  // Both groups join the member and the plate (no member record), the plate's sizes in cm.
  for (int g = 0; g < 2; ++g)
  {
    SetGroupMembers(g, 0, -1);
    CVerbind& v = m_Groups[g];
    v.Breite2 = t / 10.0;
    v.Hoehe2 = hp / 10.0;
    v.SetConnectionSystem(nSystem);
    SetupJointPart(g, 50, false, false, m_hInput, grade);
  }
  TransferMember(nSession, 0, 0);
  SetDowelValues(nSession, 0, 0, 0, SizeFixed());

  double s[6] = {};
  GetSteelStrengths(0, grade, s);
  HASKEL_SLOTTED_SetSteel(nSession, 0, t, hp, s[2], s[1], s[0], s[3], s[4], s[5]);
  HASKEL_SLOTTED_SetFrontPlate(nSession, TRELM_GetDouble(hPlate, "a"), TRELM_GetDouble(hPlate, "aw"));
  if (m_nNorm == 0)
  {
    GetSteelStrengths(11, grade, s);
    HASKEL_SLOTTED_SetSteel1988(nSession, 0, s[2], s[1], s[0], s[3], s[4], s[5]);
  }
  const int nGroupSystem = TRELM_GetInt(hAnschluss, "System");
  if (nGroupSystem == 2)
  {
    SetFastenerDesign(nSession, 1);
    HASKEL_SetFastenerLayout(nSession, 1, m_Groups[1].GetActiveFlagsText());
  }
  SetFastenerDesign(nSession, 0);
  HASKEL_SetFastenerLayout(nSession, 0, m_Groups[0].GetActiveFlagsText());

  // Own positions name the kind ("Biegesteifer Anschluss" when empty); other programs give 0 for
  // a hinged one.
  bool bHinged = false;
  if (m_bOwnProgram)
    bHinged = TRELM_GetString(hAnschluss, "Art") == CString("Gelenkiger Anschluss");
  else
    bHinged = TRELM_GetInt(hAnschluss, "Art") == 0;
  HASKEL_SLOTTED_SetType(nSession, bTwoPlates ? 1 : 0, bHinged ? 1 : 0, TRELM_GetInt(hAnschluss, "Mittig"),
                         nGroupSystem, TRELM_GetInt(hAnschluss, "inVM") != 0 ? 1 : 0,
                         TRELM_GetDouble(hAnschluss, "Abstand"), m_bCheckMode ? 1 : 0, m_nDesignTask1);

  const int nCases = TransferLoads(nSession, m_hData, 0);
  PassPermanentShare(nSession, hAnschluss);
  if (!RunCalculation(nSession))
    return FALSE;

  WriteCaseCount(nCases);
  for (int lf = 0; lf <= nCases; ++lf)
  {
    const TRELM_HANDLE hCase = LoadCaseNode(lf);
    double dUtilisation = 0.0;
    const char* pszMessage = nullptr;
    for (int g = 0; g < 2; ++g)
    {
      const TRELM_HANDLE hGroup = FastenerNode(hCase, g);
      dUtilisation = std::max(dUtilisation, WritePlateGroup(hGroup, nSession, lf, g, true));
      // block shear of the timber at the group, EN 1995-1-1 8.2.3(5), Annex A
      double block[6] = {};
      HASKEL_SLOTTED_GetResultsBlockShear(nSession, lf, g, &block[0], &block[1], &block[2], &block[3], &block[4],
                                          &block[5], &pszMessage);
      const LPCTSTR blockKeys[6] = {"Fbs_Ed", "Fbs_Rd", "rel_Block", "Anet_t", "Anet_v", "t_ef"};
      for (int k = 0; k < 6; ++k)
        TRELM_SetDouble(hGroup, blockKeys[k], block[k]);
      dUtilisation = std::max(dUtilisation, block[2]);
      if (g == 1)
      {
        double exM = 0.0;
        HASKEL_GetResultsExcenterMoment(nSession, lf, &exM, &pszMessage);
        TRELM_SetDouble(hGroup, "exM", exM);
      }
    }
    double w[9] = {}, geo[8] = {};
    HASKEL_SLOTTED_GetResultsWeldingForces(nSession, lf, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5], &w[6], &w[7], &w[8],
                                           &pszMessage);
    HASKEL_SLOTTED_GetResultsWeldingGeometry(nSession, lf, &geo[0], &geo[1], &geo[2], &geo[3], &geo[4], &geo[5],
                                             &geo[6], &geo[7], &pszMessage);
    for (int k = 0; k < 9; ++k)
      TRELM_SetDouble(hCase, kWeldForces[k], w[k]);
    for (int k = 0; k < 8; ++k)
      TRELM_SetDouble(hCase, kWeldGeometry[k], geo[k]);
    // The welds count where the plate is welded to an end plate.
    if (nGroupSystem == 1)
      dUtilisation = std::max({dUtilisation, w[7], w[8]});
    if (lf == 0)
      WriteSummary(dUtilisation);
  }
  return CloseSession(nSession);
}
