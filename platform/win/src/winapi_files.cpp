// File search by pattern and file attributes.
#include "winsys_layer.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace
{
struct Search
{
  // The whole result, read and sorted by FindFirstFileA; later changes in the folder do not reach
  // a running search.
  std::vector<WIN32_FIND_DATAA> entries;
  // Index of the record FindNextFileA hands out next.
  std::size_t next = 0;
};

// Guards g_searches and g_nextHandle.
std::mutex g_mutex;
std::map<HANDLE, Search> g_searches;
// FindClose does not give a number back, so a closed handle is unknown afterwards instead of
// naming a newer search.
HANDLE g_nextHandle = 0x60000001u;

std::string PosixPath(const char* p)
{
  // Null becomes an empty text, which the callers answer with ERROR_INVALID_PARAMETER.
  std::string s = p ? p : "";
  for (char& c : s)
    if (c == '\\')
      c = '/';
  return s;
}

// One character of a UTF-8 name as a code point, folded to upper case for ASCII and Latin-1
// letters, so that names match without regard to case as on Windows.
std::vector<char32_t> FoldedChars(const std::string& s)
{
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < s.size();)
  {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = c;
    std::size_t n = 1;
    // A lead byte is decoded only when enough bytes follow; otherwise the byte itself is the code
    // point. The bytes C3 BC (ü) give (3 << 6) | 0x3C = 0xFC, which folds to 0xDC (Ü).
    if (c >= 0xC0 && c < 0xE0 && i + 1 < s.size())
      cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu), n = 2;
    else if (c >= 0xE0 && c < 0xF0 && i + 2 < s.size())
      cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
           (static_cast<unsigned char>(s[i + 2]) & 0x3Fu),
      n = 3;
    else if (c >= 0xF0 && i + 3 < s.size())
      cp = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
           ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) | (static_cast<unsigned char>(s[i + 3]) & 0x3Fu),
      n = 4;
    if (cp >= 'a' && cp <= 'z')
      cp -= 32;
    else if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7)
      cp -= 32;
    out.push_back(cp);
    i += n;
  }
  return out;
}

// Both texts must come from FoldedChars. A '*' first takes no characters; at a later mismatch the
// match resumes behind it with one character more given to it. "*.vkx" on "a.vkx" fails at 'a',
// gives 'a' to the star and then matches to the end.
bool Matches(const std::vector<char32_t>& pat, std::size_t p, const std::vector<char32_t>& name, std::size_t n)
{
  // Iterative wildcard match with backtracking to the last '*'.
  std::size_t starP = std::string::npos, starN = 0;
  while (n < name.size())
  {
    if (p < pat.size() && (pat[p] == U'?' || pat[p] == name[n]))
      ++p, ++n;
    else if (p < pat.size() && pat[p] == U'*')
      starP = p++, starN = n;
    else if (starP != std::string::npos)
      p = starP + 1, n = ++starN;
    else
      return false;
  }
  // Stars left over match the empty rest, as in "a*" on "a".
  while (p < pat.size() && pat[p] == U'*')
    ++p;
  return p == pat.size();
}

// The epoch, 0 s, gives 116444736000000000, split into high 0x019DB1DE and low 0xD53E8000.
FILETIME ToFileTime(const struct timespec& t)
{
  // 100 ns intervals since 1601-01-01 UTC.
  const unsigned long long v = (static_cast<unsigned long long>(t.tv_sec) + 11644473600ULL) * 10000000ULL +
                               static_cast<unsigned long long>(t.tv_nsec / 100);
  FILETIME ft;
  ft.dwLowDateTime = static_cast<DWORD>(v & 0xFFFFFFFFu);
  ft.dwHighDateTime = static_cast<DWORD>(v >> 32);
  return ft;
}

DWORD AttributesOf(const std::string& name, const struct stat& st, bool link)
{
  // Folders carry neither the read-only nor the hidden bit, and only a link to a folder gets the
  // reparse mark.
  if (S_ISDIR(st.st_mode))
    return FILE_ATTRIBUTE_DIRECTORY | (link ? FILE_ATTRIBUTE_REPARSE_POINT : 0);
  DWORD a = 0;
  if (!(st.st_mode & S_IWUSR))
    a |= FILE_ATTRIBUTE_READONLY;
  if (name.size() > 1 && name[0] == '.' && name != "..")
    a |= FILE_ATTRIBUTE_HIDDEN;
  // By Windows convention FILE_ATTRIBUTE_NORMAL stands alone, so it is given only when no other
  // bit is set.
  return a ? a : FILE_ATTRIBUTE_NORMAL;
}

