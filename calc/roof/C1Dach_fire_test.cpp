// Tests of the roof's fire checks on roofs written by the roof-input builder and calculated
// through the roof model, worked by hand after EN 1995-1-2 4.2.2 (reduced cross-section):
// d_ef = βn·t + k0·d0 with d0 = 7 mm and k0 = 1 for t >= 20 min; in fire kmod,fi = γM,fi = 1
// and f_d,fi = kfi·f_k with kfi = 1.25 for solid timber (Table 2.1).
#include "C1Dach.h"

#include "KorvelExports.h"

#include "C1BemessungEC5.h"
#include "C1DachInput.h"
#include "C1DrovikXX.h"
#include "C1Exception.h"
#include "C1Ostrel.h"
#include "RoofTest.h"
#include "debug_streams.h"

#include <trelm.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// A design object that records the depth of every fire check and, as a catalogue would, refuses
// sections deeper than a limit.
class RecordingEC5 : public C1BemessungEC5
{
public:
  explicit RecordingEC5(const MateHolz& m) : C1BemessungEC5(m) { Bemetyp = 3; }
  int SetQuerschnitt() override
  {
    if (m_dMaxH > 0.0 && m_Quer.W(2) > m_dMaxH)
      return 1;
    return C1BemessungEC5::SetQuerschnitt();
  }
  int CalcSpannungen(SNachweisInput& in, NachweisErgebnis& res, bool bBrand) override
  {
    m_Tiefen.push_back(m_Quer.W(2));
    return C1BemessungEC5::CalcSpannungen(in, res, bBrand);
  }
  double m_dMaxH = 0.0;  // cm, 0 without a limit
  std::vector<double> m_Tiefen;
};

class RoofFireTest : public RoofTest
{
protected:
  RoofFireTest() : RoofTest("rooffire", true) {}

  // A horizontal single rafter l = 4.0 on supports at 0 and 4.0 (lower overhang lku), e = 1.0,
  // "g_l" 4.0 kN/m², C24, fire for 30 min ("brandKlasse" 0) with βn 0.8 mm/min and the
  // reduced-dimensions method, exposed on both sides and below (case 6: two width faces, one
  // depth face).
  RoofInputBuilder& Rafter(double b, double d, int berart = 1, double lku = 0.0)
  {
    New(0, 32, berart);
    const int r = m_b->Bauteil(1, 4.0, 0.0, 0.0, lku);
    m_b->Lager(r, 1, 0.0, 1, 1, "A");
    m_b->Lager(r, 3, 4.0, 1, 0, "B");
    m_b->Querschnitte(b, d, 1.0);
    m_b->SetDouble(m_b->Last(), "g_l", 4.0);
    m_b->SetInt(m_b->Ausg(), "protBrandschutz", 1);
    m_brand = TRELM_AddChildElement(m_b->Norm(), "brand");
    m_b->SetInt(m_brand, "brandKlasse", 0);
    m_b->SetDouble(m_brand, "beta", 0.8);
    m_b->SetDouble(m_brand, "modus", 0.0);
    m_b->SetInt(m_brand, "brandSeiten", 6);
    TRELM_SetString(m_brand, "brandseitenDesc", "dreiseitig");
    return *m_b;
  }
  int Quer() const { return TRELM_FindFirstChild(m_b->Input(), "quer"); }

  int m_brand = 0;
};
}  // namespace

// No fire check for DIN 1052:1988 (code 6), code 23, or with the output switch off.
TEST_F(RoofFireTest, NoCheckForTheExcludedCodesOrWithoutTheSwitch)
{
  struct Case
  {
    int code, prot;
  };
  for (const Case c : {Case{6, 1}, Case{23, 1}, Case{3, 0}}) {
    Rafter(10.0, 22.0);
    Run& r = Calc();
    r.in.m_iBemetyp = c.code;
    r.in.m_Ausg.protBrandschutz = c.prot;
    EXPECT_EQ(r.dach.CheckBrandschutz(), 0) << c.code;
    EXPECT_EQ(r.in.m_Brand[1].Quer.A, 0.0) << c.code;
    EXPECT_EQ(r.in.m_Brand[1].Ausn, 0.0) << c.code;
  }
}

