// SketchPainter: lines, polygons, circles, the parabola, the rectangle with a marked edge and
// the pin symbol. With a null control nothing is drawn and the painter's styles stay as they are.
#include "SketchPainter.h"

#include "CPlavox2D.h"
#include "toolbox_geometry.h"

#include <cmath>

void SketchPainter::DrawLine(CPlavox2D* c, double x1, double y1, double x2, double y2)
{
  if (c)
    c->DrawLine(x1, y1, x2, y2);
}

void DrawPolyline2D(CPlavox2D* control, const XYVector& points)
{
  if (!control || points.size() < 2)
    return;
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
    control->DrawLine(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
}

void SketchPainter::DrawPolygon(CPlavox2D* c, const XYVector& points)
{
  if (!c)
    return;
  // Every point is passed on: the count has no fixed limit here.
  std::vector<double> xs, ys;
  xs.reserve(points.size());
  ys.reserve(points.size());
  for (const XY& p : points)
  {
    xs.push_back(p.x);
    ys.push_back(p.y);
  }
  const long n = static_cast<long>(points.size());
  const BOOL flag = m_current.styleFlag != 0;
  if (m_current.width != 3)
  {
    c->SetStyle(static_cast<long>(m_current.fillColour), m_current.kind, m_current.width, flag);
    c->DrawPolygon(n, xs.data(), ys.data());
  }
  c->SetStyle(static_cast<long>(m_current.colour), m_current.kind, 3, flag);
  c->DrawPolygon(n, xs.data(), ys.data());
}

void SketchPainter::DrawFilledCircle(CPlavox2D* c, double cx, double cy, double diameter)
{
  if (!c)
    return;
  SaveStyle();
  const COLORREF colour = m_current.colour;
  const double xs = cx + diameter * 0.5;
  m_current.colour = m_current.fillColour;
  c->SetStyle(static_cast<long>(m_current.fillColour), m_current.kind, m_current.width, m_current.styleFlag);
  c->DrawArc(cx, cy, xs, cy, xs, cy);
  m_current.colour = colour;
  m_current.width = 3;
  c->SetStyle(static_cast<long>(colour), m_current.kind, 3, m_current.styleFlag);
  c->DrawArc(cx, cy, xs, cy, xs, cy);
  RestoreStyle(c);
}

void SketchPainter::DrawParabola(CPlavox2D* c, XY p1, XY p2, XY p3, int count)
{
  if (!c)
    return;
  XYVector points;
  AppendParabolaPoints(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, count, points);
  DrawPolyline2D(c, points);
}

void SketchPainter::DrawRectangleWithEdge(CPlavox2D* c, XY p1, XY p2, int edge)
{
  if (!c)
    return;
  SaveStyle();
  m_current.colour = 0;
  m_current.kind = 4;
  c->SetStyle(0, 4, m_current.width, m_current.styleFlag);
  SetFillColourAndWidth(c, 0, 1);
  DrawStyledRectangle(c, p1, p2);
  SetColourAndKind(c, 0, 0);
  switch (edge)
  {
  case 1: c->DrawLine(p1.x, p1.y, p1.x, p2.y); break;
  case 2: c->DrawLine(p2.x, p1.y, p2.x, p2.y); break;
  case 4: c->DrawLine(p1.x, p2.y, p2.x, p2.y); break;
  case 8: c->DrawLine(p1.x, p1.y, p2.x, p1.y); break;
  default: break;
  }
  RestoreStyle(c);
}

void SketchPainter::DrawPinSymbol(CPlavox2D* c, XY point, double size)
{
  if (!c)
    return;
  // The circle below uses the one saved-style slot itself, so the style of entry is kept here
  // and put back into the slot before the final restore.
  const SketchStyle entry = m_current;
  SaveStyle();
  m_current.colour = 0;
  m_current.kind = 0;
  c->SetStyle(0, 0, m_current.width, m_current.styleFlag);
  m_current.fillColour = 0;
  m_current.width = 0;
  c->SetStyle(0, 0, 0, m_current.styleFlag);
  DrawFilledCircle(c, point.x, point.y, 0.2 * size);
  DrawTriangleSymbol(c, XY{point.x, point.y - 0.12 * size}, 90.0, 0.75 * size, 0.75 * size);
  m_saved = entry;
  RestoreStyle(c);
}
