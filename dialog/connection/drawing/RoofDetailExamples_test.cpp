// The roof details of the shipped examples, each calculated by the host stand-in in a private
// folder: every connection entry draws its own branch wherever the roof shows it.
#include "connection_drawing_test_support.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// One entry of a calculated roof's "tirsks" with a connection input.
struct Entry
{
  std::string example;
  TRELM_HANDLE input = 0, data = 0, result = 0, rootResult = 0;
};

class RoofDetailExamples : public SketchTest
{
protected:
  static void SetUpTestSuite()
  {
    s_folder = std::make_unique<TempFolder>();
    for (const auto& e : std::filesystem::directory_iterator(std::string(OSTREL_BUILD_ROOT) + "/examples"))
    {
      if (e.path().extension() != ".vkx")
        continue;
      const std::string name = e.path().filename().string();
      std::filesystem::copy_file(e.path(), *s_folder / name);
      const std::string command = "cd '" + s_folder->Path() + "' && OSTREL_REGISTRY='" + (*s_folder / "registry.xml") +
                                  "' '" + OSTREL_BUILD_ROOT + "/bin/brevanix' silentcalc '" + name +
                                  "' >/dev/null 2>&1";
      const int status = std::system(command.c_str());
      // 3: calculated with a design check not met; the results are still written.
      const int rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      if (rc == 0 || rc == 3)
        s_names.push_back(name);
      else
        s_failed.push_back(name + " (exit " + std::to_string(rc) + ")");
    }
  }
  static void TearDownTestSuite()
  {
    s_names.clear();
    s_failed.clear();
    s_folder.reset();
  }
  void SetUp() override
  {
    ASSERT_TRUE(s_failed.empty()) << s_failed.front();
    ASSERT_FALSE(s_names.empty());
    for (const std::string& name : s_names)
    {
      const TRELM_HANDLE doc = TRELM_OpenDoc((*s_folder / name).c_str());
      ASSERT_NE(doc, 0) << name;
      m_docs.push_back(doc);
      const TRELM_HANDLE root = TRELM_GetRootElement(doc);
      const TRELM_HANDLE result = TRELM_FindFirstChild(root, "result");
      const TRELM_HANDLE tirsks = TRELM_FindFirstChild(result, "tirsks");
      for (TRELM_HANDLE t = TRELM_FindFirstChild(tirsks, "tirsk"); t; t = TRELM_FindNextChild(t, "tirsk"))
      {
        Entry entry;
        entry.example = name;
        entry.input = TRELM_GetHandleByPath(doc, TRELM_GetString(t, "hInput"));
        // Support nodes and output points have no connection input.
        if (!entry.input || !TRELM_DoesAttributeExist(entry.input, "calc"))
          continue;
        entry.data = TRELM_GetHandleByPath(doc, TRELM_GetString(t, "hInputLoad"));
        entry.result = TRELM_GetHandleByPath(doc, TRELM_GetString(t, "hResult"));
        entry.rootResult = result;
        m_entries.push_back(entry);
      }
    }
  }
  void TearDown() override
  {
    for (TRELM_HANDLE doc : m_docs)
      TRELM_CloseDoc(doc);
  }

  struct Calls
  {
    std::size_t n2 = 0, n3 = 0;
  };
  static Calls Draw(TRELM_HANDLE input, TRELM_HANDLE data, TRELM_HANDLE result, BYTE f3, long code, bool with3D)
  {
    SketchControls controls;
    CConnectionDraw draw;
    controls.Attach(draw, true, with3D);
    draw.DrawConnection(input, data, result, 0, 1, 0, f3, code, 0);
    return {controls.Trace2D().size(), controls.Trace3D().size()};
  }

  static std::unique_ptr<TempFolder> s_folder;
  static std::vector<std::string> s_names, s_failed;
  std::vector<TRELM_HANDLE> m_docs;
  std::vector<Entry> m_entries;
};

std::unique_ptr<TempFolder> RoofDetailExamples::s_folder;
std::vector<std::string> RoofDetailExamples::s_names, RoofDetailExamples::s_failed;

// A code of no roof detail: the frame alone, the measure every branch must exceed.
constexpr long kNoBranch = 77;

TEST_F(RoofDetailExamples, EveryEntryDrawsItsBranchOnThePageInTheReportAndInItsDialog)
{
  struct Kind
  {
    long calc, reportCode, dialogCode;
  };
  // ridge, collar beam, notch, foot purlin; the report passes the collar beam as its own -2
  const Kind kinds[] = {{1, 1, 1}, {2, -2, 2}, {3, 8, 8}, {4, 4, 4}};
  std::set<long> found;
  for (const Entry& e : m_entries)
  {
    const long calc = TRELM_GetInt(e.input, "calc");
    const std::string where = e.example + " " + TRELM_GetString(e.input, "Name") + " calc " + std::to_string(calc);
    const Kind* kind = nullptr;
    for (const Kind& k : kinds)
      if (k.calc == calc)
        kind = &k;
    ASSERT_NE(kind, nullptr) << where;
    found.insert(calc);

    const Calls frame = Draw(e.input, e.data, e.result, 1, kNoBranch, true);
    // The result page: the stored detail with dimensions and results, both controls.
    const Calls page = Draw(e.input, e.data, e.result, 1, 99, true);
    EXPECT_GT(page.n2, frame.n2) << where << ": the page draws only the frame";
    EXPECT_GT(page.n3, frame.n3) << where << ": no 3D model on the page";
    // The report: the detail's code, 2D only.
    const Calls report = Draw(e.input, e.data, e.result, 1, kind->reportCode, false);
    EXPECT_GT(report.n2, frame.n2) << where << ": the report draws only the frame";
    // The single-point dialog: the detail as input and caller data, the roof's result, no results.
    const Calls dialogFrame = Draw(e.input, e.input, e.rootResult, 0, kNoBranch, false);
    const Calls dialog = Draw(e.input, e.input, e.rootResult, 0, kind->dialogCode, false);
    EXPECT_GT(dialog.n2, dialogFrame.n2) << where << ": the dialog draws only the frame";
  }
  EXPECT_EQ(found, (std::set<long>{1, 2, 3, 4})) << "kinds over all examples";
}

}  // namespace

