// Library loading: Windows library names mapped onto the installation's shared objects, and a
// handle table from HMODULE (a 32-bit number here) to the dlopen handle.
#include "winapi_layer.h"
#include <windows.h>

#include <dirent.h>
#include <dlfcn.h>
#include <link.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace
{
struct Module
{
  void* dl = nullptr;
  const link_map* map = nullptr; // identifies the object file the module stands for
  std::string path;              // absolute path of the file
  int loadCount = 0;             // LoadLibrary calls not yet matched by FreeLibrary
  bool pinned = false;           // the program, or found by GetModuleHandle: stays loaded
};

std::recursive_mutex g_mutex;
std::map<HMODULE, Module> g_modules;
std::map<std::string, int> g_loadCounts; // successful LoadLibraryA calls per file (or system name)
// Module handles are never reused, so a stale handle fails instead of reaching another library.
HMODULE g_nextHandle = 0x10000;

bool EndsWithNoCase(const std::string& s, const char* suffix)
{
  const std::size_t n = std::strlen(suffix);
  return s.size() >= n && strcasecmp(s.c_str() + s.size() - n, suffix) == 0;
}

bool IsSharedObjectName(const std::string& file)
{
  return EndsWithNoCase(file, ".so") || file.find(".so.") != std::string::npos;
}

bool IsRegularFile(const std::string& path)
{
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string RealPath(const std::string& path)
{
  char buf[PATH_MAX];
  return ::realpath(path.c_str(), buf) ? std::string(buf) : path;
}

std::string FileNameOf(const std::string& path)
{
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name looked for in a folder, ignoring case as Windows file names do.
std::string FindInFolder(const std::string& dir, const std::string& file)
{
  const std::string exact = dir + "/" + file;
  if (IsRegularFile(exact))
    return exact;
  std::string found;
  if (DIR* d = ::opendir(dir.c_str()))
  {
    while (dirent* e = ::readdir(d))
    {
      if (strcasecmp(e->d_name, file.c_str()) == 0 && IsRegularFile(dir + "/" + e->d_name))
      {
        found = dir + "/" + e->d_name;
        break;
      }
    }
    ::closedir(d);
  }
  return found;
}

struct Resolved
{
  std::string file;       // the file to open, empty when none was found
  std::string systemName; // a bare "*.so" name for the system's library path
  std::string lookedFor;  // for the message log
};

Resolved Resolve(const char* name)
{
  std::string s = name;
  std::replace(s.begin(), s.end(), '\\', '/');
  std::string dir;
  std::string file;
  const std::size_t slash = s.rfind('/');
  const bool bare = slash == std::string::npos;
  if (bare)
  {
    dir = OstrelLibraryFolder();
    file = s;
  }
  else
  {
    dir = slash == 0 ? "/" : s.substr(0, slash);
    file = s.substr(slash + 1);
  }

  Resolved r;
  std::vector<std::string> names;
  if (!bare && IsRegularFile(s))
    names.push_back(file);
  if (IsSharedObjectName(file))
  {
    names.push_back(file);
    if (bare)
      r.systemName = file;
  }
  else
  {
    // "Name.dll", "Name." or "Name": the extension (if any) gives way to the shared object's.
    std::string stem = file;
    const std::size_t dot = stem.rfind('.');
    if (dot != std::string::npos)
      stem.erase(dot);
    if (!stem.empty())
    {
      names.push_back("lib" + stem + ".so");
      names.push_back(stem + ".so");
    }
  }
  for (const std::string& n : names)
  {
    if (r.lookedFor.empty())
      r.lookedFor = dir + "/" + n;
    r.file = FindInFolder(dir, n);
    if (!r.file.empty())
      break;
  }
  if (r.lookedFor.empty())
    r.lookedFor = s;
  return r;
}

const link_map* LinkMapOf(void* dl)
{
  link_map* map = nullptr;
  if (::dlinfo(dl, RTLD_DI_LINKMAP, &map) != 0)
    return nullptr;
  return map;
}

// The program's file, read once: it cannot change while the process runs.
const std::string& ProgramPath()
{
  static const std::string path = [] {
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n <= 0 ? std::string() : std::string(buf, static_cast<std::size_t>(n));
  }();
  return path;
}

std::string PathOfLinkMap(const link_map* map)
{
  if (!map || !map->l_name || !*map->l_name)
    return ProgramPath(); // the program's own entry has no name
  return RealPath(map->l_name);
}

// Caller holds g_mutex.
HMODULE FindByDl(void* dl)
{
  for (const auto& [h, m] : g_modules)
    if (m.dl == dl)
      return h;
  return 0;
}

// Caller holds g_mutex.
HMODULE ProgramHandle()
{
  static HMODULE program = 0;
  if (program && g_modules.count(program))
    return program;
  Module m;
  m.dl = ::dlopen(nullptr, RTLD_NOW);
  if (!m.dl)
    return 0;
  m.map = LinkMapOf(m.dl);
  m.path = ProgramPath();
  m.pinned = true;
  program = g_nextHandle++;
  g_modules[program] = m;
  return program;
}

// Caller holds g_mutex.
HMODULE Register(void* dl, bool pinned)
{
  Module m;
  m.dl = dl;
  m.map = LinkMapOf(dl);
  m.path = PathOfLinkMap(m.map);
  m.pinned = pinned;
  m.loadCount = pinned ? 0 : 1;
  const HMODULE h = g_nextHandle++;
  g_modules[h] = m;
  return h;
}

std::string ProgramStem()
{
  std::string stem = FileNameOf(ProgramPath());
  if (EndsWithNoCase(stem, ".exe"))
    stem.erase(stem.size() - 4);
  return stem;
}

bool NamesProgram(const char* name)
{
  std::string s = name;
  if (EndsWithNoCase(s, ".exe"))
    s.erase(s.size() - 4);
  const std::string stem = ProgramStem();
  return !stem.empty() && strcasecmp(s.c_str(), stem.c_str()) == 0;
}

// BASENAME of the ordinal convention: the file name without "lib" and ".so…" (or ".exe"),
// in capitals.
std::string OrdinalPrefix(const std::string& path)
{
  std::string base = FileNameOf(path);
  if (base.rfind("lib", 0) == 0 && base.size() > 3)
    base.erase(0, 3);
  const std::size_t so = base.find(".so");
  if (so != std::string::npos)
    base.erase(so);
  if (EndsWithNoCase(base, ".exe"))
    base.erase(base.size() - 4);
  for (char& c : base)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return base;
}

DWORD CopyOut(const std::string& text, LPSTR buffer, DWORD size)
{
  // Windows: the length without the terminator; when it does not fit, as much as fits with a
  // terminator, the buffer size as result and ERROR_INSUFFICIENT_BUFFER.
  if (!buffer || size == 0)
  {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  if (text.size() < size)
  {
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(text.size());
  }
  std::memcpy(buffer, text.data(), size - 1);
  buffer[size - 1] = '\0';
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return size;
}
}

std::string OstrelLibraryFolder()
{
  static const std::string folder = [] {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<const void*>(&OstrelDeveloperMode), &info) == 0 || !info.dli_fname)
      return std::string(".");
    std::string path = RealPath(info.dli_fname);
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
      return std::string(".");
    return slash == 0 ? std::string("/") : path.substr(0, slash);
  }();
  return folder;
}

// System libraries whose services this layer provides itself (the rich-edit classes are
// registered by the window layer): loading one gives a handle of this layer's own library.
static bool IsStandInSystemLibrary(const char* name)
{
  static const char* const kNames[] = {"MSFTEDIT.DLL", "RICHED20.DLL", "RICHED32.DLL"};
  for (const char* n : kNames)
    if (strcasecmp(name, n) == 0)
      return true;
  return false;
}

extern "C" HMODULE WINAPI LoadLibraryA(LPCSTR name)
{
  if (!name || !*name)
  {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  Resolved r;
  Dl_info self{};
  if (IsStandInSystemLibrary(name) && ::dladdr(reinterpret_cast<const void*>(&OstrelDeveloperMode), &self) != 0 &&
      self.dli_fname)
    r.file = RealPath(self.dli_fname);
  else
    r = Resolve(name);
  std::lock_guard<std::recursive_mutex> lock(g_mutex);
  if (r.file.empty() && r.systemName.empty())
  {
    if (!(GetErrorMode() & SEM_FAILCRITICALERRORS))
      WriteMessageLog("LoadLibrary", (std::string(name) + ": not found (" + r.lookedFor + ")").c_str());
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  const std::string target = r.file.empty() ? r.systemName : r.file;
  void* dl = ::dlopen(target.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!dl)
  {
    const char* why = ::dlerror();
    if (!(GetErrorMode() & SEM_FAILCRITICALERRORS))
      WriteMessageLog("LoadLibrary", (std::string(name) + ": " + (why ? why : "cannot be loaded")).c_str());
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  ++g_loadCounts[r.file.empty() ? target : RealPath(target)];
  // dlopen counts its references; each LoadLibrary keeps one until its FreeLibrary.
  if (const HMODULE h = FindByDl(dl))
  {
    ++g_modules[h].loadCount;
    SetLastError(ERROR_SUCCESS);
    return h;
  }
  const HMODULE h = Register(dl, false);
  SetLastError(ERROR_SUCCESS);
  return h;
}

int OstrelLoadLibraryCount(const char* name)
{
  if (!name || !*name)
    return 0;
  const Resolved r = Resolve(name);
  const std::string target = r.file.empty() ? r.systemName : RealPath(r.file);
  std::lock_guard<std::recursive_mutex> lock(g_mutex);
  const auto it = g_loadCounts.find(target);
  return it == g_loadCounts.end() ? 0 : it->second;
}

struct OstrelLibraryTable::Entries
{
  std::mutex mutex;
  std::map<std::string, HMODULE> handles; // by the name in capitals
};

OstrelLibraryTable::OstrelLibraryTable() : m_entries(new Entries) {}

OstrelLibraryTable::~OstrelLibraryTable()
{
  Release();
  delete m_entries;
}

HMODULE OstrelLibraryTable::Get(const char* name, bool quiet)
{
  if (!name || !*name)
    return 0;
  std::string key(name);
  for (char& c : key)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::lock_guard<std::mutex> lock(m_entries->mutex);
  const auto it = m_entries->handles.find(key);
  if (it != m_entries->handles.end())
    return it->second;
  const UINT mode = quiet ? SetErrorMode(SEM_FAILCRITICALERRORS) : 0;
  const HMODULE h = LoadLibraryA(name);
  if (quiet)
    SetErrorMode(mode);
  if (h)
    m_entries->handles.emplace(key, h);
  return h;
}

void OstrelLibraryTable::Release()
{
  std::map<std::string, HMODULE> taken;
  {
    std::lock_guard<std::mutex> lock(m_entries->mutex);
    taken.swap(m_entries->handles);
  }
  // Outside the lock: a library's own unload may release a table of its own.
  for (const auto& [key, h] : taken)
    FreeLibrary(h);
}

extern "C" HMODULE WINAPI GetModuleHandleA(LPCSTR name)
{
  std::lock_guard<std::recursive_mutex> lock(g_mutex);
  if (!name || NamesProgram(name))
    return ProgramHandle();
  const Resolved r = Resolve(name);
  const std::string target = r.file.empty() ? r.systemName : r.file;
  void* dl = target.empty() ? nullptr : ::dlopen(target.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (!dl)
  {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  if (const HMODULE h = FindByDl(dl))
  {
    ::dlclose(dl); // the module already holds its references
    return h;
  }
  // Loaded by the program's linker or by someone else: keep the reference so the handle stays valid.
  return Register(dl, true);
}

extern "C" BOOL WINAPI FreeLibrary(HMODULE module)
{
  std::lock_guard<std::recursive_mutex> lock(g_mutex);
  auto it = g_modules.find(module);
  if (it == g_modules.end())
  {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  Module& m = it->second;
  if (m.loadCount == 0)
    return TRUE; // the program or a module only looked up by GetModuleHandle
  --m.loadCount;
  void* dl = m.dl;
  if (m.loadCount == 0 && !m.pinned)
    g_modules.erase(it);
  ::dlclose(dl);
  return TRUE;
}

extern "C" FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR name)
{
  std::lock_guard<std::recursive_mutex> lock(g_mutex);
  auto it = g_modules.find(module);
  if (it == g_modules.end())
  {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  const Module& m = it->second;
  std::string symbol;
  if (IS_INTRESOURCE(name))
  {
    const auto ordinal = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(name));
    if (ordinal == 0)
    {
      SetLastError(ERROR_PROC_NOT_FOUND);
      return nullptr;
    }
    symbol = OrdinalPrefix(m.path) + "_" + std::to_string(ordinal);
  }
  else
    symbol = name;

  ::dlerror();
  void* address = ::dlsym(m.dl, symbol.c_str());
  // dlsym also searches the library's dependencies; only the library's own symbols count.
  if (address)
  {
    Dl_info info{};
    link_map* owner = nullptr;
    if (::dladdr1(address, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) == 0 || owner != m.map)
      address = nullptr;
  }
  if (!address)
  {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  SetLastError(ERROR_SUCCESS);
  return reinterpret_cast<FARPROC>(address);
}

extern "C" DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size)
{
  std::string path;
  if (module == 0)
    path = ProgramPath();
  else
  {
    std::lock_guard<std::recursive_mutex> lock(g_mutex);
    auto it = g_modules.find(module);
    if (it != g_modules.end())
      path = it->second.path;
  }
  if (path.empty())
  {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return 0;
  }
  return CopyOut(path, buffer, size);
}
