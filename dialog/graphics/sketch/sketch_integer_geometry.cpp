// Integer plane geometry, rectangle tests, rounding and tolerance tests and label formats.
#include "sketch_integer_geometry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdarg>

namespace
{
// The quarter turn of the constructed points: this number, not pi/2.
constexpr double kQuarterTurn = 1.570795;

// The coordinates arrive as doubles, so the differences of far-apart int points cannot overflow.
double Angle(double x1, double y1, double x2, double y2) { return std::atan2(y1 - y2, x2 - x1); }

double AngleAt(double ax, double ay, double bx, double by, double cx, double cy)
{
  // A leg of zero length makes the cosine 0/0; the clamp below passes that NaN on and the result
  // is NaN.
  const double ux = bx - ax, uy = by - ay, vx = cx - ax, vy = cy - ay;
  // Rounding may carry the cosine of (anti)parallel legs just past 1 in magnitude.
  const double cosine = (ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy));
  return std::acos(std::clamp(cosine, -1.0, 1.0));
}

void AlongAndAcross(POINT& out, double x, double y, double a, int along, int across)
{
  // The along step is cut to whole units before the across step starts from it, so both
  // truncations count. From (0, 0) towards (10, 0), along 5 and across 3: first (5, 0), then y = 3
  // * sin(1.570795) = 2.99..., which ends as 2.
  const int px = TruncToInt(x + along * std::cos(a)), py = TruncToInt(y - along * std::sin(a));
  out.x = TruncToInt(px + across * std::cos(kQuarterTurn - a));
  out.y = TruncToInt(py + across * std::sin(kQuarterTurn - a));
}
} // namespace

