/*
 * Holds a piecewise-linear line as two parallel arrays whose first m_nAnz entries are the points,
 * the rest being spare room. Points enter through SetPunkt, which also updates the running
 * extremes. Evaluation methods such as Integral and FindNextExtremum call Sort first, so they may
 * reorder the line even though they only return a number, and an index kept from before may then
 * mean another point. Reordering and removal end in Recount, because iZmax and iZmin are positions
 * in the arrays. The comparators at the end order plain records of doubles for qsort, which
 * ProductIntegral uses to merge two lines.
 */
#include "ZustandsLinie.h"

#include "numeric_helpers.h"

#include <afx.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
const int kStartCapacity = 50;
}

ZustandsLinie::ZustandsLinie()
  : m_bUsed(false), m_nAnz(0), m_nCapacity(kStartCapacity), Zmax(-999999.0), Zmin(999999.0),
    xZmax(-999999.9), xZmin(999999.9), xMax(-999999.9), xMin(999999.9), iZmax(-1), iZmin(-1)
{
}

// Can only widen the extremes. When a peak is overwritten by a lower value, Zmax keeps the old one
// until Recount runs.
void ZustandsLinie::UpdateExtremes(int i)
{
  // on ties the point set later wins
  if (Z[i] >= Zmax) {
    Zmax = Z[i];
    xZmax = X[i];
    iZmax = i;
  }
  if (Z[i] <= Zmin) {
    Zmin = Z[i];
    xZmin = X[i];
    iZmin = i;
  }
}

void ZustandsLinie::Recount()
{
  // These start values lie outside those of the constructor and Reset, and remain if the line is
  // empty. The x range xMin to xMax is not rebuilt here.
  Zmax = -9999999.0;
  Zmin = 9999999.0;
  for (int i = 0; i < m_nAnz; ++i)
    UpdateExtremes(i);
}

int ZustandsLinie::SetPunkt(int i, double x, double z)
{
  if (i < 0)
    return 0;
  // the arrays of the capacity are taken with the first point
  if (X.empty()) {
    X.assign(m_nCapacity, 0.0);
    Z.assign(m_nCapacity, 0.0);
  }
  // One call grows the arrays by a single step of 10: index 50 on a new line gives capacity 60,
  // while index 60 still lies outside and throws below. Appending at m_nAnz never needs more than
  // one step.
  if (i >= m_nCapacity) {
    m_nCapacity += 10;
    X.resize(m_nCapacity, 0.0);
    Z.resize(m_nCapacity, 0.0);
  }
  if (i >= static_cast<int>(X.size()))
    AfxThrowInvalidArgException();
  // Skipped indices become points too: index 50 on an empty line gives 51 points, the first 50 of
  // them (0, 0).
  if (i >= m_nAnz)
    m_nAnz = i + 1;
  X[i] = x;
  Z[i] = z;
  UpdateExtremes(i);
  xMax = std::max(xMax, x);
  xMin = std::min(xMin, x);
  m_bUsed = true;
  return 1;
}

void ZustandsLinie::AddPunkt(double x, double z, bool bMerge, double tol)
{
  // Merging overwrites the first point within tol, its x included. Without it a second point at
  // the same x is kept, which is how a jump is stored.
  if (bMerge) {
    const int i = FindX(x, tol);
    if (i >= 0) {
      SetPunkt(i, x, z);
      return;
    }
  }
  SetPunkt(m_nAnz, x, z);
}

// Clearing the arrays makes the next SetPunkt allocate them afresh at the start capacity. m_bUsed
// stays as it was.
int ZustandsLinie::Reset()
{
  m_nAnz = 0;
  m_nCapacity = kStartCapacity;
  Zmax = -999999.0;
  Zmin = 999999.0;
  xZmax = -999999.9;
  xZmin = 999999.9;
  xMax = -999999.9;
  xMin = 999999.9;
  iZmax = iZmin = -1;
  X.clear();
  Z.clear();
  return 1;
}

double ZustandsLinie::GetX(int i) const { return IsValidIndex(i) ? X[i] : 0.0; }
double ZustandsLinie::GetZ(int i) const { return IsValidIndex(i) ? Z[i] : 0.0; }

int ZustandsLinie::GetPunkt(int i, double& x, double& z) const
{
  x = z = 0.0;
  if (!IsValidIndex(i))
    return 0;
  x = X[i];
  z = Z[i];
  return 1;
}

