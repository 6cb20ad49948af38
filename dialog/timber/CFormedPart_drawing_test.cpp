// Formed-part drawings: the call traces of the front view and the solid model of a fixture part,
// the hole rule of partial nailing, the vertical extent and a rendered picture.
#include "CFormedPart.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "PlavoxControl.h"
#include "PlavoxRender.h"

#include "ostrel_test_support.h"
#include "toolbox_folders.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::string kFolder = std::string(OSTREL_TESTDATA) + "/sfp_drawing";

// Entry 1 of the drawing colour table, RGB(58, 110, 135) = 58 + 110 * 256 + 135 * 65536.
const std::string kSteel = "8875578";

// The fixture part of a type, joining a rafter 8 cm wide.
void Select(CFormedPart& p, const char* type)
{
  p.SelectPartType("Sparrenpfettenanker", "Zeichenteil", type, false, true);
  CBauteil rafter;
  rafter.b.SetValue(8.0);
  p.SetMember(false, rafter);
}

std::vector<std::string> Arcs(const std::vector<std::string>& trace)
{
  std::vector<std::string> out;
  for (const std::string& line : trace)
    if (line.rfind("DrawArc(24)", 0) == 0)
      out.push_back(line);
  return out;
}

}  // namespace

TEST(FormedPartDrawing, FrontViewTraceAtScaleTwo)
{
  CFormedPart p(kFolder.c_str());
  Select(p, "ZT 1");
  CPlavox2D control;
  p.DrawPart2D(&control, true, 2.0);
  // Scale 2: file mm x 2 / 10. Plate L = 90 -> 18, height 30 -> 6; lug (0,-20) (40,-20) (0,-50)
  // -> (0,-4) (8,-4) (0,-10); line (0,0)-(0,60) -> (0,0)-(0,12). Holes d = 5 -> r = 0.5.
  // Main hole 1 (20,15) -> (4,3), alternative (-(20+10), 15+5) -> (-6,4); hole 2 (60,15) -> (12,3),
  // alternative (-60,15) -> (-12,3); without partial nailing every main hole has both.
  // The steel is filled in its colour; the outlines (width 3: outline only) and the bend line
  // (kind 1: axis) in black over it; each hole a white disc (the background) inside a black rim.
  const std::vector<std::string> hole = {"SetStyle(35) 16777215 0 0 0", "SetStyle(35) 0 3 3 0"};
  const auto holeAt = [&hole](const std::string& disc, const std::string& arc1, const std::string& arc2) {
    return std::vector<std::string>{hole[0], disc, hole[1], arc1, arc2};
  };
  std::vector<std::string> expected = {
      "SetStyle(35) " + kSteel + " 0 0 0",
      "DrawPolygon(5) 4 [0,18,18,0] [0,0,6,6]",
      "DrawPolygon(5) 3 [0,8,0] [-4,-4,-10]",
      "SetStyle(35) 0 3 3 0",
      "DrawPolygon(5) 4 [0,18,18,0] [0,0,6,6]",
      "DrawPolygon(5) 3 [0,8,0] [-4,-4,-10]",
      "SetStyle(35) 0 1 0 0",
      "DrawLine(3) 0 0 0 12",
  };
  for (const auto& h : {holeAt("DrawCircle(29) 4 3 0.5", "DrawArc(24) 4 3 4.5 3 3.5 3", "DrawArc(24) 4 3 3.5 3 4.5 3"),
                        holeAt("DrawCircle(29) -6 4 0.5", "DrawArc(24) -6 4 -5.5 4 -6.5 4", "DrawArc(24) -6 4 -6.5 4 -5.5 4"),
                        holeAt("DrawCircle(29) 12 3 0.5", "DrawArc(24) 12 3 12.5 3 11.5 3", "DrawArc(24) 12 3 11.5 3 12.5 3"),
                        holeAt("DrawCircle(29) -12 3 0.5", "DrawArc(24) -12 3 -11.5 3 -12.5 3",
                               "DrawArc(24) -12 3 -12.5 3 -11.5 3")})
    expected.insert(expected.end(), h.begin(), h.end());
  EXPECT_EQ(control.Model().Trace(), expected);
}

