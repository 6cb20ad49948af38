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
#define FARPROC LIBEMF_FARPROC
#define GetProcAddress LIBEMF_GetProcAddress
// Types and functions that carry message parameters are declared again, pointer-sized, by
// winuser_layer.h; libEMF's 32-bit declarations are kept out of the way under other names.
#include "winuser_renames.h"
#include <libEMF/emf.h>
#undef WPARAM
#undef LPARAM
#undef LRESULT
#undef FARPROC
#undef GetProcAddress
#define OSTREL_UNDO_WINUSER_RENAMES
#include "winuser_renames.h"

typedef std::uintptr_t WPARAM;
typedef std::intptr_t LPARAM;
typedef std::intptr_t LRESULT;

// A routine address of unknown type. void(void) is the one function type g++ lets callers cast
// to the routine's real type without a warning.
typedef void (*FARPROC)(void);
extern "C" FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR name);

// libEMF's wine headers define min/max helpers in some configurations.
#ifdef min
#undef min
#endif
#ifdef max
#undef max
#endif

// A resource or ordinal number travels in the low word of a name pointer; widen through
// uintptr_t so that the cast is exact on 64-bit.
#undef MAKEINTRESOURCEA
#undef MAKEINTRESOURCEW
#define MAKEINTRESOURCEA(i) ((LPSTR)(std::uintptr_t)(WORD)(i))
#define MAKEINTRESOURCEW(i) ((LPWSTR)(std::uintptr_t)(WORD)(i))
#ifndef IS_INTRESOURCE
#define IS_INTRESOURCE(p) (((std::uintptr_t)(p) >> 16) == 0)
#endif

// libEMF exports a GetLastError that always answers 0; which of the two a caller would bind to
// depends on link order, so code compiled with this header reaches the layer's pair by name.
#define GetLastError OstrelGetLastError
#define SetLastError OstrelSetLastError

// Metafile creation, closing, opening and deletion go through the layer, which keeps the bytes
// of every closed metafile so that GetEnhMetaFileBits can hand them out (libEMF cannot).
#define CreateEnhMetaFileA OstrelCreateEnhMetaFileA
#define CloseEnhMetaFile   OstrelCloseEnhMetaFile
#define GetEnhMetaFileA    OstrelGetEnhMetaFileA
#define DeleteEnhMetaFile  OstrelDeleteEnhMetaFile
#define DeleteDC           OstrelDeleteDC

#include "winapi_layer.h"
#include "winreg_layer.h"
#include "winsys_layer.h"
#include "winuser_layer.h"
#include "wingdi_layer.h"
