// The C entry points of the document store: handles in, handles, values and texts out.
#include "trelm.h"

#include "TrelmStore.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace
{
// The store's own attribute, in which a saved element lists the kinds of its other attributes.
// Callers may not create one of this name: an untyped element would be read back with their text
// taken for its kinds, and a typed one would carry the name twice, which refuses the whole
// document on loading.
constexpr std::string_view kKindsAttr = "trelm.kinds";

TrelmDocument* Doc(TRELM_HANDLE handle)
{
  return TrelmHandles().GetDocument(handle);
}

TrelmElement* Elem(TRELM_HANDLE handle)
{
  return TrelmHandles().GetElement(handle);
}

// Resolves an attribute without marking it as read; ReadAttrOf is the variant for values. The
// pointer leads into the element's attribute vector, so adding or removing an attribute of that
// element makes it stale.
TrelmAttr* AttrOf(TRELM_HANDLE handle)
{
  std::uint32_t index = 0;
  TrelmElement* element = TrelmHandles().GetAttribute(handle, index);
  return element ? &element->attrs[index] : nullptr;
}

// The attribute whose value is read through its handle.
TrelmAttr* ReadAttrOf(TRELM_HANDLE handle)
{
  std::uint32_t index = 0;
  TrelmElement* element = TrelmHandles().GetAttribute(handle, index);
  if (!element)
    return nullptr;
  TrelmNoteRead(element, &element->attrs[index]);
  return &element->attrs[index];
}

// Returned texts live in a small ring per thread: valid until the next few calls. The ring is
// never freed, so that calls from destructors at the end of the process still find it.
const char* Out(std::string_view text)
{
  thread_local std::array<std::string, 8>* ring = nullptr;
  thread_local unsigned next = 0;
  if (!ring)
    ring = new std::array<std::string, 8>;
  // Call n of a thread writes slot n % 8, so a text survives seven further calls and the eighth
  // overwrites it: calls 0 and 8 share slot 0. The text is copied, so callers may pass a temporary
  // string.
  std::string& slot = (*ring)[next++ % ring->size()];
  slot.assign(text);
  return slot.c_str();
}

// The attribute to read; asking for it counts as reading it and its element.
TrelmAttr* FindAttr(TrelmElement* e, const char* name)
{
  if (!e || !name)
    return nullptr;
  TrelmAttr* attr = e->FindAttr(name);
  // The note is made even when nothing was found; attr is then null and only the element is named.
  TrelmNoteRead(e, attr);
  return attr;
}

TrelmAttr* FindAttr(TRELM_HANDLE element, const char* name)
{
  return FindAttr(Elem(element), name);
}

// Whether a child of the element stays within the store's depth; logs the refusal.
bool MayNest(const TrelmElement* parent, int levels, const char* operation)
{
  // 'levels' is the height of what is to be added: 1 for a single child, the height of the source
  // for a cloned tree. The check comes before anything is created, because neither
  // TrelmSaveDocument nor TrelmLoadDocument accepts a deeper tree.
  if (TrelmDepthOf(parent) + levels <= TRELM_MAX_DEPTH)
    return true;
  TrelmLog(std::string(operation) + ": elements would nest deeper than " + std::to_string(TRELM_MAX_DEPTH) +
           " levels");
  return false;
}

bool IsAttrName(std::string_view name)
{
  return name != kKindsAttr && TrelmIsValidName(name);
}

// The attribute to write: the existing one, or a new last one.
TrelmAttr* AttrToSet(TrelmElement* e, const char* name, const char* operation)
{
  if (!e || !name)
    return nullptr;
  if (TrelmAttr* attr = e->FindAttr(name))
  {
    TrelmNoteWritten(e, attr);
    // notNumber keeps the kind letter of a text that failed to parse as a number on loading. A new
    // value must drop it: otherwise a "2a" loaded as kind 'i' and then set to "abc" would still be
    // saved under 'i' instead of 's'.
    attr->notNumber = 0;
    return attr;
  }
  // The name is checked only when an attribute has to be created; one that is already there is
  // overwritten under the name it has.
  if (!IsAttrName(name))
  {
    TrelmLog(std::string(operation) + ": \"" + name + "\" is not a valid attribute name");
    return nullptr;
  }
  // Growing the vector may move its attributes, so pointers to other attributes of this element
  // must not be kept across a call that sets a value.
  TrelmAttr& attr = e->attrs.emplace_back();
  attr.SetName(name);
  TrelmNoteWritten(e);
  return &attr;
}

int SetString(TrelmElement* e, const char* name, const char* value)
{
  TrelmAttr* attr = AttrToSet(e, name, "TRELM_SetString");
  if (!attr)
    return 0;
  attr->type = TrelmType::String;
  // A null value is stored as an empty text; it does not remove the attribute.
  attr->bytes.assign(value ? value : "");
  return 1;
}

int SetInt(TrelmElement* e, const char* name, int value)
{
  TrelmAttr* attr = AttrToSet(e, name, "TRELM_SetInt");
  if (!attr)
    return 0;
  attr->type = TrelmType::Int;
  attr->num.i = value;
  // The type decides whether num or bytes holds the value. Emptying bytes releases a former text
  // or binary value that the number replaces.
  attr->bytes.clear();
  return 1;
}

int SetDouble(TrelmElement* e, const char* name, double value)
{
  TrelmAttr* attr = AttrToSet(e, name, "TRELM_SetDouble");
  if (!attr)
    return 0;
  attr->type = TrelmType::Double;
  attr->num.d = TrelmCanonicalDouble(value);
  attr->bytes.clear();
  return 1;
}

// Copies at most bufferSize bytes and returns how many: a value of 10 bytes gives a buffer of 4
// its first 4 and returns 4. A shortened copy is no error, so callers who need it whole compare
// with BinLength. An empty value returns 0, just as a missing attribute or one of another type
// does.
int CopyBytes(const TrelmAttr* attr, void* buffer, long long bufferSize)
{
  if (!attr || attr->type != TrelmType::Binary || !buffer || bufferSize <= 0)
    return 0;
  const std::size_t count = std::min<std::size_t>(attr->bytes.size(), static_cast<std::size_t>(bufferSize));
  std::memcpy(buffer, attr->bytes.data(), count);
  return static_cast<int>(count);
}

int BinLength(const TrelmAttr* attr)
{
  return attr && attr->type == TrelmType::Binary ? static_cast<int>(attr->bytes.size()) : 0;
}

// The search includes 'from' itself: a first search passes the parent's firstChild, a continued
// one the next sibling of the last hit. A null 'from' simply finds nothing.
TrelmElement* NextWithName(TrelmElement* from, const char* name)
{
  if (!name)
    return nullptr;
  const std::string_view wanted(name);
  for (TrelmElement* c = from; c; c = c->next)
    if (c->name == wanted)
      return c;
  return nullptr;
}

// An element found by name (or by an attribute's value) counts as read.
TrelmElement* Found(TrelmElement* element, const char* attrName = nullptr)
{
  // Siblings passed over during the search are not noted, so entries that nobody asked for can
  // still be told apart afterwards.
  if (element)
    TrelmNoteRead(element, attrName ? element->FindAttr(attrName) : nullptr);
  return element;
}

// Compares texts, not values: a number is turned into its text first, so "05" does not match a
// number whose text is "5". Binary attributes match nothing.
bool AttrEquals(TrelmElement* e, const char* attrName, const char* value)
{
  const TrelmAttr* attr = e->FindAttr(attrName);
  if (!attr)
    return false;
  if (attr->type == TrelmType::String)
    return attr->bytes == value;
  return attr->type != TrelmType::Binary && TrelmReadText(*attr) == value;
}

TrelmElement* NextWithAttr(TrelmElement* from, const char* attrName, const char* value)
{
  if (!attrName || !value)
    return nullptr;
  for (TrelmElement* c = from; c; c = c->next)
    if (AttrEquals(c, attrName, value))
      return c;
  return nullptr;
}

// Turns "no element" into handle 0, so that the search functions can hand on their result without
// a check of their own.
int HandleOf(const TrelmElement* e)
{
  return e ? e->handle : 0;
}

// Walks a backslash path from the root; with 'create', missing elements are added.
TrelmElement* ElementAtPath(TRELM_HANDLE doc, const char* path, bool create)
{
  TrelmDocument* d = Doc(doc);
  if (!d || !path)
    return nullptr;
  TrelmElement* element = d->root;
  std::string_view rest(path);
  while (!rest.empty())
  {
    // Either slash separates, and empty parts are skipped: "\a//b" yields "", "a", "" and "b" and
    // leads from the root to a and then b. An empty path therefore means the root itself. Among
    // children of the same name the first one is taken.
    const std::size_t cut = rest.find_first_of("\\/");
    const std::string_view part = rest.substr(0, cut);
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    if (part.empty())
      continue;
    TrelmElement* child = element->firstChild;
    while (child && child->name != part)
      child = child->next;
    if (!child && create)
    {
      // Each part is checked when it is reached, so elements already added for earlier parts stay
      // in the document when a later part is refused.
      if (!TrelmIsValidName(part) || !MayNest(element, 1, "path"))
        return nullptr;
      child = TrelmNewElement(d, part);
      if (child)
        TrelmAppendChild(element, child);
    }
    if (!child)
      return nullptr;
    element = child;
  }
  if (create)
    TrelmNoteWritten(element);
  else
    TrelmNoteRead(element);
  return element;
}

// One step of TRELM_CopyUnreadEntries: the unread attributes of 'from' that 'to' lacks, and the
// unread children of a name 'to' has none of; the children that match go on the stack.
int CopyUnreadOf(const TrelmElement* from, TrelmElement* to,
                 std::vector<std::pair<const TrelmElement*, TrelmElement*>>& pending)
{
  int count = 0;
  for (const TrelmAttr& attr : from->attrs)
    if (attr.unread && !to->FindAttr(attr.name))
    {
      to->attrs.push_back(attr);
      // The copied handle belongs to the source's attribute; 0 leaves the new one without a handle
      // until somebody asks for it.
      to->attrs.back().handle = 0;
      ++count;
    }
  // the target's children by name, as they were before anything was copied in
  std::unordered_map<std::string_view, std::vector<TrelmElement*>> targets;
  for (TrelmElement* c = to->firstChild; c; c = c->next)
    targets[c->name].push_back(c);
  std::unordered_map<std::string_view, std::size_t> ordinals;
  std::vector<TrelmElement*> copies;
  for (const TrelmElement* c = from->firstChild; c; c = c->next)
  {
    // Children of one name are paired by position, read or not. With three "row" children in the
    // source and two in the target, the first two pairs go on the stack and the third row is left
    // out, because the target already has rows of its own.
    const std::size_t ordinal = ordinals[c->name]++;
    const auto match = targets.find(c->name);
    if (match != targets.end())
    {
      if (ordinal < match->second.size())
        pending.emplace_back(c, match->second[ordinal]);
    }
    else if (c->unread)
    {
      if (TrelmElement* copy = TrelmCopyTree(c, to->doc))
      {
        copies.push_back(copy);
        // A copied subtree counts as one entry, however many elements and attributes it holds.
        ++count;
      }
    }
  }
  for (TrelmElement* copy : copies)
    TrelmAppendChild(to, copy);
  return count;
}

// Makes a relative path independent of later changes of the working directory, since documents
// keep their path for saving. Only relative paths are normalised: in /data, "a/../b.xml" becomes
// "/data/b.xml", while "/data/a/../b.xml" stays as it is. An empty path stays empty, which
// TRELM_SaveDoc takes as "no file name yet".
std::string AbsolutePath(const std::string& path)
{
  if (path.empty() || path.front() == '/')
    return path;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}
}   // namespace

