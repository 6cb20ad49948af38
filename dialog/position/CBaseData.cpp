/*
 * Carries a module's position data between the position document and the members of CBaseData, and
 * keeps the sketch colours, annotation texts, remembered tabs and default standards that go with
 * it. Reading fills the info block first, because later steps depend on it, then hands the input
 * element to the sub-objects and finishes with results, annotations and colours. Writing goes the
 * opposite way and reuses the elements it finds. Annotation slots must be named before reading,
 * since texts are fetched by slot name.
 */
#include "CBaseData.h"

#include "CProgDB.h"
#include "CRegSettings.h"
#include "StandardTables.h"
#include "ColourScheme.h"

#include <sarnik.h>
#include <trelm.h>

#include <cmath>
#include <cstdarg>

namespace {

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "BaseData", pszText); }

// Reuses the first child of that name and adds one only when there is none, so repeated writes
// into the same document do not pile up duplicate sections.
int FindOrAdd(int parent, const char* name)
{
  int e = TRELM_FindFirstChild(parent, name);
  return e ? e : TRELM_AddChildElement(parent, name);
}


// A text of the document; one stored as a number that is none (NaN, ±infinity) is no text a
// report could show ("nan") and reads as empty.
CString DocumentText(int h, const char* name)
{
  if (TRELM_GetAttrType(h, name) == TRELM_TYPE_DOUBLE && !std::isfinite(TRELM_GetDouble(h, name)))
    return CString();
  return TRELM_GetString(h, name);
}

}  // namespace

CBaseData::CBaseData()
{
  // The sub-objects keep pointers into this object, which is why the copy operations are deleted
  // in the class.
  m_VarDef.m_pEditorData = &m_PelagonData;
  m_PelagonData.SetOwner(this);
  m_LKData.SetOwner(this);
  const ColourScheme defaults;
  for (int i = 0; i < 13; ++i)
    m_arrColours[i] = defaults[i];
  // Runs after the defaults are in m_arrColours, because the refresh takes its starting values
  // from there.
  RefreshSketchColours();
}

CBaseData::~CBaseData() = default;

// Passes the current colours through LoadColourScheme and stores the outcome in both the member
// array and the global SketchColourTable, so the two agree afterwards.
void CBaseData::RefreshSketchColours()
{
  ColourScheme scheme;
  for (int i = 0; i < 13; ++i)
    scheme[i] = m_arrColours[i];
  LoadColourScheme(scheme);
  for (int i = 0; i < 13; ++i)
    SketchColourTable[i] = m_arrColours[i] = scheme[i];
}

// Resets the entries, the editor data, the page number and the free text. The info block, the
// standards, the position description and the annotation slots keep their values.
void CBaseData::SetDefaults()
{
  m_nSelResult = -1;
  m_strMessage.Empty();
  m_Parser.Clear();
  m_Parser.SetParent(GetGlobalParser());
  m_VarDef.RemoveAllEntries();
  m_PelagonData.Clear();
  m_nPage = 1;
  m_strFreeText.Empty();
}

// ---- Reading and writing

