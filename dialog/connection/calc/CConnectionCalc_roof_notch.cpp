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
  // The notch the roof holds is the notch that is cut (the frame's net section takes it): it is
  // checked at that depth in design mode too, and the depth its bearing needs is written beside
  // it. Only a roof that holds no depth leaves it to the design.
  const bool bAtDepth = m_bCheckMode || t > 0.0;
  // No system values: the notch has no fasteners.
  const int nSession = OpenRoofSession(83, 0);
  HASKEL_RECESS_SetType(nSession, bAtDepth ? 1 : 0, t);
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
  if (bAtDepth)
  {
    double dRequired = 0.0;
    HASKEL_RECESS_GetRequiredDepth(nSession, &dRequired, nullptr);
    TRELM_SetDouble(LoadCaseNode(0), "erf_tv", dRequired);
  }
  const double depth = bAtDepth ? t : TRELM_GetDouble(LoadCaseNode(0), "v38");
  dUtilisation = std::max(dUtilisation, DesignAnchorage(m_hInput, m_hData, m_hResults, 0, depth, m_strRoofClass, nCases));
  WriteSummary(dUtilisation);
  return CloseSession(nSession);
}
