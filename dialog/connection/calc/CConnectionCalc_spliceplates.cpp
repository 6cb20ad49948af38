// CConnectionCalc: the splice plates (H4): a member spliced by side plates of timber or steel on
// one side or both, joined by one fastener group, or two for the splice kinds 4 and 5.
#include "CConnectionCalc.h"
#include "connection_store.h"

#include <haskel.h>

#include <algorithm>

double CConnectionCalc::WritePlateGroup(TRELM_HANDLE hNode, int nSession, int nCase, int nGroup, bool bSlotted)
{
  const double relF = WriteJointGroup(hNode, hNode, nSession, nCase, nGroup);
  const char* pszMessage = nullptr;
  double A = 0.0, I = 0.0, W = 0.0;
  HASKEL_GetResultsDiameterSectionWithIndex(nSession, nCase, nGroup, 0, &A, &I, &W, &pszMessage);
  TRELM_SetDouble(hNode, "A_Mitte", A);
  TRELM_SetDouble(hNode, "I_Mitte", I);
  TRELM_SetDouble(hNode, "W_Mitte", W);

  // Part 0 the member at the group, 1 the plates; the slotted-in plate writes them under each
  // other's keys, as its report reads them.
  static const LPCTSTR kKeys[2][5] = {{nullptr, "rel_Schub0", "rel_Sigma0", "Schub0", "Sigma0"},
                                      {"b", "rel_Schub1", "rel_Sigma1", "Schub1", "Sigma1"}};
  double dStresses[2] = {};   // the larger utilisation of each part
  for (int part = 0; part < 2; ++part)
  {
    double v[5] = {};
    HASKEL_GetResultsDiameterStressesWithIndex(nSession, nCase, nGroup, part, &v[0], &v[1], &v[2], &v[3], &v[4],
                                               &pszMessage);
    const LPCTSTR* keys = kKeys[bSlotted ? 1 - part : part];
    for (int k = 0; k < 5; ++k)
      if (k > 0 || part == 1)
        TRELM_SetDouble(hNode, k == 0 ? "b" : keys[k], v[k]);
    dStresses[part] = std::max(v[1], v[2]);
  }
  // splitting of the member by the group's force across the grain, EN 1995-1-1 8.1.4
  double split[connection_store::kSplitValues] = {};
  HASKEL_GetResultsSplittingWithIndex(nSession, nCase, nGroup, &split[0], &split[1], &split[2], &split[3], &split[4],
                                      &split[5], &split[6], &split[7], &split[8], &pszMessage);
  connection_store::WriteSplitting(hNode, split);
  double dPlates = 0.0;
  if (!bSlotted)
  {
    // timber splice plates split as well, each by its share of the force across the grain: the
    // child "Spalt_Lasche" (steel plates: none)
    double plates[connection_store::kSplitValues] = {};
    HASKEL_BUTTSTRAP_GetResultsPlateSplitting(nSession, nCase, nGroup, &plates[0], &plates[1], &plates[2], &plates[3],
                                              &plates[4], &plates[5], &plates[6], &plates[7], &plates[8], &pszMessage);
    TRELM_DeleteAllElements(hNode, "Spalt_Lasche");
    if (plates[0] != 0.0 || plates[1] != 0.0 || plates[2] != 0.0)
      connection_store::WriteSplitting(TRELM_AddChildElement(hNode, "Spalt_Lasche"), plates);
    dPlates = plates[2];
  }
  return std::max({relF, dStresses[0], dStresses[1], split[2], dPlates});
}

BYTE CConnectionCalc::CalcSplicePlates()
{
  FrameSpec spec;
  spec.nKind = 4;
  spec.eCheck = CheckReading::Inverted;
  spec.bSecondTask = true;
  TRELM_HANDLE hAnschluss = 0;
  const int nSession = BeginSession(spec, hAnschluss);
  if (!nSession)
    return FALSE;
  const int nPlates = TRELM_GetInt(hAnschluss, "Anzahl");
  DefineSystem(nSession, nPlates == 1 ? 20 : 10, 0, 0.0);

  // Member 0 the spliced member, 1 the plates (timber or steel).
  SetupCallerMember(0, "balken", 0);
  SetupMember(m_hInput, 1, "lasche", 1);
  int nKind = TRELM_GetInt(hAnschluss, "Art");
  if (nKind >= 10)
    nKind -= 10;
  for (int g = 0; g < 2; ++g)
  {
    SetGroupMembers(g, 1, 0);
    SetupJointPart(g, 40, false, false, 0, "");
  }
  const auto dowelType = [](const CVerbind& v) { return v.IsGlued() || v.IsDowel() || v.IsSpecialDowel(); };
  // Only a splice with a plate on one side bends under its fasteners' eccentricity; plates on
  // both sides of the member carry their tension centrally and keep their full strength.
  if (nPlates == 0)
    m_Members[1].ZulZugP *= OneSidedPlateFactor(dowelType(m_Groups[0]) || (nKind > 3 && dowelType(m_Groups[1])));

  TransferMember(nSession, 0, 0);
  TransferMember(nSession, 1, 1);
  SetDowelValues(nSession, 0, 0, 0, SizeFixed());
  SetDowelValues(nSession, 1, 0, 1, SizeFixed());
  if (nKind > 3)
  {
    SetFastenerDesign(nSession, 1);
    HASKEL_SetFastenerLayout(nSession, 1, m_Groups[1].GetActiveFlagsText());
  }
  SetFastenerDesign(nSession, 0);
  HASKEL_SetFastenerLayout(nSession, 0, m_Groups[0].GetActiveFlagsText());
  HASKEL_BUTTSTRAP_SetType(nSession, nKind, nPlates != 0 ? 1 : 0, TRELM_GetDouble(hAnschluss, "Abstand"),
                           m_bCheckMode ? 1 : 0, m_nDesignTask1);

  const int nCases = TransferLoads(nSession, m_hData, 0);
  PassPermanentShare(nSession, hAnschluss);
  if (!RunCalculation(nSession))
    return FALSE;

  WriteCaseCount(nCases);
  for (int lf = 0; lf <= nCases; ++lf)
  {
    const TRELM_HANDLE hCase = LoadCaseNode(lf);
    double dUtilisation = 0.0;
    for (int g = 0; g < 2; ++g)
    {
      const TRELM_HANDLE hGroup = FastenerNode(hCase, g);
      // Both groups' fasteners, members and plates (the plates of group 0 carry the splice as
      // well when there is one group).
      dUtilisation = std::max(dUtilisation, WritePlateGroup(hGroup, nSession, lf, g, false));
      double exM = 0.0;
      const char* pszMessage = nullptr;
      HASKEL_GetResultsExcenterMoment(nSession, lf, &exM, &pszMessage);
      TRELM_SetDouble(hGroup, "exM", exM);
    }
    if (lf == 0)
      WriteSummary(dUtilisation);
  }
  return CloseSession(nSession);
}
