// The connection drawing dispatcher: the routine, index and detail code by program, module and
// calculation code, and what it stores in the context.
#include "connection_drawing_test_support.h"

#include <gtest/gtest.h>

namespace {

using ConnectionDrawDispatch = SketchTest;

TEST_F(ConnectionDrawDispatch, RoutineByProgramModuleAndCode)
{
  using R = ConnectionRoute;
  struct Case
  {
    const char* program;
    const char* module;
    int calc;
    long index, detail;
    R::Routine routine;
    long wantIndex, wantDetail;
    bool bOwn;
  };
  const Case cases[] = {
      {"STAB", "H4", 72, 1, 99, R::kNone, 0, 0, false},
      {"STAB", "H1", 72, 1, 99, R::kBeamSupport, 1, 1, false},
      {"STAB", "H2", 72, 1, 5, R::kBeamSupport, 1, 5, false},
      {"STAB", "H1", 74, 0, 99, R::kBeamSupport, 0, 3, false},
      {"STAB", "H1", 10, 2, 99, R::kHanger, 2, 12, false},
      {"STAB", "H3", 22, 1, 99, R::kLapJoint, 1, 0, false},
      {"STAB", "H1", 42, 1, 99, R::kSplicePlates, 1, 0, false},
      {"STAB", "H1", 53, 1, 7, R::kSlottedPlate, 1, 7, false},
      {"STAB", "H1", 100, 4, 99, R::kGluedRods, -1, 0, false},
      {"STAB", "H1", 30, 1, 99, R::kNone, 0, 0, false},
      {"PEMLOR", "H3", 0, 1, 0, R::kNone, 0, 0, false},
      {"PEMLOR", "H2", 0, 1, 3, R::kSill, 1, 0, false},
      {"PEMLOR", "H1", 0, 2, 0, R::kSill, 2, 0, false},
      {"DOZA", "H3", 0, 1, 4, R::kRoofDetails, 1, 4, false},
      {"TIRSK", "H9", 0, 1, 0, R::kSill, 1, 0, true},
      {"DOZA", "", 0, 0, 99, R::kRoofDetails, 0, 99, false},
      {"TIRSK", "H6", 0, 1, 1, R::kStepJoint, 1, 1, true},
      {"TIRSK", "H10", 0, 0, 0, R::kGluedRods, 0, 0, true},
      {"TIRSK", "H8", 0, 0, 16, R::kRoofDetails, 0, 16, true},
      {"TIRSK", "H11", 0, 0, 0, R::kNone, 0, 0, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::string(c.program) + " " + c.module + " " + std::to_string(c.calc));
    SketchControls controls;
    CConnectionDraw draw;
    controls.Attach(draw, true, false);
    SketchDocument doc(c.program, c.module);
    doc.Int("input", "calc", c.calc);
    const ConnectionRoute route = draw.PrepareConnection(doc.Input(), doc.Input(), doc.Result(), c.index, c.detail);
    EXPECT_EQ(route.routine, c.routine);
    if (c.routine != R::kNone)
    {
      EXPECT_EQ(route.index, c.wantIndex);
      EXPECT_EQ(route.detail, c.wantDetail);
    }
    EXPECT_EQ(draw.m_bOwnProgram, c.bOwn);
    EXPECT_EQ(draw.m_strModuleName, c.module);
    EXPECT_TRUE(controls.Calls2D().empty());
  }
}

TEST_F(ConnectionDrawDispatch, NormFromTheProgramsKeys)
{
  // "Norm" for own and member positions, "norm" for the roof and the post program.
  SketchDocument own("TIRSK", "H6", 2, 1);
  own.Int("input", "norm", 1);
  CConnectionDraw a;
  SketchControls controls;
  controls.Attach(a, true, false);
  EXPECT_EQ(a.PrepareConnection(own.Input(), 0, 0, 1, 0).routine, ConnectionRoute::kStepJoint);
  EXPECT_TRUE(a.m_bOwnProgram);
  EXPECT_EQ(a.GetNorm(), 2);
  EXPECT_EQ(a.GetNAD(), 1);

  SketchDocument roof("DOZA", "H8", 1, 0);
  roof.Int("input", "norm", 3);
  CConnectionDraw b;
  controls.Attach(b, true, false);
  b.PrepareConnection(roof.Input(), 0, 0, 0, 99);
  EXPECT_FALSE(b.m_bOwnProgram);
  EXPECT_EQ(b.GetNorm(), 3);

  // Names compare exactly: "tirsk" is no program of this module, and nothing changes.
  SketchDocument lower("tirsk", "H6", 2, 1);
  CConnectionDraw c;
  controls.Attach(c, true, false);
  c.SetNorm(1, 0);
  c.m_bOwnProgram = false;
  EXPECT_EQ(c.PrepareConnection(lower.Input(), 0, 0, 1, 0).routine, ConnectionRoute::kNone);
  EXPECT_FALSE(c.m_bOwnProgram);
  EXPECT_EQ(c.GetNorm(), 1);
  EXPECT_EQ(c.m_strProgName, "tirsk");
}

TEST_F(ConnectionDrawDispatch, WhatIsStoredWithoutControlsOrInput)
{
  SketchDocument doc("TIRSK", "H1");
  SketchControls controls;
  {
    // No control: nothing is stored.
    CConnectionDraw draw;
    draw.m_bDraw2D = TRUE;
    draw.DrawConnection(doc.Input(), doc.Input(), doc.Result(), 1, 1, 0, 0, 0, 0);
    EXPECT_FALSE(draw.m_bDraw2D);
    EXPECT_EQ(draw.m_hInput, 0);
    EXPECT_EQ(draw.m_strProgName, "");
  }
  {
    // No input: flags and elements stored, nothing drawn.
    CConnectionDraw draw;
    controls.Attach(draw, true, true);
    draw.DrawConnection(0, doc.Input(), doc.Result(), 1, 1, 0, 0, 0, 0);
    EXPECT_TRUE(draw.m_bDraw2D);
    EXPECT_TRUE(draw.m_bDraw3D);
    EXPECT_EQ(draw.m_hData, doc.Input());
    EXPECT_EQ(draw.m_hResult, doc.Result());
    EXPECT_EQ(draw.m_strProgName, "");
  }
  {
    // The 3D control alone: flags and elements stored, no sketch without its 2D control.
    CConnectionDraw draw;
    controls.Attach(draw, false, true);
    draw.DrawConnection(doc.Input(), doc.Input(), doc.Result(), 1, 1, 0, 0, 0, 0);
    EXPECT_FALSE(draw.m_bDraw2D);
    EXPECT_TRUE(draw.m_bDraw3D);
    EXPECT_EQ(draw.m_hInput, doc.Input());
  }
  EXPECT_TRUE(controls.Calls2D().empty());
  EXPECT_TRUE(controls.Calls3D().empty());
}

TEST_F(ConnectionDrawDispatch, DrawConnectionCallsTheRoutine)
{
  // A member position with code 72 reaches the beam support with its stored kind 1: the beam
  // support's frame (view option FALSE; view flags (FALSE, TRUE, TRUE) for detail 1).
  SketchDocument doc("STAB", "H1");
  doc.Int("input", "calc", 72);
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, true);
  draw.DrawConnection(doc.Input(), doc.Input(), doc.Result(), 1, 1, 0, 0, 99, 0);
  EXPECT_TRUE(ExpectCall(Nth(controls.Calls2D(), kP2SetViewOption, 0), kP2SetViewOption, {FALSE}));
  // Other program: the 3D opening is the style alone.
  ASSERT_FALSE(controls.Calls3D().empty());
  EXPECT_EQ(controls.Calls3D().front().id, kP3SetFont);
  EXPECT_EQ(Count(controls.Calls3D(), kP3BeginScene), 0);

