#include "drovik_analysis.h"
#include "drovik_fixture.h"
#include "drovik_host.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fx = drovik_fixture;

namespace {

class BandTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    drovik_create(1);
    fx::mate(1, 10000.0, 500.0);
    fx::quer(1, 1, 100.0, 800.0, 200.0, 300.0);
  }
  void TearDown() override { dbm_free(); }
  // Chain of n nodes 1-2-…-n along x.
  void chain(int n)
  {
    for (int i = 1; i <= n; ++i)
      fx::knot(i, i - 1.0, 0.0);
    for (int i = 1; i < n; ++i)
      fx::stab(i, i, i + 1, 1);
    dbm_sort(DROVIK_CH_KNOT, "pack");
    dbm_sort(DROVIK_CH_STAB, "pack");
    dbm_sort(DROVIK_CH_KOPP, "pack");
  }
  int band() const
  {
    drovik_ctrl c;
    dbm_get(DROVIK_CH_DROVIK, 1, &c);
    return c.band;
  }
  drovik_knot node(int nr) const
  {
    drovik_knot k;
    dbm_get(DROVIK_CH_KNOT, nr, &k);
    return k;
  }
};

TEST_F(BandTest, ChainHasBandWidthSixFromEveryStart)
{
  // Neighbouring nodes differ by one number: (1 + 1) · 3 DOFs = 6.
  chain(4);
  for (int offset = 0; offset < 4; ++offset) {
    drovik_optimize_band(offset);
    EXPECT_EQ(band(), 6) << offset;
  }
}

TEST_F(BandTest, NumberingFollowsTheStartNode)
{
  // Offset 0 starts at node 1: the reverse ordering from node 5 numbers the chain 1…5.
  chain(5);
  drovik_optimize_band(0);
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(node(i).eq, (i - 1) * 3) << i;
  // Offset 2 starts at sorted position 5 − 2 + 1 = 4: breadth first 4, 3, 5, 2, 1 ends at
  // node 1, so the final numbering runs from node 5 to node 1.
  drovik_optimize_band(2);
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(node(i).eq, (5 - i) * 3) << i;
  EXPECT_EQ(band(), 6);
}

TEST_F(BandTest, ProfileOfAChain)
{
  // Final number i couples to i − 1 and i + 1: back reach 1 (0 for the first node), forward
  // reach 1 (0 for the last).
  chain(4);
  drovik_optimize_band(0);
  const int back[] = {0, 1, 1, 1}, fwd[] = {1, 1, 1, 0};
  for (int i = 1; i <= 4; ++i) {
    drovik_knot k;
    dbm_sget(DROVIK_CH_KNOT, i, &k);
    EXPECT_EQ(k.back, back[i - 1]) << i;
    EXPECT_EQ(k.fwd, fwd[i - 1]) << i;
  }
}

TEST_F(BandTest, RepeatedConnectionsCountOnce)
{
  // A second member and a coupling between nodes 1 and 3 of a 3-chain add one adjacency:
  // the triangle 1-2-3 numbered 1, 2, 3 has the largest difference 2: width (2 + 1) · 3 = 9.
  chain(3);
  fx::stab(3, 1, 3, 1);
  fx::stab(4, 3, 1, 1);
  fx::coupling(1, 1, 3);
  dbm_sort(DROVIK_CH_STAB, "pack");
  dbm_sort(DROVIK_CH_KOPP, "pack");
  drovik_optimize_band(0);
  EXPECT_EQ(band(), 9);
}

TEST_F(BandTest, IsolatedNodeIsMarked)
{
  chain(3);
  fx::knot(9, 5.0, 0.0);
  dbm_sort(DROVIK_CH_KNOT, "pack");
  drovik_optimize_band(0);
  EXPECT_EQ(band(), 0);
  EXPECT_EQ(node(9).eq, -1);
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(node(i).eq, 0) << i;
}

TEST_F(BandTest, ProgressTexts)
{
  static std::vector<std::string> lines;
  lines.clear();
  drovik_host h = {nullptr, nullptr,
                   [](intptr_t, unsigned msg, uintptr_t, intptr_t lp) -> intptr_t {
                     if (msg == 0x401)
                       lines.emplace_back(reinterpret_cast<const char*>(lp));
                     return 0;
                   }};
  drovik_set_host(&h);
  drovik_status(1, 1, 0, nullptr);
  chain(2);
  drovik_optimize_band(0);
  drovik_status(0, 0, 0, nullptr);
  drovik_set_host(nullptr);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Bandbreite optimieren");
}

} // namespace
