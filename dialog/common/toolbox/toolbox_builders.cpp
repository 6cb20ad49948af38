/*
 * Turns loose coordinates, texts and numbers into the toolbox's value types and moves point lists
 * to and from flat float arrays. The Make functions return new values and keep no state; the
 * others mostly write into a container the caller owns. Appenders add to what is already there,
 * whereas the list conversions empty their target first, so one kind cannot stand in for the
 * other. Points travel through float arrays as interleaved coordinates, and both directions must
 * agree on that order. The tolerance is not sent, so a 3D point read back carries 0.0001 whatever
 * it had before.
 */
#include "toolbox_builders.h"

#include <algorithm>

XY MakePoint2D(double x, double y) { return XY{x, y}; }
// Both z and the tolerance are dropped, so the 3D point cannot be rebuilt from the result alone.
XY MakePoint2DFromXYZ(XYZ p) { return XY{p.x, p.y}; }
// Widening to double is exact but keeps the float's own rounding: 0.1f arrives as about
// 0.1000000015.
XY MakePoint2DFromFloats(float x, float y) { return XY{x, y}; }
XYPair MakeXYPair(XY p1, XY p2) { return XYPair{p1, p2}; }
XYPairFloat MakeXYPairWithFloat(XY p1, XY p2, float f) { return XYPairFloat{p1, p2, f}; }
// The tolerance comes first in XYZ, so the coordinates start at the second place in the braces;
// leaving it out would shift x into the tolerance.
XYZ MakePoint3D(double x, double y, double z) { return XYZ{0.0001, x, y, z}; }
XYZ MakePoint3DFromXYZ(XYZ p) { return XYZ{0.0001, p.x, p.y, p.z}; }
XYZ MakePoint3DFromXY(XY p, double z) { return XYZ{0.0001, p.x, p.y, z}; }
// Only y and z come from p: x = 5 with p = (1, 2, 3) gives (5, 2, 3).
XYZ MakePoint3DWithX(double x, XYZ p) { return XYZ{0.0001, x, p.y, p.z}; }

ExportToStruct MakeStringPair(const CString& strProgName, const CString& strModuleName)
{
  return ExportToStruct{strProgName, strModuleName};
}

TextPair MakeTextPair(const CString& first, const CString& second) { return TextPair{first, second}; }

TextPairWithFlag MakeTextPairWithFlag(const TextPair& pair, unsigned char flag)
{
  return TextPairWithFlag{pair.first, pair.second, flag};
}

// The braces list the elements themselves, so the result holds exactly the points passed, repeated
// ones included.
XYVector MakeXYVector1(XY p1) { return XYVector{p1}; }
XYVector MakeXYVector2(XY p1, XY p2) { return XYVector{p1, p2}; }
XYVector MakeXYVector3(XY p1, XY p2, XY p3) { return XYVector{p1, p2, p3}; }
XYVector MakeXYVector4(XY p1, XY p2, XY p3, XY p4) { return XYVector{p1, p2, p3, p4}; }
XYVector MakeXYVector5(XY p1, XY p2, XY p3, XY p4, XY p5) { return XYVector{p1, p2, p3, p4, p5}; }
XYVector MakeXYVector6(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6)
{
  return XYVector{p1, p2, p3, p4, p5, p6};
}
XYVector MakeXYVector7(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7)
{
  return XYVector{p1, p2, p3, p4, p5, p6, p7};
}
XYVector MakeXYVector8(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7, XY p8)
{
  return XYVector{p1, p2, p3, p4, p5, p6, p7, p8};
}
XYVector MakeXYVector9(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7, XY p8, XY p9)
{
  return XYVector{p1, p2, p3, p4, p5, p6, p7, p8, p9};
}
XYVector MakeXYVector10(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7, XY p8, XY p9, XY p10)
{
  return XYVector{p1, p2, p3, p4, p5, p6, p7, p8, p9, p10};
}

XYZVector MakeXYZVector2(XYZ p1, XYZ p2) { return XYZVector{p1, p2}; }
XYZVector MakeXYZVector3(XYZ p1, XYZ p2, XYZ p3) { return XYZVector{p1, p2, p3}; }
XYZVector MakeXYZVector4(XYZ p1, XYZ p2, XYZ p3, XYZ p4) { return XYZVector{p1, p2, p3, p4}; }
XYZVector MakeXYZVector5(XYZ p1, XYZ p2, XYZ p3, XYZ p4, XYZ p5) { return XYZVector{p1, p2, p3, p4, p5}; }
XYZVector MakeXYZVector6(XYZ p1, XYZ p2, XYZ p3, XYZ p4, XYZ p5, XYZ p6)
{
  return XYZVector{p1, p2, p3, p4, p5, p6};
}

// Gives every point of a flat list the same height: (1, 2) and (3, 4) with z = 5 become (1, 2, 5)
// and (3, 4, 5). An empty list gives an empty result.
XYZVector MakeXYZVectorFromXY(XYVector points, double z)
{
  XYZVector result;
  result.reserve(points.size());
  for (const XY& p : points)
    result.push_back(XYZ{0.0001, p.x, p.y, z});
  return result;
}

