// CSBDPunkt: a point with one value; as a polygon vertex the value is the bulge of the edge that
// starts at the vertex.
#pragma once

#include "CSBPunkt.h"

class CSBDPunkt : public CSBPunkt
{
public:
    // construction
    CSBDPunkt();
    CSBDPunkt(double x, double y, double z, double value);
    CSBDPunkt(const double xyz[3], double value);
    CSBDPunkt(const CSBPunkt& p, double value);
    CSBDPunkt(const CSBDPunkt& p);
    CSBDPunkt& operator=(const CSBDPunkt& p);
    CSBDPunkt& Assign(const CSBDPunkt& p);

    void Set(const CSBPunkt& p, double value);
    void Set(double x, double y, double z, double value);
    void Set(const double xyz[3], double value);

    // comparison over coordinates and value, 1e-6 each
    bool operator==(const CSBDPunkt& p) const;
    bool operator!=(const CSBDPunkt& p) const;

    // with a plain point: the value is kept
    CSBDPunkt operator+(const CSBPunkt& p) const;
    CSBDPunkt operator-(const CSBPunkt& p) const;
    CSBDPunkt& operator+=(const CSBPunkt& p);
    CSBDPunkt& operator-=(const CSBPunkt& p);

    // stored form: x, y, z, value
    int ReadFile(FILE* fp) override;
    int ReadStream(CFile* pFile) override;
    int WriteFile(FILE* fp) const override;
    int WriteStream(CFile* pFile) const override;

    double m_dValue;
};
