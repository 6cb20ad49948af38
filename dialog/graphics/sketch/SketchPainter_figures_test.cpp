#include "SketchPainter.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "PlavoxControl.h"
#include "sketch3d_test_support.h"
#include "sketch_test_support.h"
#include "toolbox_builders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
struct Corner
{
  double x, y;
};

void ExpectOutline(const XYVector& got, const std::vector<Corner>& want, const std::string& what)
{
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i)
  {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << what << " corner " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << what << " corner " << i;
  }
}

ChartColumn Column(int group, std::vector<double> values, double widthFraction, double reference,
                   double offset = 0.0, const char* name = "")
{
  ChartColumn c;
  c.group = group;
  c.name = name;
  c.values = std::move(values);
  c.offset = offset;
  c.reference = reference;
  c.widthFraction = widthFraction;
  c.secondWidthFraction = 1.0;
  return c;
}
} // namespace

TEST(SketchFigures, Face2DPartsInDrawingOrder)
{
  // Size 2 at (10, 20): the ears ±0.34 s = ±0.68 aside and above, the face s = 2 wide, the mouth
  // 0.2 lower and the covering disc 0.14 higher leaving a crescent at the bottom, the eyes ±0.48.
  struct Part
  {
    double x, y, diameter;
    COLORREF fill;
  };
  const Part parts[7] = {
      {9.32, 20.68, 0.9, 0},          {10.68, 20.68, 0.9, 0},         {10, 20, 2, 0x3CA0FC},
      {10, 19.8, 1.2, 0x4040C0},      {10, 20.14, 1.4, 0x3CA0FC},     {9.52, 20.4, 0.4, 0xC04040},
      {10.48, 20.4, 0.4, 0xC04040},
  };
  CPlavox2D c;
  DrawFace2D(&c, 10, 20, 2, FALSE, FALSE);
  const std::vector<DrawnCircle> circles = FilledCircles(c);
  ASSERT_EQ(circles.size(), 7u);
  for (int i = 0; i < 7; ++i)
  {
    EXPECT_TRUE(Near(circles[i].centre, parts[i].x, parts[i].y, 1e-12)) << i;
    EXPECT_NEAR(circles[i].diameter, parts[i].diameter, 1e-12) << i;
    EXPECT_EQ(circles[i].fill, parts[i].fill) << i;
  }
  // The mouth reaches 0.8 below the centre, its cover only 0.56: the crescent is the lower rim.
  EXPECT_LT(parts[3].y - parts[3].diameter / 2, parts[4].y - parts[4].diameter / 2);
  EXPECT_TRUE(TraceOf(c, "Clear(1)").empty());
  EXPECT_TRUE(TraceOf(c, "Refresh(15)").empty());
}

TEST(SketchFigures, Face2DClearsAndShowsOnRequest)
{
  CPlavox2D c;
  DrawFace2D(&c, 0, 0, 1, TRUE, TRUE);
  const std::vector<std::string> trace = c.Model().Trace();
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.front(), "Clear(1)");
  EXPECT_EQ(TraceOf(c, "Refresh(15)").size(), 1u);
  DrawFace2D(nullptr, 0, 0, 1, TRUE, TRUE);
}

