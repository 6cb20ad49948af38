/*
 * Treats a line as a point plus t times an unnormalised direction and reduces most questions to
 * finding t. IntersectionParameter solves for t alone, and Intersect and IntersectWithin then
 * confirm that the lines really meet. Perpendicular supplies the foot that Project turns back into
 * a parameter, and FootPoint and IsNearerToEnd build on that. The plane-based methods work with
 * the line's angle in the plane's local frame and convert offsets back to global coordinates.
 * Queries return 0 when there is no answer, so callers must test the result before using an
 * output.
 */
#include "CSBGerade.h"

#include "CSBEbene.h"
#include "CSBStream.h"

#include <algorithm>
#include <cmath>

CSBGerade::CSBGerade() { m_nType = SB_GERADE; }

// The direction keeps the full difference p2 - p1, so its length is the segment's length and t is
// a fraction of it.
CSBGerade::CSBGerade(const CSBPunkt& p1, const CSBPunkt& p2) : m_Point(p1), m_Direction(p2 - p1)
{
    m_nType = SB_GERADE;
}

CSBGerade::CSBGerade(const CSBVektor& point, const CSBVektor& direction) : m_Point(point), m_Direction(direction)
{
    m_nType = SB_GERADE;
}

// The base is default-constructed rather than copied, so the kind has to be set here as in the
// other constructors.
CSBGerade::CSBGerade(const CSBGerade& line) : CSBGeoObjekt(), m_Point(line.m_Point), m_Direction(line.m_Direction)
{
    m_nType = SB_GERADE;
}

CSBGerade& CSBGerade::operator=(const CSBGerade& line)
{
    m_Point = line.m_Point;
    m_Direction = line.m_Direction;
    return *this;
}

void CSBGerade::Set(const CSBVektor& point, const CSBVektor& direction)
{
    m_Point = point;
    m_Direction = direction;
}

void CSBGerade::SetThroughPoints(const CSBPunkt& p1, const CSBPunkt& p2)
{
    m_Point = p1;
    m_Direction = p2 - p1;
}

CSBGerade& CSBGerade::Assign(const CSBGerade& line) { return operator=(line); }

CSBPunkt CSBGerade::PointAt(double t) const
{
    return CSBPunkt(m_Point.m_dX + t * m_Direction.m_dX, m_Point.m_dY + t * m_Direction.m_dY,
                    m_Point.m_dZ + t * m_Direction.m_dZ);
}

CSBPunkt CSBGerade::GetStartPoint() const { return PointAt(0.0); }

CSBPunkt CSBGerade::GetEndPoint() const { return PointAt(1.0); }

double CSBGerade::Length(double f) const { return m_Direction.Length(f); }

bool CSBGerade::IsDegenerate() const { return m_Direction.IsZero(); }

void CSBGerade::Reverse()
{
    // Both ends are taken before SetThroughPoints overwrites the fields they come from. Point
    // (1,0,0) with direction (2,0,0) becomes point (3,0,0) with direction (-2,0,0).
    const CSBPunkt end = PointAt(1.0);
    const CSBPunkt start = PointAt(0.0);
    SetThroughPoints(end, start);
}

CSBGerade CSBGerade::Reversed() const
{
    CSBGerade line(*this);
    line.Reverse();
    return line;
}

int CSBGerade::Contains(const CSBPunkt& p, double& t, bool bSegment) const
{
    if (IsDegenerate())
        return 0;
    if (!m_Direction.IsParallel(p - m_Point, t))
        return 0;
    // The slack applies to t, not to a length: on a segment 1000 long, 1e-6 allows 0.001 past each
    // end. The negated range test also rejects a NaN.
    if (bSegment && !(t >= -SB_TOL && t <= 1.0 + SB_TOL))
        return 0;
    return 1;
}

