#include "C1DrovikX.h"
#include "C1DrovikX_test_support.h"

#include "C1BemessungEC5.h"
#include "C1Exception.h"
#include "drovik.h"
#include "drovik_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

class KmodZwei : public C1DrovikX
{
public:
  double GetKmod(int, int) override { return 2.0; }
};

// Single span 4 m (node 1 pinned, node 2 on a roller), member 1 = chain 0, timber design EC 5.
// Load case G: -2 kN/m in z, so at midspan My = -2·4²/8 = -4 kNm and N = 0; load case N: 10 kN
// pulling at node 2, N = 10 kN and My = 0. G is "ständig", N "sehr kurz".
class StressTest : public DrovikTest {
protected:
  void SetUp() override { Build(std::make_unique<C1DrovikX>()); }
  void Build(std::unique_ptr<C1DrovikX> obj)
  {
    NewAnalysis(std::move(obj), false);
    a->SetMate(1, &holz);
    Section("Balken", 200.0, 6667.0, 1667.0);
    SupportTypes();
    a->SetKnot(1, 0.0, 0.0, 0.0, 1, nullptr);
    a->SetKnot(2, 4.0, 0.0, 0.0, 2, nullptr);
    a->SetStab(1, 1, 2, 0, 0, 1);
    a->SetStabzug(0, 1, 1, 0, "Balken");
    a->SetEinwirkung(1, 'G', 0, 1, "Eigengewicht", 0, false, false);
    a->SetEinwirkung(2, 'S', 9, 5, "Zug", 0, false, false);
    a->SetLastStrecke(1, 0, 0.0, -2000.0, -2.0, -2.0, "SGZ");
    a->SetLastEinzel(2, 0, 4.0, 10.0, 0.0, 0.0, "FGS");
    ASSERT_EQ(a->CalcSystem(0), 1);
    a->m_Komb.FillKLEDTabelle();
    lfG = ErsterLf(1);
    lfN = ErsterLf(2);
  }
  void Komb(int nr, const std::vector<Pos>& pos) { DrovikTest::Komb(nr, 1, pos); }
  void Einheit(double f1, double f2, double f3, double f4, double f5, double f6)
  {
    CalcXGKey key;
    key.iStab = 1;
    key.xKey = 20000;
    CalcXGData& d = a->m_CalcXG[key];
    const double f[6] = {f1, f2, f3, f4, f5, f6};
    std::copy(f, f + 6, d.d);
  }
  struct Res
  {
    double v;
    int k = -1;
    CString s;
    double sigma = -1, tau = -1;
  };
  Res Suche(int iKombArt, int iKLED, int iSpannung, double x = 2.0)
  {
    Res r;
    SOrtErgebnis ort;
    r.v = a->CalcXZ(iKombArt, 1, iKLED, x, iSpannung, 1, 1, ort, &r.k, &r.s, &r.sigma, &r.tau);
    return r;
  }
  CString Muster(int g, int n)
  {
    CString s('0', 80);
    if (g)
      s.SetAt(lfG, '1');
    if (n)
      s.SetAt(lfN, '1');
    return s;
  }
  C1BemessungEC5 holz;
  int lfG = 0, lfN = 0;
};

} // namespace

TEST_F(StressTest, LoadCasesAtMidspan)
{
  EXPECT_NEAR(a->CalcStab(1, lfG, 2.0, 11, 1, 1), -4.0, 1e-6);
  EXPECT_NEAR(std::fabs(a->CalcStab(1, lfN, 2.0, 7, 1, 1)), 10.0, 1e-6);
  EXPECT_NEAR(a->CalcStab(1, lfN, 2.0, 11, 1, 1), 0.0, 1e-9);
}

