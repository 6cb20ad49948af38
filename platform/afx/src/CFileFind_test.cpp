/*
 * Checks CFileFind against a temporary folder with five files and one subfolder: which names a
 * pattern finds, in what order, and what each entry reports. Names collects one whole search into
 * a list for the pattern tests, while the other tests step through a CFileFind themselves to look
 * at the entries or at the state before, at and after the last one.
 */
#include "afx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "ostrel_test_support.h"

namespace {

class CFileFindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each file holds its own name as content, so its size in bytes must equal the length of its
    // name.
    for (const char* name : {"b.pi", "A.PI", "c.txt", "d.pix", "Ü.pi"}) dir.Write(name, name);
    std::filesystem::create_directory(dir / "sub");
  }
  std::vector<std::string> Names(const std::string& pattern) {
    std::vector<std::string> r;
    CFileFind ff;
    BOOL more = ff.FindFile(pattern.c_str());
    while (more) {
      // The step comes before the read, and its result is kept for the next round; testing it at
      // once would lose the last entry.
      more = ff.FindNextFile();
      r.push_back(ff.GetFileName().GetString());
    }
    return r;
  }
  TempFolder dir;
};

TEST_F(CFileFindTest, PatternMatchesWithoutRegardToCaseInNameOrder) {
  EXPECT_EQ(Names(dir / "*.pi"), (std::vector<std::string>{"A.PI", "b.pi", "Ü.pi"}));
  EXPECT_EQ(Names(dir / "*.PI"), (std::vector<std::string>{"A.PI", "b.pi", "Ü.pi"}));
  EXPECT_EQ(Names(dir / "?.txt"), (std::vector<std::string>{"c.txt"}));
  EXPECT_EQ(Names(dir / "?.pi"), (std::vector<std::string>{"A.PI", "b.pi", "Ü.pi"}));  // Ü is one character
  EXPECT_EQ(Names(dir / "ü.PI"), (std::vector<std::string>{"Ü.pi"}));
  // "sub" shows that "*.*" does not require a dot. "Ü.pi" comes last because its first byte, C3,
  // is above the ASCII letters.
  EXPECT_EQ(Names(dir / "*.*"),
            (std::vector<std::string>{".", "..", "A.PI", "b.pi", "c.txt", "d.pix", "sub", "Ü.pi"}));
  EXPECT_EQ(Names(dir / "*.x"), (std::vector<std::string>{}));
}

TEST_F(CFileFindTest, EntriesTellWhatTheyAre) {
  std::string winPattern = dir / "*";
  std::replace(winPattern.begin(), winPattern.end(), '/', '\\');
  CFileFind ff;
  ASSERT_TRUE(ff.FindFile(winPattern.c_str()));
  int files = 0, folders = 0, dots = 0;
  BOOL more = TRUE;
  while (more) {
    more = ff.FindNextFile();
    if (ff.IsDots()) {
      ++dots;
      // Skipping is harmless for the loop, since more was already updated at its top.
      continue;
    }
    if (ff.IsDirectory()) {
      ++folders;
      EXPECT_STREQ(ff.GetFileName(), "sub");
      continue;
    }
    ++files;
    EXPECT_STREQ(ff.GetFilePath(), (dir / ff.GetFileName().GetString()).c_str());  // with '/'
    EXPECT_EQ(ff.GetLength(), static_cast<ULONGLONG>(ff.GetFileName().GetLength()));
    CTime t;
    EXPECT_TRUE(ff.GetLastWriteTime(t));
    EXPECT_GT(t.GetTime(), 0);
  }
  EXPECT_EQ(dots, 2);
  EXPECT_EQ(folders, 1);
  EXPECT_EQ(files, 5);
  EXPECT_STREQ(ff.GetRoot(), (dir.Path() + "/").c_str());
}

TEST_F(CFileFindTest, TitleAndNothingBeforeTheFirstStep) {
  CFileFind ff;
  ASSERT_TRUE(ff.FindFile((dir / "c.txt").c_str()));
  EXPECT_STREQ(ff.GetFileName(), "");  // no entry until FindNextFile
  EXPECT_FALSE(ff.FindNextFile());     // the only entry is the last one
  EXPECT_STREQ(ff.GetFileName(), "c.txt");
  EXPECT_STREQ(ff.GetFileTitle(), "c");
  EXPECT_FALSE(ff.IsDirectory());
  // A step past the end fails but keeps "c.txt" current; only Close takes the entry away.
  EXPECT_FALSE(ff.FindNextFile());
  ff.Close();
  EXPECT_STREQ(ff.GetFileName(), "");
}

TEST_F(CFileFindTest, MissingFolderFindsNothing) {
  CFileFind ff;
  EXPECT_FALSE(ff.FindFile((dir / "fehlt/*.pi").c_str()));
  EXPECT_FALSE(ff.FindNextFile());
  EXPECT_FALSE(ff.FindFile((dir / "").c_str()));  // a folder path without a file part
}

}  // namespace
