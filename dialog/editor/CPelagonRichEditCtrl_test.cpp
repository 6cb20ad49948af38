#include "CPelagonRichEditCtrl.h"

#include "COstrelParser.h"
#include "CRegSettings.h"
#include "editor_test_support.h"

#include <vospa.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace {

using namespace editor_test;

// ---- Recognition

struct ClassifyCase {
  const char* id;
  const char* plain;
  int kind;
  const char* name;
  const char* expression;
  const char* value;  // the text at the value place; null: no value place
  int decimals;
};
void PrintTo(const ClassifyCase& c, std::ostream* os) { *os << c.plain; }

class Classify : public ::testing::TestWithParam<ClassifyCase>
{
};

TEST_P(Classify, KindPartsAndValuePlace)
{
  const ClassifyCase& c = GetParam();
  CFormula f;
  f.text = c.plain;
  f.plainText = c.plain;
  EXPECT_EQ(CPelagonRichEditCtrl::ClassifyFormula(f), c.kind);
  EXPECT_EQ(f.kind, c.kind);
  if (c.kind == CFormula::KindNone)
    return;
  EXPECT_EQ(f.name, c.name);
  EXPECT_EQ(f.expression, c.expression);
  EXPECT_EQ(f.decimals, c.decimals);
  if (c.value) {
    ASSERT_GE(f.valuePos, 0);
    EXPECT_EQ(f.text.Mid(f.valuePos, f.valueLen), c.value);
  } else {
    EXPECT_EQ(f.valuePos, -1);
  }
}

const ClassifyCase kClassifyCases[] = {
  {"definitionWithValue", "x = 12.50", CFormula::KindDefinition, "x", "12.50", "12.50", 2},
  {"definitionOfExpression", "x = a + b", CFormula::KindDefinition, "x", "a + b", nullptr, 2},
  {"resultField", "a + b = 0.000", CFormula::KindResult, "", "a + b", "0.000", 3},
  {"doubleEquals", "a + b == #.##", CFormula::KindResult, "", "a + b", "#.##", 2},
  {"namedResult", "y = a * b = #", CFormula::KindNamedResult, "y", "a * b", "#", 2},
  {"numberAlone", "12,5", CFormula::KindNumber, "", "", nullptr, 2},
  {"threeEquals", "a = b = c = 1", CFormula::KindNone, "", "", nullptr, 2},
  {"summe", "SUMME = 0.00", CFormula::KindResult, "", "SUMME", "0.00", 2},  // SUMME names no variable
  {"leadingDigit", "1x = 5", CFormula::KindResult, "", "1x", "5", 0},        // nor does a leading digit
  {"text", "Text ohne Formel", CFormula::KindNone, "", "", nullptr, 2},
};
INSTANTIATE_TEST_SUITE_P(Formulas, Classify, ::testing::ValuesIn(kClassifyCases),
                         [](const auto& info) { return std::string(info.param.id); });

TEST(Classify, LongTextsAreNoFormulas)
{
  CFormula f;
  f.plainText = ("x = " + std::string(251, '1')).c_str();  // 255 characters
  EXPECT_EQ(CPelagonRichEditCtrl::ClassifyFormula(f), CFormula::KindDefinition);
  f.plainText += "1";
  EXPECT_EQ(CPelagonRichEditCtrl::ClassifyFormula(f), CFormula::KindNone);
}

std::vector<CString> PlainTexts(const std::string& page, CFormulaList* pList = nullptr)
{
  RtfBufferList pages;
  SetPage(pages, page);
  CFormulaList list;
  CPelagonRichEditCtrl::ParseFormulas(pages, list, kFormulaColour);
  std::vector<CString> texts;
  for (const CFormula& f : list)
    texts.push_back(f.plainText);
  if (pList)
    *pList = list;
  return texts;
}

