// Glued-in rods (H10) through CalcGluedRods with the design library, worked by hand after
// EN 1995-1-1 with the German annex: member C24 16/16, service class 1, one rod M 16 of grade 8.8
// in its middle (edges 8 cm), glued length 20 cm along the grain. Bond
// pi·16·200·4.0·k_mod/1.3: 27.84 kN at k_mod 0.9 (class 3), 30.93 kN at 1.0 (class 5); steel
// 0.9·800·157/1.25 = 90.43 kN does not govern.
#include "CConnectionCalc.h"

#include "connection_calc_test_support.h"
#include "hanger_test_support.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class GluedRodCalculation : public TimberMaterials
{
protected:
  void New(int nDesign, bool bOwn = true, int nCheck = 1, int nTask = 0)
  {
    m_bOwn = bOwn;
    TRELM_SetString(doc.input, "progname", bOwn ? "TIRSK" : "STAB");
    TRELM_SetInt(doc.anschluss, "Feuchte", 0);
    TRELM_SetInt(doc.anschluss, "Nachweis", nCheck);
    TRELM_SetInt(doc.anschluss, "BemAuf", nTask);
    TRELM_SetInt(doc.anschluss, "Faser", 0);
    TRELM_SetInt(doc.anschluss, "Design", nDesign);
    hanger_test::Member(doc.input, "balken", 16, 16);
    CVerbind v;
    hanger_test::SelectFastener(v, 2, 31, 100, "Eingeklebte Verbindungsmittel", "M 16", 16, 16, "C24", 16, 16, "C24");
    v.Fest = 5;
    v.AnzF = 1;
    v.AnzS = 1;
    v.arp.SetValue(8.0);
    v.ars.SetValue(8.0);
    v.lad.SetValue(20.0);
    v.UpdateFastenerCount();
    v.WriteToDocument(doc.input, 100);
    if (bOwn)
      m_hLoads = TRELM_AddChildElement(doc.input, "Lasten");
    else
    {
      m_hLoads = doc.data;
      TRELM_SetDouble(doc.data, "b", 16);
      TRELM_SetDouble(doc.data, "h", 16);
    }
  }
  // A single load case: own positions "last", other programs "lasten_%d".
  void Single(double N, double Qy, int nClass = 3)
  {
    const std::string name = m_bOwn ? "last" : "lasten_" + std::to_string(m_nLoads);
    const int h = TRELM_AddChildElement(m_hLoads, name.c_str());
    ++m_nLoads;
    TRELM_SetDouble(h, "N", N);
    TRELM_SetDouble(h, "Qy", Qy);
    TRELM_SetInt(h, "kled", nClass);
  }
  // A load of an action's load case: "art" 0 force, else moment; "Richtung" 0, 1, 2.
  void Last(int nAction, int nCase, int nArt, int nDir, double qa)
  {
    const int h = TRELM_AddChildElement(m_hLoads, "last");
    TRELM_SetInt(h, "einwirkung", nAction);
    TRELM_SetInt(h, "Lastfall", nCase);
    TRELM_SetInt(h, "art", nArt);
    TRELM_SetInt(h, "Richtung", nDir);
    TRELM_SetDouble(h, "qa", qa);
  }
  // The actions of the combination data: 1 permanent, 2 category A (short), 3 wind (short).
  void Actions()
  {
    const int e = TRELM_AddChildElement(doc.input, "lastUeberlagerung");
    TRELM_SetInt(e, "modus", 3);
    TRELM_SetInt(e, "lknorm", 4);
    TRELM_SetInt(e, "version", 1);
    const int list = TRELM_AddChildElement(e, "einwirkungen");
    const int groups[3] = {0, 1, 1}, categories[3] = {0, 0, 6}, classes[3] = {0, 3, 3};
    for (int i = 0; i < 3; ++i)
    {
      const int a = TRELM_AddChildElement(list, "einwirkung");
      TRELM_SetInt(a, "einw", i + 1);
      TRELM_SetInt(a, "indexGruppe", groups[i]);
      TRELM_SetInt(a, "indexGruppeHHHH", groups[i]);
      TRELM_SetInt(a, "indexKategorie", categories[i]);
      TRELM_SetInt(a, "indexKLED", classes[i]);
    }
  }
  BYTE Run()
  {
    calc.m_hInput = doc.input;
    calc.m_hData = m_bOwn ? doc.input : doc.data;
    calc.m_hResult = doc.result;
    calc.m_strProgName = m_bOwn ? "TIRSK" : "STAB";
    calc.m_strModuleName = "H10";
    calc.SetNorm(2, 1);
    calc.m_bOwnProgram = m_bOwn;
    return calc.CalcGluedRods();
  }
  int Results() const { return m_bOwn ? doc.result : TRELM_FindFirstChild(doc.result, "all"); }
  int LK(int i) const { return TRELM_FindFirstChild(Results(), ("LK_" + std::to_string(i)).c_str()); }
  int Rod(int i, int j) const { return TRELM_FindFirstChild(LK(i), ("St_" + std::to_string(j)).c_str()); }

  CallDocument doc;
  CConnectionCalc calc;
  bool m_bOwn = true;
  int m_hLoads = 0;
  int m_nLoads = 0;
};

