/*
 * These tests run a SketchPainter against a CPlavox2D control whose model keeps both a trace of
 * the calls it received and the drawn items, and compare these with coordinates worked out by
 * hand. Whole traces pin the order of object marks, style changes and drawing; single items are
 * checked with a tolerance where the numbers are irrational. Nearly every case takes a fresh
 * control and painter, because both carry state from one call to the next. Where a control is used
 * twice, its trace is first shown to be empty.
 */
#include "SketchPainter.h"

#include "CPlavox2D.h"
#include "PlavoxControl.h"
#include "sketch_test_support.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
constexpr double kPi = std::numbers::pi;
// The two escaped bytes are the degree sign in UTF-8, so the comparison does not depend on the
// encoding of the source file.
const char* const kDeg30 = "30.00\xC2\xB0";
} // namespace

TEST(SketchDimensions, AngleMarkOfThirtyDegrees)
{
  // Vertex (0, 0), first leg to (1, 0), pi/6: E = AtanRatio(0, 1) = 1.5707963093416042,
  // theta = pi - (E + pi/6), about pi/3, so the second leg ends at (sin, cos) = (0.8660254, 0.5).
  // The text stands at x = max(1, 0.866, 0 + 1) = 1, y = (0 + 0.5) / 2 = 0.25.
  CPlavox2D c;
  SketchPainter p;
  p.DrawAngle(&c, 0, 0, 1, 0, kPi / 6, "", 0);
  // 12599360 is 0xC04040 in decimal. The last number of SetStyle is the style flag: it goes to 0
  // before the lines, arc and text are drawn and is back at 1 in the closing calls, so a mark
  // without an id must not leave the flag cleared.
  const std::vector<std::string> expected = {
      "SetObjectId(21) 0 0",         "SetStyle(35) 12599360 0 3 1", "SetStyle(35) 12599360 0 3 1",
      "SetStyle(35) 12599360 0 3 0", "DrawLine(3) 0 0 1 0",         "DrawLine(3) 0 0 0.866025 0.5",
      "DrawArc(24) 0 0 1 0 0.866025 0.5", std::string("DrawText(7) \"") + kDeg30 + "\"",
      "SetObjectId(21) 0 0",         "SetStyle(35) 0 0 3 1",        "SetStyle(35) 0 0 3 1"};
  EXPECT_EQ(ShortTrace(c), expected);
  const auto arcs = ItemsOf(c, PlavoxItem2D::kArc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_TRUE(Near(arcs[0].points[2], 0.8660254, 0.5, 1e-6));
  EXPECT_FALSE(arcs[0].style.flag);
  const auto texts = ItemsOf(c, PlavoxItem2D::kText);
  ASSERT_EQ(texts.size(), 1u);
  // The text position has its own check because the short trace gives only the wording of a text.
  EXPECT_TRUE(Near(texts[0].points[0], 1, 0.25, 1e-6));
  EXPECT_EQ(texts[0].numbers[0], 0.0);
  EXPECT_EQ(texts[0].text, kDeg30);
  EXPECT_TRUE(p.Style().styleFlag);
}

TEST(SketchDimensions, AngleMarkCases)
{
  // Only the leg to the left needs this width: its text ends at x = -1, so it has to start one
  // text width earlier, at -1 - w30.
  const double w30 = CPlavoxModel2D::TextWidth(1.0, kDeg30);
  struct Case
  {
    const char* what;
    double x2, y2, degrees;
    const char* text;
    long id;
    bool drawn;
    // For the case that draws nothing these points stay empty and are never compared. In the
    // others arcEnd follows from the angle: at 0.5 degrees it is (cos, sin) = (0.99996192,
    // 0.00872654), and the text stands at half that height, 0.00436327.
    XY arcStart, arcEnd, at;
  } cases[] = {
      {"0.4 degrees", 1, 0, 0.4, "", 0, false, {}, {}, {}},
      {"0.5 degrees", 1, 0, 0.5, "", 0, true, {1, 0}, {0.99996192, 0.00872654}, {1, 0.00436327}},
      {"-0.5 degrees: arc from the second leg", 1, 0, -0.5, "", 0, true, {0.99996192, -0.00872654}, {1, 0},
       {1, -0.00436327}},
      {"-30 degrees", 1, 0, -30, "", 0, true, {0.8660254, -0.5}, {1, 0}, {1, -0.25}},
      // Vertical leg up: E = AtanRatio(-2, 0) = 0, theta = 5 pi/6; (1, -1.732) turned: (-1, 1.732).
      {"vertical leg: text at x2", 0, 2, 30, "", 0, true, {0, 2}, {-1, 1.7320508}, {0, 1.8660254}},
      // Leg to the left: (0.866, 0.5) turned twice: (-0.866, -0.5); the text ends at x = -1.
      {"leg to the left", -1, 0, 30, "", 0, true, {-1, 0}, {-0.8660254, -0.5}, {-1 - w30, -0.25}},
      {"a given text stands as it is", 1, 0, 30, "alpha", 0, true, {1, 0}, {0.8660254, 0.5}, {1, 0.25}},
  };
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p;
    // The table holds degrees for legibility while DrawAngle takes radians, hence the conversion.
    p.DrawAngle(&c, 0, 0, k.x2, k.y2, k.degrees * kPi / 180, k.text, k.id);
    const auto arcs = ItemsOf(c, PlavoxItem2D::kArc);
    const auto texts = ItemsOf(c, PlavoxItem2D::kText);
    // The limit lies between 0.4 and 0.5 degrees. Below it the trace must be empty altogether, so
    // neither an object mark nor a style call may precede the check of the angle.
    if (!k.drawn)
    {
      EXPECT_TRUE(c.Model().Trace().empty()) << k.what;
      continue;
    }
    ASSERT_EQ(arcs.size(), 1u) << k.what;
    ASSERT_EQ(texts.size(), 1u) << k.what;
    // Point 0 of an arc is its centre, 1 its start and 2 its end. Start and end are checked
    // separately because a negative angle exchanges the legs, which a test of the end alone could
    // miss.
    EXPECT_TRUE(Near(arcs[0].points[1], k.arcStart.x, k.arcStart.y, 1e-6)) << k.what;
    EXPECT_TRUE(Near(arcs[0].points[2], k.arcEnd.x, k.arcEnd.y, 1e-6)) << k.what;
    EXPECT_TRUE(Near(texts[0].points[0], k.at.x, k.at.y, 1e-6)) << k.what;
    // An empty text makes the painter write the angle itself; that wording is covered by the
    // thirty degree test, so here only given texts are compared.
    if (*k.text)
    {
      EXPECT_EQ(texts[0].text, k.text);
    }
  }
}

