// The utilisation bar charts and the dashed line, checked against hand-placed values. The
// sketches draw with y up: the zero line lies one chart height below the line for 1.
#include "connection_drawing_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using UtilisationChart = SketchTest;

// Texts the chart drew, in order.
RecordedCalls Texts(const RecordedCalls& calls)
{
  RecordedCalls out;
  for (const RecordedCall& c : calls)
    if (c.id == kP2DrawText)
      out.push_back(c);
  return out;
}

// The style colour in force for each rectangle.
std::vector<double> BarColours(const RecordedCalls& calls)
{
  std::vector<double> out;
  double colour = -1;
  for (const RecordedCall& c : calls)
  {
    if (c.id == kP2SetStyle)
      colour = c.numbers[0];
    if (c.id == kP2DrawRectangle)
      out.push_back(colour);
  }
  return out;
}

struct Chart
{
  SketchControls controls;
  CConnectionDraw draw;
  Chart()
  {
    controls.Attach(draw, true, false);
    draw.m_bDraw2D = TRUE;
  }
};

TEST_F(UtilisationChart, BarsByValue)
{
  // One bar of width 10 at x = 0, line for 1 at y = 100, chart height 15: zero line at 85, bar
  // from x 5 to 15. Its top is 85 + 15 v, at most 100 + 7.5 (v = 1.5).
  struct Case
  {
    double value;
    double top;
    double colour;
    const char* text;
  };
  const Case cases[] = {
      {1.0, 100.0, 0x40C040, "1.000"},    // exactly 1: green, reaching the line for 1
      {1.0001, 100.0015, 0x4040C0, "1.001"},  // past 1: red, its value rounded up
      {0.4741, 92.1115, 0x40C040, "0.475"},   // every value rounded up, as the report shows it
      {3.0, 107.5, 0x4040C0, "3.000"},    // capped at y + H/2, the real value printed
      {-0.5, 77.5, 0x40C040, "-0.500"},   // below zero without limit: 85 - 7.5 = y - 1.5 H
      // not computed (the design library's 1e9 of a check without resistance, no number): the
      // longest red bar, and "--" for its value
      {1e9, 107.5, 0x4040C0, "--"},
      {std::nan(""), 107.5, 0x4040C0, "--"},
  };
  for (const Case& c : cases)
  {
    Chart chart;
    const CString label = "Zug";
    chart.draw.DrawUtilisationChartEx(0, 100, 15, 10, 1, &c.value, "Titel", &label, 15, 6);
    const RecordedCalls& calls = chart.controls.Calls2D();
    EXPECT_TRUE(ExpectCall(Nth(calls, kP2DrawRectangle, 0), kP2DrawRectangle, {5, 85, 15, c.top})) << c.value;
    ASSERT_EQ(BarColours(calls).size(), 1u);
    EXPECT_EQ(BarColours(calls)[0], c.colour) << c.value;
    // the green style always comes first
    EXPECT_TRUE(ExpectCall(Nth(calls, kP2SetStyle, 1), kP2SetStyle, {0x40C040, 0, 0, FALSE}));
    EXPECT_EQ(Texts(calls)[2].texts[0], c.text);
  }
}

