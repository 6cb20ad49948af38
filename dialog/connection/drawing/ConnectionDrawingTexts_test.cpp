// The label helpers of the sketches and the small drawing helpers of the context.
#include "ConnectionDrawingTexts.h"

#include "connection_drawing_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ConnectionDrawFrame = SketchTest;

// Covers both outcomes of each label helper: the given value and the fallback for 0, or the bare
// format and a text that differs from it.
TEST_F(ConnectionDrawFrame, LabelsOfSizesDimensionsAndForces)
{
  EXPECT_EQ(SizeLabel(12.0, "b", "%.0f"), "%.0f");
  EXPECT_EQ(SizeLabel(0.0, "b", "%.0f"), Tr("b"));
  // 2D dimensions: the bare format becomes empty; symbols, "?" and spacings pass.
  EXPECT_EQ(Label2D("%.0f", "%.0f"), "");
  EXPECT_EQ(Label2D("h", "%.0f"), "h");
  EXPECT_EQ(Label2D("?", "%.1f"), "?");
  // Passes because the whole text is compared; containing a number format is not enough to empty
  // the label.
  EXPECT_EQ(Label2D("?*%.1lf", "%.1f"), "?*%.1lf");

  CConnectionDraw draw;
  EXPECT_EQ(draw.ForceLabel(-12.345, "F"), "-12.3");
  // The returned text is also left in the context's buffer.
  EXPECT_EQ(draw.m_szText, "-12.3");
  EXPECT_EQ(draw.ForceLabel(0.0, "Fv"), Tr("Fv"));
  // The buffer takes document texts of any length.
  const std::string name(600, 'x');
  draw.m_szText.Format("%i %s", 7, name.c_str());
  // "7" and the space add two characters to the 600 of the name.
  EXPECT_EQ(draw.m_szText.GetLength(), 602);
}

TEST_F(ConnectionDrawFrame, ListEntriesOutsideTheListAreEmpty)
{
  CStringArray sizes;
  sizes.Add("M12");
  sizes.Add("M16");
  const struct
  {
    // Index 2 is the first one past the two entries, and -1 checks the lower bound.
    int index;
    const char* text;
  } cases[] = {{0, "M12"}, {1, "M16"}, {2, ""}, {-1, ""}, {1000000, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(ListEntry(sizes, c.index), c.text) << c.index;
  // In an empty list even index 0 is outside.
  EXPECT_EQ(ListEntry(CStringArray(), 0), "");
}

TEST_F(ConnectionDrawFrame, GroupsAndTheGlobalSystem)
{
  SketchControls controls;
  CConnectionDraw draw;
  controls.Attach(draw, true, true);
  draw.m_bDraw2D = draw.m_bDraw3D = TRUE;
  draw.m_fOrigin[2] = 0.1f;
  EXPECT_TRUE(draw.Restore3D());
  draw.Group2D(7);
  draw.Group2D(8, 0, TRUE);
  draw.Group3D(9);
  // Restore3D, Group2D(8) with its 3D flag and Group3D(9) make the three calls; group 7 was set
  // without that flag and reaches 2D only.
  ASSERT_EQ(controls.Calls3D().size(), 3u);
  EXPECT_TRUE(ExpectCall(controls.Calls3D()[0], kP3SetCoordinateSystem, {0, 0, 0.1, 1, 0, 0, 0, 1, 0, 0, 0, 1, TRUE}));
  EXPECT_TRUE(ExpectCall(controls.Calls3D()[1], kP3SetGroup, {8, 0}));
  EXPECT_TRUE(ExpectCall(controls.Calls3D()[2], kP3SetGroup, {9, 0}));
  ASSERT_EQ(controls.Calls2D().size(), 2u);
  // The kind 2 comes from the default argument, while group 8 passes 0 explicitly.
  EXPECT_TRUE(ExpectCall(controls.Calls2D()[0], kP2SetObjectId, {7, 2}));
  EXPECT_TRUE(ExpectCall(controls.Calls2D()[1], kP2SetObjectId, {8, 0}));

  // Absent controls get no call.
  controls.Clear();
  // The controls stay attached here, so clearing the two flags alone must stop the calls.
  draw.m_bDraw3D = FALSE;
  draw.m_bDraw2D = FALSE;
  draw.Restore3D();
  draw.Group2D(3, 2, TRUE);
  EXPECT_TRUE(controls.Calls2D().empty());
  EXPECT_TRUE(controls.Calls3D().empty());

  const P3 p(1.5, -2, 3);
  // The pointer refers to the array inside p and is valid only while p lives. The chosen values
  // are exact as floats, so they can be compared for equality.
  const float* f = p;
  EXPECT_EQ(f[0], 1.5f);
  EXPECT_EQ(f[1], -2.0f);
}

}  // namespace
