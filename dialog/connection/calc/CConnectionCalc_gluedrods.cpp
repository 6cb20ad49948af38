// CConnectionCalc: glued-in steel rods (H10): rods glued into the end or the side of a member
// ("balken") under six internal forces, as single load cases or as the load combinations of the
// position's combination data; results per case in "LK_%ld".
#include "CConnectionCalc.h"

#include "CLKData.h"
#include "toolbox_utilities.h"

#include <dorsel.h>
#include <haskel.h>

#include <algorithm>
#include <vector>

namespace {

// This order is also the argument order of HASKEL_GLUED_SetLoadcase. The combination branch fills
// the same six slots by number, forces in 0 to 2 and moments in 3 to 5, so the order cannot change
// in one place alone.
const LPCTSTR kForceKeys[6] = {"N", "Qy", "Qz", "Mx", "My", "Mz"};

// The pattern must hold one "%ld", matching the long index. A missing child comes back as 0, which
// LoadChildren uses as its end mark.
TRELM_HANDLE NamedChild(TRELM_HANDLE hParent, LPCTSTR pszPattern, long nIndex)
{
  CString name;
  name.Format(pszPattern, nIndex);
  return TRELM_FindFirstChild(hParent, name);
}

// The load children: own positions every "last", other programs "lasten_0", "lasten_1" … up to
// the first missing one.
std::vector<TRELM_HANDLE> LoadChildren(TRELM_HANDLE hLoads, bool bOwn)
{
  std::vector<TRELM_HANDLE> children;
  if (bOwn)
    for (TRELM_HANDLE h = TRELM_FindFirstChild(hLoads, "last"); h; h = TRELM_FindNextChild(h, "last"))
      children.push_back(h);
  else
    for (long i = 0;; ++i)
    {
      const TRELM_HANDLE h = NamedChild(hLoads, "lasten_%ld", i);
      if (!h)
        break;
      children.push_back(h);
    }
  return children;
}

// The load standard of the combination data for the design code.
int CombinationStandard(int nNorm, int nNAD)
{
  if (nNorm == 2)
    return nNAD == 1 ? 4 : 3;
  return nNorm == 3 ? 2 : 0;
}

}  // namespace

