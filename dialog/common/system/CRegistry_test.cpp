/*
 * Tests the registry wrapper through its public methods and checks the error codes it leaves
 * behind. For each test the fixture creates an empty directory and points OSTREL_REGISTRY at a
 * registry.xml inside it, so a test starts without keys from another one. Most tests connect to
 * the current-user root, create or open a key and then work on its values. The exception class is
 * tested without the fixture, as it needs no registry.
 */
#include "CRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

class CRegistryTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The process id and the test name keep runs that happen at the same time out of each other's
    // directories.
    m_dir = fs::temp_directory_path() / ("ostrel_creg_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a directory left by an earlier run that broke off may still be
    // here.
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    const char* pszOld = std::getenv("OSTREL_REGISTRY");
    // The text is copied because the setenv call below may invalidate the pointer that getenv
    // returned.
    m_strOldRegistry = pszOld ? pszOld : "";
    ::setenv("OSTREL_REGISTRY", (m_dir / "registry.xml").c_str(), 1);
  }
  void TearDown() override
  {
    ::setenv("OSTREL_REGISTRY", m_strOldRegistry.c_str(), 1);
    fs::remove_all(m_dir);
  }
  fs::path m_dir;
  std::string m_strOldRegistry;
};

TEST_F(CRegistryTest, ConnectNamesTheRootAndRefusesRemoteUserKeys)
{
  CRegistry reg;
  // For the two user-bound roots Connect refuses another computer itself, with code 6. The machine
  // root below is passed on to the system call, which answers 50.
  EXPECT_FALSE(reg.Connect(HKEY_CURRENT_USER, "otherhost"));
  EXPECT_EQ(6, reg.GetErrorCode());
  EXPECT_FALSE(reg.Connect(HKEY_CLASSES_ROOT, "otherhost"));
  EXPECT_EQ(6, reg.GetErrorCode());
  EXPECT_FALSE(reg.Connect(HKEY_LOCAL_MACHINE, "otherhost"));
  EXPECT_EQ(50, reg.GetErrorCode());

  ASSERT_TRUE(reg.Connect(HKEY_LOCAL_MACHINE));
  EXPECT_EQ(0, reg.GetErrorCode());
  CString str;
  reg.GetRegistryName(str);
  EXPECT_STREQ("HKEY_LOCAL_MACHINE", str);
  reg.GetComputerName(str);
  EXPECT_FALSE(str.IsEmpty());
  // Connects again without a Close, so the wrapper has to release the machine root and take over
  // the new name.
  ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
  reg.GetRegistryName(str);
  EXPECT_STREQ("HKEY_CURRENT_USER", str);
  EXPECT_TRUE(reg.Close());
  reg.GetRegistryName(str);
  EXPECT_TRUE(str.IsEmpty()) << "closing the root resets the object";
}

TEST_F(CRegistryTest, OpenOfAMissingKeyFailsWithCode2AndLeavesNothingOpen)
{
  CRegistry reg;
  ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
  EXPECT_FALSE(reg.Open("Software\\Missing"));
  EXPECT_EQ(2, reg.GetErrorCode());
  // The text set beforehand shows that the failing read empties the string and does not just leave
  // it alone.
  CString str("x");
  EXPECT_FALSE(reg.GetStringValue("v", str));
  EXPECT_EQ(6, reg.GetErrorCode()) << "no key is open";
  EXPECT_TRUE(str.IsEmpty());
}

