#include "C1Tetris.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using Box = C1Tetris::C1Rect;

bool SameCorners(const Box& a, const Box& b)
{
  for (int i = 0; i < 4; ++i)
    if (a.Corner(i).x != b.Corner(i).x || a.Corner(i).y != b.Corner(i).y)
      return false;
  return true;
}

// A list with n bands of 0.5 along a long x axis, one after another, all in row 1.
void FillApart(C1Tetris& list, int n, double start)
{
  for (int i = 0; i < n; ++i)
    list.AddBand(0, 1000, start + i, start + i + 0.5, 0.5, 0);
}
} // namespace

TEST(C1Rect, CornersScaleAndRegion)
{
  // Coordinates times 0.01, truncated: 1999 -> 19, -50 -> 0 (toward zero).
  const Box a(0, 0, 1000, 0, 1000, 500, 1999, -50);
  EXPECT_EQ(a.Corner(2).x, 10);
  EXPECT_EQ(a.Corner(2).y, 5);
  EXPECT_EQ(a.Corner(3).x, 19);
  EXPECT_EQ(a.Corner(3).y, 0);
  EXPECT_EQ(a.Scale(), 0.01);
  EXPECT_TRUE(a.HasRegion());
  const Box r(0, 0, 1000, 500);
  const Box same(0, 0, 1000, 0, 1000, 500, 0, 500);
  EXPECT_TRUE(SameCorners(r, same));
  const Box none;
  EXPECT_FALSE(none.HasRegion());
  EXPECT_TRUE(none.IsDegenerate());
}

TEST(C1Rect, Overlaps)
{
  // Boxes of 10 x 10 region units.
  const Box a(0, 0, 1000, 0, 1000, 1000, 0, 1000);
  struct Case
  {
    const char* what;
    Box other;
    int overlaps;
  } cases[] = {
      {"same corners in another order", Box(1000, 1000, 0, 1000, 0, 0, 1000, 0), 1},
      {"sharing an area", Box(500, 500, 1500, 500, 1500, 1500, 500, 1500), 1},
      {"sharing an edge", Box(1000, 0, 2000, 0, 2000, 1000, 1000, 1000), 0},
      {"sharing a corner", Box(1000, 1000, 2000, 1000, 2000, 2000, 1000, 2000), 0},
      {"apart", Box(3000, 0, 4000, 0, 4000, 1000, 3000, 1000), 0},
      {"degenerate inside", Box(200, 200, 800, 200, 800, 200, 200, 800), 0},
      {"a tilted box through it", Box(-500, 500, 500, -500, 1500, 500, 500, 1500), 1},
  };
  for (const Case& k : cases)
  {
    EXPECT_EQ(a.Overlaps(k.other), k.overlaps) << k.what;
    EXPECT_EQ(k.other.Overlaps(a), k.overlaps) << k.what;
  }
}

TEST(C1Rect, ContainsPoint)
{
  // Counter-clockwise with y up: (0, 0), (10, 0), (10, 10), (0, 10); tolerance 0.01 x 10.
  const Box ccw(0, 0, 1000, 0, 1000, 1000, 0, 1000);
  const Box cw(0, 0, 0, 1000, 1000, 1000, 1000, 0);
  EXPECT_EQ(ccw.ContainsPoint(5, 5, FALSE), 1);
  EXPECT_EQ(ccw.ContainsPoint(5, 5, TRUE), 1);
  EXPECT_EQ(ccw.ContainsPoint(5, 0, TRUE), 1);
  EXPECT_EQ(ccw.ContainsPoint(5, 0, FALSE), 0);
  EXPECT_EQ(ccw.ContainsPoint(10, 5, TRUE), 1);
  EXPECT_EQ(ccw.ContainsPoint(10, 5, FALSE), 0);
  EXPECT_EQ(ccw.ContainsPoint(15, 5, TRUE), 0);
  EXPECT_EQ(ccw.ContainsPoint(5, 15, TRUE), 0);
  EXPECT_EQ(ccw.ContainsPoint(5, -5, TRUE), 0);
  EXPECT_EQ(cw.ContainsPoint(5, 5, FALSE), 0);
  EXPECT_EQ(cw.ContainsPoint(5, 5, TRUE), 0);
}

