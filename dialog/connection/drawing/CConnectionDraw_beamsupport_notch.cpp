// CConnectionDraw: the beam support (H7), the notched end support (kind 2).
#include "CConnectionDraw.h"
#include "CConnectionDraw_beamsupport.h"

void DrawNotchedSupport(CConnectionDraw&, const BeamSupportFrame&, BYTE, BYTE, BYTE) {}
