// The connection-design library: sessions, and fastener values worked by hand from EN 1995-1-1
// and DIN 1052:1988 (numbers in the comments are the hand calculation).
#include <haskel.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A session with two C24 members (rho_k 350, rho_mean 420).
class Group : public testing::Test
{
protected:
  Group() : s(HASKEL_StartSession(0)) { HASKEL_SetCode(s, 2, 0); }
  ~Group() override { HASKEL_CloseSession(s); }
  void Timber(int member, double t, const char* kind = "NH", double rho = 350, double rhom = 420)
  {
    HASKEL_SetBeam(s, member, t, 20.0, kind, 0.0);
    HASKEL_SetBeamSSD(s, member, 7, rho);
    HASKEL_SetBeamSSD(s, member, 11, rhom);
    HASKEL_SetBeamSSD(s, member, 4, 2.5);
  }
  int s;
};

TEST(HaskelSessions, StartCopyClose)
{
  const int a = HASKEL_StartSession(0);
  const int b = HASKEL_StartSession(0);
  ASSERT_GT(a, 0);
  ASSERT_NE(a, b);
  HASKEL_SetCode(a, 2, 0);
  HASKEL_DefineSystemValues(a, 10, 0, 0, 0);
  HASKEL_SetGroup(a, HASKEL_BOLT, 12, 3, 2, 0, 1);
  EXPECT_EQ(HASKEL_CopySession(a, b), 1);
  int along = 0, across = 0, st = -1;
  EXPECT_EQ(HASKEL_FAST_GetNumberOfFasteners(b, &along, &across, &st), 1);
  EXPECT_EQ(along, 3);
  EXPECT_EQ(across, 2);
  EXPECT_EQ(st, HASKEL_STATUS_OK);
  EXPECT_EQ(HASKEL_CloseSession(a), 1);
  EXPECT_EQ(HASKEL_CloseSession(a), 0);
  EXPECT_EQ(HASKEL_FAST_GetNumberOfFasteners(a, &along, &across, &st), 0);
  EXPECT_EQ(st, HASKEL_STATUS_NO_SESSION);
  EXPECT_EQ(HASKEL_SetBeamSSD(b, 1, 12, 1.0), 0);   // index out of range
  EXPECT_EQ(HASKEL_CloseSession(b), 1);
  // Many sessions at once are cheap.
  int handles[500];
  for (int& h : handles)
    h = HASKEL_StartSession(0);
  for (int h : handles)
    EXPECT_EQ(HASKEL_CloseSession(h), 1);
}

TEST_F(Group, NailSingleShearTimberToTimber)
{
  // Nail 4.2/100 (fu 600), C24 side member t1 = 24 mm, the point 76 mm into the second member.
  // My = 0.3 * 600 * 4.2^2.6 = 7511 Nmm (8.14); fh = 0.082 * 350 * 4.2^-0.3 = 18.66 N/mm² (8.15);
  // beta = 1. (8.6): a 1880.9, b 5956.2, c 1985.9, d 953.8, e 2187.2, f 1247.8 N; mode d governs.
  // The rope effect of smooth nails is not counted.
  HASKEL_DefineSystemValues(s, 10, 0, 0, 0);
  Timber(1, 2.4);
  Timber(0, 8.0);
  HASKEL_SetGroup(s, HASKEL_NAIL, 4.2, 1, 1, 0, 12);
  HASKEL_SetFastenerValues(s, 2, 10.0);
  double lateral = -1, axial = -1;
  int st = -1;
  ASSERT_EQ(HASKEL_FAST_CharacteristicCapacity(s, 0.0, &lateral, &axial, &st), 1);
  EXPECT_EQ(st, HASKEL_STATUS_OK);
  EXPECT_NEAR(lateral, 0.9538, 0.0005);
  EXPECT_EQ(axial, 0.0);

  // Design value, kmod 0.9 (short term, service class 1), gamma_M 1.3: 953.8 * 0.9 / 1.3 = 660.3 N.
  double rk = 0, rd = 0;
  ASSERT_EQ(HASKEL_FAST_CalcAllowedForce(s, 0.9, 0.0, &rk, &rd, &st), 1);
  EXPECT_NEAR(rk, 0.9538, 0.0005);
  EXPECT_NEAR(rd, 0.6603, 0.0005);

  // Minimum thickness (8.18): max(7 * 4.2, (13 * 4.2 - 30) * 350 / 400) = max(29.4, 21.5) mm.
  double tmin = 0;
  ASSERT_EQ(HASKEL_FAST_CalcMinT(s, 1, &tmin, &st), 1);
  EXPECT_NEAR(tmin, 2.94, 1e-9);

  // Slip modulus, Table 7.1, nails without pre-drilling: 420^1.5 * 4.2^0.8 / 30 = 904.4 N/mm.
  double kser = 0;
  ASSERT_EQ(HASKEL_FAST_DisplacementModulus(s, 0, 0, &kser, &st), 1);
  EXPECT_NEAR(kser, 904.4, 0.1);
}

