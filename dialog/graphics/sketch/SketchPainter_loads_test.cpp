#include "SketchPainter.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "PlavoxControl.h"
#include "sketch_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
// A text of height 0.2 (as float) lowered below the figure size 1.
const double kLowered = 1.0 - static_cast<double>(0.2f);

// The painter of the load tests: text height 0.2, the default colours.
SketchPainter LoadPainter()
{
  SketchPainter p;
  p.SetTextSize(nullptr, 0.2f, 16);
  return p;
}
} // namespace

TEST(SketchLoads, AreaLoadCallsInOrder)
{
  // p1 (0, 0), p2 (4, 0), reference 2, size B = 1, 2 and 2: h = 2 / 2 x 0.6 = 0.6; Q1 (0, 0.2),
  // Q2 (0, 0.4 + 0.6), Q4 (4, 0.2), Q5 (4, 1.0). Head H = 0.35. The middle text at
  // y = 1.0 - 0.1 = 0.9 is lowered to B - 0.2 = 0.8 because 0.9 + 0.2 > 1.
  CPlavox2D c;
  SketchPainter p = LoadPainter();
  p.DrawAreaLoad(&c, XY{0, 0}, XY{4, 0}, 2, 1, 2, 2, 0, 0x1000, "2.00", "", -1);
  const std::string load = "12599360", fill = "16767669";
  const std::vector<std::string> arrowWithId = {"SetObjectId(21) 4096 2", "SetStyle(35) 12599360 0 3 1", "DrawLine",
                                                "SetStyle(35) " + load + " 0 0 1",
                                                "DrawPolygon(5) 3",
                                                "SetStyle(35) " + load + " 0 3 1",
                                                "DrawPolygon(5) 3",
                                                "SetObjectId(21) 0 0",
                                                "SetStyle(35) " + load + " 0 0 1"};
  std::vector<std::string> expected = {
      // the widths of the two texts for their positions
      "GetTextWidth(31) 0.2 \"2.00\"", "GetTextWidth(31) 0.2 \"\"",
      // the trapezoid as a numbered object, then again in the load style
      "SetStyle(35) " + load + " 4 0 1", "SetObjectId(21) 4096 2", "SetStyle(35) 12599360 0 3 1",
      "SetStyle(35) " + fill + " 4 0 1", "DrawPolygon(5) 4", "SetStyle(35) " + load + " 4 3 1", "DrawPolygon(5) 4",
      "SetObjectId(21) 0 0", "SetStyle(35) " + load + " 4 0 1", "SetStyle(35) " + fill + " 4 0 1",
      "DrawPolygon(5) 4", "SetStyle(35) " + load + " 4 3 1", "DrawPolygon(5) 4",
      // its sides
      "SetObjectId(21) 4096 2", "SetStyle(35) 12599360 0 3 1", "SetStyle(35) " + load + " 0 0 1",
      "DrawLine(3) 0 0.2 0 1", "DrawLine(3) 4 0.2 4 1", "DrawLine(3) 0 1 4 1", "SetObjectId(21) 0 0",
      "SetStyle(35) " + load + " 0 0 1",
      // the base line
      "SetStyle(35) " + fill + " 1 0 1", "DrawLine(3) 0 0.2 4 0.2", "SetStyle(35) " + load + " 0 0 1"};
  for (int arrow = 0; arrow < 2; ++arrow)
  {
    for (std::string line : arrowWithId)
      expected.push_back(line == "DrawLine" ? (arrow == 0 ? "DrawLine(3) 0 1 0 0" : "DrawLine(3) 4 1 4 0") : line);
  }
  for (int arrow = 0; arrow < 2; ++arrow)
  {
    expected.push_back(arrow == 0 ? "DrawLine(3) 0 1 0 0" : "DrawLine(3) 4 1 4 0");
    expected.insert(expected.end(), {"SetStyle(35) " + load + " 0 0 1", "DrawPolygon(5) 3",
                                     "SetStyle(35) " + load + " 0 3 1", "DrawPolygon(5) 3"});
  }
  expected.insert(expected.end(), {"SetObjectId(21) 4096 2", "SetStyle(35) " + load + " 0 0 1", "DrawText(7) \"2.00\"",
                                   "SetObjectId(21) 0 0", "SetStyle(35) 0 0 3 1", "SetStyle(35) 0 0 3 1"});
  EXPECT_EQ(ShortTrace(c), expected);

  const auto polygons = TraceOf(c, "DrawPolygon(5) 4");
  ASSERT_FALSE(polygons.empty());
  EXPECT_EQ(polygons[0], "DrawPolygon(5) 4 [0,0,4,4] [0.2,1,1,0.2]");
  // The heads: base 0.35 above the tip, half-width 0.35 / 3.
  const auto heads = ItemsOf(c, PlavoxItem2D::kPolygon);
  ASSERT_EQ(heads.size(), 12u); // the trapezoid twice and four arrows, each filled and outlined
  const auto& head = heads[4].points;
  ASSERT_EQ(head.size(), 3u);
  EXPECT_TRUE(Near(head[0], 0, 0));
  EXPECT_TRUE(Near(PlavoxPoint{(head[1].x + head[2].x) / 2, (head[1].y + head[2].y) / 2}, 0, 0.35, 1e-4));
  EXPECT_NEAR(std::hypot(head[1].x - head[2].x, head[1].y - head[2].y), 2 * 0.35 / 3, 1e-9);
  const auto texts = ItemsOf(c, PlavoxItem2D::kText);
  ASSERT_EQ(texts.size(), 1u);
  const double w = CPlavoxModel2D::TextWidth(0.2f, "2.00");
  EXPECT_TRUE(Near(texts[0].points[0], 2 - w / 2, kLowered, 1e-9));
  EXPECT_EQ(texts[0].style.colour, 0xC04040u);
}

