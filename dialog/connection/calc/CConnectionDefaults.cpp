/*
 * Turns the document of a calling program into a ready position file for one connection type.
 * FillDefaults picks the type from the program name, the module or the "calc" number, and the
 * method for that type opens a template, overwrites what the caller knows and saves it under a new
 * name. OpenTarget comes first and SaveTarget last, which closes the document, so the handles of a
 * Target are valid only between them. WriteHead has to run before members and fasteners are read,
 * because it sets the norm and service class that the later steps take from the object. Values the
 * caller doesn't supply mostly stay as the template has them.
 */
#include "CConnectionDefaults.h"

#include "CConnectionCalc.h"
#include "CFileSystem.h"
#include "CFormedPart.h"
#include "CProgDB.h"
#include "CVerankerung.h"
#include "CVerstaerkung.h"
#include "post_base.h"
#include "toolbox_folders.h"
#include "connection_store.h"

#include <windows.h>
#include <working_files.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using connection_store::Indexed;
using connection_store::FindOrAdd;
using connection_store::CopyNumber;
using connection_store::CopyNumbers;
using connection_store::CopyInts;

// A plate or steel element of the caller copied into the template's element of that name, found
// or added; its values only when the caller has it.
void CopyPlate(TRELM_HANDLE hFrom, TRELM_HANDLE hTo, LPCTSTR pszName, std::initializer_list<LPCTSTR> keys)
{
  // The target is found or added before the source is checked, so the template has the element
  // even if the caller doesn't; its values are then left alone.
  const TRELM_HANDLE hTarget = FindOrAdd(hTo, pszName);
  const TRELM_HANDLE hSource = TRELM_FindFirstChild(hFrom, pszName);
  if (!hSource || !hTarget)
    return;
  CopyNumbers(hSource, hTarget, keys);
  // The material is text and can't go through the list of numeric keys.
  TRELM_SetString(hTarget, "Mat", TRELM_GetString(hSource, "Mat"));
}

}  // namespace

CConnectionDefaults::CConnectionDefaults() : m_pRecord(std::make_unique<CVerstaerkung>())
{
  m_strProgName.Empty();
  m_strModuleName.Empty();
}

// Defined here, where CVerstaerkung is a complete type, as the unique_ptr needs it to delete the
// record.
CConnectionDefaults::~CConnectionDefaults() = default;

// Returns FALSE when the call is not meant for this class or no type fits, otherwise the result of
// the method chosen. No file is written on the FALSE paths in this method itself.
BOOL CConnectionDefaults::FillDefaults(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult)
{
  // Tested before the handles are stored, so a refused call leaves those of an earlier one in
  // place.
  if (TRELM_GetInt(hInput, "Pos") != 1)
    return FALSE;
  m_hInput = hInput;
  m_hData = hData;
  m_hResult = hResult;
  if (!hInput || !hData || !hResult)
    return FALSE;
  m_strProgName = TRELM_GetString(hInput, "progname");
  m_strModuleName = TRELM_GetString(hInput, "modulename");
  // Both modules of this program lead to the same target type, H9.
  if (m_strProgName == "PEMLOR")
    return (m_strModuleName == "H1" || m_strModuleName == "H2") ? DefaultsSill() : FALSE;
  if (m_strProgName == "DOZA")
    return DefaultsRoofDetails();
  if (m_strProgName != "STAB")
    return FALSE;
  // The tens of the number mostly give the target type: 21 and 22 lead to H2, 41 and 42 to H4, 51
  // to 53 to H5, 71 to 74 to H7. The hanger 10 becomes H1 and the glued rods 100 become H10. Any
  // other number ends without a file.
  switch (TRELM_GetInt(hInput, "calc"))
  {
  case 10:
    return DefaultsHanger();
  case 21:
  case 22:
    return DefaultsLapJoint();
  case 41:
  case 42:
    return DefaultsSplicePlates();
  case 51:
  case 52:
  case 53:
    return DefaultsSlottedPlate();
  case 71:
  case 72:
  case 73:
  case 74:
    return DefaultsBeamSupport();
  case 100:
    return DefaultsGluedRods();
  default:
    return FALSE;
  }
}

// ---- the common frame

CString CConnectionDefaults::InstallRoot() const
{
  return GetInstallRootDir();
}