TEST_F(Group, BoltDoubleShearSteelToTimber)
{
  // M12 4.6 (fu 400) through a C24 member of 100 mm between two steel plates of 12 mm (thick: t >= d).
  // My = 0.3 * 400 * 12^2.6 = 76745 Nmm (8.30); fh,0 = 0.082 * (1 - 0.12) * 350 = 25.256 N/mm² (8.32).
  // (8.13): l = 0.5 * 25.256 * 100 * 12 = 15153.6 N; m = 2.3 * sqrt(76745 * 25.256 * 12) = 11092.4 N
  // per shear plane; the rope effect of the bolt is not counted. Two planes: 22.185 kN.
  HASKEL_DefineSystemValues(s, 21, 0, 0, 0);
  HASKEL_SetBeam(s, 1, 1.2, 20.0, "Stahl", 0.0);
  Timber(0, 10.0);
  HASKEL_SetGroup(s, HASKEL_BOLT, 12, 1, 1, 0, 1);
  double lateral = 0, rk = 0, rd = 0;
  int st = -1;
  ASSERT_EQ(HASKEL_FAST_CharacteristicCapacity(s, 0.0, &lateral, nullptr, &st), 1);
  EXPECT_NEAR(lateral, 11.0924, 0.0005);
  ASSERT_EQ(HASKEL_FAST_CalcAllowedForce(s, 0.8, 0.0, &rk, &rd, &st), 1);
  EXPECT_NEAR(rk, 22.1849, 0.001);
  // kmod 0.8 (medium term) / gamma_M 1.3: 22.185 * 0.8 / 1.3 = 13.652 kN.
  EXPECT_NEAR(rd, 13.652, 0.001);

  // Across the grain: k90 = 1.35 + 0.015 * 12 = 1.53, fh,90 = 25.256 / 1.53 = 16.507 N/mm²;
  // l = 0.5 * 16.507 * 100 * 12 = 9904.3 N; m = 2.3 * sqrt(76745 * 16.507 * 12) = 8967.8 N.
  ASSERT_EQ(HASKEL_FAST_CharacteristicCapacity(s, M_PI / 2, &lateral, nullptr, &st), 1);
  EXPECT_NEAR(lateral, 8.9678, 0.001);

  // Stress area of M12 (ISO 898-1): 84.3 mm².
  double as = 0;
  ASSERT_EQ(HASKEL_FAST_TensileStressArea(s, &as, &st), 1);
  EXPECT_EQ(as, 84.3);
}

TEST_F(Group, ScrewWithdrawal)
{
  // Screw 6/120 through a 48 mm member: 72 mm threaded penetration, axis across the grain.
  // (8.39) f_ax,k = 0.52 * 6^-0.5 * 72^-0.1 * 350^0.8 = 15.012 N/mm²; (8.40) kd = 6 / 8 = 0.75;
  // (8.38) F_ax,Rk = 15.012 * 6 * 72 * 0.75 / (1.2 cos²90° + sin²90°) = 4864.0 N.
  HASKEL_DefineSystemValues(s, 10, 0, 0, 0);
  Timber(1, 4.8);
  Timber(0, 10.0);
  HASKEL_SetGroup(s, HASKEL_SCREW, 6, 1, 1, 0, 11);
  HASKEL_SetFastenerValues(s, 2, 12.0);
  double rk = 0, rd = 0;
  int st = -1;
  ASSERT_EQ(HASKEL_FAST_CalcRaxd(s, 0.9, &rk, &rd, &st), 1);
  EXPECT_NEAR(rk, 4.8640, 0.0005);
  // kmod 0.9, gamma_M 1.3: 3.3674 kN.
  EXPECT_NEAR(rd, 4.8640 * 0.9 / 1.3, 0.0005);
  // Without the inner thread diameter the screw has no lateral value (8.7.1(3) needs it).
  double lateral = -1;
  EXPECT_EQ(HASKEL_FAST_CharacteristicCapacity(s, 0.0, &lateral, nullptr, &st), 0);
  EXPECT_EQ(st, HASKEL_STATUS_MISSING_VALUE);
  EXPECT_EQ(lateral, 0.0);
}

