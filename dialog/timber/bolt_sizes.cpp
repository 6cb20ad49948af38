/*
 * Looks a bolt size up by index or by exact name in one constant table, whose order gives the
 * indices.
 */
#include "bolt_sizes.h"

#include <cstring>

namespace {

// ISO 898-1 tensile stress areas A_s of the metric coarse threads (cm²).
const struct
{
  const char* name;
  double area;
} kBolts[kBoltSizeCount] = {{"M 6", 0.201}, {"M 8", 0.366}, {"M 10", 0.58}, {"M 12", 0.843},
                            {"M 14", 1.15},  {"M 16", 1.57},  {"M 20", 2.45}, {"M 22", 3.03},
                            {"M 24", 3.53},  {"M 27", 4.59},  {"M 30", 5.61}};

}  // namespace

LPCTSTR BoltSizeName(int nIndex)
{
  return nIndex >= 0 && nIndex < kBoltSizeCount ? kBolts[nIndex].name : nullptr;
}

double BoltStressAreaAt(int nIndex)
{
  // An index outside the list falls back on the smallest area, 0.201, where BoltSizeName returns
  // nullptr.
  return nIndex >= 0 && nIndex < kBoltSizeCount ? kBolts[nIndex].area : kBolts[0].area;
}

double BoltStressArea(LPCTSTR pszSize)
{
  // The match is exact, blank included: "M20" finds no entry and ends at 0.201.
  for (const auto& bolt : kBolts)
    if (pszSize && std::strcmp(bolt.name, pszSize) == 0)
      return bolt.area;
  return kBolts[0].area;
}
