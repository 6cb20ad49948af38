// The rafter anchor at a support of a roof detail, placed in 2D and 3D; placements worked by hand.
#include "connection_drawing_test_support.h"

#include "CPlavox2D.h"
#include "ColourScheme.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using AnchorageDrawing = SketchTest;

TEST_F(AnchorageDrawing, SideTable)
{
  struct Case
  {
    long code;
    bool b3D;
    long side;
    int position, rafter, second;
    bool bLeft;
    double sX, sY, sZ;
  };
  const Case cases[] = {
      {1, false, 1, 1, 0, 4, true, 1, -1, 1},     {4, true, 4, 1, 0, 4, true, 1, -1, -1},
      {5, false, 5, 2, 1, 4, false, 1, 1, 1},     {5, true, 5, 1, 0, 4, true, 1, 1, 1},
      {8, true, 8, 1, 0, 4, true, 1, 1, -1},      {-1, false, 1, 0, 0, 1, true, 1, -1, 1},
      {-1, true, 1, 0, 0, 1, true, 1, -1, 1},     {-5, false, -5, 2, 1, 4, false, 1, -1, 1},
      {-5, true, 5, 0, 0, 1, false, 1, 1, 1},     {2, true, 2, 2, 1, 4, false, -1, -1, 1},
      {3, true, 3, 2, 1, 4, false, -1, -1, -1},   {6, true, 6, 2, 1, 4, false, -1, 1, 1},
      {7, false, 7, 2, 1, 4, false, -1, 1, -1},
  };
  for (const Case& c : cases)
  {
    const AnchorageSide s = ClassifyAnchorageSide(c.code, c.b3D);
    SCOPED_TRACE(std::to_string(c.code) + (c.b3D ? " 3D" : " 2D"));
    EXPECT_EQ(s.side, c.side);
    EXPECT_EQ(s.position, c.position);
    EXPECT_EQ(s.rafter, c.rafter);
    EXPECT_EQ(s.second, c.second);
    EXPECT_EQ(s.bLeft, c.bLeft);
    EXPECT_EQ(s.sX, c.sX);
    EXPECT_EQ(s.sY, c.sY);
    EXPECT_EQ(s.sZ, c.sZ);
  }
}

TEST_F(AnchorageDrawing, ResultBlockBySide)
{
  SketchDocument doc("TIRSK", "H8");
  const TRELM_HANDLE result = doc.Element("result/detail");
  EXPECT_STREQ(AnchorageResultBlock(result, 4, false), "Anker_links");
  EXPECT_STREQ(AnchorageResultBlock(result, 5, false), "Anker_rechts");
  EXPECT_STREQ(AnchorageResultBlock(result, 5, true), "Anker_links");
  EXPECT_STREQ(AnchorageResultBlock(result, 2, true), "Anker_rechts");
  doc.Element("result/detail/Anker");
  EXPECT_STREQ(AnchorageResultBlock(result, 5, false), "Anker");
}

// An own roof-detail position: rafter 0 (left) and 1 (right), purlin 4; the anchor selections
// under the detail's input node.
struct AnchorageCase
{
  SketchDocument doc{"TIRSK", "H8"};
  SketchControls controls;
  CConnectionDraw draw;
  TRELM_HANDLE detail = 0, result = 0;

  explicit AnchorageCase(double dAngleDegrees, double dHeight = 24.0)
  {
    TRELM_SetDouble(doc.Root(), "version", 2026.0);
    detail = doc.Element("input/detail");
    result = doc.Element("result/detail");
    controls.Attach(draw, true, true);
    draw.m_bDraw2D = draw.m_bDraw3D = TRUE;
    draw.m_hInput = doc.Input();
    draw.m_hData = doc.Input();
    draw.SetNorm(2, 1);
    for (int i : {0, 1})
    {
      draw.m_Members[i].h.SetValue(dHeight);
      draw.m_Members[i].b.SetValue(8.0);
      draw.m_Members[i].WinkR = dAngleDegrees * std::atan(1.0) / 45.0;
    }
    draw.m_Members[4].h.SetValue(16.0);
    draw.m_Members[4].b.SetValue(12.0);
  }
  void Screws(const char* selection)
  {
    doc.Text("input/detail/" + std::string(selection), "Art", "Schrauben").Int("input/detail/" + std::string(selection), "nach", 1);
  }
  void FormedPart(const char* selection, bool bHorizontal, bool bDesigned = true)
  {
    const std::string path = "input/detail/" + std::string(selection);
    doc.Text(path, "Art", "Sparrenpfettenanker").Text(path, "Reihe", "SPA Standard").Text(path, "Typ", "SPA 170");
    doc.Int(path, "hor", bHorizontal ? 1 : 0).Int(path, "nach", bDesigned ? 1 : 0);
  }
};

