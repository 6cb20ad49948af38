#include "C1DrovikX.h"
#include "C1DrovikX_test_support.h"

#include "C1BemessungEC5.h"
#include "C1Exception.h"
#include "drovik.h"
#include "drovik_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Two-span rafter, horizontal, spans 4 m + 4 m: node 1 (x 0) pinned, 2 (x 4) and 3 (x 8) on
// rollers; members 1 and 2 form chain 0. Loads in global z (up positive):
//   G  -2.0 kN/m on both spans, S -3.0 kN/m on span 1, W +1.2 kN/m (uplift) on span 1.
// Beam tables for a unit load p along +z (moments positive where such a load sags the span):
//   both spans loaded:     M(1.5) = 3/8·4·1.5 − 1.5²/2 = 1.125,  M(4) = −4²/8 = −2
//   span 1 only:           M(1.5) = 7/16·4·1.5 − 1.125 = 1.5,     M(4) = −4²/16 = −1
// so at x = 1.5 m: G −2.25, S −4.5, W +1.8; over the middle support: G +4, S +3, W −1.2.
struct Lf
{
  int lf;
  double M15, M4;
};

class GovernTest : public DrovikTest {
protected:
  void SetUp() override
  {
    // timber design to EC 5 when bHolz: the classes of the actions count
    TwoSpanRafter("Sparren", true, bHolz ? &holz : nullptr);
    a->m_Komb.FillKLEDTabelle();
    const double m15[] = {0, -2.25, -4.5, 1.8, 0.0}, m4[] = {0, 4.0, 3.0, -1.2, 0.0};
    for (int e = 1; e <= 4; ++e) {
      SEinwirkung ew;
      a->m_Komb.GetEinwirkung(e, ew);
      ASSERT_EQ(ew.AnzLf, 1);
      L[e] = {ew.Lf[1], m15[e], m4[e]};
    }
  }
  // the three fundamental combinations and a characteristic one
  void Kombinationen()
  {
    Komb(1, 1, {{L[1].lf, 1.0, 1.35, 1.0}, {L[2].lf, 1.0, 1.5, 0.0}, {L[3].lf, 0.6, 1.5, 0.0}});
    Komb(2, 1, {{L[1].lf, 1.0, 1.35, 1.0}, {L[2].lf, 0.5, 1.5, 0.0}, {L[3].lf, 1.0, 1.5, 0.0}});
    Komb(3, 1, {{L[1].lf, 1.0, 1.35, 1.0}});
    Komb(4, 3, {{L[1].lf, 1.0, 1.0, 1.0}, {L[2].lf, 1.0, 1.0, 0.0}});
  }
  CString Muster(std::initializer_list<std::pair<int, char>> v)
  {
    CString s('0', 80);
    for (auto& p : v)
      s.SetAt(L[p.first].lf, p.second);
    return s;
  }
  // Every pattern of every combination of rule 1, summed from the beam-table values: the
  // largest (iModus 1) or smallest (2) moment, the later one winning a tie.
  struct Best
  {
    double v;
    int komb;
    CString muster;
  };
  Best Aufzaehlung(int iModus, bool bStuetze)
  {
    Best b{iModus == 1 ? -1e9 : 1e9, 0, ""};
    for (int w = 1; w <= a->m_Komb.mKombAnz; ++w) {
      const SKombination* k = a->m_Komb.GetKombination(w);
      if (k->Art != 1)
        continue;
      for (int p = 0; p < (1 << k->Anz); ++p) {
        double s = 0.0;
        CString m('0', 80);
        for (int j = 1; j <= k->Anz; ++j) {
          const bool on = (p >> (j - 1)) & 1;
          double v = 0.0;
          for (int e = 1; e <= 4; ++e)
            if (L[e].lf == k->Lf[j])
              v = bStuetze ? L[e].M4 : L[e].M15;
          s += k->ksi[j] * (on ? k->ga_o[j] : k->ga_u[j]) * v;
          m.SetAt(k->Lf[j], on ? '1' : '0');
        }
        if ((iModus == 1 && s >= b.v) || (iModus == 2 && s <= b.v))
          b = {s, w, m};
      }
    }
    return b;
  }
  Lf L[5];
  bool bHolz = false;
  C1BemessungEC5 holz;
};

class GovernHolzTest : public GovernTest {
protected:
  void SetUp() override
  {
    bHolz = true;
    GovernTest::SetUp();
  }
};

} // namespace

