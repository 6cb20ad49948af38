// The post on a sill (H9 own positions and the post program) through CalcCrossPressure and
// CalcPostOnSill: the values passed to the design library and the result tree, the numbers worked
// by hand after EN 1995-1-1: post 14/14 on a sill 14/12 of C24 (f_c,0,k 21, f_c,90,k 2.5,
// gamma_M 1.3), class 3 (short), service class 1: f_c,0,d 14.538, f_c,90,d 1.7308 N/mm².
#include "CConnectionCalc.h"

#include "CFormedPart.h"
#include "connection_calc_test_support.h"
#include "hanger_test_support.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A calculation that records the formed-part load cases instead of evaluating them, over the
// tests' part file of a post base.
class RecordingCalc : public CConnectionCalc
{
public:
  struct Case
  {
    double f[6];
    double kmod;
    int nClass, nService;
  };
  std::unique_ptr<CFormedPart> MakeFormedPart() override
  {
    return std::make_unique<CFormedPart>(OSTREL_TESTDATA "/sfp");
  }
  void DesignFormedPartCase(CFormedPart&, const double pForces[6], double dKmod, int nClass, int nService) override
  {
    Case c{};
    std::copy(pForces, pForces + 6, c.f);
    c.kmod = dKmod;
    c.nClass = nClass;
    c.nService = nService;
    cases.push_back(c);
  }
  std::vector<Case> cases;
};

std::string Name(const char* pattern, int i)
{
  return pattern + std::to_string(i);
}

class SillCrossPressure : public TimberMaterials
{
protected:
  // Own position: post "Stuetze1" 14/14 and sill "Schwelle" 14/12 of C24.
  void Own(int nArt = 1, int nTyp = 1, const char* feuchte = "Nutzungsklasse 1")
  {
    TRELM_SetInt(doc.anschluss, "Art", nArt);
    TRELM_SetInt(doc.anschluss, "Typ", nTyp);
    TRELM_SetInt(doc.anschluss, "Eine", 1);
    TRELM_SetString(doc.anschluss, "Feuchte", feuchte);
    hanger_test::Member(doc.input, "Stuetze1", 14, 14);
    hanger_test::Member(doc.input, "Schwelle", 14, 12);
  }
  void OwnLoad(int i, double Az, int kled, double Ax = 0.0)
  {
    const int h = TRELM_AddChildElement(doc.input, Name("lasten_", i).c_str());
    TRELM_SetDouble(h, "Az", Az);
    TRELM_SetDouble(h, "Ax", Ax);
    TRELM_SetInt(h, "kled", kled);
    TRELM_SetInt(doc.input, "Anzahl", i + 1);
  }
  BYTE RunOwn(int nNorm = 2)
  {
    calc.m_hInput = doc.input;
    calc.m_hData = doc.input;
    calc.m_hResult = doc.result;
    calc.m_strProgName = "TIRSK";
    calc.m_strModuleName = "H9";
    calc.SetNorm(nNorm, 1);
    calc.m_bOwnProgram = true;
    return calc.CalcCrossPressure();
  }
  // The post program: post 14/14, sill 14/12 of C24 in direct contact ("art" 1).
  void Post(int nArt, int nRand = 0)
  {
    TRELM_SetString(doc.input, "progname", "PEMLOR");
    TRELM_SetString(doc.input, "modulename", "H1");
    TRELM_SetInt(doc.input, "calc", 1);
    TRELM_SetInt(doc.input, "art", nArt);
    TRELM_SetInt(doc.input, "Rand", nRand);
    TRELM_SetDouble(doc.input, "bx_col", 14);
    TRELM_SetDouble(doc.input, "by_col", 14);
    TRELM_SetString(doc.input, "Mat_col", "C24");
    TRELM_SetDouble(doc.input, "b_cill", 14);
    TRELM_SetDouble(doc.input, "h_cill", 12);
    TRELM_SetString(doc.input, "Mat_cill", "C24");
  }
  void PostLoad(int i, double Az, int kled)
  {
    const int h = TRELM_AddChildElement(doc.data, Name("lasten_", i).c_str());
    TRELM_SetDouble(h, "Az", Az);
    TRELM_SetInt(h, "kled", kled);
    TRELM_SetInt(doc.data, "Anzahl", i + 1);
  }
  BYTE RunPost()
  {
    calc.m_hInput = doc.input;
    calc.m_hData = doc.data;
    calc.m_hResult = doc.result;
    calc.m_strProgName = "PEMLOR";
    calc.m_strModuleName = TRELM_GetString(doc.input, "modulename");
    calc.SetNorm(2, 1);
    calc.m_bOwnProgram = false;
    return calc.CalcPostOnSill();
  }
  static int LF(int node, int i) { return TRELM_FindFirstChild(node, Name("LF_", i).c_str()); }

