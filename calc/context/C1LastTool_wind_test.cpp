#include "C1LastTool.h"

#include "C1Exception.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct QCase
{
  int iZone, iKat;
  double z;
  double expected;  // kN/m²
};

// Gust velocity-pressure profiles of the German annex (DIN EN 1991-1-4/NA, Annex B):
// q_b,0 = 0.32, 0.39, 0.47, 0.56 for wind zones 1 to 4.
const QCase kGust[] = {
  // zone 2, category II, z = 10: 0.39·2.1 = 0.819; z = 3 (≤ 4): 0.39·1.7 = 0.663
  {1, 2, 10.0, 0.819},
  {1, 2, 3.0, 0.663},
  // zone 1, category I, z = 2: 0.32·1.9 = 0.608; z = 20: 0.32·2.6·2^0.19 = 0.949115
  {0, 0, 2.0, 0.608},
  {0, 0, 20.0, 0.949115},
  // zone 3, mixed coast: z = 4: 0.47·1.8 = 0.846; z = 20: 0.47·2.3·2^0.27 = 1.303478;
  // z = 100 (above 50): 0.47·2.6·10^0.19 = 1.892654
  {2, 1, 4.0, 0.846},
  {2, 1, 20.0, 1.303478},
  {2, 1, 100.0, 1.892654},
  // zone 2, mixed inland: z = 7: 0.39·1.5 = 0.585; z = 50: 0.39·1.7·5^0.37 = 1.202631;
  // z = 50.5: 0.39·2.1·5.05^0.24 = 1.208019
  {1, 3, 7.0, 0.585},
  {1, 3, 50.0, 1.202631},
  {1, 3, 50.5, 1.208019},
  // zone 4, category III: z = 8: 0.56·1.5 = 0.84; z = 20: 0.56·1.6·2^0.31 = 1.110778
  {3, 4, 8.0, 0.84},
  {3, 4, 20.0, 1.110778},
  // zone 2, category IV: z = 16: 0.39·1.3 = 0.507; z = 30: 0.39·1.1·3^0.40 = 0.665742
  {1, 5, 16.0, 0.507},
  {1, 5, 30.0, 0.665742},
  // z = 300 is accepted: zone 1, category II: 0.32·2.1·30^0.24 = 1.520122
  {0, 2, 300.0, 1.520122},
};

// Peak velocity pressure, EN 1991-1-4 section 4, c0 = 1: k_r = 0.19·(z0/0.05)^0.07,
// c_r = k_r·ln(max(z, z_min)/z0), v_m = c_r·v_b, I_v = 1/ln(max(z, z_min)/z0),
// q_p = (1 + 7·I_v)·0.5·1.25·v_m².
const QCase kPeak[] = {
  // zone 2 (v_b = 25), category 0 (z0 = 0.003), z = 10: k_r = 0.156036, c_r = 1.265720,
  // v_m = 31.6430, I_v = 0.123278, q_p = 1.165832
  {1, 0, 10.0, 1.165832},
  // category I (z0 = 0.01): k_r = 0.169756, c_r = 1.172634, v_m = 29.3159, I_v = 0.144765,
  // q_p = 1.081447
  {1, 1, 10.0, 1.081447},
  // category II (z0 = 0.05): k_r = 0.19, c_r = 1.006680, v_m = 25.1670, I_v = 0.188739,
  // q_p = 0.918863
  {1, 2, 10.0, 0.918863},
  // category III (z0 = 0.3): k_r = 0.215389, c_r = 0.755275, v_m = 18.8819, I_v = 0.285180,
  // q_p = 0.667652
  {1, 3, 10.0, 0.667652},
  // category IV (z0 = 1.0): k_r = 0.234329, c_r = 0.539562, v_m = 13.4891, I_v = 0.434294,
  // q_p = 0.459442
  {1, 4, 10.0, 0.459442},
  // category II below z_min = 2: z = 1 counts as 2: c_r = 0.19·ln 40 = 0.700887,
  // v_m = 17.5222, I_v = 0.271085, q_p = 0.556024
  {1, 2, 1.0, 0.556024},
  // zone 4 (v_b = 30), category IV, z = 20: c_r = 0.234329·ln 20 = 0.701986, v_m = 21.0596,
  // I_v = 0.333808, q_p = 0.924893
  {3, 4, 20.0, 0.924893},
};
}  // namespace

TEST(C1LastToolWind, GustProfiles)
{
  for (const QCase& c : kGust)
    EXPECT_NEAR(C1LastTool::CalcWindlastQ(c.iZone, c.iKat, c.z), c.expected, 5e-6)
        << "zone " << c.iZone << " category " << c.iKat << " z " << c.z;
}