TEST_F(GovernTest, LoadCasesOfTheTwoSpanRafterAgreeWithTheBeamTables)
{
  for (int e = 1; e <= 3; ++e) {
    EXPECT_NEAR(a->CalcStab(1, L[e].lf, 1.5, 11, 1, 1), L[e].M15, 1e-4) << e;
    EXPECT_NEAR(a->CalcStab(1, L[e].lf, 4.0, 11, 1, 1), L[e].M4, 2e-3) << e;
  }
}

TEST_F(GovernTest, GoverningMomentAgainstEveryPattern)
{
  Kombinationen();
  struct Case
  {
    int iModus;
    bool bStuetze;
    double v;
    int komb;
    CString muster;
  };
  // by hand, at x = 1.5: max 2: 1.0·(−2.25) + 1.5·1.8 = 0.45; min 1: 1.35·(−2.25) + 1.5·(−4.5)
  // = −9.7875; over the support: max 1: 1.35·4 + 1.5·3 = 9.9; min 2: 1.0·4 − 1.5·1.2 = 2.2
  const Case cases[] = {
      {1, false, 0.45, 2, Muster({{3, '1'}})},
      {2, false, -9.7875, 1, Muster({{1, '1'}, {2, '1'}})},
      {0, false, -9.7875, 1, Muster({{1, '1'}, {2, '1'}})},
      {1, true, 9.9, 1, Muster({{1, '1'}, {2, '1'}})},
      {2, true, 2.2, 2, Muster({{3, '1'}})},
  };
  for (const Case& c : cases) {
    const double x = c.bStuetze ? 4.0 : 1.5, tol = c.bStuetze ? 5e-3 : 1e-4;
    if (c.iModus != 0) {
      const Best h = Aufzaehlung(c.iModus, c.bStuetze);
      EXPECT_NEAR(h.v, c.v, 1e-12);
      EXPECT_EQ(h.komb, c.komb);
      EXPECT_STREQ(h.muster, c.muster);
    }
    int k = -1;
    CString s;
    const double v = a->CalcXZ(c.iModus, 1, "STAB", 1, x, 11, 1, 1, &k, &s);
    EXPECT_NEAR(v, c.v, tol) << c.iModus << " " << x;
    EXPECT_EQ(k, c.komb) << c.iModus << " " << x;
    EXPECT_STREQ(s, c.muster) << c.iModus << " " << x;
  }
  // the characteristic combination alone (rule 3): max G + S over the support = 7
  int k;
  CString s;
  EXPECT_NEAR(a->CalcXZ(1, 3, "STAB", 1, 4.0, 11, 1, 1, &k, &s), 7.0, 5e-3);
  EXPECT_EQ(k, 4);
  // -2 only combination 2, rule or not
  EXPECT_NEAR(a->CalcXZ(1, -2, "STAB", 1, 4.0, 11, 1, 1, &k, &s), 1.35 * 4 + 0.75 * 3, 5e-3);
  EXPECT_EQ(k, 2);
  EXPECT_NEAR(a->CalcXZ(1, -4, "STAB", 1, 4.0, 11, 1, 1, &k, &s), 7.0, 5e-3);
  EXPECT_EQ(k, 4);
  // no fire combination: nothing found, value 0
  EXPECT_EQ(a->CalcXZ(1, 6, "STAB", 1, 4.0, 11, 1, 1, &k, &s), 0.0);
  EXPECT_EQ(k, 0);
}

TEST_F(GovernTest, EnumerationOfEveryStateMatchesTheStateCount)
{
  Kombinationen();
  a->m_nDubi = 2;
  a->m_iDubi[0] = 3;
  a->m_iDubi[1] = 4;
  // 2³ + 2³ + 2¹ patterns of the three rule-1 combinations, 2² of the rule-3 combination in
  // its one situation of kind 3: 22 states under 26 numbers
  int n = 0, nr = 1, k;
  CString s;
  double r[12];
  double best = -1e9;
  int bestK = 0;
  CString bestS;
  std::vector<int> dubi;
  for (; a->NextSchnittgrKomb(nr, 1, 1.5, 1, 1, &k, &s, r) == 0; ++nr) {
    if (k == 0)
      continue;
    ++n;
    dubi.push_back(a->IndexDubi);
    double ref[12];
    a->CalcXKomb(k, s, "STAB", 1, 1.5, 1, 1, ref);
    EXPECT_NEAR(r[10], ref[10], 1e-12);
    if (a->m_Komb.GetKombination(k)->Art == 1 && r[10] >= best) {
      best = r[10];
      bestK = k;
      bestS = s;
    }
  }
  EXPECT_EQ(nr, 27);
  EXPECT_EQ(n, 22);
  EXPECT_EQ(n, a->AnzZustaende());
  EXPECT_EQ(dubi.back(), 0);  // the situation of kind 4 gives no state of a rule-3 combination
  a->IndexDubi = -1;
  CString sx;
  int kx;
  EXPECT_NEAR(a->CalcXZ(1, 1, "STAB", 1, 1.5, 11, 1, 1, &kx, &sx), best, 1e-9);
  EXPECT_EQ(kx, bestK);
  EXPECT_STREQ(sx, bestS);

  // numbers 1 and 8 are the all-unfavourable and the all-favourable pattern of combination 1
  a->NextSchnittgrKomb(1, 1, 1.5, 1, 1, &k, &s, r);
  EXPECT_EQ(k, 1);
  EXPECT_STREQ(s, Muster({{1, '1'}, {2, '1'}, {3, '1'}}));
  EXPECT_NEAR(r[10], 1.35 * -2.25 + 1.5 * -4.5 + 0.9 * 1.8, 1e-4);
  a->NextSchnittgrKomb(8, 1, 1.5, 1, 1, &k, &s, r);
  EXPECT_STREQ(s, Muster({}));
  EXPECT_NEAR(r[10], -2.25, 1e-4);
  a->NextSchnittgrKomb(23, 1, 1.5, 1, 1, &k, &s, r);
  EXPECT_EQ(k, 0);
  EXPECT_EQ(a->IndexDubi, 1);
  EXPECT_THROW(a->NextSchnittgrKomb(1, 1001, 1.5, 1, 1, &k, &s, r), C1Exception);
}

