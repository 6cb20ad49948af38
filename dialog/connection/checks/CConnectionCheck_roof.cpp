// CConnectionCheck: the roof details (H8): the frame of the check, the steps the four details
// share, and the ridge.
#include "CConnectionCheck.h"

#include "toolbox_utilities.h"

#include <sarnik.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The message of one text; with bOnce not when the list holds the same kind and text already.
void AddText(CPlausiMessageList* pMessages, BYTE nKind, const CString& strText, int nSection, int nBlock, int nRow,
             int nColumn, bool bOnce = false)
{
  // A null list is allowed: the tests then run without leaving a message.
  if (!pMessages)
    return;
  // bOnce stands in the loop's condition, so the list is scanned only when asked for. Kind and
  // text alone are compared, not section, block or row: the same text at another place counts as
  // already said, and the first place stays.
  for (INT_PTR i = 0; bOnce && i < pMessages->GetSize(); ++i)
    if ((*pMessages)[i].m_nKind == nKind && (*pMessages)[i].m_strText == strText)
      return;
  CPlausiMessages m;
  m.Set(nKind, strText, nSection, nBlock, nRow, nColumn);
  pMessages->Add(m);
}

// The word of a dimension's key ("Breite" for "b" and "b_Sp"); empty for a key of no such word.
CString SizeWord(const CString& strName)
{
  // Several keys share one word, as the same dimension is stored under different names. The whole
  // name must match: "b" does not find "b_Sp".
  static const std::pair<const char*, const char*> kWords[] = {
      {"b", "Breite"},  {"b_Sp", "Breite"}, {"Zapfen_b", "Breite"}, {"h", "Höhe"},     {"h_Sp", "Höhe"},
      {"h_SpR", "Höhe"}, {"Zapfen_h", "Höhe"}, {"l", "Länge"},     {"Zapfen_t", "Länge"},
      {"WinkG", "Winkel"}, {"Alpha_Sp", "Winkel"}, {"Alpha_SpR", "Winkel"}, {"AufT", "Auflagertiefe"}};
  for (const auto& [name, word] : kWords)
    if (strName == name)
      return CString(SARNIK_Translate("Ostrel Eingabe", "statik_i_tirskholz", "FAMILYBASE", word));
  // The empty text is a valid answer; AddMissingSize then shows the bare key.
  return CString();
}

// The detail of an own position's element that carries no "calc" (documents written before the
// detail elements had it), by the element's name.
int DetailFromElementName(const CString& strName)
{
  // The numbers are those of "calc" that CheckRoofDetails switches on, so a change there must be
  // made here too. The prefix has to stand at the start of the name; 0 for no match leads to no
  // detail's check.
  static const std::pair<const char*, int> kPrefixes[] = {{"First_", 1}, {"Kehlb_", 2}, {"Auskl_", 3}, {"Fuss_", 4}};
  for (const auto& [prefix, nCalc] : kPrefixes)
    if (strName.Find(prefix) == 0)
      return nCalc;
  return 0;
}

}  // namespace

// ---- messages and small queries

void CConnectionCheck::AddMessage(CPlausiMessageList* pMessages, int nCode, int nSection, int nBlock, int nRow,
                                  int nColumn, BYTE nKind)
{
  // Repeats are kept here: two tests that reach the same code at the same place give two entries,
  // and the collar-beam tests expect exactly that. Only AddMissingSize drops repeats.
  AddText(pMessages, nKind, GetMessageText(nCode), nSection, nBlock, nRow, nColumn);
}

