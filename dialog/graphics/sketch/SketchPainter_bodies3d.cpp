// SketchPainter: 3D sketch bodies: polygon lists, extrusions, profile bars, rods, square bars,
// support pyramids, 3D supports with their plates and point marks with axis crosses.
#include "SketchPainter.h"

#include "CPlavox3D.h"
#include "CSBGeometry.h"
#include "SketchPainter_3d_internal.h"
#include "sketch3d.h"
#include "toolbox_builders.h"
#include "toolbox_numeric.h"
#include "toolbox_pointlist.h"
#include "toolbox_utilities.h"

#include <algorithm>
#include <cmath>

namespace
{
// COLORREF holds red in its lowest byte, so 0x4040C0 is a red tone for x, 0x40C040 a green one for
// y and 0xC04040 a blue one for z.
constexpr COLORREF kAxisColourX = 0x4040C0;
constexpr COLORREF kAxisColourY = 0x40C040;
constexpr COLORREF kAxisColourZ = 0xC04040;
constexpr COLORREF kMarkColour = 0x4040C0; // labelled points and geometry points

XYZ Offset(XYZ p, double dx, double dy, double dz) { return MakePoint3D(p.x + dx, p.y + dy, p.z + dz); }
} // namespace

// ---- Helpers of the 3D routines -----------------------------------------------------------

long DefineOutline3D(CPlavox3D* control, const XYVector& outline)
{
  // Flattened as x0, y0, x1, y1 and so on, while the count handed over is that of the points: an
  // outline of 4 points gives 8 floats and the count 4. The control is used without a null test,
  // so a caller has to make that test first.
  std::vector<float> pairs;
  pairs.reserve(2 * outline.size());
  for (const XY& p : outline)
  {
    pairs.push_back(static_cast<float>(p.x));
    pairs.push_back(static_cast<float>(p.y));
  }
  return control->DefineProfile(static_cast<long>(outline.size()), pairs.data());
}

long DefineCircleProfile3D(CPlavox3D* control, double radius, int count)
{
  return DefineOutline3D(control, MakeCirclePoints(radius, count));
}

// Side i stands on the edge from corner i to the next one, and the modulo closes the ring: i = 3
// joins corners 3 and 0. With the bottom reversed, two faces that share an edge run along it in
// opposite directions, so all six turn the same way seen from outside. That holds only if both
// quadrilaterals start at matching corners.
XYZVectorVector PrismFaces(const XYZ (&bottom)[4], const XYZ (&top)[4])
{
  XYZVectorVector faces;
  faces.push_back(XYZVector{top[0], top[1], top[2], top[3]});
  faces.push_back(XYZVector{bottom[3], bottom[2], bottom[1], bottom[0]});
  for (int i = 0; i < 4; ++i)
  {
    const int j = (i + 1) % 4;
    faces.push_back(XYZVector{bottom[i], bottom[j], top[j], top[i]});
  }
  return faces;
}

// Takes only the colour from the caller and the other font values from the current style, which
// stays unchanged. DrawPointMark3D also calls it ahead of its axis lines to colour them.
void SketchPainter::SetFont3D(CPlavox3D* c, long colour)
{
  if (c)
    c->SetFont(colour, m_current.fontFlag, m_current.fontFace, static_cast<short>(m_current.fontSize),
               m_current.textHeight);
}

// The style is saved before it is changed, and this happens for a null control too, so a caller
// has to restore it in either case.
void SketchPainter::BeginBlack3D(CPlavox3D* c)
{
  SaveStyle();
  m_current.colour = 0;
  m_current.kind = 0;
  SetFont3D(c, 0);
}

// ---- Free helpers ---------------------------------------------------------------------------

void DrawBarByProfiles3D(CPlavox3D* control, long startProfile, long endProfile, XYZ start, XYZ end)
{
  if (control)
    control->DrawBar(ToFloats3(start).data(), ToFloats3(end).data(), startProfile, endProfile, 0.0f);
}

void DrawSegments3D(CPlavox3D* control, const XYZVector& points)
{
  if (!control)
    return;
  // Writing i + 1 < size() instead of i < size() - 1 keeps the unsigned size from wrapping on an
  // empty list. One point gives no segment, three points give two.
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
  {
    const Floats3 a = ToFloats3(points[i]), b = ToFloats3(points[i + 1]);
    const float line[6] = {a.v[0], a.v[1], a.v[2], b.v[0], b.v[1], b.v[2]};
    control->DrawPolyline(2, line);
  }
}

void DrawText3DAtPoint(CPlavox3D* control, XYZ point, const char* text)
{
  if (control)
    control->DrawText(ToFloats3(point).data(), text);
}

// ---- Points and polygons ------------------------------------------------------------------

void SketchPainter::DrawPoints3D(CPlavox3D* c, const XYZVector& points, BOOL asSegments)
{
  if (!c)
    return;
  if (asSegments)
  {
    DrawSegments3D(c, points);
    return;
  }
  CArray<float, float> floats;
  const int n = XYZVectorToFloatArray(points, floats);
  if (n >= 1)
    c->DrawPolygonPtr(static_cast<short>(n), floats.GetData(), TRUE);
}