TEST_F(GovernTest, TiesZerosAndTheCache)
{
  // favourable factor −1: MAXS = +2.25 and MINS = −2.25 tie, the smaller one governs
  Komb(1, 1, {{L[1].lf, 1.0, 1.0, -1.0}, {L[4].lf, 1.0, 1.5, 0.0}});
  int k;
  CString s;
  EXPECT_NEAR(a->CalcXZ(0, 0, "STAB", 1, 1.5, 11, 1, 1, &k, &s), -2.25, 1e-4);
  EXPECT_EQ(k, 1);
  // a load case without a result takes "1" in both patterns
  EXPECT_STREQ(s, Muster({{1, '1'}, {4, '1'}}));
  // two equal maxima: the later combination
  Komb(2, 1, {{L[1].lf, 1.0, 1.0, -1.0}});
  EXPECT_NEAR(a->CalcXZ(1, 0, "STAB", 1, 1.5, 11, 1, 1, &k, &s), 2.25, 1e-4);
  EXPECT_EQ(k, 2);

  // the same question again: from the cache; with another deflection situation: computed
  const int n0 = a->m_nBerechnungenCalcXZ, c0 = a->m_nAufrufeCalcXZ;
  EXPECT_NEAR(a->CalcXZ(1, 0, "STAB", 1, 1.50004, 11, 1, 1, &k, &s), 2.25, 1e-4);
  EXPECT_EQ(a->m_nBerechnungenCalcXZ, n0);
  EXPECT_EQ(a->m_nAufrufeCalcXZ, c0 + 1);
  EXPECT_EQ(k, 2);
  a->IndexDubi = 3;
  a->CalcXZ(1, 0, "STAB", 1, 1.5, 11, 1, 1, &k, &s);
  EXPECT_EQ(a->m_nBerechnungenCalcXZ, n0 + 1);

  EXPECT_THROW(a->CalcXZ(1, 0, "STAB", 1001, 1.5, 11, 1, 1, &k, &s), C1Exception);
  EXPECT_THROW(a->CalcXZ(1, 0, "STAB", -1, 1.5, 11, 1, 1, &k, &s), C1Exception);
  a->m_Komb.mKombAnz = 0;
  a->IndexDubi = 4;
  k = 5;
  EXPECT_EQ(a->CalcXZ(1, 0, "STAB", 1, 1.5, 11, 1, 1, &k, &s), 0.0);
  EXPECT_EQ(k, 0);
}

TEST_F(GovernTest, LoadDurationClassInTimberDesign)
{
  // the class search only applies to timber design; without a design object every load case
  // counts and the result is the plain governing value
  Kombinationen();
  int k;
  CString s;
  EXPECT_NEAR(a->CalcXZ(2, 1, 1, "STAB", 1, 1.5, 11, 1, 1, &k, &s), -9.7875, 1e-4);
  EXPECT_EQ(k, 1);
}

