#include "SketchPainter.h"

#include "CPlavox2D.h"
#include "PlavoxControl.h"
#include "sketch_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
int ArrowCount(const CPlavox2D& c)
{
  int n = 0;
  for (const PlavoxItem2D& it : FilledPolygons(c))
    n += it.points.size() == 3 ? 1 : 0;
  return n;
}

// The black lines that are not arrow shafts: the blocks' two lines and ten parabola segments.
int BlockLines(const CPlavox2D& c)
{
  int n = 0;
  for (const PlavoxItem2D& it : ItemsOf(c, PlavoxItem2D::kLine))
    n += it.style.colour == 0 && it.style.kind == 0 ? 1 : 0;
  return n;
}

int LinesOfColour(const CPlavox2D& c, COLORREF colour, int kind)
{
  int n = 0;
  for (const PlavoxItem2D& it : ItemsOf(c, PlavoxItem2D::kLine))
    n += it.style.colour == colour && it.style.kind == kind ? 1 : 0;
  return n;
}
} // namespace

TEST(SketchSections, ZoneDepthsAndBlockWidthsOnTheBox)
{
  // Box (0, 0)-(8, 2), upper1 0.1, level1 0.4, height 0.5: a1 = 0.1 / 0.5 × 2 = 0.4 and
  // b1 = |0.5 - 0.4| / 0.5 × 2 = 0.4; forces 100 and 50: c1 = 100 / 100 × 8 × 0.05 = 0.4. The left
  // panel is (0, 0)-(4, 2) with m = 0.05 × 4 = 0.2.
  CPlavox2D c;
  SketchPainter p;
  p.DrawTwoPanelDiagram(&c, 0, 0, 8, 2, 0.1, 0.1, 0.4, 0.4, 100, 50, 0.5, 0.4, TRUE, TRUE);
  const double r = 3 * 0.4 / 7;
  // Lower block outside x1 and upper block at x1 + m.
  EXPECT_EQ(CountLines(c, 0, 0, -0.4, 0, 0, 1e-12), 1);
  EXPECT_EQ(CountLines(c, -0.4, 0, -0.4, r, 0, 1e-12), 1);
  EXPECT_EQ(CountLines(c, 0.2, 2, 0.6, 2, 0, 1e-12), 1);
  EXPECT_EQ(CountLines(c, 0.6, 2, 0.6, 2 - r, 0, 1e-12), 1);
  // The right panel (6, 0)-(8, 2) with c2 = 50 / 100 × 0.4 = 0.2: its upper block outside x2.
  EXPECT_EQ(CountLines(c, 8, 2, 8.2, 2, 0, 1e-12), 1);
  // The upper zone arrows: three of 0.9 × 0.4 / 3 = 0.12, head 0.75 × 0.4 = 0.3, outer ones up at
  // x1 + W + q = 4 + 0.04 on the left panel.
  EXPECT_EQ(CountLines(c, 4.04, 2 - 0.12, 4.04, 2, 0, 1e-12), 1);
  EXPECT_EQ(CountLines(c, 0.24, 2, 0.24, 2 - 0.12, 0, 1e-12), 1);
}

TEST(SketchSections, ArrowsByFlagsAndPanel)
{
  // The left panel draws 3 × 2 upper, 6 × 4 middle and 3 × 2 lower arrows; the right one only
  // the outer ones: 3, 6 × 2 and 3.
  struct Case
  {
    BOOL zone, middle;
    int arrows, midLines;
  } cases[] = {
      {TRUE, TRUE, 36 + 18, 4},
      {FALSE, TRUE, 24 + 12, 4},
      {TRUE, FALSE, 12 + 6, 0},
      {FALSE, FALSE, 0, 0},
  };
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p;
    p.DrawTwoPanelDiagram(&c, 0, 0, 8, 2, 0.1, 0.1, 0.4, 0.4, 100, 50, 0.5, 0.4, k.zone, k.middle);
    EXPECT_EQ(ArrowCount(c), k.arrows) << k.zone << k.middle;
    EXPECT_EQ(LinesOfColour(c, 0xFF3787, 0), k.midLines) << k.zone << k.middle;
  }
}

