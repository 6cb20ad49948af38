/*
 * Checks the numeric and text helpers of the toolbox against fixed expected results, mostly
 * through small tables of cases run by a loop. A failing row prints its inputs in most loops, so
 * the row can be found without a debugger. The cases concentrate on edges: bounds that belong to a
 * range, half values, counts outside the list, empty texts and radixes just out of range. Two
 * helpers fill string arrays and turn them into vectors for whole-list comparison. Tests that
 * touch process-wide state, such as the numeric locale, have to put it back themselves.
 */
#include "toolbox_numeric.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// CStringArray has no equality operator, so the elements are copied into a vector, which EXPECT_EQ
// can compare as a whole, length and order included.
std::vector<CString> ToVector(const CStringArray& a)
{
  std::vector<CString> v;
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    v.push_back(a[i]);
  return v;
}

// Old elements are removed first, so one array can serve several cases in a row; the returned
// reference is the array passed in.
CStringArray& Fill(CStringArray& a, std::initializer_list<const char*> items)
{
  a.RemoveAll();
  for (const char* s : items)
    a.Add(s);
  return a;
}

}  // namespace

TEST(Bounds, BetweenAndOutside)
{
  // The limits are given in both orders, and values equal to a limit count as inside: 10 lies
  // between 10 and 1.
  struct Case { double a, b, c; bool between; } cases[] = {
      {5, 1, 10, true}, {5, 10, 1, true}, {1, 1, 10, true}, {10, 10, 1, true},
      {0.999, 1, 10, false}, {10.001, 1, 10, false}, {-3, -5, -1, true},
  };
  for (const Case& t : cases)
  {
    EXPECT_EQ(IsBetween(t.a, t.b, t.c), t.between) << t.a << " " << t.b << " " << t.c;
    EXPECT_EQ(IsWithin(t.a, t.b, t.c), t.between);
    // The same flag is used negated, so no value may be both inside and outside, not even one on a
    // limit.
    EXPECT_EQ(IsOutsideBounds(t.a, t.b, t.c), !t.between);
  }
  EXPECT_TRUE(IsWithinInt(3, 5, 1));
  EXPECT_TRUE(IsWithinInt(5, 5, 1));
  EXPECT_FALSE(IsWithinInt(-1, 0, 4));
  EXPECT_TRUE(IsOutsideRange(-1, 0, 4));
  EXPECT_TRUE(IsOutsideRange(5, 4, 0));
  EXPECT_FALSE(IsOutsideRange(4, 4, 0));
}

TEST(Bounds, RelativeTolerance)
{
  // For a negative b the two products change order: b = -10 and c = 0.1 give -9 and -11, so the
  // lower limit is (1 + c) b. The row with 9 shows that the limit itself is accepted.
  struct Case { double a, b, c; bool within; } cases[] = {
      {0, 0, 0.1, true},         // 0 lies in [0, 0]
      {0, 10, 0.1, false},       // 0 lies below 9
      {-10.5, -10, 0.1, true},   // -11 <= -10.5 <= -9
      {-8.9, -10, 0.1, false},
      {10.999, 10, 0.1, true},
      {11.001, 10, 0.1, false},
      {9, 10, 0.1, true},
      {-9.5, 10, 0.1, false},    // the wrong side of 0
  };
  for (const Case& t : cases)
    EXPECT_EQ(IsWithinRelTolerance(t.a, t.b, t.c), t.within) << t.a << " " << t.b << " " << t.c;
}

TEST(Bounds, EqualToDecimals)
{
  EXPECT_TRUE(IsEqualToDecimals(1.004, 1.0049, 2));  // both 100
  EXPECT_FALSE(IsEqualToDecimals(1.004, 1.006, 2));  // 100 against 101
  EXPECT_FALSE(IsEqualToDecimals(2.4, 1.4, 0));  // 2 against 1
  EXPECT_TRUE(IsEqualToDecimals(-0.4, 0.4, 0));      // floor(0.1) = floor(0.9) = 0
  // Beyond 2^31 both sides fall out of the integer range and compare equal, as stored.
  EXPECT_TRUE(IsEqualToDecimals(3e9, 4e9, 0));
  EXPECT_TRUE(IsInfinite(std::numeric_limits<double>::infinity()));
  EXPECT_TRUE(IsInfinite(-std::numeric_limits<double>::infinity()));
  // Not-a-number is a separate case from infinity, and 1e308 is still a finite double.
  EXPECT_FALSE(IsInfinite(std::nan("")));
  EXPECT_FALSE(IsInfinite(1e308));
}

