/*
 * Turns a chain of vertices in plane coordinates into global geometry: points, chords, line
 * extensions and the nearest edge, plus edge lengths and binary transfer. Arc edges rest on
 * GetArc, which rebuilds the circle from two vertices and the bulge; when it returns 0, its
 * callers treat the edge as straight. The arc it gives runs against the edge, so PointOnEdge and
 * Polygonize turn the direction round. The vertices are stored in local coordinates and mapped out
 * through the plane inherited from CSBEbene, so the plane has to be set before global results are
 * asked for.
 */
#include "CSBPolygon.h"

#include "CSBStream.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

CSBPolygon::CSBPolygon() { m_nType = SB_POLYGON; }

CSBPolygon::CSBPolygon(const CSBEbene& plane) : CSBEbene(plane) { m_nType = SB_POLYGON; }

CSBPolygon::CSBPolygon(const CSBPunkt& p1, const CSBPunkt& p2, const CSBPunkt& p3) : CSBEbene(p1, p2, p3)
{
    m_nType = SB_POLYGON;
}

CSBPolygon::CSBPolygon(const CSBVektor& origin, const CSBVektor& axis1, const CSBVektor& axis2)
    : CSBEbene(origin, axis1, axis2)
{
    m_nType = SB_POLYGON;
}

CSBPolygon::CSBPolygon(int kind, const CSBPunkt& point) : CSBEbene(kind, point) { m_nType = SB_POLYGON; }

CSBPolygon::CSBPolygon(const CSBPolygon& polygon) : CSBEbene(polygon)
{
    m_nType = SB_POLYGON;
    m_Vertices.Copy(polygon.m_Vertices);
}

CSBPolygon& CSBPolygon::operator=(const CSBPolygon& polygon) { return Assign(polygon); }

CSBPolygon& CSBPolygon::Assign(const CSBPolygon& polygon)
{
    if (this == &polygon)
        return *this;
    // The qualified name picks the plane's overload; a plain Assign(polygon) would match this same
    // function and recurse without end.
    CSBEbene::Assign(polygon);
    m_Vertices.Copy(polygon.m_Vertices);
    return *this;
}

// Edge i needs vertex i + 1, so three vertices allow i = 0 and 1; with fewer than two the bound is
// negative and no index passes.
bool CSBPolygon::HasEdge(int i) const { return i >= 0 && i <= static_cast<int>(m_Vertices.GetSize()) - 2; }

int CSBPolygon::GetEdgeCount() const { return static_cast<int>(m_Vertices.GetSize()) - 1; }

int CSBPolygon::GetEdgeType(int i) const
{
    if (!HasEdge(i) || CSBVektor(m_Vertices[i + 1] - m_Vertices[i]).IsZero())
        return 0;
    return std::fabs(m_Vertices[i].m_dValue) > SB_TOL ? SB_KREISBOGEN : SB_GERADE;
}

double CSBPolygon::GetEdgeLength(int i) const
{
    if (!HasEdge(i))
        return 0.0;
    CSBKreisbogen arc;
    if (GetArc(i, arc))
        return arc.m_dRadius * arc.m_dSweep;
    return m_Vertices[i].Distance(m_Vertices[i + 1]);
}

// Rebuilds the circle from chord and bulge, then trims it to the edge's ends. The caller's arc is
// written only on success and keeps its value when 0 comes back.
int CSBPolygon::GetArc(int i, CSBKreisbogen& arc) const
{
    if (!HasEdge(i))
        return 0;
    const double bulge = m_Vertices[i].m_dValue;
    if (std::fabs(bulge) <= SB_TOL)
        return 0;
    const CSBGerade chord(static_cast<const CSBPunkt&>(m_Vertices[i]), static_cast<const CSBPunkt&>(m_Vertices[i + 1]));
    const double h = chord.Length(1.0) / 2.0;
    // The sagitta from the chord's midpoint to the arc's tip; a positive length lies to the left.
    CSBGerade sagitta;
    if (!chord.PerpendicularAt(sagitta, 0.5, -bulge * h, SBCoordinatePlane(0)))
        return 0;
    const double s = sagitta.Length(1.0);
    // The right triangle with sides h and R - s and hypotenuse R gives R = (h²/s + s)/2. For the
    // chord (1,0) to (2,1) with bulge 0.4142, h = 0.7071 and s = 0.2929, so R = (1.7071 +
    // 0.2929)/2 = 1, and the centre, R back from the tip through M, is (1,1).
    const double R = (h * h / s + s) / 2.0;
    const CSBPunkt M = sagitta.PointAt(0.0);
    const CSBPunkt T = sagitta.PointAt(1.0);
    const CSBPunkt Z = T + (M - T) * (R / s);
    CSBPunkt G;
    CSBVektor D1, D2;
    if (!LocalToGlobal(Z, G) || !DirectionToGlobal(chord.m_Direction, D1) ||
        !DirectionToGlobal(sagitta.m_Direction, D2))
        return 0;
    CSBKreisbogen result;
    // A full circle comes first, so that both vertices can be located on it and their angles read
    // off before the sweep is known.
    result.Set(G, G + D1, G + D2, R, 0.0, SB_2PI);
    CSBPunkt vi, vj;
    LocalToGlobal(m_Vertices[i], vi);
    LocalToGlobal(m_Vertices[i + 1], vj);
    double ai, aj;
    if (!result.IsOnBoundary(vi, ai, false) || !result.IsOnBoundary(vj, aj, false))
        return 0;
    // The arc starts at vertex i + 1 and runs through the tip to vertex i.
    result.SetParameters(R, aj, ai - aj);
    arc = result;
    return 1;
}

