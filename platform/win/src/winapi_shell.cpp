// Shell folders of this machine and opening a file with the program associated with it.
#include "winsys_layer.h"
#include "winapi_layer.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>

namespace
{
// Maps CSIDL numbers to directories of this machine and hands a file to the program associated
// with it. A folder request goes from SHGetSpecialFolderPathA into SHGetFolderPathA, which checks
// the number with Known, looks it up with FolderOf, then trims, measures and, if asked, creates
// the result. ShellExecuteA packs its arguments into a ShellRequest and gives it to g_launcher
// when one is set, otherwise to DefaultLauncher. g_mutex guards g_launcher, which SetShellLauncher
// swaps and ShellRequestRecorder replaces for its lifetime.
std::mutex g_mutex;
ShellLauncher g_launcher;

// Unset, empty and relative values all come back as an empty string, which callers take as the cue
// for their default.
std::string Env(const char* name)
{
  const char* v = std::getenv(name);
  return v && *v == '/' ? std::string(v) : std::string(); // XDG variables hold absolute paths
}

// HOME wins over the password database, so a changed environment redirects the folders derived
// from it; empty when neither source gives one.
std::string Home()
{
  if (const char* h = std::getenv("HOME"); h && *h)
    return h;
  if (const struct passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
    return pw->pw_dir;
  return {};
}

std::string ProgramFolder()
{
  char buf[PATH_MAX];
  const DWORD n = GetModuleFileNameA(0, buf, sizeof buf);
  // Zero is failure and a count that fills the buffer means a cut-off path, so neither is used.
  if (n == 0 || n >= sizeof buf)
    return {};
  const std::string path(buf, n);
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The documents folder as xdg-user-dirs records it: XDG_DOCUMENTS_DIR="$HOME/Dokumente".
std::string DocumentsFolder(const std::string& home)
{
  if (std::string d = Env("XDG_DOCUMENTS_DIR"); !d.empty())
    return d;
  std::string config = Env("XDG_CONFIG_HOME");
  if (config.empty() && !home.empty())
    config = home + "/.config";
  std::ifstream in(config + "/user-dirs.dirs");
  std::string line;
  // A file that cannot be opened ends the loop at once and leads to the default below; a value
  // that is not absolute after expansion is passed over and reading goes on.
  while (std::getline(in, line))
  {
    const std::string key = "XDG_DOCUMENTS_DIR=";
    if (line.compare(0, key.size(), key) != 0)
      continue;
    std::string v = line.substr(key.size());
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
      v = v.substr(1, v.size() - 2);
    // With home "/home/u", "$HOME/Dokumente" loses its first five characters and becomes
    // "/home/u/Dokumente".
    if (v.compare(0, 5, "$HOME") == 0)
      v = home + v.substr(5);
    if (!v.empty() && v[0] == '/')
      return v;
  }
  return home.empty() ? std::string() : home + "/Documents";
}

std::string FolderOf(int csidl)
{
  const std::string home = Home();
  switch (csidl)
  {
  case CSIDL_APPDATA:
    if (std::string c = Env("XDG_CONFIG_HOME"); !c.empty())
      return c;
    return home.empty() ? std::string() : home + "/.config";
  case CSIDL_LOCAL_APPDATA:
    if (std::string d = Env("XDG_DATA_HOME"); !d.empty())
      return d;
    return home.empty() ? std::string() : home + "/.local/share";
  case CSIDL_COMMON_APPDATA:
  {
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::string all = dirs ? dirs : "";
    std::size_t start = 0;
    // Takes the first absolute entry of the colon-separated list: in "relative/skipped:/srv/share"
    // the first colon is at 16, the relative entry is passed over, and the search resumes at 17
    // and returns "/srv/share".
    while (start < all.size())
    {
      std::size_t colon = all.find(':', start);
      if (colon == std::string::npos)
        colon = all.size();
      const std::string first = all.substr(start, colon - start);
      if (!first.empty() && first[0] == '/')
        return first;
      start = colon + 1;
    }
    return "/usr/local/share";
  }
  case CSIDL_PERSONAL: return DocumentsFolder(home);
  case CSIDL_PROGRAM_FILES:
  case CSIDL_PROGRAM_FILESX86: return "/opt";
  case CSIDL_WINDOWS: return ProgramFolder();
  default: return {};
  }
}

// Separates a number that is not recognised (E_INVALIDARG) from one that is but has no folder
// here: CSIDL_COMMON_DOCUMENTS passes this test, gets an empty string from FolderOf and so ends in
// E_FAIL.
bool Known(int csidl)
{
  switch (csidl)
  {
  case CSIDL_APPDATA:
  case CSIDL_LOCAL_APPDATA:
  case CSIDL_COMMON_APPDATA:
  case CSIDL_PERSONAL:
  case CSIDL_PROGRAM_FILES:
  case CSIDL_PROGRAM_FILESX86:
  case CSIDL_WINDOWS:
  case CSIDL_COMMON_DOCUMENTS: return true;
  default: return false;
  }
}

std::string Text(const char* s)
{
  return s ? s : "";
}

bool IsAddress(const std::string& s)
{
  return s.find("://") != std::string::npos || s.compare(0, 7, "mailto:") == 0;
}

// The machine's launcher: xdg-open with the file as its one argument.
int DefaultLauncher(const ShellRequest& r)
{
  // Must come first, since target[0] is read below.
  if (r.file.empty())
    return SE_ERR_FNF;
  std::string target = r.file;
  // Addresses skip the slash conversion and the existence check, as they name no file on disk.
  if (!IsAddress(target))
  {
    for (char& c : target)
      if (c == '\\')
        c = '/';
    if (target[0] != '/' && !r.directory.empty())
    {
      std::string dir = r.directory;
      for (char& c : dir)
        if (c == '\\')
          c = '/';
      target = dir + "/" + target;
    }
    struct stat st;
    if (::stat(target.c_str(), &st) != 0)
    {
      WriteMessageLog("shell", ("cannot open \"" + target + "\": the file was not found").c_str());
      return SE_ERR_FNF;
    }
  }
  // An empty verb counts as "open", and case is ignored. The file has been looked up by now, so a
  // missing file yields SE_ERR_FNF even with an unsupported verb.
  const std::string verb = r.verb.empty() ? "open" : r.verb;
  if ((::strcasecmp(verb.c_str(), "open") != 0 && ::strcasecmp(verb.c_str(), "explore") != 0) ||
      !r.parameters.empty())
  {
    WriteMessageLog("shell", ("cannot " + verb + " \"" + target + "\" here: only opening a file is supported").c_str());
    return SE_ERR_NOASSOC;
  }
  const char* argv[] = {"xdg-open", target.c_str(), nullptr};
  PROCESS_INFORMATION pi;
  if (!OstrelCreateProcessA(argv, &pi))
  {
    WriteMessageLog("shell", ("no program to open \"" + target + "\" (xdg-open is not installed)").c_str());
    return SE_ERR_NOASSOC;
  }
  CloseHandle(pi.hProcess); // not waited for; the layer reaps it when it ends
  // ShellExecute results above 32 mean success.
  return 42;
}
}

extern "C" HRESULT WINAPI SHGetFolderPathA(HWND owner, int folder, HANDLE token, DWORD flags, LPSTR path)
{
  (void)owner;
  (void)token;
  (void)flags;
  if (!path)
    return E_INVALIDARG;
  // Cleared before the checks, so a caller that ignores the error reads an empty string.
  path[0] = 0;
  // The low byte holds the folder number; flags such as CSIDL_FLAG_CREATE lie above it.
  const int csidl = folder & 0xFF;
  if (!Known(csidl))
    return E_INVALIDARG;
  std::string result = FolderOf(csidl);
  // Stops at one character so that the root "/" survives.
  while (result.size() > 1 && result.back() == '/')
    result.pop_back();
  // The longest accepted result has MAX_PATH - 1 characters, which leaves room for the terminator
  // copied below.
  if (result.empty() || result.size() >= MAX_PATH)
    return E_FAIL;
  if (folder & CSIDL_FLAG_CREATE)
  {
    std::error_code ec;
    std::filesystem::create_directories(result, ec);
    if (!std::filesystem::is_directory(result, ec))
      return E_FAIL;
  }
  std::memcpy(path, result.c_str(), result.size() + 1);
  return S_OK;
}

extern "C" BOOL WINAPI SHGetSpecialFolderPathA(HWND owner, LPSTR path, int folder, BOOL create)
{
  return SHGetFolderPathA(owner, folder | (create ? CSIDL_FLAG_CREATE : 0), 0, SHGFP_TYPE_CURRENT, path) == S_OK;
}

extern "C" HINSTANCE WINAPI ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                                          INT show)
{
  (void)owner;
  ShellRequest r{Text(verb), Text(file), Text(parameters), Text(directory), show};
  ShellLauncher launcher;
  {
    // Copied under the lock but called outside it, so a launcher may itself call SetShellLauncher
    // without deadlocking.
    std::lock_guard<std::mutex> lock(g_mutex);
    launcher = g_launcher;
  }
  const int result = launcher ? launcher(r) : DefaultLauncher(r);
  return static_cast<HINSTANCE>(result);
}

ShellLauncher SetShellLauncher(ShellLauncher launcher)
{
  std::lock_guard<std::mutex> lock(g_mutex);
  ShellLauncher previous = std::move(g_launcher);
  g_launcher = std::move(launcher);
  return previous;
}

// The lambda holds this, so the recorder must stay at its address while installed. Nested
// recorders must end in reverse order, because each destructor puts back the launcher its
// constructor found.
ShellRequestRecorder::ShellRequestRecorder()
{
  m_previous = SetShellLauncher([this](const ShellRequest& r) {
    m_requests.push_back(r);
    return 42;
  });
}

ShellRequestRecorder::~ShellRequestRecorder()
{
  SetShellLauncher(std::move(m_previous));
}
