// The dowel circle (H3) through CalcDowelCircle with the design library, worked by hand after
// EN 1995-1-1 with the German annex: C24, class 3, service class 1: k_mod 0.9, f_v,d 2.7692 N/mm²,
// k_cr 0.5; dowels 12 mm S235 in double shear between a post 14 cm (sides) and a beam 16/40 cm
// (middle): (8.7 k) 6615.8 N per plane at every angle of the corner, R_d = 2 · 0.9 · 6.6158 / 1.3 =
// 9.1604 kN per dowel.
#include "CConnectionCalc.h"

#include "connection_calc_test_support.h"
#include "dowelcircle_test_support.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DowelCircleCalculation : public TimberMaterials
{
protected:
  void New(bool bOwn, double postH, int nCount)
  {
    m_bOwn = bOwn;
    TRELM_SetString(doc.input, "progname", bOwn ? "TIRSK" : "STAB");
    dowelcircle_test::WriteDowelCircle(doc.input, doc.anschluss, 14, postH, 16, 40, nCount, 20.0);
  }
  void Load(int i, double N, double Q, double M)
  {
    CallDocument::Load(doc.input, i, N, Q, M, 3, m_bOwn);
    TRELM_SetInt(doc.input, "Anzahl", i + 1);
  }
  BYTE Run()
  {
    calc.m_hInput = doc.input;
    calc.m_hData = doc.input;
    calc.m_hResult = doc.result;
    calc.m_strProgName = m_bOwn ? "TIRSK" : "STAB";
    calc.m_strModuleName = "H3";
    calc.SetNorm(2, 1);
    calc.m_bOwnProgram = m_bOwn;
    return calc.CalcDowelCircle();
  }
  int LF(int i) const { return TRELM_FindFirstChild(doc.result, ("LF_" + std::to_string(i)).c_str()); }
  int Erg(int i) const { return TRELM_FindFirstChild(LF(i), "Erg_0"); }

  CallDocument doc;
  CConnectionCalc calc;
  bool m_bOwn = true;
};

// M 10 kNm, 8 dowels at r 20 cm: DM = 1000 / (8 · 20) = 6.25 kN, 6.25 / 9.1604 = 0.68228; Qh (post)
// = Qv (beam), the shear in the section through the centre, = 1000 / (pi · 20) = 15.9155 kN (the
// discrete sum over half the circle, 6.25 (1 + 2 cos 45°) = 15.089 kN, is smaller); the post's two
// parts 14/40 at the sides share Qh: tau = 1.5 · 15.9155 / (0.5 · 2 · 560) = 0.42631 N/mm², / 2.76923
// = 0.15395 ("0"); beam 16/40: 1.5 · 15.9155 / (0.5 · 640) = 0.74604, 0.26940 ("1"). One circle, one record: every dowel takes its
// 6.25 kN tangentially; the record is the first of them, level with the centre on the right, its
// force straight up: 90° to the horizontal beam's grain and to the horizontal.
TEST_F(DowelCircleCalculation, OwnPositionWritesTheCircleOfEveryLoadCase)
{
  New(true, 40, 8);
  Load(0, 0, 0, 10);
  LibraryTrace trace;
  ASSERT_EQ(Run(), TRUE);
  EXPECT_EQ(trace.Calls("HASKEL_DefineSystemValues").at(0), "20 0 1 20");
  EXPECT_EQ(trace.Calls("HASKEL_SetKCR").size(), 1u);
  EXPECT_EQ(TRELM_GetInt(doc.result, "maxLF"), 1);
  for (int lf : {0, 1})
  {
    EXPECT_EQ(TRELM_GetInt(LF(lf), "Anzahl"), 1);
    EXPECT_NEAR(TRELM_GetDouble(Erg(lf), "resP"), 6.25, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(Erg(lf), "WinkelR"), 90.0, 1e-6);
    EXPECT_NEAR(TRELM_GetDouble(Erg(lf), "Richtung"), 90.0, 1e-6);
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(Erg(lf), "Radius"), 20.0);
    EXPECT_EQ(TRELM_FindFirstChild(LF(lf), "Erg_1"), 0);
    EXPECT_NEAR(TRELM_GetDouble(LF(lf), "DM"), 6.25, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(LF(lf), "Qv"), 15.9155, 0.0001);
    EXPECT_NEAR(TRELM_GetDouble(LF(lf), "Qh"), 15.9155, 0.0001);
    EXPECT_NEAR(TRELM_GetDouble(Erg(lf), "Schub0"), 0.42631, 0.0001);
    EXPECT_NEAR(TRELM_GetDouble(Erg(lf), "rel_Schub0"), 0.15395, 0.0001);
    EXPECT_NEAR(TRELM_GetDouble(Erg(lf), "Schub1"), 0.74604, 0.0001);
    EXPECT_NEAR(TRELM_GetDouble(Erg(lf), "rel_Schub1"), 0.26940, 0.0001);
    EXPECT_NEAR(TRELM_GetDouble(Erg(lf), "Rd"), 9.1604, 0.001);
    EXPECT_NEAR(TRELM_GetDouble(Erg(lf), "relVE"), 0.68228, 0.0002);
    EXPECT_EQ(TRELM_GetInt(Erg(lf), "gewn"), 8);
    EXPECT_EQ(std::string(TRELM_GetString(Erg(lf), "db")), "M 12");
    EXPECT_NEAR(TRELM_GetDouble(LF(lf), "mrF"), 0.68228, 0.0002);
  }
  EXPECT_EQ(TRELM_FindFirstChild(doc.result, "result"), 0);
}

