#include "CPolyField.h"

#include "toolbox_builders.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const XYVector kSquare2 = {XY{-1, -1}, XY{-1, 1}, XY{1, 1}, XY{1, -1}};

void ExpectPoint(const XYZ& p, double x, double y, double z, double tol = 1e-12)
{
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
  EXPECT_NEAR(p.z, z, tol);
}

// Distance of a point from the x axis.
double FromXAxis(const XYZ& p) { return std::hypot(p.y, p.z); }
} // namespace

TEST(CPolyFieldSweeps, BarsAlongTheAxes)
{
  CPolyField f;
  // Along -z: no rotation. Four side quadrilaterals, then the start face (first point repeated)
  // at z 0 and the end face at z -5.
  ASSERT_EQ(f.AddBar(MakePoint3D(0, 0, 0), MakePoint3D(0, 0, -5), kSquare2), 6);
  const XYZVectorVector p = f.GetPolygons();
  ExpectPoint(p[0][0], -1, -1, 0);
  ExpectPoint(p[0][1], -1, -1, -5);
  ExpectPoint(p[0][2], -1, 1, -5);
  ExpectPoint(p[0][3], -1, 1, 0);
  ASSERT_EQ(p[4].size(), 5u);
  ExpectPoint(p[4][4], -1, -1, 0);
  ASSERT_EQ(p[5].size(), 5u);
  for (const XYZ& q : p[5])
    EXPECT_NEAR(q.z, -5.0, 1e-12);
  EXPECT_EQ(p[0][0].tol, 0.0001);

  struct Case
  {
    XYZ end;
    XY section;   // one section point
    XYZ atStart;  // where it lies at the start
    XYZ atEnd;    // and at the end
  };
  // Along +x: A 0, B 270, the section's x on the world z axis (cos 270, 0, -sin 270) = (0, 0, 1).
  // Along +y: A 90, B 0, the section's y on +z. Along -x: B 90, x on -z. Along +z: B 180.
  const Case cases[] = {
      {MakePoint3D(3, 0, 0), XY{1, 0}, MakePoint3D(0, 0, 1), MakePoint3D(3, 0, 1)},
      {MakePoint3D(0, 4, 0), XY{0, 1}, MakePoint3D(0, 0, 1), MakePoint3D(0, 4, 1)},
      {MakePoint3D(-2, 0, 0), XY{1, 0}, MakePoint3D(0, 0, -1), MakePoint3D(-2, 0, -1)},
      {MakePoint3D(0, 0, 2), XY{1, 0}, MakePoint3D(-1, 0, 0), MakePoint3D(-1, 0, 2)},
      {MakePoint3D(0, -3, 0), XY{0, 1}, MakePoint3D(0, 0, -1), MakePoint3D(0, -3, -1)},
  };
  for (const Case& k : cases)
  {
    CPolyField g;
    ASSERT_EQ(g.AddBar(MakePoint3D(0, 0, 0), k.end, XYVector{k.section, XY{0, 0}, XY{-0.5, -0.5}}), 5);
    ExpectPoint(g.GetPolygons()[3][0], k.atStart.x, k.atStart.y, k.atStart.z);
    ExpectPoint(g.GetPolygons()[4][0], k.atEnd.x, k.atEnd.y, k.atEnd.z);
  }
}

