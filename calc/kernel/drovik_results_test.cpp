/*
 * Checks what the kernel hands to its callbacks when it reads stored result rows of a small model.
 * SetUp builds three nodes and two load cases and gives nodes 1 and 2 two rows each. The callbacks
 * copy each call into g_got and answer with g_answer, so a test sets the answer, calls the kernel
 * and reads the copies. Store, copies and answer are global, hence the reset before a test and
 * dbm_free after it.
 */
#include "drovik_analysis.h"
#include "drovik_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace fx = drovik_fixture;

namespace {

// One callback call. values holds six numbers per entry of cases; distance stays 0.0 for nodes,
// whose callback has none.
struct Delivery {
  int kind, set, number;
  std::vector<int> cases;
  std::vector<double> values;
  double distance;
};
std::vector<Delivery> g_got;
int g_answer = 1;

// Copies the arrays, because they belong to vectors the kernel clears and refills for the next
// node.
int knot_cb(int kind, int set, int node, int rows, const int* cases, const double* values)
{
  g_got.push_back({kind, set, node, std::vector<int>(cases, cases + rows),
                   std::vector<double>(values, values + 6 * rows), 0.0});
  return g_answer;
}

int kopp_cb(int kind, int set, int c, int rows, const int* cases, const double* values,
            double distance)
{
  g_got.push_back({kind, set, c, std::vector<int>(cases, cases + rows),
                   std::vector<double>(values, values + 6 * rows), distance});
  return g_answer;
}

// Result records written as an analysis leaves them: per object its rows in load-case order.
class ResultsTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    g_got.clear();
    g_answer = 1;
    drovik_create(1);
    fx::gele(1, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid);
    fx::knot(1, 0.0, 0.0, 1);
    fx::knot(2, 4.0, 0.0, 0, 1);
    fx::knot(3, 8.0, 0.0);
    drovik_kosy cs = {};
    cs.nr = 1;
    drovik_rotation_member(cs.m, 0.0, std::acos(-1.0) / 2.0, 0.0); // 90° about y
    dbm_put(DROVIK_CH_KOSY, 1, &cs);
    fx::load_case(1);
    fx::load_case(2);
    dbm_sort(DROVIK_CH_KNOT, "pack");
    for (int node = 1; node <= 2; ++node)
      for (int lc = 1; lc <= 2; ++lc) {
        drovik_erg r = {};
        r.analysis = 1;
        r.lc = lc;
        r.kind = 1;
        r.nr = node;
        // A value spells out where it belongs: 2102 is node 2, case 1, group 0, component 2. A
        // wrong row or offset thus shows in the number itself.
        for (int g = 0; g < 4; ++g)
          for (int i = 0; i < 6; ++i)
            r.g[g][i] = node * 1000 + lc * 100 + g * 10 + i;
        const int slot = dbm_put(DROVIK_CH_EVLB, 0, &r);
        // Only the first row is linked; the kernel reads on from that slot, so the rows of one
        // node must lie next to each other.
        if (lc == 1)
          link(node, slot);
      }
  }
  void TearDown() override { dbm_free(); }
  // Reads the whole record before writing it, so the node's other fields survive. res[0] is the
  // entry that kind 1 uses.
  static void link(int node, int slot)
  {
    drovik_knot k;
    dbm_get(DROVIK_CH_KNOT, node, &k);
    k.res[0] = slot;
    dbm_put(DROVIK_CH_KNOT, node, &k);
  }
};

TEST_F(ResultsTest, DisplacementsOfAllNodes)
{
  EXPECT_EQ(drovik_erg_knot(1, 1, 0, 0, knot_cb), 1);
  ASSERT_EQ(g_got.size(), 2u); // node 3 has no stored rows
  EXPECT_EQ(g_got[0].number, 1);
  EXPECT_EQ(g_got[0].cases, (std::vector<int>{1, 2}));
  EXPECT_DOUBLE_EQ(g_got[0].values[0], 1100);
  EXPECT_DOUBLE_EQ(g_got[0].values[6 + 5], 1205);
  EXPECT_EQ(g_got[1].number, 2);
  EXPECT_DOUBLE_EQ(g_got[1].values[2], 2102); // odd set: global values
}

TEST_F(ResultsTest, EvenSetsTurnIntoTheNodeSystem)
{
  // Node 2's system is turned by 90° about y: its local x is global −z, its local z global x.
  drovik_erg_knot(1, 0, 2, 1, knot_cb);
  ASSERT_EQ(g_got.size(), 1u);
  const std::vector<double>& v = g_got[0].values;
  ASSERT_EQ(v.size(), 6u);
  EXPECT_NEAR(v[0], -2102, 1e-9);
  EXPECT_NEAR(v[1], 2101, 1e-9);
  EXPECT_NEAR(v[2], 2100, 1e-9);
  EXPECT_NEAR(v[3], -2105, 1e-9);
}

// Set 2 is group 1, which is delivered only where gele is above zero; node 2 has rows too but is
// passed over.
TEST_F(ResultsTest, ReactionsOnlyForSupportedNodes)
{
  drovik_erg_knot(1, 2, 0, 0, knot_cb);
  ASSERT_EQ(g_got.size(), 1u);
  EXPECT_EQ(g_got[0].number, 1);
  EXPECT_DOUBLE_EQ(g_got[0].values[0], 1110); // group 1 at offset 64
  EXPECT_EQ(g_got[0].set, 2);
}

