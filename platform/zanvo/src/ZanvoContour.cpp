/*
 * Builds closed outlines from rounded corners or circles and derives area integrals, extents,
 * perimeter, polylines and plastic moduli from them. A piece stores only its end, so integration,
 * perimeter and flattening carry the previous end along as the start and work out an arc's radius
 * and sweep from it. Counter-clockwise outlines add area and clockwise ones subtract it. Arcs are
 * cut at the quadrant boundaries when they are made, because Extents looks at end points alone.
 * PlasticModulus works on polylines such as Flatten returns.
 */
#include "ZanvoContour.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zanvo {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfPi = kPi / 2.0;

// Gauss-Legendre nodes and weights on [-1, 1]: 3 points for the lines (their integrands are
// polynomials of degree 4), 16 for the arcs (trigonometric integrands over at most 90°, where
// 16 points leave an error far below the last digit of a double).
template <int N>
struct GaussRule
{
  std::array<double, N> x{};
  std::array<double, N> w{};
  GaussRule()
  {
    for (int i = 0; i < N; ++i)
    {
      // Starting guess for the i-th root of the Legendre polynomial of degree N, which Newton's
      // method then refines. For N = 3 and i = 0 it is 0.782, against the root 0.775.
      double t = std::cos(kPi * (i + 0.75) / (N + 0.5));
      for (int it = 0; it < 100; ++it)
      {
        double p0 = 1.0, p1 = t;
        for (int k = 2; k <= N; ++k)
        {
          const double p2 = ((2.0 * k - 1.0) * t * p1 - (k - 1.0) * p0) / k;
          p0 = p1;
          p1 = p2;
        }
        const double dp = N * (t * p1 - p0) / (t * t - 1.0);
        const double dt = p1 / dp;
        t -= dt;
        if (std::fabs(dt) < 1e-16)
          break;
      }
      // Evaluated again at the final t, since p0 and p1 of the Newton loop belong to the t before
      // its last correction.
      double p0 = 1.0, p1 = t;
      for (int k = 2; k <= N; ++k)
      {
        const double p2 = ((2.0 * k - 1.0) * t * p1 - (k - 1.0) * p0) / k;
        p0 = p1;
        p1 = p2;
      }
      const double dp = N * (t * p1 - p0) / (t * t - 1.0);
      x[i] = t;
      w[i] = 2.0 / ((1.0 - t * t) * dp * dp);
    }
  }
};

const GaussRule<3>& LineRule()
{
  static const GaussRule<3> rule;
  return rule;
}

const GaussRule<16>& ArcRule()
{
  static const GaussRule<16> rule;
  return rule;
}

// Green's theorem: ∫∫ f dA = ∮ F dz with ∂F/∂y = f, for every integrand of AreaMoments.
void AddGreen(AreaMoments& m, double y, double z, double dzw)
{
  const double y2 = y * y, z2 = z * z;
  // dzw is dz times the quadrature weight, so horizontal pieces add nothing. For the unit square
  // run counter-clockwise, the side at y = 1 gives 1 and the side at y = 0 gives 0, hence A = 1.
  m.A += y * dzw;
  m.Sy += 0.5 * y2 * dzw;
  m.Sz += y * z * dzw;
  m.Iyy += y2 * y / 3.0 * dzw;
  m.Izz += y * z2 * dzw;
  m.Iyz += 0.5 * y2 * z * dzw;
  m.By += (0.25 * y2 * y2 + 0.5 * y2 * z2) * dzw;
  m.Bz += (y2 * y * z / 3.0 + y * z2 * z) * dzw;
}

double Angle(Pt c, Pt p)
{
  return std::atan2(p.z - c.z, p.y - c.y);
}

// Signed sweep of an arc from a to b about c in the given sense, never 0 for distinct points.
double Sweep(Pt c, Pt a, Pt b, bool ccw)
{
  // The plain difference can have the wrong sign for the sense: from 170° to -170°
  // counter-clockwise it is -340°, and one added turn makes it 20°. Coinciding points come out as
  // a full turn.
  double d = Angle(c, b) - Angle(c, a);
  if (ccw)
  {
    while (d <= 0.0)
      d += 2.0 * kPi;
    while (d > 2.0 * kPi)
      d -= 2.0 * kPi;
  }
  else
  {
    while (d >= 0.0)
      d -= 2.0 * kPi;
    while (d < -2.0 * kPi)
      d += 2.0 * kPi;
  }
  return d;
}

Pt AxisPoint(Pt c, double r, long k)
{
  // The double remainder brings negative k into 0..3, as % keeps the sign: k = -1 gives 3, the
  // lowest point.
  switch (((k % 4) + 4) % 4)
  {
  case 0: return {c.y + r, c.z};
  case 1: return {c.y, c.z + r};
  case 2: return {c.y - r, c.z};
  default: return {c.y, c.z - r};
  }
}