TEST(C1Rect, CopiesBuildTheirOwnRegion)
{
  const Box other(500, 500, 1500, 500, 1500, 1500, 500, 1500);
  std::unique_ptr<Box> original = std::make_unique<Box>(0, 0, 1000, 0, 1000, 1000, 0, 1000);
  ASSERT_TRUE(original->HasRegion());
  Box copy(*original);
  Box assigned;
  ASSERT_EQ(assigned.Overlaps(other), 0); // degenerate: no region needed
  assigned = *original;
  EXPECT_FALSE(copy.HasRegion());
  EXPECT_FALSE(assigned.HasRegion());
  EXPECT_TRUE(SameCorners(copy, *original));
  EXPECT_EQ(copy.Scale(), 0.01);
  // Destroying the original releases its region; the copies' tests still work on their own.
  original.reset();
  EXPECT_EQ(copy.Overlaps(other), 1);
  EXPECT_TRUE(copy.HasRegion());
  EXPECT_EQ(assigned.Overlaps(other), 1);
  // Assigning new corners drops the region of the old ones.
  assigned = Box(3000, 0, 4000, 0, 4000, 1000, 3000, 1000);
  EXPECT_FALSE(assigned.HasRegion());
  EXPECT_EQ(assigned.Overlaps(other), 0);
  copy.Clear();
  EXPECT_FALSE(copy.HasRegion());
  EXPECT_TRUE(copy.IsDegenerate());
}

