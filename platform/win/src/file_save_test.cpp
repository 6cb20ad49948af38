// The shared whole-file save: the old mode kept, links followed, failures logged and harmless.
#include "file_save.h"

#include "ostrel_test_support.h"

#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t Mode(const std::string& path)
{
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

bool IsLink(const std::string& path)
{
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

size_t Entries(const std::string& folder)
{
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder))
    ++n;
  return n;
}

TEST(FileSave, KeepsTheModeOfTheOldFile)
{
  TempFolder tmp;
  for (mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0664)})
  {
    tmp.Write("a.xml", "old");
    ASSERT_EQ(::chmod((tmp / "a.xml").c_str(), mode), 0);
    ASSERT_TRUE(OstrelSaveFile(tmp / "a.xml", "new", "test"));
    EXPECT_EQ(tmp.Read("a.xml"), "new");
    EXPECT_EQ(Mode(tmp / "a.xml"), mode);
  }
  EXPECT_EQ(Entries(tmp.Path()), 1u);   // no temporary file left
}

TEST(FileSave, ANewFileGetsTheModeOfAnOrdinaryCreate)
{
  TempFolder tmp;
  const mode_t old = ::umask(022);
  EXPECT_TRUE(OstrelSaveFile(tmp / "n.txt", "x", "test"));
  ::umask(old);
  EXPECT_EQ(Mode(tmp / "n.txt"), mode_t(0644));
}

TEST(FileSave, WritesThroughALinkThatStaysALink)
{
  TempFolder tmp;
  std::filesystem::create_directories(tmp / "real");
  tmp.Write("real/doc.vkx", "old");
  ASSERT_EQ(::chmod((tmp / "real/doc.vkx").c_str(), 0600), 0);
  // A relative link, and a link to that link.
  ASSERT_EQ(::symlink("real/doc.vkx", (tmp / "link.vkx").c_str()), 0);
  ASSERT_EQ(::symlink((tmp / "link.vkx").c_str(), (tmp / "link2.vkx").c_str()), 0);
  EXPECT_EQ(OstrelFileSave::ResolveTarget(tmp / "link2.vkx"), tmp / "real/doc.vkx");
  ASSERT_TRUE(OstrelSaveFile(tmp / "link2.vkx", "new", "test"));
  EXPECT_TRUE(IsLink(tmp / "link.vkx"));
  EXPECT_TRUE(IsLink(tmp / "link2.vkx"));
  EXPECT_EQ(tmp.Read("real/doc.vkx"), "new");
  EXPECT_EQ(Mode(tmp / "real/doc.vkx"), mode_t(0600));
  // A dangling link is saved as the file it names.
  ASSERT_EQ(::symlink("real/later.vkx", (tmp / "later.vkx").c_str()), 0);
  ASSERT_TRUE(OstrelSaveFile(tmp / "later.vkx", "made", "test"));
  EXPECT_TRUE(IsLink(tmp / "later.vkx"));
  EXPECT_EQ(tmp.Read("real/later.vkx"), "made");
}

TEST(FileSave, AFailedSaveLeavesTheOldFileAndOneLogLine)
{
  TempFolder tmp;
  ClearMessageLog();
  std::string reason;
  EXPECT_FALSE(OstrelSaveFile(tmp / "missing/folder/a.xml", "x", "test", &reason));
  EXPECT_FALSE(reason.empty());
  std::vector<std::string> lines = GetMessageLogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("[test] saving " + (tmp / "missing/folder/a.xml") + " failed: ", 0), 0u) << lines[0];

  // A writer that finds its own fault: the old content stays, the temporary file goes.
  tmp.Write("b.xml", "old");
  ClearMessageLog();
  {
    OstrelFileSave save(tmp / "b.xml", "test");
    ASSERT_TRUE(save.Open());
    save.Write("half", 4);
    save.Fail("the document could not be serialised");
    EXPECT_FALSE(save.Commit());
  }
  EXPECT_EQ(tmp.Read("b.xml"), "old");
  EXPECT_EQ(Entries(tmp.Path()), 1u);
  lines = GetMessageLogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("the document could not be serialised"), std::string::npos);

  // An open save that is dropped without a commit changes nothing either.
  {
    OstrelFileSave save(tmp / "b.xml", "test");
    ASSERT_TRUE(save.Open());
    save.Write("x", 1);
  }
  EXPECT_EQ(tmp.Read("b.xml"), "old");
  EXPECT_EQ(Entries(tmp.Path()), 1u);
}

