/*
 * Drives the 2D control through numbered calls with packed arguments, then reads back its trace,
 * items, menu entries, extents or finished scene. Style, object id and local system are state in
 * the model and apply to what is drawn after them, so the order of calls in a test matters. Tests
 * that stop at the model compare drawing coordinates; those that go on through PlavoxBuildScene2D
 * compare pixels, where y grows downwards, or the fill flags. Models are made afresh in each test,
 * while the message log is shared and has to be cleared before its lines are counted.
 */
#include "PlavoxControl.h"
#include "PlavoxRender.h"

#include "winapi_layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
double Call(CPlavoxModel& m, long id, const PlavoxArgs& a = PlavoxArgs()) { return m.Invoke(id, a); }

void Extents(CPlavoxModel2D& m, double e[4])
{
  // The control writes its results through these four pointers, in the order x1, y1, x2, y2, so
  // e[0] and e[2] span x while e[1] and e[3] span y.
  Call(m, kP2GetExtents, PlavoxArgs().OutDouble(&e[0]).OutDouble(&e[1]).OutDouble(&e[2]).OutDouble(&e[3]));
}
} // namespace

TEST(PlavoxModel2D, TraceNamesEveryCallWithItsArgumentsInOrder)
{
  CPlavoxModel2D m;
  Call(m, kP2Clear);
  // Arguments are traced as decimal numbers: 0xFFFFFF becomes 16777215 and TRUE becomes 1.
  Call(m, kP2SetStyle, PlavoxArgs().Long(0xFFFFFF).Long(4).Long(3).Long(TRUE));
  Call(m, kP2DrawLine, PlavoxArgs().Double(0).Double(0).Double(2.5).Double(-1));
  Call(m, kP2DrawText, PlavoxArgs().Double(1).Double(2).Double(0).Double(0.5).Text("A"));
  // An id without a name must still leave a line in the trace, under the general name with its
  // number.
  Call(m, 77);
  const std::vector<std::string> expected = {"Clear(1)", "SetStyle(35) 16777215 4 3 1", "DrawLine(3) 0 0 2.5 -1",
                                             "DrawText(7) 1 2 0 0.5 \"A\"", "Dispatch(77)"};
  EXPECT_EQ(m.Trace(), expected);
}

TEST(PlavoxModel2D, ExtentsAreReportedOnlyAfterUpdateAndClearedByClear)
{
  CPlavoxModel2D m;
  const double xs[] = {1, 4, 3, -2}, ys[] = {0, 1, 5, 2};
  Call(m, kP2DrawPolygon, PlavoxArgs().Long(4).Doubles(xs, 4).Doubles(ys, 4));
  // Starting from 9 shows that the first query really writes zeros and does not just leave the
  // array alone.
  double e[4] = {9, 9, 9, 9};
  Extents(m, e);
  EXPECT_EQ(e[0], 0.0);
  EXPECT_EQ(e[2], 0.0);
  Call(m, kP2UpdateExtents);
  Extents(m, e);
  // The polygon's x values 1, 4, 3, -2 span -2 to 4, and its y values 0, 1, 5, 2 span 0 to 5.
  EXPECT_DOUBLE_EQ(e[0], -2.0);
  EXPECT_DOUBLE_EQ(e[1], 0.0);
  EXPECT_DOUBLE_EQ(e[2], 4.0);
  EXPECT_DOUBLE_EQ(e[3], 5.0);
  // A circle grows them by its radius on every side.
  Call(m, kP2DrawCircle, PlavoxArgs().Double(4).Double(5).Double(1));
  Call(m, kP2UpdateExtents);
  Extents(m, e);
  EXPECT_NEAR(e[2], 5.0, 1e-12);
  EXPECT_NEAR(e[3], 6.0, 1e-12);
  Call(m, kP2Clear);
  Extents(m, e);
  EXPECT_EQ(e[0], 0.0);
  EXPECT_EQ(e[3], 0.0);
  EXPECT_TRUE(m.Items().empty());
}

