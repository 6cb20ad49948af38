#include "afxcoll.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

template <class K, class AK, class V, class AV>
std::vector<std::pair<K, V>> Walk(const CMap<K, AK, V, AV>& m) {
  std::vector<std::pair<K, V>> r;
  for (POSITION pos = m.GetStartPosition(); pos;) {
    K k;
    V v;
    m.GetNextAssoc(pos, k, v);
    r.emplace_back(k, v);
  }
  return r;
}

std::vector<int> Keys(const CMap<int, int, int, int>& m) {
  std::vector<int> r;
  for (auto& kv : Walk(m)) r.push_back(kv.first);
  return r;
}

// Integer keys hash to key >> 4 (on 32 bits), the bucket is that modulo 17, new keys go to the
// head of their bucket, and the walk goes bucket by bucket:
//   5 >> 4 = 0          -> bucket 0
//   16 >> 4 = 1         -> bucket 1
//   20 >> 4 = 1         -> bucket 1
//   300 >> 4 = 18       -> 18 mod 17 = 1
//   33 >> 4 = 2         -> bucket 2
//   1 >> 4 = 0          -> bucket 0
//   -1 = 0xFFFFFFFF, >> 4 = 2^28 - 1; 2^4 = 16 = -1 (mod 17), so 2^28 = (-1)^7 = 16 and
//   2^28 - 1 = 15 (mod 17) -> bucket 15
// Inserted in that order: bucket 0 holds 1, 5; bucket 1 holds 300, 20, 16; bucket 2 holds 33;
// bucket 15 holds -1.
TEST(CMap, IntegerKeysWalkInBucketOrder) {
  CMap<int, int, int, int> m;
  EXPECT_EQ(m.GetHashTableSize(), 17u);
  EXPECT_EQ(m.GetStartPosition(), nullptr);
  for (int k : {5, 16, 20, 300, 33, 1, -1}) m[k] = k * 10;
  EXPECT_EQ(Keys(m), (std::vector<int>{1, 5, 300, 20, 16, 33, -1}));
  EXPECT_EQ(m.GetCount(), 7);
  int v = 0;
  EXPECT_TRUE(m.Lookup(300, v));
  EXPECT_EQ(v, 3000);
  EXPECT_FALSE(m.Lookup(301, v));
  EXPECT_EQ(v, 3000);
  m.SetAt(20, 7);  // an existing key keeps its place in the walk
  EXPECT_EQ(Keys(m), (std::vector<int>{1, 5, 300, 20, 16, 33, -1}));
  EXPECT_TRUE(m.RemoveKey(300));
  EXPECT_FALSE(m.RemoveKey(300));
  EXPECT_EQ(Keys(m), (std::vector<int>{1, 5, 20, 16, 33, -1}));
  EXPECT_EQ(m[999], 0);  // subscript of an absent key adds a zero value
  EXPECT_EQ(m.GetCount(), 7);
}

// With 7 buckets: 5 -> 0, 16 -> 1, 20 -> 1, 300 -> 18 mod 7 = 4, 33 -> 2, 1 -> 0.
TEST(CMap, InitHashTableSetsTheBucketCount) {
  CMap<int, int, int, int> m;
  m.InitHashTable(7);
  for (int k : {5, 16, 20, 300, 33, 1}) m[k] = k;
  EXPECT_EQ(Keys(m), (std::vector<int>{1, 5, 20, 16, 33, 300}));
  // Re-sizing a filled map keeps every entry; each new chain takes its keys in the old walk's
  // order. With 17 buckets: 1, 5 -> 0; 20, 16 and 300 (18 mod 17) -> 1; 33 -> 2.
  m.InitHashTable(17);
  EXPECT_EQ(m.GetCount(), 6);
  EXPECT_EQ(Keys(m), (std::vector<int>{1, 5, 20, 16, 300, 33}));
  // Emptying keeps the table size for the next insertions.
  m.RemoveAll();
  EXPECT_EQ(m.GetHashTableSize(), 17u);
  EXPECT_TRUE(m.IsEmpty());
  m[300] = 1;
  EXPECT_EQ(Keys(m), (std::vector<int>{300}));
}

