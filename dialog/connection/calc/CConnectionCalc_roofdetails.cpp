// CConnectionCalc: an own roof-detail position ("H8"): every ridge, collar beam, notch at the
// middle purlin and foot purlin of the position, each from its own element with its members,
// fasteners and load cases, in a session of its own, its results under the result child of the
// same name.
#include "CConnectionCalc.h"

#include "CMateHandler.h"
#include "toolbox_utilities.h"
#include "connection_store.h"

#include <haskel.h>

#include <algorithm>
#include <cstdlib>

namespace {

using connection_store::Indexed;
using connection_store::CountChildren;

// The four minimum areas of a special dowel under SIA 265 (mm²·10 as the library takes them).
void SiaDowelValues(const CVerbind& g, LPCTSTR pszNorm, double values[4])
{
  const CString size = g.Durchm >= 0 && g.Durchm < g.m_arrSizes.GetSize() ? g.m_arrSizes[g.Durchm] : CString();
  const CString type = g.Art >= 0 && g.Art < g.m_arrTypes.GetSize() ? g.m_arrTypes[g.Art] : CString();
  const CMateObj dowel = GetMateHandler().GetMaterial("Verbindungsmittel", "Duebel", pszNorm,
                                                      type + size.Left(std::max(0, size.GetLength() - 3)));
  int i = 0;
  for (LPCTSTR key : {"minA_30_S", "minA_30_M", "minA_90_S", "minA_90_M"})
    values[i++] = std::atof(dowel.GetProperty(key)) * 10.0;
}

}  // namespace

BYTE CConnectionCalc::CalcRoofDetails()
{
  const TRELM_HANDLE hAnschluss = FindRequiredInput({});
  if (!hAnschluss || !m_hResult)
    return FALSE;
  m_nKeinKCR = TRELM_GetInt(hAnschluss, "keinKCR");
  if (m_nNorm == 0) {
    // the design library designs the roof details after the Eurocode and DIN 1052 alone
    TRELM_SetString(TRELM_AddChildElement(m_hResult, "error"), "Message",
                    "Funktion für DIN 1052:1988 nicht zugelassen (input\\Norm 0)");
    return FALSE;
  }
  ListMoistureClasses();
  m_strDetailClass = TRELM_GetString(hAnschluss, "Feuchte");
  m_nFeuchte = std::max(0, FindStringNoCase(m_arrFeuchte, m_strDetailClass));
  m_bCheckMode = TRELM_GetInt(hAnschluss, "Nachweis") != 0;

  struct Kind
  {
    LPCTSTR count, pattern;
    BYTE (CConnectionCalc::*calc)(TRELM_HANDLE, TRELM_HANDLE);
  };
  static const Kind kKinds[] = {{"AnzFirst", "First_%ld", &CConnectionCalc::CalcOwnRidge},
                                {"AnzKehlb", "Kehlb_%ld", &CConnectionCalc::CalcOwnCollarBeam},
                                {"AnzAuskl", "Auskl_%ld", &CConnectionCalc::CalcOwnNotch},
                                {"AnzFuss", "Fuss_%ld", &CConnectionCalc::CalcOwnFootPurlin}};
  const TRELM_HANDLE hSavedData = m_hData;
  // A count beyond the children present names nothing more.
  const int nChildren = CountChildren(m_hInput);
  m_bDetailCounts = true;
  bool bAll = true, bCalculated = false;
  for (const Kind& k : kKinds)
  {
    const int n = std::min(TRELM_GetInt(m_hInput, k.count), nChildren);
    for (int i = 0; i < n; ++i)
    {
      const CString name = Indexed(k.pattern, i);
      const TRELM_HANDLE hDetail = TRELM_FindFirstChild(m_hInput, name);
      // A missing detail is skipped; its neighbours are calculated.
      if (!hDetail)
        continue;
      const TRELM_HANDLE hNode = FindOrAddChild(m_hResult, name);
      // A notch without its anchorage input is not calculated; the later ones are.
      if (k.calc == &CConnectionCalc::CalcOwnNotch && !TRELM_FindFirstChild(hDetail, "Verankerung"))
        continue;
      m_hData = hDetail;
      m_hResults = hNode;
      bCalculated = true;
      if (!(this->*k.calc)(hDetail, hNode))
        bAll = false;
    }
  }
  m_bDetailCounts = false;
  m_hData = hSavedData;
  m_hResults = 0;
  if (!bCalculated) {
    // a position without a detail has nothing to calculate, and says where the details go
    TRELM_SetString(TRELM_AddChildElement(m_hResult, "error"), "Message",
                    "Die Position enthält kein Anschlussdetail: es fehlt input\\First_0, Kehlb_0, Auskl_0 oder "
                    "Fuss_0 mit seiner Anzahl AnzFirst, AnzKehlb, AnzAuskl oder AnzFuss");
    bAll = false;
  }
  for (LPCTSTR key : {"IFi", "IKb", "IAk", "IFu"})
    TRELM_SetInt(m_hInput, key, 0);
  // A detail the library could not design has its "error" child; the call is not a success.
  return bAll ? TRUE : FALSE;
}