TEST(PlavoxModel2D, NonFiniteCoordinatesAreDroppedAndLogged)
{
  ClearMessageLog();
  CPlavoxModel2D m;
  // Both kinds of bad value are covered: a NaN in a scalar argument here, an infinity inside an
  // array below.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Call(m, kP2DrawLine, PlavoxArgs().Double(0).Double(nan).Double(1).Double(1));
  const double xs[] = {0, std::numeric_limits<double>::infinity(), 1}, ys[] = {0, 0, 1};
  Call(m, kP2DrawPolygon, PlavoxArgs().Long(3).Doubles(xs, 3).Doubles(ys, 3));
  Call(m, kP2DrawLine, PlavoxArgs().Double(0).Double(0).Double(1).Double(1));
  ASSERT_EQ(m.Items().size(), 1u);
  // Dropped calls still count in the trace: three calls are recorded although one item is kept.
  EXPECT_EQ(m.Trace().size(), 3u);
  int dropped = 0;
  for (const std::string& line : GetMessageLogLines())
    dropped += line.find("not finite") != std::string::npos;
  EXPECT_EQ(dropped, 2);
}

TEST(PlavoxModel2D, TextWidthsComeFromTheFixedTable)
{
  // "Hallo": H 0.667 + a 0.556 + l 0.25 + l 0.25 + o 0.556 em = 2.279 em.
  CPlavoxModel2D m;
  EXPECT_NEAR(Call(m, kP2GetTextWidth, PlavoxArgs().Double(2.0).Text("Hallo")), 4.558, 1e-12);
  // "10.00" is four digits of 0.556 em and a point of 0.25 em, 2.474 em in all, so 1.237 at height
  // 0.5.
  EXPECT_NEAR(CPlavoxModel2D::TextWidth(0.5, "10.00"), 0.5 * (4 * 0.556 + 0.25), 1e-12);
  EXPECT_EQ(CPlavoxModel2D::TextWidth(1.0, ""), 0.0);
}

TEST(PlavoxModel2D, LocalSystemPlacesWhatFollowsAndRestoresTheGlobalOne)
{
  CPlavoxModel2D m;
  // Origin (10, 20), x axis (0, 1), y axis (-1, 0), a quarter turn: the local point (2, 0) lands
  // at (10 + 2·0, 20 + 2·1) = (10, 22).
  Call(m, kP2SetLocalSystem, PlavoxArgs().Double(10).Double(20).Double(0).Double(1).Double(-1).Double(0));
  Call(m, kP2DrawLine, PlavoxArgs().Double(0).Double(0).Double(2).Double(0));
  // Origin zero with unit axes is the global system again. The first line keeps its place, because
  // points are converted when they are drawn.
  Call(m, kP2SetLocalSystem, PlavoxArgs().Double(0).Double(0).Double(1).Double(0).Double(0).Double(1));
  Call(m, kP2DrawLine, PlavoxArgs().Double(0).Double(0).Double(2).Double(0));
  ASSERT_EQ(m.Items().size(), 2u);
  EXPECT_DOUBLE_EQ(m.Items()[0].points[1].x, 10.0);
  EXPECT_DOUBLE_EQ(m.Items()[0].points[1].y, 22.0);
  EXPECT_DOUBLE_EQ(m.Items()[1].points[1].x, 2.0);
  EXPECT_DOUBLE_EQ(m.Items()[1].points[1].y, 0.0);
}

TEST(PlavoxModel2D, ItemsKeepStyleAndObjectIdAndCanBeRecoloured)
{
  CPlavoxModel2D m;
  Call(m, kP2SetStyle, PlavoxArgs().Long(0x112233).Long(3).Long(0).Long(FALSE));
  Call(m, kP2SetObjectId, PlavoxArgs().Long(7).Long(2));
  Call(m, kP2DrawRectangle, PlavoxArgs().Double(0).Double(0).Double(1).Double(1));
  // Going back to id 0 keeps the second rectangle out of the recolouring of object 7, so it must
  // still show 0x112233 at the end.
  Call(m, kP2SetObjectId, PlavoxArgs().Long(0).Long(0));
  Call(m, kP2DrawRectangle, PlavoxArgs().Double(0).Double(0).Double(1).Double(1));
  Call(m, kP2RecolourObject, PlavoxArgs().Long(7).Long(0x0000FF).Long(TRUE).Long(0));
  ASSERT_EQ(m.Items().size(), 2u);
  EXPECT_EQ(m.Items()[0].objectId, 7);
  EXPECT_EQ(m.Items()[0].style.colour, 0x0000FFu);
  EXPECT_EQ(m.Items()[1].style.colour, 0x112233u);
  EXPECT_EQ(m.Items()[1].style.kind, 3);
}

TEST(PlavoxModel2D, MenuEntriesAreKept)
{
  CPlavoxModel2D m;
  Call(m, kP2AddMenuItem, PlavoxArgs().Text("Bemaßung zeichnen").Long(30).Long(TRUE).Long(TRUE));
  Call(m, kP2AddMenuItem, PlavoxArgs().Text("-------").Long(2048).Long(FALSE).Long(FALSE));
  ASSERT_EQ(m.MenuItems().size(), 2u);
  EXPECT_EQ(m.MenuItems()[0].text, "Bemaßung zeichnen");
  EXPECT_EQ(m.MenuItems()[0].checked, TRUE);
  EXPECT_EQ(m.MenuItems()[1].command, 2048);
  EXPECT_EQ(m.MenuItems()[1].enabled, FALSE);
  // Finding the text at position 0 is a test of the beginning alone; the arguments after the name
  // are left open.
  EXPECT_EQ(m.Trace()[0].rfind("AddMenuItem(53) ", 0), 0u) << m.Trace()[0];
  // A redraw starts with Clear, so that the entries are not piled up.
  Call(m, kP2Clear);
  EXPECT_TRUE(m.MenuItems().empty());
}

TEST(PlavoxScene2D, InfoTextsByPlacement)
{
  // 400 × 200 pixels, a 20-pixel text: 0 top left, bit 32 centred at the top, others centred.
  struct Case
  {
    // 36 is 32 + 4, so this case shows that bit 32 wins over the 4, which alone centres the text
    // in the height: (200 + 14) / 2 = 107.
    long placement;
    bool centredX;
    double y;
  } cases[] = {{0, false, 24.0}, {36, true, 24.0}, {32, true, 24.0}, {4, true, (200 + 20 * 0.7) / 2}};
  for (const Case& c : cases)
  {
    CPlavoxModel2D m;
    m.SetClientSize(400, 200);
    Call(m, kP2ShowInfoText, PlavoxArgs().Text("Sparrendach").Long(c.placement).Long(20));
    const PlavoxScene s = PlavoxBuildScene2D(m);
    ASSERT_EQ(s.items.size(), 1u);
    const double w = CPlavoxModel2D::TextWidth(20, "Sparrendach");
    EXPECT_NEAR(s.items[0].x, c.centredX ? (400 - w) / 2 : 4.0, 1e-9) << c.placement;
    EXPECT_NEAR(s.items[0].y, c.y, 1e-9) << c.placement;
  }
}

TEST(PlavoxScene2D, ExtentsFillTheWindowCentredWithAMargin)
{
  // 10 × 5 in 200 × 100 pixels: scale 0.94·200/10 = 18.8, offsets 6 and 3, y downwards.
  CPlavoxModel2D m;
  m.SetClientSize(200, 100);
  // No UpdateExtents is sent, so building the scene has to find the extents by itself. The height
  // 5 · 18.8 = 94 leaves 3 pixels above and below, which puts y = 0 at 97 and y = 5 at 3.
  Call(m, kP2DrawLine, PlavoxArgs().Double(0).Double(0).Double(10).Double(5));
  const PlavoxScene s = PlavoxBuildScene2D(m);
  ASSERT_EQ(s.items.size(), 1u);
  EXPECT_NEAR(s.items[0].points[0].x, 6.0, 1e-9);
  EXPECT_NEAR(s.items[0].points[0].y, 97.0, 1e-9);
  EXPECT_NEAR(s.items[0].points[1].x, 194.0, 1e-9);
  EXPECT_NEAR(s.items[0].points[1].y, 3.0, 1e-9);
}

