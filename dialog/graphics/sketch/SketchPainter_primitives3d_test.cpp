#include "SketchPainter.h"

#include "CSBGeometry.h"
#include "sketch3d.h"
#include "sketch3d_test_support.h"
#include "toolbox_builders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace
{
// The first number of a DefineProfile call's point list: the x of its first point.
double FirstProfileX(const std::string& call) { return std::strtod(call.c_str() + call.find('[') + 1, nullptr); }
} // namespace

TEST(Sketch3DPrimitives, RodsAndGeometryLinesByDiameter)
{
  struct Case
  {
    double diameter;
    std::size_t rodBars, lineBars, lineLines;
  };
  // 0 draws nothing; a negative diameter: a rod of its magnitude, a thin line for the geometry line.
  const Case cases[] = {{0.0, 0, 0, 0}, {-0.1, 1, 0, 1}, {0.1, 1, 1, 0}};
  for (const Case& k : cases)
  {
    CPlavox3D rod, line;
    SketchPainter p;
    p.DrawRod3DDefault(&rod, MakePoint3D(0, 0, 0), MakePoint3D(0, 2, 0), k.diameter);
    p.DrawGeometryLine3D(&line, CSBGerade(CSBVektor(1, 1, 1), CSBVektor(0, 2, 0)), k.diameter);
    EXPECT_EQ(Calls(rod, "DrawBar(6)").size(), k.rodBars) << k.diameter;
    EXPECT_EQ(Calls(line, "DrawBar(6)").size(), k.lineBars) << k.diameter;
    EXPECT_EQ(Calls(line, "DrawPolyline(2)").size(), k.lineLines) << k.diameter;
    if (k.rodBars)
    {
      EXPECT_EQ(Calls(rod, "DefineProfile(5)")[0].rfind("DefineProfile(5) 28 [0.05,0,", 0), 0u);
      EXPECT_EQ(Calls(rod, "DrawBar(6)")[0], "DrawBar(6) [0,0,0] [0,2,0] 1 1 0");
    }
    if (k.lineBars)
    {
      EXPECT_EQ(Calls(line, "DrawBar(6)")[0], "DrawBar(6) [1,1,1] [1,3,1] 1 1 0");
    }
    if (k.lineLines)
    {
      EXPECT_EQ(Calls(line, "DrawPolyline(2)")[0], "DrawPolyline(2) 2 [1,1,1,1,3,1]");
    }
  }
}

TEST(Sketch3DPrimitives, PlaneAsOutlineOrFace)
{
  const CSBEbene plane(CSBVektor(0, 0, 0), CSBVektor(1, 0, 0), CSBVektor(0, 2, 0));
  struct Case
  {
    BOOL outline, four;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {TRUE, FALSE,
       {"DrawPolyline(2) 2 [0,0,0,1,0,0]", "DrawPolyline(2) 2 [1,0,0,0,2,0]", "DrawPolyline(2) 2 [0,2,0,0,0,0]"}},
      {TRUE, TRUE,
       {"DrawPolyline(2) 2 [0,0,0,1,0,0]", "DrawPolyline(2) 2 [1,0,0,1,2,0]", "DrawPolyline(2) 2 [1,2,0,0,2,0]",
        "DrawPolyline(2) 2 [0,2,0,0,0,0]"}},
      {FALSE, FALSE, {"DrawPolygonPtr(3) 3 [0,0,0,1,0,0,0,2,0] 1"}},
      {FALSE, TRUE, {"DrawPolygonPtr(3) 4 [0,0,0,1,0,0,1,2,0,0,2,0] 1"}},
  };
  for (const Case& k : cases)
  {
    CPlavox3D c;
    SketchPainter p;
    p.DrawPlane3D(&c, plane, k.outline, k.four);
    EXPECT_EQ(c.Model().Trace(), k.calls);
  }
}

