/*
 * Checks the colour table against ini files written to a temporary folder, and the developer
 * switch against an environment variable. The file tests go through PlotReadFarbenFrom, which
 * keeps nothing between calls, so they don't depend on the table shared by a calculation.
 */
#include "plot_colours.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

TEST(PlotReadFarben, WithoutIniFileWidthsAreZeroAndColoursTheDefaults)
{
  TempFolder tmp;
  int widths[16];
  COLORREF colours[16];
  EXPECT_EQ(PlotReadFarbenFrom((tmp / "ostrel.ini").c_str(), widths, colours), 1);
  COLORREF defaults[16];
  DefaultPlotFarben(defaults);
  for (int i = 0; i < 16; ++i)
  {
    EXPECT_EQ(widths[i], 0) << i;
    EXPECT_EQ(colours[i], defaults[i]) << i;
  }
  EXPECT_EQ(colours[1], RGB(128, 64, 0));
  EXPECT_EQ(colours[8], RGB(233, 233, 233));
  EXPECT_EQ(colours[15], RGB(255, 255, 255));
  // The program folder of the tests holds no ini file either.
  EXPECT_EQ(PlotReadFarben(widths, colours), 1);
  EXPECT_EQ(widths[0], 0);
}

TEST(PlotReadFarben, ColoursAndWidthsFromTheIniFile)
{
  TempFolder tmp;
  // One key for each kind of value: four numbers, black with a width, three numbers and no number
  // at all. Keys left out, such as "Farbe1", end with width 0.
  tmp.Write("ostrel.ini", "[start]\nFarbe3=255 000 000 2\nFarbe2=000 000 000 5\nFarbe16=1 2 3\nFarbe5=abc\n");
  int widths[16];
  COLORREF colours[16];
  PlotReadFarbenFrom((tmp / "ostrel.ini").c_str(), widths, colours);
  EXPECT_EQ(colours[2], RGB(255, 0, 0));
  EXPECT_EQ(widths[2], 2);
  EXPECT_EQ(colours[1], RGB(128, 64, 0)); // black never replaces a default colour
  EXPECT_EQ(widths[1], 5);
  EXPECT_EQ(colours[15], RGB(1, 2, 3)); // three numbers: a colour, the width stays 1
  EXPECT_EQ(widths[15], 1);
  EXPECT_EQ(colours[4], RGB(0, 0, 128)); // unreadable: defaults
  EXPECT_EQ(widths[4], 1);
  EXPECT_EQ(widths[0], 0);
}

TEST(PlotIsDebugUser, FollowsTheDeveloperSwitch)
{
  {
    ScopedEnv env("OSTRELUSER", "developer");
    EXPECT_TRUE(PlotIsDebugUser());
  }
  // The block above has ended the first setting before this one begins.
  ScopedEnv env("OSTRELUSER", nullptr);
  EXPECT_FALSE(PlotIsDebugUser());
}
