// CConnectionCalc: the roof's ridge detail: both rafters joined by ridge plates with one group of
// nails or screws, or notched over the ridge purlin and anchored to it.
#include "CConnectionCalc.h"

#include <haskel.h>

#include <algorithm>

BYTE CConnectionCalc::CalcRidgeForRoof()
{
  const int nSession = OpenRoofSession(81, 20);
  HASKEL_RIDGE_SetType(nSession, m_bCheckMode ? 1 : 0, m_nDesignTask1);

  // Members: 0 the left rafter (set up by the entry), 1 the right one with the left one's width,
  // 2 the ridge plates, 3 the ridge purlin.
  SetupRoofRafter(1, "h_SpR", "Mat_SpR", "Alpha_SpR");
  SetupMember(m_hInput, 2, "Firstlasche", 0);
  SetupMember(m_hInput, 3, "Firstpfette", 1);
  CBauteil& plate = m_Members[2];
  const bool bPlates = plate.Exist != 0;
  const bool bSteel = !bPlates && IsSteel(3);
  // The rafters are notched over the purlin as deep as the roof holds: checked at those depths
  // in design mode too, the depths their bearing needs written beside them. Only a roof holding
  // no depths leaves them to the design.
  const double tvlGiven = CDouble::CreateFromStore(m_hInput, "tvl").GetValue();
  const double tvrGiven = CDouble::CreateFromStore(m_hInput, "tvr").GetValue();
  const bool bAtDepth = m_bCheckMode || (tvlGiven > 0.0 && tvrGiven > 0.0);

  if (bPlates)
  {
    // The plate is the group's first member, the rafter its second.
    CVerbind& g = m_Groups[0];
    SetGroupMembers(0, 2, 0);
    SetupJointPart(0, 81, false, false, 0, "");
    if (TRELM_GetInt(m_hInput, "eipu") == 1)
    {
      SelectRoofFastener(g, "VMTyp", "VMArt", "VMDurchm");
      g.Anz = g.AnzF = g.AnzS = 1;
      g.Fest = 0;
      g.bohr = 0;
    }
    else
      g.ReadFromDocument(m_hInput, 81, m_bCheckMode, true);
    g.UpdateMinimumDistances(8);
    g.lad.SetValue(plate.b.GetValue());
    g.SetOrigin(0.0, 0.0, 0.0, true, true);
    plate.ZulZugP *= OneSidedPlateFactor(false);
  }

  TransferMember(nSession, 0, 0);
  TransferMember(nSession, 1, 1);
  if (bPlates)
  {
    TransferMember(nSession, 2, 2);
    SetFastenerDesign(nSession, 0);
  }
  else
  {
    if (bSteel)
      PassSteelProfile(nSession, 3, 2);
    TransferMember(nSession, 3, 2);
    HASKEL_RIDGE_SetTypeNotch(nSession, bAtDepth ? 1 : 0, tvlGiven, tvrGiven);
  }

  // N and Q decide whether a case has a load, with the purlin as well.
  int nCases = 0;
  if (bPlates)
    nCases = TransferRoofLoads(nSession, {"N", "Q"}, [&](const std::vector<double>& v, int nClass) {
      HASKEL_RIDGE_SetLoadcase(nSession, v[0], v[1], nClass);
    });
  else
    nCases = TransferRoofLoads(nSession, {"N", "Q", "Ahl", "Avl", "Nr", "Qr", "Ahr", "Avr"},
                               [&](const std::vector<double>& v, int nClass) {
                                 HASKEL_RIDGE_SetLoadcaseWithPurlin(nSession, v[0], v[1], v[2], v[3], v[4], v[5], v[6],
                                                                    v[7], nClass);
                               },
                               2);
  if (!RunCalculation(nSession))
    return FALSE;
  double dUtilisation = WriteRidgeResults(nSession, nCases, bPlates, bSteel);
  if (!bPlates)
  {
    // Each rafter tied down to the purlin above its notch.
    const TRELM_HANDLE hFirst = LoadCaseNode(0);
    if (bAtDepth)
      for (int side : {0, 1})
      {
        double dRequired = 0.0;
        HASKEL_RIDGE_GetRequiredDepth(nSession, side, &dRequired, nullptr);
        TRELM_SetDouble(TRELM_FindFirstChild(hFirst, side == 1 ? "links" : "rechts"), "erf_tv", dRequired);
      }
    const double tvl = TRELM_GetDouble(TRELM_FindFirstChild(hFirst, "links"), "v38");
    const double tvr = TRELM_GetDouble(TRELM_FindFirstChild(hFirst, "rechts"), "v38");
    const double u1 = DesignAnchorage(m_hInput, m_hData, m_hResults, 1, tvl, m_strRoofClass, nCases);
    const double u2 = DesignAnchorage(m_hInput, m_hData, m_hResults, 2, tvr, m_strRoofClass, nCases);
    dUtilisation = std::max({dUtilisation, u1, u2});
  }
  WriteSummary(dUtilisation);
  return CloseSession(nSession);
}
