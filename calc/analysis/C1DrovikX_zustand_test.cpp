#include "C1DrovikX.h"
#include "C1DrovikX_test_support.h"

#include "C1Exception.h"
#include "drovik.h"
#include "drovik_analysis.h"
#include "numeric_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The two-span rafter of the governing-combination tests (spans 4 + 4 m, EI = 8000 kNm²):
// G −2 kN/m on both spans, S −3 kN/m and W +1.2 kN/m on span 1; at x = 1.5 m the moments of
// the load cases are G −2.25, S −4.5, W +1.8 kNm (beam tables).
class ZustandTest : public DrovikTest {
protected:
  void SetUp() override
  {
    TwoSpanRafter(nullptr, false);
    for (int e = 1; e <= 3; ++e)
      lf[e] = ErsterLf(e);
    Komb(1, 1, {{lf[1], 1.0, 1.35, 1.0}, {lf[2], 1.0, 1.5, 0.0}, {lf[3], 0.6, 1.5, 0.0}});
    Komb(2, 1, {{lf[1], 1.0, 1.35, 1.0}, {lf[2], 0.5, 1.5, 0.0}, {lf[3], 1.0, 1.5, 0.0}});
    Komb(3, 1, {{lf[1], 1.0, 1.35, 1.0}});
    Komb(4, 3, {{lf[1], 1.0, 1.0, 1.0}, {lf[2], 1.0, 1.0, 0.0}});
    a->m_nDubi = 1;
    a->m_iDubi[0] = 3;
  }
  CString Muster(bool g, bool s, bool w)
  {
    CString m('0', 80);
    if (g)
      m.SetAt(lf[1], '1');
    if (s)
      m.SetAt(lf[2], '1');
    if (w)
      m.SetAt(lf[3], '1');
    return m;
  }
  // the live entry of a slot (entries from..from+n-1) that holds a state with this My
  int Lebend(int from, int n, double My)
  {
    for (int i = from; i < from + n; ++i) {
      const ZustandX& z = a->m_ZustandsArray[i];
      if (z.KombNr != 0 && std::fabs(z.My - My) < 1e-4)
        return z.KombNr;
    }
    return 0;
  }
  static void ExpectLeer(const ZustandX& z, bool max, const char* what)
  {
    const double v = max ? -99999.0 : 99999.0;
    EXPECT_EQ(z.KombNr, 0) << what;
    EXPECT_EQ(z.N, v) << what;
    EXPECT_EQ(z.My, v) << what;
    EXPECT_EQ(z.wz, v) << what;
    EXPECT_EQ(z.Mz, 0.0) << what;
    EXPECT_EQ(z.Gx, 0.0) << what;
  }
  int lf[4] = {};
};

} // namespace

