// The roof details of the shipped examples, each calculated by the host stand-in in a private
// folder: every connection entry draws its own branch wherever the roof shows it; the report
// pictures of the roofs and of the connection examples read their dimension chains in order.
#include "connection_drawing_test_support.h"

#include "ConnectionExports.h"
#include "ConnectionPicture.h"
#include "ConnectionReportStep.h"
#include "PlavoxRender.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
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
  ASSERT_GE(at - texts.begin(), 6);
  const auto up = [](double v) { return std::ceil(v * 1000.0 - 1e-6) / 1000.0; };
  char sigma[32], tau[32], split[32];
  std::snprintf(sigma, sizeof sigma, "%.3f", up(TRELM_GetDouble(vg, "rel_Sigma1")));
  std::snprintf(tau, sizeof tau, "%.3f", up(TRELM_GetDouble(vg, "rel_Schub1")));
  // and the rafter's splitting, which the report checks beside them
  std::snprintf(split, sizeof split, "%.3f", up(TRELM_GetDouble(TRELM_FindFirstChild(vg, "Spalt_Mitte"), "rel_Spalt")));
  EXPECT_EQ(std::vector<std::string>(at - 6, at),
            (std::vector<std::string>{sigma, "Sigma", tau, "Tau", split, "Spalt."}));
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