TEST(SegmentBoxCorners, KindsAndSides)
{
  // A = (0, 0), B = (1000, 0), D = 100, heights 50 and 80.
  struct Case
  {
    int x2, y2, kind, side;
    POINT p, q, r, t;
  } cases[] = {
      // perpendicular, right of A -> B (below): p = A - D (0, 1), q = A - (D + h1) (0, 1)
      {1000, 0, 1, 1, {0, -100}, {0, -150}, {1000, -100}, {1000, -180}},
      {1000, 0, 1, -1, {0, 150}, {0, 100}, {1000, 180}, {1000, 100}},
      // a = atan2(0 - 1000, 1000) = -pi/4 (B above A with y up): (sin a, cos a) = (-0.7071, 0.7071)
      {1000, 1000, 9, 1, {70, -70}, {106, -106}, {1070, 929}, {1127, 872}},
      // parallel to y: D / cos a
      {1000, 0, 2, 1, {0, -100}, {0, -150}, {1000, -100}, {1000, -180}},
      {0, 1000, 12, 1, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, // vertical: no such box
      // parallel to x: D / sin a, vertical segment upwards (a = -pi/2, sin a = -1)
      {0, 1000, 3, 1, {100, 0}, {150, 0}, {100, 1000}, {180, 1000}},
      {1000, 0, 13, 1, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, // horizontal: no such box
      // level: V = trunc(cos a D) with cos a = 2 / sqrt(5): 89, below the lower end y = 0
      {1000, 500, 4, 1, {0, -89}, {0, -139}, {1000, -89}, {1000, -169}},
      // upright: V = trunc(sin a D) = 0 for the level segment
      {1000, 0, 5, 1, {0, 0}, {-50, 0}, {0, 0}, {-80, 0}},
      // outside the table: all four at A
      {1000, 0, 7, 1, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
  };
  for (const Case& k : cases)
  {
    POINT p, q, r, t;
    EXPECT_EQ(SegmentBoxCorners(0, 0, k.x2, k.y2, k.kind, k.side, 100, 50, 80, p, q, r, t), 1);
    const POINT got[4] = {p, q, r, t}, want[4] = {k.p, k.q, k.r, k.t};
    for (int i = 0; i < 4; ++i)
      EXPECT_TRUE(got[i].x == want[i].x && got[i].y == want[i].y)
          << "kind " << k.kind << " corner " << i << ": " << got[i].x << " " << got[i].y;
  }
  // Boxes parallel to x keep at most 1.3 times their height across: along (1000, 10),
  // sin a = -0.01 and 50 / sin a = -5000 is held at -65.
  POINT p, q, r, t;
  SegmentBoxCorners(0, 0, 1000, 10, 3, 1, 0, 50, 50, p, q, r, t);
  EXPECT_EQ(p.x - q.x, -65);
}

TEST(C1Tetris, NewListAndBandsStackedInRows)
{
  C1Tetris list;
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.Boxes().GetSize(), 150);
  EXPECT_EQ(list.Rows().GetSize(), 150);
  // Three labels over the stretch 2 .. 4 of the band 0 .. 10, rows 0.5 high, gap 0.01.
  EXPECT_NEAR(list.AddBand(0, 10, 2, 4, 0.5, 0.01), 0.0, 1e-12);
  EXPECT_NEAR(list.AddBand(0, 10, 2, 4, 0.5, 0.01), 0.5, 1e-4);
  EXPECT_NEAR(list.AddBand(0, 10, 4, 2, 0.5, 0.01), 1.0, 1e-4);
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.Rows()[0], 1);
  EXPECT_EQ(list.Rows()[1], 2);
  EXPECT_EQ(list.Rows()[2], 3);
  // from 1.995, to 4.005 at 10000 per unit: 19950 and 40050, times 0.01: 199 and 400; the row
  // below the axis by 0.5 = 50 units: p (199, 0), q (199, -50), t (400, -50), r (400, 0).
  const Box& first = list.Boxes()[0];
  EXPECT_EQ(first.Corner(0).x, 199);
  EXPECT_EQ(first.Corner(0).y, 0);
  EXPECT_EQ(first.Corner(2).x, 400);
  EXPECT_EQ(first.Corner(2).y, -50);
  EXPECT_EQ(first.ContainsPoint(300, -25, FALSE), 1);
}

TEST(C1Tetris, BandsThatTouchOrOverlap)
{
  struct Case
  {
    const char* what;
    double c2, d2;
    double second;
  } cases[] = {
      {"touching extents share a row", 4, 6, 0.0},
      {"overlapping by 0.01 go to row 2", 3.99, 6, 0.5},
  };
  for (const Case& k : cases)
  {
    C1Tetris list;
    EXPECT_EQ(list.AddBand(0, 10, 2, 4, 0.5, 0), 0.0);
    EXPECT_NEAR(list.AddBand(0, 10, k.c2, k.d2, 0.5, 0), k.second, 1e-4) << k.what;
  }
  // A label that overlaps only a box of row 2 goes to row 1 when row 1 is free there.
  C1Tetris list;
  list.AddBand(0, 10, 2, 4, 0.5, 0.01);
  EXPECT_NEAR(list.AddBand(0, 10, 2, 6, 0.5, 0.01), 0.5, 1e-4);
  EXPECT_EQ(list.AddBand(0, 10, 4.5, 5.5, 0.5, 0.01), 0.0);
  EXPECT_EQ(list.Rows()[2], 1);
}

TEST(C1Tetris, SegmentBoxes)
{
  // The same segment from right to left gives the same box.
  C1Tetris a, b;
  a.AddSegmentBox(1, 0, 0, 4, 3, 5, 1, 2, 0.3, 1, 0);
  b.AddSegmentBox(1, 4, 3, 0, 0, 5, 2, 1, 0.3, 1, 0);
  EXPECT_TRUE(SameCorners(a.Boxes()[0], b.Boxes()[0]));
  EXPECT_FALSE(a.Boxes()[0].IsDegenerate());
  // Along (0, 0)-(4, 3) of length 5, 1 .. 2: the box starts 1 along, at (0.8, 0.6) = (80, 60).
  EXPECT_EQ(a.Boxes()[0].Corner(0).x, 80);
  EXPECT_EQ(a.Boxes()[0].Corner(0).y, 60);
  // An offset of 2000 ten-thousandths puts the first row 0.2 away.
  EXPECT_NEAR(a.AddSegmentBox(1, 10, 0, 14, 3, 5, 1, 2, 0.3, -1, 2000), 0.2, 1e-12);
  // A kind outside the table gives a degenerate box: always row 1, result 0.
  C1Tetris c;
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(c.AddSegmentBox(7, 0, 0, 4, 0, 4, 1, 2, 0.5, 1, 0), 0.0);
  EXPECT_EQ(c.Rows()[2], 1);
  EXPECT_TRUE(c.Boxes()[2].IsDegenerate());
  // A length of 0 gives no scale along the segment: a degenerate box in row 1.
  EXPECT_EQ(c.AddSegmentBox(1, 0, 0, 4, 0, 0, 1, 2, 0.5, 1, 0), 0.0);
  EXPECT_TRUE(c.Boxes()[3].IsDegenerate());
}

TEST(C1Tetris, GrowsByAHundredAndKeepsEveryBox)
{
  C1Tetris list;
  FillApart(list, 150, 0);
  EXPECT_EQ(list.Boxes().GetSize(), 150);
  // Every tenth band again over the first: row 2; the last at 150 .. 150.5 is new: row 1.
  for (int i = 0; i <= 150; i += 10)
    EXPECT_NEAR(list.AddBand(0, 1000, i, i + 0.5, 0.5, 0), i < 150 ? 0.5 : 0.0, 1e-4) << i;
  EXPECT_EQ(list.GetCount(), 166);
  EXPECT_EQ(list.Boxes().GetSize(), 250);
  EXPECT_EQ(list.Rows().GetSize(), 250);
  for (int i = 0; i < 150; ++i)
  {
    EXPECT_EQ(list.Rows()[i], 1);
    EXPECT_EQ(list.Boxes()[i].Corner(0).x, 100 * i) << i;
  }
  for (int j = 0; j < 16; ++j)
    EXPECT_EQ(list.Rows()[150 + j], j < 15 ? 2 : 1) << j;
  // The boxes moved by the growth build new regions and still block their stretch.
  EXPECT_NEAR(list.AddBand(0, 1000, 0, 0.5, 0.5, 0), 1.0, 1e-4);
}

TEST(C1Tetris, Append)
{
  C1Tetris target, empty;
  FillApart(target, 140, 0);
  target.Append(empty);
  EXPECT_EQ(target.GetCount(), 140);
  EXPECT_EQ(target.Boxes().GetSize(), 150);
  C1Tetris other;
  FillApart(other, 20, 200);
  for (int i = 0; i < 10; ++i)
    other.AddBand(0, 1000, 200 + i, 200.5 + i, 0.5, 0); // row 2
  ASSERT_EQ(other.GetCount(), 30);
  target.Append(other);
  EXPECT_EQ(target.GetCount(), 170);
  EXPECT_EQ(target.Boxes().GetSize(), 270);
  EXPECT_EQ(target.Rows().GetSize(), 270);
  for (int j = 0; j < 30; ++j)
  {
    EXPECT_TRUE(SameCorners(target.Boxes()[140 + j], other.Boxes()[j])) << j;
    EXPECT_EQ(target.Rows()[140 + j], other.Rows()[j]) << j;
  }
  // A label over a stretch an appended box holds in row 1 goes to row 2, and over one held in
  // rows 1 and 2 to row 3.
  EXPECT_NEAR(target.AddBand(0, 1000, 215, 215.5, 0.5, 0), 0.5, 1e-4);
  EXPECT_NEAR(target.AddBand(0, 1000, 205, 205.5, 0.5, 0), 1.0, 1e-4);
}

TEST(RegionList, TryAddAndReplace)
{
  // Used without Reset: the constructor gives it its room.
  RegionList list;
  EXPECT_EQ(list.GetCapacity(), 501);
  EXPECT_EQ(list.GetLastIndex(), -1);
  EXPECT_EQ(list.TryAdd(0, 0, 1000, 0, 1000, 1000, 0, 1000, FALSE), 0);
  EXPECT_EQ(list.TryAdd(2000, 0, 3000, 0, 3000, 1000, 2000, 1000, FALSE), 0);
  EXPECT_EQ(list.GetLastIndex(), 1);
  // Overlapping: 1, the list as it was.
  EXPECT_EQ(list.TryAdd(500, 500, 1500, 500, 1500, 1500, 500, 1500, FALSE), 1);
  EXPECT_EQ(list.GetLastIndex(), 1);
  EXPECT_EQ(list.Boxes()[1].Corner(0).x, 20);
  // Replace mode: the overlap with the first box, then the candidate alone.
  EXPECT_EQ(list.TryAdd(500, 500, 1500, 500, 1500, 1500, 500, 1500, TRUE), 1);
  EXPECT_EQ(list.GetLastIndex(), 0);
  EXPECT_EQ(list.Boxes()[0].Corner(0).x, 5);
  EXPECT_TRUE(list.Boxes()[1].IsDegenerate());
  EXPECT_EQ(list.TryAdd(2000, 0, 3000, 0, 3000, 1000, 2000, 1000, FALSE), 0);
  EXPECT_EQ(list.TryAdd(8000, 0, 9000, 0, 9000, 1000, 8000, 1000, TRUE), 0);
  EXPECT_EQ(list.GetLastIndex(), 0);
  EXPECT_EQ(list.Reset(), 1);
  EXPECT_EQ(list.GetLastIndex(), -1);
  EXPECT_EQ(list.Boxes().GetSize(), 501);
}

TEST(RegionList, GrowsByTwenty)
{
  RegionList list;
  // Degenerate boxes overlap nothing, so each is stored.
  for (int i = 0; i < 502; ++i)
    ASSERT_EQ(list.TryAdd(i, 0, i, 0, i, 0, i, 0, FALSE), 0);
  EXPECT_EQ(list.GetLastIndex(), 501);
  EXPECT_EQ(list.GetCapacity(), 521);
  EXPECT_EQ(list.Boxes().GetSize(), 521);
}