TEST(FormedPartDrawing, PartialNailingMovesTheSwitchedHoles)
{
  // ZT 2 allows partial nailing and its single count selects it (nF1 = 1): hole 1 (Teil 1,
  // Switch 0, main) at (2,1.5) and (-3,2); hole 2 (no Teil, Switch 1) only at (-6,1.5).
  CFormedPart p(kFolder.c_str());
  Select(p, "ZT 2");
  ASSERT_TRUE(p.IsPartialNailingUsed());
  CPlavox2D control;
  p.DrawPart2D(&control, true, 1.0);
  const std::vector<std::string> arcs = Arcs(control.Model().Trace());
  ASSERT_EQ(arcs.size(), 6u);
  EXPECT_EQ(arcs[0], "DrawArc(24) 2 1.5 2.25 1.5 1.75 1.5");
  EXPECT_EQ(arcs[2], "DrawArc(24) -3 2 -2.75 2 -3.25 2");
  EXPECT_EQ(arcs[4], "DrawArc(24) -6 1.5 -5.75 1.5 -6.25 1.5");

  // With two nails per flange the part is fully nailed: both holes at both positions, Switch aside.
  p.m_Selection.nF1 = 2;
  CPlavox2D full;
  p.DrawPart2D(&full, true, 1.0);
  EXPECT_EQ(Arcs(full.Model().Trace()).size(), 8u);
}

TEST(FormedPartDrawing, SolidModelTrace)
{
  CFormedPart p(kFolder.c_str());
  Select(p, "ZT 1");
  CPlavox3D control;
  p.DrawPart3D(&control, 1.0, true);
  const std::vector<std::string>& t = control.Model().Trace();
  ASSERT_EQ(t.size(), 8u);
  EXPECT_EQ(t[0], "SetFont(16) " + kSteel + " 0 \"Arial\" 14 0");
  // Triangle (0,0) (30,0) (0,20) mm -> three pairs in cm; swept from (0,0,0) to (0,10,0) with its
  // correction 2.5.
  EXPECT_EQ(t[1], "DefineProfile(5) 3 [0,0,3,0,0,2]");
  EXPECT_EQ(t[2], "DrawBar(6) [0,0,0] [0,10,0] 1 1 2.5");
  EXPECT_EQ(t[3], "Refresh(1)");
  // Circle from (10,0,0) to (10,0,50), r 5, rh 8: rim from (1 - 0.1, 0, 0) along (0,0,50)/100,
  // radius 0.8; body from (1,0,0) along (0,0,5), radius 0.5.
  EXPECT_EQ(t[4], "DrawCylinder(37) [0.9,0,0] [0,0,0.5] 0.8 0.8");
  EXPECT_EQ(t[5], "DrawCylinder(37) [1,0,0] [0,0,5] 0.5 0.5");
  // Sub hole (20,20) d 4: a 25-gon of radius 0.2 cm, swept along x across the rafter of width 8:
  // from -(4 + 0.01) to 4.01 at (2, 2).
  EXPECT_EQ(t[6].rfind("DefineProfile(5) 25 [0.2,0,", 0), 0u) << t[6];
  EXPECT_EQ(std::count(t[6].begin(), t[6].end(), ','), 49);
  EXPECT_EQ(t[7], "DrawBar(6) [-4.01,2,2] [4.01,2,2] 2 2 0");

  // Without the correction flag the area's 2.5 is passed as 0.
  CPlavox3D plain;
  p.DrawPart3D(&plain, 1.0, false);
  EXPECT_EQ(plain.Model().Trace()[2], "DrawBar(6) [0,0,0] [0,10,0] 1 1 0");
}

