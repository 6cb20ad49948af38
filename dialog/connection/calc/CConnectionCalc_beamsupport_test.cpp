// The beam support (H7) through CalcBeamSupport with the design library and, for the formed part,
// a catalogue whose design and splitting values the tests give. Numbers worked by hand after
// EN 1995-1-1 with the German annex: C24, class 3, service class 1: k_mod 0.9, f_c,90,d 1.7308,
// f_v,d 2.7692, f_m,d 16.615 N/mm², k_cr 0.5.
#include "CConnectionCalc.h"

#include "CFormedPart.h"
#include "CVerbind.h"
#include "connection_calc_test_support.h"
#include "hanger_test_support.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Name(const char* pattern, int i)
{
  return pattern + std::to_string(i);
}

// A calculation whose formed parts take the tests' design results and splitting values.
class PartCalc : public CConnectionCalc
{
public:
  struct Case
  {
    double f[6];
    double k1, k0;
    int nClass;
  };
  std::unique_ptr<CFormedPart> MakeFormedPart() override
  {
    return std::make_unique<CFormedPart>(OSTREL_TESTDATA "/sfp");
  }
  void DesignSupportPartCase(CFormedPart& part, const double pForces[6], double dKmod1, double dKmod0, int nClass,
                             int) override
  {
    Case c{};
    std::copy(pForces, pForces + 6, c.f);
    c.k1 = dKmod1;
    c.k0 = dKmod0;
    c.nClass = nClass;
    cases.push_back(c);
    part.m_Decisive.relTotal = partUtilisation;
  }
  double FormedPartSplitting(CFormedPart&, bool bMain, double& dEdge) override
  {
    dEdge = bMain ? edgeMain : edgeSecondary;
    return bMain ? r90Main : r90Secondary;
  }
  bool FormedPartCTPos(const CFormedPart&) const override { return ctPos; }

  std::vector<Case> cases;
  double partUtilisation = 0.5;
  double r90Main = 10.0, r90Secondary = 8.0;
  double edgeMain = 12.0, edgeSecondary = 12.0;
  bool ctPos = false;
};

class BeamSupport : public TimberMaterials
{
protected:
  void New(int nArt, bool bOwn = true)
  {
    m_bOwn = bOwn;
    TRELM_SetString(doc.input, "progname", bOwn ? "TIRSK" : "STAB");
    TRELM_SetString(doc.anschluss, "Feuchte", "Nutzungsklasse 1");
    TRELM_SetInt(doc.anschluss, "Art", nArt);
    hanger_test::Member(doc.input, "balken_0", 12, 24);
    hanger_test::Member(doc.input, "balken_1", 12, 24);
  }
  // The notch of the end support: c 15, h_ef 18, support depth 10.
  TRELM_HANDLE Notch(double le = 0.0, int brac = 0, int out = 0, int mat = 0)
  {
    const TRELM_HANDLE h = TRELM_AddChildElement(doc.input, "Ausklinkung");
    TRELM_SetDouble(h, "c", 15.0);
    TRELM_SetDouble(h, "he", 18.0);
    TRELM_SetDouble(h, "le", le);
    TRELM_SetInt(h, "brac", brac);
    TRELM_SetInt(h, "out", out);
    TRELM_SetInt(h, "Mat", mat);
    TRELM_SetDouble(h, "lb", 20.0);
    TRELM_SetDouble(h, "tb", 2.0);
    TRELM_SetInt(h, "version", 1);
    TRELM_SetDouble(doc.anschluss, "AufT", 10.0);
    return h;
  }
  // Load case i of the caller's data: N, Q, M, A and the class under the keys of the caller.
  void Load(int i, double A, int nClass = 3, double Ax = 0.0)
  {
    const TRELM_HANDLE hData = m_bOwn ? doc.input : doc.data;
    const TRELM_HANDLE h = TRELM_AddChildElement(hData, Name("lasten_", i).c_str());
    TRELM_SetDouble(h, m_bOwn ? "Az" : "A", A);
    TRELM_SetDouble(h, "Ax", Ax);
    TRELM_SetInt(h, m_bOwn ? "HZ" : "kled", nClass);
    TRELM_SetInt(hData, "Anzahl", i + 1);
  }
  BYTE Run(CConnectionCalc& c)
  {
    c.m_hInput = doc.input;
    c.m_hData = m_bOwn ? doc.input : doc.data;
    c.m_hResult = doc.result;
    c.m_strProgName = m_bOwn ? "TIRSK" : "STAB";
    c.m_strModuleName = "H7";
    c.SetNorm(2, 1);
    c.m_bOwnProgram = m_bOwn;
    return c.CalcBeamSupport();
  }
  BYTE Run() { return Run(calc); }
  // A new document for the next case of a table.
  void Fresh()
  {
    TRELM_CloseDoc(doc.doc);
    doc.doc = TRELM_CreateDoc("root");
    doc.input = TRELM_AddChildElement(TRELM_GetRootElement(doc.doc), "input");
    doc.anschluss = TRELM_AddChildElement(doc.input, "anschluss");
    doc.data = TRELM_AddChildElement(TRELM_GetRootElement(doc.doc), "data");
    doc.result = TRELM_AddChildElement(TRELM_GetRootElement(doc.doc), "result");
  }
  int Results() const { return m_bOwn ? doc.result : TRELM_FindFirstChild(doc.result, "all"); }
  int LF(int i) const { return TRELM_FindFirstChild(Results(), Name("LF_", i).c_str()); }
  double Get(int lf, const char* key) const { return TRELM_GetDouble(LF(lf), key); }
  double Summary() const { return TRELM_GetDouble(TRELM_FindFirstChild(doc.result, "result"), "Value"); }

  CallDocument doc;
  CConnectionCalc calc;
  bool m_bOwn = true;
};

class BeamSupportCalculation : public BeamSupport
{
};
class FormedPartSupport : public BeamSupport
{
};

// The end support of the beam 12/24 (member 1), h_ef 18, c 15, support 10, A 8 kN: k_v =
// 5/(√240·(√(0.75·0.25) + 0.8·100/240·√(1/0.75 - 0.5625))) = 0.4448, tau = 1.5·8/(0.5·12·18)·10 =
// 1.111 N/mm², k_v f_v,d = 1.2316, "rTd" 0.902; A_ef = 12·13 = 156 cm², 0.5128 N/mm², k_c,90 1.5,
// "rsc90d" 0.1975. Without a cut no cut-fibre keys; a trailing case without force is not counted.
TEST_F(BeamSupportCalculation, EndSupportOwnPosition)
{
  New(2);
  Notch();
  Load(0, 8.0);
  Load(1, 0.0);
  ASSERT_TRUE(Run());
  EXPECT_EQ(TRELM_GetInt(doc.result, "maxLF"), 1);
  for (int lf : {0, 1})
  {
    EXPECT_NEAR(Get(lf, "Td"), 1.1111, 1e-4);
    EXPECT_NEAR(Get(lf, "kv"), 0.4448, 1e-4);
    EXPECT_NEAR(Get(lf, "zTd"), 1.2316, 1e-4);
    EXPECT_NEAR(Get(lf, "rTd"), 0.9021, 1e-4);
    EXPECT_NEAR(Get(lf, "sc90d"), 0.5128, 1e-4);
    EXPECT_NEAR(Get(lf, "rsc90d"), 0.1975, 1e-4);
    EXPECT_NEAR(Get(lf, "Aeff"), 156.0, 1e-9);
    EXPECT_NEAR(Get(lf, "kc90"), 1.5, 1e-12);
    EXPECT_NEAR(Get(lf, "Az"), 8.0, 1e-12);
    EXPECT_FALSE(TRELM_DoesAttributeExist(LF(lf), "Md"));
    EXPECT_FALSE(TRELM_DoesAttributeExist(LF(lf), "Ft90d"));
  }
  EXPECT_EQ(LF(2), 0);
  EXPECT_EQ(TRELM_FindFirstChild(doc.result, "result"), 0);
}

