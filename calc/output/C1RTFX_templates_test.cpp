/*
 * Loads template lines into a C1RTFX and compares the resulting slots, kinds, styles and column
 * widths with literal values. Most cases go through LiesformatText with handwritten templates,
 * others through Liesformat with blocks of the string table, and the placeholder functions are
 * also called directly. Where the link between a trailer and WriteZeile matters, the calls
 * recorded from the report generator are compared too. Recording is switched on before the writer
 * is built, and the writer is destroyed before the base fixture is torn down.
 */
#include "C1RTFX.h"

#include "C1RTFX_test_support.h"

using namespace rtfx_test;

namespace
{
// Gives each test a fresh writer on a recorded run, so no slots or rows carry over from another
// test.
class TemplatesTest : public RtfxFixture
{
protected:
  void SetUp() override
  {
    RtfxFixture::SetUp();
    MakeRun();
    UseRecording();
    m_rtf = std::make_unique<C1RTFX>(m_ostrel.get());
  }
  void TearDown() override
  {
    // The writer was built on the run's context, so it goes before the base fixture cleans up.
    m_rtf.reset();
    RtfxFixture::TearDown();
  }
  // Widths of a row in template units, signs included. GetRow gives null beyond the loaded block,
  // so the row must be one that was loaded.
  std::vector<int> Widths(int row) const
  {
    std::vector<int> w;
    for (const auto& c : m_rtf->GetRow(row)->columns)
      w.push_back(c.width);
    return w;
  }
  std::unique_ptr<C1RTFX> m_rtf;
};

// One template body and the slot text expected from it after both translation and conversion,
// which is why "@AAAAAA|x" is expected with blanks around its separator.
struct PlaceholderCase
{
  const char* body;     // a template body
  const char* converted;  // its slot after loading, without the trailer
};
}  // namespace

TEST_F(TemplatesTest, PlaceholdersBecomePrintfConversions)
{
  const PlaceholderCase cases[] = {
      {"@FF.FF m", "%6.2lf m"},
      {"@IIIIIIIIII", "%11d"},
      {"@FFF.F", "%6.1lf"},
      {"@FFFFFF.FF", "%10.2lf"},
      {"@AAAAAA|x", "%s | x"},
      {"l@ =", "l%s ="},
      {"@II Stück", "%3d Stück"},
      {"@FFF mm", "%4.4lf mm"},             // no point in the line: decimals = run length
      {"@FF m. @F.F", "%3.3lf m. %4.1lf"},  // the run ends at the blank before the point
      {"@IF", "%2dF"},
  };
  for (const PlaceholderCase& c : cases) {
    // The trailer is needed here: without "#V" the line would count as a plain label, lose its
    // first character and keep its placeholders.
    m_rtf->LiesformatText(1, {CString(c.body) + "      #Z1  #V 1 000"});
    CString slot = m_rtf->GetSlot(1);
    // Loading keeps the trailer and pads the body with blanks; both are removed to leave the
    // converted text.
    slot = slot.Left(slot.Find("#Z"));
    slot.TrimRight(' ');
    EXPECT_EQ(std::string(slot), c.converted) << c.body;
  }
}

TEST_F(TemplatesTest, PlaceholderFunctions)
{
  // The kind is the type of value the conversion takes, and -1 means that the token holds no
  // placeholder and must stay as it is. "@I@A" shows the order of the tests: the text form wins.
  struct Case
  {
    const char* token;
    int kind;
    const char* result;
  } cases[] = {
      {"@II", 0, "%3d"},       {"@FF.FF", 1, "%6.2lf"}, {"@FFFF", 1, "%5.5lf"},
      {"@AAA", 2, "%s"},       {"@", 2, "%s"},          {"abc", -1, "abc"},
      {"@I@A", 2, "%s"},       {"@I@F.F", 1, "%6.1lf"},
  };
  for (const Case& c : cases) {
    CString token = c.token;
    EXPECT_EQ(C1RTFX::ConvertPlatzhalter(token), c.kind) << c.token;
    EXPECT_EQ(std::string(token), c.result) << c.token;
  }
  // The '@' is at 3 and the last F at 8; the point between them belongs to the run.
  EXPECT_EQ(C1RTFX::FindPlatzhalterEnde("ab @FF.FF m"), 8);
  EXPECT_EQ(C1RTFX::FindPlatzhalterEnde("@FFF"), 4);  // runs to the end: the line's length
  EXPECT_EQ(C1RTFX::FindPlatzhalterEnde("l@ ="), 1);
  EXPECT_EQ(C1RTFX::FindPlatzhalterEnde("@FF m"), 2);
  EXPECT_EQ(std::string(C1RTFX::ReplacePlatzhalter("ab@FFcd", 2, 4, "%2.2lf")), "ab%2.2lfcd");
  // A negative start keeps nothing in front of the replacement; in the next case an end past the
  // text drops nothing but the placeholder.
  EXPECT_EQ(std::string(C1RTFX::ReplacePlatzhalter("@FFcd", -1, 2, "X")), "Xcd");
  EXPECT_EQ(std::string(C1RTFX::ReplacePlatzhalter("ab@FF", 2, 9, "X")), "abX");
}

