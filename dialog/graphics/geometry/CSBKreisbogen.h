// CSBKreisbogen: a circular arc or full circle in a plane; the centre is the plane's origin and
// angles run from the local x axis towards the local y axis (counter-clockwise about the normal).
#pragma once

#include "CSBFlaeche.h"

class CSBKreisbogen : public CSBFlaeche
{
public:
    // construction
    CSBKreisbogen();
    CSBKreisbogen(const CSBKreisbogen& arc);
    CSBKreisbogen(const CSBEbene& plane, const CSBPunkt& p1, const CSBPunkt& p2, const CSBPunkt& p3);
    CSBKreisbogen(const CSBEbene& plane, double radius, double start, double sweep);
    CSBKreisbogen(const CSBPunkt& p1, const CSBPunkt& p2, const CSBPunkt& p3, double radius, double start,
                  double sweep);
    CSBKreisbogen& operator=(const CSBKreisbogen& arc);

    using CSBEbene::Assign;
    using CSBEbene::Set;
    virtual void Assign(const CSBKreisbogen& arc);
    virtual void Set(const CSBEbene& plane, double radius, double start, double sweep);
    virtual void Set(const CSBPunkt& p1, const CSBPunkt& p2, const CSBPunkt& p3, double radius, double start,
                     double sweep);
    // radius = |r|; both angles normalized to 0…2π; a sweep of 0 becomes the full circle 2π
    virtual void SetParameters(double radius, double start, double sweep);
    // The circle through three points, running counter-clockwise from p1 to p3; a degenerate
    // plane is replaced by the plane through the points, otherwise the points are projected.
    int SetThroughPoints(const CSBEbene& plane, const CSBPunkt& p1, const CSBPunkt& p2, const CSBPunkt& p3);

    // queries
    bool IsEmpty() const override;
    bool IsFullCircle() const;
    using CSBEbene::PointAt;
    CSBPunkt PointAt(double a) const;  // a measured from the start angle
    CSBPunkt GetStartPoint() const;
    double GetRadius() const { return m_dRadius; }
    double GetStart() const { return m_dStart; }
    double GetSweep() const { return m_dSweep; }

    // area operations; *pFlag non-zero restricts the boundary test to the sweep
    int IsOnBoundary(const CSBPunkt& point, double* pAngle = nullptr, const int* pFlag = nullptr) const override;
    int IsOnBoundary(const CSBPunkt& point, double& angle, bool bRestrict) const;
    int IntersectLine(const CSBGerade& line, CSBPunktArray& points) const override;
    int Contains(const CSBPunkt& point) const override;  // the whole disc, whatever the sweep
    CSBPunkt GetCentroid() const override;

    // intersections with the full circle; results 0, 1 or 2
    int IntersectLineCircle(const CSBGerade& line, CSBPunkt points[2]) const;
    int IntersectCircle(const CSBKreisbogen& other, CSBPunkt points[2]) const;
    int ChooseNearest(const CSBPunkt points[2], int count, bool bAtStart, CSBPunkt& p) const;
    int IntersectNearest(const CSBKreisbogen& other, bool bAtStart, CSBPunkt& p) const;
    int IntersectNearest(const CSBGerade& line, bool bAtStart, CSBPunkt& p) const;

    // point relations
    bool IsNearerToEnd(const CSBPunkt& point) const;
    int RadialDistance(const CSBPunkt& point, double& d, int* pSide = nullptr) const;  // side 0 in, 2 out
    int Project(const CSBPunkt& point, double& angle, double* pDist = nullptr) const;
    int NearestPoint(const CSBPunkt& point, CSBPunkt& p, double* pDist = nullptr) const;
    int IsInSecondHalf(const CSBPunkt& point, bool& bSecond) const;

    // chords, tangents and extensions
    int ChordAngle(double length, double& angle) const;
    int AppendChords(CSBPunktArray& points, int n) const;  // returns the points appended
    int GetChords(CSBGeradeArray& lines, int n) const;     // returns the chords appended
    int TangentAt(double a, double length, CSBGerade& out) const;
    int ExtendLine(const CSBGerade& segment, bool bAtEnd, CSBGerade& out) const;

    // stored form: the plane's nine doubles, then radius, start and sweep as they are
    int ReadFile(FILE* fp) override;
    int ReadStream(CFile* pFile) override;
    int WriteFile(FILE* fp) const override;
    int WriteStream(CFile* pFile) const override;

    double m_dRadius;
    double m_dStart;  // radians
    double m_dSweep;  // radians, counter-clockwise from the start

private:
    template <class S> int ReadArc(S* s);
    template <class S> int WriteArc(S* s) const;
    CSBPunkt LocalPoint(double u, double v) const;
};
