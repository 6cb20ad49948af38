// The registry functions over one XML file.
//
// File form: <registry> holds one <key name="HKEY_CURRENT_USER"> and so on per predefined key;
// a <key> holds <key> children (kept in case-insensitive name order, as the system enumerates
// them) and <value name="…" type="REG_…"> children in the order they were first written.
// Texts, multi-texts and numbers are written readably (data="…", <item data="…"/>); any value
// whose bytes that form would not give back exactly is written as hex="…".
// The file is read again when another process changed it, and every change is written to a
// temporary file beside it and renamed over it, so that a crash never leaves half a file.

#include <windows.h>

#include "file_save.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The registry calls return their error code directly and do not set the thread's last error, so
// kOk is compared and returned in place of ERROR_SUCCESS throughout.
constexpr LSTATUS kOk = ERROR_SUCCESS;
constexpr size_t kMaxKeyNameLength = 255;
constexpr size_t kMaxValueNameLength = 16383;

struct PredefinedKey
{
  unsigned int hKey;
  const char* pszName;
};

// The predefined keys kept in the file; the performance and dynamic-data keys have no
// counterpart here.
const PredefinedKey g_Predefined[] = {
    {0x80000000u, "HKEY_CLASSES_ROOT"}, {0x80000001u, "HKEY_CURRENT_USER"},
    {0x80000002u, "HKEY_LOCAL_MACHINE"}, {0x80000003u, "HKEY_USERS"},
    {0x80000005u, "HKEY_CURRENT_CONFIG"},
};

const char* PredefinedName(HKEY hKey)
{
  // Handles 0x80000004 and 0x80000006 pass IsPredefinedHandle but are not in this table, so they
  // end here with null. Callers turn that into ERROR_NOT_SUPPORTED, which keeps them apart from
  // unknown handles, which give ERROR_INVALID_HANDLE.
  for (const PredefinedKey& k : g_Predefined)
    if (k.hKey == static_cast<unsigned int>(hKey))
      return k.pszName;
  return nullptr;
}

bool IsPredefinedHandle(HKEY hKey)
{
  return static_cast<unsigned int>(hKey) >= 0x80000000u && static_cast<unsigned int>(hKey) <= 0x80000006u;
}

// Folds only the ASCII letters, by hand, so the result does not depend on the locale and bytes of
// UTF-8 sequences compare as they are. The bytes are taken as unsigned, so that bytes from 0x80 up
// sort after ASCII. Key order in the file rests on this order: "app" equals "APP", and "a_b" sorts
// after "AZ" because '_' (0x5F) is above 'Z' (0x5A).
int CompareNoCase(const char* a, const char* b)
{
  for (;; ++a, ++b)
  {
    unsigned char ca = static_cast<unsigned char>(*a), cb = static_cast<unsigned char>(*b);
    if (ca >= 'a' && ca <= 'z')
      ca = static_cast<unsigned char>(ca - 'a' + 'A');
    if (cb >= 'a' && cb <= 'z')
      cb = static_cast<unsigned char>(cb - 'a' + 'A');
    if (ca != cb)
      return ca < cb ? -1 : 1;
    if (ca == 0)
      return 0;
  }
}

// The added constant is the 11644473600 seconds between 1601 and 1970 in 100-ns units. One second
// after the Unix epoch therefore gives 116444736010000000.
ULONGLONG NowAsFileTime()
{
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  // 100-ns intervals since 1601-01-01.
  return static_cast<ULONGLONG>(ts.tv_sec) * 10000000ull + static_cast<ULONGLONG>(ts.tv_nsec / 100) +
         116444736000000000ull;
}

// Access rights a handle grants, with the generic rights mapped to key rights.
REGSAM EffectiveAccess(REGSAM sam)
{
  // Keeps the six key-specific bits and drops the standard rights, which nothing here checks.
  // KEY_READ (0x20019) becomes 0x19, and GENERIC_WRITE alone becomes 0x06, set value and create
  // subkey. A request of 0 still yields a handle, but one that OpenNode refuses for reading and
  // writing.
  REGSAM r = sam & 0x003Fu;
  if (sam & 0x80000000u) // GENERIC_READ
    r |= KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY;
  if (sam & 0x40000000u) // GENERIC_WRITE
    r |= KEY_SET_VALUE | KEY_CREATE_SUB_KEY;
  if (sam & 0x20000000u) // GENERIC_EXECUTE
    r |= KEY_QUERY_VALUE | KEY_ENUMERATE_SUB_KEYS | KEY_NOTIFY;
  if (sam & 0x12000000u) // GENERIC_ALL, MAXIMUM_ALLOWED
    r |= 0x003Fu;
  return r;
}

// What a handle stands for: a path of names and not a pointer into the document, because Load
// throws the document's nodes away. The path is looked up afresh on each use, so a handle outlives
// a reload, and a key that has vanished meanwhile shows up as ERROR_KEY_DELETED.
struct OpenKey
{
  std::string strRoot;
  std::vector<std::string> path; // names as stored in the file
  REGSAM access;
};

// Null means that the type has no name and is written as its decimal number instead. A type named
// here must also be in the list in TypeFromName, or its name would be read back as 0, REG_NONE.
const char* TypeName(DWORD dwType)
{
  switch (dwType)
  {
  case REG_NONE: return "REG_NONE";
  case REG_SZ: return "REG_SZ";
  case REG_EXPAND_SZ: return "REG_EXPAND_SZ";
  case REG_BINARY: return "REG_BINARY";
  case REG_DWORD: return "REG_DWORD";
  case REG_DWORD_BIG_ENDIAN: return "REG_DWORD_BIG_ENDIAN";
  case REG_LINK: return "REG_LINK";
  case REG_MULTI_SZ: return "REG_MULTI_SZ";
  case REG_QWORD: return "REG_QWORD";
  default: return nullptr;
  }
}

