#include "SketchPainter.h"

#include "CPlavox2D.h"
#include "PlavoxControl.h"
#include "sketch_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace
{
std::vector<std::string> Texts(const CPlavox2D& c)
{
  std::vector<std::string> out;
  for (const PlavoxItem2D& it : ItemsOf(c, PlavoxItem2D::kText))
    out.push_back(it.text);
  return out;
}

// The last two style calls re-apply the style of entry.
void ExpectEntryStyleRestored(const CPlavox2D& c, const SketchPainter& p, const SketchStyle& entry)
{
  EXPECT_EQ(p.Style().colour, entry.colour);
  EXPECT_EQ(p.Style().kind, entry.kind);
  EXPECT_EQ(p.Style().fillColour, entry.fillColour);
  EXPECT_EQ(p.Style().width, entry.width);
  EXPECT_EQ(p.Style().textHeight, entry.textHeight);
  const std::vector<std::string>& trace = c.Model().Trace();
  ASSERT_GE(trace.size(), 2u);
  const std::string expected = "SetStyle(35) " + std::to_string(entry.colour) + " " + std::to_string(entry.kind) +
                               " " + std::to_string(entry.width) + " 1";
  EXPECT_EQ(trace[trace.size() - 1], expected);
  EXPECT_EQ(trace[trace.size() - 2], expected);
}
} // namespace

TEST(SketchDetails, DotPatternsByCount)
{
  // s = 2, b = 1.5 s = 3, about the centre (10, 20).
  struct Case
  {
    int count;
    std::vector<XY> offsets;
  } cases[] = {
      {1, {{0, 0}}},
      {2, {{-2, 0}, {2, 0}}},
      {3, {{-2, -2}, {2, -2}, {0, 2}}},
      {5, {{-3, -2}, {0, -2}, {3, -2}, {-2, 2}, {2, 2}}},
      {7, {{-2, -3}, {2, -3}, {-3, 0}, {0, 0}, {3, 0}, {-2, 3}, {2, 3}}},
      {8, {{-3, -3}, {0, -3}, {3, -3}, {-3, 0}, {0, 0}, {3, 0}, {-2, 3}, {2, 3}}},
      // Any other count: the 3 × 3 grid.
      {12, {{-3, -3}, {0, -3}, {3, -3}, {-3, 0}, {0, 0}, {3, 0}, {-3, 3}, {0, 3}, {3, 3}}},
  };
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p;
    p.SetLineStyle(nullptr, 0x123456, 3, 0x654321, 3);
    const SketchStyle entry = p.Style();
    p.DrawDotPattern(&c, XY{10, 20}, k.count, 2);
    const std::vector<DrawnCircle> dots = FilledCircles(c);
    ASSERT_EQ(dots.size(), k.offsets.size()) << k.count;
    for (std::size_t i = 0; i < dots.size(); ++i)
    {
      EXPECT_TRUE(Near(dots[i].centre, 10 + k.offsets[i].x, 20 + k.offsets[i].y)) << k.count << " dot " << i;
      EXPECT_NEAR(dots[i].diameter, 2, 1e-12);
      EXPECT_EQ(dots[i].fill, 0u);
    }
    ExpectEntryStyleRestored(c, p, entry);
  }
}

TEST(SketchDetails, DowelCircleDotsAreEvenlySpacedFromTheTop)
{
  // Box (0, 0)-(10, 4): D = 4, placed at the lower left, centre (2, 2); seven dots of 0.05 D =
  // 0.2 on the radius 0.4 D = 1.6, the first at (2, 3.6), then 360°/7 apart.
  CPlavox2D c;
  SketchPainter p;
  p.DrawDowelCircle(&c, XY{0, 0}, XY{10, 4}, 0, 0, 7);
  const std::vector<DrawnCircle> circles = FilledCircles(c);
  ASSERT_EQ(circles.size(), 8u);
  EXPECT_TRUE(Near(circles[0].centre, 2, 2));
  EXPECT_NEAR(circles[0].diameter, 4, 1e-12);
  EXPECT_EQ(circles[0].fill, 0xD4D4D4u);
  EXPECT_TRUE(Near(circles[1].centre, 2, 3.6));
  for (int i = 1; i <= 7; ++i)
  {
    const double phi = std::numbers::pi / 2 + 2 * std::numbers::pi * (i - 1) / 7;
    EXPECT_TRUE(Near(circles[i].centre, 2 + 1.6 * std::cos(phi), 2 + 1.6 * std::sin(phi), 1e-12)) << i;
    EXPECT_NEAR(circles[i].diameter, 0.2, 1e-12);
    EXPECT_EQ(circles[i].fill, 0u);
  }
}

