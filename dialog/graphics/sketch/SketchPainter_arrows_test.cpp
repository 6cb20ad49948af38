#include "SketchPainter.h"

#include "CPlavox2D.h"
#include "PlavoxControl.h"
#include "sketch_test_support.h"

#include <gtest/gtest.h>

TEST(SketchArrows, ArrowLineHeadInEveryDirection)
{
  // Head 0.3, half-width 0.1. A leg of 0 becomes 0.0001, so the head base lies 0.3 back from
  // the tip along the line within 3e-5 (0.3 x 0.0001).
  struct Case
  {
    XY tail, tip, base;
  } cases[] = {
      {{0, 1}, {0, 0}, {0, 0.3}},   // down: atan(-1 / 0.0001), no half turn
      {{0, 0}, {0, 1}, {0, 0.7}},   // up
      {{0, 0}, {2, 0}, {1.7, 0}},   // right
      {{2, 0}, {0, 0}, {0.3, 0}},   // left: atan(0.0001 / -2) + pi
  };
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p;
    p.DrawArrowLine(&c, k.tail.x, k.tail.y, k.tip.x, k.tip.y, 0.3, 0);
    const auto lines = ItemsOf(c, PlavoxItem2D::kLine);
    const auto heads = ItemsOf(c, PlavoxItem2D::kPolygon);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_TRUE(Near(lines[0].points[1], k.tip.x, k.tip.y));
    const auto& h = heads[0].points;
    ASSERT_EQ(h.size(), 3u);
    EXPECT_TRUE(Near(h[0], k.tip.x, k.tip.y));
    EXPECT_TRUE(Near(PlavoxPoint{(h[1].x + h[2].x) / 2, (h[1].y + h[2].y) / 2}, k.base.x, k.base.y, 1e-4));
    EXPECT_NEAR(std::hypot(h[1].x - h[2].x, h[1].y - h[2].y), 0.2, 1e-9);
  }
}

TEST(SketchArrows, ArrowLineWithAnIdIsNumberedAndKeepsTheSavedStyle)
{
  CPlavox2D c;
  SketchPainter p;
  p.SetLineStyle(nullptr, 0x0000FF, 3, 0x00FF00, 3);
  p.SaveStyle();
  p.SetColour(nullptr, 0x00FFFF, FALSE);
  p.DrawArrowLine(&c, 0, 1, 0, 0, 0.3, 42);
  const std::vector<std::string> expected = {
      "SetObjectId(21) 42 2",    "SetStyle(35) 12599360 0 3 1", "DrawLine(3) 0 1 0 0",
      "SetStyle(35) 65535 3 3 1", "DrawPolygon(5) 3",            "SetObjectId(21) 0 0",
      "SetStyle(35) 65535 3 3 1"};
  EXPECT_EQ(ShortTrace(c), expected);
  EXPECT_EQ(p.SavedStyle().colour, 0x0000FFu);
  // Without an id there are no object calls.
  c.Model().ClearTrace();
  p.DrawArrowLine(&c, 0, 1, 0, 0, 0.3, 0);
  EXPECT_TRUE(TraceOf(c, "SetObjectId").empty());
}

TEST(SketchArrows, MomentArrowObjectCallsByIdAndItsHead)
{
  // Centre (0, 0), start (1, 0), a quarter turn, head 60 % of r = 1: m = 0.6; the head's base
  // lies at pi/2 - atan(0.6): (0.6, 1) / sqrt(1.36) = (0.5144958, 0.8574929); the tip at (0, 1).
  struct Case
  {
    long id;
    std::vector<std::string> objectCalls;
  } cases[] = {
      {-1, {}},
      {0, {"SetObjectId(21) 0 0", "SetObjectId(21) 0 0"}},
      {4, {"SetObjectId(21) 4 2", "SetObjectId(21) 0 0"}},
  };
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p;
    p.SetColour(nullptr, 0x0000FF, FALSE);
    p.DrawMomentArrow(&c, XY{0, 0}, XY{1, 0}, 90.0, -1, k.id);
    EXPECT_EQ(TraceOf(c, "SetObjectId"), k.objectCalls) << k.id;
    const auto arcs = ItemsOf(c, PlavoxItem2D::kArc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_TRUE(Near(arcs[0].points[1], 1, 0));
    EXPECT_TRUE(Near(arcs[0].points[2], 0.5144958, 0.8574929, 1e-7));
    EXPECT_EQ(arcs[0].style.width, 3);
    const auto lines = ItemsOf(c, PlavoxItem2D::kLine);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(Near(lines[0].points[0], 0.5144958, 0.8574929, 1e-7));
    EXPECT_TRUE(Near(lines[0].points[1], 0, 1, 1e-12));
    // The head is filled (width 0) and the entry style is back afterwards, applied twice.
    EXPECT_EQ(ItemsOf(c, PlavoxItem2D::kPolygon)[0].style.width, 0);
    const auto styles = TraceOf(c, "SetStyle");
    ASSERT_GE(styles.size(), 2u);
    EXPECT_EQ(styles[styles.size() - 1], "SetStyle(35) 255 0 3 1");
    EXPECT_EQ(styles[styles.size() - 2], "SetStyle(35) 255 0 3 1");
    EXPECT_EQ(p.Style().width, 3);
  }
  // With an id the head is marked in the dimension colour before it is drawn.
  CPlavox2D c;
  SketchPainter p;
  p.DrawMomentArrow(&c, XY{0, 0}, XY{1, 0}, 90.0, 50, 4);
  const auto trace = ShortTrace(c);
  const auto mark = std::find(trace.begin(), trace.end(), "SetObjectId(21) 4 2");
  ASSERT_NE(mark, trace.end());
  EXPECT_EQ(*(mark + 1), "SetStyle(35) 12599360 0 3 1");
}