// Solves p + t·d = q + s·e from two of the three components, so skew lines yield a t as well and
// callers must check the third. For the x axis against (2,-1,0) + s(0,2,0), e.x is 0, so y
// eliminates s: D = -1 and t = -2 / -1 = 2. Parallel lines make each D vanish and return 0.
int CSBGerade::IntersectionParameter(const CSBGerade& other, double& t) const
{
    if (IsDegenerate() || other.IsDegenerate())
        return 0;
    const CSBVektor& d = m_Direction;
    const CSBVektor& e = other.m_Direction;
    const CSBVektor& p = m_Point;
    const CSBVektor& q = other.m_Point;
    // Eliminate s with one component of e and read t from another; the first usable pair
    // (eliminating component and denominator above 1e-6) decides.
    const double pc[3] = {p.m_dX, p.m_dY, p.m_dZ};
    const double qc[3] = {q.m_dX, q.m_dY, q.m_dZ};
    const double dc[3] = {d.m_dX, d.m_dY, d.m_dZ};
    const double ec[3] = {e.m_dX, e.m_dY, e.m_dZ};
    static const int order[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}};
    for (const auto& o : order)
    {
        const int k = o[0];
        if (std::fabs(ec[k]) <= SB_TOL)
            continue;
        for (int n = 1; n <= 2; ++n)
        {
            const int j = o[n];
            const double D = dc[k] / ec[k] * ec[j] - dc[j];
            if (std::fabs(D) <= SB_TOL)
                continue;
            t = (pc[j] - qc[j] - (pc[k] - qc[k]) / ec[k] * ec[j]) / D;
            return 1;
        }
    }
    return 0;
}

int CSBGerade::Intersect(const CSBGerade& other, CSBPunkt& p) const
{
    double t, s;
    if (!IntersectionParameter(other, t))
        return 0;
    const CSBPunkt P = PointAt(t);
    // The parameter satisfies only two components; requiring P to lie on the other line settles
    // the third and rejects skew lines. p is assigned after this test, so a miss leaves it alone.
    if (!other.m_Direction.IsParallel(P - other.m_Point, s))
        return 0;
    p = P;
    return 1;
}

// Same steps as Intersect, but tol decides how far P may be off the other line. The parallel test
// inside IntersectionParameter keeps its fixed SB_TOL.
int CSBGerade::IntersectWithin(const CSBGerade& other, CSBPunkt& p, double tol) const
{
    double t, s;
    if (!IntersectionParameter(other, t))
        return 0;
    const CSBPunkt P = PointAt(t);
    if (!other.m_Direction.IsParallelWithin(P - other.m_Point, s, tol))
        return 0;
    p = P;
    return 1;
}

// Only other is limited to its ends; this line counts as infinite.
bool CSBGerade::CrossesSegment(const CSBGerade& other) const
{
    CSBPunkt p;
    return Intersect(other, p) && p.IsOnSegment(other);
}

// The result runs from p to its foot, so its length is the distance. For (0,0,0) to (4,0,0) and p
// = (1,3,0), h = 4/16 = 0.25 and the foot is (1,0,0).
int CSBGerade::Perpendicular(const CSBPunkt& p, CSBGerade& out) const
{
    if (IsDegenerate())
        return 0;
    const double h = CSBVektor(p - m_Point).Dot(m_Direction) / m_Direction.Dot(m_Direction);
    const CSBPunkt foot = m_Point + m_Direction * h;
    const CSBGerade perp(CSBVektor(p), CSBVektor(foot - p));
    // A point on the line is its own foot and leaves no direction to return; out stays unchanged.
    if (perp.IsDegenerate())
        return 0;
    out = perp;
    return 1;
}

int CSBGerade::Project(const CSBPunkt& p, double& t, double* pDist) const
{
    if (IsDegenerate())
        return 0;
    CSBGerade perp;
    CSBPunkt foot(p);
    double dist = 0.0;
    // A degenerate line is already excluded, so a failure here means p lies on the line: the foot
    // stays p and the distance 0.
    if (Perpendicular(p, perp))
    {
        dist = perp.Length(1.0);
        foot = perp.PointAt(1.0);
    }
    if (pDist)
        *pDist = dist;
    // The search is unbounded, so t may lie below 0 or above 1 for a point beside the segment's
    // extension.
    return Contains(foot, t, false);
}

int CSBGerade::FootPoint(const CSBPunkt& p, CSBPunkt& foot, double* pDist) const
{
    double t;
    if (!Project(p, t, pDist))
        return 0;
    foot = PointAt(t);
    return 1;
}

int CSBGerade::IsNearerToEnd(const CSBPunkt& p, bool& bEnd) const
{
    double t;
    if (!Project(p, t))
        return 0;
    // t is not clamped, so a point beyond either end is assigned to that end.
    bEnd = t >= 0.5;
    return 1;
}

