/*
 * Implements a circular arc as a plane frame plus radius, start angle and sweep. The arc's own
 * setters, when they succeed, end in SetParameters, which normalizes the three values, whereas
 * reading from a file stores them as they come. Most geometric questions are answered in local
 * coordinates, where the centre is (0,0), and results return through m_ToGlobal. Intersections are
 * computed against the full circle; the sweep comes in afterwards, in IsOnBoundary, ChooseNearest
 * and ExtendLine. Positions on the arc are angles from m_dStart, so what IsOnBoundary or Project
 * reports can be passed straight to PointAt.
 */
#include "CSBKreisbogen.h"

#include "CSBStream.h"
#include "geometry_numeric.h"

#include <algorithm>
#include <cmath>

CSBKreisbogen::CSBKreisbogen() : m_dRadius(0.0), m_dStart(0.0), m_dSweep(0.0) { m_nType = SB_KREISBOGEN; }

CSBKreisbogen::CSBKreisbogen(const CSBKreisbogen& arc) : CSBFlaeche(), m_dRadius(0.0), m_dStart(0.0), m_dSweep(0.0)
{
    m_nType = SB_KREISBOGEN;
    Assign(arc);
}

// Zeroing the radius first matters: when SetThroughPoints finds no circle it returns before
// setting the parameters, and the radius of 0 then makes IsEmpty true for the new arc.
CSBKreisbogen::CSBKreisbogen(const CSBEbene& plane, const CSBPunkt& p1, const CSBPunkt& p2, const CSBPunkt& p3)
    : m_dRadius(0.0), m_dStart(0.0), m_dSweep(0.0)
{
    m_nType = SB_KREISBOGEN;
    SetThroughPoints(plane, p1, p2, p3);
}

CSBKreisbogen::CSBKreisbogen(const CSBEbene& plane, double radius, double start, double sweep)
    : m_dRadius(0.0), m_dStart(0.0), m_dSweep(0.0)
{
    m_nType = SB_KREISBOGEN;
    Set(plane, radius, start, sweep);
}

CSBKreisbogen::CSBKreisbogen(const CSBPunkt& p1, const CSBPunkt& p2, const CSBPunkt& p3, double radius,
                             double start, double sweep)
    : m_dRadius(0.0), m_dStart(0.0), m_dSweep(0.0)
{
    m_nType = SB_KREISBOGEN;
    Set(p1, p2, p3, radius, start, sweep);
}

CSBKreisbogen& CSBKreisbogen::operator=(const CSBKreisbogen& arc)
{
    Assign(arc);
    return *this;
}

// Copying goes through SetParameters, so an arc that was read with unnormalized values is
// normalized in the copy: a stored radius of -2 arrives as 2. m_nType is not copied because each
// constructor sets it.
void CSBKreisbogen::Assign(const CSBKreisbogen& arc)
{
    CSBEbene::Set(arc.m_Origin, arc.m_Axis1, arc.m_Axis2);
    SetParameters(arc.m_dRadius, arc.m_dStart, arc.m_dSweep);
}

void CSBKreisbogen::Set(const CSBEbene& plane, double radius, double start, double sweep)
{
    CSBEbene::Assign(plane);
    SetParameters(radius, start, sweep);
}

void CSBKreisbogen::Set(const CSBPunkt& p1, const CSBPunkt& p2, const CSBPunkt& p3, double radius, double start,
                        double sweep)
{
    SetFromPoints(p1, p2, p3);
    SetParameters(radius, start, sweep);
}

void CSBKreisbogen::SetParameters(double radius, double start, double sweep)
{
    m_dRadius = std::fabs(radius);
    m_dStart = NormalizeAngle(start);
    m_dSweep = NormalizeAngle(sweep);
    // A sweep of 2π ends up as 2π whether normalizing keeps it or folds it to 0. Other values
    // simply wrap: -π/2 becomes 3π/2.
    if (std::fabs(m_dSweep) <= SB_TOL)
        m_dSweep = SB_2PI;
}

