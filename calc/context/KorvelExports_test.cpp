#include <windows.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

namespace
{
using SnowFn = void (*)(int, double, int, int, int, double*);
using WindFn = void (*)(int, int, double, double, int, int, double*);

// The exports are found by name in the built library, as a caller binding them at run time.
class KorvelExports : public testing::Test
{
protected:
  void SetUp() override
  {
    const std::string path = std::string(OSTREL_BUILD_ROOT) + "/lib/libKorvel.so";
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    snow = reinterpret_cast<SnowFn>(dlsym(handle, "LAST_CalcSchneelastSK"));
    wind = reinterpret_cast<WindFn>(dlsym(handle, "LAST_CalcWindlastQ"));
    ASSERT_NE(snow, nullptr);
    ASSERT_NE(wind, nullptr);
  }
  void TearDown() override
  {
    if (handle)
      dlclose(handle);
  }
  void* handle = nullptr;
  SnowFn snow = nullptr;
  WindFn wind = nullptr;
};
}  // namespace

TEST_F(KorvelExports, SnowLoad)
{
  double out = -1.0;
  // zone 3 at 800 m: 0.31 + 2.91·(940/760)² = 4.761654
  snow(4, 800.0, 0, 0, 0, &out);
  EXPECT_NEAR(out, 4.761654, 5e-6);
  // zone 2 at 300 m under the Eurocode with the German annex: 0.25 + 1.91·(440/760)² = 0.890194
  snow(2, 300.0, 1, 1, 0, &out);
  EXPECT_NEAR(out, 0.890194, 5e-6);
}

TEST_F(KorvelExports, SnowLoadFailureGivesZeroWithoutMessage)
{
  double out = -1.0;
  testing::internal::CaptureStderr();
  snow(5, 300.0, 0, 0, 0, &out);
  EXPECT_EQ(out, 0.0);
  out = -1.0;
  snow(2, 0.0, 0, 0, 0, &out);
  EXPECT_EQ(out, 0.0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(KorvelExports, WindFormSelection)
{
  // German gust profile, zone 2, category II, z = 10: 0.39·2.1 = 0.819
  const double gust = 0.819;
  // Eurocode peak pressure, zone 2, category II, z = 10, c0 = 1: 0.918863 (worked in
  // C1LastTool_wind_test.cpp)
  const double peak = 0.918863;
  struct C
  {
    int f, iProfil;
    double expected;
  };
  const C cases[] = {{0, 0, gust}, {0, 2, gust}, {1, 1, gust}, {1, 2, peak}, {1, 0, peak},
                     {2, 0, peak}};
  for (const C& c : cases) {
    double out = -1.0;
    wind(1, 2, 10.0, 1.0, c.f, c.iProfil, &out);
    EXPECT_NEAR(out, c.expected, 5e-6) << "f " << c.f << " iProfil " << c.iProfil;
  }
}

// The German forms take the simplified value of a mixed profile for a building up to 25 m: the
// value the snow and wind page shows is the one the roof calculates with. Zone 2, inland mixed
// profile, 8 m: 0.65 (Table NA.B.3; the profile alone gave 0.39 · 1.7 · 0.8^0.37 = 0.6105).
TEST_F(KorvelExports, WindOfTheMixedProfileUpTo25m)
{
  double out = -1.0;
  wind(1, 3, 8.0, 1.0, 1, 1, &out);
  EXPECT_NEAR(out, 0.65, 1e-12);
  wind(1, 3, 8.0, 1.0, 0, 0, &out);
  EXPECT_NEAR(out, 0.65, 1e-12);
}

TEST_F(KorvelExports, WindFailureGivesZero)
{
  double out = -1.0;
  wind(1, 2, 300.1, 1.0, 0, 0, &out);
  EXPECT_EQ(out, 0.0);
  out = -1.0;
  wind(9, 2, 10.0, 1.0, 1, 2, &out);
  EXPECT_EQ(out, 0.0);
  wind(1, 2, 10.0, 1.0, 0, 0, nullptr);  // no out pointer: nothing to write, no crash
}

TEST(KorvelExportsByName, FoundThroughLibraryLoading)
{
  HMODULE lib = LoadLibraryA("Korvel.dll");
  ASSERT_NE(lib, static_cast<HMODULE>(0));
  auto snow = reinterpret_cast<SnowFn>(GetProcAddress(lib, "LAST_CalcSchneelastSK"));
  auto wind = reinterpret_cast<WindFn>(GetProcAddress(lib, "LAST_CalcWindlastQ"));
  ASSERT_NE(snow, nullptr);
  ASSERT_NE(wind, nullptr);
  double out = -1.0;
  snow(2, 620.0, 0, 0, 0, &out);  // zone 2 at 620 m: z = 1, 0.25 + 1.91 = 2.16
  EXPECT_NEAR(out, 2.16, 1e-12);
  wind(1, 2, 3.0, 1.0, 0, 0, &out);  // zone 2, category II, z = 3: 0.39·1.7 = 0.663
  EXPECT_NEAR(out, 0.663, 1e-12);
  EXPECT_EQ(GetProcAddress(lib, "DACH_NoSuchExport"), nullptr);
  FreeLibrary(lib);
}
