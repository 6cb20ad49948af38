// CLUData and CLUDataObj: the run over a position's take-overs, the steps of one take-over and
// the mapping of the source's actions to actions of the destination.
#include "CLUData.h"

#include "CBaseData.h"
#include "module_versions.h"

#include <sarnik.h>
#include <trelm.h>
#include <winapi_layer.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "LUDlg", pszText); }

typedef CLKData::LK_EinwType Action;

// Both -1 and 0 stand for no group, so comparisons need one common value.
int AltGroup(const Action& a) { return a.alternativgruppe == -1 ? 0 : a.alternativgruppe; }

int LargestActionNumber(const CArray<Action, const Action&>& actions)
{
  int n = 0;
  for (int i = 0; i < actions.GetSize(); ++i)
    n = std::max(n, actions[i].einw);
  return n;
}

bool HasActionNumber(const CArray<Action, const Action&>& actions, int nNumber)
{
  for (int i = 0; i < actions.GetSize(); ++i)
    if (actions[i].einw == nNumber)
      return true;
  return false;
}

bool InMap(const CArray<int, int>& map, int nNumber)
{
  for (int i = 0; i < map.GetSize(); ++i)
    if (map[i] == nNumber)
      return true;
  return false;
}

// Actions alone in their alternative group leave it.
void DissolveSingleGroups(CArray<Action, const Action&>& actions)
{
  std::map<int, int> uses;
  for (int i = 0; i < actions.GetSize(); ++i)
    if (actions[i].alternativgruppe >= 1)
      ++uses[actions[i].alternativgruppe];
  for (int i = 0; i < actions.GetSize(); ++i)
    if (actions[i].alternativgruppe >= 1 && uses[actions[i].alternativgruppe] <= 1)
      actions[i].alternativgruppe = 0;
}

// A take-over that could not be recalculated keeps its loads; the actions it had created come
// back, with their old numbers where those are still free and the next free ones otherwise, and
// its loads and maps follow the new numbers.
void RestoreActions(CLUDataObj& obj, const CArray<Action, const Action&>& removed, CArray<Action, const Action&>& actions)
{
  std::map<int, int> renumbered;
  for (int i = 0; i < removed.GetSize(); ++i) {
    // The removed list holds the actions of all take-overs; indexLuda tells which belong to this
    // one.
    if (removed[i].indexLuda != obj.m_nIndex)
      continue;
    Action a = removed[i];
    // If 5 is taken and the largest number is 7, the action becomes 8. The check includes the
    // actions restored just before, so no number is given twice.
    if (HasActionNumber(actions, a.einw))
      a.einw = LargestActionNumber(actions) + 1;
    renumbered[removed[i].einw] = a.einw;
    actions.Add(a);
  }
  // Each reference is looked up once, by its old number. With 5 renumbered to 8 and 8 to 9, a load
  // of action 5 gets 8 and is not carried on to 9. Numbers not in the table belong to other
  // actions and stay.
  auto follow = [&renumbered](int& n) {
    const auto it = renumbered.find(n);
    if (it != renumbered.end())
      n = it->second;
  };
  for (int i = 0; i < obj.m_load.GetSize(); ++i)
    follow(obj.m_load[i].lc);
  for (int i = 0; i < obj.m_arrEinwSrc2DestMax.GetSize(); ++i)
    follow(obj.m_arrEinwSrc2DestMax[i]);
  for (int i = 0; i < obj.m_arrEinwSrc2DestMin.GetSize(); ++i)
    follow(obj.m_arrEinwSrc2DestMin[i]);
}

FILE* OpenLog(LPCTSTR pszName) { return IsDeveloperUser() ? std::fopen(pszName, "w") : nullptr; }

}  // namespace

// ---- The run