// Names the missing value as exactly as the key allows. "Laschen\b" gives the name "b", the word
// "Breite" and the ending ": Breite (Laschen\b)"; a key without a known word is appended as it
// stands, and an empty key leaves the plain text 29.
void CConnectionCheck::AddMissingSize(CPlausiMessageList* pMessages, const CString& strKey, int nSection, int nBlock,
                                      int nRow)
{
  CString text = GetMessageText(29);
  if (!strKey.IsEmpty()) {
    // The closing exclamation mark has to go first, or the name of the value would follow the end
    // of the sentence.
    text.TrimRight('!');
    // Without a backslash ReverseFind gives -1, so Mid(0) takes the whole key.
    const int nSlash = strKey.ReverseFind('\\');
    const CString name = strKey.Mid(nSlash + 1);
    const CString word = SizeWord(name);
    text += ": " + (word.IsEmpty() ? strKey : word + " (" + strKey + ")");
  }
  // two checks that find the same value missing (both rafters of a detail read one width) say it once
  AddText(pMessages, 1, text, nSection, nBlock, nRow, 1, true);
}

// nWhich is 0 for the width, 1 for the height and 2 for the angle, the order of m_strSizeKeys.
// Indices outside the table are not an error: the message then appears without a key.
void CConnectionCheck::AddMissingMemberSize(CPlausiMessageList* pMessages, int nMember, int nWhich, int nSection,
                                            int nBlock, int nRow)
{
  const bool bKnown = nMember >= 0 && nMember < 5 && nWhich >= 0 && nWhich < 3;
  AddMissingSize(pMessages, bKnown ? m_strSizeKeys[nMember][nWhich] : CString(), nSection, nBlock, nRow);
}

// Puts the element's name before the key, as "Laschen\b", so that equal keys of different members
// stay apart in the message texts. Without an element or a name the key stands alone.
CString CConnectionCheck::KeyOf(TRELM_HANDLE hElement, LPCTSTR pszName)
{
  const char* pszElement = hElement ? TRELM_GetElementName(hElement) : nullptr;
  return pszElement && *pszElement ? CString(pszElement) + "\\" + pszName : CString(pszName);
}

// One more row than there are spacings in the length: 14.68 at 1.9 gives int(7.73 + 1) = 8. The
// length is the one left after the edge distances, so it may be negative; the result is then 0. A
// spacing of zero or less would make the division meaningless, so it counts as one row wherever
// the length is not negative.
int CConnectionCheck::RowsThatFit(double dLength, double dSpacing)
{
  if (dSpacing <= 0.0)
    return dLength >= 0.0 ? 1 : 0;
  return std::max(0, static_cast<int>(dLength / dSpacing + 1.0));
}

// HasSelection has to be asked before Art is used as an index. The empty text for no selection
// counts as "not of type A" in the collar-beam check.
CString CConnectionCheck::TypeText(const CVerbind& group)
{
  return group.HasSelection() ? group.m_arrTypes[group.Art] : CString();
}

// True when the calculation is to find this value itself: task 1 is the number of fasteners, task
// 2 the diameter. Tests of the entered value are skipped then. In check mode nothing is designed,
// whatever the stored tasks say, so m_bCheckMode must be set before the first call.
bool CConnectionCheck::DesignTask(int nGroup, int nTask) const
{
  return !m_bCheckMode && (nGroup == 0 ? m_nDesignTask1 : m_nDesignTask2) == nTask;
}

// ---- the frame

