/*
 * Computes area, centroid, second moments, torsion and warping values of a section described by
 * wall midlines. Unusable walls are dropped, the rest are cut at joints, end points closer than a
 * tolerance become one node, and connected walls form a part. Each part gets its area and centroid
 * first, because its other moments are taken about that centroid. The number of closed cells then
 * decides between the shear flow solution and the sectorial coordinates of an open part. Element
 * numbers refer to the walls after dropping and cutting, so they can differ from the caller's.
 */
#include "ZanvoThinWalled.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace zanvo {

namespace {

double Length(const Wall& w)
{
  return std::hypot(w.y2 - w.y1, w.z2 - w.z1);
}

// Cuts walls where the end of another wall lies inside them, so that joints become nodes.
void SplitAtJoints(std::vector<Wall>& walls, double tol)
{
  // One cut per pass, then the search starts again, because a cut changes the list being searched.
  // The bound stops the loop after 10000 cuts.
  for (int guard = 0; guard < 10000; ++guard)
  {
    bool split = false;
    for (size_t i = 0; i < walls.size() && !split; ++i)
    {
      const double ends[2][2] = {{walls[i].y1, walls[i].z1}, {walls[i].y2, walls[i].z2}};
      for (const auto& p : ends)
      {
        for (size_t j = 0; j < walls.size() && !split; ++j)
        {
          if (j == i)
            continue;
          // A copy, since push_back below may move the vector's storage.
          const Wall w = walls[j];
          const double dy = w.y2 - w.y1, dz = w.z2 - w.z1, l = Length(w);
          // s is the position along wall j as a fraction of its length, dist the distance from its
          // line. A middle web ending at (0, -5) meets the wall from (-10, -5) to (10, -5) at s =
          // 0.5.
          const double s = ((p[0] - w.y1) * dy + (p[1] - w.z1) * dz) / (l * l);
          const double dist = std::fabs((p[0] - w.y1) * dz - (p[1] - w.z1) * dy) / l;
          // An end within tol of either end of wall j is left alone: it becomes the same node
          // anyway, and a cut there would leave a sliver.
          if (dist < tol && s * l > tol && (1.0 - s) * l > tol)
          {
            Wall second = w;
            // The cut lies on wall j itself, less than tol from the end that caused it, so node
            // merging joins the two. Both pieces keep the thickness and radii.
            walls[j].y2 = second.y1 = w.y1 + s * dy;
            walls[j].z2 = second.z1 = w.z1 + s * dz;
            walls.push_back(second);
            split = true;
          }
        }
        if (split)
          break;
      }
    }
    if (!split)
      return;
  }
}

// Solves a small dense system in place (partial pivoting); false when it is singular.
bool Solve(std::vector<std::vector<double>>& a, std::vector<double>& b)
{
  const size_t n = b.size();
  for (size_t c = 0; c < n; ++c)
  {
    // Takes the largest remaining entry of the column as pivot, which keeps the factors f at or
    // below 1 in size.
    size_t p = c;
    for (size_t r = c + 1; r < n; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[p][c]))
        p = r;
    if (std::fabs(a[p][c]) < 1e-300)
      return false;
    std::swap(a[p], a[c]);
    std::swap(b[p], b[c]);
    for (size_t r = c + 1; r < n; ++r)
    {
      const double f = a[r][c] / a[c][c];
      for (size_t k = c; k < n; ++k)
        a[r][k] -= f * a[c][k];
      b[r] -= f * b[c];
    }
  }
  // Back substitution from the last row up; the solution replaces b, and a is left eliminated.
  for (size_t c = n; c-- > 0;)
  {
    double s = b[c];
    for (size_t k = c + 1; k < n; ++k)
      s -= a[c][k] * b[k];
    b[c] = s / a[c][c];
  }
  return true;
}

struct Graph
{
  std::vector<double> ny, nz;           // node coordinates
  std::vector<int> na, nb;              // element end nodes
};

// St. Venant constant of the closed cells of one part: the faces of its planar midline graph
// are the cells; their shear flows for a unit twist follow from the compatibility of every
// cell (Σ (q_i - q_neighbour)·l/t = 2·A_i), and It = 2·Σ q_i·A_i.
double ClosedCellTorsion(const Graph& g, const std::vector<Wall>& el, const std::vector<int>& elems)
{
  std::map<int, std::vector<int>> out;   // node -> outgoing half-edges (2e: a->b, 2e+1: b->a)
  for (int e : elems)
  {
    out[g.na[e]].push_back(2 * e);
    out[g.nb[e]].push_back(2 * e + 1);
  }
  // A half-edge number holds element and direction: h >> 1 is the element, h & 1 the direction, h
  // ^ 1 the same wall run the other way.
  auto from = [&](int h) { return (h & 1) ? g.nb[h >> 1] : g.na[h >> 1]; };
  auto to = [&](int h) { return (h & 1) ? g.na[h >> 1] : g.nb[h >> 1]; };
  for (auto& [node, list] : out)
  {
    // Counter-clockwise by direction around the node; the face walk below depends on this order.
    std::sort(list.begin(), list.end(), [&](int h1, int h2) {
      const int a = from(h1);
      return std::atan2(g.nz[to(h1)] - g.nz[a], g.ny[to(h1)] - g.ny[a]) <
             std::atan2(g.nz[to(h2)] - g.nz[a], g.ny[to(h2)] - g.ny[a]);
    });
  }
  std::map<int, int> faceOf;
  std::vector<std::vector<int>> faces;
  for (int e : elems)
  {
    for (int h0 : {2 * e, 2 * e + 1})
    {
      if (faceOf.count(h0))
        continue;
      const int f = static_cast<int>(faces.size());
      faces.emplace_back();
      int h = h0;
      for (int guard = 0; guard < 4 * static_cast<int>(elems.size()) + 4; ++guard)
      {
        faceOf[h] = f;
        faces[f].push_back(h);
        const std::vector<int>& list = out[to(h)];
        const int twin = h ^ 1;
        const auto it = std::find(list.begin(), list.end(), twin);
        const size_t k = static_cast<size_t>(it - list.begin());
        // The next clockwise neighbour of the wall just walked is the sharpest left turn, which
        // keeps the face on the left. At a free end the list has one entry, so the walk turns back
        // along the same wall.
        h = list[(k + list.size() - 1) % list.size()];
        if (h == h0)
          break;
      }
    }
  }
  std::vector<int> cellOfFace(faces.size(), -1);
  std::vector<double> area;
  double scale = 0.0;
  for (int e : elems)
    scale = std::max(scale, Length(el[e]));
  for (size_t f = 0; f < faces.size(); ++f)
  {
    double a = 0.0;
    for (int h : faces[f])
      a += 0.5 * (g.ny[from(h)] * g.nz[to(h)] - g.ny[to(h)] * g.nz[from(h)]);
    // Cells are walked counter-clockwise and have positive area, the outside face negative: a 10 x
    // 20 box gives +200 and -200. The limit scales with the longest wall, so rounding does not
    // create a cell.
    if (a > 1e-9 * scale * scale)
    {
      cellOfFace[f] = static_cast<int>(area.size());
      area.push_back(a);
    }
  }
  const size_t n = area.size();
  if (n == 0)
    return 0.0;
  std::vector<std::vector<double>> k(n, std::vector<double>(n, 0.0));
  std::vector<double> q(n);
  for (size_t f = 0; f < faces.size(); ++f)
  {
    const int i = cellOfFace[f];
    if (i < 0)
      continue;
    q[i] = 2.0 * area[i];
    for (int h : faces[f])
    {
      // The twin half-edge belongs to the face on the other side of the wall.
      const int other = faceOf[h ^ 1];
      if (other == static_cast<int>(f))
        continue;   // a wall inside the cell, run along and back
      const Wall& w = el[h >> 1];
      const double flex = Length(w) / w.t;
      k[i][i] += flex;
      const int j = cellOfFace[other];
      // The outside carries no shear flow, so an outer wall adds to the diagonal only. For two 10
      // x 10 cells with 0.5 cm walls, 80·q - 20·q = 200 gives q = 3.33 and It = 1333.3 cm⁴.
      if (j >= 0)
        k[i][j] -= flex;
    }
  }
  std::vector<double> rhs = q;
  if (!Solve(k, rhs))
    return 0.0;
  double it = 0.0;
  for (size_t i = 0; i < n; ++i)
    it += 2.0 * rhs[i] * area[i];
  return it;
}

