// Bitmap resources of loaded libraries and the GDI additions beyond libEMF that pictures need
// (pie wedges, the raster operation, bitmaps stretched into metafiles, pattern brushes).
#pragma once

#include <windows.h>

#include <cstdint>

// Every layer library with bitmap resources exports this one C routine under this name;
// LoadBitmapA(library handle, name) asks it for the named bitmap. It answers 0 when it has no
// bitmap of that name; otherwise 1 with *width and *height set, and, when capacity (in pixels)
// holds width × height, the pixels written to pixels as 0x00RRGGBB, top row first.
#define OSTREL_BITMAP_RESOURCE_EXPORT "OstrelBitmapResource"
extern "C" typedef int (*OstrelBitmapResourceProc)(const char* name, int* width, int* height,
                                                   std::uint32_t* pixels, int capacity);

// LoadBitmapA: the named bitmap of the library (a name or MAKEINTRESOURCE(n), asked as "#n"), a
//   32-bit bitmap this layer owns (DeleteObject frees it); 0 with ERROR_RESOURCE_NAME_NOT_FOUND
//   when the library has no such bitmap, ERROR_INVALID_HANDLE for a handle that is no library.
// StretchBlt / BitBlt: from a memory context holding a bitmap with pixels onto a metafile
//   context, written as an EMR_STRETCHDIBITS record (24-bit, bottom-up); onto any other context
//   nothing is drawn. SRCCOPY is the raster operation pictures use; others are recorded as given.
// Pie: the wedge of the ellipse in the box from the start ray counter-clockwise to the end ray,
//   drawn as a path (the arc and the two radii), outlined with the pen and filled with the brush;
//   the current position is kept.
// SetROP2 / GetROP2: the mix mode of the pen, recorded in the metafile (EMR_SETROP2); R2_COPYPEN
//   until set.
// CreatePatternBrush: libEMF has no pattern brushes; the brush is solid in the pattern's mean
//   colour (white for a bitmap without pixels).
// GetPrivateProfileStringA: a plain ini file; a file name without folder is looked up in the
//   program folder. Section and key match without regard to case; with a null key the key names
//   of the section, with a null section the section names (each ended by '\0', one more at the end).
//   A file is read once and again only when its status (inode, size, times) has changed.
