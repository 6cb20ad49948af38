// CVerankerung: the design run over the load cases of a position, by a formed part or by screws,
// the splitting check at the formed part and the result block of the anchorage.
#include "CVerankerung.h"

#include <algorithm>
#include <cmath>

namespace {

TRELM_HANDLE FindOrAdd(TRELM_HANDLE hParent, LPCTSTR pszName)
{
  if (!hParent)
    return 0;
  const TRELM_HANDLE h = TRELM_FindFirstChild(hParent, pszName);
  return h ? h : TRELM_AddChildElement(hParent, pszName);
}

CString Indexed(LPCTSTR pszFormat, int i)
{
  CString s;
  s.Format(pszFormat, i);
  return s;
}

// The utilisation of a check that cannot be carried out (no part, no section, no resistance
// against a force), as the design library writes it: not verified, never a number of a result.
constexpr double kNotVerified = 1e9;

// The utilisation of a member's splitting check (EN 1995-1-1 8.1.4): the force over the capacity.
// A capacity of 0 could not be computed (the part's holes not in the catalogue, no rule of the
// design code): against a force that check is not verified, never passed.
double SplittingUtilisation(double dForce, double dCapacity)
{
  if (dCapacity > 0.0)
    return dForce / dCapacity;
  return dForce > 0.0 ? kNotVerified : 0.0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// load and result elements

void CVerankerung::ReadCaseLoads(TRELM_HANDLE hCase, bool bFormedPartKeys, double& V, double& H, int& nKled) const
{
  const char *pszV = "Av", *pszH = "Ah", *pszK = "kled";
  const bool bRoof = RoofDetailMode;
  if (m_nPosition == 1)
  {
    pszV = bRoof ? "Avl_Fi" : "Avl";
    pszH = bRoof ? "Ahl_Fi" : "Ahl";
    pszK = bRoof ? "KLED_Fi" : "kled";
  }
  else if (m_nPosition == 2)
  {
    pszV = bRoof ? "Avr_Fi" : "Avr";
    pszH = bRoof ? "Ahr_Fi" : "Ahr";
    pszK = bRoof ? "KLED_Fi" : "kled";
  }
  else if (!(m_nPosition == 3 && bFormedPartKeys) && bRoof)
  {
    pszV = "A_A";
    pszH = "A_Ah";
    pszK = "KLED_A";
  }
  V = TRELM_GetDouble(hCase, pszV);
  H = TRELM_GetDouble(hCase, pszH);
  nKled = TRELM_GetInt(hCase, pszK);
}

template <class F>
void CVerankerung::ForEachLoadCase(bool bFormedPartKeys, F&& f) const
{
  // Load cases are numbered 0 .. count - 1; a missing one is skipped.
  for (int i = 0; i < m_nLoadCases; ++i)
  {
    const TRELM_HANDLE hCase = m_hLoads ? TRELM_FindFirstChild(m_hLoads, Indexed("lasten_%ld", i)) : 0;
    if (!hCase)
      continue;
    double V = 0, H = 0;
    int nKled = 0;
    ReadCaseLoads(hCase, bFormedPartKeys, V, H, nKled);
    f(i, hCase, V, H, nKled);
  }
}

void CVerankerung::FindUpliftAndPull(bool bFormedPartKeys, bool& bUplift, bool& bPull) const
{
  ForEachLoadCase(bFormedPartKeys, [&](int, TRELM_HANDLE, double V, double H, int) {
    bUplift = bUplift || V < 0;
    bPull = bPull || H < 0;
  });
}

TRELM_HANDLE CVerankerung::ResultCase(int nCase, bool bAdd, bool bAddSide) const
{
  if (!m_hResults)
    return 0;
  const CString name = Indexed("LF_%ld", nCase);
  TRELM_HANDLE h = bAdd ? FindOrAdd(m_hResults, name) : TRELM_FindFirstChild(m_hResults, name);
  if (!h || (m_nPosition != 1 && m_nPosition != 2))
    return h;
  const char* pszSide = m_nPosition == 1 ? "links" : "rechts";
  return bAddSide ? FindOrAdd(h, pszSide) : TRELM_FindFirstChild(h, pszSide);
}

// ---------------------------------------------------------------------------------------------
// the run

double CVerankerung::Calculate()
{
  m_bWidthError = false;
  if (!m_hInput || !m_hResults)
    return 0.0;
  bool bCalculate = m_Anker.nach, bHorizontal = m_Anker.hor;
  const bool bSinglePoint = m_hSinglePoint && TRELM_GetInt(m_hSinglePoint, "eipu") == 1;
  if (bSinglePoint && m_nPosition >= 1 && m_nPosition <= 3)
  {
    static const char* const kKeys[3] = {"rechneAnker_li", "rechneAnker_re", "rechneAnker"};
    bCalculate = TRELM_GetInt(m_hInput, kKeys[m_nPosition - 1]) != 0;
    bHorizontal = TRELM_GetInt(m_hInput, "horizontal") != 0;
  }
  else if (m_hAnker)
  {
    bCalculate = TRELM_GetInt(m_hAnker, "nach") != 0;
    bHorizontal = TRELM_GetInt(m_hAnker, "hor") != 0;
  }

  const int nCode = m_Base.GetNorm();
  if (!bCalculate || (nCode != 1 && nCode != 2))
  {
    ReadLoads();
    return 0.0;
  }
  if (IsScrew())
    return DesignScrews();

  const double dResult = DesignFormedPart(bHorizontal);
  CStringArray notes;
  m_Catalogue.ReadPartNotes(notes);
  for (INT_PTR i = 0; i < notes.GetSize(); ++i)
    TRELM_SetString(m_hResults, Indexed("Note%i", static_cast<int>(i)), notes[i]);
  TRELM_SetInt(m_hResults, "NumberOfNotes", static_cast<int>(notes.GetSize()));
  return dResult;
}

double CVerankerung::DesignFormedPart(bool bHorizontal)
{
  const bool bSinglePoint = m_hSinglePoint && TRELM_GetInt(m_hSinglePoint, "eipu") == 1;
  // Without its selection element (position 3) the anchorage designs its own selection.
  m_strRunSeries = bSinglePoint ? CString("Strong-Tie SPF") : m_hAnker ? CString(TRELM_GetString(m_hAnker, "Reihe")) : m_Anker.Reihe;
  m_strRunKind = bSinglePoint ? CString("Sparrenpfettenanker") : m_hAnker ? CString(TRELM_GetString(m_hAnker, "Art")) : m_Anker.Art;
  const CString type = m_hAnker ? CString(TRELM_GetString(m_hAnker, "Typ")) : m_Anker.Typ;
  const int nMax = m_hAnker ? TRELM_GetInt(m_hAnker, "max") : m_Anker.max;
  const double alpha = m_Rafter.WinkR;
  // A single point's standard series where the catalogue holds it, else the first series of
  // rafter-to-purlin anchors the catalogue holds for the direction.
  if (bSinglePoint)
  {
    CStringArray series;
    m_Catalogue.ListSuitableSeries(m_strRunKind, series, !bHorizontal);
    bool bHeld = false;
    for (INT_PTR i = 0; i < series.GetSize(); ++i)
      bHeld = bHeld || series[i] == m_strRunSeries;
    if (!bHeld && series.GetSize() > 0)
      m_strRunSeries = series[0];
  }

  m_Catalogue.ClearResults();
  m_Catalogue.SetDesignCode(m_Base.GetNorm(), m_Base.GetNAD());
  m_Catalogue.SetMaxCount(nMax);
  // Whether the catalogue holds a part for the members: the chosen type, or when designing any
  // type of the series that fits them.
  bool bPart = true;
  if (FixedSelection)
    bPart = m_Catalogue.SelectPartType(m_strRunKind, m_strRunSeries, type, false, !bHorizontal) &&
            m_Catalogue.HasSelectedType();
  else
  {
    CStringArray offered;
    bPart = m_Catalogue.ListTypesMatching(m_strRunKind, m_strRunSeries, offered, !bHorizontal) > 0;
    m_Catalogue.SelectSeries(m_strRunKind, m_strRunSeries, !bHorizontal);
  }
  m_CrossTension.Reset();
  bool bUplift = false, bPull = false, bConstructive = true;
  const bool bInclined = m_Catalogue.HasPencilFlag();
  const bool bProfile = m_strRunKind == "Anschlussprofile";

  ForEachLoadCase(true, [&](int i, TRELM_HANDLE hCase, double V, double H, int nKled) {
    const double k1 = m_Base.GetKmodOverGammaM(nKled, m_Rafter.Mat, FALSE);
    const double k2 = bProfile ? k1 : m_Base.GetKmodOverGammaM(nKled, m_Purlin.Mat, FALSE);
    double f[6] = {0, 0, 0, 0, 0, 0};
    const double s = std::sin(alpha), c = std::cos(alpha);
    bool bDesign = true;
    if (V < 0 && H >= 0)
    {
      bUplift = true;
      if (bInclined)
        f[0] = c * V, f[1] = s * V;
      else
        f[bHorizontal ? 1 : 0] = V;
    }
    else if (V >= 0 && H < 0)
    {
      bPull = true;
      if (bInclined)
        f[0] = s * H, f[1] = c * H;
      else
        f[bHorizontal ? 0 : 1] = H;
    }
    else if (V < 0 && H < 0)
    {
      bUplift = bPull = true;
      if (bInclined)
        f[0] = s * H + c * V, f[1] = std::fabs(s * V - c * H);
      else if (bHorizontal)
        f[0] = H, f[1] = V;
      else
        f[0] = V, f[1] = H;
    }
    else
      bDesign = false;
    if (bDesign)
    {
      bConstructive = false;
      m_Catalogue.DesignLoadCase(f[0], f[1], f[2], f[3], f[4], f[5], 1.3 * k1, 1.3 * k2, 1.3, 1.3, nKled,
                                 m_Base.m_nFeuchte);
    }
    if (!FixedSelection)
      m_Anker.Typ = m_Catalogue.GetTypeName();
    // without a part there is no splitting at it to check: the anchor alone is not verified
    if (bPart)
      ReadFormedPartLoads(hCase, i, bHorizontal);
    else if (const TRELM_HANDLE hNode = ResultCase(i + 1, true, true))
      CCrossTensionResult().WriteToDocument(hNode, "QZ");
  });

  // An uplift or pull with no part to take it is not verified; it is never anchored by nothing.
  CString reason;
  if (!bPart && (bUplift || bPull))
  {
    bConstructive = false;
    m_Catalogue.m_Decisive.relTotal = kNotVerified;
    if (m_strRunKind.IsEmpty())
      reason = "es ist keine Ankerart gewählt";
    else if (m_strRunSeries.IsEmpty())
      reason.Format("für die Ankerart %s ist keine Reihe gewählt", m_strRunKind.GetString());
    else if (FixedSelection)
      reason.Format("der Typ %s ist in der Reihe %s für diese Bauteile nicht vorhanden", type.GetString(),
                    m_strRunSeries.GetString());
    else
      reason.Format("die Reihe %s enthält keinen Typ für diese Bauteile", m_strRunSeries.GetString());
  }
  double dResult = 0.0;
  WriteProductResults(dResult, bConstructive, bUplift, bPull);
  WriteReason(reason);
  if (bInclined && !bConstructive)
  {
    double t = 0, A = 0;
    m_Catalogue.GetPlateDimensions(t, A);
    const int nAnz = m_hAnkerResult ? TRELM_GetInt(m_hAnkerResult, "Anz1") : 0;
    if (!WriteLoadCaseResults(nAnz * t / 10.0))
      dResult = std::max(dResult, kNotVerified);
  }
  return dResult;
}

double CVerankerung::DesignScrews()
{
  const double alpha = m_Rafter.WinkR;
  const double s = std::sin(alpha), c = std::cos(alpha);
  m_strRunKind = m_Anker.Art;
  if (m_Screws.m_arrSizes.GetSize() == 0)
    m_Screws.FillSizeList(true, true);
  const int nSizes = static_cast<int>(m_Screws.m_arrSizes.GetSize());
  bool bUplift = false, bPull = false, bConstructive = true;
  bool bNoResistance = false;
  if (nSizes > 0)
  {
    const int nFrom = FixedSelection ? std::clamp(m_Screws.Durchm, 0, nSizes - 1) : 0;
    const int nTo = FixedSelection ? nFrom : nSizes - 1;
    for (int nSize = nFrom; nSize <= nTo; ++nSize)
    {
      m_CrossTension.Reset();
      m_Catalogue.ClearResults();
      m_Catalogue.SetMaxCount(m_Anker.max);
      m_Screws.Durchm = nSize;
      bUplift = bPull = false;
      bConstructive = true;
      bNoResistance = false;
      ForEachLoadCase(true, [&](int, TRELM_HANDLE, double V, double H, int nKled) {
        const double k1 = m_Base.GetKmodOverGammaM(nKled, m_Rafter.Mat, FALSE);
        const double k2 = m_Base.GetKmodOverGammaM(nKled, m_Purlin.Mat, FALSE);
        double F1 = 0.0, F2 = 0.0;
        if (V < 0 && H >= 0)
        {
          F1 = s * V, F2 = c * V;
          bUplift = true;
        }
        else if (V >= 0 && H < 0)
        {
          F1 = c * H, F2 = s * H;
          bPull = true;
        }
        else if (V < 0 && H < 0)
        {
          F1 = std::fabs(s * V - c * H), F2 = s * H + c * V;
          bUplift = bPull = true;
        }
        if (F1 != 0.0 || F2 != 0.0)
          bConstructive = false;
        double dFirst = 0.0;
        const double R1 = m_Screws.CalcAllowedForce(1.3 * k1, 1.3 * k2, dFirst);
        const double R2 = m_Screws.CalcRaxd(1.3 * k2, dFirst);
        // A force against a resistance of zero is a failure, never a pass.
        if ((std::fabs(F1) > 0.0 && R1 <= 0.0) || (std::fabs(F2) > 0.0 && R2 <= 0.0))
          bNoResistance = true;
        m_Catalogue.ComputePartUtilisation(F1, F2, R1, R2);
      });
      const CFormedPart::FormedPartResults& r = m_Catalogue.m_Decisive;
      if (!bNoResistance && r.rel[0] < 1.0 && r.rel[1] < 1.0 && r.relTotal < 1.0)
        break;
    }
  }
  else
    // No screw fits the members: the flags still come from the loads, and a load that needs the
    // anchor fails.
    FindUpliftAndPull(true, bUplift, bPull);
  if (nSizes == 0 && (bUplift || bPull))
  {
    bConstructive = false;
    bNoResistance = true;
  }
  if (bNoResistance)
    m_Catalogue.m_Decisive.relTotal = kNotVerified;

  double dResult = 0.0;
  WriteProductResults(dResult, bConstructive, bUplift, bPull);
  WriteReason(nSizes == 0 && bNoResistance ? "keine Schraube passt zu den Abmessungen von Sparren und Pfette" : "");
  if (!bConstructive)
  {
    const int nAnz = m_hAnkerResult ? TRELM_GetInt(m_hAnkerResult, "Anz1") : 0;
    if (!WriteLoadCaseResults(nAnz * 2.0 * m_Screws.GetFastenerRadius()))
      dResult = std::max(dResult, kNotVerified);
  }
  return dResult;
}

// ---------------------------------------------------------------------------------------------
// splitting at the formed part

void CVerankerung::ReadFormedPartLoads(TRELM_HANDLE hCase, int nCase, bool bHorizontal)
{
  CCrossTensionResult r;
  double V = 0, H = 0;
  int nKled = 0;
  ReadCaseLoads(hCase, true, V, H, nKled);
  const bool bSlot = nKled >= 0 && nKled <= 5;
  const double alpha = m_Rafter.WinkR;
  const bool bInclined = m_Catalogue.HasPencilFlag();
  double spread = 0.0;

  if (bInclined)
  {
    r.kein_H = r.kein_N = 1;
    r.R90d_H = r.R90d_N = r.rel_R90d_H = r.rel_R90d_N = 0.0;
  }
  else
  {
    // purlin
    const bool bHalve = m_nPosition == 1 || m_nPosition == 2 || m_nPosition == 7 || m_nPosition == 8;
    double R = m_Catalogue.GetSplittingCapacity(true, 0.0, bHalve);
    r.R90d_H = R;
    if (R == -1.0 || m_Purlin.Kat == 1)
    {
      r.R90d_H = r.rel_R90d_H = 0.0;
      r.kein_H = 1;
    }
    else
    {
      const double F = std::fabs(std::min(0.0, bHorizontal ? H : V));
      // a capacity that could not be computed is a check only where a force acts across the grain
      r.kein_H = R == 0.0 && F == 0.0 ? 1 : 0;
      r.Ft90d_H = F;
      r.rel_R90d_H = SplittingUtilisation(F, R);
      if (bSlot)
      {
        r.Ft90d_H_V[nKled] = 0.0;
        // the purlin's own loaded edge distance over the depth its splitting is checked across
        const double hp = m_Catalogue.GetSelection().bLoadVertical ? m_Purlin.h.GetValue() : m_Purlin.b.GetValue();
        if (r.rel_R90d_H > 1.0 && hp > 0.0)
        {
          const double e = m_Catalogue.GetLoadedEdgeDistance(true, 0.0, spread);
          const double a = e / hp;
          r.Ft90d_H_V[nKled] = (1.0 - 3.0 * a * a + 2.0 * a * a * a) * F;
        }
      }
    }
    // rafter
    R = m_Catalogue.GetSplittingCapacity(false, NotchDepth, false);
    r.R90d_N = R;
    if (R == -1.0 || m_Rafter.Kat == 1)
    {
      r.R90d_N = r.rel_R90d_N = 0.0;
      r.kein_N = 1;
    }
    else
    {
      const double F = std::sin(alpha) * std::fabs(std::min(0.0, H)) + std::cos(alpha) * std::fabs(std::min(0.0, V));
      r.kein_N = R == 0.0 && F == 0.0 ? 1 : 0;
      r.Ft90d_N = F;
      r.rel_R90d_N = SplittingUtilisation(F, R);
      if (bSlot)
      {
        r.Ft90d_N_V[nKled] = 0.0;
        const double hr = m_Rafter.h.GetValue();
        if (r.rel_R90d_N > 1.0 && hr > 0.0)
        {
          const double e = m_Catalogue.GetLoadedEdgeDistance(false, NotchDepth, spread);
          const double a = std::cos(alpha) * e / hr;
          r.Ft90d_N_V[nKled] = (1.0 - 3.0 * a * a + 2.0 * a * a * a) * F;
        }
      }
    }
    // the envelope over the load cases
    // (of equal utilisations, two checks not verified, the larger force governs)
    CCrossTensionResult& m = m_CrossTension;
    if (r.rel_R90d_H > m.rel_R90d_H || (r.rel_R90d_H == m.rel_R90d_H && r.Ft90d_H > m.Ft90d_H && r.kein_H == 0))
    {
      m.rel_R90d_H = r.rel_R90d_H;
      m.Ft90d_H = r.Ft90d_H;
      m.R90d_H = r.R90d_H;
      m.kein_H = r.kein_H;
    }
    if (r.rel_R90d_N > m.rel_R90d_N || (r.rel_R90d_N == m.rel_R90d_N && r.Ft90d_N > m.Ft90d_N && r.kein_N == 0))
    {
      m.rel_R90d_N = r.rel_R90d_N;
      m.Ft90d_N = r.Ft90d_N;
      m.R90d_N = r.R90d_N;
      m.kein_N = r.kein_N;
    }
    if (bSlot && r.Ft90d_H_V[nKled] > m.Ft90d_H_V[nKled])
    {
      m.Ft90d_H_V[nKled] = r.Ft90d_H_V[nKled];
      m.kein_H = r.kein_H;
    }
    if (bSlot && r.Ft90d_N_V[nKled] > m.Ft90d_N_V[nKled])
    {
      m.Ft90d_N_V[nKled] = r.Ft90d_N_V[nKled];
      m.kein_N = r.kein_N;
    }
  }
  // load case nCase (from 0) under its own node "LF_<nCase + 1>" ("LF_0" holds the governing
  // values), a ridge anchorage's under its side
  if (const TRELM_HANDLE hNode = ResultCase(nCase + 1, true, true))
    r.WriteToDocument(hNode, "QZ");
}

// ---------------------------------------------------------------------------------------------
// result block

void CVerankerung::WriteProductResults(double& dResult, bool bConstructive, bool bUplift, bool bHorizontal)
{
  const TRELM_HANDLE hFirst = ResultCase(0, true, false);
  if (hFirst)
    m_CrossTension.WriteToDocument(hFirst, "QZ");
  dResult = std::max({dResult, m_CrossTension.rel_R90d_H, m_CrossTension.rel_R90d_N});

  const CFormedPart::FormedPartSelection& sel = m_Catalogue.GetSelection();
  const CFormedPart::FormedPartResults& res = m_Catalogue.m_Decisive;
  const TRELM_HANDLE h = m_hAnkerResult;
  const bool bScrew = IsScrew();
  CString screwType, screwSize;
  if (bScrew)
  {
    const CVerbind& g = m_Screws;
    if (g.Art >= 0 && g.Art < g.m_arrTypes.GetSize())
      screwType = g.m_arrTypes[g.Art];
    if (g.Durchm >= 0 && g.Durchm < g.m_arrSizes.GetSize())
      screwSize = g.m_arrSizes[g.Durchm];
  }
  for (int i = 0; i < CAnkerDaten::kDirections; ++i)
    dResult = std::max(dResult, res.rel[i]);
  dResult = std::max(dResult, res.relTotal);
  if (h)
  {
    if (bScrew)
    {
      TRELM_SetString(h, "Herst", screwType);
      TRELM_SetString(h, "VM", "");
    }
    else
    {
      TRELM_SetString(h, "Herst", sel.strProducer);
      TRELM_SetString(h, "VM1", res.strType1);
      TRELM_SetString(h, "VM2", res.strType2);
    }
    TRELM_SetInt(h, "Anz1", sel.nF1);
    TRELM_SetInt(h, "Anz2", sel.nF2);
    TRELM_SetString(h, "Art", bScrew ? m_Anker.Art : m_strRunKind);
    TRELM_SetString(h, "Reihe", bScrew ? screwType : m_strRunSeries);
    TRELM_SetString(h, "Typ", bScrew ? screwSize : m_Catalogue.GetTypeName());
    for (int i = 0; i < CAnkerDaten::kDirections; ++i)
    {
      TRELM_SetDouble(h, Indexed("Fd%i", i), res.force[i]);
      TRELM_SetDouble(h, Indexed("Rd%i", i), res.fd[i]);
      TRELM_SetDouble(h, Indexed("Rk%i", i), res.fc[i]);
      TRELM_SetDouble(h, Indexed("KLED%i", i), res.kled[i]);
      TRELM_SetDouble(h, Indexed("rRd%i", i), res.rel[i]);
      TRELM_SetString(h, Indexed("DirName%i", i), res.names[i]);
    }
    TRELM_SetInt(h, "KLED_Rdv", res.kledDecisive);
    TRELM_SetDouble(h, "rRdv", res.relTotal);
    TRELM_SetInt(h, "konst", bConstructive ? 1 : 0);
  }
  WriteResults(bUplift, bHorizontal);
}

void CVerankerung::WriteReason(const CString& strReason)
{
  // why no anchor could be designed, for the report to say once in place of the part's table
  if (!m_hAnkerResult)
    return;
  if (strReason.IsEmpty())
    TRELM_DeleteAttr(m_hAnkerResult, "Grund");
  else
    TRELM_SetString(m_hAnkerResult, "Grund", strReason);
}

void CVerankerung::WriteResults(bool bUplift, bool bHorizontal)
{
  // the governing node "LF_0" and each load case's "LF_1" … "LF_<count>"
  for (int i = 0; i <= m_nLoadCases; ++i)
  {
    const TRELM_HANDLE h = ResultCase(i, true, false);
    if (!h)
      continue;
    TRELM_SetInt(h, "v11", bUplift ? 1 : 0);
    TRELM_SetInt(h, "v12", bHorizontal ? 1 : 0);
  }
}

void CVerankerung::ReadLoads()
{
  bool bUplift = false, bPull = false;
  FindUpliftAndPull(false, bUplift, bPull);
  WriteResults(bUplift, bPull);
}

bool CVerankerung::WriteLoadCaseResults(double dWidth)
{
  // The anchor's holes weaken the rafter's section of width b by w: stresses rise by b / (b - w).
  const double b = m_Rafter.b.GetValue();
  if (!(b > 0.0) || !(dWidth < b) || !std::isfinite(dWidth))
  {
    m_bWidthError = true;
    return false;
  }
  const double factor = b / (b - dWidth);
  // The nodes of the governing values (0) and of every load case (1 … count).
  for (int i = 0; i <= m_nLoadCases; ++i)
  {
    if (!TRELM_FindFirstChild(m_hResults, Indexed("LF_%ld", i)))
      continue;
    const TRELM_HANDLE h = ResultCase(i, false, true);
    if (!h)
      continue;
    for (const char* key : {"v40", "v41", "v42"})
      if (TRELM_DoesAttributeExist(h, key))
        TRELM_SetDouble(h, key, TRELM_GetDouble(h, key) / factor);
    for (const char* key : {"v44", "v45", "v46", "v47"})
      if (TRELM_DoesAttributeExist(h, key))
        TRELM_SetDouble(h, key, TRELM_GetDouble(h, key) * factor);
  }
  return true;
}
