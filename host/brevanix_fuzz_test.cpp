// Damaged and hostile position documents: mutated copies of the shipped examples (entries
// dropped, duplicated or of another kind, absurd numbers, hostile texts, truncated files) each
// calculated by brevanix in a folder of its own within a time limit. Every run ends by itself,
// without a signal or a sanitizer report, either calculated with a sound report or refused with
// its message, and leaves no working file and nothing half-written.
//
// The same for the connection positions (mutated copies of examples/tirsk, calculated with their
// report by tirsk_calc) and for the document editor's page (pages with huge header tables, many
// formulas or hostile text, and document scripts that loop, recurse or build huge texts and
// arrays, calculated and printed by pelagon_page).
//
// The mutations follow from a seed, so a failure repeats: BREVANIX_FUZZ_SEED (default 1) and
// BREVANIX_FUZZ_COUNT (default 16 documents of each kind) choose them, BREVANIX_FUZZ_LIMIT the
// seconds one run may take (default 30, 150 with the address sanitizer); a longer run is one
// command: BREVANIX_FUZZ_COUNT=500 build/tests/brevanix_fuzz_test.
#include "brevanix_test_support.h"
#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <trelm.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace brevanix_test;

namespace {

// Seconds one run may take; a build with the address sanitizer runs several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultLimit = 150;
#else
constexpr int kDefaultLimit = 30;
#endif

int Setting(const char* name, int fallback)
{
  const char* text = std::getenv(name);
  return text && *text ? std::atoi(text) : fallback;
}

// The same numbers for a seed on every machine (the standard distributions may differ).
class Dice
{
public:
  explicit Dice(std::uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 1) {}
  std::uint64_t Next()
  {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 7;
    m_state ^= m_state << 17;
    return m_state;
  }
  std::size_t Below(std::size_t n) { return n ? static_cast<std::size_t>(Next() % n) : 0; }

private:
  std::uint64_t m_state;
};

struct Attribute
{
  TRELM_HANDLE element;
  std::string name;
  int type;
};

void Collect(TRELM_HANDLE e, std::vector<TRELM_HANDLE>& elements, std::vector<Attribute>& attributes)
{
  for (TRELM_HANDLE a = TRELM_GetFirstAttrHandle(e); a; a = TRELM_GetNextAttrHandle(a))
    attributes.push_back({e, TRELM_GetAttrNameByHandle(a), TRELM_GetAttrTypeByHandle(a)});
  for (TRELM_HANDLE c = TRELM_GetFirstChild(e); c; c = TRELM_GetNextChild(c)) {
    elements.push_back(c);
    Collect(c, elements, attributes);
  }
}

const double kNumbers[] = {0.0, -1.0, 1e308, -1e308, 1e-308, 5e6, std::numeric_limits<double>::quiet_NaN(),
                           HUGE_VAL, -HUGE_VAL};
const int kCounts[] = {-1, 0, 101, 65536, 1000000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
const char* const kTexts[] = {"}{\\rtf1 injected}{\\par\\page", "Lager \\bin 999999 A", "\x01\x02", "{\\*\\fldinst x}",
                              "", "Eigenschaft@Einheit", "\\b\\i\\ul\\fs400 x", "abc"};

// One mutation of the document's input; its description for the failure message.
std::string Mutate(int doc, Dice& dice)
{
  const TRELM_HANDLE input = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input");
  std::vector<TRELM_HANDLE> elements;
  std::vector<Attribute> attributes;
  Collect(input, elements, attributes);
  if (elements.empty() || attributes.empty())
    return "nothing to change";
  const Attribute& a = attributes[dice.Below(attributes.size())];
  const TRELM_HANDLE e = elements[dice.Below(elements.size())];
  const std::string where = std::string(TRELM_GetElementName(a.element)) + "/" + a.name;
  switch (dice.Below(7)) {
  case 0: {
    const double v = kNumbers[dice.Below(std::size(kNumbers))];
    TRELM_SetDouble(a.element, a.name.c_str(), v);
    return where + " = " + std::to_string(v);
  }
  case 1: {
    const int v = kCounts[dice.Below(std::size(kCounts))];
    TRELM_SetInt(a.element, a.name.c_str(), v);
    return where + " = " + std::to_string(v);
  }
  case 2: {
    std::string text = kTexts[dice.Below(std::size(kTexts))];
    if (dice.Below(4) == 0)
      text = std::string(5000, 'W');
    TRELM_SetString(a.element, a.name.c_str(), text.c_str());
    return where + " = text of " + std::to_string(text.size()) + " bytes";
  }
  case 3:
    TRELM_DeleteAttr(a.element, a.name.c_str());
    return where + " dropped";
  case 4: {
    const std::string name = TRELM_GetElementName(e);
    TRELM_DeleteElement(e);
    return "element " + name + " dropped";
  }
  case 5: {
    // copies of an entry beside it: more supports, loads, groups, details than there were
    const std::string name = TRELM_GetElementName(e);
    const int copies = dice.Below(3) == 0 ? 200 : 1 + static_cast<int>(dice.Below(12));
    const TRELM_HANDLE parent = TRELM_GetParentElement(e);
    for (int i = 0; i < copies; ++i)
      TRELM_CloneElementTree(e, TRELM_AddChildElement(parent, name.c_str()));
    return "element " + name + " " + std::to_string(copies) + " times more";
  }
  default: {
    // an entry of another version: an element the model does not know, with a value
    const TRELM_HANDLE added = TRELM_AddChildElement(e, "zukunft");
    TRELM_SetString(added, "notiz", "von Hand");
    return "unknown element under " + std::string(TRELM_GetElementName(e));
  }
  }
}

struct Case
{
  std::unique_ptr<TempFolder> dir;
  std::string what;     // the example and its mutations
  std::string before;   // the document's bytes as the run found them
  bool bKept = false;   // it holds the unknown entry "input\\zukunft_lauf" that must stay
  RunResult run;
};

// Looks for a number that is none in the text: "nan" or "inf" standing alone, as printf writes it.
bool HasNoNumber(const std::string& text)
{
  for (const char* word : {"nan", "inf"})
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      const bool start = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
      const bool end = at + 3 >= text.size() || !std::isalpha(static_cast<unsigned char>(text[at + 3]));
      if (start && end && (at == 0 || text[at - 1] != '\\'))
        return true;
    }
  return false;
}

// A position document, and one that still holds the unknown entry when it was given one.
bool IsPositionDocument(const std::string& path, bool bKept)
{
  const int doc = TRELM_OpenDoc(path.c_str());
  const int root = doc ? TRELM_GetRootElement(doc) : 0;
  const bool ok = root && *TRELM_GetString(root, "progname") && TRELM_FindFirstChild(root, "input") &&
                  (!bKept || std::string(TRELM_GetStringByPath(doc, "input\\zukunft_lauf", "notiz", "")) == "bleibt");
  if (doc)
    TRELM_CloseDoc(doc);
  return ok;
}

// The names in the folder that are none of the expected ones (hidden files of the run aside).
std::vector<std::string> LeftBehind(const std::string& folder, const std::vector<std::string>& expected)
{
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name[0] != '.' && std::find(expected.begin(), expected.end(), name) == expected.end())
      left.push_back(name);
  }
  return left;
}