TEST_F(ZustandTest, ExtremeStatesByKindAndDeflectionSituation)
{
  // rows: kinds 1 and 3 present, situation 0 and the empty row after it; one class column:
  // 4 slots of 10 entries
  ASSERT_EQ(a->CalcZustandsArray(1, 1.5, 1, 1, nullptr), 40);
  const std::vector<ZustandX>& z = a->m_ZustandsArray;
  // largest My: combination 2 with W alone unfavourable, 1.0·(−2.25) + 1.5·1.8 = 0.45;
  // smallest: combination 1 with G and S, 1.35·(−2.25) + 1.5·(−4.5) = −9.7875. The same
  // states give the extreme Qz (W alone: Qz = 1.5·0.25·1.2 = 0.45), so the My entries are
  // marked as their duplicates and the Qz entries 2 and 3 keep them.
  EXPECT_NEAR(z[4].My, 0.45, 1e-4);
  EXPECT_STREQ(z[4].KombStr, Muster(false, false, true));
  EXPECT_EQ(z[4].KombArt, 1);
  EXPECT_EQ(z[4].IndexDubi, -1);
  EXPECT_EQ(z[4].KLED, 5);  // wind "sehr kurz" governs the pattern's class
  EXPECT_EQ(z[4].KombNr, 0);
  EXPECT_EQ(z[2].KombNr, 2);
  EXPECT_NEAR(z[2].My, 0.45, 1e-4);
  EXPECT_NEAR(z[5].My, -9.7875, 1e-4);
  EXPECT_EQ(z[5].KLED, 3);
  EXPECT_EQ(Lebend(0, 10, -9.7875), 1);
  // largest N (all 0: the last fundamental combination, G alone unfavourable); its deflection
  // by the propped-cantilever formula 1.35·2·1.5·(4³ − 3·4·1.5² + 2·1.5³) / (48·8000) m
  EXPECT_EQ(z[0].KombNr, 3);
  EXPECT_NEAR(z[0].wz, -1.35 * 2.0 * 1.5 * 43.75 / 384000.0, 1e-8);
  // the rest of the state is that of the combination
  double r[12];
  a->CalcXKomb(1, z[5].KombStr, "STAB", 1, 1.5, 1, 1, r);
  EXPECT_EQ(z[5].Qz, r[8]);
  EXPECT_EQ(z[5].wz, r[2]);
  // no deflections in the combination rows, no forces for kind 3, no stress estimates
  // without unit stresses
  ExpectLeer(z[6], true, "wz max Zeile 1");
  ExpectLeer(z[7], false, "wz min Zeile 1");
  for (int e = 10; e < 18; ++e)
    ExpectLeer(z[e], e % 2 == 0, "Zeile 3");
  EXPECT_EQ(z[8].KombNr, 0);
  // situation 0 (kind 3): the deflections of combination 4, G taken once either way and S on
  // for the smaller (downward) one
  EXPECT_EQ(z[26].KombNr, 4);
  EXPECT_EQ(z[27].KombNr, 4);
  EXPECT_EQ(z[26].KombArt, 3);
  EXPECT_EQ(z[27].IndexDubi, 0);
  EXPECT_STREQ(z[26].KombStr, Muster(false, false, false));
  EXPECT_STREQ(z[27].KombStr, Muster(true, true, false));
  EXPECT_GT(z[26].wz, z[27].wz);
  for (int e = 20; e < 26; ++e)
    EXPECT_EQ(z[e].KombNr, 0) << e;
  // the last deflection row stays empty
  for (int e = 30; e < 40; ++e)
    EXPECT_EQ(z[e].KombNr, 0) << e;
  // no two live entries agree within 1 % in the same class, situation and kind
  for (size_t i = 0; i < z.size(); ++i)
    for (size_t j = i + 1; j < z.size(); ++j) {
      if (!z[i].KombNr || !z[j].KombNr || z[i].KLED != z[j].KLED ||
          z[i].IndexDubi != z[j].IndexDubi || z[i].KombArt != z[j].KombArt)
        continue;
      const bool gleich = IsInBand(z[j].N, z[i].N, 0.01) && IsInBand(z[j].Qz, z[i].Qz, 0.01) &&
                          IsInBand(z[j].My, z[i].My, 0.01) && IsInBand(z[j].wz, z[i].wz, 0.01) &&
                          IsInBand(z[j].Gx, z[i].Gx, 0.01) && IsInBand(z[j].Tau, z[i].Tau, 0.01);
      EXPECT_FALSE(gleich) << i << " " << j;
    }
}

TEST_F(ZustandTest, StressEntriesFromTheUnitStresses)
{
  CalcXGKey key;
  key.iStab = 1;
  key.xKey = 15000;
  CalcXGData& d = a->m_CalcXG[key];
  d.d[1] = 0.5;  // normal stress per kNm of My
  d.d[4] = 0.2;  // shear stress per kN of Qz
  ASSERT_EQ(a->CalcZustandsArray(1, 1.5, 1, 1, nullptr), 40);
  const ZustandX& s = a->m_ZustandsArray[8];
  // the largest |My| over the fundamental combinations: combination 1, 9.7875·0.5
  EXPECT_EQ(s.KombNr, 1);
  EXPECT_NEAR(s.Gx, 9.7875 * 0.5, 1e-4);
  EXPECT_NEAR(s.My, -9.7875, 1e-4);
  EXPECT_EQ(a->m_ZustandsArray[9].KombArt, 1);
  EXPECT_GT(a->m_ZustandsArray[9].Tau, 0.0);
}

