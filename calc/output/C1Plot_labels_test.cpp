#include "C1Plot.h"

#include "plot_test_support.h"

#include <gtest/gtest.h>

namespace
{
const CRect kReset(100000, 100000, -100000, -100000);
}

TEST(C1PlotTextAt, BlanksWidenOnlyToThePointAndEmptyTextChangesNothing)
{
  NullDC out;
  C1Plot p(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 0);
  EXPECT_FALSE(p.TextAt(500, 600, ""));
  EXPECT_EQ(p.GetBoundingBox(), kReset);
  EXPECT_TRUE(p.TextAt(500, 600, "  "));
  EXPECT_EQ(p.GetBoundingBox(), CRect(500, 600, 500, 600));
  EXPECT_TRUE(p.TextAtWorld(0.1, 0.2, "  "));
  EXPECT_EQ(p.GetBoundingBox(), CRect(500, 600, 1000, 2000));
}

TEST(C1PlotTextAt, BoxOfAMeasuredTextFollowsTheFontAngle)
{
  NullDC out;
  FixedPlot p(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 0);
  p.TextAt(1000, 1000, "abc"); // 300 wide, 100 high
  EXPECT_EQ(p.GetBoundingBox(), CRect(1000, 1000, 1300, 1100));
  FixedPlot q(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 0);
  q.SelectFont(100, 90.0, 0, 0); // upwards: the text runs to smaller y, its height to larger x
  q.TextAt(1000, 1000, "abc");
  // 90° is 1.570795 here: 100 * sin = 99.99999… truncates to 99.
  EXPECT_EQ(q.GetBoundingBox(), CRect(1000, 700, 1099, 1000));
}

TEST(C1PlotLabelAlong, LongCentredLabelStartsBeforeTheSegmentAndHalfAHeightFurtherOut)
{
  NullDC out;
  // Along a segment of 100000, characters 10000 wide and 10000 high.
  FixedPlot fits(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 0);
  fits.charWidth = fits.textHeight = 10000;
  EXPECT_TRUE(fits.LabelAlong(0, 0, 100000, 0, "0123456789", 10000, 1, 0, 0, 0, 0));
  // Level 1 spans across 0 to -9000; the text is written at its outer corner.
  EXPECT_EQ(fits.GetBoundingBox().left, 0);
  EXPECT_EQ(fits.GetBoundingBox().top, -8999);
  FixedPlot longer(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 0);
  longer.charWidth = longer.textHeight = 10000;
  EXPECT_TRUE(longer.LabelAlong(0, 0, 100000, 0, "0123456789AB", 10000, 1, 0, 0, 0, 0));
  // 120000 wide on 100000: along position -10000, 5000 further out.
  EXPECT_EQ(longer.GetBoundingBox().left, -10000);
  EXPECT_EQ(longer.GetBoundingBox().top, -13999);
  EXPECT_EQ(longer.GetLastRectIndex(), 0); // registered
  EXPECT_EQ(longer.GetFontStackTop(), 0); // the first font pushed stays
}

TEST(C1PlotLabelAlong, NextLevelOnOverlapAndForcedAfterNine)
{
  NullDC out;
  FixedPlot p(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 0);
  p.charWidth = p.textHeight = 10000;
  ASSERT_TRUE(p.LabelAlong(0, 0, 100000, 0, "0123456789", 10000, 1, 1, 0, 0, 0));
  ASSERT_TRUE(p.LabelAlong(0, 0, 100000, 0, "0123456789", 10000, 1, 1, 0, 0, 0));
  EXPECT_EQ(p.GetLastRectIndex(), 1);
  EXPECT_EQ(p.GetBoundingBox().top, -17999); // level 2: across -9000 to -18000

  FixedPlot q(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 0);
  q.charWidth = q.textHeight = 10000;
  q.AddRect(-1000000, -1000000, 1000000, -1000000, 1000000, 1000000, -1000000, 1000000);
  EXPECT_TRUE(q.LabelAlong(0, 0, 100000, 0, "0123456789", 10000, 1, 1, 0, 0, 0));
  EXPECT_EQ(q.GetLastRectIndex(), 0); // the forced outline is not registered
  EXPECT_EQ(q.GetBoundingBox().top, -9999); // forced at 0 to -H
  EXPECT_EQ(q.m_LastText.m_P[0], CPoint(0, 0));
  // Mode 2 gives up; mode 0 writes at the first level anyway.
  q.SelectFont(500, 0, 0, 0);
  EXPECT_FALSE(q.LabelAlong(0, 0, 100000, 0, "0123456789", 10000, 2, 1, 0, 0, 0));
  EXPECT_EQ(q.GetFontStackTop(), 1); // its font popped again
  EXPECT_TRUE(q.LabelAlong(0, 0, 100000, 0, "0123456789", 10000, 0, 1, 0, 0, 0));
  EXPECT_FALSE(q.LabelAlong(0, 0, 100000, 0, "   ", 10000, 0, 1, 0, 0, 0));
}

