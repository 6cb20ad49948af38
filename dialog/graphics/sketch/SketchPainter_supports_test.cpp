/*
 * Checks what the painter sends to a 2D control when it draws supports, labels, messages, point
 * marks, triangles and zigzag lines. The control's model keeps two records: a text trace of the
 * calls in order, and the drawn items with their points, numbers and style. Exact strings are
 * compared where order and arguments matter, items with a tolerance where values are computed. A
 * painter keeps its style between calls, so a test sets text size or flags first and then draws.
 */
#include "SketchPainter.h"

#include "CPlavox2D.h"
#include "PlavoxControl.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const std::vector<std::string>& Trace(CPlavox2D& c) { return c.Model().Trace(); }
}

TEST(SketchSupports, UprightSupportCallsAndLabelPlace)
{
  CPlavox2D c;
  SketchPainter p;
  // A null control stores the size without adding to the trace, so the nine entries below all come
  // from DrawSupport.
  p.SetTextSize(nullptr, 0.5f, 16);
  p.DrawSupport(&c, XY{3, 2}, 2, 270.0, "A");
  // Symbol size = text height 0.5; direction (0, 0.5); "A" is 0.667 em = 0.3335 wide; the label
  // stands at y = 2 - 1.8 * 0.5 - 0.5 = 0.6, centred on x = 3.
  ASSERT_EQ(Trace(c).size(), 9u);
  EXPECT_EQ(Trace(c)[0], "SetStyle(35) 4210880 0 0 0");
  // rfind with start 0 is a prefix test. The direction that follows the point is left out of the
  // text comparison and checked with a tolerance through the item's numbers.
  EXPECT_EQ(Trace(c)[1].rfind("DrawSupportSymbol(45) 3 2 ", 0), 0u);
  EXPECT_EQ(Trace(c)[2], "SetStyle(35) 0 0 3 0");
  // The same symbol is drawn twice: first in the symbol colour with width 0, then in black with
  // width 3.
  EXPECT_EQ(Trace(c)[3], Trace(c)[1]);
  EXPECT_EQ(Trace(c)[4], "GetTextWidth(31) 0.5 \"A\"");
  EXPECT_EQ(Trace(c)[5], "SetObjectId(21) 0 0");
  EXPECT_EQ(Trace(c)[6], "SetStyle(35) 0 0 3 1");
  // x is 3 - 0.3335 / 2 = 2.83325, which is why the width is measured before the text is written.
  EXPECT_EQ(Trace(c)[7], "DrawText(7) 2.83325 0.6 0 0.5 \"A\"");
  EXPECT_EQ(Trace(c)[8], "SetObjectId(21) 0 0");
  const PlavoxItem2D& symbol = c.Model().Items()[0];
  EXPECT_NEAR(symbol.numbers[0], 0.0, 1e-12);
  // The direction is the negated unit vector of the angle times the size: at 270 degrees -(0, -1)
  // * 0.5 = (0, 0.5).
  EXPECT_NEAR(symbol.numbers[1], 0.5, 1e-12);
  EXPECT_EQ(symbol.numbers[2], -1.0);
  EXPECT_EQ(symbol.numbers[3], -1.0); // kind 2
  EXPECT_EQ(symbol.style.colour, 0x4040C0u);
  EXPECT_EQ(c.Model().Items()[1].style.colour, 0u);
}

