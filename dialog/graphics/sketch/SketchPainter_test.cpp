/*
 * Checks the painter's style handling, view set-up and profile registration, together with the
 * free functions for messages, brick courses and view scale. Recording 2D and 3D controls keep
 * each call as text, so the tests pin the exact order and arguments of what is sent. One painter
 * serves both kinds of control from a single style, and a setter stores its value even without a
 * control. View tests give the control a client size first, because the window's shape decides how
 * far the view is widened.
 */
#include "SketchPainter.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "PlavoxControl.h"
#include "toolbox_builders.h"

#include <gtest/gtest.h>

namespace
{
// Returns the address of the caller's own control so that sizing fits inside a call's argument
// list; no ownership passes.
CPlavox2D* Sized(CPlavox2D& c, int w, int h)
{
  c.Model().SetClientSize(w, h);
  return &c;
}
} // namespace

TEST(SketchStyle, DefaultsOfANewPainter)
{
  SketchPainter p;
  // A reference to the live style, not a copy, so it follows later changes of the painter.
  const SketchStyle& s = p.Style();
  EXPECT_EQ(s.styleFlag, TRUE);
  EXPECT_EQ(s.colour, 0u);
  EXPECT_EQ(s.kind, 0);
  EXPECT_EQ(s.width, 3);
  EXPECT_STREQ(s.fontFace, "Arial");
  EXPECT_EQ(s.textHeight, 1.0f);
  EXPECT_EQ(s.fontSize, 16);
  EXPECT_EQ(s.symbolSize, 0.0);
  EXPECT_EQ(s.dimensionColour, 0xC04040u);
  EXPECT_EQ(s.symbolColour, 0x4040C0u);
  EXPECT_EQ(s.loadColour, 0xC04040u);
  EXPECT_EQ(p.SavedStyle().width, 3);
  SketchStyle other;
  other.kind = 4;
  // The source comes first and the target second; the result carries the copied values, and the
  // painter's own style has changed as well.
  EXPECT_EQ(CopySketchStyle(other, p.Style()).kind, 4);
  EXPECT_EQ(p.Style().kind, 4);
}

TEST(SketchPainter, SetupViewCallsInOrder)
{
  CPlavox2D control;
  SketchPainter p;
  // Starts at an impossible height so that the check below proves the value was written.
  double t = -1;
  EXPECT_DOUBLE_EQ(p.SetupView(Sized(control, 400, 200), XY{0, 0}, XY{10, 10}, 5.0, &t, TRUE, TRUE), 0.5);
  EXPECT_DOUBLE_EQ(t, 0.5);
  // The window is twice as wide as high: x widens by 5 on either side.
  const std::vector<std::string> expected = {
      "Clear(1)",
      "SetStyle(35) 16777215 4 3 1",
      "DrawLine(3) 0 0 10 10",
      "UpdateExtents(55)",
      "SetViewWindow(34) 0 0 0 0",
      "UpdateExtents(55)",
      "SetViewOption(2) 0",
      "GetExtents(51) & & & &",
      "SetStyle(35) 16777215 4 3 1",
      "DrawCircle(29) -5 0 0.0001",
      "DrawCircle(29) 15 10 0.0001",
      "SetStyle(35) 16777215 4 3 1",
      "Clear(1)",
      "SetStyle(35) 16777215 4 3 1",
  };
  // The two tiny circles mark the corners of the widened view, (-5, 0) and (15, 10). Order matters
  // here: the extents must be read before the marks can be placed, and the last Clear removes the
  // marks again.
  EXPECT_EQ(control.Model().Trace(), expected);
  // The returned height, 5 % of 10, also becomes the painter's text height.
  EXPECT_EQ(p.Style().textHeight, 0.5f);
  EXPECT_EQ(p.Style().fontSize, 16);
  EXPECT_TRUE(control.Model().Items().empty());
}

