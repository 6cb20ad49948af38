/*
 * Checks formula results, failures and helper functions on two paths: through COstrelParser, which
 * normalises the text and collects warnings, and directly on FormulaEvaluator, which throws. Two
 * tables of cases drive the parameterised tests; separate tests cover signs, symbols, nesting,
 * random helpers and angle units. The angle unit is kept for the whole process, so fixtures that
 * switch the registry also call ResetAngleUnit. A fuzz test closes the file, asking only for a
 * value or a message.
 */
#include "FormulaEvaluator.h"

#include "COstrelParser.h"
#include "CRegistry.h"
#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{
// Start value for results: NaN equals nothing, so a success that forgets to write its result fails
// the comparison.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Every test of this program runs on a private, empty registry, so that the user's own angle
// unit never counts.
class PrivateRegistry : public ::testing::Environment
{
public:
  // Runs once before the first test. It only builds the path and does not create the directory.
  void SetUp() override
  {
    m_dir = std::filesystem::temp_directory_path() / ("ostrel_formulas_" + std::to_string(::getpid()));
    ::setenv("OSTREL_REGISTRY", (m_dir / "registry.xml").c_str(), 1);
    // Drops a unit that may have been read before the switch, so that the next call consults the
    // private registry.
    ResetAngleUnit();
  }
  // remove_all treats a missing directory as nothing to do, so this also works when no test wrote
  // to the registry.
  void TearDown() override { std::filesystem::remove_all(m_dir); }

private:
  std::filesystem::path m_dir;
};
::testing::Environment* const g_pPrivateRegistry = ::testing::AddGlobalTestEnvironment(new PrivateRegistry);

// One successful formula with its expected value. An empty code list demands that no message was
// recorded.
struct ValueCase
{
  const char* text;
  double value;
  std::vector<int> codes; // messages recorded, in order
};

// Parameterised test names show the formula, not the case's bytes.
void PrintTo(const ValueCase& c, std::ostream* os)
{
  *os << '"' << c.text << '"';
}

