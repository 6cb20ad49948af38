// C1Dach: the fire checks of the components.
#include "C1Dach.h"

#include "C1DrovikX.h"
#include "C1Exception.h"
#include "dbm.h"
#include "debug_streams.h"

#include <cstdio>

void C1Dach::CheckBrandschutz()
{
  // the fire checks of the components are not built yet: a timber roof whose input asks for them
  // is not reported as calculated (its fire section would print empty results as a pass)
  if (!m_pInput || !m_pInput->m_Ausg.protBrandschutz)
    return;
  const int code = m_pInput->m_iBemetyp;
  if (code == 3 || code == 9)
    throw C1Exception("C1Dach::CheckBrandschutz; Brandschutznachweis nicht verfügbar",
                      "C1Dach::CheckBrandschutz");
}
