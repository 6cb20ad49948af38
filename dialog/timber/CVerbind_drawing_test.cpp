// Fastener drawings: the call traces of the section, the plan and the solid model of a bolt group,
// worked by hand from the bolt sizes of M 12 (washer 58 mm, 0.6 thick, head 0.8 high, 1.9 across
// flats, 2.088 across corners).
#include "CVerbind.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "PlavoxControl.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using FastenerDrawings = TimberMaterials;

// Two M 12 bolts along the grain at 3 and 7 cm (arp 3, aup 4), one row, system 10 between members
// 6 and 4 cm thick: joint thickness 10, half thickness H = 5.
void BoltPair(CVerbind& g)
{
  g.SetDesignCode(2, 0);
  g.FillKindList(20);
  g.SelectKindByName("Bolzen");
  g.FillSizeList(true, false);
  g.Durchm = 0;   // "M 12", r = 0.6
  g.SetConnectionSystem(10);
  g.Breite1 = 6.0;
  g.Breite2 = 4.0;
  g.AnzF = 2;
  g.AnzS = 1;
  g.arp.SetValue(3.0);
  g.aup.SetValue(4.0);
  g.SetPlacement(0.0, 0.0, 0.0, 0.0, true, true);
  g.SetColour2D(100);
  g.SetColour3D(200);
}

}  // namespace

TEST_F(FastenerDrawings, BoltSizes)
{
  CVerbind g;
  BoltPair(g);
  CString washer, second;
  float wt, hh, af, ac, extra;
  g.GetBoltDrawSizes(washer, second, wt, hh, af, ac, extra);
  EXPECT_EQ(washer, "58");
  EXPECT_EQ(second, "");
  EXPECT_FLOAT_EQ(wt, 0.6f);
  EXPECT_FLOAT_EQ(hh, 0.8f);
  EXPECT_FLOAT_EQ(af, 1.9f);
  EXPECT_FLOAT_EQ(ac, 2.088f);
  g.Durchm = 9;   // beyond the list: all emptied
  g.GetBoltDrawSizes(washer, second, wt, hh, af, ac, extra);
  EXPECT_EQ(washer, "");
  EXPECT_EQ(hh, 0.0f);
}

// The sizes by texts need no selection in the group's lists: screw bolts from their own table.
TEST_F(FastenerDrawings, BoltSizesByTexts)
{
  CVerbind g;   // reset: empty lists
  CString washer, second;
  float wt, hh, af, ac, extra;
  g.GetBoltDrawSizes("S-Bolzen", "S-Bolzen", "M 24", washer, second, wt, hh, af, ac, extra);
  EXPECT_EQ(washer, "44");
  EXPECT_FLOAT_EQ(wt, 0.4f);
  EXPECT_FLOAT_EQ(hh, 1.9f);
  EXPECT_FLOAT_EQ(af, 4.1f);
  EXPECT_FLOAT_EQ(ac, 4.52f);
  g.GetBoltDrawSizes("S-Bolzen", "S-Bolzen", "M 8", washer, second, wt, hh, af, ac, extra);
  EXPECT_EQ(washer, "");
  EXPECT_EQ(ac, 0.0f);
}

TEST_F(FastenerDrawings, SectionAlongTheRow)
{
  CVerbind g;
  BoltPair(g);
  CPlavox2D control;
  g.DrawSection(&control, 1.0f, 2.0f, 0.0, true, false);
  const std::vector<std::string>& t = control.Model().Trace();
  // Per bolt at P: shank -5..5 by P +- 0.6; washers -5.6..-5 and 5..5.6 by P +- 2.9 (58 / 20);
  // head and nut -6.4..-5.6 and 5.6..6.4 by P +- 1.044; bolt ends -7.2..-6.4 and 6.4..7.2 by
  // P +- 0.6 (no thread text: the shank radius).
  const std::vector<std::string> expected = {
      "SetLocalSystem(39) 1 2 1 0 -0 1",
      "SetStyle(35) 100 0 0 0",
      "DrawPolygon(5) 4 [-5,5,5,-5] [2.4,2.4,3.6,3.6]",
      "DrawPolygon(5) 4 [-5.6,-5,-5,-5.6] [0.1,0.1,5.9,5.9]",
      "DrawPolygon(5) 4 [-6.4,-5.6,-5.6,-6.4] [1.956,1.956,4.044,4.044]",
      "DrawPolygon(5) 4 [5,5.6,5.6,5] [0.1,0.1,5.9,5.9]",
      "DrawPolygon(5) 4 [5.6,6.4,6.4,5.6] [1.956,1.956,4.044,4.044]",
      "DrawPolygon(5) 4 [-7.2,-6.4,-6.4,-7.2] [2.4,2.4,3.6,3.6]",
      "DrawPolygon(5) 4 [6.4,7.2,7.2,6.4] [2.4,2.4,3.6,3.6]",
  };
  ASSERT_EQ(t.size(), 2u + 2u * 7u + 1u);
  EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 9), expected);
  EXPECT_EQ(t[9], "DrawPolygon(5) 4 [-5,5,5,-5] [6.4,6.4,7.6,7.6]");   // the second bolt at P = 7
  EXPECT_EQ(t.back(), "SetLocalSystem(39) 0 0 1 0 0 1");

  // Without positions nothing is drawn.
  CVerbind empty;
  empty.KXG.RemoveAll();
  CPlavox2D none;
  empty.DrawSection(&none, 0.0f, 0.0f, 0.0, true, false);
  EXPECT_TRUE(none.Model().Trace().empty());
}

