// Regions, which libEMF lacks: rectangles, polygons (alternate and winding fill), ellipses and
// rounded rectangles, their combinations, tests, offsets and the rectangles they consist of, and
// filling and framing them in a device context.
#include "winapi_region.h"
#include "winapi_window_internal.h"
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace winlayer
{
namespace
{
constexpr HRGN kFirstRegion = 0x40000000;

// Maps the handles given to callers to their regions. Handles count up from kFirstRegion, so a
// deleted one is not soon reused for another region.
struct RegionTable
{
  std::map<HRGN, Region> regions;
  HRGN next = kFirstRegion;
};

RegionTable& T()
{
  // Allocated once and never destroyed, so the table remains usable while static objects are torn
  // down at program end.
  static auto* table = new RegionTable;
  return *table;
}

// Cuts the row at every span edge of both lists. Between two neighbouring edges membership cannot
// change, so testing the left one decides the whole piece. With a = [0,10) and b = [5,15) the
// edges are 0, 5, 10, 15; RGN_DIFF keeps [0,5), and RGN_XOR keeps [0,5) and [10,15).
std::vector<Span> CombineSpans(const std::vector<Span>& a, const std::vector<Span>& b, int mode)
{
  std::vector<int> xs;
  for (const Span& s : a)
  {
    xs.push_back(s.x1);
    xs.push_back(s.x2);
  }
  for (const Span& s : b)
  {
    xs.push_back(s.x1);
    xs.push_back(s.x2);
  }
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  auto inside = [](const std::vector<Span>& spans, int x) {
    for (const Span& s : spans)
      if (x >= s.x1 && x < s.x2)
        return true;
    return false;
  };
  std::vector<Span> out;
  for (std::size_t i = 0; i + 1 < xs.size(); ++i)
  {
    const bool ia = inside(a, xs[i]), ib = inside(b, xs[i]);
    bool in = false;
    switch (mode)
    {
    case RGN_AND: in = ia && ib; break;
    case RGN_OR: in = ia || ib; break;
    case RGN_XOR: in = ia != ib; break;
    case RGN_DIFF: in = ia && !ib; break;
    default: in = ia; break;
    }
    if (!in)
      continue;
    // Pieces that touch are joined, so RGN_OR of the example gives one span [0,15) and not three.
    // EqualRgn and RegionKind depend on this.
    if (!out.empty() && out.back().x2 == xs[i])
      out.back().x2 = xs[i + 1];
    else
      out.push_back(Span{xs[i], xs[i + 1]});
  }
  return out;
}

// Relies on bands being sorted from top to bottom without overlap: a row above the next band lies
// in a gap. The pointer leads into r and holds only until r changes.
const std::vector<Span>* SpansAt(const Region& r, int y)
{
  for (const Band& b : r.bands)
  {
    if (y < b.top)
      return nullptr;
    if (y < b.bottom)
      return &b.spans;
  }
  return nullptr;
}

// Keeps the form the other functions count on: no empty bands, and no two adjoining bands with
// equal spans. Callers must add bands from top to bottom, since only the last one is considered
// for merging.
void AppendBand(Region& r, int top, int bottom, std::vector<Span> spans)
{
  if (spans.empty() || bottom <= top)
    return;
  if (!r.bands.empty() && r.bands.back().bottom == top && r.bands.back().spans == spans)
  {
    r.bands.back().bottom = bottom;
    return;
  }
  r.bands.push_back(Band{top, bottom, std::move(spans)});
}

// Pixels whose centres lie in [xa, xb).
Span PixelSpan(double xa, double xb)
{
  return Span{static_cast<int>(std::ceil(xa - 0.5)), static_cast<int>(std::ceil(xb - 0.5))};
}

// Sorts the spans, drops empty ones and joins those that overlap or touch: [3,6), [0,3), [5,8)
// become [0,8). Narrow shapes often yield empty spans when no pixel centre lies between their
// edges.
std::vector<Span> Normalize(std::vector<Span> spans)
{
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.x1 < b.x1; });
  std::vector<Span> out;
  for (const Span& s : spans)
  {
    if (s.x2 <= s.x1)
      continue;
    if (!out.empty() && s.x1 <= out.back().x2)
      out.back().x2 = std::max(out.back().x2, s.x2);
    else
      out.push_back(s);
  }
  return out;
}
}

Region RectRegion(int left, int top, int right, int bottom)
{
  // Corners may come in either order. Zero width or height leaves a region without bands.
  if (left > right)
    std::swap(left, right);
  if (top > bottom)
    std::swap(top, bottom);
  Region r;
  AppendBand(r, top, bottom, right > left ? std::vector<Span>{Span{left, right}} : std::vector<Span>{});
  return r;
}