// 10/22, t = 30 min: d_ef = 0.08·30 + 1·0.7 = 3.1 cm on each charred face, residual width
// 10 − 2·3.1 = 3.8 cm, depth 22 − 3.1 = 18.9 cm. Fire combination G·1.0:
//   My = 4.0·1.0·4.0²/8 = 8.0 kNm at mid-span; W_fi = 3.8·18.9²/6 = 226.233 cm³,
//   σ_m = 800/226.233 = 3.53618 kN/cm²; f_m,d,fi = 1.25·2.4 = 3.0 kN/cm² (kh = 1 for
//   h > 15 cm); utilisation 3.53618/3.0 = 1.17873 (bending and lateral buckling alike,
//   kcrit = 1 without a lateral-buckling length). At the supports Qz = 8.0 kN only:
//   τ-check 8.0/(0.67·71.82/1.5·1.25·0.4) = 0.499, so mid-span governs.
//   E0,05,fi = 1.25·(2/3)·11000 = 9166.7 N/mm², f_mk,fi = 1.25·24 = 30 N/mm².
TEST_F(RoofFireTest, CheckModeFindsTheGoverningLocationAndKeepsTheUtilisation)
{
  Rafter(10.0, 22.0);
  Run& r = Calc();
  ASSERT_EQ(r.dach.CheckBrandschutz(), 1);
  const QuerBrandDef& f = r.in.m_Brand[1];
  EXPECT_EQ(f.t, 30.0);
  EXPECT_EQ(f.beta, 0.8);
  EXPECT_EQ(f.brandSeiten, 6);
  EXPECT_NEAR(f.bRest, 3.8, 1e-9);
  EXPECT_NEAR(f.dRest, 18.9, 1e-9);
  EXPECT_NEAR(f.My, 8.0, 1e-3);
  EXPECT_NEAR(f.N, 0.0, 1e-3);
  EXPECT_NEAR(r.dach.m_BrandOrt[1].x, 2.0, 0.05);
  EXPECT_EQ(r.dach.m_BrandOrt[1].bAufl, 0);
  EXPECT_NEAR(f.Ausn, 1.17873, 1e-4);
  EXPECT_EQ(f.bVersagt, 0);
  EXPECT_NEAR(f.E0_05, 9166.67, 0.1);
  EXPECT_NEAR(f.fmk, 30.0, 1e-9);
  // check mode keeps the section
  EXPECT_NEAR(f.Quer.GetH(), 22.0, 1e-9);
  EXPECT_NEAR(f.Quer.GetB(), 10.0, 1e-9);
  // no notch, no overhang: slots 2 and 5 stay empty
  EXPECT_EQ(r.in.m_Brand[2].Quer.A, 0.0);
  EXPECT_EQ(r.in.m_Brand[5].Ausn, 0.0);
}

TEST_F(RoofFireTest, FireDurationFromTheClass)
{
  struct Case
  {
    int klasse;
    double t;
  };
  for (const Case c : {Case{1, 60.0}, Case{2, 90.0}, Case{4, 180.0}}) {
    Rafter(30.0, 40.0);
    m_b->SetInt(m_brand, "brandKlasse", c.klasse);
    Run& r = Calc();
    r.dach.CheckBrandschutz();
    EXPECT_EQ(r.in.m_Brand[1].t, c.t) << c.klasse;
  }
}

// 60 min on a 10 cm wide section: d_ef = 0.08·60 + 0.7 = 5.5 cm, residual width 10 − 11 < 0:
// the check cannot be made (status 99) and the slot is marked failed.
TEST_F(RoofFireTest, ACheckWithoutResidualSectionMarksTheSlotFailed)
{
  Rafter(10.0, 22.0);
  m_b->SetInt(m_brand, "brandKlasse", 1);
  Run& r = Calc();
  r.dach.CheckBrandschutz();
  EXPECT_EQ(r.in.m_Brand[1].bVersagt, 1);
  EXPECT_GT(r.in.m_Brand[1].Ausn, 1.0);
}

