// The roof model's position document: CDachData::ReadDocument with the conversions of older
// documents and CDachData::WriteDocument, which builds the new input beside the document and
// puts it in place only when it is complete.
#include "CDachData.h"

#include "DachDetailWriter.h"
#include "DachDocumentSections.h"
#include "DachInputFaults.h"
#include "CVerankerung.h"
#include "CVerbind.h"
#include "CFingerPrint.h"
#include "toolbox_selection.h"

#include <sarnik.h>
#include <winapi_layer.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{
CString Tr(LPCTSTR pszText)
{
  return SARNIK_Translate("Ostrel Eingabe", "statik_i_dach", "DachData", pszText);
}

// Roof type read from a module name; -1 for a name of no roof module.
int RoofTypeOfModule(const CString& strModule, int nRoofTypeRead)
{
  if (strModule == "H1")
    return (nRoofTypeRead == 3 || nRoofTypeRead == 4) ? nRoofTypeRead : 4;
  static const std::pair<LPCTSTR, int> kModules[] = {{"H2", 1}, {"H3", 2}, {"H4", 0}, {"H5", 5}, {"H6", 6}};
  for (const auto& [name, type] : kModules)
    if (strModule == name)
      return type;
  return nRoofTypeRead;
}

// The members (bits 1 << id) a roof type must hold.
unsigned RequiredMembers(int nRoofType)
{
  if (nRoofType >= 1 && nRoofType <= 4)
    return (1u << 1) | (1u << 2);
  return nRoofType == 0 || nRoofType >= 5 ? DachUsableMembers(nRoofType) : 0u;
}

LPCTSTR RoofName(int nRoofType)
{
  static const LPCTSTR kNames[] = {"Einzelsparren", "Pfettendach", "Sparrendach", "Kehlbalkendach",
                                   "Kehlbalkendach", "Gratsparren", "Kehlsparren"};
  return nRoofType >= 0 && nRoofType <= 6 ? kNames[nRoofType] : "unbekannter Dachtyp";
}

LPCTSTR MemberName(int nMember, int nRoofType)
{
  const bool bFloor = nRoofType == 1 || nRoofType == 2;
  switch (nMember) {
  case 1: return nRoofType == 0 ? "Sparren" : "Sparren links";
  case 2: return "Sparren rechts";
  case 3: return bFloor ? "Holzbalkendecke 1" : "Kehlbalken 1";
  case 4: return bFloor ? "Holzbalkendecke 2" : "Kehlbalken 2";
  case 5: return "Gratsparren";
  default: return "Kehlsparren";
  }
}

// Empty when the module key fits the members the document holds; otherwise the refusal naming
// both. A roof module's key sets the roof type; a key whose roof type would drop a member the
// document holds as existing, or lacks a member it needs, does not fit. A document without
// members (an empty one) fits every key.
CString ModuleMismatch(const CString& strModule, int nRoofTypeRead, int hInput)
{
  const int nRoofType = RoofTypeOfModule(strModule, nRoofTypeRead);
  if (strModule.IsEmpty() || !DachModuleName(nRoofType) || strModule != DachModuleName(nRoofType))
    return CString();   // no key of a roof module: the roof type stays as read
  unsigned present = 0, existing = 0;
  const int syst = TRELM_FindFirstChild(hInput, "syst");
  for (int h = TRELM_FindFirstChild(syst, "bauteil"); h; h = TRELM_FindNextChild(h, "bauteil")) {
    const int art = TRELM_GetInt(h, "art");
    if (art < 1 || art > 6)
      continue;
    present |= 1u << art;
    if (TRELM_GetInt(h, "exist") != 0)
      existing |= 1u << art;
  }
  const unsigned required = RequiredMembers(nRoofType);
  if (present == 0 || ((existing & ~DachUsableMembers(nRoofType)) == 0 && (present & required) == required))
    return CString();
  CString members;
  for (int id = 1; id <= 6; ++id)
    if (existing & (1u << id))
      members += (members.IsEmpty() ? "" : ", ") + CString(MemberName(id, nRoofTypeRead));
  if (members.IsEmpty())
    members = Tr("keine");
  CString text;
  text.Format(Tr("Modulkennung %s (%s) passt nicht zu den Bauteilen der Position (%s: %s); nicht gerechnet, "
                 "nichts entfernt"),
              static_cast<LPCTSTR>(strModule), RoofName(nRoofType), RoofName(nRoofTypeRead),
              static_cast<LPCTSTR>(members));
  return text;
}

template <class T, class Keep> void KeepOnly(std::vector<T>& list, Keep keep)
{
  list.erase(std::remove_if(list.begin(), list.end(), [&](const T& t) { return !keep(t); }), list.end());
}