int CLUData::CalcAll()
{
  if (!m_pOwner)
    return 0;
  // This is the owner's live list. Calc adds new actions to it during the loop below, so do not
  // hold references to its elements across that call.
  CArray<Action, const Action&>& actions = m_pOwner->m_LKData.m_arrEinw;
  CArray<Action, const Action&> removed;
  // Runs backwards because RemoveAt moves the later entries down; inserting at the front keeps the
  // original order in the removed list.
  for (int i = static_cast<int>(actions.GetSize()) - 1; i >= 0; --i)
    if (actions[i].indexLuda >= 1) {
      removed.InsertAt(0, actions[i]);
      actions.RemoveAt(i);
    }
  // Taking out the created actions can leave a remaining action alone in its group.
  DissolveSingleGroups(actions);

  std::vector<std::pair<int, bool>> kept;  // take-overs that keep their loads, and whether they were read
  for (int k = 0; k < m_arrLU.GetSize(); ++k) {
    CLUDataObj& obj = m_arrLU[k];
    // An inactive take-over is neither calculated nor added to the kept ones, so its created
    // actions, already removed above, do not return.
    if (!obj.m_bAktiv)
      continue;
    obj.m_pOwner = m_pOwner;
    // Counted from 1, because an indexLuda of 1 or more marks a created action. It must be set
    // before Calc, which stamps it on new actions; RestoreActions finds them by it.
    obj.m_nIndex = k + 1;
    if (obj.m_strPosition.IsEmpty() || obj.m_strAuflager.IsEmpty()) {
      kept.emplace_back(k, false);
    } else if (const CLUDataObj::CalcResult result = obj.Calc(); result != CLUDataObj::CalcDone) {
      kept.emplace_back(k, true);
      if (result == CLUDataObj::CalcNoNumber) {
        // said where the user sees it: the loads stay those of the last take-over
        CString text;
        text.Format(Tr("Lastübernahme von Pos. %s, Auflager %s: die Auflagerkräfte sind keine Zahl; die Lasten "
                       "bleiben unverändert."),
                    (LPCTSTR)obj.m_strPosition, (LPCTSTR)obj.m_strAuflager);
        MessageBoxA(0, text, nullptr, MB_OK | MB_ICONWARNING);
      }
    }
  }
  // Restoring waits until all take-overs have been calculated: only then is it known which old
  // numbers the new actions have occupied.
  for (const auto& [k, bTried] : kept) {
    CLUDataObj& obj = m_arrLU[k];
    RestoreActions(obj, removed, actions);
    if (bTried) {
      CString text;
      text.Format(Tr("LUData: Pos. %s nicht gelesen, Lasten unverändert übernommen"), (LPCTSTR)obj.m_strPosition);
      WriteMessageLog("CLUData", text);
    }
  }
  if (!removed.IsEmpty() || !kept.empty())
    m_pOwner->m_LKData.m_bModified = true;
  return 0;
}

// Wraps CalcSteps so that the source and the log are closed whichever of its returns is taken.
CLUDataObj::CalcResult CLUDataObj::Calc()
{
  // every calculation reads the source as it is now, and opens it once
  CloseSource();
  m_bEinwIsOK = false;
  const CalcResult result = CalcSteps();
  CloseSource();
  if (m_pLogFile) {
    std::fclose(m_pLogFile);
    m_pLogFile = nullptr;
  }
  return result;
}

