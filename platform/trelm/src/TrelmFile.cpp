// The document store's file form: XML through pugixml, read whole or not at all, written to a
// temporary file beside the target and renamed over it.
//
// Attributes are written as plain XML attributes in their order, so texts stay readable and a
// reader of the file head finds the root's first attributes at the start. An element with
// attributes of other kinds than text carries one more attribute, "trelm.kinds", after them:
// one letter per attribute in order (s text, i int, l 64-bit int, d double, b binary as hex).
#include "TrelmStore.h"

#include <file_save.h>
#include <winapi_layer.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr const char* kKindsAttr = "trelm.kinds";
constexpr std::size_t kMaxIndentDepth = 100;
// Larger files are no documents of this system; reading one whole would only exhaust memory.
constexpr off_t kMaxFileBytes = off_t(1) << 30;

std::string Reason(int error)
{
  return std::strerror(error);
}

char KindLetter(TrelmType type)
{
  switch (type)
  {
  case TrelmType::String:
    return 's';
  case TrelmType::Int:
    return 'i';
  case TrelmType::Int64:
    return 'l';
  case TrelmType::Double:
    return 'd';
  case TrelmType::Binary:
    return 'b';
  }
  return 's';
}

// Where in the tree a fault lies, for the message log: "root/input/steu".
std::string ElementPath(pugi::xml_node node)
{
  std::string path;
  for (; node && node.type() == pugi::node_element; node = node.parent())
    path = path.empty() ? std::string(node.name()) : std::string(node.name()) + "/" + path;
  return path;
}

// The name that two attributes share, or null.
const std::string* DuplicateName(const std::vector<TrelmAttr>& attrs)
{
  if (attrs.size() < 2)
    return nullptr;
  // Names compared in full only where their hashes meet.
  std::vector<std::pair<std::uint32_t, std::size_t>> hashes;
  hashes.reserve(attrs.size());
  for (std::size_t i = 0; i < attrs.size(); ++i)
    hashes.emplace_back(attrs[i].hash, i);
  std::sort(hashes.begin(), hashes.end());
  for (std::size_t i = 0; i + 1 < hashes.size(); ++i)
    for (std::size_t j = i + 1; j < hashes.size() && hashes[j].first == hashes[i].first; ++j)
      if (attrs[hashes[i].second].name == attrs[hashes[j].second].name)
        return &attrs[hashes[i].second].name;
  return nullptr;
}

// Reads the attributes of one XML element into the model element; an empty result is success,
// otherwise the text says what is wrong.
//
// A hand-edited document may carry attributes that its kinds do not cover (one added, one taken
// away): such an element is read all the same and counted in uncovered. Its kinds then no longer
// say which letter belongs to which attribute, and a letter taken for the wrong one could turn a
// number into bytes; so each of its attributes is read as text. The store's readers turn texts
// into numbers where asked, and the next save writes matching kinds.
std::string ReadAttributes(pugi::xml_node node, TrelmElement* element, int& uncovered)
{
  // The store writes the kinds last; elsewhere they are found all the same.
  pugi::xml_attribute kindsAttr = node.last_attribute();
  if (kindsAttr && std::strcmp(kindsAttr.name(), kKindsAttr) != 0)
    kindsAttr = node.attribute(kKindsAttr);
  const std::string_view kinds = kindsAttr ? kindsAttr.value() : "";
  std::size_t count = 0;
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
  {
    if (a == kindsAttr)
      continue;
    // The name is the store's own: a second one is no attribute of the element, and neither kinds
    // can be trusted to say which letter belongs to which attribute.
    if (std::strcmp(a.name(), kKindsAttr) == 0)
      return "element " + ElementPath(node) + " has the attribute \"" + kKindsAttr + "\" twice";
    ++count;
  }
  const bool covered = !kindsAttr || kinds.size() == count;
  if (!covered)
    ++uncovered;
  const bool typed = kindsAttr && covered;

  element->attrs.resize(count);
  std::size_t index = 0;
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
  {
    if (a == kindsAttr)
      continue;
    TrelmAttr& attr = element->attrs[index];
    attr.SetName(a.name());
    const std::string_view text = a.value();
    const char kind = typed ? kinds[index] : 's';
    ++index;
    bool ok = true;
    switch (kind)
    {
    case 's':
      attr.type = TrelmType::String;
      attr.bytes.assign(text);
      break;
    case 'i':
    {
      std::int64_t value = 0;
      attr.type = TrelmType::Int;
      ok = TrelmParseInt64(text, value) && value >= INT32_MIN && value <= INT32_MAX;
      attr.num.i = static_cast<std::int32_t>(value);
      break;
    }
    case 'l':
      attr.type = TrelmType::Int64;
      ok = TrelmParseInt64(text, attr.num.l);
      break;
    case 'd':
      attr.type = TrelmType::Double;
      ok = TrelmParseDouble(text, attr.num.d);
      break;
    case 'b':
      attr.type = TrelmType::Binary;
      ok = TrelmFromHex(text, attr.bytes);
      break;
    default:
      return "element " + ElementPath(node) + " names an unknown attribute kind '" + std::string(1, kind) + "'";
    }
    // A number that is none ("2a" for a code) is kept as the text it is, so that the reader that
    // asks for the number can name it; bytes that are none refuse the document.
    if (!ok && kind == 'b')
      return "attribute \"" + attr.name + "\" of element " + ElementPath(node) + " holds no valid value of its kind";
    if (!ok)
    {
      attr.type = TrelmType::String;
      attr.bytes.assign(text);
      attr.notNumber = kind;
    }
  }
  if (const std::string* twice = DuplicateName(element->attrs))
    return "element " + ElementPath(node) + " has the attribute \"" + *twice + "\" twice";
  return std::string();
}

