// The screw-bolt table: stress areas by size name, the smallest size for an unknown one.
#include "bolt_sizes.h"

#include <gtest/gtest.h>

TEST(BoltSizes, StressAreaByName)
{
  // ISO 898-1 tensile stress areas: M 20 245 mm² = 2.45 cm², M 12 84.3 mm², M 30 561 mm².
  const struct
  {
    const char* size;
    double area;   // cm²
  } kCases[] = {{"M 20", 2.45}, {"M 12", 0.843}, {"M 30", 5.61}, {"M 6", 0.201},
                // not in the list: M 6's 20.1 mm²
                {"M 7", 0.201}, {"M20", 0.201}, {"", 0.201}, {nullptr, 0.201}};
  for (const auto& c : kCases)
    EXPECT_DOUBLE_EQ(BoltStressArea(c.size), c.area) << (c.size ? c.size : "null");
}

TEST(BoltSizes, NamesInOrderAndOutsideTheList)
{
  EXPECT_STREQ(BoltSizeName(0), "M 6");
  EXPECT_STREQ(BoltSizeName(kBoltSizeCount - 1), "M 30");
  EXPECT_EQ(BoltSizeName(kBoltSizeCount), nullptr);
  EXPECT_EQ(BoltSizeName(-1), nullptr);
  EXPECT_DOUBLE_EQ(BoltStressAreaAt(-1), 0.201);
}
