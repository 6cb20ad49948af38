/*
 * Runs the formula text helpers on small literal inputs and compares the results with values
 * worked out by hand. Most tests walk a local table of cases and add the input to the failure
 * message, so a broken row can be told from its neighbours. The fixed cases cover Symbol font
 * switches, the colour table and RTF escaping.
 */
#include "formula_text.h"

#include "CPelagonSubData.h"
#include "german_locale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FormulaText, PlainTextDropsControlsAndLabelsAndDecodesEscapes)
{
  const struct {
    const char* rtf;
    const char* plain;
  } cases[] = {
    {"\\cf2\\b a + b\\b0  = 3.00\\cf1 ", "a + b = 3.00"},
    {"x = 5.00[(x wird \\'fcberschrieben)]", "x = 5.00"},       // a label goes
    {"L\\'e4nge = 2", "L\u00e4nge = 2"},                         // the page's code page
    {"\\'80 = \\u8364? = \\u-3? ", "\u20ac = \u20ac = \uFFFD "},  // one fallback character after \u
    {"a\\cell b\\cell ", "a b "},
    {"/*Summe*/ s = 1", "Summe s = 1"},
    {"c:\\\\temp", "c:\\temp"},                                  // an escaped backslash stays one
  };
  for (const auto& c : cases) {
    CString out;
    RtfToPlainText(out, c.rtf, 0, nullptr);
    EXPECT_EQ(out, c.plain) << c.rtf;
  }
}

TEST(FormulaText, LettersInTheSymbolFontBecomeTheirGreekNames)
{
  // The text enters the Symbol font after "\\f1" (at 3) and leaves it at "\\f0" (at 5), around the "s".
  const CString fragment = "\\f1 s\\f0  = 12";
  // The "s" stands at 4, between the two positions.
  const std::vector<int> switches = {-3, 5};
  CString out;
  RtfToPlainText(out, fragment, 0, &switches);
  EXPECT_EQ(out, "sigma = 12");
  // Outside the switches nothing changes.
  RtfToPlainText(out, fragment, 20, &switches);
  EXPECT_EQ(out, "s = 12");
  EXPECT_STREQ(GetGreekName('s'), "sigma");
  EXPECT_STREQ(GetGreekName('D'), "DELTA");
  EXPECT_STREQ(GetGreekName('1'), "");
}

TEST(FormulaText, NumbersKeepTheDecimalPointInAGermanLocale)
{
  // With a decimal comma in force, locale-bound parsing would stop "12.50" at the point and take
  // "12,5" whole.
  ScopedGermanLocale german;
  if (!german.IsSet())
    GTEST_SKIP() << "no German locale";
  const struct {
    const char* text;
    bool whole, ok;
    double value;
  } cases[] = {
    {"12.50", true, true, 12.5}, {" -0.25 ", true, true, -0.25}, {"12,5", true, false, 0},
    {"3 cm", false, true, 3},    {"3 cm", true, false, 0},       {"#.##", false, false, 0},
    {"", false, false, 0},
  };
  for (const auto& c : cases) {
    double v = 0;
    EXPECT_EQ(ReadNumber(c.text, v, c.whole), c.ok) << c.text;
    // In rows that must fail, the value 0 is only a filler and is not compared.
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
  }
}

TEST(FormulaText, ResultFieldsAskForTheirDecimals)
{
  // "#." asks for 0 decimals because no "#" follows its point, while "#" has no "#." and falls
  // back to 2.
  const struct {
    const char* field;
    int decimals;
  } cases[] = {{"0.000", 3}, {"12,5", 1}, {"#.##", 2}, {"#.####", 4}, {"#", 2}, {"7", 0}, {"#.", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(GetResultDecimals(c.field), c.decimals) << c.field;
}

TEST(FormulaText, TheColourTableIsReadByNumber)
{
  RtfBufferList pages;
  // The leading ";" ends an empty entry, which takes number 0 and reads as 0.
  SetPageText(pages, "{\\rtf1{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\cf2 x}");
  std::vector<unsigned long> colours;
  GetColorTable(pages, colours);
  // 7 + 256·13 + 65536·255 = 16715015, the formula colour.
  EXPECT_EQ(colours, (std::vector<unsigned long>{0, 0, 16715015}));
  EXPECT_EQ(kFormulaColour, 16715015ul);
}

TEST(FormulaText, TextBecomesSafeRtf)
{
  EXPECT_EQ(RtfEscaped("a\\b {c}"), "a\\\\b \\{c\\}");
}

}  // namespace
