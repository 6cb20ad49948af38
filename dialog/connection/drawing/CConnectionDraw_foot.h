// The foot-purlin detail's steps shared by its views and its annotations.
#pragma once

#include "FootGeometry.h"
#include "RoofDetailElements.h"

#include <afx.h>

class CConnectionDraw;
class CVerbind;

// Members, fastener group and working values of the detail into the context and the geometry.
void ReadFootPurlinDetail(CConnectionDraw& d, const RoofDetailElements& e, BYTE bResults, FootGeometry& g);
// The elevation, the 3D model and the two fasteners.
void DrawFootPurlinViews(CConnectionDraw& d, const FootGeometry& g);
// Dimension chains, force arrows and utilisation charts.
void DrawFootPurlinAnnotations(CConnectionDraw& d, const RoofDetailElements& e, FootGeometry& g, BYTE bDimensions,
                               BYTE bForces, BYTE bResults);
// The dimension of the step's corner drawn: 82 the cleat end height, 54 the step depth, 0 none.
long FootStepDimension(const FootGeometry& g, bool bCheck, bool bResults, bool b3D, bool bOwn);
// The fastener label: "2 x " and the size, or "Ø = ?" while the detail is open.
CString FootFastenerLabel(const FootGeometry& g, const CVerbind& group, bool bCheck, bool bResults);
