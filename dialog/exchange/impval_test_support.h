// Test support of the value take-over: source positions with an "exports" element written into
// the current (project) folder.
#pragma once

#include "takeover_test_support.h"

#include <trelm.h>

// Adds an exported value below an "exports" element or one of its folders.
inline int AddExportValue(int hParent, const char* desc, const char* varName, double val, const char* unit)
{
  const int v = TRELM_AddChildElement(hParent, "value");
  TRELM_SetString(v, "desc", desc);
  TRELM_SetString(v, "varName", varName);
  TRELM_SetDouble(v, "val", val);
  TRELM_SetString(v, "unit", unit);
  return v;
}

inline int AddExportFolder(int hParent, const char* desc)
{
  const int f = TRELM_AddChildElement(hParent, "folder");
  TRELM_SetString(f, "desc", desc);
  return f;
}

// A position document "<name>.vkx" of the given program and module in the current folder; the
// builder fills its "exports" (none when bExports is false).
template <class Fill>
void WriteSourcePosition(const char* name, Fill fill, bool bExports = true, const char* prog = "DOZA",
                         const char* module = "H3")
{
  const int doc = TRELM_CreateDoc("root");
  const int root = TRELM_GetRootElement(doc);
  TRELM_SetString(root, "progname", prog);
  TRELM_SetString(root, "modulename", module);
  if (bExports)
    fill(TRELM_AddChildElement(root, "exports"));
  TRELM_SaveDocAs(doc, (CString(name) + ".vkx"));
  TRELM_CloseDoc(doc);
}

// "12 Decke": the value "max Az" (q = 12.5 kN) in the folder "Auflager A".
inline void WriteDecke(double q = 12.5)
{
  WriteSourcePosition("12 Decke", [q](int exports) {
    AddExportValue(AddExportFolder(exports, "Auflager A"), "max Az", "q", q, "kN");
  });
}
