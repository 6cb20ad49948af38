// The checks that several connection types share: the governing minimum distances over the load
// cases (the forces each case hands to the design library, read from its call trace), the rows
// beside a slotted-in plate and the approval flags of the product screws.
#include "CConnectionCheck.h"

#include "haskel_trace.h"
#include "timber_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{

constexpr double kHalfPi = 1.5707963267948966;

int FindText(const CStringArray& a, const char* text)
{
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    if (a[i] == text)
      return static_cast<int>(i);
  ADD_FAILURE() << "no entry " << text;
  return 0;
}

class SharedConnectionChecks : public TimberMaterials
{
protected:
  SharedConnectionChecks() : m_doc(TRELM_CreateDoc("root"))
  {
    const int root = TRELM_GetRootElement(m_doc);
    m_input = TRELM_AddChildElement(root, "input");
    m_anschluss = TRELM_AddChildElement(m_input, "anschluss");
    m_data = TRELM_AddChildElement(root, "data");
    c.m_hInput = m_input;
    c.m_hData = m_data;
    c.SetNorm(2, 1);
  }
  ~SharedConnectionChecks() override
  {
    HASKEL_SetTrace(0);
    TRELM_CloseDoc(m_doc);
  }

  // Group 0: bolts M 12 between two C24 members 8/20.
  void Bolts()
  {
    CVerbind& g = c.m_Groups[0];
    g.SetDesignCode(2, 1);
    g.SetConnectionSystem(20);
    g.FillKindList(20);
    g.Typ = FindText(g.m_arrKinds, "Bolzen");
    g.RefreshTypeList(false);
    g.Art = 0;
    g.SetMemberSize(true, 8.0, 20.0);
    g.SetMemberSize(false, 8.0, 20.0);
    g.SetMemberMaterials("C24", "C24");
    g.FillSizeList(true, false);
    g.Durchm = 0;
  }
  void Case(int i, double N, double Q, double M)
  {
    const int h = TRELM_AddChildElement(m_data, ("lasten_" + std::to_string(i)).c_str());
    TRELM_SetDouble(h, "Nb", N);
    TRELM_SetDouble(h, "Qz", Q);
    TRELM_SetDouble(h, "My", M);
  }
  // Each distance question of the call with the forces the library holds at that moment (normal
  // force, shear force, moment).
  std::vector<std::string> RunGoverning()
  {
    HASKEL_ClearTrace();
    HASKEL_SetTrace(1);
    c.SetGoverningMinimumDistances(0);
    HASKEL_SetTrace(0);
    std::vector<std::string> out;
    std::string forces = "?";
    for (const std::string& line : HaskelTraceLines())
    {
      const std::size_t blank = line.find(' '), next = line.find(' ', blank + 1);
      const std::string name = line.substr(0, blank), args = next == std::string::npos ? "" : line.substr(next + 1);
      if (name == "HASKEL_FAST_SetInternalForces")
        forces = args;
      else if (name == "HASKEL_FAST_MinimumDistances")
        out.push_back("mode " + args + ": " + forces);
    }
    return out;
  }
  void ExpectMinima(double aup, double arp, double aus, double ars, const std::string& name)
  {
    const CVerbind& g = c.m_Groups[0];
    EXPECT_NEAR(g.min_aup.GetValue(), aup, 1e-9) << name;
    EXPECT_NEAR(g.min_arp.GetValue(), arp, 1e-9) << name;
    EXPECT_NEAR(g.min_aus.GetValue(), aus, 1e-9) << name;
    EXPECT_NEAR(g.min_ars.GetValue(), ars, 1e-9) << name;
  }
  void ExpectAngleBounds(double max, double min, const std::string& name)
  {
    const CVerbind& g = c.m_Groups[0];
    EXPECT_DOUBLE_EQ(g.m_dAlphaMax1, max) << name;
    EXPECT_DOUBLE_EQ(g.m_dAlphaMax2, max) << name;
    EXPECT_DOUBLE_EQ(g.m_dAlphaMin1, min) << name;
    EXPECT_DOUBLE_EQ(g.m_dAlphaMin2, min) << name;
  }

  CConnectionCheck c;
  int m_doc, m_input, m_anschluss, m_data;
};