// The reverse of TypeName. Each entry of the list needs a name there, since strcmp is given the
// result unchecked. Text that matches no name is read as a decimal number, so type 42 is stored as
// "42" and comes back as 42, while an empty or non-numeric text gives 0.
DWORD TypeFromName(const char* psz)
{
  static const DWORD known[] = {REG_NONE, REG_SZ, REG_EXPAND_SZ, REG_BINARY, REG_DWORD,
                                REG_DWORD_BIG_ENDIAN, REG_LINK, REG_MULTI_SZ, REG_QWORD};
  for (DWORD t : known)
    if (std::strcmp(TypeName(t), psz) == 0)
      return t;
  return static_cast<DWORD>(std::strtoul(psz, nullptr, 10));
}

// A text that an XML attribute carries unchanged: valid UTF-8 without control characters.
bool IsPlainText(const std::string& s)
{
  size_t i = 0, n = s.size();
  while (i < n)
  {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 || c == 0x7F)
      return false;
    if (c < 0x80)
    {
      ++i;
      continue;
    }
    // The lead byte gives the length of the sequence: 0xC3 gives 2, 0xE2 gives 3, 0xF0 gives 4.
    // Continuation bytes and 0xC0 or 0xC1 give 0. Bytes from 0xF5 up fall into the 3-byte case,
    // which is why the next test also rejects a length of 3 with a lead of 0xF0 or more.
    size_t len = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
    if (len == 0 || (len == 3 && c >= 0xF0) || i + len > n)
      return false;
    for (size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
        return false;
    // Reached only when the len - 1 following bytes each have the form 10xxxxxx, so the next round
    // starts on a new character.
    i += len;
  }
  return true;
}

std::string ToHex(const std::vector<BYTE>& data)
{
  static const char digits[] = "0123456789abcdef";
  std::string s;
  s.reserve(data.size() * 2);
  for (BYTE b : data)
  {
    s += digits[b >> 4];
    s += digits[b & 15];
  }
  return s;
}

