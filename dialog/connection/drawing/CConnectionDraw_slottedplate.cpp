// CConnectionDraw: the slotted-in plate sketch.
#include "CConnectionDraw.h"

void CConnectionDraw::DrawSlottedPlate(long, BYTE, BYTE, BYTE, long)
{
  Open3D(ConnectionSketch::kSlottedPlate);
  Open2D(ConnectionSketch::kSlottedPlate);
  Close(ConnectionSketch::kSlottedPlate);
}
