/*
 * Reads a text catalogue of cross-sections into a tree of folders and projects, searches and edits
 * that tree in memory, and writes it out as text again. Load turns lines into tokens and tokens
 * into nodes of a local tree, which replaces the held one once the last statement has passed; Save
 * walks the held tree and prints statements of the same kind. Folder paths are split at
 * backslashes and resolved from the root one part at a time. First starts a walk whose position
 * stays in the object for Next, and a deletion adjusts that position.
 */
#include "ZanvoCatalogue.h"

#include "ZanvoShapes.h"

#include <zanvo.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <cerrno>
#include <cstring>
#include <sstream>

#include <fcntl.h>
#include <file_save.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zanvo {

namespace {

const char* const kHeader = "zanvo-catalogue";

struct ShapeName
{
  const char* name;
  int code;
  int required;   // dimensions that must be given; the others default to 0
};
// The names stand in catalogue files and are matched with case, so changing one makes existing
// files unreadable. ShapeByName serves reading and ShapeNameOf writing.
const ShapeName kShapes[] = {{"I", ZANVO_SHAPE_I, 5},     {"U", ZANVO_SHAPE_U, 5},
                             {"L", ZANVO_SHAPE_L, 4},     {"RHS", ZANVO_SHAPE_RHS, 5},
                             {"RECT", ZANVO_SHAPE_RECT, 2}, {"CHS", ZANVO_SHAPE_CHS, 2}};

const ShapeName* ShapeByName(const std::string& s)
{
  for (const ShapeName& n : kShapes)
    if (s == n.name)
      return &n;
  return nullptr;
}

const char* ShapeNameOf(int code)
{
  for (const ShapeName& n : kShapes)
    if (n.code == code)
      return n.name;
  return nullptr;
}

// Folds ASCII letters alone, whatever the locale. Bytes of other UTF-8 letters pass unchanged, so
// "HEB" equals "heb", but "Ä" and "ä" stay different.
char Lower(char c)
{
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Tokens of a line: bare words and quoted names ("" inside a name is one quote).
bool Tokenize(const std::string& line, std::vector<std::string>& tokens, std::vector<bool>& quoted)
{
  tokens.clear();
  quoted.clear();
  size_t i = 0;
  while (i < line.size())
  {
    const char c = line[i];
    if (c == ' ' || c == '\t')
    {
      ++i;
      continue;
    }
    std::string tok;
    if (c == '"')
    {
      ++i;
      bool closed = false;
      while (i < line.size())
      {
        // Two quotes in a row stand for one character, a single one ends the name. In "Wall ""A"""
        // each pair adds one quote and the last quote closes the token, giving Wall "A".
        if (line[i] == '"')
        {
          if (i + 1 < line.size() && line[i + 1] == '"')
          {
            tok += '"';
            i += 2;
            continue;
          }
          ++i;
          closed = true;
          break;
        }
        tok += line[i++];
      }
      if (!closed)
        return false;
      tokens.push_back(tok);
      quoted.push_back(true);
    }
    else
    {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t')
        tok += line[i++];
      tokens.push_back(tok);
      // Load demands this flag for names, so a folder statement whose name has no quotes is
      // refused.
      quoted.push_back(false);
    }
  }
  return true;
}

bool Number(const std::string& s, double& v)
{
  const char* end = s.data() + s.size();
  const auto r = std::from_chars(s.data(), end, v);
  // The whole token must be used up, so "5.6mm" fails although from_chars reads 5.6 from it. The
  // finite check is needed because from_chars also accepts "inf" and "nan".
  return r.ec == std::errc() && r.ptr == end && std::isfinite(v);
}

bool Integer(const std::string& s, int& v)
{
  const char* end = s.data() + s.size();
  const auto r = std::from_chars(s.data(), end, v);
  return r.ec == std::errc() && r.ptr == end;
}

// Without a precision, to_chars gives the shortest text that reads back as the same double, such
// as "0.1". Such a text has at most 24 characters, so the buffer suffices.
std::string Num(double v)
{
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string Quote(const std::string& s)
{
  std::string out = "\"";
  for (char c : s)
  {
    if (c == '"')
      out += '"';
    out += c;
  }
  return out + "\"";
}

// Bounds of a catalogue file: far above any real catalogue, far below what would exhaust memory.
constexpr off_t kMaxFileBytes = off_t(64) << 20;
constexpr size_t kMaxLine = 65536;

// The whole file, if it is a regular file of sane size. Opened without blocking, so that a named
// pipe is refused instead of waited on; a device such as /dev/zero is no regular file.
bool ReadCatalogueFile(const std::string& path, std::string& bytes, std::string& reason)
{
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
  {
    reason = std::string("the file cannot be opened: ") + std::strerror(errno);
    return false;
  }
  struct stat st {};
  // Type and size come from the open descriptor, so they describe the very file read below, even
  // if the path is replaced meanwhile.
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (!ok)
    reason = "not a regular file";
  else if (st.st_size > kMaxFileBytes)
  {
    reason = "larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
    ok = false;
  }
  char buffer[65536];
  while (ok)
  {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
    {
      reason = std::string("the file cannot be read: ") + std::strerror(errno);
      ok = false;
    }
    else if (n == 0)
      break;
    else
    {
      bytes.append(buffer, static_cast<size_t>(n));
      // The size from fstat is a snapshot; a file that grows while it is read is stopped here, at
      // most one buffer past the limit.
      if (bytes.size() > static_cast<size_t>(kMaxFileBytes))
      {
        reason = "larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
        ok = false;
      }
    }
  }
  ::close(fd);
  return ok;
}

// Bytes from 0x80 up pass, so UTF-8 names are allowed. The cast matters for them: as signed chars
// they would be negative and fall below 0x20.
bool ValidName(const std::string& name)
{
  if (name.empty() || name.size() >= ZANVO_MAX_PATH)
    return false;
  // Control characters (a NUL above all, which would cut the name at every C interface) are
  // refused with the separator.
  for (char c : name)
    if (c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
      return false;
  return true;
}

std::string JoinPath(const std::vector<std::string>& parts)
{
  std::string s;
  for (const std::string& p : parts)
    s += "\\" + p;
  return s;
}

// The member of that name: the first written exactly so, else the first without regard to case.
CatalogueNode* FindMember(CatalogueNode* folder, const std::string& name, bool isFolder)
{
  for (auto& m : folder->members)
    if (m->folder == isFolder && m->name == name)
      return m.get();
  for (auto& m : folder->members)
    if (m->folder == isFolder && SameName(m->name, name))
      return m.get();
  return nullptr;
}

// Writes the members in order, calling itself for sub-folders. The recursion shares current, the
// folder a reader would have selected at this point of the text, and a folder statement goes out
// when it differs from path. For \A holding a folder B and then a project, the text selects \A,
// \A\B and \A again.
void WriteFolder(std::ostream& out, const CatalogueNode& node, const std::string& path,
                 std::string& current)
{
  auto select = [&]() {
    if (current != path)
    {
      out << "folder " << Quote(path) << "\n";
      current = path;
    }
  };
  // Selecting before the loop also records a folder without members, which would otherwise be lost
  // on saving. The root needs no statement, as path and current both start empty.
  select();
  for (const auto& m : node.members)
  {
    if (m->folder)
    {
      WriteFolder(out, *m, path + "\\" + m->name, current);
      continue;
    }
    select();
    const SectionData& d = m->data;
    const char* shape = ShapeNameOf(d.shape);
    bool zeroBlock2 = true;
    for (double v : d.block2.v)
      zeroBlock2 = zeroBlock2 && v == 0.0;
    const int n = ShapeDimensionCount(d.shape);
    // The short form holds a name, a shape and its dimensions. A project with another type, a
    // second block, an offset or wall lines would lose them, so it takes the section form.
    if (shape && d.type == 0 && zeroBlock2 && d.offsetY == 0.0 && d.offsetZ == 0.0 && d.lines.empty())
    {
      out << "profile " << Quote(m->name) << " " << shape;
      for (int i = 0; i < n; ++i)
        out << " " << Num(d.block1.v[i]);
      out << "\n";
      continue;
    }
    out << "section " << Quote(m->name) << "\n  type " << d.type << "\n";
    if (shape)
    {
      out << "  shape " << shape;
      for (int i = 0; i < n; ++i)
        out << " " << Num(d.block1.v[i]);
      out << "\n";
    }
    if (!zeroBlock2)
    {
      out << "  block2";
      for (double v : d.block2.v)
        out << " " << Num(v);
      out << "\n";
    }
    if (d.offsetY != 0.0 || d.offsetZ != 0.0)
      out << "  offset " << Num(d.offsetY) << " " << Num(d.offsetZ) << "\n";
    for (const SectionLine& l : d.lines)
    {
      out << "  line " << Num(l.line.y1) << " " << Num(l.line.z1) << " " << Num(l.line.y2) << " "
          << Num(l.line.z2) << " " << Num(l.line.t);
      // One radius other than 0 brings out all four, since Load reads radii in fours.
      if (l.group != -1)
        out << " group " << l.group;
      if (l.param.r[0] != 0 || l.param.r[1] != 0 || l.param.r[2] != 0 || l.param.r[3] != 0)
        out << " radii " << Num(l.param.r[0]) << " " << Num(l.param.r[1]) << " " << Num(l.param.r[2]) << " "
            << Num(l.param.r[3]);
      out << "\n";
    }
    out << "end\n";
  }
}

} // namespace

bool SameName(const std::string& a, const std::string& b)
{
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i]))
      return false;
  return true;
}