TEST_F(SharedConnectionChecks, GoverningMinimumDistancesOverTheLoadCases)
{
  // The library answers the most demanding angle for each distance of bolts 12 mm (EC5 8.5.2):
  // a1 = (4 + 1) d = 6.0 cm at 0°, a3,t = max(7 d, 8 cm) = 8.4 cm, a2 = 4 d = 4.8 cm,
  // a4,t = (2 + 2) d = 4.8 cm at 90°.
  struct GoverningCase
  {
    const char* name;
    const char* module;
    std::function<void(int anschluss)> setup;
    std::vector<std::array<double, 3>> cases;   // Nb, Qz, My; a case of three zeros is skipped
    std::vector<std::string> expected;          // the distance questions with their forces
    bool noLoad;                                // the bounds of the no-load case afterwards
    double angle;                               // the first member angle afterwards (radians)
  };
  const auto lap = [](int groups, double lever, int moment = 0) {
    return [=](int a) {
      TRELM_SetInt(a, "Gruppen", groups);
      TRELM_SetDouble(a, "Abstand", lever);
      TRELM_SetInt(a, "Nachweis", moment);
    };
  };
  // The group holds 1.5, -2.5, 0 before the call: the no-load case asks with them untouched.
  const std::vector<GoverningCase> cases = {
      {"lap joint, no cases", "H2", lap(0, 0.0), {}, {"mode 8: 1.5 -2.5 0"}, true, 0.3},
      {"lap joint, all cases zero", "H2", lap(0, 0.0), {{0, 0, 0}, {0, 0, 0}}, {"mode 8: 1.5 -2.5 0"}, true, 0.0},
      {"one group, the moment not taken", "H2", lap(0, 0.0), {{10, 5, 2}, {0, 0, 0}, {-4, 0, 0}},
       {"mode 8: 10 5 0", "mode 8: -4 0 0"}, false, 0.0},
      {"one group, the moment taken", "H2", lap(0, 0.0, 1), {{10, 5, 2}},
       {"mode 8: 10 5 2"}, false, 0.0},
      // 0.6 N and |M| 100 / e + 0.6 |Q| = 2 * 100 / 20 + 0.6 * 5 = 13 kN
      {"two groups at 20 cm", "H2", lap(1, 20.0), {{10, 5, -2}, {0, -5, 0}},
       {"mode 8: 6 13 0", "mode 8: 0 3 0"}, false, 0.0},
      {"two groups without a lever arm", "H2", lap(1, 0.0), {{10, 5, 2}}, {"mode 8: 1.5 -2.5 0"}, true, 0.3},
      // "Gruppen" 2 is two groups as well: without a lever arm the no-load case, not 2 * 100 / 0
      {"\"Gruppen\" 2 without a lever arm", "H2", lap(2, 0.0), {{10, 5, 2}}, {"mode 8: 1.5 -2.5 0"}, true, 0.3},
      {"\"Gruppen\" 2 with a negative lever arm", "H2", lap(2, -5.0), {{10, 5, 2}}, {"mode 8: 1.5 -2.5 0"}, true, 0.3},
      {"lap joint of more than 19 shear planes", "H2",
       [=](int a) {
         lap(1, 20.0)(a);
         TRELM_SetInt(a, "Schnitt", 20);
       },
       {{10, 5, 2}}, {"mode 8: 1.5 -2.5 0"}, false, 0.3},
      {"splice plates \"Art\" 12: one group", "H4", [](int a) { TRELM_SetInt(a, "Art", 12); }, {{10, 5, 2}},
       {"mode 8: 10 5 0"}, false, 0.0},
      {"splice plates \"Art\" 11: two groups", "H4",
       [](int a) {
         TRELM_SetInt(a, "Art", 11);
         TRELM_SetDouble(a, "Abstand", 40.0);
       },
       {{10, 5, 2}}, {"mode 8: 6 8 0"}, false, 0.0},
      {"splice plates \"Art\" 5 without a lever arm", "H4", [](int a) { TRELM_SetInt(a, "Art", 5); }, {{10, 5, 2}},
       {"mode 8: 1.5 -2.5 0"}, true, 0.3},
      {"slotted-in plate, no kind: rigid, two groups", "H5", [](int a) { TRELM_SetDouble(a, "Abstand", 10.0); },
       {{10, 5, 2}}, {"mode 8: 6 23 0"}, false, 0.0},
      {"slotted-in plate, hinged: one group", "H5",
       [](int a) { TRELM_SetString(a, "Art", "Gelenkiger Anschluss"); }, {{10, 5, 2}},
       {"mode 8: 10 5 0"}, false, 0.0},
      {"another module", "H1", lap(0, 0.0), {{10, 5, 2}}, {}, false, 0.3},
  };
  for (const GoverningCase& gc : cases)
  {
    TRELM_DeleteElement(m_anschluss);
    m_anschluss = TRELM_AddChildElement(m_input, "anschluss");
    TRELM_DeleteAllElements(m_data, "lasten_0");
    TRELM_DeleteAllElements(m_data, "lasten_1");
    TRELM_DeleteAllElements(m_data, "lasten_2");
    Bolts();
    CVerbind& g = c.m_Groups[0];
    c.m_strModuleName = gc.module;
    gc.setup(m_anschluss);
    // A missing case child is skipped: the count is one more than the children.
    TRELM_SetInt(m_data, "Anzahl", static_cast<int>(gc.cases.size()) + (gc.cases.empty() ? 0 : 1));
    for (std::size_t i = 0; i < gc.cases.size(); ++i)
      Case(static_cast<int>(i), gc.cases[i][0], gc.cases[i][1], gc.cases[i][2]);
    g.SetMemberAngles(0.3, 0.2, true);
    g.SetInternalForces(CDouble(1.5), CDouble(-2.5), CDouble(0.0));
    g.min_aup.SetValue(1.23);
    for (CDouble* p : {&g.min_arp, &g.min_aus, &g.min_ars})
      p->SetValue(0.0);

    EXPECT_EQ(RunGoverning(), gc.expected) << gc.name;
    if (gc.expected.empty())
    {
      EXPECT_DOUBLE_EQ(g.min_aup.GetValue(), 1.23) << gc.name;
      EXPECT_DOUBLE_EQ(g.m_dAngle1, 0.3) << gc.name;
      continue;
    }
    ExpectMinima(6.0, 8.4, 4.8, 4.8, gc.name);
    if (gc.noLoad)
      ExpectAngleBounds(kHalfPi, 0.0, gc.name);
    else if (std::string(gc.name).find("19") != std::string::npos)
      ExpectAngleBounds(0.0, 0.0, gc.name);
    // Leaving at once keeps the member angles, the walk over the cases ends with 0.
    EXPECT_DOUBLE_EQ(g.m_dAngle1, gc.angle) << gc.name;
    // The forces of the group are those it had.
    EXPECT_DOUBLE_EQ(g.m_Fx.GetValue(), 1.5) << gc.name;
    EXPECT_DOUBLE_EQ(g.m_Fy.GetValue(), -2.5) << gc.name;
    EXPECT_DOUBLE_EQ(g.m_M.GetValue(), 0.0) << gc.name;
  }
}

