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