// Appends an arc from the current point a to b about c, cut at the quadrant boundaries.
void AppendArc(Contour& out, Pt a, Pt b, Pt c, bool ccw)
{
  const double r = std::hypot(a.y - c.y, a.z - c.z);
  const double t0 = Angle(c, a);
  const double sweep = Sweep(c, a, b, ccw);
  const double t1 = t0 + sweep;
  // Boundaries this close to either end are not cut: the ends of such a sliver could coincide, and
  // Sweep would read it as a full circle.
  const double eps = 1e-9;
  if (ccw)
  {
    // Starts at the first boundary past t0. An arc from 30° to 150° is cut only at k = 1, into 30°
    // to 90° and 90° to 150°.
    for (long k = static_cast<long>(std::floor(t0 / kHalfPi)) + 1; k * kHalfPi < t1 - eps; ++k)
      if (k * kHalfPi > t0 + eps)
        out.pieces.push_back({AxisPoint(c, r, k), true, c, true});
  }
  else
  {
    for (long k = static_cast<long>(std::ceil(t0 / kHalfPi)) - 1; k * kHalfPi > t1 + eps; --k)
      if (k * kHalfPi < t0 - eps)
        out.pieces.push_back({AxisPoint(c, r, k), true, c, false});
  }
  out.pieces.push_back({b, true, c, ccw});
}

double Cross(Pt a, Pt b)
{
  return a.y * b.z - a.z * b.y;
}

} // namespace

bool MakeRoundedPolygon(const std::vector<Corner>& corners, Contour& out)
{
  // Cleared first and filled only once all checks have passed, so a false return leaves an empty
  // contour.
  out = Contour{};
  const size_t n = corners.size();
  if (n < 3)
    return false;
  struct Rounding
  {
    Pt a, b, c;
    bool round = false;
    bool ccw = true;
    double t = 0.0;   // tangent length
  };
  std::vector<Rounding> rd(n);
  for (size_t i = 0; i < n; ++i)
  {
    const Pt p0 = corners[(i + n - 1) % n].p, p = corners[i].p, p2 = corners[(i + 1) % n].p;
    const double l1 = std::hypot(p.y - p0.y, p.z - p0.z), l2 = std::hypot(p2.y - p.y, p2.z - p.z);
    if (l1 <= 0.0 || l2 <= 0.0)
      return false;
    const Pt d1{(p.y - p0.y) / l1, (p.z - p0.z) / l1}, d2{(p2.y - p.y) / l2, (p2.z - p.z) / l2};
    const double r = corners[i].radius;
    rd[i].a = rd[i].b = p;
    if (r <= 0.0)
      continue;
    const double cross = Cross(d1, d2);
    const double cosTheta = std::clamp(-(d1.y * d2.y + d1.z * d2.z), -1.0, 1.0);
    const double theta = std::acos(cosTheta);   // the corner's opening angle
    // Straight on, d2 - d1 vanishes and gives no direction to the centre; folded back, the tangent
    // length grows without bound. Sharp corners have skipped this test, so they may lie on a
    // straight edge.
    if (std::fabs(cross) < 1e-12 || theta <= 1e-9)
      return false;
    // Distance from the corner to both tangent points. At 90° with r = 2 it is 2 / tan 45° = 2,
    // and the centre lies 2 / sin 45° = 2.83 away.
    const double t = r / std::tan(0.5 * theta);
    // d2 - d1 points along the bisector between the two edges at convex and reflex corners alike,
    // so only the arc's sense differs.
    Pt u{d2.y - d1.y, d2.z - d1.z};
    const double lu = std::hypot(u.y, u.z);
    u.y /= lu;
    u.z /= lu;
    const double dc = r / std::sin(0.5 * theta);
    rd[i].a = {p.y - d1.y * t, p.z - d1.z * t};
    rd[i].b = {p.y + d2.y * t, p.z + d2.z * t};
    rd[i].c = {p.y + u.y * dc, p.z + u.z * dc};
    rd[i].round = true;
    rd[i].ccw = cross > 0.0;
    rd[i].t = t;
  }
  // Needs the tangent lengths of both ends, hence a second pass. On an edge of 10, lengths 6 and 5
  // fail; 5 and 5 pass and leave no straight part.
  for (size_t i = 0; i < n; ++i)
  {
    const size_t j = (i + 1) % n;
    const double l = std::hypot(corners[j].p.y - corners[i].p.y, corners[j].p.z - corners[i].p.z);
    if (rd[i].t + rd[j].t > l * (1.0 + 1e-9))
      return false;
  }
  // Starting behind the rounding of corner 0 leaves that corner for the last step, where it closes
  // the contour.
  out.start = rd[0].b;
  for (size_t k = 1; k <= n; ++k)
  {
    const Rounding& r = rd[k % n];
    const Pt cur = out.pieces.empty() ? out.start : out.pieces.back().end;
    if (std::hypot(r.a.y - cur.y, r.a.z - cur.z) > 1e-12)
      out.pieces.push_back({r.a, false, {}, true});
    if (r.round)
      AppendArc(out, r.a, r.b, r.c, r.ccw);
  }
  // The last piece ends on the start exactly.
  if (!out.pieces.empty())
    out.pieces.back().end = out.start;
  return true;
}

