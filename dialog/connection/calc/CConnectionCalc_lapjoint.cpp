// CConnectionCalc: the lap joint (H2): a member halved over the joint and its halves joined by
// one fastener group, with an optional reinforcement of the halved ends against splitting.
#include "CConnectionCalc.h"
#include "connection_store.h"

#include "CVerstaerkung.h"
#include "CVerbind.h"

#include <haskel.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// One getter of a load case, the node its keys go to and the keys in output order.
enum class Node
{
  LoadCase,
  Group   // "Erg_0"
};

struct LapRow
{
  Node node;
  std::vector<LPCTSTR> keys;
  std::function<int(int, int, double*, const char**)> get;
};

const std::vector<LapRow>& StressRows()
{
  static const std::vector<LapRow> kRows = {
      {Node::Group,
       {"rel_Schub0", "rel_Sigma0", "Schub0", "Sigma0", "SigmaLOL", "SigmaLOR", "SigmaLUL", "SigmaLUR"},
       [](int s, int lf, double* o, const char** m) {
         return HASKEL_SHEET_GetResultsDiameterStresses(s, lf, o, o + 1, o + 2, o + 3, o + 4, o + 5, o + 6, o + 7, m);
       }},
      {Node::Group,
       {"exQ", "exM", "rel_Sigma1", "Sigma1"},
       [](int s, int lf, double* o, const char** m) {
         return HASKEL_SHEET_GetResultsDiameterExcenterStresses(s, lf, o, o + 1, o + 2, o + 3, m);
       }},
      {Node::LoadCase,
       {"Td", "zulTd", "kv", "relTd"},
       [](int s, int lf, double* o, const char** m) {
         double unused[5];
         return HASKEL_GetResultsWithoutBracing(s, lf, o, o + 1, o + 2, o + 3, &unused[0], &unused[1], &unused[2],
                                                &unused[3], &unused[4], m);
       }},
  };
  return kRows;
}

const LapRow kOutsideRow = {Node::LoadCase,
                            {"Ft90d", "tefd", "rel_tefd", "st0d", "rel_st0d"},
                            [](int s, int lf, double* o, const char** m) {
                              return HASKEL_GetResultsWithOutsideBracing(s, lf, o, o + 1, o + 2, o + 3, o + 4, m);
                            }};
const LapRow kInsideRow = {Node::LoadCase,
                           {"Ft90d", "Rad", "rel_Rad"},
                           [](int s, int lf, double* o, const char** m) {
                             return HASKEL_GetResultsWithInsideBracing(s, lf, o, o + 1, o + 2, m);
                           }};
// the reinforced halved end's residual section in shear, k_v = 1 (DIN EN 1995-1-1/NA, NCI to 6.5.2)
const LapRow kReinforcedShearRow = {Node::LoadCase,
                                    {"Td_v", "zulTd_v", "relTd_v"},
                                    [](int s, int lf, double* o, const char** m) {
                                      return HASKEL_GetResultsReinforcedShear(s, lf, o, o + 1, o + 2, m);
                                    }};
const LapRow kLyingRow = {Node::Group,
                          {"Pressung", "relPressung", "Q_Ausklink", "relQ_A", "zulZug", "relZug", "relKomb", "Qz"},
                          [](int s, int lf, double* o, const char** m) {
                            return HASKEL_SHEET_GetResultsDiameterLyingSheet(s, lf, o, o + 1, o + 2, o + 3, o + 4,
                                                                             o + 5, o + 6, o + 7, m);
                          }};

// The utilisations of a load case besides the group's "relF"; keys not written read 0.
const LPCTSTR kGroupUtilisations[] = {"rel_Schub0", "rel_Sigma0", "rel_Sigma1", "relPressung", "relKomb"};
const LPCTSTR kCaseUtilisations[] = {"rel_tefd", "rel_st0d", "rel_Rad", "relTd_v"};
// The unreinforced halved end's checks: its shear with k_v (6.5.2) and V over the resistance from
// it. A reinforcement carries the tension perpendicular to the grain at the notch corner and its
// residual section is checked with k_v = 1 ("relTd_v"; DIN EN 1995-1-1/NA, NCI to 6.5), so a
// reinforced end leaves them out.
const LPCTSTR kUnreinforcedGroupUtilisations[] = {"relQ_A", "relZug"};

}  // namespace