// Another program's position sizes member 1 from its data (12/24 here over a record of 10/20) and
// gets the summary: the largest of "rsc90d" 0.1975 and "rTd" 0.902 (no reinforcement). With an
// inclined cut of 20 cm the cut fibres enter: 6·120/(12·18²)·10 = 1.8519 N/mm² against
// k_m,alpha f_m,d = 0.16685·16.615, 0.668; boards glued on: "rTd" leaves the utilisation.
TEST_F(BeamSupportCalculation, OtherProgramSummaryByReinforcementAndCut)
{
  New(2, false);
  hanger_test::Member(doc.input, "balken_1", 10, 20);
  TRELM_SetDouble(doc.data, "b", 12.0);
  TRELM_SetDouble(doc.data, "h", 24.0);
  Notch();
  Load(0, 8.0);
  ASSERT_TRUE(Run());
  EXPECT_NEAR(Summary(), 0.9021, 1e-4);

  Fresh();
  New(2, false);
  TRELM_SetDouble(doc.data, "b", 12.0);
  TRELM_SetDouble(doc.data, "h", 24.0);
  Notch(20.0, 1, 1, 0);
  Load(0, 8.0);
  CConnectionCalc c2;
  ASSERT_TRUE(Run(c2));
  EXPECT_NEAR(Get(1, "rel_RmAlphad"), 0.6680, 1e-4);
  EXPECT_NEAR(Get(1, "Md"), 1.2, 1e-12);
  EXPECT_NEAR(Get(1, "Ft90d"), 1.625, 1e-9);
  EXPECT_NEAR(Summary(), 0.6680, 1e-4);
}

// A reinforced notch keeps its residual section in shear with k_v = 1 (DIN EN 1995-1-1/NA, NCI to
// 6.5.2): boards glued on, A 20 kN: tau_d = 1.5·20/(12·18)·10 = 1.3889 N/mm² against k_cr f_v,d =
// 0.5·2.7692 = 1.3846 N/mm², "rTd_v" 1.0031, which governs the summary (the unreinforced "rTd" =
// 2.7778/1.2316 = 2.2553 does not count; the boards' glue line 4.0625/(2·6·20)·10 = 0.16927 against
// 0.51923, 0.326). Without a reinforcement there is no such key.
TEST_F(BeamSupportCalculation, ReinforcedNotchResidualSectionInShear)
{
  New(2, false);
  TRELM_SetDouble(doc.data, "b", 12.0);
  TRELM_SetDouble(doc.data, "h", 24.0);
  Notch(0.0, 1, 1, 0);
  Load(0, 20.0);
  ASSERT_TRUE(Run());
  for (int lf : {0, 1})
  {
    EXPECT_NEAR(Get(lf, "Td_v"), 1.3889, 1e-4);
    EXPECT_NEAR(Get(lf, "zTd_v"), 1.3846, 1e-4);
    EXPECT_NEAR(Get(lf, "rTd_v"), 1.0031, 1e-4);
    EXPECT_NEAR(Get(lf, "rTd"), 2.2553, 1e-4);
    EXPECT_NEAR(Get(lf, "rtefd"), 0.3260, 1e-4);
  }
  EXPECT_NEAR(Summary(), 1.0031, 1e-4);

  Fresh();
  New(2);
  Notch();
  Load(0, 20.0);
  CConnectionCalc c2;
  ASSERT_TRUE(Run(c2));
  EXPECT_FALSE(TRELM_DoesAttributeExist(LF(1), "rTd_v"));
}

