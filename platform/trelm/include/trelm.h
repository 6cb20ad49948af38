// Trelm: the document store that both libraries keep their documents in (position documents,
// call documents, plug-in descriptors, templates): trees of named elements with typed attributes.
#pragma once

// Rules of every entry point:
// - Documents, elements and attribute handles are opaque positive 32-bit integers; 0 means none.
//   A handle of a closed document, a deleted element or a deleted attribute is stale: every
//   operation accepts 0 and stale handles and answers as for 0 (lookups give 0, reads give 0,
//   0.0, the empty text or the default, writes do nothing and return 0).
// - Texts in and out are UTF-8. A returned text is never null; it stays valid until the next
//   call into the store on the same thread (a few calls in fact), so callers copy it at once.
// - Set operations and yes/no questions return 1 for success or yes, 0 otherwise.
// - Children keep their order of addition; the find operations visit them in it. Attributes
//   keep the order in which they were first set; overwriting keeps the place.
// - Element and attribute names must be XML names (TRELM_MakeValidElementName makes one of any
//   text); an operation given an invalid name fails. The name "trelm.kinds" is the store's own.
// - Reads convert between kinds where the value allows: an int reads as the same double, a
//   number reads as its text, a text holding a number reads as that number.
// - A document whose file cannot be read as a document opens as 0; the reason goes to the
//   message log. Saving writes a temporary file beside the target and renames it over the
//   target, so a failed save leaves the old file as it was.
// - Elements nest at most 256 levels below the root: a file nested deeper does not
//   open (with its reason in the message log), and adding, creating by path or cloning that would
//   nest deeper fails. So every walk over a document, recursive or not, stays within that depth.
// - The store is meant for one thread at a time.

