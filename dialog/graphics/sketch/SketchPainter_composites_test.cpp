#include "SketchPainter.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "ColourScheme.h"
#include "PlavoxControl.h"
#include "sketch3d_test_support.h"
#include "sketch_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>

namespace
{
const double kPi = std::numbers::pi;

void ExpectPoint(const XY& p, double x, double y, const std::string& what)
{
  EXPECT_NEAR(p.x, x, 1e-6) << what;
  EXPECT_NEAR(p.y, y, 1e-6) << what;
}

std::vector<std::string> DimensionTexts(const CPlavox2D& c)
{
  std::vector<std::string> out;
  for (const PlavoxItem2D& it : ItemsOf(c, PlavoxItem2D::kDimension))
    out.push_back(it.text);
  return out;
}
} // namespace

TEST(SketchComposites, SupportDetailPoints)
{
  // a 1, b 0.5, c 0.3, e 30°, f 0.2 with an upright member: φ = 0. G8 lies on the line through
  // G9 (0, 0.5) rising by tan 30° to the left: 0.5 + 0.8 tan 30° = 0.961880 at x = -0.8. The
  // vertical lines are steep slopes, so the points hold within 1e-6. d = ±π/2 counts as upright.
  const XY G[11] = {{0, 0},      {0, 1},   {0.2, 1}, {0.2, 0.2}, {0.4, 0.2}, {0.4, 0},
                    {-0.8, 0},   {-0.8, 0.3}, {-0.8, 0.961880}, {0, 0.5}, {0, 0.3}};
  const XY PA[8] = {{-0.9, 0}, {-0.9, 0.3}, {-1.0, 0}, {-1.0, 0.5}, {0.2, 0.2}, {0.2, 0.3}, {0, 0.5}, {-0.1, 0.5}};
  const XY PB[4] = {{-0.8, 1}, {0, 1}, {-0.8, 1.1}, {0, 1.1}};
  for (double d : {0.0, kPi / 2, -kPi / 2})
  {
    XY g[11], pa[8], pb[4];
    double t = 0;
    ComputeSupportDetail(g, pa, pb, 1, 0.5, 0.3, d, kPi / 6, 0.2, &t);
    for (int i = 0; i < 11; ++i)
      ExpectPoint(g[i], G[i].x, G[i].y, "G" + std::to_string(i) + " d " + std::to_string(d));
    for (int i = 0; i < 8; ++i)
      ExpectPoint(pa[i], PA[i].x, PA[i].y, "PA" + std::to_string(i));
    for (int i = 0; i < 4; ++i)
      ExpectPoint(pb[i], PB[i].x, PB[i].y, "PB" + std::to_string(i));
    EXPECT_NEAR(t, 0.08, 1e-15);
  }
}

TEST(SketchComposites, SupportDetailOfAnInclinedMember)
{
  // d = 0.1: φ = -0.1, tan φ = -0.1003347. G1 = (0.1003347, 1); G2 = G1 + 0.2 (cos φ, sin φ) =
  // (0.2993355, 0.9800333); G3 down the parallel to y = 0.2: s = 0.7800333 along (tan φ, -1),
  // x = 0.2993355 - 0.0782640 = 0.2210715; G4 = (0.2993355 + 0.2, 0.2); G9 = (0.5 × 0.1003347,
  // 0.5); G8 at x = -0.8: 0.5 + tan 30° × (0.8 + 0.0501673) = 0.9908444; t = max(1, 0.98, 0.99).
  XY g[11], pa[8], pb[4];
  ComputeSupportDetail(g, pa, pb, 1, 0.5, 0.3, 0.1, kPi / 6, 0.2, nullptr);
  ExpectPoint(g[1], 0.1003347, 1, "G1");
  ExpectPoint(g[2], 0.2993355, 0.9800333, "G2");
  ExpectPoint(g[3], 0.2210715, 0.2, "G3");
  ExpectPoint(g[4], 0.4993355, 0.2, "G4");
  ExpectPoint(g[6], -0.8, 0, "G6");
  ExpectPoint(g[9], 0.0501673, 0.5, "G9");
  ExpectPoint(g[8], -0.8, 0.9908444, "G8");
  ExpectPoint(pb[1], 0.0501673, 1, "PB1");
}

