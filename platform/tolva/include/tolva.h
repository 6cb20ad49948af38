// Tolva: the section drawing library: draws the outline of a section object of the
// cross-section library into a device context, fitted into a frame.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

#pragma GCC visibility push(default)

// Flags: fill the section with the selected brush (else only its outline with the pen).
#define TOLVA_FILL 1

// Draws the section scaled to fit the frame (logical units) and centred in it, z upwards, with
// its holes left open; arcs are drawn as polylines. 1 when something was drawn, 0 when the
// section has no outline or the frame is empty, -1 for a missing device context or frame.
int Tolva_DrawSection(int section, HDC dc, const RECT* frame, int flags);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif
