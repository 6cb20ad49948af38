// CConnectionCalc: the beam support by a formed steel part (H7, "Art" 0): the secondary beam
// (member 0) hung in a part of the catalogue on the main beam (member 1); the part designed load
// case by load case, with the members' tension perpendicular to the grain and the eccentricity
// moment.
#include "CConnectionCalc.h"

#include "CCrossTensionResult.h"
#include "CFormedPart.h"
#include "CVerankerung.h"
#include "connection_store.h"

#include <algorithm>
#include <cmath>

namespace {

using connection_store::Indexed;

constexpr int kClasses = 6;   // load-duration classes with their own entries

// The share of a splitting force a reinforcement takes, by the loaded edge's relative distance
// a = h_e / h (both cm): 1 - 3 a² + 2 a³.
double ReinforcementShare(double he, double h)
{
  const double a = h > 0.0 ? he / h : 0.0;
  return 1.0 - 3.0 * a * a + 2.0 * a * a * a;
}

// The utilisation of a member's splitting check (EN 1995-1-1 8.1.4): the force over the
// capacity. A capacity of 0 is one that could not be computed (the part's holes not in the
// catalogue, no rule of the design code): against a force that check is not verified, and reads
// as the design library's 1e9 of a check without resistance.
double SplittingUtilisation(double dForce, double dCapacity)
{
  if (dCapacity > 0.0)
    return dForce / dCapacity;
  return dForce > 0.0 ? 1e9 : 0.0;
}

}  // namespace

void CConnectionCalc::DesignSupportPartCase(CFormedPart& part, const double pForces[6], double dKmod1, double dKmod0,
                                            int nClass, int nService)
{
  part.DesignLoadCase(pForces[0], pForces[1], pForces[2], pForces[3], pForces[4], pForces[5], dKmod1, dKmod0, 1.3, 1.3,
                      nClass, nService);
}

double CConnectionCalc::FormedPartSplitting(CFormedPart& part, bool bMain, double& dEdge)
{
  double dSpread = 0.0;
  dEdge = part.GetLoadedEdgeDistance(bMain, 0.0, dSpread);
  return part.GetSplittingCapacity(bMain, 0.0, false);
}

bool CConnectionCalc::FormedPartCTPos(const CFormedPart& part) const
{
  return part.GetCTPos();
}