int HexDigit(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// Two digits make a byte. A last single digit is ignored, and the first pair with a bad digit ends
// the conversion while the bytes before it are kept: "0a1" and "0azz12" both give the one byte
// 0x0A.
std::vector<BYTE> FromHex(const char* psz)
{
  std::vector<BYTE> data;
  size_t n = std::strlen(psz);
  for (size_t i = 0; i + 1 < n; i += 2)
  {
    int hi = HexDigit(psz[i]), lo = HexDigit(psz[i + 1]);
    if (hi < 0 || lo < 0)
      break;
    data.push_back(static_cast<BYTE>(hi * 16 + lo));
  }
  return data;
}

// The bytes of a value from its element.
std::vector<BYTE> ValueBytes(pugi::xml_node value)
{
  // A hex attribute wins over the type, since StoreValueBytes uses it for any type whose bytes did
  // not fit the readable form. An empty one is a value of no bytes, which differs from an empty
  // text with its one zero byte.
  if (pugi::xml_attribute hex = value.attribute("hex"))
    return FromHex(hex.value());
  DWORD dwType = TypeFromName(value.attribute("type").value());
  std::vector<BYTE> data;
  switch (dwType)
  {
  case REG_DWORD:
  {
    // A missing or non-numeric attribute reads as 0. The copy keeps the machine's own byte order,
    // the same as StoreValueBytes uses to read the number out.
    uint32_t v = static_cast<uint32_t>(std::strtoul(value.attribute("data").value(), nullptr, 10));
    data.resize(4);
    std::memcpy(data.data(), &v, 4);
    break;
  }
  case REG_QWORD:
  {
    uint64_t v = std::strtoull(value.attribute("data").value(), nullptr, 10);
    data.resize(8);
    std::memcpy(data.data(), &v, 8);
    break;
  }
  case REG_MULTI_SZ:
    for (pugi::xml_node item = value.child("item"); item; item = item.next_sibling("item"))
    {
      const char* psz = item.attribute("data").value();
      data.insert(data.end(), psz, psz + std::strlen(psz));
      data.push_back(0);
    }
    // The zero that ends the list. Items "a" and "b" give the bytes a 0 b 0 0, and a value without
    // items gives a single zero.
    data.push_back(0);
    break;
  default:
  {
    const char* psz = value.attribute("data").value();
    data.assign(psz, psz + std::strlen(psz));
    // The terminating zero is not in the file, so it is put back here: data="ab" gives three
    // bytes. StoreValueBytes uses the readable form only for texts that end in exactly this one
    // zero.
    data.push_back(0);
    break;
  }
  }
  return data;
}

// Writes the bytes into the element, readably where that form gives them back exactly.
void StoreValueBytes(pugi::xml_node value, DWORD dwType, const std::vector<BYTE>& data)
{
  // The element may hold an earlier value of another type. Old items have to go, and so does an
  // old hex attribute, because ValueBytes would prefer it to the newly written data.
  while (value.first_child())
    value.remove_child(value.first_child());
  value.remove_attribute("data");
  value.remove_attribute("hex");
  const char* pszType = TypeName(dwType);
  // The type attribute must exist already, because setting a missing pugixml attribute does
  // nothing. RegSetValueExA appends it when it makes the element.
  if (pszType)
    value.attribute("type").set_value(pszType);
  else
    value.attribute("type").set_value(std::to_string(dwType).c_str());

  // Stays false for types without a readable form, such as REG_BINARY, and for data that does not
  // fit its type, such as a REG_DWORD of three bytes. Those go to the hex form at the end.
  bool bReadable = false;
  if (dwType == REG_DWORD && data.size() == 4)
  {
    uint32_t v;
    std::memcpy(&v, data.data(), 4);
    value.append_attribute("data").set_value(std::to_string(v).c_str());
    bReadable = true;
  }
  else if (dwType == REG_QWORD && data.size() == 8)
  {
    uint64_t v;
    std::memcpy(&v, data.data(), 8);
    value.append_attribute("data").set_value(std::to_string(v).c_str());
    bReadable = true;
  }
  else if ((dwType == REG_SZ || dwType == REG_EXPAND_SZ) && !data.empty() && data.back() == 0)
  {
    // Leaves off the final zero. A further zero inside the text, as in a 0 b 0, would cut the
    // attribute short and lose bytes, so such data is written as hex.
    std::string s(data.begin(), data.end() - 1);
    if (s.find('\0') == std::string::npos && IsPlainText(s))
    {
      value.append_attribute("data").set_value(s.c_str());
      bReadable = true;
    }
  }
  else if (dwType == REG_MULTI_SZ && !data.empty() && data.back() == 0)
  {
    // Texts each with their zero, then one more zero; every text must be non-empty.
    std::vector<std::string> items;
    size_t i = 0;
    bool bOk = true;
    // The last byte is the list's closing zero and is not scanned as a text. For a 0 b 0 0 (size
    // 5) the texts start at 0 and 2, then i becomes 4 and the loop ends. A single zero skips the
    // loop and is an empty list.
    while (i < data.size() - 1)
    {
      size_t j = i;
      while (j < data.size() && data[j] != 0)
        ++j;
      // The first test catches an empty text, the second a text whose own zero is the last byte,
      // so that the closing one is missing. Data a 0 has j = 1 and size - 1 = 1 and is written as
      // hex, since reading it back from items would add a zero.
      if (j == i || j >= data.size() - 1)
      {
        bOk = false;
        break;
      }
      items.emplace_back(data.begin() + i, data.begin() + j);
      if (!IsPlainText(items.back()))
      {
        bOk = false;
        break;
      }
      i = j + 1;
    }
    if (bOk)
    {
      for (const std::string& s : items)
        value.append_child("item").append_attribute("data").set_value(s.c_str());
      bReadable = true;
    }
  }
  if (!bReadable)
  {
    while (value.first_child())
      value.remove_child(value.first_child());
    value.remove_attribute("data");
    value.append_attribute("hex").set_value(ToHex(data).c_str());
  }
}

// Holds the document and the table of open handles. Its methods take no lock: the caller locks
// m_mutex, calls Sync, and only then looks up nodes. Those nodes are good until the next Sync or
// Commit, either of which may reload the document, so they must not be kept across calls. The
// mutex is not recursive, so code that holds it must not call an exported function that locks it.
class FileRegistry
{
public:
  std::mutex m_mutex;

  // Brings the document in step with the file in use; false when nothing can be read.
  void Sync()
  {
    std::string strPath = CurrentPath();
    struct stat st;
    bool bExists = ::stat(strPath.c_str(), &st) == 0;
    // A reload is skipped only if path, existence, time, size and inode all match. The inode
    // catches a file renamed over the old one even when time and size agree. A file that was
    // missing and still is counts as unchanged. The path is worked out on each call, so a changed
    // environment variable switches the file in use.
    if (m_bLoaded && strPath == m_strPath && bExists == m_bExisted &&
        (!bExists || (st.st_mtim.tv_sec == m_mtime.tv_sec && st.st_mtim.tv_nsec == m_mtime.tv_nsec &&
                      st.st_size == m_size && st.st_ino == m_ino)))
      return;
    Load(strPath);
  }

  const std::string& Path()
  {
    Sync();
    return m_strPath;
  }

  // Finds the top-level element of a predefined key, adding it and the registry element above it
  // if bCreate is set. Creating changes only the document in memory. It reaches the disk with the
  // next successful Commit.
  pugi::xml_node Root(const std::string& strRoot, bool bCreate)
  {
    pugi::xml_node reg = m_doc.child("registry");
    if (!reg)
    {
      if (!bCreate)
        return {};
      reg = m_doc.append_child("registry");
    }
    for (pugi::xml_node k = reg.child("key"); k; k = k.next_sibling("key"))
      if (CompareNoCase(k.attribute("name").value(), strRoot.c_str()) == 0)
        return k;
    if (!bCreate)
      return {};
    pugi::xml_node k = reg.append_child("key");
    k.append_attribute("name").set_value(strRoot.c_str());
    return k;
  }

  // The key's element, or none when it does not exist.
  pugi::xml_node Find(const OpenKey& key)
  {
    pugi::xml_node node = Root(key.strRoot, false);
    if (!node)
    {
      // A predefined key always exists, even before anything was written below it.
      if (key.path.empty())
        node = Root(key.strRoot, true);
      return node;
    }
    // Walks down one name at a time, and a missing step ends the search with an empty node. An
    // empty path skips the loop and gives the predefined key's own element.
    for (const std::string& name : key.path)
    {
      node = ChildKey(node, name.c_str());
      if (!node)
        return {};
    }
    return node;
  }

  static pugi::xml_node ChildKey(pugi::xml_node parent, const char* pszName)
  {
    for (pugi::xml_node k = parent.child("key"); k; k = k.next_sibling("key"))
      if (CompareNoCase(k.attribute("name").value(), pszName) == 0)
        return k;
    return {};
  }

  // The caller must have checked with ChildKey that the name is not there yet, as no test for
  // duplicates is made. The new key goes before the first sibling with a greater name: "B" added
  // to "A" and "C" is placed before "C".
  static pugi::xml_node AddChildKey(pugi::xml_node parent, const char* pszName)
  {
    pugi::xml_node before;
    for (pugi::xml_node k = parent.child("key"); k; k = k.next_sibling("key"))
      if (CompareNoCase(k.attribute("name").value(), pszName) > 0)
      {
        before = k;
        break;
      }
    pugi::xml_node k;
    if (before)
      k = parent.insert_child_before("key", before);
    else
    {
      // With no greater sibling the key goes after the last key but before the first value, so
      // that newly added keys stay ahead of the values.
      pugi::xml_node firstValue = parent.child("value");
      k = firstValue ? parent.insert_child_before("key", firstValue) : parent.append_child("key");
    }
    k.append_attribute("name").set_value(pszName);
    return k;
  }

  static pugi::xml_node FindValue(pugi::xml_node key, const char* pszName)
  {
    for (pugi::xml_node v = key.child("value"); v; v = v.next_sibling("value"))
      if (CompareNoCase(v.attribute("name").value(), pszName) == 0)
        return v;
    return {};
  }

  // Stamps one element only and does not pass the time up to its parents. Callers touch the key
  // whose values or direct subkeys changed, before Commit, so that the stamp is saved with the
  // change.
  static void Touch(pugi::xml_node key)
  {
    pugi::xml_attribute t = key.attribute("time");
    if (!t)
      t = key.append_attribute("time");
    t.set_value(std::to_string(NowAsFileTime()).c_str());
  }

  // Writes the document; on failure the change in memory is dropped by reading the file again.
  LSTATUS Commit()
  {
    // Save has logged the reason by the time it returns false. Loading again replaces the
    // document, so nodes the caller still holds are no longer valid and it should return at once
    // with the error.
    if (Save())
      return kOk;
    Load(m_strPath);
    return ERROR_CANTWRITE;
  }

  // Open handles and what they stand for. Load does not touch this table, so handles stay open
  // when the file is read again or replaced by another.
  std::map<unsigned int, OpenKey> m_handles;
  unsigned int m_nextHandle = 0x100;

private:
  static std::string CurrentPath()
  {
    std::string strPath;
    // The first of these that is set and not empty decides: OSTREL_REGISTRY as a whole file path,
    // then XDG_CONFIG_HOME, then HOME, then the current folder. With only HOME=/h the file is
    // /h/.config/ostrel/registry.xml.
    const char* psz = std::getenv("OSTREL_REGISTRY");
    if (psz && *psz)
      strPath = psz;
    else
    {
      const char* pszConfig = std::getenv("XDG_CONFIG_HOME");
      if (pszConfig && *pszConfig)
        strPath = std::string(pszConfig) + "/ostrel/registry.xml";
      else
      {
        const char* pszHome = std::getenv("HOME");
        strPath = std::string(pszHome && *pszHome ? pszHome : ".") + "/.config/ostrel/registry.xml";
      }
    }
    for (char& c : strPath)
      if (c == '\\')
        c = '/';
    return strPath;
  }

  // Records the file's identity for Sync to compare. When the file is missing the other three
  // fields keep old values, which does no harm because Sync looks at them only if the file exists.
  void Remember(const std::string& strPath)
  {
    struct stat st;
    m_bExisted = ::stat(strPath.c_str(), &st) == 0;
    if (m_bExisted)
    {
      m_mtime = st.st_mtim;
      m_size = st.st_size;
      m_ino = st.st_ino;
    }
  }

  void Load(const std::string& strPath)
  {
    m_doc.reset();
    m_strPath = strPath;
    m_bLoaded = true;
    m_bDamaged = false;
    // Taken before the file is parsed, so that a change made by another process during the parse
    // differs from what was recorded and leads to a reload at the next Sync.
    Remember(strPath);
    if (m_bExisted)
    {
      pugi::xml_parse_result res = m_doc.load_file(strPath.c_str());
      if (!res || !m_doc.child("registry"))
      {
        std::string strMsg = "the registry file " + strPath + " cannot be read (" + res.description() +
                             "); it is kept aside as it is at the next change";
        WriteMessageLog("registry", strMsg.c_str());
        m_doc.reset();
        // Work goes on with an empty registry in memory. The flag makes Save rename the unreadable
        // file before anything is written under its name.
        m_bDamaged = true;
      }
    }
    if (!m_doc.child("registry"))
      m_doc.append_child("registry");
    // Both predefined keys of this system are in every file written.
    Root("HKEY_CURRENT_USER", true);
    Root("HKEY_LOCAL_MACHINE", true);
  }

  static bool MakeFolders(const std::string& strFile)
  {
    size_t pos = 0;
    // Starting at pos + 1 skips a leading slash, and the part after the last slash is never made,
    // as it is the file itself. For /a/b/r.xml this makes /a and then /a/b. A folder that exists
    // already gives EEXIST, which is not a failure.
    while ((pos = strFile.find('/', pos + 1)) != std::string::npos)
    {
      std::string strDir = strFile.substr(0, pos);
      if (::mkdir(strDir.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    }
    return true;
  }

  bool Save()
  {
    if (!MakeFolders(m_strPath))
    {
      const std::string strMsg = "saving " + m_strPath + " failed: its folder cannot be made: " + std::strerror(errno);
      WriteMessageLog("registry", strMsg.c_str());
      return false;
    }
    if (m_bDamaged && m_bExisted)
    {
      // Keep the unreadable file for the user instead of writing over it.
      std::string strAside = m_strPath + ".bad";
      for (int i = 1; ::access(strAside.c_str(), F_OK) == 0 && i < 1000; ++i)
        strAside = m_strPath + ".bad" + std::to_string(i);
      if (::rename(m_strPath.c_str(), strAside.c_str()) != 0)
      {
        const std::string strMsg = "saving " + m_strPath + " failed: the unreadable file cannot be moved aside: " +
                                   std::strerror(errno);
        WriteMessageLog("registry", strMsg.c_str());
        return false;
      }
      std::string strMsg = "the unreadable registry file was moved to " + strAside;
      WriteMessageLog("registry", strMsg.c_str());
    }
    m_bDamaged = false;
    OstrelFileSave save(m_strPath, "registry");
    if (!save.Open())
      return false;
    // Passes pugixml's output on piece by piece. The result of Write can be ignored because
    // OstrelFileSave remembers the first failure, refuses further writes and then makes Commit
    // return false.
    struct Writer : pugi::xml_writer
    {
      OstrelFileSave* save;
      void write(const void* data, size_t size) override { save->Write(data, size); }
    } writer;
    writer.save = &save;
    m_doc.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    if (!save.Commit())
      return false;
    // The rename gave the file a new inode and time. Without recording them the next Sync would
    // take this process's own save for a foreign change and read the file again.
    Remember(m_strPath);
    return true;
  }

  pugi::xml_document m_doc;
  std::string m_strPath;
  bool m_bLoaded = false;
  bool m_bDamaged = false;
  bool m_bExisted = false;
  struct timespec m_mtime = {};
  off_t m_size = 0;
  ino_t m_ino = 0;
};

FileRegistry& Reg()
{
  // Built on first use, which the language makes thread-safe, so registry calls work even from
  // constructors that run before main.
  static FileRegistry reg;
  return reg;
}

// Resolves a handle; ERROR_INVALID_HANDLE for an unknown one.
LSTATUS Resolve(HKEY hKey, OpenKey& key)
{
  unsigned int h = static_cast<unsigned int>(hKey);
  if (IsPredefinedHandle(hKey))
  {
    // Predefined keys need no entry in the handle table and grant all six rights. A handle of that
    // range without a name, such as 0x80000004, is reported as not supported.
    const char* pszName = PredefinedName(hKey);
    if (!pszName)
      return ERROR_NOT_SUPPORTED;
    key.strRoot = pszName;
    key.path.clear();
    key.access = 0x003Fu;
    return kOk;
  }
  auto it = Reg().m_handles.find(h);
  if (it == Reg().m_handles.end())
    return ERROR_INVALID_HANDLE;
  key = it->second;
  return kOk;
}

// Splits a subkey path at its backslashes; empty parts are skipped.
LSTATUS SplitSubKey(const char* pszSubKey, std::vector<std::string>& parts)
{
  // A null subkey gives no parts, which means the key itself. The closing zero counts as a
  // separator so that the last part is stored too: "\Software\\App" gives "Software" and "App". A
  // part of more than 255 bytes fails the whole path.
  parts.clear();
  if (!pszSubKey)
    return kOk;
  std::string part;
  for (const char* p = pszSubKey;; ++p)
  {
    if (*p == '\\' || *p == 0)
    {
      if (!part.empty())
      {
        if (part.size() > kMaxKeyNameLength)
          return ERROR_INVALID_PARAMETER;
        parts.push_back(part);
      }
      part.clear();
      if (*p == 0)
        break;
    }
    else
      part += *p;
  }
  return kOk;
}

HKEY NewHandle(const OpenKey& key)
{
  FileRegistry& reg = Reg();
  unsigned int h;
  do
  {
    // Numbers run from 0x100 to 0x7FFFFFEF and then start again, which keeps them below the
    // predefined handles at 0x80000000. After a wrap the loop passes over numbers that are still
    // open. The caller holds the lock.
    h = reg.m_nextHandle++;
    if (reg.m_nextHandle >= 0x7FFFFFF0u)
      reg.m_nextHandle = 0x100;
  } while (reg.m_handles.count(h));
  reg.m_handles[h] = key;
  return static_cast<HKEY>(h);
}

// The key element of an open handle that needs the given right.
LSTATUS OpenNode(HKEY hKey, REGSAM need, OpenKey& key, pugi::xml_node& node)
{
  // The order decides which error is seen: a bad handle first, then a missing right, then a key
  // that no longer exists. Every bit in need must be granted. Sync must have run before, since the
  // node comes from the current document.
  LSTATUS rc = Resolve(hKey, key);
  if (rc != kOk)
    return rc;
  if ((key.access & need) != need)
    return ERROR_ACCESS_DENIED;
  node = Reg().Find(key);
  if (!node)
    return ERROR_KEY_DELETED;
  return kOk;
}

LSTATUS CopyName(const char* pszName, LPSTR lpBuffer, LPDWORD lpcch)
{
  // On entry *lpcch is the room including the zero, on success the length without it. "Run" fails
  // with room for 3, fits with 4, and then sets the count to 3. On failure neither the buffer nor
  // the count is changed.
  size_t len = std::strlen(pszName);
  if (*lpcch <= len)
    return ERROR_MORE_DATA;
  std::memcpy(lpBuffer, pszName, len + 1);
  *lpcch = static_cast<DWORD>(len);
  return kOk;
}

// A key without a time attribute, such as a predefined key nothing was written to yet, gives 0.
ULONGLONG KeyTime(pugi::xml_node key)
{
  return std::strtoull(key.attribute("time").value(), nullptr, 10);
}

void StoreFileTime(PFILETIME pft, ULONGLONG t)
{
  if (pft)
  {
    pft->dwLowDateTime = static_cast<DWORD>(t & 0xFFFFFFFFu);
    pft->dwHighDateTime = static_cast<DWORD>(t >> 32);
  }
}
} // namespace

extern "C" {

const char* OstrelRegistryPath(void)
{
  // One string per thread keeps the returned pointer valid after the lock is released, until the
  // same thread calls this function again.
  static thread_local std::string strPath;
  std::lock_guard<std::mutex> lock(Reg().m_mutex);
  strPath = Reg().Path();
  return strPath.c_str();
}

LSTATUS WINAPI RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, REGSAM samDesired, PHKEY phkResult)
{
  if (!phkResult)
    return ERROR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> lock(Reg().m_mutex);
  Reg().Sync();
  OpenKey key;
  LSTATUS rc = Resolve(hKey, key);
  if (rc != kOk)
    return rc;
  std::vector<std::string> parts;
  if ((rc = SplitSubKey(lpSubKey, parts)) != kOk)
    return rc;
  pugi::xml_node node = Reg().Find(key);
  if (!node)
    return ERROR_KEY_DELETED;
  for (const std::string& part : parts)
  {
    node = FileRegistry::ChildKey(node, part.c_str());
    if (!node)
      return ERROR_FILE_NOT_FOUND;
    // Stores the name as the file spells it, not as the caller typed it. With no parts the loop is
    // skipped and the result is a second handle to the same key, with its own rights.
    key.path.push_back(node.attribute("name").value());
  }
  key.access = EffectiveAccess(samDesired);
  *phkResult = NewHandle(key);
  return kOk;
}

LSTATUS WINAPI RegOpenKeyA(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult)
{
  return RegOpenKeyExA(hKey, lpSubKey, 0, KEY_ALL_ACCESS, phkResult);
}

LSTATUS WINAPI RegCreateKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, LPSTR lpClass, DWORD, REGSAM samDesired,
                               LPSECURITY_ATTRIBUTES, PHKEY phkResult, LPDWORD lpdwDisposition)
{
  if (!phkResult || !lpSubKey)
    return ERROR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> lock(Reg().m_mutex);
  FileRegistry& reg = Reg();
  reg.Sync();
  OpenKey key;
  LSTATUS rc = Resolve(hKey, key);
  if (rc != kOk)
    return rc;
  std::vector<std::string> parts;
  if ((rc = SplitSubKey(lpSubKey, parts)) != kOk)
    return rc;
  pugi::xml_node node = reg.Find(key);
  if (!node)
    return ERROR_KEY_DELETED;
  // Find the part of the path that exists already.
  size_t i = 0;
  for (; i < parts.size(); ++i)
  {
    pugi::xml_node child = FileRegistry::ChildKey(node, parts[i].c_str());
    if (!child)
      break;
    node = child;
    key.path.push_back(node.attribute("name").value());
  }
  // True when at least one part was missing. For Software\A\B with only Software present, i stops
  // at 1, Software is touched, and A and B are added below it.
  bool bCreated = i < parts.size();
  if (bCreated)
  {
    // Here key.access still holds the rights of the handle passed in; it is replaced by the
    // requested rights only further down. Opening a key that exists already does not need the
    // create right.
    if ((key.access & KEY_CREATE_SUB_KEY) == 0)
      return ERROR_ACCESS_DENIED;
    reg.Touch(node);
    for (; i < parts.size(); ++i)
    {
      node = FileRegistry::AddChildKey(node, parts[i].c_str());
      // The class goes to the last key of the path only. Keys made on the way to it have none, and
      // an existing key keeps its own.
      if (lpClass && *lpClass && i + 1 == parts.size())
        node.append_attribute("class").set_value(lpClass);
      reg.Touch(node);
      key.path.push_back(parts[i]);
    }
    // Saved once, after the whole chain is built, so the file never shows half of the path. If
    // saving fails no handle is given out.
    if ((rc = reg.Commit()) != kOk)
      return rc;
  }
  key.access = EffectiveAccess(samDesired);
  *phkResult = NewHandle(key);
  if (lpdwDisposition)
    *lpdwDisposition = bCreated ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  return kOk;
}

LSTATUS WINAPI RegCreateKeyA(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult)
{
  return RegCreateKeyExA(hKey, lpSubKey ? lpSubKey : "", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, phkResult,
                         nullptr);
}

LSTATUS WINAPI RegCloseKey(HKEY hKey)
{
  // Closing a predefined key does nothing and succeeds, so it can be used again afterwards. Other
  // handles are removed, and closing one twice gives ERROR_INVALID_HANDLE.
  if (IsPredefinedHandle(hKey))
    return kOk;
  std::lock_guard<std::mutex> lock(Reg().m_mutex);
  return Reg().m_handles.erase(static_cast<unsigned int>(hKey)) ? kOk : ERROR_INVALID_HANDLE;
}

LSTATUS WINAPI RegFlushKey(HKEY hKey)
{
  // Every change is on disk already.
  std::lock_guard<std::mutex> lock(Reg().m_mutex);
  // Only the handle is checked. Whether its key still exists is not looked at.
  OpenKey key;
  return Resolve(hKey, key);
}

LSTATUS WINAPI RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD, LPDWORD lpType, LPBYTE lpData,
                                LPDWORD lpcbData)
{
  if (lpData && !lpcbData)
    return ERROR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> lock(Reg().m_mutex);
  Reg().Sync();
  OpenKey key;
  pugi::xml_node node;
  LSTATUS rc = OpenNode(hKey, KEY_QUERY_VALUE, key, node);
  if (rc != kOk)
    return rc;
  // A null name means the key's default value, which is stored with an empty name.
  pugi::xml_node value = FileRegistry::FindValue(node, lpValueName ? lpValueName : "");
  if (!value)
    return ERROR_FILE_NOT_FOUND;
  std::vector<BYTE> data = ValueBytes(value);
  // Set before the size test, so the caller learns the type even when the answer is
  // ERROR_MORE_DATA.
  if (lpType)
    *lpType = TypeFromName(value.attribute("type").value());
  if (!lpcbData)
    return kOk;
  DWORD cbNeeded = static_cast<DWORD>(data.size());
  // Without a buffer only the size is returned. A buffer that is too small is left untouched and
  // the needed size is stored, so the caller can retry with enough room.
  if (lpData)
  {
    if (*lpcbData < cbNeeded)
    {
      *lpcbData = cbNeeded;
      return ERROR_MORE_DATA;
    }
    if (cbNeeded)
      std::memcpy(lpData, data.data(), cbNeeded);
  }
  *lpcbData = cbNeeded;
  return kOk;
}