Contour MakeCircle(Pt c, double r, bool ccw)
{
  Contour out;
  out.start = {c.y + r, c.z};
  for (long k = 1; k <= 4; ++k)
    out.pieces.push_back({AxisPoint(c, r, ccw ? k : -k), true, c, ccw});
  out.pieces.back().end = out.start;
  return out;
}

Contour Reversed(const Contour& c)
{
  Contour out;
  out.start = c.start;
  for (size_t i = c.pieces.size(); i-- > 0;)
  {
    const Pt to = i == 0 ? c.start : c.pieces[i - 1].end;
    out.pieces.push_back({to, c.pieces[i].arc, c.pieces[i].centre, !c.pieces[i].ccw});
  }
  return out;
}

void Translate(Contour& c, double dy, double dz)
{
  c.start.y += dy;
  c.start.z += dz;
  for (Segment& s : c.pieces)
  {
    s.end.y += dy;
    s.end.z += dz;
    s.centre.y += dy;
    s.centre.z += dz;
  }
}

AreaMoments Integrate(const std::vector<Contour>& contours, Pt o)
{
  AreaMoments m;
  const auto& lr = LineRule();
  const auto& ar = ArcRule();
  for (const Contour& c : contours)
  {
    Pt a{c.start.y - o.y, c.start.z - o.z};
    for (const Segment& s : c.pieces)
    {
      const Pt b{s.end.y - o.y, s.end.z - o.z};
      if (!s.arc)
      {
        const double dz = b.z - a.z;
        for (int i = 0; i < 3; ++i)
        {
          const double t = 0.5 * (lr.x[i] + 1.0);
          AddGreen(m, a.y + t * (b.y - a.y), a.z + t * (b.z - a.z), 0.5 * lr.w[i] * dz);
        }
      }
      else
      {
        const Pt cc{s.centre.y - o.y, s.centre.z - o.z};
        const double r = std::hypot(a.y - cc.y, a.z - cc.z);
        const double t0 = Angle(cc, a);
        const double sw = Sweep(cc, a, b, s.ccw);
        for (int i = 0; i < 16; ++i)
        {
          const double th = t0 + 0.5 * (ar.x[i] + 1.0) * sw;
          // On the arc dz = r·cosθ dθ, hence the factor in the call. For clockwise arcs sw is
          // negative, and so is the weight.
          const double w = 0.5 * ar.w[i] * sw;
          AddGreen(m, cc.y + r * std::cos(th), cc.z + r * std::sin(th), w * r * std::cos(th));
        }
      }
      a = b;
    }
  }
  return m;
}

void Extents(const std::vector<Contour>& contours, double& ymin, double& ymax, double& zmin,
             double& zmax)
{
  ymin = zmin = 1e300;
  ymax = zmax = -1e300;
  auto take = [&](Pt p) {
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
    zmin = std::min(zmin, p.z);
    zmax = std::max(zmax, p.z);
  };
  for (const Contour& c : contours)
  {
    take(c.start);
    for (const Segment& s : c.pieces)
      take(s.end);
  }
  if (ymin > ymax)
    ymin = ymax = zmin = zmax = 0.0;
}

double Perimeter(const std::vector<Contour>& contours)
{
  double sum = 0.0;
  for (const Contour& c : contours)
  {
    Pt a = c.start;
    for (const Segment& s : c.pieces)
    {
      if (!s.arc)
        sum += std::hypot(s.end.y - a.y, s.end.z - a.z);
      else
        sum += std::hypot(a.y - s.centre.y, a.z - s.centre.z) * std::fabs(Sweep(s.centre, a, s.end, s.ccw));
      a = s.end;
    }
  }
  return sum;
}

