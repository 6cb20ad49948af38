// CConnectionCheck: the splice plates (H4): a timber member spliced by side plates of timber or
// steel with one fastener group, or two when the splice kind is 4 or 5.
#include "CConnectionCheck.h"

#include "toolbox_utilities.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Checks a timber splice from the parameters under m_hInput and collects messages; the result is
// what Empty makes of the list. The members are set up first, then the fastener groups that join
// them, then come the tests that need no forces. The load cases follow: each loaded case puts its
// angles and forces into the groups, and only then are rows, widths and thicknesses tested,
// because the groups' minimum distances depend on those forces. The kind K decides throughout how
// many groups count and whether a group carries its own forces or a share of a couple.
double Number(const CString& s) { return std::atof(s); }

}  // namespace

// Own positions and calling programs name the same three forces differently, hence bOwn. False
// means either that the case does not exist, with N, Q and M left as they were, or that all three
// are exactly 0; the caller skips both.
bool CConnectionCheck::CaseForces(int i, bool bOwn, double& N, double& Q, double& M) const
{
  const TRELM_HANDLE hCase = LoadCase(i);
  if (!hCase)
    return false;
  N = TRELM_GetDouble(hCase, bOwn ? "Nb" : "N");
  Q = TRELM_GetDouble(hCase, bOwn ? "Qz" : "Q");
  M = TRELM_GetDouble(hCase, bOwn ? "My" : "M");
  return N != 0.0 || Q != 0.0 || M != 0.0;
}

// The result is compared with AnzS. Without a spacing it is at most 1, so a group with two rows
// and no spacing fails that test however high the member is. With edge distances of 3 cm, a length
// of 6 gives 1 and a length of 5 gives 0.
int CConnectionCheck::RowsAcross(CVerbind& group, double dLength)
{
  // Without a spacing across, the rows cannot be counted: one row fits when the edges do.
  if (group.aus.GetValue() <= 0.0)
  {
    group.UpdateMinimumDistances(8);
    return dLength >= 2.0 * group.min_ars.GetValue() ? 1 : 0;
  }
  return group.FitCountInLength(CDouble(dLength), false, false);
}

// For kinds 0 to 5, bCouple is the opposite of the lambda F in CheckSplicePlates, so a change to
// one needs the same change in the other.
bool CConnectionCheck::TwoGroupForces(int nKind, int nGroup, double dDistance)
{
  // A couple over the distance between the groups; without a distance there is none, and the
  // group takes the forces of one group.
  const bool bCouple = nKind == 1 || nKind == 3 || (nKind == 5 && nGroup == 1);
  return bCouple && dDistance > 0.0;
}

