/*
 * Tests the record database through its public calls: chapters are defined, filled by slot number,
 * sorted, and read back by slot or through the sort index. The table is one per process, so the
 * fixture frees it before and after each of its tests. The fixture also installs a host whose
 * message function collects box texts, which lets tests check that a bad index position is
 * reported and a good one stays silent. The last test runs without the fixture and follows a
 * message to the platform's own box.
 */
#include "dbm.h"
#include "drovik_host.h"

#include <gtest/gtest.h>

#include <winapi_layer.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// Box texts in order of arrival. It is global because the host calls a plain function that gets no
// context pointer; SetUp empties it so that counts start at zero.
std::vector<std::string> g_boxes;

int record_box(const char* text, const char*, unsigned)
{
  // Stores a copy of the text, so the comparison later does not depend on the caller's buffer.
  g_boxes.emplace_back(text);
  return DROVIK_IDOK;
}

class DbmTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    dbm_free();
    g_boxes.clear();
    drovik_host h = {record_box, nullptr, nullptr};
    drovik_set_host(&h);
  }
  void TearDown() override
  {
    drovik_set_host(nullptr);
    dbm_free();
  }
};

// Field offsets matter here, because the key lists name them: a at 0, b at 4, r at 8, text at 16.
// "i4:4 " therefore sorts by b and "c2:16 " by the first two characters of text.
struct Rec {
  int32_t a;
  int32_t b;
  double r;
  char text[8];
};
// The tests pass 24 as the record length to dbm_define; a Rec of another size would no longer
// match the bytes copied in and out.
static_assert(sizeof(Rec) == 24);

Rec rec(int a, int b = 0, double r = 0.0, const char* t = "")
{
  Rec x = {};
  x.a = a;
  x.b = b;
  x.r = r;
  // At most 7 characters are copied, so the eighth byte stays zero from the initialisation and
  // text is always terminated.
  std::strncpy(x.text, t, 7);
  return x;
}

// Walks a chapter through its sort index and collects field a.
std::vector<int> walk(int ic)
{
  std::vector<int> out;
  // The bound is the record count, not the index length, so the index must be fresh. Positions
  // whose slot is empty are skipped.
  for (int i = 1; i <= dbm_count(ic); ++i) {
    Rec r;
    if (dbm_sget(ic, i, &r))
      out.push_back(r.a);
  }
  return out;
}

TEST_F(DbmTest, DefineGrowsTheTableInTens)
{
  EXPECT_EQ(dbm_define(5, 2, 24, 0, 0, "FIVE"), 5);
  EXPECT_EQ(dbm_table_length(), 10);
  // Chapter 5 asked for 0 slots and got 10; its neighbours exist in the table but are undefined,
  // with capacity 0.
  for (int ic = 1; ic <= 10; ++ic)
    EXPECT_EQ(dbm_capacity(ic), ic == 5 ? 10 : 0) << ic;
  Rec r = rec(7);
  ASSERT_EQ(dbm_put(5, 3, &r), 3);

  EXPECT_EQ(dbm_define(11, 1, 8, 0, 0, "ELEVEN"), 11);
  EXPECT_EQ(dbm_table_length(), 20);
  // Growing the table from 10 to 20 chapters must carry the records of chapter 5 along.
  Rec back = {};
  EXPECT_EQ(dbm_get(5, 3, &back), 3);
  EXPECT_EQ(back.a, 7);
  EXPECT_EQ(dbm_find("FIVE"), 5);
  EXPECT_EQ(dbm_version("ELEVEN"), 1);
}

TEST_F(DbmTest, TheGenerationChangesWithEveryChangeAndOnlyThen)
{
  dbm_define(1, 1, 24, 0, 0, "A");
  Rec r = rec(3), back = {};
  // The order counts: each step works on the state the previous ones left. The sort needs the
  // record in slot 2, the sorted put needs the index, and the free comes last because it removes
  // the chapters.
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"put", [&] { dbm_put(1, 2, &r); }},
      {"put again", [&] { dbm_put(1, 2, &r); }},
      {"sort", [&] { dbm_sort(1, "i4:0 "); }},
      {"sorted put", [&] { dbm_sput(1, 1, &r); }},
      {"delete", [&] { dbm_delete(1, 2); }},
      {"clear", [&] { dbm_clear(1); }},
      {"define", [&] { dbm_define(2, 1, 24, 0, 0, "B"); }},
      {"free", [&] { dbm_free(); }},
  };
  for (const auto& c : changes) {
    const uint64_t before = dbm_generation();
    // Reads must leave the number alone even when they miss, as in the first round, where there is
    // neither a record nor an index.
    dbm_get(1, 2, &back);
    dbm_sget(1, 1, &back);
    dbm_count(1);
    EXPECT_EQ(dbm_generation(), before) << "reading before " << c.what;
    c.change();
    EXPECT_NE(dbm_generation(), before) << c.what;
  }
}

