// The step joint (H6) through CalcStepJoint with the design library, worked by hand after
// EN 1995-1-1 with the German annex: C24, class 3, service class 1: k_mod 0.9, f_c,0,d 14.538,
// f_c,90,d 1.7308, f_v,d 2.7692, f_m,d 16.615 N/mm², k_cr 0.5. Beam 14/20, struts 12/14 at 45°,
// fore-wood 20 cm.
#include "CConnectionCalc.h"

#include "connection_calc_test_support.h"
#include "hanger_test_support.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void Member(TRELM_HANDLE hInput, const char* name, double b, double h, double angle)
{
  hanger_test::Member(hInput, name, b, h, 2, angle);
}

class StepJointCalculation : public TimberMaterials
{
protected:
  void New(const char* art, int nOneSided, double tvv, double tvh = 0.0, bool bOwn = true)
  {
    m_bOwn = bOwn;
    TRELM_SetString(doc.input, "progname", bOwn ? "TIRSK" : "STAB");
    TRELM_SetString(doc.anschluss, "Feuchte", "Nutzungsklasse 1");
    TRELM_SetInt(doc.anschluss, "Nachweis", 1);
    TRELM_SetString(doc.anschluss, "Art", art);
    TRELM_SetInt(doc.anschluss, "Einseitig", nOneSided);
    Member(doc.input, "balken", 14, 20, 0);
    Member(doc.input, "strebe_0", 12, 14, 45);
    Member(doc.input, "strebe_1", 12, 14, 45);
    TRELM_SetDouble(TRELM_FindFirstChild(doc.input, "balken"), "lv", 20.0);
    for (const char* s : {"strebe_0", "strebe_1"})
    {
      TRELM_SetDouble(TRELM_FindFirstChild(doc.input, s), "tvv", tvv);
      TRELM_SetDouble(TRELM_FindFirstChild(doc.input, s), "tvh", tvh);
    }
  }
  void Load(int i, double Nb, double Qz, double My, double N1, double N2, int nClass = 3)
  {
    const int h = TRELM_AddChildElement(doc.input, ("lasten_" + std::to_string(i)).c_str());
    TRELM_SetDouble(h, "Nb", Nb);
    TRELM_SetDouble(h, "Qz", Qz);
    TRELM_SetDouble(h, "My", My);
    TRELM_SetDouble(h, "N1", N1);
    TRELM_SetDouble(h, "N2", N2);
    TRELM_SetInt(h, "HZ", nClass);
    TRELM_SetInt(doc.input, "Anzahl", i + 1);
  }
  BYTE Run()
  {
    calc.m_hInput = doc.input;
    calc.m_hData = doc.input;
    calc.m_hResult = doc.result;
    calc.m_strProgName = m_bOwn ? "TIRSK" : "STAB";
    calc.m_strModuleName = "H6";
    calc.SetNorm(2, 1);
    calc.m_bOwnProgram = m_bOwn;
    return calc.CalcStepJoint();
  }
  int LF(int i) const { return TRELM_FindFirstChild(doc.result, ("LF_" + std::to_string(i)).c_str()); }
  double Get(int lf, const char* key) const { return TRELM_GetDouble(LF(lf), key); }

  CallDocument doc;
  CConnectionCalc calc;
  bool m_bOwn = true;
};

// Stirnversatz t_v 3.5, N1 -30 kN: sigma = 30·cos²22.5°/(12·3.5)·10 = 6.097 N/mm²,
// f_c,22.5°,d = 14.538/(8.400·0.14645 + 0.85355) = 6.977, relN1 = 0.874 (zulN 34.33 kN);
// fore-wood H 21.21 kN, l_v,ef = min(20, 28) = 20, tau = 21.21/(0.5·12·20)·10 = 1.768; the length
// the shear needs 21.21/(0.5·12·0.27692) = 12.77 cm; "maxtv" 20/4 = 5.0. Beam net 14 × 16.5:
// A 231 cm², W 635.25 cm³, e 1.75; Nb -20, Qz 5, My 1: sigma = 0.8658 + (100 - 35)/635.25·10 =
// 1.889, tau = 1.5·5/(0.5·231)·10 = 0.6494 (0.2345). A trailing case without forces is passed
// but not counted. Checking the given depth, the faces need t_v = 3.5·30/34.33 = 3.059 cm and the
// fore-wood l_v = 12.77 cm; the beam's net section keeps the depth cut, 3.5.
TEST_F(StepJointCalculation, OwnPositionWritesEveryLoadCase)
{
  New("Stirnversatz", 1, 3.5);
  Load(0, -20, 5, 1, -30, 0);
  Load(1, 0, 0, 0, 0, 0);
  LibraryTrace trace;
  ASSERT_EQ(Run(), TRUE);
  EXPECT_EQ(trace.Calls("HASKEL_NOTCH_SetType").at(0), "1 0 1");
  EXPECT_EQ(trace.Calls("HASKEL_NOTCH_SetValues").at(0), "3.5 0 3.5 0 20");
  EXPECT_EQ(trace.Calls("HASKEL_SetLoadcase").size(), 2u);
  EXPECT_EQ(trace.Calls("HASKEL_SetKCR").size(), 1u);
  EXPECT_TRUE(trace.Calls("HASKEL_DefineSystemValues").empty());
  EXPECT_EQ(TRELM_GetInt(doc.result, "maxLF"), 1);
  for (int lf : {0, 1})
  {
    EXPECT_NEAR(Get(lf, "Sigma1v"), 6.097, 0.002);
    EXPECT_NEAR(Get(lf, "zSA1"), 6.977, 0.002);
    EXPECT_NEAR(Get(lf, "relN1"), 0.874, 0.001);
    EXPECT_NEAR(Get(lf, "zulN1"), 34.33, 0.01);
    EXPECT_NEAR(Get(lf, "Scher1v"), 1.768, 0.001);
    EXPECT_NEAR(Get(lf, "A"), 231.0, 1e-9);
    EXPECT_NEAR(Get(lf, "W"), 635.25, 1e-9);
    EXPECT_NEAR(Get(lf, "e"), 1.75, 1e-12);
    EXPECT_NEAR(Get(lf, "SigmaNM"), 1.889, 0.001);
    EXPECT_NEAR(Get(lf, "relTau"), 0.2345, 0.0005);
    EXPECT_NEAR(Get(lf, "tv1v"), 3.5 * 30.0 / 34.33, 0.002);
    EXPECT_NEAR(Get(lf, "lv1v"), 12.77, 0.01);
    EXPECT_EQ(TRELM_GetInt(LF(lf), "ok"), 1);
    EXPECT_FALSE(TRELM_DoesAttributeExist(LF(lf), "I"));
  }
  EXPECT_EQ(LF(2), 0);
  EXPECT_NEAR(TRELM_GetDouble(doc.result, "maxtv"), 5.0, 1e-12);
  EXPECT_NEAR(TRELM_GetDouble(doc.result, "exlv1h"), 12.77, 0.01);
  EXPECT_EQ(TRELM_GetInt(doc.result, "LFV1"), 1);
  EXPECT_EQ(TRELM_FindFirstChild(doc.result, "result"), 0);
}

