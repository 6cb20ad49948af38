/*
 * Provides the vector arithmetic of the plane geometry: angles, distances and intersections with
 * tolerances. Angle feeds CGAngleBetween, which in turn feeds CGSide. Lines are a point P and a
 * direction D, and the line functions work with the parameter t in P + t * D. A t of 1e10 means
 * that there is no answer.
 */
#include "CGPoint.h"

#include <cmath>

namespace
{
constexpr double kTwoPi = 6.28318530718;
constexpr double kSnap = 1e-6;
}

double CGMax(double a, double b)
{
  return a > b ? a : b;
}

// Returns the value with its sign; on equal size the second wins, so -2 and 2 give 2.
double CGMinAbs(double a, double b)
{
  return std::fabs(a) < std::fabs(b) ? a : b;
}

double CGPoint::Length() const
{
  // Along an axis the length is exact.
  if (y == 0 && z == 0)
    return std::fabs(x);
  if (x == 0 && z == 0)
    return std::fabs(y);
  if (x == 0 && y == 0)
    return std::fabs(z);
  return std::sqrt(x * x + y * y + z * z);
}

double CGPoint::Angle() const
{
  // Without the snap a y of -1e-9 beside x = 1 would give nearly 2π instead of 0. A zero vector
  // gives 0.
  const double cx = std::fabs(x) < kSnap ? 0.0 : x;
  const double cy = std::fabs(y) < kSnap ? 0.0 : y;
  double a = std::atan2(cy, cx);
  if (a < 0)
    a += kTwoPi;
  return a;
}

CGPoint CGPoint::Rotated(double dAngle) const
{
  const double c = std::cos(dAngle), s = std::sin(dAngle);
  return CGPoint(x * c - y * s, x * s + y * c, z, m_iKind);
}

double CGDistance(const CGPoint& a, const CGPoint& b)
{
  return (b - a).Length();
}

double CGAngleBetween(const CGPoint& from, const CGPoint& to)
{
  double a = to.Angle() - from.Angle();
  if (a < 0)
    a += kTwoPi;
  // Within a thousandth of a full turn the two directions count as one.
  if (std::fabs(a) >= 6.28218530718)
    a -= kTwoPi;
  return a;
}

int CGSide(const CGPoint& from, const CGPoint& to)
{
  const double a = CGAngleBetween(from, to);
  // The limit lies just below π, so exactly opposite directions answer 1.
  return a >= 0 && a <= 3.141592653 ? 0 : 1;
}

int CGIntersect(const CGLine& a, const CGLine& b, CGPoint& result)
{
  // Zero for parallel lines; the value grows with the lengths of both directions. When 0 is
  // returned, result is left unchanged.
  const double cross = a.D.x * b.D.y - a.D.y * b.D.x;
  if (std::fabs(cross) <= 1e-5)
    return 0;
  const CGPoint d = b.P - a.P;
  const double t = (d.x * b.D.y - d.y * b.D.x) / cross;
  result = a.At(t);
  return 1;
}

double CGLineParameter(const CGLine& line, const CGPoint& point)
{
  const double dx = line.D.x, dy = line.D.y;
  if (std::fabs(dx) < 1e-4 && std::fabs(dy) < 1e-4)
    return 1e10;
  // Divides by the larger component, which keeps the quotient stable on steep and flat lines.
  if (std::fabs(dx) >= std::fabs(dy))
    return (point.x - line.P.x) / dx;
  return (point.y - line.P.y) / dy;
}

int CGLineCircle(const CGLine& line, const CGPoint& centre, double dRadius, double& t1, double& t2)
{
  t1 = t2 = 1e10;
  const CGPoint m = line.P - centre;
  const double a = line.D.x * line.D.x + line.D.y * line.D.y;
  if (a < 1e-8)
    return 0;
  const double b = 2 * (line.D.x * m.x + line.D.y * m.y);
  const double c = m.x * m.x + m.y * m.y - dRadius * dRadius;
  const double disc = b * b - 4 * a * c;
  // Tested before the sign, so a slightly negative value still counts as touching.
  if (std::fabs(disc) <= 0.001)
  {
    t1 = t2 = -b / (2 * a);
    return 1;
  }
  if (disc < 0)
    return 0;
  const double r = std::sqrt(disc);
  // a is positive, so t1 is the smaller. From (-5, 0) along (1, 0) with radius 3 about the origin,
  // disc is 36 and the parameters are 2 and 8.
  t1 = (-b - r) / (2 * a);
  t2 = (-b + r) / (2 * a);
  return 2;
}

int CGFindStretch(int n, const double* starts, const double* ends, double x)
{
  if (!starts || !ends)
    return -1;
  // Both ends belong to a stretch and the first match wins: with 0 to 5 and 5 to 10, x = 5 gives
  // index 0.
  for (int i = 0; i < n; ++i)
    if (starts[i] <= x && x <= ends[i])
      return i;
  return -1;
}
