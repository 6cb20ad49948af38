// The sill drawing: posts on a timber sill and a post on a steel post base, for own positions
// and the post program; places worked out from the default sizes by hand.
#include "connection_drawing_test_support.h"

#include "PlavoxRender.h"

#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using SillDrawing = SketchTest;

const std::string kSourceRoot = std::string(OSTREL_TESTDATA) + "/../../../..";

// The polygon as a rectangle between two corners, the order the sketch draws it.
testing::AssertionResult IsRect(const RecordedCall& c, double x1, double y1, double x2, double y2)
{
  return ExpectCall(c, kP2DrawPolygon, {4, x1, x2, x2, x1, y1, y1, y2, y2});
}

RecordedCalls Only(const RecordedCalls& calls, long id)
{
  RecordedCalls out;
  for (const RecordedCall& c : calls)
    if (c.id == id)
      out.push_back(c);
  return out;
}

bool HasDimension(const RecordedCalls& calls, long group)
{
  return Count(InGroup2D(calls, group), kP2DrawDimension) > 0;
}

struct Drawn
{
  RecordedCalls c2, c3;
};

Drawn Draw(const SketchDocument& doc, BYTE f1, BYTE f2, BYTE f3, bool b3D = false, TRELM_HANDLE hData = 0,
           const std::string& parts = kSourceRoot + "/data/cf/sfp")
{
  SketchControls controls;
  CConnectionDraw draw;
  draw.m_strPartFolder = parts.c_str();
  controls.Attach(draw, true, b3D);
  draw.DrawConnection(doc.Input(), hData ? hData : doc.Input(), doc.Result(), 1, f1, f2, f3, 0, 0);
  return {controls.Calls2D(), controls.Calls3D()};
}

TEST_F(SillDrawing, OneEdgePostWithDefaultSizes)
{
  // Post 16 x 20, sill 24 x 20, one edge post: L = by + 30 = 50 from x 0; section at
  // X2 = max(2 L, 50) = 100 with the post centred by o = (24 - 16) / 2 = 4 and a = 40 high.
  SketchDocument own("TIRSK", "H9");
  own.Int("input/anschluss", "Art", 1).Int("input/anschluss", "Eine", 1).Int("input/anschluss", "Typ", 0);
  const Drawn d = Draw(own, 1, 0, 0);
  const RecordedCalls polygons = Only(d.c2, kP2DrawPolygon);
  ASSERT_EQ(polygons.size(), 8u) << Dump(polygons);
  EXPECT_TRUE(IsRect(polygons[0], 0, 0, 50, 20));     // sill
  EXPECT_TRUE(IsRect(polygons[1], -10, 0, 60, -2));   // bedding band
  EXPECT_TRUE(IsRect(polygons[2], -10, -2, 60, -10)); // foundation
  EXPECT_TRUE(IsRect(polygons[3], 0, 20, 20, 80));    // post, drawn 60 high
  EXPECT_TRUE(IsRect(polygons[4], 90, 0, 134, -2));
  EXPECT_TRUE(IsRect(polygons[5], 90, -2, 134, -10));
  EXPECT_TRUE(IsRect(polygons[6], 100, 0, 124, 20));  // section: sill
  EXPECT_TRUE(IsRect(polygons[7], 104, 20, 120, 60)); // and post
  // Own positions get their own picture: the clear, the view option off.
  EXPECT_TRUE(ExpectCall(d.c2[0], kP2Clear, {}));
  EXPECT_TRUE(ExpectCall(d.c2[1], kP2SetViewOption, {0}));
  // Sizes not given: the symbols; the depth at the sill's end.
  const RecordedCalls dims = Only(d.c2, kP2DrawDimension);
  ASSERT_EQ(dims.size(), 5u) << Dump(dims);
  EXPECT_TRUE(ExpectCall(dims[0], kP2DrawDimension, {100, 0, 124, 0, 0, -20, 9, 4, 0, 0, 0}, {"b"}));
  EXPECT_TRUE(ExpectCall(dims[2], kP2DrawDimension, {50, 0, 50, 20, 20, 0, 9, 4, 0, 0, 0}, {"h"}));
  EXPECT_TRUE(ExpectCall(dims[4], kP2DrawDimension, {0, 60, 20, 60, 0, -20, 9, 4, 0, 0, 0}, {"h"}));
  // No tenon, no second post.
  EXPECT_FALSE(HasDimension(d.c2, 8));
  EXPECT_EQ(Count(d.c2, kP2DrawLine), 8);  // the two sill outlines
  EXPECT_EQ(d.c2.back().id, kP2SetViewWindow);
}

