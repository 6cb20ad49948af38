// Tests of the glued-in rod session (kind 10) against values worked by hand from EN 1995-1-1 with
// the German annex. C24 (f_t,0,k 14.5, f_t,90,k 0.4, rho_k 350, gamma_M 1.3), service class 1;
// class 3 (short): k_mod 0.9, f_t,0,d 10.038, f_t,90,d 0.27692 N/mm². Rods M 16 of grade 8.8
// (f_ub 800, A_s 157 mm²), glued length 20 cm unless a test says otherwise.
#include <haskel.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class HaskelJointsII : public ::testing::Test
{
protected:
  void TearDown() override
  {
    if (m_s)
      HASKEL_CloseSession(m_s);
  }
  // A member b/h of C24, rods along the grain (fibre 0) or across it.
  void Open(double b, double h, int fibre, int check = 1, int task = 0, int design = 1)
  {
    m_s = HASKEL_StartSession(10);
    HASKEL_SetCode(m_s, 2, 1);
    HASKEL_SetKCR(m_s, 0);
    HASKEL_SetDampness(m_s, 0);
    HASKEL_DefineSystemValues(m_s, fibre == 0 ? 31 : 32, 0, 0, 0.0);
    HASKEL_SetBeam(m_s, 0, b, h, "NH", 0.0);
    const double v[12] = {24, 14.5, 0.4, 21, 2.5, 4.0, 11000, 350, 4.0, 0, 1.0, 1.3};
    for (int i = 0; i < 12; ++i)
      HASKEL_SetBeamSSD(m_s, 0, i, v[i]);
    HASKEL_GLUED_SetType(m_s, check, task, design, fibre);
    HASKEL_DeleteAllLoads(m_s);
  }
  void Rods(double d, int nY, int nZ, double ay, double az, double ary, double arz, double lad = 20.0)
  {
    HASKEL_SetGroup(m_s, HASKEL_THREADED_ROD, d, nY, nZ, 0.0, 5);
    HASKEL_SetFastenerDistances(m_s, ay, ary, az, arz, 0.0, 7);
    HASKEL_SetFastenerValues(m_s, 4, lad);
  }
  bool Run(std::string* text = nullptr)
  {
    const char* message = nullptr;
    const int ok = HASKEL_StartCalculation(m_s, &message);
    if (text)
      *text = message ? message : "";
    return ok != 0;
  }
  struct Rod
  {
    double f[5], rd[5], w[5];
  };
  Rod Get(int k, int j)
  {
    Rod r{};
    const char* m = nullptr;
    EXPECT_EQ(1, HASKEL_GLUED_GetResultsFastenerForces(m_s, k, j, &r.f[0], &r.f[1], &r.f[2], &r.f[3], &r.f[4], &m));
    EXPECT_EQ(1, HASKEL_GLUED_GetResultsFastenerRd(m_s, k, j, &r.rd[0], &r.rd[1], &r.rd[2], &r.rd[3], &r.rd[4], &m));
    EXPECT_EQ(1, HASKEL_GLUED_GetResultsFastenerWood(m_s, k, j, &r.w[0], &r.w[1], &r.w[2], &r.w[3], &r.w[4], &m));
    return r;
  }
  int m_s = 0;
};

