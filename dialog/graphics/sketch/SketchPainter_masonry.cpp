// SketchPainter: hexagon bolts with nut and washers from the side in 2D and as bodies in 3D, a
// rectangle of masonry bond in 2D and a brick wall over a recessed mortar core, with an opening,
// in 3D.
#include "SketchPainter.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "CPolyField.h"
#include "DumpContext.h"
#include "HexBoltTable.h"
#include "toolbox_builders.h"
#include "toolbox_geometry.h"
#include "toolbox_numeric.h"
#include "toolbox_pointlist.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr COLORREF kBoltGrey = 0x808080;

// The corners go round the outline in order, so the result can be drawn directly as a polygon; x1
// and x2 are not sorted.
XYVector Box(double x1, double y1, double x2, double y2) { return XYVector{{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}; }

// A brick of two opposite corners, p1 the lower left.
BrickRect Brick(double u1, double w1, double u2, double w2)
{
  return BrickRect{XY{std::min(u1, u2), std::min(w1, w2)}, XY{std::max(u1, u2), std::max(w1, w2)}};
}

// Each component must lie strictly within the tolerance: with 0.001, 1.0005 counts as 1, while a
// tolerance of 0 matches nothing, not even equal values.
bool MatchesMask(XYZ mask, double x, double y, double z, double tolerance)
{
  return std::fabs(mask.x - x) < tolerance && std::fabs(mask.y - y) < tolerance && std::fabs(mask.z - z) < tolerance;
}
} // namespace

// Builds the bolt along the x axis with the clamped length from 0 to L, then turns and moves each
// part into place. A size that HexBoltIndex does not find draws nothing.
void SketchPainter::DrawHexBolt2D(CPlavox2D* c, int size, BOOL set1, XY start, XY end, double drawnDiameter)
{
  const int index = HexBoltIndex(size);
  if (!c || index < 0)
    return;
  const HexBoltRow& row = kHexBolts[index];
  const int set = set1 ? 1 : 0;
  // One factor scales every table dimension: a drawn diameter of 12 for a d of 24 gives 0.5. Zero
  // or less keeps the table sizes. The length L comes from the two points and is not scaled.
  const double f = drawnDiameter > 0 ? drawnDiameter / row.d : 1.0;
  const double d = row.d * f, k = row.k * f, dw = row.dw * f, m = row.m[set] * f, s = row.s[set] * f;
  // t1 under the nut, t2 under the head: set 0 has the thick nut-side washer only.
  const double t1 = row.t[set] * f, t2 = set == 0 ? 0.0 : t1;
  const double L = Distance2D(start.x, start.y, end.x, end.y);
  // The shank ends t1 beyond the nut, and the last half of that is chamfered. With L 100, t1 8 and
  // m 22 the chamfer runs from 134 to 138 and is t1 / 4 = 2 deep.
  const double endX = L + 2 * t1 + m, chamferX = L + t1 + m + t1 / 2;
  XYVector parts[5] = {
      Box(-(t2 + k), -s / 2, -t2, s / 2),
      XYVector{{-t2, -d / 2}, {-t2, d / 2}, {chamferX, d / 2}, {endX, d / 2 - t1 / 4}, {endX, t1 / 4 - d / 2},
               {chamferX, -d / 2}},
      Box(L, -dw / 2, L + t1, dw / 2),
      Box(L + t1, -s / 2, L + t1 + m, s / 2),
      Box(-t2, -dw / 2, 0, dw / 2),
  };
  const double angle = VectorAngle(start.x, start.y, end.x, end.y);
  // Copied before SetLineStyle changes the style, so that RestoreEntryStyle can bring back what
  // the caller had set.
  const SketchStyle entry = m_current;
  SaveStyle();
  SetLineStyle(c, 0, 0, kBoltGrey, 0);
  for (XYVector& part : parts)
  {
    // The rotation is about the origin, where the bolt's start still lies, so it has to come
    // before the translation; the other way round the part would swing away from the start point.
    RotatePoints(part, 0, 0, angle);
    TranslatePoints2D(part, start.x, start.y);
    DrawPolygon(c, part);
  }
  RestoreEntryStyle(c, entry);
}

void SketchPainter::DrawHexBolt3D(CPlavox3D* c, int size, BOOL set1, XYZ start, XYZ end, double drawnDiameter)
{
  if (!c)
    return;
  CPolyField bolt(c, m_current.colour, true);
  bolt.AddHexBolt(size, set1 ? 1 : 0, start, end, drawnDiameter);
  bolt.Draw(nullptr, false, false);
}

