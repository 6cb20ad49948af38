// The screw-bolt sizes of the hanger with their tensile stress areas, one table for the
// calculation and the report.
#pragma once

#include <windows.h>

// Number of listed sizes, "M 6" to "M 30".
constexpr int kBoltSizeCount = 11;
// The size's name at an index (nullptr outside the list).
LPCTSTR BoltSizeName(int nIndex);
// The tensile stress area of a size (cm²); a size not in the list counts as "M 6".
double BoltStressArea(LPCTSTR pszSize);
// The stress area at an index (cm²), "M 6"'s outside the list.
double BoltStressAreaAt(int nIndex);