// Fills the record of one entry; false when the entry has vanished.
bool Describe(const std::string& full, const std::string& name, WIN32_FIND_DATAA& d)
{
  struct stat lst, st;
  // On failure errno stays as lstat set it; GetFileAttributesA derives its error code from it.
  if (::lstat(full.c_str(), &lst) != 0)
    return false;
  const bool link = S_ISLNK(lst.st_mode);
  // lstat has told whether this is a link; stat now follows it, so size, times and attributes are
  // those of the target.
  if (!link || ::stat(full.c_str(), &st) != 0)
    st = lst; // a dangling link describes itself
  // The zeros also terminate cFileName, since the copy below leaves at least the last byte alone.
  std::memset(&d, 0, sizeof d);
  d.dwFileAttributes = AttributesOf(name, st, link);
  d.ftCreationTime = ToFileTime(st.st_ctim);
  d.ftLastAccessTime = ToFileTime(st.st_atim);
  d.ftLastWriteTime = ToFileTime(st.st_mtim);
  const unsigned long long size = S_ISDIR(st.st_mode) ? 0ULL : static_cast<unsigned long long>(st.st_size);
  d.nFileSizeHigh = static_cast<DWORD>(size >> 32);
  d.nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
  std::size_t n = std::min(name.size(), sizeof d.cFileName - 1);
  std::memcpy(d.cFileName, name.data(), n);
  return true;
}

// Folds ASCII only and works on bytes, so names starting with a non-ASCII letter sort behind the
// ASCII ones.
std::string SortKey(const char* s)
{
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 32);
  return r;
}
}

extern "C" HANDLE WINAPI FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data)
{
  const std::string path = PosixPath(pattern);
  if (path.empty() || !data)
  {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  const std::size_t slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  std::string filePart = slash == std::string::npos ? path : path.substr(slash + 1);
  if (filePart.empty())
  {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  if (filePart == "*.*")
    filePart = "*"; // every name, with or without a dot

  Search search;
  const std::string prefix = folder == "/" ? "/" : folder + "/";
  // Without a wildcard the folder is not read: the name goes to lstat as given, and a missing
  // entry ends in the empty check below.
  if (filePart.find_first_of("*?") == std::string::npos)
  {
    WIN32_FIND_DATAA d;
    if (Describe(prefix + filePart, filePart, d))
      search.entries.push_back(d);
  }
  else
  {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
    {
      SetLastError(errno == EACCES ? ERROR_ACCESS_DENIED : ERROR_PATH_NOT_FOUND);
      return INVALID_HANDLE_VALUE;
    }
    const std::vector<char32_t> pat = FoldedChars(filePart);
    while (struct dirent* e = ::readdir(dir))
    {
      const std::string name = e->d_name;
      if (!Matches(pat, 0, FoldedChars(name), 0))
        continue;
      WIN32_FIND_DATAA d;
      // An entry deleted since readdir returned it is left out.
      if (Describe(prefix + name, name, d))
        search.entries.push_back(d);
    }
    ::closedir(dir);
    // readdir promises no order. "." and ".." come first, then names without regard to ASCII case;
    // strcmp settles ties such as "a" and "A".
    std::sort(search.entries.begin(), search.entries.end(), [](const WIN32_FIND_DATAA& a, const WIN32_FIND_DATAA& b) {
      const bool aDots = !std::strcmp(a.cFileName, ".") || !std::strcmp(a.cFileName, "..");
      const bool bDots = !std::strcmp(b.cFileName, ".") || !std::strcmp(b.cFileName, "..");
      if (aDots != bDots)
        return aDots;
      const std::string ka = SortKey(a.cFileName), kb = SortKey(b.cFileName);
      if (ka != kb)
        return ka < kb;
      return std::strcmp(a.cFileName, b.cFileName) < 0;
    });
  }
  if (search.entries.empty())
  {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  *data = search.entries[0];
  // Entry 0 has just gone to the caller.
  search.next = 1;
  // Locked only now, as reading the folder touches no shared state.
  std::lock_guard<std::mutex> lock(g_mutex);
  const HANDLE h = g_nextHandle++;
  g_searches[h] = std::move(search);
  return h;
}

extern "C" BOOL WINAPI FindNextFileA(HANDLE find, LPWIN32_FIND_DATAA data)
{
  std::lock_guard<std::mutex> lock(g_mutex);
  auto it = g_searches.find(find);
  if (it == g_searches.end() || !data)
  {
    // An unknown handle is reported before a null record.
    SetLastError(it == g_searches.end() ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  Search& s = it->second;
  // The search stays registered at its end, so further calls give the same error until FindClose.
  if (s.next >= s.entries.size())
  {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  *data = s.entries[s.next++];
  return TRUE;
}

extern "C" BOOL WINAPI FindClose(HANDLE find)
{
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_searches.erase(find) == 0)
  {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}

extern "C" DWORD WINAPI GetFileAttributesA(LPCSTR path)
{
  std::string p = PosixPath(path);
  if (p.empty())
  {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_FILE_ATTRIBUTES;
  }
  // lstat on "link/" would follow the link and lose the reparse mark. A lone "/" is kept.
  while (p.size() > 1 && p.back() == '/')
    p.pop_back();
  const std::size_t slash = p.rfind('/');
  const std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
  WIN32_FIND_DATAA d;
  if (!Describe(p, name, d))
  {
    SetLastError(errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : (errno == EACCES ? ERROR_ACCESS_DENIED : ERROR_FILE_NOT_FOUND));
    return INVALID_FILE_ATTRIBUTES;
  }
  return d.dwFileAttributes;
}
