/*
 * Checks the combination numbering, the search and bit helpers, the allocators and the exact text
 * of the debug printers. The numbering and bit tests fill their outputs with marker values first,
 * so that a refused call can be seen to have written nothing. The printer tests capture the output
 * in memory and compare the whole string, so a changed field width or line end makes them fail.
 */
#include "komb_arrays.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace
{
std::string Printed(const std::function<void(FILE*)>& print)
{
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  print(f);
  // Closing flushes the stream and brings buf and len up to date, so it has to come before the
  // string is built.
  std::fclose(f);
  std::string s(buf, len);
  // The buffer of open_memstream belongs to the caller; the string holds its own copy by now.
  std::free(buf);
  return s;
}
}  // namespace

TEST(KombArrays, ChoicesInMixedRadixFirstGroupFastest)
{
  const int a[3] = {11, 12, 0};
  const int b[3] = {21, 22, 23};
  const int* groups[2] = {a, b};
  const int expected[6][2] = {{11, 21}, {12, 21}, {11, 22}, {12, 22}, {11, 23}, {12, 23}};
  for (int k = 0; k < 6; ++k) {
    int out[2] = {0, 0};
    EXPECT_EQ(GetKombinationNr(k, 2, 3, groups, out), 1);
    EXPECT_EQ(out[0], expected[k][0]) << k;
    EXPECT_EQ(out[1], expected[k][1]) << k;
  }
  // 2 · 3 = 6 choices run from k = 0 to 5, so 6 is the first one refused.
  int out[2] = {-1, -1};
  EXPECT_EQ(GetKombinationNr(6, 2, 3, groups, out), 0);
  EXPECT_EQ(GetKombinationNr(-1, 2, 3, groups, out), 0);
  EXPECT_EQ(out[0], -1);
  EXPECT_EQ(out[1], -1);
}

TEST(KombArrays, EmptyGroupsAndColumnLimit)
{
  const int a[3] = {3, 7, 0};
  const int b[3] = {5, 0, 0};
  const int* groups[2] = {a, b};
  int out[2] = {0, 0};
  // The counts are 2 and 1: 1 % 2 = 1 picks 7, then 1 / 2 = 0 picks 5.
  EXPECT_EQ(GetKombinationNr(1, 2, 3, groups, out), 1);
  EXPECT_EQ(out[0], 7);
  EXPECT_EQ(out[1], 5);

  const int c[3] = {0, 0, 0};
  const int* withEmpty[2] = {c, a};
  int out2[2] = {9, 9};
  EXPECT_EQ(GetKombinationNr(1, 2, 3, withEmpty, out2), 1);
  EXPECT_EQ(out2[0], 9);  // an empty group leaves its entry as it was
  EXPECT_EQ(out2[1], 7);
  // only the first column counts with m = 1
  EXPECT_EQ(GetKombinationNr(1, 2, 1, groups, out), 0);

  const double d[3] = {1.5, 5e-8, 2.0};
  const double* dg[1] = {d};
  double dout[1] = {0.0};
  EXPECT_EQ(GetKombinationNrD(0, 1, 3, dg, dout), 1);
  EXPECT_EQ(dout[0], 1.5);
  EXPECT_EQ(GetKombinationNrD(1, 1, 3, dg, dout), 0);  // the list ends at the tiny entry
}

TEST(KombArrays, SearchCountAndBits)
{
  const int v[5] = {4, 0, 7, 4, 0};
  EXPECT_EQ(FindIndex(v, 5, 4), 0);
  EXPECT_EQ(FindIndex(v, 5, 9), -1);
  EXPECT_EQ(FindZero(v, 5), 1);
  EXPECT_EQ(CountNonZero(v, 5), 3);
  unsigned char bits[3] = {9, 9, 9};
  EXPECT_EQ(IntToBits(5, 3, bits), 1);
  EXPECT_EQ(bits[0], 1);
  EXPECT_EQ(bits[1], 0);
  EXPECT_EQ(bits[2], 1);
  unsigned char kept[3] = {9, 9, 9};
  // 8 = 2^3 is the smallest value that needs a fourth bit.
  EXPECT_EQ(IntToBits(8, 3, kept), 0);
  EXPECT_EQ(kept[0], 9);
}

TEST(KombArrays, AllocationIsZeroFilled)
{
  int** m = AllocIntMatrix(3, 4);
  ASSERT_NE(m, nullptr);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j)
      EXPECT_EQ(m[i][j], 0);
  m[1][2] = 5;
  ZeroIntMatrix(m, 3, 4);
  EXPECT_EQ(m[1][2], 0);
  FreeIntMatrix(3, m);
  double** d = AllocDoubleMatrix(2, 2);
  d[0][1] = 2.0;
  ZeroDoubleMatrix(d, 2, 2);
  EXPECT_EQ(d[0][1], 0.0);
  FreeDoubleMatrix(2, d);
  int* a = AllocInts(3);
  EXPECT_EQ(a[2], 0);
  std::free(a);
  EXPECT_EQ(AllocInts(0), nullptr);
}

TEST(KombArrays, Printing)
{
  const int v[3] = {7, 8, 9};
  EXPECT_EQ(Printed([&](FILE* f) { PrintIntVector(f, v, 3, "T", 1); }),
            "T\n    1     2 \n    8     9 \n");
  EXPECT_EQ(Printed([&](FILE* f) { PrintIntVector(f, v, 1, "", 1); }), "\n\n");

  const double d[2] = {1.25, 3e9};
  // 1.25 is exact in binary, so one decimal is a tie and rounds to the even digit, 1.2. 3e9
  // exceeds 1e9 and is replaced by the marker.
  EXPECT_EQ(Printed([&](FILE* f) { PrintVector(f, d, 2, "", 0, 1, true); }),
            "    0         1.2\n     > 1E9 ");
  // Seven decimals fall back to the five-decimal format.
  EXPECT_EQ(Printed([&](FILE* f) { PrintVector(f, d, 1, "V", 0, 7, false); }),
            "V\n         0 \n   1.25000 \n");

  const double r0[2] = {1.0, 2e9};
  const double r1[2] = {-0.5, 0.25};
  const double* rows[2] = {r0, r1};
  EXPECT_EQ(Printed([&](FILE* f) { PrintMatrix(f, rows, 2, 2, "M", 0, 2); }),
            "M\nrow\\col         0          1 \n   0         1.00      > 1E9 \n   1        -0.50       0.25 \n\n");
  // Nothing is compared here: the call only has to return without touching the null file.
  PrintMatrix(nullptr, rows, 2, 2, "M", 0, 2);
}
