/*
 * Finds how far a load band must stand off its member to clear the bands placed before it. Each
 * call builds the band's outline, moves it out one level at a time until it meets no stored
 * outline of the same level, and then stores outline and level under its index. Only lower indices
 * are compared, so bands must be placed in rising index order to take account of each other.
 */
#include "C1BandPlacement.h"

#include "plot_geometry.h"

#include <cmath>

C1BandPlacement::C1BandPlacement(int n)
    : m_nCapacity(n < 0 ? 1 : n + 1), m_Outlines(static_cast<std::size_t>(m_nCapacity)),
      m_Levels(static_cast<std::size_t>(m_nCapacity), 0)
{
}

int C1BandPlacement::Place(int iIndex, int iKind, int x1, int y1, int x2, int y2, double c, double a, double b,
                           int iStep, int iSide, int iGap)
{
  const double t = std::atan2(static_cast<double>(y1) - y2, static_cast<double>(x2) - x1);
  // A member of length 0 has no scale along it: the band collapses onto its start.
  const double k = c != 0 ? PlotDistance(x1, y1, x2, y2) / c : 0.0;
  const int s = iSide == -1 ? -1 : 1;
  const CPoint S1(static_cast<int>(x1 + k * a * std::cos(t)), static_cast<int>(y1 - k * a * std::sin(t)));
  const CPoint S2(static_cast<int>(x1 + k * b * std::cos(t)), static_cast<int>(y1 - k * b * std::sin(t)));
  int level = 1;
  C1Rect outline;
  for (;;)
  {
    CPoint A, B, C, D;
    PlotLoadBandCorners(S1.x, S1.y, S2.x, S2.y, iKind, s, iGap, iStep, iStep, A, B, C, D);
    if (iKind == 6)
    {
      B.Offset(200, 200);
      D.Offset(200, 200);
    }
    outline = C1Rect(A.x, A.y, B.x, B.y, D.x, D.y, C.x, C.y);
    bool overlap = false;
    // Slot 0 is not compared, so a band placed with index 0 blocks no other. The search ends even
    // with iStep 0, because level soon passes the stored ones.
    for (int j = 1; j < iIndex && j < m_nCapacity && !overlap; ++j)
      overlap = m_Levels[static_cast<std::size_t>(j)] == level &&
                outline.Intersects(m_Outlines[static_cast<std::size_t>(j)]);
    if (!overlap)
      break;
    ++level;
    iGap += iStep;
  }
  if (iIndex >= 0)
  {
    // Index 17 with capacity 5 grows to 15, then 25. New slots get level 0, which matches no level
    // searched.
    while (iIndex >= m_nCapacity)
    {
      m_nCapacity += 10;
      m_Outlines.resize(static_cast<std::size_t>(m_nCapacity));
      m_Levels.resize(static_cast<std::size_t>(m_nCapacity), 0);
    }
    m_Outlines[static_cast<std::size_t>(iIndex)] = outline;
    m_Levels[static_cast<std::size_t>(iIndex)] = level;
  }
  return iGap == 0 ? 1 : iGap;
}
