// brevanix run as the host would run it: the program of the build, on copies in a temporary
// folder, its exit status and its output looked at.
#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <trelm.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct RunResult
{
  int status = -1;
  std::string out, err;
};

std::string ReadFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs brevanix with the arguments in the folder; its registry is a private file.
RunResult Brevanix(const std::vector<std::string>& args, const std::string& cwd)
{
  const std::string program = std::string(OSTREL_BUILD_ROOT) + "/bin/brevanix";
  const std::string out = cwd + "/.stdout", err = cwd + "/.stderr";
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(cwd.c_str()) != 0)
      ::_exit(127);
    const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(o, 1);
    ::dup2(e, 2);
    ::setenv("OSTREL_REGISTRY", (cwd + "/.registry.xml").c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args)
      argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  int wstatus = 0;
  ::waitpid(pid, &wstatus, 0);
  RunResult r;
  r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  r.out = ReadFile(out);
  r.err = ReadFile(err);
  fs::remove(out);
  fs::remove(err);
  return r;
}

std::vector<std::string> Examples()
{
  std::vector<std::string> names;
  const fs::path folder = fs::path(OSTREL_SOURCE_ROOT) / "examples";
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.path().extension() == ".vkx")
      names.push_back(e.path().filename().string());
  return names;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(Brevanix, UsageAndFiles)
{
  TempFolder dir;
  const RunResult none = Brevanix({}, dir.Path());
  EXPECT_EQ(none.status, 2);
  EXPECT_TRUE(Contains(none.err, "Aufruf: brevanix [--verbose] [--warnungen=stop] silentcalc|check POS.vkx"));
  EXPECT_EQ(Brevanix({"silentcalc"}, dir.Path()).status, 2);
  EXPECT_EQ(Brevanix({"--schnell", "targets"}, dir.Path()).status, 2);

  dir.Write("kaputt.vkx", "kein XML");
  dir.Write("fremd.vkx", "<?xml version=\"1.0\"?>\n<root a=\"1\"/>\n");
  for (const char* name : {"fehlt.vkx", "kaputt.vkx", "fremd.vkx"})
    for (const char* command : {"silentcalc", "check"}) {
      SCOPED_TRACE(std::string(command) + " " + name);
      const RunResult r = Brevanix({command, name}, dir.Path());
      EXPECT_EQ(r.status, 2);
      EXPECT_TRUE(Contains(r.err, std::string("brevanix: ") + name + " ist kein Positionsdokument"));
    }
  EXPECT_EQ(ReadFile(dir / "kaputt.vkx"), "kein XML");
}

TEST(Brevanix, TargetsAreTheSixRoofModules)
{
  TempFolder dir;
  const RunResult r = Brevanix({"targets"}, dir.Path());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "DOZA H1\nDOZA H2\nDOZA H3\nDOZA H4\nDOZA H5\nDOZA H6\n");
}

TEST(Brevanix, AnEmptyDocumentIsARoofOfTheModuleThatIsNotCalculated)
{
  TempFolder dir;
  const RunResult empty = Brevanix({"--verbose", "empty", "H3", "leer.vkx"}, dir.Path());
  ASSERT_EQ(empty.status, 0) << empty.err;
  const int doc = TRELM_OpenDoc((dir / "leer.vkx").c_str());
  ASSERT_NE(doc, 0);
  const int root = TRELM_GetRootElement(doc);
  EXPECT_STREQ(TRELM_GetString(root, "progname"), "DOZA");
  EXPECT_STREQ(TRELM_GetString(root, "modulename"), "H3");
  EXPECT_NE(TRELM_FindFirstChild(root, "input"), 0);
  TRELM_CloseDoc(doc);

  const RunResult calc = Brevanix({"silentcalc", "leer.vkx"}, dir.Path());
  EXPECT_EQ(calc.status, 1);
  EXPECT_TRUE(Contains(calc.out, "brevanix: leer.vkx nicht gerechnet")) << calc.out;
  EXPECT_FALSE(fs::exists(dir / "leer.rtf"));
  // The document is still a position document after the attempt.
  EXPECT_EQ(Brevanix({"export", "leer.vkx", "H6", "kehl.vkx"}, dir.Path()).status, 0);
  EXPECT_EQ(Brevanix({"empty", "H9", "x.vkx"}, dir.Path()).status, 2);
}

TEST(Brevanix, CheckLeavesTheUsersDocumentAlone)
{
  TempFolder dir;
  ASSERT_EQ(Brevanix({"empty", "H1", "pos.vkx"}, dir.Path()).status, 0);
  const std::string before = ReadFile(dir / "pos.vkx");
  struct stat st1 {};
  ::stat((dir / "pos.vkx").c_str(), &st1);
  const RunResult r = Brevanix({"check", "pos.vkx"}, dir.Path());
  EXPECT_NE(r.status, 2) << r.err;
  struct stat st2 {};
  ::stat((dir / "pos.vkx").c_str(), &st2);
  EXPECT_EQ(ReadFile(dir / "pos.vkx"), before);
  EXPECT_EQ(st1.st_mtim.tv_sec, st2.st_mtim.tv_sec);
  EXPECT_EQ(st1.st_mtim.tv_nsec, st2.st_mtim.tv_nsec);
  EXPECT_FALSE(fs::exists(dir / "pos.rtf"));
}

// Every shipped example calculates, and a second run finds it unchanged.
TEST(Brevanix, EveryShippedExampleCalculates)
{
  const std::vector<std::string> examples = Examples();
  if (examples.empty())
    GTEST_SKIP() << "no shipped examples";
  for (const std::string& name : examples) {
    SCOPED_TRACE(name);
    TempFolder dir;
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / name, dir / name);
    const RunResult first = Brevanix({"silentcalc", name}, dir.Path());
    const std::string stem = name.substr(0, name.size() - 4);
    EXPECT_EQ(first.status, 0) << first.out << first.err;
    EXPECT_TRUE(Contains(first.out, "brevanix: " + name + " gerechnet, Bericht " + stem + ".rtf")) << first.out;
    const std::string report = ReadFile(dir / (stem + ".rtf"));
    EXPECT_EQ(report.rfind("{\\rtf1", 0), 0u);
    const RunResult second = Brevanix({"silentcalc", name}, dir.Path());
    EXPECT_EQ(second.status, 0);
    EXPECT_TRUE(Contains(second.out, "unverändert")) << second.out;
    EXPECT_EQ(ReadFile(dir / (stem + ".rtf")), report);
  }
}

}  // namespace
