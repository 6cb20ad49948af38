// CSBPunkt: a point of the geometry kernel in the global right-handed system, with the point
// arithmetic, segment tests and the free point helpers of the kernel.
#pragma once

#include "CSBGeoObjekt.h"

class CSBVektor;
class CSBGerade;
class CSBEbene;
class CSBVieleck;

class CSBPunkt : public CSBGeoObjekt
{
public:
    // construction
    CSBPunkt();
    CSBPunkt(double x, double y, double z);
    explicit CSBPunkt(const double xyz[3]);
    CSBPunkt(const CSBPunkt& p);
    CSBPunkt& operator=(const CSBPunkt& p);

    void Set(double x, double y, double z);
    void Set(const double xyz[3]);
    CSBPunkt& Assign(const CSBPunkt& p);
    void CopyCoordinates(const CSBPunkt& p);
    void GetCoordinates(double xyz[3]) const;

    // comparison: every coordinate within 1e-6
    bool operator==(const CSBPunkt& p) const;
    int IsEqual(const CSBPunkt& p) const;
    bool operator!=(const CSBPunkt& p) const;

    // arithmetic
    CSBPunkt operator+(const CSBPunkt& p) const;
    CSBPunkt operator-(const CSBPunkt& p) const;
    CSBPunkt operator*(double f) const;
    CSBPunkt operator*(const CSBPunkt& p) const;  // component-wise
    CSBPunkt& operator+=(const CSBPunkt& p);
    CSBPunkt& operator-=(const CSBPunkt& p);
    CSBPunkt& operator*=(double f);
    CSBVektor Add(const CSBPunkt& v) const;
    CSBPunkt Scaled(double f) const;

    // queries
    double Distance(const CSBPunkt& p) const;
    double Length() const;  // distance from the origin
    bool IsOnSegment(const CSBPunkt& a, const CSBPunkt& b) const;
    bool IsOnSegment(const CSBGerade& segment) const;
    bool IsInside(const CSBVieleck& area) const;

    // changes in place
    void RotateAbout(const CSBPunkt& centre, double angle, const CSBEbene& plane);
    void ProjectDimetric();

    // stored form: x, y, z
    int ReadFile(FILE* fp) override;
    int ReadStream(CFile* pFile) override;
    int WriteFile(FILE* fp) const override;
    int WriteStream(CFile* pFile) const override;

    double m_dX;
    double m_dY;
    double m_dZ;
};

// a · (b × c)
double TripleProduct(const CSBPunkt& a, const CSBPunkt& b, const CSBPunkt& c);
// Per component: a takes the minimum, b the maximum; returns a.
CSBPunkt& SortCorners(CSBPunkt& a, CSBPunkt& b);
// Ascending by x (axis 0), y (axis 1) or z (any other axis).
void SortPoints(CSBPunkt* points, int count, int axis);