// Screws that do not enter from above pass a negative diameter; from above a positive one.
TEST_F(BeamSupportCalculation, ScrewsFromBelowPassANegativeDiameter)
{
  for (int vonOben : {0, 1})
  {
    Fresh();
    New(2);
    const TRELM_HANDLE hNotch = Notch(0.0, 1, 0);
    // The first kind and type of the reinforcement list with sizes in the materials.
    CVerbind v;
    v.SetDesignCode(2, 1);
    v.SetConnectionSystem(10);
    v.FillKindList(70);
    v.SetMemberSize(true, 12, 24);
    v.SetMemberSize(false, 12, 24);
    v.SetMemberMaterials("C24", "C24");
    bool bFound = false;
    for (v.Typ = 0; !bFound && v.Typ < v.m_arrKinds.GetSize(); ++v.Typ)
    {
      v.RefreshTypeList(false);
      for (v.Art = 0; !bFound && v.Art < v.m_arrTypes.GetSize(); ++v.Art)
      {
        v.FillSizeList(true, false);
        v.Durchm = 1;
        bFound = v.m_arrSizes.GetSize() > 1 && v.GetFastenerRadius() > 0.0;
      }
    }
    ASSERT_TRUE(bFound);
    --v.Typ;
    --v.Art;
    v.AnzF = 2;
    v.AnzS = 1;
    v.UpdateFastenerCount();
    v.vonOben = vonOben;
    v.WriteToDocument(hNotch, 70);
    Load(0, 8.0);
    LibraryTrace trace;
    CConnectionCalc c;
    Run(c);
    const std::vector<std::string> calls = trace.Calls("HASKEL_SetInsideBracingValues");
    ASSERT_EQ(calls.size(), 1u) << vonOben;
    std::istringstream in(calls[0]);
    double type = 0, diameter = 0;
    in >> type >> diameter;
    EXPECT_EQ(diameter < 0.0, vonOben == 0) << calls[0];
    EXPECT_NE(diameter, 0.0);
  }
}

// A board outside the sheathing list stops before any session with its message.
TEST_F(BeamSupportCalculation, BoardOutsideTheListStops)
{
  New(2);
  Notch(0.0, 1, 1, 9999);
  Load(0, 8.0);
  LibraryTrace trace;
  EXPECT_FALSE(Run());
  for (const std::string& kind : trace.Calls("HASKEL_StartSession"))
    EXPECT_EQ(kind, "0");   // the check's fastener questions only
  const TRELM_HANDLE hError = TRELM_FindFirstChild(doc.result, "error");
  ASSERT_NE(hError, 0);
  EXPECT_STREQ(TRELM_GetString(hError, "Message"), "Verstärkungsmaterial 9999 ist nicht vorhanden");
}

// Missing input stops; "Art" 4 returns TRUE and writes only "all" for another program.
TEST_F(BeamSupportCalculation, MissingInputAndUnknownKind)
{
  New(2);
  Load(0, 8.0);
  EXPECT_FALSE(Run());   // no "Ausklinkung"

  Fresh();
  New(4, false);
  Load(0, 8.0);
  LibraryTrace trace;
  CConnectionCalc c;
  EXPECT_TRUE(Run(c));
  for (const std::string& kind : trace.Calls("HASKEL_StartSession"))
    EXPECT_EQ(kind, "0");   // the check's fastener questions only
  const TRELM_HANDLE hAll = TRELM_FindFirstChild(doc.result, "all");
  ASSERT_NE(hAll, 0);
  EXPECT_EQ(TRELM_GetFirstChild(hAll), 0);
  EXPECT_EQ(TRELM_FindFirstChild(doc.result, "result"), 0);
}

// "TypC" 0 … 4 pass the library's codes 1, 2, 4, 5, 6.
TEST_F(BeamSupportCalculation, CrossPressureTypes)
{
  const int expected[] = {1, 2, 4, 5, 6};
  for (int t = 0; t < 5; ++t)
  {
    Fresh();
    New(1);
    TRELM_SetInt(doc.anschluss, "TypC", t);
    TRELM_SetInt(doc.anschluss, "Eine", 1);
    TRELM_SetDouble(doc.anschluss, "AufT", 10.0);
    Load(0, 20.0);
    LibraryTrace trace;
    CConnectionCalc c;
    Run(c);
    const std::vector<std::string> calls = trace.Calls("HASKEL_PRESS_SetValues");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(std::atoi(calls[0].c_str()), expected[t]) << t;
  }
}

