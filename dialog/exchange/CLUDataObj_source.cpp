// CLUDataObj: reading the source position of a take-over (its kind, actions, spacing and the
// exported reactions of the named support) and preparing the reaction records.
#include "CLUDataObj.h"

#include "CBaseData.h"
#include "module_kinds.h"

#include <trelm.h>

#include <cmath>

namespace {

// Folders nest to any depth in a source's exports; deeper ones than this are not read, so that
// a damaged document cannot exhaust the stack.
constexpr int kMaxFolderDepth = 64;

bool AnyAbove(CLUDataObj::LastDef& rec, bool bMoments, double dLimit)
{
  for (int i = 0; i < 5; ++i)
    if (std::fabs((bMoments ? rec.Moment(i) : rec.Force(i)).GetValue()) > dLimit)
      return true;
  return false;
}

void ZeroFive(CLUDataObj::LastDef& rec, bool bMoments)
{
  for (int i = 0; i < 5; ++i)
    (bMoments ? rec.Moment(i) : rec.Force(i)).SetValue(0.0);
}

// Declared ahead because ReadReactionFolder calls it above its definition.
void ReadFolderTree(CLUDataObj& obj, int hFolder, int nDepth);

}  // namespace

// Keeps the document open across calls: a second call for the same position returns at once, while
// a changed m_strPosition first closes the old document. An empty name, or one that
// IsPlainPositionName rejects, never becomes a file name.
bool CLUDataObj::OpenSource()
{
  if (m_hDocSource && m_strSourceOpen == m_strPosition)
    return true;
  CloseSource();
  if (m_strPosition.IsEmpty() || !IsPlainPositionName(m_strPosition))
    return false;
  m_hDocSource = TRELM_OpenDoc(m_strPosition + ".vkx");
  if (m_hDocSource)
    m_strSourceOpen = m_strPosition;
  return m_hDocSource != 0;
}

void CLUDataObj::CloseSource()
{
  if (m_hDocSource)
    TRELM_CloseDoc(m_hDocSource);
  m_hDocSource = 0;
  m_strSourceOpen.Empty();
  // Forgetting the last read position makes the next ReadSource load the actions afresh instead of
  // returning early.
  m_strLastRead.Empty();
}

void CLUDataObj::ReadSource()
{
  // The early return also preserves what NormaliseGroupedSource changed in the action list;
  // reading again would bring back the source's own groups.
  if (m_hDocSource && m_strPosition == m_strLastRead)
    return;
  m_hDocDest = m_pOwner ? m_pOwner->m_hDoc : 0;
  if (!m_hDocDest || !OpenSource())
    return;
  m_strLastRead = m_strPosition;
  const int root = TRELM_GetRootElement(m_hDocSource);
  m_strProgModul = GetModuleKind(root);
  m_strProgModulDest = GetModuleKind(TRELM_GetRootElement(m_hDocDest));
  m_iSourceClass = GetSourceClassOfKind(m_strProgModul);
  m_iEinwModusHHHH = IsGroupedKind(m_strProgModul) ? 1 : 0;

  int actions = 0;
  if (IsRoofKind(m_strProgModul) || IsTimberBeamVariant(m_strProgModul, true))
    actions = TRELM_FindFirstChild(root, "export_einw");
  else if (KindBeginsWith(m_strProgModul, "pemlorb3"))
    actions = TRELM_GetHandleByPath(m_hDocSource, "input\\Einwirkungen\\BauZustand");
  else
    actions = TRELM_FindFirstChild(root, "input");
  // The source's actions as it defines them now: none when it stores none.
  m_LKData.m_arrEinw.RemoveAll();
  m_LKData.m_arrLastfaelle.RemoveAll();
  m_LKData.m_arrResults.RemoveAll();
  if (actions && TRELM_FindFirstChild(actions, "lastUeberlagerung"))
    m_LKData.Read(actions);
  // The norm comes from the destination, not from the source: from its stored lknorm if the folder
  // exists, otherwise from the owner. m_pOwner cannot be null here, since without it m_hDocDest is
  // 0 and the method has already returned.
  const int lu = TRELM_GetHandleByPath(m_hDocDest, "input\\lastUeberlagerung");
  m_LKData.SetNorm(lu ? TRELM_GetInt(lu, "lknorm") : m_pOwner->m_LKData.m_nLKNorm);
}

// A spacing set by the user wins, and e is also the answer while no source is open. Roofs and the
// timber beam variant supply their own e, or 0.0 if none is stored; other kinds give 1.0.
double CLUDataObj::GetSpacing() const
{
  if (m_bEModByUser || !m_hDocSource)
    return e;
  if (IsRoofKind(m_strProgModul) || IsTimberBeamVariant(m_strProgModul, true))
    return TRELM_GetDoubleByPath(m_hDocSource, "input\\quer", "e", 0.0);
  return 1.0;
}

bool CLUDataObj::MatchesSupport(int hElement) const
{
  if (CString(TRELM_GetElementName(hElement)) != "folder")
    return false;
  const CString desc = TRELM_GetString(hElement, "desc");
  // An element without a description never matches, even when m_strAuflager is empty too.
  return !desc.IsEmpty() && desc.CompareNoCase(m_strAuflager) == 0;
}

