// Murtle: the section-value service of the profile catalogue, imported by ordinal. Ordinal 2
// hands out the values of a section object of the cross-section library, among them the
// offsets by which the catalogue centres a section on its centroid.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#pragma GCC visibility push(default)

// Ordinal 2: fills 24 doubles with the section's values in the layout of ZANVOdefTqs (zanvo.h):
// extents, then the centroid (doubles 5 and 6, at bytes 32 and 40: the centring offsets), ...
// Returns 0, or -1 with all 24 set to 0 for a section without values.
int MURTLE_2(int section, double* values);
typedef int (*MURTLE_SectionValuesProc)(int section, double* values);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif
