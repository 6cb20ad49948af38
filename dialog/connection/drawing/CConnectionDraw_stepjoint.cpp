// CConnectionDraw: the step joint sketch.
#include "CConnectionDraw.h"

void CConnectionDraw::DrawStepJoint(long, BYTE, BYTE, BYTE, long)
{
  Open3D(ConnectionSketch::kStepJoint);
  Open2D(ConnectionSketch::kStepJoint);
  Close(ConnectionSketch::kStepJoint);
}