// "TypC" 0 for another program: the beam 12/24 (from the data) on a beam 14/28 spanning 200 cm,
// A 20 kN short term (f_c,90,d = 2.5·0.9/1.3 = 1.7308 N/mm²): the supporting beam's cross
// pressure 20/(14·(12 + 6))·10 = 0.7937 N/mm², 0.7937/1.7308 = 0.4586; the beam's, continuing
// over the support, 20/(12·(14 + 6))·10 = 0.8333, 0.8333/(1.5·1.7308) = 0.3210; bending
// 1000/1829.33·10 = 5.4665, 0.3290; shear 0.7653, 0.2764. The governing values on "LF_0", the
// summary their largest, 0.4586. A trailing case without forces is not passed.
TEST_F(BeamSupportCalculation, CrossPressureGoverningValues)
{
  New(1, false);
  hanger_test::Member(doc.input, "balken_1", 14, 28);
  TRELM_SetDouble(doc.data, "b", 12.0);
  TRELM_SetDouble(doc.data, "h", 24.0);
  TRELM_SetInt(doc.anschluss, "TypC", 0);
  TRELM_SetInt(doc.anschluss, "Eine", 1);
  TRELM_SetDouble(doc.anschluss, "SAbst", 200.0);
  Load(0, 10.0);
  Load(1, 20.0);
  Load(2, 0.0);
  LibraryTrace trace;
  ASSERT_TRUE(Run());
  EXPECT_EQ(trace.Calls("HASKEL_SetLoadcase").size(), 2u);
  EXPECT_EQ(TRELM_GetInt(LF(0), "v02"), 2);
  EXPECT_NEAR(Get(0, "v11"), 0.4586, 1e-4);
  EXPECT_NEAR(Get(0, "v12"), 0.3210, 1e-4);
  EXPECT_NEAR(Get(0, "v09"), 0.3290, 1e-4);
  EXPECT_NEAR(Get(0, "v10"), 0.2764, 1e-4);
  EXPECT_NEAR(Get(1, "v11"), 0.4586 / 2.0, 1e-4);
  EXPECT_NEAR(Get(2, "v07"), 0.7937, 1e-4);
  EXPECT_NEAR(Get(2, "v08"), 0.8333, 1e-4);
  EXPECT_NEAR(Get(2, "v14"), 240.0, 1e-9);
  EXPECT_NEAR(Get(2, "v19"), 1.5, 1e-12);
  EXPECT_NEAR(Summary(), 0.4586, 1e-4);
}

// The tenon 8 × 6 × 4 (ao 10, 2 below the main beam's top) of a secondary beam 10/20 (from the
// data) in a main beam 12/24; the second case A 3, Q 5, M 2 governs every value: the tenon
// 3/(0.76447·2.7692·0.5·8·6/1.5/10) = 0.8857, the mortise 3/(1.7308·8·7/10) = 0.3095, the main
// beam's bending 200/1101.3·10/16.615 = 0.1093 and shear 1.5·5/(0.5·264)·10/2.7692 = 0.2052. The
// summary their largest; a trailing case without forces is not passed.
TEST_F(BeamSupportCalculation, TenonGoverningValues)
{
  New(3, false);
  hanger_test::Member(doc.input, "balken_0", 8, 16);
  TRELM_SetDouble(doc.data, "b", 10.0);
  TRELM_SetDouble(doc.data, "h", 20.0);
  TRELM_SetDouble(doc.input, "Zapfen_b", 8.0);
  TRELM_SetDouble(doc.input, "Zapfen_h", 6.0);
  TRELM_SetDouble(doc.input, "Zapfen_t", 4.0);
  TRELM_SetDouble(doc.input, "Zapfen_ao", 10.0);
  TRELM_SetDouble(doc.input, "Zapfen_dh", 2.0);
  const double loads[3][4] = {{0.0, 1.0, 0.5, 1.0}, {0.0, 5.0, 2.0, 3.0}, {0.0, 0.0, 0.0, 0.0}};
  for (int i = 0; i < 3; ++i)
  {
    Load(i, loads[i][3]);
    const TRELM_HANDLE h = TRELM_FindFirstChild(doc.data, Name("lasten_", i).c_str());
    TRELM_SetDouble(h, "N", loads[i][0]);
    TRELM_SetDouble(h, "Q", loads[i][1]);
    TRELM_SetDouble(h, "M", loads[i][2]);
  }
  LibraryTrace trace;
  ASSERT_TRUE(Run());
  EXPECT_EQ(trace.Calls("HASKEL_TENON_SetLoadcase").size(), 2u);
  EXPECT_EQ(TRELM_GetInt(Results(), "maxLF"), 2);
  for (const char* key : {"LFL", "LFZ", "LFHS", "LFHT"})
    EXPECT_EQ(TRELM_GetInt(LF(0), key), 2) << key;
  EXPECT_NEAR(Get(0, "rel_Zapfen"), 0.8857, 1e-4);
  EXPECT_NEAR(Get(0, "rel_Loch"), 0.3095, 1e-4);
  EXPECT_NEAR(Get(0, "rel_Sigma"), 0.1093, 1e-4);
  EXPECT_NEAR(Get(0, "rel_Schub"), 0.2052, 1e-4);
  EXPECT_NEAR(Get(2, "Netto_A"), 264.0, 1e-9);
  EXPECT_NEAR(Get(2, "m_f_KL"), 7.0, 1e-12);
  EXPECT_NEAR(Summary(), 0.8857, 1e-4);
}

