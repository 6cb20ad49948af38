/*
 * Small numeric helpers: comparisons with a tolerance, rounding, extremes of argument lists and
 * sorting through qsort. They share no changing state. The list functions trust the caller's count
 * and argument types, while the sort functions ignore null pointers and counts with nothing to
 * sort.
 */
#include "numeric_helpers.h"

#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <vector>

namespace
{
// The band factors are stored constants, not 1 -/+ 0.001 computed at run time.
const double kTolLow = 0.999;
const double kTolHigh = 1.001;
// Both angle conversions use this rounded value, so one undoes the other up to rounding.
const double kPi = 3.141592654;

struct IndexedDouble
{
  double value;
  int index;
};
}  // namespace

int IsEqualTol(double a, double b)
{
  // The second alternative covers a <= 0, where 1.001*b is the lower bound.
  return (a >= 0.0 && kTolLow * b <= a && a <= kTolHigh * b) ||
         (a <= 0.0 && kTolHigh * b <= a && a <= kTolLow * b);
}

// For b = 10 and c = 0.1 the band is 9 to 11; for b = -10 the bounds swap, giving -11 to -9.
int IsInBand(double a, double b, double c)
{
  const double lo = 1.0 - c;
  const double hi = 1.0 + c;
  return (a >= 0.0 && lo * b <= a && a <= hi * b) || (a <= 0.0 && hi * b <= a && a <= lo * b);
}

int IsEqualRel(double a, double b, double c)
{
  // The larger magnitude sets the scale, so the order of a and b does not matter, and two zeros
  // are equal.
  return std::fabs(a - b) <= c * std::fmax(std::fabs(a), std::fabs(b));
}

int IsNearInteger(double a, double tol)
{
  const double f = std::fabs(a - std::trunc(a));
  // The second test catches values just below an integer: 2.999 has the fraction 0.999.
  return f <= tol || f >= 1.0 - tol;
}

double RoundUp(double x, int n)
{
  if (!std::isfinite(x))
    return x;
  const double p = std::pow(10.0, n);
  // Rounds the magnitude up; the 1e-9 keeps a tiny excess from adding a step. With n = 2, 2.341
  // gives 2.35 and 2.34 stays.
  const double up = std::ceil((std::fabs(x) - 1e-9) * p) / p;
  // Avoids a negative zero, which ceil returns for x = 0.
  return up == 0.0 ? 0.0 : std::copysign(up, x);
}

// Exact halves go towards zero: 2.5 gives 2 and 2.6 gives 3. x must fit into an int.
int RoundInt(double x)
{
  const int t = static_cast<int>(x);
  const double f = x - t;
  if (f > 0.5)
    return t + 1;
  if (f < -0.5)
    return t - 1;
  return t;
}

double AbsMax(double a, double b)
{
  return std::fabs(a) > std::fabs(b) ? a : b;
}

// Pass doubles only, since va_arg does not convert an int such as 0. With n = 0 the start value is
// returned.
double MaxOf(int n, ...)
{
  double r = -99999999.9;
  va_list ap;
  va_start(ap, n);
  for (int i = 0; i < n; ++i) {
    const double v = va_arg(ap, double);
    if (v > r)
      r = v;
  }
  va_end(ap);
  return r;
}

double MinOf(int n, ...)
{
  double r = 99999999.9;
  va_list ap;
  va_start(ap, n);
  for (int i = 0; i < n; ++i) {
    const double v = va_arg(ap, double);
    if (v < r)
      r = v;
  }
  va_end(ap);
  return r;
}

double AbsMaxOf(int n, ...)
{
  double r = 0.0;
  va_list ap;
  va_start(ap, n);
  for (int i = 0; i < n; ++i) {
    const double v = va_arg(ap, double);
    // Keeps the sign, and on equal magnitude the later argument wins: -3, 3 gives 3.
    if (std::fabs(v) >= std::fabs(r))
      r = v;
  }
  va_end(ap);
  return r;
}

int MaxOfInt(int n, ...)
{
  int r = -99999999;
  va_list ap;
  va_start(ap, n);
  for (int i = 0; i < n; ++i) {
    const int v = va_arg(ap, int);
    if (v > r)
      r = v;
  }
  va_end(ap);
  return r;
}

int MinOfInt(int n, ...)
{
  int r = 99999999;
  va_list ap;
  va_start(ap, n);
  for (int i = 0; i < n; ++i) {
    const int v = va_arg(ap, int);
    if (v < r)
      r = v;
  }
  va_end(ap);
  return r;
}

int AbsMaxOfInt(int n, ...)
{
  int r = 0;
  va_list ap;
  va_start(ap, n);
  for (int i = 0; i < n; ++i) {
    const int v = va_arg(ap, int);
    if (std::abs(v) >= std::abs(r))
      r = v;
  }
  va_end(ap);
  return r;
}

double Grad2Rad(double x)
{
  return x * kPi / 180.0;
}

double Rad2Grad(double x)
{
  return x * 180.0 / kPi;
}

int CompareDoubles(const void* a, const void* b)
{
  const double x = *static_cast<const double*>(a);
  const double y = *static_cast<const double*>(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

int CompareInts(const void* a, const void* b)
{
  const int x = *static_cast<const int*>(a);
  const int y = *static_cast<const int*>(b);
  // Compares instead of subtracting, which could overflow.
  return x < y ? -1 : (x > y ? 1 : 0);
}

int CompareIndexedDoubles(const void* a, const void* b)
{
  const double x = static_cast<const IndexedDouble*>(a)->value;
  const double y = static_cast<const IndexedDouble*>(b)->value;
  return x < y ? -1 : (x > y ? 1 : 0);
}

void SortDoubles(double* values, int n)
{
  if (values && n > 1)
    std::qsort(values, static_cast<size_t>(n), sizeof(double), CompareDoubles);
}

void SortInts(int* values, int n)
{
  if (values && n > 1)
    std::qsort(values, static_cast<size_t>(n), sizeof(int), CompareInts);
}

// Leaves values as they are and writes zero-based positions: 3, 1, 2 gives 1, 2, 0. The order
// among equal values is not defined.
void SortIndexByValue(const double* values, int* indices, int n)
{
  if (!values || !indices || n < 1)
    return;
  std::vector<IndexedDouble> pairs(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    pairs[static_cast<size_t>(i)] = {values[i], i};
  std::qsort(pairs.data(), pairs.size(), sizeof(IndexedDouble), CompareIndexedDoubles);
  for (int i = 0; i < n; ++i)
    indices[i] = pairs[static_cast<size_t>(i)].index;
}
