// CLUData and CLUDataObj: the queries that present take-overs and their possible sources.
#include "CLUData.h"

#include "CBaseData.h"
#include "CFileSystem.h"
#include "CProgDB.h"
#include "module_kinds.h"
#include "toolbox_utilities.h"

#include <trelm.h>

#include <cmath>
#include <memory>

namespace {

// Kinds of positions that export no support reactions: editor, free-text and variable-section
// positions.
const char* const kKindsWithoutReactions[] = {"pela", "hemr", "lodr"};

}  // namespace

// Returns the lowest number from 1 to 99 that no action of the owner uses; groups 1, 2 and 4 give
// 3. With a null owner, or when all 99 are in use, the result is 1.
int FirstFreeAlternativeGroup(const CBaseData* pOwner)
{
  if (!pOwner)
    return 1;
  const auto& actions = pOwner->m_LKData.m_arrEinw;
  for (int g = 1; g <= 99; ++g) {
    bool bUsed = false;
    for (int i = 0; i < actions.GetSize() && !bUsed; ++i)
      bUsed = actions[i].alternativgruppe == g;
    if (!bUsed)
      return g;
  }
  return 1;
}

// -1 means that the map has no slot for the number. 0 means that the slot exists but was never
// set, because growing the map fills the gaps with 0.
int CLUDataObj::GetMappedAction(int nSource, int bMin) const
{
  if (nSource < 1 || (bMin != 0 && bMin != 1))
    return -1;
  const CArray<int, int>& map = bMin ? m_arrEinwSrc2DestMin : m_arrEinwSrc2DestMax;
  return nSource < map.GetSize() ? map[nSource] : -1;
}

bool CLUDataObj::IsRoofOrTimberBeamToBeam()
{
  // Comes before the comparison because it determines both kinds, from the source position and the
  // owner.
  ReadSource();
  return KindBeginsWith(m_strProgModulDest, kKindBeam) &&
         (IsRoofKind(m_strProgModul) || IsTimberBeamVariant(m_strProgModul, false));
}

bool CLUDataObj::IsOtherBeamToBeam()
{
  ReadSource();
  return KindBeginsWith(m_strProgModulDest, kKindBeam) && KindBeginsWith(m_strProgModul, kKindBeam) &&
         !IsTimberBeamVariant(m_strProgModul, false);
}

bool CLUDataObj::IsBeamDestinationTakeOver() { return IsRoofOrTimberBeamToBeam() || IsOtherBeamToBeam(); }

void CLUData::GetSourceCandidates(CStringArray& arrFiles) const
{
  arrFiles.RemoveAll();
  CFileSystem fs;
  // The caller owns the list that FindFiles returns; a null list leaves the result empty.
  std::unique_ptr<CStringList> files(fs.FindFiles("*.vkx"));
  if (!files)
    return;
  SortStringList(*files, FALSE);
  for (POSITION pos = files->GetHeadPosition(); pos;) {
    const CString name = files->GetNext(pos);
    if (IsLoadSourceCandidate(name))
      arrFiles.Add(name);
  }
}

bool CLUData::IsLoadSourceCandidate(LPCTSTR pszFileName) const
{
  if (m_pOwner && m_pOwner->m_hDoc &&
      CString(pszFileName) == GetFileName(TRELM_GetCompleteFileName(m_pOwner->m_hDoc)))
    return false;
  CString kind;
  // A file whose type is not found keeps an empty kind and so still counts as a candidate.
  if (const ProgDBEntry* entry = GetProgDB().GetPositionFileType(pszFileName))
    kind = entry->m_strShortProgName + entry->m_strShortModuleName;
  kind.MakeLower();
  for (const char* excluded : kKindsWithoutReactions)
    if (KindBeginsWith(kind, excluded))
      return false;
  return true;
}

bool CLUData::GetTakeOverInfo(int nIndex, CString& strPosition, CString& strSupport, double& dXa, double& dXl,
                              bool& bX, bool& bY, bool& bZ) const
{
  // The results are reset first, so an index out of range leaves no old values behind.
  strPosition.Empty();
  strSupport.Empty();
  dXa = dXl = 0.0;
  bX = bY = bZ = false;
  if (nIndex < 0 || nIndex >= m_arrLU.GetSize())
    return false;
  const CLUDataObj& obj = m_arrLU[nIndex];
  strPosition = obj.m_strPosition;
  strSupport = obj.m_strAuflager;
  dXa = obj.xa.GetValue();
  dXl = obj.xl.GetValue();
  // Value i is the force along an axis and i + 3 the moment about it; either one above 0.01 in
  // size counts for that axis.
  auto acts = [](const CLoad& l, int i) {
    return std::fabs(l.Value(i).GetValue()) > 0.01 || std::fabs(l.Value(i + 3).GetValue()) > 0.01;
  };
  for (int i = 0; i < obj.m_load.GetSize(); ++i) {
    bX = bX || acts(obj.m_load[i], 0);
    bY = bY || acts(obj.m_load[i], 1);
    bZ = bZ || acts(obj.m_load[i], 2);
  }
  // Tested after the results are filled, so the data of an inactive or incomplete take-over are
  // still handed out although the answer is false.
  if (strPosition.IsEmpty() || strSupport.IsEmpty() || !obj.m_bAktiv)
    return false;
  return bX || bY || bZ;
}

void GetSupportNames(LPCTSTR pszFileName, CStringArray& arrNames)
{
  arrNames.RemoveAll();
  const int doc = TRELM_OpenDoc(pszFileName);
  if (!doc)
    return;
  const int exports = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "exports");
  for (int f = TRELM_FindFirstChild(exports, "folder"); f; f = TRELM_FindNextChild(f, "folder")) {
    // Folders without a name are left out; equal names are listed as often as they occur.
    const CString desc = TRELM_GetString(f, "desc");
    if (!desc.IsEmpty())
      arrNames.Add(desc);
  }
  TRELM_CloseDoc(doc);
}