TEST(SketchDetails, DowelCirclePlacementAndNoDots)
{
  // D = 6 in a box of 10 × 6 (x placement) and of 6 × 10 (y placement).
  struct Case
  {
    XY p2;
    int flags;
    XY centre;
  } cases[] = {
      {{10, 6}, 0, {3, 3}},    {{10, 6}, 2, {7, 3}},    {{10, 6}, 0x20, {5, 3}}, {{10, 6}, 0x22, {5, 3}},
      {{6, 10}, 4, {3, 7}},    {{6, 10}, 0x10, {3, 5}}, {{6, 10}, 0x14, {3, 5}},
  };
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p;
    p.DrawDowelCircle(&c, XY{0, 0}, k.p2, 0, k.flags, 3);
    const std::vector<DrawnCircle> circles = FilledCircles(c);
    ASSERT_EQ(circles.size(), 4u);
    EXPECT_TRUE(Near(circles[0].centre, k.centre.x, k.centre.y)) << k.flags;
  }
  // Below one dot there is no angle step: the disc alone.
  for (int count : {0, -2})
  {
    CPlavox2D c;
    SketchPainter p;
    p.DrawDowelCircle(&c, XY{0, 0}, XY{4, 4}, 0, 0, count);
    ASSERT_EQ(FilledCircles(c).size(), 1u) << count;
    EXPECT_EQ(FilledCircles(c)[0].fill, 0xD4D4D4u);
  }
}

TEST(SketchDetails, FastenerPlateIsFittedAndCentred)
{
  // Box (0, 0)-(10, 4), ratio 2 : 1: scale min(10/2, 4/1) = 4, plate 8 × 4, centred in x by 0x20:
  // from x 1 to 9. Two rows: dots of 0.05 × 8 = 0.4 at x 1 + 0.8 and 9 - 0.8, y 1 and 3.
  CPlavox2D c;
  SketchPainter p;
  const SketchStyle entry = p.Style();
  p.DrawFastenerPlate(&c, 0, 0, 10, 4, 2, 1, 0x20, 2);
  const std::vector<PlavoxItem2D> rects = ItemsOf(c, PlavoxItem2D::kRectangle);
  ASSERT_EQ(rects.size(), 2u); // fill and outline
  EXPECT_EQ(rects[0].style.colour, 0xD4D4D4u);
  EXPECT_EQ(rects[1].style.width, 3);
  EXPECT_TRUE(Near(rects[0].points[0], 1, 0));
  EXPECT_TRUE(Near(rects[0].points[2], 9, 4));
  const std::vector<DrawnCircle> dots = FilledCircles(c);
  ASSERT_EQ(dots.size(), 4u);
  const XY expected[4] = {{1.8, 1}, {8.2, 1}, {1.8, 3}, {8.2, 3}};
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_TRUE(Near(dots[i].centre, expected[i].x, expected[i].y, 1e-12)) << i;
    EXPECT_NEAR(dots[i].diameter, 0.4, 1e-12);
  }
  ExpectEntryStyleRestored(c, p, entry);
}

TEST(SketchDetails, AnchorPlateOutlineAndAnchorPairs)
{
  // Box (0, 0)-(10, 5), plate 2 × 0.2, stem 0.4 × 1: k = min(5/0.2, 5/1, 10/2, 10/0.4) = 5, so the
  // plate is 10 × 1 and the stem 2 × 5 about x = 5. Edge distance 5 × min(2.5 × 0.02 + 0.05, 0.2)
  // = 0.5, pitch 5 × 0.2 = 1: three pairs, two to a column, of single dots of 5 × 0.02 = 0.1.
  CPlavox2D c;
  SketchPainter p;
  p.DrawAnchorPlate(&c, XY{0, 0}, XY{10, 5}, 2, 0.2, 0.4, 1, 1, 3, 2, 0.2, 0.02, 0.05);
  const std::vector<PlavoxItem2D> outline = FilledPolygons(c);
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_EQ(outline[0].style.colour, 0xC0C0C0u);
  const XY corners[8] = {{0, 0}, {10, 0}, {10, 1}, {6, 1}, {6, 6}, {4, 6}, {4, 1}, {0, 1}};
  ASSERT_EQ(outline[0].points.size(), 8u);
  for (int i = 0; i < 8; ++i)
    EXPECT_TRUE(Near(outline[0].points[i], corners[i].x, corners[i].y, 1e-12)) << i;
  EXPECT_EQ(CountLines(c, 4, 6, 4, 1, 0), 1); // the edges as black lines
  const std::vector<DrawnCircle> dots = FilledCircles(c);
  const XY anchors[6] = {{0.5, 0.5}, {9.5, 0.5}, {0.5, 1.5}, {9.5, 1.5}, {1.5, 0.5}, {8.5, 0.5}};
  ASSERT_EQ(dots.size(), 6u);
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_TRUE(Near(dots[i].centre, anchors[i].x, anchors[i].y, 1e-12)) << i;
    EXPECT_NEAR(dots[i].diameter, 0.1, 1e-12);
  }
}

