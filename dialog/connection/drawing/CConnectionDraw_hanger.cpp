// CConnectionDraw: the hanger sketch.
#include "CConnectionDraw.h"

void CConnectionDraw::DrawHanger(long, BYTE, BYTE, BYTE, long, long)
{
  Open3D(ConnectionSketch::kHanger);
  Open2D(ConnectionSketch::kHanger);
  Close(ConnectionSketch::kHanger);
}
