/*
 * Implements the vector on top of the point: component arithmetic, products, lengths, parallel
 * tests, and angles and rotations within a plane. Operations in a plane convert to its local
 * system, work on the first two local coordinates and, for rotations, convert back. Most fallible
 * methods return 1 or 0 and deliver their result through a reference, which counts only after a 1.
 * Vectors no longer than SB_TOL are treated as having no direction.
 */
#include "CSBVektor.h"

#include "CSBEbene.h"

#include <algorithm>
#include <cmath>

// The point's constructor runs first, so the kind is set in the body afterwards; the other
// constructors do the same.
CSBVektor::CSBVektor() { m_nType = SB_VEKTOR; }

CSBVektor::CSBVektor(double x, double y, double z) : CSBPunkt(x, y, z) { m_nType = SB_VEKTOR; }

CSBVektor::CSBVektor(const CSBPunkt& p) : CSBPunkt(p) { m_nType = SB_VEKTOR; }

CSBVektor::CSBVektor(const CSBVektor& v) : CSBPunkt(v) { m_nType = SB_VEKTOR; }

CSBVektor& CSBVektor::operator=(const CSBPunkt& p)
{
    CSBPunkt::operator=(p);
    return *this;
}

CSBVektor& CSBVektor::operator=(const CSBVektor& v)
{
    CSBPunkt::operator=(v);
    return *this;
}

// Redefined here so that the result is a vector again and vector methods can be chained on it.
CSBVektor CSBVektor::operator+(const CSBPunkt& v) const { return CSBVektor(m_dX + v.m_dX, m_dY + v.m_dY, m_dZ + v.m_dZ); }

CSBVektor CSBVektor::operator-(const CSBPunkt& v) const { return CSBVektor(m_dX - v.m_dX, m_dY - v.m_dY, m_dZ - v.m_dZ); }

CSBVektor CSBVektor::operator*(double f) const { return CSBVektor(m_dX * f, m_dY * f, m_dZ * f); }

CSBVektor& CSBVektor::operator+=(const CSBPunkt& v)
{
    CSBPunkt::operator+=(v);
    return *this;
}

CSBVektor& CSBVektor::operator-=(const CSBPunkt& v)
{
    CSBPunkt::operator-=(v);
    return *this;
}

CSBVektor& CSBVektor::operator*=(double f)
{
    CSBPunkt::operator*=(f);
    return *this;
}

double CSBVektor::Dot(const CSBPunkt& v) const { return m_dX * v.m_dX + m_dY * v.m_dY + m_dZ * v.m_dZ; }

CSBVektor CSBVektor::Cross(const CSBPunkt& v) const
{
    return CSBVektor(m_dY * v.m_dZ - v.m_dY * m_dZ, m_dZ * v.m_dX - v.m_dZ * m_dX, m_dX * v.m_dY - v.m_dX * m_dY);
}

// The factor is applied before squaring, so its sign has no effect: -0.5 gives the same length as
// 0.5.
double CSBVektor::Length(double f) const
{
    const double x = f * m_dX, y = f * m_dY, z = f * m_dZ;
    return std::sqrt(x * x + y * y + z * z);
}

bool CSBVektor::IsZero() const { return Length(1.0) <= SB_TOL; }

bool CSBVektor::IsAxisParallel() const
{
    // Each comparison counts as 0 or 1. Two negligible components leave at most one axis, and the
    // zero vector with three also qualifies.
    const int small = (std::fabs(m_dX) <= SB_TOL) + (std::fabs(m_dY) <= SB_TOL) + (std::fabs(m_dZ) <= SB_TOL);
    return small >= 2;
}

int CSBVektor::SetLength(double len)
{
    // The first test guards the division below. The second also refuses negative lengths, so the
    // direction is never reversed.
    if (IsZero() || len <= SB_TOL)
        return 0;
    CSBPunkt::operator*=(len / Length(1.0));
    return 1;
}

namespace
{
// The factor t with w = t·d, read from the first usable component of d.
double ParallelFactor(const CSBVektor& d, const CSBPunkt& w)
{
    if (std::fabs(d.m_dX) > SB_TOL)
        return w.m_dX / d.m_dX;
    if (std::fabs(d.m_dY) > SB_TOL)
        return w.m_dY / d.m_dY;
    return w.m_dZ / d.m_dZ;
}
}