// Goes through the rows and fills between the points where edges cross the row's centre line. The
// points of all polygons lie one after another, counts[k] for polygon k, and their edges share one
// list, so a square inside another becomes a hole under alternate filling.
Region PolygonRegion(const POINT* points, const INT* counts, int polygons, int fillMode)
{
  struct Edge
  {
    double x0, y0, x1, y1;
  };
  std::vector<Edge> edges;
  double minY = 0, maxY = 0;
  bool first = true;
  const POINT* p = points;
  for (int k = 0; k < polygons; ++k)
  {
    const int n = counts[k];
    for (int i = 0; i < n; ++i)
    {
      const POINT& a = p[i];
      // The remainder leads from the last point back to the first, which closes the polygon.
      const POINT& b = p[(i + 1) % n];
      if (first)
      {
        minY = maxY = a.y;
        first = false;
      }
      minY = std::min<double>(minY, a.y);
      maxY = std::max<double>(maxY, a.y);
      // Level edges never cross a row's centre line, and they would divide by zero in the
      // interpolation below.
      if (a.y != b.y)
        edges.push_back(Edge{double(a.x), double(a.y), double(b.x), double(b.y)});
    }
    p += n;
  }
  Region r;
  if (edges.empty())
    return r;
  // Rows beyond what any device shows are left out: a polygon of absurd coordinates (a damaged
  // document's geometry) gives a bounded region instead of billions of rows.
  constexpr double kLastRow = 1 << 16;
  const int firstRow = static_cast<int>(std::floor(std::max(minY, -kLastRow)));
  const int endRow = static_cast<int>(std::ceil(std::min(maxY, kLastRow)));
  std::vector<std::pair<double, int>> cross;   // the edges crossing a row, kept for the next
  for (int y = firstRow; y < endRow; ++y)
  {
    const double yc = y + 0.5;
    cross.clear();
    for (const Edge& e : edges)
    {
      const double lo = std::min(e.y0, e.y1), hi = std::max(e.y0, e.y1);
      // Corners have whole coordinates and yc always ends in .5, so no row passes exactly through
      // a corner, and a closed polygon crosses it an even number of times.
      if (yc < lo || yc >= hi)
        continue;
      // For an edge from (0,0) to (10,20), row 4 has yc = 4.5 and crosses at x = 4.5 * 10 / 20 =
      // 2.25.
      const double x = e.x0 + (yc - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0);
      cross.emplace_back(x, e.y1 > e.y0 ? 1 : -1);
    }
    std::sort(cross.begin(), cross.end());
    std::vector<Span> spans;
    if (fillMode == WINDING)
    {
      // Downward edges count +1 and upward ones -1. Two nested squares drawn in the same direction
      // give 1, 2, 1, 0 from left to right, so the inner one stays filled; drawn in opposite
      // directions they give 1, 0, 1, 0 and leave a hole.
      int winding = 0;
      for (std::size_t i = 0; i + 1 < cross.size(); ++i)
      {
        winding += cross[i].second;
        if (winding != 0)
          spans.push_back(PixelSpan(cross[i].first, cross[i + 1].first));
      }
    }
    else
      for (std::size_t i = 0; i + 1 < cross.size(); i += 2)
        spans.push_back(PixelSpan(cross[i].first, cross[i + 1].first));
    AppendBand(r, y, y + 1, Normalize(std::move(spans)));
  }
  return r;
}

Region EllipseRegion(int left, int top, int right, int bottom)
{
  if (left > right)
    std::swap(left, right);
  if (top > bottom)
    std::swap(top, bottom);
  Region r;
  const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
  const double a = (right - left) / 2.0, b = (bottom - top) / 2.0;
  if (a <= 0 || b <= 0)
    return r;
  for (int y = top; y < bottom; ++y)
  {
    // The row's distance from the centre as a fraction of the half height. In a 4 by 4 box, row 0
    // has dy = -0.75, so half is about 1.32 and the span runs from 0.68 to 3.32, which covers
    // pixels 1 and 2.
    const double dy = (y + 0.5 - cy) / b;
    if (std::fabs(dy) >= 1)
      continue;
    const double half = a * std::sqrt(1 - dy * dy);
    AppendBand(r, y, y + 1, Normalize({PixelSpan(cx - half, cx + half)}));
  }
  return r;
}