TEST(SketchSections, PanelBlocksAndZeroValues)
{
  // Without arrows (d 0, e -1) the black lines are the blocks: 12 each, four on the left panel,
  // two on the right one.
  for (BOOL left : {TRUE, FALSE})
  {
    CPlavox2D c;
    SketchPainter p;
    p.DrawDiagramPanel(&c, XY{0, 0}, XY{4, 2}, 0.4, 0.4, 0.2, 0, -1, left);
    EXPECT_EQ(BlockLines(c), left ? 48 : 24);
    EXPECT_EQ(LinesOfColour(c, 0x40C040, 3), left ? 3 : 4);
    EXPECT_EQ(p.Style().colour, 0u);
    EXPECT_EQ(p.Style().width, 0);
    EXPECT_EQ(p.Style().fillColour, 0u);
  }
  // A zone depth of 0 and a block width of 0 are drawn as 0.001.
  CPlavox2D c;
  SketchPainter p;
  p.DrawDiagramPanel(&c, XY{0, 0}, XY{4, 2}, 0, 0, 0, 0, -1, FALSE);
  EXPECT_EQ(CountLines(c, 0, 0, -0.001, 0, 0, 1e-15), 1);
  EXPECT_EQ(CountLines(c, -0.001, 0, -0.001, 0.003 / 7, 0, 1e-15), 1);
  EXPECT_EQ(CountLines(c, 4, 2, 4.001, 2, 0, 1e-15), 1);
}

TEST(SketchSections, ExPanelInnerLinesAndBlocksByTheExtraValue)
{
  // Panel (0, 0)-(4, 2): inner position 0.05 × 4 + v. With 0 < v < 0.001 both the dotted inner
  // lines of v > 0 and the inner blocks of v < 0.001 are drawn.
  struct Case
  {
    double v;
    int dottedFrame, blockLines;
  } cases[] = {{0, 0, 48}, {0.0005, 2, 48}, {0.002, 2, 24}};
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p;
    p.DrawDiagramPanelEx(&c, XY{0, 0}, XY{4, 2}, 0.4, 0.4, 0.2, 0, -1, k.v);
    EXPECT_EQ(LinesOfColour(c, 0x4040C0, 3), k.dottedFrame) << k.v;
    EXPECT_EQ(BlockLines(c), k.blockLines) << k.v;
    if (k.v > 0)
    {
      EXPECT_EQ(CountLines(c, 0.2 + k.v, 0, 0.2 + k.v, 2, 0, 1e-15), 1) << k.v;
      // x1 + v in the frame colour and again dotted green.
      EXPECT_EQ(CountLines(c, k.v, 0, k.v, 2, 0, 1e-15), 2) << k.v;
    }
    if (k.blockLines == 48)
    {
      EXPECT_EQ(CountLines(c, 0.2 + k.v, 2, 0.4 + k.v, 2, 0, 1e-12), 1) << k.v;
    }
  }
  // The Ex panel's inner middle arrows stay at 0.05 W whatever v: x1 + 0.2 + q = 0.24.
  CPlavox2D c;
  SketchPainter p;
  p.DrawDiagramPanelEx(&c, XY{0, 0}, XY{4, 2}, 0.4, 0.4, 0.2, 0.3, 0.2, 0.1);
  const double s = (2 - 0.8) / 6;
  EXPECT_EQ(CountLines(c, 0.24, 2 - 0.4, 0.24, 2 - 0.4 - 0.9 * s, 0, 1e-12), 1);
  EXPECT_EQ(CountLines(c, 0.34, 2, 0.34, 2 - 0.12, 0, 1e-12), 0); // no inner zone arrows for v >= 0.001
}

TEST(SketchSections, UndefinedDepthsAndWidthsAreDrawnAsSlivers)
{
  // A section height of 0 and two zero forces give 0 / 0: every such depth or width becomes 0,
  // then 0.001 in the panels, and every primitive keeps finite coordinates.
  CPlavox2D c;
  SketchPainter p;
  p.DrawTwoPanelDiagramEx(&c, 0, 0, 8, 2, 0, 0, 0, 0, 0, 0, 0, 0.4, TRUE, TRUE, 0);
  EXPECT_EQ(BlockLines(c) > 0, true);
  EXPECT_EQ(CountLines(c, 0, 0, -0.001, 0, 0, 1e-15), 1);
  for (const PlavoxItem2D& it : ItemsOf(c, PlavoxItem2D::kLine))
    for (const PlavoxPoint& q : it.points)
      EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
  // Both panels' frames: x = 0, 4 (left) and 6, 8 (right).
  for (double x : {0.0, 4.0, 6.0, 8.0})
    EXPECT_EQ(CountLines(c, x, 0, x, 2, 0, 1e-15), 1) << x;
}