int CSBVektor::IsParallel(const CSBPunkt& w, double& t) const
{
    if (IsZero())
        return 0;
    // t is written even when the answer turns out to be 0.
    t = ParallelFactor(*this, w);
    return (*this * t) == w ? 1 : 0;
}

int CSBVektor::IsParallelWithin(const CSBPunkt& w, double& t, double tol) const
{
    if (IsZero())
        return 0;
    t = ParallelFactor(*this, w);
    const CSBVektor diff = *this * t - w;
    // The tolerance is an absolute distance per component, not an angle, so long vectors are
    // judged more strictly than short ones.
    return std::fabs(diff.m_dX) < tol && std::fabs(diff.m_dY) < tol && std::fabs(diff.m_dZ) < tol ? 1 : 0;
}

int CSBVektor::AngleBetween(const CSBPunkt& v, double& angle) const
{
    const double l1 = Length(1.0);
    const double l2 = CSBVektor(v).Length(1.0);
    if (l1 <= SB_TOL || l2 <= SB_TOL)
        return 0;
    // Rounding can push the cosine of (anti)parallel vectors just past ±1.
    angle = std::acos(std::clamp(Dot(v) / (l1 * l2), -1.0, 1.0));
    return 1;
}

// Full-circle angle of (u, w), counted from the u axis towards w. u = 0 is handled apart to avoid
// the division, and otherwise the signs choose the quadrant: (-1, -1) gives atan(1) + π = 5π/4.
// (0, 0) yields 0, so callers must exclude it beforehand.
double SBDirectionAngle(double u, double w)
{
    if (w < 0.0)
    {
        if (u < 0.0)
            return std::atan(w / u) + SB_PI;
        if (u > 0.0)
            return SB_2PI - std::atan(std::fabs(w) / u);
        return 1.5 * SB_PI;
    }
    if (w > 0.0)
    {
        if (u < 0.0)
            return SB_PI - std::atan(w / std::fabs(u));
        if (u > 0.0)
            return std::atan(w / u);
        return 0.5 * SB_PI;
    }
    return u < 0.0 ? SB_PI : 0.0;
}

int CSBVektor::AngleInPlane(double& angle, const CSBEbene& plane) const
{
    CSBPunkt local;
    // The vector is attached to the plane's origin, so converting it as a point leaves just the
    // direction in local coordinates.
    if (!plane.GlobalToLocal(plane.m_Origin + *this, local))
        return 0;
    if (CSBVektor(local.m_dX, local.m_dY, 0.0).IsZero())
        return 0;
    angle = SBDirectionAngle(local.m_dX, local.m_dY);
    return 1;
}

int CSBVektor::TurnSide(const CSBVektor& v, int& side, const CSBEbene& plane) const
{
    double a, b;
    if (!AngleInPlane(a, plane) || !v.AngleInPlane(b, plane))
        return 0;
    // The difference of two angles can be negative: 0 - 3π/2 becomes π/2 after one full turn is
    // added. Up to and including π the side is 0, beyond that 2.
    double delta = b - a;
    while (delta < 0.0)
        delta += SB_2PI;
    while (delta >= SB_2PI)
        delta -= SB_2PI;
    side = delta <= SB_PI ? 0 : 2;
    return 1;
}

int CSBVektor::RotateInPlane(double angle, const CSBEbene& plane)
{
    CSBVektor local;
    if (!plane.DirectionToLocal(*this, local))
        return 0;
    // r is the length within the plane and is kept by the rotation. The third local coordinate is
    // not touched, so the part along the normal survives.
    const double r = std::sqrt(local.m_dX * local.m_dX + local.m_dY * local.m_dY);
    if (r <= SB_TOL)
        return 0;
    const double phi = SBDirectionAngle(local.m_dX, local.m_dY) + angle;
    local.m_dX = r * std::cos(phi);
    local.m_dY = r * std::sin(phi);
    // The result goes to a separate vector first, so a failed conversion leaves this object
    // unchanged.
    CSBVektor global;
    if (!plane.DirectionToGlobal(local, global))
        return 0;
    CSBPunkt::operator=(global);
    return 1;
}

int CSBVektor::Normal(CSBVektor& out, double len, const CSBEbene& plane) const
{
    // Working on a copy allows out to be the same object as this one.
    CSBVektor turned(*this);
    turned.RotateInPlane(len > 0.0 ? 0.5 * SB_PI : -0.5 * SB_PI, plane);
    out = turned;
    return out.SetLength(std::fabs(len));
}