// CalcAll keeps the old loads when the result is not CalcDone, so a failing step must leave them
// in m_load. The returns before the clearing do so by not touching it; the one after it has to put
// them back.
CLUDataObj::CalcResult CLUDataObj::CalcSteps()
{
  // OpenSource stands last, so it runs only with a position name and an owner that has a document.
  if (m_strPosition.IsEmpty() || !m_pOwner || !m_pOwner->m_hDoc || !OpenSource())
    return CalcSourceNotRead;
  ReadSource();
  e = GetSpacing();
  // Needs the kinds that ReadSource has determined, and must come before xl is copied into the
  // records.
  if (!IsLineLoadTakeOver())
    xl.SetValue(0.0);
  if (m_LKData.m_arrEinw.IsEmpty()) {
    CString text;
    text.Format(Tr("LUData: Lasten von Pos. %s können nicht übernommen werden, da in Pos. %s keine Einwirkungen "
                   "definiert sind"),
                (LPCTSTR)m_strPosition, (LPCTSTR)m_strPosition);
    MessageBoxA(0, text, nullptr, MB_OK);
    return CalcNoActions;
  }
  // Mode 2 gives 1, mode 3 gives 2 and the others 0. MapSourceActions reads the result as: 0
  // maximum only, 1 by the signs that occur, 2 both maximum and minimum.
  m_iEinwKatModus = m_iEinwModus == 2 ? 1 : m_iEinwModus == 3 ? 2 : 0;
  ++m_nLogCounter;
  CString logName;
  logName.Format("LuData_%d.log", m_nLogCounter);
  m_pLogFile = OpenLog(logName);
  WriteLog(m_pLogFile, "Calc() Anfang");

  const int exports = TRELM_FindFirstChild(TRELM_GetRootElement(m_hDocSource), "exports");
  // The matching folders are collected before anything is cleared, so a support that is not found
  // costs no loads.
  std::vector<int> folders;
  for (int f = TRELM_FindFirstChild(exports, "folder"); f; f = TRELM_FindNextChild(f, "folder"))
    if (MatchesSupport(f))
      folders.push_back(f);
  if (folders.empty())
    return CalcNoSupport;

  // the last take-over's loads, kept for a source that gives nothing to take over
  CLoadArray lastLoads;
  lastLoads.Copy(m_load);
  m_arrLastDef.RemoveAll();
  m_load.RemoveAll();
  m_LastDef = LastDef();
  m_bNonFiniteReaction = false;
  for (int f : folders)
    ReadReactionFolder(f);
  // One such value rejects the whole take-over, even if other folders gave proper numbers; the
  // records are dropped and the old loads come back.
  if (m_bNonFiniteReaction) {
    m_arrLastDef.RemoveAll();
    m_LastDef = LastDef();
    m_load.Copy(lastLoads);
    return CalcNoNumber;
  }
  if (FILE* log = OpenLog("Lasten.log")) {
    WriteReactionLog(log, "Lasten angelesen\n");
    std::fclose(log);
  }
  SplitForcesAndMoments();
  if (FILE* log = OpenLog("LastenGetrenntt.log")) {
    WriteReactionLog(log, "Lasten angelesen und getrennt\n");
    std::fclose(log);
  }
  for (int i = 0; i < m_arrLastDef.GetSize(); ++i) {
    LastDef& rec = m_arrLastDef[i];
    rec.xa = xa;
    rec.xl = xl;
    MapDirection(rec);
    SetLoadType(rec);
  }
  NormaliseGroupedSource();
  // Sorts by the directions that MapDirection has set and supplies what MapSourceActions asks
  // through IsSingleComponentGroup, so it has to run between them.
  BuildAlternativeEnvelopes();
  MapSourceActions();
  m_bEinwIsOK = true;
  for (int i = 0; i < m_arrLastDef.GetSize(); ++i)
    MakeLoads(m_arrLastDef[i]);
  MakeEnvelopeLoads();
  SortLoadsByCase(m_load);
  // The factor comes last and once, over the six values of each load, so that the envelope loads
  // are covered too.
  for (int i = 0; i < m_load.GetSize(); ++i)
    for (int v = 0; v < 6; ++v)
      m_load[i].Value(v).ScaleBy(Faktor);

  // An alternative group with one member offers no alternative. Groups recorded by this take-over
  // that ended that way are dissolved; groups not in the record stay as they are.
  CArray<Action, const Action&>& owner = m_pOwner->m_LKData.m_arrEinw;
  for (int j = 0; j < m_arrAssignedGroups.GetSize(); ++j) {
    const int group = m_arrAssignedGroups[j];
    int count = 0;
    for (int i = 0; i < owner.GetSize(); ++i)
      count += owner[i].alternativgruppe == group ? 1 : 0;
    if (count <= 1)
      for (int i = 0; i < owner.GetSize(); ++i)
        if (owner[i].alternativgruppe == group)
          owner[i].alternativgruppe = 0;
  }
  WriteLog(m_pLogFile, "Calc() Ende");
  return CalcDone;
}

// ---- Envelopes of the alternative groups