TEST_F(CRegistryTest, ValuesOfEachKindRoundTrip)
{
  {
    // The inner block destroys the writing object, so the values read below cannot come from its
    // members.
    CRegistry reg;
    ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
    DWORD dwDisposition = 0;
    ASSERT_TRUE(reg.Create("Software\\Ostrel\\Brevanix", NULL, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, NULL,
                           &dwDisposition));
    // The disposition tells a new key from one that was already there, which also proves that the
    // test began with an empty registry.
    EXPECT_EQ(static_cast<DWORD>(REG_CREATED_NEW_KEY), dwDisposition);
    CString strKey;
    reg.GetKeyName(strKey);
    EXPECT_STREQ("Software\\Ostrel\\Brevanix", strKey);

    EXPECT_TRUE(reg.SetStringValue("text", "Dachneigung 35°"));
    EXPECT_TRUE(reg.SetValue("number", static_cast<DWORD>(4711)));
    CByteArray bytes;
    // The list includes 0 and 255, so handling the bytes as text would cut or change them.
    for (BYTE b : {0, 1, 2, 254, 255})
      bytes.Add(b);
    EXPECT_TRUE(reg.SetBinaryValue("binary", bytes));
    CStringArray texts;
    texts.Add("a");
    texts.Add("bc");
    EXPECT_TRUE(reg.SetStringArrayValue("multi", texts));
    EXPECT_TRUE(reg.WriteDouble("double", 0.1));
    RECT rc = {1, 2, 300, 400};
    EXPECT_TRUE(reg.WriteRect("rect", rc));
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof(wp);
    wp.showCmd = 3;
    wp.rcNormalPosition = rc;
    EXPECT_TRUE(reg.WriteWindowPlacement("place", wp));
    EXPECT_TRUE(reg.WriteInt("int", -5));
    EXPECT_TRUE(reg.Close());
  }
  // A new object reads them back.
  CRegistry reg;
  ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
  // The path is written in lower case on purpose: key names are found whatever their case. Read
  // access is enough for everything that follows.
  ASSERT_TRUE(reg.Open("software\\ostrel\\brevanix", KEY_READ));
  // One for each write above: text, number, binary, multi, double, rect, place and int. The count
  // comes from the QueryInfo that Open runs.
  EXPECT_EQ(8u, reg.GetNumberOfValues());
  EXPECT_EQ(0u, reg.GetNumberOfSubkeys());

  CString str;
  ASSERT_TRUE(reg.GetValue("text", str));
  EXPECT_STREQ("Dachneigung 35°", str);
  DWORD dw = 0;
  ASSERT_TRUE(reg.GetValue("number", dw));
  EXPECT_EQ(4711u, dw);
  CByteArray bytes;
  ASSERT_TRUE(reg.GetValue("binary", bytes));
  ASSERT_EQ(5, bytes.GetSize());
  EXPECT_EQ(254, bytes[3]);
  CStringArray texts;
  ASSERT_TRUE(reg.GetValue("multi", texts));
  ASSERT_EQ(2, texts.GetSize());
  EXPECT_STREQ("a", texts[0]);
  EXPECT_STREQ("bc", texts[1]);
  // Exact comparison is right here, since the 8 bytes of the number are stored and not a rounded
  // text.
  EXPECT_EQ(0.1, reg.ReadDouble("double", 9.0));
  RECT rc = {};
  reg.ReadRect("rect", rc);
  EXPECT_EQ(300, rc.right);
  EXPECT_EQ(400, rc.bottom);
  WINDOWPLACEMENT wp = {};
  reg.ReadWindowPlacement("place", wp);
  EXPECT_EQ(3u, wp.showCmd);
  EXPECT_EQ(2, wp.rcNormalPosition.top);
  EXPECT_EQ(-5, reg.ReadInt("int", 0));
  // The same four bytes read without a sign give 4294967291.
  EXPECT_EQ(static_cast<DWORD>(-5), reg.ReadDWord("int", 0));

  // Missing or too short values give the default or leave the record.
  EXPECT_EQ(9.0, reg.ReadDouble("missing", 9.0));
  EXPECT_EQ(2, reg.GetErrorCode());
  EXPECT_EQ(9.0, reg.ReadDouble("int", 9.0)) << "four bytes are too short for a double";
  RECT keep = {7, 7, 7, 7};
  // The value has 8 bytes and a rectangle needs 16, so the record must keep its sevens.
  reg.ReadRect("double", keep);
  EXPECT_EQ(7, keep.left);
  EXPECT_STREQ("fallback", reg.GetStringValueOr("missing", "fallback"));
  EXPECT_STREQ("Dachneigung 35°", reg.GetStringValueOr("text", "fallback"));
}

TEST_F(CRegistryTest, MultiStringBytesAndEmptyArray)
{
  CRegistry reg;
  ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
  ASSERT_TRUE(reg.Create("K"));
  CStringArray texts;
  texts.Add("a");
  texts.Add("bc");
  ASSERT_TRUE(reg.SetStringArrayValue("m", texts));
  BYTE buffer[16];
  // Filled with a value other than zero, so that the zeros compared below must have come from the
  // query.
  std::memset(buffer, 0xAA, sizeof(buffer));
  DWORD dwType = 0, dwSize = sizeof(buffer);
  ASSERT_TRUE(reg.QueryValue("m", dwType, buffer, dwSize));
  EXPECT_EQ(static_cast<DWORD>(REG_MULTI_SZ), dwType);
  // "a" and its zero make 2 bytes, "bc" and its zero 3, and the end of the list 1.
  ASSERT_EQ(6u, dwSize);
  EXPECT_EQ(0, std::memcmp(buffer, "a\0bc\0\0", 6));

  CStringArray empty;
  ASSERT_TRUE(reg.SetStringArrayValue("e", empty));
  // The query before left 6 in dwSize, so the full capacity has to be set again.
  dwSize = sizeof(buffer);
  ASSERT_TRUE(reg.QueryValue("e", dwType, buffer, dwSize));
  EXPECT_EQ(1u, dwSize);
  EXPECT_EQ(0, buffer[0]);
  CStringArray got;
  // An entry put in beforehand shows that reading an empty list clears the array.
  got.Add("stale");
  ASSERT_TRUE(reg.GetStringArrayValue("e", got));
  EXPECT_EQ(0, got.GetSize());
}