BYTE CConnectionCalc::CalcFormedPartSupport()
{
  const std::unique_ptr<CFormedPart> pPart = MakeFormedPart();
  CFormedPart& part = *pPart;
  part.SetDesignCode(m_nNorm, m_nNAD);
  CAnkerDaten sel;
  sel.ReadFromDocument(m_hInput, "Formteil");
  SetupCallerMember(0, "balken_0", 0);
  SetupMember(m_hInput, 1, "balken_1", 0);
  part.SetMember(true, m_Members[1]);
  part.SetMember(false, m_Members[0]);
  part.SelectPartType(sel.Art, sel.Reihe, sel.Typ, false, true);
  bool f[7] = {};
  part.GetForceFlags(f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
  // The offset of the secondary beam below the main beam's top edge.
  part.m_dEdgeOffset = TRELM_GetDouble(m_hInput, "Zapfen_dh");

  const double b1 = m_Members[1].b.GetValue(), h1 = m_Members[1].h.GetValue(), h0 = m_Members[0].h.GetValue();
  double maxE[kClasses] = {}, minE[kClasses] = {};
  CCrossTensionResult governing;
  bool bFirst = true;
  int nCases = 0;
  const int nCount = LoadCaseBound(m_hData);
  for (int i = 0; i < nCount; ++i)
  {
    const TRELM_HANDLE hCase = LoadCaseNode(i + 1);
    const TRELM_HANDLE h = TRELM_FindFirstChild(m_hData, Indexed("lasten_%ld", i));
    if (!h)
      continue;
    const double A = TRELM_GetDouble(h, m_bOwnProgram ? "Az" : "A");
    const double Ax = f[3] ? TRELM_GetDouble(h, "Ax") : 0.0;
    const double Ay = f[2] ? TRELM_GetDouble(h, "Ay") : 0.0;
    const int nClass = SessionClass(TRELM_GetInt(h, m_bOwnProgram ? "HZ" : "kled"));
    if (A == 0.0 && i == nCount - 1)
      continue;
    if (A != 0.0)
      nCases = i + 1;
    const double k1 = GetKmodOverGammaM(nClass, m_Members[1].Mat, FALSE);
    const double k0 = GetKmodOverGammaM(nClass, m_Members[0].Mat, FALSE);
    const double forces[6] = {A, Ay, Ax, 0.0, 0.0, 0.0};
    DesignSupportPartCase(part, forces, 1.3 * k1, 1.3 * k0, nClass, m_nFeuchte);
    const bool bClass = nClass >= 0 && nClass < kClasses;

    // Tension perpendicular to the grain of both members at the part.
    CCrossTensionResult ct;
    double he1 = 0.0, he0 = 0.0;
    ct.R90d_H = FormedPartSplitting(part, true, he1);
    ct.R90d_N = FormedPartSplitting(part, false, he0);
    const double V = std::fabs(A);
    if (ct.R90d_H >= 0.0)
    {
      ct.kein_H = 0.0;
      ct.Ft90d_H = V;
      ct.rel_R90d_H = SplittingUtilisation(V, ct.R90d_H);
      // The edge distance and the height both in cm.
      if (ct.rel_R90d_H > 1.0 && bClass)
        ct.Ft90d_H_V[nClass] = ReinforcementShare(he1, h1) * V;
    }
    const bool bNoSecondary = ct.R90d_N < 0.0 || (!FormedPartCTPos(part) && A >= 0.0);
    if (!bNoSecondary)
    {
      ct.kein_N = 0.0;
      ct.Ft90d_N = V;
      ct.rel_R90d_N = SplittingUtilisation(V, ct.R90d_N);
      if (ct.rel_R90d_N > 1.0 && bClass)
        ct.Ft90d_N_V[nClass] = ReinforcementShare(he0, h0) * V;
    }
    ct.WriteToDocument(hCase, "Querzug");

    // The eccentricity moment of the support force about the main beam's axis (kNm).
    const double E = (0.5 * b1 + 3.0) * A / 100.0;
    TRELM_SetDouble(hCase, "EMoment", E);
    if (bClass)
    {
      maxE[nClass] = std::max(maxE[nClass], E);
      minE[nClass] = std::min(minE[nClass], E);
    }
    if (bFirst)
      governing = ct;
    else
    {
      // of equal utilisations (two checks not verified) the larger force governs
      if (ct.rel_R90d_H > governing.rel_R90d_H ||
          (ct.rel_R90d_H == governing.rel_R90d_H && ct.Ft90d_H > governing.Ft90d_H))
      {
        governing.R90d_H = ct.R90d_H;
        governing.Ft90d_H = ct.Ft90d_H;
        governing.rel_R90d_H = ct.rel_R90d_H;
      }
      if (ct.rel_R90d_N > governing.rel_R90d_N ||
          (ct.rel_R90d_N == governing.rel_R90d_N && ct.Ft90d_N > governing.Ft90d_N))
      {
        governing.R90d_N = ct.R90d_N;
        governing.Ft90d_N = ct.Ft90d_N;
        governing.rel_R90d_N = ct.rel_R90d_N;
      }
      for (int c = 0; c < kClasses; ++c)
      {
        governing.Ft90d_H_V[c] = std::max(governing.Ft90d_H_V[c], ct.Ft90d_H_V[c]);
        governing.Ft90d_N_V[c] = std::max(governing.Ft90d_N_V[c], ct.Ft90d_N_V[c]);
      }
    }
    bFirst = false;
  }

  ReadFormedPartResults(part, sel);
  sel.WithPartial = part.AllowsPartialNailing();
  sel.Teil = part.IsPartialNailingUsed();
  CStringArray notes;
  part.ReadPartNotes(notes);
  for (INT_PTR i = 0; i < notes.GetSize(); ++i)
    TRELM_SetString(m_hResults, Indexed("Note%ld", static_cast<long>(i)), notes[i]);
  TRELM_SetInt(m_hResults, "NumberOfNotes", static_cast<int>(notes.GetSize()));
  sel.WriteResultBlock(m_hResults, "Formteil");

  const TRELM_HANDLE hFirst = LoadCaseNode(0);
  for (int c = 0; c < kClasses; ++c)
  {
    TRELM_SetDouble(hFirst, Indexed("maxEMoment%ld", c), maxE[c]);
    TRELM_SetDouble(hFirst, Indexed("minEMoment%ld", c), minE[c]);
  }
  governing.WriteToDocument(hFirst, "Querzug");
  WriteCaseCount(nCases);

  // A part that does not carry its loads: its cross-tension checks do not apply.
  double u = std::max(0.0, sel.rRdv);
  for (double r : sel.rRd)
    u = std::max(u, r);
  if (u > 1.0)
  {
    governing.rel_R90d_H = governing.rel_R90d_N = 0.0;
    governing.kein_H = governing.kein_N = 1.0;
    governing.WriteToDocument(hFirst, "Querzug");
  }
  u = std::max({u, governing.rel_R90d_H, governing.rel_R90d_N});
  if (!m_bOwnProgram)
    WriteSummary(u);
  return TRUE;
}
