/*
 * Checks the line and segment types against lines worked out by hand, then the builder functions
 * that make points, pairs and lists. Results that pass through the tangent are compared with small
 * tolerances, stored or copied values exactly. Many builder cases start from a filled destination
 * or an unusual tolerance, to show whether a function replaces, appends, keeps or resets.
 */
#include "ValueTypes.h"
#include "toolbox_builders.h"
#include "toolbox_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Line2D, DefaultIsTheDiagonal)
{
  Line2D line;
  EXPECT_EQ(line.GetAngle(), 0.7853981633974483);
  EXPECT_NEAR(line.GetSlope(), 1.0, 1e-15);
  // Exact even if the slope is slightly off 1, because the start point is the origin and the slope
  // is multiplied by 0.
  EXPECT_EQ(line.GetIntercept(), 0.0);
  EXPECT_EQ(line.GetStartPoint().x, 0.0);
  EXPECT_EQ(line.GetEndPoint().y, 1.0);
}

TEST(Line2D, VerticalLineHasAFiniteSlope)
{
  Line2D line;
  // Equal x values make dx 0, the case in which a direct dy / dx would divide by zero.
  line.SetThroughPoints(2, 0, 2, 5);
  EXPECT_EQ(line.GetAngle(), 1.5707963093416042);
  // tan of the stored right angle: 1 / (pi/2 - 1.5707963093416042) to first order, about 5.7e7
  EXPECT_NEAR(line.GetSlope(), 57295779.81445014, 1e-3);
  EXPECT_TRUE(std::isfinite(line.GetSlope()));
}

TEST(Line2D, QueriesOnAKnownLine)
{
  Line2D line;
  line.SetThroughPoints(XY{0, 1}, XY{2, 5});  // y = 2x + 1
  EXPECT_NEAR(line.GetSlope(), 2, 1e-14);
  EXPECT_NEAR(line.GetIntercept(), 1, 1e-14);
  EXPECT_NEAR(line.YAtX(3), 7, 1e-13);
  EXPECT_NEAR(line.XAtY(7), 3, 1e-13);
  EXPECT_NEAR(line.XAtYForSlope(4, 9), 2, 1e-13);  // (9 - 1) / 4
  EXPECT_NEAR(line.PointAtX(1).y, 3, 1e-13);
  EXPECT_NEAR(line.PointAtY(3).x, 1, 1e-13);
  // The parallel through (1, 0) has the intercept 0 - 2 * 1.
  EXPECT_NEAR(line.InterceptThrough(1, 0), -2, 1e-13);

  const XY p = line.IntersectWith(-1, 4);  // 2x + 1 = -x + 4 at x = 1
  EXPECT_NEAR(p.x, 1, 1e-13);
  EXPECT_NEAR(p.y, 3, 1e-13);
  const XY q = line.IntersectWithPoints(0, 4, 4, 0);  // the same line y = -x + 4
  EXPECT_NEAR(q.x, 1, 1e-13);
  EXPECT_NEAR(q.y, 3, 1e-13);

  line.SetStartPoint(1, 1);  // now through (1, 1) and (2, 5): y = 4x - 3
  EXPECT_NEAR(line.GetSlope(), 4, 1e-13);
  EXPECT_NEAR(line.GetIntercept(), -3, 1e-13);
  // Keeps the start (1, 1) set before, so both points have y = 1 and the intercept is exactly 1.
  line.SetEndPoint(3, 1);  // horizontal
  EXPECT_EQ(line.GetAngle(), 0.0);
  EXPECT_EQ(line.GetIntercept(), 1.0);

  Line2D other;
  // This call and the next one cover the two overloads that mix a point with plain coordinates.
  other.SetThroughPoints(XY{0, 0}, 1, 2);
  EXPECT_NEAR(other.GetSlope(), 2, 1e-14);
  other.SetThroughPoints(0, 0, XY{1, 3});
  EXPECT_NEAR(other.GetSlope(), 3, 1e-14);
}

TEST(Line2D, PerpendicularParallelAndTranslated)
{
  Line2D horizontal;
  horizontal.SetThroughPoints(0, 0, 5, 0);
  // Angle 0 turned by pi/2 has an enormous tangent, so the height limit takes effect; the end
  // point's x is still the start's x plus 1.
  const Line2D up = horizontal.PerpendicularThrough(0, 0);
  EXPECT_EQ(up.GetEndPoint().x, 1.0);
  EXPECT_EQ(up.GetEndPoint().y, 294967296.0);  // held at this height, not at 2^32

  Line2D diagonal;  // angle pi/4
  const Line2D perp = diagonal.PerpendicularThrough(1, 1);
  // pi/4 turned by pi/2 is 3pi/4 with tangent -1; through (1, 1) that is y = -x + 2, hence 2 at x
  // = 0.
  EXPECT_NEAR(perp.GetSlope(), -1, 1e-12);
  EXPECT_NEAR(perp.YAtX(0), 2, 1e-12);

  // Moved by (-d sin a, d cos a): the diagonal y = x at distance sqrt 2 becomes y = x + 2.
  const Line2D par = diagonal.ParallelAtDistance(std::sqrt(2.0));
  EXPECT_NEAR(par.GetIntercept(), 2, 1e-12);
  EXPECT_NEAR(par.GetStartPoint().x, -1, 1e-12);
  EXPECT_NEAR(par.GetStartPoint().y, 1, 1e-12);

  const Line2D moved = diagonal.Translated(3, 0);
  // Moving y = x by 3 to the right gives y = x - 3.
  EXPECT_NEAR(moved.GetIntercept(), -3, 1e-12);
  EXPECT_EQ(moved.GetEndPoint().x, 4.0);
}

