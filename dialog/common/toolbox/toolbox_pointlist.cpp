/*
 * Moves, turns, scales and mirrors lists of plain points in place, compares such lists, and
 * converts between them and the geometry classes. The vector functions hold the arithmetic; most
 * array functions pass through one helper that runs the vector function on a copy and writes the
 * result back. Planarity tests and the polygon area take their plane from the first three points
 * of a list, so the order of the points matters there.
 */
#include "toolbox_pointlist.h"

#include "CSBGeometry.h"

#include <cmath>
#include <vector>

namespace
{
// Points built here get 0.0001 as their first member, ahead of the coordinates. RotatePoints3D
// rebuilds its points this way, whereas the other transforms change coordinates only.
XYZ MakeXYZ(double x, double y, double z) { return XYZ{0.0001, x, y, z}; }

XYZ MakeXYZ(const CSBPunkt& p) { return MakeXYZ(p.m_dX, p.m_dY, p.m_dZ); }

// The array forms work on a temporary list and copy it back.
template <class T, class F> void OnArray(T* points, int count, F transform)
{
    // A null array or a count below 1 is left alone without calling the transform.
    if (!points || count <= 0)
        return;
    std::vector<T> list(points, points + count);
    // The transform must keep the number of points, because the loop below reads count elements
    // back.
    transform(list);
    for (int i = 0; i < count; ++i)
        points[i] = list[i];
}

// Each axis is compared by itself and strictly, so the tolerance describes a box, and with a
// tolerance of 0 not even identical points match.
bool Matches(const XYZ& p, const XYZ& q, double tol)
{
    return std::fabs(p.x - q.x) < tol && std::fabs(p.y - q.y) < tol && std::fabs(p.z - q.z) < tol;
}

// Starting at from skips the points that defined the plane. When no points remain the answer is
// true.
bool AllInPlane(const CSBEbene& plane, const XYZVector& points, std::size_t from)
{
    for (std::size_t i = from; i < points.size(); ++i)
    {
        // The call needs somewhere to put the two parameters; only its return value is used.
        double u, v;
        if (!plane.GetAxisParameters(MakeGeometryPoint(points[i]), u, v))
            return false;
    }
    return true;
}
}

void TranslatePoints2D(XYVector& points, double dx, double dy)
{
    if (dx == 0.0 && dy == 0.0)
        return;
    for (XY& p : points)
    {
        p.x += dx;
        p.y += dy;
    }
}

void TranslatePointArray(XY* points, int count, double dx, double dy)
{
    OnArray(points, count, [&](XYVector& list) { TranslatePoints2D(list, dx, dy); });
}

void TranslatePoints(XYZVector& points, double dx, double dy, double dz)
{
    if (dx == 0.0 && dy == 0.0 && dz == 0.0)
        return;
    for (XYZ& p : points)
    {
        p.x += dx;
        p.y += dy;
        p.z += dz;
    }
}

void TranslatePoints(XYZVector& points, XYZ offset) { TranslatePoints(points, offset.x, offset.y, offset.z); }

void TranslatePointArray3D(XYZ* points, int count, double dx, double dy, double dz)
{
    OnArray(points, count, [&](XYZVector& list) { TranslatePoints(list, dx, dy, dz); });
}

// The angle is in radians and turns x towards y: (2, 1) about (1, 1) by pi/2 has the offset (1,
// 0), which becomes (0, 1), so the point ends at (1, 2).
void RotatePoints(XYVector& points, double cx, double cy, double angle)
{
    if (angle == 0.0)
        return;
    const double c = std::cos(angle), s = std::sin(angle);
    for (XY& p : points)
    {
        // Both offsets are taken before p is written, since the new y also needs the old x.
        const double x = p.x - cx, y = p.y - cy;
        p.x = x * c - y * s + cx;
        p.y = x * s + y * c + cy;
    }
}

void RotatePointArray(XY* points, int count, double cx, double cy, double angle)
{
    OnArray(points, count, [&](XYVector& list) { RotatePoints(list, cx, cy, angle); });
}

void RotateAndMovePoints(XYVector& points, double angle, double dx, double dy)
{
    // Turning comes first, about the origin, so the shift is not turned with the points: (1, 0)
    // with pi/2 and dx = 10 ends at (10, 1), while the opposite order would give (0, 11).
    RotatePoints(points, 0.0, 0.0, angle);
    TranslatePoints2D(points, dx, dy);
}

void RotateAndMovePointArray(XY* points, int count, double angle, double dx, double dy)
{
    OnArray(points, count, [&](XYVector& list) { RotateAndMovePoints(list, angle, dx, dy); });
}

void RotatePoints3D(XYZ* points, int count, double ax, double ay, double az)
{
    CSBMatrix rx, ry, rz;
    rx.SetRotation(ax, 0.0, 0.0);
    ry.SetRotation(0.0, ay, 0.0);
    rz.SetRotation(0.0, 0.0, az);
    OnArray(points, count, [&](XYZVector& list) {
        for (XYZ& p : list)
        {
            // The innermost call runs first: x, then y, then z. Rotations about different axes do
            // not commute, so another order gives other points.
            const CSBPunkt q = rz.TransformPoint(ry.TransformPoint(rx.TransformPoint(MakeGeometryPoint(p))));
            p = MakeXYZ(q);
        }
    });
}