TEST(SketchComposites, SupportDetailDrawingReturnsItsCorners)
{
  SketchPainter p;
  const XYPair none = p.DrawSupportDetail(nullptr, 100, 50, 30, 0, kPi / 6, 5, 3, 20, 1, 2, 0, 3, 4, 5, TRUE, TRUE, 2);
  EXPECT_TRUE(none.p1.x == 0 && none.p1.y == 0 && none.p2.x == 0 && none.p2.y == 0);
  // a 100: P = PA2 = (-100, 0); before widening Q = (G4.x, PB3.y + 0.08 a) = (40, 118). The
  // frame 140 × 118 is less wide than the control's 640 × 480, so only x is widened and the
  // text height is 2 × 4 × 118 × 0.01 = 9.44: Q = (40, 127.44).
  CPlavox2D c;
  const XYPair corners = p.DrawSupportDetail(&c, 100, 50, 30, 0, kPi / 6, 5, 3, 20, 1, 2, 0, 3, 4, 5, TRUE, TRUE, 2);
  ExpectPoint(corners.p1, -100, 0, "P");
  ExpectPoint(corners.p2, 40, 127.44, "Q");
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  c.GetExtents(&x1, &y1, &x2, &y2);
  EXPECT_TRUE(x1 <= -100 && y1 <= 0 && x2 >= 40 && y2 >= 127.44 - 1e-9);
  EXPECT_EQ(DimensionTexts(c), (std::vector<std::string>{"0.30 m", "0.50 m"}));
  std::vector<std::string> texts;
  for (const PlavoxItem2D& t : ItemsOf(c, PlavoxItem2D::kText))
    texts.push_back(t.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"30.00 \xC2\xB0", "5.00 kN/m\xC2\xB2", "3.00 kN/m\xC2\xB2"}));
  // The three areas: the soil in table entry 11, the region to level c and the member.
  const std::vector<PlavoxItem2D> fills = FilledPolygons(c);
  ASSERT_GE(fills.size(), 3u);
  EXPECT_EQ(fills[0].style.colour, SketchColourTable[11]);
  EXPECT_EQ(fills[1].style.colour, 0xC04040u);
  EXPECT_EQ(fills[2].style.colour, 0x808080u);
  EXPECT_EQ(fills[2].points.size(), 6u);
  EXPECT_NEAR(ItemsOf(c, PlavoxItem2D::kText)[0].numbers[1], 9.44, 1e-5);
  // Without dimensions and loads only the areas.
  CPlavox2D bare;
  p.DrawSupportDetail(&bare, 100, 50, 30, 0, kPi / 6, 5, 3, 20, 1, 2, 0, 3, 4, 5, FALSE, FALSE, 2);
  EXPECT_TRUE(ItemsOf(bare, PlavoxItem2D::kText).empty());
  EXPECT_TRUE(ItemsOf(bare, PlavoxItem2D::kDimension).empty());
}

TEST(SketchComposites, SupportDetail3DBodiesTextsAndLoads)
{
  SketchPainter p;
  CPlavox2D view;
  const XYPair none = p.DrawSupportDetail3D(nullptr, &view, 100, 50, 30, 0, kPi / 6, 5, 3, 20, TRUE, TRUE, 2);
  EXPECT_TRUE(none.p1.x == 0 && none.p2.x == 0 && none.p2.y == 0);
  EXPECT_TRUE(view.Model().Trace().empty());
  CPlavox3D c;
  const XYPair corners = p.DrawSupportDetail3D(&c, &view, 100, 50, 30, 0, kPi / 6, 5, 3, 20, TRUE, TRUE, 2);
  ExpectPoint(corners.p1, -100, 0, "P");
  ExpectPoint(corners.p2, 40, 127.44, "Q"); // the text height fitted on the 2D control, as in 2D
  EXPECT_EQ(Calls(c, "BeginScene(23)"), (std::vector<std::string>{"BeginScene(23) 0 1 1"}));
  EXPECT_EQ(Calls(c, "DrawBar(6)").size(), 3u);
  EXPECT_EQ(Calls(c, "DrawAlignedText(18)").size(), 2u);
  EXPECT_EQ(Calls(c, "DrawLineLoad(15)").size(), 2u);
  // The bodies from z = 0 to -a = -100 in table entry 12 (the control keeps its low three
  // bytes), 0xC04040 and 0x808080.
  std::vector<PlavoxItem3D> bodies;
  for (const PlavoxItem3D& it : ItemsOf(c, PlavoxItem3D::kPolygon))
    if (it.source == kP3DrawBar)
      bodies.push_back(it);
  const Bounds3 b = BoundsOf(bodies);
  EXPECT_NEAR(b.low.z, -100, 1e-4);
  EXPECT_NEAR(b.high.z, 0, 1e-4);
  std::vector<COLORREF> colours;
  for (const PlavoxItem3D& it : bodies)
    if (colours.empty() || colours.back() != it.colour)
      colours.push_back(it.colour);
  EXPECT_EQ(colours, (std::vector<COLORREF>{SketchColourTable[12] & 0xFFFFFF, 0xC04040, 0x808080}));
  // Without a 2D control the text height is 0: Q = (40, 118).
  CPlavox3D alone;
  ExpectPoint(p.DrawSupportDetail3D(&alone, nullptr, 100, 50, 30, 0, kPi / 6, 5, 3, 20, FALSE, FALSE, 2).p2, 40,
              118, "Q without a view");
}

