/*
 * Works with a plane held as an origin and two freely chosen axes, from which an orthonormal frame
 * and its inverse are derived. The setters, the reader and the transformations end in Set, which
 * stores the three vectors and rebuilds both matrices, so a direct write to the fields needs
 * UpdateTransforms afterwards. Heights, projections and coordinate conversions go through the
 * matrices, while intersections, oblique parameters and sections use the raw axes with their own
 * lengths. For conversions and intersections a return of 0 means no result, and the output
 * argument is left alone.
 */
#include "CSBEbene.h"

#include "CSBStream.h"

#include <algorithm>
#include <cmath>
#include <vector>

CSBEbene::CSBEbene() { m_nType = SB_EBENE; }

CSBEbene::CSBEbene(const CSBEbene& plane) : CSBGeoObjekt()
{
    m_nType = SB_EBENE;
    // The matrices are not copied but rebuilt from the three vectors.
    Assign(plane);
}

CSBEbene::CSBEbene(const CSBPunkt& p1, const CSBPunkt& p2, const CSBPunkt& p3)
{
    m_nType = SB_EBENE;
    SetFromPoints(p1, p2, p3);
}

CSBEbene::CSBEbene(const CSBVektor& origin, const CSBVektor& axis1, const CSBVektor& axis2)
{
    m_nType = SB_EBENE;
    Set(origin, axis1, axis2);
}

CSBEbene::CSBEbene(int kind, const CSBPunkt& point)
{
    m_nType = SB_EBENE;
    SetCoordinatePlane(kind, point);
}

CSBEbene& CSBEbene::operator=(const CSBEbene& plane) { return Assign(plane); }

int CSBEbene::Set(const CSBVektor& origin, const CSBVektor& axis1, const CSBVektor& axis2)
{
    m_Origin = origin;
    m_Axis1 = axis1;
    m_Axis2 = axis2;
    // The vectors are stored even when they span no plane; callers learn of that through
    // IsDegenerate.
    return UpdateTransforms();
}

int CSBEbene::SetFromPoints(const CSBPunkt& p1, const CSBPunkt& p2, const CSBPunkt& p3)
{
    // Both axes start at p1, so swapping p2 and p3 turns the normal to the other side.
    return Set(CSBVektor(p1), CSBVektor(p2 - p1), CSBVektor(p3 - p1));
}

int CSBEbene::SetCoordinatePlane(int kind, const CSBPunkt& point)
{
    switch (kind)
    {
    case 0:
        return Set(CSBVektor(point), CSBVektor(1, 0, 0), CSBVektor(0, 1, 0));
    case 1:
        // Z comes before X so that axis1 × axis2 points along +Y; X before Z would give -Y and
        // turn the sign of every distance.
        return Set(CSBVektor(point), CSBVektor(0, 0, 1), CSBVektor(1, 0, 0));
    default:
        return Set(CSBVektor(point), CSBVektor(0, 1, 0), CSBVektor(0, 0, 1));
    }
}

CSBEbene& CSBEbene::Assign(const CSBEbene& plane)
{
    if (this != &plane)
        Set(plane.m_Origin, plane.m_Axis1, plane.m_Axis2);
    return *this;
}

int CSBEbene::UpdateTransforms()
{
    const CSBVektor n = m_Axis1.Cross(m_Axis2);
    // m is the part of the second axis at right angles to the first. For axes (1,0,0) and (1,1,0),
    // n = (0,0,1) and m = (0,1,0), so local y differs from the oblique second axis.
    const CSBVektor m = n.Cross(m_Axis1);
    m_ToGlobal.SetIdentity();
    const CSBVektor* cols[3] = {&m_Axis1, &m, &n};
    for (int c = 0; c < 3; ++c)
    {
        // A vector too short to give a direction leaves the identity's column.
        const double len = cols[c]->Length(1.0);
        if (len <= SB_TOL)
            continue;
        m_ToGlobal.m_dM[0][c] = cols[c]->m_dX / len;
        m_ToGlobal.m_dM[1][c] = cols[c]->m_dY / len;
        m_ToGlobal.m_dM[2][c] = cols[c]->m_dZ / len;
    }
    m_ToGlobal.m_dM[0][3] = m_Origin.m_dX;
    m_ToGlobal.m_dM[1][3] = m_Origin.m_dY;
    m_ToGlobal.m_dM[2][3] = m_Origin.m_dZ;
    return m_ToGlobal.Invert(m_ToLocal);
}