TEST(CPolyFieldSweeps, EveryDirectionClassPutsTheEndFaceAcrossTheAxisAtTheEnd)
{
  // For every class of dx, dy and dz the local axis (0, 0, -1) must turn into the bar's
  // direction: the end face's centre lies at the end point, its points at right angles to the
  // axis, and the section's x stays horizontal. Where a base angle has a zero leg it is the
  // toolbox's right angle 1.5707963093416042, 1.7e-8 short of π/2: hence 1e-7 of a length of 3.6.
  for (int ix = -1; ix <= 1; ++ix)
    for (int iy = -1; iy <= 1; ++iy)
      for (int iz = -1; iz <= 1; ++iz)
      {
        if (!ix && !iy && !iz)
          continue;
        const XYZ s = MakePoint3D(1, 2, 3), e = MakePoint3D(1 + 2 * ix, 2 + 3 * iy, 3 + 1.5 * iz);
        CPolyField f;
        ASSERT_EQ(f.AddBar(s, e, kSquare2), 6);
        const XYZVector end = f.GetPolygons()[5];
        double cx = 0, cy = 0, cz = 0;
        for (int i = 0; i < 4; ++i)
        {
          cx += end[i].x / 4;
          cy += end[i].y / 4;
          cz += end[i].z / 4;
          const double along = (end[i].x - e.x) * (e.x - s.x) + (end[i].y - e.y) * (e.y - s.y) +
                               (end[i].z - e.z) * (e.z - s.z);
          EXPECT_NEAR(along, 0.0, 1e-7) << ix << iy << iz;
        }
        EXPECT_NEAR(cx, e.x, 1e-7) << ix << iy << iz;
        EXPECT_NEAR(cy, e.y, 1e-7) << ix << iy << iz;
        EXPECT_NEAR(cz, e.z, 1e-7) << ix << iy << iz;
        // Section points (-1, -1) and (1, -1) differ in the section's x only: a level edge.
        EXPECT_NEAR(end[0].y, end[3].y, 1e-7) << ix << iy << iz;
      }
}

TEST(CPolyFieldSweeps, SectionCountsThatFitAndThoseThatDoNot)
{
  struct Case
  {
    XYVector a, b;
    int result;
  };
  const XYVector three = {XY{0, 0}, XY{1, 0}, XY{0, 1}};
  const XYVector apex = {XY{0, 0}};
  // Equal counts, or one point against a section: n + 2; otherwise 0 and an empty field. Two
  // empty sections give two empty end faces.
  const Case cases[] = {{kSquare2, three, 0}, {kSquare2, apex, 6}, {apex, kSquare2, 6},
                        {XYVector{}, apex, 0}, {XYVector{}, XYVector{}, 2}};
  for (const Case& k : cases)
  {
    CPolyField f;
    f.AddPolygon(XYZVector{MakePoint3D(9, 9, 9)});
    f.Triangulate();
    EXPECT_EQ(f.AddTaperedBar(MakePoint3D(0, 0, 0), MakePoint3D(0, 0, -2), k.a, k.b), k.result);
    EXPECT_EQ(f.GetPolygonCount(), k.result);
    EXPECT_FALSE(f.IsTriangulated());
  }
  // A pyramid: four sides with the apex repeated, the base, and the apex closed on itself.
  CPolyField f;
  f.AddTaperedBar(MakePoint3D(0, 0, 0), MakePoint3D(0, 0, -2), kSquare2, apex);
  const XYZVectorVector p = f.GetPolygons();
  ExpectPoint(p[0][1], 0, 0, -2);
  ExpectPoint(p[0][2], 0, 0, -2);
  EXPECT_EQ(p[5].size(), 2u);
  // A bar of no length has its faces at the start point, with no coordinate that is not finite.
  CPolyField zero;
  ASSERT_EQ(zero.AddBar(MakePoint3D(1, 1, 1), MakePoint3D(1, 1, 1), kSquare2), 6);
  for (const XYZVector& polygon : zero.GetPolygons())
    for (const XYZ& q : polygon)
    {
      EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z));
      EXPECT_NEAR(q.z, 1.0, 1e-12);
    }
}

TEST(CPolyFieldSweeps, RectangularBarAndLoft)
{
  CPolyField f;
  ASSERT_EQ(f.AddRectangularBar(MakePoint3D(0, 0, 0), MakePoint3D(0, 0, -1), 2, 4), 6);
  const XYZVector start = f.GetPolygons()[4];
  ExpectPoint(start[0], -1, -2, 0);
  ExpectPoint(start[1], -1, 2, 0);
  ExpectPoint(start[2], 1, 2, 0);
  ExpectPoint(start[3], 1, -2, 0);

  const XYZVector a = {MakePoint3D(0, 0, 0), MakePoint3D(1, 0, 0), MakePoint3D(1, 1, 0)};
  const XYZVector b = {MakePoint3D(0, 0, 5), MakePoint3D(2, 0, 5), MakePoint3D(2, 2, 5)};
  EXPECT_EQ(f.AddLoft(a, b), 5);
  ExpectPoint(f.GetPolygons()[0][1], 0, 0, 5); // as given, not transformed
  EXPECT_EQ(f.AddLoft(a, XYZVector{}), 0);
  EXPECT_TRUE(f.IsEmpty());
}

