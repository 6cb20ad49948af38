/*
 * Checks the integer line arithmetic, the overlap test of the outlines and two classes that place
 * things on a plot, C1Plot and C1BandPlacement. Fixed cases pin the edge rules, and a random run
 * compares the overlap answer with freshly built polygon regions. Corners are passed in internal
 * units and stored divided by 100, so a side of 1000 is 10 in m_P. Each test builds its own
 * objects, so their order does not matter.
 */
#include "C1Rect.h"

#include "C1BandPlacement.h"
#include "plot_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace
{
// An axis-parallel square of side s (internal units) at (x, y) as four corners.
C1Rect Square(int x, int y, int s)
{
  return C1Rect(x, y, x + s, y, x + s, y + s, x, y + s);
}
}

TEST(C1Gerade, SlopeIsTheIntegerQuotient)
{
  C1Gerade g;
  EXPECT_EQ(g.m_x1, 99999);
  EXPECT_EQ(g.m_dSlope, 0.0);
  // 2 / 3 is 0 in integers, so this rising line counts as horizontal.
  g.Set(0, 0, 3, 2);
  EXPECT_EQ(g.m_dSlope, 0.0);
  EXPECT_EQ(g.m_dIntercept, 0.0);
  g.Set(0, 0, 2, 5);
  EXPECT_EQ(g.m_dSlope, 2.0);
  g.Set(1, 10, 3, 5); // -5 / 2 truncates towards zero
  EXPECT_EQ(g.m_dSlope, -2.0);
  EXPECT_EQ(g.m_dIntercept, 12.0);
  g.Set(7, 0, 7, 9);
  EXPECT_EQ(g.m_iVertical, 1);
  EXPECT_EQ(g.m_iX, 7);
  EXPECT_EQ(g.m_dSlope, 999999999.9);
}

TEST(C1Gerade, Intersection)
{
  C1Gerade steep, flat, vertical, parallel;
  steep.Set(0, 0, 2, 5);   // y = 2x
  flat.Set(0, 10, 5, 10);  // y = 10
  vertical.Set(7, 0, 7, 9);
  parallel.Set(0, 3, 4, 3);
  EXPECT_EQ(steep.Intersect(flat), CPoint(5, 10));
  // Both orders are checked because Intersect has a separate branch for the vertical line on
  // either side.
  EXPECT_EQ(vertical.Intersect(flat), CPoint(7, 10));
  EXPECT_EQ(flat.Intersect(vertical), CPoint(7, 10));
  EXPECT_EQ(flat.Intersect(parallel), CPoint(0, 0));
}

TEST(C1Rect, DegenerateQuadrilateralOverlapsNothingNotEvenItself)
{
  // The second and third corner coincide. Degeneracy is tested before sameness, so even the
  // comparison with itself answers false.
  const C1Rect d(0, 0, 1000, 0, 1000, 0, 0, 1000);
  EXPECT_TRUE(d.IsDegenerate());
  EXPECT_FALSE(d.Intersects(d));
  EXPECT_FALSE(d.Intersects(Square(0, 0, 1000)));
  EXPECT_FALSE(Square(0, 0, 1000).Intersects(d));
}

TEST(C1Rect, IdenticalOverlapBeforeAnyRegionIsBuilt)
{
  C1Rect a, b;
  a = Square(0, 0, 1000);
  b = a;
  // Assignment copies no region. IsSame then decides before MakeRegion is reached, so the test
  // must not create one either.
  EXPECT_FALSE(a.HasRegion());
  EXPECT_TRUE(a.Intersects(b));
  EXPECT_FALSE(a.HasRegion());
  // Corners in another order are the same rectangle.
  EXPECT_TRUE(C1Rect(1000, 0, 1000, 1000, 0, 1000, 0, 0).IsSame(a));
}

TEST(C1Rect, SharedEdgeIsNoOverlapButACommonAreaIs)
{
  // The boxes meet at 10, which the box test lets through, so the regions decide: they share no
  // area. The squares at 900 share the stretch from 9 to 10 in both directions.
  EXPECT_FALSE(Square(0, 0, 1000).Intersects(Square(1000, 0, 1000)));
  EXPECT_FALSE(Square(0, 0, 1000).Intersects(Square(0, 1000, 1000)));
  EXPECT_TRUE(Square(0, 0, 1000).Intersects(Square(900, 900, 1000)));
  // A rotated square over the corner of another.
  EXPECT_TRUE(Square(0, 0, 1000).Intersects(C1Rect(1000, 500, 1500, 1000, 1000, 1500, 500, 1000)));
  // This turned square only touches the other with its corner at (10, 10).
  EXPECT_FALSE(Square(0, 0, 1000).Intersects(C1Rect(1500, 500, 2000, 1000, 1500, 1500, 1000, 1000)));
}

