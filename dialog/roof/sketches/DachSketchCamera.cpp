#include "DachSketchCamera.h"

PlavoxCamera DachSketchCamera(int nRoofType)
{
  PlavoxCamera camera;
  if (nRoofType >= 0 && nRoofType <= 4)
  {
    // With y up the camera's frame has x as it is and -z as its y: an azimuth of -60 degrees
    // looks from 30 degrees off +z towards +x; from 30 degrees above, the upper faces of both
    // slopes (up to about 60 degrees) and the pairs behind the first one show.
    camera.up = 1;
    camera.azimuth = -60.0;
    camera.elevation = 30.0;
  }
  else if (nRoofType == 6)
  {
    // z up: the valley roof has its secondary roof towards -x and the calculated valley rafter
    // towards -y; from between the two and 30 degrees above, that valley rafter stands in front
    // with the slopes of both roofs meeting at it.
    camera.up = 2;
    camera.azimuth = -120.0;
    camera.elevation = 30.0;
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
