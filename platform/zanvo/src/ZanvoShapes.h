// Rolled shapes of the cross-section library: the exact outline (with root fillets and toe
// roundings), the midlines of the walls, the shape values and the rules the section tables use
// for the torsion constant and the shear areas.
#pragma once

#include "ZanvoContour.h"
#include "ZanvoThinWalled.h"

#include <zanvo.h>

#include <vector>

namespace zanvo {

struct ShapeModel
{
  std::vector<Contour> contours;   // cm, in the shape's own coordinates
  std::vector<Wall> walls;         // midlines, cm
  ZANVOdefSqs sqs{};               // without the shear centre, which the section fills in
  double It1 = 0.0, It2 = 0.0;     // torsion constant of the open walls and closed cells, cm⁴
  bool centreAtOrigin = false;     // doubly symmetric: shear centre at the own origin
  bool closed = false;
};

// Number of dimensions a shape takes (the ones after them are ignored), 0 for an unknown shape.
int ShapeDimensionCount(int shape);

// The shape from its dimensions in mm; false when the shape is unknown or the dimensions make
// no section (a flange thicker than half the height, roundings that do not fit, ...).
bool BuildShape(int shape, const double* dimsMm, ShapeModel& out);

// Shear areas (cm²) of a shape of area A (cm²), by EN 1993-1-1, 6.2.6(3).
void ShapeShearAreas(int shape, const double* dimsMm, double A, double& Avy, double& Avz);

// The torsion constant of a rolled I-section with root fillets of radius r (the formula of the
// section tables), in the units of its arguments.
double RolledITorsion(double b, double tf, double hs, double tw, double r);

// St. Venant constant of a solid rectangle (series solution), in the units of its arguments.
double SolidRectangleTorsion(double h, double b);

} // namespace zanvo
