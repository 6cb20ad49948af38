// brevanix on the connection module's positions (TIRSK, H1 to H10): the shipped examples calculated
// through the module's exports with their reports and summaries, a connection loaded beyond its
// capacity with exit 3 and the failing check named, an empty connection position and the check.
#include "ostrel_test_support.h"
#include "brevanix_test_support.h"

#include <gtest/gtest.h>
#include <trelm.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace brevanix_test;

const char* const kExamples[] = {"h1_aufhaengung.vkx",  "h2_blattverbindung.vkx", "h3_duebelkreis.vkx",
                                 "h4_laschenstoss.vkx", "h5_schlitzblech.vkx",    "h6_versatz.vkx",
                                 "h7_balkenauflager.vkx", "h8_dachdetails.vkx",   "h9_querpressung.vkx",
                                 "h10_gewindestangen.vkx"};

fs::path Example(const std::string& name) { return fs::path(OSTREL_SOURCE_ROOT) / "examples" / "tirsk" / name; }

// Multiplies every load value of the position's load cases by the factor.
void ScaleLoads(const fs::path& path, double factor)
{
  const int doc = TRELM_OpenDoc(path.c_str());
  const int input = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input");
  for (int i = 0;; ++i) {
    const int h = TRELM_FindFirstChild(input, ("lasten_" + std::to_string(i)).c_str());
    if (!h)
      break;
    for (int a = TRELM_GetFirstAttrHandle(h); a; a = TRELM_GetNextAttrHandle(a))
      if (TRELM_GetAttrTypeByHandle(a) == TRELM_TYPE_DOUBLE) {
        const std::string name = TRELM_GetAttrNameByHandle(a);
        TRELM_SetDouble(h, name.c_str(), TRELM_GetDouble(h, name.c_str()) * factor);
      }
  }
  TRELM_SaveDoc(doc);
  TRELM_CloseDoc(doc);
}

// Every shipped connection example calculates with exit 0, writes its report beside it and
// names no failing check; a second run calculates again.
TEST(BrevanixConnection, EveryShippedExampleCalculatesAndWritesItsReport)
{
  for (const char* name : kExamples) {
    SCOPED_TRACE(name);
    TempFolder dir;
    fs::copy_file(Example(name), dir / name);
    const RunResult r = Brevanix({"silentcalc", name}, dir.Path());
    const std::string stem = std::string(name).substr(0, std::string(name).size() - 4);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_TRUE(Contains(r.out, "brevanix: " + std::string(name) + " gerechnet, Bericht " + stem + ".rtf")) << r.out;
    EXPECT_FALSE(Contains(r.out, "nicht erfüllt")) << r.out;
    EXPECT_FALSE(Contains(r.err, "kein Positionsdokument")) << r.err;
    EXPECT_GT(fs::file_size(dir / (stem + ".rtf")), 1000u);
    EXPECT_EQ(Brevanix({"silentcalc", name}, dir.Path()).status, 0);
  }
}

// The hanger with its loads a hundredfold: calculated, exit 3, the failing checks named.
TEST(BrevanixConnection, ALoadBeyondTheCapacityIsAFailedCheck)
{
  TempFolder dir;
  const std::string name = "h1_aufhaengung.vkx";
  fs::copy_file(Example(name), dir / name);
  ScaleLoads(dir / name, 100.0);
  const RunResult r = Brevanix({"silentcalc", name}, dir.Path());
  EXPECT_EQ(r.status, 3) << r.out << r.err;
  EXPECT_TRUE(Contains(r.out, "brevanix: " + name + " gerechnet, Nachweise nicht erfüllt, Bericht")) << r.out;
  // the screw bolt in tension among them
  EXPECT_TRUE(Contains(r.out, "nicht erfüllt: ")) << r.out;
  EXPECT_TRUE(Contains(r.out, "rel_N_Blz = ")) << r.out;
}

// The types whose utilisations lie under numbered keys fail as well: the beam support on a sill
// and the post on a sill (the cross-pressure results).
TEST(BrevanixConnection, LoadsBeyondTheCapacityFailTheCrossPressureTypes)
{
  for (const char* name : {"h7_balkenauflager.vkx", "h9_querpressung.vkx"}) {
    SCOPED_TRACE(name);
    TempFolder dir;
    fs::copy_file(Example(name), dir / name);
    ScaleLoads(dir / name, 100.0);
    const RunResult r = Brevanix({"silentcalc", name}, dir.Path());
    EXPECT_EQ(r.status, 3) << r.out << r.err;
    EXPECT_TRUE(Contains(r.out, "nicht erfüllt: Lastfall ")) << r.out;
  }
}

// An empty position of a connection module; H1 to H6 alone stay the roof's, H7 to H10 are the
// connection module's; the check of a shipped example runs on a copy.
TEST(BrevanixConnection, EmptyAndCheck)
{
  TempFolder dir;
  struct Case
  {
    const char* module;
    const char* program;
    const char* key;
  };
  for (const Case& c : {Case{"TIRSK/H1", "TIRSK", "H1"}, Case{"tirsk_h3", "TIRSK", "H3"}, Case{"H10", "TIRSK", "H10"}}) {
    const std::string out = std::string("leer_") + c.key + ".vkx";
    ASSERT_EQ(Brevanix({"empty", c.module, out}, dir.Path()).status, 0) << c.module;
    const int doc = TRELM_OpenDoc((dir / out).c_str());
    const int input = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input");
    EXPECT_EQ(std::string(TRELM_GetString(input, "progname")), c.program);
    EXPECT_EQ(std::string(TRELM_GetString(input, "modulename")), c.key);
    TRELM_CloseDoc(doc);
  }
  EXPECT_EQ(Brevanix({"empty", "TIRSK/H11", "x.vkx"}, dir.Path()).status, 2);

  const std::string name = "h4_laschenstoss.vkx";
  fs::copy_file(Example(name), dir / name);
  const std::string before = ReadFile(dir / name);
  const RunResult check = Brevanix({"check", name}, dir.Path());
  EXPECT_EQ(check.status, 0) << check.out << check.err;
  EXPECT_TRUE(Contains(check.out, "keine Meldungen")) << check.out;
  EXPECT_EQ(ReadFile(dir / name), before);
}

// --version names the ten connection modules.
TEST(BrevanixConnection, VersionListsTheConnectionModules)
{
  TempFolder dir;
  const RunResult r = Brevanix({"--version"}, dir.Path());
  ASSERT_EQ(r.status, 0);
  for (int n = 1; n <= 10; ++n)
    EXPECT_TRUE(Contains(r.out, "TIRSK H" + std::to_string(n) + " ")) << n << r.out;
}

}  // namespace