TEST(SketchArrows, BoltSymbolShankCollarAndTop)
{
  {
    CPlavox2D c;
    SketchPainter p;
    p.DrawBoltSymbol(&c, XY{0, 3}, XY{0, 0}, 0.0, 2.0);
    EXPECT_TRUE(c.Model().Trace().empty());
  }
  // d = 1, e = 2, L = 3, the point at (0, 0), the head above p1 = (0, 3): shank 1 wide over
  // 0 .. 3 + 2, collar 1.7 wide over 3 .. 3.4, top 1.4 wide over 3.4 .. 4.4.
  // Lying along +x from p1 = (0, 0) to p2 = (4, 0): the shank from x = 4 back to 4 - 6.
  struct Case
  {
    XY p1, p2;
    Bounds shank, collar, top;
  } cases[] = {
      {{0, 3}, {0, 0}, {-0.5, 0, 0.5, 5}, {-0.85, 3, 0.85, 3.4}, {-0.7, 3.4, 0.7, 4.4}},
      {{0, 0}, {4, 0}, {-2, -0.5, 4, 0.5}, {-0.4, -0.85, 0, 0.85}, {-1.4, -0.7, -0.4, 0.7}},
  };
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p;
    p.DrawBoltSymbol(&c, k.p1, k.p2, 1.0, 2.0);
    const auto parts = ItemsOf(c, PlavoxItem2D::kPolygon);
    ASSERT_EQ(parts.size(), 3u);
    const Bounds want[3] = {k.shank, k.collar, k.top};
    for (int i = 0; i < 3; ++i)
    {
      ASSERT_EQ(parts[i].points.size(), 4u);
      const Bounds b = BoundsOf(parts[i]);
      EXPECT_NEAR(b.x0, want[i].x0, 1e-6) << i;
      EXPECT_NEAR(b.y0, want[i].y0, 1e-6) << i;
      EXPECT_NEAR(b.x1, want[i].x1, 1e-6) << i;
      EXPECT_NEAR(b.y1, want[i].y1, 1e-6) << i;
    }
  }
}

TEST(SketchArrows, CircleAtIsTheFilledCircle)
{
  CPlavox2D a, b;
  SketchPainter p, q;
  p.SetLineStyle(nullptr, 0x0000FF, 0, 0x00FF00, 0);
  q.SetLineStyle(nullptr, 0x0000FF, 0, 0x00FF00, 0);
  p.DrawCircleAt(&a, 1, 2, 3);
  q.DrawFilledCircle(&b, 1, 2, 3);
  EXPECT_EQ(a.Model().Trace(), b.Model().Trace());
  EXPECT_EQ(TraceOf(a, "DrawArc").size(), 2u);
}

TEST(SketchArrows, NullControlDrawsNothing)
{
  SketchPainter p;
  p.SetColour(nullptr, 0x0000FF, FALSE);
  p.DrawArrowLine(nullptr, 0, 0, 1, 1, 0.3, 1);
  p.DrawMomentArrow(nullptr, XY{0, 0}, XY{1, 0}, 90, 50, 1);
  p.DrawBoltSymbol(nullptr, XY{0, 1}, XY{0, 0}, 1, 1);
  p.DrawCircleAt(nullptr, 0, 0, 1);
  EXPECT_EQ(p.Style().colour, 0x0000FFu);
}