void ScalePoints(XYVector& points, double cx, double cy, double factor)
{
    ScalePointsXY(points, cx, cy, factor, factor);
}

void ScalePointsXY(XYVector& points, double cx, double cy, double fx, double fy)
{
    for (XY& p : points)
    {
        // The centre stays fixed: x = 3 with cx = 1 and fx = 2 gives 5. A factor of 0 puts all
        // points on the centre coordinate, and a negative one also mirrors.
        p.x = (p.x - cx) * fx + cx;
        p.y = (p.y - cy) * fy + cy;
    }
}

void ScalePoints3D(XYZVector& points, double cx, double cy, double cz, double fx, double fy, double fz)
{
    for (XYZ& p : points)
    {
        p.x = (p.x - cx) * fx + cx;
        p.y = (p.y - cy) * fy + cy;
        p.z = (p.z - cz) * fz + cz;
    }
}

void ScalePoints3D(XYZVector& points, XYZ centre, XYZ factors)
{
    ScalePoints3D(points, centre.x, centre.y, centre.z, factors.x, factors.y, factors.z);
}

// The mirror line lies at half the given value: a = 10 takes x = 3 to 7, mirrored at x = 5. The Y
// flag comes before the X flag in the parameters, unlike a and b.
void MirrorPoints(XYVector& points, double a, double b, bool bFlagY, bool bFlagX)
{
    for (XY& p : points)
    {
        if (bFlagX)
            p.x = a - p.x;
        if (bFlagY)
            p.y = b - p.y;
    }
}

void MirrorPointArray(XY* points, int count, double a, double b, bool bFlagY, bool bFlagX)
{
    OnArray(points, count, [&](XYVector& list) { MirrorPoints(list, a, b, bFlagY, bFlagX); });
}

bool IsSamePolygon(const XYZVector& a, const XYZVector& b)
{
    const std::size_t n = a.size();
    if (n != b.size() || n < 3)
        return false;
    std::size_t k = 0;
    // The lists may start at different corners: for a = P, Q, R and b = R, P, Q the walk starts at
    // k = 1. Tolerances come from the points of a.
    while (k < n && !Matches(b[k], a[0], a[0].tol))
        ++k;
    if (k == n)
        return false;
    // Walk on from the matching point, choosing the direction anew at every step.
    for (std::size_t j = 1; j < n; ++j)
    {
        const std::size_t fwd = (k + 1) % n;
        // Adding n first keeps the unsigned index from passing below 0: k = 0 with n = 4 gives 3.
        const std::size_t bwd = (k + n - 1) % n;
        if (Matches(b[fwd], a[j], a[j].tol))
            k = fwd;
        else if (Matches(b[bwd], a[j], a[j].tol))
            k = bwd;
        else
            return false;
    }
    return true;
}

// The plane comes from a if it has three points, otherwise from b; the list that supplies it is
// tested from its fourth point, the other from its first. Two lists that are both shorter than
// three give false.
bool ArePointListsCoplanar(const XYZVector& a, const XYZVector& b)
{
    if (a.size() >= 3)
    {
        const CSBEbene plane = MakePlaneFromPoints(a[0], a[1], a[2]);
        return AllInPlane(plane, a, 3) && AllInPlane(plane, b, 0);
    }
    if (b.size() >= 3)
    {
        const CSBEbene plane = MakePlaneFromPoints(b[0], b[1], b[2]);
        return AllInPlane(plane, a, 0) && AllInPlane(plane, b, 3);
    }
    return false;
}

bool IsPointListPlanar(const XYZVector& points)
{
    if (points.size() < 3)
        return false;
    // With exactly three points nothing is left to test, so the result is true.
    return AllInPlane(MakePlaneFromPoints(points[0], points[1], points[2]), points, 3);
}

CSBVieleck MakePolygonAreaFromPoints(const XYZVector& points)
{
    if (points.size() < 3)
        return CSBVieleck();
    std::vector<CSBPunkt> corners;
    corners.reserve(points.size());
    for (const XYZ& p : points)
        corners.push_back(MakeGeometryPoint(p));
    // Later corners are not checked against this plane here; IsPointListPlanar can answer that
    // beforehand.
    return CSBVieleck(MakePlaneFromPoints(points[0], points[1], points[2]), corners.data(),
                      static_cast<int>(corners.size()));
}

// Gives the origin and the end points of both axis vectors, in that order.
XYZVector PlaneToPoints(const CSBEbene& plane)
{
    return {MakeXYZ(plane.m_Origin), MakeXYZ(plane.m_Origin + plane.m_Axis1), MakeXYZ(plane.m_Origin + plane.m_Axis2)};
}

// The second point lies one direction vector from the first, so their distance is that vector's
// length.
XYZVector LineToPoints(const CSBGerade& line) { return {MakeXYZ(line.m_Point), MakeXYZ(line.m_Point + line.m_Direction)}; }

XYZVector PolygonToPoints(const CSBPolygon& polygon)
{
    CSBPunktArray pts;
    polygon.Polygonize(pts, -1);
    XYZVector out;
    // The number of points is known only after Polygonize has filled the array.
    out.reserve(static_cast<std::size_t>(pts.GetSize()));
    for (int i = 0; i < static_cast<int>(pts.GetSize()); ++i)
        out.push_back(MakeXYZ(pts[i]));
    return out;
}
