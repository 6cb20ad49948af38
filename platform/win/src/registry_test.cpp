/*
 * Drives the registry calls of winapi_layer against an XML file on disk and checks what they
 * return and what they leave behind. The fixture gives each test a directory of its own and names
 * the file in it through the OSTREL_REGISTRY environment variable, so a test starts with no file
 * at all. Data goes in through the Reg calls and is checked either by further Reg calls or by
 * reading the XML text and the directory directly. The variable belongs to the whole process, so
 * the tests have to run one after another within it.
 */
#include <windows.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <csignal>
#include <iterator>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

class Registry : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The process id keeps simultaneous runs apart, and the test name keeps the tests of one run
    // apart.
    m_dir = fs::temp_directory_path() / ("ostrel_reg_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a directory left by an interrupted run could otherwise supply old
    // keys.
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    // The directory "sub" is deliberately not created: the first save has to make the parent
    // directories itself.
    m_file = m_dir / "sub" / "registry.xml";
    ::setenv("OSTREL_REGISTRY", m_file.c_str(), 1);
  }
  void TearDown() override
  {
    ::unsetenv("OSTREL_REGISTRY");
    fs::remove_all(m_dir);
  }
  // Reads the disk at the moment of the call, not what the layer holds in memory. A missing file
  // gives an empty string.
  std::string FileText() const
  {
    std::ifstream in(m_file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Opens or creates the key below HKEY_CURRENT_USER with full access; the caller closes the
  // handle. It uses EXPECT because the ASSERT macros of gtest need a function that returns void.
  HKEY CreateKey(const char* pszPath)
  {
    HKEY h = 0;
    EXPECT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, pszPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                             &h, nullptr));
    return h;
  }
  fs::path m_dir;
  fs::path m_file;
};

// Adds no terminating zero: "abc" gives three bytes, and a case that wants the zero stored appends
// it to the string first.
std::vector<BYTE> Bytes(const std::string& s)
{
  return std::vector<BYTE>(s.begin(), s.end());
}

TEST_F(Registry, PathComesFromTheEnvironment)
{
  EXPECT_EQ(m_file.string(), OstrelRegistryPath());
  ::setenv("OSTREL_REGISTRY", (m_dir / "a\\b.xml").c_str(), 1);
  // Backslashes in the variable are turned into slashes, so "a\b.xml" names the file b.xml in the
  // directory a.
  EXPECT_EQ((m_dir / "a/b.xml").string(), OstrelRegistryPath());
  ::unsetenv("OSTREL_REGISTRY");
  ::setenv("XDG_CONFIG_HOME", m_dir.c_str(), 1);
  // Without OSTREL_REGISTRY the path is built below XDG_CONFIG_HOME.
  EXPECT_EQ((m_dir / "ostrel/registry.xml").string(), OstrelRegistryPath());
  ::unsetenv("XDG_CONFIG_HOME");
}

TEST_F(Registry, MissingKeyAndValueGiveFileNotFound)
{
  HKEY h = 0;
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Nowhere", 0, KEY_READ, &h));
  EXPECT_EQ(0u, static_cast<unsigned>(h));
  EXPECT_FALSE(fs::exists(m_file)) << "reading creates nothing";

  // From here the key exists, so the same error now speaks for the value or subkey and not for the
  // key itself.
  h = CreateKey("Software\\Ostrel");
  DWORD dwSize = 0;
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegQueryValueExA(h, "none", nullptr, nullptr, nullptr, &dwSize));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegDeleteValueA(h, "none"));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegDeleteKeyA(h, "none"));
  EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(h));
  // The first close retires the handle, so a second close has to be refused rather than succeed
  // quietly.
  EXPECT_EQ(ERROR_INVALID_HANDLE, RegCloseKey(h));
}

