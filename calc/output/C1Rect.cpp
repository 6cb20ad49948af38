/*
 * Reduces four corners to scaled integer points, derives the edge lines from them and decides
 * whether two outlines overlap. The constructors go through SetCorners and MakeEdges and then
 * build the region. Intersects tries the cheap answers first (equal corners, same corners, distant
 * boxes) and combines regions only when these do not decide. The region is a cache of the corners
 * owned by one object, so assignment and Clear drop it when the corners change.
 */
#include "C1Rect.h"

#include <algorithm>
#include <cmath>

C1Gerade::C1Gerade()
    : m_dSlope(0.0), m_dIntercept(0.0), m_iVertical(0), m_iX(0), m_x1(99999), m_y1(99999), m_x2(99999),
      m_y2(99999)
{
}

void C1Gerade::Set(int x1, int y1, int x2, int y2)
{
  m_x1 = x1, m_y1 = y1, m_x2 = x2, m_y2 = y2;
  if (x1 == x2)
  {
    m_iVertical = 1;
    m_iX = x1;
    // All vertical lines share this slope, so Intersect finds two of them parallel.
    m_dSlope = 999999999.9;
    m_dIntercept = 0.0;
    return;
  }
  m_iVertical = 0;
  m_iX = 0;
  // An integer division on purpose: the outlines only need coarse edge directions.
  m_dSlope = static_cast<double>((static_cast<long long>(y2) - y1) / (static_cast<long long>(x2) - x1));
  // The intercept uses the truncated slope, so the line passes through the first point but may
  // miss the second: (1, 10) to (3, 5) gives slope -2 and intercept 12, hence y = 6 at x = 3.
  m_dIntercept = y1 - x1 * m_dSlope;
}

CPoint C1Gerade::Intersect(const C1Gerade& other) const
{
  // Comes first because it keeps the divisor d below away from zero. Slopes are truncated, so
  // lines of slope 2/3 and 0 also count as parallel.
  if (std::fabs(m_dSlope - other.m_dSlope) <= 0.001)
    return CPoint(0, 0);
  double x, y;
  if (std::fabs(static_cast<double>(m_iX)) >= 0.001)
  {
    x = m_iX;
    y = other.m_dSlope * x + other.m_dIntercept;
  }
  else if (std::fabs(static_cast<double>(other.m_iX)) >= 0.001)
  {
    x = other.m_iX;
    y = m_dSlope * x + m_dIntercept;
  }
  else
  {
    // For y = 2x and y = 10, d is -2, x = (0 - 10) / -2 = 5 and y = (0 - 20) / -2 = 10.
    const double d = other.m_dSlope - m_dSlope;
    x = (m_dIntercept - other.m_dIntercept) / d;
    y = (other.m_dSlope * m_dIntercept - other.m_dIntercept * m_dSlope) / d;
  }
  return CPoint(static_cast<int>(x), static_cast<int>(y));
}

C1Rect::C1Rect() : m_dScale(0.01), m_pRgn(nullptr)
{
}

C1Rect::C1Rect(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) : m_dScale(0.01), m_pRgn(nullptr)
{
  SetCorners(x1, y1, x2, y2, x3, y3, x4, y4);
  MakeRegion();
}

C1Rect::C1Rect(int left, int top, int right, int bottom, int /*unused*/) : m_dScale(0.01), m_pRgn(nullptr)
{
  SetCorners(left, top, right, top, right, bottom, left, bottom);
  MakeRegion();
}

// The default constructor runs first so that m_pRgn is null when the assignment deletes the old
// region.
C1Rect::C1Rect(const C1Rect& other) : C1Rect()
{
  *this = other;
}

C1Rect& C1Rect::operator=(const C1Rect& other)
{
  if (this == &other)
    return *this;
  for (int i = 0; i < 4; ++i)
  {
    m_P[i] = other.m_P[i];
    m_Edge[i] = other.m_Edge[i];
  }
  m_dScale = other.m_dScale;
  // The old region belongs to the old corners. Taking over the other's pointer would delete it
  // twice.
  DeleteRegion();
  return *this;
}

