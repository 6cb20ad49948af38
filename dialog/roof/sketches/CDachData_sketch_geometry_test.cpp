// The coordinates of the rafter-roof sketches: outlines, the ridge joint, collar beams, drifts,
// support dimensions, additional loads and the view extents.
#include "roof_sketch_test_support.h"
#include "toolbox_builders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace
{
using RoofGeometry = RoofSketchTest;

constexpr double kDeg = std::numbers::pi / 180;
const double kTan30 = std::tan(30 * kDeg);

void ExpectPoint(XY p, double x, double y, double tol = 1e-6)
{
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
}

// The distance of p from the line through a and b.
double OffLine(XY p, XY a, XY b)
{
  const double dx = b.x - a.x, dy = b.y - a.y;
  return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / std::hypot(dx, dy);
}

// A rafter roof of two rafters 5 m × 5 tan 30°, sections b × d cm each side.
void RafterRoof(CDachData& d, int roofType, double leftDepth, double rightDepth)
{
  MakeRoof(d, roofType);
  SetRafter(d, 1, 5, 5 * kTan30);
  SetRafter(d, 2, 5, 5 * kTan30);
  d.m_Quer.lb = d.m_Quer.rb = 10;
  d.m_Quer.ld = leftDepth;
  d.m_Quer.rd = rightDepth;
}
} // namespace

TEST_F(RoofGeometry, RafterOutlinesAndTheRidgeJoint)
{
  // la = 30°, ld = 0.2: hL = 0.2 / cos 30° = 0.2309401; the eave cut at right angles to the
  // rafter runs by (−ld sin 30°, ld cos 30°) = (−0.1, 0.1732051).
  {
    CDachData d;
    MakeRoof(d, 0);
    SetRafter(d, 1, 4, 4 * kTan30);
    d.m_Quer.lb = 8, d.m_Quer.ld = 20;
    const RoofSketchAnnotations a = Annotate(d);
    EXPECT_NEAR(a.ldVertical, 0.2309401, 1e-7);
    const RoofSketchGeometry g = Geometry(d);
    ExpectPoint(MakePoint2D(g.leftEaveTop.x - g.leftEaveBottom.x, g.leftEaveTop.y - g.leftEaveBottom.y), -0.1,
                0.1732051);
    // A single rafter ends in a vertical cut at x = 0.
    ExpectPoint(g.leftRidgeBottom, 0, -0.2309401);
    ExpectPoint(g.leftRidgeTop, 0, 0);
  }
  // A symmetric roof keeps the joint at (0, -hL) and the axes' meeting point at (0, -hL / 2).
  {
    CDachData d;
    RafterRoof(d, 2, 22, 22);
    const RoofSketchGeometry g = Geometry(d);
    const double hL = 0.22 / std::cos(30 * kDeg);
    ExpectPoint(g.leftRidgeBottom, 0, -hL, 1e-9);
    ExpectPoint(g.rightRidgeBottom, 0, -hL, 1e-9);
    ExpectPoint(g.leftRidgeAxis, 0, -hL / 2, 1e-9);
  }
  // Depths 0.2 and 0.3: the undersides y = -hL + x tan 30° and y = -hR - x tan 30° meet at
  // x = (hL - hR) / (2 tan 30°) = (0.2309401 - 0.3464102) / 1.1547005 = -0.1,
  // y = -0.2309401 - 0.1 · 0.5773503 = -0.2886751.
  {
    CDachData d;
    RafterRoof(d, 2, 20, 30);
    const RoofSketchGeometry g = Geometry(d);
    ExpectPoint(g.leftRidgeBottom, -0.1, -0.2886751);
    ExpectPoint(g.rightRidgeBottom, -0.1, -0.2886751);
  }
}

