// CGBaseSeg: one straight segment or circular arc of a contour of the plots' plane geometry;
// CGKontur, a start point and the chain of segments that follows it.
#pragma once

#include "CGPoint.h"

#include <vector>

class CGBaseSeg
{
public:
  enum { kNone = 0, kLine = 1, kArc = 2 };

  CGBaseSeg() = default;
  static CGBaseSeg Line(const CGPoint& from, const CGPoint& to);
  // The arc about the centre from one point to the other, counter-clockwise when bCounter is set.
  static CGBaseSeg Arc(const CGPoint& centre, const CGPoint& from, const CGPoint& to, bool bCounter);

  double Length() const;
  // Direction of travel at the start and at the end (radians, 0 to 2π).
  double StartDirection() const;
  double EndDirection() const;
  // The point at the fraction f (0 to 1) of the way.
  CGPoint PointAt(double f) const;
  // The swept angle of an arc (positive, up to 2π); 0 for a line.
  double Sweep() const;

  int m_iKind = kNone;
  CGPoint m_Start, m_End, m_Centre;
  double m_dRadius = 0.0;
  bool m_bCounter = true;
};

class CGKontur
{
public:
  CGKontur(const CGPoint& start, double dDirection, const CGBaseSeg& first);

  void Add(const CGBaseSeg& seg) { m_Segs.push_back(seg); }
  int GetCount() const { return static_cast<int>(m_Segs.size()); }
  const CGBaseSeg& GetAt(int i) const { return m_Segs[static_cast<std::size_t>(i)]; }
  double Length() const;
  // 1 when the last segment ends on the start within 1e-4.
  int IsClosed() const;

  CGPoint m_Start;
  double m_dDirection; // direction at the start, radians
  std::vector<CGBaseSeg> m_Segs;
};
