/*
 * Checks the three table maps and RenumberReferences on small RTF texts given as literals. The
 * table tests put a text into buffer 0 through Page, let Parse fill a fresh map and compare keys,
 * numbers, entry texts or bounds; one of them goes on to parse what Format wrote. The last two
 * tests hand number lists straight to RenumberReferences, once for a buffer and once for plain
 * strings.
 */
#include "RtfTableMap.h"

#include "CPelagonSubData.h"
#include "formula_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Hands back the same list, so that a page can be filled within the call of Parse.
RtfBufferList& Page(RtfBufferList& pages, const std::string& text)
{
  SetPageText(pages, text);
  return pages;
}

TEST(RtfTableMap, ColourEntriesAreNumberedByPlaceWithTheAutomaticColourAsDefault)
{
  RtfBufferList pages;
  CRtfColorTable colours;
  int start = 0, end = 0;
  // Three ";" make three entries; the first holds just a blank and its ";" and so gets the key
  // "default".
  const std::string text = "{\\rtf1{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\cf2 x}";
  colours.Parse(Page(pages, text), "\\colortbl", start, end);
  ASSERT_EQ(colours.GetCount(), 3);
  const char* const keys[] = {"default", "\\red0\\green0\\blue0", "\\red7\\green13\\blue255"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(colours.GetKey(i), keys[i]) << i;
    EXPECT_EQ(colours.GetNumber(i), i);
  }
  EXPECT_EQ(colours.GetFreeNumber(), 3);
  EXPECT_EQ(colours.Lookup("\\red7\\green13\\blue255"), 2);
  EXPECT_EQ(colours.Lookup("\\red1\\green1\\blue1"), -1);
  // The bounds hold the table from its word to its closing brace.
  EXPECT_EQ(start, static_cast<int>(text.find("\\colortbl")));
  // For colours the end lies one behind the closing brace, so the body text begins there.
  EXPECT_EQ(text.substr(static_cast<std::size_t>(end), 5), "\\cf2 ");
}

TEST(RtfTableMap, NextFreeNumbersFillTheFirstGap)
{
  // make is a plain function pointer, to which lambdas without captures convert. Each case gets a
  // new map, as Parse adds to the entries already there.
  struct Case {
    const char* table;
    std::unique_ptr<CRtfTableMap> (*make)();
    const char* word;
    int count, freeNumber;
  } cases[] = {
    {"{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil\\fcharset2 Symbol;}{\\f3\\fmodern Courier New;}}",
     [] { return std::unique_ptr<CRtfTableMap>(new CRtfFontTable); }, "\\fonttbl", 3, 2},
    {"{\\stylesheet{\\ql Normal;}{\\s1\\b heading 1;}}",
     [] { return std::unique_ptr<CRtfTableMap>(new CRtfStyleTable); }, "\\stylesheet", 2, 2},
    {"{\\stylesheet{\\ql Normal;}}", [] { return std::unique_ptr<CRtfTableMap>(new CRtfStyleTable); }, "\\stylesheet",
     1, 1},
  };
  // Fonts 0, 1 and 3 leave 2 free. The first style sheet uses 0 and 1, so 2 is next; the second
  // has just "Normal" with 0, and free style numbers are counted from 1.
  for (const Case& c : cases) {
    RtfBufferList pages;
    std::unique_ptr<CRtfTableMap> table = c.make();
    int start = 0, end = 0;
    table->Parse(Page(pages, std::string("{\\rtf1") + c.table + "}"), c.word, start, end);
    EXPECT_EQ(table->GetCount(), c.count) << c.table;
    EXPECT_EQ(table->GetFreeNumber(), c.freeNumber) << c.table;
  }
}

TEST(RtfTableMap, FontKeysAreTheNamesMadeUnique)
{
  RtfBufferList pages;
  CRtfFontTable fonts;
  int start = 0, end = 0;
  fonts.Parse(Page(pages, "{\\rtf1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fswiss\\fcharset238 Arial;}"
                          "{\\f2\\fnil{\\*\\panose 02020603050405020304}Times New Roman;}}}"),
              "\\fonttbl", start, end);
  ASSERT_EQ(fonts.GetCount(), 3);
  EXPECT_EQ(fonts.GetKey(0), "Arial");
  // The charset is no part of the key, so the second "Arial" clashes with the first and gets the
  // suffix.
  EXPECT_EQ(fonts.GetKey(1), "Arial_");
  EXPECT_EQ(fonts.GetKey(2), "Times New Roman");  // without the nested group
  EXPECT_EQ(fonts.GetNumber(2), 2);
  // A new entry takes its number into its text.
  const int added = fonts.AddEntry(7, "{\\f1\\ftech\\fcharset2 Symbol;}", "Symbol");
  // The "\f1" handed in gives way to 7, while "\ftech" stays, as no digit follows its "\f".
  EXPECT_EQ(fonts.GetText(added), "{\\f7\\ftech\\fcharset2 Symbol;}");
  EXPECT_EQ(fonts.Lookup("Symbol"), added);
}

