// Export of the actions into the position document as a load-combination element.
#include "C1Komb.h"

#include <trelm.h>

// Adds one "einwirkung" child to hParent for each action from 1 to mEinwAnz. WriteExportEinw
// prepares that parent. A child that cannot be added ends the loop, and the ones added before it
// stay in the document.
void C1Komb::WriteEinwirkung(int hParent) const
{
  if (mEinwAnz <= 0)
    return;
  for (int i = 1; i <= mEinwAnz && i < C1KOMB_EINW; ++i) {
    const SEinwirkung& e = m_Einw[i];
    const TRELM_HANDLE h = TRELM_AddChildElement(hParent, "einwirkung");
    if (!h)
      return;
    TRELM_SetInt(h, "einw", i);
    // Art counts from 1 and the index in the document from 0, so category 3 is written as 2.
    TRELM_SetInt(h, "indexKategorie", e.Art - 1);
    TRELM_SetInt(h, "alternativgruppe", e.AltGrp);
    // -1 marks a kind without a group, for which neither index is written. The two numberings part
    // at 'A': 3 in one, 2 in the other.
    int groupHHHH = -1, group = -1;
    switch (e.cArt) {
      case 'G': groupHHHH = 0; group = 0; break;
      case 'Q':
      case 'S': groupHHHH = 1; group = 1; break;
      case 'A': groupHHHH = 3; group = 2; break;
      default: break;
    }
    if (groupHHHH >= 0) {
      TRELM_SetInt(h, "indexGruppeHHHH", groupHHHH);
      TRELM_SetInt(h, "indexGruppe", group);
    }
    if (e.cArt == 'S')
      TRELM_SetInt(h, "einwNichtAufteilen", 1);
    CString text;
    text.Format("%d: %s", i, static_cast<const char*>(e.desc));
    TRELM_SetString(h, "desc", text);
    TRELM_SetString(h, "title", text);
  }
}

int C1Komb::WriteExportEinw(int hDoc, int lknorm) const
{
  const TRELM_HANDLE root = TRELM_GetRootElement(hDoc);
  if (!root)
    return 0;
  // The old element goes first, so a repeated export does not add a second one.
  TRELM_DeleteAllElements(root, "export_einw");
  const TRELM_HANDLE exp = TRELM_AddChildElement(root, "export_einw");
  const TRELM_HANDLE lu = TRELM_AddChildElement(exp, "lastUeberlagerung");
  const TRELM_HANDLE einw = TRELM_AddChildElement(lu, "einwirkungen");
  if (!einw)
    return 0;
  TRELM_SetInt(lu, "modus", 0);
  TRELM_SetInt(lu, "version", 2);
  TRELM_SetInt(lu, "lknorm", lknorm);
  WriteEinwirkung(einw);
  return 1;
}