// Looks in the shared data folder first and then in the installation, so a template in the shared
// folder takes precedence. The result is empty when neither has the file, and OpenTarget then
// gives up.
CString CConnectionDefaults::TemplatePath(LPCTSTR pszType) const
{
  CString name;
  name.Format("/Ostrel/vorlagen/Velk-Tirsk_%s Vorbelegung.vkx", pszType);
  CFileSystem fs;
  CString common = GetCommonAppDataDir();
  common.Replace("\\", "/");
  // The folder is tested for being empty because the name starts with a slash: without a folder it
  // would be looked up from the root of the drive.
  if (!common.IsEmpty() && fs.FileExists(common + name))
    return common + name;
  // The installation's own copy: its one folder of templates, "Vorlagen", holds the same files.
  CString own = InstallRoot();
  own.Replace("\\", "/");
  CString file;
  file.Format("/Vorlagen/Velk-Tirsk_%s Vorbelegung.vkx", pszType);
  const CString path = own + file;
  return !own.IsEmpty() && fs.FileExists(path) ? path : CString();
}

// -1 stands for a module that is not in the program database. OpenTarget refuses only negative
// versions, so a version of 0 is still accepted.
double CConnectionDefaults::ModuleVersion(LPCTSTR pszType) const
{
  const CProgDB db;
  const ProgDBEntry* entry = db.FindModule("TIRSK", pszType);
  return entry ? entry->m_dProgVersion : -1.0;
}

CString CConnectionDefaults::CallerBase() const
{
  const CString file = TRELM_GetCompleteFileName(TRELM_GetDocument(m_hInput));
  // A document without a file name (or one no longer than its extension) has no place beside it.
  if (file.GetLength() <= 4)
    return CString();
  // Cuts the dot and a three-letter extension: "C:/a/Haus.vkx" becomes "C:/a/Haus", to which the
  // callers append their own ending.
  return file.Left(file.GetLength() - 4);
}

// Either the target is complete or it is empty and nothing stays open. Path, version and template
// are checked before the document is opened, so those exits have nothing to close.
BOOL CConnectionDefaults::OpenTarget(LPCTSTR pszType, LPCTSTR pszPath, Target& t)
{
  t = Target();
  if (!pszPath || !*pszPath)
    return FALSE;
  const double dVersion = ModuleVersion(pszType);
  const CString strTemplate = TemplatePath(pszType);
  if (dVersion < 0.0 || strTemplate.IsEmpty())
    return FALSE;
  t.hDoc = TRELM_OpenDoc(strTemplate);
  t.hRoot = TRELM_GetRootElement(t.hDoc);
  t.hInput = FindOrAdd(t.hRoot, "input");
  // Without the input element there is nothing to fill. The document may have been opened all the
  // same and is closed here, since the caller won't call SaveTarget after FALSE.
  if (!t.hInput)
  {
    if (t.hDoc)
      TRELM_CloseDoc(t.hDoc);
    t = Target();
    return FALSE;
  }
  // The version of the installed module replaces the one stored in the template.
  TRELM_SetDouble(t.hRoot, "version", dVersion);
  TRELM_SetString(t.hInput, "progname", "TIRSK");
  TRELM_SetString(t.hInput, "modulename", pszType);
  TRELM_SetString(t.hInput, "type", pszType);
  // Only remembered here. The template was opened under its own path, and SaveTarget writes to
  // this one.
  t.strPath = pszPath;
  return TRUE;
}

// Closes the document and empties the target on both paths, also when saving fails, so the caller
// has nothing to tidy up and must not use the handles afterwards.
BYTE CConnectionDefaults::SaveTarget(Target& t)
{
  // A position written beside the caller's document is written as a file of its name, never
  // through a link (which could lead anywhere) nor over a folder.
  if (const char* reason = OstrelNoFileReason(t.strPath))
  {
    MessageBoxA(0, "Die Position " + t.strPath + " " + reason + "; sie wird nicht geschrieben.", nullptr, MB_OK);
    TRELM_CloseDoc(t.hDoc);
    t = Target();
    return FALSE;
  }
  // The result is taken before the document is closed and the target, with its path, is reset.
  const BYTE bSaved = TRELM_SaveDocAs(t.hDoc, t.strPath) ? TRUE : FALSE;
  TRELM_CloseDoc(t.hDoc);
  t = Target();
  return bSaved;
}