TEST(SketchDimensions, NumberedAngleKeepsTheStyleFlag)
{
  CPlavox2D c;
  SketchPainter p;
  p.DrawAngle(&c, 0, 0, 1, 0, kPi / 6, "", 9);
  // A number other than 0 is passed on with 2 as its second argument, and the mark is taken back
  // with 0 0 so that later drawing does not belong to object 9.
  EXPECT_EQ(TraceOf(c, "SetObjectId"), (std::vector<std::string>{"SetObjectId(21) 9 2", "SetObjectId(21) 0 0"}));
  for (const PlavoxItem2D& it : c.Model().Items())
  {
    // This is the opposite of the mark without an id, whose items are drawn with the flag cleared.
    EXPECT_TRUE(it.style.flag);
    EXPECT_EQ(it.objectId, 9);
  }
}

TEST(SketchDimensions, DimensionPlacementFromThePoints)
{
  // Vertical pair: placement (-0.0001, 0), so both x decrease by 1.0001 to 0.9999 and the control
  // gets (1, 0): the line lies 0.0001 left of the points. Horizontal: (0, -0.0001), points kept.
  // A text offset of 0 becomes half the text height.
  struct Case
  {
    double x1, y1, x2, y2;
    float textHeight;
    double offset;
    // A sloping pair takes both placements: for (0, 0)-(3, 4) the x values become 0 - 1.0001 =
    // -1.0001 and 3 - 1.0001 = 1.9999, and the control gets (1, -0.0001). At text height 0.4 the
    // offset 0 turns into 0.2.
    const char* call;
  } cases[] = {
      {2, 0, 2, 3, 1.0f, 0, "DrawDimension(11) 0.9999 0 0.9999 3 1 0 1 0.5 \"L\" 2 0 1"},
      {0, 0, 3, 0, 1.0f, 0, "DrawDimension(11) 0 0 3 0 0 -0.0001 1 0.5 \"L\" 2 0 1"},
      {0, 0, 3, 4, 0.4f, 0, "DrawDimension(11) -1.0001 0 1.9999 4 1 -0.0001 0.4 0.2 \"L\" 2 0 1"},
      {0, 0, 3, 0, 1.0f, 0.3, "DrawDimension(11) 0 0 3 0 0 -0.0001 1 0.3 \"L\" 2 0 1"},
  };
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p;
    // Without a control only the painter's own state changes, so the expected trace has no call
    // for the text size.
    p.SetTextSize(nullptr, k.textHeight, 16);
    p.DrawDimensionAuto(&c, k.x1, k.y1, k.x2, k.y2, "L", 0, k.offset, 1);
    const std::vector<std::string> expected = {"SetObjectId(21) 0 0", "SetStyle(35) 12599360 0 3 1", k.call,
                                               "SetObjectId(21) 0 0", "SetStyle(35) 0 0 3 1",
                                               "SetStyle(35) 0 0 3 1"};
    EXPECT_EQ(ShortTrace(c), expected) << k.call;
  }
  CPlavox2D c;
  SketchPainter p;
  // Two equal points give a dimension no direction, so nothing at all may reach the control. As
  // the trace is still empty, the marks checked below come from the second call alone.
  p.DrawDimension(&c, 1, 1, 1, 1, 0, 1, "", 3, 0, 0);
  EXPECT_TRUE(c.Model().Trace().empty());
  p.DrawDimension(&c, 0, 0, 1, 0, 0, 1, "", 3, 0, 0);
  EXPECT_EQ(TraceOf(c, "SetObjectId"), (std::vector<std::string>{"SetObjectId(21) 3 2", "SetObjectId(21) 0 0"}));
}

