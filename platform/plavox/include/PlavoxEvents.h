// PlavoxEvents: what the graphics controls report to the window that hosts them: the event sink,
// the object under a pixel of the 2D picture and the pixel a drawn object can be clicked at.
#pragma once

#include "PlavoxRender.h"

#include <functional>

// Events of the controls: 2D 3 an object was clicked (long code, double x, double y in drawing
// units, BOOL, BOOL), 2D 7 and 3D 1 an entry of the control's context menu was chosen (long command).
enum PlavoxEvent : long
{
  kP3EventMenuCommand = 1,
  kP2EventObjectMoved = 2,  // an object announced movable was dragged (double dx, double dy in drawing units)
  kP2EventObjectClicked = 3,
  kP2EventMenuCommand = 7,
};

// The one receiver of a control's events; empty: the events go nowhere.
using PlavoxEventSink = std::function<void(long nEvent, const PlavoxArgs& args)>;

// The object id of the topmost item carrying one whose shape in the scene at the size (0: the
// client size) lies within the tolerance of the pixel; 0 when no object is there.
long PlavoxHitTest2D(const CPlavoxModel2D& model, const PlavoxPoint& pixel, double tolerance = 3.0, int width = 0,
                     int height = 0);

// The pixel in the middle of the first shape of the first item of an object (half way along a
// line, the centre of a closed shape's or a text's box); false when the picture has no such object.
bool PlavoxObjectPixel2D(const CPlavoxModel2D& model, long id, PlavoxPoint& pixel, int width = 0, int height = 0);

// Whether an object of the picture was announced movable (kind 3 with its id).
bool PlavoxIsMovable2D(const CPlavoxModel2D& model, long id);

// Shows a control's context-menu entries (enabled and checked as added, a negative command as a
// separator) as a pop-up menu of the window at a point of its client area; the command chosen, 0
// when none was chosen or there are no entries.
long PlavoxTrackContextMenu(const CPlavoxModel& model, HWND owner, POINT client);