TEST(SketchSupports, KindValuesSizesAndNoLabel)
{
  struct Case
  {
    int kind;
    double symbolSize;
    double value, size;
  };
  // Kind 1 pinned (0), 2 roller (-1), others 1; symbol size 0 takes the text height 0.4.
  const Case cases[] = {{1, 0.0, 0.0, 0.4}, {2, 0.0, -1.0, 0.4}, {3, 0.0, 1.0, 0.4}, {5, 0.0, 1.0, 0.4},
                        {3, 0.25, 1.0, 0.25}, {1, -1.0, 0.0, 0.4}};
  // The last case shows that a negative symbol size falls back to the text height just as 0 does.
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p;
    p.SetTextSize(nullptr, 0.4f, 16);
    p.Style().symbolSize = k.symbolSize;
    p.DrawSupport(&c, XY{0, 0}, k.kind, 180.0, "");
    // Two items are the two passes of the one symbol.
    ASSERT_EQ(c.Model().Items().size(), 2u) << k.kind;
    EXPECT_EQ(c.Model().Items()[0].numbers[3], k.value);
    // Angle 180: the direction (s, 0) points from the symbol at the left to the point.
    EXPECT_NEAR(c.Model().Items()[0].numbers[0], k.size, 1e-6);
    EXPECT_EQ(Trace(c).size(), 4u); // an empty label is neither measured nor written
  }
  CPlavox2D none;
  SketchPainter p;
  // Kind 0 means no support: neither the symbol nor the label "A" reaches the control.
  p.DrawSupport(&none, XY{0, 0}, 0, 270.0, "A");
  EXPECT_TRUE(Trace(none).empty());
}

TEST(SketchTexts, LabelsOfNumberedObjectsUseTheDimensionColour)
{
  CPlavox2D c;
  SketchPainter p;
  // The flag goes in as 5 but is sent and read back as 1, while a flag of 0 stays 0 through
  // DrawLabel below.
  p.SetStyleFlag(nullptr, 5);
  p.SetTextSize(nullptr, 0.3f, 16);
  p.DrawValueLabel(&c, 30.0, XY{1, 2}, "l = 5.00", 3);
  const std::vector<std::string> expected = {"SetObjectId(21) 3 2", "SetStyle(35) 12599360 0 3 1",
                                             "DrawText(7) 1 2 30 0.3 \"l = 5.00\"", "SetObjectId(21) 0 0"};
  EXPECT_EQ(Trace(c), expected);
  EXPECT_EQ(p.Style().styleFlag, 1);
  p.SetStyleFlag(nullptr, 0);
  p.DrawLabel(&c, XY{0, 0}, "x", 3);
  EXPECT_EQ(p.Style().styleFlag, 0);
}

TEST(SketchTexts, CentredTextShiftsByTheFlags)
{
  struct Case
  {
    // The flags are bits whose shifts add up: 2 moves the text left by its whole width, 32 by half
    // of it, so 34 gives 4.558 + 2.279 = 6.837.
    int flags;
    double x;
  };
  // "Hallo" at height 2 is 4.558 wide.
  const Case cases[] = {{1, 10.0}, {2, 10.0 - 4.558}, {32, 10.0 - 2.279}, {34, 10.0 - 6.837}};
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p;
    p.SetTextSize(nullptr, 2.0f, 16);
    p.DrawTextCentered(&c, XY{10, 0}, k.flags, "Hallo", 0);
    ASSERT_EQ(c.Model().Items().size(), 1u);
    EXPECT_NEAR(c.Model().Items()[0].points[0].x, k.x, 1e-9) << k.flags;
  }
}

TEST(SketchTexts, MessageInAnEmptyDrawing)
{
  CPlavox2D c;
  SketchPainter p;
  // A size of -1 comes out as 16, the font size of a new painter, and TRUE adds the Refresh that
  // the second message lacks.
  p.ShowMessage(&c, "Keine Eingabe", 36, TRUE, -1);
  p.ShowMessage(&c, "Text", 36, FALSE, 25);
  const std::vector<std::string> expected = {"SetStyle(35) 16777215 4 3 0", "DrawRectangle(6) 0 0 1 0",
                                             "ShowInfoText(30) \"Keine Eingabe\" 36 16", "Refresh(15)",
                                             "SetStyle(35) 16777215 4 3 0", "DrawRectangle(6) 0 0 1 0",
                                             "ShowInfoText(30) \"Text\" 36 25"};
  EXPECT_EQ(Trace(c), expected);
}