TEST_F(TemplatesTest, TrailersGiveKindStyleAndColumns)
{
  m_rtf->Liesformat(21, 30);
  const C1RTFX::SZeilen* heading = m_rtf->GetRow(1);
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->kind, 1);
  EXPECT_EQ(heading->style, 2);
  EXPECT_TRUE(heading->columns.empty());
  EXPECT_EQ(Widths(2), (std::vector<int>{-50, -15, 25, 70}));
  EXPECT_EQ(m_rtf->GetRow(2)->style, 1);
  EXPECT_EQ(m_rtf->GetRow(2)->columns[0].style, 1);
  EXPECT_TRUE(m_rtf->GetRow(2)->columns[0].printed);
  const std::vector<int> twelve{-12, 15, 5, -12, 15, 5, -12, 15, 3, 18, 23, 25};
  EXPECT_EQ(Widths(3), twelve);
  EXPECT_EQ(m_rtf->GetRow(3)->kind, 11);
  EXPECT_EQ(m_rtf->GetRow(3)->style, 0);
  EXPECT_EQ(m_rtf->GetRow(4)->kind, 13);
  EXPECT_EQ(m_rtf->GetRow(4)->style, 0);
  // Row 4 is of kind 13 and names no columns itself, so it must show the twelve of row 3.
  EXPECT_EQ(Widths(4), twelve);
  // ids without entries (27 has no text): empty slots, rows without kind
  EXPECT_TRUE(m_rtf->GetSlot(7).IsEmpty());
  EXPECT_EQ(m_rtf->GetRow(7)->kind, 0);
  EXPECT_TRUE(m_rtf->GetSlot(31).IsEmpty());
  EXPECT_EQ(m_rtf->GetRow(31), nullptr);
  EXPECT_EQ(m_rtf->GetAnf(), 21);
  EXPECT_EQ(std::string(m_rtf->GetSlot(4)).rfind("lku= | %6.2lf m |      | hku= | %6.2lf m |", 0),
            0u);
}

TEST_F(TemplatesTest, RowFormsOfTheTrailer)
{
  // Four trailer forms in one block: widths given, widths left out, a sign apart from its digit,
  // and no "#V" at all. The row number may stand as "1 ", " 2" or "03", as long as "#V" follows
  // five characters after "#Z".
  m_rtf->LiesformatText(1, {"a|b           #Z1  #V11 001 30 40", "x|w         #Z 2 #V11 001",
                            "y           #Z03 #V11 002- 5- 9", "\x01Tragfähigkeit        11"});
  EXPECT_EQ(Widths(2), (std::vector<int>{30, 40}));  // no widths: the earlier row's columns
  EXPECT_EQ(m_rtf->GetRow(2)->style, 1);
  EXPECT_EQ(Widths(3), (std::vector<int>{-5, -9}));
  EXPECT_EQ(m_rtf->GetRow(3)->columns[0].style, 2);
  // rows "#Z 2 " and "#Z03 " are found by WriteZeile
  m_rtf->FormatZeile(2);
  m_rtf->WriteZeile(1);
  m_rtf->FormatZeile(3);
  // The template has one cell but two columns, and WriteZeile refuses a line without a separator
  // on such a row, so a second cell is added to the formatted line.
  m_rtf->m_sZeile.Replace("y", "y|z");
  m_rtf->WriteZeile(1);
  // Widths arrive in centimetres without sign, 30 as 3.0 and -9 as 0.9. The second cell is
  // left-aligned because of its -9, while -5 in the first is too small for that.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"11|2|3.0,4.0", "12|1", "18|x", "18|w",
                                               "11|2|0.5,0.9", "12|2", "18|y", "18|\\ql z"}));
  // a plain label loses its 0x01 and gets no trailer
  const C1RTFX::SZeilen* label = m_rtf->GetRow(4);
  EXPECT_TRUE(label->plain);
  EXPECT_EQ(label->kind, 0);
  EXPECT_EQ(std::string(m_rtf->GetSlot(4)).rfind("Tragfähigkeit        11", 0), 0u);
}

