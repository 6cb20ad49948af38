// CConnectionDraw: the foot-purlin detail's dimension chains, force arrows and utilisation charts.
#include "CConnectionDraw_foot.h"

#include "CConnectionDraw.h"

void DrawFootPurlinAnnotations(CConnectionDraw&, const RoofDetailElements&, FootGeometry&, BYTE, BYTE, BYTE) {}
