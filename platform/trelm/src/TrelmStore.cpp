// The document store's model: handle table, element trees, names and attribute values.
#include "TrelmStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

// ---------------------------------------------------------------------------------------------
// Handle table

int TrelmHandleTable::Add(TrelmSlotKind kind, void* object, std::uint32_t aux)
{
  std::uint32_t index = 0;
  const bool tableFull = m_slots.size() > kIndexMask;
  // Freed slots are taken oldest first, and not before kReuseAfter of them are waiting or the
  // table has no new index to give. This delays reuse, so an old handle keeps failing for longer.
  // With the table full and nothing free, the result is 0, which callers treat as failure.
  if (!m_free.empty() && (m_free.size() >= kReuseAfter || tableFull))
  {
    index = m_free.front();
    m_free.pop_front();
  }
  else if (!tableFull)
  {
    index = static_cast<std::uint32_t>(m_slots.size());
    m_slots.emplace_back();
  }
  else
  {
    return 0;
  }
  Slot& slot = m_slots[index];
  slot.object = object;
  slot.aux = aux;
  slot.kind = kind;
  // The generation sits above the index bits: slot 5 in generation 2 gives (2 << kIndexBits) | 5.
  return static_cast<int>((static_cast<std::uint32_t>(slot.generation) << kIndexBits) | index);
}

void TrelmHandleTable::Remove(int handle)
{
  const std::uint32_t h = static_cast<std::uint32_t>(handle);
  const std::uint32_t index = h & kIndexMask;
  if (handle <= 0 || index >= m_slots.size())
    return;
  Slot& slot = m_slots[index];
  // A second Remove of the same handle stops here, because the first one changed the slot's
  // generation. Without this check it would free whatever object has taken the slot since.
  if (slot.kind == TrelmSlotKind::Free || slot.generation != (h >> kIndexBits))
    return;
  slot.kind = TrelmSlotKind::Free;
  slot.object = nullptr;
  slot.aux = 0;
  // Moving to the next generation makes the handles given out for the old object stop matching.
  // The mask keeps the number within the bits a handle has for it, so it wraps round in the end.
  slot.generation = static_cast<std::uint16_t>((slot.generation + 1) & kGenerationMask);
  m_free.push_back(index);
}

// An attribute's slot holds its element as the object and its position in attrs as aux. The
// position is checked against the present size, so the caller may index attrs with it when the
// result is not null.
TrelmElement* TrelmHandleTable::GetAttribute(int handle, std::uint32_t& index) const
{
  TrelmElement* element = static_cast<TrelmElement*>(Lookup(handle, TrelmSlotKind::Attribute));
  if (!element)
    return nullptr;
  index = m_slots[static_cast<std::uint32_t>(handle) & kIndexMask].aux;
  return index < element->attrs.size() ? element : nullptr;
}

void TrelmHandleTable::SetAttributeIndex(int handle, std::uint32_t index)
{
  if (Lookup(handle, TrelmSlotKind::Attribute))
    m_slots[static_cast<std::uint32_t>(handle) & kIndexMask].aux = index;
}

TrelmHandleTable& TrelmHandles()
{
  // Never destroyed: destructors of other libraries' globals may still close documents
  // while the process ends.
  static TrelmHandleTable* table = new TrelmHandleTable;
  return *table;
}

// ---------------------------------------------------------------------------------------------
// Trees

int TrelmElement::FindAttrIndex(std::string_view attrName)
{
  // Readers mostly ask for the attributes in their stored order, so the search starts where
  // the last one ended.
  const std::uint32_t hash = TrelmNameHash(attrName);
  const std::size_t count = attrs.size();
  // The remembered position may lie past the end once attributes have been removed, hence the
  // reset to 0. The scan then wraps round: with four attributes and lookupFrom 2 it visits 2, 3,
  // 0, 1.
  std::size_t i = lookupFrom < count ? lookupFrom : 0;
  for (std::size_t n = 0; n < count; ++n)
  {
    const TrelmAttr& attr = attrs[i];
    // The hash rejects most mismatches cheaply, but two names may share one, so the text decides.
    if (attr.hash == hash && attr.name == attrName)
    {
      lookupFrom = static_cast<std::uint32_t>(i);
      return static_cast<int>(i);
    }
    if (++i == count)
      i = 0;
  }
  return -1;
}