TEST_F(DbmTest, DefineRefusesBadArguments)
{
  EXPECT_EQ(dbm_define(0, 1, 24, 0, 0, "X"), 0);
  EXPECT_EQ(dbm_define(1, 1, 24, 0, 0, nullptr), 0);
  EXPECT_EQ(dbm_define(1, 1, 0, 0, 0, "X"), 0);
  EXPECT_EQ(dbm_define(1, 1, -8, 0, 0, "X"), 0);
  EXPECT_EQ(dbm_table_length(), 0);
}

TEST_F(DbmTest, SlotCountAndRedefinition)
{
  dbm_define(1, 1, 24, 3, 0, "A");
  EXPECT_EQ(dbm_capacity(1), 10);
  dbm_define(1, 1, 24, -5, 0, "A");
  EXPECT_EQ(dbm_capacity(1), 10);
  dbm_define(2, 1, 24, 250, 0, "B");
  Rec r = rec(1);
  dbm_put(2, 17, &r);
  // Asking for 0 slots on a chapter already defined keeps its 250 slots, while the records go.
  dbm_define(2, 1, 24, 0, 0, "B");
  EXPECT_EQ(dbm_capacity(2), 250);
  EXPECT_EQ(dbm_count(2), 0); // redefinition discards the records
  EXPECT_EQ(dbm_get(2, 17, nullptr), 0);
}

TEST_F(DbmTest, PutGrowsInStepsOfTheGrowthStep)
{
  dbm_define(1, 1, 24, 10, 10, "A");
  Rec r = rec(1);
  for (int i = 1; i <= 10; ++i)
    ASSERT_EQ(dbm_put(1, i, &r), i);
  // All ten slots are taken, so the first empty one is 11 and the chapter grows by one step to 20.
  EXPECT_EQ(dbm_put(1, 0, &r), 11);
  EXPECT_EQ(dbm_capacity(1), 20);

  dbm_define(2, 1, 24, 10, 10, "B");
  // Slot 25 needs two steps, 10 to 20 to 30; the slots skipped stay empty and are not counted.
  EXPECT_EQ(dbm_put(2, 25, &r), 25);
  EXPECT_EQ(dbm_capacity(2), 30);
  EXPECT_EQ(dbm_count(2), 1);
  // An absurd record number fails instead of exhausting memory.
  EXPECT_EQ(dbm_put(2, 2000000000, &r), 0);
  EXPECT_EQ(dbm_capacity(2), 30);
}

TEST_F(DbmTest, PutWithoutNumberTakesTheFirstEmptySlot)
{
  dbm_define(1, 1, 24, 0, 0, "A");
  Rec r = rec(1);
  dbm_put(1, 1, &r);
  dbm_put(1, 3, &r);
  EXPECT_EQ(dbm_put(1, 0, &r), 2);
  EXPECT_EQ(dbm_put(1, -4, &r), 4);
  // Freeing a slot must also move back the chapter's mark below which all slots are occupied, or
  // the next search would start past slot 2.
  dbm_delete(1, 2);
  EXPECT_EQ(dbm_put(1, 0, &r), 2); // a freed slot is found again
  EXPECT_EQ(dbm_put(1, 0, &r), 5);
}