bool CSBEbene::IsDegenerate() const
{
    // IsParallel needs somewhere to put its factor; the value is not used.
    double t;
    return m_Axis1.IsZero() || m_Axis2.IsZero() || m_Axis1.IsParallel(m_Axis2, t);
}

int CSBEbene::LocalToGlobal(const CSBPunkt& local, CSBPunkt& global) const
{
    if (IsDegenerate())
        return 0;
    global = m_ToGlobal.TransformPoint(local);
    return 1;
}

// The temporary copy keeps the input apart from the output, which is the same object here.
int CSBEbene::LocalToGlobal(CSBPunkt& p) const { return LocalToGlobal(CSBPunkt(p), p); }

int CSBEbene::GlobalToLocal(const CSBPunkt& global, CSBPunkt& local) const
{
    if (IsDegenerate())
        return 0;
    local = m_ToLocal.TransformPoint(global);
    return 1;
}

int CSBEbene::GlobalToLocal(CSBPunkt& p) const { return GlobalToLocal(CSBPunkt(p), p); }

namespace
{
// Applies the first three columns only, so the origin in column 3 does not shift a direction.
// Components within SB_MATRIX_TOL of zero become exactly zero.
CSBVektor RotatePart(const CSBMatrix& m, const CSBPunkt& v)
{
    double r[3];
    for (int i = 0; i < 3; ++i)
    {
        r[i] = m.m_dM[i][0] * v.m_dX + m.m_dM[i][1] * v.m_dY + m.m_dM[i][2] * v.m_dZ;
        if (std::fabs(r[i]) <= SB_MATRIX_TOL)
            r[i] = 0.0;
    }
    return CSBVektor(r[0], r[1], r[2]);
}
}

int CSBEbene::DirectionToGlobal(const CSBPunkt& local, CSBVektor& global) const
{
    if (IsDegenerate())
        return 0;
    global = RotatePart(m_ToGlobal, local);
    return 1;
}

int CSBEbene::DirectionToLocal(const CSBPunkt& global, CSBVektor& local) const
{
    if (IsDegenerate())
        return 0;
    local = RotatePart(m_ToLocal, global);
    return 1;
}

CSBPunkt CSBEbene::PointAt(double u, double v) const
{
    return m_Origin + m_Axis1 * u + m_Axis2 * v;
}

int CSBEbene::GetAxisParameters(const CSBPunkt& p, double& u, double& v) const
{
    if (IsDegenerate())
        return 0;
    const CSBGerade a(m_Origin, m_Axis1);
    // p = O + u·a1 + v·a2 is the same as O + u·a1 = p - v·a2. With the second axis negated, the
    // parameter of line b at the meeting point is therefore v itself, without a change of sign. If
    // p is off the plane the two lines pass each other and there is no result.
    const CSBGerade b(CSBVektor(p), m_Axis2 * -1.0);
    CSBPunkt meet;
    if (!a.Intersect(b, meet))
        return 0;
    double tu, tv;
    if (!a.IntersectionParameter(b, tu) || !b.IntersectionParameter(a, tv))
        return 0;
    u = tu;
    v = tv;
    return 1;
}

int CSBEbene::Distance(const CSBPunkt& p, double& h) const
{
    CSBPunkt local;
    if (!GlobalToLocal(p, local))
        return 0;
    h = local.m_dZ;
    return 1;
}

int CSBEbene::Distance(const CSBGerade& line, double& d) const
{
    if (IsDegenerate() || line.IsDegenerate())
        return 0;
    CSBPunkt s;
    if (Intersect(line, s))
    {
        d = 0.0;
        return 1;
    }
    // No intersection is left only for a line parallel to the plane, whose points share one
    // height. This distance is signed, as for a point.
    return Distance(line.m_Point, d);
}