// Two circles of 8 dowels, r 15 and 15 − 5 = 10 cm, M 10 kNm and Q 8 kN: the polar moment 8 · 15² +
// 8 · 10² = 2600 cm² gives each outer dowel 1000 · 15 / 2600 = 5.7692 kN and each inner one 1000 · 10
// / 2600 = 3.8462 kN, V/n = 8 / 16 = 0.5 kN; each circle's governing dowel (level with the centre,
// on the right) 6.2692 kN, 0.68439, and 4.3462 kN, 0.47445. "Anzahl" 2, one record per circle with its
// radius and its 8 dowels; "mrF" the larger, 0.68439. The shear in the section through the centre
// 1000 · 200 / (pi · 2600) = 24.4854 kN (the discrete sum (5.7692 + 3.8462) · 2.41421 = 23.214 kN is
// smaller): the post's rel_Schub0 = 1.5 · 24.4854 / (0.5 · 1120) / 2.76923 · 10 = 0.23684.
TEST_F(DowelCircleCalculation, TwoCirclesOneRecordEach)
{
  m_bOwn = true;
  TRELM_SetString(doc.input, "progname", "TIRSK");
  dowelcircle_test::WriteDowelCircle(doc.input, doc.anschluss, 14, 40, 16, 40, 8, 15.0, "Stabdübel", "12 mm", 2, 2,
                                     5.0);
  Load(0, 0, 8, 10);
  LibraryTrace trace;
  ASSERT_EQ(Run(), TRUE);
  struct Circle
  {
    double radius, resP, relVE;
  };
  const Circle expected[2] = {{15.0, 6.26923, 0.68439}, {10.0, 4.34615, 0.47445}};
  for (int lf : {0, 1})
  {
    EXPECT_EQ(TRELM_GetInt(LF(lf), "Anzahl"), 2);
    EXPECT_NEAR(TRELM_GetDouble(LF(lf), "DM"), 5.76923, 1e-5);
    EXPECT_NEAR(TRELM_GetDouble(LF(lf), "DV"), 0.5, 1e-12);
    for (int i = 0; i < 2; ++i)
    {
      const TRELM_HANDLE h = TRELM_FindFirstChild(LF(lf), ("Erg_" + std::to_string(i)).c_str());
      ASSERT_NE(h, 0) << i;
      EXPECT_DOUBLE_EQ(TRELM_GetDouble(h, "Radius"), expected[i].radius);
      EXPECT_EQ(TRELM_GetInt(h, "gewn"), 8);
      EXPECT_NEAR(TRELM_GetDouble(h, "resP"), expected[i].resP, 1e-5) << i;
      EXPECT_NEAR(TRELM_GetDouble(h, "relVE"), expected[i].relVE, 0.0002) << i;
      EXPECT_NEAR(TRELM_GetDouble(h, "relF"), 0.68439, 0.0002) << i;
      EXPECT_NEAR(TRELM_GetDouble(h, "rel_Schub0"), 0.23684, 0.0001) << i;
    }
    EXPECT_EQ(TRELM_FindFirstChild(LF(lf), "Erg_2"), 0);
    EXPECT_NEAR(TRELM_GetDouble(LF(lf), "mrF"), 0.68439, 0.0002);
  }
  // the count across and its spacing reach the library
  EXPECT_EQ(trace.Calls("HASKEL_SetGroup").size(), 1u);
}

