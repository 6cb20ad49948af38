// The reinforced-concrete worker of the design run: the reinforcement block of a location for
// a C30/37 rectangle 30/60 with B500 under EN 1992-1-1 (hand values in the comments).
#include "C1DrovikX.h"

#include "C1BemessungBeton.h"
#include "drovik.h"
#include "drovik_analysis.h"

#include <gtest/gtest.h>

namespace
{
// chain 0 of 8 m with one concrete section 30/60 (d1 = d2 = 5 cm), design code 1, and two
// combinations: 1 fundamental, 2 accidental
struct BetonRun : ::testing::Test
{
  C1DrovikX d;
  C1BemessungBeton bem{6};
  SOrtErgebnis ort;
  const double eins[3] = {1.0, 0.0, 0.0};
  int flag = -1;

  void SetUp() override
  {
    MateBeton c;
    c.Name = "C30/37";
    c.fck = 30.0;
    c.fctm = 2.9;
    bem.SetMate(c, MateBetonstahl(), MateBetonstahl());
    d.Stabzug[0].use = 1;
    d.Stabzug[0].TL = 8.0;
    d.m_pBemessung[1] = &bem;
    d.m_iBemetyp[1] = bem.Bemetyp;
    C1Quer q;
    q.Bemetyp = 1;
    q.iQuer = 1;
    q.SetW(1, 30.0);
    q.SetW(2, 60.0);
    q.d1 = q.d2 = q.d1T = q.d2T = 5.0;
    q.xa = 0.0;
    q.xe = 8.0;
    q.Name = "Unterzug";
    d.SetQuerStabzug(0, 1, &q);
    d.m_Komb.mKombAnz = 2;
    d.m_Komb.m_Komb[1].Art = 1;
    d.m_Komb.m_Komb[2].Art = 2;
    ort.xgl = 2.0;
  }

  int Run(int komb = 1)
  {
    return d.BemessNachweisX(0, ort, 0, 0, komb, "", eins, eins, eins, eins, eins, eins, 0.0,
                             0.0, 0.0, 0.0, 0.0, &flag);
  }

  void State(double My, double Qz, double N = 0.0)
  {
    ort.ZustandT = SZustand();
    ort.ZustandT.My = My;
    ort.ZustandT.Qz = Qz;
    ort.ZustandT.N = N;
    ort.ZustandT.KombNr = 1;
    ort.ZustandA = SZustand();
  }
};
}  // namespace

// My = 200 kNm: As = 9.01 cm² at the bottom (xi = 0.1725, z = 51.053 cm). Qz = 300 kN with
// that lever arm and cot theta = 2.5: asw = 300 / (51.053 x 43.478 x 2.5) x 100 = 5.406 cm²/m.
TEST_F(BetonRun, BendingAndShearOfTheFundamentalState)
{
  State(200.0, 300.0);
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(flag, 1);
  const SBewehrung& B = ort.Bewe;
  EXPECT_NEAR(B.Asu, 9.010, 0.01);
  EXPECT_NEAR(B.Aso, 0.0, 1e-6);
  EXPECT_NEAR(B.Asy, 9.010, 0.01);
  EXPECT_NEAR(B.AsGes, 9.010, 0.01);  // Mz = 0 adds nothing about z
  EXPECT_NEAR(B.aswz, 5.406, 0.005);
  EXPECT_NEAR(B.d[6], 300.0, 1e-3);  // VEd in z
  EXPECT_NEAR(B.d[5], 2.5, 1e-6);    // cot theta
  EXPECT_EQ(B.iZustand, 0);
  EXPECT_DOUBLE_EQ(B.ZustandB.My, 200.0);
  EXPECT_DOUBLE_EQ(B.ZustandQz.Qz, 300.0);
  EXPECT_EQ(B.iStatusB, 0);
  EXPECT_EQ(B.iStatusS, 0);
  EXPECT_EQ(ort.Span1.Name, "Rechteck 30/60,  d1/d2 =5.0/5.0");  // named by its set-up
  EXPECT_EQ(ort.Span1.QuerNr, 1);
}

// A smaller combination does not govern, but the block holds its values; the accidental
// state governs when it needs more (governing state 1).
TEST_F(BetonRun, GoverningCombinationAndState)
{
  State(200.0, 300.0);
  Run();
  State(100.0, 50.0);
  Run();
  EXPECT_EQ(flag, 0);
  EXPECT_LT(ort.Bewe.Asu, 9.0);
  // Qz = 50 < VRd,c: only the minimum links 0.08 sqrt(30) / 500 x 30 x 100 = 2.629 cm²/m
  EXPECT_NEAR(ort.Bewe.aswz, 2.629, 0.001);

  ort.Bewe.Reset();
  State(100.0, 50.0);
  ort.ZustandA.My = 200.0;
  ort.ZustandA.Qz = 50.0;
  ort.ZustandA.KombNr = 2;
  Run(2);
  EXPECT_EQ(flag, 1);
  // the accidental bending governs about y: with fcd = 30 / 1.3 = 23.08 a longer lever arm
  // than the 51.05 cm of the fundamental design, so a little less than its 9.01 cm², and far
  // more than the 4.4 cm² of the fundamental 100 kNm
  EXPECT_LT(ort.Bewe.Asu, 9.0);
  EXPECT_GT(ort.Bewe.Asu, 8.5);
  // the last step decides the governing state: shear in y, equal for both states
  EXPECT_EQ(ort.Bewe.iZustand, 0);
}