TEST(Rounding, DecimalsAndSteps)
{
  // Halves go towards plus infinity, so -2.5 becomes -2 while 2.5 becomes 3. A negative n works
  // like 0 decimals: 7.7 gives 8, not a multiple of ten.
  struct Case { double x; int n; double expected; } decimals[] = {
      {-2.5, 0, -2}, {2.5, 0, 3}, {1.2345, 2, 1.23}, {1.235, 1, 1.2}, {7.7, -1, 8}, {0.05, 1, 0.1},
  };
  for (const Case& t : decimals)
    EXPECT_DOUBLE_EQ(RoundToDecimals(t.x, t.n), t.expected) << t.x << " " << t.n;

  // A value halfway between two steps goes to the lower one, 7.5 to 5, and -8 goes to -5, towards
  // zero.
  struct Step { double a, step, expected; } steps[] = {
      {7, 5, 5}, {8, 5, 10}, {-8, 5, -5}, {7.5, 5, 5}, {12.6, 2.5, 12.5}, {0, 5, 0},
  };
  for (const Step& t : steps)
    EXPECT_DOUBLE_EQ(RoundToStep(t.a, t.step), t.expected) << t.a << " " << t.step;

  EXPECT_EQ(FormatToInt(2.6), 3);
  EXPECT_EQ(FormatToInt(-2.6), -3);
  // RoundToDecimals gives 3 for the same 2.5, so the two roundings cannot replace each other.
  EXPECT_EQ(FormatToInt(2.5), 2);  // "%.0lf" rounds half to even
}

TEST(Rounding, LargestAndSmallest)
{
  EXPECT_EQ(LargerOf(1, 2), 2);
  EXPECT_EQ(SmallerOf(1, 2), 1);
  EXPECT_EQ(LargestOf3(1, 7, 3), 7);
  EXPECT_EQ(LargestOf4(1, 7, 3, 9), 9);
  // All values are negative, so a search that started from 0 instead of the first value would fail
  // here.
  EXPECT_EQ(LargestOf5(-1, -7, -3, -9, -2), -1);
  EXPECT_EQ(SmallestOf3(1, 7, 3), 1);
  EXPECT_EQ(SmallestOf4(1, 7, -3, 9), -3);
  EXPECT_EQ(SmallestOf5(5, 4, 3, 2, 1), 1);
  EXPECT_EQ(LargestOf(0, 4.5), 4.5);
  EXPECT_EQ(LargestOf(3, 1.0, 8.0, 2.0), 8.0);
  EXPECT_EQ(SmallestOf(3, 1.0, -8.0, 2.0), -8.0);
  EXPECT_EQ(LargestOf(2, 1, 8, 20), 8.0);  // only the first n count; ints are taken as doubles
  EXPECT_EQ(MaxOfInts(3, 4, 9, 2), 9);
  EXPECT_EQ(MinOfInts(3, 4, 9, 2), 2);
  // A count below 1 still yields the first value, 4, and not the smallest one, 2.
  EXPECT_EQ(MinOfInts(-1, 4, 9, 2), 4);
  EXPECT_EQ(LargestOf(5, 1.0, 2.0), 2.0);  // a count beyond the values reads only those given
}

TEST(Rounding, SmallArithmetic)
{
  EXPECT_EQ(ClampToNonNegative(-0.1), 0.0);
  EXPECT_EQ(ClampToNonNegative(0.1), 0.1);
  // Zero counts as positive, so the result can be used as a factor without wiping out a product.
  EXPECT_EQ(Sign(0), 1);
  EXPECT_EQ(Sign(-4), -1);
  EXPECT_EQ(Sign(4), 1);
  EXPECT_EQ(DivideValues(1, 4), 0.25);
  EXPECT_TRUE(IsInfinite(DivideValues(1, 0)));
  // 3 / (1 - 0.25) = 3 / 0.75 = 4.
  EXPECT_EQ(DivideByOneMinus(3, 0.25), 4.0);
  EXPECT_EQ(PowerOf(2, 10), 1024.0);
  EXPECT_EQ(PowerOf(2, -1), 0.5);
  EXPECT_EQ(IntToDouble(-7), -7.0);
  // The low word is unsigned and must not be sign-extended, otherwise this would give -1. The sign
  // comes from the high word alone: 1 and 5 give 2^32 + 5, while -1 and 0 give -2^32.
  EXPECT_EQ(MakeInt64(0xFFFFFFFFu, 0), 4294967295LL);
  EXPECT_EQ(MakeInt64(5, 1), 4294967301LL);
  EXPECT_EQ(MakeInt64(0, -1), -4294967296LL);
  EXPECT_EQ(ReturnFortyTwo(), 42);
}

