// CConnectionCalc: the roof's collar-beam detail: the collar beam joined to the rafter through
// plates on both sides (group 0 at the rafter, group 1 at the collar beam) or directly, a
// two-part collar beam clamping the rafter (group 0 only).
#include "CConnectionCalc.h"

#include <haskel.h>

BYTE CConnectionCalc::CalcCollarBeamForRoof()
{
  const int nParts = TRELM_GetInt(m_hInput, "Teile");
  const bool bPlates = nParts == 0;
  m_nDesignTask1 = TRELM_GetInt(m_hInput, "BemAufS");
  m_nDesignTask2 = TRELM_GetInt(m_hInput, "BemAufK");
  const int nSession = OpenRoofSession(82, 20);
  HASKEL_COLLAR_SetType(nSession, m_bCheckMode ? 1 : 0, m_nDesignTask1, m_nDesignTask2, nParts);

  // Members: 0 the rafter, 1 the collar beam (the depth of its own collar beam), 2 the plates.
  CBauteil& rafter = m_Members[0];
  CBauteil& collar = m_Members[1];
  CBauteil& plates = m_Members[2];
  collar.b = CDouble::CreateFromStore(m_hInput, "b_Kb");
  collar.h = CDouble::CreateFromStore(m_hData, TRELM_GetInt(m_hInput, "Index") >= 4 ? "h_Kb2" : "h_Kb1");
  collar.Mat = TRELM_GetString(m_hInput, "Mat_Kb");
  collar.WinkG.SetValue(0.0);
  collar.WinkR = 0.0;
  if (bPlates)
  {
    plates.b = CDouble::CreateFromStore(m_hInput, "b_La");
    plates.h = CDouble::CreateFromStore(m_hInput, "h_La");
    plates.Mat = collar.Mat;
  }
  plates.WinkG.SetValue(0.0);
  plates.WinkR = 0.0;
  SetupMemberMaterial(1, 0);
  SetupMemberMaterial(2, 0);

  CVerbind& g0 = m_Groups[0];
  CVerbind& g1 = m_Groups[1];
  g0.SetConnectionSystem(20);
  g1.SetConnectionSystem(20);
  const int k = bPlates ? 2 : 1;   // the member group 0 joins to the rafter
  SetGroupMembers(0, k, 0);
  SetGroupMembers(1, k, 1);
  SetupJointPart(0, 82, false, false, 0, "");
  SetupJointPart(1, 82, false, false, 0, "");
  if (!bPlates)
  {
    g1.SetMemberSize(true, 0.0, 0.0);
    g1.SetMemberSize(false, 0.0, 0.0);
  }
  g1.SetMemberAngles(0.0, 0.0, true);
  g0.SetMemberAngles(rafter.WinkR, 0.0, true);

  const bool bEipu = TRELM_GetInt(m_hInput, "eipu") == 1;
  if (bEipu)
  {
    SelectRoofFastener(g0, "VMTyp", "VMArt", "VMDurchm");
    SelectRoofFastener(g1, "VMTypK", "VMArtK", "VMDurchmK");
    for (CVerbind* g : {&g0, &g1})
    {
      g->Anz = g->AnzF = g->AnzS = 0;
      g->bohr = 0;
    }
    g0.Fest = RoofCollarFastenerClass(g0, "Fest");
    g1.Fest = RoofCollarFastenerClass(g1, "FestK");
  }
  else
  {
    g0.ReadFromDocument(m_hInput, 82, !(!m_bCheckMode && m_nDesignTask1 == 2), true);
    g1.ReadFromDocument(m_hInput, 83, !(!m_bCheckMode && m_nDesignTask2 == 2), true);
  }
  for (CVerbind* g : {&g0, &g1})
  {
    g->UpdateMinimumDistances(8);
    g->SetOrigin(0.0, 0.0, 0.0, true, true);
    // A single point gives only its fastener: it is laid out at the minimum spacings.
    if (bEipu)
    {
      g->aup.SetValue(g->min_aup.GetValue());
      g->arp.SetValue(g->min_arp.GetValue());
      g->aus.SetValue(g->min_aus.GetValue());
      g->ars.SetValue(g->min_ars.GetValue());
      g->AnzF = g->AnzS = 1;
    }
  }
  g0.lad.SetValue(bPlates ? plates.b.GetValue() : collar.b.GetValue());
  g1.lad.SetValue(plates.b.GetValue());

  const auto dowelType = [](const CVerbind& g) { return g.IsDowel() || g.IsSpecialDowel() || (g.IsNail() && g.bohr != 0); };
  plates.ZulZugP *= OneSidedPlateFactor(dowelType(g0) || dowelType(g1));

  TransferMember(nSession, 0, 5);
  TransferMember(nSession, 1, 6);
  TransferMember(nSession, 2, 7);
  SetFastenerDesign(nSession, 0, 1);
  if (bPlates)
    SetFastenerDesign(nSession, 1, 2);

  const int nCases = TransferRoofLoads(nSession, {"N", "Q", "M", "Nk", "Qk"}, [&](const std::vector<double>& v, int nClass) {
    HASKEL_COLLAR_SetLoadcase(nSession, v[0], v[1], v[2], v[3], v[4], nClass);
  });
  if (!RunCalculation(nSession))
    return FALSE;
  WriteSummary(WriteCollarBeamResults(nSession, nCases));
  return CloseSession(nSession);
}
