// The load pictures of the shipped connection examples: the picture of load case k shows the
// forces of "lasten_%ld" k - 1 (the glued rods: the k-th load) and none of the other case's; and
// in crowded pictures no two texts overlap. Their geometry pictures: the hanger's one unit, the
// glued rods' label on a rod.
#include "connection_drawing_test_support.h"

#include "PlavoxRender.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

// The numbers of every text drawn on the 2D control (absolute values).
std::vector<double> TextNumbers(const RecordedCalls& calls)
{
  static const std::regex number(R"([-+]?\d+\.\d+)");
  std::vector<double> out;
  for (const RecordedCall& c : calls)
    for (const std::string& t : c.texts)
      for (auto it = std::sregex_iterator(t.begin(), t.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(std::fabs(std::atof(it->str().c_str())));
  return out;
}

bool Has(const std::vector<double>& values, double v)
{
  for (double x : values)
    if (std::fabs(x - v) < 0.005)
      return true;
  return false;
}

// The non-zero forces of a load node (every double but the class keys).
std::vector<double> Forces(TRELM_HANDLE h)
{
  std::vector<double> out;
  for (const char* key : {"N", "Qy", "Qz", "Mx", "My", "Mz", "Nb", "Ab", "Aq", "Az", "N1", "N2", "N_Fi", "Q_Fi",
                          "N_Kb", "Q_Kb", "M_Kb", "N_A", "Q_A", "A_A", "N_Fu", "Q_Fu", "M_Fu"})
    if (TRELM_DoesAttributeExist(h, key) && std::fabs(TRELM_GetDouble(h, key)) >= 0.001)
      out.push_back(std::fabs(TRELM_GetDouble(h, key)));
  return out;
}

class LoadPictures : public SketchTest
{
};

TEST_F(LoadPictures, EachPictureShowsTheForcesOfItsOwnLoadCase)
{
  const struct
  {
    const char* file;
    long detail;        // as the report passes it to its load pictures
    const char* loads;  // the detail element holding the load cases ("" the input)
  } cases[] = {{"h1_aufhaengung", -2, ""},       {"h2_blattverbindung", 0, ""}, {"h3_duebelkreis", 0, ""},
               {"h4_laschenstoss", 0, ""},       {"h5_schlitzblech", 1, ""},    {"h6_versatz", 0, ""},
               {"h7_balkenauflager", 0, ""},     {"h9_querpressung", 0, ""},    {"h10_gewindestangen", 0, ""},
               {"h8_dachdetails", 1, "First_0"}, {"h8_dachdetails", -2, "Kehlb_0"},
               {"h8_dachdetails", 8, "Auskl_0"}, {"h8_dachdetails", 4, "Fuss_0"}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::string(c.file) + " detail " + std::to_string(c.detail));
    SketchDocument doc(std::string(TIRSK_EXAMPLES) + "/" + c.file + ".vkx");
    ASSERT_NE(doc.Input(), 0);
    const TRELM_HANDLE holder = *c.loads ? TRELM_FindFirstChild(doc.Input(), c.loads) : doc.Input();
    // the two load cases: "lasten_0" and "lasten_1", the glued rods' two "last" children
    TRELM_HANDLE load[2] = {TRELM_FindFirstChild(holder, "lasten_0"), TRELM_FindFirstChild(holder, "lasten_1")};
    if (!load[0])
    {
      const TRELM_HANDLE hLoads = TRELM_FindFirstChild(doc.Input(), "Lasten");
      load[0] = TRELM_FindFirstChild(hLoads, "last");
      load[1] = TRELM_FindNextChild(load[0], "last");
    }
    ASSERT_NE(load[0], 0);
    ASSERT_NE(load[1], 0);
    const TRELM_HANDLE result = doc.Result() ? doc.Result() : doc.Element("result");
    std::vector<double> shown[2];
    for (int k = 0; k < 2; ++k)
    {
      SketchControls controls;
      CConnectionDraw draw;
      controls.Attach(draw, true, false);
      draw.DrawConnection(doc.Input(), doc.Input(), result, k + 1, 0, 1, 0, c.detail, 0);
      shown[k] = TextNumbers(controls.Calls2D());
    }
    for (int k = 0; k < 2; ++k)
    {
      SCOPED_TRACE("Lastfall " + std::to_string(k + 1));
      const std::vector<double> own = Forces(load[k]), other = Forces(load[1 - k]);
      int nOwn = 0;
      for (double f : own)
        if (!Has(other, f))
        {
          EXPECT_TRUE(Has(shown[k], f)) << "its force " << f << " not shown";
          ++nOwn;
        }
      EXPECT_GT(nOwn, 0) << "the example's two load cases differ";
      for (double f : other)
      {
        if (!Has(own, f))
        {
          EXPECT_FALSE(Has(shown[k], f)) << "the other case's force " << f << " shown";
        }
      }
    }
  }
}

TEST_F(LoadPictures, CrowdedPicturesKeepTheirTextsApart)
{
  // the dowel circle and the foot-purlin detail with dimensions, loads and results, as the
  // report and the dialog draw them
  const struct
  {
    const char* file;
    long detail;
    int f1, f2, f3;
  } cases[] = {{"h3_duebelkreis", 0, 1, 0, 1}, {"h3_duebelkreis", 0, 0, 1, 0}, {"h8_dachdetails", 4, 1, 0, 1},
               {"h8_dachdetails", 4, 0, 1, 0}, {"h8_dachdetails", 1, 1, 0, 1}, {"h4_laschenstoss", 0, 1, 0, 1}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::string(c.file) + " detail " + std::to_string(c.detail) + " flags " + std::to_string(c.f1) +
                 std::to_string(c.f2) + std::to_string(c.f3));
    SketchDocument doc(std::string(TIRSK_EXAMPLES) + "/" + c.file + ".vkx");
    const TRELM_HANDLE result = doc.Result() ? doc.Result() : doc.Element("result");
    SketchControls controls;
    CConnectionDraw draw;
    controls.Attach(draw, true, false);
    draw.DrawConnection(doc.Input(), doc.Input(), result, 1, BYTE(c.f1), BYTE(c.f2), BYTE(c.f3), c.detail, 0);
    const PlavoxScene scene = PlavoxBuildScene2D(controls.Control2D().Model(), 1200, 900);
    int texts = 0;
    for (const PlavoxSceneItem& it : scene.items)
      texts += it.type == PlavoxSceneItem::kText ? 1 : 0;
    // (the foot's load picture: N and V; its moment of zero is not drawn)
    EXPECT_GE(texts, 2);
    for (const auto& [i, j] : PlavoxOverlappingTexts(scene))
      ADD_FAILURE() << "\"" << scene.items[i].text << "\" over \"" << scene.items[j].text << "\"";
  }
}

}  // namespace