TEST(SketchDetails, AxisCrossAtTheEdgeOfTheExtents)
{
  // Extents (0, 0)-(10, 5); percent 20: L = 0.2 × 5 = 1, head 0.25. The y arrow points down
  // unless mirrored.
  struct Case
  {
    int flags;
    BOOL mirrorX, mirrorY;
    XY origin, endX, endY;
  } cases[] = {
      {2 | 8, FALSE, TRUE, {9, 0}, {10, 0}, {9, 1}},         // bottom right, y up
      {1 | 4, TRUE, FALSE, {1, 5}, {0, 5}, {1, 4}},          // top left, x to the left
      {0x20 | 0x10, FALSE, FALSE, {4.5, 3}, {5.5, 3}, {4.5, 2}}, // the middle
      {1 | 8, FALSE, FALSE, {0, 1}, {1, 1}, {0, 0}},         // bottom left, y down
  };
  for (const Case& k : cases)
  {
    CPlavox2D c;
    c.DrawLine(0, 0, 10, 5);
    SketchPainter p;
    p.DrawAxisCross(&c, k.flags, k.mirrorX, "x", k.mirrorY, "y", 20);
    EXPECT_EQ(CountLines(c, k.origin.x, k.origin.y, k.endX.x, k.endX.y, 0), 1) << k.flags;
    EXPECT_EQ(CountLines(c, k.origin.x, k.origin.y, k.endY.x, k.endY.y, 0), 1) << k.flags;
    for (const PlavoxItem2D& line : ItemsOf(c, PlavoxItem2D::kLine))
      if (line.points[0].x == k.origin.x && line.points[0].y == k.origin.y)
      {
        EXPECT_EQ(line.style.colour, 0x808080u);
      }
    const std::vector<PlavoxItem2D> texts = ItemsOf(c, PlavoxItem2D::kText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(texts[0].numbers[1], 0.35, 1e-6); // text height 0.35 L
    // The y text stands right of the y arrow's tip by half the head.
    EXPECT_NEAR(texts[1].points[0].x, k.endY.x + 0.125, 1e-9);
  }
}

TEST(SketchDetails, BrokenMemberOutlineEdgesAndGrain)
{
  // (0, 0)-(10, 2), tooth depth 0 -> 7.5 % of 2 = 0.15, two teeth: half pitch 2 / 2 / 2 = 0.5.
  CPlavox2D c;
  SketchPainter p;
  p.DrawBrokenMember(&c, XY{0, 0}, XY{10, 2}, 0, 2, 4);
  const std::vector<PlavoxItem2D> fill = FilledPolygons(c);
  ASSERT_EQ(fill.size(), 1u);
  EXPECT_EQ(fill[0].style.colour, 0xD4D4D4u);
  const XY outline[10] = {{0, 0},    {10, 0}, {9.85, 0.5}, {10, 1}, {9.85, 1.5},
                          {10, 2},   {0, 2},  {0.15, 1.5}, {0, 1},  {0.15, 0.5}};
  ASSERT_EQ(fill[0].points.size(), 10u);
  for (int i = 0; i < 10; ++i)
    EXPECT_TRUE(Near(fill[0].points[i], outline[i].x, outline[i].y, 1e-12)) << i;
  int edges = 0, strokes = 0;
  for (const PlavoxItem2D& line : ItemsOf(c, PlavoxItem2D::kLine))
  {
    if (line.style.colour == 0xC0C0C0u && line.style.kind == 1)
      ++edges;
    else if (line.style.colour == 0)
    {
      // Strokes centred at (i + 0.5) × 10 / 4 from the left.
      EXPECT_NEAR((line.points[0].x + line.points[1].x) / 2, (strokes + 0.5) * 2.5, 1e-12);
      ++strokes;
    }
  }
  EXPECT_EQ(edges, 2);
  EXPECT_EQ(strokes, 4);
  EXPECT_EQ(CountLines(c, 0, 2, 10, 2, 0), 1);
}

TEST(SketchDetails, ValueScaleWritesItsThirdsAndThePositiveMarks)
{
  // Left side of the box (0, 0)-(10, 6): tick 0.02 × 10 = 0.2, ticks outside at y 0, 2, 4, 6;
  // the values at the thirds of 12 are 12, 8 and 4 (not 0.666 × 12 = 7.99). Marks of 0 or less
  // get no tick.
  CPlavox2D c;
  SketchPainter p;
  p.DrawValueScale(&c, XY{0, 0}, XY{10, 6}, 3, 0.3, 12, {{1.5, 2.5}, {4.55, 9.1}, {3, 0}, {5, -1}}, "M", "");
  const std::vector<std::string> texts = Texts(c);
  EXPECT_EQ(texts, (std::vector<std::string>{"12.00", "8.00", "4.00", "M", "2.50", "9.10"}));
  for (double y : {0.0, 2.0, 4.0, 6.0})
    EXPECT_EQ(CountLines(c, 0, y, -0.2, y, 0, 1e-9), 1) << y;
  EXPECT_EQ(CountLines(c, -0.2, 1.5, 0.2, 1.5, 0, 1e-9), 1);
  EXPECT_EQ(CountLines(c, -0.2, 4.55, 0.2, 4.55, 0, 1e-9), 1);
  const std::vector<PlavoxItem2D> items = ItemsOf(c, PlavoxItem2D::kText);
  for (int i = 0; i < 3; ++i)
  {
    // Outside the box, ending before the tick: x + width <= -0.2, centred on the tick's height.
    const double w = CPlavoxModel2D::TextWidth(0.3, items[i].text);
    EXPECT_LE(items[i].points[0].x + w, -0.2 + 1e-9) << items[i].text;
    EXPECT_NEAR(items[i].points[0].y, 6 - 2 * i - 0.15, 1e-9) << items[i].text;
  }
  EXPECT_GT(items[4].points[0].x, 0.2); // the marks' values inside, clear of their ticks
  EXPECT_GT(items[5].points[0].x, 0.2);
}

TEST(SketchDetails, ValueScaleAlongTheBottomTurnsItsTexts)
{
  CPlavox2D c;
  SketchPainter p;
  p.DrawValueScale(&c, XY{0, 0}, XY{9, 6}, 1, 0.3, 3, {}, "", "");
  const std::vector<PlavoxItem2D> texts = ItemsOf(c, PlavoxItem2D::kText);
  ASSERT_EQ(texts.size(), 3u);
  for (const PlavoxItem2D& t : texts)
  {
    // Turned by 90°, reading upwards and ending below the ticks (tick 0.18, gap 0.09).
    EXPECT_EQ(t.numbers[0], 90.0);
    const double w = CPlavoxModel2D::TextWidth(0.3, t.text);
    EXPECT_NEAR(t.points[0].y + w, -0.27, 1e-9) << t.text;
  }
  EXPECT_NEAR(texts[1].points[0].x, 6 + 0.15, 1e-9); // "2.00" centred on the tick at x 6
}

TEST(SketchDetails, UtilisationChartBarsLabelsAndAxis)
{
  // Box (0, 0)-(10, 5), gap 0.5, automatic width (10 - 4 × 0.5) / 3 = 8/3; the largest value 1.25
  // holds the height: scale 5 / 1.25 = 4, so the line of 1 lies at y 4 and the bars are 2, 4, 5.
  CPlavox2D c;
  SketchPainter p;
  p.SetLineStyle(nullptr, 0, 0, 0x4585B4, 0);
  p.DrawUtilisationChart(&c, XYPair{XY{0, 0}, XY{10, 5}}, 0.25,
                         {{0.5, CString("a")}, {1.0, CString("")}, {1.25, CString("c")}}, "Titel", 0.5, -1, FALSE,
                         TRUE);
  std::vector<PlavoxItem2D> bars;
  for (const PlavoxItem2D& r : ItemsOf(c, PlavoxItem2D::kRectangle))
    if (r.style.width != 3)
      bars.push_back(r);
  ASSERT_EQ(bars.size(), 3u);
  const double w = 8.0 / 3, heights[3] = {2, 4, 5};
  for (int i = 0; i < 3; ++i)
  {
    const double x = 0.5 + i * (w + 0.5);
    EXPECT_TRUE(Near(bars[i].points[0], x, 0, 1e-12)) << i;
    EXPECT_TRUE(Near(bars[i].points[2], x + w, heights[i], 1e-12)) << i;
    EXPECT_EQ(bars[i].style.colour, 0x4585B4u);
  }
  const std::vector<std::string> texts = Texts(c);
  EXPECT_EQ(texts, (std::vector<std::string>{"0", "1", "0.50", "a", "1.00", "1.25", "c", "Titel"}));
  int turned = 0;
  for (const PlavoxItem2D& t : ItemsOf(c, PlavoxItem2D::kText))
    if (t.numbers[0] == 90.0)
      ++turned;
  EXPECT_EQ(turned, 2); // only the labels that are given
  EXPECT_EQ(CountLines(c, 0, 4, 10, 4, 0), 1); // the limit line at 1
  EXPECT_EQ(ItemsOf(c, PlavoxItem2D::kText)[1].points[0].y, 4 - 0.125);
}
