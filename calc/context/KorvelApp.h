// KorvelApp: identity of the calculation library.
#pragma once

extern "C" const char* KORVEL_ModuleName();
