// sketch3d: the free 3D drawing helpers beside the sketch painter: bars between registered
// profiles, texts at a point, axes, the control's text switches, triangulation through the
// control and line grids. Each does nothing without a control.
#pragma once

#include "ValueTypes.h"

#include <windows.h>

class CPlavox3D;

// One two-point line from each point to the next; nothing for fewer than two points.
void DrawSegments3D(CPlavox3D* control, const XYZVector& points);
// The control's bar from start to end between two registered profiles.
void DrawBarByProfiles3D(CPlavox3D* control, long startProfile, long endProfile, XYZ start, XYZ end);
void DrawText3DAtPoint(CPlavox3D* control, XYZ point, const char* text);
// End profile -1: the start profile at both ends.
void DrawBar3D(CPlavox3D* control, XYZ from, XYZ to, long startProfile, long endProfile);
// Three lines from the origin along x, y and z, with the labels "X", "Y" and "Z" at their ends.
void DrawAxes3D(CPlavox3D* control, XYZ origin, double lengthX, double lengthY, double lengthZ, BOOL labels);
void SetTexts3D(CPlavox3D* control, BOOL flag, const char* text1, const char* text2, const char* text3);

// The control's triangles of a polygon replace the list's contents, one three-point list each;
// the count of triangles. An empty polygon (or no control, or no list) gives 0 and leaves the
// list as it was. Floats beyond the last whole triangle are ignored.
int TriangulatePolygon(CPlavox3D* control, const XYZVector& polygon, XYZVectorVector* triangles);
// The triangles of every polygon in turn replace the list's contents; the total count.
int TriangulatePolygons(CPlavox3D* control, const XYZVectorVector& polygons, XYZVectorVector* triangles);

// n + 1 lines each way across the quadrilateral p1 p2 p3 p4; nothing for n < 1.
void DrawQuadGrid3D(CPlavox3D* control, XYZ p1, XYZ p2, XYZ p3, XYZ p4, int n);
// Three families of n + 1 lines parallel to x, y and z over the box of the origin and (dx, dy,
// dz); nothing for n < 1.
void DrawAxisGrid3D(CPlavox3D* control, XYZ origin, double dx, double dy, double dz, int n);
