// Jaspen: the bitmap library of the report pictures (libJaspen.so, loaded as "Jaspen.dll"). It
// holds the named bitmaps the pictures ask for, drawn by the layer itself: the support symbols
// "BITMAP_AUFL<n>", the settlement, hinge, bedding-spring and section-cut marks, and the fills of
// the section figures.
#pragma once

#include <cstdint>

// The bitmap-resource export of the win layer (OSTREL_BITMAP_RESOURCE_EXPORT in winres_layer.h).
extern "C" int OstrelBitmapResource(const char* name, int* width, int* height, std::uint32_t* pixels, int capacity);