// Slots verified: the notched slot 2 only with a notch depth of at least 0.1 cm, the
// overhang slot 5 only with a lower overhang of at least 0.01 and a section of its own.
TEST_F(RoofFireTest, SlotsThatAreVerified)
{
  struct Case
  {
    double t, lku, ldK;
    bool slot2, slot5;
  };
  const Case cases[] = {
      {0.05, 0.0, 0.0, false, false}, {2.0, 0.0, 0.0, true, false},
      {0.0, 1.0, 0.0, false, false},  // overhang with the span's section
      {0.0, 1.0, 18.0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t << " " << c.lku << " " << c.ldK);
    Rafter(10.0, 22.0, 1, c.lku);
    m_b->SetDouble(Quer(), "t", c.t);
    if (c.ldK > 0.0)
      m_b->SetDouble(Quer(), "ldK", c.ldK);
    Run& r = Calc();
    try {
      r.dach.CheckBrandschutz();
    } catch (const C1Exception& x) {
      FAIL() << x.m_sText;
    }
    EXPECT_GT(r.in.m_Brand[1].Ausn, 0.0);
    EXPECT_EQ(r.in.m_Brand[2].Ausn > 0.0, c.slot2);
    EXPECT_EQ(r.in.m_Brand[5].Ausn > 0.0, c.slot5);
    if (c.slot2) {
      // the notched section is checked where the chain has it, at the supports, 0.001 inside
      // the member: Qz = 8.0 − 4.0·0.001 = 7.996 kN, My = 8.0·0.001 − 4.0·0.001²/2 = 0.008
      EXPECT_EQ(r.dach.m_BrandOrt[2].bAufl, 1);
      EXPECT_NEAR(std::fabs(r.in.m_Brand[2].My), 0.007998, 1e-5);
      EXPECT_NEAR(std::fabs(r.in.m_Brand[2].Qz), 7.996, 1e-5);
    }
    if (c.slot5) {
      // the overhang carries its own section, 10/18
      EXPECT_NEAR(r.in.m_Brand[5].Quer.GetH(), 18.0, 1e-9);
      // an overhang below 0.01 has no slot of its own
      r.in.m_Bauteile[1].lku = 0.005;
      r.dach.CheckBrandschutz();
      EXPECT_EQ(r.in.m_Brand[5].Ausn, 0.0);
    }
  }
}

// A location at a support is checked with both buckling lengths 0: under N = −50 kN alone the
// residual section 3.8/18.9 (A = 71.82 cm²) gives σc = 0.69618 kN/cm² against
// f_c,0,d,fi = 1.25·2.1 = 2.625 kN/cm², utilisation 0.26521 with kc = 1; away from the
// support the buckling length of the rafter reduces kc.
TEST_F(RoofFireTest, AtASupportBothBucklingLengthsAreZero)
{
  Rafter(10.0, 22.0);
  Run& r = Calc();
  r.in.m_Brand[1].Quer = r.in.m_Quer[1];
  QuerBrandDef res;
  const double aufl = r.dach.BrandschutzNachweis(1, 1, 2.0, 1, -50.0, 0.0, 0.0, res);
  EXPECT_NEAR(aufl, 0.26521, 1e-4);
  const double feld = r.dach.BrandschutzNachweis(1, 1, 2.0, 0, -50.0, 0.0, 0.0, res);
  EXPECT_GT(feld, aufl + 0.01);
}

// Design mode on the 10/22 section of the worked example: 22 gives 1.17873; 24 gives
// d = 20.9, W_fi = 3.8·20.9²/6 = 276.647 cm³, σ = 800/276.647 = 2.89177, utilisation 0.96392:
// the depth grows 22 → 24 and stops there.
TEST_F(RoofFireTest, DesignModeGrowsTheDepthUntilTheCheckPasses)
{
  Rafter(10.0, 22.0);
  Run& r = Calc();
  r.in.m_iBerArt = 2;
  RecordingEC5 bem(r.in.m_MateEC5);
  C1Bemessung* eigen = r.dach.m_pBemessung;
  r.dach.m_pBemessung = &bem;
  r.in.m_Brand[1].Quer = r.in.m_Quer[1];
  QuerBrandDef res;
  const double a = r.dach.BrandschutzNachweis(1, 1, 2.0, 0, 0.0, 0.0, 8.0, res);
  EXPECT_EQ(bem.m_Tiefen, (std::vector<double>{22.0, 24.0}));
  EXPECT_NEAR(a, 0.96392, 1e-4);
  EXPECT_NEAR(res.Ausn, a, 1e-12);
  EXPECT_NEAR(res.Quer.GetH(), 24.0, 1e-9);
  EXPECT_NEAR(res.dRest, 20.9, 1e-9);
  EXPECT_EQ(res.bVersagt, 0);

  // My = 12 needs h_res >= sqrt(6·1200/(3.8·3.0)) = 25.13, h = 30: a catalogue ending at 24
  // stops the growth there, with the utilisation of 24: 12/8·0.96392 = 1.44588
  bem.m_Tiefen.clear();
  bem.m_dMaxH = 24.0;
  const double b = r.dach.BrandschutzNachweis(1, 1, 2.0, 0, 0.0, 0.0, 12.0, res);
  EXPECT_EQ(bem.m_Tiefen, (std::vector<double>{22.0, 24.0}));
  EXPECT_NEAR(res.Quer.GetH(), 24.0, 1e-9);
  EXPECT_NEAR(b, 1.44588, 1e-4);
  r.dach.m_pBemessung = eigen;
}