// A number of 1e12 or more written out in the text ("1000000000000", "1.5e+12"): no connection
// or page has a value of that size, it comes from a divisor near 0.
bool HasHugeNumber(const std::string& text)
{
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char before = i > 0 ? text[i - 1] : ' ';
    if (!std::isdigit(static_cast<unsigned char>(text[i])) || std::isalnum(static_cast<unsigned char>(before)) ||
        before == '.' || before == '\\' || before == '\'')
      continue;
    std::size_t j = i;
    while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.'))
      ++j;
    if (j < text.size() && (text[j] == 'e' || text[j] == 'E') && j + 1 < text.size() &&
        (text[j + 1] == '+' || std::isdigit(static_cast<unsigned char>(text[j + 1])))) {
      const int exponent = std::atoi(text.c_str() + j + (text[j + 1] == '+' ? 2 : 1));
      if (exponent >= 12 && std::strtod(text.c_str() + i, nullptr) >= 1e12)
        return true;
    } else if (std::strtod(text.substr(i, j - i).c_str(), nullptr) >= 1e12) {
      return true;
    }
    i = j;
  }
  return false;
}

// The text without its pictures ("{\\pict" groups, whose hex data are no numbers of the report).
std::string WithoutPictures(const std::string& rtf)
{
  std::string out;
  for (std::size_t i = 0; i < rtf.size();) {
    if (rtf.compare(i, 6, "{\\pict") != 0) {
      out += rtf[i++];
      continue;
    }
    int depth = 0;
    do {
      if (rtf[i] == '\\')
        ++i;
      else if (rtf[i] == '{')
        ++depth;
      else if (rtf[i] == '}')
        --depth;
      ++i;
    } while (i < rtf.size() && depth > 0);
  }
  return out;
}

