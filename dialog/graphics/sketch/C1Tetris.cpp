// C1Tetris: label boxes with their polygon regions, the box corners beside a segment, the
// placement of a label in the first free row, appending lists; RegionList.
#include "C1Tetris.h"

#include "sketch_integer_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// AddSegmentBox works in ten-thousandths of a drawing unit and this factor brings them to
// hundredths: 2.5 becomes 25000 there and 250 here. Scale() reports a separate 0.01 set in the
// header, so the two have to change together.
constexpr double kBoxScale = 0.01;
constexpr INT_PTR kTetrisStart = 150;
constexpr INT_PTR kTetrisGrowth = 100;
constexpr int kRegionListStart = 501;
constexpr int kRegionListGrowth = 20;

bool SamePoint(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

// A trigonometric value this small is a vertical or horizontal direction, not a divisor.
bool IsZeroDivisor(double v) { return std::fabs(v) < 1e-12; }
} // namespace

// ---- C1Tetris::C1Rect --------------------------------------------------------------------------

C1Tetris::C1Rect::C1Rect() : m_corner{} {}

// The corners must follow the outline, since CreatePolygonRgn joins them in the order given.
C1Tetris::C1Rect::C1Rect(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3)
    : m_corner{{TruncToInt(x0 * kBoxScale), TruncToInt(y0 * kBoxScale)},
               {TruncToInt(x1 * kBoxScale), TruncToInt(y1 * kBoxScale)},
               {TruncToInt(x2 * kBoxScale), TruncToInt(y2 * kBoxScale)},
               {TruncToInt(x3 * kBoxScale), TruncToInt(y3 * kBoxScale)}}
{
  BuildRegion();
}

C1Tetris::C1Rect::C1Rect(int left, int top, int right, int bottom)
    : C1Rect(left, top, right, top, right, bottom, left, bottom)
{
}

C1Tetris::C1Rect::C1Rect(const C1Rect& other) : m_scale(other.m_scale)
{
  std::copy(other.m_corner, other.m_corner + 4, m_corner);
}

C1Tetris::C1Rect& C1Tetris::C1Rect::operator=(const C1Rect& other)
{
  // Self-assignment would drop a region that still fits, and std::copy must not write onto its own
  // source.
  if (this != &other)
  {
    // The region of the old corners would no longer fit.
    m_region.DeleteObject();
    std::copy(other.m_corner, other.m_corner + 4, m_corner);
    m_scale = other.m_scale;
  }
  return *this;
}

C1Tetris::C1Rect::~C1Rect() = default;

// Returns at once when a region exists, because a CRgn must not take a second handle; code that
// changes the corners therefore has to delete the region first.
void C1Tetris::C1Rect::BuildRegion() const
{
  if (m_region.GetSafeHandle())
    return;
  POINT corners[4] = {m_corner[0], m_corner[1], m_corner[2], m_corner[3]};
  m_region.CreatePolygonRgn(corners, 4, ALTERNATE);
}

BOOL C1Tetris::C1Rect::IsDegenerate() const
{
  // Truncation can bring corners together: the inputs 10 and 90 both become 0, so a very thin box
  // counts as degenerate.
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (SamePoint(m_corner[i], m_corner[j]))
        return TRUE;
  return FALSE;
}

BOOL C1Tetris::C1Rect::HasSameCorners(const C1Rect& other) const
{
  // Looking one way is enough for Overlaps, which has already turned away boxes with equal
  // corners: four different corners all found among four others are the same set. Their order is
  // not compared.
  for (const POINT& mine : m_corner)
    if (std::none_of(other.m_corner, other.m_corner + 4, [&](const POINT& theirs) { return SamePoint(mine, theirs); }))
      return FALSE;
  return TRUE;
}

int C1Tetris::C1Rect::Overlaps(const C1Rect& other) const
{
  if (IsDegenerate() || other.IsDegenerate())
    return 0;
  if (HasSameCorners(other))
    return 1;
  BuildRegion();
  other.BuildRegion();
  if (!m_region.GetSafeHandle() || !other.m_region.GetSafeHandle())
    return 0;
  CRgn both;
  // CombineRgn writes into a region that must already exist, so an empty one is made first.
  if (!both.CreateRectRgn(0, 0, 0, 0))
    return 0;
  const int kind = both.CombineRgn(&m_region, &other.m_region, RGN_AND);
  // NULLREGION (no common area) and ERROR both give 0. Boxes over x 0..10 and 10..20 end in
  // NULLREGION.
  return kind == SIMPLEREGION || kind == COMPLEXREGION ? 1 : 0;
}

