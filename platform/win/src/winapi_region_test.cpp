#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{
RECT Box(HRGN r)
{
  RECT box{};
  GetRgnBox(r, &box);
  return box;
}

int Area(HRGN r)
{
  const DWORD size = GetRegionData(r, 0, nullptr);
  std::vector<BYTE> buffer(size);
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  GetRegionData(r, size, data);
  const RECT* rects = reinterpret_cast<const RECT*>(data->Buffer);
  int area = 0;
  for (DWORD i = 0; i < data->rdh.nCount; ++i)
    area += (rects[i].right - rects[i].left) * (rects[i].bottom - rects[i].top);
  return area;
}
}

TEST(Region, RectanglePolygonCoversTheSamePixelsAsTheRectangle)
{
  const POINT square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const HRGN p = CreatePolygonRgn(square, 4, ALTERNATE);
  const HRGN r = CreateRectRgn(0, 0, 10, 10);
  EXPECT_TRUE(EqualRgn(p, r));
  EXPECT_EQ(GetRgnBox(p, nullptr), ERROR);
  RECT box;
  EXPECT_EQ(GetRgnBox(p, &box), SIMPLEREGION);
  EXPECT_TRUE(PtInRegion(p, 0, 0));
  EXPECT_FALSE(PtInRegion(p, 10, 5)); // the right edge lies outside
  DeleteObject(p);
  DeleteObject(r);
}

TEST(Region, TriangleSampledAtPixelCentres)
{
  // Right triangle with legs 10: at the centre height y + 0.5 of row y the hypotenuse is at
  // x = 9.5 - y, and pixel x is in when its centre x + 0.5 < 9.5 - y, so row y has 9 - y pixels:
  // 9 + 8 + … + 1 = 45, none in row 9.
  const POINT tri[] = {{0, 0}, {10, 0}, {0, 10}};
  const HRGN t = CreatePolygonRgn(tri, 3, ALTERNATE);
  EXPECT_EQ(Area(t), 45);
  EXPECT_TRUE(PtInRegion(t, 0, 8));
  EXPECT_FALSE(PtInRegion(t, 0, 9));
  EXPECT_TRUE(PtInRegion(t, 8, 0));
  EXPECT_FALSE(PtInRegion(t, 9, 0));
  const RECT box = Box(t);
  EXPECT_EQ(box.right, 9);
  EXPECT_EQ(box.bottom, 9);
  DeleteObject(t);
}

TEST(Region, WindingFillsTheInnerLoopAlternateLeavesItOut)
{
  // Two squares drawn the same way round: winding fills both, alternate leaves a hole.
  const POINT loops[] = {{0, 0}, {30, 0}, {30, 30}, {0, 30}, {10, 10}, {20, 10}, {20, 20}, {10, 20}};
  const INT counts[] = {4, 4};
  const HRGN alt = CreatePolyPolygonRgn(loops, counts, 2, ALTERNATE);
  const HRGN wind = CreatePolyPolygonRgn(loops, counts, 2, WINDING);
  EXPECT_EQ(Area(alt), 900 - 100);
  EXPECT_EQ(Area(wind), 900);
  EXPECT_FALSE(PtInRegion(alt, 15, 15));
  EXPECT_TRUE(PtInRegion(wind, 15, 15));
  DeleteObject(alt);
  DeleteObject(wind);
}

struct CombineCase
{
  int mode;
  int kind;
  int area;
};

// Parameterised test names show the mode, not the case's bytes.
void PrintTo(const CombineCase& c, std::ostream* os)
{
  *os << "mode " << c.mode << ", area " << c.area;
}

class RegionCombine : public ::testing::TestWithParam<CombineCase>
{
};

// A = [0,20)², B = [10,30)²: overlap 100 pixels, each 400.
TEST_P(RegionCombine, OfTwoOverlappingSquares)
{
  const HRGN a = CreateRectRgn(0, 0, 20, 20), b = CreateRectRgn(10, 10, 30, 30), d = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(CombineRgn(d, a, b, GetParam().mode), GetParam().kind);
  EXPECT_EQ(Area(d), GetParam().area);
  DeleteObject(a);
  DeleteObject(b);
  DeleteObject(d);
}

INSTANTIATE_TEST_SUITE_P(Modes, RegionCombine,
                         ::testing::Values(CombineCase{RGN_AND, SIMPLEREGION, 100},
                                           CombineCase{RGN_OR, COMPLEXREGION, 700},
                                           CombineCase{RGN_XOR, COMPLEXREGION, 600},
                                           CombineCase{RGN_DIFF, COMPLEXREGION, 300},
                                           CombineCase{RGN_COPY, SIMPLEREGION, 400}));

TEST(Region, DisjointAndIsEmptyAndOffsetMoves)
{
  const HRGN a = CreateRectRgn(0, 0, 5, 5), b = CreateRectRgn(10, 10, 15, 15), d = CreateRectRgn(0, 0, 1, 1);
  EXPECT_EQ(CombineRgn(d, a, b, RGN_AND), NULLREGION);
  EXPECT_EQ(OffsetRgn(a, 10, 10), SIMPLEREGION);
  EXPECT_TRUE(EqualRgn(a, b));
  RECT probe{14, 14, 20, 20};
  EXPECT_TRUE(RectInRegion(b, &probe));
  probe = RECT{15, 15, 20, 20};
  EXPECT_FALSE(RectInRegion(b, &probe));
  EXPECT_EQ(CombineRgn(d, a, 0, RGN_OR), ERROR);
  DeleteObject(a);
  DeleteObject(b);
  DeleteObject(d);
  EXPECT_FALSE(PtInRegion(a, 12, 12)); // a deleted handle is no region
}

TEST(Region, EllipseIsSymmetricAndInsideItsBox)
{
  const HRGN e = CreateEllipticRgn(0, 0, 40, 20);
  const RECT box = Box(e);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.right, 40);
  EXPECT_EQ(box.bottom, 20);
  EXPECT_TRUE(PtInRegion(e, 20, 10));
  EXPECT_FALSE(PtInRegion(e, 0, 0));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(PtInRegion(e, x, y), PtInRegion(e, 39 - x, 19 - y)) << x << "," << y;
  DeleteObject(e);
}

// A polygon of absurd coordinates (a damaged document's geometry) gives the rows a device can
// show, not billions of them.
TEST(Region, APolygonOfAbsurdCoordinatesIsCutToTheRowsADeviceShows)
{
  const POINT band[] = {{0, -2147483647}, {10, -2147483647}, {10, 2147483647}, {0, 2147483647}};
  const HRGN b = CreatePolygonRgn(band, 4, ALTERNATE);
  const RECT box = Box(b);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.right, 10);
  EXPECT_EQ(box.top, -65536);
  EXPECT_EQ(box.bottom, 65536);
  EXPECT_TRUE(PtInRegion(b, 5, 0));
  DeleteObject(b);
}