TEST(C1LastToolWind, PeakVelocityPressure)
{
  for (const QCase& c : kPeak)
    EXPECT_NEAR(C1LastTool::CalcWindlastQ(c.iZone, c.iKat, c.z, 1.0, 0), c.expected, 5e-6)
        << "zone " << c.iZone << " category " << c.iKat << " z " << c.z;
}

TEST(C1LastToolWind, PeakVelocityPressureWithOrographyAndPowerProfile)
{
  // c0 = 1.1, zone 2, category II, z = 10: v_m = 1.1·25.1670 = 27.6837,
  // I_v = 1/(1.1·ln 200) = 0.171581, q_p = 2.201068·0.625·766.38/1000 = 1.054294
  EXPECT_NEAR(C1LastTool::CalcWindlastQ(1, 2, 10.0, 1.1, 0), 1.054294, 5e-6);
  // Power law, category III (z0 = 0.3, α = 0.22), zone 2, z = 20:
  // c_r = 0.215389·ln(10/0.3)·2^0.22 = 0.879694, v_m = 21.9924, I_v = 1/ln(20/0.3) = 0.238112,
  // q_p = 0.806142
  EXPECT_NEAR(C1LastTool::CalcWindlastQ(1, 3, 20.0, 1.0, 1), 0.806142, 5e-6);
  // Power law, index 0 (z0 = 0.01, α = 0.12), zone 1 (v_b = 22.5), z = 20:
  // c_r = 0.169756·ln 1000·2^0.12 = 1.274343, v_m = 28.6727, I_v = 1/ln 2000 = 0.131563,
  // q_p = 0.987034
  EXPECT_NEAR(C1LastTool::CalcWindlastQ(0, 0, 20.0, 1.0, 1), 0.987034, 5e-6);
}

TEST(C1LastToolWind, SimplifiedVelocityPressure)
{
  struct S
  {
    int row;
    double H, q;
  };
  const S cases[] = {
    {0, 10.0, 0.50}, {0, 10.01, 0.65}, {0, 18.0, 0.65}, {0, 18.5, 0.75}, {1, 5.0, 0.65},
    {2, 12.0, 1.00}, {3, 25.0, 1.10}, {4, 0.01, 1.05}, {5, 20.0, 1.30}, {6, 25.0, 1.55},
    {7, 10.0, 1.40},
  };
  for (const S& c : cases)
    EXPECT_DOUBLE_EQ(C1LastTool::CalcWindlastQ(c.row, c.H), c.q) << c.row << " " << c.H;
}

TEST(C1LastToolWind, RefusesParametersOutOfRange)
{
  auto text = [](auto f) -> std::string {
    try {
      f();
    } catch (const C1Exception& e) {
      return std::string(e.m_sText);
    }
    return "no exception";
  };
  EXPECT_EQ(text([] { C1LastTool::CalcWindlastQ(4, 2, 10.0); }),
            "C1LastTool::CalcWindlastQ; Parameter iZone");
  EXPECT_EQ(text([] { C1LastTool::CalcWindlastQ(1, 6, 10.0); }),
            "C1LastTool::CalcWindlastQ; Parameter iGelanedeKategorie");
  EXPECT_EQ(text([] { C1LastTool::CalcWindlastQ(1, 2, 0.0); }),
            "C1LastTool::CalcWindlastQ; Parameter z < 0 ");
  EXPECT_EQ(text([] { C1LastTool::CalcWindlastQ(1, 2, 300.1); }),
            "C1LastTool::CalcWindlastQ; Parameter z > 300");
  EXPECT_EQ(text([] { C1LastTool::CalcWindlastQ(1, 2, 300.1, 1.0, 0); }),
            "C1LastTool::CalcWindlastQ; Parameter z > 300");
  EXPECT_EQ(text([] { C1LastTool::CalcWindlastQ(1, 2, 10.0, 0.0, 0); }),
            "C1LastTool::CalcWindlastQ; Parameter c0");
  EXPECT_EQ(text([] { C1LastTool::CalcWindlastQ(8, 10.0); }),
            "C1LastTool::CalcWindlastQ; Parameter iZone");
  EXPECT_EQ(text([] { C1LastTool::CalcWindlastQ(0, 0.0); }),
            "C1LastTool::CalcWindlastQ; Parameter H < 0 ");
  EXPECT_EQ(text([] { C1LastTool::CalcWindlastQ(0, 25.1); }),
            "C1LastTool::CalcWindlastQ; Parameter H > 25");
  // The North Sea islands have no simplified value above 10 m.
  EXPECT_EQ(text([] { C1LastTool::CalcWindlastQ(7, 12.0); }),
            "C1LastTool::CalcWindlastQ; Parameter H > 10");
}