TEST(Sketch3DPrimitives, HatchStripsAndTheClosingOne)
{
  struct Case
  {
    int count;
    std::size_t bars;
  };
  // Counts below 2 become 5: five strips and the closing one.
  const Case cases[] = {{0, 6}, {1, 6}, {5, 6}, {3, 4}};
  for (const Case& k : cases)
  {
    CPlavox3D c;
    SketchPainter p;
    p.Style().colour = 0x0000FF;
    p.DrawHatch3D(&c, MakePoint3D(0, 0, 0), MakePoint3D(2, 2, 1), 2, k.count);
    EXPECT_EQ(Calls(c, "DrawBar(6)").size(), k.bars) << k.count;
    EXPECT_EQ(c.Model().Trace()[0], "SetFont(16) 0 1 \"Arial\" 16 1");
    EXPECT_EQ(c.Model().Trace().back(), "SetFont(16) 255 1 \"Arial\" 16 1"); // the style restored
    EXPECT_EQ(p.Style().colour, 0x0000FFu);
  }
  // Count 3, side 2: step 1; the first strip rises from (0, -1) to (2, 0), the closing one runs
  // down x = 2 from y 2 to 0; all between z 0 and 1.
  CPlavox3D c;
  SketchPainter p;
  p.DrawHatch3D(&c, MakePoint3D(0, 0, 0), MakePoint3D(2, 2, 1), 2, 3);
  const std::vector<PlavoxItem3D> faces = ItemsOf(c, PlavoxItem3D::kPolygon);
  ASSERT_EQ(faces.size(), 8u); // two faces per two-point strip
  const Bounds3 first = BoundsOf({faces[0], faces[1]});
  EXPECT_NEAR(first.low.x, 0, 1e-6);
  EXPECT_NEAR(first.low.y, -1, 1e-6);
  EXPECT_NEAR(first.high.x, 2, 1e-6);
  EXPECT_NEAR(first.high.y, 0, 1e-6);
  EXPECT_NEAR(first.low.z, 0, 1e-6);
  EXPECT_NEAR(first.high.z, 1, 1e-6);
  const Bounds3 closing = BoundsOf({faces[6], faces[7]});
  EXPECT_NEAR(closing.low.x, 2, 1e-6);
  EXPECT_NEAR(closing.high.x, 2, 1e-6);
  EXPECT_NEAR(closing.low.y, 0, 1e-6);
  EXPECT_NEAR(closing.high.y, 2, 1e-6);
}

TEST(Sketch3DPrimitives, TaperedRoundBarHalvesTowardsTheStart)
{
  // From p1 (0, 0, 0) to p2 (2, 0, 0), d1 0.1, d2 0.4 (given negative), Δ 0.3. Pieces end at
  // q = 50, 25, 12.5, 6.25, 3.125, 1.5625 % (x = 1, 0.5 … 0.03125), each from Q (diameter m) to
  // the previous end (diameter c). m: 0.4, then 0.1 + 0.3·√(q/100) for q = 50 … 3.125:
  // 0.312132, 0.25, 0.206066, 0.175, 0.153033; the radii are half.
  CPlavox3D c;
  SketchPainter p;
  p.DrawTaperedRoundBar3D(&c, MakePoint3D(0, 0, 0), MakePoint3D(2, 0, 0), -0.1f, -0.4f, 8, 10);
  const std::vector<std::string> bars = Calls(c, "DrawBar(6)");
  const std::vector<std::string> expected = {
      "DrawBar(6) [1,0,0] [2,0,0] 2 1 0",          "DrawBar(6) [0.5,0,0] [1,0,0] 4 3 0",
      "DrawBar(6) [0.25,0,0] [0.5,0,0] 6 5 0",     "DrawBar(6) [0.125,0,0] [0.25,0,0] 8 7 0",
      "DrawBar(6) [0.0625,0,0] [0.125,0,0] 10 9 0", "DrawBar(6) [0.03125,0,0] [0.0625,0,0] 12 11 0"};
  EXPECT_EQ(bars, expected);
  const std::vector<std::string> profiles = Calls(c, "DefineProfile(5)");
  ASSERT_EQ(profiles.size(), 12u);
  const double radii[12] = {0.05,     0.2,    0.2,      0.156066, 0.156066, 0.125,
                            0.125,    0.103033, 0.103033, 0.0875,   0.0875,   0.0765165};
  for (int i = 0; i < 12; ++i)
  {
    EXPECT_EQ(profiles[i].rfind("DefineProfile(5) 8 ", 0), 0u);
    EXPECT_NEAR(FirstProfileX(profiles[i]), radii[i], 1e-6) << i;
  }

  struct Case
  {
    unsigned char full;
    int points, segments;
    std::vector<std::string> bars;
  };
  // Segments 0: nothing; 1: only the piece from the middle to p2; without the full-profile flag
  // the ids are negated; a profile of no point draws nothing.
  const Case cases[] = {{TRUE, 8, 0, {}},
                        {TRUE, 8, 1, {"DrawBar(6) [1,0,0] [2,0,0] 2 1 0"}},
                        {FALSE, 8, 1, {"DrawBar(6) [1,0,0] [2,0,0] -2 -1 0"}},
                        {FALSE, 1, 3, {}}};
  for (const Case& k : cases)
  {
    CPlavox3D d;
    SketchPainter q;
    q.Style().fullProfile = k.full;
    q.DrawTaperedRoundBar3D(&d, MakePoint3D(0, 0, 0), MakePoint3D(2, 0, 0), 0.1f, 0.4f, k.points, k.segments);
    EXPECT_EQ(Calls(d, "DrawBar(6)"), k.bars) << k.segments;
  }
}