int CSBGerade::Distance(const CSBPunkt& p, double& d) const
{
    double t;
    if (Contains(p, t, false))
    {
        d = 0.0;
        return 1;
    }
    // A line through p with this direction has a zero cross product, which leads the other
    // overload into its parallel branch and so to the perpendicular from p. A degenerate line also
    // arrives here and gets 0 there.
    return Distance(CSBGerade(CSBVektor(p), m_Direction), d);
}

int CSBGerade::Distance(const CSBGerade& other, double& d) const
{
    if (IsDegenerate() || other.IsDegenerate())
        return 0;
    const CSBVektor n = m_Direction.Cross(other.m_Direction);
    const double len = n.Length(1.0);
    // Parallel directions leave no common normal to divide by, so the distance is measured from
    // the other line's point. No perpendicular means that point lies on this line, hence 0.
    if (len <= SB_TOL)
    {
        CSBGerade perp;
        d = Perpendicular(other.m_Point, perp) ? perp.Length(1.0) : 0.0;
        return 1;
    }
    // The triple product is the volume spanned by the two directions and the vector between the
    // points; dividing by the base area len leaves the height, which is the gap. Callers wanting a
    // plain distance must take the absolute value.
    d = TripleProduct(m_Direction, other.m_Direction, m_Point - other.m_Point) / len;
    return 1;
}

int CSBGerade::AngleBetween(const CSBGerade& line, double& angle) const
{
    return m_Direction.AngleBetween(line.m_Direction, angle);
}

int CSBGerade::Union(const CSBGerade& other, CSBGerade* pOut) const
{
    if (!pOut || IsDegenerate() || other.IsDegenerate())
        return 0;
    double t0, t1;
    if (!Contains(other.PointAt(0.0), t0, false) || !Contains(other.PointAt(1.0), t1, false))
        return 0;
    // This segment covers t = 0 to 1 and is only ever widened. An other segment at t0 = 0.5 and t1
    // = -2 gives -2 to 1; one at 2 and 3 gives 0 to 3, filling the gap. The result keeps this
    // line's direction.
    const double tStart = (t0 < 0.0 || t1 < 0.0) ? std::min(t0, t1) : 0.0;
    const double tEnd = (t0 > 1.0 || t1 > 1.0) ? std::max(t0, t1) : 1.0;
    pOut->SetThroughPoints(PointAt(tStart), PointAt(tEnd));
    return 1;
}

// This line is the limit, and segment is the one to be lengthened up to it.
int CSBGerade::GetExtension(const CSBGerade& segment, bool bAtEnd, CSBGerade& out, bool bWithinThis) const
{
    CSBPunkt P;
    double t;
    if (!Intersect(segment, P))
        return 0;
    if (bWithinThis && !Contains(P, t, true))
        return 0;
    // From here t is the parameter on segment, no longer on this line.
    if (!segment.Contains(P, t, false))
        return 0;
    // The meeting point must lie clearly beyond the chosen end; one inside the segment or within
    // tolerance of its end gives no extension.
    if (bAtEnd ? !(t > 1.0 + SB_TOL) : !(t < -SB_TOL))
        return 0;
    out.SetThroughPoints(segment.PointAt(bAtEnd ? 1.0 : 0.0), P);
    return 1;
}

int CSBGerade::IntersectCoordinatePlane(CSBPunkt& p, int which) const
{
    double t;
    switch (which)
    {
    case 0:
        if (std::fabs(m_Direction.m_dZ) <= SB_TOL)
            return 0;
        t = -m_Point.m_dZ / m_Direction.m_dZ;
        break;
    case 1:
        if (std::fabs(m_Direction.m_dY) <= SB_TOL)
            return 0;
        t = -m_Point.m_dY / m_Direction.m_dY;
        break;
    case 2:
        if (std::fabs(m_Direction.m_dX) <= SB_TOL)
            return 0;
        t = -m_Point.m_dX / m_Direction.m_dX;
        break;
    default:
        return 0;
    }
    p = PointAt(t);
    return 1;
}

int CSBGerade::AngleInPlane(double& angle, const CSBEbene& plane) const
{
    return m_Direction.AngleInPlane(angle, plane);
}

