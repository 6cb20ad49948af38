/*
 * Runs both label formatters over tables of inputs, each with the exact text expected.
 */
#include "plot_formats.h"

#include <gtest/gtest.h>

TEST(PlotFormats, NumberAndLoadValueTable)
{
  struct Case
  {
    double x;
    int n, whole;
    const char* text;
  };
  // 2.5 without decimals gives "2", as an exact tie goes to the even digit.
  const Case numbers[] = {
      {2.0004, 2, 1, "2"},      {0.00001, 2, 1, ""},    {3.14159, 3, 0, "3.142"},
      {-3.0004, 2, 1, "-3"},    {-2.7, 2, 1, "-2.70"},  {2.5, 0, 0, "2"},
      {1.9996, 1, 1, "2"},      {2.0004, 2, 0, "2.00"}, {-0.00001, 2, 1, ""},
  };
  for (const Case& c : numbers)
    EXPECT_STREQ(PlotFormatNumber(c.x, c.n, c.whole), c.text) << c.x;
  // 1234.5 loses its fraction while -1234.5 keeps two decimals; 10000 is already past the
  // whole-number range.
  const std::pair<double, const char*> loads[] = {
      {12345.678, "12345.68"}, {1234.5, "1234"}, {523.4, "523"},      {52.34, "52.3"},
      {5.234, "5.23"},         {-1234.5, "-1234.50"}, {-5.0, "-5.00"}, {10000.0, "10000.00"},
  };
  for (const auto& [x, text] : loads)
    EXPECT_STREQ(PlotFormatLoadValue(x), text) << x;
}
