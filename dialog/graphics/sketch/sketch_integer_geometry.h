// Integer plane geometry of the drawing library (device-like points whose direction angle is
// measured with y pointing down), rectangle tests, rounding and tolerance tests and two number
// formats for labels. Integer results are truncated toward zero; none reports an error.
#pragma once

#include <afx.h>
#include <windows.h>

// Callers name these as global functions. The inline namespace keeps their link names apart
// from the calculation library's functions of the same names: one process holds both libraries,
// and neither library's calls may bind to the other's.
inline namespace sketch_geometry
{
// ---- Angles and distances (radians)
// a = atan2(y1 - y2, x2 - x1): (cos a, -sin a) points from the first point to the second.
double PointAngle(int x1, int y1, int x2, int y2);
// The angle in degrees with pi taken as 3.14159, as the labels have always shown it.
double PointAngleDegrees(int x1, int y1, int x2, int y2);
double PointDistance(int x1, int y1, int x2, int y2);
// The unsigned angle at A between AB and AC, 0 to pi; undefined when B or C equals A.
double AngleAtPoint(int ax, int ay, int bx, int by, int cx, int cy);

// ---- Constructed points: along the direction of the pair, then across it (the along
// direction turned by a quarter turn)
void PointAlongAndAcross(POINT& out, int x1, int y1, int x2, int y2, int along, int across);
void PointAlongAndAcrossAtAngle(POINT& out, int x, int y, double angle, int along, int across);
// 0 (outputs untouched) for a negative length; else the points at along and along + length, 1.
int TwoPointsAlongAndAcross(int x1, int y1, int x2, int y2, int along, int across, int length, POINT& first,
                            POINT& second);
void InterpolatePoint(POINT& out, int x1, int y1, int x2, int y2, double t);
// Turns the point about the centre, clockwise with y up.
void RotatePointAbout(POINT& out, int cx, int cy, double angle, int px, int py);
// 1 when count > 0, else 0.
int RotatePointsAbout(int cx, int cy, double angle, POINT* points, int count);
// A factor within 0.1 % of 1 leaves the point as it is.
void ScalePointRounded(POINT& out, int x, int y, double factor);
// Orders p, q, r by their angle against the horizontal ray from the origin; equal angles keep
// the last ordering that applies (all three equal: r, q, p). Always 1.
int SortPointsByAngle(POINT origin, POINT& p, POINT& q, POINT& r);
// The foot of the perpendicular from (px, py) onto the line through the two points; (0, 0)
// when the two points coincide.
void PerpendicularFoot(POINT& out, int x1, int y1, int x2, int y2, int px, int py);

// ---- Rectangles
// 1 when the intersection has a positive area (touching rectangles do not overlap).
int RectanglesOverlap(RECT a, RECT b);
// The rectangle cut to the aspect width : height, keeping its bottom edge (a wider aspect) or
// its left edge; an empty rectangle, or a width or height that is not positive, unchanged.
RECT FitRectToAspect(RECT rect, double width, double height);

// ---- Numbers
// Truncation toward zero into an int; values beyond its range stop at its ends, NaN gives 0.
int TruncToInt(double v);
// The nearest integer; a fraction of exactly one half goes toward zero.
int RoundInt(double x);
BOOL IsNearInteger(double a, double tol);
// a within 0.1 % of b, with the same sign.
BOOL IsEqualTol(double a, double b);
BOOL PointsNear(int x1, int y1, int x2, int y2, int tol);
// The value of largest magnitude among n doubles (the later one on a tie), with its sign; 0
// when n < 1.
double AbsMaxOf(int n, ...);
// "" for |x| <= 0.00001; a whole number as an integer when asked; else the decimals given.
CString FormatNumberTrimmed(double x, int decimals, BOOL wholeAsInteger);
// Fewer decimals the larger the value: 12345.68, 1234, 123, 12.3, 1.23; negative values with two.
CString FormatMagnitude(double x);
} // namespace sketch_geometry
