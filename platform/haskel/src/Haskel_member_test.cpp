// Tests of the jointed-section session (kind 110) against values worked by hand from EN 1995-1-1
// Annex B. A T-section of C24 (E 11000, rho_k 350, rho_mean 1.2·350 = 420): flange "Q2" 20/4 on a
// web "Q1" 6/20, nails 4.2 × 110 (f_u 600) at s 10 cm, span 400 cm, class 3, service class 1
// (k_mod 0.9, f_m,d 16.615, f_t,0,d 10.038, f_c,0,d 14.538, f_v,d 2.7692 N/mm², k_cr 0.5).
#include <haskel.h>

#include <gtest/gtest.h>

#include <cmath>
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
  void Timber(int member, double b, double h)
  {
    HASKEL_SetBeam(m_s, member, b, h, "NH", 0.0);
    const double v[12] = {24, 14.5, 0.4, 21, 2.5, 4.0, 11000, 350, 4.0, 0, 1.0, 1.3};
    for (int i = 0; i < 12; ++i)
      HASKEL_SetBeamSSD(m_s, member, i, v[i]);
  }
  void Open(int type, int state)
  {
    m_s = HASKEL_StartSession(110);
    HASKEL_SetCode(m_s, 2, 1);
    HASKEL_SetDampness(m_s, 0);
    Timber(0, 6, 20);
    Timber(1, 20, 4);
    HASKEL_CONNECT_SetBeamTopDistance(m_s, 0.0);
    HASKEL_CONNECT_SetType(m_s, type, state, 0, 400.0, 0.0);
    HASKEL_CONNECT_SetFastener(m_s, HASKEL_NAIL, 4.2, 0.0, 12, 10.0, 0);
    const double v[5] = {0, 0, 11.0, 0, 0};
    for (int k = 0; k < 5; ++k)
      HASKEL_SetFastenerValues(m_s, k, v[k]);
    HASKEL_SetSpuded(m_s, 0);
    HASKEL_DeleteAllLoads(m_s);
  }
  bool Run(std::string* text = nullptr)
  {
    const char* message = nullptr;
    const int ok = HASKEL_StartCalculation(m_s, &message);
    if (text)
      *text = message ? message : "";
    return ok != 0;
  }
  int m_s = 0;
};