TEST_F(Group, ScrewLateralCapacityWithTheEffectiveDiameter)
{
  // Screw 8/120, inner thread d_1 5.0 mm, head 14 mm, f_u 400 (grade 11), single shear C24 40 mm
  // on 100 mm, force along the grain. 8.7.1(3): d_ef = 1.1 · 5.0 = 5.5 mm in M_y, the embedment
  // and the Johansen d-terms: M_y,k = 0.3 · 400 · 5.5^2.6 = 10095.4 Nmm (8.30); f_h,0,k = 0.082 ·
  // (1 - 0.01 · 5.5) · 350 = 27.1215 N/mm² (8.32), beta 1; point-side t_2 = min(100, 120 - 40) = 80.
  // Rope effect, 8.7.2: withdrawal (8.38) 0.52 · 8^-0.5 · 80^-0.1 · 350^0.8 · 8 · 80 = 8233.5 N,
  // head pull-through (German annex f_2,k = 80e-6 · 350² = 9.8 N/mm²) 9.8 · 14² = 1920.8 N, tension
  // 400 · pi · 5² / 4 = 7854.0 N: F_ax,Rk = 1920.8 N, F_ax,Rk / 4 = 480.2 N.
  // (8.6) f: 1.15 · sqrt(2 · 10095.4 · 27.1215 · 5.5) + 480.2 = 1995.8 + 480.2 = 2476.0 N governs
  // (a 5966.7, b 11933.5, c 4534.3, d 2825.6, e 4788.4).
  HASKEL_DefineSystemValues(s, 10, 0, 0, 0);
  Timber(1, 4.0);
  Timber(0, 10.0);
  HASKEL_SetGroup(s, HASKEL_SCREW, 8, 1, 1, 0, 11);
  HASKEL_SetFastenerValues(s, 1, 1.4);
  HASKEL_SetFastenerValues(s, 2, 12.0);
  HASKEL_SetFastenerValues(s, 6, 5.0);
  double lateral = 0, axial = 0;
  int st = -1;
  ASSERT_EQ(HASKEL_FAST_CharacteristicCapacity(s, 0.0, &lateral, &axial, &st), 1) << st;
  EXPECT_NEAR(lateral, 2.4760, 0.0005);
  EXPECT_NEAR(axial, 1.9208, 0.0005);
}

TEST_F(Group, DowelSpacings)
{
  // Dowel 12 mm, EN 1995-1-1 Table 8.5. Along the grain (0°): a1 = (3 + 2) d = 60, a2 = 3 d = 36,
  // a3,t = max(7 d, 80) = 84, a4,t = max(2 d, 3 d) = 36, a4,c = 3 d = 36 mm.
  // Across (90°): a1 = 3 d = 36, a2 = 36, a3,t = 84, a4,t = max(4 d, 3 d) = 48, a4,c = 36 mm.
  HASKEL_DefineSystemValues(s, 20, 0, 0, 0);
  Timber(1, 6.0);
  Timber(0, 12.0);
  HASKEL_SetGroup(s, HASKEL_DOWEL, 12, 3, 2, 0, 6);
  struct Case
  {
    double fx, fy;
    double a1, a3t, a2, a4t, a4c;   // cm
  } cases[] = {{10, 0, 6.0, 8.4, 3.6, 3.6, 3.6}, {0, 10, 3.6, 8.4, 3.6, 4.8, 3.6}};
  for (const Case& t : cases)
  {
    HASKEL_FAST_SetInternalForces(s, t.fx, t.fy, 0);
    double aup, arp, aus, ars, abr;
    int st = -1;
    ASSERT_EQ(HASKEL_FAST_MinimumDistances(s, &aup, &arp, &aus, &ars, &abr, 0, &st), 1);
    EXPECT_NEAR(aup, t.a1, 1e-12);
    EXPECT_NEAR(arp, t.a3t, 1e-12);
    EXPECT_NEAR(aus, t.a2, 1e-12);
    EXPECT_NEAR(ars, t.a4t, 1e-12);
    EXPECT_NEAR(abr, t.a4c, 1e-12);
  }
  // Mode 8: the most demanding angle for each distance (a1 at 0°, a4,t at 90°).
  double aup, arp, aus, ars, abr;
  ASSERT_EQ(HASKEL_FAST_MinimumDistances(s, &aup, &arp, &aus, &ars, &abr, 8, nullptr), 1);
  EXPECT_NEAR(aup, 6.0, 1e-12);
  EXPECT_NEAR(ars, 4.8, 1e-12);
}

TEST_F(Group, EffectiveNumberOfARowOfBolts)
{
  // Five M12 bolts in a row at a1 = 60 mm, force along the grain (8.34):
  // n_ef = min(5, 5^0.9 * (60 / (13 * 12))^0.25) = 4.2567 * 0.78751 = 3.3522.
  HASKEL_DefineSystemValues(s, 20, 0, 0, 0);
  Timber(1, 6.0);
  Timber(0, 12.0);
  HASKEL_SetGroup(s, HASKEL_BOLT, 12, 5, 1, 0, 1);
  HASKEL_SetFastenerDistances(s, 6.0, 8.4, 4.8, 3.6, 3.6, 8);
  HASKEL_FAST_SetInternalForces(s, 20, 0, 0);
  double along = 0, across = 0;
  int st = -1;
  ASSERT_EQ(HASKEL_FAST_EffectiveNumber(s, &along, &across, &st), 1);
  EXPECT_NEAR(along, 3.3522, 0.0001);
  EXPECT_EQ(across, 1.0);
  // Across the grain every bolt counts.
  HASKEL_FAST_SetInternalForces(s, 0, 20, 0);
  ASSERT_EQ(HASKEL_FAST_EffectiveNumber(s, &along, &across, &st), 1);
  EXPECT_NEAR(along, 5.0, 1e-12);
  // At 45° halfway: 3.3522 + (5 - 3.3522) / 2 = 4.1761.
  HASKEL_FAST_SetInternalForces(s, 20, 20, 0);
  ASSERT_EQ(HASKEL_FAST_EffectiveNumber(s, &along, &across, &st), 1);
  EXPECT_NEAR(along, 4.1761, 0.0001);
}

TEST_F(Group, OneBoltIsNoRow)
{
  // M12 at a1 = 60 mm along the grain. One bolt is no row: n_ef = 1 (8.5.1.1(4) holds for rows),
  // not (8.34) with n = 1: (60 / 156)^0.25 = 0.7875. Two bolts: n_ef = min(2, 2^0.9 * 0.78751) =
  // 1.86607 * 0.78751 = 1.4695.
  HASKEL_DefineSystemValues(s, 20, 0, 0, 0);
  Timber(1, 6.0);
  Timber(0, 12.0);
  const struct
  {
    int n;
    double nef;
  } rows[] = {{1, 1.0}, {2, 1.4695}};
  for (const auto& row : rows)
    for (double across : {0.0, 20.0})
    {
      HASKEL_SetGroup(s, HASKEL_BOLT, 12, row.n, 1, 0, 1);
      HASKEL_SetFastenerDistances(s, 6.0, 8.4, 4.8, 3.6, 3.6, 8);
      HASKEL_FAST_SetInternalForces(s, 20, across, 0);
      double along = 0, nAcross = 0;
      ASSERT_EQ(HASKEL_FAST_EffectiveNumber(s, &along, &nAcross, nullptr), 1);
      // at 45° (across 20) two bolts are halfway to 2: 1.4695 + 0.5305 / 2 = 1.7348
      const double expected = row.n == 1 ? 1.0 : across == 0.0 ? row.nef : 1.7348;
      EXPECT_NEAR(along, expected, 1e-4) << row.n << " " << across;
    }
}

TEST_F(Group, NailEffectiveNumberAndSpacings)
{
  // Nails 4.2 at a1 = 10 d (42 mm), Table 8.1: kef = 0.85, n_ef = 4^0.85 = 3.249.
  HASKEL_DefineSystemValues(s, 10, 0, 0, 0);
  Timber(1, 2.4);
  Timber(0, 8.0);
  HASKEL_SetGroup(s, HASKEL_NAIL, 4.2, 4, 1, 0, 12);
  HASKEL_SetFastenerDistances(s, 4.2, 6.3, 2.1, 2.1, 2.1, 8);
  HASKEL_FAST_SetInternalForces(s, 5, 0, 0);
  double along = 0, across = 0;
  ASSERT_EQ(HASKEL_FAST_EffectiveNumber(s, &along, &across, nullptr), 1);
  EXPECT_NEAR(along, std::pow(4.0, 0.85), 1e-12);
  // Table 8.2, rho_k <= 420, not pre-drilled, d < 5, 0°: a1 = 10 d = 42, a2 = 5 d = 21,
  // a3,t = 15 d = 63, a4,t = 5 d = 21 mm.
  double aup, arp, aus, ars, abr;
  ASSERT_EQ(HASKEL_FAST_MinimumDistances(s, &aup, &arp, &aus, &ars, &abr, 0, nullptr), 1);
  EXPECT_NEAR(aup, 4.2, 1e-12);
  EXPECT_NEAR(aus, 2.1, 1e-12);
  EXPECT_NEAR(arp, 6.3, 1e-12);
  EXPECT_NEAR(ars, 2.1, 1e-12);
}

