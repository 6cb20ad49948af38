// The hit test of the 2D control: the shapes of its display list placed as the scene places them.
#include "PlavoxEvents.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr double kPi = 3.14159265358979323846;

// Projects p onto the line through a and b and clamps the foot to the segment, so beyond an end
// the distance is to that end. For p (3, 4) and the segment (0, 0) to (10, 0), t is 0.3 and the
// distance 4. A segment without length gives t = 0, the distance to a.
double SegmentDistance(const PlavoxPoint& p, const PlavoxPoint& a, const PlavoxPoint& b)
{
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Even-odd rule: in flips at each edge crossed to the right of p. The two > tests count a corner
// at p's height once for an outline passing through it, and skip level edges, which keeps the
// division from a zero divisor.
bool Inside(const PlavoxPoint& p, const std::vector<PlavoxPoint>& poly)
{
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      in = !in;
  return in;
}

// The device outline of a shape: a path's points, a text's box (baseline start, width along the
// angle, height above it).
std::vector<PlavoxPoint> Outline(const PlavoxShape2D& s, const PlavoxView2D& view, bool& closed)
{
  std::vector<PlavoxPoint> pts;
  if (s.isText)
  {
    // No outline and closed untouched: Distance then answers infinity, so such a text cannot be
    // hit.
    if (s.text.empty() || s.height <= 0)
      return pts;
    const PlavoxPoint at = view.ToDevice(s.at);
    const double w = CPlavoxModel2D::TextWidth(s.height, s.text) * view.k, h = s.height * view.k;
    const double a = s.angle * kPi / 180.0;
    // Angle 0 gives (1, 0) along the text and (0, -1) upwards; 90 gives (0, -1) and (-1, 0), a
    // text read from bottom to top.
    const double ux = std::cos(a), uy = -std::sin(a); // along the text, y down
    const double nx = uy, ny = -ux;                    // upwards of the text
    pts = {at, {at.x + ux * w, at.y + uy * w}, {at.x + ux * w + nx * h, at.y + uy * w + ny * h},
           {at.x + nx * h, at.y + ny * h}};
    closed = true;
    return pts;
  }
  for (const PlavoxPoint& p : s.points)
    pts.push_back(view.ToDevice(p));
  // A filled path counts as closed, so a point in its interior hits it and not just one near its
  // border.
  closed = s.closed || s.filled;
  return pts;
}

// Zero inside a closed outline, else the distance to its nearest edge. A single point has no edges
// and is measured directly.
double Distance(const PlavoxPoint& p, const std::vector<PlavoxPoint>& pts, bool closed)
{
  if (pts.empty())
    return std::numeric_limits<double>::infinity();
  if (closed && pts.size() >= 3 && Inside(p, pts))
    return 0.0;
  double best = std::hypot(p.x - pts[0].x, p.y - pts[0].y);
  for (std::size_t i = 1; i < pts.size(); ++i)
    best = std::min(best, SegmentDistance(p, pts[i - 1], pts[i]));
  // The loop above leaves out the edge from the last point back to the first.
  if (closed && pts.size() >= 3)
    best = std::min(best, SegmentDistance(p, pts.back(), pts.front()));
  return best;
}
} // namespace

// Walks the display list backwards, so of overlapping objects the one added last wins, even if an
// earlier one lies closer. The pixel and tolerance are in the device units of a width x height
// view.
long PlavoxHitTest2D(const CPlavoxModel2D& model, const PlavoxPoint& pixel, double tolerance, int width, int height)
{
  const PlavoxView2D view = PlavoxViewOf2D(model, width, height);
  const std::vector<PlavoxItem2D>& items = model.Items();
  for (auto it = items.rbegin(); it != items.rend(); ++it)
  {
    // 0 means no object here and no hit in the result, so such items never hide an object under
    // them.
    if (it->objectId == 0)
      continue;
    for (const PlavoxShape2D& s : PlavoxExpandItem2D(*it))
    {
      bool closed = false;
      const std::vector<PlavoxPoint> outline = Outline(s, view, closed);
      if (Distance(pixel, outline, closed) <= tolerance)
        return it->objectId;
    }
  }
  return 0;
}