BYTE CConnectionCalc::CalcLapJoint()
{
  // The reinforcement is read before the session: a board outside the list stops the routine.
  TRELM_HANDLE hAnschluss = FindRequiredInput({});
  if (!hAnschluss)
    return FALSE;
  CVerstaerkung bracing;
  CVerbind& bg = *bracing.m_pGroup;
  bg.SetDesignCode(m_nNorm, m_nNAD);
  bg.SetConnectionSystem(10);
  CStringArray materials;
  bracing.ReadFromDocument(m_hInput, 0.0, "Verstaerkung", FALSE);
  if (bracing.brac != 0 && bracing.out != 0)
  {
    const int nMaterials = ListSupportMaterials(materials);
    if (bracing.Mat < 0 || bracing.Mat >= nMaterials)
    {
      CString text;
      text.Format("Verstärkungsmaterial %d ist nicht vorhanden", bracing.Mat);
      TRELM_SetString(TRELM_AddChildElement(m_hResult, "error"), "Message", text);
      return FALSE;
    }
  }

  FrameSpec spec;
  spec.nKind = 2;
  const int nSession = BeginSession(spec, hAnschluss);
  if (!nSession)
    return FALSE;
  const int nCut = TRELM_GetInt(hAnschluss, "Schnitt");
  const bool bLying = nCut > 19;

  // The member, halved over the joint: both sides of the group are of its material.
  SetupCallerMember(0, "balken", 0);
  SetGroupMembers(0, 0, 0);
  SetupJointPart(0, 20, bLying, bLying, 0, "");
  CVerbind& g = m_Groups[0];
  // The rows centred on the member's height.
  g.ars.SetValue((m_Members[0].h.GetValue() - (g.AnzS - 1) * g.aus.GetValue()) * 0.5);
  DefineSystem(nSession, 10, g.Layout, 0.0);

  // A member joined on one side only: its tensile strength reduced by the German rules.
  m_Members[0].ZulZugP *= OneSidedPlateFactor(g.IsGlued() || g.IsDowel() || g.IsSpecialDowel());
  TransferMember(nSession, 0, 0);
  SetDowelValues(nSession, 0, 0, 0, SizeFixed());
  SetFastenerDesign(nSession, 0);
  HASKEL_SetFastenerLayout(nSession, 0, g.GetActiveFlagsText());
  HASKEL_SHEET_SetType(nSession, TRELM_GetInt(hAnschluss, "Gruppen"), nCut, TRELM_GetDouble(hAnschluss, "Abstand"),
                       m_bCheckMode ? 1 : 0, m_nDesignTask1);
  HASKEL_SetWasher(nSession, g.us, g.usb.GetValue(), g.usd.GetValue());

  const bool bBraced = bracing.brac != 0;
  const bool bOutside = bBraced && bracing.out != 0;
  if (bBraced)
  {
    bg.SetMemberMaterials(m_Members[0].Mat, m_Members[0].Mat);
    if (bOutside)
    {
      const CString board = materials[bracing.Mat];
      HASKEL_SetOutsideBracingValues(nSession, GetMaterialKindCode(board), bracing.lb.GetValue(), bracing.tb.GetValue(),
                                     GetMaterialValue(board, "ft0k"));
    }
    else
    {
      int nGrade = 0;
      bg.GetSteelTensileStrength(nGrade);
      HASKEL_SetInsideBracingValues(nSession, bg.GetConnectorTypeIndex(), 20.0 * bg.GetFastenerRadius(), bg.AnzF,
                                    nGrade);
      double d[6] = {};
      bg.GetFastenerDimensions(d[0], d[1], d[2], d[3], d[4], d[5]);
      HASKEL_SetInsideBracingValues2(nSession, d[2], d[1]);
    }
  }

  const int nCases = TransferLoads(nSession, m_hData, 0);
  PassPermanentShare(nSession, hAnschluss);
  if (!RunCalculation(nSession))
    return FALSE;

  WriteCaseCount(nCases);
  for (int lf = 0; lf <= nCases; ++lf)
  {
    const TRELM_HANDLE hCase = LoadCaseNode(lf);
    const TRELM_HANDLE hGroup = FastenerNode(hCase, 0);
    // The fastener forces go to the load case, the rest of the block to "Erg_0".
    double dUtilisation = WriteJointGroup(hCase, hGroup, nSession, lf, 0);
    std::vector<const LapRow*> rows;
    for (const LapRow& row : StressRows())
      rows.push_back(&row);
    if (bBraced)
    {
      rows.push_back(bOutside ? &kOutsideRow : &kInsideRow);
      rows.push_back(&kReinforcedShearRow);
    }
    if (bLying)
      rows.push_back(&kLyingRow);
    for (const LapRow* row : rows)
    {
      double out[8] = {};
      const char* pszMessage = nullptr;
      row->get(nSession, lf, out, &pszMessage);
      const TRELM_HANDLE h = row->node == Node::Group ? hGroup : hCase;
      for (std::size_t k = 0; k < row->keys.size(); ++k)
        TRELM_SetDouble(h, row->keys[k], out[k]);
    }
    double other[6] = {};
    const char* pszMessage = nullptr;
    HASKEL_GetOtherResults1(nSession, lf, &other[0], &other[1], &other[2], &other[3], &other[4], &other[5], &pszMessage);
    TRELM_SetDouble(hCase, "Vd", other[0]);
    // splitting of a half by the force across the grain, EN 1995-1-1 8.1.4
    double split[connection_store::kSplitValues] = {};
    HASKEL_GetResultsSplitting(nSession, lf, &split[0], &split[1], &split[2], &split[3], &split[4], &split[5],
                               &split[6], &split[7], &split[8], &pszMessage);
    connection_store::WriteSplitting(hCase, split);
    dUtilisation = std::max(dUtilisation, split[2]);

    if (!bBraced)
    {
      dUtilisation = std::max(dUtilisation, other[3]);
      for (LPCTSTR key : kUnreinforcedGroupUtilisations)
        dUtilisation = std::max(dUtilisation, TRELM_GetDouble(hGroup, key));
    }
    for (LPCTSTR key : kGroupUtilisations)
      dUtilisation = std::max(dUtilisation, TRELM_GetDouble(hGroup, key));
    for (LPCTSTR key : kCaseUtilisations)
      dUtilisation = std::max(dUtilisation, TRELM_GetDouble(hCase, key));
    if (lf == 0 && !m_bOwnProgram)
      WriteSummary(dUtilisation);
  }
  return CloseSession(nSession);
}