void CConnectionDefaults::WriteHead(const Target& t, LPCTSTR pszType)
{
  const CString type(pszType);
  // H10 has its loads in a list of their own, which needs no count.
  if (type != "H10")
    TRELM_SetInt(t.hInput, "Anzahl", TRELM_GetInt(m_hData, "Anzahl"));
  // The caller of H9 writes the key in lower case. What goes into the target is read back from the
  // object after SetNorm, so the file agrees with the norm the later steps work with.
  SetNorm(TRELM_GetInt(m_hInput, type == "H9" ? "norm" : "Norm"), TRELM_GetInt(m_hInput, "NAD"));
  TRELM_SetInt(t.hInput, "Norm", m_nNorm);
  TRELM_SetInt(t.hInput, "NAD", m_nNAD);
  if (type != "H9")
    TRELM_SetInt(t.hInput, "Verfahren", 1);
  ListMoistureClasses();
  // An index into the list filled just before. It is stored as read; ServiceClassText checks the
  // range.
  m_nFeuchte = TRELM_GetInt(m_hInput, "nutzklasse");
}

// Gives an empty text for an index outside the list: with three entries 0 to 2 are found, while -1
// and 3 give nothing.
CString CConnectionDefaults::ServiceClassText() const
{
  return m_nFeuchte >= 0 && m_nFeuchte < m_arrFeuchte.GetSize() ? m_arrFeuchte[m_nFeuchte] : CString();
}

int CConnectionDefaults::CheckFlag() const
{
  const TRELM_HANDLE h = TRELM_FindFirstChild(m_hInput, "anschluss");
  // Without a connection element the check counts as switched on. Any value other than 0 is
  // reduced to 1.
  return !h ? 1 : (TRELM_GetInt(h, "Nachweis") != 0 ? 1 : 0);
}

// The part that lap joint, splice plates and slotted plate have in common. The loads are copied in
// any case, the connection values only if the caller has a connection. The target's element is
// returned and the caller's handed out through hCaller, so the calling method can add values of
// its own.
TRELM_HANDLE CConnectionDefaults::CopyGroupJoint(const Target& t, std::initializer_list<LPCTSTR> switches,
                                                 TRELM_HANDLE& hCaller)
{
  CopyLoads(t, {{"Nb", "N", LoadKey::Number}, {"Qz", "Q", LoadKey::Number}, {"My", "M", LoadKey::Number},
                {"HZ", "kled", LoadKey::Int}});
  const TRELM_HANDLE hA = TemplateConnection(t, hCaller);
  if (hCaller)
  {
    TRELM_SetString(hA, "Feuchte", ServiceClassText());
    TRELM_SetInt(hA, "Nachweis", TRELM_GetInt(hCaller, "Nachweis") != 0 ? 1 : 0);
    for (LPCTSTR k : switches)
      TRELM_SetInt(hA, k, TRELM_GetInt(hCaller, k));
    CopyNumber(hCaller, "Abstand", hA, "Abstand");
    TRELM_SetDouble(hA, "AnteilG", TRELM_GetDouble(hCaller, "AnteilG"));
  }
  return hA;
}

// The target's element is added if need be, the caller's is only looked up and is 0 when absent.
// The methods test hCaller for that before they copy from it.
TRELM_HANDLE CConnectionDefaults::TemplateConnection(const Target& t, TRELM_HANDLE& hCaller) const
{
  hCaller = TRELM_FindFirstChild(m_hInput, "anschluss");
  return FindOrAdd(t.hInput, "anschluss");
}

void CConnectionDefaults::CopyMember(const Target& t, int nMember, LPCTSTR pszName)
{
  m_Members[nMember].WriteToDocument(t.hInput, pszName);
}

