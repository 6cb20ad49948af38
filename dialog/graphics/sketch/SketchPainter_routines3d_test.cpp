#include "SketchPainter.h"

#include "sketch3d.h"
#include "sketch3d_test_support.h"
#include "toolbox_builders.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Sketch3DRoutines, TextUpPointLiesOffTheTextLine)
{
  struct Case
  {
    XYZ p2;
    const char* call;
  };
  // From p1 (1, 2, 3): along x only the up point is p1 + (0, 0.001, 0); otherwise, also for equal
  // points, p1 + (0.001, 0, 0). The last array is p2 - p1.
  const Case cases[] = {
      {MakePoint3D(4, 2, 3), "DrawAlignedText(18) [1,2,3] [4,2,3] [1,2.001,3] [3,0,0] \"l = 3.00\""},
      {MakePoint3D(1, 2, 3), "DrawAlignedText(18) [1,2,3] [1,2,3] [1.001,2,3] [0,0,0] \"l = 3.00\""},
      {MakePoint3D(1, 5, 3), "DrawAlignedText(18) [1,2,3] [1,5,3] [1.001,2,3] [0,3,0] \"l = 3.00\""},
      {MakePoint3D(4, 2, 4), "DrawAlignedText(18) [1,2,3] [4,2,4] [1.001,2,3] [3,0,1] \"l = 3.00\""},
  };
  for (const Case& k : cases)
  {
    CPlavox3D c;
    SketchPainter p;
    p.Style().colour = 0x00FF00;
    p.Style().kind = 3;
    p.DrawText3D(&c, MakePoint3D(1, 2, 3), k.p2, "l = 3.00");
    // In the dimension colour 0xC04040 with the style's font, which becomes the current colour.
    EXPECT_EQ(c.Model().Trace(),
              (std::vector<std::string>{"SetFont(16) 12599360 1 \"Arial\" 16 1", k.call}));
    EXPECT_EQ(p.Style().colour, 0xC04040u);
    EXPECT_EQ(p.Style().kind, 0);
  }
}

TEST(Sketch3DRoutines, BarsPassTheirProfilesFromStartToEnd)
{
  CPlavox3D c;
  DrawBar3D(&c, MakePoint3D(0, 0, 0), MakePoint3D(1, 0, 0), 5, -1);
  DrawBar3D(&c, MakePoint3D(0, 0, 0), MakePoint3D(1, 0, 0), 5, 7);
  EXPECT_EQ(c.Model().Trace(), (std::vector<std::string>{"DrawBar(6) [0,0,0] [1,0,0] 5 5 0",
                                                         "DrawBar(6) [0,0,0] [1,0,0] 5 7 0"}));

  // A round bar from (0, 1, 0) to (1, 0, 0) runs between those points, diameter 1 (0.2, radius
  // 0.1) at the start and diameter 2 (0.4, radius 0.2) at the end.
  struct Case
  {
    unsigned char full;
    const char* bar;
    std::size_t points;
  };
  const Case cases[] = {{TRUE, "DrawBar(6) [0,1,0] [1,0,0] 1 2 0", 8}, {FALSE, "DrawBar(6) [0,1,0] [1,0,0] -1 -2 0", 4}};
  for (const Case& k : cases)
  {
    CPlavox3D r;
    SketchPainter p;
    p.Style().fullProfile = k.full;
    p.DrawRoundBar3D(&r, MakePoint3D(0, 1, 0), MakePoint3D(1, 0, 0), -0.2f, 0.4f, 8);
    const std::vector<std::string> profiles = Calls(r, "DefineProfile(5)");
    ASSERT_EQ(profiles.size(), 2u);
    EXPECT_EQ(profiles[0].rfind("DefineProfile(5) " + std::to_string(k.points) + " [0.1,0,", 0), 0u);
    EXPECT_EQ(profiles[1].rfind("DefineProfile(5) " + std::to_string(k.points) + " [0.2,0,", 0), 0u);
    EXPECT_EQ(Calls(r, "DrawBar(6)"), std::vector<std::string>{k.bar});
    const PlavoxItem3D side = ItemsOf(r, PlavoxItem3D::kPolygon)[0];
    const auto dist = [](const PlavoxPoint3& q, double x, double y) { return std::hypot(q.x - x, q.y - y, q.z); };
    EXPECT_NEAR(dist(side.points[0], 0, 1), 0.1, 1e-6);
    EXPECT_NEAR(dist(side.points[2], 1, 0), 0.2, 1e-6);
  }
  CPlavox3D none;
  SketchPainter p;
  p.Style().fullProfile = FALSE;
  p.DrawRoundBar3D(&none, MakePoint3D(0, 0, 0), MakePoint3D(1, 0, 0), 0.2f, 0.2f, 1);
  EXPECT_TRUE(none.Model().Trace().empty());
}

TEST(Sketch3DRoutines, LineLoadOrdinatesAndHead)
{
  struct Case
  {
    std::vector<float> values;
    double referenceValue, headPercent;
    const char* call; // "" for nothing drawn
  };
  // Reference length 1: head 20 % of it = 0.2 by default, ordinates at least 1.5 h = 0.3.
  // Reference value 2: 4 → 2, -1 → -0.5 → 0.3, 0.5 → 0.25 → 0.3. Without a positive reference
  // value the value itself; head 50 % → 0.5 and ordinates at least 0.75.
  const Case cases[] = {
      {{4, -1, 0.5f}, 2, -1, "DrawLineLoad(15) 3 [0,0,0,1,0,0,2,0,0] [0,-1,0] 0.2 [2,0.3,0.3] \"q\""},
      {{4, -1, 0.5f}, 0, 50, "DrawLineLoad(15) 3 [0,0,0,1,0,0,2,0,0] [0,-1,0] 0.5 [4,0.75,0.75] \"q\""},
      {{0, 0, 0}, 2, -1, ""},
  };
  for (const Case& k : cases)
  {
    LoadStation3DVector stations;
    for (std::size_t i = 0; i < k.values.size(); ++i)
      stations.push_back(LoadStation3D{MakePoint3D(static_cast<double>(i), 0, 0), k.values[i]});
    CPlavox3D c;
    SketchPainter p;
    p.DrawLineLoad3D(&c, stations, k.referenceValue, 1.0, MakePoint3D(0, -1, 0), "q", k.headPercent);
    EXPECT_EQ(c.Model().Trace(), *k.call ? std::vector<std::string>{k.call} : std::vector<std::string>{});
  }
  CPlavox3D c;
  SketchPainter p;
  p.DrawLineLoad3D(&c, LoadStation3DVector{}, 1, 1, MakePoint3D(0, -1, 0), "q", -1);
  EXPECT_TRUE(c.Model().Trace().empty());
}

TEST(Sketch3DRoutines, AxesAndTexts)
{
  CPlavox3D c;
  DrawAxes3D(&c, MakePoint3D(1, 1, 1), 2, 3, 4, TRUE);
  SetTexts3D(&c, TRUE, "a", "b", "c");
  EXPECT_EQ(c.Model().Trace(), (std::vector<std::string>{
                                   "DrawPolyline(2) 2 [1,1,1,3,1,1]", "DrawPolyline(2) 2 [1,1,1,1,4,1]",
                                   "DrawPolyline(2) 2 [1,1,1,1,1,5]", "DrawText(17) [3,1,1] \"X\"",
                                   "DrawText(17) [1,4,1] \"Y\"", "DrawText(17) [1,1,5] \"Z\"",
                                   "SetTexts(38) 1 \"a\" \"b\" \"c\""}));
  CPlavox3D bare;
  DrawAxes3D(&bare, MakePoint3D(0, 0, 0), 1, 1, 1, FALSE);
  EXPECT_EQ(Calls(bare, "DrawText(17)").size(), 0u);
}