int CSBKreisbogen::SetThroughPoints(const CSBEbene& plane, const CSBPunkt& p1, const CSBPunkt& p2,
                                    const CSBPunkt& p3)
{
    CSBPunkt b(p1), m(p2), e(p3);
    if (plane.IsDegenerate())
        SetFromPoints(p1, p2, p3);
    else
    {
        CSBEbene::Assign(plane);
        for (CSBPunkt* p : {&b, &m, &e})
        {
            // Clearing the local z drops the point onto the plane: for the XY plane (0,1,5)
            // becomes (0,1,0).
            GlobalToLocal(*p);
            p->m_dZ = 0.0;
            LocalToGlobal(*p);
        }
    }
    if (IsDegenerate())
        return 0;
    // The centre is where the perpendicular bisectors of two chords meet.
    CSBGerade bis1, bis2;
    if (!CSBGerade(b, m).PerpendicularAt(bis1, 0.5, 1.0, *this) ||
        !CSBGerade(b, e).PerpendicularAt(bis2, 0.5, 1.0, *this))
        return 0;
    CSBPunkt centre;
    if (!bis1.Intersect(bis2, centre))
        return 0;  // collinear points
    double a1, a3;
    // Angles are taken from directions, not positions, so they stay valid when the origin moves to
    // the centre below.
    if (!CSBVektor(b - centre).AngleInPlane(a1, *this) || !CSBVektor(e - centre).AngleInPlane(a3, *this))
        return 0;
    const double r = centre.Distance(b);
    // Re-centre the plane on the centre with unit axes of the same frame, so angles keep their meaning.
    CSBVektor x, y;
    // The axes must be read out before Set replaces the frame they are derived from.
    DirectionToGlobal(CSBPunkt(1, 0, 0), x);
    DirectionToGlobal(CSBPunkt(0, 1, 0), y);
    CSBEbene::Set(CSBVektor(centre), x, y);
    // p2 helps to fix the circle but not the direction. With p1 at π/2 and p3 at 0 the difference
    // is -π/2, which SetParameters wraps to 3π/2, the long way round.
    SetParameters(r, a1, a3 - a1);
    return 1;
}

// Methods that divide by the radius or need a usable plane test this first.
bool CSBKreisbogen::IsEmpty() const { return IsDegenerate() || m_dRadius <= SB_TOL; }

// SetParameters leaves no sweep near 0, but ReadArc stores whatever it reads, so a tiny sweep has
// to count as a full circle here too.
bool CSBKreisbogen::IsFullCircle() const { return m_dSweep <= SB_TOL || m_dSweep + SB_TOL >= SB_2PI; }

CSBPunkt CSBKreisbogen::LocalPoint(double u, double v) const { return m_ToGlobal.TransformPoint(CSBPunkt(u, v, 0.0)); }

// The angle is not limited to the sweep: 0 gives the start, m_dSweep the end, and larger values
// carry on round the circle.
CSBPunkt CSBKreisbogen::PointAt(double a) const
{
    return LocalPoint(m_dRadius * std::cos(m_dStart + a), m_dRadius * std::sin(m_dStart + a));
}

CSBPunkt CSBKreisbogen::GetStartPoint() const { return PointAt(0.0); }

// *pAngle is written as soon as the point is known to lie on the circle, even if the sweep test
// then returns 0. For a point off the plane or off the circle it stays untouched.
int CSBKreisbogen::IsOnBoundary(const CSBPunkt& point, double* pAngle, const int* pFlag) const
{
    if (IsEmpty())
        return 0;
    double u, v;
    CSBPunkt local;
    // GetAxisParameters serves only as the test that the point lies in the plane; u and v are not
    // used further.
    if (!GetAxisParameters(point, u, v) || !GlobalToLocal(point, local))
        return 0;
    const CSBVektor dir(local);
    double a;
    if (std::fabs(dir.Length(1.0) - m_dRadius) > SB_TOL || !dir.AngleInPlane(a, SBCoordinatePlane(0)))
        return 0;
    // Wrapping puts points before the start at the top of the range: with the start at π/2, a
    // point at π/4 gives 7π/4, and one 0.5e-6 before the start gives 2π - 0.5e-6.
    const double angle = NormalizeAngle(a - m_dStart);
    if (pAngle)
        *pAngle = angle;
    if (!pFlag || !*pFlag)
        return 1;
    // Just behind the start (within 1e-6 below 2π) still counts as on the arc.
    return IsFullCircle() || angle <= m_dSweep + SB_TOL || angle >= 6.283184307179586 ? 1 : 0;
}

