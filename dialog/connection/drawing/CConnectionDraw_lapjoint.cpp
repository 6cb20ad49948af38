// CConnectionDraw: the lap joint sketch.
#include "CConnectionDraw.h"

void CConnectionDraw::DrawLapJoint(long, BYTE, BYTE, BYTE, long)
{
  Open3D(ConnectionSketch::kLapJoint);
  Open2D(ConnectionSketch::kLapJoint);
  Close(ConnectionSketch::kLapJoint);
}
