// Test support of the 3D sketch routines: the calls and the display list of a windowless 3D
// control, filtered by kind.
#pragma once

#include "CPlavox3D.h"
#include "PlavoxControl.h"

#include <algorithm>
#include <string>
#include <vector>

// The trace lines of the control that start with a call name ("DrawBar(6)", "SetFont(16)" …).
inline std::vector<std::string> Calls(const CPlavox3D& c, const std::string& name)
{
  std::vector<std::string> out;
  for (const std::string& line : c.Model().Trace())
    if (line.compare(0, name.size(), name) == 0)
      out.push_back(line);
  return out;
}

// The display list's items of one type, in order.
inline std::vector<PlavoxItem3D> ItemsOf(const CPlavox3D& c, PlavoxItem3D::Type type)
{
  std::vector<PlavoxItem3D> out;
  for (const PlavoxItem3D& it : c.Model().Items())
    if (it.type == type)
      out.push_back(it);
  return out;
}

// The smallest and largest coordinates of the items' points.
struct Bounds3
{
  PlavoxPoint3 low{1e300, 1e300, 1e300};
  PlavoxPoint3 high{-1e300, -1e300, -1e300};
};
inline Bounds3 BoundsOf(const std::vector<PlavoxItem3D>& items)
{
  Bounds3 b;
  for (const PlavoxItem3D& it : items)
    for (const PlavoxPoint3& p : it.points)
    {
      b.low = {std::min(b.low.x, p.x), std::min(b.low.y, p.y), std::min(b.low.z, p.z)};
      b.high = {std::max(b.high.x, p.x), std::max(b.high.y, p.y), std::max(b.high.z, p.z)};
    }
  return b;
}