TEST(Interpolation, TableWithEndsAndOutOfRange)
{
  const double xs[] = {0, 0.5, 1, 1.5, 2};
  const double ys[] = {0, 130, 180, 220, 250};
  struct Case { double x, y; } cases[] = {
      {0.75, 155},   // 130 + (180 - 130) / 0.5 * 0.25
      {5, 250},      // beyond the last x: the last y
      {2, 250},      // at the last x
      {-1, 0},       // at or below 0: 0
      {0, 0},
      {0.5, 130},    // an interval takes its upper end
      {1.2, 196},    // 180 + 40 / 0.5 * 0.2
  };
  for (const Case& t : cases)
    EXPECT_NEAR(InterpolateTable(5, xs, ys, t.x), t.y, 1e-12) << t.x;

  // Between 0 and a first x above 0 no interval matches: 0, not the first y.
  const double xs2[] = {1, 2};
  const double ys2[] = {10, 20};
  EXPECT_EQ(InterpolateTable(2, xs2, ys2, 0.5), 0.0);
  // An interval excludes its lower end, so x equal to the first x still gives 0; at 1.5 the result
  // is 10 + 10 / 1 * 0.5 = 15.
  EXPECT_EQ(InterpolateTable(2, xs2, ys2, 1.0), 0.0);
  EXPECT_EQ(InterpolateTable(2, xs2, ys2, 1.5), 15.0);
  // An empty table reads nothing.
  EXPECT_EQ(InterpolateTable(0, xs2, ys2, 1.5), 0.0);
}

TEST(NumberTexts, FormatAndRadix)
{
  EXPECT_EQ(FormatNumber(3.14159, 2), CString("3.14"));
  EXPECT_EQ(FormatNumber(3.14159, 0), CString("3"));
  EXPECT_EQ(FormatNumber(-0.5, 3), CString("-0.500"));
  EXPECT_EQ(FormatNumber(2.5, -1), CString("2.500000"));
  // Radix 1 and 37 lie just outside the supported range. 35 in radix 36 is the last digit there
  // is, and -1 in radix 2 shows all 32 bits.
  struct Case { int v; int radix; const char* text; } cases[] = {
      {255, 16, "ff"}, {-1, 16, "ffffffff"}, {-42, 10, "-42"}, {0, 10, "0"}, {5, 2, "101"},
      {-1, 2, "11111111111111111111111111111111"}, {35, 36, "z"}, {7, 1, ""}, {7, 37, ""},
  };
  for (const Case& t : cases)
    EXPECT_EQ(IntToString(t.v, t.radix), CString(t.text)) << t.v << " radix " << t.radix;
  // These values need more than 32 bits, so a conversion that passed through int would lose
  // digits.
  EXPECT_EQ(Int64ToString(0x1234567890abLL, 16), CString("1234567890ab"));
  EXPECT_EQ(Int64ToString(-1, 16), CString("ffffffffffffffff"));
  EXPECT_EQ(Int64ToString(-9000000000LL, 10), CString("-9000000000"));
}

TEST(NumberTexts, ParseWithDecimalComma)
{
  // The first comma acts as the decimal point and a second one ends the number, hence "3,5,7"
  // gives 3.5. An exponent belongs to the prefix: -1.25e2 is -125.
  struct Case { const char* text; double value; } cases[] = {
      {"2,5", 2.5}, {"  -1.25e2xyz", -125}, {"abc", 0}, {"", 0}, {"3,5,7", 3.5}, {"1.5 kN", 1.5},
  };
  for (const Case& t : cases)
    EXPECT_DOUBLE_EQ(StringToDouble(t.text), t.value) << t.text;
  EXPECT_EQ(StringToInt(" 42abc"), 42);
  EXPECT_EQ(StringToInt("-7"), -7);
  EXPECT_EQ(StringToInt("x"), 0);
  // A number too large for int stops at the largest int instead of wrapping round.
  EXPECT_EQ(StringToInt("99999999999"), 2147483647);
}