TEST_F(UtilisationChart, ThreeBarsWithTheirTexts)
{
  // Width W = 4 * 10 + 2 * 15 = 70; bars at x 5, 30, 55 (centres 10, 35, 60). With T = 6 and
  // H = 15 from y = 100: "1" at 100 + 15/20 + 6/3 = 102.75, "0" at 100 - (14.25 - 2) = 87.75,
  // values at 100 + 6 + 3 = 109; the labels hang from 0.05 H = 0.75 below the zero line: top
  // 84.25, baseline 84.25 - 6 = 78.25; the title's top is the lower of 100 - 1.35 H = 79.75 and
  // the labels' bottom less a quarter of its height (78.25 - 1.875 = 76.375): baseline
  // 76.375 - 7.5 = 68.875, centred on 35.
  Chart chart;
  const double values[] = {0.5, 1.0, 1.2};
  const CString labels[] = {"Zug", "Druck", "Schub"};
  chart.draw.DrawUtilisationChartEx(0, 100, 15, 10, 3, values, "Ausnutzung", labels, 15, 6);
  const RecordedCalls& calls = chart.controls.Calls2D();
  EXPECT_TRUE(ExpectCall(calls[0], kP2SetStyle, {0, 0, 0, FALSE}));
  EXPECT_TRUE(ExpectCall(calls[1], kP2DrawLine, {0, 100, 70, 100}));
  EXPECT_TRUE(ExpectCall(calls[2], kP2DrawLine, {0, 85, 70, 85}));
  EXPECT_TRUE(ExpectCall(Nth(calls, kP2DrawRectangle, 1), kP2DrawRectangle, {30, 85, 40, 100}));
  EXPECT_TRUE(ExpectCall(Nth(calls, kP2DrawRectangle, 2), kP2DrawRectangle, {55, 85, 65, 103}));
  const std::vector<double> colours = BarColours(calls);
  EXPECT_EQ(colours, (std::vector<double>{0x40C040, 0x40C040, 0x4040C0}));

  const RecordedCalls texts = Texts(calls);
  ASSERT_EQ(texts.size(), 9u);
  EXPECT_TRUE(ExpectCall(texts[0], kP2DrawText, {71, 102.75, 0, 6}, {"1"}));
  EXPECT_TRUE(ExpectCall(texts[1], kP2DrawText, {71, 87.75, 0, 6}, {"0"}));
  const double w = CPlavoxModel2D::TextWidth(6, "1.200");
  EXPECT_TRUE(ExpectCall(texts[6], kP2DrawText, {60 - w / 2, 109, 0, 6}, {"1.200"}));
  const double wl = CPlavoxModel2D::TextWidth(6, "Schub");
  EXPECT_TRUE(ExpectCall(texts[7], kP2DrawText, {60 - wl / 2, 78.25, 0, 6}, {"Schub"}));
  const double wt = CPlavoxModel2D::TextWidth(7.5, "Ausnutzung");
  EXPECT_TRUE(ExpectCall(texts[8], kP2DrawText, {35 - wt / 2, 68.875, 0, 7.5}, {"Ausnutzung"}));
  // The picture reads upright: title below the zero line, every bar's top above it, each value
  // above its bar's top.
  for (int i = 0; i < 3; ++i)
  {
    const RecordedCall bar = Nth(calls, kP2DrawRectangle, i);
    EXPECT_GT(bar.numbers[3], 85.0);
    EXPECT_GT(texts[2 + 2 * i].numbers[1], bar.numbers[3]);
  }
  EXPECT_LT(texts[8].numbers[1], 85.0);
  EXPECT_EQ(Count(calls, kP2UpdateExtents), 1);
  EXPECT_EQ(calls.back().id, kP2Refresh);
}

TEST_F(UtilisationChart, PlainChartSizesFromTheChartHeight)
{
  // H = 20 from y = 0: "1" height 2 at 20/20 = 1, "0" height 2 at -19, value height 2 at 3,
  // label height 2 hanging from -21 (baseline -23), title height 20/6 hanging from -27 (the
  // labels' bottom less a quarter of its height, -23.83, is higher): baseline -27 - 3.333.
  Chart chart;
  const double value = 0.25;
  const CString label = "A";
  chart.draw.DrawUtilisationChart(0, 0, 20, 10, 1, &value, "T", &label, 5);
  const RecordedCalls texts = Texts(chart.controls.Calls2D());
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_TRUE(ExpectCall(texts[0], kP2DrawText, {21, 1, 0, 2}, {"1"}));
  EXPECT_TRUE(ExpectCall(texts[1], kP2DrawText, {21, -19, 0, 2}, {"0"}));
  EXPECT_EQ(texts[2].numbers[1], 3.0);
  EXPECT_EQ(texts[2].numbers[3], 2.0);
  EXPECT_EQ(texts[3].numbers[1], -23.0);
  EXPECT_NEAR(texts[4].numbers[1], -27.0 - 20.0 / 6, 1e-12);
  EXPECT_NEAR(texts[4].numbers[3], 20.0 / 6, 1e-12);
}

