/*
 * Runs the 2D primitives against a CPlavox2D and compares the calls and items its model records,
 * so both the values and the order of style changes and drawing count. Where a test needs a
 * particular style, it sets it through a null control, which changes the painter but leaves the
 * trace empty. A copy of the style taken before drawing is then compared with the painter's style
 * afterwards. The expected strings hold exact call sequences, repeated SetStyle calls included, so
 * a change in how often a primitive sends its style shows up here.
 */
#include "SketchPainter.h"

#include "CPlavox2D.h"
#include "PlavoxControl.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Compares field by field, the font face by its text. A field added to SketchStyle has to be added
// here too, or a change to it goes unnoticed.
bool SameStyle(const SketchStyle& a, const SketchStyle& b)
{
  return a.styleFlag == b.styleFlag && a.colour == b.colour && a.kind == b.kind && a.fillColour == b.fillColour &&
         a.width == b.width && a.textHeight == b.textHeight && a.fontSize == b.fontSize &&
         a.symbolSize == b.symbolSize && std::strcmp(a.fontFace, b.fontFace) == 0;
}
} // namespace

TEST(SketchPrimitives, PolygonWidthThreeIsOutlineOnlyOtherWidthsFillFirst)
{
  const XYVector triangle{XY{0, 0}, XY{2, 0}, XY{1, 1}};
  {
    CPlavox2D c;
    SketchPainter p;
    p.SetLineStyle(nullptr, 0x0000FF, 0, 0x00FF00, 3);
    const SketchStyle before = p.Style();
    p.DrawPolygon(&c, triangle);
    // The SetStyle values are colour, kind, width and flag; 0x0000FF appears as 255 and the fill
    // colour 0x00FF00 as 65280.
    const std::vector<std::string> expected = {"SetStyle(35) 255 0 3 1", "DrawPolygon(5) 3 [0,2,1] [0,0,1]"};
    EXPECT_EQ(c.Model().Trace(), expected);
    EXPECT_TRUE(SameStyle(before, p.Style()));
  }
  {
    CPlavox2D c;
    SketchPainter p;
    p.SetLineStyle(nullptr, 0x0000FF, 0, 0x00FF00, 0);
    // DrawPolygon reduces the flag to zero or non-zero, so 5 reaches the control as 1.
    p.SetStyleFlag(nullptr, 5);
    p.DrawPolygon(&c, triangle);
    const std::vector<std::string> expected = {"SetStyle(35) 65280 0 0 1", "DrawPolygon(5) 3 [0,2,1] [0,0,1]",
                                               "SetStyle(35) 255 0 3 1", "DrawPolygon(5) 3 [0,2,1] [0,0,1]"};
    EXPECT_EQ(c.Model().Trace(), expected);
    // The outline's width 3 goes to the control only; the painter keeps its own 0.
    EXPECT_EQ(p.Style().width, 0);
  }
  {
    CPlavox2D c;
    SketchPainter p;
    p.SetWidth(nullptr, 1);
    // There is no minimum number of points: an empty polygon still goes through both passes with
    // count 0.
    p.DrawPolygon(&c, XYVector{});
    const std::vector<std::string> expected = {"SetStyle(35) 0 0 1 1", "DrawPolygon(5) 0 [] []", "SetStyle(35) 0 0 3 1",
                                               "DrawPolygon(5) 0 [] []"};
    EXPECT_EQ(c.Model().Trace(), expected);
  }
}

TEST(SketchPrimitives, PolygonsOfMoreThanAThousandPointsArePassedWhole)
{
  CPlavox2D c;
  SketchPainter p;
  XYVector many;
  for (int i = 0; i < 1500; ++i)
    many.push_back(XY{static_cast<double>(i), static_cast<double>(i % 7)});
  p.DrawPolygon(&c, many);
  // A new painter has width 3, so there is only the outline and a single item.
  ASSERT_EQ(c.Model().Items().size(), 1u);
  EXPECT_EQ(c.Model().Items()[0].points.size(), 1500u);
}

TEST(SketchPrimitives, FilledCircleIsTwoFullArcsAndKeepsTheStyle)
{
  CPlavox2D c;
  SketchPainter p;
  p.SetLineStyle(nullptr, 0x0000FF, 0, 0x00FF00, 0);
  const SketchStyle before = p.Style();
  p.DrawFilledCircle(&c, 1, 2, 3);
  // The arc starts and ends at the same point, x = 1 + 3/2 = 2.5, which makes it a full circle.
  // The first pass uses the fill colour, the second the line colour at width 3, and the last two
  // calls come from restoring the style.
  const std::vector<std::string> expected = {"SetStyle(35) 65280 0 0 1", "DrawArc(24) 1 2 2.5 2 2.5 2",
                                             "SetStyle(35) 255 0 3 1",   "DrawArc(24) 1 2 2.5 2 2.5 2",
                                             "SetStyle(35) 255 0 0 1",   "SetStyle(35) 255 0 0 1"};
  EXPECT_EQ(c.Model().Trace(), expected);
  EXPECT_TRUE(SameStyle(before, p.Style()));
  // Diameter 0: two arcs of radius 0.
  c.Model().ClearTrace();
  p.DrawFilledCircle(&c, 1, 2, 0);
  EXPECT_EQ(c.Model().Trace()[1], "DrawArc(24) 1 2 1 2 1 2");
}

