// CConnectionCalc: the rafter anchorage of a roof detail, designed by a temporary anchorage
// object over the detail's elements and two of the context's members.
#include "CConnectionCalc.h"

#include "CVerankerung.h"

#include <memory>

double CConnectionCalc::DesignAnchorage(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResults, int nKind,
                                        double dNotchDepth, LPCTSTR pszClass, int nLoadCases)
{
  // The members of each kind: rafter first, then the purlin it is tied to.
  static const int kMembers[4][2] = {{0, 1}, {0, 3}, {1, 3}, {0, 1}};
  if (nKind < 0 || nKind > 3)
    return 0.0;
  const TRELM_HANDLE hRoot = TRELM_GetRootElement(TRELM_GetDocument(hInput));
  const auto anchorage = std::make_unique<CVerankerung>();
  // Checking keeps the chosen anchor; an own position reads the roof-detail keys of its loads.
  anchorage->Init(m_bCheckMode, m_bOwnProgram, m_nNorm, m_nNAD, nKind, dNotchDepth, pszClass, nLoadCases);
  // Attaching adds the anchor's result element; an anchorage that cannot be attached leaves
  // nothing behind.
  const LPCTSTR pszResult = CVerankerung::ResultElementName(nKind);
  const bool bHadResult = hResults && pszResult && TRELM_FindFirstChild(hResults, pszResult);
  if (!anchorage->AttachDocument(m_hInput, hInput, hData, hResults))
  {
    if (!bHadResult && anchorage->m_hAnkerResult)
      TRELM_DeleteElement(anchorage->m_hAnkerResult);
    return 0.0;
  }
  const CBauteil rafter(m_Members[kMembers[nKind][0]]), purlin(m_Members[kMembers[nKind][1]]);
  anchorage->SetGeometry(rafter, purlin);
  anchorage->ReadFromDocument(TRELM_GetDouble(hRoot, "version"));
  if (!m_bCheckMode)
  {
    // The anchor is designed: its screws are chosen among all sizes that fit the members.
    anchorage->SetGeometry(rafter, purlin);
    anchorage->m_Screws.FillSizeList(true, true);
  }
  return anchorage->Calculate();
}
