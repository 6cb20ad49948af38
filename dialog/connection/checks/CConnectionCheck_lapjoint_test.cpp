// The lap-joint check (H2) by a table of cases on an own position: member 10/20 of C24 halved in
// width ("Schnitt" 10), 2 × 2 dowels 12 mm at a1 = a3 8.4, a2 4.8 cm, verifying the layout, one
// load case N 20 kN.
#include "CConnectionCheck.h"

#include "lapjoint_test_support.h"
#include "roof_detail_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <functional>
#include <string>
#include <vector>

namespace {

class LapJoint
{
public:
  explicit LapJoint(const char* kind = "Stabdübel", const char* size = "12 mm", int nCut = 10, int nAlong = 2,
                    int nAcross = 2, double b = 10.0, double h = 20.0)
      : m_doc(TRELM_CreateDoc("root")),
        input(TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "input")),
        data(TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "data"))
  {
    TRELM_SetString(input, "progname", "TIRSK");
    TRELM_SetString(input, "modulename", "H2");
    TRELM_SetInt(input, "Norm", 2);
    TRELM_SetInt(input, "NAD", 1);
    anschluss = TRELM_AddChildElement(input, "anschluss");
    lapjoint_test::WriteLapJoint(input, anschluss, b, h, nCut, 0, 0.0, kind, size, nAlong, nAcross);
    Load(0, 20.0, 0.0, 0.0);
  }
  ~LapJoint() { TRELM_CloseDoc(m_doc); }
  LapJoint(const LapJoint&) = delete;
  LapJoint& operator=(const LapJoint&) = delete;

  // Load case i: own positions "Nb", "Qz", "My", other programs "N", "Q", "M"; "Anzahl" follows.
  void Load(int i, double N, double Q, double M, bool own = true)
  {
    const std::string name = "lasten_" + std::to_string(i);
    int h = TRELM_FindFirstChild(data, name.c_str());
    if (!h)
      h = TRELM_AddChildElement(data, name.c_str());
    TRELM_SetDouble(h, own ? "Nb" : "N", N);
    TRELM_SetDouble(h, own ? "Qz" : "Q", Q);
    TRELM_SetDouble(h, own ? "My" : "M", M);
    TRELM_SetInt(data, "Anzahl", std::max(i + 1, TRELM_GetInt(data, "Anzahl")));
  }
  void Mode(int nachweis, int bemAuf)
  {
    TRELM_SetInt(anschluss, "Nachweis", nachweis);
    TRELM_SetInt(anschluss, "BemAuf", bemAuf);
  }
  // Another program's position ("STAB", "calc" 22) with the loads under "N", "Q", "M".
  void FromMemberProgram(double b, double h)
  {
    TRELM_SetString(input, "progname", "STAB");
    TRELM_SetInt(input, "calc", 22);
    TRELM_DeleteElement(TRELM_FindFirstChild(data, "lasten_0"));
    TRELM_SetInt(data, "Anzahl", 0);
    TRELM_SetDouble(data, "b", b);
    TRELM_SetDouble(data, "h", h);
  }
  std::vector<std::string> Run(BYTE* pResult = nullptr, CConnectionCheck* pCheck = nullptr)
  {
    CConnectionCheck own;
    CConnectionCheck& check = pCheck ? *pCheck : own;
    CPlausiMessageList list;
    const BYTE r = check.CheckConnection(input, data, &list, TRUE);
    if (pResult)
      *pResult = r;
    return DescribeMessages(list);
  }

  int m_doc;
  int input, data, anschluss = 0;
};

// A message of a load case: the prefix "Lastfall %i: " and the catalogue text.
std::string CaseMessage(int nCase, int nCode)
{
  CConnectionBase catalogue;
  return "?Lastfall " + std::to_string(nCase) + ": " + std::string(catalogue.GetMessageText(nCode));
}

struct LapCase
{
  const char* name;
  std::function<std::unique_ptr<LapJoint>()> make;
  std::vector<std::string> expected;
};

std::vector<std::string> Messages(const std::vector<ExpectedMessage>& m) { return DescribeMessages(m); }