TEST(SketchDimensions, OutlineCornersAndItsDimensions)
{
  // Centre (0, 0), angle 0, 2 x 1, offset 0.1: P1 (1, 0.5), P2 (-1, 0.5), P3 (-1, -0.5),
  // P4 (1, -0.5); the width from Q1 (-1, -0.6) to Q2 (1, -0.6) at placement (0, -0.001); the
  // height from Q3 (1.1, -0.5) to Q4 (1.1, 0.5) at (-0.001, 0), so x 1.1 - 1.001 = 0.099.
  CPlavox2D c;
  SketchPainter p;
  // The entry style differs from the painter's defaults on purpose; with the defaults a style that
  // was reset instead of restored would pass unnoticed.
  p.SetLineStyle(nullptr, 0x0000FF, 3, 0x00FF00, 3);
  const SketchStyle entry = p.Style();
  // The third text is empty, so its id 13 alone must not bring an angle mark.
  p.DrawOutlineDimensionedEx(&c, XY{0, 0}, 0.0, 2.0, 1.0, TRUE, 0.1, "2.00", 11, "1.00", 12, "", 13);
  const auto polygons = TraceOf(c, "DrawPolygon");
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0], "DrawPolygon(5) 4 [1,-1,-1,1] [0.5,0.5,-0.5,-0.5]");
  EXPECT_EQ(TraceOf(c, "DrawDimension"),
            (std::vector<std::string>{"DrawDimension(11) -1 -0.6 1 -0.6 0 -0.001 1 0.5 \"2.00\" 2 0 0",
                                      "DrawDimension(11) 0.099 -0.5 0.099 0.5 1 0 1 0.5 \"1.00\" 2 0 0"}));
  EXPECT_TRUE(ItemsOf(c, PlavoxItem2D::kArc).empty());
  // The caller's style is back, though the dimensions used the saved-style slot themselves.
  EXPECT_EQ(p.Style().colour, entry.colour);
  EXPECT_EQ(p.Style().kind, entry.kind);
  EXPECT_EQ(p.Style().fillColour, entry.fillColour);
  const auto styles = TraceOf(c, "SetStyle");
  // 255 is the colour 0x0000FF of the entry style, followed by its kind 3. It must be the last
  // style sent, so the control agrees with the painter again and not just the painter with itself.
  EXPECT_EQ(styles.back(), "SetStyle(35) 255 3 3 1");
}

