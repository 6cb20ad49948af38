// Tests of the fasteners of reinforcements on roofs written by the roof-input builder and
// calculated through the roof model, worked by hand: kmod after EN 1995-1-1 Table 3.1, the
// design resistance R_d = kmod·R/γ and the required spacing e_req = R_d / (q/L · share).
#include "C1Dach.h"

#include "RoofTest.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace
{
class RoofFastenerTest : public RoofTest
{
protected:
  RoofFastenerTest() : RoofTest("roofvm", true) {}

  // a horizontal single rafter of one member, l = 4.0 on supports at 0 and 4.0, 8/20 C24,
  // e = 1.0, "g_l" 1.0 kN/m², permanent load only (service class 1)
  RoofInputBuilder& Rafter(int berart = 1)
  {
    New(0, 32, berart);
    const int r = m_b->Bauteil(1, 4.0, 0.0, 0.0);
    m_b->Lager(r, 1, 0.0, 1, 1, "A");
    m_b->Lager(r, 3, 4.0, 1, 0, "B");
    m_b->Querschnitte(8.0, 20.0, 1.0);
    m_b->SetDouble(m_b->Last(), "g_l", 1.0);
    m_b->SetInt(m_b->Ausg(), "protBrandschutz", 0);
    return *m_b;
  }
  // a timber reinforcement 8/20 C24 side by side with the member over [xa, xa + xl] of
  // component bauteil, fastened with fasteners of resistance R (kN) and factor gamma_m
  int Verstaerkung(int bauteil, double xa, double xl, double R, double gamma_m)
  {
    const int quer = TRELM_FindFirstChild(m_b->Input(), "quer");
    const int z = TRELM_AddChildElement(quer, "querZus");
    TRELM_SetInt(z, "art", 2);
    TRELM_SetInt(z, "bauteil", bauteil);
    TRELM_SetDouble(z, "xa", xa);
    TRELM_SetDouble(z, "xl", xl);
    TRELM_SetDouble(z, "z", 0.0);
    TRELM_SetDouble(z, "b", 8.0);
    TRELM_SetDouble(z, "d", 20.0);
    const int objekt = TRELM_AddChildElement(TRELM_AddChildElement(z, "material"), "objekt");
    TRELM_SetString(objekt, "Name", "C24");
    const std::pair<const char*, double> mate[] = {
        {"E0", 11000},  {"G", 690},    {"gamma", 4.2}, {"fmk", 24},        {"ft0k", 14},
        {"ft90k", 0.4}, {"fc0k", 21},  {"fc90k", 2.5}, {"fvk", 4.0},       {"gamma_mg", 1.3},
        {"gamma_ma", 1.0}};
    for (const auto& [key, value] : mate) {
      const int el = TRELM_AddChildElement(objekt, "Eigenschaft");
      TRELM_SetString(el, "Kurzname", key);
      TRELM_SetDouble(el, "Wert01", value);
    }
    const int art = TRELM_AddChildElement(objekt, "Eigenschaft");
    TRELM_SetString(art, "Kurzname", "Art");
    TRELM_SetString(art, "Wert01", "NH");
    const int vm = TRELM_AddChildElement(z, "verbMittel");
    TRELM_SetDouble(vm, "R", R);
    TRELM_SetDouble(vm, "gamma_m", gamma_m);
    TRELM_SetString(vm, "typ", "Nagel");
    TRELM_SetString(vm, "name", "4,2x120");
    return z;
  }

  // the roof calculated through the roof model, with its fasteners
  Run& Calc()
  {
    Run& r = RoofTest::Calc();
    r.dach.CalcVerbindungsmittel();
    return r;
  }
  const C1Dach::VerbMittelErgebnisDef& Erg(int r = 0) const { return m_run->dach.m_VerbMittel[r]; }
  // the whole run through the entry; the report's text
  std::string Report()
  {
    RunEntry();
    return ReportText();
  }
};
}  // namespace

