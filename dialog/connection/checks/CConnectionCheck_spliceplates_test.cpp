// The splice-plate check (H4) by a table of cases on an own position: beam 10/20 of C24 between
// two plates 4/20 of C24, dowels 12 mm 2 × 2 per group, groups 40 cm apart, one load case.
#include "CConnectionCheck.h"

#include "plate_joint_test_support.h"
#include "roof_detail_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using plate_joint_test::GroupSpec;

class Splice
{
public:
  explicit Splice(int nNorm = 2, int nArt = 0, GroupSpec group = GroupSpec(), double t = 4.0)
      : m_doc(TRELM_CreateDoc("root")),
        input(TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "input")),
        data(TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "data")),
        m_nNorm(nNorm)
  {
    TRELM_SetString(input, "progname", "TIRSK");
    TRELM_SetString(input, "modulename", "H4");
    TRELM_SetInt(input, "Norm", nNorm);
    TRELM_SetInt(input, "NAD", 1);
    anschluss = plate_joint_test::WriteSplicePlates(input, nArt, group, nNorm, t);
    plate_joint_test::Load(data, 0, 20.0, 0.0, 0.0);
  }
  ~Splice() { TRELM_CloseDoc(m_doc); }
  Splice(const Splice&) = delete;
  Splice& operator=(const Splice&) = delete;

  // Group 1 anew.
  void Group(int nCode, const GroupSpec& spec)
  {
    TRELM_DeleteElement(TRELM_FindFirstChild(input, nCode == 40 ? "Gruppe" : "Gruppe1"));
    const char* mat = plate_joint_test::Timber(m_nNorm);
    plate_joint_test::WriteGroup(input, nCode, spec, 20, 4, 20, 10, 20, mat, mat, m_nNorm);
  }
  std::vector<std::string> Run(CConnectionCheck* pCheck = nullptr)
  {
    CConnectionCheck own;
    CConnectionCheck& check = pCheck ? *pCheck : own;
    CPlausiMessageList list;
    check.CheckConnection(input, data, &list, FALSE);
    return DescribeMessages(list);
  }

  int m_doc;
  int input, data, anschluss = 0;
  int m_nNorm;
};

bool Has(const std::vector<std::string>& list, const std::string& text)
{
  return std::find(list.begin(), list.end(), text) != list.end();
}

struct SpliceCase
{
  const char* name;
  int nArt;
  std::function<void(Splice&)> change;
  std::vector<ExpectedMessage> expected;
};

GroupSpec Single()
{
  GroupSpec g;
  g.AnzF = g.AnzS = 1;
  return g;
}

TEST(SplicePlateCheck, TableOfCases)
{
  const std::vector<SpliceCase> cases = {
      {"complete", 0, nullptr, {}},
      {"kind 3 checks group 0 only", 3, [](Splice& s) { s.Group(41, Single()); }, {}},
      {"kind 13 acts as 3", 13, [](Splice& s) { s.Group(41, Single()); }, {}},
      {"kind 4: one fastener in group 1", 4, [](Splice& s) { s.Group(41, Single()); }, {{95, 1, 2, 2, 5, 1}}},
      {"kind 14 acts as 4", 14, [](Splice& s) { s.Group(41, Single()); }, {{95, 1, 2, 2, 5, 1}}},
      {"two groups at distance 0", 1, [](Splice& s) { TRELM_SetDouble(s.anschluss, "Abstand", 0.0); },
       {{45, 1, 2, 2, 4, 1}}},
      {"designing: the plate's sizes are not asked", 0, [](Splice& s) {
         TRELM_SetInt(s.anschluss, "Nachweis", 1);
         hanger_test::Member(s.input, "lasche", 0, 20);
       },
       {}},
      {"verifying: the plate's sizes are asked", 0, [](Splice& s) { hanger_test::Member(s.input, "lasche", 0, 20); },
       {{29, 1, 2, 1, 4, 1}}},
      {"one fastener, one case with a moment", 2, [](Splice& s) {
         s.Group(40, Single());
         plate_joint_test::Load(s.data, 0, 20.0, 2.0, 1.0);
       },
       {{61, 0, 2, 2, 5, 1}, {95, 1, 3, 3, 0, 3}}},
      {"one fastener, two cases with a moment", 2, [](Splice& s) {
         s.Group(40, Single());
         plate_joint_test::Load(s.data, 0, 20.0, 2.0, 1.0);
         plate_joint_test::Load(s.data, 1, 10.0, 2.0, 1.0);
       },
       {{61, 0, 2, 2, 5, 1}}},
      {"no loads", 0, [](Splice& s) { TRELM_SetInt(s.data, "Anzahl", 0); }, {{3, 1, 3, 3, 0, 0}}},
      {"unloaded case", 0, [](Splice& s) { plate_joint_test::Load(s.data, 0, 0.0, 0.0, 0.0); }, {{3, 1, 3, 3, 0, 0}}},
      {"French annex, share 1.2", 0, [](Splice& s) {
         TRELM_SetInt(s.input, "NAD", 3);
         TRELM_SetDouble(s.anschluss, "AnteilG", 1.2);
       },
       {{207, 1, 3, 0, 0, 0}}},
  };
  for (const SpliceCase& c : cases)
  {
    Splice s(2, c.nArt);
    if (c.change)
      c.change(s);
    EXPECT_EQ(s.Run(), DescribeMessages(c.expected)) << c.name;
  }
}

