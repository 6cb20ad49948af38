/*
 * Computes length, direction and intermediate points of lines and arcs, and joins segments to
 * contours. For arcs, Length and PointAt both build on Sweep, so m_bCounter alone decides which
 * way round the circle they go. The factories Line and Arc fill the fields that the other methods
 * read.
 */
#include "CGBaseSeg.h"

#include <cmath>

namespace
{
constexpr double kTwoPi = 6.28318530718;
constexpr double kQuarter = 1.5707963267949;

// Takes one step per full turn; the angles passed here are off by one turn at most.
double Wrap(double a)
{
  while (a < 0)
    a += kTwoPi;
  while (a >= kTwoPi)
    a -= kTwoPi;
  return a;
}
}

CGBaseSeg CGBaseSeg::Line(const CGPoint& from, const CGPoint& to)
{
  CGBaseSeg s;
  s.m_iKind = kLine;
  s.m_Start = from;
  s.m_End = to;
  return s;
}

CGBaseSeg CGBaseSeg::Arc(const CGPoint& centre, const CGPoint& from, const CGPoint& to, bool bCounter)
{
  CGBaseSeg s;
  s.m_iKind = kArc;
  s.m_Centre = centre;
  s.m_Start = from;
  s.m_End = to;
  // Only the start fixes the radius; the end is expected on the same circle, as it contributes
  // just its angle.
  s.m_dRadius = CGDistance(centre, from);
  s.m_bCounter = bCounter;
  return s;
}

double CGBaseSeg::Sweep() const
{
  if (m_iKind != kArc)
    return 0.0;
  const double a = (m_Start - m_Centre).Angle(), b = (m_End - m_Centre).Angle();
  // From 0 to π/2 the sweep is π/2 counter-clockwise; clockwise the difference is -π/2, which
  // wraps to 3π/2.
  double sweep = m_bCounter ? b - a : a - b;
  sweep = Wrap(sweep);
  // Start and end on one point: the full circle.
  return sweep < 1e-9 ? kTwoPi : sweep;
}

double CGBaseSeg::Length() const
{
  switch (m_iKind)
  {
  case kLine: return CGDistance(m_Start, m_End);
  case kArc: return m_dRadius * Sweep();
  default: return 0.0;
  }
}

double CGBaseSeg::StartDirection() const
{
  // Travel is at right angles to the radius, a quarter turn ahead of it counter-clockwise and
  // behind it clockwise.
  if (m_iKind == kArc)
    return Wrap((m_Start - m_Centre).Angle() + (m_bCounter ? kQuarter : -kQuarter));
  return (m_End - m_Start).Angle();
}

double CGBaseSeg::EndDirection() const
{
  if (m_iKind == kArc)
    return Wrap((m_End - m_Centre).Angle() + (m_bCounter ? kQuarter : -kQuarter));
  return (m_End - m_Start).Angle();
}

CGPoint CGBaseSeg::PointAt(double f) const
{
  if (m_iKind == kArc)
  {
    const double a = (m_Start - m_Centre).Angle() + (m_bCounter ? 1 : -1) * f * Sweep();
    return CGPoint(m_Centre.x + m_dRadius * std::cos(a), m_Centre.y + m_dRadius * std::sin(a), m_Start.z);
  }
  return CGPoint(m_Start.x + f * (m_End.x - m_Start.x), m_Start.y + f * (m_End.y - m_Start.y),
                 m_Start.z + f * (m_End.z - m_Start.z));
}

CGKontur::CGKontur(const CGPoint& start, double dDirection, const CGBaseSeg& first)
    : m_Start(start), m_dDirection(dDirection), m_Segs{first}
{
}

double CGKontur::Length() const
{
  double l = 0;
  for (const CGBaseSeg& s : m_Segs)
    l += s.Length();
  return l;
}

int CGKontur::IsClosed() const
{
  // Keeps back() off an empty list. The closing test compares x and y and ignores z.
  if (m_Segs.empty())
    return 0;
  const CGPoint& e = m_Segs.back().m_End;
  return std::fabs(e.x - m_Start.x) <= 1e-4 && std::fabs(e.y - m_Start.y) <= 1e-4 ? 1 : 0;
}