namespace {

// The report pictures of the shipped examples as the reports' graph draws them: every roof
// detail's report (its geometry and load pictures) and every connection example's report,
// recorded through the report's drawer.
class ReportPictures : public RoofDetailExamples
{
protected:
  struct Picture
  {
    std::string where;
    PlavoxScene scene;
    double widthCm; // as the report prints it
    std::vector<PlavoxItem2D> items; // as drawn, in drawing units
  };
  static void Record(CPlavox2D& graph, const SConnectionPicture& picture)
  {
    s_drawer(graph, picture);
    s_pictures->push_back({s_where + " picture " + std::to_string(s_pictures->size() + 1),
                           PlavoxBuildScene2D(graph.Model()), graph.Model().PrintedWidth(), graph.Model().Items()});
  }
  std::vector<Picture> Pictures()
  {
    std::vector<Picture> pictures;
    s_pictures = &pictures;
    s_drawer = GetConnectionDrawer();
    SetConnectionDrawer(&Record);
    for (const Entry& e : m_entries)
    {
      s_where = e.example + " " + TRELM_GetString(e.input, "extName");
      WriteConnectionReport(e.input, e.data, e.result, 1, 0);
    }
    for (const auto& file : std::filesystem::directory_iterator(std::string(OSTREL_BUILD_ROOT) + "/examples/tirsk"))
    {
      if (file.path().extension() != ".vkx")
        continue;
      const std::filesystem::path copy = *s_folder / file.path().filename();
      std::filesystem::copy_file(file.path(), copy, std::filesystem::copy_options::overwrite_existing);
      const TRELM_HANDLE doc = TRELM_OpenDoc(copy.c_str());
      const TRELM_HANDLE root = TRELM_GetRootElement(doc);
      const TRELM_HANDLE input = TRELM_FindFirstChild(root, "input");
      TRELM_DeleteAllElements(root, "result");
      s_where = file.path().stem().string();
      CalculatePosition2(input, input, TRELM_AddChildElement(root, "result"), 0, 1);
      TRELM_CloseDoc(doc);
    }
    SetConnectionDrawer(s_drawer);
    s_pictures = nullptr;
    return pictures;
  }
  static ConnectionDrawer s_drawer;
  static std::vector<Picture>* s_pictures;
  static std::string s_where;
};
ConnectionDrawer ReportPictures::s_drawer = nullptr;
std::vector<ReportPictures::Picture>* ReportPictures::s_pictures = nullptr;
std::string ReportPictures::s_where;

double Dot(const PlavoxPoint& a, const PlavoxPoint& b) { return a.x * b.x + a.y * b.y; }

// Two dimension lines on one straight line (a pixel's tolerance) that meet or overlap, their
// texts on one side: one chain.
bool SameChain(const PlavoxSceneItem& p, const PlavoxSceneItem& q)
{
  const PlavoxPoint a = p.span[0], b = p.span[1];
  const double l = std::hypot(b.x - a.x, b.y - a.y);
  if (l <= 0)
    return false;
  const PlavoxPoint u{(b.x - a.x) / l, (b.y - a.y) / l}, n{-u.y, u.x};
  const auto off = [&](const PlavoxPoint& r) { return Dot({r.x - a.x, r.y - a.y}, n); };
  if (std::fabs(off(q.span[0])) > 1.0 || std::fabs(off(q.span[1])) > 1.0)
    return false;
  const auto at = [&](const PlavoxPoint& r) { return Dot({r.x - a.x, r.y - a.y}, u); };
  const double q1 = std::min(at(q.span[0]), at(q.span[1])), q2 = std::max(at(q.span[0]), at(q.span[1]));
  // the side of the line each text stands on, by its centred place
  return q1 <= l + 1.0 && q2 >= -1.0 && off(p.span[2]) * off(q.span[2]) > 0;
}

// The across-offset of r from the line of the dimension p, positive on the side of p's text.
double AcrossOffset(const PlavoxSceneItem& p, const PlavoxPoint& r)
{
  const PlavoxPoint a = p.span[0], b = p.span[1];
  const double l = std::hypot(b.x - a.x, b.y - a.y);
  const PlavoxPoint n{-(b.y - a.y) / l, (b.x - a.x) / l};
  const double side = Dot({p.span[2].x - a.x, p.span[2].y - a.y}, n) >= 0 ? 1.0 : -1.0;
  return side * Dot({r.x - a.x, r.y - a.y}, n);
}

// The text of the dimension p stands in the row of the dimension q of another chain: q's line
// runs parallel to p's, between p's line and p's text, alongside the text.
bool InAnotherRow(const PlavoxSceneItem& p, const PlavoxSceneItem& q)
{
  const PlavoxPoint a = p.span[0], b = p.span[1], c = q.span[0], d = q.span[1];
  const double l = std::hypot(b.x - a.x, b.y - a.y), m = std::hypot(d.x - c.x, d.y - c.y);
  if (l <= 0 || m <= 0)
    return false;
  const PlavoxPoint u{(b.x - a.x) / l, (b.y - a.y) / l};
  if (std::fabs(u.x * (d.y - c.y) - u.y * (d.x - c.x)) / m > 0.02)
    return false;
  const std::vector<PlavoxPoint> box = PlavoxTextBox(p);
  const PlavoxPoint centre{(box[0].x + box[2].x) / 2, (box[0].y + box[2].y) / 2};
  const double line = AcrossOffset(p, c), text = AcrossOffset(p, centre);
  if (line <= 1.0 || line >= text)
    return false;
  double lo = 1e300, hi = -1e300;
  for (const PlavoxPoint& r : box)
    lo = std::min(lo, Dot(r, u)), hi = std::max(hi, Dot(r, u));
  const double q1 = std::min(Dot(c, u), Dot(d, u)), q2 = std::max(Dot(c, u), Dot(d, u));
  return lo < q2 && hi > q1;
}

TEST_F(ReportPictures, TheTextsOfADimensionChainReadInTheOrderOfItsSpans)
{
  // A text that leaves its span (too wide for it) stays on its own side of the chain: the
  // straps and member of a ridge joint, 6 | 8 | 6, read "6.00 8.00 6.00" from left to right,
  // never "6.00 6.00 8.00". And it stays in its own chain's row: no text of an inner chain
  // stands across the line of a parallel outer one (the roof foot's a1 | a2 under l = 50 would
  // read "50.00 30.00" as one row).
  const std::vector<Picture> pictures = Pictures();
  ASSERT_GT(pictures.size(), 30u);
  int chains = 0, overflowing = 0, rows = 0, placed = 0;
  for (const Picture& picture : pictures)
  {
    std::vector<const PlavoxSceneItem*> dims;
    for (const PlavoxSceneItem& it : picture.scene.items)
      if (it.type == PlavoxSceneItem::kText && it.span.size() == 3)
        dims.push_back(&it);
    std::vector<bool> done(dims.size(), false);
    std::vector<int> chainOf(dims.size(), -1);
    for (std::size_t i = 0; i < dims.size(); ++i)
    {
      if (done[i])
        continue;
      std::vector<const PlavoxSceneItem*> chain{dims[i]};
      done[i] = true;
      chainOf[i] = static_cast<int>(i);
      for (std::size_t k = 0; k < chain.size(); ++k)
        for (std::size_t j = 0; j < dims.size(); ++j)
          if (!done[j] && SameChain(*chain[k], *dims[j]))
            chain.push_back(dims[j]), done[j] = true, chainOf[j] = static_cast<int>(i);
      if (chain.size() < 2)
        continue;
      ++chains;
      // along the chain as its texts read (left to right, or upwards)
      const PlavoxSceneItem& t0 = *chain[0];
      const double r = t0.angle * 3.14159265358979323846 / 180.0;
      const PlavoxPoint u{std::cos(r), -std::sin(r)};
      const auto spanAt = [&](const PlavoxSceneItem* t) { return (Dot(t->span[0], u) + Dot(t->span[1], u)) / 2; };
      const auto textAt = [&](const PlavoxSceneItem* t) {
        const std::vector<PlavoxPoint> box = PlavoxTextBox(*t);
        return Dot({(box[0].x + box[2].x) / 2, (box[0].y + box[2].y) / 2}, u);
      };
      std::sort(chain.begin(), chain.end(), [&](auto* x, auto* y) { return spanAt(x) < spanAt(y); });
      std::string spans, texts;
      std::vector<const PlavoxSceneItem*> read = chain;
      std::sort(read.begin(), read.end(), [&](auto* x, auto* y) { return textAt(x) < textAt(y); });
      for (std::size_t k = 0; k < chain.size(); ++k)
      {
        spans += chain[k]->text + " ";
        texts += read[k]->text + " ";
        const double length = std::hypot(chain[k]->span[1].x - chain[k]->span[0].x, chain[k]->span[1].y - chain[k]->span[0].y);
        overflowing += chain[k]->width > length;
      }
      EXPECT_TRUE(std::equal(chain.begin(), chain.end(), read.begin()))
          << picture.where << ": the spans " << spans << "read " << texts;
    }
    // Each text over its own span, or beyond its own chain's end in the chain's row (starting
    // within a text height and a half of the end, half a height across of where a centred text
    // stands); one beyond an end never stands in the gap before another chain on the same line,
    // nor in the column of another parallel chain's text.
    // (so far the pictures of the collar beams and of the splice and slotted plates)
    const bool placing = picture.where.find(" Kehlbalken ") != std::string::npos ||
                         picture.where.rfind("h4_", 0) == 0 || picture.where.rfind("h5_", 0) == 0;
    for (std::size_t i = 0; placing && i < dims.size(); ++i)
    {
      const PlavoxSceneItem& t = *dims[i];
      const PlavoxPoint a = t.span[0], b = t.span[1];
      const double l = std::hypot(b.x - a.x, b.y - a.y), h = t.height;
      if (l <= 0 || t.text.empty())
        continue;
      const PlavoxPoint u{(b.x - a.x) / l, (b.y - a.y) / l};
      const auto along = [&](const PlavoxPoint& r) { return Dot({r.x - a.x, r.y - a.y}, u); };
      const auto extent = [&](const PlavoxSceneItem& q, double& lo, double& hi) {
        lo = 1e300, hi = -1e300;
        for (const PlavoxPoint& r : PlavoxTextBox(q))
          lo = std::min(lo, along(r)), hi = std::max(hi, along(r));
      };
      const std::vector<PlavoxPoint> box = PlavoxTextBox(t);
      const PlavoxPoint centre{(box[0].x + box[2].x) / 2, (box[0].y + box[2].y) / 2};
      PlavoxSceneItem centred = t;
      centred.x = t.span[2].x, centred.y = t.span[2].y;
      const std::vector<PlavoxPoint> own = PlavoxTextBox(centred);
      const double row = AcrossOffset(t, {(own[0].x + own[2].x) / 2, (own[0].y + own[2].y) / 2});
      double c1 = 0, c2 = l;
      for (std::size_t j = 0; j < dims.size(); ++j)
        if (chainOf[j] == chainOf[i])
          for (const PlavoxPoint& r : {dims[j]->span[0], dims[j]->span[1]})
            c1 = std::min(c1, along(r)), c2 = std::max(c2, along(r));
      double lo = 0, hi = 0;
      extent(t, lo, hi);
      const double s = along(centre);
      const bool over = s >= -0.5 && s <= l + 0.5 && AcrossOffset(t, centre) > 0;
      const bool inRow = std::fabs(AcrossOffset(t, centre) - row) <= 0.6 * h;
      const bool after = lo >= c2 - 1.0 && lo <= c2 + 1.5 * h, before = hi <= c1 + 1.0 && hi >= c1 - 1.5 * h;
      ++placed;
      if (!over && !(inRow && (after || before)))
      {
        ADD_FAILURE() << picture.where << ": \"" << t.text << "\" stands neither over its span nor beyond its chain's end";
        continue;
      }
      if (over)
        continue;
      for (std::size_t j = 0; j < dims.size(); ++j)
      {
        const PlavoxSceneItem& q = *dims[j];
        if (chainOf[j] == chainOf[i] || q.text.empty())
          continue;
        const PlavoxPoint c = q.span[0], d = q.span[1];
        const double m = std::hypot(d.x - c.x, d.y - c.y);
        if (m <= 0 || std::fabs(u.x * (d.y - c.y) - u.y * (d.x - c.x)) / m > 0.02)
          continue;
        const double q1 = std::min(along(c), along(d)), q2 = std::max(along(c), along(d));
        if (std::fabs(AcrossOffset(t, c)) <= 1.0 && AcrossOffset(t, q.span[2]) * AcrossOffset(t, t.span[2]) > 0)
        {
          // a chain on the same line: the text may not stand in the gap before it
          if ((after && q1 >= c2 - 1.0 && q1 <= hi + 2 * h) || (before && q2 <= c1 + 1.0 && q2 >= lo - 2 * h))
            ADD_FAILURE() << picture.where << ": \"" << t.text << "\" stands in the gap before the chain of \"" << q.text << "\"";
          continue;
        }
        // a text of a chain beside this one (within three text heights across) that has left
        // its own span as well
        const std::vector<PlavoxPoint> qbox = PlavoxTextBox(q);
        const PlavoxPoint qc{(qbox[0].x + qbox[2].x) / 2, (qbox[0].y + qbox[2].y) / 2};
        const double qs = Dot({qc.x - c.x, qc.y - c.y}, PlavoxPoint{(d.x - c.x) / m, (d.y - c.y) / m});
        const bool qOver = qs >= -0.5 && qs <= m + 0.5;
        double qlo = 0, qhi = 0;
        extent(q, qlo, qhi);
        if (!qOver && std::fabs(AcrossOffset(t, qc) - AcrossOffset(t, centre)) <= 3 * h && lo < qhi && hi > qlo)
          ADD_FAILURE() << picture.where << ": \"" << t.text << "\" beyond its chain's end stands in the column of \"" << q.text << "\"";
      }
    }
    for (std::size_t i = 0; i < dims.size(); ++i)
      for (std::size_t j = 0; j < dims.size(); ++j)
        if (chainOf[j] != chainOf[i] && InAnotherRow(*dims[i], *dims[j]))
        {
          ADD_FAILURE() << picture.where << ": \"" << dims[i]->text << "\" stands in the row of the chain of \""
                        << dims[j]->text << "\"";
          break;
        }
    for (std::size_t i = 0; i < dims.size(); ++i)
      for (std::size_t j = 0; j < dims.size(); ++j)
        if (chainOf[j] != chainOf[i])
        {
          // a dimension of one chain beside a parallel one of another
          const PlavoxPoint a = dims[i]->span[0], b = dims[i]->span[1], c = dims[j]->span[0], d = dims[j]->span[1];
          const double l = std::hypot(b.x - a.x, b.y - a.y), m = std::hypot(d.x - c.x, d.y - c.y);
          if (l > 0 && m > 0 && std::fabs((b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x)) / (l * m) < 0.02 &&
              AcrossOffset(*dims[i], c) > 1.0)
            ++rows;
        }
  }
  // chains in the pictures, some with texts wider than their spans, chains beside chains
  EXPECT_GT(chains, 20);
  EXPECT_GT(overflowing, 5);
  EXPECT_GT(rows, 20);
  EXPECT_GT(placed, 50);
}

TEST_F(ReportPictures, TheRidgesChainsBelowTheDrawingReadEachUnderItsOwnLine)
{
  // The roofs' ridge pictures (the plates' two edges in two chains below the drawing in the
  // collar-beam roofs): each dimension text reads under its own line, nearer to it than to the
  // line of any other chain over whose extent it stands, so that two chains never read as one
  // stack of texts.
  const std::vector<Picture> pictures = Pictures();
  int pairs = 0;
  for (const Picture& picture : pictures)
  {
    if (picture.where.find(" Firstpunkt ") == std::string::npos)
      continue;
    std::vector<const PlavoxSceneItem*> dims;
    for (const PlavoxSceneItem& it : picture.scene.items)
      if (it.type == PlavoxSceneItem::kText && it.span.size() == 3 && !it.text.empty())
        dims.push_back(&it);
    for (const PlavoxSceneItem* t : dims)
    {
      const PlavoxPoint a = t->span[0], b = t->span[1];
      const double l = std::hypot(b.x - a.x, b.y - a.y);
      if (l <= 0)
        continue;
      const PlavoxPoint u{(b.x - a.x) / l, (b.y - a.y) / l}, n{-u.y, u.x};
      const std::vector<PlavoxPoint> box = PlavoxTextBox(*t);
      const PlavoxPoint c{(box[0].x + box[2].x) / 2, (box[0].y + box[2].y) / 2};
      const double own = std::fabs(Dot({c.x - a.x, c.y - a.y}, n));
      for (const PlavoxSceneItem* q : dims)
      {
        const PlavoxPoint p = q->span[0], r = q->span[1];
        // another line parallel to this one, not on it, with the text within its extent
        if (std::fabs(Dot({r.x - p.x, r.y - p.y}, n)) > 1.0 || std::fabs(Dot({p.x - a.x, p.y - a.y}, n)) <= 1.0)
          continue;
        const double at = Dot({c.x - p.x, c.y - p.y}, u), to = Dot({r.x - p.x, r.y - p.y}, u);
        if (at < std::min(0.0, to) || at > std::max(0.0, to))
          continue;
        ++pairs;
        const double other = std::fabs(Dot({c.x - p.x, c.y - p.y}, n));
        EXPECT_LT(own, other) << picture.where << ": \"" << t->text << "\" stands " << own
                              << " from its own line, " << other << " from the line of \"" << q->text << "\"";
      }
    }
  }
  // the two plate edges of both collar-beam roofs, each text over the other's extent
  EXPECT_GE(pairs, 4);
}

TEST_F(ReportPictures, EveryTextPrintsAtAReadableSize)
{
  // Each picture at the width the report prints it (7 to 15 cm of a page): a value at the
  // report's body size (10 pt) or a little below, never under 6 pt, whatever the size of the
  // drawing: the load figures' 2.5 to 4 pt values and 20 pt dimensions are gone. The size as
  // printed: the text's height in pixels times the printed width over the picture's width,
  // 1 cm = 72 / 2.54 pt (a 16 px text of a 640 px picture printed 15 cm wide: 16 · 425.2 / 640
  // = 10.6 pt).
  const std::vector<Picture> pictures = Pictures();
  ASSERT_GT(pictures.size(), 30u);
  int texts = 0;
  for (const Picture& picture : pictures)
  {
    ASSERT_GT(picture.widthCm, 0.0) << picture.where;
    for (const PlavoxSceneItem& it : picture.scene.items)
    {
      if (it.type != PlavoxSceneItem::kText || it.text.empty())
        continue;
      ++texts;
      const double points = it.height * picture.widthCm / 2.54 * 72.0 / picture.scene.width;
      EXPECT_GE(points, 6.0) << picture.where << ": \"" << it.text << "\"";
      EXPECT_LE(points, 10.5) << picture.where << ": \"" << it.text << "\"";
    }
  }
  EXPECT_GT(texts, 500);
}

TEST_F(ReportPictures, NoTextLiesOverAMembersFaceInTheConnectionPictures)
{
  // Every connection example's pictures (h1 to h10: the hanger, lap joint, dowel circle, splice
  // plates, slotted plate, step joint, beam supports, roof details, posts on sills, glued rods)
  // and every roof-detail picture of the shipped roofs (foot, ridge, collar beam, ...): every
  // text, a dimension's as a load's, stands beside the members, none over a member's face or on
  // a line.
  const std::vector<Picture> pictures = Pictures();
  int checked = 0;
  for (const Picture& picture : pictures)
  {
    ++checked;
    for (std::size_t i : PlavoxTextsOnLines(picture.scene, true))
      ADD_FAILURE() << picture.where << ": \"" << picture.scene.items[i].text << "\" over a member or a line";
  }
  EXPECT_GT(checked, 40);
}

// The connection examples whose load pictures draw their arrows at the members.
const char* const kArrowPictures[] = {"h1_", "h2_", "h3_", "h4_", "h5_", "h6_", "h7_", "h9_", "h10_"};

// The distance of p from the segment a–b.
double SegmentDistance(const PlavoxPoint& p, const PlavoxPoint& a, const PlavoxPoint& b)
{
  const PlavoxPoint d{b.x - a.x, b.y - a.y};
  const double l2 = Dot(d, d);
  const double k = l2 > 0 ? std::clamp(Dot({p.x - a.x, p.y - a.y}, d) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - a.x - k * d.x, p.y - a.y - k * d.y);
}

TEST_F(ReportPictures, EveryForceArrowOfTheLoadPicturesActsOnItsMember)
{
  // The load pictures of the hanger (h1), the lap joint (h2), the dowel circle (h3), the splice
  // plates (h4), the slotted-in plate (h5), the step joint (h6), the beam support (h7), the post
  // on a sill (h9) and the glued-in rods (h10), and the arrows of the roof details' collar beam
  // (rafter N, V; beam N, V), purlin notch (N, V, the anchor's Av, Ah), foot (N, V) and ridge
  // (each rafter's N, V), in the
  // roofs and in h8: each force arrow, labelled or with its label beside the shaft, touches a
  // member, its head or its tail on a member's outline (a tenth of a drawing unit), none floats
  // beside, above or beyond it.
  const std::set<long> roofDetailArrows{28, 29, 101, 102, 40, 41, 43, 44, 60, 61, 77, 78, 80, 81};
  const std::vector<Picture> pictures = Pictures();
  int arrows = 0, roofArrows = 0;
  for (const Picture& picture : pictures)
  {
    const bool loads = std::any_of(std::begin(kArrowPictures), std::end(kArrowPictures), [&](const char* prefix) {
      return picture.where.rfind(prefix, 0) == 0;
    });
    const bool roof = picture.where.rfind("h8_", 0) == 0 || picture.where.find(".vkx ") != std::string::npos;
    if (!loads && !roof)
      continue;
    std::vector<std::vector<PlavoxPoint>> outlines;
    for (const PlavoxItem2D& it : picture.items)
      if ((it.type == PlavoxItem2D::kPolygon || it.type == PlavoxItem2D::kRectangle) && it.points.size() >= 3)
        outlines.push_back(it.points);
    for (const PlavoxItem2D& it : picture.items)
    {
      if (it.type != PlavoxItem2D::kArrow || it.numbers.size() < 3)
        continue;
      if (!loads && roofDetailArrows.count(it.objectId) == 0)
        continue;
      ++arrows;
      roofArrows += !loads;
      const PlavoxPoint head = it.points.at(0);
      const double l = std::hypot(it.numbers[0], it.numbers[1]);
      ASSERT_GT(l, 0.0) << picture.where;
      const PlavoxPoint tail{head.x - it.numbers[0] / l * it.numbers[2], head.y - it.numbers[1] / l * it.numbers[2]};
      double nearest = 1e300;
      for (const std::vector<PlavoxPoint>& o : outlines)
        for (std::size_t i = 0; i < o.size(); ++i)
          for (const PlavoxPoint& end : {head, tail})
            nearest = std::min(nearest, SegmentDistance(end, o[i], o[(i + 1) % o.size()]));
      EXPECT_LT(nearest, 0.1) << picture.where << ": the arrow \"" << it.text << "\" at (" << head.x << ", "
                              << head.y << ") lies " << nearest << " from the nearest member";
    }
  }
  // in two load cases each: h1 the hanger's two forces in both views and the beam's two shear
  // forces (6), h2 N and V at both ends (4), h3 N and V (2), h6 the beam's N and V and the strut's
  // N (3), h7 and h9 the support force (1 each); h10 N and Vz, and Vy in the second (2 + 3); h4 N
  // at both beam ends in two load cases, V (in the first only) at both (6); h5 N and V at both
  // ends in two load cases (8); h8 and the roofs: the collar's, the notch's and the foot's
  EXPECT_GE(arrows - roofArrows, 2 * (6 + 4 + 2 + 3 + 1 + 1) + 5 + 6 + 8);
  EXPECT_GE(roofArrows, 16);
}

}  // namespace