void CLUDataObj::BuildAlternativeEnvelopes()
{
  m_mapEnvelopes.clear();
  // The bare index access creates an entry for each group of the source, even one for which no
  // record has values.
  for (int i = 0; i < m_LKData.m_arrEinw.GetSize(); ++i)
    if (m_LKData.m_arrEinw[i].alternativgruppe >= 1)
      m_mapEnvelopes[m_LKData.m_arrEinw[i].alternativgruppe];
  if (m_mapEnvelopes.empty())
    return;
  // envelope indices by force direction: force max, min, moment max, min
  static const int slots[3][4] = {{0, 1, 6, 7}, {2, 3, 10, 11}, {4, 5, 8, 9}};
  for (int i = 0; i < m_arrLastDef.GetSize(); ++i) {
    const LastDef& rec = m_arrLastDef[i];
    if (rec.iEinw < 1 || rec.iRichtg < 0 || rec.iRichtg > 2)
      continue;
    const Action* s = FindSourceAction(rec.iEinw);
    if (!s || s->alternativgruppe < 1)
      continue;
    CDouble* env = m_mapEnvelopes[s->alternativgruppe].env;
    const int* slot = slots[rec.iRichtg];
    // For direction 1, Amax goes to env[2], Amin to env[3], Mmax to env[10] and Mmin to env[11].
    const double values[4] = {rec.Amax.GetValue(), rec.Amin.GetValue(), rec.Mmax.GetValue(), rec.Mmin.GetValue()};
    for (int k = 0; k < 4; ++k) {
      CDouble& v = env[slot[k]];
      const bool bMax = k % 2 == 0;
      // The negated comparison also replaces a stored value that is not a number, which a plain
      // less-than would keep.
      if (bMax ? !(v.GetValue() > values[k]) : !(v.GetValue() < values[k]))
        v.SetValue(values[k]);
    }
  }
  for (auto& [group, envelope] : m_mapEnvelopes) {
    int components = 0;
    // Indices k and k + 1 are the maximum and minimum of one component. With env[0] = 5 and
    // env[11] = -2, k = 0 and k = 10 count, so the group has two.
    for (int k = 0; k < 12; k += 2)
      components += (envelope.env[k].GetValue() > 0.001 || envelope.env[k + 1].GetValue() < -0.001) ? 1 : 0;
    // A group without any noticeable value counts as single too.
    envelope.bSingleComponent = components <= 1;
  }
}

// An unknown group gives false, which sends MapSourceActions to look for a free owner action.
bool CLUDataObj::IsSingleComponentGroup(int nGroup) const
{
  const auto it = m_mapEnvelopes.find(nGroup);
  return it != m_mapEnvelopes.end() && it->second.bSingleComponent;
}

// ---- Mapping the source's actions

void CLUDataObj::MapSourceActions()
{
  m_arrEinwSrc2DestMax.RemoveAll();
  m_arrEinwSrc2DestMin.RemoveAll();
  // The groups assigned by the last run must go first; otherwise the search for owner actions
  // would still see them.
  ReleaseCreatedGroups();
  if (!m_pOwner)
    return;
  for (int i = 0; i < m_LKData.m_arrEinw.GetSize(); ++i) {
    const Action s = m_LKData.m_arrEinw[i];
    const int n = s.einw, g = s.indexGruppeHHHH, c = s.indexKategorie, a = AltGroup(s);
    // SetActionMap would not accept the number, so a destination action would be created that no
    // map entry points to.
    if (n > kMaxMappedAction)
      continue;
    bool bValues = false;
    for (int r = 0; r < m_arrLastDef.GetSize() && !bValues; ++r)
      bValues = m_arrLastDef[r].iEinw == n && m_arrLastDef[r].HasValues();
    if (!bValues)
      continue;
    // Refers to the live list, so it includes actions made for earlier source actions. In mode 0
    // the first variable action may create one, and the next ones find and share it.
    const CArray<Action, const Action&>& owner = m_pOwner->m_LKData.m_arrEinw;
    if (g == 0 || m_iEinwModus == 0) {
      // mode 0 and permanent actions: the first owner action of the same kind, or a new one
      int found = -1;
      for (int k = 0; k < owner.GetSize() && found < 0; ++k)
        if (g == 0 ? owner[k].indexGruppeHHHH == 0 : owner[k].indexGruppeHHHH > 0)
          found = owner[k].einw;
      if (found < 0)
        CreateDestinationAction(n, g == 0 ? 0 : 1, 0, 0, 0);
      else if (n >= 1 && found > 0)
        SetActionMap(n, 0, found);
      continue;
    }
    int maxCandidate = -1, minCandidate = -1;
    if (a < 1) {
      // Without an alternative group several source actions may share one destination action, so
      // there is no check whether it is already mapped.
      CArray<Action, const Action&> list;
      CollectOwnerActions(g, c, list);
      for (int k = 0; k < list.GetSize(); ++k) {
        if (list[k].indexGruppeHHHH <= 0 || list[k].indexKategorie != c)
          continue;
        if (list[k].maxmin == 0 && maxCandidate < 0)
          maxCandidate = list[k].einw;
        if (list[k].maxmin == 1 && minCandidate < 0)
          minCandidate = list[k].einw;
      }
    } else if (!IsSingleComponentGroup(a)) {
      maxCandidate = FindFreeOwnerAction(g, c, a);
      // Excluding maxCandidate keeps maximum and minimum on different actions: it is not in the
      // maps yet, so the search could not know that it is taken.
      minCandidate = FindFreeOwnerAction(g, c, a, maxCandidate);
    }
    bool bPositive = false, bNegative = false;
    // The signs are those of all records in this group and category, not just those of action n.
    HasPositiveAndNegative(g, c, bPositive, bNegative);
    auto useOrCreate = [&](int candidate, int bMin) {
      if (candidate < 0)
        CreateDestinationAction(n, g, c, a, bMin);
      else if (n >= 1 && candidate > 0)
        SetActionMap(n, bMin, candidate);
    };
    if (m_iEinwKatModus == 0) {
      useOrCreate(maxCandidate, 0);
    } else if (m_iEinwKatModus == 1) {
      // With values 3.0 and -1.0 both maps get an entry; with 3.0 and 1.0 only the maximum map
      // does.
      if (bPositive)
        useOrCreate(maxCandidate, 0);
      if (bNegative)
        useOrCreate(minCandidate, 1);
    } else {
      useOrCreate(maxCandidate, 0);
      useOrCreate(minCandidate, 1);
    }
  }
}