// The kind by its exact text, 0 for one not in the table.
TEST_F(StepJointCalculation, KindByText)
{
  struct Case { const char* art; const char* call; };
  New("", 0, 2.0, 3.0);
  Load(0, 0, 0, 0, -10, -10);
  for (const Case c : {Case{"Brustversatz", "0 2 1"}, Case{"Brust-Fersenversatz", "0 7 1"}, Case{"Versatz", "0 0 1"},
                       Case{"stirnversatz", "0 0 1"}})
  {
    TRELM_SetString(doc.anschluss, "Art", c.art);
    LibraryTrace trace;
    ASSERT_EQ(Run(), TRUE) << c.art;
    EXPECT_EQ(trace.Calls("HASKEL_NOTCH_SetType").at(0), c.call) << c.art;
  }
}

// Two struts; case 1 overloads strut 2, case 2 passes: "ok" 0 in case 1 and in "LF_0", 1 in
// case 2. Strut 2 with t_v 3.5 bears 34.33 kN: N2 -40 gives relN2 40/34.33 = 1.165.
TEST_F(StepJointCalculation, FailingCaseClearsTheFirstOk)
{
  New("Stirnversatz", 0, 3.5);
  Load(0, 0, 0, 0, -20, -40);
  Load(1, 0, 0, 0, -20, -20);
  ASSERT_EQ(Run(), TRUE);
  EXPECT_NEAR(Get(1, "relN2"), 40.0 / 34.33, 0.001);
  EXPECT_EQ(TRELM_GetInt(LF(1), "ok"), 0);
  EXPECT_EQ(TRELM_GetInt(LF(2), "ok"), 1);
  EXPECT_EQ(TRELM_GetInt(LF(0), "ok"), 0);
  EXPECT_EQ(TRELM_GetInt(doc.result, "LFV2"), 1);
  // Two struts: the allowed depth 20/6.
  EXPECT_NEAR(TRELM_GetDouble(doc.result, "maxtv"), 20.0 / 6.0, 1e-12);
}

// Another program's position: the same load keys, no KCR switch, a class above 9 taken as long
// (1) under EC 5.
TEST_F(StepJointCalculation, OtherProgramReadsTheSameKeys)
{
  New("Stirnversatz", 1, 3.5, 0.0, false);
  Load(0, 0, 0, 0, -30, 0, 12);
  LibraryTrace trace;
  ASSERT_EQ(Run(), TRUE);
  EXPECT_TRUE(trace.Calls("HASKEL_SetKCR").empty());
  EXPECT_EQ(trace.Calls("HASKEL_SetLoadcase").at(0), "0 0 0 -30 0 1");
  EXPECT_GT(Get(1, "relN1"), 0.0);
}

// A missing member stops the calculation before the library is asked, with one error naming it.
TEST_F(StepJointCalculation, MissingMemberIsNamed)
{
  New("Stirnversatz", 1, 3.5);
  Load(0, 0, 0, 0, -30, 0);
  TRELM_DeleteAllElements(doc.input, "strebe_1");
  LibraryTrace trace;
  EXPECT_EQ(Run(), FALSE);
  const int error = TRELM_GetFirstChild(doc.result);
  EXPECT_STREQ(TRELM_GetString(error, "Message"), "Die Eingabe ist unvollständig, es fehlt: input\\strebe_1");
  EXPECT_EQ(TRELM_GetNextChild(error), 0);
  EXPECT_TRUE(trace.Lines().empty());
}

// A strut at 90° cannot be notched: the library's refusal as the one "error" child.
TEST_F(StepJointCalculation, RefusalWritesTheError)
{
  New("Stirnversatz", 1, 3.5);
  TRELM_DeleteAllElements(doc.input, "strebe_0");
  Member(doc.input, "strebe_0", 12, 14, 90);
  Load(0, 0, 0, 0, -30, 0);
  EXPECT_EQ(Run(), FALSE);
  EXPECT_NE(TRELM_FindFirstChild(doc.result, "error"), 0);
  EXPECT_EQ(LF(0), 0);
}

}  // namespace