// Design mode through the whole check: an 8 cm wide rafter, 30 min, My = 8.0 kNm in fire:
// residual width 8 − 6.2 = 1.8 cm, W_fi = 1.8·(h − 3.1)²/6 must reach 800/3.0 = 266.7 cm³, so
// h − 3.1 >= 29.8 → h >= 32.9: the depth grows to 34 (32 gives 1.8·28.9²/6 = 250.6 cm³,
// utilisation 1.064; 34 gives 1.8·30.9²/6 = 286.4 cm³, utilisation 0.931). The notched slot
// (t = 2) passes at its own size and then takes the span's larger section with its notch.
TEST_F(RoofFireTest, DesignModeEqualisesTheRafterSlots)
{
  Rafter(8.0, 20.0, 0);
  m_b->SetDouble(Quer(), "t", 2.0);
  Run& r = Calc();
  const double hBemessen = r.in.m_Quer[1].GetH();
  ASSERT_LT(hBemessen, 32.0) << "the structural design should need less than the fire";
  ASSERT_EQ(r.dach.CheckBrandschutz(), 1);
  const QuerBrandDef& f1 = r.in.m_Brand[1];
  EXPECT_NEAR(f1.Quer.GetH(), 34.0, 1e-9);
  EXPECT_NEAR(f1.Ausn, 0.931, 1e-3);
  EXPECT_NEAR(r.in.m_Brand[2].Quer.GetH(), 34.0, 1e-9);
  EXPECT_NEAR(r.in.m_Brand[2].Quer.tKerbe, 2.0, 1e-9);
  EXPECT_NEAR(r.in.m_Quer[2].GetH(), 34.0, 1e-9);
  // the span slot's input section stays the structural design's; the report notes the
  // larger fire section
  EXPECT_NEAR(r.in.m_Quer[1].GetH(), hBemessen, 1e-9);
}

// The debug log receives one summary line per slot.
TEST_F(RoofFireTest, DebugLines)
{
  Rafter(10.0, 22.0);
  Run& r = Calc();
  FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  g_pDebug = f;
  r.dach.CheckBrandschutz();
  g_pDebug = nullptr;
  std::rewind(f);
  std::string s;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
    s.append(buf, n);
  std::fclose(f);
  EXPECT_NE(s.find("\nBrandschutz: iBauteil=1, x= 2.00, My=    8.00"), std::string::npos) << s;
  EXPECT_NE(s.find("Brandschutz: iStabzug=1, iQuer= 1, x=  2.00, bAufl=0"), std::string::npos);
}

// The whole run from the document to the report with the fire check asked for: the report's
// fire section holds the worked example's row (residual 3.8/18.9, My = 8.0, utilisation 1.18)
// and its note that the check is not met.
TEST_F(RoofFireTest, WholeRunPrintsTheFireSection)
{
  Rafter(10.0, 22.0);
  for (const char* name : {"protSyst", "protLast", "protQuer", "protAuflExtr", "protBemess"})
    m_b->SetInt(m_b->Ausg(), name, 1);
  RunEntry();
  const fs::path report = ReportPath();
  ASSERT_TRUE(fs::exists(report));
  const std::string rtf = ReportText();
  EXPECT_NE(rtf.find("Statisch konstruktiver Brandschutz"), std::string::npos);
  EXPECT_NE(rtf.find("dreiseitig"), std::string::npos);
  for (const char* v : {"3.80", "18.90", "8.00", "9166", "30.0", "1.18"})
    EXPECT_NE(rtf.find(v), std::string::npos) << v;
  EXPECT_NE(rtf.find("\\b nicht \\b0"), std::string::npos);
  const fs::path sample = fs::path(OSTREL_BUILD_ROOT) / "tests" / "output" / "roof_fire.rtf";
  fs::create_directories(sample.parent_path());
  fs::copy_file(report, sample, fs::copy_options::overwrite_existing);
}
