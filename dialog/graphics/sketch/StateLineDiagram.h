// DrawStateLineDiagram: the envelope of the extreme internal forces of one member drawn into a
// box of a 2D sketch, along the member's slope, with its values at the ends and the peaks.
#pragma once

#include "ValueTypes.h"

#include <windows.h>

class CPlavox2D;
class SketchPainter;

// The band between the smallest and the largest values (positive values below the axis before
// the turn by angle, radians), the axis and the labels, fitted into the box of the two corners.
// Mode 2 mirrors the diagram and turns it about the right end of the axis (the right-hand
// rafter); any other mode draws it plain, turned about the left end. Nothing is drawn without
// values, for stations that all lie at one x, or for values that are not finite.
void DrawStateLineDiagram(SketchPainter& painter, CPlavox2D* control, XY corner1, XY corner2, double angle,
                          const fXZZVector& values, int mode, COLORREF fill);
