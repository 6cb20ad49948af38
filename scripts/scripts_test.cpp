// The set-up and the main job's build: scripts/setup says nothing on a machine that has
// everything, and the target scripts/run builds (ostrel_main) holds no test, benchmark or tool;
// the commands of the README and of the input page's worked example run as written.
#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// The lines of the indented code blocks (four blanks) of a Markdown file, without the indent.
std::vector<std::string> CodeLines(const fs::path& file)
{
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("    ", 0) == 0 && line.find_first_not_of(' ') != std::string::npos)
      lines.push_back(line.substr(4));
  return lines;
}

// The commands of a code line that a test runs: the parts joined by "&&" without their comment,
// less the set-up, the build and the whole test run (the test is part of that run, and what it
// tests was built before it), and no line of the syntax summaries ("brevanix [--verbose] …").
std::vector<std::string> RunnableCommands(const std::string& line)
{
  std::string command = line.substr(0, line.find("  #"));
  std::vector<std::string> out;
  for (std::size_t from = 0; from <= command.size();) {
    std::size_t end = command.find(" && ", from);
    std::string part = command.substr(from, end == std::string::npos ? std::string::npos : end - from);
    while (!part.empty() && part.back() == ' ')
      part.pop_back();
    const bool runnable = part.rfind("cp ", 0) == 0 || part.rfind("build/", 0) == 0 || part.rfind("sed ", 0) == 0 ||
                          part == "scripts/run" || part.rfind("scripts/office-convert ", 0) == 0;
    if (runnable)
      out.push_back(part);
    if (end == std::string::npos)
      break;
    from = end + 4;
  }
  return out;
}

// A command of the docs run from the checkout as written, its "/tmp/" a private folder's, with
// private settings and the built installation (no build of its own).
Output RunDocumented(const std::string& command, const std::string& tmp)
{
  std::string c = command;
  for (std::size_t at = c.find("/tmp/"); at != std::string::npos; at = c.find("/tmp/", at + tmp.size()))
    c.replace(at, 5, tmp + "/");
  return RunCommand("cd '" + std::string(OSTREL_SOURCE_ROOT) + "' && XDG_CONFIG_HOME='" + tmp + "/.config' OSTREL_REGISTRY='" +
                    tmp + "/.registry.xml' PLOVEN_SETTINGS='" + tmp + "/.ploven.ini' OSTREL_NO_BUILD=1 OSTREL_RUN_DIR='" +
                    tmp + "/run' " + c);
}