// Searches in stored order with both band limits included, so the first of several matches wins.
int ZustandsLinie::FindX(double x, double tol) const
{
  for (int i = 0; i < m_nAnz; ++i)
    if (X[i] - tol <= x && x <= X[i] + tol)
      return i;
  return -1;
}

double ZustandsLinie::GetZAt(double x)
{
  if (!HasPoints())
    return 0.0;
  if (x < xMin)
    return Z[0];
  if (x > xMax)
    return Z[m_nAnz - 1];
  Sort();
  if (m_nAnz < 2)
    return 0.0;
  // The first segment containing x decides. Sort puts the lower Z first at equal x, so a jump from
  // 1 to 5 at x = 2 reads as 1 there. Between (0, 0) and (2, 4), x = 1 gives 0 + 4 · 1 / 2 = 2.
  for (int i = 1; i < m_nAnz; ++i)
    if (X[i - 1] <= x && x <= X[i]) {
      // A vertical segment has no width to divide by.
      if (X[i] == X[i - 1])
        return Z[i - 1];
      return Z[i - 1] + (Z[i] - Z[i - 1]) * (x - X[i - 1]) / (X[i] - X[i - 1]);
    }
  // Reached when no segment holds x, which can happen because xMin and xMax keep the widest x set
  // since the last Reset.
  for (int j = 0; j + 1 < m_nAnz; ++j)
    if (IsEqualTol(X[j], X[j + 1]) && IsEqualTol(x, X[j]))
      return Z[j];
  return 0.0;
}

bool ZustandsLinie::HasPoints() const { return !X.empty() && !Z.empty() && m_nAnz != 0; }
bool ZustandsLinie::IsValidIndex(int i) const { return i >= 0 && i <= m_nAnz - 1; }

// Compares only at this line's own points, so an empty line equals any other, and swapping the two
// can change the answer. The lookup may reorder other.
bool ZustandsLinie::IsEqual(ZustandsLinie& other) const
{
  for (int i = 0; i < m_nAnz; ++i)
    if (!IsInBand(Z[i], other.GetZAt(X[i]), 0.001))
      return false;
  return true;
}

int ZustandsLinie::Sort()
{
  std::vector<int> idx(m_nAnz);
  for (int i = 0; i < m_nAnz; ++i)
    idx[i] = i;
  // Positions are sorted instead of values so that X and Z move together. The comparator reads the
  // members, so they must stay unchanged until the order is complete.
  std::stable_sort(idx.begin(), idx.end(), [this](int a, int b) {
    return X[a] != X[b] ? X[a] < X[b] : Z[a] < Z[b];
  });
  std::vector<double> x(X), z(Z);
  for (int i = 0; i < m_nAnz; ++i) {
    X[i] = x[idx[i]];
    Z[i] = z[idx[i]];
  }
  Recount();
  return 1;
}

// Afterwards x no longer rises along the line; the next method that calls Sort undoes this order.
int ZustandsLinie::SortByZ()
{
  std::vector<int> idx(m_nAnz);
  for (int i = 0; i < m_nAnz; ++i)
    idx[i] = i;
  std::stable_sort(idx.begin(), idx.end(), [this](int a, int b) {
    return Z[a] != Z[b] ? Z[a] < Z[b] : X[a] < X[b];
  });
  std::vector<double> x(X), z(Z);
  for (int i = 0; i < m_nAnz; ++i) {
    X[i] = x[idx[i]];
    Z[i] = z[idx[i]];
  }
  Recount();
  return 1;
}

void ZustandsLinie::RemoveMarked(const std::vector<bool>& marked)
{
  // Running backwards keeps the positions still to be visited valid. The zeros appended for each
  // removal hold the arrays at m_nCapacity, the size SetPunkt relies on. marked needs an entry for
  // each point.
  for (int i = m_nAnz - 1; i >= 0; --i)
    if (marked[i]) {
      X.erase(X.begin() + i);
      Z.erase(Z.begin() + i);
      X.push_back(0.0);
      Z.push_back(0.0);
      --m_nAnz;
    }
}