// The new element has a handle but no parent; the caller links it with TrelmAppendChild or makes
// it a root. Null means that the handle table is full.
TrelmElement* TrelmNewElement(TrelmDocument* doc, std::string_view name)
{
  TrelmElement* element = new TrelmElement;
  element->handle = TrelmHandles().Add(TrelmSlotKind::Element, element);
  if (element->handle == 0)
  {
    delete element;
    return nullptr;
  }
  element->name.assign(name);
  element->doc = doc;
  return element;
}

// The child must not be linked anywhere yet: its old links are overwritten without telling its
// former parent or siblings. From here on, freeing the parent's tree frees the child too.
void TrelmAppendChild(TrelmElement* parent, TrelmElement* child)
{
  child->parent = parent;
  child->prev = parent->lastChild;
  child->next = nullptr;
  if (parent->lastChild)
    parent->lastChild->next = child;
  else
    parent->firstChild = child;
  parent->lastChild = child;
}

// Gives back the handles before the delete, so that none of them can still lead to freed memory.
// Children are not touched, so they must be gone already.
static void ReleaseElement(TrelmElement* element)
{
  TrelmHandleTable& handles = TrelmHandles();
  for (const TrelmAttr& attr : element->attrs)
    if (attr.handle)
      handles.Remove(attr.handle);
  handles.Remove(element->handle);
  delete element;
}

void TrelmFreeElementTree(TrelmElement* element)
{
  if (!element)
    return;
  // Unlinking the top first leaves its siblings and parent with a consistent list, so a subtree
  // can be freed out of a living document.
  if (TrelmElement* parent = element->parent)
  {
    (element->prev ? element->prev->next : parent->firstChild) = element->next;
    (element->next ? element->next->prev : parent->lastChild) = element->prev;
    element->parent = element->prev = element->next = nullptr;
  }
  // Without recursion, so that a deep tree cannot exhaust the stack: free the first leaf,
  // then go on from its parent, whose next child has become its first.
  TrelmElement* current = element;
  while (current)
  {
    if (current->firstChild)
    {
      current = current->firstChild;
      continue;
    }
    TrelmElement* parent = current == element ? nullptr : current->parent;
    if (parent)
    {
      // Taking the leaf off its parent's list is what lets the loop advance; otherwise it would
      // descend into freed memory. For A with children B and C, and D under B, the order is D, B,
      // C, A.
      parent->firstChild = current->next;
      if (current->next)
        current->next->prev = nullptr;
      else
        parent->lastChild = nullptr;
    }
    ReleaseElement(current);
    current = parent;
  }
}

// Attribute handles are made on first request, so attributes that nobody asks for take no slots.
// If the table is full the field stays 0 and a later call tries again. The index must be in range.
int TrelmAttrHandle(TrelmElement* element, std::uint32_t index)
{
  TrelmAttr& attr = element->attrs[index];
  if (!attr.handle)
    attr.handle = TrelmHandles().Add(TrelmSlotKind::Attribute, element, index);
  return attr.handle;
}

void TrelmRemoveAttr(TrelmElement* element, std::uint32_t index)
{
  TrelmHandleTable& handles = TrelmHandles();
  if (element->attrs[index].handle)
    handles.Remove(element->attrs[index].handle);
  element->attrs.erase(element->attrs.begin() + index);
  // Erasing moves the later attributes down by one, so their handles must follow: after removing 1
  // of 0 to 3, the handles of 2 and 3 must point to 1 and 2. Pointers to attributes from the
  // removed one onwards are no longer valid.
  for (std::uint32_t i = index; i < element->attrs.size(); ++i)
    if (element->attrs[i].handle)
      handles.SetAttributeIndex(element->attrs[i].handle, i);
}

void TrelmNoteWritten(TrelmElement* element, TrelmAttr* attr)
{
  if (attr)
    attr->unread = false;
  // Ancestors are cleared as well, so an element whose unread flag is still set after a marking
  // has had nothing read or written below it.
  for (TrelmElement* e = element; e; e = e->parent)
    e->unread = false;
}

// Reads clear the same flags as writes, but just while the document is tracking reads.
void TrelmNoteRead(TrelmElement* element, TrelmAttr* attr)
{
  if (element && element->doc && element->doc->trackingReads)
    TrelmNoteWritten(element, attr);
}

