// CGPoint: a point or vector of the plots' plane geometry, with the lines, circles and angles
// built on it. Nothing here draws; z is carried along and is 0 in the plane operations.
#pragma once

// Larger of two numbers (the second on a tie); the one of smaller magnitude (the second on a tie).
double CGMax(double a, double b);
double CGMinAbs(double a, double b);

class CGPoint
{
public:
  // kind tags: a difference of two points is a vector (1), a scaled point a point (2)
  enum { kVector = 1, kPoint = 2 };

  CGPoint() = default;
  CGPoint(double dx, double dy, double dz = 0.0, int iKind = kPoint) : m_iKind(iKind), x(dx), y(dy), z(dz) {}

  CGPoint operator-(const CGPoint& o) const { return CGPoint(x - o.x, y - o.y, z - o.z, kVector); }
  CGPoint operator+(const CGPoint& o) const { return CGPoint(x + o.x, y + o.y, z + o.z, m_iKind); }
  CGPoint operator*(double f) const { return CGPoint(x * f, y * f, z * f, kPoint); }

  double Length() const;
  // atan2(y, x) in 0 to 2π; components below 1e-6 count as 0
  double Angle() const;
  // turned by the angle (radians, counter-clockwise) about the origin
  CGPoint Rotated(double dAngle) const;

  int m_iKind = kPoint;
  double x = 0.0, y = 0.0, z = 0.0;
};

double CGDistance(const CGPoint& a, const CGPoint& b);
// The counter-clockwise angle from the first vector to the second, 0 to 2π.
double CGAngleBetween(const CGPoint& from, const CGPoint& to);
// 0 when the second vector lies 0 to π counter-clockwise from the first (on its left), else 1.
int CGSide(const CGPoint& from, const CGPoint& to);

// The line through a point along a direction: the point at parameter t is P + t·D.
struct CGLine
{
  CGPoint P;
  CGPoint D;
  CGPoint At(double t) const { return CGPoint(P.x + t * D.x, P.y + t * D.y, P.z + t * D.z); }
};

// The intersection point: 1, or 0 (nothing set) for directions parallel within 1e-5.
int CGIntersect(const CGLine& a, const CGLine& b, CGPoint& result);
// The parameter of a point on the line, taken along the larger direction component; 1e10 for a
// direction that is null within 1e-4.
double CGLineParameter(const CGLine& line, const CGPoint& point);
// The parameters of the intersections with a circle: 2, 1 when it touches (the discriminant within
// 0.001 of 0; both parameters equal) or 0 with both 1e10 when they miss.
int CGLineCircle(const CGLine& line, const CGPoint& centre, double dRadius, double& t1, double& t2);
// The index of the first stretch starts[i] <= x <= ends[i], -1 when none.
int CGFindStretch(int n, const double* starts, const double* ends, double x);