int ZustandsLinie::Compact()
{
  Sort();
  std::vector<bool> marked(m_nAnz, false);
  // Each point is compared with its stored predecessor, even one that is itself marked, so a chain
  // of close points shrinks to its first.
  for (int j = 1; j < m_nAnz; ++j)
    marked[j] = IsInBand(X[j - 1], X[j], 0.001) && IsInBand(Z[j - 1], Z[j], 0.001);
  RemoveMarked(marked);
  if (m_nAnz >= 2) {
    // a zero end of a jump at either end of the line
    std::vector<bool> ends(m_nAnz, false);
    if (IsInBand(X[0], X[1], 0.001) && std::fabs(Z[0]) < 0.001)
      ends[0] = true;
    if (IsInBand(X[m_nAnz - 2], X[m_nAnz - 1], 0.001) && std::fabs(Z[m_nAnz - 1]) < 0.001)
      ends[m_nAnz - 1] = true;
    RemoveMarked(ends);
  }
  Recount();
  return m_nAnz;
}

double ZustandsLinie::Integral(bool bAbsolut)
{
  Sort();
  double s = 0.0;
  for (int i = 0; i + 1 < m_nAnz; ++i) {
    const double a = bAbsolut ? std::fabs(Z[i]) : Z[i];
    const double b = bAbsolut ? std::fabs(Z[i + 1]) : Z[i + 1];
    // Trapezoid rule; a jump has no width and adds nothing.
    s += (X[i + 1] - X[i]) * (a + b) / 2.0;
  }
  return s;
}

double ZustandsLinie::ProductIntegral(ZustandsLinie& other)
{
  std::vector<double> r;
  const int n1 = m_nAnz, n2 = other.m_nAnz;
  // Copies are taken first because GetZAt sorts the line it reads, which would shift the points
  // under the loops.
  std::vector<double> x1(X.begin(), X.begin() + n1), z1(Z.begin(), Z.begin() + n1);
  std::vector<double> x2(other.X.begin(), other.X.begin() + n2),
      z2(other.Z.begin(), other.Z.begin() + n2);
  for (int i = 0; i < n1; ++i) {
    r.push_back(x1[i]);
    r.push_back(z1[i]);
    r.push_back(other.GetZAt(x1[i]));
  }
  for (int k = 0; k < n2; ++k) {
    r.push_back(x2[k]);
    r.push_back(GetZAt(x2[k]));
    r.push_back(z2[k]);
  }
  const int n = static_cast<int>(r.size() / 3);
  // Points present in both lines now lie next to each other and form intervals of zero width.
  SortTriples(n, r.data());
  double s = 0.0;
  for (int i = 0; i + 1 < n; ++i) {
    const double* p = &r[3 * i];
    const double* q = &r[3 * i + 3];
    // Exact for the product of two linear pieces. With 1 to 1 against 0 to 2 over width 1 it gives
    // 1/6 · (2 · 1 + 4 · 1) = 1.
    s += (q[0] - p[0]) / 6.0 * ((2.0 * p[2] + q[2]) * p[1] + (2.0 * q[2] + p[2]) * q[1]);
  }
  return s;
}

// kind 1 looks for a maximum, 2 for a minimum, 4 for a jump; direction 1 walks up the indices and
// 2 down. start is a position in the sorted line, and -1 begins before the first point. Returns -1
// when nothing is found.
int ZustandsLinie::FindNextExtremum(int start, int kind, int direction, int mode)
{
  if (kind == 4)
    return FindNextJump(start, direction);
  Sort();
  const int s = direction == 1 ? 1 : direction == 2 ? -1 : direction;
  const double A = std::fabs(Zmax) > std::fabs(Zmin) ? std::fabs(Zmax) : std::fabs(Zmin);
  // Both thresholds scale with the largest magnitude: at 6, values within 0.006 count as equal,
  // and an extremum must exceed 0.06.
  const double t = 0.001 * A;
  auto inside = [this](int i) { return i >= 0 && i < m_nAnz; };
  auto same = [&](int u, int w) {
    const double dx = Xs(w) - Xs(u), dz = std::fabs(Zs(w) - Zs(u));
    return mode == 1 ? (dx <= 0.001 && dz <= t) : (dx <= 0.001 || dz <= t);
  };
  if (s != 0) {
    int p = start, q = start + s;
    while (inside(q)) {
      const bool plateau = Zs(p) == Zs(q) && inside(q + s);
      if (!plateau) {
        // pp and r move outwards past points that count as the same as their neighbour, so that q
        // is compared with values that really differ.
        int pp = p;
        while (same(pp, q) && inside(pp - s))
          pp -= s;
        int r = q + s;
        while (same(q, r) && inside(r + s))
          r += s;
        bool cand = false;
        const bool hp = inside(pp), hr = inside(r);
        if (hp || hr) {
          if (kind == 1)
            cand = (!hp || Zs(q) > Zs(pp)) && (!hr || Zs(q) > Zs(r));
          else if (kind == 2)
            cand = (!hp || Zs(q) < Zs(pp)) && (!hr || Zs(q) < Zs(r));
        }
        if (cand && std::fabs(Zs(q)) > 0.01 * A)
          return q;
      }
      p = q;
      q = q + s;
      if (!inside(q + s))
        break;
    }
  }
  // A first search that finds no inner extremum falls back to the extreme of the whole line, which
  // may be an end point.
  if (start == -1) {
    if (kind == 1 && std::fabs(Zmax) > 0.0001)
      return iZmax;
    if (kind == 2 && std::fabs(Zmin) > 0.0001)
      return iZmin;
  }
  return -1;
}