// Shear centre and sectorial values of an open part, with the pole first at the centroid.
void OpenPartWarping(const Graph& g, const std::vector<Wall>& el, ThinWalledPart& p)
{
  std::map<int, std::vector<std::pair<int, int>>> adj;   // node -> (element, other node)
  for (int e : p.elements)
  {
    adj[g.na[e]].push_back({e, g.nb[e]});
    adj[g.nb[e]].push_back({e, g.na[e]});
  }
  std::map<int, double> omega;
  const int root = g.na[p.elements.front()];
  omega[root] = 0.0;
  std::vector<int> queue{root};
  // Walks outward from the root, setting each node once. The part has no cells, so there is a
  // single path to every node and the order of the walk does not matter.
  for (size_t qi = 0; qi < queue.size(); ++qi)
  {
    const int a = queue[qi];
    for (const auto& [e, b] : adj[a])
    {
      if (omega.count(b))
        continue;
      // Adds twice the signed area of the triangle between the centroid and the wall.
      omega[b] = omega[a] + (g.ny[a] - p.yc) * (g.nz[b] - g.nz[a]) - (g.nz[a] - p.zc) * (g.ny[b] - g.ny[a]);
      queue.push_back(b);
    }
  }
  double iyw = 0.0, izw = 0.0;
  for (int e : p.elements)
  {
    const double lt = Length(el[e]) * el[e].t;
    const int a = g.na[e], b = g.nb[e];
    const double y1 = g.ny[a] - p.yc, y2 = g.ny[b] - p.yc, z1 = g.nz[a] - p.zc, z2 = g.nz[b] - p.zc;
    const double w1 = omega[a], w2 = omega[b];
    // Exact integral of the product of two values that vary linearly along the wall.
    iyw += lt * (2 * y1 * w1 + y1 * w2 + y2 * w1 + 2 * y2 * w2) / 6.0;
    izw += lt * (2 * z1 * w1 + z1 * w2 + z2 * w1 + 2 * z2 * w2) / 6.0;
  }
  const double d = p.Ayz * p.Ayz - p.Ayy * p.Azz;
  double a = 0.0, b = 0.0;   // zM - zc and yM - yc
  // All walls on one straight line make d vanish; a and b then stay 0 and the shear centre is the
  // centroid.
  if (std::fabs(d) > 1e-12 * (p.Ayy * p.Azz + 1e-300))
  {
    a = (iyw * p.Azz - p.Ayz * izw) / d;
    b = (p.Ayz * iyw - p.Ayy * izw) / d;
  }
  p.ym = p.yc + b;
  p.zm = p.zc + a;
  // Moves the pole to the shear centre without a second walk; the constant this leaves open is
  // removed with the mean.
  auto wm = [&](int node) {
    return omega[node] + a * (g.ny[node] - p.yc) - b * (g.nz[node] - p.zc);
  };
  double mean = 0.0;
  for (int e : p.elements)
    mean += Length(el[e]) * el[e].t * 0.5 * (wm(g.na[e]) + wm(g.nb[e]));
  // The weighted mean has to go before squaring, or Iw would depend on which node was the root.
  mean /= p.A;
  p.Iw = 0.0;
  p.Bww = 0.0;
  for (int e : p.elements)
  {
    const double lt = Length(el[e]) * el[e].t;
    const int na = g.na[e], nb = g.nb[e];
    const double w1 = wm(na) - mean, w2 = wm(nb) - mean;
    p.Iw += lt * (w1 * w1 + w1 * w2 + w2 * w2) / 3.0;
    auto rr = [&](double s) {
      const double y = g.ny[na] + s * (g.ny[nb] - g.ny[na]) - p.yc;
      const double z = g.nz[na] + s * (g.nz[nb] - g.nz[na]) - p.zc;
      return y * y + z * z;
    };
    const double wmid = 0.5 * (w1 + w2);
    // Simpson's rule, exact here: a linear value times a squared distance is a cubic along the
    // wall.
    p.Bww += lt * (w1 * rr(0.0) + 4.0 * wmid * rr(0.5) + w2 * rr(1.0)) / 6.0;
  }
}

} // namespace