TEST(Sketch3DRoutines, BlockCornersFacesAndLabels)
{
  CPlavox3D c;
  SketchPainter p;
  // Angle 0, width 2, depth 1 about b (0, 3, 0), from y 0: R0 = (1, 0) in plan (x, z), T1 = (1, 0.5),
  // T2 = (-1, 0.5), T3 = (-1, -0.5), T4 = (1, -0.5), at y 3.
  p.DrawBlock3D(&c, MakePoint3D(5, 0, 5), MakePoint3D(0, 3, 0), 0.0, 2, 1, 0.1, 1, "b", 1, "h", 1, "t");
  const std::vector<PlavoxItem3D> faces = ItemsOf(c, PlavoxItem3D::kPolygon);
  ASSERT_EQ(faces.size(), 6u);
  const double top[4][3] = {{1, 3, 0.5}, {-1, 3, 0.5}, {-1, 3, -0.5}, {1, 3, -0.5}};
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_NEAR(faces[0].points[i].x, top[i][0], 1e-12);
    EXPECT_NEAR(faces[0].points[i].y, top[i][1], 1e-12);
    EXPECT_NEAR(faces[0].points[i].z, top[i][2], 1e-12);
  }
  const Bounds3 b = BoundsOf(faces);
  EXPECT_DOUBLE_EQ(b.low.y, 0.0);
  // Labels from P = T2 + 0.1 (0, 1) = (-1, 0.6) at y 3: along the width to (1, 0.6), down the
  // height to y 0, along the depth edge T2 T3 to P + 1 (0, -1) = (-1, -0.4).
  const std::vector<std::string> texts = Calls(c, "DrawAlignedText(18)");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].rfind("DrawAlignedText(18) [-1,3,0.6] [1,3,0.6] ", 0), 0u) << texts[0];
  EXPECT_EQ(texts[1].rfind("DrawAlignedText(18) [-1,3,0.6] [-1,0,0.6] ", 0), 0u) << texts[1];
  EXPECT_EQ(texts[2].rfind("DrawAlignedText(18) [-1,3,0.6] [-1,3,-0.4] ", 0), 0u) << texts[2];

  // Turned by a quarter (radians), the width runs along z: x ±0.5, z ±1; no flags, no labels.
  CPlavox3D turned;
  p.DrawBlock3D(&turned, MakePoint3D(0, 0, 0), MakePoint3D(0, 3, 0), std::acos(-1.0) / 2, 2, 1, 0.1, 0, "b", 0,
                "h", 0, "t");
  const Bounds3 t = BoundsOf(ItemsOf(turned, PlavoxItem3D::kPolygon));
  EXPECT_NEAR(t.low.x, -0.5, 1e-12);
  EXPECT_NEAR(t.high.x, 0.5, 1e-12);
  EXPECT_NEAR(t.low.z, -1.0, 1e-12);
  EXPECT_NEAR(t.high.z, 1.0, 1e-12);
  EXPECT_TRUE(Calls(turned, "DrawAlignedText(18)").empty());
}

TEST(Sketch3DRoutines, TriangulationThroughTheControl)
{
  CPlavox3D c;
  const XYZVector square = {MakePoint3D(0, 0, 0), MakePoint3D(1, 0, 0), MakePoint3D(1, 1, 0), MakePoint3D(0, 1, 0)};
  XYZVectorVector triangles = {XYZVector{MakePoint3D(9, 9, 9)}};
  EXPECT_EQ(TriangulatePolygon(&c, square, &triangles), 2);
  ASSERT_EQ(triangles.size(), 2u);
  double area = 0;
  for (const XYZVector& t : triangles)
  {
    ASSERT_EQ(t.size(), 3u);
    area += 0.5 * std::fabs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y));
    EXPECT_DOUBLE_EQ(t[0].tol, 0.0001);
  }
  EXPECT_NEAR(area, 1.0, 1e-6);
  // An empty polygon: 0 and the list as it was; two squares: four triangles in one list.
  XYZVectorVector kept = {XYZVector{MakePoint3D(9, 9, 9)}};
  EXPECT_EQ(TriangulatePolygon(&c, XYZVector{}, &kept), 0);
  EXPECT_EQ(kept.size(), 1u);
  EXPECT_EQ(TriangulatePolygons(&c, XYZVectorVector{square, XYZVector{}, square}, &kept), 4);
  EXPECT_EQ(kept.size(), 4u);
  EXPECT_EQ(TriangulatePolygon(nullptr, square, &kept), 0);
}