TEST_F(UtilisationChart, NoTextMeetsABarOrAnotherTextInEitherOrientation)
{
  // Long labels wider than a bar's pitch, a bar past 1.5, one below zero: the values stand above
  // their bars, the labels below the zero line and the lowest bar, two rows where neighbours
  // would touch, the title under them; on a control with y up and on one with y down.
  const double values[] = {0.42, 3.0, -0.5, 1.0};
  const CString labels[] = {"Sigma Tau", "Sparren", "Querzug Zapfen", "Druck"};
  const ChartTextPlaces forms[] = {{6, -15.0 / 20 - 2, 6, 0.95 * 15 - 2, 6, -9, 6, 1.05 * 15, 7.5, 1.35 * 15},
                                   {1.5, -0.75, 1.5, 14.25, 2, -3, 2, 1.05 * 15, 2.5, 1.35 * 15}};
  for (const ChartTextPlaces& t : forms)
    for (const double up : {1.0, -1.0})
    {
      SCOPED_TRACE("text height " + std::to_string(t.labelHeight) + (up > 0 ? ", y up" : ", y down"));
      const UtilisationChartLayout l =
          LayOutUtilisationChart(0, 100, 15, 10, 4, values, "Auslastungen", labels, 15, t, up);
      ASSERT_EQ(l.bars.size(), 4u);
      std::vector<ChartBox> texts;
      for (const ChartText& v : l.values)
        texts.push_back(v.box);
      for (const ChartText& v : l.labels)
      {
        texts.push_back(v.box);
        // below the zero line: further from the line for 1
        EXPECT_GT(std::min(std::fabs(v.box.y1 - 100), std::fabs(v.box.y2 - 100)), 15.0);
      }
      texts.push_back(l.title.box);
      for (std::size_t i = 0; i < texts.size(); ++i)
      {
        for (const ChartBox& bar : l.bars)
          EXPECT_FALSE(texts[i].Overlaps(bar)) << "text " << i;
        for (std::size_t j = i + 1; j < texts.size(); ++j)
          EXPECT_FALSE(texts[i].Overlaps(texts[j])) << "texts " << i << " and " << j;
      }
    }
}

TEST_F(UtilisationChart, ValuesWiderThanTheBarsPitchGoInRowsClearOfTheOne)
{
  // The foot detail's form (text height T = 10, chart height 30, bars 10 wide without a gap): a
  // value "0.359" is 4 · 0.556 + 0.25 = 2.474 em = 24.74 wide, the bars' pitch 10. The first
  // value stands T + 3 = 13 above the line for 1; each one that would come nearer than 0.45 T to
  // a value before it, or meet the "1" at the line's end, goes 1.25 T = 12.5 higher.
  const double T = 10, H = 30;
  const ChartTextPlaces t{T, -H / 20 - T / 3, T, 0.95 * H - T / 3, T, -T - 3, T, 1.05 * H, 1.25 * T, 1.35 * H};
  const double values[] = {0.004, 0.359, 0.251};
  const CString labels[] = {"Sigma", "Tau", "Druck"};
  const UtilisationChartLayout l = LayOutUtilisationChart(0, 100, H, 10, 3, values, "Sparren", labels, 0, t, 1.0);
  ASSERT_EQ(l.values.size(), 3u);
  EXPECT_DOUBLE_EQ(l.values[0].y, 113.0);
  EXPECT_DOUBLE_EQ(l.values[1].y, 125.5);
  EXPECT_DOUBLE_EQ(l.values[2].y, 138.0);
  // the "1" from x = width + 1 = 4 · 10 + 1, its baseline H/20 + T/3 above the line for 1
  ChartBox one;
  one.x1 = 41, one.x2 = 41 + 5.56, one.y1 = 100 + 1.5 + T / 3, one.y2 = one.y1 + T;
  for (std::size_t i = 0; i < l.values.size(); ++i)
  {
    EXPECT_FALSE(l.values[i].box.Overlaps(one)) << i;
    for (std::size_t j = i + 1; j < l.values.size(); ++j)
    {
      ChartBox grown = l.values[i].box;
      grown.x1 -= 0.45 * T, grown.x2 += 0.45 * T;
      EXPECT_FALSE(grown.Overlaps(l.values[j].box)) << i << " and " << j;
    }
  }
}