namespace {

TEST_F(RoofDetailExamples, TheRafterRoofsRidgeShowsItsDesignedGroupAndUtilisations)
{
  const Entry* ridge = nullptr;
  for (const Entry& e : m_entries)
    if (e.example == "sparrendach.vkx" && TRELM_GetInt(e.input, "calc") == 1)
      ridge = &e;
  ASSERT_NE(ridge, nullptr);
  const TRELM_HANDLE vg =
      TRELM_FindFirstChild(TRELM_FindFirstChild(TRELM_FindFirstChild(ridge->result, "all"), "LF_0"), "VG_0");
  ASSERT_NE(vg, 0);

  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, true);
  draw.DrawConnection(ridge->input, ridge->data, ridge->result, 0, 1, 0, 1, 99, 0);
  std::vector<std::string> texts, leaders;
  int fasteners = 0;
  for (const RecordedCall& c : controls.Calls2D())
  {
    if (c.id == kP2DrawText)
      texts.push_back(c.texts[0]);
    if (c.id == kP2DrawLeaderText)
      leaders.push_back(c.texts[0]);
    // Each fastener of the plan is outlined once by a circle of its radius; the nails have no
    // washer (a circle of radius 0).
    if (c.id == kP2DrawArc && c.numbers[2] - c.numbers[0] > 0.0 && c.numbers[2] - c.numbers[0] < 1.0)
      ++fasteners;
  }

  // The rafter's chart: value and label of each bar before its title, the stored utilisations
  // of bending and shear as three decimals, rounded up as every utilisation is shown.
  const auto at = std::find(texts.begin(), texts.end(), "Sparren");
  ASSERT_NE(at, texts.end());
  ASSERT_GE(at - texts.begin(), 4);
  const auto up = [](double v) { return std::ceil(v * 1000.0 - 1e-6) / 1000.0; };
  char sigma[32], tau[32];
  std::snprintf(sigma, sizeof sigma, "%.3f", up(TRELM_GetDouble(vg, "rel_Sigma1")));
  std::snprintf(tau, sizeof tau, "%.3f", up(TRELM_GetDouble(vg, "rel_Schub1")));
  EXPECT_EQ(std::vector<std::string>(at - 4, at), (std::vector<std::string>{sigma, "Sigma", tau, "Tau"}));
  EXPECT_GT(TRELM_GetDouble(vg, "rel_Schub1"), 0.0);

  // The designed group on both rafters' plates: columns times rows, twice.
  const long columns = TRELM_GetInt(vg, "AnzF"), rows = TRELM_GetInt(vg, "AnzS");
  EXPECT_GT(columns * rows, 1);
  EXPECT_EQ(fasteners, 2 * columns * rows);

  // Both fields labelled with the group's size: the designed nail of 3.1 mm ("db"), 80 mm long in
  // the nail list.
  EXPECT_EQ(TRELM_GetDouble(vg, "db"), 3.1);
  EXPECT_EQ(leaders, (std::vector<std::string>{"3.1x80", "3.1x80"}));
}

// A text as the report writes it: the characters above ASCII as their Latin-1 escapes.
std::string RtfText(const std::string& utf8)
{
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i)
  {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80)
    {
      out += static_cast<char>(c);
      continue;
    }
    unsigned code = 0;
    if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size())
      code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3Fu);
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\'%02x", code);
    out += escape;
  }
  return out;
}

TEST_F(RoofDetailExamples, EveryDetailsReportChapterHoldsItsPicture)
{
  for (const std::string& name : s_names)
  {
    std::ifstream file(*s_folder / (name.substr(0, name.size() - 4) + ".rtf"), std::ios::binary);
    ASSERT_TRUE(file) << name << ": no report";
    const std::string rtf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Each detail's chapter opens with a heading of the outline's first level holding its name;
    // the chapters follow in the order of the roof's connection entries.
    std::vector<std::pair<std::string, std::size_t>> chapters;
    for (const Entry& e : m_entries)
    {
      if (e.example != name)
        continue;
      const std::string title = RtfText(TRELM_GetString(e.input, "extName"));
      ASSERT_FALSE(title.empty()) << name;
      const std::size_t from = chapters.empty() ? 0 : chapters.back().second + 1;
      std::size_t at = rtf.find(" " + title + "\\par", from);
      while (at != std::string::npos && rtf.rfind("\\outlinelevel0", at) < rtf.rfind("\\par", at))
        at = rtf.find(" " + title + "\\par", at + 1);
      ASSERT_NE(at, std::string::npos) << name << ": no chapter " << title;
      chapters.push_back({title, at});
    }
    // A detail's picture stands in its chapter, before the next detail's.
    for (std::size_t i = 0; i < chapters.size(); ++i)
    {
      const std::size_t end = i + 1 < chapters.size() ? chapters[i + 1].second : rtf.size();
      const std::size_t picture = rtf.find("{\\pict", chapters[i].second);
      EXPECT_LT(picture, end) << name << ": no picture in " << chapters[i].first;
    }
  }
}

}  // namespace
