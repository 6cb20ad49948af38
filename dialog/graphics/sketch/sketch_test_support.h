// Helpers of the sketch tests: the control's trace in a short form, and the display list's
// items of one type.
#pragma once

#include "CPlavox2D.h"
#include "PlavoxControl.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// The trace with the point lists of polygons left out ("DrawPolygon(5) 4") and texts reduced to
// their words ("DrawText(7) \"2.00\""), so that a call sequence can be written out by hand.
inline std::vector<std::string> ShortTrace(const CPlavox2D& c)
{
  std::vector<std::string> out;
  for (const std::string& line : c.Model().Trace())
  {
    if (line.rfind("DrawPolygon(5) ", 0) == 0)
      out.push_back(line.substr(0, line.find(' ', 15)));
    else if (line.rfind("DrawText(7) ", 0) == 0)
      out.push_back("DrawText(7) " + line.substr(line.find('"')));
    else
      out.push_back(line);
  }
  return out;
}

// The trace lines that begin with the name.
inline std::vector<std::string> TraceOf(const CPlavox2D& c, const std::string& name)
{
  std::vector<std::string> out;
  for (const std::string& line : c.Model().Trace())
    if (line.rfind(name, 0) == 0)
      out.push_back(line);
  return out;
}

inline std::vector<PlavoxItem2D> ItemsOf(const CPlavox2D& c, PlavoxItem2D::Type type)
{
  std::vector<PlavoxItem2D> out;
  for (const PlavoxItem2D& it : c.Model().Items())
    if (it.type == type)
      out.push_back(it);
  return out;
}

inline bool Near(const PlavoxPoint& p, double x, double y, double tol = 1e-6)
{
  return std::fabs(p.x - x) <= tol && std::fabs(p.y - y) <= tol;
}

// The lines of the display list from (x1, y1) to (x2, y2) drawn with the object id.
inline int CountLines(const CPlavox2D& c, double x1, double y1, double x2, double y2, long objectId,
                      double tol = 1e-6)
{
  int n = 0;
  for (const PlavoxItem2D& it : ItemsOf(c, PlavoxItem2D::kLine))
    if (it.objectId == objectId && Near(it.points[0], x1, y1, tol) && Near(it.points[1], x2, y2, tol))
      ++n;
  return n;
}

// ---- Filled circles: each DrawFilledCircle is a fill pass and an outline pass of a full arc;
//      the fill passes (drawn with a width other than 3) give one circle each.
struct DrawnCircle
{
  PlavoxPoint centre;
  double diameter = 0.0;
  COLORREF fill = 0;
};

inline std::vector<DrawnCircle> FilledCircles(const CPlavox2D& c)
{
  std::vector<DrawnCircle> out;
  for (const PlavoxItem2D& it : ItemsOf(c, PlavoxItem2D::kArc))
    if (it.style.width != 3)
      out.push_back(DrawnCircle{it.points[0], 2 * std::hypot(it.points[1].x - it.points[0].x,
                                                              it.points[1].y - it.points[0].y),
                                it.style.colour});
  return out;
}

// The fill passes of the polygons (a width other than 3), in order.
inline std::vector<PlavoxItem2D> FilledPolygons(const CPlavox2D& c)
{
  std::vector<PlavoxItem2D> out;
  for (const PlavoxItem2D& it : ItemsOf(c, PlavoxItem2D::kPolygon))
    if (it.style.width != 3)
      out.push_back(it);
  return out;
}

// The smallest and largest coordinates of an item's points.
struct Bounds
{
  double x0, y0, x1, y1;
};
inline Bounds BoundsOf(const PlavoxItem2D& it)
{
  Bounds b{it.points[0].x, it.points[0].y, it.points[0].x, it.points[0].y};
  for (const PlavoxPoint& p : it.points)
  {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}