int CSBPolygon::SetArcRadius(int i, double radius)
{
    if (!HasEdge(i) || std::fabs(radius) <= SB_TOL)
        return 0;
    const double c = m_Vertices[i].Distance(m_Vertices[i + 1]);
    if (c <= SB_TOL)
        return 0;
    const double h = c / 2.0;
    // q is the centre's distance from the chord. A radius below h would put a negative number
    // under the root, so q is 0 there. With h = 0.7071 and radius -1, q = 0.7071 and the bulge
    // becomes 0.2929/0.7071 = 0.4142.
    const double q = std::fabs(radius) > h ? std::sqrt(radius * radius - h * h) : 0.0;
    const double b = (std::fabs(radius) - q) / h;  // the shorter arc of that radius
    m_Vertices[i].m_dValue = radius > 0.0 ? -b : b;
    return 1;
}

int CSBPolygon::PointOnEdge(int i, double f, CSBPunkt& p) const
{
    if (!HasEdge(i))
        return 0;
    CSBKreisbogen arc;
    if (GetArc(i, arc))
    {
        // The arc's angle counts from vertex i + 1, so f is reversed: f = 0 gives the full sweep,
        // which is vertex i.
        p = arc.PointAt((1.0 - f) * arc.m_dSweep);
        return 1;
    }
    const CSBGerade chord(static_cast<const CSBPunkt&>(m_Vertices[i]), static_cast<const CSBPunkt&>(m_Vertices[i + 1]));
    return LocalToGlobal(chord.PointAt(f), p);
}

int CSBPolygon::Polygonize(CSBPunktArray& points, int n) const
{
    const int count = static_cast<int>(m_Vertices.GetSize());
    if (IsDegenerate() || count < 2)
        return 0;
    int k = 0;
    CSBPunkt P, Q;
    LocalToGlobal(m_Vertices[0], P);
    for (int i = 1; i < count; ++i)
    {
        LocalToGlobal(m_Vertices[i], Q);
        CSBKreisbogen arc;
        if (GetArc(i - 1, arc))
        {
            const int first = static_cast<int>(points.GetSize());
            const int m = arc.AppendChords(points, n);
            if (m > 0)
            {
                // The arc runs from vertex i back to vertex i - 1: turn the run to go from P to Q.
                if (points[first] != P)
                    for (int a = first, b = first + m - 1; a < b; ++a, --b)
                    {
                        const CSBPunkt tmp(points[a]);
                        points[a] = points[b];
                        points[b] = tmp;
                    }
                // The run now begins with the point the previous edge ended on, so that point is
                // dropped. This must follow the turn, or the far end would be removed instead. A
                // straight edge (k = 2) and then an arc of m = 3 points give 2 - 1 + 3 = 4.
                if (k > 0)
                {
                    points.RemoveAt(first);
                    --k;
                }
                k += m;
            }
        }
        else
        {
            // P is added only while nothing has been appended; after that it is already there as
            // the end of the edge before.
            if (k == 0)
            {
                points.Add(P);
                k = 1;
            }
            points.Add(Q);
            ++k;
        }
        P = Q;
    }
    return k;
}

