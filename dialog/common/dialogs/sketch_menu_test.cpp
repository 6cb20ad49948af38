/*
 * Pins the order, entry bits and command numbers of the sketch menu tables, and the effect of
 * single commands on an options record. That record is filled from the same tables, so a command
 * that flips a wrong or an additional key is noticed.
 */
#include "sketch_menu.h"
#include "sketch_menu_test_support.h"

#include <gtest/gtest.h>

#include <string>

TEST(SketchMenuTable, EntriesFollowTheMenuOrder)
{
  // Dimensioning is bit 0 with command 30; the font size (bit 1) has no switch; the twelve
  // others follow as bits 2 to 13 with commands 70 to 180 in steps of 10.
  const auto switches = SketchMenuSwitches();
  // A fatal check, because the fixed indices below need all 13 rows.
  ASSERT_EQ(switches.size(), 13u);
  EXPECT_EQ(switches[0].nEntry, SKETCH_MENU_DIMENSIONS);
  EXPECT_EQ(switches[0].nCommand, 30);
  for (std::size_t i = 1; i < switches.size(); ++i)
  {
    // The shift by i + 1 steps over the font size bit: i = 1 gives bit 2 and command 70, i = 12
    // gives bit 13 and command 180.
    EXPECT_EQ(switches[i].nEntry, 1u << (i + 1)) << i;
    EXPECT_EQ(switches[i].nCommand, 60 + 10 * static_cast<int>(i)) << i;
  }
  EXPECT_STREQ(switches[12].pszText, "Fundament transparent zeichnen");
  const auto graphics = SketchResultGraphics();
  ASSERT_EQ(graphics.size(), 19u);
  for (std::size_t i = 0; i < graphics.size(); ++i)
    EXPECT_EQ(graphics[i].nCommand, 1030 + static_cast<int>(i)) << i;
  EXPECT_STREQ(graphics[17].pszKey, "skizzeresult_norm");
  EXPECT_STREQ(graphics[18].pszKey, "skizzeresult_auflast");
}

TEST(SketchMenuTable, TheLastResultGraphicsToggleToo)
{
  struct Case
  {
    int nCommand;
    bool b3D;
    const char* pszKey;  // null: not a command of that sketch
  } cases[] = {{1047, false, "skizzeresult_norm"}, {1048, false, "skizzeresult_auflast"},
               {1048, true, nullptr},               {1049, false, nullptr},
               {130, true, "zlasten3d"},            {170, false, "querschnittsverst2d"}};
  for (const Case& c : cases)
  {
    // A fresh record with all switches at 1 keeps one case's flip out of the next.
    TableSketchOptions options(1, 1, 1);
    const bool handled = c.b3D ? ToggleSketchOption3D(c.nCommand, &options) : ToggleSketchOption(c.nCommand, &options);
    EXPECT_EQ(handled, c.pszKey != nullptr) << c.nCommand;
    for (const auto& [key, value] : options.switches)
      EXPECT_EQ(value, c.pszKey && key == c.pszKey ? 0 : 1) << c.nCommand << " " << key;
  }
}
