// Tests of the cross-pressure session (kind 9) against values worked by hand from EN 1995-1-1
// (A1:2008). C24 (f_c,0,k 21, f_c,90,k 2.5, gamma_M 1.3), load-duration class 3 (short), service
// class 1: k_mod 0.9, f_c,0,d = 0.9 · 21 / 1.3 = 14.538, f_c,90,d = 0.9 · 2.5 / 1.3 = 1.7308 N/mm².
#include <haskel.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class HaskelCrossPressure : public ::testing::Test
{
protected:
  void TearDown() override
  {
    if (m_s)
      HASKEL_CloseSession(m_s);
  }
  void Timber(int member, double b, double h, const char* kind = "NH")
  {
    HASKEL_SetBeam(m_s, member, b, h, kind, 0.0);
    const double v[12] = {24, 14.5, 0.4, 21, 2.5, 4.0, 11000, 350, 1.0, 0, 1.0, 1.3};
    for (int i = 0; i < 12; ++i)
      HASKEL_SetBeamSSD(m_s, member, i, v[i]);
  }
  // Post 14/14 on a sill 14/12.
  void Open(int type, int single, double distance, double mortise = 0.0, const char* sillKind = "NH", int code = 2)
  {
    m_s = HASKEL_StartSession(9);
    HASKEL_SetCode(m_s, code, 1);
    HASKEL_SetKCR(m_s, 0);
    HASKEL_SetDampness(m_s, 0);
    Timber(0, 14, 14);
    Timber(1, 14, 12, sillKind);
    HASKEL_PRESS_SetValues(m_s, type, single, distance, 0.0, mortise, 0.0, 0);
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

struct CrossCase
{
  const char* name;
  int type, single;
  double distance, mortise;
  const char* sillKind;
  double Aef, sigma, kc90, rel;
};

// A = 40 kN, l = 14 cm, b_c = 14 cm:
//  away from the end: l_ef = 14 + 3 + 3 = 20, A_ef 280 cm², sigma = 40 / 280 · 10 = 1.4286 N/mm²,
//    rel = 1.4286 / (1.25 · 1.7308) = 0.6603;
//  at the end: l_ef = 14 + 3 = 17, A_ef 238, sigma 1.6807, rel 0.7768;
//  neighbour at 20 cm (clear 6 < 2 · 12): spreads min(3, 6/2) = 3, A_ef 280, k_c,90 1.0, rel 0.8254;
//  neighbour at 15 cm (clear 1): spreads 0.5, l_ef 15, A_ef 210, sigma 1.9048, rel 1.1005;
//  neighbour at 40 cm (clear 26 >= 24): k_c,90 1.25 as a single post;
//  mortise 4 cm: A_ef = 14 · (20 - 4) = 224, sigma 1.7857, rel 0.8254;
//  glued laminated sill: k_c,90 1.5, rel = 1.4286 / (1.5 · 1.7308) = 0.5503.
const CrossCase kCases[] = {
    {"single away from the end", 3, 1, 0.0, 0.0, "NH", 280, 1.4286, 1.25, 0.6603},
    {"single at the end", 0, 1, 0.0, 0.0, "NH", 238, 1.6807, 1.25, 0.7768},
    {"neighbour at 20", 3, 0, 20.0, 0.0, "NH", 280, 1.4286, 1.0, 0.8254},
    {"neighbour at 15", 3, 0, 15.0, 0.0, "NH", 210, 1.9048, 1.0, 1.1005},
    {"neighbour at 40", 3, 0, 40.0, 0.0, "NH", 280, 1.4286, 1.25, 0.6603},
    {"mortise", 3, 1, 0.0, 4.0, "NH", 224, 1.7857, 1.25, 0.8254},
    {"glued laminated sill", 3, 1, 0.0, 0.0, "BS", 280, 1.4286, 1.5, 0.5503},
};

TEST_F(HaskelCrossPressure, ContactAreaAndUtilisationByLayout)
{
  for (const CrossCase& c : kCases)
  {
    SCOPED_TRACE(c.name);
    Open(c.type, c.single, c.distance, c.mortise, c.sillKind);
    HASKEL_SetLoadcase(m_s, 0.0, 0.0, 0.0, 40.0, 0.0, 3);
    ASSERT_TRUE(Run());
    double sigma = 0, rel = 0, kc90 = 0, A = 0, I = 0, W = 0, Aef = 0;
    EXPECT_EQ(1, HASKEL_PRESS_GetResultsCrossPressure(m_s, 1, &sigma, &rel, &kc90, nullptr));
    HASKEL_PRESS_GetResultsCillSection(m_s, 1, &A, &I, &W, &Aef, nullptr);
    EXPECT_NEAR(c.Aef, Aef, 1e-9);
    EXPECT_NEAR(c.sigma, sigma, 5e-5);
    EXPECT_DOUBLE_EQ(c.kc90, kc90);
    EXPECT_NEAR(c.rel, rel, 5e-5);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

// Post end: sigma_c,0 = 40 / 196 · 10 = 2.0408 N/mm², 2.0408 / 14.538 = 0.1404; sill 14/12:
// A 168 cm², I = 14 · 12³ / 12 = 2016 cm⁴, W = 14 · 12² / 6 = 336 cm³; no bending, no shear.
TEST_F(HaskelCrossPressure, PostEndSillSectionAndNoSillStresses)
{
  Open(3, 1, 0.0);
  HASKEL_SetLoadcase(m_s, 0.0, 0.0, 0.0, 40.0, 0.0, 3);
  ASSERT_TRUE(Run());
  double v[4] = {};
  EXPECT_EQ(1, HASKEL_PRESS_GetResultsBeams(m_s, 0, 1, &v[0], &v[1], &v[2], &v[3], nullptr));
  EXPECT_NEAR(2.0408, v[0], 5e-5);
  EXPECT_NEAR(0.1404, v[1], 5e-5);
  EXPECT_DOUBLE_EQ(196.0, v[2]);
  EXPECT_DOUBLE_EQ(1.0, v[3]);
  HASKEL_PRESS_GetResultsCillSection(m_s, 1, &v[0], &v[1], &v[2], &v[3], nullptr);
  EXPECT_DOUBLE_EQ(168.0, v[0]);
  EXPECT_DOUBLE_EQ(2016.0, v[1]);
  EXPECT_DOUBLE_EQ(336.0, v[2]);
  HASKEL_PRESS_GetResultsCillStresses(m_s, 1, &v[0], &v[1], &v[2], &v[3], nullptr);
  for (double x : v)
    EXPECT_EQ(0.0, x);
}

// Cases A 20 and 40 kN: the larger pressure and post stress in case 2; the sill stresses are all
// 0, so their decisive case is the first. Case 0 holds case 2's values.
TEST_F(HaskelCrossPressure, DecisiveLoadCases)
{
  Open(3, 1, 0.0);
  HASKEL_SetLoadcase(m_s, 0.0, 0.0, 0.0, 20.0, 0.0, 3);
  HASKEL_SetLoadcase(m_s, 0.0, 0.0, 0.0, 40.0, 0.0, 3);
  ASSERT_TRUE(Run());
  int c[4] = {};
  EXPECT_EQ(1, HASKEL_PRESS_GetDecisiveLC(m_s, &c[0], &c[1], &c[2], &c[3], nullptr));
  EXPECT_EQ(2, c[0]);
  EXPECT_EQ(2, c[1]);
  EXPECT_EQ(1, c[2]);
  EXPECT_EQ(1, c[3]);
  double sigma = 0, rel = 0, kc90 = 0;
  HASKEL_PRESS_GetResultsCrossPressure(m_s, 0, &sigma, &rel, &kc90, nullptr);
  EXPECT_NEAR(0.6603, rel, 5e-5);
}

TEST_F(HaskelCrossPressure, RefusesWhatContactCannotDesign)
{
  struct Refusal
  {
    const char* name;
    int type, single, code;
    double distance, A;
  };
  const Refusal kRefusals[] = {
      {"uplift", 3, 1, 2, 0.0, -5.0},
      {"beam support lifting off", 1, 1, 2, 0.0, -5.0},
      {"posts overlapping", 3, 0, 2, 10.0, 40.0},
      {"SIA 265", 3, 1, 3, 0.0, 40.0},
  };
  for (const Refusal& r : kRefusals)
  {
    SCOPED_TRACE(r.name);
    Open(r.type, r.single, r.distance, 0.0, "NH", r.code);
    HASKEL_SetLoadcase(m_s, 0.0, 0.0, 0.0, r.A, 0.0, 3);
    std::string text;
    EXPECT_FALSE(Run(&text));
    EXPECT_FALSE(text.empty());
    double sigma = 1, rel = 1, kc90 = 1;
    EXPECT_EQ(0, HASKEL_PRESS_GetResultsCrossPressure(m_s, 1, &sigma, &rel, &kc90, nullptr));
    EXPECT_EQ(0.0, rel);
    HASKEL_CloseSession(m_s);
    m_s = 0;
  }
}

}  // namespace
