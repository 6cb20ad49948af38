// The web of a catalogue steel profile as the member a reinforcement's fasteners pass through.
#pragma once

#include <afx.h>

// Thickness s of the web and height of its straight part between the flanges' roundings,
// hs - 2 r, in cm (hs, the web height between the flanges, already leaves the flanges out).
// False, with both 0, for a profile the catalogue does not hold.
bool DachSteelWebMember(LPCTSTR pszSeries, LPCTSTR pszProfile, double& dThickness, double& dHeight);
