/*
 * Compares, rounds, interpolates and converts numbers, keeps a table of texts by id, and edits
 * strings and string arrays. Number texts are written and read through one shared "C" locale, so a
 * decimal point does not depend on the user's settings; FormatToInt chains both directions. The
 * string table is the only changeable state shared between calls, and one mutex guards it. The
 * array functions change the caller's array in place, while the text functions return new strings.
 * Widths in padding count UTF-8 characters, whereas the cutting itself works on byte offsets.
 */
#include "toolbox_numeric.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

// 10^n by repeated multiplication, as the stored roundings were made; 1 for n < 1.
double PowerOfTen(int n)
{
  double p = 1.0;
  for (int i = 0; i < n; ++i)
    p *= 10.0;
  return p;
}

// A double truncated to a 32-bit integer the way the processor does it: a value outside the
// range (or not a number) becomes INT_MIN, so that the comparison stays defined.
int TruncateToInt32(double v)
{
  // The condition is written as a negated range because comparisons with not-a-number are false,
  // which sends that value to INT_MIN too. The limits are open and one beyond the integer range,
  // so -2147483648.5 still truncates normally.
  if (!(v > -2147483649.0 && v < 2147483648.0))
    return INT_MIN;
  return static_cast<int>(v);
}

locale_t CLocale()
{
  // Created once on first use and never freed, so callers must not free it. It can be null if the
  // creation fails; FormatNumber has a separate path for that.
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return locale;
}

// Digits come out lowest first and are reversed at the end: 26 in radix 16 yields 'a', then '1',
// and becomes "1a". Zero needs its own case because the loop would produce no digit. The radix
// must lie in 2 to 36, which both callers check beforehand.
CString UnsignedToString(std::uint64_t value, int radix)
{
  if (value == 0)
    return CString("0");
  std::string digits;
  while (value != 0)
  {
    const int d = static_cast<int>(value % static_cast<std::uint64_t>(radix));
    digits.push_back(static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10));
    value /= static_cast<std::uint64_t>(radix);
  }
  std::reverse(digits.begin(), digits.end());
  return CString(digits.c_str());
}

// Whoever uses StringTable() must hold this mutex, since the function itself takes no lock. It is
// not recursive, so a holder must not call LoadResourceString or SetResourceString.
std::mutex g_stringTableMutex;
std::map<UINT, CString>& StringTable()
{
  // Built on the first call, so the table exists even when another file's static initialisation
  // already registers texts.
  static std::map<UINT, CString> table;
  return table;
}

// Byte offsets of the characters of a UTF-8 text, so that widths count characters and a cut
// never splits one.
std::vector<int> CharacterStarts(const CString& text)
{
  std::vector<int> starts;
  const int n = text.GetLength();
  for (int i = 0; i < n; ++i)
  {
    const unsigned char c = static_cast<unsigned char>(text.GetAt(i));
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. A one-byte letter followed
    // by a two-byte one gives the starts 0 and 1.
    if ((c & 0xC0) != 0x80)
      starts.push_back(i);
  }
  return starts;
}

}  // namespace

// ---- comparisons -------------------------------------------------------------------------------

bool IsBetween(double a, double b, double c) { return std::min(b, c) <= a && a <= std::max(b, c); }
bool IsWithin(double a, double b, double c) { return IsBetween(a, b, c); }
bool IsOutsideBounds(double a, double b, double c) { return !IsBetween(a, b, c); }
bool IsWithinInt(int a, int b, int c) { return std::min(b, c) <= a && a <= std::max(b, c); }
bool IsOutsideRange(int a, int b, int c) { return a < std::min(b, c) || a > std::max(b, c); }

// The tolerance c is a fraction of b, not a percentage. For a negative b the limits change places,
// which is why there are two tests: b = -100 and c = 0.1 give lo = -90 and hi = -110, and a = -105
// passes the second one.
bool IsWithinRelTolerance(double a, double b, double c)
{
  const double lo = (1.0 - c) * b;
  const double hi = (1.0 + c) * b;
  if (a >= 0.0 && lo <= a && a <= hi)
    return true;
  return a <= 0.0 && hi <= a && a <= lo;
}

