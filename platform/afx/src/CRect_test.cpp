/*
 * Tests the geometry types: the size and corners of CRect, its hit test and set operations, and
 * the arithmetic of CPoint and CSize. The moving and sizing steps run on one rectangle, so each
 * expected value builds on the result before it.
 */
#include "afx.h"

#include <gtest/gtest.h>

namespace {

TEST(CRect, SizeCornersAndCentre) {
  CRect r(10, 20, 110, 70);
  EXPECT_EQ(r.Width(), 100);
  EXPECT_EQ(r.Height(), 50);
  EXPECT_EQ(r.Size(), CSize(100, 50));
  EXPECT_EQ(r.TopLeft(), CPoint(10, 20));
  EXPECT_EQ(r.BottomRight(), CPoint(110, 70));
  EXPECT_EQ(r.CenterPoint(), CPoint(60, 45));
  r.TopLeft() = CPoint(0, 0);  // the corners alias the fields
  EXPECT_EQ(r, CRect(0, 0, 110, 70));
}

TEST(CRect, EmptyNormalisedAndHitTest) {
  EXPECT_TRUE(CRect().IsRectEmpty());
  EXPECT_TRUE(CRect().IsRectNull());
  // Left 50 lies beyond right 10 and top 40 beyond bottom 0, which counts as empty until
  // NormalizeRect swaps both pairs.
  CRect flipped(50, 40, 10, 0);
  EXPECT_TRUE(flipped.IsRectEmpty());
  flipped.NormalizeRect();
  EXPECT_EQ(flipped, CRect(10, 0, 50, 40));
  EXPECT_FALSE(flipped.IsRectEmpty());
  EXPECT_TRUE(flipped.PtInRect(CPoint(10, 0)));    // left and top edges are inside
  EXPECT_FALSE(flipped.PtInRect(CPoint(50, 20)));  // the right edge is outside
  // The bottom edge, y = 40, is outside, like the right one.
  EXPECT_FALSE(flipped.PtInRect(CPoint(20, 40)));
}

TEST(CRect, MovingSizingAndCombining) {
  CRect r(0, 0, 10, 10);
  r.OffsetRect(5, -5);
  EXPECT_EQ(r, CRect(5, -5, 15, 5));
  r.InflateRect(2, 3);
  EXPECT_EQ(r, CRect(3, -8, 17, 8));
  // The four amounts move left, top, right and bottom inwards: 3+1, -8+2, 17-3 and 8-4.
  r.DeflateRect(1, 2, 3, 4);
  EXPECT_EQ(r, CRect(4, -6, 14, 4));
  // Moving keeps the 10 by 10 size.
  r.MoveToXY(0, 0);
  EXPECT_EQ(r, CRect(0, 0, 10, 10));

  CRect a(0, 0, 10, 10), b(5, 5, 20, 20), c;
  EXPECT_TRUE(c.IntersectRect(a, b));
  EXPECT_EQ(c, CRect(5, 5, 10, 10));
  EXPECT_FALSE(c.IntersectRect(a, CRect(10, 0, 20, 10)));  // touching edges do not overlap
  EXPECT_EQ(c, CRect(0, 0, 0, 0));
  EXPECT_TRUE(c.UnionRect(a, b));
  EXPECT_EQ(c, CRect(0, 0, 20, 20));
  EXPECT_TRUE(c.UnionRect(CRect(), b));  // an empty rectangle adds nothing
  EXPECT_EQ(c, b);
  EXPECT_EQ(a & b, CRect(5, 5, 10, 10));
  EXPECT_EQ(a | b, CRect(0, 0, 20, 20));
  EXPECT_EQ(a + CPoint(1, 2), CRect(1, 2, 11, 12));
  EXPECT_EQ(a - CSize(1, 1), CRect(-1, -1, 9, 9));
}

TEST(CPointAndCSize, Arithmetic) {
  CPoint p(3, 4);
  p += CSize(1, 1);
  EXPECT_EQ(p, CPoint(4, 5));
  EXPECT_EQ(p - CPoint(1, 2), CSize(3, 3));
  EXPECT_EQ(p + CSize(-4, -5), CPoint(0, 0));
  EXPECT_EQ(-p, CPoint(-4, -5));
  p.Offset(10, 0);
  EXPECT_EQ(p.x, 14);
  CSize s(2, 3);
  s += CSize(1, 1);
  EXPECT_EQ(s, CSize(3, 4));
  // The low half 0x0002 gives x = 2, the high half 0xFFFF read as signed gives y = -1.
  EXPECT_EQ(CPoint(static_cast<DWORD>(0xFFFF0002u)), CPoint(2, -1));  // packed, signed halves
}

}  // namespace