#ifdef __cplusplus
#include <cstddef>
extern "C" {
#endif

#pragma GCC visibility push(default)

typedef int TRELM_HANDLE;

// Attribute kinds, as given by TRELM_GetAttrType and TRELM_GetAttrTypeByHandle.
#define TRELM_TYPE_NONE 0
#define TRELM_TYPE_STRING 1
#define TRELM_TYPE_INT 2
#define TRELM_TYPE_DOUBLE 3
#define TRELM_TYPE_BINARY 4
#define TRELM_TYPE_INT64 5

#define TRELM_FINGERPRINT_SIZE 16

// Documents.
// A root name that is not a valid element name (empty, a file path) gives the root "root"; a
// file path (a text with '/', '\\' or '.') also becomes the document's file name.
TRELM_HANDLE TRELM_CreateDoc(const char* rootNameOrPath);
TRELM_HANDLE TRELM_OpenDoc(const char* path);
int TRELM_SaveDoc(TRELM_HANDLE doc);                         // fails without a file name
int TRELM_SaveDocAs(TRELM_HANDLE doc, const char* path);     // the document takes the new name
int TRELM_CloseDoc(TRELM_HANDLE doc);
const char* TRELM_GetCompleteFileName(TRELM_HANDLE doc);     // absolute path, empty when none
TRELM_HANDLE TRELM_GetRootElement(TRELM_HANDLE doc);
TRELM_HANDLE TRELM_GetDocument(TRELM_HANDLE element);

// Elements.
TRELM_HANDLE TRELM_AddChildElement(TRELM_HANDLE parent, const char* name);
TRELM_HANDLE TRELM_FindFirstChild(TRELM_HANDLE parent, const char* name);
TRELM_HANDLE TRELM_FindNextChild(TRELM_HANDLE element, const char* name);
// Children whose attribute, read as text, equals the value exactly.
TRELM_HANDLE TRELM_FindFirstChildWithAttr(TRELM_HANDLE parent, const char* attrName, const char* value);
TRELM_HANDLE TRELM_FindNextChildWithAttr(TRELM_HANDLE element, const char* attrName, const char* value);
TRELM_HANDLE TRELM_GetFirstChild(TRELM_HANDLE parent);
TRELM_HANDLE TRELM_GetNextChild(TRELM_HANDLE element);
TRELM_HANDLE TRELM_GetParentElement(TRELM_HANDLE element);   // 0 for the root
const char* TRELM_GetElementName(TRELM_HANDLE element);
int TRELM_DoesElementExist(TRELM_HANDLE element);
int TRELM_DeleteElement(TRELM_HANDLE element);               // the root cannot be deleted
int TRELM_DeleteAllElements(TRELM_HANDLE parent, const char* name);  // gives the count deleted
// Copies the source's attributes (created or overwritten) and copies of its children
// (appended) into the target; source and target may be in different documents or nested.
int TRELM_CloneElementTree(TRELM_HANDLE source, TRELM_HANDLE target);
// Invalid characters become '_', a name that cannot start an XML name gets a leading '_'.
const char* TRELM_MakeValidElementName(const char* text);

// Element paths: element names below the root, separated by backslashes ("input\\steu");
// the empty path is the root itself.
TRELM_HANDLE TRELM_GetHandleByPath(TRELM_HANDLE doc, const char* path);
int TRELM_GetIntByPath(TRELM_HANDLE doc, const char* path, const char* name, int defaultValue);
double TRELM_GetDoubleByPath(TRELM_HANDLE doc, const char* path, const char* name, double defaultValue);
const char* TRELM_GetStringByPath(TRELM_HANDLE doc, const char* path, const char* name, const char* defaultValue);
// The setters by path add missing elements along the path.
int TRELM_SetIntByPath(TRELM_HANDLE doc, const char* path, const char* name, int value);
int TRELM_SetDoubleByPath(TRELM_HANDLE doc, const char* path, const char* name, double value);
int TRELM_SetStringByPath(TRELM_HANDLE doc, const char* path, const char* name, const char* value);

// Attributes. A setter creates the attribute or replaces its value and kind.
int TRELM_SetString(TRELM_HANDLE element, const char* name, const char* value);
int TRELM_SetInt(TRELM_HANDLE element, const char* name, int value);
int TRELM_SetDouble(TRELM_HANDLE element, const char* name, double value);
// 64-bit integers, for object addresses in call documents.
int TRELM_SetInt64(TRELM_HANDLE element, const char* name, long long value);
int TRELM_DeleteAttr(TRELM_HANDLE element, const char* name);
int TRELM_DoesAttributeExist(TRELM_HANDLE element, const char* name);
int TRELM_GetAttrType(TRELM_HANDLE element, const char* name);   // TRELM_TYPE_NONE when absent

const char* TRELM_GetString(TRELM_HANDLE element, const char* name);   // empty when absent
int TRELM_GetInt(TRELM_HANDLE element, const char* name);              // 0 when absent
double TRELM_GetDouble(TRELM_HANDLE element, const char* name);        // 0.0 when absent
long long TRELM_GetInt64(TRELM_HANDLE element, const char* name);      // 0 when absent
// The flag has no effect; it is kept for the callers that pass it.
int TRELM_GetIntWithDefault(TRELM_HANDLE element, const char* name, int defaultValue, int flag);
double TRELM_GetDoubleWithDefault(TRELM_HANDLE element, const char* name, double defaultValue, int flag);
long long TRELM_GetInt64WithDefault(TRELM_HANDLE element, const char* name, long long defaultValue);

// Binary attributes. The flag of TRELM_SetBinData has no effect.
int TRELM_SetBinData(TRELM_HANDLE element, const char* name, int length, const void* bytes, int flag);
int TRELM_GetBinDataLength(TRELM_HANDLE element, const char* name);   // 0 when absent
// Copies all TRELM_GetBinDataLength bytes; the buffer must hold them. Returns the count copied.
int TRELM_GetBinData(TRELM_HANDLE element, const char* name, void* buffer);
// Copies at most bufferSize bytes; returns the count copied.
int TRELM_GetBinDataEx(TRELM_HANDLE element, const char* name, void* buffer, int bufferSize);

// Attribute walk, in the order of the attributes.
TRELM_HANDLE TRELM_GetFirstAttrHandle(TRELM_HANDLE element);
TRELM_HANDLE TRELM_GetNextAttrHandle(TRELM_HANDLE attr);
const char* TRELM_GetAttrNameByHandle(TRELM_HANDLE attr);
int TRELM_GetAttrTypeByHandle(TRELM_HANDLE attr);
const char* TRELM_GetStringByHandle(TRELM_HANDLE attr);
int TRELM_GetIntByHandle(TRELM_HANDLE attr);
double TRELM_GetDoubleByHandle(TRELM_HANDLE attr);
long long TRELM_GetInt64ByHandle(TRELM_HANDLE attr);
int TRELM_GetBinDataLengthByHandle(TRELM_HANDLE attr);
int TRELM_GetBinDataByHandle(TRELM_HANDLE attr, void* buffer);   // the buffer must hold them all
int TRELM_GetBinDataByHandleEx(TRELM_HANDLE attr, void* buffer, int bufferSize);

// Files in attributes. The flag of TRELM_StoreFileInAttr has no effect.
int TRELM_StoreFileInAttr(TRELM_HANDLE element, const char* name, const char* path, int flag);
// Writes the stored bytes to the path (temporary file and rename, like a save).
int TRELM_LoadFileFromAttr(TRELM_HANDLE element, const char* name, const char* path);

// Fingerprints: 16 bytes (XXH3-128) of the element's subtree in a canonical form (names, kinds,
// values and the order of attributes and children), or of a file's bytes. Equal contents give
// equal fingerprints. On failure the buffer is filled with zeros and 0 is returned.
int TRELM_GetFingerPrint(TRELM_HANDLE element, unsigned char* buffer);
int TRELM_GetFingerPrintOfFile(const char* path, unsigned char* buffer);

// Read tracking, so that a reader can learn which entries of a document it never looked at.
// Beginning it marks every element and attribute of the document unread; while it lasts, reading
// an attribute (its value, kind or existence, by name, path or handle) marks it and the elements
// above it read, and so does finding an element by name, path or attribute value (walking the
// children or the attribute names alone does not), and copying a subtree out marks all of it.
// Writing an attribute or adding a child marks it and the elements above it read at any time;
// copies of a subtree carry its marks. Ending the tracking keeps the marks.
int TRELM_BeginReadTracking(TRELM_HANDLE doc);
int TRELM_EndReadTracking(TRELM_HANDLE doc);
// The element paths below the root that a document may hold once, separated by ';'
// ("input;input/eipu"), for every document opened from now on (replacing the list before): a
// second and every further copy of such an element in a file is counted and not read, so that
// thousands of copies cost no more than one. TRELM_GetRepeatedElement names the first such
// element of the document ("input/eipu", empty for none) and gives how often it stands in the
// file; a document read without its repeats is not saved (it would lose them).
void TRELM_SetSingleElements(const char* paths);
const char* TRELM_GetRepeatedElement(TRELM_HANDLE doc, int* count);
// The attributes that a reader asked for by name as a number (int, 64-bit int or double) while
// the reads were tracked and that hold none ("2a", a text, an empty value): their paths below the
// root ("input\\last\\schneeZone") and texts, each once, in the order read, at most 100. Beginning
// the tracking clears them.
int TRELM_GetMisreadCount(TRELM_HANDLE doc);
const char* TRELM_GetMisreadPath(TRELM_HANDLE doc, int index);
const char* TRELM_GetMisreadText(TRELM_HANDLE doc, int index);
// 1 when the file's kinds gave the attribute a number that its text is not: such an attribute is
// read as the text it holds (and no number), so that its reader can name it.
int TRELM_HoldsNoNumberByHandle(TRELM_HANDLE attr);
// Marks the element's subtree and the elements above it read: for a reader that owns an element as
// a whole without reading it (the writer builds it anew each time).
int TRELM_MarkRead(TRELM_HANDLE element);
// 1 when the element (name null or empty) or its attribute of that name is marked unread.
int TRELM_IsUnread(TRELM_HANDLE element, const char* name);
int TRELM_IsUnreadByHandle(TRELM_HANDLE attr);
// Copies into the target subtree what of the source subtree is unread: an unread attribute its
// matching element lacks, and an unread element (nothing in it read) whose name no child of the
// matching parent has. Elements match by name and their place among the children of that name.
// Gives the count of entries copied; the copies keep their unread marks.
int TRELM_CopyUnreadEntries(TRELM_HANDLE source, TRELM_HANDLE target);

#pragma GCC visibility pop

#ifdef __cplusplus
}

// For buffers whose size the compiler knows, the binary reads never copy past their end.
template <typename T, std::size_t N>
inline int TRELM_GetBinData(TRELM_HANDLE element, const char* name, T (&buffer)[N])
{
  return TRELM_GetBinDataEx(element, name, buffer, static_cast<int>(sizeof(T) * N));
}

template <typename T, std::size_t N>
inline int TRELM_GetBinDataByHandle(TRELM_HANDLE attr, T (&buffer)[N])
{
  return TRELM_GetBinDataByHandleEx(attr, buffer, static_cast<int>(sizeof(T) * N));
}
#endif
