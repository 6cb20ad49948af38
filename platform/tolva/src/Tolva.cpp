/*
 * Turns the drawing points of a section into polygons and paints them with one PolyPolygon call.
 * Tolva_DrawSection fetches the points, has Polygons flatten the arcs, and takes the extent from
 * the flattened points, so that bulges count too. One scale for both axes and the two centres then
 * map section coordinates into the frame. The fill mode and any replaced brush are put back before
 * it returns.
 */
#include <tolva.h>

#include <zanvo.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct P
{
  double x, y;
};

// The outline as polygons, each arc resolved into points 5° or less apart.
std::vector<std::vector<P>> Polygons(const std::vector<ZANVOdefDrawPt>& pts)
{
  std::vector<std::vector<P>> out;
  for (size_t i = 0; i < pts.size(); ++i)
  {
    const ZANVOdefDrawPt& p = pts[i];
    if (p.kind == 0)
    {
      out.emplace_back();
      out.back().push_back({p.x, p.y});
    }
    else if (out.empty())
      continue;
    else if (p.kind == 1 || p.kind == -1)
      out.back().push_back({p.x, p.y});
    else if ((p.kind == 2 || p.kind == -2) && i + 1 < pts.size())
    {
      // The arc runs from the last point added to the next one in the list, around this centre.
      // Only inner points are added here; the end point has its own turn in the loop.
      const P a = out.back().back(), b{pts[i + 1].x, pts[i + 1].y}, c{p.x, p.y};
      const double r = std::hypot(a.x - c.x, a.y - c.y);
      const double t0 = std::atan2(a.y - c.y, a.x - c.x);
      double sweep = std::atan2(b.y - c.y, b.x - c.x) - t0;
      const double pi = 3.14159265358979323846;
      // The sign of the kind sets the direction: from 170° to -170° the difference is -340°, which
      // a positive kind turns into 20°. Equal start and end angles give a full circle.
      if (p.kind > 0)
        while (sweep <= 0)
          sweep += 2 * pi;
      else
        while (sweep >= 0)
          sweep -= 2 * pi;
      // A sweep of 12° gives 3 pieces of 4° and so 2 inner points.
      const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (pi / 36))));
      for (int k = 1; k < n; ++k)
        out.back().push_back({c.x + r * std::cos(t0 + sweep * k / n), c.y + r * std::sin(t0 + sweep * k / n)});
    }
  }
  return out;
}

} // namespace

extern "C" int Tolva_DrawSection(int section, HDC dc, const RECT* frame, int flags)
{
  if (!dc || !frame)
    return -1;
  int n = 0;
  if (ZANVO_PRO_GetDrawingPoints(section, nullptr, &n) != 0 || n <= 0)
    return 0;
  std::vector<ZANVOdefDrawPt> pts(static_cast<size_t>(n));
  ZANVO_PRO_GetDrawingPoints(section, pts.data(), &n);
  pts.resize(static_cast<size_t>(n));
  const auto polys = Polygons(pts);
  double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
  for (const auto& poly : polys)
    for (const P& p : poly)
    {
      xmin = std::min(xmin, p.x);
      xmax = std::max(xmax, p.x);
      ymin = std::min(ymin, p.y);
      ymax = std::max(ymax, p.y);
    }
  const double fw = frame->right - frame->left, fh = frame->bottom - frame->top;
  if (polys.empty() || fw <= 0 || fh <= 0 || !(xmax > xmin) || !(ymax > ymin))
    return 0;
  // The smaller ratio fits both ways: a 200 x 100 section in an 800 x 300 frame gets min(4, 3) = 3
  // and covers 600 x 300.
  const double s = std::min(fw / (xmax - xmin), fh / (ymax - ymin));
  const double cx = 0.5 * (frame->left + frame->right), cy = 0.5 * (frame->top + frame->bottom);
  const double mx = 0.5 * (xmin + xmax), my = 0.5 * (ymin + ymax);
  std::vector<POINT> points;
  std::vector<INT> counts;
  for (const auto& poly : polys)
  {
    for (const P& p : poly)
      points.push_back({static_cast<LONG>(std::lround(cx + (p.x - mx) * s)),
                        static_cast<LONG>(std::lround(cy - (p.y - my) * s))});
    counts.push_back(static_cast<INT>(poly.size()));
  }
  // With ALTERNATE a hole stays open whichever way its outline runs, provided all polygons go into
  // the same call.
  const int oldMode = SetPolyFillMode(dc, ALTERNATE);
  HGDIOBJ oldBrush = 0;
  if (!(flags & TOLVA_FILL))
    oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
  PolyPolygon(dc, points.data(), counts.data(), static_cast<UINT>(counts.size()));
  if (oldBrush)
    SelectObject(dc, oldBrush);
  SetPolyFillMode(dc, oldMode);
  return 1;
}