TEST(FormedPartDrawing, VerticalExtentOfBothViews)
{
  struct Case
  {
    const char* type;
    double lowest, highest;
  };
  // Front view y: plate 0..30, lug -20, -20, -50 (and its unused fourth corner 0), line 0..60;
  // side view line at yOff: ZT 1 -70 gives -7 .. 6 cm, ZT 2 +70 gives -5 .. 7 cm.
  for (const Case& c : {Case{"ZT 1", -7.0, 6.0}, Case{"ZT 2", -5.0, 7.0}})
  {
    CFormedPart p(kFolder.c_str());
  Select(p, c.type);
    double lo = 1, hi = 1;
    p.GetVerticalExtent(lo, hi);
    EXPECT_DOUBLE_EQ(lo, c.lowest) << c.type;
    EXPECT_DOUBLE_EQ(hi, c.highest) << c.type;
  }
}

TEST(FormedPartDrawing, NothingWithoutControlOrType)
{
  CFormedPart p(kFolder.c_str());
  Select(p, "ZT 9");
  CPlavox2D control;
  p.DrawPart2D(&control, true, 1.0);
  p.DrawPart2D(nullptr, true, 1.0);
  EXPECT_TRUE(control.Model().Trace().empty());
  double lo = 1, hi = 1;
  p.GetVerticalExtent(lo, hi);
  EXPECT_EQ(lo, 0.0);
  EXPECT_EQ(hi, 0.0);
}

TEST(FormedPartDrawing, PicturesOfAShippedAnchor)
{
  // The pictures go to OSTREL_PICTURE_DIR when it is set, so that they can be looked at.
  TempFolder tmp;
  const char* keep = std::getenv("OSTREL_PICTURE_DIR");
  const std::string dir = keep ? keep : tmp.Path();
  CFormedPart p;
  ASSERT_TRUE(p.SelectPartType("Sparrenpfettenanker", "SPA Standard", "SPA 170", false, true));
  CBauteil rafter, purlin;
  rafter.b.SetValue(8.0);
  purlin.b.SetValue(12.0);
  p.SetMember(false, rafter);
  p.SetMember(true, purlin);
  // The plate of 170 mm reaches 8.5 cm above and below the bend.
  double lo = 0, hi = 0;
  p.GetVerticalExtent(lo, hi);
  EXPECT_DOUBLE_EQ(lo, -8.5);
  EXPECT_DOUBLE_EQ(hi, 8.5);
  CPlavox2D front;
  p.DrawPart2D(&front, true, 1.0);
  // Eight purlin holes (with their alternatives, the mirror image across the plate's middle)
  // and eight rafter holes, each circle two arcs. The purlin's rows, 2.8 to 7.0 cm down from the
  // bend in its catalogue, are drawn below the bend, the rafter's above it.
  const std::vector<std::string> arcs = Arcs(front.Model().Trace());
  EXPECT_EQ(arcs.size(), 48u);
  int below = 0, above = 0;
  for (const std::string& a : arcs)
  {
    double x = 0, y = 0;
    ASSERT_EQ(std::sscanf(a.c_str(), "DrawArc(24) %lf %lf", &x, &y), 2) << a;
    EXPECT_NEAR(std::fabs(x), 0.8, 1e-9) << a;
    EXPECT_GE(std::fabs(y), 2.8 - 1e-9) << a;
    EXPECT_LE(std::fabs(y), 7.0 + 1e-9) << a;
    (y < 0.0 ? below : above) += 1;
  }
  EXPECT_EQ(below, 32);
  EXPECT_EQ(above, 16);
  ASSERT_TRUE(front.SaveEmf((dir + "/formed_part_front.emf").c_str()));
  CPlavox3D solid;
  p.DrawPart3D(&solid, 1.0, false);
  // The nails of the solid: through the purlin (12 cm) below the bend, through the rafter (8 cm)
  // above it, at heights z of 2.8 to 7.0 cm.
  int purlinNails = 0, rafterNails = 0;
  for (const std::string& line : solid.Model().Trace())
  {
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    if (std::sscanf(line.c_str(), "DrawBar(6) [%lf,%lf,%lf] [%lf,%lf,%lf]", &x1, &y1, &z1, &x2, &y2, &z2) != 6 ||
        std::fabs(std::fabs(x1) - 0.8) > 1e-6)
      continue;
    EXPECT_NEAR(z1, z2, 1e-9) << line;
    EXPECT_GE(std::fabs(z1), 2.8 - 1e-6) << line;
    EXPECT_LE(std::fabs(z1), 7.0 + 1e-6) << line;
    if (z1 < 0.0)
    {
      EXPECT_NEAR(y2, 6.01, 1e-6) << line;
      ++purlinNails;
    }
    else
    {
      EXPECT_NEAR(y2, 4.01, 1e-6) << line;
      ++rafterNails;
    }
  }
  EXPECT_EQ(purlinNails, 16);   // eight holes and their alternatives
  EXPECT_EQ(rafterNails, 8);
  ASSERT_TRUE(PlavoxWriteEmf(PlavoxBuildScene3D(solid.Model()), dir + "/formed_part_3d.emf"));
}

