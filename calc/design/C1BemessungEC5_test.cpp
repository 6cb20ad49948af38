// Expected values are worked by hand from EN 1995-1-1 and EN 1995-1-2 with the German annex.
#include "C1BemessungEC5.h"

#include "C1BemessungDIN1052_1.h"
#include "C1Exception.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using timber_test::C24;
using timber_test::GL24h;
using timber_test::Medium;
using timber_test::SetSection;

// k = kmod / γM / 10 (N/mm² to kN/cm²) for kmod 0.8 and γM 1.3
constexpr double kMedium = 0.1 * 0.8 / 1.3;
}  // namespace

// EN 1995-1-1 Table 3.1 and the German annex's combined class "kurz/sehr kurz".
TEST(C1BemessungEC5, ModificationFactor)
{
  struct Case
  {
    int nkl, kled, art, kurz;
    double kmod;
  };
  const Case cases[] = {
      {1, 1, 1, 0, 0.6},  {1, 2, 1, 0, 0.7},   {1, 3, 1, 0, 0.8},  {2, 4, 2, 0, 0.9},
      {2, 5, 3, 0, 1.1},  {3, 1, 1, 0, 0.5},   {3, 2, 2, 0, 0.55}, {3, 3, 1, 0, 0.65},
      {3, 4, 1, 0, 0.7},  {3, 5, 1, 0, 0.9},   {3, 4, 1, 1, 0.8},  {1, 4, 1, 1, 1.0},
      {1, 1, 5, 0, 0.3},  {1, 2, 5, 0, 0.45},  {1, 3, 5, 0, 0.65}, {1, 4, 5, 0, 0.85},
      {1, 4, 5, 1, 0.975}, {1, 5, 5, 0, 1.1},  {1, 1, 6, 0, 0.4},  {1, 3, 7, 0, 0.7},
      {2, 1, 6, 0, 0.3},  {2, 2, 7, 0, 0.4},   {2, 3, 6, 0, 0.55}, {2, 4, 6, 0, 0.7},
      {2, 5, 7, 0, 0.9}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(C1BemessungEC5::Calc_kMod(c.nkl, c.kled, c.art, c.kurz), c.kmod)
        << c.nkl << "/" << c.kled << "/" << c.art << "/" << c.kurz;
}

TEST(C1BemessungEC5, ModificationFactorUndefined)
{
  const int cases[][3] = {{2, 3, 5}, {3, 3, 5}, {3, 1, 6}, {3, 2, 7}, {4, 1, 1}, {0, 1, 1},
                          {1, 0, 1}, {1, 6, 2}};
  for (const auto& c : cases) {
    try {
      C1BemessungEC5::Calc_kMod(c[0], c[1], c[2], 0);
      ADD_FAILURE() << c[0] << "/" << c[1] << "/" << c[2];
    } catch (const C1Exception& e) {
      EXPECT_STREQ(e.m_sText, "C1BemessungEC5::Calc_kMod:  kMod kann nicht ermittelt werden");
    }
  }
}

// EN 1995-1-1 Table 3.2.
TEST(C1BemessungEC5, DeformationFactor)
{
  struct Case
  {
    int nkl, art;
    double kdef;
  };
  const Case cases[] = {{1, 1, 0.6}, {2, 1, 0.8}, {3, 1, 2.0},  {1, 2, 0.6},  {2, 2, 0.8},
                        {3, 2, 2.0}, {3, 3, 2.0}, {1, 5, 2.25}, {1, 6, 1.5},  {2, 6, 2.25},
                        {1, 7, 1.5}, {2, 7, 2.25}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(C1BemessungEC5::Calc_kDef(c.nkl, 3, c.art), c.kdef) << c.nkl << "/" << c.art;
  // OSB/2 is not for service class 2 (no value in the table), OSB/3 not for class 3
  const int undefined[][2] = {{2, 5}, {3, 5}, {3, 6}, {4, 1}, {0, 2}};
  for (const auto& c : undefined) {
    try {
      C1BemessungEC5::Calc_kDef(c[0], 3, c[1]);
      ADD_FAILURE() << c[0] << "/" << c[1];
    } catch (const C1Exception& e) {
      EXPECT_STREQ(e.m_sText, "C1BemessungEC5::Calc_kDef:  kDef kann nicht ermittelt werden");
    }
  }
}

TEST(C1BemessungEC5, TimberKinds)
{
  C1BemessungEC5 bem;
  const struct
  {
    const char* art;
    const char* name;
    int kind;
  } cases[] = {{"NH", "C24", 1},     {"BS", "GL24h", 2}, {"LH", "D30", 3},  {"FSH", "", 4},
               {"OSB2", "", 5},      {"OSB3", "", 6},    {"OSB4", "", 7},   {"", "BH GL28", 2},
               {"xy", "C24", 1}};
  for (const auto& c : cases) {
    bem.m_Mate.Art = c.art;
    bem.m_Mate.Name = c.name;
    EXPECT_EQ(bem.GetHolzArt(), c.kind) << c.art << " " << c.name;
  }
}

// Rafter 8/20 C24, service class 1, medium-term load, German annex.
// fm,d = 0.8 · 24 / 1.3 = 14.77 N/mm²; σm = 500 / 533.3 = 0.9375 kN/cm² → 0.6348.
// Shear: kcr = 2.0 / 4.0 = 0.5; τ = 1.5 · 10 / (0.5 · 160) = 0.1875 kN/cm²;
// fv,d = 0.8 · 4.0 / 1.3 = 2.462 N/mm² → 0.7617.
TEST(C1BemessungEC5, RafterBendingAndShear)
{
  C1BemessungEC5 bem(C24());
  bem.SetLaendercode(1);
  SetSection(bem, 8, 20);
  SNachweisInput in = Medium();
  in.My = 5.0;
  in.Qz = 10.0;
  NachweisErgebnis res;
  double eta = 0;
  EXPECT_EQ(bem.CalcNachweis(in, res, eta, 999), 0);
  EXPECT_NEAR(res.kMod, 0.8, 1e-12);
  EXPECT_NEAR(res.gammaM, 1.3, 1e-12);
  EXPECT_NEAR(res.fmd, 24 * kMedium, 1e-9);
  EXPECT_NEAR(res.AusnSpann, 0.9375 / (24 * kMedium), 1e-6);  // 0.6348
  EXPECT_NEAR(res.AusnSchub, 0.1875 / (4.0 * kMedium), 1e-6);  // 0.7617
  EXPECT_NEAR(eta, 0.76172, 1e-4);
  EXPECT_EQ(in.My, 5.0);  // the caller's record is unchanged
}

// The recommended value kcr = 0.67 holds without the German annex and for the French and
// British annexes (country codes 2 and 3).
TEST(C1BemessungEC5, ShearCrackFactorOfOtherAnnexes)
{
  for (int code : {0, 2, 3}) {
    C1BemessungEC5 bem(C24());
    bem.SetLaendercode(code);
    SetSection(bem, 8, 20);
    SNachweisInput in = Medium();
    in.Qz = 10.0;
    NachweisErgebnis res;
    bem.CalcSpannungen(in, res, false);
    const double tau = 1.5 * 10 / (0.67 * 160);
    EXPECT_NEAR(res.AusnSchub, tau / (4.0 * kMedium), 1e-6) << code;
  }
}

// Lateral-torsional buckling of the rafter over lef = 6 m (span type without moment factor):
// σm,crit = π b² √(E0,05 G0,05) / (lef h) = π · 8² · √(7400 · 460) / (600 · 20) = 30.91 N/mm²;
// λrel,m = √(24 / 30.91) = 0.8811; kcrit = 1.56 − 0.75 · 0.8811 = 0.8992;
// σm / (kcrit fm,d) = 0.9375 / (0.8992 · 1.4769) = 0.7060.
TEST(C1BemessungEC5, RafterLateralTorsionalBuckling)
{
  C1BemessungEC5 bem(C24());
  bem.SetLaendercode(1);
  bem.SetMitKippen(1);
  SetSection(bem, 8, 20);
  SNachweisInput in = Medium();
  in.My = 5.0;
  in.lKipp = 6.0;
  in.lFeld = 6.0;
  in.iFeldTyp = 0;
  NachweisErgebnis res;
  bem.CalcSpannungen(in, res, false);
  EXPECT_NEAR(res.lambdaRelMy, 0.88112, 1e-4);
  EXPECT_NEAR(res.kcrity, 0.89916, 1e-4);
  EXPECT_NEAR(res.AusnStabi, 0.70595, 1e-4);
  EXPECT_NEAR(res.Ausn, 0.70595, 1e-4);
  EXPECT_NEAR(bem.m_ExtremStabi.AusnStabi, 0.70595, 1e-4);

  // 2 m of a 6 m span: no moment factor, lef = 200 cm, λrel,m = 0.509, kcrit = 1
  in.lKipp = 2.0;
  in.iFeldTyp = 1;
  bem.CalcSpannungen(in, res, false);
  EXPECT_NEAR(res.lambdaRelMy, 0.50871, 1e-4);
  EXPECT_EQ(res.kcrity, 1.0);

  // the whole span of 5 m, simply supported under uniform load (span type 1): EN 1995-1-1
  // Table 6.1 gives lef = 0.9 l = 450 cm (l / 1.13 = 442.5 cm is not the table's):
  // σm,crit = π · 8² · √(7400 · 460) / (450 · 20) = 41.218 N/mm², λrel,m = √(24 / 41.218) =
  // 0.76307, kcrit = 1.56 − 0.75 · 0.76307 = 0.98770; a cantilever (type 2) of 5 m takes
  // lef = 0.5 l = 250 cm, λrel,m = 0.56876
  in.lKipp = 0.0;
  in.lFeld = 5.0;
  in.iFeldTyp = 1;
  bem.CalcSpannungen(in, res, false);
  EXPECT_NEAR(res.lambdaRelMy, 0.76307, 1e-4);
  EXPECT_NEAR(res.kcrity, 0.98770, 1e-4);
  in.iFeldTyp = 2;
  bem.CalcSpannungen(in, res, false);
  EXPECT_NEAR(res.lambdaRelMy, 0.56876, 1e-4);

  EXPECT_NEAR(GetKcrit(1.0), 0.81, 1e-12);
  EXPECT_NEAR(GetKcrit(2.0), 0.25, 1e-12);
  EXPECT_EQ(GetKcrit(0.75), 1.0);
}

// EN 1995-1-1 6.3.3(3), note to Table 6.1: a load on the compressed edge lengthens lef by 2 h.
// The shipped hip rafter 10/28 C24, simply supported over l = √(4² + 4² + 3²) = 6.4031 m:
// at the centroid lef = 0.9 l = 576.28 cm, σm,crit = π · 10² · √(7400 · 460) / (576.28 · 28)
// = 35.921 N/mm², λrel,m = √(24 / 35.921) = 0.81739, kcrit = 1.56 − 0.75 · 0.81739 = 0.94696;
// roof loads on the top edge under a positive moment: lef = 576.28 + 2 · 28 = 632.28 cm,
// σm,crit = 32.740 N/mm², λrel,m = 0.85618, kcrit = 1.56 − 0.75 · 0.85618 = 0.91786.
// Under a negative moment the top edge is in tension: the table's length stands (the 0.5 h the
// note allows there is not taken).
TEST(C1BemessungEC5, LateralTorsionalBucklingLoadOnTheCompressedEdge)
{
  C1BemessungEC5 bem(C24());
  bem.SetLaendercode(1);
  bem.SetMitKippen(1);
  SetSection(bem, 10, 28);
  SNachweisInput in = Medium();
  in.lKipp = 0.0;
  in.lFeld = std::sqrt(41.0);
  in.iFeldTyp = 1;
  struct Case
  {
    int lastangriff;
    double My, lambda, kcrit;
  };
  const Case cases[] = {
      {0, 10.0, 0.81739, 0.94696},
      {1, 10.0, 0.85618, 0.91786},
      {1, -10.0, 0.81739, 0.94696},
  };
  for (const Case& c : cases) {
    in.iLastangriff = c.lastangriff;
    in.My = c.My;
    NachweisErgebnis res;
    bem.CalcSpannungen(in, res, false);
    const auto tag = ::testing::Message() << "load edge " << c.lastangriff << " My " << c.My;
    EXPECT_NEAR(res.lambdaRelMy, c.lambda, 1e-4) << tag;
    EXPECT_NEAR(res.kcrity, c.kcrit, 1e-4) << tag;
  }
}

// Where lateral-torsional buckling applies, eq. 6.35 takes kc,z: rafter 8/20 as above (lef = 6 m,
// kcrit = 0.8992) under N = −5 kN, My = 7 kNm, sky = 4 m, skz = 1.5 m: σc = 0.3125,
// σm = 700 / 533.3 = 13.125 N/mm², σm / fm,d = 13.125 / 14.769 = 0.8887;
// λy = 69.28, λrel = 1.1748, kc,y = 0.5619; λz = 64.95, λrel = 1.1014, kc,z = 0.6141;
// 6.23: 0.3125 / (0.5619 · 12.923) + 0.8887 = 0.0430 + 0.8887 = 0.9317;
// 6.35: 0.3125 / (0.6141 · 12.923) + (0.8887 / 0.8992)² = 0.0394 + 0.9768 = 1.0162 governs.
TEST(C1BemessungEC5, LateralTorsionalBucklingWithCompressionTakesKcz)
{
  C1BemessungEC5 bem(C24());
  bem.SetLaendercode(1);
  bem.SetMitKnicken(1);
  bem.SetMitKippen(1);
  SetSection(bem, 8, 20);
  SNachweisInput in = Medium();
  in.N = -5.0;
  in.My = 7.0;
  in.sky = 4.0;
  in.skz = 1.5;
  in.lKipp = 6.0;
  in.lFeld = 6.0;
  in.iFeldTyp = 0;
  NachweisErgebnis res;
  bem.CalcSpannungen(in, res, false);
  EXPECT_NEAR(res.kcrity, 0.89916, 1e-4);
  EXPECT_NEAR(res.kcy, 0.56194, 1e-4);
  EXPECT_NEAR(res.kcz, 0.61411, 2e-4);
  EXPECT_NEAR(res.AusnStabi, 1.01618, 2e-4);
}

// Collar beam 8/16 C24 under N = −30 kN, sky = 3.0 m, skz = 1.5 m (λ = 64.95 both ways):
// λrel = 64.95 / π · √(21 / 7400) = 1.1014; k = 0.5 (1 + 0.2 (λrel − 0.3) + λrel²) = 1.1867;
// kc = 1 / (k + √(k² − λrel²)) = 0.6141; σc = 30 / 128 = 0.2344 kN/cm²;
// fc,0,d = 0.8 · 21 / 1.3 = 12.92 N/mm² → stability 0.2953, stress 0.1814.
TEST(C1BemessungEC5, CompressedCollarBeam)
{
  C1BemessungEC5 bem(C24());
  bem.SetLaendercode(1);
  bem.SetMitKnicken(1);
  SetSection(bem, 8, 16);
  SNachweisInput in = Medium();
  in.N = -30.0;
  in.sky = 3.0;
  in.skz = 1.5;
  NachweisErgebnis res;
  bem.CalcSpannungen(in, res, false);
  EXPECT_NEAR(res.lambday, 64.952, 1e-3);
  EXPECT_NEAR(res.lambdaz, 64.952, 1e-3);
  EXPECT_NEAR(res.kcy, 0.61411, 2e-4);
  EXPECT_NEAR(res.kcz, 0.61411, 2e-4);
  EXPECT_NEAR(res.AusnStabi, 0.29532, 2e-4);
  EXPECT_NEAR(res.AusnSpann, 0.18136, 1e-4);

  // glulam buckles with βc = 0.1
  C1BemessungEC5 gl(GL24h());
  gl.SetMitKnicken(1);
  SetSection(gl, 8, 16);
  gl.CalcSpannungen(in, res, false);
  const double lrel = 64.952 / M_PI * std::sqrt(24.0 / 9600.0);
  const double k = 0.5 * (1 + 0.1 * (lrel - 0.3) + lrel * lrel);
  EXPECT_NEAR(res.kcy, 1 / (k + std::sqrt(k * k - lrel * lrel)), 2e-4);

  // at a support no flexural buckling is checked
  in.iAuflager = 1;
  bem.CalcSpannungen(in, res, false);
  EXPECT_EQ(res.kcy, 1.0);
  EXPECT_NEAR(res.AusnStabi, 0.18136, 1e-4);
}

// Bending with compression under wind (German annex: kmod 1.0 for "kurz/sehr kurz", γM 1.3),
// fc,0,d = 21 / 1.3 = 16.15, fm,d = 24 / 1.3 = 18.46 N/mm², E0,05 = 7400 N/mm².
// Rafter 10/22 at mid-span, N = −8.39 kN, My = 6.32 kNm: σc = 8.39 / 220 = 0.381 N/mm²,
// σm = 632 / 806.7 = 7.835 N/mm²; lef = 4.62 m, λy = 462 / 6.351 = 72.75,
// λrel = 72.75 / π · √(21 / 7400) = 1.2335, k = 0.5 (1 + 0.2 (1.2335 − 0.3) + 1.2335²) = 1.3542,
// kc,y = 1 / (k + √(k² − λrel²)) = 0.5228; eq. 6.23: 0.381 / (0.5228 · 16.15) + 7.835 / 18.46
// = 0.0452 + 0.4244 = 0.4695. The cross-section check 6.19 is (0.381 / 16.15)² + 0.4244 = 0.4249.
// With lateral-torsional buckling checked (kcrit = 1: λrel,m = 0.610) the 6.35 form
// 0.0452 + 0.4244² = 0.2253 lies below 6.23 and does not replace it.
// lef = 1.0 m: λy = 15.75, λrel = 0.267 ≤ 0.3, kc = 1: 6.19 holds, 0.4249.
// At a support (kc = 1) the cross-section check holds as well: 0.4249.
// Rafter 8/14, N = −5 kN, My = 2 kNm, lef = 3 m: kh = (15 / 14)^0.2 = 1.0139, fm,y,d = 18.72;
// σc = 0.446, σm = 200 / 261.3 = 7.653 N/mm²; λy = 74.23, λrel = 1.2587, kc,y = 0.5068;
// 6.23: 0.446 / (0.5068 · 16.15) + 7.653 / 18.72 = 0.0545 + 0.4089 = 0.4634.
// Collar beam 8/16, N = −10 kN, My = 1 kNm, lef = 4 m: λy = 86.60, λrel = 1.4685, kc,y = 0.3934;
// 6.23: 0.781 / (0.3934 · 16.15) + 2.930 / 18.46 = 0.1229 + 0.1587 = 0.2816.
// Rafter 10/14 beyond its bending strength, N = −10 kN, My = 6.82 kNm, lef = 3 m, lateral-torsional
// buckling checked but not applying (no lateral span given: kcrit = 1): kh = (150/140)^0.2 = 1.0139,
// fm,y,d = 18.72; σc = 10 / 140 = 0.714, σm = 682 / 326.7 = 20.878 N/mm², σm / fm,y,d = 1.1154;
// λy = 300 / 4.0415 = 74.23, kc,y = 0.5068; 6.23: 0.714 / (0.5068 · 16.15) + 1.1154 = 1.2026.
// The squared 6.35 form would give 0.0442 + 1.1154² = 1.2883 and must not stand in for 6.23.
TEST(C1BemessungEC5, BendingWithCompressionBuckling)
{
  struct Case
  {
    double b, h, N, My, sky;
    int auflager, kippen;
    double kcy, stab, spann;
  };
  const Case cases[] = {
      {10, 22, -8.39, 6.32, 4.62, 0, 0, 0.52278, 0.46954, 0.42494},
      {10, 22, -8.39, 6.32, 4.62, 0, 1, 0.52278, 0.46954, 0.42494},
      {10, 22, -8.39, 6.32, 1.00, 0, 1, 1.0, 0.42494, 0.42494},
      {10, 22, -8.39, 6.32, 4.62, 1, 1, 1.0, 0.42494, 0.42494},
      {8, 14, -5.0, 2.0, 3.0, 0, 0, 0.50681, 0.46339, 0.40962},
      {8, 16, -10.0, 1.0, 4.0, 0, 1, 0.39343, 0.28162, 0.16103},
      {10, 14, -10.0, 6.82, 3.0, 0, 1, 0.50681, 1.20262, 1.11733},
  };
  for (const Case& c : cases) {
    C1BemessungEC5 bem(C24());
    bem.SetLaendercode(1);
    bem.SetMitKnicken(1);
    bem.SetMitKippen(c.kippen);
    SetSection(bem, c.b, c.h);
    SNachweisInput in = Medium();
    in.KLED = 4;
    in.bKurzSehrKurz = 1;
    in.N = c.N;
    in.My = c.My;
    in.sky = c.sky;
    in.lFeld = c.sky;
    in.iFeldTyp = 1;
    in.iAuflager = c.auflager;
    NachweisErgebnis res;
    bem.CalcSpannungen(in, res, false);
    const auto tag = ::testing::Message() << c.b << "/" << c.h << " lef " << c.sky << " support "
                                          << c.auflager << " ltb " << c.kippen;
    EXPECT_NEAR(res.kMod, 1.0, 1e-12) << tag;
    EXPECT_NEAR(res.kcy, c.kcy, 1e-4) << tag;
    EXPECT_NEAR(res.AusnStabi, c.stab, 1e-4) << tag;
    EXPECT_NEAR(res.AusnSpann, c.spann, 1e-4) << tag;
    EXPECT_NEAR(res.Ausn, std::max(c.stab, c.spann), 1e-4) << tag;
  }
}

// Stress interaction of the rafter 8/20 (EN 1995-1-1 6.2.3, 6.2.4): σN = 30 / 160 = 0.1875,
// fc,0,d = 12.92, ft,0,d = 0.8 · 14 / 1.3 = 8.615 N/mm², bending alone 0.6348.
TEST(C1BemessungEC5, StressInteraction)
{
  C1BemessungEC5 bem(C24());
  SetSection(bem, 8, 20);
  const double fc = 21 * kMedium, ft = 14 * kMedium, m = 0.9375 / (24 * kMedium);
  const struct
  {
    double N, My, eta;
  } cases[] = {{-30.0, 0.0, 0.1875 / fc},                         // compression alone: linear
               {-30.0, -5.0, std::pow(0.1875 / fc, 2) + m},       // squared with a moment
               {30.0, 5.0, 0.1875 / ft + m},                      // tension adds linearly
               {0.005, 5.0, m},                                   // tiny tension is none
               // a foot section, My = 0.005 kNm: 6.19 gives 0.1451² + 0.0005 / 1.4769 = 0.0214,
               // eq. 6.2 alone 0.1875 / 1.2923 = 0.1451, which governs
               {-30.0, 0.005, 0.1875 / fc}};
  for (const auto& c : cases) {
    SNachweisInput in = Medium();
    in.N = c.N;
    in.My = c.My;
    NachweisErgebnis res;
    bem.CalcSpannungen(in, res, false);
    EXPECT_NEAR(res.AusnSpann, c.eta, 1e-9) << c.N << " " << c.My;
  }
  // the same foot section with flexural buckling checked: at the support kc = 1 and the stability
  // column prints the larger of 6.2 and 6.19 as well
  {
    C1BemessungEC5 foot(C24());
    foot.SetMitKnicken(1);
    SetSection(foot, 8, 20);
    SNachweisInput in = Medium();
    in.N = -30.0;
    in.My = 0.005;
    in.sky = 4.0;
    in.iAuflager = 1;
    NachweisErgebnis res;
    foot.CalcSpannungen(in, res, false);
    EXPECT_NEAR(res.AusnStabi, 0.1875 / fc, 1e-9);
    EXPECT_NEAR(res.AusnSpann, 0.1875 / fc, 1e-9);
  }
  // with the stress switch off an overloaded section reports no stress result
  bem.SetMitSpannung(0);
  SNachweisInput in = Medium();
  in.My = 20.0;
  NachweisErgebnis res;
  EXPECT_EQ(bem.CalcSpannungen(in, res, false), 0);
  EXPECT_EQ(res.AusnSpann, 0.0);
}

// Size factors: 10/12 solid timber (ρk 380): kh,y = (15/12)^0.2 = 1.0456 on the bending about y.
TEST(C1BemessungEC5, SizeFactorOfSmallSolidSections)
{
  MateHolz m = C24();
  m.rhok = 380.0;
  C1BemessungEC5 bem(m);
  SetSection(bem, 10, 12);
  SNachweisInput in = Medium();
  in.My = 1.0;
  NachweisErgebnis res;
  bem.CalcSpannungen(in, res, false);
  const double sigma = 100.0 / (10 * 144 / 6.0);
  EXPECT_NEAR(res.AusnSpann, sigma / (24 * 1.0456 * kMedium), 1e-4);
}

// A strength that cannot be positive marks the position as not verified, never as passed.
TEST(C1BemessungEC5, NegativeStrengthIsNotVerified)
{
  MateHolz m = C24();
  m.fmk = -1.0;
  C1BemessungEC5 bem(m);
  SetSection(bem, 8, 20);
  SNachweisInput in = Medium();
  in.My = 1.0;
  NachweisErgebnis res;
  EXPECT_EQ(bem.CalcSpannungen(in, res, false), 99);
  EXPECT_EQ(res.Ausn, 999.0);
  EXPECT_EQ(res.iArt, 99);
  EXPECT_FALSE(res.sHinweis.IsEmpty());
  EXPECT_EQ(bem.m_ExtremSpann.AusnSpann, 999.0);
}

// Curved glulam beam, hap = 40 cm, r = 10 m: c = 0.4 / 10.2 = 0.03922,
// kl = 1 + 0.35 c + 0.6 c² = 1.01465, kp = 0.25 c = 0.00980, kdis = 1.4; kr = 1 (r ≥ 240 t).
// σm = 6000 / (16 · 40² / 6) = 1.40625 kN/cm², fm,d = 1.4769 → apex bending 0.9661.
// kvol: V = (2 r hap + hap²) δ = 8.16 · 20° · π/180 · 0.16 m = 0.4557 m³, kvol = 0.4659;
// σt,90 = kp σm = 0.01379, ft,90,d = 0.8 · 0.5 / 1.3 → 0.6870.
TEST(C1BemessungEC5, CurvedGlulamBeam)
{
  C1BemessungEC5 bem(GL24h());
  bem.SetLaendercode(1);
  C1Quer q;
  q.Bemetyp = 3;
  q.SetW(1, 16);
  q.SetW(2, 40);
  q.bFirst = 1;
  q.bGekruemmt = 1;
  q.r = 10.0;
  q.delta = 20.0;
  q.tLamelle = 4.0;
  bem.SetQuer(q);
  EXPECT_NEAR(bem.GetKl(false, true, 0, 20, 40, 10), 1.014648, 1e-6);
  EXPECT_NEAR(bem.GetKp(false, true, 0, 20, 40, 10), 0.009804, 1e-6);
  EXPECT_EQ(bem.GetKdis(false, true), 1.4);
  EXPECT_EQ(bem.GetKr(false, true, 40, 4.0, 10.0), 1.0);
  EXPECT_NEAR(bem.GetKr(false, true, 40, 3.3, 5.0), 0.911515, 1e-6);

  SNachweisInput in = Medium();
  in.My = 60.0;
  NachweisErgebnis res;
  bem.CalcSpannungen(in, res, false);
  EXPECT_NEAR(res.kl, 1.014648, 1e-6);
  EXPECT_NEAR(res.kp, 0.009804, 1e-6);
  EXPECT_NEAR(res.AusnApM, 0.96610, 1e-4);
  EXPECT_NEAR(res.AusnApT90, 0.68701, 2e-4);
  EXPECT_NEAR(res.AusnBSH, 0.96610, 1e-4);
  EXPECT_GE(res.AusnSpann, 0.96610 - 1e-4);
}

// Double-tapered beam b = 16 cm, hap = 80 cm, δ = 10°: apex volume b · hap² (1 − tan δ / 4)
// = 0.0979 m³, kvol = (0.01 / 0.0979)^0.2 = 0.6337; kl = 1 + 1.4 tan δ + 5.4 tan² δ = 1.4148,
// kp = 0.2 tan δ = 0.0353 (EN 1995-1-1 6.4.3). On a very short span the apex volume is
// limited to 2/3 of the beam volume and kvol reaches 1.
TEST(C1BemessungEC5, DoubleTaperedApex)
{
  C1BemessungEC5 bem(GL24h());
  EXPECT_NEAR(bem.GetKvol(true, false, 0, 10, 80, 0, 10.0, 16), 0.63366, 1e-4);
  EXPECT_EQ(bem.GetKvol(true, false, 0, 10, 80, 0, 0.1, 16), 1.0);
  EXPECT_NEAR(bem.GetKl(true, false, 0, 10, 80, 0), 1.41475, 1e-4);
  EXPECT_NEAR(bem.GetKp(true, false, 0, 10, 80, 0), 0.035265, 1e-5);
  EXPECT_EQ(bem.GetKr(true, false, 80, 3.3, 0), 1.0);
  EXPECT_EQ(bem.GetKdis(true, false), 1.4);
  EXPECT_EQ(bem.GetKdis(true, true), 1.7);
  // solid timber has no volume effect
  C1BemessungEC5 solid(C24());
  EXPECT_EQ(solid.GetKvol(true, false, 0, 10, 80, 0, 10.0, 16), 1.0);
}

// Tapered edges (EN 1995-1-1 6.4.2) with α = 10°: the compressed edge takes eq. 6.40, the
// tensioned edge eq. 6.39 and both take part in the glulam utilisation.
TEST(C1BemessungEC5, TaperedEdge)
{
  C1BemessungEC5 bem(GL24h());
  const double fm = 24 * kMedium, fv = 3.5 * kMedium, fc90 = 2.5 * kMedium, ft90 = 0.5 * kMedium;
  const double t = std::tan(10.0 * M_PI / 180.0);
  const double kc = 1 / std::sqrt(1 + std::pow(fm * t / (1.5 * fv), 2) + std::pow(fm * t * t / fc90, 2));
  const double kt = 1 / std::sqrt(1 + std::pow(fm * t / (0.75 * fv), 2) + std::pow(fm * t * t / ft90, 2));
  EXPECT_NEAR(bem.GetKmAlphaD(10, fm, fc90, fv), kc, 1e-5);
  EXPECT_NEAR(bem.GetKmAlphaZ(10, fm, ft90, fv), kt, 1e-5);
  EXPECT_EQ(bem.GetKmAlphaZ(0, fm, ft90, fv), 1.0);

  C1Quer q;
  q.Bemetyp = 3;
  q.SetW(1, 16);
  q.SetW(2, 60);
  q.bVerH = 1;
  q.delta = 10.0;
  bem.SetQuer(q);
  SNachweisInput in = Medium();
  in.My = -30.0;  // the tapered (upper) edge in tension
  NachweisErgebnis res;
  bem.CalcSpannungen(in, res, false);
  const double sigma = 3000.0 / (16 * 3600 / 6.0) * (1 + 4 * t * t);
  EXPECT_NEAR(res.AusnAlphaZ, sigma / (kt * fm), 2e-4);
  EXPECT_NEAR(res.AusnBSH, sigma / (kt * fm), 2e-4);
}

// 30-minute fire, GL24h 10/22 exposed on three sides (two lateral faces and the bottom),
// reduced cross-section method: def = 0.7 mm/min · 30 min + 7 mm = 28 mm;
// bfi = 100 − 2 · 28 = 44 mm, hfi = 220 − 28 = 192 mm; Wfi = 4.4 · 19.2² / 6 = 270.3 cm³;
// fm,fi,d = kfi fmk kh = 1.15 · 24 · 1.1 (kh of the 19.2 cm depth) = 30.36 N/mm²;
// σ = 500 / 270.3 = 1.8496 kN/cm² → 0.6092.
TEST(C1BemessungEC5, FireCheckOfAGlulamBeam)
{
  C1BemessungEC5 bem(GL24h());
  bem.SetLaendercode(1);
  SetSection(bem, 10, 22);
  BrandschutzDef& f = bem.GetBrandschutz();
  f.t = 30.0;
  f.beta = 0.7;
  f.modus = 0;
  f.brandSeiten = 6;
  EXPECT_NEAR(bem.GetDef(1), 2.8, 1e-12);
  EXPECT_NEAR(bem.GetBNachweis(true), 4.4, 1e-12);
  EXPECT_NEAR(bem.GetHNachweis(true), 19.2, 1e-12);
  EXPECT_EQ(bem.GetBNachweis(false), 10.0);
  EXPECT_EQ(bem.GetKfi(true), 1.15);
  EXPECT_EQ(bem.GetKfi(false), 1.0);
  SNachweisInput in = Medium();
  in.My = 5.0;
  NachweisErgebnis res;
  bem.CalcSpannungen(in, res, true);
  EXPECT_EQ(res.kMod, 1.0);
  EXPECT_EQ(res.gammaM, 1.0);
  EXPECT_NEAR(res.AusnSpann, 0.60921, 1e-4);
  EXPECT_EQ(bem.m_ExtremSpann.AusnSpann, 0.0);  // fire checks leave the governing values

  // short fires: k0 = t / 20 reduces the zero-strength layer
  f.t = 15.0;
  EXPECT_NEAR(bem.GetDef(1), 0.07 * 15 + 0.7 * 0.75, 1e-12);

  // a section charred away is not verified
  f.t = 90.0;
  EXPECT_EQ(bem.CalcSpannungen(in, res, true), 99);
  EXPECT_EQ(res.Ausn, 999.0);
}

// Protected member (EN 1995-1-2 3.4.3): tch = tf = 20 min, k2 = 0.5, k3 = 2, βn = 0.8:
// ta = min(2 tf, 25 / (k3 βn) + tf) = 35.625 min; charring
// (35.625 − 20) · 2 · 0.08 + (60 − 35.625) · 0.08 = 4.45 cm per face.
TEST(C1BemessungEC5, ProtectedMemberCharring)
{
  C1BemessungEC5 bem;
  BrandschutzDef& f = bem.GetBrandschutz();
  f.t = 60.0;
  f.beta = 0.8;
  f.modus = 1;
  f.geschuetzt = true;
  f.tch = 20.0;
  f.tf = 20.0;
  f.k2 = 0.5;
  f.k3 = 2.0;
  EXPECT_NEAR(bem.GetDef(1), 4.45, 1e-9);
  EXPECT_NEAR(f.ta, 35.625, 1e-9);
}

// DIN 1052 counterparts: kmod and kdef tables, bending, shear and the glulam factors.
TEST(C1BemessungDIN1052_1, Factors)
{
  EXPECT_DOUBLE_EQ(C1BemessungDIN1052_1::Calc_kMod(1, 3, 1), 0.8);
  EXPECT_DOUBLE_EQ(C1BemessungDIN1052_1::Calc_kMod(3, 5, 2), 0.9);
  EXPECT_DOUBLE_EQ(C1BemessungDIN1052_1::Calc_kMod(2, 4, 6), 0.7);
  EXPECT_DOUBLE_EQ(C1BemessungDIN1052_1::Calc_kMod(1, 1, 5), 0.4);
  EXPECT_THROW(C1BemessungDIN1052_1::Calc_kMod(3, 1, 5), C1Exception);
  EXPECT_DOUBLE_EQ(C1BemessungDIN1052_1::Calc_kDef(3, 1, 4), 2.5);
  EXPECT_DOUBLE_EQ(C1BemessungDIN1052_1::Calc_kDef(2, 1, 1), 0.8);
  EXPECT_DOUBLE_EQ(C1BemessungDIN1052_1::Calc_kDef(2, 1, 6), 2.25);
  try {
    C1BemessungDIN1052_1::Calc_kDef(3, 1, 6);
    ADD_FAILURE();
  } catch (const C1Exception& e) {
    EXPECT_STREQ(e.m_sText, "C1BemessungDIN1052_1::Calc_kDef:  kDef kann nicht ermittelt werden");
  }
  C1BemessungDIN1052_1 din;
  EXPECT_NEAR(din.GetKdisDIN(true, false, 40), 1.3, 1e-12);
  EXPECT_NEAR(din.GetKdisDIN(false, true, 120), 1.15 * std::pow(0.5, 0.3), 1e-12);
  EXPECT_EQ(din.GetKmAlphaD(0, 2.4, 0.25, 0.2), 1.0);
  EXPECT_EQ(din.GetKmAlphaZ(0, 2.4, 0.05, 0.2), 1.0);
}

// Rafter 8/20 C24 to DIN 1052 (fv,k = 2.0 N/mm², no crack factor), service class 1, medium:
// bending 0.9375 / 1.4769 = 0.6348; shear 1.5 · 10 / 160 / (0.8 · 2.0 / 1.3 / 10) = 0.7617;
// lateral-torsional buckling over 6 m as to EC 5: kcrit 0.8992, 0.7060.
TEST(C1BemessungDIN1052_1, Rafter)
{
  MateHolz m = C24();
  m.fvk = 2.0;
  C1BemessungDIN1052_1 din(m);
  din.SetMitKippen(1);
  SetSection(din, 8, 20);
  SNachweisInput in = Medium();
  in.My = 5.0;
  in.Qz = 10.0;
  in.lKipp = 6.0;
  in.lFeld = 6.0;
  in.iFeldTyp = 0;
  NachweisErgebnis res;
  din.CalcSpannungen(in, res, false);
  EXPECT_NEAR(res.AusnSpann, 0.63477, 1e-4);
  EXPECT_NEAR(res.AusnSchub, 0.76172, 1e-4);
  EXPECT_NEAR(res.kcrity, 0.89916, 1e-4);
  EXPECT_NEAR(res.AusnStabi, 0.70595, 1e-4);
}

// Unlike EN 1995 the DIN 1052 fire factors stay 1 while the reduced-properties method is off.
TEST(C1BemessungDIN1052_1, FireFactorsOnlyWithReducedProperties)
{
  C1BemessungDIN1052_1 din(GL24h());
  SetSection(din, 10, 22);
  din.GetBrandschutz().modus = 0;
  EXPECT_EQ(din.GetKmodFiBiegung(true), 1.0);
  EXPECT_EQ(din.GetKfi(true), 1.15);
  din.GetBrandschutz().modus = 1;
  din.GetBrandschutz().t = 30.0;
  din.GetBrandschutz().beta = 0.7;
  din.GetBrandschutz().brandSeiten = 6;
  // p/Ar = 44.53 1/m on the residual 5.8 / 19.9 cm; 1.15 (1 − p/Ar / 225) for bending
  EXPECT_NEAR(din.GetKmodFiBiegung(true), 1.15 * (1 - 44.533 / 225), 1e-4);
  EXPECT_LE(din.GetKmodFiZug(true), 1.0);  // limited to 1
}

// Glulam depth factor of DIN 1052: 1.1 up to 30 cm, (60 / d)^0.14 between 30 and 60 cm.
TEST(C1BemessungDIN1052_1, GlulamDepthFactor)
{
  C1BemessungDIN1052_1 din(GL24h());
  SetSection(din, 12, 45);
  SNachweisInput in = Medium();
  in.My = 10.0;
  NachweisErgebnis res;
  din.CalcSpannungen(in, res, false);
  const double sigma = 1000.0 / (12 * 45 * 45 / 6.0);
  EXPECT_NEAR(res.AusnSpann, sigma / (24 * std::pow(60.0 / 45.0, 0.14) * kMedium), 1e-6);
}
