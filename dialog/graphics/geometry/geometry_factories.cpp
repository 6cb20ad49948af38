/*
 * Builds points, lines and planes of the geometry kernel from plain coordinate triples or single
 * numbers, leaving any check for degenerate input to the constructors it calls.
 */
#include "CSBGeometry.h"

#include "ValueTypes.h"

CSBPunkt MakeGeometryPoint(XYZ p) { return CSBPunkt(p.x, p.y, p.z); }

CSBGerade MakeLineFromPoints(XYZ a, XYZ b) { return CSBGerade(MakeGeometryPoint(a), MakeGeometryPoint(b)); }

CSBEbene MakePlaneFromPoints(XYZ a, XYZ b, XYZ c)
{
    return CSBEbene(MakeGeometryPoint(a), MakeGeometryPoint(b), MakeGeometryPoint(c));
}

CSBEbene MakePlaneFromPoints(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                             double y3, double z3)
{
    return CSBEbene(CSBPunkt(x1, y1, z1), CSBPunkt(x2, y2, z2), CSBPunkt(x3, y3, z3));
}
