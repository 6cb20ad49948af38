/*
 * Pins the fixed tables and lookup rules to literal expected numbers, so that a changed cell, row
 * order or rule order shows up as a failure. Inputs lie inside the ranges, on their edges and
 * outside them, because the lookups answer unknown input with a default name, an empty text or 0
 * instead of failing. One test goes through the soil menu, with a chooser function standing in for
 * the user. Results that come from arithmetic are compared with a tolerance, and values read
 * straight from a table are compared exactly.
 */
#include "StandardTables.h"
#include "CMenuCreator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <windows.h>

TEST(StandardNames, ByNumberWithBothFlags)
{
  // The table holds the numbers 0 to 32, so -1 and 33 are the nearest numbers outside it. Numbers
  // 14 and 16 guard the row order, as the SIA names do not ascend there (265, 266, 264). In rows
  // 30 to 32 the two names differ, so only they show that the flag picks the right column.
  struct Case { int n; const char* eurocode; const char* national; } cases[] = {
      {0, "EC2", "EC2"},
      {1, "DIN 1045-1", "DIN 1045-1"},
      {3, "EC5", "EC5"},
      {8, "EC 3", "EC 3"},
      {10, "DIN 1053 100", "DIN 1053 100"},
      {14, "SIA 265:2003", "SIA 265:2003"},
      {16, "SIA 264:2003", "SIA 264:2003"},
      {28, "EC7", "EC7"},
      {29, "DIN 1045-1", "DIN 1045-1"},
      {30, "EC2", "EC2 NA (DE)"},
      {31, "EC 3", "EC3 NA (DE)"},
      {32, "EC5", "EC5 NA (DE)"},
      {-1, "DIN 1045-1", "DIN 1045-1"},   // unknown numbers
      {33, "DIN 1045-1", "DIN 1045-1"},
      {1000000, "DIN 1045-1", "DIN 1045-1"},
  };
  for (const Case& t : cases)
  {
    EXPECT_STREQ(GetStandardName(t.n, TRUE), t.eurocode) << t.n;
    EXPECT_STREQ(GetStandardName(t.n, FALSE), t.national) << t.n;
    EXPECT_EQ(GetStandardNameText(t.n, FALSE), CString(t.national)) << t.n;
  }
}

TEST(TimberDensity, KindsByStandard)
{
  // Eurocode numbers without a matching kind rule: 0.65 sqrt(450 / rho) sqrt(20 / (10 size)).
  const double nh280 = 0.65 * std::sqrt(450.0 / 280.0) * std::sqrt(20.0 / 20.01);  // = 0.82382...
  // FSH has a rule from 450 upwards only, so 400 leaves the factor at 0 and reaches the formula,
  // giving about 0.689. The size 2.001 passed below enters as 10 * 2.001 = 20.01.
  const double fsh400 = 0.65 * std::sqrt(450.0 / 400.0) * std::sqrt(20.0 / 20.01);
  // BS at 450 under number 3 meets both BS rules, and the later one wins with 0.55; at 300 only
  // the first applies. Number 5 takes the plain branch, where FSH has no rule and gives 0.
  struct Case { const char* kind; double rho; int standard; double factor; } cases[] = {
      {"BS", 450, 3, 0.55},
      {"BS", 300, 3, 0.7},
      {"BS", 450, 5, 0.7},
      {"NH", 350, 32, 0.8},
      {"NH", 280, 3, nh280},
      {"LH", 500, 32, 0.55},
      {"LH", 300, 3, 0.7},
      {"FSH", 400, 32, fsh400},
      {"FSH", 500, 32, 0.7},
      {"FSH", 500, 5, 0.0},
      {"NH", 280, 5, 0.8},
      {"LH", 450, 5, 0.5},   // above 450 only
      {"LH", 451, 5, 0.7},
      {"nh", 350, 5, 0.0},   // kinds are compared case-sensitively
      {"", 350, 5, 0.0},
  };
  for (const Case& t : cases)
    EXPECT_NEAR(TimberDensityFactor(t.kind, t.rho, t.standard, 2.001), t.factor, 1e-15)
        << t.kind << " " << t.rho << " " << t.standard;
  EXPECT_NEAR(nh280, 0.82382, 1e-5);  // 0.65 * 1.26773 * 0.99975
  // A null kind matches no rule, because the comparison tests the pointer before it calls strcmp.
  EXPECT_EQ(TimberDensityFactor(nullptr, 350, 5, 2.001), 0.0);
}

