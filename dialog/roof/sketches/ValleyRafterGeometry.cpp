#include "ValleyRafterGeometry.h"

#include "C1Tetris.h"
#include "roof_sketch_shared.h"
#include "toolbox_builders.h"
#include "toolbox_geometry.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// Rafters drawn along one view at most: a roof of sensible size has a few dozen (150 at 62.5 cm
// are a roof 94 m long), one typed in absurdly large would keep the preview busy for minutes,
// since the 3D sketch cuts every rafter with the valleys and the faces.
constexpr int kMaxRafters = 150;

// A vertical line through x: Line2D takes it as a very steep one, so it goes second into
// IntersectLines.
Line2D Vertical(double x) { return LineThrough(MakePoint2D(x, 0), MakePoint2D(x, 1)); }

// The label bands of the section: a label over x1 … x2 beside the range r1 … r2; the distance
// of the row it lands in.
class LabelBands
{
public:
  double Add(double x1, double x2, double r1, double r2, double width, double gap)
  {
    const double m = std::min(r1, r2);
    return m_rows->AddBand(r1, r2, x1 - m, x2 - m, width, gap);
  }
  void Clear() { m_rows = std::make_unique<C1Tetris>(); }

private:
  std::unique_ptr<C1Tetris> m_rows = std::make_unique<C1Tetris>();
};
} // namespace