TEST(SketchComposites, FastenerRow)
{
  // Start (1, 2), side 0 (u = +1), level d 1, plate b 0.4, D 0.5: the plate from y 2.6 to 3, the
  // extension lines from 3 down to 3 - m with m = 0.4 + 0.6 / 4 = 0.55.
  {
    CPlavox2D c;
    SketchPainter p;
    p.DrawFastenerRow(&c, 0, 0xB0B0B0, XY{1, 2}, {}, 1, 0.4, 0.5, 0.5, 0.7);
    EXPECT_TRUE(ItemsOf(c, PlavoxItem2D::kArc).empty());
    const std::vector<PlavoxItem2D> plate = ItemsOf(c, PlavoxItem2D::kRectangle);
    ASSERT_EQ(plate.size(), 2u);
    EXPECT_TRUE(Near(plate[0].points[0], 0.5, 2.6));
    EXPECT_TRUE(Near(plate[0].points[2], 1.7, 3));
    EXPECT_EQ(plate[0].style.colour, 0xB0B0B0u);
    EXPECT_EQ(CountLines(c, 0.5, 3, 0.5, 2.45, 0, 1e-12), 1);
    EXPECT_EQ(CountLines(c, 1.7, 3, 1.7, 2.45, 0, 1e-12), 1);
    EXPECT_EQ(p.Style().fillColour, 0xB0B0B0u);
    EXPECT_EQ(p.Style().width, 0);
  }
  // Spacings 1 and 2 on side 1 (u = -1): fasteners at x 2 and 4 with their shanks to y 1 and a
  // black core of 0.2 D; a negative extension still draws its line but not its plate part.
  CPlavox2D c;
  SketchPainter p;
  p.DrawFastenerRow(&c, 1, 0xB0B0B0, XY{1, 2}, {1, 2}, 1, 0.4, 0.5, -0.3, 0);
  const std::vector<DrawnCircle> circles = FilledCircles(c);
  ASSERT_EQ(circles.size(), 4u);
  EXPECT_TRUE(Near(circles[0].centre, 2, 2));
  EXPECT_NEAR(circles[0].diameter, 0.5, 1e-12);
  EXPECT_EQ(circles[0].fill, 0xB0B0B0u);
  EXPECT_NEAR(circles[1].diameter, 0.1, 1e-12);
  EXPECT_EQ(circles[1].fill, 0u);
  EXPECT_TRUE(Near(circles[2].centre, 4, 2));
  EXPECT_EQ(CountLines(c, 4, 2, 4, 1, 0), 1);
  EXPECT_EQ(CountLines(c, 1.3, 1, 1.3, 1.55, 0, 1e-12), 1);
  const std::vector<PlavoxItem2D> plate = ItemsOf(c, PlavoxItem2D::kRectangle);
  ASSERT_EQ(plate.size(), 2u);
  EXPECT_TRUE(Near(plate[0].points[0], 1, 1.4));
  EXPECT_TRUE(Near(plate[0].points[2], 4, 1));
}

