// Section value records exchanged with the section-value library: the shape values of a rolled
// section and the thin-walled section values, in the library's byte layout (little-endian).
#pragma once

#include <cstdint>

// Shape values, 152 bytes.
struct SqsRecord
{
  std::int32_t family = 0;   // shape family
  std::int32_t Ptyp = 0;     // profile type, -1 when the library gives no shape values
  double hs = 0.0;           // web height
  double ts = 0.0;           // web thickness
  double value24 = 0.0;
  double y1 = 0.0, z1 = 0.0;
  double y2 = 0.0, z2 = 0.0;
  double y3 = 0.0, z3 = 0.0;
  double value80 = 0.0;
  double bo = 0.0;           // top flange width
  double y4 = 0.0, z4 = 0.0;
  double to = 0.0;           // top flange thickness
  double bu = 0.0;           // bottom flange width
  double y5 = 0.0, z5 = 0.0;
  double tu = 0.0;           // bottom flange thickness
};
static_assert(sizeof(SqsRecord) == 152, "SqsRecord is the library's 152-byte record");

// Thin-walled section values, 192 bytes; the library fills them, the dialog library reads and
// corrects the St. Venant torsion constant.
struct TqsRecord
{
  double values0[11] = {};   // bytes 0 to 87
  double It = 0.0;           // byte 88: St. Venant torsion constant
  double values96[12] = {};  // bytes 96 to 191
};
static_assert(sizeof(TqsRecord) == 192, "TqsRecord is the library's 192-byte record");
