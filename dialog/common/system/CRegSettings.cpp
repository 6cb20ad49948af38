/*
 * Loads the program's settings from two registry keys, the report generator's key-value query and
 * a descriptor document, and holds them as members of one shared object. The constructor sets
 * defaults first and then replaces what it finds; Save writes members back, from the destructor
 * when bSaveSettings is set. The typed getters and setters work beside the members: they open the
 * registry on every call and keep values as text under BaseKey. The rest picks the project folder,
 * keeps the recent projects and gathers system information, including registry exports and a
 * folder listing.
 */
#include "CRegSettings.h"

#include <file_save.h>
#include <kindra.h>
#include <ploven.h>
#include <sarnik.h>
#include <trelm.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <mutex>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "CFileSystem.h"
#include "CLibraryHandles.h"
#include "CRegistry.h"
#include "StartupLog.h"
#include "toolbox_folders.h"

namespace
{
// The launcher key holds the project folder, user name and default norm. The host key holds the
// window layout and recent projects, and is also the BaseKey of the typed settings.
const char kLauncherKey[] = "software\\Ostrel\\Quillet";
const char kHostKey[] = "software\\Ostrel\\Brevanix";
const char* const kCustomerKeys[5] = {"Customer0", "Customer1", "Customer2", "Customer3", "Customer4"};

// Room for the values of the report generator's key-value query: a whole path, never cut.
constexpr int kKeyValueBuffer = 4096;

std::mutex g_chooserMutex;
// The project-folder browser. The dialog framework installs its browser when the library loads;
// tests put a stand-in of their own in its place. A function-local object, so that an installation
// from another file's static initialisation can't be overwritten by this one's.
CRegSettings::ProjectFolderChooser& Chooser()
{
  static CRegSettings::ProjectFolderChooser chooser;
  return chooser;
}

CString Translate(LPCTSTR pszText)
{
  return SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "RegSettings", pszText);
}

// The report generator's key-value query (ordinal 23); null when it is missing.
PLOVEN_KEYVALUE KeyValueQuery()
{
  const HMODULE h = CLibraryHandles::Get("Ploven.dll");
  // The function is exported by number, so MAKEINTRESOURCEA packs the ordinal into the name
  // parameter. The lookup runs for each query, while CLibraryHandles keeps the library loaded
  // between them.
  return h ? reinterpret_cast<PLOVEN_KEYVALUE>(GetProcAddress(h, MAKEINTRESOURCEA(PLOVEN_ORD_KEYVALUE))) : nullptr;
}

// "gets/" + key: the stored value, or the default given.
CString GetReportValue(LPCTSTR pszKey, LPCTSTR pszDefault)
{
  // One buffer carries the default in and the answer out, so a missing library, or a query that
  // leaves the buffer alone, yields the default.
  std::vector<char> buffer(kKeyValueBuffer, 0);
  CString def = pszDefault ? pszDefault : "";
  // The longest default that fits is 4095 characters plus the terminating zero; a longer one is
  // returned without asking the query.
  if (def.GetLength() >= kKeyValueBuffer)
    return def;
  std::copy(def.GetString(), def.GetString() + def.GetLength(), buffer.begin());
  if (PLOVEN_KEYVALUE query = KeyValueQuery())
    query(CString("gets/") + pszKey, buffer.data(), kKeyValueBuffer);
  // Ends the text inside the buffer even if the query filled it to the last byte.
  buffer.back() = 0;
  return buffer.data();
}

void SetReportValue(LPCTSTR pszKey, const CString& value)
{
  if (PLOVEN_KEYVALUE query = KeyValueQuery())
  {
    // A writable copy, with + 1 for the terminating zero, so that the query never gets a pointer
    // into the caller's string.
    std::vector<char> text(value.GetString(), value.GetString() + value.GetLength() + 1);
    query(CString("sets/") + pszKey, text.data(), 0);
  }
}

// Opens the key with all rights, creating it when it is missing.
BOOL OpenOrCreate(CRegistry& reg, LPCTSTR pszKey)
{
  return reg.Open(pszKey, KEY_ALL_ACCESS) ||
         reg.Create(pszKey, NULL, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, NULL, NULL);
}

