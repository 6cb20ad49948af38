/*
 * Keeps a polygon as a flat list of u, v pairs in the local frame of the plane it inherits. Each
 * Set overload, and Assign behind the copy operations, replaces the plane first, then the corners,
 * and ends in Validate, which edits the list itself: it drops repeated corners, rejects bad
 * outlines and turns clockwise ones round. Its verdict, m_bValid, is what the containment,
 * boundary and line queries look at before they touch the corners. Code that changes m_Coords
 * directly must therefore call Validate again.
 */
#include "CSBVieleck.h"

#include <cmath>
#include <utility>

CSBVieleck::CSBVieleck() : m_bValid(0) { m_nType = SB_VIELECK; }

CSBVieleck::CSBVieleck(const CSBVieleck& area) : CSBFlaeche(), m_bValid(0)
{
    m_nType = SB_VIELECK;
    Assign(area);
}

CSBVieleck::CSBVieleck(const CSBEbene& plane, const CSBDPunktArray& points) : m_bValid(0)
{
    m_nType = SB_VIELECK;
    Set(plane, points);
}

CSBVieleck::CSBVieleck(const CSBEbene& plane, const CSBPunktArray& points) : m_bValid(0)
{
    m_nType = SB_VIELECK;
    Set(plane, points);
}

CSBVieleck::CSBVieleck(const CSBEbene& plane, const CSBPunkt* points, int count) : m_bValid(0)
{
    m_nType = SB_VIELECK;
    Set(plane, points, count);
}

CSBVieleck::CSBVieleck(const CSBEbene& plane, const double* u, const double* v, int count) : m_bValid(0)
{
    m_nType = SB_VIELECK;
    Set(plane, u, v, count);
}

CSBVieleck& CSBVieleck::operator=(const CSBVieleck& area) { return Assign(area); }

// m_bValid is not copied but worked out again from the copied corners. The type is not assigned
// either, which is why each constructor sets m_nType itself. The self test keeps CArray::Copy from
// being given its own array as the source.
CSBVieleck& CSBVieleck::Assign(const CSBVieleck& area)
{
    if (this == &area)
        return *this;
    CSBEbene::Set(area.m_Origin, area.m_Axis1, area.m_Axis2);
    m_Coords.Copy(area.m_Coords);
    Validate();
    return *this;
}

// Dropping the local z is what projects a point onto the plane: on the plane x = 1 with axes y and
// z, (7, 0, 3) is stored as (0, 3). A point that cannot be converted adds no corner, so the count
// may end up below the number of points given.
void CSBVieleck::AddGlobalCorner(const CSBPunkt& p)
{
    CSBPunkt local;
    if (!GlobalToLocal(p, local))
        return;
    m_Coords.Add(local.m_dX);
    m_Coords.Add(local.m_dY);
}

int CSBVieleck::Set(const CSBEbene& plane, const CSBDPunktArray& points)
{
    CSBEbene::Assign(plane);
    m_Coords.RemoveAll();
    for (int i = 0; i < static_cast<int>(points.GetSize()); ++i)
        AddGlobalCorner(points[i]);
    return Validate();
}

int CSBVieleck::Set(const CSBEbene& plane, const CSBPunktArray& points)
{
    CSBEbene::Assign(plane);
    m_Coords.RemoveAll();
    for (int i = 0; i < static_cast<int>(points.GetSize()); ++i)
        AddGlobalCorner(points[i]);
    return Validate();
}

// A null pointer or a count below 1 gives no corners, and Validate then returns 0.
int CSBVieleck::Set(const CSBEbene& plane, const CSBPunkt* points, int count)
{
    CSBEbene::Assign(plane);
    m_Coords.RemoveAll();
    for (int i = 0; points && i < count; ++i)
        AddGlobalCorner(points[i]);
    return Validate();
}

int CSBVieleck::Set(const CSBEbene& plane, const double* u, const double* v, int count)
{
    CSBEbene::Assign(plane);
    m_Coords.RemoveAll();
    for (int i = 0; u && v && i < count; ++i)
    {
        m_Coords.Add(u[i]);
        m_Coords.Add(v[i]);
    }
    return Validate();
}

int CSBVieleck::GetPointCount() const { return static_cast<int>(m_Coords.GetSize()) / 2; }

// The index does not wrap modulo the count: with four corners, 4 and 5 both mean corner 0. This
// lets the edge loops ask for corner i + 1 at the last corner and get the closing edge. A negative
// index is not caught, so callers must pass 0 or more.
CSBPunkt CSBVieleck::GetLocalPoint(int i) const
{
    const int n = GetPointCount();
    if (n == 0)
        return CSBPunkt();
    if (i >= n)
        i = 0;
    return CSBPunkt(m_Coords[2 * i], m_Coords[2 * i + 1], 0.0);
}