TEST(NumberTexts, ParseAndFormatIgnoreTheProcessLocale)
{
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // The text is copied because a later setlocale call may overwrite the string behind the returned
  // pointer.
  const std::string saved = previous ? previous : "C";
  // A German locale expects a decimal comma, so locale-dependent parsing would stop at the point
  // and read "2.5" as 2. When the call fails the locale is unchanged, so skipping needs no
  // restore.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
    GTEST_SKIP() << "no German locale installed";
  EXPECT_DOUBLE_EQ(StringToDouble("2.5"), 2.5);
  EXPECT_EQ(FormatNumber(2.5, 1), CString("2.5"));
  // The checks above are EXPECT, not ASSERT, so a failure still reaches this line and later tests
  // do not inherit the German locale.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumberTexts, StringTable)
{
  // Id 505 must have no entry in the table for this check to hold.
  EXPECT_EQ(LoadResourceString(505), CString());
  SetResourceString(61001, "Bitte warten");
  EXPECT_EQ(LoadResourceString(61001), CString("Bitte warten"));
}

TEST(TextLists, SplitString)
{
  CStringArray parts;
  struct Case { const char* text; char sep; std::vector<CString> parts; } cases[] = {
      {"a, b,,c", ',', {"a", "b", "", "c"}},
      {"x;", ';', {"x"}},
      {"", ';', {}},
      {"  a ;b", ';', {"  a ", "b"}},   // the first part keeps its blanks, the rest is trimmed
      {"one", ',', {"one"}},
      {"a\\b\\c.rtf", '\\', {"a", "b", "c.rtf"}},
  };
  for (const Case& t : cases)
  {
    // The same array is passed for each case, so SplitString has to drop the parts of the case
    // before.
    SplitString(t.text, t.sep, parts);
    EXPECT_EQ(ToVector(parts), t.parts) << t.text;
    // Counting must agree with splitting at the edges too: 0 for an empty text and 1 for "x;".
    EXPECT_EQ(CountFields(t.text, t.sep), static_cast<int>(t.parts.size())) << t.text;
  }
}

TEST(TextLists, PadText)
{
  // Centring "ab" in 5 leaves 3 fill characters, 2 on the left and 1 on the right. Marking has no
  // effect without truncation, nor on a text that just fits.
  struct Case { const char* text; int width; int mode; bool truncate, mark; const char* result; } cases[] = {
      {"ab", 5, 2, false, false, "..ab."},
      {"ab", 5, 0, false, false, "ab..."},
      {"ab", 5, 1, false, false, "...ab"},
      {"ab", 6, 2, false, false, "..ab.."},
      {"abcdef", 4, 0, true, true, "abc~"},
      {"abcdef", 4, 0, true, false, "abcd"},
      {"abcdef", 4, 0, false, true, "abcdef"},
      {"ab", 2, 1, true, true, "ab"},
      {"Größe", 6, 1, false, false, ".Größe"},    // widths count characters
      {"Übermaß", 4, 0, true, true, "Übe~"},
  };
  for (const Case& t : cases)
    EXPECT_EQ(PadText(t.text, t.width, t.mode, '.', t.truncate, t.mark), CString(t.result)) << t.text;
  EXPECT_EQ(PadText("5", 2, 1, '0', false, false), CString("05"));
}

TEST(TextLists, SortAndDeduplicate)
{
  CStringArray a;
  Fill(a, {"b", "a", "C", "c", "a"});
  SortStringArray(a, true);
  // Sorting goes by character code, which puts the capital "C" before "a"; equal texts are kept.
  EXPECT_EQ(ToVector(a), (std::vector<CString>{"C", "a", "a", "b", "c"}));
  SortStringArray(a, false);
  EXPECT_EQ(ToVector(a), (std::vector<CString>{"c", "b", "a", "a", "C"}));

  Fill(a, {"x", "y", "x", "X", "y", "z"});
  // "x" and "X" count as different texts, so four remain.
  EXPECT_EQ(RemoveDuplicateStrings(a), 4);
  EXPECT_EQ(ToVector(a), (std::vector<CString>{"x", "y", "X", "z"}));
}

TEST(TextLists, SmallTextOperations)
{
  // An empty text passes, so a caller that needs a number has to test for emptiness separately.
  EXPECT_TRUE(IsAllDigits(""));
  EXPECT_TRUE(IsAllDigits("0123"));
  EXPECT_FALSE(IsAllDigits("12a"));
  EXPECT_FALSE(IsAllDigits("-1"));
  EXPECT_EQ(ReplaceInCopy("a-b-c", "-", "+"), CString("a+b+c"));
  // An empty search text changes nothing.
  EXPECT_EQ(ReplaceInCopy("abc", "", "+"), CString("abc"));

  CStringArray array;
  EXPECT_TRUE(HasClassName(&array, "CStringArray"));
  EXPECT_FALSE(HasClassName(&array, "cstringarray"));
  // Only the object's own class name matches, case included; a base class name does not, and a
  // null object gives false.
  EXPECT_FALSE(HasClassName(&array, "CObject"));
  EXPECT_FALSE(HasClassName(nullptr, "CStringArray"));
}