TEST(SketchLoads, AreaLoadWithExchangedPointsIsTheSameFigure)
{
  CPlavox2D a, b;
  SketchPainter p = LoadPainter(), q = LoadPainter();
  p.DrawAreaLoad(&a, XY{0, 0}, XY{4, 0}, 2, 1, 1, 2, 0, 7, "1.00", "2.00", -1);
  q.DrawAreaLoad(&b, XY{4, 0}, XY{0, 0}, 2, 1, 1, 2, 0, 7, "1.00", "2.00", -1);
  EXPECT_EQ(a.Model().Trace(), b.Model().Trace());
}

TEST(SketchLoads, AreaLoadOrdinatesArrowsAndTexts)
{
  // Reference 2, size 1 throughout; the arrows are drawn twice, first with the id.
  struct Case
  {
    const char* what;
    XY p1, p2;
    double q1, q2, angle;
    std::vector<double> polygonY; // Q1, Q2, Q5, Q4
    XY arrow1[2], arrow2[2];
  } cases[] = {
      {"left 0: its ordinate 0.4 B", {0, 0}, {4, 0}, 0, 2, 0, {0.2, 0.4, 1.0, 0.2}, {{0, 0.4}, {0, 0}}, {{4, 1}, {4, 0}}},
      {"negative: arrows from the stretch away", {0, 0}, {4, 0}, -2, -2, 0, {0.2, 1, 1, 0.2}, {{0, 0}, {0, 1}},
       {{4, 0}, {4, 1}}},
      // Along (0, 0)-(4, 3) tilted by its own direction: the arrows stand upright, 1.0 long.
      {"tilted by the member angle", {0, 0}, {4, 3}, 2, 2, std::atan2(3.0, 4.0), {0.2, 1, 4, 3.2}, {{0, 1}, {0, 0}},
       {{4, 4}, {4, 3}}},
  };
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p = LoadPainter();
    p.DrawAreaLoad(&c, k.p1, k.p2, 2, 1, k.q1, k.q2, k.angle, 3, "", "", -1);
    const auto polygons = ItemsOf(c, PlavoxItem2D::kPolygon);
    ASSERT_FALSE(polygons.empty()) << k.what;
    ASSERT_EQ(polygons[0].points.size(), 4u);
    for (int i = 0; i < 4; ++i)
      EXPECT_NEAR(polygons[0].points[i].y, k.polygonY[i], 1e-9) << k.what << " " << i;
    for (const XY* a : {k.arrow1, k.arrow2})
    {
      EXPECT_EQ(CountLines(c, a[0].x, a[0].y, a[1].x, a[1].y, 3, 1e-9), 1) << k.what;
      EXPECT_EQ(CountLines(c, a[0].x, a[0].y, a[1].x, a[1].y, 0, 1e-9), 1) << k.what;
    }
  }
  CPlavox2D c;
  SketchPainter p = LoadPainter();
  p.DrawAreaLoad(&c, XY{0, 0}, XY{4, 0}, 2, 1, 0, 0, 0, 3, "", "", -1);
  p.DrawAreaLoad(&c, XY{1, 1}, XY{1, 1}, 2, 1, 2, 2, 0, 3, "", "", -1);
  EXPECT_TRUE(c.Model().Trace().empty());
}

