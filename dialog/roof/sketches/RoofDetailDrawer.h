// RoofDetailDrawer: the hook through which the connection drawings draw a roof's connection detail
// on the results page; the roof itself only prepares the control and calls what is registered.
#pragma once

class CPlavox2D;
class CPlavox3D;

// Draws the connection picture of the detail's input, data (load) and result elements (0 for a
// path that no longer resolves) into the results control and the preview's 3D control (either may
// be null).
using RoofDetailDrawer = void (*)(int hInput, int hData, int hResult, CPlavox2D* p2DControl, CPlavox3D* p3DControl);

// Registers the drawer (null: none); the previous one is returned.
RoofDetailDrawer SetRoofDetailDrawer(RoofDetailDrawer drawer);
// The registered drawer, null while none is.
RoofDetailDrawer GetRoofDetailDrawer();