std::vector<std::string> SplitCataloguePath(const std::string& path)
{
  std::vector<std::string> parts;
  std::string cur;
  for (char c : path)
  {
    if (c == '\\')
    {
      if (!cur.empty())
        parts.push_back(cur);
      cur.clear();
    }
    else
      cur += c;
  }
  if (!cur.empty())
    parts.push_back(cur);
  return parts;
}

// Builds a local tree and changes the members at the very end, so a failed load leaves the
// catalogue, its path and a running walk as they were. State is carried from line to line: the
// header comes first, a folder statement sets where projects go, and an open section takes the
// lines up to its end.
bool Catalogue::Load(const std::string& path, std::string& reason)
{
  std::string bytes;
  if (!ReadCatalogueFile(path, bytes, reason))
    return false;
  std::istringstream in(bytes);
  CatalogueNode root;
  CatalogueNode* folder = &root;
  CatalogueNode* section = nullptr;   // the project of an open "section" block
  std::string currentFolder;
  bool header = false;
  std::string line;
  std::vector<std::string> tok;
  std::vector<bool> quoted;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    reason = "line " + std::to_string(lineNo) + ": " + why;
    return false;
  };
  // The argument first is the index of the shape name. The statement profile "IPE 200" I 200 100
  // 5.6 8.5 12 has 8 tokens and its shape at 2, so 8 - 2 - 1 = 5 dimensions are read.
  auto readShape = [&](size_t first, SectionData& d) {
    const ShapeName* s = first < tok.size() ? ShapeByName(tok[first]) : nullptr;
    if (!s)
      return false;
    const size_t count = tok.size() - first - 1;
    if (count < static_cast<size_t>(s->required) || count > static_cast<size_t>(ShapeDimensionCount(s->code)))
      return false;
    d.shape = s->code;
    d.block1 = ZANVOdefCalcParams{};
    for (size_t i = 0; i < count; ++i)
      if (!Number(tok[first + 1 + i], d.block1.v[i]))
        return false;
    // The model is thrown away; the call is there to refuse numbers from which BuildShape makes no
    // shape.
    ShapeModel probe;
    return BuildShape(d.shape, d.block1.v, probe);
  };
  while (std::getline(in, line))
  {
    ++lineNo;
    if (line.size() > kMaxLine)
      return fail("a line longer than " + std::to_string(kMaxLine) + " characters");
    // getline removes the line feed alone; with CR LF line ends the carriage return would stick to
    // the last token.
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    size_t p = line.find_first_not_of(" \t");
    if (p == std::string::npos || line[p] == '#')
      continue;
    if (!Tokenize(line, tok, quoted) || tok.empty())
      return fail("a name without its closing quote");
    const std::string& key = tok[0];
    if (!header)
    {
      int version = 0;
      if (key != kHeader || tok.size() != 2 || !Integer(tok[1], version) || version != 1)
        return fail("not a profile catalogue");
      header = true;
      continue;
    }
    if (section)
    {
      SectionData& d = section->data;
      if (key == "end" && tok.size() == 1)
      {
        // Checked at the end because the statements of a section may come in any order and some
        // may be absent.
        if (!IsValidSectionData(d))
          return fail("the section \"" + section->name + "\" is not valid");
        section = nullptr;
      }
      else if (key == "type" && tok.size() == 2)
      {
        if (!Integer(tok[1], d.type))
          return fail("a type that is not a number");
      }
      else if (key == "shape")
      {
        if (!readShape(1, d))
          return fail("a shape that cannot be read");
      }
      else if (key == "block2" && tok.size() == 17)
      {
        for (int i = 0; i < 16; ++i)
          if (!Number(tok[1 + i], d.block2.v[i]))
            return fail("a parameter that is not a number");
      }
      else if (key == "offset" && tok.size() == 3)
      {
        if (!Number(tok[1], d.offsetY) || !Number(tok[2], d.offsetZ))
          return fail("an offset that is not a number");
      }
      else if (key == "line" && tok.size() >= 6)
      {
        SectionLine l;
        if (!Number(tok[1], l.line.y1) || !Number(tok[2], l.line.z1) || !Number(tok[3], l.line.y2) ||
            !Number(tok[4], l.line.z2) || !Number(tok[5], l.line.t))
          return fail("a wall line that cannot be read");
        // The five numbers fill tokens 1 to 5, so options start at 6. A group takes 2 tokens and
        // radii take 5, in either order; an incomplete option refuses the line.
        size_t i = 6;
        while (i < tok.size())
        {
          if (tok[i] == "group" && i + 1 < tok.size() && Integer(tok[i + 1], l.group))
            i += 2;
          else if (tok[i] == "radii" && i + 4 < tok.size() && Number(tok[i + 1], l.param.r[0]) &&
                   Number(tok[i + 2], l.param.r[1]) && Number(tok[i + 3], l.param.r[2]) &&
                   Number(tok[i + 4], l.param.r[3]))
            i += 5;
          else
            return fail("a wall line that cannot be read");
        }
        d.lines.push_back(l);
      }
      else
        return fail("\"" + key + "\" inside a section");
      continue;
    }
    if (key == "folder" && tok.size() == 2 && quoted[1])
    {
      std::vector<std::string> parts = SplitCataloguePath(tok[1]);
      std::string full;
      // Paths start from the root, not from the folder selected before. Missing folders are made
      // on the way, and an existing one is reused even if its case differs. A lone backslash has
      // no parts and selects the root.
      folder = &root;
      for (const std::string& part : parts)
      {
        if (!ValidName(part))
          return fail("a folder name that is not valid");
        full += "\\" + part;
        if (full.size() >= ZANVO_MAX_PATH)
          return fail("a folder path too long");
        CatalogueNode* next = FindMember(folder, part, true);
        if (!next)
        {
          auto n = std::make_unique<CatalogueNode>();
          n->name = part;
          next = n.get();
          folder->members.push_back(std::move(n));
        }
        folder = next;
      }
      currentFolder = full;
    }
    else if ((key == "profile" || key == "section") && tok.size() >= 2 && quoted[1])
    {
      // The folder path, one backslash and the name must leave room for a terminating zero in a
      // buffer of ZANVO_MAX_PATH characters.
      if (!ValidName(tok[1]) || currentFolder.size() + 1 + tok[1].size() >= ZANVO_MAX_PATH)
        return fail("a profile name that is not valid");
      auto n = std::make_unique<CatalogueNode>();
      n->folder = false;
      n->name = tok[1];
      if (key == "profile")
      {
        if (!readShape(2, n->data))
          return fail("the profile \"" + tok[1] + "\" cannot be read");
      }
      else if (tok.size() != 2)
        return fail("a section line that cannot be read");
      else
        section = n.get();
      // Ownership moves, but the node stays where it is on the heap, so section remains valid even
      // when the vector grows.
      folder->members.push_back(std::move(n));
    }
    else
      return fail("\"" + key + "\" is not a statement");
  }
  if (!header)
  {
    lineNo = 0;
    return fail("not a profile catalogue");
  }
  if (section)
    return fail("the section \"" + section->name + "\" has no end");
  m_root = std::move(root);
  m_path = path;
  // The pointer may lead into the tree just replaced. Next then reports the end until First is
  // called again.
  m_walkFolder = nullptr;
  return true;
}