TEST(SketchPainter, TextHeightIsAPercentageOfTheWidenedViewHeight)
{
  struct Case
  {
    int w, h;
    XY c1, c2;
    // The expected height is the percentage of the view height after widening: 200 x 400 makes 10
    // x 10 into 20 high, and 5 % of that is 1.0.
    double percent, height;
  };
  // A window wider than the model keeps its height; a narrower one makes it higher by the ratio.
  const Case cases[] = {
      {400, 200, {0, 0}, {10, 10}, 5.0, 0.5},  // 10 high
      {200, 400, {0, 0}, {10, 10}, 5.0, 1.0},  // widened to 20 high
      {300, 300, {0, 0}, {10, 10}, 5.0, 0.5},  // same shape
      {400, 200, {0, 0}, {20, 5}, 5.0, 0.5},   // 20 wide in a 2:1 window: 10 high
      {200, 400, {-5, 2}, {5, 12}, 10.0, 2.0}, // 20 high
      {640, 480, {10, 10}, {0, 0}, 4.0, 0.4},  // corners in either order
  };
  for (const Case& c : cases)
  {
    CPlavox2D control;
    SketchPainter p;
    // The pointer for the text height is optional; here only the return value is used.
    EXPECT_NEAR(p.SetupView(Sized(control, c.w, c.h), c.c1, c.c2, c.percent, nullptr, FALSE, TRUE), c.height, 1e-12)
        << c.w << "x" << c.h;
  }
}

TEST(SketchPainter, FitViewWidensOneDirectionAboutTheCentre)
{
  CPlavox2D control;
  SketchPainter p;
  Sized(control, 100, 400);
  control.DrawLine(2, 4, 6, 6); // 4 wide, 2 high; a window of 1:4 needs a height of 16
  XY low, high;
  p.FitView(&control, &low, &high, FALSE);
  // The x range stays as drawn. The height grows from 2 to 16 about the centre y = 5, giving 5 - 8
  // = -3 and 5 + 8 = 13.
  EXPECT_DOUBLE_EQ(low.x, 2.0);
  EXPECT_DOUBLE_EQ(high.x, 6.0);
  EXPECT_DOUBLE_EQ(low.y, -3.0);
  EXPECT_DOUBLE_EQ(high.y, 13.0);
  EXPECT_EQ(control.Model().Items().size(), 1u); // no marks without mark
  // The height reported is that of the widened view, not the 2 units of the line.
  EXPECT_DOUBLE_EQ(p.GetViewHeight(&control), 16.0);
}

TEST(SketchPainter, WithoutAControlSettersStoreAndNothingElseHappens)
{
  SketchPainter p;
  double t = 7.0;
  EXPECT_EQ(p.SetupView(nullptr, XY{0, 0}, XY{1, 1}, 5.0, &t, TRUE, TRUE), 0.0);
  // Without a control the output value is left untouched, so a caller must not rely on it being
  // set to 0.
  EXPECT_EQ(t, 7.0);
  // The arguments are colour, kind, fill colour and width, in that order; the last 0 is the width
  // checked below.
  p.SetLineStyle(nullptr, 0x123456, 3, 0x654321, 0);
  p.SetTextSize(nullptr, 0.25f, 12);
  p.SetFontFlag3D(nullptr, FALSE);
  EXPECT_EQ(p.Style().colour, 0x123456u);
  EXPECT_EQ(p.Style().fillColour, 0x654321u);
  EXPECT_EQ(p.Style().width, 0);
  EXPECT_EQ(p.Style().textHeight, 0.25f);
  EXPECT_EQ(p.Style().fontFlag, FALSE);
  EXPECT_EQ(p.GetTextWidth(nullptr, "x", 1.0f), 0.0);
  EXPECT_EQ(p.GetViewMin(nullptr).x, 0.0);
  // 0 stands for no profile, as valid ids start at 1.
  EXPECT_EQ(p.DefineProfile3D(nullptr, XYVector{XY{0, 0}}), 0);
}

TEST(SketchPainter, StyleSettersApplyTheWholeStyle)
{
  CPlavox2D c2;
  CPlavox3D c3;
  SketchPainter p;
  p.SetColour(&c2, 0x0000FF, TRUE);
  p.SetWidth(&c2, 0);
  p.SetTextHeight3D(&c3, 0.3f, 16);
  p.SetColour3D(&c3, 0x00FF00, FALSE);
  // Setting the width sends the colour 255 again, since a setter passes on the complete style and
  // not just its own value.
  const std::vector<std::string> e2 = {"SetStyle(35) 255 0 3 1", "SetStyle(35) 255 0 0 1"};
  // The first entry carries 255, the colour set through the 2D control, because both controls
  // share one style.
  const std::vector<std::string> e3 = {"SetFont(16) 255 1 \"Arial\" 16 0.3", "SetFont(16) 65280 1 \"Arial\" 16 0.3"};
  EXPECT_EQ(c2.Model().Trace(), e2);
  EXPECT_EQ(c3.Model().Trace(), e3);
  // TRUE also took the colour over as fill; the later green with FALSE left that fill alone.
  EXPECT_EQ(p.Style().fillColour, 0x0000FFu);
}

