// Builders of the value types: one-line constructors from loose values, lists of a fixed
// length, appenders for framework arrays, and conversions between point lists and the float
// arrays the graphics controls exchange. Every XYZ made from coordinates carries the tolerance
// 0.0001; a builder that copies whole XYZ values keeps theirs.
#pragma once

#include "ValueTypes.h"

#include <afxcoll.h>
#include <afxtempl.h>

// single values
XY MakePoint2D(double x, double y);
XY MakePoint2DFromXYZ(XYZ p);
XY MakePoint2DFromFloats(float x, float y);
XYPair MakeXYPair(XY p1, XY p2);
XYPairFloat MakeXYPairWithFloat(XY p1, XY p2, float f);
XYZ MakePoint3D(double x, double y, double z);
XYZ MakePoint3DFromXYZ(XYZ p);  // the tolerance is reset to 0.0001
XYZ MakePoint3DFromXY(XY p, double z);
XYZ MakePoint3DWithX(double x, XYZ p);
ExportToStruct MakeStringPair(const CString& strProgName, const CString& strModuleName);
TextPair MakeTextPair(const CString& first, const CString& second);
TextPairWithFlag MakeTextPairWithFlag(const TextPair& pair, unsigned char flag);

// lists of a fixed length, in the order given
XYVector MakeXYVector1(XY p1);
XYVector MakeXYVector2(XY p1, XY p2);
XYVector MakeXYVector3(XY p1, XY p2, XY p3);
XYVector MakeXYVector4(XY p1, XY p2, XY p3, XY p4);
XYVector MakeXYVector5(XY p1, XY p2, XY p3, XY p4, XY p5);
XYVector MakeXYVector6(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6);
XYVector MakeXYVector7(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7);
XYVector MakeXYVector8(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7, XY p8);
XYVector MakeXYVector9(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7, XY p8, XY p9);
XYVector MakeXYVector10(XY p1, XY p2, XY p3, XY p4, XY p5, XY p6, XY p7, XY p8, XY p9, XY p10);
XYZVector MakeXYZVector2(XYZ p1, XYZ p2);
XYZVector MakeXYZVector3(XYZ p1, XYZ p2, XYZ p3);
XYZVector MakeXYZVector4(XYZ p1, XYZ p2, XYZ p3, XYZ p4);
XYZVector MakeXYZVector5(XYZ p1, XYZ p2, XYZ p3, XYZ p4, XYZ p5);
XYZVector MakeXYZVector6(XYZ p1, XYZ p2, XYZ p3, XYZ p4, XYZ p5, XYZ p6);
XYZVector MakeXYZVectorFromXY(XYVector points, double z);
STRVector MakeStringVector1(const CString& s1);
STRVector MakeStringVector2(const CString& s1, const CString& s2);
STRVector MakeStringVector3(const CString& s1, const CString& s2, const CString& s3);
STRVector MakeStringVector4(const CString& s1, const CString& s2, const CString& s3, const CString& s4);

// appending at the end, in order
void AppendStrings1(CStringArray& array, const CString& s1);
void AppendStrings2(CStringArray& array, const CString& s1, const CString& s2);
void AppendStrings3(CStringArray& array, const CString& s1, const CString& s2, const CString& s3);
void AppendStrings4(CStringArray& array, const CString& s1, const CString& s2, const CString& s3,
                    const CString& s4);
void AppendDoubles1(CArray<double, double>& array, double d1);
void AppendDoubles2(CArray<double, double>& array, double d1, double d2);
void AppendDoubles3(CArray<double, double>& array, double d1, double d2, double d3);
void AppendDoubles4(CArray<double, double>& array, double d1, double d2, double d3, double d4);

// copies, searches and conversions
bool ContainsInt(int value, INTVector values);
int IntVectorSize(const INTVector& values);
// The target is emptied and receives copies of every element in order; 1.
int CopyDoubleVector(DBLVector source, DBLVector& target);
int CopyIntVector(INTVector source, INTVector& target);
int CopyStringVector(STRVector source, STRVector& target);
void CopyPairVector(INTINTVector source, INTINTVector& target);
// The list is emptied and receives one point per complete pair (triple) of floats; the number
// of points. An incomplete last group is ignored.
int MakeXYVectorFromFloats(const CArray<float, float>& floats, XYVector& points);
int MakeXYZVectorFromFloats(const CArray<float, float>& floats, XYZVector& points);
// The array is emptied and receives the coordinates of every point, rounded to single
// precision; the number of points.
int XYVectorToFloatArray(XYVector points, CArray<float, float>& floats);
int XYZVectorToFloatArray(XYZVector points, CArray<float, float>& floats);
// The point's three coordinates are appended; 1.
int XYZToFloatArray(XYZ p, CArray<float, float>& floats);
