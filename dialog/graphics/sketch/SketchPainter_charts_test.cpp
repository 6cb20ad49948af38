#include "SketchPainter.h"

#include "CPlavox2D.h"
#include "PlavoxControl.h"
#include "sketch_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
BarChartEntry Bar(double value, const char* label)
{
  return BarChartEntry{0x00FF00, 0x00FFFF, 0x0000FF, label, value, ""};
}

std::vector<PlavoxItem2D> BarFills(const CPlavox2D& c)
{
  std::vector<PlavoxItem2D> out;
  for (const PlavoxItem2D& r : ItemsOf(c, PlavoxItem2D::kRectangle))
    if (r.style.width != 3)
      out.push_back(r);
  return out;
}

} // namespace

TEST(SketchCharts, BarChartWithoutBarsDrawsTheLevels)
{
  // m = level2 = 2: r1 = 0.5 / 2 = 0.25, r2 = 1. Box (0, 0)-(10, 4) with y2 = 4 the base, the
  // levels at 4 - 0.25 × 4 = 3 and 4 - 4 = 0; the empty label2 becomes level2 with two decimals.
  CPlavox2D c;
  SketchPainter p;
  p.DrawBarChart(&c, XY{0, 0}, XY{10, 4}, 0.5, 0.5, 2, {}, "", "", -1, 0);
  EXPECT_EQ(ItemsOf(c, PlavoxItem2D::kLine).size(), 2u);
  EXPECT_EQ(CountLines(c, 0, 3, 10, 3, 0), 1);
  EXPECT_EQ(CountLines(c, 0, 0, 10, 0, 0), 1);
  const std::vector<PlavoxItem2D> texts = ItemsOf(c, PlavoxItem2D::kText);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "0.50");
  EXPECT_EQ(texts[1].text, "2.00");
  EXPECT_TRUE(Near(texts[0].points[0], 0, 3));
  EXPECT_TRUE(Near(texts[1].points[0], 0, 0));
  EXPECT_TRUE(BarFills(c).empty());
}

TEST(SketchCharts, BarColoursByShareAgainstTheLevels)
{
  // Levels 0.5 and 1, bars 0.4, 0.5, 1.0, 1.2: m = 1.2, so a bar exactly at a level (0.5 / 1.2 =
  // r1, 1.0 / 1.2 = r2) takes the middle colour; only above r2 the high one, below r1 the low one.
  // W = 10, n = 4: u = min(2, 10/4 + 1) = 2, width 1.8, gap 0.2, pitch 2, margin
  // ((10 - 8) + 0.2) / 2 = 1.1; heights value / 1.2 × 4.
  const std::vector<BarChartEntry> bars{Bar(0.4, "a"), Bar(0.5, "b"), Bar(1.0, "c"), Bar(1.2, "d")};
  const COLORREF colours[4] = {0x00FF00, 0x00FFFF, 0x00FFFF, 0x0000FF};
  struct Case
  {
    const char* what;
    XY corner1, corner2;
    double sign; // the direction the bars grow from y2
  } cases[] = {
      {"hanging from y2 = 4 towards y1 = 0, as the levels lie", {0, 0}, {10, 4}, -1},
      {"standing on y2 = 0 towards y1 = 4", {0, 4}, {10, 0}, 1},
  };
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p;
    p.DrawBarChart(&c, k.corner1, k.corner2, 0.4, 0.5, 1.0, bars, "L1", "L2", -1, 0);
    const std::vector<PlavoxItem2D> fills = BarFills(c);
    ASSERT_EQ(fills.size(), 4u) << k.what;
    for (int i = 0; i < 4; ++i)
    {
      const double h = bars[i].value / 1.2 * 4;
      EXPECT_EQ(fills[i].style.colour, colours[i]) << k.what << " bar " << i;
      EXPECT_TRUE(Near(fills[i].points[0], 1.1 + 2 * i, k.corner2.y, 1e-12)) << k.what << " bar " << i;
      EXPECT_TRUE(Near(fills[i].points[2], 2.9 + 2 * i, k.corner2.y + k.sign * h, 1e-12)) << k.what << " bar " << i;
    }
    // Each label lies on the far side of the base: [y, y + 0.4] away from the bar.
    const PlavoxItem2D label = ItemsOf(c, PlavoxItem2D::kText)[0];
    EXPECT_EQ(label.text, "a");
    // (The text height is a float: 1e-6.)
    EXPECT_NEAR(label.points[0].y, k.sign < 0 ? 4 + 0.1 : -0.4, 1e-6) << k.what;
    EXPECT_NEAR(label.points[0].x, 2.0 - CPlavoxModel2D::TextWidth(0.4f, "a") / 2, 1e-6);
    // The level lines at 0.5 / 1.2 and 1 / 1.2 of the height from the base.
    EXPECT_EQ(CountLines(c, 0, k.corner2.y + k.sign * 0.5 / 1.2 * 4, 10, k.corner2.y + k.sign * 0.5 / 1.2 * 4, 0,
                         1e-12),
              1)
        << k.what;
  }
}