TEST_F(DbmTest, GetAndDeleteOfMissingRecords)
{
  dbm_define(1, 1, 24, 0, 0, "A");
  Rec r = rec(9), back = rec(-1);
  dbm_put(1, 2, &r);
  EXPECT_EQ(dbm_get(1, 3, &back), 0);
  EXPECT_EQ(back.a, -1); // nothing copied
  // With a null destination the call only tells whether the record exists.
  EXPECT_EQ(dbm_get(1, 2, nullptr), 2);
  EXPECT_EQ(dbm_get(1, 0, &back), 0);
  EXPECT_EQ(dbm_get(1, 11, &back), 0);
  EXPECT_EQ(dbm_get(7, 1, &back), 0);
  EXPECT_EQ(dbm_get(-1, 1, &back), 0);
  // record numbers whose slot index (number - 1) would overflow
  for (const int irec : {std::numeric_limits<int>::min(), -1, std::numeric_limits<int>::max()}) {
    EXPECT_EQ(dbm_get(1, irec, &back), 0) << irec;
    // The result of a delete is the number of records left, so 1 means that nothing was removed.
    EXPECT_EQ(dbm_delete(1, irec), 1) << irec;
  }
  EXPECT_EQ(back.a, -1);

  EXPECT_EQ(dbm_delete(1, 3), 1); // empty slot: count unchanged
  EXPECT_EQ(dbm_delete(1, 99), 1);
  EXPECT_EQ(dbm_delete(1, 2), 0);
  EXPECT_EQ(dbm_delete(12, 2), 0);
}

TEST_F(DbmTest, RecordsAreZeroFilledCopies)
{
  dbm_define(1, 1, 24, 0, 0, "A");
  Rec r = rec(3, 4, 2.5, "abc");
  dbm_put(1, 1, &r);
  r.a = 100; // the database keeps its own copy
  Rec back;
  dbm_get(1, 1, &back);
  EXPECT_EQ(back.a, 3);
  EXPECT_EQ(back.b, 4);
  EXPECT_DOUBLE_EQ(back.r, 2.5);
  EXPECT_STREQ(back.text, "abc");
}

TEST_F(DbmTest, ClearEmptiesTheChapter)
{
  dbm_define(1, 1, 24, 40, 20, "A");
  Rec r = rec(1);
  dbm_put(1, 35, &r);
  dbm_sort(1, "pack");
  EXPECT_EQ(dbm_clear(1), 1);
  EXPECT_EQ(dbm_count(1), 0);
  // Clearing brings the capacity to the growth step of 20, not back to the 40 slots defined.
  EXPECT_EQ(dbm_capacity(1), 20);
  EXPECT_EQ(dbm_chapter(1)->nsrt, 0);
  EXPECT_EQ(dbm_clear(50), 0);
}

TEST_F(DbmTest, PackListsRecordsInStorageOrder)
{
  dbm_define(1, 1, 24, 0, 0, "A");
  for (int s : {9, 2, 5}) {
    Rec r = rec(s * 10);
    dbm_put(1, s, &r);
  }
  EXPECT_EQ(dbm_sort(1, "pack"), 1);
  Rec r;
  // The result is the physical slot: the index holds slots 2, 5, 9, so position 2 gives 5.
  EXPECT_EQ(dbm_sget(1, 2, &r), 5);
  EXPECT_EQ(r.a, 50);
  EXPECT_EQ(walk(1), (std::vector<int>{20, 50, 90}));
  EXPECT_TRUE(g_boxes.empty());
  EXPECT_EQ(dbm_sget(1, 4, &r), 0);
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0], "dbm_sget: ic1=1, lr1=4 invalid!");
}

TEST_F(DbmTest, SortByKeysAndPermute)
{
  dbm_define(1, 1, 24, 0, 0, "A");
  // Slots 1 to 4 hold 21, 15, 20, 13 when read as a · 10 + b; sorting by a, then b, gives 13, 15,
  // 20, 21.
  const int keys[][2] = {{2, 1}, {1, 5}, {2, 0}, {1, 3}};
  for (int i = 0; i < 4; ++i) {
    Rec r = rec(keys[i][0], keys[i][1]);
    dbm_put(1, i + 1, &r);
  }
  EXPECT_EQ(dbm_sort(1, "i4:0 i4:4 "), 1);
  std::vector<int> order;
  for (int i = 1; i <= 4; ++i) {
    Rec r;
    dbm_sget(1, i, &r);
    order.push_back(r.a * 10 + r.b);
  }
  EXPECT_EQ(order, (std::vector<int>{13, 15, 20, 21}));
  // The records did not move.
  Rec first;
  dbm_get(1, 1, &first);
  EXPECT_EQ(first.a * 10 + first.b, 21);

  EXPECT_EQ(dbm_sort(1, "perm"), 1);
  // The permutation closes the gaps and cuts the capacity from 10 to the four records; position i
  // of the index then names slot i.
  EXPECT_EQ(dbm_capacity(1), 4);
  for (int i = 1; i <= 4; ++i) {
    Rec r;
    ASSERT_EQ(dbm_get(1, i, &r), i);
    EXPECT_EQ(r.a * 10 + r.b, order[i - 1]);
    EXPECT_EQ(dbm_sget(1, i, nullptr), i);
  }
}

