// CConnectionCheck: the input of glued-in steel rods (H10): the member, the rods' glued length,
// counts and spacings, the numbering of the position's actions and the assignment of its loads.
#include "CConnectionCheck.h"

#include "CLKData.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace {

// The load standard of the combination data for the check's numbering of actions.
int CheckStandard(int nNorm, int nNAD)
{
  // Norm 2 with NAD 1 gives 0, like the norms not named here; the result only feeds the gap test
  // on action numbers.
  if (nNorm == 3)
    return 2;
  return nNorm == 2 && nNAD != 1 ? 3 : 0;
}

}  // namespace

// Fills member 0 and group 0 from the input, tests section, glued length, counts and spacings, and
// then the loads. m_bOwnProgram has to be set beforehand: it is read here, not derived as in
// CheckDowelCircle.
BYTE CConnectionCheck::CheckGluedRods(CPlausiMessageList* pMessages, BOOL bCallerData)
{
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  if (!hAnschluss)
    return FALSE;
  const bool bOwn = m_bOwnProgram;
  const bool bVerify = TRELM_GetInt(hAnschluss, "Nachweis") != 0;
  m_bCheckMode = bVerify;
  m_nDesignTask1 = TRELM_GetInt(hAnschluss, "BemAuf");
  const int B = m_nDesignTask1;
  const int Fa = TRELM_GetInt(hAnschluss, "Faser");
  const int Dg = TRELM_GetInt(hAnschluss, "Design");
  ListMoistureClasses();
  m_nFeuchte = std::max(0, bOwn ? TRELM_GetInt(hAnschluss, "Feuchte") : TRELM_GetInt(m_hInput, "nutzklasse"));

  SetupMember(m_hInput, 0, "balken", 0);
  CBauteil& m = m_Members[0];
  // Another program's section size comes from its data element and replaces what SetupMember read,
  // so this has to precede the copies b and h below.
  if (!bOwn && bCallerData)
  {
    m.b.SetValue(TRELM_GetDouble(m_hData, "b"));
    m.h.SetValue(TRELM_GetDouble(m_hData, "h"));
  }
  SetGroupMembers(0, 0, -1);
  m_Groups[0].SetConnectionSystem(Fa != 0 ? 32 : 31);
  SetupJointPart(0, 100, false, false, 0, m.Mat);
  CVerbind& g = m_Groups[0];
  const double b = m.b.GetValue(), h = m.h.GetValue();

  if (m.ZulBieg == 0.0)
    AddMessage(pMessages, 28, 2, 1, 14, 1);
  if (b == 0.0)
    AddMissingMemberSize(pMessages, 0, 0, 2, 1, 4);
  if (h == 0.0)
    AddMissingMemberSize(pMessages, 0, 1, 2, 1, 6);
  if (bOwn && m.Mat.Find("KERTO") >= 0)
    AddMessage(pMessages, 173, 2, 1, 14, 1, 0);
  // The shortest glued length, max(0.5 d², 10 d) of the rod diameter in mm, as cm.
  const double d = 20.0 * g.GetFastenerRadius();
  // The two terms meet at d = 20 mm: a 16 mm rod is governed by 10 d (16 cm), a 24 mm rod by 0.5
  // d² (288 mm, 28.8 cm). A length equal to the limit passes.
  if (std::max(0.5 * d * d, 10.0 * d) / 10.0 > g.lad.GetValue())
    AddMessage(pMessages, 174, 2, 0, 14, 1);

  const int nRods = g.AnzF * g.AnzS;
  const auto spacingsGiven = [&] {
    if (g.aup.GetValue() == 0.0)
      AddMessage(pMessages, 150, 2, 2, 0, 1);
    if (g.aus.GetValue() == 0.0)
      AddMessage(pMessages, 150, 2, 2, 2, 1);
  };
  if (bVerify)
  {
    if (nRods == 0)
      AddMessage(pMessages, 27, 2, 0, 5, 1);
    spacingsGiven();
    if (Fa == 1 && g.aup.GetValue() > h / 2.0)
      AddMessage(pMessages, 178, 2, 2, 0, 1);
    if (Fa == 2 && g.aus.GetValue() > h / 2.0)
      AddMessage(pMessages, 178, 2, 2, 2, 1);
  }
  else
  {
    if (B != 0)
      spacingsGiven();
    // Design task 1 may leave the counts open; otherwise a zero in either count makes nRods zero
    // and is reported.
    if (B != 1 && nRods == 0)
      AddMessage(pMessages, 27, 2, 0, 5, 1);
    if (B == 2)
    {
      // The smallest rod placed with the spacing "aus" in the middle of the section; its edge
      // distances stay in the group.
      g.Durchm = 0;
      g.UpdateMinimumDistances(Fa != 0 ? 8 : 7);
      const double aus = g.aus.GetValue();
      bool bTight = aus < g.min_aus.GetValue();
      if (Fa == 0)
      {
        // Half of what the rods leave of the width: b 16 cm with 2 rods at 8 cm gives (16 - 8) / 2
        // = 4 cm.
        g.arp.SetValue((b - aus * (g.AnzF - 1)) / 2.0);
        bTight = bTight || g.arp.GetValue() < g.min_ars.GetValue();
      }
      else
        bTight = bTight || g.aup.GetValue() < g.min_aup.GetValue();
      // Set in a statement of its own, so the group gets this edge distance even when bTight is
      // already true; the flag gathers the failures into one message.
      g.ars.SetValue(((Fa == 2 ? b : h) - aus * (g.AnzS - 1)) / 2.0);
      bTight = bTight || g.ars.GetValue() < g.min_ars.GetValue();
      if (bTight)
        AddMessage(pMessages, 189, 2, 0, 0, 1);
    }
  }
  if (bOwn && m.Art == "LH")
    AddMessage(pMessages, 42, 2, 1, 14, 1, 0);

  // Without the other program's data the geometry alone decides, and an empty load list is not
  // reported.
  if (!bOwn && !bCallerData)
    return Empty(pMessages);
  if (bOwn && Dg == 0)
  {
    // The actions are numbered 1 … n without a gap.
    CLKData lk;
    lk.SetNorm(CheckStandard(m_nNorm, m_nNAD));
    lk.Read(m_hInput);
    std::set<int> numbers;
    for (int i = 0; i < lk.m_arrEinw.GetSize(); ++i)
      numbers.insert(lk.m_arrEinw[i].einw);
    // The set is ordered, so its last element is the largest number. Each missing number gets its
    // own message: actions 1 and 4 give two, for 2 and 3.
    const int nLargest = numbers.empty() ? 0 : *numbers.rbegin();
    for (int k = 1; k <= nLargest; ++k)
      if (!numbers.count(k))
        AddMessage(pMessages, 114, 3, 3, 0, 0);
  }
  std::vector<TRELM_HANDLE> loads;
  if (bOwn)
  {
    // The position's load list, below the data element or the input element.
    TRELM_HANDLE hList = TRELM_FindFirstChild(m_hData, "Lasten");
    // An empty "Lasten" below the data element still counts as found, and the input's list is then
    // not consulted.
    if (!hList)
      hList = TRELM_FindFirstChild(m_hInput, "Lasten");
    const TRELM_HANDLE hParent = hList ? hList : m_hData;
    for (TRELM_HANDLE c = TRELM_FindFirstChild(hParent, "last"); c; c = TRELM_FindNextChild(c, "last"))
      loads.push_back(c);
  }
  else
    for (int i = 0;; ++i)
    {
      // The first index without a load case ends the list, so cases after a gap are not read.
      const TRELM_HANDLE c = LoadCase(i);
      if (!c)
        break;
      loads.push_back(c);
    }
  std::map<int, int> actionOfCase;
  const bool bOne = g.AnzF == 1 && g.AnzS == 1;
  const bool bOneAlongY = g.AnzF == 1 && g.AnzS != 1;
  const bool bOneAlongZ = g.AnzF != 1 && g.AnzS == 1;
  for (std::size_t i = 0; i < loads.size(); ++i)
  {
    const TRELM_HANDLE c = loads[i];
    const int n = static_cast<int>(i) + 1;
    if (Dg == 0)
    {
      const int nCase = TRELM_GetInt(c, "Lastfall");
      const int nAction = TRELM_GetInt(c, "einwirkung");
      if (nCase < 1)
        AddMessage(pMessages, 151, 3, 3, n, 2);
      else
      {
        // A case met for the first time is inserted with 0, which stands for no action recorded.
        // Each load overwrites the entry, so it is compared with the previous load of its case:
        // actions 1, 2, 1 give two messages.
        int& recorded = actionOfCase[nCase];
        if (recorded != 0 && recorded != nAction)
          AddMessage(pMessages, 190, 3, 3, n, 2);
        recorded = nAction;
      }
      const bool bMoment = TRELM_GetInt(c, "art") == 1;
      const int nDir = TRELM_GetInt(c, "Richtung");
      // Directions 0, 1 and 2 correspond to Mx, My and Mz of the direct loads below. The size of
      // the moment is not read here, whereas a direct moment of zero passes.
      if (bMoment && ((bOne && nDir == 0) || (bOneAlongY && nDir == 2) || (bOneAlongZ && nDir == 1)))
        AddMessage(pMessages, bOne ? 175 : bOneAlongY ? 176 : 177, 3, 3, n, 0);
    }
    else
    {
      if (bOne && TRELM_GetDouble(c, "Mx") != 0.0)
        AddMessage(pMessages, 175, 3, 4, n, 0);
      if (bOneAlongY && TRELM_GetDouble(c, "Mz") != 0.0)
        AddMessage(pMessages, 176, 3, 4, n, 0);
      if (bOneAlongZ && TRELM_GetDouble(c, "My") != 0.0)
        AddMessage(pMessages, 177, 3, 4, n, 0);
    }
  }
  if (loads.empty())
    AddMessage(pMessages, 3, 3, 3, 0, 0);
  return Empty(pMessages);
}