// Reads into a local first, so a member keeps the constructor's default when its value can't be
// read.
void ReadTextValue(CRegistry& reg, LPCTSTR pszName, CString& member)
{
  CString value;
  if (reg.GetStringValue(pszName, value))
    member = value;
}

// The registry value is unsigned, and the cast restores the sign that Save cast away: a window
// edge at -10 is stored as 4294967286 and comes back as -10.
void ReadFourBytes(CRegistry& reg, LPCTSTR pszName, int& member)
{
  DWORD value = 0;
  if (reg.GetDoubleWordValue(pszName, value))
    member = static_cast<int>(value);
}

// "%ld" of a 32-bit long: leading blanks, a sign, digits; anything after them is ignored.
bool ParseLong(const CString& text, int& value)
{
  const char* p = text;
  char* end = nullptr;
  // strtoll sets errno on overflow but doesn't reset it on success, so an old ERANGE would
  // otherwise reject a good number.
  errno = 0;
  const long long v = std::strtoll(p, &end, 10);
  // Parsing in 64 bits lets a number too large for an int be refused instead of wrapped:
  // "3000000000" fails and leaves value alone, while " 42px" gives 42.
  if (end == p || errno == ERANGE || v < INT_MIN || v > INT_MAX)
    return false;
  value = static_cast<int>(v);
  return true;
}

// "%lg" in the "C" locale, whatever the process locale is.
bool ParseDouble(const CString& text, double& value)
{
  // Created once and kept for the process. Under a locale with a decimal comma, plain strtod would
  // stop at the point and read "0.85" as 0.
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  const char* p = text;
  char* end = nullptr;
  const double v = strtod_l(p, &end, c);
  if (end == p)
    return false;
  value = v;
  return true;
}

CString RootName(HKEY hRoot)
{
  if (hRoot == HKEY_CURRENT_USER)
    return "HKEY_CURRENT_USER";
  if (hRoot == HKEY_LOCAL_MACHINE)
    return "HKEY_LOCAL_MACHINE";
  if (hRoot == HKEY_CLASSES_ROOT)
    return "HKEY_CLASSES_ROOT";
  if (hRoot == HKEY_USERS)
    return "HKEY_USERS";
  return "HKEY_CURRENT_CONFIG";
}

CString RegText(const CString& s)
{
  CString out;
  for (int i = 0; i < s.GetLength(); ++i)
  {
    const char c = s[i];
    // A backslash and a quote each get a backslash in front, so C:\Daten is written as C:\\Daten
    // and a quote inside a value doesn't end it.
    if (c == '\\' || c == '"')
      out += '\\';
    out += c;
  }
  return out;
}

CString HexBytes(const BYTE* p, DWORD n)
{
  CString out;
  // The comma goes before every byte but the first: 1, 10, 255 become 01,0a,ff, and no bytes give
  // an empty text.
  for (DWORD i = 0; i < n; ++i)
    out.AppendFormat(i ? ",%02x" : "%02x", p[i]);
  return out;
}

