// Debug streams of the current calculation run and the developer switch. The streams are set
// by the entry point for one run (real files in developer mode, the null device otherwise);
// every writer skips a stream that is not set.
#pragma once

#include <cstdio>

extern FILE* g_pDebug;
extern FILE* g_pDebug2;

// Nonzero in developer mode (environment OSTRELUSER=developer).
int IsDebugUser();