void CConnectionDefaults::CopyLoads(const Target& t, std::initializer_list<LoadKey> keys)
{
  const int n = TRELM_GetInt(m_hData, "Anzahl");
  // A count beyond the caller's children names nothing more.
  int nChildren = 0;
  // Children of any name are counted, so this is an upper limit and not the exact number of load
  // cases. A count of 2000000000 with three children ends after three rounds, and names not found
  // are skipped in the loop.
  for (TRELM_HANDLE c = TRELM_GetFirstChild(m_hData); c; c = TRELM_GetNextChild(c))
    ++nChildren;
  for (int i = 0; i < std::min(n, nChildren); ++i)
  {
    const CString name = Indexed("lasten_%ld", i);
    // The target's load case is created before the caller's is checked. A gap in the caller's
    // numbering therefore leaves an element in the target, which keeps the numbering unbroken.
    const TRELM_HANDLE hTo = FindOrAdd(t.hInput, name);
    const TRELM_HANDLE hFrom = TRELM_FindFirstChild(m_hData, name);
    if (!hFrom || !hTo)
      continue;
    for (const LoadKey& k : keys)
      switch (k.kind)
      {
      case LoadKey::Number:
        CopyNumber(hFrom, k.from, hTo, k.to);
        break;
      // Needs no source, which is why the lists give an empty name for it. It overwrites a value
      // that the template may contain.
      case LoadKey::Zero:
        TRELM_SetDouble(hTo, k.to, 0.0);
        break;
      case LoadKey::Int:
        TRELM_SetInt(hTo, k.to, TRELM_GetInt(hFrom, k.from));
        break;
      case LoadKey::IntOfNumber:
        // Reads the attribute as a floating-point number and cuts off the decimals, so 2.9 becomes
        // 2.
        TRELM_SetInt(hTo, k.to, static_cast<int>(TRELM_GetDouble(hFrom, k.from)));
        break;
      case LoadKey::Plain:
        TRELM_SetDouble(hTo, k.to, TRELM_GetDouble(hFrom, k.from));
        break;
      }
  }
}

// Takes the caller's fasteners into group 0 and writes them under the same code. With a depth, the
// edge distance is calculated anew so that the rows sit in the middle: depth 20, spacing 4 and 3
// rows give (20 - 4 · 2) / 2 = 6 on either side. A negative depth leaves the edge distance as
// read.
void CConnectionDefaults::CopyGroup(const Target& t, int nCode, bool bFlag, double dDepth)
{
  CVerbind& g = m_Groups[0];
  g.ReadFromDocument(m_hInput, nCode, bFlag, true);
  // The rows centred across the member's depth.
  if (dDepth >= 0.0)
    g.ars.SetValue((dDepth - g.aus.GetValue() * (g.AnzS - 1)) / 2.0);
  g.WriteToDocument(t.hInput, nCode);
}

void CConnectionDefaults::WriteMemberRecord(TRELM_HANDLE hParent, LPCTSTR pszName)
{
  m_pRecord->WriteToDocument(hParent, pszName);
}

// ---- the member program's types

namespace {

// The caller counts details from 0, the file names from 1: Index 0 gives "Haus_Detail_1.vkx". An
// empty base gives an empty path, which OpenTarget refuses, so a document not yet saved gets no
// position.
CString DetailPath(const CString& base, TRELM_HANDLE hInput)
{
  if (base.IsEmpty())
    return CString();
  CString s;
  s.Format("%s_Detail_%i.vkx", static_cast<LPCTSTR>(base), TRELM_GetInt(hInput, "Index") + 1);
  return s;
}

}  // namespace

// The common start for types whose first member is the caller's own. After FALSE the target is
// empty and the method must return without saving.
BOOL CConnectionDefaults::OpenBeamTarget(Target& t, LPCTSTR pszType, LPCTSTR pszBeam)
{
  if (!OpenTarget(pszType, DetailPath(CallerBase(), m_hInput), t))
    return FALSE;
  WriteHead(t, pszType);
  SetupMember(m_hInput, 0, pszBeam, 0);
  // The cross-section comes from the data element and replaces what SetupMember has read from the
  // input. It has to be set before the member is written to the target.
  m_Members[0].b.SetValue(TRELM_GetDouble(m_hData, "b"));
  m_Members[0].h.SetValue(TRELM_GetDouble(m_hData, "h"));
  CopyMember(t, 0, pszBeam);
  return TRUE;
}