TEST_F(StressTest, OneLoadCaseByNormalAndByShearStress)
{
  Komb(1, {{lfN, 1.0, 1.35, 1.0}});
  Einheit(0.1, 0, 0, 0, 0, 0);
  // σ(A) = 1.35·10·0.1 = 1.35 > σ(B) = 1.0: unfavourable
  Res r = Suche(0, 0, 1);
  EXPECT_NEAR(r.v, 1.35, 1e-9);
  EXPECT_EQ(r.k, 1);
  EXPECT_STREQ(r.s, Muster(0, 1));
  EXPECT_NEAR(r.sigma, 1.35, 1e-9);
  EXPECT_EQ(r.tau, 0.0);
  // by shear without shear stresses the two tie and the load case stays favourable
  r = Suche(0, 0, 2);
  EXPECT_EQ(r.v, 0.0);
  EXPECT_EQ(r.k, 1);
  EXPECT_STREQ(r.s, Muster(0, 0));
  EXPECT_NEAR(r.sigma, 1.0, 1e-9);
}

TEST_F(StressTest, GreedyChoiceOverTwoLoadCasesAndCombinations)
{
  Komb(1, {{lfN, 1.0, 1.35, 1.0}});
  Komb(2, {{lfG, 1.0, 1.35, 1.0}, {lfN, 1.0, 1.5, 0.0}});
  Einheit(0.1, 0.5, 0, 0, 0.3, 0);
  // combination 2: G unfavourable |1.35·(−4)·0.5| = 2.7 > 2.0, then N 1.5·10·0.1 = 1.5 on top:
  // σ = 4.2 against 1.35 of combination 1; at midspan Qz of G is 0, so τ = 0
  Res r = Suche(1, 0, 1);
  EXPECT_NEAR(r.v, 4.2, 1e-6);
  EXPECT_EQ(r.k, 2);
  EXPECT_STREQ(r.s, Muster(1, 1));
  EXPECT_NEAR(r.tau, 0.0, 1e-6);
  // the serviceability rules select nothing
  r = Suche(3, 0, 1);
  EXPECT_EQ(r.v, 0.0);
  EXPECT_EQ(r.k, 0);
  // equal estimates: the later combination
  Komb(3, {{lfN, 1.0, 1.35, 1.0}});
  r = Suche(-1, 0, 1);
  EXPECT_EQ(r.k, 1);
  Komb(2, {{lfN, 1.0, 1.35, 1.0}});
  r = Suche(0, 0, 1);
  EXPECT_NEAR(r.v, 1.35, 1e-9);
  EXPECT_EQ(r.k, 3);
}

TEST_F(StressTest, LoadDurationClassLimitsTheLoadCases)
{
  Komb(2, {{lfG, 1.0, 1.35, 1.0}, {lfN, 1.0, 1.5, 0.0}});
  Komb(4, {{lfN, 1.0, 1.5, 1.0}, {lfG, 1.0, 1.35, 1.0}});
  Einheit(0.1, 0.5, 0, 0, 0, 0);
  // class "ständig": N (sehr kurz) adds nothing to combination 2: σ = 2.7 with G alone
  Res r = Suche(-2, 1, 1);
  EXPECT_NEAR(r.v, 2.7, 1e-6);
  EXPECT_STREQ(r.s, Muster(1, 0));
  // in combination 4 the first load case is outside the class with a favourable factor 1.0:
  // nothing of the combination is taken
  r = Suche(-4, 1, 1);
  EXPECT_EQ(r.v, 0.0);
  EXPECT_EQ(r.k, 4);
  EXPECT_STREQ(r.s, Muster(0, 0));
  // class "sehr kurz" holds both: 4.2 again; 6 is read as "kurz", which N does not reach
  EXPECT_NEAR(Suche(-2, 5, 1).v, 4.2, 1e-6);
  EXPECT_NEAR(Suche(-2, 6, 1).v, 2.7, 1e-6);
}

TEST_F(StressTest, KmodDividesTheFactors)
{
  Build(std::make_unique<KmodZwei>());
  Komb(1, {{lfN, 1.0, 1.35, 1.0}});
  Einheit(0.1, 0, 0, 0, 0, 0);
  EXPECT_NEAR(Suche(0, 0, 1).v, 0.675, 1e-9);
}