TEST(FormedPartDrawing, PicturesOfTheSampleJoistHangerShowItsNails)
{
  TempFolder tmp;
  const char* keep = std::getenv("OSTREL_PICTURE_DIR");
  const std::string dir = keep ? keep : tmp.Path();
  CFormedPart p;
  ASSERT_TRUE(p.SelectPartType("Balkenschuhe", "BS außen", "BSA 80/120", false, true));
  CBauteil joist, main;
  joist.b.SetValue(8.0);
  joist.h.SetValue(20.0);
  main.b.SetValue(12.0);
  main.h.SetValue(24.0);
  p.SetMember(false, joist);
  p.SetMember(true, main);
  // The side wall's view: the four nails of both walls (two circles each over the other).
  CPlavox2D wall;
  p.DrawPart2D(&wall, true, 1.0);
  EXPECT_EQ(Arcs(wall.Model().Trace()).size(), 8u);
  ASSERT_TRUE(wall.SaveEmf((dir + "/joist_hanger_wall.emf").c_str()));
  // The flanges' view: the four nails of one flange and their mirror image on the other.
  CPlavox2D flanges;
  p.DrawPart2D(&flanges, false, 1.0);
  EXPECT_EQ(Arcs(flanges.Model().Trace()).size(), 16u);
  ASSERT_TRUE(flanges.SaveEmf((dir + "/joist_hanger_flanges.emf").c_str()));
}

TEST(FormedPartDrawing, EveryShippedPartDraws)
{
  // Each type of each shipped part file has both views and its solid model.
  int nTypes = 0;
  for (const auto& e : std::filesystem::directory_iterator(std::string(GetInstallRootDir()) + "/cf/sfp"))
  {
    if (e.path().extension() != ".sfp")
      continue;
    const TRELM_HANDLE doc = TRELM_OpenDoc(e.path().c_str());
    ASSERT_NE(doc, 0) << e.path();
    const TRELM_HANDLE root = TRELM_GetRootElement(doc);
    const std::string sort = TRELM_GetString(root, "sortName"), series = TRELM_GetString(root, "seriesName");
    for (TRELM_HANDLE t = TRELM_FindFirstChild(root, "type"); t; t = TRELM_FindNextChild(t, "type"))
    {
      const std::string type = TRELM_GetString(t, "typeName");
      SCOPED_TRACE(e.path().filename().string() + " " + type);
      ++nTypes;
      CFormedPart p;
      ASSERT_TRUE(p.SelectPartType(sort.c_str(), series.c_str(), type.c_str(), false, true));
      CBauteil member;
      member.b.SetValue(10.0);
      member.h.SetValue(20.0);
      p.SetMember(true, member);
      p.SetMember(false, member);
      for (const bool bFront : {true, false})
      {
        CPlavox2D view;
        p.DrawPart2D(&view, bFront, 1.0);
        const auto& trace = view.Model().Trace();
        EXPECT_TRUE(std::any_of(trace.begin(), trace.end(),
                                [](const std::string& l) { return l.rfind("DrawPolygon(", 0) == 0; }))
            << (bFront ? "front view" : "side view");
      }
      CPlavox3D solid;
      p.DrawPart3D(&solid, 1.0, false);
      const auto& trace = solid.Model().Trace();
      EXPECT_TRUE(std::any_of(trace.begin(), trace.end(),
                              [](const std::string& l) { return l.rfind("DrawBar(", 0) == 0; }));
      // the views reach over the part's height
      double lo = 0, hi = 0;
      p.GetVerticalExtent(lo, hi);
      EXPECT_GT(hi - lo, 1.0);
    }
    TRELM_CloseDoc(doc);
  }
  EXPECT_GE(nTypes, 6);
}