TEST(XYZSegment, PointsAndPercent)
{
  XYZSegment unit;
  EXPECT_EQ(unit.GetFirst().x, 0.0);
  EXPECT_EQ(unit.GetSecond().z, 1.0);
  EXPECT_EQ(unit.GetSecond().tol, 0.0001);

  // The tolerance 0.5 differs from the default, so the check on m.tol shows that an interpolated
  // point does not inherit it.
  XYZSegment s(0.5, 0, 0, 0, 0.5, 2, 4, 6);
  EXPECT_EQ(s.GetFirst().tol, 0.5);
  const XYZ m = s.PointAtPercent(50);
  EXPECT_EQ(m.tol, 0.0001);
  EXPECT_EQ(m.x, 1.0);
  EXPECT_EQ(m.y, 2.0);
  EXPECT_EQ(m.z, 3.0);
  s.SetSecond(XYZ{0.0001, -2, 0, 0});
  // Beyond 100 percent the line is extended: 0 + 1.5 * (-2 - 0) = -3.
  EXPECT_EQ(s.PointAtPercent(150).x, -3.0);
  s.SetFirst(XYZ{0.0001, 1, 1, 1});
  EXPECT_EQ(s.GetFirst().y, 1.0);
}

TEST(Builders, SingleValuesAndTolerances)
{
  // The unusual tolerance tells two kinds of builder apart: those that make a new point reset it
  // to 0.0001, while the list builders store the point as given.
  const XYZ loose{0.5, 1, 2, 3};
  EXPECT_EQ(MakePoint3DFromXYZ(loose).tol, 0.0001);
  EXPECT_EQ(MakePoint3DFromXYZ(loose).z, 3.0);
  const XYZVector kept = MakeXYZVector3(loose, loose, loose);
  EXPECT_EQ(kept[2].tol, 0.5);
  EXPECT_EQ(MakePoint3D(1, 2, 3).tol, 0.0001);
  EXPECT_EQ(MakePoint3DFromXY(XY{1, 2}, 7).z, 7.0);
  const XYZ withX = MakePoint3DWithX(9, loose);
  EXPECT_EQ(withX.x, 9.0);
  EXPECT_EQ(withX.y, 2.0);
  EXPECT_EQ(withX.tol, 0.0001);
  EXPECT_EQ(MakePoint2DFromXYZ(loose).y, 2.0);
  // 0.1f widened to double is not the double 0.1, so the expected value needs the same conversion.
  EXPECT_EQ(MakePoint2DFromFloats(0.1f, 2.0f).x, static_cast<double>(0.1f));
  const XYPair pair = MakeXYPair(XY{1, 2}, XY{3, 4});
  EXPECT_EQ(pair.p2.x, 3.0);
  const XYPairFloat pf = MakeXYPairWithFloat(XY{1, 2}, XY{3, 4}, 2.5f);
  EXPECT_EQ(pf.f, 2.5f);

  const ExportToStruct target = MakeStringPair("Ostrel", "Dach");
  EXPECT_EQ(target.strProgName, CString("Ostrel"));
  EXPECT_EQ(target.strModuleName, CString("Dach"));
  const TextPairWithFlag flagged = MakeTextPairWithFlag(MakeTextPair("a", "b"), 1);
  EXPECT_EQ(flagged.second, CString("b"));
  EXPECT_EQ(flagged.flag, 1);
}

