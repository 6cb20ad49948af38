// KorvelApp: identity of the calculation library: its name and its own module handle.
#pragma once

#include <windows.h>

extern "C" const char* KORVEL_ModuleName();

// The library's module handle as the win layer knows it (0 when it cannot be found).
HMODULE KorvelModuleHandle();
