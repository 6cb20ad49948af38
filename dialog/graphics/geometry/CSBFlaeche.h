// CSBFlaeche: a bounded area in a plane, the common base of the polygon area and the arc, whose
// virtual operations answer boundary, containment, intersection and centroid questions.
#pragma once

#include "CSBDPunkt.h"
#include "CSBEbene.h"

typedef CArray<CSBPunkt, const CSBPunkt&> CSBPunktArray;
typedef CArray<CSBDPunkt, const CSBDPunkt&> CSBDPunktArray;

class CSBFlaeche : public CSBEbene
{
public:
    CSBFlaeche();
    CSBFlaeche(const CSBFlaeche& area);
    CSBFlaeche& operator=(const CSBFlaeche& area);

    virtual bool IsEmpty() const;
    // pParam receives the point's parameter on the boundary; pFlag is an input flag of the
    // derived area (the arc: restrict to the sweep when set and non-zero).
    virtual int IsOnBoundary(const CSBPunkt& point, double* pParam = nullptr, const int* pFlag = nullptr) const;
    virtual int IntersectLine(const CSBGerade& line, CSBPunktArray& points) const;
    virtual int Contains(const CSBPunkt& point) const;
    virtual CSBPunkt GetCentroid() const;
};