BYTE CConnectionDefaults::DefaultsHanger()
{
  Target t;
  if (!OpenBeamTarget(t, "H1", "balken_0"))
    return FALSE;
  SetupMember(m_hInput, 1, "balken_1", 0);
  CopyMember(t, 1, "balken_1");
  // The indices are long to suit the %ld in the name.
  for (long i : {0L, 1L})
    CopyPlate(m_hInput, t.hInput, Indexed("blech_%ld", i), {"b", "h", "l"});
  // The second set of forces, those ending in q, is set to 0 because this caller has no values for
  // it, and figures of the template must not remain.
  CopyLoads(t, {{"Nb", "N", LoadKey::Number}, {"Qz", "Q", LoadKey::Number}, {"My", "M", LoadKey::Number},
                {"Ab", "A", LoadKey::Number}, {"Nq", "", LoadKey::Zero}, {"Qq", "", LoadKey::Zero},
                {"Mq", "", LoadKey::Zero}, {"Aq", "", LoadKey::Zero}, {"HZ", "kled", LoadKey::Int}});
  TRELM_HANDLE hCaller = 0;
  const TRELM_HANDLE hA = TemplateConnection(t, hCaller);
  if (hCaller)
  {
    TRELM_SetString(hA, "Feuchte", ServiceClassText());
    TRELM_SetInt(hA, "Querholz", 0);
    TRELM_SetInt(hA, "Bohrung", TRELM_GetInt(hCaller, "Bohrung"));
    TRELM_SetString(hA, "Bolzen", TRELM_GetString(hCaller, "Bolzen"));
    TRELM_SetDouble(hA, "AnteilG", TRELM_GetDouble(hCaller, "AnteilG"));
  }
  // The hanger keeps the edge distance as the caller has it, hence the negative depth, and the
  // flag is fixed and not taken from the check.
  CopyGroup(t, 10, true, -1.0);
  return SaveTarget(t);
}

BYTE CConnectionDefaults::DefaultsLapJoint()
{
  Target t;
  if (!OpenBeamTarget(t, "H2", "balken"))
    return FALSE;
  // The reinforcement with its fasteners of the member's material.
  CVerbind& g = *m_pRecord->m_pGroup;
  // The record's own group gets code, system and materials before the record is read. The norm is
  // known by now, since OpenBeamTarget has run WriteHead.
  g.SetDesignCode(m_nNorm, m_nNAD);
  g.SetConnectionSystem(10);
  g.SetMemberMaterials(m_Members[0].Mat, m_Members[0].Mat);
  m_pRecord->ReadFromDocument(m_hInput, 0.0, "Verstaerkung", TRUE);
  WriteMemberRecord(t.hInput, "Verstaerkung");
  TRELM_HANDLE hCaller = 0;
  CopyGroupJoint(t, {"BemAuf", "Schnitt", "Gruppen"}, hCaller);
  CopyGroup(t, 20, CheckFlag() != 0, m_Members[0].h.GetValue());
  return SaveTarget(t);
}

BYTE CConnectionDefaults::DefaultsSplicePlates()
{
  Target t;
  if (!OpenBeamTarget(t, "H4", "balken"))
    return FALSE;
  SetupMember(m_hInput, 1, "lasche", 0);
  CopyMember(t, 1, "lasche");
  TRELM_HANDLE hCaller = 0;
  // "Anzahl" is here a switch of the connection element, not the number of load cases that
  // WriteHead copies under the same name into the input.
  CopyGroupJoint(t, {"BemAuf", "Anzahl", "Art"}, hCaller);
  // The splice plates read the check flag the other way round; the rows centred in the lower depth.
  CopyGroup(t, 40, CheckFlag() == 0, std::min(m_Members[0].h.GetValue(), m_Members[1].h.GetValue()));
  return SaveTarget(t);
}

BYTE CConnectionDefaults::DefaultsSlottedPlate()
{
  Target t;
  if (!OpenBeamTarget(t, "H5", "balken"))
    return FALSE;
  CopyPlate(m_hInput, t.hInput, "blech", {"b", "h", "a", "aw"});
  TRELM_HANDLE hCaller = 0;
  const TRELM_HANDLE hA = CopyGroupJoint(t, {"BemAuf", "Anz_Bleche", "Stirnplatte", "Mittig", "inVM"}, hCaller);
  // "Art" is left out of the list above because the target wants it as text: 0 becomes the hinged
  // connection, any other number the rigid one.
  if (hCaller)
    TRELM_SetString(hA, "Art", TRELM_GetInt(hCaller, "Art") != 0 ? "Biegesteifer Anschluss" : "Gelenkiger Anschluss");
  CopyGroup(t, 50, CheckFlag() != 0, m_Members[0].h.GetValue());
  return SaveTarget(t);
}

