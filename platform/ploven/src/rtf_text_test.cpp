#include "rtf_text.h"

#include <gtest/gtest.h>

namespace {

TEST(RtfText, NonAsciiBecomesEscapesWhileControlWordsAndGroupsStay)
{
  const struct {
    const char* text;
    const char* rtf;
  } cases[] = {
    {"Schnittgrößen für Sparren", "Schnittgr\\'f6\\'dfen f\\'fcr Sparren"},
    {"\\qc \\f2 £", "\\qc \\f2 \\'a3"},                 // £ in the Symbol font prints ≤
    {"\\ql zul{\\f2 s}\\sub l", "\\ql zul{\\f2 s}\\sub l"},
    {"\\qc \\cf6 >", "\\qc \\cf6 >"},
    {"\\ql {\\f2a} = 30.0°", "\\ql {\\f2a} = 30.0\\'b0"},
    {"MN/m² und cm³", "MN/m\\'b2 und cm\\'b3"},
    {"σ ≤ 1,0 €", "\\u963? \\u8804? 1,0 \\'80"},      // outside Windows-1252: \u escapes
    {"\xF0\x9D\x9B\xBC", "\\u-10187?\\u-8452?"},        // a surrogate pair
    {"Ma\xE4 ungültig", "Ma\\'e4 ung\\'fcltig"},        // a Windows-1252 byte among UTF-8
    {"a\\\\b \\{x\\}", "a\\\\b \\{x\\}"},               // escaped symbols stay escaped
    {"Zeile 1\nZeile 2\tTab", "Zeile 1\\line Zeile 2\\tab Tab"},
  };
  for (const auto& c : cases) EXPECT_EQ(RtfText(c.text), c.rtf) << c.text;
}

TEST(RtfText, UnbalancedBracesAndTrailingBackslashCannotBreakTheDocument)
{
  EXPECT_EQ(RtfText("a}b{c"), "a\\}b{c}");
  EXPECT_EQ(RtfText("{\\b fett"), "{\\b fett}");
  EXPECT_EQ(RtfText("Pfad C:\\"), "Pfad C:\\\\");
  EXPECT_EQ(RtfText("\\ä"), "\\\\\\'e4");
}

TEST(RtfText, RawTextKeepsLineEndsAndFootnoteGroups)
{
  const char* footnote = "{\\ftnbj\\cs16\\super\\chftn{\\footnote{\\cs16\\super\\chftn}\\fs20 Fußnote}}";
  EXPECT_EQ(RtfText(footnote, false),
            "{\\ftnbj\\cs16\\super\\chftn{\\footnote\\pard\\plain\\s7\\ql\\f0\\fs20{\\cs16\\super\\chftn}\\fs20 Fu\\'dfnote}}");
  EXPECT_EQ(RtfText("{\\page}\r\n", false), "{\\page}\r\n");
}

TEST(RtfText, PlainTextAndStrippedControls)
{
  std::string out;
  AppendRtfPlain(out, "a\\b{c}ä");
  EXPECT_EQ(out, "a\\\\b\\{c\\}\\'e4");
  EXPECT_EQ(StripRtfControls("Velk-{\\i P}elagon"), "Velk-Pelagon");
  EXPECT_EQ(StripRtfControls("Aufh\\'e4ngung \\u963?x"), "Aufhängung σx");
}

// The Symbol font's signs alone, blanks aside, and nothing printed in another font.
TEST(RtfText, TextOnlyInTheSymbolFont)
{
  const struct {
    const char* rtf;
    bool only;
  } cases[] = {
    {"\\qc \\f2 \\'a3", true},            // "less or equal" alone in its cell
    {"\\qc {\\f2 \\'a3} ", true},
    {"\\ql \\cf6 \\f2 s", true},
    {"\\qc {\\f2 \\'a3} 1.00", false},    // the limit beside it in the text font
    {"\\ql rel. {\\f2 s} = 0.3 {\\f2 \\'a3} 1.00", false},
    {"\\f2 \\'a3\\f0 x", false},
    {"\\f2 \\'a3\\plain x", false},
    {"\\qc \\cf6 >", false},
    {"\\f1 \\'a3", false},
    {"\\qc \\f2 ", false},                // nothing printed
    {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(OnlySymbolFontText(c.rtf), c.only) << c.rtf;
}

TEST(RtfText, LiteralTextsBecomeNoControlWordOrGroup)
{
  const struct {
    const char* text;
    const char* rtf;
  } cases[] = {
    {"}{\\rtf1 injected}{\\par\\page", "\\}\\{\\\\rtf1 injected\\}\\{\\\\par\\\\page"},
    {"Lager \\bin 999999 A", "Lager \\\\bin 999999 A"},
    {"\x01\x02N/mm\x7f", "N/mm"},         // control characters are dropped
    {"Zeile 1\nZeile 2\tTab", "Zeile 1 Zeile 2 Tab"},
    {"Fußlager", "Fußlager"},                // UTF-8 is encoded where the text is written
  };
  for (const auto& c : cases) {
    std::string out;
    AppendRtfLiteral(out, c.text);
    EXPECT_EQ(out, c.rtf) << c.text;
    // written through the caller's path, the literal stays literal
    EXPECT_EQ(StripRtfControls(RtfText(out)), StripRtfControls(RtfText(c.rtf))) << c.text;
  }
}

TEST(RtfText, FragmentsThatCouldSwallowTheReportAreRefused)
{
  const struct {
    const char* rtf;
    bool safe;
  } cases[] = {
    {"{\\b Hinweis:} Sparren {\\i gekürzt}\\par", true},
    {"\\cf6 rot\\cf0  \\{Klammer\\}", true},
    {"{\\b offen", false},
    {"zu}", false},
    {"}{", false},
    {"\\bin 999999 A", false},
    {"{\\rtf1 injected}", false},
    {"{\\*\\generator x}", false},
    {"{\\header Kopf}", false},
    {"{\\field{\\fldinst PAGE}}", false},
    {"{\\pict\\pngblip 00}", false},
    {"\\binx ist ein anderes Wort", true},
    {"Gr\\'f6\\'dfe", true},            // hex escapes of two hex digits
    {"Gr\\'f", false},                    // cut short at the end
    {"Gr\\' Ende", false},                // no digits
    {"Gr\\'zz", false},                   // no hex digits
    {"Gr\\'f{\\b x}", false},
    {"am Ende \\", false},                // a lone backslash at the end
  };
  for (const auto& c : cases) EXPECT_EQ(IsSafeRtfFragment(c.rtf), c.safe) << c.rtf;
}

TEST(RtfText, NumberTemplatesGiveTheValueWithTheirDecimals)
{
  const struct {
    const char* templ;
    double value;
    const char* text;
  } cases[] = {
    {"@2", 3.14159, "3.14"},
    {"@0", 210000.0, "210000"},
    {"@1", 0.06, "0.1"},
    {"@3", -12.34567, "-12.346"},
    {"@2", -0.001, "0.00"},                  // no negative zero in a report
    {"\\cf6 @2", 1.005e3, "\\cf6 1005.00"},
    {"\\cf6@1", 2.5, "\\cf6 2.5"},           // a blank keeps the value out of the control word
    {"\\cf6 @2 kN", 12.0, "\\cf6 12.00 kN"},
    {"ohne Platzhalter", 1.0, "ohne Platzhalter"},
    {"@", 1.0, "@"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatNumberTemplate(c.templ, c.value), c.text) << c.templ;
}

}  // namespace
