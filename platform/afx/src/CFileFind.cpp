/*
 * Lists the files of one folder that match a wildcard pattern, without regard to case, on top of
 * the POSIX directory calls. FindFile reads the whole folder at once, sorts the matches into
 * m_entries and sets the cursor m_nNext before the first one; files added or removed later do not
 * show. FindNextFile must then be called before an entry can be read, and the getters go through
 * Current, which yields null when the cursor is on no entry.
 */
#include "afx.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

#include "afx_path.h"

IMPLEMENT_DYNAMIC(CFileFind, CObject)

namespace {

// One character of a name or pattern: a whole UTF-8 sequence, folded for the comparison without
// regard to case (ASCII and the Latin-1 letters).
struct Char {
  unsigned char b[4];
  int n;
  bool operator==(const Char& o) const { return n == o.n && std::equal(b, b + n, o.b); }
};

std::vector<Char> Chars(const std::string& s) {
  std::vector<Char> r;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length of the sequence. If the text ends too early for it, the byte
    // is taken as a character of its own, so the copy below never reads past the end.
    int n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (i + static_cast<size_t>(n) > s.size()) n = 1;
    Char ch{{0, 0, 0, 0}, n};
    for (int k = 0; k < n; ++k) ch.b[k] = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
    if (n == 1 && ch.b[0] >= 'A' && ch.b[0] <= 'Z') ch.b[0] = static_cast<unsigned char>(ch.b[0] + 32);
    // In UTF-8 the capitals from À to Þ are C3 80 to C3 9E and their small letters lie 0x20
    // higher: Ä (C3 84) becomes ä (C3 A4). C3 97 is the multiplication sign, which would wrongly
    // turn into the division sign.
    if (n == 2 && ch.b[0] == 0xC3 && ch.b[1] >= 0x80 && ch.b[1] <= 0x9E && ch.b[1] != 0x97)
      ch.b[1] = static_cast<unsigned char>(ch.b[1] + 0x20);
    r.push_back(ch);
    i += static_cast<size_t>(n);
  }
  return r;
}

// Wildcard match: '*' any run of characters, '?' exactly one.
bool Matches(const std::vector<Char>& pat, const std::vector<Char>& name) {
  size_t p = 0, n = 0, starP = std::string::npos, starN = 0;
  auto isStar = [&](size_t i) { return pat[i].n == 1 && pat[i].b[0] == '*'; };
  auto isQuery = [&](size_t i) { return pat[i].n == 1 && pat[i].b[0] == '?'; };
  while (n < name.size()) {
    if (p < pat.size() && isStar(p)) {
      starP = p++;
      starN = n;
    } else if (p < pat.size() && (isQuery(p) || pat[p] == name[n])) {
      ++p;
      ++n;
    } else if (starP != std::string::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pat.size() && isStar(p)) ++p;
  return p == pat.size();
}

// Sort key of a name: upper-cased ASCII, as the Windows file systems order a folder.
std::string SortKey(const std::string& s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return r;
}

}  // namespace

CFileFind::CFileFind() = default;

CFileFind::~CFileFind() { Close(); }

void CFileFind::Close() {
  m_entries.clear();
  m_strRoot.Empty();
  m_nNext = -1;
}

