// CPolyField: swept solids: bars and tapered bars of sections along a straight axis, lofts,
// pyramid tips and the composite bodies of bolts and flanged wheels.
#include "CPolyField.h"

#include "CSBGeometry.h"
#include "HexBoltTable.h"
#include "toolbox_builders.h"
#include "toolbox_geometry.h"
#include "toolbox_outlines.h"
#include "toolbox_utilities.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr COLORREF kTipColour = 0x4040C0;

// Classes of a direction component: -1 below -1e-5, 1 above 1e-5, else 0.
int ClassOf(double v) { return v < -1e-5 ? -1 : v > 1e-5 ? 1 : 0; }

// The elevation A (about x) and azimuth B (about y), in degrees, that turn the local axis
// (0, 0, -1) into the direction (dx, dy, dz), from the base angles A0 = atan(h / dy) and
// B0 = atan(dx / dz), h being the length of the direction across y.
void SweepAngles(double dx, double dy, double dz, double A0, double B0, double& A, double& B)
{
  const int cx = ClassOf(dx), cy = ClassOf(dy), cz = ClassOf(dz);
  // Elevation: by the class of dy; with dx zero and dz zero or positive it has its own forms.
  if (cy == 0)
    A = 0;
  else if (cx == 0 && cz == 0)
    A = cy < 0 ? -90 : 90;
  else if (cx == 0 && cz > 0)
    A = cy < 0 ? A0 + 270 : A0 + 90;
  else
    A = cy < 0 ? 270 - A0 : 90 - A0;
  // Azimuth: the half turn added where the direction points along +z, or with dz zero by x.
  if (cx == 0)
    B = cy == 0 && cz > 0 ? 180 : 0;
  else if (cz < 0)
    B = B0;
  else if (cz > 0)
    B = B0 + 180;
  else if (cy == 0)
    B = cx < 0 ? 90 : 270;
  else
    B = cx < 0 ? B0 : B0 + 180;
}

XYZ PointAlong(XYZ p, XYZ u, double t) { return MakePoint3D(p.x + t * u.x, p.y + t * u.y, p.z + t * u.z); }

// The unit vector from p1 to p2; false when the points coincide.
bool UnitFromTo(XYZ p1, XYZ p2, XYZ& u)
{
  const double L = Distance3D(p1, p2);
  if (!(L > 0))
    return false;
  u = MakePoint3D((p2.x - p1.x) / L, (p2.y - p1.y) / L, (p2.z - p1.z) / L);
  return true;
}
} // namespace

CPolyField CPolyField::Piece() const
{
  CPolyField piece(*this); // shares the control (and the own wrapper, if any)
  piece.Clear();
  piece.m_bReflective = true;
  return piece;
}

int CPolyField::SetSweepFaces(XYZVector b, XYZVector t)
{
  const std::size_t cb = b.size(), ct = t.size();
  // Equal counts, or a single point (apex) against a section of points.
  if (!(cb == ct || (cb == 1 && ct >= 1) || (ct == 1 && cb >= 1)))
    return 0;
  const std::size_t n = std::max(cb, ct);
  for (std::size_t i = 0; i < n; ++i)
    m_Polygons.push_back(XYZVector{b[i % cb], t[i % ct], t[(i + 1) % ct], b[(i + 1) % cb]});
  if (cb)
    b.push_back(b.front());
  if (ct)
    t.push_back(t.front());
  m_Polygons.push_back(b);
  m_Polygons.push_back(t);
  return static_cast<int>(n + 2);
}

int CPolyField::AddTaperedBar(XYZ start, XYZ end, const XYVector& startSection, const XYVector& endSection)
{
  Clear();
  const double L = Distance3D(start, end);
  const double dx = end.x - start.x, dy = end.y - start.y, dz = end.z - start.z;
  XYZVector b = MakeXYZVectorFromXY(startSection, 0.0);
  XYZVector t = MakeXYZVectorFromXY(endSection, -L);
  // Rounding can make L² - dy² slightly negative for a bar along y.
  const double h = L * L - dy * dy > 0 ? LegFromHypotenuse(dy, L) : 0.0;
  double A = 0, B = 0;
  SweepAngles(dx, dy, dz, RadToDeg(AtanRatio(dy, h)), RadToDeg(AtanRatio(dz, dx)), A, B);
  CSBMatrix m1, m2;
  m1.SetRotation(DegToRad(A), 0, 0);
  m2.SetRotation(0, DegToRad(B), 0);
  for (XYZVector* section : {&b, &t})
    for (XYZ& p : *section)
    {
      const CSBPunkt q = m2.TransformPoint(m1.TransformPoint(MakeGeometryPoint(p)));
      p = MakePoint3D(start.x + q.m_dX, start.y + q.m_dY, start.z + q.m_dZ);
    }
  return SetSweepFaces(b, t);
}

int CPolyField::AddBar(XYZ start, XYZ end, const XYVector& section)
{
  return AddTaperedBar(start, end, section, section);
}

int CPolyField::AddRectangularBar(XYZ start, XYZ end, double b, double h)
{
  return AddBar(start, end, XYVector{XY{-b / 2, -h / 2}, XY{-b / 2, h / 2}, XY{b / 2, h / 2}, XY{b / 2, -h / 2}});
}

int CPolyField::AddLoft(const XYZVector& a, const XYZVector& b)
{
  Clear();
  if (a.empty() || b.empty())
    return 0;
  return SetSweepFaces(a, b);
}