BYTE CConnectionDefaults::DefaultsBeamSupport()
{
  Target t;
  // OpenBeamTarget doesn't fit here, as it would give the caller's cross-section to the first
  // member in every case.
  if (!OpenTarget("H7", DetailPath(CallerBase(), m_hInput), t))
    return FALSE;
  WriteHead(t, "H7");
  SetupMember(m_hInput, 0, "balken_0", 0);
  SetupMember(m_hInput, 1, "balken_1", 0);
  TRELM_HANDLE hCaller = 0;
  // Fetched before the members are written, because "Art" decides which of the two gets the
  // caller's width and depth.
  const TRELM_HANDLE hA = TemplateConnection(t, hCaller);
  // The caller's member is the supported one: the second with a formed part ("Art" 2).
  CBauteil& m = m_Members[TRELM_GetInt(hCaller, "Art") == 2 ? 1 : 0];
  m.b.SetValue(TRELM_GetDouble(m_hData, "b"));
  m.h.SetValue(TRELM_GetDouble(m_hData, "h"));
  CopyMember(t, 0, "balken_0");
  CopyMember(t, 1, "balken_1");
  CAnkerDaten part;
  // The formed part goes through a fresh object, so nothing of an earlier part can get into the
  // target.
  part.ReadFromDocument(m_hInput, "Formteil");
  part.WriteToDocument(t.hInput, "Formteil");
  CVerbind& g = *m_pRecord->m_pGroup;
  g.SetDesignCode(m_nNorm, m_nNAD);
  g.SetConnectionSystem(10);
  // The fasteners of the notch take the material of the first member for both sides, also when the
  // second one is the supported member.
  g.SetMemberMaterials(m_Members[0].Mat, m_Members[0].Mat);
  m_pRecord->ReadFromDocument(m_hInput, 0.0, "Ausklinkung", TRUE);
  WriteMemberRecord(t.hInput, "Ausklinkung");
  CopyNumbers(m_hInput, t.hInput, {"Zapfen_b", "Zapfen_h", "Zapfen_t", "Zapfen_ao", "Zapfen_dh"});
  CopyLoads(t, {{"Nb", "N", LoadKey::Number}, {"Qz", "Q", LoadKey::Number}, {"My", "M", LoadKey::Number},
                {"Az", "A", LoadKey::Number}, {"Ax", "Ax", LoadKey::Number}, {"Ay", "Ay", LoadKey::Number},
                {"HZ", "kled", LoadKey::IntOfNumber}});
  if (hCaller)
  {
    TRELM_SetString(hA, "Feuchte", ServiceClassText());
    CopyInts(hCaller, hA, {"Art", "TypC", "TypN", "Eine"});
    CopyNumbers(hCaller, hA, {"Abst", "SAbst", "ZaB", "AufT"});
  }
  return SaveTarget(t);
}

BYTE CConnectionDefaults::DefaultsGluedRods()
{
  Target t;
  if (!OpenBeamTarget(t, "H10", "balken"))
    return FALSE;
  // One list "Lasten" with a "last" per load child of the caller.
  TRELM_DeleteAllElements(t.hInput, "Lasten");
  const TRELM_HANDLE hLoads = TRELM_AddChildElement(t.hInput, "Lasten");
  for (TRELM_HANDLE c = TRELM_GetFirstChild(m_hData); c; c = TRELM_GetNextChild(c))
  {
    const char* name = TRELM_GetElementName(c);
    // Other children of the data element are passed over. The test for a null name must stand
    // before strncmp, which can't take one. The load count is not used here; the list is as long
    // as the children found.
    if (!name || std::strncmp(name, "lasten_", 7) != 0)
      continue;
    const TRELM_HANDLE h = TRELM_AddChildElement(hLoads, "last");
    // The target's loads have these fields beyond the caller's, so they get a neutral value and
    // not an undefined one.
    for (LPCTSTR k : {"einwirkung", "Lastfall", "Richtung", "art"})
      TRELM_SetInt(h, k, 0);
    TRELM_SetString(h, "Text", " ");
    TRELM_SetDouble(h, "qa", 0.0);
    CopyNumbers(c, h, {"N", "Qy", "Qz", "Mx", "My", "Mz"});
    TRELM_SetInt(h, "kled", TRELM_GetInt(c, "kled"));
  }
  TRELM_HANDLE hCaller = 0;
  const TRELM_HANDLE hA = TemplateConnection(t, hCaller);
  if (hCaller)
  {
    // This type stores the service class as an index, where the others write its text.
    TRELM_SetInt(hA, "Feuchte", m_nFeuchte);
    TRELM_SetInt(hA, "Design", 1);
    TRELM_SetInt(hA, "Nachweis", TRELM_GetInt(hCaller, "Nachweis") != 0 ? 1 : 0);
    TRELM_SetInt(hA, "BemAuf", TRELM_GetInt(hCaller, "BemAuf"));
    TRELM_SetInt(hA, "Faser", 0);
    TRELM_SetDouble(hA, "e", 0.0);
  }
  CopyGroup(t, 100, CheckFlag() != 0, -1.0);
  return SaveTarget(t);
}

