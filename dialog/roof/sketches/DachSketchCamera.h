// DachSketchCamera: the view of the roof's 3D sketches for a roof type, as the preview and the
// report show them.
#pragma once

#include <PlavoxControl.h>

// The rafter roofs (types 0 to 4; y up, z along the roof) seen from the front, the right and
// above with the first pair in front; the hip rafter (type 5 and others; z up) from the hip end's
// side and above; the valley rafter (type 6; z up) from the secondary roof's side and above.
PlavoxCamera DachSketchCamera(int nRoofType);
