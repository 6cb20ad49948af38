// C1Dach: the fasteners that join reinforcements to their members.
#include "C1Dach.h"

#include "C1DrovikX.h"
#include "C1Exception.h"
#include "dbm.h"
#include "debug_streams.h"

#include <cstdio>

void C1Dach::CalcVerbindungsmittel()
{
  // fasteners of reinforcements are not designed yet: a roof that needs them is not reported
  // as calculated
  const C1DachInput& in = *m_pInput;
  if (in.m_iBerArt == 2)
    return;
  for (int i = 0; i < in.m_nQuerZus && i < 10; ++i)
    if (in.m_QuerZus[i].R > 0.001)
      throw C1Exception("C1Dach::CalcVerbindungsmittel; Nachweis der Verbindungsmittel nicht verfügbar",
                        "C1Dach::CalcVerbindungsmittel");
}