// Appends the key's heading, its values, and then its subkeys by recursion. The heading is added
// after the key has opened, so an unreadable key leaves no trace. The results for subkeys are
// ignored: one that can't be opened is left out and the export goes on.
bool ExportKey(HKEY hRoot, const CString& subkey, const CString& header, std::string& out)
{
  CRegistry reg;
  if (!reg.Connect(hRoot) || !reg.Open(subkey, KEY_READ))
    return false;
  out += "\r\n[" + header.str() + "]\r\n";
  for (DWORD i = 0;; ++i)
  {
    CString name;
    DWORD type = 0, size = 0;
    // The first call passes no buffer and learns the size; the second one fetches the data. A
    // failing call ends the list of values.
    if (!reg.EnumerateValues(i, name, &type, NULL, &size))
      break;
    // At least one byte, so that an empty value still passes a real pointer and the second call
    // isn't taken for another size query.
    std::vector<BYTE> data(size ? size : 1);
    DWORD got = size;
    if (!reg.EnumerateValues(i, name, &type, data.data(), &got))
      break;
    CString line = name.IsEmpty() ? CString("@") : "\"" + RegText(name) + "\"";
    line += "=";
    if (type == REG_SZ)
    {
      // A registry string need not end in a zero, so the byte count bounds the copy. The next step
      // then drops the zero if there is one: "DIN" stored as 4 bytes becomes 3 characters.
      CString text(reinterpret_cast<const char*>(data.data()), static_cast<int>(got));
      text = CString(static_cast<LPCTSTR>(text)); // up to its terminating zero
      line += "\"" + RegText(text) + "\"";
    }
    else if (type == REG_DWORD && got == 4)
    {
      // A value of 200 is written as dword:000000c8. A REG_DWORD of another size doesn't come here
      // but goes out as plain bytes in the last branch.
      DWORD v = 0;
      std::memcpy(&v, data.data(), 4);
      line.AppendFormat("dword:%08lx", static_cast<unsigned long>(v));
    }
    else if (type == REG_BINARY)
      line += "hex:" + HexBytes(data.data(), got);
    else
    {
      // Other types carry their type number in hex, so REG_EXPAND_SZ begins with hex(2): and
      // REG_MULTI_SZ with hex(7):.
      line.AppendFormat("hex(%lx):", static_cast<unsigned long>(type));
      line += HexBytes(data.data(), got);
    }
    out += line.str() + "\r\n";
  }
  for (DWORD i = 0;; ++i)
  {
    CString child, cls;
    if (!reg.EnumerateKeys(i, child, cls))
      break;
    ExportKey(hRoot, subkey + "\\" + child, header + "\\" + child, out);
  }
  return true;
}

