// CConnectionCheck: the step joint (H6): a strut notched into a beam ("balken"), one strut
// ("strebe_0") or one on each side ("strebe_1"), with a single or a double step.
#include "CConnectionCheck.h"

#include "toolbox_utilities.h"

#include <algorithm>
#include <cmath>

namespace {

// Tests whether a strut can be notched into a beam with the given or a still possible step depth,
// and whether the loads press the struts into their notches. ReadStepJointGeometry compares the
// depths with the allowed one and returns the result as bits; CheckStepJoint turns these into
// messages and adds the tests of rear depth, fore-wood, strut height, inclination, member sizes
// and load cases. Both read the same elements, and both give up without a message when the
// connection, the beam or either strut is missing. A kind's position in the list of names steers
// the formulas and separates single from double steps.
constexpr double kPi = 3.14159265358979323846;

// The kinds of step joint by their index; from 4 on double steps.
const LPCTSTR kStepKinds[] = {"Stirnversatz",           "Fersenversatz",          "Brustversatz",
                              "Rückversatz",            "Doppelter Stirnversatz", "Doppelter Fersenversatz",
                              "Stirn-Fersenversatz",    "Brust-Fersenversatz"};

// The index of a kind's name without regard to case, -1 for a name not in the list.
int StepKindIndex(const CString& art)
{
  for (int k = 0; k < static_cast<int>(std::size(kStepKinds)); ++k)
    if (art.CompareNoCase(kStepKinds[k]) == 0)
      return k;
  // An unknown name counts as a single step, since -1 is below 4, and DepthNeeded then asks for no
  // height, so the strut's height is not tested.
  return -1;
}

// The strut's height a step of the kind needs (cm): front depth tvv, rear depth t' at the
// strut's inclination alpha (degrees); 0 (nothing needed) for an unknown kind.
double DepthNeeded(int nKind, double tvv, double tRear, double alpha)
{
  // half belongs to half the inclination, full to the whole. At 45° they are 0.924 and 0.707, so a
  // depth of 3.5 needs 3.79 cm in kind 0 and 4.95 cm in kind 1.
  const double half = std::cos(alpha * kPi / 360.0), full = std::cos(alpha * kPi / 180.0);
  switch (nKind)
  {
  case 0:
  case 3: return tvv / half;
  case 1: return tvv / full;
  case 2: return tvv / (2.0 * half);
  case 4: return (tRear + tvv) / half;
  case 5: return (tRear + tvv) / full;
  // The two faces are cut at different angles here, so each depth has its own divisor: 2 in front
  // and 3 behind at 45° give 2.16 + 4.24 = 6.41 cm.
  case 6:
  case 7: return tvv / half + tRear / full;
  default: return 0.0;
  }
}

// The front (tvv) and rear (tvh) depth of one strut in cm; the rear one is tested only for double
// steps.
struct Step
{
  double tvv = 0.0, tvh = 0.0;
};

}  // namespace

// Bits 1 and 2 stand for the front depth of strut 1 and 2, bits 4 and 8 for their rear depths, 16
// for a beam that leaves too little depth when designing. A missing element also gives 0 but
// leaves dAllowed untouched, so a caller can tell the two apart by presetting it. Members 0 and 1
// are set up again here, which lets the method run without CheckStepJoint as long as m_hInput is
// set.
int CConnectionCheck::ReadStepJointGeometry(double& dAllowed)
{
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  const TRELM_HANDLE hStruts[2] = {TRELM_FindFirstChild(m_hInput, "strebe_0"), TRELM_FindFirstChild(m_hInput, "strebe_1")};
  if (!hAnschluss || !TRELM_FindFirstChild(m_hInput, "balken") || !hStruts[0] || !hStruts[1])
    return 0;
  // Here a value other than 0 verifies, the reverse of the splice plates.
  const bool bVerify = TRELM_GetInt(hAnschluss, "Nachweis") != 0;
  const bool bTwo = TRELM_GetInt(hAnschluss, "Einseitig") == 0;
  const int nKind = StepKindIndex(TRELM_GetString(hAnschluss, "Art"));
  const bool bDouble = nKind >= 4;
  SetupMember(m_hInput, 0, "balken", 0);
  SetupMember(m_hInput, 1, "strebe_0", 0);
  // The inclination of strut 1 sets the allowed depth for both struts.
  dAllowed = AllowedStepDepth(m_Members[0].h.GetValue(), m_Members[1].WinkG.GetValue(), bTwo);
  Step s[2];
  for (int k = 0; k < 2; ++k)
    s[k] = {TRELM_GetDouble(hStruts[k], "tvv"), TRELM_GetDouble(hStruts[k], "tvh")};
  int nFlags = 0;
  if (bVerify)
  {
    if (s[0].tvv > dAllowed)
      nFlags |= 1;
    if (bTwo && s[1].tvv > dAllowed)
      nFlags |= 2;
    if (bDouble && s[0].tvh > dAllowed)
      nFlags |= 4;
    if (bTwo && bDouble && s[1].tvh > dAllowed)
      nFlags |= 8;
  }
  else if (dAllowed < (bDouble ? 2.5 : 1.5))
    nFlags |= 16;
  return nFlags;
}

