// Regions of the win layer: a region is a list of horizontal bands, each with the pixel spans it
// covers, as the screen sees a region (polygons and ellipses are sampled at pixel centres).
#pragma once

#include <windows.h>

#include <vector>

namespace winlayer
{
struct Span
{
  int x1, x2; // [x1, x2)
  bool operator==(const Span& o) const { return x1 == o.x1 && x2 == o.x2; }
};

struct Band
{
  int top, bottom; // [top, bottom)
  std::vector<Span> spans; // sorted, apart from one another
};

struct Region
{
  std::vector<Band> bands; // sorted by top, apart from one another, none empty
};

Region RectRegion(int left, int top, int right, int bottom);
Region PolygonRegion(const POINT* points, const INT* counts, int polygons, int fillMode);
Region EllipseRegion(int left, int top, int right, int bottom);
Region CombineRegions(const Region& a, const Region& b, int mode); // RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF
RECT RegionBox(const Region& r);
int RegionKind(const Region& r); // NULLREGION, SIMPLEREGION, COMPLEXREGION
bool RegionContains(const Region& r, int x, int y);
bool RegionTouches(const Region& r, const RECT& rect);
void OffsetRegion(Region& r, int dx, int dy);
std::vector<RECT> RegionRects(const Region& r);

// The region behind a handle made by this layer, or null.
Region* FindRegion(HRGN h);
bool IsRegionHandle(HGDIOBJ h);
bool DeleteRegionHandle(HGDIOBJ h);
}