// Glued-in rods 12 mm: lmin = max(0.5 · 144, 10 · 12) / 10 = 12 cm. A single fastener with a
// moment cannot carry it (95); designing the spacings of one fastener (B 0) is refused (229).
TEST(LapJointCheck, TableOfCases)
{
  const std::vector<LapCase> cases = {
      {"complete", [] { return std::make_unique<LapJoint>(); }, {}},
      {"one dowel with a moment",
       [] {
         auto j = std::make_unique<LapJoint>("Stabdübel", "12 mm", 10, 1, 1);
         j->Load(0, 20.0, 0.0, 1.0);
         return j;
       },
       Messages({{25, 1, 2, 1, 5, 1}, {95, 1, 6, 0, 0, 0}})},
      {"one dowel with a moment, designing the spacings",
       [] {
         auto j = std::make_unique<LapJoint>("Stabdübel", "12 mm", 10, 1, 1);
         j->Mode(0, 0);
         j->Load(0, 20.0, 0.0, 1.0);
         return j;
       },
       Messages({{25, 1, 2, 1, 5, 1}, {229, 1, 2, 1, 5, 1}, {95, 1, 6, 0, 0, 0}})},
      {"one dowel with a moment, designing the count",
       [] {
         auto j = std::make_unique<LapJoint>("Stabdübel", "12 mm", 10, 1, 1);
         j->Mode(0, 1);
         j->Load(0, 20.0, 0.0, 1.0);
         return j;
       },
       {}},
      {"Gerber joint with negative shear in case 2",
       [] {
         auto j = std::make_unique<LapJoint>("Bolzen", "M 12", 20, 2, 2, 20.0, 10.0);
         TRELM_SetInt(j->input, "NAD", 0);
         j->Load(1, 0.0, -4.0, 0.0);
         return j;
       },
       Messages({{41, 0, 2, 1, 0, 1}, {63, 1, 3, 3, 2, 2}})},
      {"dowels in a lying blade with shear",
       [] {
         auto j = std::make_unique<LapJoint>("Stabdübel", "12 mm", 20, 2, 2, 20.0, 10.0);
         j->Load(0, 0.0, 4.0, 0.0);
         return j;
       },
       Messages({{154, 1, 2, 1, 5, 1}})},
      {"two groups at distance 0",
       [] {
         auto j = std::make_unique<LapJoint>();
         TRELM_SetInt(j->anschluss, "Gruppen", 1);
         j->Load(0, 0.0, 4.0, 2.0);
         return j;
       },
       Messages({{45, 1, 2, 1, 4, 1}})},
      {"no load count",
       [] {
         auto j = std::make_unique<LapJoint>();
         TRELM_SetInt(j->data, "Anzahl", 0);
         return j;
       },
       Messages({{3, 1, 3, 3, 0, 0}})},
  };
  for (const LapCase& c : cases)
  {
    const auto j = c.make();
    BYTE result = 2;
    EXPECT_EQ(j->Run(&result), c.expected) << c.name;
    EXPECT_EQ(result, c.expected.empty() ? TRUE : FALSE) << c.name;
  }
}

// Two groups at no distance: the group's forces are the one group's, finite.
TEST(LapJointCheck, TwoGroupsAtNoDistanceSendNoInfiniteForce)
{
  for (const int nCut : {10, 19})
  {
    LapJoint j("Stabdübel", "12 mm", nCut);
    TRELM_SetInt(j.anschluss, "Gruppen", 1);
    j.Load(0, 0.0, 4.0, 2.0);
    CConnectionCheck check;
    j.Run(nullptr, &check);
    EXPECT_TRUE(std::isfinite(check.m_Groups[0].m_Fy.GetValue())) << nCut;
    EXPECT_DOUBLE_EQ(check.m_Groups[0].m_Fy.GetValue(), 4.0) << nCut;
  }
}

// A glued-in rod of 12 mm needs 12 cm: in a member 30 cm wide 11 cm is too short (174), 12 cm
// enough; in one 20 cm wide 12 cm is more than half the width (181, and the glue length 179).
TEST(LapJointCheck, GluedInRodLength)
{
  struct Case
  {
    double b, lad;
    std::vector<int> codes;
  };
  for (const Case& c : {Case{30.0, 11.0, {174}}, Case{30.0, 12.0, {}}, Case{20.0, 12.0, {181, 179}}})
  {
    LapJoint j("Eingeklebte Verbindungsmittel", "M 12", 10, 2, 2, c.b, 20.0);
    TRELM_SetDouble(TRELM_FindFirstChild(j.input, "Gruppe"), "lad", c.lad);
    const std::vector<std::string> found = j.Run();
    for (const char* code : {"E174 ", "E181 ", "E179 "})
    {
      const bool expected =
          std::find(c.codes.begin(), c.codes.end(), std::atoi(code + 1)) != c.codes.end();
      const bool got = std::any_of(found.begin(), found.end(),
                                   [&](const std::string& s) { return s.rfind(code, 0) == 0; });
      EXPECT_EQ(got, expected) << c.b << " " << c.lad << " " << code;
    }
  }
}

// Another program's lying blade: the signs of shear alternate (93) only when both occur; a case
// whose group cannot keep its spacings carries the load-case prefix.
TEST(LapJointCheck, MemberProgramsGerberJointAndCaseMessages)
{
  {
    LapJoint j("Bolzen", "M 12", 20, 2, 2, 20.0, 10.0);
    j.FromMemberProgram(20.0, 10.0);
    TRELM_SetInt(j.input, "NAD", 0);
    j.Load(0, 0.0, 4.0, 0.0, false);
    j.Load(1, 0.0, -4.0, 0.0, false);
    EXPECT_EQ(j.Run(), Messages({{93, 1, 6, 0, 0, 0}}));
  }
  {
    LapJoint j("Bolzen", "M 12", 20, 2, 2, 20.0, 10.0);
    j.FromMemberProgram(20.0, 10.0);
    j.Load(0, 0.0, -4.0, 0.0, false);
    EXPECT_TRUE(j.Run().empty());
  }
  {
    // Spacings of 2 cm are below the dowel's minima in the case.
    LapJoint j;
    TRELM_SetDouble(TRELM_FindFirstChild(j.input, "Gruppe"), "aup", 2.0);
    const std::vector<std::string> found = j.Run();
    EXPECT_NE(std::find(found.begin(), found.end(), CaseMessage(1, 171)), found.end()) << ::testing::PrintToString(found);
  }
}

}  // namespace
