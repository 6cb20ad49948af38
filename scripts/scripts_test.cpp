// The set-up and the main job's build: scripts/setup says nothing on a machine that has
// everything, and the target scripts/run builds (ostrel_main) holds no test, benchmark or tool.
#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <algorithm>
#include <cctype>

#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

struct Output
{
  int status = -1;
  std::string text;  // stdout and stderr
};

Output RunCommand(const std::string& command)
{
  Output out;
  if (FILE* p = ::popen((command + " 2>&1 </dev/null").c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;)
      out.text.append(buffer, n);
    const int status = ::pclose(p);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return out;
}

// The targets a target of the build needs, itself among them, from the dependency rules of
// the Makefile generator ("dir/CMakeFiles/NAME.dir/all: dir/CMakeFiles/OTHER.dir/all").
std::set<std::string> TargetClosure(const fs::path& makefile2, const std::string& target)
{
  std::ifstream in(makefile2);
  const std::regex rule(R"(^(\S*CMakeFiles/([^/ ]+)\.dir)/all: (\S*CMakeFiles/([^/ ]+)\.dir)/all\s*$)");
  std::multimap<std::string, std::string> needs;
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_match(line, m, rule))
      needs.emplace(m[2], m[4]);
  }
  std::set<std::string> closure{target};
  std::vector<std::string> open{target};
  while (!open.empty()) {
    const std::string t = open.back();
    open.pop_back();
    const auto [from, to] = needs.equal_range(t);
    for (auto it = from; it != to; ++it)
      if (closure.insert(it->second).second)
        open.push_back(it->second);
  }
  return closure;
}

}  // namespace

// The main job's target needs the libraries, the layers, brevanix and the data, and no target
// whose program lands among the tests, benchmarks or tools of the build.
TEST(MainJob, ItsTargetBuildsNoTestBenchmarkOrTool)
{
  const fs::path root = OSTREL_BUILD_ROOT;
  if (!fs::exists(root / "CMakeFiles" / "Makefile2"))
    GTEST_SKIP() << "not a build of the Makefile generator";
  const std::set<std::string> closure = TargetClosure(root / "CMakeFiles" / "Makefile2", "ostrel_main");
  for (const char* needed : {"Morvane", "Korvel", "brevanix", "ostrel_data", "Trelm", "Ploven", "Sarnik"})
    EXPECT_TRUE(closure.count(needed)) << needed;
  int programs = 0;
  for (const char* folder : {"tests", "bench", "tools"}) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(root / folder, ec)) {
      ++programs;
      EXPECT_FALSE(closure.count(e.path().filename().string())) << folder << "/" << e.path().filename().string();
    }
  }
  EXPECT_GT(programs, 0);  // this test's own program is among them
}

// A second run of the set-up on a machine that has everything prints nothing and succeeds.
TEST(Setup, SaysNothingWhenEverythingIsThere)
{
  const std::string setup = std::string(OSTREL_SOURCE_ROOT) + "/scripts/setup";
  const Output first = RunCommand(setup);
  ASSERT_EQ(first.status, 0) << first.text;
  const Output second = RunCommand(setup);
  EXPECT_EQ(second.status, 0) << second.text;
  EXPECT_EQ(second.text, "");
}