TEST_F(Group, GroupWithMomentAndDesign)
{
  // Four fasteners 2 x 2 at 10 cm: Ip = 4 * (5² + 5²) = 200 cm². A moment of 1 kNm = 100 kNcm
  // gives each fastener 100 * 7.071 / 200 = 3.536 kN; with 4 kN along x shared (1 kN each) the
  // largest resultant is |(1 + 2.5, 2.5)| = 4.301 kN.
  HASKEL_DefineSystemValues(s, 21, 0, 0, 0);
  HASKEL_SetBeam(s, 1, 1.2, 20.0, "Stahl", 0.0);
  Timber(0, 10.0);
  HASKEL_SetGroup(s, HASKEL_BOLT, 12, 2, 2, 0, 1);
  HASKEL_SetFastenerDistances(s, 10.0, 8.4, 10.0, 4.8, 3.6, 8);
  HASKEL_FAST_SetInternalForces(s, 4, 0, 1);
  double ip = 0, fmax = 0;
  ASSERT_EQ(HASKEL_FAST_Ip(s, 0, 0, &ip, nullptr), 1);
  EXPECT_NEAR(ip, 200.0, 1e-9);
  ASSERT_EQ(HASKEL_FAST_Max_Loading(s, &fmax, nullptr), 1);
  EXPECT_NEAR(fmax, std::hypot(3.5, 2.5), 1e-9);
  // Each bolt carries 13.652 kN (kmod 0.8): the group passes.
  EXPECT_EQ(HASKEL_FAST_CalculateGroup(s, 0.8, 0.0, 0, 0, nullptr), 1);

  // Design for 60 kN along the grain with one row at a1 = 100 mm: n_ef(n) * 13.652 >= 60.
  // n = 5: 5^0.9 * (100 / 156)^0.25 = 4.2567 * 0.89479 = 3.8088 -> 52.0 kN, too little;
  // n = 6: 5.0159 * 0.89479 = 4.4881 -> 61.3 kN.
  HASKEL_FAST_SetInternalForces(s, 60, 0, 0);
  int st = -1;
  ASSERT_EQ(HASKEL_FAST_DesignGroup(s, 0.8, 0.0, 20, 0, 1, 1, 0, 0, &st), 1);
  int along = 0, across = 0;
  HASKEL_FAST_GetNumberOfFasteners(s, &along, &across, nullptr);
  EXPECT_EQ(across, 1);
  EXPECT_EQ(along, 6);
  EXPECT_EQ(HASKEL_FAST_DesignGroup(s, 0.8, 0.0, 3, 0, 1, 1, 0, 0, &st), 0);
  EXPECT_EQ(st, HASKEL_STATUS_NO_SOLUTION);
}

TEST_F(Group, Din1052Of1988PermissibleLoads)
{
  // Nail 4.2, double shear (DIN 1052-2:1988, 6.2.1): 2 * 500 * 4.2² / (10 + 4.2) = 1242.3 N.
  HASKEL_SetCode(s, 0, 0);
  HASKEL_DefineSystemValues(s, 20, 0, 0, 0);
  Timber(1, 2.4);
  Timber(0, 4.0);
  HASKEL_SetGroup(s, HASKEL_NAIL, 4.2, 1, 1, 0, 12);
  double rk = 0, rd = 0;
  ASSERT_EQ(HASKEL_FAST_CalcAllowedForce(s, 1.0, 0.0, &rk, &rd, nullptr), 1);
  EXPECT_NEAR(rk, 1.2423, 0.0001);

  // Bolt M12, side members 40 mm, middle 80 mm (Tabelle 6): middle 8.5 * 80 * 12 = 8160 N,
  // at most 38 * 144 = 5472 N; sides 2 * min(5.5 * 40 * 12, 26 * 144) = 2 * 2640 = 5280 N.
  HASKEL_SetBeam(s, 1, 4.0, 20.0, "NH", 0.0);
  HASKEL_SetBeam(s, 0, 8.0, 20.0, "NH", 0.0);
  for (int m : {0, 1})
  {
    HASKEL_SetBeam1988(s, m, 1, 5.5);
    HASKEL_SetBeam1988(s, m, 2, 8.5);
    HASKEL_SetBeam1988(s, m, 4, 26.0);
    HASKEL_SetBeam1988(s, m, 5, 38.0);
  }
  HASKEL_SetGroup(s, HASKEL_BOLT, 12, 1, 1, 0, 1);
  ASSERT_EQ(HASKEL_FAST_CalcAllowedForce(s, 1.25, 0.0, &rk, &rd, nullptr), 1);
  EXPECT_NEAR(rk, 5.280, 1e-9);
  EXPECT_NEAR(rd, 6.600, 1e-9);   // load case HZ: 1.25
}

