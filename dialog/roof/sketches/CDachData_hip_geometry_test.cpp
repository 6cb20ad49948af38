// The coordinates of the hip-rafter sketches: plan and section points, jack rafters with their
// limits, span points and label rows, drifts, items, titles, the view and the mirroring.
#include "roof_sketch_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using HipGeometryTest = RoofSketchTest;

void ExpectPoint(XY p, double x, double y, double tol = 1e-6)
{
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
}

// The annotations of the document, drawn unmirrored.
HipRafterSketchAnnotations Unmirrored(CDachData& d)
{
  HipRafterSketchAnnotations a = HipAnnotate(d);
  a.mirrored = false;
  return a;
}
} // namespace

// gratsparren.vkx unmirrored: lh = lwt = lwf = 4, hh = 3, lkh = 0, 10/28 cm; M = 4, so
// planCutDepth 2, otherSideLength o = 1.4, K = 0.28, sectionGap 2, U = 0.08, B = 0.32, margin 0.4;
// tan aT = 1, tan aF = 0, tan aH = 0.75, qbVertT = 0.1414214, dT = 0.0207107, qdVertH = 0.35,
// qdSinH = 0.084, qdCosH = 0.112.
TEST_F(HipGeometryTest, PlanAndSectionOfTheShippedExample)
{
  auto d = ReadExample("gratsparren.vkx");
  d->m_Steu.anzsparren3d = 3;
  const HipRafterSketchGeometry g = HipGeometry(*d, Unmirrored(*d));
  // Plan: no overhang, so the tip is the foot, and the hip end's edge lies on its wall.
  ExpectPoint(g.hipTop, 0, 0);
  ExpectPoint(g.hipTip, 4, 4);
  ExpectPoint(g.hipFoot, 4, 4);
  ExpectPoint(g.ridgeCut, 0, -2);
  ExpectPoint(g.otherHipEnd, -1.4, 1.4);
  ExpectPoint(g.hipEndEdgeCentre, 0, 4);
  ExpectPoint(g.hipEndWallCut, -1.4, 4);
  ExpectPoint(g.hipEndEdgeCut, -1.4, 4);
  // The hip's edges: ± qb/2 = 0.05 at right angles to it, (∓0.0353553, ±0.0353553).
  ExpectPoint(g.hipUpperEdgeTop, 0, 0.0707107);
  ExpectPoint(g.hipUpperEdgeTip, 3.9646447, 4.0353553);
  ExpectPoint(g.hipLowerEdgeTip, 4.0353553, 3.9646447);
  ExpectPoint(g.hipLowerEdgeTop, 0.05, -0.0207107);
  ExpectPoint(g.otherHipLowerCut, -1.4, 1.4 - 0.0707107);
  // 3D ridge end with n = 3 rafters of e = 0.8: −dT − (3 · 0.9 − 0.8) = −1.9207107.
  ExpectPoint(g.ridgeEnd3D, 0, -1.9207107);
  ExpectPoint(g.lhDimStart, 0, -1);
  ExpectPoint(g.lwtDimEnd, 4.56, 4);
  ExpectPoint(g.lwfDimStart, -1.68, 0);
  // Section: S = (2 + 4 + 1.4, 4); the eaves 4 right and 3 down; the other side cut 1.4 left.
  ExpectPoint(g.sectionOrigin, 7.4, 4);
  ExpectPoint(g.eaveTipAxis, 11.4, 1);
  ExpectPoint(g.eaveSupportAxis, 11.4, 1);
  ExpectPoint(g.otherSideAxisCut, 6.0, 2.95);
  ExpectPoint(g.sectionCutBottom, 6.0, 1 - 0.175);
  ExpectPoint(g.sectionRidgeTop, 7.4, 4.175);
  ExpectPoint(g.eaveTipTop, 11.484, 1.112);
  ExpectPoint(g.eaveTipBottom, 11.316, 0.888);
  ExpectPoint(g.hhDimBottom, 11.764, 1);
  ExpectPoint(g.hhDimTop, 11.764, 4);
  ExpectPoint(g.gustLineStart, 12.044, 1.112);
  ExpectPoint(g.gustLineEnd, 12.044, 4);
  // The cantilever line spans only qdSinH without an overhang.
  EXPECT_NEAR(g.cantileverLoadStart.x - g.cantileverLoadEnd.x, 0.084, 1e-9);
  // Wind from below: 0.14 + 0.12 = 0.26 below the axis at right angles to it, no length.
  ExpectPoint(g.underWindStart, 11.4 - 0.26 * 0.6, 1 - 0.26 * 0.8);
  ExpectPoint(g.underWindEnd, g.underWindStart.x, g.underWindStart.y, 1e-12);

  // Supports A (foot) and B (4 m from the foot): on the hip in plan, on the rafter axis in the
  // section; B's dimension one spacing below the eaves' axis, from its point to the foot.
  ASSERT_EQ(g.planSupports.size(), 2u);
  ExpectPoint(g.planSupports[0].position, 4, 4);
  ExpectPoint(g.planSupports[1].position, 0, 0);
  EXPECT_EQ(g.planSupports[1].letter, "B");
  ASSERT_EQ(g.sectionSupports.size(), 2u);
  ExpectPoint(g.sectionSupports[0].position, 11.4, 1);
  ExpectPoint(g.sectionSupports[1].position, 7.4, 4);
  ExpectPoint(g.sectionSupports[1].dimensionStart, 7.4, 0.72);
  ExpectPoint(g.sectionSupports[1].dimensionEnd, 11.4, 0.72);
  EXPECT_EQ(g.sectionSupports[1].objectCode, 257);

  // Label rows of H = 0.4: the dead load in row 1, the cantilever over it in row 2, the span band
  // from A to B in row 3 (lifted 0.8): the span points 1.08 + 0.75 x + 0.8. top = 4.88, the snow
  // line a band above it, the drift two; the titles B above the drift and 0.4 higher: 6.24.
  EXPECT_NEAR(g.deadLoadEnd.y, 4.255, 1e-9);
  EXPECT_NEAR(g.cantileverLoadStart.y, 1.112 + 0.08 + 0.4, 1e-9);
  ASSERT_EQ(g.spanPoints.size(), 2u);
  ExpectPoint(g.spanPoints[0], 11.4, 1.88);
  ExpectPoint(g.spanPoints[1], 7.4, 4.88);
  ExpectPoint(g.snowLineStart, 7.4, 5.2);
  ExpectPoint(g.snowLineEnd, 11.484, 5.2);
  EXPECT_NEAR(g.driftStart.y, 5.52, 1e-9);
  ExpectPoint(g.titlePlan, -1.4, 6.24);
  ExpectPoint(g.titleSection, 11.484, 6.24);
  // The view: from the lwf dimension and the plan's cut to the height dimension and the titles.
  ExpectPoint(g.viewLow, -1.68 - 0.4, -2 - 0.4);
  ExpectPoint(g.viewHigh, 11.764 + 0.4, 6.24 + 0.4);
}