// Values through the variable table, as the system evaluates every formula (normalised text,
// no variables defined).
const ValueCase kValueCases[] = {
    {"2+3*4", 14, {}},
    {"(2+3)*4", 20, {}},
    {"2^3^2", 64, {}}, // (2^3)^2
    {"-2^2", -4, {}},
    {"7-2-1", 4, {}},
    {"8/2/2", 2, {}},
    {"2*-3", -6, {}},
    {"2-(-3)", 5, {}},
    {"(1)-2", -1, {}},
    {".5*4", 2, {}},
    {"2,5*2", 5, {}},
    {"1e-5", 0.00001, {}},
    {"2*1e-5", 0.00002, {}},
    {"1E+2+1", 101, {}},
    {"a=2;b=a*3;b+1", 7, {32, 32}},
    {"1;2;3", 3, {}},
    {"x=4;x+=2;x", 6, {32}},
    {"x=4;x-=1;x", 3, {32}},
    {"x=4;x*=3;x", 12, {32}},
    {"x=4;x/=8;x", 0.5, {32}},
    {"pi=3;pi", 3, {}},
    {"x+1", 1, {32}},
    {"1<2", 1, {}},
    {"3<2<1", 1, {}}, // (3<2)=0, then 0<1
    {"2==2.0", 1, {}},
    {"2!=2", 0, {}},
    {"2<=2", 1, {}},
    {"3>=4", 0, {}},
    {"3>2", 1, {}},
    {"!0", 1, {}},
    {"!5", 0, {}},
    {"1&&0", 0, {}},
    {"0||2", 1, {}},
    {"1.GT.0.AND.2.le.2", 1, {}},
    {".TRUE..OR..FALSE.", 1, {}},
    {"1+2<4&&2", 1, {}}, // sum before comparison before logic
    {"pi", 3.141592653589793, {}},
    {"e", 2.718281828459045, {}},
    // built-in functions (angle unit radians)
    {"abs(-3)", 3, {}},
    {"acos(1)", 0, {}},
    {"asin(0)", 0, {}},
    {"atan(0)", 0, {}},
    {"acot(0)", 1.5707963267948966, {}},
    {"arcosh(1)", 0, {}},
    {"arsinh(0)", 0, {}},
    {"artanh(0)", 0, {}},
    {"arcoth(3)", 0.5 * std::log(2.0), {}}, // 0.5*ln(4/2)
    {"ceil(1.2)", 2, {}},
    {"ceil(-1.2)", -1, {}},
    {"cos(0)", 1, {}},
    {"cosh(0)", 1, {}},
    {"cot(1)", 1.0 / std::tan(1.0), {}},
    {"coth(1)", 1.0 / std::tanh(1.0), {}},
    {"exp(0)", 1, {}},
    {"floor(-1.2)", -2, {}},
    {"log(e)", 1, {}},
    {"log(0)", -std::numeric_limits<double>::infinity(), {}},
    {"log10(1000)", 3, {}},
    {"sin(rad(90))", 1, {}},
    {"sinh(0)", 0, {}},
    {"tan(0)", 0, {}},
    {"tanh(0)", 0, {}},
    {"sqrt(16)", 4, {}},
    {"int(-2.7)", -2, {}},
    {"int(2.7)", 2, {}},
    {"rand(0)", 0, {}},
    {"rand(1)", 0, {}},
    {"percent(0)", 0, {}},
    {"percent(100)", 1, {}},
    {"percent(1)", 0, {}}, // RandomBelow(100) > 99 never holds
    {"rad(180)", 3.141592653589793, {}},
    {"grad(pi)", 180, {}},
    {"min(3;2)", 2, {}},
    {"max(2;3)", 3, {}},
    {"mod(7;3)", 1, {}},
    {"mod(-7;3)", -1, {}},
    {"pow(2;10)", 1024, {}},
    {"roll(0;6)", 0, {}},
    {"roll(2;1)", 2, {}},
    {"roll(1000;1)", 1000, {}},
    {"if(0;1;2)", 2, {}},
    {"if(0.5;1;2)", 1, {}},
    // 1.1.2000: Y=1999, M=14: trunc(730134.75) - trunc(-428.4) + 1 - 621049 = 109514
    {"ndate(1;1;2000)", 109514, {}},
    // 1.3.2000 (Y=2000, M=4): 730500+122+1-621049 = 109574; 28.2.2000 (Y=1999, M=15): 730134+459+28-621049 = 109572
    {"ndate(1;3;2000)-ndate(28;2;2000)", 2, {}},
    {"max(a;1)", 1, {32}},
};

// Adds nothing of its own; it gives the parameterised test a suite name and the parameter type.
class FormulaValue : public ::testing::TestWithParam<ValueCase>
{
};

// Checks value and messages together, because an undefined variable still gives a result: "x+1"
// yields 1 with code 32.
TEST_P(FormulaValue, EvaluatesThroughTheTable)
{
  const ValueCase& c = GetParam();
  // A new table for each case keeps variables and warnings of one formula out of the next.
  COstrelParser table;
  double dResult = kNaN;
  ASSERT_TRUE(table.Evaluate(c.text, dResult)) << c.text;
  // Allows the few last-place units by which results such as sin(rad(90)) may differ; equal
  // infinities also match, which log(0) needs.
  EXPECT_DOUBLE_EQ(c.value, dResult) << c.text;
  std::vector<int> codes;
  for (INT_PTR i = 0; i < table.m_Warnings.GetSize(); ++i)
    codes.push_back(table.m_Warnings[i].m_nKind);
  // Comparing the whole list catches missing, additional and reordered messages.
  EXPECT_EQ(c.codes, codes) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, FormulaValue, ::testing::ValuesIn(kValueCases));

// One refused formula with the kinds of all its warnings in order.
struct FailureCase
{
  const char* text;
  std::vector<int> kinds;
  const char* lastText; // text of the last warning
};

