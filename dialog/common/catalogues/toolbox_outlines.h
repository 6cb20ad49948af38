// Profile outlines and section extents: point outlines of catalogue profiles and of a few
// section forms for the sketches, and measures of catalogue profiles (width, height, section
// values and radii).
#pragma once

#include <afx.h>

#include "ValueTypes.h"

// Catalogue profiles (catalogue coordinates in cm): the outline with its arcs resolved, scaled
// by a percentage about the origin and then moved by (x, y); empty for an unknown profile.
void GetProfileOutline(LPCTSTR pszSeries, LPCTSTR pszProfile, double x, double y, XYVector& outline, double dScale);
void GetProfileOutlinePoints(int nSeries, int nProfile, double x, double y, XYVector& outline, double dScale);

// Width and height of the outline at 1000 % (mm) and, when asked for, the third value: the
// distance from the centroid to the bottom fibre in mm (minus ten times the lowest z of the
// section values), 0 when the library has no values. Each output may be null; the result is
// the profile's type code, -1 for an unknown profile.
int GetProfileSectionExtent(LPCTSTR pszSeries, LPCTSTR pszProfile, double* pWidth, double* pHeight, double* pThird);
double GetProfileThirdValue(LPCTSTR pszSeries, LPCTSTR pszProfile);
int GetProfileExtentByIndex(int nSeries, int nProfile, double* pWidth, double* pHeight, double* pThird);
double GetProfileThirdValueByIndex(int nSeries, int nProfile);
// Width and height from the outline at 1000 %, each multiplied by 10 once more.
void GetProfileOutlineSize(int nSeries, int nProfile, double size[2]);
void GetProfileOutlineSizeByName(LPCTSTR pszSeries, LPCTSTR pszProfile, double size[2]);
// Type 0: ts, bo, hs, to, bu, tu of the shape values (mm) and the middle bend radius (mm); other
// types: only the second and third outputs, width and height of the outline (mm). The type.
int GetSheetProfileValues(int nSeries, int nProfile, double* p1, double* p2, double* p3, double* p4, double* p5,
                          double* p6, double* pRadius);
int GetSheetProfileValuesByName(LPCTSTR pszSeries, LPCTSTR pszProfile, double* p1, double* p2, double* p3, double* p4,
                                double* p5, double* p6, double* pRadius);
// Type 5: height hs, width bo + ts and thickness ts (mm); other types height and width of the
// outline. The type.
int GetSpecialProfileSizes(int nSeries, int nProfile, double* pHeight, double* pWidth, double* pThickness);
int GetSpecialProfileSizesByName(LPCTSTR pszSeries, LPCTSTR pszProfile, double* pHeight, double* pWidth,
                                 double* pThickness);

// Section forms.
// The corners (x - w/2, y + h/2), (x + w/2, y + h/2), (x + w/2, y - h/2), (x - w/2, y - h/2).
void MakeRectanglePoints(XYVector& outline, double x, double y, double w, double h);
// Kind 0: count points (28 for count < 1) on a circle of radius size from angle 0; kind 1: a
// cross of 20 points, pointed arms 0.3·size wide reaching 0.45·size, with chamfered inner
// corners; others: none.
void MakeSymbolOutline(XYVector& outline, int nKind, int nCount, double dSize);
// The 16 points of a symmetric I-section centred on the point, counter-clockwise from the
// bottom left, the four web-to-flange corners cut by the chamfer.
void MakeISectionOutline(XYVector& outline, double x, double y, double w, double h, double tf, double tw,
                         double chamfer);
void MakeISectionOutlineAt(XYVector& outline, XY centre, double w, double h, double tf, double tw, double chamfer);
// A section of two webs at the offset from both edges: the 16-point outer contour, the centre
// point, and the closed five-point contour between the webs (22 points).
void MakeTwoWebOutline(XYVector& outline, double x, double y, double w, double h, double tf, double tw,
                       double chamfer, double offset);
void MakeTwoWebOutlineAt(XYVector& outline, XY centre, double w, double h, double tf, double tw, double chamfer,
                         double offset);
// The 16 points of an I-section with flanges of their own widths and thicknesses, centred
// horizontally on the bottom flange and vertically on the middle of the web.
void MakeUnequalISectionOutline(XYVector& outline, XY centre, double bo, double bu, double hw, double tu, double to,
                                double tw, double chamfer);

// A section of the cross-section library from a web (height h, thickness tw, at the horizontal
// offset from the flanges' middle) and a top and bottom flange where their widths are positive,
// moved so that its centroid lies at the origin. The section handle, negative when the library
// refused it.
int MakeWallSection(double h, double tw, double bo, double to, double bu, double tu, double offset);
