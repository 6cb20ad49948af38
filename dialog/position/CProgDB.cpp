/*
 * Builds and serves the map of calculation modules, keyed by short program name followed by short
 * module name. Construction reads the .pi descriptors below the install root first and adds two
 * built-in records afterwards, so a built-in takes the place of a descriptor with the same key.
 * The map owns its records: lookups, the position walk and the file-type query hand out pointers
 * that last until AddModule replaces the record or the register ends. The icon list is derived
 * from the map once, at the first request, and does not follow modules added later.
 */
#include "CProgDB.h"

#include "CFileSystem.h"
#include "CPosConverter.h"
#include "CRegSettings.h"
#include "position_files.h"
#include "toolbox_folders.h"

#include <sarnik.h>
#include <trelm.h>
#include <winapi_layer.h>

#include <afxwin.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

namespace {

// Counts read from a descriptor beyond this are damaged, not a long list of file masks.
constexpr int kMaxDescriptorCount = 1000;

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "ProgDB", pszText); }

CString Lower(CString s)
{
  s.MakeLower();
  return s;
}

// Whether a library named as the host would load it ("Name.dll") lies in the installation:
// the program folder itself, or the lib folder as lib<Name>.so, the name matched without case.
bool LibraryInstalled(const CString& root, const CString& name)
{
  namespace fs = std::filesystem;
  // The error_code overloads keep a missing or unreadable folder from throwing; it then simply
  // holds no library.
  std::error_code ec;
  if (fs::exists(fs::path(std::string(root)) / "bin" / std::string(name), ec))
    return true;
  // "Morvane.dll" loses its ending and becomes "libmorvane.so", which matches a file libMorvane.so
  // because both sides are lowered before the comparison.
  CString base = name;
  if (base.GetLength() > 4 && Lower(base.Right(4)) == ".dll")
    base = base.Left(base.GetLength() - 4);
  CString wanted = Lower("lib" + base + ".so");
  // A folder that cannot be opened sets ec and ends only its own search; opening the second folder
  // sets ec afresh.
  for (const fs::path& folder : {fs::path(std::string(root)) / "lib", fs::path(OstrelLibraryFolder())}) {
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
      if (Lower(CString(it->path().filename().string().c_str())) == wanted)
        return true;
  }
  return false;
}

CString Attr(int element, const char* name) { return CString(TRELM_GetString(element, name)); }

// Every record of the register owned by the map; the end of a register destroys each window
// that records hold once.
void DestroyWindows(std::map<CString, ProgDBEntry*>& modules)
{
  // Records are copyable, window pointers included, so two of them can hold the same window. The
  // set lets the first one delete it and makes the others pass.
  std::set<CWnd*> done;
  for (auto& [key, entry] : modules) {
    if (entry->m_bNeverDeleteWnds)
      continue;
    for (CWnd* w : {entry->m_pInputWnd, entry->m_pPreviewWnd})
      if (w && done.insert(w).second) {
        // The system window goes first, while the C++ object is still whole and the handlers of a
        // derived class can still run.
        w->DestroyWindow();
        delete w;
      }
  }
}

}  // namespace

ProgDBEntry::ProgDBEntry()
{
  // Default for records made in code. ReadDescriptor and AddBuiltInModules clear it before they
  // set their own masks.
  m_arrFileMasks.Add("%s.rtf");
}

bool ProgDBEntry::IsInstalled() const
{
  return IsInstalled(GetInstallRootDir());
}

bool ProgDBEntry::IsInstalled(LPCTSTR pszInstallRoot) const
{
  CString root = pszInstallRoot;
  // The program type decides which file proves the installation. A type 0 record without a library
  // name counts as installed, since there is nothing to look for.
  switch (m_nProgType) {
  case 0:
    return m_strDLLName.IsEmpty() || LibraryInstalled(root, m_strDLLName);
  // An older module is proved by its program file: "DROV" is looked for as bin/DROVW.EXE.
  case 2: {
    std::error_code ec;
    return std::filesystem::exists(std::string(root + "/bin/" + NormaliseModuleName(m_strShortProgName) + ".EXE"), ec);
  }
  // The path is rewritten on a copy, so the record keeps its own spelling. A drive letter or
  // leading slash makes it absolute; otherwise "tools\plug.exe" is looked for as
  // bin/tools/plug.exe.
  case 6: {
    CString exe = m_strPlugInExe;
    exe.Replace('\\', '/');
    bool absolute = (exe.GetLength() > 1 && exe[1] == ':') || (!exe.IsEmpty() && exe[0] == '/');
    std::error_code ec;
    // The empty name is refused first, because the path would otherwise be the bin folder itself,
    // which exists.
    return !exe.IsEmpty() && std::filesystem::exists(std::string(absolute ? exe : root + "/bin/" + exe), ec);
  }
  default:
    return true;
  }
}

