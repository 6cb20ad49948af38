// CConnectionDraw: the glued-in rod sketch.
#include "CConnectionDraw.h"

void CConnectionDraw::DrawGluedRods(long, BYTE, BYTE, BYTE)
{
  Open3D(ConnectionSketch::kGluedRods);
  Open2D(ConnectionSketch::kGluedRods);
  Close(ConnectionSketch::kGluedRods);
}