LSTATUS WINAPI RegSetValueExA(HKEY hKey, LPCSTR lpValueName, DWORD, DWORD dwType, const BYTE* lpData,
                              DWORD cbData)
{
  if (!lpData && cbData)
    return ERROR_INVALID_PARAMETER;
  const char* pszName = lpValueName ? lpValueName : "";
  if (std::strlen(pszName) > kMaxValueNameLength)
    return ERROR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> lock(Reg().m_mutex);
  FileRegistry& reg = Reg();
  reg.Sync();
  OpenKey key;
  pugi::xml_node node;
  LSTATUS rc = OpenNode(hKey, KEY_SET_VALUE, key, node);
  if (rc != kOk)
    return rc;
  pugi::xml_node value = FileRegistry::FindValue(node, pszName);
  if (!value)
  {
    // New values go to the end, which gives the order of first writing. An existing value keeps
    // its place and the spelling of its name, and only its type and data are replaced.
    value = node.append_child("value");
    value.append_attribute("name").set_value(pszName);
    value.append_attribute("type");
  }
  std::vector<BYTE> data(lpData, lpData + cbData);
  StoreValueBytes(value, dwType, data);
  reg.Touch(node);
  return reg.Commit();
}

LSTATUS WINAPI RegDeleteValueA(HKEY hKey, LPCSTR lpValueName)
{
  std::lock_guard<std::mutex> lock(Reg().m_mutex);
  FileRegistry& reg = Reg();
  reg.Sync();
  OpenKey key;
  pugi::xml_node node;
  LSTATUS rc = OpenNode(hKey, KEY_SET_VALUE, key, node);
  if (rc != kOk)
    return rc;
  pugi::xml_node value = FileRegistry::FindValue(node, lpValueName ? lpValueName : "");
  if (!value)
    return ERROR_FILE_NOT_FOUND;
  node.remove_child(value);
  reg.Touch(node);
  return reg.Commit();
}

