// CDachData: the coordinates of a rafter roof's sketches: member outlines first, then the
// dimension and load lines, the support, reinforcement and additional-load items placed clear
// of each other, and the extent of the whole sketch.
#include "CDachData.h"

#include "C1Tetris.h"
#include "RoofSketchRecords.h"
#include "roof_sketch_shared.h"
#include "toolbox_builders.h"
#include "toolbox_geometry.h"
#include "toolbox_numeric.h"
#include "toolbox_pointlist.h"

#include <algorithm>
#include <cmath>

namespace
{
// Where the line through a1 and a2 meets the line through b1 and b2.
XY Cross(XY a1, XY a2, XY b1, XY b2)
{
  Line2D a, b;
  a.SetThroughPoints(a1, a2);
  b.SetThroughPoints(b1, b2);
  return IntersectLines(a, b);
}

// A collar beam k below the ridge axis, its band clipped to the rafter axes, and its hanger.
struct CollarParts
{
  XY* centre;
  XY* footLevel;
  XY* outline;
  XY* axisLeft;
  XY* axisRight;
  XY* hanger;
};

void ComputeCollar(const RoofSketchGeometry& g, const RoofSketchAnnotations& a, double h, double d, double hangerWidth,
                   const CollarParts& c)
{
  *c.centre = Moved(g.leftRidgeAxis, 0, -h);
  *c.footLevel = MakePoint2D(g.leftEaveReference.x + a.lku, c.centre->y);
  // A band of 20 m, wider than any roof, cut at both axes.
  const XY bl = MakePoint2D(c.centre->x - 10, c.centre->y - d / 2);
  const XY tl = MakePoint2D(bl.x, bl.y + d);
  const XY tr = MakePoint2D(c.centre->x + 10, tl.y);
  const XY br = MakePoint2D(tr.x, bl.y);
  c.outline[0] = Cross(g.leftEaveAxis, g.leftRidgeAxis, br, bl);
  c.outline[1] = Cross(g.leftEaveAxis, g.leftRidgeAxis, tr, tl);
  c.outline[2] = Cross(g.rightEaveAxis, g.rightRidgeAxis, tr, tl);
  c.outline[3] = Cross(g.rightEaveAxis, g.rightRidgeAxis, br, bl);
  *c.axisLeft = Moved(c.outline[0], 0, d / 2);
  *c.axisRight = Moved(c.outline[3], 0, d / 2);
  *c.axisLeft = Cross(*c.axisLeft, *c.axisRight, g.leftEaveAxis, g.leftRidgeAxis);
  *c.axisRight = Cross(*c.axisRight, *c.axisLeft, g.rightEaveAxis, g.rightRidgeAxis);
  // The hanger runs from the joint of the rafters' undersides down to the beam's top edge.
  const double w = hangerWidth / 2;
  c.hanger[0] = g.leftRidgeBottom;
  c.hanger[1] = g.rightRidgeBottom;
  c.hanger[2] = MakePoint2D(g.rightRidgeBottom.x + w, g.rightRidgeBottom.y - TanTimes(a.ra, w));
  c.hanger[3] = MakePoint2D(c.hanger[2].x, c.outline[2].y);
  c.hanger[4] = MakePoint2D(g.leftRidgeBottom.x - w, c.hanger[3].y);
  c.hanger[5] = MakePoint2D(c.hanger[4].x, g.leftRidgeBottom.y - TanTimes(a.la, w));
}

// Moves every point by dy.
void Lift(XY& p, double dy) { p.y += dy; }
void Lift(XYVector& points, double dy)
{
  for (XY& p : points)
    p.y += dy;
}

} // namespace