int CSBEbene::Intersect(const CSBGerade& line, CSBPunkt& p) const
{
    if (IsDegenerate() || line.IsDegenerate())
        return 0;
    const CSBVektor a1 = m_Axis1 * -1.0;
    const CSBVektor a2 = m_Axis2 * -1.0;
    // Cramer's rule on P + t·d = O + u·a1 + v·a2; the bound is on the raw determinant.
    const double D = TripleProduct(line.m_Direction, a1, a2);
    if (std::fabs(D) <= SB_TOL)
        return 0;
    // For the XY plane and the line from (1,2,3) to (2,3,1), the direction is (1,1,-2), so t = -3
    // / -2 = 1.5 and p = (2.5, 3.5, 0). t is not limited to 0..1: the line counts as endless.
    const double t = TripleProduct(m_Origin - line.m_Point, a1, a2) / D;
    p = line.PointAt(t);
    return 1;
}

int CSBEbene::IsSameSide(const CSBPunkt& p1, const CSBPunkt& p2) const
{
    CSBPunkt s;
    // Without a meeting point the answer is 1, which covers a segment parallel to the plane, one
    // lying in it, and two equal points. An end exactly in the plane counts as a crossing and
    // gives 0.
    if (!Intersect(CSBGerade(p1, p2), s))
        return 1;
    return s.IsOnSegment(p1, p2) ? 0 : 1;
}

int CSBEbene::Perpendicular(const CSBPunkt& p, CSBGerade& out) const
{
    const CSBVektor n = m_Axis1.Cross(m_Axis2);
    CSBPunkt foot;
    if (!Intersect(CSBGerade(p, p + n), foot))
        return 0;
    out.SetThroughPoints(p, foot);
    return 1;
}

int CSBEbene::NormalAt(double u, double v, CSBGerade& out) const
{
    if (IsDegenerate())
        return 0;
    // The direction is not normalised; its length is the area of the parallelogram spanned by the
    // axes.
    out.Set(CSBVektor(PointAt(u, v)), m_Axis1.Cross(m_Axis2));
    return 1;
}

int CSBEbene::ProjectLine(const CSBGerade& line, CSBGerade& out) const
{
    if (line.IsDegenerate())
        return 0;
    // The points at parameters 0 and 1 are taken into the local frame, their height is set to
    // zero, and they are taken back. A line along the normal shrinks to one point; it returns 0
    // and leaves out unchanged.
    CSBPunkt a, b;
    if (!GlobalToLocal(line.PointAt(0.0), a) || !GlobalToLocal(line.PointAt(1.0), b))
        return 0;
    a.m_dZ = 0.0;
    b.m_dZ = 0.0;
    if (!LocalToGlobal(a) || !LocalToGlobal(b))
        return 0;
    const CSBGerade projected(a, b);
    if (projected.IsDegenerate())
        return 0;
    out = projected;
    return 1;
}

int CSBEbene::MergeLines(CSBGeradeArray& lines) const
{
    if (IsDegenerate())
        return 0;
    // A line that cannot be projected stays in the array as it was.
    for (int i = 0; i < static_cast<int>(lines.GetSize()); ++i)
    {
        CSBGerade projected;
        if (ProjectLine(lines[i], projected))
            lines[i] = projected;
    }
    for (int i = 0; i < static_cast<int>(lines.GetSize()); ++i)
    {
        int j = i + 1;
        while (j < static_cast<int>(lines.GetSize()))
        {
            CSBGerade joined;
            // Collinear segments that overlap or touch become one.
            if (lines[i].Union(lines[j], &joined) &&
                joined.Length(1.0) <= lines[i].Length(1.0) + lines[j].Length(1.0) + SB_TOL)
            {
                lines[i] = joined;
                lines.RemoveAt(j);
                // The longer line may now touch one that was passed over, so the scan starts
                // again. With 2..3, 0..1 and 1..2 on one axis, 0..1 is first rejected (3 > 1 + 1)
                // and fits only after 1..2 has been joined.
                j = i + 1;
            }
            else
                ++j;
        }
    }
    return 1;
}

