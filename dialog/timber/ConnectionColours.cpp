// The drawing colour table of the timber-connection drawings with its defaults.
#include "ConnectionColours.h"

namespace {

COLORREF g_colours[kConnectionColourCount];

}  // namespace

void ResetConnectionColours()
{
  const COLORREF defaults[kConnectionColourCount] = {
      RGB(50, 94, 111),   RGB(58, 110, 135),  RGB(75, 131, 162), RGB(160, 90, 90),  RGB(76, 76, 76),
      RGB(128, 128, 128), RGB(192, 192, 192), RGB(138, 102, 53), RGB(180, 133, 69), RGB(196, 155, 101),
      RGB(90, 90, 255),   RGB(132, 85, 30),
      // the last entry carries an extra flag byte
      RGB(132, 85, 30) | 0x01000000u};
  for (int i = 0; i < kConnectionColourCount; ++i)
    g_colours[i] = defaults[i];
}

COLORREF* GetConnectionColours()
{
  static const bool bInitialised = (ResetConnectionColours(), true);
  (void)bInitialised;
  return g_colours;
}