void CopyWhenUnset(CDouble& overhang, const CDouble& rafter)
{
  if (overhang.GetValue() < 0.01)
    overhang.Assign(rafter);
}

// Removes the element's children and attributes; the element keeps its place among its siblings.
void ClearElement(int hElement)
{
  for (int h = TRELM_GetFirstChild(hElement); h; h = TRELM_GetFirstChild(hElement))
    if (!TRELM_DeleteElement(h))
      return;
  std::vector<CString> names;
  for (int a = TRELM_GetFirstAttrHandle(hElement); a; a = TRELM_GetNextAttrHandle(a))
    names.push_back(TRELM_GetAttrNameByHandle(a));
  for (const CString& name : names)
    TRELM_DeleteAttr(hElement, name);
}

// Records, from the start of a read to its end on any path, what of the document the model reads,
// so that the writer can keep what it never looked at.
class ReadTracking
{
public:
  explicit ReadTracking(int hDoc) : m_hDoc(hDoc) { TRELM_BeginReadTracking(hDoc); }
  ReadTracking(const ReadTracking&) = delete;
  ReadTracking& operator=(const ReadTracking&) = delete;
  ~ReadTracking() { TRELM_EndReadTracking(m_hDoc); }

private:
  int m_hDoc;
};

// Marks read what the model owns without reading it: the detail documents, built anew from the
// single points on every write, and the entries of an anchorage not yet placed at a point (its
// selection and fastener group), which a fresh model writes and a placed one no longer does.
void MarkOwnedEntries(int hInput)
{
  for (int h = TRELM_GetFirstChild(hInput); h; h = TRELM_GetNextChild(h))
    if (std::strncmp(TRELM_GetElementName(h), "detail_", 7) == 0)
      TRELM_MarkRead(h);
  const int eipu = TRELM_FindFirstChild(hInput, "eipu");
  for (int nPosition = 0; eipu && nPosition < 3; ++nPosition) {
    CString group;
    int nBase = 0;
    CVerbind::GetGroupName(CVerankerung::GroupCode(nPosition), group, nBase);
    for (LPCTSTR pszName : {CVerankerung::SelectionElementName(nPosition), static_cast<LPCTSTR>(group)})
      if (const int h = pszName ? TRELM_FindFirstChild(eipu, pszName) : 0)
        TRELM_MarkRead(h);
  }
}

// Makes the root of the target document a copy of the source root (attributes and children).
bool ReplaceRootContent(int hTargetRoot, int hSourceRoot)
{
  for (int h = TRELM_GetFirstChild(hTargetRoot); h; h = TRELM_GetFirstChild(hTargetRoot))
    if (!TRELM_DeleteElement(h))
      return false;
  return TRELM_CloneElementTree(hSourceRoot, hTargetRoot) != 0;
}
}  // namespace

LPCTSTR DachModuleName(int nRoofType)
{
  switch (nRoofType) {
  case 3:
  case 4: return "H1";
  case 1: return "H2";
  case 2: return "H3";
  case 0: return "H4";
  case 5: return "H5";
  case 6: return "H6";
  default: return nullptr;
  }
}

// ---- Reading