TEST_F(TemplatesTest, PlainLabelOfTheStringTable)
{
  m_rtf->Liesformat(351, 27);
  // Slot 11 of a block starting at 351 is string 361.
  CString slot = m_rtf->GetSlot(11);
  EXPECT_EQ(std::string(slot).rfind("Tragfähigkeit  ", 0), 0u);
  slot.TrimRight(' ');
  EXPECT_EQ(std::string(slot.Right(2)), "11");
  EXPECT_EQ(slot.Find("#Z"), -1);
  EXPECT_TRUE(m_rtf->GetRow(11)->plain);
}

TEST_F(TemplatesTest, ABlockWithoutEntriesLeavesEverySlotEmptyAndWritesNothing)
{
  // Formatting an empty slot yields an empty line even when values are passed, so WriteZeile
  // returns false and the generator is not called.
  m_rtf->Liesformat(1, 10);
  for (int k = 0; k < C1RTFX::kSlots; ++k)
    EXPECT_TRUE(m_rtf->GetSlot(k).IsEmpty()) << k;
  for (int k = 1; k <= 10; ++k) {
    m_rtf->FormatZeile(k, {1, 2.0, "x"});
    EXPECT_FALSE(m_rtf->WriteZeile(1));
  }
  EXPECT_TRUE(Calls().empty());
}

TEST_F(TemplatesTest, LinesAreTranslatedCellByCell)
{
  const CString line = m_rtf->TranslateZeile("a||b#Z1  #V 1 000");
  // The empty cell shows as four blanks plus one from each separator, hence six between the bars,
  // and the trailer follows the 17 blanks untouched.
  EXPECT_EQ(std::string(line), "a |      | b" + std::string(17, ' ') + "#Z1  #V 1 000");
  EXPECT_EQ(std::string(TranslateZeileCtx("A", "L", "c", "  |x|  ")),
            "     | x |     " + std::string(17, ' '));
  char buffer[8];
  EXPECT_EQ(TranslateZeileCtxN("A", "L", "c", "", buffer, sizeof buffer), 0);
  // The full line is "abc" and 17 blanks; a buffer of 8 holds 7 of these 20 characters, and the
  // count returned is the copied one.
  EXPECT_EQ(TranslateZeileCtxN("A", "L", "c", "abc", buffer, sizeof buffer), 7);
  EXPECT_STREQ(buffer, "abc    ");
  EXPECT_EQ(TranslateText("A", "L", "c", "", buffer, sizeof buffer), 0);
}

// "vertikal" has an entry under another library and must therefore stay German, while "Auflager"
// in the same line is translated: the lookup goes by cell and by context.
TEST_F(TemplatesTest, TranslationUsesTheOutputContextOfTheModule)
{
  UseCatalogue(
      "[Ostrel Ausgabe|Statik_o_DACHH1|rtf]\n"
      "Abmessungen\tDimensions\n"
      "Auflager\tSupport\n"
      "[Ostrel Ausgabe|Statik_o_other|rtf]\n"
      "vertikal\tupright\n");
  m_rtf->Liesformat(21, 30);
  EXPECT_EQ(std::string(m_rtf->GetSlot(1)).rfind("Dimensions ", 0), 0u);
  EXPECT_NE(m_rtf->GetSlot(3).Find("Support"), -1);
  EXPECT_NE(m_rtf->GetSlot(3).Find("vertikal"), -1);
  char buffer[32];
  EXPECT_EQ(TranslateText("Ostrel Ausgabe", "Statik_o_DACHH1", "rtf", "Auflager", buffer, 5), 4);
  EXPECT_STREQ(buffer, "Supp");
  // developer mode keeps the German texts
  ::setenv("OSTRELUSER", "developer", 1);
  // Translation happens while a block is loaded, so the change of user shows after loading again,
  // not in slots already filled.
  m_rtf->Liesformat(21, 30);
  ::unsetenv("OSTRELUSER");
  EXPECT_EQ(std::string(m_rtf->GetSlot(1)).rfind("Abmessungen ", 0), 0u);
}