// GoogleTest finds this overload through the namespace of the argument type, so it must stay in
// the same namespace as FailureCase.
void PrintTo(const FailureCase& c, std::ostream* os)
{
  *os << '"' << c.text << '"';
}

// A case with two kinds shows that evaluation goes on after an undefined variable: "y+1/0" records
// 32 for y, takes it as 0 and then stops at the division with 64. In "sin(1;2)" the parser has
// read one argument and wants ')' where the semicolon stands; in "max(1)" it is the other way
// round.
const FailureCase kFailureCases[] = {
    {"", {128}, "Unerwartetes Symbol: <end of expression>"},
    {"2*", {128}, "Unerwartetes Symbol: <end of expression>"},
    {"2 3", {256}, "Unerwartete Zeichen: 3"},
    {"5 m", {256}, "Unerwartete Zeichen: m"},
    {"1.2.3", {4}, "Fehlerhaftes Zahlenformat: '1.2.3'"},
    {"1e", {4}, "Fehlerhaftes Zahlenformat: '1e'"},
    {"1e999", {4}, "Fehlerhaftes Zahlenformat: '1e999'"},
    {"a$b", {8}, "Unerlaubtes Zeichen ('$')"},
    {"2\x01", {8}, "Unerlaubtes Zeichen (ASCII 1)"},
    {"x\xc3\xa4", {8}, "Unerlaubtes Zeichen ('\xc3\xa4')"},
    {"a&b", {8}, "Unerlaubtes Zeichen ('&')"},
    {"foo(1)", {16}, "'foo' nicht implementiert."},
    {"1/0", {64}, "Division durch Null."},
    {"y+1/0", {32, 64}, "Division durch Null."},
    {"x/=0", {32, 64}, "Division durch Null."},
    {"sin(1;2)", {512}, "')' erwartet."},
    {"max(1)", {512}, "';' erwartet."},
    {"if(1;2)", {512}, "';' erwartet."},
    {"(1+2", {512}, "')' erwartet."},
    {"sin()", {128}, "Unerwartetes Symbol: )"},
    {"1)", {256}, "Unerwartete Zeichen: )"},
    // failures of the functions themselves record no message: the table keeps the text
    {"sqrt(-1)", {4}, "Fehler in sqrt"},
    {"log(-1)", {4}, "Fehler in log"},
    {"log10(-1)", {4}, "Fehler in log10"},
    {"acos(2)", {4}, "Fehler in acos"},
    {"asin(-2)", {4}, "Fehler in asin"},
    {"mod(1;0)", {4}, "Divide by zero in mod"},
    // more than 1000 throws are refused before the first one
    {"roll(1001;1)", {4}, "Fehler in roll: mehr als 1000 Würfe"},
    {"roll(2147483647;1)", {4}, "Fehler in roll: mehr als 1000 Würfe"},
};

class FormulaFailure : public ::testing::TestWithParam<FailureCase>
{
};

// Expects a refusal, an unchanged result variable and the exact warnings.
TEST_P(FormulaFailure, FailsWithItsMessages)
{
  const FailureCase& c = GetParam();
  COstrelParser table;
  // An arbitrary start value that no failing evaluation may overwrite.
  double dResult = 42.0;
  EXPECT_FALSE(table.Evaluate(c.text, dResult)) << c.text;
  EXPECT_EQ(42.0, dResult) << "the result stays untouched: " << c.text;
  std::vector<int> kinds;
  for (INT_PTR i = 0; i < table.m_Warnings.GetSize(); ++i)
    kinds.push_back(table.m_Warnings[i].m_nKind);
  EXPECT_EQ(c.kinds, kinds) << c.text;
  // An assertion that ends the test, because the next line would otherwise index position -1 of an
  // empty list.
  ASSERT_GT(table.m_Warnings.GetSize(), 0);
  EXPECT_STREQ(c.lastText, table.m_Warnings[table.m_Warnings.GetSize() - 1].m_strText) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, FormulaFailure, ::testing::ValuesIn(kFailureCases));

// The evaluator itself, without the table's normalisation.
TEST(FormulaEvaluatorRaw, ThrowsEnglishTextsAndKeepsGermanMessages)
{
  // Each case pairs the English exception text with the code that is recorded beside the German
  // message. In "\t\x02" the tab is skipped as a blank, and the byte 2 is below 32, so it is
  // reported as a decimal number.
  struct
  {
    const char* text;
    const char* error;
    int code;
  } cases[] = {
      {"", "Unexpected token: <end of expression>", 128},
      {"2 3", "Unexpected text at end of expression: 3", 256},
      {"1.2.3", "Bad numeric literal: 1.2.3", 4},
      {"a$b", "Unexpected character: $", 8},
      {"\t\x02", "Unexpected character (decimal 2)", 8},
      {"foo(1)", "Function 'foo' not implemented.", 16},
      {"1/0", "Divide by zero", 64},
      {"sin(1;2)", "')' expected.", 512},
  };
  for (const auto& c : cases)
  {
    FormulaEvaluator evaluator(c.text);
    try
    {
      evaluator.Evaluate();
      // Without this line a formula that evaluates without an exception would let the case pass
      // unnoticed.
      ADD_FAILURE() << "no failure for " << c.text;
    }
    catch (const std::runtime_error& e)
    {
      EXPECT_STREQ(c.error, e.what());
      // Exactly one entry is required before index 0 is read; failures that throw without Fail
      // would leave the list empty.
      ASSERT_EQ(1u, evaluator.m_Codes.size()) << c.text;
      EXPECT_EQ(c.code, evaluator.m_Codes[0]);
      EXPECT_EQ(evaluator.m_Messages.size(), evaluator.m_Codes.size());
    }
  }
}

TEST(FormulaEvaluatorRaw, SignStartsANumberOnlyAtTheStartOfAnOperand)
{
  // Without the table's blanks a sign right before a digit is part of the number at the start
  // of an operand, and an operator after a number, a name or a closing parenthesis.
  FormulaEvaluator evaluator("2*-3");
  // After the operator '*' the sign starts the number -3, so this is 2 * -3.
  EXPECT_EQ(-6, evaluator.Evaluate());
  // After the number 3 the sign is an operator, leaving 3 - 2; read as part of a number it would
  // leave -2 as unexpected text.
  EXPECT_EQ(1, evaluator.EvaluateText("3-2"));
  EXPECT_EQ(-1, evaluator.EvaluateText("(1)-2"));
  // Symbols may be set between evaluations; EvaluateText replaces the text and the messages but
  // not the symbols.
  evaluator.m_Symbols["a"] = 5;
  EXPECT_EQ(3, evaluator.EvaluateText("a-2"));
  // The exact comparison holds because doubling a floating-point number changes only its exponent,
  // so twice the nearest value to 1e-5 is the nearest value to 2e-5.
  EXPECT_EQ(0.00002, evaluator.EvaluateText("2*1e-5"));
}

TEST(FormulaEvaluatorRaw, CallerSetSymbolsAndAssignmentsStayInTheEvaluator)
{
  FormulaEvaluator evaluator("b=a*2;b");
  evaluator.m_Symbols["a"] = 1.5;
  EXPECT_EQ(3, evaluator.Evaluate());
  // The message comes from the assignment itself: b is looked up before its right side is
  // evaluated. The second use of b adds none, as it is known by then.
  EXPECT_EQ(std::vector<int>{32}, evaluator.m_Codes); // b was new
  EXPECT_EQ(1.5, evaluator.m_Symbols["a"]);
}