TEST(ParseFormulas, FormulaRunsAreCutAtParagraphsAndKeepTheirPlace)
{
  const std::string page = std::string(kHeader) + "Text \\cf2 a = 1\\par\r\nb = 2 [cm]\\cf1\\par\r\n}\r\n";
  CFormulaList list;
  EXPECT_EQ(PlainTexts(page, &list), (std::vector<CString>{"a = 1", "b = 2 "}));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(page.substr(static_cast<std::size_t>(list[0].start), static_cast<std::size_t>(list[0].end - list[0].start)),
            list[0].text.str());
  EXPECT_EQ(list[0].text, "\\cf2 a = 1");
  EXPECT_EQ(list[1].unit, "cm");
  EXPECT_EQ(list[1].arialFont, 0);
  EXPECT_EQ(list[1].symbolFont, 1);
}

TEST(ParseFormulas, ALetterInTheSymbolFontIsReadAsItsName)
{
  EXPECT_EQ(PlainTexts(FormulaPage({"\\f1 s\\f0  = 12.5"})), (std::vector<CString>{"sigma = 12.5"}));
}

TEST(ParseFormulas, WithoutTheFormulaColourColourOneIsTheFormulaColour)
{
  const std::string page = "{\\rtf1{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"
                           "\\cf1 a = 1\\cf2  rot\\par\r\n}";
  EXPECT_EQ(PlainTexts(page), (std::vector<CString>{"a = 1"}));
}

TEST(ParseFormulas, SumRangesNeedAsManyEndsAsStarts)
{
  const std::string marked = "/*S+*/" + FormulaLine("a = 1") + "/*S-*/";
  CFormulaList list;
  PlainTexts(std::string(kHeader) + marked + FormulaLine("b = 2") + "}", &list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].inSumRange, 1);
  EXPECT_EQ(list[1].inSumRange, 0);
  // Four starts and three ends: no range at all.
  std::string page = kHeader;
  for (int i = 0; i < 3; ++i)
    page += marked;
  page += "/*S+*/" + FormulaLine("c = 3") + "}";
  PlainTexts(page, &list);
  ASSERT_EQ(list.size(), 4u);
  for (const CFormula& f : list)
    EXPECT_EQ(f.inSumRange, 0) << f.plainText;
}

TEST(TakeOverCommands, NameAndQuotedArgumentsJoinedByBars)
{
  const std::string longName = "$C_" + std::string(40, 'N') + "(\"a\")";
  const struct {
    const char* text;
    std::vector<CString> commands;
  } cases[] = {
    {"$C_LT(\"a\",\"b(c)\")", {"LT|a|b(c)"}},
    {"vor $C_X() und $C_Y(\"1\") nach", {"X", "Y|1"}},
    {"$C_LT(\"a\"", {}},                                                         // not closed
    {longName.c_str(), {}},                                                      // no command's name
  };
  for (const auto& c : cases) {
    CStringArray found;
    CPelagonRichEditCtrl::ParseTakeOverCommands(c.text, found);
    ASSERT_EQ(found.GetSize(), static_cast<int>(c.commands.size())) << c.text;
    for (int i = 0; i < found.GetSize(); ++i)
      EXPECT_EQ(found[i], c.commands[static_cast<std::size_t>(i)]) << c.text;
  }
  CPelagonRichEditCtrl control;
  control.ParseTakeOverCommands("$C_Q(\"z\")");
  ASSERT_EQ(control.m_arrTakeOverCommands.GetSize(), 1);
  EXPECT_EQ(control.m_arrTakeOverCommands[0], "Q|z");
  EXPECT_EQ(control.m_crFormula, 16715015ul);
}

// ---- Evaluation

class Evaluate : public EditorTest
{
protected:
  Evaluate() : m_session(VOSPA_StartSession()) {}
  ~Evaluate() override { VOSPA_EndSession(m_session); }

  // The page after one evaluation in the test's table; the records in m_list.
  std::string Evaluated(const std::string& page)
  {
    SetPage(m_pages, page);
    return Again();
  }
  std::string Again()
  {
    m_list.clear();
    m_table.Clear();
    CPelagonRichEditCtrl::EvaluatePageFormulas(m_pages, kFormulaColour, m_list, m_session, nullptr, &m_table);
    return PageText(m_pages);
  }
  // The new text of record i (without its colour word).
  std::string Formula(std::size_t i) const
  {
    std::string t = m_list.at(i).text.str();
    return t.rfind("\\cf2 ", 0) == 0 ? t.substr(5) : t;
  }

