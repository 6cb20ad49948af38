// SketchPainter: 3D primitives and bodies: lines, rods, geometry lines, planes, hatchings,
// tapered round and rectangular bars, the 3D pin symbol and two line grids.
#include "SketchPainter.h"

#include "CPlavox3D.h"
#include "CSBGeometry.h"
#include "SketchPainter_3d_internal.h"
#include "sketch3d.h"
#include "toolbox_builders.h"
#include "toolbox_geometry.h"
#include "toolbox_pointlist.h"

#include <algorithm>
#include <cmath>

namespace
{
// Number of points on the round section of rods, thick geometry lines and the pin of the 3D pin
// symbol.
constexpr int kRodPoints = 28;

XYZ ToXYZ(const CSBPunkt& p) { return MakePoint3D(p.m_dX, p.m_dY, p.m_dZ); }

// k is a fraction of the way, 0 at from and 1 at to. It is not clamped, so the callers keep it in
// that range.
XYZ Along(XYZ from, XYZ to, double k)
{
  return MakePoint3D(from.x + k * (to.x - from.x), from.y + k * (to.y - from.y), from.z + k * (to.z - from.z));
}

// A tapered bar in pieces from p2 towards p1: the first from the middle (size v2) to p2 (size v1),
// each further one half as long, its far size following v1 + |v1 - v2|·√(q / 100) up to v2, q
// being the percentage of the bar left; at most segments pieces, none shorter than 1 % of the bar.
// defineProfile registers the section of one size and returns its id.
template <class DefineProfile>
void DrawTaperedPieces(CPlavox3D* c, XYZ p1, XYZ p2, double v1, double v2, int segments, bool fullProfile,
                       DefineProfile defineProfile)
{
  const double delta = std::fabs(v1 - v2);
  double q = 100.0, current = v1, next = v2;
  XYZ end = p2;
  for (int piece = 0; piece < segments; ++piece)
  {
    // Halving comes before the test, so q runs 50, 25, 12.5, 6.25, 3.125, 1.5625 and the next
    // value, 0.78, ends the loop: six pieces at most, however large segments is.
    q /= 2;
    if (q < 1)
      break;
    const XYZ start = PointOnSegmentPercent(p1, p2, q);
    // The near size is registered before the far one, and a size shared by two pieces is
    // registered again for each, so every piece uses two new profiles.
    const long idCurrent = BarProfileId(defineProfile(current), fullProfile);
    const long idNext = BarProfileId(defineProfile(next), fullProfile);
    DrawBarByProfiles3D(c, idNext, idCurrent, start, end);
    end = start;
    current = next;
    // q still belongs to the piece just drawn. With v1 0.1 and v2 0.4 the second piece ends in 0.1
    // + 0.3·√0.5 = 0.312. If v1 is the larger, the minimum is v2 and all pieces after the first
    // keep that size.
    next = std::min(v2, v1 + delta * std::sqrt(q / 100.0));
  }
}
} // namespace

void SketchPainter::DrawLine3D(CPlavox3D* c, XYZ p1, XYZ p2)
{
  DrawPoints3D(c, XYZVector{p1, p2}, TRUE);
}

void SketchPainter::DrawRod3DDefault(CPlavox3D* c, XYZ p1, XYZ p2, double diameter)
{
  DrawRod3D(c, p1, p2, static_cast<float>(diameter), kRodPoints);
}

void SketchPainter::DrawGeometryLine3D(CPlavox3D* c, const CSBGerade& line, double diameter)
{
  if (!c || diameter == 0)
    return;
  const XYZ a = ToXYZ(line.PointAt(0.0)), b = ToXYZ(line.PointAt(1.0));
  // The sign selects the form: negative gives a thin line whatever the magnitude, positive a rod
  // of that diameter.
  if (diameter < 0)
    DrawLine3D(c, a, b);
  else
    DrawRod3D(c, a, b, static_cast<float>(diameter), kRodPoints);
}

void SketchPainter::DrawPlane3D(CPlavox3D* c, const CSBEbene& plane, BOOL outline, BOOL fourCorners)
{
  if (!c)
    return;
  const XYZ o = ToXYZ(plane.m_Origin), a = ToXYZ(plane.m_Origin.Add(plane.m_Axis1)),
            b = ToXYZ(plane.m_Origin.Add(plane.m_Axis2)), corner = ToXYZ(plane.PointAt(1.0, 1.0));
  if (outline)
  {
    DrawLine3D(c, o, a);
    if (fourCorners)
    {
      DrawLine3D(c, a, corner);
      DrawLine3D(c, corner, b);
    }
    else
      DrawLine3D(c, a, b);
    DrawLine3D(c, b, o);
    return;
  }
  XYZVector corners = PlaneToPoints(plane);
  // The fourth corner goes between the ends of the two axes, giving origin, a, corner, b. Appended
  // at the end it would make the outline cross itself.
  if (fourCorners)
    corners.insert(corners.begin() + 2, corner);
  DrawPoints3D(c, corners, FALSE);
}