TEST_F(DbmTest, PermWithoutSortIndexChangesNothing)
{
  dbm_define(1, 1, 24, 0, 0, "A");
  Rec r = rec(1);
  dbm_put(1, 4, &r);
  EXPECT_EQ(dbm_sort(1, "perm"), 0);
  EXPECT_EQ(dbm_capacity(1), 10);
  EXPECT_EQ(dbm_get(1, 4, nullptr), 4);
  // A stale index (a record added after the sort) is refused as well.
  dbm_sort(1, "pack");
  // The index has one entry but the chapter now two records; reordering by it would leave one out.
  dbm_put(1, 2, &r);
  EXPECT_EQ(dbm_sort(1, "perm"), 0);
  EXPECT_EQ(dbm_get(1, 4, nullptr), 4);
}

TEST_F(DbmTest, KeyListDetails)
{
  dbm_define(1, 1, 24, 0, 0, "A");
  const double values[] = {3.5, -1.0, 2.0, 0.5};
  const char* texts[] = {"bb", "ab", "ba", "aa"};
  for (int i = 0; i < 4; ++i) {
    Rec r = rec(i, 0, values[i], texts[i]);
    dbm_put(1, i + 1, &r);
  }
  // Field a holds the insertion number from 0, so the result reads as a permutation: the values
  // 3.5, -1.0, 2.0, 0.5 ascend as 1, 3, 2, 0.
  auto order = [](const char* keys) {
    dbm_sort(1, keys);
    return walk(1);
  };
  EXPECT_EQ(order("r8:8 "), (std::vector<int>{1, 3, 2, 0}));
  EXPECT_EQ(order("r8:8"), (std::vector<int>{1, 3, 2, 0}));
  EXPECT_EQ(order("c2:16 "), (std::vector<int>{3, 1, 2, 0}));
  // An integer item of size 3 adds no key; the next item decides.
  EXPECT_EQ(order("i3:0 r8:8 "), (std::vector<int>{1, 3, 2, 0}));
  // An item outside the record is dropped instead of read.
  EXPECT_EQ(order("r8:20 r8:8 "), (std::vector<int>{1, 3, 2, 0}));
  // Offsets near INT_MAX are refused too, not wrapped round into the record.
  EXPECT_EQ(order("r8:2147483647 r8:8 "), (std::vector<int>{1, 3, 2, 0}));
  // The end of this item, 2147483645 + 4, exceeds INT_MAX, so a bounds check in 32-bit sums would
  // not hold.
  EXPECT_EQ(order("i4:2147483645 r8:8 "), (std::vector<int>{1, 3, 2, 0}));
  EXPECT_EQ(order("c4:2147483646 r8:8 "), (std::vector<int>{1, 3, 2, 0}));
}

TEST_F(DbmTest, RecordsOfEqualKeysKeepTheirStorageOrder)
{
  // 5,000 records in 7 groups of one key, written in a scrambled order of their groups: each
  // group comes out in slot order, integer keys and float keys alike.
  dbm_define(1, 1, 24, 0, 0, "A");
  const int n = 5000;
  for (int i = 1; i <= n; ++i) {
    const int group = (i * 3) % 7;
    Rec r = rec(i, group, static_cast<double>(group));
    dbm_put(1, i, &r);
  }
  for (const char* keys : {"i4:4 ", "r8:8 "}) {
    ASSERT_EQ(dbm_sort(1, keys), 1) << keys;
    const std::vector<int> order = walk(1);
    ASSERT_EQ(order.size(), static_cast<size_t>(n));
    for (size_t i = 1; i < order.size(); ++i) {
      const int ga = (order[i - 1] * 3) % 7, gb = (order[i] * 3) % 7;
      // Field a equals the slot number, so ascending a within a group proves the storage order was
      // kept.
      ASSERT_TRUE(ga < gb || (ga == gb && order[i - 1] < order[i])) << keys << " at " << i;
    }
  }
}

