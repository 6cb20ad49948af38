// Steel design library: an IPE 200 of the shipped catalogue checked after EN 1993-1-1 and
// DIN 18800 against hand calculations, the class table, and the refusals of the entry points.
//
// Section values of IPE 200 from the section tables (EN 10365): h 200, b 100, tw 5.6,
// tf 8.5, r 12 mm; A 28.48 cm², Iy 1943 cm⁴, Iz 142.4 cm⁴, Wel,y 194.3 cm³, Wpl,y 220.6 cm³,
// Wpl,z 44.61 cm³, It 6.98 cm⁴, Iw 12990 cm⁶. The library computes them from the outline with
// its root fillets, so the hand results below hold to about 1 %.
#include <brenth.h>
#include <zanvo.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const double kRel = 0.01;

int Section(const char* name)
{
  static int db = ZANVO_DB_Open((std::string(OSTREL_BUILD_ROOT) + "/profil.qzw").c_str(), 0);
  const int s = ZANVO_PRO_Create();
  if (db <= 0 || ZANVO_DB_GetProject(db, name, s) < 0)
    return -1;
  return s;
}

int Start(const char* name, const char* norm = "EC", double gM = 1.0)
{
  const int s = Section(name);
  return s > 0 ? BRENTH_iStart(s, norm, 0, gM, gM, gM, 0.0, "") : 0;
}

void Near(double value, double hand)
{
  EXPECT_NEAR(value, hand, std::fabs(hand) * kRel) << "hand value " << hand;
}

}  // namespace

TEST(Brenth, SectionValuesOfIPE200)
{
  const int h = Start("\\IPE\\IPE 200");
  ASSERT_GT(h, 0);
  EXPECT_EQ(BRENTH_iGetProfTypFei(h), BRENTH_FAMILY_I);
  double t[20], d[11], pl[6];
  ASSERT_EQ(BRENTH_iGetTqsValues(h, t), 1);
  ASSERT_EQ(BRENTH_iGetDimensions(h, d), 1);
  ASSERT_EQ(BRENTH_iGetPlasticValues(h, 235.0, pl), 1);
  Near(t[0], 28.48);
  Near(t[1], 1943.0);
  Near(t[2], 142.4);
  Near(t[7], 194.3);
  Near(t[3], 6.98);
  Near(t[5], 12990.0);
  EXPECT_DOUBLE_EQ(d[4] + d[8] + d[10], 20.0);  // web height and both flanges: h
  EXPECT_DOUBLE_EQ(d[5], 0.56);
  EXPECT_DOUBLE_EQ(d[0], 1.2);
  // Npl,Rd = 28.48 · 23.5 = 669.3 kN; Mpl,y,Rd = 220.6 · 23.5 / 100 = 51.84 kNm
  Near(pl[0], 669.3);
  Near(pl[4], 51.84);
  // Av,z = A - 2 b tf + (tw + 2r) tf = 28.48 - 17 + 2.96 · 0.85 = 14.0 cm² (6.2.6(3)a);
  // Vpl,z,Rd = 14.0 · 23.5/√3 = 189.9 kN
  Near(pl[1], 189.9);
  BRENTH_iEnd(h);
}

TEST(Brenth, CrossSectionClassesOfTable52)
{
  // web c = h - 2tf - 2r, flange c = (b - tw - 2r)/2; ε = √(235/fy)
  struct Case
  {
    const char* name;
    double fy, N, My;
    int cls;
  } cases[] = {
      // IPE 200 S235: web 159/5.6 = 28.4 ≤ 33 (compression), flange 35.2/8.5 = 4.1 ≤ 9
      {"\\IPE\\IPE 200", 235.0, -100.0, 20.0, 1},
      // IPE 300 S235 in compression: web 248.6/7.1 = 35.0 ≤ 38
      {"\\IPE\\IPE 300", 235.0, -100.0, 0.0, 2},
      // IPE 400 S235 in compression: web 331/8.6 = 38.5 ≤ 42
      {"\\IPE\\IPE 400", 235.0, -100.0, 0.0, 3},
      // the same in bending: 38.5 ≤ 72
      {"\\IPE\\IPE 400", 235.0, 0.0, 50.0, 1},
      // IPE 600 S355 in compression: web 514/12 = 42.8 > 42 · 0.814 = 34.2
      {"\\IPE\\IPE 600", 355.0, -100.0, 0.0, 4},
      // tension alone: class 1 whatever the walls
      {"\\IPE\\IPE 600", 355.0, 100.0, 0.0, 1},
  };
  for (const Case& c : cases) {
    const int h = Start(c.name);
    ASSERT_GT(h, 0) << c.name;
    const double f[8] = {c.N, 0, 0, 0, c.My, 0, 0, 0};
    EXPECT_EQ(BRENTH_iGetSectionClass(h, c.fy, f), c.cls) << c.name << " N " << c.N;
    BRENTH_iEnd(h);
  }
}

TEST(Brenth, ElasticAndPlasticChecksAfterEN1993)
{
  const int h = Start("\\IPE\\IPE 200");
  ASSERT_GT(h, 0);
  // σ = N/A - My/Wel,y = -100/28.48 - 2000/194.3 = -3.511 - 10.293 = -13.804 kN/cm²;
  // τ = Vz/Av,z = 30/14.0 = 2.143; σv = √(13.804² + 3 · 2.143²) = 14.294; fy/γM0 = 23.5
  const double f[8] = {-100.0, 0.0, 30.0, 0.0, 20.0, 0.0, 0.0, 0.0};
  BRENTHdefElastic e;
  ASSERT_EQ(BRENTH_iCalcElastic(h, 235.0, f, 0, &e), 1);
  Near(e.v[BRENTH_EL_SIGMA], -13.804);
  Near(e.v[BRENTH_EL_TAU], 2.143);
  Near(e.v[BRENTH_EL_SIGMAV], 14.294);
  Near(e.v[BRENTH_EL_AUSN_SIGMA], 13.804 / 23.5);
  Near(e.v[1], 14.294 / 23.5);

  // N = 100 kN ≤ 0.5 hw tw fy = 0.5 · 18.3 · 0.56 · 23.5 = 120.4 kN: no allowance for N
  // (6.2.9.1(4)), 20 / 51.84 = 0.386; V = 30 < 0.5 · 189.9, no reduction
  double u = 0.0;
  ASSERT_EQ(BRENTH_iCalcPlastic(h, 235.0, f, &u), 1);
  Near(u, 20.0 / 51.84);
  // N = 300: n = 300/669.3 = 0.4482, a = (28.48 - 17)/28.48 = 0.4031,
  // MN,y,Rd = 51.84 (1 - 0.4482)/(1 - 0.2016) = 35.83 kNm (6.36): 20/35.83 = 0.558
  const double f2[8] = {-300.0, 0.0, 0.0, 0.0, 20.0, 0.0, 0.0, 0.0};
  ASSERT_EQ(BRENTH_iCalcPlastic(h, 235.0, f2, &u), 1);
  Near(u, 0.558);
  BRENTH_iEnd(h);
}

TEST(Brenth, FlexuralAndLateralTorsionalBucklingAfterEN1993)
{
  // IPE 200 S235, γM1 = 1.0, Lcr,y = Lcr,z = 3 m, N = -100 kN, My = 20 kNm, C1 = 1,
  // Cm = CmLT = 1 (uniform moment), E 210000, G 81000.
  const int h = Start("\\IPE\\IPE 200");
  ASSERT_GT(h, 0);
  const double EG[2] = {210000.0, 81000.0};
  ASSERT_EQ(BRENTH_iSetAdditionalValues(h, EG, 2), 1);
  const double f[8] = {-100.0, 0.0, 0.0, 0.0, 20.0, 0.0, 0.0, 0.0};
  const double L[4] = {3.0, 3.0, 0.0, 0.0};
  // Ncr,y = π² · 21000 · 1943 / 300² = 4474.5 kN; λ̄y = √(669.3/4474.5) = 0.3868;
  // curve a (h/b = 2 > 1.2, tf ≤ 40): Φ = 0.5 (1 + 0.21 · 0.1868 + 0.1496) = 0.5944,
  // χy = 1/(0.5944 + √(0.5944² - 0.1496)) = 0.9562.
  // Ncr,z = π² · 21000 · 142.4 / 300² = 327.93 kN; λ̄z = √(669.3/327.93) = 1.4286;
  // curve b: Φ = 0.5 (1 + 0.34 · 1.2286 + 2.0410) = 1.7294, χz = 0.3698.
  BRENTHdefBuckling b;
  ASSERT_EQ(BRENTH_iCalcBuckling(h, 235.0, f, L, &b), 1);
  EXPECT_EQ(b.curveY, 'a');
  EXPECT_EQ(b.curveZ, 'b');
  Near(b.NcrY, 4474.5);
  Near(b.NcrZ, 327.93);
  Near(b.lambdaY, 0.3868);
  Near(b.lambdaZ, 1.4286);
  Near(b.chiY, 0.9562);
  Near(b.chiZ, 0.3698);
  // Annex B, Table B.1, class 1: ny = 100/(0.9562 · 669.3) = 0.1563,
  // kyy = 1 + (0.3868 - 0.2) · 0.1563 = 1.0292, kzy = 0.6 kyy = 0.6175;
  // nz = 100/(0.3698 · 669.3) = 0.4040.
  // (6.61) 0.1563 + 1.0292 · 20/51.84 = 0.5533; (6.62) 0.4040 + 0.6175 · 0.3858 = 0.6422
  Near(b.kyy, 1.0292);
  Near(b.kzy, 0.6175);
  Near(b.utilisation, 0.6422);

  // Mcr = Ncr,z √(Iw/Iz + L² G It/(π² E Iz)) = 327.93 · √(91.22 + 172.41) = 5324.6 kNcm;
  // λ̄LT = √(220.6 · 23.5 / 5324.6) = 0.9867; general case, rolled I with h/b ≤ 2: curve a,
  // Φ = 0.5 (1 + 0.21 · 0.7867 + 0.9736) = 1.0694, χLT = 1/(1.0694 + √(1.0694² - 0.9736))
  // = 0.6749; Mb,Rd = 0.6749 · 51.84 = 34.99 kNm.
  // Table B.2: kzy = max(1 - 0.1 · 1.4286 · 0.4040/0.75, 1 - 0.1 · 0.4040/0.75) = 0.9461;
  // (6.61) 0.1563 + 1.0292 · 20/34.99 = 0.7446; (6.62) 0.4040 + 0.9461 · 20/34.99 = 0.9448
  const double LT[4] = {3.0, 3.0, 3.0, 0.0};
  BRENTHdefLTBParams q{};
  BRENTHdefLTB t;
  ASSERT_EQ(BRENTH_iCalcLTBuckling(h, 235.0, f, LT, q, &t), 1);
  EXPECT_EQ(t.curve, 'a');
  Near(t.Mcr, 53.246);
  Near(t.lambdaLT, 0.9867);
  Near(t.chiLT, 0.6749);
  Near(t.MbRd, 34.99);
  Near(t.kzy, 0.9461);
  Near(t.utilisation, 0.9448);

  // 6.3.2.3 (rolled sections, curve b for h/b ≤ 2): Φ = 0.5 (1 + 0.34 (0.9867 - 0.4)
  // + 0.75 · 0.9736) = 0.9648; χLT = 1/(0.9648 + √(0.9648² - 0.75 · 0.9736)) = 0.7045
  q.method = 1.0;
  ASSERT_EQ(BRENTH_iCalcLTBuckling(h, 235.0, f, LT, q, &t), 1);
  EXPECT_EQ(t.curve, 'b');
  Near(t.chiLT, 0.7045);
  BRENTH_iEnd(h);
}

TEST(Brenth, StabilityAfterDIN18800)
{
  // IPE 200 St 37 (fy 240), γM = 1.1: Npl = 28.48 · 24 = 683.5 kN, Npl,d = 621.4 kN.
  // Nki,z = 327.93 kN (3 m), λ̄k,z = √(683.5/327.93) = 1.4437, curve b:
  // Φ = 0.5 (1 + 0.34 · 1.2437 + 2.0843) = 1.7536, κz = 0.3638; N/(κ Npl,d) = 100/226.0
  const int h = Start("\\IPE\\IPE 200", "DIN", 1.1);
  ASSERT_GT(h, 0);
  const double L[4] = {3.0, 3.0, 0.0, 0.0};
  const double fN[8] = {-100.0, 0, 0, 0, 0, 0, 0, 0};
  BRENTHdefBuckling b;
  ASSERT_EQ(BRENTH_iCalcBuckling(h, 240.0, fN, L, &b), 1);
  Near(b.chiZ, 0.3638);
  Near(b.utilisation, 100.0 / 226.04);
  // Mki,y = 5324.6 kNcm as above; Mpl,y = 220.6 · 24 = 5294.4 kNcm (αpl = 1.135 ≤ 1.25);
  // λ̄M = √(5294.4/5324.6) = 0.9972, n = 2.5: κM = (1/(1 + 0.9972^5))^0.4 = 0.7600;
  // My/(κM Mpl,y,d) = 20/(0.7600 · 52.944/1.1) = 0.5467
  const double LT[4] = {3.0, 3.0, 3.0, 0.0};
  const double fM[8] = {0, 0, 0, 0, 20.0, 0, 0, 0};
  BRENTHdefLTB t;
  ASSERT_EQ(BRENTH_iCalcLTBuckling(h, 240.0, fM, LT, BRENTHdefLTBParams{}, &t), 1);
  Near(t.lambdaLT, 0.9972);
  Near(t.chiLT, 0.7600);
  Near(t.utilisation, 0.5467);
  // Table 16 of part 1: N/Npl = 0.05 ≤ 0.1 and V/Vpl ≤ 0.33: My/Mpl,y,d = 20/48.13 = 0.4155
  double u = 0.0;
  const double fP[8] = {-31.0, 0, 0, 0, 20.0, 0, 0, 0};
  ASSERT_EQ(BRENTH_iCalcPlastic(h, 240.0, fP, &u), 1);
  Near(u, 20.0 / (5294.4 / 1.1 / 100.0));
  BRENTH_iEnd(h);
}

