// The working files of a calculation: created exclusively, removed on every path, never through
// or over what holds their names already.
#include "working_files.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p)
{
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(WorkingFiles, CreatedFilesGoWithTheGuardAlsoWhenAnExceptionEndsTheRun)
{
  TempFolder tmp;
  const fs::path a = fs::path(tmp.Path()) / "pos2D.emf", b = fs::path(tmp.Path()) / "pos3D.bmp";
  try {
    OstrelWorkingFiles files;
    std::string error;
    ASSERT_TRUE(files.Create(a.string(), error)) << error;
    ASSERT_TRUE(files.Create(b.string(), error)) << error;
    EXPECT_EQ(fs::file_size(a), 0u);
    // a writer replaces its working file by renaming its own temporary file over it
    std::ofstream(a.string() + ".tmp") << "picture";
    fs::rename(a.string() + ".tmp", a);
    throw std::runtime_error("the run stops");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(fs::exists(a));
  EXPECT_FALSE(fs::exists(b));
  EXPECT_TRUE(fs::is_empty(tmp.Path()));
}

TEST(WorkingFiles, WhatHoldsTheNameAlreadyRefusesTheRunAndStaysAsItWas)
{
  TempFolder tmp;
  const fs::path dir(tmp.Path());
  const fs::path outside = dir / "outside.txt";
  std::ofstream(outside) << "elsewhere";
  fs::create_symlink(outside, dir / "link2D.emf");
  fs::create_symlink(dir / "missing.txt", dir / "dangling2D.emf");
  fs::create_directory(dir / "folder2D.emf");
  std::ofstream(dir / "readonly2D.emf") << "old";
  fs::permissions(dir / "readonly2D.emf", fs::perms::owner_read);
  struct Case
  {
    const char* name;
    const char* error;
  } cases[] = {
      {"link2D.emf", "ist eine Verknüpfung"},
      {"dangling2D.emf", "ist eine Verknüpfung"},
      {"folder2D.emf", "ist ein Ordner"},
      {"readonly2D.emf", "existiert bereits"},
  };
  for (const Case& c : cases) {
    const std::string path = (dir / c.name).string();
    std::string error;
    {
      OstrelWorkingFiles files;
      EXPECT_FALSE(files.Create(path, error)) << c.name;
      EXPECT_TRUE(files.Paths().empty());
    }
    EXPECT_EQ(error, "Arbeitsdatei " + path + " " + c.error);
  }
  EXPECT_EQ(ReadFile(outside), "elsewhere");
  EXPECT_FALSE(fs::exists(dir / "missing.txt"));
  EXPECT_TRUE(fs::is_symlink(dir / "link2D.emf"));
  EXPECT_TRUE(fs::is_directory(dir / "folder2D.emf"));
  EXPECT_EQ(ReadFile(dir / "readonly2D.emf"), "old");
}

TEST(WorkingFiles, ALinkPutInPlaceOfAWorkingFileIsNotRemovedNorFollowed)
{
  TempFolder tmp;
  const fs::path dir(tmp.Path());
  std::ofstream(dir / "outside.txt") << "elsewhere";
  {
    OstrelWorkingFiles files;
    std::string error;
    ASSERT_TRUE(files.Create((dir / "pos2D.emf").string(), error));
    fs::remove(dir / "pos2D.emf");
    fs::create_symlink(dir / "outside.txt", dir / "pos2D.emf");
  }
  EXPECT_TRUE(fs::is_symlink(dir / "pos2D.emf"));
  EXPECT_EQ(ReadFile(dir / "outside.txt"), "elsewhere");
  EXPECT_EQ(OstrelNoFileReason((dir / "pos2D.emf").c_str()), std::string("ist eine Verknüpfung"));
  EXPECT_EQ(OstrelNoFileReason((dir / "outside.txt").c_str()), nullptr);
  EXPECT_EQ(OstrelNoFileReason((dir / "none").c_str()), nullptr);
}

// A run killed outright leaves its working files; the next run takes them for its own leftovers
// and goes on, and leaves nothing behind. While a run lasts, another one is refused the names.
TEST(WorkingFiles, AKilledRunsFilesDoNotBlockTheNextRunButARunningOneDoes)
{
  TempFolder tmp;
  const fs::path dir(tmp.Path());
  const std::string a = (dir / "pos2D.emf").string(), b = (dir / "pos3D.bmp").string();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    OstrelWorkingFiles files;
    std::string error;
    if (files.Create(a, error) && files.Create(b, error)) {
      std::ofstream(a) << "picture";
      ::kill(::getpid(), SIGKILL);
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  ASSERT_EQ(ReadFile(a), "picture");
  {
    OstrelWorkingFiles files;
    std::string error;
    ASSERT_TRUE(files.Create(a, error)) << error;
    ASSERT_TRUE(files.Create(b, error)) << error;
    EXPECT_EQ(fs::file_size(a), 0u);
    OstrelWorkingFiles other;
    EXPECT_FALSE(other.Create(a, error));
    EXPECT_EQ(error, "Arbeitsdatei " + a + " wird von einer laufenden Berechnung benutzt");
    EXPECT_TRUE(fs::exists(a));
  }
  EXPECT_TRUE(fs::is_empty(dir));
}

// A file of the name that no run claimed is the user's: a claim that is not marked as ours does
// not cover it, and is left as it is too.
TEST(WorkingFiles, AFileNoRunClaimedStaysTheUsers)
{
  TempFolder tmp;
  const fs::path dir(tmp.Path());
  const std::string a = (dir / "pos2D.emf").string();
  std::ofstream(a) << "mine";
  std::ofstream(dir / ".pos2D.emf.lauf") << "";
  OstrelWorkingFiles files;
  std::string error;
  EXPECT_FALSE(files.Create(a, error));
  EXPECT_EQ(error, "Arbeitsdatei " + a + ": " + (dir / ".pos2D.emf.lauf").string() +
                       " ist keine Belegung einer Berechnung und bleibt unverändert");
  EXPECT_EQ(ReadFile(a), "mine");
  EXPECT_TRUE(fs::exists(dir / ".pos2D.emf.lauf"));
  EXPECT_EQ(fs::file_size(dir / ".pos2D.emf.lauf"), 0u);
}

// What holds a claim's name and is no claim of ours (a link, a hard link of a file elsewhere, even
// of a claim, a user's own file, a folder) refuses the run, and it and what it names stay as they
// were; the working file is not made.
TEST(WorkingFiles, WhatHoldsAClaimsNameAndIsNoClaimOfOursRefusesTheRunUntouched)
{
  TempFolder tmp;
  const fs::path dir(tmp.Path());
  const std::string a = (dir / "pos2D.emf").string();
  const fs::path claim = dir / ".pos2D.emf.lauf";
  const std::string mark = "Arbeitsdatei einer Berechnung\n";
  enum Kind { Link, Dangling, HardLink, HardLinkOfAClaim, UsersFile, Folder };
  for (const Kind kind : {Link, Dangling, HardLink, HardLinkOfAClaim, UsersFile, Folder}) {
    SCOPED_TRACE(kind);
    std::ofstream(dir / "outside.txt") << "elsewhere";
    std::ofstream(dir / "claim-elsewhere") << mark;
    switch (kind) {
    case Link: fs::create_symlink(dir / "outside.txt", claim); break;
    case Dangling: fs::create_symlink(dir / "missing.txt", claim); break;
    case HardLink: fs::create_hard_link(dir / "outside.txt", claim); break;
    case HardLinkOfAClaim: fs::create_hard_link(dir / "claim-elsewhere", claim); break;
    case UsersFile: std::ofstream(claim) << "my notes"; break;
    case Folder: fs::create_directory(claim); break;
    }
    std::string error;
    {
      OstrelWorkingFiles files;
      EXPECT_FALSE(files.Create(a, error));
      EXPECT_TRUE(files.Paths().empty());
    }
    EXPECT_EQ(error, "Arbeitsdatei " + a + ": " + claim.string() + " ist keine Belegung einer Berechnung und bleibt unverändert");
    EXPECT_FALSE(fs::exists(fs::symlink_status(a)));
    EXPECT_EQ(ReadFile(dir / "outside.txt"), "elsewhere");
    EXPECT_EQ(ReadFile(dir / "claim-elsewhere"), mark);
    EXPECT_FALSE(fs::exists(dir / "missing.txt"));
    EXPECT_EQ(kind == Link || kind == Dangling, fs::is_symlink(claim));
    if (kind == UsersFile) {
      EXPECT_EQ(ReadFile(claim), "my notes");
    }
    if (kind == HardLink || kind == HardLinkOfAClaim) {
      EXPECT_EQ(fs::hard_link_count(claim), 2u);
    }
    fs::remove(claim);
    fs::remove(dir / "outside.txt");
    fs::remove(dir / "claim-elsewhere");
  }
  // the name free again, the run goes on and leaves nothing
  {
    OstrelWorkingFiles files;
    std::string error;
    EXPECT_TRUE(files.Create(a, error)) << error;
    EXPECT_TRUE(fs::exists(claim));
  }
  EXPECT_TRUE(fs::is_empty(dir));
}

// The claim on a document a run reads and saves: held, it refuses every other claim of the name;
// released, it leaves nothing, and the document itself is never touched.
TEST(Claim, HeldItRefusesAnotherReleasedItLeavesNothing)
{
  TempFolder tmp;
  const fs::path dir(tmp.Path());
  const std::string doc = (dir / "pos.vkx").string();
  std::ofstream(doc) << "<root/>";
  std::string error;
  {
    OstrelClaim claim;
    ASSERT_TRUE(claim.Take(doc, error)) << error;
    EXPECT_TRUE(claim.Held());
    EXPECT_FALSE(claim.TakenOver());
    EXPECT_EQ(ReadFile(dir / ".pos.vkx.lauf"), "Arbeitsdatei einer Berechnung\n");
    OstrelClaim other;
    EXPECT_FALSE(other.Take(doc, error));
    EXPECT_EQ(error, doc + " wird von einer laufenden Berechnung benutzt");
    EXPECT_FALSE(other.Held());
    OstrelClaim moved(std::move(claim));
    EXPECT_TRUE(moved.Held());
    EXPECT_FALSE(claim.Held());
  }
  EXPECT_FALSE(fs::exists(dir / ".pos.vkx.lauf"));
  EXPECT_EQ(ReadFile(doc), "<root/>");
  // a killed run's claim (marked, no lock) is taken over
  std::ofstream(dir / ".pos.vkx.lauf") << "Arbeitsdatei einer Berechnung\n";
  {
    OstrelClaim claim;
    ASSERT_TRUE(claim.Take(doc, error)) << error;
    EXPECT_TRUE(claim.TakenOver());
  }
  EXPECT_FALSE(fs::exists(dir / ".pos.vkx.lauf"));
  EXPECT_EQ(ReadFile(doc), "<root/>");
}

}  // namespace

namespace {

// A run's private folder: below $TMPDIR, closed to others, only the last component of a name
// used, and gone with all in it when the run ends.
TEST(RunFolder, PrivateBelowTheTemporaryFolderAndGoneWithTheRun)
{
  TempFolder tmp;
  ScopedEnv env("TMPDIR", tmp.Path().c_str());
  std::string folder;
  {
    OstrelRunFolder run("ostrel-probe");
    EXPECT_TRUE(run.Folder().empty());   // made on first use
    const std::string path = run.Path("../../DORSEL_GammaPsi.rtf");
    folder = run.Folder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(fs::path(folder).parent_path(), fs::path(tmp.Path()));
    EXPECT_EQ(fs::path(folder).filename().string().rfind("ostrel-probe-", 0), 0u);
    EXPECT_EQ(path, folder + "/DORSEL_GammaPsi.rtf");
    EXPECT_EQ(run.Path(".."), folder + "/datei");
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    std::ofstream(path) << "Protokoll";
  }
  EXPECT_FALSE(fs::exists(folder));
  EXPECT_TRUE(fs::is_empty(tmp.Path()));
}

}  // namespace