TEST(Sketch3DPrimitives, TaperedRectBarUsesClosedRectangles)
{
  CPlavox3D c;
  SketchPainter p;
  p.Style().fullProfile = FALSE;
  p.DrawTaperedRectBar3D(&c, MakePoint3D(0, 0, 0), MakePoint3D(0, 0, -4), 0.3f, 0.2f, 0.4f, 2);
  // Height 0.3; widths 0.2 at p2 and 0.4 at the middle, then 0.2 + 0.2·√0.5 = 0.341421 at 25 %.
  EXPECT_EQ(Calls(c, "DefineProfile(5)"),
            (std::vector<std::string>{"DefineProfile(5) 5 [0.1,0.15,0.1,-0.15,-0.1,-0.15,-0.1,0.15,0.1,0.15]",
                                      "DefineProfile(5) 5 [0.2,0.15,0.2,-0.15,-0.2,-0.15,-0.2,0.15,0.2,0.15]",
                                      "DefineProfile(5) 5 [0.2,0.15,0.2,-0.15,-0.2,-0.15,-0.2,0.15,0.2,0.15]",
                                      "DefineProfile(5) 5 [0.170711,0.15,0.170711,-0.15,-0.170711,-0.15,-0.170711,"
                                      "0.15,0.170711,0.15]"}));
  EXPECT_EQ(Calls(c, "DrawBar(6)"), (std::vector<std::string>{"DrawBar(6) [0,0,-2] [0,0,-4] -2 -1 0",
                                                              "DrawBar(6) [0,0,-1] [0,0,-2] -4 -3 0"}));
}

TEST(Sketch3DPrimitives, PinSymbolIsARodBetweenTwoPyramids)
{
  CPlavox3D c;
  SketchPainter p;
  p.Style().colour = 0x0000FF;
  p.DrawPinSymbol3D(&c, XY{1, 2}, 0, 3, 1.0);
  EXPECT_EQ(c.Model().Trace()[0], "SetFont(16) 0 1 \"Arial\" 16 1");
  // The pin of diameter 0.2 (radius 0.1), 28 points; the pyramids of size 0.75 with apexes at
  // y = 2 - 0.12 at both ends.
  EXPECT_EQ(Calls(c, "DefineProfile(5)")[0].rfind("DefineProfile(5) 28 [0.1,0,", 0), 0u);
  EXPECT_EQ(Calls(c, "DrawBar(6)"), std::vector<std::string>{"DrawBar(6) [1,2,0] [1,2,3] 1 1 0"});
  const std::vector<std::string> faces = Calls(c, "DrawPolygonPtr(3)");
  ASSERT_EQ(faces.size(), 8u);
  EXPECT_EQ(faces[0].rfind("DrawPolygonPtr(3) 3 [1,1.88,0,0.625,1.13,-0.375,", 0), 0u) << faces[0];
  EXPECT_EQ(faces[4].rfind("DrawPolygonPtr(3) 3 [1,1.88,3,0.625,1.13,2.625,", 0), 0u) << faces[4];
  EXPECT_EQ(p.Style().colour, 0x0000FFu);
}

TEST(Sketch3DPrimitives, LineGrids)
{
  CPlavox3D quad;
  DrawQuadGrid3D(&quad, MakePoint3D(0, 0, 0), MakePoint3D(2, 0, 0), MakePoint3D(2, 1, 0), MakePoint3D(0, 1, 0), 2);
  EXPECT_EQ(quad.Model().Trace(),
            (std::vector<std::string>{"DrawPolyline(2) 2 [0,0,0,0,1,0]", "DrawPolyline(2) 2 [1,0,0,1,1,0]",
                                      "DrawPolyline(2) 2 [2,0,0,2,1,0]", "DrawPolyline(2) 2 [0,0,0,2,0,0]",
                                      "DrawPolyline(2) 2 [0,0.5,0,2,0.5,0]", "DrawPolyline(2) 2 [0,1,0,2,1,0]"}));
  CPlavox3D axis;
  DrawAxisGrid3D(&axis, MakePoint3D(0, 0, 0), 2, 4, 0, 2);
  // Three families of three lines; with dz 0 the z family has no length: the grid of the x-y plane.
  const std::vector<std::string> lines = Calls(axis, "DrawPolyline(2)");
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[3], "DrawPolyline(2) 2 [0,2,0,2,2,0]");
  EXPECT_EQ(lines[4], "DrawPolyline(2) 2 [1,0,0,1,4,0]");
  CPlavox3D none;
  DrawQuadGrid3D(&none, MakePoint3D(0, 0, 0), MakePoint3D(2, 0, 0), MakePoint3D(2, 1, 0), MakePoint3D(0, 1, 0), 0);
  DrawAxisGrid3D(&none, MakePoint3D(0, 0, 0), 1, 1, 1, 0);
  EXPECT_TRUE(none.Model().Trace().empty());
}
