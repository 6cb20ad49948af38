/*
 * Picks the k-th combination of one alternative per group and supplies the int and double array
 * helpers around it. Both public numbering functions share one template and differ only in element
 * type and in the test that ends a group's list. The allocating and zeroing matrix helpers go row
 * by row through the vector ones. Memory comes from calloc, so it has to go back through std::free
 * or the matching matrix function.
 */
#include "komb_arrays.h"

#include <cmath>
#include <cstdlib>

namespace
{
// Reads k as a mixed-radix number whose bases are the groups' alternative counts. With counts 2
// and 3, k = 3 gives 3 % 2 = 1 for the first group, then 3 / 2 = 1 and 1 % 3 = 1 for the second,
// so both take their second alternative.
template <typename T, typename IsAlt>
int KombinationNr(int k, int n, int m, const T* const* groups, T* out, IsAlt isAlt)
{
  if (n < 0 || (n > 0 && !groups))
    return 0;
  // N = product of the non-zero alternative counts, 1 when every group is empty
  long long total = 1;
  for (int j = 0; j < n; ++j) {
    int c = 0;
    for (int i = 0; groups[j] && i < m && isAlt(groups[j][i]); ++i)
      ++c;
    if (c > 0)
      total *= c;
    // The cap lies above every int k, so it cannot change the range check below while it holds the
    // product down over many groups.
    if (total > (1LL << 40))
      total = 1LL << 40;
  }
  // With all groups empty total stays 1, so k = 0 succeeds and writes nothing.
  if (k < 0 || k >= total)
    return 0;
  long long r = k;
  for (int j = 0; j < n; ++j) {
    int c = 0;
    for (int i = 0; groups[j] && i < m && isAlt(groups[j][i]); ++i)
      ++c;
    // Skipping an empty group also keeps the modulo and the division below from dividing by zero.
    if (c == 0)
      continue;
    out[j] = groups[j][r % c];
    r /= c;
  }
  return 1;
}

// Indexed by the number of decimals, so a caller has to bound it to 0 to 5 first.
const char* const kRowFormats[6] = {"%10.0lf ", "%10.1lf ", "%10.2lf ",
                                    "%10.3lf ", "%10.4lf ", "%10.5lf "};
const char* const kColumnFormats[6] = {"%5d  %10.0lf\n", "%5d  %10.1lf\n", "%5d  %10.2lf\n",
                                       "%5d  %10.3lf\n", "%5d  %10.4lf\n", "%5d  %10.5lf\n"};
}  // namespace

int GetKombinationNr(int k, int n, int m, const int* const* groups, int* out)
{
  return KombinationNr(k, n, m, groups, out, [](int v) { return v != 0; });
}

// Only the magnitude is tested, so a negative value counts as an alternative too.
int GetKombinationNrD(int k, int n, int m, const double* const* groups, double* out)
{
  return KombinationNr(k, n, m, groups, out, [](double v) { return std::fabs(v) >= 1e-7; });
}

int FindIndex(const int* values, int n, int key)
{
  for (int i = 0; values && i < n; ++i)
    if (values[i] == key)
      return i;
  return -1;
}

int FindZero(const int* values, int n)
{
  return FindIndex(values, n, 0);
}

int CountNonZero(const int* values, int n)
{
  int c = 0;
  for (int i = 0; values && i < n; ++i)
    if (values[i] != 0)
      ++c;
  return c;
}

int IntToBits(int value, int n, unsigned char* bits)
{
  if (n < 0 || n > 31 || !bits)
    return 0;
  const int limit = static_cast<int>(std::pow(2.0, n) > 2147483647.0 ? 2147483647.0
                                                                     : std::pow(2.0, n));
  // For n = 31 the check is left out because no int reaches 2^31. A negative value passes and
  // gives the low bits of its two's complement, so -1 with n = 3 writes 1, 1, 1.
  if (n < 31 && value >= limit)
    return 0;
  for (int i = 0; i < n; ++i)
    bits[i] = ((static_cast<unsigned>(value) >> i) & 1u) ? 1 : 0;
  return 1;
}

int* AllocInts(int n)
{
  return n > 0 ? static_cast<int*>(std::calloc(n, sizeof(int))) : nullptr;
}

double* AllocDoubles(int n)
{
  return n > 0 ? static_cast<double*>(std::calloc(n, sizeof(double))) : nullptr;
}