// Texts hash as h = h * 33 + c over their bytes, the bytes taken as signed chars:
//   "A"  = 65                        -> 65 mod 17 = 14
//   "B"  = 66                        -> 15
//   "AB" = 65 * 33 + 66 = 2211       -> 2211 - 17 * 130 = 1
//   "BA" = 66 * 33 + 65 = 2243       -> 2243 - 17 * 131 = 16
//   "Q"  = 81                        -> 81 - 68 = 13
//   "b"  = 98                        -> 98 - 85 = 13
//   "Ä"  = bytes C3 84 = -61, -124: h = -61 * 33 - 124 = -2137, i.e. 2^32 - 2137; 2^32 = 1
//          (mod 17), so 1 - 2137 = -2136 = -(17 * 125 + 11) = -11 = 6 (mod 17)  -> bucket 6
// Walk: AB (1), Ä (6), b then Q (13, b inserted later so at the head), A (14), B (15), BA (16).
TEST(CMap, TextKeysWalkInBucketOrder) {
  CMapStringToPtr m;
  int values[7];
  const char* keys[] = {"A", "B", "AB", "BA", "Q", "b", "Ä"};
  for (int i = 0; i < 7; ++i) m.SetAt(keys[i], &values[i]);
  std::vector<std::string> walk;
  for (auto& kv : Walk(m)) walk.push_back(kv.first.GetString());
  EXPECT_EQ(walk, (std::vector<std::string>{"AB", "Ä", "b", "Q", "A", "B", "BA"}));
  void* p = nullptr;
  EXPECT_TRUE(m.Lookup("Q", p));
  EXPECT_EQ(p, &values[4]);
  EXPECT_FALSE(m.Lookup("q", p));  // keys compare exactly
  EXPECT_STREQ(m.GetRuntimeClass()->m_lpszClassName, "CMapStringToPtr");

  // The template with CString keys hashes the same way.
  CMap<CString, const CString&, int, int> t;
  for (int i = 0; i < 7; ++i) t[keys[i]] = i;
  std::vector<std::string> walk2;
  for (auto& kv : Walk(t)) walk2.push_back(kv.first.GetString());
  EXPECT_EQ(walk2, walk);
}

struct CellKey {
  int row, col;
};

}  // namespace

// A key of its own brings its hash and equality, as the analysis caches do.
template <>
UINT AFXAPI HashKey<const CellKey&>(const CellKey& k) {
  return static_cast<UINT>(1000 * k.row + k.col);
}
template <>
BOOL AFXAPI CompareElements<CellKey, CellKey>(const CellKey* a, const CellKey* b) {
  return a->row == b->row && a->col == b->col;
}

namespace {

// Hash 1000 r + c over 401 buckets: (0,5) -> 5; (1,0) -> 1000 mod 401 = 198; (0,198) -> 198;
// (2,0) -> 2000 - 1604 = 396. Walk: (0,5), then bucket 198 with (0,198) ahead of (1,0), (2,0).
TEST(CMap, KeyOfItsOwnUsesItsHashAndEquality) {
  CMap<CellKey, const CellKey&, double, double> m;
  m.InitHashTable(401);
  m[{1, 0}] = 1.0;
  m[{0, 5}] = 2.0;
  m[{0, 198}] = 3.0;
  m[{2, 0}] = 4.0;
  std::vector<std::pair<int, int>> walk;
  for (auto& kv : Walk(m)) walk.emplace_back(kv.first.row, kv.first.col);
  EXPECT_EQ(walk, (std::vector<std::pair<int, int>>{{0, 5}, {0, 198}, {1, 0}, {2, 0}}));
  double v = 0;
  EXPECT_TRUE(m.Lookup({0, 198}, v));
  EXPECT_EQ(v, 3.0);
  EXPECT_FALSE(m.Lookup({0, 199}, v));
}

TEST(CMap, CopiesKeepTheWalkAndAreIndependent) {
  CMap<int, int, CString, const CString&> m;
  for (int k : {5, 16, 20}) m[k] = "v";
  CMap<int, int, CString, const CString&> c(m);
  c[20] = "w";
  CString s;
  ASSERT_TRUE(m.Lookup(20, s));
  EXPECT_STREQ(s, "v");
  std::vector<int> keys;
  for (auto& kv : Walk(c)) keys.push_back(kv.first);
  EXPECT_EQ(keys, (std::vector<int>{5, 20, 16}));
}

}  // namespace