int CSBEbene::GetEdges(CSBGeradeArray& edges) const
{
    // Earlier contents are dropped. The order is fixed: edges 0 and 3 run along the first axis, 1
    // and 2 along the second.
    edges.RemoveAll();
    const CSBPunkt o = m_Origin;
    const CSBPunkt a = m_Origin + m_Axis1;
    const CSBPunkt b = m_Origin + m_Axis2;
    const CSBPunkt c = m_Origin + m_Axis1 + m_Axis2;
    edges.Add(CSBGerade(o, a));
    edges.Add(CSBGerade(o, b));
    edges.Add(CSBGerade(a, c));
    edges.Add(CSBGerade(b, c));
    return 1;
}

int CSBEbene::GetSectionLine(const CSBEbene& other, CSBGerade& out) const
{
    CSBGeradeArray edges;
    GetEdges(edges);
    std::vector<CSBPunkt> points;
    // Edges parallel to the other plane give no point, so the index in points can differ from the
    // edge number; edgeOf keeps the link.
    std::vector<int> edgeOf;
    for (int i = 0; i < static_cast<int>(edges.GetSize()); ++i)
    {
        CSBPunkt p;
        if (other.Intersect(edges[i], p))
        {
            points.push_back(p);
            edgeOf.push_back(i);
        }
    }
    if (points.size() < 2)
        return 0;
    // Edges are met as endless lines, so up to four points can arise, some beyond the edge ends.
    // Exactly two points on their own edges replace the list; otherwise its first two are used.
    if (points.size() > 2)
    {
        std::vector<CSBPunkt> onEdge;
        for (std::size_t k = 0; k < points.size(); ++k)
            if (points[k].IsOnSegment(edges[edgeOf[k]]))
                onEdge.push_back(points[k]);
        if (onEdge.size() == 2)
            points = onEdge;
    }
    out.SetThroughPoints(points[0], points[1]);
    return 1;
}

int CSBEbene::GetParallelTrace(const CSBEbene& other, CSBGerade& out) const
{
    if (IsDegenerate() || other.IsDegenerate())
        return 0;
    // The other plane is shifted in thought to pass through this origin; a and b are then two of
    // its points, and its own position has no influence.
    const CSBPunkt a = m_Origin + other.m_Axis1;
    const CSBPunkt b = m_Origin + other.m_Axis2;
    double u, v;
    // u and v are scratch here. Only success counts: if both points lie in this plane, both
    // directions of the other plane do too.
    if (GetAxisParameters(a, u, v) && GetAxisParameters(b, u, v))
        return 0;  // parallel planes
    const CSBGerade ab(a, b);
    CSBPunkt s;
    if (Intersect(ab, s))
    {
        out.SetThroughPoints(m_Origin, s);
        return 1;
    }
    // ab runs parallel to this plane and so has the direction of the trace. The result need not
    // pass through m_Origin in this case.
    return ProjectLine(ab, out);
}

int CSBEbene::AngleTo(const CSBEbene& other, double& angle) const
{
    if (IsDegenerate() || other.IsDegenerate())
        return 0;
    double theta;
    if (!m_Axis1.Cross(m_Axis2).AngleBetween(other.m_Axis1.Cross(other.m_Axis2), theta))
        theta = 0.0;
    // The result is the angle between the normals moved by a quarter turn: θ = 0 gives -π/2, π/4
    // gives 3π/4, π/2 gives π, and π gives π/2. The tolerance puts a θ of π/2 with rounding noise
    // into the second branch.
    if (std::fabs(theta) - 0.5 * SB_PI >= SB_TOL)
        angle = theta > 0.0 ? theta - 0.5 * SB_PI : theta + 0.5 * SB_PI;
    else
        angle = theta > 0.0 ? theta + 0.5 * SB_PI : theta - 0.5 * SB_PI;
    return 1;
}

int CSBEbene::AngleTo(const CSBGerade& line, double& angle) const
{
    if (IsDegenerate() || line.IsDegenerate())
        return 0;
    CSBPunkt s;
    if (!Intersect(line, s))
    {
        angle = 0.0;
        return 1;
    }
    double h;
    // s has height 0, so the height of s + direction over the direction's length is the sine of
    // the angle. The sign is dropped, which leaves 0..π/2.
    Distance(s + line.m_Direction, h);
    // Rounding can lift the ratio just above 1 for a perpendicular line, where asin would give
    // NaN.
    angle = std::asin(std::min(1.0, std::fabs(h) / line.m_Direction.Length(1.0)));
    return 1;
}