// Every type is written to the file and read back by a fresh load, byte for byte.
TEST_F(Registry, ValuesOfEachTypeRoundTripThroughTheFile)
{
  struct Case
  {
    const char* name;
    DWORD type;
    std::vector<BYTE> data;
  };
  uint32_t dw = 0xDEADBEEF;
  uint64_t qw = 0x0123456789ABCDEFull;
  // The numbers are passed as raw bytes in the machine's own order, as a caller passing the
  // address of a variable would do.
  std::vector<BYTE> dwBytes(4), qwBytes(8);
  std::memcpy(dwBytes.data(), &dw, 4);
  std::memcpy(qwBytes.data(), &qw, 8);
  // Besides the ordinary types, the table holds data that does not fit its type: a REG_DWORD of
  // two bytes, a string without its zero, a multi-string with an empty entry in the middle. Such
  // data must come back unrepaired. The multi-strings give their length, 6, because the zeros
  // inside would end a plain literal early, and "Gr..." is split so that the "e" is not read as
  // part of the hex escape.
  std::vector<Case> cases = {
      {"text", REG_SZ, Bytes(std::string("Gr\xc3\xbc\xc3\x9f" "e <&\"> ") + '\0')},
      {"empty", REG_SZ, {0}},
      {"expand", REG_EXPAND_SZ, Bytes(std::string("%HOME%/x") + '\0')},
      {"textWithoutZero", REG_SZ, Bytes("abc")},
      {"textWithNewline", REG_SZ, Bytes(std::string("a\nb") + '\0')},
      {"number", REG_DWORD, dwBytes},
      {"shortNumber", REG_DWORD, {1, 2}},
      {"quad", REG_QWORD, qwBytes},
      {"binary", REG_BINARY, {0, 1, 2, 0xFF, 0x7F}},
      {"emptyBinary", REG_BINARY, {}},
      {"multi", REG_MULTI_SZ, Bytes(std::string("a\0bc\0\0", 6))},
      {"emptyMulti", REG_MULTI_SZ, {0}},
      {"oddMulti", REG_MULTI_SZ, Bytes(std::string("a\0\0b\0\0", 6))},
      {"", REG_SZ, Bytes(std::string("default") + '\0')},
      {"customType", 1234, {9, 8, 7}},
  };

  HKEY h = CreateKey("Software\\Ostrel\\Test");
  for (const Case& c : cases)
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueExA(h, c.name, 0, c.type, c.data.data(), static_cast<DWORD>(c.data.size())))
        << c.name;
  RegCloseKey(h);

  // Another file in between makes the layer read the file again from disk.
  ::setenv("OSTREL_REGISTRY", (m_dir / "other.xml").c_str(), 1);
  HKEY hOther = 0;
  // The failure proves that the switch took effect: a key found here would mean the content of the
  // first file was still being served.
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Ostrel\\Test", 0, KEY_READ, &hOther));
  ::setenv("OSTREL_REGISTRY", m_file.c_str(), 1);

  // The path is spelled in another case than at creation, so this also checks that key names are
  // matched without regard to case.
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, "software\\OSTREL\\test", 0, KEY_READ, &h));
  for (const Case& c : cases)
  {
    DWORD dwType = 0, dwSize = 0;
    // A query without a buffer gives the type and size alone, which is how a caller learns how
    // much to allocate.
    ASSERT_EQ(ERROR_SUCCESS, RegQueryValueExA(h, c.name, nullptr, &dwType, nullptr, &dwSize)) << c.name;
    EXPECT_EQ(c.type, dwType) << c.name;
    ASSERT_EQ(c.data.size(), dwSize) << c.name;
    // The spare byte keeps the buffer pointer from being null for the value of size 0, which would
    // turn the call into another size query.
    std::vector<BYTE> got(dwSize + 1, 0xAA);
    ASSERT_EQ(ERROR_SUCCESS, RegQueryValueExA(h, c.name, nullptr, &dwType, got.data(), &dwSize)) << c.name;
    got.resize(dwSize);
    EXPECT_EQ(c.data, got) << c.name;
  }
  RegCloseKey(h);

  std::string strFile = FileText();
  EXPECT_NE(std::string::npos, strFile.find("HKEY_CURRENT_USER"));
  EXPECT_NE(std::string::npos, strFile.find("HKEY_LOCAL_MACHINE"));
  // Numbers are stored in decimal: 0xDEADBEEF is 3735928559. The strings of a multi-string become
  // separate item elements.
  EXPECT_NE(std::string::npos, strFile.find("name=\"number\" type=\"REG_DWORD\" data=\"3735928559\""));
  EXPECT_NE(std::string::npos, strFile.find("<item data=\"bc\""));
}