STRVector MakeStringVector1(const CString& s1) { return STRVector{s1}; }
STRVector MakeStringVector2(const CString& s1, const CString& s2) { return STRVector{s1, s2}; }
STRVector MakeStringVector3(const CString& s1, const CString& s2, const CString& s3)
{
  return STRVector{s1, s2, s3};
}
STRVector MakeStringVector4(const CString& s1, const CString& s2, const CString& s3, const CString& s4)
{
  return STRVector{s1, s2, s3, s4};
}

void AppendStrings1(CStringArray& array, const CString& s1) { array.Add(s1); }
// The longer forms build on this one: each runs the next shorter form and then adds its own last
// text, which keeps the texts in argument order.
void AppendStrings2(CStringArray& array, const CString& s1, const CString& s2)
{
  array.Add(s1);
  array.Add(s2);
}
void AppendStrings3(CStringArray& array, const CString& s1, const CString& s2, const CString& s3)
{
  AppendStrings2(array, s1, s2);
  array.Add(s3);
}
void AppendStrings4(CStringArray& array, const CString& s1, const CString& s2, const CString& s3,
                    const CString& s4)
{
  AppendStrings3(array, s1, s2, s3);
  array.Add(s4);
}

void AppendDoubles1(CArray<double, double>& array, double d1) { array.Add(d1); }
void AppendDoubles2(CArray<double, double>& array, double d1, double d2)
{
  array.Add(d1);
  array.Add(d2);
}
void AppendDoubles3(CArray<double, double>& array, double d1, double d2, double d3)
{
  AppendDoubles2(array, d1, d2);
  array.Add(d3);
}
void AppendDoubles4(CArray<double, double>& array, double d1, double d2, double d3, double d4)
{
  AppendDoubles3(array, d1, d2, d3);
  array.Add(d4);
}

// A linear search over a copy of the list, since the list is passed by value; an empty list gives
// false.
bool ContainsInt(int value, INTVector values)
{
  return std::find(values.begin(), values.end(), value) != values.end();
}

int IntVectorSize(const INTVector& values) { return static_cast<int>(values.size()); }

// By the time target is overwritten, source is a separate copy. Its contents can therefore be
// moved rather than copied a second time, and passing one list as both arguments leaves its values
// unchanged. The result is 1 for an empty list too.
int CopyDoubleVector(DBLVector source, DBLVector& target)
{
  target = std::move(source);
  return 1;
}

int CopyIntVector(INTVector source, INTVector& target)
{
  target = std::move(source);
  return 1;
}

int CopyStringVector(STRVector source, STRVector& target)
{
  target = std::move(source);
  return 1;
}

void CopyPairVector(INTINTVector source, INTINTVector& target) { target = std::move(source); }

int MakeXYVectorFromFloats(const CArray<float, float>& floats, XYVector& points)
{
  points.clear();
  // Integer division drops a half pair: 5 floats give n = 2, so the entries 0 to 3 are used and
  // the fifth is never read.
  const INT_PTR n = floats.GetSize() / 2;
  for (INT_PTR i = 0; i < n; ++i)
    points.push_back(XY{floats[2 * i], floats[2 * i + 1]});
  return static_cast<int>(points.size());
}

int MakeXYZVectorFromFloats(const CArray<float, float>& floats, XYZVector& points)
{
  points.clear();
  // Three floats make one point here: 7 floats give n = 2, read from the entries 0 to 5.
  const INT_PTR n = floats.GetSize() / 3;
  for (INT_PTR i = 0; i < n; ++i)
    points.push_back(XYZ{0.0001, floats[3 * i], floats[3 * i + 1], floats[3 * i + 2]});
  return static_cast<int>(points.size());
}

// The result counts points, not floats: three points fill six entries and return 3.
int XYVectorToFloatArray(XYVector points, CArray<float, float>& floats)
{
  floats.RemoveAll();
  for (const XY& p : points)
  {
    floats.Add(static_cast<float>(p.x));
    floats.Add(static_cast<float>(p.y));
  }
  return static_cast<int>(points.size());
}

int XYZVectorToFloatArray(XYZVector points, CArray<float, float>& floats)
{
  // Each point takes three entries, matching the 3 * i reads in MakeXYZVectorFromFloats; a change
  // to one layout needs the same change in the other.
  floats.RemoveAll();
  for (const XYZ& p : points)
  {
    floats.Add(static_cast<float>(p.x));
    floats.Add(static_cast<float>(p.y));
    floats.Add(static_cast<float>(p.z));
  }
  return static_cast<int>(points.size());
}

// Nothing is removed first, unlike in the list versions above, so repeated calls collect several
// points in one array.
int XYZToFloatArray(XYZ p, CArray<float, float>& floats)
{
  floats.Add(static_cast<float>(p.x));
  floats.Add(static_cast<float>(p.y));
  floats.Add(static_cast<float>(p.z));
  return 1;
}
