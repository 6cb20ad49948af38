#include "KorvelApp.h"

extern "C" const char* KORVEL_ModuleName()
{
  return "Korvel";
}