namespace {

TEST_F(LoadPictures, TheHangersGeometryPictureHasOneUnitNamedInIt)
{
  // The shipped hanger: beam 12/24, hanger 12/12 and cross beam 12/20 cm, plates 100/15/200 and
  // 160/15/220 mm. Every length of its geometry picture reads in millimetres, as the plates
  // do: the members 12 cm = 120, 24 cm = 240, 20 cm = 200 (never "12.00" beside "220"), and the
  // unit is named once.
  SketchDocument doc(std::string(TIRSK_EXAMPLES) + "/h1_aufhaengung.vkx");
  const TRELM_HANDLE result = doc.Result() ? doc.Result() : doc.Element("result");
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, false);
  // as the report draws its geometry picture
  draw.DrawConnection(doc.Input(), doc.Input(), result, 1, 1, 0, 1, -2, 0);
  std::set<std::string> lengths;
  int named = 0;
  for (const PlavoxItem2D& it : controls.Control2D().Model().Items())
  {
    if (it.type == PlavoxItem2D::kText && it.text == "Maße in mm")
      ++named;
    if (it.type != PlavoxItem2D::kDimension)
      continue;
    const std::string label =
        PlavoxDimensionLabel(it.text, std::hypot(it.points[1].x - it.points[0].x, it.points[1].y - it.points[0].y));
    EXPECT_TRUE(std::regex_match(label, std::regex(R"(\d+)"))) << "\"" << label << "\" is no whole millimetre";
    lengths.insert(label);
  }
  EXPECT_EQ(named, 1);
  for (const char* mm : {"120", "240", "200", "220", "160"})
    EXPECT_EQ(lengths.count(mm), 1u) << mm;
}

TEST_F(LoadPictures, TheGluedRodsLabelPointsAtARod)
{
  // The shipped glued rods: member 16/24, four M 16 rods 8 apart about the section's middle, at
  // (-4, 16), (4, 16), (-4, 8), (4, 8) in the front view. The label "M 16" stands 3 over the top
  // face (at 27) and 2 right of the top row's first rod (at -2); its leader starts on that rod's
  // edge, radius 16 mm / 2 = 0.8, towards the text: (2, 11) / 11.180340, from (-4 + 0.143108,
  // 16 + 0.787096) = (-3.856892, 16.787096).
  SketchDocument doc(std::string(TIRSK_EXAMPLES) + "/h10_gewindestangen.vkx");
  const TRELM_HANDLE result = doc.Result() ? doc.Result() : doc.Element("result");
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, false);
  draw.DrawConnection(doc.Input(), doc.Input(), result, 1, 1, 0, 0, 0, 0);
  int labels = 0;
  for (const PlavoxItem2D& it : controls.Control2D().Model().Items())
  {
    if (it.type != PlavoxItem2D::kLeaderText || it.text != "M 16")
      continue;
    ++labels;
    ASSERT_EQ(it.points.size(), 2u);
    EXPECT_NEAR(it.points[0].x, -3.856892, 1e-5);
    EXPECT_NEAR(it.points[0].y, 16.787096, 1e-5);
    EXPECT_NEAR(it.points[1].x, -2, 1e-9);
    EXPECT_NEAR(it.points[1].y, 27, 1e-9);
  }
  EXPECT_EQ(labels, 1);
}

}  // namespace