// The main job on two shipped roofs, a connection position and a damaged document: one line each
// with its verdict, the largest utilisation of each member and detail by section and the report;
// the damaged one says why and the run fails. With --ausfuehrlich the whole summary follows each line.
TEST(MainJob, RunPrintsOneLineOfVerdictAndUtilisationsPerDocument)
{
  const fs::path build = OSTREL_BUILD_ROOT;
  if (!fs::exists(build / "bin" / "brevanix"))
    GTEST_SKIP() << "brevanix is not built";
  TempFolder dir;
  const fs::path examples = fs::path(OSTREL_SOURCE_ROOT) / "examples";
  dir.Write("kaputt.vkx", "<?xml version=\"1.0\"?><nicht");
  const std::string run = "cd '" + dir.Path() + "' && OSTREL_BUILD_DIR='" + build.string() +
                          "' OSTREL_NO_BUILD=1 OSTREL_RUN_DIR='" + (dir / "run") + "' '" +
                          OSTREL_SOURCE_ROOT + "/scripts/run' ";
  const std::string docs = "'" + (examples / "einzelsparren.vkx").string() + "' '" +
                           (examples / "kehlbalkendach_verschieblich.vkx").string() + "' '" +
                           (examples / "tirsk" / "h4_laschenstoss.vkx").string() + "' '" +
                           (examples / "tirsk" / "h6_versatz.vkx").string() + "'";
  const Output ok = RunCommand(run + docs);
  EXPECT_EQ(ok.status, 0) << ok.text;
  const std::regex single(R"((^|\n)einzelsparren\.vkx: gerechnet, Ausnutzung Sparren \d\.\d\d; )"
                          R"(Verformung Sparren \d\.\d\d(; [^\n]*)?; Bericht [^\n]*einzelsparren\.rtf\n)");
  EXPECT_TRUE(std::regex_search(ok.text, single)) << ok.text;
  // the collar beam is a member of its own; left and right rafter are one member
  const std::regex collar(R"((^|\n)kehlbalkendach_verschieblich\.vkx: gerechnet, Ausnutzung Sparren \d\.\d\d, )"
                          R"(Kehlbalken 1 \d\.\d\d; Verformung Sparren \d\.\d\d, Kehlbalken 1 \d\.\d\d)");
  EXPECT_TRUE(std::regex_search(ok.text, collar)) << ok.text;
  // its connection details by name, both feet as one
  const std::regex details(R"((^|\n)kehlbalkendach_verschieblich\.vkx: [^\n]*; Anschlussdetails Firstpunkt \d\.\d\d, )"
                           R"([^\n]*Fußpunkt \d\.\d\d; Bericht )");
  EXPECT_TRUE(std::regex_search(ok.text, details)) << ok.text;
  // a connection position with its largest utilisation
  const std::regex connection(R"((^|\n)h4_laschenstoss\.vkx: gerechnet, Max\. Ausnutzung \d\.\d+; Bericht )");
  EXPECT_TRUE(std::regex_search(ok.text, connection)) << ok.text;
  // one whose calculation writes no summary: the largest utilisation over its checks
  const std::regex largest(R"((^|\n)h6_versatz\.vkx: gerechnet, Größte Ausnutzung \d\.\d+; Bericht )");
  EXPECT_TRUE(std::regex_search(ok.text, largest)) << ok.text;
  EXPECT_EQ(ok.text.find("links"), std::string::npos) << ok.text;

  const Output verbose = RunCommand(run + "--ausfuehrlich " + docs);
  EXPECT_EQ(verbose.status, 0) << verbose.text;
  EXPECT_NE(verbose.text.find("\n  Spannungsausnutzungen:\n  Sparren links  :"), std::string::npos) << verbose.text;

  const Output bad = RunCommand(run + "kaputt.vkx");
  EXPECT_EQ(bad.status, 1) << bad.text;
  EXPECT_NE(bad.text.find("kaputt.vkx: nicht gerechnet\n  "), std::string::npos) << bad.text;
}

// No two names of one folder of the checkout differ only in case: on a case-insensitive file
// system (a checkout on another machine) they would be one folder or one file.
TEST(Checkout, NoTwoNamesOfAFolderDifferOnlyInCase)
{
  const fs::path root = OSTREL_SOURCE_ROOT;
  std::vector<fs::path> open{root};
  int folders = 0;
  while (!open.empty()) {
    const fs::path folder = open.back();
    open.pop_back();
    ++folders;
    std::map<std::string, std::string> seen;  // lower-case name, name
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
      const std::string name = e.path().filename().string();
      // the build trees and the version control's own folder are no part of the checkout's files
      if (name.rfind(".", 0) == 0 || (folder == root && name.rfind("build", 0) == 0))
        continue;
      std::string lower = name;
      std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
      const auto [it, fresh] = seen.emplace(lower, name);
      EXPECT_TRUE(fresh) << (folder / name) << " and " << it->second;
      if (e.is_directory(ec) && !e.is_symlink(ec))
        open.push_back(e.path());
    }
  }
  EXPECT_GT(folders, 10);
}