LSTATUS WINAPI RegDeleteKeyA(HKEY hKey, LPCSTR lpSubKey)
{
  if (!lpSubKey)
    return ERROR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> lock(Reg().m_mutex);
  FileRegistry& reg = Reg();
  reg.Sync();
  OpenKey key;
  LSTATUS rc = Resolve(hKey, key);
  if (rc != kOk)
    return rc;
  std::vector<std::string> parts;
  if ((rc = SplitSubKey(lpSubKey, parts)) != kOk)
    return rc;
  // A predefined key or the open key itself is never deleted this way.
  if (parts.empty())
    return ERROR_INVALID_PARAMETER;
  pugi::xml_node node = reg.Find(key);
  if (!node)
    return ERROR_KEY_DELETED;
  for (const std::string& part : parts)
  {
    node = FileRegistry::ChildKey(node, part.c_str());
    if (!node)
      return ERROR_FILE_NOT_FOUND;
  }
  // As the system does, a key that still has subkeys is not deleted.
  if (node.child("key"))
    return ERROR_ACCESS_DENIED;
  // The parent has to be fetched first, because the node is no longer valid once it is removed. It
  // is the parent that gets the new time, since its list of subkeys changed.
  pugi::xml_node parent = node.parent();
  parent.remove_child(node);
  reg.Touch(parent);
  return reg.Commit();
}