// Compares rounded values, not the distance between them. At two decimals 1.006 and 1.014 both
// become 101 and are equal, while 1.004 and 1.006 become 100 and 101 and differ.
bool IsEqualToDecimals(double a, double b, int n)
{
  const double p = PowerOfTen(n);
  return TruncateToInt32(std::floor(a * p + 0.5)) == TruncateToInt32(std::floor(b * p + 0.5));
}

bool IsInfinite(double x) { return std::isinf(x); }

// ---- rounding and arithmetic -------------------------------------------------------------------

double RoundToDecimals(double x, int n)
{
  // Halves go towards larger values, also below zero: with n = 0, 2.5 becomes 3 and -2.5 becomes
  // -2.
  const double p = PowerOfTen(n);
  return std::floor(x * p + 0.5) / p;
}

double RoundUpToDecimals(double x, int n)
{
  if (!std::isfinite(x))
    return x;
  const double p = PowerOfTen(n);
  // Rounds the size upwards, away from zero; the 1e-9 keeps calculation noise from adding a whole
  // unit. At two decimals 1.2300000001 stays 1.23, while 1.231 becomes 1.24.
  const double up = std::ceil((std::fabs(x) - 1e-9) * p) / p;
  // The sign is put back last, and a zero result is returned as plain 0 so that a tiny negative
  // input does not become negative zero.
  return up == 0.0 ? 0.0 : std::copysign(up, x);
}

double RoundToStep(double a, double step)
{
  // For a non-negative a, c is the multiple of step at or below it, and only more than half a step
  // moves up. With step 5, 7.5 stays at 5 and 8 becomes 10.
  const double c = step * TruncateToInt32(a / step);
  return a > c + step / 2.0 ? c + step : c;
}

// Rounds the way printf does, so a tie goes to the even digit: 2.5 gives 2, where RoundToDecimals
// gives 3. Values beyond the int range end at its limits through StringToInt.
int FormatToInt(double x) { return StringToInt(FormatNumber(x, 0)); }

double LargerOf(double a, double b) { return std::max(a, b); }
double SmallerOf(double a, double b) { return std::min(a, b); }
double LargestOf3(double a, double b, double c) { return std::max({a, b, c}); }
double LargestOf4(double a, double b, double c, double d) { return std::max({a, b, c, d}); }
double LargestOf5(double a, double b, double c, double d, double e) { return std::max({a, b, c, d, e}); }
double SmallestOf3(double a, double b, double c) { return std::min({a, b, c}); }
double SmallestOf4(double a, double b, double c, double d) { return std::min({a, b, c, d}); }
double SmallestOf5(double a, double b, double c, double d, double e) { return std::min({a, b, c, d, e}); }

namespace toolbox_detail {

// The first value is read before any check, so the array needs at least one element. The number
// requested is capped at count: n = 10 with count = 3 looks at three values, and n = 0 still
// returns the first.
template <class T>
T ExtremeOf(int n, const T* values, int count, bool bLargest)
{
  T result = values[0];
  const int last = std::min(n, count);
  for (int i = 1; i < last; ++i)
    result = bLargest ? std::max(result, values[i]) : std::min(result, values[i]);
  return result;
}

double Extreme(int n, const double* values, int count, bool bLargest)
{
  return ExtremeOf(n, values, count, bLargest);
}

int Extreme(int n, const int* values, int count, bool bLargest)
{
  return ExtremeOf(n, values, count, bLargest);
}

}  // namespace toolbox_detail

double ClampToNonNegative(double x) { return x < 0.0 ? 0.0 : x; }
// Zero counts as positive, so the result can be used as a factor without wiping out a product.
int Sign(int a) { return a < 0 ? -1 : 1; }
double DivideValues(double a, double b) { return a / b; }
// Finds the whole from what is left after taking off the fraction b: 80 with b = 0.2 gives 100. b
// must not be 1.
double DivideByOneMinus(double a, double b) { return a / (1.0 - b); }
double PowerOf(int base, int exponent) { return std::pow(static_cast<double>(base), static_cast<double>(exponent)); }
double IntToDouble(int a) { return static_cast<double>(a); }

std::int64_t MakeInt64(std::uint32_t low, std::int32_t high)
{
  // Both halves are joined as unsigned values: a negative high is not shifted as a signed number,
  // and low cannot spread a sign into the upper half. high = 1 and low = 2 give 4294967298.
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32) | low);
}