CSBPunkt CSBVieleck::GetPoint(int i) const
{
    CSBPunkt p = GetLocalPoint(i);
    LocalToGlobal(p);
    return p;
}

// Half the sum of the cross products over the edges. The square (0,0), (2,0), (2,2), (0,2) sums 0
// + 4 + 4 + 0 = 8 and gives 4; the opposite order gives -4.
double CSBVieleck::GetSignedArea() const
{
    const int n = GetPointCount();
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
    {
        const CSBPunkt a = GetLocalPoint(i), b = GetLocalPoint(i + 1);
        sum += a.m_dX * b.m_dY - b.m_dX * a.m_dY;
    }
    return 0.5 * sum;
}

CSBGerade CSBVieleck::LocalEdge(int i) const { return CSBGerade(GetLocalPoint(i), GetLocalPoint(i + 1)); }

CSBGerade CSBVieleck::GlobalEdge(int i) const { return CSBGerade(GetPoint(i), GetPoint(i + 1)); }

// Returns 1 and sets m_bValid only when every test passes. A failed outline keeps the corners that
// are left, so m_bValid, not the corner count, tells whether the area can be used.
int CSBVieleck::Validate()
{
    m_bValid = 0;
    int n = GetPointCount();
    if (IsDegenerate() || n < 3)
        return 0;
    // Repeated corners (the closing corner included) are dropped.
    for (int i = 0; i < n;)
    {
        // For the last corner, i + 1 means corner 0, so an explicit closing corner goes too. After
        // a removal i stays, because the next corner has moved into its place and must be compared
        // as well.
        if (GetLocalPoint(i) == GetLocalPoint(i + 1))
        {
            m_Coords.RemoveAt(2 * i, 2);
            --n;
            if (n < 3)
                return 0;
        }
        else
            ++i;
    }
    // Edge k runs from corner k - 1 to corner k, k = 1 … n; edge n closes the outline.
    for (int q = 1; q <= n; ++q)
    {
        const CSBGerade eq = LocalEdge(q - 1);
        for (int r = q + 1; r <= n; ++r)
        {
            const CSBGerade er = LocalEdge(r - 1);
            CSBGerade joined;
            // Edges that only meet end to end join to the sum of their lengths, so a straight
            // corner passes. An edge of length 3 followed by one of length 2 running back over it
            // joins to 3, less than 5, and is rejected.
            if (eq.Union(er, &joined) && joined.Length(1.0) < eq.Length(1.0) + er.Length(1.0) - SB_TOL)
                return 0;  // collinear edges that overlap
            // Neighbouring edges share a corner and would always touch, and so would the first and
            // the last edge. With four corners this leaves the pairs 1-3 and 2-4.
            if (r > q + 1 && !(q == 1 && r == n))
            {
                CSBPunkt p;
                double t;
                if (eq.Intersect(er, p) && eq.Contains(p, t, true) && er.Contains(p, t, true))
                    return 0;  // edges that cross or touch
            }
        }
    }
    const double area = GetSignedArea();
    if (std::fabs(area) <= SB_TOL)
        return 0;
    // Reversing whole u, v pairs makes the area positive but renumbers the corners: the former
    // last corner becomes corner 0.
    if (area < 0.0)
        for (int k = 0; k < n / 2; ++k)
        {
            const int j = n - 1 - k;
            std::swap(m_Coords[2 * k], m_Coords[2 * j]);
            std::swap(m_Coords[2 * k + 1], m_Coords[2 * j + 1]);
        }
    m_bValid = 1;
    return 1;
}

bool CSBVieleck::IsEmpty() const { return !m_bValid; }