// N 20, Qy 2 (class 3): 20/27.84 = 0.7184; R_la,d = 0.9·5287.9/1.3 = 3.661 kN (a tenth of
// f_h,0,k = 0.082·0.84·350 in (8.10)(c) over t_1 200 mm), 2/3.661 = 0.5463, combined 0.8146;
// timber 20/256·10 = 0.781 N/mm². A trailing case without forces is passed but not written.
TEST_F(GluedRodCalculation, OwnSingleCases)
{
  New(1);
  Single(20, 2);
  Single(0, 0);
  ASSERT_EQ(Run(), TRUE);
  EXPECT_EQ(TRELM_GetInt(doc.result, "Anzahl"), 1);
  EXPECT_EQ(LK(1), 0);
  EXPECT_EQ(TRELM_GetInt(LK(0), "kled"), 3);
  EXPECT_EQ(TRELM_GetInt(LK(0), "AnzSt"), 1);
  const int r = Rod(0, 0);
  ASSERT_NE(r, 0);
  EXPECT_NEAR(TRELM_GetDouble(r, "Raxd"), 27.839, 0.001);
  EXPECT_NEAR(TRELM_GetDouble(r, "RelRax"), 0.7184, 0.0001);
  EXPECT_NEAR(TRELM_GetDouble(r, "Rlad"), 3.661, 0.001);
  EXPECT_NEAR(TRELM_GetDouble(r, "RelKomb"), 0.8146, 0.0001);
  EXPECT_NEAR(TRELM_GetDouble(r, "SigmaZ"), 0.78125, 1e-6);
  EXPECT_EQ(TRELM_GetInt(doc.result, "maxRKL"), 0);
  EXPECT_EQ(TRELM_FindFirstChild(doc.result, "result"), 0);   // own positions keep no summary
}

// Every force 0: one case element and "Anzahl" 1.
TEST_F(GluedRodCalculation, AllZeroCasesWriteOne)
{
  New(1);
  Single(0, 0);
  Single(0, 0);
  ASSERT_EQ(Run(), TRUE);
  EXPECT_EQ(TRELM_GetInt(doc.result, "Anzahl"), 1);
  EXPECT_NE(LK(0), 0);
  EXPECT_EQ(LK(1), 0);
}

