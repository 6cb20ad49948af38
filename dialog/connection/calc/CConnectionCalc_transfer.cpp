// CConnectionCalc: the transfer of members, fasteners and loads into a design session, the steel
// strengths of a grade, the support materials and the result block of a formed-part selection.
#include "CConnectionCalc.h"

#include "CMateHandler.h"
#include "CVerankerung.h"
#include "toolbox_geometry.h"

#include <haskel.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

double Num(const CString& s)
{
  return std::atof(s);
}

CString Indexed(LPCTSTR pszPattern, long n)
{
  CString s;
  s.Format(pszPattern, n);
  return s;
}

// The size text of a group's selection, empty outside its list.
CString SizeText(const CVerbind& g)
{
  return g.Durchm >= 0 && g.Durchm < g.m_arrSizes.GetSize() ? g.m_arrSizes[g.Durchm] : CString();
}

CString TypeText(const CVerbind& g)
{
  return g.Art >= 0 && g.Art < g.m_arrTypes.GetSize() ? g.m_arrTypes[g.Art] : CString();
}

// A special dowel's catalogue name: its type text and the size without " mm".
CString DowelName(const CVerbind& g, const CString& size)
{
  return TypeText(g) + size.Left(std::max(0, size.GetLength() - 3));
}

CMateObj Dowel(LPCTSTR pszNorm, const CString& name)
{
  return GetMateHandler().GetMaterial("Verbindungsmittel", "Duebel", pszNorm, name);
}

// The bolt hole of a connector: the special dowel's "dA" ("dA_z" under DIN 1052:1988), else 0.
void LoadConnectorHole(CVerbind& g, int nNorm, const CMateObj& dowel)
{
  g.m_dBoltHole = g.IsSpecialDowel() ? Num(dowel.GetProperty(nNorm == 0 ? "dA_z" : "dA")) : 0.0;
}

// What a fastener passes: 0 a, 1 b, 2 c (cm) with the two diameters (mm).
struct FastenerValues
{
  double a = 0.0, b = 0.0, c = 0.0;
  double d1 = 0.0, d2 = 0.0;
};

FastenerValues ValuesOf(CVerbind& g, int nNorm, const CMateObj& dowel)
{
  FastenerValues v;
  const double d = g.GetFastenerRadius() * 20.0;
  v.d1 = d;
  CMateHandler& h = GetMateHandler();
  const CString size = SizeText(g);
  if (g.IsSpecialDowel())
  {
    v.d1 = Num(dowel.GetProperty("dc")) * 10.0;
    v.d2 = d;
    v.a = Num(dowel.GetProperty(nNorm == 0 ? "hd" : "he")) * 10.0;
    if (nNorm == 0)
      v.b = Num(dowel.GetProperty("d_Bl"));
    else if (nNorm == 3)
      v.b = Num(dowel.GetProperty("db").Mid(1));
    else
      v.b = Num(dowel.GetProperty("d3"));
  }
  else if (g.IsNail())
    v.c = Num(h.GetMaterial("Verbindungsmittel", "Nagel", g.m_strNailNorm, size).GetProperty("ln")) / 10.0;
  else if (g.IsStaple())
    v.c = Num(h.GetMaterial("Verbindungsmittel", "Klammern DIN 18182", "DIN 1052 Neu", size).GetProperty("ln")) / 10.0;
  else if (g.IsProductScrew())
  {
    const CMateObj screw = h.GetMaterial("Verbindungsmittel", "Schrauben", TypeText(g), size);
    v.c = Num(screw.GetProperty("ls")) / 10.0;
    v.b = Num(screw.GetProperty("dh")) / 10.0;
  }
  return v;
}

// The fire and spacing values of a special dowel: DIN 1052:1988 five (the permissible loads at
// 30, 60 and 90 minutes and two minimum areas in mm²), SIA 265 four minimum areas; the count.
int DowelValues(int nNorm, const CMateObj& dowel, double values[5])
{
  if (nNorm == 0)
  {
    values[0] = Num(dowel.GetProperty("zul.N1_30"));
    values[1] = Num(dowel.GetProperty("zul.N1_60"));
    values[2] = Num(dowel.GetProperty("zul.N1_90"));
    values[3] = Num(dowel.GetProperty("minA_30")) * 10.0;
    values[4] = Num(dowel.GetProperty("minA_90")) * 10.0;
    return 5;
  }
  if (nNorm == 3)
  {
    int i = 0;
    for (LPCTSTR key : {"minA_30_S", "minA_30_M", "minA_90_S", "minA_90_M"})
      values[i++] = Num(dowel.GetProperty(key)) * 10.0;
    return 4;
  }
  return 0;
}

}  // namespace

