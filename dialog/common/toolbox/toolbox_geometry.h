// Geometry and angle helpers of the toolbox: right-triangle trigonometry, direction angles,
// distances, midpoints and bounds of point pairs, parabolas through three points and the
// conversion between degrees and radians. Stateless; angles in radians unless named degrees.
#pragma once

#include "ValueTypes.h"

// The right angle these helpers return where a division is impossible. Stored positions depend
// on it: it is this number, not pi/2 (smaller by about 1.7e-8).
constexpr double kRightAngle = 1.5707963093416042;
constexpr double kDegToRad = 0.017453292519943295;
constexpr double kRadToDeg = 57.29577951308232;

// True when v rounds to 0 at ten decimals (-5e-11 <= v < 5e-11): the divisor test of these
// helpers.
bool IsZeroAtTenDecimals(double v);

// Right triangles (tan and cot as sin/cos and cos/sin: infinite at their poles).
double SinTimes(double angle, double a);
double CosTimes(double angle, double a);
double TanTimes(double angle, double a);
double CotTimes(double angle, double a);
double HypotenuseFromAdjacent(double angle, double a);
double HypotenuseFromOpposite(double angle, double a);
double Hypot(double a, double b);
// b is the hypotenuse; not-a-number when |a| > |b|.
double LegFromHypotenuse(double a, double b);
// The angle whose cosine is a/b; the right angle for a == 0.
double ArcCosRatio(double a, double b);
// The angle whose sine is a/b; the right angle (positive) when |a| == |b|.
double ArcSinRatio(double a, double b);
// atan(b / a); the right angle when a is a ten-decimal zero.
double AtanRatio(double a, double b);
double Atan2(int y, int x);
double DegToRad(double degrees);
double RadToDeg(double radians);

// Direction of the vector from (x1, y1) to (x2, y2) in [0, 2pi), counter-clockwise from the
// x axis; straight up is the right angle above. The zero vector gives pi + the right angle.
double DirectionAngle(double x1, double y1, double x2, double y2);
double VectorAngle(double x1, double y1, double x2, double y2);
XY PointAtAngle(double x, double y, double angle, double r);
// (sin a, -cos a, 0) for the angle a given in degrees.
XYZ UnitVectorFromAngle(double degrees);
XY UnitVectorFromAngle2D(double degrees);
double Distance2D(double x1, double y1, double x2, double y2);
double SegmentLength2D(double x1, double y1, double x2, double y2);
double Distance3D(XYZ a, XYZ b);
double AbsDifference(double a, double b);
double MidValue(double a, double b);
XY MidPoint(double x1, double y1, double x2, double y2);
XY MaxPoint(double x1, double y1, double x2, double y2);
XY MinPoint(double x1, double y1, double x2, double y2);
// a + p/100 (b - a); p in percent.
XYZ PointOnSegmentPercent(XYZ a, XYZ b, double p);
// Where the line meets y = s x + t; parallel lines divide by zero unchecked.
XY IntersectLines(Line2D line, double s, double t);
// Where two lines meet, from their slopes and intercepts, y taken on the first: pass a vertical
// line (a steep slope) second. Parallel lines divide by zero unchecked.
XY IntersectLines(Line2D first, Line2D second);

// The parabola y = y0 + A t^2 + B t (t = x - x0) through three points; coincident x or y of
// neighbouring points are first moved apart by 0.01. Appends n + 1 points from (x0, y0) towards
// larger x over the span |x2 - x0|.
void AppendParabolaPoints(double x0, double y0, double x1, double y1, double x2, double y2, int n,
                          XYVector& points);
XY ParabolaPointAt(double x0, double y0, double x1, double y1, double x2, double y2, double t);