TEST(SketchCharts, BarChartWithoutALargestValueDrawsNothing)
{
  CPlavox2D c;
  SketchPainter p;
  p.SetLineStyle(nullptr, 0x123456, 2, 0x654321, 1);
  const SketchStyle before = p.Style();
  p.DrawBarChart(&c, XY{0, 0}, XY{10, 4}, -1, 0, 0, {Bar(0, "a"), Bar(-1, "b")}, "", "", -1, 0);
  EXPECT_TRUE(c.Model().Trace().empty());
  EXPECT_EQ(p.Style().colour, before.colour);
  EXPECT_EQ(p.Style().kind, before.kind);
}

TEST(SketchCharts, MomentDiagramOfASpan)
{
  // Box (0, 0)-(10, 4), span 5, maximum 10 at 2.5: s = 10 / 5 = 2, x' = 5, M' = 20 > 0, so the
  // base line is y = 4 from (0, 4) to (10, 4) and the peak K = (5, 0); P = 5 / 10 × 100 = 50.
  CPlavox2D c;
  DrawMomentDiagram(&c, XY{0, 0}, XY{10, 4}, 5, 2.5, 10, FALSE, 0xFFDAB5, "A", "B", 0.2, FALSE);
  EXPECT_GE(CountLines(c, 0, 4, 10, 4, 0), 1);
  const std::vector<PlavoxItem2D> fill = FilledPolygons(c);
  ASSERT_FALSE(fill.empty());
  const std::vector<PlavoxPoint>& curve = fill[0].points;
  ASSERT_EQ(curve.size(), 102u); // A and 50 points to K, then K and 50 points to B
  EXPECT_TRUE(Near(curve[0], 0, 4));
  EXPECT_TRUE(Near(curve[50], 5, 0));
  EXPECT_TRUE(Near(curve[51], 5, 0));
  EXPECT_TRUE(Near(curve[101], 10, 4));
  // Halfway between A and K the parabola with its vertex at K stands at a quarter of the depth;
  // the curve never leaves the band between the base line and the peak.
  EXPECT_TRUE(Near(curve[25], 2.5, 1, 1e-12));
  EXPECT_TRUE(Near(curve[76], 7.5, 1, 1e-12));
  for (const PlavoxPoint& q : curve)
    EXPECT_TRUE(q.y >= -1e-12 && q.y <= 4 + 1e-12) << q.x << " " << q.y;
  EXPECT_EQ(fill[0].style.colour, 0xFFDAB5u);
  std::vector<std::string> texts;
  for (const PlavoxItem2D& t : ItemsOf(c, PlavoxItem2D::kText))
    texts.push_back(t.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"A", "B", "max M=10.00 KNm"}));
  const PlavoxItem2D maxText = ItemsOf(c, PlavoxItem2D::kText)[2];
  EXPECT_NEAR(maxText.points[0].y, -1.3 * 0.2, 1e-6); // below the peak
  EXPECT_NEAR(maxText.points[0].x, 5 - CPlavoxModel2D::TextWidth(0.2f, "max M=10.00 KNm") / 2, 1e-6);
  const std::vector<PlavoxItem2D> dims = ItemsOf(c, PlavoxItem2D::kDimension);
  ASSERT_EQ(dims.size(), 1u);
  EXPECT_EQ(dims[0].text, "xM=2.50 m");
  // The support arrows stand below the base line, pointing up at it.
  EXPECT_EQ(CountLines(c, 0, 4 - 0.8, 0, 4 - 0.2, 0, 1e-6), 1);
}

