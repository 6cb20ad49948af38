// The dowel-circle check (H3) by a table of cases on an own position: column 14/40 and beam
// 16/40 of C24, 8 dowels 12 mm on a circle of 20 cm, verifying the layout, one load case M 10 kNm.
#include "CConnectionCheck.h"

#include "dowelcircle_test_support.h"
#include "roof_detail_test_support.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class DowelCircleCheck : public TimberMaterials
{
protected:
  struct Input
  {
    double postB = 14, postH = 40, beamB = 16, beamH = 40;
    int count = 8;
    // 20 - 12 = 8 cm to the edges of both members, 2 · 12 sin(180° / 8) = 9.18 cm between dowels
    double radius = 12.0;
    const char* kind = "Stabdübel";
    const char* size = "12 mm";
    int norm = 2;
    int circles = 1;
    double spacing = 0.0;   // between the circles, cm
  };
  std::vector<std::string> Run(const Input& in, const std::function<void(int, int, int)>& change = nullptr)
  {
    const int doc = TRELM_CreateDoc("root");
    const int input = TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
    TRELM_SetString(input, "progname", "TIRSK");
    TRELM_SetString(input, "modulename", "H3");
    TRELM_SetInt(input, "Norm", in.norm);
    TRELM_SetInt(input, "NAD", 1);
    const int anschluss = TRELM_AddChildElement(input, "anschluss");
    dowelcircle_test::WriteDowelCircle(input, anschluss, in.postB, in.postH, in.beamB, in.beamH, in.count, in.radius,
                                       in.kind, in.size, in.norm, in.circles, in.spacing);
    const int load = TRELM_AddChildElement(input, "lasten_0");
    TRELM_SetDouble(load, "My", 10.0);
    TRELM_SetInt(input, "Anzahl", 1);
    if (change)
      change(input, anschluss, load);
    CConnectionCheck check;
    CPlausiMessageList list;
    m_result = check.CheckConnection(input, input, &list, FALSE);
    TRELM_CloseDoc(doc);
    return DescribeMessages(list);
  }
  BYTE m_result = 2;
};

TEST_F(DowelCircleCheck, TableOfCases)
{
  struct Case
  {
    const char* name;
    Input in;
    std::function<void(int, int, int)> change;
    std::vector<ExpectedMessage> expected;
  };
  Input one;
  one.count = 1;
  // Table 8.5 for the dowels 12 mm at any force-to-grain angle: 4 d = 48 mm to a loaded edge, 5 d =
  // 60 mm along the grain between neighbours. Radius 17: 20 - 17 = 3 cm to the edges of both; 16
  // dowels on radius 12: 2 · 120 sin(180° / 16) = 46.8 mm apart.
  Input nearTheEdges;
  nearTheEdges.radius = 17.0;
  Input dense;
  dense.count = 16;
  // Two circles 12 and 12 - 6 = 6 cm of 6 dowels: 60 mm = 5 d apart, 2 · 60 sin(180° / 6) = 60 mm
  // between the inner dowels. 5 cm apart: 50 mm < 5 d; 8 dowels: 2 · 60 sin(22.5°) = 45.9 mm on the
  // inner circle; no spacing given.
  Input twoCircles;
  twoCircles.count = 6;
  twoCircles.circles = 2;
  twoCircles.spacing = 6.0;
  Input closeCircles = twoCircles;
  closeCircles.spacing = 5.0;
  Input denseInner = twoCircles;
  denseInner.count = 8;
  Input unspaced = twoCircles;
  unspaced.spacing = 0.0;
  Input noRadius;
  noRadius.radius = 0.0;
  // EC5 with "he" 2 cm: the column needs 2.25 · 2 = 4.5 cm, the beam 3.75 · 2 = 7.5 cm.
  Input narrow;
  narrow.kind = "Dübel bes. Bauart";
  narrow.size = "80 mm";
  narrow.postB = 4.4;
  narrow.beamB = 7.4;
  Input wideEnough = narrow;
  wideEnough.postB = 4.5;
  wideEnough.beamB = 7.5;
  // DIN 1052:1988: minA_90 12 cm, minB_90 20 cm; a narrow column and a low beam give one message.
  Input old = narrow;
  old.norm = 0;
  old.postB = 10;
  old.beamB = 16;
  old.beamH = 18;
  const std::vector<Case> cases = {
      {"complete", Input(), nullptr, {}},
      {"one dowel", one, nullptr, {{25, 1, 2, 2, 5, 1}}},
      {"one dowel, designing the count", one,
       [](int, int a, int) {
         TRELM_SetInt(a, "Nachweis", 0);
         TRELM_SetInt(a, "BemAuf", 1);
       },
       {}},
      {"no radius", noRadius, nullptr, {{16, 1, 2, 2, 10, 1}}},
      {"edge distances", nearTheEdges, nullptr, {{232, 1, 2, 1, 6, 1}, {232, 1, 2, 0, 6, 1}}},
      {"spacing on the circle", dense, nullptr, {{231, 1, 2, 2, 5, 1}}},
      {"two circles", twoCircles, nullptr, {}},
      {"two circles 5 cm apart", closeCircles, nullptr, {{171, 1, 2, 2, 10, 1}}},
      {"two circles, 8 dowels on the inner one", denseInner, nullptr, {{231, 1, 2, 2, 5, 1}}},
      {"two circles without their spacing", unspaced, nullptr, {{83, 1, 2, 2, 10, 1}}},
      {"EC5, column 4.4 and beam 7.4 wide", narrow, nullptr, {{44, 1, 2, 1, 4, 1}, {44, 1, 2, 0, 4, 1}}},
      {"EC5, column 4.5 and beam 7.5 wide", wideEnough, nullptr, {}},
      {"DIN 1052:1988, narrow column and low beam", old, nullptr, {{44, 1, 2, 1, 4, 1}}},
      {"no loaded case", Input(), [](int, int, int l) { TRELM_SetDouble(l, "My", 0.0); }, {{3, 1, 3, 3, 0, 0}}},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(Run(c.in, c.change), DescribeMessages(c.expected)) << c.name;
    EXPECT_EQ(m_result, c.expected.empty() ? TRUE : FALSE) << c.name;
  }
}

// Without "anschluss" the check stops with false and no message.
TEST_F(DowelCircleCheck, MissingConnectionStopsTheCheck)
{
  EXPECT_TRUE(Run(Input(), [](int input, int a, int) {
                (void)input;
                TRELM_DeleteElement(a);
              }).empty());
  EXPECT_EQ(m_result, FALSE);
}

}  // namespace