// An int in the fourth place selects the overload with the country, which drops it and forwards
// the rest. Both calls run the same arithmetic, so exact equality holds.
TEST(TimberDensity, CountryOverloadAndNoDensity)
{
  // The roof's five-argument call gives the same factor for every country code.
  for (int country : {0, 1, 2})
    EXPECT_EQ(TimberDensityFactor("NH", 280, 3, country, 2.001), TimberDensityFactor("NH", 280, 3, 2.001));
  // Without a density there is no factor (the Eurocode fallback would divide by it).
  for (double rho : {0.0, -350.0})
  {
    // The density is checked before the standard is looked at; otherwise -350 would put a negative
    // number under the square root.
    EXPECT_EQ(TimberDensityFactor("NH", rho, 3, 2.001), 0.0);
    EXPECT_EQ(TimberDensityFactor("FSH", rho, 32, 0, 2.001), 0.0);
    // Number 5 has a constant 0.8 for NH that does not use the density, so this 0 can only come
    // from the check at the start.
    EXPECT_EQ(TimberDensityFactor("NH", rho, 5, 2.001), 0.0);
  }
}

// Ids count from 1 while the rows count from 0, so id 7 reads row 6. The ids 0 and 18 are the
// nearest ones outside the list.
TEST(SoilBedding, EntriesAndValues)
{
  EXPECT_EQ(SoilBeddingValue(7), 5.5);  // "Schluff"
  EXPECT_EQ(SoilBeddingEntryText(7), CString("Schluff \t(3.0-8.0 MN/m²)"));
  EXPECT_EQ(SoilBeddingValue(1), 0.7);
  EXPECT_EQ(SoilBeddingValue(17), 225.0);
  EXPECT_EQ(SoilBeddingEntryText(8), CString("Lehm, weich Lößlehm \t(4.0-8.0 MN/m²)"));
  EXPECT_EQ(SoilBeddingValue(0), 0.0);  // no choice
  EXPECT_EQ(SoilBeddingValue(18), 0.0);
  EXPECT_EQ(SoilBeddingEntryText(0), CString());
}

TEST(SoilBedding, TheMenuGivesTheValueOfTheSoilChosen)
{
  std::vector<std::string> shown;
  std::string choice = "Schluff \t(3.0-8.0 MN/m²)";
  // The lambda holds references to both locals, so a later change of choice takes effect at the
  // next menu call without setting the chooser again.
  const PopupMenuChooser old = SetPopupMenuChooser([&](HMENU menu, HWND) {
    shown = ListMenuItems(menu);
    return choice.empty() ? 0u : FindMenuCommand(menu, choice.c_str());
  });
  EXPECT_EQ(SoilBeddingMenu(nullptr), 5.5);
  ASSERT_EQ(shown.size(), 17u);
  EXPECT_EQ(shown[0], "Torf \t(0.4-1.0 MN/m²)");
  choice.clear();  // closed without a choice
  EXPECT_EQ(SoilBeddingMenu(nullptr), 0.0);
  // Puts the former chooser back while shown and choice still exist; the lambda must not be called
  // after they are gone.
  SetPopupMenuChooser(old);
}

