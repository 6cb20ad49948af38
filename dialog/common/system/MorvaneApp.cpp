/*
 * Hands out the module's name as a static literal that callers must not free.
 */
#include "MorvaneApp.h"

extern "C" const char* MORVANE_ModuleName()
{
  return "Morvane";
}