// Section-check mode puts half of As at each of the four faces.
TEST_F(BetonRun, SectionCheckModeFillsTheFourFaces)
{
  bem.SetBiegeArt(1);
  State(200.0, 100.0);
  Run();
  const SBewehrung& B = ort.Bewe;
  EXPECT_GT(B.AsGes, 17.0);
  EXPECT_DOUBLE_EQ(B.Aso, B.AsGes * 0.5);
  EXPECT_DOUBLE_EQ(B.Asu, B.AsGes * 0.5);
  EXPECT_DOUBLE_EQ(B.Asl, B.AsGes * 0.5);
  EXPECT_DOUBLE_EQ(B.Asr, B.AsGes * 0.5);
  EXPECT_DOUBLE_EQ(B.Asy, B.AsGes);
}

// With the bending switch off the shear takes the stored bottom reinforcement.
TEST_F(BetonRun, BendingSwitchOff)
{
  ort.CalcBetonB = 0;
  ort.Bewe.Asu = 9.0;
  State(200.0, 300.0);
  Run();
  EXPECT_DOUBLE_EQ(ort.Bewe.Asu, 9.0);
  EXPECT_DOUBLE_EQ(ort.Bewe.Asy, 0.0);
  // z = 0.9 d = 49.5 without a bending result: asw = 300 / (49.5 x 43.478 x 2.5) x 100
  EXPECT_NEAR(ort.Bewe.aswz, 5.576, 0.005);
}

// A design object of another concrete code writes nothing; a stored status still governs.
TEST_F(BetonRun, OtherConcreteCodeWritesNothing)
{
  C1BemessungBeton din(3);
  d.m_pBemessung[1] = &din;
  d.m_iBemetyp[1] = din.Bemetyp;
  State(200.0, 300.0);
  Run();
  EXPECT_EQ(flag, 0);
  EXPECT_DOUBLE_EQ(ort.Bewe.Asu, 0.0);
  ort.Bewe.iStatusS = 2;
  Run();
  EXPECT_EQ(flag, 0);  // the worker's flag is raised, but the block has no reinforcement
  EXPECT_DOUBLE_EQ(ort.Bewe.aswz, 0.0);
}

// Inside its member the location designs the state's own shear force. The analysis's member
// bounds hook gives no bounds, which would make every location a member end with the shear
// of the chain start; the chain's member table gives the bounds instead.
TEST_F(BetonRun, InsideAMemberTheStateShearIsDesigned)
{
  d.Stabzug[0].bStab[1] = 1;
  d.Stabzug[0].xa[1] = 0.0;
  d.Stabzug[0].xe[1] = 8.0;
  d.m_nMaxStab = 1;
  State(200.0, 300.0);
  Run();
  EXPECT_NEAR(ort.Bewe.aswz, 5.406, 0.005);  // as above: 300 / (51.053 x 43.478 x 2.5) x 100
  EXPECT_NEAR(ort.Bewe.d[6], 300.0, 1e-3);
}

// A concrete design object enters its concrete into the frame model: the design object's E,
// the concrete's G and thermal expansion, 25 kN/m³ and gamma_c as the divisor.
TEST(BetonMaterial, SetMateWritesTheConcreteRecord)
{
  drovik_messages_off();
  C1DrovikX a;
  a.Init("test", 1);
  C1BemessungBeton bem(6);
  MateBeton c;
  c.Name = "C30/37";
  c.Ecm = 33000.0;
  c.G = 13750.0;
  bem.SetMate(c, MateBetonstahl(), MateBetonstahl());
  EXPECT_EQ(a.SetMate(1, &bem), 1);
  EXPECT_EQ(a.m_iBemetyp[1], 1);
  drovik_mate m{};
  ASSERT_GT(a.RecMate(&m, 1, 2), 0);
  EXPECT_STREQ(m.name, "C30/37");
  EXPECT_EQ(m.kept4, 4);
  EXPECT_DOUBLE_EQ(m.E, 33000.0);
  EXPECT_DOUBLE_EQ(m.G, 13750.0);
  EXPECT_DOUBLE_EQ(m.alpha_t, 1e-05);
  EXPECT_DOUBLE_EQ(m.gamma, 25.0);
  EXPECT_DOUBLE_EQ(m.divisor, 1.5);
}