  CallDocument doc;
  RecordingCalc calc;
};

// A 40 kN away from the sill's end: l_ef = 14 + 3 + 3 = 20 cm, A_ef = 280 cm², sigma_c,90 =
// 1.4286 N/mm², k_c,90 1.25, 1.4286 / (1.25 · 1.7308) = 0.6603; the post 40 / 196 · 10 =
// 2.0408 N/mm², 2.0408 / 14.538 = 0.1404. Three cases with only the first loaded: the empty
// second is passed, the last not; "v32" 1 and the nodes of cases 0 and 1.
TEST_F(SillCrossPressure, OwnPositionDesignsTheSillUnderThePost)
{
  Own();
  OwnLoad(0, 40, 3);
  OwnLoad(1, 0, 3);
  OwnLoad(2, 0, 3);
  LibraryTrace trace;
  ASSERT_EQ(RunOwn(), TRUE);
  EXPECT_EQ(trace.Calls("HASKEL_PRESS_SetValues"), std::vector<std::string>{"3 1 0 0 0 0 0"});
  EXPECT_EQ(trace.Calls("HASKEL_SetKCR"), std::vector<std::string>{"0"});
  EXPECT_EQ(trace.Calls("HASKEL_SetLoadcase"), (std::vector<std::string>{"0 0 0 40 0 3", "0 0 0 0 0 3"}));
  EXPECT_EQ(TRELM_GetInt(doc.result, "v32"), 1);
  ASSERT_NE(LF(doc.result, 1), 0);
  EXPECT_EQ(LF(doc.result, 2), 0);
  const int h = LF(doc.result, 1);
  EXPECT_NEAR(TRELM_GetDouble(h, "v13"), 280.0, 1e-9);
  EXPECT_NEAR(TRELM_GetDouble(h, "v07"), 1.4286, 5e-5);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(h, "v18"), 1.25);
  EXPECT_NEAR(TRELM_GetDouble(h, "v11"), 0.6603, 5e-5);
  EXPECT_NEAR(TRELM_GetDouble(h, "v08"), 2.0408, 5e-5);
  EXPECT_NEAR(TRELM_GetDouble(h, "v12"), 0.1404, 5e-5);
  const int h0 = LF(doc.result, 0);
  EXPECT_EQ(TRELM_GetInt(h0, "v01"), 1);
  EXPECT_NEAR(TRELM_GetDouble(h0, "v11"), 0.6603, 5e-5);
  EXPECT_EQ(TRELM_FindFirstChild(doc.result, "all"), 0);
  EXPECT_EQ(TRELM_FindFirstChild(doc.result, "result"), 0);
}

// "Typ" other than 1: the post at the sill's end, l_ef = 17, A_ef 238, 1.6807 / (1.25 · 1.7308) =
// 0.7768; a class 12 under EC 5 goes as 1 (k_mod 0.7: 1.6807 / (1.25 · 0.7 · 2.5 / 1.3) = 0.9988);
// a "Feuchte" not in the list is service class 0.
TEST_F(SillCrossPressure, EndPostLoadClassAndUnknownServiceClass)
{
  Own(1, 0, "trocken");
  OwnLoad(0, 40, 12);
  LibraryTrace trace;
  ASSERT_EQ(RunOwn(), TRUE);
  EXPECT_EQ(trace.Calls("HASKEL_PRESS_SetValues").at(0).substr(0, 2), "0 ");
  EXPECT_EQ(trace.Calls("HASKEL_SetDampness"), std::vector<std::string>{"0"});
  EXPECT_EQ(trace.Calls("HASKEL_SetLoadcase"), std::vector<std::string>{"0 0 0 40 0 1"});
  EXPECT_NEAR(TRELM_GetDouble(LF(doc.result, 1), "v11"), 0.9988, 5e-5);
}