TEST_F(RoofGeometry, ShippedExamplesSizesBaselineAndCollarBeams)
{
  // sparrendach: l 5, h 5 tan 30°, 10/22: L = 5, K = 0.45, B = 0.6, U = 0.15, M = 0.75;
  // hL = 0.22 / cos 30° = 0.2540341, leftEaveBottom = (-5, -hL - 5 tan 30°) = (-5, -3.1407854),
  // the dimension baseline y0 = -3.1407854 - 2K = -4.0407854.
  auto d = ReadExample("sparrendach.vkx");
  const RoofSketchAnnotations a = Annotate(*d);
  EXPECT_NEAR(a.extent, 5, 1e-12);
  EXPECT_NEAR(a.dimensionSpacing, 0.45, 1e-12);
  EXPECT_NEAR(a.loadBandHeight, 0.6, 1e-12);
  EXPECT_NEAR(a.loadLineGap, 0.15, 1e-12);
  EXPECT_NEAR(a.viewMargin, 0.75, 1e-12);
  const RoofSketchGeometry g = Geometry(*d);
  ExpectPoint(g.leftEaveBottom, -5, -3.1407854);
  EXPECT_NEAR(g.leftChainEave.y, -4.0407854, 1e-6);
  EXPECT_NEAR(g.rightChainEave.y, -4.0407854, 1e-6);
  // The feet are the tie's ends: the foot supports on the rafter axes.
  ExpectPoint(g.leftFootSupport, g.leftFootAxis.x, g.leftFootAxis.y, 1e-12);
  ExpectPoint(g.rightFootSupport, g.rightFootAxis.x, g.rightFootAxis.y, 1e-12);

  for (const char* name : {"kehlbalkendach_verschieblich.vkx", "kehlbalkendach_unverschieblich.vkx"})
  {
    SCOPED_TRACE(name);
    auto k = ReadExample(name);
    const RoofSketchGeometry c = Geometry(*k);
    // The 20 m band is cut at the axes of both rafters.
    EXPECT_LT(OffLine(c.collar1Outline[0], c.leftEaveAxis, c.leftRidgeAxis), 1e-9);
    EXPECT_LT(OffLine(c.collar1Outline[1], c.leftEaveAxis, c.leftRidgeAxis), 1e-9);
    EXPECT_LT(OffLine(c.collar1Outline[2], c.rightEaveAxis, c.rightRidgeAxis), 1e-9);
    EXPECT_LT(OffLine(c.collar1Outline[3], c.rightEaveAxis, c.rightRidgeAxis), 1e-9);
    EXPECT_LT(OffLine(c.collar1AxisLeft, c.leftEaveAxis, c.leftRidgeAxis), 1e-9);
    EXPECT_LT(OffLine(c.collar1AxisRight, c.rightEaveAxis, c.rightRidgeAxis), 1e-9);
    // 2 m below the axes' meeting point, 0.16 m deep: at 45° the band spans 2·(2 ± 0.08).
    EXPECT_NEAR(c.collar1Centre.y, c.leftRidgeAxis.y - 2, 1e-12);
    EXPECT_NEAR(c.collar1Outline[3].x - c.collar1Outline[0].x, 2 * (2 + 0.08), 1e-9);
    EXPECT_NEAR(c.collar1Outline[2].x - c.collar1Outline[1].x, 2 * (2 - 0.08), 1e-9);
  }
}