TEST_F(FastenerDrawings, PlanNumbersAndShowsInactivePositions)
{
  CVerbind g;
  BoltPair(g);
  g.AktiveVM[1] = false;
  g.SetSectionDrawFlag(true);
  CPlavox2D control;
  g.DrawPlan(&control, 255);
  // Bolt at (3, 0): washer circle r 2.9, head hexagon x 3 +- 0.95, y +- 0.522 / 1.044, bolt circle
  // r 0.6; the inactive one at (7, 0) only as an outline of width 3.
  const std::vector<std::string> expected = {
      "SetObjectId(21) 1 2",
      "SetStyle(35) 255 0 0 0",
      "DrawArc(24) 3 0 5.9 0 5.9 0",
      "SetStyle(35) 100 0 0 0",
      "DrawPolygon(5) 6 [3.95,3,2.05,2.05,3,3.95] [0.522,1.044,0.522,-0.522,-1.044,-0.522]",
      "SetStyle(35) 255 0 0 0",
      "DrawArc(24) 3 0 3.6 0 3.6 0",
      "SetObjectId(21) 2 2",
      "SetStyle(35) 255 0 3 0",
      "DrawArc(24) 7 0 7.6 0 7.6 0",
  };
  EXPECT_EQ(control.Model().Trace(), expected);
}

TEST_F(FastenerDrawings, SolidOfAJointWithoutThickness)
{
  CVerbind g;
  BoltPair(g);
  g.Breite1 = g.Breite2 = 0.0;   // T 0: drawn with T = 20 and shift 10
  g.AnzF = 1;
  g.SetPlacement(0.0, 0.0, 0.0, 0.0, true, true);
  g.Set3DDrawFlag(true);
  CPlavox3D control;
  g.Draw3D(&control, 0.0, 0.0, 0.0, false);
  const std::vector<std::string>& t = control.Model().Trace();
  ASSERT_EQ(t.size(), 11u);
  EXPECT_EQ(t[0], "SetFont(16) 200 0 \"Arial\" 14 0");
  // Shank from -10 - 0.1 + 10 to 10 + 0.1 + 10 at (3, 0), radius 0.6.
  EXPECT_EQ(t[1].rfind("DefineProfile(5) 25 [0.6,0,", 0), 0u) << t[1];
  EXPECT_EQ(t[2], "DrawBar(6) [-0.1,3,0] [20.1,3,0] 1 1 0");
  // Washers 0.6 thick of radius 2.9 on both faces.
  EXPECT_EQ(t[3].rfind("DefineProfile(5) 25 [2.9,0,", 0), 0u) << t[3];
  EXPECT_EQ(t[4], "DrawBar(6) [-0.1,3,0] [-0.6,3,0] 2 2 0");
  EXPECT_EQ(t[6], "DrawBar(6) [20.1,3,0] [20.6,3,0] 3 3 0");
  // Head and nut: the hexagon swept 0.8 outwards.
  EXPECT_EQ(t[7], "DefineProfile(5) 6 [0.95,0.522,0,1.044,-0.95,0.522,-0.95,-0.522,0,-1.044,0.95,-0.522]");
  EXPECT_EQ(t[8], "DrawBar(6) [-0.6,3,0] [-1.4,3,0] 4 4 0");
  EXPECT_EQ(t[10], "DrawBar(6) [20.6,3,0] [21.4,3,0] 5 5 0");
}

TEST_F(FastenerDrawings, OwnCoordinateSystemAndAxes)
{
  CVerbind g;
  BoltPair(g);
  g.SetDrawOffsets(1.0, 2.0, 3.0, 2.0, false);
  CPlavox3D control;
  g.Draw3D(&control, 0.0, 0.0, 0.0, true);
  const std::vector<std::string>& t = control.Model().Trace();
  // phi = psi = 0: e = (1, 0, 0), f = (0, 1, 0), g = (0, 0, 1); three axis lines of 100.
  ASSERT_GE(t.size(), 8u);
  EXPECT_EQ(t[0], "SetFont(16) 0 0 \"Arial\" 14 0");
  EXPECT_EQ(t[1], "DrawPolyline(2) 2 [1,2,3,101,2,3]");
  EXPECT_EQ(t[5], "DrawPolyline(2) 2 [1,2,3,1,2,103]");
  EXPECT_EQ(t[6], "SetCoordinateSystem(11) [1,2,3] [1,0,0] [0,1,0] [0,0,1] 0");
  // Afterwards unit axes of the scale's length.
  EXPECT_EQ(t.back(), "SetCoordinateSystem(11) [1,2,3] [2,0,0] [0,2,0] [0,0,2] 0");
}