TEST_F(ZustandTest, SlotSizeFollowsTheSystemType)
{
  a->m_Komb.mKombAnz = 0;
  // no combination kinds: only the two deflection rows
  EXPECT_EQ(a->CalcZustandsArray(1, 1.5, 1, 1, nullptr), 20);
  a->m_iSystemTyp = 2;
  EXPECT_EQ(a->CalcZustandsArray(1, 1.5, 1, 1, nullptr), 36);
  a->m_nDubi = 2;
  EXPECT_EQ(a->CalcZustandsArray(1, 1.5, 1, 1, nullptr), 54);
}

TEST_F(ZustandTest, EnumerationUnderDin1052Of1988)
{
  a->m_iBemetyp[1] = 6;
  Komb(5, 6, {{lf[1], 1.0, 1.1, 0.9}});
  // rows 1, 3, 6, 7 with two columns each: 8 slots
  ASSERT_EQ(a->CalcZustandsArray(1, 1.5, 1, 1, nullptr), 80);
  const std::vector<ZustandX>& z = a->m_ZustandsArray;
  // every pattern enumerated: the same extremes as the search, column 1 (flag off)
  EXPECT_NEAR(z[4].My, 0.45, 1e-4);
  EXPECT_EQ(z[4].KLED, 1);
  EXPECT_EQ(z[4].IndexDubi, 0);
  EXPECT_EQ(Lebend(0, 10, 0.45), 2);
  EXPECT_NEAR(z[5].My, -9.7875, 1e-4);
  EXPECT_EQ(Lebend(0, 10, -9.7875), 1);
  for (int e = 10; e < 20; ++e)
    EXPECT_EQ(z[e].KombNr, 0) << e;  // column 2 holds nothing
  // the serviceability combination fills the force entries of its own row: G + S = −6.75
  EXPECT_EQ(z[24].KombArt, 3);
  EXPECT_EQ(Lebend(20, 10, -6.75), 4);
  // the equilibrium combination lands in row 6, the first deflection row
  EXPECT_EQ(z[44].KombArt, 6);
  EXPECT_NEAR(z[44].My, 0.9 * -2.25, 1e-4);
  EXPECT_NEAR(z[45].My, 1.1 * -2.25, 1e-4);
  EXPECT_EQ(Lebend(40, 10, 0.9 * -2.25), 5);
  EXPECT_EQ(Lebend(40, 10, 1.1 * -2.25), 5);
  // with the state-array flag set the treatment is the ordinary one
  a->m_bZustandsArray = true;
  EXPECT_EQ(a->CalcZustandsArray(1, 1.5, 1, 1, nullptr), 40);
}

TEST_F(ZustandTest, DuplicatesWithinOnePercent)
{
  ZustandX e;
  e.KombNr = 1;
  e.N = 10.0;
  e.My = -5.0;
  e.KLED = 2;
  e.KombArt = 1;
  ZustandX nah(e), otherClass(e), weit(e);
  nah.KombNr = 2;
  nah.N = 10.09;
  nah.My = -5.04;
  otherClass.KombNr = 3;
  otherClass.KLED = 3;
  weit.KombNr = 4;
  weit.My = -5.06;
  a->m_ZustandsArray = {e, nah, otherClass, weit};
  a->MarkiereDubletten();
  EXPECT_EQ(a->m_ZustandsArray[0].KombNr, 1);
  EXPECT_EQ(a->m_ZustandsArray[1].KombNr, 0);
  EXPECT_EQ(a->m_ZustandsArray[2].KombNr, 3);
  EXPECT_EQ(a->m_ZustandsArray[3].KombNr, 4);
}