TEST_F(GovernHolzTest, LoadDurationClassOfTheLoadCases)
{
  // G "ständig" (1), S "mittel" (3), W "sehr kurz" (5); a class holds the load cases up to it
  Kombinationen();
  Komb(6, 1, {{L[2].lf, 1.0, 1.2, 1.0}, {L[1].lf, 1.0, 1.35, 1.0}});
  int k;
  CString s;
  // class 1: only G counts, 1.35·(−2.25) = −3.0375 in every fundamental combination (the last
  // one governs a tie); combination 6 is cut at S, whose favourable factor is not 0
  EXPECT_NEAR(a->CalcXZ(2, 1, 1, "STAB", 1, 1.5, 11, 1, 1, &k, &s), -3.0375, 1e-4);
  EXPECT_EQ(k, 3);
  EXPECT_STREQ(s, Muster({{1, '1'}}));
  // class 3 adds the snow: combination 1 with −9.7875 again (6: 1.2·(−4.5) − 3.0375 = −8.4375)
  EXPECT_NEAR(a->CalcXZ(2, 1, 3, "STAB", 1, 1.5, 11, 1, 1, &k, &s), -9.7875, 1e-4);
  EXPECT_EQ(k, 1);
  // combination 6 alone: nothing taken in class 1, then evaluated with its pattern of
  // favourable factors: 1.0·(−4.5) + 1.0·(−2.25)
  EXPECT_NEAR(a->CalcXZ(2, -6, 1, "STAB", 1, 1.5, 11, 1, 1, &k, &s), -6.75, 1e-4);
  EXPECT_EQ(k, 6);
  EXPECT_STREQ(s, Muster({}));
  // the search in class 5 is the plain one
  EXPECT_NEAR(a->CalcXZ(1, 1, 5, "STAB", 1, 1.5, 11, 1, 1, &k, &s), 0.45, 1e-4);
  EXPECT_EQ(k, 2);
}

TEST_F(GovernTest, DuplicateFilter)
{
  Kombinationen();
  const CString p = Muster({{1, '1'}, {2, '1'}});
  EXPECT_FALSE(a->IsKombBekannt(1, p, 1, 1.5));
  EXPECT_FALSE(a->IsKombBekannt(1, p, 1, 1.5));
  EXPECT_EQ(a->m_CalcKomb.GetCount(), 0);
  a->m_bKombBekannt = true;
  EXPECT_FALSE(a->IsKombBekannt(1, p, 1, 1.5));
  EXPECT_TRUE(a->IsKombBekannt(1, p, 1, 1.5));
  // combination 3 with the same factor on G and nothing else is another state (other count)
  EXPECT_FALSE(a->IsKombBekannt(3, p, 1, 1.5));
  EXPECT_FALSE(a->IsKombBekannt(1, p, 1, 2.0));
  // with the filter on, a repeated enumeration gives no state
  int k;
  CString s;
  double r[12];
  a->NextSchnittgrKomb(1, 1, 3.0, 1, 1, &k, &s, r);
  EXPECT_EQ(k, 1);
  a->NextSchnittgrKomb(1, 1, 3.0, 1, 1, &k, &s, r);
  EXPECT_EQ(k, 0);
}

TEST_F(GovernTest, ShearAtAPointAndAtTheSpanEnd)
{
  Kombinationen();
  const CString p = Muster({{1, '1'}, {2, '1'}});
  // combination 1, G and S unfavourable: span 1 carries 1.35·2 + 1.5·3 = 7.2 kN/m and span 2
  // 2.7 kN/m; support moment −(7.2 + 2.7)·4²/16 = −9.9 (sign: hogging), so the reaction at
  // node 1 is 7.2·2 − 9.9/4 = 11.925 and Qz(x) = −(11.925 − 7.2·x) in the kernel's sign
  const double q05 = a->CalcQStelle(0, 0.5, 1, p, 1);
  const double q0 = a->CalcQStelle(0, 0.0, 1, p, 1);
  EXPECT_NEAR(std::fabs(q05), 11.925 - 3.6, 2e-3);
  EXPECT_NEAR(std::fabs(q0), 11.925, 2e-3);
  EXPECT_EQ(a->CalcQStelle(0, 9.0, 1, p, 1), 0.0);
  // the member bound hook of the base class is 0: every position counts as a span end, and a
  // position in the first half of the span is evaluated at the chain's start
  EXPECT_NEAR(a->CalcQFeldrand(0, 0.5, 1, p, 1), q0, 1e-9);
  EXPECT_EQ(a->CalcQFeldrand(0, 9.0, 1, p, 1), 0.0);
}

TEST(MinPositive, AbsentValuesAreSkipped)
{
  EXPECT_EQ(MinPositive(0.005, 3.0), 3.0);
  EXPECT_EQ(MinPositive(2.0, 3.0), 2.0);
  EXPECT_EQ(MinPositive(3.0, 2.0), 2.0);
  EXPECT_EQ(MinPositive(0.0, -1.0), 0.0);
  EXPECT_EQ(MinPositive(0.01, 0.02), 0.02);
}