TEST(PlavoxScene2D, WidthThreeOutlinesClosedShapesAndOtherWidthsFillThem)
{
  CPlavoxModel2D m;
  const double xs[] = {0, 1, 1}, ys[] = {0, 0, 1};
  // The third argument is the width: 0 here has to fill the polygon, 3 further down has to outline
  // it.
  Call(m, kP2SetStyle, PlavoxArgs().Long(0xFF).Long(0).Long(0).Long(FALSE));
  Call(m, kP2DrawPolygon, PlavoxArgs().Long(3).Doubles(xs, 3).Doubles(ys, 3));
  Call(m, kP2SetStyle, PlavoxArgs().Long(0).Long(0).Long(3).Long(FALSE));
  Call(m, kP2DrawPolygon, PlavoxArgs().Long(3).Doubles(xs, 3).Doubles(ys, 3));
  const PlavoxScene s = PlavoxBuildScene2D(m, 100, 100);
  ASSERT_EQ(s.items.size(), 2u);
  EXPECT_TRUE(s.items[0].filled);
  EXPECT_EQ(s.items[0].colour, 0xFFu);
  EXPECT_FALSE(s.items[1].filled);
  EXPECT_TRUE(s.items[1].closed);
}

TEST(PlavoxScene2D, SupportSymbolLiesBehindThePointWithinItsLabelGap)
{
  // Upright support (direction (0, s)): the symbol reaches at most 1.8 s below the point, where
  // the sketches put the label.
  CPlavoxModel2D m;
  Call(m, kP2DrawSupportSymbol,
       PlavoxArgs().Double(3).Double(2).Double(0).Double(0.5).Double(-1).Double(-1.0).Double(0).Long(TRUE));
  Call(m, kP2UpdateExtents);
  double x1, y1, x2, y2;
  ASSERT_TRUE(m.Extents(x1, y1, x2, y2));
  EXPECT_NEAR(y2, 2.0, 1e-12);
  // With s = 0.5 the lowest point has to lie between 2 - 0.9 = 1.1 and 2 - 0.5 = 1.5.
  EXPECT_GT(y1, 2.0 - 1.8 * 0.5);
  EXPECT_LT(y1, 2.0 - 0.5);
  EXPECT_NEAR((x1 + x2) / 2, 3.0, 1e-9);
}

TEST(PlavoxScene2D, DashedLinesBecomeTheirDashes)
{
  // 188 pixels (x 6 to 194) of dashes of 6 with gaps of 4: 18 whole periods, then a last dash
  // from 186 to 192 and a gap.
  CPlavoxModel2D m;
  m.SetClientSize(200, 100);
  m.Invoke(kP2SetStyle, PlavoxArgs().Long(0).Long(2).Long(3).Long(FALSE));
  m.Invoke(kP2DrawLine, PlavoxArgs().Double(0).Double(0).Double(10).Double(0));
  const PlavoxScene s = PlavoxBuildScene2D(m);
  // The 18 periods of 10 pixels run from 6 to 186 and the last dash makes 19. Each dash is an item
  // of its own with dash 0, so that it is not broken up a second time.
  ASSERT_EQ(s.items.size(), 19u);
  for (const PlavoxSceneItem& it : s.items)
    EXPECT_EQ(it.dash, 0);
  EXPECT_NEAR(s.items[0].points.front().x, 6.0, 1e-9);
  EXPECT_NEAR(s.items[0].points.back().x, 12.0, 1e-9);
  EXPECT_NEAR(s.items[1].points.front().x, 16.0, 1e-9);
  EXPECT_NEAR(s.items.back().points.back().x, 192.0, 1e-9);
}
