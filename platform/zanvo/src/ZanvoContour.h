// Contours of the cross-section library: closed outlines of straight lines and circular arcs,
// their exact area integrals, flattening, half-plane clipping for the plastic moduli and the
// drawing points handed to callers.
#pragma once

#include <zanvo.h>

#include <vector>

namespace zanvo {

struct Pt
{
  double y = 0.0;
  double z = 0.0;
};

// One piece of a contour, from the end of the piece before it to `end`: a straight line, or an
// arc about `centre` (counter-clockwise when ccw) that spans at most one quadrant.
struct Segment
{
  Pt end;
  bool arc = false;
  Pt centre;
  bool ccw = true;
};

// A closed contour: the last piece ends on `start`. Outer boundaries run counter-clockwise,
// holes clockwise, so that the signed integrals of all contours add up to the section's.
struct Contour
{
  Pt start;
  std::vector<Segment> pieces;
};

// A corner of a polygon with the radius that rounds it (0: sharp). Convex corners are rounded
// off, reflex corners filled in, as the fillets of rolled sections are.
struct Corner
{
  Pt p;
  double radius = 0.0;
};

// The polygon of corners (counter-clockwise) with its roundings. False when the roundings of
// two corners overlap on the edge between them or a corner is degenerate.
bool MakeRoundedPolygon(const std::vector<Corner>& corners, Contour& out);
// A full circle of four quarter arcs starting at angle 0.
Contour MakeCircle(Pt centre, double radius, bool ccw);
// The same contour run the other way round.
Contour Reversed(const Contour& c);
void Translate(Contour& c, double dy, double dz);

// Area integrals relative to an origin: A, ∫y, ∫z, ∫y², ∫z², ∫yz, and the third-order ones
// ∫y(y²+z²), ∫z(y²+z²). Exact for lines and arcs.
struct AreaMoments
{
  double A = 0.0, Sy = 0.0, Sz = 0.0;
  double Iyy = 0.0, Izz = 0.0, Iyz = 0.0;
  double By = 0.0, Bz = 0.0;
};
AreaMoments Integrate(const std::vector<Contour>& contours, Pt origin);

// Bounding box of the contours (exact for the arcs, which never pass a quadrant boundary).
void Extents(const std::vector<Contour>& contours, double& ymin, double& ymax, double& zmin,
             double& zmax);
double Perimeter(const std::vector<Contour>& contours);

// The contour as a closed polyline (first point repeated at the end), arcs in steps of at most
// maxStepRad.
std::vector<Pt> Flatten(const Contour& c, double maxStepRad);

// Plastic section modulus about a horizontal axis (aboutY) or a vertical one: the axis that
// halves the area, and ∫|distance| dA. The polylines are closed, signed like the contours.
double PlasticModulus(const std::vector<std::vector<Pt>>& polylines, bool aboutY, double& axis);

// Drawing points: per contour its start (kind 0), then per piece the end of a line (kind 1) or
// the arc's centre (kind 2 or -2) followed by its end (kind 1).
void AppendDrawingPoints(const Contour& c, std::vector<ZANVOdefDrawPt>& out);

} // namespace zanvo
