/*
 * Checks that a newly created model has the expected chapters and default records, and that the
 * combination helpers and the clean-up of references leave the right records behind. Each test
 * calls drovik_create itself, changes the model through the dbm functions or the helpers, and
 * mostly reads the store back to judge the outcome. The store is global, so the fixture frees it
 * after each test.
 */
#include "drovik.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class SchemaTest : public ::testing::Test {
protected:
  void TearDown() override { dbm_free(); }
};

// Uses EXPECT because ASSERT macros need a function returning void. The zeroed record gives
// defined values if the read fails.
drovik_ctrl control()
{
  drovik_ctrl c = {};
  EXPECT_EQ(dbm_get(DROVIK_CH_DROVIK, 1, &c), 1);
  return c;
}

TEST_F(SchemaTest, ChaptersAndLayouts)
{
  ASSERT_EQ(drovik_create(1), 0);
  struct {
    int ic;
    const char* name;
    int iver, lrec, step;
  } const expected[] = {
      {1, "DROVIK", 3, 288, 10}, {2, "KOSY", 2, 104, 100},   {3, "GELE", 2, 112, 100},
      {4, "MATE", 3, 168, 100},  {5, "QUER", 3, 304, 100},   {6, "KNOT", 3, 120, 100},
      {7, "KOPP", 3, 184, 100},  {8, "STAB", 3, 456, 100},   {9, "LAST", 2, 128, 100},
      {10, "KOLL", 2, 4016, 100}, {11, "STLB", 2, 160, 100}, {12, "STNB", 2, 160, 100},
      {13, "DYNA", 2, 128, 100}, {14, "EVLB", 2, 224, 1000}, {15, "EVN1", 2, 224, 1000},
      {16, "EVNB", 2, 224, 1000}, {17, "EVDB", 2, 224, 1000}, {18, "VIEW", 2, 88, 100},
      {19, "AGRP", 2, 24, 100},  {20, "DOKU", 2, 256, 100},  {21, "LIST", 2, 208, 100},
  };
  // The expected table repeats the schema's literals instead of sharing them, so a change on one
  // side fails here.
  for (const auto& e : expected) {
    const dbm_chap* c = dbm_chapter(e.ic);
    ASSERT_NE(c, nullptr);
    EXPECT_STREQ(c->name, e.name);
    EXPECT_EQ(c->iver, e.iver) << e.name;
    EXPECT_EQ(c->lrec, e.lrec) << e.name;
    EXPECT_GE(c->mrec, e.step) << e.name; // the default records may have grown a chapter
    EXPECT_EQ(c->ndif, e.step) << e.name;
    // Creation fills just four chapters: one control record, 30 views, 300 groups and one list.
    const int records = e.ic == 1 ? 1 : e.ic == 18 ? 30 : e.ic == 19 ? 300 : e.ic == 21 ? 1 : 0;
    EXPECT_EQ(dbm_count(e.ic), records) << e.name;
  }
}

TEST_F(SchemaTest, ControlRecordDefaults)
{
  drovik_create(1);
  const drovik_ctrl c = control();
  EXPECT_DOUBLE_EQ(c.version, 12.23);
  EXPECT_EQ(c.systype, 1);
  EXPECT_EQ(c.ndof, 3);
  // The length is given because the strings contain zero bytes, at which a plain literal would
  // end.
  EXPECT_EQ(std::string(c.dof, c.dof + 6), std::string("\1\0\1\0\1\0", 6));
  EXPECT_EQ(c.group, -1);
  EXPECT_EQ(c.kept20, 3);
  EXPECT_EQ(c.kept24, 0);
  EXPECT_EQ(c.kept28, 200);
  EXPECT_EQ(c.shear, 0);
  EXPECT_EQ(c.band, 0);
  EXPECT_EQ(c.selfweight_lc, 0);
  EXPECT_DOUBLE_EQ(c.g[0], 0.0);
  EXPECT_DOUBLE_EQ(c.g[2], 1.0);
  EXPECT_EQ(c.nl_divide, 1);
  EXPECT_EQ(c.nl_axial, 0);
  EXPECT_EQ(c.nl_maxiter, 100);
  EXPECT_EQ(c.nl_mode, 2);
  EXPECT_DOUBLE_EQ(c.nl_tol, 0.1);
  EXPECT_EQ(c.dyn_modes, 100);
  EXPECT_EQ(c.dyn_records, 1);
  EXPECT_EQ(c.kept152[3], 4);
  EXPECT_DOUBLE_EQ(c.kept168[1], 1.35);
  EXPECT_DOUBLE_EQ(c.kept240[5], 2.0);
  // Bytes 32 to 35 and 88 to 103 are zero.
  unsigned char raw[288];
  // Read as raw bytes because the offsets are checked by position; the buffer must hold the whole
  // 288-byte record.
  dbm_get(DROVIK_CH_DROVIK, 1, raw);
  for (int i : {32, 33, 34, 35})
    EXPECT_EQ(raw[i], 0);
  for (int i = 88; i < 104; ++i)
    EXPECT_EQ(raw[i], 0);
}