// One item of kind 3 under the id is enough, whatever kinds its other items have.
bool PlavoxIsMovable2D(const CPlavoxModel2D& model, long id)
{
  if (id == 0)
    return false;
  for (const PlavoxItem2D& item : model.Items())
    if (item.objectId == id && item.objectKind == 3)
      return true;
  return false;
}

// Takes the first shape with an outline among the object's items, in display list order. Without
// one it returns false and leaves pixel as it was.
bool PlavoxObjectPixel2D(const CPlavoxModel2D& model, long id, PlavoxPoint& pixel, int width, int height)
{
  const PlavoxView2D view = PlavoxViewOf2D(model, width, height);
  for (const PlavoxItem2D& item : model.Items())
  {
    if (item.objectId != id || id == 0)
      continue;
    for (const PlavoxShape2D& s : PlavoxExpandItem2D(item))
    {
      bool closed = false;
      const std::vector<PlavoxPoint> pts = Outline(s, view, closed);
      if (pts.empty())
        continue;
      // The middle of the bounding box; a single point, which has no line to halve, comes out as
      // itself.
      if (closed || pts.size() == 1)
      {
        double x1 = pts[0].x, x2 = x1, y1 = pts[0].y, y2 = y1;
        for (const PlavoxPoint& p : pts)
          x1 = std::min(x1, p.x), x2 = std::max(x2, p.x), y1 = std::min(y1, p.y), y2 = std::max(y2, p.y);
        pixel = {(x1 + x2) / 2, (y1 + y2) / 2};
        return true;
      }
      // half way along the line
      double total = 0;
      for (std::size_t i = 1; i < pts.size(); ++i)
        total += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
      // Walks half the length: for (0, 0), (10, 0), (10, 30) run starts at 20, is 10 after the
      // first segment, and ends a third along the second, at (10, 10).
      double run = total / 2;
      for (std::size_t i = 1; i < pts.size(); ++i)
      {
        const double l = std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
        // The last segment is taken in any case, so rounding in run cannot walk past the end.
        if (run <= l || i + 1 == pts.size())
        {
          const double t = l > 0 ? std::min(1.0, run / l) : 0.0;
          pixel = {pts[i - 1].x + t * (pts[i].x - pts[i - 1].x), pts[i - 1].y + t * (pts[i].y - pts[i - 1].y)};
          return true;
        }
        run -= l;
      }
    }
  }
  return false;
}

// Blocks until the menu closes and returns the chosen command, or 0 when there are no entries, the
// menu cannot be made or the user cancels.
long PlavoxTrackContextMenu(const CPlavoxModel& model, HWND owner, POINT client)
{
  if (model.MenuItems().empty())
    return 0;
  HMENU menu = ::CreatePopupMenu();
  if (!menu)
    return 0;
  for (const PlavoxMenuItem& m : model.MenuItems())
  {
    // A negative command marks a separator; its text and flags are not used.
    if (m.command < 0)
    {
      ::AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const UINT flags = MF_STRING | (m.enabled ? MF_ENABLED : MF_GRAYED) | (m.checked ? MF_CHECKED : MF_UNCHECKED);
    ::AppendMenuA(menu, flags, static_cast<UINT_PTR>(m.command), m.text.c_str());
  }
  POINT screen = client;
  if (owner)
    ::ClientToScreen(owner, &screen);
  // TPM_RETURNCMD hands the choice back as the result, so no WM_COMMAND goes to the owner.
  const long chosen = static_cast<long>(
      ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x, screen.y, 0, owner, nullptr));
  ::DestroyMenu(menu);
  return chosen;
}