int CSBKreisbogen::IsOnBoundary(const CSBPunkt& point, double& angle, bool bRestrict) const
{
    const int flag = bRestrict ? 1 : 0;
    return IsOnBoundary(point, &angle, &flag);
}

// Replaces the contents of the array instead of appending; with no hit it ends up empty. The sweep
// is not considered.
int CSBKreisbogen::IntersectLine(const CSBGerade& line, CSBPunktArray& points) const
{
    CSBPunkt p[2];
    const int n = IntersectLineCircle(line, p);
    points.SetSize(n);
    for (int i = 0; i < n; ++i)
        points[i] = p[i];
    return n;
}

int CSBKreisbogen::Contains(const CSBPunkt& point) const
{
    if (IsEmpty())
        return 0;
    double u, v;
    CSBPunkt local;
    if (!GetAxisParameters(point, u, v) || !GlobalToLocal(point, local))
        return 0;
    // The local z is left out because the plane test above has already dealt with it. Points on
    // the rim, or up to SB_TOL outside it, count as inside.
    return m_dRadius - std::sqrt(local.m_dX * local.m_dX + local.m_dY * local.m_dY) >= -SB_TOL ? 1 : 0;
}

// Fits Contains: the area is the whole disc, so its centroid is the centre for a partial arc as
// well.
CSBPunkt CSBKreisbogen::GetCentroid() const { return m_Origin; }

int CSBKreisbogen::IntersectLineCircle(const CSBGerade& line, CSBPunkt points[2]) const
{
    if (IsEmpty() || line.IsDegenerate())
        return 0;
    CSBPunkt s;
    // A line that pierces the plane meets it in one point, which is a hit only if it lies on the
    // circle. What remains below is a line parallel to the plane or within it.
    if (Intersect(line, s))
    {
        double angle;
        if (!IsOnBoundary(s, angle, false))
            return 0;
        points[0] = s;
        return 1;
    }
    CSBPunkt a, b;
    if (!GlobalToLocal(line.PointAt(0.0), a) || !GlobalToLocal(line.PointAt(1.0), b))
        return 0;
    if (std::fabs(a.m_dZ) > SB_TOL || std::fabs(b.m_dZ) > SB_TOL)
        return 0;  // parallel to the plane but off it
    const double dx = b.m_dX - a.m_dX, dy = b.m_dY - a.m_dY;
    // Putting a + t·(dx,dy) into x² + y² = r² gives c2·t² + c1·t + c0 = 0. For the unit circle and
    // the line from (-2,0) to (2,0): c0 = 3, c1 = -16, c2 = 16, so q = -0.5, D = 0.0625 and t =
    // 0.25 or 0.75, which are x = -1 and x = 1.
    const double c0 = a.m_dX * a.m_dX + a.m_dY * a.m_dY - m_dRadius * m_dRadius;
    const double c1 = 2.0 * (dx * a.m_dX + dy * a.m_dY);
    const double c2 = dx * dx + dy * dy;
    if (std::fabs(c2) <= SB_TOL)
        return 0;
    const double q = c1 / c2 / 2.0;
    const double D = q * q - c0 / c2;
    if (D < 0.0)
        return 0;
    // The smaller parameter comes first, so the points follow the direction of the line. t is not
    // limited to 0…1: the line counts as infinite.
    const double t0 = -q - std::sqrt(D);
    points[0] = LocalPoint(a.m_dX + t0 * dx, a.m_dY + t0 * dy);
    if (D <= SB_TOL)
        return 1;  // tangent
    const double t1 = -q + std::sqrt(D);
    points[1] = LocalPoint(a.m_dX + t1 * dx, a.m_dY + t1 * dy);
    return 2;
}