void CDachData::ReadDocument(int hDoc)
{
  const ReadTracking tracking(hDoc);
  m_strModuleRefusal.Empty();
  m_InputFaults = DachInputFaults();
  SetDefaults();
  CBaseData::ReadData(hDoc);
  const int root = TRELM_GetRootElement(hDoc);
  const int input = TRELM_FindFirstChild(root, "input");
  if (!input)
    return;
  // a section that stands more than once is refused before anything of it is read (a copy
  // repeated thousands of times would otherwise be read, written and kept as it is)
  m_strModuleRefusal = DachRepeatedElement(hDoc);
  if (!m_strModuleRefusal.IsEmpty())
    return;
  MarkOwnedEntries(input);
  const double V = TRELM_GetDouble(root, "version");

  ReadGraphicsFlags(m_Steu.grafik, input);
  ReadControlValues(m_Steu, input, V);
  const int steu = TRELM_FindFirstChild(input, "steu");
  ReadStandardSettings(m_Steu.norm, steu, V);

  if (const int ausg = TRELM_FindFirstChild(input, "ausg")) {
    ReadReportFlags(m_Ausg, input, "ausg");
    ReadReportFlags(m_User, ausg, "user");
    RebuildOutputPresets();
  }

  ReadSystemSection(m_Syst, input, m_Steu.dachtyp);
  ReadLoadSection(m_Last, input);
  ReadCrossSectionSection(m_Quer, input, m_nNorm, m_nLaendercode);
  ReadDetailForces(m_Detail, input);

  PrepareReinforcements();
  // indices of older documents may lie outside today's lists
  for (DACH_SubZusatzQuerType& z : m_Quer.zusatz)
    ClampFastenerSelection(z.verbMittel);

  if (m_nNorm != 5) {
    PrepareConnections();
    ReadSinglePoints(m_Eipu, input, V, m_nNorm, m_Quer.k1nt, m_Quer.k2nt);
  }
  if (m_bIsTemplate) {
    m_Steu.eipu = true;
    m_Eipu.Nachweis = 0;
  }

  // fire settings of documents that kept them on "norm" itself
  const int norm = TRELM_FindFirstChild(steu, "norm");
  if (norm && !TRELM_FindFirstChild(norm, "brand")) {
    DACH_BrandType& b = m_Steu.norm.brand;
    b.brandKlasse = TRELM_GetInt(norm, "brandKlasse");
    b.brandSeiten = TRELM_GetInt(norm, "brandSeiten");
    b.beta.ReadFromStore(norm, "beta");
    b.geschuetzt = 0;
    b.modus = 1;
  }

  SortSupports(m_Syst.SupportList);
  SortLoads(m_Last.zusatz);
  // A key of another roof module than the members are (hand-edited, or of another program) is
  // refused: the roof stays as its members and its roof type are, and nothing is dropped.
  m_strModuleRefusal = ModuleMismatch(m_strModuleName, m_Steu.dachtyp, input);
  if (m_strModuleRefusal.IsEmpty())
    m_Steu.dachtyp = RoofTypeOfModule(m_strModuleName, m_Steu.dachtyp);

  // a single rafter keeps only what belongs to member 1
  if (m_Steu.dachtyp == 0 && m_strModuleRefusal.IsEmpty()) {
    KeepOnly(m_Syst.SupportList, [](const DACH_LagerType& s) { return s.bauteil == 1; });
    KeepOnly(m_Quer.zusatz, [](const DACH_SubZusatzQuerType& z) { return z.bauteil == 1; });
    KeepOnly(m_Last.zusatz, [](const DACH_ZusatzLastType& z) { return z.bauteil == 1; });
  }

  // conversions of older documents that no section makes
  if (V < 13.09 && m_nNorm != 5) {
    DACH_NormType& n = m_Steu.norm;
    const int kriechen = (n.lastkombDubi == 0 || n.lastkombDubi == 1) ? 1 : 0;
    if (kriechen != n.kriechen) {
      n.kriechen = kriechen;
      const CString text = Tr("ACHTUNG: Normbedingt wurde das Berücksichtigen von Kriechen ") +
                           Tr(kriechen ? "eingeschaltet." : "ausgeschaltet.");
      MessageBoxA(0, text, nullptr, MB_OK | MB_ICONEXCLAMATION);
    }
  }
  if (V < 13.879) {
    m_Last.NormEC = 0;
    m_Last.schneeCe.SetValue(1.0);
    m_Last.schneeCt.SetValue(1.0);
    m_Last.schneeCest.SetValue(2.3);
    m_Last.windCo.SetValue(1.0);
  }
  if (V < 2011.009) {
    m_Syst.kehl.FirstpfetteTragend = true;
    m_Syst.kehl.LastBreiteAndereSeite.SetValue(0.0);
  }

  CollectExports();
  if (m_pPreviewDlg)
    m_pPreviewDlg->Restore3DPerspective();
  if (m_nNorm != 5)
    ApplyDefaultNorm(4, 3, 4, 32);
  EnsureMaterialForStandard(m_nNorm, "Holz", "Natur- u. Brettschichtholz", m_Quer.material);
  if (m_Steu.norm.brand.beta.GetValue() == 0.0)
    UpdateCharringRate();
  SyncLoadStandard(m_nNorm);

  CopyWhenUnset(m_Quer.lbK, m_Quer.lb);
  CopyWhenUnset(m_Quer.ldK, m_Quer.ld);
  CopyWhenUnset(m_Quer.rbK, m_Quer.rb);
  CopyWhenUnset(m_Quer.rdK, m_Quer.rd);

  // the keys the loads and the geometry need, and the values read as numbers that are none
  m_InputFaults = DachFindInputFaults(hDoc, m_Steu.dachtyp, V, m_Last.NormEC != 1 || m_Last.NormNAD == 1);

  if (m_bZEVAdodov) {
    DACH_LastType& l = m_Last;
    if (l.sk.GetValue() == 0.0)
      l.sk.SetValue(CalcSnowLoadSk(l.schneeZone, l.schneeGelaendeH.GetValue(), l.NormEC, l.NormNAD, l.schneeKlima));
    if (l.q.GetValue() == 0.0)
      l.q.SetValue(CalcGustPressure(l.iWindZone, l.windGelKat, l.windBauH.GetValue(), l.windCo.GetValue(), l.NormEC,
                                    l.NormNAD));
  }
}