TEST_F(Group, QuestionsWithoutARuleSayTheyCannotAnswer)
{
  int st = -1;
  double v = -1;
  // SIA 265 has no fastener rules here.
  HASKEL_SetCode(s, 3, 0);
  HASKEL_DefineSystemValues(s, 10, 0, 0, 0);
  Timber(1, 2.4);
  Timber(0, 8.0);
  HASKEL_SetGroup(s, HASKEL_NAIL, 4.2, 1, 1, 0, 12);
  EXPECT_EQ(HASKEL_FAST_CharacteristicCapacity(s, 0.0, &v, nullptr, &st), 0);
  EXPECT_EQ(st, HASKEL_STATUS_UNSUPPORTED);
  EXPECT_EQ(v, 0.0);
  // A connector of special design, a missing density, a four-plane system.
  HASKEL_SetCode(s, 2, 0);
  HASKEL_SetGroup(s, 3, 65, 1, 1, 0, 1);
  double rk = -1, rd = -1;
  EXPECT_EQ(HASKEL_FAST_CalcAllowedForce(s, 0.9, 0.0, &rk, &rd, &st), 0);
  EXPECT_EQ(st, HASKEL_STATUS_UNSUPPORTED);
  EXPECT_EQ(rd, 0.0);
  HASKEL_SetGroup(s, HASKEL_NAIL, 4.2, 1, 1, 0, 12);
  HASKEL_SetBeamSSD(s, 0, 7, 0.0);
  EXPECT_EQ(HASKEL_FAST_CharacteristicCapacity(s, 0.0, &v, nullptr, &st), 0);
  EXPECT_EQ(st, HASKEL_STATUS_MISSING_VALUE);
  HASKEL_DefineSystemValues(s, 23, 0, 0, 0);
  EXPECT_EQ(HASKEL_FAST_CalcAllowedForce(s, 0.9, 0.0, &rk, &rd, &st), 0);
  // A net-section rule other than timber (0) and steel (1).
  EXPECT_EQ(HASKEL_FAST_CalcNetSection(s, 0, 0, 2, 0, &st), 0);
  EXPECT_EQ(st, HASKEL_STATUS_UNSUPPORTED);
}

TEST_F(Group, MinimumNumberOfFasteners)
{
  // Two fasteners of every dowel type; dowels and fitted bolts need four shear planes over the
  // connection: ceil(4 / 1) = 4 in single shear, ceil(4 / 2) = 2 in double shear.
  struct Case
  {
    int code, system, type, count, status;
  };
  const Case cases[] = {
      {2, 10, HASKEL_NAIL, 2, HASKEL_STATUS_OK},          {1, 20, HASKEL_NAIL, 2, HASKEL_STATUS_OK},
      {2, 10, HASKEL_SCREW, 2, HASKEL_STATUS_OK},         {2, 10, HASKEL_BOLT, 2, HASKEL_STATUS_OK},
      {2, 10, HASKEL_DOWEL, 4, HASKEL_STATUS_OK},         {2, 20, HASKEL_DOWEL, 2, HASKEL_STATUS_OK},
      {1, 11, HASKEL_FITTED_BOLT, 4, HASKEL_STATUS_OK},   {1, 22, HASKEL_FITTED_BOLT, 2, HASKEL_STATUS_OK},
      {2, 23, HASKEL_DOWEL, 0, HASKEL_STATUS_UNSUPPORTED}, {2, 10, 3, 0, HASKEL_STATUS_UNSUPPORTED},
      {0, 10, HASKEL_NAIL, 0, HASKEL_STATUS_UNSUPPORTED}, {3, 10, HASKEL_DOWEL, 0, HASKEL_STATUS_UNSUPPORTED}};
  for (const Case& c : cases)
  {
    HASKEL_SetCode(s, c.code, 0);
    HASKEL_DefineSystemValues(s, c.system, 0, 0, 0);
    HASKEL_SetGroup(s, c.type, 12, 1, 1, 0, 6);
    int n = -1, st = -1;
    EXPECT_EQ(HASKEL_FAST_MinimumNumber(s, &n, &st), c.status == HASKEL_STATUS_OK ? 1 : 0) << c.type << " " << c.system;
    EXPECT_EQ(n, c.count) << c.type << " " << c.system;
    EXPECT_EQ(st, c.status) << c.type << " " << c.system;
  }
}