// An output (a picture, a trace) puts itself in place of a link of its name: what the link named
// keeps its bytes, the link is gone, the output is a file of its own.
TEST(FileSave, AnOutputReplacesALinkOfItsNameAndLeavesWhatItNamed)
{
  TempFolder tmp;
  tmp.Write("outside.txt", "the user's");
  ASSERT_EQ(::symlink((tmp / "outside.txt").c_str(), (tmp / "p.trace").c_str()), 0);
  ASSERT_TRUE(OstrelSaveFile(tmp / "p.trace", "trace", "test", nullptr, OstrelLinkAtTarget::kReplace));
  EXPECT_FALSE(IsLink(tmp / "p.trace"));
  EXPECT_EQ(tmp.Read("p.trace"), "trace");
  EXPECT_EQ(tmp.Read("outside.txt"), "the user's");
  EXPECT_EQ(Entries(tmp.Path()), 2u);
}

// The temporary file of a writer that renames it itself: hidden beside the target under a fresh
// name each time, a file of its own (never a link), with the mode the target will have.
TEST(FileSave, TheTemporaryFileBesideATargetIsHiddenFreshAndOfTheTargetsMode)
{
  TempFolder tmp;
  tmp.Write("p.emf", "old");
  ASSERT_EQ(::chmod((tmp / "p.emf").c_str(), 0640), 0);
  std::string first, second;
  std::FILE* a = OstrelCreateBeside(tmp / "p.emf", first);
  std::FILE* b = OstrelCreateBeside(tmp / "p.emf", second);
  ASSERT_TRUE(a && b);
  EXPECT_NE(first, second);
  for (const std::string& t : {first, second}) {
    EXPECT_EQ(t.rfind(tmp / ".p.emf.", 0), 0u) << t;
    EXPECT_EQ(t.size(), (tmp / ".p.emf.XXXXXX").size());
    EXPECT_FALSE(IsLink(t));
    EXPECT_EQ(Mode(t), mode_t(0640));
  }
  // open for reading back what was written, as the metafile writer does
  ASSERT_GE(std::fputs("bytes", a), 0);
  std::rewind(a);
  char back[8] = {};
  EXPECT_EQ(std::fread(back, 1, 5, a), 5u);
  EXPECT_STREQ(back, "bytes");
  std::fclose(a);
  std::fclose(b);
  EXPECT_EQ(tmp.Read("p.emf"), "old");
  std::string missing;
  EXPECT_EQ(OstrelCreateBeside(tmp / "missing/p.emf", missing), nullptr);
  EXPECT_TRUE(missing.empty());
}

TEST(FileSave, WhetherASaveCanStartIsAnsweredWithoutMakingAFile)
{
  TempFolder tmp;
  tmp.Write("plain", "x");
  EXPECT_TRUE(OstrelCanCreateBeside(tmp / "report.rtf"));
  EXPECT_EQ(Entries(tmp.Path()), 1u);
  errno = 0;
  EXPECT_FALSE(OstrelCanCreateBeside(tmp / "missing/report.rtf"));
  EXPECT_EQ(errno, ENOENT);
  EXPECT_FALSE(OstrelCanCreateBeside(tmp / "plain/report.rtf"));
  EXPECT_EQ(errno, ENOTDIR);
  EXPECT_EQ(Entries(tmp.Path()), 1u);
}

} // namespace
