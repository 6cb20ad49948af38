// The glued-in rods check (H10) by a table of cases on an own position: member 16/16 of C24,
// 2 × 2 rods M 16 at 8 cm with edges 4 cm, glued 20 cm along the grain, verifying, one load
// given directly (N 10 kN).
#include "CConnectionCheck.h"

#include "hanger_test_support.h"
#include "roof_detail_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Builds a complete position that passes the check; a case then changes it through the public
// members and calls Run().
class GluedRods
{
public:
  GluedRods()
      : m_doc(TRELM_CreateDoc("root")),
        input(TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "input"))
  {
    TRELM_SetString(input, "progname", "TIRSK");
    TRELM_SetString(input, "modulename", "H10");
    TRELM_SetInt(input, "Norm", 2);
    TRELM_SetInt(input, "NAD", 1);
    anschluss = TRELM_AddChildElement(input, "anschluss");
    TRELM_SetInt(anschluss, "Feuchte", 0);
    TRELM_SetInt(anschluss, "Nachweis", 1);
    TRELM_SetInt(anschluss, "Faser", 0);
    TRELM_SetInt(anschluss, "Design", 1);
    hanger_test::Member(input, "balken", 16, 16);
    Rods("M 16", 2, 2, 8, 8, 20);
    loads = TRELM_AddChildElement(input, "Lasten");
    Direct(10, 0, 0, 0);
  }
  ~GluedRods() { TRELM_CloseDoc(m_doc); }
  // The destructor closes the document, so a copy would close the same handle twice.
  GluedRods(const GluedRods&) = delete;
  GluedRods& operator=(const GluedRods&) = delete;

  // A further call replaces the constructor's group, being stored under the same number 100 that
  // CheckGluedRods hands to SetupJointPart. The edges stay 4 cm whatever the spacing; the
  // verifying branch does not test whether the sum fits the section.
  void Rods(const char* size, int nF, int nS, double aup, double aus, double lad)
  {
    CVerbind v;
    hanger_test::SelectFastener(v, 2, 31, 100, "Eingeklebte Verbindungsmittel", size, 16, 16, "C24", 16, 16, "C24");
    v.Fest = 5;
    v.AnzF = nF;
    v.AnzS = nS;
    v.aup.SetValue(aup);
    v.aus.SetValue(aus);
    v.arp.SetValue(4.0);
    v.ars.SetValue(4.0);
    v.lad.SetValue(lad);
    v.UpdateFastenerCount();
    v.WriteToDocument(input, 100);
  }
  // Appends to the list, so a case calling it once adds load 2 after the constructor's load;
  // messages number the loads from 1.
  void Direct(double N, double Mx, double My, double Mz)
  {
    const int h = TRELM_AddChildElement(loads, "last");
    TRELM_SetDouble(h, "N", N);
    TRELM_SetDouble(h, "Mx", Mx);
    TRELM_SetDouble(h, "My", My);
    TRELM_SetDouble(h, "Mz", Mz);
  }
  // Loads by action and load case ("Design" 0) over the listed action numbers.
  void ByActions(std::initializer_list<int> actions)
  {
    TRELM_SetInt(anschluss, "Design", 0);
    // The constructor's direct load goes, so that loads added by Last() count from 1. Loads added
    // before this call would be lost.
    TRELM_DeleteAllElements(loads, "last");
    const int e = TRELM_AddChildElement(input, "lastUeberlagerung");
    TRELM_SetInt(e, "modus", 3);
    TRELM_SetInt(e, "version", 1);
    const int list = TRELM_AddChildElement(e, "einwirkungen");
    for (int a : actions)
      TRELM_SetInt(TRELM_AddChildElement(list, "einwirkung"), "einw", a);
  }
  // An nArt of 1 makes the load a moment, and nDir 0, 1 or 2 is then its axis x, y or z.
  void Last(int nAction, int nCase, int nArt = 0, int nDir = 0)
  {
    const int h = TRELM_AddChildElement(loads, "last");
    TRELM_SetInt(h, "einwirkung", nAction);
    TRELM_SetInt(h, "Lastfall", nCase);
    TRELM_SetInt(h, "art", nArt);
    TRELM_SetInt(h, "Richtung", nDir);
    TRELM_SetDouble(h, "qa", 5.0);
  }
  std::vector<std::string> Run(BYTE* pResult = nullptr)
  {
    CConnectionCheck check;
    CPlausiMessageList list;
    const BYTE r = check.CheckConnection(input, input, &list, TRUE);
    if (pResult)
      *pResult = r;
    return DescribeMessages(list);
  }

  // Has to stay declared before input: members are initialised in order of declaration, and input
  // is created from m_doc.
  int m_doc;
  int input, anschluss = 0, loads = 0;
};

struct GluedCase
{
  const char* name;
  std::function<void(GluedRods&)> edit;
  // The fields follow the arguments of AddMessage with a 1 inserted after the message number: 174,
  // 2, 0, 14, 1 becomes 174, 1, 2, 0, 14, 1.
  std::vector<ExpectedMessage> expected;
};