TEST_F(SillDrawing, ResultsFlagDropsTheSectionAndDrawsTheChart)
{
  SketchDocument own("TIRSK", "H9");
  own.Int("input/anschluss", "Art", 1).Int("input/anschluss", "Eine", 1);
  own.Double("result/LF_1", "v11", 0.45);
  const Drawn d = Draw(own, 1, 0, 1);
  EXPECT_EQ(Count(d.c2, kP2DrawPolygon), 4);
  EXPECT_FALSE(HasDimension(d.c2, 2));
  EXPECT_FALSE(HasDimension(d.c2, 4));
  EXPECT_TRUE(HasDimension(d.c2, 3));
  EXPECT_TRUE(HasDimension(d.c2, 5));
  // Chart at x = 2.5 L = 125, y 0, height a + hS = 60, one bar of 20: width W = 2 * 20 = 40.
  EXPECT_TRUE(ExpectCall(Nth(d.c2, kP2DrawLine, 4), kP2DrawLine, {125, 0, 165, 0}));
  std::vector<std::string> texts;
  for (const RecordedCall& c : Only(d.c2, kP2DrawText))
    texts.push_back(c.texts.at(0));
  EXPECT_EQ(texts, (std::vector<std::string>{"1", "0", "0.450", "Querpressung", "Auslastung"}));
}

TEST_F(SillDrawing, TwoMiddlePostsWithATenon)
{
  // Two middle posts 40 apart: L = a + 2 by + 60 = 140 from x -30; the second post at
  // x2 = a + by = 60; the distance dimension from by = 20 to 60 at hS + a = 60.
  SketchDocument own("TIRSK", "H9");
  own.Int("input/anschluss", "Art", 1).Int("input/anschluss", "Eine", 0).Int("input/anschluss", "Typ", 1);
  own.Double("input/anschluss", "Abstand", 40).Double("input/anschluss", "Zapfen", 8);
  const Drawn d = Draw(own, 1, 0, 0);
  const RecordedCalls polygons = Only(d.c2, kP2DrawPolygon);
  ASSERT_GE(polygons.size(), 5u);
  EXPECT_TRUE(IsRect(polygons[0], -30, 0, 110, 20));
  EXPECT_TRUE(IsRect(polygons[4], 60, 20, 80, 80));
  EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 8), kP2DrawDimension, 0), kP2DrawDimension,
                         {20, 60, 60, 60, 0, -20, 9, 4, 1, 0, 0}, {""}));
  // The tenon of the first post: (0, 20)-(0, 40/3) in 3 parts of 20/9, drawn 0 and 2; then 5 parts
  // across, 3 down the other side: 2 + 3 + 2 lines a post, two posts, and 3 + 2 + 2 in the section.
  EXPECT_TRUE(ExpectCall(Nth(d.c2, kP2DrawLine, 0), kP2DrawLine, {0, 20, 0, 20 - 20.0 / 9}));
  EXPECT_TRUE(ExpectCall(Nth(d.c2, kP2DrawLine, 1), kP2DrawLine, {0, 20 - 40.0 / 9, 0, 40.0 / 3}));
  EXPECT_EQ(Count(d.c2, kP2DrawLine), 7 + 7 + 4 + 4 + 7);
}

