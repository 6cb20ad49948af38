// The coordinates of the valley-rafter sketches: the plan of both roofs with their rafters, the
// section, label rows, supports, loads, titles, extents and the mirroring.
#include "ValleyRafterGeometry.h"

#include "roof_sketch_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using ValleyGeometryTest = RoofSketchTest;

void ExpectPoint(XY p, double x, double y, double tol = 1e-6)
{
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
}

// The sketch data of a new valley position (every value its reference), unmirrored.
ValleyRafterSketchData DefaultData(double aDegrees = 0)
{
  CDachData d;
  MakeRoof(d, 6);
  d.m_Syst.kehl.a = aDegrees;
  d.m_Quer.lb = 0, d.m_Quer.ld = 0;
  ValleyRafterSketchData s;
  PrepareValleyRafterSketchData(d, s, false);
  s.mirrorX = false;
  return s;
}

ValleyRafterGeometry Compute(const ValleyRafterSketchData& s, bool loadsHidden = false)
{
  ValleyRafterGeometry g;
  ComputeValleyRafterGeometry(g, s, loadsHidden);
  return g;
}

SketchSupportEntry Support(double x)
{
  SketchSupportEntry e;
  e.x = x;
  e.kind = 1;
  return e;
}
} // namespace

// The default roof: lh 5, ln 3, hn 3.5, a 90°, lkh = dhn = 0, qb 0.06, qd 0.18, S = 5, e = 0.8.
// W = 3, s = 1: P1 (0, 3), P2 = P1 + (3 cot 90° + 4.5)(1, 0) = (4.5, 3), P3 = P2 − 6 (0, 1);
// yb = −3 − 2 = −5, yt = 5; P7.x = −5 + 0.03, P8.x = P7.x − 0.18, P9.x = P8.x − 5 + 0.03.
// u = 3.5 cot φ = 5, so V = (−5, 0). Section: offset 4.5 + 2 + 5 = 11.5, H = 3.5.
TEST_F(ValleyGeometryTest, PlanAndSectionOfTheDefaultRoof)
{
  const ValleyRafterGeometry g = Compute(DefaultData());
  const XY* P = g.outlinePoints;
  ExpectPoint(P[0], 0, 0);
  ExpectPoint(P[1], 0, 3);
  ExpectPoint(P[2], 4.5, 3);
  ExpectPoint(P[3], 4.5, -3);
  ExpectPoint(P[4], 0, -3);
  ExpectPoint(P[5], 0, -5);
  ExpectPoint(P[7], -4.97, -5);
  ExpectPoint(P[8], -5.15, -5);
  ExpectPoint(P[10], -10.12, -5);
  ExpectPoint(P[11], -10.12, 5);
  ExpectPoint(P[14], -4.97, 5);
  ExpectPoint(g.gableMid, 4.5, 0);
  ExpectPoint(g.valleyPoint, -5, 0);
  ExpectPoint(g.wallCornerA, 0, 3);
  ExpectPoint(g.gableWallB, 4.5, -3);
  // Valley rafter A: y = 0.6 x + 3; B: y = −0.6 x − 3; the strip centre xr = −5.06.
  ExpectPoint(g.valleyAAtRidgeStrip, -5.06, 0.6 * -5.06 + 3);
  ExpectPoint(g.valleyBAtWall, 0, -3);
  ExpectPoint(g.dimRidgeBottom, -5, -5.75);
  ExpectPoint(g.dimGableMid, 5.25, 0, 1e-6);
  ExpectPoint(g.angleMarkLow, 0, -4);

  // 12 main rafters at y = 5 − 0.8 k (4.2 … −4.6); the jacks end on the valley rafters.
  ASSERT_EQ(g.mainRafters.size(), 12u);
  EXPECT_NEAR(g.mainRafters.front().p1.y, 4.2, 1e-9);
  EXPECT_NEAR(g.mainRafters.back().p1.y, -4.6, 1e-9);
  ExpectPoint(g.mainRafters[3].p1, -10.12, 1.8);
  ExpectPoint(g.mainRafters[3].p2, -2, 1.8);
  ExpectPoint(g.mainRafters[7].p2, (-1.4 + 3) / -0.6, -1.4);
  ExpectPoint(g.mainRafters[0].p2, 0, 4.2);
  // 11 secondary rafters from x = −4.2 towards the gable; the last at 3.8 is not clipped.
  ASSERT_EQ(g.secondaryRafters.size(), 11u);
  ExpectPoint(g.secondaryRafters.front().p1, -4.2, 0.48);
  ExpectPoint(g.secondaryRafters.front().p2, -4.2, -0.48);
  ExpectPoint(g.secondaryRafters.back().p1, 3.8, 3);
  ExpectPoint(g.secondaryRafters.back().p2, 3.8, -3);

  ExpectPoint(g.sectionOffset, 11.5, 0);
  ExpectPoint(g.apex, 11.5, 1.75);
  ExpectPoint(g.eavesLeft, 6.5, -1.75);
  ExpectPoint(g.eavesRight, 16.5, -1.75);
  ExpectPoint(g.valleyTop, 11.5, 1.75);
  ExpectPoint(g.wallRight, 16.5, -1.75);
  ExpectPoint(g.secondaryRidgeEnd, 21, 1.75);
  // The upper edge 0.09 above the axis at right angles: 0.09 / cos φ higher on the apex vertical.
  ExpectPoint(g.rightUpperStart, 11.5, 1.75 + 0.09 / 0.8192319);
  // 11 section rafters at x = 12.3 … 20.3.
  ASSERT_EQ(g.sectionRafters.size(), 11u);
  ExpectPoint(g.sectionRafters.front().p2, 12.3, 1.75 - 0.8 * 0.7);
  ExpectPoint(g.sectionRafters.back().p1, 20.3, 1.75);
  ExpectPoint(g.sectionRafters.back().p2, 20.3, -1.75);
  ExpectPoint(g.dimChainWall, 21.75, -1.75);
  // Without supports nothing is placed for them.
  EXPECT_TRUE(g.supportLabelPoints.empty());
  EXPECT_TRUE(g.planSupportFigures.empty() && g.sectionSupportFigures.empty());
  // Extents: the plan from (−10.12, −5.75), the section to the chain at 21.75; 0.75 margins.
  ExpectPoint(g.extentMin, -10.87, -6.5);
  EXPECT_NEAR(g.extentMax.x, 22.5, 1e-9);
  EXPECT_GT(g.extentMax.y, g.sectionTitle.y);
  EXPECT_NEAR(g.planTitle.x, -10.12, 1e-9);
  EXPECT_NEAR(g.planTitle.y, g.sectionTitle.y, 1e-12);
}