struct FileWriter : pugi::xml_writer
{
  explicit FileWriter(TrelmAtomicFile& target) : file(target) {}
  void write(const void* bytes, std::size_t size) override { file.Write(bytes, size); }
  TrelmAtomicFile& file;
};

void WriteAttributes(const TrelmElement* element, pugi::xml_node node)
{
  bool typed = false;
  for (const TrelmAttr& attr : element->attrs)
  {
    pugi::xml_attribute a = node.append_attribute(attr.name.c_str());
    switch (attr.type)
    {
    case TrelmType::String:
      a.set_value(attr.bytes.c_str());
      typed = typed || attr.notNumber != 0;
      break;
    default:
      a.set_value(TrelmReadText(attr).c_str());
      typed = true;
      break;
    }
  }
  if (!typed)
    return;
  std::string kinds;
  kinds.reserve(element->attrs.size());
  for (const TrelmAttr& attr : element->attrs)
    kinds += attr.notNumber != 0 ? attr.notNumber : KindLetter(attr.type);
  node.append_attribute(kKindsAttr).set_value(kinds.c_str());
}

}   // namespace

void TrelmLog(const std::string& text)
{
  WriteMessageLog("Trelm", text.c_str());
}

bool TrelmReadFile(const std::string& path, std::string& bytes)
{
  // Opened without blocking, so that a named pipe cannot hold the caller before it is refused.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
  {
    TrelmLog("cannot open \"" + path + "\": " + Reason(errno));
    return false;
  }
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
  {
    ::close(fd);
    TrelmLog("\"" + path + "\" is not a file");
    return false;
  }
  if (st.st_size > kMaxFileBytes)
  {
    ::close(fd);
    TrelmLog("\"" + path + "\" is too large for a document (" + std::to_string(st.st_size) + " bytes)");
    return false;
  }
  bytes.clear();
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;)
  {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
    {
      const int error = errno;
      ::close(fd);
      TrelmLog("cannot read \"" + path + "\": " + Reason(error));
      return false;
    }
    if (n == 0)
      break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > static_cast<std::size_t>(kMaxFileBytes))   // grown while being read
    {
      ::close(fd);
      TrelmLog("\"" + path + "\" is too large for a document");
      return false;
    }
  }
  ::close(fd);
  return true;
}

TrelmAtomicFile::TrelmAtomicFile() = default;
TrelmAtomicFile::~TrelmAtomicFile() = default;   // an uncommitted save drops its temporary file

bool TrelmAtomicFile::Open(const std::string& path)
{
  if (path.empty())
  {
    TrelmLog("cannot write a file without a name");
    return false;
  }
  m_save = std::make_unique<OstrelFileSave>(path, "Trelm");
  return m_save->Open();
}

void TrelmAtomicFile::Write(const void* data, std::size_t size)
{
  if (m_save)
    m_save->Write(data, size);
}

bool TrelmAtomicFile::Commit()
{
  return m_save && m_save->Commit();
}

bool TrelmWriteFileAtomic(const std::string& path, std::string_view bytes)
{
  TrelmAtomicFile file;
  if (!file.Open(path))
    return false;
  file.Write(bytes.data(), bytes.size());
  return file.Commit();
}