// The standard number is tested first, then the third selector (0 means natural stone), then the
// series. Outside standard 9 the stone branch never reads the series, so the 1 passed there has no
// influence.
TEST(Masonry, TableSelection)
{
  // standard 9, series 1: the row of strength value 2 reads 0, 0.3, 0.5, 0.5, 0, 0, 0.6, 0.5, 0.5
  EXPECT_EQ(MasonryStrengthValue(9, 1, 2, 0, 0, 0, 0), 0.3);   // column 1
  // First selector 0 takes the second selector plus 1 as the column: 2 gives column 3.
  EXPECT_EQ(MasonryStrengthValue(9, 1, 2, 0, 2, 0, 0), 0.5);   // column 3
  EXPECT_EQ(MasonryStrengthValue(9, 1, 2, 1, 0, 0, 0), 0.6);   // column 6
  // First selector 2 takes the second selector plus 7: 1 gives column 8.
  EXPECT_EQ(MasonryStrengthValue(9, 1, 2, 2, 1, 0, 0), 0.5);   // column 8
  EXPECT_EQ(MasonryStrengthValue(9, 1, 2, 3, 0, 0, 0), 0.0);   // column 0
  EXPECT_EQ(MasonryStrengthValue(9, 1, 3, 0, 0, 0, 0), 0.3);   // an unlisted strength: row 0
  // standard 9, series 0: 0.35 v, 0.32 v, 0.3 v by range, else 0
  EXPECT_DOUBLE_EQ(MasonryStrengthValue(9, 0, 4, 0, 0, 0, 0), 1.4);
  EXPECT_DOUBLE_EQ(MasonryStrengthValue(9, 0, 12, 0, 0, 0, 0), 3.84);
  EXPECT_DOUBLE_EQ(MasonryStrengthValue(9, 0, 20, 0, 0, 0, 0), 6.0);
  // 10 lies in the gap between the ranges 1 to 9 and 11 to 13.
  EXPECT_EQ(MasonryStrengthValue(9, 0, 10, 0, 0, 0, 0), 0.0);
  EXPECT_EQ(MasonryStrengthValue(9, 2, 4, 0, 0, 0, 0), 0.0);
  // other standards, natural stone: first row 0.6, 1.5, 2.4, 3.6, last 9, 13.5, 16.5, 21, / 2.67
  EXPECT_DOUBLE_EQ(MasonryStrengthValue(10, 1, 10, 0, 0, 0, 0), 0.6 / 2.67);
  EXPECT_DOUBLE_EQ(MasonryStrengthValue(10, 1, 10, 0, 3, 0, 1), 3.6 / 2.67);  // selector 1, v < 20: row 0
  // Fourth selector 3 with a strength of 100 or more leads to the last row, index 11, and the
  // second selector 2 to its third cell.
  EXPECT_DOUBLE_EQ(MasonryStrengthValue(10, 1, 150, 0, 2, 0, 3), 16.5 / 2.67);
  EXPECT_DOUBLE_EQ(MasonryStrengthValue(10, 1, 150, 0, 4, 0, 3), 9.0 / 2.67);  // column 0
  // other standards, units, series 1: the row of strength value 2 reads 0, 0.9, 1.5, ... / 2.67
  EXPECT_DOUBLE_EQ(MasonryStrengthValue(10, 1, 2, 0, 0, 1, 0), 0.9 / 2.67);
  EXPECT_DOUBLE_EQ(MasonryStrengthValue(10, 1, 2, 2, 0, 1, 0), 1.5 / 2.67);
  // thin-bed steps by the fourth selector
  EXPECT_DOUBLE_EQ(MasonryStrengthValue(10, 1, 7, 1, 0, 1, 1), 4.4 / 2.67);
  // A strength between two steps takes the next higher one: 7 is above 6 and not above 8. The flag
  // chooses between 4.4 and 6.2 for the same strength.
  EXPECT_DOUBLE_EQ(MasonryStrengthValue(10, 1, 7, 1, 0, 1, 0), 6.2 / 2.67);
  // Above its last limit each step row stays constant: beyond 16 with the flag set, beyond 20 with
  // it clear.
  EXPECT_DOUBLE_EQ(MasonryStrengthValue(10, 1, 30, 1, 0, 1, 1), 7.5 / 2.67);
  EXPECT_DOUBLE_EQ(MasonryStrengthValue(10, 1, 30, 1, 0, 1, 0), 11.6 / 2.67);
  EXPECT_DOUBLE_EQ(MasonryStrengthValue(10, 1, 2, 1, 0, 1, 0), 1.8 / 2.67);
  // series 0 of the other family: the strength value / 2.67; other series 0
  EXPECT_DOUBLE_EQ(MasonryStrengthValue(10, 0, 8, 0, 0, 1, 0), 8 / 2.67);
  EXPECT_EQ(MasonryStrengthValue(10, 5, 8, 0, 0, 1, 0), 0.0);
}

TEST(AngleHoles, ByKeyIncludingUnknownKeys)
{
  // The digits are joined and everything else is skipped, so "L 30x20x3" becomes 30203, and
  // neither blanks nor the case of the x matter. For the long name, reading stops at the
  // thirteenth digit, since the twelve nines before it already exceed 100000000000; this keeps the
  // key from overflowing.
  struct Case { const char* name; double d1, d2, w1, w2, w3; } cases[] = {
      {"L 20x3", 4.3, 4.3, 12, 0, 12},
      {"L 30x5", 11, 11, 17, 0, 17},
      {"L 200x20", 28, 28, 65, 150, 65},
      {"L 30x20x3", 8.4, 4.3, 17, 0, 12},
      {"L20X3", 4.3, 4.3, 12, 0, 12},
      {"Winkel", 0, 0, 0, 0, 0},                     // no digits: key 0
      {"L 21x3", 0, 0, 0, 0, 0},                     // not in the table
      {"L 99999999999999999999x1", 0, 0, 0, 0, 0},   // longer than any key
      {"", 0, 0, 0, 0, 0},
  };
  for (const Case& t : cases)
  {
    // Starting at -1 shows that the zeros of an unknown profile are really written by the call.
    double d1 = -1, d2 = -1, w1 = -1, w2 = -1, w3 = -1;
    AngleHoleGauges(t.name, d1, d2, w1, w2, w3);
    EXPECT_EQ(d1, t.d1) << t.name;
    EXPECT_EQ(d2, t.d2) << t.name;
    EXPECT_EQ(w1, t.w1) << t.name;
    EXPECT_EQ(w2, t.w2) << t.name;
    EXPECT_EQ(w3, t.w3) << t.name;
  }
}