TEST_F(SchemaTest, SystemTypes)
{
  drovik_create(2);
  drovik_ctrl c = control();
  EXPECT_EQ(c.systype, 2);
  EXPECT_EQ(c.ndof, 3);
  EXPECT_EQ(std::string(c.dof, c.dof + 6), std::string("\0\0\1\1\1\0", 6));
  // Neither 1 nor 2, so it falls back to type 3.
  drovik_create(7);
  c = control();
  EXPECT_EQ(c.systype, 3);
  EXPECT_EQ(c.ndof, 6);
  EXPECT_EQ(std::string(c.dof, c.dof + 6), std::string("\1\1\1\1\1\1", 6));
}

TEST_F(SchemaTest, ViewsGroupsAndList)
{
  drovik_create(1);
  drovik_view v;
  ASSERT_TRUE(dbm_get(DROVIK_CH_VIEW, 1, &v));
  EXPECT_STREQ(v.name, "Vorschau");
  EXPECT_DOUBLE_EQ(v.angle[0], 120.0);
  // The angle triples start again at view 8. The numbers in the names lag one behind the record,
  // as record 1 is the "Vorschau".
  ASSERT_TRUE(dbm_get(DROVIK_CH_VIEW, 8, &v));
  EXPECT_STREQ(v.name, "Ansicht 7");
  EXPECT_DOUBLE_EQ(v.angle[0], 120.0);
  EXPECT_DOUBLE_EQ(v.angle[1], -20.0);
  EXPECT_DOUBLE_EQ(v.angle[2], -10.0);
  ASSERT_TRUE(dbm_get(DROVIK_CH_VIEW, 30, &v));
  EXPECT_STREQ(v.name, "Ansicht 29");
  ASSERT_TRUE(dbm_get(DROVIK_CH_VIEW, 3, &v));
  EXPECT_DOUBLE_EQ(v.angle[0], -90.0);
  EXPECT_DOUBLE_EQ(v.angle[2], 180.0);

  drovik_agrp g;
  ASSERT_TRUE(dbm_get(DROVIK_CH_AGRP, 300, &g));
  EXPECT_EQ(g.nr, 300);
  EXPECT_STREQ(g.name, "");

  drovik_list l;
  ASSERT_TRUE(dbm_get(DROVIK_CH_LIST, 1, &l));
  EXPECT_EQ(l.i[2], 1);
  EXPECT_EQ(l.i[5], -4);
  EXPECT_DOUBLE_EQ(l.d[1], 0.2);
  EXPECT_DOUBLE_EQ(l.d[5], 45.0);
  EXPECT_STREQ(l.name, "grafik");
  EXPECT_EQ(l.i200, -1);
  EXPECT_EQ(l.i204, 2);
}

TEST_F(SchemaTest, CreateDiscardsTheEarlierModel)
{
  drovik_create(1);
  drovik_knot k = {};
  k.nr = 1;
  dbm_put(DROVIK_CH_KNOT, 1, &k);
  // Chapter 30 is not in the schema, so redefining the 21 chapters would not remove it; dbm_free
  // has to.
  dbm_define(30, 1, 8, 0, 0, "EXTRA");
  drovik_create(1);
  EXPECT_EQ(dbm_count(DROVIK_CH_KNOT), 0);
  EXPECT_EQ(dbm_find("EXTRA"), 0);
}

TEST_F(SchemaTest, CombinationFactors)
{
  drovik_create(1);
  // Preset to a value the call must overwrite, both for a negative and for an absent combination.
  int kind = 7;
  EXPECT_DOUBLE_EQ(drovik_koll_factor(-1, 3, &kind), 0.0);
  EXPECT_EQ(kind, 0);
  kind = 7;
  EXPECT_DOUBLE_EQ(drovik_koll_factor(4, 3, &kind), 0.0);
  EXPECT_EQ(kind, 0);

  EXPECT_EQ(drovik_koll_set(4, 0, 1.0), 1);
  EXPECT_EQ(drovik_koll_set(4, 3, 1.35), 1);
  drovik_koll r;
  ASSERT_EQ(dbm_get(DROVIK_CH_KOLL, 5, &r), 5); // combination k is record k + 1
  EXPECT_EQ(r.nr, 5);
  // Written straight into the record, as drovik_koll_set leaves kind alone; the factor lookup
  // passes on what is stored.
  r.kind = 2;
  dbm_put(DROVIK_CH_KOLL, 5, &r);
  EXPECT_DOUBLE_EQ(drovik_koll_factor(4, 3, &kind), 1.35);
  EXPECT_EQ(kind, 2);
  EXPECT_DOUBLE_EQ(drovik_koll_factor(4, 0, nullptr), 1.0);
  EXPECT_DOUBLE_EQ(drovik_koll_factor(4, 501, nullptr), 0.0);
  EXPECT_EQ(drovik_koll_set(4, 501, 1.0), 0);

  // Combinations 0, 1 and 4 now fill records 1, 2 and 5; the delete has to clear 2 and 5 across
  // the gap.
  drovik_koll_set(0, 1, 1.0);
  drovik_koll_set(1, 1, 1.0);
  EXPECT_EQ(drovik_koll_delete(-1), 1); // all but the first record
  EXPECT_EQ(dbm_count(DROVIK_CH_KOLL), 1);
  EXPECT_EQ(dbm_get(DROVIK_CH_KOLL, 1, nullptr), 1);
  drovik_koll_delete(0);
  EXPECT_EQ(dbm_count(DROVIK_CH_KOLL), 0);
}

