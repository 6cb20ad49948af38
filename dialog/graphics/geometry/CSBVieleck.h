// CSBVieleck: a closed, straight-edged polygon area in its plane, validated on construction
// (three distinct corners, no overlapping or crossing edges, non-zero area) and kept
// counter-clockwise in local coordinates.
#pragma once

#include "CSBFlaeche.h"

class CSBVieleck : public CSBFlaeche
{
public:
    // construction: corners are taken into the plane's local frame (points off the plane are
    // projected onto it), then validated
    CSBVieleck();
    CSBVieleck(const CSBVieleck& area);
    CSBVieleck(const CSBEbene& plane, const CSBDPunktArray& points);
    CSBVieleck(const CSBEbene& plane, const CSBPunktArray& points);
    CSBVieleck(const CSBEbene& plane, const CSBPunkt* points, int count);
    CSBVieleck(const CSBEbene& plane, const double* u, const double* v, int count);  // local corners
    CSBVieleck& operator=(const CSBVieleck& area);
    using CSBEbene::Assign;
    CSBVieleck& Assign(const CSBVieleck& area);

    using CSBEbene::Set;
    int Set(const CSBEbene& plane, const CSBDPunktArray& points);
    int Set(const CSBEbene& plane, const CSBPunktArray& points);
    int Set(const CSBEbene& plane, const CSBPunkt* points, int count);
    int Set(const CSBEbene& plane, const double* u, const double* v, int count);

    // corners; an index at or above the count means corner 0
    int GetPointCount() const;
    CSBPunkt GetLocalPoint(int i) const;
    CSBPunkt GetPoint(int i) const;
    double GetSignedArea() const;  // positive for counter-clockwise corners
    int Validate();

    // area operations; an invalid area answers every one negatively
    bool IsEmpty() const override;
    int IsOnBoundary(const CSBPunkt& point, double* pParam = nullptr, const int* pFlag = nullptr) const override;
    int IntersectLine(const CSBGerade& line, CSBPunktArray& points) const override;
    int Contains(const CSBPunkt& point) const override;
    CSBPunkt GetCentroid() const override;
    virtual int ContainsLocal(double u, double v) const;

    // The stored form is that of the plane alone: the corners are not stored. A failed read
    // leaves an empty area.
    int ReadFile(FILE* fp) override;
    int ReadStream(CFile* pFile) override;

    int m_bValid;
    CArray<double, double> m_Coords;  // u0, v0, u1, v1, … local corner coordinates

private:
    void AddGlobalCorner(const CSBPunkt& p);
    CSBGerade LocalEdge(int i) const;   // corner i to corner i + 1
    CSBGerade GlobalEdge(int i) const;
};
