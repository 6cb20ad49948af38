// CConnectionContext: construction and the set-up of members and fastener groups.
#include "CConnectionContext.h"

#include "CMateHandler.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

// Turns the document elements of a connection into the members and fastener groups that the checks
// work on. SetupMember and SetupRoofRafter each fill one member and pass it to SetupMemberMaterial
// for its strength values; SetupJointPart then derives a group's sizes and materials from two such
// members. Each step reads what earlier ones left in the object, so the norm and the document
// handles come first, then the members, then SetGroupMembers and last SetupJointPart. The load
// case functions are static and depend only on the element passed in.
CConnectionContext::CConnectionContext()
{
  Reset();
}

CConnectionContext::~CConnectionContext() = default;

// Resets this class's own fields only: the norm, moisture class and other values of the base stay,
// and so does the text buffer m_szText.
void CConnectionContext::Reset()
{
  m_strProgName.Empty();
  m_strModuleName.Empty();
  m_bOwnProgram = m_bCheckMode = true;
  for (CBauteil& m : m_Members)
    m.Reset();
  for (CString(&keys)[3] : m_strSizeKeys)
    for (CString& key : keys)
      key.Empty();
  for (CVerbind& g : m_Groups)
    g.Reset();
  // The handles are only forgotten, not closed; the document stays open for whoever opened it.
  m_hInput = m_hData = m_hResult = 0;
  m_nDesignTask1 = m_nDesignTask2 = 0;
  // -2 lies outside the member range 0 to 4, so SetupJointPart finds no member on either side
  // until SetGroupMembers has run.
  m_nFirstMember[0] = m_nFirstMember[1] = m_nSecondMember[0] = m_nSecondMember[1] = -2;
  m_pConversionEnd = nullptr;
}

void CConnectionContext::SetupMember(TRELM_HANDLE hElement, int nMember, LPCTSTR pszName, int nMaterialSet)
{
  if (nMember < 0 || nMember >= 5)
    return;
  m_Members[nMember].ReadFromDocument(hElement, pszName, FALSE);
  const CString name = pszName ? pszName : "";
  m_strSizeKeys[nMember][0] = name + "\\b";
  m_strSizeKeys[nMember][1] = name + "\\h";
  m_strSizeKeys[nMember][2] = name + "\\WinkG";
  // Has to follow the reading, because it works on the material and category just read.
  SetupMemberMaterial(nMember, nMaterialSet);
}

void CConnectionContext::SetupMemberMaterial(int nMember, int nMaterialSet)
{
  if (nMember < 0 || nMember >= 5)
    return;
  CBauteil& m = m_Members[nMember];
  // Only the material sets 0 and 1 use the member's own category; any other set starts from
  // category 0.
  const int nKind = (nMaterialSet == 0 || nMaterialSet == 1) ? m.Kat : 0;
  SelectMaterialCategory(m.Mat, nKind, m_strModuleName);
  m.FillCategoryLists(nMaterialSet, m_nNorm, m_nNAD);
  m.FillSubcategoryList();
  // Looks the values up under the norm's name, so SetNorm has to run before a member is set up.
  m.LoadStrengthValues(m_strMatNorm);
  m.LoadSteelSection();
}

// Only the group is checked here. A member index outside 0 to 4, such as -1, is allowed and means
// that this side has no member.
void CConnectionContext::SetGroupMembers(int nGroup, int nFirst, int nSecond)
{
  if (nGroup < 0 || nGroup > 1)
    return;
  m_nFirstMember[nGroup] = nFirst;
  m_nSecondMember[nGroup] = nSecond;
}

