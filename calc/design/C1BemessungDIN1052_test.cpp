// Timber design after DIN 1052:1988: admissible stresses, the stress, shear and stability
// checks, omega of veneer lumber, kB and the support pressure.
#include "C1BemessungDIN1052.h"

#include "C1Exception.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
C1Quer Rechteck(double b, double h)
{
  C1Quer q;
  q.Bemetyp = 6;
  q.SetW(1, b);
  q.SetW(2, h);
  return q;
}

// the default grade "NH II" with a 10/20 section: A = 200 cm², Wy = 666.67 cm³,
// Wz = 333.33 cm³, Iy = 6666.7 cm⁴, Iz = 1666.7 cm⁴
struct Din1052Fixture : ::testing::Test
{
  C1BemessungDIN1052 bem;
  void SetUp() override
  {
    C1Quer q = Rechteck(10, 20);
    bem.SetQuer(q);
  }
  NachweisErgebnis Check(SNachweisInput in)
  {
    NachweisErgebnis r;
    bem.CalcSpannungen(in, r, false);
    return r;
  }
};

SNachweisInput DruckBiegung()
{
  SNachweisInput in;
  in.N = -20.0;  // sigma_N = 20 / 200 = 0.1 kN/cm²
  in.My = 5.0;   // sigma_m = 500 / 666.67 = 0.75 kN/cm²
  in.Qz = 10.0;  // tau = 10 / (200 / 1.5) = 0.075 kN/cm²
  in.wzZul = in.wyZul = 99999.0;
  return in;
}
}  // namespace

TEST_F(Din1052Fixture, AdmissibleStressesByServiceClassCheckKindAndLoadCase)
{
  // NH II: sigma_B 10 / 12.5, sigma_D 8.5 / 10.6, tau 0.9 / 1.1 N/mm² (H / HZ), times 0.1,
  // times 0.8333 (class 2) or 0.75 (class 3), times 2 for the accidental check
  struct Case
  {
    int nkl, art, hz;
    double sB, sD, tau;
  } cases[] = {
      {1, 1, 0, 1.0, 0.85, 0.09},
      {2, 1, 0, 0.8333, 0.85 * 0.8333, 0.09 * 0.8333},
      {3, 1, 0, 0.75, 0.6375, 0.0675},
      {1, 2, 0, 2.0, 1.7, 0.18},
      {1, 1, 1, 1.25, 1.06, 0.11},
      {3, 2, 1, 1.875, 1.59, 0.165},
  };
  for (const Case& c : cases) {
    SNachweisInput in = DruckBiegung();
    in.Nutzungsklasse = c.nkl;
    in.iNachweisArt = c.art;
    in.iLastfallHZ = c.hz;
    const NachweisErgebnis r = Check(in);
    EXPECT_NEAR(r.fmd, c.sB, 1e-9) << c.nkl << c.art << c.hz;
    EXPECT_NEAR(r.fvd, c.tau, 1e-9) << c.nkl << c.art << c.hz;
    // stress: sigma_m / sigma_B + sigma_N / sigma_D; shear 0.075 / tau
    EXPECT_NEAR(r.AusnSpann, 0.75 / c.sB + 0.1 / c.sD, 1e-9);
    EXPECT_NEAR(r.AusnSchub, 0.075 / c.tau, 1e-9);
  }
}