TEST(GluedRodsCheck, TableOfCases)
{
  const std::vector<GluedCase> cases = {
      {"complete", [](GluedRods&) {}, {}},
      // 16 mm: max(0.5·16², 10·16) = 160 mm = 16 cm > 15.
      {"glued length below 16 cm", [](GluedRods& g) { g.Rods("M 16", 2, 2, 8, 8, 15); }, {{174, 1, 2, 0, 14, 1}}},
      {"glued length of 16 cm", [](GluedRods& g) { g.Rods("M 16", 2, 2, 8, 8, 16); }, {}},
      {"no spacing along", [](GluedRods& g) { g.Rods("M 16", 2, 2, 0, 8, 20); }, {{150, 1, 2, 2, 0, 1}}},
      {"rods across into the height, spacing above h/2",
       [](GluedRods& g) {
         // With "Faser" 1 the spacing aup is held against h / 2 = 8 cm: 8.5 exceeds it, 8 would
         // pass.
         TRELM_SetInt(g.anschluss, "Faser", 1);
         g.Rods("M 16", 2, 2, 8.5, 8, 20);
       },
       {{178, 1, 2, 2, 0, 1}}},
      {"no spacing across", [](GluedRods& g) { g.Rods("M 16", 2, 2, 8, 0, 20); }, {{150, 1, 2, 2, 2, 1}}},
      {"single rod with a torsion moment",
       [](GluedRods& g) {
         g.Rods("M 16", 1, 1, 8, 8, 20);
         g.Direct(0, 1.0, 0, 0);
       },
       {{175, 1, 3, 4, 2, 0}}},
      {"one rod in y with a moment about z",
       [](GluedRods& g) {
         g.Rods("M 16", 1, 2, 8, 8, 20);
         // The moment about y in the same load brings no message: counts of 1 and 2 rule out only
         // Mz.
         g.Direct(0, 0, 1.0, 1.0);
       },
       {{176, 1, 3, 4, 2, 0}}},
      {"actions 1, 2, 4",
       [](GluedRods& g) {
         g.ByActions({1, 2, 4});
         g.Last(1, 1);
       },
       {{114, 1, 3, 3, 0, 0}}},
      {"actions 2, 3",
       [](GluedRods& g) {
         g.ByActions({2, 3});
         g.Last(2, 1);
       },
       {{114, 1, 3, 3, 0, 0}}},
      {"one case of two actions",
       [](GluedRods& g) {
         g.ByActions({1, 2});
         g.Last(1, 1);
         // Differs from action 1 recorded for case 1 and is reported as load 2; the record is now
         // 2, so the third load agrees.
         g.Last(2, 1);
         g.Last(2, 1);
       },
       {{190, 1, 3, 3, 2, 2}}},
      // Case 0 is reported and records no action: the later loads of case 1 agree.
      {"load without a load case",
       [](GluedRods& g) {
         g.ByActions({1, 2});
         g.Last(2, 0);
         g.Last(1, 1);
       },
       {{151, 1, 3, 3, 1, 2}}},
      {"single rod with a moment about x by action",
       [](GluedRods& g) {
         g.Rods("M 16", 1, 1, 8, 8, 20);
         g.ByActions({1});
         g.Last(1, 1, 1, 0);
         // A moment about y on the single rod passes, so load 1 alone is reported.
         g.Last(1, 1, 1, 1);
       },
       {{175, 1, 3, 3, 1, 0}}},
      {"no load", [](GluedRods& g) { TRELM_DeleteAllElements(g.loads, "last"); }, {{3, 1, 3, 3, 0, 0}}},
  };
  for (const GluedCase& c : cases)
  {
    // Edits change the document, so every case starts from a new position.
    GluedRods g;
    c.edit(g);
    BYTE result = 0;
    EXPECT_EQ(g.Run(&result), DescribeMessages(c.expected)) << c.name;
    EXPECT_EQ(result, c.expected.empty() ? TRUE : FALSE) << c.name;
  }
}

// Without "anschluss" the check stops with false and no message; another program's position
// without its data tests no loads.
TEST(GluedRodsCheck, MissingInputAndCallerData)
{
  {
    GluedRods g;
    TRELM_DeleteElement(g.anschluss);
    // Starts as 1 so that FALSE can only come from the check.
    BYTE result = 1;
    EXPECT_TRUE(g.Run(&result).empty());
    EXPECT_EQ(result, FALSE);
  }
  GluedRods g;
  TRELM_SetString(g.input, "progname", "STAB");
  TRELM_SetInt(g.input, "calc", 100);
  TRELM_SetInt(g.input, "norm", 2);
  // With the loads gone, message 3 would appear if the load tests ran; the FALSE passed below
  // makes the check return before them.
  TRELM_DeleteAllElements(g.loads, "last");
  CConnectionCheck check;
  CPlausiMessageList list;
  EXPECT_EQ(check.CheckConnection(g.input, g.input, &list, FALSE), TRUE);
  EXPECT_EQ(list.GetSize(), 0);
}

}  // namespace
