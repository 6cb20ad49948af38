// The sketch colour table shared by every sketch of the library, and the position's colour
// scheme loaded from the settings.
#pragma once

#include <windows.h>

constexpr int kSketchColourCount = 13;

// The shared table (0x00BBGGRR), 13 entries.
COLORREF* GetSketchColourTable();
// Replaces the colours of the scheme that the settings name ("sketchColour%d" of the empty
// section, a number 0x00BBGGRR); the others keep their values.
void LoadColourScheme(COLORREF* pColours);