TEST_F(StressTest, NoEstimateWithoutUnitStressesOrInDesignMode)
{
  Komb(1, {{lfN, 1.0, 1.35, 1.0}});
  Res r = Suche(0, 0, 1);
  EXPECT_EQ(r.v, 0.0);
  EXPECT_EQ(r.k, 0);
  EXPECT_EQ(r.sigma, 0.0);
  Einheit(0.1, 0, 0, 0, 0, 0);
  // a section in design mode: untouched result
  C1Quer q;
  q.Bemetyp = 3;
  q.SetW(1, 10.0);
  q.SetW(2, 20.0);
  q.xa = 0.0;
  q.xe = 4.0;
  q.Nachweis = 2;
  a->SetQuerStabzug(0, 1, &q);
  r = Suche(0, 0, 1);
  EXPECT_EQ(r.v, 0.0);
  EXPECT_EQ(r.k, -1);
  SOrtErgebnis ort;
  int k;
  CString s;
  double sg, t;
  EXPECT_THROW(a->CalcXZ(0, 1001, 0, 2.0, 1, 1, 1, ort, &k, &s, &sg, &t), C1Exception);
}

TEST_F(StressTest, UnitStressesOfTheDesignRun)
{
  // rectangle 10/20 cm of the timber design: A = 200 cm², Wy = 10·20²/6 = 666.7 cm³,
  // Wz = 20·10²/6 = 333.3 cm³; in kN/cm²: N = 1 kN gives 1 / 200 = 0.005, My = 1 kNm
  // 100 / 666.7 = 0.15, Mz = 1 kNm 100 / 333.3 = 0.3; shear 1.5·1 / (kcr·A) with kcr = 0.67:
  // 1.5 / 134 = 0.011194 for Qy and Qz
  C1Quer q;
  q.Bemetyp = 3;
  q.iQuer = 1;
  q.SetW(1, 10.0);
  q.SetW(2, 20.0);
  q.xa = 0.0;
  q.xe = 4.0;
  holz.InitQuer(q);
  a->SetQuerStabzug(0, 1, &q);
  SOrtErgebnis ort;
  ort.Stabzug = 0;
  ort.xgl = 2.0;
  ort.Span1.Gx = 77.0;
  double t[6][3], V[5];
  a->CalcTeilSchnittgr(0, 2.0, t[0], t[1], t[2], t[3], t[4], t[5], &V[0], &V[1], &V[2], &V[3],
                       &V[4]);
  a->IndexDubi = 3;
  a->CalcXG(1, 2.0, &ort, 1, 1, t[0], t[1], t[2], t[3], t[4], t[5], V[0], V[1], V[2], V[3], V[4]);
  EXPECT_EQ(a->IndexDubi, 0);
  EXPECT_EQ(ort.Span1.Gx, 77.0);  // the location's own block is left alone
  CalcXGKey key;
  key.iStab = 1;
  key.xKey = 20000;
  CalcXGData d;
  ASSERT_TRUE(a->m_CalcXG.Lookup(key, d));
  EXPECT_NEAR(std::fabs(d.d[0]), 0.005, 1e-9);
  EXPECT_NEAR(std::fabs(d.d[1]), 0.15, 1e-9);
  EXPECT_NEAR(std::fabs(d.d[2]), 0.3, 1e-9);
  EXPECT_NEAR(std::fabs(d.d[3]), 1.5 / 134.0, 1e-7);
  EXPECT_NEAR(std::fabs(d.d[4]), 1.5 / 134.0, 1e-7);
  EXPECT_GT(std::fabs(d.d[5]), 0.0);  // torsion: 100 kNcm over the torsional modulus
  // unit stresses survive ClearMaps and feed the search: N = 10 unfavourable, 1.35·10·0.005
  a->ClearMaps();
  Komb(1, {{lfN, 1.0, 1.35, 1.0}});
  Res r = Suche(0, 0, 1);
  EXPECT_NEAR(r.v, 1.35 * 10.0 * 0.005, 1e-9);
  EXPECT_EQ(r.k, 1);
}