// ---- the post program

BYTE CConnectionDefaults::DefaultsSill()
{
  // The name has no detail number, so running it again for the same document leads to the same
  // file: "Haus" gives "Haus_TIRSK_H9.vkx".
  const CString base = CallerBase();
  Target t;
  if (!OpenTarget("H9", base.IsEmpty() ? CString() : base + "_TIRSK_H9.vkx", t))
    return FALSE;
  WriteHead(t, "H9");
  CBauteil& post = m_Members[0];
  post.b.SetValue(TRELM_GetDouble(m_hInput, "bx_col"));
  post.h.SetValue(TRELM_GetDouble(m_hInput, "by_col"));
  post.Mat = TRELM_GetString(m_hInput, "Mat_col");
  // The material values follow from the name just set. The post must be complete before it is
  // handed to the catalogue below.
  SetupMemberMaterial(0, 0);
  CBauteil& sill = m_Members[1];
  sill.b.SetValue(TRELM_GetDouble(m_hInput, "b_cill"));
  sill.h.SetValue(TRELM_GetDouble(m_hInput, "h_cill"));
  sill.Mat = TRELM_GetString(m_hInput, "Mat_cill");
  SetupMemberMaterial(1, 0);
  CopyMember(t, 0, "Stuetze1");
  CopyMember(t, 1, "Schwelle");

  // The post base as the post program chose it.
  bool flags[6];
  // Six flags in the fixed order F1, F2, H1, H2, M1, M2. The pointer array further down has to
  // keep the same order, or a direction would be ticked for another.
  PostBaseDirections(m_hInput, flags);
  CFormedPart catalogue;
  // The choice depends on norm, directions and post, so the catalogue is prepared after all three
  // are known and before PostBaseChoice reads kind, series and type from it.
  PreparePostBaseCatalogue(catalogue, m_nNorm, m_nNAD, flags, post);
  CAnkerDaten part;
  PostBaseChoice(catalogue, m_hInput, part.Art, part.Reihe, part.Typ);
  int* const directions[6] = {&part.F1vorh, &part.F2vorh, &part.H1vorh, &part.H2vorh, &part.M1vorh, &part.M2vorh};
  for (int i = 0; i < 6; ++i)
    *directions[i] = flags[i] ? 1 : 0;
  part.hor = false;
  part.nach = true;
  part.max = 0;
  part.WriteToDocument(t.hInput, "Formteil");

  CopyLoads(t, {{"Ax", "Ax", LoadKey::Plain}, {"Ay", "Ay", LoadKey::Plain}, {"Az", "Az", LoadKey::Plain},
                {"Mx", "Mx", LoadKey::Plain}, {"My", "My", LoadKey::Plain}, {"Mz", "Mz", LoadKey::Plain},
                {"kled", "kled", LoadKey::Int}});
  TRELM_HANDLE hCaller = 0;
  const TRELM_HANDLE hA = TemplateConnection(t, hCaller);
  // Written without a test of hCaller, since the values come from the input element itself or are
  // fixed.
  TRELM_SetString(hA, "Feuchte", ServiceClassText());
  TRELM_SetDouble(hA, "Abstand", 0.0);
  TRELM_SetInt(hA, "Art", TRELM_GetInt(m_hInput, "art"));
  // The meaning is turned round between the two programs: "Rand" 1 becomes "Typ" 0, everything
  // else becomes 1.
  TRELM_SetInt(hA, "Typ", TRELM_GetInt(m_hInput, "Rand") == 1 ? 0 : 1);
  TRELM_SetDouble(hA, "Zapfen", 0.0);
  TRELM_SetInt(hA, "Eine", 1);
  TRELM_SetDouble(hA, "AnteilG", 0.0);
  return SaveTarget(t);
}