namespace {

// The utilisation charts of a recorded picture, as the chart draws its texts: "1" and "0" of its
// scale, value and label of each bar, then its title.
struct ChartBar
{
  std::string title, label, value;
};
std::vector<ChartBar> ChartBars(const std::vector<PlavoxItem2D>& items)
{
  std::vector<std::string> texts;
  for (const PlavoxItem2D& it : items)
    if (it.type == PlavoxItem2D::kText)
      texts.push_back(it.text);
  const std::regex value(R"(\d+\.\d{3}|--)");
  std::vector<ChartBar> bars;
  for (std::size_t i = 0; i + 1 < texts.size(); ++i)
  {
    if (texts[i] != "1" || texts[i + 1] != "0")
      continue;
    std::size_t k = i + 2;
    std::vector<ChartBar> chart;
    for (; k + 1 < texts.size() && std::regex_match(texts[k], value); k += 2)
      chart.push_back({"", texts[k + 1], texts[k]});
    for (ChartBar& b : chart)
      b.title = k < texts.size() ? texts[k] : "";
    bars.insert(bars.end(), chart.begin(), chart.end());
    i = k;
  }
  return bars;
}

// How often a utilisation reads in the report text with its verdict: "= 0.128 ≤ 1.00" (or
// "> 1.00"), or as a table's utilisation cell of its own ("0.791", beside "≤ 1.00" or in a
// column of utilisations, or a splitting check's "0.961" with its "≤ 1.00" in the next cell).
std::size_t UtilisationLines(const std::string& rtf, const std::string& value)
{
  const std::string v = std::regex_replace(value, std::regex(R"(\.)"), R"(\.)");
  const std::regex line("(= |\\\\qc |\\\\cf6 |\\\\fs20 )" + v + R"(( \{\\f2 \\'a3\} 1\.00| \\cf6 > 1\.00|\\cell))");
  const std::regex cell(R"(\\ql )" + v + R"(\\cell\s*\\pard\\plain\\intbl\\ql\\f0\\fs20 \\ql \{\\f2 \\'a3\} 1\.00)");
  const auto count = [&](const std::regex& r) {
    return static_cast<std::size_t>(std::distance(std::sregex_iterator(rtf.begin(), rtf.end(), r), std::sregex_iterator()));
  };
  return count(line) + count(cell);
}

TEST_F(ReportPictures, EveryChartBarOfTheRoofDetailsHasItsLineWithAVerdictInTheReport)
{
  // Every bar of a roof detail's chart (ridge, collar beam, foot, middle purlin) stands for a
  // check whose line with its verdict the detail's chapter of the report holds: a bar of 0.000
  // for a check the text does not make (the anchorage only to be secured constructively) reads
  // as passed and is an error. The anchorage's bars must read in its own block (the anchor's
  // table and the cross tension it causes), not in another check's line of the same value.
  const std::vector<Picture> pictures = Pictures();
  std::map<std::string, std::string> chapters;
  for (const std::string& name : s_names)
  {
    std::ifstream file(*s_folder / (name.substr(0, name.size() - 4) + ".rtf"), std::ios::binary);
    ASSERT_TRUE(file) << name << ": no report";
    const std::string rtf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::pair<std::string, std::size_t>> at;
    for (const Entry& e : m_entries)
    {
      if (e.example != name)
        continue;
      const std::size_t from = at.empty() ? 0 : at.back().second + 1;
      const std::size_t p = rtf.find(" " + RtfText(TRELM_GetString(e.input, "extName")) + "\\par", from);
      ASSERT_NE(p, std::string::npos) << name << " " << TRELM_GetString(e.input, "extName");
      at.push_back({name + " " + TRELM_GetString(e.input, "extName") + " picture", p});
    }
    for (std::size_t i = 0; i < at.size(); ++i)
      chapters[at[i].first] = rtf.substr(at[i].second, (i + 1 < at.size() ? at[i + 1].second : rtf.size()) - at[i].second);
  }
  int bars = 0;
  for (const Picture& picture : pictures)
  {
    const auto chapter = std::find_if(chapters.begin(), chapters.end(), [&](const auto& c) {
      return picture.where.rfind(c.first, 0) == 0;
    });
    if (chapter == chapters.end())
      continue;
    const std::string& text = chapter->second;
    // the anchorage's own blocks with the cross tension they cause: from each of their headings to
    // the next rafter's checks
    std::string anchorage;
    for (std::size_t p = text.find("Nachweis der Verankerung"); p != std::string::npos;
         p = text.find("Nachweis der Verankerung", p + 1))
      anchorage += text.substr(p, std::min(text.find("Nachweis der Ausklinkung", p), text.find("Nachweis des einge", p)) - p);
    std::map<std::pair<bool, std::string>, std::size_t> needed;
    for (const ChartBar& b : ChartBars(picture.items))
    {
      ++bars;
      const bool anchor = b.title == "Verank.";
      const std::size_t n = ++needed[{anchor, b.value}];
      EXPECT_GE(UtilisationLines(anchor ? anchorage : text, b.value), n)
          << picture.where << ": the bar \"" << b.label << " " << b.value << "\" of \"" << b.title
          << "\" has no line with its verdict in the report";
    }
  }
  // the ridge, collar-beam, foot and middle-purlin charts of the seven roofs
  EXPECT_GT(bars, 100);
}

TEST_F(ReportPictures, EveryRoofDetailsChartHoldsTheUtilisationItsSummaryNames)
{
  // The roof's summary names each detail's largest utilisation, rounded up to two decimals
  // ("Kehlbalken 1 links: 0.97", "--" for one not computed). The charts of that detail's report
  // pictures hold the check it comes from: their largest bar, rounded up the same way, reads
  // that value, so that a reader of the picture alone does not understate the detail's use.
  const std::vector<Picture> pictures = Pictures();
  std::map<std::string, std::string> stated;
  for (const Entry& e : m_entries)
  {
    const std::string summary = TRELM_GetString(e.rootResult, "message");
    const std::string name = TRELM_GetString(e.input, "extName");
    const std::size_t at = summary.find("\n" + name + ": ", summary.find("Anschlussdetails:\n"));
    ASSERT_NE(at, std::string::npos) << e.example << ": the summary names no " << name;
    const std::size_t from = at + name.size() + 3;
    stated[e.example + " " + name + " picture "] = summary.substr(from, summary.find('\n', from) - from);
  }
  // a bar's three decimals rounded up to the summary's two; a bar not computed as "--"
  const auto shown = [](const std::string& value) {
    if (value == "--")
      return value;
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", std::ceil(std::stod(value) * 100.0 - 1e-6) / 100.0);
    return std::string(text);
  };
  std::map<std::string, std::string> largest;
  for (const Picture& picture : pictures)
    for (const auto& [where, value] : stated)
    {
      if (picture.where.rfind(where, 0) != 0)
        continue;
      for (const ChartBar& b : ChartBars(picture.items))
      {
        std::string& l = largest[where];
        const std::string v = shown(b.value);
        if (l.empty() || l != "--" && (v == "--" || std::stod(v) > std::stod(l)))
          l = v;
      }
    }
  for (const auto& [where, value] : stated)
    EXPECT_EQ(largest[where], value) << where.substr(0, where.size() - 9) << ": the summary gives " << value
                                     << ", the chart's largest bar " << largest[where];
  // the details of the seven roofs: ridges, collar beams, feet and middle purlins
  EXPECT_GE(stated.size(), 18u);
}

}  // namespace