TEST(C1Rect, OverlapIsTheOverlapOfTheRegions)
{
  // Quadrilaterals near to and far from each other, turned and not, answer what their polygon
  // regions answer (corners in hundredths, as the plot gives them).
  std::mt19937 random(11);
  // Gives c plus an offset from -spread to spread: 5000 with 3000 lies between 2000 and 8000. The
  // cast precedes the subtraction, since the unsigned random value would otherwise wrap below
  // zero.
  auto corner = [&](int c, int spread) {
    return c + static_cast<int>(random() % (2 * spread + 1)) - spread;
  };
  int overlaps = 0;
  for (int n = 0; n < 3000; ++n) {
    int p[2][8];
    for (int k = 0; k < 2; ++k) {
      // Every third round scatters the second shape widely, so that the box test gets distant
      // pairs; the other rounds keep it near, where the regions have to decide.
      const int cx = k == 0 ? 5000 : corner(5000, n % 3 == 0 ? 20000 : 3000);
      const int cy = k == 0 ? 5000 : corner(5000, n % 3 == 0 ? 20000 : 3000);
      const int w = 200 + static_cast<int>(random() % 3000);
      const int h = 200 + static_cast<int>(random() % 1500);
      // The factor n % 2 leaves the shapes of even rounds unturned.
      const double t = (random() % 360) * 3.14159265358979 / 180.0 * (n % 2);
      const double dx[4] = {-w / 2.0, w / 2.0, w / 2.0, -w / 2.0};
      const double dy[4] = {-h / 2.0, -h / 2.0, h / 2.0, h / 2.0};
      const double c = std::cos(t), s = std::sin(t);
      for (int i = 0; i < 4; ++i) {
        p[k][2 * i] = cx + static_cast<int>(std::lround(dx[i] * c - dy[i] * s));
        p[k][2 * i + 1] = cy + static_cast<int>(std::lround(dx[i] * s + dy[i] * c));
      }
    }
    const C1Rect a(p[0][0], p[0][1], p[0][2], p[0][3], p[0][4], p[0][5], p[0][6], p[0][7]);
    const C1Rect b(p[1][0], p[1][1], p[1][2], p[1][3], p[1][4], p[1][5], p[1][6], p[1][7]);
    // Intersects answers these pairs without regions, by rules of their own, so the comparison
    // would not apply.
    if (a.IsDegenerate() || b.IsDegenerate() || a.IsSame(b))
      continue;
    POINT pa[4], pb[4];
    for (int i = 0; i < 4; ++i) {
      pa[i] = a.m_P[i];
      pb[i] = b.m_P[i];
    }
    // Built from the stored corners and not taken from a and b, so the expected answer involves
    // neither the box test nor a cached region.
    CRgn ra, rb, both;
    ASSERT_TRUE(ra.CreatePolygonRgn(pa, 4, ALTERNATE));
    ASSERT_TRUE(rb.CreatePolygonRgn(pb, 4, ALTERNATE));
    ASSERT_TRUE(both.CreateRectRgn(0, 0, 0, 0));
    const int kind = both.CombineRgn(&ra, &rb, RGN_AND);
    const bool expected = kind == SIMPLEREGION || kind == COMPLEXREGION;
    overlaps += expected;
    // The answer must not depend on which shape asks; n names the failing round.
    ASSERT_EQ(a.Intersects(b), expected) << n;
    ASSERT_EQ(b.Intersects(a), expected) << n;
  }
  EXPECT_GT(overlaps, 100); // both answers were met often
}

TEST(C1Rect, CoordinatesAreHundredthsTruncated)
{
  const C1Rect a(120, 0, 1000, 0, 1000, 1000, 120, 1000);
  // 120 and 170 both become 1, so two different inputs end up as the same outline.
  const C1Rect b(170, 0, 1000, 0, 1000, 1000, 170, 1000);
  EXPECT_EQ(a.m_P[0], CPoint(1, 0));
  EXPECT_TRUE(a.IsSame(b));
  EXPECT_TRUE(a.Intersects(b));
  // The fifth value has no influence on the corners.
  const C1Rect box(100, 200, 300, 400, 12345);
  EXPECT_EQ(box.m_P[1], CPoint(3, 2));
  EXPECT_EQ(box.m_P[3], CPoint(1, 4));
}

TEST(C1Rect, ClearEmptiesCornersEdgesAndRegion)
{
  C1Rect r = Square(0, 0, 1000);
  C1Rect s(0, 0, 1000, 0, 1000, 1000, 0, 1000);
  EXPECT_TRUE(s.HasRegion());
  s.Clear();
  EXPECT_FALSE(s.HasRegion());
  EXPECT_EQ(s.m_P[2], CPoint(0, 0));
  EXPECT_EQ(s.m_Edge[0].m_x2, 0);
  // After Clear all four corners are equal, so the outline is degenerate and overlaps nothing.
  EXPECT_FALSE(s.Intersects(r));
}