TEST(FormulaEvaluatorRaw, NestingBeyondTheLimitFailsInsteadOfOverflowingTheStack)
{
  // One parenthesis fewer than the limit, because the 1 inside takes a level as well: 99 + 1 = 100
  // is the deepest text that passes.
  std::string strOk(FormulaEvaluator::MaxNesting - 1, '(');
  strOk += "1" + std::string(FormulaEvaluator::MaxNesting - 1, ')');
  EXPECT_EQ(1, FormulaEvaluator(strOk).Evaluate());

  // Each unit recurses by another route, through a group, a sign, a negation or a call, and each
  // must meet the same counter. With 100000 repetitions the exception has to come long before the
  // end of the text.
  for (const char* pszUnit : {"(", "-", "!", "abs("})
  {
    std::string strDeep;
    for (int i = 0; i < 100000; ++i)
      strDeep += pszUnit;
    strDeep += "1";
    FormulaEvaluator evaluator(strDeep);
    EXPECT_THROW(evaluator.Evaluate(), std::runtime_error) << pszUnit;
  }
}

TEST(FormulaEvaluatorRaw, TruncationToInt32IsDefinedForEveryDouble)
{
  EXPECT_EQ(-2, TruncateToInt32(-2.7));
  // The fraction lies above INT_MAX, yet truncation brings it back into range, so this must not
  // count as an overflow.
  EXPECT_EQ(2147483647, TruncateToInt32(2147483647.9));
  // Too large, too small and NaN share INT32_MIN as their result, so even a large positive number
  // turns negative.
  EXPECT_EQ(INT32_MIN, TruncateToInt32(1e20));
  EXPECT_EQ(INT32_MIN, TruncateToInt32(-1e20));
  EXPECT_EQ(INT32_MIN, TruncateToInt32(kNaN));
}

TEST(FormulaRandom, HelpersStayInTheirRanges)
{
  // The seed is the current time, so the draws differ between runs; the checks below therefore
  // test ranges and fixed results, not particular numbers.
  SeedRandom();
  EXPECT_EQ(0, RandomBelow(0));
  EXPECT_EQ(0, RandomBelow(-5));
  EXPECT_EQ(0, RollDice(0, 6));
  // A negative count runs no throw, like zero.
  EXPECT_EQ(0, RollDice(-3, 6));
  // A die with one side shows 1 each time, which makes the sum predictable: 3 throws give 3.
  EXPECT_EQ(3, RollDice(3, 1));
  // Three throws of a die with INT_MAX sides sum past INT_MAX without wrapping round.
  for (int i = 0; i < 100; ++i)
  {
    const long long sum = RollDice(3, 2147483647);
    EXPECT_GE(sum, 3);
    EXPECT_LE(sum, 3LL * 2147483647);
  }
  COstrelParser table;
  double d = 0.0;
  // The same roll through a formula also checks the way back into a double, which holds sums of
  // this size exactly.
  ASSERT_TRUE(table.Evaluate("roll(3;2147483647)", d));
  EXPECT_GE(d, 3.0);
  EXPECT_LE(d, 3.0 * 2147483647.0);
  EXPECT_FALSE(RandomPercent(0));
  EXPECT_TRUE(RandomPercent(100));
  for (int i = 0; i < 1000; ++i)
  {
    int n = RandomBelow(7);
    EXPECT_TRUE(n >= 0 && n < 7);
    // The sum fits an int here, as two dice give 12 at most.
    int d = RollDice(2, 6);
    EXPECT_TRUE(d >= 2 && d <= 12);
    EXPECT_FALSE(RandomPercent(1)); // a draw from 0..99 is never above 99
  }
}