TEST(SketchLoads, AreaLoadTextPositions)
{
  // q = 1 and 2 of reference 2: Q2 (0, 0.7), Q5 (4, 1.0); T = 0.1. Both texts: each over its end,
  // the second lowered from 0.9 to 0.8. Only the second: in the middle, centred by the (empty)
  // first text's width 0: (2, 0.85 - 0.1 = 0.75).
  const double w1 = CPlavoxModel2D::TextWidth(0.2f, "1.00"), w2 = CPlavoxModel2D::TextWidth(0.2f, "2.00");
  struct Case
  {
    const char *t1, *t2;
    std::vector<XY> at;
  } cases[] = {
      {"1.00", "2.00", {{-w1 / 2, 0.6}, {4 - w2 / 2, kLowered}}},
      {"", "2.00", {{2, 0.75}}},
      {"1.00", "", {{2 - w1 / 2, 0.75}}},
  };
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p = LoadPainter();
    p.DrawAreaLoad(&c, XY{0, 0}, XY{4, 0}, 2, 1, 1, 2, 0, 0, k.t1, k.t2, -1);
    const auto texts = ItemsOf(c, PlavoxItem2D::kText);
    ASSERT_EQ(texts.size(), k.at.size()) << k.t1 << "|" << k.t2;
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
      EXPECT_TRUE(Near(texts[i].points[0], k.at[i].x, k.at[i].y, 1e-9)) << k.t1 << "|" << k.t2 << " " << i;
      // Without an id the texts are in the load colour, with no object calls but resets.
      EXPECT_EQ(texts[i].style.colour, 0xC04040u);
      EXPECT_EQ(texts[i].objectId, 0);
    }
    for (const std::string& line : TraceOf(c, "SetObjectId"))
      EXPECT_EQ(line, "SetObjectId(21) 0 0");
  }
}

TEST(SketchLoads, PointLoadArrowTextAndColour)
{
  // At (2, 0), reference 5, size 1, value 5: h = 0.6, S2 = (0, 1.0): the arrow from (2, 1) to
  // (2, 0); -5 the other way. The label in the dimension colour with an id, in the load colour
  // without.
  struct Case
  {
    double value;
    long id;
    XY from, to;
    COLORREF textColour;
  } cases[] = {
      {5, 0, {2, 1}, {2, 0}, 0x00A000},
      {-5, 0, {2, 0}, {2, 1}, 0x00A000},
      {5, 8, {2, 1}, {2, 0}, 0xC04040},
  };
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p = LoadPainter();
    p.Style().loadColour = 0x00A000;
    p.DrawPointLoad(&c, XY{2, 0}, 5, 1, k.value, 0, k.id, "5.00", -1);
    EXPECT_EQ(CountLines(c, k.from.x, k.from.y, k.to.x, k.to.y, k.id, 1e-9), k.id ? 1 : 2);
    const auto texts = ItemsOf(c, PlavoxItem2D::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].style.colour, k.textColour);
    // 1.0 - 0.1 = 0.9, lowered to 1 - 0.2.
    const double w = CPlavoxModel2D::TextWidth(0.2f, "5.00");
    EXPECT_TRUE(Near(texts[0].points[0], 2 - w / 2, kLowered, 1e-9));
    EXPECT_EQ(p.Style().colour, 0u);
  }
  CPlavox2D c;
  SketchPainter p;
  p.DrawPointLoad(&c, XY{2, 0}, 5, 1, 0, 0, 1, "", -1);
  EXPECT_TRUE(c.Model().Trace().empty());
  // Turned by 90 degrees the arrow comes from the left.
  p.DrawPointLoad(&c, XY{2, 0}, 5, 1, 5, std::numbers::pi / 2, 0, "", -1);
  EXPECT_EQ(CountLines(c, 1, 0, 2, 0, 0, 1e-9), 2);
}