void TrelmMarkTreeUnread(TrelmElement* element, bool unread)
{
  for (TrelmElement* e = element; e;)
  {
    e->unread = unread;
    for (TrelmAttr& attr : e->attrs)
      attr.unread = unread;
    if (e->firstChild)
    {
      e = e->firstChild;
      continue;
    }
    // Climbs to the nearest ancestor that has a next sibling. Stopping at the starting element
    // keeps the walk out of that element's own siblings.
    while (e != element && !e->next)
      e = e->parent;
    e = e == element ? nullptr : e->next;
  }
}

// Counts the ancestors: 0 for a root, and also for null.
int TrelmDepthOf(const TrelmElement* element)
{
  int depth = 0;
  for (const TrelmElement* e = element ? element->parent : nullptr; e; e = e->parent)
    ++depth;
  return depth;
}

// Counts levels below top: 0 for a leaf or null, 2 for an element with grandchildren but nothing
// deeper. The depth rises on each step down and falls on each step up, while a step to a sibling
// leaves it alone.
int TrelmHeightOf(const TrelmElement* top)
{
  int height = 0;
  int depth = 0;
  for (const TrelmElement* e = top; e;)
  {
    if (e->firstChild)
    {
      e = e->firstChild;
      height = std::max(height, ++depth);
      continue;
    }
    while (e != top && !e->next)
    {
      e = e->parent;
      --depth;
    }
    e = e == top ? nullptr : e->next;
  }
  return height;
}

static TrelmElement* CopyOne(const TrelmElement* source, TrelmDocument* doc)
{
  TrelmElement* copy = TrelmNewElement(doc, source->name);
  if (!copy)
    return nullptr;
  copy->attrs = source->attrs;
  // The copied handles still belong to the source's attributes. If they were kept, freeing the
  // copy would invalidate the source's handles.
  for (TrelmAttr& attr : copy->attrs)
    attr.handle = 0;
  copy->unread = source->unread;
  return copy;
}

// Copies in pre-order without recursion. The result has no parent, so the caller must link it or
// free it; null means the handles ran out.
TrelmElement* TrelmCopyTree(const TrelmElement* source, TrelmDocument* doc)
{
  TrelmElement* top = CopyOne(source, doc);
  if (!top)
    return nullptr;
  const TrelmElement* from = source;
  TrelmElement* to = top;
  for (;;)
  {
    // Here `to` is the copy of `from`. After the move below, `to` is the copy of the new `from`'s
    // parent, ready to take the next child; so a step down leaves `to` alone, and steps up or
    // sideways raise it.
    if (from->firstChild)
    {
      from = from->firstChild;
    }
    else
    {
      while (from != source && !from->next)
      {
        from = from->parent;
        to = to->parent;
      }
      if (from == source)
        return top;
      from = from->next;
      to = to->parent;
    }
    TrelmElement* copy = CopyOne(from, doc);
    if (!copy)
    {
      // Everything copied so far is already linked under top, so freeing top also returns all
      // handles taken for the partial copy.
      TrelmFreeElementTree(top);
      return nullptr;
    }
    TrelmAppendChild(to, copy);
    to = copy;
  }
}

TrelmDocument* TrelmNewDocument(const std::string& rootName)
{
  TrelmDocument* doc = new TrelmDocument;
  doc->handle = TrelmHandles().Add(TrelmSlotKind::Document, doc);
  if (doc->handle)
    doc->root = TrelmNewElement(doc, rootName);
  // Covers both failures, no handle for the document or none for the root. In the first case the
  // handle is 0, which Remove ignores.
  if (!doc->root)
  {
    TrelmHandles().Remove(doc->handle);
    delete doc;
    return nullptr;
  }
  return doc;
}

void TrelmFreeDocument(TrelmDocument* doc)
{
  if (!doc)
    return;
  // The elements point back to the document, so they go before it.
  TrelmFreeElementTree(doc->root);
  TrelmHandles().Remove(doc->handle);
  delete doc;
}

// ---------------------------------------------------------------------------------------------
// Names: XML names without the colon (which XML keeps for namespaces).