TEST(SketchPrimitives, ParabolaThroughThreePoints)
{
  // y = 2x - x² through (0, 0), (1, 1), (2, 0) in four steps: 0, 0.75, 1, 0.75, 0.
  CPlavox2D c;
  SketchPainter p;
  p.DrawParabola(&c, XY{0, 0}, XY{1, 1}, XY{2, 0}, 4);
  const std::vector<std::string> expected = {"DrawLine(3) 0 0 0.5 0.75", "DrawLine(3) 0.5 0.75 1 1",
                                             "DrawLine(3) 1 1 1.5 0.75", "DrawLine(3) 1.5 0.75 2 0"};
  EXPECT_EQ(c.Model().Trace(), expected);
}

TEST(SketchPrimitives, PolylineNeedsTwoPoints)
{
  CPlavox2D c;
  DrawPolyline2D(&c, XYVector{XY{1, 1}});
  EXPECT_TRUE(c.Model().Trace().empty());
  DrawPolyline2D(&c, XYVector{XY{0, 0}, XY{1, 0}, XY{1, 1}});
  // Three points give two lines; the polyline is not closed back to its first point.
  EXPECT_EQ(c.Model().Trace().size(), 2u);
}

TEST(SketchPrimitives, RectangleWithEdgeDrawsTheEdgeOfItsCode)
{
  struct Case
  {
    int edge;
    const char* line;
  };
  // Codes 1 and 2 are the sides at p1.x and p2.x, 4 and 8 those at p2.y and p1.y. They are not
  // combined as bits: 3 draws no edge at all, just like 0.
  const Case cases[] = {{1, "DrawLine(3) 1 2 1 5"}, {2, "DrawLine(3) 4 2 4 5"}, {4, "DrawLine(3) 1 5 4 5"},
                        {8, "DrawLine(3) 1 2 4 2"}, {3, nullptr},               {0, nullptr}};
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p;
    p.SetLineStyle(nullptr, 0x0000FF, 3, 0x00FF00, 0);
    const SketchStyle before = p.Style();
    p.DrawRectangleWithEdge(&c, XY{1, 2}, XY{4, 5}, k.edge);
    // The rectangle is drawn twice in kind 4, at width 1 and then at width 3. The last entry
    // switches to kind 0, which must come before the edge line so that the edge stands out.
    std::vector<std::string> expected = {
        "SetStyle(35) 0 4 0 1",          "SetStyle(35) 0 4 1 1", "SetStyle(35) 0 4 1 1", "DrawRectangle(6) 1 2 4 5",
        "SetStyle(35) 0 4 3 1",          "DrawRectangle(6) 1 2 4 5", "SetStyle(35) 0 4 1 1", "SetStyle(35) 0 0 1 1"};
    if (k.line)
      expected.push_back(k.line);
    expected.push_back("SetStyle(35) 255 3 0 1");
    expected.push_back("SetStyle(35) 255 3 0 1");
    EXPECT_EQ(c.Model().Trace(), expected) << k.edge;
    EXPECT_TRUE(SameStyle(before, p.Style()));
  }
}

TEST(SketchPrimitives, PinSymbolIsABlackCircleOnATriangleAndKeepsTheStyle)
{
  CPlavox2D c;
  SketchPainter p;
  p.SetLineStyle(nullptr, 0x0000FF, 3, 0x00FF00, 2);
  p.SetTextSize(nullptr, 0.4f, 12);
  const SketchStyle before = p.Style();
  p.DrawPinSymbol(&c, XY{10, 20}, 2.0);
  // The inner circle overwrites the single saved-style slot with the black style. This comparison
  // fails if DrawPinSymbol does not put the entry style back into the slot before restoring.
  EXPECT_TRUE(SameStyle(before, p.Style()));
  const auto& items = c.Model().Items();
  ASSERT_EQ(items.size(), 4u); // two arcs, the triangle's fill and outline
  EXPECT_EQ(items[0].type, PlavoxItem2D::kArc);
  EXPECT_NEAR(items[0].points[1].x, 10.2, 1e-12); // diameter 0.2 s
  // Tip 0.12 s below the point, base 0.75 s lower, 0.75 s wide; all black.
  const PlavoxItem2D& tri = items[2];
  ASSERT_EQ(tri.points.size(), 3u);
  EXPECT_NEAR(tri.points[0].x, 10.0, 1e-12);
  // With size 2 the tip is at 20 - 0.24 = 19.76, the base at 19.76 - 1.5 = 18.26, and its ends are
  // 0.75 to either side of x = 10.
  EXPECT_NEAR(tri.points[0].y, 19.76, 1e-12);
  EXPECT_NEAR(tri.points[1].x, 10.75, 1e-12);
  EXPECT_NEAR(tri.points[1].y, 18.26, 1e-12);
  EXPECT_NEAR(tri.points[2].x, 9.25, 1e-12);
  for (const PlavoxItem2D& it : items)
    EXPECT_EQ(it.style.colour, 0u);
  // The control gets the entry style back.
  EXPECT_EQ(c.Model().Trace().back(), "SetStyle(35) 255 3 2 1");
}

TEST(SketchPrimitives, NullControlLeavesStylesAlone)
{
  SketchPainter p;
  p.SetLineStyle(nullptr, 0x0000FF, 3, 0x00FF00, 2);
  const SketchStyle before = p.Style();
  p.DrawFilledCircle(nullptr, 0, 0, 1);
  p.DrawRectangleWithEdge(nullptr, XY{0, 0}, XY{1, 1}, 1);
  p.DrawPinSymbol(nullptr, XY{0, 0}, 1);
  p.DrawPolygon(nullptr, XYVector{XY{0, 0}});
  EXPECT_TRUE(SameStyle(before, p.Style()));
  // The slot still has its initial width 3 while the current style has 2, which shows that the
  // null test comes before SaveStyle.
  EXPECT_EQ(p.SavedStyle().width, 3);
}
