// CConnectionDraw: the dowel circle sketch.
#include "CConnectionDraw.h"

void CConnectionDraw::DrawDowelCircle(long, BYTE, BYTE, BYTE)
{
  Open3D(ConnectionSketch::kDowelCircle);
  Open2D(ConnectionSketch::kDowelCircle);
  Close(ConnectionSketch::kDowelCircle);
}