int CConnectionCalc::OpenOwnDetailSession(int nKind, int nSystem)
{
  const int nSession = HASKEL_StartSession(nKind);
  HASKEL_SetCode(nSession, m_nNorm, m_nNAD);
  HASKEL_SetKCR(nSession, m_nKeinKCR != 0 ? 1 : 0);
  HASKEL_SetDampness(nSession, m_nFeuchte);
  if (nSystem != 0)
    DefineSystem(nSession, nSystem, 0, 0.0);
  return nSession;
}

int CConnectionCalc::TransferDetailLoads(int nSession, TRELM_HANDLE hDetail, LPCTSTR pszCount,
                                         const std::vector<LPCTSTR>& keys, LPCTSTR pszClass,
                                         const std::function<void(const std::vector<double>&, int)>& pass)
{
  const int nCases = std::min(TRELM_GetInt(hDetail, pszCount), CountChildren(hDetail));
  const int nLast = PassLoadCases(nSession, hDetail, nCases, keys, pszClass, true, pass);
  m_dAnteilG = TRELM_GetDouble(hDetail, "AnteilG");
  HASKEL_SetPartofGforNAF(nSession, m_dAnteilG);
  return nLast;
}

BYTE CConnectionCalc::CalcOwnRidge(TRELM_HANDLE hDetail, TRELM_HANDLE hNode)
{
  m_nDesignTask1 = TRELM_GetInt(hDetail, "BemAuf");
  SetupMember(hDetail, 0, "Sparren_links", 0);
  SetupMember(hDetail, 1, "Sparren_rechts", 0);
  SetupMember(hDetail, 2, "Firstlasche", 0);
  SetupMember(hDetail, 3, "Firstpfette", 1);
  CBauteil& plate = m_Members[2];
  const bool bPlates = plate.Exist != 0;
  const bool bSteel = !bPlates && IsSteel(3);
  const int nSession = OpenOwnDetailSession(81, 20);
  if (bPlates)
  {
    // The plate is the group's first member, the rafter its second.
    CVerbind& g = m_Groups[0];
    SetGroupMembers(0, 2, 0);
    SetupJointPart(0, 81, false, false, hDetail, "");
    g.FillSizeList(SizeFixed() != 0, false);
    g.UpdateMinimumDistances(8);
    g.lad.SetValue(plate.b.GetValue());
    g.SetOrigin(0.0, 0.0, 0.0, true, true);
    plate.ZulZugP *= OneSidedPlateFactor(false);
    TransferMember(nSession, 0, 0);
    TransferMember(nSession, 1, 1);
    TransferMember(nSession, 2, 2);
    SetFastenerDesign(nSession, 0);
    HASKEL_RIDGE_SetType(nSession, m_bCheckMode ? 1 : 0, m_nDesignTask1);
  }
  else
  {
    TransferMember(nSession, 0, 0);
    TransferMember(nSession, 1, 1);
    if (bSteel)
      PassSteelProfile(nSession, 3, 2);
    TransferMember(nSession, 3, 2);
    HASKEL_RIDGE_SetTypeNotch(nSession, m_bCheckMode ? 1 : 0, TRELM_GetDouble(hDetail, "Ausklink_links"),
                              TRELM_GetDouble(hDetail, "Ausklink_rechts"));
  }
  // All eight forces decide whether a case has a load, with plates too.
  const int nCases = TransferDetailLoads(
      nSession, hDetail, "AnzahlFi", {"N_Fi", "Q_Fi", "Ahl_Fi", "Avl_Fi", "Nr_Fi", "Qr_Fi", "Ahr_Fi", "Avr_Fi"},
      "KLED_Fi", [&](const std::vector<double>& v, int nClass) {
        if (bPlates)
          HASKEL_RIDGE_SetLoadcase(nSession, v[0], v[1], nClass);
        else
          HASKEL_RIDGE_SetLoadcaseWithPurlin(nSession, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], nClass);
      });
  if (!RunCalculation(nSession))
    return FALSE;
  WriteRidgeResults(nSession, nCases, bPlates, bSteel);
  if (!bPlates)
  {
    // Each rafter tied down to the purlin above its notch.
    const TRELM_HANDLE hFirst = LoadCaseNode(0);
    DesignAnchorage(hDetail, hDetail, hNode, 1, TRELM_GetDouble(TRELM_FindFirstChild(hFirst, "links"), "v38"),
                    m_strDetailClass, nCases);
    DesignAnchorage(hDetail, hDetail, hNode, 2, TRELM_GetDouble(TRELM_FindFirstChild(hFirst, "rechts"), "v38"),
                    m_strDetailClass, nCases);
  }
  return CloseSession(nSession);
}

