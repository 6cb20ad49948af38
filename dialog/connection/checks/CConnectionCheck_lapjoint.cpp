// CConnectionCheck: the lap joint (H2): one timber member halved over the joint, its halves
// fastened by one group (in one or two clusters), as a halved joint or a Gerber joint (the lying
// blade, "Schnitt" above 19).
#include "CConnectionCheck.h"

#include "CMateHandler.h"
#include "toolbox_utilities.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Checks a halved timber joint and collects coded messages, with the tests chosen by mode, design
// task, design code and direction of the cut. The member and fastener group 0 are set up first,
// and tests that need no single load case run next. The load loop then gives the group the forces
// of one case at a time and repeats the force-dependent tests. Flags gathered in the loop lead to
// messages about the load cases as a whole afterwards. Findings tied to one case go through a
// helper that puts the case number before the text.
constexpr double kPi = 3.14159265358979323846;

double Number(const CString& s) { return std::atof(s); }

}  // namespace

// Adds a catalogue text with its load case in front. nCase counts from 0 and is shown from 1, so
// index 1 reads as case 2. Text 111 serves as the format pattern for that number. Without a list
// nothing happens.
void CConnectionCheck::AddCaseMessage(CPlausiMessageList* pMessages, int nCase, int nCode, int nSection, int nBlock,
                                      int nRow, int nColumn, BYTE nKind)
{
  if (!pMessages)
    return;
  CString text;
  text.Format(GetMessageText(111), nCase + 1);
  text += GetMessageText(nCode);
  CPlausiMessages m;
  m.Set(nKind, text, nSection, nBlock, nRow, nColumn);
  pMessages->Add(m);
}

