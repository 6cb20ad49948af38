// SketchPainter: 3D sketch routines: texts laid between two points, bars between registered
// profiles, round bars, line loads, axes, blocks with labelled edges and the triangulation of
// polygons through the 3D control.
#include "SketchPainter.h"

#include "CPlavox3D.h"
#include "SketchPainter_3d_internal.h"
#include "sketch3d.h"
#include "toolbox_builders.h"

#include <cmath>

void SketchPainter::DrawText3D(CPlavox3D* c, XYZ p1, XYZ p2, const char* text)
{
  if (!c)
    return;
  SetFont3D(c, static_cast<long>(m_current.dimensionColour));
  m_current.colour = m_current.dimensionColour;
  m_current.kind = 0;
  // The up point lies beside p1 off the text's own line: along x, or along y for a text along x.
  const bool alongX = p1.y == p2.y && p1.z == p2.z && p1.x != p2.x;
  const XYZ up = alongX ? MakePoint3D(p1.x, p1.y + 0.001, p1.z) : MakePoint3D(p1.x + 0.001, p1.y, p1.z);
  const XYZ direction = MakePoint3D(p2.x - p1.x, p2.y - p1.y, p2.z - p1.z);
  c->DrawAlignedText(ToFloats3(p1).data(), ToFloats3(p2).data(), ToFloats3(up).data(), ToFloats3(direction).data(),
                     text);
}

void DrawBar3D(CPlavox3D* control, XYZ from, XYZ to, long startProfile, long endProfile)
{
  DrawBarByProfiles3D(control, startProfile, endProfile == -1 ? startProfile : endProfile, from, to);
}

void SketchPainter::DrawRoundBar3D(CPlavox3D* c, XYZ a, XYZ b, float diameter1, float diameter2, int points)
{
  const bool full = m_current.fullProfile != 0;
  const int k = RoundProfileCount(points, full);
  if (!c || k < 1)
    return;
  const long id1 = BarProfileId(DefineCircleProfile3D(c, std::fabs(diameter1) / 2.0, k), full);
  const long id2 = BarProfileId(DefineCircleProfile3D(c, std::fabs(diameter2) / 2.0, k), full);
  // From a with the first diameter to b with the second, whatever the directions of the axes.
  DrawBarByProfiles3D(c, id1, id2, a, b);
}

void SketchPainter::DrawLineLoad3D(CPlavox3D* c, const LoadStation3DVector& stations, double referenceValue,
                                   double referenceLength, XYZ direction, const char* text, double headPercent)
{
  if (!c || stations.empty())
    return;
  bool any = false;
  for (const LoadStation3D& s : stations)
    any = any || s.value != 0.0f;
  if (!any)
    return;
  const double head = referenceLength * (headPercent < 0 ? 20.0 : headPercent) / 100.0;
  std::vector<float> points, ordinates;
  for (const LoadStation3D& s : stations)
  {
    const Floats3 p = ToFloats3(s.point);
    points.insert(points.end(), p.v, p.v + 3);
    double ordinate = referenceValue > 0 ? s.value / referenceValue * referenceLength : s.value;
    if (ordinate < 1.5 * head)
      ordinate = 1.5 * head; // also every negative value: the figure keeps a visible band
    ordinates.push_back(static_cast<float>(ordinate));
  }
  c->DrawLineLoad(static_cast<long>(stations.size()), points.data(), ToFloats3(direction).data(),
                  static_cast<float>(head), ordinates.data(), text);
}

void DrawAxes3D(CPlavox3D* control, XYZ origin, double lengthX, double lengthY, double lengthZ, BOOL labels)
{
  if (!control)
    return;
  const XYZ ends[3] = {MakePoint3D(origin.x + lengthX, origin.y, origin.z),
                       MakePoint3D(origin.x, origin.y + lengthY, origin.z),
                       MakePoint3D(origin.x, origin.y, origin.z + lengthZ)};
  const Floats3 o = ToFloats3(origin);
  for (const XYZ& end : ends)
  {
    const Floats3 e = ToFloats3(end);
    const float line[6] = {o.v[0], o.v[1], o.v[2], e.v[0], e.v[1], e.v[2]};
    control->DrawPolyline(2, line);
  }
  if (!labels)
    return;
  const char* names[3] = {"X", "Y", "Z"};
  for (int i = 0; i < 3; ++i)
    DrawText3DAtPoint(control, ends[i], names[i]);
}