// Each post carries the support force A_z (the sill's cross pressure is checked under each post
// with it): with two posts 40 apart (by 20, the second at x2 = 60) the force stands on both post
// tops, y = hS + 60 = 80, at the posts' middles x = 10 and 70, pointing down, labelled "7.5"; in
// 3D from (10, bS/2 = 12, -a - 40 = -80) and (70, 12, -80) along +z. One post: one arrow.
TEST_F(SillDrawing, TheSupportForceActsOnEveryPost)
{
  for (const int eine : {0, 1})
  {
    SketchDocument own("TIRSK", "H9");
    own.Int("input/anschluss", "Art", 1).Int("input/anschluss", "Eine", eine).Int("input/anschluss", "Typ", 1);
    own.Double("input/anschluss", "Abstand", 40).Double("input/lasten_0", "Az", 7.5);
    const Drawn d = Draw(own, 0, 1, 0, true);
    const RecordedCalls a2 = InGroup2D(d.c2, 14);
    const RecordedCalls a3 = InGroup3D(d.c3, 14);
    ASSERT_EQ(Count(a2, kP2DrawArrow), eine ? 1 : 2) << eine;
    ASSERT_EQ(Count(a3, kP3DrawArrow), eine ? 1 : 2) << eine;
    EXPECT_TRUE(ExpectCall(Nth(a2, kP2DrawArrow, 0), kP2DrawArrow, {10, 80, 0, -5, 20}, {"7.5"}));
    EXPECT_TRUE(ExpectCall(Nth(a3, kP3DrawArrow, 0), kP3DrawArrow, {10, 12, -80, 0, 0, 1, 3, 30}, {"7.5"}));
    if (eine)
      continue;
    EXPECT_TRUE(ExpectCall(Nth(a2, kP2DrawArrow, 1), kP2DrawArrow, {70, 80, 0, -5, 20}, {"7.5"}));
    EXPECT_TRUE(ExpectCall(Nth(a3, kP3DrawArrow, 1), kP3DrawArrow, {70, 12, -80, 0, 0, 1, 3, 30}, {"7.5"}));
    // the second post's rectangle, whose top face the second arrow's head touches
    EXPECT_TRUE(IsRect(Only(d.c2, kP2DrawPolygon).at(4), 60, 20, 80, 80));
  }
}

// The own 3D pictures stand upright although the model's z points downwards: in the projected
// picture (device y runs down) the foundation lies below the timber, post and sill, and the
// post's top is the highest point.
TEST_F(SillDrawing, TheThreeDPicturesStandUpright)
{
  for (const int kind : {0, 1})
  {
    SCOPED_TRACE(kind == 0 ? "post base" : "post on a sill");
    SketchDocument own("TIRSK", "H9");
    own.Int("input/anschluss", "Art", kind);
    SketchControls controls;
    {
      CConnectionDraw draw;
      draw.m_strPartFolder = (kSourceRoot + "/data/cf/sfp").c_str();
      controls.Attach(draw, true, true);
      draw.DrawConnection(own.Input(), own.Input(), own.Result(), 1, 1, 0, 0, 0, 0);
    }
    EXPECT_EQ(controls.Control3D().Model().Camera().up, kPlavoxUpMinusZ);
    const PlavoxScene scene = PlavoxBuildScene3D(controls.Control3D().Model());
    // timber faces are red (shaded), the foundation's grey
    double timberY = 0, wallY = 0, top = 1e9;
    int nTimber = 0, nWall = 0;
    bool topIsTimber = false;
    for (const PlavoxSceneItem& it : scene.items)
    {
      if (!it.filled)
        continue;
      const int r = GetRValue(it.colour), g = GetGValue(it.colour), b = GetBValue(it.colour);
      const bool timber = r > 2 * g && r > b;
      const bool wall = r > 20 && r == g && g == b;
      for (const PlavoxPoint& p : it.points)
      {
        if (timber)
          timberY += p.y, ++nTimber;
        if (wall)
          wallY += p.y, ++nWall;
        if ((timber || wall) && p.y < top)
          top = p.y, topIsTimber = timber;
      }
    }
    ASSERT_GT(nTimber, 0);
    ASSERT_GT(nWall, 0);
    EXPECT_GT(wallY / nWall, timberY / nTimber);
    EXPECT_TRUE(topIsTimber);
  }
}

