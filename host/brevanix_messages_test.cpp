// brevanix's messages as a user meets them: a refusal names its cause in its first line, each
// message once, drawing diagnostics only with --verbose, a missing dimension named, an empty
// connection position says what it lacks, a renamed copy lists no input change, an unchanged
// position prints its summary again, and the start-up trace stays out of the installation.
#include "ostrel_test_support.h"
#include "brevanix_test_support.h"

#include <gtest/gtest.h>
#include <trelm.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace brevanix_test;

fs::path Example(const std::string& name) { return fs::path(OSTREL_SOURCE_ROOT) / "examples" / name; }

std::vector<std::string> Lines(const std::string& text)
{
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find('\n', from);
    lines.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
    if (end == std::string::npos)
      break;
    from = end + 1;
  }
  return lines;
}

// The lines that stand more than once in the text (an indented list line of the input changes
// excepted: two members may change alike).
std::vector<std::string> Repeated(const std::string& text)
{
  std::map<std::string, int> seen;
  std::vector<std::string> twice;
  for (const std::string& line : Lines(text))
    if (!line.empty() && line.rfind("  ", 0) != 0 && ++seen[line] == 2)
      twice.push_back(line);
  return twice;
}

int Count(const std::string& text, const std::string& part)
{
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
    ++n;
  return n;
}

// A copy of the shipped example with attributes of the first element of each name set.
void EditedExample(const std::string& example, const fs::path& to,
                   const std::vector<std::pair<std::string, std::pair<std::string, std::string>>>& values)
{
  const int doc = TRELM_OpenDoc(Example(example).c_str());
  for (const auto& [path, value] : values) {
    const int h = TRELM_GetHandleByPath(doc, path.c_str());
    ASSERT_NE(h, 0) << path;
    TRELM_SetString(h, value.first.c_str(), value.second.c_str());
  }
  ASSERT_TRUE(TRELM_SaveDocAs(doc, to.c_str()));
  TRELM_CloseDoc(doc);
}

}  // namespace

// A span that is no number: the plausibility error is the first line on stderr, once; the
// sketches' 84 diagnostics of primitives they could not draw wait for --verbose; the count of
// the plausibility check stands once, in the summary of the refusal.
TEST(BrevanixMessages, ARefusalNamesItsCauseFirstAndEachLineOnce)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  EditedExample("sparrendach.vkx", dir / "nan.vkx", {{"input\\syst\\bauteil", {"l", "nan"}}});
  const RunResult r = Brevanix({"silentcalc", "nan.vkx"}, dir.Path());
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  ASSERT_FALSE(r.err.empty());
  EXPECT_EQ(Lines(r.err).front(), "Fehler: input: syst: bauteil: l: keine Zahl") << r.err;
  EXPECT_FALSE(Contains(r.err, "[Plavox")) << r.err;
  EXPECT_EQ(Repeated(r.err), std::vector<std::string>{}) << r.err;
  EXPECT_EQ(Count(r.out + r.err, "Plausibilitätskontrolle: "), 1) << r.out << r.err;
  EXPECT_TRUE(Contains(r.out, "brevanix: nan.vkx nicht gerechnet\nPlausibilitätskontrolle: 1 Fehler, 0 Warnung(en)\n"))
      << r.out;

  EditedExample("sparrendach.vkx", dir / "nan2.vkx", {{"input\\syst\\bauteil", {"l", "nan"}}});
  const RunResult verbose = Brevanix({"--verbose", "silentcalc", "nan2.vkx"}, dir.Path());
  EXPECT_EQ(verbose.status, 1);
  EXPECT_TRUE(Contains(verbose.err, "[Plavox2D] DrawPolygon(5): a coordinate is not finite")) << verbose.err;
}

// An attribute the document's kinds do not cover is named once by the check, on the user's file
// and not on the check's private copy.
TEST(BrevanixMessages, AnAttributeReadAsTextIsNamedOnceOnTheUsersFile)
{
  TempFolder dir;
  std::string text = ReadFile(Example("sparrendach.vkx"));
  const std::size_t at = text.find("<quer ");
  ASSERT_NE(at, std::string::npos);
  text.insert(at + 6, "foo=\"1\" ");
  dir.Write("dach.vkx", text);
  const RunResult r = Brevanix({"check", "dach.vkx"}, dir.Path());
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_EQ(Count(r.err, "those are read as text"), 1) << r.err;
  EXPECT_TRUE(Contains(r.err, "[Trelm] document \"" + fs::canonical(dir / "dach.vkx").string() + "\"")) << r.err;
  EXPECT_FALSE(Contains(r.err, "brevanix-")) << r.err;
  EXPECT_TRUE(Contains(r.err, "Warnung: unbekannter Eintrag input\\quer\\foo")) << r.err;
}