// Under DIN 1052:1988 the class stays 12, and the library, which does not design that code,
// refuses: an "error" child, no results taken as a design.
TEST_F(SillCrossPressure, OldCodeKeepsItsLoadCaseAndIsRefused)
{
  Own();
  OwnLoad(0, 40, 12);
  LibraryTrace trace;
  EXPECT_EQ(RunOwn(0), FALSE);
  EXPECT_EQ(trace.Calls("HASKEL_SetLoadcase"), std::vector<std::string>{"0 0 0 40 0 12"});
  EXPECT_NE(TRELM_FindFirstChild(doc.result, "error"), 0);
  EXPECT_EQ(trace.Calls("HASKEL_CloseSession").size(), 1u);
}

// No force: "v32" 0 and only "LF_0"; the share of permanent load never shows as a result value.
TEST_F(SillCrossPressure, NoForceWritesOnlyTheGoverningNode)
{
  Own();
  TRELM_SetDouble(doc.anschluss, "AnteilG", 0.7);
  OwnLoad(0, 0, 3);
  ASSERT_EQ(RunOwn(), TRUE);
  EXPECT_EQ(TRELM_GetInt(doc.result, "v32"), 0);
  ASSERT_NE(LF(doc.result, 0), 0);
  EXPECT_EQ(LF(doc.result, 1), 0);
  for (const char* key : {"v09", "v10", "v11", "v12"})
    EXPECT_EQ(TRELM_GetDouble(LF(doc.result, 0), key), 0.0) << key;
}

TEST_F(SillCrossPressure, MissingConnectionInputWritesNothing)
{
  TRELM_DeleteElement(doc.anschluss);
  EXPECT_EQ(RunOwn(), FALSE);
  EXPECT_EQ(TRELM_GetFirstChild(doc.result), 0);
}

// Formed-part mode: a part taking neither compression nor uplift designs every case with Az 0;
// Az -5 without uplift becomes 0; k_mod of C24 in service class 1: class 5 as 3 gives 0.9, class
// 12 as 1 gives 0.7; every load-case node 1 … "Anzahl" is there.
TEST_F(SillCrossPressure, FormedPartTakesOnlyItsDirections)
{
  Own(0);
  const int f = TRELM_AddChildElement(doc.input, "Formteil");
  TRELM_SetString(f, "Art", "Stützenfüße");
  TRELM_SetString(f, "Reihe", "SF Test");
  TRELM_SetString(f, "Typ", "SF 100");
  TRELM_SetInt(f, "F1vorh", 0);
  TRELM_SetInt(f, "F2vorh", 0);
  TRELM_SetInt(f, "H1vorh", 1);
  OwnLoad(0, 30, 5, 2.0);
  OwnLoad(1, -5, 12, 2.0);
  OwnLoad(2, 0, 3);
  ASSERT_EQ(RunOwn(), TRUE);
  ASSERT_EQ(calc.cases.size(), 2u);
  for (const RecordingCalc::Case& c : calc.cases)
  {
    EXPECT_EQ(c.f[0], 0.0);
    EXPECT_EQ(c.f[1], 2.0);
    EXPECT_EQ(c.nService, 0);
  }
  EXPECT_DOUBLE_EQ(calc.cases[0].kmod, 0.9);
  EXPECT_EQ(calc.cases[0].nClass, 5);
  EXPECT_DOUBLE_EQ(calc.cases[1].kmod, 0.7);
  EXPECT_EQ(calc.cases[1].nClass, 1);
  for (int i : {1, 2, 3})
    EXPECT_NE(LF(doc.result, i), 0) << i;
  EXPECT_EQ(TRELM_GetInt(doc.result, "v32"), 2);
  EXPECT_NE(TRELM_FindFirstChild(doc.result, "Formteil"), 0);
  EXPECT_EQ(TRELM_GetInt(doc.result, "NumberOfNotes"), 1);
  EXPECT_STREQ(TRELM_GetString(doc.result, "Note0"), "Testhinweis");
}

// Uplift only: a negative Az stays, a positive one becomes 0; a "Feuchte" not in the list is the
// service class -1 of the catalogue, and k_mod is taken in service class 3: 0.7 for class 3.
TEST_F(SillCrossPressure, FormedPartUpliftOnlyAndUnknownClass)
{
  Own(0, 1, "feucht");
  const int f = TRELM_AddChildElement(doc.input, "Formteil");
  TRELM_SetInt(f, "F1vorh", 0);
  TRELM_SetInt(f, "F2vorh", 1);
  OwnLoad(0, 30, 3);
  OwnLoad(1, -5, 3);
  ASSERT_EQ(RunOwn(), TRUE);
  ASSERT_EQ(calc.cases.size(), 2u);
  EXPECT_EQ(calc.cases[0].f[0], 0.0);
  EXPECT_EQ(calc.cases[1].f[0], -5.0);
  EXPECT_EQ(calc.cases[0].nService, -1);
  EXPECT_DOUBLE_EQ(calc.cases[0].kmod, 0.7);
}

