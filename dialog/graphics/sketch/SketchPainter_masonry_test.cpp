#include "SketchPainter.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "CPolyField.h"
#include "HexBoltTable.h"
#include "PlavoxControl.h"
#include "sketch3d_test_support.h"
#include "sketch_test_support.h"
#include "toolbox_builders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
void ExpectExtent(const PlavoxItem2D& it, Bounds want, const std::string& what, double tol = 1e-9)
{
  const Bounds e = BoundsOf(it);
  EXPECT_NEAR(e.x0, want.x0, tol) << what;
  EXPECT_NEAR(e.y0, want.y0, tol) << what;
  EXPECT_NEAR(e.x1, want.x1, tol) << what;
  EXPECT_NEAR(e.y1, want.y1, tol) << what;
}

// The five parts of a bolt drawn from (0, 0) to (100, 0): head, shank, nut-side washer, nut,
// head-side washer.
std::vector<PlavoxItem2D> BoltParts(int size, double drawnDiameter, BOOL secondSet = FALSE)
{
  CPlavox2D c;
  SketchPainter p;
  p.DrawHexBolt2D(&c, size, secondSet, XY{0, 0}, XY{100, 0}, drawnDiameter);
  return FilledPolygons(c);
}

BrickRect R(double x1, double y1, double x2, double y2) { return BrickRect{XY{x1, y1}, XY{x2, y2}}; }

std::vector<std::string> DrawnWall(XY o1, XY o2, XYZ mask)
{
  CPlavox3D c;
  SketchPainter p;
  p.DrawBrickWall3D(&c, XY{0, 0}, XY{10, 6}, 0, -1, o1, o2, 0x3050B0, 0xC0C0C0, 1, 0.001, mask, -1, -1, -1, FALSE);
  return c.Model().Trace();
}

std::size_t Bars(const std::vector<std::string>& trace)
{
  return static_cast<std::size_t>(
      std::count_if(trace.begin(), trace.end(), [](const std::string& l) { return l.rfind("DrawBar(6)", 0) == 0; }));
}
} // namespace

TEST(SketchMasonry, HexBolt2DOfSize24)
{
  // Set 0, true size, from (0, 0) to (100, 0): head k 15 along the axis and s 36 across, shank
  // d 24 to 8 beyond the nut with the last 4 a chamfer 2 deep, nut-side washer 8 × 44, nut
  // 22 × 36, head-side washer of thickness 0.
  const std::vector<PlavoxItem2D> parts = BoltParts(24, 0);
  ASSERT_EQ(parts.size(), 5u);
  for (const PlavoxItem2D& part : parts)
    EXPECT_EQ(part.style.colour, 0x808080u);
  ExpectExtent(parts[0], {-15, -18, 0, 18}, "head");
  const XY shank[6] = {{0, -12}, {0, 12}, {134, 12}, {138, 10}, {138, -10}, {134, -12}};
  ASSERT_EQ(parts[1].points.size(), 6u);
  for (int i = 0; i < 6; ++i)
    EXPECT_TRUE(Near(parts[1].points[i], shank[i].x, shank[i].y, 1e-9)) << i;
  ExpectExtent(parts[2], {100, -22, 108, 22}, "nut-side washer");
  ExpectExtent(parts[3], {108, -18, 130, 18}, "nut");
  ExpectExtent(parts[4], {0, -22, 0, 22}, "head-side washer");
}