// Fills the pending record m_LastDef from one value element. True means the element is a described
// value, not that a number was stored: other source classes and non-finite numbers also return
// true. An unknown unit keeps the load type set before and counts as a force.
bool CLUDataObj::ReadReactionValue(int hValue)
{
  if (CString(TRELM_GetElementName(hValue)) != "value")
    return false;
  const CString desc = TRELM_GetString(hValue, "desc");
  if (desc.IsEmpty())
    return false;
  LastDef& rec = m_LastDef;
  const CString unit = TRELM_GetString(hValue, "unit");
  bool bMoment = false;
  if (unit == "kN") {
    rec.iLastTyp = 10;
  } else if (unit == "kNm") {
    rec.iLastTyp = 10;
    bMoment = true;
  } else if (unit == "kN/m") {
    rec.iLastTyp = 0;
  } else if (unit == "kNm/m") {
    rec.iLastTyp = 13;
    bMoment = true;
  }
  if (m_iSourceClass != 1)
    return true;
  const double v = TRELM_GetDouble(hValue, "val");
  if (!std::isfinite(v)) {
    // nothing is taken over from a source whose reactions are no numbers
    m_bNonFiniteReaction = true;
    return true;
  }
  // index 0 max, 1 min, 2 permanent part, 3 and 4 maximum and minimum without it
  auto set = [&rec, bMoment, v](int i) { (bMoment ? rec.Moment(i) : rec.Force(i)).SetValue(v); };
  // For these kinds a moment always fills the maximum, whatever its description says; the tests
  // below may store it in further slots.
  if (bMoment && (KindContains(m_strProgModul, "stabs3") || KindContains(m_strProgModul, "stabs4")))
    set(0);
  const CString head = desc.Left(3);
  if (head.CompareNoCase("max") == 0)
    set(0);
  else if (head.CompareNoCase("min") == 0)
    set(1);
  // The opening bracket is part of the search text, so "Az (max-g)" fills slot 3 without also
  // matching "(g)" and overwriting the permanent part in slot 2.
  if (desc.Find("(g)") >= 0)
    set(2);
  if (desc.Find("(max-g)") >= 0)
    set(3);
  if (desc.Find("(min-g)") >= 0)
    set(4);
  return true;
}

// A description other than the three axis pairs leaves the direction alone, so an action folder
// below "z-z" keeps direction 2.
void CLUDataObj::ReadFolderDirection(int hFolder)
{
  if (KindEqualsAny(m_strProgModul, {"stabb1", "stabb2", "stabb3", "stabs1"}))
    m_LastDef.iRichtg = 2;
  if (m_iSourceClass != 1)
    return;
  const CString desc = TRELM_GetString(hFolder, "desc");
  if (desc == "x-x")
    m_LastDef.iRichtg = 0;
  else if (desc == "y-y")
    m_LastDef.iRichtg = 1;
  else if (desc == "z-z")
    m_LastDef.iRichtg = 2;
}

// Sets the action number for the values that follow: 0 for extreme values, 4 for "4: Wind a".
// Where no number from 1 up is found, most kinds keep the previous one.
void CLUDataObj::ClassifyActionFolder(int hFolder)
{
  const CString desc = TRELM_GetString(hFolder, "desc");
  if (m_iSourceClass != 1 || desc.IsEmpty())
    return;
  CString lower = desc;
  lower.MakeLower();
  if (lower.Find("extremal") >= 0) {
    m_LastDef.iEinw = 0;
    m_LastDef.EinwDesc = lower;
    return;
  }
  CString number;
  if (KindEqualsAny(m_strProgModul, {"stabs3", "stabs4"})) {
    // Set before the number is looked for, so that a folder without one is not booked on the
    // previous action; ReadFolderTree stores no record for a negative number.
    m_LastDef.iEinw = -1;
    m_LastDef.EinwDesc = lower;
    const int ew = lower.Find("ew");
    if (ew >= 0)
      number = lower.Mid(ew + 2);
  } else {
    const int colon = desc.Find(':');
    if (colon >= 0)
      number = desc.Left(colon);
  }
  int n = TextToInt(number);
  if (n < 1)
    return;
  if (m_strProgModul == "pemlorb3" && n != 1)
    n = MapGroupedActionNumber(n);
  m_LastDef.iEinw = n;
  m_LastDef.EinwDesc = desc;
}