// FALSE without a message means that the connection element is missing. bCallerData matters only
// for a calling program: with it the beam's section comes from m_hData, without it the check ends
// before the load cases.
BYTE CConnectionCheck::CheckSplicePlates(CPlausiMessageList* pMessages, BOOL bCallerData)
{
  const bool bOwn = m_bOwnProgram;
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  if (!hAnschluss)
    return FALSE;
  // The splice plates read "Nachweis" the other way round: 0 verifies the given layout.
  const bool D = TRELM_GetInt(hAnschluss, "Nachweis") == 0;
  const int B = TRELM_GetInt(hAnschluss, "BemAuf");
  m_bCheckMode = D;
  m_nDesignTask1 = m_nDesignTask2 = B;
  const double A = TRELM_GetDouble(hAnschluss, "Abstand");   // cm
  int K = TRELM_GetInt(hAnschluss, "Art");
  // Kinds from 10 on are tested as the kind ten lower: 13 acts as 3, 14 as 4.
  if (K >= 10)
    K -= 10;
  const int nSystem = TRELM_GetInt(hAnschluss, "Anzahl") != 0 ? 20 : 10;
  // Kind 3 also works with a couple, but only group 0 is tested; group 1 is looked at from kind 4
  // on.
  const int nGroups = K >= 4 ? 2 : 1;
  // The group carries its own forces (not a couple with the other group).
  const auto F = [K](int g) { return K == 0 || K == 2 || K == 4 || (K == 5 && g == 0); };

  SetupMember(m_hInput, 0, "balken", 0);
  SetupMember(m_hInput, 1, "lasche", 1);
  CBauteil& beam = m_Members[0];
  CBauteil& plate = m_Members[1];
  // The caller's section replaces what SetupMember read from "balken", so this has to follow it.
  if (!bOwn && bCallerData)
  {
    beam.b.SetValue(TRELM_GetDouble(m_hData, "b"));
    beam.h.SetValue(TRELM_GetDouble(m_hData, "h"));
  }
  // Both groups are set up even where the kind uses one. Later code must therefore ask for K > 3
  // before it lets group 1 influence a result.
  for (int g = 0; g < 2; ++g)
  {
    CVerbind& v = m_Groups[g];
    SetGroupMembers(g, 1, 0);
    v.SetConnectionSystem(nSystem);
    SetupJointPart(g, 40, false, false, 0, "");
    v.Anz = v.AnzF * v.AnzS;
    v.SetMemberMaterials(plate.Mat, beam.Mat);
    SetGoverningMinimumDistances(g);
  }
  ListMoistureClasses();
  // The name is looked up in the list that ListMoistureClasses has just filled; an unknown name
  // falls back to index 0. A caller's number is limited only from below, which is why the index is
  // compared with the list's size before it is used further down.
  if (bOwn)
    m_nFeuchte = std::max(0, FindStringNoCase(m_arrFeuchte, TRELM_GetString(hAnschluss, "Feuchte")));
  else
    m_nFeuchte = std::max(0, TRELM_GetInt(m_hInput, "nutzklasse"));
  const auto dowelLike = [](const CVerbind& v) { return v.IsGlued() || v.IsDowel() || v.IsSpecialDowel(); };
  // One glued or dowelled group in use is enough for the factor 0.4, otherwise 2/3 applies: a
  // value of 15 becomes 6 or 10. The reduced value stays in the member.
  if (m_nNorm == 1 || (m_nNorm == 2 && m_nNAD == 1))
    plate.ZulZugP *= dowelLike(m_Groups[0]) || (K > 3 && dowelLike(m_Groups[1])) ? 0.4 : 2.0 / 3.0;
  m_dAnteilG = TRELM_GetDouble(hAnschluss, "AnteilG");

  // The members.
  if (beam.ZulBieg == 0.0)
    AddMessage(pMessages, 28, 2, 0, 14, 1);
  if (plate.ZulBieg == 0.0)
    AddMessage(pMessages, 28, 2, 1, 14, 1);
  TestSizeGiven(pMessages, 0, 2, 0, 4, 6);
  // The plate's sizes are required only when verifying, while the beam's are tested in both modes.
  if (D && plate.h.GetValue() == 0.0)
    AddMissingMemberSize(pMessages, MemberIndex(plate), 1, 2, 1, 6);
  if (D && plate.b.GetValue() == 0.0)
    AddMissingMemberSize(pMessages, MemberIndex(plate), 0, 2, 1, 4);
  NoteKerto(pMessages, {{0, {2, 0, 14}}, {1, {2, 1, 14}}});

  // When designing, task 1 leaves out the tests of fastener counts and rows, task 2 those of
  // thickness and width. Verifying, or designing with task 0, runs both sets.
  const bool bNotTask1 = D || B != 1, bNotTask2 = D || B != 2;
  for (int g = 0; g < nGroups; ++g)
  {
    CVerbind& v = m_Groups[g];
    const double d = 2.0 * v.GetFastenerRadius() * 10.0;   // mm
    if (bNotTask2 && v.NailThicknessTooSmall() && v.bohr == 0)
      AddMessage(pMessages, 80, 2, 2, 3, 1);
    if (v.IsGlued())
    {
      // The two terms meet at d = 20 mm. For 12 mm, 10 d governs: max(72, 120) = 120 mm = 12 cm.
      // For 24 mm it is 0.5 d²: max(288, 240) = 288 mm = 28.8 cm.
      const double lmin = std::max(0.5 * d * d, 10.0 * d) / 10.0;   // cm
      const double lad = v.lad.GetValue();
      if (lmin > lad)
        AddMessage(pMessages, 174, 2, 2, 14, 1);
      if (lad > plate.b.GetValue())
        AddMessage(pMessages, 184, 2, 2, 14, 1);
      if (lmin > plate.b.GetValue())
        AddMessage(pMessages, 183, 2, 2, 14, 1);
    }
    else if (v.IsProductScrew())
      ReportScrewFlags(pMessages, CheckScrewApproval(1, 0, g), 2, 2, 1, bNotTask1);

    const bool bBoltLike = v.IsBolt() || v.IsFittedBolt();
    if (bNotTask1)
    {
      const int n = v.CountActiveFasteners();
      if (n == 0)
        AddMessage(pMessages, 27, 2, 2, 5, 1);
      if (g == 1 && n == 1)
        AddMessage(pMessages, 95, 2, 2, 5, 1);
      // With norm 0, three screws of 6 mm are too few, while three of 10 mm are enough. For norms
      // other than 0 and 1 the limit is 0, which no count falls below, so the test is off.
      if (v.IsScrew() && d <= 8.0 && n < (m_nNorm == 0 ? 4 : m_nNorm == 1 ? 2 : 0))
        AddMessage(pMessages, 23, 2, 2, 5, 1);
      else if (v.IsScrew() && d > 8.0 && n < (m_nNorm == 0 ? 2 : m_nNorm == 1 ? 4 : 0))
        AddMessage(pMessages, 24, 2, 2, 5, 1);
      else if (v.IsDowel())
      {
        if ((m_nNorm == 0 || m_nNorm == 1) && n < 4)
          AddMessage(pMessages, 25, 2, 2, 5, 1);
        if (m_nNorm == 0 && v.AnzF > 12)
          AddMessage(pMessages, 21, 2, 2, 5, 1);
      }
      else if ((bBoltLike || v.IsGlued()) && m_nNorm == 0 && v.AnzF > 12)
        AddMessage(pMessages, 21, 2, 2, 5, 1);
      // The trailing 0 turns the message into a note; without it the message counts as an error.
      if (bOwn && K < 4 && n == 1 && F(g))
        AddMessage(pMessages, 61, 2, 2, 5, 1, 0);
      if (m_nNorm == 0 && bBoltLike)
      {
        if (!F(g) && n < 2)
          AddMessage(pMessages, 17, 2, 2, 5, 1);
        else if (F(g) && n < 1 && bOwn)
          AddMessage(pMessages, 26, 2, 2, 5, 1, 0);
      }
    }
    // The group's length along the member must fit into the distance between the groups: 4 × 8 =
    // 32 cm fits into 40, 6 × 8 = 48 does not. A distance of 0 is left to message 45. Norm 1 has
    // its own form of the test in the load loop.
    if ((D || B == 2) && m_nNorm == 0 && !F(g))
    {
      const double l = v.aup.GetValue() * v.AnzF;
      if (l > A && A != 0.0)
        AddMessage(pMessages, 36, 2, 2, 4, 1);
    }
    if (bNotTask2)
    {
      if (m_nNorm == 0 && v.IsScrew() && (!v.IsThicknessSufficient(true) || !v.IsThicknessSufficient(false)))
        AddMessage(pMessages, 37, 2, 0, 4, 1);
      if (m_nNorm == 2)
      {
        if (v.CalcMinThickness(1) > plate.b.GetValue())
          AddMessage(pMessages, 44, 2, 1, 4, 1);
        if (v.CalcMinThickness(0) > beam.b.GetValue())
          AddMessage(pMessages, 44, 2, 0, 4, 1);
      }
    }
    if (!D && B == 0 && v.AnzF * v.AnzS == 1)
      AddMessage(pMessages, 229, 2, 2, 5, 1);
    // A distance of 0 (or less) between two groups that share the moment.
    if (A <= 0.0 && !F(g))
      AddMessage(pMessages, 45, 2, 2, 4, 1);

    if (v.IsSpecialDowel())
    {
      const CString type = TypeText(v);
      const auto s7 = [](const CBauteil& m) { return m.Mat == "NH S 7" || m.Mat == "NH MS 7"; };
      const auto kerto = [](const CBauteil& m) { return m.Mat.Find("KERTO") >= 0; };
      switch (m_nNorm)
      {
      case 0:
        if (type.Left(5) != "Appel" && type.Left(6) != "Kübler")
        {
          // The first that holds: S 7 in the beam, in the plate, hardwood beam, hardwood plate.
          const int nBlock = s7(beam) ? 0 : s7(plate) ? 1 : IsHardwood(beam.Art) ? 0 : IsHardwood(plate.Art) ? 1 : -1;
          if (nBlock >= 0)
            AddMessage(pMessages, 40, 2, nBlock, 14, 1);
        }
        else if (s7(beam))
          AddMessage(pMessages, 40, 2, 0, 14, 1);
        else if (s7(plate))
          AddMessage(pMessages, 40, 2, 1, 14, 1);
        break;
      case 1:
      case 2:
        if (kerto(beam) && type.Left(1) != "A")
          AddMessage(pMessages, 78, 2, 2, 1, 1);
        if (kerto(plate) && type.Left(1) != "A")
          AddMessage(pMessages, 78, 2, 2, 1, 1);
        // The comparison includes the trailing blank, so it relies on TypeText giving the names in
        // that form.
        if (m_nNorm == 1 && type != "A1 " && type != "B1 " && IsHardwood(beam.Art))
          AddMessage(pMessages, 40, 2, 2, 1, 1);
        break;
      case 3:
        if (IsHardwood(beam.Art))
          AddMessage(pMessages, 40, 2, 0, 14, 1);
        break;
      default:
        break;
      }
    }
  }

  if (bOwn)
  {
    if (IsHardwood(beam.Art))
      AddMessage(pMessages, 42, 2, 0, 14, 1, 0);
    if (IsHardwood(plate.Art))
      AddMessage(pMessages, 42, 2, 1, 14, 1, 0);
    if (m_Groups[0].IsBolt())
      AddMessage(pMessages, 41, 2, 2, 0, 1, 0);
  }
  if (m_nNorm == 1 && (m_Groups[0].IsSpecialDowel() || (K > 3 && m_Groups[1].IsSpecialDowel())) &&
      m_nFeuchte < m_arrFeuchte.GetSize() && m_arrFeuchte[m_nFeuchte] == "Nutzungsklasse 3")
    AddMessage(pMessages, 167, 2, 2, 0, 1);
  if (m_nNorm == 2 && m_nNAD == 3 && (m_dAnteilG < 0.0 || m_dAnteilG > 1.0))
    AddMessage(pMessages, 207, 3, 0, 0, 0);

  // Without the caller's data there are no forces to go through, so the messages gathered so far
  // are the result.
  if (!bOwn && !bCallerData)
    return Empty(pMessages);
  const int nCases = LoadCaseCount(pMessages);
  if (nCases <= 0)
  {
    AddMessage(pMessages, 3, 3, 3, 0, 0);
    return Empty(pMessages);
  }
  bool bLoaded = false, bMoment = false;
  // The rows have to fit into the lower of the two members: heights of 20 and 16 leave 16 cm.
  const double hMin = std::min(beam.h.GetValue(), plate.h.GetValue());
  for (int i = 0; i < nCases; ++i)
  {
    double N = 0.0, Q = 0.0, M = 0.0;
    if (!CaseForces(i, bOwn, N, Q, M))
      continue;
    bLoaded = true;
    bMoment = bMoment || M != 0.0;
    for (int g = 0; g < nGroups; ++g)
    {
      CVerbind& v = m_Groups[g];
      // Angles and forces must be set before RowsAcross and CalcMinThickness are asked, otherwise
      // they would work with the values of the previous case.
      v.SetMemberAngles(0.0, 0.0, true);
      // For N 20, Q 5, M 3 and 40 cm the couple gives 0.6 · 20 = 12 along and 3 · 100 / 40 + 0.6 ·
      // 5 = 10.5 across. The moment passed on is 0 because it is already contained in the 10.5. A
      // group with its own forces gets the moment only when verifying.
      if (TwoGroupForces(K, g, A))
        v.SetInternalForces(CDouble(0.6 * N), CDouble(ForceFromMomentAndShear(Q, M, A)), CDouble(0.0));
      else
        v.SetInternalForces(CDouble(N), CDouble(std::fabs(Q)), CDouble(D ? M : 0.0));
      if (bNotTask1 && RowsAcross(v, hMin) < v.AnzS)
        AddMessage(pMessages, 22, 2, 0, 6, 1);
      if (bNotTask2 && v.IsSpecialDowel())
      {
        const CMateObj dowel = v.LoadConnector();
        // Above 30° between force and axis the values for 90° apply. Forces of 20 and 5 lie at 14°
        // and use those for 30°; 12 and 10.5 lie at 41°. With atan2 an axial force of 0 needs no
        // special case.
        const bool bSteep = std::atan2(std::fabs(v.m_Fy.GetValue()), std::fabs(v.m_Fx.GetValue())) > M_PI / 6.0;
        if (m_nNorm == 3)
        {
          if (Number(dowel.GetProperty(bSteep ? "minB_90_S" : "minB_30_S")) > plate.h.GetValue())
            AddMessage(pMessages, 44, 2, 1, 6, 1);
          if (Number(dowel.GetProperty(bSteep ? "minB_90_M" : "minB_30_M")) > beam.h.GetValue())
            AddMessage(pMessages, 44, 2, 0, 6, 1);
        }
        else
        {
          // Outside norm 0 the width follows from the connector alone, whatever the angle: a dc of
          // 8 needs 9.6.
          const double minB = m_nNorm == 0 ? Number(dowel.GetProperty(bSteep ? "minB_90" : "minB_30"))
                                           : 1.2 * Number(dowel.GetProperty("dc"));
          if (minB > beam.h.GetValue())
            AddMessage(pMessages, 44, 2, 0, 6, 1);
          if (minB > plate.h.GetValue())
            AddMessage(pMessages, 44, 2, 1, 6, 1);
        }
      }
      if (bNotTask1 && m_nNorm == 1 && !F(g))
      {
        // Designing with task 0 has not settled the spacing yet, so the smallest allowed one is
        // used. It may change with the forces, hence a message for the single case.
        const double s = B == 0 && !D ? v.min_aup.GetValue() : v.aup.GetValue();
        if (s * v.AnzF > A && A != 0.0)
          AddCaseMessage(pMessages, i, 36, 2, 2, 4, 1);
      }
      if (bNotTask2)
      {
        if (v.CalcMinThickness(1) > plate.b.GetValue())
          AddMessage(pMessages, 44, 2, 1, 4, 1);
        if (v.CalcMinThickness(0) > beam.b.GetValue())
          AddMessage(pMessages, 44, 2, 0, 4, 1);
      }
    }
    if (N > 0.0 && m_nNorm == 0)
    {
      if (beam.ZulZugP < 0.01)
        AddMessage(pMessages, 2, 2, 0, 14, 1);
      if (plate.ZulZugP < 0.01)
        AddMessage(pMessages, 2, 2, 1, 14, 1);
    }
  }
  if (bLoaded && K == 2 && bMoment && nCases == 1 && bNotTask1)
    AddMessage(pMessages, 95, 3, 3, 0, 3);
  if (!bLoaded)
    AddMessage(pMessages, 3, 3, 3, 0, 0);
  return Empty(pMessages);
}