TEST_F(HipGeometryTest, JackRaftersAndTheirLimits)
{
  struct Case
  {
    const char* name;
    double lh, lwt, lwf, hh;
    std::size_t plan, section;
    XY origin;
  } cases[] = {
      // Nothing entered: lh 4, lwt 3.2, sh 0.8; g = 0, 0.8, 1.6, 2.4 (the fifth sum is 3.2 itself).
      // Section step 0.8 · 4 / 3.2 = 1 over lh + o = 5.4: six. S = (2 + 4 + 1.4, 3.2).
      {"nothing entered", 0, 0, 0, 0, 4, 6, {7.4, 3.2}},
      // lwt 4: lh 5, sh 0.8: g = 0 … 3.2; section step 1 over 5 + 1.75: seven.
      {"lwt 4", 0, 4, 0, 0, 5, 7, {2.5 + 5 + 1.75, 4}},
      // The example: step 0.8 both ways, section 5.4 long: g = 0 … 4.8.
      {"4, 4, 4, 3", 4, 4, 4, 3, 5, 7, {7.4, 4}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDachData d;
    MakeHipRoof(d, c.lh, c.lwt, c.lwf, c.hh);
    const HipRafterSketchGeometry g = HipGeometry(d, Unmirrored(d));
    EXPECT_EQ(g.mainJacks.size(), c.plan);
    EXPECT_EQ(g.hipEndJacks.size(), c.plan);
    EXPECT_EQ(g.sectionJacks.size(), c.section);
    ExpectPoint(g.sectionOrigin, c.origin.x, c.origin.y);
    ASSERT_FALSE(g.mainJacks.empty());
    // The first pair starts at the hip foot.
    ExpectPoint(g.mainJacks[0].p1, g.hipFoot.x, g.hipFoot.y);
  }

  // The example's second pair at y = 3.2: from (3.2, 3.2) to the main overhang edge x = 4, and
  // straight up to the hip end's edge y = 4; the last section jack (g = 4.8, beyond lh) on the
  // other side: x = 11.4 − 4.8 = 6.6, y = 4 − 0.8 · 0.75 = 3.4.
  CDachData d;
  MakeHipRoof(d, 4, 4, 4, 3, 0, 10, 28);
  HipRafterSketchAnnotations a = Unmirrored(d);
  HipRafterSketchGeometry g = HipGeometry(d, a);
  ExpectPoint(g.mainJacks[1].p1, 3.2, 3.2);
  ExpectPoint(g.mainJacks[1].p2, 4, 3.2);
  ExpectPoint(g.hipEndJacks[1].p2, 3.2, 4);
  ExpectPoint(g.sectionJacks.back().p1, 6.6, 1);
  ExpectPoint(g.sectionJacks.back().p2, 6.6, 3.4);

  // A step of 0 draws no jacks and the computation goes on; a step typed in as a tiny number
  // stops after 500 pairs in each view.
  a.sh = 0;
  g = HipGeometry(d, a);
  EXPECT_TRUE(g.mainJacks.empty());
  EXPECT_TRUE(g.hipEndJacks.empty());
  EXPECT_TRUE(g.sectionJacks.empty());
  EXPECT_GT(g.viewHigh.y, g.viewLow.y);
  a.sh = 1e-9;
  g = HipGeometry(d, a);
  EXPECT_EQ(g.mainJacks.size(), 500u);
  EXPECT_EQ(g.sectionJacks.size(), 500u);
  // lwt 0 draws no plan jacks whatever the step.
  a.sh = 0.8;
  a.lwt = 0;
  g = HipGeometry(d, a);
  EXPECT_TRUE(g.mainJacks.empty());
  // A long hip end on a short span, as typed: sh = 200, the section step 200 · 0.01 / 1000 = 0.002
  // over 350.01 m would be 175005 pairs.
  CDachData odd;
  MakeHipRoof(odd, 0.01, 1000, 1000, 3);
  g = HipGeometry(odd, Unmirrored(odd));
  EXPECT_EQ(g.mainJacks.size(), 5u);
  EXPECT_EQ(g.sectionJacks.size(), 500u);
}

TEST_F(HipGeometryTest, OverhangAndObliqueHipEnd)
{
  // lh 4, lwt 4, lwf 2, lkh 1, hh 3: tan aT = 1, tan aF = 0.5, dF = 0.5, lkhTanH = 0.75.
  CDachData d;
  MakeHipRoof(d, 4, 4, 2, 3, 1, 10, 28);
  const HipRafterSketchGeometry g = HipGeometry(d, Unmirrored(d));
  // M = 4, o = 1.4.
  ExpectPoint(g.hipTip, 5, 5);
  ExpectPoint(g.hipEndWallCentre, 0, 2);
  ExpectPoint(g.hipEndEdgeCentre, 0, 2.5);
  ExpectPoint(g.hipEndWallCut, -1.4, 2 + 1.4 * 0.5);
  ExpectPoint(g.hipEndEdgeCut, -1.4, 3.2);
  ExpectPoint(g.otherHipTip, -5, 5);
  ExpectPoint(g.lkhDimEnd, 5, -1);
  // Section: S = (2 + 5 + 1.4, 5); the eave tip 5 right and 3.75 down, the support 0.75 above it.
  ExpectPoint(g.sectionOrigin, 8.4, 5);
  ExpectPoint(g.eaveTipAxis, 13.4, 1.25);
  ExpectPoint(g.eaveSupportAxis, 12.4, 2);
  // The hip-end jacks end on the overhang edge through (0, 2.5) and (5, 5): at y = 4, x = 4.
  ExpectPoint(g.hipEndJacks[0].p1, 4, 4);
  ExpectPoint(g.hipEndJacks[0].p2, 4, 4.5);
  ExpectPoint(g.mainJacks[0].p2, 5, 4);
}

TEST_F(HipGeometryTest, SupportsSpanPointsAndTheViewsLowerBound)
{
  struct Case
  {
    const char* name;
    std::vector<double> positions;  // foot first
    double lowY;                    // of the section alone, before the margin
    std::size_t spans;
  } cases[] = {
      // S = (0, 0) without the plan: sectionCutBottom.y = −3 − 0.175.
      {"none", {}, -3.175, 0},
      // One support: no span band; its dimension on the eaves' axis.
      {"one", {0}, -3.175, 1},
      // Three: the lowest dimension two spacings below: −3.175 − 0.56.
      {"three", {0, 2, 4}, -3.735, 3},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDachData d;
    MakeHipRoof(d, 4, 4, 4, 3, 0, 10, 28);
    for (std::size_t i = 0; i < c.positions.size(); ++i)
      AddHipSupport(d, i == 0 ? 1 : 3, c.positions[i], 1, 0);
    HipRafterSketchAnnotations a = Unmirrored(d);
    a.drawPlan = false;
    const HipRafterSketchGeometry g = HipGeometry(d, a);
    ExpectPoint(g.sectionOrigin, 0, 0);
    EXPECT_NEAR(g.viewLow.y, c.lowY - 0.4, 1e-9);
    ASSERT_EQ(g.spanPoints.size(), c.spans);
    if (c.spans == 1)
    {
      // Unlifted, U above the axis at the foot: −3 + 0.08; the dimension on the axis, y = −3.
      ExpectPoint(g.spanPoints[0], 4, -2.92);
      EXPECT_NEAR(g.sectionSupports[0].dimensionStart.y, -3, 1e-12);
    }
    if (c.spans == 3)
    {
      // Rows: dead 1, cantilever 2, the band from A to C in row 3: lifted 0.8.
      ExpectPoint(g.spanPoints[1], 2, -3 + 0.08 + 1.5 + 0.8);
      EXPECT_NEAR(g.sectionSupports[2].dimensionStart.y, -3 - 0.56, 1e-12);
      ExpectPoint(g.sectionSupports[2].dimensionEnd, 4, -3.56);
    }
  }
}

TEST_F(HipGeometryTest, DriftLengths)
{
  struct Case
  {
    const char* name;
    double lh, height;
    int atRidge;
    double length;
  } cases[] = {
      // L = lkh + lh + qdSinH: a 20 m span (hh 10, qd 0.28: qdSinH = 0.14 · sin atan(0.5)).
      {"1 m: the lower bound", 20, 1, 0, 5},
      {"10 m: the upper bound", 20, 10, 0, 15},
      {"none", 20, 0, 0, 0},
      // The example: L = 4 + 0.084 < 5.
      {"capped at the rafter", 4, 1, 0, 4.084},
      {"at the ridge", 20, 1, 1, 5},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDachData d;
    MakeHipRoof(d, c.lh, c.lh, c.lh, c.lh == 4 ? 3 : 10, 0, 10, 28);
    d.m_Last.schneeAnsammHL = c.height;
    d.m_Last.schneeAnsammSL = c.atRidge;
    const HipRafterSketchGeometry g = HipGeometry(d, Unmirrored(d));
    EXPECT_NEAR(g.driftEnd.x - g.driftStart.x, c.length, 1e-9);
    if (c.atRidge)
      EXPECT_NEAR(g.driftStart.x, g.sectionOrigin.x, 1e-9);  // from the ridge
    else
      EXPECT_NEAR(g.driftEnd.x, g.eaveTipTop.x, 1e-12);  // to the eaves
    EXPECT_NEAR(g.driftStart.y, g.snowLineStart.y + 0.08 * c.lh, 1e-9);
  }
}

TEST_F(HipGeometryTest, ReinforcementsAndAdditionalLoads)
{
  // The example's section: eaveSupportAxis (11.4, 1), tan aH = 0.75, cos aH = 0.8.
  auto d = ReadExample("gratsparren.vkx");
  DACH_SubZusatzQuerType r;
  r.bauteil = 5, r.art = 2, r.xa = 1, r.xl = 2, r.z = 2, r.b = 8, r.d = 10;
  d->m_Quer.zusatz.push_back(r);
  // A uniform load from 3 to 4 near the ridge and a horizontal point load at 2.
  AddLoad(*d, 5, 0, 0, 3, 1, 1.0, 0);
  AddLoad(*d, 5, 2, 1, 2, 0, 1.0, 0);
  d->m_Syst.SupportList.resize(1);  // the foot alone: no span band
  d->DistributeSupports();
  const HipRafterSketchAnnotations a = Unmirrored(*d);
  // Reinforcement: A = (11.4 − 1, 1 + 0.75 + 0.175 − 0.125 / 2 − 0.025) = (10.4, 1.8375), its far
  // end 2 further up the slope: (8.4, 3.3375), drawn far end first.
  HipRafterSketchGeometry g = HipGeometry(*d, a, false);
  ASSERT_EQ(g.reinforcements.size(), 1u);
  ExpectPoint(g.reinforcements[0].second, 10.4, 1.8375);
  ExpectPoint(g.reinforcements[0].first, 8.4, 3.3375);

  // The uniform load: near (8.4, 1 + 0.08 + 2.25), far (7.4, 4.08), in row 2 over the dead load
  // (the cantilever's row 2 lies at the eaves only): lifted 0.4; top = 4.48 above the dead load's
  // 4.255, so the snow line at 4.8. The point load, horizontal: 0.011 further left, row 2 as well.
  ASSERT_EQ(g.additionalLoads.size(), 2u);
  ExpectPoint(g.additionalLoads[0].first, 7.4, 4.48);
  ExpectPoint(g.additionalLoads[0].second, 8.4, 3.73);
  ExpectPoint(g.additionalLoads[1].first, 9.4 - 0.011, 1.08 + 1.5 + 0.4);
  EXPECT_NEAR(g.snowLineStart.y, 4.8, 1e-9);
  // Placed alone: the first load keeps its place over the rafter, the snow line stays at the
  // dead load's 4.255 + 0.32.
  g = HipGeometry(*d, a, true);
  ExpectPoint(g.additionalLoads[0].first, 7.4, 4.08);
  EXPECT_NEAR(g.snowLineStart.y, 4.575, 1e-9);
}

TEST_F(HipGeometryTest, MirroringTurnsEachViewAboutItsOwnOrigin)
{
  // Every plan x is negated (about the hip's top); the section turns about its ridge, so that it
  // still stands right of the plan with its eaves towards it, as the plan has them.
  auto d = ReadExample("gratsparren.vkx");
  const HipRafterSketchAnnotations mirrored = HipAnnotate(*d);
  ASSERT_TRUE(mirrored.mirrored);
  const HipRafterSketchGeometry m = HipGeometry(*d, mirrored);
  const HipRafterSketchGeometry u = HipGeometry(*d, Unmirrored(*d));
  ExpectPoint(m.hipUpperEdgeTip, -3.9646447, 4.0353553);
  ExpectPoint(m.lwtDimEnd, -4.56, 4);
  ExpectPoint(m.sectionOrigin, 7.4, 4);
  for (const auto& [mp, up] : {std::pair{m.eaveTipTop, u.eaveTipTop}, std::pair{m.snowLineEnd, u.snowLineEnd},
                               std::pair{m.spanPoints[0], u.spanPoints[0]},
                               std::pair{m.titleSection, u.titleSection}})
    ExpectPoint(mp, 2 * 7.4 - up.x, up.y);
  // With its eaves towards the plan the section has its height's dimension beyond its other
  // side's cut (7.4 + 1.4), a dimension spacing (0.07 · 4) out: the room between the views is the
  // gust figure's.
  ExpectPoint(m.hhDimBottom, 7.4 + 1.4 + 0.28, u.hhDimBottom.y);
  ExpectPoint(m.titlePlan, 1.4, u.titlePlan.y);
  for (std::size_t i = 0; i < u.sectionJacks.size(); ++i)
    EXPECT_NEAR(m.sectionJacks[i].p2.x, 2 * 7.4 - u.sectionJacks[i].p2.x, 1e-9);
  for (std::size_t i = 0; i < u.mainJacks.size(); ++i)
    EXPECT_NEAR(m.mainJacks[i].p2.x, -u.mainJacks[i].p2.x, 1e-9);
  // The view: from the lwt dimension, −(4.56 + 0.4), to a spacing beyond the height's dimension,
  // 9.08 + 0.28 + 0.4 = 9.76; heights as unmirrored.
  ExpectPoint(m.viewLow, -4.96, u.viewLow.y);
  ExpectPoint(m.viewHigh, 9.76, u.viewHigh.y);

  // Without the plan both turn about x = 0: the view (−1.8, y1) … (4.764, y2) becomes
  // (−4.764, y1) … (1.8, y2).
  HipRafterSketchAnnotations alone = mirrored;
  alone.drawPlan = false;
  const HipRafterSketchGeometry s = HipGeometry(*d, alone);
  ExpectPoint(s.sectionOrigin, 0, 0);
  EXPECT_NEAR(s.viewLow.x, -(4.364 + 0.4), 1e-9);
  EXPECT_NEAR(s.viewHigh.x, 1.4 + 0.4, 1e-9);
  ExpectPoint(s.eaveTipTop, -4.084, -3 + 0.112);
}