// Works from back to front: the whole rectangle in the joint colour, the bricks on top, then the
// frame. The joints are simply the background left showing between the bricks.
void SketchPainter::DrawBrickRectangle(CPlavox2D* c, XY corner1, XY corner2, int brickColour, int jointColour,
                                       int frameColour, double courseHeight, double brickLength)
{
  if (!c)
    return;
  const SketchStyle entry = m_current;
  SaveStyle();
  const COLORREF brick = static_cast<COLORREF>(brickColour), joint = static_cast<COLORREF>(jointColour);
  SetLineStyle(c, joint, 0, joint, 0);
  DrawStyledRectangle(c, corner1, corner2);
  // A length of 0 or less means twice the course height, so courses of 1 get bricks of 2, with
  // joints of 0.05.
  const double length = brickLength > 0 ? brickLength : 2 * courseHeight;
  SetLineStyle(c, joint, 0, brick, 0);
  for (const BrickRect& r : BrickPattern(corner1, corner2, courseHeight, length, 0.05 * courseHeight))
    DrawStyledRectangle(c, r.p1, r.p2);
  SetLineStyle(c, static_cast<COLORREF>(frameColour), 0, joint, 3);
  DrawStyledRectangle(c, corner1, corner2);
  RestoreEntryStyle(c, entry);
}

// Cuts each brick against the opening, whose corners may come in any order. Shortened and
// untouched bricks keep their sequence; the extra pieces follow after all of them.
std::vector<BrickRect> CutBricksForOpening(const std::vector<BrickRect>& bricks, XY o1, XY o2)
{
  const XY lo{std::min(o1.x, o2.x), std::min(o1.y, o2.y)}, hi{std::max(o1.x, o2.x), std::max(o1.y, o2.y)};
  const auto inX = [&](double u) { return IsBetween(u, lo.x, hi.x); };
  const auto inY = [&](double w) { return IsBetween(w, lo.y, hi.y); };
  std::vector<BrickRect> kept, added;
  for (const BrickRect& brick : bricks)
  {
    const double u1 = brick.p1.x, w1 = brick.p1.y, u2 = brick.p2.x, w2 = brick.p2.y;
    if (inX(u1) && inY(w1) && inX(u2) && inY(w2))
      continue;
    BrickRect cut = brick;
    // Only one edge moves per brick, and the x cuts are tried first. For the opening (2, 2)-(4,
    // 4), the brick (3, 3)-(5, 5) becomes (4, 3)-(5, 5).
    if (inX(u1) && !inX(u2) && (inY(w1) || inY(w2)))
      cut.p1.x = hi.x;
    else if (inX(u2) && !inX(u1) && (inY(w1) || inY(w2)))
      cut.p2.x = lo.x;
    else if (inY(w2) && !inY(w1) && (inX(u1) || inX(u2)))
      cut.p2.y = lo.y;
    else if (inY(w1) && !inY(w2) && (inX(u1) || inX(u2)))
      cut.p1.y = hi.y;
    kept.push_back(cut);
    // One corner inside leaves an L: the shortened brick is one leg, the other leg is added.
    const bool ll = inX(u1) && inY(w1), ur = inX(u2) && inY(w2), ul = inX(u1) && inY(w2), lr = inX(u2) && inY(w1);
    // Counted on the uncut brick. Two corners inside mean a whole side was covered, and the single
    // cut above already leaves a rectangle.
    if (ll + ur + ul + lr != 1)
      continue;
    // The second leg fills the width the cut took away: for the brick (3, 3)-(5, 5) above it is
    // (3, 4)-(4, 5), over the opening.
    if (ll)
      added.push_back(Brick(u1, hi.y, hi.x, w2));
    else if (ur)
      added.push_back(Brick(lo.x, w1, u2, lo.y));
    else if (ul)
      added.push_back(Brick(u1, w1, hi.x, lo.y));
    else
      added.push_back(Brick(lo.x, w2, u2, hi.y));
  }
  kept.insert(kept.end(), added.begin(), added.end());
  return kept;
}