void CConnectionContext::SetupJointPart(int nGroup, int nBaseCode, bool bFirstTurned, bool bSecondTurned,
                                        TRELM_HANDLE hElement, LPCTSTR pszMaterial)
{
  if (nGroup < 0 || nGroup > 1)
    return;
  // The sizes and materials from the members go in first and the document is read last, so a group
  // that the document lacks keeps the derived values.
  CVerbind& g = m_Groups[nGroup];
  const int m1 = m_nFirstMember[nGroup], m2 = m_nSecondMember[nGroup];
  const bool has1 = m1 >= 0 && m1 < 5, has2 = m2 >= 0 && m2 < 5;
  g.SetDesignCode(m_nNorm, m_nNAD);
  g.FillKindList(nBaseCode);
  // Both sides of the joint in one member: each side has half of it.
  const double f = m1 == m2 ? 0.5 : 1.0;
  // A turned member swaps its width and height: b = 10, h = 20 gives thickness 20 and height 10.
  // The half applies to the thickness only, so the same member unturned on both sides gives 5 and
  // 5, each 20 high.
  const auto size = [&](bool bFirst, const CBauteil& m, bool bTurned) {
    const double height = bTurned ? m.b.GetValue() : m.h.GetValue();
    const double thickness = (bTurned ? m.h.GetValue() : m.b.GetValue()) * f;
    g.SetMemberSize(bFirst, thickness, height);
  };
  if (has1)
    size(true, m_Members[m1], bFirstTurned);
  if (has2)
    size(false, m_Members[m2], bSecondTurned);
  // pszMaterial stands in for the side without a member. It is ignored when both sides have one,
  // and with neither the materials are left as they were.
  if (has1 && has2)
    g.SetMemberMaterials(m_Members[m1].Mat, m_Members[m2].Mat);
  else if (has1)
    g.SetMemberMaterials(m_Members[m1].Mat, pszMaterial);
  else if (has2)
    g.SetMemberMaterials(pszMaterial, m_Members[m2].Mat);

  const int nTask = nGroup == 0 ? m_nDesignTask1 : m_nDesignTask2;
  // False in one case only: check mode is off and this group's design task is 2.
  const bool bRead = !(!m_bCheckMode && nTask == 2);
  // Base code 83 leads to 86 for both groups; otherwise the group number is added, so base code 10
  // gives 11 for group 1.
  const int nCode = nBaseCode == 83 ? 86 : nBaseCode + nGroup;
  g.ReadFromDocument(hElement ? hElement : m_hInput, nCode, bRead, false);

  // The other norms leave BE, BZS and BZM untouched. The step comes after the reading because the
  // kind tests below ask the group in its final state.
  if (m_nNorm != 0)
    return;
  // DIN 1052:1988: the fixed values B of the timber members for the fastener kind.
  const auto load = [&](CBauteil& m, bool bMiddle) {
    const CMateObj mate = GetMateHandler().GetMaterial("Holz", "Natur- u. Brettschichtholz", m_strMatNorm, m.Mat);
    // The first member gets BZS and the second BZM, so one member on both sides ends up with both.
    // Kinds other than dowels and bolts set the values to 0, which clears those of an earlier
    // selection.
    double& second = bMiddle ? m.BZM : m.BZS;
    if (g.IsDowel() || g.IsFittedBolt())
    {
      m.BE = std::atof(mate.GetProperty("fwb_e_sd"));
      second = std::atof(mate.GetProperty(bMiddle ? "fwb_zm_sd" : "fwb_zs_sd"));
    }
    else if (g.IsBolt())
    {
      m.BE = std::atof(mate.GetProperty("fwb_e_blz"));
      second = std::atof(mate.GetProperty(bMiddle ? "fwb_zm_blz" : "fwb_zs_blz"));
    }
    else
      m.BE = second = 0.0;
  };
  if (has1)
    load(m_Members[m1], false);
  if (has2)
    load(m_Members[m2], true);
}

void CConnectionContext::SetupRoofRafter(int nMember, LPCTSTR pszHeight, LPCTSTR pszMaterial, LPCTSTR pszAngle)
{
  if (nMember < 0 || nMember >= 5)
    return;
  constexpr double kDegToRad = 0.017453292519943295;
  CBauteil& r = m_Members[nMember];
  r.b = CDouble::CreateFromStore(m_hInput, "b_Sp");
  r.h = CDouble::CreateFromStore(m_hData, pszHeight);
  r.Mat = TRELM_GetString(m_hInput, pszMaterial);
  r.WinkG = CDouble::CreateFromStore(m_hInput, pszAngle);
  // The angle is kept twice, in degrees as read and in radians: 30 becomes about 0.5236.
  r.WinkR = r.WinkG.GetValue() * kDegToRad;
  m_strSizeKeys[nMember][0] = "b_Sp";
  m_strSizeKeys[nMember][1] = pszHeight;
  m_strSizeKeys[nMember][2] = pszAngle;
  // Set 0 uses the member's category, which nothing here sets, so it is the one the member already
  // had.
  SetupMemberMaterial(nMember, 0);
}