TEST_F(Din1052Fixture, CompressionAndBendingInServiceClassOne)
{
  const NachweisErgebnis r = Check(DruckBiegung());
  // stress 0.75 / 1.0 + 0.1 / 0.85 = 0.867647; shear 0.075 / 0.09 = 0.833333
  EXPECT_NEAR(r.AusnSpann, 0.867647, 1e-6);
  EXPECT_NEAR(r.AusnSchub, 0.833333, 1e-6);
  // stability without buckling switches: 0.75 / 1.1 + 0.1 / 0.85 = 0.799465
  EXPECT_NEAR(r.AusnStabi, 0.799465, 1e-6);
  EXPECT_NEAR(r.Ausn, 0.867647, 1e-6);
  EXPECT_NEAR(r.Spannung, 0.85, 1e-9);
  EXPECT_NEAR(r.TauD, 0.075, 1e-9);
  EXPECT_DOUBLE_EQ(r.kcy, 1.0);
  EXPECT_DOUBLE_EQ(r.kcrity, 1.0);
  EXPECT_EQ(r.iArt, 0);
  EXPECT_DOUBLE_EQ(r.AusnDubi, 0.0);  // limits of 99999: no deflection check
  // the governing-value records follow the check
  EXPECT_NEAR(bem.m_ExtremSpann.AusnSpann, 0.867647, 1e-6);
  EXPECT_NEAR(bem.m_ExtremSpann.h, 20.0, 1e-12);
  EXPECT_NEAR(bem.m_ExtremSchub.Qz, 10.0, 1e-12);
}

TEST_F(Din1052Fixture, TensionUsesAdmissibleTension)
{
  SNachweisInput in = DruckBiegung();
  in.N = 20.0;
  const NachweisErgebnis r = Check(in);
  // 0.75 / 1.0 + 0.1 / 0.85 (sigma_Z = 8.5 N/mm² as sigma_D); stability without compression
  EXPECT_NEAR(r.AusnSpann, 0.75 + 0.1 / 0.85, 1e-9);
  EXPECT_NEAR(r.AusnStabi, 0.75 / 1.1, 1e-9);
}

TEST_F(Din1052Fixture, AngleToGrainReducesCompression)
{
  SNachweisInput in = DruckBiegung();
  in.dWinkel = 90.0;  // sigma_D perpendicular 0.2: 0.75 + 0.1 / 0.2 = 1.25
  NachweisErgebnis r = Check(in);
  EXPECT_NEAR(r.AusnSpann, 1.25, 1e-9);
  EXPECT_EQ(r.iArt, 1);
  in.dWinkel = 30.0;  // 0.85 - (0.85 - 0.2) sin 30 = 0.525: 0.75 + 0.1 / 0.525 = 0.940476
  r = Check(in);
  EXPECT_NEAR(r.AusnSpann, 0.940476, 1e-5);
  in.dWinkel = 0.4;  // below half a degree: no reduction
  r = Check(in);
  EXPECT_NEAR(r.AusnSpann, 0.867647, 1e-6);
}

TEST_F(Din1052Fixture, SupportIncreaseOfBendingStress)
{
  bem.m_iAuflagerErhoehung = 1;
  SNachweisInput in = DruckBiegung();
  in.iAuflager = 2;
  const NachweisErgebnis r = Check(in);
  // sigma_B = 1.1: 0.75 / 1.1 + 0.1 / 0.85 = 0.799465; stability 0.75 / 1.21 + 0.117647
  EXPECT_NEAR(r.fmd, 1.1, 1e-12);
  EXPECT_NEAR(r.AusnSpann, 0.799465, 1e-6);
  EXPECT_NEAR(r.AusnStabi, 0.75 / 1.21 + 0.1 / 0.85, 1e-9);
  in.iAuflager = 1;  // an ordinary support gets no increase
  EXPECT_NEAR(Check(in).fmd, 1.0, 1e-12);
}

TEST_F(Din1052Fixture, SlenderCompressionMemberGovernsByKindFour)
{
  bem.SetMitKnicken(1);
  SNachweisInput in;
  in.N = -10.0;
  in.sky = 3.0;
  in.skz = 5.0;  // lambda_z = 500 / sqrt(1666.67 / 200) = 173.2
  NachweisErgebnis r = Check(in);
  EXPECT_NEAR(r.lambdaz, 173.205, 1e-3);
  EXPECT_NEAR(r.AusnSpann, 0.05 / 0.85, 1e-9);
  EXPECT_NEAR(r.AusnStabi, 1.01, 1e-12);
  EXPECT_NEAR(r.Ausn, 1.01, 1e-12);
  EXPECT_EQ(r.iArt, 4);
  EXPECT_DOUBLE_EQ(r.kcy, 1.0);  // solid timber: omega 1
  in.iAuflager = 1;  // at a support no buckling
  r = Check(in);
  EXPECT_NEAR(r.AusnStabi, 0.05 / 0.85, 1e-9);
  EXPECT_EQ(r.iArt, 0);
  bem.SetMitKnicken(0);
  in.iAuflager = 0;
  EXPECT_EQ(Check(in).iArt, 0);
}

