// CConnectionDraw: the splice plate sketch.
#include "CConnectionDraw.h"

void CConnectionDraw::DrawSplicePlates(long, BYTE, BYTE, BYTE, long)
{
  Open3D(ConnectionSketch::kSplicePlates);
  Open2D(ConnectionSketch::kSplicePlates);
  Close(ConnectionSketch::kSplicePlates);
}
