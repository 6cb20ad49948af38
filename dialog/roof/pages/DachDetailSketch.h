// DachDetailSketch: the hook through which the connection drawing draws a roof's connection detail
// into the 2D control of the detail dialogs, and the scratch document the detail is drawn from.
#pragma once

#include <afx.h>

#include <functional>
#include <memory>

class CDachData;
class CPlavox2D;
class CWnd;

// Draws one connection: the detail element as input and caller data, the result element, the
// load case, three flags, the detail code (1 ridge, 2 collar beam, 4 foot purlin, 8 notch at a
// purlin) and one extra value.
using DachDetailDrawer = void (*)(CPlavox2D* pControl, int hInput, int hCallerData, int hResult, int nLoadCase,
                                  BYTE f1, BYTE f2, BYTE f3, int nDetailCode, int nExtra);

// Registers the drawer (null: none); the previous one is returned.
DachDetailDrawer SetDachDetailDrawer(DachDetailDrawer drawer);

// Clears the control and, when a drawer is registered, lets it draw; nothing without a control.
void DrawDachDetail(CPlavox2D* pControl, int hInput, int hCallerData, int hResult, int nLoadCase, BYTE f1, BYTE f2,
                    BYTE f3, int nDetailCode, int nExtra);

// Writes the roof into a scratch document beside a copy of the position's "result" element, and
// draws the first detail "detail_%i" whose "Index" the test accepts with flags (1, 0, 0) and the
// detail code; the position's own document is never written. False when no detail matched (the
// control is cleared then all the same).
bool DrawRoofDetailSketch(CDachData& roof, CPlavox2D* pControl, const std::function<bool(int nIndex)>& matches,
                          int nDetailCode);

// Creates a detail dialog's drawing control in the place its template keeps for it (control
// nPlaceId, hidden then; the control gets nPlaceId + 1000). Without such a place the control exists
// but has no window. Its clicks on drawn objects go to the handler (none when it is empty); the
// dialog clears the control's sink before it goes.
std::unique_ptr<CPlavox2D> CreateDetailSketch(CWnd& dialog, int nPlaceId,
                                              std::function<void(long nCode, double x, double y, BOOL b1, BOOL b2)> onClick = {});
