// CConnectionDraw: the beam support (H7), the support on a sill (kind 1).
#include "CConnectionDraw.h"
#include "CConnectionDraw_beamsupport.h"

void DrawSillSupport(CConnectionDraw&, const BeamSupportFrame&, BYTE, BYTE, BYTE) {}