// Two groups that share the moment as a couple over no distance: the check warns (45) and the
// groups take the forces of one group, so no infinite force reaches the minimum distances.
TEST(SplicePlateCheck, NoDistanceGivesTheOneGroupForces)
{
  Splice s(2, 1);
  TRELM_SetDouble(s.anschluss, "Abstand", 0.0);
  plate_joint_test::Load(s.data, 0, 20.0, 5.0, 3.0);
  CConnectionCheck check;
  s.Run(&check);
  EXPECT_TRUE(std::isfinite(check.m_Groups[0].m_Fy.GetValue()));
  EXPECT_DOUBLE_EQ(check.m_Groups[0].m_Fx.GetValue(), 20.0);
  EXPECT_DOUBLE_EQ(check.m_Groups[0].m_Fy.GetValue(), 5.0);
  // With 40 cm: 0.6 · 20 = 12 kN and |M| · 100 / A + 0.6 |Q| = 300 / 40 + 3 = 10.5 kN.
  Splice t(2, 1);
  plate_joint_test::Load(t.data, 0, 20.0, 5.0, 3.0);
  CConnectionCheck second;
  t.Run(&second);
  EXPECT_DOUBLE_EQ(second.m_Groups[0].m_Fx.GetValue(), 12.0);
  EXPECT_DOUBLE_EQ(second.m_Groups[0].m_Fy.GetValue(), 10.5);
}

// DIN 1052:1988 counts (grade S 10): screws up to 8 mm need 4 (23), larger ones 2; a single bolt needs a
// second one only where the group shares a moment (17 with F false).
TEST(SplicePlateCheck, CountsOfTheOldCode)
{
  // Plates 1 cm thick, so that the screws' least length (t + 8 d) is made.
  const auto run = [](int nArt, const GroupSpec& g) {
    Splice s(0, nArt, g, 1.0);
    return s.Run();
  };
  GroupSpec screws;
  screws.kind = "Schrauben";
  screws.type = "Allgemeine Schrauben";
  screws.size = "6 mm";
  screws.AnzF = 3;
  screws.AnzS = 1;
  screws.bohr = 1;
  EXPECT_TRUE(Has(run(0, screws), "E23 (2,2,5,1)"));
  screws.size = "10 mm";
  const std::vector<std::string> ten = run(0, screws);
  EXPECT_FALSE(Has(ten, "E23 (2,2,5,1)"));
  EXPECT_FALSE(Has(ten, "E24 (2,2,5,1)"));

  GroupSpec bolt;
  bolt.kind = "Bolzen";
  bolt.size = "M 12";
  bolt.AnzF = bolt.AnzS = 1;
  EXPECT_FALSE(Has(run(0, bolt), "E17 (2,2,5,1)"));   // F true
  EXPECT_TRUE(Has(run(1, bolt), "E17 (2,2,5,1)"));    // F false
}

TEST(SplicePlateCheck, MissingConnectionStopsTheCheck)
{
  Splice s;
  TRELM_DeleteElement(s.anschluss);
  CConnectionCheck check;
  CPlausiMessageList list;
  EXPECT_EQ(check.CheckConnection(s.input, s.data, &list, FALSE), FALSE);
  EXPECT_EQ(list.GetSize(), 0);
}

}  // namespace