// A font may stand without braces, ended by its ";" (the form of a table of one font, valid RTF);
// read so, it is kept in braces, with its number and name, wherever it stands among groups.
TEST(RtfTableMap, FontsWithoutBracesAreEntriesInBraces)
{
  struct Case {
    const char* table;
    std::vector<const char*> texts, keys;
    std::vector<int> numbers;
  } cases[] = {
    {"{\\fonttbl\\f0\\froman Times New Roman;}",
     {"{\\f0\\froman Times New Roman;}"}, {"Times New Roman"}, {0}},
    {"{\\fonttbl\\f0\\froman{\\*\\panose 02020603050405020304}Times New Roman;\\f3\\fswiss Arial;}",
     {"{\\f0\\froman{\\*\\panose 02020603050405020304}Times New Roman;}", "{\\f3\\fswiss Arial;}"},
     {"Times New Roman", "Arial"}, {0, 3}},
    // as an earlier version left it: its own font behind the added groups
    {"{\\fonttbl{\\f1\\fswiss\\fcharset0 Arial;}{\\f2\\fnil\\fcharset2 Symbol;}\\f0\\froman Times New Roman;}",
     {"{\\f1\\fswiss\\fcharset0 Arial;}", "{\\f2\\fnil\\fcharset2 Symbol;}", "{\\f0\\froman Times New Roman;}"},
     {"Arial", "Symbol", "Times New Roman"}, {1, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    // A colour table with a ";" of its own follows, so reading past the font table's brace would
    // show in the count or the bounds.
    const std::string text = std::string("{\\rtf1") + c.table + "{\\colortbl ;}\\f0 x}";
    RtfBufferList pages;
    CRtfFontTable fonts;
    int start = 0, end = 0;
    // The end comes back on the table's closing brace, unlike for colours, where it lies behind
    // it.
    fonts.Parse(Page(pages, text), "\\fonttbl", start, end);
    ASSERT_EQ(fonts.GetCount(), static_cast<int>(c.texts.size()));
    // The counter scans the text by itself without a map, so both must agree on what an entry is.
    EXPECT_EQ(CountPageTableEntries(pages, "\\fonttbl"), fonts.GetCount());
    for (int i = 0; i < fonts.GetCount(); ++i) {
      EXPECT_EQ(fonts.GetText(i), c.texts[static_cast<std::size_t>(i)]) << i;
      EXPECT_EQ(fonts.GetKey(i), c.keys[static_cast<std::size_t>(i)]) << i;
      EXPECT_EQ(fonts.GetNumber(i), c.numbers[static_cast<std::size_t>(i)]) << i;
    }
    // the bounds reach the table's closing brace
    EXPECT_EQ(text.substr(static_cast<std::size_t>(end), 2), "}{");
  }
}

TEST(RtfTableMap, AWrittenStyleTableIsReadBack)
{
  RtfBufferList pages;
  CRtfStyleTable styles;
  int start = 0, end = 0;
  styles.Parse(Page(pages, "{\\rtf1{\\stylesheet{\\ql\\f0 Normal;}{\\s2\\b\\f0 heading 2;}}}"), "\\stylesheet", start,
               end);
  // 0 and 2 are taken, so the free number is 1, and the "\s9" of the text becomes "\s1".
  styles.AddEntry(styles.GetFreeNumber(), "{\\s9\\i Formel;}", "Formel");
  CString written;
  styles.Format(written);
  EXPECT_EQ(written.Left(12), "\\stylesheet ");

  CRtfStyleTable again;
  // Format writes no opening brace, so one is put in front here.
  again.Parse("{" + written + "}", "\\stylesheet", start, end);
  ASSERT_EQ(again.GetCount(), 3);
  EXPECT_EQ(again.GetKey(0), "Normal");
  EXPECT_EQ(again.GetNumber(0), 0);
  EXPECT_EQ(again.GetKey(1), "heading 2");
  EXPECT_EQ(again.GetNumber(1), 2);
  EXPECT_EQ(again.GetKey(2), "Formel");
  EXPECT_EQ(again.GetNumber(2), 1);  // the first free number
}

TEST(RtfTableMap, ReferencesAreRenumberedOutsideTheirTableOnly)
{
  const std::string table = "{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil Symbol;}}";
  const std::string text = "{\\rtf1" + table + "\\pard\\fi-360\\f0\\fs20 a \\f1 s\\f0 b \\\\f1 c}";
  RtfBufferList pages;
  Page(pages, text);
  const int start = static_cast<int>(text.find("\\fonttbl"));
  // "}}" closes the last font and then the table; 2 more lands just behind the table.
  const int end = static_cast<int>(text.find("}}") + 2);
  RenumberReferences({0, 1}, {4, 0}, "\\f", pages, start, end);
  // \f0 became \f4 and \f1 became \f0 in one pass; \fs20, \fi-360, the table and an escaped
  // backslash followed by "f1" stay.
  EXPECT_EQ(PageText(pages), "{\\rtf1" + table + "\\pard\\fi-360\\f4\\fs20 a \\f0 s\\f4 b \\\\f1 c}");
}

TEST(RtfTableMap, OnlyThreeDigitsOfAReferenceAreRead)
{
  struct Case {
    const char* text;
    std::vector<int> from, to;
    const char* expected;
  } cases[] = {
    {"\\cf1234 x", {123}, {5}, "\\cf54 x"},      // "123" read, "4" stays behind it
    {"\\cf1234 x", {1234}, {5}, "\\cf1234 x"},   // no entry 123
    {"\\cf2\\cf12 y", {2, 12}, {17, 2}, "\\cf17\\cf2 y"},
    {"\\cf2 y", {2, 2}, {3, 4}, "\\cf4 y"},      // the last matching entry
  };
  // Bounds of -1 exempt nothing. In the third case "\cf12" is read as 12 and becomes 2, which is
  // not taken for the old number 2 and turned into 17.
  for (const Case& c : cases)
    EXPECT_EQ(RenumberReferences(c.from, c.to, "\\cf", c.text, -1, -1), c.expected) << c.text;
}

}  // namespace