  int m_session;
  RtfBufferList m_pages;
  CFormulaList m_list;
  COstrelParser m_table;
};

TEST_F(Evaluate, AResultIsWrittenInItsDecimalsAndStaysOnASecondEvaluation)
{
  const std::string once = Evaluated(FormulaPage({"a = 1", "b = 2", "a + b = #.##"}));
  EXPECT_EQ(Formula(2), "a + b = 3.00");
  EXPECT_NE(once.find(FormulaLine("a + b = 3.00")), std::string::npos);
  EXPECT_EQ(Again(), once);
  EXPECT_EQ(Formula(2), "a + b = 3.00");
}

TEST_F(Evaluate, AnOverwrittenVariableIsMarkedUnlessTheSettingSaysNo)
{
  Evaluated(FormulaPage({"x = 5", "x = 6"}));
  EXPECT_EQ(Formula(0), "x = 5");
  // the mark inside the record, behind its colour word; the message in the page's code page
  EXPECT_EQ(m_list[1].text, "\\cf2\\ulwave x = 6[(x wird \\'fcberschrieben mit 6.00)]\\ulnone ");
  GetRegSettings().SetIntValue("Pelagon", "bVariableOverwritten", 0);
  Evaluated(FormulaPage({"x = 5", "x = 6"}));
  EXPECT_EQ(Formula(1), "x = 6");
  GetRegSettings().SetIntValue("Pelagon", "bVariableOverwritten", 1);
}

TEST_F(Evaluate, SumsAddTheFormulasBeforeOrTheMarkedRange)
{
  Evaluated(FormulaPage({"a = 1", "b = 2", "SUMME(2) = #.##"}));
  EXPECT_EQ(Formula(2), "SUMME(2) = 3.00");  // 1 + 2
  Evaluated(FormulaPage({"a = 1", "SUMME(5) = #.##"}));
  EXPECT_EQ(Formula(1), "SUMME(5) = 1.00");  // only one formula stands before
  // The range holds a and b; c after it does not count: 1 + 2.
  const std::string page = std::string(kHeader) + "/*S+*/" + FormulaLine("a = 1") + FormulaLine("b = 2") +
                           "/*S-*/\\par\r\n" + FormulaLine("c = 10") + FormulaLine("SUMME = #.##") + "}\r\n";
  Evaluated(page);
  EXPECT_EQ(Formula(3), "SUMME = 3.00");
}

TEST_F(Evaluate, CheckFunctionsCompareInTheDecimalsOfTheResult)
{
  const struct {
    const char* a;
    const char* check;
    const char* evaluated;
  } cases[] = {
    // 10.004 is 10.00 in two decimals: the limit holds.
    {"a = 10.004", "@checkmax(a;10) = #.##", "@checkmax(a;10) = 10.00[<10.00]"},
    {"a = 10.006", "@checkmax(a;10) = #.##", "@checkmax(a;10) = 10.01[<10.00 Nicht erf\\'fcllt!]"},
    {"a = 9.996", "@checkmin(a;10) = #.##", "@checkmin(a;10) = 10.00[>10.00]"},
    {"a = 9.994", "@checkmin(a;10) = #.##", "@checkmin(a;10) = 9.99[>10.00 Nicht erf\\'fcllt!]"},
    {"a = 1", "@checkmax() = #.##", "@checkmax() = 0.00"},  // no argument: 0, no label
  };
  for (const auto& c : cases) {
    Evaluated(FormulaPage({c.a, c.check}));
    EXPECT_EQ(Formula(1), c.evaluated) << c.a << " " << c.check;
  }
}