void C1Tetris::C1Rect::Clear()
{
  for (POINT& p : m_corner)
    p = POINT{0, 0};
  m_region.DeleteObject();
}

// The point is in region units, not in the constructor's. The loop adds up the edges that pass
// below the point, plus for those running right and minus for those running left. In the box (0,
// 0), (10, 0), (10, 10), (0, 10) the point (5, 5) has just the bottom edge below it, so the count
// is 2; (5, 15) also has the top edge below it, and 2 - 2 gives 0.
int C1Tetris::C1Rect::ContainsPoint(int x, int y, BOOL boundaryCounts) const
{
  // A winding count with a tolerance of 1 % of the largest corner x.
  const double tol = 0.01 * std::fabs(AbsMaxOf(4, static_cast<double>(m_corner[0].x), static_cast<double>(m_corner[1].x),
                                              static_cast<double>(m_corner[2].x), static_cast<double>(m_corner[3].x)));
  const auto sign = [tol](double d) { return d < -tol ? -1 : d > tol ? 1 : 0; };
  int count = 0;
  bool boundary = false;
  for (int i = 0; i < 4 && !boundary; ++i)
  {
    const POINT& a = m_corner[i];
    const POINT& b = m_corner[(i + 1) % 4];
    const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    const double px = static_cast<double>(x) - a.x, py = static_cast<double>(y) - a.y;
    const double bx = static_cast<double>(b.x) - x, by = static_cast<double>(b.y) - y;
    const int sx = sign(dx), sy = sign(dy);
    // An upright edge has no stretch in x to pass below the point, so it can only put the point on
    // the boundary.
    if (sx == 0)
    {
      boundary = std::fabs(px) <= tol && sy * py >= -tol && sy * by >= -tol;
      continue;
    }
    if (sx * px >= -tol && sx * bx >= -tol)
    {
      const double c = (py * dx - px * dy) * sx;
      if (std::fabs(c) <= tol)
        boundary = true;
      else if (c > tol)
        count += bx * px >= -tol ? 2 * sx : sx; // half a crossing at an end of the edge
    }
  }
  if (boundary)
    return boundaryCounts ? 1 : 0;
  return count > 0 ? 1 : 0;
}

// ---- Box corners -------------------------------------------------------------------------------