TEST_F(Din1052Fixture, LateralTorsionalBucklingFactor)
{
  EXPECT_DOUBLE_EQ(C1BemessungDIN1052::GetKippbeiwert(0.5), 1.0);
  EXPECT_NEAR(C1BemessungDIN1052::GetKippbeiwert(1.0), 0.81, 1e-12);
  EXPECT_NEAR(C1BemessungDIN1052::GetKippbeiwert(2.0), 0.25, 1e-12);

  C1Quer q = Rechteck(10, 24);
  bem.SetQuer(q);
  // k = sqrt(1000 * 50) = 223.607 kN/cm², sigma = 1.0: lambda_B = sqrt(2 * 400 * 24 / (3.14 *
  // 10² * 223.607)) = 0.522930; direction 2: sqrt(2 * 400 * 10 / (3.14 * 24² * 223.607)) = 0.140646
  EXPECT_NEAR(bem.GetLambdaB(1, 4.0, 1, 0.0), 0.522930, 1e-6);
  EXPECT_NEAR(bem.GetLambdaB(2, 4.0, 1, 0.0), 0.140646, 1e-6);
  // no length: Euler case 2 doubles the span, 0.522930 * sqrt 2
  EXPECT_NEAR(bem.GetLambdaB(1, 0.0, 2, 4.0), 0.739534, 1e-6);
  EXPECT_DOUBLE_EQ(bem.GetLambdaB(3, 4.0, 1, 0.0), 0.0);

  // a long lateral length in the check: lambda_B = sqrt(2 * 1600 * 24 / 70212.6) = 1.045859,
  // kB = 1.56 - 0.75 * 1.045859 = 0.775605; with My = 5: sigma_m = 500 / 960
  bem.SetMitKippen(1);
  SNachweisInput in;
  in.My = 5.0;
  in.lKipp = 16.0;
  const NachweisErgebnis r = Check(in);
  const double sm = 500.0 / (10.0 * 24 * 24 / 6.0);
  EXPECT_NEAR(r.lambdaRelMy, 1.045859, 1e-6);
  EXPECT_NEAR(r.kcrity, 0.775605, 1e-6);
  EXPECT_DOUBLE_EQ(r.kcritz, 1.0);  // no moment about z
  EXPECT_NEAR(r.AusnStabi, sm / (1.1 * 0.775605), 1e-6);
}