// One rod along the grain in the middle of 16/16 (edges 8 cm), N 20, Qy 2 kN:
// bond pi·16·200·4.0·0.9/1.3 = 27 839 N, steel 0.9·800·157/1.25 = 90 432 N, R_ax,d 27.84 kN,
// 20/27.84 = 0.7184. Lateral: f_h,0,k = 0.082·0.84·350 = 24.108, a tenth 2.4108; M_y = 0.3·800·
// 16^2.6 = 324 282 Nmm; t_1 200: (c) 2.4108·200·16·(sqrt(2 + 4·324 282/(2.4108·16·200²)) − 1) =
// 5287.9, (d) 2.3·sqrt(324 282·2.4108·16) = 8134.5, (e) 7714.6; R_la,d = 0.9·5287.9/1.3 = 3.661 kN,
// 2/3.661 = 0.5463; combined 0.7184² + 0.5463² = 0.8146. Timber: A_ef 16·16 = 256 cm²,
// sigma = 20/256·10 = 0.7813 N/mm², /10.038 = 0.0778.
TEST_F(HaskelJointsII, SingleRodAlongTheGrain)
{
  Open(16, 16, 0);
  Rods(16, 1, 1, 0, 0, 8, 8);
  HASKEL_GLUED_SetLoadcase(m_s, 0, 20, 2, 0, 0, 0, 0, 3);
  ASSERT_TRUE(Run());
  const Rod r = Get(0, 0);
  EXPECT_NEAR(r.f[0], 20.0, 1e-9);
  EXPECT_NEAR(r.f[3], 2.0, 1e-9);
  EXPECT_NEAR(r.f[4], 90.0, 1e-9);
  EXPECT_NEAR(r.rd[0], 27.839, 0.001);
  EXPECT_NEAR(r.rd[1], 3.6608, 0.0005);
  EXPECT_NEAR(r.rd[2], 0.7184, 0.0001);
  EXPECT_NEAR(r.rd[3], 0.5463, 0.0001);
  EXPECT_NEAR(r.rd[4], 0.8146, 0.0001);
  EXPECT_NEAR(r.w[2], 256.0, 1e-9);
  EXPECT_NEAR(r.w[3], 0.78125, 1e-6);
  EXPECT_NEAR(r.w[4], 0.0778, 0.0001);
}

// 2 × 2 rods at 8 cm in 20/20: z_i = ±4, sum z² = 64; N 40, My 2 kNm: F_ax = 10 ± 200·4/64 =
// 22.5 and −2.5. Mx 0.5 kNm: sum r² = 4·32 = 128, rod 0 at (−4, −4): F_y = −50·(−4)/128 = 1.5625,
// F_z = 50·(−4)/128 = −1.5625, F_la 2.2097. Timber: A_ef 16·16 = 256, a quarter 64 cm² per rod,
// sigma 22.5/64·10 = 3.516 N/mm², 0.3503. Rods 2 and 3 (z +4) carry the largest axial force,
// rod 2 first.
TEST_F(HaskelJointsII, GridSharesMoments)
{
  Open(20, 20, 0);
  Rods(16, 2, 2, 8, 8, 6, 6);
  HASKEL_GLUED_SetLoadcase(m_s, 0, 40, 0, 0, 0.5, 2.0, 0, 3);
  ASSERT_TRUE(Run());
  const Rod r0 = Get(0, 0);
  EXPECT_NEAR(r0.f[0], -2.5, 1e-9);
  EXPECT_NEAR(r0.f[1], 1.5625, 1e-9);
  EXPECT_NEAR(r0.f[2], -1.5625, 1e-9);
  EXPECT_NEAR(r0.f[3], 2.2097, 0.0001);
  EXPECT_EQ(r0.w[3], 0.0);   // a rod in compression pulls no timber
  const Rod r2 = Get(0, 2);
  EXPECT_NEAR(r2.f[0], 22.5, 1e-9);
  EXPECT_NEAR(r2.w[0], -4.0, 1e-9);
  EXPECT_NEAR(r2.w[1], 4.0, 1e-9);
  EXPECT_NEAR(r2.w[2], 64.0, 1e-9);
  EXPECT_NEAR(r2.w[3], 3.5156, 0.0001);
  EXPECT_NEAR(r2.w[4], 0.3502, 0.0001);
  int d[9];
  const char* m = nullptr;
  ASSERT_EQ(1, HASKEL_GLUED_GetResultsDecisive(m_s, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7], &d[8], &m));
  EXPECT_EQ(d[0], 0);
  EXPECT_EQ(d[1], 2);
  EXPECT_EQ(d[7], 2);
}