TEST_F(SharedConnectionChecks, RowsBesideASlottedInPlate)
{
  // Dowels 12 mm keep s = 1.2 d = 1.44 cm from the plate's edge; member 0 is 20 high, spacing
  // across 4 cm: rows = int(2 min(A, B) / 4 + 1), A = 10 - max(1.44 + e2, min_ars),
  // B = 10 - max(1.44 + e1, min_ars).
  struct PlateCase
  {
    const char* name;
    int mittig;
    double plate;   // mm
    double minArs;
    double e1, e2;
    int rows;
  };
  const std::vector<PlateCase> cases = {
      // 2 * (10 - 3.6) / 4 + 1 = 4.2
      {"as high as the member, centred", 0, 200.0, 3.6, 0.0, 0.0, 4},
      // 2 * (10 - 1.44) / 4 + 1 = 5.28
      {"as high as the member, edge distance below 1.2 d", 0, 200.0, 1.0, 0.0, 0.0, 5},
      // e1 = e2 = 2: 2 * (10 - 3.6) / 4 + 1 = 4.2; min_ars 1: 2 * (10 - 3.44) / 4 + 1 = 4.28
      {"16 cm centred", 0, 160.0, 3.6, 2.0, 2.0, 4},
      {"16 cm centred, small edge distance", 0, 160.0, 1.0, 2.0, 2.0, 4},
      // A = 10 - 5.44 = 4.56: 9.12 / 4 + 1 = 3.28
      {"16 cm at the top", 1, 160.0, 3.6, 0.0, 4.0, 3},
      {"16 cm at the bottom", 2, 160.0, 3.6, 4.0, 0.0, 3},
      {"\"Mittig\" 3 as 2", 3, 160.0, 3.6, 4.0, 0.0, 3},
      // A = 10 - 17.44 < 0: no row
      {"plate 4 cm at the top", 1, 40.0, 3.6, 0.0, 16.0, 0},
  };
  const int blech = TRELM_AddChildElement(m_input, "blech");
  CVerbind& g = c.m_Groups[0];
  g.SetDesignCode(2, 1);
  g.FillKindList(50);
  g.Typ = FindText(g.m_arrKinds, "Stabdübel");
  g.RefreshTypeList(false);
  g.Art = 0;
  g.FillSizeList(true, false);
  g.Durchm = FindText(g.m_arrSizes, "12 mm");
  g.aus.SetValue(4.0);
  c.m_Members[0].h.SetValue(20.0);
  for (const PlateCase& pc : cases)
  {
    TRELM_SetInt(m_anschluss, "Mittig", pc.mittig);
    TRELM_SetDouble(blech, "h", pc.plate);
    g.min_ars.SetValue(pc.minArs);
    double e1 = -1.0, e2 = -1.0;
    EXPECT_EQ(c.GetSlottedPlateEdges(0, e1, e2), pc.rows) << pc.name;
    EXPECT_NEAR(e1, pc.e1, 1e-12) << pc.name;
    EXPECT_NEAR(e2, pc.e2, 1e-12) << pc.name;
  }
}

