// The jointed section of the timber member program (program "HOLZ", module "Q1") through
// CalcMemberConnection with the design library, worked by hand after EN 1995-1-1 Annex B: a
// T-section of C24 (E 11000, rho_mean 1.2·350 = 420), flange "Q2" 20/6 nailed onto a web "Q1" 6/20, nails
// 4.2 × 100 (f_u 600, not predrilled) at 10 cm, span 400 cm, class 3, service class 1.
#include "CConnectionCalc.h"

#include "connection_calc_test_support.h"
#include "hanger_test_support.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class MemberConnectionCalculation : public TimberMaterials
{
protected:
  void New(int nType, int nState = 0)
  {
    TRELM_SetString(doc.input, "progname", "HOLZ");
    hA = TRELM_AddChildElement(doc.input, "Anschluss");
    TRELM_SetInt(hA, "Feuchte", 0);
    TRELM_SetInt(hA, "Typ", nType);
    TRELM_SetDouble(hA, "e", 0.0);
    TRELM_SetDouble(hA, "Abstand", 10.0);
    TRELM_SetString(hA, "Verbind", "nägel");
    CVerbind v;
    v.SetDesignCode(2, 1);
    v.SetConnectionSystem(10);
    v.FillKindList(120);
    v.Typ = hanger_test::IndexOf(v.m_arrKinds, "Nägel");
    v.RefreshTypeList(false);
    v.Art = 0;
    v.SetMemberSize(true, 6, 20);
    v.SetMemberSize(false, 20, 6);   // as the driver sets them: the flange's height first
    v.SetMemberMaterials("C24", "C24");
    v.FillSizeList(true, false);
    m_strNail.Empty();
    for (int i = 0; i < v.m_arrSizes.GetSize(); ++i)
      if (v.m_arrSizes[i].Find("4.2x100") >= 0)
        m_strNail = v.m_arrSizes[i];
    ASSERT_FALSE(m_strNail.IsEmpty());
    TRELM_SetString(hA, "VMArt", v.m_arrTypes[0]);
    TRELM_SetString(hA, "Durchm", m_strNail);
    TRELM_SetInt(hA, "Bohr", 0);
    TRELM_SetDouble(hA, "l", 400.0);
    TRELM_SetDouble(hA, "lz", 0.0);
    TRELM_SetInt(hA, "Zustand", nState);
    hanger_test::Member(doc.input, "Q1", 6, 20);
    hanger_test::Member(doc.input, "Q2", 20, 6);
  }
  void Load(int i, double Qz, double My, int nClass = 3)
  {
    const int h = TRELM_AddChildElement(doc.input, ("lasten_" + std::to_string(i)).c_str());
    TRELM_SetDouble(h, "Qz", Qz);
    TRELM_SetDouble(h, "My", My);
    TRELM_SetInt(h, "kled", nClass);
    TRELM_SetInt(doc.input, "Anzahl", i + 1);
  }
  BYTE Run(int nNorm = 2)
  {
    calc.m_hInput = doc.input;
    calc.m_hData = doc.input;
    calc.m_hResult = doc.result;
    calc.m_strProgName = "HOLZ";
    calc.m_strModuleName = "Q1";
    calc.SetNorm(nNorm, 1);
    calc.m_bOwnProgram = false;
    return calc.CalcMemberConnection();
  }
  int Case(int i) const { return TRELM_FindFirstChild(doc.result, ("lasten_" + std::to_string(i)).c_str()); }

  CallDocument doc;
  CConnectionCalc calc;
  int hA = 0;
  CString m_strNail;
};

// K_u = 2/3·420^1.5·4.2^0.8/30 = 602.92 N/mm; gamma_2 = 1/(1 + pi²·11000·12000·100/(602.92·4000²))
// = 0.06894; the flange's centroid 30, the web's 160 mm below the top: z_s = (0.06894·12000·30 +
// 12000·160)/(0.06894·12000 + 12000) = 151.62, a_web 8.384, a_flange −121.62; EI_ef = 11000·(4.0e7 +
// 3.6e6 + 0.06894·12000·121.62² + 12000·8.384²) = 6.2348e11 Nmm² (I_ef 5668.0 cm⁴). My 5 kNm: the
// web 11000·8.384·5e6/EI = 0.7396 and 0.5·11000·200·5e6/EI = 8.8215 N/mm²: 0.7396/10.038 +
// 8.8215/16.615 = 0.6046. Qz 5 kN: the nail 0.06894·11000·12000·121.62·100·5000/EI = 0.8876 kN
// against R_d = 0.9·1247.8/1.3 = 863.87 N ((8.6)(f) with f_h 18.660, M_y 7511.4, t_1 60, t_2 40):
// 1.0274. The trailing case without forces is not passed; "lasten_0" the governing case.
TEST_F(MemberConnectionCalculation, StackedSection)
{
  New(1);
  Load(0, 5, 5);
  Load(1, 0, 0);
  LibraryTrace trace;
  ASSERT_EQ(Run(), TRUE);
  const int qw = TRELM_FindFirstChild(doc.result, "QW");
  ASSERT_NE(qw, 0);
  EXPECT_NEAR(TRELM_GetDouble(qw, "Iy"), 5668.0, 0.1);
  EXPECT_NEAR(TRELM_GetDouble(qw, "Gammay2"), 0.06894, 0.00001);
  EXPECT_NEAR(TRELM_GetDouble(qw, "Cy"), 602.92, 0.01);
  EXPECT_NEAR(TRELM_GetDouble(Case(1), "rRSy1u"), 0.6046, 0.0001);
  EXPECT_NEAR(TRELM_GetDouble(Case(1), "Rdm"), 1.0274, 0.0002);
  EXPECT_EQ(TRELM_GetInt(Case(0), "LF"), 1);
  EXPECT_NEAR(TRELM_GetDouble(Case(0), "kmod"), 0.9, 1e-12);
  EXPECT_EQ(TRELM_GetInt(Case(1), "NrSz"), 0);
  EXPECT_EQ(TRELM_GetInt(Case(1), "NrrSz"), 0);
  EXPECT_FALSE(TRELM_DoesAttributeExist(Case(1), "Sz0"));
  EXPECT_EQ(Case(2), 0);
  EXPECT_EQ(static_cast<int>(trace.Calls("HASKEL_CONNECT_SetLoadcase").size()), 1);
  EXPECT_EQ(static_cast<int>(trace.Calls("HASKEL_SetDowelSIA").size()), 0);
}