TEST_F(SchemaTest, CombinationText)
{
  drovik_create(1);
  drovik_koll_set(1, 0, 1.0);
  drovik_koll_set(1, 1, 1.35);
  drovik_koll_set(1, 2, 1.5);
  drovik_koll_set(1, 3, 0.004); // below 0.01: no term
  char text[80];
  drovik_koll_text(1, sizeof text, text);
  EXPECT_STREQ(text, "1.35*(1)+1.50*(2)");

  drovik_koll_set(1, 0, 2.0); // the global factor scales every term for k > 0
  // -0.5 * 2.0 prints as -1.00 without a plus. Case 3 stays out, as 0.004 * 2.0 = 0.008 is still
  // below 0.01.
  drovik_koll_set(1, 4, -0.5);
  drovik_koll_text(1, sizeof text, text);
  EXPECT_STREQ(text, "2.70*(1)+3.00*(2)-1.00*(4)");

  // After "2.70*(1)" 12 of the 20 bytes are left, below the limit of 15 for a further term.
  char small[20];
  drovik_koll_text(1, sizeof small, small);
  EXPECT_STREQ(small, "2.70*(1) ...");
}

TEST_F(SchemaTest, DanglingReferencesAndLoadCases)
{
  drovik_create(1);
  for (int n : {1, 2}) {
    drovik_knot k = {};
    k.nr = n;
    dbm_put(DROVIK_CH_KNOT, n, &k);
  }
  drovik_stab s = {};
  s.nr = 1, s.a = 1, s.b = 2;
  dbm_put(DROVIK_CH_STAB, 1, &s);
  // a is still 1, but node 9 does not exist, so one missing end is enough to remove member 2.
  s.nr = 2, s.b = 9;
  dbm_put(DROVIK_CH_STAB, 2, &s);
  drovik_last l = {};
  l.target = 2, l.nr = 2, l.lc = 3;
  dbm_put(DROVIK_CH_LAST, 0, &l);
  l.target = 1, l.nr = 1, l.lc = 2;
  dbm_put(DROVIK_CH_LAST, 0, &l);
  l.lc = 600;
  dbm_put(DROVIK_CH_LAST, 0, &l);

  EXPECT_EQ(drovik_remove_dangling(1), 2); // member 2 and then its load
  EXPECT_EQ(dbm_count(DROVIK_CH_STAB), 1);
  EXPECT_EQ(dbm_count(DROVIK_CH_LAST), 2);

  // Case 5 has a record but no load, so the sync must delete it and, with it, combination 2.
  drovik_stlb r = {};
  r.nr = 5;
  dbm_put(DROVIK_CH_STLB, 5, &r);
  drovik_koll_set(1, 2, 1.0); // uses load case 2
  drovik_koll_set(2, 5, 1.0); // uses only load case 5, which no load uses
  // With lc 0 only the loads decide: case 2 is in use, case 5 is not.
  drovik_sync_load_cases(0);
  EXPECT_EQ(dbm_count(DROVIK_CH_LAST), 1); // the load of case 600 is gone
  EXPECT_EQ(dbm_get(DROVIK_CH_STLB, 2, nullptr), 2);
  EXPECT_EQ(dbm_get(DROVIK_CH_STLB, 5, nullptr), 0);
  EXPECT_EQ(dbm_get(DROVIK_CH_KOLL, 2, nullptr), 2);
  EXPECT_EQ(dbm_get(DROVIK_CH_KOLL, 3, nullptr), 0);
  // Combination 1 survives and gets its STNB record, numbered one below its KOLL record.
  EXPECT_EQ(dbm_get(DROVIK_CH_STNB, 1, nullptr), 1);
  EXPECT_EQ(dbm_count(DROVIK_CH_STNB), 1);
}

} // namespace
