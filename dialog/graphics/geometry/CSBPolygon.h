// CSBPolygon: an open chain of vertices in plane coordinates whose edges are straight or circular
// arcs (the bulge on each start vertex); the form of section outlines with rounded corners.
#pragma once

#include "CSBKreisbogen.h"

class CSBPolygon : public CSBEbene
{
public:
    // construction: as the plane constructors, with no vertices
    CSBPolygon();
    explicit CSBPolygon(const CSBEbene& plane);
    CSBPolygon(const CSBPunkt& p1, const CSBPunkt& p2, const CSBPunkt& p3);
    CSBPolygon(const CSBVektor& origin, const CSBVektor& axis1, const CSBVektor& axis2);
    CSBPolygon(int kind, const CSBPunkt& point);
    CSBPolygon(const CSBPolygon& polygon);
    CSBPolygon& operator=(const CSBPolygon& polygon);
    using CSBEbene::Assign;
    CSBPolygon& Assign(const CSBPolygon& polygon);

    // edges: edge i runs from vertex i to vertex i + 1; the chain is not closed
    int GetEdgeCount() const;
    int GetEdgeType(int i) const;  // SB_KREISBOGEN, SB_GERADE, or 0 (no such edge, zero chord)
    double GetEdgeLength(int i) const;
    int GetArc(int i, CSBKreisbogen& arc) const;  // the arc starts at vertex i + 1
    int SetArcRadius(int i, double radius);        // r > 0: arc to the left (clockwise)
    int PointOnEdge(int i, double f, CSBPunkt& p) const;  // global; f = 0 vertex i, 1 vertex i + 1

    // n chords per full circle for arc edges (n < 1: |n| chords each); returns the points appended
    int Polygonize(CSBPunktArray& points, int n) const;
    int ExtendLine(const CSBGerade& segment, bool bAtEnd, CSBGerade& out) const;
    int NearestEdge(const CSBPunkt& p, CSBGerade& out) const;  // straight edges only

    // stored form: the plane's nine doubles, the vertex count (32-bit), then x, y, z, bulge of
    // each vertex; a count that the remaining bytes cannot hold is refused
    int ReadFile(FILE* fp) override;
    int ReadStream(CFile* pFile) override;
    int WriteFile(FILE* fp) const override;
    int WriteStream(CFile* pFile) const override;

    CSBDPunktArray m_Vertices;  // local coordinates; value = bulge of the edge from this vertex

private:
    template <class S> int ReadPolygon(S* s);
    template <class S> int WritePolygon(S* s) const;
    bool HasEdge(int i) const;
};
