// brevanix run as the host would run it: the program of the build, on copies in a temporary
// folder, its exit status and its output looked at.
#include "CDachData.h"
#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <trelm.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <algorithm>
#include <cstdlib>

#include <dlfcn.h>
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
    // Private settings, no developer mode and no translation: what a fresh user sees.
    ::setenv("OSTREL_REGISTRY", (cwd + "/.registry.xml").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (cwd + "/.config").c_str(), 1);
    ::setenv("PLOVEN_SETTINGS", (cwd + "/.ploven.ini").c_str(), 1);
    ::unsetenv("OSTRELUSER");
    ::unsetenv("SARNIK_CATALOGUE");
    ::unsetenv("SARNIK_LANGUAGE");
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
  CDachData roof;
  roof.ReadData(doc);
  TRELM_CloseDoc(doc);
  EXPECT_EQ(roof.m_Steu.dachtyp, 2);  // a rafter roof
  EXPECT_DOUBLE_EQ(roof.m_Syst.bauteil[0].l.GetValue(), 0.0);  // defaulted: no span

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

// Whether the calculation library has the roof's calculation routine yet.
bool HasRoofCalculation()
{
  void* lib = ::dlopen((std::string(OSTREL_BUILD_ROOT) + "/lib/libKorvel.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  const bool found = lib && ::dlsym(lib, "DACH_Calc");
  if (lib)
    ::dlclose(lib);
  return found;
}

std::string InputFingerprint(const std::string& path, int* roofType = nullptr)
{
  const int doc = TRELM_OpenDoc(path.c_str());
  unsigned char print[TRELM_FINGERPRINT_SIZE] = {};
  TRELM_GetFingerPrint(TRELM_GetHandleByPath(doc, "input"), print);
  if (roofType)
    *roofType = TRELM_GetIntByPath(doc, "input\\steu", "dachtyp", -1);
  TRELM_CloseDoc(doc);
  return std::string(reinterpret_cast<char*>(print), sizeof print);
}

TEST(Brevanix, TheShippedExamplesAreTheWritersOutput)
{
  TempFolder dir;
  const std::string tool = std::string(OSTREL_BUILD_ROOT) + "/tools/roof_examples";
  ASSERT_EQ(std::system((tool + " " + dir.Path()).c_str()), 0);
  const std::vector<std::string> examples = Examples();
  EXPECT_EQ(examples.size(), 7u);
  for (const std::string& name : examples) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ReadFile(dir / name), ReadFile((fs::path(OSTREL_SOURCE_ROOT) / "examples" / name).string()));
  }
}

// Every shipped example calculates, and a second run finds it unchanged; while the roof's
// calculation routine is missing, each stops with that message and keeps its input.
TEST(Brevanix, EveryShippedExampleGoesAsFarAsTheCalculationDoes)
{
  const std::vector<std::string> examples = Examples();
  ASSERT_FALSE(examples.empty());
  const bool calculates = HasRoofCalculation();
  const int types[] = {0, 1, 2, 3, 4, 5, 6};
  std::vector<int> seen;
  for (const std::string& name : examples) {
    SCOPED_TRACE(name);
    TempFolder dir;
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / name, dir / name);
    int typeBefore = -1;
    InputFingerprint(dir / name, &typeBefore);
    seen.push_back(typeBefore);
    const RunResult first = Brevanix({"silentcalc", name}, dir.Path());
    const std::string stem = name.substr(0, name.size() - 4);
    if (!calculates) {
      EXPECT_EQ(first.status, 1);
      EXPECT_TRUE(Contains(first.out, "brevanix: " + name + " nicht gerechnet\nkeine Ergebnisse")) << first.out;
      EXPECT_TRUE(Contains(first.err, "DACH_Calc")) << first.err;
      EXPECT_FALSE(fs::exists(dir / (stem + ".rtf")));
      int typeAfter = -2;
      InputFingerprint(dir / name, &typeAfter);
      EXPECT_EQ(typeAfter, typeBefore);  // still a position document of the same roof
      continue;
    }
    EXPECT_EQ(first.status, 0) << first.out << first.err;
    EXPECT_TRUE(Contains(first.out, "brevanix: " + name + " gerechnet, Bericht " + stem + ".rtf")) << first.out;
    const std::string report = ReadFile(dir / (stem + ".rtf"));
    EXPECT_EQ(report.rfind("{\\rtf1", 0), 0u);
    const RunResult second = Brevanix({"silentcalc", name}, dir.Path());
    EXPECT_EQ(second.status, 0);
    EXPECT_TRUE(Contains(second.out, "unverändert")) << second.out;
    EXPECT_EQ(ReadFile(dir / (stem + ".rtf")), report);
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_TRUE(std::equal(seen.begin(), seen.end(), std::begin(types), std::end(types)));
}