// Adds the action to the owner's list and enters it in the map itself, so callers need no
// SetActionMap of their own. Returns the new number, or -1 without an owner.
int CLUDataObj::CreateDestinationAction(int nSource, int nGroup, int nCategory, int nAltGroup, int bMin)
{
  if (!m_pOwner)
    return -1;
  CLKData& lk = m_pOwner->m_LKData;
  Action act;
  act.einw = LargestActionNumber(lk.m_arrEinw) + 1;
  CStringArray groups;
  lk.GetLoadGroupNames(groups);  // also builds the group positions
  act.indexGruppeHHHH = nGroup;
  // Has to follow GetLoadGroupNames, which builds the positions looked up here.
  act.indexGruppe = lk.GetGroupListIndex(nGroup);
  act.indexKategorie = nCategory;
  act.alternativgruppe = nAltGroup == -1 ? 0 : nAltGroup;
  act.maxmin = bMin;
  // Lets the next CalcAll find and remove this action.
  act.indexLuda = m_nIndex;
  if (act.indexGruppe >= 0) {
    // exceptional actions are named after the variable group's categories
    const int shown = nGroup == 3 ? 1 : act.indexGruppe;
    CStringArray categories;
    if (shown < groups.GetSize())
      lk.GetLoadCategoryNames(groups[shown], categories);  // also selects the group's categories
    if (nCategory >= 0 && nCategory < categories.GetSize()) {
      act.title.Format(Tr("%d: %s%s"), act.einw, nGroup == 3 ? (LPCTSTR)Tr("außergew. ") : "",
                       (LPCTSTR)categories[nCategory]);
      act.desc = act.title;
    }
  }
  act.indexKLED = lk.GetDefaultKLED(nGroup, nCategory);
  act.einwNichtAufteilen = lk.GetDefaultNichtAufteilen(nCategory);
  SetActionMap(nSource, bMin, act.einw);
  lk.m_arrEinw.Add(act);
  lk.m_bModified = true;
  // Remembered once per group, for ReleaseCreatedGroups and for the dissolving at the end of
  // CalcSteps.
  if (act.alternativgruppe > 0 && !InMap(m_arrAssignedGroups, act.alternativgruppe))
    m_arrAssignedGroups.Add(act.alternativgruppe);
  return act.einw;
}

void CLUDataObj::SetActionMap(int nSource, int bMin, int nDest)
{
  if (nSource < 1 || nSource > kMaxMappedAction)
    return;
  CArray<int, int>& map = bMin ? m_arrEinwSrc2DestMin : m_arrEinwSrc2DestMax;
  // Slot n belongs to source number n: source 3 on an empty map gives four slots, and those passed
  // over read 0. Resizing only when the map is too short keeps the later entries.
  if (map.GetSize() < nSource + 1)
    map.SetSize(nSource + 1);
  map[nSource] = nDest;
}

void CLUDataObj::AssignAlternativeGroup(int nDest, int nGroup)
{
  const int group = nGroup == -1 ? 0 : nGroup;
  if (!InMap(m_arrAssignedGroups, group))
    m_arrAssignedGroups.Add(group);
  if (!m_pOwner)
    return;
  CArray<Action, const Action&>& owner = m_pOwner->m_LKData.m_arrEinw;
  for (int i = 0; i < owner.GetSize(); ++i)
    if (owner[i].einw == nDest)
      owner[i].alternativgruppe = group;
}