void SetTexts3D(CPlavox3D* control, BOOL flag, const char* text1, const char* text2, const char* text3)
{
  if (control)
    control->SetTexts(flag, text1, text2, text3);
}

void SketchPainter::DrawBlock3D(CPlavox3D* c, XYZ a, XYZ b, double angle, double width, double depth,
                                double labelOffset, double flag1, const char* text1, double flag2, const char* text2,
                                double flag3, const char* text3)
{
  if (!c)
    return;
  const double co = std::cos(-angle), si = std::sin(-angle);
  const double yLow = std::fmin(a.y, b.y), yHigh = std::fmax(a.y, b.y);
  // Plan corners (x, z): R0 at the middle of one width end, then round the rectangle.
  const double r0x = b.x + width / 2 * co, r0z = b.z + width / 2 * si;
  double px[4], pz[4];
  px[0] = r0x - depth / 2 * si;
  pz[0] = r0z + depth / 2 * co;
  px[1] = px[0] - width * co;
  pz[1] = pz[0] - width * si;
  px[2] = px[1] + depth * si;
  pz[2] = pz[1] - depth * co;
  px[3] = px[2] + width * co;
  pz[3] = pz[2] + width * si;
  XYZ top[4], bottom[4];
  for (int i = 0; i < 4; ++i)
  {
    top[i] = MakePoint3D(px[i], yHigh, pz[i]);
    bottom[i] = MakePoint3D(px[i], yLow, pz[i]);
  }
  DrawPolygons3D(c, PrismFaces(bottom, top));
  if (flag1 == 0 && flag2 == 0 && flag3 == 0)
    return;
  // The labels start at P, beside the top corner T2 and the offset out from the block, and run
  // along the block's three edges there: the width, the height and the depth (towards the far
  // end of the depth edge T2 T3).
  const double g = labelOffset;
  const XYZ p = MakePoint3D(px[1] - g * si, yHigh, pz[1] + g * co);
  if (flag1 != 0)
    DrawText3D(c, p, MakePoint3D(p.x + width * co, yHigh, p.z + width * si), text1);
  if (flag2 != 0)
    DrawText3D(c, p, MakePoint3D(p.x, yLow, p.z), text2);
  if (flag3 != 0)
    DrawText3D(c, p, MakePoint3D(p.x + depth * si, yHigh, p.z - depth * co), text3);
}

int TriangulatePolygon(CPlavox3D* control, const XYZVector& polygon, XYZVectorVector* triangles)
{
  if (!control || !triangles || polygon.empty())
    return 0;
  CArray<float, float> floats;
  XYZVectorToFloatArray(polygon, floats);
  const long n = control->Triangulate(static_cast<long>(polygon.size()), floats.GetData());
  CArray<float, float> buffer;
  if (n > 0)
  {
    buffer.SetSize(n);
    control->GetTriangles(buffer.GetData());
  }
  XYZVector points;
  MakeXYZVectorFromFloats(buffer, points);
  triangles->clear();
  for (std::size_t i = 0; i + 2 < points.size(); i += 3)
    triangles->push_back(XYZVector{points[i], points[i + 1], points[i + 2]});
  return static_cast<int>(triangles->size());
}

int TriangulatePolygons(CPlavox3D* control, const XYZVectorVector& polygons, XYZVectorVector* triangles)
{
  if (!control || !triangles)
    return 0;
  XYZVectorVector all, one;
  for (const XYZVector& polygon : polygons)
    if (TriangulatePolygon(control, polygon, &one) > 0)
      all.insert(all.end(), one.begin(), one.end());
  *triangles = all;
  return static_cast<int>(all.size());
}