// Everything goes through one library session: system, member and rods first, then the loads, the
// run, and the results read back per case. K links the two halves: it is the index of the last
// case to read, set by whichever load branch ran.
BYTE CConnectionCalc::CalcGluedRods()
{
  const TRELM_HANDLE hLasten = m_hInput ? TRELM_FindFirstChild(m_hInput, "Lasten") : 0;
  // An own position reads its loads from "Lasten" and cannot go on without it; another program's
  // loads come from m_hData, so there the missing element does not matter.
  if (m_bOwnProgram && !hLasten) {
    WriteMissingInput({"Lasten"});
    return FALSE;
  }
  FrameSpec spec;
  spec.nKind = 10;
  spec.eMoisture = MoistureReading::ByIndex;
  spec.eKcr = KcrPassing::Zero;
  TRELM_HANDLE hAnschluss = 0;
  const int nSession = BeginSession(spec, hAnschluss);
  if (!nSession)
    return FALSE;
  const TRELM_HANDLE hLoads = m_bOwnProgram ? hLasten : m_hData;
  const int nFaser = TRELM_GetInt(hAnschluss, "Faser");
  const int nDesign = TRELM_GetInt(hAnschluss, "Design");
  const int nCheck = m_bCheckMode ? 1 : 0;
  const int nTask = m_nDesignTask1;
  HASKEL_DefineSystemValues(nSession, nFaser == 0 ? 31 : 32, 0, 0, 0.0);

  // Member 0 and the rods as group 0 on it alone.
  SetupMember(m_hInput, 0, "balken", 0);
  // The load element of another program carries the cross-section too. It has to replace the
  // values after SetupMember and before TransferMember passes the member to the library.
  if (!m_bOwnProgram)
  {
    m_Members[0].b.SetValue(TRELM_GetDouble(hLoads, "b"));
    m_Members[0].h.SetValue(TRELM_GetDouble(hLoads, "h"));
  }
  SetGroupMembers(0, 0, -1);
  SetupJointPart(0, 100, false, false, 0, "");
  TransferMember(nSession, 0, 0);
  CVerbind& g = m_Groups[0];
  int nGrade = 0;
  g.GetSteelTensileStrength(nGrade);
  const int nType = g.GetConnectorTypeIndex();
  const int nMode = nFaser + 7;
  const auto passDistances = [&] {
    HASKEL_SetFastenerDistances(nSession, g.aup.GetValue(), g.arp.GetValue(), g.aus.GetValue(), g.ars.GetValue(),
                                g.min_abr.GetValue(), nMode);
  };
  if (nCheck == 0 && nTask == 2)
  {
    // The size is what is sought, so the group is set with diameter 0 and every size of the list
    // is offered as a candidate instead.
    HASKEL_ResetDiameterToDesign(nSession);
    HASKEL_SetGroup(nSession, nType, 0.0, g.AnzF, g.AnzS, 0.0, nGrade);
    g.FillSizeList(false, false);
    for (int k = 0; k < g.m_arrSizes.GetSize(); ++k)
    {
      // Selecting entry k makes the group's radius that of the candidate. The factor 20 is twice
      // the radius times ten: 0.8 is passed as 16. Durchm stays on the last entry after the loop.
      g.Durchm = k;
      int nIndex = 0;
      HASKEL_AddDiameterToDesign(nSession, &nIndex, 20.0 * g.GetFastenerRadius(), 0.0, g.m_arrSizes[k]);
      for (int j = 0; j < 4; ++j)
        HASKEL_SetDiameterToDesignValues(nSession, nIndex, j, 0.0);
      HASKEL_SetDiameterToDesignValues(nSession, nIndex, 4, g.lad.GetValue());
    }
    passDistances();
  }
  else
  {
    // When the counts are designed, the group starts as a single rod, 1 by 1; the counts found are
    // read back per case as nY and nZ.
    const bool bCounts = nCheck == 0 && nTask == 1;
    HASKEL_SetGroup(nSession, nType, 20.0 * g.GetFastenerRadius(), bCounts ? 1 : g.AnzF, bCounts ? 1 : g.AnzS, 0.0,
                    nGrade);
    // The design of the spacings (task 0) passes no distances, since ay and az are then results of
    // the run.
    if (nCheck != 0 || nTask == 1)
      passDistances();
    for (int j = 0; j < 4; ++j)
      HASKEL_SetFastenerValues(nSession, j, 0.0);
    HASKEL_SetFastenerValues(nSession, 4, g.lad.GetValue());
  }
  HASKEL_GLUED_SetType(nSession, nCheck, nTask, nDesign, nFaser);
  HASKEL_DeleteAllLoads(nSession);

  const std::vector<TRELM_HANDLE> children = LoadChildren(hLoads, m_bOwnProgram);
  // Starting at 0 makes the result loop run once even if no single load case carries a force.
  int K = 0;
  if (nDesign == 1)
  {
    for (std::size_t i = 0; i < children.size(); ++i)
    {
      double f[6];
      bool bForce = false;
      for (int k = 0; k < 6; ++k)
      {
        f[k] = TRELM_GetDouble(children[i], kForceKeys[k]);
        bForce = bForce || f[k] != 0.0;
      }
      // Load cases without forces are passed as well, but K stops at the last one that has any.
      // With five children and forces only in 0 and 2, K is 2 and three cases are read back.
      HASKEL_GLUED_SetLoadcase(nSession, 0, f[0], f[1], f[2], f[3], f[4], f[5], TRELM_GetInt(children[i], "kled"));
      if (bForce)
        K = static_cast<int>(i);
    }
  }
  else
  {
    // The combination data lives for this block only; its generator session is closed with it.
    CLKData lk;
    lk.SetNorm(CombinationStandard(m_nNorm, m_nNAD));
    lk.Read(m_hInput);
    // The list is rebuilt from the load children, so that it holds just the load cases that act on
    // the rods.
    lk.m_arrLastfaelle.RemoveAll();
    std::vector<int> cases;
    for (TRELM_HANDLE h : children)
    {
      const int L = TRELM_GetInt(h, "Lastfall");
      // Several loads may share a load case. It is entered once, with the action of its first
      // load; the forces of all its loads are summed further down.
      if (std::find(cases.begin(), cases.end(), L) != cases.end())
        continue;
      cases.push_back(L);
      CLKData::LK_LastfallType lf;
      lf.lf = L;
      lf.einw = TRELM_GetInt(h, "einwirkung");
      lf.hElement = h;
      lk.m_arrLastfaelle.Add(lf);
    }
    lk.SetModus(3);
    lk.m_bMitAlternativLasten = true;
    for (int i = 0; i < lk.m_arrLastfaelle.GetSize(); ++i)
    {
      const CLKData::LK_LastfallType& lf = lk.m_arrLastfaelle[i];
      double f[6] = {};
      for (TRELM_HANDLE h : children)
      {
        if (TRELM_GetInt(h, "Lastfall") != lf.lf)
          continue;
        // The clamp keeps the index inside f: a direction below 0 counts as 0, one above 2 as 2.
        const int nDir = std::clamp(TRELM_GetInt(h, "Richtung"), 0, 2);
        // "art" 0 is a force, any other value a moment. With "art" 1 and "Richtung" 2 the value
        // goes to f[3 + 2], the Mz slot; two such loads of 3 and 4 add up to 7.
        f[(TRELM_GetInt(h, "art") == 0 ? 0 : 3) + nDir] += TRELM_GetDouble(h, "qa");
      }
      const CLKData::LK_EinwType action = lk.GetAction(lf.einw);
      int nClass = action.indexKLED;
      // Wind under the German annex: short/very short (DIN EN 1995-1-1/NA, NCI to 3.1.3).
      if (nClass == 3 && m_nNorm == 2 && m_nNAD == 1)
      {
        CStringArray names;
        lk.GetLoadCategoryNames(DORSEL_GetLastGruppe(lk.GetSession(), action.indexGruppeHHHH), names);
        // An index outside the category list gives an empty name, and the title of the action
        // alone then decides.
        const CString category =
            action.indexKategorie >= 0 && action.indexKategorie < names.GetSize() ? names[action.indexKategorie] : "";
        if (category.Find("Windlast") >= 0 || action.title.Find("Windlast") >= 0)
          nClass = 5;
      }
      HASKEL_GLUED_SetLoadcase(nSession, lf.lf, f[0], f[1], f[2], f[3], f[4], f[5], nClass);
    }
    if (lk.GenerateCombinations())
      for (int j = 0; j < lk.m_arrResults.GetSize(); ++j)
        HASKEL_GLUED_SetCombination(nSession, lk.m_arrResults[j].regel);
    // Without any combination K becomes -1: the result loop is skipped and "Anzahl" is written as
    // 0.
    K = static_cast<int>(lk.m_arrResults.GetSize()) - 1;
    // The category lookup above still needs this session, so it is closed only after the last load
    // case and combination are passed.
    DORSEL_CloseSession(lk.GetSession());
  }
  if (!RunCalculation(nSession))
    return FALSE;

  // Per case the group, each rod's forces, resistances and timber; the design tasks keep the
  // largest spacings, counts or size over the cases.
  double dUtilisation = 0.0;
  double dAy = 0.0, dAz = 0.0, dAyr = 0.0, dAzr = 0.0;
  // nSize is a position in g.m_arrSizes, not a diameter; taking the maximum relies on the list
  // rising by size.
  int nMaxY = 0, nMaxZ = 0, nSize = 0;
  for (long k = 0; k <= K; ++k)
  {
    CString name;
    name.Format("LK_%ld", k);
    const TRELM_HANDLE hCase = FindOrAddChild(m_hResults, name);
    const char* pszMessage = nullptr;
    int nClass = 0, nY = 0, nZ = 0;
    double ay = 0.0, az = 0.0, N = 0.0, R90d = 0.0, rel = 0.0;
    const char* pszSize = nullptr;
    HASKEL_GLUED_GetResultsGroup(nSession, k, &nClass, &ay, &az, &nY, &nZ, &pszSize, &N, &R90d, &rel, &pszMessage);
    TRELM_SetInt(hCase, "kled", nClass);
    TRELM_SetDouble(hCase, "ay", ay);
    TRELM_SetDouble(hCase, "az", az);
    TRELM_SetInt(hCase, "AnzY", nY);
    TRELM_SetInt(hCase, "AnzZ", nZ);
    TRELM_SetString(hCase, "Durchm", pszSize ? pszSize : "");
    TRELM_SetDouble(hCase, "N", N);
    TRELM_SetDouble(hCase, "R90d", R90d);
    TRELM_SetDouble(hCase, "RelR90d", rel);
    dUtilisation = std::max(dUtilisation, rel);
    if (nCheck == 0)
    {
      if (nTask == 0)
      {
        dAy = std::max(dAy, ay);
        dAz = std::max(dAz, az);
      }
      else if (nTask == 1)
      {
        // Each direction keeps its own maximum. If one case needs 2 by 3 rods and another 3 by 2,
        // the result is 3 by 3.
        nMaxY = std::max(nMaxY, nY);
        nMaxZ = std::max(nMaxZ, nZ);
        // The spacings are input here and equal for every case, so the first case sets them and
        // later ones change nothing. The edge value is taken along with its spacing.
        if (g.aup.GetValue() > dAy)
        {
          dAy = g.aup.GetValue();
          dAyr = g.arp.GetValue();
        }
        if (g.aus.GetValue() > dAz)
        {
          dAz = g.aus.GetValue();
          dAzr = g.ars.GetValue();
        }
      }
      else if (nTask == 2)
        nSize = std::max(nSize, FindStringNoCase(g.m_arrSizes, pszSize ? pszSize : ""));
    }
    // Designed counts can differ from case to case, so the number of rods follows the case: nY 2
    // and nZ 3 give "St_0" to "St_5".
    const int nRods = nCheck == 0 && nTask == 1 ? nY * nZ : g.AnzF * g.AnzS;
    TRELM_SetInt(hCase, "AnzSt", nRods);
    for (long j = 0; j < nRods; ++j)
    {
      CString rod;
      rod.Format("St_%ld", j);
      const TRELM_HANDLE hRod = FindOrAddChild(hCase, rod);
      // The three calls below share v, so each set must be written, and its utilisations taken,
      // before the next call overwrites it.
      double v[5] = {};
      const auto write = [&](const LPCTSTR (&keys)[5]) {
        for (int q = 0; q < 5; ++q)
          TRELM_SetDouble(hRod, keys[q], v[q]);
      };
      HASKEL_GLUED_GetResultsFastenerForces(nSession, k, j, &v[0], &v[1], &v[2], &v[3], &v[4], &pszMessage);
      write({"N", "Qy", "Qz", "ResQ", "Alpha"});
      HASKEL_GLUED_GetResultsFastenerRd(nSession, k, j, &v[0], &v[1], &v[2], &v[3], &v[4], &pszMessage);
      write({"Raxd", "Rlad", "RelRax", "RelRla", "RelKomb"});
      // Slots 2 to 4 are the three ratios "RelRax", "RelRla" and "RelKomb"; the first two slots
      // are resistances and must stay out of the maximum.
      dUtilisation = std::max({dUtilisation, v[2], v[3], v[4]});
      HASKEL_GLUED_GetResultsFastenerWood(nSession, k, j, &v[0], &v[1], &v[2], &v[3], &v[4], &pszMessage);
      write({"y", "z", "Aeff", "SigmaZ", "RelSigmaZ"});
      dUtilisation = std::max(dUtilisation, v[4]);
    }
  }

  int d[9] = {};
  const char* pszMessage = nullptr;
  HASKEL_GLUED_GetResultsDecisive(nSession, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7], &d[8],
                                  &pszMessage);
  // The keys follow the argument order of the call above, one for each slot of d.
  const LPCTSTR decisiveKeys[9] = {"maxRAXL", "maxRAXS", "maxRLAL", "maxRLAS", "maxRKL",
                                   "maxRKS",  "maxRHZL", "maxRHZS", "maxRQZL"};
  for (int k = 0; k < 9; ++k)
    TRELM_SetInt(m_hResults, decisiveKeys[k], d[k]);
  if (!m_bOwnProgram)
    WriteSummary(dUtilisation);
  if (nCheck == 0)
  {
    if (nTask == 0)
    {
      TRELM_SetDouble(m_hResults, "ay", dAy);
      TRELM_SetDouble(m_hResults, "az", dAz);
    }
    else if (nTask == 1)
    {
      TRELM_SetDouble(m_hResults, "AnzY", nMaxY);
      TRELM_SetDouble(m_hResults, "AnzZ", nMaxZ);
      TRELM_SetDouble(m_hResults, "ay", dAy);
      TRELM_SetDouble(m_hResults, "az", dAz);
      TRELM_SetDouble(m_hResults, "ayr", dAyr);
      TRELM_SetDouble(m_hResults, "azr", dAzr);
    }
    else if (nTask == 2)
      TRELM_SetInt(m_hResults, "Durchm", nSize);
  }
  TRELM_SetInt(m_hResults, "Anzahl", K + 1);
  return CloseSession(nSession);
}