TEST_F(Evaluate, ReinforcementAreasWithTheirLabels)
{
  // A page without a font table, or with Arial alone, gets the fonts of the diameter sign when it
  // is calculated: Arial and Symbol in the first free numbers.
  const char* const kNoFonts = "{\\rtf1\\ansi{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\r\n";
  const char* const kArialOnly =
      "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
      "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\r\n";
  const struct {
    const char* header;
    const char* formula;
    const char* evaluated;
  } cases[] = {
    // 5 bars of 12 mm: 0.6² · 3.1415927 · 5 = 5.65487 cm².
    {kHeader, "@druckeas(5;12) = #.####", "@druckeas(5;12) = 5.6549[gew\\'e4hlt: 5 \\f1 \\'c6\\f0  12]"},
    {kNoFonts, "@druckeas(5;12) = #.####", "@druckeas(5;12) = 5.6549[gew\\'e4hlt: 5 \\f1 \\'c6\\f0  12]"},
    {kArialOnly, "@druckeas(5;12) = #.####", "@druckeas(5;12) = 5.6549[gew\\'e4hlt: 5 \\f1 \\'c6\\f0  12]"},
    // Two-legged 10 mm stirrups every 15 cm: 0.5² · 3.1415927 · 2 · 100 / 15 = 10.472 cm²/m.
    {kNoFonts, "@druckeasb(2;10;15) = #.###", "@druckeasb(2;10;15) = 10.472[2-schnittig, \\f1 \\'c6\\f0  10 alle 15.0 cm]"},
    // A diameter of 14 mm stays 14 (1.4 · 10 is 13.999… in binary).
    {kNoFonts, "@druckeas(1;14) = #.##", "@druckeas(1;14) = 1.54[gew\\'e4hlt: 1 \\f1 \\'c6\\f0  14]"},
    // Too few arguments: 0 and no label.
    {kNoFonts, "@druckeas(5) = #.##", "@druckeas(5) = 0.00"},
  };
  for (const auto& c : cases) {
    const std::string page = Evaluated(FormulaPage({c.formula}, c.header));
    EXPECT_EQ(Formula(0), c.evaluated) << c.formula;
    // the page's table now holds both fonts, under the numbers the label uses
    EXPECT_NE(page.find("{\\f0\\fswiss\\fcharset0 Arial;}"), std::string::npos) << page;
    EXPECT_NE(page.find("{\\f1\\fnil\\fcharset2 Symbol;}"), std::string::npos) << page;
    EXPECT_EQ(page.find("$SYMBOL_D$"), std::string::npos) << page;
    // no raw UTF-8 in a page that declares code page 1252
    EXPECT_TRUE(std::all_of(page.begin(), page.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; }))
        << page;
  }
}

// A faulty formula's mark lies inside its record and is replaced at every calculation: the page
// is the same after the second and third run, and once the formula is fixed no mark is left.
TEST_F(Evaluate, AnErrorMarkIsReplacedNeverAdded)
{
  auto marks = [](const std::string& text) {
    std::size_t n = 0;
    for (std::size_t at = text.find("\\ulwave"); at != std::string::npos; at = text.find("\\ulwave", at + 1))
      ++n;
    return n;
  };
  const std::string first = Evaluated(FormulaPage({"a = 1", "c = b + 1", "a + 1 = #.##"}));
  EXPECT_EQ(marks(first), 1u) << first;
  const std::string second = Again();
  const std::string third = Again();
  EXPECT_EQ(second, first);
  EXPECT_EQ(third, second);
  EXPECT_EQ(Formula(2), "a + 1 = 2.00");

  // the formula fixed on the page: the next run leaves no mark, and no underline runs on
  std::string fixed = third;
  const std::size_t at = fixed.find("c = b + 1");
  ASSERT_NE(at, std::string::npos) << fixed;
  fixed.replace(at, 9, "c = a + 1");
  const std::string clean = Evaluated(fixed);
  EXPECT_EQ(marks(clean), 0u) << clean;
  EXPECT_EQ(clean.find("\\ulnone"), std::string::npos) << clean;
  EXPECT_EQ(clean.find("[("), std::string::npos) << clean;

  // a page of an older version with the mark before the colour word loses that mark too
  const std::string older = Evaluated(std::string(kHeader) + "\\ulwave" + FormulaLine("c = 2 + 1") + "}\r\n");
  EXPECT_EQ(marks(older), 0u) << older;
}

