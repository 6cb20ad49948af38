#include "StateLineDiagram.h"

#include "CPlavox2D.h"
#include "PlavoxControl.h"
#include "SketchPainter.h"
#include "sketch_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
struct Drawn
{
  std::vector<PlavoxPoint> band;
  std::vector<PlavoxPoint> axis;
  std::vector<PlavoxItem2D> texts;
  std::size_t lines = 0;
};

Drawn Draw(CPlavox2D& c, XY corner1, XY corner2, double angle, const fXZZVector& values, int mode,
           SketchPainter* painter = nullptr)
{
  SketchPainter own;
  SketchPainter& p = painter ? *painter : own;
  DrawStateLineDiagram(p, &c, corner1, corner2, angle, values, mode, 0xFFDAB5);
  Drawn d;
  const auto polygons = ItemsOf(c, PlavoxItem2D::kPolygon);
  if (!polygons.empty())
    d.band = polygons[0].points;
  const auto lines = ItemsOf(c, PlavoxItem2D::kLine);
  if (!lines.empty())
    d.axis = lines[0].points;
  d.lines = lines.size();
  d.texts = ItemsOf(c, PlavoxItem2D::kText);
  return d;
}
} // namespace

TEST(StateLineDiagram, WorkedExample)
{
  // Box (0, 0)-(10, 2): W = 10, H = 2; stations (0: -1, 2), (2: -3, 4), (4: 0, 0). A = 4, x scale
  // 10 / 4 = 2.5, value scale 2 / (2 x 4) = 0.25. Negated and scaled: (0: 0.25, -0.5),
  // (5: 0.75, -1), (10: 0, 0); moved up by H / 2 = 1.
  CPlavox2D c;
  SketchPainter p;
  p.SetTextSize(nullptr, 0.3f, 16);
  p.SetLineStyle(nullptr, 0x123456, 3, 0x654321, 3);
  const SketchStyle entry = p.Style();
  const Drawn d = Draw(c, XY{0, 0}, XY{10, 2}, 0.0, fXZZVector{{0, -1, 2}, {2, -3, 4}, {4, 0, 0}}, 1, &p);
  const double band[][2] = {{0, 1}, {0, 1.25}, {5, 1.75}, {10, 1}, {10, 1}, {10, 1}, {5, 0}, {0, 0.5}};
  ASSERT_EQ(d.band.size(), 8u);
  for (int i = 0; i < 8; ++i)
    EXPECT_TRUE(Near(d.band[i], band[i][0], band[i][1], 1e-12)) << i;
  ASSERT_EQ(d.axis.size(), 2u);
  EXPECT_TRUE(Near(d.axis[0], 0, 1));
  EXPECT_TRUE(Near(d.axis[1], 10, 1));
  struct Label
  {
    const char* text;
    double x, y;
  } labels[] = {{"-1.00", 0, 1.25}, {"-3.00", 5, 1.75}, {"2.00", 0, 0.5}, {"4.00", 5, 0}};
  // Each text begins two mark arms (2 x 0.3 / 3 = 0.2) past its station along the axis, so that
  // the cross of the mark leaves a minus sign readable.
  const double shift = 0.2;
  ASSERT_EQ(d.texts.size(), 4u);
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_EQ(d.texts[i].text, labels[i].text);
    EXPECT_TRUE(Near(d.texts[i].points[0], labels[i].x + shift, labels[i].y, 1e-7)) << i;
    EXPECT_EQ(d.texts[i].numbers[0], 0.0);
    EXPECT_NEAR(d.texts[i].numbers[1], 0.3, 1e-7);
  }
  // The axis and two strokes of a point mark (a third of the text height) per label.
  EXPECT_EQ(d.lines, 1u + 2 * 4);
  const auto lines = ItemsOf(c, PlavoxItem2D::kLine);
  EXPECT_TRUE(Near(lines[1].points[0], 0 - 0.1, 1.25, 1e-7));
  EXPECT_TRUE(Near(lines[1].points[1], 0 + 0.1, 1.25, 1e-7));
  // Band filled in the given colour with a black outline, the axis in kind 1.
  const auto polygons = ItemsOf(c, PlavoxItem2D::kPolygon);
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_EQ(polygons[0].style.colour, 0xFFDAB5u);
  EXPECT_EQ(polygons[1].style.colour, 0u);
  EXPECT_EQ(lines[0].style.kind, 1);
  // The caller's style is back, though the point marks used the saved-style slot themselves.
  EXPECT_EQ(p.Style().colour, entry.colour);
  EXPECT_EQ(p.Style().fillColour, entry.fillColour);
  EXPECT_EQ(p.Style().kind, entry.kind);
  EXPECT_EQ(TraceOf(c, "SetStyle").back(), "SetStyle(35) 1193046 3 3 1");
}

