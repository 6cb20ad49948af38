// Tests of the beam-support sessions (kind 12 end support, kind 9 beam-support codes) against
// values worked by hand from EN 1995-1-1 with the German annex. C24 (f_m,k 24, f_t,90,k 0.4,
// f_c,90,k 2.5, f_v,k 4.0, rho_k 350, gamma_M 1.3), class 3 (short), service class 1: k_mod 0.9,
// f_m,d 16.615, f_t,90,d 0.27692, f_c,90,d 1.7308, f_v,d 2.7692 N/mm², k_cr 2.0/4.0 = 0.5.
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
  void Timber(int member, double b, double h)
  {
    HASKEL_SetBeam(m_s, member, b, h, "NH", 0.0);
    const double v[12] = {24, 14.5, 0.4, 21, 2.5, 4.0, 11000, 350, 4.0, 0, 1.0, 1.3};
    for (int i = 0; i < 12; ++i)
      HASKEL_SetBeamSSD(m_s, member, i, v[i]);
  }
  // The beam 12/24 notched to h_ef 18 at c 15 over a support 10 deep.
  void OpenEnd(int typN = 0, double le = 0.0, double he = 18.0, double c = 15.0)
  {
    m_s = HASKEL_StartSession(12);
    HASKEL_SetCode(m_s, 2, 1);
    HASKEL_SetKCR(m_s, 0);
    HASKEL_SetDampness(m_s, 0);
    Timber(0, 12, 24);
    HASKEL_SUPPORT_SetSupportValues(m_s, typN, c, le, he, 10.0);
    HASKEL_DeleteAllLoads(m_s);
  }
  // A beam 12/24 lying on a supporting beam 14/28 (sill 14/12 for code 6).
  void OpenPress(int type, double sDistance, int single = 1, double distance = 0.0)
  {
    m_s = HASKEL_StartSession(9);
    HASKEL_SetCode(m_s, 2, 1);
    HASKEL_SetKCR(m_s, 0);
    HASKEL_SetDampness(m_s, 0);
    Timber(0, 12, 24);
    Timber(1, 14, type == 6 ? 12 : 28);
    HASKEL_PRESS_SetValues(m_s, type, single, distance, sDistance, 0.0, 10.0, 0);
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
  void Without(int lf, double v[9])
  {
    HASKEL_SUPPORT_GetResultsWithoutBracing(m_s, lf, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8],
                                            nullptr);
  }
  int m_s = 0;
};

// A = 8 kN: alpha = 18/24 = 0.75, x = 15 - 10/2 = 10 cm; k_v = 5/(√240·(√(0.75·0.25) +
// 0.8·100/240·√(1/0.75 - 0.5625))) = 0.4448; tau = 1.5·8/(0.5·12·18)·10 = 1.1111 N/mm²,
// k_v f_v,d = 1.2316, 0.9021. Bearing l_ef = 10 + 3 = 13, A_ef = 156 cm², sigma = 8/156·10 =
// 0.5128 N/mm², k_c,90 1.5 (discrete support, 10 ≤ 40 cm), 0.5128/(1.5·1.7308) = 0.1975.
TEST_F(HaskelJointsII, EndSupportSquareNotch)
{
  OpenEnd();
  HASKEL_SUPPORT_SetLoadcase(m_s, 8.0, 3);
  ASSERT_TRUE(Run());
  double v[9];
  Without(1, v);
  EXPECT_NEAR(v[0], 1.1111, 1e-4);
  EXPECT_NEAR(v[1], 1.2316, 1e-4);
  EXPECT_NEAR(v[2], 0.4448, 1e-4);
  EXPECT_NEAR(v[3], 0.9021, 1e-4);
  EXPECT_NEAR(v[4], 0.5128, 1e-4);
  EXPECT_NEAR(v[5], 0.1975, 1e-4);
  EXPECT_NEAR(v[6], 156.0, 1e-9);
  EXPECT_NEAR(v[7], 1.5, 1e-12);
  EXPECT_NEAR(v[8], 8.0, 1e-12);
  double cut[5] = {1, 1, 1, 1, 1};
  EXPECT_EQ(HASKEL_SUPPORT_GetResultsCuttedFibre(m_s, 1, &cut[0], &cut[1], &cut[2], &cut[3], &cut[4], nullptr), 1);
  for (double c : cut)
    EXPECT_EQ(c, 0.0);
  double g[9];
  Without(0, g);
  EXPECT_NEAR(g[3], v[3], 1e-12);
}