// Check mode, "R" 1.5 kN, "gamma_m" 0 → 1.3. The ultimate combination 1.35·G governs:
//   q_d = 1.35·1.0·1.0 = 1.35 kN/m; the shear is read 0.001 inside either end:
//   2.7 − 1.35·0.001 = 2.69865 kN, q = 2·2.69865 = 5.3973 kN, q/L = 1.349325 kN/m (the
//   rounded figures 5.4 and 1.35 of the plain end shears);
//   share of the reinforcement 0.5 (equal sections side by side);
//   kmod = 0.6 (permanent, service class 1), R_d = 0.6·1.5/1.3 = 0.692308 kN;
//   e_req = 0.692308/(1.349325·0.5) = 1.026154 m, chosen e = 1.00 m (whole decimetres);
//   force per fastener 1.00·0.692308/1.026154 = 0.674663 kN, utilisation 1/1.026154 = 0.974513.
// The characteristic combinations (G·1.0, kmod 0.6) need 0.692308/(0.999500·0.5) = 1.385 m.
TEST_F(RoofFastenerTest, WorkedSingleRafter)
{
  Rafter();
  Verstaerkung(1, 0.0, 4.0, 1.5, 0.0);
  Run& r = Calc();
  ASSERT_EQ(r.drovik.m_nMaxStab, 1);
  const C1Dach::VerbMittelErgebnisDef& e = Erg();
  EXPECT_NEAR(e.Wert(0, 1), 5.3973, 1e-4);
  EXPECT_NEAR(e.Wert(1, 1), 1.349325, 1e-5);
  EXPECT_NEAR(e.Wert(2, 1), 0.5, 1e-6);
  EXPECT_NEAR(e.Wert(10, 1), 0.692308, 1e-5);
  EXPECT_NEAR(e.Wert(6, 1), 1.026154, 1e-5);
  EXPECT_NEAR(e.Wert(7, 1), 1.00, 1e-12);
  EXPECT_NEAR(e.Wert(8, 1), 0.674663, 1e-5);
  EXPECT_NEAR(e.Wert(9, 1), 0.974513, 1e-5);
  EXPECT_EQ(e.n, 0);
  // nothing on a member the reinforcement does not reach
  EXPECT_EQ(e.Wert(9, 2), 0.0);
}

// The required spacing rounded down to the chosen one.
TEST(RoofFastenerSpacing, RoundedDownToTwoSignificantDigitsInCentimetres)
{
  struct Case
  {
    double eErf, e;
  };
  const Case cases[] = {{0.374, 0.30}, {2.57, 2.50}, {12.3, 12.0}, {0.08, 0.08},
                        {1.02564, 1.00}, {0.1, 0.1}, {2.3, 2.3}, {99.9, 99.0}, {9.99, 9.9}};
  for (const Case& c : cases)
    EXPECT_NEAR(C1Dach::VerbMittelAbstand(c.eErf), c.e, 1e-12) << c.eErf;
}

// Through the roof, with q/L·share = 1.349325·0.5 = 0.6746625 kN/m from above:
//   R = 0.54698: R_d = 0.6·0.54698/1.3 = 0.252452, e_req = 0.374190 → 0.30 m, utilisation
//   0.30/0.374190 = 0.80173, force 0.30·0.252452/0.374190 = 0.202399 kN;
//   "gamma_m" 1.25 stays: R_d = 0.6·1.5/1.25 = 0.72 kN, e_req = 0.72/0.6746625 = 1.067200 →
//   1.00, force 0.674663, utilisation 0.937031;
//   a reinforcement 0.5 m long cuts e_req = 1.026154 to 0.5 before the spacing is chosen:
//   0.50, utilisation 1.0, force 0.5·0.692308/0.5 = 0.692308 kN.
TEST_F(RoofFastenerTest, SpacingsFactorAndStretch)
{
  struct Case
  {
    double xa, xl, R, gamma_m;
    double eErf, e, T, ausn;
  };
  const Case cases[] = {
      {0.0, 4.0, 0.54698, 0.0, 0.374190, 0.30, 0.202399, 0.80173},
      {0.0, 4.0, 1.5, 1.25, 1.067200, 1.00, 0.674663, 0.937031},
      {1.5, 0.5, 1.5, 0.0, 0.5, 0.5, 0.692308, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.R << " " << c.gamma_m << " " << c.xl);
    Rafter();
    Verstaerkung(1, c.xa, c.xl, c.R, c.gamma_m);
    Calc();
    const C1Dach::VerbMittelErgebnisDef& e = Erg();
    EXPECT_NEAR(e.Wert(6, 1), c.eErf, 1e-5);
    EXPECT_NEAR(e.Wert(7, 1), c.e, 1e-9);
    EXPECT_NEAR(e.Wert(8, 1), c.T, 1e-5);
    EXPECT_NEAR(e.Wert(9, 1), c.ausn, 1e-5);
  }
}

