// The foot-purlin detail's steps shared by its views and its annotations.
#pragma once

#include "FootGeometry.h"
#include "RoofDetailElements.h"

#include <afx.h>

class CConnectionDraw;

// Members, fastener group and working values of the detail into the context and the geometry.
void ReadFootPurlinDetail(CConnectionDraw& d, const RoofDetailElements& e, BYTE bResults, FootGeometry& g);
// The elevation, the 3D model and the two fasteners.
void DrawFootPurlinViews(CConnectionDraw& d, const FootGeometry& g);
// Dimension chains, force arrows and utilisation charts.
void DrawFootPurlinAnnotations(CConnectionDraw& d, const RoofDetailElements& e, FootGeometry& g, BYTE bDimensions,
                               BYTE bForces, BYTE bResults);