// An inclined cut of l_e 20: i = 6/20 = 0.3, k_v × (1 + 1.1·0.3^1.5/√240) = 0.4448·1.011668 =
// 0.4499. Cut fibres: M_d = 8·15 = 120 kNcm = 1.2 kNm, sigma = 6·120/(12·18²)·10 = 1.8519 N/mm²;
// k_m,alpha = 1/√(1 + (16.615/(0.75·2.7692)·0.3)² + (16.615/0.27692·0.09)²) = 1/√(1 + 2.4² + 5.4²)
// = 0.16685, 1.8519/(0.16685·16.615) = 0.6680. Boards 20 × 2 cm, f_t,0,k 14: F_t,90,d =
// 1.3·8·(3·0.25² - 2·0.25³) = 1.625 kN; tau_ef = 1.625/(2·6·20)·10 = 0.06771 against 0.9·0.75/1.3
// = 0.51923: 0.1304; sigma_t = 1.625/(2·2·20)·10 = 0.2031 against 0.9·14/1.3 = 9.692: 0.02096.
TEST_F(HaskelJointsII, EndSupportCutAndBoards)
{
  OpenEnd(0, 20.0);
  HASKEL_SUPPORT_SetOutsideBracingValues(m_s, "NH", 20.0, 2.0, 14.0);
  HASKEL_SUPPORT_SetLoadcase(m_s, 8.0, 3);
  ASSERT_TRUE(Run());
  double v[9];
  Without(1, v);
  EXPECT_NEAR(v[2], 0.4499, 1e-4);
  double cut[5];
  HASKEL_SUPPORT_GetResultsCuttedFibre(m_s, 1, &cut[0], &cut[1], &cut[2], &cut[3], &cut[4], nullptr);
  EXPECT_NEAR(cut[0], 1.2, 1e-12);
  EXPECT_NEAR(cut[1], 0.6680, 1e-4);
  EXPECT_NEAR(cut[2], 16.615, 1e-3);
  EXPECT_NEAR(cut[3], 2.7692, 1e-4);
  EXPECT_NEAR(cut[4], 0.16685, 1e-5);
  double b[5];
  HASKEL_SUPPORT_GetResultsWithOutsideBracing(m_s, 1, &b[0], &b[1], &b[2], &b[3], &b[4], nullptr);
  EXPECT_NEAR(b[0], 1.625, 1e-12);
  EXPECT_NEAR(b[1], 0.06771, 1e-5);
  EXPECT_NEAR(b[2], 0.1304, 1e-4);
  EXPECT_NEAR(b[3], 0.2031, 1e-4);
  EXPECT_NEAR(b[4], 0.02096, 1e-5);
}

