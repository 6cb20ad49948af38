// The slotted-in steel plate (H5) through CalcSlottedPlate with the design library, worked by hand
// after EN 1995-1-1 with the German annex, EN 1993-1-1 and EN 1993-1-8: beam 11/24 of C24 with one
// plate of S235 10 × 200 mm (f_y 235: the connection module's normal strength 235 / 1.1), its
// end plate 10 mm off with welds aw 4 mm, dowels 12 mm 2 × 2 (a1 8.4, a3 8.4, a2 4.8, a4 4.8 cm),
// N 20 kN, Q 10 kN, class 3 (k_mod 0.9).
#include "CConnectionCalc.h"

#include "connection_calc_test_support.h"
#include "plate_joint_test_support.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using plate_joint_test::GroupSpec;

class SlottedPlateCalculation : public TimberMaterials
{
protected:
  void New(const char* art)
  {
    TRELM_DeleteElement(doc.anschluss);
    TRELM_SetInt(doc.input, "calc", 51);
    anschluss = plate_joint_test::WriteSlottedPlate(doc.input, GroupSpec());
    TRELM_SetString(anschluss, "Art", art);
    plate_joint_test::Member(doc.input, "balken", 11, 24);
    plate = TRELM_FindFirstChild(doc.input, "blech");
    plate_joint_test::Load(doc.data, 0, 20.0, 10.0, 0.0, true, 3);
  }
  BYTE Run()
  {
    calc.m_hInput = doc.input;
    calc.m_hData = doc.data;
    calc.m_hResult = doc.result;
    calc.m_strProgName = "TIRSK";
    calc.m_strModuleName = "H5";
    calc.SetNorm(2, 1);
    calc.m_bOwnProgram = true;
    return calc.CalcSlottedPlate();
  }
  int LF(int lf) const { return TRELM_FindFirstChild(doc.result, ("LF_" + std::to_string(lf)).c_str()); }
  int Erg(int lf, int g) const { return TRELM_FindFirstChild(LF(lf), ("Erg_" + std::to_string(g)).c_str()); }

  CallDocument doc;
  CConnectionCalc calc;
  int anschluss = 0, plate = 0;
};

// Hinged (the library's tests work the values): the timber beside the plate (selector 0, keys
// "…1") sigma 2.25471, 0.17221, tau 1.38889, 0.50154; the plate (selector 1, keys "…0", "b" 1 cm)
// sigma 30.6723, 0.13052, tau 8.52273; exM = 10 · 12.6 = 126 kNcm only in "Erg_1"; welds A 1600
// mm², e 13.6 cm, Q e 136 kNcm, sigma_VM 54.820, 0.15228.
// Dowels at 0° … atan(10 / 20): R_d per dowel over both planes; the summary is the largest of
// "relF" and the section utilisations.
TEST_F(SlottedPlateCalculation, HingedPlateWithItsWelds)
{
  New("Gelenkiger Anschluss");
  LibraryTrace trace;
  ASSERT_EQ(Run(), TRUE);
  EXPECT_EQ(trace.Calls("HASKEL_DefineSystemValues").at(0), "22 0 0 0");
  EXPECT_EQ(trace.Calls("HASKEL_SLOTTED_SetFrontPlate").at(0), "10 4");
  EXPECT_EQ(trace.Calls("HASKEL_SLOTTED_SetType").at(0), "0 1 0 0 0 40 1 0");
  for (int lf : {0, 1})
  {
    const int g = Erg(lf, 0);
    ASSERT_NE(g, 0);
    EXPECT_NEAR(TRELM_GetDouble(g, "Sigma1"), 2.25471, 1e-5);
    EXPECT_NEAR(TRELM_GetDouble(g, "rel_Sigma1"), 0.17221, 1e-5);
    EXPECT_NEAR(TRELM_GetDouble(g, "rel_Schub1"), 0.50154, 1e-5);
    EXPECT_NEAR(TRELM_GetDouble(g, "Sigma0"), 30.6723, 1e-4);
    EXPECT_NEAR(TRELM_GetDouble(g, "rel_Sigma0"), 0.13052, 1e-5);
    EXPECT_NEAR(TRELM_GetDouble(g, "b"), 1.0, 1e-12);
    // The sections are the ones checked: the timber beside the plate 10 · (24 - 2 · 1.2) = 216
    // cm², I = 10 · 24³/12 - 2 · 10 · 1.2 · (1.2²/12 + 2.4²) = 11378.88 cm⁴, W = 948.24 cm³
    // (20/216 + 126/948.24) · 10 = 2.2547; the plate 1 · (20 - 2 · 1.2) = 17.6 cm², I = 1 · 20³/12
    // - 2 · 1.2 · (0.12 + 5.76) = 652.555 cm⁴, W = 65.2555 cm³.
    EXPECT_NEAR(TRELM_GetDouble(g, "A_Mitte"), 216.0, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(g, "I_Mitte"), 11378.88, 1e-6);
    EXPECT_NEAR(TRELM_GetDouble(g, "W_Mitte"), 948.24, 1e-6);
    EXPECT_NEAR(TRELM_GetDouble(g, "A_Seite"), 17.6, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(g, "I_Seite"), 652.5547, 1e-3);
    EXPECT_NEAR(TRELM_GetDouble(g, "W_Seite"), 65.25547, 1e-4);
    EXPECT_FALSE(TRELM_DoesAttributeExist(g, "exM"));
    EXPECT_NEAR(TRELM_GetDouble(Erg(lf, 1), "exM"), 126.0, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(LF(lf), "aA"), 1600.0, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(LF(lf), "edp"), 13.6, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(LF(lf), "mdp"), 136.0, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(LF(lf), "SVM"), 54.8196, 1e-4);
    EXPECT_NEAR(TRELM_GetDouble(LF(lf), "rSR"), 0.152277, 1e-6);
  }
  // Block shear of the timber at the four dowels, EN 1995-1-1 8.2.3(5), Annex A: two timber parts
  // t_1 = (110 - 10) / 2 = 50 mm; L_net,t = (48 - 12) = 36 mm, L_net,v = 2 (84 + 84 - 1.5 · 12) =
  // 300 mm. (8.11): f 25.256 · 50 · 12 = 15154, g 15154 (sqrt(2 + 4 · 69071 / (25.256 · 12 · 50²)) - 1)
  // = 8148.7, h 2.3 sqrt(69071 · 25.256 · 12) = 10523 N: g governs, t_ef = 50 · 0.53774 = 26.887 mm
  // (A.4); A_net,v = 300 / 2 (36 + 2 · 26.887) = 13466 mm² (A.3), A_net,t = 36 · 50 = 1800 mm² (A.2);
  // F_bs,Rk = max(1.5 · 1800 · 14.5, 0.7 · 13466 · 4.0) = max(39150, 37705) = 39150 N (A.1);
  // F_bs,Rd = 2 · 0.9 · 39.150 / 1.3 = 54.208 kN against N 20 kN: 0.36895.
  for (int lf : {0, 1})
  {
    const int g = Erg(lf, 0);
    EXPECT_NEAR(TRELM_GetDouble(g, "Anet_t"), 1800.0, 1e-6);
    EXPECT_NEAR(TRELM_GetDouble(g, "t_ef"), 26.887, 0.002);
    EXPECT_NEAR(TRELM_GetDouble(g, "Anet_v"), 13466.1, 0.5);
    EXPECT_NEAR(TRELM_GetDouble(g, "Fbs_Ed"), 20.0, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(g, "Fbs_Rd"), 54.208, 0.002);
    EXPECT_NEAR(TRELM_GetDouble(g, "rel_Block"), 0.36895, 0.0001);
  }
  const double relF = TRELM_GetDouble(Erg(0, 0), "relF");
  EXPECT_GT(relF, 0.0);
  const int summary = TRELM_FindFirstChild(doc.result, "result");
  ASSERT_NE(summary, 0);
  EXPECT_NEAR(TRELM_GetDouble(summary, "Value"), std::max(relF, 0.50154), 1e-5);
}

