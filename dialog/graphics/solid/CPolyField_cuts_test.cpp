#include "CPolyField.h"

#include "CSBGeometry.h"
#include "toolbox_builders.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
XYZ P(double x, double y, double z) { return MakePoint3D(x, y, z); }

const XYZVector kUnitSquare = {P(0, 0, 0), P(1, 0, 0), P(1, 1, 0), P(0, 1, 0)};
// The plane x = 0.5.
const CSBEbene kHalfX = MakePlaneFromPoints(P(0.5, 0, 0), P(0.5, 1, 0), P(0.5, 0, 1));

// Area of a polygon in a plane z = const (shoelace).
double AreaXY(const XYZVector& p)
{
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i)
  {
    const XYZ& u = p[i];
    const XYZ& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return std::fabs(a) / 2;
}

bool AnyAtOrigin(const XYZVector& p)
{
  for (const XYZ& q : p)
    if (q.x == 0 && q.y == 0 && q.z == 0)
      return true;
  return false;
}
} // namespace

TEST(CPolyFieldCuts, SquareCutByAPlaneKeepsOneSide)
{
  struct Case
  {
    bool keep;
    double sign; // +1: x ≤ 0.5 kept, -1: x ≥ 0.5
  };
  for (const Case& k : {Case{true, 1.0}, Case{false, -1.0}})
  {
    CPolyField f;
    f.AddPolygon(kUnitSquare);
    f.CutWithPlane(kHalfX, CutReferencePoint{0, 0.5, 0, k.keep}, false);
    EXPECT_FALSE(f.IsTriangulated());
    ASSERT_GE(f.GetPolygonCount(), 1);
    double area = 0;
    for (const XYZVector& piece : f.GetPolygons())
    {
      EXPECT_GE(piece.size(), 3u);
      EXPECT_LE(piece.size(), 4u);
      for (const XYZ& q : piece)
        EXPECT_LE(k.sign * (q.x - 0.5), 1e-9) << q.x;
      area += AreaXY(piece);
    }
    EXPECT_NEAR(area, 0.5, 1e-9); // half the square on either side
  }
}

TEST(CPolyFieldCuts, TrianglesByTheirCornersSides)
{
  struct Case
  {
    XYZVector triangle;
    bool keep;
    std::size_t points; // of the piece, 0 for nothing kept
  };
  // Plane x = 0.5, reference (0, 0.5, 0). Wholly on its side: the three corners; wholly beyond:
  // nothing. A corner in the plane with the rest beyond: not kept with keep set, and the whole
  // triangle kept with keep clear. Crossed with one corner kept: the corner and two crossings.
  const Case cases[] = {
      {{P(0, 0, 0), P(0.4, 0, 0), P(0, 1, 0)}, true, 3},
      {{P(0.6, 0, 0), P(1, 0, 0), P(1, 1, 0)}, true, 0},
      {{P(0.6, 0, 0), P(1, 0, 0), P(1, 1, 0)}, false, 3},
      {{P(0.5, 0, 0), P(1, 0, 0), P(0.5, 1, 0)}, true, 0},
      {{P(0.5, 0, 0), P(1, 0, 0), P(0.5, 1, 0)}, false, 3},
      {{P(0, 0, 0), P(1, 0, 0), P(1, 1, 0)}, true, 3},
      {{P(0, 0, 0), P(1, 0, 0), P(1, 1, 0)}, false, 4},
  };
  for (const Case& k : cases)
  {
    const XYZVector piece = CPolyField::CutPolygonWithPlane(
        MakePlaneFromPoints(k.triangle[0], k.triangle[1], k.triangle[2]), kHalfX, CutReferencePoint{0, 0.5, 0, k.keep});
    ASSERT_EQ(piece.size(), k.points) << k.triangle[0].x << " " << k.keep;
    if (k.points == 3 && k.triangle[0].x != 0)
      for (std::size_t i = 0; i < 3; ++i)
      {
        EXPECT_DOUBLE_EQ(piece[i].x, k.triangle[i].x);
        EXPECT_DOUBLE_EQ(piece[i].y, k.triangle[i].y);
      }
  }
  // (0, 0), (1, 0), (1, 1) keeping x ≤ 0.5: the corner and the crossings (0.5, 0), (0.5, 0.5).
  const XYZVector left = CPolyField::CutPolygonWithPlane(MakePlaneFromPoints(P(0, 0, 0), P(1, 0, 0), P(1, 1, 0)),
                                                         kHalfX, CutReferencePoint{0, 0.5, 0, true});
  ASSERT_EQ(left.size(), 3u);
  EXPECT_NEAR(left[1].x, 0.5, 1e-12);
  EXPECT_NEAR(left[1].y, 0.0, 1e-12);
  EXPECT_NEAR(left[2].x, 0.5, 1e-12);
  EXPECT_NEAR(left[2].y, 0.5, 1e-12);
  // A corner in the plane with the others on both sides (the plane through a corner of the
  // triangle's parallelogram): keeping y ≤ 0.5 of (0.5, 0.5), (0, 1), (0, 0) leaves (0, 0),
  // (0, 0.5), (0.5, 0.5), area 0.125.
  const XYZVector corner = CPolyField::CutPolygonWithPlane(
      MakePlaneFromPoints(P(0.5, 0.5, 0), P(0, 1, 0), P(0, 0, 0)),
      MakePlaneFromPoints(P(0, 0.5, 0), P(1, 0.5, 0), P(0, 0.5, 1)), CutReferencePoint{0.1, 0.1, 0, true});
  EXPECT_NEAR(AreaXY(corner), 0.125, 1e-12);
  for (const XYZ& q : corner)
    EXPECT_LE(q.y, 0.5 + 1e-12);
}