void CBaseData::ReadData(int hDoc)
{
  int root = TRELM_GetRootElement(hDoc);
  if (!root)
    return;
  m_strProgName = TRELM_GetString(root, "progname");
  m_strModuleName = TRELM_GetString(root, "modulename");
  m_dVersion = TRELM_GetDouble(root, "version");
  // The one module whose version 12.0 stands for 7.0 is none of this installation's.
  if (const ProgDBEntry* e = GetProgDB().FindModule(m_strProgName, m_strModuleName)) {
    // Only a newer file triggers the message: 12.5 against an installed 12.0 warns, while 12.0
    // against 12.0 passes silently. Reading goes on in either case.
    if (m_dVersion > e->m_dProgVersion) {
      CString msg;
      msg.Format(Tr("Die einzulesende Datei ist mit der Version %.2lf\ndes Programms Velk-%s erstellt worden.\nDas "
                    "Programm liegt jedoch in Version %.2lf vor.\n\nEs wird versucht, die Datei einzulesen, Sie "
                    "sollten jedoch alle\nanderen geöffneten Positionen sichern und die Eingaben dieser\nPosition "
                    "überprüfen!"),
                 m_dVersion, (LPCTSTR)m_strProgName, e->m_dProgVersion);
      MessageBoxA(0, msg, nullptr, MB_OK);
    }
  }
  // Without an info element reading ends here: program name, module name and version are already
  // taken over, and everything below keeps its previous value.
  int info = TRELM_FindFirstChild(root, "info");
  if (!info)
    return;
  int input = TRELM_FindFirstChild(root, "input");
  if (input) {
    m_nPage = TRELM_GetInt(input, "nPage");
    m_strFreeText = DocumentText(input, "freeText");
    m_strPosDesc = DocumentText(input, "posDesc");
    m_bDickeLinie = TRELM_GetInt(input, "dickeLinie") != 0;
  }
  m_strComment = DocumentText(info, "comment");
  m_strOwner = TRELM_GetString(info, "owner");
  m_strCreationDate = TRELM_GetString(info, "creationdate");
  m_strLastUser = TRELM_GetString(info, "lastuser");
  m_nErrors = TRELM_GetInt(info, "errors");
  m_nMaterialGroup = TRELM_GetInt(info, "materialgroup");
  m_nNorm = TRELM_GetInt(info, "norm");
  m_nLaendercode = TRELM_GetInt(info, "laendercode");
  m_nLKNorm = TRELM_GetInt(info, "lknorm");
  m_bIsTemplate = TRELM_GetInt(info, "bIsTemplate");
  m_bZEVAdodov = TRELM_GetInt(info, "ZEVAdodov") != 0;

  m_VarDef.ReadData(input);
  // The held pages are dropped only when the document brings its own editor section; otherwise
  // they stay.
  if (int pelagon = TRELM_FindFirstChild(input, "Pelagon")) {
    m_PelagonData.m_Pages.RemoveAll();
    m_PelagonData.Read(pelagon);
  }
  // Variable definitions are turned into editor content only when the setting is on, there are
  // entries, the editor data is still empty and its sub-dialog exists. It must follow both reads
  // above, as it tests their outcome.
  if (m_strProgName != "Pelagon" && m_strProgName != "Lodra" && GetRegSettings().GetIntValue("", "bPelagon", 0) &&
      m_VarDef.HasEntries() && m_PelagonData.isEmpty && m_PelagonData.m_pSubDlg)
    m_VarDef.ConvertToDocumentEditor(m_PelagonData, hDoc);
  if (m_bWithLKData) {
    m_LKData.Read(input);
    // Uses the standard read from the info block above, so that block has to be read first.
    m_LKData.SetNorm(m_nLKNorm);
  }
  m_LUData.Read(input);
  // The owner is set before CalcAll so that the calculation runs with it in place.
  m_LUData.SetOwner(this);
  m_LUData.CalcAll();
  ReadResults(hDoc);
  if (int ann = TRELM_FindFirstChild(input, "annotations"))
    for (AnnotationEntry& a : m_vecAnnotations)
      a.strText = DocumentText(ann, a.strName);
  if (int colors = TRELM_FindFirstChild(root, "colors")) {
    // Maps attribute names to colour indices, for example rgb4 to entry 10. The values go into the
    // global table but not into m_arrColours, so a later RefreshSketchColours replaces them.
    const std::pair<const char*, int> map[] = {{"rgb4", 10}, {"rgb5", 8}, {"rgb6", 1}, {"rgb7", 5}, {"rgb8", 11}, {"rgb9", 7}};
    for (const auto& [name, index] : map)
      if (TRELM_DoesAttributeExist(colors, name))
        SketchColourTable[index] = static_cast<COLORREF>(TRELM_GetInt(colors, name));
  }
}