// The notch weakens only the side of the force: A = -8 with the notch on the positive side has
// k_v 1 (tau 1.1111/2.7692 = 0.4012) and nothing to reinforce; the notch on the negative side
// takes it with k_v 0.4448.
TEST_F(HaskelJointsII, EndSupportSideOfTheForce)
{
  for (int typN : {0, 1})
  {
    OpenEnd(typN);
    HASKEL_SUPPORT_SetOutsideBracingValues(m_s, "NH", 20.0, 2.0, 14.0);
    HASKEL_SUPPORT_SetLoadcase(m_s, -8.0, 3);
    ASSERT_TRUE(Run());
    double v[9], b[5];
    Without(1, v);
    HASKEL_SUPPORT_GetResultsWithOutsideBracing(m_s, 1, &b[0], &b[1], &b[2], &b[3], &b[4], nullptr);
    EXPECT_NEAR(v[2], typN == 0 ? 1.0 : 0.4448, 1e-4) << typN;
    EXPECT_NEAR(v[3], typN == 0 ? 0.4012 : 0.9021, 1e-4) << typN;
    EXPECT_NEAR(b[0], typN == 0 ? 0.0 : 1.625, 1e-12) << typN;
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// Two screws 8 mm, 16 cm long: from below they reach 16 - 6 = 10 cm above the crack and 6 cm
// below, l_ef = 60 mm: f_ax,k = 0.52·8^-0.5·60^-0.1·350^0.8 = 13.24 N/mm², R_k = 2^0.9·13.24·8·60
// = 11859 N, R_ax,d = 0.9·11.859/1.3 = 8.210 kN, 1.625/8.210 = 0.1979. From above they end
// 16 - 18 < 0 short of the crack: refused.
TEST_F(HaskelJointsII, EndSupportScrews)
{
  OpenEnd();
  HASKEL_SetInsideBracingValues(m_s, HASKEL_SCREW, -8.0, 2, 0);
  HASKEL_SetInsideBracingValues2(m_s, 16.0, 1.5);
  HASKEL_SUPPORT_SetLoadcase(m_s, 8.0, 3);
  ASSERT_TRUE(Run());
  double r[3];
  HASKEL_SUPPORT_GetResultsWithInsideBracing(m_s, 1, &r[0], &r[1], &r[2], nullptr);
  EXPECT_NEAR(r[0], 1.625, 1e-12);
  EXPECT_NEAR(r[1], 8.210, 1e-3);
  EXPECT_NEAR(r[2], 0.1979, 1e-4);

  HASKEL_SetInsideBracingValues(m_s, HASKEL_SCREW, 8.0, 2, 0);
  std::string text;
  EXPECT_FALSE(Run(&text));
  EXPECT_NE(text.find("Einschraublänge"), std::string::npos) << text;
}

// Two glued-in threaded rods (f_u 800) from below, 16 cm long: l_ad = 60 mm either side of the
// crack as for the screws. Each rod the smaller of its steel 0.9 f_u A_s / 1.25 and its bond line
// pi d l_ad k_mod f_k1,k / 1.3 with f_k1,k = 4.0 N/mm² (l_ad <= 250 mm), times 2^0.9 = 1.86607:
// M 12: bond pi · 12 · 60 · 0.9 · 4.0 / 1.3 = 6263.9 N < steel 0.9 · 800 · 84.3 / 1.25 = 48557 N,
// R_ax,d = 11.689 kN, 1.625 / 11.689 = 0.1390; M 20: bond 10439.8 N, 19.481 kN, 0.0834.
TEST_F(HaskelJointsII, EndSupportGluedRodsByTheirSize)
{
  const struct
  {
    double d, Rd, rel;
  } cases[] = {{12.0, 11.689, 0.1390}, {20.0, 19.481, 0.0834}};
  for (const auto& c : cases)
  {
    OpenEnd();
    HASKEL_SetInsideBracingValues(m_s, HASKEL_THREADED_ROD, -c.d, 2, 5);
    HASKEL_SetInsideBracingValues2(m_s, 16.0, 0.0);
    HASKEL_SUPPORT_SetLoadcase(m_s, 8.0, 3);
    ASSERT_TRUE(Run());
    double r[3];
    HASKEL_SUPPORT_GetResultsWithInsideBracing(m_s, 1, &r[0], &r[1], &r[2], nullptr);
    EXPECT_NEAR(r[0], 1.625, 1e-12) << c.d;
    EXPECT_NEAR(r[1], c.Rd, 2e-3) << c.d;
    EXPECT_NEAR(r[2], c.rel, 2e-4) << c.d;
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// A reinforced notch takes no k_v, but its residual section stays in shear (DIN EN 1995-1-1/NA,
// NCI to 6.5.2): tau_d = 1.5 A / (b h_ef) against k_cr f_v,d = 0.5 · 2.7692 = 1.3846 N/mm². A = 8:
// tau_d = 1.5 · 8 / (12 · 18) · 10 = 0.5556 N/mm², 0.4012; A = 20: 1.3889 N/mm², 1.0031 > 1, the
// governing check of the case (boards: F_t,90,d = 1.3 · 20 · 0.15625 = 4.0625 kN, 0.16927 /
// 0.51923 = 0.326; screws 4.0625 / 8.210 = 0.4948). An unreinforced notch has none.
TEST_F(HaskelJointsII, EndSupportReinforcedResidualSectionInShear)
{
  enum class Reinforcement
  {
    None,
    Boards,
    Screws
  };
  const struct
  {
    Reinforcement r;
    double A, tau, limit, rel;
  } cases[] = {{Reinforcement::None, 8.0, 0.0, 0.0, 0.0},
               {Reinforcement::Boards, 8.0, 0.5556, 1.3846, 0.4012},
               {Reinforcement::Boards, 20.0, 1.3889, 1.3846, 1.0031},
               {Reinforcement::Screws, 20.0, 1.3889, 1.3846, 1.0031}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(static_cast<int>(c.r));
    SCOPED_TRACE(c.A);
    OpenEnd();
    if (c.r == Reinforcement::Boards)
      HASKEL_SUPPORT_SetOutsideBracingValues(m_s, "NH", 20.0, 2.0, 14.0);
    if (c.r == Reinforcement::Screws)
    {
      HASKEL_SetInsideBracingValues(m_s, HASKEL_SCREW, -8.0, 2, 0);
      HASKEL_SetInsideBracingValues2(m_s, 16.0, 1.5);
    }
    HASKEL_SUPPORT_SetLoadcase(m_s, 4.0, 3);
    HASKEL_SUPPORT_SetLoadcase(m_s, c.A, 3);
    ASSERT_TRUE(Run());
    double v[3] = {-1, -1, -1};
    ASSERT_EQ(HASKEL_SUPPORT_GetResultsReinforcedShear(m_s, 2, &v[0], &v[1], &v[2], nullptr), 1);
    EXPECT_NEAR(v[0], c.tau, 1e-4);
    EXPECT_NEAR(v[1], c.limit, 1e-4);
    EXPECT_NEAR(v[2], c.rel, 1e-4);
    // case 0 holds the governing case: the second, of the larger force
    double g[3] = {};
    HASKEL_SUPPORT_GetResultsReinforcedShear(m_s, 0, &g[0], &g[1], &g[2], nullptr);
    EXPECT_NEAR(g[2], c.rel, 1e-4);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

TEST_F(HaskelJointsII, EndSupportRefusesWhatItCannotDesign)
{
  const struct
  {
    double he, c;
  } cases[] = {{24.0, 15.0}, {0.0, 15.0}, {18.0, 4.0}};
  for (const auto& k : cases)
  {
    OpenEnd(0, 0.0, k.he, k.c);
    HASKEL_SUPPORT_SetLoadcase(m_s, 8.0, 3);
    std::string text;
    EXPECT_FALSE(Run(&text)) << k.he << " " << k.c;
    EXPECT_FALSE(text.empty());
    double v[9];
    EXPECT_EQ(HASKEL_SUPPORT_GetResultsWithoutBracing(m_s, 1, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                                                      &v[8], nullptr),
              0);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// The beam 12/24 C24 on a supporting beam 14/28 C24, A 20 kN short term in service class 1:
// f_c,90,d = 2.5·0.9/1.3 = 1.7308 N/mm², 6.1.5 with A_ef = b·(l + spread), 30 mm a side.
// Code 1, the beam continuing past the support (its support depth 10 left aside): the beam over
// the support's width, l = 14, l_ef = 14 + 2·3 = 20, A_ef = 12·20 = 240 cm², 20/240·10 = 0.8333
// N/mm², k_c,90 1.5 (discrete support, l <= 40 cm), 0.8333/(1.5·1.7308) = 0.3210. The supporting
// beam over the beam's width, 14 deep: A_ef = 14·(12 + 6) = 252 cm², 0.7937 N/mm², k_c,90 1.0,
// 0.7937/1.7308 = 0.4586.
// Code 2, the beam ending on the support 10 deep: l_ef = 10 + 3 (no spread past the end), A_ef
// = 12·13 = 156 cm², 1.2821 N/mm², 1.2821/(1.5·1.7308) = 0.4938; the supporting beam A_ef =
// 10·18 = 180 cm², 1.1111 N/mm², 0.6420.
TEST_F(HaskelJointsII, BeamOnBeamCrossPressureOfBothMembers)
{
  const struct
  {
    int type;
    double beamAef, beamSigma, beamRel, aef, sigma, rel;
  } cases[] = {{1, 240.0, 0.8333, 0.3210, 252.0, 0.7937, 0.4586}, {2, 156.0, 1.2821, 0.4938, 180.0, 1.1111, 0.6420}};
  for (const auto& k : cases)
  {
    OpenPress(k.type, 0.0);
    HASKEL_SetLoadcase(m_s, 0.0, 0.0, 0.0, 10.0, 0.0, 3);
    HASKEL_SetLoadcase(m_s, 0.0, 0.0, 0.0, 20.0, 0.0, 3);
    ASSERT_TRUE(Run()) << k.type;
    double cp[3], sec[4], bm[4];
    HASKEL_PRESS_GetResultsCrossPressure(m_s, 2, &cp[0], &cp[1], &cp[2], nullptr);
    HASKEL_PRESS_GetResultsCillSection(m_s, 2, &sec[0], &sec[1], &sec[2], &sec[3], nullptr);
    HASKEL_PRESS_GetResultsBeams(m_s, 0, 2, &bm[0], &bm[1], &bm[2], &bm[3], nullptr);
    EXPECT_NEAR(bm[0], k.beamSigma, 1e-4) << k.type;
    EXPECT_NEAR(bm[1], k.beamRel, 1e-4) << k.type;
    EXPECT_NEAR(bm[2], k.beamAef, 1e-9) << k.type;
    EXPECT_NEAR(bm[3], 1.5, 1e-12) << k.type;
    EXPECT_NEAR(cp[0], k.sigma, 1e-4) << k.type;
    EXPECT_NEAR(cp[1], k.rel, 1e-4) << k.type;
    EXPECT_NEAR(cp[2], 1.0, 1e-12) << k.type;
    EXPECT_NEAR(sec[3], k.aef, 1e-9) << k.type;
    // The larger force governs both checks; the utilisation and k_c,90 give back f_c,90,d.
    int lc[4] = {};
    HASKEL_PRESS_GetDecisiveLC(m_s, &lc[0], &lc[1], &lc[2], &lc[3], nullptr);
    EXPECT_EQ(lc[0], 2);
    EXPECT_EQ(lc[1], 2);
    EXPECT_NEAR(bm[0] / (bm[1] * bm[3]), 1.7308, 1e-4);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// The beam 12/24 C24 ending 12 deep on a sill 14/14 C24, A 15 kN medium term in service class 1:
// f_c,90,d = 2.5·0.8/1.3 = 1.5385 N/mm². The beam: l_ef = 12 + 3 = 15, A_ef = 12·15 = 180 cm²,
// sigma = 15/180·10 = 0.8333 N/mm², k_c,90 1.5, 0.8333/(1.5·1.5385) = 0.3611. The sill: A_ef =
// 12·(12 + 6) = 216 cm², 0.6944 N/mm², 0.6944/1.5385 = 0.4514. The beam's shear 1.5·15/(0.5·12·24)·10
// = 1.56 N/mm² is no part of either check.
TEST_F(HaskelJointsII, BeamEndingOnASill)
{
  m_s = HASKEL_StartSession(9);
  HASKEL_SetCode(m_s, 2, 1);
  HASKEL_SetKCR(m_s, 0);
  HASKEL_SetDampness(m_s, 0);
  Timber(0, 12, 24);
  Timber(1, 14, 14);
  HASKEL_PRESS_SetValues(m_s, 2, 1, 0.0, 0.0, 0.0, 12.0, 0);
  HASKEL_SetLoadcase(m_s, 0.0, 0.0, 0.0, 15.0, 0.0, 2);
  ASSERT_TRUE(Run());
  double cp[3], sec[4], bm[4];
  HASKEL_PRESS_GetResultsBeams(m_s, 0, 1, &bm[0], &bm[1], &bm[2], &bm[3], nullptr);
  HASKEL_PRESS_GetResultsCrossPressure(m_s, 1, &cp[0], &cp[1], &cp[2], nullptr);
  HASKEL_PRESS_GetResultsCillSection(m_s, 1, &sec[0], &sec[1], &sec[2], &sec[3], nullptr);
  EXPECT_NEAR(bm[2], 180.0, 1e-9);
  EXPECT_NEAR(bm[0], 0.8333, 1e-4);
  EXPECT_NEAR(bm[3], 1.5, 1e-12);
  EXPECT_NEAR(bm[1], 0.3611, 1e-4);
  EXPECT_NEAR(bm[0] / (bm[1] * bm[3]), 1.5385, 1e-4);
  EXPECT_NEAR(sec[3], 216.0, 1e-9);
  EXPECT_NEAR(cp[0], 0.6944, 1e-4);
  EXPECT_NEAR(cp[1], 0.4514, 1e-4);
}

// Code 1 on a supporting beam spanning 200 cm, A 20 kN: M = 20·200/4 = 1000 kNcm, W =
// 14·28²/6 = 1829.33 cm³, 5.4665 N/mm², 5.4665/16.615 = 0.3290; tau = 1.5·10/(0.5·14·28)·10 =
// 0.7653, 0.7653/2.7692 = 0.2764. Code 5 (a middle beam at its end) carries 2 A: 10.933.
TEST_F(HaskelJointsII, SupportingBeamInBending)
{
  OpenPress(1, 200.0);
  HASKEL_SetLoadcase(m_s, 0.0, 0.0, 0.0, 20.0, 0.0, 3);
  ASSERT_TRUE(Run());
  double st[4], sec[4];
  HASKEL_PRESS_GetResultsCillStresses(m_s, 1, &st[0], &st[1], &st[2], &st[3], nullptr);
  HASKEL_PRESS_GetResultsCillSection(m_s, 1, &sec[0], &sec[1], &sec[2], &sec[3], nullptr);
  EXPECT_NEAR(sec[2], 1829.33, 1e-2);
  EXPECT_NEAR(st[0], 5.4665, 1e-4);
  EXPECT_NEAR(st[1], 0.3290, 1e-4);
  EXPECT_NEAR(st[2], 0.7653, 1e-4);
  EXPECT_NEAR(st[3], 0.2764, 1e-4);
  HASKEL_CloseSession(m_s);

  OpenPress(5, 200.0);
  HASKEL_SetLoadcase(m_s, 0.0, 0.0, 0.0, 20.0, 0.0, 3);
  ASSERT_TRUE(Run());
  HASKEL_PRESS_GetResultsCillStresses(m_s, 1, &st[0], &st[1], &st[2], &st[3], nullptr);
  EXPECT_NEAR(st[0], 10.933, 1e-3);
}

// Code 6 on a sill 14/12 over the depth 10: l_ef = 10 + 6 = 16, A_ef 224 cm², 20/224·10 = 0.8929
// N/mm², k_c,90 1.25 (continuous support), 0.8929/(1.25·1.7308) = 0.4127; a neighbour at 25 cm
// leaves 15 < 2·12 clear: k_c,90 1.0, 0.5159. Without a span no bending. Uplift is refused.
TEST_F(HaskelJointsII, SupportPressureOnSill)
{
  const struct
  {
    int single;
    double distance, kc90, rel;
  } cases[] = {{1, 0.0, 1.25, 0.4127}, {0, 25.0, 1.0, 0.5159}};
  for (const auto& k : cases)
  {
    OpenPress(6, 0.0, k.single, k.distance);
    HASKEL_SetLoadcase(m_s, 0.0, 0.0, 0.0, 20.0, 0.0, 3);
    ASSERT_TRUE(Run());
    double cp[3], st[4];
    HASKEL_PRESS_GetResultsCrossPressure(m_s, 1, &cp[0], &cp[1], &cp[2], nullptr);
    HASKEL_PRESS_GetResultsCillStresses(m_s, 1, &st[0], &st[1], &st[2], &st[3], nullptr);
    EXPECT_NEAR(cp[0], 0.8929, 1e-4);
    EXPECT_NEAR(cp[2], k.kc90, 1e-12);
    EXPECT_NEAR(cp[1], k.rel, 1e-4);
    EXPECT_EQ(st[0], 0.0);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
  OpenPress(6, 0.0);
  HASKEL_SetLoadcase(m_s, 0.0, 0.0, 0.0, -5.0, 0.0, 3);
  EXPECT_FALSE(Run());
}

// The tenon 8 × 6 cm, 4 deep, of a secondary beam 10/20 (ao 10, au 4) in a main beam 12/24, 2 cm
// below its top; A 3 kN, Q 5 kN, M 2 kNm. The tenon: h_ef 16, alpha 0.8, x 20 mm: k_v =
// 5/(√200·(√(0.8·0.2) + 0.8·20/200·√(1/0.8 - 0.64))) = 0.76447; resistance 0.76447·2.7692·0.5·8·6
// /1.5/10 = 3.3872 kN, 3/3.3872 = 0.8857. The mortise: l_ef = min(40 + 30, 80) = 70 mm,
// 3/(8·7)·10 = 0.5357 N/mm², resistance 1.7308·8·7/10 = 9.6923 kN, 0.3095. The main beam less
// the mortise 4 × 6 at 15 cm from the top: A_n 264 cm², centroid 3096/264 = 11.727 cm from the
// top, I_n = 13824 + 288·0.2727² - (72 + 24·3.2727²) = 13516.4 cm⁴, W_n = I_n/12.273 = 1101.3 cm³;
// sigma_m = 200/1101.3·10 = 1.8160 N/mm² (0.1093), tau = 1.5·5/(0.5·264)·10 = 0.5682 (0.2052);
// top -200·11.727/13516.4·10 = -1.7353, bottom 1.8160.
TEST_F(HaskelJointsII, Tenon)
{
  m_s = HASKEL_StartSession(7);
  HASKEL_SetCode(m_s, 2, 1);
  HASKEL_SetKCR(m_s, 0);
  HASKEL_SetDampness(m_s, 0);
  Timber(0, 12, 24);
  Timber(1, 10, 20);
  HASKEL_TENON_SetTenonValues(m_s, 8.0, 6.0, 4.0, 10.0, 2.0);
  HASKEL_TENON_SetLoadcase(m_s, 0.0, 1.0, 0.5, 1.0, 3);
  HASKEL_TENON_SetLoadcase(m_s, 0.0, 5.0, 2.0, 3.0, 3);
  ASSERT_TRUE(Run());
  double t[6], h[8], a[4], st[8];
  HASKEL_TENON_GetResultsTenon(m_s, 2, &t[0], &t[1], &t[2], &t[3], &t[4], &t[5], nullptr);
  HASKEL_TENON_GetResultsMainBeamHole(m_s, 2, &h[0], &h[1], &h[2], &h[3], &h[4], &h[5], &h[6], &h[7], nullptr);
  HASKEL_TENON_GetResultsMainBeamArea(m_s, 2, &a[0], &a[1], &a[2], &a[3], nullptr);
  HASKEL_GetResultsMainBeamStresses(m_s, 2, &st[0], &st[1], &st[2], &st[3], &st[4], &st[5], &st[6], &st[7], nullptr);
  EXPECT_NEAR(t[0], 0.76447, 1e-5);
  EXPECT_NEAR(t[1], 0.5, 1e-12);
  EXPECT_NEAR(t[2], 0.2, 1e-12);
  EXPECT_NEAR(t[4], 3.3872, 1e-4);
  EXPECT_NEAR(t[5], 0.8857, 1e-4);
  EXPECT_NEAR(h[2], 7.0, 1e-12);
  EXPECT_NEAR(h[3], 0.5357, 1e-4);
  EXPECT_NEAR(h[6], 9.6923, 1e-4);
  EXPECT_NEAR(h[7], 0.3095, 1e-4);
  EXPECT_NEAR(h[0], 0.5682, 1e-4);
  EXPECT_NEAR(a[0], 264.0, 1e-9);
  EXPECT_NEAR(a[1], 13516.36, 1e-2);
  EXPECT_NEAR(a[2], 1101.33, 1e-2);
  EXPECT_NEAR(st[0], 1.8160, 1e-4);
  EXPECT_NEAR(st[2], 0.1093, 1e-4);
  EXPECT_NEAR(st[3], 0.2052, 1e-4);
  EXPECT_NEAR(st[4], -1.7353, 1e-4);
  EXPECT_NEAR(st[6], 1.8160, 1e-4);
  int lc[4] = {};
  HASKEL_GetDecisiveLC(m_s, &lc[0], &lc[1], &lc[2], &lc[3], nullptr);
  for (int k : lc)
    EXPECT_EQ(k, 2);
  // A tenon higher than what is left above the main beam's bottom is refused.
  HASKEL_TENON_SetTenonValues(m_s, 8.0, 6.0, 4.0, 10.0, 9.0);
  EXPECT_FALSE(Run());
}

}  // namespace