// The session calls without a group index address group 0: they carry group 0 only (another
// group's values would overwrite group 0's), and none for the connections of several groups
// (splice plates, slotted-in plates), which address each group by its index.
bool CConnectionCalc::PlainForms(int nGroup) const
{
  return nGroup == 0 && m_strModuleName != "H4" && m_strModuleName != "H5";
}

// ---- members

void CConnectionCalc::TransferMember(int nSession, int nMember, int nLibMember)
{
  if (nMember < 0 || nMember >= 5)
    return;
  const CBauteil& m = m_Members[nMember];
  HASKEL_SetBeam(nSession, nLibMember, m.b.GetValue(), m.h.GetValue(), m.Art, DegToRad(m.WinkG.GetValue()));
  const bool bSteel = m.Art == "Stahl";
  const double values[12] = {m.ZulBieg, m.ZulZugP,   m.ZulZugS, m.ZulDruckP, m.ZulDruckS,          m.ZulSchub,
                             m.EModul.GetValue(), m.rho, m.ZulScher, bSteel ? m.ZulBieg : 0.0, 1.0, GetGammaM(m.Mat)};
  for (int i = 0; i < 12; ++i)
    HASKEL_SetBeamSSD(nSession, nLibMember, i, values[i]);
}

void CConnectionCalc::SetDowelValues(int nSession, int nMember, int nGroup, int nLibMember, BYTE bSizeFixed)
{
  if (nMember < 0 || nMember >= 5 || nGroup < 0 || nGroup >= 5)
    return;
  if (m_nNorm == 0)
  {
    const CBauteil& m = m_Members[nMember];
    const double values[6] = {m.LE, m.LZS, m.LZM, m.BE, m.BZS, m.BZM};
    for (int i = 0; i < 6; ++i)
      HASKEL_SetBeam1988(nSession, nLibMember, i, values[i]);
  }
  CVerbind& g = m_Groups[nGroup];
  if ((m_nNorm != 0 && m_nNorm != 3) || !g.IsSpecialDowel() || !bSizeFixed)
    return;
  double values[5] = {};
  const int n = DowelValues(m_nNorm, Dowel(m_strMatNorm, DowelName(g, SizeText(g))), values);
  const bool bPlain = PlainForms(nGroup);
  for (int i = 0; i < n; ++i)
  {
    if (bPlain)
      (m_nNorm == 0 ? HASKEL_SetDowel1988 : HASKEL_SetDowelSIA)(nSession, i, values[i]);
    (m_nNorm == 0 ? HASKEL_SetDowel1988WithIndex : HASKEL_SetDowelSIAWithIndex)(nSession, nGroup, i, values[i]);
  }
}

// ---- fastener groups

void CConnectionCalc::SetFastenerDesign(int nSession, int nGroup, int nLibGroup, bool bKeepAcross)
{
  if (nGroup < 0 || nGroup >= 5)
    return;
  CVerbind& g = m_Groups[nGroup];
  const int nLib = nLibGroup < 0 ? nGroup : nLibGroup;
  const bool bPlain = nLib == 0 && PlainForms(nGroup);
  const int nTask = nGroup == 1 ? m_nDesignTask2 : m_nDesignTask1;
  const bool bCandidates = !m_bCheckMode && nTask == 2;
  int nGrade = 0;
  g.GetSteelTensileStrength(nGrade);
  const int nType = g.GetConnectorTypeIndex();

  const auto group = [&](double d1, int nAlong, int nAcross, double d2) {
    if (bPlain)
      HASKEL_SetGroup(nSession, nType, d1, nAlong, nAcross, d2, nGrade);
    HASKEL_SetGroupWithIndex(nSession, nLib, nType, d1, nAlong, nAcross, d2, nGrade);
  };
  const auto distances = [&] {
    if (bPlain)
      HASKEL_SetFastenerDistances(nSession, g.aup.GetValue(), g.arp.GetValue(), g.aus.GetValue(), g.ars.GetValue(),
                                  g.min_abr.GetValue(), 8);
    HASKEL_SetFastenerDistancesWithIndex(nSession, nLib, g.aup.GetValue(), g.arp.GetValue(), g.aus.GetValue(),
                                         g.ars.GetValue());
  };
  const auto fastenerValues = [&](const FastenerValues& v) {
    return std::array<double, 5>{v.a, v.b, v.c, g.m_dBoltHole, g.lad.GetValue()};
  };
  const auto predrilled = [&] {
    if (bPlain)
      HASKEL_SetSpuded(nSession, g.bohr);
    HASKEL_SetSpudedWithIndex(nSession, nLib, g.bohr);
  };

  if (!bCandidates)
  {
    const CString size = SizeText(g);
    // The catalogue name of a selected special dowel: the size text itself unless it gives a
    // diameter in mm.
    const CMateObj dowel = Dowel(m_strMatNorm, size.Right(2) == "mm" ? DowelName(g, size) : size);
    const FastenerValues v = ValuesOf(g, m_nNorm, dowel);
    if (!m_bCheckMode && nTask == 1)
      group(v.d1, 1, bKeepAcross ? g.AnzS : 1, v.d2);
    else
      group(v.d1, g.AnzF, g.AnzS, v.d2);
    if (m_bCheckMode || nTask == 1)
      distances();
    LoadConnectorHole(g, m_nNorm, dowel);
    const std::array<double, 5> values = fastenerValues(v);
    for (int i = 0; i < 5; ++i)
    {
      if (bPlain)
        HASKEL_SetFastenerValues(nSession, i, values[i]);
      HASKEL_SetFastenerValuesWithIndex(nSession, nLib, i, values[i]);
    }
    predrilled();
    return;
  }

  // Every size and type of the group's fastener is a candidate; the session chooses.
  if (bPlain)
    HASKEL_ResetDiameterToDesign(nSession);
  HASKEL_ResetDiameterToDesignWithIndex(nSession, nLib);
  group(0.0, g.AnzF, g.AnzS, 0.0);
  distances();
  g.FillSizeList(true, false);
  const int nSavedSize = g.Durchm, nSavedType = g.dSB;
  for (int s = 0; s < g.m_arrSizes.GetSize(); ++s)
  {
    const CString size = g.m_arrSizes[s];
    const CMateObj dowel = Dowel(m_strMatNorm, DowelName(g, size));
    g.Durchm = s;
    g.ValidateSelection(true);
    for (int t = 0; t < g.m_arrSecuringBolts.GetSize(); ++t)
    {
      g.dSB = t;
      const FastenerValues v = ValuesOf(g, m_nNorm, dowel);
      LoadConnectorHole(g, m_nNorm, dowel);
      const std::array<double, 5> values = fastenerValues(v);
      int nCandidate = 0;
      if (bPlain)
      {
        HASKEL_AddDiameterToDesign(nSession, &nCandidate, v.d1, v.d2, size);
        for (int i = 0; i < 5; ++i)
          HASKEL_SetDiameterToDesignValues(nSession, nCandidate, i, values[i]);
      }
      HASKEL_AddDiameterToDesignWithIndex(nSession, nLib, &nCandidate, v.d1, v.d2, size);
      for (int i = 0; i < 5; ++i)
        HASKEL_SetDiameterToDesignValuesWithIndex(nSession, nLib, nCandidate, i, values[i]);
      if (!g.IsSpecialDowel())
        continue;
      double dowelValues[5] = {};
      const int n = DowelValues(m_nNorm, dowel, dowelValues);
      for (int i = 0; i < n; ++i)
      {
        if (bPlain)
          (m_nNorm == 0 ? HASKEL_SetDiameterToDesignValues1988
                        : HASKEL_SetDiameterToDesignValuesSIA)(nSession, nCandidate, i, dowelValues[i]);
        (m_nNorm == 0 ? HASKEL_SetDiameterToDesignValues1988WithIndex
                      : HASKEL_SetDiameterToDesignValuesSIAWithIndex)(nSession, nLib, nCandidate, i, dowelValues[i]);
      }
    }
  }
  // The group keeps the selection it came with.
  g.Durchm = nSavedSize;
  g.ValidateSelection(true);
  g.dSB = nSavedType < g.m_arrSecuringBolts.GetSize() ? nSavedType : 0;
  predrilled();
}

// ---- loads

int CConnectionCalc::TransferLoads(int nSession, TRELM_HANDLE hElement, BYTE bAbsoluteShear)
{
  HASKEL_DeleteAllLoads(nSession);
  const int nCases = LoadCaseBound(hElement);
  int nLast = 0;
  for (int i = 0; i < nCases; ++i)
  {
    const TRELM_HANDLE h = TRELM_FindFirstChild(hElement, Indexed("lasten_%ld", i));
    if (!h)
      continue;
    const double N = TRELM_GetDouble(h, m_bOwnProgram ? "Nb" : "N");
    double Q = TRELM_GetDouble(h, m_bOwnProgram ? "Qz" : "Q");
    const double M = TRELM_GetDouble(h, m_bOwnProgram ? "My" : "M");
    int nClass = TRELM_GetInt(h, m_bOwnProgram ? "HZ" : "kled");
    if (bAbsoluteShear)
      Q = std::fabs(Q);
    // Above 9 the classes are the load cases of DIN 1052:1988; the other codes take them as long.
    if (m_nNorm != 0 && nClass > 9)
      nClass = 1;
    const bool bForce = N != 0.0 || Q != 0.0 || M != 0.0;
    if (bForce)
      nLast = i + 1;
    // A last load case without force is left out; one before it keeps the numbering.
    if (!bForce && i == nCases - 1)
      continue;
    HASKEL_SetLoadcase2(nSession, N, Q, M, nClass);
  }
  return nLast;
}