// Nothing is stored for "R" below 0.01 or in design mode (no reinforcement reaches the
// analysis there).
TEST_F(RoofFastenerTest, NothingStored)
{
  for (int berart : {1, 0}) {
    Rafter(berart);
    Verstaerkung(1, 0.0, 4.0, berart == 1 ? 0.005 : 1.5, 0.0);
    Calc();
    for (int a = 0; a <= 10; ++a)
      EXPECT_EQ(Erg().Wert(a, 1), 0.0) << berart << " " << a;
  }
}

// A reinforcement on collar beam 1 keeps its results under the collar beam's member numbers
// (21 and up), beyond the rafters' members 0 to 20.
TEST_F(RoofFastenerTest, CollarBeamReinforcementUnderItsMemberNumber)
{
  New(3);
  const int r1 = m_b->Bauteil(1, 4.0, 4.0, 45.0);
  m_b->Lager(r1, 1, 0.0, 1, 1, "A");
  m_b->Lager(r1, 2, 4.0, 0, 0, "");
  const int r2 = m_b->Bauteil(2, 4.0, 4.0, 45.0);
  m_b->Lager(r2, 1, 0.0, 1, 1, "B");
  m_b->Bauteil(3, 3.0, 1.5, 0.0);
  m_b->Querschnitte(8.0, 20.0, 0.8);
  m_b->SetDouble(m_b->Last(), "g_l", 0.5);
  m_b->SetDouble(m_b->Last(), "g_r", 0.5);
  m_b->SetInt(m_b->Ausg(), "protBrandschutz", 0);
  // a load on the collar beam, so that it carries shear
  m_b->SetDouble(m_b->Last(), "q_K1", 2.0);
  m_b->SetDouble(m_b->Last(), "g_K1", 1.0);
  Verstaerkung(3, 0.0, 10.0, 1.5, 0.0);
  Run& r = Calc();
  int stab = 0;
  for (int k = 1; k <= r.drovik.m_nMaxStab && !stab; ++k)
    if (r.drovik.IsFeldInStabzug(3, k))
      stab = k;
  ASSERT_GE(stab, 21);
  const C1Dach::VerbMittelErgebnisDef& e = Erg();
  EXPECT_GT(e.Wert(9, stab), 0.001);
  EXPECT_GT(e.Wert(0, stab), 0.0);
  EXPECT_NEAR(e.Wert(2, stab), 0.5, 1e-6);
  for (int k = 0; k <= 20; ++k)
    EXPECT_EQ(e.Wert(9, k), 0.0) << k;
  // the report lists the collar beam's member
  const std::string rtf = Report();
  EXPECT_NE(rtf.find("Nachweis der Verbindungsmittel"), std::string::npos);
  EXPECT_NE(rtf.find("Feld " + std::to_string(stab)), std::string::npos);
}

// The whole run prints the fastener table of the worked single rafter: length 4.00, q 5.40,
// q/l 1.35, share 0.50, R_d 0.69, erf.e 1.03, gew.e 1.00.
TEST_F(RoofFastenerTest, WholeRunPrintsTheFastenerTable)
{
  Rafter();
  Verstaerkung(1, 0.0, 4.0, 1.5, 0.0);
  const std::string rtf = Report();
  EXPECT_NE(rtf.find("Nachweis der Verbindungsmittel"), std::string::npos);
  EXPECT_NE(rtf.find("Nagel 4,2x120"), std::string::npos);
  const size_t row = rtf.find("Feld 1");
  ASSERT_NE(row, std::string::npos);
  const std::string rest = rtf.substr(row, 2000);
  size_t p = 0;
  for (const char* v : {"4.00", "5.40", "1.35", "0.50", "0.69", "1.03", "1.00"}) {
    p = rest.find(v, p);
    EXPECT_NE(p, std::string::npos) << v;
    if (p == std::string::npos)
      break;
  }
  const fs::path sample = fs::path(OSTREL_BUILD_ROOT) / "tests" / "output" / "roof_vm.rtf";
  fs::create_directories(sample.parent_path());
  fs::copy_file(m_dir / "Dach.rtf", sample, fs::copy_options::overwrite_existing);
}