TEST(SketchFigures, Face3DRodsStandOutLayerByLayer)
{
  // Size 10 at z0 = 5: d = 0.03, front faces at 5 + 3.4 + layer × d, back faces at 5 - layer × d;
  // the layers are -1 (ears), 0 (face), 1 (mouth), 2 (cover), 3 (eyes).
  CPlavox3D c;
  SketchPainter p;
  p.DrawFace3D(&c, MakePoint3D(1, 2, 5), 10, TRUE, TRUE);
  const std::vector<std::string> bars = Calls(c, "DrawBar(6)");
  ASSERT_EQ(bars.size(), 7u);
  const int layers[7] = {-1, -1, 0, 1, 2, 3, 3};
  const double xs[7] = {-2.4, 4.4, 1, 1, 1, -1.4, 3.4}, ys[7] = {5.4, 5.4, 2, 1, 2.7, 4, 4};
  for (int i = 0; i < 7; ++i)
  {
    const double front = 8.4 + layers[i] * 0.03, back = 5 - layers[i] * 0.03;
    char want[96];
    std::snprintf(want, sizeof want, "[%g,%g,%g] [%g,%g,%g]", xs[i], ys[i], front, xs[i], ys[i], back);
    EXPECT_NE(bars[i].find(want), std::string::npos) << bars[i] << " / " << want;
  }
  EXPECT_EQ(p.Style().colour, 0xC04040u);
  EXPECT_EQ(Calls(c, "BeginScene(23)").size(), 1u);
  EXPECT_EQ(Calls(c, "Refresh(1)").size(), 1u);

  CPlavox3D quiet;
  p.DrawFace3D(&quiet, MakePoint3D(0, 0, 0), 1, FALSE, FALSE);
  EXPECT_TRUE(Calls(quiet, "BeginScene(23)").empty());
  EXPECT_TRUE(Calls(quiet, "Refresh(1)").empty());
  EXPECT_EQ(Calls(quiet, "DrawBar(6)").size(), 7u);
}

TEST(SketchFigures, TrapezoidLoadHangsByItsOrdinates)
{
  struct Case
  {
    double q1, q2, a, b;
    std::vector<Corner> corners;
    std::vector<std::string> labels;
  };
  // Box (0, 0)-(10, 4): the larger ordinate 4 is the height 4, so q1 = 2 hangs 2. With q1 = 0 and
  // b > a the left lower corner moves in by W / (2 b) × (b - a) = 10 / 4 × 1 = 2.5 at 0.001 × 1.
  const Case cases[] = {
      {2, 4, 0, 0, {{0, 4}, {10, 4}, {10, 0}, {0, 2}}, {"2.00", "4.00"}},
      {0, 4, 1, 2, {{0, 4}, {10, 4}, {10, 0}, {2.5, 3.999}}, {"4.00"}},
  };
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p;
    p.DrawTrapezoidLoad2D(&c, XY{0, 0}, XY{10, 4}, k.q1, k.q2, k.a, k.b, 0.5);
    const std::vector<PlavoxItem2D> fills = FilledPolygons(c);
    ASSERT_EQ(fills.size(), 1u) << k.q1;
    ASSERT_EQ(fills[0].points.size(), k.corners.size());
    for (std::size_t i = 0; i < k.corners.size(); ++i)
      EXPECT_TRUE(Near(fills[0].points[i], k.corners[i].x, k.corners[i].y, 1e-9)) << k.q1 << " corner " << i;
    EXPECT_EQ(fills[0].style.colour, 0xD4D4D4u);
    const std::vector<PlavoxItem2D> texts = ItemsOf(c, PlavoxItem2D::kText);
    ASSERT_EQ(texts.size(), k.labels.size()) << k.q1;
    for (std::size_t i = 0; i < texts.size(); ++i)
      EXPECT_EQ(texts[i].text, k.labels[i]);
    // Each value stands half a text height right of its corner.
    EXPECT_NEAR(texts.back().points[0].x, 10.25, 1e-9);
    EXPECT_FLOAT_EQ(p.Style().textHeight, 0.5f);
  }
}