// ---- steel grades and support materials

void CConnectionCalc::GetSteelStrengths(int nLoadClass, LPCTSTR pszGrade, double pResults[6])
{
  std::fill(pResults, pResults + 6, 0.0);
  const CString grade(pszGrade ? pszGrade : "");
  if (m_nNorm == 0)
  {
    // DIN 1052:1988 with DIN 18800 (1981): permissible stresses of St37 and St52, load case H
    // up to class 10, HZ above.
    const bool bSt37 = grade == "Stahl St37";
    static const double kH37[5] = {160, 160, 90, 210, 135}, kH52[5] = {240, 240, 135, 320, 170};
    static const double kHZ37[5] = {180, 180, 105, 240, 150}, kHZ52[5] = {270, 270, 155, 360, 190};
    const double* row = nLoadClass > 10 ? (bSt37 ? kHZ37 : kHZ52) : (bSt37 ? kH37 : kH52);
    pResults[0] = row[0];
    std::copy(row, row + 5, pResults + 1);
    return;
  }
  const char* const kNorms[] = {nullptr, "DIN 18800", "EC 3", "SIA 263:2003"};
  if (m_nNorm < 1 || m_nNorm > 3)
    return;
  const CMateObj steel = GetMateHandler().GetMaterial("Stahl", "Baustahl", kNorms[m_nNorm], grade);
  const double fyk = Num(steel.GetProperty("fyk"));
  const double fuk = Num(steel.GetProperty("fuk"));
  const double kRoot3 = std::sqrt(3.0);
  switch (m_nNorm)
  {
  case 1:
  {
    const double r[6] = {fyk / 1.1, fyk / 1.1, fyk / 1.1, fyk / (1.1 * kRoot3), fyk / 1.1,
                         (grade.Find("52") >= 0 || grade.Find("355") >= 0) ? 0.0 : fyk * 0.95 / 1.1};
    std::copy(r, r + 6, pResults);
    break;
  }
  case 2:
  {
    const double r[6] = {fyk / 1.1, fyk / 1.1, fyk / 1.25, fyk / (1.1 * kRoot3), fyk / 1.1, fyk * 0.95 / 1.1};
    std::copy(r, r + 6, pResults);
    break;
  }
  default:
  {
    const double r[6] = {fyk / 1.25, fyk / 1.25, fuk * 0.9 / 1.25, fyk / (1.25 * kRoot3), fyk / 1.25,
                         fyk * 0.95 / 1.1};
    std::copy(r, r + 6, pResults);
    break;
  }
  }
}

int CConnectionCalc::ListSupportMaterials(CStringArray& arrList)
{
  arrList.RemoveAll();
  CStringArray timber, boards;
  ListMaterialsByNorm("Holz", "Natur- u. Brettschichtholz", timber, "H7", TRUE);
  ListBoardMaterials(boards, TRUE);
  arrList.Append(timber);
  arrList.Append(boards);
  return static_cast<int>(arrList.GetSize());
}

// ---- the result block of a formed-part selection

void CAnkerDaten::WriteResultBlock(TRELM_HANDLE hParent, LPCTSTR pszName) const
{
  if (!hParent)
    return;
  TRELM_HANDLE h = TRELM_FindFirstChild(hParent, pszName);
  if (!h)
    h = TRELM_AddChildElement(hParent, pszName);
  TRELM_SetInt(h, "Anz1", Anz1);
  TRELM_SetInt(h, "Anz2", Anz2);
  TRELM_SetInt(h, "WithPartial", WithPartial ? 1 : 0);
  TRELM_SetInt(h, "Teil", Teil ? 1 : 0);
  TRELM_SetString(h, "Herst", Herst);
  TRELM_SetString(h, "Typ", Typ);
  TRELM_SetString(h, "VM", VM1);
  TRELM_SetString(h, "VM2", VM2);
  for (int i = 0; i < kDirections; ++i)
  {
    TRELM_SetDouble(h, Indexed("Fd%ld", i), Fd[i]);
    TRELM_SetDouble(h, Indexed("Rk%ld", i), Rk[i]);
    TRELM_SetDouble(h, Indexed("Rd%ld", i), Rd[i]);
    TRELM_SetDouble(h, Indexed("rRd%ld", i), rRd[i]);
    TRELM_SetString(h, Indexed("DN%ld", i), DirName[i]);
    TRELM_SetInt(h, Indexed("KLED%ld", i), KLED[i]);
  }
  TRELM_SetInt(h, "KLED_Rdv", KLED_Rdv);
  TRELM_SetDouble(h, "rRdv", rRdv);
  TRELM_SetInt(h, "konst", konst ? 1 : 0);
  TRELM_SetInt(h, "nurH", nurH);
}
