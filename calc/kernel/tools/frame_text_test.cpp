/*
 * Compares frame_line's number output with snprintf's as whole strings, first for chosen edge
 * values and then for 200,000 pseudo-random ones. A second test chains text, an integer and
 * numbers into one line and prints it to a memory stream.
 */
#include "frame_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

std::string printed(const char* format, double v)
{
  // The largest double takes 309 digits before the point in %.6f, so 317 characters with sign,
  // point and decimals.
  char text[512];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

std::string line_of(double v, bool exponent)
{
  frame_line line;
  exponent ? line.exponent(v) : line.fixed(v);
  // The line's buffer has no terminating zero, hence the explicit size.
  return std::string(line.data(), line.size());
}

TEST(FrameLine, NumbersReadAsPrintfWritesThem)
{
  // ties in the seventh digit round to the even digit; the extremes of the double range; values
  // just beside a carry into the next digit
  const double cases[] = {0.0, -0.0, 1.0, -1.0, 0.0078125, 0.0234375, 2.5e-7, 0.5e-6, 1.5e-6,
                          123456.0000005, 999999.9999995, 9.9999995, 0.99999949999,
                          std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                          std::numeric_limits<double>::denorm_min(), 1e22, 1e23, -4.35e-13,
                          6.02214076e23, 1.0 / 3.0, -2.0 / 3.0, 1e-5, 1e15 + 0.5};
  for (double v : cases) {
    EXPECT_EQ(line_of(v, false), printed("%.6f", v)) << v;
    EXPECT_EQ(line_of(v, true), printed("%.6e", v)) << v;
  }
  // and numbers of every size
  std::mt19937_64 random(7);
  for (int i = 0; i < 200000; ++i) {
    // e runs from -100 to 19. The shift by 11 leaves 53 bits, which a double holds exactly, so
    // magnitudes stay below 2^72.
    const int e = static_cast<int>(random() % 120) - 100;
    const double v = std::ldexp(static_cast<double>(random() >> 11), e);
    const double s = i % 2 ? v : -v;
    ASSERT_EQ(line_of(s, false), printed("%.6f", s)) << s;
    ASSERT_EQ(line_of(s, true), printed("%.6e", s)) << s;
  }
}

TEST(FrameLine, TextIntegersAndNumbersMakeOneLine)
{
  frame_line line;
  line.text("  reaction  node ").integer(-150000).text("  Fx ").fixed(-12.5);
  line.text("  uz ").exponent(3.0e-5);
  const char* expected = "  reaction  node -150000  Fx -12.500000  uz 3.000000e-05";
  // Must precede print, which appends the line feed and resets the length to 0.
  EXPECT_EQ(std::string(line.data(), line.size()), expected);
  char text[128] = {};
  std::FILE* f = fmemopen(text, sizeof text, "w");
  ASSERT_NE(f, nullptr);
  line.print(f);
  // Closing flushes the stream; before that, text may still be empty.
  std::fclose(f);
  EXPECT_EQ(std::string(text), std::string(expected) + "\n");
  EXPECT_EQ(line.size(), 0u);
}

} // namespace