TEST_F(Registry, QueryWithASmallBufferAsksForMore)
{
  HKEY h = CreateKey("K");
  const char szText[] = "twelve chars";
  ASSERT_EQ(ERROR_SUCCESS, RegSetValueExA(h, "v", 0, REG_SZ, reinterpret_cast<const BYTE*>(szText), sizeof(szText)));
  BYTE buffer[4] = {};
  DWORD dwSize = sizeof(buffer);
  EXPECT_EQ(ERROR_MORE_DATA, RegQueryValueExA(h, "v", nullptr, nullptr, buffer, &dwSize));
  // The failed call still reports the full size, 13 bytes: twelve characters and the zero.
  EXPECT_EQ(sizeof(szText), dwSize);
  // A buffer without a size cannot be filled, since its capacity is unknown.
  EXPECT_EQ(ERROR_INVALID_PARAMETER, RegQueryValueExA(h, "v", nullptr, nullptr, buffer, nullptr));
  RegCloseKey(h);
}

TEST_F(Registry, KeysEnumerateInNameOrderAndValuesInWritingOrder)
{
  HKEY h = CreateKey("Root");
  // Created in the order beta, Alpha, gamma, so a list in creation order would fail the check
  // below.
  for (const char* pszName : {"beta", "Alpha", "gamma"})
  {
    HKEY hSub = 0;
    DWORD dwDisp = 0;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(h, pszName, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hSub, &dwDisp));
    EXPECT_EQ(static_cast<DWORD>(REG_CREATED_NEW_KEY), dwDisp);
    RegCloseKey(hSub);
  }
  HKEY hAgain = 0;
  DWORD dwDisp = 0;
  // "BETA" finds the existing "beta" and must not rename it: the enumeration below still expects
  // the first spelling.
  ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(h, "BETA", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hAgain, &dwDisp));
  EXPECT_EQ(static_cast<DWORD>(REG_OPENED_EXISTING_KEY), dwDisp);
  RegCloseKey(hAgain);
  for (const char* pszName : {"z", "a", "m"})
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueExA(h, pszName, 0, REG_BINARY, reinterpret_cast<const BYTE*>("xy"), 2));

  std::vector<std::string> keys;
  char szName[64];
  for (DWORD i = 0;; ++i)
  {
    // The count is the capacity on entry and the name length without the zero on return, so it
    // must be set again in each round.
    DWORD cch = sizeof(szName);
    LSTATUS rc = RegEnumKeyExA(h, i, szName, &cch, nullptr, nullptr, nullptr, nullptr);
    if (rc == ERROR_NO_MORE_ITEMS)
      break;
    ASSERT_EQ(ERROR_SUCCESS, rc);
    EXPECT_EQ(std::strlen(szName), cch);
    keys.push_back(szName);
  }
  EXPECT_EQ((std::vector<std::string>{"Alpha", "beta", "gamma"}), keys);

  std::vector<std::string> values;
  for (DWORD i = 0;; ++i)
  {
    DWORD cch = sizeof(szName), dwType = 0, dwSize = 0;
    LSTATUS rc = RegEnumValueA(h, i, szName, &cch, nullptr, &dwType, nullptr, &dwSize);
    if (rc == ERROR_NO_MORE_ITEMS)
      break;
    ASSERT_EQ(ERROR_SUCCESS, rc);
    EXPECT_EQ(static_cast<DWORD>(REG_BINARY), dwType);
    EXPECT_EQ(2u, dwSize);
    values.push_back(szName);
  }
  EXPECT_EQ((std::vector<std::string>{"z", "a", "m"}), values);

  // "Alpha" needs six characters with its zero, so a capacity of three is too small.
  DWORD cch = 3;
  EXPECT_EQ(ERROR_MORE_DATA, RegEnumKeyExA(h, 0, szName, &cch, nullptr, nullptr, nullptr, nullptr));

  DWORD nSubKeys = 0, nMaxSub = 0, nValues = 0, nMaxName = 0, nMaxData = 0;
  FILETIME ft = {0, 0};
  ASSERT_EQ(ERROR_SUCCESS, RegQueryInfoKeyA(h, nullptr, nullptr, nullptr, &nSubKeys, &nMaxSub, nullptr, &nValues,
                                            &nMaxName, &nMaxData, nullptr, &ft));
  // The maximum lengths count no terminating zero: 5 for the subkeys, 1 for "z", "a" and "m", 2
  // for the data "xy".
  EXPECT_EQ(3u, nSubKeys);
  EXPECT_EQ(5u, nMaxSub); // "Alpha", "gamma"
  EXPECT_EQ(3u, nValues);
  EXPECT_EQ(1u, nMaxName);
  EXPECT_EQ(2u, nMaxData);
  // A FILETIME counts 100-nanosecond steps from 1601, so a present-day write time has a high half
  // other than zero.
  EXPECT_NE(0u, ft.dwHighDateTime);
  RegCloseKey(h);
}