LSTATUS WINAPI RegEnumKeyExA(HKEY hKey, DWORD dwIndex, LPSTR lpName, LPDWORD lpcchName, LPDWORD, LPSTR lpClass,
                             LPDWORD lpcchClass, PFILETIME lpftLastWriteTime)
{
  if (!lpName || !lpcchName || (lpClass && !lpcchClass))
    return ERROR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> lock(Reg().m_mutex);
  Reg().Sync();
  OpenKey key;
  pugi::xml_node node;
  LSTATUS rc = OpenNode(hKey, KEY_ENUMERATE_SUB_KEYS, key, node);
  if (rc != kOk)
    return rc;
  pugi::xml_node child = node.child("key");
  // Counts from the first subkey on every call, so an index is a position in the present list.
  // Deleting key 0 moves the former key 1 to 0, and a loop that deletes while it counts upwards
  // would skip keys.
  for (DWORD i = 0; child && i < dwIndex; ++i)
    child = child.next_sibling("key");
  if (!child)
    return ERROR_NO_MORE_ITEMS;
  if ((rc = CopyName(child.attribute("name").value(), lpName, lpcchName)) != kOk)
    return rc;
  if (lpClass && (rc = CopyName(child.attribute("class").value(), lpClass, lpcchClass)) != kOk)
    return rc;
  StoreFileTime(lpftLastWriteTime, KeyTime(child));
  return kOk;
}