int CSBPolygon::ExtendLine(const CSBGerade& segment, bool bAtEnd, CSBGerade& out) const
{
    const int count = static_cast<int>(m_Vertices.GetSize());
    if (IsDegenerate() || count < 2 || segment.IsDegenerate())
        return 0;
    // out is reset before the loop reads segment, so the two must not be the same object. When no
    // edge is reached, the caller gets this null line along with 0.
    out = SBNullLine();
    bool found = false;
    for (int i = 0; i < count - 1; ++i)
    {
        CSBGerade candidate;
        bool ok;
        CSBKreisbogen arc;
        if (GetArc(i, arc))
            ok = arc.ExtendLine(segment, bAtEnd, candidate) != 0;
        else
        {
            CSBPunkt a, b;
            LocalToGlobal(m_Vertices[i], a);
            LocalToGlobal(m_Vertices[i + 1], b);
            ok = CSBGerade(a, b).GetExtension(segment, bAtEnd, candidate, true) != 0;
        }
        // The shortest extension wins; the first of equal lengths stays.
        if (ok && (!found || candidate.Length(1.0) < out.Length(1.0)))
        {
            out = candidate;
            found = true;
        }
    }
    return found ? 1 : 0;
}

int CSBPolygon::NearestEdge(const CSBPunkt& p, CSBGerade& out) const
{
    const int count = static_cast<int>(m_Vertices.GetSize());
    if (IsDegenerate() || count < 2)
        return 0;
    out = SBNullLine();
    bool found = false;
    double best = 0.0;
    for (int i = 0; i < count - 1; ++i)
    {
        if (std::fabs(m_Vertices[i].m_dValue) > SB_TOL)
            continue;  // arc edges are not considered
        CSBPunkt a, b;
        LocalToGlobal(m_Vertices[i], a);
        LocalToGlobal(m_Vertices[i + 1], b);
        const CSBGerade edge(a, b);
        CSBPunkt foot;
        double t;
        // A foot beyond the edge's ends rules the edge out; there is no fallback to the nearer end
        // vertex, so a point can be left without any edge.
        if (!edge.FootPoint(p, foot) || !edge.Contains(foot, t, true))
            continue;
        const double d = p.Distance(foot);
        if (!found || d < best)
        {
            out = edge;
            best = d;
            found = true;
        }
    }
    return found ? 1 : 0;
}

template <class S> int CSBPolygon::ReadPolygon(S* s)
{
    // Every failure leaves the same state, a reset plane and no vertices, never a half-read
    // polygon.
    auto fail = [this]() {
        ResetPlane();
        m_Vertices.RemoveAll();
        return 0;
    };
    double plane[9];
    std::int32_t count;
    if (!CSBStream::ReadDoubles(s, plane, 9) || !CSBStream::ReadInt32(s, count) || count < 0)
        return fail();
    // A damaged count must not make the read run past the data or reserve memory it cannot fill.
    const long long remaining = CSBStream::RemainingBytes(s);
    // Each vertex takes 32 bytes, four doubles of 8. The product is formed in 64 bits, since a
    // count of 100 million already gives 3.2 billion, beyond a 32-bit int. A negative remainder
    // skips the check.
    if (remaining >= 0 && static_cast<long long>(count) * 32 > remaining)
        return fail();
    std::vector<CSBDPunkt> vertices;
    // The cap keeps the first reservation small even when the check above was skipped; a longer
    // chain grows the vector as data arrives.
    vertices.reserve(static_cast<std::size_t>(std::min<std::int32_t>(count, 4096)));
    for (std::int32_t i = 0; i < count; ++i)
    {
        double v[4];
        if (!CSBStream::ReadDoubles(s, v, 4))
            return fail();
        vertices.emplace_back(v, v[3]);
    }
    Set(CSBVektor(plane[0], plane[1], plane[2]), CSBVektor(plane[3], plane[4], plane[5]),
        CSBVektor(plane[6], plane[7], plane[8]));
    m_Vertices.SetSize(static_cast<int>(vertices.size()));
    for (int i = 0; i < static_cast<int>(vertices.size()); ++i)
        m_Vertices[i] = vertices[i];
    return 1;
}

// Keeps the order in which ReadPolygon reads. A failure midway returns 0 with the earlier values
// already handed to the stream.
template <class S> int CSBPolygon::WritePolygon(S* s) const
{
    if (!WritePlane(s) || !CSBStream::WriteInt32(s, static_cast<std::int32_t>(m_Vertices.GetSize())))
        return 0;
    for (int i = 0; i < static_cast<int>(m_Vertices.GetSize()); ++i)
    {
        const CSBDPunkt& p = m_Vertices[i];
        const double v[4] = {p.m_dX, p.m_dY, p.m_dZ, p.m_dValue};
        if (!CSBStream::WriteDoubles(s, v, 4))
            return 0;
    }
    return 1;
}

int CSBPolygon::ReadFile(FILE* fp) { return ReadPolygon(fp); }
int CSBPolygon::ReadStream(CFile* pFile) { return ReadPolygon(pFile); }
int CSBPolygon::WriteFile(FILE* fp) const { return WritePolygon(fp); }
int CSBPolygon::WriteStream(CFile* pFile) const { return WritePolygon(pFile); }