namespace
{
int MapPlane(CSBEbene& plane, const CSBMatrix& m)
{
    // Three points are mapped instead of the axes themselves: the axes come back as differences,
    // so a translation cancels out of them while rotation and scaling act on them. All three are
    // computed before the plane is changed.
    const CSBPunkt o = m.TransformPoint(plane.m_Origin);
    const CSBPunkt a = m.TransformPoint(plane.m_Origin + plane.m_Axis1);
    const CSBPunkt b = m.TransformPoint(plane.m_Origin + plane.m_Axis2);
    return plane.SetFromPoints(o, a, b);
}
}

int CSBEbene::Rotate(double ax, double ay, double az)
{
    CSBMatrix m;
    m.SetRotation(ax, ay, az);
    return MapPlane(*this, m);
}

int CSBEbene::Scale(double sx, double sy, double sz)
{
    CSBMatrix m;
    m.Scale(sx, sy, sz);
    return MapPlane(*this, m);
}

int CSBEbene::Translate(double x, double y, double z)
{
    CSBMatrix m;
    m.Translate(x, y, z);
    return MapPlane(*this, m);
}

int CSBEbene::Translate(const CSBPunkt& p) { return Translate(p.m_dX, p.m_dY, p.m_dZ); }

int CSBEbene::Transform(const CSBMatrix& m) { return MapPlane(*this, m); }

void CSBEbene::ResetPlane() { Set(CSBVektor(), CSBVektor(), CSBVektor()); }

template <class S> int CSBEbene::ReadPlane(S* s)
{
    double v[9];
    if (!CSBStream::ReadDoubles(s, v, 9))
    {
        // A failed read leaves the null plane, which IsDegenerate reports, and not the previous
        // one.
        ResetPlane();
        return 0;
    }
    Set(CSBVektor(v[0], v[1], v[2]), CSBVektor(v[3], v[4], v[5]), CSBVektor(v[6], v[7], v[8]));
    return 1;
}

template <class S> int CSBEbene::WritePlane(S* s) const
{
    const double v[9] = {m_Origin.m_dX, m_Origin.m_dY, m_Origin.m_dZ, m_Axis1.m_dX, m_Axis1.m_dY,
                         m_Axis1.m_dZ,  m_Axis2.m_dX,  m_Axis2.m_dY,  m_Axis2.m_dZ};
    return CSBStream::WriteDoubles(s, v, 9) ? 1 : 0;
}

// The template bodies stand only in this source file, so these instantiations are what a derived
// class elsewhere would link against.
template int CSBEbene::ReadPlane<FILE>(FILE*);
template int CSBEbene::ReadPlane<CFile>(CFile*);
template int CSBEbene::WritePlane<FILE>(FILE*) const;
template int CSBEbene::WritePlane<CFile>(CFile*) const;

int CSBEbene::ReadFile(FILE* fp) { return ReadPlane(fp); }
int CSBEbene::ReadStream(CFile* pFile) { return ReadPlane(pFile); }
int CSBEbene::WriteFile(FILE* fp) const { return WritePlane(fp); }
int CSBEbene::WriteStream(CFile* pFile) const { return WritePlane(pFile); }

const CSBPunkt& SBOrigin()
{
    // A local static is built at the first call, so initialisers of globals in other source files
    // can use it whatever order they run in.
    static const CSBPunkt origin;
    return origin;
}

const CSBGerade& SBNullLine()
{
    static const CSBGerade line;
    return line;
}

const CSBEbene& SBNullPlane()
{
    static const CSBEbene plane;
    return plane;
}

const CSBEbene& SBCoordinatePlane(int kind)
{
    static const CSBEbene xy(0, CSBPunkt());
    static const CSBEbene zx(1, CSBPunkt());
    static const CSBEbene yz(2, CSBPunkt());
    // The references are to shared constants; a caller that wants to move a plane has to copy it
    // first.
    return kind == 0 ? xy : kind == 1 ? zx : yz;
}