void CLUDataObj::ReleaseCreatedGroups()
{
  if (m_pOwner) {
    CArray<Action, const Action&>& owner = m_pOwner->m_LKData.m_arrEinw;
    for (int i = 0; i < owner.GetSize(); ++i)
      if (InMap(m_arrAssignedGroups, owner[i].alternativgruppe))
        owner[i].alternativgruppe = 0;
  }
  m_arrAssignedGroups.RemoveAll();
}

void CLUDataObj::CollectOwnerActions(int nGroup, int nCategory, CArray<Action, const Action&>& list) const
{
  list.RemoveAll();
  if (!m_pOwner)
    return;
  const CArray<Action, const Action&>& owner = m_pOwner->m_LKData.m_arrEinw;
  for (int i = 0; i < owner.GetSize(); ++i)
    if (owner[i].indexGruppeHHHH == nGroup && owner[i].indexKategorie == nCategory)
      list.Add(owner[i]);
}

// Returns an action that neither map uses yet, so that the source actions of one alternative group
// do not end on the same destination; -1 if none is free.
int CLUDataObj::FindFreeOwnerAction(int nGroup, int nCategory, int nAltGroup, int nExcept) const
{
  if (!m_pOwner)
    return -1;
  const int alt = nAltGroup == -1 ? 0 : nAltGroup;
  const CArray<Action, const Action&>& owner = m_pOwner->m_LKData.m_arrEinw;
  for (int i = 0; i < owner.GetSize(); ++i) {
    const Action& a = owner[i];
    if (a.indexGruppeHHHH == nGroup && a.indexKategorie == nCategory && AltGroup(a) == alt && a.einw != nExcept &&
        !InMap(m_arrEinwSrc2DestMax, a.einw) && !InMap(m_arrEinwSrc2DestMin, a.einw))
      return a.einw;
  }
  return -1;
}

void CLUDataObj::HasPositiveAndNegative(int nGroup, int nCategory, bool& bPositive, bool& bNegative) const
{
  bPositive = bNegative = false;
  const CArray<Action, const Action&>& sources = m_LKData.m_arrEinw;
  for (int i = 0; i < m_arrLastDef.GetSize(); ++i) {
    const LastDef& rec = m_arrLastDef[i];
    // the extreme values count with the first action; a number without action counts nowhere
    const Action* s = rec.iEinw < 1 ? (sources.IsEmpty() ? nullptr : &sources[0]) : FindSourceAction(rec.iEinw);
    if (!s || s->indexGruppeHHHH != nGroup || s->indexKategorie != nCategory)
      continue;
    // Values within 0.001 of zero have no sign. One record can set both flags, as with Amax 3.0
    // and Amin -1.0.
    for (double v : {rec.Amax.GetValue(), rec.Mmax.GetValue(), rec.Amin.GetValue(), rec.Mmin.GetValue()}) {
      bPositive = bPositive || v > 0.001;
      bNegative = bNegative || v < -0.001;
    }
  }
}

// ---- Developer logs

