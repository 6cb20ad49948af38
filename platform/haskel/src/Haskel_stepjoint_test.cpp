// Tests of the step-joint session (kind 6) against values worked by hand from EN 1995-1-1 with the
// German annex. C24 (f_m,k 24, f_c,0,k 21, f_c,90,k 2.5, f_v,k 4.0, gamma_M 1.3), load-duration
// class 3 (short), service class 1: k_mod 0.9, f_c,0,d 14.538, f_c,90,d 1.7308, f_v,d 2.7692,
// f_m,d 16.615 N/mm², k_cr 0.5. Beam 14/20, strut 12/14 at 45°.
#include <haskel.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;

class HaskelJointsII : public ::testing::Test
{
protected:
  void TearDown() override
  {
    if (m_s)
      HASKEL_CloseSession(m_s);
  }
  void Timber(int member, double b, double h, double angleDeg)
  {
    HASKEL_SetBeam(m_s, member, b, h, "NH", angleDeg * kPi / 180.0);
    const double v[12] = {24, 14.5, 0.4, 21, 2.5, 4.0, 11000, 350, 4.0, 0, 1.0, 1.3};
    for (int i = 0; i < 12; ++i)
      HASKEL_SetBeamSSD(m_s, member, i, v[i]);
  }
  void Open(int type, int check, double tvv, double tvh, double angle = 45.0, int oneSided = 1)
  {
    m_s = HASKEL_StartSession(6);
    HASKEL_SetCode(m_s, 2, 1);
    HASKEL_SetKCR(m_s, 0);
    HASKEL_SetDampness(m_s, 0);
    Timber(0, 14, 20, 0.0);
    Timber(1, 12, 14, angle);
    Timber(2, 12, 14, angle);
    HASKEL_NOTCH_SetType(m_s, oneSided, type, check);
    HASKEL_NOTCH_SetValues(m_s, tvv, tvh, tvv, tvh, 20.0);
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

// Stirnversatz t_v 3.5, l_v 20, N1 -30 kN: the face bisects the angle, length 3.5/cos 22.5° =
// 3.7884 cm; sigma = 30·cos 22.5°/(12·3.7884)·10 = 30·cos²22.5°/(12·3.5)·10 = 6.097 N/mm²;
// f_c,22.5°,d = 14.538/(8.400·0.14645 + 0.85355) = 6.977 in both members, utilisation 0.874;
// zulN = 0.6977·12·3.7884/cos 22.5° = 34.33 kN. Fore-wood: H = 30·cos 45° = 21.21 kN,
// l_v,ef = min(20, 28) = 20, tau = 21.21/(0.5·12·20)·10 = 1.768 N/mm² (utilisation 0.638), the
// length needed 21.21/(0.5·12·0.27692) = 12.77 cm. Allowed depth 20/4 = 5.0.
// Beam: h_n 16.5, A 231, W 14·16.5²/6 = 635.25, e 1.75; Nb -20, My 1.0, Qz 5:
// sigma_N -0.8658, sigma_M = (100 - 35)/635.25·10 = 1.0232, sigma 1.889,
// rel = (0.8658/14.538)² + 1.0232/16.615 = 0.0651; tau = 1.5·5/(0.5·231)·10 = 0.6494, rel 0.2345.
TEST_F(HaskelJointsII, FrontStepOneStrut)
{
  Open(0, 1, 3.5, 0.0);
  HASKEL_SetLoadcase(m_s, -20, 5, 1.0, -30, 0, 3);
  ASSERT_TRUE(Run());
  double st[6], f[4], g[5];
  const char* msg = nullptr;
  ASSERT_EQ(1, HASKEL_NOTCH_GetResultsBraceStresses(m_s, 1, 1, &st[0], &st[1], &st[2], &st[3], &st[4], &st[5], &msg));
  EXPECT_NEAR(st[0], 6.097, 0.002);
  EXPECT_EQ(st[1], 0.0);
  EXPECT_NEAR(st[2], 1.768, 0.001);
  EXPECT_NEAR(st[4], 6.977, 0.002);
  ASSERT_EQ(1, HASKEL_NOTCH_GetResultsBraceForces(m_s, 1, 1, &f[0], &f[1], &f[2], &f[3], &msg));
  EXPECT_NEAR(f[0], 0.874, 0.001);
  EXPECT_NEAR(f[1], 34.33, 0.01);
  EXPECT_EQ(f[3], 0.0);
  ASSERT_EQ(1, HASKEL_NOTCH_GetResultsBraceGeometry(m_s, 1, 1, &g[0], &g[1], &g[2], &g[3], &g[4], &msg));
  // Checking t_v 3.5: the face needs 3.5·30/34.33 = 3.059 cm; the fore-wood needs the length of
  // its share (the one face: all of H) 12.77 cm, as the whole H does.
  EXPECT_NEAR(g[0], 3.059, 0.001);
  EXPECT_NEAR(g[2], 12.77, 0.01);
  EXPECT_NEAR(g[4], 12.77, 0.01);
  double depth = 0;
  ASSERT_EQ(1, HASKEL_NOTCH_GetResultsAllowedDepth(m_s, &depth, &msg));
  EXPECT_NEAR(depth, 5.0, 1e-12);
  double sec[6], bs[8];
  ASSERT_EQ(1, HASKEL_NOTCH_GetResultsMBSection(m_s, 1, &sec[0], &sec[1], &sec[2], &sec[3], &sec[4], &sec[5], &msg));
  EXPECT_NEAR(sec[0], 231.0, 1e-9);
  EXPECT_NEAR(sec[2], 635.25, 1e-9);
  EXPECT_NEAR(sec[3], 16.5, 1e-12);
  EXPECT_NEAR(sec[4], 1.75, 1e-12);
  EXPECT_EQ(sec[5], 1.0);
  ASSERT_EQ(1, HASKEL_GetResultsMainBeamStresses(m_s, 1, &bs[0], &bs[1], &bs[2], &bs[3], &bs[4], &bs[5], &bs[6], &bs[7],
                                                 &msg));
  EXPECT_NEAR(bs[0], 1.889, 0.001);
  EXPECT_NEAR(bs[1], 0.6494, 0.0005);
  EXPECT_NEAR(bs[2], 0.0651, 0.0005);
  EXPECT_NEAR(bs[3], 0.2345, 0.0005);
  EXPECT_NEAR(bs[4], -0.8658 - 1.0232, 0.001);
  EXPECT_NEAR(bs[6], -0.8658 + 1.0232, 0.001);
}

// Doppelter Stirnversatz t_v 2.0 / 3.0: capacities in proportion to the face lengths, 9.809 kN
// per cm of depth (34.33/3.5), 49.04 kN; the front takes 2/5. Front fore-wood l_v,ef = min(20, 16)
// = 16: tau = 21.21·0.4/(6·16)·10 = 0.884; the rear plane takes H whole over min(20, 24) = 20:
// 1.768, its capacity 0.27692·6·20/cos 45° = 46.99 kN < 49.04 governs: relN 30/46.99 = 0.638;
// sigma front 30·0.4·cos 22.5°/(12·2/cos 22.5°)·10 = 4.268.
TEST_F(HaskelJointsII, DoubleStepSharesByResistance)
{
  Open(4, 1, 2.0, 3.0);
  HASKEL_SetLoadcase(m_s, 0, 0, 0, -30, 0, 3);
  ASSERT_TRUE(Run());
  double st[6], f[4];
  ASSERT_EQ(1, HASKEL_NOTCH_GetResultsBraceStresses(m_s, 1, 1, &st[0], &st[1], &st[2], &st[3], &st[4], &st[5], nullptr));
  EXPECT_NEAR(st[0], 4.268, 0.002);
  EXPECT_NEAR(st[1], 4.268, 0.002);
  EXPECT_NEAR(st[2], 0.884, 0.001);
  EXPECT_NEAR(st[3], 1.768, 0.001);
  ASSERT_EQ(1, HASKEL_NOTCH_GetResultsBraceForces(m_s, 1, 1, &f[0], &f[1], &f[2], &f[3], nullptr));
  EXPECT_NEAR(f[1], 46.99, 0.01);
  EXPECT_NEAR(f[2] + f[3], 49.04, 0.01);
  EXPECT_NEAR(f[0], 0.638, 0.001);
  // Required: the faces 30/49.04 of their depths, 1.2235 and 1.8352 cm; the front fore-wood
  // 21.21·0.4/(6·0.27692) = 5.107 cm, the rear plane the whole H, 12.77 cm.
  double g[5];
  ASSERT_EQ(1, HASKEL_NOTCH_GetResultsBraceGeometry(m_s, 1, 1, &g[0], &g[1], &g[2], &g[3], &g[4], nullptr));
  EXPECT_NEAR(g[0], 2.0 * 30.0 / 49.04, 0.001);
  EXPECT_NEAR(g[1], 3.0 * 30.0 / 49.04, 0.001);
  EXPECT_NEAR(g[2], 5.107, 0.002);
  EXPECT_NEAR(g[3], 12.77, 0.01);
}

// Designed depth: capacity 9.809 kN per cm, 30 kN needs 3.059 cm: the first mm step is 3.1.
// A force beyond the allowed depth ends at 5.0 with relN above 1: the faces bear 49.04 kN, the
// fore-wood 0.27692·6·20/cos 45° = 46.99 kN governs, relN 60/46.99 = 1.2768.
TEST_F(HaskelJointsII, DesignedDepth)
{
  Open(0, 0, 0.0, 0.0);
  HASKEL_SetLoadcase(m_s, 0, 0, 0, -30, 0, 3);
  HASKEL_SetLoadcase(m_s, 0, 0, 0, -60, 0, 3);
  ASSERT_TRUE(Run());
  double g[5], f[4];
  ASSERT_EQ(1, HASKEL_NOTCH_GetResultsBraceGeometry(m_s, 1, 1, &g[0], &g[1], &g[2], &g[3], &g[4], nullptr));
  EXPECT_NEAR(g[0], 3.1, 1e-9);
  ASSERT_EQ(1, HASKEL_NOTCH_GetResultsBraceGeometry(m_s, 1, 2, &g[0], &g[1], &g[2], &g[3], &g[4], nullptr));
  EXPECT_NEAR(g[0], 5.0, 1e-9);
  ASSERT_EQ(1, HASKEL_NOTCH_GetResultsBraceForces(m_s, 1, 2, &f[0], &f[1], &f[2], &f[3], nullptr));
  EXPECT_NEAR(f[0], 1.2768, 0.0005);
  int lc[4] = {};
  ASSERT_EQ(1, HASKEL_GetDecisiveLC(m_s, &lc[0], &lc[1], &lc[2], &lc[3], nullptr));
  EXPECT_EQ(lc[2], 2);
}

// Allowed depth h / divisor: 55° one strut → h/5 = 4.0; two struts → h/6.
TEST_F(HaskelJointsII, AllowedDepthDivisor)
{
  struct Case { double angle; int oneSided; double depth; };
  for (const Case c : {Case{55.0, 1, 4.0}, Case{45.0, 0, 20.0 / 6.0}, Case{65.0, 1, 20.0 / 6.0}})
  {
    Open(0, 1, 2.0, 0.0, c.angle, c.oneSided);
    HASKEL_SetLoadcase(m_s, 0, 0, 0, -10, -10, 3);
    ASSERT_TRUE(Run());
    double depth = 0;
    ASSERT_EQ(1, HASKEL_NOTCH_GetResultsAllowedDepth(m_s, &depth, nullptr));
    EXPECT_NEAR(depth, c.depth, 1e-9) << c.angle;
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

TEST_F(HaskelJointsII, StepJointRefusesWhatItCannotDesign)
{
  std::string text;
  Open(0, 1, 2.0, 0.0, 90.0);
  HASKEL_SetLoadcase(m_s, 0, 0, 0, -10, 0, 3);
  EXPECT_FALSE(Run(&text));
  EXPECT_NE(text.find("Neigung"), std::string::npos);
  const char* msg = nullptr;
  double v = 1;
  EXPECT_EQ(0, HASKEL_NOTCH_GetResultsAllowedDepth(m_s, &v, &msg));
  EXPECT_EQ(v, 0.0);
  EXPECT_EQ(0, HASKEL_NOTCH_GetResultsBraceForces(m_s, 3, 0, &v, nullptr, nullptr, nullptr, &msg));
  HASKEL_CloseSession(m_s);
  Open(9, 1, 2.0, 0.0);
  EXPECT_FALSE(Run(&text));
}

}  // namespace
