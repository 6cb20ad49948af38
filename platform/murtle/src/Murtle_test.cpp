// The section-value service as the catalogue binds it: by ordinal 2 of the library loaded by name.
#include <murtle.h>

#include <windows.h>
#include <zanvo.h>

#include <gtest/gtest.h>

namespace {

TEST(Murtle, CentringOffsetsByOrdinal)
{
  const HMODULE h = LoadLibraryA("Murtle.dll");
  ASSERT_NE(h, 0u);
  const auto values = reinterpret_cast<MURTLE_SectionValuesProc>(GetProcAddress(h, MAKEINTRESOURCEA(2)));
  ASSERT_NE(values, nullptr);

  // An angle 100 x 100 x 10 with its heel at the origin: the centroid lies 2.82 cm inside.
  const int s = ZANVO_PRO_Create();
  ZANVOdefCalcParams p{};
  const double dims[] = {100, 100, 10, 12, 6};
  for (int i = 0; i < 5; ++i)
    p.v[i] = dims[i];
  ZANVO_PRO_SetCalcType(s, ZANVO_SHAPE_L, &p, nullptr);
  double v[24] = {};
  EXPECT_EQ(values(s, v), 0);
  EXPECT_NEAR(v[4], 2.82, 0.01);
  EXPECT_NEAR(v[5], 2.82, 0.01);
  ZANVOdefGqs g{};
  ZANVO_PRO_GetResultGqs(s, &g);
  EXPECT_DOUBLE_EQ(v[10], g.A);

  ZANVO_PRO_Move(s, -v[4], -v[5]);
  EXPECT_EQ(values(s, v), 0);
  EXPECT_NEAR(v[4], 0.0, 1e-12);
  EXPECT_NEAR(v[5], 0.0, 1e-12);

  ZANVO_PRO_Delete(s);
  EXPECT_EQ(values(s, v), -1);
  EXPECT_EQ(v[4], 0.0);
  FreeLibrary(h);
}

} // namespace