// Designing the count on the same two circles, M 10 kNm alone: the outer dowels take 1000 · 15 /
// (n · 325) = 46.154 / n <= 9.1604, n = 6 on each circle (7.6923 kN, 0.83974); both circles stay
// (the count across is kept for the design of the count).
TEST_F(DowelCircleCalculation, TwoCirclesDesignTheCountOfEach)
{
  m_bOwn = true;
  TRELM_SetString(doc.input, "progname", "TIRSK");
  dowelcircle_test::WriteDowelCircle(doc.input, doc.anschluss, 14, 40, 16, 40, 2, 15.0, "Stabdübel", "12 mm", 2, 2,
                                     5.0);
  TRELM_SetInt(doc.anschluss, "Nachweis", 0);
  TRELM_SetInt(doc.anschluss, "BemAuf", 1);
  Load(0, 0, 0, 10);
  ASSERT_EQ(Run(), TRUE);
  EXPECT_EQ(TRELM_GetInt(LF(1), "Anzahl"), 2);
  for (const char* circle : {"Erg_0", "Erg_1"})
    EXPECT_EQ(TRELM_GetInt(TRELM_FindFirstChild(LF(1), circle), "gewn"), 6) << circle;
  EXPECT_NEAR(TRELM_GetDouble(Erg(1), "relVE"), 0.83974, 0.0002);
}

// Post 14/10. Case 1 N 40 kN: the post's Qh = 40 / 2 = 20 kN on its two parts, tau = 1.5 · 20 /
// (0.5 · 2 · 140) = 2.1429, 0.77381 (it governs); the beam's Qv 0; dowels 40 / 8 = 5 kN along the horizontal beam: 0° to its
// grain and to the horizontal, 0.54583. Case 2 Q 50 kN: dowels 6.25 kN straight up, 90° to the beam's
// grain and to the horizontal, 0.68228, larger; the beam's Qv = 25 kN, 1.5 · 25 / (0.5 · 640) =
// 1.1719, 0.42322, and the post's 0 smaller. "mrF" stays case 0's 0.54583.
TEST_F(DowelCircleCalculation, TheGoverningCaseGivesTheLargestDowelUtilisationOfEveryCase)
{
  New(true, 10, 8);
  Load(0, 40, 0, 0);
  Load(1, 0, 50, 0);
  ASSERT_EQ(Run(), TRUE);
  EXPECT_NEAR(TRELM_GetDouble(Erg(2), "relVE"), 0.68228, 0.0002);
  EXPECT_NEAR(TRELM_GetDouble(Erg(0), "rel_Schub0"), 0.77381, 0.0001);
  EXPECT_NEAR(TRELM_GetDouble(Erg(0), "rel_Schub1"), 0.0, 1e-12);
  EXPECT_NEAR(TRELM_GetDouble(LF(2), "Qv"), 25.0, 1e-9);
  EXPECT_NEAR(TRELM_GetDouble(Erg(2), "rel_Schub1"), 0.42322, 0.0001);
  struct Angles
  {
    int lf;
    double toBeam, toHorizontal;
  };
  for (const Angles& a : {Angles{1, 0.0, 0.0}, Angles{2, 90.0, 90.0}})
  {
    EXPECT_NEAR(TRELM_GetDouble(Erg(a.lf), "WinkelR"), a.toBeam, 1e-9) << a.lf;
    EXPECT_NEAR(TRELM_GetDouble(Erg(a.lf), "Richtung"), a.toHorizontal, 1e-9) << a.lf;
  }
  for (int lf : {0, 1, 2})
    EXPECT_NEAR(TRELM_GetDouble(LF(lf), "mrF"), 0.54583, 0.0002) << lf;
}

// Another program's position never passes the crack factor and gets no summary; its results go
// straight into the result element.
TEST_F(DowelCircleCalculation, NoCrackFactorForOtherPrograms)
{
  CallDocument other;
  dowelcircle_test::WriteDowelCircle(other.input, other.anschluss, 14, 40, 16, 40, 8, 20.0);
  CallDocument::Load(other.input, 0, 0, 0, 10, 3, false);
  TRELM_SetInt(other.input, "Anzahl", 1);
  CConnectionCalc k;
  k.m_hInput = other.input;
  k.m_hData = other.input;
  k.m_hResult = other.result;
  k.m_strProgName = "STAB";
  k.SetNorm(2, 1);
  k.m_bOwnProgram = false;
  LibraryTrace trace;
  ASSERT_EQ(k.CalcDowelCircle(), TRUE);
  EXPECT_TRUE(trace.Calls("HASKEL_SetKCR").empty());
  EXPECT_NE(TRELM_FindFirstChild(TRELM_FindFirstChild(other.result, "LF_0"), "Erg_0"), 0);
  EXPECT_EQ(TRELM_FindFirstChild(other.result, "result"), 0);
}

}  // namespace