void CDachData::ComputeRoofGeometry(RoofSketchGeometry& g, RoofSketchAnnotations a, bool bPlaceAdditionalLoadsClear)
{
  const double hL = a.ldVertical, hR = a.rdVertical;

  // ---- Outlines
  // Left rafter: its eave end is cut at right angles to the rafter.
  g.ridgeTop = MakePoint2D(0, 0);
  g.leftRidgeCentre = MakePoint2D(0, -hL / 2);
  g.leftRidgeBottom = MakePoint2D(0, -hL);
  g.leftEaveBottom = MakePoint2D(g.leftRidgeCentre.x - a.lTotal, g.leftRidgeCentre.y - hL / 2 - a.lRise);
  g.leftEaveTop = Moved(g.leftEaveBottom, -a.ldSin, a.ldCos);
  g.leftRidgeTop = Moved(g.leftRidgeCentre, 0, hL / 2);
  g.leftEaveReference = Moved(g.leftEaveBottom, 0, a.ldCos);
  g.leftRidgeAxis = Moved(g.leftRidgeBottom, 0, hL / 2);
  g.leftEaveAxis = Moved(g.leftEaveBottom, -a.ldSin / 2, a.ldCos / 2);
  g.leftFootAxis = Moved(g.leftEaveAxis, a.lku, TanTimes(a.la, a.lku));
  g.leftUpperAxis = Moved(g.leftRidgeAxis, -a.lko, -TanTimes(a.la, a.lko));
  // Right rafter, mirrored.
  g.rightRidgeCentre = MakePoint2D(0, -hR / 2);
  g.rightRidgeBottom = MakePoint2D(0, -hR);
  g.rightEaveBottom = MakePoint2D(g.rightRidgeCentre.x + a.rTotal, g.rightRidgeCentre.y - hR / 2 - a.rRise);
  g.rightEaveTop = Moved(g.rightEaveBottom, a.rdSin, a.rdCos);
  g.rightRidgeTop = Moved(g.rightRidgeCentre, 0, hR / 2);
  g.rightEaveReference = Moved(g.rightEaveBottom, 0, a.rdCos);
  g.rightRidgeAxis = Moved(g.rightRidgeBottom, 0, hR / 2);
  g.rightEaveAxis = Moved(g.rightEaveBottom, a.rdSin / 2, a.rdCos / 2);
  g.rightFootAxis = Moved(g.rightEaveAxis, -a.rku, TanTimes(a.ra, a.rku));
  // The ridge joint: both undersides and both axes end where they meet; a single rafter ends in
  // a vertical cut at x = 0.
  if (a.hasRightRafter)
  {
    g.leftRidgeBottom = g.rightRidgeBottom =
        Cross(g.leftRidgeBottom, g.leftEaveBottom, g.rightRidgeBottom, g.rightEaveBottom);
    g.leftRidgeAxis = g.rightRidgeAxis = Cross(g.leftRidgeAxis, g.leftEaveAxis, g.rightRidgeAxis, g.rightEaveAxis);
  }
  ComputeCollar(g, a, a.k1h, a.k1d, a.k1ad,
                {&g.collar1Centre, &g.collar1FootLevel, g.collar1Outline, &g.collar1AxisLeft, &g.collar1AxisRight,
                 g.hanger1Outline});
  ComputeCollar(g, a, a.k2h, a.k2d, a.k2ad,
                {&g.collar2Centre, &g.collar2FootLevel, g.collar2Outline, &g.collar2AxisLeft, &g.collar2AxisRight,
                 g.hanger2Outline});
  // Snow guards: a plate standing at right angles on the rafter at lg (rg) from the ridge.
  {
    const double s = a.snowGuardThickness, h = a.snowGuardHeight;
    XY* p = g.leftSnowGuard;
    p[0] = MakePoint2D(g.ridgeTop.x - a.lg + s / 2, g.ridgeTop.y - TanTimes(a.la, a.lg - s / 2));
    p[1] = Moved(p[0], -s, 0);
    p[2] = MakePoint2D(p[1].x, p[1].y + h);
    p[3] = MakePoint2D(p[0].x, p[2].y);
    RotatePointArray(p, 4, p[0].x, p[0].y, a.la);
    p = g.rightSnowGuard;
    p[0] = MakePoint2D(g.ridgeTop.x + a.rg - s / 2, g.ridgeTop.y - TanTimes(a.ra, a.rg - s / 2));
    p[1] = Moved(p[0], s, 0);
    p[2] = MakePoint2D(p[1].x, p[1].y + h);
    p[3] = MakePoint2D(p[0].x, p[2].y);
    RotatePointArray(p, 4, p[0].x, p[0].y, -a.ra);
  }

  // ---- Annotation layout
  const double K = a.dimensionSpacing, U = a.loadLineGap, B = a.loadBandHeight, S = B + U, W = a.underWindOffset,
               M = a.viewMargin;

  // Dimension lines on one baseline below both eaves.
  const double y0 = std::min(g.leftEaveBottom.y, g.rightEaveBottom.y) - 2 * K;
  g.leftChainEave = MakePoint2D(g.leftEaveAxis.x, y0);
  g.leftChainFoot = Moved(g.leftChainEave, a.lku, 0);
  g.leftChainUpper = MakePoint2D(g.leftRidgeCentre.x - a.lko, y0);
  g.leftChainRidge = MakePoint2D(g.leftRidgeCentre.x, y0);
  // The text of an upright dimension stands right of its line: the left height dimension keeps a
  // band height further out than the gust-pressure band needs, so that its text clears the band.
  g.leftHeightTop = MakePoint2D(std::min(g.leftEaveTop.x, g.leftRidgeTop.x) - 3 * K - B, g.leftFootAxis.y + a.lh);
  g.leftHeightBottom = Moved(g.leftHeightTop, 0, -a.lh);
  // The slope marks reach past the foot supports, whose symbols would hide the angle's text.
  g.leftAngleVertex = g.leftEaveBottom;
  g.leftAngleEnd = Moved(g.leftEaveBottom, std::max(K, a.lku + a.supportSymbolSize), 0);
  g.leftSnowGuardMark = MakePoint2D(g.leftSnowGuard[0].x, g.ridgeTop.y + K);
  g.leftRidgeMark = MakePoint2D(g.leftRidgeCentre.x, g.ridgeTop.y + K);
  g.rightChainEave = MakePoint2D(g.rightEaveAxis.x, y0);
  g.rightChainFoot = Moved(g.rightChainEave, -a.rku, 0);
  g.rightChainUpper = MakePoint2D(g.rightRidgeCentre.x + a.rko, y0);
  g.rightChainRidge = MakePoint2D(g.rightRidgeCentre.x, y0);
  g.rightHeightTop = MakePoint2D(std::max(g.rightEaveTop.x, g.rightRidgeTop.x) + K, g.rightFootAxis.y + a.rh);
  g.rightHeightBottom = Moved(g.rightHeightTop, 0, -a.rh);
  g.rightAngleVertex = g.rightEaveBottom;
  g.rightAngleEnd = Moved(g.rightEaveBottom, -std::max(K, a.rku + a.supportSymbolSize), 0);
  g.rightSnowGuardMark = MakePoint2D(g.rightSnowGuard[0].x, g.ridgeTop.y + K);
  g.rightRidgeMark = MakePoint2D(g.rightRidgeCentre.x, g.ridgeTop.y + K);
  // The collar beams' heights stand two spacings apart, so that the text beside each line clears
  // the next one.
  g.collar1HeightTop = MakePoint2D(g.rightHeightTop.x + 2 * K, g.rightRidgeCentre.y);
  g.collar1HeightBottom = Moved(g.collar1HeightTop, 0, -a.k1h);
  g.collar2HeightTop = MakePoint2D(g.rightHeightTop.x + 4 * K, g.rightRidgeCentre.y);
  g.collar2HeightBottom = Moved(g.collar2HeightTop, 0, -a.k2h);
  g.leftFootSupport = g.rightFootSupport = MakePoint2D(0, 0);

  // Supports; each intermediate one's position dimension one level further down (one counter for
  // the right rafter, one for the left rafter and both collar beams).
  {
    int levelRight = 0, levelLeft = 0;
    for (const SupportAnnotation& s : a.supports)
    {
      SupportSketchItem item = MakeSketchItem(s);
      const double x = s.x, dx = s.dx, dy = s.dy;
      XY dimensionOrigin;
      switch (s.member)
      {
      case 1:
        if (s.art == 2)
        {
          item.position = Moved(g.leftRidgeAxis, -a.lko, -TanTimes(a.la, a.lko));
          if (a.supportsAtUnderside)
            item.position = Moved(item.position, -dx, dy);
        }
        else
        {
          item.position = Moved(g.leftEaveAxis, a.lku + x - dx, TanTimes(a.la, a.lku + x) + dy);
          if (a.supportsAtUnderside)
            item.position.y -= hL / 2;
        }
        dimensionOrigin = MakePoint2D(g.leftChainFoot.x, y0);
        break;
      case 2:
        item.position = Moved(g.rightEaveAxis, -(a.rku + x) + dx, TanTimes(a.ra, a.rku + x) + dy);
        if (a.supportsAtUnderside)
          item.position.y -= hR / 2;
        dimensionOrigin = MakePoint2D(g.rightChainFoot.x, y0);
        break;
      case 3:
        item.position = MakePoint2D(g.collar1AxisLeft.x + x, a.supportsAtUnderside ? g.collar1Outline[0].y
                                                                                   : g.collar1Centre.y);
        dimensionOrigin = MakePoint2D(g.collar1AxisLeft.x, y0);
        break;
      case 4:
        item.position = MakePoint2D(g.collar2AxisLeft.x + x, a.supportsAtUnderside ? g.collar2Outline[0].y
                                                                                   : g.collar2Centre.y);
        dimensionOrigin = MakePoint2D(g.collar2AxisLeft.x, y0);
        break;
      default: break;
      }
      if (s.art == 3)
      {
        const int n = s.member == 2 ? ++levelRight : ++levelLeft;
        item.dimensionStart = MakePoint2D(dimensionOrigin.x, dimensionOrigin.y - n * K);
        item.dimensionEnd = MakePoint2D(item.position.x, dimensionOrigin.y - n * K);
      }
      if (s.art == 1 && s.member == 1)
        g.leftFootSupport = item.position;
      else if (s.art == 1 && s.member == 2)
        g.rightFootSupport = item.position;
      // One support of two members (the ridge purlin under both rafters) keeps its letter once:
      // a letter an earlier support at the same place carries is not written again.
      for (const SupportSketchItem& earlier : g.supports)
        if (!item.letter.IsEmpty() && earlier.letter == item.letter &&
            Distance2D(earlier.position.x, earlier.position.y, item.position.x, item.position.y) <=
                a.supportSymbolSize)
          item.letter.Empty();
      g.supports.push_back(item);
    }
  }

  // Load lines of the rafters and collar beams, before they are placed.
  g.leftDeadLoadStart = Moved(g.leftEaveTop, 0, U);
  g.leftDeadLoadEnd = MakePoint2D(g.leftRidgeCentre.x, g.leftRidgeTop.y + U);
  g.leftLowerCantileverLoadStart = g.leftDeadLoadStart;
  g.leftLowerCantileverLoadEnd =
      MakePoint2D(g.leftFootAxis.x, g.leftDeadLoadStart.y + TanTimes(a.la, std::fabs(g.leftDeadLoadStart.x - g.leftFootAxis.x)));
  g.leftUpperCantileverLoadStart =
      MakePoint2D(g.leftRidgeCentre.x - a.lko, g.leftRidgeTop.y + U - TanTimes(a.la, a.lko));
  g.leftUpperCantileverLoadEnd = MakePoint2D(g.leftRidgeCentre.x, g.leftRidgeTop.y + U);
  g.rightDeadLoadStart = Moved(g.rightEaveTop, 0, U);
  g.rightDeadLoadEnd = MakePoint2D(g.rightRidgeCentre.x, g.rightRidgeTop.y + U);
  g.rightLowerCantileverLoadStart = g.rightDeadLoadStart;
  g.rightLowerCantileverLoadEnd = MakePoint2D(
      g.rightFootAxis.x, g.rightDeadLoadStart.y + TanTimes(a.ra, std::fabs(g.rightDeadLoadStart.x - g.rightFootAxis.x)));
  {
    const double y1 = std::min(g.collar1Outline[0].y, g.collar2Outline[0].y) - U - B;
    g.collar1DeadLoadStart = g.collar1LiveLoadStart = MakePoint2D(g.collar1AxisLeft.x, y1);
    g.collar1DeadLoadEnd = g.collar1LiveLoadEnd = MakePoint2D(g.collar1AxisRight.x, y1);
    g.collar2DeadLoadStart = g.collar2LiveLoadStart = MakePoint2D(g.collar2AxisLeft.x, y1);
    g.collar2DeadLoadEnd = g.collar2LiveLoadEnd = MakePoint2D(g.collar2AxisRight.x, y1);
  }
  for (double p : a.leftPositions)
    g.leftFieldPoints.push_back(
        MakePoint2D(g.leftFootAxis.x + p, g.leftFootAxis.y + hL / 2 + U + TanTimes(a.la, p)));
  for (double p : a.rightPositions)
    g.rightFieldPoints.push_back(
        MakePoint2D(g.rightFootAxis.x - p, g.rightFootAxis.y + hR / 2 + U + TanTimes(a.ra, p)));

  // Placement: lines whose labels would overlap are stacked apart in steps of S.
  C1Tetris leftList, rightList, collarList, additionalRafters, additionalCollar1, additionalCollar2;
  const double xa = g.leftEaveTop.x, xb = g.rightEaveTop.x;
  auto band = [&](C1Tetris& list, double c, double d, double gap) { return list.AddBand(xa, xb, c, d, S, gap); };
  auto placeLine = [&](C1Tetris& list, XY& start, XY& end, double c, double d, double sign) {
    const double shift = sign * band(list, c, d, 0.01);
    Lift(start, shift);
    Lift(end, shift);
  };
  placeLine(leftList, g.leftDeadLoadStart, g.leftDeadLoadEnd, g.leftDeadLoadStart.x, g.leftDeadLoadEnd.x, 1);
  placeLine(leftList, g.leftLowerCantileverLoadStart, g.leftLowerCantileverLoadEnd, g.leftLowerCantileverLoadStart.x,
            g.leftLowerCantileverLoadEnd.x, 1);
  placeLine(leftList, g.leftUpperCantileverLoadStart, g.leftUpperCantileverLoadEnd, g.leftUpperCantileverLoadStart.x,
            g.leftUpperCantileverLoadEnd.x, 1);
  double top = std::max(0.0, g.leftUpperCantileverLoadEnd.y);
  auto placeChain = [&](C1Tetris& list, XYVector& chain, bool counts) {
    if (chain.size() < 2)
      return;
    Lift(chain, band(list, chain.front().x, chain.back().x, 0.05));
    if (counts)
      for (const XY& p : chain)
        top = std::max(top, p.y);
  };
  placeChain(leftList, g.leftFieldPoints, a.hasLeftRafter);
  placeLine(rightList, g.rightDeadLoadStart, g.rightDeadLoadEnd, g.rightDeadLoadEnd.x, g.rightDeadLoadStart.x, 1);
  placeLine(rightList, g.rightLowerCantileverLoadStart, g.rightLowerCantileverLoadEnd,
            g.rightLowerCantileverLoadEnd.x, g.rightLowerCantileverLoadStart.x, 1);
  placeChain(rightList, g.rightFieldPoints, a.hasRightRafter);
  // The collar beams' lines go downwards; the second line of a beam one step below the first.
  placeLine(collarList, g.collar1DeadLoadStart, g.collar1DeadLoadEnd, g.collar1DeadLoadStart.x,
            g.collar1DeadLoadEnd.x, -1);
  placeLine(collarList, g.collar1LiveLoadStart, g.collar1LiveLoadEnd, g.collar1LiveLoadStart.x,
            g.collar1LiveLoadEnd.x, -1);
  placeLine(collarList, g.collar2DeadLoadStart, g.collar2DeadLoadEnd, g.collar2DeadLoadStart.x,
            g.collar2DeadLoadEnd.x, -1);
  placeLine(collarList, g.collar2LiveLoadStart, g.collar2LiveLoadEnd, g.collar2LiveLoadStart.x,
            g.collar2LiveLoadEnd.x, -1);

  // Gust pressure left of the roof, snow above it.
  g.gustLineStart = Moved(g.leftEaveTop, -W, 0);
  g.gustLineEnd = MakePoint2D(g.gustLineStart.x, g.ridgeTop.y);
  g.snowLineStart = MakePoint2D(g.leftEaveTop.x, top);
  g.snowLineEnd = MakePoint2D(a.hasRightRafter ? g.rightEaveTop.x : g.leftRidgeTop.x, top);

  // Wind from below, beside the rafter axes under the rafters.
  {
    const double al = a.ld / 2 + W, ar = a.rd / 2 + W;
    g.leftLowerUnderWindStart = Moved(g.leftEaveAxis, SinTimes(a.la, al), -CosTimes(a.la, al));
    g.leftLowerUnderWindEnd =
        Moved(g.leftLowerUnderWindStart, a.underWindLeftLower, TanTimes(a.la, a.underWindLeftLower));
    g.rightLowerUnderWindStart = Moved(g.rightEaveAxis, -SinTimes(a.ra, ar), -CosTimes(a.ra, ar));
    g.rightLowerUnderWindEnd =
        Moved(g.rightLowerUnderWindStart, -a.underWindRightLower, TanTimes(a.ra, a.underWindRightLower));
    g.leftUpperUnderWindStart = Moved(g.leftRidgeAxis, SinTimes(a.la, al), -CosTimes(a.la, al));
    g.leftUpperUnderWindEnd =
        Moved(g.leftUpperUnderWindStart, -a.underWindLeftUpper, -TanTimes(a.la, a.underWindLeftUpper));
  }

  // Snow drifts: twice the drift height, between 5 m and 15 m, never longer than the rafter.
  {
    auto driftLength = [](double available, double height) {
      return height <= 0 ? 0.0 : std::min(available, std::min(15.0, std::max(5.0, 2 * height)));
    };
    const double lenL = a.ll + a.lku + a.lko + a.ldSin, sL = driftLength(lenL, a.lDriftHeight);
    g.leftDriftStart = MakePoint2D(g.snowLineStart.x + (a.leftDriftAtEave ? 0.0 : lenL - sL), g.snowLineStart.y + B);
    g.leftDriftEnd = Moved(g.leftDriftStart, sL, 0);
    const double lenR = a.rl + a.rku + a.rko + a.rdSin, sR = driftLength(lenR, a.rDriftHeight);
    g.rightDriftStart = MakePoint2D(g.snowLineEnd.x - (a.rightDriftAtEave ? 0.0 : lenR - sR), g.snowLineEnd.y + B);
    g.rightDriftEnd = Moved(g.rightDriftStart, -sR, 0);
  }

  // Reinforcements on a line along their member, within its depth and shifted by z.
  for (const ReinforcementAnnotation& r : a.reinforcements)
  {
    ReinforcementSketchItem item = MakeSketchItem(r);
    const double d = r.depth, z = r.z;
    switch (r.member)
    {
    case 1:
    {
      const double w = (hL - d / std::cos(a.la)) / 2;
      item.first = Moved(g.leftFootAxis, r.xa, TanTimes(a.la, r.xa) + w - z / std::cos(a.la));
      item.second = Moved(item.first, r.xl, TanTimes(a.la, r.xl));
      break;
    }
    case 2:
    {
      const double w = (hR - d / std::cos(a.ra)) / 2;
      item.first = Moved(g.rightFootAxis, -r.xa, TanTimes(a.ra, r.xa) + w - z / std::cos(a.ra));
      item.second = Moved(item.first, -r.xl, TanTimes(a.ra, r.xl));
      break;
    }
    case 3:
      item.first = Moved(g.collar1AxisLeft, r.xa, (a.k1d - d) / 2 - z);
      item.second = Moved(item.first, r.xl, 0);
      break;
    case 4:
      item.first = Moved(g.collar2AxisLeft, r.xa, (a.k2d - d) / 2 - z);
      item.second = Moved(item.first, r.xl, 0);
      break;
    default: break;
    }
    g.reinforcements.push_back(item);
  }

  // Additional loads above their members.
  for (const AdditionalLoadAnnotation& l : a.additionalLoads)
  {
    AdditionalLoadSketchItem item = MakeSketchItem(l);
    switch (l.member)
    {
    case 1:
      item.first = Moved(g.leftFootAxis, l.xa, TanTimes(a.la, l.xa) + hL);
      item.second = Moved(item.first, l.xl, TanTimes(a.la, l.xl));
      break;
    case 2:
      item.first = Moved(g.rightFootAxis, -l.xa, TanTimes(a.ra, l.xa) + hR);
      item.second = Moved(item.first, -l.xl, TanTimes(a.ra, l.xl));
      break;
    case 3:
      item.first = Moved(g.collar1AxisLeft, l.xa, a.k1d);
      item.second = Moved(item.first, l.xl, 0);
      break;
    case 4:
      item.first = Moved(g.collar2AxisLeft, l.xa, a.k2d);
      item.second = Moved(item.first, l.xl, 0);
      break;
    default: break;
    }
    if (l.direction == 1)
      item.first.x -= 0.011, item.second.x -= 0.011;
    g.additionalLoads.push_back(item);
  }
  if (bPlaceAdditionalLoadsClear)
  {
    additionalRafters.Append(leftList);
    additionalRafters.Append(rightList);
  }
  for (AdditionalLoadSketchItem& item : g.additionalLoads)
  {
    double s = 0;
    if (item.member == 1 || item.member == 2)
      s = band(additionalRafters, item.first.x, item.second.x, 0.01);
    else if (item.member == 3)
      s = band(additionalCollar1, item.first.x, item.second.x, 0.01);
    else if (item.member == 4)
      s = band(additionalCollar2, item.first.x, item.second.x, 0.01);
    double phi = 0, sign = 0;
    if (item.member == 1)
      phi = DegToRad(m_Syst.bauteil[0].alpha.GetValue()), sign = -1;
    else if (item.member == 2)
      phi = DegToRad(m_Syst.bauteil[1].alpha.GetValue()), sign = 1;
    double ox = 0, oy = s;
    if (item.member != 3 && item.member != 4)
      ox = item.direction == 2 ? sign * SinTimes(phi, s) : 0.0, oy = CosTimes(phi, s);
    item.first = Moved(item.first, ox, oy);
    item.second = Moved(item.second, ox, oy);
    if (bPlaceAdditionalLoadsClear)
      top = std::max({top, item.first.y, item.second.y});
  }

  // Final heights of the snow and drift lines.
  g.snowLineStart.y = g.snowLineEnd.y = top + B;
  g.leftDriftStart.y = g.leftDriftEnd.y = g.rightDriftStart.y = g.rightDriftEnd.y = top + 2 * B;

  // The extent of the sketch, by the 2D options also when the 3D sketch asks.
  const bool dimensions = m_Steu.grafik.bemassung2d != 0, loads = m_Steu.grafik.lasten2d != 0;
  XY low = MakePoint2D(g.leftEaveTop.x, g.leftEaveBottom.y), high = g.ridgeTop;
  if (dimensions)
  {
    LowerIfFinite(low.x, g.leftHeightBottom.x);
    LowerIfFinite(low.y, y0);
    RaiseIfFinite(high.y, g.leftRidgeMark.y);
    for (const SupportSketchItem& s : g.supports)
      LowerIfFinite(low.y, s.dimensionStart.y);
  }
  if (loads)
  {
    LowerIfFinite(low.y, g.leftLowerUnderWindStart.y - B);
    LowerIfFinite(low.x, g.gustLineStart.x - B);
    if (a.hasCollar1)
      LowerIfFinite(low.y, g.collar1LiveLoadStart.y);
    if (a.hasCollar2)
      LowerIfFinite(low.y, g.collar2LiveLoadStart.y);
    for (double y : {g.leftDriftStart.y, g.rightDriftStart.y, g.snowLineStart.y})
      RaiseIfFinite(high.y, y + B);
  }
  if (a.hasRightRafter)
  {
    RaiseIfFinite(high.x, g.rightEaveTop.x);
    if (dimensions)
    {
      RaiseIfFinite(high.x, g.rightHeightBottom.x);
      if (a.hasCollar1)
        RaiseIfFinite(high.x, g.collar1HeightTop.x);
      if (a.hasCollar2)
        RaiseIfFinite(high.x, g.collar2HeightTop.x);
    }
    if (loads)
      RaiseIfFinite(high.x, g.snowLineEnd.x);
  }
  // The start corner is finite too: a roof whose eave cannot be computed is drawn about the ridge.
  if (!std::isfinite(low.x))
    low.x = 0;
  if (!std::isfinite(low.y))
    low.y = 0;
  g.viewLow = MakePoint2D(low.x - M, (low.y - M) * 1.25);
  g.viewHigh = MakePoint2D(high.x + M, high.y + M);
}
