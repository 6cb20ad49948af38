/*
 * Google Test cases for what the timber and steel design objects hold straight after construction,
 * how they take over a material, and how InitQuer completes a section. Each case builds its own
 * objects, so no state passes between them. Sections are entered in cm as W(1) and W(2), and the
 * derived constants are compared with hand values.
 */
#include "C1Bemessung.h"

#include "C1BemessungDIN1052.h"
#include "C1BemessungDIN1052_1.h"
#include "C1BemessungEC5.h"
#include "C1BemessungStahl.h"
#include "C1Exception.h"

#include <gtest/gtest.h>

TEST(C1Bemessung, InitQuerCompletesTheCallersSectionOnly)
{
  // The object's own section gets other dimensions than the caller's: working on 12 × 24 would
  // give an area of 288 instead of 160, and the last two checks would notice a write into the
  // member.
  C1BemessungEC5 bem;
  bem.m_Quer.SetW(1, 12);
  bem.m_Quer.SetW(2, 24);
  C1Quer q;
  q.Bemetyp = 3;
  q.SetW(1, 8);
  q.SetW(2, 20);
  EXPECT_EQ(bem.InitQuer(q), 0);
  EXPECT_NEAR(q.A, 160.0, 1e-9);
  EXPECT_NEAR(q.Iy, 8.0 * 20 * 20 * 20 / 12, 1e-9);  // 5333.33
  EXPECT_NEAR(q.Iz, 20.0 * 8 * 8 * 8 / 12, 1e-9);    // 853.33
  EXPECT_NEAR(q.Wy, 533.333333, 1e-5);
  EXPECT_NEAR(q.Wz, 213.333333, 1e-5);
  EXPECT_EQ(bem.m_Quer.W(1), 12.0);
  EXPECT_EQ(bem.m_Quer.A, 0.0);
}

TEST(C1Bemessung, BaseObjectWithoutCodeLeavesTheSection)
{
  C1Bemessung base;
  C1Quer q;
  q.SetW(1, 8);
  q.SetW(2, 20);
  EXPECT_EQ(base.InitQuer(q), 0);
  EXPECT_EQ(q.A, 0.0);
  base.SetText("x");
  EXPECT_TRUE(base.GetNormText("EC5Spann", 0).IsEmpty());
}

TEST(C1Bemessung, DesignObjectsAndTheirMaterials)
{
  C1BemessungEC5 ec5;
  EXPECT_EQ(ec5.Bemetyp, 3);
  EXPECT_EQ(ec5.m_iBemessungsart, 3);
  EXPECT_EQ(ec5.m_Mate.Name, "S 10");
  // The unit weight stays 0 until SetMate takes it from the material's gamma, 4.2 below.
  EXPECT_EQ(ec5.m_dWichte, 0.0);
  MateHolz m;
  m.Name = "C24";
  m.gamma = 4.2;
  m.Art = "NH";
  EXPECT_EQ(ec5.SetMate(m), 1);
  EXPECT_EQ(ec5.m_dWichte, 4.2);
  MateHolz back;
  ec5.GetMate(back);
  EXPECT_EQ(back.Name, "C24");
  EXPECT_EQ(ec5.GetHolzArt(), 1);
  EXPECT_EQ(ec5.GetE(), 11000.0);

  C1BemessungDIN1052_1 din;
  EXPECT_EQ(din.Bemetyp, 9);
  EXPECT_EQ(din.m_Mate.gamma_mg, 1.0);
  EXPECT_EQ(din.m_Mate.gamma_ma, 1.0);

  C1BemessungDIN1052 alt;
  EXPECT_EQ(alt.Bemetyp, 6);
  EXPECT_EQ(alt.GetMitZusatznachweis(), 1);
  EXPECT_EQ(alt.m_Mate.Name, "NH II");
  EXPECT_EQ(alt.m_Mate.sigma_zsHZ, 0.06);  // stored rounded, not 1.25 × 0.05
  MateHolz1052 m88;
  EXPECT_EQ(alt.SetMate(m88), 1);
  EXPECT_EQ(alt.m_dWichte, 1.3);
  SNachweisInput in;
  EXPECT_THROW(alt.SpannEDubi(in), C1Exception);

  C1BemessungEC3 ec3;
  C1BemessungDIN4114 d4114;
  C1BemessungDIN18800 d18800;
  EXPECT_EQ(ec3.Bemetyp, 2);
  EXPECT_EQ(ec3.m_sNorm, "EC");
  EXPECT_EQ(d4114.Bemetyp, 5);
  EXPECT_EQ(d4114.m_Mate.gamma_m, 1.5);
  EXPECT_EQ(d4114.m_Mate.gamma_m3, 1.5);
  EXPECT_EQ(d18800.Bemetyp, 8);
  EXPECT_EQ(d18800.m_sNorm, "DIN");
  EXPECT_EQ(ec3.m_nWerte, 41);
  EXPECT_EQ(ec3.GetE(), 210000.0);
  EXPECT_EQ(ec3.GetWichte(), 78.5);
}