// The commands name build/: the checkout's own build is the one the test runs in.
bool BuildInTheCheckout()
{
  std::error_code ec;
  return fs::equivalent(fs::path(OSTREL_SOURCE_ROOT) / "build", OSTREL_BUILD_ROOT, ec);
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

// A document the calculation refuses: the main job gives as the reason the first error of the
// plausibility check, not the notes the run wrote after it.
TEST(MainJob, RunNamesTheFirstErrorOfARefusedDocument)
{
  const fs::path build = OSTREL_BUILD_ROOT;
  if (!fs::exists(build / "bin" / "brevanix"))
    GTEST_SKIP() << "brevanix is not built";
  TempFolder dir;
  std::ifstream in(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t at = text.find(" l=\"5\" ");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 7, " l=\"nan\" ");
  dir.Write("nan.vkx", text);
  const Output out = RunCommand("cd '" + dir.Path() + "' && OSTREL_BUILD_DIR='" + build.string() +
                                "' OSTREL_NO_BUILD=1 OSTREL_RUN_DIR='" + (dir / "run") + "' '" + OSTREL_SOURCE_ROOT +
                                "/scripts/run' nan.vkx");
  EXPECT_EQ(out.status, 1) << out.text;
  EXPECT_NE(out.text.find("nan.vkx: nicht gerechnet\n"), std::string::npos) << out.text;
  EXPECT_NE(out.text.find("\n  Fehler: input: syst: bauteil: l: keine Zahl\n"), std::string::npos) << out.text;
  EXPECT_EQ(out.text.find("Eingabe geändert"), std::string::npos) << out.text;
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

// The README's commands as written: the main job's line of the shipped rafter roof is the one the
// README shows (up to the report's folder); a position of one's own and a connection position
// calculate with their reports beside them, tirsk_calc names the largest utilisation, and the
// report converts.
TEST(Docs, TheReadmesCommandsRunAsWritten)
{
  if (!BuildInTheCheckout())
    GTEST_SKIP() << "the README's commands name the checkout's build/";
  OSTREL_REQUIRE_PROGRAMS("soffice");
  TempFolder tmp;
  const std::vector<std::string> lines = CodeLines(fs::path(OSTREL_SOURCE_ROOT) / "README.md");
  std::string shown;  // the README's line of the main job's output for the rafter roof
  for (const std::string& line : lines)
    if (line.rfind("sparrendach.vkx: ", 0) == 0)
      shown = line;
  int commands = 0;
  for (const std::string& line : lines) {
    for (const std::string& command : RunnableCommands(line)) {
      SCOPED_TRACE(command);
      ++commands;
      const Output out = RunDocumented(command, tmp.Path());
      EXPECT_EQ(out.status, 0) << out.text;
      if (command == "scripts/run") {
        ASSERT_FALSE(shown.empty());
        const std::string prefix = shown.substr(0, shown.find("; Bericht "));
        EXPECT_NE(out.text.find("\n" + prefix + "; Bericht "), std::string::npos) << prefix << "\n" << out.text;
      }
      if (command.rfind("build/tools/tirsk_calc ", 0) == 0) {
        EXPECT_TRUE(std::regex_search(out.text, std::regex(R"(\n  (Größte|Max\.) Ausnutzung: \d\.\d{3}\n)")))
            << out.text;
      }
    }
  }
  EXPECT_GE(commands, 8);
  for (const char* written : {"dach.rtf", "dach.pdf", "h1.rtf"})
    EXPECT_TRUE(fs::exists(tmp / written)) << written;
}

// The input page's worked example: span 5 → 6 m and pitch 30° → 35° of both rafters, snow zone
// code 2 → 3 (zone 2a), calculated, then the page header's text changed with them. The rise written back is 6 · tan 35° = 6 · 0.700208 = 4.20125 m,
// the report shows l1 = 6.00 m, h1 = 4.20 m, s1 = 6 / cos 35° = 7.32 m, a = 35.0 Grad and the zone;
// the 10/22 rafters fail in deflection (exit 3), 10/26 pass. s_k follows the zone (the shipped
// value is not marked as the user's own): zone 2a at 200 m, DIN EN 1991-1-3/NA,
// max(1.25 · (0.25 + 1.91 · (340/760)²), 1.06) = max(0.7903, 1.06) = 1.06 kN/m².
TEST(Docs, TheInputPagesWorkedExampleRunsAsWritten)
{
  if (!BuildInTheCheckout())
    GTEST_SKIP() << "the page's commands name the checkout's build/";
  TempFolder tmp;
  const std::vector<std::string> lines = CodeLines(fs::path(OSTREL_SOURCE_ROOT) / "docs" / "input.md");
  std::vector<std::string> commands;
  for (const std::string& line : lines)
    for (const std::string& command : RunnableCommands(line))
      commands.push_back(command);
  ASSERT_EQ(commands.size(), 6u);
  for (std::size_t i = 0; i < commands.size(); ++i) {
    SCOPED_TRACE(commands[i]);
    const Output out = RunDocumented(commands[i], tmp.Path());
    // the second calculation is of the deeper rafters
    const int expected = commands[i].rfind("build/bin/brevanix silentcalc ", 0) == 0 && i == 2 ? 3 : 0;
    if (i == 2) {
      // every page's header holds the position's own text, unchanged by the new geometry
      EXPECT_NE(tmp.Read("dach.rtf").find("Pos. 3 Sparrendach 5,0 m, 30\\'b0\\tab Seite"), std::string::npos);
    }
    EXPECT_EQ(out.status, expected) << out.text;
    if (i == 2) {
      EXPECT_NE(out.text.find("Nachweis nicht erfüllt: Sparren links Verformung "), std::string::npos) << out.text;
      EXPECT_NE(out.text.find("input\\syst\\bauteil\\h: 2.8867513459481287 → 4.20124"), std::string::npos) << out.text;
      const std::string report = tmp.Read("dach.rtf");
      for (const char* cell : {"6.00 m\\cell", "4.20 m\\cell", "7.32 m\\cell", "35.0 Grad\\cell", "Schneezone: Zone 2a\\par",
                               "Wert der Schneelast sk =  1.06 kN/m"})
        EXPECT_NE(report.find(cell), std::string::npos) << cell;
      EXPECT_NE(out.text.find("input\\last\\sk: 0.85 → 1.06"), std::string::npos) << out.text;
    }
    if (i == 5) {
      EXPECT_NE(out.text.find("Sparren links : b/d=10/26"), std::string::npos) << out.text;
      const std::string report = tmp.Read("dach.rtf");
      EXPECT_NE(report.find("Pos. 3 Sparrendach 6,0 m, 35\\'b0\\tab Seite"), std::string::npos);
      EXPECT_EQ(report.find("Pos. 3 Sparrendach 5,0 m"), std::string::npos);
    }
  }
}

// The connection page's worked example as written: the shipped step joint's strut at 50° with
// −30 and −35 kN fails at its 3 cm front notch, a 4 cm notch passes. Front notch, EN 1995-1-1
// 6.2.2 eq. (6.16) with k_c,90 = 1, the face at α/2 = 25° to both grains, C24 (f_c,0,k 21,
// f_c,90,k 2.5 N/mm²), γ_M 1.3, b = 120 mm:
//   N_R,d = b · t_v · f_c,25°,d / cos²25°, f_c,25°,d = f_c,0,d / ((f_c,0,d / f_c,90,d) sin²25° + cos²25°),
//   f_c,0,d / f_c,90,d = 21 / 2.5 = 8.4, sin²25° = 0.178606, cos²25° = 0.821394: divisor 2.321684.
// Case 1 (medium, k_mod 0.8): f_c,0,d = 12.923, f_c,25°,d = 5.5662; t_v 30 mm: N_R,d = 24.40 kN,
//   30 / 24.40 = 1.230.
// Case 2 (short, k_mod 0.9): f_c,0,d = 14.538, f_c,25°,d = 6.2620; t_v 30 mm: N_R,d = 27.45 kN,
//   35 / 27.45 = 1.275 (1.276 from the unrounded values); t_v 40 mm: N_R,d = 36.59 kN, 35 / 36.59 = 0.957.
TEST(Docs, TheConnectionPagesWorkedExampleRunsAsWritten)
{
  if (!BuildInTheCheckout())
    GTEST_SKIP() << "the page's commands name the checkout's build/";
  TempFolder tmp;
  const std::vector<std::string> lines = CodeLines(fs::path(OSTREL_SOURCE_ROOT) / "docs" / "connections.md");
  std::vector<std::string> commands;
  for (const std::string& line : lines)
    for (const std::string& command : RunnableCommands(line))
      commands.push_back(command);
  ASSERT_EQ(commands.size(), 5u);
  for (std::size_t i = 0; i < commands.size(); ++i) {
    SCOPED_TRACE(commands[i]);
    const Output out = RunDocumented(commands[i], tmp.Path());
    EXPECT_EQ(out.status, i == 2 ? 3 : 0) << out.text;
    if (i == 2) {
      EXPECT_NE(out.text.find("nicht erfüllt: Lastfall 1: relN1 = 1.230 > 1.00"), std::string::npos) << out.text;
      EXPECT_NE(out.text.find("nicht erfüllt: Lastfall 2: relN1 = 1.276 > 1.00"), std::string::npos) << out.text;
    }
    if (i == 4) {
      EXPECT_NE(out.text.find("Größte Ausnutzung: 0.957"), std::string::npos) << out.text;
      EXPECT_NE(tmp.Read("versatz.rtf").find("Spannung im Vorholz"), std::string::npos);
    }
  }
}