BYTE CConnectionCheck::CheckRoofDetails(CPlausiMessageList* pMessages, BOOL bCallerData)
{
  // An own position keeps its common input in the position's "input", the parent of the detail.
  const TRELM_HANDLE hParent = TRELM_GetParentElement(m_hInput);
  const TRELM_HANDLE hAnschluss = hParent ? TRELM_FindFirstChild(hParent, "anschluss") : 0;
  if (m_bOwnProgram)
  {
    // Without the common input there is neither norm nor service class to test against, so the
    // check ends before any member or group is reset.
    if (!hAnschluss)
      return FALSE;
    // The norm first, so that the class text is looked up in its list.
    SetNorm(TRELM_GetInt(hParent, "Norm"), TRELM_GetInt(hParent, "NAD"));
    m_nFeuchte = std::max(0, FindStringNoCase(m_arrFeuchte, TRELM_GetString(hAnschluss, "Feuchte")));
  }
  else
  {
    // The class is an index into m_arrFeuchte, starting at 0; a negative value falls back to the
    // first entry.
    m_nFeuchte = std::max(0, TRELM_GetInt(m_hInput, "nutzklasse"));
    SetNorm(m_nNorm, m_nNAD);   // brings the class index into the norm's list
  }

  // Each detail sets up the members and groups it uses from its own element.
  for (CBauteil& m : m_Members)
    m.Reset();
  // The keys are cleared with the members, or a member not set up this time would be reported
  // under the key of an earlier detail.
  for (CString(&keys)[3] : m_strSizeKeys)
    for (CString& key : keys)
      key.Empty();
  for (CVerbind& g : m_Groups)
    g.Reset();
  m_nFirstMember[0] = m_nFirstMember[1] = m_nSecondMember[0] = m_nSecondMember[1] = -2;
  m_nDesignTask1 = m_nDesignTask2 = 0;

  int nCalc = TRELM_GetInt(m_hInput, "calc");
  // The test is for the attribute, not for its value: a stored "calc" of 0 is kept and runs no
  // detail's check, while a missing one is derived from the element's name.
  if (m_bOwnProgram && !TRELM_DoesAttributeExist(m_hInput, "calc"))
    nCalc = DetailFromElementName(TRELM_GetElementName(m_hInput));
  // The flag is stored in the common input of an own position but in the detail itself for the
  // roof. It has to be known before the switch, as the details ask DesignTask.
  m_bCheckMode = TRELM_GetInt(m_bOwnProgram ? hAnschluss : m_hInput, "Nachweis") != 0;

  switch (nCalc)
  {
  case 1:
    CheckRidge(pMessages, bCallerData);
    break;
  case 2:
    CheckCollarBeam(pMessages, bCallerData);
    break;
  case 3:
    // The notch is the one detail whose own result can end the check with FALSE; the others report
    // through the list alone.
    if (!CheckNotch(pMessages, bCallerData))
      return FALSE;
    break;
  case 4:
    CheckFootPoint(pMessages, bCallerData);
    break;
  default:
    break;
  }
  return Empty(pMessages);
}

// ---- shared steps

void CConnectionCheck::TestSizeGiven(CPlausiMessageList* pMessages, int nMember, int nSection, int nBlock,
                                     int nWidthRow, int nHeightRow)
{
  // Only an exact 0 counts as missing. A negative size is left to TestSizeNotNegative, so one
  // wrong value does not get both messages.
  const CBauteil& m = m_Members[nMember];
  if (m.b.GetValue() == 0.0)
    AddMissingMemberSize(pMessages, nMember, 0, nSection, nBlock, nWidthRow);
  if (m.h.GetValue() == 0.0)
    AddMissingMemberSize(pMessages, nMember, 1, nSection, nBlock, nHeightRow);
}

void CConnectionCheck::TestSizeNotNegative(CPlausiMessageList* pMessages, int nMember, int nSection, int nBlock,
                                           int nWidthRow, int nHeightRow)
{
  // Zero passes here because TestSizeGiven reports it; call both where a size must be given and
  // positive.
  const CBauteil& m = m_Members[nMember];
  if (m.b.GetValue() < 0.0)
    AddMessage(pMessages, 75, nSection, nBlock, nWidthRow, 1);
  if (m.h.GetValue() < 0.0)
    AddMessage(pMessages, 75, nSection, nBlock, nHeightRow, 1);
}

// The rafter's angle is required like its width and height; 0 means not entered, so a flat rafter
// is reported as incomplete.
void CConnectionCheck::TestRafterGiven(CPlausiMessageList* pMessages, int nMember, int nSection, int nBlock)
{
  TestSizeGiven(pMessages, nMember, nSection, nBlock, 4, 6);
  if (m_Members[nMember].WinkG.GetValue() == 0.0)
    AddMissingMemberSize(pMessages, nMember, 2, nSection, nBlock, 25);
}

