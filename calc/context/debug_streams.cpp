/*
 * Defines the shared debug streams, null until set, and the developer query.
 */
#include "debug_streams.h"

#include <windows.h>

FILE* g_pDebug = nullptr;
FILE* g_pDebug2 = nullptr;

int IsDebugUser()
{
  return OstrelDeveloperMode();
}
