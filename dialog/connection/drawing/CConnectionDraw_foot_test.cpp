// The foot-purlin detail's elevation, 3D model and fasteners on a roof point and an own position.
#include "connection_drawing_test_support.h"

#include <gtest/gtest.h>

namespace {

using FootPurlinViews = SketchTest;

// Colours without settings: entry 8 0x4521B4 = 4530612, entry 5 0x808080 = 8421504.
constexpr double kTimber = 4530612.0;
constexpr double kWall = 8421504.0;

// The polygons of the 2D calls before the first fastener, with the style each was drawn in.
struct Drawn
{
  double colour;
  std::vector<double> numbers;
};

std::vector<Drawn> Polygons(const RecordedCalls& calls)
{
  std::vector<Drawn> out;
  double colour = -1.0;
  for (const RecordedCall& c : calls)
  {
    if (c.id == kP2SetStyle)
      colour = c.numbers.at(0);
    else if (c.id == kP2DrawPolygon)
      out.push_back({colour, c.numbers});
    else if (c.id == kP2UpdateExtents)
      break;
  }
  return out;
}

int Count3DFaces(const RecordedCalls& calls)
{
  int n = 0;
  for (const RecordedCall& c : calls)
  {
    if (c.id == kP3Refresh)
      return n;
    n += c.id == kP3DrawPolygon ? 1 : 0;
  }
  return -1;
}

void ExpectNumbers(const std::vector<double>& got, std::initializer_list<double> want)
{
  ASSERT_EQ(got.size(), want.size());
  std::size_t i = 0;
  for (double w : want)
    EXPECT_NEAR(got[i++], w, 1e-3) << "value " << i - 1;
}

}  // namespace

// A roof point with no values: the rafter 10 × 20 at 45° on a 14 × 14 purlin, step 3, cleat 30
// (hand-worked points in FootGeometry_test): rafter, wall of five corners, purlin, cleat; no
// section beside the rafter; 3D 7 + 7 + 6 + 4 faces before the refresh.
TEST_F(FootPurlinViews, RoofPointDrawsRafterWallPurlinAndCleat)
{
  SketchDocument roof("DOZA", "");
  roof.Int("input", "calc", 4);
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, true);
  draw.DrawConnection(roof.Input(), roof.Input(), roof.Result(), 0, 0, 0, 0, 99, 0);
  const std::vector<Drawn> polygons = Polygons(controls.Calls2D());
  ASSERT_EQ(polygons.size(), 4u) << Dump(controls.Calls2D());
  EXPECT_EQ(polygons[0].colour, kTimber);
  ExpectNumbers(polygons[0].numbers, {6, -64.347, 9.192, 23.335, 2.121, 0, -52.326,
                                      -40.305, 33.234, 19.092, -2.121, 0, -52.326});
  EXPECT_EQ(polygons[1].colour, kWall);
  ExpectNumbers(polygons[1].numbers, {5, -31.113, -21.213, -21.213, -45.213, -45.213,
                                      -31.113, -41.012, -61.012, -61.012, -45.213});
  EXPECT_EQ(polygons[2].colour, kTimber);
  ExpectNumbers(polygons[2].numbers, {4, -31.113, -21.213, -11.314, -21.213, -31.113, -41.012, -31.113, -21.213});
  EXPECT_EQ(polygons[3].colour, kTimber);
  ExpectNumbers(polygons[3].numbers, {4, -21.213, 0, 4.243, -11.314, -21.213, 0, -4.243, -31.113});
  // the black top face of the purlin A → P3, then the cleat's three lines
  const RecordedCall line = Nth(controls.Calls2D(), kP2DrawLine, 0);
  ExpectNumbers(line.numbers, {-31.113, -31.113, -21.213, -21.213});
  EXPECT_EQ(Count3DFaces(controls.Calls3D()), 24) << Dump(controls.Calls3D());
}

// An own position: the rafter section 10 × 20 from S0 (55.154, 19.092) beside the upper end;
// "AnzFuss" 0 draws no fastener, 1 draws two after the extents are updated.
TEST_F(FootPurlinViews, OwnPositionAddsTheSectionAndItsFasteners)
{
  SketchDocument own("TIRSK", "H8");
  own.Int("input", "AnzFuss", 0).Int("input", "IFu", 0).Double("input/Fuss_0", "l", 0.0);
  SketchControls controls;
  std::size_t nWithout = 0;
  {
    CConnectionDraw draw;
    controls.Attach(draw, true, false);
    draw.DrawConnection(own.Input(), own.Input(), own.Result(), 0, 0, 0, 0, 4, 0);
    const std::vector<Drawn> polygons = Polygons(controls.Calls2D());
    ASSERT_EQ(polygons.size(), 5u) << Dump(controls.Calls2D());
    EXPECT_EQ(polygons[4].colour, kTimber);
    ExpectNumbers(polygons[4].numbers, {4, 55.154, 65.154, 65.154, 55.154, 39.092, 39.092, 19.092, 19.092});
    nWithout = controls.Calls2D().size();
    EXPECT_TRUE(controls.Calls3D().empty());
  }
  controls.Clear();
  own.Int("input", "AnzFuss", 1);
  {
    CConnectionDraw draw;
    controls.Attach(draw, true, false);
    draw.DrawConnection(own.Input(), own.Input(), own.Result(), 0, 0, 0, 0, 4, 0);
    EXPECT_GT(controls.Calls2D().size(), nWithout) << Dump(controls.Calls2D());
    // Each fastener in its own local system at the middle of rafter and cleat, turned by
    // π/2 + 45° (cos −0.70711, sin 0.70711): (−16.146, −12.139) and (−10.017, −4.125); each
    // drawing returns to the plain system.
    ASSERT_EQ(Count(controls.Calls2D(), kP2SetLocalSystem), 4) << Dump(controls.Calls2D());
    ExpectNumbers(Nth(controls.Calls2D(), kP2SetLocalSystem, 0).numbers,
                  {-16.146, -12.139, -0.70711, 0.70711, -0.70711, -0.70711});
    ExpectNumbers(Nth(controls.Calls2D(), kP2SetLocalSystem, 2).numbers,
                  {-10.017, -4.125, -0.70711, 0.70711, -0.70711, -0.70711});
  }
}

// A steep pitch (67°, purlin 14 wide) cuts the 2D wall to four corners; the 3D wall keeps five.
TEST_F(FootPurlinViews, SteepRoofPointDrawsAFourCornerWall)
{
  SketchDocument roof("DOZA", "");
  roof.Int("input", "calc", 4).Double("input", "Alpha_Sp", 67.0);
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, true);
  draw.DrawConnection(roof.Input(), roof.Input(), roof.Result(), 0, 0, 0, 0, 99, 0);
  const std::vector<Drawn> polygons = Polygons(controls.Calls2D());
  ASSERT_GE(polygons.size(), 2u);
  ASSERT_EQ(polygons[1].numbers.size(), 9u);
  EXPECT_NEAR(polygons[1].numbers[4], -28.003, 1e-3);   // the moved W3
  EXPECT_EQ(Count3DFaces(controls.Calls3D()), 24);
}