TEST_F(Group, MinimumThicknessOfTimberMembers)
{
  // Nail 3.8 mm in C24 without pre-drilling, (8.18): max(7 * 3.8, (13 * 3.8 - 30) * 350 / 400)
  // = max(26.6, 16.98) = 26.6 mm; pre-drilled there is no minimum.
  HASKEL_DefineSystemValues(s, 10, 0, 0, 0);
  Timber(1, 2.4);
  Timber(0, 8.0);
  HASKEL_SetGroup(s, HASKEL_NAIL, 3.8, 1, 1, 0, 12);
  double t = -1;
  int st = -1;
  ASSERT_EQ(HASKEL_FAST_CalcMinT(s, 0, &t, &st), 1);
  EXPECT_NEAR(t, 2.66, 1e-9);
  HASKEL_SetSpuded(s, 1);
  ASSERT_EQ(HASKEL_FAST_CalcMinT(s, 0, &t, &st), 1);
  EXPECT_EQ(t, 0.0);
  EXPECT_EQ(st, HASKEL_STATUS_OK);
  HASKEL_SetSpuded(s, 0);

  // Dowel 12 mm, S235 (f_u 360): M_y,k = 0.3 * 360 * 12^2.6 = 69071 Nmm; in C24
  // f_h,0,k = 0.082 * (1 - 0.12) * 350 = 25.256 N/mm², sqrt(69071 / (25.256 * 12)) = 15.096 mm.
  // DIN 1052:2008 12.2.2, two C24 members (beta = 1), single shear: both
  // t_req = 1.15 * (2 * sqrt(1/2) + 2) * 15.096 = 59.27 mm; double shear: the side members the
  // same, the middle member 1.15 * 4 / sqrt(2) * 15.096 = 49.10 mm.
  // Second member of density 530: f_h,2,k = 0.082 * 0.88 * 530 = 38.245, beta = 1.5143:
  // t_1,req = 1.15 * (2 * sqrt(1.5143 / 2.5143) + 2) * 15.096 = 61.67 mm,
  // t_2,req = 1.15 * (2 * sqrt(1 / 2.5143) + 2) * sqrt(69071 / (38.245 * 12)) = 46.01 mm, in double
  // shear 1.15 * 4 / sqrt(2.5143) * 12.268 = 35.59 mm.
  struct Case
  {
    int code, system;
    double rho2, t1, t0;   // density of member 0, thicknesses of members 1 and 0 (cm)
  };
  const Case cases[] = {{1, 10, 350, 5.9274, 5.9274}, {1, 20, 350, 5.9274, 4.9104}, {1, 10, 530, 6.1668, 4.6011},
                        {1, 20, 530, 6.1668, 3.5589}, {2, 10, 350, 0.0, 0.0},       {2, 20, 530, 0.0, 0.0}};
  HASKEL_SetGroup(s, HASKEL_DOWEL, 12, 1, 1, 0, 6);
  for (const Case& c : cases)
  {
    HASKEL_SetCode(s, c.code, 0);
    HASKEL_DefineSystemValues(s, c.system, 0, 0, 0);
    Timber(0, 8.0, "NH", c.rho2);
    double t1 = -1, t0 = -1;
    int st1 = -1, st0 = -1;
    EXPECT_EQ(HASKEL_FAST_CalcMinT(s, 1, &t1, &st1), 1);
    EXPECT_EQ(HASKEL_FAST_CalcMinT(s, 0, &t0, &st0), 1);
    EXPECT_NEAR(t1, c.t1, 5e-5) << c.code << " " << c.system << " " << c.rho2;
    EXPECT_NEAR(t0, c.t0, 5e-5) << c.code << " " << c.system << " " << c.rho2;
    EXPECT_EQ(st1, HASKEL_STATUS_OK);
    EXPECT_EQ(st0, HASKEL_STATUS_OK);
  }

  // A bolt to a steel plate under code 1 has no rule here; the steel plate itself needs none.
  HASKEL_SetCode(s, 1, 0);
  HASKEL_DefineSystemValues(s, 11, 0, 0, 0);
  HASKEL_SetBeam(s, 1, 1.0, 20.0, "Stahl", 0.0);
  HASKEL_SetGroup(s, HASKEL_BOLT, 12, 1, 1, 0, 1);
  EXPECT_EQ(HASKEL_FAST_CalcMinT(s, 0, &t, &st), 0);
  EXPECT_EQ(st, HASKEL_STATUS_UNSUPPORTED);
  EXPECT_EQ(HASKEL_FAST_CalcMinT(s, 1, &t, &st), 1);
  EXPECT_EQ(t, 0.0);
  // DIN 1052:1988 and SIA 265 are not answered.
  for (int code : {0, 3})
  {
    HASKEL_SetCode(s, code, 0);
    EXPECT_EQ(HASKEL_FAST_CalcMinT(s, 0, &t, &st), 0);
    EXPECT_EQ(st, HASKEL_STATUS_UNSUPPORTED);
  }
}

}  // namespace

