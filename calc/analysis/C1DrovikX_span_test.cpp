#include "C1DrovikX.h"

#include "C1Exception.h"
#include "drovik_analysis.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Support types: 1 pinned, 2 roller (both rigid in z), 3 a spring of 0.005 in z.
// Chain 0, a continuous beam with a cantilever, nodes along x:
//   1 (0, pinned) - 2 (2, free) - 3 (4, roller) - 4 (7, roller) - 5 (8, free)
// Chain 1, a single span: 6 (0, pinned) - 7 (5, roller).
// Chain 2, preceded by node 0: 0 (0, free) - 8 (2, pinned) - 9 (6, roller).
// Chain 3, a soft spring then a support: 10 (0, spring) - 11 (4, pinned).
// Chain 4, a beam ending on a post: 12 (0, pinned) - 13 (3, free), post 13 - 14 (3, z -2).
class SpanTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    drovik_messages_off();
    a = std::make_unique<C1DrovikX>();
    a->Init("test", 1);
    a->PutGele(1, -1.0, -1.0, 0.0);
    a->PutGele(2, 0.0, -1.0, 0.0);
    a->PutGele(3, 0.0, 0.005, 0.0);
    const double xs[] = {0, 0, 2, 4, 7, 8};
    const int gele[] = {0, 1, 0, 2, 2, 0};
    for (int k = 1; k <= 5; ++k)
      a->SetKnot(k, xs[k], 0.0, 0.0, gele[k], nullptr);
    for (int m = 1; m <= 4; ++m)
      a->SetStab(m, m, m + 1, 0, 0, 1);
    a->SetStabzug(0, 1, 4, 0, "Durchlauftraeger");
    a->SetKnot(6, 0.0, 0.0, 1.0, 1, nullptr);
    a->SetKnot(7, 3.0, 0.0, 5.0, 2, nullptr);  // a sloping single span of length 5
    a->SetStab(5, 6, 7, 0, 0, 1);
    a->SetStabzug(1, 5, 5, 0, "Einfeld");
    a->SetKnot(0, 0.0, 0.0, 2.0, 0, nullptr);
    a->SetKnot(8, 2.0, 0.0, 2.0, 1, nullptr);
    a->SetKnot(9, 6.0, 0.0, 2.0, 2, nullptr);
    a->SetStab(6, 0, 8, 0, 0, 1);
    a->SetStab(7, 8, 9, 0, 0, 1);
    a->SetStabzug(2, 6, 7, 0, "ab Knoten 0");
    a->SetKnot(10, 0.0, 0.0, 3.0, 3, nullptr);
    a->SetKnot(11, 4.0, 0.0, 3.0, 1, nullptr);
    a->SetStab(8, 10, 11, 0, 0, 1);
    a->SetStabzug(3, 8, 8, 0, "Feder");
    a->SetKnot(12, 0.0, 0.0, 4.0, 1, nullptr);
    a->SetKnot(13, 3.0, 0.0, 4.0, 0, nullptr);
    a->SetKnot(14, 3.0, 0.0, 2.0, 1, nullptr);
    a->SetStab(9, 12, 13, 0, 0, 1);
    a->SetStab(10, 13, 14, 0, 0, 1);
    a->SetStabzug(4, 9, 9, 0, "Kragarm auf Stiel");
  }
  std::unique_ptr<C1DrovikX> a;
};

} // namespace