int ReturnFortyTwo() { return 42; }

// The xs must ascend. Beyond the last entry the last y is held, and for x at or below 0 the result
// is 0 whatever the table says.
double InterpolateTable(int n, const double* xs, const double* ys, double x)
{
  if (n < 1 || !xs || !ys)
    return 0.0;
  if (x <= 0.0)
    return 0.0;
  if (x >= xs[n - 1])
    return ys[n - 1];
  for (int i = 0; i + 1 < n; ++i)
  {
    // The interval is open on the left, so two equal neighbouring xs never match and cannot cause
    // a division by zero. For xs 0, 10, 20 and ys 0, 5, 9, x = 15 gives 5 + 4 / 10 * 5 = 7.
    if (xs[i] < x && x <= xs[i + 1])
      return ys[i] + (ys[i + 1] - ys[i]) / (xs[i + 1] - xs[i]) * (x - xs[i]);
  }
  return 0.0;
}

// ---- numbers and texts -------------------------------------------------------------------------

CString FormatNumber(double x, int n)
{
  // A negative count counts as none given, as printf takes a negative precision: 6 decimals.
  CString text;
  if (n < 0)
  {
    text.Format("%lf", x);
    return text;
  }
  // The result tables print thousands of numbers: printed here directly in the "C" locale,
  // as CString::Format does; a number too long for the buffer goes that way.
  char buffer[64];
  // Stays -1 when there is no locale, which leads to the CString::Format path below.
  int length = -1;
  if (const locale_t c = CLocale())
  {
    // uselocale changes the calling thread only. The old locale must be restored straight after
    // printing, or later output of this thread would keep the "C" settings.
    const locale_t old = uselocale(c);
    length = std::snprintf(buffer, sizeof buffer, "%.*f", n, x);
    uselocale(old);
  }
  // snprintf returns the full length needed, even when it had to cut the text. The comparison is
  // strict because the terminating zero also needs a place, so at most 63 characters fit.
  if (length >= 0 && static_cast<std::size_t>(length) < sizeof buffer)
    return CString(buffer, length);
  text.Format("%.*lf", n, x);
  return text;
}

CString IntToString(int value, int radix)
{
  if (radix < 2 || radix > 36)
    return CString();
  if (radix == 10)
  {
    CString text;
    text.Format("%d", value);
    return text;
  }
  // Outside radix 10 the bit pattern is written without a sign: -1 in radix 16 gives "ffffffff".
  return UnsignedToString(static_cast<std::uint32_t>(value), radix);
}

CString Int64ToString(std::int64_t value, int radix)
{
  if (radix < 2 || radix > 36)
    return CString();
  if (radix == 10)
  {
    CString text;
    text.Format("%lld", static_cast<long long>(value));
    return text;
  }
  return UnsignedToString(static_cast<std::uint64_t>(value), radix);
}

double StringToDouble(const CString& text)
{
  CString copy(text);
  // Accepts a decimal comma: "1,5" reads as 1.5. A comma used for grouping ends the number early,
  // since "1,234.5" becomes "1.234.5" and reads as 1.234.
  copy.Replace(',', '.');
  return strtod_l(copy, nullptr, CLocale());
}