TEST(SketchLoads, LineLoadThroughTheControl)
{
  // Size 1, default head 10 %: H = 0.1; ordinates at least 1.5 H = 0.15. A component of the
  // arrow vector under half the text height (0.5) grows to 0.5 x sin or -cos of the angle.
  struct Case
  {
    const char* what;
    XY p2;
    double reference, q1, q2, angle;
    const char* call;
  } cases[] = {
      {"unscaled, angle 0", {4, 0}, 0, 1, 1, 0, "DrawLineLoad(23) 0 0 4 0 0 -0.5 1 1 \"a\" \"b\""},
      {"scaled by reference 2: 0.5 and 2", {4, 0}, 2, 1, 4, 0, "DrawLineLoad(23) 0 0 4 0 0 -0.5 0.5 2 \"a\" \"b\""},
      {"small and negative kept at 1.5 H", {4, 0}, 4, 0.1, -3, 0,
       "DrawLineLoad(23) 0 0 4 0 0 -0.5 0.15 0.15 \"a\" \"b\""},
      // -1: atan(3/4) = 36.87 degrees; (0.06, -0.08) grows to (0.5 x 0.6, -0.5 x 0.8).
      {"angle of the stretch", {4, 3}, 0, 1, 1, -1, "DrawLineLoad(23) 0 0 4 3 0.3 -0.4 1 1 \"a\" \"b\""},
  };
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p;
    p.DrawLineLoad(&c, XY{0, 0}, k.p2, k.reference, 1, k.q1, k.q2, k.angle, 0, "a", "b", -1);
    const std::vector<std::string> expected = {"SetObjectId(21) 0 0",         "SetStyle(35) 0 0 3 1",
                                               "SetStyle(35) 12599360 0 0 1", k.call,
                                               "SetObjectId(21) 0 0",         "SetStyle(35) 12599360 0 0 1",
                                               "SetStyle(35) 0 0 3 1",        "SetStyle(35) 0 0 3 1"};
    EXPECT_EQ(ShortTrace(c), expected) << k.what;
  }
  CPlavox2D c;
  SketchPainter p;
  p.DrawLineLoad(&c, XY{0, 0}, XY{4, 0}, 0, 1, -1, -2, 0, 0, "", "", -1);
  p.DrawLineLoad(&c, XY{1, 2}, XY{1.00001, 2.00002}, 0, 1, 1, 1, 0, 0, "", "", -1);
  EXPECT_TRUE(c.Model().Trace().empty());
  p.DrawLineLoad(&c, XY{0, 0}, XY{4, 0}, 0, 1, 1, 1, 0, 6, "", "", -1);
  EXPECT_EQ(TraceOf(c, "SetObjectId")[0], "SetObjectId(21) 6 2");
}

TEST(SketchLoads, PointLoadArrowLabelSides)
{
  // At (5, 5), value 2 unscaled, size 1: H = 0.1, L = max(0.15, 2) = 2; text height 0.2, t/2 = 0.1.
  const double W = CPlavoxModel2D::TextWidth(0.2f, "F");
  struct Case
  {
    double angle;
    BOOL twice;
    XY label;
  } cases[] = {
      {0, FALSE, {5, 7}},
      {-1, FALSE, {5, 7}},
      {90, FALSE, {5 - W - 2, 4.9}},
      {180, FALSE, {5 - W / 2, 5 - 0.2 - 2}},
      {270, FALSE, {7, 4.9}},
      {45, FALSE, {5, 5}},
      {90, TRUE, {5 - W - 2.1, 4.9}},
  };
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p = LoadPainter();
    p.DrawPointLoadArrow(&c, XY{5, 5}, 0, 1, 2, k.angle, 0, "F", -1, k.twice, 0);
    const auto texts = ItemsOf(c, PlavoxItem2D::kText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(Near(texts[0].points[0], k.label.x, k.label.y, 1e-6)) << k.angle;
    const auto arrows = ItemsOf(c, PlavoxItem2D::kArrow);
    ASSERT_EQ(arrows.size(), k.twice ? 2u : 1u);
    EXPECT_NEAR(arrows[0].numbers[2], k.twice ? 2.1 : 2.0, 1e-6);
  }
  // doubleArrow at 90 degrees: the second arrow, 2.1 - 0.1 long, ends 0.1 towards 180 degrees.
  CPlavox2D c;
  SketchPainter p;
  p.DrawPointLoadArrow(&c, XY{5, 5}, 0, 1, 2, 90, 0, "", -1, TRUE, 0);
  const auto arrows = ItemsOf(c, PlavoxItem2D::kArrow);
  ASSERT_EQ(arrows.size(), 2u);
  EXPECT_TRUE(Near(arrows[1].points[0], 4.9, 5, 1e-6));
  EXPECT_NEAR(arrows[1].numbers[2], 2.0, 1e-6);
  EXPECT_NEAR(arrows[1].numbers[0], 0.1, 1e-7);
  EXPECT_TRUE(ItemsOf(c, PlavoxItem2D::kText).empty());
  CPlavox2D none;
  p.DrawPointLoadArrow(&none, XY{5, 5}, 0, 1, 0, 0, 0, "F", -1, FALSE, 0);
  p.DrawPointLoadArrow(&none, XY{5, 5}, 0, 1, -1, 0, 0, "F", -1, FALSE, 0);
  EXPECT_TRUE(none.Model().Trace().empty());
}