TEST(StateLineDiagram, LabelRules)
{
  // Box (0, 0)-(10, 2) throughout, plain mode, the smallest values all 0 (no labels).
  struct Case
  {
    const char* what;
    fXZZVector values;
    std::vector<std::string> texts;
  } cases[] = {
      {"ends within 0.01 get no label", {{0, 0, 0.01f}, {1, 0, 1}, {2, 0, -0.01f}}, {"1.00"}},
      {"a constant line has no inner labels", {{0, 0, 2}, {1, 0, 2}, {2, 0, 2}, {3, 0, 2}}, {"2.00", "2.00"}},
      // Peaks 4 at x 1 and 3.95 at x 1.15 of 5: x scale 2, so 0.3 apart in x (5 % of W: 0.5) and
      // 0.0125 in y (5 % of H: 0.1); the level 3.9 between them is no trough.
      {"close peaks: the second empty",
       {{0, 0, 0}, {1, 0, 4}, {1.05f, 0, 3.9f}, {1.1f, 0, 3.9f}, {1.15f, 0, 3.95f}, {5, 0, 0}},
       {"4.00", ""}},
      // 0.05 of 2 at x 0: drawn at (0, -0.025) of the local axis, within 5 % of the origin.
      {"a small first value near the origin is empty", {{0, 0, 0.05f}, {1, 0, 2}, {2, 0, 0}}, {"", "2.00"}},
  };
  for (const Case& k : cases)
  {
    CPlavox2D c;
    const Drawn d = Draw(c, XY{0, 0}, XY{10, 2}, 0.0, k.values, 1);
    ASSERT_EQ(d.texts.size(), k.texts.size()) << k.what;
    for (std::size_t i = 0; i < k.texts.size(); ++i)
      EXPECT_EQ(d.texts[i].text, k.texts[i]) << k.what;
    // Every label keeps its point mark, an emptied one as well.
    EXPECT_EQ(d.lines, 1 + 2 * k.texts.size()) << k.what;
    // The band touches the axis at both ends.
    EXPECT_TRUE(Near(d.band.front(), 0, 1)) << k.what;
    EXPECT_TRUE(Near(d.band[k.values.size() + 1], 10, 1)) << k.what;
  }
}

TEST(StateLineDiagram, MirroredAndSlopedDiagrams)
{
  // Stations (0: 0, 2), (4: 0, 0) in the box (0, 0)-(10, 2): value scale 2 / 4 = 0.5. Mode 2
  // puts station 0 at the right end: its largest value 2 at (10, 1 - 1).
  {
    CPlavox2D c;
    const Drawn d = Draw(c, XY{0, 0}, XY{10, 2}, 0.0, fXZZVector{{0, 0, 2}, {4, 0, 0}}, 2);
    ASSERT_EQ(d.texts.size(), 1u);
    // The text begins two mark arms (2 x 1 / 3 at the default text height 1) past the station.
    EXPECT_TRUE(Near(d.texts[0].points[0], 10 + 2.0 / 3, 0, 1e-7));
    EXPECT_TRUE(Near(d.axis[0], 0, 1));
    EXPECT_TRUE(Near(d.axis[1], 10, 1));
  }
  // Sloped by 30 degrees on the box (2, 1)-(12, 3): mode 1 turns about the left end of the axis
  // (2, 2), mode 2 about its right end (12, 2); the axis is W = 10 long.
  const double a = std::atan(1.0) * 4 / 6, ca = std::cos(a), sa = std::sin(a);
  {
    CPlavox2D c;
    const Drawn d = Draw(c, XY{12, 3}, XY{2, 1}, a, fXZZVector{{0, 0, 2}, {4, 0, 0}}, 1);
    EXPECT_TRUE(Near(d.axis[0], 2, 2, 1e-12));
    EXPECT_TRUE(Near(d.axis[1], 2 + 10 * ca, 2 + 10 * sa, 1e-12));
    // The label of 2 at local (0, -1): turned to (sin a, -cos a), its text 2/3 further along the axis.
    EXPECT_TRUE(Near(d.texts[0].points[0], 2 + sa + 2.0 / 3 * ca, 2 - ca + 2.0 / 3 * sa, 1e-7));
    EXPECT_NEAR(d.texts[0].numbers[0], 30.0, 1e-9);
  }
  {
    CPlavox2D c;
    const Drawn d = Draw(c, XY{2, 1}, XY{12, 3}, a, fXZZVector{{0, 0, 2}, {4, 0, 0}}, 2);
    EXPECT_TRUE(Near(d.axis[0], 12 - 10 * ca, 2 - 10 * sa, 1e-12));
    EXPECT_TRUE(Near(d.axis[1], 12, 2, 1e-12));
    EXPECT_TRUE(Near(d.texts[0].points[0], 12 + sa + 2.0 / 3 * ca, 2 - ca + 2.0 / 3 * sa, 1e-7));
  }
}

TEST(StateLineDiagram, NothingOrAFlatBandForDegenerateValues)
{
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // No values, a single station, stations at one x, values that are not finite: nothing.
  for (const fXZZVector& values : {fXZZVector{}, fXZZVector{{1, -2, 3}}, fXZZVector{{1, -2, 3}, {1, 0, 1}},
                                   fXZZVector{{0, 0, 1}, {1, nan, 1}}})
  {
    CPlavox2D c;
    SketchPainter p;
    DrawStateLineDiagram(p, &c, XY{0, 0}, XY{10, 2}, 0.0, values, 1, 0xFFDAB5);
    EXPECT_TRUE(c.Model().Trace().empty()) << values.size();
  }
  // All values 0: the value scale is 0, the band lies on the axis and has no labels.
  CPlavox2D c;
  const Drawn d = Draw(c, XY{0, 0}, XY{10, 2}, 0.0, fXZZVector{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1);
  ASSERT_EQ(d.band.size(), 8u);
  for (const PlavoxPoint& q : d.band)
  {
    EXPECT_TRUE(std::isfinite(q.x));
    EXPECT_EQ(q.y, 1.0);
  }
  EXPECT_TRUE(d.texts.empty());
  SketchPainter p;
  DrawStateLineDiagram(p, nullptr, XY{0, 0}, XY{10, 2}, 0.0, fXZZVector{{0, 0, 1}, {1, 0, 1}}, 1, 0);
}