void CLUDataObj::WriteLog(FILE* pFile, LPCTSTR pszTitle) const
{
  if (!pFile)
    return;
  std::fprintf(pFile, "%s\n\n", pszTitle);
  std::fprintf(pFile, "PosName=%s,  AuflName=%s\n", (LPCTSTR)m_strPosition, (LPCTSTR)m_strAuflager);
  std::fprintf(pFile, "ProgModusl=%s,  ProgModulDest=%s\n", (LPCTSTR)m_strProgModul, (LPCTSTR)m_strProgModulDest);
  std::fprintf(pFile, "m_bEinwIsOK=%d\n", m_bEinwIsOK ? 1 : 0);
  std::fprintf(pFile, "iRichtg= %d, iEinwModus=%d, iEinwKatModus=%d, m_iEinwModusHHHH=%d \n", m_iRichtung, m_iEinwModus,
               m_iEinwKatModus, m_iEinwModusHHHH);
  auto actions = [pFile](const CArray<Action, const Action&>& list, const char* descLabel) {
    for (int i = 0; i < list.GetSize(); ++i) {
      const Action& a = list[i];
      std::fprintf(pFile, "i=%2d, EinwNr=%2d, GruppeHHHH=%d, Kategorie=%2d,  AlternativGrp=%d,  indexLuda=%d,  %s%s\n", i,
                   a.einw, a.indexGruppeHHHH, a.indexKategorie, a.alternativgruppe, a.indexLuda, descLabel,
                   (LPCTSTR)a.desc);
    }
  };
  std::fprintf(pFile, "Einwirkung-Source\n");
  std::fprintf(pFile, "Norm Lastüberlagerung (source) lknorm=%d\n", m_LKData.m_nLKNorm);
  actions(m_LKData.m_arrEinw, "desc=");
  std::fprintf(pFile, "\nEinwirkung-Dest\n");
  if (m_pOwner) {
    std::fprintf(pFile, "Norm Lastüberlagerung (dest) lknorm=%d\n", m_pOwner->m_LKData.m_nLKNorm);
    actions(m_pOwner->m_LKData.m_arrEinw, "desc =");
  }
  std::fprintf(pFile, "\nEinwirkung-Max/Min\n");
  std::fprintf(pFile, "Index==EinwNrSrc,  Inhalt(Index)=EinwNrDestMax/Min\n");
  // The maximum map sets the number of lines; where the minimum map is shorter, -1 is printed and
  // nothing is read past its end.
  for (int i = 0; i < m_arrEinwSrc2DestMax.GetSize(); ++i)
    std::fprintf(pFile, "i=%2d,  EinwMax=%2d,  EinwMin=%2d\n", i, m_arrEinwSrc2DestMax[i],
                 i < m_arrEinwSrc2DestMin.GetSize() ? m_arrEinwSrc2DestMin[i] : -1);
  WriteReactionLog(pFile, "angelesen Lasten");
  std::fprintf(pFile, "\nWeggeschriebene Lasten m_load\n");
  for (int i = 0; i < m_load.GetSize(); ++i) {
    const CLoad& l = m_load[i];
    std::fprintf(pFile,
                 "Einw=%2d, Typ=%2d, Richtung=%d, xa=%6.2lf, xl=%6.2lf, val0=%7.2lf, val1=%7.2lf, val2=%7.2lf, "
                 "val3=%7.2lf, val4=%7.2lf, val5=%7.2lf\n",
                 l.lc, l.ltype, l.direction, l.offset.GetValue(), l.length.GetValue(), l.val0.GetValue(),
                 l.val1.GetValue(), l.val2.GetValue(), l.val3.GetValue(), l.val4.GetValue(), l.val5.GetValue());
  }
  const CString hashes('#', 95);
  std::fprintf(pFile, "%s\n%s\n", (LPCTSTR)hashes, (LPCTSTR)hashes);
}

// CalcSteps calls this before and after the split, so the two files show what the split changed. A
// null file writes nothing.
void CLUDataObj::WriteReactionLog(FILE* pFile, LPCTSTR pszTitle) const
{
  if (!pFile)
    return;
  std::fprintf(pFile, "\n%s\n", pszTitle);
  std::fprintf(pFile, "Position=%s, Auflager=%s\n", (LPCTSTR)m_strPosition, (LPCTSTR)m_strAuflager);
  for (int i = 0; i < m_arrLastDef.GetSize(); ++i) {
    const LastDef& r = m_arrLastDef[i];
    std::fprintf(pFile, "\n");
    std::fprintf(pFile, "desc=%s,  EinwDesc=%s\n", (LPCTSTR)r.desc, (LPCTSTR)r.EinwDesc);
    std::fprintf(pFile, "iEinw=%2d, iRichtg=%d, iRichtgM=%d, iLastTyp=%d\n", r.iEinw, r.iRichtg, r.iRichtgM, r.iLastTyp);
    std::fprintf(pFile, "Amax=%8.2lf, Amin=%8.2lf, Ag=%8.2lf, Amax-g=%8.2lf, Amin-g=%8.2lf\n", r.Amax.GetValue(),
                 r.Amin.GetValue(), r.Ag.GetValue(), r.AmaxG.GetValue(), r.AminG.GetValue());
    std::fprintf(pFile, "Mmax=%8.2lf, Mmin=%8.2lf, Mg=%8.2lf, Mmax-g=%8.2lf, Mmin-g=%8.2lf\n", r.Mmax.GetValue(),
                 r.Mmin.GetValue(), r.Mg.GetValue(), r.MmaxG.GetValue(), r.MminG.GetValue());
  }
}
