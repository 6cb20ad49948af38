// The 3D graphics control: faces, lines and texts in space, registered profiles, bodies swept
// along them, the local coordinate system and the triangulation service.
#include "PlavoxControl.h"
#include "PlavoxRender.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

namespace
{
constexpr double kPi = 3.14159265358979323846;

using P3 = PlavoxPoint3;
P3 operator+(P3 a, P3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
P3 operator-(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3 operator*(P3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double Dot(P3 a, P3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
P3 Cross(P3 a, P3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Len(P3 a) { return std::sqrt(Dot(a, a)); }
// A zero length, and a NaN length too, fails the comparison and gives the fallback, which is
// returned as it stands and so should already be a unit vector where one is needed.
P3 Unit(P3 a, P3 fallback)
{
  const double l = Len(a);
  return l > 0 ? a * (1.0 / l) : fallback;
}

// Reads the i-th triple of a flat x, y, z list. A list too short for it gives the default point,
// so a missing argument does not read past the end.
P3 PointAt(const std::vector<double>& v, std::size_t i = 0)
{
  P3 p;
  if (v.size() >= 3 * i + 3)
    p = {v[3 * i], v[3 * i + 1], v[3 * i + 2]};
  return p;
}

// The caller's count is cut to what the array holds: a count of 5 with 9 values gives 3 points, a
// negative count gives none.
std::vector<P3> Points(const std::vector<double>& v, long count)
{
  std::vector<P3> pts;
  const std::size_t n = std::min<std::size_t>(std::max(0L, count), v.size() / 3);
  for (std::size_t i = 0; i < n; ++i)
    pts.push_back(PointAt(v, i));
  return pts;
}

// The registered outline of a profile id; a negative id (reduced detail) stands for the
// profile of its magnitude. Null for 0 and for ids never registered.
const std::vector<PlavoxPoint>* ProfileOf(const std::vector<std::vector<PlavoxPoint>>& profiles, long id)
{
  // Ids start at 1, as DefineProfile hands out the size of the list after adding: both 2 and -2
  // mean index 1. The pointer holds until the list of profiles changes.
  const long k = id < 0 ? -id : id;
  return k >= 1 && k <= static_cast<long>(profiles.size()) ? &profiles[static_cast<std::size_t>(k - 1)] : nullptr;
}

// Sums over the edges to a normal that is twice the area long and follows the right-hand rule. The
// unit square (0,0), (1,0), (1,1), (0,1) at z = 0 gives (0, 0, 2). Going round the whole outline
// makes it independent of a single bent or straight corner.
P3 Newell(const std::vector<P3>& pts)
{
  P3 n;
  for (std::size_t i = 0; i < pts.size(); ++i)
  {
    const P3& a = pts[i];
    const P3& b = pts[(i + 1) % pts.size()];
    n.x += (a.y - b.y) * (a.z + b.z);
    n.y += (a.z - b.z) * (a.x + b.x);
    n.z += (a.x - b.x) * (a.y + b.y);
  }
  return n;
}
} // namespace

// Builds the two axes in which a profile's x and y are laid out across direction d. Together with
// d they form a right-handed frame, which the winding of the swept faces relies on. For d along +z
// and no angle, ux is +x and uy is +y.
void CPlavoxModel3D::SectionFrame(const PlavoxPoint3& d, double angleDeg, PlavoxPoint3& ux, PlavoxPoint3& uy)
{
  const P3 t = Unit(d, {1, 0, 0});
  const P3 side = Cross({0, 1, 0}, t);
  // A direction along the y axis has no usable cross product with it, so x is taken instead; for d
  // along +y this makes uy equal to -z.
  ux = Len(side) > 1e-9 ? Unit(side, {1, 0, 0}) : P3{1, 0, 0};
  uy = Cross(t, ux);
  if (angleDeg != 0)
  {
    const double a = angleDeg * kPi / 180.0, c = std::cos(a), s = std::sin(a);
    // Both turned axes are computed before either is stored, since each needs the old ux and uy.
    // At 90 degrees ux becomes the old uy and uy the old -ux.
    const P3 x = ux * c + uy * s, y = uy * c - ux * s;
    ux = x;
    uy = y;
  }
}

// Gives the name for a call's id. A new id needs a case here as well as in Dispatch(), otherwise
// it goes by the general name.
const char* CPlavoxModel3D::DispatchName(long dispid) const
{
  switch (dispid)
  {
  case kP3Refresh: return "Refresh";
  case kP3DrawPolyline: return "DrawPolyline";
  case kP3DrawPolygon: return "DrawPolygonPtr";
  case kP3DrawBox: return "DrawBox";
  case kP3DefineProfile: return "DefineProfile";
  case kP3DrawBar: return "DrawBar";
  case kP3Move: return "Move";
  case kP3SetCoordinateSystem: return "SetCoordinateSystem";
  case kP3SetBackColour: return "SetBackColour";
  case kP3DrawArrow: return "DrawArrow";
  case kP3DrawLoadFigure: return "DrawLoadFigure";
  case kP3DrawLineLoad: return "DrawLineLoad";
  case kP3SetFont: return "SetFont";
  case kP3DrawText: return "DrawText";
  case kP3DrawAlignedText: return "DrawAlignedText";
  case kP3SetLineStyle: return "SetLineStyle";
  case kP3DrawLoadArrow: return "DrawLoadArrow";
  case kP3BeginScene: return "BeginScene";
  case kP3SaveBitmap: return "SaveBitmap";
  case kP3AddMenuItem: return "AddMenuItem";
  case kP3DrawCylinder: return "DrawCylinder";
  case kP3SetTexts: return "SetTexts";
  case kP3Triangulate: return "Triangulate";
  case kP3GetTriangles: return "GetTriangles";
  case kP3GetViewValueCount: return "GetViewValueCount";
  case kP3GetViewValues: return "GetViewValues";
  case kP3SetViewValues: return "SetViewValues";
  case kP3SetGroup: return "SetGroup";
  case kP3SetOption45: return "SetOption45";
  default: return "Dispatch";
  }
}

// The axes are used with the length they were given, so an axis of length 2 also scales. Without a
// local system the point passes through unchanged.
PlavoxPoint3 CPlavoxModel3D::ToGlobal(const PlavoxPoint3& p) const
{
  if (!m_local)
    return p;
  return m_origin + m_axes[0] * p.x + m_axes[1] * p.y + m_axes[2] * p.z;
}

// Leaves out the origin: a direction is turned and scaled with the axes but must not be shifted.
PlavoxPoint3 CPlavoxModel3D::DirToGlobal(const PlavoxPoint3& d) const
{
  if (!m_local)
    return d;
  return m_axes[0] * d.x + m_axes[1] * d.y + m_axes[2] * d.z;
}

// Stores a face from points that are already global; the callers convert them. Colour and group
// are copied at this moment, so later changes of state do not reach items already drawn. The owner
// is the number of the current call, which ties together all items one call produces.
void CPlavoxModel3D::AddFace(long source, std::vector<PlavoxPoint3> points)
{
  PlavoxItem3D it;
  it.type = PlavoxItem3D::kPolygon;
  it.source = source;
  it.colour = m_colour & 0xFFFFFF;
  it.group = m_group;
  it.owner = m_call;
  it.points = std::move(points);
  m_items.push_back(std::move(it));
}

void CPlavoxModel3D::AddLine(long source, std::vector<PlavoxPoint3> points)
{
  PlavoxItem3D it;
  it.type = PlavoxItem3D::kPolyline;
  it.source = source;
  it.colour = m_colour & 0xFFFFFF;
  it.group = m_group;
  it.owner = m_call;
  it.points = std::move(points);
  m_items.push_back(std::move(it));
}

void CPlavoxModel3D::AddText(long source, const PlavoxPoint3& at, const std::string& text)
{
  // An empty text adds nothing, so a caller that wants to adjust the new label must first check
  // that the list has grown; otherwise m_items.back() would be some other item.
  if (text.empty())
    return;
  PlavoxItem3D it;
  it.type = PlavoxItem3D::kText;
  it.source = source;
  it.colour = m_colour & 0xFFFFFF;
  it.group = m_group;
  it.owner = m_call;
  it.points = {at};
  it.text = text;
  it.textHeight = m_textHeight;
  it.fontSize = m_fontSize;
  m_items.push_back(std::move(it));
}

// Draws shaft, head and label from the tip backwards. With the tip at the origin, direction (0, 0,
// -1) and length 2, the tail is at z = 2, the barbs end at z = 0.4, 0.16 to either side, and the
// label sits at z = 2.2. A negative length puts the tail on the other side, and the head turns
// with it.
void CPlavoxModel3D::AddArrow(long source, const PlavoxPoint3& tip, const PlavoxPoint3& direction, double length,
                              const std::string& text)
{
  const P3 u = Unit(direction, {0, 0, -1});
  const P3 tail = tip - u * length;
  // Taken from the actual shaft and not from u, as the two are opposite for a negative length. For
  // length 0 there is no shaft, and u stands in.
  const P3 towards = Unit(tip - tail, u);
  AddLine(source, {tail, tip});
  // The reference axis changes from z to x for steep arrows, because the cross product with z
  // would shrink towards zero there and leave the barbs without a direction.
  const P3 side = Unit(Cross(towards, std::fabs(towards.z) < 0.9 ? P3{0, 0, 1} : P3{1, 0, 0}), {1, 0, 0});
  const double h = std::fabs(length) * 0.2;
  AddLine(source, {tip - towards * h + side * (0.4 * h), tip, tip - towards * h - side * (0.4 * h)});
  const std::size_t before = m_items.size();
  AddText(source, tail - towards * (0.1 * std::fabs(length)), text);
  if (m_items.size() > before)
  {
    // the label beyond the tail, away from the head
    m_items.back().anchor = PlavoxItem3D::kBeyond;
    m_items.back().from = tip;
  }
}

// Joins the start profile to the end profile by one face per outline edge and closes the ends with
// caps. A four-point outline gives 4 sides and 2 caps, or 4 triangles and 1 cap when it ends in a
// point. Both points must be global already. A zero length or an unknown start profile draws
// nothing.
void CPlavoxModel3D::AddSweep(long source, const PlavoxPoint3& start, const PlavoxPoint3& end, long profileA,
                              long profileB, double angle)
{
  const P3 axis = end - start;
  const std::vector<PlavoxPoint>* pa = ProfileOf(m_profiles, profileA);
  if (Len(axis) <= 0 || !pa)
    return;
  P3 ux, uy;
  SectionFrame(axis, angle, ux, uy);
  const std::vector<PlavoxPoint>& a = *pa;
  // An end profile 0 makes the body end in a point; an end profile of another point count is
  // drawn with the start profile.
  const bool apex = profileB == 0;
  const std::vector<PlavoxPoint>* pb = ProfileOf(m_profiles, profileB);
  // Point i of one end is joined to point i of the other, so both outlines need the same count. An
  // end id that is not registered also falls back to the start profile.
  const std::vector<PlavoxPoint>& b = pb && pb->size() == a.size() ? *pb : a;
  std::vector<P3> ra, rb;
  for (std::size_t i = 0; i < a.size(); ++i)
  {
    ra.push_back(start + ux * a[i].x + uy * a[i].y);
    rb.push_back(apex ? end : end + ux * b[i].x + uy * b[i].y);
  }
  const std::size_t n = ra.size();
  if (n < 2)
    return;
  for (std::size_t i = 0; i < n; ++i)
  {
    const std::size_t j = (i + 1) % n;
    if (apex)
      AddFace(source, {ra[i], ra[j], end});
    else
      AddFace(source, {ra[i], ra[j], rb[j], rb[i]});
  }
  // An outline of two points has no area, so it gets its side faces but no caps.
  if (n >= 3)
  {
    // The start cap runs backwards so that it faces away from the body, opposite to the end cap,
    // when the outline is counterclockwise in the section frame.
    AddFace(source, std::vector<P3>(ra.rbegin(), ra.rend()));
    if (!apex)
      AddFace(source, rb);
  }
}

// Returns three points per triangle, taken from the polygon's own points: a square gives 2
// triangles, 6 points. Fewer than three points, or an outline whose normal sums to zero, give an
// empty list.
std::vector<PlavoxPoint3> CPlavoxModel3D::TriangulatePolygon(const std::vector<PlavoxPoint3>& polygon)
{
  std::vector<P3> out;
  const std::size_t n = polygon.size();
  if (n < 3)
    return out;
  // Ear clipping in the coordinate plane the polygon shows most of.
  const P3 nrm = Newell(polygon);
  const double ax = std::fabs(nrm.x), ay = std::fabs(nrm.y), az = std::fabs(nrm.z);
  if (ax + ay + az <= 0)
    return out;
  // Drops the coordinate with the largest part in the normal, so the projection cannot collapse to
  // a line. The sign is chosen to make the outline run counterclockwise in the plane whichever way
  // it faces, and the corner tests below depend on that.
  auto uv = [&](const P3& p) -> std::pair<double, double> {
    if (az >= ax && az >= ay)
      return {p.x, nrm.z > 0 ? p.y : -p.y};
    if (ax >= ay)
      return {p.y, nrm.x > 0 ? p.z : -p.z};
    return {p.z, nrm.y > 0 ? p.x : -p.x};
  };
  std::vector<std::size_t> idx(n);
  for (std::size_t i = 0; i < n; ++i)
    idx[i] = i;
  // Twice the signed area of the triangle a, b, c: positive when the path turns left at b.
  auto cross = [](std::pair<double, double> a, std::pair<double, double> b, std::pair<double, double> c) {
    return (b.first - a.first) * (c.second - a.second) - (b.second - a.second) * (c.first - a.first);
  };
  std::size_t guard = 0;
  // A pass either cuts one corner or leaves the loop, so a clean outline of n points takes n - 3
  // passes; the guard is a further upper bound.
  while (idx.size() > 3 && guard++ < 4 * n * n)
  {
    bool clipped = false;
    for (std::size_t k = 0; k < idx.size(); ++k)
    {
      const std::size_t i0 = idx[(k + idx.size() - 1) % idx.size()], i1 = idx[k], i2 = idx[(k + 1) % idx.size()];
      const auto a = uv(polygon[i0]), b = uv(polygon[i1]), c = uv(polygon[i2]);
      // A corner that turns right or runs straight cannot be cut off as an ear.
      if (cross(a, b, c) <= 0)
        continue;
      bool inside = false;
      for (std::size_t m : idx)
      {
        if (m == i0 || m == i1 || m == i2)
          continue;
        const auto p = uv(polygon[m]);
        // Points on the border count as inside, so an ear is also refused when another corner
        // touches its edge.
        if (cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0)
        {
          inside = true;
          break;
        }
      }
      if (inside)
        continue;
      out.insert(out.end(), {polygon[i0], polygon[i1], polygon[i2]});
      // Cutting changes the positions in idx, so the search stops here and starts again from the
      // first corner in the next pass.
      idx.erase(idx.begin() + static_cast<long>(k));
      clipped = true;
      break;
    }
    if (!clipped)
      break; // a self-crossing outline: the rest is left as a fan below
  }
  // In the normal case three corners are left and this adds the last triangle: a pentagon gives 2
  // ears and this one. A triangle as input skips the loop and comes straight here.
  for (std::size_t k = 1; k + 1 < idx.size(); ++k)
    out.insert(out.end(), {polygon[idx[0]], polygon[idx[k]], polygon[idx[k + 1]]});
  return out;
}

// Carries out one call. Drawing cases check their numbers first, convert points and directions to
// global, and then add items through the Add methods. The result is 0 unless the call has
// something to report, such as a profile id, a count of floats or 1 for success; an unknown id
// also gives 0.
double CPlavoxModel3D::Dispatch(long dispid, const PlavoxArgs& a)
{
  const char* source = "Plavox3D";
  std::vector<double> all;
  // Collects the listed arguments into one list and tests them together. It takes whole arrays,
  // including values beyond the caller's point count, and runs before a case changes anything, so
  // a refused call leaves no half-drawn figure.
  auto gather = [&](std::initializer_list<std::size_t> arrays, std::initializer_list<std::size_t> scalars) {
    all.clear();
    for (std::size_t i : arrays)
      all.insert(all.end(), a.GetValues(i).begin(), a.GetValues(i).end());
    for (std::size_t i : scalars)
      all.push_back(a.GetDouble(i));
    return AllFinite(source, dispid, all);
  };
  // A fresh number for this call; the items it adds carry it as their owner.
  ++m_call;
  switch (dispid)
  {
  case kP3Refresh: return 0;
  // The placement of the window (left, top, width, height): the pictures follow its size.
  case kP3Move: SetClientSize(static_cast<int>(a.GetLong(2)), static_cast<int>(a.GetLong(3))); return 0;
  case kP3DrawPolyline:
  {
    if (!gather({1}, {}))
      return 0;
    std::vector<P3> pts = Points(a.GetValues(1), a.GetLong(0));
    for (P3& p : pts)
      p = ToGlobal(p);
    AddLine(dispid, std::move(pts));
    return 0;
  }
  case kP3DrawPolygon:
  {
    // A refused polygon (fewer than three points, a coordinate not finite) is answered with 0
    // and not logged: the caller is told and decides.
    std::vector<P3> pts = Points(a.GetValues(1), a.GetLong(0));
    if (pts.size() < 3)
      return 0;
    // Looks at the points within the count alone, whereas gather() would also refuse the polygon
    // for a bad value behind them.
    for (const P3& p : pts)
      if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
        return 0;
    for (P3& p : pts)
      p = ToGlobal(p);
    AddFace(dispid, std::move(pts));
    return 1;
  }
  case kP3DrawBox:
  {
    if (!gather({0}, {}))
      return 0;
    const P3 p = PointAt(a.GetValues(0), 0), q = PointAt(a.GetValues(0), 1);
    // The bits of i choose between the two opposite corners: 1 for x, 2 for y, 4 for z, so corner
    // 5 is (q.x, p.y, q.z). Each corner is converted on its own, which lets the box turn with the
    // local system.
    auto c = [&](int i) { return ToGlobal({i & 1 ? q.x : p.x, i & 2 ? q.y : p.y, i & 4 ? q.z : p.z}); };
    // The order of the corners makes the faces look outwards when q is greater than p in all three
    // coordinates.
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces)
      AddFace(dispid, {c(f[0]), c(f[1]), c(f[2]), c(f[3])});
    return 0;
  }
  case kP3DefineProfile:
  {
    if (!gather({1}, {}))
      return 0;
    const std::vector<double>& v = a.GetValues(1);
    std::vector<PlavoxPoint> outline;
    const std::size_t n = std::min<std::size_t>(std::max(0L, a.GetLong(0)), v.size() / 2);
    for (std::size_t i = 0; i < n; ++i)
      outline.push_back({v[2 * i], v[2 * i + 1]});
    // An outline without points is stored as well and takes up an id. A call refused above adds
    // none and returns 0, which is not a valid id.
    m_profiles.push_back(std::move(outline));
    return static_cast<double>(m_profiles.size());
  }
  case kP3DrawBar:
  {
    if (!gather({0, 1}, {4}))
      return 0;
    AddSweep(dispid, ToGlobal(PointAt(a.GetValues(0))), ToGlobal(PointAt(a.GetValues(1))), a.GetLong(2),
             a.GetLong(3), a.GetDouble(4));
    return 0;
  }
  case kP3SetCoordinateSystem:
  {
    // Switching back to the global system is decided before the arrays are read, so they need not
    // hold usable values in that case.
    if (a.GetLong(4))
    {
      m_local = false;
      return 0;
    }
    // Checked before any member changes: a refused call leaves the previous system in force.
    if (!gather({0, 1, 2, 3}, {}))
      return 0;
    m_local = true;
    m_origin = PointAt(a.GetValues(0));
    for (int i = 0; i < 3; ++i)
      m_axes[i] = PointAt(a.GetValues(static_cast<std::size_t>(i + 1)));
    return 0;
  }
  case kP3SetBackColour: m_back = static_cast<COLORREF>(a.GetLong(0)) & 0xFFFFFF; return 0;
  case kP3DrawArrow:
  case kP3DrawLoadArrow:
  {
    if (!gather({0, 1}, {2, 3}))
      return 0;
    // The first array is the tip, a place, and the second a direction, hence the two different
    // conversions.
    const P3 p = ToGlobal(PointAt(a.GetValues(0))), d = DirToGlobal(PointAt(a.GetValues(1)));
    if (dispid == kP3DrawArrow)
      AddArrow(dispid, p, d, a.GetDouble(3), a.GetText(4));
    else
      AddArrow(dispid, p, d, a.GetDouble(3), "");
    return 0;
  }
  case kP3DrawLoadFigure:
  {
    if (!gather({0, 1, 2}, {3, 4, 5}))
      return 0;
    const P3 p1 = ToGlobal(PointAt(a.GetValues(0))), p2 = ToGlobal(PointAt(a.GetValues(1)));
    const P3 u = Unit(DirToGlobal(PointAt(a.GetValues(2))), {0, 0, -1});
    const double o1 = a.GetDouble(4), o2 = a.GetDouble(5);
    // Ordinates are measured against the load direction: with u pointing down and o1 = 3, the
    // outer edge lies 3 above p1.
    const P3 q1 = p1 - u * o1, q2 = p2 - u * o2;
    // the outer edge on its own: the figure's value may stand on it
    AddLine(dispid, {q1, p1, p2, q2});
    AddLine(dispid, {q2, q1});
    // Has to follow the outer edge at once, while that line is still the last item; the arrows are
    // added after it.
    m_items.back().ownLinesFree = true;
    for (int i = 0; i <= 4; ++i)
    {
      // Five arrows at the quarter points, their lengths interpolated: ordinates 1 and 3 give 1,
      // 1.5, 2, 2.5 and 3. An end with ordinate 0, as in a triangular load, gets no arrow.
      const double t = i / 4.0, o = o1 + (o2 - o1) * t;
      if (std::fabs(o) > 1e-12)
        AddArrow(dispid, p1 + (p2 - p1) * t, u, o, "");
    }
    // One value: along the figure's outer edge, centred, outside the figure (as a dimension of
    // the band); a value at each end stands at its own end.
    if (a.GetText(8).empty() && Len(q2 - q1) > 0)
    {
      // Without a text height, 5 percent of the edge length serves to set the distance of the
      // label.
      const double h = m_textHeight > 0 ? m_textHeight : 0.05 * Len(q2 - q1);
      AddTextAlong(dispid, q1, q2, q1 - u * (0.25 * h), a.GetText(7));
      return 0;
    }
    AddText(dispid, q1, a.GetText(7));
    AddText(dispid, q2, a.GetText(8));
    return 0;
  }
  case kP3DrawLineLoad:
  {
    if (!gather({1, 2, 4}, {3}))
      return 0;
    std::vector<P3> pts = Points(a.GetValues(1), a.GetLong(0));
    const P3 u = Unit(DirToGlobal(PointAt(a.GetValues(2))), {0, 0, -1});
    const std::vector<double>& ords = a.GetValues(4);
    std::vector<P3> tops;
    for (std::size_t i = 0; i < pts.size(); ++i)
    {
      // Converted in place, because the same list is drawn as the base line after the loop.
      pts[i] = ToGlobal(pts[i]);
      // A point without an ordinate counts as 0: the upper line touches the base there and no
      // arrow is drawn.
      const double o = i < ords.size() ? ords[i] : 0.0;
      tops.push_back(pts[i] - u * o);
      if (std::fabs(o) > 1e-12)
        AddArrow(dispid, pts[i], u, o, "");
    }
    // A single point has no line to draw; it keeps its arrow but gets no text.
    if (pts.size() >= 2)
    {
      AddLine(dispid, pts);
      AddLine(dispid, tops);
      AddText(dispid, tops.front(), a.GetText(5));
    }
    return 0;
  }
  case kP3SetFont:
  {
    // Stored as given; the Add methods cut it to 24 bits when they make an item.
    m_colour = static_cast<COLORREF>(a.GetLong(0));
    m_reflective = a.GetLong(1) ? TRUE : FALSE;
    // An empty face with size 0 changes the colour and the reflective flag only (the colour
    // call of the polygon fields); any other call sets the whole font.
    if (a.GetText(2).empty() && a.GetLong(3) == 0)
      return 0;
    m_face = a.GetText(2);
    m_fontSize = static_cast<int>(a.GetLong(3));
    const double h = a.GetDouble(4);
    // 0 stands for no height given, and dimensions and load figures then derive one from their own
    // length.
    m_textHeight = std::isfinite(h) && h > 0 ? h : 0.0;
    return 0;
  }
  case kP3DrawText:
    if (!gather({0}, {}))
      return 0;
    AddText(dispid, ToGlobal(PointAt(a.GetValues(0))), a.GetText(1));
    return 0;
  case kP3DrawAlignedText:
    if (!gather({0, 1, 2, 3}, {}))
      return 0;
    AddDimension(dispid, a);
    return 0;
  case kP3SetLineStyle: return 0;
  // Items, menu, profiles, local system and group start afresh, while colour, font, background and
  // camera stay. Profile ids begin at 1 again, so an id from the scene before must not be used
  // after this call.
  case kP3BeginScene:
    // A sketch adds its menu and its profiles on every draw.
    m_items.clear();
    m_menu.clear();
    m_profiles.clear();
    m_local = false;
    m_group = 0;
    for (int i = 0; i < 3; ++i)
      m_scene[i] = a.GetLong(static_cast<std::size_t>(i)) ? TRUE : FALSE;
    return 0;
  case kP3SaveBitmap:
  {
    const std::string path = a.GetText(0);
    if (path.empty())
      return 0;
    return PlavoxWriteBmp(PlavoxBuildScene3D(*this), path) ? 1 : 0;
  }
  case kP3AddMenuItem:
    m_menu.push_back({a.GetText(0), a.GetLong(1), a.GetLong(2) ? TRUE : FALSE, a.GetLong(3) ? TRUE : FALSE});
    return 0;
  case kP3DrawCylinder:
  {
    if (!gather({0, 1}, {2, 3}))
      return 0;
    // The second array is a vector from the first centre to the second, its length included, and
    // not an end point.
    const P3 s = ToGlobal(PointAt(a.GetValues(0))), axis = DirToGlobal(PointAt(a.GetValues(1)));
    if (Len(axis) <= 0)
      return 0;
    P3 ux, uy;
    SectionFrame(axis, 0.0, ux, uy);
    const double r1 = a.GetDouble(2), r2 = a.GetDouble(3);
    // The circle is drawn with 20 sides, which makes 20 side faces and two caps.
    const int n = 20;
    std::vector<P3> ra, rb;
    for (int i = 0; i < n; ++i)
    {
      const double t = 2 * kPi * i / n;
      const P3 dir = ux * std::cos(t) + uy * std::sin(t);
      ra.push_back(s + dir * r1);
      rb.push_back(s + axis + dir * r2);
    }
    for (int i = 0; i < n; ++i)
      AddFace(dispid, {ra[i], ra[(i + 1) % n], rb[(i + 1) % n], rb[i]});
    AddFace(dispid, std::vector<P3>(ra.rbegin(), ra.rend()));
    AddFace(dispid, rb);
    return 0;
  }
  case kP3SetTexts: return 0;
  case kP3Triangulate:
  {
    // Emptied before the check, so that after a refused call GetTriangles reports 0 and not the
    // triangles of the polygon before.
    m_triangles.clear();
    if (!gather({1}, {}))
      return 0;
    // The points are not converted to global: the caller gets its triangles back in the
    // coordinates it sent.
    m_triangles = TriangulatePolygon(Points(a.GetValues(1), a.GetLong(0)));
    return static_cast<double>(m_triangles.size() * 3);
  }
  case kP3GetTriangles:
  {
    // The buffer needs room for as many floats as Triangulate returned, 18 for a square. Without a
    // buffer the call just reports that number.
    float* buffer = a.Count() > 0 ? a.At(0).outFloats : nullptr;
    if (buffer)
      for (std::size_t i = 0; i < m_triangles.size(); ++i)
      {
        buffer[3 * i] = static_cast<float>(m_triangles[i].x);
        buffer[3 * i + 1] = static_cast<float>(m_triangles[i].y);
        buffer[3 * i + 2] = static_cast<float>(m_triangles[i].z);
      }
    return static_cast<double>(m_triangles.size() * 3);
  }
  case kP3GetViewValueCount: return 3;
  case kP3GetViewValues:
  {
    // The order up, azimuth, elevation is the one SetViewValues reads, so a stored view can be
    // sent back unchanged. The buffer must hold three floats.
    float* buffer = a.Count() > 0 ? a.At(0).outFloats : nullptr;
    if (buffer)
    {
      buffer[0] = static_cast<float>(m_camera.up);
      buffer[1] = static_cast<float>(m_camera.azimuth);
      buffer[2] = static_cast<float>(m_camera.elevation);
    }
    return 3;
  }
  case kP3SetViewValues:
  {
    // A stored view of another form (or none) leaves the camera as it is.
    const std::vector<double>& v = a.GetValues(0);
    // The first value needs no finite test of its own, as it has to equal one of the three
    // permitted directions.
    if (v.size() < 3 || !std::isfinite(v[1]) || !std::isfinite(v[2]) || (v[0] != kPlavoxUpY && v[0] != kPlavoxUpZ && v[0] != kPlavoxUpMinusZ))
      return 0;
    m_camera.up = static_cast<int>(v[0]);
    m_camera.azimuth = v[1];
    m_camera.elevation = v[2];
    return 1;
  }
  // Applies to the items added from now on, until the next SetGroup or BeginScene.
  case kP3SetGroup: m_group = a.GetLong(0); return 0;
  case kP3SetOption45: return 0;
  default: return 0;
  }
}

// Draws a dimension from two measured points, a point on the dimension line, a direction and a
// text. It computes in the caller's coordinates and converts on output, so the length is the one
// in the local system even if its axes scale.
void CPlavoxModel3D::AddDimension(long source, const PlavoxArgs& args)
{
  // The measured length is the distance of the two points along the direction (of any length).
  const P3 p1 = PointAt(args.GetValues(0)), p2 = PointAt(args.GetValues(1)), on = PointAt(args.GetValues(2));
  const P3 d = PointAt(args.GetValues(3));
  const bool bDirection = Len(d) > 0;
  const P3 u = Unit(d, Unit(p2 - p1, {1, 0, 0}));
  // For points (0, 0, 0) and (3, 4, 0) the direction (1, 0, 0) measures 3; without a direction the
  // full distance 5 is taken.
  const double length = bDirection ? std::fabs(Dot(p2 - p1, u)) : Len(p2 - p1);
  const std::string text = PlavoxDimensionLabel(args.GetText(4), length);
  // The part of the way from the first point to the line point that stands square to the
  // direction. If it is 0.01 or less, there is no room for extension lines.
  const P3 off = (on - p1) - u * Dot(on - p1, u);
  if (!bDirection || Len(off) <= 0.01)
  {
    // The points on the dimension line itself: the segment is the dimension line, with its
    // ticks, and the text along it, centred (beyond an end where it does not fit), on the side
    // of the line point.
    if (Len(p2 - p1) <= 0)
    {
      // Two equal points leave no line to draw, but the text is still shown.
      AddText(source, ToGlobal(p1), text);
      return;
    }
    // Taken from the segment anew, since a given direction u may differ from it.
    const P3 a = Unit(p2 - p1, {1, 0, 0});
    const P3 n = Unit((on - p1) - a * Dot(on - p1, a), {0, 0, 1});
    const double h = m_textHeight > 0 ? m_textHeight : std::max(Len(p2 - p1) * 0.05, 1e-6);
    AddDimensionLine(source, p1, p2, a, n, h);
    AddTextAlong(source, ToGlobal(p1), ToGlobal(p2), ToGlobal(p1 + n * (0.25 * h)), text);
    return;
  }
  // The feet of both points on the line through the line point along the direction.
  const P3 f1 = on + u * Dot(p1 - on, u), f2 = on + u * Dot(p2 - on, u);
  // Points from the measured points towards the dimension line. With the points (0, 0, 0) and (3,
  // 4, 0), direction x and line point (0, 6, 0), the feet are (0, 6, 0) and (3, 6, 0) and n is (0,
  // 1, 0).
  const P3 n = Unit(off, {0, 0, 1});
  const double span = Len(f2 - f1);
  // The lower limit keeps the height above zero when both feet fall together.
  const double h = m_textHeight > 0 ? m_textHeight : std::max(span * 0.05, 1e-6);
  // Extension lines run 0.3 h past the dimension line: in the example above, without a text
  // height, h is 3 · 0.05 = 0.15 and the first one ends at y = 6.045.
  AddLine(source, {ToGlobal(p1), ToGlobal(f1 + n * (0.3 * h))});
  AddLine(source, {ToGlobal(p2), ToGlobal(f2 + n * (0.3 * h))});
  AddDimensionLine(source, f1, f2, u, n, h);
  // The label along the dimension line, beyond it: the picture centres it between the
  // extension lines or puts it beyond an end.
  AddTextAlong(source, ToGlobal(f1), ToGlobal(f2), ToGlobal(f1 + n * (0.25 * h)), text);
}

// Adds the line and a slanting tick at either end, and converts the points itself, so it must be
// given local ones. With h = 1 a tick reaches 0.35 along u and 0.35 along n to both sides of its
// end point.
void CPlavoxModel3D::AddDimensionLine(long source, const PlavoxPoint3& from, const PlavoxPoint3& to,
                                      const PlavoxPoint3& u, const PlavoxPoint3& n, double h)
{
  // its own text may touch the dimension line and its ticks, never the extension lines
  const P3 tick = (u + n) * (0.35 * h);
  for (const auto& [a, b] : {std::pair<P3, P3>{from, to}, {from - tick, from + tick}, {to - tick, to + tick}})
  {
    AddLine(source, {ToGlobal(a), ToGlobal(b)});
    m_items.back().ownLinesFree = true;
  }
}

// Places a label along a segment and hands the picture what it needs to position it. Unlike
// AddDimensionLine() it takes global points. The label's own points are the middle and the end of
// the segment; the ends and a point on the side where the text belongs go along separately.
void CPlavoxModel3D::AddTextAlong(long source, const PlavoxPoint3& from, const PlavoxPoint3& to,
                                  const PlavoxPoint3& side, const std::string& text)
{
  const std::size_t before = m_items.size();
  AddText(source, (from + to) * 0.5, text);
  if (m_items.size() == before)
    return;
  // The reference stays valid because nothing is added to the list after it is taken.
  PlavoxItem3D& label = m_items.back();
  label.points.push_back(to);
  label.anchor = PlavoxItem3D::kDimension;
  label.ends = {from, to, side};
}