TEST(SketchPainter, ClearWithFrameAppliesAColourAsFillThenAsLine)
{
  CPlavox2D white, red;
  SketchPainter p;
  // White needs a single style call, whereas red below is applied with kind 4 and then with kind 3
  // before the line is drawn.
  p.ClearWithFrame(&white, XY{0, 0}, XY{2, 1}, 0xFFFFFF);
  const std::vector<std::string> ew = {"Clear(1)", "SetStyle(35) 16777215 4 3 1", "DrawLine(3) 0 0 2 1",
                                       "UpdateExtents(55)"};
  EXPECT_EQ(white.Model().Trace(), ew);
  p.ClearWithFrame(&red, XY{0, 0}, XY{2, 1}, 0x0000FF);
  const std::vector<std::string> er = {"Clear(1)", "SetStyle(35) 255 4 3 1", "SetStyle(35) 255 3 3 1",
                                       "DrawLine(3) 0 0 2 1", "UpdateExtents(55)"};
  EXPECT_EQ(red.Model().Trace(), er);
  double x1, y1, x2, y2;
  // The four values are filled only if the drawing has extents, so the test stops here otherwise.
  // The corner-to-corner line supplies them.
  ASSERT_TRUE(red.Model().Extents(x1, y1, x2, y2));
  EXPECT_EQ(x2, 2.0);
  EXPECT_EQ(y2, 1.0);
}

TEST(SketchPainter, ObjectMarksAndCompletion)
{
  CPlavox2D c;
  CPlavox3D c3;
  SketchPainter p;
  p.SetObjectMark(&c, 14);
  // Mark 0 ends the marking: it resets the object id and returns the colour from the dimension
  // colour to black.
  p.SetObjectMark(&c, 0);
  p.Refresh2D(&c);
  const std::vector<std::string> expected = {"SetObjectId(21) 14 2", "SetStyle(35) 12599360 0 3 1",
                                             "SetObjectId(21) 0 0",  "SetStyle(35) 0 0 3 1",
                                             "Refresh(15)",          "SetViewWindow(34) 0 0 0 0"};
  EXPECT_EQ(c.Model().Trace(), expected);
  // A colour of -1 arrives as 16777215, which is white.
  SetBackColour3D(&c3, -1);
  p.SetViewFlags3D(&c3, FALSE, TRUE, TRUE);
  p.Refresh3D(&c3);
  const std::vector<std::string> e3 = {"SetBackColour(12) 16777215", "BeginScene(23) 0 1 1", "Refresh(1)"};
  EXPECT_EQ(c3.Model().Trace(), e3);
}

TEST(SketchPainter, DrawingMessageInAnEmptyDrawing)
{
  CPlavox2D c;
  // The empty control first gets a frame of 1 by 1, so that the message has extents to stand in;
  // the view window is reset after the refresh.
  ShowDrawingMessage(&c, "Keine Daten");
  const std::vector<std::string> expected = {
      "Clear(1)",          "SetStyle(35) 16777215 3 3 1",   "DrawLine(3) 0 0 1 1",
      "UpdateExtents(55)", "SetStyle(35) 16777215 4 3 0",   "DrawRectangle(6) 0 0 1 0",
      "ShowInfoText(30) \"Keine Daten\" 4 16", "Refresh(15)", "SetViewWindow(34) 0 0 0 0"};
  EXPECT_EQ(c.Model().Trace(), expected);
}