// Turns a folder number into the action number at that place in its group, counted in list order:
// 2 to 6 are the first to fifth of group 1, 7 to 13 the first to seventh of group 2, 14 the first
// of group 3. Folder 8 thus gives the second action of group 2, or -1 if the group has fewer.
int CLUDataObj::MapGroupedActionNumber(int nFolderNumber) const
{
  if (nFolderNumber == 1)
    return 1;
  int group = 0, target = 0;
  if (nFolderNumber >= 2 && nFolderNumber <= 6) {
    group = 1;
    target = nFolderNumber - 1;
  } else if (nFolderNumber >= 7 && nFolderNumber <= 13) {
    group = 2;
    target = nFolderNumber - 6;
  } else if (nFolderNumber == 14) {
    group = 3;
    target = 1;
  } else {
    return -1;
  }
  int seen1 = 0, seen2 = 0;
  for (int i = 0; i < m_LKData.m_arrEinw.GetSize(); ++i) {
    const CLKData::LK_EinwType& a = m_LKData.m_arrEinw[i];
    int g = a.indexGruppeHHHH;
    // after the normalisation the former group-2 actions are marked by alternative group -1
    if (!IsGroupedSource() && g == 1 && a.alternativgruppe == -1)
      g = 2;
    if (g == 3 && group == 3)
      return a.einw;
    if (g == 1 && ++seen1 == target && group == 1)
      return a.einw;
    if (g == 2 && ++seen2 == target && group == 2)
      return a.einw;
  }
  return -1;
}

void CLUDataObj::ReadReactionFolder(int hFolder) { ReadFolderTree(*this, hFolder, 0); }

namespace {

// A folder's own values are stored as one record before its subfolders are visited, because those
// overwrite the direction and action in the shared m_LastDef. In a class 1 source, "Extremal"
// below "z-z" with g 5, max 11, min 4, max-g 6 and min-g -1 yields one record for action 0 with
// forces 11, 4, 5, 6, -1.
void ReadFolderTree(CLUDataObj& obj, int hFolder, int nDepth)
{
  if (nDepth > kMaxFolderDepth)
    return;
  bool bAnyValue = false;
  for (int v = TRELM_FindFirstChild(hFolder, "value"); v; v = TRELM_FindNextChild(v, "value")) {
    obj.ReadReactionValue(v);
    bAnyValue = true;
  }
  if (bAnyValue && obj.m_LastDef.HasValues() && obj.m_LastDef.iEinw >= 0) {
    obj.m_arrLastDef.Add(obj.m_LastDef);
    obj.m_LastDef.ResetValues();
  }
  for (int f = TRELM_FindFirstChild(hFolder, "folder"); f; f = TRELM_FindNextChild(f, "folder")) {
    obj.ReadFolderDirection(f);
    obj.ClassifyActionFolder(f);
    ReadFolderTree(obj, f, nDepth + 1);
  }
}

}  // namespace

// A record with a moment above 0.01 keeps only its moments and its place; its forces move to a new
// record at the end. With force 11 and moment 3, the moment 3 stays and the force 11 is appended.
// Records without such a moment stay whole.
void CLUDataObj::SplitForcesAndMoments()
{
  CArray<LastDef, const LastDef&> forces;
  for (int i = 0; i < m_arrLastDef.GetSize(); ++i) {
    LastDef& rec = m_arrLastDef[i];
    if (!AnyAbove(rec, true, 0.01))
      continue;
    LastDef copy(rec);
    ZeroFive(copy, true);
    // Must be tested before the next line clears the forces.
    const bool bForce = AnyAbove(rec, false, 0.01);
    ZeroFive(rec, false);
    if (KindBeginsWithAny(m_strProgModul, {"stabb1", "stabb2", "stabb3", "stabs1"}))
      rec.iRichtg = 2;
    if (bForce)
      forces.Add(copy);
  }
  // Appended only after the loop, so the array does not grow while rec refers into it and the new
  // records are not split again.
  for (int i = 0; i < forces.GetSize(); ++i)
    if (forces[i].HasValues())
      m_arrLastDef.Add(forces[i]);
}

// Merges group 2 into group 1. For pemlorb3 the moved actions are marked with -1, by which
// MapGroupedActionNumber still tells them apart.
void CLUDataObj::NormaliseGroupedSource()
{
  if (!IsGroupedSource())
    return;
  const bool bMark = m_strProgModul == "pemlorb3";
  for (int i = 0; i < m_LKData.m_arrEinw.GetSize(); ++i) {
    CLKData::LK_EinwType& a = m_LKData.m_arrEinw[i];
    if (a.indexGruppeHHHH != 2)
      continue;
    a.indexGruppeHHHH = 1;
    if (bMark)
      a.alternativgruppe = -1;
  }
  m_iEinwModusHHHH = 0;
}

// The pointer leads into m_LKData.m_arrEinw and must not be kept across a ReadSource that refills
// the list.
const CLKData::LK_EinwType* CLUDataObj::FindSourceAction(int nNumber) const
{
  for (int i = 0; i < m_LKData.m_arrEinw.GetSize(); ++i)
    if (m_LKData.m_arrEinw[i].einw == nNumber)
      return &m_LKData.m_arrEinw[i];
  return nullptr;
}

// Numbers below 1, including -1, read as extreme values; an unknown action gives an empty text.
CString CLUDataObj::GetReactionDesc(int nNumber) const
{
  if (nNumber < 1)
    return "extremal";
  const CLKData::LK_EinwType* a = FindSourceAction(nNumber);
  return a ? CString("infolge Einw. ") + a->desc : CString();
}
