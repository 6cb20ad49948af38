// CConnectionDraw: the collar-beam connection of the roof details.
#include "CConnectionDraw.h"

void CConnectionDraw::DrawCollarBeamDetail(const RoofDetailElements&, long, BYTE, BYTE, BYTE, long) {}