int CSBKreisbogen::IntersectCircle(const CSBKreisbogen& other, CSBPunkt points[2]) const
{
    if (IsEmpty() || other.IsEmpty())
        return 0;
    double u, v;
    // Both circles must share a plane: the other's origin and the tips of its two axes all have to
    // lie in this one.
    if (!GetAxisParameters(other.m_Origin, u, v) || !GetAxisParameters(other.m_Origin + other.m_Axis1, u, v) ||
        !GetAxisParameters(other.m_Origin + other.m_Axis2, u, v))
        return 0;
    CSBPunkt c1, c2;
    if (!GlobalToLocal(m_Origin, c1) || !GlobalToLocal(other.m_Origin, c2))
        return 0;
    if (std::fabs(c1.m_dX - c2.m_dX) <= SB_TOL && std::fabs(c1.m_dY - c2.m_dY) <= SB_TOL)
        return 0;  // concentric
    // The radical line a·x + b·y = c through both intersections.
    const double x1 = c1.m_dX, y1 = c1.m_dY, x2 = c2.m_dX, y2 = c2.m_dY;
    const double R1 = m_dRadius, R2 = other.m_dRadius;
    // Subtracting the two circle equations cancels the squares and leaves this line. Unit circles
    // at (0,0) and (1,0) give a = 2, b = 0, c = 1, hence x = 1/2.
    const double a = 2.0 * (x2 - x1);
    const double b = 2.0 * (y2 - y1);
    const double c = R1 * R1 - x1 * x1 - y1 * y1 - (R2 * R2 - x2 * x2 - y2 * y2);
    CSBPunkt l0, l1;
    // Two points of the line are found by solving for y at x = 0 and 1, or for x at y = 0 and 1 if
    // b is too small to divide by. In that case a cannot vanish, since the concentric check has
    // ruled out both differences being small.
    if (std::fabs(b) > SB_TOL)
    {
        l0 = LocalPoint(0.0, c / b);
        l1 = LocalPoint(1.0, (c - a) / b);
    }
    else
    {
        l0 = LocalPoint(c / a, 0.0);
        l1 = LocalPoint((c - b) / a, 1.0);
    }
    // Circles that do not meet need no test of their own, because their radical line then misses
    // this circle.
    return IntersectLineCircle(CSBGerade(l0, l1), points);
}

// A point qualifies only if it is strictly nearer to the requested end than to the other one, so a
// point midway between them is refused. p is written only on success.
int CSBKreisbogen::ChooseNearest(const CSBPunkt points[2], int count, bool bAtStart, CSBPunkt& p) const
{
    if (count < 1)
        return 0;
    // A single point fills both slots, so points[1] is not read when count is 1.
    const CSBPunkt* cand[2] = {&points[0], count < 2 ? &points[0] : &points[1]};
    bool valid[2];
    double s[2], e[2];
    for (int i = 0; i < 2; ++i)
    {
        double a = 0.0;
        valid[i] = IsOnBoundary(*cand[i], a, false) != 0;
        // Angular distances from the start and from the end of the sweep.
        s[i] = std::min(a, SB_2PI - a);
        // Distances go the short way round. On an arc from 0 to π/2 a point at 5π/3 is π/3 from
        // the start; from the end it is 7π/6 one way and 5π/6 the other, so 5π/6 counts.
        const double fromEnd = std::fabs(a - m_dSweep);
        e[i] = std::min(fromEnd, SB_2PI - fromEnd);
    }
    const double* toNear = bAtStart ? s : e;
    const double* toFar = bAtStart ? e : s;
    const bool ok0 = valid[0] && toNear[0] < toFar[0];
    const bool ok1 = valid[1] && toNear[1] < toFar[1];
    if (!ok0 && !ok1)
        return 0;
    int pick;
    if (ok0 && ok1)
        pick = toNear[1] <= toNear[0] ? 1 : 0;
    else
        pick = ok0 ? 0 : 1;
    p = *cand[pick];
    return 1;
}

