// The notch depth of a rafter anchor as the drawings read it.
#include "connection_drawing_test_support.h"

#include <gtest/gtest.h>

namespace {

using ConnectionResultReaders = SketchTest;

TEST_F(ConnectionResultReaders, OwnPositionsKeyBySideWithThreeForZero)
{
  SketchDocument doc("TIRSK", "H8");
  CConnectionDraw draw;
  draw.m_hInput = doc.Input();
  const TRELM_HANDLE detail = doc.Element("input/detail");
  EXPECT_EQ(draw.GetNotchDepth(detail, 0, 2, FALSE), 3.0);   // nothing stored
  doc.Double("input/detail", "Ausklink_rechts", 0.0);
  EXPECT_EQ(draw.GetNotchDepth(detail, 0, 2, FALSE), 3.0);
  doc.Double("input/detail", "Ausklink_rechts", 4.5);
  EXPECT_EQ(draw.GetNotchDepth(detail, 0, 2, FALSE), 4.5);
  // the middle purlin's notch has its own key
  doc.Double("input/detail", "Ausklink_links", 5.0);
  EXPECT_EQ(draw.GetNotchDepth(detail, 0, -1, FALSE), 3.0);
  EXPECT_EQ(draw.GetNotchDepth(detail, 0, 8, FALSE), 5.0);
  // results of a position without the check: the designed depth
  doc.Double("result", "v38", 2.25);
  draw.m_bCheckMode = false;
  EXPECT_EQ(draw.GetNotchDepth(detail, doc.Result(), 2, TRUE), 2.25);
  EXPECT_EQ(draw.GetNotchDepth(detail, doc.Result(), 2, FALSE), 4.5);
}

TEST_F(ConnectionResultReaders, RoofPositionsOneDepthOrOnePerSide)
{
  SketchDocument doc("DOZA", "H8");
  CConnectionDraw draw;
  draw.m_bOwnProgram = false;
  draw.m_hInput = doc.Input();
  doc.Double("input", "tvl", 4.0).Double("input", "tvr", 6.0);
  EXPECT_EQ(draw.GetNotchDepth(doc.Input(), 0, 1, FALSE), 4.0);
  EXPECT_EQ(draw.GetNotchDepth(doc.Input(), 0, 2, FALSE), 6.0);
  doc.Double("input", "t", 2.5);
  EXPECT_EQ(draw.GetNotchDepth(doc.Input(), 0, 1, FALSE), 2.5);
  EXPECT_EQ(draw.GetNotchDepth(doc.Input(), 0, 2, FALSE), 2.5);

  // A formula is evaluated; a missing value is 0, with no default.
  SketchDocument formula("DOZA", "H8");
  draw.m_hInput = formula.Input();
  formula.Text("input/tvl", "exp", "2*2");
  EXPECT_EQ(draw.GetNotchDepth(formula.Input(), 0, 4, FALSE), 4.0);
  EXPECT_EQ(draw.GetNotchDepth(formula.Input(), 0, 2, FALSE), 0.0);
}

}  // namespace