int ZustandsLinie::FindNextJump(int start, int direction)
{
  Sort();
  const int s = direction == 2 ? -1 : direction;
  const double T = 0.03 * std::max(std::fabs(Zmax), std::fabs(Zmin));
  auto inside = [this](int i) { return i >= 0 && i < m_nAnz; };
  if (!inside(start) && std::fabs(Zs(start + s)) > T)
    return start + s;
  if (s == 0)
    return -1;
  int i = start, j = start + s;
  for (;;) {
    // Both the change and the value reached must exceed 3 % of the largest magnitude. With a peak
    // of 100, 1 to 50 counts, but 50 to 2 does not, as 2 is below 3. The distance in x plays no
    // part.
    if (inside(i) && std::fabs(Zs(j) - Zs(i)) > T && std::fabs(Zs(j)) > T)
      return j;
    if (!inside(j + s))
      return -1;
    i = j;
    j = j + s;
  }
}

int ZustandsLinie::Dump(std::FILE* f, const char* name) const
{
  if (!f)
    return 1;
  std::fprintf(f, "\n ZustandsLinie.Dump   \n");
  std::fprintf(f, "%s, used=%d \n", name ? name : "", m_bUsed ? 1 : 0);
  std::fprintf(f, "iZmax =%3d     xZmax =%8.3f      Zmax =%12.4f   \n", iZmax, xZmax, Zmax);
  std::fprintf(f, "iZmin =%3d     xZmin =%8.3f      Zmin =%12.4f   \n", iZmin, xZmin, Zmin);
  for (int i = 0; i < m_nAnz; ++i)
    std::fprintf(f, "i=%3d    x =%8.3f    Z =%12.5f  \n", i, X[i], Z[i]);
  return 1;
}

// Reads only the first two doubles, so records may be longer. It compares instead of subtracting,
// since a difference cut to int would turn 0.5 into a tie.
int CompareByX(const void* a, const void* b)
{
  const double* p = static_cast<const double*>(a);
  const double* q = static_cast<const double*>(b);
  if (p[0] != q[0])
    return p[0] < q[0] ? -1 : 1;
  if (p[1] != q[1])
    return p[1] < q[1] ? -1 : 1;
  return 0;
}

int CompareByZ(const void* a, const void* b)
{
  const double* p = static_cast<const double*>(a);
  const double* q = static_cast<const double*>(b);
  if (p[1] != q[1])
    return p[1] < q[1] ? -1 : 1;
  if (p[0] != q[0])
    return p[0] < q[0] ? -1 : 1;
  return 0;
}

int CompareSecond(const void* a, const void* b)
{
  const double* p = static_cast<const double*>(a);
  const double* q = static_cast<const double*>(b);
  return p[1] < q[1] ? -1 : p[1] > q[1] ? 1 : 0;
}

// n counts records of three doubles; the third value travels along without affecting the order.
void SortTriples(int n, double* records)
{
  if (n > 1)
    std::qsort(records, n, 3 * sizeof(double), CompareByX);
}

double SqrtOfInt(int n) { return std::sqrt(static_cast<double>(n)); }
