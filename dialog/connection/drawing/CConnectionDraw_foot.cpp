// CConnectionDraw: the foot-purlin detail of the roof details.
#include "CConnectionDraw.h"

void CConnectionDraw::DrawFootPurlinDetail(const RoofDetailElements&, long, BYTE, BYTE, BYTE, long) {}