TEST(FormedPartDrawing, HolesOfTheSampleAnchorStandOutFromTheSteel)
{
  // The front view of SPA 170 rendered as the reports' pictures are: the plate (x -1.75 to 1.75
  // cm) filled in steel, its lowest purlin hole at (-0.8, -2.8) cm with d = 4 mm (r = 0.2 cm).
  CFormedPart p;
  ASSERT_TRUE(p.SelectPartType("Sparrenpfettenanker", "SPA Standard", "SPA 170", false, true));
  CBauteil rafter, purlin;
  rafter.b.SetValue(8.0);
  purlin.b.SetValue(12.0);
  p.SetMember(false, rafter);
  p.SetMember(true, purlin);
  CPlavox2D front;
  p.DrawPart2D(&front, true, 1.0);
  const int w = 800, h = 800;
  TempFolder tmp;
  const std::string bmp = tmp.Path() + "/front.bmp";
  ASSERT_TRUE(PlavoxWriteBmp(PlavoxBuildScene2D(front.Model(), w, h), bmp));
  const std::string b = tmp.Read("front.bmp");
  ASSERT_EQ(b.substr(0, 2), "BM");
  const std::size_t row = (w * 3 + 3) / 4 * 4;
  ASSERT_EQ(b.size(), 54 + row * h);
  const PlavoxView2D view = PlavoxViewOf2D(front.Model(), w, h);
  // The colour (r, g, b) at a drawing point; the rows of the bitmap run bottom-up.
  const auto at = [&](double x, double y) {
    const PlavoxPoint d = view.ToDevice({x, y});
    const std::size_t px = static_cast<std::size_t>(d.x), py = static_cast<std::size_t>(h - 1 - static_cast<int>(d.y));
    const std::size_t i = 54 + py * row + px * 3;
    return std::vector<int>{static_cast<unsigned char>(b[i + 2]), static_cast<unsigned char>(b[i + 1]),
                            static_cast<unsigned char>(b[i])};
  };
  // The steel between the hole columns keeps its colour RGB(58, 110, 135)...
  EXPECT_EQ(at(0.0, -2.8), (std::vector<int>{58, 110, 135}));
  // ...the hole's middle shows the white background, not the steel...
  EXPECT_EQ(at(-0.8, -2.8), (std::vector<int>{255, 255, 255}));
  // ...and a rim darker than the steel (58 + 110 + 135 = 303) lies between them, on the hole's
  // edge 0.2 cm from its middle.
  int darkest = 255 * 3;
  for (double x = -0.8 + 0.1; x <= -0.8 + 0.3; x += 0.005)
  {
    const std::vector<int> c = at(x, -2.8);
    darkest = std::min(darkest, c[0] + c[1] + c[2]);
  }
  EXPECT_LT(darkest, 58 + 110 + 135);
}
