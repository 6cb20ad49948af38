// The document store's inner model: documents, elements and typed attributes, and the handle
// table that turns the callers' integer handles into them.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TrelmDocument;
class OstrelFileSave;

// The deepest level below the root an element may have (the root's children are level 1).
inline constexpr int TRELM_MAX_DEPTH = 256;

enum class TrelmType : std::uint8_t { String = 1, Int = 2, Double = 3, Binary = 4, Int64 = 5 };

// A short hash of a name, so that a lookup compares few names in full.
inline std::uint32_t TrelmNameHash(std::string_view name)
{
  std::uint32_t hash = 2166136261u;   // FNV-1a
  for (const char c : name)
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

struct TrelmAttr
{
  void SetName(std::string_view attrName)
  {
    name.assign(attrName);
    hash = TrelmNameHash(attrName);
  }

  std::string name;
  std::uint32_t hash = 0;   // of the name
  TrelmType type = TrelmType::String;
  bool unread = false;      // see TrelmDocument::trackingReads
  // The kind letter the file gave a number whose text is none ('i', 'l' or 'd'; 0 for none): the
  // attribute holds the text, and a save writes that letter again, so that it stays what it was.
  char notNumber = 0;
  int handle = 0;           // given on the first attribute walk over it
  union
  {
    std::int32_t i;
    std::int64_t l;
    double d;
  } num{};
  std::string bytes;   // the text, or the bytes of a binary attribute
};

struct TrelmElement
{
  std::string name;
  TrelmDocument* doc = nullptr;
  TrelmElement* parent = nullptr;
  TrelmElement* firstChild = nullptr;
  TrelmElement* lastChild = nullptr;
  TrelmElement* prev = nullptr;
  TrelmElement* next = nullptr;
  std::vector<TrelmAttr> attrs;
  int handle = 0;
  std::uint32_t lookupFrom = 0;   // where the last lookup found its attribute
  bool unread = false;            // see TrelmDocument::trackingReads

  TrelmAttr* FindAttr(std::string_view attrName)
  {
    const int index = FindAttrIndex(attrName);
    return index < 0 ? nullptr : &attrs[static_cast<std::size_t>(index)];
  }
  int FindAttrIndex(std::string_view attrName);
};

struct TrelmDocument
{
  int handle = 0;
  std::string path;
  TrelmElement* root = nullptr;
  // While set, reads clear the 'unread' marks that starting the tracking put on every entry.
  // Writes clear them always; copies carry them along.
  bool trackingReads = false;
  // While reads are tracked, the attributes a reader asked for as a number that hold none: the
  // path below the root ("input\\last\\schneeZone") and the text, each once, at most kMostMisreads.
  static constexpr std::size_t kMostMisreads = 100;
  std::vector<std::pair<std::string, std::string>> misreads;
  // The first element of the file that must stand once and stood more often ("input/eipu"), and
  // how often; only its first copy was read. Such a document is not saved: it would lose them.
  std::string repeated;
  int repeatedCount = 0;
};

// The element paths below the root ("input/eipu") that a document may hold once; see
// TRELM_SetSingleElements.
std::vector<std::string> TrelmSingleElements();

enum class TrelmSlotKind : std::uint8_t { Free, Document, Element, Attribute };

// Handle = generation << 21 | slot index. A freed slot's generation moves on, so its old
// handles no longer match; freed slots are reused only after many others, oldest first, so a
// stale handle does not soon meet a new object of the same slot.
class TrelmHandleTable
{
public:
  int Add(TrelmSlotKind kind, void* object, std::uint32_t aux = 0);
  void Remove(int handle);

  TrelmDocument* GetDocument(int handle) const
  {
    return static_cast<TrelmDocument*>(Lookup(handle, TrelmSlotKind::Document));
  }
  TrelmElement* GetElement(int handle) const
  {
    return static_cast<TrelmElement*>(Lookup(handle, TrelmSlotKind::Element));
  }
  // An attribute handle names its element and the attribute's index in it.
  TrelmElement* GetAttribute(int handle, std::uint32_t& index) const;
  void SetAttributeIndex(int handle, std::uint32_t index);

  static constexpr int kIndexBits = 21;
  static constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
  static constexpr std::uint32_t kGenerationMask = 0x3FF;   // 10 bits: handles stay positive
  static constexpr std::size_t kReuseAfter = 65536;

private:
  struct Slot
  {
    void* object = nullptr;
    std::uint32_t aux = 0;
    std::uint16_t generation = 0;
    TrelmSlotKind kind = TrelmSlotKind::Free;
  };

  void* Lookup(int handle, TrelmSlotKind kind) const
  {
    const std::uint32_t h = static_cast<std::uint32_t>(handle);
    const std::uint32_t index = h & kIndexMask;
    if (handle <= 0 || index >= m_slots.size())
      return nullptr;
    const Slot& slot = m_slots[index];
    if (slot.kind != kind || slot.generation != (h >> kIndexBits))
      return nullptr;
    return slot.object;
  }

  std::vector<Slot> m_slots = std::vector<Slot>(1);   // slot 0 is never used
  std::deque<std::uint32_t> m_free;
};

TrelmHandleTable& TrelmHandles();

// Model operations shared by the entry points, the file form and the tests.
TrelmDocument* TrelmNewDocument(const std::string& rootName);
void TrelmFreeDocument(TrelmDocument* doc);
TrelmElement* TrelmNewElement(TrelmDocument* doc, std::string_view name);   // not yet linked
void TrelmAppendChild(TrelmElement* parent, TrelmElement* child);
void TrelmFreeElementTree(TrelmElement* element);   // unlinks it first when it has a parent
int TrelmAttrHandle(TrelmElement* element, std::uint32_t index);
void TrelmRemoveAttr(TrelmElement* element, std::uint32_t index);
// Levels below the document's root (0 for the root), and the levels below the element that its
// deepest descendant has (0 for a leaf); both without recursion.
int TrelmDepthOf(const TrelmElement* element);
int TrelmHeightOf(const TrelmElement* element);
// Deep copy of a subtree, not linked, with its elements in the given document.
TrelmElement* TrelmCopyTree(const TrelmElement* source, TrelmDocument* doc);

// Read tracking: the entry and the elements above it count as read (only while the document
// tracks reads; the writes call TrelmNoteWritten).
void TrelmNoteRead(TrelmElement* element, TrelmAttr* attr = nullptr);
void TrelmNoteWritten(TrelmElement* element, TrelmAttr* attr = nullptr);
void TrelmMarkTreeUnread(TrelmElement* element, bool unread);

// Names.
bool TrelmIsValidName(std::string_view name);
std::string TrelmMakeValidName(std::string_view text);

// Values.
std::string TrelmFormatDouble(double value);
bool TrelmParseInt64(std::string_view text, std::int64_t& value);
bool TrelmParseDouble(std::string_view text, double& value);
std::string TrelmToHex(std::string_view bytes);
bool TrelmFromHex(std::string_view hex, std::string& bytes);
double TrelmCanonicalDouble(double value);   // one NaN for all NaNs

// Readings of one attribute; false when its value does not give that kind.
bool TrelmReadInt64(const TrelmAttr& attr, std::int64_t& value);
bool TrelmReadInt(const TrelmAttr& attr, int& value);
bool TrelmReadDouble(const TrelmAttr& attr, double& value);
std::string TrelmReadText(const TrelmAttr& attr);

// Files. Reasons for failure go to the message log.
TrelmDocument* TrelmLoadDocument(const std::string& path);
bool TrelmSaveDocument(const TrelmDocument& doc, const std::string& path);
bool TrelmReadFile(const std::string& path, std::string& bytes);
bool TrelmWriteFileAtomic(const std::string& path, std::string_view bytes);

// A file written beside its target under a temporary name and renamed over the target on
// Commit; without a successful Commit the target stays as it was and the temporary file goes.
class TrelmAtomicFile
{
public:
  TrelmAtomicFile();
  TrelmAtomicFile(const TrelmAtomicFile&) = delete;
  TrelmAtomicFile& operator=(const TrelmAtomicFile&) = delete;
  ~TrelmAtomicFile();

  bool Open(const std::string& path);
  void Write(const void* data, std::size_t size);   // a failure shows at Commit
  bool Commit();

private:
  std::unique_ptr<OstrelFileSave> m_save;   // the shared save: mode kept, links followed, synced
};
void TrelmLog(const std::string& text);

// Fingerprints.
void TrelmFingerprintTree(const TrelmElement* element, unsigned char out[16]);
bool TrelmFingerprintFile(const std::string& path, unsigned char out[16]);