int StringToInt(const CString& text)
{
  const long long v = strtoll_l(text, nullptr, 10, CLocale());
  // Values beyond the int range stop at its limits, so "3000000000" gives 2147483647. Parsing ends
  // at the first unsuitable character: "12ab" gives 12, and a text without a number gives 0.
  return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

CString LoadResourceString(UINT id)
{
  std::lock_guard<std::mutex> lock(g_stringTableMutex);
  const auto it = StringTable().find(id);
  // An unknown id gives an empty text and adds no entry to the table. The returned string is made
  // while the lock is still held.
  return it == StringTable().end() ? CString() : it->second;
}

void SetResourceString(UINT id, const CString& text)
{
  std::lock_guard<std::mutex> lock(g_stringTableMutex);
  // Replaces the text of an id already present, or adds a new entry.
  StringTable()[id] = text;
}

// ---- texts and string arrays -------------------------------------------------------------------

void SplitString(const CString& text, char separator, CStringArray& parts)
{
  parts.RemoveAll();
  CString rest(text);
  // The loop ends once nothing is left, so a closing separator adds no empty field, while an empty
  // one in the middle is kept: "a;b;" gives two parts and "a;;b" three. An empty text gives none.
  while (!rest.IsEmpty())
  {
    const int pos = rest.Find(separator);
    if (pos < 0)
    {
      parts.Add(rest);
      break;
    }
    parts.Add(rest.Left(pos));
    rest = rest.Mid(pos + 1);
    // Only the remainder is trimmed, so spaces at the very start or just before a separator stay
    // in their field. With a space as separator this also swallows runs of spaces.
    rest.Trim();
  }
}

int CountFields(const CString& text, char separator)
{
  CStringArray parts;
  SplitString(text, separator, parts);
  return static_cast<int>(parts.GetSize());
}

// An empty text passes, since no character fails; signs, spaces and decimal points do not. Callers
// that need a number must test for emptiness themselves.
bool IsAllDigits(const CString& text)
{
  for (int i = 0; i < text.GetLength(); ++i)
  {
    const char c = text.GetAt(i);
    if (c < '0' || c > '9')
      return false;
  }
  return true;
}

bool HasClassName(const CObject* object, LPCTSTR className)
{
  if (!object || !className)
    return false;
  const CRuntimeClass* rtc = object->GetRuntimeClass();
  // Compares the name of the object's own class by content, so an object of a derived class does
  // not match its base class name.
  return rtc && rtc->m_lpszClassName && std::string(rtc->m_lpszClassName) == className;
}

CString ReplaceInCopy(const CString& text, LPCTSTR oldText, LPCTSTR newText)
{
  CString copy(text);
  // A missing or empty search text leaves the copy unchanged, and a null replacement deletes the
  // matches.
  if (oldText && *oldText)
    copy.Replace(oldText, newText ? newText : "");
  return copy;
}

// Mode 1 puts the fill in front, mode 2 on both sides, and any other mode behind the text. A text
// that is too long comes back whole unless bTruncate is set.
CString PadText(const CString& text, int width, int mode, char fill, bool bTruncate, bool bMark)
{
  const std::vector<int> starts = CharacterStarts(text);
  const int length = static_cast<int>(starts.size());
  const int d = width - length;
  if (d > 0)
  {
    if (mode == 1)
      return CString(fill, d) + text;
    if (mode == 2)
    {
      const CString side(fill, d / 2);
      CString result = side + text + side;
      // An odd number of fill characters puts the extra one in front: "ab" centred in width 5 with
      // '*' becomes "**ab*".
      if (length + 2 * (d / 2) < width)
        result = CString(fill, 1) + result;
      return result;
    }
    return text + CString(fill, d);
  }
  if (d < 0 && bTruncate)
  {
    // The mark takes one place of the width: "abcdef" at width 4 becomes "abc~". The index keep is
    // within starts because the text has more characters than width, and the test for keep > 0
    // prevents a negative index.
    const int keep = bMark ? width - 1 : width;
    const CString kept = keep > 0 ? text.Left(starts[keep]) : CString();
    return bMark ? kept + "~" : kept;
  }
  return text;
}

void SortStringArray(CStringArray& array, bool bAscending)
{
  std::vector<CString> items;
  items.reserve(static_cast<size_t>(array.GetSize()));
  for (INT_PTR i = 0; i < array.GetSize(); ++i)
    items.push_back(array[i]);
  std::stable_sort(items.begin(), items.end(), [bAscending](const CString& a, const CString& b) {
    // Both directions use a strict comparison, as std::stable_sort requires; allowing equality
    // would break its ordering rule.
    return bAscending ? a.Compare(b) < 0 : a.Compare(b) > 0;
  });
  for (INT_PTR i = 0; i < array.GetSize(); ++i)
    array[i] = items[static_cast<size_t>(i)];
}

int RemoveDuplicateStrings(CStringArray& array)
{
  for (INT_PTR i = 0; i < array.GetSize(); ++i)
  {
    // Runs backwards so that RemoveAt shifts only entries already checked. The first occurrence
    // stays and the order is kept: a, b, a, a becomes a, b. The result is the number left, not the
    // number removed.
    for (INT_PTR j = array.GetSize() - 1; j > i; --j)
    {
      if (array[j] == array[i])
        array.RemoveAt(j);
    }
  }
  return static_cast<int>(array.GetSize());
}