int CSBKreisbogen::IntersectNearest(const CSBKreisbogen& other, bool bAtStart, CSBPunkt& p) const
{
    CSBPunkt pts[2];
    const int n = IntersectCircle(other, pts);
    return n > 0 ? ChooseNearest(pts, n, bAtStart, p) : 0;
}

int CSBKreisbogen::IntersectNearest(const CSBGerade& line, bool bAtStart, CSBPunkt& p) const
{
    CSBPunkt pts[2];
    const int n = IntersectLineCircle(line, pts);
    return n > 0 ? ChooseNearest(pts, n, bAtStart, p) : 0;
}

// Uses the same distances as ChooseNearest. False can also mean a tie or a point that is not on
// the circle.
bool CSBKreisbogen::IsNearerToEnd(const CSBPunkt& point) const
{
    double a;
    if (!IsOnBoundary(point, a, false))
        return false;
    const double s = std::min(a, SB_2PI - a);
    const double fromEnd = std::fabs(a - m_dSweep);
    const double e = std::min(fromEnd, SB_2PI - fromEnd);
    return s > e;
}

int CSBKreisbogen::RadialDistance(const CSBPunkt& point, double& d, int* pSide) const
{
    if (IsEmpty())
        return 0;
    // The length is taken in space with no plane test. For radius 2 the point (3,4,0) has length
    // 5, giving d = 3 and side 2; a point exactly on the circle gets side 0.
    const double r = CSBVektor(point - m_Origin).Length(1.0) - m_dRadius;
    if (pSide)
        *pSide = r <= 0.0 ? 0 : 2;
    d = std::fabs(r);
    return 1;
}

int CSBKreisbogen::Project(const CSBPunkt& point, double& angle, double* pDist) const
{
    if (IsEmpty() || point == m_Origin)
        return 0;
    const CSBVektor v(point - m_Origin);
    const double len = v.Length(1.0);
    // Scaling moves the point along its ray from the centre onto the circle: with radius 2, (0,5)
    // times 2/5 is (0,2). A point off the plane stays off it and is refused by IsOnBoundary below,
    // after *pDist has been written.
    const CSBPunkt q = m_Origin + v * (m_dRadius / len);
    if (pDist)
        *pDist = std::fabs(len - m_dRadius);
    return IsOnBoundary(q, angle, false);
}

// The sweep is not consulted, so the result may lie on the part of the circle the arc leaves out.
int CSBKreisbogen::NearestPoint(const CSBPunkt& point, CSBPunkt& p, double* pDist) const
{
    double angle;
    if (!Project(point, angle, pDist))
        return 0;
    p = PointAt(angle);
    return 1;
}

int CSBKreisbogen::IsInSecondHalf(const CSBPunkt& point, bool& bSecond) const
{
    double angle;
    if (!Project(point, angle))
        return 0;
    bSecond = angle >= m_dSweep / 2.0;
    return 1;
}

int CSBKreisbogen::ChordAngle(double length, double& angle) const
{
    if (IsEmpty())
        return 0;
    // Half the chord over the radius is the sine of half the angle: chord 2 at radius 2 gives
    // 2·asin(0.5) = π/3. The length must not exceed the diameter.
    angle = 2.0 * std::asin(length / (2.0 * m_dRadius));
    return 1;
}

int CSBKreisbogen::AppendChords(CSBPunktArray& points, int n) const
{
    if (IsEmpty())
        return 0;
    const int k = ChordCount(m_dSweep, n);
    if (k == 0)
        return 0;
    const double step = m_dSweep / k;
    // k chords have k + 1 end points, hence <=. A full circle therefore repeats its first point at
    // the end.
    for (int i = 0; i <= k; ++i)
        points.Add(PointAt(i * step));
    return k + 1;
}