LSTATUS WINAPI RegEnumKeyA(HKEY hKey, DWORD dwIndex, LPSTR lpName, DWORD cchName)
{
  DWORD cch = cchName;
  return RegEnumKeyExA(hKey, dwIndex, lpName, &cch, nullptr, nullptr, nullptr, nullptr);
}

LSTATUS WINAPI RegEnumValueA(HKEY hKey, DWORD dwIndex, LPSTR lpValueName, LPDWORD lpcchValueName, LPDWORD,
                             LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData)
{
  if (!lpValueName || !lpcchValueName || (lpData && !lpcbData))
    return ERROR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> lock(Reg().m_mutex);
  Reg().Sync();
  OpenKey key;
  pugi::xml_node node;
  LSTATUS rc = OpenNode(hKey, KEY_QUERY_VALUE, key, node);
  if (rc != kOk)
    return rc;
  pugi::xml_node value = node.child("value");
  for (DWORD i = 0; value && i < dwIndex; ++i)
    value = value.next_sibling("value");
  if (!value)
    return ERROR_NO_MORE_ITEMS;
  if ((rc = CopyName(value.attribute("name").value(), lpValueName, lpcchValueName)) != kOk)
    return rc;
  if (lpType)
    *lpType = TypeFromName(value.attribute("type").value());
  // The name and type have been stored by now, so a data buffer that is too small still leaves
  // those two filled in beside ERROR_MORE_DATA and the needed size.
  if (lpcbData)
  {
    std::vector<BYTE> data = ValueBytes(value);
    DWORD cbNeeded = static_cast<DWORD>(data.size());
    if (lpData)
    {
      if (*lpcbData < cbNeeded)
      {
        *lpcbData = cbNeeded;
        return ERROR_MORE_DATA;
      }
      if (cbNeeded)
        std::memcpy(lpData, data.data(), cbNeeded);
    }
    *lpcbData = cbNeeded;
  }
  return kOk;
}