TEST(Builders, FixedLengthLists)
{
  // Ten different x values reveal swapped or repeated arguments, which the size alone would not.
  const XYVector ten = MakeXYVector10(XY{1, 0}, XY{2, 0}, XY{3, 0}, XY{4, 0}, XY{5, 0}, XY{6, 0},
                                      XY{7, 0}, XY{8, 0}, XY{9, 0}, XY{10, 0});
  ASSERT_EQ(ten.size(), 10u);
  for (size_t i = 0; i < ten.size(); ++i)
    EXPECT_EQ(ten[i].x, static_cast<double>(i + 1));
  EXPECT_EQ(MakeXYVector1(XY{1, 1}).size(), 1u);
  // Only the last argument is not zero, so back() shows that it ends up last.
  EXPECT_EQ(MakeXYVector7(XY{}, XY{}, XY{}, XY{}, XY{}, XY{}, XY{7, 7}).back().y, 7.0);
  EXPECT_EQ(MakeXYZVector6(XYZ{}, XYZ{}, XYZ{}, XYZ{}, XYZ{}, XYZ{0.3, 6, 6, 6}).back().tol, 0.3);

  const XYZVector lifted = MakeXYZVectorFromXY(MakeXYVector2(XY{1, 2}, XY{3, 4}), 5);
  ASSERT_EQ(lifted.size(), 2u);
  EXPECT_EQ(lifted[1].x, 3.0);
  EXPECT_EQ(lifted[1].z, 5.0);

  const STRVector texts = MakeStringVector4("a", "b", "c", "d");
  EXPECT_EQ(texts, (STRVector{"a", "b", "c", "d"}));

  CStringArray strings;
  strings.Add("x");
  // Appending keeps the "x" already there, so the size is 1 + 3 and "c" has index 3.
  AppendStrings3(strings, "a", "b", "c");
  ASSERT_EQ(strings.GetSize(), 4);
  EXPECT_EQ(strings[3], CString("c"));

  CArray<double, double> values;
  values.Add(1);
  values.Add(2);
  AppendDoubles3(values, 3, 4, 5);
  ASSERT_EQ(values.GetSize(), 5);
  // Index 2 is the first appended value, behind the two that were there before.
  EXPECT_EQ(values[2], 3.0);
  EXPECT_EQ(values[4], 5.0);
}

TEST(Builders, CopiesAndSearches)
{
  EXPECT_TRUE(ContainsInt(3, INTVector{1, 2, 3}));
  EXPECT_FALSE(ContainsInt(4, INTVector{}));
  EXPECT_EQ(IntVectorSize(INTVector{1, 2}), 2);

  // The destination starts with other content to show that a copy replaces it. The result is 1 for
  // an empty source too, so it is not the number of elements.
  DBLVector d{9};
  EXPECT_EQ(CopyDoubleVector(DBLVector{1, 2}, d), 1);
  EXPECT_EQ(d, (DBLVector{1, 2}));
  INTVector i{9, 9, 9};
  EXPECT_EQ(CopyIntVector(INTVector{}, i), 1);
  EXPECT_TRUE(i.empty());
  STRVector s;
  EXPECT_EQ(CopyStringVector(STRVector{"a"}, s), 1);
  EXPECT_EQ(s[0], CString("a"));
  INTINTVector p{{0, 0}};
  CopyPairVector(INTINTVector{{1, 2}, {3, 4}}, p);
  EXPECT_EQ(p, (INTINTVector{{1, 2}, {3, 4}}));
}

TEST(Builders, FloatArrayConversions)
{
  CArray<float, float> floats;
  // Seven values, 0 to 6, fill two space points with one left over, or three plane points with one
  // left over; the return value counts points, not floats.
  for (int k = 0; k < 7; ++k)
    floats.Add(static_cast<float>(k));
  XYZVector points3{XYZ{}};
  EXPECT_EQ(MakeXYZVectorFromFloats(floats, points3), 2);  // the seventh value is left over
  ASSERT_EQ(points3.size(), 2u);
  EXPECT_EQ(points3[1].x, 3.0);
  EXPECT_EQ(points3[1].z, 5.0);
  EXPECT_EQ(points3[1].tol, 0.0001);

  XYVector points2{XY{}};
  EXPECT_EQ(MakeXYVectorFromFloats(floats, points2), 3);
  EXPECT_EQ(points2[2].y, 5.0);

  floats.RemoveAll();
  floats.Add(1);
  floats.Add(2);
  // Two values are too few for a space point: the count is 0, and the points of the earlier call
  // are cleared.
  EXPECT_EQ(MakeXYZVectorFromFloats(floats, points3), 0);
  EXPECT_TRUE(points3.empty());
  floats.RemoveAll();
  EXPECT_EQ(MakeXYVectorFromFloats(floats, points2), 0);
  EXPECT_TRUE(points2.empty());

  // The 42 must vanish in the next call, although there is no point to write.
  floats.Add(42);
  EXPECT_EQ(XYVectorToFloatArray(XYVector{}, floats), 0);
  EXPECT_EQ(floats.GetSize(), 0);
  EXPECT_EQ(XYVectorToFloatArray(XYVector{XY{0.1, 2}}, floats), 1);
  ASSERT_EQ(floats.GetSize(), 2);
  EXPECT_EQ(floats[0], 0.1f);  // rounded to single precision
  // Two points give six values; the two left from the previous call are replaced, otherwise there
  // would be eight.
  EXPECT_EQ(XYZVectorToFloatArray(XYZVector{XYZ{0.0001, 1, 2, 3}, XYZ{}}, floats), 2);
  EXPECT_EQ(floats.GetSize(), 6);
  EXPECT_EQ(floats[2], 3.0f);
  // Unlike the list conversions, the single point is appended: 6 + 3 = 9 values, with its z at
  // index 8.
  EXPECT_EQ(XYZToFloatArray(XYZ{0.0001, 7, 8, 9}, floats), 1);
  EXPECT_EQ(floats.GetSize(), 9);
  EXPECT_EQ(floats[8], 9.0f);
}
