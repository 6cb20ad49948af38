// CDachData: the coordinates of the hip-rafter sketches: the plan of the hip corner with its jack
// rafters, the section through the main roof, the support items, the load lines of the section
// placed so that their labels keep apart, the additional loads and reinforcements, the titles,
// the view and the mirroring.
#include "CDachData.h"

#include "C1Tetris.h"
#include "HipRafterSketchRecords.h"
#include "roof_sketch_shared.h"
#include "toolbox_builders.h"
#include "toolbox_geometry.h"

#include <algorithm>
#include <cmath>

namespace
{
// Jack rafters drawn along one view at most: a roof drawn sensibly has a few dozen, and a step
// typed in as a tiny number would otherwise keep the preview busy for hours.
constexpr int kMaxJackPairs = 500;

// The stations 0, step, 2 step, … (the step added up) below the limit; none for a step that is
// not positive.
template <class F> void ForEachJack(double limit, double step, F&& f)
{
  if (!(step > 0))
    return;
  int pairs = 0;
  for (double g = 0; g < limit && pairs < kMaxJackPairs; g += step, ++pairs)
    f(g);
}

void Lift(XY& p, double dy) { p.y += dy; }

} // namespace

void CDachData::ComputeHipRafterGeometry(HipRafterSketchGeometry& g, HipRafterSketchAnnotations a,
                                         bool bPlaceAdditionalLoadsAlone)
{
  const double tanT = std::tan(a.aT), tanF = std::tan(a.aF), tanH = std::tan(a.aH);
  const double o = a.otherSideLength, K = a.dimensionSpacing, U = a.loadLineGap, B = a.loadBandHeight;

  // 1. Plan, the origin at the hip's top.
  g.planOrigin = g.hipTop = MakePoint2D(0, 0);
  g.hipTip = MakePoint2D(a.lh + a.lkh, a.lwt + a.lkhTanT);
  g.hipFoot = MakePoint2D(a.lh, a.lwt);
  g.ridgeCut = MakePoint2D(0, -a.planCutDepth);
  g.otherHipEnd = MakePoint2D(-o, o * tanT);
  g.eaveEdgeAtTop = MakePoint2D(g.hipTip.x, 0);
  g.eaveEdgeCut = MakePoint2D(g.hipTip.x, g.ridgeCut.y);
  g.wallCut = MakePoint2D(g.hipFoot.x, g.ridgeCut.y);
  g.cutCorner = MakePoint2D(g.otherHipEnd.x, g.ridgeCut.y);
  g.hipEndWallCentre = MakePoint2D(0, a.lwf);
  g.hipEndEdgeCentre = MakePoint2D(0, a.lwf + a.dF);
  g.hipEndWallCut = MakePoint2D(g.otherHipEnd.x, a.lwf + o * tanF);
  g.hipEndEdgeCut = MakePoint2D(g.otherHipEnd.x, g.hipEndWallCut.y + a.dF);
  g.otherHipTip = MakePoint2D(-a.lh - a.lkh, g.hipTip.y);
  const int n = DachRafterPairs(m_Steu.anzsparren3d);
  g.ridgeEnd3D = MakePoint2D(0, -a.dT - (n * (a.e + a.qb) - a.e));
  g.eaveEnd3D = MakePoint2D(g.hipTip.x, g.ridgeEnd3D.y);
  g.otherEaveEnd3D = MakePoint2D(g.otherHipTip.x, g.ridgeEnd3D.y);
  g.hipUpperEdgeTop = MakePoint2D(0, a.qbVertT / 2);
  g.hipUpperEdgeTip = Moved(g.hipTip, -a.qbSinT, a.qbCosT);
  g.hipLowerEdgeTip = Moved(g.hipTip, a.qbSinT, -a.qbCosT);
  g.hipLowerEdgeTop = MakePoint2D(a.qb / 2, -a.dT);
  g.ridgeBandRightCut = MakePoint2D(a.qb / 2, g.ridgeCut.y);
  g.ridgeBandLeftCut = MakePoint2D(-a.qb / 2, g.ridgeCut.y);
  g.ridgeBandLeftTop = MakePoint2D(-a.qb / 2, -a.dT);
  g.otherHipLowerCut = Moved(g.otherHipEnd, 0, -a.qbVertT / 2);
  g.otherHipUpperCut = Moved(g.otherHipEnd, 0, a.qbVertT / 2);

  // 2. Jack rafters of the plan from the hip foot towards the top: one of the main roof to its
  // overhang edge, one of the hip end straight up to the hip end's overhang edge.
  g.mainJacks.clear();
  g.hipEndJacks.clear();
  if (a.lwt > 0)
  {
    const Line2D hipLine = LineThrough(g.hipTop, g.hipTip);
    const Line2D hipEndEdge = LineThrough(g.hipEndEdgeCentre, g.hipTip);
    ForEachJack(a.lwt, a.sh, [&](double s) {
      const double y = a.lwt - s;
      const XY X = hipLine.PointAtY(y);
      g.mainJacks.push_back(XYPair{X, MakePoint2D(g.hipTip.x, y)});
      g.hipEndJacks.push_back(XYPair{X, hipEndEdge.PointAtX(X.x)});
    });
  }

  // 3. Dimension points of the plan.
  g.lhDimStart = MakePoint2D(0, -a.planCutDepth / 2);
  g.lhDimEnd = MakePoint2D(g.hipFoot.x, g.lhDimStart.y);
  g.lkhDimEnd = MakePoint2D(g.hipTip.x, g.lhDimStart.y);
  g.lwtDimStart = MakePoint2D(g.hipTip.x + 2 * K, 0);
  g.lwtDimEnd = MakePoint2D(g.lwtDimStart.x, a.lwt);
  g.lwfDimStart = MakePoint2D(g.otherHipEnd.x - K, 0);
  g.lwfDimEnd = MakePoint2D(g.lwfDimStart.x, a.lwf);
  g.shMarkStart = MakePoint2D(g.hipTip.x + K, a.lwt - a.sh);
  g.shMarkEnd = MakePoint2D(g.shMarkStart.x, a.lwt);

  // 4. Section, the ridge on the hip's axis, right of the plan. Mirrored, each view turns about
  // its own origin: the section is laid out as far left of the plan's origin as it would stand
  // right of it, so that once every x is negated (step 15) it stands right of the plan again
  // with its eaves towards the plan, as the plan has them.
  if (a.drawPlan)
  {
    const double x = a.sectionGap + g.hipTip.x + o;
    g.sectionOrigin = MakePoint2D(a.mirrored ? -x : x, g.hipTip.y);
  }
  else
    g.sectionOrigin = MakePoint2D(0, 0);
  const XY S = g.sectionOrigin;
  g.sectionRidge = S;
  g.eaveTipAxis = MakePoint2D(S.x + a.lh + a.lkh, S.y - a.hh - a.lkhTanH);
  g.eaveSupportAxis = MakePoint2D(S.x + a.lh, g.eaveTipAxis.y + a.lkhTanH);
  g.otherSideAxisCut = MakePoint2D(S.x - o, S.y - o * tanH);
  g.sectionCutTop = MakePoint2D(g.otherSideAxisCut.x, S.y + a.qdVertH / 2);
  g.sectionCutBottom = MakePoint2D(g.otherSideAxisCut.x, g.eaveTipAxis.y - a.qdVertH / 2);
  g.eaveTipLevelCut = MakePoint2D(g.otherSideAxisCut.x, g.eaveTipAxis.y);
  g.supportLevelCut = MakePoint2D(g.otherSideAxisCut.x, g.eaveSupportAxis.y);
  g.sectionRidgeTop = Moved(S, 0, a.qdVertH / 2);
  g.eaveTipTop = Moved(g.eaveTipAxis, a.qdSinH, a.qdCosH);
  g.eaveTipBottom = Moved(g.eaveTipAxis, -a.qdSinH, -a.qdCosH);
  g.sectionRidgeBottom = Moved(S, 0, -a.qdVertH / 2);
  g.otherSideCutBottom = Moved(g.otherSideAxisCut, 0, -a.qdVertH / 2);
  g.otherSideCutTop = Moved(g.otherSideAxisCut, 0, a.qdVertH / 2);
  // The height's dimension stands beyond the eaves, or, when the eaves face the plan, beyond the
  // section's cut edge: between the views the gust figure and the plan's dimension take the room.
  const bool eavesTowardsPlan = a.mirrored && a.drawPlan;
  g.hhDimBottom = MakePoint2D(eavesTowardsPlan ? g.otherSideAxisCut.x - K : g.eaveTipTop.x + K, g.eaveSupportAxis.y);
  g.hhDimTop = MakePoint2D(g.hhDimBottom.x, S.y);
  g.deadLoadStart = Moved(g.eaveTipTop, 0, U);
  g.deadLoadEnd = Moved(g.sectionRidgeTop, 0, U);
  g.cantileverLoadStart = g.deadLoadStart;
  g.cantileverLoadEnd = MakePoint2D(
      g.eaveSupportAxis.x, g.cantileverLoadStart.y + AbsDifference(g.cantileverLoadStart.x, g.eaveSupportAxis.x) * tanH);

  // 5. Jack rafters of the section: the hip end's jacks seen from the side, sh · cot aT apart.
  g.sectionJacks.clear();
  if (a.lh + o > 0)
  {
    const Line2D mainSide = LineThrough(S, g.eaveTipAxis);
    const Line2D otherSide = LineThrough(S, g.otherSideAxisCut);
    ForEachJack(a.lh + o, CotTimes(a.aT, a.sh), [&](double s) {
      const double x = g.eaveSupportAxis.x - s;
      g.sectionJacks.push_back(
          XYPair{MakePoint2D(x, g.eaveTipAxis.y), (s < a.lh ? mainSide : otherSide).PointAtX(x)});
    });
  }

  // 6. The field loads' ends, above the supports (x measured horizontally from the foot).
  g.spanPoints.clear();
  for (const SupportAnnotation& s : a.supports)
    g.spanPoints.push_back(MakePoint2D(g.eaveSupportAxis.x - s.x, g.eaveSupportAxis.y + U + s.x * tanH));

  // 7. Labels of the load lines in rows of H over the stretch from the ridge to the eaves.
  const double H = B + U;
  C1Tetris rows;
  auto band = [&](C1Tetris& list, double c, double d, double gap) {
    return list.AddBand(g.sectionRidgeTop.x, g.eaveTipTop.x, c, d, H, gap);
  };
  auto place = [&](XY& start, XY& end) {
    const double lift = band(rows, start.x, end.x, 0.01);
    Lift(start, lift);
    Lift(end, lift);
  };
  place(g.deadLoadStart, g.deadLoadEnd);
  place(g.cantileverLoadStart, g.cantileverLoadEnd);
  double top = std::max(g.sectionRidgeTop.y, g.deadLoadEnd.y);
  if (g.spanPoints.size() >= 2)
  {
    const double lift = band(rows, g.spanPoints.front().x, g.spanPoints.back().x, 0.05);
    for (XY& p : g.spanPoints)
    {
      Lift(p, lift);
      top = std::max(top, p.y);
    }
  }

  // 8. Wind from below under the overhang and up the slope, the gust pressure right of the
  // eaves, snow above everything, and the drift of twice its height (5 m to 15 m, never longer
  // than the rafter) at the eaves or at the ridge.
  {
    const double r = a.qd / 2 + a.underWindOffset, u = a.underWind;
    g.underWindStart = Moved(g.eaveTipAxis, -r * std::sin(a.aH), -r * std::cos(a.aH));
    g.underWindEnd = Moved(g.underWindStart, -u, u * tanH);
  }
  g.gustLineStart = MakePoint2D(g.eaveTipTop.x + 2 * K, g.eaveTipTop.y);
  g.gustLineEnd = MakePoint2D(g.gustLineStart.x, S.y);
  g.snowLineStart = MakePoint2D(g.sectionRidgeTop.x, top);
  g.snowLineEnd = MakePoint2D(g.eaveTipTop.x, top);
  {
    const double L = a.lkh + a.lh + a.qdSinH;
    const double ls = a.driftHeight <= 0 ? 0.0 : std::min(L, std::min(15.0, std::max(5.0, 2 * a.driftHeight)));
    g.driftEnd.x = a.driftAtEave ? g.eaveTipTop.x : g.eaveTipTop.x - (L - ls);
    g.driftStart.x = g.driftEnd.x - ls;
    g.driftStart.y = g.driftEnd.y = g.snowLineStart.y + B;
  }

  // 9. Reinforcements: a band under the hip's top edge, its top z below it, from xa to xa + xl.
  g.reinforcements.clear();
  for (const ReinforcementAnnotation& r : a.reinforcements)
  {
    ReinforcementSketchItem item = MakeSketchItem(r);
    const XY A = MakePoint2D(g.eaveSupportAxis.x - r.xa,
                             g.eaveSupportAxis.y + r.xa * tanH + a.qdVertH / 2 - std::fabs(r.depth / std::cos(a.aH)) / 2 -
                                 std::fabs(r.z / std::cos(a.aH)));
    item.first = Moved(A, -r.xl, r.xl * tanH);
    item.second = A;
    g.reinforcements.push_back(item);
  }

  // 10. Additional loads above the rafter, the far end (xa + xl from the foot) first.
  g.additionalLoads.clear();
  for (const AdditionalLoadAnnotation& l : a.additionalLoads)
  {
    AdditionalLoadSketchItem item = MakeSketchItem(l);
    XY nearEnd = MakePoint2D(g.eaveSupportAxis.x - l.xa, g.eaveSupportAxis.y + U + l.xa * tanH);
    XY farEnd = Moved(nearEnd, -l.xl, l.xl * tanH);
    if (l.direction == 1)
      nearEnd.x -= 0.011, farEnd.x -= 0.011;
    item.first = farEnd;
    item.second = nearEnd;
    g.additionalLoads.push_back(item);
  }

  // 11. The additional loads' labels: clear of the load lines', or of each other only.
  C1Tetris alone;
  C1Tetris& additionalRows = bPlaceAdditionalLoadsAlone ? alone : rows;
  for (AdditionalLoadSketchItem& item : g.additionalLoads)
  {
    const double lift = band(additionalRows, item.first.x, item.second.x, 0.01);
    Lift(item.first, lift);
    Lift(item.second, lift);
    if (!bPlaceAdditionalLoadsAlone)
      top = std::max({top, item.first.y, item.second.y});
  }
  g.snowLineStart.y = g.snowLineEnd.y = top + B;
  g.driftStart.y = g.driftEnd.y = top + 2 * B;

  // 12. Supports on the hip in the plan and on the rafter in the section, each support's
  // position dimension one spacing further down.
  g.planSupports.clear();
  g.sectionSupports.clear();
  for (std::size_t i = 0; i < a.supports.size(); ++i)
  {
    const SupportAnnotation& s = a.supports[i];
    SupportSketchItem plan = MakeSketchItem(s);
    plan.position = Moved(g.hipFoot, -(s.x - s.dx), -(s.x * tanT + s.dy));
    plan.dimensionStart = plan.dimensionEnd = MakePoint2D(0, 0);
    g.planSupports.push_back(plan);
    SupportSketchItem section = MakeSketchItem(s);
    section.position = MakePoint2D(g.eaveSupportAxis.x - (s.x + s.dx), g.eaveSupportAxis.y + s.x * tanH + s.dy);
    const double y = g.eaveTipAxis.y - static_cast<double>(i) * K;
    section.dimensionStart = MakePoint2D(section.position.x, y);
    section.dimensionEnd = MakePoint2D(g.eaveSupportAxis.x, y);
    g.sectionSupports.push_back(section);
  }

  // 13. Titles above both views.
  const double titleY = std::max({a.drawPlan ? g.hipUpperEdgeTip.y : S.y, a.drawSection ? g.sectionRidgeTop.y : 0.0,
                                  g.driftStart.y + B}) +
                        a.titleGap;
  g.titlePlan = MakePoint2D(g.otherHipEnd.x, titleY);
  g.titleSection = MakePoint2D(g.eaveTipTop.x, titleY);

  // 14. The view.
  XY low = MakePoint2D(0, 0), high = MakePoint2D(0, 0);
  if (a.drawPlan)
    low = MakePoint2D(g.lwfDimStart.x, g.ridgeCut.y), high = MakePoint2D(g.lwtDimEnd.x, titleY);
  else if (a.drawSection)
    low = high = S;
  if (a.drawSection)
  {
    const std::size_t supports = a.supports.size();
    LowerIfFinite(low.x, g.sectionCutBottom.x);
    LowerIfFinite(low.y, g.sectionCutBottom.y - (supports >= 1 ? static_cast<double>(supports - 1) * K : 0.0));
    RaiseIfFinite(high.x, g.hhDimBottom.x);
    if (eavesTowardsPlan)
      LowerIfFinite(low.x, g.hhDimBottom.x - K);
    RaiseIfFinite(high.y, g.titleSection.y);
  }
  for (double* v : {&low.x, &low.y, &high.x, &high.y})
    if (!std::isfinite(*v))
      *v = 0;
  g.viewLow = Moved(low, -a.viewMargin, -a.viewMargin);
  g.viewHigh = Moved(high, a.viewMargin, a.viewMargin);

  // 15. Mirroring: every x negated; the item angles stay, the drawing turns the loads itself.
  if (a.mirrored)
  {
    g.ForEachPoint([](XY& p) { p.x = -p.x; });
    const XY viewLow = g.viewLow, viewHigh = g.viewHigh;
    g.viewLow = MakePoint2D(-viewHigh.x, viewLow.y);
    g.viewHigh = MakePoint2D(-viewLow.x, viewHigh.y);
  }
}