// The examples of one folder below examples/, sorted.
std::vector<std::string> ExampleFiles(const char* folder)
{
  std::vector<std::string> paths;
  for (const auto& e : fs::directory_iterator(fs::path(OSTREL_SOURCE_ROOT) / "examples" / folder))
    if (e.path().extension() == ".vkx")
      paths.push_back(e.path().string());
  std::sort(paths.begin(), paths.end());
  return paths;
}

// Runs every case's program in its own folder, a few at a time.
template <class C, class Run>
void RunAll(std::vector<C>& cases, Run run)
{
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  const unsigned nWorkers = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
  for (unsigned w = 0; w < nWorkers; ++w)
    workers.emplace_back([&] {
      for (std::size_t i = next++; i < cases.size(); i = next++)
        run(cases[i]);
    });
  for (std::thread& t : workers)
    t.join();
}

void ExpectEndedByItself(const RunResult& r, int limit)
{
  EXPECT_FALSE(r.timedOut) << "no end within " << limit << " s";
  EXPECT_EQ(r.signal, 0) << r.err;
  for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
    EXPECT_FALSE(Contains(r.err, report)) << r.err;
}

// A connection position (its program named on the input), with the unknown entry still there.
bool IsConnectionDocument(const std::string& path, bool bKept)
{
  const int doc = TRELM_OpenDoc(path.c_str());
  const int root = doc ? TRELM_GetRootElement(doc) : 0;
  const bool ok = root && TRELM_FindFirstChild(root, "input") &&
                  (!bKept || std::string(TRELM_GetStringByPath(doc, "input\\zukunft_lauf", "notiz", "")) == "bleibt");
  if (doc)
    TRELM_CloseDoc(doc);
  return ok;
}

}  // namespace

TEST(BrevanixFuzz, MutatedExamplesEndCleanlyCalculatedOrRefused)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "roof calculation not built";
  const int seed = Setting("BREVANIX_FUZZ_SEED", 1), count = Setting("BREVANIX_FUZZ_COUNT", 16);
  const int limit = Setting("BREVANIX_FUZZ_LIMIT", kDefaultLimit);
  std::vector<std::string> examples = Examples();
  std::sort(examples.begin(), examples.end());
  ASSERT_FALSE(examples.empty());

  // the documents, made one after the other: the mutations follow from the seed alone
  Dice dice(static_cast<std::uint64_t>(seed));
  std::vector<Case> cases(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    Case& c = cases[static_cast<std::size_t>(i)];
    c.dir = std::make_unique<TempFolder>();
    const std::string& example = examples[static_cast<std::size_t>(i) % examples.size()];
    const std::string path = *c.dir / "pos.vkx";
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / example, path);
    c.what = example + ":";
    const int doc = TRELM_OpenDoc(path.c_str());
    ASSERT_NE(doc, 0) << example;
    for (std::size_t k = 0, n = 1 + dice.Below(3); k < n; ++k)
      c.what += " " + Mutate(doc, dice) + ";";
    // an entry of a newer version that every run must keep
    if (const int input = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input"))
      c.bKept = TRELM_SetString(TRELM_AddChildElement(input, "zukunft_lauf"), "notiz", "bleibt") != 0;
    ASSERT_TRUE(TRELM_SaveDoc(doc));
    TRELM_CloseDoc(doc);
    if (dice.Below(8) == 0) {
      // a file cut short, as a failed copy leaves it
      const auto size = fs::file_size(path);
      const auto keep = dice.Below(static_cast<std::size_t>(size));
      fs::resize_file(path, keep);
      c.what += " cut to " + std::to_string(keep) + " bytes;";
    }
    c.before = ReadFile(path);
  }

  // the runs, a few at a time
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  const unsigned nWorkers = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
  for (unsigned w = 0; w < nWorkers; ++w)
    workers.emplace_back([&] {
      for (std::size_t i = next++; i < cases.size(); i = next++)
        cases[i].run = Brevanix({"silentcalc", "pos.vkx"}, cases[i].dir->Path(), BuildProgram(), limit);
    });
  for (std::thread& t : workers)
    t.join();

  int statuses[4] = {};
  for (const Case& c : cases)
    if (c.run.status >= 0 && c.run.status <= 3)
      ++statuses[c.run.status];
  std::printf("seed %d, %d documents: %d calculated, %d with checks that fail, %d refused, %d not read\n", seed, count,
              statuses[0], statuses[3], statuses[1], statuses[2]);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult& r = c.run;
    const std::string folder = c.dir->Path();
    EXPECT_FALSE(r.timedOut) << "no end within " << limit << " s";
    EXPECT_EQ(r.signal, 0) << r.err;
    for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
      EXPECT_FALSE(Contains(r.err, report)) << r.err;
    EXPECT_TRUE(r.status >= 0 && r.status <= 3) << r.status << "\n" << r.out << r.err;
    const bool calculated = r.status == 0 || r.status == 3;
    if (calculated) {
      const std::string report = ReadFile(folder + "/pos.rtf");
      EXPECT_TRUE(WellFormedRtf(report));
      EXPECT_FALSE(HasNoNumber(report)) << "a number that is none in the report";
      EXPECT_TRUE(IsPositionDocument(folder + "/pos.vkx", c.bKept));
    } else if (r.status == 1) {
      EXPECT_TRUE(Contains(r.out, "nicht gerechnet")) << r.out << r.err;
      EXPECT_FALSE(fs::exists(folder + "/pos.rtf"));
      EXPECT_TRUE(IsPositionDocument(folder + "/pos.vkx", c.bKept));
    } else if (r.status == 2) {
      // not read or not saved: the document stays as it was
      EXPECT_FALSE(r.err.empty());
      EXPECT_EQ(ReadFile(folder + "/pos.vkx"), c.before);
    }
    // a calculation of a document asking for the frame model ("drovik" of "steu") writes it
    // beside the document as <name>.drovik.dvk: an output, not a file left behind
    bool frameModel = false;
    if (calculated)
      if (const int doc = TRELM_OpenDoc((folder + "/pos.vkx").c_str())) {
        frameModel = TRELM_GetIntByPath(doc, "input\\steu", "drovik", 0) != 0;
        TRELM_CloseDoc(doc);
      }
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(folder)) {
      const std::string name = e.path().filename().string();
      if (name[0] != '.' && name != "pos.vkx" && !(calculated && name == "pos.rtf") &&
          !(frameModel && name == "pos.drovik.dvk"))
        left.push_back(name);
    }
    EXPECT_TRUE(left.empty()) << "left behind: " << left.front();
  }
}

