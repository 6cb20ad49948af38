// The drawing colour table of the timber-connection drawings: the shared sketch colour table.
#include "ConnectionColours.h"

#include "ColourScheme.h"

static_assert(kConnectionColourCount == sizeof(ColourScheme::entries) / sizeof(COLORREF));

void ResetConnectionColours()
{
  const ColourScheme defaults;
  for (int i = 0; i < kConnectionColourCount; ++i)
    SketchColourTable.entries[i] = defaults.entries[i];
}

COLORREF* GetConnectionColours() { return SketchColourTable.entries; }
