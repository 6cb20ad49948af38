/*
 * Checks CString against fixed inputs and expected results: searching, clamped extraction,
 * editing, case mapping, comparison, raw buffer access and printf-style formatting. Table-driven
 * suites pair a row struct with a fixture and a PrintTo overload, and the remaining tests call the
 * class directly. Offsets and lengths are byte counts of UTF-8 text, so the umlauts in the data
 * matter. The formatting test is the one that changes process-wide state: it switches the locale
 * to German, possibly building that locale first, and returns to the C locale as its last step.
 */
#include "afx.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Handed to posix_spawnp so that localedef runs with the environment of the test process.
extern char** environ;

namespace {

// ---- Searching -----------------------------------------------------------------------------

struct FindCase {
  const char* text;
  const char* sub;
  int start;
  int expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failing case would be reported as raw bytes.
void PrintTo(const FindCase& c, std::ostream* os) { *os << '"' << c.text << "\" / \"" << c.sub << "\" @" << c.start; }

class CStringFind : public ::testing::TestWithParam<FindCase> {};

// The result counts from the beginning of the text, not from start: in "Hallo Welt" the search for
// "l" from 4 gives 8. An empty sub matches at start itself, even when start equals the length (5
// gives 5). A start beyond the length or below zero gives -1.
TEST_P(CStringFind, ReturnsByteOffsetOrMinusOne) {
  const FindCase& c = GetParam();
  EXPECT_EQ(CString(c.text).Find(c.sub, c.start), c.expected) << c.text << " / " << c.sub << " @" << c.start;
}

INSTANTIATE_TEST_SUITE_P(Cases, CStringFind,
                         ::testing::Values(FindCase{"Hallo Welt", "Welt", 0, 6},
                                           FindCase{"Hallo Welt", "l", 4, 8},
                                           FindCase{"Hallo Welt", "l", 0, 2},
                                           FindCase{"Hallo", "x", 0, -1},
                                           FindCase{"Hallo", "", 0, 0},
                                           FindCase{"Hallo", "", 5, 5},
                                           FindCase{"Hallo", "a", 6, -1},
                                           FindCase{"Hallo", "a", -1, -1},
                                           FindCase{"Höhe über", "über", 0, 6}));  // bytes: ö counts 2

// The start limit is checked with 10, the exact length of the text. FindOneOf reports the first
// position holding a character of the set, here the 'o' at 4.
TEST(CString, FindCharAndReverseFind) {
  CString s("Hallo Welt");
  EXPECT_EQ(s.Find('l'), 2);
  EXPECT_EQ(s.Find('l', 3), 3);
  EXPECT_EQ(s.Find('l', 10), -1);  // a start at or past the end finds nothing
  EXPECT_EQ(s.Find('z'), -1);
  EXPECT_EQ(s.ReverseFind('l'), 8);
  EXPECT_EQ(s.ReverseFind('z'), -1);
  EXPECT_EQ(s.FindOneOf("xyo"), 4);
  EXPECT_EQ(s.FindOneOf("xyz"), -1);
}

// ---- Extraction with clamping ----------------------------------------------------------------

struct MidCase {
  int first;
  int count;  // -99: the one-argument form
  const char* expected;
};

void PrintTo(const MidCase& c, std::ostream* os) { *os << "Mid(" << c.first << ", " << c.count << ")"; }

class CStringMid : public ::testing::TestWithParam<MidCase> {};

// A negative first is raised to 0 without shortening count, so Mid(-2, 3) still yields three
// characters, "Dac". A count that runs past the end is cut, as in Mid(7, 10) giving "hl", and a
// first beyond the end or a negative count gives the empty string.
TEST_P(CStringMid, ClampsToTheText) {
  const MidCase& c = GetParam();
  CString s("Dachstuhl");
  // The marker picks the overload, so -99 cannot itself be tested as a count; the row with -1
  // covers negative counts.
  CString r = c.count == -99 ? s.Mid(c.first) : s.Mid(c.first, c.count);
  EXPECT_STREQ(r, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CStringMid,
                         ::testing::Values(MidCase{4, 3, "stu"}, MidCase{4, -99, "stuhl"},
                                           MidCase{-2, 3, "Dac"}, MidCase{7, 10, "hl"},
                                           MidCase{20, 2, ""}, MidCase{2, -1, ""},
                                           MidCase{0, 9, "Dachstuhl"}, MidCase{-5, -99, "Dachstuhl"}));

// Left and Right treat a negative count as 0 and an oversized one as the whole text. The Span
// calls take a leading run only and stop at the first character that breaks the rule.
TEST(CString, LeftAndRightClamp) {
  CString s("Dachstuhl");
  EXPECT_STREQ(s.Left(3), "Dac");
  EXPECT_STREQ(s.Left(-1), "");
  EXPECT_STREQ(s.Left(99), "Dachstuhl");
  EXPECT_STREQ(s.Right(4), "tuhl");
  EXPECT_STREQ(s.Right(99), "Dachstuhl");
  EXPECT_STREQ(s.Right(-3), "");
  EXPECT_STREQ(CString("123abc").SpanIncluding("0123456789"), "123");
  EXPECT_STREQ(CString("abc;def").SpanExcluding(";"), "abc");
}

TEST(CString, TokenizeSkipsSeparatorRuns) {
  CString s(" a, b;;c ");
  int pos = 0;
  std::vector<std::string> tokens;
  // The loop tests pos after each call, so the call that returns "c" must still leave pos
  // different from -1. Only the following call, which finds no token, may set it.
  for (CString t = s.Tokenize(",; ", pos); pos != -1; t = s.Tokenize(",; ", pos)) tokens.push_back(t.GetString());
  EXPECT_EQ(tokens, (std::vector<std::string>{"a", "b", "c"}));
  // Without separators the rest is one token, and the walk ends after it.
  pos = 2;
  EXPECT_STREQ(s.Tokenize("", pos), ", b;;c ");
  EXPECT_STREQ(s.Tokenize("", pos), "");
  EXPECT_EQ(pos, -1);
}

// ---- Editing -----------------------------------------------------------------------------------

struct ReplaceCase {
  const char* text;
  const char* from;
  const char* to;
  int count;
  const char* expected;
};

void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << '"' << c.text << "\" " << c.from << " -> " << c.to; }

class CStringReplace : public ::testing::TestWithParam<ReplaceCase> {};

// The scan runs left to right and resumes behind each hit: "aaa" with "aa" to "b" gives one hit
// and "ba". Inserted text is not searched again, which is why "x" to "xx" ends after one
// replacement. An empty search text counts 0 and changes nothing.
TEST_P(CStringReplace, CountsNonOverlappingHits) {
  const ReplaceCase& c = GetParam();
  CString s(c.text);
  EXPECT_EQ(s.Replace(c.from, c.to), c.count);
  EXPECT_STREQ(s, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CStringReplace,
                         ::testing::Values(ReplaceCase{"a,b,,c", ",", ";", 3, "a;b;;c"},
                                           ReplaceCase{"aaaa", "aa", "b", 2, "bb"},
                                           ReplaceCase{"aaa", "aa", "b", 1, "ba"},
                                           ReplaceCase{"abc", "", "x", 0, "abc"},
                                           ReplaceCase{"abc", "b", "", 1, "ac"},
                                           ReplaceCase{"x", "x", "xx", 1, "xx"},
                                           ReplaceCase{"Maß", "ß", "ss", 1, "Mass"}));

TEST(CString, ReplaceCharRemoveInsertDelete) {
  CString s("2,5;3,75");
  EXPECT_EQ(s.Replace(',', '.'), 2);
  EXPECT_STREQ(s, "2.5;3.75");
  // Replacing a character by itself reports 0, although the text contains one '.' per number.
  EXPECT_EQ(s.Replace('.', '.'), 0);
  CString w("Hallo Welt");
  EXPECT_EQ(w.Remove('l'), 3);
  EXPECT_STREQ(w, "Hao Wet");

  CString t("abcd");
  // Insert returns the new length, here 4 + 2 = 6. An index past the end appends and a negative
  // one inserts at the front, as the next calls show.
  EXPECT_EQ(t.Insert(2, "XY"), 6);
  EXPECT_STREQ(t, "abXYcd");
  EXPECT_EQ(t.Insert(99, '!'), 7);
  EXPECT_STREQ(t, "abXYcd!");
  EXPECT_EQ(t.Insert(-3, '<'), 8);
  EXPECT_STREQ(t, "<abXYcd!");
  CString d("abcd");
  EXPECT_EQ(d.Delete(1, 2), 2);
  EXPECT_STREQ(d, "ad");
  CString e("abcd");
  // Delete also returns the new length. The count is cut at the end of the text, so only 'd' goes
  // and 3 remain; an index past the end then leaves the text alone.
  EXPECT_EQ(e.Delete(3, 10), 3);
  EXPECT_EQ(e.Delete(10), 3);
  EXPECT_STREQ(e, "abc");
}

// A string argument to Trim is a set of characters, not a prefix or suffix: "xyaxbyx" loses x and
// y in either order at both ends, while the inner x stays. The last literal is written in two
// pieces because the letter a would otherwise be read as another hex digit of the escape.
TEST(CString, TrimFamily) {
  const char* raw = "  \t x y \r\n";
  EXPECT_STREQ(CString(raw).Trim(), "x y");
  EXPECT_STREQ(CString(raw).TrimLeft(), "x y \r\n");
  EXPECT_STREQ(CString(raw).TrimRight(), "  \t x y");
  EXPECT_STREQ(CString("**a*b**").Trim('*'), "a*b");
  EXPECT_STREQ(CString("xyaxbyx").Trim("xy"), "axb");
  EXPECT_STREQ(CString("   ").Trim(), "");
  // Bytes of UTF-8 characters are never taken for white space.
  EXPECT_STREQ(CString("\xC2\xA0" "a").Trim(), "\xC2\xA0" "a");
}

// ---- Case ------------------------------------------------------------------------------------

struct CaseRow {
  const char* text;
  const char* upper;
  const char* lower;
};

void PrintTo(const CaseRow& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class CStringCase : public ::testing::TestWithParam<CaseRow> {};

// The ß has no upper-case form in this mapping, so it survives MakeUpper. The third check compares
// the two expected columns, which must fold to the same text.
TEST_P(CStringCase, MapsAsciiAndUmlauts) {
  const CaseRow& c = GetParam();
  EXPECT_STREQ(CString(c.text).MakeUpper(), c.upper);
  EXPECT_STREQ(CString(c.text).MakeLower(), c.lower);
  EXPECT_EQ(CString(c.upper).CompareNoCase(c.lower), 0);
}

// × (U+00D7) and ÷ (U+00F7) lie 0x20 apart, just like the accented letter pairs around them, so a
// plain offset over the whole range would turn one into the other.
INSTANTIATE_TEST_SUITE_P(Cases, CStringCase,
                         ::testing::Values(CaseRow{"Höhe über Straße", "HÖHE ÜBER STRAßE", "höhe über straße"},
                                           CaseRow{"ÄÖÜ äöü", "ÄÖÜ ÄÖÜ", "äöü äöü"},
                                           CaseRow{"Éclair à", "ÉCLAIR À", "éclair à"},
                                           CaseRow{"x×÷ÿ", "X×÷ÿ", "x×÷ÿ"},  // signs and ÿ stay
                                           CaseRow{"C24", "C24", "c24"}));

TEST(CString, CompareIsByteOrderCompareNoCaseFolds) {
  EXPECT_GT(CString("a").Compare("B"), 0);   // 'a' 0x61 after 'B' 0x42
  EXPECT_LT(CString("a").CompareNoCase("B"), 0);
  EXPECT_EQ(CString("Höhe").CompareNoCase("HÖHE"), 0);
  // '_' is 0x5F, between 'A' (0x41) and 'a' (0x61), so folding to upper case would reverse this
  // result.
  EXPECT_LT(CString("_").CompareNoCase("A"), 0);  // folded to lower case: '_' before 'a'
  EXPECT_EQ(CString("abc").Compare("abc"), 0);
  EXPECT_LT(CString("ab").Compare("abc"), 0);
  // The first byte of ä is 0xC3, above 'z' (0x7A). Compared as signed char it would be negative
  // and sort first.
  EXPECT_GT(CString("ä").Compare("z"), 0);     // UTF-8 bytes compare unsigned
}

// The two bytes of ü must keep their order while the characters around them swap; reversing byte
// by byte would leave invalid UTF-8.
TEST(CString, MakeReverseKeepsCharactersWhole) {
  EXPECT_STREQ(CString("Müller").MakeReverse(), "rellüM");
  EXPECT_STREQ(CString("").MakeReverse(), "");
  EXPECT_STREQ(CString("ab").MakeReverse(), "ba");
}

// ---- Access, buffers, operators ----------------------------------------------------------------

TEST(CString, AccessAndOutOfRange) {
  CString s("abc");
  EXPECT_EQ(s.GetAt(1), 'b');
  EXPECT_EQ(s[2], 'c');
  s.SetAt(0, 'X');
  EXPECT_STREQ(s, "Xbc");
  EXPECT_EQ(s.GetLength(), 3);
  EXPECT_EQ(CString("Höhe").GetLength(), 5);  // bytes
  bool thrown = false;
  try {
    // Index 3 equals the length, so the terminator position already counts as out of range for
    // GetAt.
    s.GetAt(3);
  } catch (CInvalidArgException* e) {
    thrown = true;
    // The exception arrives as a pointer, so the handler has to release it through Delete.
    e->Delete();
  }
  EXPECT_TRUE(thrown);
  s.Empty();
  EXPECT_TRUE(s.IsEmpty());
  // The cast selects the pointer constructor, which turns null into an empty string.
  EXPECT_STREQ(CString(static_cast<const char*>(nullptr)), "");
  EXPECT_STREQ(CString('-', 3), "---");
  EXPECT_STREQ(CString("abcdef", 3), "abc");
}

TEST(CString, BufferRoundTrip) {
  CString s("alt");
  // The requested 32 leaves room for the text and its terminator. Length is unknown while the
  // caller writes, and ReleaseBuffer without an argument takes it from the terminator, here 7.
  char* p = s.GetBuffer(32);
  std::strcpy(p, "Sparren");
  s.ReleaseBuffer();
  EXPECT_STREQ(s, "Sparren");
  EXPECT_EQ(s.GetLength(), 7);
  // Shortening keeps the leading bytes "Spa", so overwriting the first gives "xpa". The explicit 3
  // sets the length without looking for a terminator.
  p = s.GetBufferSetLength(3);
  p[0] = 'x';
  s.ReleaseBuffer(3);
  EXPECT_STREQ(s, "xpa");
}

TEST(CString, ConcatenationAndComparisonOperators) {
  CString a("Dach");
  // Addition groups from the left, so each + has a CString on its left side and can take a
  // literal, a character or another CString on its right.
  CString r = a + "-" + 'X' + CString("!");
  EXPECT_STREQ(r, "Dach-X!");
  EXPECT_STREQ("<" + a, "<Dach");
  EXPECT_STREQ('>' + a, ">Dach");
  a += "stuhl";
  a += ' ';
  a += CString("1");
  EXPECT_STREQ(a, "Dachstuhl 1");
  EXPECT_TRUE(a == "Dachstuhl 1");
  EXPECT_TRUE("Dachstuhl 1" == a);
  EXPECT_TRUE(a != "x");
  EXPECT_TRUE(CString("a") < CString("b"));
  EXPECT_TRUE(CString("b") >= "a");
  EXPECT_EQ(std::strlen(static_cast<LPCTSTR>(a)), 11u);
}

// ---- Format ----------------------------------------------------------------------------------

// The German locale (decimal comma), compiled once into the build's tests folder when the system
// has none installed. Returns false when no German locale can be had.
bool SetGermanLocale() {
  // An installed locale is used as it is; the rest runs only when this fails.
  if (std::setlocale(LC_ALL, "de_DE.UTF-8")) return true;
  namespace fs = std::filesystem;
  // localedef compiles from this source definition, so without it there is nothing to build.
  if (!fs::exists("/usr/share/i18n/locales/de_DE")) return false;
  const fs::path dir = fs::path(OSTREL_BUILD_ROOT) / "tests" / "afx_locale";
  const fs::path target = dir / "de_DE.UTF-8";
  std::error_code ec;
  // The LC_NUMERIC file marks a finished locale, and it is the category that supplies the decimal
  // comma.
  if (!fs::exists(target / "LC_NUMERIC")) {
    fs::create_directories(dir, ec);
    // The process id keeps parallel test processes from writing into the same directory. The
    // finished tree is then renamed into place, so others do not see a half-built locale under the
    // final name.
    const fs::path work = dir / ("build." + std::to_string(getpid()));
    std::string out = work.string();
    const char* argv[] = {"localedef", "-i", "de_DE", "-f", "UTF-8", out.c_str(), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "localedef", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    // Success is judged by the file produced; waitpid serves to wait for the child and reap it.
    if (!fs::exists(work / "LC_NUMERIC")) return false;
    fs::rename(work, target, ec);  // another test process may have won the race: then keep its copy
    fs::remove_all(work, ec);
  }
  // The C library searches LOCPATH for a directory named after the locale, so it must be set
  // before the next setlocale call, and target must carry that exact name.
  setenv("LOCPATH", dir.c_str(), 1);
  return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

struct FormatRow {
  const char* expected;
  CString text;
};

// Formats at once, while the table is being built, so the German locale must already be active
// when a row is created.
template <class... A>
FormatRow Row(const char* expected, const char* fmt, const A&... args) {
  CString s;
  s.Format(fmt, args...);
  return {expected, s};
}

// Supplies a real va_list, so that AppendFormatV is tested with plain variadic arguments instead
// of the typed ones Row passes on.
void AppendV(CString& s, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  s.AppendFormatV(fmt, ap);
  va_end(ap);
}

TEST(CString, FormatIsPrintfInTheCLocaleWhateverTheProcessLocale) {
  if (!SetGermanLocale()) GTEST_SKIP() << "no German locale available (package locales)";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 2.5);
  // Proves that the C library itself now prints a comma; otherwise the rows would pass even if
  // CString followed the process locale.
  ASSERT_STREQ(probe, "2,5") << "the process locale must give a decimal comma for this test to bite";

  const FormatRow rows[] = {
      Row("3.14", "%.2lf", 3.14159),
      Row("42", "%d", 42),
      Row("Dach", "%s", "Dach"),
      Row("  2.3", "%5.1f", 2.26),
      Row(" 1234.50", "%8.2lf", 1234.5),
      Row("0.1", "%lg", 0.1),
      Row("Höhe: 2.5 m", "%s: %.1f m", "Höhe", 2.5),
      Row("A-7", "%s-%d", CString("A"), 7),         // a CString argument is its text
      Row("-5", "%ld", -5),                          // Windows long: 32 bits
      Row("4294967295", "%lu", -1),
      Row("1099511627776", "%I64d", 1LL << 40),
      Row("3", "%lld", 3),
      Row("5.00", "%.2lf", 5),                       // an int for %lf is converted, not misread
      Row("50%", "%d%%", 50),
      Row("ff 0007 7   |", "%x %04d %-4d|", 255, 7, 7),
      Row("   42 2.3", "%*d %.*lf", 5, 42, 1, 2.26),
      Row("x", "%c", 'x'),
      Row("(null)", "%s", static_cast<const char*>(nullptr)),
      Row("0 ", "%d %s"),                            // missing arguments print as zero and empty
      Row("ab", "a%nb", 0),                          // %n never writes
  };
  for (const FormatRow& r : rows) EXPECT_STREQ(r.text, r.expected);

  CString s("x=");
  s.AppendFormat("%.3lf", 0.125);
  EXPECT_STREQ(s, "x=0.125");
  // 0.25 is exact in binary, so one decimal is a tie and rounds to the even digit, giving 0.2.
  AppendV(s, " %ld/%.1lf", 12, 0.25);
  EXPECT_STREQ(s, "x=0.125 12/0.2");
  CString self("ab");
  // Both arguments are the target itself, so the result must be complete before the old text is
  // overwritten.
  self.Format("%s%s", self, self);
  EXPECT_STREQ(self, "abab");
  // The locale belongs to the whole process, so later tests would otherwise inherit the decimal
  // comma.
  std::setlocale(LC_ALL, "C");
}

}  // namespace