CString ProgDBEntry::GetModuleDisplayName() const
{
  // This program never shows a module name, so even with "classic" it gives "Velk-DROV". For the
  // others the order of the tests counts: "classic" comes before the leading underscore, and the
  // underscore before the module name.
  const bool frame = m_strShortProgName == "DROV";
  CString s;
  if (m_strShortModuleName == "classic" && !frame)
    s.Format("Velk-%s Classic", (LPCTSTR)m_strShortProgName);
  else if (!m_strShortProgName.IsEmpty() && m_strShortProgName[0] == '_')
    s = m_strShortProgName.Mid(1);
  else if (!m_strShortModuleName.IsEmpty() && !frame)
    s.Format("Velk-%s/%s", (LPCTSTR)m_strShortProgName, (LPCTSTR)m_strShortModuleName);
  else
    s.Format("Velk-%s", (LPCTSTR)m_strShortProgName);
  return s;
}

CString ProgDBEntry::GetProgGroup() const
{
  // The setting is asked at each call, not kept in the record. A record without a new group falls
  // back to the old one even when the setting is on.
  if (GetRegSettings().GetIntValue("", "bProgGroupNew", 0) != 0 && !m_strProgGroupNew.IsEmpty())
    return m_strProgGroupNew;
  return m_strProgGroup;
}

CProgDB::CProgDB() : CProgDB(GetInstallRootDir()) {}

CProgDB::CProgDB(LPCTSTR pszInstallRoot) : m_strInstallRoot(pszInstallRoot)
{
  ReadPlugins();
  AddBuiltInModules();
}

CProgDB::~CProgDB()
{
  // Must come before the records are deleted, because the window pointers and the keep flag are
  // read from them.
  DestroyWindows(m_mapModules);
  for (auto& [key, entry] : m_mapModules)
    delete entry;
}

// Turns one descriptor into a new record that the caller owns, or returns null if the document
// does not open, lacks a required element or gives a bad mask count. Each exit after the opening
// closes the document.
ProgDBEntry* CProgDB::ReadDescriptor(LPCTSTR pszPath) const
{
  int hDoc = TRELM_OpenDoc(pszPath);
  if (!hDoc)
    return nullptr;
  int root = TRELM_GetRootElement(hDoc);
  int iface = TRELM_FindFirstChild(root, "interface");
  int files = TRELM_FindFirstChild(root, "additionalFiles");
  // The icon element only has to be present; the icon name itself is an attribute of the root.
  if (!iface || !TRELM_FindFirstChild(root, "icon") || !files) {
    TRELM_CloseDoc(hDoc);
    return nullptr;
  }
  int num = TRELM_GetInt(files, "num");
  // Checked before the record is allocated, so this exit has nothing to free, and before num
  // drives the mask loop. 0 and 1000 pass; -5 and 1001 are refused.
  if (num < 0 || num > kMaxDescriptorCount) {
    CString msg;
    msg.Format("Die Moduldatei '%s' nennt %d Dateimasken und wird übergangen.", pszPath, num);
    WriteMessageLog("ProgDB", msg);
    TRELM_CloseDoc(hDoc);
    return nullptr;
  }
  auto* e = new ProgDBEntry;
  e->m_strShortProgName = Attr(root, "shortProgName");
  e->m_strProgName = Attr(root, "progName");
  e->m_strProgDisplayName = Tr(e->m_strProgName);
  e->m_strShortModuleName = Attr(root, "shortModuleName");
  e->m_strModuleName = Tr(Attr(root, "moduleName"));
  e->m_strProgGroup = Tr(Attr(root, "progGroup"));
  e->m_strProgGroupNew = Tr(Attr(root, "progGroupNew"));
  e->m_strMaterialGroup = Attr(root, "materialGroup");
  e->m_strDefaultTemplate = Attr(root, "defaultTemplate");
  e->m_nProgType = TRELM_GetInt(root, "progType");
  e->m_bNeverDeleteWnds = TRELM_GetInt(root, "bNeverDeleteWnds");
  e->m_bOnlyForUpdate = TRELM_GetInt(root, "bOnlyForUpdate");
  e->m_bInvisiblePos = TRELM_GetInt(root, "bInvisiblePos");
  e->m_bModularisieren = TRELM_GetInt(root, "bModularisieren");
  e->m_bUserPlugIn = TRELM_GetInt(root, "bUserPlugIn");
  e->m_dProgVersion = TRELM_GetDoubleWithDefault(root, "progVersion", 0.01, 0);
  e->m_strVersionDoc = Attr(root, "versionDoc");
  CString icon = Attr(root, "iconName");
  // The text "-1" is kept as the number -1, which CreateModuleImageList skips; other names go
  // through the icon table.
  e->m_nIcon = icon == "-1" ? -1 : GetIconResourceId(icon);
  e->m_strDLLName = Attr(iface, "DLLName");
  e->m_strProcName = Attr(iface, "ProcName");
  e->m_strCalcDLLName = Attr(iface, "calcDLLName");
  e->m_strCalcProcName = Attr(iface, "calcProcName");
  e->m_strRtfDLLName = Attr(iface, "rtfDLLName");
  e->m_strRtfProcName = Attr(iface, "rtfProcName");
  if (e->m_nProgType == 6) {
    e->m_strPlugInExe = Attr(iface, "plugInExe");
    e->m_strPlugInExt = Attr(iface, "plugInExt");
    e->m_strPlugInTemplate = Attr(iface, "plugInTemplate");
    e->m_strProjectPath = Attr(iface, "projectPath");
    e->m_bNoQuotation = TRELM_GetInt(iface, "bNoQuotation");
    e->m_bIncSubDir = TRELM_GetInt(iface, "bIncSubDir");
    // Expanded here because ReadPlugins tests the program path with IsInstalled right after this
    // method returns.
    ExpandRegistryReference(e->m_strPlugInExe);
    ExpandRegistryReference(e->m_strPlugInTemplate);
  }
  // Text and command are added in pairs, so the same index in both arrays belongs to one menu
  // entry.
  for (int m = TRELM_FindFirstChild(root, "contextmenue"); m; m = TRELM_FindNextChild(m, "contextmenue")) {
    e->m_arrContextMenuTexts.Add(Attr(m, "desc"));
    e->m_arrContextMenuCommands.Add(Attr(m, "command"));
  }
  // Drops the constructor's default mask; a descriptor with num 0 therefore ends with no masks at
  // all.
  e->m_arrFileMasks.RemoveAll();
  for (int i = 0; i < num; ++i) {
    CString name;
    name.Format("mask_%ld", static_cast<long>(i));
    e->m_arrFileMasks.Add(Attr(files, name));
  }
  TRELM_CloseDoc(hDoc);
  return e;
}

