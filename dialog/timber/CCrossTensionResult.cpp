// CCrossTensionResult: defaults and document form.
#include "CCrossTensionResult.h"

// Leaves zero forces and utilisations, with both members marked as not checked. The constructor
// calls this, so a new object reads as "no check" until results are filled in.
void CCrossTensionResult::Reset()
{
  R90d_H = R90d_N = Ft90d_H = Ft90d_N = rel_R90d_H = rel_R90d_N = 0.0;
  for (int i = 0; i < 6; ++i)
    Ft90d_H_V[i] = Ft90d_N_V[i] = 0.0;
  kein_H = kein_N = 1.0;
}

// Without a parent or the named element the fields keep their present values, since nothing is
// reset here. Call Reset first when an object is reused.
void CCrossTensionResult::ReadFromDocument(TRELM_HANDLE hParent, LPCTSTR pszName)
{
  const TRELM_HANDLE h = hParent ? TRELM_FindFirstChild(hParent, pszName) : 0;
  if (!h)
    return;
  R90d_H = TRELM_GetDouble(h, "R90d_H");
  R90d_N = TRELM_GetDouble(h, "R90d_N");
  Ft90d_H = TRELM_GetDouble(h, "Ft90d_H");
  Ft90d_N = TRELM_GetDouble(h, "Ft90d_N");
  rel_R90d_H = TRELM_GetDouble(h, "rel_R90d_H");
  rel_R90d_N = TRELM_GetDouble(h, "rel_R90d_N");
  CString key;
  for (int i = 0; i < 6; ++i)
  {
    key.Format("Ft90d_H_V%d", i);
    Ft90d_H_V[i] = TRELM_GetDouble(h, key);
  }
  for (int i = 0; i < 6; ++i)
  {
    key.Format("Ft90d_N_V%d", i);
    Ft90d_N_V[i] = TRELM_GetDouble(h, key);
  }
  kein_H = TRELM_GetInt(h, "kein_H");
  kein_N = TRELM_GetInt(h, "kein_N");
}

void CCrossTensionResult::WriteToDocument(TRELM_HANDLE hParent, LPCTSTR pszName) const
{
  if (!hParent)
    return;
  // An existing element is reused, so writing twice replaces the values. A second sibling of the
  // same name would not be seen by ReadFromDocument, which takes the first.
  TRELM_HANDLE h = TRELM_FindFirstChild(hParent, pszName);
  if (!h)
    h = TRELM_AddChildElement(hParent, pszName);
  if (!h)
    return;
  TRELM_SetDouble(h, "R90d_H", R90d_H);
  TRELM_SetDouble(h, "R90d_N", R90d_N);
  TRELM_SetDouble(h, "Ft90d_H", Ft90d_H);
  TRELM_SetDouble(h, "Ft90d_N", Ft90d_N);
  TRELM_SetDouble(h, "rel_R90d_H", rel_R90d_H);
  TRELM_SetDouble(h, "rel_R90d_N", rel_R90d_N);
  CString key;
  for (int i = 0; i < 6; ++i)
  {
    key.Format("Ft90d_H_V%d", i);
    TRELM_SetDouble(h, key, Ft90d_H_V[i]);
  }
  for (int i = 0; i < 6; ++i)
  {
    key.Format("Ft90d_N_V%d", i);
    TRELM_SetDouble(h, key, Ft90d_N_V[i]);
  }
  // The flags are doubles in memory but integers in the document; the cast drops a fraction.
  TRELM_SetInt(h, "kein_H", static_cast<int>(kein_H));
  TRELM_SetInt(h, "kein_N", static_cast<int>(kein_N));
}
