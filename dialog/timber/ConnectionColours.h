// The drawing colour table of the timber-connection drawings: 13 colours that the drawing context
// fills; members and formed parts read their timber, concrete and steel colours from it.
#pragma once

#include <windows.h>

constexpr int kConnectionColourCount = 13;
// Table entries the members use.
constexpr int kColourSteel = 1;
constexpr int kColourConcrete = 5;
constexpr int kColourTimber = 8;

// The table, holding the defaults until a colour scheme overrides entries.
COLORREF* GetConnectionColours();
// Puts the defaults back.
void ResetConnectionColours();