void SketchPainter::DrawPolygons3D(CPlavox3D* c, const XYZVectorVector& polygons)
{
  for (const XYZVector& polygon : polygons)
    DrawPoints3D(c, polygon, FALSE);
}

void SketchPainter::DrawCSBPolygon3D(CPlavox3D* c, const CSBPolygon& polygon)
{
  if (c)
    DrawPoints3D(c, PolygonToPoints(polygon), FALSE);
}

void SketchPainter::DrawCSBVieleck3D(CPlavox3D* c, const CSBVieleck& area)
{
  if (!c)
    return;
  XYZVector points;
  for (int i = 0; i < area.GetPointCount(); ++i)
  {
    const CSBPunkt p = area.GetPoint(i);
    points.push_back(MakePoint3D(p.m_dX, p.m_dY, p.m_dZ));
  }
  DrawPoints3D(c, points, FALSE);
}

// ---- Bars -------------------------------------------------------------------------------------

void SketchPainter::DrawExtrusion3D(CPlavox3D* c, const XYVector& outline, double z1, double z2)
{
  if (!c || outline.empty())
    return;
  XYVector profile = outline;
  // A closed outline repeats its first point at the end, and that copy is dropped: 5 points of a
  // closed square become 4. The comparison is exact. A single point equals itself and is dropped
  // too, hence the second test for empty.
  if (profile.back().x == profile.front().x && profile.back().y == profile.front().y)
    profile.pop_back();
  if (profile.empty())
    return;
  // Swept along -z the control's profile x runs along -x: negated, the outline comes out as given.
  for (XY& p : profile)
    p.x = -p.x;
  const long id = BarProfileId(DefineOutline3D(c, profile), m_current.fullProfile != 0);
  // Starting at the larger z makes the sweep run along -z whichever way z1 and z2 are given, which
  // the negated x above relies on: 0 and 5 run from 5 to 0, as do 5 and 0.
  DrawBarByProfiles3D(c, id, id, MakePoint3D(0, 0, std::max(z1, z2)), MakePoint3D(0, 0, std::min(z1, z2)));
}

void SketchPainter::ExtrudeOutline3D(CPlavox3D* c, XYVector outline, double z1, double z2)
{
  DrawExtrusion3D(c, outline, z1, z2);
}

void SketchPainter::DrawProfileBar3D(CPlavox3D* c, const XYVector& outline, XYZ start, XYZ end)
{
  if (!c)
    return;
  const long id = DefineProfile3D(c, outline);
  DrawBarByProfiles3D(c, id, id, start, end);
}

void SketchPainter::DrawRod3D(CPlavox3D* c, XYZ start, XYZ end, float diameter, int segments)
{
  // The count is settled before a profile is registered. Without the full-profile flag 12 segments
  // become 6, and 1 becomes 0, which draws nothing.
  const int n = RoundProfileCount(segments, m_current.fullProfile != 0);
  if (!c || diameter == 0.0f || n < 1)
    return;
  // The sign of the diameter is ignored: -4 gives the radius 2, as 4 does.
  const long id = BarProfileId(DefineCircleProfile3D(c, std::fabs(diameter) / 2.0, n), m_current.fullProfile != 0);
  DrawBarByProfiles3D(c, id, id, start, end);
}

void SketchPainter::DrawSquareBar3D(CPlavox3D* c, double x, double y, double z1, double z2, double side, BOOL draw)
{
  if (!draw)
    return;
  // x is the middle of the square but y its upper edge: x = 0, y = 0 and side 2 cover -1 to 1 in x
  // and -2 to 0 in y.
  const double h = side / 2;
  ExtrudeOutline3D(c, XYVector{XY{x - h, y}, XY{x + h, y}, XY{x + h, y - side}, XY{x - h, y - side}}, z1, z2);
}

// ---- Supports -------------------------------------------------------------------------------

void SketchPainter::DrawSupportPyramid3D(CPlavox3D* c, XYZ apex, double size)
{
  if (!c)
    return;
  // The apex sits on the given point and the base hangs below it in y: apex (0, 0, 0) and size 2
  // put the base corners at y = -2 with x and z at ±1. Only the four sloping sides are drawn; the
  // base stays open.
  const double b = size / 2, y = apex.y - size;
  const XYZ base[4] = {MakePoint3D(apex.x - b, y, apex.z - b), MakePoint3D(apex.x + b, y, apex.z - b),
                       MakePoint3D(apex.x + b, y, apex.z + b), MakePoint3D(apex.x - b, y, apex.z + b)};
  XYZVectorVector sides;
  for (int i = 0; i < 4; ++i)
    sides.push_back(XYZVector{apex, base[i], base[(i + 1) % 4]});
  DrawPolygons3D(c, sides);
}


