/*
 * Checks the array classes through their public calls and compares whole contents after each step,
 * so a wrong shift, gap or size shows up at once. Items turns an array into a vector for those
 * comparisons, and RaisesInvalidArg turns a refused call into a bool. Each test builds its own
 * arrays, so the tests can run in any order, but the steps inside one build on the contents left
 * by the step before.
 */
#include "afxcoll.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Reads through operator[] and GetSize, so a failing comparison may come from either of them as
// well as from the call under test.
template <class T, class A>
std::vector<T> Items(const CArray<T, A>& a) {
  std::vector<T> r;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) r.push_back(a[i]);
  return r;
}

template <class F>
bool RaisesInvalidArg(F f) {
  // The framework throws exceptions as pointers, and the catcher has to release them with Delete.
  // An exception of another type passes through and fails the test.
  try {
    f();
  } catch (CInvalidArgException* e) {
    e->Delete();
    return true;
  }
  return false;
}

TEST(CArray, GrowsWithZeroedElements) {
  CArray<int, int> a;
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(a.GetUpperBound(), -1);
  // The second argument sets how far storage grows at a time; it does not count towards the size,
  // which becomes 3.
  a.SetSize(3, 8);
  EXPECT_EQ(Items(a), (std::vector<int>{0, 0, 0}));
  // Index 6 lies past the end of 3 elements, so the size becomes 7 and indexes 3 to 5 are zeroed.
  a.SetAtGrow(6, 5);
  EXPECT_EQ(a.GetSize(), 7);
  EXPECT_EQ(Items(a), (std::vector<int>{0, 0, 0, 0, 0, 0, 5}));
  EXPECT_EQ(a.Add(9), 7);
  EXPECT_EQ(a.GetUpperBound(), 7);
  a.ElementAt(0) = 1;
  a[1] = 2;
  a.SetAt(2, 3);
  EXPECT_EQ(Items(a), (std::vector<int>{1, 2, 3, 0, 0, 0, 5, 9}));
  a.SetSize(2);
  EXPECT_EQ(Items(a), (std::vector<int>{1, 2}));
  a.SetSize(4);  // shrinking and growing again gives fresh zeros, not the old values
  EXPECT_EQ(Items(a), (std::vector<int>{1, 2, 0, 0}));
  a.RemoveAll();
  EXPECT_EQ(a.GetSize(), 0);
}

TEST(CArray, InsertAndRemove) {
  CArray<int, int> a;
  for (int v : {10, 20, 30}) a.Add(v);
  a.InsertAt(1, 7, 2);
  EXPECT_EQ(Items(a), (std::vector<int>{10, 7, 7, 20, 30}));
  a.InsertAt(7, 99);  // beyond the end: the gap is filled with default elements
  EXPECT_EQ(Items(a), (std::vector<int>{10, 7, 7, 20, 30, 0, 0, 99}));
  a.RemoveAt(0, 2);
  EXPECT_EQ(Items(a), (std::vector<int>{7, 20, 30, 0, 0, 99}));
  a.RemoveAt(5);
  EXPECT_EQ(Items(a), (std::vector<int>{7, 20, 30, 0, 0}));
  CArray<int, int> b;
  b.Add(1);
  b.Add(2);
  a.InsertAt(1, &b);
  EXPECT_EQ(Items(a), (std::vector<int>{7, 1, 2, 20, 30, 0, 0}));
  // Append returns the index of the first appended element, which is the old size.
  EXPECT_EQ(a.Append(b), 7);
  EXPECT_EQ(Items(a), (std::vector<int>{7, 1, 2, 20, 30, 0, 0, 1, 2}));
  b.Append(b);  // appending an array to itself doubles it
  EXPECT_EQ(Items(b), (std::vector<int>{1, 2, 1, 2}));
  a.Copy(b);
  EXPECT_EQ(Items(a), (std::vector<int>{1, 2, 1, 2}));
}

TEST(CArray, IndexesOutsideRaiseInvalidArgument) {
  CArray<int, int> a;
  a.Add(1);
  // Index 1 equals the size, so it is the first index refused.
  EXPECT_TRUE(RaisesInvalidArg([&] { a.GetAt(1); }));
  EXPECT_TRUE(RaisesInvalidArg([&] { a[-1] = 0; }));
  EXPECT_TRUE(RaisesInvalidArg([&] { a.SetAt(5, 0); }));
  EXPECT_TRUE(RaisesInvalidArg([&] { a.RemoveAt(0, 2); }));
  EXPECT_TRUE(RaisesInvalidArg([&] { a.SetSize(-1); }));
  EXPECT_EQ(Items(a), (std::vector<int>{1}));  // nothing changed by the refused calls
}

TEST(CArray, ElementsOfClassTypeSurviveGrowthAndSelfReference) {
  CStringArray s;
  s.Add("erste");
  for (int i = 0; i < 100; ++i) s.Add(s[0]);  // the argument lives in the array that grows
  EXPECT_EQ(s.GetSize(), 101);
  EXPECT_STREQ(s[100], "erste");
  s.SetAtGrow(200, s[0]);
  EXPECT_STREQ(s[200], "erste");
  EXPECT_STREQ(s[150], "");
  // The source element moves from index 200 to 201 during the insertion, so its value must be
  // taken before the shift.
  s.InsertAt(0, s[200]);
  EXPECT_STREQ(s[0], "erste");
  EXPECT_EQ(s.GetSize(), 202);
}

// The plain members have no initialisers, so zeros in a fresh record have to come from the array,
// while name and values need real construction and copying.
struct Record {
  int n;
  double x;
  CString name;
  CArray<double, double> values;
};

TEST(CArray, RecordsStartZeroedAndCopyDeeply) {
  CArray<Record, const Record&> a;
  a.SetSize(2);
  EXPECT_EQ(a[1].n, 0);
  EXPECT_EQ(a[1].x, 0.0);
  EXPECT_TRUE(a[1].name.IsEmpty());
  a[0].values.Add(1.5);
  a[0].name = "Sparren";
  CArray<Record, const Record&> b(a);
  b[0].values[0] = 9.0;
  EXPECT_EQ(a[0].values[0], 1.5);
  EXPECT_STREQ(b[0].name, "Sparren");
}

TEST(CArray, NumberArraysOfTheFramework) {
  CUIntArray u;
  CDWordArray d;
  CByteArray b;
  CPtrArray p;
  CObArray o;
  // The value is above INT_MAX (2147483647), so it would come back negative if the elements were
  // signed.
  u.Add(4000000000u);
  d.Add(7);
  b.Add(255);
  int x = 0;
  p.Add(&x);
  o.Add(nullptr);
  EXPECT_EQ(u[0], 4000000000u);
  EXPECT_EQ(d[0], 7u);
  EXPECT_EQ(b[0], 255);
  EXPECT_EQ(p[0], &x);
  EXPECT_EQ(o[0], nullptr);
}

}  // namespace
