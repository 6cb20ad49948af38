// MorvaneApp: identity of the dialog library, used by its start-up and by the host.
#pragma once

// Module name of the dialog library as the host and the start-up log know it.
extern "C" const char* MORVANE_ModuleName();