bool Catalogue::Save(const std::string& path) const
{
  std::ostringstream out;
  out << "# Profile catalogue of the cross-section library\n" << kHeader << " 1\n";
  std::string current;
  WriteFolder(out, m_root, "", current);
  return OstrelSaveFile(path, out.str(), "Zanvo");
}

CatalogueNode* Catalogue::FindFolder(const std::string& path)
{
  CatalogueNode* f = &m_root;
  for (const std::string& part : SplitCataloguePath(path))
  {
    f = FindMember(f, part, true);
    if (!f)
      return nullptr;
  }
  return f;
}

// The folder part is resolved first; a sub-folder with the wanted name is not taken for a project.
CatalogueNode* Catalogue::FindProject(const std::string& path)
{
  std::vector<std::string> parts = SplitCataloguePath(path);
  if (parts.empty())
    return nullptr;
  const std::string name = parts.back();
  parts.pop_back();
  CatalogueNode* f = FindFolder(JoinPath(parts));
  return f ? FindMember(f, name, false) : nullptr;
}

CatalogueNode* Catalogue::MakeFolder(const std::string& path)
{
  CatalogueNode* f = &m_root;
  std::string full;
  for (const std::string& part : SplitCataloguePath(path))
  {
    full += "\\" + part;
    if (!ValidName(part) || full.size() >= ZANVO_MAX_PATH)
      return nullptr;
    CatalogueNode* next = FindMember(f, part, true);
    if (!next)
    {
      auto n = std::make_unique<CatalogueNode>();
      n->name = part;
      next = n.get();
      f->members.push_back(std::move(n));
    }
    f = next;
  }
  return f;
}