int CSBKreisbogen::GetChords(CSBGeradeArray& lines, int n) const
{
    if (IsEmpty())
        return 0;
    const int k = ChordCount(m_dSweep, n);
    if (k == 0)
        return 0;
    const double step = m_dSweep / k;
    // Neighbouring chords compute their common point from the same product, so they join exactly.
    for (int i = 0; i < k; ++i)
        lines.Add(CSBGerade(PointAt(i * step), PointAt((i + 1) * step)));
    return k;
}

int CSBKreisbogen::TangentAt(double a, double length, CSBGerade& out) const
{
    if (IsEmpty() || length <= SB_TOL)
        return 0;
    const double phi = m_dStart + a;
    const CSBPunkt p(m_dRadius * std::cos(phi), m_dRadius * std::sin(phi), 0.0);
    CSBVektor half(length / 2.0 * std::cos(phi), length / 2.0 * std::sin(phi), 0.0);
    // The radial half-length turned by a quarter gives the counter-clockwise tangent direction,
    // with the segment centred on the touching point. At radius 2, a = 0 and length 2 it runs from
    // (2,-1) to (2,1).
    half.RotateInPlane(0.5 * SB_PI, SBCoordinatePlane(0));
    out.SetThroughPoints(m_ToGlobal.TransformPoint(p - half), m_ToGlobal.TransformPoint(p + half));
    return 1;
}

// out covers only the gap from the chosen end of the segment to the arc, not the segment itself,
// and is left alone if nothing is hit.
int CSBKreisbogen::ExtendLine(const CSBGerade& segment, bool bAtEnd, CSBGerade& out) const
{
    CSBPunktArray hits;
    const int n = IntersectLine(segment, hits);
    int best = -1;
    double bestT = 0.0;
    CSBPunkt bestP;
    for (int i = 0; i < n; ++i)
    {
        double t = 0.0, angle;
        if (segment.Contains(hits[i], t, true) || !IsOnBoundary(hits[i], angle, true))
            continue;
        // The parameter t is 0 at the segment's start and 1 at its end, so hits on the wrong side
        // are dropped. From (0,0.5) to (0.2,0.5) the unit circle is met at t ≈ ±4.33, and only the
        // positive one lies beyond the end.
        if (bAtEnd ? !(t > 1.0) : !(t < 0.0))
            continue;
        // Of two candidates the one nearer to the segment wins, the later one on a tie.
        if (best < 0 || (bAtEnd ? t <= bestT : t >= bestT))
        {
            best = i;
            bestT = t;
            bestP = hits[i];
        }
    }
    if (best < 0)
        return 0;
    out.SetThroughPoints(segment.PointAt(bAtEnd ? 1.0 : 0.0), bestP);
    return 1;
}

template <class S> int CSBKreisbogen::ReadArc(S* s)
{
    double v[12];
    if (!CSBStream::ReadDoubles(s, v, 12))
    {
        // A failed read leaves a degenerate plane and radius 0, so the arc reports itself empty
        // instead of keeping old values.
        CSBEbene::Set(CSBVektor(), CSBVektor(), CSBVektor());
        m_dRadius = m_dStart = m_dSweep = 0.0;
        return 0;
    }
    CSBEbene::Set(CSBVektor(v[0], v[1], v[2]), CSBVektor(v[3], v[4], v[5]), CSBVektor(v[6], v[7], v[8]));
    // Stored directly and not through SetParameters, so that writing the arc again gives back the
    // same values.
    m_dRadius = v[9];
    m_dStart = v[10];
    m_dSweep = v[11];
    return 1;
}

template <class S> int CSBKreisbogen::WriteArc(S* s) const
{
    const double v[3] = {m_dRadius, m_dStart, m_dSweep};
    return CSBEbene::WritePlane(s) && CSBStream::WriteDoubles(s, v, 3) ? 1 : 0;
}

int CSBKreisbogen::ReadFile(FILE* fp) { return ReadArc(fp); }
int CSBKreisbogen::ReadStream(CFile* pFile) { return ReadArc(pFile); }
int CSBKreisbogen::WriteFile(FILE* fp) const { return WriteArc(fp); }
int CSBKreisbogen::WriteStream(CFile* pFile) const { return WriteArc(pFile); }
