// Dimension labels of both controls and the 3D dimension with its own dimension line.
#include "PlavoxControl.h"
#include "PlavoxRender.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

TEST(PlavoxDimension, OnlyOneFixedNumberConversionIsAFormat)
{
  struct Case
  {
    const char* text;
    const char* shown;
  };
  // Length 25.
  const Case cases[] = {
      {"%.1f", "25.0"},   {"", "25.00"},          {"%s", "%s"},         {"50 %", "50 %"},
      {"%lf cm", "25.000000 cm"}, {"l=%.0lf", "l=25"}, {"%%%.0f%%", "%25%"}, {"50%s", "50%s"},
      {"%.1f %.1f", "%.1f %.1f"}, {"%5.1f", "%5.1f"}, {"%-.1f", "%-.1f"}, {"%.1e", "%.1e"},
      {"?*%.1lf", "?*25.0"}, {"%", "%"}, {"h", "h"}, {"%.999f", "25.000000000000"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlavoxDimensionLabel(c.text, 25.0), c.shown) << c.text;
}

namespace {

void Dimension3D(CPlavoxModel3D& m, const float* through, const char* text)
{
  const float p1[] = {0, 0, 0}, p2[] = {25, 3, 0}, along[] = {2, 0, 0};
  m.Invoke(kP3DrawAlignedText, PlavoxArgs().Floats(p1, 3).Floats(p2, 3).Floats(through, 3).Floats(along, 3).Text(text));
}

}  // namespace

TEST(PlavoxDimension, ThreeDimensionalLabelsMeasureAlongTheDirection)
{
  // (0, 0, 0) to (25, 3, 0) along (2, 0, 0): |(25, 3, 0) . (1, 0, 0)| = 25. A line point 0.001
  // off the line, as the roof sketches draw their dimensions: the segment is the dimension line
  // (with its two ticks, lines its text may touch), and the text stands along it, centred on it at
  // (12.5, 1.5, 0), on the line point's side.
  const float closeBy[] = {0, 0.001f, 0};
  const struct
  {
    const char* text;
    const char* shown;
  } cases[] = {{"%.1f", "25.0"}, {"", "25.00"}, {"%s", "%s"}, {"50 %", "50 %"}};
  for (const auto& c : cases)
  {
    CPlavoxModel3D m;
    Dimension3D(m, closeBy, c.text);
    ASSERT_EQ(m.Items().size(), 4u) << c.text;
    for (int k = 0; k < 3; ++k)
    {
      EXPECT_EQ(m.Items()[k].type, PlavoxItem3D::kPolyline);
      EXPECT_TRUE(m.Items()[k].ownLinesFree);
    }
    EXPECT_EQ(m.Items()[0].points[0].x, 0.0);
    EXPECT_EQ(m.Items()[0].points[1].x, 25.0);
    const PlavoxItem3D& t = m.Items()[3];
    EXPECT_EQ(t.type, PlavoxItem3D::kText);
    EXPECT_EQ(t.text, c.shown);
    EXPECT_DOUBLE_EQ(t.points[0].x, 12.5);
    EXPECT_DOUBLE_EQ(t.points[0].y, 1.5);
    EXPECT_EQ(t.anchor, PlavoxItem3D::kDimension);
    ASSERT_EQ(t.ends.size(), 3u);
    EXPECT_EQ(t.ends[1].x, 25.0);
    EXPECT_EQ(t.ends[1].y, 3.0);
    // the line point's side, square to the line: (-3, 25)/|(25, 3)| times a quarter of the height
    EXPECT_LT(t.ends[2].x, 0.0);
    EXPECT_GT(t.ends[2].y, 0.0);
  }
}

TEST(PlavoxDimension, ThreeDimensionalDimensionLineThroughTheLinePoint)
{
  // Line point (0, -10, 0): feet (0, -10, 0) and (25, -10, 0) on the line along x; the
  // extension lines run from p1 and p2 to just past the feet (away from the points, -y).
  CPlavoxModel3D m;
  const float through[] = {0, -10, 0};
  Dimension3D(m, through, "%.1f");
  int lines = 0;
  bool bDimensionLine = false;
  const PlavoxItem3D* text = nullptr;
  for (const PlavoxItem3D& it : m.Items())
  {
    if (it.type == PlavoxItem3D::kText)
    {
      text = &it;
      continue;
    }
    ASSERT_EQ(it.type, PlavoxItem3D::kPolyline);
    ++lines;
    const PlavoxPoint3 a = it.points[0], b = it.points[1];
    if (a.x == 0 && a.y == -10 && b.x == 25 && b.y == -10)
      bDimensionLine = true;
  }
  EXPECT_TRUE(bDimensionLine);
  EXPECT_EQ(lines, 5);   // two extension lines, the dimension line and its two ticks
  const PlavoxPoint3 e1a = m.Items()[0].points[0], e1b = m.Items()[0].points[1];
  const PlavoxPoint3 e2a = m.Items()[1].points[0], e2b = m.Items()[1].points[1];
  EXPECT_EQ(e1a.x, 0.0);
  EXPECT_EQ(e1a.y, 0.0);
  EXPECT_EQ(e1b.x, 0.0);
  EXPECT_LT(e1b.y, -10.0);
  EXPECT_EQ(e2a.x, 25.0);
  EXPECT_EQ(e2a.y, 3.0);
  EXPECT_EQ(e2b.x, 25.0);
  EXPECT_LT(e2b.y, -10.0);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "25.0");
  EXPECT_DOUBLE_EQ(text->points[0].x, 12.5);   // the middle of the dimension line
  EXPECT_DOUBLE_EQ(text->points[0].y, -10.0);
  ASSERT_EQ(text->ends.size(), 3u);
  EXPECT_LT(text->ends[2].y, -10.0);             // it stands beyond the line, away from the points
}

TEST(PlavoxDimension, TwoDimensionalLabelsFollowTheSameRule)
{
  // A dimension of length 25: the label text of the picture.
  const struct
  {
    const char* text;
    const char* shown;
  } cases[] = {{"%.1f", "25.0"}, {"", "25.00"}, {"%s", "%s"}, {"50 %", "50 %"}, {"%.0f cm", "25 cm"}};
  for (const auto& c : cases)
  {
    CPlavoxModel2D m;
    m.Invoke(kP2DrawDimension, PlavoxArgs()
                                   .Double(0).Double(0).Double(25).Double(0)
                                   .Double(0).Double(-5).Double(2).Double(0.5)
                                   .Text(c.text).Long(0).Long(FALSE).Long(0));
    ASSERT_EQ(m.Items().size(), 1u);
    std::string shown = "(none)";
    for (const PlavoxShape2D& s : PlavoxExpandItem2D(m.Items()[0]))
      if (s.isText)
        shown = s.text;
    EXPECT_EQ(shown, c.shown) << c.text;
  }
}