TEST_F(ResultsTest, OneNodeAndOneLoadCase)
{
  drovik_erg_knot(1, 1, 2, 2, knot_cb);
  ASSERT_EQ(g_got.size(), 1u);
  EXPECT_EQ(g_got[0].cases, (std::vector<int>{2}));
  EXPECT_DOUBLE_EQ(g_got[0].values[0], 2200);
}

TEST_F(ResultsTest, FiltersAndStops)
{
  // Output group 3 leaves out node 1 while its mask has bit 3.
  drovik_ctrl c;
  dbm_get(DROVIK_CH_DROVIK, 1, &c);
  c.group = 3;
  dbm_put(DROVIK_CH_DROVIK, 1, &c);
  drovik_knot k;
  dbm_get(DROVIK_CH_KNOT, 1, &k);
  k.mask[0] = 1 << 3;
  dbm_put(DROVIK_CH_KNOT, 1, &k);
  drovik_erg_knot(1, 1, 0, 0, knot_cb);
  ASSERT_EQ(g_got.size(), 1u);
  EXPECT_EQ(g_got[0].number, 2);

  // A negative answer stops the walk and is returned.
  g_got.clear();
  // Groups outside 0 to 319 filter nothing, so node 1 is back although its mask still has the bit.
  c.group = -1;
  dbm_put(DROVIK_CH_DROVIK, 1, &c);
  g_answer = -5;
  EXPECT_EQ(drovik_erg_knot(1, 1, 0, 0, knot_cb), -5);
  EXPECT_EQ(g_got.size(), 1u);

  // Nothing for other kinds without results, or for a bad set.
  EXPECT_EQ(drovik_erg_knot(2, 1, 0, 0, knot_cb), 0);
  EXPECT_EQ(drovik_erg_knot(1, 9, 0, 0, knot_cb), 0);
  EXPECT_EQ(drovik_erg_knot(9, 1, 0, 0, knot_cb), 0);
}

TEST_F(ResultsTest, ReadingStopsAtAnotherObject)
{
  // Node 1 claims its rows start at node 2's records: the walk stops at once.
  link(1, 3);
  // Slot 3 holds a row with nr 2, so nothing is collected and the callback is not called.
  drovik_erg_knot(1, 1, 1, 0, knot_cb);
  EXPECT_TRUE(g_got.empty());
  // A first record beyond the chapter is read as absent.
  link(1, 900000);
  drovik_erg_knot(1, 1, 1, 0, knot_cb);
  EXPECT_TRUE(g_got.empty());
}

TEST_F(ResultsTest, CouplingForcesCarryTheSpringDistance)
{
  drovik_kopp c = {};
  c.nr = 4;
  c.a = 1;
  c.b = 2;
  c.t = 0.25;
  c.L = 4.0;
  drovik_erg r = {};
  r.analysis = 1;
  r.lc = 1;
  r.kind = 3;
  r.nr = 4;
  r.g[1][0] = 12.5;
  c.res[0] = dbm_put(DROVIK_CH_EVLB, 0, &r);
  dbm_put(DROVIK_CH_KOPP, 4, &c);
  dbm_sort(DROVIK_CH_KOPP, "pack");
  // Set 3 is group 1, unrotated. Two load cases are counted but only one row is stored, and that
  // one is still delivered.
  drovik_erg_kopp(1, 3, 0, 0, kopp_cb);
  ASSERT_EQ(g_got.size(), 1u);
  EXPECT_EQ(g_got[0].number, 4);
  EXPECT_DOUBLE_EQ(g_got[0].values[0], 12.5);
  EXPECT_DOUBLE_EQ(g_got[0].distance, 1.0);
}

TEST_F(ResultsTest, PointsOfTheMemberWalk)
{
  // Mode 3 gives one point and writes x back, moved to at least 0.0001 inside either end.
  double x = 7.0;
  EXPECT_EQ(drovik_point_count(5.0, 3, 0, &x), 1);
  EXPECT_DOUBLE_EQ(x, 5.0 - 0.0001);
  x = 0.0;
  drovik_point_count(5.0, 3, 0, &x);
  EXPECT_DOUBLE_EQ(x, 0.0001);
  x = 0.3;
  // ceil(1.0 / 0.3) is 4. Negative points are a minimum: -10 gives 10, while -2 gives way to 4.
  // Positive points win over the spacing.
  EXPECT_EQ(drovik_point_count(1.0, 0, 0, &x), 4);
  EXPECT_EQ(drovik_point_count(1.0, 0, -10, &x), 10);
  EXPECT_EQ(drovik_point_count(1.0, 0, -2, &x), 4);
  EXPECT_EQ(drovik_point_count(1.0, 1, 6, &x), 6);
  x = 0.0;
  EXPECT_EQ(drovik_point_count(1.0, 0, 0, &x), 1);
  EXPECT_EQ(drovik_erg_stab(1, 0, 0, 0, 3, 0, 1.0, nullptr), 0);
}

} // namespace