TEST_F(CRegistryTest, ValueWrittenAfterOpeningIsReadWhateverItsLength)
{
  CRegistry reg;
  ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
  ASSERT_TRUE(reg.Create("New")); // no QueryInfo: the longest value size known is 0
  CStringArray got;
  // A missing value must be reported as code 2 and not as "more data", even though the first
  // buffer size is 0.
  EXPECT_FALSE(reg.GetStringArrayValue("m", got));
  EXPECT_EQ(2, reg.GetErrorCode());
  CStringArray texts;
  texts.Add("longer than nothing");
  ASSERT_TRUE(reg.SetStringArrayValue("m", texts));
  // The key was never queried for its longest value, so this read succeeds only through the second
  // try in QueryIntoBuffer.
  ASSERT_TRUE(reg.GetStringArrayValue("m", got));
  ASSERT_EQ(1, got.GetSize());
  EXPECT_STREQ("longer than nothing", got[0]);
}

TEST_F(CRegistryTest, StringValueOf2048CharactersIsTooLong)
{
  CRegistry reg;
  ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
  ASSERT_TRUE(reg.Create("Long"));
  // The two lengths lie on either side of the limit, as the terminating zero takes the last of the
  // 2048 bytes.
  std::string s2047(2047, 'x'), s2048(2048, 'y');
  ASSERT_TRUE(reg.SetStringValue("ok", s2047.c_str()));
  ASSERT_TRUE(reg.SetStringValue("long", s2048.c_str()));
  CString str;
  ASSERT_TRUE(reg.GetStringValue("ok", str));
  EXPECT_EQ(2047, str.GetLength());
  str = "before";
  EXPECT_FALSE(reg.GetStringValue("long", str));
  // 234 is the system's "more data" code; GetStringValue does not ask again with a larger buffer.
  EXPECT_EQ(234, reg.GetErrorCode());
  EXPECT_TRUE(str.IsEmpty());
}

TEST_F(CRegistryTest, DeleteKeyWithAPathOpensTheParentAndLeavesItOpen)
{
  CRegistry reg;
  ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
  ASSERT_TRUE(reg.Create("A\\B"));
  // Create left A\B itself open. The path makes DeleteKey open A in its place, which the key name
  // then shows.
  ASSERT_TRUE(reg.DeleteKey("A\\B"));
  CString strKey;
  reg.GetKeyName(strKey);
  EXPECT_STREQ("A", strKey);
  CString strName, strClass;
  EXPECT_FALSE(reg.EnumerateKeys(0, strName, strClass));
  EXPECT_EQ(259, reg.GetErrorCode()); // no more items: B is gone, A is the open key
  // A successful write proves that the handle is usable, not just that the name was set.
  EXPECT_TRUE(reg.SetStringValue("stillOpen", "yes"));

  // A failing open keeps the old key name.
  EXPECT_FALSE(reg.DeleteKey("Nowhere\\B"));
  EXPECT_EQ(2, reg.GetErrorCode());
  reg.GetKeyName(strKey);
  EXPECT_STREQ("A", strKey);
  // Null is refused before the open key is touched.
  EXPECT_FALSE(reg.DeleteKey(NULL));
  EXPECT_EQ(87, reg.GetErrorCode());
}

