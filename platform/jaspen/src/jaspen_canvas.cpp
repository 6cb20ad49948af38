/*
 * Rasterises the shapes into one row-major buffer by testing pixel centres, with hard edges and no
 * blending. The shapes write through Set, which drops whatever falls outside the raster, so a
 * symbol may run over the border without clipping of its own. A later shape overwrites an earlier
 * one; a filled area therefore has to be drawn before its outline.
 */
#include "jaspen_canvas.h"

#include <algorithm>
#include <cmath>

namespace jaspen
{
Canvas::Canvas(int width, int height, std::uint32_t background)
    : m_width(width), m_height(height),
      m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), background)
{
}

void Canvas::Set(int x, int y, std::uint32_t colour)
{
  if (x >= 0 && y >= 0 && x < m_width && y < m_height)
    m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)] = colour;
}

// Colours the pixels whose centre lies within half the thickness of the segment. From (4,52) to
// (60,52) at thickness 3 the reach is 1.5, which takes rows 50 to 53, as centres exactly at the
// limit count on both sides.
void Canvas::Line(Pt a, Pt b, double thickness, std::uint32_t colour)
{
  const double r = std::max(thickness, 1.0) / 2;
  const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - r)), x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + r));
  const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - r)), y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + r));
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
    {
      const double px = x + 0.5, py = y + 0.5;
      // Position of the nearest point along the segment; coinciding ends would divide by zero, so
      // they take 0 and give a dot. The clamp that follows rounds the ends.
      double t = len2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0;
      t = std::clamp(t, 0.0, 1.0);
      const double ex = a.x + t * dx - px, ey = a.y + t * dy - py;
      if (ex * ex + ey * ey <= r * r)
        Set(x, y, colour);
    }
}

// The round ends of the segments close the joints. The path stays open unless the caller repeats
// the first point at the end.
void Canvas::Polyline(const std::vector<Pt>& pts, double thickness, std::uint32_t colour)
{
  for (std::size_t i = 1; i < pts.size(); ++i)
    Line(pts[i - 1], pts[i], thickness, colour);
}

void Canvas::FillPolygon(const std::vector<Pt>& pts, std::uint32_t colour)
{
  const std::size_t n = pts.size();
  if (n < 3)
    return;
  for (int y = 0; y < m_height; ++y)
  {
    const double py = y + 0.5;
    std::vector<double> xs;
    for (std::size_t i = 0; i < n; ++i)
    {
      const Pt& p = pts[i];
      const Pt& q = pts[(i + 1) % n];
      // The half-open test counts a corner shared by a rising pair of edges once and skips
      // horizontal edges, so crossings come in pairs and the division below never meets zero.
      if ((p.y <= py && q.y > py) || (q.y <= py && p.y > py))
        xs.push_back(p.x + (py - p.y) / (q.y - p.y) * (q.x - p.x));
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x + 0.5 <= xs[i + 1]; ++x)
        Set(x, y, colour);
  }
}

// The ring straddles the radius: r 11 with thickness 3 covers distances 9.5 to 12.5 and leaves the
// inside untouched.
void Canvas::Circle(Pt c, double r, double thickness, std::uint32_t colour)
{
  const double h = std::max(thickness, 1.0) / 2;
  for (int y = static_cast<int>(c.y - r - h - 1); y <= static_cast<int>(c.y + r + h + 1); ++y)
    for (int x = static_cast<int>(c.x - r - h - 1); x <= static_cast<int>(c.x + r + h + 1); ++x)
    {
      const double d = std::hypot(x + 0.5 - c.x, y + 0.5 - c.y);
      if (std::fabs(d - r) <= h)
        Set(x, y, colour);
    }
}

void Canvas::FillCircle(Pt c, double r, std::uint32_t colour)
{
  for (int y = static_cast<int>(c.y - r - 1); y <= static_cast<int>(c.y + r + 1); ++y)
    for (int x = static_cast<int>(c.x - r - 1); x <= static_cast<int>(c.x + r + 1); ++x)
      if (std::hypot(x + 0.5 - c.x, y + 0.5 - c.y) <= r)
        Set(x, y, colour);
}
}