void CConnectionContext::SelectRoofFastener(CVerbind& group, LPCTSTR pszKind, LPCTSTR pszType, LPCTSTR pszSize)
{
  group.Typ = std::max(0, TRELM_GetInt(m_hInput, pszKind));
  // The type list depends on the kind, so it is rebuilt after Typ is set; the size list comes
  // last, when kind, type and size index are all in place.
  group.RefreshTypeList(false);
  group.Art = std::max(0, TRELM_GetInt(m_hInput, pszType));
  group.Durchm = std::max(0, TRELM_GetInt(m_hInput, pszSize));
  group.FillSizeList(true, false);
}

int CConnectionContext::RoofCollarFastenerClass(const CVerbind& group, LPCTSTR pszKey) const
{
  if (group.IsDowel() || group.IsNail() || group.IsScrew() || group.IsGlued())
    return 0;
  // The 1 is the class returned when the key is missing.
  return TRELM_GetIntWithDefault(m_hInput, pszKey, 1, 0);
}

bool CConnectionContext::IsSteel(int nMember) const
{
  if (nMember < 0 || nMember >= 5)
    return false;
  const CBauteil& m = m_Members[nMember];
  // A category index that is negative or beyond the list, as with a list not yet filled, counts as
  // not steel.
  return m.Kat >= 0 && m.Kat < m.Categories.GetSize() && m.Categories[m.Kat] == "Stahl";
}

// ---- load cases

int CConnectionContext::LoadCaseBound(TRELM_HANDLE hElement, LPCTSTR pszCount)
{
  const int nCount = TRELM_GetInt(hElement, pszCount);
  if (!hElement || nCount < 1)
    return 0;
  // Starting at -1 makes the result 0 when no child matches. Gaps do not shorten it: count 5 with
  // "lasten_0" and "lasten_3" gives 4, so a caller can meet an index without an element.
  long nLast = -1;
  static const char kPrefix[] = "lasten_";
  const std::size_t nPrefix = sizeof kPrefix - 1;
  for (TRELM_HANDLE h = TRELM_GetFirstChild(hElement); h; h = TRELM_GetNextChild(h))
  {
    const char* name = TRELM_GetElementName(h);
    // A bare "lasten_" has to be dropped here, as strtol would read it as 0 and it would pass for
    // the first load case.
    if (!name || std::strncmp(name, kPrefix, nPrefix) != 0 || !name[nPrefix])
      continue;
    char* end = nullptr;
    // strtol accepts a leading sign, hence the separate test for it below; a number too large
    // comes back as LONG_MAX and fails the comparison with the count.
    const long n = std::strtol(name + nPrefix, &end, 10);
    // Only the names the count addresses: "lasten_" and digits, below the count.
    if (*end || name[nPrefix] == '-' || name[nPrefix] == '+' || n < 0 || n >= nCount)
      continue;
    nLast = std::max(nLast, n);
  }
  return static_cast<int>(std::min<long>(nLast + 1, kMostLoadCases));
}

CString CConnectionContext::LoadCaseCountError(TRELM_HANDLE hElement, LPCTSTR pszCount)
{
  const int nCount = TRELM_GetInt(hElement, pszCount);
  const int nBound = LoadCaseBound(hElement, pszCount);
  // A count of zero or less never exceeds the bound and gives no message.
  if (!hElement || nCount <= nBound)
    return CString();
  CString text;
  // The bound reaches the maximum only if the document holds that many, so the limit is what the
  // message names. Otherwise it names what was found: count 12 with "lasten_7" as the last gives
  // 12 against 8.
  if (nBound == kMostLoadCases)
  {
    text.Format("%s\\%s: %d Lastfälle angegeben, höchstens %d sind möglich",
                static_cast<LPCTSTR>(ElementPath(hElement)), pszCount, nCount, kMostLoadCases);
    return text;
  }
  text.Format("%s\\%s: %d Lastfälle angegeben, das Dokument enthält %d", static_cast<LPCTSTR>(ElementPath(hElement)),
              pszCount, nCount, nBound);
  return text;
}

CString CConnectionContext::ElementPath(TRELM_HANDLE hElement)
{
  CString path;
  // Climbs from the element and puts each name in front, stopping at the element without a parent,
  // so the root is left out: root, input, anschluss gives "input\anschluss". The root itself or a
  // null handle gives an empty path.
  for (TRELM_HANDLE h = hElement; h && TRELM_GetParentElement(h); h = TRELM_GetParentElement(h))
    path = path.IsEmpty() ? CString(TRELM_GetElementName(h)) : CString(TRELM_GetElementName(h)) + "\\" + path;
  return path;
}
