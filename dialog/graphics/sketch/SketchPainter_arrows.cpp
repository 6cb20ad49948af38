// SketchPainter: arrow lines, moment arrows, the bolt seen from the side and the filled circle
// at a point.
#include "SketchPainter.h"

#include "CPlavox2D.h"
#include "toolbox_geometry.h"
#include "toolbox_numeric.h"
#include "toolbox_pointlist.h"

#include <cmath>
#include <numbers>

void SketchPainter::DrawArrowLine(CPlavox2D* c, double x1, double y1, double x2, double y2, double headLength,
                                  long objectId)
{
  if (!c)
    return;
  double dy = y2 - y1, dx = x2 - x1;
  // A leg that is 0 to four decimals is made 0.0001 so that the direction stays defined; a
  // replaced dx is positive and so gets no half turn.
  if (IsEqualToDecimals(dy, 0.0, 4))
    dy = 0.0001;
  if (IsEqualToDecimals(dx, 0.0, 4))
    dx = 0.0001;
  double phi = AtanRatio(dx, dy);
  if (dx < 0)
    phi += std::numbers::pi;
  const double w = headLength / 3;
  const double bx = x2 - headLength * std::cos(phi), by = y2 - headLength * std::sin(phi);
  const double sx = w * std::sin(phi), sy = -w * std::cos(phi);
  if (objectId != 0)
    SetObjectMark(c, objectId);
  c->DrawLine(x1, y1, x2, y2);
  DrawPolygon(c, XYVector{XY{x2, y2}, XY{bx + sx, by + sy}, XY{bx - sx, by - sy}});
  if (objectId != 0)
    SetObjectMark(c, 0);
}

void SketchPainter::DrawMomentArrow(CPlavox2D* c, XY centre, XY start, double sweep, double headPercent,
                                    long objectId)
{
  if (!c)
    return;
  const double r = Distance2D(centre.x, centre.y, start.x, start.y);
  const double phi1 = VectorAngle(centre.x, centre.y, start.x, start.y) + DegToRad(sweep);
  const XY end = PointAtAngle(centre.x, centre.y, phi1, r);
  const double m = r * (headPercent < 0 ? 60.0 : headPercent) / 100.0;
  const XY base = PointAtAngle(centre.x, centre.y, phi1 - AtanRatio(r, m), r);
  SaveStyle();
  SetWidth(c, 3);
  c->DrawArc(centre.x, centre.y, start.x, start.y, base.x, base.y);
  if (objectId != -1)
    SetObjectMark(c, objectId);
  SetWidth(c, 0);
  DrawArrowLine(c, base.x, base.y, end.x, end.y, m, 0);
  if (objectId != -1)
    SetObjectMark(c, 0);
  RestoreStyle(c);
}

void SketchPainter::DrawBoltSymbol(CPlavox2D* c, XY p1, XY p2, double shankWidth, double headHeight)
{
  if (!c || shankWidth <= 0)
    return;
  const double d = shankWidth, e = headHeight;
  const double L = Distance2D(p1.x, p1.y, p2.x, p2.y);
  // One half of the outline about the shank axis (local y, the point end at y = 0); the other
  // half is its mirror image in reverse order.
  const XY half[8] = {{-0.5 * d, 0},           {-0.5 * d, L},           {-0.85 * d, L},
                      {-0.85 * d, L + 0.2 * e}, {-0.7 * d, L + 0.2 * e}, {-0.7 * d, L + 0.7 * e},
                      {-0.5 * d, L + 0.7 * e},  {-0.5 * d, L + e}};
  XY p[16];
  for (int i = 0; i < 8; ++i)
  {
    p[i] = half[i];
    p[15 - i] = XY{-half[i].x, half[i].y};
  }
  RotateAndMovePointArray(p, 16, VectorAngle(p1.x, p1.y, p2.x, p2.y) + std::numbers::pi / 2, p2.x, p2.y);
  DrawPolygon(c, XYVector{p[0], p[7], p[8], p[15]});   // shank
  DrawPolygon(c, XYVector{p[2], p[3], p[12], p[13]});  // collar of the head
  DrawPolygon(c, XYVector{p[4], p[5], p[10], p[11]});  // top of the head
}

void SketchPainter::DrawCircleAt(CPlavox2D* c, double x, double y, double diameter)
{
  DrawFilledCircle(c, x, y, diameter);
}
