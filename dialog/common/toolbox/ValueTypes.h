// ValueTypes: the small value types the dialog library passes geometry in: plane and space
// points and their ordered lists.
#pragma once

#include <afx.h>

#include <cstdint>
#include <utility>
#include <vector>

// A point in the plane.
struct XY
{
    double x = 0.0;
    double y = 0.0;
    // Exact, coordinate by coordinate (records of points compare so when copied).
    bool operator==(const XY&) const = default;
};

// A point in space with the tolerance used when points are compared; every point the system
// makes from coordinates carries 0.0001.
struct XYZ
{
    double tol = 0.0001;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    // Exact, field by field; the tolerance is for the geometry's own comparisons.
    bool operator==(const XYZ&) const = default;
};

typedef std::vector<XY> XYVector;
typedef std::vector<XYZ> XYZVector;

// Two plane points, p1 and p2.
struct XYPair
{
    XY p1;
    XY p2;
};

// Two plane points followed by a number the drawing code keeps with them.
struct XYPairFloat
{
    XY p1;
    XY p2;
    float f = 0.0f;
};

// A space point and the point that follows it.
struct XYZChain
{
    XYZ pkt;
    XYZ post;
};

// One column of a plot: x and the lowest and highest z over it.
struct fXZZ
{
    float x = 0.0f;
    float zmin = 0.0f;
    float zmax = 0.0f;
};

// Two texts; the export-target list names a module by program name and module name.
struct TextPair
{
    CString first;
    CString second;
};

struct TextPairWithFlag
{
    CString first;
    CString second;
    unsigned char flag = 0;
};

struct ExportToStruct
{
    CString strProgName;
    CString strModuleName;
};

typedef std::vector<int> INTVector;
typedef std::vector<std::int64_t> INT64Vector;
typedef std::vector<std::uint32_t> DWVector;
typedef std::vector<double> DBLVector;
typedef std::vector<CString> STRVector;
typedef std::vector<std::pair<int, int>> INTINTVector;
typedef std::vector<XYPair> XYPairVector;
typedef std::vector<XYZChain> XYZChainVector;
typedef std::vector<XYZVector> XYZVectorVector;
typedef std::vector<fXZZ> fXZZVector;
typedef std::vector<std::pair<float, float>> FloatPairVector;  // x, y
typedef std::vector<ExportToStruct> vecExportToStruct;

// A straight line in the plane through two points, with its direction angle (radians), slope
// and intercept kept up to date. A vertical line has the angle 1.5707963093416042 and so a very
// large finite slope; intersections of parallel lines divide by zero unchecked.
class Line2D
{
public:
    // construction: the line through (0, 0) and (1, 1)
    Line2D();

    // setting the points (each recomputes angle, slope and intercept)
    void SetThroughPoints(double x1, double y1, double x2, double y2);
    void SetThroughPoints(XY p1, XY p2);
    void SetThroughPoints(XY p1, double x2, double y2);
    void SetThroughPoints(double x1, double y1, XY p2);
    void SetStartPoint(double x, double y);
    void SetEndPoint(double x, double y);

    // queries
    XY GetStartPoint() const { return XY{m_dX1, m_dY1}; }
    XY GetEndPoint() const { return XY{m_dX2, m_dY2}; }
    double GetAngle() const { return m_dAngle; }
    double GetSlope() const { return m_dSlope; }
    double GetIntercept() const { return m_dIntercept; }
    double YAtX(double x) const;
    double XAtY(double y) const;
    double XAtYForSlope(double s, double y) const;
    XY PointAtX(double x) const;
    XY PointAtY(double y) const;
    // The intercept of the parallel through (x, y).
    double InterceptThrough(double x, double y) const;
    // Where the line meets y = s * x + c.
    XY IntersectWith(double s, double c) const;
    XY IntersectWithPoints(double x1, double y1, double x2, double y2) const;

    // new lines
    Line2D PerpendicularThrough(double x, double y) const;
    Line2D ParallelAtDistance(double d) const;
    Line2D Translated(double dx, double dy) const;

private:
    void Recompute();

    double m_dAngle;      // radians
    double m_dSlope;
    double m_dIntercept;
    double m_dX1;
    double m_dY1;
    double m_dX2;
    double m_dY2;
};

// A straight segment in space from a first to a second point.
class XYZSegment
{
public:
    // construction: from (0, 0, 0) to (1, 1, 1)
    XYZSegment();
    XYZSegment(double tol1, double x1, double y1, double z1, double tol2, double x2, double y2,
               double z2);

    XYZ GetFirst() const { return m_first; }
    XYZ GetSecond() const { return m_second; }
    void SetFirst(XYZ p) { m_first = p; }
    void SetSecond(XYZ p) { m_second = p; }
    // first + p / 100 * (second - first); p in percent.
    XYZ PointAtPercent(double p) const;

private:
    XYZ m_first;
    XYZ m_second;
};
