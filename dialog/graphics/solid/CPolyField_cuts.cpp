// CPolyField: cutting fields by the planes of other fields' faces, clipping triangles against a
// plane, the section outlines a cut leaves, and the clean-ups of repeated polygons and points.
#include "CPolyField.h"

#include "CSBGeometry.h"
#include "toolbox_builders.h"
#include "toolbox_numeric.h"
#include "toolbox_pointlist.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
// Fields with more polygons than this have their repeated polygons removed after a cut.
constexpr int kDuplicateCheckCount = 150;

XYZ ToXYZ(const CSBPunkt& p) { return MakePoint3D(p.m_dX, p.m_dY, p.m_dZ); }

CSBEbene PlaneOf(const XYZVector& polygon) { return MakePlaneFromPoints(polygon[0], polygon[1], polygon[2]); }

// Equal when every coordinate agrees at three decimals.
bool SameAtThreeDecimals(const XYZ& a, const XYZ& b)
{
  return IsEqualToDecimals(a.x, b.x, 3) && IsEqualToDecimals(a.y, b.y, 3) && IsEqualToDecimals(a.z, b.z, 3);
}

// Removes the listed indices (each once), from the highest down.
template <class T>
void RemoveIndices(std::vector<T>& items, std::vector<int> indices)
{
  SortIndexList(indices, true);
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  for (auto it = indices.rbegin(); it != indices.rend(); ++it)
    if (*it >= 0 && *it < static_cast<int>(items.size()))
      items.erase(items.begin() + *it);
}
} // namespace

void SortIndexList(std::vector<int>& list, bool ascending)
{
  if (ascending)
    std::sort(list.begin(), list.end());
  else
    std::sort(list.begin(), list.end(), std::greater<int>());
}

void SwapGeometryPoints(CSBPunkt& a, CSBPunkt& b)
{
  const CSBPunkt t = a;
  a = b;
  b = t;
}

void CPolyField::CutWithField(CPolyField other, CutReferencePoint reference, bool closeSections, bool perFace)
{
  const CPolyField before = *this;
  other.Triangulate();
  m_Polygons.clear();
  m_bTriangulated = false;
  CPolyField work = before;
  for (const XYZVector& face : other.m_Polygons)
  {
    if (face.size() < 3)
      continue;
    if (perFace)
      work = before;
    work.CutWithPlane(PlaneOf(face), reference, closeSections);
    if (perFace)
      Append(work);
  }
  if (!perFace)
    Append(work);
  if (GetPolygonCount() > kDuplicateCheckCount)
    RemoveDuplicatePolygons();
  m_bTriangulated = false;
}

void CPolyField::CutWithPolygon(const XYZVector& face, CutReferencePoint reference, bool closeSections)
{
  CPolyField other(m_pControl, kNoColour, true);
  other.AddPolygon(face);
  CutWithField(other, reference, closeSections, true);
}

void CPolyField::CutWithPlane(const CSBEbene& plane, CutReferencePoint reference, bool closeSections)
{
  if (!m_bTriangulated)
    Triangulate();
  XYZVectorVector pieces;
  for (const XYZVector& polygon : m_Polygons)
  {
    if (polygon.size() < 3)
      continue;
    XYZVector piece = CutPolygonWithPlane(PlaneOf(polygon), plane, reference);
    if (!piece.empty())
      pieces.push_back(piece);
  }
  m_Polygons = pieces;
  if (closeSections)
  {
    const XYZVectorVector outlines = SectionOutlines(plane);
    m_Polygons.insert(m_Polygons.end(), outlines.begin(), outlines.end());
  }
  m_bTriangulated = false;
}

