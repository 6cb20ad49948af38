// The working files of a calculation: created exclusively, removed on every path, never through
// or over what holds their names already.
#include "working_files.h"

#include "file_save.h"
#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include <fcntl.h>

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

namespace {

void SetMtime(const fs::path& p, long secondsFromNow)
{
  struct timespec times[2];
  ::clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec += secondsFromNow;
  times[1] = times[0];
  ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << p;
}

// Names of 250 and 255 bytes (the most a file system takes) get a claim and temporaries that fit:
// ".<name>.lauf" and ".<name>.XXXXXX" would take 6 and 8 bytes more, so the name is cut and a
// hash of the whole name added, which keeps two names that differ in their last byte apart.
TEST(Claim, NamesUpToTheFileSystemsLongestGetAClaimAndTemporariesThatFit)
{
  TempFolder tmp;
  const fs::path dir(tmp.Path());
  EXPECT_EQ(OstrelFittingName("pos2D.emf", 6), "pos2D.emf");
  EXPECT_EQ(OstrelClaim::ClaimPath((dir / "pos.vkx").string()), (dir / ".pos.vkx.lauf").string());
  // a name of two-byte characters is cut at a character's start: 255 - 6 - 17 = 232 bytes, 116 "ä"
  std::string umlauts;
  for (int i = 0; i < 127; ++i)
    umlauts += "\u00e4";
  const std::string fitted = OstrelFittingName(umlauts + ".vkx", 6);
  EXPECT_EQ(fitted.substr(0, 232), umlauts.substr(0, 232));
  EXPECT_EQ(fitted.size(), 232u + 17u);
  EXPECT_EQ(fitted[232], '~');
  for (const std::size_t bytes : {250u, 255u}) {
    SCOPED_TRACE(bytes);
    const std::string name = std::string(bytes - 4, 'p') + ".vkx", other = std::string(bytes - 4, 'p') + ".vkw";
    const std::string path = (dir / name).string();
    std::ofstream(path) << "<position/>";
    OstrelClaim claim, second;
    std::string error;
    ASSERT_TRUE(claim.Take(path, error)) << error;
    ASSERT_TRUE(second.Take((dir / other).string(), error)) << error;
    const std::string claimName = fs::path(OstrelClaim::ClaimPath(path)).filename().string();
    EXPECT_LE(claimName.size(), 255u);
    EXPECT_TRUE(fs::exists(dir / claimName));
    EXPECT_NE(claimName, fs::path(OstrelClaim::ClaimPath((dir / other).string())).filename().string());
    // a second claim on the same name finds the first
    OstrelClaim again;
    EXPECT_FALSE(again.Take(path, error));
    EXPECT_EQ(error, path + " wird von einer laufenden Berechnung benutzt");
    std::string temporary;
    std::FILE* f = OstrelCreateBeside(path, temporary);
    ASSERT_NE(f, nullptr) << std::strerror(errno);
    std::fclose(f);
    EXPECT_LE(fs::path(temporary).filename().string().size(), 255u);
    EXPECT_EQ(temporary.rfind(OstrelTemporaryStem(path), 0), 0u);
    fs::remove(temporary);
  }
}

// A run killed while it saved left its temporaries beside the documents; the next run that claims
// a document removes those of it: plain files of this user with one link, named as the writer
// names them, untouched since the claim was taken. A link, a file with a second name, a folder, a
// file written after the claim was taken, and names of another pattern or target stay.
TEST(Claim, TheNextRunRemovesTheTemporariesAKilledRunLeftAndNothingElse)
{
  TempFolder tmp;
  const fs::path dir(tmp.Path());
  const std::string doc = (dir / "pos.vkx").string();
  const std::string longDoc = (dir / (std::string(251, 'q') + ".vkx")).string();
  std::ofstream(doc) << "<position/>";
  std::ofstream(dir / "outside.txt") << "elsewhere";
  const fs::path killed = dir / ".pos.vkx.zTpciS", killedLong = OstrelTemporaryStem(longDoc) + "fIMv5y";
  std::ofstream(killed) << "<position><inp";
  std::ofstream(killedLong) << "<posi";
  fs::create_symlink(dir / "outside.txt", dir / ".pos.vkx.Link01");
  std::ofstream(dir / ".pos.vkx.Hard01") << "x";
  fs::create_hard_link(dir / ".pos.vkx.Hard01", dir / "second.txt");
  fs::create_directory(dir / ".pos.vkx.Dir001");
  std::ofstream(dir / ".pos.vkx.Fresh1") << "being written";
  std::ofstream(dir / ".pos.vkx.Sevenc7") << "another pattern";
  std::ofstream(dir / ".pos.vkx.ab-def") << "another pattern";
  std::ofstream(dir / ".pos2.vkx.zTpciS") << "another target";
  // another user's (this test may run as any user: the file is given away where that is allowed)
  std::ofstream(dir / ".pos.vkx.Other1") << "another user's";
  const bool givenAway = ::chown((dir / ".pos.vkx.Other1").c_str(), ::geteuid() + 1, ::getegid()) == 0;
  if (givenAway)
    SetMtime(dir / ".pos.vkx.Other1", -3600);
  else
    fs::remove(dir / ".pos.vkx.Other1");
  for (const char* name : {".pos.vkx.zTpciS", ".pos.vkx.Link01", ".pos.vkx.Hard01", ".pos.vkx.Dir001",
                           ".pos.vkx.Sevenc7", ".pos.vkx.ab-def", ".pos2.vkx.zTpciS"})
    SetMtime(dir / name, -3600);
  SetMtime(killedLong, -3600);
  SetMtime(dir / ".pos.vkx.Fresh1", 3600);
  {
    OstrelClaim claim, longClaim;
    std::string error;
    ASSERT_TRUE(claim.Take(doc, error)) << error;
    ASSERT_TRUE(longClaim.Take(longDoc, error)) << error;
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status(killed)));
  EXPECT_FALSE(fs::exists(fs::symlink_status(killedLong)));
  for (const char* name : {".pos.vkx.Link01", ".pos.vkx.Hard01", ".pos.vkx.Dir001", ".pos.vkx.Fresh1",
                           ".pos.vkx.Sevenc7", ".pos.vkx.ab-def", ".pos2.vkx.zTpciS"})
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir / name))) << name;
  if (givenAway) {
    EXPECT_TRUE(fs::exists(dir / ".pos.vkx.Other1"));
  }
  EXPECT_EQ(ReadFile(dir / "outside.txt"), "elsewhere");
}