TEST_F(UtilisationChart, DashedLineDrawsTheEvenParts)
{
  // From (0, 0) to (10, 5): parts of (2, 1) for 5 segments, (2.5, 1.25) for 4.
  struct Case
  {
    int segments;
    std::vector<std::vector<double>> lines;
  };
  const Case cases[] = {
      {5, {{0, 0, 2, 1}, {4, 2, 6, 3}, {8, 4, 10, 5}}},
      {4, {{0, 0, 2.5, 1.25}, {5, 2.5, 7.5, 3.75}}},
      {0, {}},
      {-3, {}},
  };
  for (const Case& c : cases)
  {
    Chart chart;
    chart.draw.DrawDashedLine(0, 0, 10, 5, c.segments, 0x808080);
    const RecordedCalls& calls = chart.controls.Calls2D();
    ASSERT_EQ(calls.size(), c.lines.size() + 1) << c.segments;
    EXPECT_TRUE(ExpectCall(calls[0], kP2SetStyle, {0x808080, 0, 0, FALSE}));
    for (std::size_t i = 0; i < c.lines.size(); ++i)
    {
      const std::vector<double>& l = c.lines[i];
      EXPECT_TRUE(ExpectCall(calls[i + 1], kP2DrawLine, {l[0], l[1], l[2], l[3]})) << c.segments;
    }
  }
}

}  // namespace

namespace {

using ContextRoutines = SketchTest;

TEST_F(ContextRoutines, NailOfTheCatalogueIn3D)
{
  // "3.1x80" of the nail standard: dn 31 tenths of a mm -> d = 0.31 cm, ln 80 mm -> l = 8.0 cm.
  // Head 0 -> d/2 = 0.155, shank 0.155 -> l - d = 7.69, point 7.69 -> 8.0 ending in a point.
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, false, true);
  EXPECT_EQ(draw.GetFastenerNorm(), "DIN EN10230");
  draw.DrawNail3D("3.1x80", 0, 0, 0, 1, 0, 0);
  const RecordedCalls& c = controls.Calls3D();
  ASSERT_EQ(c.size(), 6u) << Dump(c);
  // Entry 1 without colour settings: 0x876E3A = 8875578.
  EXPECT_TRUE(ExpectCall(c[0], kP3SetFont, {8875578, 0, 14, 5}, {"Arial"}));
  const double radii[] = {0.31, 0.155};
  for (int i = 0; i < 2; ++i)
  {
    const RecordedCall& p = c[i == 0 ? 1 : 3];
    ASSERT_EQ(p.id, kP3DefineProfile);
    ASSERT_EQ(p.numbers.size(), 51u);
    EXPECT_EQ(p.numbers[0], 25);
    // Points k = 0 and k = 6 (angle 2 pi 6/25) of the circle.
    EXPECT_NEAR(p.numbers[1], radii[i], 1e-6);
    EXPECT_NEAR(p.numbers[2], 0.0, 1e-6);
    EXPECT_NEAR(p.numbers[13], radii[i] * std::cos(2 * M_PI * 6 / 25), 1e-6);
    EXPECT_NEAR(p.numbers[14], radii[i] * std::sin(2 * M_PI * 6 / 25), 1e-6);
  }
  const double ends[][2] = {{0.0, 0.155}, {0.155, 7.69}, {7.69, 8.0}};
  const int bars[] = {2, 4, 5};
  for (int i = 0; i < 3; ++i)
  {
    const RecordedCall& b = c[bars[i]];
    ASSERT_EQ(b.id, kP3DrawBar);
    ASSERT_EQ(b.numbers.size(), 9u);
    EXPECT_NEAR(b.numbers[0], ends[i][0], 1e-6);
    EXPECT_NEAR(b.numbers[3], ends[i][1], 1e-6);
    EXPECT_EQ(b.numbers[1] + b.numbers[2] + b.numbers[4] + b.numbers[5], 0.0);
    EXPECT_EQ(b.numbers[8], 0.0);
  }
  EXPECT_EQ(c[5].numbers[7], 0.0);  // the point ends in no outline
  EXPECT_NE(c[4].numbers[7], 0.0);