TEST(BrevanixFuzz, MutatedConnectionPositionsEndCleanlyCalculatedOrRefused)
{
  const std::string tool = std::string(OSTREL_BUILD_ROOT) + "/tools/tirsk_calc";
  if (!fs::exists(tool))
    GTEST_SKIP() << "tirsk_calc not built";
  const int seed = Setting("BREVANIX_FUZZ_SEED", 1), count = Setting("BREVANIX_FUZZ_COUNT", 16);
  const int limit = Setting("BREVANIX_FUZZ_LIMIT", kDefaultLimit);
  const std::vector<std::string> examples = ExampleFiles("tirsk");
  ASSERT_FALSE(examples.empty());

  // Its own dice: the roof documents of a seed stay what they were.
  Dice dice(static_cast<std::uint64_t>(seed) ^ 0x746972736bull);
  std::vector<Case> cases(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    Case& c = cases[static_cast<std::size_t>(i)];
    c.dir = std::make_unique<TempFolder>();
    const std::string& example = examples[static_cast<std::size_t>(i) % examples.size()];
    const std::string path = *c.dir / "pos.vkx";
    fs::copy_file(example, path);
    c.what = fs::path(example).filename().string() + ":";
    const int doc = TRELM_OpenDoc(path.c_str());
    ASSERT_NE(doc, 0) << example;
    for (std::size_t k = 0, n = 1 + dice.Below(3); k < n; ++k)
      c.what += " " + Mutate(doc, dice) + ";";
    if (dice.Below(4) == 0) {
      // a load-case count of a hand-edited document
      const int v = kCounts[dice.Below(std::size(kCounts))];
      TRELM_SetInt(TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input"), "Anzahl", v);
      c.what += " input/Anzahl = " + std::to_string(v) + ";";
    }
    if (const int input = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input"))
      c.bKept = TRELM_SetString(TRELM_AddChildElement(input, "zukunft_lauf"), "notiz", "bleibt") != 0;
    ASSERT_TRUE(TRELM_SaveDoc(doc));
    TRELM_CloseDoc(doc);
    if (dice.Below(8) == 0) {
      const auto size = fs::file_size(path);
      const auto keep = dice.Below(static_cast<std::size_t>(size));
      fs::resize_file(path, keep);
      c.what += " cut to " + std::to_string(keep) + " bytes;";
    }
    c.before = ReadFile(path);
  }
  RunAll(cases, [&](Case& c) { c.run = Brevanix({"--bericht", "pos.vkx"}, c.dir->Path(), tool, limit); });

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult& r = c.run;
    const std::string folder = c.dir->Path();
    ExpectEndedByItself(r, limit);
    EXPECT_TRUE(r.status >= 0 && r.status <= 3) << r.status << "\n" << r.out << r.err;
    // the summary and the messages: no number that is none, none of an absurd size
    EXPECT_FALSE(HasNoNumber(r.out)) << r.out;
    EXPECT_FALSE(HasHugeNumber(r.out)) << r.out;
    // 3: calculated with a check above 1.0, named, and its report written like a passed one
    const bool reported = r.status == 0 || r.status == 3;
    if (r.status == 3) {
      EXPECT_TRUE(Contains(r.out, "gerechnet, Nachweise nicht erfüllt, Bericht") && Contains(r.out, "Nicht erfüllt:"))
          << r.out;
    }
    if (reported) {
      if (r.status == 0) {
        EXPECT_TRUE(Contains(r.out, "gerechnet, Bericht")) << r.out;
      }
      const std::string report = ReadFile(folder + "/pos.rtf");
      EXPECT_TRUE(WellFormedRtf(report));
      EXPECT_FALSE(HasNoNumber(report)) << "a number that is none in the report";
      EXPECT_FALSE(HasHugeNumber(WithoutPictures(report))) << "a number of 1e12 or more in the report";
      EXPECT_TRUE(IsConnectionDocument(folder + "/pos.vkx", c.bKept));
    } else if (r.status == 1) {
      EXPECT_TRUE(Contains(r.out, "nicht gerechnet") || Contains(r.out, "kein Bericht geschrieben")) << r.out;
      EXPECT_TRUE(IsConnectionDocument(folder + "/pos.vkx", c.bKept));
    } else if (r.status == 2) {
      EXPECT_FALSE(r.err.empty());
      EXPECT_EQ(ReadFile(folder + "/pos.vkx"), c.before);
    }
    std::vector<std::string> expected{"pos.vkx"};
    if (reported || r.status == 1)
      expected.push_back("pos.rtf");
    const std::vector<std::string> left = LeftBehind(folder, expected);
    EXPECT_TRUE(left.empty()) << "left behind: " << left.front();
  }
}

namespace {

// Document scripts that try to hang the calculation or take its memory; "@f(3)" of the page
// calls f.
const char* const kScripts[] = {
    "Function f(x)\n  f = x * 2\nEnd Function\n",
    // a text doubled until it is too long, kept in an array
    "Function f(x)\n  Dim a(1000)\n  s = \"x\"\n  For i = 1 To 24\n    s = s & s\n  Next\n"
    "  For i = 0 To 1000\n    a(i) = s & i\n  Next\n  f = Len(a(0))\nEnd Function\n",
    // an array of a million texts
    "Function f(x)\n  ReDim a(1000000)\n  For i = 0 To 1000000\n    a(i) = Space(1000)\n  Next\n"
    "  f = 1\nEnd Function\n",
    // a loop just under the step budget of a call, for each of the page's many calls
    "Function f(x)\n  n = 0\n  For i = 1 To 3300000\n    n = n + 1\n  Next\n  f = n\nEnd Function\n",
    // endless
    "Function f(x)\n  Do\n  Loop\nEnd Function\n",
    // recursion without end
    "Function f(x)\n  f = f(x + 1)\nEnd Function\n",
    // the events of the calculation
    "Sub OnStartCalculation(a, b)\n  Do\n  Loop\nEnd Sub\nFunction f(x)\n  f = 1\nEnd Function\n",
};

// One hostile change of the page; its description.
std::string MutatePage(std::string& page, Dice& dice)
{
  const std::size_t sizes[] = {10, 1001, 10000};
  const std::size_t n = sizes[dice.Below(std::size(sizes))];
  switch (dice.Below(5)) {
  case 0: {
    std::string table = "{\\colortbl ;";
    for (std::size_t i = 0; i < n; ++i)
      table += "\\red" + std::to_string(i % 256) + "\\green" + std::to_string(i / 256 % 256) + "\\blue7;";
    const std::size_t at = page.find("{\\colortbl");
    const std::size_t end = at == std::string::npos ? at : page.find('}', at);
    if (end != std::string::npos)
      page.replace(at, end + 1 - at, table + "}");
    return "colour table of " + std::to_string(n) + " entries";
  }
  case 1: {
    std::string table = "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fnil\\fcharset2 Symbol;}";
    for (std::size_t i = 2; i < n; ++i)
      table += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 Schrift" + std::to_string(i) + ";}";
    const std::size_t at = page.find("{\\fonttbl");
    const std::size_t end = at == std::string::npos ? at : page.find("}}", at);
    if (end != std::string::npos)
      page.replace(at, end + 2 - at, table + "}");
    return "font table of " + std::to_string(n) + " entries";
  }
  case 2: {
    std::string formulas;
    for (std::size_t i = 0; i < n; ++i)
      formulas += "\\cf2 @f(" + std::to_string(i % 7) + ") = #\\cf1\\par\n";
    const std::size_t at = page.rfind('}');
    if (at != std::string::npos)
      page.insert(at, formulas);
    return std::to_string(n) + " formulas";
  }
  case 3: {
    const std::size_t at = page.rfind('}');
    if (at != std::string::npos)
      page.insert(at, std::string("\\cf2 ") + kTexts[dice.Below(std::size(kTexts))] + " = #\\cf1\\par\n");
    return "hostile text in a formula";
  }
  default: {
    const std::size_t keep = dice.Below(page.size());
    page.resize(keep);
    return "page cut to " + std::to_string(keep) + " bytes";
  }
  }
}

}  // namespace