void CProgDB::ReadPlugins()
{
  namespace fs = std::filesystem;
  // Directory iteration has no fixed order, and between equal versions the first one read wins.
  // Collecting and sorting the paths first makes that choice repeatable.
  std::vector<std::string> files;
  std::error_code ec;
  // A missing pi folder sets ec and leaves the list empty, so the register holds just the built-in
  // modules.
  for (fs::directory_iterator it(fs::path(std::string(m_strInstallRoot)) / "pi", ec), end; !ec && it != end;
       it.increment(ec)) {
    std::string ext = it->path().extension().string();
    // Lowered so that "A.PI" counts too. The unsigned char parameter matters, as tolower is
    // undefined for negative values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".pi" && it->is_regular_file(ec))
      files.push_back(it->path().string());
  }
  std::sort(files.begin(), files.end());  // list order: by name
  for (const std::string& path : files) {
    long long time = 0;
    // Seconds of the file clock, whose epoch depends on the implementation; compare them with
    // other file times, not with system time. A failed query leaves 0.
    if (auto t = fs::last_write_time(path, ec); !ec)
      time = std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
    ProgDBEntry* e = ReadDescriptor(path.c_str());
    if (!e)
      continue;
    e->m_nDescriptorTime = time;
    // Tested before the key is looked up, so a newer version that is not installed cannot push out
    // an older one that is.
    if (!e->IsInstalled(m_strInstallRoot) || !e->m_bModularisieren) {
      delete e;
      continue;
    }
    // "DOZA" and "H1" give "DOZAH1". AddModule and FindModule must join the names in the same way.
    CString key = e->m_strShortProgName + e->m_strShortModuleName;
    auto it = m_mapModules.find(key);
    if (it == m_mapModules.end()) {
      m_mapModules[key] = e;
    } else if (e->m_dProgVersion > it->second->m_dProgVersion) {
      delete it->second;
      it->second = e;
    } else {
      delete e;
    }
  }
}