TEST(SketchMasonry, HexBolt2DScaleSizesAndDirection)
{
  {
    // Drawn diameter 12 halves every table dimension: head 7.5 × 18, nut 11 × 18 after the
    // washer of 4, the end 4 beyond the nut with a chamfer 1 deep.
    const std::vector<PlavoxItem2D> parts = BoltParts(24, 12);
    ASSERT_EQ(parts.size(), 5u);
    ExpectExtent(parts[0], {-7.5, -9, 0, 9}, "head");
    ExpectExtent(parts[1], {0, -6, 119, 6}, "shank");
    EXPECT_TRUE(Near(parts[1].points[3], 119, 5, 1e-9));
    ExpectExtent(parts[3], {104, -9, 115, 9}, "nut");
  }
  {
    // 23 is no size of the table; 5 is the index of the row of 27 (k 17, s 41).
    CPlavox2D none;
    SketchPainter p;
    p.DrawHexBolt2D(&none, 23, FALSE, XY{0, 0}, XY{100, 0}, 0);
    EXPECT_TRUE(none.Model().Trace().empty());
    ExpectExtent(BoltParts(5, 0)[0], {-17, -20.5, 0, 20.5}, "head of 27");
  }
  {
    // Up the y axis from (5, 5): the outline is turned by 90° and moved to the start. The
    // direction's right angle is kRightAngle, good to about 2e-8 rad: 1e-5 at 130 units.
    CPlavox2D c;
    SketchPainter p;
    p.DrawHexBolt2D(&c, 24, FALSE, XY{5, 5}, XY{5, 105}, 0);
    ExpectExtent(FilledPolygons(c)[0], {5 - 18, 5 - 15, 5 + 18, 5}, "head", 1e-5);
    ExpectExtent(FilledPolygons(c)[3], {5 - 18, 5 + 108, 5 + 18, 5 + 130}, "nut", 1e-5);
  }
}

TEST(SketchMasonry, HexBoltsIn2DAnd3DReadOneTable)
{
  // For every row and set: the head's far end lies k, plus the head-side washer of set 1, behind
  // the start, in the 2D outline and in the 3D body alike.
  for (int i = 0; i < 8; ++i)
    for (int set = 0; set < 2; ++set)
    {
      const HexBoltRow& row = kHexBolts[i];
      const double headEnd = -(row.k + (set == 1 ? row.t[1] : 0.0));
      const std::vector<PlavoxItem2D> parts = BoltParts(static_cast<int>(row.d), 0, set == 1);
      ASSERT_EQ(parts.size(), 5u);
      const Bounds nut = BoundsOf(parts[3]);
      EXPECT_NEAR(BoundsOf(parts[0]).x0, headEnd, 1e-9) << row.d << " set " << set;
      EXPECT_NEAR(nut.x1 - nut.x0, row.m[set], 1e-9);
      EXPECT_NEAR(nut.y1 - nut.y0, row.s[set], 1e-9);
      CPlavox3D c3;
      CPolyField bolt(&c3);
      ASSERT_GT(bolt.AddHexBolt(static_cast<int>(row.d), set, MakePoint3D(0, 0, 0), MakePoint3D(100, 0, 0), 0), 0);
      double minX = 1e300;
      for (const XYZVector& polygon : bolt.GetPolygons())
        for (const XYZ& q : polygon)
          minX = std::min(minX, q.x);
      EXPECT_NEAR(minX, headEnd, 1e-9) << row.d << " set " << set;
    }
}

TEST(SketchMasonry, HexBolt3DDrawsAFieldInTheStyleColour)
{
  CPlavox3D c;
  SketchPainter p;
  p.Style().colour = 0x404040;
  p.DrawHexBolt3D(&c, 20, TRUE, MakePoint3D(0, 0, 0), MakePoint3D(0, 0, -80), 0);
  const std::vector<PlavoxItem3D> faces = ItemsOf(c, PlavoxItem3D::kPolygon);
  ASSERT_FALSE(faces.empty());
  EXPECT_EQ(faces.front().colour, 0x404040u);
  p.DrawHexBolt3D(nullptr, 20, TRUE, MakePoint3D(0, 0, 0), MakePoint3D(0, 0, -80), 0);
}