void SketchPainter::DrawSupport3D(CPlavox3D* c, XYZ point, int kind, XYZ restraints)
{
  if (!c || kind == 0)
    return;
  const double s = m_current.symbolSize;
  SetFont3D(c, static_cast<long>(m_current.symbolColour));
  // Only whether a restraint is zero counts, not its sign or amount: (1, 0, 5) gives (-1, 0, -1).
  const float direction[3] = {restraints.x != 0 ? -1.0f : 0.0f, restraints.y != 0 ? -1.0f : 0.0f,
                              restraints.z != 0 ? -1.0f : 0.0f};
  const float none[3] = {0, 0, 0};
  c->DrawLoadArrow(ToFloats3(point).data(), direction, none, static_cast<float>(-s), TRUE);
  if (kind != 1)
    return;
  // The plate lies across the first restrained axis of z, y, x, from 0.65 s to 0.75 s on its
  // negative side, and spans ±0.25 s across the other two.
  const int axis = restraints.z != 0 ? 2 : restraints.y != 0 ? 1 : restraints.x != 0 ? 0 : -1;
  // Without a restrained axis there is no side for the plate, and the index -1 must not reach the
  // arrays below.
  if (axis < 0)
    return;
  const double centre[3] = {point.x, point.y, point.z};
  // The other two axes follow in cyclic order, so z gives x and y, and y gives z and x. For a z
  // restraint at the origin with s = 2 the plate reaches from z = -1.5 to -1.3 and over ±0.5 in x
  // and y.
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  auto corner = [&](double along, double du, double dv) {
    double q[3];
    q[axis] = centre[axis] - along * s;
    q[u] = centre[u] + du * s;
    q[v] = centre[v] + dv * s;
    return MakePoint3D(q[0], q[1], q[2]);
  };
  const double e = 0.25;
  // Both rings list their corners in the same order, as PrismFaces needs, and the upper one is
  // nearer to the point.
  const XYZ lower[4] = {corner(0.75, -e, -e), corner(0.75, e, -e), corner(0.75, e, e), corner(0.75, -e, e)};
  const XYZ upper[4] = {corner(0.65, -e, -e), corner(0.65, e, -e), corner(0.65, e, e), corner(0.65, -e, e)};
  DrawPolygons3D(c, PrismFaces(lower, upper));
}

// ---- Point marks ----------------------------------------------------------------------------

void SketchPainter::DrawPointMark3D(CPlavox3D* c, XYZ point, double size, BOOL colouredAxes, BOOL withCoordinates,
                                    int colour, const char* label)
{
  if (!c)
    return;
  // Saved only after the null test, so that the early return leaves no saved style behind;
  // RestoreStyle3D at the end is its counterpart.
  SaveStyle();
  SetFont3D(c, colour);
  const COLORREF axisColours[3] = {kAxisColourX, kAxisColourY, kAxisColourZ};
  for (int axis = 0; axis < 3; ++axis)
  {
    // Without coloured axes the colour set before the loop holds for all three lines.
    if (colouredAxes)
      SetFont3D(c, static_cast<long>(axisColours[axis]));
    // Only the current axis gets an offset, so each line is centred on the point and twice the
    // size long: size 5 runs from -5 to +5.
    const double d[3] = {axis == 0 ? size : 0.0, axis == 1 ? size : 0.0, axis == 2 ? size : 0.0};
    DrawPoints3D(c, XYZVector{Offset(point, -d[0], -d[1], -d[2]), Offset(point, d[0], d[1], d[2])}, TRUE);
  }
  // Texts in black Arial at a third of the mark's size.
  const short textSize = static_cast<short>(size);
  const float textHeight = static_cast<float>(size / 3);
  if (withCoordinates)
  {
    // The control is called directly because SetFont3D would bring in the face and height of the
    // current style.
    c->SetFont(0, m_current.fontFlag, "Arial", textSize, textHeight);
    const CString text = "(" + FormatNumber(point.x, 2) + "," + FormatNumber(point.y, 2) + "," +
                         FormatNumber(point.z, 2) + ")";
    DrawText3DAtPoint(c, point, text);
  }
  if (label && *label)
  {
    // Set again because the coordinates, and with them their font call, may have been left out.
    c->SetFont(0, m_current.fontFlag, "Arial", textSize, textHeight);
    DrawText3DAtPoint(c, point, label);
  }
  RestoreStyle3D(c);
}

void SketchPainter::DrawPointMarks3D(CPlavox3D* c, const XYZVector& points, double size, BOOL colouredAxes,
                                     BOOL withCoordinates, int colour, const char* label)
{
  for (const XYZ& p : points)
    DrawPointMark3D(c, p, size, colouredAxes, withCoordinates, colour, label);
}

void SketchPainter::DrawLabelledPoint3D(CPlavox3D* c, XYZ point, const char* label)
{
  // The mark grows with the text height h: each axis reaches 5h to both sides, and the label, a
  // third of that, is 5/3 h high.
  DrawPointMark3D(c, point, 5.0 * m_current.textHeight, TRUE, FALSE, static_cast<int>(kMarkColour), label);
}

void SketchPainter::DrawCSBPunkt3D(CPlavox3D* c, const CSBPunkt& point)
{
  // The empty label and the coordinates switched off leave just the three axis lines, each 2 long.
  DrawPointMark3D(c, MakePoint3D(point.m_dX, point.m_dY, point.m_dZ), 1.0, TRUE, FALSE,
                  static_cast<int>(kMarkColour), "");
}