C1Rect::~C1Rect()
{
  DeleteRegion();
}

// Needs m_dScale set before. It does not drop a region, so it suits only an object that has none
// yet, as in the constructors.
void C1Rect::SetCorners(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
  const int v[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
  for (int i = 0; i < 4; ++i)
    m_P[i] = CPoint(static_cast<int>(v[2 * i] * m_dScale), static_cast<int>(v[2 * i + 1] * m_dScale));
  MakeEdges();
}

void C1Rect::MakeEdges()
{
  for (int i = 0; i < 4; ++i)
    m_Edge[i].Set(m_P[i].x, m_P[i].y, m_P[(i + 1) % 4].x, m_P[(i + 1) % 4].y);
}

// On failure m_pRgn stays null and the next call tries again.
bool C1Rect::MakeRegion() const
{
  if (m_pRgn)
    return true;
  POINT pts[4] = {m_P[0], m_P[1], m_P[2], m_P[3]};
  CRgn* rgn = new CRgn;
  if (!rgn->CreatePolygonRgn(pts, 4, ALTERNATE))
  {
    delete rgn;
    return false;
  }
  m_pRgn = rgn;
  return true;
}

void C1Rect::DeleteRegion() const
{
  delete m_pRgn; // CGdiObject deletes its region
  m_pRgn = nullptr;
}

void C1Rect::Clear()
{
  for (int i = 0; i < 4; ++i)
  {
    m_P[i] = CPoint(0, 0);
    m_Edge[i].Set(0, 0, 0, 0);
  }
  DeleteRegion();
}

bool C1Rect::IsDegenerate() const
{
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (m_P[i] == m_P[j])
        return true;
  return false;
}

// Checking one direction is enough when both have four distinct corners, which Intersects makes
// sure of first.
bool C1Rect::IsSame(const C1Rect& other) const
{
  for (int i = 0; i < 4; ++i)
  {
    bool found = false;
    for (int j = 0; j < 4 && !found; ++j)
      found = m_P[i] == other.m_P[j];
    if (!found)
      return false;
  }
  return true;
}

bool C1Rect::Intersects(const C1Rect& other) const
{
  if (IsDegenerate() || other.IsDegenerate())
    return false;
  if (IsSame(other))
    return true;
  // A polygon region covers pixels within its corners' box: boxes more than a pixel apart
  // share no pixel, and most labels of a plot are far from each other.
  int lo[2][2], hi[2][2];
  const C1Rect* r[2] = {this, &other};
  for (int k = 0; k < 2; ++k) {
    lo[k][0] = hi[k][0] = r[k]->m_P[0].x;
    lo[k][1] = hi[k][1] = r[k]->m_P[0].y;
    for (int i = 1; i < 4; ++i) {
      lo[k][0] = std::min<int>(lo[k][0], r[k]->m_P[i].x);
      hi[k][0] = std::max<int>(hi[k][0], r[k]->m_P[i].x);
      lo[k][1] = std::min<int>(lo[k][1], r[k]->m_P[i].y);
      hi[k][1] = std::max<int>(hi[k][1], r[k]->m_P[i].y);
    }
  }
  // With one box ending at 10, another starting at 12 is ruled out here, while one starting at 11
  // still goes to the regions.
  for (int d = 0; d < 2; ++d)
    if (hi[0][d] + 1 < lo[1][d] || hi[1][d] + 1 < lo[0][d])
      return false;
  if (!MakeRegion() || !other.MakeRegion())
    return false;
  // CombineRgn needs an existing region as its target, hence the empty rectangle.
  CRgn scratch;
  if (!scratch.CreateRectRgn(0, 0, 0, 0))
    return false;
  const int kind = scratch.CombineRgn(m_pRgn, other.m_pRgn, RGN_AND);
  return kind == SIMPLEREGION || kind == COMPLEXREGION;
}