BYTE CConnectionCheck::CheckStepJoint(CPlausiMessageList* pMessages)
{
  m_bOwnProgram = m_strProgName == "TIRSK";
  const bool bOwn = m_bOwnProgram;
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  const TRELM_HANDLE hBeam = TRELM_FindFirstChild(m_hInput, "balken");
  const TRELM_HANDLE hStruts[2] = {TRELM_FindFirstChild(m_hInput, "strebe_0"), TRELM_FindFirstChild(m_hInput, "strebe_1")};
  if (!hAnschluss || !hBeam || !hStruts[0] || !hStruts[1])
    return FALSE;
  const bool bVerify = TRELM_GetInt(hAnschluss, "Nachweis") != 0;
  m_bCheckMode = bVerify;
  const bool bTwo = TRELM_GetInt(hAnschluss, "Einseitig") == 0;
  const bool bShear = TRELM_GetInt(hAnschluss, "Q") != 0;
  const LPCTSTR names[] = {"balken", "strebe_0", "strebe_1"};
  // Strut 2 is set up even for a one-sided joint, because its inclination is still tested below.
  for (int m = 0; m < 3; ++m)
    SetupMember(m_hInput, m, names[m], 0);
  ListMoistureClasses();
  m_nFeuchte = std::max(0, FindStringNoCase(m_arrFeuchte, TRELM_GetString(hAnschluss, "Feuchte")));
  m_dAnteilG = TRELM_GetDouble(hAnschluss, "AnteilG");
  const int nKind = StepKindIndex(TRELM_GetString(hAnschluss, "Art"));
  Step s[2];
  for (int k = 0; k < 2; ++k)
    s[k] = {TRELM_GetDouble(hStruts[k], "tvv"), TRELM_GetDouble(hStruts[k], "tvh")};
  const double lv = TRELM_GetDouble(hBeam, "lv");
  const double alpha[2] = {m_Members[1].WinkG.GetValue(), m_Members[2].WinkG.GetValue()};
  const int nStruts = bTwo ? 2 : 1;

  // The depths against the allowed depth, strut 2 and the rear depths first.
  double dAllowed = 0.0;
  const int nFlags = ReadStepJointGeometry(dAllowed);
  struct FlagMessage { int nFlag, nCode, nBlock, nRow; };
  for (const FlagMessage f : {FlagMessage{16, 62, 0, 6}, FlagMessage{8, 15, 2, 19}, FlagMessage{4, 15, 1, 19},
                              FlagMessage{2, 15, 2, 20}, FlagMessage{1, 15, 1, 20}})
    if (nFlags & f.nFlag)
      AddMessage(pMessages, f.nCode, 2, f.nBlock, f.nRow, 1);

  if (bOwn)
  {
    // Index 0 passes, and that is also where an unknown moisture class ends up.
    for (int m = 0; m < 3; ++m)
      if (m_Members[m].Mat == "LH mG C" && m_nFeuchte != 0)
        AddMessage(pMessages, 9, 2, m, 14, 1, 0);
    if (bTwo)
      NoteKerto(pMessages, {{0, {2, 0, 14}}, {2, {2, 2, 14}}, {1, {2, 1, 14}}});
    else
      NoteKerto(pMessages, {{0, {2, 0, 14}}, {1, {2, 1, 14}}});
  }

  if (bVerify)
  {
    // The rear depth a double step needs: max(tvv + 1, tvv / 0.8), rounded (r) and cut (t') to mm.
    double rounded[2], cut[2];
    for (int k = 0; k < 2; ++k)
    {
      // In mm. Up to a front depth of 4 cm the added centimetre governs, beyond it the division: 2
      // gives 30, 5 gives max(60, 62.5) = 62.5. That is rounded to 6.3 and cut to 6.2 cm. The 0.1
      // keeps a 30 stored as 29.999… from being cut to 29.
      const double m = 10.0 * std::max(s[k].tvv + 1.0, s[k].tvv / 0.8);
      rounded[k] = std::floor(m + 0.5) / 10.0;
      cut[k] = std::floor(m + 0.1) / 10.0;
    }
    if (nKind >= 4)
      for (int k = 0; k < nStruts; ++k)
        if (rounded[k] > s[k].tvh)
          AddMessage(pMessages, 1, 2, k + 1, 19, 1);
    if (bOwn && lv < 20.0)
      AddMessage(pMessages, 7, 2, 0, 21, 1, 0);
    for (int k = 0; k < nStruts; ++k)
      if (s[k].tvv < 1.5)
        AddMessage(pMessages, 30, 2, k + 1, 20, 1);
    // The two limits for the fore-wood cross at a depth of 2.5 cm. Below that, 8 tvv is less than
    // 20, so one of the two notes appears whatever lv is.
    if (bOwn)
      for (int k = 0; k < nStruts; ++k)
        if (lv > 8.0 * s[k].tvv)
          AddMessage(pMessages, 8, 2, 0, 21, 1, 0);
    // The strut too steep for its step: the faces need more than its height.
    for (int k = 0; k < nStruts; ++k)
      if (m_Members[k + 1].h.GetValue() < DepthNeeded(nKind, s[k].tvv, cut[k], alpha[k]))
        AddMessage(pMessages, k == 0 ? 32 : 31, 2, k + 1, 25, 1);
  }

  for (int k = 0; k < nStruts; ++k)
    if (alpha[k] < 20.0)
      AddMessage(pMessages, 11, 2, k + 1, 25, 1);
  // An inclination below 1° gets this message in addition to 11.
  for (int k = 0; k < nStruts; ++k)
    if (alpha[k] < 1.0)
      AddMessage(pMessages, 13, 2, k + 1, 25, 1);

  for (int m = 0; m <= nStruts; ++m)
  {
    if (m_Members[m].h.GetValue() == 0.0)
      AddMissingMemberSize(pMessages, MemberIndex(m_Members[m]), 1, 2, m, 6);
    if (m_Members[m].b.GetValue() == 0.0)
      AddMissingMemberSize(pMessages, MemberIndex(m_Members[m]), 0, 2, m, 4);
  }
  for (int m = 0; m <= nStruts; ++m)
    if (m_Members[m].ZulBieg == 0.0)
      AddMessage(pMessages, 28, 2, m, 14, 1);

  // Runs over both struts even when only one is used, unlike the loops up to nStruts. Strut 1 at
  // 90° gets 14 and then 12 as well.
  for (int k = 0; k < 2; ++k)
    if (alpha[k] >= 90.0)
      AddMessage(pMessages, 14, 2, k + 1, 25, 1);
  if (alpha[0] >= 75.0)
    AddMessage(pMessages, 12, 2, 1, 25, 1);
  if (bOwn)
  {
    if (alpha[1] >= 75.0)
      AddMessage(pMessages, 12, 2, 2, 25, 1, 0);
    if (bShear)
      AddMessage(pMessages, 200, -1, 0, -1, -1, 0);
  }
  if (m_nNorm == 2 && m_nNAD == 3 && (m_dAnteilG < 0.0 || m_dAnteilG > 1.0))
    AddMessage(pMessages, 207, 3, 0, 0, 0);

  if (bOwn)
  {
    const int nCases = LoadCaseCount(pMessages);
    bool bAnyLoad = false;
    for (int i = 0; i < nCases; ++i)
    {
      const TRELM_HANDLE h = LoadCase(i);
      if (!h)
        continue;
      const double N1 = TRELM_GetDouble(h, "N1"), N2 = TRELM_GetDouble(h, "N2");
      if (TRELM_GetDouble(h, "Nb") == 0.0 && TRELM_GetDouble(h, "My") == 0.0 && TRELM_GetDouble(h, "Qz") == 0.0 &&
          N1 == 0.0 && N2 == 0.0)
        continue;
      bAnyLoad = true;
      // Each strut in use must be in compression, so 0 is reported too: a case with only a beam
      // force gets message 34. The row is the case number counted from 1.
      if (!(N1 < 0.0))
        AddMessage(pMessages, 34, 3, 3, i + 1, 4);
      if (bTwo && !(N2 < 0.0))
        AddMessage(pMessages, 35, 3, 3, i + 1, 5);
    }
    // Also holds when there are no load cases, as the loop then does not run.
    if (!bAnyLoad)
      AddMessage(pMessages, 3, 3, 3, 0, 0);
  }
  return Empty(pMessages);
}
