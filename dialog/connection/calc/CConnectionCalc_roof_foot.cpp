// CConnectionCalc: the roof's foot-purlin detail: the rafter on the foot purlin with a cleat or a
// birdsmouth, tied down by a bolt through rafter and purlin.
#include "CConnectionCalc.h"

#include "CMateHandler.h"
#include "connection_store.h"

#include <haskel.h>

#include <cstdlib>

BYTE CConnectionCalc::CalcFootPurlinForRoof()
{
  const bool bEipu = TRELM_GetInt(m_hInput, "eipu") == 1;
  const bool bNotched = TRELM_GetInt(m_hInput, "ver") != 0;
  const int nSession = OpenRoofSession(84, 10);
  // A single point designs its birdsmouth and bolt.
  if (bEipu)
    HASKEL_BASE_SetType(nSession, 0, 1);
  else
    HASKEL_BASE_SetType(nSession, m_bCheckMode ? 1 : 0, bNotched ? 1 : 0);

  const double ho = TRELM_GetDouble(m_hInput, "ho"), tv = TRELM_GetDouble(m_hInput, "tv");
  const double l = TRELM_GetDouble(m_hInput, "l");
  const double a1 = CDouble::CreateFromStore(m_hInput, "a1").GetValue();
  const double a2 = CDouble::CreateFromStore(m_hInput, "a2").GetValue();
  SetupMember(m_hInput, 1, "Fusspfette", 0);
  const CBauteil& rafter = m_Members[0];

  // The bolt joins the rafter to the cleat (or to itself over the birdsmouth).
  CVerbind& g = m_Groups[0];
  SetGroupMembers(0, 0, 1);
  SetupJointPart(0, 83, false, true, 0, "");
  g.SetMemberSize(false, bNotched ? 2.0 * tv : ho, rafter.b.GetValue());
  g.SetMemberMaterials(rafter.Mat, rafter.Mat);
  SelectRoofFastener(g, "VMTyp", "VMArt", "Durchm");
  g.Anz = g.AnzF = 2;
  g.AnzS = 1;
  g.UpdateMinimumDistances(8);
  g.ApplyMinimumSpacingsAtAngle();
  g.aup.SetValue(a2);
  g.arp.SetValue(a1);
  // EN 1993-1-8 Table 3.1 starts at 4.6: a document that names no class has bolts of 4.6.
  g.Fest = TRELM_GetIntWithDefault(m_hInput, "Fest", 1, 0);
  g.lad.SetValue(0.0);
  g.dSB = TRELM_GetInt(m_hInput, "SiBo");
  g.SetOrigin(0.0, 0.0, 0.0, true, true);

  TransferMember(nSession, 0, 3);
  TransferMember(nSession, 1, 4);
  HASKEL_BASE_SetGeometryCleat(nSession, ho, tv, l, a1, a2);
  HASKEL_ResetDiameterToDesign(nSession);

  // The bolt selected, then every size of its list offered: the library checks the one it
  // finds (checking) or takes the first that carries every case.
  int nGrade = 0;
  g.GetSteelTensileStrength(nGrade);
  double d1 = g.GetFastenerRadius() * 20.0, d2 = 0.0;
  if (g.IsSpecialDowel())
  {
    const CString size = g.Durchm >= 0 && g.Durchm < g.m_arrSizes.GetSize() ? g.m_arrSizes[g.Durchm] : CString();
    const CString type = g.Art >= 0 && g.Art < g.m_arrTypes.GetSize() ? g.m_arrTypes[g.Art] : CString();
    const CString name = size.Right(2) == "mm" ? type + size.Left(size.GetLength() - 3) : size;
    d2 = d1;
    d1 = std::atof(GetMateHandler().GetMaterial("Verbindungsmittel", "Duebel", m_strMatNorm, name).GetProperty("dc")) *
         10.0;
  }
  HASKEL_SetGroup(nSession, g.GetConnectorTypeIndex(), d1, 2, 1, d2, nGrade);
  HASKEL_SetFastenerDistances(nSession, g.aup.GetValue(), g.arp.GetValue(), g.aus.GetValue(), g.ars.GetValue(),
                              g.min_abr.GetValue(), 8);
  const int nSize = g.Durchm;
  for (int i = 0; i < g.m_arrSizes.GetSize(); ++i)
  {
    g.Durchm = i;
    int nCandidate = 0;
    HASKEL_AddDiameterToDesign(nSession, &nCandidate, g.GetFastenerRadius() * 20.0, 0.0, g.m_arrSizes[i]);
    for (int v = 0; v < 5; ++v)
      HASKEL_SetDiameterToDesignValues(nSession, nCandidate, v, 0.0);
  }
  g.Durchm = nSize;

  // The seat bears the support's reaction, which the roof stores beside the rafter's end forces
  // (with an eaves overhang it is more than they give); loads without it leave the library to
  // resolve N and Q.
  bool bReaction = true;
  for (int i = 0, n = LoadCaseBound(m_hData); i < n && bReaction; ++i)
  {
    const TRELM_HANDLE h = TRELM_FindFirstChild(m_hData, connection_store::Indexed("lasten_%ld", i));
    bReaction = !h || (TRELM_DoesAttributeExist(h, "Av") && TRELM_DoesAttributeExist(h, "Ah"));
  }
  const int nCases =
      bReaction ? TransferRoofLoads(nSession, {"N", "Q", "M", "Av", "Ah"},
                                    [&](const std::vector<double>& v, int nClass) {
                                      HASKEL_BASE_SetLoadcase(nSession, v[0], v[1], v[2], v[3], v[4], nClass);
                                    })
                : TransferRoofLoads(nSession, {"N", "Q", "M"}, [&](const std::vector<double>& v, int nClass) {
                    HASKEL_SetLoadcase2(nSession, v[0], v[1], v[2], nClass);
                  });
  if (!RunCalculation(nSession))
    return FALSE;
  // The foot purlin designs no anchorage.
  WriteSummary(WriteFootPurlinResults(nSession, nCases));
  return CloseSession(nSession);
}