TEST(C1BemessungDIN1052, OmegaOfVeneerLumber)
{
  C1BemessungDIN1052 bem;
  bem.SetMitKnicken(1);
  // a round section with I = A gives a radius of gyration of 1 cm: lambda = 100 * l
  bem.m_Quer.Bemetyp = 6;
  bem.m_Quer.iQuer = 2;
  bem.m_Quer.SetW(1, 40.0);
  bem.m_Quer.A = bem.m_Quer.Iy = bem.m_Quer.Iz = 100.0;
  EXPECT_DOUBLE_EQ(bem.Omega(3.0, 0.0), 1.0);  // solid timber: 1 whatever the slenderness

  MateHolz1052 m;
  m.Art = "FSH";
  m.Name = "KERTO-S";
  bem.SetMate(m);
  EXPECT_NEAR(bem.Omega(0.85, 0.0), 2.39 + (3.03 - 2.39) * 0.5, 1e-6);  // 2.71
  EXPECT_NEAR(bem.Omega(0.0, 0.25), 1.0, 1e-6);
  EXPECT_NEAR(bem.Omega(2.0, 0.0), 14.96, 1e-9);  // lambda 200 lies in the table
  EXPECT_NEAR(bem.Omega(1.5, 0.0), 7.33 + (9.58 - 7.33) * 0.5, 1e-6);  // step of 20
  EXPECT_THROW(bem.Omega(2.005, 0.0), C1Exception);
  try {
    bem.Omega(2.005, 0.0);
  } catch (const C1Exception& e) {
    EXPECT_STREQ(e.m_sText, "C1BemessungDIN1052::Omega; lamda>200 bei Kerto");
  }
  bem.m_Quer.SetW(1, 100.0);  // deeper than 90: table S2
  EXPECT_NEAR(bem.Omega(0.85, 0.0), 1.70 + (2.08 - 1.70) * 0.5, 1e-6);

  m.Name = "KERTO-Q KERTO-S";  // Q wins
  bem.SetMate(m);
  EXPECT_NEAR(bem.Omega(0.45, 0.0), 1.05 + (1.12 - 1.05) * 0.5, 1e-6);
  m.Name = "Furnierschichtholz";
  bem.SetMate(m);
  try {
    bem.Omega(0.45, 0.0);
    ADD_FAILURE() << "no table for the name";
  } catch (const C1Exception& e) {
    EXPECT_STREQ(e.m_sText, "C1BemessungDIN1052::Omega; ungültiger Materialname");
  }
}

TEST(C1BemessungDIN1052, MaterialSupportPressureAndRefusedDeflectionCheck)
{
  C1BemessungDIN1052 bem;
  MateHolz1052 m;
  EXPECT_EQ(bem.SetMate(m), 1);
  EXPECT_DOUBLE_EQ(bem.m_dWichte, 1.3);
  EXPECT_EQ(bem.Bemetyp, 6);
  EXPECT_EQ(bem.m_iBemessungsart, 6);

  C1Quer q = Rechteck(10, 12);
  bem.SetQuer(q);
  double u = 0.0;
  // 10 * 20 / 120 = 1.6667 N/mm²; kD = (15 / 12)^0.25 = 1.057371; sigma_D perp 2.0
  bem.CalcAuflagerpressung(20.0, 10.0, 0, u);
  EXPECT_NEAR(u, 1.666667 / (2.0 * 1.057371), 1e-6);
  bem.CalcAuflagerpressung(-20.0, 5.0, 0, u);  // short overhang: kD 0.8
  EXPECT_NEAR(u, 1.666667 / 1.6, 1e-6);
  C1Quer d = Rechteck(10, 16);
  bem.SetQuer(d);
  bem.CalcAuflagerpressung(20.0, 12.0, 1, u);  // HZ 2.5, kD 1: 1.25 / 2.5
  EXPECT_NEAR(u, 0.5, 1e-12);

  SNachweisInput in;
  EXPECT_THROW(bem.SpannEDubi(in), C1Exception);
}

TEST(C1BemessungDIN1052, DeflectionAndMissingSection)
{
  C1BemessungDIN1052 bem;
  C1Quer q = Rechteck(10, 20);
  bem.SetQuer(q);
  SNachweisInput in;
  in.wz = -0.012;
  in.wzZul = 0.02;
  in.wy = 0.001;
  in.wyZul = 0.0;  // no limit: no check
  NachweisErgebnis r;
  bem.CalcSpannungen(in, r, false);
  EXPECT_NEAR(r.AusnDubi, 0.6, 1e-12);
  EXPECT_NEAR(r.Ausn, 0.6, 1e-12);
  bem.SetMitZusatznachweis(0);
  bem.CalcSpannungen(in, r, false);
  EXPECT_DOUBLE_EQ(r.AusnDubi, 0.0);

  C1BemessungDIN1052 leer;  // no section constants: no result instead of a division by zero
  EXPECT_EQ(leer.CalcSpannungen(in, r, false), 99);
  EXPECT_EQ(r.iArt, 99);
  EXPECT_TRUE(std::isfinite(r.Ausn));
}