int SegmentBoxCorners(int x1, int y1, int x2, int y2, int kind, int side, int distance, int h1, int h2, POINT& p,
                      POINT& q, POINT& r, POINT& t)
{
  // y1 - y2 turns the angle's sign: a segment rising with y has a negative sine. The formulas
  // below rely on this.
  const double a = std::atan2(static_cast<double>(y1) - y2, static_cast<double>(x2) - x1);
  const double s = side, D = distance;
  const double sa = std::sin(a), ca = std::cos(a);
  const POINT A{x1, y1};
  const auto at = [](double x, double y) { return POINT{TruncToInt(x), TruncToInt(y)}; };
  // Kinds that build no box leave all four corners here, which makes the box degenerate.
  p = q = r = t = A;
  switch (kind)
  {
  case 1:
  case 9:
  case 11:
  case 21:
  case 31: // perpendicular to the segment
    // p and r lie at the distance D, q and t further out by the heights. For A (0, 0), B (1000,
    // 0), side 1, D 100, h1 50 and h2 80 they are (0, -100), (0, -150), (1000, -100), (1000,
    // -180).
    p = at(x1 - s * D * sa, y1 - s * D * ca);
    q = at(x1 - s * (D + h1) * sa, y1 - s * (D + h1) * ca);
    r = at(x2 - s * D * sa, y2 - s * D * ca);
    t = at(x2 - s * (D + h2) * sa, y2 - s * (D + h2) * ca);
    break;
  case 2:
  case 12:
  case 19: // sides parallel to the y axis; none for a vertical segment
    // The cosine of a vertical direction comes out as a tiny number rather than 0, hence the
    // tolerance. Dividing by it keeps the distance at right angles to the segment equal to D.
    if (!IsZeroDivisor(ca))
    {
      p = at(x1, y1 - s * D / ca);
      q = at(x1, y1 - s * (h1 + D) / ca);
      r = at(x2, y2 - s * D / ca);
      t = at(x2, y2 - s * (h2 + D) / ca);
    }
    break;
  case 3:
  case 13: // sides parallel to the x axis; none for a horizontal segment
    if (!IsZeroDivisor(sa))
    {
      // Steep boxes keep at most 1.3 times their height across.
      const auto limited = [](int v, int height) {
        // An almost level segment has a tiny sine, so the quotient could run far along x. The sign
        // is kept: for height 50, -5000 is held at -65.
        const int most = TruncToInt(1.3 * std::fabs(static_cast<double>(height)));
        return v < 0 ? std::max(v, -most) : std::min(v, most);
      };
      const int H1 = limited(TruncToInt(h1 / sa), h1), H2 = limited(TruncToInt(h2 / sa), h2);
      p = at(x1 - s * D / sa, y1);
      q = at(static_cast<double>(p.x) - H1, y1);
      r = at(x2 - s * D / sa, y2);
      t = at(static_cast<double>(r.x) - H2, y2);
    }
    break;
  case 4:
  case 14: // level
  {
    // Both ends share one base, taken from the smaller y. With B at (1000, 500) from A (0, 0),
    // side 1 and D 100, cos a is 0.894 and the base is -89.
    const double base = static_cast<double>(std::min(y1, y2)) - TruncToInt(ca * s * D);
    p = at(x1, base);
    r = at(x2, base);
    q = at(x1, base - h1);
    t = at(x2, base - h2);
    break;
  }
  case 5:
  case 15: // upright
  {
    const double base = static_cast<double>(std::min(x1, x2)) - TruncToInt(sa * s * D);
    p = at(base, y1);
    r = at(base, y2);
    q = at(base - h1, y1);
    t = at(base - h2, y2);
    break;
  }
  default: break; // a degenerate box at A
  }
  // The swap keeps the outline p, q, t, r of a perpendicular box running the same way round on
  // both sides, which ContainsPoint depends on.
  if (side == -1)
  {
    std::swap(p, q);
    std::swap(r, t);
  }
  return 1;
}

// ---- C1Tetris ----------------------------------------------------------------------------------

C1Tetris::C1Tetris() { Resize(kTetrisStart); }

// Both arrays must stay equally long, because a box and its row share an index. The size must not
// fall below m_count.
void C1Tetris::Resize(INT_PTR size)
{
  m_boxes.SetSize(size);
  m_rows.SetSize(size);
}