TEST(C1PlotLabelAlong, TextsInARowKeepHalfAHeightApart)
{
  // "-0.25" is 5 × 10000 = 50000 long and 10000 high, written from along 0 at level 1 (across 0
  // to -9000). A second text that starts less than half a height (5000) after its end goes a
  // level further out (-9000 to -18000); one that starts further off keeps level 1.
  NullDC out;
  const struct
  {
    int start;
    int across;
  } cases[] = {{50000, -18000}, {54000, -18000}, {56000, -9000}, {-10000, -18000}, {-60000, -9000}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.start);
    FixedPlot p(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 0);
    p.charWidth = p.textHeight = 10000;
    ASSERT_TRUE(p.LabelAlong(0, 0, 100000, 0, "-0.25", 10000, 1, 1, 0, 0, 0));
    ASSERT_TRUE(p.LabelAlong(c.start, 0, c.start + 100000, 0, "-0.23", 10000, 1, 1, 0, 0, 0));
    // the outline in device units (a hundredth of the internal ones)
    EXPECT_NEAR(p.m_LastText.m_P[1].y, c.across / 100, 1);
    EXPECT_NEAR(p.m_LastText.m_P[1].x, c.start / 100, 1); // the text itself is not moved along
  }
}

TEST(C1PlotLabelAtPoint, LeftAlignedLabelStartsTheOffsetAfterThePoint)
{
  NullDC out;
  FixedPlot p(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 0);
  EXPECT_TRUE(p.LabelAtPoint(10000, 20000, 0.0, "abcde", 100, 1, 1, 0, 50, 0));
  // 50 along; the across offset -90 times cos 1.570795 pulls the truncated x below 10050.
  EXPECT_EQ(p.GetBoundingBox().left, 10049);
  FixedPlot q(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 0);
  EXPECT_TRUE(q.LabelAtPoint(10000, 20000, 0.0, "abcde", 100, 1, 2, 0, 0, 0));
  EXPECT_EQ(q.GetBoundingBox().right, 9999); // right aligned: ends at the point (less the same pull)
  EXPECT_FALSE(q.LabelAtPoint(0, 0, 0.0, "", 100, 1, 1, 0, 0, 0));
}

TEST(C1PlotLabelInRow, ShiftsGrowByTheStepUntilClearOfEarlierRows)
{
  NullDC out;
  FixedPlot p(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 0);
  EXPECT_EQ(p.LabelInRow(0, 0, 1000, "AAAA", 30, 1, 1.0), 1000);
  EXPECT_EQ(p.GetLabelRect(0).top, 910);
  // Shifts 0, 3, 6, … 24 add up to 108: the box (top = y - 90) clears 1000 at y = 1108.
  EXPECT_EQ(p.LabelInRow(1, 0, 1000, "AAAA", 30, 1, 1.0), 1108);
  EXPECT_EQ(p.GetLabelRect(1).bottom, 1108);
  // Step 0 writes where asked.
  EXPECT_EQ(p.LabelInRow(2, 0, 1000, "AAAA", 0, 1, 1.0), 1000);
  // Row 99 is tested against the earlier rows but not stored.
  const int y = p.LabelInRow(99, 0, 1000, "AAAA", 30, 1, 1.0);
  EXPECT_GT(y, 1108);
  EXPECT_TRUE(IsRectEmpty(&p.GetLabelRect(99)));
  EXPECT_EQ(p.LabelInRow(5, 0, 777, "", 30, 1, 1.0), 777);
}

TEST(C1PlotLabelInRow, OutsideThePicturesRangeNothingIsWritten)
{
  NullDC out;
  FixedPlot p(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 0); // picture 100000 wide
  EXPECT_EQ(p.LabelInRow(0, 99700, 500, "AAAA", 30, 1, 0.0), 0);
  EXPECT_EQ(p.LabelInRow(0, 99700, 500, "AAAA", 30, 2, 0.0), 500);
  EXPECT_EQ(p.LabelInRow(0, 100, 500, "AAAA", 30, 2, 0.0), 0);
  EXPECT_EQ(p.LabelInRow(0, 100, 500, "AAAA", 30, 2, 0.1), 500);
}
