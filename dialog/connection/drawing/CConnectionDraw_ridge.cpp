// CConnectionDraw: the ridge detail of the roof details.
#include "CConnectionDraw.h"

void CConnectionDraw::DrawRidgeDetail(const RoofDetailElements&, long, BYTE, BYTE, BYTE, long) {}