bool Catalogue::AddProject(const std::string& path, const SectionData& data)
{
  std::vector<std::string> parts = SplitCataloguePath(path);
  // FindProject falls back to a comparison without case, so "heb 200" is refused beside "HEB 200".
  // A folder of that name is no obstacle.
  if (parts.empty() || path.size() >= ZANVO_MAX_PATH || !ValidName(parts.back()) || FindProject(path))
    return false;
  const std::string name = parts.back();
  parts.pop_back();
  CatalogueNode* f = MakeFolder(JoinPath(parts));
  if (!f)
    return false;
  auto n = std::make_unique<CatalogueNode>();
  n->folder = false;
  n->name = name;
  n->data = data;
  f->members.push_back(std::move(n));
  return true;
}

bool Catalogue::SetProject(const std::string& path, const SectionData& data)
{
  CatalogueNode* p = FindProject(path);
  if (!p)
    return false;
  p->data = data;
  return true;
}

bool Catalogue::DeleteProject(const std::string& path)
{
  std::vector<std::string> parts = SplitCataloguePath(path);
  if (parts.empty())
    return false;
  const std::string name = parts.back();
  parts.pop_back();
  CatalogueNode* f = FindFolder(JoinPath(parts));
  if (!f)
    return false;
  for (size_t i = 0; i < f->members.size(); ++i)
  {
    if (!f->members[i]->folder && SameName(f->members[i]->name, name))
    {
      // m_walkIndex is the member to hand out next. With index 2, erasing member 0 moves that
      // member to 1, so the index follows; otherwise Next would skip one. Erasing member 2 itself
      // needs no change, since its successor slides into its place.
      if (m_walkFolder == f && m_walkIndex > i)
        --m_walkIndex;
      f->members.erase(f->members.begin() + static_cast<long>(i));
      return true;
    }
  }
  return false;
}

