#include "DachSketchCamera.h"

PlavoxCamera DachSketchCamera(int nRoofType)
{
  PlavoxCamera camera;
  if (nRoofType >= 0 && nRoofType <= 4)
  {
    // With y up the camera's frame has x as it is and -z as its y: an azimuth of -60 degrees
    // looks from 30 degrees off +z towards +x.
    camera.up = 1;
    camera.azimuth = -60.0;
    camera.elevation = 20.0;
  }
  else
  {
    // z up: from 60 degrees off +x towards +y.
    camera.up = 2;
    camera.azimuth = 60.0;
    camera.elevation = 30.0;
  }
  return camera;
}