TEST(SketchLoads, LoadFiguresOfThe3DControl)
{
  XYZ p1{0.0001, 0, 0, 0}, p2{0.0001, 4, 0, 0}, down{0.0001, 0, 0, -1};
  {
    // Reference 2, size 1, 1 and 2: H = 0.2; 0.5 and 1.0 above 1.5 H = 0.3. A small value stays
    // at 0.3. Both 0, or the ends on one plan point: nothing.
    CPlavox3D c;
    SketchPainter p;
    p.DrawAreaLoad3D(&c, p1, p2, 2, 1, 1, 2, down, "a", "b", -1);
    p.DrawAreaLoad3D(&c, p1, p2, 2, 1, 0.1, 2, down, "a", "b", -1);
    p.DrawAreaLoad3D(&c, p1, p2, 2, 1, 0, 0, down, "a", "b", -1);
    p.DrawAreaLoad3D(&c, XYZ{0.0001, 1, 2, 0}, XYZ{0.0001, 1.00001, 2.00003, 5}, 2, 1, 1, 2, down, "a", "b", -1);
    const std::vector<std::string> expected = {
        "DrawLoadFigure(14) [0,0,0] [4,0,0] [0,0,-1] 0.2 0.5 1 2 \"a\" \"b\"",
        "DrawLoadFigure(14) [0,0,0] [4,0,0] [0,0,-1] 0.2 0.3 1 2 \"a\" \"b\""};
    EXPECT_EQ(c.Model().Trace(), expected);
  }
  {
    // The value only decides whether the arrow is drawn; its length is the size.
    CPlavox3D c;
    SketchPainter p;
    p.DrawArrow3D(&c, XYZ{0.0001, 1, 2, 3}, 99, 1.5, 0, down, "F", -1);
    p.DrawArrow3D(&c, XYZ{0.0001, 1, 2, 3}, 99, 1.5, -7, down, "F", -1);
    p.DrawArrow3D(&c, XYZ{0.0001, 1, 2, 3}, 99, 1.5, 3, down, "F", 10);
    const std::vector<std::string> expected = {"DrawArrow(13) [1,2,3] [0,0,-1] 0.3 1.5 \"F\"",
                                               "DrawArrow(13) [1,2,3] [0,0,-1] 0.15 1.5 \"F\""};
    EXPECT_EQ(c.Model().Trace(), expected);
  }
  {
    CPlavox3D c;
    SketchPainter p;
    p.DrawLoadArrow3D(&c, XYZ{0.0001, 1, 2, 3}, XYZ{0.0001, 0, 1, 0}, 2.0);
    p.DrawLoadArrow3D(&c, XYZ{0.0001, 1, 2, 3}, XYZ{0.0001, 0.5, 0, -2}, 1.0);
    const std::vector<std::string> expected = {
        "SetFont(16) 4210880 1 \"Arial\" 16 1", "DrawLoadArrow(22) [1,2,3] [0,-1,0] [0,1,0] -2 1",
        "SetFont(16) 0 1 \"Arial\" 16 1",       "SetFont(16) 0 1 \"Arial\" 16 1",
        "SetFont(16) 4210880 1 \"Arial\" 16 1", "DrawLoadArrow(22) [1,2,3] [-1,0,-1] [1,0,1] -1 1",
        "SetFont(16) 0 1 \"Arial\" 16 1",       "SetFont(16) 0 1 \"Arial\" 16 1"};
    EXPECT_EQ(c.Model().Trace(), expected);
  }
}

TEST(SketchLoads, NullControlDrawsNothingAndKeepsTheStyle)
{
  SketchPainter p;
  p.SetColour(nullptr, 0x0000FF, FALSE);
  p.DrawAreaLoad(nullptr, XY{0, 0}, XY{1, 0}, 1, 1, 1, 1, 0, 1, "", "", -1);
  p.DrawPointLoad(nullptr, XY{0, 0}, 1, 1, 1, 0, 1, "", -1);
  p.DrawLineLoad(nullptr, XY{0, 0}, XY{1, 0}, 1, 1, 1, 1, 0, 1, "", "", -1);
  p.DrawPointLoadArrow(nullptr, XY{0, 0}, 1, 1, 1, 0, 1, "", -1, FALSE, 0);
  p.DrawAreaLoad3D(nullptr, XYZ{}, XYZ{0.0001, 1, 0, 0}, 1, 1, 1, 1, XYZ{}, "", "", -1);
  p.DrawArrow3D(nullptr, XYZ{}, 0, 1, 1, XYZ{}, "", -1);
  p.DrawLoadArrow3D(nullptr, XYZ{}, XYZ{}, 1);
  EXPECT_EQ(p.Style().colour, 0x0000FFu);
}
