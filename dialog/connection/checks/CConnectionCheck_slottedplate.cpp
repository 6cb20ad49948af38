// CConnectionCheck: the slotted-in steel plate (H5): one or two steel plates slotted into a timber
// member with one or two groups of dowel-type fasteners, hinged or bending-stiff, optionally
// welded to an end plate.
#include "CConnectionCheck.h"

#include "toolbox_utilities.h"

#include <algorithm>
#include <cmath>

// Checks the input of a slotted-in plate joint and adds messages for missing or unsuitable values.
// It first fills the beam member and both fastener groups from the document, because the later
// tests ask these objects and not the input. Then come materials, sizes and weld, each group in
// use, the notes for the own program and last the load cases. Timber and spacings are in cm, the
// plate in mm. Without "anschluss" it returns FALSE and adds no message.
BYTE CConnectionCheck::CheckSlottedPlate(CPlausiMessageList* pMessages, BOOL bCallerData)
{
  const bool bOwn = m_bOwnProgram;
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  if (!hAnschluss)
    return FALSE;
  // A missing plate element reads as zeros.
  const TRELM_HANDLE hPlate = TRELM_FindFirstChild(m_hInput, "blech");
  // V turns on the tests of the joint as entered. Without it, B decides which of the group and
  // load case tests still run.
  const bool V = TRELM_GetInt(hAnschluss, "Nachweis") != 0;
  const int B = TRELM_GetInt(hAnschluss, "BemAuf");
  m_bCheckMode = V;
  m_nDesignTask1 = m_nDesignTask2 = B;
  const double A = TRELM_GetDouble(hAnschluss, "Abstand");   // cm
  const int Y = TRELM_GetInt(hAnschluss, "System");
  bool J = false;
  // Own input names the kind in words, and anything but the exact text is bending-stiff; other
  // programs send a number, with 0 for hinged.
  if (bOwn)
  {
    const CString strArt = TRELM_GetString(hAnschluss, "Art");
    J = strArt == "Gelenkiger Anschluss";   // empty: bending-stiff
  }
  else
    J = TRELM_GetInt(hAnschluss, "Art") == 0;
  // "Anz_Bleche" is a switch and not the count: 0 gives one plate, 1 gives two.
  const int p = TRELM_GetInt(hAnschluss, "Anz_Bleche") != 0 ? 2 : 1;
  const CString strPlateMat = TRELM_GetString(hPlate, "Mat");
  const double t = TRELM_GetDouble(hPlate, "b"), hp = TRELM_GetDouble(hPlate, "h");   // mm
  const int nGroups = Y == 2 ? 2 : 1;

  SetupMember(m_hInput, 0, "balken", 0);
  CBauteil& beam = m_Members[0];
  // The caller's size replaces that of "balken". This must happen before the timber thickness s is
  // worked out from the width.
  if (!bOwn && bCallerData)
  {
    beam.b.SetValue(TRELM_GetDouble(m_hData, "b"));
    beam.h.SetValue(TRELM_GetDouble(m_hData, "h"));
  }
  // Both groups are filled even if one is in use; the tests below touch the second only with Y ==
  // 2.
  for (int g = 0; g < 2; ++g)
  {
    CVerbind& v = m_Groups[g];
    SetGroupMembers(g, -1, 0);
    v.SetConnectionSystem(p == 2 ? 23 : 22);
    // From mm to cm: a plate of 10 × 200 mm is passed as 1.0 and 20.0.
    v.SetMemberSize(true, t / 10.0, hp / 10.0);
    SetupJointPart(g, 50, false, false, 0, strPlateMat);
    v.SetMemberMaterials(strPlateMat, beam.Mat);
    SetGoverningMinimumDistances(g);
  }
  ListMoistureClasses();
  if (bOwn)
    m_nFeuchte = std::max(0, FindStringNoCase(m_arrFeuchte, TRELM_GetString(hAnschluss, "Feuchte")));
  else
    m_nFeuchte = std::max(0, TRELM_GetInt(m_hInput, "nutzklasse"));
  m_dAnteilG = TRELM_GetDouble(hAnschluss, "AnteilG");
  // The timber beside the plates (cm).
  const double s = (beam.b.GetValue() - p * t / 10.0) / (p + 1);

  if (beam.ZulBieg == 0.0)
    AddMessage(pMessages, 28, 2, 0, 14, 1);
  const auto dowelType = [](const CVerbind& v) { return v.IsBolt() || v.IsFittedBolt() || v.IsDowel() || v.IsGlued(); };
  if (!dowelType(m_Groups[0]) || (Y == 2 && !dowelType(m_Groups[1])))
    AddMessage(pMessages, 18, 2, 2, 0, 1);
  TestSizeGiven(pMessages, 0, 2, 0, 4, 6);
  if (t == 0.0)
    AddMissingSize(pMessages, KeyOf(hPlate, "b"), 2, 1, 4);
  if (hp == 0.0)
    AddMissingSize(pMessages, KeyOf(hPlate, "h"), 2, 1, 6);
  // The extra last argument 0 makes this a note; without it the message is an error of kind 1.
  if (Y == 1 && bOwn)
    AddMessage(pMessages, 170, -1, 0, -1, -1, 0);
  // For t = 4 the limits are max(2.0, 1.5) = 2.0 and 2.8 mm. Below about 2.86 mm the upper limit
  // drops under 2.0, so every weld gets entry 55, as it does for a missing thickness of 0.
  const double aw = TRELM_GetDouble(hPlate, "aw");
  // Fillet weld on the plate: at least 2 mm and sqrt(t) - 0.5, at most 0.7 t.
  if (Y == 1 && (aw < std::max(2.0, std::sqrt(t) - 0.5) || aw > 0.7 * t))
    AddMessage(pMessages, 55, 2, 1, 17, 1);
  NoteKerto(pMessages, {{0, {2, 0, 14}}});

  // Filled only with V; otherwise both stay 0 and note 39 cannot appear.
  double e1 = 0.0, e2 = 0.0;   // the plate's overhangs beside the last group checked (cm)
  // True where the distance A has to be tested: bending-stiff joints only, and with Y == 2 just
  // once, at the second group.
  const auto pairs = [&](int g) { return !J && (Y != 2 || g == 1); };
  for (int g = 0; g < nGroups; ++g)
  {
    CVerbind& v = m_Groups[g];
    if (v.IsGlued())
    {
      const double d = 2.0 * v.GetFastenerRadius() * 10.0;   // mm
      // The square governs above 20 mm: d = 24 gives max(288, 240) / 10 = 28.8 cm.
      const double lmin = std::max(0.5 * d * d, 10.0 * d) / 10.0;   // cm
      const double lad = v.lad.GetValue();
      if (lmin - lad > 0.001)
        AddMessage(pMessages, 174, 2, 2, 14, 1);
      if (lad - s > 0.001)
        AddMessage(pMessages, 186, 2, 2, 14, 1);
      // Independent of the entered length: if even the minimum exceeds s, no value of lad can
      // satisfy the tests.
      if (lmin - s > 0.001)
        AddMessage(pMessages, 185, 2, 2, 14, 1);
    }
    const int n = v.CountActiveFasteners();
    if (V)
    {
      // The call also sets e1 and e2 for note 39 below. The message goes to the plate's height if
      // the beam is higher than the plate, as with 24 cm against 200 mm, otherwise to the beam's.
      if (GetSlottedPlateEdges(g, e1, e2) < v.AnzS)
        AddMessage(pMessages, 22, 2, beam.h.GetValue() > hp / 10.0 ? 1 : 0, 6, 1);
      if (n == 0)
        AddMessage(pMessages, 27, 2, 2, 5, 1);
      if (bOwn && n == 1 && J)
        AddMessage(pMessages, 61, 2, 2, 5, 1, 0);
      if (v.AnzF < 0)
        AddMessage(pMessages, 10, 2, 2, 5, 1);
      if (v.AnzS < 0)
        AddMessage(pMessages, 10, 2, 2, 6, 1);
      if (m_nNorm == 0 || m_nNorm == 1)
      {
        if (v.IsDowel() && n < 2)
          AddMessage(pMessages, 25, 2, 2, 5, 1);
        if (dowelType(v) && m_nNorm == 0 && v.AnzF > 12)
          AddMessage(pMessages, 21, 2, 2, 5, 1);
        // Norm 0 tests this once here, the other norms for each load case below. A distance of 0
        // is left to entry 45.
        if (m_nNorm == 0 && pairs(g) && v.min_aup.GetValue() * v.AnzF > A && A != 0.0)
          AddMessage(pMessages, 36, 2, 2, 4, 1);
        if ((v.IsBolt() || v.IsFittedBolt()) && n < 2)
        {
          // A single bolt in a hinged joint gives a note in the own program and nothing in others;
          // in a bending-stiff joint it is an error.
          if (J && bOwn)
            AddMessage(pMessages, 26, 2, 2, 5, 1, 0);
          else if (!J)
            AddMessage(pMessages, 17, 2, 2, 5, 1);
        }
      }
      // With norm 2 too thin timber is an error; the other norms give note 172 per load case, in
      // the own program only.
      if (m_nNorm == 2 && std::max(v.CalcMinThickness(1), v.CalcMinThickness(0)) > s)
        AddMessage(pMessages, 44, 2, 0, 4, 1);
    }
    else if (B == 0 && v.AnzF * v.AnzS == 1)
      AddMessage(pMessages, 229, 2, 2, 5, 1);
    // No distance (0 or less) between two groups that share the moment.
    if (A <= 0.0 && pairs(g))
      AddMessage(pMessages, 45, 2, 2, 4, 1);
  }

  if (bOwn)
  {
    if (IsHardwood(beam.Art))
      AddMessage(pMessages, 42, 2, 0, 14, 1, 0);
    if (m_Groups[0].IsBolt() || (Y == 2 && m_Groups[1].IsBolt()))
      AddMessage(pMessages, 41, 2, 2, 0, 1, 0);
    // Negative means that the plate reaches past the beam, such as 260 mm in a beam 24 cm high.
    if (e1 < 0.0 || e2 < 0.0)
      AddMessage(pMessages, 39, 2, 1, 6, 1, 0);
    if (FindValueIndex(m_arrPlateWidth, hp, 0.00001) < 0)
      AddMessage(pMessages, 38, 2, 1, 6, 1, 0);
    if (V && FindValueIndex(m_arrPlateThickness, t, 0.00001) < 0)
      AddMessage(pMessages, 38, 2, 1, 4, 1, 0);
  }
  if (m_nNorm == 2 && m_nNAD == 3 && (m_dAnteilG < 0.0 || m_dAnteilG > 1.0))
    AddMessage(pMessages, 207, 3, 0, 0, 0);

  // Ending here keeps entry 3 away from a program that passed no data.
  if (!bOwn && !bCallerData)
    return Empty(pMessages);
  const int nCases = LoadCaseCount(pMessages);
  if (nCases <= 0)
  {
    AddMessage(pMessages, 3, 3, 4, 0, 0);
    return Empty(pMessages);
  }
  bool bLoaded = false, bMoment = false;
  for (int i = 0; i < nCases; ++i)
  {
    double N = 0.0, Q = 0.0, M = 0.0;
    // A case without forces is skipped; if all are skipped, entry 3 follows after the loop.
    if (!CaseForces(i, bOwn, N, Q, M))
      continue;
    bLoaded = true;
    bMoment = bMoment || std::fabs(M) > 0.0001;
    if (N > 0.0 && beam.ZulZugP < 0.01)
      AddMessage(pMessages, 2, 2, 0, 14, 1);
    for (int g = 0; g < nGroups; ++g)
    {
      CVerbind& v = m_Groups[g];
      if ((V || B != 1) && m_nNorm != 0 && pairs(g))
      {
        // With B == 0 and no V the entered spacing does not count, so the minimum takes its place;
        // the spacing test below is left out for the same case.
        const double m = B == 0 && !V ? v.min_aup.GetValue() : v.aup.GetValue();
        if (m * v.AnzF > A && A != 0.0)
          AddCaseMessage(pMessages, i, 36, 2, 2, 4, 1);
      }
      if ((V || B != 2) && m_nNorm != 2 && bOwn && std::max(v.CalcMinThickness(1), v.CalcMinThickness(0)) > s)
        AddCaseMessage(pMessages, i, 172, 2, 0, 4, 1, 0);
      if (V || B != 0)
      {
        // The order is fixed: the index k becomes the row of message 171.
        const std::pair<const CDouble*, const CDouble*> spacings[] = {
            {&v.min_aup, &v.aup}, {&v.min_arp, &v.arp}, {&v.min_aus, &v.aus}, {&v.min_ars, &v.ars}};
        for (int k = 0; k < 4; ++k)
          if (spacings[k].first->GetValue() - spacings[k].second->GetValue() > 0.001)
            AddCaseMessage(pMessages, i, 171, 2, 3, k, 1);
      }
    }
  }
  if (!bLoaded)
    AddMessage(pMessages, 3, 3, 4, 0, 0);
  // One fastener cannot carry a moment, hinged or bending-stiff.
  if (bMoment && m_Groups[0].CountActiveFasteners() == 1 && (V || B != 1))
    AddMessage(pMessages, 95, 6, 0, 0, 0);
  return Empty(pMessages);
}