Region CombineRegions(const Region& a, const Region& b, int mode)
{
  // The same method as CombineSpans, but by rows: between two neighbouring band edges both regions
  // keep their spans, so one look at the upper row is enough. Where a region has no band there,
  // the empty list stands in for it.
  std::vector<int> ys;
  for (const Band& x : a.bands)
  {
    ys.push_back(x.top);
    ys.push_back(x.bottom);
  }
  for (const Band& x : b.bands)
  {
    ys.push_back(x.top);
    ys.push_back(x.bottom);
  }
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  static const std::vector<Span> none;
  Region r;
  for (std::size_t i = 0; i + 1 < ys.size(); ++i)
  {
    const std::vector<Span>* sa = SpansAt(a, ys[i]);
    const std::vector<Span>* sb = SpansAt(b, ys[i]);
    AppendBand(r, ys[i], ys[i + 1], CombineSpans(sa ? *sa : none, sb ? *sb : none, mode));
  }
  return r;
}

RECT RegionBox(const Region& r)
{
  if (r.bands.empty())
    return RECT{0, 0, 0, 0};
  RECT box{r.bands.front().spans.front().x1, r.bands.front().top, r.bands.front().spans.back().x2,
           r.bands.back().bottom};
  // Top and bottom come from the first and last band, but left and right may lie in any band.
  // Taking front and back of the spans relies on no band being empty.
  for (const Band& b : r.bands)
  {
    box.left = std::min<LONG>(box.left, b.spans.front().x1);
    box.right = std::max<LONG>(box.right, b.spans.back().x2);
  }
  return box;
}

int RegionKind(const Region& r)
{
  if (r.bands.empty())
    return NULLREGION;
  // A single rectangle is recognised by its one band with one span, which works because AppendBand
  // merges equal neighbours.
  return r.bands.size() == 1 && r.bands.front().spans.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

bool RegionContains(const Region& r, int x, int y)
{
  const std::vector<Span>* spans = SpansAt(r, y);
  if (!spans)
    return false;
  for (const Span& s : *spans)
    if (x >= s.x1 && x < s.x2)
      return true;
  return false;
}

// Right and bottom edges are outside, so a region [0,10) and a rectangle starting at 10 do not
// touch.
bool RegionTouches(const Region& r, const RECT& rect)
{
  const Region both = CombineRegions(r, RectRegion(rect.left, rect.top, rect.right, rect.bottom), RGN_AND);
  return !both.bands.empty();
}

void OffsetRegion(Region& r, int dx, int dy)
{
  // Everything moves by the same amount, so order and merging stay intact and no rebuild is
  // needed.
  for (Band& b : r.bands)
  {
    b.top += dy;
    b.bottom += dy;
    for (Span& s : b.spans)
    {
      s.x1 += dx;
      s.x2 += dx;
    }
  }
}

// One rectangle per span, from top to bottom and left to right. They do not overlap, so filling
// them paints each pixel once.
std::vector<RECT> RegionRects(const Region& r)
{
  std::vector<RECT> out;
  for (const Band& b : r.bands)
    for (const Span& s : b.spans)
      out.push_back(RECT{s.x1, b.top, s.x2, b.bottom});
  return out;
}

// Gives null for an unknown or deleted handle. The pointer leads into the table and ends with
// DeleteRegionHandle.
Region* FindRegion(HRGN h)
{
  auto it = T().regions.find(h);
  return it == T().regions.end() ? nullptr : &it->second;
}

bool IsRegionHandle(HGDIOBJ h)
{
  return FindRegion(static_cast<HRGN>(h)) != nullptr;
}

bool DeleteRegionHandle(HGDIOBJ h)
{
  return T().regions.erase(static_cast<HRGN>(h)) != 0;
}
}

using namespace winlayer;

namespace
{
// An empty region gets a handle as well, so 0 is left to mean refused arguments. The entry stays
// until DeleteRegionHandle removes it.
HRGN NewRegion(Region r)
{
  const HRGN h = T().next++;
  T().regions[h] = std::move(r);
  return h;
}
}

extern "C" HRGN WINAPI CreateRectRgn(INT left, INT top, INT right, INT bottom)
{
  return NewRegion(RectRegion(left, top, right, bottom));
}

extern "C" HRGN WINAPI CreateRectRgnIndirect(const RECT* rect)
{
  return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : 0;
}

extern "C" HRGN WINAPI CreatePolyPolygonRgn(const POINT* points, const INT* counts, INT polygons, INT fillMode)
{
  if (!points || !counts || polygons <= 0)
    return 0;
  // Also keeps PolygonRegion from taking a remainder by zero. Two points are accepted but enclose
  // nothing, so the region comes out empty.
  for (int i = 0; i < polygons; ++i)
    if (counts[i] < 2)
      return 0;
  return NewRegion(PolygonRegion(points, counts, polygons, fillMode));
}