TEST(SketchMasonry, BrickRectangleWithTheDefaultBrickLength)
{
  // Course height 1 and brick length 0: bricks of 2 with joints of 0.05 over (0, 0)-(10, 3).
  CPlavox2D c;
  SketchPainter p;
  p.DrawBrickRectangle(&c, XY{0, 0}, XY{10, 3}, 0x3050B0, 0xC8D0D8, 0x000080, 1, 0);
  const std::vector<PlavoxItem2D> rects = ItemsOf(c, PlavoxItem2D::kRectangle);
  ASSERT_GE(rects.size(), 4u);
  EXPECT_EQ(rects[0].style.colour, 0xC8D0D8u); // the joints: the whole rectangle
  ExpectExtent(rects[0], {0, 0, 10, 3}, "joints");
  EXPECT_EQ(rects[2].style.colour, 0x3050B0u); // the first brick's fill
  ExpectExtent(rects[2], {0, 0, 2, 1}, "first brick");
  EXPECT_EQ(rects[3].style.colour, 0xC8D0D8u); // outlined in the joint colour
  EXPECT_EQ(rects.back().style.colour, 0x000080u);
  EXPECT_EQ(rects.back().style.width, 3);
  ExpectExtent(rects.back(), {0, 0, 10, 3}, "frame");
  std::size_t bricks = 0;
  for (const PlavoxItem2D& r : rects)
    bricks += r.style.colour == 0x3050B0u ? 1 : 0;
  EXPECT_EQ(bricks, BrickPattern(XY{0, 0}, XY{10, 3}, 1, 2, 0.05).size());
}

TEST(SketchMasonry, OpeningCutOfTheBond)
{
  // The opening (2, 2)-(4, 4), given by any two opposite corners.
  struct Case
  {
    const char* what;
    BrickRect brick;
    std::vector<BrickRect> result;
  } cases[] = {
      {"wholly inside: gone", R(2.5, 2.5, 3.5, 3.5), {}},
      {"left end inside: starts at the right edge", R(3, 2.5, 5, 3.5), {R(4, 2.5, 5, 3.5)}},
      {"right end inside: ends at the left edge", R(1, 2.5, 3, 3.5), {R(1, 2.5, 2, 3.5)}},
      {"top inside: ends at the bottom edge", R(2.5, 1, 3.5, 3), {R(2.5, 1, 3.5, 2)}},
      {"lower left corner inside: right part, then the part above", R(3, 3, 5, 5), {R(4, 3, 5, 5), R(3, 4, 4, 5)}},
      {"upper right corner inside: left part, then the part below", R(1, 1, 3, 3), {R(1, 1, 2, 3), R(2, 1, 3, 2)}},
      {"upper left corner inside", R(3, 1, 5, 3), {R(4, 1, 5, 3), R(3, 1, 4, 2)}},
      {"lower right corner inside", R(1, 3, 3, 5), {R(1, 3, 2, 5), R(2, 4, 3, 5)}},
      {"across the whole width: unchanged", R(1, 3, 5, 3.5), {R(1, 3, 5, 3.5)}},
      {"beside it: unchanged", R(5, 1, 7, 2), {R(5, 1, 7, 2)}},
  };
  for (const Case& k : cases)
  {
    const std::vector<BrickRect> out = CutBricksForOpening({k.brick}, XY{4, 2}, XY{2, 4});
    ASSERT_EQ(out.size(), k.result.size()) << k.what;
    for (std::size_t i = 0; i < out.size(); ++i)
    {
      EXPECT_TRUE(out[i].p1.x == k.result[i].p1.x && out[i].p1.y == k.result[i].p1.y &&
                  out[i].p2.x == k.result[i].p2.x && out[i].p2.y == k.result[i].p2.y)
          << k.what << ": " << out[i].p1.x << " " << out[i].p1.y << " " << out[i].p2.x << " " << out[i].p2.y;
    }
  }
  // Removed bricks leave the others in order; added parts come after all of them.
  const std::vector<BrickRect> out =
      CutBricksForOpening({R(3, 3, 5, 5), R(2.5, 2.5, 3.5, 3.5), R(5, 1, 7, 2)}, XY{2, 2}, XY{4, 4});
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].p1.x, 4);
  EXPECT_EQ(out[1].p1.x, 5);
  EXPECT_EQ(out[2].p1.y, 4);
}