BOOL CFileFind::FindFile(LPCTSTR pstrName, DWORD dwUnused) {
  UNUSED_ALWAYS(dwUnused);
  // Dropping the old result first means that a failed search leaves no entries of the previous one
  // behind.
  Close();
  std::string pattern = afx_detail::ToPosixPath(pstrName ? pstrName : "*.*");
  if (pattern.empty()) return FALSE;
  std::string folder, filePart;
  size_t slash = pattern.rfind('/');
  if (slash == std::string::npos) {
    folder = ".";
    filePart = pattern;
  } else {
    // A slash at index 0 is the root folder itself; cutting before it would leave an empty folder
    // name.
    folder = slash == 0 ? "/" : pattern.substr(0, slash);
    filePart = pattern.substr(slash + 1);
  }
  if (filePart.empty()) return FALSE;
  if (filePart == "*.*") filePart = "*";  // Windows: every name, with or without a dot
  const std::vector<Char> pat = Chars(filePart);

  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return FALSE;
  std::string root = afx_detail::FullPath(folder);
  if (root.empty() || root.back() != '/') root += '/';
  while (struct dirent* d = ::readdir(dir)) {
    std::string name = d->d_name;
    if (!Matches(pat, Chars(name))) continue;
    std::string full = root + name;
    struct stat st;
    // lstat catches links whose target does not exist, so they are still listed. A name that fails
    // both calls, such as a file deleted meanwhile, is left out.
    if (::stat(full.c_str(), &st) != 0 && ::lstat(full.c_str(), &st) != 0) continue;
    Entry e;
    e.name = name.c_str();
    e.attributes = 0;
    if (S_ISDIR(st.st_mode)) e.attributes |= FILE_ATTRIBUTE_DIRECTORY;
    if (!(st.st_mode & S_IWUSR)) e.attributes |= FILE_ATTRIBUTE_READONLY;
    if (name.size() > 1 && name[0] == '.' && name != "..") e.attributes |= FILE_ATTRIBUTE_HIDDEN;
    // FILE_ATTRIBUTE_NORMAL is set only when no other attribute applies.
    if (!e.attributes) e.attributes = FILE_ATTRIBUTE_NORMAL;
    e.size = S_ISDIR(st.st_mode) ? 0 : static_cast<ULONGLONG>(st.st_size);
    e.mtime = st.st_mtime;
    e.atime = st.st_atime;
    e.ctime = st.st_ctime;
    m_entries.push_back(e);
  }
  ::closedir(dir);
  if (m_entries.empty()) return FALSE;

  // "." and ".." come first, then names by upper-cased key. Names that differ only in ASCII case,
  // such as "A" and "a", have equal keys, and the byte comparison gives them a fixed order.
  std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
    const bool aDots = a.name == "." || a.name == "..", bDots = b.name == "." || b.name == "..";
    if (aDots != bDots) return aDots;
    std::string ka = SortKey(a.name.str()), kb = SortKey(b.name.str());
    if (ka != kb) return ka < kb;
    return a.name.str() < b.name.str();
  });
  m_strRoot = root.c_str();
  m_nNext = 0;
  return TRUE;
}

// The result tells whether more entries follow, not whether this step reached one. With a single
// match the call moves the cursor from 0 to 1 and returns FALSE, yet that entry is now current;
// callers must therefore read the entry after the last FALSE too. Further calls leave the cursor
// there.
BOOL CFileFind::FindNextFile() {
  if (m_nNext < 0 || m_nNext >= static_cast<int>(m_entries.size())) return FALSE;
  ++m_nNext;
  return m_nNext < static_cast<int>(m_entries.size());
}

const CFileFind::Entry* CFileFind::Current() const {
  if (m_nNext <= 0 || m_nNext > static_cast<int>(m_entries.size())) return nullptr;
  // The cursor is one ahead of the index: 1 stands for m_entries[0].
  return &m_entries[static_cast<size_t>(m_nNext - 1)];
}

CString CFileFind::GetFileName() const {
  const Entry* e = Current();
  return e ? e->name : CString();
}

CString CFileFind::GetFilePath() const {
  const Entry* e = Current();
  return e ? m_strRoot + e->name : CString();
}

CString CFileFind::GetFileTitle() const { return afx_detail::PathFileTitle(GetFileName()); }

CString CFileFind::GetRoot() const { return m_strRoot; }

ULONGLONG CFileFind::GetLength() const {
  const Entry* e = Current();
  return e ? e->size : 0;
}

BOOL CFileFind::GetLastWriteTime(CTime& refTime) const {
  const Entry* e = Current();
  if (!e) return FALSE;
  refTime = CTime(e->mtime);
  return TRUE;
}

BOOL CFileFind::GetLastAccessTime(CTime& refTime) const {
  const Entry* e = Current();
  if (!e) return FALSE;
  refTime = CTime(e->atime);
  return TRUE;
}

BOOL CFileFind::GetCreationTime(CTime& refTime) const {
  const Entry* e = Current();
  if (!e) return FALSE;
  refTime = CTime(e->ctime);
  return TRUE;
}

BOOL CFileFind::IsDots() const {
  const Entry* e = Current();
  return e && (e->name == "." || e->name == "..");
}

BOOL CFileFind::MatchesMask(DWORD dwMask) const {
  const Entry* e = Current();
  // One common bit is enough; a mask of several attributes does not require them all.
  return e && (e->attributes & dwMask) != 0;
}