TEST(CPolyFieldSweeps, PyramidTips)
{
  struct Case
  {
    int kind;
    int count;
    COLORREF colour;
  };
  const Case cases[] = {{0, 0, 0x00FF00}, {2, 6, 0x4040C0}, {1, 12, 0x4040C0}, {3, 6, 0x4040C0}};
  for (const Case& k : cases)
  {
    CPolyField f(nullptr, 0x00FF00, true);
    f.AddPolygon(XYZVector{MakePoint3D(9, 9, 9)});
    EXPECT_EQ(f.AddPyramidTip(MakePoint3D(0, 0, 0), MakePoint3D(0, 1, 0), k.kind, 1.0), k.count) << k.kind;
    EXPECT_EQ(f.GetPolygonCount(), k.count);
    EXPECT_EQ(f.GetColour(), k.colour);
    if (k.kind != 1)
      continue;
    // Size 1, direction +y: the apex at the origin, the base at y = -1, the plate from y -1.1
    // to -1.2, ±0.5 across.
    const XYZVectorVector p = f.GetPolygons();
    ExpectPoint(p[0][0], 0, 0, 0);
    for (const XYZ& q : p[5])
      EXPECT_NEAR(q.y, -1.0, 1e-12);
    for (const XYZ& q : p[10])
      EXPECT_NEAR(q.y, -1.1, 1e-12);
    for (const XYZ& q : p[11])
    {
      EXPECT_NEAR(q.y, -1.2, 1e-12);
      EXPECT_NEAR(std::fabs(q.x), 0.5, 1e-12);
      EXPECT_NEAR(std::fabs(q.z), 0.5, 1e-12);
    }
  }
}

TEST(CPolyFieldSweeps, BoltOfShankNutAndWasher)
{
  CPolyField f;
  // d 1, e 2, from (0, 0, 0) along +x: shank from x -2 (Q3 = p1 - e) to 10, radius 0.5, 12
  // points; nut from -1.4 (p1 - 0.7 e) to -0.4 (p1 - 0.2 e), radius 0.7, 6 points; washer from
  // -0.4 to 0, radius 0.85, 12 points: 14 + 8 + 14 polygons.
  ASSERT_EQ(f.AddBolt(MakePoint3D(0, 0, 0), MakePoint3D(10, 0, 0), 1.0, 2.0), 36);
  const XYZVectorVector p = f.GetPolygons();
  struct Piece
  {
    int start; // index of the start face
    double from, to, radius;
  };
  const Piece pieces[] = {{12, -2, 10, 0.5}, {20, -1.4, -0.4, 0.7}, {34, -0.4, 0, 0.85}};
  for (const Piece& k : pieces)
  {
    EXPECT_NEAR(p[k.start][0].x, k.from, 1e-12) << k.start;
    EXPECT_NEAR(p[k.start + 1][0].x, k.to, 1e-12) << k.start;
    EXPECT_NEAR(FromXAxis(p[k.start][0]), k.radius, 1e-12) << k.start;
  }
  // d 0, or no length: 0 and the field as it was.
  CPolyField g;
  g.AddPolygon(XYZVector{MakePoint3D(9, 9, 9)});
  EXPECT_EQ(g.AddBolt(MakePoint3D(0, 0, 0), MakePoint3D(10, 0, 0), 0.0, 2.0), 0);
  EXPECT_EQ(g.AddBolt(MakePoint3D(1, 0, 0), MakePoint3D(1, 0, 0), 1.0, 2.0), 0);
  EXPECT_EQ(g.GetPolygonCount(), 1);
}

