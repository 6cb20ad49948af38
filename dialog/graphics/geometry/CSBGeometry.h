// CSBGeometry: the whole CSB geometry kernel in one include, with the factories that turn the
// system's XYZ values into geometry objects.
#pragma once

#include "CSBDPunkt.h"
#include "CSBEbene.h"
#include "CSBFlaeche.h"
#include "CSBGerade.h"
#include "CSBGeoObjekt.h"
#include "CSBKreisbogen.h"
#include "CSBMatrix.h"
#include "CSBPolygon.h"
#include "CSBPunkt.h"
#include "CSBVektor.h"
#include "CSBVieleck.h"
#include "geometry_numeric.h"

struct XYZ;

// The tolerance of the XYZ values is ignored: only x, y and z are read.
CSBPunkt MakeGeometryPoint(XYZ p);
CSBGerade MakeLineFromPoints(XYZ a, XYZ b);
CSBEbene MakePlaneFromPoints(XYZ a, XYZ b, XYZ c);
CSBEbene MakePlaneFromPoints(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                             double y3, double z3);