TEST_F(CRegistryTest, EnumerationAndQueryInfo)
{
  CRegistry reg;
  ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
  // A char array, because Create takes the class name as a pointer to writable characters.
  char szClass[] = "Klasse";
  ASSERT_TRUE(reg.Create("E\\Sub1", szClass));
  ASSERT_TRUE(reg.Create("E\\Sub2"));
  // After the second Create the open key is E\Sub2, so E must be opened before its subkeys can be
  // counted and listed.
  ASSERT_TRUE(reg.Open("E"));
  EXPECT_EQ(2u, reg.GetNumberOfSubkeys());
  ASSERT_TRUE(reg.SetValue("v", "w"));
  CString strName, strClass;
  ASSERT_TRUE(reg.EnumerateKeys(0, strName, strClass));
  EXPECT_STREQ("Sub1", strName);
  EXPECT_STREQ("Klasse", strClass);
  DWORD dwType = 0, dwSize = 0;
  // Asks for type and size without fetching the data; "w" with its zero takes 2 bytes.
  ASSERT_TRUE(reg.EnumerateValues(0, strName, &dwType, NULL, &dwSize));
  EXPECT_STREQ("v", strName);
  EXPECT_EQ(static_cast<DWORD>(REG_SZ), dwType);
  EXPECT_EQ(2u, dwSize);
  EXPECT_FALSE(reg.EnumerateValues(1, strName));
  EXPECT_EQ(259, reg.GetErrorCode());
  // The value was written after Open had taken its counts, so they have to be refreshed before the
  // check.
  ASSERT_TRUE(reg.QueryInfo());
  EXPECT_EQ(1u, reg.GetNumberOfValues());
  EXPECT_TRUE(reg.DeleteValue("v"));
  // Deleting a second time shows that the value is gone: code 2 means not found.
  EXPECT_FALSE(reg.DeleteValue("v"));
  EXPECT_EQ(2, reg.GetErrorCode());
  EXPECT_TRUE(reg.Flush());
}

TEST_F(CRegistryTest, MissingArgumentsGive87AndUnsupportedOperations50)
{
  CRegistry reg;
  ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
  ASSERT_TRUE(reg.Create("X"));
  CString str;
  CByteArray bytes;
  DWORD dw = 0, dwType = 0, dwSize = 0;
  EXPECT_FALSE(reg.GetStringValue(NULL, str));
  EXPECT_EQ(87, reg.GetErrorCode());
  EXPECT_FALSE(reg.SetStringValue("a", NULL));
  EXPECT_EQ(87, reg.GetErrorCode());
  EXPECT_FALSE(reg.GetBinaryValue(NULL, bytes));
  EXPECT_FALSE(reg.GetDoubleWordValue(NULL, dw));
  EXPECT_FALSE(reg.QueryValue("a", dwType, NULL, dwSize));
  EXPECT_EQ(87, reg.GetErrorCode());
  // The null path is rejected before the open key is closed, so X stays open for the calls that
  // follow.
  EXPECT_FALSE(reg.Create(NULL));
  EXPECT_EQ(87, reg.GetErrorCode());
  EXPECT_FALSE(reg.GetSecurity(DACL_SECURITY_INFORMATION, NULL, &dw));
  EXPECT_EQ(87, reg.GetErrorCode());

  // A real descriptor and size pass the wrapper's own argument check, so the 50 below comes from
  // the system call.
  SECURITY_DESCRIPTOR sd = {};
  dwSize = sizeof(sd);
  EXPECT_FALSE(reg.GetSecurity(DACL_SECURITY_INFORMATION, &sd, &dwSize));
  EXPECT_EQ(50, reg.GetErrorCode());
  EXPECT_FALSE(reg.SetSecurity(DACL_SECURITY_INFORMATION, &sd));
  EXPECT_EQ(50, reg.GetErrorCode());
  EXPECT_FALSE(reg.Load("Hive", "/tmp/hive"));
  EXPECT_EQ(50, reg.GetErrorCode());
  EXPECT_FALSE(reg.UnLoad("Hive"));
  EXPECT_FALSE(reg.Save((m_dir / "saved").c_str()));
  EXPECT_EQ(50, reg.GetErrorCode());
  // An unsupported save must not leave a file behind.
  EXPECT_FALSE(fs::exists(m_dir / "saved"));
  EXPECT_FALSE(reg.Restore("/tmp/hive"));
  EXPECT_FALSE(reg.Replace("X", "/tmp/a", "/tmp/b"));
  EXPECT_FALSE(reg.NotifyChange(0));
  EXPECT_EQ(50, reg.GetErrorCode());
}

TEST(CRegistryException, MessageIsCopiedWithinTheBuffer)
{
  CRegistryException e;
  char buffer[10];
  // The filling makes a missing terminating zero visible, since the comparison would then run on
  // into the z characters.
  std::memset(buffer, 'z', sizeof(buffer));
  ASSERT_TRUE(e.GetErrorMessage(buffer, sizeof(buffer)));
  EXPECT_STREQ("Registry ", buffer);

  CRegistryException empty("");
  char untouched[4] = {'a', 'b', 'c', 0};
  // FALSE for an empty message also means that the caller's buffer is not written.
  EXPECT_FALSE(empty.GetErrorMessage(untouched, sizeof(untouched)));
  EXPECT_STREQ("abc", untouched);

  CRegistryException own("kurz");
  char big[32];
  // The message is shorter than the buffer and must arrive whole.
  ASSERT_TRUE(own.GetErrorMessage(big, sizeof(big)));
  EXPECT_STREQ("kurz", big);
}
} // namespace