TEST(BrevanixFuzz, HostileEditorPagesEndCleanlyCalculatedOrRefused)
{
  const std::string tool = std::string(OSTREL_BUILD_ROOT) + "/tools/pelagon_page";
  if (!fs::exists(tool))
    GTEST_SKIP() << "pelagon_page not built";
  const int seed = Setting("BREVANIX_FUZZ_SEED", 1), count = Setting("BREVANIX_FUZZ_COUNT", 16);
  const int limit = Setting("BREVANIX_FUZZ_LIMIT", kDefaultLimit);
  const std::string basePage =
      ReadFile(std::string(OSTREL_SOURCE_ROOT) + "/dialog/editor/testdata/formeln.rtf");
  ASSERT_FALSE(basePage.empty());

  struct PageCase
  {
    std::unique_ptr<TempFolder> dir;
    std::string what;
    RunResult set, calc;
  };
  Dice dice(static_cast<std::uint64_t>(seed) ^ 0x70656c61ull);
  std::vector<PageCase> cases(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    PageCase& c = cases[static_cast<std::size_t>(i)];
    c.dir = std::make_unique<TempFolder>();
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", *c.dir / "pos.vkx");
    std::string page = basePage;
    for (std::size_t k = 0, n = dice.Below(3); k < n; ++k)
      c.what += " " + MutatePage(page, dice) + ";";
    const std::size_t script = dice.Below(std::size(kScripts));
    c.what += " script " + std::to_string(script) + ";";
    c.dir->Write("seite.rtf", page);
    c.dir->Write("skript.bas", kScripts[script]);
  }
  RunAll(cases, [&](PageCase& c) {
    const std::string folder = c.dir->Path();
    c.set = Brevanix({"set", "pos.vkx", "seite.rtf", "skript.bas"}, folder, tool, limit);
    if (c.set.status == 0)
      c.calc = Brevanix({"calc", "pos.vkx", "druck.rtf"}, folder, tool, limit);
  });

  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string folder = c.dir->Path();
    ExpectEndedByItself(c.set, limit);
    EXPECT_EQ(c.set.status, 0) << c.set.err;
    if (c.set.status != 0)
      continue;
    const RunResult& r = c.calc;
    ExpectEndedByItself(r, limit);
    EXPECT_TRUE(r.status == 0 || r.status == 1) << r.status << "\n" << r.out << r.err;
    if (r.status == 0) {
      const std::string printout = ReadFile(folder + "/druck.rtf");
      EXPECT_TRUE(WellFormedRtf(printout));
      EXPECT_FALSE(HasNoNumber(printout)) << "a number that is none in the printout";
    } else if (r.status == 1) {
      EXPECT_TRUE(Contains(r.err, "nicht gerechnet")) << r.err;
    }
    EXPECT_TRUE(IsPositionDocument(folder + "/pos.vkx", false));
    const std::vector<std::string> left =
        LeftBehind(folder, {"pos.vkx", "seite.rtf", "skript.bas", "druck.rtf"});
    EXPECT_TRUE(left.empty()) << "left behind: " << left.front();
  }
}
