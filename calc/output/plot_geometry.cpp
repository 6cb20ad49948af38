#include "plot_geometry.h"

#include "C1Rect.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kRightAngle = 1.570795;
constexpr double kPi = 3.14159;

int T(double v)
{
  return static_cast<int>(v);
}
}

double PlotAngle(int x1, int y1, int x2, int y2)
{
  return std::atan2(static_cast<double>(y1) - y2, static_cast<double>(x2) - x1);
}

double PlotAngleDeg(int x1, int y1, int x2, int y2)
{
  return PlotAngle(x1, y1, x2, y2) * 180.0 / kPi;
}

double PlotDistance(int x1, int y1, int x2, int y2)
{
  return PlotDistanceD(x1, y1, x2, y2);
}

double PlotDistanceD(double x1, double y1, double x2, double y2)
{
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

CPoint PlotPointAtAngle(int x, int y, double t, double a, double c)
{
  return CPoint(T(T(x + a * std::cos(t)) + c * std::cos(kRightAngle - t)),
                T(T(y - a * std::sin(t)) + c * std::sin(kRightAngle - t)));
}

CPoint PlotPointOnLine(int x1, int y1, int x2, int y2, double a, double c)
{
  return PlotPointAtAngle(x1, y1, PlotAngle(x1, y1, x2, y2), a, c);
}

int PlotOffsetSegment(int x1, int y1, int x2, int y2, double a, double c, double l, CPoint& p1, CPoint& p2)
{
  if (l < 0)
    return 0;
  p1 = PlotPointOnLine(x1, y1, x2, y2, a, c);
  p2 = PlotPointOnLine(x1, y1, x2, y2, a + l, c);
  return 1;
}

CPoint PlotPerpendicularFoot(int x1, int y1, int x2, int y2, int px, int py)
{
  // The projection onto the line. (Intersecting with a normal of slope tan(angle - 90°) took the
  // angle upward but the slope downward: on an inclined member the two lines ran parallel or
  // crossed far off, and the diagram's foot lines went astray.)
  const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
  const double d2 = dx * dx + dy * dy;
  if (d2 <= 0)
    return CPoint(x1, y1);
  const double t = ((static_cast<double>(px) - x1) * dx + (static_cast<double>(py) - y1) * dy) / d2;
  return CPoint(T(x1 + t * dx), T(y1 + t * dy));
}

int PlotRotatePoints(int a, int b, double alpha, POINT* pts, int n)
{
  if (!pts || n < 1)
    return 0;
  for (int i = 0; i < n; ++i)
  {
    const double c = pts[i].x, d = pts[i].y;
    const double r = PlotDistanceD(a, b, c, d);
    const double phi = std::atan2(d - b, a - c);
    pts[i].x = T(a - std::cos(phi + alpha) * r);
    pts[i].y = T(std::sin(phi + alpha) * r + b);
  }
  return 1;
}

void PlotLoadBandCorners(int s1x, int s1y, int s2x, int s2y, int k, int s, int g, int h1, int h2, CPoint& A,
                         CPoint& B, CPoint& C, CPoint& D)
{
  const double phi = std::atan2(static_cast<double>(s1y) - s2y, static_cast<double>(s2x) - s1x);
  // atan2 gives a vertical member a cosine of 6e-17 and a member drawn right to left a sine of
  // 1e-16, never 0: below 1e-9 they count as 0, or the divisions below overflow an int.
  double sn = std::sin(phi), cs = std::cos(phi);
  if (std::fabs(sn) < 1e-9)
    sn = 0.0;
  if (std::fabs(cs) < 1e-9)
    cs = 0.0;
  const int sg = s * g, sg1 = s * (g + h1), sg2 = s * (g + h2);
  A = B = C = D = CPoint(s1x, s1y);
  switch (k)
  {
  case 1: case 9: case 11: case 21: case 31:
    A = CPoint(T(s1x - sg * sn), T(s1y - sg * cs));
    B = CPoint(T(s1x - sg1 * sn), T(s1y - sg1 * cs));
    C = CPoint(T(s2x - sg * sn), T(s2y - sg * cs));
    D = CPoint(T(s2x - sg2 * sn), T(s2y - sg2 * cs));
    break;
  case 2: case 12: case 19:
    if (std::fabs(cs) > 0)
    {
      A = CPoint(s1x, T(s1y - sg / cs));
      B = CPoint(s1x, T(s1y - sg1 / cs));
      C = CPoint(s2x, T(s2y - sg / cs));
      D = CPoint(s2x, T(s2y - sg2 / cs));
    }
    break;
  case 3: case 13:
    if (std::fabs(sn) > 0)
    {
      // The horizontal heights grow without bound on flat members; 1.3 times the height caps them.
      int t1 = T(h1 / sn), t2 = T(h2 / sn);
      const int cap1 = T(1.3 * std::abs(h1)), cap2 = T(1.3 * std::abs(h2));
      if (std::abs(t1) > cap1)
        t1 = t1 < 0 ? -cap1 : cap1;
      if (std::abs(t2) > cap2)
        t2 = t2 < 0 ? -cap2 : cap2;
      A = CPoint(T(s1x - sg / sn), s1y);
      B = CPoint(A.x - t1, s1y);
      C = CPoint(T(s2x - sg / sn), s2y);
      D = CPoint(C.x - t2, s2y);
    }
    break;
  case 4: case 14:
  {
    const int y0 = std::min(s1y, s2y) - T(cs * sg);
    A = CPoint(s1x, y0), B = CPoint(s1x, y0 - h1), C = CPoint(s2x, y0), D = CPoint(s2x, y0 - h2);
    break;
  }
  case 5: case 15:
  {
    const int x0 = std::min(s1x, s2x) - T(sn * sg);
    A = CPoint(x0, s1y), B = CPoint(x0 - h1, s1y), C = CPoint(x0, s2y), D = CPoint(x0 - h2, s2y);
    break;
  }
  case 6:
    A = CPoint(T(s1x - sg * sn), T(s1y - sg * cs));
    B = CPoint(T(A.x - 2 * h1 * cs), T(A.y - 2 * h1 * sn));
    C = CPoint(T(s2x - sg * sn), T(s2y - sg * cs));
    D = CPoint(T(C.x - 2 * h1 * cs), T(C.y - 2 * h1 * sn));
    break;
  default: break;
  }
  if (s == -1)
  {
    std::swap(A, B);
    std::swap(C, D);
  }
}