// A run killed outright leaves its private folder; the next run of the same kind removes it when
// it makes its own. A running run's folder, a folder that holds no claim, another prefix's and a
// link of the pattern stay.
TEST(RunFolder, AKilledRunsFolderGoesWithTheNextRunsAndNothingElse)
{
  TempFolder tmp;
  ScopedEnv env("TMPDIR", tmp.Path().c_str());
  const fs::path base(tmp.Path());
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    OstrelRunFolder run("ostrel-tirsk");
    const std::string path = run.Path("bild.emf");
    std::ofstream(path) << "picture";
    const std::string folder = run.Folder() + "\n";
    if (::write(pipe[1], folder.data(), folder.size()) > 0)
      ::kill(::getpid(), SIGKILL);
    ::_exit(1);
  }
  ::close(pipe[1]);
  char buffer[4096] = {};
  const ssize_t n = ::read(pipe[0], buffer, sizeof buffer - 1);
  ::close(pipe[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  ASSERT_GT(n, 1);
  const fs::path killed(std::string(buffer, static_cast<std::size_t>(n) - 1));
  ASSERT_TRUE(fs::exists(killed / "bild.emf"));

  OstrelRunFolder live("ostrel-tirsk");
  const fs::path liveFolder = fs::path(live.Path("bild.emf")).parent_path();
  fs::create_directory(base / "ostrel-tirsk-Nolock");
  fs::permissions(base / "ostrel-tirsk-Nolock", fs::perms::owner_all);
  fs::create_directory(base / "ostrel-other-Abc123");
  fs::create_symlink(killed, base / "ostrel-tirsk-Link12");
  {
    OstrelRunFolder next("ostrel-tirsk");
    ASSERT_FALSE(next.Path("bild.emf").empty());
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(liveFolder));
    EXPECT_TRUE(fs::exists(base / "ostrel-tirsk-Nolock"));
    EXPECT_TRUE(fs::exists(base / "ostrel-other-Abc123"));
    EXPECT_TRUE(fs::exists(fs::symlink_status(base / "ostrel-tirsk-Link12")));
  }
}

}  // namespace
