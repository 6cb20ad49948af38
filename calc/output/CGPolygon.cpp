/*
 * Measures and normalises a corner list whose last point may or may not repeat the first. The sums
 * and the edge count ask IsClosed first, so both forms describe the same shape.
 */
#include "CGPolygon.h"

#include "CGBaseSeg.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kSame = 1e-4;

bool Coincide(const CGPoint& a, const CGPoint& b)
{
  return std::fabs(a.x - b.x) <= kSame && std::fabs(a.y - b.y) <= kSame && std::fabs(a.z - b.z) <= kSame;
}
}

bool CGPolygon::IsClosed() const
{
  // One point alone would coincide with itself, hence the minimum of two.
  return m_Points.size() >= 2 && Coincide(m_Points.front(), m_Points.back());
}

CGPoint CGPolygon::MeanPoint() const
{
  const std::size_t n = IsClosed() ? m_Points.size() - 1 : m_Points.size();
  if (n == 0)
    return CGPoint();
  double x = 0, y = 0, z = 0;
  for (std::size_t i = 0; i < n; ++i)
    x += m_Points[i].x, y += m_Points[i].y, z += m_Points[i].z;
  return CGPoint(x / n, y / n, z / n);
}

double CGPolygon::ShoelaceSum() const
{
  const std::size_t n = IsClosed() ? m_Points.size() - 1 : m_Points.size();
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i)
  {
    const CGPoint& a = m_Points[i];
    // The wrap supplies the closing edge; with n = 0 the loop never reaches the modulo.
    const CGPoint& b = m_Points[(i + 1) % n];
    sum += a.x * b.y - b.x * a.y;
  }
  return sum;
}

double CGPolygon::Area() const
{
  return std::fabs(ShoelaceSum()) * 0.5;
}

bool CGPolygon::IsClockwise() const
{
  return ShoelaceSum() < 0;
}

int CGPolygon::Normalise()
{
  if (m_Points.empty())
    return 0;
  if (!Coincide(m_Points.front(), m_Points.back()))
    m_Points.push_back(m_Points.front());
  // Closing comes first, so a reversed A B C A still starts at A: A C B A.
  if (ShoelaceSum() < 0)
  {
    std::reverse(m_Points.begin(), m_Points.end());
    return 1;
  }
  return 0;
}

int CGPolygon::EdgeCount() const
{
  const int n = GetCount();
  if (n < 2)
    return 0;
  // An open polygon has its closing edge counted too, so two distinct points give two edges.
  return IsClosed() ? n - 1 : n;
}

CGBaseSeg CGPolygon::Edge(int i) const
{
  const int n = GetCount();
  if (i < 0 || i >= EdgeCount())
    return CGBaseSeg();
  return CGBaseSeg::Line(GetAt(i), GetAt((i + 1) % n));
}
