#include "C1LastTool.h"

#include "C1Exception.h"

#include <gtest/gtest.h>

namespace
{
struct SkCase
{
  int iZone;
  double A;
  int iNormEC, iLand, iRegion;
  double expected;  // kN/m², worked by hand
};

// German zones, DIN EN 1991-1-3/NA: z = (A + 140)/760, s_k = max(formula, minimum).
const SkCase kGerman[] = {
  // zone 1 at 400 m: z² = (540/760)² = 0.504848; 0.19 + 0.91·0.504848 = 0.6494 < 0.65
  {0, 400.0, 0, 0, 0, 0.65},
  // zone 1 at 500 m: z² = (640/760)² = 0.709141; 0.19 + 0.91·0.709141 = 0.835318
  {0, 500.0, 0, 0, 0, 0.835318},
  // zone 1a at 500 m: 1.25·0.835318 = 1.044148
  {1, 500.0, 0, 0, 0, 1.044148},
  // zone 1a at 200 m: 1.25·(0.19 + 0.91·0.200139) = 0.4652 < 0.81
  {1, 200.0, 0, 0, 0, 0.81},
  // zone 2 at 200 m: 0.25 + 1.91·(340/760)² = 0.6323 < 0.85
  {2, 200.0, 0, 0, 0, 0.85},
  // zone 2 at 300 m: 0.25 + 1.91·(440/760)² = 0.25 + 1.91·0.335180 = 0.890194
  {2, 300.0, 0, 0, 0, 0.890194},
  // zone 2 at 620 m: z = 1, 0.25 + 1.91 = 2.16
  {2, 620.0, 0, 0, 0, 2.16},
  // zone 2 at 0.01 m: the minimum 0.85
  {2, 0.01, 0, 0, 0, 0.85},
  // zone 2a at 620 m: 1.25·2.16 = 2.70
  {3, 620.0, 0, 0, 0, 2.70},
  // zone 2a at 100 m: 1.25·(0.25 + 1.91·(240/760)²) = 1.25·0.440471 = 0.5506 < 1.06
  {3, 100.0, 0, 0, 0, 1.06},
  // zone 3 at 100 m: 0.31 + 2.91·0.099723 = 0.6002 < 1.10
  {4, 100.0, 0, 0, 0, 1.10},
  // zone 3 at 800 m: 0.31 + 2.91·(940/760)² = 0.31 + 2.91·1.529778 = 4.761654
  {4, 800.0, 0, 0, 0, 4.761654},
  // Eurocode with the German annex (iLand 1): German values whatever the region
  {2, 300.0, 1, 1, 5, 0.890194},
  {4, 800.0, 1, 1, 11, 4.761654},
};

// European climatic regions, EN 1991-1-3 Annex C, Z = iZone + 1.
const SkCase kEuropean[] = {
  // Alpine, Z = 1 at 0.01 m: (0.642 + 0.009)·(1 + tiny) = 0.651 < 0.7
  {0, 0.01, 1, 0, 0, 0.7},
  // Alpine, Z = 3 at 1000 m: (1.926 + 0.009)·(1 + (1000/728)²) = 1.935·2.886851 = 5.586054
  {2, 1000.0, 1, 0, 0, 5.586054},
  // Central West, Z = 2 at 500 m: 0.328 - 0.082 + 500/966 = 0.763598 (minimum 0.2)
  {1, 500.0, 1, 0, 5, 0.763598},
  // UK, Z = 5 at 100 m: 0.7 - 0.1 + 100/501 = 0.799601 (minimum of iZone 3 or 4: 0.5)
  {4, 100.0, 1, 0, 7, 0.799601},
  // UK, Z = 5 at 0.01 m: 0.7 - 0.1 + 0.01/501 = 0.600020, above the minimum 0.5
  {4, 0.01, 1, 0, 7, 0.600020},
  // Sweden/Finland, Z = 1 at 0.01 m: 0.790 + 0.375 = 1.165 < 1.2
  {0, 0.01, 1, 0, 6, 1.2},
  // region tables
  {3, 500.0, 1, 0, 8, 6.25},
  {4, 500.0, 1, 0, 9, 2.26},
  {0, 500.0, 1, 0, 10, 2.1},
  // region 11, iZone 0 at 400 m: max(0.007·400 - 1.4, 0.7) = 1.4
  {0, 400.0, 1, 0, 11, 1.4},
  // region 11, iZone 2 at 100 m: max(0.006·100 - 0.6, 1.2) = 1.2
  {2, 100.0, 1, 0, 11, 1.2},
  // region 11, iZone 4 at 1000 m: 0.93·e^1.34 = 0.93·3.819044 = 3.551710
  {4, 1000.0, 1, 0, 11, 3.551710},
  {1, 1000.0, 1, 0, 11, 0.9},
  // an unknown region gives 0
  {2, 500.0, 1, 0, 12, 0.0},
};
}  // namespace

