// CGPolygon: a polygon of CGPoint corners with its mean point, its signed area and the
// normalisation the plot core uses (closed, counter-clockwise).
#pragma once

#include "CGPoint.h"

#include <vector>

class CGBaseSeg;

class CGPolygon
{
public:
  CGPolygon() = default;
  explicit CGPolygon(std::vector<CGPoint> points, int iTag = 0) : m_iTag(iTag), m_Points(std::move(points)) {}

  int GetCount() const { return static_cast<int>(m_Points.size()); }
  const CGPoint& GetAt(int i) const { return m_Points[static_cast<std::size_t>(i)]; }
  void Add(const CGPoint& p) { m_Points.push_back(p); }

  // A closing point that repeats the first within 1e-4 is counted once in these.
  bool IsClosed() const;
  CGPoint MeanPoint() const;      // (0, 0) for no points
  double ShoelaceSum() const;     // twice the signed area, positive counter-clockwise (y up)
  double Area() const;            // its magnitude halved
  bool IsClockwise() const;       // shoelace sum below 0

  // Closes the polygon (the first point appended when the last differs by more than 1e-4) and
  // reverses it when it runs clockwise; 1 when it was reversed.
  int Normalise();
  // Edge i from corner i to corner i + 1 (the last to the first for an open polygon), 0 <= i < count.
  CGBaseSeg Edge(int i) const;
  int EdgeCount() const;

  int m_iTag = 0; // the caller's kind of polygon
  std::vector<CGPoint> m_Points;
};