// a = 60°: W / s = 3 / 0.8660254 = 3.4641016; c = 3 cot 60° + 4.5 = 6.2320508;
// P2 = P1 + c (0.8660254, −0.5) = (5.3971143, 0.3480762); P3 = P2 − 6 (0.5, 0.8660254).
TEST_F(ValleyGeometryTest, AnOpenAngleTurnsTheSecondaryRoof)
{
  const ValleyRafterGeometry g = Compute(DefaultData(60));
  ExpectPoint(g.outlinePoints[1], 0, 3.464102);
  ExpectPoint(g.outlinePoints[2], 5.397114, 0.348076);
  ExpectPoint(g.outlinePoints[3], 2.397114, -4.848076);
  ExpectPoint(g.outlinePoints[4], 0, -3.464102);
  // The secondary rafters still start next to V and step towards the gable.
  ASSERT_FALSE(g.secondaryRafters.empty());
  EXPECT_LT(g.secondaryRafters.front().p1.x, g.secondaryRafters.back().p1.x);
}

TEST_F(ValleyGeometryTest, MirroringNegatesEveryX)
{
  ValleyRafterSketchData s = DefaultData();
  s.supports = {Support(0), Support(2)};
  const ValleyRafterGeometry plain = Compute(s);
  s.mirrorX = true;
  ValleyRafterGeometry mirrored = Compute(s);
  ExpectPoint(mirrored.outlinePoints[10], 10.12, -5);
  ExpectPoint(mirrored.apex, -11.5, 1.75);
  EXPECT_NEAR(mirrored.extentMin.x, 10.87, 1e-9);
  // Negated back, every point is the unmirrored one; the lines are kept.
  mirrored.ForEachPoint([](XY& p) { p.x = -p.x; });
  ValleyRafterGeometry copy = plain;
  std::vector<XY> a, b;
  mirrored.ForEachPoint([&](XY& p) { a.push_back(p); });
  copy.ForEachPoint([&](XY& p) { b.push_back(p); });
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i)
    ExpectPoint(a[i], b[i].x, b[i].y, 1e-12);
  EXPECT_EQ(mirrored.valleyLineA.GetSlope(), plain.valleyLineA.GetSlope());
}