void SketchPainter::DrawHatch3D(CPlavox3D* c, XYZ p1, XYZ p2, int side, int count)
{
  // A count of 1 would make the step below divide by zero.
  if (count < 2)
    count = 5;
  BeginBlack3D(c);
  const double xa = side == 2 ? p1.x : p2.x, xb = side == 2 ? p2.x : p1.x;
  const double s = std::fabs(p2.y - p1.y) / (count - 1);
  for (int k = 0; k < count; ++k)
  {
    // Each strip climbs one step across the width and ends at y, so the first starts a step below
    // p1.y. For y from 0 to 2 and count 3 the strips end at 0, 1 and 2.
    const double y = p1.y + k * s;
    DrawExtrusion3D(c, XYVector{XY{xa, y - s}, XY{xb, y}}, p1.z, p2.z);
  }
  DrawExtrusion3D(c, XYVector{XY{xb, p2.y}, XY{xb, p1.y}}, p1.z, p2.z);
  if (c)
    RestoreStyle3D(c);
}

void SketchPainter::DrawTaperedRoundBar3D(CPlavox3D* c, XYZ p1, XYZ p2, float d1, float d2, int points, int segments)
{
  const bool full = m_current.fullProfile != 0;
  const int n = RoundProfileCount(points, full);
  // Without a usable section nothing may be registered or drawn, so this test comes before the
  // first profile.
  if (!c || n < 1)
    return;
  DrawTaperedPieces(c, p1, p2, std::fabs(d1), std::fabs(d2), segments, full,
                    [&](double d) { return DefineCircleProfile3D(c, d / 2, n); });
}

void SketchPainter::DrawTaperedRectBar3D(CPlavox3D* c, XYZ p1, XYZ p2, float height, float w1, float w2, int segments)
{
  if (!c)
    return;
  const double h = height / 2.0;
  DrawTaperedPieces(c, p1, p2, w1, w2, segments, m_current.fullProfile != 0, [&](double w) {
    // Only the width tapers; the height is the same in every piece. The first corner is repeated
    // as the fifth point to close the outline.
    return DefineOutline3D(c, XYVector{XY{w / 2, h}, XY{w / 2, -h}, XY{-w / 2, -h}, XY{-w / 2, h}, XY{w / 2, h}});
  });
}

void SketchPainter::DrawPinSymbol3D(CPlavox3D* c, XY point, double z1, double z2, double size)
{
  BeginBlack3D(c);
  DrawRod3D(c, MakePoint3D(point.x, point.y, z1), MakePoint3D(point.x, point.y, z2), static_cast<float>(0.2 * size),
            kRodPoints);
  // The apex lies 0.12·size below the pin's axis and the pin's radius is 0.1·size, so the pyramids
  // start just under the pin.
  DrawSupportPyramid3D(c, MakePoint3D(point.x, point.y - 0.12 * size, z1), 0.75 * size);
  DrawSupportPyramid3D(c, MakePoint3D(point.x, point.y - 0.12 * size, z2), 0.75 * size);
  if (c)
    RestoreStyle3D(c);
}

void DrawQuadGrid3D(CPlavox3D* control, XYZ p1, XYZ p2, XYZ p3, XYZ p4, int n)
{
  if (!control || n < 1)
    return;
  SketchPainter painter;
  // The corners are given in order around the quad, so p4 to p3 runs alongside p1 to p2. Taking p3
  // to p4 instead would make the lines cross. Including k = n draws both border lines.
  for (int k = 0; k <= n; ++k)
    painter.DrawLine3D(control, Along(p1, p2, static_cast<double>(k) / n), Along(p4, p3, static_cast<double>(k) / n));
  for (int k = 0; k <= n; ++k)
    painter.DrawLine3D(control, Along(p1, p4, static_cast<double>(k) / n), Along(p2, p3, static_cast<double>(k) / n));
}

void DrawAxisGrid3D(CPlavox3D* control, XYZ origin, double dx, double dy, double dz, int n)
{
  if (!control || n < 1)
    return;
  SketchPainter painter;
  auto line = [&](XYZ from, double ex, double ey, double ez) {
    painter.DrawLine3D(control, from, MakePoint3D(from.x + ex, from.y + ey, from.z + ez));
  };
  for (int k = 0; k <= n; ++k)
  {
    // Both cross coordinates advance with the same f, so each direction gets n + 1 lines along a
    // diagonal, not a full lattice of (n + 1)² lines.
    const double f = static_cast<double>(k) / n;
    line(MakePoint3D(origin.x, origin.y + f * dy, origin.z + f * dz), dx, 0, 0);
    line(MakePoint3D(origin.x + f * dx, origin.y, origin.z + f * dz), 0, dy, 0);
    line(MakePoint3D(origin.x + f * dx, origin.y + f * dy, origin.z), 0, 0, dz);
  }
}