TEST_F(Group, NetSectionOfTwoRowsOfBolts)
{
  // Member 10/20 cm, bolts M12 (hole deduction d + 1 = 13 mm), 2 rows across at aus = 6 cm, 3
  // bolts per row at aup = 8.4 cm; force along the grain, a1,min = (4 + cos 0) d = 60 mm.
  HASKEL_DefineSystemValues(s, 20, 0, 0, 0);
  Timber(1, 10.0);
  Timber(0, 10.0);
  HASKEL_SetGroup(s, HASKEL_BOLT, 12, 3, 2, 0, 6);
  HASKEL_SetFastenerDistances(s, 8.4, 8.4, 6.0, 4.0, 4.0, 8);
  HASKEL_FAST_SetInternalForces(s, 20, 0, 0);
  struct Case
  {
    int staggered, rule, offset;
    double area, deducted;   // cm²
    int holes;
  } cases[] = {
    // Rows in line: A_n = 10 (20 - 2 · 1.3) = 174.
    {0, 0, 0, 174.0, 26.0, 2},
    // Staggered by aup / 2 = 42 mm > a1 / 2 = 30 mm: one hole per section, 10 (20 - 1.3) = 187.
    {1, 0, 0, 187.0, 13.0, 1},
    // Staggered by 30 mm = a1 / 2: both rows count (EN 1995-1-1 5.2(4)).
    {1, 0, 30, 174.0, 26.0, 2},
    // Steel rule, s = 42 mm, p = 60 mm: zigzag 10 (2 · 1.3 - 4.2² / (4 · 6)) = 10 · 1.865 = 18.65
    // above the straight 13.0: A_n = 200 - 18.65 = 181.35.
    {1, 1, 0, 181.35, 18.65, 1},
    // Steel rule, s = 80 mm: zigzag 10 (2.6 - 64 / 24) = -0.667 below 13.0, the straight one holds.
    {1, 1, 80, 187.0, 13.0, 1},
    {0, 1, 0, 174.0, 26.0, 2},
  };
  for (const Case& c : cases)
  {
    int st = -1;
    ASSERT_EQ(HASKEL_FAST_CalcNetSection(s, 1, c.staggered, c.rule, c.offset, &st), 1);
    EXPECT_EQ(st, HASKEL_STATUS_OK);
    double area = 0, deducted = 0;
    int holes = 0;
    ASSERT_EQ(HASKEL_FAST_GetNetSection(s, &area, &deducted, &holes, nullptr), 1);
    EXPECT_NEAR(area, c.area, 1e-9) << c.staggered << " " << c.rule << " " << c.offset;
    EXPECT_NEAR(deducted, c.deducted, 1e-9);
    EXPECT_EQ(holes, c.holes);
  }
  // A member without a section is not answered and leaves no stale area behind.
  HASKEL_SetBeam(s, 1, 0.0, 20.0, "NH", 0.0);
  int st = -1;
  EXPECT_EQ(HASKEL_FAST_CalcNetSection(s, 1, 0, 0, 0, &st), 0);
  EXPECT_EQ(st, HASKEL_STATUS_MISSING_VALUE);
  double area = -1;
  HASKEL_FAST_GetNetSection(s, &area, nullptr, nullptr, nullptr);
  EXPECT_EQ(area, 0.0);
}