namespace
{
std::mutex& SinglesMutex()
{
  static std::mutex m;
  return m;
}

// Touch the list only while holding SinglesMutex. Both are created at their first use, so they are
// ready even for a call made during static initialisation elsewhere.
std::vector<std::string>& Singles()
{
  static std::vector<std::string> singles;
  return singles;
}

// A document read without the repeats of an element that must stand once would lose them.
bool MaySave(const TrelmDocument& d, const char* operation)
{
  // The count is 0 or at least 2, as the loader adds the first element together with its first
  // repeat: three copies count 2, then 3. The refusal covers saving under another name too,
  // because the elements passed over are missing from the tree whatever the target.
  if (d.repeatedCount == 0)
    return true;
  TrelmLog(std::string(operation) + ": the element " + d.repeated + " stands " + std::to_string(d.repeatedCount) +
           " times in the file, only the first was read; the document is not saved");
  return false;
}
}   // namespace

std::vector<std::string> TrelmSingleElements()
{
  // Hands out a copy made under the lock, so a load works with one unchanging list even if another
  // thread replaces it meanwhile.
  const std::lock_guard<std::mutex> lock(SinglesMutex());
  return Singles();
}

extern "C" {

// ---------------------------------------------------------------------------------------------
// Documents

TRELM_HANDLE TRELM_CreateDoc(const char* rootNameOrPath)
{
  const std::string text = rootNameOrPath ? rootNameOrPath : "";
  // A slash, backslash or dot makes the text a path. "input" gives a root of that name and no
  // path; "input.xml" gives a root named "root" and the absolute path for a later save. Null or an
  // invalid name also gives "root". No file is read or written here.
  const bool isPath = text.find_first_of("/\\.") != std::string::npos;
  TrelmDocument* doc = TrelmNewDocument(!isPath && TrelmIsValidName(text) ? text : "root");
  if (!doc)
    return 0;
  if (isPath)
    doc->path = AbsolutePath(text);
  return doc->handle;
}

TRELM_HANDLE TRELM_OpenDoc(const char* path)
{
  if (!path || !*path)
  {
    TrelmLog("TRELM_OpenDoc: no file name given");
    return 0;
  }
  TrelmDocument* doc = TrelmLoadDocument(AbsolutePath(path));
  return doc ? doc->handle : 0;
}

// Takes paths separated by semicolons and skips empty ones: "a;;b/c" gives "a" and "b/c". The
// loader compares them with element names joined by "/" below the root, so the root's own name
// must not be included. Each call replaces the whole list, null or "" empties it, and documents
// already loaded are not affected.
void TRELM_SetSingleElements(const char* paths)
{
  std::vector<std::string> list;
  for (std::string_view rest = paths ? paths : ""; !rest.empty();)
  {
    const std::size_t cut = rest.find(';');
    const std::string_view path = rest.substr(0, cut);
    if (!path.empty())
      list.emplace_back(path);
    rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
  }
  const std::lock_guard<std::mutex> lock(SinglesMutex());
  Singles() = std::move(list);
}

// Reports one path only: if several listed elements repeat in a file, the loader counts the one it
// met first. Without a repeat the count is 0. 'count' may be null.
const char* TRELM_GetRepeatedElement(TRELM_HANDLE doc, int* count)
{
  const TrelmDocument* d = Doc(doc);
  if (count)
    *count = d ? d->repeatedCount : 0;
  return Out(d ? std::string_view(d->repeated) : std::string_view());
}

int TRELM_SaveDoc(TRELM_HANDLE doc)
{
  TrelmDocument* d = Doc(doc);
  if (!d || !MaySave(*d, "TRELM_SaveDoc"))
    return 0;
  if (d->path.empty())
  {
    TrelmLog("TRELM_SaveDoc: the document has no file name yet");
    return 0;
  }
  return TrelmSaveDocument(*d, d->path) ? 1 : 0;
}

int TRELM_SaveDocAs(TRELM_HANDLE doc, const char* path)
{
  TrelmDocument* d = Doc(doc);
  if (!d || !path || !MaySave(*d, "TRELM_SaveDocAs"))
    return 0;
  const std::string target = AbsolutePath(path);
  if (!TrelmSaveDocument(*d, target))
    return 0;
  // The document takes the new path only after the file has been written; after a failed attempt
  // TRELM_SaveDoc still goes to the former file.
  d->path = target;
  return 1;
}

int TRELM_CloseDoc(TRELM_HANDLE doc)
{
  TrelmDocument* d = Doc(doc);
  if (!d)
    return 0;
  TrelmFreeDocument(d);
  return 1;
}

const char* TRELM_GetCompleteFileName(TRELM_HANDLE doc)
{
  TrelmDocument* d = Doc(doc);
  return Out(d ? d->path : std::string());
}

TRELM_HANDLE TRELM_GetRootElement(TRELM_HANDLE doc)
{
  TrelmDocument* d = Doc(doc);
  return d ? HandleOf(d->root) : 0;
}

TRELM_HANDLE TRELM_GetDocument(TRELM_HANDLE element)
{
  TrelmElement* e = Elem(element);
  return e ? e->doc->handle : 0;
}

// ---------------------------------------------------------------------------------------------
// Elements

TRELM_HANDLE TRELM_AddChildElement(TRELM_HANDLE parent, const char* name)
{
  TrelmElement* p = Elem(parent);
  if (!p || !name)
    return 0;
  if (!TrelmIsValidName(name))
  {
    TrelmLog(std::string("TRELM_AddChildElement: \"") + name + "\" is not a valid element name");
    return 0;
  }
  if (!MayNest(p, 1, "TRELM_AddChildElement"))
    return 0;
  // A sibling of the same name is no obstacle: each call adds another element, whereas the setters
  // by path reuse the first one they find.
  TrelmElement* child = TrelmNewElement(p->doc, name);
  if (!child)
    return 0;
  TrelmAppendChild(p, child);
  TrelmNoteWritten(p);
  return child->handle;
}

TRELM_HANDLE TRELM_FindFirstChild(TRELM_HANDLE parent, const char* name)
{
  TrelmElement* p = Elem(parent);
  return p ? HandleOf(Found(NextWithName(p->firstChild, name))) : 0;
}

// The search goes on behind 'element', whose own name does not matter. Whoever deletes hits has to
// fetch the next one first, as TRELM_DeleteAllElements does.
TRELM_HANDLE TRELM_FindNextChild(TRELM_HANDLE element, const char* name)
{
  TrelmElement* e = Elem(element);
  return e ? HandleOf(Found(NextWithName(e->next, name))) : 0;
}

TRELM_HANDLE TRELM_FindFirstChildWithAttr(TRELM_HANDLE parent, const char* attrName, const char* value)
{
  TrelmElement* p = Elem(parent);
  return p ? HandleOf(Found(NextWithAttr(p->firstChild, attrName, value), attrName)) : 0;
}

TRELM_HANDLE TRELM_FindNextChildWithAttr(TRELM_HANDLE element, const char* attrName, const char* value)
{
  TrelmElement* e = Elem(element);
  return e ? HandleOf(Found(NextWithAttr(e->next, attrName, value), attrName)) : 0;
}

// Stepping through the tree by position does not count as reading, unlike finding an element by
// name, so a caller can walk a document and look at its unread marks without changing them.
TRELM_HANDLE TRELM_GetFirstChild(TRELM_HANDLE parent)
{
  TrelmElement* p = Elem(parent);
  return p ? HandleOf(p->firstChild) : 0;
}

TRELM_HANDLE TRELM_GetNextChild(TRELM_HANDLE element)
{
  TrelmElement* e = Elem(element);
  return e ? HandleOf(e->next) : 0;
}

TRELM_HANDLE TRELM_GetParentElement(TRELM_HANDLE element)
{
  TrelmElement* e = Elem(element);
  return e ? HandleOf(e->parent) : 0;
}

const char* TRELM_GetElementName(TRELM_HANDLE element)
{
  TrelmElement* e = Elem(element);
  return Out(e ? std::string_view(e->name) : std::string_view());
}

int TRELM_DoesElementExist(TRELM_HANDLE element)
{
  return Elem(element) ? 1 : 0;
}

int TRELM_DeleteElement(TRELM_HANDLE element)
{
  TrelmElement* e = Elem(element);
  // The root has no parent and cannot be deleted; it lasts as long as its document.
  if (!e || !e->parent)
    return 0;
  TrelmFreeElementTree(e);
  return 1;
}

int TRELM_DeleteAllElements(TRELM_HANDLE parent, const char* name)
{
  TrelmElement* p = Elem(parent);
  if (!p || !name)
    return 0;
  int count = 0;
  for (TrelmElement* c = NextWithName(p->firstChild, name); c;)
  {
    // The next hit is looked up before the current element is freed, because its sibling link goes
    // with it.
    TrelmElement* next = NextWithName(c->next, name);
    TrelmFreeElementTree(c);
    ++count;
    c = next;
  }
  return count;
}

// Merges the contents of the source into the target; the source's own name is not carried over.
// Attributes of the same name are replaced, others appended: a=1, b=2 cloned onto a=9, c=3 gives
// a=1, c=3, b=2. Children are added behind the existing ones, even where names repeat.
int TRELM_CloneElementTree(TRELM_HANDLE source, TRELM_HANDLE target)
{
  TrelmElement* from = Elem(source);
  TrelmElement* to = Elem(target);
  if (!from || !to)
    return 0;
  // the source's children land below the target
  if (!MayNest(to, TrelmHeightOf(from), "TRELM_CloneElementTree"))
    return 0;
  // copying a tracked subtree reads all of it
  if (from->doc && from->doc->trackingReads)
  {
    TrelmMarkTreeUnread(from, false);
    TrelmNoteRead(from);
  }
  TrelmNoteWritten(to);
  // A full copy first, so that a target inside the source does not see its own copy.
  TrelmElement* copy = TrelmCopyTree(from, to->doc);
  // Up to this point none of the target's attributes or children has been changed, so a failed
  // copy leaves its contents as they were.
  if (!copy)
    return 0;
  for (TrelmAttr& attr : copy->attrs)
  {
    if (TrelmAttr* existing = to->FindAttr(attr.name))
    {
      // The move would overwrite the handle as well. It is put back so that a handle the caller
      // already holds for this attribute goes on naming it, now with the new value.
      const int handle = existing->handle;
      *existing = std::move(attr);
      existing->handle = handle;
    }
    else
    {
      to->attrs.push_back(std::move(attr));
    }
  }
  copy->attrs.clear();
  while (TrelmElement* child = copy->firstChild)
  {
    // The child is taken off the copy's list before TrelmAppendChild links it into the target,
    // since its next pointer is lost by then.
    copy->firstChild = child->next;
    TrelmAppendChild(to, child);
  }
  // With its attributes and both child links emptied, the copy is a bare shell, and freeing it
  // does not reach the children that now belong to the target.
  copy->lastChild = nullptr;
  TrelmFreeElementTree(copy);
  return 1;
}

const char* TRELM_MakeValidElementName(const char* text)
{
  return Out(TrelmMakeValidName(text ? text : ""));
}

// ---------------------------------------------------------------------------------------------
// Paths

TRELM_HANDLE TRELM_GetHandleByPath(TRELM_HANDLE doc, const char* path)
{
  return HandleOf(ElementAtPath(doc, path, false));
}

int TRELM_GetIntByPath(TRELM_HANDLE doc, const char* path, const char* name, int defaultValue)
{
  TrelmElement* e = ElementAtPath(doc, path, false);
  // A path that leads nowhere goes on as handle 0 and ends in the default value. Using the
  // function by handle also records a text that is no number as a misread.
  return TRELM_GetIntWithDefault(HandleOf(e), name, defaultValue, 1);
}

double TRELM_GetDoubleByPath(TRELM_HANDLE doc, const char* path, const char* name, double defaultValue)
{
  TrelmElement* e = ElementAtPath(doc, path, false);
  return TRELM_GetDoubleWithDefault(HandleOf(e), name, defaultValue, 1);
}

const char* TRELM_GetStringByPath(TRELM_HANDLE doc, const char* path, const char* name, const char* defaultValue)
{
  // The default stands in only for a missing element or attribute; an attribute with an empty text
  // returns that empty text.
  const TrelmAttr* attr = FindAttr(ElementAtPath(doc, path, false), name);
  if (!attr)
    return Out(defaultValue ? defaultValue : "");
  return Out(TrelmReadText(*attr));
}

int TRELM_SetIntByPath(TRELM_HANDLE doc, const char* path, const char* name, int value)
{
  // Unlike the getters, the setters by path create the elements that are missing on the way. If
  // the path is refused, the null element makes SetInt return 0.
  return SetInt(ElementAtPath(doc, path, true), name, value);
}

int TRELM_SetDoubleByPath(TRELM_HANDLE doc, const char* path, const char* name, double value)
{
  return SetDouble(ElementAtPath(doc, path, true), name, value);
}

int TRELM_SetStringByPath(TRELM_HANDLE doc, const char* path, const char* name, const char* value)
{
  return SetString(ElementAtPath(doc, path, true), name, value);
}

// ---------------------------------------------------------------------------------------------
// Attributes

int TRELM_SetString(TRELM_HANDLE element, const char* name, const char* value)
{
  return SetString(Elem(element), name, value);
}

int TRELM_SetInt(TRELM_HANDLE element, const char* name, int value)
{
  return SetInt(Elem(element), name, value);
}

int TRELM_SetDouble(TRELM_HANDLE element, const char* name, double value)
{
  return SetDouble(Elem(element), name, value);
}

int TRELM_SetInt64(TRELM_HANDLE element, const char* name, long long value)
{
  TrelmAttr* attr = AttrToSet(Elem(element), name, "TRELM_SetInt64");
  if (!attr)
    return 0;
  attr->type = TrelmType::Int64;
  attr->num.l = value;
  attr->bytes.clear();
  return 1;
}

int TRELM_DeleteAttr(TRELM_HANDLE element, const char* name)
{
  TrelmElement* e = Elem(element);
  if (!e || !name)
    return 0;
  const int index = e->FindAttrIndex(name);
  if (index < 0)
    return 0;
  TrelmRemoveAttr(e, static_cast<std::uint32_t>(index));
  return 1;
}

// Asking this way counts as reading the attribute and its element; TRELM_IsUnread is the question
// that leaves the marks alone.
int TRELM_DoesAttributeExist(TRELM_HANDLE element, const char* name)
{
  return FindAttr(element, name) ? 1 : 0;
}

int TRELM_GetAttrType(TRELM_HANDLE element, const char* name)
{
  const TrelmAttr* attr = FindAttr(element, name);
  return attr ? static_cast<int>(attr->type) : TRELM_TYPE_NONE;
}

const char* TRELM_GetString(TRELM_HANDLE element, const char* name)
{
  const TrelmAttr* attr = FindAttr(element, name);
  if (!attr)
    return Out(std::string_view());
  // Numbers come back as text and binary values as hex digits, the same form in which they are
  // saved. A missing attribute and an empty text both give "".
  return attr->type == TrelmType::String ? Out(attr->bytes) : Out(TrelmReadText(*attr));
}

int TRELM_GetInt(TRELM_HANDLE element, const char* name)
{
  return TRELM_GetIntWithDefault(element, name, 0, 1);
}

double TRELM_GetDouble(TRELM_HANDLE element, const char* name)
{
  return TRELM_GetDoubleWithDefault(element, name, 0.0, 1);
}

long long TRELM_GetInt64(TRELM_HANDLE element, const char* name)
{
  return TRELM_GetInt64WithDefault(element, name, 0);
}

namespace
{
// Records, while reads are tracked, an attribute asked for as a number that holds none.
void NoteMisread(TRELM_HANDLE element, const TrelmAttr& attr)
{
  TrelmElement* e = Elem(element);
  TrelmDocument* d = e ? e->doc : nullptr;
  // The list is limited in length, which also keeps the search for duplicates below short.
  if (!d || !d->trackingReads || d->misreads.size() >= TrelmDocument::kMostMisreads)
    return;
  std::string path = attr.name;
  // Builds the path from the attribute upwards and leaves the root out: attribute "steu" in
  // element "input" below the root gives "input\steu". Without its last part it fits
  // TRELM_GetHandleByPath. Elements of the same name share a path, so only the first misread among
  // them is recorded.
  for (const TrelmElement* up = e; up && up != d->root; up = up->parent)
    path = up->name + "\\" + path;
  for (const auto& m : d->misreads)
    if (m.first == path)
      return;
  d->misreads.emplace_back(path, TrelmReadText(attr));
}
}   // namespace

int TRELM_GetIntWithDefault(TRELM_HANDLE element, const char* name, int defaultValue, int /*flag*/)
{
  const TrelmAttr* attr = FindAttr(element, name);
  int value = 0;
  if (attr && TrelmReadInt(*attr, value))
    return value;
  // A missing attribute gives the default silently. One that is present but holds no number gives
  // the default too, and is recorded so that the wrong value can be named later.
  if (attr)
    NoteMisread(element, *attr);
  return defaultValue;
}

double TRELM_GetDoubleWithDefault(TRELM_HANDLE element, const char* name, double defaultValue, int /*flag*/)
{
  const TrelmAttr* attr = FindAttr(element, name);
  double value = 0.0;
  if (attr && TrelmReadDouble(*attr, value))
    return value;
  if (attr)
    NoteMisread(element, *attr);
  return defaultValue;
}

long long TRELM_GetInt64WithDefault(TRELM_HANDLE element, const char* name, long long defaultValue)
{
  const TrelmAttr* attr = FindAttr(element, name);
  // TrelmReadInt64 fills a std::int64_t by reference. Where that type is long, a long long
  // variable could not be bound to it, hence the separate type and the conversion on return.
  std::int64_t value = 0;
  if (attr && TrelmReadInt64(*attr, value))
    return value;
  if (attr)
    NoteMisread(element, *attr);
  return defaultValue;
}

// ---------------------------------------------------------------------------------------------
// Binary attributes

int TRELM_SetBinData(TRELM_HANDLE element, const char* name, int length, const void* bytes, int /*flag*/)
{
  TrelmElement* e = Elem(element);
  // Null bytes are accepted with length 0, which stores an empty binary value. Bad arguments are
  // refused before AttrToSet, so they neither create an attribute nor touch an existing one.
  if (!e || length < 0 || (length > 0 && !bytes))
    return 0;
  TrelmAttr* attr = AttrToSet(e, name, "TRELM_SetBinData");
  if (!attr)
    return 0;
  attr->type = TrelmType::Binary;
  attr->bytes.assign(static_cast<const char*>(bytes), static_cast<std::size_t>(length));
  return 1;
}

int TRELM_GetBinDataLength(TRELM_HANDLE element, const char* name)
{
  return BinLength(FindAttr(element, name));
}

int TRELM_GetBinData(TRELM_HANDLE element, const char* name, void* buffer)
{
  // LLONG_MAX lifts the size limit: the buffer must hold at least as many bytes as
  // TRELM_GetBinDataLength reports. TRELM_GetBinDataEx takes the buffer's size instead.
  return CopyBytes(FindAttr(element, name), buffer, LLONG_MAX);
}

int TRELM_GetBinDataEx(TRELM_HANDLE element, const char* name, void* buffer, int bufferSize)
{
  return CopyBytes(FindAttr(element, name), buffer, bufferSize);
}

// ---------------------------------------------------------------------------------------------
// Attribute walk

TRELM_HANDLE TRELM_GetFirstAttrHandle(TRELM_HANDLE element)
{
  TrelmElement* e = Elem(element);
  return e && !e->attrs.empty() ? TrelmAttrHandle(e, 0) : 0;
}

TRELM_HANDLE TRELM_GetNextAttrHandle(TRELM_HANDLE attr)
{
  std::uint32_t index = 0;
  // The handle is resolved to the attribute's current position and the walk goes on from there, so
  // attributes appended during the walk are still reached.
  TrelmElement* e = TrelmHandles().GetAttribute(attr, index);
  return e && index + 1 < e->attrs.size() ? TrelmAttrHandle(e, index + 1) : 0;
}

const char* TRELM_GetAttrNameByHandle(TRELM_HANDLE attr)
{
  // Asking for the name leaves the attribute unread, so a walk can list names freely; asking for
  // its type or value marks it as read.
  const TrelmAttr* a = AttrOf(attr);
  return Out(a ? std::string_view(a->name) : std::string_view());
}

int TRELM_GetAttrTypeByHandle(TRELM_HANDLE attr)
{
  const TrelmAttr* a = ReadAttrOf(attr);
  return a ? static_cast<int>(a->type) : TRELM_TYPE_NONE;
}

const char* TRELM_GetStringByHandle(TRELM_HANDLE attr)
{
  const TrelmAttr* a = ReadAttrOf(attr);
  return Out(a ? TrelmReadText(*a) : std::string());
}

// Returns 0 for a missing attribute as well as for one that holds no number, and records no
// misread, unlike the getters by name.
int TRELM_GetIntByHandle(TRELM_HANDLE attr)
{
  const TrelmAttr* a = ReadAttrOf(attr);
  int value = 0;
  return a && TrelmReadInt(*a, value) ? value : 0;
}

double TRELM_GetDoubleByHandle(TRELM_HANDLE attr)
{
  const TrelmAttr* a = ReadAttrOf(attr);
  double value = 0.0;
  return a && TrelmReadDouble(*a, value) ? value : 0.0;
}

long long TRELM_GetInt64ByHandle(TRELM_HANDLE attr)
{
  const TrelmAttr* a = ReadAttrOf(attr);
  std::int64_t value = 0;
  return a && TrelmReadInt64(*a, value) ? value : 0;
}

int TRELM_GetBinDataLengthByHandle(TRELM_HANDLE attr)
{
  return BinLength(ReadAttrOf(attr));
}

int TRELM_GetBinDataByHandle(TRELM_HANDLE attr, void* buffer)
{
  return CopyBytes(ReadAttrOf(attr), buffer, LLONG_MAX);
}

int TRELM_GetBinDataByHandleEx(TRELM_HANDLE attr, void* buffer, int bufferSize)
{
  return CopyBytes(ReadAttrOf(attr), buffer, bufferSize);
}

// ---------------------------------------------------------------------------------------------
// Files in attributes

int TRELM_StoreFileInAttr(TRELM_HANDLE element, const char* name, const char* path, int /*flag*/)
{
  TrelmElement* e = Elem(element);
  if (!e || !name || !path)
    return 0;
  std::string bytes;
  // The file is read completely before the attribute is touched, so a failed read leaves a former
  // value in place.
  if (!TrelmReadFile(AbsolutePath(path), bytes))
    return 0;
  // Lengths are reported as int by BinLength and CopyBytes, so a larger value could not be
  // described to the caller.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX))
  {
    TrelmLog(std::string("TRELM_StoreFileInAttr: \"") + path + "\" is too large to store");
    return 0;
  }
  TrelmAttr* attr = AttrToSet(e, name, "TRELM_StoreFileInAttr");
  if (!attr)
    return 0;
  attr->type = TrelmType::Binary;
  attr->bytes = std::move(bytes);
  return 1;
}

int TRELM_LoadFileFromAttr(TRELM_HANDLE element, const char* name, const char* path)
{
  const TrelmAttr* attr = FindAttr(element, name);
  if (!attr || attr->type != TrelmType::Binary || !path)
    return 0;
  // The bytes go to a temporary file that is renamed over the target only on commit, so an earlier
  // file there survives a failed write.
  return TrelmWriteFileAtomic(AbsolutePath(path), attr->bytes) ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Fingerprints

int TRELM_GetFingerPrint(TRELM_HANDLE element, unsigned char* buffer)
{
  if (!buffer)
    return 0;
  TrelmElement* e = Elem(element);
  if (!e)
  {
    // The buffer must have room for TRELM_FINGERPRINT_SIZE bytes. It is cleared on failure, so
    // that a caller who overlooks the result does not go on with the fingerprint of an earlier
    // call.
    std::memset(buffer, 0, TRELM_FINGERPRINT_SIZE);
    return 0;
  }
  TrelmFingerprintTree(e, buffer);
  return 1;
}

int TRELM_GetFingerPrintOfFile(const char* path, unsigned char* buffer)
{
  if (!buffer)
    return 0;
  if (!path || !TrelmFingerprintFile(AbsolutePath(path), buffer))
  {
    std::memset(buffer, 0, TRELM_FINGERPRINT_SIZE);
    return 0;
  }
  return 1;
}

// ---------------------------------------------------------------------------------------------
// Read tracking

int TRELM_BeginReadTracking(TRELM_HANDLE doc)
{
  TrelmDocument* d = Doc(doc);
  if (!d)
    return 0;
  // Starts from a clean state: the whole tree becomes unread and the misreads of an earlier run
  // are dropped. Calling this again therefore discards what was gathered so far.
  TrelmMarkTreeUnread(d->root, true);
  d->trackingReads = true;
  d->misreads.clear();
  return 1;
}

int TRELM_EndReadTracking(TRELM_HANDLE doc)
{
  TrelmDocument* d = Doc(doc);
  if (!d)
    return 0;
  // Only the recording of misreads is switched off here; the unread marks and the misreads
  // gathered so far stay available for the queries.
  d->trackingReads = false;
  return 1;
}

int TRELM_GetMisreadCount(TRELM_HANDLE doc)
{
  const TrelmDocument* d = Doc(doc);
  return d ? static_cast<int>(d->misreads.size()) : 0;
}

// Path and text of a misread share one index, from 0 to the count less one; any other index gives
// "".
const char* TRELM_GetMisreadPath(TRELM_HANDLE doc, int index)
{
  const TrelmDocument* d = Doc(doc);
  if (!d || index < 0 || static_cast<std::size_t>(index) >= d->misreads.size())
    return Out(std::string_view());
  return Out(d->misreads[static_cast<std::size_t>(index)].first);
}

const char* TRELM_GetMisreadText(TRELM_HANDLE doc, int index)
{
  const TrelmDocument* d = Doc(doc);
  if (!d || index < 0 || static_cast<std::size_t>(index) >= d->misreads.size())
    return Out(std::string_view());
  return Out(d->misreads[static_cast<std::size_t>(index)].second);
}

int TRELM_HoldsNoNumberByHandle(TRELM_HANDLE attr)
{
  const TrelmAttr* a = AttrOf(attr);
  // True for a text that its file declared as a number but that did not parse, such as "2a" under
  // kind 'i'. An ordinary text attribute gives 0, and so does one that has been set anew since
  // loading.
  return a && a->type == TrelmType::String && a->notNumber != 0 ? 1 : 0;
}

int TRELM_MarkRead(TRELM_HANDLE element)
{
  TrelmElement* e = Elem(element);
  if (!e)
    return 0;
  TrelmMarkTreeUnread(e, false);
  TrelmNoteWritten(e);
  return 1;
}

int TRELM_IsUnread(TRELM_HANDLE element, const char* name)
{
  TrelmElement* e = Elem(element);
  if (!e)
    return 0;
  // Null or an empty name asks about the element itself. The attribute is looked up directly on
  // the element, so the question does not change the answer.
  if (!name || !*name)
    return e->unread ? 1 : 0;
  const TrelmAttr* attr = e->FindAttr(name);
  return attr && attr->unread ? 1 : 0;
}

int TRELM_CopyUnreadEntries(TRELM_HANDLE source, TRELM_HANDLE target)
{
  const TrelmElement* from = Elem(source);
  TrelmElement* to = Elem(target);
  if (!from || !to)
    return 0;
  // one subtree copied into another, never into itself
  for (const TrelmElement* e = to; e; e = e->parent)
    if (e == from)
      return 0;
  // The climb above catches a target that is the source or lies inside it; this one catches a
  // source inside the target. Elements of different documents share no ancestor and pass both.
  for (const TrelmElement* e = from; e; e = e->parent)
    if (e == to)
      return 0;
  std::vector<std::pair<const TrelmElement*, TrelmElement*>> pending{{from, to}};
  int count = 0;
  while (!pending.empty())
  {
    // The pair is copied out, not referenced, because pop_back destroys it and CopyUnreadOf pushes
    // new pairs onto the same vector. The explicit stack also keeps deep trees off the call stack.
    const auto [f, t] = pending.back();
    pending.pop_back();
    count += CopyUnreadOf(f, t, pending);
  }
  return count;
}

int TRELM_IsUnreadByHandle(TRELM_HANDLE attr)
{
  const TrelmAttr* a = AttrOf(attr);
  return a && a->unread ? 1 : 0;
}

}   // extern "C"