// The post program, direct contact: "Rand" 1 at the sill's end (0), else 3; Az 10, 0, 0 passes
// cases 0 and 1; away from the end 10 / 280 · 10 = 0.35714 N/mm², 0.35714 / (1.25 · 1.7308) =
// 0.16508 in the summary; at the end 10 / 238 · 10 = 0.42017, 0.19421.
TEST_F(SillCrossPressure, PostProgramContactAwayFromTheEnd)
{
  Post(1, 0);
  PostLoad(0, 10, 3);
  PostLoad(1, 0, 3);
  PostLoad(2, 0, 3);
  LibraryTrace trace;
  ASSERT_EQ(RunPost(), TRUE);
  EXPECT_EQ(trace.Calls("HASKEL_PRESS_SetValues").at(0), "3 1 0 0 0 0 0");
  EXPECT_EQ(trace.Calls("HASKEL_SetLoadcase").size(), 2u);
  const int all = TRELM_FindFirstChild(doc.result, "all");
  EXPECT_EQ(TRELM_GetInt(all, "v32"), 1);
  EXPECT_NE(LF(all, 0), 0);
  EXPECT_NE(LF(all, 1), 0);
  EXPECT_EQ(LF(all, 2), 0);
  const int summary = TRELM_FindFirstChild(doc.result, "result");
  EXPECT_STREQ(TRELM_GetString(summary, "Short"), "rel. Querpr.");
  EXPECT_STREQ(TRELM_GetString(summary, "Long"), "Max. Ausnutzung Schwellenquerpressung");
  EXPECT_NEAR(TRELM_GetDouble(summary, "Value"), 0.16508, 5e-5);
}

TEST_F(SillCrossPressure, PostProgramContactAtTheEnd)
{
  Post(1, 1);
  PostLoad(0, 10, 3);
  LibraryTrace trace;
  ASSERT_EQ(RunPost(), TRUE);
  EXPECT_EQ(trace.Calls("HASKEL_PRESS_SetValues").at(0), "0 1 0 0 0 0 0");
  EXPECT_NEAR(TRELM_GetDouble(TRELM_FindFirstChild(doc.result, "result"), "Value"), 0.19421, 5e-5);
}

// Post base: "kled" 12 in service class index 2 counts as 1, k_mod 0.55; module "H1" with
// "gele" 1 carries no moments.
TEST_F(SillCrossPressure, PostProgramPostBase)
{
  Post(0);
  TRELM_SetInt(doc.input, "gele", 1);
  TRELM_SetInt(doc.input, "nutzklasse", 2);
  PostLoad(0, 10, 12);
  ASSERT_EQ(RunPost(), TRUE);
  ASSERT_EQ(calc.cases.size(), 1u);
  EXPECT_EQ(calc.cases[0].nClass, 1);
  EXPECT_DOUBLE_EQ(calc.cases[0].kmod, 0.55);
  EXPECT_EQ(calc.cases[0].f[0], 10.0);
  const int all = TRELM_FindFirstChild(doc.result, "all");
  EXPECT_EQ(TRELM_GetInt(all, "v32"), 1);
  EXPECT_STREQ(TRELM_GetString(TRELM_FindFirstChild(doc.result, "result"), "Short"), "max. Ausn.");
}

// "calc" 0: FALSE with an empty "all"; "art" 2: FALSE and no session left open.
TEST_F(SillCrossPressure, PostProgramRefusals)
{
  Post(1);
  PostLoad(0, 10, 3);
  TRELM_SetInt(doc.input, "calc", 0);
  EXPECT_EQ(RunPost(), FALSE);
  const int all = TRELM_FindFirstChild(doc.result, "all");
  ASSERT_NE(all, 0);
  EXPECT_EQ(TRELM_GetFirstChild(all), 0);
  TRELM_SetInt(doc.input, "calc", 1);
  TRELM_SetInt(doc.input, "art", 2);
  LibraryTrace trace;
  EXPECT_EQ(RunPost(), FALSE);
  EXPECT_TRUE(trace.Calls("HASKEL_StartSession").empty());
}

}  // namespace
