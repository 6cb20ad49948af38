// CConnectionDraw: the beam support (H7), the end support with a tenon (kind 3).
#include "CConnectionDraw.h"
#include "CConnectionDraw_beamsupport.h"

void DrawTenonSupport(CConnectionDraw&, const BeamSupportFrame&, BYTE, BYTE, BYTE) {}