// The roof's own checks in words: a rafter without a width, and own connection details whose
// ridge plate has no size; each missing dimension named once, an error said once to be one.
TEST(BrevanixMessages, AMissingDimensionIsNamed)
{
  TempFolder dir;
  EditedExample("sparrendach.vkx", dir / "breite.vkx", {{"input\\quer", {"lb", "0"}}});
  const RunResult width = Brevanix({"check", "breite.vkx"}, dir.Path());
  EXPECT_EQ(width.status, 1);
  EXPECT_TRUE(Contains(width.err, "Fehler: Linker Sparren: Keine Breite angegeben\n")) << width.err;
  EXPECT_FALSE(Contains(width.err, "Kein Breite")) << width.err;

  EditedExample("sparrendach.vkx", dir / "lasche.vkx",
                {{"input\\steu", {"eipu", "0"}}, {"input\\eipu\\first_Lasche", {"b", "0"}},
                 {"input\\eipu\\first_Lasche", {"h", "0"}}});
  const RunResult plate = Brevanix({"silentcalc", "lasche.vkx"}, dir.Path());
  EXPECT_EQ(plate.status, 1) << plate.out << plate.err;
  EXPECT_EQ(Lines(plate.err).front(),
            "Fehler: Firstpunkt: Es wurden nicht alle Abmessungen eingegeben: Breite (Firstlasche: b)")
      << plate.err;
  EXPECT_TRUE(Contains(plate.err, "Fehler: Firstpunkt: Es wurden nicht alle Abmessungen eingegeben: Höhe (Firstlasche: h)\n"))
      << plate.err;
  EXPECT_FALSE(Contains(plate.err, "Fehler: Firstpunkt: Fehler:")) << plate.err;
  EXPECT_EQ(Repeated(plate.err), std::vector<std::string>{}) << plate.err;
}

// An empty connection position is refused with what it lacks, as the connection module names it:
// on stderr as "Fehler: …", the count of the messages in the summary on stdout.
TEST(BrevanixMessages, AnEmptyConnectionPositionSaysWhatIsMissing)
{
  TempFolder dir;
  const struct
  {
    const char* module;
    const char* reason;
  } cases[] = {
      {"TIRSK/H1", "Die Eingabe ist unvollständig, es fehlt: input\\naht"},
      {"TIRSK/H5", "Die Eingabe ist unvollständig, es fehlt: input\\blech"},
      {"TIRSK/H6", "Die Eingabe ist unvollständig, es fehlt: input\\balken, input\\strebe_0, input\\strebe_1"},
      {"TIRSK/H8", "Funktion für DIN 1052:1988 nicht zugelassen (input\\Norm 0)"},
      {"TIRSK/H10", "Die Eingabe ist unvollständig, es fehlt: input\\Lasten"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.module);
    ASSERT_EQ(Brevanix({"empty", c.module, "leer.vkx"}, dir.Path()).status, 0);
    const RunResult r = Brevanix({"silentcalc", "leer.vkx"}, dir.Path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "brevanix: leer.vkx nicht gerechnet\nPlausibilitätskontrolle: 1 Fehler, 0 Warnung(en)\n")
        << r.out << r.err;
    EXPECT_TRUE(Contains(r.err, std::string("Fehler: ") + c.reason + "\n")) << r.err;
    fs::remove(dir / "leer.vkx");
  }
}

// A renamed copy of a calculated position: its calculation names its sketch files after it and
// writes its details anew, none of which the user entered, so no input change is listed. Its
// second calculation finds the input unchanged and prints the summary again.
TEST(BrevanixMessages, ARenamedCopyListsNoChangeAndAnUnchangedOnePrintsItsSummary)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  fs::copy_file(Example("sparrendach.vkx"), dir / "kopie.vkx");
  const RunResult first = Brevanix({"silentcalc", "kopie.vkx"}, dir.Path());
  EXPECT_EQ(first.status, 0) << first.out << first.err;
  EXPECT_EQ(first.err, "");
  const RunResult again = Brevanix({"silentcalc", "kopie.vkx"}, dir.Path());
  EXPECT_EQ(again.status, 0);
  const std::string summary = first.out.substr(first.out.find('\n') + 1);
  ASSERT_TRUE(Contains(summary, "Spannungsausnutzungen:\nSparren links  :   0.48\n")) << summary;
  EXPECT_EQ(again.out, "brevanix: kopie.vkx unverändert, Bericht kopie.rtf\n" + summary);
  EXPECT_EQ(again.err, "");
}

// The start-up trace goes into the user's settings folder, not into the installation root.
TEST(BrevanixMessages, TheStartupTraceStaysOutOfTheInstallation)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  const fs::path installed = fs::path(OSTREL_BUILD_ROOT) / "startup.log";
  std::error_code ec;
  const bool existed = fs::exists(installed, ec);
  const auto size = existed ? fs::file_size(installed, ec) : 0;
  fs::copy_file(Example("sparrendach.vkx"), dir / "dach.vkx");
  ASSERT_EQ(Brevanix({"silentcalc", "dach.vkx"}, dir.Path()).status, 0);
  EXPECT_EQ(fs::exists(installed, ec), existed);
  if (existed) {
    EXPECT_EQ(fs::file_size(installed, ec), size);
  }
  EXPECT_TRUE(Contains(ReadFile(dir / ".config/ostrel/startup.log"), "] CRegSettings():29\n"));
}