// The angle unit from a private registry file.
class AngleUnit : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Process number and test name in the path keep tests that run at the same time out of each
    // other's registry.
    m_dir = std::filesystem::temp_directory_path() /
            ("ostrel_angle_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(m_dir);
    const char* pszOld = std::getenv("OSTREL_REGISTRY");
    // Copied into a string at once, because the pointer from getenv may become invalid when setenv
    // changes the variable.
    m_strOldRegistry = pszOld ? pszOld : "";
    ::setenv("OSTREL_REGISTRY", (m_dir / "registry.xml").c_str(), 1);
    // The unit kept from an earlier test would otherwise hide the new registry.
    ResetAngleUnit();
  }
  // Puts the former registry path back before dropping the kept unit, so that the next test reads
  // its unit from there and not from the directory removed here.
  void TearDown() override
  {
    ::setenv("OSTREL_REGISTRY", m_strOldRegistry.c_str(), 1);
    ResetAngleUnit();
    std::filesystem::remove_all(m_dir);
  }
  // Stores a unit and makes it count. The assertions leave only this helper, not the calling test,
  // which then goes on and fails at its own checks.
  static void SetUnit(const char* pszUnit)
  {
    CRegistry reg;
    ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
    ASSERT_TRUE(reg.Create("Software\\Ostrel\\Brevanix"));
    ASSERT_TRUE(reg.SetStringValue("angleUnit", pszUnit));
    reg.Close();
    // Comes after the write, so that the next GetAngleUnit call sees the new value instead of the
    // kept one.
    ResetAngleUnit();
  }
  // Uses EXPECT because the ASSERT macros cannot be used in a function that returns a value. When
  // the evaluation fails without touching d, the NaN makes the caller's comparison fail as well.
  static double Eval(const char* pszText)
  {
    COstrelParser table;
    double d = kNaN;
    EXPECT_TRUE(table.Evaluate(pszText, d)) << pszText;
    return d;
  }
  std::filesystem::path m_dir;
  std::string m_strOldRegistry;
};

TEST_F(AngleUnit, MissingKeyMeansRadians)
{
  // The directory is new and holds no unit, so the default 0 applies.
  EXPECT_EQ(0, GetAngleUnit());
  EXPECT_DOUBLE_EQ(1.0, Eval("sin(pi/2)"));
}

TEST_F(AngleUnit, DegreesConvertArgumentsAndResults)
{
  SetUnit("1");
  EXPECT_EQ(1, GetAngleUnit());
  // The argument is converted on the way in: 90 * pi/180 is pi/2, whose sine is 1.
  EXPECT_DOUBLE_EQ(1.0, Eval("sin(90)"));
  // The result is converted on the way out: asin(1) is pi/2, which becomes 90.
  EXPECT_DOUBLE_EQ(90.0, Eval("asin(1)"));
  EXPECT_DOUBLE_EQ(45.0, Eval("atan(1)"));
  EXPECT_DOUBLE_EQ(1.0, Eval("tan(45)"));
  EXPECT_DOUBLE_EQ(45.0, Eval("acot(1)"));   // (pi/2 - pi/4) in degrees
  EXPECT_DOUBLE_EQ(90.0, Eval("grad(rad(90))"));  // rad and grad ignore the unit
}

TEST_F(AngleUnit, GonConvertsToo)
{
  SetUnit("2");
  // 200 gon are half a turn, so the cosine is that of pi.
  EXPECT_DOUBLE_EQ(-1.0, Eval("cos(200)"));
  EXPECT_DOUBLE_EQ(100.0, Eval("acos(0)"));
}

TEST_F(AngleUnit, UnknownValuesMeanRadiansAndTheUnitIsKept)
{
  SetUnit("7");
  // The number is handed back as stored; only the conversions fall back to radians, as the next
  // check shows.
  EXPECT_EQ(7, GetAngleUnit());
  EXPECT_DOUBLE_EQ(1.0, Eval("sin(pi/2)"));
  // A change in the registry counts only after the kept unit is forgotten (the next load).
  {
    CRegistry reg;
    ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
    ASSERT_TRUE(reg.Open("Software\\Ostrel\\Brevanix"));
    ASSERT_TRUE(reg.SetStringValue("angleUnit", "1"));
  }
  // A second read of the registry would give 1 here.
  EXPECT_EQ(7, GetAngleUnit());
}

