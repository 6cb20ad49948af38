// Numeric and string helpers of the toolbox: bounds and tolerance tests, rounding, largest and
// smallest values, table interpolation, numbers to texts and back, and small text operations.
// Stateless; number texts use the "C" locale (a decimal point), StringToDouble also takes a
// decimal comma.
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <cstdint>

// comparisons
bool IsBetween(double a, double b, double c);  // min(b, c) <= a <= max(b, c)
bool IsWithin(double a, double b, double c);
bool IsOutsideBounds(double a, double b, double c);
bool IsWithinInt(int a, int b, int c);
bool IsOutsideRange(int a, int b, int c);
// a lies between (1 - c) b and (1 + c) b, with a on the same side of 0 as the bounds.
bool IsWithinRelTolerance(double a, double b, double c);
// a and b agree when both are rounded to n decimals; compared as 32-bit integers, so a * 10^n
// must stay below 2^31 in magnitude.
bool IsEqualToDecimals(double a, double b, int n);
bool IsInfinite(double x);

// rounding and arithmetic
double RoundToDecimals(double x, int n);  // half values round upwards
// The magnitude rounded up to n decimals, the sign kept: how a utilisation or a required size is
// shown, so that the printed value is never below the one computed. A value at most 1e-9
// above a step stays on it (rounding noise of a value designed to it; the verdicts' tolerance at
// the limit 1.0), 0 comes out as +0, and a value that is no number is returned as it is.
double RoundUpToDecimals(double x, int n);
double RoundToStep(double a, double step);
int FormatToInt(double x);                // rounds as "%.0lf" does
double LargerOf(double a, double b);
double SmallerOf(double a, double b);
double LargestOf3(double a, double b, double c);
double LargestOf4(double a, double b, double c, double d);
double LargestOf5(double a, double b, double c, double d, double e);
double SmallestOf3(double a, double b, double c);
double SmallestOf4(double a, double b, double c, double d);
double SmallestOf5(double a, double b, double c, double d, double e);
// The largest or smallest of the first n values that follow the count (the first value when
// n < 1; 0 without values). Each value is converted to the result type, so a literal of the
// other type is safe; a count beyond the values given reads only those given.
template <class... Values>
double LargestOf(int n, Values... values);
template <class... Values>
double SmallestOf(int n, Values... values);
template <class... Values>
int MaxOfInts(int n, Values... values);
template <class... Values>
int MinOfInts(int n, Values... values);
double ClampToNonNegative(double x);
int Sign(int a);  // 1 for 0
double DivideValues(double a, double b);
double DivideByOneMinus(double a, double b);
double PowerOf(int base, int exponent);
double IntToDouble(int a);
std::int64_t MakeInt64(std::uint32_t low, std::int32_t high);
int ReturnFortyTwo();
// y at x in the table of n points with ascending x; 0 for x <= 0 and below the first x, the last
// y from the last x on; 0 for an empty table.
double InterpolateTable(int n, const double* xs, const double* ys, double x);

// numbers and texts
CString FormatNumber(double x, int n);  // "%.<n>lf"; 6 decimals for n < 0
// Digits in the radix (2 to 36; lower-case letters); a minus sign only in radix 10, other radixes
// show the two's-complement pattern. An unsupported radix gives an empty text.
CString IntToString(int value, int radix);
CString Int64ToString(std::int64_t value, int radix);
// Leading white space skipped, the longest number prefix converted, 0 when there is none.
double StringToDouble(const CString& text);
int StringToInt(const CString& text);
// The text of the library's string table under the id, empty when there is none.
CString LoadResourceString(UINT id);
// Adds or replaces an entry of the library's string table.
void SetResourceString(UINT id, const CString& text);

// texts and string arrays
// The parts between separators; after each part the rest is trimmed of white space, so two
// separators in a row give an empty part and a separator at the end gives no empty last part.
void SplitString(const CString& text, char separator, CStringArray& parts);
int CountFields(const CString& text, char separator);
bool IsAllDigits(const CString& text);  // true for an empty text
bool HasClassName(const CObject* object, LPCTSTR className);
CString ReplaceInCopy(const CString& text, LPCTSTR oldText, LPCTSTR newText);
// Widths count characters, not bytes. Mode 1 right-aligns, mode 2 centres (an odd fill goes to
// the left), every other mode left-aligns; a longer text is cut to the width when asked, its
// last kept character replaced by "~" when marked.
CString PadText(const CString& text, int width, int mode, char fill, bool bTruncate, bool bMark);
void SortStringArray(CStringArray& array, bool bAscending);
// Keeps the first of equal texts, in order; the remaining count.
int RemoveDuplicateStrings(CStringArray& array);

// ---- implementation of the templates above -----------------------------------------------------

namespace toolbox_detail {
double Extreme(int n, const double* values, int count, bool bLargest);
int Extreme(int n, const int* values, int count, bool bLargest);
}  // namespace toolbox_detail

template <class... Values>
double LargestOf(int n, Values... values)
{
  if constexpr (sizeof...(Values) == 0)
    return 0.0;
  else
  {
    const double v[] = {static_cast<double>(values)...};
    return toolbox_detail::Extreme(n, v, static_cast<int>(sizeof...(Values)), true);
  }
}

template <class... Values>
double SmallestOf(int n, Values... values)
{
  if constexpr (sizeof...(Values) == 0)
    return 0.0;
  else
  {
    const double v[] = {static_cast<double>(values)...};
    return toolbox_detail::Extreme(n, v, static_cast<int>(sizeof...(Values)), false);
  }
}

template <class... Values>
int MaxOfInts(int n, Values... values)
{
  if constexpr (sizeof...(Values) == 0)
    return 0;
  else
  {
    const int v[] = {static_cast<int>(values)...};
    return toolbox_detail::Extreme(n, v, static_cast<int>(sizeof...(Values)), true);
  }
}

template <class... Values>
int MinOfInts(int n, Values... values)
{
  if constexpr (sizeof...(Values) == 0)
    return 0;
  else
  {
    const int v[] = {static_cast<int>(values)...};
    return toolbox_detail::Extreme(n, v, static_cast<int>(sizeof...(Values)), false);
  }
}