void CConnectionCheck::TestRafterValid(CPlausiMessageList* pMessages, int nMember, int nSection, int nBlock)
{
  TestSizeNotNegative(pMessages, nMember, nSection, nBlock, 4, 6);
  // 0 is let through, being reported as missing, and 90 is already too much: 89.9 passes, 90 gives
  // message 33. The upper limit also keeps the sine used for lengths along the collar beam
  // positive for each angle above 0 that passes.
  const double dAngle = m_Members[nMember].WinkG.GetValue();   // degrees
  if (dAngle < 0.0 || dAngle >= 90.0)
    AddMessage(pMessages, 33, nSection, nBlock, 25, 1);
}

// Missing values come before invalid ones in the list; the order matters to tests that compare the
// exact messages.
void CConnectionCheck::TestRafter(CPlausiMessageList* pMessages, int nMember, int nSection, int nBlock)
{
  TestRafterGiven(pMessages, nMember, nSection, nBlock);
  TestRafterValid(pMessages, nMember, nSection, nBlock);
}

// One note is enough for the whole detail: the first member in the caller's order whose material
// contains "KERTO" is named and the rest are not looked at. The kind is 0, unlike the 1 that
// AddMessage is left to use by the other tests.
void CConnectionCheck::NoteKerto(CPlausiMessageList* pMessages, std::initializer_list<MemberCodes> members)
{
  if (!m_bOwnProgram)
    return;
  for (const MemberCodes& m : members)
    if (m_Members[m.nMember].Mat.Find("KERTO") >= 0)
    {
      AddMessage(pMessages, 173, m.codes.nSection, m.codes.nBlock, m.codes.nRow, 1, 0);
      return;
    }
}

void CConnectionCheck::TestPermanentShare(CPlausiMessageList* pMessages, int nSection, int nBlock, int nRow,
                                          int nColumn)
{
  // Only the French annex to EC5 reads the share.
  if (m_nNorm != 2 || m_nNAD != 3)
    return;
  // The share is read only under this norm and annex; otherwise the member keeps the value it had.
  // Both ends are admitted, so 0.0 and 1.0 pass and 1.01 gives message 207.
  m_dAnteilG = TRELM_GetDouble(m_hInput, "AnteilG");
  if (m_dAnteilG < 0.0 || m_dAnteilG > 1.0)
    AddMessage(pMessages, 207, nSection, nBlock, nRow, nColumn);
}

// Two separate ways: nails and screws need only a positive "max", any other kind is tested by the
// densities of the rafter and the purlin. An anchorage that is not to be calculated is not tested
// at all.
void CConnectionCheck::TestAnchorage(CPlausiMessageList* pMessages, TRELM_HANDLE hAnchor, bool bCalculate,
                                     Codes count, MemberCodes rafter, MemberCodes purlin)
{
  if (!bCalculate)
    return;
  const CString strKind = TRELM_GetString(hAnchor, "Art");
  if (strKind == "Nägel" || strKind == "Schrauben")
  {
    if (TRELM_GetInt(hAnchor, "max") <= 0)
      AddMessage(pMessages, 205, count.nSection, count.nBlock, count.nRow, 1);
    return;
  }
  // The approval of the formed rafter anchors limits the density of the timber they hold.
  const double rhoRafter = m_Members[rafter.nMember].rho, rhoPurlin = m_Members[purlin.nMember].rho;
  // The limits concern timber, so a steel purlin, with its far higher density, must not trigger
  // them.
  const bool bTimberPurlin = !IsSteel(purlin.nMember);
  const auto add = [&](int nCode, const MemberCodes& m) {
    AddMessage(pMessages, nCode, m.codes.nSection, m.codes.nBlock, m.codes.nRow, 1);
  };
  // Each limit gives one message at most, the rafter first: with 280 for both members only the
  // rafter is named. The two limits are independent, so a rafter of 280 on a timber purlin of 470
  // gives 195 for the rafter and 196 for the purlin. 290 and 460 themselves pass.
  if (rhoRafter < 290.0)
    add(195, rafter);
  else if (rhoPurlin < 290.0 && bTimberPurlin)
    add(195, purlin);
  if (rhoRafter > 460.0)
    add(196, rafter);
  else if (rhoPurlin > 460.0 && bTimberPurlin)
    add(196, purlin);
}

