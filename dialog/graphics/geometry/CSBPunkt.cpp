/*
 * Implements the kernel's point: three doubles with arithmetic, tolerant comparison, segment
 * tests, rotation, a drawing projection and binary transfer, plus free functions that order
 * points. The plain arithmetic operators return new points, while the compound forms, Set,
 * RotateAbout and ProjectDimetric change the object in place. Work that needs a line, a plane or
 * an area is handed to CSBGerade, CSBVektor or CSBVieleck. Assignment, comparison and storage deal
 * with the coordinates alone, not the type tag.
 */
#include "CSBPunkt.h"

#include "CSBEbene.h"
#include "CSBGerade.h"
#include "CSBStream.h"
#include "CSBVieleck.h"
#include "CSBVektor.h"

#include <cmath>
#include <utility>

CSBPunkt::CSBPunkt() : m_dX(0.0), m_dY(0.0), m_dZ(0.0) { m_nType = SB_PUNKT; }

CSBPunkt::CSBPunkt(double x, double y, double z) : m_dX(x), m_dY(y), m_dZ(z) { m_nType = SB_PUNKT; }

CSBPunkt::CSBPunkt(const double xyz[3]) : m_dX(xyz[0]), m_dY(xyz[1]), m_dZ(xyz[2]) { m_nType = SB_PUNKT; }

CSBPunkt::CSBPunkt(const CSBPunkt& p) : CSBGeoObjekt(), m_dX(p.m_dX), m_dY(p.m_dY), m_dZ(p.m_dZ)
{
    m_nType = SB_PUNKT;
}

CSBPunkt& CSBPunkt::operator=(const CSBPunkt& p)
{
    m_dX = p.m_dX;
    m_dY = p.m_dY;
    m_dZ = p.m_dZ;
    return *this;
}

void CSBPunkt::Set(double x, double y, double z)
{
    m_dX = x;
    m_dY = y;
    m_dZ = z;
}

void CSBPunkt::Set(const double xyz[3]) { Set(xyz[0], xyz[1], xyz[2]); }

CSBPunkt& CSBPunkt::Assign(const CSBPunkt& p) { return CSBPunkt::operator=(p); }

void CSBPunkt::CopyCoordinates(const CSBPunkt& p) { CSBPunkt::operator=(p); }

void CSBPunkt::GetCoordinates(double xyz[3]) const
{
    xyz[0] = m_dX;
    xyz[1] = m_dY;
    xyz[2] = m_dZ;
}

// Compares axis by axis, so points up to √3·SB_TOL apart can be equal. Equality is not transitive:
// steps of 0.8·SB_TOL along x make a == b and b == c but a != c.
bool CSBPunkt::operator==(const CSBPunkt& p) const
{
    return std::fabs(m_dX - p.m_dX) <= SB_TOL && std::fabs(m_dY - p.m_dY) <= SB_TOL &&
           std::fabs(m_dZ - p.m_dZ) <= SB_TOL;
}

int CSBPunkt::IsEqual(const CSBPunkt& p) const { return *this == p ? 1 : 0; }

bool CSBPunkt::operator!=(const CSBPunkt& p) const { return !(*this == p); }

CSBPunkt CSBPunkt::operator+(const CSBPunkt& p) const { return CSBPunkt(m_dX + p.m_dX, m_dY + p.m_dY, m_dZ + p.m_dZ); }

CSBPunkt CSBPunkt::operator-(const CSBPunkt& p) const { return CSBPunkt(m_dX - p.m_dX, m_dY - p.m_dY, m_dZ - p.m_dZ); }

CSBPunkt CSBPunkt::operator*(double f) const { return CSBPunkt(m_dX * f, m_dY * f, m_dZ * f); }

CSBPunkt CSBPunkt::operator*(const CSBPunkt& p) const { return CSBPunkt(m_dX * p.m_dX, m_dY * p.m_dY, m_dZ * p.m_dZ); }

CSBPunkt& CSBPunkt::operator+=(const CSBPunkt& p)
{
    m_dX += p.m_dX;
    m_dY += p.m_dY;
    m_dZ += p.m_dZ;
    return *this;
}

CSBPunkt& CSBPunkt::operator-=(const CSBPunkt& p)
{
    m_dX -= p.m_dX;
    m_dY -= p.m_dY;
    m_dZ -= p.m_dZ;
    return *this;
}

CSBPunkt& CSBPunkt::operator*=(double f)
{
    m_dX *= f;
    m_dY *= f;
    m_dZ *= f;
    return *this;
}

CSBVektor CSBPunkt::Add(const CSBPunkt& v) const { return CSBVektor(m_dX + v.m_dX, m_dY + v.m_dY, m_dZ + v.m_dZ); }

CSBPunkt CSBPunkt::Scaled(double f) const { return CSBPunkt(m_dX * f, m_dY * f, m_dZ * f); }