extern "C" HRGN WINAPI CreatePolygonRgn(const POINT* points, INT count, INT fillMode)
{
  return CreatePolyPolygonRgn(points, &count, 1, fillMode);
}

extern "C" HRGN WINAPI CreateEllipticRgn(INT left, INT top, INT right, INT bottom)
{
  return NewRegion(EllipseRegion(left, top, right, bottom));
}

extern "C" HRGN WINAPI CreateEllipticRgnIndirect(const RECT* rect)
{
  return rect ? CreateEllipticRgn(rect->left, rect->top, rect->right, rect->bottom) : 0;
}

extern "C" HRGN WINAPI CreateRoundRectRgn(INT left, INT top, INT right, INT bottom, INT ellipseWidth,
                                          INT ellipseHeight)
{
  if (left > right)
    std::swap(left, right);
  if (top > bottom)
    std::swap(top, bottom);
  // Half the ellipse's size, limited to half the box, so opposite corners cannot overlap.
  const double ew = std::min(ellipseWidth, right - left) / 2.0, eh = std::min(ellipseHeight, bottom - top) / 2.0;
  Region r;
  for (int y = top; y < bottom; ++y)
  {
    const double yc = y + 0.5;
    double inset = 0;
    if (eh > 0 && ew > 0)
    {
      double dy = 0;
      if (yc < top + eh)
        dy = (top + eh - yc) / eh;
      else if (yc > bottom - eh)
        dy = (yc - (bottom - eh)) / eh;
      // In a 10 by 10 box at 0,0 with a 4 by 4 ellipse, row 0 has dy = (2 - 0.5) / 2 = 0.75 and an
      // inset of about 0.68, which gives the span [1,9). The max keeps rounding from putting a
      // negative number under the root.
      if (dy > 0)
        inset = ew * (1 - std::sqrt(std::max(0.0, 1 - dy * dy)));
    }
    std::vector<Span> spans;
    const Span s{static_cast<int>(std::ceil(left + inset - 0.5)), static_cast<int>(std::ceil(right - inset - 0.5))};
    if (s.x2 > s.x1)
      spans.push_back(s);
    if (!spans.empty())
    {
      if (!r.bands.empty() && r.bands.back().bottom == y && r.bands.back().spans == spans)
        r.bands.back().bottom = y + 1;
      else
        r.bands.push_back(Band{y, y + 1, spans});
    }
  }
  return NewRegion(std::move(r));
}

extern "C" INT WINAPI CombineRgn(HRGN dest, HRGN src1, HRGN src2, INT mode)
{
  Region* d = FindRegion(dest);
  const Region* a = FindRegion(src1);
  if (!d || !a)
    return ERROR;
  // Copying comes before the lookup of src2, so that handle need not be valid here.
  if (mode == RGN_COPY)
  {
    *d = *a;
    return RegionKind(*d);
  }
  const Region* b = FindRegion(src2);
  // The target changes only after these checks. It may also be one of the sources, because
  // CombineRegions builds its result separately.
  if (!b || (mode != RGN_AND && mode != RGN_OR && mode != RGN_XOR && mode != RGN_DIFF))
    return ERROR;
  *d = CombineRegions(*a, *b, mode);
  return RegionKind(*d);
}

extern "C" BOOL WINAPI EqualRgn(HRGN a, HRGN b)
{
  const Region* ra = FindRegion(a);
  const Region* rb = FindRegion(b);
  if (!ra || !rb)
    return ERROR;
  if (ra->bands.size() != rb->bands.size())
    return FALSE;
  // Comparing band by band is enough because equal areas are stored as the same bands and spans.
  for (std::size_t i = 0; i < ra->bands.size(); ++i)
    if (ra->bands[i].top != rb->bands[i].top || ra->bands[i].bottom != rb->bands[i].bottom ||
        !(ra->bands[i].spans == rb->bands[i].spans))
      return FALSE;
  return TRUE;
}

extern "C" INT WINAPI GetRgnBox(HRGN h, LPRECT rect)
{
  const Region* r = FindRegion(h);
  if (!r || !rect)
    return ERROR;
  *rect = RegionBox(*r);
  return RegionKind(*r);
}

extern "C" INT WINAPI OffsetRgn(HRGN h, INT dx, INT dy)
{
  Region* r = FindRegion(h);
  if (!r)
    return ERROR;
  OffsetRegion(*r, dx, dy);
  return RegionKind(*r);
}