void CBaseData::WriteData(int hDoc)
{
  int root = TRELM_GetRootElement(hDoc);
  if (!root)
    return;
  TRELM_SetString(root, "progname", m_strProgName);
  TRELM_SetString(root, "modulename", m_strModuleName);
  const ProgDBEntry* module = GetProgDB().FindModule(m_strProgName, m_strModuleName);
  // A registered module is saved with the installed version; an unregistered one keeps the version
  // it was read with. Two decimals are written, so 12 becomes "12.00".
  if (module)
    m_dVersion = module->m_dProgVersion;
  CString version;
  version.Format("%.2lf", m_dVersion);
  TRELM_SetString(root, "version", version);

  int info = FindOrAdd(root, "info");
  TRELM_SetString(info, "comment", m_strComment);
  TRELM_SetString(info, "owner", m_strOwner);
  TRELM_SetString(info, "creationdate", m_strCreationDate);
  TRELM_SetString(info, "lastuser", m_strLastUser);
  TRELM_SetInt(info, "errors", m_nErrors);
  TRELM_SetInt(info, "materialgroup", m_nMaterialGroup);
  TRELM_SetInt(info, "norm", m_nNorm);
  TRELM_SetInt(info, "laendercode", m_nLaendercode);
  TRELM_SetInt(info, "lknorm", m_nLKNorm);
  // The saved document is no longer marked as a template, while m_bIsTemplate in memory keeps its
  // value for the default standards.
  TRELM_SetInt(info, "bIsTemplate", 0);
  TRELM_SetInt(info, "ZEVAdodov", 0);
  m_bZEVAdodov = false;
  if (module)
    TRELM_SetString(info, "progDesc", module->m_strProgName);

  int input = FindOrAdd(root, "input");
  m_VarDef.WriteData(input);
  int exports = FindOrAdd(root, "exports");
  m_VarDef.WriteExports(exports);
  // The editor section is written only when there is exactly one page.
  if (m_PelagonData.m_Pages.GetCount() == 1)
    m_PelagonData.Write(FindOrAdd(input, "Pelagon"), exports);
  TRELM_SetInt(input, "nPage", m_nPage);
  TRELM_SetString(input, "freeText", m_strFreeText);
  TRELM_SetString(input, "posDesc", m_strPosDesc);
  TRELM_SetInt(input, "dickeLinie", m_bDickeLinie ? 1 : 0);
  if (m_bWithLKData)
    m_LKData.Write(input);
  m_LUData.Write(input);
  WriteAnnotations(input);
}

// ---- Annotations and tabs

int CBaseData::ReadAnnotations(int hInput)
{
  int ann = TRELM_FindFirstChild(hInput, "annotations");
  if (!ann)
    return 0;
  for (AnnotationEntry& a : m_vecAnnotations)
    a.strText = DocumentText(ann, a.strName);
  // Returns the number of slots, not the number of texts found.
  return static_cast<int>(m_vecAnnotations.size());
}

int CBaseData::WriteAnnotations(int hInput)
{
  if (m_vecAnnotations.empty() || !hInput)
    return 0;
  // Written anew at the end, after the sections that are rebuilt at every write, so that the
  // order of the input's elements, and with it the input fingerprint, is the same at every
  // write; what the element held besides the slots is kept.
  const int ann = TRELM_AddChildElement(hInput, "annotations");
  // An older element is found before the new one, so its content is cloned over, it is deleted and
  // the search starts again, since the deleted handle is no longer usable. The loop ends once the
  // search returns the new element itself.
  for (int old = TRELM_FindFirstChild(hInput, "annotations"); old && old != ann;) {
    TRELM_CloneElementTree(old, ann);
    TRELM_DeleteElement(old);
    old = TRELM_FindFirstChild(hInput, "annotations");
  }
  // Follows the cloning so that the current texts replace those carried over.
  for (const AnnotationEntry& a : m_vecAnnotations)
    TRELM_SetString(ann, a.strName, a.strText);
  return static_cast<int>(m_vecAnnotations.size());
}

// nCount counts triples of tab, name and text, not arguments: 2 needs six further arguments. They
// must be passed as int and plain char pointers, because va_arg does no conversion. A null name or
// text becomes empty.
void CBaseData::SetAnnotationNames(int nCount, ...)
{
  m_vecAnnotations.clear();
  va_list args;
  va_start(args, nCount);
  for (int i = 0; i < nCount; ++i) {
    int tab = va_arg(args, int);
    const char* name = va_arg(args, const char*);
    const char* text = va_arg(args, const char*);
    m_vecAnnotations.emplace_back(tab, name ? name : "", text ? text : "");
  }
  va_end(args);
}