TEST(C1LastToolSnow, GroundSnowLoadGermanZones)
{
  for (const SkCase& c : kGerman)
    EXPECT_NEAR(C1LastTool::CalcSchneelastSK(c.iZone, c.A, c.iNormEC, c.iLand, c.iRegion),
                c.expected, 5e-6)
        << "zone " << c.iZone << " A " << c.A;
}

TEST(C1LastToolSnow, GroundSnowLoadEuropeanRegions)
{
  for (const SkCase& c : kEuropean)
    EXPECT_NEAR(C1LastTool::CalcSchneelastSK(c.iZone, c.A, c.iNormEC, c.iLand, c.iRegion),
                c.expected, 5e-6)
        << "region " << c.iRegion << " zone " << c.iZone << " A " << c.A;
}

TEST(C1LastToolSnow, GroundSnowLoadRefusesBadParameters)
{
  struct Bad
  {
    int iZone;
    double A;
    int iNormEC;
    const char* text;
  };
  const Bad bad[] = {
    {5, 300.0, 0, "C1LastTool::CalcSchneelastSK; Parameter iZone"},
    {-1, 300.0, 0, "C1LastTool::CalcSchneelastSK; Parameter iZone"},
    {2, 0.0, 0, "C1LastTool::CalcSchneelastSK; Parameter A"},
    {2, 300.0, 2, "C1LastTool::CalcSchneelastSK; Parameter iNormEC"},
  };
  for (const Bad& b : bad) {
    try {
      C1LastTool::CalcSchneelastSK(b.iZone, b.A, b.iNormEC, 0, 0);
      ADD_FAILURE() << b.text;
    } catch (const C1Exception& e) {
      EXPECT_EQ(e.m_sText, b.text);
      EXPECT_EQ(e.m_iCode, 1);
    }
  }
}

TEST(C1LastToolSnow, ShapeCoefficients)
{
  // EN 1991-1-3 Table 5.2: μ1 = 0.8 up to 30°, 0.8·(60 - α)/30 up to 60°, then 0;
  // μ2 = 0.8 + 0.8·α/30 up to 30°, then 1.6.
  struct Mu
  {
    double alpha;
    double mu1, mu2, mu1Fang;
  };
  const Mu cases[] = {
    {0.0, 0.8, 0.8, 0.8},
    {15.0, 0.8, 1.2, 0.8},
    {30.0, 0.8, 1.6, 0.8},
    {45.0, 0.4, 1.6, 0.8},   // 0.8·15/30
    {50.0, 0.8 / 3.0, 1.6, 0.8},
    {60.0, 0.0, 1.6, 0.8},
    {75.0, 0.0, 1.6, 0.8},
    {-15.0, 0.8, 1.2, 0.8},  // the absolute value counts
    {-45.0, 0.4, 1.6, 0.8},
  };
  for (const Mu& c : cases) {
    EXPECT_NEAR(C1LastTool::CalcSchneeMu1(c.alpha, false), c.mu1, 1e-12) << c.alpha;
    EXPECT_NEAR(C1LastTool::CalcSchneeMu2(c.alpha, false), c.mu2, 1e-12) << c.alpha;
    EXPECT_NEAR(C1LastTool::CalcSchneeMu1(c.alpha, true), c.mu1Fang, 1e-12) << c.alpha;
    EXPECT_NEAR(C1LastTool::CalcSchneeMu2(c.alpha, true), c.mu2, 1e-12) << c.alpha;
  }
}