TEST_F(Registry, KeyWithSubkeysIsNotDeletedAndDeletedKeysAnswerSo)
{
  // One call creates the whole chain A, B and C.
  HKEY h = CreateKey("A\\B\\C");
  RegCloseKey(h);
  HKEY hA = 0;
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, "A", 0, KEY_ALL_ACCESS, &hA));
  EXPECT_EQ(ERROR_ACCESS_DENIED, RegDeleteKeyA(hA, "B"));
  HKEY hB = 0;
  // This handle is opened before B is deleted, to see what a handle does once its key is gone.
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(hA, "B", 0, KEY_ALL_ACCESS, &hB));
  // C has to go first, because B is refused while it has a subkey.
  EXPECT_EQ(ERROR_SUCCESS, RegDeleteKeyA(hA, "B\\C"));
  EXPECT_EQ(ERROR_SUCCESS, RegDeleteKeyA(hA, "B"));
  EXPECT_EQ(ERROR_KEY_DELETED, RegSetValueExA(hB, "x", 0, REG_BINARY, nullptr, 0));
  EXPECT_EQ(ERROR_INVALID_PARAMETER, RegDeleteKeyA(hA, ""));
  RegCloseKey(hB);
  RegCloseKey(hA);
}

TEST_F(Registry, AccessRightsOfAHandleAreKept)
{
  RegCloseKey(CreateKey("R"));
  HKEY h = 0;
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, "R", 0, KEY_READ, &h));
  // The rights belong to the handle, not the key: the key was created with full access, yet this
  // handle was opened for reading only.
  EXPECT_EQ(ERROR_ACCESS_DENIED, RegSetValueExA(h, "x", 0, REG_BINARY, nullptr, 0));
  HKEY hSub = 0;
  EXPECT_EQ(ERROR_ACCESS_DENIED,
            RegCreateKeyExA(h, "S", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hSub, nullptr));
  RegCloseKey(h);
}

