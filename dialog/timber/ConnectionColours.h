// The drawing colour table of the timber-connection drawings: the 13 colours of the shared sketch
// colour table, which the drawing context and the position framework fill (the last writer wins);
// members, fasteners, anchors and formed parts read their colours from it.
#pragma once

#include <windows.h>

constexpr int kConnectionColourCount = 13;
// Table entries the members use.
constexpr int kColourSteel = 1;
constexpr int kColourConcrete = 5;
constexpr int kColourTimber = 8;

// The table, holding the scheme's defaults until a colour scheme overrides entries.
COLORREF* GetConnectionColours();
// Puts the scheme's defaults back.
void ResetConnectionColours();
