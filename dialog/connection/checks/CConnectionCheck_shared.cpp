// CConnectionCheck: the checks that several connection types share: the governing minimum
// distances over the load cases, the edges beside a slotted-in plate, the approval of product screws.
#include "CConnectionCheck.h"

#include "document_numbers.h"

#include <sarnik.h>

#include <algorithm>
#include <cmath>

namespace {

// Works on one fastener group and the input tree to answer questions that several connection types
// ask. The governing distances come from handing each loaded case to the group, keeping the
// largest value of each distance and then restoring the group's own forces. The slotted-plate rows
// read the edge distance left in the group, so it must be up to date before they are asked for.
// The screw approval only returns bit flags; turning them into messages is a separate step.
constexpr double kHalfPi = 1.5707963267948966;

// The material kinds each product screw is admitted for.
const char* const kFischerKinds[] = {"NH", "BS", "FSH", "SH", "SH1", "SP4", "SP5", "SP6", "SP7", "O3", "O4",
                                     "FHL", "FH1", "FH2", "ZS", "XF"};
// Unlike the Fischer list this one has LH and O2 but lacks XF; the Spax list has all three.
const char* const kWuerthKinds[] = {"NH", "LH", "BS", "FSH", "SH", "SH1", "SP4", "SP5", "SP6", "SP7", "O2",
                                    "O3", "O4", "FHL", "FH1", "FH2", "ZS"};
const char* const kSpaxKinds[] = {"NH",  "LH",  "BS", "FSH", "SH",  "SH1", "SP4", "SP5", "SP6",
                                  "SP7", "O2",  "O3", "O4",  "FHL", "FH1", "FH2", "ZS",  "XF"};

enum class Maker { Fischer, Wuerth, Spax };

// The kinds pointer refers to one of the static lists above and owns nothing. The lists have no
// end marker, so nKinds must be their true length.
struct ProductScrew
{
  const char* name;
  Maker maker;
  const char* const* kinds;
  int nKinds;
};

// Takes the length from the array's type, so a list can grow without a number to adjust; a plain
// pointer does not compile here.
template <std::size_t N>
constexpr int Count(const char* const (&)[N])
{
  return static_cast<int>(N);
}

// The names are compared exactly with the group's type texts. A screw whose text differs in a
// single character counts as a general one and gets no approval test.
const ProductScrew kProductScrews[] = {
    {"Fischer FPF-ZT ZPF", Maker::Fischer, kFischerKinds, Count(kFischerKinds)},
    {"Würth ASSY plus VG Senkk.", Maker::Wuerth, kWuerthKinds, Count(kWuerthKinds)},
    {"Würth ASSY plus VG Zyl.k.", Maker::Wuerth, kWuerthKinds, Count(kWuerthKinds)},
    {"Spax T-Star+ Vollg. Senkk.", Maker::Spax, kSpaxKinds, Count(kSpaxKinds)},
    {"Spax T-Star+ Vollg. Tellerk.", Maker::Spax, kSpaxKinds, Count(kSpaxKinds)},
    {"Spax T-Star+ Vollg. Zyl.k.", Maker::Spax, kSpaxKinds, Count(kSpaxKinds)}};

// Case is ignored, so a material kind "lh" is found as "LH".
bool Admitted(const ProductScrew& screw, const CString& strKind)
{
  for (int i = 0; i < screw.nKinds; ++i)
    if (strKind.CompareNoCase(screw.kinds[i]) == 0)
      return true;
  return false;
}

}  // namespace

TRELM_HANDLE CConnectionCheck::LoadCase(int i) const
{
  CString strName;
  strName.Format("lasten_%ld", static_cast<long>(i));
  return TRELM_FindFirstChild(m_hData, strName);
}

// A faulty count is reported only if a list is given, but the usable bound is returned either way,
// so callers can loop over it.
int CConnectionCheck::LoadCaseCount(CPlausiMessageList* pMessages, LPCTSTR pszCount)
{
  const CString text = LoadCaseCountError(m_hData, pszCount);
  if (!text.IsEmpty() && pMessages)
  {
    CPlausiMessages m;
    m.Set(1, text, 3, 0, 0, 0);
    pMessages->Add(m);
  }
  return LoadCaseBound(m_hData, pszCount);
}