TEST_F(RoofGeometry, TheRidgePurlinUnderBothRaftersIsLetteredOnce)
{
  // The purlin roof's ridge purlin is a support of either rafter, both lettered "C": the sketch
  // writes its letter once, at the first; every other support keeps its own.
  auto d = ReadExample("pfettendach.vkx");
  const RoofSketchGeometry g = Geometry(*d);
  int ridge = 0, lettered = 0;
  std::vector<std::string> letters;
  for (const SupportSketchItem& s : g.supports)
  {
    if (s.art == 2)
    {
      ++ridge;
      lettered += s.letter.IsEmpty() ? 0 : 1;
    }
    if (!s.letter.IsEmpty())
      letters.emplace_back(s.letter.GetString());
  }
  EXPECT_EQ(ridge, 2);
  EXPECT_EQ(lettered, 1);
  std::sort(letters.begin(), letters.end());
  EXPECT_EQ(letters, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  // the roof's own supports keep their names for the report
  const RoofSketchAnnotations a = Annotate(*d);
  int named = 0;
  for (const SupportAnnotation& s : a.supports)
    named += s.art == 2 && s.letter == "C" ? 1 : 0;
  EXPECT_EQ(named, 2);
}

TEST_F(RoofGeometry, SnowDriftLengths)
{
  // Twice the drift height, at least 5 m and at most 15 m, never longer than the rafter: on flat
  // rafters (no slope, so ld sin α = 0) the length available is ll + lku + lko.
  struct Case
  {
    double span, height, length;
  } cases[] = {{20, 1, 5}, {20, 9, 15}, {20, 3, 6}, {20, 0, 0}, {4, 3, 4}, {4, 1, 4}};
  for (const Case& c : cases)
  {
    CDachData d;
    MakeRoof(d, 2);
    SetRafter(d, 1, c.span, 0);
    SetRafter(d, 2, c.span, 0);
    SetRafterSections(d, 10, 20);
    d.m_Last.schneeAnsammHL = c.height;
    d.m_Last.schneeAnsammHR = c.height;
    d.m_Last.schneeAnsammSR = 1;  // the right drift at the ridge
    const RoofSketchAnnotations a = Annotate(d);
    const RoofSketchGeometry g = Geometry(d);
    EXPECT_NEAR(g.leftDriftEnd.x - g.leftDriftStart.x, c.length, 1e-9) << c.span << " " << c.height;
    EXPECT_NEAR(g.rightDriftStart.x - g.rightDriftEnd.x, c.length, 1e-9) << c.span << " " << c.height;
    // At the left eave it starts above the eave; at the right ridge it ends at the ridge.
    EXPECT_NEAR(g.leftDriftStart.x, g.snowLineStart.x, 1e-9);
    EXPECT_NEAR(g.rightDriftStart.x, g.snowLineEnd.x - (c.span - c.length), 1e-9);
    EXPECT_NEAR(g.leftDriftStart.y, g.snowLineStart.y + a.loadBandHeight, 1e-9);
    EXPECT_NEAR(g.rightDriftEnd.y, g.snowLineEnd.y + a.loadBandHeight, 1e-9);
  }
}

TEST_F(RoofGeometry, IntermediateSupportsAreDimensionedLevelByLevel)
{
  // Two on the left rafter and one on collar beam 1 share one counter: K, 2K and 3K below the
  // baseline; the right rafter counts its own levels.
  CDachData d;
  MakeCollarRoof(d, 5);
  AddSupport(d, 1, 1, 0, 1, 1);
  AddSupport(d, 1, 3, 1.5);
  AddSupport(d, 1, 3, 3.0);
  AddSupport(d, 3, 3, 1.0);
  AddSupport(d, 2, 3, 2.0);
  const RoofSketchAnnotations a = Annotate(d);
  const RoofSketchGeometry g = Geometry(d);
  const double K = a.dimensionSpacing, y0 = g.leftChainEave.y;
  ASSERT_EQ(g.supports.size(), 5u);  // sorted: member 1, member 2, member 3
  struct Expected
  {
    int member;
    double level;  // in K below y0, 0 for no dimension
    double fromX;
  } expected[] = {{1, 0, 0}, {1, 1, g.leftChainFoot.x}, {1, 2, g.leftChainFoot.x}, {2, 1, g.rightChainFoot.x},
                  {3, 3, g.collar1AxisLeft.x}};
  for (std::size_t i = 0; i < g.supports.size(); ++i)
  {
    const SupportSketchItem& s = g.supports[i];
    EXPECT_EQ(s.member, expected[i].member) << i;
    if (expected[i].level == 0)
    {
      ExpectPoint(s.dimensionStart, 0, 0, 0);
      continue;
    }
    ExpectPoint(s.dimensionStart, expected[i].fromX, y0 - expected[i].level * K, 1e-9);
    ExpectPoint(s.dimensionEnd, s.position.x, y0 - expected[i].level * K, 1e-9);
  }
  // Positions: on the left axis at lku + x, on collar beam 1 x from its left end.
  ExpectPoint(g.supports[1].position, g.leftEaveAxis.x + 1.5, g.leftEaveAxis.y + 1.5, 1e-9);
  ExpectPoint(g.supports[4].position, g.collar1AxisLeft.x + 1.0, g.collar1Centre.y, 1e-9);
}

TEST_F(RoofGeometry, AdditionalLoadsAndFieldPoints)
{
  // The same load horizontal lies 0.011 further left than vertical.
  XY points[2][2];
  for (int direction = 0; direction < 2; ++direction)
  {
    CDachData d;
    RafterRoof(d, 2, 22, 22);
    AddLoad(d, 1, 0, direction, 1.0, 2.0, 1.5, 1.5);
    const RoofSketchGeometry g = Geometry(d, false);
    ASSERT_EQ(g.additionalLoads.size(), 1u);
    points[direction][0] = g.additionalLoads[0].first;
    points[direction][1] = g.additionalLoads[0].second;
    // On the left rafter at xa from the foot, a vertical depth above the axis, xl long.
    if (direction == 0)
    {
      const double hL = 0.22 / std::cos(30 * kDeg);
      ExpectPoint(points[0][0], g.leftFootAxis.x + 1.0, g.leftFootAxis.y + kTan30 + hL, 1e-9);
      ExpectPoint(points[0][1], points[0][0].x + 2.0, points[0][0].y + 2 * kTan30, 1e-9);
    }
  }
  for (int i = 0; i < 2; ++i)
  {
    EXPECT_NEAR(points[0][i].x - points[1][i].x, 0.011, 1e-12);
    EXPECT_NEAR(points[0][i].y, points[1][i].y, 1e-12);
  }

  // A single rafter without supports has one field point (foot and top both at 0): no band, so
  // it stays where it was put, half a depth and a gap above the foot.
  CDachData single;
  MakeRoof(single, 0);
  SetRafter(single, 1, 4, 4 * kTan30);
  SetRafterSections(single, 8, 20);
  RoofSketchAnnotations a = Annotate(single);
  RoofSketchGeometry g = Geometry(single);
  ASSERT_EQ(g.leftFieldPoints.size(), 1u);
  EXPECT_NEAR(g.leftFieldPoints[0].y, g.leftFootAxis.y + a.ldVertical / 2 + a.loadLineGap, 1e-12);
  // With a top support there are two, and the chain is stacked above the bands below it.
  AddSupport(single, 1, 2, 4.0);
  a = Annotate(single);
  g = Geometry(single);
  ASSERT_EQ(g.leftFieldPoints.size(), 2u);
  EXPECT_GT(g.leftFieldPoints[0].y, g.leftFootAxis.y + a.ldVertical / 2 + a.loadLineGap + a.loadBandHeight);
}

TEST_F(RoofGeometry, ViewExtentsFollowThe2DOptions)
{
  CDachData d;
  RafterRoof(d, 2, 22, 22);
  d.m_Last.g_l = d.m_Last.g_r = 0.75;
  d.m_Last.sk = 0.85;
  const RoofSketchAnnotations a = Annotate(d);
  const double K = a.dimensionSpacing, M = a.viewMargin;
  // Dimensions without loads: up to the ridge marks K above the ridge, whatever the 3D options.
  d.m_Steu.grafik.lasten2d = 0;
  for (int loads3d : {0, 1})
  {
    d.m_Steu.grafik.lasten3d = loads3d;
    const RoofSketchGeometry g = Geometry(d);
    EXPECT_NEAR(g.viewHigh.y, K + M, 1e-12);
    EXPECT_NEAR(g.viewLow.y, (g.leftChainEave.y - M) * 1.25, 1e-12);
    EXPECT_NEAR(g.viewHigh.x, g.rightHeightBottom.x + M, 1e-12);
  }
  // With loads the drift lines' band raises the top (a band above the snow line, drawn or not).
  d.m_Steu.grafik.lasten2d = 1;
  const RoofSketchGeometry g = Geometry(d);
  EXPECT_NEAR(g.leftDriftStart.y, g.snowLineStart.y + a.loadBandHeight, 1e-12);
  EXPECT_NEAR(g.viewHigh.y, g.leftDriftStart.y + a.loadBandHeight + M, 1e-12);
  // Neither: the roof alone, from the left eave to the right one.
  d.m_Steu.grafik.lasten2d = 0;
  d.m_Steu.grafik.bemassung2d = 0;
  const RoofSketchGeometry bare = Geometry(d);
  ExpectPoint(bare.viewLow, bare.leftEaveTop.x - M, (bare.leftEaveBottom.y - M) * 1.25, 1e-12);
  ExpectPoint(bare.viewHigh, bare.rightEaveTop.x + M, M, 1e-12);
}

TEST_F(RoofGeometry, FlatRoofWithACollarBeamHasFiniteViewCorners)
{
  // Without heights the rafter axes and the collar band are parallel: the collar beam's corners
  // cannot be computed, the view is all the same.
  CDachData d;
  MakeCollarRoof(d, 0);
  const RoofSketchGeometry g = Geometry(d);
  EXPECT_FALSE(std::isfinite(g.collar1Outline[0].x) && std::isfinite(g.collar1Outline[0].y));
  for (double v : {g.viewLow.x, g.viewLow.y, g.viewHigh.x, g.viewHigh.y})
    EXPECT_TRUE(std::isfinite(v)) << v;
  EXPECT_LT(g.viewLow.x, g.leftEaveTop.x);
  EXPECT_GT(g.viewHigh.x, g.rightEaveTop.x);
}
