/*
 * Checks the folder functions on fixed program paths, on the build tree the test program runs
 * from, and on temporary folders put in place through environment variables.
 */
#include "toolbox_folders.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "ostrel_test_support.h"

namespace
{
// Resolves links and dot parts, so two spellings of one folder compare equal; the end of the path
// need not exist.
std::string Real(const std::string& p)
{
  return std::filesystem::weakly_canonical(p).string();
}
}

TEST(ProgramFolders, CutAtTheLastSeparatorOfTheProgramPath)
{
  // In "/bin/brevanix" the second cut falls at position 0 and leaves nothing; "C:" has no
  // separator left to cut at, so its install root is empty too.
  struct Case
  {
    const char* program;
    const char* programDir;
    const char* installRoot;
  } cases[] = {
      {"D:\\Suite\\bin\\host.exe", "D:\\Suite\\bin", "D:\\Suite"},
      {"/opt/ostrel/bin/brevanix", "/opt/ostrel/bin", "/opt/ostrel"},
      {"/bin/brevanix", "/bin", ""},
      {"C:\\host.exe", "C:", ""},
      {"host.exe", "", ""},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(ProgramDirOf(c.program), c.programDir) << c.program;
    EXPECT_EQ(InstallRootOf(c.program), c.installRoot) << c.program;
  }
}

TEST(ProgramFolders, TheTestProgramLivesInTheInstallationsTestsFolder)
{
  EXPECT_EQ(Real(GetProgramDir().GetString()), Real(OSTREL_BUILD_ROOT "/tests"));
  EXPECT_EQ(Real(GetInstallRootDir().GetString()), Real(OSTREL_BUILD_ROOT));
}

TEST(DataFolders, BelowTheShellFolderWhenItExistsElseTheInstallRoot)
{
  TempFolder shared, config;
  ScopedEnv dirs("XDG_DATA_DIRS", shared.Path().c_str());
  ScopedEnv cfg("XDG_CONFIG_HOME", config.Path().c_str());
  const CString root = GetInstallRootDir();
  EXPECT_EQ(GetCommonAppDataDir(), shared.Path().c_str());
  EXPECT_EQ(GetAppDataDir(), config.Path().c_str());
  // Both shell folders exist but have no sub-folders yet, so all three data folders fall back to
  // the install root.
  EXPECT_EQ(GetCommonDataDir(), root);
  EXPECT_EQ(GetTraveskDataDir(), root);
  EXPECT_EQ(GetLocalAppDataDir(), root);
  std::filesystem::create_directories(shared / "ostrel");
  std::filesystem::create_directories(shared / "Dremlin/Travesk");
  std::filesystem::create_directories(config / "local/ostrel");
  // The same calls now give other results, which shows that the folders are looked up each time.
  EXPECT_EQ(GetCommonDataDir(), (shared / "ostrel").c_str());
  EXPECT_EQ(GetTraveskDataDir(), (shared / "Dremlin/Travesk").c_str());
  EXPECT_EQ(GetLocalAppDataDir(), (config / "local/ostrel").c_str());
  EXPECT_EQ(GetCommonDocumentsDir(), ""); // this machine has no common documents folder
  EXPECT_EQ(GetProgramFilesX86Dir(), "/opt");
}

TEST(TemporaryFolder, WithoutItsTrailingSeparator)
{
  ScopedEnv tmp("TMPDIR", "/var/tmp/ostrel/");
  EXPECT_EQ(GetTempDir(), "/var/tmp/ostrel");
}

TEST(CurrentFolder, ReadAndRestored)
{
  TempFolder dir;
  // The current folder belongs to the whole process, so it is put back at the end; later tests
  // would otherwise start in this test's folder.
  const CString before = GetWorkingDir();
  ASSERT_TRUE(RestoreCurrentDirectory(dir.Path().c_str()));
  // The system may report the folder with its links resolved, so both sides are resolved first.
  EXPECT_EQ(Real(GetCurrentDir().GetString()), Real(dir.Path()));
  EXPECT_EQ(GetWorkingDir(), GetCurrentDir());
  EXPECT_FALSE(RestoreCurrentDirectory((dir / "missing").c_str()));
  ASSERT_TRUE(RestoreCurrentDirectory(before));
  EXPECT_EQ(GetWorkingDir(), before);
}