namespace {

TEST_F(ReportPictures, EveryReportPictureNamesItsUnitsOnce)
{
  // Every report picture of the connection examples (h1 to h10) and of the roofs' details: one
  // with dimensions names the unit of its lengths once ("Maße in cm", the hanger's geometry
  // "Maße in mm"), one with labelled forces names theirs once ("Kräfte in kN", or every label
  // with its "kN" as the glued rods' loads read), so that no picture in cm stands unnamed beside
  // one in mm.
  const std::vector<Picture> pictures = Pictures();
  int dimensioned = 0, loaded = 0;
  for (const Picture& picture : pictures)
  {
    bool dimensions = false, forces = false, labelsInKn = true;
    int lengthsNamed = 0, forcesNamed = 0;
    for (const PlavoxItem2D& it : picture.items)
    {
      dimensions = dimensions || it.type == PlavoxItem2D::kDimension;
      if ((it.type == PlavoxItem2D::kArrow || it.type == PlavoxItem2D::kScaledArrow) && !it.text.empty())
      {
        forces = true;
        labelsInKn = labelsInKn && it.text.find(" kN") != std::string::npos;
      }
      if (it.type == PlavoxItem2D::kText)
      {
        lengthsNamed += it.text.rfind("Maße in ", 0) == 0;
        forcesNamed += it.text.find("Kräfte in kN") != std::string::npos;
      }
    }
    if (dimensions)
    {
      ++dimensioned;
      EXPECT_EQ(lengthsNamed, 1) << picture.where << ": the unit of its lengths named " << lengthsNamed << " times";
    }
    if (forces)
    {
      ++loaded;
      EXPECT_EQ(forcesNamed + (labelsInKn ? 1 : 0), 1) << picture.where << ": the unit of its forces named "
                                                       << forcesNamed << " times";
    }
    if (!forces)
      EXPECT_EQ(forcesNamed, 0) << picture.where;
  }
  // h1 to h10: a geometry picture each (h1 and h8 more), two load cases' pictures each; the
  // roofs' twenty detail pictures
  EXPECT_GE(dimensioned, 30);
  EXPECT_GE(loaded, 20);
}

}  // namespace