TEST(C1LastToolWind, Shielding)
{
  // ((n - 2)·η² + η + 1)·A1 with n = 4, η = 0.5, A1 = 10: (2·0.25 + 0.5 + 1)·10 = 20
  EXPECT_DOUBLE_EQ(C1LastTool::CalcWindAbschattungA(4, 10.0, 0.5), 20.0);
  EXPECT_DOUBLE_EQ(C1LastTool::CalcWindAbschattungEta(12.5, 1.0, 1.0), 0.7);
  EXPECT_DOUBLE_EQ(C1LastTool::CalcWindAbschattungEta(31.0, 10.0, 1.0), 0.0);  // x/h = 3.1
  EXPECT_DOUBLE_EQ(C1LastTool::CalcWindAbschattungEta(32.0, 10.0, 1.0), 0.1);  // x/h = 3.2
  EXPECT_DOUBLE_EQ(C1LastTool::CalcWindAbschattungEta(30.0, 1.0, 1.0), 1.0);
  try {
    C1LastTool::CalcWindAbschattungEta(10.0, 1.0, 0.8);
    ADD_FAILURE();
  } catch (const C1Exception& e) {
    EXPECT_EQ(e.m_sText, "parameter phi < 1");
    EXPECT_EQ(e.m_sPlace, "C1LastTool::CalcWindAbschattungEta");
  }
  EXPECT_THROW(C1LastTool::CalcWindAbschattungA(1, 10.0, 0.5), C1Exception);
  EXPECT_THROW(C1LastTool::CalcWindAbschattungA(3, 0.0, 0.5), C1Exception);
}

// The roof's velocity pressure under the German rules: a mixed profile up to 25 m takes the
// simplified value of Table NA.B.3 (DIN EN 1991-1-4/NA NA.B.3.2), inland or coast by the profile;
// above 25 m, for the pure terrain categories and for wind zone 1 at the coast (no such row) the
// gust profile at H; the Eurocode without the annex its peak velocity pressure.
TEST(C1LastToolWind, VelocityPressureOfABuilding)
{
  struct Case
  {
    int iZone, iKat;
    double H;
    int f, iProfil;
    double expected;
  };
  const Case cases[] = {
      // zone 2 inland: up to 10 m 0.65, 10 to 18 m 0.80, 18 to 25 m 0.90
      {1, 3, 8.0, 1, 1, 0.65},
      {1, 3, 12.0, 1, 1, 0.80},
      {1, 3, 25.0, 1, 1, 0.90},
      // above 25 m the profile: 0.39 · 1.7 · 2.501^0.37 = 0.930713 at 25.01 m
      {1, 3, 25.01, 1, 1, 0.930713},
      // zone 4 inland 0.95, North Sea and Baltic coast 1.25; DIN 1055-4 (f 0) the same table
      {3, 3, 8.0, 1, 1, 0.95},
      {3, 1, 8.0, 1, 1, 1.25},
      {3, 3, 8.0, 0, 0, 0.95},
      // zone 1 has no coast row: the coastal mixed profile, 0.32 · 1.8 = 0.576 up to 4 m
      {0, 1, 4.0, 1, 1, 0.576},
      // category II: the profile, 0.39 · 1.7 = 0.663 up to 4 m
      {1, 2, 3.0, 1, 1, 0.663},
      // the Eurocode without the annex: its peak velocity pressure (category II, 10 m)
      {1, 2, 10.0, 1, 0, 0.918863},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(C1LastTool::CalcWindlastQGebaeude(c.iZone, c.iKat, c.H, 1.0, c.f, c.iProfil), c.expected, 5e-6)
        << "zone " << c.iZone + 1 << " terrain " << c.iKat << " H " << c.H << " f " << c.f;
  EXPECT_EQ(C1LastTool::ZeileVereinfacht(0, 3), 0);
  EXPECT_EQ(C1LastTool::ZeileVereinfacht(0, 1), -1);
  EXPECT_EQ(C1LastTool::ZeileVereinfacht(2, 1), 4);
  EXPECT_EQ(C1LastTool::ZeileVereinfacht(1, 2), -1);
  EXPECT_THROW(C1LastTool::CalcWindlastQGebaeude(1, 3, 0.0, 1.0, 1, 1), C1Exception);
}