TEST(CPolyFieldCuts, EdgesTheSectionLineMissesAddNoPointAtTheOrigin)
{
  struct Case
  {
    CSBEbene plane;
    CutReferencePoint reference;
    std::size_t points;
  };
  // The triangle (5, 5, 0), (6, 5, 0), (5, 6, 0): cut by y = 5.5, parallel to its first edge;
  // by a plane parallel to the triangle (no section line), on either side; by its own plane.
  const Case cases[] = {
      {MakePlaneFromPoints(P(0, 5.5, 0), P(1, 5.5, 0), P(0, 5.5, 1)), {5, 5, 0, true}, 4},
      {MakePlaneFromPoints(P(0, 5.5, 0), P(1, 5.5, 0), P(0, 5.5, 1)), {5, 6, 0, true}, 3},
      {MakePlaneFromPoints(P(0, 0, 1), P(1, 0, 1), P(0, 1, 1)), {0, 0, 0, true}, 3},
      {MakePlaneFromPoints(P(0, 0, 1), P(1, 0, 1), P(0, 1, 1)), {0, 0, 2, true}, 0},
      {MakePlaneFromPoints(P(0, 0, 0), P(1, 0, 0), P(0, 1, 0)), {0, 0, 2, false}, 3},
  };
  const CSBEbene triangle = MakePlaneFromPoints(P(5, 5, 0), P(6, 5, 0), P(5, 6, 0));
  for (const Case& k : cases)
  {
    const XYZVector piece = CPolyField::CutPolygonWithPlane(triangle, k.plane, k.reference);
    EXPECT_EQ(piece.size(), k.points);
    EXPECT_FALSE(AnyAtOrigin(piece));
  }
  // Keeping y ≤ 5.5: (5, 5), (6, 5), then (5.5, 5.5) on the far edge and (5, 5.5).
  const XYZVector piece = CPolyField::CutPolygonWithPlane(triangle, cases[0].plane, cases[0].reference);
  ASSERT_EQ(piece.size(), 4u);
  EXPECT_NEAR(piece[2].x, 5.5, 1e-12);
  EXPECT_NEAR(piece[2].y, 5.5, 1e-12);
  EXPECT_NEAR(piece[3].x, 5.0, 1e-12);
  EXPECT_NEAR(piece[3].y, 5.5, 1e-12);
}