// The first slot with this tab number wins; without one the text comes back empty.
void CBaseData::GetAnnotationText(int nTab, CString& strText) const
{
  strText.Empty();
  for (const AnnotationEntry& a : m_vecAnnotations)
    if (a.nTab == nTab) {
      strText = a.strText;
      return;
    }
}

// Changes the first slot of this tab; an unknown tab is ignored and no slot is created.
void CBaseData::SetAnnotationText(int nTab, LPCTSTR pszText)
{
  for (AnnotationEntry& a : m_vecAnnotations)
    if (a.nTab == nTab) {
      a.strText = pszText ? pszText : "";
      return;
    }
}

int CBaseData::GetStartTab(int nDefaultTab)
{
  int root = TRELM_GetRootElement(m_hDoc);
  int justLoaded = TRELM_GetInt(root, "bJustLoaded");
  // This setting outranks the rest and returns before the just-loaded mark is removed, so the mark
  // stays in the document.
  if (GetRegSettings().GetIntValue("", "bAlwaysPelagonTab", 0))
    return 0;
  if (justLoaded) {
    // The mark works once: the first call after loading gives the default tab, later calls give
    // the tab remembered for this document handle.
    TRELM_DeleteAttr(root, "bJustLoaded");
    return nDefaultTab;
  }
  auto it = m_mapTabs.find(m_hDoc);
  return it == m_mapTabs.end() ? nDefaultTab : it->second;
}

void CBaseData::RememberTab(int nTab) { m_mapTabs[m_hDoc] = nTab; }

namespace {

// Works only for templates and reports true only when the value changed. With target 1, family
// "ec" and nEC 30 the target becomes 30 and the result is true; a second call returns false. An
// unknown family leaves the target alone, an empty one counts as DIN.
bool ApplyNorm(int& target, int bTemplate, int nDIN, int nEC, int nSIA, int nECNA)
{
  if (!bTemplate)
    return false;
  CString family = GetRegSettings().defaultNorm;
  if (family.IsEmpty())
    family = "DIN";
  int old = target;
  const std::pair<const char*, int> map[] = {{"DIN", nDIN}, {"EC", nEC}, {"SIA", nSIA}, {"ECNA", nECNA}};
  for (const auto& [name, code] : map)
    if (family.CompareNoCase(name) == 0) {
      target = code;
      break;
    }
  return target != old;
}

}  // namespace

bool CBaseData::ApplyDefaultNorm(int nDIN, int nEC, int nSIA, int nECNA)
{
  return ApplyNorm(m_nNorm, m_bIsTemplate, nDIN, nEC, nSIA, nECNA);
}

bool CBaseData::ApplyDefaultLKNorm(int nDIN, int nEC, int nSIA, int nECNA)
{
  return ApplyNorm(m_nLKNorm, m_bIsTemplate, nDIN, nEC, nSIA, nECNA);
}

bool CBaseData::HasPreliminaryText()
{
  // The same setting decides here and in the title which of the two sources, editor or table,
  // counts as the preliminary text.
  if (GetRegSettings().GetIntValue("", "bPelagon", 0))
    return !m_PelagonData.isEmpty;
  return m_VarDef.HasEntries();
}

CString CBaseData::GetPreliminaryTextTitle()
{
  return Tr(GetRegSettings().GetIntValue("", "bPelagon", 0) ? "Pelagon Vortext" : "Vortexttabelle");
}

CString CBaseData::GetNormText(int nNorm) { return GetStandardNameText(nNorm, 0); }

void CBaseData::CopyVarDefAndEditorParts(int hFrom, int hTo)
{
  for (const char* name : {"vardef", "Pelagon"}) {
    int from = TRELM_FindFirstChild(hFrom, name);
    if (!from)
      continue;
    // The target's sections are removed first so that the copy replaces them instead of adding a
    // second one. A section absent from the source is left untouched in the target.
    TRELM_DeleteAllElements(hTo, name);
    TRELM_CloneElementTree(from, TRELM_AddChildElement(hTo, name));
  }
}