// Stacked (type 1, the flange on top), K_u = 2/3·420^1.5·4.2^0.8/30 = 2/3·904.38 = 602.92 N/mm; gamma_1 =
// 1/(1 + pi²·11000·8000·100/(602.92·4000²)) = 0.09997 (B.5). Centroids 20 and 140 mm below the
// top: z_s = (0.09997·8000·20 + 12000·140)/(0.09997·8000 + 12000) = 132.50, a_1 = −112.50,
// a_2 = 7.498; EI_ef = 11000·(1.0667e6 + 4.0e7 + 0.09997·8000·112.50² + 12000·7.498²) =
// 5.7050e11 Nmm² (I_ef 5186.3 cm⁴). My 5 kNm: sigma_1 = 0.09997·11000·(−112.50)·5e6/EI = −1.0842,
// sigma_m,1 = 0.5·11000·40·5e6/EI = 1.9281; sigma_2 = 0.7228, sigma_m,2 = 9.6407 N/mm²; edges of
// the web 0.7228 ± 9.6407. Utilisations: flange (1.0842/14.538)² + 1.9281/16.615 = 0.1216, web
// 0.7228/10.038 + 9.6407/16.615 = 0.6522. Qz 5 kN: F_1 = 0.09997·11000·8000·112.50·100·5000/EI =
// 0.8674 kN (B.10); tau of the web at the neutral axis V·S/(k_cr·b·EI) = 1.1141 N/mm² (0.4023).
// The nail: f_h = 0.082·350·4.2^−0.3 = 18.660, M_y = 0.3·600·4.2^2.6 = 7511.4 Nmm, t_1 40, t_2
// 110 − 40 = 70: (8.6) (f) 1.15·sqrt(2·0.5)·sqrt(2·7511.4·18.660·4.2) = 1247.8 N governs,
// R_d = 0.9·1247.8/1.3 = 863.87 N, 867.40/863.87 = 1.0041.
TEST_F(HaskelJointsII, StackedTSection)
{
  Open(1, 0);
  HASKEL_CONNECT_SetLoadcase(m_s, 0, 0, 5, 5, 0, 3);
  std::string text;
  ASSERT_TRUE(Run(&text)) << text;
  const char* m = nullptr;
  double A, An, EAn, EAnz, Iy, Iz;
  ASSERT_EQ(1, HASKEL_CONNECT_GetResultsTotalSection(m_s, &A, &An, &EAn, &EAnz, &Iy, &Iz, &m));
  EXPECT_NEAR(A, 200.0, 1e-9);
  EXPECT_NEAR(Iy, 5186.3, 0.1);
  double Cy, Cz, gy, gz, y, z;
  ASSERT_EQ(1, HASKEL_CONNECT_GetResults3ForSection1(m_s, &Cy, &Cz, &gy, &gz, &y, &z, &m));
  EXPECT_NEAR(Cy, 602.92, 0.01);
  EXPECT_EQ(gy, 1.0);
  EXPECT_NEAR(z, 0.7498, 0.0001);
  ASSERT_EQ(1, HASKEL_CONNECT_GetResults4ForSection2(m_s, &gy, &gz, &y, &z, &m));
  EXPECT_NEAR(gy, 0.09997, 0.00001);
  EXPECT_NEAR(z, -11.250, 0.001);
  double st[6], rel[6];
  ASSERT_EQ(1, HASKEL_CONNECT_GetResultsLCStresses(m_s, 1, 1, &st[0], &st[1], &st[2], &st[3], &st[4], &st[5], &m));
  EXPECT_NEAR(st[0], -1.0842, 0.0001);
  EXPECT_NEAR(st[1], -1.0842 - 1.9281, 0.0002);
  ASSERT_EQ(1, HASKEL_CONNECT_GetResultsLCStresses(m_s, 1, 0, &st[0], &st[1], &st[2], &st[3], &st[4], &st[5], &m));
  EXPECT_NEAR(st[0], 0.7228, 0.0001);
  EXPECT_NEAR(st[2], 0.7228 + 9.6407, 0.0002);
  ASSERT_EQ(1, HASKEL_CONNECT_GetResultsLCRelStresses(m_s, 1, 1, &rel[0], &rel[1], &rel[2], &rel[3], &rel[4], &rel[5], &m));
  EXPECT_NEAR(rel[1], 0.1216, 0.0001);
  ASSERT_EQ(1, HASKEL_CONNECT_GetResultsLCRelStresses(m_s, 1, 0, &rel[0], &rel[1], &rel[2], &rel[3], &rel[4], &rel[5], &m));
  EXPECT_NEAR(rel[2], 0.6522, 0.0001);
  double sh[8];
  ASSERT_EQ(1, HASKEL_CONNECT_GetResultsLCShear(m_s, 1, &sh[0], &sh[1], &sh[2], &sh[3], &sh[4], &sh[5], &sh[6], &sh[7], &m));
  EXPECT_NEAR(sh[1], 1.1141, 0.0001);
  EXPECT_NEAR(sh[3], 1.1141 / 2.7692, 0.0001);
  EXPECT_NEAR(std::fabs(sh[6]), 0.8674, 0.0001);
  EXPECT_EQ(sh[7], 0.0);
  double f1, f3;
  ASSERT_EQ(1, HASKEL_CONNECT_GetResultsLCFastener(m_s, 1, &f1, &f3, &m));
  EXPECT_NEAR(f1, 1.0041, 0.0002);
  double kmod;
  int lf = 0, n = -1;
  ASSERT_EQ(1, HASKEL_CONNECT_GetResultsLCOthers(m_s, 0, &kmod, &lf, &n, &m));
  EXPECT_NEAR(kmod, 0.9, 1e-12);
  EXPECT_EQ(lf, 1);
  EXPECT_EQ(n, 0);   // no moment about z: no biaxial results
}

