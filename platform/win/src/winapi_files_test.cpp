/*
 * Runs the file search and attribute calls over a real temporary folder. The fixture fills a fresh
 * folder for each test with entries for separate cases: mixed case, a non-ASCII name, a dot file,
 * a read-only file, a folder and a link to it. Names takes a search from the first record to its
 * close and returns the names in the order given. The tests compare these lists, then single
 * records, then error codes.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ostrel_test_support.h"

namespace
{
// An empty list means that the search found nothing or failed to start.
std::vector<std::string> Names(const std::string& pattern)
{
  std::vector<std::string> names;
  WIN32_FIND_DATAA d;
  HANDLE h = FindFirstFileA(pattern.c_str(), &d);
  if (h == INVALID_HANDLE_VALUE)
    return names;
  do
    names.push_back(d.cFileName);
  while (FindNextFileA(h, &d));
  // The loop must have ended because the records ran out, not through another error.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
  EXPECT_TRUE(FindClose(h));
  return names;
}

class FindFile : public ::testing::Test
{
protected:
  void SetUp() override
  {
    dir.Write("a.vkx", "12345");
    dir.Write("B.VKX", "");
    dir.Write("c.txt", "");
    dir.Write("Ümlaut ä.vkx", "");
    dir.Write(".hidden", "");
    dir.Write("locked.txt", "");
    ::chmod((dir / "locked.txt").c_str(), 0444);
    std::filesystem::create_directory(dir / "sub");
    std::filesystem::create_directory_symlink(dir / "sub", dir / "link");
  }
  TempFolder dir;
};
}

TEST_F(FindFile, PatternsMatchWithoutRegardToCaseInNameOrder)
{
  using V = std::vector<std::string>;
  EXPECT_EQ(Names(dir / "*.vkx"), (V{"a.vkx", "B.VKX", "Ümlaut ä.vkx"}));
  EXPECT_EQ(Names(dir / "*.VKX"), (V{"a.vkx", "B.VKX", "Ümlaut ä.vkx"}));
  // The pattern has a small ü and the file a capital Ü, so this passes only if both fold to one
  // code point.
  EXPECT_EQ(Names(dir / "ü*"), (V{"Ümlaut ä.vkx"}));
  EXPECT_EQ(Names(dir / "?.txt"), (V{"c.txt"}));
  // "*.*" also finds names without a dot, such as "sub". "Ü" sorts last because its first UTF-8
  // byte lies above ASCII.
  EXPECT_EQ(Names(dir / "*.*"), (V{".", "..", ".hidden", "a.vkx", "B.VKX", "c.txt", "link", "locked.txt", "sub",
                                   "Ümlaut ä.vkx"}));
  EXPECT_EQ(Names(dir / "a.vkx"), (V{"a.vkx"})); // no wildcard: the entry itself
  std::string back = dir.Path();
  for (char& c : back)
    if (c == '/')
      c = '\\';
  EXPECT_EQ(Names(back + "\\c.*"), (V{"c.txt"}));
}

TEST_F(FindFile, AttributesSizesAndTimes)
{
  struct Case
  {
    const char* name;
    DWORD attributes;
  } cases[] = {
      {"a.vkx", FILE_ATTRIBUTE_NORMAL},
      {".hidden", FILE_ATTRIBUTE_HIDDEN},
      {"locked.txt", FILE_ATTRIBUTE_READONLY},
      {"sub", FILE_ATTRIBUTE_DIRECTORY},
      {"link", FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT},
  };
  for (const Case& c : cases)
  {
    // The search and the direct query must give the same attributes.
    WIN32_FIND_DATAA d;
    HANDLE h = FindFirstFileA((dir / c.name).c_str(), &d);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << c.name;
    EXPECT_EQ(d.dwFileAttributes, c.attributes) << c.name;
    EXPECT_EQ(GetFileAttributesA((dir / c.name).c_str()), c.attributes) << c.name;
    FindClose(h);
  }
  WIN32_FIND_DATAA d;
  HANDLE h = FindFirstFileA((dir / "a.vkx").c_str(), &d);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  FindClose(h);
  EXPECT_EQ(d.nFileSizeLow, 5u);
  EXPECT_EQ(d.nFileSizeHigh, 0u);
  struct stat st;
  ASSERT_EQ(::stat((dir / "a.vkx").c_str(), &st), 0);
  // FILETIME: 100 ns steps since 1601-01-01, which is 11644473600 s before 1970-01-01.
  const unsigned long long ft = (static_cast<unsigned long long>(d.ftLastWriteTime.dwHighDateTime) << 32) |
                                d.ftLastWriteTime.dwLowDateTime;
  // The division drops the part below a second, so whole seconds are compared.
  EXPECT_EQ(ft / 10000000ULL - 11644473600ULL, static_cast<unsigned long long>(st.st_mtime));
}

TEST_F(FindFile, FailuresAndTheEndOfASearch)
{
  WIN32_FIND_DATAA d;
  EXPECT_EQ(FindFirstFileA((dir / "*.none").c_str(), &d), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  // A missing folder gives another code than an existing folder without a match.
  EXPECT_EQ(FindFirstFileA((dir / "missing/*.*").c_str(), &d), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  // A path ending in a slash leaves no pattern to search for.
  EXPECT_EQ(FindFirstFileA((dir.Path() + "/").c_str(), &d), INVALID_HANDLE_VALUE);
  EXPECT_EQ(FindFirstFileA("", &d), INVALID_HANDLE_VALUE);
  EXPECT_FALSE(FindNextFileA(0x12345u, &d));
  EXPECT_FALSE(FindClose(0x12345u));
  EXPECT_EQ(GetFileAttributesA((dir / "missing").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  // The attribute query, unlike the search, accepts a trailing slash.
  EXPECT_EQ(GetFileAttributesA((dir.Path() + "/sub/").c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
}
