// C1Dach: steps of the calculation whose builders have not joined the roof model yet; each
// stops the run with a clear message instead of reporting an undesigned roof as calculated.
#include "C1Dach.h"

#include "C1Exception.h"

void C1Dach::DesignIteration(bool)
{
  throw C1Exception("C1Dach::DesignIteration; Bemessung nicht verfügbar", "C1Dach::DesignIteration");
}
