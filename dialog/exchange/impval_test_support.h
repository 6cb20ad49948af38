// Test support of the value take-over: source positions with an "exports" element written into
// the current (project) folder.
#pragma once

#include "CDlgImportValBase.h"
#include "TreePaths.h"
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

// "pos1" (Auflager\Ax 3.5 kN, Auflager\Az 7.25 kN, Länge 4.0 m), "Decke" without exports and
// "fremd" of a program the module register does not know.
inline void WriteProject()
{
  WriteSourcePosition("pos1", [](int exports) {
    AddExportValue(exports, "Länge", "l", 4.0, "m");
    const int support = AddExportFolder(exports, "Auflager");
    AddExportValue(support, "Ax", "Ax", 3.5, "kN");
    AddExportValue(support, "Az", "Az", 7.25, "kN");
  });
  WriteSourcePosition("Decke", [](int) {}, false);
  WriteSourcePosition("fremd", [](int exports) { AddExportValue(exports, "x", "x", 1.0, "m"); }, true, "XXXX", "Q9");
}

// The user's work on the dialogs, through the controls' messages.
inline void ClickButton(CDialog& d, int nId)
{
  CWnd* button = d.GetDlgItem(nId);
  d.SendMessage(WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), static_cast<LPARAM>(button ? button->m_hWnd : 0));
}

inline bool ChoosePosition(CDlgImportValBase& d, const char* name)
{
  for (int i = 0; i < d.m_List.GetItemCount(); ++i)
    if (d.m_List.GetItemText(i, 0) == name) {
      d.m_List.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
      d.m_List.SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      return true;
    }
  return false;
}

inline bool ChooseTreeItem(CDlgImportValBase& d, const char* path)
{
  HTREEITEM h = nullptr;
  if (!FindTreeItemByPath(h, TVI_ROOT, path, &d.m_Tree, false))
    return false;
  return d.m_Tree.SelectItem(h) != FALSE;
}

inline void DoubleClickTree(CDlgImportValBase& d) { d.m_Tree.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(5, 5)); }

inline std::vector<std::string> ListTexts(CDlgImportValBase& d)
{
  std::vector<std::string> out;
  for (int i = 0; i < d.m_List.GetItemCount(); ++i)
    out.push_back(std::string(d.m_List.GetItemText(i, 0)) + "|" + std::string(d.m_List.GetItemText(i, 1)));
  return out;
}

// ---- Variable definitions of the tests' own
inline void AddTestVariable(CVarDef& defs, const char* name, const char* value = "1")
{
  auto v = std::make_unique<CVarDef::CVarDefVariable>();
  v->varName = name;
  v->val.SetText(value);
  defs.SetEntry(defs.GetEntryCount(), std::move(v));
}

inline void AddTestHeading(CVarDef& defs, const char* title)
{
  auto h = std::make_unique<CVarDef::CVarDefHeader>();
  h->title = title;
  defs.SetEntry(defs.GetEntryCount(), std::move(h));
}

inline void AddTestImported(CVarDef& defs, const char* varPath, const char* varName)
{
  auto e = std::make_unique<CVarDef::CVarDefImpVal>();
  e->impVal.varPath = varPath;
  e->impVal.varName = varName;
  defs.SetEntry(defs.GetEntryCount(), std::move(e));
}

// "V:name", "H:title" or "I:varName" ("I:varPath=varName" with the path) for every entry.
inline std::vector<std::string> DefinitionListing(const CVarDef& defs, bool bWithPath = false)
{
  std::vector<std::string> out;
  for (int i = 0; i < defs.GetEntryCount(); ++i) {
    const CVarDef::CVarDefEntry* e = defs.GetEntry(i);
    if (!e)
      out.push_back("-");
    else if (e->type == CVarDef::TypeVariable)
      out.push_back("V:" + std::string(static_cast<const CVarDef::CVarDefVariable*>(e)->varName));
    else if (e->type == CVarDef::TypeHeader)
      out.push_back("H:" + std::string(static_cast<const CVarDef::CVarDefHeader*>(e)->title));
    else if (e->type == CVarDef::TypeImpVal) {
      const ImpVal& v = static_cast<const CVarDef::CVarDefImpVal*>(e)->impVal;
      out.push_back("I:" + (bWithPath ? std::string(v.varPath) + "=" : std::string()) + std::string(v.varName));
    }
  }
  return out;
}