TEST(SketchMasonry, BrickWallMortarCoreBondAndOpening)
{
  // Wall (0, 0)-(10, 6) from z 0 to -1, course 1, bricks 2, joints 0.1, mortar inset 0.15.
  const XYZ front = MakePoint3D(1, 1, 0);
  const std::size_t bond = BrickPattern(XY{0, 0}, XY{10, 6}, 1, 2, 0.1).size();
  // Coinciding opening corners: no opening, one mortar prism between -0.15 and -0.85 and the bond.
  const std::vector<std::string> plain = DrawnWall(XY{3, 3}, XY{3, 3}, front);
  EXPECT_EQ(Bars(plain), 1 + bond);
  const auto firstBar = std::find_if(plain.begin(), plain.end(), [](const std::string& l) {
    return l.rfind("DrawBar(6)", 0) == 0;
  });
  ASSERT_NE(firstBar, plain.end());
  EXPECT_NE(firstBar->find("[0,0,-0.15] [0,0,-0.85]"), std::string::npos) << *firstBar;
  // An opening inside the core: four mortar prisms around it and the cut bond.
  const std::size_t cut = CutBricksForOpening(BrickPattern(XY{0, 0}, XY{10, 6}, 1, 2, 0.1), XY{3, 2}, XY{6, 4}).size();
  EXPECT_LT(cut, bond + 6);
  const std::vector<std::string> opened = DrawnWall(XY{3, 2}, XY{6, 4}, front);
  EXPECT_EQ(Bars(opened), 4 + cut);
  // A mask within the tolerance counts as (1, 1, 0).
  EXPECT_EQ(DrawnWall(XY{3, 2}, XY{6, 4}, MakePoint3D(1.0005, 0.9995, 0)), opened);
  // On the other faces the opening has no effect.
  for (const XYZ mask : {MakePoint3D(1, 0, 1), MakePoint3D(0, 1, 1)})
    EXPECT_EQ(DrawnWall(XY{3, 2}, XY{6, 4}, mask), DrawnWall(XY{0, 0}, XY{0, 0}, mask));
  // A mask matching none of them: the mortar core alone.
  EXPECT_EQ(Bars(DrawnWall(XY{3, 2}, XY{6, 4}, MakePoint3D(0.5, 0.5, 0.5))), 1u);
}

TEST(SketchMasonry, BrickWallColoursAndPlainForm)
{
  CPlavox3D c, plain;
  SketchPainter p;
  p.DrawBrickWall3D(&c, XY{0, 0}, XY{4, 2}, 0, -1, XY{0, 0}, XY{0, 0}, 0x3050B0, 0xC0C0C0, 1, 0.001,
                    MakePoint3D(1, 1, 0), -1, -1, -1, FALSE);
  p.DrawBrickWallPlain3D(&plain, XY{0, 0}, XY{4, 2}, 0, -1, 0x3050B0, 0xC0C0C0, 1, 0.001, MakePoint3D(1, 1, 0), -1,
                         -1, -1, FALSE);
  EXPECT_EQ(c.Model().Trace(), plain.Model().Trace());
  const std::vector<std::string> fonts = Calls(c, "SetFont(16)");
  ASSERT_GE(fonts.size(), 4u);
  EXPECT_EQ(fonts[0].rfind("SetFont(16) " + std::to_string(0xC0C0C0), 0), 0u); // the mortar first
  EXPECT_EQ(fonts[1].rfind("SetFont(16) " + std::to_string(0x3050B0), 0), 0u); // then the bricks
  // The painter's own default style is applied twice at the end.
  EXPECT_EQ(fonts[fonts.size() - 1], fonts[fonts.size() - 2]);
  EXPECT_EQ(fonts.back().rfind("SetFont(16) 0 ", 0), 0u);
}