TEST(CPolyFieldCuts, ClosingTheCutOfABox)
{
  CPolyField box;
  box.AddBar(P(0.5, 0.5, 1), P(0.5, 0.5, 0), XYVector{XY{-0.5, -0.5}, XY{-0.5, 0.5}, XY{0.5, 0.5}, XY{0.5, -0.5}});
  ASSERT_EQ(box.GetPolygonCount(), 6);
  const CSBEbene middle = MakePlaneFromPoints(P(0, 0, 0.5), P(1, 0, 0.5), P(0, 1, 0.5));
  box.CutWithPlane(middle, CutReferencePoint{0.5, 0.5, 0, true}, true);
  // The outlines: polygons wholly in the plane z = 0.5, without repeated points and without a
  // point between two collinear neighbours; together they close the unit square of the cut.
  int outlines = 0;
  double area = 0;
  for (const XYZVector& p : box.GetPolygons())
  {
    bool inPlane = p.size() >= 3;
    for (const XYZ& q : p)
      inPlane = inPlane && std::fabs(q.z - 0.5) < 1e-9;
    if (!inPlane)
    {
      for (const XYZ& q : p)
        EXPECT_LE(q.z, 0.5 + 1e-9);
      continue;
    }
    ++outlines;
    area += AreaXY(p);
    for (std::size_t i = 0; i < p.size(); ++i)
    {
      for (std::size_t j = i + 1; j < p.size(); ++j)
        EXPECT_FALSE(std::fabs(p[i].x - p[j].x) < 1e-4 && std::fabs(p[i].y - p[j].y) < 1e-4);
      const XYZ& a = p[(i + p.size() - 1) % p.size()];
      const XYZ& b = p[i];
      const XYZ& c = p[(i + 1) % p.size()];
      const double cross = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
      EXPECT_GT(std::fabs(cross), 1e-9) << "collinear point " << i;
    }
  }
  EXPECT_GE(outlines, 1);
  EXPECT_NEAR(area, 1.0, 1e-9);
}

TEST(CPolyFieldCuts, CuttingByTheFacesOfAnotherField)
{
  // An other field without a face of three points: one after the other the field stays as it
  // was (not triangulated); face by face nothing is gathered.
  for (bool perFace : {false, true})
  {
    CPolyField f;
    f.AddPolygon(kUnitSquare);
    CPolyField other;
    other.AddPolygon(XYZVector{P(0, 0, 0), P(1, 0, 0)});
    f.CutWithField(other, CutReferencePoint{0, 0, 0, true}, false, perFace);
    EXPECT_EQ(f.GetPolygonCount(), perFace ? 0 : 1);
    EXPECT_FALSE(f.IsTriangulated());
  }
  // Two planes x = 0.5 and y = 0.5 one after the other keep the quarter x, y ≤ 0.5; face by
  // face each keeps its half, gathered: area 0.5 + 0.5.
  struct Case
  {
    bool perFace;
    double area;
  };
  for (const Case& k : {Case{false, 0.25}, Case{true, 1.0}})
  {
    CPolyField f(nullptr, 0x00FF00, false);
    f.AddPolygon(kUnitSquare);
    CPolyField other;
    other.AddPolygon(XYZVector{P(0.5, 0, 0), P(0.5, 1, 0), P(0.5, 0, 1)});
    other.AddPolygon(XYZVector{P(0, 0.5, 0), P(1, 0.5, 0), P(0, 0.5, 1)});
    f.CutWithField(other, CutReferencePoint{0.1, 0.1, 0, true}, false, k.perFace);
    double area = 0;
    for (const XYZVector& p : f.GetPolygons())
      area += AreaXY(p);
    EXPECT_NEAR(area, k.area, 1e-9) << k.perFace;
    EXPECT_EQ(f.GetColour(), 0x00FF00u);
    EXPECT_FALSE(f.IsReflective());
  }
  // One face: the same as the field of that face alone.
  CPolyField f;
  f.AddPolygon(kUnitSquare);
  f.CutWithPolygon(XYZVector{P(0.5, 0, 0), P(0.5, 1, 0), P(0.5, 0, 1)}, CutReferencePoint{0, 0.5, 0, true}, false);
  double area = 0;
  for (const XYZVector& p : f.GetPolygons())
    area += AreaXY(p);
  EXPECT_NEAR(area, 0.5, 1e-9);
}