TEST(CPolyFieldSweeps, HexBoltsFromTheTable)
{
  // Size 20, set 0, from p1 (0, 0, 0) to p2 (100, 0, 0): d 20, k 13, m 19, s 30, dw 37, t 8; no
  // head washer (T1 0), nut washer T2 8. Head from -13 to 0 (radius s/2 15); shank from 0 to
  // 100 + 8 + 19 + 4 = 131 (radius 10); nut washer 100 to 108 (18.5); nut 108 to 127 (15);
  // chamfer 131 to 100 + 8 + 19 + 6 = 133 (radius 10 to 5). D 10 halves every size: f = 10/20.
  struct Piece
  {
    int start;
    double from, to, radius, endRadius;
  };
  struct Case
  {
    int size;
    double D;
    double f;
  };
  const Piece pieces[] = {{6, -13, 0, 15, 15},        {32, 0, 131, 10, 10},     {58, 100, 108, 18.5, 18.5},
                          {66, 108, 127, 15, 15},     {92, 131, 133, 10, 5}};
  const Case cases[] = {{20, 0, 1.0}, {2, 0, 1.0}, {20, 10, 0.5}};
  for (const Case& k : cases)
  {
    CPolyField f;
    ASSERT_EQ(f.AddHexBolt(k.size, 0, MakePoint3D(0, 0, 0), MakePoint3D(100, 0, 0), k.D), 94);
    const XYZVectorVector p = f.GetPolygons();
    for (const Piece& q : pieces)
    {
      // Lengths beyond p2 scale about p2.
      const auto at = [&](double x) { return x <= 0 ? x * k.f : (x < 100 ? x : 100 + (x - 100) * k.f); };
      EXPECT_NEAR(p[q.start][0].x, at(q.from), 1e-9) << k.size << " " << q.start;
      EXPECT_NEAR(p[q.start + 1][0].x, at(q.to), 1e-9) << k.size << " " << q.start;
      EXPECT_NEAR(FromXAxis(p[q.start][0]), q.radius * k.f, 1e-9) << k.size << " " << q.start;
      EXPECT_NEAR(FromXAxis(p[q.start + 1][0]), q.endRadius * k.f, 1e-9) << k.size << " " << q.start;
    }
  }
  // Set 1 adds the head washer (t 4, dw 37): the head from -(13 + 4) to -4, the washer -4 to 0.
  CPolyField f;
  ASSERT_EQ(f.AddHexBolt(24, 1, MakePoint3D(0, 0, 0), MakePoint3D(100, 0, 0), 0), 120);
  CPolyField g;
  ASSERT_EQ(g.AddHexBolt(20, 1, MakePoint3D(0, 0, 0), MakePoint3D(100, 0, 0), 0), 120);
  EXPECT_NEAR(g.GetPolygons()[6][0].x, -17, 1e-9);
  EXPECT_NEAR(g.GetPolygons()[7][0].x, -4, 1e-9);
  EXPECT_NEAR(g.GetPolygons()[32][0].x, -4, 1e-9);
  EXPECT_NEAR(FromXAxis(g.GetPolygons()[32][0]), 18.5, 1e-9);
  EXPECT_NEAR(g.GetPolygons()[33][0].x, 0, 1e-9);
  EXPECT_EQ(f.AddHexBolt(24, 0, MakePoint3D(0, 0, 0), MakePoint3D(100, 0, 0), 0), 94);
  // Sizes outside the table leave the field as it was.
  for (int size : {18, 37, 8, -1})
    EXPECT_EQ(f.AddHexBolt(size, 0, MakePoint3D(0, 0, 0), MakePoint3D(100, 0, 0), 0), 0) << size;
  EXPECT_EQ(f.GetPolygonCount(), 94);
}

TEST(CPolyFieldSweeps, WheelsOfAnUnknownProfileCollapseOnTheCentre)
{
  // A profile the register does not know has extents 0: the pieces are still built (tread and
  // flanges of n + 2 polygons), all at the centre.
  CPolyField f;
  EXPECT_EQ(f.AddDoubleFlangedWheel(MakePoint3D(1, 2, 3), "unbekannt", 8, 1.0), 30);
  for (const XYZVector& polygon : f.GetPolygons())
    for (const XYZ& q : polygon)
      ExpectPoint(q, 1, 2, 3);
  EXPECT_EQ(f.AddSingleFlangedWheel(MakePoint3D(1, 2, 3), "unbekannt", 8, 1.0), 20);
  EXPECT_EQ(f.AddSingleFlangedWheel(MakePoint3D(1, 2, 3), "unbekannt", 8, 0.0), 0);
  EXPECT_EQ(f.GetPolygonCount(), 20);
}
