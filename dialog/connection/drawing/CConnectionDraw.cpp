// CConnectionDraw: building the drawing context and refreshing the shared sketch colours.
#include "CConnectionDraw.h"

#include "ColourScheme.h"

CConnectionDraw::CConnectionDraw()
    : m_bShowAxes(FALSE),
      m_fOrigin{0.0f, 0.0f, 0.0f},
      m_fAxisX{1.0f, 0.0f, 0.0f},
      m_fAxisY{0.0f, 1.0f, 0.0f},
      m_fAxisZ{0.0f, 0.0f, 1.0f},
      m_bSystemFlag(TRUE),
      m_dDrawScale(1.0)
{
  // The settings decide every entry but 0; the last writer of the shared table wins, so a
  // document's "colors" read earlier give way to the settings here.
  ColourScheme scheme;
  LoadColourScheme(scheme);
  for (int i = 0; i < 13; ++i)
    SketchColourTable.entries[i] = scheme.entries[i];
}

CConnectionDraw::~CConnectionDraw() = default;