// b₁ 16, A 20: "EMoment" (0.5·16 + 3.0)·20/100 = 2.2 kNm. R90d_H 10: rel 2.0, kein_H 0, Ft90d_H
// 20; the reinforcement share with h_e 12 cm of h₁ 24 cm: a = 0.5, (1 - 0.75 + 0.25)·20 = 10.0 kN
// in class 3. "CTPos" off and A ≥ 0: no secondary-beam check. k_mod 0.9 of both members passed.
TEST_F(FormedPartSupport, EccentricityAndCrossTension)
{
  New(0);
  hanger_test::Member(doc.input, "balken_1", 16, 24);
  Load(0, 20.0);
  PartCalc c;
  ASSERT_TRUE(Run(c));
  ASSERT_EQ(c.cases.size(), 1u);
  EXPECT_NEAR(c.cases[0].k1, 0.9, 1e-9);
  EXPECT_NEAR(c.cases[0].k0, 0.9, 1e-9);
  EXPECT_EQ(c.cases[0].f[0], 20.0);
  EXPECT_NEAR(Get(1, "EMoment"), 2.2, 1e-12);
  const TRELM_HANDLE q = TRELM_FindFirstChild(LF(1), "Querzug");
  EXPECT_NEAR(TRELM_GetDouble(q, "rel_R90d_H"), 2.0, 1e-12);
  EXPECT_NEAR(TRELM_GetDouble(q, "Ft90d_H"), 20.0, 1e-12);
  EXPECT_EQ(TRELM_GetInt(q, "kein_H"), 0);
  EXPECT_NEAR(TRELM_GetDouble(q, "Ft90d_H_V3"), 10.0, 1e-12);
  EXPECT_EQ(TRELM_GetInt(q, "kein_N"), 1);
  EXPECT_EQ(TRELM_GetDouble(q, "rel_R90d_N"), 0.0);
  EXPECT_NEAR(Get(0, "maxEMoment3"), 2.2, 1e-12);
  EXPECT_EQ(Get(0, "minEMoment3"), 0.0);
  EXPECT_EQ(TRELM_GetInt(doc.result, "maxLF"), 1);
  EXPECT_NE(TRELM_FindFirstChild(doc.result, "Formteil"), 0);
}

