/*
 * Checks the colour table's built-in values, its filling from stored settings, and the value ramp.
 * The table tests run on a fixture that points the settings' environment variables into a
 * temporary folder, so stored values come only from the test itself. The ramp needs no settings,
 * so its test runs without the fixture.
 */
#include "ColourScheme.h"

#include "CRegSettings.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// Every test on a private, empty registry.
class ColourSchemeTest : public ::testing::Test
{
protected:
  ColourSchemeTest()
      : registry("OSTREL_REGISTRY", (dir / "registry.xml").c_str()),
        ploven("PLOVEN_SETTINGS", (dir / "ploven.ini").c_str()), home("HOME", (dir / "home").c_str())
  {
    std::filesystem::create_directories(dir / "home");
  }
  // Must stay declared before the ScopedEnv members: members are constructed in declaration order,
  // and their initialisers build paths from this folder.
  TempFolder dir;
  ScopedEnv registry, ploven, home;
};
} // namespace

TEST_F(ColourSchemeTest, DefaultsBeforeLoading)
{
  const ColourScheme scheme;
  const COLORREF expected[13] = {0x6F5E32, 0x876E3A, 0xA2834B, 0x5A5AA0, 0x4C4C4C, 0x808080, 0xC0C0C0,
                                 0x35668A, 0x4585B4, 0x659BC4, 0xFF5A5A, 0x1E5584, 0x11E5584};
  for (int i = 0; i < 13; ++i)
    EXPECT_EQ(scheme[i], expected[i]) << i;
  EXPECT_EQ(SketchBackgroundColour, 0xFFFFFFu);
}

TEST_F(ColourSchemeTest, LoadWithNoSettingsStoredGivesTheSettingDefaults)
{
  ColourScheme scheme;
  // A marker unlike the built-in 0x6F5E32, so that both overwriting entry 0 and resetting it would
  // show.
  scheme[0] = 0x123456;
  LoadColourScheme(scheme);
  const COLORREF expected[13] = {0x123456, 0x876E3A, 0x876E3A, 0x876E3A, 0x808080, 0x808080, 0x808080,
                                 0x4521B4, 0x4521B4, 0x4521B4, 0xFF5A5A, 0x1E5584, 0x11E5584};
  for (int i = 0; i < 13; ++i)
    EXPECT_EQ(scheme[i], expected[i]) << i;
  EXPECT_EQ(SketchSchemeColourA, 0x876E3Au);
  EXPECT_EQ(SketchSchemeColourB, 0x4521B4u);
}

TEST_F(ColourSchemeTest, StoredSettingsFillTheirEntries)
{
  // One setting feeds three entries: 255 is 0x0000FF and must appear in entries 1 to 3, while
  // "rgb8" is checked in entry 11 alone.
  GetRegSettings().SetIntValue("", "rgb6", 255);
  GetRegSettings().SetIntValue("", "rgb8", 0x00FF00);
  ColourScheme scheme;
  LoadColourScheme(scheme);
  EXPECT_EQ(scheme[1], 0x0000FFu);
  EXPECT_EQ(scheme[2], 0x0000FFu);
  EXPECT_EQ(scheme[3], 0x0000FFu);
  // With nothing stored for it, this entry takes the setting's default, not the 0x4C4C4C that the
  // constructor gave it.
  EXPECT_EQ(scheme[4], 0x808080u);
  EXPECT_EQ(scheme[11], 0x00FF00u);
  EXPECT_EQ(scheme[12], 0x11E5584u);
  EXPECT_EQ(SketchSchemeColourA, 0x0000FFu);
}

TEST(ValueToRampColour, StepsFromBlueToRedAndGrey)
{
  struct Case
  {
    double lo, hi;
    int steps;
    double value;
    bool grey;
    COLORREF colour;
  };
  // Five steps over 0..10: i = floor(v / 2 + 0.5) capped at 4, s = 255 i / 4 = 0, 63, 127, 191, 255.
  const Case cases[] = {
      {0, 10, 5, 0, false, 0xFF0000},   // blue
      {0, 10, 5, 10, false, 0x0000FF},  // red
      {0, 10, 5, 0, true, 0x404040},
      {0, 10, 5, 10, true, 0xEAEAEA},
      {0, 10, 5, 2, false, 0xFFFC00},   // s 63: blue 255, green 252
      {0, 10, 5, 4, false, 0x04FF00},   // s 127: blue 4, green 255
      {0, 10, 5, 6, false, 0x00FFFC},   // s 191: green 255, red 252
      {0, 10, 5, 4, true, 0x959595},    // 64 + 170 * 2 / 4 = 149
      {0, 10, 5, -3, false, 0xFF0000},  // below lo: lowest step
      {0, 10, 5, 99, false, 0x0000FF},  // above hi: highest step
      {0, 10, 5, 0.9, false, 0xFF0000}, // 0.45 + 0.5 → step 0
  };
  // The message includes the grey flag because the values 0, 4 and 10 occur in both ramps.
  for (const Case& c : cases)
    EXPECT_EQ(ValueToRampColour(c.lo, c.hi, c.steps, c.value, c.grey), c.colour) << c.value << " " << c.grey;
  // Outside the stated limits the lowest step stands in.
  EXPECT_EQ(ValueToRampColour(5, 5, 5, 5, false), 0xFF0000u);
  // With one step, the divisor steps - 1 in the formula above would be zero.
  EXPECT_EQ(ValueToRampColour(0, 10, 1, 5, false), 0xFF0000u);
}