int** AllocIntMatrix(int n, int m)
{
  if (n <= 0)
    return nullptr;
  int** rows = static_cast<int**>(std::calloc(n, sizeof(int*)));
  // A row stays null when m is not positive or its own allocation fails.
  for (int i = 0; rows && i < n; ++i)
    rows[i] = AllocInts(m);
  return rows;
}

double** AllocDoubleMatrix(int n, int m)
{
  if (n <= 0)
    return nullptr;
  double** rows = static_cast<double**>(std::calloc(n, sizeof(double*)));
  for (int i = 0; rows && i < n; ++i)
    rows[i] = AllocDoubles(m);
  return rows;
}

// n has to be the row count used at allocation; null rows need no check because std::free ignores
// them.
void FreeIntMatrix(int n, int** rows)
{
  if (!rows)
    return;
  for (int i = 0; i < n; ++i)
    std::free(rows[i]);
  std::free(rows);
}

void FreeDoubleMatrix(int n, double** rows)
{
  if (!rows)
    return;
  for (int i = 0; i < n; ++i)
    std::free(rows[i]);
  std::free(rows);
}

void ZeroInts(int* values, int n)
{
  for (int i = 0; values && i < n; ++i)
    values[i] = 0;
}

void ZeroDoubles(double* values, int n)
{
  for (int i = 0; values && i < n; ++i)
    values[i] = 0.0;
}

void ZeroIntMatrix(int** rows, int n, int m)
{
  for (int i = 0; rows && i < n; ++i)
    ZeroInts(rows[i], m);
}

void ZeroDoubleMatrix(double** rows, int n, int m)
{
  for (int i = 0; rows && i < n; ++i)
    ZeroDoubles(rows[i], m);
}

void PrintIntVector(FILE* file, const int* values, int end, const char* title, int start)
{
  if (!file)
    return;
  if (title && *title)
    std::fprintf(file, "%s\n", title);
  if (start < end && values) {
    for (int i = start; i < end; ++i)
      std::fprintf(file, "%5d ", i);
    std::fprintf(file, "\n");
    for (int i = start; i < end; ++i)
      std::fprintf(file, "%5d ", values[i]);
  }
  std::fprintf(file, "\n");
  // An empty range or a null array gives two line ends, in place of the index line and the value
  // line.
  if (start >= end || !values)
    std::fprintf(file, "\n");
}

void PrintVector(FILE* file, const double* values, int end, const char* title, int start,
                 int decimals, bool column)
{
  if (!file)
    return;
  if (title && *title)
    std::fprintf(file, "%s\n", title);
  if (!values)
    return;
  if (column) {
    for (int i = start; i < end; ++i) {
      if (std::fabs(values[i]) > 1e9)
        std::fprintf(file, "%10s ", "> 1E9");
      else if (decimals >= 0 && decimals <= 5)
        std::fprintf(file, kColumnFormats[decimals], i, values[i]);
    }
    return;
  }
  for (int i = start; i < end; ++i)
    std::fprintf(file, "%10d ", i);
  std::fprintf(file, "\n");
  // A negative count prints no values, and one above 5 uses the five-decimal format.
  if (decimals >= 0)
    for (int i = start; i < end; ++i)
      std::fprintf(file, kRowFormats[decimals > 5 ? 5 : decimals], values[i]);
  std::fprintf(file, "\n");
}

void PrintMatrix(FILE* file, const double* const* rows, int rowEnd, int colEnd, const char* title,
                 int start, int decimals)
{
  if (!file)
    return;
  std::fprintf(file, "%s\n", title ? title : "");
  // The heading is seven characters wide like the row label below, which keeps the columns
  // aligned.
  std::fprintf(file, "row\\col");
  for (int c = start; c < colEnd; ++c)
    std::fprintf(file, "%10d ", c);
  for (int r = start; rows && r < rowEnd; ++r) {
    std::fprintf(file, "\n");
    std::fprintf(file, "%4d   ", r);
    for (int c = start; rows[r] && c < colEnd; ++c) {
      const double v = rows[r][c];
      if (std::fabs(v) > 1e9)
        std::fprintf(file, "%10s ", "> 1E9");
      else if (decimals >= 0 && decimals <= 5)
        std::fprintf(file, kRowFormats[decimals], v);
    }
  }
  std::fprintf(file, "\n");
  std::fprintf(file, "\n");
}
