// CConnectionCheck: the hanger (H1): a beam hung from a post by two steel straps on a pressure
// plate, a weld and one fastener group between the straps and the post, with or without a cross
// timber.
#include "CConnectionCheck.h"

#include "CMateHandler.h"
#include "toolbox_utilities.h"

#include <sarnik.h>

#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// Checks the input of a hanger connection and collects coded messages about missing, undersized or
// inadmissible parts. The check first copies the input tree into the shared members and fastener
// group 0. The tests read sizes, strengths and counts from there, so this setup has to come first.
// Tests of sizes, design-code limits, screws, special dowels, pressure plate and weld follow, and
// the load cases come last. Most findings do not stop the run, so one call can report several, and
// the result is taken from the message list at the end.
double Number(const CString& s) { return std::atof(s); }

}  // namespace

BYTE CConnectionCheck::CheckHanger(CPlausiMessageList* pMessages, BOOL bCallerData)
{
  // The calling program decides where later values come from: the moisture class, the load keys
  // and whether the own position's notes appear.
  m_bOwnProgram = m_strProgName == "TIRSK";
  const bool bOwn = m_bOwnProgram;
  const TRELM_HANDLE hNaht = TRELM_FindFirstChild(m_hInput, "naht");
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  const TRELM_HANDLE hStrap = TRELM_FindFirstChild(m_hInput, "blech_0");
  const TRELM_HANDLE hPlate = TRELM_FindFirstChild(m_hInput, "blech_1");
  if (!hNaht || !hAnschluss || !hStrap || !hPlate)
  {
    // an input without them (an empty position) is not checked, and the message says why
    CString missing;
    // All absent parts go into one message in the order of this table, so an input without weld
    // and plate reads "input\naht, input\blech_1".
    const std::pair<TRELM_HANDLE, LPCTSTR> parts[] = {
        {hAnschluss, "anschluss"}, {hNaht, "naht"}, {hStrap, "blech_0"}, {hPlate, "blech_1"}};
    for (const auto& [h, pszName] : parts)
      if (!h)
        missing += CString(missing.IsEmpty() ? "input\\" : ", input\\") + pszName;
    if (pMessages)
    {
      CPlausiMessages m;
      m.Set(1, CString(SARNIK_Translate("Ostrel Eingabe", "statik_i_tirskholz", "FAMILYBASE",
                                        "Die Eingabe ist unvollständig, es fehlt: ")) + missing, 2, 0, 0, 0);
      pMessages->Add(m);
    }
    // The result is FALSE even when no message list was passed, so the caller still learns that
    // nothing was checked.
    return FALSE;
  }

  SetupMember(m_hInput, 0, "balken_0", 0);
  SetupMember(m_hInput, 1, "balken_1", 0);
  SetupMember(m_hInput, 2, "balken_2", 0);
  CBauteil& beam = m_Members[0];
  CBauteil& post = m_Members[1];
  CBauteil& cross = m_Members[2];
  // Another program's beam size replaces the one just read from "balken_0". This has to happen
  // before the size tests and the comparison of beam and post widths.
  if (!bOwn && bCallerData)
  {
    beam.b.SetValue(TRELM_GetDouble(m_hData, "b"));
    beam.h.SetValue(TRELM_GetDouble(m_hData, "h"));
  }
  ListMoistureClasses();
  // An own position stores the class as text, other programs as an index. A negative result is
  // raised to 0, the first class in the list, which must be filled before the search.
  if (bOwn)
    m_nFeuchte = std::max(0, FindStringNoCase(m_arrFeuchte, TRELM_GetString(hAnschluss, "Feuchte")));
  else
    m_nFeuchte = std::max(0, TRELM_GetInt(m_hInput, "nutzklasse"));

  const bool bThroughHeight = TRELM_GetInt(hAnschluss, "Bohrung") == 1;
  const bool bCross = TRELM_GetInt(hAnschluss, "Querholz") != 0;
  // The timber the fasteners pass: the post's height when drilled through it, else its width.
  const double t = bThroughHeight ? post.h.GetValue() : post.b.GetValue();
  // The post's side that the strap lies on, at right angles to the drilling. A post 10/20 drilled
  // through its height gives t = 20 and across = 10 cm; otherwise t = 10 and across = 20.
  const double across = bThroughHeight ? post.b.GetValue() : post.h.GetValue();
  const CString strapMat = TRELM_GetString(hStrap, "Mat");
  const double strapB = TRELM_GetDouble(hStrap, "b"), strapH = TRELM_GetDouble(hStrap, "h");

  CVerbind& g = m_Groups[0];
  SetGroupMembers(0, -1, 1);
  SetupJointPart(0, 10, true, bThroughHeight, 0, strapMat);
  g.SetConnectionSystem(21);
  // A unit normal force without shear or moment stands in for the loads. The load loop below tests
  // the cases for nonzero values but does not pass them to the group.
  g.SetInternalForces(CDouble(1.0), CDouble(0.0), CDouble(0.0));
  g.UpdateMinimumDistances(8);
  g.ApplyMinimumSpacings(across);
  g.SetMemberMaterials(strapMat, post.Mat);
  m_dAnteilG = TRELM_GetDouble(hAnschluss, "AnteilG");

  // Strengths and dimensions.
  if (beam.ZulBieg == 0.0)
    AddMessage(pMessages, 28, 2, 0, 14, 1);
  if (post.ZulBieg == 0.0)
    AddMessage(pMessages, 28, 2, 1, 14, 1);
  // The cross timber is set up in every run, but its strength and size count only when "Querholz"
  // is set.
  if (bCross && cross.ZulBieg == 0.0)
    AddMessage(pMessages, 28, 2, 2, 14, 1);
  TestSizeGiven(pMessages, 0, 2, 0, 4, 6);
  TestSizeGiven(pMessages, 1, 2, 1, 4, 6);
  if (strapB == 0.0)
    AddMissingSize(pMessages, KeyOf(hStrap, "b"), 2, 4, 4);
  if (strapH == 0.0)
    AddMissingSize(pMessages, KeyOf(hStrap, "h"), 2, 4, 6);
  const double plateL = TRELM_GetDouble(hPlate, "l");
  if (TRELM_GetDouble(hPlate, "b") == 0.0)
    AddMissingSize(pMessages, KeyOf(hPlate, "b"), 2, 5, 4);
  if (TRELM_GetDouble(hPlate, "h") == 0.0)
    AddMissingSize(pMessages, KeyOf(hPlate, "h"), 2, 5, 6);
  if (plateL == 0.0)
    AddMissingSize(pMessages, KeyOf(hPlate, "l"), 2, 5, 13);
  if (TRELM_GetDouble(hNaht, "al") == 0.0)
    AddMissingSize(pMessages, KeyOf(hNaht, "al"), 2, 6, 16);
  if (bCross)
    TestSizeGiven(pMessages, 2, 2, 2, 4, 6);
  if (g.AnzF <= 0)
    AddMessage(pMessages, 27, 2, 3, 5, 1);
  if (g.AnzS <= 0)
    AddMessage(pMessages, 27, 2, 3, 6, 1);
  if (g.NailThicknessTooSmall() && g.bohr == 0)
    AddMessage(pMessages, 80, 2, 3, 3, 1);
  // The strap is given in mm and the post in cm: 210 mm becomes 21 cm and is too wide for a side
  // of 20 cm. The row in the message names the post side that was compared.
  if (strapB / 10.0 > across)
    AddMessage(pMessages, 5, 2, 4, bThroughHeight ? 4 : 6, 1);
  if (bCross)
    NoteKerto(pMessages, {{1, {2, 1, 14}}, {2, {2, 2, 14}}, {0, {2, 0, 14}}});
  else
    NoteKerto(pMessages, {{1, {2, 1, 14}}, {0, {2, 0, 14}}});

  // Counts and materials by the design code.
  const int n = g.AnzF * g.AnzS;
  const double dFastener = Number(g.SizeText());
  const bool bBoltLike = g.IsBolt() || g.IsFittedBolt();
  switch (m_nNorm)
  {
  case 0:
    // At most one of these messages appears. Screws up to 8 mm need four pieces and thicker ones
    // two, while bolts are limited to 12 in AnzF.
    if (g.IsScrew() && dFastener <= 8.0 && n < 4)
      AddMessage(pMessages, 23, 2, 3, 5, 1);
    else if (g.IsScrew() && dFastener > 8.0 && n < 2)
      AddMessage(pMessages, 24, 2, 3, 5, 1);
    else if (bBoltLike && g.AnzF > 12)
      AddMessage(pMessages, 21, 2, 3, 5, 1);
    break;
  case 1:
    if ((g.IsScrew() || bBoltLike) && n < 2)
      AddMessage(pMessages, 24, 2, 3, 5, 1);
    // The list size is tested before the access, because the stored class index may lie beyond a
    // shorter or empty list.
    if (g.IsSpecialDowel() && m_arrFeuchte.GetSize() > m_nFeuchte && m_arrFeuchte[m_nFeuchte] == "Nutzungsklasse 3")
      AddMessage(pMessages, 167, 2, 3, 0, 1);
    break;
  case 2:
    // The French annex's share of permanent load, read from "anschluss" above.
    if (m_nNAD == 3 && (m_dAnteilG < 0.0 || m_dAnteilG > 1.0))
      AddMessage(pMessages, 207, 3, 0, 0, 0);
    break;
  case 3:
    if (g.IsSpecialDowel() && g.AnzF > 4)
      AddMessage(pMessages, 84, 2, 3, 5, 1);
    if (g.IsSpecialDowel() && g.AnzS > 4)
      AddMessage(pMessages, 84, 2, 3, 6, 1);
    break;
  default:
    break;
  }

  // Screws: their approval and the screw-in depth in the post.
  if (g.IsScrew())
  {
    // The required depth is k times the diameter. A product screw keeps 4; for other screws the
    // design code sets k, so 8 mm with k = 6 needs 4.8 cm of timber.
    double k = 4.0;
    if (!g.IsProductScrew())
      k = m_nNorm == 0 ? 8.0 : (m_nNorm == 2 || m_nNorm == 3) ? 6.0 : 4.0;
    else
      ReportScrewFlags(pMessages, CheckScrewApproval(1, 1, 0), 2, 3, 1, true);
    if (dFastener * k / 10.0 > t)
      AddMessage(pMessages, 37, 2, 1, bThroughHeight ? 6 : 4, 1);
  }

  // Special dowels: material and strap thickness.
  const CString type = TypeText(g);
  const bool bS7 = post.Mat == "NH S 7" || post.Mat == "NH MS 7";
  const bool bKerto = post.Mat.Find("KERTO") >= 0;
  if (g.IsSpecialDowel())
  {
    switch (m_nNorm)
    {
    case 0:
    {
      // The type text is compared with its trailing blank; without it the comparison would not
      // match.
      const bool bAppel = type == "Appel ";
      if (bS7 || (!bAppel && IsHardwood(post.Art)))
        AddMessage(pMessages, 40, 2, 3, 0, 1);
      // The value that sets the strap thickness: the size for "Appel ", a connector property for
      // the others. For "Appel " a strap of 9 mm passes at 95 but is refused at 128, where 10 mm
      // are needed.
      const double z = bAppel ? Number(g.SizeText()) : Number(g.LoadConnector().GetProperty("zul.N1_30"));
      const double limitLow = bAppel ? 95.0 : 20.0, limitMid = bAppel ? 128.0 : 28.0;
      const bool bHigh = bAppel ? z > 128.0 : z > 30.0;
      if ((strapH < 8.0 && z <= limitLow) || (strapH < 10.0 && z == limitMid) || (strapH < 12.0 && bHigh))
        AddMessage(pMessages, 4, 2, 4, 6, 1);
      break;
    }
    case 1:
      if (bKerto && type.Left(1) != "A")
        AddMessage(pMessages, 78, 2, 3, 0, 1);
      if (type != "B1 " && IsHardwood(post.Art))
        AddMessage(pMessages, 40, 2, 3, 0, 1);
      break;
    case 2:
      if (bKerto && type.Left(1) != "A")
        AddMessage(pMessages, 78, 2, 3, 0, 1);
      break;
    case 3:
      if (IsHardwood(post.Art))
        AddMessage(pMessages, 40, 2, 3, 0, 1);
      break;
    default:
      break;
    }
  }

  // Notes of the own position: hardwood and bolts.
  if (bOwn)
  {
    for (int i = 0; i < 3; ++i)
      if (IsHardwood(m_Members[i].Art))
        AddMessage(pMessages, 42, 2, i, 14, 1, 0);
    // The last argument 0 gives these entries another kind than the messages above, which use the
    // default.
    if (g.IsBolt())
      AddMessage(pMessages, 41, 2, 3, 0, 1, 0);
    if (bBoltLike && (m_nNorm == 0 || m_nNorm == 1) && n < 2)
      AddMessage(pMessages, 26, 2, 3, 5, 1, 0);
  }
  if (post.ZulZugP < 0.01)
    AddMessage(pMessages, 2, 2, 1, 14, 1);

  // The pressure plate must hold the post, both straps and the bolt's washer: t + 2 strap
  // thicknesses + 3.4 d; a plate no longer than that is too short.
  const CString bolt = TRELM_GetString(hAnschluss, "Bolzen");
  // The number starts after two characters, so "M 20" gives 20 mm or 2.0 cm. A shorter text gives
  // 0, and the washer's share drops out of the sum.
  const double dBolt = (bolt.GetLength() > 2 ? std::atof(static_cast<LPCTSTR>(bolt) + 2) : 0.0) / 10.0;
  // Strap and plate are converted from mm to cm. With t = 10 cm, straps of 10 mm and a bolt of 16
  // mm the sum is 10 + 2 + 5.44 = 17.44 cm, so a plate of 175 mm passes.
  if (t + 2.0 * strapH / 10.0 + 3.4 * dBolt >= plateL / 10.0)
    AddMessage(pMessages, 19, 2, 5, 13, 1);
  // With a cross timber and drilling through the height, the cross timber's width is compared with
  // the post; in the other arrangements it is the beam's width.
  if (bThroughHeight && bCross)
  {
    if (cross.b.GetValue() > post.b.GetValue())
      AddMessage(pMessages, 20, 2, 2, 4, 1);
  }
  else if (beam.b.GetValue() > post.b.GetValue())
    AddMessage(pMessages, 43, 2, 0, 4, 1);

  // Fillet weld on the strap: at least 3 mm and sqrt(t) - 0.5, at most 0.7 t.
  const double aw = TRELM_GetDouble(hNaht, "aw");
  // The root governs for straps thicker than 12.25 mm: at 20 mm it asks for 3.97 mm, so 3.9 is
  // refused. Below about 4.3 mm of strap the upper limit is under 3 mm, and no weld size passes.
  if (aw < 3.0 || aw > 0.7 * strapH || aw < std::sqrt(strapH) - 0.5)
    AddMessage(pMessages, 55, 2, 6, 17, 1);

  // Loads: a case counts as loaded when any of its eight values is not 0.
  if (bOwn || bCallerData)
  {
    // A foreign position without caller data skips this block and gets no message about loads.
    const int nCases = LoadCaseCount(pMessages);
    if (nCases <= 0)
    {
      AddMessage(pMessages, 3, 3, 7, 0, 0);
      return Empty(pMessages);
    }
    static const LPCTSTR kOwn[8] = {"Nb", "Qz", "My", "Ab", "Nq", "Qq", "Mq", "Aq"};
    static const LPCTSTR kOther[8] = {"N", "Q", "M", "A", "Nq", "Qq", "Mq", "Aq"};
    bool bLoaded = false;
    for (int i = 0; i < nCases; ++i)
    {
      const TRELM_HANDLE h = LoadCase(i);
      // A counted case without an element is passed over and does not make the position loaded.
      if (!h)
        continue;
      bool bAny = false;
      for (LPCTSTR key : bOwn ? kOwn : kOther)
        bAny = bAny || TRELM_GetDouble(h, key) != 0.0;
      if (!bAny)
        continue;
      bLoaded = true;
      // The timber sizes below do not depend on the case's values, but they are tested only once a
      // loaded case is found.
      if (!g.IsSpecialDowel())
        continue;
      // The least timber sizes of the special dowel.
      const CMateObj dowel = g.LoadConnector();
      double minB = 0.0, minA = 0.0;
      switch (m_nNorm)
      {
      case 0:
        minB = Number(dowel.GetProperty("minB_30"));
        minA = Number(dowel.GetProperty("minA_30"));
        break;
      case 3:
        // The required width grows with AnzS: two with a "dc" of 6 need 4 · 2 · 6 / 3 = 16 cm.
        minB = 4.0 * g.AnzS * Number(dowel.GetProperty("dc")) / 3.0;
        minA = 2.0 * Number(dowel.GetProperty("hc"));
        break;
      default:
        minB = 1.2 * Number(dowel.GetProperty("dc"));
        minA = 3.75 * Number(dowel.GetProperty("he"));
        break;
      }
      // minB is held against the post side across the drilling, minA against the side drilled
      // through, so the two swap with the drilling direction.
      if (bThroughHeight)
      {
        if (minB > post.b.GetValue())
          AddMessage(pMessages, 44, 2, 1, 4, 1);
        if (minA > post.h.GetValue())
          AddMessage(pMessages, 44, 2, 1, 6, 1);
      }
      else
      {
        if (minB > post.h.GetValue())
          AddMessage(pMessages, 44, 2, 1, 6, 1);
        if (minA > post.b.GetValue())
          AddMessage(pMessages, 44, 2, 1, 4, 1);
      }
    }
    if (!bLoaded)
      AddMessage(pMessages, 3, 3, 7, 0, 0);
  }
  return Empty(pMessages);
}