// Random and truncated formula texts: the table answers with a value or a message, and never
// crashes (also run under the address and undefined-behaviour sanitizers). OSTREL_FUZZ_ITERATIONS
// (default 4000) and OSTREL_FUZZ_SEED (default 12345) make a longer or another run.
TEST(FormulaFuzz, RandomAndTruncatedTextsGiveAValueOrAMessage)
{
  // Mixes valid tokens with malformed numbers, refused characters, unclosed calls and an unknown
  // function, so that random sequences reach both the parser's normal paths and its refusals.
  static const char* const kPieces[] = {
      "1",   "2.5", ".5", "1e-5", "3E+2", "0",  "007", "1.2.3", "a",     "b",    "pi",   "e",    "x_1",
      "+",   "-",   "*",  "/",    "^",    "(",  ")",   ";",     "<",     ">",    "<=",   ">=",   "==",
      "!=",  "&&",  "||", "!",    "=",    "+=", "-=",  "*=",    "/=",    ",",    " ",    "sin(", "max(",
      "if(", "ndate(", "mod(", "sqrt(", "log(", "rand(", "percent(", "roll(2;", "int(", "foo(", ".GT.",
      ".and.", "$",  "\x01", "\xc3\xa4", "\xff", "#", "&", "|", "1e", "9e999"};
  // Seed and iteration count are fixed unless set from outside, so a failing text can be produced
  // again; the seed is printed with a failure.
  const unsigned long seed = FuzzSeed(12345);
  const long iterations = FuzzIterations(4000);
  std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
  // One variable lives in the parent table and one in the table itself, so lookups that cross
  // tables are exercised too.
  COstrelParser parent;
  parent.SetVariable("a", "", "", 2.0);
  COstrelParser table;
  table.SetParent(&parent);
  table.SetVariable("G\\b", "", "", -3.0);

  // The value itself is not judged, as random formulas have no expected result; a refusal must
  // leave at least one warning. A crash or an escaping exception fails the test by itself.
  auto check = [&](const std::string& strText) {
    double d = 0.0;
    bool bOk = table.Evaluate(strText.c_str(), d);
    if (!bOk)
    {
      EXPECT_GT(table.m_Warnings.GetSize(), 0) << "a failure without a message: " << strText << " (seed " << seed << ")";
    }
  };

  for (long n = 0; n < iterations; ++n)
  {
    std::string strText;
    // Between 0 and 23 pieces, so the empty text occurs as well.
    int nPieces = static_cast<int>(rng() % 24);
    for (int i = 0; i < nPieces; ++i)
      strText += kPieces[rng() % (sizeof(kPieces) / sizeof(kPieces[0]))];
    check(strText);
    // every truncation of a good formula too
    if (n % 200 == 0)
    {
      // Uses nested calls, a comparison, a group, a power and a decimal comma, so that cutting it
      // at each position ends the text in many different parser states.
      std::string strGood = "if(a>1;max(sqrt(16);2^3)*(b+.5);ndate(1;3;2000))/2,5";
      // The upper bound is included: k = 0 gives the empty text and k = size the complete formula.
      for (size_t k = 0; k <= strGood.size(); ++k)
        check(strGood.substr(0, k));
    }
  }
  // random bytes
  for (long n = 0; n < iterations / 2; ++n)
  {
    std::string strText;
    int nLen = static_cast<int>(rng() % 40);
    // Yields bytes from 1 to 255. Zero is left out because the text is passed as a C string and
    // would end there.
    for (int i = 0; i < nLen; ++i)
      strText += static_cast<char>(1 + rng() % 255);
    check(strText);
  }
  // deep nesting of every recursive form
  for (const char* pszOpen : {"(", "-", "!", "sin(", "max(1;", "a=", "a+=(", "+(", "!-("})
  {
    // The depths lie around the limit of 100 and far beyond it. Units such as "a+=(" use two
    // levels each, one for the name and one for the group, and so reach the limit at half the
    // count.
    for (int nDepth : {10, 99, 100, 101, 1000, 20000})
    {
      std::string strText;
      for (int i = 0; i < nDepth; ++i)
        strText += pszOpen;
      strText += "1";
      // Tries the unclosed text first and then the same text with one closing parenthesis per
      // unit, which is too many for units without an opening one.
      check(strText);
      check(strText + std::string(static_cast<size_t>(nDepth), ')'));
    }
  }
}
} // namespace
