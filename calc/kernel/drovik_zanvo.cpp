// The kernel's seam to the cross-section library: section objects of haunched or composite
// sections at the stations of a member segment.
//
// The library layer does not exist yet. Until it does, no station object has values, so every
// section uses the values its own record carries, and no interpolated object can be made. When
// the layer lands, these three functions call it:
//   drovik_library_section     ZANVO_PRO_GetResultTqs(handle, 0, buffer) and copies the fields
//                              (offsets 0, 8, 16, 24, 32, 40, 56, 80, 88, 96, 152, 160)
//   drovik_library_interpolate ZANVO_PRO_GetnWLine, GetType, Create, Init, Get/SetCalcType,
//                              GetWLine/AddWLine with the coordinates blended by b,
//                              Get/SetWLineGroup, Calculate, and Move by minus the centroid when
//                              it lies more than 0.01 from the origin; -1 for different wall-line
//                              counts or an end station without wall lines
//   drovik_library_delete      ZANVO_PRO_Delete
#include "drovik_analysis.h"

int drovik_library_section(int, drovik_zanvo_result*)
{
  return 0;
}

int drovik_library_interpolate(int, int, double)
{
  return -1;
}

void drovik_library_delete(int) {}