TEST_F(DbmTest, UnorderedFloatsCompareEqual)
{
  dbm_define(1, 1, 24, 0, 0, "A");
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN is neither below nor above 1.0, so the first key ties and b decides: 1 before 2.
  Rec a = rec(1, 2, nan), b = rec(2, 1, 1.0);
  dbm_put(1, 1, &a);
  dbm_put(1, 2, &b);
  dbm_sort(1, "r8:8 i4:4 ");
  EXPECT_EQ(walk(1), (std::vector<int>{2, 1})); // decided by the second item
}

TEST_F(DbmTest, SortPositionsOfWritesAndDeletes)
{
  dbm_define(1, 1, 24, 0, 0, "A");
  Rec r = rec(1);
  dbm_put(1, 3, &r);
  dbm_put(1, 6, &r);
  dbm_sort(1, "pack");
  Rec w = rec(42);
  EXPECT_EQ(dbm_sput(1, 2, &w), 6);
  Rec back;
  dbm_get(1, 6, &back);
  EXPECT_EQ(back.a, 42);
  // Deletes slot 3 and returns the one record left; the index is not rebuilt and still has two
  // entries.
  EXPECT_EQ(dbm_sdelete(1, 1), 1);
  EXPECT_EQ(dbm_sget(1, 1, &back), 0); // the entry now names an empty slot, no message
  EXPECT_TRUE(g_boxes.empty());
  EXPECT_EQ(dbm_sput(1, 3, &w), 0);
  EXPECT_EQ(dbm_sdelete(1, 0), 0);
  ASSERT_EQ(g_boxes.size(), 2u);
  EXPECT_EQ(g_boxes[0], "dbm_sput: ic1=1, lr1=3 invalid!");
  EXPECT_EQ(g_boxes[1], "dbm_sput: ic1=1, lr1=0 invalid!");
}

TEST_F(DbmTest, FindAndVersion)
{
  dbm_define(3, 7, 24, 0, 0, "KNOT");
  EXPECT_EQ(dbm_find("KNOT"), 3);
  EXPECT_EQ(dbm_find("knot"), 0);
  EXPECT_EQ(dbm_find("NONE"), 0);
  EXPECT_EQ(dbm_version("KNOT"), 7);
  // A name not in the table gives 999 as its version, whereas dbm_find gives 0.
  EXPECT_EQ(dbm_version("NONE"), 999);
}

TEST_F(DbmTest, DumpWritesTableAndSlots)
{
  dbm_define(2, 3, 24, 0, 0, "AB");
  Rec r = rec(1);
  dbm_put(2, 4, &r);
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(dbm_dump(f), 0);
  // The same stream is written and then read, which needs a repositioning in between.
  std::rewind(f);
  std::string text;
  char buf[256];
  while (std::fgets(buf, sizeof buf, f))
    text += buf;
  std::fclose(f);
  const std::string head = "  chap  mrec  nrec  lrec  iver  ndif  nsrt  name\n"
                           "     2    10     1    24     3    10     0  AB\n"
                           "\n\n  chap  irec  ptr[irec]\n"
                           "     2     4 ";
  // Only the text up to the slot number is compared, since the pointer column after it differs
  // between runs.
  EXPECT_EQ(text.substr(0, head.size()), head);
  EXPECT_EQ(text.back(), '\n');
}

} // namespace

namespace {

// Stands outside the fixture, whose host would catch the message before it reached the platform.
TEST(DbmMessage, GoesToThePlatformMessageBox)
{
  drovik_set_host(nullptr);
  MessageBoxRecorder boxes;
  EXPECT_EQ(dbm_message("error while sorting: n!=nrec"), DROVIK_IDOK);
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].text, "error while sorting: n!=nrec");
  EXPECT_EQ(boxes.Calls()[0].type, unsigned(DROVIK_MB_ICONWARNING | DROVIK_MB_SYSTEMMODAL));
}

} // namespace
