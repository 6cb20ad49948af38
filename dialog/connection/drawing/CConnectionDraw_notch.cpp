// CConnectionDraw: the rafter's notch at the middle purlin of the roof details.
#include "CConnectionDraw.h"

void CConnectionDraw::DrawNotchDetail(const RoofDetailElements&, long, BYTE, BYTE, BYTE, long) {}