// Load cases 1 (permanent, 4 + 6 = 10 kN), 2 (category A, short: N 10, two loads Qy 1 + 1) and
// 3 (wind, N 4) combined under DIN EN 1990/NA: 1.35·10 + 1.5·10 = 28.5 kN with class 3 (k_mod
// 0.9: 28.5/27.84 = 1.0237) and Qy 1.5·2 = 3; 1.35·10 + 1.5·4 = 19.5 kN with wind's class 5
// (k_mod 1.0: 19.5/30.93 = 0.6304).
TEST_F(GluedRodCalculation, CombinationsOfTheActions)
{
  New(0);
  Actions();
  Last(1, 1, 0, 0, 4);
  Last(1, 1, 0, 0, 6);
  Last(2, 2, 0, 0, 10);
  Last(2, 2, 0, 1, 1);
  Last(2, 2, 0, 1, 1);
  Last(3, 3, 0, 0, 4);
  ASSERT_EQ(Run(), TRUE);
  const int n = TRELM_GetInt(doc.result, "Anzahl");
  ASSERT_GT(n, 2);
  int found = 0;
  for (int k = 0; k < n; ++k)
  {
    const double N = TRELM_GetDouble(LK(k), "N");
    if (std::fabs(N - 28.5) < 1e-9)
    {
      ++found;
      EXPECT_EQ(TRELM_GetInt(LK(k), "kled"), 3);
      EXPECT_NEAR(TRELM_GetDouble(Rod(k, 0), "RelRax"), 1.0237, 0.0001);
      EXPECT_NEAR(TRELM_GetDouble(Rod(k, 0), "Qy"), 3.0, 1e-9);
    }
    if (std::fabs(N - 19.5) < 1e-9)
    {
      ++found;
      EXPECT_EQ(TRELM_GetInt(LK(k), "kled"), 5);
      EXPECT_NEAR(TRELM_GetDouble(Rod(k, 0), "RelRax"), 0.6304, 0.0001);
    }
  }
  EXPECT_EQ(found, 2);
  EXPECT_EQ(LK(n), 0);
}

// No load at all forms no combination: no case element, "Anzahl" 0.
TEST_F(GluedRodCalculation, NoCombinationWritesNoCase)
{
  New(0);
  Actions();
  ASSERT_EQ(Run(), TRUE);
  EXPECT_EQ(TRELM_GetInt(doc.result, "Anzahl"), 0);
  EXPECT_EQ(LK(0), 0);
}

// Another program: sizes of the data element, loads "lasten_%d", the summary with the largest
// utilisation (the combined 0.8146).
TEST_F(GluedRodCalculation, OtherProgramWritesTheSummary)
{
  New(1, false);
  Single(20, 2);
  ASSERT_EQ(Run(), TRUE);
  EXPECT_NEAR(TRELM_GetDouble(Rod(0, 0), "RelKomb"), 0.8146, 0.0001);
  const int summary = TRELM_FindFirstChild(doc.result, "result");
  ASSERT_NE(summary, 0);
  EXPECT_NEAR(TRELM_GetDouble(summary, "Value"), 0.8146, 0.0001);
}

// The diameter designed for N 25 kN: bonds of M 6 … M 12 (pi·d·200·4.0·0.9/1.3 up to 20.88 kN)
// fail, M 16 (27.84) carries: size index 4 of the threaded rods' list.
TEST_F(GluedRodCalculation, DesignedDiameter)
{
  New(1, true, 0, 2);
  Single(25, 0);
  ASSERT_EQ(Run(), TRUE);
  EXPECT_STREQ(TRELM_GetString(LK(0), "Durchm"), "M 16");
  EXPECT_EQ(TRELM_GetInt(doc.result, "Durchm"), 4);
}

// Without its loads or its connection the calculation stops with one error naming what is missing.
TEST_F(GluedRodCalculation, MissingInputIsNamed)
{
  New(1);
  TRELM_DeleteElement(m_hLoads);
  EXPECT_EQ(Run(), FALSE);
  const int error = TRELM_GetFirstChild(doc.result);
  ASSERT_NE(error, 0);
  EXPECT_STREQ(TRELM_GetString(error, "Message"), "Die Eingabe ist unvollständig, es fehlt: input\\Lasten");
  EXPECT_EQ(TRELM_GetNextChild(error), 0);
  TRELM_DeleteElement(error);
  TRELM_AddChildElement(doc.input, "Lasten");
  TRELM_DeleteElement(doc.anschluss);
  EXPECT_EQ(Run(), FALSE);
  EXPECT_STREQ(TRELM_GetString(TRELM_FindFirstChild(doc.result, "error"), "Message"),
               "Die Eingabe ist unvollständig, es fehlt: input\\anschluss");
}

}  // namespace