TEST(SketchPainter, ProfilesAreRegisteredWithTheirOutlines)
{
  CPlavox3D c;
  SketchPainter p;
  const XYVector outline{XY{-0.05, -0.1}, XY{0.05, -0.1}, XY{0.05, 0.1}, XY{-0.05, 0.1}};
  EXPECT_EQ(p.DefineProfile3D(&c, outline), 1);
  // Equal outlines are not merged: a second registration gets its own id.
  EXPECT_EQ(p.DefineProfile3D(&c, outline), 2);
  EXPECT_EQ(p.DefineProfile3D(&c, XYVector{}), 0);
  ASSERT_EQ(p.Profiles().size(), 2u);
  EXPECT_EQ(p.Profiles()[1].id, 2);
  EXPECT_EQ(p.Profiles()[1].outline.size(), 4u);
  // The empty outline was turned down before any call to the control, so it left neither a trace
  // entry nor a profile.
  EXPECT_EQ(c.Model().Trace().size(), 2u);
}

TEST(BrickPattern, CoursesAlternateTheirFirstJoint)
{
  // 1 wide, 0.5 high, courses of 0.2, bricks of 0.4: o0 = 0.1, o1 = 0.3; the top course is cut at 0.5.
  const std::vector<BrickRect> r = BrickPattern(XY{0, 0}, XY{1, 0.5}, 0.2, 0.4, 0.0);
  // Each row is left, bottom, right, top, listed course by course from below. Two bricks leave 1 -
  // 2 * 0.4 = 0.2, half of which is the first joint 0.1; the joint 0.3 lies half a brick further.
  // Bricks at the edges are cut to the wall.
  const double expected[][4] = {{0, 0, 0.4, 0.2},     {0.4, 0, 0.8, 0.2},   {0.8, 0, 1.0, 0.2},
                                {0, 0.2, 0.1, 0.4},   {0.1, 0.2, 0.5, 0.4}, {0.5, 0.2, 0.9, 0.4},
                                {0.9, 0.2, 1.0, 0.4}, {0, 0.4, 0.3, 0.5},   {0.3, 0.4, 0.7, 0.5},
                                {0.7, 0.4, 1.0, 0.5}};
  ASSERT_EQ(r.size(), std::size(expected));
  for (std::size_t i = 0; i < r.size(); ++i)
  {
    EXPECT_NEAR(r[i].p1.x, expected[i][0], 1e-12) << i;
    EXPECT_NEAR(r[i].p1.y, expected[i][1], 1e-12) << i;
    EXPECT_NEAR(r[i].p2.x, expected[i][2], 1e-12) << i;
    EXPECT_NEAR(r[i].p2.y, expected[i][3], 1e-12) << i;
  }
  // A whole number of bricks: the second course starts its first joint at the left edge.
  const std::vector<BrickRect> whole = BrickPattern(XY{0, 0}, XY{1.2, 0.4}, 0.2, 0.4, 0.0);
  // The first course has 1.2 / 0.4 = 3 bricks, so index 3 opens the second course. With nothing
  // left over its first joint is 0, and that rectangle has no width.
  ASSERT_GE(whole.size(), 4u);
  EXPECT_NEAR(whole[3].p1.y, 0.2, 1e-12);
  EXPECT_NEAR(whole[3].p2.x, 0.0, 1e-12);
  // A course height or brick length that is not positive yields no bricks at all.
  EXPECT_TRUE(BrickPattern(XY{0, 0}, XY{1, 1}, 0.0, 0.4, 0.01).empty());
  EXPECT_TRUE(BrickPattern(XY{0, 0}, XY{1, 1}, 0.2, 0.0, 0.01).empty());
  EXPECT_TRUE(BrickPattern(XY{0, 0}, XY{1, 1}, -0.2, 0.4, 0.01).empty());
}

TEST(ViewScaleForRectangle, TextHeightOfTheViewOfARectangleAtTheOrigin)
{
  CPlavox2D control;
  control.Model().SetClientSize(200, 400);
  // An older drawing far from the origin must not count: with extents up to 60 the view would be
  // 120 high and the result 6.0 instead of 1.0.
  control.DrawLine(50, 50, 60, 60);
  // 10 × 10 in a 1:2 window: the view is 20 high, 5 % of it 1.0; the drawing is empty afterwards.
  EXPECT_NEAR(ViewScaleForRectangle(&control, 10, 10, 5.0), 1.0, 1e-12);
  EXPECT_TRUE(control.Model().Items().empty());
  EXPECT_EQ(ViewScaleForRectangle(nullptr, 10, 10, 5.0), 0.0);
}