void SketchPainter::DrawBrickWall3D(CPlavox3D* c, XY p1, XY p2, double a, double b, XY o1, XY o2, int brickColour,
                                    int mortarColour, double t, double tolerance, XYZ mask, double brickLength,
                                    double joint, double mortarInset, BOOL mode)
{
  if (!c)
    return;
  // A painter of its own, so the caller's style is neither used nor changed.
  SketchPainter p;
  p.SaveStyle();
  // Exactly -1 selects a default derived from the course height t: for t = 1, length 2, joint 0.1
  // and inset 0.15. Other values, 0 included, are taken as they are.
  const double length = brickLength == -1 ? 2 * t : brickLength;
  const double gap = joint == -1 ? 0.1 * t : joint;
  const double G = mortarInset == -1 ? 0.15 * t : mortarInset;
  // The mask names the two axes of the face that shows the bond: x and y, x and z, or y and z. If
  // none matches, only the mortar core is drawn.
  const bool front = MatchesMask(mask, 1, 1, 0, tolerance), top = MatchesMask(mask, 1, 0, 1, tolerance),
             side = MatchesMask(mask, 0, 1, 1, tolerance);
  const bool opening = !(o1.x == o2.x && o1.y == o2.y) && front;
  const XY lo{std::min(o1.x, o2.x), std::min(o1.y, o2.y)}, hi{std::max(o1.x, o2.x), std::max(o1.y, o2.y)};

  // The mortar core: the wall shrunk by G on every side (signed by the corners' order), less the
  // opening widened by G.
  const double Gx = p1.x > p2.x ? -G : G, Gy = p1.y > p2.y ? -G : G, Gz = b > a ? -G : G;
  const XY I1{p1.x + Gx, p1.y + Gy}, I2{p1.x + Gx, p2.y - Gy}, I3{p2.x - Gx, p2.y - Gy}, I4{p2.x - Gx, p1.y + Gy};
  p.SetFont3D(c, mortarColour);
  if (!opening)
    p.ExtrudeOutline3D(c, XYVector{I1, I2, I3, I4}, a - Gz, b + Gz);
  else
  {
    // The core is split into strips below, above, left and right of the opening. For a wall (0,
    // 0)-(10, 6), the opening (3, 2)-(6, 4) and G 0.15, the lower strip runs from y 0.15 to 1.85.
    const XY J1{I1.x, lo.y - Gy}, J2{I1.x, hi.y + Gy}, J3{I4.x, hi.y + Gy}, J4{I4.x, lo.y - Gy};
    const double h1 = std::max(J1.y, I1.y), h2 = std::min(J2.y, I2.y), h3 = std::min(J3.y, I3.y),
                 h4 = std::max(J4.y, I4.y);
    if (J1.y > I1.y)
      p.ExtrudeOutline3D(c, XYVector{I1, J1, J4, I4}, a - Gz, b + Gz);
    if (J2.y < I2.y)
      p.ExtrudeOutline3D(c, XYVector{I2, I3, J3, J2}, a - Gz, b + Gz);
    if (lo.x > I1.x)
      p.ExtrudeOutline3D(c, XYVector{J1, J2, {lo.x - Gx, h2}, {lo.x - Gx, h1}}, a - Gz, b + Gz);
    if (I4.x > hi.x)
      p.ExtrudeOutline3D(c, XYVector{J4, J3, {hi.x + Gx, h3}, {hi.x + Gx, h4}}, a - Gz, b + Gz);
  }

  // The bond over the two axes of the face; the bricks run through the wall along the third.
  XY from = p1, to = p2;
  if (top)
  {
    from = XY{p1.x, b};
    to = XY{p2.x, a};
  }
  else if (side && mode)
  {
    // With mode the bricks lie lengthwise along z and the courses stack along y; without it they
    // lie along y and stack along z. Here u is the negated z, which the drawing loop below turns
    // back.
    from = XY{-b, p2.y};
    to = XY{-a, p1.y};
  }
  else if (side)
  {
    from = XY{p2.y, b};
    to = XY{p1.y, a};
  }
  std::vector<BrickRect> bricks = BrickPattern(from, to, t, length, gap);
  if (opening)
  {
    bricks = CutBricksForOpening(bricks, lo, hi);
    XYPairVector pairs;
    for (const BrickRect& r : bricks)
      pairs.push_back(MakeXYPair(r.p1, r.p2));
    DumpContext dc;
    DumpXYPairVector(pairs, dc);
  }
  p.SetFont3D(c, brickColour);
  for (const BrickRect& r : bricks)
  {
    const double u1 = r.p1.x, w1 = r.p1.y, u2 = r.p2.x, w2 = r.p2.y;
    // Every case extrudes along z. The front takes its depth from a and b, while the other faces
    // take the z range from the brick itself: with mode, u from 0 to 2 becomes z from -2 to 0.
    if (front)
      p.DrawExtrusion3D(c, XYVector{{u1, w1}, {u1, w2}, {u2, w2}, {u2, w1}}, a, b);
    else if (top)
      p.DrawExtrusion3D(c, XYVector{{u1, p1.y}, {u1, p2.y}, {u2, p2.y}, {u2, p1.y}}, w2, w1);
    else if (side && mode)
      p.ExtrudeOutline3D(c, XYVector{{p1.x, w1}, {p2.x, w1}, {p2.x, w2}, {p1.x, w2}}, -u2, -u1);
    else if (side)
      p.ExtrudeOutline3D(c, XYVector{{p1.x, u1}, {p2.x, u1}, {p2.x, u2}, {p1.x, u2}}, w2, w1);
  }
  p.RestoreStyle3D(c);
}

void SketchPainter::DrawBrickWallPlain3D(CPlavox3D* c, XY p1, XY p2, double a, double b, int brickColour,
                                         int mortarColour, double t, double tolerance, XYZ mask, double brickLength,
                                         double joint, double mortarInset, BOOL mode)
{
  // Two coinciding corners mean no opening to DrawBrickWall3D.
  DrawBrickWall3D(c, p1, p2, a, b, XY{0, 0}, XY{0, 0}, brickColour, mortarColour, t, tolerance, mask, brickLength,
                  joint, mortarInset, mode);
}