ThinWalledModel AnalyseThinWalled(const std::vector<Wall>& walls)
{
  ThinWalledModel m;
  double span = 0.0;
  for (const Wall& w : walls)
  {
    // Written as negated comparisons so that NaN is dropped together with zero lengths and
    // thicknesses that are not positive.
    if (!(Length(w) > 0.0) || !(w.t > 0.0) || !std::isfinite(Length(w)) || !std::isfinite(w.t))
      continue;
    m.elements.push_back(w);
    span = std::max({span, std::fabs(w.y1), std::fabs(w.z1), std::fabs(w.y2), std::fabs(w.z2), Length(w)});
  }
  if (m.elements.empty())
    return m;
  // Grows with the section and its distance from the origin: a span of 20 cm gives 2e-6 cm.
  const double tol = std::max(1e-9, 1e-7 * span);
  SplitAtJoints(m.elements, tol);

  Graph g;
  // Returns the first node within tol or adds a new one, so walls share a node without matching to
  // the last digit.
  auto node = [&](double y, double z) {
    for (size_t i = 0; i < g.ny.size(); ++i)
      if (std::hypot(g.ny[i] - y, g.nz[i] - z) < tol)
        return static_cast<int>(i);
    g.ny.push_back(y);
    g.nz.push_back(z);
    return static_cast<int>(g.ny.size() - 1);
  };
  for (const Wall& w : m.elements)
  {
    g.na.push_back(node(w.y1, w.z1));
    g.nb.push_back(node(w.y2, w.z2));
  }
  std::vector<int> parent(g.ny.size());
  std::iota(parent.begin(), parent.end(), 0);
  // Union-find: follows the parents to the root and shortens the path on the way.
  auto findRoot = [&](int x) {
    while (parent[x] != x)
      x = parent[x] = parent[parent[x]];
    return x;
  };
  for (size_t e = 0; e < m.elements.size(); ++e)
    parent[findRoot(g.na[e])] = findRoot(g.nb[e]);
  std::map<int, int> partOfRoot;
  for (size_t e = 0; e < m.elements.size(); ++e)
  {
    // Parts are numbered in the order of their first wall.
    const int r = findRoot(g.na[e]);
    if (!partOfRoot.count(r))
    {
      partOfRoot[r] = static_cast<int>(m.parts.size());
      m.parts.emplace_back();
    }
    m.parts[partOfRoot[r]].elements.push_back(static_cast<int>(e));
  }

  for (ThinWalledPart& p : m.parts)
  {
    double sy = 0.0, sz = 0.0;
    std::map<int, int> nodes;
    for (int e : p.elements)
    {
      const Wall& w = m.elements[e];
      const double lt = Length(w) * w.t;
      p.A += lt;
      sy += lt * 0.5 * (w.y1 + w.y2);
      sz += lt * 0.5 * (w.z1 + w.z2);
      p.It1 += Length(w) * w.t * w.t * w.t / 3.0;
      nodes[g.na[e]] = 1;
      nodes[g.nb[e]] = 1;
    }
    p.yc = sy / p.A;
    p.zc = sz / p.A;
    for (int e : p.elements)
    {
      const Wall& w = m.elements[e];
      const double lt = Length(w) * w.t;
      const double y1 = w.y1 - p.yc, y2 = w.y2 - p.yc, z1 = w.z1 - p.zc, z2 = w.z2 - p.zc;
      p.Ayy += lt * (y1 * y1 + y1 * y2 + y2 * y2) / 3.0;
      // Midline only, without the wall's bending about its own axis: a plate along y has Azz = 0.
      p.Azz += lt * (z1 * z1 + z1 * z2 + z2 * z2) / 3.0;
      p.Ayz += lt * (2 * y1 * z1 + y1 * z2 + y2 * z1 + 2 * y2 * z2) / 6.0;
    }
    // Holds because a part is connected: a box with a middle web is cut into 7 elements on 6
    // nodes, so 2 cells.
    p.cells = static_cast<int>(p.elements.size()) - static_cast<int>(nodes.size()) + 1;
    p.ym = p.yc;
    p.zm = p.zc;
    // OpenPartWarping relies on there being no cells, and it reads the A, centroid and moments set
    // above.
    if (p.cells > 0)
      p.It2 = ClosedCellTorsion(g, m.elements, p.elements);
    else
      OpenPartWarping(g, m.elements, p);
  }
  return m;
}

} // namespace zanvo
