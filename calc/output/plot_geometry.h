// Plane geometry of the plot routines in internal units (y grows downwards): angles, distances,
// points along and across a segment, the foot of a perpendicular, rotation and load-band corners.
// A right angle is 1.570795 and π 3.14159 here, as the pictures have always used.
#pragma once

#include <afxwin.h>

double PlotAngle(int x1, int y1, int x2, int y2);    // atan2(y1 - y2, x2 - x1), radians
double PlotAngleDeg(int x1, int y1, int x2, int y2); // the same in degrees
double PlotDistance(int x1, int y1, int x2, int y2);
double PlotDistanceD(double x1, double y1, double x2, double y2);
// The point a along the segment from (x1, y1) and c across it (towards larger y for a segment to
// the right), truncated.
CPoint PlotPointOnLine(int x1, int y1, int x2, int y2, double a, double c);
CPoint PlotPointAtAngle(int x, int y, double dAngle, double a, double c);
// The points at along a and a + l, both across c; 0 (nothing set) when l < 0.
int PlotOffsetSegment(int x1, int y1, int x2, int y2, double a, double c, double l, CPoint& p1, CPoint& p2);
CPoint PlotPerpendicularFoot(int x1, int y1, int x2, int y2, int px, int py);
// Rotates the points about (a, b) by the angle (radians); 1 when there was a point.
int PlotRotatePoints(int a, int b, double dAngle, POINT* pts, int n);
// The corners A, B, C, D of a load band from S1 to S2 of the given kind, side s (-1 the other
// side), gap and start and end heights (internal units).
void PlotLoadBandCorners(int s1x, int s1y, int s2x, int s2y, int iKind, int s, int iGap, int h1, int h2, CPoint& A,
                         CPoint& B, CPoint& C, CPoint& D);