double C1Tetris::AddSegmentBox(int kind, double x1, double y1, double x2, double y2, double length, double from,
                               double to, double step, int side, double offset)
{
  if (from > to)
    std::swap(from, to);
  // From here on the segment runs left to right, so from, to and side count from its left end
  // whichever way it was given.
  if (x1 > x2)
  {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int X1 = TruncToInt(10000 * x1), Y1 = TruncToInt(10000 * y1), X2 = TruncToInt(10000 * x2), Y2 = TruncToInt(10000 * y2);
  const int STEP = TruncToInt(10000 * step);
  const double a = std::atan2(static_cast<double>(Y1) - Y2, static_cast<double>(X2) - X1);
  const double L = std::hypot(static_cast<double>(X2) - X1, static_cast<double>(Y2) - Y1);
  // A length that is not positive gives no scale along the segment: the box shrinks to its start.
  const double f = length > 0 && std::isfinite(L / length) ? L / length : 0.0;
  const int sideSign = side == -1 ? -1 : 1;
  // For (0, 0) to (4, 3) with length 5 and from 1, f is 10000 and the start is (8000, 6000).
  const POINT PS{TruncToInt(X1 + std::cos(a) * f * from), TruncToInt(Y1 - std::sin(a) * f * from)};
  const POINT PE{TruncToInt(X1 + std::cos(a) * f * to), TruncToInt(Y1 - std::sin(a) * f * to)};
  int row = 1;
  double accumulated = 0;
  // Tries row after row, each STEP further out. Just boxes of the same row number are compared, so
  // the search ends at the latest in the first row number not yet used.
  for (;;)
  {
    const int D = TruncToInt(accumulated + offset);
    POINT p, q, r, t;
    SegmentBoxCorners(PS.x, PS.y, PE.x, PE.y, kind, sideSign, D, STEP, STEP, p, q, r, t);
    // t comes before r so that the corners go round the box instead of crossing it.
    const C1Rect candidate(p.x, p.y, q.x, q.y, t.x, t.y, r.x, r.y);
    bool overlaps = false;
    for (int i = 0; i < m_count && !overlaps; ++i)
      overlaps = m_rows[i] == row && candidate.Overlaps(m_boxes[i]);
    if (!overlaps)
    {
      if (m_count >= m_boxes.GetSize())
        Resize(m_boxes.GetSize() + kTetrisGrowth);
      m_boxes[m_count] = candidate;
      m_rows[m_count] = row;
      ++m_count;
      return D / 10000.0;
    }
    ++row;
    accumulated += STEP;
  }
}

// Passing the band's own width as the length makes c and d plain drawing units. Half the gap is
// added at both ends: 2..4 with gap 0.01 covers 1.995..4.005.
double C1Tetris::AddBand(double xa, double xb, double c, double d, double rowHeight, double gap)
{
  return AddSegmentBox(1, xa, 0, xb, 0, std::fabs(xb - xa), std::min(c, d) - gap / 2, std::max(c, d) + gap / 2,
                       rowHeight, 1, 0);
}

// Does not test the added boxes against those already here, so boxes in one row may overlap
// afterwards. m_count changes after the loop because it is the base of the target index.
void C1Tetris::Append(const C1Tetris& other)
{
  const int n = m_count + other.m_count;
  if (m_boxes.GetSize() < n)
    Resize(n + kTetrisGrowth);
  for (int j = 0; j < other.m_count; ++j)
  {
    m_boxes[m_count + j] = other.m_boxes[j];
    m_rows[m_count + j] = other.m_rows[j];
  }
  m_count = n;
}

// ---- RegionList --------------------------------------------------------------------------------

RegionList::RegionList() { Reset(); }

int RegionList::Reset()
{
  m_last = -1;
  m_capacity = kRegionListStart;
  // SetSize alone would keep the old boxes; removing them first gives empty entries and releases
  // their regions.
  m_boxes.RemoveAll();
  m_boxes.SetSize(m_capacity);
  return 1;
}

bool RegionList::Store(const C1Tetris::C1Rect& box)
{
  // The list changes only once the room for the box is there.
  try
  {
    const int next = m_last + 1;
    int capacity = m_capacity;
    if (next >= capacity)
      capacity += kRegionListGrowth;
    // The array is checked apart from m_capacity, since a failed refill in TryAdd can leave it
    // shorter.
    if (m_boxes.GetSize() < capacity)
      m_boxes.SetSize(capacity);
    m_capacity = capacity;
    m_boxes[next] = box;
    m_last = next;
    return true;
  }
  catch (CException* e)
  {
    e->Delete();
    return false;
  }
}

int RegionList::TryAdd(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, BOOL replace)
{
  const C1Tetris::C1Rect candidate(x0, y0, x1, y1, x2, y2, x3, y3);
  if (!replace)
  {
    for (int i = 0; i <= m_last; ++i)
      if (candidate.Overlaps(m_boxes[i]))
        return 1;
    Store(candidate);
    return 0;
  }
  // Read before the list is emptied. With nothing stored, entry 0 is an empty box, which is
  // degenerate and gives 0.
  const int result = m_boxes.GetSize() > 0 ? candidate.Overlaps(m_boxes[0]) : 0;
  m_last = -1;
  try
  {
    m_boxes.RemoveAll();
    m_boxes.SetSize(m_capacity);
  }
  catch (CException* e)
  {
    // Without the room of the old list the box is added as in normal mode.
    e->Delete();
  }
  Store(candidate);
  return result;
}