TEST_F(AnchorageDrawing, InclinedScrewsOnTheLeftIn2D)
{
  // h = 24, notch t = 4: L = 20; alpha = 30 deg: s = 0.5, c = sqrt(3)/2. Origin
  // (x - L s, y + L c) = (100 - 10, 50 + 17.3205); x image (s, -c), y image (-c, -s).
  AnchorageCase a(30.0);
  a.Screws("Verankerung_links");
  a.doc.Double("input/detail", "Ausklink_links", 4.0);
  a.draw.DrawAnchorage2D(a.detail, a.result, 100, 50, 1, FALSE);
  const RecordedCalls& c = a.controls.Calls2D();
  ASSERT_GE(c.size(), 5u) << Dump(c);
  EXPECT_TRUE(ExpectCall(c[0], kP2SetLocalSystem, {90, 67.320508, 0.5, -0.866025, -0.866025, -0.5}));
  // one steel line of the screw's length along the local x axis (the test materials hold no
  // product screw, so its length is 0 here)
  EXPECT_EQ(Count(c, kP2DrawLine), 1);
  EXPECT_TRUE(ExpectCall(Nth(c, kP2DrawLine, 0), kP2DrawLine, {0, 0, 0, 0}));
  EXPECT_EQ(Nth(c, kP2SetStyle, 0).numbers[0], static_cast<double>(SketchColourTable[1]));
  EXPECT_TRUE(ExpectCall(c[c.size() - 2], kP2SetLocalSystem, {0, 0, 1, 0, 0, 1}));
  EXPECT_TRUE(ExpectCall(c.back(), kP2UpdateExtents, {}));
  EXPECT_TRUE(a.controls.Calls3D().empty());
}

TEST_F(AnchorageDrawing, SingleRafterIsPlacedAsTheLeftOne)
{
  // Side -1: the single anchorage ("Verankerung", notch key "Ausklink"), placed as side 1; the
  // empty result block "Anker" is added on attaching.
  AnchorageCase a(30.0);
  a.Screws("Verankerung");
  a.doc.Double("input/detail", "Ausklink", 4.0);
  ASSERT_EQ(TRELM_FindFirstChild(a.result, "Anker"), 0);
  a.draw.DrawAnchorage2D(a.detail, a.result, 100, 50, -1, TRUE);
  ASSERT_FALSE(a.controls.Calls2D().empty());
  EXPECT_TRUE(ExpectCall(a.controls.Calls2D()[0], kP2SetLocalSystem, {90, 67.320508, 0.5, -0.866025, -0.866025, -0.5}));
  EXPECT_NE(TRELM_FindFirstChild(a.result, "Anker"), 0);
}

TEST_F(AnchorageDrawing, RafterWithoutInclinationAt45Degrees)
{
  // alpha 0 stored: 45 deg, s = c = 0.707107; L = 24 - 4 = 20: origin (100 - 14.1421, 50 + 14.1421).
  AnchorageCase a(0.0);
  a.Screws("Verankerung_links");
  a.doc.Double("input/detail", "Ausklink_links", 4.0);
  a.draw.DrawAnchorage2D(a.detail, a.result, 100, 50, 1, FALSE);
  ASSERT_FALSE(a.controls.Calls2D().empty());
  EXPECT_TRUE(ExpectCall(a.controls.Calls2D()[0], kP2SetLocalSystem,
                         {85.857864, 64.142136, 0.707107, -0.707107, -0.707107, -0.707107}));
}

TEST_F(AnchorageDrawing, HorizontalFormedPartOnTheRightIn3D)
{
  // Side 2: sX = -1, sY = -1, sZ = 1; a horizontal anchor: x axis (0, sY, 0), y axis (0, 0, -sX),
  // z axis (-sZ, 0, 0) at the given point.
  AnchorageCase a(30.0);
  a.FormedPart("Verankerung_rechts", true);
  a.draw.DrawAnchorage3D(a.detail, a.result, 10, 20, 30, 2, FALSE);
  const RecordedCalls& c = a.controls.Calls3D();
  ASSERT_GE(c.size(), 3u);
  EXPECT_TRUE(ExpectCall(c[0], kP3SetCoordinateSystem, {10, 20, 30, 0, -1, 0, 0, 0, 1, -1, 0, 0, FALSE}));
  EXPECT_GT(c.size(), 3u) << "the formed part draws itself";
  EXPECT_TRUE(ExpectCall(c[c.size() - 2], kP3SetCoordinateSystem, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0.1, TRUE}));
  EXPECT_TRUE(ExpectCall(c.back(), kP3Refresh, {}));
  EXPECT_TRUE(a.controls.Calls2D().empty());
}