  // A roof point reaches the roof details' frame: the 2D opening begins with the clear.
  SketchDocument roof("DOZA", "H8");
  controls.Clear();
  CConnectionDraw second;
  controls.Attach(second, true, false);
  second.DrawConnection(roof.Input(), roof.Input(), roof.Result(), 0, 1, 0, 1, 99, 0);
  ASSERT_FALSE(controls.Calls2D().empty());
  EXPECT_EQ(controls.Calls2D().front().id, kP2Clear);
  EXPECT_EQ(controls.Calls2D().back().id, kP2SetViewWindow);
}

TEST_F(ConnectionDrawDispatch, AReportPictureNamesItsUnitsOnce)
{
  // What a picture names: the unit of its lengths where it holds dimensions and names none of
  // its own, that of its forces where it holds labelled forces (their moments too).
  struct Case
  {
    const char* name;
    bool dimension, force, moment, ownUnit;
    const char* text;   // empty: none drawn
  };
  const Case cases[] = {
      {"lengths", true, false, false, false, "Maße in cm"},
      {"forces", false, true, false, false, "Kräfte in kN"},
      {"forces and a moment", false, true, true, false, "Kräfte in kN, Momente in kNm"},
      {"both", true, true, false, false, "Maße in cm, Kräfte in kN"},
      {"lengths named by the picture", true, false, false, true, ""},
      {"neither", false, false, false, false, ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    SketchControls controls;
    CConnectionDraw draw;
    controls.Attach(draw, true, false);
    CPlavox2D& g = controls.Control2D();
    g.DrawLine(-5, -4, 100, 50);
    if (c.dimension)
      g.DrawDimension(0, 20, 100, 20, 0, 10, 5, 5, "", 0, FALSE, 0);
    if (c.force)
      g.DrawArrow(50.0f, 50.0f, 0.0f, -2.0f, 15.0f, "12.0");
    if (c.moment)
      g.DrawScaledArrow(20, 20, 0, -5, 15, "3.5");
    if (c.ownUnit)
      g.DrawText(0, 60, 0.0, 9.0, "Maße in mm");
    const std::size_t before = g.Model().Items().size();
    draw.NameReportUnits();
    const std::vector<PlavoxItem2D>& items = g.Model().Items();
    if (!*c.text)
    {
      EXPECT_EQ(items.size(), before);
      continue;
    }
    ASSERT_EQ(items.size(), before + 1);
    EXPECT_EQ(items.back().type, PlavoxItem2D::kText);
    EXPECT_EQ(items.back().text, c.text);
  }
}

TEST_F(ConnectionDrawDispatch, TheUnitsStandWhereTheFrameHasRoomForThem)
{
  // Drawing units, the printed width unknown: the text 9 high. A wide drawing, a line (0, 0) to
  // (1000, 10) with a dimension along its upper edge, leaves room below: the name's baseline 1.5 · 9 = 13.5
  // below its lowest point, at its left edge (0, -13.5). A tall one, (0, 0) to (10, 1000), leaves
  // room beside: 0.6 · 9 = 5.4 right of its right edge on its lowest point, (15.4, 0).
  struct Case
  {
    const char* name;
    double x2, y2;
    double x, y;
  } cases[] = {{"wide", 1000, 10, 0, -13.5}, {"tall", 10, 1000, 15.4, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    SketchControls controls;
    CConnectionDraw draw;
    controls.Attach(draw, true, false);
    CPlavox2D& g = controls.Control2D();
    g.DrawLine(0, 0, c.x2, c.y2);
    // inside the drawing's extent: along its upper edge, or its left one
    if (c.x2 > c.y2)
      g.DrawDimension(100, c.y2, 900, c.y2, 0, 0, 5, 5, "x", 0, FALSE, 0);
    else
      g.DrawDimension(0, 100, 0, 900, 0, 0, 5, 5, "x", 0, FALSE, 0);
    draw.NameReportUnits();
    const PlavoxItem2D& name = g.Model().Items().back();
    ASSERT_EQ(name.text, "Maße in cm");
    ASSERT_EQ(name.points.size(), 1u);
    EXPECT_NEAR(name.points[0].x, c.x, 1e-9);
    EXPECT_NEAR(name.points[0].y, c.y, 1e-9);
    ASSERT_EQ(name.numbers.size(), 2u);
    EXPECT_NEAR(name.numbers[1], 9.0, 1e-9);
  }
}

}  // namespace
