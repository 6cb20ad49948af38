// The one header for Windows types and the Windows API subset of this system.
// Types and GDI come from libEMF (which writes enhanced metafiles); the message parameter
// types are widened to pointer size because messages here carry object addresses.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif

#include <cstdint>

#define WPARAM  LIBEMF_WPARAM
#define LPARAM  LIBEMF_LPARAM
#define LRESULT LIBEMF_LRESULT
#include <libEMF/emf.h>
#undef WPARAM
#undef LPARAM
#undef LRESULT

typedef std::uintptr_t WPARAM;
typedef std::intptr_t LPARAM;
typedef std::intptr_t LRESULT;

// libEMF's wine headers define min/max helpers in some configurations.
#ifdef min
#undef min
#endif
#ifdef max
#undef max
#endif

#include "winapi_layer.h"