// An earlier version put the mark of a faulty formula before its colour word, where the next
// calculation did not find it, and so added one at every calculation. Such a page's text,
// calculated three times, gives one text: the piled-up marks go at once, the formula's own mark
// stands inside it.
TEST_F(Evaluate, PiledUpMarksOfAnOlderPageGoInOneCalculation)
{
  auto marks = [](const std::string& text) {
    std::size_t n = 0;
    for (std::size_t at = text.find("\\ulwave"); at != std::string::npos; at = text.find("\\ulwave", at + 1))
      ++n;
    return n;
  };
  const std::string older = std::string(kHeader) + "\\ulwave\\ulwave\\ulwave" + FormulaLine("c = b + 1") +
                            FormulaLine("a = 1") + "\\ulwave\\ulwave" + FormulaLine("a + 1 = #.##") + "}\r\n";
  const std::string first = Evaluated(older);
  const std::string second = Again();
  const std::string third = Again();
  EXPECT_EQ(second, first);
  EXPECT_EQ(third, first);
  // one mark, of the faulty formula, inside its record
  EXPECT_EQ(marks(third), 1u) << third;
  EXPECT_NE(third.find("\\cf2\\ulwave c = b + 1"), std::string::npos) << third;
  EXPECT_NE(third.find(FormulaLine("a + 1 = 2.00")), std::string::npos) << third;
}

TEST_F(Evaluate, StirrupsWithoutSpacingAreADivisionByZero)
{
  Evaluated(FormulaPage({"@druckeasb(2;10;0) = #.##"}));
  EXPECT_NE(Formula(0).find(" = 0.00[(Division durch Null)]"), std::string::npos) << Formula(0);
}

TEST_F(Evaluate, MaxAndMinTakeTheirArgumentsAndNothingWithoutParentheses)
{
  Evaluated(FormulaPage({"a = 4", "@max(a;7;-1) + @min(a;2) = #.#"}));
  EXPECT_EQ(Formula(1), "@max(a;7;-1) + @min(a;2) = 9.0");  // 7 + 2
  CFormulaList list(1);
  list[0].expression = "1 + @max";
  CPelagonRichEditCtrl::EvaluateFunction(list, 0, m_session, &m_table);
  EXPECT_EQ(list[0].expression, "1 + ");
}

TEST_F(Evaluate, ScriptFunctionsGiveTheirValueOrTheEnginesError)
{
  VOSPA_AddMacro(m_session, "Function f(x): f = 2 * x: End Function\r\n"
                            "Function ok(x): If x > 1 Then ok = \"erf\u00fcllt {x}\" Else ok = 0\r\nEnd Function\r\n");
  ASSERT_STREQ(VOSPA_GetLastError(m_session, nullptr, nullptr), "");
  Evaluated(FormulaPage({"a = 3", "@f(a) = #", "@ok(a) = #", "@g(1) = #.##"}));
  EXPECT_EQ(Formula(1), "@f(a) = 6.00");
  // A text result is the label, its braces escaped; the value 0.
  EXPECT_EQ(Formula(2), "@ok(a) = 0.00[erf\\'fcllt \\{x\\}]");
  EXPECT_NE(Formula(3).find("[(Funktion oder Variable 'g' nicht definiert)]"), std::string::npos) << Formula(3);
  EXPECT_NE(Formula(3).find("\\ulwave"), std::string::npos);
}

TEST_F(Evaluate, OnlyAFunctionNameReachesTheScriptEngine)
{
  CFormulaList list(1);
  // The arguments reach it as numbers; what stands between "@" and "(" must be a name.
  list[0].expression = "@f + g(1)";
  list[0].kind = CFormula::KindResult;
  CPelagonRichEditCtrl::EvaluateFunction(list, 0, m_session, &m_table);
  EXPECT_EQ(list[0].expression, "0");
  EXPECT_EQ(list[0].warning.m_strText, "Syntaxfehler: ung\u00fcltiger Funktionsname 'f + g'");
}

TEST(ApplyFormulaTexts, RecordsAreSplicedLastFirst)
{
  RtfBufferList pages;
  SetPage(pages, "0123456789");
  CFormulaList list(2);
  list[0].start = 1, list[0].end = 3, list[0].text = "AAAA";
  list[1].start = 5, list[1].end = 6, list[1].text = "";
  ApplyFormulaTexts(pages, list);
  EXPECT_EQ(PageText(pages), "0AAAA346789");
  EXPECT_EQ(pages.GetCount(), 1);
}

}  // namespace