TrelmDocument* TrelmLoadDocument(const std::string& path)
{
  std::string bytes;
  if (!TrelmReadFile(path, bytes))
    return nullptr;
  const auto refuse = [&](const std::string& why) -> TrelmDocument* {
    TrelmLog("document \"" + path + "\" not opened: " + why);
    return nullptr;
  };
  if (bytes.find_first_not_of(" \t\r\n") == std::string::npos)
    return refuse("the file is empty");

  pugi::xml_document xml;
  const pugi::xml_parse_result parsed = xml.load_buffer_inplace(
      bytes.data(), bytes.size(), pugi::parse_escapes | pugi::parse_eol, pugi::encoding_auto);
  if (!parsed)
    return refuse(std::string("not a readable XML document (") + parsed.description() + " at byte " +
                  std::to_string(parsed.offset) + ")");

  pugi::xml_node top;
  for (pugi::xml_node node = xml.first_child(); node; node = node.next_sibling())
  {
    if (node.type() != pugi::node_element)
      continue;
    if (top)
      return refuse("the file holds more than one root element");
    top = node;
  }
  if (!top)
    return refuse("the file holds no root element");

  TrelmDocument* doc = TrelmNewDocument(top.name());
  if (!doc)
    return refuse("the store holds too many objects");
  doc->path = path;
  const auto fail = [&](const std::string& why) {
    TrelmFreeDocument(doc);
    return refuse(why);
  };

  // Walks the XML tree without recursion; 'element' follows 'node' in the model.
  pugi::xml_node node = top;
  TrelmElement* element = doc->root;
  int depth = 0;   // of 'node' below the root
  const std::string tooDeep = "its elements nest deeper than " + std::to_string(TRELM_MAX_DEPTH) + " levels";
  int uncovered = 0;
  std::string firstUncovered;
  const auto done = [&] {
    // one line for the document, however many of its elements were edited by hand
    if (uncovered > 0)
      TrelmLog("document \"" + path + "\": " + std::to_string(uncovered) + " element(s) with attributes that " +
               "their kinds do not cover, the first " + firstUncovered + "; those are read as text");
    return doc;
  };
  // A repeat of an element that must stand once is counted and passed over, not read: a file of
  // thousands of copies costs no more than the one that is read.
  const std::vector<std::string> singles = TrelmSingleElements();
  std::size_t singleDepth = 0;
  for (const std::string& single : singles)
    singleDepth = std::max<std::size_t>(singleDepth, std::count(single.begin(), single.end(), '/') + 1);
  const auto passOver = [&](pugi::xml_node next, const TrelmElement* parent, int nextDepth) {
    if (static_cast<std::size_t>(nextDepth) > singleDepth || !parent->firstChild)
      return false;
    std::string path = next.name();
    for (const TrelmElement* up = parent; up && up != doc->root; up = up->parent)
      path = up->name + "/" + path;
    if (std::find(singles.begin(), singles.end(), path) == singles.end())
      return false;
    bool bThere = false;
    for (const TrelmElement* c = parent->firstChild; c && !bThere; c = c->next)
      bThere = c->name == next.name();
    if (!bThere)
      return false;
    if (doc->repeated.empty() || doc->repeated == path)
    {
      doc->repeated = path;
      doc->repeatedCount = doc->repeatedCount == 0 ? 2 : doc->repeatedCount + 1;
    }
    return true;
  };
  const auto nextElement = [](pugi::xml_node n) {
    while (n && n.type() != pugi::node_element)
      n = n.next_sibling();
    return n;
  };
  for (;;)
  {
    const int before = uncovered;
    const std::string problem = ReadAttributes(node, element, uncovered);
    if (!problem.empty())
      return fail(problem);
    if (before == 0 && uncovered == 1)
      firstUncovered = ElementPath(node);

    pugi::xml_node child = nextElement(node.first_child());
    if (child)
    {
      if (++depth > TRELM_MAX_DEPTH)
        return fail(tooDeep + " (at " + ElementPath(node).substr(0, 200) + "…)");
      TrelmElement* added = TrelmNewElement(doc, child.name());
      if (!added)
        return fail("the store holds too many objects");
      TrelmAppendChild(element, added);
      node = child;
      element = added;
      continue;
    }
    for (;;)
    {
      if (node == top)
        return done();
      pugi::xml_node sibling = nextElement(node.next_sibling());
      while (sibling && passOver(sibling, element->parent, depth))
        sibling = nextElement(sibling.next_sibling());
      if (sibling)
      {
        TrelmElement* added = TrelmNewElement(doc, sibling.name());
        if (!added)
          return fail("the store holds too many objects");
        TrelmAppendChild(element->parent, added);
        node = sibling;
        element = added;
        break;
      }
      node = node.parent();
      element = element->parent;
      --depth;
    }
  }
}

bool TrelmSaveDocument(const TrelmDocument& doc, const std::string& path)
{
  pugi::xml_document xml;
  pugi::xml_node declaration = xml.append_child(pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");

  const TrelmElement* element = doc.root;
  pugi::xml_node node = xml.append_child(element->name.c_str());
  WriteAttributes(element, node);
  std::size_t depth = 0;
  std::size_t maxDepth = 0;
  for (;;)
  {
    if (element->firstChild)
    {
      element = element->firstChild;
      node = node.append_child(element->name.c_str());
      WriteAttributes(element, node);
      maxDepth = std::max(maxDepth, ++depth);
      continue;
    }
    while (element != doc.root && !element->next)
    {
      element = element->parent;
      node = node.parent();
      --depth;
    }
    if (element == doc.root)
      break;
    element = element->next;
    node = node.parent().append_child(element->name.c_str());
    WriteAttributes(element, node);
  }

  // The entry points keep every tree within the depth; a deeper one would not open again.
  if (maxDepth > TRELM_MAX_DEPTH)
  {
    TrelmLog("document not saved to \"" + path + "\": its elements nest deeper than " +
             std::to_string(TRELM_MAX_DEPTH) + " levels");
    return false;
  }
  // One element a line, indented by its depth; a very deep tree is written without indents,
  // which would grow with the square of its depth.
  const unsigned format = maxDepth <= kMaxIndentDepth ? pugi::format_indent : pugi::format_raw;
  TrelmAtomicFile file;
  if (!file.Open(path))
    return false;
  FileWriter writer(file);
  xml.save(writer, "\t", format, pugi::encoding_utf8);
  return file.Commit();
}