TEST(SketchComposites, BracketSections)
{
  // P (0, 0), A 1, B 2, C 0.2, D 0.5, E 0.1, a member square of ±0.5 (V = 1).
  const XYVector member{{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
  struct Case
  {
    int kind;
    std::vector<XY> bracket, plate;
    XY p2, p3, memberFirst;
  } cases[] = {
      {1,
       {{0, 0}, {0, -1}, {2, -1}, {2, -0.8}, {0.1, -0.8}, {0.1, 0}},
       {{0, -0.1}, {0, 0.1}, {0.5, 0.1}, {0.5, -0.1}},
       {2, -1},
       {2, -0.8},
       {0, -0.5}},
      {16,
       {{0, 0}, {0, 1}, {-2, 1}, {-2, 0.8}, {-1, 0.8}, {-1, -0.1}, {-0.9, -0.1}, {-0.9, 0.8}, {-0.1, 0.8}, {-0.1, 0}},
       {{0, -0.1}, {0, 0.1}, {-1, 0.1}, {-1, -0.1}},
       {-2, 1},
       {-2, 0.8},
       {0, 0.5}},
      {2, {}, {}, {2, 1}, {2, 0.8}, {0, -0.5}},
  };
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p;
    p.DrawBracketSection(&c, k.kind, 0x808080, XY{0, 0}, 1, 2, 0.2, 0.5, 0.1, member);
    const std::vector<PlavoxItem2D> fills = FilledPolygons(c);
    ASSERT_EQ(fills.size(), k.bracket.empty() ? 1u : 3u) << k.kind;
    std::size_t i = 0;
    if (!k.bracket.empty())
    {
      ASSERT_EQ(fills[0].points.size(), k.bracket.size()) << k.kind;
      for (std::size_t j = 0; j < k.bracket.size(); ++j)
        EXPECT_TRUE(Near(fills[0].points[j], k.bracket[j].x, k.bracket[j].y, 1e-12)) << k.kind << " " << j;
      for (std::size_t j = 0; j < k.plate.size(); ++j)
        EXPECT_TRUE(Near(fills[1].points[j], k.plate[j].x, k.plate[j].y, 1e-12)) << k.kind << " plate " << j;
      EXPECT_EQ(fills[1].style.colour, 0u);
      i = 2;
    }
    // The member, point-reflected for the mirrored kinds, moved by (D', 0).
    EXPECT_TRUE(Near(fills[i].points[0], k.memberFirst.x, k.memberFirst.y, 1e-12)) << k.kind;
    EXPECT_EQ(CountLines(c, k.p2.x, k.p2.y, k.p3.x, k.p3.y, 0, 1e-12), 1) << k.kind;
    EXPECT_EQ(ItemsOf(c, PlavoxItem2D::kLine).size(), 1u) << k.kind;
  }
}

TEST(SketchComposites, LinearDistribution)
{
  // Box (0, 0)-(10, 6), length1 3, length2 1: xs = 2, sv = 2, yL = 4.
  struct Case
  {
    const char* what;
    double v1, v2;
    std::vector<XY> upper, lower; // A F E D and B F E X
    std::vector<std::string> dimensions;
  } cases[] = {
      // g = 2, sh = 8 / (3 × 2): u2 = 8/3; the reference x2 = 10; X back at xs = 2 on y = 0.
      {"0 then positive", 0, 2, {{10, 6}, {10, 4}, {10 - 8.0 / 3, 4}, {10, 6}},
       {{10, 0}, {10, 4}, {10 - 8.0 / 3, 4}, {2, 0}},
       {"t2", "3.00 m", "1.00 m"}}, // value1 0: A = D, a dimension of no length is not drawn
      // g = 3, sh = 8 / 9: u1 = 16/9, u2 = -8/9; the reference xs + u1 = 34/9, value2 to its right.
      {"positive then negative", 2, -1, {{34.0 / 9, 6}, {34.0 / 9, 4}, {42.0 / 9, 4}, {2, 6}},
       {{34.0 / 9, 0}, {34.0 / 9, 4}, {42.0 / 9, 4}, {10, 0}},
       {"t1", "t2", "3.00 m", "1.00 m"}},
  };
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p;
    p.DrawLinearDistribution(&c, XY{0, 0}, XY{10, 6}, k.v1, k.v2, 3, 1, "t1", "t2", 0.3);
    const std::vector<PlavoxItem2D> fills = FilledPolygons(c);
    ASSERT_EQ(fills.size(), 2u) << k.what;
    EXPECT_EQ(fills[0].style.colour, 0xD4D4D4u);
    EXPECT_EQ(fills[1].style.colour, 0xC0C0C0u);
    for (int i = 0; i < 4; ++i)
    {
      EXPECT_TRUE(Near(fills[0].points[i], k.upper[i].x, k.upper[i].y, 1e-9)) << k.what << " upper " << i;
      EXPECT_TRUE(Near(fills[1].points[i], k.lower[i].x, k.lower[i].y, 1e-9)) << k.what << " lower " << i;
    }
    EXPECT_EQ(DimensionTexts(c), k.dimensions) << k.what;
  }
  // A zero length or no lateral extent would divide by zero: nothing drawn.
  for (const auto& [v1, v2, l1] : {std::tuple{1.0, 2.0, 0.0}, std::tuple{0.0, 0.0, 3.0}})
  {
    CPlavox2D c;
    SketchPainter p;
    p.DrawLinearDistribution(&c, XY{0, 0}, XY{10, 6}, v1, v2, l1, 1, "", "", 0.3);
    EXPECT_TRUE(c.Model().Trace().empty());
  }
}
