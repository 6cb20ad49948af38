/*
 * Checks the queries for the temporary and the current folder: the length without the terminator
 * when the text fits, otherwise the size needed with it. TMPDIR and the current folder belong to
 * the whole process, so each test sets up what it relies on.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <unistd.h>

TEST(GetTempPath, UsesTmpdirWithATrailingSlashElseTmp)
{
  char buf[MAX_PATH];
  ::setenv("TMPDIR", "/var/tmp/ostrel", 1);
  // 15 characters and the added slash.
  EXPECT_EQ(GetTempPathA(sizeof buf, buf), 16u);
  EXPECT_STREQ(buf, "/var/tmp/ostrel/");
  ::setenv("TMPDIR", "/var/tmp/", 1);
  EXPECT_EQ(GetTempPathA(sizeof buf, buf), 9u);
  EXPECT_STREQ(buf, "/var/tmp/");
  ::unsetenv("TMPDIR");
  EXPECT_EQ(GetTempPathA(sizeof buf, buf), 5u);
  EXPECT_STREQ(buf, "/tmp/");
}

TEST(GetTempPath, TooSmallBufferGivesTheSizeNeededAndStaysUntouched)
{
  ::unsetenv("TMPDIR");
  // One byte short: "/tmp/" needs six.
  char buf[5] = {'a', 'b', 'c', 'd', '\0'};
  EXPECT_EQ(GetTempPathA(sizeof buf, buf), 6u); // "/tmp/" and its terminator
  EXPECT_STREQ(buf, "abcd");
  EXPECT_EQ(GetTempPathA(0, nullptr), 6u);
}

TEST(CurrentDirectory, SetAndGet)
{
  char dir[] = "/tmp/win_folders_XXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  char real[PATH_MAX];
  // getcwd answers with links resolved, and /tmp may itself be a link.
  ASSERT_NE(::realpath(dir, real), nullptr);

  ASSERT_TRUE(SetCurrentDirectoryA(dir));
  char buf[PATH_MAX];
  const UINT n = GetCurrentDirectoryA(sizeof buf, buf);
  EXPECT_EQ(n, std::string(real).size());
  EXPECT_STREQ(buf, real);
  // Too small: the size needed including the terminator.
  EXPECT_EQ(GetCurrentDirectoryA(3, buf), n + 1);

  SetLastError(0);
  EXPECT_FALSE(SetCurrentDirectoryA("/nonexistent/folder"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(SetCurrentDirectoryA(nullptr));
  EXPECT_EQ(GetCurrentDirectoryA(sizeof buf, buf), n); // unchanged by the failures

  // Leaves the folder before it is removed.
  ASSERT_TRUE(SetCurrentDirectoryA("/"));
  ::rmdir(dir);
}