void ComputeValleyRafterGeometry(ValleyRafterGeometry& g, ValleyRafterSketchData d, bool loadsHidden)
{
  const double S = d.sketchScale, phi = d.pitchMain, tanPhi = std::tan(phi);
  const double W = d.ln + d.lkh, s = std::sin(d.a);
  const double u = d.lkh + CotTimes(phi, d.hn);
  const double H = d.hn + d.dhn + TanTimes(phi, d.lkh);
  XY* P = g.outlinePoints;

  // 1. Plan outline.
  P[0] = MakePoint2D(0, 0);
  P[1] = MakePoint2D(0, W / s);
  const double c = W * CotTimes(d.a, 1.0) + d.gableOffset;
  P[2] = Moved(P[1], c * std::sin(d.a), -c * std::cos(d.a));
  P[3] = Moved(P[2], -2 * W * std::cos(d.a), -2 * W * std::sin(d.a));
  P[4] = MakePoint2D(0, -W / s);
  const double yb = -W / s - d.planMargin, yt = W / s + d.planMargin;
  P[5] = MakePoint2D(0, yb);
  P[6] = MakePoint2D(-d.lkh, yb);
  P[7] = MakePoint2D(-d.lkh - d.lh + d.qb / 2, yb);
  P[8] = MakePoint2D(P[7].x - d.qd, yb);
  P[9] = MakePoint2D(P[8].x - d.lh + d.qb / 2, yb);
  P[10] = MakePoint2D(P[9].x - d.lkh, yb);
  for (int i = 11; i <= 16; ++i)
    P[i] = MakePoint2D(P[21 - i].x, yt);

  // 2. Lines of the secondary roof.
  g.eavesLineA = LineThrough(P[1], P[2]);
  g.gableLine = LineThrough(P[2], P[3]);
  g.eavesLineB = LineThrough(P[3], P[4]);

  // 3. Wall and gable points.
  g.wallCornerA = MakePoint2D(-d.lkh, g.eavesLineA.YAtX(-d.lkh) - d.lkh / s);
  g.gableWallA = IntersectLines(g.eavesLineA.Translated(0, -d.lkh / s), g.gableLine);
  g.gableWallB = IntersectLines(g.eavesLineB.Translated(0, d.lkh / s), g.gableLine);
  g.wallCornerB = MakePoint2D(-d.lkh, g.eavesLineB.YAtX(-d.lkh) + d.lkh / s);
  g.gableMid =
      IntersectLines(g.eavesLineA.ParallelAtDistance(-Distance2D(P[2].x, P[2].y, P[3].x, P[3].y) / 2), g.gableLine);

  // 4. Secondary ridge and the valleys: V is where the main roof reaches the secondary ridge.
  g.ridgeLine = LineThrough(g.gableMid, P[0]);
  const XY V = g.valleyPoint = MakePoint2D(-u, g.ridgeLine.YAtX(-u));
  g.valleyLineA = LineThrough(P[1], V);
  g.valleyLineB = LineThrough(P[4], V);

  // 5. The members' outlines, qb wide.
  g.valleyAPlus = g.valleyLineA.ParallelAtDistance(d.qb / 2);
  g.valleyAMinus = g.valleyLineA.ParallelAtDistance(-d.qb / 2);
  g.valleyBPlus = g.valleyLineB.ParallelAtDistance(d.qb / 2);
  g.valleyBMinus = g.valleyLineB.ParallelAtDistance(-d.qb / 2);
  g.ridgePlus = g.ridgeLine.ParallelAtDistance(d.qb / 2);
  g.ridgeMinus = g.ridgeLine.ParallelAtDistance(-d.qb / 2);
  g.ridgeCornerPlus = g.ridgePlus.GetStartPoint();
  g.ridgeCornerMinus = g.ridgeMinus.GetStartPoint();
  g.ridgeValleyBJoint = IntersectLines(g.ridgeMinus, g.valleyBPlus);
  g.valleyBCornerPlus = g.valleyBPlus.GetStartPoint();
  g.valleyBCornerMinus = g.valleyBMinus.GetStartPoint();
  g.valleyBValleyAJoint = IntersectLines(g.valleyBMinus, g.valleyAPlus);
  g.valleyACornerPlus = g.valleyAPlus.GetStartPoint();
  g.valleyACornerMinus = g.valleyAMinus.GetStartPoint();
  g.valleyARidgeJoint = IntersectLines(g.valleyAMinus, g.ridgePlus);
  g.valleyAValleyBJoint = IntersectLines(g.valleyAMinus, g.valleyBPlus);
  g.valleyBWallCross = IntersectLines(g.valleyBMinus, LineThrough(P[6], g.wallCornerB));

  // 6. Where the valleys and the ridge cross the ridge strip and the wall line.
  const double xr = (P[8].x + P[7].x) / 2;
  g.valleyBAtRidgeStrip = g.valleyLineB.PointAtX(xr);
  g.valleyAAtRidgeStrip = g.valleyLineA.PointAtX(xr);
  g.ridgeAtRidgeStrip = g.ridgeLine.PointAtX(xr);
  g.valleyBAtWall = g.valleyLineB.PointAtX(-d.lkh);
  g.valleyAAtWall = g.valleyLineA.PointAtX(-d.lkh);

  // 7. Dimension points of the plan.
  const double yd = yb - d.dimensionGap;
  g.dimRidgeBottom = MakePoint2D(-d.lkh - d.lh, yd);
  g.dimWallBottom = MakePoint2D(-d.lkh, yd);
  g.dimEavesBottom = MakePoint2D(0, yd);
  const double gx = d.dimensionGap * std::sin(d.a), gy = -d.dimensionGap * std::cos(d.a);
  g.dimGableMid = Moved(g.gableMid, gx, gy);
  g.dimGableWallB = Moved(g.gableWallB, gx, gy);
  g.angleMarkCorner = P[4];
  g.angleMarkLow = MakePoint2D(0, -W / s - d.angleMarkOffset);

  // 8. Rafters of the main roof, from the upper plan edge down; the jack rafters end on the
  // valley rafters.
  g.mainRafters.clear();
  for (int k = 1; k <= kMaxRafters; ++k)
  {
    const double y = yt - k * d.e;
    const Line2D rafter = LineThrough(MakePoint2D(P[12].x, y), MakePoint2D(P[15].x, y));
    XY end = rafter.GetEndPoint();
    if (V.y < y && y <= g.wallCornerA.y)
      end = IntersectLines(rafter, g.valleyLineA);
    else if (g.wallCornerB.y < y && y <= V.y)
      end = IntersectLines(rafter, g.valleyLineB);
    g.mainRafters.push_back(XYPair{rafter.GetStartPoint(), end});
    if (!(y > yb + d.e))
      break;
  }

  // 9. Rafters of the secondary roof, from V towards the gable; their ends on the main roof side
  // of the wall line lie on the valley rafters.
  g.secondaryRafters.clear();
  {
    const Line2D gable = LineThrough(g.gableWallA, g.gableWallB);
    const double theta = gable.GetAngle();
    const double toV = (V.x - g.gableWallA.x) * -std::sin(theta) + (V.y - g.gableWallA.y) * std::cos(theta);
    const double step = toV >= 0 ? -d.e : d.e;
    for (int k = 1; k <= kMaxRafters; ++k)
    {
      const Line2D rafter = gable.ParallelAtDistance(toV + k * step);
      const XY start = rafter.GetStartPoint();
      XY p1 = start, p2 = rafter.GetEndPoint();
      if (p1.x <= g.wallCornerA.x)
        p1 = IntersectLines(g.valleyLineA, rafter);
      if (p2.x <= g.wallCornerB.x)
        p2 = IntersectLines(g.valleyLineB, rafter);
      g.secondaryRafters.push_back(XYPair{p1, p2});
      if (!(start.x < g.gableWallA.x - d.e && start.x > P[10].x))
        break;
    }
  }

  // 10. The section right of the plan, or alone about the origin.
  g.sectionOffset = d.planView ? MakePoint2D(std::max(P[2].x, P[3].x) + d.sectionGap + d.lkh + d.lh, 0)
                               : MakePoint2D(0, 0);

  // 11. Section outline.
  g.apex = Moved(g.sectionOffset, 0, H / 2);
  g.eavesLeft = Moved(g.apex, -(d.lh + d.lkh), -H);
  g.eavesRight = Moved(g.apex, d.lh + d.lkh, -H);
  g.rafterLeft = LineThrough(g.apex, g.eavesLeft);
  g.rafterRight = LineThrough(g.apex, g.eavesRight);
  const double ridgeLevel = g.apex.y - d.dhn;
  g.valleyTop = MakePoint2D(g.rafterRight.XAtY(ridgeLevel), ridgeLevel);
  g.secondaryRidgeEnd = MakePoint2D(g.eavesRight.x + d.ridgeExtension, ridgeLevel);
  g.wallRight = g.rafterRight.PointAtX(g.apex.x + d.lh);
  g.eavesLevelEnd = MakePoint2D(g.secondaryRidgeEnd.x, g.wallRight.y);

  // 12. The rafters' outlines, qd deep; the right ones start on the apex's vertical.
  auto fromApex = [&](Line2D line) {
    line.SetStartPoint(g.apex.x, line.YAtX(g.apex.x));
    return line;
  };
  g.rightUpper = fromApex(g.rafterRight.ParallelAtDistance(d.qd / 2));
  g.rightLower = fromApex(g.rafterRight.ParallelAtDistance(-d.qd / 2));
  g.leftLower = g.rafterLeft.ParallelAtDistance(-d.qd / 2);
  g.leftUpper = g.rafterLeft.ParallelAtDistance(d.qd / 2);
  g.rightUpperStart = g.rightUpper.GetStartPoint();
  g.rightLowerStart = g.rightLower.GetStartPoint();
  g.rightUpperEnd = g.rightUpper.GetEndPoint();
  g.rightLowerEnd = g.rightLower.GetEndPoint();
  g.leftLowerEnd = g.leftLower.GetEndPoint();
  g.leftUpperEnd = g.leftUpper.GetEndPoint();

  // 13. The secondary ridge beam seen from the side and the square cut of the valley rafter.
  g.secondaryRidge = LineThrough(g.valleyTop, g.secondaryRidgeEnd);
  const Line2D ridgeTop = g.secondaryRidge.Translated(0, d.qd / 2);
  const Line2D ridgeBottom = g.secondaryRidge.Translated(0, -d.qd / 2);
  g.ridgeBandUpperJoint = IntersectLines(g.rightUpper, ridgeTop);
  g.ridgeBandEndUpper = Moved(g.secondaryRidgeEnd, 0, d.qd / 2);
  g.ridgeBandEndLower = Moved(g.secondaryRidgeEnd, 0, -d.qd / 2);
  g.ridgeBandLowerJoint = IntersectLines(g.rightUpper, ridgeBottom);
  g.ridgeBandUnderJoint = IntersectLines(g.rightLower, ridgeTop);
  g.farApexLevel = MakePoint2D(g.secondaryRidgeEnd.x, g.rightUpperStart.y);
  g.farLowerEndLevel = MakePoint2D(g.secondaryRidgeEnd.x, g.rightLowerEnd.y);
  g.farEavesLevel = MakePoint2D(g.secondaryRidgeEnd.x, g.eavesRight.y);
  g.valleyCutFoot = IntersectLines(
      g.rightLower, g.rightUpper.PerpendicularThrough(g.ridgeBandUpperJoint.x, g.ridgeBandUpperJoint.y));

  // 14. Rafters of the secondary roof in the section, from the valley outwards.
  g.sectionRafters.clear();
  for (int k = 1; k <= kMaxRafters; ++k)
  {
    const double x = g.valleyTop.x + k * d.e;
    XY low = MakePoint2D(x, g.wallRight.y);
    if (g.valleyTop.x < x && x <= g.wallRight.x)
      low = IntersectLines(g.rafterRight, Vertical(x));
    g.sectionRafters.push_back(XYPair{MakePoint2D(x, g.valleyTop.y), low});
    if (!(x < g.secondaryRidgeEnd.x - d.e))
      break;
  }

  // 15. Dimension points of the section.
  const double chainX = g.eavesLevelEnd.x + d.dimensionGap;
  g.dimChainWall = MakePoint2D(chainX, g.wallRight.y);
  g.dimChainSecondaryRidge = MakePoint2D(chainX, g.valleyTop.y);
  g.dimChainApex = MakePoint2D(chainX, g.apex.y);
  g.dimValleyEaves = Moved(g.eavesRight, 0, d.loadLineGap);
  g.dimValleyTop = Moved(g.valleyTop, 0, d.loadLineGap);
  g.dimOverhangEaves = Moved(g.eavesRight, 0, d.loadLineGap);
  g.dimOverhangWall = Moved(g.wallRight, 0, d.loadLineGap);

  // 16. A label point above the rafter at each support.
  g.supportLabelPoints.clear();
  for (const SketchSupportEntry& e : d.supports)
    g.supportLabelPoints.push_back(MakePoint2D(g.wallRight.x - e.x, g.wallRight.y + e.x * tanPhi + d.loadLineGap));

  // 17. The labels of the dimension and load bands in rows clear of each other.
  LabelBands bands;
  const double bandWidth = 0.24 * S;
  auto place = [&](XY& p1, XY& p2, double gap) {
    const double lift = bands.Add(p1.x, p2.x, g.leftUpperEnd.x, g.rightUpperEnd.x, bandWidth, gap);
    p1.y += lift, p2.y += lift;
  };
  place(g.dimValleyEaves, g.dimValleyTop, 0.01);
  place(g.dimOverhangEaves, g.dimOverhangWall, 0.01);
  double top = std::max(g.apex.y, g.dimValleyTop.y);
  if (g.supportLabelPoints.size() >= 2)
  {
    const double lift = bands.Add(g.supportLabelPoints.front().x, g.supportLabelPoints.back().x, g.apex.x,
                                  g.eavesLeft.x, bandWidth, 0.05);
    for (XY& p : g.supportLabelPoints)
    {
      p.y += lift;
      top = std::max(top, p.y);
    }
  }

  // 18. Wind from below under the overhang, the gust pressure beside the eaves, the snow and its
  // drift (twice its height, 5 m to 15 m, at most the valley's run) at the eaves or at the top.
  {
    const double r = d.qd / 2 + d.loadLineGap, w = d.underWindExtent;
    g.windStart = Moved(g.eavesRight, -r * std::sin(phi), -r * std::cos(phi));
    g.windEnd = Moved(g.windStart, -w, w * tanPhi);
  }
  g.snowAxisLow = MakePoint2D(g.rightUpperEnd.x + d.loadBandHeight, g.eavesRight.y);
  g.snowAxisTop = MakePoint2D(g.snowAxisLow.x, g.valleyTop.y);
  {
    const double h = d.driftHeight;
    const double ls = h <= 0 ? 0.0 : std::min(u, std::min(15.0, std::max(5.0, 2 * h)));
    const double xs = d.driftAtEaves ? 0.0 : u - ls;
    g.snowStart.x = g.valleyTop.x;
    g.snowEnd.x = g.eavesRight.x;
    g.driftEnd.x = g.eavesRight.x - xs;
    g.driftStart.x = g.driftEnd.x - ls;
  }

  // 19. Reinforcements under the valley rafter's top edge.
  g.reinforcementFigures.clear();
  for (const SketchReinforcementEntry& r : d.reinforcements)
  {
    ReinforcementFigure f = MakeSketchItem(r);
    const double cosPhi = std::cos(phi);
    f.first = Moved(g.wallRight, -r.xa,
                    r.xa * tanPhi + d.qd / (2 * cosPhi) - r.depth / (2 * cosPhi) - r.z / cosPhi);
    f.second = Moved(f.first, -r.xl, r.xl * tanPhi);
    g.reinforcementFigures.push_back(f);
  }

  // 20. Additional loads above the rafter, measured from the eaves end.
  g.loadFigures.clear();
  if (loadsHidden)
    bands.Clear();
  for (const SketchAdditionalLoadEntry& l : d.additionalLoads)
  {
    LoadFigure f = MakeSketchItem(l);
    f.first = Moved(g.eavesRight, -l.xa, l.xa * tanPhi + d.loadLineGap);
    f.second = Moved(f.first, -l.xl, l.xl * tanPhi);
    if (l.direction == 1)
      f.first.x -= 0.011, f.second.x -= 0.011;
    place(f.first, f.second, 0.01);
    if (!loadsHidden)
      top = std::max({top, f.first.y, f.second.y});
    g.loadFigures.push_back(f);
  }

  // 21. The snow above everything, its drift above the snow.
  g.snowStart.y = g.snowEnd.y = top + d.loadBandHeight;
  g.driftStart.y = g.driftEnd.y = top + 2 * d.loadBandHeight;

  // 22. Supports on valley rafter B in the plan and on the rafter in the section, each with a
  // leader down to its own label row.
  g.planSupportFigures.clear();
  g.sectionSupportFigures.clear();
  for (std::size_t i = 0; i < d.supports.size(); ++i)
  {
    const SketchSupportEntry& e = d.supports[i];
    SupportFigure plan = MakeSketchItem(e);
    plan.position = Moved(g.valleyBAtWall, -e.x, CotTimes(d.valleyPlanAngle, e.x));
    plan.dimensionStart = plan.dimensionEnd = MakePoint2D(0, 0);
    g.planSupportFigures.push_back(plan);
    SupportFigure section = MakeSketchItem(e);
    section.position = MakePoint2D(g.wallRight.x + e.dx - e.x, g.wallRight.y + e.x * tanPhi + e.dy);
    section.dimensionStart =
        MakePoint2D(section.position.x, g.rightLowerEnd.y - static_cast<double>(i) * d.labelRowStep);
    section.dimensionEnd = MakePoint2D(g.wallRight.x, section.dimensionStart.y);
    g.sectionSupportFigures.push_back(section);
  }

  // 23. Titles above both views.
  double T = top + 0.51 * S;
  if (d.planView)
    T = std::max(T, yt);
  if (d.sectionView)
    T = std::max(T, g.rightUpperStart.y);
  g.planTitle = MakePoint2D(P[11].x, T + d.angleMarkOffset);
  g.sectionTitle = MakePoint2D(g.secondaryRidgeEnd.x, T + d.angleMarkOffset);

  // 24. Extents.
  XY low = MakePoint2D(0, 0), high = MakePoint2D(0, 0);
  if (d.planView)
    low = MakePoint2D(P[10].x, yd), high = MakePoint2D(std::max(P[2].x, P[3].x), std::max(g.sectionTitle.y, yt));
  if (d.sectionView)
  {
    const std::size_t n = d.supports.size();
    LowerIfFinite(low.x, g.leftUpperEnd.x);
    LowerIfFinite(low.y, g.leftLowerEnd.y - static_cast<double>(n > 1 ? n - 1 : 0) * d.labelRowStep);
    RaiseIfFinite(high.x, g.dimChainWall.x);
    RaiseIfFinite(high.y, g.sectionTitle.y);
  }
  for (double* v : {&low.x, &low.y, &high.x, &high.y})
    if (!std::isfinite(*v))
      *v = 0;
  g.extentMin = Moved(low, -d.viewMargin, -d.viewMargin);
  g.extentMax = Moved(high, d.viewMargin, d.viewMargin);

  // 25. Mirroring: every x negated, the lines kept.
  if (d.mirrorX)
    g.ForEachPoint([](XY& p) { p.x = -p.x; });
}