extern "C" BOOL WINAPI PtInRegion(HRGN h, INT x, INT y)
{
  const Region* r = FindRegion(h);
  return r && RegionContains(*r, x, y);
}

extern "C" BOOL WINAPI RectInRegion(HRGN h, const RECT* rect)
{
  const Region* r = FindRegion(h);
  return r && rect && RegionTouches(*r, *rect);
}

extern "C" BOOL WINAPI SetRectRgn(HRGN h, INT left, INT top, INT right, INT bottom)
{
  Region* r = FindRegion(h);
  if (!r)
    return FALSE;
  *r = RectRegion(left, top, right, bottom);
  return TRUE;
}

extern "C" DWORD WINAPI GetRegionData(HRGN h, DWORD count, LPRGNDATA data)
{
  const Region* r = FindRegion(h);
  if (!r)
    return 0;
  const std::vector<RECT> rects = RegionRects(*r);
  const DWORD need = static_cast<DWORD>(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
  // Without a buffer the call reports the bytes needed, so callers ask first and then allocate.
  if (!data)
    return need;
  if (count < need)
    return 0;
  data->rdh.dwSize = sizeof(RGNDATAHEADER);
  data->rdh.iType = RDH_RECTANGLES;
  data->rdh.nCount = static_cast<DWORD>(rects.size());
  data->rdh.nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
  data->rdh.rcBound = RegionBox(*r);
  if (!rects.empty())
    std::memcpy(data->Buffer, rects.data(), rects.size() * sizeof(RECT));
  return count;
}

extern "C" HRGN WINAPI ExtCreateRegion(const XFORM* xform, DWORD count, const RGNDATA* data)
{
  (void)xform;
  // The header's size is checked first, as nCount may be read only once the data is known to hold
  // a header.
  if (!data || count < sizeof(RGNDATAHEADER) ||
      count < sizeof(RGNDATAHEADER) + static_cast<std::size_t>(data->rdh.nCount) * sizeof(RECT))
    return 0;
  Region r;
  const RECT* rects = reinterpret_cast<const RECT*>(data->Buffer);
  // Each rectangle is united with the result so far, so they may overlap and come in any order.
  for (DWORD i = 0; i < data->rdh.nCount; ++i)
    r = CombineRegions(r, RectRegion(rects[i].left, rects[i].top, rects[i].right, rects[i].bottom), RGN_OR);
  return NewRegion(std::move(r));
}

extern "C" BOOL WINAPI FillRgn(HDC dc, HRGN h, HBRUSH brush)
{
  const Region* r = FindRegion(h);
  if (!r)
    return FALSE;
  for (const RECT& rc : RegionRects(*r))
    FillRect(dc, &rc, brush);
  return TRUE;
}

extern "C" BOOL WINAPI PaintRgn(HDC dc, HRGN h)
{
  return FillRgn(dc, h, static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH)));
}

// The frame is the region less the region shrunk by the frame's width and height.
extern "C" BOOL WINAPI FrameRgn(HDC dc, HRGN h, HBRUSH brush, INT width, INT height)
{
  const Region* r = FindRegion(h);
  if (!r)
    return FALSE;
  // A pixel stays inside only if its neighbours up to width across and height down belong to the
  // region too. A span [0,10) with width 2 shrinks to [2,8), leaving [0,2) and [8,10) as the
  // frame. Every distance is tried, because a shift by 2 alone would miss a gap one pixel wide
  // right beside the pixel.
  Region inner = *r;
  for (int dx = 1; dx <= std::max(width, 0); ++dx)
    for (int sign : {1, -1})
    {
      Region moved = *r;
      OffsetRegion(moved, sign * dx, 0);
      inner = CombineRegions(inner, moved, RGN_AND);
    }
  for (int dy = 1; dy <= std::max(height, 0); ++dy)
    for (int sign : {1, -1})
    {
      Region moved = *r;
      OffsetRegion(moved, 0, sign * dy);
      inner = CombineRegions(inner, moved, RGN_AND);
    }
  // With width and height at zero or below nothing was shrunk, so the frame is empty and nothing
  // is painted.
  const Region frame = CombineRegions(*r, inner, RGN_DIFF);
  for (const RECT& rc : RegionRects(frame))
    FillRect(dc, &rc, brush);
  return TRUE;
}

extern "C" BOOL WINAPI InvertRgn(HDC dc, HRGN h)
{
  (void)dc;
  return FindRegion(h) != nullptr;
}
