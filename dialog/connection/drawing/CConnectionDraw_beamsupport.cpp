// CConnectionDraw: the beam support sketch.
#include "CConnectionDraw.h"

void CConnectionDraw::DrawBeamSupport(long, BYTE, BYTE, BYTE, long nDetail)
{
  Open3D(ConnectionSketch::kBeamSupport, nDetail);
  Open2D(ConnectionSketch::kBeamSupport);
  Close(ConnectionSketch::kBeamSupport);
}
