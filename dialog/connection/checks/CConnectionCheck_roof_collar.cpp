// CConnectionCheck: the collar-beam detail of the roof details: straps on both sides (group 0 at
// the rafter, group 1 at the collar beam) or a two-part collar beam clamping the rafter (group 0).
#include "CConnectionCheck.h"

#include <algorithm>
#include <cmath>

namespace {

// Pi / 180: the members keep their angles in degrees, std::sin takes radians.
constexpr double kDegToRad = 0.017453292519943295;

}  // namespace

void CConnectionCheck::CheckCollarBeam(CPlausiMessageList* pMessages, BOOL bCallerData)
{
  const bool bOwn = m_bOwnProgram;
  // 0 means straps. Any other value leaves the straps out and makes the collar beam the partner of
  // group 0, but the type and hardwood tests of the collar beam at the rafter ask for exactly 1.
  const int nParts = TRELM_GetInt(m_hInput, "Teile");
  const bool bStraps = nParts == 0;
  const int k = bStraps ? 2 : 1;   // the member group 0 joins to the rafter
  // "BemAufS" is the design task of the joint at the rafter, "BemAufK" that of the joint at the
  // collar beam.
  m_nDesignTask1 = TRELM_GetInt(m_hInput, "BemAufS");
  m_nDesignTask2 = TRELM_GetInt(m_hInput, "BemAufK");

  CBauteil& rafter = m_Members[0];
  CBauteil& collar = m_Members[1];
  CBauteil& straps = m_Members[2];
  SetupRafter("Sparren_Kehl");
  if (bOwn)
  {
    SetupMember(m_hInput, 1, "Kehlbalken", 0);
    SetupMember(m_hInput, 2, "Laschen", 0);
  }
  else
  {
    collar.b = CDouble::CreateFromStore(m_hInput, "b_Kb");
    // The calculation's data carry the depth of the collar beam of this index.
    if (TRELM_DoesAttributeExist(m_hData, "h_Kb1") || TRELM_DoesAttributeExist(m_hData, "h_Kb2"))
      collar.h = CDouble::CreateFromStore(m_hData, TRELM_GetInt(m_hInput, "Index") >= 4 ? "h_Kb2" : "h_Kb1");
    else
      collar.h = CDouble::CreateFromStore(m_hInput, "h_Kb");
    collar.Mat = TRELM_GetString(m_hInput, "Mat_Kb");
    // The roof stores no material for the straps: they take that of the collar beam. A test that
    // fails for the timber of one can therefore fail for the other as well.
    if (bStraps)
    {
      straps.b = CDouble::CreateFromStore(m_hInput, "b_La");
      straps.h = CDouble::CreateFromStore(m_hInput, "h_La");
      straps.Mat = collar.Mat;
    }
    SetupMemberMaterial(1, 0);
    SetupMemberMaterial(2, 0);
  }

  CVerbind& g0 = m_Groups[0];
  CVerbind& g1 = m_Groups[1];
  // The first member of each group is the strap, or the collar beam itself in two parts; the
  // second is the rafter for group 0 and the collar beam for group 1. The arguments of
  // CalcMinThickness below follow this order.
  SetGroupMembers(0, k, 0);
  SetGroupMembers(1, k, 1);
  SetupJointPart(0, 82, false, false, 0, "");
  SetupJointPart(1, 82, false, false, 0, "");
  if (!bStraps)
  {
    // Without straps there is no second joint, so both sides of group 1 get a size of zero.
    g1.SetMemberSize(true, 0.0, 0.0);
    g1.SetMemberSize(false, 0.0, 0.0);
  }
  if (!bOwn && TRELM_GetInt(m_hInput, "eipu") == 1)
  {
    SelectRoofFastener(g0, "VMTyp", "VMArt", "VMDurchm");
    SelectRoofFastener(g1, "VMTypK", "VMArtK", "VMDurchmK");
    for (CVerbind* g : {&g0, &g1})
    {
      // No counts come with this choice, so they start at 0. Unless the count is designed,
      // testCounts then gives message 27 twice and 79 once for the group.
      g->Anz = g->AnzF = g->AnzS = 0;
      g->Fest = (g->IsDowel() || g->IsNail() || g->IsScrew() || g->IsGlued()) ? 0 : 1;
    }
  }
  g0.SetConnectionSystem(20);
  g1.SetConnectionSystem(20);

  TestRafter(pMessages, 0, 3, 0);
  TestSizeGiven(pMessages, 1, 3, 1, 4, 6);
  TestSizeNotNegative(pMessages, 1, 3, 1, 4, 6);
  // Member 2 is filled from the roof's data only with straps; without them its zero sizes are no
  // missing input.
  if (bStraps)
    TestSizeGiven(pMessages, 2, 3, 2, 4, 6);
  NoteKerto(pMessages, {{0, {3, 0, 14}}, {1, {3, 1, 14}}, {2, {3, 2, 14}}});

  // The counts of a group given: rows and columns, and two fasteners but of special dowels.
  const auto testCounts = [&](const CVerbind& g, int nBlock) {
    if (g.AnzF <= 0)
      AddMessage(pMessages, 27, 3, nBlock, 5, 1);
    if (g.AnzS <= 0)
      AddMessage(pMessages, 27, 3, nBlock, 6, 1);
    // A single special dowel makes a joint, while other fasteners need two: 1 x 1 nails give
    // message 79, 1 x 1 special dowels none.
    if (!g.IsSpecialDowel() && g.AnzF * g.AnzS < 2)
      AddMessage(pMessages, 79, 3, nBlock, 5, 1);
  };
  // Counts of group 0; when the count is designed, the least number must fit on the rafter.
  if (DesignTask(0, 1))
  {
    // L is the height of the strap or collar beam, across which the rows lie.
    const double L = m_Members[k].h.GetValue();
    const double h = rafter.h.GetValue(), sinAlpha = std::sin(rafter.WinkG.GetValue() * kDegToRad);
    // A rafter without a pitch is reported above; no rows can be counted along it.
    if (sinAlpha > 0.0)
    {
      // The rows lose an edge distance on both sides. For a height of 20, min_ars 2.66 and aus
      // 1.9: int((20 - 5.32) / 1.9 + 1) = 8.
      const int nRows = RowsThatFit(L - 2.0 * g0.min_ars.GetValue(), g0.aus.GetValue());
      // h / sinAlpha is the length a horizontal line runs inside the rafter, and the edge distance
      // grows by the same factor. For a rafter 20 deep at 45° with min_arp 5.7, min_ars 2.66 and
      // aup 3.8: int((28.28 - 5.7 - 3.76) / 3.8 + 1) = 5 columns.
      const int nColumns = RowsThatFit(h / sinAlpha - g0.min_arp.GetValue() - g0.min_ars.GetValue() / sinAlpha,
                                       g0.aup.GetValue());
      if (g0.MinimumNumber() > nRows * nColumns)
        AddMessage(pMessages, 201, 3, 3, 5, 1);
    }
  }
  else
    testCounts(g0, 3);
  // Group 1 is a real joint only with straps, so its counts are not asked for otherwise.
  if (bStraps && !DesignTask(1, 1))
    testCounts(g1, 4);

  // A note of kind 0, given only in an own position.
  if (bOwn && g0.IsBolt())
    AddMessage(pMessages, 41, 3, 3, 0, 1, 0);
  if (bOwn && g1.IsBolt() && bStraps)
    AddMessage(pMessages, 41, 3, 4, 0, 1, 0);

  if (!DesignTask(0, 2) && g0.NailThicknessTooSmall() && g0.bohr == 0)
    AddMessage(pMessages, 80, 3, 3, 3, 1);
  if (!DesignTask(1, 2) && g1.NailThicknessTooSmall() && g1.bohr == 0)
    AddMessage(pMessages, 80, 3, 4, 3, 1);
  // Product screws are left out: they are tested against their approval further down.
  const auto nailedOrScrewed = [](const CVerbind& g) { return g.IsNail() || (g.IsScrew() && !g.IsProductScrew()); };
  if (nailedOrScrewed(g0) && (rafter.rho > 500.0 || m_Members[k].rho > 500.0) && g0.bohr == 0)
    AddMessage(pMessages, 80, 3, 3, 3, 1);
  if (nailedOrScrewed(g1) && (collar.rho > 500.0 || straps.rho > 500.0) && g1.bohr == 0)
    AddMessage(pMessages, 80, 3, 4, 3, 1);

  if (g0.IsSpecialDowel() || g1.IsSpecialDowel())
  {
    // KERTO admits only the connectors of the types A.
    const CString type0 = TypeText(g0), type1 = TypeText(g1);
    // Only the first letter is read, so "A1 " and "A2 " pass and "C1 " does not. No selection
    // counts as not admitted.
    const auto notA = [](const CString& t) { return t.IsEmpty() || t[0] != 'A'; };
    const auto kerto = [](const CBauteil& m) { return m.Mat.Find("KERTO") >= 0; };
    if (kerto(rafter) && notA(type0))
      AddMessage(pMessages, 78, 3, 3, 1, 1);
    // KERTO straps lie in both joints, so both types are tested. If the collar beam is KERTO too,
    // a wrong type of group 1 is listed twice, once for each member.
    if (kerto(straps) && bStraps)
    {
      if (notA(type0))
        AddMessage(pMessages, 78, 3, 3, 1, 1);
      if (notA(type1))
        AddMessage(pMessages, 78, 3, 4, 1, 1);
    }
    if (kerto(collar) && bStraps && notA(type1))
      AddMessage(pMessages, 78, 3, 4, 1, 1);
    if (kerto(collar) && nParts == 1 && notA(type0))
      AddMessage(pMessages, 78, 3, 3, 1, 1);

    if (m_nNorm == 1)
    {
      // The class is recognised by its text in the norm's list, and the index is checked against
      // the list before it is used.
      if (m_nFeuchte >= 0 && m_nFeuchte < m_arrFeuchte.GetSize() && m_arrFeuchte[m_nFeuchte] == "Nutzungsklasse 3")
        AddMessage(pMessages, 167, 3, 4, 0, 1);
      // In hardwood only the connectors "A1 " are admitted.
      const bool bA1First = type0 == "A1 ", bA1Second = type1 == "A1 ";
      // The comparison includes the trailing blank of "A1 ". Each member is tested at the groups
      // it lies in: the rafter at group 0, the straps at both, the collar beam at group 1 or, in
      // two parts, at group 0.
      if (IsHardwood(rafter.Art) && !bA1First)
        AddMessage(pMessages, 40, 3, 3, 1, 1);
      if (IsHardwood(collar.Art) && nParts == 1 && !bA1First)
        AddMessage(pMessages, 40, 3, 3, 1, 1);
      if (IsHardwood(collar.Art) && bStraps && !bA1Second)
        AddMessage(pMessages, 40, 3, 4, 1, 1);
      if (IsHardwood(straps.Art) && bStraps)
      {
        if (!bA1First)
          AddMessage(pMessages, 40, 3, 3, 1, 1);
        if (!bA1Second)
          AddMessage(pMessages, 40, 3, 4, 1, 1);
      }
    }
    else if (m_nNorm == 3)
    {
      // Here the timber itself is the fault, not the type: the message goes to row 14 of the
      // member instead of the group's row.
      if (IsHardwood(rafter.Art))
        AddMessage(pMessages, 40, 3, 0, 14, 1);
      if (bStraps && IsHardwood(straps.Art))
        AddMessage(pMessages, 40, 3, 2, 14, 1);
      if (IsHardwood(collar.Art))
        AddMessage(pMessages, 40, 3, 1, 14, 1);
    }
  }

  if (g0.IsProductScrew())
    ReportScrewFlags(pMessages, CheckScrewApproval(0, k, 0), 3, 3, 1, !DesignTask(0, 1));
  if (bStraps && g1.IsProductScrew())
    ReportScrewFlags(pMessages, CheckScrewApproval(1, 2, 1), 3, 4, 1, !DesignTask(1, 1));

  TestPermanentShare(pMessages, 3, 0, 0, 0);

  const std::vector<LPCTSTR> forces = bOwn ? std::vector<LPCTSTR>{"N_Kb", "Q_Kb", "M_Kb", "Nk_Kb", "Qk_Kb"}
                                           : std::vector<LPCTSTR>{"N", "Q", "M", "Nk", "Qk"};
  ForEachLoadCase(pMessages, bCallerData, "Anzahl", forces, 3, 5, [&](int, TRELM_HANDLE) {
    // The rows must fit on the collar beam's height. The message goes to the lower of the two
    // members: straps of 20 on a beam of 24 name block 2, straps of equal or greater height block
    // 1.
    if (bStraps && !DesignTask(1, 1) && g1.AnzS > g1.FitCountInLength(collar.h, false, false))
      AddMessage(pMessages, 22, 3, straps.h.GetValue() < collar.h.GetValue() ? 2 : 1, 6, 1);
    if (!DesignTask(0, 1) && g0.AnzS > g0.FitCountInLength(m_Members[k].h, false, false))
      AddMessage(pMessages, 22, 3, k, 6, 1);
    if (DesignTask(1, 2))
      g1.Durchm = 0;
    if (DesignTask(0, 2))
      g0.Durchm = 0;
    if (bStraps)
    {
      // The straps are compared with the demand of both groups, the rafter with that of group 0
      // and the collar beam with that of group 1.
      if (g0.CalcMinThickness(1) > straps.b.GetValue())
        AddMessage(pMessages, 44, 3, 2, 4, 1);
      if (g0.CalcMinThickness(0) > rafter.b.GetValue())
        AddMessage(pMessages, 44, 3, 0, 4, 1);
      if (g1.CalcMinThickness(1) > straps.b.GetValue())
        AddMessage(pMessages, 44, 3, 2, 4, 1);
      if (g1.CalcMinThickness(0) > collar.b.GetValue())
        AddMessage(pMessages, 44, 3, 1, 4, 1);
    }
    else
    {
      // In two parts the collar beam takes the place of the straps as first member of group 0;
      // group 1 has no thickness to test.
      if (g0.CalcMinThickness(1) > collar.b.GetValue())
        AddMessage(pMessages, 44, 3, 1, 4, 1);
      if (g0.CalcMinThickness(0) > rafter.b.GetValue())
        AddMessage(pMessages, 44, 3, 0, 4, 1);
    }
  });
}