CString TimeText(const FILETIME& ft)
{
  // A FILETIME counts steps of 100 ns from 1601, and 11644473600 is the number of seconds from
  // there to 1970. So 116444736000000000 / 10000000 - 11644473600 gives 0, the start of time_t.
  // The subtraction is done on signed values, so a date before 1970 turns negative instead of
  // wrapping.
  const unsigned long long v = (static_cast<unsigned long long>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
  const time_t t = static_cast<time_t>(v / 10000000ULL) - static_cast<time_t>(11644473600LL);
  return CTime(t).Format("%d/%m/%y %H:%M:%S");
}

// Lists the folder, then its files, then its subfolders. Subfolders are set aside during the
// search, which keeps the file lines directly under their folder and lets the search handle be
// closed before the recursion goes deeper.
void ListFolder(const CString& folder, CStringList& lines, std::set<std::string>& visited)
{
  char real[PATH_MAX];
  CString posix = folder;
  posix.Replace('\\', '/');
  // The resolved path identifies a folder however it was reached; without this, a link to a parent
  // folder would make the recursion run in circles. A folder that can't be resolved is still
  // listed.
  if (::realpath(posix, real) && !visited.insert(real).second)
    return; // reached again through a link
  lines.AddTail(folder);
  CStringList subfolders;
  WIN32_FIND_DATAA d;
  const HANDLE h = FindFirstFileA(CFileSystem::AppendPath(folder, "*.*"), &d);
  if (h != INVALID_HANDLE_VALUE)
  {
    do
    {
      const CString name = d.cFileName;
      if (name == "." || name == "..")
        continue;
      if (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
      {
        subfolders.AddTail(CFileSystem::AppendPath(folder, name));
        continue;
      }
      CString size, line;
      // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined.
      // High 1 and low 5 give 4294967301 bytes.
      size.Format("%lld", (static_cast<long long>(d.nFileSizeHigh) << 32) | d.nFileSizeLow);
      line.Format("\t%-18s%9s %s", static_cast<LPCTSTR>(TimeText(d.ftLastWriteTime)), static_cast<LPCTSTR>(size),
                  static_cast<LPCTSTR>(name));
      lines.AddTail(line);
    } while (FindNextFileA(h, &d));
    FindClose(h);
  }
  for (POSITION pos = subfolders.GetHeadPosition(); pos;)
    ListFolder(subfolders.GetNext(pos), lines, visited);
}

// Writes the text through the shared save, so that no half-written file stays.
bool WriteWhole(const CString& file, const std::string& text)
{
  CString posix = file;
  posix.Replace('\\', '/');
  return OstrelSaveFile(std::string(posix), text, "CRegSettings");
}
}

// ---- Construction ---------------------------------------------------------------------------

CRegSettings::CRegSettings()
{
  // Must be set before the typed settings are used further down, because KeyPath builds their path
  // from it.
  BaseKey = kHostKey;
  StartupLog log;
  log.Write("CRegSettings():29");

  // From here on come the values of a first start; the later steps replace them where something is
  // stored.
  ProjectDir = "C:";
  DocAppender = GetProgramDir() + "/sorbel.exe";
  Lister = DocAppender;
  Vorlage = GetCommonDataDir() + "/Standard Vorlage.rtf";
  Name = "unbekannt";
  // The user material file is the one the material database opens.
  usermatdoc = KINDRA_GetUserPath();
  defaultNorm = "DIN";
  mainWinRectX1 = mainWinRectY1 = mainWinRectX2 = mainWinRectY2 = 0;
  mainSplitterPos = 200;
  leftSplitterPos = 540;
  leftTopSplitterPos = 210;
  dispFlags = 127;
  animFlag = 0;
  posListCol = 31;
  CreatePosWithVText = 0;
  bSaveSettings = FALSE;
  bShowInfoScreen = TRUE;
  progVersion = 2.42;
  log.Write("CRegSettings():50");

  {
    CRegistry reg;
    // Creates the key on a first start. Save relies on this, as it opens both keys without
    // creating them.
    if (reg.Connect(HKEY_CURRENT_USER) && OpenOrCreate(reg, kLauncherKey))
    {
      ReadTextValue(reg, "ProjectDir", ProjectDir);
      ReadTextValue(reg, "LastProject2005", LastProject2005);
      ReadTextValue(reg, "Name", Name);
      ReadTextValue(reg, "usermatdoc", usermatdoc);
      ReadFourBytes(reg, "CreatePosWithVText", CreatePosWithVText);
      ReadTextValue(reg, "defaultNorm", defaultNorm);
    }
    if (defaultNorm.IsEmpty())
      defaultNorm = "DIN";
    reg.Close();
  }
  log.Write("CRegSettings():66");

  {
    CRegistry reg;
    if (reg.Connect(HKEY_CURRENT_USER) && OpenOrCreate(reg, kHostKey))
    {
      projectLRU.RemoveAll();
      CStringArray lru;
      if (reg.GetStringArrayValue("projectLRU", lru))
        projectLRU.Copy(lru);
      ReadFourBytes(reg, "dispFlags", dispFlags);
      ReadFourBytes(reg, "mainWinRectX1", mainWinRectX1);
      ReadFourBytes(reg, "mainWinRectY1", mainWinRectY1);
      ReadFourBytes(reg, "mainWinRectX2", mainWinRectX2);
      ReadFourBytes(reg, "mainWinRectY2", mainWinRectY2);
      ReadFourBytes(reg, "mainSplitterPos", mainSplitterPos);
      ReadFourBytes(reg, "leftSplitterPos", leftSplitterPos);
      DWORD top = 0;
      // The three splitter positions count as one set. When this one is missing, the main and left
      // positions just read are dropped too and all three return to their defaults.
      if (reg.GetDoubleWordValue("leftTopSplitterPos", top))
        leftTopSplitterPos = static_cast<int>(top);
      else
      {
        mainSplitterPos = 200;
        leftSplitterPos = 540;
        leftTopSplitterPos = 210;
        // The splitter's default orientation goes with the default positions; a start that
        // finds it there already writes nothing (the registry file is not saved again).
        CString vertical;
        // SetIntValue stores numbers as text, hence the comparison with "0".
        if (!ReadText("", "bLeftSplitterVertical", vertical) || vertical != "0")
          SetIntValue("", "bLeftSplitterVertical", 0);
      }
      ReadFourBytes(reg, "animFlag", animFlag);
      ReadFourBytes(reg, "posListCol", posListCol);
      int show = 1;
      // Kept as text through the typed settings, unlike the DWORD values around it; Save writes it
      // the same way.
      GetIntValue("", "bShowInfoScreen", show, 1);
      bShowInfoScreen = show != 0;
    }
    reg.Close();
  }
  log.Write("CRegSettings():86");

  Lister = GetReportValue("Lister", DocAppender);
  for (int i = 0; i < 5; ++i)
    *CustomerLine(i) = GetReportValue(kCustomerKeys[i], "");
  Vorlage = GetReportValue("Vorlage", GetCommonDataDir() + "/Standard Vorlage.rtf");
  log.Write("CRegSettings():121");

  const CString descriptor = GetInstallRootDir() + "/pi/Halvorn.pi";
  struct stat st;
  // The descriptor is opened only if the path exists. Without it, doc stays 0 and progVersion
  // keeps 2.42.
  const TRELM_HANDLE doc = ::stat(descriptor, &st) == 0 ? TRELM_OpenDoc(descriptor) : 0;
  if (doc)
  {
    // A descriptor without the attribute keeps the built-in version rather than giving 0.
    if (const TRELM_HANDLE root = TRELM_GetRootElement(doc))
      progVersion = TRELM_GetDoubleWithDefault(root, "progVersion", progVersion, 0);
    TRELM_CloseDoc(doc);
  }
}

CRegSettings::~CRegSettings()
{
  // bSaveSettings starts as FALSE, so an object that was merely read from writes nothing back.
  if (bSaveSettings)
    Save();
}

// The order must match kCustomerKeys, since loading and saving pair the two by index. i must lie
// between 0 and 4.
CString* CRegSettings::CustomerLine(int i)
{
  CString* lines[5] = {&Customer0, &Customer1, &Customer2, &Customer3, &Customer4};
  return lines[i];
}

// ---- Typed settings -------------------------------------------------------------------------

CString CRegSettings::KeyPath(LPCTSTR pszSection, LPCTSTR pszRootPath) const
{
  // Section "Druck" without a root path gives software\Ostrel\Brevanix\Druck. An empty or null
  // section means the base key itself, and a root path given by the caller takes the place of
  // BaseKey.
  CString path = pszRootPath ? CString(pszRootPath) : BaseKey;
  if (pszSection && *pszSection)
    path += CString("\\") + pszSection;
  return path;
}

BOOL CRegSettings::ReadText(LPCTSTR pszSection, LPCTSTR pszName, CString& strText, LPCTSTR pszRootPath)
{
  CRegistry reg;
  if (!reg.Connect(HKEY_CURRENT_USER) || !reg.Open(KeyPath(pszSection, pszRootPath), KEY_ALL_ACCESS))
    return FALSE;
  const BOOL bRead = reg.GetStringValue(pszName, strText);
  reg.Close();
  return bRead;
}

void CRegSettings::GetIntValue(LPCTSTR pszSection, LPCTSTR pszName, int& nValue, int nDefault)
{
  // Set first, so a missing value, text without a leading number and a number outside the int
  // range all end in the default.
  nValue = nDefault;
  CString text;
  int parsed = 0;
  if (ReadText(pszSection, pszName, text) && ParseLong(text, parsed))
    nValue = parsed;
}

int CRegSettings::GetIntValue(LPCTSTR pszSection, LPCTSTR pszName, int nDefault)
{
  int n = nDefault;
  GetIntValue(pszSection, pszName, n, nDefault);
  return n;
}

void CRegSettings::GetDoubleValue(LPCTSTR pszSection, LPCTSTR pszName, double& dValue, double dDefault)
{
  dValue = dDefault;
  CString text;
  double parsed = 0.0;
  if (ReadText(pszSection, pszName, text) && ParseDouble(text, parsed))
    dValue = parsed;
}

void CRegSettings::GetStringValue(LPCTSTR pszSection, LPCTSTR pszName, CString& strValue, LPCTSTR pszDefault,
                                  LPCTSTR pszRootPath)
{
  // Copied before strValue changes, because the caller may pass a default that points into
  // strValue itself.
  const CString def = pszDefault ? pszDefault : "";
  strValue = def;
  CString text;
  if (ReadText(pszSection, pszName, text, pszRootPath))
    strValue = text;
  else
    strValue = def;
}

void CRegSettings::SetStringValue(LPCTSTR pszSection, LPCTSTR pszName, LPCTSTR pszValue, LPCTSTR pszRootPath)
{
  const CString path = KeyPath(pszSection, pszRootPath);
  CRegistry reg;
  // The setters return nothing: a failure is shown to the user in a message box and the value is
  // dropped. SetIntValue and SetDoubleValue come through here as well.
  if (!reg.Connect(HKEY_CURRENT_USER) || !OpenOrCreate(reg, path))
  {
    CString message;
    message.Format(Translate("Fehler beim Anlegen des Registry-Schlüssels '%s' in '%s'"), pszName ? pszName : "",
                   static_cast<LPCTSTR>(path));
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  reg.SetStringValue(pszName, pszValue ? pszValue : "");
  reg.Close();
}

void CRegSettings::SetIntValue(LPCTSTR pszSection, LPCTSTR pszName, int nValue)
{
  CString text;
  text.Format("%ld", nValue);
  SetStringValue(pszSection, pszName, text);
}

void CRegSettings::SetDoubleValue(LPCTSTR pszSection, LPCTSTR pszName, double dValue)
{
  CString text;
  // %lg keeps six significant digits, so 0.12345678 is stored as 0.123457.
  text.Format("%lg", dValue);
  SetStringValue(pszSection, pszName, text);
}

// ---- Project folder and recent projects -----------------------------------------------------

CRegSettings::ProjectFolderChooser CRegSettings::SetProjectFolderChooser(ProjectFolderChooser chooser)
{
  std::lock_guard<std::mutex> lock(g_chooserMutex);
  // The previous chooser goes back to the caller, so that a test can reinstall it afterwards.
  ProjectFolderChooser previous = std::move(Chooser());
  Chooser() = std::move(chooser);
  return previous;
}

CString CRegSettings::ChooseProjectDir()
{
  // Tries the current folder, the machine-wide launcher key, the chooser and at last the user's
  // documents folder. The first two count only if the folder exists. The result stays in
  // ProjectDir, so later calls return at once while the folder exists; it reaches the registry
  // through Save.
  CFileSystem fsys;
  if (!ProjectDir.IsEmpty() && fsys.FolderExists(ProjectDir))
    return ProjectDir;
  {
    CRegistry reg;
    if (reg.Connect(HKEY_LOCAL_MACHINE) && reg.Open(kLauncherKey, KEY_ALL_ACCESS))
    {
      CString folder;
      reg.GetStringValue("ProjectDir", folder); // empty when it is missing
      ProjectDir = folder;
      if (!ProjectDir.IsEmpty() && fsys.FolderExists(ProjectDir))
        return ProjectDir;
    }
  }
  ProjectFolderChooser chooser;
  {
    std::lock_guard<std::mutex> lock(g_chooserMutex);
    // Copied under the lock and called outside it, so an open dialog doesn't block other threads,
    // and a chooser may install another one without a deadlock.
    chooser = Chooser();
  }
  CString picked;
  if (chooser && chooser(Translate("Wählen Sie bitte das Verzeichnis, unter dem Ihre Projekte abgelegt werden sollen"),
                         picked))
    ProjectDir = picked;
  else
  {
    // Starts empty, so that no random text is taken as the folder if the call writes nothing. The
    // create flag has a missing documents folder made.
    char documents[MAX_PATH] = "";
    SHGetFolderPathA(0, CSIDL_PERSONAL | CSIDL_FLAG_CREATE, 0, SHGFP_TYPE_CURRENT, documents);
    ProjectDir = documents;
  }
  return ProjectDir;
}

int CRegSettings::MakeProjectPath(CString& strPath)
{
  // strPath must be relative: "Haus1" with ProjectDir "C:" becomes "C:/Haus1". MakeProjectRelative
  // goes the other way.
  strPath = ProjectDir + "/" + strPath;
  return 1;
}

bool CRegSettings::MakeProjectRelative(CString& strPath)
{
  CString dir = ProjectDir;
  if (dir.GetLength() > 0 && (dir[dir.GetLength() - 1] == '\\' || dir[dir.GetLength() - 1] == '/'))
    dir = dir.Left(dir.GetLength() - 1);
  // Demands a separator and at least one more character, which also keeps the index below in
  // range. With "C:\Projekte" (11 characters), "c:\projekte\Haus\a" passes and becomes "Haus\a"
  // from position 12, while "C:\Projekte\" is refused. On a refusal strPath is unchanged.
  if (dir.IsEmpty() || strPath.GetLength() <= dir.GetLength() + 1)
    return false;
  // Only a path below the folder: "C:\Projekte2\x" does not lie in "C:\Projekte".
  const char after = strPath[dir.GetLength()];
  if ((after != '\\' && after != '/') || strPath.Left(dir.GetLength()).CompareNoCase(dir) != 0)
    return false;
  strPath = strPath.Mid(dir.GetLength() + 1);
  return true;
}

void CRegSettings::AddRecentProject(LPCTSTR pszPath)
{
  const CString path = pszPath ? pszPath : "";
  // Runs backwards because RemoveAt moves the later entries down. Adding "b" to A, B, C gives b,
  // A, C: the old spelling goes and the new one leads the list.
  for (INT_PTR i = projectLRU.GetSize() - 1; i >= 0; --i)
    if (projectLRU[i].CompareNoCase(path) == 0)
      projectLRU.RemoveAt(i);
  projectLRU.InsertAt(0, path);
}

int CRegSettings::GetRecentProjects(CStringArray& arrProjects)
{
  arrProjects.RemoveAll();
  arrProjects.Copy(projectLRU);
  return static_cast<int>(arrProjects.GetSize());
}

// ---- Other operations -----------------------------------------------------------------------

void CRegSettings::Save()
{
  {
    CRegistry reg;
    // A key that can't be opened is skipped, and the remaining settings are still saved.
    if (reg.Connect(HKEY_CURRENT_USER) && reg.Open(kLauncherKey, KEY_ALL_ACCESS))
    {
      reg.SetStringValue("ProjectDir", ProjectDir);
      reg.SetStringValue("LastProject2005", LastProject2005);
      reg.SetStringValue("Name", Name);
      reg.SetStringValue("defaultNorm", defaultNorm);
      reg.SetDoubleWordValue("CreatePosWithVText", static_cast<DWORD>(CreatePosWithVText));
    }
  }
  {
    CRegistry reg;
    if (reg.Connect(HKEY_CURRENT_USER) && reg.Open(kHostKey, KEY_ALL_ACCESS))
    {
      reg.SetDoubleWordValue("dispFlags", static_cast<DWORD>(dispFlags));
      reg.SetStringArrayValue("projectLRU", projectLRU);
      const std::pair<const char*, int> values[] = {
          {"mainWinRectX1", mainWinRectX1},     {"mainWinRectY1", mainWinRectY1},
          {"mainWinRectX2", mainWinRectX2},     {"mainWinRectY2", mainWinRectY2},
          {"mainSplitterPos", mainSplitterPos}, {"leftSplitterPos", leftSplitterPos},
          {"leftTopSplitterPos", leftTopSplitterPos}, {"animFlag", animFlag},
          {"posListCol", posListCol},
      };
      for (const auto& [name, value] : values)
        reg.SetDoubleWordValue(name, static_cast<DWORD>(value));
    }
  }
  SetIntValue("", "bShowInfoScreen", bShowInfoScreen ? 1 : 0);
  SetReportValue("Lister", Lister);
  for (int i = 0; i < 5; ++i)
    SetReportValue(kCustomerKeys[i], *CustomerLine(i));
  SetReportValue("Vorlage", Vorlage);
}

void CRegSettings::CollectSystemInfo(CStringList& files)
{
  // The names up to the bAddInfo check are added without looking whether the files exist; the
  // exports and the version list further down are added only after they were written.
  files.AddTail(GetReportValue("vorlage", ""));
  files.AddTail(usermatdoc);
  {
    CRegistry reg;
    CString profile;
    if (reg.Connect(HKEY_CURRENT_USER) && reg.Open(kLauncherKey, KEY_READ) && reg.GetStringValue("userProfil", profile))
      files.AddTail(profile);
    else
      files.AddTail(GetInstallRootDir() + "/userProfil.qzw");
  }
  // A missing bAddInfo counts as 1, so the extra information is collected unless it is switched
  // off with 0.
  if (GetIntValue("", "bAddInfo", 1) == 0)
    return;
  AfxMessageBox(Translate("Es werden zunächst einige Systeminformationen ermittelt.\nDies kann einen Moment dauern."),
                MB_OK | MB_ICONINFORMATION);
  // The registry is this system's own file; its keys are written in the export text form.
  if (ExportRegistryKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\OSTREL", "localMachine.reg"))
    files.AddTail("localMachine.reg");
  // The generated files have relative names, so the caller must pick them up before the current
  // directory changes.
  if (ExportRegistryKey(HKEY_CURRENT_USER, "SOFTWARE\\OSTREL", "currentUser.reg"))
    files.AddTail("currentUser.reg");
  files.AddTail(GetProgramDir() + "/ostrel.ini"); // ini files live in the program folder here
  CStringList lines;
  ListFileVersions(GetInstallRootDir(), lines);
  std::string text;
  for (POSITION pos = lines.GetHeadPosition(); pos;)
    text += lines.GetNext(pos).str() + "\n";
  if (WriteWhole("version.dat", text))
    files.AddTail("version.dat");
}

CRegSettings& GetRegSettings()
{
  // Built on the first call, which therefore does the registry reading. Its destructor runs at the
  // normal end of the process or the unload and may save then.
  static CRegSettings settings;
  return settings;
}

// ---- Free functions ---------------------------------------------------------------------------

void ExpandRegistryReference(CString& strPath)
{
  const int start = strPath.Find("[$");
  if (start < 0)
    return;
  const int close = strPath.Find(']', start + 2);
  if (close < 0)
    return;
  CString reference = strPath.Mid(start + 2, close - start - 2);
  const HKEY root = reference.Find("HLM\\") >= 0 ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
  reference.Replace("HLM\\", "");
  reference.Replace("HCU\\", "");
  // The last backslash separates the key from the value name; without one, the whole reference is
  // the value name and the key is empty.
  const int cut = reference.ReverseFind('\\');
  const CString key = cut >= 0 ? reference.Left(cut) : CString();
  const CString valueName = cut >= 0 ? reference.Mid(cut + 1) : reference;
  CString value;
  CRegistry reg;
  if (reg.Connect(root) && reg.Open(key, KEY_READ))
    reg.GetStringValue(valueName, value);
  // A value that can't be read is replaced by nothing, so the example above would become "/x".
  strPath = strPath.Left(start) + value + strPath.Mid(close + 1);
}

void ListFileVersions(LPCTSTR pszFolder, CStringList& lines)
{
  // A new set for each call, so a folder listed by an earlier call is listed again. The lines are
  // appended to what the caller's list already holds.
  std::set<std::string> visited;
  ListFolder(pszFolder ? pszFolder : "", lines, visited);
}

BOOL ExportRegistryKey(HKEY hRoot, LPCTSTR pszSubkey, LPCTSTR pszFile)
{
  const CString subkey = pszSubkey ? pszSubkey : "";
  std::string text = "Windows Registry Editor Version 5.00\r\n";
  // The text is complete in memory before the file is touched, so a key that can't be opened
  // leaves an existing file as it was.
  if (!ExportKey(hRoot, subkey, RootName(hRoot) + "\\" + subkey, text))
    return FALSE;
  text += "\r\n";
  return WriteWhole(pszFile, text);
}
