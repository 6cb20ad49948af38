// CConnectionCalc: the roof's notch detail: a rafter notched over the middle purlin, held down on
// it by its anchorage.
#include "CConnectionCalc.h"

#include <haskel.h>

#include <algorithm>

BYTE CConnectionCalc::CalcNotchForRoof()
{
  SetupMember(m_hInput, 1, "Mittelpfette", 1);
  const bool bSteel = IsSteel(1);
  const double t = CDouble::CreateFromStore(m_hInput, "t").GetValue();   // cm
  // No system values: the notch has no fasteners.
  const int nSession = OpenRoofSession(83, 0);
  HASKEL_RECESS_SetType(nSession, m_bCheckMode ? 1 : 0, t);
  TransferMember(nSession, 0, 8);
  if (bSteel)
    PassSteelProfile(nSession, 1, 9);
  TransferMember(nSession, 1, 9);

  const int nCases = TransferRoofLoads(nSession, {"N", "Q", "M", "Av", "Ah"}, [&](const std::vector<double>& v, int nClass) {
    HASKEL_RECESS_SetLoadcase(nSession, v[0], v[1], v[2], v[3], v[4], nClass);
  });
  m_dAnteilG = TRELM_GetDouble(m_hInput, "AnteilGA");
  HASKEL_SetPartofGforNAF(nSession, m_dAnteilG);
  if (!RunCalculation(nSession))
    return FALSE;
  double dUtilisation = WriteNotchResults(nSession, nCases, bSteel);
  const double depth = m_bCheckMode ? t : TRELM_GetDouble(LoadCaseNode(0), "v38");
  dUtilisation = std::max(dUtilisation, DesignAnchorage(m_hInput, m_hData, m_hResults, 0, depth, m_strRoofClass, nCases));
  WriteSummary(dUtilisation);
  return CloseSession(nSession);
}