// "CTPos" off: a negative force gets the secondary-beam check (8/8 = 1.0, not above 1: no
// reinforcement force); "CTPos" on every case gets it. A zero case in the middle is designed and
// the count ends at the last case with a force; a trailing zero case is not designed.
TEST_F(FormedPartSupport, SecondaryBeamCheckAndCount)
{
  for (bool ctPos : {false, true})
  {
    Fresh();
    New(0);
    Load(0, -8.0);
    Load(1, 0.0);
    Load(2, 4.0);
    Load(3, 0.0);
    PartCalc c;
    c.ctPos = ctPos;
    ASSERT_TRUE(Run(c));
    EXPECT_EQ(c.cases.size(), 3u);
    EXPECT_EQ(TRELM_GetInt(doc.result, "maxLF"), 3);
    const TRELM_HANDLE q1 = TRELM_FindFirstChild(LF(1), "Querzug");
    const TRELM_HANDLE q3 = TRELM_FindFirstChild(LF(3), "Querzug");
    EXPECT_EQ(TRELM_GetInt(q1, "kein_N"), 0);
    EXPECT_NEAR(TRELM_GetDouble(q1, "rel_R90d_N"), 1.0, 1e-12);
    EXPECT_EQ(TRELM_GetDouble(q1, "Ft90d_N_V3"), 0.0);
    EXPECT_EQ(TRELM_GetInt(q3, "kein_N"), ctPos ? 0 : 1) << ctPos;
  }
}

// A splitting capacity of 0 could not be computed (a part whose holes the catalogue does not
// give): against the forces of 5 and 12 kN the check of either member is not verified (the
// library's 1e9), never passed; without a force there is nothing to verify. Of the two checks not
// verified the larger force governs.
TEST_F(FormedPartSupport, ASplittingCapacityThatWasNotComputedIsNotVerified)
{
  New(0);
  Load(0, 5.0);
  Load(1, 0.0);
  Load(2, -12.0);
  PartCalc c;
  c.r90Main = 0.0;
  c.r90Secondary = 0.0;
  c.ctPos = true;
  ASSERT_TRUE(Run(c));
  for (int lf : {1, 3})
  {
    SCOPED_TRACE(lf);
    const TRELM_HANDLE q = TRELM_FindFirstChild(LF(lf), "Querzug");
    EXPECT_EQ(TRELM_GetInt(q, "kein_H"), 0);
    EXPECT_EQ(TRELM_GetInt(q, "kein_N"), 0);
    EXPECT_EQ(TRELM_GetDouble(q, "rel_R90d_H"), 1e9);
    EXPECT_EQ(TRELM_GetDouble(q, "rel_R90d_N"), 1e9);
  }
  const TRELM_HANDLE q2 = TRELM_FindFirstChild(LF(2), "Querzug");
  EXPECT_EQ(TRELM_GetDouble(q2, "rel_R90d_H"), 0.0);
  EXPECT_EQ(TRELM_GetDouble(q2, "rel_R90d_N"), 0.0);
  const TRELM_HANDLE q0 = TRELM_FindFirstChild(LF(0), "Querzug");
  EXPECT_EQ(TRELM_GetDouble(q0, "rel_R90d_H"), 1e9);
  EXPECT_NEAR(TRELM_GetDouble(q0, "Ft90d_H"), 12.0, 1e-12);
  EXPECT_NEAR(TRELM_GetDouble(q0, "Ft90d_N"), 12.0, 1e-12);
}

// A part used above 1.0 reports its cross-tension checks as not applicable; the summary is the
// part's utilisation. A class outside 0 … 5 writes no per-class entry, but its values govern.
TEST_F(FormedPartSupport, PartAboveOneAndClassOutsideTheTable)
{
  New(0, false);
  TRELM_SetDouble(doc.data, "b", 12.0);
  TRELM_SetDouble(doc.data, "h", 24.0);
  Load(0, 20.0, 7);
  PartCalc c;
  c.partUtilisation = 1.2;
  ASSERT_TRUE(Run(c));
  const TRELM_HANDLE q0 = TRELM_FindFirstChild(LF(0), "Querzug");
  EXPECT_EQ(TRELM_GetInt(q0, "kein_H"), 1);
  EXPECT_EQ(TRELM_GetDouble(q0, "rel_R90d_H"), 0.0);
  EXPECT_NEAR(TRELM_GetDouble(q0, "R90d_H"), 10.0, 1e-12);
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(TRELM_GetDouble(q0, ("Ft90d_H_V" + std::to_string(k)).c_str()), 0.0);
  EXPECT_NEAR(Summary(), 1.2, 1e-12);
}

}  // namespace
