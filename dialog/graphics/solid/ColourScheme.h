// ColourScheme: the thirteen configurable sketch colours, the shared table the sketches draw
// from, and the stepped value colour ramp. Colours are 0x00BBGGRR; a top byte is kept as given.
#pragma once

#include <windows.h>

struct ColourScheme
{
  // Roles: 1 steel members, 2 and 7 connection drawings, 5 concrete members, 8 timber members
  // (and members of unknown material), 11 and 12 the 2D sketch routines; the others are kept
  // and copied but read by no drawing.
  COLORREF entries[13] = {0x6F5E32, 0x876E3A, 0xA2834B, 0x5A5AA0, 0x4C4C4C, 0x808080, 0xC0C0C0,
                          0x35668A, 0x4585B4, 0x659BC4, 0xFF5A5A, 0x1E5584, 0x11E5584};

  COLORREF& operator[](int i) { return entries[i]; }
  COLORREF operator[](int i) const { return entries[i]; }
};

// The table every sketch reads; the defaults until the position framework copies a loaded
// scheme into it.
extern ColourScheme SketchColourTable;
// Entries 2 and 8 of the last loaded scheme, read by the roof sketches' colour set.
extern COLORREF SketchSchemeColourA;
extern COLORREF SketchSchemeColourB;
// The background of the 3D sketches, also what a background colour of -1 stands for.
constexpr COLORREF SketchBackgroundColour = 0xFFFFFF;

// Fills entries 1 to 12 from the settings "rgb4" to "rgb9" of the host key (a missing or
// unreadable setting gives its default) and refreshes the two shared scheme colours; entry 0
// stays as it was.
void LoadColourScheme(ColourScheme& scheme);

// The colour of a value on a ramp of steps from blue through cyan, green and yellow to red, or
// of grey from 64 to 234 with grey set; the value is clamped to [lo, hi]. Callers pass lo < hi and
// at least two steps; otherwise the lowest step's colour is returned.
COLORREF ValueToRampColour(double lo, double hi, int steps, double value, bool grey);