BYTE CConnectionCalc::CalcOwnCollarBeam(TRELM_HANDLE hDetail, TRELM_HANDLE)
{
  const int nParts = TRELM_GetInt(hDetail, "Teile");
  const bool bPlates = nParts == 0;
  m_nDesignTask1 = TRELM_GetInt(hDetail, "BemAufS");
  m_nDesignTask2 = TRELM_GetInt(hDetail, "BemAufK");
  const int nSession = OpenOwnDetailSession(82, 20);
  HASKEL_COLLAR_SetType(nSession, m_bCheckMode ? 1 : 0, m_nDesignTask1, m_nDesignTask2, nParts);

  SetupMember(hDetail, 0, "Sparren_Kehl", 0);
  SetupMember(hDetail, 1, "Kehlbalken", 0);
  SetupMember(hDetail, 2, "Laschen", 0);
  CBauteil& rafter = m_Members[0];
  CBauteil& collar = m_Members[1];
  CBauteil& plates = m_Members[2];
  CVerbind& g0 = m_Groups[0];
  CVerbind& g1 = m_Groups[1];
  g0.SetConnectionSystem(20);
  g1.SetConnectionSystem(20);
  const int k = bPlates ? 2 : 1;   // the member group 0 joins to the rafter
  SetGroupMembers(0, k, 0);
  SetGroupMembers(1, k, 1);
  SetupJointPart(0, 82, false, false, hDetail, "");
  SetupJointPart(1, 82, false, false, hDetail, "");
  if (!bPlates)
  {
    g1.SetMemberSize(true, 0.0, 0.0);
    g1.SetMemberSize(false, 0.0, 0.0);
  }
  g1.SetMemberAngles(0.0, 0.0, true);
  g0.SetMemberAngles(rafter.WinkR, 0.0, true);
  g0.FillSizeList(!(!m_bCheckMode && m_nDesignTask1 == 2), false);
  g1.FillSizeList(!(!m_bCheckMode && m_nDesignTask2 == 2), false);
  for (CVerbind* g : {&g0, &g1})
  {
    g->UpdateMinimumDistances(8);
    g->SetOrigin(0.0, 0.0, 0.0, true, true);
  }
  g0.lad.SetValue(bPlates ? plates.b.GetValue() : collar.b.GetValue());
  g1.lad.SetValue(plates.b.GetValue());
  const auto dowelType = [](const CVerbind& g) { return g.IsDowel() || g.IsSpecialDowel() || (g.IsNail() && g.bohr != 0); };
  plates.ZulZugP *= OneSidedPlateFactor(dowelType(g0) || dowelType(g1));

  // SIA 265: the minimum areas of a checked special dowel (the library's groups 1 and 2).
  if (m_nNorm == 3 && m_bCheckMode)
    for (int g = 0; g < (bPlates ? 2 : 1); ++g)
      if (m_Groups[g].IsSpecialDowel())
      {
        double values[4] = {};
        SiaDowelValues(m_Groups[g], m_strMatNorm, values);
        for (int i = 0; i < 4; ++i)
          HASKEL_SetDowelSIAWithIndex(nSession, g + 1, i, values[i]);
      }
  TransferMember(nSession, 0, 5);
  TransferMember(nSession, 1, 6);
  TransferMember(nSession, 2, 7);
  SetFastenerDesign(nSession, 0, 1);
  // Checking passes the collar side's group also to a direct joint; designing only with plates.
  if (m_bCheckMode || bPlates)
    SetFastenerDesign(nSession, 1, 2);

  bool bRafterLoaded = false, bCollarForce = false;
  const int nCases = TransferDetailLoads(nSession, hDetail, "Anzahl", {"N_Kb", "Q_Kb", "M_Kb", "Nk_Kb", "Qk_Kb"},
                                         "KLED_Kb", [&](const std::vector<double>& v, int nClass) {
                                           bRafterLoaded = bRafterLoaded || v[0] != 0.0 || v[1] != 0.0 || v[2] != 0.0;
                                           bCollarForce = bCollarForce || v[3] != 0.0 || v[4] != 0.0;
                                           HASKEL_COLLAR_SetLoadcase(nSession, v[0], v[1], v[2], v[3], v[4], nClass);
                                         });
  // The joint carries the collar beam's force (Nk, Qk): a detail loaded at the rafter without
  // one would be designed against nothing.
  if (bRafterLoaded && !bCollarForce)
  {
    const TRELM_HANDLE hError = TRELM_AddChildElement(m_hResult, "error");
    TRELM_SetString(hError, "Message", "Die Kraft des Kehlbalkens (Nk, Qk) fehlt: der Anschluss wird nicht bemessen.");
    HASKEL_CloseSession(nSession);
    return FALSE;
  }
  if (!RunCalculation(nSession))
    return FALSE;
  WriteCollarBeamResults(nSession, nCases);
  return CloseSession(nSession);
}

BYTE CConnectionCalc::CalcOwnNotch(TRELM_HANDLE hDetail, TRELM_HANDLE hNode)
{
  SetupMember(hDetail, 0, "Sparren_Auskl", 0);
  SetupMember(hDetail, 1, "Mittelpfette", 1);
  const bool bSteel = IsSteel(1);
  const double t = CDouble::CreateFromStore(hDetail, "Ausklink").GetValue();   // cm
  const int nSession = OpenOwnDetailSession(83, 0);
  HASKEL_RECESS_SetType(nSession, m_bCheckMode ? 1 : 0, t);
  TransferMember(nSession, 0, 8);
  if (bSteel)
    PassSteelProfile(nSession, 1, 9);
  TransferMember(nSession, 1, 9);
  const int nCases = TransferDetailLoads(nSession, hDetail, "AnzahlAk", {"N_A", "Q_A", "M_A", "A_A", "A_Ah"}, "KLED_A",
                                         [&](const std::vector<double>& v, int nClass) {
                                           HASKEL_RECESS_SetLoadcase(nSession, v[0], v[1], v[2], v[3], v[4], nClass);
                                         });
  FindOrAddChild(hNode, "Anker");
  if (!RunCalculation(nSession))
    return FALSE;
  WriteNotchResults(nSession, nCases, bSteel);
  const double depth = m_bCheckMode ? t : TRELM_GetDouble(LoadCaseNode(0), "v38");
  DesignAnchorage(hDetail, hDetail, hNode, 0, depth, m_strDetailClass, nCases);
  return CloseSession(nSession);
}

BYTE CConnectionCalc::CalcOwnFootPurlin(TRELM_HANDLE hDetail, TRELM_HANDLE)
{
  SetupMember(hDetail, 0, "Sparren_Fuss", 0);
  SetupMember(hDetail, 1, "Fusspfette", 0);
  const CBauteil& rafter = m_Members[0];
  const double tv = CDouble::CreateFromStore(hDetail, "tv").GetValue();
  const double ho = CDouble::CreateFromStore(hDetail, "ho").GetValue();
  const double l = CDouble::CreateFromStore(hDetail, "l").GetValue();
  const double a1 = CDouble::CreateFromStore(hDetail, "a1").GetValue();
  const double a2 = CDouble::CreateFromStore(hDetail, "a2").GetValue();
  // A depth that is not a number is not 0: the birdsmouth is designed and refused with it.
  const bool bNotched = !(tv == 0.0);
  const int nSession = OpenOwnDetailSession(84, 10);
  HASKEL_BASE_SetType(nSession, m_bCheckMode ? 1 : 0, bNotched ? 1 : 0);

  // The bolt joins the rafter to the cleat (or to itself over the birdsmouth).
  CVerbind& g = m_Groups[0];
  SetGroupMembers(0, 0, 1);
  SetupJointPart(0, 83, false, true, hDetail, "");
  g.SetMemberSize(false, bNotched ? 2.0 * tv : ho, rafter.b.GetValue());
  g.UpdateMinimumDistances(8);
  g.ApplyMinimumSpacingsAtAngle();
  g.aup.SetValue(a2);
  g.arp.SetValue(a1);
  g.AnzS = 1;
  TransferMember(nSession, 0, 3);
  TransferMember(nSession, 1, 4);
  HASKEL_BASE_SetGeometryCleat(nSession, ho, tv, l, a1, a2);
  SetDowelValues(nSession, 0, 0, 3, m_bCheckMode ? 1 : 0);
  // Checking passes the selected bolt; designing offers every size of the list.
  const int nSavedTask = m_nDesignTask1;
  m_nDesignTask1 = m_bCheckMode ? 0 : 2;
  SetFastenerDesign(nSession, 0);
  m_nDesignTask1 = nSavedTask;

  const int nCases = TransferDetailLoads(nSession, hDetail, "AnzahlFu", {"N_Fu", "Q_Fu", "M_Fu"}, "KLED_Fu",
                                         [&](const std::vector<double>& v, int nClass) {
                                           HASKEL_SetLoadcase2(nSession, v[0], v[1], v[2], nClass);
                                         });
  if (!RunCalculation(nSession))
    return FALSE;
  // The foot purlin designs no anchorage.
  WriteFootPurlinResults(nSession, nCases);
  return CloseSession(nSession);
}