TEST_F(Registry, WhatCannotExistHereIsNotSupported)
{
  HKEY h = 0;
  EXPECT_EQ(ERROR_NOT_SUPPORTED, RegConnectRegistryA("\\\\elsewhere-host", HKEY_LOCAL_MACHINE, &h));
  // No machine name, or below the machine's own name after two backslashes, means the local
  // registry, and the predefined key itself comes back as the handle.
  EXPECT_EQ(ERROR_SUCCESS, RegConnectRegistryA(nullptr, HKEY_LOCAL_MACHINE, &h));
  EXPECT_EQ(HKEY_LOCAL_MACHINE, h);
  char szHost[256];
  DWORD n = sizeof(szHost);
  ASSERT_TRUE(GetComputerNameA(szHost, &n));
  EXPECT_EQ(std::strlen(szHost), n);
  EXPECT_EQ(ERROR_SUCCESS, RegConnectRegistryA((std::string("\\\\") + szHost).c_str(), HKEY_LOCAL_MACHINE, &h));
  DWORD nSmall = 1;
  EXPECT_FALSE(GetComputerNameA(szHost, &nSmall));
  // A buffer that is too small gets the size with the zero, n + 1, while success reported the
  // length without it.
  EXPECT_EQ(n + 1, nSmall);

  h = CreateKey("N");
  // Taken before the refused calls, so that the comparison at the end shows none of them wrote
  // anything.
  std::string strBefore = FileText();
  SECURITY_DESCRIPTOR sd = {};
  DWORD dwSd = sizeof(sd);
  EXPECT_EQ(ERROR_NOT_SUPPORTED, RegLoadKeyA(HKEY_LOCAL_MACHINE, "Hive", "/tmp/hive"));
  EXPECT_EQ(ERROR_NOT_SUPPORTED, RegUnLoadKeyA(h, "Hive"));
  EXPECT_EQ(ERROR_NOT_SUPPORTED, RegSaveKeyA(h, (m_dir / "saved").c_str(), nullptr));
  EXPECT_EQ(ERROR_NOT_SUPPORTED, RegRestoreKeyA(h, "/tmp/hive", 0));
  EXPECT_EQ(ERROR_NOT_SUPPORTED, RegReplaceKeyA(h, "x", "/tmp/a", "/tmp/b"));
  EXPECT_EQ(ERROR_NOT_SUPPORTED, RegGetKeySecurity(h, DACL_SECURITY_INFORMATION, &sd, &dwSd));
  EXPECT_EQ(ERROR_NOT_SUPPORTED, RegSetKeySecurity(h, DACL_SECURITY_INFORMATION, &sd));
  EXPECT_EQ(ERROR_NOT_SUPPORTED, RegNotifyChangeKeyValue(h, TRUE, REG_NOTIFY_CHANGE_LAST_SET, 0, TRUE));
  EXPECT_EQ(ERROR_NOT_SUPPORTED, RegOpenKeyExA(HKEY_PERFORMANCE_DATA, "x", 0, KEY_READ, &h));
  EXPECT_EQ(strBefore, FileText());
  EXPECT_FALSE(fs::exists(m_dir / "saved"));
}

TEST_F(Registry, AChangeByAnotherWriterIsSeen)
{
  RegCloseKey(CreateKey("Shared"));
  // Another process rewrites the file: replace it with a copy that has one more value.
  std::string strText = FileText();
  size_t pos = strText.find("<key name=\"Shared\"");
  ASSERT_NE(std::string::npos, pos);
  // A key without values or subkeys is saved as a self-closing element, so its "/>" is opened up
  // to make room for the value.
  size_t end = strText.find("/>", pos);
  ASSERT_NE(std::string::npos, end);
  strText.replace(end, 2, "><value name=\"v\" type=\"REG_DWORD\" data=\"7\" /></key>");
  fs::path tmp = m_dir / "replacement.xml";
  {
    // The inner block closes the stream, and so flushes it, before the rename puts the file in
    // place.
    std::ofstream out(tmp);
    out << strText;
  }
  fs::rename(tmp, m_file);
  HKEY h = 0;
  ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, "Shared", 0, KEY_READ, &h));
  DWORD dwValue = 0, dwSize = sizeof(dwValue);
  EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExA(h, "v", nullptr, nullptr, reinterpret_cast<BYTE*>(&dwValue), &dwSize));
  EXPECT_EQ(7u, dwValue);
  RegCloseKey(h);
}

