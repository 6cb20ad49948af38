// Helpers of the sketch tests: the control's trace in a short form, and the display list's
// items of one type.
#pragma once

#include "CPlavox2D.h"
#include "PlavoxControl.h"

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