bool CSBGerade::IsParallel(const CSBGerade& line, const CSBEbene& plane) const
{
    double a1, a2;
    if (!AngleInPlane(a1, plane) || !line.AngleInPlane(a2, plane))
        return false;
    // The absolute cosine accepts opposite directions and is unaffected by angles wrapping at a
    // full turn. It is flat near 1, so 1e-6 here admits a deviation of about 0.0014 radians.
    return std::fabs(std::fabs(std::cos(a1 - a2)) - 1.0) <= SB_TOL;
}

bool CSBGerade::IsPerpendicular(const CSBGerade& line, const CSBEbene& plane) const
{
    double a1, a2;
    if (!AngleInPlane(a1, plane) || !line.AngleInPlane(a2, plane))
        return false;
    // The absolute sine accepts a quarter turn to either side, with the same angular slack as
    // IsParallel.
    return std::fabs(std::fabs(std::sin(a1 - a2)) - 1.0) <= SB_TOL;
}

namespace
{
// p moved by the local in-plane offset (dist·cos φ, dist·sin φ) measured with the frame's axes.
bool OffsetInPlane(const CSBEbene& plane, const CSBPunkt& p, double phi, double dist, CSBPunkt& out)
{
    CSBVektor offset;
    if (!plane.DirectionToGlobal(CSBPunkt(dist * std::cos(phi), dist * std::sin(phi), 0.0), offset))
        return false;
    out = p + offset;
    return true;
}
}

int CSBGerade::Parallel(CSBGerade& out, double dist, const CSBEbene& plane) const
{
    double angle;
    if (!AngleInPlane(angle, plane))
        return 0;
    // A quarter turn from the line's own angle points to its left, so a negative dist moves the
    // line to the right.
    const double phi = angle + 0.5 * SB_PI;
    CSBPunkt a, b;
    if (!OffsetInPlane(plane, PointAt(0.0), phi, dist, a) || !OffsetInPlane(plane, PointAt(1.0), phi, dist, b))
        return 0;
    out.SetThroughPoints(a, b);
    return out.IsDegenerate() ? 0 : 1;
}

int CSBGerade::PerpendicularAt(CSBGerade& out, double t, double len, const CSBEbene& plane) const
{
    double angle;
    if (!AngleInPlane(angle, plane))
        return 0;
    const CSBPunkt base = PointAt(t);
    CSBPunkt tip;
    if (!OffsetInPlane(plane, base, angle + 0.5 * SB_PI, len, tip))
        return 0;
    // out is overwritten before the check, so a zero len returns 0 but still leaves a degenerate
    // line in it.
    out.SetThroughPoints(base, tip);
    return out.IsDegenerate() ? 0 : 1;
}

int CSBGerade::RotateInPlane(double t, double angle, const CSBEbene& plane)
{
    if (plane.IsDegenerate())
        return 0;
    const CSBPunkt centre = PointAt(t);
    // Centre and both ends are copies, so the fields change only once both ends have been turned.
    CSBPunkt a = PointAt(0.0), b = PointAt(1.0);
    a.RotateAbout(centre, angle, plane);
    b.RotateAbout(centre, angle, plane);
    SetThroughPoints(a, b);
    return 1;
}

int CSBGerade::ReadFile(FILE* fp)
{
    double v[6];
    // All six values go into a buffer first, so a short read cannot mix old and new coordinates;
    // failure resets the line to a degenerate one.
    if (!CSBStream::ReadDoubles(fp, v, 6))
    {
        Set(CSBVektor(), CSBVektor());
        return 0;
    }
    Set(CSBVektor(v[0], v[1], v[2]), CSBVektor(v[3], v[4], v[5]));
    return 1;
}

int CSBGerade::ReadStream(CFile* pFile)
{
    double v[6];
    if (!CSBStream::ReadDoubles(pFile, v, 6))
    {
        Set(CSBVektor(), CSBVektor());
        return 0;
    }
    Set(CSBVektor(v[0], v[1], v[2]), CSBVektor(v[3], v[4], v[5]));
    return 1;
}

// The point must precede the direction to match the order of reading. A failed point write skips
// the direction, and a failure in the direction leaves the point already written.
int CSBGerade::WriteFile(FILE* fp) const { return m_Point.WriteFile(fp) && m_Direction.WriteFile(fp) ? 1 : 0; }

int CSBGerade::WriteStream(CFile* pFile) const
{
    return m_Point.WriteStream(pFile) && m_Direction.WriteStream(pFile) ? 1 : 0;
}
