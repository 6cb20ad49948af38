/*
 * Implements the plane line and the space segment. A line is held as two points plus angle, slope
 * and intercept derived from them; every setter ends in Recompute, and the queries read only the
 * derived values. New lines are built by computing two points and setting them on a fresh object,
 * so they pass through the same derivation.
 */
#include "ValueTypes.h"

#include "toolbox_geometry.h"

#include <cmath>

// ---- Line2D ------------------------------------------------------------------------------------

Line2D::Line2D()
    : m_dAngle(0.0), m_dSlope(0.0), m_dIntercept(0.0), m_dX1(0.0), m_dY1(0.0), m_dX2(1.0), m_dY2(1.0)
{
    Recompute();
}

void Line2D::Recompute()
{
    // The order matters: the slope needs the new angle, and the intercept needs the new slope.
    // Going through the angle instead of dividing dy by dx keeps a vertical line's slope finite.
    m_dAngle = AtanRatio(m_dX2 - m_dX1, m_dY2 - m_dY1);
    m_dSlope = TanTimes(m_dAngle, 1.0);
    m_dIntercept = m_dY1 - m_dSlope * m_dX1;
}

void Line2D::SetThroughPoints(double x1, double y1, double x2, double y2)
{
    m_dX1 = x1;
    m_dY1 = y1;
    m_dX2 = x2;
    m_dY2 = y2;
    Recompute();
}

void Line2D::SetThroughPoints(XY p1, XY p2) { SetThroughPoints(p1.x, p1.y, p2.x, p2.y); }
void Line2D::SetThroughPoints(XY p1, double x2, double y2) { SetThroughPoints(p1.x, p1.y, x2, y2); }
void Line2D::SetThroughPoints(double x1, double y1, XY p2) { SetThroughPoints(x1, y1, p2.x, p2.y); }

// The other point stays as it is: for a line through (0, 1) and (2, 5), a new start (1, 1) gives
// slope 4 and intercept -3.
void Line2D::SetStartPoint(double x, double y) { SetThroughPoints(x, y, m_dX2, m_dY2); }
void Line2D::SetEndPoint(double x, double y) { SetThroughPoints(m_dX1, m_dY1, x, y); }

double Line2D::YAtX(double x) const { return m_dSlope * x + m_dIntercept; }
double Line2D::XAtY(double y) const { return (y - m_dIntercept) / m_dSlope; }
// Uses the stored intercept with a foreign slope: intercept 1, s = 4 and y = 9 give x = 2.
double Line2D::XAtYForSlope(double s, double y) const { return (y - m_dIntercept) / s; }
XY Line2D::PointAtX(double x) const { return XY{x, YAtX(x)}; }
XY Line2D::PointAtY(double y) const { return XY{XAtY(y), y}; }
double Line2D::InterceptThrough(double x, double y) const { return y - m_dSlope * x; }

XY Line2D::IntersectWith(double s, double c) const
{
    // Equates both lines and solves for x: y = 2x + 1 with s = -1, c = 4 gives (4 - 1) / (2 + 1) =
    // 1. The slopes must differ.
    const double x = (c - m_dIntercept) / (m_dSlope - s);
    return XY{x, m_dSlope * x + m_dIntercept};
}

XY Line2D::IntersectWithPoints(double x1, double y1, double x2, double y2) const
{
    // The slope is made the same way as in Recompute, so a vertical pair of points is treated like
    // a vertical line; y1 - x1 * s below is the pair's intercept.
    const double s = TanTimes(AtanRatio(x2 - x1, y2 - y1), 1.0);
    const double x = (y1 - x1 * s - m_dIntercept) / (m_dSlope - s);
    return XY{x, m_dSlope * x + m_dIntercept};
}

Line2D Line2D::PerpendicularThrough(double x, double y) const
{
    // Here the perpendicular turns by the true pi/2, and the second point is kept below a
    // fixed height so that a perpendicular to a horizontal line stays finite.
    double p = std::fabs(m_dAngle) + 1.5707963267948966;
    // The turn was added to the absolute angle, so the sign is restored here: -pi/4 becomes
    // -3pi/4, whose tangent is 1.
    if (m_dAngle < 0.0)
        p = -p;
    double y2 = y + TanTimes(p, 1.0);
    if (y2 > 294967296.0)
        y2 = 294967296.0;
    Line2D line;
    line.SetThroughPoints(x, y, x + 1.0, y2);
    return line;
}

Line2D Line2D::ParallelAtDistance(double d) const
{
    // (-sin, cos) is the unit normal of the angle's direction, so a negative d moves to the other
    // side. Shifting both points equally keeps the direction.
    const double dx = -d * std::sin(m_dAngle);
    const double dy = d * std::cos(m_dAngle);
    Line2D line;
    line.SetThroughPoints(m_dX1 + dx, m_dY1 + dy, m_dX2 + dx, m_dY2 + dy);
    return line;
}

Line2D Line2D::Translated(double dx, double dy) const
{
    Line2D line;
    line.SetThroughPoints(m_dX1 + dx, m_dY1 + dy, m_dX2 + dx, m_dY2 + dy);
    return line;
}

// ---- XYZSegment --------------------------------------------------------------------------------

XYZSegment::XYZSegment() : m_first{0.0001, 0.0, 0.0, 0.0}, m_second{0.0001, 1.0, 1.0, 1.0} {}

XYZSegment::XYZSegment(double tol1, double x1, double y1, double z1, double tol2, double x2,
                       double y2, double z2)
    : m_first{tol1, x1, y1, z1}, m_second{tol2, x2, y2, z2}
{
}

XYZ XYZSegment::PointAtPercent(double p) const
{
    // p is not clamped; values below 0 or above 100 lie on the extension of the segment. The
    // result carries the standard tolerance, whatever the end points have.
    const double f = p / 100.0;
    return XYZ{0.0001, m_first.x + f * (m_second.x - m_first.x), m_first.y + f * (m_second.y - m_first.y),
               m_first.z + f * (m_second.z - m_first.z)};
}
