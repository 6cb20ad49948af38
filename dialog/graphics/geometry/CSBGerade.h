// CSBGerade: a straight line of the geometry kernel, a point and a direction; PointAt (t) is
// point + t·direction, so t = 0 and t = 1 are the ends of the segment the line stands for.
#pragma once

#include "CSBVektor.h"

class CSBGerade : public CSBGeoObjekt
{
public:
    // construction; note the two overloads of two arguments: points give the line through
    // both, vectors give point and direction
    CSBGerade();
    CSBGerade(const CSBPunkt& p1, const CSBPunkt& p2);
    CSBGerade(const CSBVektor& point, const CSBVektor& direction);
    CSBGerade(const CSBGerade& line);
    CSBGerade& operator=(const CSBGerade& line);

    void Set(const CSBVektor& point, const CSBVektor& direction);
    void SetThroughPoints(const CSBPunkt& p1, const CSBPunkt& p2);
    CSBGerade& Assign(const CSBGerade& line);

    // queries
    CSBPunkt PointAt(double t) const;
    CSBPunkt GetStartPoint() const;
    CSBPunkt GetEndPoint() const;
    double Length(double f = 1.0) const;
    bool IsDegenerate() const;
    void Reverse();
    CSBGerade Reversed() const;

    // point relations; t is written whenever the line is not degenerate
    int Contains(const CSBPunkt& p, double& t, bool bSegment) const;
    int Perpendicular(const CSBPunkt& p, CSBGerade& out) const;
    int Project(const CSBPunkt& p, double& t, double* pDist = nullptr) const;
    int FootPoint(const CSBPunkt& p, CSBPunkt& foot, double* pDist = nullptr) const;
    int IsNearerToEnd(const CSBPunkt& p, bool& bEnd) const;
    int Distance(const CSBPunkt& p, double& d) const;

    // line relations
    int IntersectionParameter(const CSBGerade& other, double& t) const;
    int Intersect(const CSBGerade& other, CSBPunkt& p) const;
    int IntersectWithin(const CSBGerade& other, CSBPunkt& p, double tol) const;
    bool CrossesSegment(const CSBGerade& other) const;
    int Distance(const CSBGerade& other, double& d) const;  // signed for skew lines
    int AngleBetween(const CSBGerade& line, double& angle) const;
    int Union(const CSBGerade& other, CSBGerade* pOut) const;
    int GetExtension(const CSBGerade& segment, bool bAtEnd, CSBGerade& out, bool bWithinThis) const;
    int IntersectCoordinatePlane(CSBPunkt& p, int which) const;  // 0: z = 0, 1: y = 0, 2: x = 0

    // in a plane's local frame
    int AngleInPlane(double& angle, const CSBEbene& plane) const;
    bool IsParallel(const CSBGerade& line, const CSBEbene& plane) const;
    bool IsPerpendicular(const CSBGerade& line, const CSBEbene& plane) const;
    int Parallel(CSBGerade& out, double dist, const CSBEbene& plane) const;  // dist > 0: left
    int PerpendicularAt(CSBGerade& out, double t, double len, const CSBEbene& plane) const;
    int RotateInPlane(double t, double angle, const CSBEbene& plane);

    // stored form: point x, y, z, direction x, y, z
    int ReadFile(FILE* fp) override;
    int ReadStream(CFile* pFile) override;
    int WriteFile(FILE* fp) const override;
    int WriteStream(CFile* pFile) const override;

    CSBVektor m_Point;
    CSBVektor m_Direction;
};