void CProgDB::AddBuiltInModules()
{
  ProgDBEntry text;
  text.m_strProgDisplayName = Tr("Freie Textposition");
  text.m_strProgName = "Freie Textposition";
  text.m_nProgType = 1;
  text.m_nIcon = 106;
  text.m_dProgVersion = 1.0;
  text.m_arrFileMasks.RemoveAll();
  text.m_strShortProgName = "Hemrin";
  AddModule("Hemrin", "", text);

  // The copy carries over icon, version and the empty mask list; only names and type are changed.
  ProgDBEntry pre = text;
  pre.m_strProgDisplayName = Tr("Freier Text");
  pre.m_strProgName = "Freier Text";
  pre.m_nProgType = 4;
  pre.m_strShortProgName = "Yatsel";
  AddModule("Yatsel", "", pre);
  // The suite's older stand-alone modules are other products; this installation has none.
}

void CProgDB::AddModule(LPCTSTR pszShortProgName, LPCTSTR pszShortModuleName, const ProgDBEntry& templ)
{
  // Copied before the old record is deleted, so templ may be the very record being replaced. The
  // names passed in override those of the template, and unlike in ReadPlugins the version plays no
  // part.
  auto* e = new ProgDBEntry(templ);
  e->m_strShortProgName = pszShortProgName;
  e->m_strShortModuleName = pszShortModuleName;
  CString key = CString(pszShortProgName) + pszShortModuleName;
  auto it = m_mapModules.find(key);
  if (it != m_mapModules.end()) {
    delete it->second;
    it->second = e;
  } else {
    m_mapModules[key] = e;
  }
}

ProgDBEntry* CProgDB::FindModule(LPCTSTR pszProgName, LPCTSTR pszModuleName) const
{
  // Null names count as empty, so a program without editions is found with either form. The
  // comparison respects case.
  CString key = CString(pszProgName ? pszProgName : "") + (pszModuleName ? pszModuleName : "");
  auto it = m_mapModules.find(key);
  return it == m_mapModules.end() ? nullptr : it->second;
}

// Works out program and module name from the extension and, where needed, the file's content, then
// looks them up. The result is null for a null path or an unregistered module.
ProgDBEntry* CProgDB::GetPositionFileType(LPCTSTR pszPath) const
{
  if (!pszPath)
    return nullptr;
  CString ext = Lower(GetFileExtension(pszPath));
  if (!ext.IsEmpty() && ext[0] != '.')
    ext = "." + ext;
  CString prog, module;
  if (ext == ".vkx") {
    CString version;
    // The conversion can rewrite the file on disk, so this query may change it. The names are read
    // again afterwards because they can differ: module "AH" may have become "H1".
    ReadPositionFileInfo(pszPath, &prog, &module, &version);
    if (GetPosConverter().Convert(pszPath, prog, module, version))
      ReadPositionFileInfo(pszPath, &prog, &module, nullptr);
  } else if (ext == ".vk1") {
    // "Velk-STAB" becomes "STAB" and is looked up under the key "STABclassic".
    prog = ReadPositionProgramName(pszPath);
    if (prog.Left(5) == "Velk-")
      prog = prog.Mid(5);
    module = "classic";
  } else if (ext == ".rtf") {
    prog = "Hemrin";
  } else if (ext == kPositionPackageExtension) {
    // A package of the other product family names its program through its module type.
    prog = PackageTypeProgramName(ReadModuleTypeFromPackage(pszPath));
  }
  // Runs after the fixed extensions, so a plug-in program that claims one of them overrides the
  // program found above. The record's extension needs its leading dot to match; if several claim
  // it, the last in key order wins.
  for (auto& [key, e] : m_mapModules)
    if (e->m_nProgType == 6 && !e->m_strPlugInExt.IsEmpty() && Lower(e->m_strPlugInExt) == ext)
      prog = e->m_strShortProgName;
  return FindModule(prog, module);
}

POSITION CProgDB::GetStartPosition() const
{
  if (m_mapModules.empty())
    return nullptr;
  // The position is an index counted from 1, not an address, which leaves null free to mean the
  // end.
  return reinterpret_cast<POSITION>(static_cast<intptr_t>(1));
}

void CProgDB::GetNextModule(POSITION& pos, ProgDBEntry*& pEntry) const
{
  pEntry = nullptr;
  // A null position wraps round to a huge index; the test below catches it before it is used.
  auto index = static_cast<std::size_t>(reinterpret_cast<intptr_t>(pos)) - 1;
  if (!pos || index >= m_mapModules.size()) {
    pos = nullptr;
    return;
  }
  auto it = std::next(m_mapModules.begin(), static_cast<std::ptrdiff_t>(index));
  pEntry = it->second;
  // With four modules, position 1 yields index 0 and moves on to 2, while position 4 yields the
  // last record and becomes null. Adding a module during a walk shifts the indices.
  pos = index + 1 < m_mapModules.size() ? reinterpret_cast<POSITION>(static_cast<intptr_t>(index + 2)) : nullptr;
}