TEST_F(Registry, DamagedFileIsKeptAsideNotOverwritten)
{
  // No save has run yet, so the directory has to be made by hand.
  fs::create_directories(m_file.parent_path());
  {
    std::ofstream out(m_file);
    out << "<registry><key name=\"HKEY_CURRENT_USER\"><unclosed";
  }
  HKEY h = 0;
  // A file that cannot be parsed reads as an empty registry and not as an error of its own.
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &h));
  h = CreateKey("Fresh");
  EXPECT_NE(0u, static_cast<unsigned>(h));
  RegCloseKey(h);
  ASSERT_TRUE(fs::exists(m_file.string() + ".bad"));
  std::ifstream in(m_file.string() + ".bad");
  std::string strKept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ("<registry><key name=\"HKEY_CURRENT_USER\"><unclosed", strKept);
  EXPECT_NE(std::string::npos, FileText().find("Fresh"));
}

// A file-size limit stands in for a full disk (and stops root as well as anyone).
class FullDisk
{
public:
  FullDisk()
  {
    ::getrlimit(RLIMIT_FSIZE, &m_old);
    // By default SIGXFSZ ends the process. When it is ignored, the write that exceeds the limit
    // fails with an error, which is the case under test.
    m_handler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = m_old;
    // Only the soft limit is lowered, so the destructor may raise it again without privileges. It
    // covers every file the process writes, so keep the scope short.
    tiny.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk()
  {
    ::setrlimit(RLIMIT_FSIZE, &m_old);
    ::signal(SIGXFSZ, m_handler);
  }

private:
  struct rlimit m_old {};
  void (*m_handler)(int) = nullptr;
};

TEST_F(Registry, AFailedWriteChangesNothing)
{
  HKEY h = CreateKey("W");
  std::string strBefore = FileText();
  // Emptied here so that the lines counted below come from the two failed saves alone.
  ClearMessageLog();
  {
    FullDisk full;
    EXPECT_EQ(ERROR_CANTWRITE, RegSetValueExA(h, "x", 0, REG_BINARY, reinterpret_cast<const BYTE*>("1"), 1));
    HKEY hNew = 0;
    EXPECT_EQ(ERROR_CANTWRITE, RegCreateKeyExA(h, "Sub", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &hNew, nullptr));
  }
  // Each failed save says why in the message log.
  const std::vector<std::string> lines = GetMessageLogLines();
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& line : lines)
    EXPECT_EQ(line.rfind("[registry] saving " + m_file.string() + " failed: ", 0), 0u) << line;
  DWORD dwSize = 0;
  HKEY hNew = 0;
  // The change must be gone from memory too, not just absent from the file.
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegQueryValueExA(h, "x", nullptr, nullptr, nullptr, &dwSize));
  EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyExA(h, "Sub", 0, KEY_READ, &hNew));
  EXPECT_EQ(strBefore, FileText());
  // The one entry is the registry file itself: a failed save leaves no temporary file beside it.
  EXPECT_EQ(1, std::distance(fs::directory_iterator(m_file.parent_path()), fs::directory_iterator()));
  RegCloseKey(h);
}

TEST_F(Registry, ASaveKeepsTheModeAndTheLinkOfTheFile)
{
  HKEY h = CreateKey("M");
  ASSERT_EQ(0, ::chmod(m_file.c_str(), 0600));
  // The size 2 counts the character and its zero.
  EXPECT_EQ(ERROR_SUCCESS, RegSetValueExA(h, "x", 0, REG_SZ, reinterpret_cast<const BYTE*>("1"), 2));
  struct stat st {};
  ASSERT_EQ(0, ::stat(m_file.c_str(), &st));
  // The mask drops the file-type bits that st_mode also holds.
  EXPECT_EQ(0600u, st.st_mode & 07777u);
  RegCloseKey(h);

  // The registry named through a link: the save writes the linked file, the link stays.
  const fs::path link = m_dir / "link.xml";
  fs::create_symlink(m_file, link);
  ::setenv("OSTREL_REGISTRY", link.c_str(), 1);
  h = CreateKey("ThroughTheLink");
  RegCloseKey(h);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_NE(std::string::npos, FileText().find("ThroughTheLink"));
  // The save through the link must keep the mode of the target as well.
  ASSERT_EQ(0, ::stat(m_file.c_str(), &st));
  EXPECT_EQ(0600u, st.st_mode & 07777u);
}
} // namespace