TEST(SketchTexts, PointMarkWritesCoordinatesOnlyWhenAsked)
{
  CPlavox2D c;
  SketchPainter p;
  p.DrawPointMark(&c, XY{1, 2}, 0.5, FALSE, 0x0000FF, "P");
  ASSERT_EQ(c.Model().Items().size(), 2u);
  EXPECT_EQ(c.Model().Items()[0].style.colour, 0x0000FFu);
  p.DrawPointMarks(&c, XYVector{XY{1, 2}, XY{-3.456, 0}}, 0.4, TRUE, 0x0000FF, "P");
  // The first mark left two strokes and no text, although "P" was passed. Each of the two new
  // marks adds two strokes and a text, so the texts stand at 2 + 2 = 4 and 4 + 3 = 7.
  ASSERT_EQ(c.Model().Items().size(), 8u);
  EXPECT_EQ(c.Model().Items()[4].text, "(1.00,2.00) P");
  EXPECT_NEAR(c.Model().Items()[4].numbers[1], 0.1, 1e-7); // 0.25 · size
  EXPECT_EQ(c.Model().Items()[7].text, "(-3.46,0.00) P");
  // The smaller height of the coordinate texts must not stay behind in the painter's style.
  EXPECT_EQ(p.Style().textHeight, 1.0f);
}

TEST(SketchTexts, TriangleCornersAndStyledRectangle)
{
  CPlavox2D c;
  SketchPainter p;
  p.DrawTriangleSymbolOfSize(&c, XY{0, 0}, 0.0, 2.0);
  ASSERT_EQ(c.Model().Items().size(), 1u); // width 3: outline only
  const auto& pts = c.Model().Items()[0].points;
  EXPECT_NEAR(pts[1].x, -2.0, 1e-12);
  EXPECT_NEAR(pts[1].y, -1.0, 1e-12);
  EXPECT_NEAR(pts[2].x, -2.0, 1e-12);
  EXPECT_NEAR(pts[2].y, 1.0, 1e-12);
  // Drops the triangle's calls so that the list below holds the rectangle's alone.
  c.Model().ClearTrace();
  p.DrawStyledRectangle(&c, XY{0, 0}, XY{1, 1});
  const std::vector<std::string> outline = {"SetStyle(35) 0 0 3 1", "DrawRectangle(6) 0 0 1 1",
                                            "SetStyle(35) 0 0 3 1"};
  EXPECT_EQ(Trace(c), outline);
}

TEST(SketchTexts, ZigZagPoints)
{
  // Along x from (0, 0) to (4, 0) with two teeth of width 1: the local points (0, 0),
  // (-0.5, 1), (0.5, 3) turned by -90 degrees, then the end point.
  XYVector out{XY{9, 9}};
  // The point (9, 9) already in the vector has to survive, since the function appends and does not
  // clear.
  ZigZagPoints(out, XY{0, 0}, XY{4, 0}, 2, 1.0);
  const double expected[][2] = {{9, 9}, {0, 0}, {1, 0.5}, {3, -0.5}, {4, 0}};
  ASSERT_EQ(out.size(), 5u);
  for (std::size_t i = 0; i < out.size(); ++i)
  {
    EXPECT_NEAR(out[i].x, expected[i][0], 1e-9) << i;
    EXPECT_NEAR(out[i].y, expected[i][1], 1e-9) << i;
  }
  XYVector one;
  ZigZagPoints(one, XY{0, 0}, XY{0, 2}, 1, 0.0); // width 2 g = 4
  ASSERT_EQ(one.size(), 3u);
  // Local (-2, 1) turned by 0; the direction angle of a vertical line is the toolbox's right
  // angle 1.5707963093416042, a little short of pi/2.
  EXPECT_NEAR(one[1].x, -2.0, 1e-7);
  EXPECT_NEAR(one[1].y, 1.0, 1e-7);
  XYVector none;
  // Without teeth not even the start and end points are added.
  ZigZagPoints(none, XY{0, 0}, XY{1, 0}, 0, 1.0);
  EXPECT_TRUE(none.empty());
}