// The post on a sill in 3D with its dimensions: the bed under the sill shows a grey face, no face
// is drawn black, and the sill's two dimension texts "16.0" (its width and its depth at the end
// face) stand well apart.
TEST_F(SillDrawing, TheThreeDSillHasAGreyBedAndItsTextsApart)
{
  SketchDocument own("TIRSK", "H9");
  own.Int("input/anschluss", "Art", 1);
  // the shipped example's sizes: sill 16/16, post 14/14 cm
  own.Double("input/Schwelle", "b", 16.0).Double("input/Schwelle", "h", 16.0);
  own.Double("input/Stuetze1", "b", 14.0).Double("input/Stuetze1", "h", 14.0);
  SketchControls controls;
  {
    CConnectionDraw draw;
    controls.Attach(draw, true, true);
    draw.DrawConnection(own.Input(), own.Input(), own.Result(), 1, 1, 0, 0, 0, 0);
  }
  const PlavoxScene scene = PlavoxBuildScene3D(controls.Control3D().Model());
  std::vector<const PlavoxSceneItem*> sill;
  for (const PlavoxSceneItem& it : scene.items)
  {
    if (it.filled)
    {
      const int r = GetRValue(it.colour), g = GetGValue(it.colour), b = GetBValue(it.colour);
      EXPECT_GT(std::max({r, g, b}), 24) << "a black face";
    }
    if (it.type == PlavoxSceneItem::kText && it.text == "16.0")
      sill.push_back(&it);
  }
  ASSERT_EQ(sill.size(), 2u);
  const auto centre = [](const PlavoxSceneItem& t) {
    const double a = t.angle * 3.14159265358979323846 / 180.0;
    return PlavoxPoint{t.x + std::cos(a) * t.width / 2, t.y - std::sin(a) * t.width / 2};
  };
  const PlavoxPoint a = centre(*sill[0]), b = centre(*sill[1]);
  EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), 2.0 * sill[0]->height);
}

TEST_F(SillDrawing, PostBaseWithoutAType)
{
  // bx 16, by 20, no part: H = max(0 + 10, 2.5 * 20) = 50, gap w = 20, foundation
  // d = max(25, 0 - 20 + 20) = 25; the side view at 8 bx = 128.
  SketchDocument own("TIRSK", "H9");
  own.Int("input/anschluss", "Art", 0);
  const Drawn d = Draw(own, 0, 0, 1);
  const RecordedCalls polygons = Only(d.c2, kP2DrawPolygon);
  ASSERT_EQ(polygons.size(), 4u) << Dump(polygons);
  EXPECT_TRUE(IsRect(polygons[0], 0, 0, 16, 50));
  EXPECT_TRUE(IsRect(polygons[1], 128, 0, 148, 50));
  EXPECT_TRUE(IsRect(polygons[2], -25, -20, 41, -45));
  EXPECT_TRUE(IsRect(polygons[3], 103, -20, 173, -45));
  const RecordedCalls crosses = Only(d.c2, kP2DrawLine);
  ASSERT_GE(crosses.size(), 4u);
  EXPECT_TRUE(ExpectCall(Nth(d.c2, kP2SetStyle, 3), kP2SetStyle, {4210880, 1, 0, 0}));
  EXPECT_TRUE(ExpectCall(crosses[0], kP2DrawLine, {0, 0, 16, -20}));
  EXPECT_TRUE(ExpectCall(crosses[1], kP2DrawLine, {0, -20, 16, 0}));
  EXPECT_TRUE(ExpectCall(crosses[2], kP2DrawLine, {128, 0, 148, -20}));
  EXPECT_TRUE(ExpectCall(crosses[3], kP2DrawLine, {128, -20, 148, 0}));
  // The chart at (16 bx, -w - 30) = (256, -50), one bar of 20.
  EXPECT_TRUE(ExpectCall(crosses[4], kP2DrawLine, {256, -50, 296, -50}));
  EXPECT_EQ(Count(d.c2, kP2SetLocalSystem), 0);
}

TEST_F(SillDrawing, PostBaseOfTheCatalogue)
{
  // "BSA 80/120" has a clear width of 80 mm: w = 8 cm; the front part at bx / 2 = 8, the side
  // part at 8 bx + by / 2 = 138.
  SketchDocument own("TIRSK", "H9");
  own.Int("input/anschluss", "Art", 0);
  own.Text("input/Formteil", "Art", "Balkenschuhe").Text("input/Formteil", "Reihe", "BS au\xc3\x9f" "en");
  own.Text("input/Formteil", "Typ", "BSA 80/120");
  const std::string producer(300, 'P');
  own.Text("result/Formteil", "Herst", producer.c_str()).Text("result/Formteil", "Typ", "BSA 80/120");
  const Drawn d = Draw(own, 1, 0, 1, true);
  const RecordedCalls systems = Only(d.c2, kP2SetLocalSystem);
  ASSERT_EQ(systems.size(), 3u);
  EXPECT_TRUE(ExpectCall(systems[0], kP2SetLocalSystem, {8, 0, 1, 0, 0, 1}));
  EXPECT_TRUE(ExpectCall(systems[1], kP2SetLocalSystem, {138, 0, 1, 0, 0, 1}));
  EXPECT_TRUE(ExpectCall(systems[2], kP2SetLocalSystem, {0, 0, 1, 0, 0, 1}));
  const RecordedCalls polygons = Only(d.c2, kP2DrawPolygon);
  ASSERT_GE(polygons.size(), 3u);
  EXPECT_TRUE(IsRect(polygons[2], -25, -8, 41, polygons[2].numbers[8]));
  // The whole part text beside the gap at (bx / 2 + 5, w / 2).
  bool bText = false;
  for (const RecordedCall& c : Only(d.c2, kP2DrawText))
    if (c.texts.at(0) == producer + " BSA 80/120")
      bText = ExpectCall(c, kP2DrawText, {13, 4, 0, 5}, {producer + " BSA 80/120"});
  EXPECT_TRUE(bText);
  // 3D: the post as a box (-8, -10, 0)-(8, 10, -H).
  ASSERT_FALSE(Only(d.c3, kP3DrawBox).empty());
  EXPECT_EQ(Only(d.c3, kP3DrawBox)[0].numbers[0], -8);
}