double CSBPunkt::Distance(const CSBPunkt& p) const
{
    const double dx = m_dX - p.m_dX, dy = m_dY - p.m_dY, dz = m_dZ - p.m_dZ;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double CSBPunkt::Length() const { return std::sqrt(m_dX * m_dX + m_dY * m_dY + m_dZ * m_dZ); }

bool CSBPunkt::IsOnSegment(const CSBPunkt& a, const CSBPunkt& b) const
{
    if (*this == a || *this == b)
        return true;
    // On the line through a and b, being no further than len from both ends means lying between
    // them. With ends (0,0,0) and (4,0,0), the point (5,0,0) fails here, while (2,1,0) is 2.24
    // from both and is left to the line test below.
    const double len = a.Distance(b);
    if (!(a.Distance(*this) <= len && b.Distance(*this) <= len))
        return false;
    double t;
    return CSBGerade(a, b).Contains(*this, t, false) != 0;
}

bool CSBPunkt::IsOnSegment(const CSBGerade& segment) const
{
    return IsOnSegment(segment.PointAt(0.0), segment.PointAt(1.0));
}

bool CSBPunkt::IsInside(const CSBVieleck& area) const { return area.Contains(*this) != 0; }

void CSBPunkt::RotateAbout(const CSBPunkt& centre, double angle, const CSBEbene& plane)
{
    CSBVektor v(*this - centre);
    v.RotateInPlane(angle, plane);
    CSBPunkt::operator=(centre + v);
}

void CSBPunkt::ProjectDimetric()
{
    // Drawing-plane projection: the x axis falls 7° and the depth axis (y, shortened to 0.7)
    // rises at 42°; z stays vertical.
    const double alpha = -7.0 * SB_PI / 180.0;
    const double beta = -42.0 * SB_PI / 180.0;
    const double x = m_dX, y = m_dZ, z = -m_dY;  // reordered to (x, z, -y)
    // With the reordering and signs resolved, (1,0,0) lands at about (0.993, -0.122), (0,1,0) at
    // (0.520, 0.468) and (0,0,1) at (0, 1).
    const double xs = x * std::cos(alpha) - 0.7 * z * std::cos(beta);
    const double ys = x * std::sin(alpha) + 0.7 * z * std::sin(beta) + y;
    // The depth is lost here, so a second call would project the drawing point once more.
    Set(xs, ys, 0.0);
}

int CSBPunkt::ReadFile(FILE* fp)
{
    double v[3];
    if (!CSBStream::ReadDoubles(fp, v, 3))
    {
        // A failed read clears the point instead of keeping its old coordinates.
        Set(0.0, 0.0, 0.0);
        return 0;
    }
    Set(v);
    return 1;
}

int CSBPunkt::ReadStream(CFile* pFile)
{
    double v[3];
    if (!CSBStream::ReadDoubles(pFile, v, 3))
    {
        Set(0.0, 0.0, 0.0);
        return 0;
    }
    Set(v);
    return 1;
}

int CSBPunkt::WriteFile(FILE* fp) const
{
    const double v[3] = {m_dX, m_dY, m_dZ};
    return CSBStream::WriteDoubles(fp, v, 3) ? 1 : 0;
}

int CSBPunkt::WriteStream(CFile* pFile) const
{
    const double v[3] = {m_dX, m_dY, m_dZ};
    return CSBStream::WriteDoubles(pFile, v, 3) ? 1 : 0;
}

// Signed volume of the box spanned by a, b and c: 0 when they are coplanar, and swapping two
// arguments flips the sign.
double TripleProduct(const CSBPunkt& a, const CSBPunkt& b, const CSBPunkt& c)
{
    return CSBVektor(a).Dot(CSBVektor(b).Cross(c));
}

// Each axis is swapped on its own, so a and b become the lowest and highest corner of their box
// and need not match either input: (3,1,0) and (1,2,0) become (1,1,0) and (3,2,0).
CSBPunkt& SortCorners(CSBPunkt& a, CSBPunkt& b)
{
    if (a.m_dX > b.m_dX)
        std::swap(a.m_dX, b.m_dX);
    if (a.m_dY > b.m_dY)
        std::swap(a.m_dY, b.m_dY);
    if (a.m_dZ > b.m_dZ)
        std::swap(a.m_dZ, b.m_dZ);
    return a;
}

// Shell sort, ascending, with gaps halving down to 1; for 5 points they are 2 and 1, and the last
// pass is a plain insertion sort that settles the order. An axis other than 0 or 1 sorts by z.
// Equal keys can change places: 2a, 2b, 1, 3 becomes 1, 2b, 2a, 3 at gap 2.
void SortPoints(CSBPunkt* points, int count, int axis)
{
    auto key = [axis](const CSBPunkt& p) { return axis == 0 ? p.m_dX : axis == 1 ? p.m_dY : p.m_dZ; };
    for (int gap = count / 2; gap > 0; gap /= 2)
        for (int i = gap; i < count; ++i)
            for (int j = i - gap; j >= 0 && key(points[j]) > key(points[j + gap]); j -= gap)
            {
                CSBPunkt tmp(points[j]);
                points[j] = points[j + gap];
                points[j + gap] = tmp;
            }
}