// Supports at 0 and 2 m from the wall: label points above the rafter (wallRight.x − p,
// wallRight.y + p tan φ + 0.35), lifted together by their band; the leaders go down to rows
// 0.75 apart below the lower edge's end.
TEST_F(ValleyGeometryTest, SupportFiguresAndTheirLabelRows)
{
  ValleyRafterSketchData s = DefaultData();
  s.supports = {Support(2)};
  // One support: its label point is not moved.
  ValleyRafterGeometry one = Compute(s);
  ASSERT_EQ(one.supportLabelPoints.size(), 1u);
  ExpectPoint(one.supportLabelPoints[0], 14.5, -1.75 + 2 * 0.7 + 0.35);
  s.supports = {Support(0), Support(2)};
  const ValleyRafterGeometry g = Compute(s);
  ASSERT_EQ(g.supportLabelPoints.size(), 2u);
  const double lift = g.supportLabelPoints[0].y - (-1.75 + 0.35);
  EXPECT_GE(lift, 0);
  EXPECT_NEAR(g.supportLabelPoints[1].y, -1.75 + 1.4 + 0.35 + lift, 1e-9);
  ASSERT_EQ(g.sectionSupportFigures.size(), 2u);
  const SupportFigure& second = g.sectionSupportFigures[1];
  ExpectPoint(second.position, 14.5, -0.35);
  ExpectPoint(second.dimensionStart, 14.5, g.rightLowerEnd.y - 0.75);
  ExpectPoint(second.dimensionEnd, 16.5, g.rightLowerEnd.y - 0.75);
  // In the plan along valley rafter B from its wall point: (−p, p cot β) = (−2, 2 · 0.6).
  ExpectPoint(g.planSupportFigures[1].position, -2, -3 + 1.2);
  ExpectPoint(g.planSupportFigures[1].dimensionStart, 0, 0);
  // The lowest label row widens the extent: −1.75 − 0.0109... − 0.75 − margin.
  EXPECT_NEAR(g.extentMin.y, std::min(-5.75, g.leftLowerEnd.y - 0.75) - 0.75, 1e-9);
}

TEST_F(ValleyGeometryTest, LoadsDriftsAndTheSectionAlone)
{
  ValleyRafterSketchData s = DefaultData();
  SketchAdditionalLoadEntry load;
  load.kind = 0, load.xa = 1, load.xl = 2, load.qa = load.qe = 1;
  s.additionalLoads = {load};
  const ValleyRafterGeometry shown = Compute(s, false), hidden = Compute(s, true);
  // The figure from the eaves end: A = (16.5 − 1, −1.75 + 0.7 + 0.35), B = A + (−2, 1.4), lifted.
  ASSERT_EQ(hidden.loadFigures.size(), 1u);
  EXPECT_NEAR(hidden.loadFigures[0].first.x, 15.5, 1e-9);
  EXPECT_NEAR(hidden.loadFigures[0].second.x, 13.5, 1e-9);
  EXPECT_NEAR(hidden.loadFigures[0].second.y - hidden.loadFigures[0].first.y, 1.4, 1e-9);
  // Hidden loads raise no snow band: it stands 0.85 above the higher of apex and dimension.
  EXPECT_NEAR(hidden.snowStart.y, std::max(hidden.apex.y, hidden.dimValleyTop.y) + 0.85, 1e-9);
  EXPECT_GE(shown.snowStart.y, shown.loadFigures[0].second.y + 0.85 - 1e-9);
  EXPECT_NEAR(hidden.driftStart.y, hidden.snowStart.y + 0.85, 1e-9);
  // No drift height: the drift has no length.
  EXPECT_EQ(hidden.driftStart.x, hidden.driftEnd.x);
  // A drift of h = 1 at the eaves: ls = max(5, 2) = 5 (within u = 5), ending at the eaves.
  s.driftHeight = 1, s.driftAtEaves = true;
  const ValleyRafterGeometry drift = Compute(s);
  EXPECT_NEAR(drift.driftEnd.x, 16.5, 1e-9);
  EXPECT_NEAR(drift.driftStart.x, 11.5, 1e-9);
  // Only the section: about the origin, the extents from the section alone.
  s.planView = false;
  const ValleyRafterGeometry alone = Compute(s);
  ExpectPoint(alone.sectionOffset, 0, 0);
  ExpectPoint(alone.apex, 0, 1.75);
  EXPECT_NEAR(alone.extentMin.x, alone.leftUpperEnd.x - 0.75, 1e-9);
  EXPECT_NEAR(alone.extentMax.x, alone.dimChainWall.x + 0.75, 1e-9);
}