TEST_F(SillDrawing, MissingPartFilesGoToTheMessageLog)
{
  SketchDocument own("TIRSK", "H9");
  own.Int("input/anschluss", "Art", 0);
  MessageBoxRecorder boxes;
  ClearMessageLog();
  const Drawn d = Draw(own, 0, 0, 0, false, 0, m_folder.Path());
  EXPECT_TRUE(boxes.Calls().empty());
  const std::vector<std::string> log = GetMessageLogLines();
  bool bLogged = false;
  for (const std::string& line : log)
    bLogged = bLogged || line.find("Stahlformteile") != std::string::npos;
  EXPECT_TRUE(bLogged);
  // Drawn as a post base without a type.
  EXPECT_TRUE(IsRect(Only(d.c2, kP2DrawPolygon)[2], -25, -20, 41, -45));
}

TEST_F(SillDrawing, PostProgramIntoThePreparedPicture)
{
  // The post program's base by catalogue indices; its loads in the caller data.
  SketchDocument post("PEMLOR", "H2");
  post.Int("input", "art", 0).Int("input", "SFArt", 0).Int("input", "SFReihe", 0).Int("input", "SFTyp", 0);
  post.Int("input", "F1", 1).Int("input", "H1", 1).Int("input", "M1", 0).Int("input", "M2", 0);
  post.Double("data/lasten_0", "Az", 12.5);
  const std::string parts = kSourceRoot + "/dialog/connection/calc/testdata/sfp";
  const Drawn d = Draw(post, 0, 1, 0, false, post.Element("data"), parts);
  EXPECT_TRUE(ExpectCall(d.c2[0], kP2SetObjectId, {1, 0}));
  EXPECT_EQ(Count(d.c2, kP2Clear), 0);
  EXPECT_EQ(Count(d.c2, kP2SetLocalSystem), 3);  // "SF 100" chosen by its indices
  EXPECT_EQ(Count(InGroup2D(d.c2, 203), kP2DrawArrow), 1);
  EXPECT_EQ(Count(InGroup2D(d.c2, 204), kP2DrawArrow), 1);
  EXPECT_EQ(Count(InGroup2D(d.c2, 205), kP2DrawArrow), 0);
  EXPECT_EQ(Count(d.c2, kP2DrawScaledArrow), 0);
  EXPECT_EQ(Nth(InGroup2D(d.c2, 203), kP2DrawArrow, 0).texts.at(0), "12.5");
  // An index outside the list: no type.
  post.Int("input", "SFTyp", 7);
  EXPECT_EQ(Count(Draw(post, 0, 1, 0, false, 0, parts).c2, kP2SetLocalSystem), 0);

  // Module H1: all forces, the moments unless the post is hinged ("gele" 1).
  SketchDocument h1("PEMLOR", "H1");
  h1.Int("input", "art", 0).Int("input", "gele", 1);
  const Drawn hinged = Draw(h1, 0, 1, 0, false, 0, parts);
  EXPECT_EQ(Count(hinged.c2, kP2DrawArrow), 3);
  EXPECT_EQ(Count(hinged.c2, kP2DrawScaledArrow), 0);
  h1.Int("input", "gele", 0);
  const Drawn fixed = Draw(h1, 0, 1, 0, false, 0, parts);
  EXPECT_EQ(Count(fixed.c2, kP2DrawArrow) + Count(fixed.c2, kP2DrawScaledArrow), 5);
}

}  // namespace