BYTE CConnectionCheck::CheckLapJoint(CPlausiMessageList* pMessages, BOOL bCallerData)
{
  m_bOwnProgram = m_strProgName == "TIRSK";
  const bool bOwn = m_bOwnProgram;
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  // Without this section there is no mode, cut or spacing to read, so the check ends with FALSE
  // and adds no message here.
  if (!hAnschluss)
    return FALSE;
  const bool V = TRELM_GetInt(hAnschluss, "Nachweis") != 0;
  m_bCheckMode = V;
  // The design task matters when "Nachweis" is 0. A quantity still being designed is then left out
  // of the tests: 0 skips the spacings, 1 the number of fasteners and 2 the timber thickness.
  const int B = TRELM_GetInt(hAnschluss, "BemAuf");
  m_nDesignTask1 = B;
  const int S = TRELM_GetInt(hAnschluss, "Schnitt");
  const int G = TRELM_GetInt(hAnschluss, "Gruppen");
  const double A = TRELM_GetDouble(hAnschluss, "Abstand");

  SetupMember(m_hInput, 0, "balken", 0);
  CBauteil& m = m_Members[0];
  // The caller's section replaces the one from "balken" before b and h are copied below; later
  // tests use these copies.
  if (!bOwn && bCallerData)
  {
    m.b.SetValue(TRELM_GetDouble(m_hData, "b"));
    m.h.SetValue(TRELM_GetDouble(m_hData, "h"));
  }
  const double b = m.b.GetValue(), h = m.h.GetValue();

  CVerbind& g = m_Groups[0];
  g.SetConnectionSystem(10);
  SetGroupMembers(0, 0, 0);
  SetupJointPart(0, 20, S > 19, S > 19, 0, "");
  m_dAnteilG = TRELM_GetDouble(hAnschluss, "AnteilG");
  ListMoistureClasses();
  if (bOwn)
    m_nFeuchte = std::max(0, FindStringNoCase(m_arrFeuchte, TRELM_GetString(hAnschluss, "Feuchte")));
  else
    m_nFeuchte = std::max(0, TRELM_GetInt(m_hInput, "nutzklasse"));
  g.SetConnectionSystem(10);
  SetGoverningMinimumDistances(0);
  // A member joined on one side only: its tensile strength reduced by the German rules.
  if (m_nNorm == 1 || (m_nNorm == 2 && m_nNAD == 1))
    m.ZulZugP *= (g.IsGlued() || g.IsDowel() || g.IsSpecialDowel()) ? 0.4 : 2.0 / 3.0;
  g.SetMemberMaterials(m.Mat, m.Mat);

  // Where the tests ask "verifying or not designing with task x".
  const auto notTask = [&](int nTask) { return V || B != nTask; };
  // The radius is held in cm: 0.6 gives a diameter of 12 mm.
  const double dFastener = 2.0 * g.GetFastenerRadius() * 10.0;   // mm

  if (m.ZulBieg == 0.0)
    AddMessage(pMessages, 28, 2, 0, 14, 1);
  TestSizeGiven(pMessages, 0, 2, 0, 4, 6);
  if (bOwn)
    NoteKerto(pMessages, {{0, {2, 0, 14}}});
  if (notTask(2) && g.NailThicknessTooSmall() && g.bohr == 0)
    AddMessage(pMessages, 80, 2, 1, 3, 1);

  if (g.IsGlued())
  {
    // Glue-in length: at least max(0.5 d², 10 d) (mm), within half the timber across the rod.
    const double lmin = std::max(0.5 * dFastener * dFastener, 10.0 * dFastener) / 10.0;
    // The squared term governs above 20 mm: a rod of 24 mm needs max(288, 240) / 10 = 28.8 cm, one
    // of 16 mm needs 16 cm.
    const double lad = g.lad.GetValue();
    if (lmin > lad)
      AddMessage(pMessages, 174, 2, 1, 14, 1);
    const double half = (S < 20 ? b : h) / 2.0;
    // If the least length already exceeds half the timber, no glue length can satisfy both limits.
    // A length that meets the minimum then also gets the message for being too long.
    if (lmin > half)
      AddMessage(pMessages, S < 20 ? 181 : 182, 2, 1, 2, 1);
    if (lad > half)
      AddMessage(pMessages, S < 20 ? 179 : 180, 2, 1, 14, 1);
  }
  else if (g.IsProductScrew())
    ReportScrewFlags(pMessages, CheckScrewApproval(0, 0, 0), 2, 1, 1, notTask(1));

  // Sums of the shear and normal forces over the load cases.
  const int nCases = LoadCaseCount(pMessages);
  double sumQ = 0.0, sumN = 0.0;
  for (int i = 0; i < nCases; ++i)
    if (const TRELM_HANDLE hCase = LoadCase(i))
    {
      // Absolute values keep cases of opposite sign from cancelling: +4 and -4 give 8, not 0.
      sumQ += std::fabs(TRELM_GetDouble(hCase, bOwn ? "Qz" : "Q"));
      sumN += std::fabs(TRELM_GetDouble(hCase, bOwn ? "Nb" : "N"));
    }

  // While the number is being designed the given counts mean nothing yet. The test is instead
  // whether the section has room for two edge distances: with a minimum of 3.6 cm it needs 7.2 cm.
  if (!V && B == 1)
  {
    SetGoverningMinimumDistances(0);
    if ((S < 20 ? h : b) < 2.0 * g.min_ars.GetValue())
      AddMessage(pMessages, 232, 2, 1, 2, 1);
  }
  else
  {
    // The total is brought in line with AnzF and AnzS before the group is asked for its active and
    // minimum numbers.
    g.Anz = g.AnzF * g.AnzS;
    const int n = g.CountActiveFasteners();
    if (n == 0)
      AddMessage(pMessages, 27, 2, 1, 5, 1);
    const int nmin = g.MinimumNumber();
    if (g.IsScrew())
    {
      if (n < nmin)
        AddMessage(pMessages, dFastener <= 8.0 ? 23 : 24, 2, 1, 5, 1);
    }
    else if (g.IsDowel())
    {
      // Dowels in a lying blade are refused as soon as there is shear. The small threshold keeps
      // rounding remainders from counting as a force.
      if (sumQ > 0.0001 && S >= 20)
        AddMessage(pMessages, 154, 2, 1, 5, 1);
      if (n < nmin && (m_nNorm == 0 || m_nNorm == 1 || m_nNAD == 1))
        AddMessage(pMessages, 25, 2, 1, 5, 1);
      if (g.AnzF > 12 && m_nNorm == 0)
        AddMessage(pMessages, 21, 2, 1, 5, 1);
    }
    else if (g.IsBolt() || g.IsFittedBolt() || g.IsGlued())
    {
      if (g.AnzF > 12 && m_nNorm == 0)
        AddMessage(pMessages, 21, 2, 1, 5, 1);
      // With S below 20 the minimum number is required in any case, in a lying blade only when
      // some case has a normal force.
      if ((sumN > 0.0001 || S < 20) && n < nmin)
      {
        if (m_nNorm == 0)
          AddMessage(pMessages, S >= 20 ? 26 : 17, 2, 1, 5, 1, 0);
        else
          AddMessage(pMessages, 25, 2, 1, 5, 1);
      }
    }
  }

  // Design code 0 needs no forces for this test, so it runs once here; the other codes are tested
  // per case in the loop. With aup = 8.4 and AnzF = 2 the groups need 16.8 cm, so a distance of 15
  // is refused. A distance of 0 has its own message below.
  if ((V || B == 2) && m_nNorm == 0 && S < 19 && g.aup.GetValue() * g.AnzF > A && A != 0.0)
    AddMessage(pMessages, 36, 2, 1, 4, 1);
  const int nThicknessRow = S < 19 ? 4 : 6;
  if (notTask(2) && g.IsScrew() && m_nNorm == 0 && (!g.IsThicknessSufficient(true) || !g.IsThicknessSufficient(false)))
    AddMessage(pMessages, 37, 2, 0, nThicknessRow, 1);
  if (notTask(2) && m_nNorm == 2)
  {
    // The larger of the two thicknesses governs, and each half offers only half the section: 6 cm
    // do not fit a member 10 cm wide, which leaves 5.
    const double t = std::max(g.CalcMinThickness(1), g.CalcMinThickness(0));
    if ((S < 20 && t > b / 2.0) || (S >= 20 && t > h / 2.0))
      AddMessage(pMessages, 44, 2, 0, S < 20 ? 4 : 6, 1);
  }
  // Task 0 designs the spacings, and a single fastener has no neighbour to be spaced from.
  if (!V && B == 0 && g.CountActiveFasteners() == 1)
    AddMessage(pMessages, 229, 2, 1, 5, 1);
  if (A == 0.0 && S < 19 && G == 1)
    AddMessage(pMessages, 45, 2, 1, 4, 1);

  // Special dowels: the materials they are admitted in.
  const CString type = TypeText(g);
  const bool bS7 = m.Mat == "NH S 7" || m.Mat == "NH MS 7";
  const bool bKerto = m.Mat.Find("KERTO") >= 0;
  if (g.IsSpecialDowel())
  {
    switch (m_nNorm)
    {
    case 0:
      // For code 0 the two named types are refused only in the S 7 and MS 7 grades, the others in
      // hardwood as well. The names are compared with their trailing blank.
      if (type != "Appel " && type != "Kübler " ? (bS7 || IsHardwood(m.Art)) : bS7)
        AddMessage(pMessages, 40, 2, 1, 1, 1);
      break;
    case 1:
      if (bKerto && type.Left(1) != "A")
        AddMessage(pMessages, 78, 2, 1, 1, 1);
      if (type != "A1 " && type != "B1 " && IsHardwood(m.Art))
        AddMessage(pMessages, 40, 2, 1, 1, 1);
      if (m_nFeuchte < m_arrFeuchte.GetSize() && m_arrFeuchte[m_nFeuchte] == "Nutzungsklasse 3")
        AddMessage(pMessages, 167, 2, 1, 0, 1);
      break;
    case 2:
      if (bKerto && type.Left(1) != "A")
        AddMessage(pMessages, 78, 2, 1, 1, 1);
      break;
    case 3:
      if (m.Art != "NH")
        AddMessage(pMessages, 40, 2, 1, 0, 1);
      break;
    default:
      break;
    }
  }
  if (bOwn && g.IsBolt())
    AddMessage(pMessages, 41, 2, 1, 0, 1, 0);
  if (bOwn && IsHardwood(m.Art))
    AddMessage(pMessages, 42, 2, 0, 14, 1, 0);
  if (m_nNorm == 2 && m_nNAD == 3 && (m_dAnteilG < 0.0 || m_dAnteilG > 1.0))
    AddMessage(pMessages, 207, 3, 0, 0, 0);

  // Without own or caller loads the check ends here with the messages found so far.
  if (!bOwn && !bCallerData)
    return Empty(pMessages);
  if (nCases <= 0)
  {
    AddMessage(pMessages, 3, 3, 3, 0, 0);
    return Empty(pMessages);
  }
  bool bLoaded = false, bPositive = false, bNegative = false, bMoment = false;
  const bool bGermanAnnex = m_nNorm == 2 && m_nNAD == 1;
  for (int i = 0; i < nCases; ++i)
  {
    const TRELM_HANDLE hCase = LoadCase(i);
    if (!hCase)
      continue;
    const double N = TRELM_GetDouble(hCase, bOwn ? "Nb" : "N");
    const double Q = TRELM_GetDouble(hCase, bOwn ? "Qz" : "Q");
    const double M = TRELM_GetDouble(hCase, bOwn ? "My" : "M");
    if (N == 0.0 && Q == 0.0 && M == 0.0)
      continue;
    bLoaded = true;
    // The thresholds keep rounding remainders around 0 from counting as a change of sign.
    bPositive = bPositive || Q > 0.00001;
    bNegative = bNegative || Q < -0.00001;
    bMoment = bMoment || M != 0.0;

    // The group's forces: two groups share the moment over their distance; without a distance
    // there is no couple to form and the one group's forces hold.
    g.SetMemberAngles(0.0, 0.0, true);
    // In a lying blade the shear is not passed to the fasteners. With two groups at a distance,
    // one group takes 0.6 of the normal force, so 20 kN give 12, and the moment enters through the
    // transverse force, so it is passed as 0. In the remaining case the moment is passed only when
    // verifying.
    if (S >= 20)
      g.SetInternalForces(CDouble(N), CDouble(0.0), CDouble(M));
    else if (G == 1 && A > 0.0)
      g.SetInternalForces(CDouble(0.6 * N), CDouble(ForceFromMomentAndShear(Q, M, A)), CDouble(0.0));
    else
      g.SetInternalForces(CDouble(N), CDouble(Q), CDouble(V ? M : 0.0));

    if (S >= 20)
    {
      // The message row is the case number, so the second case is reported in row 2. Other
      // programs get one message on alternating signs after the loop instead.
      if (Q < 0.0 && bOwn && !bGermanAnnex)
        AddMessage(pMessages, 63, 3, 3, i + 1, 2);
      if (notTask(1) && g.FitCountInLength(m.b, false, false) < g.AnzS)
        AddMessage(pMessages, 22, 2, 0, 6, 1);
    }
    if (notTask(2) && g.IsSpecialDowel())
    {
      // The least timber sizes of the special dowel at the group's force-to-grain angle.
      const CMateObj dowel = g.LoadConnector();
      // This reads the forces just set, so it must follow SetInternalForces. Absolute values make
      // the sign irrelevant: 20 along and 12 across give 31° and count as steep, 20 and 11 give
      // 29° and do not. Zero forces count as flat.
      const bool bSteep = std::atan2(std::fabs(g.m_Fy.GetValue()), std::fabs(g.m_Fx.GetValue())) > 30.0 * kPi / 180.0;
      double minB = 0.0, minA = 0.0;
      switch (m_nNorm)
      {
      case 0:
        minB = Number(dowel.GetProperty(bSteep ? "minB_90" : "minB_30"));
        minA = Number(dowel.GetProperty(bSteep ? "minA_90" : "minA_30"));
        break;
      case 3:
        minB = Number(dowel.GetProperty(bSteep ? "minB_90_S" : "minB_30_S"));
        minA = Number(dowel.GetProperty(bSteep ? "minA_90_S" : "minA_30_S"));
        break;
      default:
        minB = 1.2 * Number(dowel.GetProperty("dc"));
        minA = 3.75 * Number(dowel.GetProperty("he"));
        break;
      }
      // Halving leaves half of one side, so minA is compared with that half. An "he" of 1.5 asks
      // for 3.75 · 1.5 = 5.6 cm and fails in a width of 10.
      if (S < 19)
      {
        if (minB > h)
          AddMessage(pMessages, 44, 2, 0, 6, 1);
        if (minA > b / 2.0)
          AddMessage(pMessages, 44, 2, 0, 4, 1);
      }
      else
      {
        if (minB > b)
          AddMessage(pMessages, 44, 2, 0, 4, 1);
        if (minA > h / 2.0)
          AddMessage(pMessages, 44, 2, 0, 6, 1);
      }
    }
    if ((V || B == 2) && m_nNorm != 0 && S < 19 && !g.IsLengthSufficient(CDouble(A)))
      AddCaseMessage(pMessages, i, 36, 2, 1, 4, 1);
    if (notTask(2))
    {
      const bool bThin = !g.IsThicknessSufficient(true) || !g.IsThicknessSufficient(false);
      // A screw under a code other than 0 can get both messages for the same case, because the
      // next test does not exclude screws.
      if (bThin && g.IsScrew() && m_nNorm != 0)
        AddCaseMessage(pMessages, i, 37, 2, 0, nThicknessRow, 1);
      if (bThin)
        AddCaseMessage(pMessages, i, 44, 2, 0, nThicknessRow, 1);
    }
    if (notTask(0))
    {
      const std::pair<const CDouble*, const CDouble*> spacings[4] = {
          {&g.min_aup, &g.aup}, {&g.min_arp, &g.arp}, {&g.min_aus, &g.aus}, {&g.min_ars, &g.ars}};
      // k is also the message row, so the table order must match the rows of the spacings. A
      // shortfall up to 0.001 cm is tolerated.
      for (int k = 0; k < 4; ++k)
        if (spacings[k].first->GetValue() - spacings[k].second->GetValue() > 0.001)
          AddCaseMessage(pMessages, i, 171, 2, 2, k, 1);
    }
    // A positive normal force is tension here, which a member with practically no tensile strength
    // cannot take.
    if (N > 0.0 && m.ZulZugP < 0.01 && m_nNorm == 0)
      AddMessage(pMessages, 2, 2, 0, 14, 1);
  }
  // The flag covers all cases, so this is reported once after the loop. It is skipped while the
  // number of fasteners is still being designed.
  if (bMoment && g.CountActiveFasteners() == 1 && G == 0 && notTask(1))
    AddMessage(pMessages, 95, 6, 0, 0, 0);
  if (bPositive && bNegative && !bOwn && S > 19 && !bGermanAnnex)
    AddMessage(pMessages, 93, 6, 0, 0, 0);
  // Cases that are absent or have N, Q and M all 0 do not count as loaded, so a positive case
  // count alone is not enough.
  if (!bLoaded)
    AddMessage(pMessages, 3, 3, 3, 0, 0);
  return Empty(pMessages);
}