// Decodes one UTF-8 sequence at text[pos]; gives its length, or 0 for a byte that does not
// begin a well-formed sequence.
static std::size_t DecodeUtf8(std::string_view text, std::size_t pos, char32_t& cp)
{
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char b0 = byte(pos);
  if (b0 < 0x80)
  {
    cp = b0;
    return 1;
  }
  std::size_t length = 0;
  // The smallest code point that needs this length. It serves to reject overlong forms: C0 80
  // decodes to 0, which is below 0x80.
  char32_t minimum = 0;
  if ((b0 & 0xE0) == 0xC0)
  {
    length = 2;
    cp = b0 & 0x1F;
    minimum = 0x80;
  }
  else if ((b0 & 0xF0) == 0xE0)
  {
    length = 3;
    cp = b0 & 0x0F;
    minimum = 0x800;
  }
  else if ((b0 & 0xF8) == 0xF0)
  {
    length = 4;
    cp = b0 & 0x07;
    minimum = 0x10000;
  }
  else
  {
    return 0;
  }
  if (pos + length > text.size())
    return 0;
  for (std::size_t i = 1; i < length; ++i)
  {
    const unsigned char b = byte(pos + i);
    if ((b & 0xC0) != 0x80)
      return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  // Surrogates and values above 0x10FFFF are not characters, even where the byte pattern fits.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return length;
}

// The gaps are deliberate parts of the XML ranges: 0xD7 and 0xF7, for instance, are the
// multiplication and division signs.
static bool IsNameStart(char32_t c)
{
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || (c >= 0xC0 && c <= 0xD6) ||
         (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
         (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
         (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
         (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

static bool IsNameChar(char32_t c)
{
  return IsNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
         (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

bool TrelmIsValidName(std::string_view name)
{
  if (name.empty())
    return false;
  for (std::size_t pos = 0; pos < name.size();)
  {
    char32_t cp = 0;
    const std::size_t length = DecodeUtf8(name, pos, cp);
    if (length == 0 || !(pos == 0 ? IsNameStart(cp) : IsNameChar(cp)))
      return false;
    pos += length;
  }
  return true;
}

// Puts one '_' for each character that a name cannot hold and for each malformed byte, so "1 a"
// becomes "_1_a". The result is valid but not unique: "a b" and "a_b" both give "a_b".
std::string TrelmMakeValidName(std::string_view text)
{
  std::string name;
  name.reserve(text.size() + 1);
  for (std::size_t pos = 0; pos < text.size();)
  {
    char32_t cp = 0;
    std::size_t length = DecodeUtf8(text, pos, cp);
    if (length == 0)
    {
      name += '_';
      // Skips a single byte, so that a good character right after a broken one is still kept.
      pos += 1;
      continue;
    }
    const bool start = name.empty();
    if (start ? IsNameStart(cp) : IsNameChar(cp))
    {
      name.append(text.substr(pos, length));
    }
    else if (start && IsNameChar(cp))
    {
      name += '_';   // a digit, '-' or '.' may follow but not begin a name
      name.append(text.substr(pos, length));
    }
    else
    {
      name += '_';
    }
    pos += length;
  }
  if (name.empty())
    name = "_";
  return name;
}

// ---------------------------------------------------------------------------------------------
// Values

double TrelmCanonicalDouble(double value)
{
  // NaN has many bit patterns, and TrelmFingerprintTree hashes the bits of a double; a single
  // pattern keeps equal-looking values from hashing differently.
  return std::isnan(value) ? std::numeric_limits<double>::quiet_NaN() : value;
}

std::string TrelmFormatDouble(double value)
{
  if (std::isnan(value))
    return "nan";
  if (std::isinf(value))
    return value > 0 ? "inf" : "-inf";
  char buffer[64];
  // The shortest text that reads back as the same double.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

static std::string_view Trim(std::string_view text)
{
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  // std::from_chars accepts no plus sign, so one is dropped here. "+-5" is left as it is and fails
  // to parse, as does a lone "+".
  if (text.size() > 1 && text.front() == '+' && text[1] != '-')
    text.remove_prefix(1);
  return text;
}

bool TrelmParseInt64(std::string_view text, std::int64_t& value)
{
  text = Trim(text);
  if (text.empty())
    return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The error code catches overflow and text that is no number; the end pointer catches leftovers,
  // as in "12abc". In that last case value has already been set to 12, so callers must not use it
  // after false.
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool TrelmParseDouble(std::string_view text, double& value)
{
  text = Trim(text);
  if (text.empty())
    return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size())
    return false;
  value = TrelmCanonicalDouble(value);
  return true;
}

std::string TrelmToHex(std::string_view bytes)
{
  static const char digits[] = "0123456789ABCDEF";
  std::string hex(bytes.size() * 2, '0');
  for (std::size_t i = 0; i < bytes.size(); ++i)
  {
    // Where char is signed, a byte from 0x80 up would be negative and give an index outside
    // digits.
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    hex[2 * i] = digits[b >> 4];
    hex[2 * i + 1] = digits[b & 0x0F];
  }
  return hex;
}

static int HexDigit(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

// Takes either letter case, and empty text gives empty bytes. After false, bytes may be partly
// overwritten.
bool TrelmFromHex(std::string_view hex, std::string& bytes)
{
  if (hex.size() % 2 != 0)
    return false;
  bytes.resize(hex.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i)
  {
    const int high = HexDigit(hex[2 * i]);
    const int low = HexDigit(hex[2 * i + 1]);
    if (high < 0 || low < 0)
      return false;
    bytes[i] = static_cast<char>((high << 4) | low);
  }
  return true;
}

// The upper literal rounds to 2^63 as a double, the first value that no longer fits, hence >=. NaN
// fails both comparisons and would reach the cast, whose result is then undefined, so callers must
// rule it out first.
static std::int64_t DoubleToInt64(double d)
{
  // Truncates towards zero as a C conversion does, but clamps instead of overflowing.
  if (d >= 9223372036854775807.0)
    return std::numeric_limits<std::int64_t>::max();
  if (d <= -9223372036854775808.0)
    return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(d);
}

bool TrelmReadInt64(const TrelmAttr& attr, std::int64_t& value)
{
  switch (attr.type)
  {
  case TrelmType::Int:
    value = attr.num.i;
    return true;
  case TrelmType::Int64:
    value = attr.num.l;
    return true;
  case TrelmType::Double:
    if (std::isnan(attr.num.d))
      return false;
    value = DoubleToInt64(attr.num.d);
    return true;
  case TrelmType::String:
  {
    // Integers are tried first because a double is exact just up to 2^53: "9007199254740993" would
    // lose its last digit. The second attempt turns "2.9" into 2 and "1e3" into 1000, and clamps
    // an integer too large for 64 bits.
    if (TrelmParseInt64(attr.bytes, value))
      return true;
    double d = 0.0;
    if (!TrelmParseDouble(attr.bytes, d) || std::isnan(d))
      return false;
    value = DoubleToInt64(d);
    return true;
  }
  case TrelmType::Binary:
    break;
  }
  return false;
}

bool TrelmReadInt(const TrelmAttr& attr, int& value)
{
  if (attr.type == TrelmType::Int)
  {
    value = attr.num.i;
    return true;
  }
  std::int64_t wide = 0;
  if (!TrelmReadInt64(attr, wide))
    return false;
  // Clamps rather than cutting off high bits: with a 32-bit int, 3000000000 reads as 2147483647.
  if (wide > std::numeric_limits<int>::max())
    wide = std::numeric_limits<int>::max();
  if (wide < std::numeric_limits<int>::min())
    wide = std::numeric_limits<int>::min();
  value = static_cast<int>(wide);
  return true;
}

// A 64-bit integer beyond 2^53 may be rounded to the nearest double. Binary values have no number
// form and give false.
bool TrelmReadDouble(const TrelmAttr& attr, double& value)
{
  switch (attr.type)
  {
  case TrelmType::Double:
    value = attr.num.d;
    return true;
  case TrelmType::Int:
    value = attr.num.i;
    return true;
  case TrelmType::Int64:
    value = static_cast<double>(attr.num.l);
    return true;
  case TrelmType::String:
    return TrelmParseDouble(attr.bytes, value);
  case TrelmType::Binary:
    break;
  }
  return false;
}

// Cannot report failure: each type has a text form. Numbers and hex can be read back with the
// parsers above, TrelmFromHex for binary.
std::string TrelmReadText(const TrelmAttr& attr)
{
  switch (attr.type)
  {
  case TrelmType::String:
    return attr.bytes;
  case TrelmType::Int:
    return std::to_string(attr.num.i);
  case TrelmType::Int64:
    return std::to_string(attr.num.l);
  case TrelmType::Double:
    return TrelmFormatDouble(attr.num.d);
  case TrelmType::Binary:
    return TrelmToHex(attr.bytes);
  }
  return std::string();
}
