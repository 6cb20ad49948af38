// File, number and vector utilities of the toolbox: folder chains and path parts, numbers read
// out of texts, searches and bounds of the value types' vectors, circle points, the torsion
// constant of a rolled section with fillets and the scaled masonry value.
#pragma once

#include "SectionRecords.h"
#include "ValueTypes.h"

#include <afx.h>
#include <afxcoll.h>

// files and paths ('\' and '/' both separate folders)
// Creates every missing folder of the path; true when the folder exists afterwards. A drive
// root such as "C:\" gives true at once; any other path that begins with a drive letter names no
// folder on this machine and gives false.
bool CreateDirectoryPath(const CString& path);
// True when the path names a file that can be opened for reading (not a folder).
bool FileExists(const CString& path);
// Position of the last path separator ('\\' or '/') of a path, -1 when it has none.
int FindLastPathSeparator(const CString& path);
// The file name with its extension: the text after the last separator.
CString GetFileName(const CString& path);
// The folder part of the path up to and including its last separator; empty without one.
CString GetDriveAndFolder(const CString& path);

// numbers in texts
// "0" followed by every decimal digit of the text, read as an integer ("abc12d3" gives 123).
void ParseDigits(const CString& text, int& value);
// The digits of the text read as an integer and all other characters in order ("C24x": "Cx", 24).
void SplitLettersAndDigits(const CString& text, CString& letters, int& value);
// Every run of the characters 0 to 9, "," and "." becomes one number (a comma read as a decimal
// point, the number read up to a second point); any other character ends a run.
void ParseNumberList(const CString& text, DBLVector& values);
CString TrimLeadingBlanks(const CString& text);  // blanks only
double IntegerPower(double x, int n);             // 1 for n < 1
// A colour from green (n = 0) towards red (n = 100): red 2n + 50 and green 250 - 2n, each as a
// byte, blue 0.
int RampColour(int n);

// vectors: searches give the first match and -1 when there is none (or the vector is empty);
// the bounds give 0 for an empty vector. Doubles compare equal when they agree at four decimals.
int FindStringNoCase(const CStringArray& array, const CString& text);
int IndexOfString(const STRVector& texts, const CString& text, bool bCaseSensitive);
int IndexOfInt(const INTVector& values, int value);
int IndexOfValue(const DBLVector& values, double value);
void RemoveValue(DBLVector& values, double value);
void DistinctXValues(const XYVector& points, DBLVector& values);
void DistinctYValues(const XYVector& points, DBLVector& values);
int MaxOfInts(const INTVector& values);
int MinOfInts(const INTVector& values);
double MaxOfDoubles(const DBLVector& values);
double MinOfDoubles(const DBLVector& values);
double XYVectorMaxX(const XYVector& points);
double XYVectorMaxY(const XYVector& points);
double XYVectorMinX(const XYVector& points);
double XYVectorMinY(const XYVector& points);
float FloatPairsMaxX(const FloatPairVector& points);
float FloatPairsMaxY(const FloatPairVector& points);
float FloatPairsMinX(const FloatPairVector& points);
float FloatPairsMinY(const FloatPairVector& points);
void ReversePairVector(INTINTVector& pairs);
void ReversePairVector(FloatPairVector& pairs);
XY PointDifference(XY a, XY b);  // b - a
// count points on the circle about the origin from angle 0 counter-clockwise; empty for
// count <= 0.
XYVector MakeCirclePoints(double radius, int count);

// section values
// Replaces the St. Venant torsion constant of a rolled doubly symmetric I-section (shape family
// and Ptyp 0, equal flanges) by the formula with the fillets of radius r; other sections are
// left alone. Units are those of the records (lengths in one unit, It in its fourth power).
void ComputeTorsionConstantWithFillets(const SqsRecord& shape, TqsRecord& thinWalled, double r);
// The masonry value of the standard tables times 2.67.
double MasonryStrengthValueScaled(int nStandard, int nSeries, double dStrength, int nSel1, int nSel2,
                                  int nSel3, int nSel4);