const std::vector<int>& CProgDB::CreateModuleImageList()
{
  if (m_bImageListBuilt)
    return m_imageList;
  m_bImageListBuilt = true;
  auto append = [this](int id) {
    m_imageList.push_back(id);
    m_mapIcons[id] = static_cast<int>(m_imageList.size()) - 1;
  };
  // These come first so that their indices are fixed whatever is installed: 104 is 0 and 174 is 7.
  for (int id : {104, 105, 106, 107, 163, 165, 169, 174})
    append(id);
  for (auto& [key, e] : m_mapModules) {
    if (e->m_nIcon == -1) {
      // The plug-in program's own icon; programs of this platform carry none.
      continue;
    }
    // Modules sharing an icon share one place; 106 and 163 are already in the fixed block.
    if (!m_mapIcons.count(e->m_nIcon))
      append(e->m_nIcon);
  }
  // The indices of these four depend on how many module icons were added before them: 8 to 11 if
  // none.
  for (int id : {521, 519, 520, 530})
    append(id);
  return m_imageList;
}

int CProgDB::GetModuleIconIndex(int nIconId)
{
  // Fills the icon map, which is empty until the list has been built.
  CreateModuleImageList();
  auto it = m_mapIcons.find(nIconId);
  return it == m_mapIcons.end() ? nIconId : it->second;
}

BOOL CProgDB::WritePluginTemplate(const ProgDBEntry& entry, LPCTSTR pszFileName) const
{
  if (entry.m_nProgType != 6 || !pszFileName)
    return FALSE;
  // Cuts any folder part away: "../../Mine.pi" becomes "Mine.pi". A path without a name is
  // refused.
  CString name = CFileSystem::GetNameOnly(pszFileName);
  if (name.IsEmpty())
    return FALSE;
  // Serves as the base document and is saved under another name, so it stays unchanged. What is
  // not set below, such as the program type and the icon and additionalFiles elements that
  // ReadDescriptor demands, comes from it.
  int hDoc = TRELM_OpenDoc(m_strInstallRoot + "/pi/Plugin_pi.vor");
  if (!hDoc)
    return FALSE;
  int root = TRELM_GetRootElement(hDoc);
  TRELM_SetString(root, "shortProgName", entry.m_strShortProgName);
  TRELM_SetString(root, "progName", entry.m_strProgDisplayName);
  TRELM_SetString(root, "progGroup", entry.m_strProgGroup);
  TRELM_SetString(root, "progGroupNew", entry.m_strProgGroupNew);
  TRELM_SetString(root, "materialGroup", entry.m_strMaterialGroup);
  int iface = TRELM_FindFirstChild(root, "interface");
  if (!iface)
    iface = TRELM_AddChildElement(root, "interface");
  TRELM_SetString(iface, "plugInExe", entry.m_strPlugInExe);
  TRELM_SetString(iface, "plugInExt", entry.m_strPlugInExt);
  TRELM_SetString(iface, "plugInTemplate", entry.m_strPlugInTemplate);
  TRELM_SetInt(root, "bUserPlugIn", 1);
  // Only the bare name counts: the descriptor goes into the descriptor folder, nowhere else.
  BOOL ok = TRELM_SaveDocAs(hDoc, m_strInstallRoot + "/pi/" + name) ? TRUE : FALSE;
  TRELM_CloseDoc(hDoc);
  return ok;
}

CProgDB& GetProgDB()
{
  static CProgDB db;
  return db;
}

int GetIconResourceId(LPCTSTR pszIconName)
{
  // The icons of this suite's modules; other names get the standard module icon.
  static const std::map<CString, int> table = {
      {"IDI_DOZA", 163},
      {"IDI_HEMRIN", 106},
  };
  auto it = table.find(CString(pszIconName ? pszIconName : ""));
  return it == table.end() ? 101 : it->second;
}

CString NormaliseModuleName(LPCTSTR pszProgName)
{
  // Only the last four characters count: "Velk-STAB" gives "STABDW", and a shorter name is used
  // whole. "DROV" in any case gets a single W.
  CString name = pszProgName ? pszProgName : "";
  CString last = name.GetLength() > 4 ? name.Right(4) : name;
  if (last.CompareNoCase("DROV") == 0)
    return last + "W";
  return last + "DW";
}