// The bits are independent and each set one is reported. 32, 8 and 2 share message 40 at the same
// row, so flags of 10 (8 + 2) list it twice. A caller may join the flags of several members with
// "|", which reports a fault they share once.
void CConnectionCheck::ReportScrewFlags(CPlausiMessageList* pMessages, int nFlags, int nSection, int nBlock,
                                        int nTypeRow, bool bCount)
{
  if (nFlags & 32)
    AddMessage(pMessages, 40, nSection, nBlock, nTypeRow, 1);
  if (nFlags & 16)
    AddMessage(pMessages, 139, nSection, nBlock, 3, 1);
  if (nFlags & 8)
    AddMessage(pMessages, 40, nSection, nBlock, nTypeRow, 1);
  // The number of fasteners is a fault only when it was entered; callers pass bCount as false
  // while the count is being designed.
  if ((nFlags & 4) && bCount)
    AddMessage(pMessages, 24, nSection, nBlock, 5, 1);
  if (nFlags & 2)
    AddMessage(pMessages, 40, nSection, nBlock, nTypeRow, 1);
  if (nFlags & 1)
    AddMessage(pMessages, 138, nSection, nBlock, nTypeRow, 1);
}

// Runs perCase for the cases that carry a load and reports message 3 if there is none, which
// includes a count of 0. Tests that need a load case belong in the callback; those of the input
// alone must stay outside, or the roof's own check would miss them.
void CConnectionCheck::ForEachLoadCase(CPlausiMessageList* pMessages, BOOL bCallerData, LPCTSTR pszCount,
                                       const std::vector<LPCTSTR>& forces, int nSection, int nBlock,
                                       const std::function<void(int, TRELM_HANDLE)>& perCase)
{
  // The roof's own check hands in the detail alone; its loads come with the calculation.
  if (!bCallerData)
    return;
  const int nCases = LoadCaseCount(pMessages, pszCount);
  bool bLoaded = false;
  for (int i = 0; i < nCases; ++i)
  {
    const TRELM_HANDLE hCase = LoadCase(i);
    if (!hCase)
      continue;
    // Absolute values are added so that forces of opposite sign do not cancel: 1 and -1 give 2, a
    // loaded case. A sum below 0.01 counts as no load.
    double dSum = 0.0;
    for (LPCTSTR key : forces)
      dSum += std::fabs(TRELM_GetDouble(hCase, key));
    if (dSum < 0.01)
      continue;
    bLoaded = true;
    // The index is that of the stored case, not a running number of the loaded ones.
    perCase(i, hCase);
  }
  if (!bLoaded)
    AddMessage(pMessages, 3, nSection, nBlock, 0, 0);
}

void CConnectionCheck::SetupRafter(LPCTSTR pszOwnName)
{
  // An own position names its rafter element differently in each detail, hence the parameter; the
  // roof uses the same keys for all.
  if (m_bOwnProgram)
    SetupMember(m_hInput, 0, pszOwnName, 0);
  else
    SetupRoofRafter(0, "h_Sp", "Mat_Sp", "Alpha_Sp");
}

// ---- the ridge