inline namespace sketch_geometry
{
int TruncToInt(double v)
{
  // Only NaN differs from itself. It has to be caught first, because both range tests below are
  // false for it and the cast would be undefined.
  if (!(v == v))
    return 0;
  if (v >= 2147483647.0)
    return INT_MAX;
  if (v <= -2147483648.0)
    return INT_MIN;
  return static_cast<int>(v);
}

double PointAngle(int x1, int y1, int x2, int y2) { return Angle(x1, y1, x2, y2); }

double PointAngleDegrees(int x1, int y1, int x2, int y2) { return PointAngle(x1, y1, x2, y2) * 180.0 / 3.14159; }

double PointDistance(int x1, int y1, int x2, int y2)
{
  // Widened before subtracting, since the difference of two ints may not fit an int.
  return std::hypot(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1);
}

double AngleAtPoint(int ax, int ay, int bx, int by, int cx, int cy) { return AngleAt(ax, ay, bx, by, cx, cy); }

void PointAlongAndAcross(POINT& out, int x1, int y1, int x2, int y2, int along, int across)
{
  AlongAndAcross(out, x1, y1, PointAngle(x1, y1, x2, y2), along, across);
}

void PointAlongAndAcrossAtAngle(POINT& out, int x, int y, double angle, int along, int across)
{
  AlongAndAcross(out, x, y, angle, along, across);
}

int TwoPointsAlongAndAcross(int x1, int y1, int x2, int y2, int along, int across, int length, POINT& first,
                            POINT& second)
{
  if (length < 0)
    return 0;
  // Both points are constructed from the first pair point, so the truncation of one does not carry
  // into the other.
  PointAlongAndAcross(first, x1, y1, x2, y2, along, across);
  PointAlongAndAcross(second, x1, y1, x2, y2, along + length, across);
  return 1;
}

void InterpolatePoint(POINT& out, int x1, int y1, int x2, int y2, double t)
{
  // t is not limited to 0..1; values outside it extrapolate beyond the two points.
  out.x = TruncToInt(x1 + (static_cast<double>(x2) - x1) * t);
  out.y = TruncToInt(y1 + (static_cast<double>(y2) - y1) * t);
}

void RotatePointAbout(POINT& out, int cx, int cy, double angle, int px, int py)
{
  // Through the distance and the angle seen from the centre, measured from the negative x axis.
  const double d = PointDistance(cx, cy, px, py);
  // Both cosine terms carry a minus sign, so an angle of 0 gives the point back. For (10, 0) about
  // (0, 0) by pi/2: beta = pi, d = 10, x = -10 * cos(3 pi/2) = 0, y = 10 * sin(3 pi/2) = -10.
  const double beta = std::atan2(static_cast<double>(py) - cy, static_cast<double>(cx) - px);
  out.x = TruncToInt(cx - d * std::cos(beta + angle));
  out.y = TruncToInt(cy + d * std::sin(beta + angle));
}

int RotatePointsAbout(int cx, int cy, double angle, POINT* points, int count)
{
  if (!points || count <= 0)
    return 0;
  // The coordinates are passed by value, so each point can be its own output.
  for (int i = 0; i < count; ++i)
    RotatePointAbout(points[i], cx, cy, angle, points[i].x, points[i].y);
  return 1;
}

void ScalePointRounded(POINT& out, int x, int y, double factor)
{
  // Without this branch large coordinates would drift: 5000 at 1.0005 would become 5002.
  if (factor >= 0.999 && factor <= 1.001)
  {
    out.x = x;
    out.y = y;
    return;
  }
  out.x = RoundInt(x * factor);
  out.y = RoundInt(y * factor);
}

int SortPointsByAngle(POINT origin, POINT& p, POINT& q, POINT& r)
{
  const double ox = origin.x, oy = origin.y;
  // The angle is unsigned, so points mirrored above and below the ray count as equal. A point on
  // the origin gets NaN, every comparison with it fails, and all three points stay in place.
  const auto angle = [&](const POINT& v) { return AngleAt(ox, oy, ox + 100000.0, oy, v.x, v.y); };
  const double ap = angle(p), aq = angle(q), ar = angle(r);
  // Copies, because with equal angles more than one block below runs, and each must assign from
  // the original points.
  const POINT P = p, Q = q, R = r;
  // The orderings are tried in turn; with equal angles the last one that applies wins.
  if (ap <= aq && ap <= ar)
  {
    if (aq <= ar)
      p = P, q = Q, r = R;
    if (ar <= aq)
      p = P, q = R, r = Q;
  }
  if (aq <= ap && aq <= ar)
  {
    if (ap <= ar)
      p = Q, q = P, r = R;
    if (ar <= ap)
      p = Q, q = R, r = P;
  }
  if (ar <= ap && ar <= aq)
  {
    if (ap <= aq)
      p = R, q = P, r = Q;
    if (aq <= ap)
      p = R, q = Q, r = P;
  }
  return 1;
}

void PerpendicularFoot(POINT& out, int x1, int y1, int x2, int y2, int px, int py)
{
  const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
  const double length2 = dx * dx + dy * dy;
  if (length2 == 0)
  {
    out.x = 0;
    out.y = 0;
    return;
  }
  // t is the position along the line, 0 at the first point and 1 at the second, and is not
  // clamped: the foot may lie outside the segment. For (0, 0) to (100, -100) and the point (100,
  // 0), t = 10000 / 20000 = 0.5, giving (50, -50).
  const double t = ((px - static_cast<double>(x1)) * dx + (py - static_cast<double>(y1)) * dy) / length2;
  out.x = TruncToInt(x1 + t * dx);
  out.y = TruncToInt(y1 + t * dy);
}

int RectanglesOverlap(RECT a, RECT b)
{
  // Corners may come in either order; the swap works on a copy.
  const auto normalised = [](RECT r) {
    if (r.left > r.right)
      std::swap(r.left, r.right);
    if (r.top > r.bottom)
      std::swap(r.top, r.bottom);
    return r;
  };
  a = normalised(a);
  b = normalised(b);
  // The strict comparison also rules out a rectangle of zero width or height, even one lying
  // inside the other.
  return std::min(a.right, b.right) > std::max(a.left, b.left) && std::min(a.bottom, b.bottom) > std::max(a.top, b.top)
             ? 1
             : 0;
}

RECT FitRectToAspect(RECT rect, double width, double height)
{
  const double W = static_cast<double>(rect.right) - rect.left, H = static_cast<double>(rect.bottom) - rect.top;
  // Written as a negated test so that a NaN width or height also returns the rectangle unchanged.
  if (!(W > 0 && H > 0 && width > 0 && height > 0))
    return rect;
  if (width / height >= W / H)
    rect.top = TruncToInt(rect.bottom - std::trunc(W * height / width));
  else
    rect.right = TruncToInt(rect.left + std::trunc(H * width / height));
  return rect;
}

int RoundInt(double x)
{
  // The fraction keeps the sign of x: 2.6 leaves 0.6 and goes to 3, -2.5 leaves -0.5 and stays at
  // -2.
  const int t = TruncToInt(x);
  const double f = x - t;
  // Beyond the range of int the ends stay where they are.
  if (f > 0.5 && t < INT_MAX)
    return t + 1;
  if (f < -0.5 && t > INT_MIN)
    return t - 1;
  return t;
}

BOOL IsNearInteger(double a, double tol)
{
  // Whole numbers are approached from both sides: 2.9995 has the fraction 0.9995, -3.0004 has
  // 0.0004.
  const double f = std::fabs(a - std::trunc(a));
  return f <= tol || f >= 1.0 - tol;
}

BOOL IsEqualTol(double a, double b)
{
  // For negative values the bounds change places, as 1.001 * b is then the smaller one. With b = 0
  // only a = 0 matches.
  return (a >= 0.0 && 0.999 * b <= a && a <= 1.001 * b) || (a <= 0.0 && 1.001 * b <= a && a <= 0.999 * b);
}

BOOL PointsNear(int x1, int y1, int x2, int y2, int tol)
{
  return std::fabs(static_cast<double>(x1) - x2) <= tol && std::fabs(static_cast<double>(y1) - y2) <= tol;
}

double AbsMaxOf(int n, ...)
{
  double r = 0.0;
  va_list ap;
  va_start(ap, n);
  for (int i = 0; i < n; ++i)
  {
    // Callers must pass doubles, 4.0 and not 4: the type is not checked here, and reading an int
    // as a double is undefined.
    const double v = va_arg(ap, double);
    if (std::fabs(v) >= std::fabs(r))
      r = v;
  }
  va_end(ap);
  return r;
}

CString FormatNumberTrimmed(double x, int decimals, BOOL wholeAsInteger)
{
  CString text;
  if (std::fabs(x) <= 0.00001)
    return text;
  if (wholeAsInteger && IsNearInteger(x, 0.001))
    text.Format("%d", RoundInt(x));
  else
  {
    // The format is itself formatted: 2 decimals give "%20.2f", whose padding the trim below
    // removes.
    CString format;
    format.Format("%%20.%df", std::clamp(decimals, 0, 40));
    text.Format(format, x);
  }
  text.Trim();
  return text;
}

CString FormatMagnitude(double x)
{
  // The narrowest format that applies wins; every negative value takes the last one.
  CString text;
  // The limits test the unrounded value, so 9.999 still takes two decimals and shows as 10.00.
  if (x < 10)
    text.Format("%4.2f", x);
  else if (x < 100)
    text.Format("%5.1f", x);
  else if (x < 1000)
    text.Format("%6d", TruncToInt(x));
  else if (x < 10000)
    text.Format("%7d", TruncToInt(x));
  else
    text.Format("%8.2f", x);
  text.Trim();
  return text;
}
} // namespace sketch_geometry
