// C1Dach: the support reactions a calculated roof exports to other positions ("exports").
#include "C1Dach.h"

#include "C1DrovikX.h"
#include "C1Ostrel.h"
#include "result_exports.h"

#include <trelm.h>

#include <vector>

// Rebuilds the document's exports element from a calculated roof: the actions are collected once,
// then passed for each support node to WriteSupportExports with a callback that reads reactions
// from the analysis, so m_pDrovik must already hold results.
void C1Dach::WriteExports(C1Ostrel* pOstrel, C1DachInput* pInput, C1Dach* pDach)
{
  const TRELM_HANDLE root = TRELM_GetRootElement(pOstrel->m_hDoc);
  const TRELM_HANDLE old = TRELM_FindFirstChild(root, "exports");
  // Without this, a repeated run would leave the old reactions beside the new element.
  if (old)
    TRELM_DeleteElement(old);
  const TRELM_HANDLE exports = TRELM_AddChildElement(root, "exports");

  C1DrovikX& drovik = *pDach->m_pDrovik;
  const C1Komb& komb = drovik.m_Komb;
  std::vector<SExportAction> actions;
  // Actions count from 1; the second bound ends the loop at C1KOMB_EINW - 1 even if mEinwAnz is
  // larger.
  for (int j = 1; j <= komb.mEinwAnz && j < C1KOMB_EINW; ++j) {
    SEinwirkung e;
    komb.GetEinwirkung(j, e);
    actions.push_back({j, e.use == 1, e.desc});
  }
  // hip and valley rafters export whole reactions; the others per metre of roof
  const bool bPerMember = !pDach->IsGratOderKehlsparren();
  for (int i = 1; i <= drovik.m_nMaxKnot; ++i) {
    if (!drovik.IsAufl(i))
      continue;
    const CString name = TRELM_MakeValidElementName(pDach->GetAuflagerName(i));
    // Reactions are computed only when the callback is called, for the node number i copied here.
    const SupportReaction reaction = [&drovik, i](int code, bool bMax, int component) {
      return drovik.CalcKnotEinw(code, bMax ? "max" : "min", i, 1, 1, component);
    };
    WriteSupportExports(exports, name, pDach->GetBauteilVonAuflager(i), pInput->m_dE, bPerMember,
                        actions, reaction);
  }
}
