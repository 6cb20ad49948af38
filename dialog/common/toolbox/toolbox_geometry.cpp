/*
 * Computes angles, lengths, intersections and parabola samples from plain coordinates, with no
 * state between calls. Most functions stand alone, but two cores are shared: the direction angle
 * rests on the ten-decimal zero test and AtanRatio, and both parabola functions rest on one fit.
 * Divisions that would fail at a right angle return kRightAngle in the ratio helpers, while the
 * plain trigonometric products and the line intersections let infinities through. Two angle
 * conventions live side by side: directions count from the x axis in radians, unit vectors from
 * straight down in degrees.
 */
#include "toolbox_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Coefficients in t = x - x0, not in x itself; the constant term y0 is not stored, so the caller
// has to add it.
struct ParabolaFit
{
  double A;
  double B;
};

// The fit of y = y0 + A t^2 + B t through three points after moving coincident coordinates
// apart; the second point is the only one moved.
ParabolaFit FitParabola(double x0, double y0, double x1, double y1, double x2, double y2)
{
  // Each test sees the result of the ones before it, so the second point can move twice: x values
  // 0, 0, 0.01 first make x1 = 0.01, which meets x2 and becomes 0.02. The y tests change the curve
  // as well: (0, 0), (1, 0), (2, 4) is fitted through (1, 0.01). Only neighbours are compared, so
  // x2 must differ from x0.
  if (x1 == x0)
    x1 += 0.01;
  if (y1 == y0)
    y1 += 0.01;
  if (x2 == x1)
    x1 += 0.01;
  if (y2 == y1)
    y1 += 0.01;
  // With offsets from the first point the unknowns satisfy h = A g^2 + B g and k = A e^2 + B e;
  // eliminating B gives A. For (0, 0), (1, 1), (2, 4): g = 1, h = 1, e = 2, k = 4, so A = (4 - 2)
  // / (4 - 2) = 1 and B = 1 - 1 = 0.
  const double g = x1 - x0;
  const double h = y1 - y0;
  const double e = x2 - x0;
  const double k = y2 - y0;
  const double A = (k * g - h * e) / (e * e * g - g * g * e);
  const double B = h / g - g * A;
  return ParabolaFit{A, B};
}

}  // namespace

bool IsZeroAtTenDecimals(double v)
{
  // Adding 0.5 before floor rounds halves upwards, which makes the range lopsided: 5e-11 scales to
  // 0.5 and rounds to 1, while -5e-11 scales to -0.5 and rounds to 0.
  return std::floor(v * 1e10 + 0.5) / 1e10 == 0.0;
}

double SinTimes(double angle, double a) { return a * std::sin(angle); }
double CosTimes(double angle, double a) { return a * std::cos(angle); }
double TanTimes(double angle, double a) { return a * std::sin(angle) / std::cos(angle); }
double CotTimes(double angle, double a) { return a * std::cos(angle) / std::sin(angle); }

// Finds the opposite leg as a tan(angle) and then applies Pythagoras, so the result is never
// negative, whatever the signs of a and the angle.
double HypotenuseFromAdjacent(double angle, double a)
{
  const double b = a * (std::sin(angle) / std::cos(angle));
  return std::sqrt(a * a + b * b);
}

double HypotenuseFromOpposite(double angle, double a)
{
  const double b = a * (std::cos(angle) / std::sin(angle));
  return std::sqrt(a * a + b * b);
}

double Hypot(double a, double b) { return std::sqrt(a * a + b * b); }
double LegFromHypotenuse(double a, double b) { return std::sqrt(b * b - a * a); }

double ArcCosRatio(double a, double b)
{
  // Here a is the divisor and only an exact zero is caught, unlike the ten-decimal test in
  // AtanRatio.
  if (a == 0.0)
    return kRightAngle;
  return std::atan(std::sqrt(b * b - a * a) / a);
}

double ArcSinRatio(double a, double b)
{
  // The root is the other leg of the triangle: a = 1, b = 2 gives sqrt 3 and atan(1 / sqrt 3), 30
  // degrees. For |a| > |b| it is not a number, passes the zero test and makes the result not a
  // number.
  const double root = std::sqrt(b * b - a * a);
  if (root == 0.0)
    return kRightAngle;
  return std::atan(a / root);
}

// The divisor is the first argument, the reverse of the usual y, x order.
double AtanRatio(double a, double b)
{
  if (IsZeroAtTenDecimals(a))
    return kRightAngle;
  return std::atan(b / a);
}

// The result lies between -pi and pi, unlike DirectionAngle, which does not return negative
// angles.
double Atan2(int y, int x) { return std::atan2(static_cast<double>(y), static_cast<double>(x)); }
double DegToRad(double degrees) { return degrees * kDegToRad; }
double RadToDeg(double radians) { return radians * kRadToDeg; }

