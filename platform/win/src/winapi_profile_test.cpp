/*
 * Writes small ini files and reads them back through GetPrivateProfileStringA. The first tests
 * cover matching, defaults, cut answers, the program folder and key lists. The last two change a
 * file between lookups, once while it is too fresh to be kept and once after its lines have been
 * kept, and expect the new contents each time.
 */
#include <windows.h>

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <string>
#include <thread>
#include <unistd.h>

namespace
{
// The returned length must match the terminated text. That holds for single values but not for
// name lists, which contain terminators, so the list test calls the function directly.
std::string Read(const char* section, const char* key, const char* def, const std::string& file, UINT size = 256)
{
  char buffer[256] = "untouched";
  const INT n = GetPrivateProfileStringA(section, key, def, buffer, size, file.c_str());
  EXPECT_EQ(static_cast<std::size_t>(n), std::string(buffer).size());
  return buffer;
}

std::string ProgramFolder()
{
  char path[PATH_MAX];
  // readlink adds no terminator, so the string is built from the returned length.
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  std::string p(path, n > 0 ? static_cast<std::size_t>(n) : 0);
  return p.substr(0, p.rfind('/'));
}
}

TEST(PrivateProfile, ReadsKeysOfTheirSectionWithoutRegardToCase)
{
  TempFolder tmp;
  // The same key stands in an earlier section with another value, so a lookup that ignored
  // sections would be caught.
  tmp.Write("a.ini", "; colours\n[other]\nFarbe1=1 2 3 4\n[Start]\n  farbe1 = 255 000 000 2  \r\nFarbe2=\"quoted\"\n");
  const std::string file = tmp / "a.ini";
  EXPECT_EQ(Read("start", "Farbe1", "000 000 000 0", file), "255 000 000 2");
  EXPECT_EQ(Read("START", "FARBE2", "", file), "quoted");
  EXPECT_EQ(Read("start", "Farbe3", "  000 000 000 0 ", file), "000 000 000 0");
  // A size of 4 leaves room for three characters and the terminator.
  EXPECT_EQ(Read("start", "Farbe1", "", file, 4), "255");
}

TEST(PrivateProfile, MissingFileGivesTheDefault)
{
  TempFolder tmp;
  EXPECT_EQ(Read("start", "Farbe1", "000 000 000 0", tmp / "none.ini"), "000 000 000 0");
}

TEST(PrivateProfile, BareNameIsLookedUpInTheProgramFolder)
{
  // The process id keeps test runs that share the folder apart.
  const std::string name = "win_profile_test_" + std::to_string(::getpid()) + ".ini";
  const std::string path = ProgramFolder() + "/" + name;
  {
    FILE* fp = std::fopen(path.c_str(), "w");
    ASSERT_NE(fp, nullptr);
    std::fputs("[start]\nkey=program folder\n", fp);
    std::fclose(fp);
  }
  const std::string value = Read("start", "key", "", name);
  std::remove(path.c_str());
  EXPECT_EQ(value, "program folder");
}

TEST(PrivateProfile, NullKeyListsTheKeysOfTheSection)
{
  TempFolder tmp;
  tmp.Write("b.ini", "[s]\na=1\nb=2\n");
  char buffer[16];
  const INT n = GetPrivateProfileStringA("s", nullptr, "", buffer, sizeof buffer, (tmp / "b.ini").c_str());
  // Two names of one character plus their terminators make 4; the list's closing terminator is
  // written but not counted.
  EXPECT_EQ(n, 4);
  EXPECT_EQ(std::string(buffer, 5), std::string("a\0b\0\0", 5));
}

TEST(PrivateProfile, FileRewrittenAtOnceIsReadAgain)
{
  // The same size, written within the same tick of the file system's clock.
  TempFolder tmp;
  tmp.Write("c.ini", "[s]\na=1\n");
  EXPECT_EQ(Read("s", "a", "", tmp / "c.ini"), "1");
  tmp.Write("c.ini", "[s]\na=2\n");
  EXPECT_EQ(Read("s", "a", "", tmp / "c.ini"), "2");
}

TEST(PrivateProfile, KeptFileChangedByAnotherWriterIsSeenAtTheNextLookup)
{
  TempFolder tmp;
  const std::string file = tmp / "d.ini";
  tmp.Write("d.ini", "[s]\na=1\n");
  // Only a file left alone for two seconds is kept.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  // The first lookup keeps the lines, and the second finds the status unchanged.
  EXPECT_EQ(Read("s", "a", "", file), "1");
  EXPECT_EQ(Read("s", "a", "", file), "1");
  tmp.Write("d.ini", "[s]\na=2\n");
  EXPECT_EQ(Read("s", "a", "", file), "2");
  tmp.Write("new.ini", "[s]\na=3\n");
  // Renaming puts a different file under the same path, so its inode differs even where size and
  // contents look alike.
  ASSERT_EQ(std::rename((tmp / "new.ini").c_str(), file.c_str()), 0);
  EXPECT_EQ(Read("s", "a", "", file), "3");
  ASSERT_EQ(std::remove(file.c_str()), 0);
  EXPECT_EQ(Read("s", "a", "gone", file), "gone");
}
