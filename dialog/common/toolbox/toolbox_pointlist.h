// Point-list transforms and polygon tests of the toolbox: moving, rotating, scaling and
// mirroring point lists in place, comparing closed polygons, planarity tests, and conversions
// between the geometry kernel's planes, lines and polygons and point lists.
#pragma once

#include "ValueTypes.h"

class CSBEbene;
class CSBGerade;
class CSBPolygon;
class CSBVieleck;

// In place; angles in radians, counter-clockwise with y up. The array forms take the first
// point and a count. Tolerances of XYZ points are kept, except by RotatePoints3D.
void TranslatePoints2D(XYVector& points, double dx, double dy);
void TranslatePointArray(XY* points, int count, double dx, double dy);
void TranslatePoints(XYZVector& points, double dx, double dy, double dz);
void TranslatePoints(XYZVector& points, XYZ offset);
void TranslatePointArray3D(XYZ* points, int count, double dx, double dy, double dz);
void RotatePoints(XYVector& points, double cx, double cy, double angle);
void RotatePointArray(XY* points, int count, double cx, double cy, double angle);
void RotateAndMovePoints(XYVector& points, double angle, double dx, double dy);
void RotateAndMovePointArray(XY* points, int count, double angle, double dx, double dy);
// About the x axis, then the y axis, then the z axis; every tolerance becomes 0.0001.
void RotatePoints3D(XYZ* points, int count, double ax, double ay, double az);
void ScalePoints(XYVector& points, double cx, double cy, double factor);
void ScalePointsXY(XYVector& points, double cx, double cy, double fx, double fy);
void ScalePoints3D(XYZVector& points, double cx, double cy, double cz, double fx, double fy, double fz);
void ScalePoints3D(XYZVector& points, XYZ centre, XYZ factors);
// bFlagX: x becomes a − x; bFlagY: y becomes b − y (reflections about a/2 and b/2).
void MirrorPoints(XYVector& points, double a, double b, bool bFlagY, bool bFlagX);
void MirrorPointArray(XY* points, int count, double a, double b, bool bFlagY, bool bFlagX);

// The same closed polygon from any start point in either direction, within the tolerances of
// the first list's points (strict comparison).
bool IsSamePolygon(const XYZVector& a, const XYZVector& b);
bool ArePointListsCoplanar(const XYZVector& a, const XYZVector& b);
bool IsPointListPlanar(const XYZVector& points);

// Conversions with the geometry kernel; created points carry the tolerance 0.0001.
CSBVieleck MakePolygonAreaFromPoints(const XYZVector& points);
XYZVector PlaneToPoints(const CSBEbene& plane);
XYZVector LineToPoints(const CSBGerade& line);
XYZVector PolygonToPoints(const CSBPolygon& polygon);  // one chord for each arc edge