// The serviceability slip modulus ("Zustand" 1): K_ser 904.38, gamma_2 =
// 1/(1 + pi²·11000·12000·100/(904.38·4000²)) = 0.09997.
TEST_F(MemberConnectionCalculation, ServiceState)
{
  New(1, 1);
  Load(0, 0, 1);
  ASSERT_EQ(Run(), TRUE);
  EXPECT_NEAR(TRELM_GetDouble(TRELM_FindFirstChild(doc.result, "QW"), "Gammay2"), 0.09997, 0.00001);
}

// Earlier cases without forces are passed, the last is not; no case with a force writes only
// "lasten_0" beside "QW".
TEST_F(MemberConnectionCalculation, ZeroCases)
{
  New(1);
  Load(0, 0, 0);
  Load(1, 5, 5);
  Load(2, 0, 0);
  {
    LibraryTrace trace;
    ASSERT_EQ(Run(), TRUE);
    EXPECT_EQ(static_cast<int>(trace.Calls("HASKEL_CONNECT_SetLoadcase").size()), 2);
  }
  EXPECT_NE(Case(2), 0);
  EXPECT_NEAR(TRELM_GetDouble(Case(2), "Rdm"), 1.0274, 0.0002);
  EXPECT_EQ(TRELM_GetInt(Case(0), "LF"), 2);
}

TEST_F(MemberConnectionCalculation, NoForces)
{
  New(1);
  Load(0, 0, 0);
  ASSERT_EQ(Run(), TRUE);
  EXPECT_NE(Case(0), 0);
  EXPECT_EQ(Case(1), 0);
}

// SIA 265 passes the four dowel values whatever the fastener; the library refuses the code: one
// "error" child, no results, FALSE. A missing "Anschluss" writes nothing.
TEST_F(MemberConnectionCalculation, RefusalAndMissingInput)
{
  New(1);
  Load(0, 5, 5);
  {
    LibraryTrace trace;
    EXPECT_EQ(Run(3), FALSE);
    EXPECT_EQ(static_cast<int>(trace.Calls("HASKEL_SetDowelSIA").size()), 4);
  }
  EXPECT_NE(TRELM_FindFirstChild(doc.result, "error"), 0);
  EXPECT_EQ(Case(0), 0);
  TRELM_DeleteElement(hA);
  TRELM_DeleteAllElements(doc.result, "error");
  TRELM_DeleteAllElements(doc.result, "QW");
  EXPECT_EQ(Run(), FALSE);
  EXPECT_EQ(TRELM_GetFirstChild(doc.result), 0);
}

}  // namespace

namespace {

// The fastener group's members by section type: "Typ" 4 takes the taller of "Q1" and "Q3" ("Q3",
// C30, when both are 20 high) with "Q1"'s width beside "Q2" turned; "Typ" 3 turns both; "Typ" 2
// keeps the widths as thicknesses.
TEST_F(MemberConnectionCalculation, GroupMembersBySectionType)
{
  struct Case
  {
    int type;
    double t1, h1, t2, h2;
    const char* second;
  };
  for (const Case c : {Case{4, 6, 20, 20, 6, "C30"}, Case{3, 6, 20, 20, 6, "C24"}, Case{2, 20, 6, 6, 20, "C24"}})
  {
    SCOPED_TRACE(c.type);
    CallDocument fresh;
    std::swap(doc.doc, fresh.doc);
    std::swap(doc.input, fresh.input);
    std::swap(doc.result, fresh.result);
    New(c.type);
    CBauteil q3;
    q3.FillCategoryLists(0, 2, 1);
    q3.Exist = 1;
    q3.b.SetValue(6);
    q3.h.SetValue(20);
    q3.Mat = "C30";
    q3.WriteToDocument(doc.input, "Q3");
    Load(0, 5, 5);
    Run();
    const CVerbind& g = calc.m_Groups[0];
    EXPECT_DOUBLE_EQ(g.Breite1, c.t1);
    EXPECT_DOUBLE_EQ(g.Hoehe1, c.h1);
    EXPECT_DOUBLE_EQ(g.Breite2, c.t2);
    EXPECT_DOUBLE_EQ(g.Hoehe2, c.h2);
    EXPECT_EQ(g.m_strMatName1, c.second);
    EXPECT_EQ(g.m_nSys, 10);
  }
}

}  // namespace
