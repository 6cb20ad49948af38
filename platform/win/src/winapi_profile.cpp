// Private-profile (ini file) lookup: plain ini files, a bare file name meaning the program folder.
// Each file's lines are kept after the first lookup and read again only when the file's status
// has changed, so a file another process rewrites is seen at the next lookup.
#include "winapi_layer.h"
#include "winres_layer.h"
#include <windows.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace
{
std::string Trim(const std::string& s)
{
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos)
    return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

bool SameText(const std::string& a, const std::string& b)
{
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// A name without '/' or '\' is a file of the program folder; '\' separates folders like '/'.
std::string ProfilePath(const char* file)
{
  std::string name = file ? file : "";
  std::replace(name.begin(), name.end(), '\\', '/');
  if (name.find('/') != std::string::npos)
    return name;
  char program[PATH_MAX];
  const DWORD n = GetModuleFileNameA(0, program, sizeof program);
  if (n == 0 || n >= sizeof program)
    return name;
  std::string folder(program, n);
  const auto slash = folder.rfind('/');
  return (slash == std::string::npos ? std::string(".") : folder.substr(0, slash)) + "/" + name;
}

// The lines of one ini file that can mean something (trimmed, no blanks, no comments), with the
// status of the file they were read from.
struct ProfileLines
{
  bool exists = false;
  struct stat status = {};
  std::vector<std::string> lines;
};

bool SameStatus(const struct stat& a, const struct stat& b)
{
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

// A file changed within the last two seconds may change again within the same tick of the file
// system's clock without its status showing it: its lines are not kept.
bool SettledStatus(const struct stat& st)
{
  timespec now{};
  if (::clock_gettime(CLOCK_REALTIME, &now) != 0)
    return false;
  const time_t latest = std::max(st.st_mtim.tv_sec, st.st_ctim.tv_sec);
  return now.tv_sec - latest >= 2;
}

std::shared_ptr<const ProfileLines> ReadLines(const std::string& path, const struct stat* status)
{
  auto read = std::make_shared<ProfileLines>();
  if (!status)
    return read;
  std::ifstream in(path);
  read->exists = in.is_open();
  read->status = *status;
  std::string line;
  while (in && std::getline(in, line))
  {
    line = Trim(line);
    if (!line.empty() && line[0] != ';' && line[0] != '#')
      read->lines.push_back(std::move(line));
  }
  return read;
}

// The file's lines: those kept while its status is unchanged, else read anew. A missing file is
// known by its status alone.
std::shared_ptr<const ProfileLines> LinesOf(const std::string& path)
{
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const ProfileLines>> kept;
  struct stat st{};
  const bool present = ::stat(path.c_str(), &st) == 0;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = kept.find(path);
  if (!present)
  {
    if (it != kept.end())
      kept.erase(it);
    return ReadLines(path, nullptr);
  }
  if (it != kept.end() && SameStatus(it->second->status, st))
    return it->second;
  auto read = ReadLines(path, &st);
  if (read->exists && SettledStatus(st))
    kept[path] = read;
  else if (it != kept.end())
    kept.erase(it);
  return read;
}

// Copies the answer as Windows does: cut to size − 1 characters and terminated; the length copied.
DWORD CopyAnswer(const std::string& text, LPSTR buffer, DWORD size)
{
  if (!buffer || size == 0)
    return 0;
  const std::size_t n = std::min<std::size_t>(text.size(), size - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<DWORD>(n);
}

// A list of names, each ended by '\0', the whole ended by another; cut lists end in two '\0'.
DWORD CopyList(const std::vector<std::string>& names, LPSTR buffer, DWORD size)
{
  if (!buffer || size < 2)
  {
    if (buffer && size == 1)
      buffer[0] = '\0';
    return 0;
  }
  std::string all;
  for (const std::string& n : names)
    all += n + '\0';
  if (all.size() + 1 <= size)
  {
    std::memcpy(buffer, all.data(), all.size());
    buffer[all.size()] = '\0';
    return static_cast<DWORD>(all.empty() ? 0 : all.size());
  }
  std::memcpy(buffer, all.data(), size - 2);
  buffer[size - 2] = buffer[size - 1] = '\0';
  return size - 2;
}
}

extern "C" INT WINAPI GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR buffer, UINT size,
                                               LPCSTR file)
{
  const std::string def = Trim(fallback ? fallback : "");
  const std::shared_ptr<const ProfileLines> profile = LinesOf(ProfilePath(file));
  const bool opened = profile->exists;
  std::vector<std::string> names;
  std::string current, value;
  bool found = false, inSection = false;
  for (const std::string& line : profile->lines)
  {
    if (line.front() == '[')
    {
      const auto close = line.find(']');
      current = Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      inSection = section && SameText(current, section);
      if (!section && std::none_of(names.begin(), names.end(), [&](const std::string& n) { return SameText(n, current); }))
        names.push_back(current);
      continue;
    }
    if (!inSection)
      continue;
    const auto eq = line.find('=');
    const std::string name = Trim(line.substr(0, eq));
    if (!key)
    {
      if (std::none_of(names.begin(), names.end(), [&](const std::string& n) { return SameText(n, name); }))
        names.push_back(name);
    }
    else if (!found && eq != std::string::npos && SameText(name, key))
    {
      value = Trim(line.substr(eq + 1));
      // A value in matching quotes loses them, as Windows reads it.
      if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
      found = true;
    }
  }
  if (!section || !key)
    return static_cast<INT>(CopyList(names, buffer, size));
  if (!opened)
    SetLastError(ERROR_FILE_NOT_FOUND);
  return static_cast<INT>(CopyAnswer(found ? value : def, buffer, size));
}