// Where two byte strings first differ, for a message that does not print whole reports.
std::string FirstDifference(const std::string& a, const std::string& b)
{
  const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  const std::size_t i = static_cast<std::size_t>(at.first - a.begin());
  return "first difference at byte " + std::to_string(i) + " of " + std::to_string(a.size()) + " and " +
         std::to_string(b.size()) + ": \"" + a.substr(i, 40) + "\" against \"" + b.substr(i, 40) + "\"";
}

// Every shipped example prints, reports and saves byte for byte what the code of the reference
// commit did (pictures included, as the report embeds them). The files in testdata/reference
// and the commit that wrote them (COMMIT) are rewritten by scripts/reference-reports after a
// change that is meant to change the output.
TEST(Brevanix, TheExamplesPrintAndWriteWhatTheReferenceCommitDid)
{
  const fs::path reference = fs::path(OSTREL_TESTDATA) / "reference";
  std::string commit = ReadFile((reference / "COMMIT").string());
  commit.erase(std::remove(commit.begin(), commit.end(), '\n'), commit.end());
  ASSERT_EQ(commit.size(), 40u) << "no commit id in " << (reference / "COMMIT");
  RecordProperty("reference_commit", commit);
  SCOPED_TRACE("reference written by commit " + commit + " (scripts/reference-reports rewrites it)");
  const std::vector<std::string> examples = Examples();
  ASSERT_EQ(examples.size(), 7u);
  for (const std::string& name : examples) {
    SCOPED_TRACE(name);
    const std::string stem = name.substr(0, name.size() - 4);
    TempFolder dir;
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / name, dir / name);
    const RunResult r = Brevanix({"silentcalc", name}, dir.Path());
    const struct
    {
      const char* kind;
      std::string now;
    } outputs[] = {{".out", r.out}, {".err", r.err}, {".rtf", ReadFile(dir / (stem + ".rtf"))},
                   {".vkx", ReadFile(dir / name)}};
    for (const auto& o : outputs) {
      const std::string expected = ReadFile((reference / (stem + o.kind)).string());
      EXPECT_FALSE(expected.empty() && std::string(o.kind) != ".err") << stem << o.kind << " missing";
      EXPECT_TRUE(o.now == expected) << stem << o.kind << ": " << FirstDifference(o.now, expected);
    }
  }
}

TEST(Brevanix, ExportCarriesTheRafterSpanIntoAValleyRafter)
{
  TempFolder dir;
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", dir / "sparrendach.vkx");
  const std::string before = ReadFile(dir / "sparrendach.vkx");
  const RunResult r = Brevanix({"export", "sparrendach.vkx", "H6", "kehl.vkx"}, dir.Path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadFile(dir / "sparrendach.vkx"), before);  // the source is closed unsaved
  const int doc = TRELM_OpenDoc((dir / "kehl.vkx").c_str());
  EXPECT_STREQ(TRELM_GetString(TRELM_GetRootElement(doc), "modulename"), "H6");
  EXPECT_EQ(TRELM_GetIntByPath(doc, "input\\steu", "dachtyp", -1), 6);
  CDachData valley;
  valley.ReadData(doc);
  TRELM_CloseDoc(doc);
  EXPECT_DOUBLE_EQ(valley.m_Syst.kehl.lh.GetValue(), 5.0);  // the rafter's span, both ways
  EXPECT_DOUBLE_EQ(valley.m_Syst.kehl.ln.GetValue(), 5.0);
  EXPECT_DOUBLE_EQ(valley.m_Syst.kehl.a.GetValue(), 90.0);
}

}  // namespace