TEST(Brenth, ClosedSectionsAndHeldMembersDoNotBuckleLaterally)
{
  const int h = Start("\\IPE\\IPE 200");
  ASSERT_GT(h, 0);
  const double f[8] = {0, 0, 0, 0, 20.0, 0, 0, 0};
  const double held[4] = {0, 0, 0, 0};
  BRENTHdefLTB t;
  ASSERT_EQ(BRENTH_iCalcLTBuckling(h, 235.0, f, held, BRENTHdefLTBParams{}, &t), 1);
  EXPECT_DOUBLE_EQ(t.chiLT, 1.0);
  Near(t.utilisation, 20.0 / 51.84);
  BRENTH_iEnd(h);
}

TEST(Brenth, RefusalsAreFailureReturns)
{
  const int s = Section("\\IPE\\IPE 200");
  ASSERT_GT(s, 0);
  EXPECT_EQ(BRENTH_iStart(s, "SIA", 0, 1.1, 1.1, 1.1, 0.0, ""), 0);
  EXPECT_EQ(BRENTH_iStart(s, "EC", 0, 0.0, 1.1, 1.1, 0.0, ""), 0);
  EXPECT_EQ(BRENTH_iStart(-5, "EC", 0, 1.1, 1.1, 1.1, 0.0, ""), 0);
  EXPECT_EQ(BRENTH_iStart(s, nullptr, 0, 1.1, 1.1, 1.1, 0.0, nullptr), 0);
  EXPECT_EQ(BRENTH_iGetProfTypFei(987654), -1);
  const double f[8] = {-100, 0, 0, 0, 0, 0, 0, 0};
  double u = 7.0;
  EXPECT_EQ(BRENTH_iCalcPlastic(987654, 235.0, f, &u), 0);
  EXPECT_EQ(u, 0.0);
  const int h = BRENTH_iStart(s, "EC", 0, 1.0, 1.0, 1.0, 0.0, "");
  ASSERT_GT(h, 0);
  const double bad[8] = {NAN, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(BRENTH_iCalcPlastic(h, 235.0, bad, &u), 0);
  EXPECT_EQ(BRENTH_iCalcPlastic(h, -1.0, f, &u), 0);
  // a class 4 section is not covered: status 0 and a check that is not met
  const int h600 = Start("\\IPE\\IPE 600");
  BRENTHdefBuckling b;
  EXPECT_EQ(BRENTH_iCalcBuckling(h600, 355.0, f, nullptr, &b), 0);
  EXPECT_EQ(b.utilisation, 99.0);
  EXPECT_EQ(b.chiY, 0.0);
  EXPECT_EQ(BRENTH_iCalcPlastic(h600, 355.0, f, &u), 0);
  EXPECT_EQ(u, 99.0);
  BRENTHdefLTB t;
  EXPECT_EQ(BRENTH_iCalcBuckling(987654, 355.0, f, nullptr, &b), 0);
  EXPECT_EQ(b.utilisation, 0.0);
  EXPECT_EQ(BRENTH_iCalcLTBuckling(h600, 355.0, f, nullptr, BRENTHdefLTBParams{}, &t), 0);
  EXPECT_EQ(t.utilisation, 99.0);
  // the section object may go once the handle runs
  ZANVO_PRO_Delete(s);
  EXPECT_EQ(BRENTH_iCalcPlastic(h, 235.0, f, &u), 1);
  EXPECT_EQ(BRENTH_iEnd(h), 1);
  EXPECT_EQ(BRENTH_iEnd(h), 0);
}

TEST(Brenth, WeldedISectionOfWallLines)
{
  // welded I 300 × 150, flanges 10 mm, web 6 mm, as three wall lines (midlines at ±14.5 cm):
  // A = 2 · 15 · 1.0 + 29 · 0.6 = 47.4 cm², Iz = 2 · 1.0 · 15³/12 + 29 · 0.6³/12 = 563.0 cm⁴
  const int s = ZANVO_PRO_Create();
  const ZANVOdefWLine top{-7.5, 14.5, 7.5, 14.5, 1.0}, bottom{-7.5, -14.5, 7.5, -14.5, 1.0},
      web{0.0, -14.5, 0.0, 14.5, 0.6};
  ZANVO_PRO_AddWLine(s, &top);
  ZANVO_PRO_AddWLine(s, &bottom);
  ZANVO_PRO_AddWLine(s, &web);
  const int h = BRENTH_iStart(s, "EC", 0, 1.0, 1.0, 1.0, 0.0, "");
  ASSERT_GT(h, 0);
  EXPECT_EQ(BRENTH_iGetProfTypFei(h), BRENTH_FAMILY_WELDED_I);
  double d[11];
  BRENTH_iGetDimensions(h, d);
  EXPECT_NEAR(d[4] + d[8] + d[10], 30.0, 1e-9);

  // web c/t = 280/6 = 46.7: class 4 in compression (> 42), class 1 in bending (≤ 72); with
  // N -50 kN and My 50 kNm α = 0.5 (1 + 50/(28 · 0.6 · 23.5)) = 0.563, limit
  // 396/(13 · 0.563 - 1) = 62.6: class 1. Flanges (150 - 6)/2/10 = 7.2 ≤ 9.
  const double fN[8] = {-50.0, 0, 0, 0, 0, 0, 0, 0};
  const double fNM[8] = {-50.0, 0, 0, 0, 50.0, 0, 0, 0};
  EXPECT_EQ(BRENTH_iGetSectionClass(h, 235.0, fN), 4);
  EXPECT_EQ(BRENTH_iGetSectionClass(h, 235.0, fNM), 1);

  // welded I with tf ≤ 40: curves b and c. Ncr,z = π² · 21000 · 563.0/300² = 1296.5 kN,
  // λ̄z = √(47.4 · 23.5/1296.5) = 0.9269, Φ = 0.5 (1 + 0.49 · 0.7269 + 0.8592) = 1.1077,
  // χz = 1/(1.1077 + √(1.1077² - 0.8592)) = 0.5834
  const double L[4] = {3.0, 3.0, 0.0, 0.0};
  BRENTHdefBuckling b;
  ASSERT_EQ(BRENTH_iCalcBuckling(h, 235.0, fNM, L, &b), 1);
  EXPECT_EQ(b.curveY, 'b');
  EXPECT_EQ(b.curveZ, 'c');
  Near(b.chiZ, 0.5834);
  // lateral-torsional buckling of a welded I with h/b = 2: curve c of Table 6.4
  const double LT[4] = {3.0, 3.0, 3.0, 0.0};
  BRENTHdefLTB t;
  ASSERT_EQ(BRENTH_iCalcLTBuckling(h, 235.0, fNM, LT, BRENTHdefLTBParams{}, &t), 1);
  EXPECT_EQ(t.curve, 'c');
  EXPECT_EQ(BRENTH_iCalcBuckling(h, 235.0, fN, L, &b), 0);
  BRENTH_iEnd(h);
  ZANVO_PRO_Delete(s);
}

TEST(Brenth, AnglesBuckleAboutTheirMinorPrincipalAxis)
{
  // L 50x5 (EN 10056-1 tables): A 4.80 cm², Iv 4.59 cm⁴ (minor principal axis).
  // In compression class 3 (h/t = 10 ≤ 15, (b + h)/2t = 10 ≤ 11.5). Lcr = 1 m:
  // Ncr,v = π² · 21000 · 4.59/100² = 95.13 kN, λ̄ = √(4.80 · 23.5/95.13) = 1.0889, curve b:
  // Φ = 0.5 (1 + 0.34 · 0.8889 + 1.1858) = 1.2440, χ = 1/(1.2440 + √(1.2440² - 1.1858)) = 0.5419;
  // N = 20 kN: 20/(0.5419 · 4.80 · 23.5) = 0.327
  const int h = Start("\\L\\L 50x5");
  ASSERT_GT(h, 0);
  EXPECT_EQ(BRENTH_iGetProfTypFei(h), BRENTH_FAMILY_L);
  const double f[8] = {-20.0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(BRENTH_iGetSectionClass(h, 235.0, f), 3);
  const double L[4] = {1.0, 1.0, 0.0, 0.0};
  BRENTHdefBuckling b;
  ASSERT_EQ(BRENTH_iCalcBuckling(h, 235.0, f, L, &b), 1);
  EXPECT_EQ(b.curveZ, 'b');
  Near(b.chiZ, 0.5419);
  Near(b.utilisation, 0.327);
  BRENTH_iEnd(h);
}