// Combinations of case 1 (permanent, N 10) and case 2 (short, N 10): "1.35 * (1) + 1.5 * (2)"
// gives N 28.5 with class 3 (k_mod 0.9, R_ax,d 27.84: 1.0237); "1.35 * (1)" N 13.5 with class 0
// (k_mod 0.6, R_ax,d 27.839·0.6/0.9 = 18.559: 0.7274).
TEST_F(HaskelJointsII, CombinationsTakeTheShortestClass)
{
  Open(16, 16, 0, 1, 0, 0);
  Rods(16, 1, 1, 0, 0, 8, 8);
  HASKEL_GLUED_SetLoadcase(m_s, 1, 10, 0, 0, 0, 0, 0, 0);
  HASKEL_GLUED_SetLoadcase(m_s, 2, 10, 0, 0, 0, 0, 0, 3);
  HASKEL_GLUED_SetCombination(m_s, "1.35 * (1) + 1.5 * (2)");
  HASKEL_GLUED_SetCombination(m_s, "1.35 * (1)");
  ASSERT_TRUE(Run());
  int cls = -1, nY = 0, nZ = 0;
  double ay, az, N, R90, rel;
  const char* size = nullptr;
  const char* m = nullptr;
  ASSERT_EQ(1, HASKEL_GLUED_GetResultsGroup(m_s, 0, &cls, &ay, &az, &nY, &nZ, &size, &N, &R90, &rel, &m));
  EXPECT_EQ(cls, 3);
  EXPECT_NEAR(N, 28.5, 1e-9);
  EXPECT_NEAR(Get(0, 0).rd[2], 1.0237, 0.0001);
  ASSERT_EQ(1, HASKEL_GLUED_GetResultsGroup(m_s, 1, &cls, &ay, &az, &nY, &nZ, &size, &N, &R90, &rel, &m));
  EXPECT_EQ(cls, 0);
  EXPECT_NEAR(Get(1, 0).rd[0], 18.559, 0.001);
  EXPECT_NEAR(Get(1, 0).rd[2], 0.7274, 0.0001);
  EXPECT_EQ(0, HASKEL_GLUED_GetResultsGroup(m_s, 2, &cls, &ay, &az, &nY, &nZ, &size, &N, &R90, &rel, &m));
}

// Two rods 10 cm apart along the grain into the top of 12/24, l_ad 12 cm, N 10 kN: alpha =
// 120/240 = 0.5, k_s = 0.7 + 1.4·100/240 = 1.2833, R_90,d = 1.2833·(6.5 + 18·0.25)·(120·240)^0.8·
// 0.27692 = 14.441 kN, 10/14.441 = 0.6925.
TEST_F(HaskelJointsII, SideRodsSplitAcrossTheGrain)
{
  Open(12, 24, 1);
  Rods(16, 2, 1, 10, 0, 10, 6, 12.0);
  HASKEL_GLUED_SetLoadcase(m_s, 0, 10, 0, 0, 0, 0, 0, 3);
  ASSERT_TRUE(Run());
  int cls, nY, nZ;
  double ay, az, N, R90 = 0, rel = 0;
  const char* size = nullptr;
  const char* m = nullptr;
  ASSERT_EQ(1, HASKEL_GLUED_GetResultsGroup(m_s, 0, &cls, &ay, &az, &nY, &nZ, &size, &N, &R90, &rel, &m));
  EXPECT_NEAR(R90, 14.441, 0.001);
  EXPECT_NEAR(rel, 0.6925, 0.0001);
  EXPECT_EQ(Get(0, 1).w[4], 0.0);
}