TEST(C1PlotAddRect, OverlapIsRefusedAndTheListGrowsBy20)
{
  NullDC out;
  C1Plot p(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 0);
  EXPECT_EQ(p.AddRect(0, 0, 1000, 0, 1000, 1000, 0, 1000), 0);
  EXPECT_EQ(p.AddRect(500, 500, 1500, 500, 1500, 1500, 500, 1500), 1);
  // The refused rectangle took no slot.
  EXPECT_EQ(p.GetLastRectIndex(), 0);
  // Squares of 1000 at a distance of 2000 never touch, so each is accepted; with the first one
  // they fill the indices 0 to 501.
  for (int i = 1; i < 502; ++i)
    ASSERT_EQ(p.AddRect(i * 2000, 0, i * 2000 + 1000, 0, i * 2000 + 1000, 1000, i * 2000, 1000), 0) << i;
  EXPECT_EQ(p.GetLastRectIndex(), 501);
  EXPECT_EQ(p.GetRectCapacity(), 521);
}

TEST(C1PlotAddRect, ResetFormAnswersTheTestAgainstSlot0)
{
  NullDC out;
  C1Plot p(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 0);
  p.AddRect(0, 0, 1000, 0, 1000, 1000, 0, 1000);
  p.AddRect(5000, 0, 6000, 0, 6000, 1000, 5000, 1000);
  // Overlaps slot 0: answered 1; the list is emptied and holds the new one in slot 0.
  EXPECT_EQ(p.AddRect(500, 0, 1500, 0, 1500, 1000, 500, 1000, 1), 1);
  EXPECT_EQ(p.GetLastRectIndex(), 0);
  EXPECT_EQ(p.GetOccupiedRect(0).m_P[0], CPoint(5, 0));
  // Clear of slot 0 (though it overlaps the forgotten first one): 0.
  EXPECT_EQ(p.AddRect(5000, 0, 6000, 0, 6000, 1000, 5000, 1000, 1), 0);
  // The reset before left only the square at 5000 in the list, so the place of the very first one
  // is free again.
  EXPECT_EQ(p.AddRect(0, 0, 1000, 0, 1000, 1000, 0, 1000), 0);
}

TEST(C1PlotAddRect, DrawingObjectsKeepACopyWithoutRegion)
{
  NullDC out;
  C1Plot p(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 0);
  const C1Rect r(0, 0, 1000, 0, 1000, 1000, 0, 1000);
  EXPECT_EQ(p.AddZeichenObj(201, 3, -1, r), 1);
  EXPECT_EQ(p.GetZeichenObjCount(), 1);
  const C1ZeichenObj* o = p.GetZeichenObjList().GetHead();
  EXPECT_EQ(o->iArt, 201);
  EXPECT_EQ(o->iRow, 3);
  EXPECT_EQ(o->iCol, -1);
  // The constructor gave r a region, but copying an outline leaves it behind.
  EXPECT_FALSE(o->m_Rect.HasRegion());
  EXPECT_TRUE(o->m_Rect.IsSame(r));
  // Init empties the list again.
  p.Init(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 0);
  EXPECT_EQ(p.GetZeichenObjCount(), 0);
}

TEST(C1BandPlacement, FirstLoadKeepsItsGapAndASecondOnTheSameStretchGoesOneStepOut)
{
  C1BandPlacement bands(3);
  EXPECT_EQ(bands.m_nCapacity, 4);
  // Member of length 10 over 100000 internal units; bands over all of it, step 1000.
  EXPECT_EQ(bands.Place(1, 1, 0, 0, 100000, 0, 10, 0, 10, 1000, 1, 500), 500);
  EXPECT_EQ(bands.m_Levels[1], 1);
  // Same stretch as the first load, so the gap of 500 grows by one step of 1000.
  EXPECT_EQ(bands.Place(2, 1, 0, 0, 100000, 0, 10, 0, 10, 1000, 1, 500), 1500);
  EXPECT_EQ(bands.m_Levels[2], 2);
  // A third band of another member far away stays on level 1.
  EXPECT_EQ(bands.Place(3, 1, 0, 500000, 100000, 500000, 10, 0, 10, 1000, 1, 500), 500);
  EXPECT_EQ(bands.m_Levels[3], 1);
  // An index beyond the capacity grows both arrays by 10.
  EXPECT_EQ(bands.Place(4, 1, 0, 900000, 100000, 900000, 10, 0, 10, 1000, 1, 0), 1);
  EXPECT_EQ(bands.m_nCapacity, 14);
  EXPECT_EQ(bands.m_Levels.size(), 14u);
}

TEST(C1BandPlacement, IndexOneNeverCompares)
{
  C1BandPlacement bands(2);
  EXPECT_EQ(bands.Place(2, 1, 0, 0, 100000, 0, 10, 0, 10, 1000, 1, 500), 500);
  // Load 2 already lies on this very stretch, yet index 1 still gets level 1.
  EXPECT_EQ(bands.Place(1, 1, 0, 0, 100000, 0, 10, 0, 10, 1000, 1, 0), 1);
  EXPECT_EQ(bands.m_Levels[1], 1);
}
