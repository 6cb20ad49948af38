// The sketch colour scheme, its shared table and the value colour ramp.
#include "ColourScheme.h"

#include "CRegSettings.h"

#include <algorithm>
#include <cmath>

ColourScheme SketchColourTable;
COLORREF SketchSchemeColourA = 0xA2834B;
COLORREF SketchSchemeColourB = 0x4585B4;

void LoadColourScheme(ColourScheme& scheme)
{
  CRegSettings& settings = GetRegSettings();
  struct Setting
  {
    const char* key;
    int fallback;
    int first;
    int count;
  };
  // Read in this order; each value fills a run of entries.
  const Setting table[] = {{"rgb4", 0xFF5A5A, 10, 1}, {"rgb5", 0x4521B4, 8, 2}, {"rgb6", 0x876E3A, 1, 3},
                           {"rgb7", 0x808080, 4, 3},  {"rgb8", 0x1E5584, 11, 1}, {"rgb9", 0x4521B4, 7, 1}};
  for (const Setting& s : table)
  {
    int value = s.fallback;
    settings.GetIntValue("", s.key, &value, s.fallback);
    for (int i = 0; i < s.count; ++i)
      scheme[s.first + i] = static_cast<COLORREF>(value);
  }
  scheme[12] = 0x11E5584;
  SketchSchemeColourA = scheme[2];
  SketchSchemeColourB = scheme[8];
}

COLORREF ValueToRampColour(double lo, double hi, int steps, double value, bool grey)
{
  // Outside the stated limits (or with a value that is no number) the step arithmetic would
  // divide by zero; the lowest step stands in.
  int i = 0;
  if (steps >= 2 && hi > lo && !std::isnan(value))
  {
    const double vc = std::clamp(value, lo, hi);
    const int k = static_cast<int>((vc - lo) / ((hi - lo) / steps) + 0.5);
    i = k < steps ? k : steps - 1;
  }
  const int n = steps >= 2 ? steps : 2;
  if (grey)
  {
    const int g = 64 + 170 * i / (n - 1);
    return RGB(g, g, g);
  }
  const int s = 255 * i / (n - 1);
  int blue = 0, green = 0, red = 0;
  if (s < 64)
  {
    blue = 255;
    green = 4 * s;
  }
  else if (s < 128)
  {
    blue = std::min(255, 4 * (128 - s));
    green = 255;
  }
  else if (s < 192)
  {
    green = 255;
    red = 4 * (s - 128);
  }
  else
  {
    green = 4 * (255 - s);
    red = 255;
  }
  return RGB(std::min(red, 255), std::min(green, 255), std::min(blue, 255));
}