std::vector<Pt> Flatten(const Contour& c, double maxStep)
{
  std::vector<Pt> out{c.start};
  Pt a = c.start;
  for (const Segment& s : c.pieces)
  {
    if (s.arc)
    {
      const double r = std::hypot(a.y - s.centre.y, a.z - s.centre.z);
      const double t0 = Angle(s.centre, a);
      const double sw = Sweep(s.centre, a, s.end, s.ccw);
      // Rounded up so that no step exceeds maxStep, which must be above zero: 90° in steps of at
      // most 40° becomes 3 chords of 30°.
      const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(sw) / maxStep)));
      for (int k = 1; k < n; ++k)
      {
        const double th = t0 + sw * k / n;
        out.push_back({s.centre.y + r * std::cos(th), s.centre.z + r * std::sin(th)});
      }
    }
    out.push_back(s.end);
    a = s.end;
  }
  return out;
}

namespace {

// Area and ∫z dA of a closed polygon (vertices without repetition), signed by orientation.
void PolygonMoments(const std::vector<Pt>& p, double& area, double& sz)
{
  area = sz = 0.0;
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
  {
    const Pt a = p[i], b = p[(i + 1) % n];
    // Each edge spans a triangle with the origin, of signed area cr / 2 and centroid height (a.z +
    // b.z) / 3.
    const double cr = a.y * b.z - b.y * a.z;
    area += 0.5 * cr;
    sz += (a.z + b.z) * cr / 6.0;
  }
}

// The part of a polygon with z >= c (Sutherland-Hodgman against one half-plane, which keeps
// the signed integrals right for any simple polygon).
std::vector<Pt> ClipAbove(const std::vector<Pt>& p, double c)
{
  std::vector<Pt> out;
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i)
  {
    const Pt a = p[i], b = p[(i + 1) % n];
    const bool ina = a.z >= c, inb = b.z >= c;
    if (ina)
      out.push_back(a);
    if (ina != inb)
    {
      // The divisor cannot be zero, as the two ends lie on different sides of c.
      const double t = (c - a.z) / (b.z - a.z);
      out.push_back({a.y + t * (b.y - a.y), c});
    }
  }
  return out;
}

} // namespace

double PlasticModulus(const std::vector<std::vector<Pt>>& polylines, bool aboutY, double& axis)
{
  std::vector<std::vector<Pt>> polys;
  double zmin = 1e300, zmax = -1e300;
  for (const auto& pl : polylines)
  {
    std::vector<Pt> v;
    for (size_t i = 0; i + 1 < pl.size(); ++i)   // the repeated last point is dropped
    {
      // About a vertical axis the section is turned by -90°, so its y becomes the height.
      const Pt q = aboutY ? pl[i] : Pt{pl[i].z, -pl[i].y};
      // A turn keeps the sense of the vertices; merely swapping y and z would mirror them and flip
      // the sign of the areas.
      v.push_back(q);
      zmin = std::min(zmin, q.z);
      zmax = std::max(zmax, q.z);
    }
    if (v.size() >= 3)
      polys.push_back(std::move(v));
  }
  axis = 0.0;
  if (polys.empty())
    return 0.0;
  double atot = 0.0, stot = 0.0;
  for (const auto& p : polys)
  {
    double a, s;
    PolygonMoments(p, a, s);
    atot += a;
    stot += s;
  }
  auto above = [&](double c, double& a, double& s) {
    a = s = 0.0;
    for (const auto& p : polys)
    {
      double pa, ps;
      PolygonMoments(ClipAbove(p, c), pa, ps);
      a += pa;
      s += ps;
    }
  };
  // Halving the interval 64 times leaves it far below a double's resolution of the height.
  double lo = zmin, hi = zmax;
  for (int it = 0; it < 64; ++it)
  {
    const double mid = 0.5 * (lo + hi);
    double a, s;
    above(mid, a, s);
    // The area above falls as mid rises, so too much of it means the axis lies higher.
    if (a > 0.5 * atot)
      lo = mid;
    else
      hi = mid;
  }
  const double c = 0.5 * (lo + hi);
  double a, s;
  above(c, a, s);
  axis = aboutY ? c : -c;
  // ∫(z - c) above the axis plus ∫(c - z) below it. A rectangle of width 1 from z = 0 to 2 has c =
  // 1, a = 1, s = 1.5 and atot = stot = 2, which gives 0.5 + 0.5 = 1.
  return (s - c * a) + (c * (atot - a) - (stot - s));
}

void AppendDrawingPoints(const Contour& c, std::vector<ZANVOdefDrawPt>& out)
{
  out.push_back({c.start.y, c.start.z, 0, 0});
  for (const Segment& s : c.pieces)
  {
    // The centre goes out ahead of the end, so a reader knows of the arc before it reaches the end
    // point.
    if (s.arc)
      out.push_back({s.centre.y, s.centre.z, s.ccw ? 2 : -2, 0});
    out.push_back({s.end.y, s.end.z, 1, 0});
  }
}

} // namespace zanvo