void CConnectionCheck::CheckRidge(CPlausiMessageList* pMessages, BOOL bCallerData)
{
  const bool bOwn = m_bOwnProgram;
  // The ridge has one group of fasteners, so only the first design task is read.
  m_nDesignTask1 = TRELM_GetInt(m_hInput, "BemAuf");
  if (bOwn)
  {
    SetupMember(m_hInput, 0, "Sparren_links", 0);
    SetupMember(m_hInput, 1, "Sparren_rechts", 0);
  }
  else
  {
    SetupRoofRafter(0, "h_Sp", "Mat_Sp", "Alpha_Sp");
    SetupRoofRafter(1, "h_SpR", "Mat_SpR", "Alpha_SpR");
  }
  // Member 2 is the ridge plate and member 3 the ridge purlin. Whether the plate exists decides
  // the rest: with it the fasteners of group 0 are tested, without it the purlin and, in check
  // mode, the notches and anchorages.
  SetupMember(m_hInput, 2, "Firstlasche", 0);
  SetupMember(m_hInput, 3, "Firstpfette", 1);
  const CBauteil& plate = m_Members[2];
  const bool bPlates = plate.Exist != 0;

  // The rafters are nailed or screwed to the ridge plates: the plate is the group's first member.
  CVerbind& g = m_Groups[0];
  if (bPlates)
  {
    SetGroupMembers(0, 2, 0);
    SetupJointPart(0, 81, false, false, 0, "");
    if (!bOwn && TRELM_GetInt(m_hInput, "eipu") == 1)
    {
      SelectRoofFastener(g, "VMTyp", "VMArt", "VMDurchm");
      g.Anz = g.AnzF = g.AnzS = 1;
      g.Fest = 0;
    }
    // The size list is filled last, after the system and the materials are set; its length is what
    // the test for message 118 reads below.
    g.SetConnectionSystem(20);
    g.SetMemberMaterials(plate.Mat, m_Members[0].Mat);
    g.FillSizeList(true, false);
  }

  TestRafter(pMessages, 0, 2, 0);
  TestRafter(pMessages, 1, 2, 1);
  if (bPlates)
  {
    TestSizeGiven(pMessages, 2, 2, 2, 4, 6);
    TestSizeNotNegative(pMessages, 2, 2, 2, 4, 6);
  }
  else if (!IsSteel(3))
  {
    // The purlin's sizes have their own rows, 44 and 45, in the block the plate would use. A steel
    // purlin is not asked for a width and height.
    TestSizeGiven(pMessages, 3, 2, 2, 44, 45);
    TestSizeNotNegative(pMessages, 3, 2, 2, 44, 45);
  }
  NoteKerto(pMessages, {{0, {2, 0, 14}}, {1, {2, 1, 14}}, bPlates ? MemberCodes{2, {2, 2, 14}} : MemberCodes{3, {2, 2, 46}}});

  if (bPlates)
  {
    // Columns and rows are each tested, then their product: 2 x 1 is enough, 1 x 1 gives only
    // message 79, and 0 x 2 gives both 27 and 79.
    if (!DesignTask(0, 1))
    {
      if (g.AnzF <= 0)
        AddMessage(pMessages, 27, 2, 3, 5, 1);
      if (g.AnzS <= 0)
        AddMessage(pMessages, 27, 2, 3, 6, 1);
      if (g.AnzF * g.AnzS < 2)
        AddMessage(pMessages, 79, 2, 3, 5, 1);
    }
    if (!DesignTask(0, 2))
    {
      // a plate without its size is named above; no fastener fits it, which is no second fault
      if (g.m_arrSizes.GetSize() == 0 && plate.b.GetValue() > 0.0 && plate.h.GetValue() > 0.0)
        AddMessage(pMessages, 118, 2, 3, 2, 1);
      // Pre-drilling (bohr not 0) lifts this demand as well as the one from the density below.
      if (g.NailThicknessTooSmall() && g.bohr == 0)
        AddMessage(pMessages, 80, 2, 3, 3, 1);
    }
    if (g.IsNail() || (g.IsScrew() && !g.IsProductScrew()))
    {
      // One dense member is enough, as the fasteners pass through the plate into either rafter.
      // Exactly 500 does not count as dense.
      const bool bDense = plate.rho > 500.0 || m_Members[0].rho > 500.0 || m_Members[1].rho > 500.0;
      if (bDense && g.bohr == 0)
        AddMessage(pMessages, 80, 2, 3, 3, 1);
    }
    else if (g.IsProductScrew())
      ReportScrewFlags(pMessages, CheckScrewApproval(2, 0, 0) | CheckScrewApproval(2, 1, 0), 2, 3, 0,
                       !DesignTask(0, 1));
  }
  else if (m_bCheckMode)
  {
    // The rafters notched over the ridge purlin and anchored to it.
    for (const auto& [pszKey, nRow] : {std::pair<LPCTSTR, int>{bOwn ? "Ausklink_links" : "tvl", 47},
                                       std::pair<LPCTSTR, int>{bOwn ? "Ausklink_rechts" : "tvr", 48}})
      if (TRELM_GetDouble(m_hInput, pszKey) == 0.0)
        AddMissingSize(pMessages, pszKey, 2, 2, nRow);
    // s is 0 for the left side and 1 for the right; it selects the rafter member, its block and
    // the block of the anchorage, 5 or 6. Both sides share the purlin, member 3.
    for (int s = 0; s < 2; ++s)
    {
      const TRELM_HANDLE hAnchor = TRELM_FindFirstChild(m_hInput, s == 0 ? "Verankerung_links" : "Verankerung_rechts");
      TestAnchorage(pMessages, hAnchor, TRELM_GetInt(hAnchor, "nach") != 0, {4, 5 + s, 5}, {s, {4, s, 14}},
                    {3, {4, 2, 14}});
    }
  }

  TestPermanentShare(pMessages, 5, 0, 0, 0);

  // The keys decide only whether a case counts as loaded. With plates their forces are added, so a
  // case loaded by these alone is tested too.
  std::vector<LPCTSTR> forces = bOwn ? std::vector<LPCTSTR>{"N_Fi", "Q_Fi"} : std::vector<LPCTSTR>{"N", "Q"};
  if (bPlates)
    for (LPCTSTR key : bOwn ? std::vector<LPCTSTR>{"Avl_Fi", "Ahl_Fi", "Nr_Fi", "Qr_Fi", "Avr_Fi", "Ahr_Fi"}
                            : std::vector<LPCTSTR>{"Avl", "Ahl", "Nr", "Qr", "Avr", "Ahr"})
      forces.push_back(key);
  ForEachLoadCase(pMessages, bCallerData, bOwn ? "AnzahlFi" : "Anzahl", forces, 2, 4, [&](int, TRELM_HANDLE) {
    // Nothing is tested for each case without plates, but the loop is still needed for its message
    // that no case has a load.
    if (!bPlates)
      return;
    if (m_bCheckMode)
    {
      // The spacings are brought up to date before the rows that fit on the plate's height are
      // counted.
      g.UpdateMinimumDistances(8);
      g.ApplyMinimumSpacingsAtAngle();
      if (g.AnzS > g.FitCountInLength(plate.h, false, false))
        AddMessage(pMessages, 22, 2, 3, 6, 1);
    }
    // A diameter still to be designed is represented by size index 0. The distances are therefore
    // computed again afterwards, before the thicknesses. This cannot meet the row test above, as
    // DesignTask is false in check mode.
    if (DesignTask(0, 2))
      g.Durchm = 0;
    g.UpdateMinimumDistances(8);
    g.ApplyMinimumSpacingsAtAngle();
    // Argument 1 asks for the thickness the plate needs and 0 for that of the rafter, following
    // the order of the group's members. The one rafter value is compared with both rafters, each
    // reported in its own block.
    if (g.CalcMinThickness(1) > plate.b.GetValue())
      AddMessage(pMessages, 44, 2, 2, 4, 1);
    if (g.CalcMinThickness(0) > m_Members[0].b.GetValue())
      AddMessage(pMessages, 44, 2, 0, 4, 1);
    if (g.CalcMinThickness(0) > m_Members[1].b.GetValue())
      AddMessage(pMessages, 44, 2, 1, 4, 1);
  });
}