TEST(SketchFigures, ColumnChartProfilesBesideEachOther)
{
  // P1 (0, 0), P2 (10, 4): three columns after the heights give slots of 10 / 2 = 5, a gap of 0.5
  // and bars of 4.5. Group 0 scales the heights {0, 1, 2} by 4 / 2; group 1's widths {0.5, 1, 0.5}
  // scale by 4.5 / 1. Column 1 starts at 0.25 plus (1 - 1) × 4.5 / 2 twice.
  std::vector<ChartColumn> columns = {
      Column(0, {0, 1, 2}, 0, 2),
      Column(1, {0.5, 1, 0.5}, 1, 1, 0, "A"),
      Column(1, {0.5, 1, 0.5, 9}, 1, 1, -0.5, "B"),
      Column(1, {0.5, 1, 0.5}, 1, 1, 0.5, "C"),
  };
  columns.erase(columns.begin() + 3);
  const ColumnChartLayout two = ComputeColumnChart(XY{0, 0}, XY{10, 4}, columns, {0.5, 1, 1.5, 2});
  ASSERT_EQ(two.outlines.size(), 2u);
  ExpectOutline(two.outlines[0], {{0.25, 4}, {2.5, 4}, {4.75, 2}, {2.5, 0}, {0.25, 0}}, "A");
  // A negative offset moves the outline right by 0.5 bar widths; the fourth value has no height.
  ExpectOutline(two.outlines[1], {{7.5, 4}, {9.75, 4}, {12, 2}, {9.75, 0}, {7.5, 0}}, "B");
  EXPECT_EQ(two.referenceY, (std::vector<double>{3, 2, 1, 0}));
  EXPECT_NEAR(two.namePoints[0].x, 2.5, 1e-12);
  EXPECT_NEAR(two.namePoints[1].x, 7.5, 1e-12);
  EXPECT_EQ(two.names[1], "B");
}

TEST(SketchFigures, ColumnChartMends)
{
  const double levels[4] = {0.5, 1, 1.5, 2};
  // A positive offset does not move; a column of a negative group leaves its slot empty.
  {
    const std::vector<ChartColumn> columns = {Column(0, {0, 2}, 0, 2), Column(-1, {1, 1}, 1, 1),
                                              Column(1, {1, 1}, 1, 1, 0.5)};
    const ColumnChartLayout l = ComputeColumnChart(XY{0, 0}, XY{10, 4}, columns, levels);
    ASSERT_EQ(l.outlines.size(), 1u);
    EXPECT_NEAR(l.outlines[0][0].x, 5.25, 1e-12);
    EXPECT_NEAR(l.namePoints[0].x, 7.5, 1e-12);
  }
  // Fewer than two columns: nothing, even drawn.
  {
    CPlavox2D c;
    SketchPainter p;
    const ColumnChartLayout l = p.DrawColumnChart(&c, XY{0, 0}, XY{10, 4}, {Column(0, {0, 2}, 0, 2)}, 0.5, 1, 1.5,
                                                  2, 0, 0, 0.5);
    EXPECT_TRUE(l.outlines.empty());
    EXPECT_TRUE(l.referenceY.empty());
    EXPECT_TRUE(ItemsOf(c, PlavoxItem2D::kPolygon).empty());
    EXPECT_TRUE(ItemsOf(c, PlavoxItem2D::kLine).empty());
  }
  // Without a reference of group 0 there are no reference lines.
  {
    const std::vector<ChartColumn> columns = {Column(0, {0, 2}, 0, 0), Column(1, {1, 1}, 1, 1)};
    EXPECT_TRUE(ComputeColumnChart(XY{0, 0}, XY{10, 4}, columns, levels).referenceY.empty());
  }
}

TEST(SketchFigures, ColumnChartDrawsLinesOutlinesAndNames)
{
  CPlavox2D c;
  SketchPainter p;
  const std::vector<ChartColumn> columns = {Column(0, {0, 1, 2}, 0, 2), Column(1, {0.5, 1, 0.5}, 1, 1, 0, "A")};
  p.DrawColumnChart(&c, XY{0, 0}, XY{10, 4}, columns, 0.5, 1, 1.5, 2, 0, 0, 0.5);
  // One slot of 10: the reference lines run across the box from right to left.
  for (double y : {3.0, 2.0, 1.0, 0.0})
    EXPECT_EQ(CountLines(c, 10, y, 0, y, 0), 1) << y;
  const std::vector<PlavoxItem2D> fills = FilledPolygons(c);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].style.colour, 0xD4D4D4u);
  EXPECT_TRUE(Near(fills[0].points[2], 0.5 + 9, 2, 1e-9));
  const std::vector<PlavoxItem2D> texts = ItemsOf(c, PlavoxItem2D::kText);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "A");
}
