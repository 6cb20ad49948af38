// CConnectionDraw: the overview of the roof details: a chart of the largest utilisations of
// each detail kind.
#include "CConnectionDraw.h"

void CConnectionDraw::DrawRoofOverview(const RoofDetailElements&, long, BYTE, BYTE, BYTE, long) {}