TEST_F(SharedConnectionChecks, ApprovalOfProductScrews)
{
  struct ScrewCase
  {
    const char* name;
    const char* type;
    const char* kind0;
    const char* mat0;
    double rho0;
    int bohr;
    int fasteners;
    int serviceClass;
    int flags;
  };
  const std::vector<ScrewCase> cases = {
      {"Würth in NH C45", "Würth ASSY plus VG Senkk.", "NH", "NH C45", 410.0, 1, 2, 0, 32},
      {"Würth Zyl.k. in NH C50", "Würth ASSY plus VG Zyl.k.", "NH", "NH C50", 430.0, 1, 2, 0, 32},
      {"Würth in C24", "Würth ASSY plus VG Senkk.", "NH", "C24", 350.0, 1, 2, 0, 0},
      {"Würth in XF", "Würth ASSY plus VG Senkk.", "XF", "XF-400", 400.0, 1, 2, 0, 2},
      {"Würth in hardwood, not pre-drilled", "Würth ASSY plus VG Senkk.", "LH", "LH-600", 600.0, 0, 2, 0, 16},
      {"Fischer in hardwood", "Fischer FPF-ZT ZPF", "LH", "LH-600", 600.0, 0, 2, 0, 2},
      {"Fischer in XF", "Fischer FPF-ZT ZPF", "XF", "XF-400", 400.0, 1, 2, 0, 0},
      {"Spax in hardwood of 590, pre-drilled", "Spax T-Star+ Vollg. Senkk.", "LH", "LH-590", 590.0, 1, 2, 0, 0},
      {"Spax in hardwood of 591, not pre-drilled", "Spax T-Star+ Vollg. Tellerk.", "LH", "LH-591", 591.0, 0, 2, 0,
       24},
      {"Spax, kind in small letters", "Spax T-Star+ Vollg. Zyl.k.", "lh", "LH-600", 600.0, 1, 2, 0, 8},
      {"Spax in NH C45", "Spax T-Star+ Vollg. Senkk.", "NH", "NH C45", 410.0, 1, 2, 0, 0},
      {"one fastener", "Spax T-Star+ Vollg. Senkk.", "NH", "C24", 350.0, 1, 1, 0, 4},
      {"service class 3", "Fischer FPF-ZT ZPF", "NH", "C24", 350.0, 1, 2, 2, 1},
      {"everything at once", "Spax T-Star+ Vollg. Senkk.", "LH", "LH-600", 600.0, 0, 1, 2, 1 + 4 + 8 + 16},
      {"kind not admitted", "Spax T-Star+ Vollg. Senkk.", "XY", "C24", 350.0, 1, 2, 0, 2},
      {"general screws", "Allgemeine Schrauben", "XY", "NH C45", 700.0, 0, 1, 2, 0},
  };
  for (const ScrewCase& sc : cases)
  {
    CBauteil& a = c.m_Members[0];
    CBauteil& b = c.m_Members[1];
    a.Art = sc.kind0;
    a.Mat = sc.mat0;
    a.rho = sc.rho0;
    b.Art = "NH";
    b.Mat = "C24";
    b.rho = 350.0;
    c.m_nFeuchte = sc.serviceClass;
    CVerbind& g = c.m_Groups[2];
    g.m_arrTypes.RemoveAll();
    g.m_arrTypes.Add("Allgemeine Schrauben");
    g.m_arrTypes.Add(sc.type);
    g.Art = 1;
    g.bohr = sc.bohr;
    g.AnzF = sc.fasteners;
    g.AnzS = 1;
    g.UpdateFastenerCount();
    EXPECT_EQ(c.CheckScrewApproval(0, 1, 2), sc.flags) << sc.name;
    // the second member is looked at as the first
    EXPECT_EQ(c.CheckScrewApproval(1, 0, 2), sc.flags) << sc.name;
  }

  // A type index outside the list selects nothing; so does a group of nails.
  CVerbind& g = c.m_Groups[2];
  g.Art = 9;
  EXPECT_EQ(c.CheckScrewApproval(0, 1, 2), 0);
  g.Art = -1;
  EXPECT_EQ(c.CheckScrewApproval(0, 1, 2), 0);
  g.SetDesignCode(2, 1);
  g.FillKindList(82);
  g.Typ = FindText(g.m_arrKinds, "Nägel");
  g.RefreshTypeList(false);
  g.Art = 0;
  ASSERT_GT(g.m_arrTypes.GetSize(), 0);
  EXPECT_EQ(c.CheckScrewApproval(0, 1, 2), 0);
}

}  // namespace
