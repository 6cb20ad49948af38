/*
 * Checks the UTF-8 encoder at each sequence length and with invalid input, and the Windows-1252
 * lookup inside and outside its table.
 */
#include "text_utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextUtf8, CodePointsOfEveryLengthAndTheReplacementForInvalidOnes)
{
  const struct {
    char32_t cp;
    const char* utf8;
  } cases[] = {{U'A', "A"},          {0xE4, "\xC3\xA4"},          {0x20AC, "\xE2\x82\xAC"},
               {0x1D70E, "\xF0\x9D\x9C\x8E"}, {0xD800, "\xEF\xBF\xBD"}, {0x110000, "\xEF\xBF\xBD"}};
  // The string starts empty in each round because the encoder appends.
  for (const auto& c : cases) {
    std::string out;
    AppendUtf8CodePoint(out, c.cp);
    // The code point is printed as a number, so a failure names its case.
    EXPECT_EQ(out, c.utf8) << static_cast<unsigned long>(c.cp);
  }
}

TEST(TextUtf8, Cp1252BytesAndTheirCodePoints)
{
  EXPECT_EQ(Cp1252CodePoint(0x41), U'A');
  EXPECT_EQ(Cp1252CodePoint(0x80), U'\u20AC');  // the euro sign
  EXPECT_EQ(Cp1252CodePoint(0x9F), U'\u0178');
  EXPECT_EQ(Cp1252CodePoint(0x81), 0x81u);       // unassigned: itself
  EXPECT_EQ(Cp1252CodePoint(0xE4), U'\u00E4');
}

}  // namespace