TEST(SketchDimensions, OutlineLeavesOutDimensionsWithoutIdOrText)
{
  struct Case
  {
    const char* t1;
    long id1;
    const char* t2;
    long id2;
    const char* t3;
    long id3;
    // A dimension counts as one DrawDimension call and an angle as one arc. Each needs both an id
    // other than 0 and a text, and a null text counts as an empty one.
    size_t dimensions, angles;
  } cases[] = {
      {"w", 1, "h", 2, "a", 3, 2, 1},
      {"w", 0, "h", 2, "a", 3, 1, 1},
      {"", 1, "h", 2, "a", 0, 1, 0},
      {"w", 1, "", 2, "", 3, 1, 0},
      {"w", 1, "h", 0, nullptr, 3, 1, 0},
  };
  for (const Case& k : cases)
  {
    CPlavox2D c;
    SketchPainter p;
    // The tilt of 30 degrees is far above the half degree below which DrawAngle draws nothing, so
    // a missing arc can only be due to the id or the text.
    p.DrawOutlineDimensionedEx(&c, XY{1, 1}, kPi / 6, 2.0, 1.0, TRUE, 0.1, k.t1, k.id1, k.t2, k.id2, k.t3, k.id3);
    EXPECT_EQ(TraceOf(c, "DrawDimension").size(), k.dimensions);
    EXPECT_EQ(ItemsOf(c, PlavoxItem2D::kArc).size(), k.angles);
  }
  // Without dimensions only the outline.
  CPlavox2D c;
  SketchPainter p;
  p.DrawOutlineDimensioned(&c, XY{0, 0}, kPi / 6, 2.0, 1.0);
  EXPECT_EQ(TraceOf(c, "DrawPolygon").size(), 1u);
  EXPECT_TRUE(TraceOf(c, "DrawDimension").empty());
  EXPECT_TRUE(TraceOf(c, "DrawArc").empty());
}

TEST(SketchDimensions, RotatedOutlineAngleMarkAtTheLowerCorner)
{
  // Angle pi/6, 2 x 1 about (0, 0): u = (0.8660254, 0.5), v = (-0.5, 0.8660254);
  // P3 = -(w/2) u - (h/2) v = (-0.8660254 + 0.25, -0.5 - 0.4330127) = (-0.6160254, -0.9330127).
  // The angle's first leg runs 0.75 w = 1.5 to (0.8839746, -0.9330127).
  CPlavox2D c;
  SketchPainter p;
  // The width and height have neither text nor id, which leaves the angle mark as the only
  // addition to the outline.
  p.DrawOutlineDimensionedEx(&c, XY{0, 0}, kPi / 6, 2.0, 1.0, TRUE, 0.1, "", 0, "", 0, "30", 5);
  const auto arcs = ItemsOf(c, PlavoxItem2D::kArc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_TRUE(Near(arcs[0].points[0], -0.6160254, -0.9330127, 1e-6));
  // The first leg keeps the y of the corner, so the angle is measured from the horizontal to the
  // tilted lower edge.
  EXPECT_TRUE(Near(arcs[0].points[1], 0.8839746, -0.9330127, 1e-6));
  EXPECT_EQ(arcs[0].objectId, 5);
}