  // An unknown size: radius and length 0.
  controls.Clear();
  draw.DrawNail3D("9.9x999", 1, 2, 3, 0, 1, 0);
  ASSERT_EQ(controls.Calls3D().size(), 6u);
  EXPECT_EQ(controls.Calls3D()[1].numbers[1], 0.0);
  EXPECT_TRUE(ExpectCall(controls.Calls3D()[5], kP3DrawBar,
                         {1, 2, 3, 1, 2, 3, controls.Calls3D()[5].numbers[6], 0, 0}));
  // Without a 3D control nothing happens.
  CConnectionDraw none;
  none.DrawNail3D("3.1x80", 0, 0, 0, 1, 0, 0);
}

TEST_F(ContextRoutines, GlobalSystemAndScale)
{
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, true);
  const float o[3] = {1, 2, 3}, x[3] = {0, 1, 0}, y[3] = {-1, 0, 0}, z[3] = {0, 0, 1};
  draw.SetCoordinateSystem3D(o, x, y, z, FALSE);
  ASSERT_EQ(controls.Calls3D().size(), 1u);
  EXPECT_TRUE(ExpectCall(controls.Calls3D()[0], kP3SetCoordinateSystem, {1, 2, 3, 0, 1, 0, -1, 0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(draw.m_fOrigin[2], 3.0f);
  EXPECT_EQ(draw.m_fAxisY[0], -1.0f);
  // Back to the global system: the stored one, flag included.
  controls.Clear();
  draw.m_bDraw3D = TRUE;
  draw.Restore3D();
  ASSERT_EQ(controls.Calls3D().size(), 1u);
  EXPECT_TRUE(ExpectCall(controls.Calls3D()[0], kP3SetCoordinateSystem, {1, 2, 3, 0, 1, 0, -1, 0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(draw.m_dDrawScale, 1.0);
  draw.SetDrawScale(0.5);
  EXPECT_EQ(draw.m_dDrawScale, 0.5);
}

TEST_F(ContextRoutines, ShearAndCombinedStress)
{
  CConnectionDraw draw;
  // 15 * |-2| / (10 * 20 * 1.5) = 30 / 300 = 0.1
  EXPECT_NEAR(draw.GetShearStress(-2, 10, 20, 1.5), 0.1, 1e-12);
  // a = 1, b = 10, g = 2: s = 1000 * 1 / (10 * 2) = 50.
  struct Case
  {
    int norm;
    double a, c, want;
  };
  const Case cases[] = {
      {0, 1, 3, 55},    // 10 * 3 / (1 * 6) + 50
      {0, 1, -3, 56},   // 50 + 10 * 3 / (1 * 5)
      {2, 1, -3, 86},   // (10 * 3 / 5)^2 + 50
      {2, 0, -3, 6},    // a = 0: s = 0 and the plain sum
      {2, 1, 3, 55},    // c >= 0: the same under every norm
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.want);
    draw.SetNorm(k.norm, 0);
    EXPECT_NEAR(draw.GetCombinedStress(k.a, 10, k.c, 1, 6, 5, 2), k.want, 1e-12);
  }
}

}  // namespace