XYZVector CPolyField::CutPolygonWithPlane(const CSBEbene& triangle, const CSBEbene& plane, CutReferencePoint reference)
{
  CSBPunkt a = triangle.m_Origin, b = triangle.m_Origin + triangle.m_Axis1, c = triangle.m_Origin + triangle.m_Axis2;
  const CSBPunkt r(reference.x, reference.y, reference.z);
  // A corner is kept when the segment from it to the reference point does not reach the plane
  // (a corner in the plane is not), or, with keep false, when it does.
  auto kept = [&](const CSBPunkt& x) { return (plane.IsSameSide(x, r) != 0) == reference.keep; };
  bool ka = kept(a), kb = kept(b), kc = kept(c);
  if (!ka)
  {
    if (kb)
    {
      SwapGeometryPoints(a, b);
      std::swap(ka, kb);
    }
    else if (kc)
    {
      SwapGeometryPoints(a, c);
      std::swap(ka, kc);
    }
    else
      return XYZVector{};
  }
  // An edge is crossed where the cutting plane meets it within its segment and its ends lie on
  // different sides; an edge parallel to the plane is not crossed. (The plane's own crossing
  // point is the one the section line of the triangle's plane would give; that line degenerates
  // when the plane passes through a corner of the triangle's parallelogram.)
  auto crossing = [&](const CSBPunkt& p, const CSBPunkt& q, bool keptP, bool keptQ, CSBPunkt& at) {
    return keptP != keptQ && plane.Intersect(CSBGerade(p, q), at) && at.IsOnSegment(p, q);
  };
  CSBPunkt p1, p2, p3;
  const bool in1 = crossing(a, b, ka, kb, p1), in2 = crossing(a, c, ka, kc, p2), in3 = crossing(b, c, kb, kc, p3);
  XYZVector piece{ToXYZ(a), ToXYZ(in1 ? p1 : b)};
  if (in3)
    piece.push_back(ToXYZ(p3));
  piece.push_back(ToXYZ(in2 ? p2 : c));
  return piece;
}

XYZVectorVector CPolyField::SectionOutlines(const CSBEbene& plane) const
{
  struct Segment
  {
    XYZ a, b;
  };
  std::vector<Segment> segments;
  double u, v;
  for (const XYZVector& polygon : m_Polygons)
    for (std::size_t i = 0; i < polygon.size(); ++i)
    {
      const XYZ& a = polygon[i];
      const XYZ& b = polygon[(i + 1) % polygon.size()];
      if (plane.GetAxisParameters(MakeGeometryPoint(a), u, v) && plane.GetAxisParameters(MakeGeometryPoint(b), u, v))
        segments.push_back(Segment{a, b});
    }
  XYZVectorVector outlines;
  while (segments.size() >= 2)
  {
    const std::size_t count = segments.size();
    XYZVector outline{segments[0].a};
    XYZ current = segments[0].b;
    std::size_t currentSegment = 0, position = 0;
    std::vector<int> used{0};
    for (std::size_t repeat = 0; repeat < count; ++repeat)
    {
      // The next segment that starts or ends at the current point, searched once round from the
      // one after the last found, skipping the current segment.
      bool found = false;
      for (std::size_t step = 1; step <= count && !found; ++step)
      {
        const std::size_t k = (position + step) % count;
        if (k == currentSegment)
          continue;
        const bool atStart = SameAtThreeDecimals(segments[k].a, current);
        const bool atEnd = SameAtThreeDecimals(segments[k].b, current);
        if (!atStart && !atEnd)
          continue;
        found = true;
        used.push_back(static_cast<int>(k));
        currentSegment = position = k;
        outline.push_back(current);
        current = atEnd ? segments[k].a : segments[k].b;
      }
      if (!found)
        break;
    }
    RemoveIndices(segments, used);
    // A chain walked round more than once repeats its points: later repeats go.
    XYZVector unique;
    for (const XYZ& p : outline)
    {
      bool repeated = false;
      for (const XYZ& q : unique)
        repeated = repeated || (std::fabs(p.x - q.x) < p.tol && std::fabs(p.y - q.y) < p.tol &&
                                std::fabs(p.z - q.z) < p.tol);
      if (!repeated)
        unique.push_back(p);
    }
    RemoveCollinearPoints(unique);
    outlines.push_back(unique);
  }
  return outlines;
}

void CPolyField::RemoveDuplicatePolygons()
{
  for (int j = 0; j + 1 < GetPolygonCount(); ++j)
  {
    std::vector<int> repeats;
    for (int b = j + 1; b < GetPolygonCount(); ++b)
      if (IsSamePolygon(m_Polygons[b], m_Polygons[j]))
        repeats.push_back(b);
    RemoveIndices(m_Polygons, repeats);
  }
}

void CPolyField::RemoveCollinearPoints(XYZVector& points)
{
  const std::size_t n = points.size();
  if (n < 3)
    return;
  std::vector<int> marked;
  CSBPunkt last = MakeGeometryPoint(points[0]);
  for (std::size_t step = 1; step <= n; ++step)
  {
    const std::size_t g = step % n; // 1 … n - 1, then 0
    const CSBPunkt here = MakeGeometryPoint(points[g]), next = MakeGeometryPoint(points[(g + 1) % n]);
    if (here.IsOnSegment(last, next))
      marked.push_back(static_cast<int>(g));
    else
      last = here;
  }
  RemoveIndices(points, marked);
}