// An empty "Art" of an own position is bending-stiff; "System" 1 designs group 0 only yet writes
// both groups, and its welds count in the summary; the weld keys are on every load case.
TEST_F(SlottedPlateCalculation, BendingStiffWithEndPlate)
{
  New("");
  TRELM_SetInt(anschluss, "System", 1);
  // A weld too thin for the plate's moment: aw 1 mm, M 10 kNm.
  TRELM_SetDouble(plate, "aw", 1.0);
  plate_joint_test::Load(doc.data, 1, 20.0, 10.0, 10.0, true, 3);
  LibraryTrace trace;
  ASSERT_EQ(Run(), TRUE);
  EXPECT_EQ(trace.Calls("HASKEL_SLOTTED_SetType").at(0), "0 0 0 1 0 40 1 0");
  for (const std::string& line : trace.Calls("HASKEL_SetFastenerLayout"))
    EXPECT_EQ(line.rfind("0 ", 0), 0u) << line;
  for (int lf : {0, 1, 2})
  {
    EXPECT_NE(Erg(lf, 0), 0);
    EXPECT_NE(Erg(lf, 1), 0);
    EXPECT_TRUE(TRELM_DoesAttributeExist(LF(lf), "rSR"));
    EXPECT_TRUE(TRELM_DoesAttributeExist(LF(lf), "gmd"));
  }
  // Case 2's weld: sigma_w = 20000 / 400 + (1000 + 136) kNcm · 1e4 / (2 · 1 · 200³ / 12 / 100) =
  // 50 + 852 = 902 N/mm², far beyond f_u / (beta_w gamma_M2) = 360: the summary says so.
  const double rSR = TRELM_GetDouble(LF(2), "rSR");
  EXPECT_GT(rSR, 1.0);
  EXPECT_NEAR(TRELM_GetDouble(TRELM_FindFirstChild(doc.result, "result"), "Value"),
              std::max(rSR, TRELM_GetDouble(LF(0), "rSR")), 1e-9);
}

TEST_F(SlottedPlateCalculation, RequiredInput)
{
  New("Gelenkiger Anschluss");
  TRELM_DeleteElement(plate);
  EXPECT_EQ(Run(), FALSE);
  // one error, naming the plate
  const int error = TRELM_GetFirstChild(doc.result);
  EXPECT_STREQ(TRELM_GetString(error, "Message"), "Die Eingabe ist unvollständig, es fehlt: input\\blech");
  EXPECT_EQ(TRELM_GetNextChild(error), 0);
}

}  // namespace