double DirectionAngle(double x1, double y1, double x2, double y2)
{
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  // The quadrant tests run in this order, a later one overriding an earlier one.
  double base = 0.0;
  if (dx < 0.0 && dy > 0.0)
    base = 90.0;
  if (dx <= 0.0 && dy <= 0.0)
    base = 180.0;
  if (dx > 0.0 && dy < 0.0)
    base = 270.0;
  base *= kDegToRad;
  // In the second and fourth quadrants the base lies on the y axis, so the remaining angle is
  // measured from there and the ratio is dx / dy. For (-1, 2) this is 90 degrees plus atan(1/2),
  // about 116.6 degrees.
  if ((dx < 0.0 && dy > 0.0) || (dy < 0.0 && dx > 0.0))
    return base + std::fabs(AtanRatio(dy, dx));
  // The other quadrants measure from the x axis with dy / dx: (-1, -1) gives 180 + 45 = 225
  // degrees.
  if (!IsZeroAtTenDecimals(dx))
    return base + std::fabs(std::atan(dy / dx));
  // With no usable dx the vector is vertical: the base is 0 when it points up and 180 degrees when
  // it points down.
  return base + kRightAngle;
}

double VectorAngle(double x1, double y1, double x2, double y2)
{
  return DirectionAngle(x1, y1, x2, y2);
}

// Uses the convention of DirectionAngle, so a direction and a distance taken from two points lead
// back to the second one, within rounding.
XY PointAtAngle(double x, double y, double angle, double r)
{
  return XY{x + r * std::cos(angle), y + r * std::sin(angle)};
}

// Zero degrees points along negative y and the angle grows counter-clockwise: 90 gives (1, 0) and
// 180 gives (0, 1). Such an angle must not be mixed with those of DirectionAngle.
XYZ UnitVectorFromAngle(double degrees)
{
  const double a = DegToRad(degrees);
  return XYZ{0.0001, std::sin(a), -std::cos(a), 0.0};
}

XY UnitVectorFromAngle2D(double degrees)
{
  const double a = DegToRad(degrees);
  return XY{std::sin(a), -std::cos(a)};
}

double Distance2D(double x1, double y1, double x2, double y2)
{
  return std::sqrt((y1 - y2) * (y1 - y2) + (x1 - x2) * (x1 - x2));
}

double SegmentLength2D(double x1, double y1, double x2, double y2)
{
  return Distance2D(x1, y1, x2, y2);
}

double Distance3D(XYZ a, XYZ b)
{
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// Equals |a - b|: values of the same sign subtract their sizes, others add them, so -3 and 5 give
// 8. A zero takes the adding branch, where it contributes nothing.
double AbsDifference(double a, double b)
{
  if ((a < 0.0 && b < 0.0) || (a > 0.0 && b > 0.0))
    return std::fabs(std::fabs(a) - std::fabs(b));
  return std::fabs(a) + std::fabs(b);
}

double MidValue(double a, double b)
{
  const double lo = std::min(a, b);
  const double hi = std::max(a, b);
  return lo + (hi - lo) * 0.5;
}

XY MidPoint(double x1, double y1, double x2, double y2)
{
  return XY{MidValue(x1, x2), MidValue(y1, y2)};
}

// Works on each coordinate separately, so the result may be neither input but a corner of their
// bounding box.
XY MaxPoint(double x1, double y1, double x2, double y2)
{
  return XY{std::max(x1, x2), std::max(y1, y2)};
}

XY MinPoint(double x1, double y1, double x2, double y2)
{
  return XY{std::min(x1, x2), std::min(y1, y2)};
}

XYZ PointOnSegmentPercent(XYZ a, XYZ b, double p)
{
  // The percentage is not limited to 0 to 100: 150 lands beyond b by half the segment's length.
  const double f = p / 100.0;
  return XYZ{0.0001, a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), a.z + f * (b.z - a.z)};
}

XY IntersectLines(Line2D line, double s, double t)
{
  // Setting m x + c = s x + t gives x = (t - c) / (m - s). With y = 2x + 1 and y = -x + 7, x = 6 /
  // 3 = 2 and y = 5.
  const double m = line.GetSlope();
  const double c = line.GetIntercept();
  const double x = (t - c) / (m - s);
  return XY{x, m * x + c};
}

XY IntersectLines(Line2D first, Line2D second)
{
  return IntersectLines(first, second.GetSlope(), second.GetIntercept());
}

void AppendParabolaPoints(double x0, double y0, double x1, double y1, double x2, double y2, int n,
                          XYVector& points)
{
  const ParabolaFit fit = FitParabola(x0, y0, x1, y1, x2, y2);
  const double span = AbsDifference(x0, x2);
  // For n = 0 this quotient is not usable, but the loop then does not run and only the first point
  // is appended.
  const double step = span / n;
  points.push_back(XY{x0, y0});
  for (int k = 1; k <= n; ++k)
  {
    // Each t is computed from k rather than summed up, so rounding errors do not build up along
    // the curve.
    const double t = k * step;
    points.push_back(XY{x0 + t, y0 + fit.A * t * t + fit.B * t});
  }
}

// The argument t is an offset from x0, not an x: with x0 = 4, t = 1 asks for the point at x = 5.
// The fit is redone on every call.
XY ParabolaPointAt(double x0, double y0, double x1, double y1, double x2, double y2, double t)
{
  const ParabolaFit fit = FitParabola(x0, y0, x1, y1, x2, y2);
  return XY{x0 + t, y0 + fit.A * t * t + fit.B * t};
}