TEST(SketchCharts, MomentDiagramPeakAtTheSupportAndNegativeMaximum)
{
  {
    // Position 0: P = 0, the first piece adds no segment; the curve holds A, K and 100 points.
    CPlavox2D c;
    DrawMomentDiagram(&c, XY{0, 0}, XY{10, 4}, 5, 0, 10, FALSE, 0xFFDAB5, "", "", 0.2, FALSE);
    const std::vector<PlavoxItem2D> fill = FilledPolygons(c);
    ASSERT_FALSE(fill.empty());
    const std::vector<PlavoxPoint>& curve = fill[0].points;
    ASSERT_EQ(curve.size(), 102u);
    EXPECT_TRUE(Near(curve[0], 0, 4));
    EXPECT_TRUE(Near(curve[1], 0, 0));
    EXPECT_TRUE(Near(curve[101], 10, 4));
  }
  {
    // A negative maximum: the base on y1 = 0, the peak on y2 = 4, the text above the peak.
    CPlavox2D c;
    DrawMomentDiagram(&c, XY{0, 0}, XY{10, 4}, 5, 2.5, -10, FALSE, 0, "", "", 0.2, FALSE);
    EXPECT_GE(CountLines(c, 0, 0, 10, 0, 0), 1);
    const std::vector<PlavoxItem2D> polygons = ItemsOf(c, PlavoxItem2D::kPolygon);
    ASSERT_FALSE(polygons.empty());
    EXPECT_EQ(polygons[0].style.width, 3); // no fill colour: the outline alone
    EXPECT_TRUE(Near(polygons[0].points[50], 5, 4));
    const std::vector<PlavoxItem2D> texts = ItemsOf(c, PlavoxItem2D::kText);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2].text, "max M=-10.00 KNm");
    EXPECT_NEAR(texts[2].points[0].y, 4 + 0.3 * 0.2, 1e-6);
  }
  for (const XY corner2 : {XY{10, 4}, XY{0, 4}})
  {
    // A span or a box width of 0 would divide by zero: nothing is drawn.
    CPlavox2D c;
    DrawMomentDiagram(&c, XY{0, 0}, corner2, corner2.x == 0 ? 5 : 0, 1, 10, TRUE, 0, "", "", 0.2, TRUE);
    EXPECT_TRUE(c.Model().Trace().empty());
  }
}

TEST(SketchCharts, NodeForceSymbols)
{
  {
    // Every flag clear: the style is changed and restored, nothing drawn.
    CPlavox2D c;
    SketchPainter p;
    p.SetLineStyle(nullptr, 0x123456, 3, 0x654321, 3);
    p.DrawNodeForceSymbols(&c, XY{0, 0}, -1, -1, -1, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE);
    EXPECT_EQ(c.Model().Trace(), (std::vector<std::string>{"SetStyle(35) 0 0 0 1", "SetStyle(35) 1193046 3 3 1",
                                                          "SetStyle(35) 1193046 3 3 1"}));
    EXPECT_EQ(p.Style().colour, 0x123456u);
  }
  // s = 1 (the style's text height), L = 2, H = 0.75, gap 0.1875; node (5, 5).
  CPlavox2D c;
  SketchPainter p;
  p.DrawNodeForceSymbols(&c, XY{5, 5}, -1, -1, -1, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE);
  EXPECT_EQ(CountLines(c, 5, 7, 5, 5.1875, 0), 1);  // above
  EXPECT_EQ(CountLines(c, 3, 5, 4.8125, 5, 0), 1);  // left
  EXPECT_EQ(CountLines(c, 7, 5, 5.1875, 5, 0), 1);  // right
  EXPECT_EQ(CountLines(c, 5, 3, 5, 4.8125, 0), 1);  // below
  // r = 1: the arc from B (6, 6) to A (4, 6) about the node, heads ending at B and at A.
  const std::vector<PlavoxItem2D> arcs = ItemsOf(c, PlavoxItem2D::kArc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_TRUE(Near(arcs[0].points[1], 6, 6));
  EXPECT_TRUE(Near(arcs[0].points[2], 4, 6));
  EXPECT_EQ(CountLines(c, 5.8, 6.132, 6, 6, 0, 1e-9), 1);
  EXPECT_EQ(CountLines(c, 4.2, 6.132, 4, 6, 0, 1e-9), 1);
  std::vector<std::string> labels;
  for (const PlavoxItem2D& t : ItemsOf(c, PlavoxItem2D::kText))
    labels.push_back(t.text);
  EXPECT_EQ(labels, (std::vector<std::string>{"P", "H", "H", "P", "M", "M"}));
  EXPECT_TRUE(Near(ItemsOf(c, PlavoxItem2D::kText)[0].points[0], 4, 6));
}