int CPolyField::AddPyramidTip(XYZ tip, XYZ direction, int kind, double size)
{
  Clear();
  if (kind == 0)
    return 0;
  const double m = size;
  const XYZ base = PointAlong(tip, direction, -m);
  const XYVector square = {XY{-m / 2, -m / 2}, XY{-m / 2, m / 2}, XY{m / 2, m / 2}, XY{m / 2, -m / 2}};
  AddTaperedBar(tip, base, XYVector{XY{0, 0}}, square);
  if (kind == 1)
  {
    // A plate of thickness 0.1 m, 0.1 m below the base.
    CPolyField plate = Piece();
    plate.m_nColour = kNoColour;
    plate.AddTaperedBar(PointAlong(base, direction, -0.1 * m), PointAlong(base, direction, -0.2 * m), square, square);
    Append(plate);
  }
  m_nColour = kTipColour;
  return GetPolygonCount();
}

int CPolyField::AddBolt(XYZ p1, XYZ p2, double d, double e)
{
  XYZ u;
  if (!m_pControl || !(d > 0) || !UnitFromTo(p1, p2, u))
    return 0;
  const XYZ q1 = PointAlong(p1, u, -0.2 * e), q2 = PointAlong(p1, u, -0.7 * e), q3 = PointAlong(p1, u, -e);
  CPolyField shank = Piece(), nut = Piece(), washer = Piece();
  shank.AddBar(q3, p2, MakeCirclePoints(0.5 * d, 12));
  nut.AddBar(q2, q1, MakeCirclePoints(0.7 * d, 6));
  washer.AddBar(q1, p1, MakeCirclePoints(0.85 * d, 12));
  Clear();
  Append(shank);
  Append(nut);
  Append(washer);
  return GetPolygonCount();
}

int CPolyField::AddHexBolt(int size, int set, XYZ p1, XYZ p2, double D)
{
  const int index = HexBoltIndex(size);
  XYZ u;
  if (!m_pControl || index < 0 || !UnitFromTo(p1, p2, u))
    return 0;
  const HexBoltRow& row = kHexBolts[index];
  const int s01 = set == 0 ? 0 : 1;
  const double f = D > 0 ? D / row.d : 1.0;
  const double d = row.d * f, k = row.k * f, m = row.m[s01] * f, s = row.s[s01] * f, dw = row.dw * f,
               t = row.t[s01] * f;
  const double T1 = s01 == 0 ? 0.0 : t, T2 = t;
  const XYVector hexagon = MakeCirclePoints(s / 2, 6);
  const XYVector shankRound = MakeCirclePoints(d / 2, 24), washerRound = MakeCirclePoints(dw / 2, 24);
  std::vector<CPolyField> pieces;
  auto bar = [&](XYZ a, XYZ b, const XYVector& section) {
    pieces.push_back(Piece());
    pieces.back().AddBar(a, b, section);
  };
  bar(PointAlong(p1, u, -(k + T1)), PointAlong(p1, u, -T1), hexagon); // head
  if (T1 != 0)
    bar(PointAlong(p1, u, -T1), p1, washerRound); // head washer
  bar(p1, PointAlong(p2, u, T2 + m + T2 / 2), shankRound);
  bar(p2, PointAlong(p2, u, T2), washerRound);                             // nut washer
  bar(PointAlong(p2, u, T2), PointAlong(p2, u, T2 + m), hexagon);          // nut
  pieces.push_back(Piece());
  pieces.back().AddTaperedBar(PointAlong(p2, u, T2 + m + T2 / 2), PointAlong(p2, u, T2 + m + 3 * T2 / 4), shankRound,
                              MakeCirclePoints(d / 4, 24)); // chamfered end
  Clear();
  for (const CPolyField& piece : pieces)
    Append(piece);
  return GetPolygonCount();
}

int CPolyField::AddWheel(XYZ centre, const char* series, const char* profile, int segments, double divisor,
                         bool bothFlanges)
{
  if (divisor == 0)
    return 0;
  // Width along x and height of the wheel's outline and of its tread (the profile + " rolle").
  const CString name = profile ? profile : "";
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0;
  GetProfileSectionExtent(series, name, &W1, &H1, nullptr);
  GetProfileSectionExtent(series, name + " rolle", &W2, &H2, nullptr);
  W1 /= divisor;
  H1 /= divisor;
  W2 /= divisor;
  H2 /= divisor;
  const XYZ x = MakePoint3D(1, 0, 0);
  const XYVector flange = MakeCirclePoints(H1 / 2, segments);
  std::vector<CPolyField> pieces(bothFlanges ? 3 : 2, Piece());
  pieces[0].AddBar(PointAlong(centre, x, -W2 / 2), PointAlong(centre, x, W2 / 2), MakeCirclePoints(H2 / 2, segments));
  pieces[1].AddBar(PointAlong(centre, x, -W1 / 2), PointAlong(centre, x, -W2 / 2), flange);
  if (bothFlanges)
    pieces[2].AddBar(PointAlong(centre, x, W1 / 2), PointAlong(centre, x, W2 / 2), flange);
  Clear();
  for (const CPolyField& piece : pieces)
    Append(piece);
  return GetPolygonCount();
}

int CPolyField::AddDoubleFlangedWheel(XYZ centre, const char* profile, int segments, double divisor)
{
  return AddWheel(centre, "Rollen", profile, segments, divisor, true);
}

int CPolyField::AddSingleFlangedWheel(XYZ centre, const char* profile, int segments, double divisor)
{
  return AddWheel(centre, "Spurkranz", profile, segments, divisor, false);
}