// Projects lying directly in a folder are found before those in its sub-folders, even when a
// sub-folder stands first. The result is built from stored names, so it has their spelling, not
// the one asked for.
std::string Catalogue::FindFirst(const std::string& name) const
{
  std::deque<std::pair<const CatalogueNode*, std::string>> queue{{&m_root, ""}};
  while (!queue.empty())
  {
    // A copy, not a reference: pop_front destroys the front element while f and path are still
    // needed.
    const auto [f, path] = queue.front();
    queue.pop_front();
    for (const auto& m : f->members)
    {
      if (m->folder)
        queue.push_back({m.get(), path + "\\" + m->name});
      else if (SameName(m->name, name))
        return path + "\\" + m->name;
    }
  }
  return std::string();
}

// Returns what Next returns: 1 for a folder, 0 for a project, -1 at the end. A missing folder
// leaves the pointer null and so looks like an empty one.
int Catalogue::First(const std::string& folder, std::string& name)
{
  m_walkFolder = FindFolder(folder);
  m_walkIndex = 0;
  return Next(name);
}

int Catalogue::Next(std::string& name)
{
  if (!m_walkFolder || m_walkIndex >= m_walkFolder->members.size())
  {
    m_walkFolder = nullptr;
    return -1;
  }
  const CatalogueNode& m = *m_walkFolder->members[m_walkIndex++];
  name = m.name;
  return m.folder ? 1 : 0;
}

} // namespace zanvo