// Points on an edge count as inside and are settled first. For the others the outline is followed
// corner by corner, counting quarter turns about the probe: a full circuit gives 4, a point
// outside gives 0. For the triangle (0,0), (4,0), (0,4) and the probe (1,1), the steps are +1, +1
// and a diagonal +2, which makes 4.
int CSBVieleck::ContainsLocal(double u, double v) const
{
    if (IsEmpty())
        return 0;
    const int n = GetPointCount();
    const CSBPunkt probe(u, v, 0.0);
    for (int i = 0; i < n; ++i)
    {
        double t;
        if (LocalEdge(i).Contains(probe, t, true))
            return 1;
    }
    // Winding by quadrants about (u, v): 0 lower left, 1 lower right, 2 upper right, 3 upper left.
    auto quadrant = [u, v](const CSBPunkt& c) {
        if (c.m_dY <= v)
            return c.m_dX <= u ? 0 : 1;
        return c.m_dX > u ? 2 : 3;
    };
    CSBPunkt prev = GetLocalPoint(n - 1);
    int prevQuad = quadrant(prev);
    int w = 0;
    for (int i = 0; i < n; ++i)
    {
        const CSBPunkt c = GetLocalPoint(i);
        const int quad = quadrant(c);
        // Adding 4 before the second remainder keeps the step in 0 to 3: from quadrant 3 to 0 it
        // is 1, a single counter-clockwise step.
        const int delta = ((quad - prevQuad) % 4 + 4) % 4;
        if (delta == 1)
            ++w;
        else if (delta == 3)
            --w;
        else if (delta == 2)
        {
            // A diagonal jump: the side of the crossing with y = v decides its direction.
            if (std::fabs(c.m_dY - prev.m_dY) <= SB_TOL)
                return 0;
            // The height difference is above SB_TOL here, so the division holds. In the triangle
            // example the edge from (4,0) to (0,4) crosses y = 1 at x = 3, right of the probe and
            // rising, which is counter-clockwise.
            const double xs = (c.m_dX - prev.m_dX) * (v - prev.m_dY) / (c.m_dY - prev.m_dY) + prev.m_dX;
            if (u == xs)
                return 1;
            if ((u > xs) == (c.m_dY > prev.m_dY))
                w -= 2;
            else
                w += 2;
        }
        prev = c;
        prevQuad = quad;
    }
    return (w != 0 && w % 4 == 0) ? 1 : 0;
}

int CSBVieleck::Contains(const CSBPunkt& point) const
{
    if (IsEmpty())
        return 0;
    double u, v;
    CSBPunkt local;
    // GlobalToLocal alone would project a point lying off the plane, so GetAxisParameters has to
    // accept the point first.
    if (!GetAxisParameters(point, u, v) || !GlobalToLocal(point, local))
        return 0;
    return ContainsLocal(local.m_dX, local.m_dY);
}

// The first edge that holds the point wins, so a corner is reported with the parameter of the
// lower-numbered edge. pParam is written only on a hit.
int CSBVieleck::IsOnBoundary(const CSBPunkt& point, double* pParam, const int*) const
{
    if (IsEmpty())
        return 0;
    double u, v;
    if (!GetAxisParameters(point, u, v))
        return 0;
    const int n = GetPointCount();
    for (int i = 0; i < n; ++i)
    {
        double t;
        if (GlobalEdge(i).Contains(point, t, true))
        {
            if (pParam)
                *pParam = t;
            return 1;
        }
    }
    return 0;
}

int CSBVieleck::IntersectLine(const CSBGerade& line, CSBPunktArray& points) const
{
    if (IsEmpty() || line.IsDegenerate())
        return 0;
    points.RemoveAll();
    const int n = GetPointCount();
    for (int i = 0; i < n; ++i)
    {
        const CSBGerade edge = GlobalEdge(i);
        CSBPunkt p;
        double t;
        // The meeting point may lie on the extension of the edge, so it must also pass the edge's
        // own containment test.
        if (edge.Intersect(line, p) && edge.Contains(p, t, true))
            points.Add(p);
    }
    // A line through a corner meets two edges there: keep the point once.
    for (int i = 0; i < static_cast<int>(points.GetSize()); ++i)
        for (int j = static_cast<int>(points.GetSize()) - 1; j > i; --j)
            if (points[j] == points[i])
                points.RemoveAt(j);
    return static_cast<int>(points.GetSize());
}

// Each edge's corner sum is weighted with its cross product, then divided by six times the signed
// area, so the direction of the corners cancels out. For the square 0 to 2 the x sum is 16 + 8 =
// 24, and 24 / 6 / 4 = 1. An area within SB_TOL of zero would spoil the division and yields a
// default point.
CSBPunkt CSBVieleck::GetCentroid() const
{
    const double area = GetSignedArea();
    if (std::fabs(area) <= SB_TOL)
        return CSBPunkt();
    const int n = GetPointCount();
    double sx = 0.0, sy = 0.0;
    for (int i = 0; i < n; ++i)
    {
        const CSBPunkt a = GetLocalPoint(i), b = GetLocalPoint(i + 1);
        const double g = a.m_dX * b.m_dY - b.m_dX * a.m_dY;
        sx += (a.m_dX + b.m_dX) * g;
        sy += (a.m_dY + b.m_dY) * g;
    }
    CSBPunkt c(sx / 6.0 / area, sy / 6.0 / area, 0.0);
    LocalToGlobal(c);
    return c;
}

// After a successful read the local corners and m_bValid stay as they were; only a failed read
// clears them.
int CSBVieleck::ReadFile(FILE* fp)
{
    if (CSBEbene::ReadFile(fp))
        return 1;
    m_Coords.RemoveAll();
    m_bValid = 0;
    return 0;
}

int CSBVieleck::ReadStream(CFile* pFile)
{
    if (CSBEbene::ReadStream(pFile))
        return 1;
    m_Coords.RemoveAll();
    m_bValid = 0;
    return 0;
}
