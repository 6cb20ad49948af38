// C1Dach: the coupling to the timber-connection module.
#include "C1Dach.h"

#include "C1DrovikX.h"
#include "C1Exception.h"
#include "dbm.h"
#include "debug_streams.h"

#include <cstdio>

void C1Dach::WriteTirskDetails()
{
  // connection details are not written yet; the connection module is not shipped either
}

void C1Dach::CalcTirskPositions()
{
  // without the connection module ("Quastel.dll") the connection calculation is skipped
}