LSTATUS WINAPI RegQueryInfoKeyA(HKEY hKey, LPSTR lpClass, LPDWORD lpcchClass, LPDWORD, LPDWORD lpcSubKeys,
                                LPDWORD lpcbMaxSubKeyLen, LPDWORD lpcbMaxClassLen, LPDWORD lpcValues,
                                LPDWORD lpcbMaxValueNameLen, LPDWORD lpcbMaxValueLen,
                                LPDWORD lpcbSecurityDescriptor, PFILETIME lpftLastWriteTime)
{
  if (lpClass && !lpcchClass)
    return ERROR_INVALID_PARAMETER;
  std::lock_guard<std::mutex> lock(Reg().m_mutex);
  Reg().Sync();
  OpenKey key;
  pugi::xml_node node;
  LSTATUS rc = OpenNode(hKey, KEY_QUERY_VALUE, key, node);
  if (rc != kOk)
    return rc;
  // The lengths are in bytes and leave out the terminating zero, so a caller sizing a name buffer
  // adds one. The data size is that of the decoded bytes: hex="0a0b" counts as 2.
  DWORD nSubKeys = 0, nMaxSubKey = 0, nMaxClass = 0, nValues = 0, nMaxValueName = 0, nMaxValue = 0;
  for (pugi::xml_node k = node.child("key"); k; k = k.next_sibling("key"))
  {
    ++nSubKeys;
    nMaxSubKey = std::max(nMaxSubKey, static_cast<DWORD>(std::strlen(k.attribute("name").value())));
    nMaxClass = std::max(nMaxClass, static_cast<DWORD>(std::strlen(k.attribute("class").value())));
  }
  for (pugi::xml_node v = node.child("value"); v; v = v.next_sibling("value"))
  {
    ++nValues;
    nMaxValueName = std::max(nMaxValueName, static_cast<DWORD>(std::strlen(v.attribute("name").value())));
    nMaxValue = std::max(nMaxValue, static_cast<DWORD>(ValueBytes(v).size()));
  }
  if (lpClass)
  {
    // CopyName leaves the count alone on failure, so the length is stored here. It leaves out the
    // zero: a class of 5 bytes reports 5 and needs room for 6. The counts below are not filled in
    // in this case.
    if ((rc = CopyName(node.attribute("class").value(), lpClass, lpcchClass)) != kOk)
    {
      *lpcchClass = static_cast<DWORD>(std::strlen(node.attribute("class").value()));
      return rc;
    }
  }
  else if (lpcchClass)
    *lpcchClass = static_cast<DWORD>(std::strlen(node.attribute("class").value()));
  if (lpcSubKeys)
    *lpcSubKeys = nSubKeys;
  if (lpcbMaxSubKeyLen)
    *lpcbMaxSubKeyLen = nMaxSubKey;
  if (lpcbMaxClassLen)
    *lpcbMaxClassLen = nMaxClass;
  if (lpcValues)
    *lpcValues = nValues;
  if (lpcbMaxValueNameLen)
    *lpcbMaxValueNameLen = nMaxValueName;
  if (lpcbMaxValueLen)
    *lpcbMaxValueLen = nMaxValue;
  if (lpcbSecurityDescriptor)
    *lpcbSecurityDescriptor = 0;
  StoreFileTime(lpftLastWriteTime, KeyTime(node));
  return kOk;
}

BOOL WINAPI GetComputerNameA(LPSTR lpBuffer, LPDWORD nSize)
{
  if (!lpBuffer || !nSize)
  {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Zero-filled and offered to gethostname with one byte less than its size, so the name ends in a
  // zero even if it was cut off.
  char host[256] = {};
  if (::gethostname(host, sizeof(host) - 1) != 0)
    std::strcpy(host, "localhost");
  size_t len = std::strlen(host);
  // The count means two things: on failure the room needed with the zero, on success the length
  // without it. For "box" a size of 3 fails and becomes 4, and a size of 4 succeeds and becomes 3.
  if (*nSize <= len)
  {
    *nSize = static_cast<DWORD>(len + 1);
    SetLastError(ERROR_BUFFER_OVERFLOW);
    return FALSE;
  }
  std::memcpy(lpBuffer, host, len + 1);
  *nSize = static_cast<DWORD>(len);
  return TRUE;
}

LSTATUS WINAPI RegConnectRegistryA(LPCSTR lpMachineName, HKEY hKey, PHKEY phkResult)
{
  if (!phkResult)
    return ERROR_INVALID_PARAMETER;
  if (lpMachineName && *lpMachineName)
  {
    // Leading backslashes are skipped, so "\\BOX" and "box" both match a host called "box". A null
    // or empty name means this computer and skips the test.
    const char* pszName = lpMachineName;
    while (*pszName == '\\')
      ++pszName;
    char host[256] = {};
    DWORD n = sizeof(host);
    // Only this computer's own registry exists here.
    if (!GetComputerNameA(host, &n) || CompareNoCase(host, pszName) != 0)
      return ERROR_NOT_SUPPORTED;
  }
  // Only predefined keys can be connected to. The result is the same handle value and no new table
  // entry, so closing it does nothing.
  if (!IsPredefinedHandle(hKey))
    return ERROR_INVALID_HANDLE;
  if (!PredefinedName(hKey))
    return ERROR_NOT_SUPPORTED;
  *phkResult = hKey;
  return kOk;
}

// This function and the ones after it give the same answer whatever they are passed. They check no
// handle, take no lock and leave output arguments unset.
LSTATUS WINAPI RegLoadKeyA(HKEY, LPCSTR, LPCSTR) { return ERROR_NOT_SUPPORTED; }
LSTATUS WINAPI RegUnLoadKeyA(HKEY, LPCSTR) { return ERROR_NOT_SUPPORTED; }
LSTATUS WINAPI RegSaveKeyA(HKEY, LPCSTR, LPSECURITY_ATTRIBUTES) { return ERROR_NOT_SUPPORTED; }
LSTATUS WINAPI RegRestoreKeyA(HKEY, LPCSTR, DWORD) { return ERROR_NOT_SUPPORTED; }
LSTATUS WINAPI RegReplaceKeyA(HKEY, LPCSTR, LPCSTR, LPCSTR) { return ERROR_NOT_SUPPORTED; }
LSTATUS WINAPI RegGetKeySecurity(HKEY, SECURITY_INFORMATION, PSECURITY_DESCRIPTOR, LPDWORD)
{
  return ERROR_NOT_SUPPORTED;
}
LSTATUS WINAPI RegSetKeySecurity(HKEY, SECURITY_INFORMATION, PSECURITY_DESCRIPTOR) { return ERROR_NOT_SUPPORTED; }
LSTATUS WINAPI RegNotifyChangeKeyValue(HKEY, BOOL, DWORD, HANDLE, BOOL) { return ERROR_NOT_SUPPORTED; }

} // extern "C"