TEST_F(AnchorageDrawing, UprightFormedPartIn3D)
{
  // Side 1: sX = 1, sY = -1, sZ = 1, not horizontal: axes (0, -1, 0), (1, 0, 0), (0, 0, 1).
  AnchorageCase a(30.0);
  a.FormedPart("Verankerung_links", false);
  a.draw.DrawAnchorage3D(a.detail, a.result, 10, 20, 30, 1, FALSE);
  ASSERT_FALSE(a.controls.Calls3D().empty());
  EXPECT_TRUE(ExpectCall(a.controls.Calls3D()[0], kP3SetCoordinateSystem,
                         {10, 20, 30, 0, -1, 0, 1, 0, 0, 0, 0, 1, FALSE}));
}

TEST_F(AnchorageDrawing, InclinedScrewsIn3D)
{
  // Side 1, alpha 30 deg: origin (x, b/2, z) = (10, 4, 30); x axis (sX s, 0, -sZ c) =
  // (0.5, 0, -0.866025); y (0, 1, 0); z (-sX c, 0, -sZ s) = (-0.866025, 0, -0.5).
  AnchorageCase a(30.0);
  a.Screws("Verankerung_links");
  a.draw.DrawAnchorage3D(a.detail, a.result, 10, 20, 30, 1, FALSE);
  ASSERT_FALSE(a.controls.Calls3D().empty());
  EXPECT_TRUE(ExpectCall(a.controls.Calls3D()[0], kP3SetCoordinateSystem,
                         {10, 4, 30, 0.5, 0, -0.866025, 0, 1, 0, -0.866025, 0, -0.5, FALSE}));

  // Side 5 (the same anchor mirrored in y): an inclined anchor is drawn once only.
  AnchorageCase b(30.0);
  b.Screws("Verankerung_links");
  b.draw.DrawAnchorage3D(b.detail, b.result, 10, 20, 30, 5, FALSE);
  EXPECT_EQ(Count(b.controls.Calls3D(), kP3SetCoordinateSystem), 0);
  EXPECT_TRUE(b.controls.Calls3D().empty());
}

TEST_F(AnchorageDrawing, DesignedFormedPartIsDrawnFromTheResult)
{
  // Design mode: the input names the kind only; the design wrote the part it chose into the
  // side's result block. Before the design there is no part to draw, after it the designed one.
  AnchorageCase a(30.0);
  const std::string path = "input/detail/Verankerung_links";
  a.doc.Text(path, "Art", "Sparrenpfettenanker").Int(path, "nach", 1);
  a.draw.DrawAnchorage2D(a.detail, a.result, 100, 50, 1, TRUE);
  a.draw.DrawAnchorage3D(a.detail, a.result, 10, 20, 30, 1, TRUE);
  EXPECT_EQ(Count(a.controls.Calls2D(), kP2DrawPolygon), 0);
  EXPECT_EQ(Count(a.controls.Calls3D(), kP3DrawBar), 0);

  a.controls.Clear();
  const std::string block = "result/detail/Anker_links";
  a.doc.Text(block, "Art", "Sparrenpfettenanker").Text(block, "Reihe", "SPA Standard").Text(block, "Typ", "SPA 170");
  a.draw.DrawAnchorage2D(a.detail, a.result, 100, 50, 1, TRUE);
  a.draw.DrawAnchorage3D(a.detail, a.result, 10, 20, 30, 1, TRUE);
  const RecordedCalls& c2 = a.controls.Calls2D();
  EXPECT_GT(Count(c2, kP2DrawPolygon), 0) << Dump(c2);
  // in the steel colour of the drawing colour table
  EXPECT_EQ(Nth(c2, kP2SetStyle, 0).numbers[0], static_cast<double>(SketchColourTable[1]));
  EXPECT_GT(Count(a.controls.Calls3D(), kP3DrawBar), 0);
  // without results the input's (empty) choice holds
  a.controls.Clear();
  a.draw.DrawAnchorage2D(a.detail, a.result, 100, 50, 1, FALSE);
  EXPECT_EQ(Count(a.controls.Calls2D(), kP2DrawPolygon), 0);
}

TEST_F(AnchorageDrawing, NoAnchorToDesignDrawsNothing)
{
  AnchorageCase a(30.0);
  a.FormedPart("Verankerung_links", false, false);
  a.draw.DrawAnchorage2D(a.detail, a.result, 0, 0, 1, FALSE);
  a.draw.DrawAnchorage3D(a.detail, a.result, 0, 0, 0, 1, FALSE);
  EXPECT_TRUE(a.controls.Calls2D().empty());
  EXPECT_TRUE(a.controls.Calls3D().empty());
  // attaching still added the empty result block of the side
  EXPECT_NE(TRELM_FindFirstChild(a.result, "Anker_links"), 0);
}

}  // namespace