// Both scans share one limit of 20 messages: 15 from the input leave 5 for the data element.
std::vector<CString> CConnectionCheck::ImpossibleNumbers(TRELM_HANDLE hInput, TRELM_HANDLE hData)
{
  constexpr int kMostMessages = 20;
  const auto tr = [](LPCTSTR text) {
    return CString(SARNIK_Translate("Ostrel Eingabe", "statik_i_tirskholz", "FAMILYBASE", text));
  };
  std::vector<CString> messages = ImpossibleInputNumbers(hInput, ElementPath(hInput), kMostMessages, tr);
  // The data element once, where it is not below the input.
  bool bInside = false;
  // Climbs from the data element to the root; meeting the input on the way means that its numbers
  // were already scanned.
  for (TRELM_HANDLE h = hData; h && !bInside; h = TRELM_GetParentElement(h))
    bInside = h == hInput;
  if (hData && !bInside)
    for (const CString& text : ImpossibleInputNumbers(hData, ElementPath(hData),
                                                      kMostMessages - static_cast<int>(messages.size()), tr))
      messages.push_back(text);
  return messages;
}

// Leaves its result in the group's four minimum distances. The walk over the cases ends with
// member angles of 0, while the early exits keep the angles the group had.
void CConnectionCheck::SetGoverningMinimumDistances(int nGroup)
{
  if (nGroup < 0 || nGroup >= 5)
    return;
  CVerbind& g = m_Groups[nGroup];
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  const bool bMoment = TRELM_GetInt(hAnschluss, "Nachweis") != 0;
  const double dLever = TRELM_GetDouble(hAnschluss, "Abstand");   // cm
  const int nCases = LoadCaseBound(m_hData);

  bool bTwoGroups = false;
  const bool bSplicePlates = m_strModuleName == "H4";
  if (m_strModuleName == "H2")
  {
    if (TRELM_GetInt(hAnschluss, "Schnitt") > 19)
    {
      g.m_dAlphaMax1 = g.m_dAlphaMin1 = g.m_dAlphaMax2 = g.m_dAlphaMin2 = 0.0;
      g.UpdateMinimumDistances(8);
      return;
    }
    bTwoGroups = TRELM_GetInt(hAnschluss, "Gruppen") != 0;
  }
  else if (bSplicePlates)
  {
    int nArt = TRELM_GetInt(hAnschluss, "Art");
    // Values from 10 up behave like those 10 lower: 12 becomes 2, one group, and 11 becomes 1, two
    // groups.
    if (nArt >= 10)
      nArt -= 10;
    bTwoGroups = nArt != 0 && nArt != 2;
  }
  else if (m_strModuleName == "H5")
  {
    CString strArt = TRELM_GetString(hAnschluss, "Art");
    if (strArt.IsEmpty())
      strArt = "Biegesteifer Anschluss";
    bTwoGroups = strArt != "Gelenkiger Anschluss";
  }
  else
    return;

  // Without loads the distances of the most demanding force-to-grain angles govern.
  const auto noLoad = [&g] {
    g.m_dAlphaMax1 = g.m_dAlphaMax2 = kHalfPi;
    g.m_dAlphaMin1 = g.m_dAlphaMin2 = 0.0;
    g.UpdateMinimumDistances(8);
  };
  // Two groups share the moment over their lever arm; without one (0 or less) there is no force
  // to share, and the no-load distances govern.
  if (nCases == 0 || (bTwoGroups && dLever <= 0.0))
  {
    noLoad();
    return;
  }

  for (CDouble* p : {&g.min_aup, &g.min_aus, &g.min_arp, &g.min_ars})
    p->SetValue(0.0);
  // SetInternalForces overwrites the group's forces for each case, so they are kept here and put
  // back at the end.
  const CDouble fx(g.m_Fx), fy(g.m_Fy), m(g.m_M);
  double maxAup = 0.0, maxArp = 0.0, maxAus = 0.0, maxArs = 0.0;
  for (int i = 0; i < nCases; ++i)
  {
    const TRELM_HANDLE hCase = LoadCase(i);
    if (!hCase)
      continue;
    const double N = TRELM_GetDouble(hCase, "Nb"), Q = TRELM_GetDouble(hCase, "Qz"), M = TRELM_GetDouble(hCase, "My");
    if (N == 0.0 && Q == 0.0 && M == 0.0)
      continue;
    if (!bTwoGroups)
    {
      if (!bSplicePlates)
        g.SetMemberAngles(0.0, 0.0, true);
      g.SetInternalForces(CDouble(N), CDouble(Q), CDouble(bMoment ? M : 0.0));
    }
    else
    {
      g.SetMemberAngles(0.0, 0.0, true);
      // The moment is already contained in the second force, hence 0 for the third. With N = 10, Q
      // = 5, M = 2 and a lever of 40 cm the group gets 6 and 2 * 100 / 40 + 0.6 * 5 = 8.
      g.SetInternalForces(CDouble(0.6 * N), CDouble(ForceFromMomentAndShear(Q, M, dLever)), CDouble(0.0));
    }
    g.UpdateMinimumDistances(8);
    // Each distance has its own maximum, so the four may come from different cases.
    maxAup = std::max(maxAup, g.min_aup.GetValue());
    maxArp = std::max(maxArp, g.min_arp.GetValue());
    maxAus = std::max(maxAus, g.min_aus.GetValue());
    maxArs = std::max(maxArs, g.min_ars.GetValue());
  }
  // All four are still 0 when each case was missing or without load.
  if (maxAup == 0.0 && maxArp == 0.0 && maxAus == 0.0 && maxArs == 0.0)
    noLoad();
  else
  {
    g.min_aup.SetValue(maxAup);
    g.min_aus.SetValue(maxAus);
    g.min_arp.SetValue(maxArp);
    g.min_ars.SetValue(maxArs);
  }
  g.SetMemberAngles(0.0, 0.0, true);
  g.m_Fx.Assign(fx);
  g.m_Fy.Assign(fy);
  g.m_M.Assign(m);
}