TEST_F(SpanTest, SpansBucklingLengthsAndTypes)
{
  struct Case
  {
    int chain;
    double x;
    int dir;
    double L, sk, zulF;  // zulF with the divisors 300 (span) and 150 (cantilever)
    int typ;
  };
  const Case cases[] = {
      // first span 1-3 over the free node 2: L = 4; member 1 is an end member
      {0, 1.0, 1, 4.0, 4.0, 4.0 / 300.0, 4},
      // member 2 walks back to node 1: the same span; an inner member
      {0, 3.0, 1, 4.0, 4.0, 4.0 / 300.0, 3},
      {0, 5.5, 1, 3.0, 3.0, 3.0 / 300.0, 3},
      // the cantilever 4-5: its free end doubles the buckling length
      {0, 7.5, 1, 1.0, 2.0, 1.0 / 150.0, 4},
      // no support counts in direction y of the plane frame: the whole chain
      {0, 1.0, 2, 8.0, 16.0, 8.0 / 150.0, 4},
      // a sloping single span: sqrt(3² + 4²) = 5
      {1, 2.0, 1, 5.0, 5.0, 5.0 / 300.0, 1},
      // any other direction: every node free
      {1, 2.0, 3, 5.0, 10.0, 5.0 / 150.0, 2},
      // node 0 before node 8 is no neighbour for the span type
      {2, 3.0, 1, 4.0, 4.0, 4.0 / 300.0, 1},
      // chain 2 from free node 0 to the support at 8
      {2, 1.0, 1, 2.0, 4.0, 2.0 / 150.0, 4},
      // a spring of 0.005 ends no span but is no free end either
      {3, 2.0, 1, 4.0, 4.0, 4.0 / 300.0, 2},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(a->CalcFeldL(c.chain, c.x, c.dir), c.L, 1e-12) << c.chain << " " << c.x;
    EXPECT_NEAR(a->CalcSkTraeger(c.chain, c.x, c.dir), c.sk, 1e-12) << c.chain << " " << c.x;
    EXPECT_NEAR(a->CalcZulF(c.chain, c.x, c.dir, 300.0, 150.0, false), c.zulF, 1e-12)
        << c.chain << " " << c.x;
    EXPECT_EQ(a->CalcFeldTyp(c.chain, c.x, c.dir), c.typ) << c.chain << " " << c.x;
  }
}

TEST_F(SpanTest, NodeOfSeveralMembersCountsAsSupport)
{
  // the free end 13 carries a post: with bMehrStab it is a span end, L / 300 instead of / 150
  EXPECT_NEAR(a->CalcZulF(4, 1.5, 1, 300.0, 150.0, false), 3.0 / 150.0, 1e-12);
  EXPECT_NEAR(a->CalcZulF(4, 1.5, 1, 300.0, 150.0, true), 3.0 / 300.0, 1e-12);
  // the inner node 2 of chain 0 is joined by two members: the span still runs to node 3
  EXPECT_NEAR(a->CalcZulF(0, 1.0, 1, 300.0, 150.0, true), 4.0 / 300.0, 1e-12);
}

TEST_F(SpanTest, CachedByPositionKey)
{
  EXPECT_DOUBLE_EQ(a->CalcFeldL(0, 3.0, 1), 4.0);
  EXPECT_EQ(a->CalcFeldTyp(0, 3.0, 1), 3);
  // node 2 becomes a support; 3.00004 m has the key of 3.0 and keeps the first answers
  a->Knot[2].iGele = 2;
  EXPECT_DOUBLE_EQ(a->CalcFeldL(0, 3.00004, 1), 4.0);
  EXPECT_EQ(a->m_CalcFeldL.GetCount(), 1);
  // 3.001 m is a new question: span 2-3 of 2 m; the buckling length is never cached
  EXPECT_DOUBLE_EQ(a->CalcFeldL(0, 3.001, 1), 2.0);
  EXPECT_DOUBLE_EQ(a->CalcSkTraeger(0, 3.0, 1), 2.0);
  EXPECT_EQ(a->m_CalcFeldL.GetCount(), 2);
}

TEST_F(SpanTest, PositionsOffTheChain)
{
  struct Case
  {
    int chain;
    double x;
    const char* feldL;
    const char* sk;
    const char* zulF;
  };
  const Case cases[] = {
      {10, 1.0, "C1DrovikX::CalcFeldL, unzul. Parameter iStabzug",
       "unzul. Parameter iStabzug in C1DrovikX::CalcSkTraeger",
       "C1DrovikX::CalcZulF, unzul. Parameter iStabzug"},
      {0, 8.5, "C1DrovikX::CalcFELDL, StabZug2Stab", "StabZug2Stab in C1DrovikX::CalcSkTraeger",
       "C1DrovikX::CalcZulF, StabZug2Stab"},
  };
  auto text = [](auto f) -> CString {
    try {
      f();
    } catch (const C1Exception& e) {
      return e.m_sText;
    }
    return "";
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(text([&] { a->CalcFeldL(c.chain, c.x, 1); }), c.feldL);
    EXPECT_STREQ(text([&] { a->CalcSkTraeger(c.chain, c.x, 1); }), c.sk);
    EXPECT_STREQ(text([&] { a->CalcZulF(c.chain, c.x, 1, 300, 150, false); }), c.zulF);
  }
  EXPECT_STREQ(text([&] { a->CalcFeldTyp(0, 8.5, 1); }), "C1DrovikX::CalcFeldTyp, StabZug2Stab");
  EXPECT_THROW(a->CalcFeldTyp(10, 1.0, 1), C1Exception);
}