// Design tasks on 20/20 at class 3. Spacings (task 0): 3·16 = 48 mm both ways along the grain.
// Counts (task 1, aup = aus 8, edges 6: at most 2 × 2), N 50: one rod 50/27.84 = 1.80 fails, 1 × 2
// carries 25/27.84 = 0.898. Diameter (task 2): M 12 bonds pi·12·200·4.0·0.9/1.3 = 20.88 < 25, M 16
// 27.84 carries 25 kN.
TEST_F(HaskelJointsII, DesignTasks)
{
  int cls, nY, nZ;
  double ay = 0, az = 0, N, R90, rel;
  const char* size = nullptr;
  const char* m = nullptr;
  Open(20, 20, 0, 0, 0);
  Rods(16, 1, 1, 0, 0, 10, 10);
  HASKEL_GLUED_SetLoadcase(m_s, 0, 10, 0, 0, 0, 0, 0, 3);
  ASSERT_TRUE(Run());
  ASSERT_EQ(1, HASKEL_GLUED_GetResultsGroup(m_s, 0, &cls, &ay, &az, &nY, &nZ, &size, &N, &R90, &rel, &m));
  EXPECT_NEAR(ay, 4.8, 1e-9);
  EXPECT_NEAR(az, 4.8, 1e-9);
  HASKEL_CloseSession(m_s);

  Open(20, 20, 0, 0, 1);
  Rods(16, 1, 1, 8, 8, 6, 6);
  HASKEL_GLUED_SetLoadcase(m_s, 0, 50, 0, 0, 0, 0, 0, 3);
  ASSERT_TRUE(Run());
  ASSERT_EQ(1, HASKEL_GLUED_GetResultsGroup(m_s, 0, &cls, &ay, &az, &nY, &nZ, &size, &N, &R90, &rel, &m));
  EXPECT_EQ(nY, 1);
  EXPECT_EQ(nZ, 2);
  EXPECT_NEAR(Get(0, 1).rd[2], 0.8980, 0.0001);
  HASKEL_CloseSession(m_s);

  Open(20, 20, 0, 0, 2);
  HASKEL_SetGroup(m_s, HASKEL_THREADED_ROD, 0.0, 1, 1, 0.0, 5);
  HASKEL_ResetDiameterToDesign(m_s);
  int index = 0;
  HASKEL_AddDiameterToDesign(m_s, &index, 12, 0, "M 12");
  HASKEL_SetDiameterToDesignValues(m_s, index, 4, 20.0);
  HASKEL_AddDiameterToDesign(m_s, &index, 16, 0, "M 16");
  HASKEL_SetDiameterToDesignValues(m_s, index, 4, 20.0);
  HASKEL_SetFastenerDistances(m_s, 0, 10, 0, 10, 0, 7);
  HASKEL_GLUED_SetLoadcase(m_s, 0, 25, 0, 0, 0, 0, 0, 3);
  ASSERT_TRUE(Run());
  ASSERT_EQ(1, HASKEL_GLUED_GetResultsGroup(m_s, 0, &cls, &ay, &az, &nY, &nZ, &size, &N, &R90, &rel, &m));
  EXPECT_STREQ(size, "M 16");
  EXPECT_NEAR(Get(0, 0).rd[0], 27.839, 0.001);
}

TEST_F(HaskelJointsII, GluedRodRefusesWhatItCannotDesign)
{
  struct Case
  {
    const char* name;
    int type;
    double lad;
    const char* rule;
    int code;
  };
  const Case cases[] = {
      {"a dowel is no glued rod", HASKEL_DOWEL, 20, nullptr, 2},
      {"glued length beyond 100 cm", HASKEL_THREADED_ROD, 120, nullptr, 2},
      {"no glued length", HASKEL_THREADED_ROD, 0, nullptr, 2},
      {"combination of a case not passed", HASKEL_THREADED_ROD, 20, "1.35 * (7)", 2},
      {"DIN 1052:1988", HASKEL_THREADED_ROD, 20, nullptr, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Open(16, 16, 0, 1, 0, c.rule ? 0 : 1);
    HASKEL_SetCode(m_s, c.code, 0);
    HASKEL_SetGroup(m_s, c.type, 16, 1, 1, 0.0, 5);
    HASKEL_SetFastenerValues(m_s, 4, c.lad);
    HASKEL_GLUED_SetLoadcase(m_s, 1, 10, 0, 0, 0, 0, 0, 3);
    if (c.rule)
      HASKEL_GLUED_SetCombination(m_s, c.rule);
    std::string text;
    EXPECT_FALSE(Run(&text));
    EXPECT_FALSE(text.empty());
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
  // Without any combination the session is calculated with no case.
  Open(16, 16, 0, 1, 0, 0);
  Rods(16, 1, 1, 0, 0, 8, 8);
  ASSERT_TRUE(Run());
  int cls;
  const char* m = nullptr;
  EXPECT_EQ(0, HASKEL_GLUED_GetResultsGroup(m_s, 0, &cls, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, &m));
}

}  // namespace