int CDachData::RoofTypeOfModuleKey(const CString& strModule, int nRoofType)
{
  return RoofTypeOfModule(strModule, nRoofType);
}

// ---- Writing

bool CDachData::WriteDocument(int hDoc)
{
  // s_k and q follow the site inputs as they stand now, unless they are the user's own
  UpdateSiteLoads();
  if (LPCTSTR pszModule = DachModuleName(m_Steu.dachtyp))
    m_strModuleName = pszModule;
  if (m_Steu.grafik.berart == 0) {
    m_Quer.lbK.Assign(m_Quer.lb);
    m_Quer.ldK.Assign(m_Quer.ld);
    m_Quer.rbK.Assign(m_Quer.rb);
    m_Quer.rdK.Assign(m_Quer.rd);
  }

  const int root = TRELM_GetRootElement(hDoc);
  if (!root) {
    MessageBoxA(0, Tr("Die Dacheingaben konnten nicht gespeichert werden: kein Positionsdokument."), nullptr,
                MB_OK | MB_ICONEXCLAMATION);
    return false;
  }

  // The new input is built in a copy of the document; the document itself changes only when the
  // copy is complete, so that a failure never leaves a truncated input behind.
  const int scratch = TRELM_CreateDoc(TRELM_GetElementName(root));
  const int scratchRoot = TRELM_GetRootElement(scratch);
  bool bOK = scratchRoot && TRELM_CloneElementTree(root, scratchRoot);
  DachStoreFailures() = 0;
  try {
    if (bOK) {
      // The old input is cleared (what the model never read comes back below), but the element
      // stays where it is among the root's children ("info", "input", "exports"), so that every
      // write gives the same order.
      if (const int old = TRELM_FindFirstChild(scratchRoot, "input"))
        ClearElement(old);
      CBaseData::WriteData(scratch);
      // a document is never stamped older than its form, or reading it would convert it again
      if (m_dVersion < DACH_DOCUMENT_VERSION) {
        m_dVersion = DACH_DOCUMENT_VERSION;
        CString version;
        version.Format("%.2lf", m_dVersion);
        TRELM_SetString(scratchRoot, "version", version);
      }
      ComputeReinforcementValues();
      const int input = DachFindOrAddChild(scratchRoot, "input");
      CollectExports();
      if (m_Steu.eipu && m_Steu.grafik.berart == 0)
        ComputeMinimumDepths();
      WriteControlSection(m_Steu, input, m_nNorm);
      const int ausg = DachFindOrAddChild(input, "ausg");
      WriteReportFlags(m_Ausg, input, "ausg");
      WriteReportFlags(m_User, ausg, "user");
      WriteSystemSection(m_Syst, input, m_Steu.dachtyp);
      WriteLoadSection(m_Last, input);
      WriteCrossSectionSection(m_Quer, input, m_nNorm);
      WriteSinglePoints(m_Eipu, input);
      WriteDetailForces(m_Detail, input);
      TRELM_SetInt(input, "Anzahl_Detail", WriteConnectionDetails(*this, input));
      // what the model never read (a newer version's entries, a value added by hand) stays;
      // what it read and did not write again it left out on purpose
      TRELM_CopyUnreadEntries(TRELM_FindFirstChild(root, "input"), input);
      bOK = input && DachStoreFailures() == 0;
    }
  } catch (CException* e) {
    e->Delete();
    bOK = false;
  }
  if (bOK)
    bOK = ReplaceRootContent(root, scratchRoot);
  TRELM_CloseDoc(scratch);
  if (!bOK) {
    MessageBoxA(0, Tr("Die Dacheingaben konnten nicht vollständig geschrieben werden. Das Positionsdokument "
                      "bleibt unverändert."),
                nullptr, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  // the anchorages follow the new single-point element, not the copy that is gone
  const int eipu = TRELM_FindFirstChild(TRELM_FindFirstChild(root, "input"), "eipu");
  m_Eipu.ForEachVerankerung([eipu](CVerankerung& v) { v.AttachDocument(eipu, eipu, eipu, 0); });
  return true;
}

void CDachData::GetWrittenInputPrint(CFingerPrint& print)
{
  print = CFingerPrint();
  const int scratch = TRELM_CreateDoc("root");
  if (!scratch)
    return;
  if (WriteDocument(scratch))
    GetElementFingerPrint(TRELM_FindFirstChild(TRELM_GetRootElement(scratch), "input"), print);
  TRELM_CloseDoc(scratch);
}