TEST(CPolyFieldCuts, SectionOutlinesChainTheEdgesInThePlane)
{
  // Two edges in z = 0 that no other edge continues: the first gives an outline of its start
  // point alone, the one left over is dropped.
  CPolyField f;
  f.AddPolygon(XYZVector{P(0, 0, 0), P(1, 0, 0), P(0, 0, 1)});
  f.AddPolygon(XYZVector{P(5, 5, 0), P(6, 5, 0), P(5, 5, 1)});
  const CSBEbene ground = MakePlaneFromPoints(P(0, 0, 0), P(1, 0, 0), P(0, 1, 0));
  const XYZVectorVector lone = f.SectionOutlines(ground);
  ASSERT_EQ(lone.size(), 1u);
  ASSERT_EQ(lone[0].size(), 1u);
  EXPECT_DOUBLE_EQ(lone[0][0].x, 0.0);
  // Three edges of a triangle given apart, one reversed and off by less than the third decimal:
  // one outline of the three corners.
  CPolyField g;
  g.AddPolygon(XYZVector{P(0, 0, 0), P(2, 0, 0), P(2, 0, 1), P(0, 0, 1)});
  g.AddPolygon(XYZVector{P(2, 0, 0), P(0, 2, 0), P(0, 2, 1), P(2, 0, 1)});
  g.AddPolygon(XYZVector{P(0, 0, 0), P(0, 2.0004, 0), P(0, 2, 1), P(0, 0, 1)});
  const XYZVectorVector triangle = g.SectionOutlines(ground);
  ASSERT_EQ(triangle.size(), 1u);
  EXPECT_EQ(triangle[0].size(), 3u);
  EXPECT_EQ(g.GetPolygonCount(), 3); // the field is not changed
}

TEST(CPolyFieldCuts, CleanUpsOfPointsAndPolygons)
{
  XYZVector points = {P(0, 0, 0), P(1, 0, 0), P(2, 0, 0), P(2, 1, 0)};
  CPolyField::RemoveCollinearPoints(points);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_DOUBLE_EQ(points[1].x, 2.0);
  EXPECT_DOUBLE_EQ(points[1].y, 0.0);
  XYZVector two = {P(0, 0, 0), P(1, 0, 0)};
  CPolyField::RemoveCollinearPoints(two);
  EXPECT_EQ(two.size(), 2u);

  CPolyField f;
  const XYZVector t = {P(0, 0, 0), P(1, 0, 0), P(0, 1, 0)};
  f.AddPolygon(t);
  f.AddPolygon(XYZVector{P(0, 0, 0), P(0, 1, 0), P(1, 0, 0)}); // the same, reversed
  f.AddPolygon(XYZVector{P(1, 0, 0), P(0, 1, 0), P(0, 0, 0)}); // the same, from another corner
  f.AddPolygon(XYZVector{P(0, 0, 0), P(1, 0, 0), P(0, 2, 0)});
  f.RemoveDuplicatePolygons();
  ASSERT_EQ(f.GetPolygonCount(), 2);
  EXPECT_DOUBLE_EQ(f.GetPolygons()[1][2].y, 2.0);

  std::vector<int> list = {3, 1, 2};
  SortIndexList(list, true);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
  SortIndexList(list, false);
  EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
  CSBPunkt a(1, 2, 3), b(4, 5, 6);
  SwapGeometryPoints(a, b);
  EXPECT_EQ(a.m_dX, 4.0);
  EXPECT_EQ(b.m_dZ, 3.0);
}