// The serviceability slip modulus K_ser = 904.38 (state 1): gamma_1 = 1/(1 + pi²·11000·8000·100/
// (904.38·4000²)) = 1/(1 + 6.0024) = 0.14281.
TEST_F(HaskelJointsII, ServiceSlipModulus)
{
  Open(1, 1);
  HASKEL_CONNECT_SetLoadcase(m_s, 0, 0, 0, 1, 0, 3);
  ASSERT_TRUE(Run());
  double Cy, Cz, gy, gz, y, z;
  const char* m = nullptr;
  ASSERT_EQ(1, HASKEL_CONNECT_GetResults3ForSection1(m_s, &Cy, &Cz, &gy, &gz, &y, &z, &m));
  EXPECT_NEAR(Cy, 904.38, 0.01);
  ASSERT_EQ(1, HASKEL_CONNECT_GetResults4ForSection2(m_s, &gy, &gz, &y, &z, &m));
  EXPECT_NEAR(gy, 0.14281, 0.00001);
}

// Side by side (type 2): a board Q2 4/20 nailed beside Q1 6/20, top edges level: about z the
// centroids (6 + 4)/2 = 5 cm apart, about y level. Biaxial moments give two results per timber
// part, Q1's first: for the board sigma_m,y + 0.7 sigma_m,z and 0.7 sigma_m,y + sigma_m,z
// (6.1.6(2)).
TEST_F(HaskelJointsII, SideBySideBiaxial)
{
  Open(2, 0);
  Timber(1, 4, 20);
  HASKEL_CONNECT_SetLoadcase(m_s, 0, 0, 0, 1, 1, 3);
  ASSERT_TRUE(Run());
  const char* m = nullptr;
  double kmod;
  int lf = 0, n = 0;
  ASSERT_EQ(1, HASKEL_CONNECT_GetResultsLCOthers(m_s, 1, &kmod, &lf, &n, &m));
  EXPECT_EQ(n, 4);
  double st[6];
  ASSERT_EQ(1, HASKEL_CONNECT_GetResultsLCStresses(m_s, 1, 1, &st[0], &st[1], &st[2], &st[3], &st[4], &st[5], &m));
  const double by = st[2] - st[0], bz = st[5] - st[3];
  double s0, r0, s1, r1;
  ASSERT_EQ(1, HASKEL_CONNECT_GetResultsLCTwoAxis(m_s, 1, 2, &s0, &r0, &m));
  ASSERT_EQ(1, HASKEL_CONNECT_GetResultsLCTwoAxis(m_s, 1, 3, &s1, &r1, &m));
  EXPECT_NEAR(s0, std::fabs(by) + 0.7 * std::fabs(bz), 1e-9);
  EXPECT_NEAR(s1, 0.7 * std::fabs(by) + std::fabs(bz), 1e-9);
  // The side part Q2 (A 8000 mm²) takes gamma 0.09997 about both axes, as stacked.
  double gy, gz, y, z;
  ASSERT_EQ(1, HASKEL_CONNECT_GetResults4ForSection2(m_s, &gy, &gz, &y, &z, &m));
  EXPECT_NEAR(gy, 0.09997, 0.00001);
  EXPECT_NEAR(gz, 0.09997, 0.00001);
}

TEST_F(HaskelJointsII, JointedSectionRefusesWhatItCannotDesign)
{
  struct Case
  {
    const char* name;
    int fastener;
    double spacing, span;
    int code;
  };
  const Case cases[] = {{"a special dowel", 3, 10, 400, 2},
                        {"no spacing", HASKEL_NAIL, 0, 400, 2},
                        {"no span", HASKEL_NAIL, 10, 0, 2},
                        {"SIA 265", HASKEL_NAIL, 10, 400, 3}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Open(1, 0);
    HASKEL_SetCode(m_s, c.code, 0);
    HASKEL_CONNECT_SetType(m_s, 1, 0, 0, c.span, 0.0);
    HASKEL_CONNECT_SetFastener(m_s, c.fastener, 4.2, 0.0, 12, c.spacing, 0);
    HASKEL_CONNECT_SetLoadcase(m_s, 0, 0, 5, 5, 0, 3);
    std::string text;
    EXPECT_FALSE(Run(&text));
    EXPECT_FALSE(text.empty());
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

}  // namespace