// Returns the number of rows and sets e1 and e2, the gaps in cm between plate and member edges. A
// 160 mm plate in a 20 cm member leaves 4 cm: 2 and 2 if centred, otherwise all on one side.
int CConnectionCheck::GetSlottedPlateEdges(int nGroup, double& e1, double& e2)
{
  e1 = e2 = 0.0;
  if (nGroup < 0 || nGroup >= 5)
    return 0;
  CVerbind& g = m_Groups[nGroup];
  const int nMittig = TRELM_GetInt(TRELM_FindFirstChild(m_hInput, "anschluss"), "Mittig");
  const double hp = TRELM_GetDouble(TRELM_FindFirstChild(m_hInput, "blech"), "h") / 10.0;   // mm to cm
  const double H = m_Members[0].h.GetValue();
  if (nMittig == 0)
    e1 = e2 = (H - hp) / 2.0;
  else if (nMittig == 1)
    e2 = H - hp;
  else
    e1 = H - hp;
  // A fastener keeps 1.2 d from the edge of the plate.
  const double s = 1.2 * 2.0 * g.GetFastenerRadius();
  const double ars = g.min_ars.GetValue();
  // The tighter side governs and is doubled, as rows lie evenly about the member's middle. With e2
  // = 4, s = 1.44 and H = 20 that is 2 * (10 - 5.44) = 9.12 cm, or 3 rows at 4 cm spacing.
  const double room = 2.0 * std::min(H / 2.0 - std::max(s + e2, ars), H / 2.0 - std::max(s + e1, ars));
  return RowsThatFit(room, g.aus.GetValue());
}

// Each flag is added at most once, so the sum can be read as bits. 0 means either no objection or
// no product screw.
int CConnectionCheck::CheckScrewApproval(int nFirst, int nSecond, int nGroup)
{
  if (nGroup < 0 || nGroup >= 5 || nFirst < 0 || nFirst >= 5 || nSecond < 0 || nSecond >= 5)
    return 0;
  CVerbind& g = m_Groups[nGroup];
  // A type index outside the list (a damaged document) selects no product screw.
  if (g.Art < 0 || g.Art >= g.m_arrTypes.GetSize())
    return 0;
  const CString strType = g.m_arrTypes[g.Art];
  const ProductScrew* pScrew = nullptr;
  for (const ProductScrew& p : kProductScrews)
    if (strType == p.name)
      pScrew = &p;
  if (!pScrew)
    return 0;

  const CBauteil& a = m_Members[nFirst];
  const CBauteil& b = m_Members[nSecond];
  int nFlags = m_nFeuchte == 2 ? 1 : 0;
  if (!Admitted(*pScrew, a.Art) || !Admitted(*pScrew, b.Art))
    nFlags += 2;
  if (g.CountActiveFasteners() < 2)
    nFlags += 4;
  const bool bHardwood = IsHardwood(a.Art) || IsHardwood(b.Art);
  if (pScrew->maker == Maker::Spax && bHardwood)
  {
    // Exactly 590 passes. Once either member is hardwood, the density of both is tested.
    if (a.rho > 590.0 || b.rho > 590.0)
      nFlags += 8;
    if (g.bohr == 0)
      nFlags += 16;
  }
  if (pScrew->maker == Maker::Wuerth)
  {
    const auto strong = [](const CString& strMat) { return strMat == "NH C45" || strMat == "NH C50"; };
    if (strong(a.Mat) || strong(b.Mat))
      nFlags += 32;
    if (bHardwood && g.bohr == 0)
      nFlags += 16;
  }
  return nFlags;
}
